// The canvases the program draws on, by their number in page.canvases (their 2D contexts, in
// the order WebForm makes them).
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // Puts a changed rectangle of an image on a canvas: `width` × `height` pixels, as R, G, B, A
  // bytes row by row, from byte `at` of `memory` (the program's memory, not copied).
  page.blit = (canvas, memory, at, left, top, width, height) => {
    const image = new ImageData(new Uint8ClampedArray(memory, at, width * height * 4),
                                width, height);
    page.canvases[canvas].putImageData(image, left, top);
  };

  // Gives a canvas as many pixels as the image it shows, all clear.
  page.sizeCanvas = (canvas, width, height) => {
    const element = page.canvases[canvas].canvas;
    element.width = width;
    element.height = height;
  };
})();

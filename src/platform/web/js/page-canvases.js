// The canvases the program draws on, by their number in page.canvases (their 2D contexts, in
// the order WebForm makes them).
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // Puts a changed rectangle of an image on a canvas: `width` × `height` pixels, as R, G, B, A
  // bytes row by row, from byte `at` of `memory` (the program's memory). The canvas is given a
  // copy of its own: with an ImageData over the program's memory, WebKitGTK's start trapped
  // one load in about 600 on memory the program had meanwhile used again, and with a copy in
  // none of 4,800 (tests/web/notes/NOTES.md): WebKit uses the bytes after putImageData returns.
  page.blit = (canvas, memory, at, left, top, width, height) => {
    const bytes = new Uint8ClampedArray(memory.slice(at, at + width * height * 4));
    page.canvases[canvas].putImageData(new ImageData(bytes, width, height), left, top);
  };

  // Gives a canvas as many pixels as the image it shows, all clear.
  page.sizeCanvas = (canvas, width, height) => {
    const element = page.canvases[canvas].canvas;
    element.width = width;
    element.height = height;
  };
})();

// The page's own controls write with the program's font, and a spaced-out caption keeps its
// letters as its name.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // Makes the font the program prints with (the bytes of a font file) the page's font too.
  page.addFont = (bytes) => {
    const face = new FontFace('KansuGothic', bytes);
    document.fonts.add(face);
    face.load();
  };

  // A caption spaced out by blanks ("自    動") is drawn as its letters with the blanks' width
  // between them, so that its text is the name a reader gives it: the first part of the
  // button's caption (its first child) spaced by the width of the blanks in its data-gap. The
  // width is that of the blanks in the button's own font, measured again once that font is in.
  page.spaceLetters = (id) => {
    const button = document.getElementById('k' + id);
    const first = button.firstElementChild;
    const blanks = button.dataset.gap;
    const fit = () => {
      const style = getComputedStyle(button);
      const font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' +
        style.fontFamily;
      const context = document.createElement('canvas').getContext('2d');
      context.font = font;
      first.style.letterSpacing = context.measureText(blanks).width + 'px';
      return font;
    };
    document.fonts.load(fit()).then(fit, () => {});
  };
})();

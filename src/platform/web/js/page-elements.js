// The page's elements made, styled and placed by the program, each operation one call: the
// start makes well over a thousand of them, and through embind's values every name, value and
// element of a call went through its conversions one at a time (in WebKit some 10 µs a call,
// against 1 for the call here).
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // A new element as the last child of `parent`; `svg` for one of an SVG drawing.
  page.createElement = (parent, name, svg) => {
    const element = svg ? document.createElementNS('http://www.w3.org/2000/svg', name)
      : document.createElement(name);
    parent.appendChild(element);
    return element;
  };

  page.setStyle = (element, property, value) => {
    element.style[property] = value;
  };

  page.setAttribute = (element, name, value) => {
    element.setAttribute(name, value);
  };

  // Placed at whole CSS pixels, and sized too when `withSize`.
  page.place = (element, left, top, withSize, width, height) => {
    const style = element.style;
    style.position = 'absolute';
    style.left = left + 'px';
    style.top = top + 'px';
    if (!withSize) return;
    style.width = width + 'px';
    style.height = height + 'px';
  };
})();

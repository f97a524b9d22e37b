// The page's look is the toolkit's: every custom property the build writes into the page's
// style sheet has the value of its constants in src/toolkit/Look.h, in the single page and
// in the site; the shell's rules draw with them, and neither the shell nor the page's own
// scripts write a colour of their own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const source = new URL('../../src/', import.meta.url);
const lookH = readFileSync(new URL('toolkit/Look.h', source), 'utf8');
const colourH = readFileSync(new URL('board/Colour.h', source), 'utf8');
const shell = readFileSync(new URL('app/web/shell.html', source), 'utf8');
const scriptFolder = new URL('platform/web/js/', source);
const pages = () => [process.env.KANSU_PAGE, join(process.env.KANSU_SITE, 'index.html')];

// A constant of Look.h: a colour as [red, green, blue] (Rgb(0x.., 0x.., 0x..), 0xRRGGBB, or
// another colour constant of Look.h or Colour.h), a number as a number.
function constant(name) {
  const pattern = new RegExp(`inline constexpr (Colour|int) ${name} = ([^;]+);`);
  const found = lookH.match(pattern) || colourH.match(pattern);
  assert.ok(found, `${name} in Look.h or Colour.h`);
  const value = found[2].trim();
  const rgb = value.match(/^Rgb\(0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2})\)$/);
  if (rgb) return rgb.slice(1).map((byte) => parseInt(byte, 16));
  const packed = value.match(/^0x([0-9A-Fa-f]{6})$/);
  if (packed) return [0, 2, 4].map((at) => parseInt(packed[1].slice(at, at + 2), 16));
  if (/^k[A-Za-z]+$/.test(value)) return constant(value);
  assert.match(value, /^\d+$/, `${name} is a number`);
  return Number(value);
}
const hex = (name) => '#' + constant(name).map((byte) => byte.toString(16).padStart(2, '0')).join('');
const px = (name) => `${constant(name)}px`;
// A colour seen through: the colour's constant and its opacity's, in percent.
const seenThrough = (colour, percent) =>
  `rgba(${constant(colour).join(', ')}, ${(constant(percent) / 100).toFixed(2)})`;

// Each property and what it must be, from the constants.
const PROPERTIES = [
  ['--focus-ring', () => hex('kFocusRing')],
  ['--focus-ring-on-dark', () => hex('kFocusRingOnDark')],
  ['--focus-ring-width', () => px('kFocusRingWidth')],
  ['--focus-ring-gap', () => px('kFocusRingGap')],
  ['--button-text', () => hex('kButtonText')],
  ['--button-border', () => hex('kButtonBorder')],
  ['--button-border-width', () => px('kButtonBorderWidth')],
  ['--button-pressed-border-width', () => px('kButtonPressedBorderWidth')],
  ['--button-disabled-text', () => hex('kButtonDisabledText')],
  ['--check-box-size', () => px('kCheckBoxSize')],
  ['--check-box-inset', () => px('kCheckBoxInset')],
  ['--check-box-gap', () => px('kCheckBoxGap')],
  ['--field-padding', () => `${px('kTextFieldPaddingY')} ${px('kTextFieldPaddingX')}`],
  ['--field-frame-image', null],  // below
  ['--page-back', () => hex('kPageBack')],
  ['--page-theme', () => hex('kPageTheme')],
  ['--notice-text', () => hex('kNoticeText')],
  ['--loading-bar', () => hex('kLoadingBar')],
  ['--loading-bar-track', () => hex('kLoadingBarTrack')],
  ['--failed-back', () => hex('kFailedBack')],
  ['--failed-detail', () => hex('kFailedDetail')],
  ['--ended-veil', () => seenThrough('kEndedVeil', 'kEndedVeilOpacityPercent')],
  ['--window-font-size', () => px('kWindowFontSize')],
  ['--notice-font-size', () => px('kNoticeFontSize')],
  ['--notice-detail-font-size', () => px('kNoticeDetailFontSize')],
  ['--loading-bar-height', () => px('kLoadingBarHeight')],
  ['--loading-bar-frame-width', () => px('kLoadingBarFrameWidth')],
  ['--ended-font-size', () => px('kEndedFontSize')],
  ['--ended-button-padding', () => `${px('kEndedButtonPaddingY')} ${px('kEndedButtonPaddingX')}`],
  ['--menu-text', () => hex('kMenuText')],
  ['--menu-face', () => hex('kMenuFace')],
  ['--menu-frame', () => hex('kMenuFrame')],
  ['--menu-key', () => hex('kMenuKey')],
  ['--menu-focused-text', () => hex('kMenuFocusedText')],
  ['--menu-focused-key', () => hex('kMenuFocusedKey')],
  ['--menu-shadow', () => seenThrough('kMenuShadow', 'kMenuShadowPercent')],
  ['--note-face', () => hex('kNoteFace')],
  ['--note-frame', () => hex('kNoteFrame')],
  ['--note-shadow', () => seenThrough('kMenuShadow', 'kNoteShadowPercent')],
  ['--paper', () => hex('kPaper')],
];

function writtenLook(page) {
  const html = readFileSync(page, 'utf8');
  const root = html.match(/:root \{([^}]*)\}/);
  assert.ok(root, `${page} has the look's custom properties`);
  return Object.fromEntries([...root[1].matchAll(/(--[a-z-]+): ([^;]+);/g)]
    .map(([, name, value]) => [name, value.trim()]));
}

// Colours as CSS or a canvas takes them: #rgb to #rrggbbaa, the colour functions, the named
// colours a hand would write.
const COLOUR = /#[0-9a-f]{3,8}\b|\b(rgba?|hsla?|hwb|lab|lch|color)\(|\b(black|white|gr[ae]y|silver|red|green|blue|yellow|navy|maroon|olive|teal|purple)\b(?!-)/i;
const withoutComments = (text) =>
  text.replace(/<!--[^]*?-->/g, '').replace(/\/\*[^]*?\*\//g, '').replace(/(^|[^:'"])\/\/.*$/gm, '$1');

test('the page\'s style sheet holds the look table\'s values', () => {
  for (const page of pages()) {
    const written = writtenLook(page);
    assert.deepEqual(Object.keys(written).sort(), PROPERTIES.map(([name]) => name).sort(), page);
    for (const [property, value] of PROPERTIES) {
      if (value) assert.equal(written[property], value(), `${property} in ${page}`);
    }
    // The small field's face and frame, an image: its colours, width and corners the look's.
    const image = decodeURIComponent(written['--field-frame-image'].match(/^url\("data:image\/svg\+xml,(.*)"\)$/)[1]);
    assert.match(image, /^<svg [^>]*><rect [^>]*\/><\/svg>$/, page);
    const attribute = (name) => image.match(new RegExp(` ${name}='([^']*)'`))?.[1];
    assert.equal(attribute('fill'), hex('kFieldFace'), page);
    assert.equal(attribute('stroke'), hex('kTextFieldFrame'), page);
    // Centred on the image's edge: half of the stroke is seen.
    assert.equal(attribute('stroke-width'), String(2 * constant('kTextFieldFrameWidth')), page);
    assert.equal(attribute('rx'), String(constant('kTextFieldCorner')), page);
  }
});

test('the page\'s theme colours, in the page and the site\'s manifest, are the look\'s', () => {
  for (const page of pages()) {
    assert.match(readFileSync(page, 'utf8'), new RegExp(`<meta name="theme-color" content="${hex('kPageTheme')}">`));
  }
  const manifest = JSON.parse(readFileSync(join(process.env.KANSU_SITE, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.theme_color, hex('kPageTheme'));
  assert.equal(manifest.background_color, hex('kPageBack'));
});

test('the shell draws and sizes with the look\'s properties alone', () => {
  const style = withoutComments(shell.slice(shell.indexOf('<style>') + 7, shell.indexOf('</style>')));
  const rules = (selector) => [...style.matchAll(/([^{}]+)\{([^}]*)\}/g)]
    .filter(([, selectors]) => selectors.trim() === selector).map(([, , body]) => body).join(' ');
  for (const [selector, property] of [['#form :focus-visible', '--focus-ring'],
                                      ['#form button', '--button-border'],
                                      ['#form button:disabled', '--button-disabled-text'],
                                      ['#form button:active:not(:disabled)', '--button-pressed-border-width'],
                                      ['#form .check', '--check-box-gap'],
                                      ['#form .check .face', '--check-box-size'],
                                      ['#form .check .face', '--check-box-inset'],
                                      ['#form input.field', '--field-frame-image'],
                                      ['#form input.field', '--field-padding'],
                                      ['html, body', '--page-back'],
                                      ['#ended', '--ended-veil'],
                                      ['#loading-bar', '--loading-bar-track'],
                                      ['[data-kansu="failed"] #loading', '--failed-back'],
                                      ['#form', '--window-font-size'],
                                      ['#ended', '--ended-font-size'],
                                      ['#ended button', '--ended-button-padding'],
                                      ['#loading', '--notice-font-size'],
                                      ['#loading .detail', '--notice-detail-font-size'],
                                      ['#loading-bar', '--loading-bar-height'],
                                      ['#loading-bar', '--loading-bar-frame-width']]) {
    assert.ok(rules(selector).includes(`var(${property})`), `${selector} draws with ${property}`);
  }
  // No size in pixels written by hand but the hidden text's one pixel (read, not seen).
  const sized = [...style.matchAll(/([^{}]+)\{([^}]*)\}/g)]
    .filter(([, selectors, body]) => selectors.trim() !== '.spoken' && /\d+px/.test(body))
    .map(([, selectors]) => selectors.trim());
  assert.deepEqual(sized, []);
});

test('no colour is written in the shell or the page\'s scripts', () => {
  const written = [['shell.html', shell]];
  for (const name of readdirSync(scriptFolder).filter((file) => file.endsWith('.js'))) {
    written.push([name, readFileSync(new URL(name, scriptFolder), 'utf8')]);
  }
  assert.ok(written.some(([name]) => name === 'page-listeners.js'), 'the page\'s scripts are found');
  for (const [name, text] of written) {
    const lines = withoutComments(text).split('\n');
    const coloured = lines.filter((line) => COLOUR.test(line)).map((line) => line.trim());
    assert.deepEqual(coloured, [], `${name} writes a colour of its own`);
  }
});

test('the teacher\'s menu, dialogs and messages write no colour of their own', () => {
  let all = '';
  for (const file of ['teacher-tools.js', 'teacher-menu.js']) {
    const script = readFileSync(new URL(`platform/web/js/${file}`, source), 'utf8')
      .replace(/\/\/.*$/gm, '').replace(/\/\*[^]*?\*\//g, '');
    const colours = script.match(
      /#[0-9a-f]{3,8}\b|\b(rgba?|hsla?)\(|(?<![-\w])(black|white|gr[ae]y|red|blue|yellow|green)(?![-\w])/gi);
    assert.equal(colours, null, file);
    all += script;
  }
  for (const property of ['--menu-face', '--menu-text', '--menu-shadow', '--note-face', '--paper']) {
    assert.ok(all.includes(`var(${property})`), `the teacher's scripts draw with ${property}`);
  }
});

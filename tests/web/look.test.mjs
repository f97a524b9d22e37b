// The page's look is the toolkit's: every custom property the build writes into the page's
// style sheet has the value of its constant in src/toolkit/Look.h, in the single page and
// in the site, and the shell's rules draw with them rather than with colours of their own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const source = new URL('../../src/', import.meta.url);
const lookH = readFileSync(new URL('toolkit/Look.h', source), 'utf8');
const shell = readFileSync(new URL('app/web/shell.html', source), 'utf8');

// A constant of Look.h as CSS writes it: Rgb(0x.., 0x.., 0x..) as #rrggbb, a number as pixels.
function lookValue(name) {
  const found = lookH.match(new RegExp(`inline constexpr (Colour|int) ${name} = ([^;]+);`));
  assert.ok(found, `${name} in Look.h`);
  const rgb = found[2].match(/^Rgb\(0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2})\)$/);
  if (rgb) return ('#' + rgb[1] + rgb[2] + rgb[3]).toLowerCase();
  assert.match(found[2], /^\d+$/, `${name} is a number`);
  return `${found[2]}px`;
}

const PROPERTIES = [
  ['--focus-ring', 'kFocusRing'], ['--focus-ring-on-dark', 'kFocusRingOnDark'],
  ['--focus-ring-width', 'kFocusRingWidth'], ['--focus-ring-gap', 'kFocusRingGap'],
  ['--button-text', 'kButtonText'], ['--button-border', 'kButtonBorder'],
  ['--button-border-width', 'kButtonBorderWidth'],
  ['--button-pressed-border-width', 'kButtonPressedBorderWidth'],
  ['--button-disabled-text', 'kButtonDisabledText'],
  ['--menu-text', 'kMenuText'], ['--menu-face', 'kMenuFace'], ['--menu-frame', 'kMenuFrame'],
  ['--menu-key', 'kMenuKey'], ['--menu-focused-text', 'kMenuFocusedText'],
  ['--menu-focused-key', 'kMenuFocusedKey'], ['--note-face', 'kNoteFace'],
  ['--note-frame', 'kNoteFrame'], ['--paper', 'kPaper'],
  ['--menu-shadow', 'kMenuShadow', 'kMenuShadowPercent'],
  ['--note-shadow', 'kMenuShadow', 'kNoteShadowPercent'],
];

// A colour seen through: the colour's constant and its opacity's, in percent.
function lookValueSeenThrough(colour, percent) {
  const [r, g, b] = lookValue(colour).slice(1).match(/../g).map((hex) => parseInt(hex, 16));
  const opacity = Number(lookValue(percent).replace('px', '')) / 100;
  return `rgba(${r}, ${g}, ${b}, ${opacity.toFixed(2)})`;
}

test('the page\'s style sheet holds the look table\'s values', () => {
  for (const page of [process.env.KANSU_PAGE, join(process.env.KANSU_SITE, 'index.html')]) {
    const html = readFileSync(page, 'utf8');
    const root = html.match(/:root \{([^}]*)\}/);
    assert.ok(root, `${page} has the look's custom properties`);
    const written = Object.fromEntries([...root[1].matchAll(/(--[a-z-]+): ([^;]+);/g)]
      .map(([, name, value]) => [name, value.trim()]));
    assert.deepEqual(Object.keys(written).sort(), PROPERTIES.map(([name]) => name).sort(), page);
    for (const [property, constant, percent] of PROPERTIES) {
      const value = percent ? lookValueSeenThrough(constant, percent) : lookValue(constant);
      assert.equal(written[property], value, `${property} (${constant}) in ${page}`);
    }
  }
});

test('the shell draws the buttons and the rings with the look\'s properties alone', () => {
  const style = shell.slice(shell.indexOf('<style>') + 7, shell.indexOf('</style>'))
    .replace(/\/\*[^]*?\*\//g, '');
  const rules = (selector) => [...style.matchAll(/([^{}]+)\{([^}]*)\}/g)]
    .filter(([, selectors]) => selectors.trim() === selector).map(([, , body]) => body).join(' ');
  for (const [selector, property] of [['#form :focus-visible', '--focus-ring'],
                                      ['#form button', '--button-border'],
                                      ['#form button:disabled', '--button-disabled-text'],
                                      ['#form button:active:not(:disabled)', '--button-pressed-border-width']]) {
    assert.ok(rules(selector).includes(`var(${property})`), `${selector} draws with ${property}`);
  }
  // No colour of the look written again in the window's rules.
  const formRules = [...style.matchAll(/(#form[^{}]*)\{([^}]*)\}/g)].map(([, , body]) => body).join(' ');
  for (const [, constant] of PROPERTIES.filter(([name, , percent]) =>
    !name.endsWith('width') && !name.endsWith('gap') && !percent)) {
    assert.ok(!formRules.toLowerCase().includes(lookValue(constant)), `${constant} written again in the shell`);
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

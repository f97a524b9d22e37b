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
];

test('the page\'s style sheet holds the look table\'s values', () => {
  for (const page of [process.env.KANSU_PAGE, join(process.env.KANSU_SITE, 'index.html')]) {
    const html = readFileSync(page, 'utf8');
    const root = html.match(/:root \{([^}]*)\}/);
    assert.ok(root, `${page} has the look's custom properties`);
    const written = Object.fromEntries([...root[1].matchAll(/(--[a-z-]+): ([^;]+);/g)]
      .map(([, name, value]) => [name, value.trim()]));
    assert.deepEqual(Object.keys(written).sort(), PROPERTIES.map(([name]) => name).sort(), page);
    for (const [property, constant] of PROPERTIES) {
      assert.equal(written[property], lookValue(constant), `${property} (${constant}) in ${page}`);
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
  for (const [, constant] of PROPERTIES.filter(([name]) => !name.endsWith('width') && !name.endsWith('gap'))) {
    assert.ok(!formRules.toLowerCase().includes(lookValue(constant)), `${constant} written again in the shell`);
  }
});

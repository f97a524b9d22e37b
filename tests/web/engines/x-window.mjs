// A browser's window on the test's X server, driven as a pupil drives it: real key presses
// through the X server (xdotool's XTEST, the same events a keyboard makes, so that the
// browser's own shortcuts such as Ctrl and + take them) and a real resize of the window.
// The test's X server is its own (scripts/lib/with-x-server), so the one window of the class
// that is shown is the tab's. ImageMagick's import takes what the screen shows.
import { execFileSync } from 'node:child_process';

const xdotool = (...args) => execFileSync('xdotool', args).toString().trim();

export function xWindow(windowClass) {
  const find = () => {
    const found = xdotool('search', '--onlyvisible', '--class', windowClass).split('\n');
    if (!found[0]) throw new Error(`no window of class ${windowClass} on the X server`);
    return found.at(-1);
  };
  return {
    // Presses each of xdotool's key names ('ctrl+plus', 'ctrl+0') in turn, the window focused.
    keys(names) {
      const id = find();
      xdotool('windowfocus', '--sync', id);
      for (const name of names) xdotool('key', '--clearmodifiers', name);
    },
    // The window as the X server shows it, browser and all: a PNG of its pixels on the screen.
    capture: () => execFileSync('import', ['-window', find(), 'png24:-'], { maxBuffer: 1 << 28 }),
    resize(width, height) { xdotool('windowsize', '--sync', find(), String(width), String(height)); },
  };
}

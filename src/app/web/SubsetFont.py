#!/usr/bin/env python3
"""Cuts IPAPGothic down to the characters the page can draw or show, for the browser build.

The characters are printable ASCII, the full-width forms, and every character that stands in a
quoted text of the program's sources: the window's layout table, what the board, the value
table and the graph print, and the page's own notices. The texts are read from the code
itself, so a caption added to the layout enlarges the font with no list to keep by hand.

The cut font is checked afterwards: a character that a text needs and the font cannot draw
stops the build, named with the text and the file and line it stands in.

The IPA Font Licence makes the cut font a derived program: it must not carry the original's
name, so the family is renamed; the licence, and how to put the original back, go beside it
(see the notice MakePage.cmake writes).
"""

import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = 'Kansu Gothic'
POSTSCRIPT = 'KansuGothic'

# Printable ASCII and the full-width forms (！ to ～) with the ideographic space: what a
# pupil may type into the read-out, and the letters and digits the window writes full width.
ALWAYS = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0xFF01, 0xFF5F)] + ['\u3000']


def quoted_texts(path):
    """(text, line) for every quoted text of a C++, JavaScript or HTML source, comments left out."""
    with open(path, encoding='utf-8') as f:
        source = f.read()
    html = path.endswith('.html')
    texts = []
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == '\n':
            line += 1
            i += 1
        elif html and source.startswith('<!--', i):
            end = source.find('-->', i)
            end = n if end < 0 else end + 3
            line += source.count('\n', i, end)
            i = end
        elif html and c == '>':
            # The text between two tags is shown as it stands.
            end = source.find('<', i)
            end = n if end < 0 else end
            texts.append((source[i + 1:end], line))
            line += source.count('\n', i, end)
            i = end
        elif not html and source.startswith('//', i):
            end = source.find('\n', i)
            i = n if end < 0 else end
        elif not html and source.startswith('/*', i):
            end = source.find('*/', i)
            end = n if end < 0 else end + 2
            line += source.count('\n', i, end)
            i = end
        elif c in '"\'`':
            j = i + 1
            while j < n and source[j] != c and source[j] != '\n':
                j += 2 if source[j] == '\\' else 1
            texts.append((source[i + 1:j], line))
            i = j + 1
        else:
            i += 1
    return texts


def sources(roots, skip):
    for root in roots:
        if os.path.isfile(root):
            yield root
            continue
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) not in skip)
            for name in sorted(files):
                if name.endswith(('.cpp', '.h', '.html', '.js')):
                    yield os.path.join(folder, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--font', required=True, help='the whole font')
    parser.add_argument('--output', required=True, help='the cut font to write')
    parser.add_argument('--skip', action='append', default=[], help='a folder not to read')
    parser.add_argument('--root', default='.', help='paths in messages are relative to this')
    parser.add_argument('sources', nargs='+', help='files and folders whose texts are shown')
    args = parser.parse_args()

    # Where each character first stands, for the message when the font lacks it.
    needed = {}
    for path in sources(args.sources, set(args.skip)):
        for text, line in quoted_texts(path):
            for c in text:
                if ord(c) > 0x7E and c not in needed:
                    needed[c] = (text, os.path.relpath(path, args.root), line)
    characters = ''.join(sorted(set(ALWAYS) | set(needed)))

    options = subset.Options()
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.layout_features = []
    options.hinting = False
    font = TTFont(args.font)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)

    # A derived font may not go under the original's names.
    renamed = {1: FAMILY, 3: POSTSCRIPT + '-Cut', 4: FAMILY, 6: POSTSCRIPT, 16: FAMILY,
               17: 'Regular', 18: FAMILY, 21: FAMILY, 22: 'Regular'}
    for record in font['name'].names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    font.save(args.output)

    cut = TTFont(args.output)
    cmap = cut.getBestCmap()
    missing = [c for c in characters if ord(c) not in cmap and c in needed]
    for c in missing:
        text, path, line = needed[c]
        print(f'{path}:{line}: the page font cannot draw {c!r} (U+{ord(c):04X}) of "{text}"',
              file=sys.stderr)
    lacking = [c for c in ALWAYS if ord(c) not in cmap]
    if lacking:
        print('the page font lacks ' + ' '.join(f'U+{ord(c):04X}' for c in lacking), file=sys.stderr)
    if missing or lacking:
        os.remove(args.output)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

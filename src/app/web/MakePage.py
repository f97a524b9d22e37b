#!/usr/bin/env python3
"""Writes the browser build's two forms from the linked program, its font and the page shell.

kansu.html  one self-contained file to open from a folder or a USB stick: the program, its
            WebAssembly and the cut font inside the page.
site/       the same program as separate files named by their content (fetched once, kept by
            the browser), a small index.html, the web manifest and a service worker whose
            cache is named from the build's content, for an HTTPS server and the home screen.

--stamp mixes a text into the build's name, as a changed source would: a second build of the
same program, for the test that a new build replaces an old one on a device.
"""

import argparse
import base64
import hashlib
import json
import os
import re
import shutil


def read(path, mode='r'):
    with open(path, mode, **({} if 'b' in mode else {'encoding': 'utf-8'})) as f:
        return f.read()


def write(path, content):
    with open(path, 'wb' if isinstance(content, bytes) else 'w',
              **({} if isinstance(content, bytes) else {'encoding': 'utf-8'})) as f:
        f.write(content)


def content_name(stem, suffix, data):
    return f'{stem}-{hashlib.sha256(data).hexdigest()[:10]}{suffix}'


def look_value(sheet, name):
    found = re.search(rf'^\s*{re.escape(name)}: ([^;]+);$', sheet, re.MULTILINE)
    assert found, f'{name} in the look sheet'
    return found.group(1)


def with_colours(text, colours):
    for placeholder, colour in colours.items():
        text = text.replace(placeholder, colour)
    return text


def without_comment_lines(code):
    # The page's scripts are sent without their lines of comment, which every pupil's device
    # would download and no browser reads. A script with a template literal, whose text may hold
    # such a line, is sent whole.
    if '`' in code:
        return code
    return '\n'.join(line for line in code.split('\n') if not line.lstrip().startswith('//'))


def script(code):
    # A script element ends at the first "</script"; the program never writes one, but make sure.
    assert '</script' not in code.lower()
    return f'<script>\n{code}\n</script>'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--inputs', required=True, help='JSON file naming the build\'s files')
    parser.add_argument('--page', help='kansu.html to write')
    parser.add_argument('--site', help='site folder to write')
    parser.add_argument('--stamp', default='', help='text mixed into the build\'s name')
    args = parser.parse_args()
    inputs = json.loads(read(args.inputs))
    source = inputs['source']

    # The look the toolkit writes (Look.h, through LookSheet) goes into the page's style sheet.
    # The page's theme colours are the look's too, in the page and in the manifest.
    look = read(inputs['look'])
    colours = {'/*THEME*/': look_value(look, '--page-theme'),
               '/*PAGE-BACK*/': look_value(look, '--page-back')}
    shell = read(os.path.join(source, 'shell.html'))
    assert '  /*LOOK*/\n' in shell
    shell = with_colours(shell.replace('  /*LOOK*/\n', look), colours)
    loader = read(inputs['loader'])
    # The page's own script, which the program calls (src/platform/web/js), and the teacher's
    # tools (menu, keys, clipboard, worksheet) go with the program: in the site they are then
    # in a file named by its content, which the page fetches once and hands to the worker's
    # cache, not in index.html, which a first visit downloads twice (the page's address and the
    # worker's copy of it). The page's script comes first: it is there before the program runs.
    program = '\n'.join([without_comment_lines(read(path)) for path in inputs['page_scripts']] +
                         [read(inputs['program'])] +
                         [read(path) for path in inputs['teacher']])
    wasm = read(inputs['wasm'], 'rb')
    font = read(inputs['font'], 'rb')
    notice = read(os.path.join(source, 'FONT-NOTICE.txt'))
    if os.path.exists(inputs['font_licence']):
        notice += read(inputs['font_licence'])

    if args.page:
        files = ('window.kansuFiles = (() => {\n'
                 '  const bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));\n'
                 f'  return {{ wasm: bytes(\'{base64.b64encode(wasm).decode()}\'),\n'
                 f'           font: bytes(\'{base64.b64encode(font).decode()}\'),\n'
                 f'           fontPath: \'{inputs["font_path"]}\' }};\n'
                 '})();')
        page = shell.replace('<!--MANIFEST-->', '')
        # The page carries the font, so it carries the font's licence too.
        page = page.replace('<!--FONT-LICENSE-->', '<!--\n' + notice.replace('--', '‐‐') + '-->')
        page = page.replace('<!--PROGRAM-->', '\n'.join([script(files), script(loader), script(program)]))
        write(args.page, page)

    if args.site:
        shutil.rmtree(args.site, ignore_errors=True)
        os.makedirs(args.site)
        names = {'js': content_name('kansu', '.js', program.encode()),
                 'wasm': content_name('kansu', '.wasm', wasm),
                 'font': content_name('kansu-gothic', '.ttf', font)}
        write(os.path.join(args.site, names['js']), program)
        write(os.path.join(args.site, names['wasm']), wasm)
        write(os.path.join(args.site, names['font']), font)
        write(os.path.join(args.site, 'FONT-LICENSE.txt'), notice)
        write(os.path.join(args.site, 'manifest.webmanifest'),
              with_colours(read(os.path.join(source, 'manifest.webmanifest')), colours))
        if os.path.exists(inputs['icon']):
            shutil.copyfile(inputs['icon'], os.path.join(args.site, 'kansu.svg'))
        # The home-screen icons, made from the SVG at build time (kansu-180.png, …).
        icons = [os.path.basename(icon) for icon in inputs.get('icons', [])]
        for icon in inputs.get('icons', []):
            shutil.copyfile(icon, os.path.join(args.site, os.path.basename(icon)))

        # The loader fetches the three and, on the first visit, hands them to the worker's cache.
        files = (f'window.kansuFiles = {{ js: \'./{names["js"]}\', wasm: \'./{names["wasm"]}\','
                 f' font: \'./{names["font"]}\', fontPath: \'{inputs["font_path"]}\','
                 f' wasmSize: {len(wasm)}, worker: \'service-worker.js\', cache: \'kansu-/*BUILD*/\' }};')
        index = shell.replace('<!--FONT-LICENSE-->', '<!-- The font\'s licence: FONT-LICENSE.txt -->')
        index = index.replace(
            '<!--MANIFEST-->',
            '<meta name="kansu-build" content="/*BUILD*/">\n'
            '<link rel="manifest" href="manifest.webmanifest"><link rel="icon" href="kansu.svg">'
            '<link rel="apple-touch-icon" href="kansu-180.png">')
        index = index.replace('<!--PROGRAM-->', '\n'.join([script(files), script(loader)]))

        # The build is named from everything the device keeps of it.
        precached = ['index.html', names['js'], names['wasm'], names['font'],
                     'manifest.webmanifest', 'kansu.svg', 'FONT-LICENSE.txt'] + icons
        precached = [name for name in precached
                     if name == 'index.html' or os.path.exists(os.path.join(args.site, name))]
        digest = hashlib.sha256((index + args.stamp).encode())
        for name in precached[1:]:
            digest.update(name.encode() + read(os.path.join(args.site, name), 'rb'))
        build = digest.hexdigest()[:12]
        write(os.path.join(args.site, 'index.html'), index.replace('/*BUILD*/', build))
        worker = read(inputs['service_worker'])
        worker = worker.replace('/*BUILD*/', build)
        worker = worker.replace('/*FILES*/', ', '.join(f"'./{name}'" for name in precached))
        write(os.path.join(args.site, 'service-worker.js'), worker)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The page's fonts: the regular and bold faces of the UI's font cut down to the scripts and
symbols the game draws, and a CJK face holding only the Chinese, Japanese and Korean characters
the game's own texts use (its messages), so the page stays small and never lacks a face.

  web_fonts.py <output folder> <DejaVu folder> <CJK font file> <folder with the game's texts>...
"""
import os
import sys

from fontTools import subset

# Latin with its extensions, punctuation, currency, letter-like symbols, arrows, the minus sign,
# shapes, symbols and dingbats: every non-CJK character the game's texts and names can hold.
UI_RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2100, 0x214F),
             (0x2190, 0x21FF), (0x2212, 0x2212), (0x25A0, 0x25FF), (0x2600, 0x26FF), (0x2700, 0x27BF)]
CJK_RANGES = [(0x3000, 0x30FF), (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xAC00, 0xD7AF), (0xFF00, 0xFFEF)]
TEXT_SUFFIXES = ('.cpp', '.h', '.json', '.prefab', '.asset', '.tsv', '.txt')


def in_ranges(code, ranges):
    return any(low <= code <= high for low, high in ranges)


def texts_characters(folders):
    seen = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                with open(os.path.join(root, name), encoding='utf-8', errors='ignore') as f:
                    seen.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    return seen


def cut(source, target, unicodes, font_number=0):
    options = subset.Options()
    options.font_number = font_number
    options.drop_tables += ['FFTM']
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    subset.save_font(font, target, options)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    out, dejavu, cjk, folders = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    os.makedirs(out, exist_ok=True)
    used = texts_characters(folders)
    ui = {c for low, high in UI_RANGES for c in range(low, high + 1)}
    for face in ('DejaVuSans', 'DejaVuSans-Bold'):
        cut(os.path.join(dejavu, face + '.ttf'), os.path.join(out, face + '.ttf'), ui)
    # The renderer looks for the CJK face by the name of the full collection; this is its first font.
    cut(cjk, os.path.join(out, 'wqy-microhei.ttc'), {c for c in used if in_ranges(c, CJK_RANGES)} | {0x20})


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Turns the PAM pictures web_art drew into PNG files beside them (and removes the PAM files).

  web_icons.py <folder>
"""
import os
import struct
import sys
import zlib


def read_pam(path):
    with open(path, 'rb') as f:
        data = f.read()
    head, _, body = data.partition(b'ENDHDR\n')
    fields = dict(line.split(b' ', 1) for line in head.split(b'\n')[1:] if b' ' in line)
    return int(fields[b'WIDTH']), int(fields[b'HEIGHT']), body


def write_png(path, width, height, rgba):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    stride = width * 4
    raw = b''.join(b'\0' + rgba[y * stride:(y + 1) * stride] for y in range(height))
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path + '.part', 'wb') as f:
        f.write(png)
    os.replace(path + '.part', path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        if name.endswith('.pam'):
            pam = os.path.join(folder, name)
            write_png(pam[:-4] + '.png', *read_pam(pam))
            os.remove(pam)


if __name__ == '__main__':
    main()

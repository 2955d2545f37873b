#!/usr/bin/env python3
"""Makes a conversion table of the Confix stand-in from iconv.

    make_klp.py <from code page> <to code page> <out.klp>

A ".klp" table is 256 bytes: byte b of the source code page becomes the byte at offset b. Each
byte is converted alone by the iconv program; a byte that iconv cannot convert to exactly one byte
(no equivalent in the target code page, or not a character of the source) maps to "?", so that
every text keeps its length. The bytes below 0x80 map to themselves.
"""
import os
import subprocess
import sys


def main():
    source, target, out = sys.argv[1], sys.argv[2], sys.argv[3]
    table = bytearray(range(256))
    unmapped = 0
    for b in range(0x80, 0x100):
        result = subprocess.run(["iconv", "-f", source, "-t", target], input=bytes([b]),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if result.returncode == 0 and len(result.stdout) == 1:
            table[b] = result.stdout[0]
        else:
            table[b] = ord("?")
            unmapped += 1
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    temporary = out + ".tmp"
    with open(temporary, "wb") as stream:
        stream.write(bytes(table))
    os.replace(temporary, out)
    print(f"{out}: {256 - unmapped} bytes mapped, {unmapped} to '?'")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws a DXF file as an SVG picture through a DXF reader (ezdxf, its drawing add-on on matplotlib).

    dxf_picture.py <dxf file> <svg file>

The host's script action dxf-svg runs it on a DXF file the system wrote, so that the run's pictures
show the file as a CAD program reading it sees it: what the reader cannot read, or a file without
anything to draw, fails it (exit code 1, with the reason). The picture is written beside its name
and renamed when whole. Debian's python3 runs it (python3-ezdxf, python3-matplotlib).
"""

import logging
import os
import sys


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    source, target = argv[1], argv[2]
    try:
        import ezdxf
        import matplotlib

        matplotlib.use("Agg")
        from ezdxf.addons.drawing import matplotlib as drawing
    except ImportError as error:
        print(f"the DXF reader cannot start: {error} (Debian packages python3-ezdxf python3-matplotlib)")
        return 1
    # The files name the fonts of the machine they were made for; matplotlib's own stands in.
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    try:
        doc = ezdxf.readfile(source)
    except (IOError, ezdxf.DXFError) as error:
        print(f"{source}: the DXF reader cannot read it: {error}")
        return 1
    entities = len(doc.modelspace())
    if entities == 0:
        print(f"{source}: the model space holds nothing to draw")
        return 1
    # The page's aspect: the drawing's extents as the file's header gives them, else A4 landscape.
    width, height = 11.69, 8.27
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if low and high and high[0] > low[0] and high[1] > low[1]:
        height = width * (high[1] - low[1]) / (high[0] - low[0])
    # The unfinished picture's name keeps the extension that tells matplotlib the format.
    folder, name = os.path.split(target)
    partial = os.path.join(folder, "." + name + ".part.svg")
    drawing.qsave(doc.modelspace(), partial, bg="#FFFFFF", size_inches=(width, height), backend="svg")
    os.replace(partial, target)
    print(f"{source}: {entities} entities drawn into {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks a DXF file the system wrote with a DXF reader (ezdxf).

    dxf_check.py <file> '<expected counts as JSON>' [--text TEXT]... [--style TEXT=STYLE]...
                 [--first-handle HEX] [--picture PNG]

Loads the file, runs the reader's audit, counts the entities of the model space by type and
compares the counts named in the JSON object ({"POLYLINE": 12, "HATCH": 0, ...}; types not named
are not compared), checks in the raw tags that no handle (group 5) is written twice, and that each
--text is the text of a TEXT entity (with --style: in that text style). --first-handle names the
handle of the first POLYLINE. --picture draws the model space into a PNG where the reader's
drawing add-on is there. Prints what differs; exit code 0 when nothing does, 1 when something
does, 2 when the reader is not installed, 3 when the file cannot be read at all.
"""
import argparse
import collections
import json
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("counts")
    parser.add_argument("--text", action="append", default=[])
    parser.add_argument("--style", action="append", default=[])
    parser.add_argument("--first-handle")
    parser.add_argument("--picture")
    args = parser.parse_args()
    try:
        import ezdxf
        from ezdxf.lldxf.tagger import ascii_tags_loader
    except ImportError:
        print("the DXF reader ezdxf is not installed (python3-ezdxf)")
        return 2

    problems = []
    try:
        doc = ezdxf.readfile(args.file)
    except Exception as error:  # the reader refused the file
        print(f"{args.file}: not read: {error}")
        return 3
    auditor = doc.audit()
    for error in auditor.errors:
        problems.append(f"audit: {error.message}")

    counts = collections.Counter(entity.dxftype() for entity in doc.modelspace())
    for kind, expected in json.loads(args.counts).items():
        if counts.get(kind, 0) != expected:
            problems.append(f"{kind}: {counts.get(kind, 0)} in the file, {expected} expected")

    with open(args.file, "rt", encoding="cp1250", errors="replace") as stream:
        handles = collections.Counter()
        first_polyline = None
        after_polyline = False
        for tag in ascii_tags_loader(stream):
            if tag.code == 0:
                after_polyline = tag.value == "POLYLINE" and first_polyline is None
            elif tag.code == 5:
                handles[tag.value.lower()] += 1
                if after_polyline:
                    first_polyline = tag.value.lower()
                    after_polyline = False
        for handle, n in handles.items():
            if n > 1:
                problems.append(f"handle {handle} written {n} times")
    if args.first_handle and first_polyline != args.first_handle.lower():
        problems.append(f"first POLYLINE handle {first_polyline}, {args.first_handle} expected")

    texts = {}
    for entity in doc.modelspace().query("TEXT"):
        texts.setdefault(entity.dxf.text, entity.dxf.style)
    for text in args.text:
        if text not in texts:
            problems.append(f"no TEXT {text!r} (texts: {sorted(texts)[:20]})")
    for pair in args.style:
        text, style = pair.split("=", 1)
        if texts.get(text) != style:
            problems.append(f"TEXT {text!r} in style {texts.get(text)!r}, {style!r} expected")

    if args.picture:
        try:
            import matplotlib

            matplotlib.use("Agg")
            from ezdxf.addons.drawing import matplotlib as drawing

            drawing.qsave(doc.modelspace(), args.picture, bg="#FFFFFF")
        except ImportError:
            print("no picture: matplotlib is not installed")

    print(f"{args.file}: {dict(sorted(counts.items()))}, {len(handles)} handles")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The files the main job's story names, checked at the end of the run.

  demo_story_files.py <state file> <script>

Reads the story that demo_run_check.py kept of the main job (the terminal lines of the blocks and
the run's drive root) and checks each file a block's line names: that it exists when the run has
ended, outside the recycle bin unless the line names the bin, and holds what such a file holds (a
picture is an SVG, a dBase list the line gives rows has rows, a DXF file of the starter has its
frame and title block); and that no two blocks name the same output file, which the later one
would have overwritten (the shared settings and stores, which every block adds to, excepted).
"""

import os
import re
import struct
import sys

# A file name as the story writes it: an optional drive and folders, a name, a known extension.
NAME = re.compile(r"(?<![\w.\\/-])((?:[A-Za-z]:)?(?:[\w.\-]*[\\/])*[\w\-+.]+\.(?:svg|txt|dbf|xls|csv|html|dxf|"
                   r"sta|ini|dat|let|msf|grf|emb|inf|lbk|blk|map|000|original))\b", re.I)
FOLDER = re.compile(r"([A-Za-z]:\\(?:[\w.\- ]+\\)+)")
# Settings and stores that block after block adds to; naming them twice is no overwrite.
SHARED = re.compile(r"\.(sta|ini|let|msf|dat|map|000|grf|emb|inf)$", re.I)


def fail(problems):
    for p in problems:
        print("FAIL: " + p)
    sys.exit(1)


MARKER = re.compile(r"^\s*#\s*-{4,}\s+(.*\S)\s+-{4,}\s*$")


def block_captions(script):
    with open(script, encoding="utf-8") as f:
        captions = [m.group(1) for m in (MARKER.match(line) for line in f) if m]
    return [c for c in captions if not c.startswith("End of ")]


def story_lines(story, captions):
    """(caption, text) of each block's line: "  <caption>: <texts>", the longest caption first."""
    captions = sorted(set(captions), key=len, reverse=True)
    lines = []
    for line in story:
        if not line.startswith("  ") or line.startswith("  note:"):
            continue
        for caption in captions:
            if line[2:].startswith(caption + ": "):
                lines.append((caption, line[2 + len(caption) + 2:]))
                break
    return lines


def index_tree(root):
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            found.setdefault(name.lower(), []).append(os.path.join(folder, name))
    return found


def on_disk(root, path):
    """The host path under the drive root (case as the stand-in maps it: try both)."""
    rel = path[2:] if re.match(r"[A-Za-z]:", path) else path
    rel = rel.lstrip("\\/").replace("\\", "/")
    full = os.path.join(root, rel)
    if os.path.exists(full):
        return full
    # The stand-in matches names without regard to case.
    folder = root
    for part in rel.split("/"):
        try:
            match = [n for n in os.listdir(folder) if n.lower() == part.lower()]
        except OSError:
            return None
        if not match:
            return None
        folder = os.path.join(folder, match[0])
    return folder


def resolve(root, tree, text, name):
    """The files the name can be, and whether the line tells which one (a drive or a folder)."""
    if re.match(r"[A-Za-z]:", name):
        return [on_disk(root, name)], True
    candidates = []
    for folder in FOLDER.findall(text):
        candidates.append(on_disk(root, folder + name))
    if "\\" in name or "/" in name:
        candidates.append(on_disk(root, "C:\\ZarvoWin32\\" + name))
        candidates.append(on_disk(root, "C:\\ZarvoWin32\\Projects\\" + name))
    candidates.append(on_disk(root, "C:\\ZarvoWin32\\Tmp\\" + name))
    found = [c for c in candidates if c]
    if found:
        return found[:1], bool(FOLDER.search(text)) or "\\" in name
    base = re.split(r"[\\/]", name)[-1].lower()
    tail = name.replace("\\", "/").lower()
    return [p for p in tree.get(base, []) if p.replace("\\", "/").lower().endswith(tail)], False


def dbf_records(path):
    with open(path, "rb") as f:
        head = f.read(12)
    return struct.unpack("<I", head[4:8])[0] if len(head) >= 8 else -1


def content_problems(path, text, named):
    """What a file of its kind must hold, as the line describes it."""
    name = os.path.basename(path).lower()
    problems = []
    size = os.path.getsize(path)
    # "<name> (empty..." or "<name> is empty": the line says the file holds nothing.
    base = re.escape(re.split(r"[\\/]", named)[-1])
    empty_said = re.search(base + r"\W{0,3}(\(|is |stays )?empty", text, re.I)
    if size == 0 and not empty_said:
        problems.append("it is empty")
    if name.endswith(".svg"):
        with open(path, encoding="utf-8", errors="replace") as f:
            head = f.read(400)
        if "<svg" not in head:
            problems.append("it is no SVG picture")
    if name.endswith(".dbf") and not empty_said:
        if dbf_records(path) < 1:
            problems.append("the dBase table holds no record")
    return problems


def dxf_entities(path):
    """The entities of a DXF file's ENTITIES section and the texts of its TEXT entities, read from
    its group code and value pairs (ezdxf reads the same files in scripts/dxf_check.py)."""
    with open(path, encoding="cp1250", errors="replace") as f:
        lines = [line.strip() for line in f.read().splitlines()]
    pairs = list(zip(lines[0::2], lines[1::2]))
    count, texts, inside, kind = 0, set(), False, None
    for i, (code, value) in enumerate(pairs):
        if code == "2" and i and pairs[i - 1] == ("0", "SECTION"):
            inside = value == "ENTITIES"
        elif inside and code == "0":
            if value == "ENDSEC":
                inside = False
            elif value not in ("VERTEX", "SEQEND"):
                count += 1
            kind = value
        elif inside and code == "1" and kind == "TEXT":
            texts.add(value)
    return count, texts


def starter_problems(root):
    """The motor starter's own outputs hold what its lines say."""
    problems = []
    tmp = on_disk(root, "C:\\ZarvoWin32\\Tmp\\")
    for picture, texts in (("StarterPower.svg", ["+SZ1", "-X1", "-W1", "S-101", "Motor starter", "16", "J"]),
                           ("StarterControl.svg", ["+SZ1", "S-101", "-S0", "-S1", "-K1"]),
                           ("StarterPowerPrint.svg", ["+SZ1", "-W1", "S-101"]),
                           ("StarterControlPrint.svg", ["+SZ1", "S-101"])):
        path = os.path.join(tmp, picture) if tmp else None
        if not path or not os.path.exists(path):
            problems.append("%s is missing" % picture)
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            shown = set(re.findall(r">([^<]+)</text>", f.read()))
        for t in texts:
            if t not in shown:
                problems.append("%s shows no text \"%s\"" % (picture, t))
        if "????" in shown:
            problems.append("%s still shows \"????\"" % picture)
    common = ["S-101", "Motor starter", "16", "A", "+SZ1"]
    for dxf, own in (("Starter-SZ1-1.Dxf", ["-X1", "-F1", "-M1", "-W1", "GNYE", "L1", "PE"]), ("Starter-SZ1-2.Dxf", ["-S0", "-S1"])):
        path = on_disk(root, "C:\\ZarvoWin32\\Tmp\\" + dxf)
        if not path:
            problems.append("%s is missing" % dxf)
            continue
        count, texts = dxf_entities(path)
        if count <= 150:
            problems.append("%s has %d entities, not more than 150" % (dxf, count))
        for t in common + own:
            if t not in texts:
                problems.append("%s has no text \"%s\"" % (dxf, t))
    folder = on_disk(root, "C:\\ZarvoWin32\\Projects\\Starter.All\\MEZO_1\\")
    reports = {}
    for report in ("StarterCheck.txt", "StarterTerminals.txt"):
        path = os.path.join(folder, report) if folder else None
        if not path or not os.path.exists(path):
            problems.append("%s is missing" % report)
            continue
        with open(path, encoding="cp1250", errors="replace") as f:
            reports[report] = f.read()
    # The check run finds nothing on the starter: no part shares a cell with another.
    check = reports.get("StarterCheck.txt", "")
    if check and not re.search(r"Hib\w+ sz\w+:\s+0\.", check):
        problems.append("StarterCheck.txt reports findings")
    # The terminal step finds the label 1 on two terminals of -X1, one on each page.
    terminals = reports.get("StarterTerminals.txt", "")
    twice = re.search(r"\[ 727\].*?\n(?:\s+\S.*\n){4}", terminals)
    if terminals and not twice:
        problems.append("StarterTerminals.txt does not report the label twice (727)")
    elif twice and not (";1;100.0000;80.0000" in twice.group(0) and ";2;100.0000;110.0000" in twice.group(0)):
        problems.append("StarterTerminals.txt's 727 does not name both terminals of -X1")
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        state = f.read().splitlines()
    root = state[1]
    with open(argv[1] + ".story", encoding="utf-8") as f:
        story = f.read().splitlines()
    tree = index_tree(root)
    problems = []
    named_by = {}
    checked = 0
    for caption, text in story_lines(story, block_captions(argv[2])):
        for name in sorted(set(NAME.findall(text))):
            paths, told = resolve(root, tree, text, name)
            paths = [p for p in paths if p]
            if "recyclebin" not in text.lower():
                paths = [p for p in paths if "/recyclebin/" not in p.replace("\\", "/").lower()]
            if not paths:
                problems.append("\"%s\" names %s, which is not there at the end" % (caption, name))
                continue
            checked += 1
            for p in content_problems(paths[0], text, name):
                problems.append("\"%s\" names %s: %s" % (caption, name, p))
            key = os.path.normcase(paths[0])
            if told and not SHARED.search(name):
                named_by.setdefault(key, [])
                if caption not in named_by[key]:
                    named_by[key].append(caption)
    for path, captions in sorted(named_by.items()):
        if len(captions) > 1:
            problems.append("%s is named by %s: the later block wrote over what the earlier one shows"
                            % (os.path.relpath(path, root), " and ".join("\"%s\"" % c for c in captions)))
    problems += starter_problems(root)
    if problems:
        fail(problems)
    print("checked: %d files named by the story, each there with its content" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

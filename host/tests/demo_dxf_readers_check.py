#!/usr/bin/env python3
"""The motor starter's DXF files of the main job, read by the machine's DXF readers.

  demo_dxf_readers_check.py <state file>      (Debian's python3, which imports ezdxf)

Each page's file (ZarvoWin32/Tmp/Starter-SZ1-1.Dxf and -2.Dxf of the run's drive root, which the
state file of demo_run_check.py names) is read by ezdxf: more than 150 entities in the model space,
the frame's strips and the title block's texts among its TEXT entities, each of them with a height;
and LibreCAD prints it to PDF (`librecad dxf2pdf`, headless): one page that is not blank (its
picture at 50 dpi, through pdftoppm, inks at least one pixel in a hundred).
"""

import os
import shutil
import subprocess
import sys
import tempfile

PAGES = (("Starter-SZ1-1.Dxf", ["-X1", "-F1", "-M1", "L1", "PE"]), ("Starter-SZ1-2.Dxf", ["-S0", "-S1"]))
# The frame's column and row strips and the title block's fields on both pages.
COMMON = ["1", "16", "A", "J", "+SZ1", "Motor starter", "S-101", "Power and control circuit", "Demo User"]
# A reader's run on one file: far above what it takes on a loaded machine.
LIMIT = 120
INK = 0.01


def run(command, **kwargs):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=LIMIT, **kwargs)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def ezdxf_problems(path, own):
    try:
        import ezdxf
    except ImportError:
        return ["the DXF reader ezdxf is not installed (python3-ezdxf)"]
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as error:
        return [f"ezdxf cannot read {path}: {error}"]
    space = doc.modelspace()
    texts = {}
    for e in space.query("TEXT"):
        texts[e.dxf.text] = max(texts.get(e.dxf.text, 0.0), e.dxf.height)
    problems = []
    if len(space) <= 150:
        problems.append(f"{path}: {len(space)} entities, not more than 150")
    for text in COMMON + own:
        if text not in texts:
            problems.append(f"{path}: no TEXT \"{text}\"")
        elif texts[text] <= 0:
            problems.append(f"{path}: the TEXT \"{text}\" has no height")
    print(f"{os.path.basename(path)}: ezdxf reads {len(space)} entities, {len(texts)} texts")
    return problems


def librecad_problems(path, work):
    librecad = shutil.which("librecad")
    if not librecad:
        return ["no librecad on PATH (Debian package librecad)"]
    # LibreCAD prints "<name>.pdf" beside the file it is given, so it gets a copy in a folder of
    # its own; its settings go to a home of the check's own.
    name = os.path.basename(path)
    copy = os.path.join(work, name)
    shutil.copyfile(path, copy)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work, XDG_RUNTIME_DIR=work)
    code, printed = run([librecad, "dxf2pdf", "-a", "-m", copy], cwd=work, env=env)
    pdf = os.path.splitext(copy)[0] + ".pdf"
    if code != 0 or not os.path.isfile(pdf):
        return [f"librecad dxf2pdf made no PDF of {name} (exit code {code}): {printed[-2000:]}"]
    code, printed = run(["pdfinfo", pdf])
    pages = [line.split()[-1] for line in printed.splitlines() if line.startswith("Pages:")]
    if code != 0 or pages != ["1"]:
        return [f"the PDF LibreCAD printed of {name} is no PDF of one page: {printed[-1000:]}"]
    picture = os.path.join(work, "page")
    code, printed = run(["pdftoppm", "-r", "50", "-gray", "-singlefile", pdf, picture])
    if code != 0:
        return [f"pdftoppm cannot draw the PDF of {name}: {printed[-1000:]}"]
    with open(picture + ".pgm", "rb") as f:
        header = []
        while len(header) < 4:
            header += f.readline().split()
        width, height = int(header[1]), int(header[2])
        pixels = f.read()
    dark = sum(1 for b in pixels if b < 128)
    if dark < INK * width * height:
        return [f"the page LibreCAD printed of {name} is blank: {dark} dark pixels of {width} x {height}"]
    print(f"{name}: LibreCAD printed one page, {100.0 * dark / (width * height):.1f} % inked")
    return []


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        root = f.read().splitlines()[1]
    problems = []
    for name, own in PAGES:
        path = os.path.join(root, "ZarvoWin32", "Tmp", name)
        if not os.path.isfile(path):
            problems.append(f"{path} is missing")
            continue
        problems += ezdxf_problems(path, own)
        with tempfile.TemporaryDirectory(prefix="dxf2pdf-") as work:
            problems += librecad_problems(path, work)
    for p in problems:
        print("FAIL: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""The motor starter's function list and project lists of the main job, read by outside readers.

  demo_starter_lists.py <state file> <source folder> <readers folder>

Reads the files that the block "Documentation: the motor starter's function list and project
lists" wrote into Projects\\Starter.All\\ of the main job's drive root (the state file that
demo_run_check.py kept names it) and checks them with the readers of the tests
(scripts/readers.py makes sure of them; ZARVO_READERS, when set, names their folder instead):
the CSV with Python's csv module, which must hold the starter's own rows; the workbook with xlrd
(every cell as the CSV has it) and converted by LibreOffice to the same rows; the HTML page in
headless Chromium, its table cells holding the devices, the strip and their texts; the two dBase
tables with dbfread, each with its record; the text list with the field and its place.
Exit code 0 when every file reads back as described, 1 when one does not (printed).
"""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile

# The starter's rows of the function list: designation, connection point, function text; each of
# the place ME001+SZ1 "Control cabinet", without a card.
ROWS = [
    ("-F1", ":1", "Mains fuse"),
    ("-F2", ":1", "Motor overload"),
    ("-K1", ":A1", "Contactor coil"),
    ("-M1", ":U", "Pump motor"),
    ("-S1", ":13", "Motor start"),
    ("-S0", ":11", "Motor stop"),
    ("-X1", ":1", "Motor U"),
    ("-X1", ":2", "Motor V"),
    ("-X1", ":3", "Motor W"),
    ("-X1", ":4", "Motor PE"),
]
HEADER = ["Szereléshely", "Helyelnevezés", "Tervjel", "Kártya", "Kapocspont", "Funkcióleírás"]
# The same CSV filter as the tests' conversion (testsupport/xls_reader.h).
CSV_FILTER = "csv:Text - txt - csv (StarCalc):59,34,76"
LIMIT = 180


def run(command, **kwargs):
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=LIMIT, **kwargs)
    except (OSError, subprocess.TimeoutExpired) as error:
        return 1, "%s: %s" % (command[0], error)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def expected_rows():
    return [HEADER] + [["ME001+SZ1", "Control cabinet", d, "", p, t] for d, p, t in ROWS]


def check_csv(path):
    with open(path, encoding="cp1250", newline="") as f:
        rows = list(csv.reader(f, delimiter=";", quotechar='"'))
    if rows != expected_rows():
        return ["%s holds %s, not the starter's rows %s" % (path, rows, expected_rows())], rows
    return [], rows


def check_workbook(python, source, readers, path, rows):
    problems = []
    cells = {"%d,%d" % (r, c): text for r, row in enumerate(rows) for c, text in enumerate(row)}
    expected = json.dumps({"sheet": "Funkciólista", "rows": len(rows), "cells": cells})
    rc, printed = run([python, os.path.join(source, "scripts", "xls_check.py"), path, expected])
    if rc != 0:
        problems.append("xlrd on %s (exit code %d):\n%s" % (path, rc, printed))
    # LibreOffice on a copy of the profile the readers' set-up took past its first start.
    folder = tempfile.mkdtemp(prefix="starter-lists-")
    try:
        profile = os.path.join(folder, "profile")
        shutil.copytree(os.path.join(readers, "libreoffice", "profile"), profile, symlinks=True)
        env = dict(os.environ, HOME=folder)
        rc, printed = run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--convert-to",
                           CSV_FILTER, "--outdir", folder, path], env=env)
        converted = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".csv")
        if not os.path.exists(converted):
            problems.append("LibreOffice wrote no CSV of %s (exit code %d):\n%s" % (path, rc, printed))
        else:
            with open(converted, encoding="utf-8", newline="") as f:
                got = list(csv.reader(f, delimiter=";"))
            if got != rows:
                problems.append("LibreOffice reads %s as %s, not as the CSV's rows %s" % (path, got, rows))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return problems


def check_page(python, source, path):
    texts = ["+SZ1", "Control cabinet"] + sorted({t for row in ROWS for t in row})
    rc, printed = run([python, os.path.join(source, "scripts", "html_check.py"), path] + texts)
    return [] if rc == 0 else ["Chromium on %s (exit code %d):\n%s" % (path, rc, printed)]


def check_tables(python, source, folder):
    problems = []
    for name, records in (("StarterFields.Dbf", [{"MEZO": "=ME001", "LETESIT1": "Motor starter",
                                                  "LETTERVEZO": "Demo User", "STATUSZ": "Tervezett"}]),
                          ("StarterPlaces.Dbf", [{"MEZO": "=ME001", "HELY": "SZ1", "HELYNEVE": "Control cabinet"}])):
        path = os.path.join(folder, name)
        expected = json.dumps({"count": len(records), "records": records})
        rc, printed = run([python, os.path.join(source, "scripts", "dbf_check.py"), path, "cp852", expected])
        if rc != 0:
            problems.append("dbfread on %s (exit code %d):\n%s" % (path, rc, printed))
    return problems


def check_text_list(path):
    with open(path, encoding="cp1250") as f:
        text = f.read()
    return ["%s has no \"%s\"" % (path, t) for t in ("Motor starter", "=ME001", "+SZ1", "Control cabinet")
            if t not in text]


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        root = f.read().splitlines()[1]
    source = argv[2]
    readers = os.environ.get("ZARVO_READERS") or argv[3]
    rc, printed = run([sys.executable, os.path.join(source, "scripts", "readers.py"), "ensure", readers])
    if rc != 0:
        print("FAIL: the outside readers' set-up failed:\n" + printed)
        return 1
    with open(os.path.join(readers, "python"), encoding="utf-8") as f:
        python = f.readline().strip()
    folder = os.path.join(root, "ZarvoWin32", "Projects", "Starter.All")
    problems = []
    names = ["Starter.Csv", "Starter.Xls", "Starter.Html", "StarterFieldList.Txt", "StarterFields.Dbf",
             "StarterPlaces.Dbf"]
    missing = [n for n in names if not os.path.isfile(os.path.join(folder, n))]
    if missing:
        problems.append("not written in %s: %s" % (folder, ", ".join(missing)))
    else:
        found, rows = check_csv(os.path.join(folder, "Starter.Csv"))
        problems += found
        problems += check_workbook(python, source, readers, os.path.join(folder, "Starter.Xls"), expected_rows())
        problems += check_page(python, source, os.path.join(folder, "Starter.Html"))
        problems += check_tables(python, source, folder)
        problems += check_text_list(os.path.join(folder, "StarterFieldList.Txt"))
    for p in problems:
        print("FAIL: " + p)
    if problems:
        return 1
    print("checked: the starter's function list (CSV, workbook in xlrd and LibreOffice, HTML in Chromium) and its "
          "project lists (text, two dBase tables) hold its rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks an HTML file the system wrote in a browser (chromium headless) and with tidy.

    html_check.py <file> [<text> ...]

Loads the file in chromium headless and fails on any console message of the page; then looks for
every text given (UTF-8) in the table cells of the DOM chromium built (the page's bytes decoded as
its meta tag says). A second pass runs `tidy -q -e` (HTML 4 transitional, the bytes raw) and lists its
warnings: only the five-digit colours, valign="center", the bars' table height and the missing
document type, all of which the registry's markup keeps, may appear.
Exit code 0 when everything holds, 1 when something does not, or when chromium cannot start or
loads no page (printed, with what chromium printed), 2 when chromium or tidy is not installed (the
tests' set-up, scripts/readers.py, makes sure of both before they run), 3 when the file cannot be
read.
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

KEPT_WARNINGS = (
    re.compile(r'attribute "bgcolor" has invalid value "#fff(ee|ff|cc)"'),
    re.compile(r'attribute "valign" has invalid value "center"'),
    re.compile(r'<table> proprietary attribute "height"'),
    re.compile(r'missing <!DOCTYPE> declaration'),
)


def browser_dom(path):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("no chromium on PATH (Debian package chromium)")
        return None, 2
    profile = tempfile.mkdtemp(prefix="chromium-profile-")
    try:
        command = [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--user-data-dir=" + profile, "--enable-logging=stderr", "--v=0",
                   "--virtual-time-budget=5000", "--dump-dom", "file://" + os.path.abspath(path)]
        try:
            done = subprocess.run(command, capture_output=True, timeout=120)
        except (OSError, subprocess.TimeoutExpired) as e:
            print("chromium did not load the page: %s" % e)
            return None, 1
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    dom = done.stdout.decode("utf-8", "replace")
    if "<html" not in dom:
        print(done.stderr.decode("utf-8", "replace")[-4000:])
        print("chromium gave no page (exit code %d); what it printed is above" % done.returncode)
        return None, 1
    return dom, done.stderr.decode("utf-8", "replace")


def cells(dom):
    out = []
    for cell in re.findall(r"<td[^>]*>(.*?)</td>", dom, re.S):
        text = html.unescape(re.sub(r"<[^>]*>", " ", cell))
        out.append(" ".join(text.split()))
    return out


def tidy_pass(path):
    tidy = shutil.which("tidy")
    if not tidy:
        return ["tidy is not installed (Debian package tidy)"]
    # The page is HTML 4 transitional without a document type, in Windows-1250 (raw bytes to tidy).
    done = subprocess.run([tidy, "-q", "-e", "-raw", "--doctype", "loose", path], capture_output=True)
    problems = []
    for line in done.stderr.decode("latin-1").splitlines():
        if "Warning" not in line and "Error" not in line:
            continue
        if any(k.search(line) for k in KEPT_WARNINGS):
            continue
        problems.append(line)
    return problems


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 3
    path = argv[1]
    if not os.path.isfile(path):
        print("cannot read %s" % path)
        return 3
    dom, log = browser_dom(path)
    if dom is None:
        return log
    failed = False
    console = [line for line in log.splitlines() if "CONSOLE" in line or "Uncaught" in line]
    if console:
        print("the page logged on the console:\n" + "\n".join(console))
        failed = True
    shown = cells(dom)
    for text in argv[2:]:
        if not any(text in cell for cell in shown):
            print("no table cell holds \"%s\"" % text)
            failed = True
    for problem in tidy_pass(path):
        print("tidy: " + problem)
        failed = True
    if not failed:
        print("checked in chromium: %d cells, %d texts found (%s)" % (len(shown), len(argv) - 2, path))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

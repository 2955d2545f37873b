#!/usr/bin/env python3
"""The outside readers of the tests, made sure once before the tests start.

    readers.py prepare <folder>   checks every reader and prepares what they need in <folder>
    readers.py ensure <folder>    the same, unless <folder> was prepared already
    readers.py --self-test        checks that a reader that starts but does nothing fails the set-up

The tests read what the system wrote back with programs of the machine: python3-xlrd (with
python3-olefile), python3-dbfread and python3-ezdxf through scripts/*_check.py (ezdxf drawing on
python3-matplotlib in scripts/dxf_picture.py), headless Chromium and tidy through
scripts/html_check.py, LibreOffice converting workbooks to CSV, LibreCAD printing DXF files to PDF
and poppler-utils (pdfinfo, pdftoppm) reading those PDFs. Each of them
is started here once on a small probe of its own, so that a reader that is missing or broken on
the machine fails the set-up with its own output, before any test runs, instead of failing (or
skipping) the tests that call it.

LibreOffice starts afresh on an empty user profile the first time: that start may restart itself
and end with exit code 0 before it has done what it was asked. The set-up therefore starts it once
on a profile of its own (--terminate_after_init) and converts a probe workbook with it; the tests
copy that profile and so never meet a first start.

<folder> holds, once ready: "python" (the interpreter that imports the Python readers),
"libreoffice/profile" (the prepared user profile) and "ready" (written last). The scripts/run_tests.py
run prepares a folder of its own at its start (ZARVO_READERS names it to the tests); a test started
by itself calls `ensure` on the build folder's default (testsupport/src/readers.cpp). Concurrent
calls wait for each other (a lock beside the folder). Exit code 0 when every reader works, 1 when
one does not (printed, with what the reader printed).
"""

import csv
import fcntl
import os
import shutil
import subprocess
import sys

PYTHON_READERS = ("xlrd", "olefile", "dbfread", "ezdxf", "matplotlib")
# A reader's start on its probe: far above what it takes on a loaded machine; only a reader that
# hangs meets it.
LIMIT = 120
# The CSV filter of the tests' conversion (testsupport/xls_reader.h): ";" between fields, '"'
# around texts, UTF-8.
CSV_FILTER = "csv:Text - txt - csv (StarCalc):59,34,76"


class ReaderBroken(Exception):
    pass


def run(command, **kwargs):
    """Runs a reader: (exit code, what it printed); a missing program or a hang is a ReaderBroken."""
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=LIMIT, **kwargs)
    except OSError as error:
        raise ReaderBroken(f"{command[0]} cannot start: {error}")
    except subprocess.TimeoutExpired as error:
        printed = (error.output or b"").decode("utf-8", "replace")
        raise ReaderBroken(f"{command[0]} did not end within {LIMIT} s; it printed:\n{printed}")
    return done.returncode, done.stdout.decode("utf-8", "replace")


def python_readers(folder):
    """The interpreter that imports every Python reader (Debian's first)."""
    tried = []
    for python in ("/usr/bin/python3", shutil.which("python3")):
        if not python or not os.path.exists(python):
            continue
        code, printed = run([python, "-c", "import " + ", ".join(PYTHON_READERS)])
        if code == 0:
            with open(os.path.join(folder, "python"), "w") as f:
                f.write(python + "\n")
            return f"python readers: {python}"
        tried.append(f"{python}: {printed.strip()}")
    raise ReaderBroken("no python3 imports " + ", ".join(PYTHON_READERS) +
                       " (Debian packages python3-xlrd python3-olefile python3-dbfread python3-ezdxf"
                       " python3-matplotlib):\n" +
                       "\n".join(tried))


def browser(folder):
    """Chromium loads a probe page and gives its DOM; tidy runs."""
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise ReaderBroken("no chromium on PATH (Debian package chromium)")
    if not shutil.which("tidy"):
        raise ReaderBroken("no tidy on PATH (Debian package tidy)")
    probe = os.path.join(folder, "probe.html")
    with open(probe, "w", encoding="utf-8") as f:
        f.write("<html><body><table><tr><td>probe cell</td></tr></table></body></html>\n")
    profile = os.path.join(folder, "chromium-probe")
    try:
        code, printed = run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                             "--user-data-dir=" + profile, "--dump-dom", "file://" + probe])
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    if code != 0 or "probe cell" not in printed:
        raise ReaderBroken(f"chromium did not load a probe page (exit code {code}); it printed:\n{printed[-4000:]}")
    code, printed = run(["tidy", "-q", "-e", probe])
    if code not in (0, 1):
        raise ReaderBroken(f"tidy failed on a probe page (exit code {code}); it printed:\n{printed}")
    return f"chromium: {chromium}"


def libreoffice(folder):
    """A LibreOffice user profile past its first start, proven by a workbook converted with it."""
    soffice = shutil.which("soffice")
    if not soffice:
        raise ReaderBroken("no soffice on PATH (Debian packages libreoffice-calc-nogui libreoffice-common)")
    work = os.path.join(folder, "libreoffice")
    profile = os.path.join(work, "profile")
    os.makedirs(work)
    env = dict(os.environ, HOME=work)
    user = "-env:UserInstallation=file://" + profile
    code, printed = run([soffice, user, "--headless", "--terminate_after_init"], env=env)
    if code != 0 or not os.path.isfile(os.path.join(profile, "user", "registrymodifications.xcu")):
        raise ReaderBroken(f"LibreOffice made no user profile in {profile} (exit code {code}); it printed:\n{printed}")
    source = os.path.join(work, "probe.csv")
    rows = [["name", "text"], ["1", "a; b"]]
    with open(source, "w", encoding="utf-8", newline="") as f:
        csv.writer(f).writerows(rows)
    steps = (("xls", source, os.path.join(work, "probe.xls")),
             (CSV_FILTER, os.path.join(work, "probe.xls"), os.path.join(work, "out", "probe.csv")))
    for target, given, made in steps:
        code, printed = run([soffice, user, "--headless", "--convert-to", target, "--outdir",
                             os.path.dirname(made), given], env=env)
        if not os.path.isfile(made):
            raise ReaderBroken(f"LibreOffice converted {given} to no {made} (exit code {code}); it printed:\n{printed}")
    with open(made, encoding="utf-8", newline="") as f:
        back = list(csv.reader(f, delimiter=";"))
    if back != rows:
        raise ReaderBroken(f"LibreOffice read the probe workbook back as {back!r}, not {rows!r}")
    lock = os.path.join(profile, "user", ".lock")
    if os.path.exists(lock):
        os.remove(lock)
    return f"libreoffice: {soffice}"


def librecad(folder):
    """LibreCAD, headless, prints a probe DXF file of one line to a PDF."""
    program = shutil.which("librecad")
    if not program:
        raise ReaderBroken("no librecad on PATH (Debian package librecad)")
    work = os.path.join(folder, "librecad")
    os.makedirs(work)
    probe = os.path.join(work, "probe.dxf")
    with open(probe, "w") as f:
        f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n0\nENDSEC\n0\nEOF\n")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work, XDG_RUNTIME_DIR=work)
    code, printed = run([program, "dxf2pdf", "-a", probe], cwd=work, env=env)
    pdf = os.path.join(work, "probe.pdf")
    if not os.path.isfile(pdf):
        raise ReaderBroken(f"librecad dxf2pdf made no PDF of a probe file (exit code {code}); it printed:\n{printed}")
    # The DXF check reads LibreCAD's PDF with poppler-utils: its page count with pdfinfo, its ink
    # with pdftoppm.
    code, printed = run(["pdfinfo", pdf])
    if code != 0 or "Pages:" not in printed:
        raise ReaderBroken(f"pdfinfo read no page count of LibreCAD's probe PDF (exit code {code}); it printed:\n{printed}")
    picture = os.path.join(work, "probe")
    code, printed = run(["pdftoppm", "-r", "10", "-gray", "-singlefile", pdf, picture])
    if not os.path.isfile(picture + ".pgm"):
        raise ReaderBroken(f"pdftoppm drew no picture of LibreCAD's probe PDF (exit code {code}); it printed:\n{printed}")
    return f"librecad: {program}; poppler: {shutil.which('pdftoppm')}"


def prepare(folder):
    fresh = folder + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    os.makedirs(fresh)
    found = []
    for check in (python_readers, browser, libreoffice, librecad):
        found.append(check(fresh))
    with open(os.path.join(fresh, "ready"), "w") as f:
        f.write("\n".join(found) + "\n")
    shutil.rmtree(folder, ignore_errors=True)
    os.rename(fresh, folder)
    return found


# Stand-ins of broken readers for the self-test (sh scripts put first on PATH): each ends with exit
# code 0 and says so, as a reader that restarts itself or gives up quietly does.
BROKEN_READERS = (
    ("LibreOffice that ends its first start before it made the profile", "soffice",
     'echo "first start: restarting"\n', "LibreOffice made no user profile"),
    ("LibreOffice that makes the profile but converts nothing", "soffice",
     'for a in "$@"; do case $a in -env:UserInstallation=file://*) p=${a#-env:UserInstallation=file://};; esac; done\n'
     'mkdir -p "$p/user" && touch "$p/user/registrymodifications.xcu"\n'
     'echo "convert: nothing done"\n', "LibreOffice converted"),
    ("Chromium that loads no page", "chromium", 'echo "no page"\n', "chromium did not load a probe page"),
    ("LibreCAD that prints nothing", "librecad", 'echo "no display"\n', "librecad dxf2pdf made no PDF"),
    ("pdfinfo that reads nothing", "pdfinfo", 'echo "no info"\n', "pdfinfo read no page count"),
    ("pdftoppm that draws nothing", "pdftoppm", 'echo "no picture"\n', "pdftoppm drew no picture"),
)


def self_test():
    import tempfile
    ok = True
    for what, program, body, expected in BROKEN_READERS:
        with tempfile.TemporaryDirectory(prefix="readers-self-test-") as work:
            bin_dir = os.path.join(work, "bin")
            os.makedirs(bin_dir)
            with open(os.path.join(bin_dir, program), "w") as f:
                f.write("#!/bin/sh\n" + body + "exit 0\n")
            os.chmod(os.path.join(bin_dir, program), 0o755)
            env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
            done = subprocess.run([sys.executable, os.path.abspath(__file__), "prepare", os.path.join(work, "readers")],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
            printed_own = body.split('echo "')[-1].split('"')[0]
            if done.returncode != 1 or expected not in done.stdout or printed_own not in done.stdout:
                print(f"self-test: {what}: exit code {done.returncode}, expected 1 with \"{expected}\" and "
                      f"the reader's own \"{printed_own}\"; it printed:\n{done.stdout}")
                ok = False
            elif os.path.exists(os.path.join(work, "readers", "ready")):
                print(f"self-test: {what}: the folder was marked ready")
                ok = False
    print("self-test passed" if ok else "self-test failed")
    return 0 if ok else 1


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 3 or argv[1] not in ("prepare", "ensure"):
        print(__doc__)
        return 2
    folder = os.path.abspath(argv[2])
    os.makedirs(os.path.dirname(folder), exist_ok=True)
    with open(folder + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if argv[1] == "ensure" and os.path.isfile(os.path.join(folder, "ready")):
            return 0
        try:
            found = prepare(folder)
        except ReaderBroken as error:
            print(f"readers: the tests' set-up failed: {error}\n"
                  "readers: scripts/setup.sh installs the readers (scripts/packages.sh)")
            return 1
    print("readers: ready (" + "; ".join(found) + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

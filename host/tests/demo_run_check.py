#!/usr/bin/env python3
"""The main job's run and its index page, checked.

  demo_run_check.py run <zarvohost> <installation tree> <script> <state file>
      Runs the host on the script on a scratch copy of the tree, as the README's main job does,
      and checks what the user sees: a short terminal story that names the trace log, the trace
      in that log, and an index page that shows every SVG the run wrote under the caption of the
      block that drew it. The run's drive root is written to the state file for the browser check.

  demo_run_check.py browser <state file>
      Loads that index page in headless Chromium and checks that it shows every caption and that
      every picture loaded. Chromium that is missing or cannot start fails it, with what it printed.
"""

import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The story up to the list of the run's outputs, and the whole terminal with that list: the main job
# (scripts/main.sh) adds the set-up's and the build's line or two and stays under 250 lines.
MAX_STORY_LINES = 150
MAX_TERMINAL_LINES = 245
MARKER = re.compile(r"^\s*#\s*-{4,}\s+(.*\S)\s+-{4,}\s*$")


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def block_captions(script):
    """The captions of the script's blocks (the marker lines that do not end a block)."""
    with open(script, encoding="utf-8") as f:
        captions = [m.group(1) for m in (MARKER.match(line) for line in f) if m]
    return [c for c in captions if not c.startswith("End of ")]


class IndexReader(html.parser.HTMLParser):
    """The figures of the index page: each picture's source and the caption above it."""

    def __init__(self):
        super().__init__()
        self.figures = []  # [caption, src]
        self._in_caption = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "figure":
            self.figures.append(["", None])
        elif tag == "span" and attrs.get("class") == "caption" and self.figures:
            self._in_caption = True
        elif tag == "img" and self.figures:
            self.figures[-1][1] = attrs.get("src")

    def handle_endtag(self, tag):
        if tag == "span":
            self._in_caption = False

    def handle_data(self, data):
        if self._in_caption:
            self.figures[-1][0] += data


def read_index(path):
    reader = IndexReader()
    with open(path, encoding="utf-8") as f:
        reader.feed(f.read())
    return reader.figures


def svg_files(root):
    return files_ending(root, (".svg",))


def files_ending(root, endings):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            if name.lower().endswith(endings):
                found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


# The documents the run writes that the terminal's list of outputs names one by one.
LISTED_DOCUMENTS = (".dxf", ".csv", ".xls", ".html", ".htm", ".dbf")


def run(host, tree, script, state):
    env = dict(os.environ)
    completed = subprocess.run([host, "--scratch", "--keep", "--root", tree, script], capture_output=True, text=True,
                               env=env)
    terminal = completed.stdout
    sys.stdout.write(terminal)
    sys.stderr.write(completed.stderr)
    if completed.returncode != 0:
        fail("the host ended with exit code %d" % completed.returncode)
    lines = terminal.splitlines()
    if len(lines) > MAX_TERMINAL_LINES:
        fail("the terminal got %d lines, more than %d" % (len(lines), MAX_TERMINAL_LINES))
    story = next((i for i, line in enumerate(lines) if line.startswith("outputs of the run")), len(lines))
    if story > MAX_STORY_LINES:
        fail("the terminal got %d lines before the list of outputs, more than %d" % (story, MAX_STORY_LINES))

    def value(prefix):
        for line in lines:
            if line.startswith(prefix):
                return line[len(prefix):]
        fail("the terminal has no line \"%s...\"" % prefix)

    trace = value("trace: ")
    # The showcase is named first among the run's closing lines, and each of its pictures exists.
    closing = [i for i, line in enumerate(lines) if line.startswith(("showcase: ", "output: ", "pictures: "))]
    if not closing or not lines[closing[0]].startswith("showcase: "):
        fail("the run's outputs do not start with its showcase")
    for picture in value("showcase: ").split(", "):
        if not os.path.isfile(picture):
            fail("the showcase picture %s does not exist" % picture)
    root = value("drive root (C:\\): ")
    index = re.sub(r"^\d+ SVG files, each under its block's caption in ", "", value("pictures: "))
    with open(trace, encoding="utf-8", errors="replace") as f:
        traced = f.read()
    if not re.search(r"^line \d+: ", traced, re.M):
        fail("the trace log %s holds no trace of the script's lines" % trace)
    if re.search(r"^line \d+: ", terminal, re.M):
        fail("the trace is on the terminal")

    # Every SVG the run wrote (those that the installation tree does not hold) is on the page,
    # each under the caption of one of the script's blocks.
    figures = read_index(index)
    folder = os.path.dirname(index)
    shown = {os.path.normpath(os.path.relpath(os.path.join(folder, src), root)) for _, src in figures if src}
    written = {os.path.normpath(p) for p in svg_files(root) - svg_files(tree)}
    if not written:
        fail("the run wrote no SVG")
    missing = sorted(written - shown)
    if missing:
        fail("the index page %s does not show %s" % (index, ", ".join(missing)))
    captions = set(block_captions(script))
    for caption, src in figures:
        if caption not in captions:
            fail("%s is shown under \"%s\", which is no block of %s" % (src, caption, script))
    # The list of outputs names every document the run wrote (new under the drive root), each with
    # its kind and size, and sums the pictures up with the index page.
    start = [i for i, line in enumerate(lines) if line.startswith("outputs of the run (")]
    if not start:
        fail("the terminal lists no outputs of the run")
    listed = set()
    for line in lines[start[0] + 1:]:
        if not line.startswith("  "):
            break
        listed.add(os.path.normpath(line.split("  ")[1]))
    # (The recycle bin's copies of the files the system deleted are none of its documents.)
    documents = {os.path.normpath(p) for p in files_ending(root, LISTED_DOCUMENTS) - files_ending(tree, LISTED_DOCUMENTS)
                 if not p.lower().startswith(os.path.join("zarvowin32", "recyclebin", ""))}
    for kind in (".dxf", ".csv", ".xls", ".html", ".dbf"):
        if not any(p.lower().endswith(kind) for p in documents):
            fail("the run wrote no %s file" % kind)
    unlisted = sorted(documents - listed)
    if unlisted:
        fail("the list of outputs does not name %s" % ", ".join(unlisted))
    if not any(re.match(r"^  \d+ pictures \(SVG, .*\), shown on the index page ", line) for line in lines):
        fail("the list of outputs does not sum up the pictures with their index page")
    print("checked: %d terminal lines, %d pictures on %s, %d documents listed" % (len(lines), len(figures), index,
                                                                                   len(documents)))
    with open(state, "w", encoding="utf-8") as f:
        f.write(index + "\n" + root + "\n")
    # The story, for the check of the files it names (demo_story_files.py).
    with open(state + ".story", "w", encoding="utf-8") as f:
        f.write(terminal)


CHECK_SCRIPT = """<script>
window.addEventListener("load", function () {
  var images = document.images, failed = [];
  for (var i = 0; i < images.length; ++i)
    if (!images[i].complete || images[i].naturalWidth === 0) failed.push(images[i].getAttribute("src"));
  // The contents list: each link reaches a section of the page that holds pictures that loaded.
  var links = document.querySelectorAll("nav a"), reached = 0, lost = [];
  for (var j = 0; j < links.length; ++j) {
    var target = document.getElementById(links[j].getAttribute("href").substring(1));
    var shown = target ? target.querySelectorAll("img") : [];
    var loaded = shown.length > 0;
    for (var k = 0; k < shown.length; ++k) loaded = loaded && shown[k].complete && shown[k].naturalWidth > 0;
    if (loaded) ++reached; else lost.push(links[j].getAttribute("href"));
  }
  document.title = "images " + images.length + " failed " + failed.length + ": " + failed.join(" ") +
                   " | contents " + links.length + " reached " + reached + ": " + lost.join(" ");
});
</script>
"""


def browser(state):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        fail("no chromium on PATH (scripts/setup.sh installs the Debian package chromium)")
    with open(state, encoding="utf-8") as f:
        index = f.read().splitlines()[0].strip()
    figures = read_index(index)
    # The page with a probe that names the pictures that did not load, beside the page itself so
    # that its relative links hold.
    with open(index, encoding="utf-8") as f:
        page = f.read()
    probe_fd, probe = tempfile.mkstemp(prefix="index-check-", suffix=".html", dir=os.path.dirname(index))
    with os.fdopen(probe_fd, "w", encoding="utf-8") as f:
        f.write(page.replace("</body>", CHECK_SCRIPT + "</body>"))
    profile = tempfile.mkdtemp(prefix="chromium-profile-")
    try:
        command = [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--user-data-dir=" + profile, "--enable-logging=stderr", "--v=0",
                   "--virtual-time-budget=10000", "--dump-dom", "file://" + probe]
        try:
            completed = subprocess.run(command, capture_output=True, text=True, timeout=120)
        except OSError as e:
            fail("chromium cannot start: %s" % e)
        dom = completed.stdout
        if completed.returncode != 0 and "<html" not in dom:
            print(completed.stderr[-4000:])
            fail("chromium gave no page (exit code %d); what it printed is above" % completed.returncode)
    finally:
        os.remove(probe)
        shutil.rmtree(profile, ignore_errors=True)
    title = re.search(r"<title>([^<]*)</title>", dom)
    if not title:
        fail("chromium's page has no title: %s" % dom[:2000])
    sections = page.count("<section id=")
    expected = "images %d failed 0:  | contents %d reached %d: " % (len(figures), sections, sections)
    if sections == 0 or title.group(1).strip() != expected.strip():
        fail("chromium says \"%s\", expected \"%s\"" % (title.group(1), expected))
    console = [line for line in completed.stderr.splitlines() if "CONSOLE" in line or "Failed to load" in line]
    if console:
        fail("chromium reported on the page:\n" + "\n".join(console))
    shown = html.unescape(re.sub(r"<[^>]*>", " ", dom))
    for caption, _ in figures:
        if caption not in shown:
            fail("chromium's page does not show the caption \"%s\"" % caption)
    print("checked in chromium: %d pictures loaded, every caption shown, %d contents links reach their pictures (%s)"
          % (len(figures), sections, index))
    return 0


def main(argv):
    if len(argv) == 6 and argv[1] == "run":
        run(*argv[2:])
        return 0
    if len(argv) == 3 and argv[1] == "browser":
        return browser(argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

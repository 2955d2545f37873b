#!/usr/bin/env python3
"""The README's script of one's own, played as the README says, so that it never goes stale.

    readme_example_check.py <zarvohost> <README.md> <state file of the main job's run>

Takes the first indented block after the heading "A script of your own" (the script), runs it with
zarvohost on a scratch copy of the main job's drive root (the facility "Starter" is there), and checks
that the run ends with exit code 0 and writes every file the script's print-svg and DXF steps name.
"""

import os
import re
import subprocess
import sys
import tempfile


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def example_script(readme):
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    at = text.find("## A script of your own")
    if at < 0:
        fail("the README has no section \"A script of your own\"")
    lines, block = text[at:].splitlines(), []
    for line in lines[1:]:
        if line.startswith("    "):
            block.append(line[4:])
        elif block:
            break
    if not block:
        fail("the README's section \"A script of your own\" holds no script")
    return "\n".join(block) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    host, readme, state = argv[1:]
    with open(state, encoding="utf-8") as f:
        index = f.read().splitlines()[0].strip()
    root = os.path.dirname(os.path.dirname(os.path.dirname(index)))  # <root>/ZarvoWin32/Tmp/index.html
    script = example_script(readme)
    named = re.findall(r"C:\\ZarvoWin32\\Tmp\\([^\s\"]+)", script)
    if not named:
        fail("the README's script names no file it writes")
    with tempfile.TemporaryDirectory(prefix="readme-example-") as work:
        path = os.path.join(work, "my.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        # The script writes into a kept copy of the root, so that the main job's run stays as it was.
        env = dict(os.environ, TMPDIR=work)
        completed = subprocess.run([host, "--scratch", "--keep", "--root", root, path], capture_output=True,
                                   text=True, timeout=240, env=env)
        if completed.returncode != 0:
            fail("the README's script ended with exit code %d:\n%s%s" % (completed.returncode, completed.stdout,
                                                                       completed.stderr))
        copy = re.search(r"^scratch copy of .*: (.*)$", completed.stdout, re.M)
        if not copy:
            fail("the run named no scratch copy:\n" + completed.stdout)
        missing = [n for n in named if not os.path.isfile(os.path.join(copy.group(1), "ZarvoWin32", "Tmp", n))]
        if missing:
            fail("the README's script did not write " + ", ".join(missing) + ":\n" + completed.stdout)
    print("checked: the README's script ran and wrote " + ", ".join(named))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

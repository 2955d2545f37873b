#!/usr/bin/env python3
"""The layer check: reads the #include lines of the system's own code and fails when one runs the
wrong way.

- common/ is built in layers; a folder includes its own files and those of the folders below it
  (COMMON_LAYERS, lowest first), never a higher one. common/tests/ sits on top of all of them.
- common/ includes nothing of libs/ or modules/, nor the central library's src/.
- libs/<area>/ includes nothing of modules/, nor the central library's src/.
- A deliverable (hubrix/, modules/<name>/) includes no other deliverable's src/.
- The feature folders of a deliverable's src/ (and of a carried part) include each other without a
  loop.
- A CMakeLists.txt compiles no file of another deliverable's folder.

  check_layers.py [root]      checks the tree (default: the folder above this script)
  check_layers.py --self-test checks that each kind of wrong include is found

Exit status 0 when the tree keeps the layers, 1 with one line per include that does not.
"""
import os
import re
import sys
import tempfile

COMMON_LAYERS = [
    "base", "project", "report", "xml", "sqlite", "masterdata", "lists", "titleblock", "pages",
    "pagetexts", "fieldfiles", "devices", "entry",
]
SOURCE = re.compile(r"\.(h|hpp|c|cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SKIP = {"build", ".git", "platform"}


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = [d for d in dirs if not (rel == "." and (d in SKIP or d.startswith("build")))]
        for name in files:
            if SOURCE.search(name) or name == "CMakeLists.txt":
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(root, path, target):
    """The tree path an include names: beside the including file when there, else from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(target).replace(os.sep, "/")


def deliverable(path):
    """hubrix or modules/<name> for a path inside a deliverable, else None."""
    parts = path.split("/")
    if parts[0] == "hubrix":
        return "hubrix"
    if parts[0] == "modules" and len(parts) > 2:
        return "modules/" + parts[1]
    return None


def feature_folder(path):
    """(owner, folder) for a file in a feature folder of a deliverable's src/ or of libs/<area>/."""
    parts = path.split("/")
    owner = deliverable(path)
    if owner:
        inner = parts[len(owner.split("/")):]
        if len(inner) > 2 and inner[0] == "src":
            return owner, inner[1]
    if parts[0] == "libs" and len(parts) > 3 and parts[2] != "tests":
        return "libs/" + parts[1], parts[2]
    return None


def check(root):
    faults = []
    edges = {}
    rank = {name: i for i, name in enumerate(COMMON_LAYERS)}
    for path in sorted(sources(root)):
        parts = path.split("/")
        if path.endswith("CMakeLists.txt"):
            with open(os.path.join(root, path), encoding="latin-1") as f:
                text = f.read()
            own = deliverable(path)
            for m in re.finditer(r"(hubrix|modules/\w+)/src\b", text):
                if m.group(1) != own:
                    faults.append(f"{path}: compiles {m.group(0)} of another deliverable")
            continue
        for number, target in includes(root, path):
            where = f"{path}:{number}: #include {target}"
            t = resolve(root, path, target)
            tparts = t.split("/")
            if parts[0] == "common" and parts[1] != "tests":
                if tparts[0] in ("libs", "modules") or t.startswith("hubrix/src/"):
                    faults.append(f"{where}: common/ includes {tparts[0]}/")
                elif tparts[0] == "common" and len(tparts) > 2:
                    mine, theirs = parts[1], tparts[1]
                    if mine not in rank:
                        faults.append(f"{where}: common/{mine}/ has no place in the layer order")
                    elif theirs == "tests":
                        faults.append(f"{where}: common/{mine}/ includes the tests")
                    elif theirs not in rank:
                        faults.append(f"{where}: common/{theirs}/ has no place in the layer order")
                    elif rank[theirs] > rank[mine]:
                        faults.append(f"{where}: common/{mine}/ includes the higher common/{theirs}/")
            if parts[0] == "libs" and (tparts[0] == "modules" or t.startswith("hubrix/src/")):
                faults.append(f"{where}: libs/ includes {tparts[0]}/")
            own, theirs = deliverable(path), deliverable(t)
            if theirs and theirs != own and len(tparts) > len(theirs.split("/")) and \
                    tparts[len(theirs.split("/"))] == "src":
                faults.append(f"{where}: reaches into {theirs}/src/")
            a, b = feature_folder(path), feature_folder(t)
            if not b and a and "/" in target and not target.startswith(("common/", "libs/", "records/")):
                # "frame/x.h" in a deliverable is spelled from its src/ folder.
                spelled = f"{a[0]}/src/{target}"
                if a[0] != "libs" and os.path.exists(os.path.join(root, spelled)):
                    b = feature_folder(spelled)
            if a and b and a[0] == b[0] and a[1] != b[1]:
                edges.setdefault(a, {}).setdefault(b, where)
    # A loop between feature folders: an edge whose target reaches its source again.
    for a, targets in edges.items():
        for b, where in targets.items():
            seen, todo = {b}, [b]
            while todo:
                for c in edges.get(todo.pop(), {}):
                    if c not in seen:
                        seen.add(c)
                        todo.append(c)
            if a in seen:
                faults.append(f"{where}: {a[0]} {a[1]}/ and {b[1]}/ include each other")
    return faults


def self_test():
    cases = [
        ("common/base/a.h", '#include "common/pages/b.h"\n', "includes the higher common/pages/"),
        ("common/pages/a.h", '#include "libs/sheet/b.h"\n', "common/ includes libs/"),
        ("libs/sheet/a.cpp", '#include "modules/alpha/src/frame/b.h"\n', "libs/ includes modules/"),
        ("modules/beta/src/x/a.cpp", '#include "modules/alpha/src/frame/b.h"\n', "reaches into"),
        ("hubrix/src/pages/a.cpp", '#include "menus/b.h"\n', "include each other"),
        ("modules/other/CMakeLists.txt", "add_library(x ${CMAKE_SOURCE_DIR}/hubrix/src/a.cpp)\n",
         "compiles hubrix/src"),
    ]
    base = {
        "common/pages/b.h": "", "common/base/c.h": "", "libs/sheet/b.h": "",
        "modules/alpha/src/frame/b.h": "", "hubrix/src/menus/b.h": '#include "pages/c.h"\n',
        "hubrix/src/pages/c.h": "", "common/pages/d.cpp": '#include "common/base/c.h"\n',
    }
    ok = True
    for extra in [None] + cases:
        with tempfile.TemporaryDirectory() as root:
            files = dict(base)
            if extra:
                files[extra[0]] = extra[1]
            if not extra or extra[2] != "include each other":
                files["hubrix/src/menus/b.h"] = ""
            for rel, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w") as f:
                    f.write(text)
            faults = check(root)
            if extra is None and faults:
                print("self-test: the clean tree was refused:", *faults, sep="\n  ")
                ok = False
            elif extra and not any(extra[2] in fault for fault in faults):
                print(f"self-test: not found: {extra[0]} with {extra[1].strip()} ({faults})")
                ok = False
    print("self-test passed" if ok else "self-test failed")
    return 0 if ok else 1


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    print(f"layer check: {len(faults)} include(s) out of order" if faults else "layer check: the layers hold")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

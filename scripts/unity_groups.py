#!/usr/bin/env python3
"""Groups a library's sources into unity files whose sources cannot see each other's names.

A source joined with others into one unity file is compiled after them: whatever they keep to
themselves at file scope (a function or variable in an anonymous namespace or declared static, a
type of theirs, a macro) is seen by it. Two such names of the same spelling do not compile; worse,
a file-local overload of another source can silently win a call this source makes. So two
sources go into one group only where neither keeps a name to itself that the other would bring
in: that the other spells anywhere, as a whole word of its own text or of a header of the tree it
includes (directly or not) that the first does not include itself; nor where one spells a macro
that such a header of the other defines. The check errs towards keeping sources apart. A using-directive at namespace scope opens its namespace to every source after
it too: a group holds at most one source with one, and that source comes last. Within these
rules the groups are filled first-fit in path order, up to the batch size.

Usage: unity_groups.py <batch size> <file listing the sources, one absolute path a line> <tree root>
Prints one group a line, its sources joined by "|" (groups of two or more; a source not printed
compiles alone). Without universal-ctags it prints nothing: every source compiles alone.
Called by the build when it configures (cmake/Zarvo.cmake, zarvo_unity_code).
"""
import collections
import json
import os
import re
import shutil
import subprocess
import sys

KINDS = {"function", "variable", "struct", "class", "enum", "enumerator", "typedef", "union",
         "macro", "alias"}
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def ctags_program():
    for name in ("ctags-universal", "universal-ctags", "ctags"):
        path = shutil.which(name)
        if path:
            version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
            if "Universal Ctags" in version:
                return path
    return None


def file_local_names(ctags, paths):
    """The names each source keeps to itself at file scope."""
    out = subprocess.run(
        [ctags, "--output-format=json", "--languages=C++", "--map-C++=+.cpp",
         "--fields=+{scope}{scopeKind}{file}{kind}", "--kinds-C++=+d-lmNp", "-f", "-"] + paths,
        capture_output=True, text=True, check=True).stdout
    names = collections.defaultdict(set)
    for line in out.splitlines():
        tag = json.loads(line)
        kind = tag.get("kind")
        if tag.get("_type") != "tag" or kind not in KINDS:
            continue
        scope = tag.get("scope", "")
        scope_kind = tag.get("scopeKind")
        if kind == "enumerator":
            # An enumerator of an enum that is itself file-local is as visible as the enum's
            # own name where the enum is unscoped; take it either way.
            local = "__anon" in scope
        elif scope_kind not in (None, "namespace"):
            continue
        else:
            local = "__anon" in scope or bool(tag.get("file")) or kind == "macro"
        if local:
            names[tag["path"]].add(tag["name"])
    return names


USING = re.compile(r"^using namespace\s", re.M)
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


class Headers:
    """The tree's headers, found by the spelling an include uses, and the words of each."""

    def __init__(self, root):
        self.by_spelling = collections.defaultdict(list)
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
            for name in files:
                if name.endswith((".h", ".hpp", ".inc")):
                    path = os.path.join(folder, name)
                    parts = os.path.relpath(path, root).split(os.sep)
                    for i in range(len(parts)):
                        self.by_spelling["/".join(parts[i:])].append(path)
        self.text_words = {}
        self.defines = {}
        self.includes = {}
        self.closures = {}

    def read(self, path):
        if path not in self.text_words:
            with open(path, encoding="utf-8", errors="replace") as handle:
                text = handle.read()
            self.text_words[path] = set(WORD.findall(text))
            self.defines[path] = set(DEFINE.findall(text))
            found = []
            for spelling in INCLUDE.findall(text):
                near = os.path.normpath(os.path.join(os.path.dirname(path), spelling))
                found.extend([near] if os.path.isfile(near) else self.by_spelling.get(spelling, []))
            self.includes[path] = found
        return self.text_words[path]

    def closure(self, path):
        """Every header of the tree the file includes, directly or not."""
        if path not in self.closures:
            seen, todo = set(), [path]
            while todo:
                current = todo.pop()
                self.read(current)
                for header in self.includes[current]:
                    if header not in seen:
                        seen.add(header)
                        todo.append(header)
            self.closures[path] = seen
        return self.closures[path]


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    batch = int(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as handle:
        paths = sorted({line.strip() for line in handle if line.strip()})
    ctags = ctags_program()
    if batch <= 1 or len(paths) < 2 or not ctags:
        return 0
    local = file_local_names(ctags, paths)
    headers = Headers(sys.argv[3])
    closures = {path: headers.closure(path) for path in paths}
    # The headers that spell each name some source keeps to itself.
    spelled_in = collections.defaultdict(set)
    wanted = set().union(*local.values()) if local else set()
    for header in set().union(*closures.values()):
        for name in wanted & headers.read(header):
            spelled_in[name].add(header)
    # The headers that define each macro some source spells.
    defined_in = collections.defaultdict(set)
    for header in set().union(*closures.values()):
        headers.read(header)
        for name in headers.defines[header]:
            defined_in[name].add(header)
    # Who may not share a unity file with whom.
    apart = collections.defaultdict(set)
    for path in paths:
        mine = closures[path]
        spelled = [name for name in headers.read(path) if name in defined_in]
        for other in paths:
            if other == path or other in apart[path]:
                continue
            theirs = closures[other]
            if any(not (defined_in[name] & theirs) <= mine for name in spelled):
                apart[path].add(other)
                apart[other].add(path)
    for path, own in local.items():
        mine = closures[path]
        for other in paths:
            if other == path or other in apart[path]:
                continue
            words = headers.read(other)
            theirs = closures[other]
            if any(name in words or not (spelled_in[name] & theirs) <= mine for name in own):
                apart[path].add(other)
                apart[other].add(path)
    opens = set()
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as handle:
            if USING.search(handle.read()):
                opens.add(path)
    groups = []
    for path in paths:
        for group in groups:
            if (len(group) < batch and apart[path].isdisjoint(group)
                    and not (path in opens and opens.intersection(group))):
                group.append(path)
                break
        else:
            groups.append([path])
    for group in groups:
        if len(group) > 1:
            group.sort(key=lambda member: member in opens)
            print("|".join(group))
    return 0


if __name__ == "__main__":
    sys.exit(main())

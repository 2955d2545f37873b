#!/usr/bin/env python3
"""Writes the script reference (docs/SCRIPTS.md) from the code, or checks the committed one.

    script_reference.py <source root> <output file>      writes the reference
    script_reference.py --check <source root> <file>     exit 1 when <file> is not what it would write

What it reads, so that the reference says what the code does:
- the host's action table (`ScriptActions` in host/src/script.cpp): every action a script line can
  start with, its form, what it does and an example;
- the subsystem menu: the central library's table of module names (hubrix/src/host/launcher.cpp) with
  the menu texts of its resource script;
- every drawing module's command table (the `CommandEntry` rows of the module's folder and of the
  libraries it carries, with the shared rows of libs/drawmodule/common_rows.cpp that its table extends),
  each row with what it does and its menu text where the module's menus have one;
- every dialog template of the installed resource scripts (hubrix/, common/, modules/, libs/, platform/,
  host/ res folders): its name, caption, the controls a script steps on (id, kind, text) and its buttons.
"""
import difflib
import os
import re
import sys

STRING = r'"((?:[^"\\]|\\.)*)"'


def unescape(text):
    return re.sub(r'\\(.)', r'\1', text)


def read(root, path, encoding="utf-8"):
    with open(os.path.join(root, path), encoding=encoding) as f:
        return f.read()


# ---- The script language ----

def script_actions(root):
    source = read(root, "host/src/script.cpp")
    body = source[source.index("kActions = {"):source.index("return kActions;")]
    row = re.compile(r'\{' + STRING + r',\s*ActionKind::\w+,\s*' + STRING + r',\s*' + STRING + r',\s*' + STRING +
                     r'\s*\}', re.S)
    return [tuple(unescape(g) for g in m.groups()) for m in row.finditer(body)]


# ---- Resource scripts ----

def resource_scripts(root):
    found = []
    for top in ("hubrix", "common", "modules", "libs", "platform", "host"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "build"))
            for name in sorted(files):
                if name.lower().endswith(".rc"):
                    found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def split_args(text):
    """The comma-separated arguments of a resource statement, strings unquoted."""
    args, current, quoted, i = [], "", False, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"' and i + 1 < len(text) and text[i + 1] == '"':
                current += '"'
                i += 1
            elif c == '"':
                quoted = False
            else:
                current += c
        elif c == '"':
            quoted = True
        elif c == ',':
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    args.append(current.strip())
    return args


KINDS = {"EDITTEXT": "edit", "COMBOBOX": "drop-down list", "LISTBOX": "list box", "SCROLLBAR": "scroll bar",
         "AUTOCHECKBOX": "check box", "CHECKBOX": "check box", "AUTORADIOBUTTON": "radio button",
         "RADIOBUTTON": "radio button", "GROUPBOX": "group", "LTEXT": "text", "RTEXT": "text", "CTEXT": "text",
         "ELITTEXT": "text", "ICON": "icon"}
CLASSES = {"edit": "edit", "combobox": "drop-down list", "listbox": "list box", "static": "text",
           "syslistview32": "list view", "systreeview32": "tree view", "msctls_trackbar32": "trackbar",
           "systabcontrol32": "tab strip", "msctls_updown32": "up-down", "scrollbar": "scroll bar",
           "msctls_progress32": "progress bar", "sysanimate32": "animation", "toolbarwindow32": "toolbar"}


def control_of(keyword, args):
    """(id, kind, text, is a push button, is the default) of one control statement, None for none."""
    if len(args) < 2:
        return None
    if keyword in ("PUSHBUTTON", "DEFPUSHBUTTON"):
        return args[1], "button", args[0], True, keyword == "DEFPUSHBUTTON"
    if keyword == "CONTROL" and len(args) >= 4:
        text, ident, cls, style = args[0], args[1], args[2].lower(), args[3].upper()
        if cls == "button":
            if "CHECKBOX" in style:
                return ident, "check box", text, False, False
            if "RADIOBUTTON" in style:
                return ident, "radio button", text, False, False
            if "GROUPBOX" in style:
                return ident, "group", text, False, False
            return ident, "owner-drawn button" if "OWNERDRAW" in style else "button", text, True, \
                "DEFPUSHBUTTON" in style
        return ident, CLASSES.get(cls, cls), text, False, False
    if keyword in ("EDITTEXT", "COMBOBOX", "LISTBOX", "SCROLLBAR"):
        return args[0], KINDS[keyword], "", False, False
    if keyword in KINDS and len(args) > 1:
        return args[1], KINDS[keyword], args[0], False, False
    return None


def dialogs_of(text):
    """The dialog templates of a resource script: (name, caption, controls, buttons)."""
    dialogs, lines, i = [], text.splitlines(), 0
    head = re.compile(r'^\s*(\w+)\s+DIALOG(?:EX)?\b')
    while i < len(lines):
        m = head.match(lines[i])
        i += 1
        if not m:
            continue
        name, caption = m.group(1), ""
        while i < len(lines) and lines[i].strip().upper() != "BEGIN":
            c = re.match(r'^\s*CAPTION\s+' + STRING, lines[i])
            if c:
                caption = c.group(1)
            i += 1
        i += 1
        controls, buttons = [], []
        while i < len(lines) and lines[i].strip().upper() != "END":
            statement = lines[i].strip()
            i += 1
            if not statement or statement.startswith("//"):
                continue
            parts = statement.split(None, 1)
            keyword, rest = parts[0], parts[1] if len(parts) > 1 else ""
            found = control_of(keyword.upper(), split_args(rest))
            if not found:
                continue
            ident, kind, label, push, default = found
            if ident == "-1" or kind in ("icon", "group"):
                continue
            label = label.replace("&", "")
            if push:
                buttons.append((ident, label, kind, default))
            else:
                controls.append((ident, kind, label))
        i += 1
        dialogs.append((name, caption, controls, buttons))
    return dialogs


def menu_texts(text):
    """The menu items of a resource script: id -> its first text."""
    items = {}
    for m in re.finditer(r'^\s*MENUITEM\s+' + STRING + r'\s*,\s*(\d+)', text, re.M):
        items.setdefault(int(m.group(2)), m.group(1).replace("&", "").split("\\t")[0])
    return items


# ---- Commands ----

def module_carries(root, module):
    cmake = read(root, "modules/%s/CMakeLists.txt" % module)
    m = re.search(r'zarvo_module\((.*?)\)', cmake, re.S)
    words = m.group(1).split() if m else []
    carried = []
    if "CARRIES" in words:
        for w in words[words.index("CARRIES") + 1:]:
            if w.isupper():
                break
            carried.append(w)
    library = words[words.index("FILE") + 1] if "FILE" in words else module
    return library, carried


ROW = re.compile(r'\{\s*(\d+)\s*,\s*(\d+)\s*,\s*P::\w+\s*,[^{}]*?,\s*(\w+)\s*,\s*' + STRING + r'\s*\}', re.S)


def module_sources(root, folders):
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            for name in sorted(files):
                if name.endswith(".cpp"):
                    yield read(root, os.path.join(base, name))


def table_rows(source):
    tables = {}
    for table in re.finditer(r'CommandEntry\s+(k\w+)\[\]\s*=\s*\{(.*?)\n\};', source, re.S):
        tables[table.group(1)] = [(int(m.group(1)), int(m.group(2)), unescape(m.group(4)))
                                  for m in ROW.finditer(table.group(2))]
    return tables


# The shared rows of the drawing modules (libs/drawmodule/common_rows.cpp) that a module's table
# extends, by the function that gives them.
SHARED_ROWS = [("PageAndMarkerRows", ["kPlanMarkerRows", "kPageServiceRows", "kModuleRows"]),
               ("PageServiceRows", ["kPageServiceRows", "kModuleRows"])]


def command_rows(root, folders):
    rows = []
    extended = []
    for source in module_sources(root, folders):
        for table in table_rows(source).values():
            rows += table
        for function, tables in SHARED_ROWS:
            if not extended and re.search(r'\b%s\(\)' % function, source):
                extended = tables
    if extended:
        shared = table_rows(read(root, "libs/drawmodule/common_rows.cpp"))
        for name in extended:
            for first, last, subject in shared.get(name, []):
                if not any(f <= last and first <= l for f, l, _ in rows):  # the module's own row wins
                    rows.append((first, last, subject))
    return rows


def module_menus(root, module, carried):
    texts = {}
    for rc in resource_scripts(root):
        if rc.startswith("modules/%s/" % module) or any(rc.startswith("libs/%s/" % c) for c in carried):
            for ident, text in menu_texts(read(root, rc, "cp1250")).items():
                texts.setdefault(ident, text)
    return texts


def subsystem_menu(root):
    launcher = read(root, "hubrix/src/host/launcher.cpp")
    table = re.search(r'kModuleTable\[\d+\]\[\d+\]\s*=\s*\{(.*?)\};', launcher, re.S).group(1)
    names = re.findall(STRING, table)
    menus = menu_texts(read(root, "hubrix/res/Hubrix.rc", "cp1250"))
    return [(32100 + i, name, menus.get(32100 + i, "")) for i, name in enumerate(names) if name != "---"]


# ---- The page ----

def cell(text):
    return text.replace("|", "\\|")


def reference(root):
    out = []
    say = out.append
    say("# Script reference")
    say("")
    say("Written from the code by `scripts/script_reference.py` (the build's target `script_reference`); the CTest")
    say("test `script_reference_current` fails while this file differs from what it writes, so do not edit it by hand:")
    say("run `cmake --build build --target script_reference` and commit the result. A script is a text file of")
    say("actions, one a line, that `zarvohost` plays (README, \"A script of your own\").")
    say("")
    say("## The actions of a script")
    say("")
    say("| action | what it does | example |")
    say("|---|---|---|")
    for word, usage, what, example in script_actions(root):
        say("| `%s` | %s | `%s` |" % (cell(usage), cell(what), cell(example)))
    say("")
    say("A dialog's steps: `text <id> <text>`, `check <id> <0/1/2>`, `select <id> <index>` or `select <id> \"<row>\"`,")
    say("`click <id>`, `focus <id>`, `hover <id>`, `shows <id> <text>`, `greyed <id>`, `paint <id> <path>` (0: the")
    say("popups the dialog owns, -1: the dialog with its controls as its own painting left them),")
    say("`expect-file <path>`, `call <library> <export> [<int>] [= <result>]`, `place <x> <y>`,")
    say("`width <id> <column> <pixels>`, `settle`, `hold shift|ctrl|threads`, `release`,")
    say("`on-text <id> <text> click <button>`, `toolbar <command>`, `answer <button>`; the ids are the controls")
    say("of the dialog's template below.")
    say("")
    say("## Commands")
    say("")
    say("### The subsystem menu (the central library)")
    say("")
    say("`command <id>` with these ids loads a module and starts it; 31999 unloads the module that runs.")
    say("")
    say("| id | module library | menu text |")
    say("|---|---|---|")
    for ident, name, text in subsystem_menu(root):
        say("| %d | %s | %s |" % (ident, name, cell(text)))
    say("")
    for module in sorted(os.listdir(os.path.join(root, "modules"))):
        if not os.path.isfile(os.path.join(root, "modules", module, "CMakeLists.txt")):
            continue
        library, carried = module_carries(root, module)
        rows = command_rows(root, ["modules/%s" % module] + ["libs/%s" % c for c in carried if c != "drawmodule"])
        if not rows:
            continue
        menus = module_menus(root, module, carried)
        say("### %s (`%s`)" % (library, "modules/%s" % module))
        say("")
        say("| id | what it does | menu text |")
        say("|---|---|---|")
        for first, last, subject in sorted(rows):
            ids = str(first) if first == last else "%d-%d" % (first, last)
            say("| %s | %s | %s |" % (ids, cell(subject), cell(menus.get(first, ""))))
        say("")
    dialog_modules = [m for m in sorted(os.listdir(os.path.join(root, "modules")))
                      if os.path.isfile(os.path.join(root, "modules", m, "CMakeLists.txt"))
                      and "dialogmodule" in module_carries(root, m)[1]]
    if dialog_modules:
        say("### Dialog-based modules")
        say("")
        say("These open their main dialog when their subsystem command starts them; a script goes on with the")
        say("`dialog` steps of their templates below: " +
            ", ".join("%s (`modules/%s/res/`)" % (module_carries(root, m)[0], m) for m in dialog_modules) + ".")
        say("")
    say("## Dialogs")
    say("")
    say("Every dialog template of the installation's resource scripts, by the script that holds it (a module's")
    say("resource library merges its own scripts with those of the libraries it carries and the framework's).")
    say("Controls: the id, the kind and the text; texts without an id are left out.")
    for rc in resource_scripts(root):
        dialogs = dialogs_of(read(root, rc, "cp1250"))
        if not dialogs:
            continue
        say("")
        say("### %s" % rc)
        for name, caption, controls, buttons in dialogs:
            say("")
            say("- `%s`%s" % (name, ' "%s"' % caption if caption else ""))
            if controls:
                say("  - controls: " + "; ".join(
                    "%s %s%s" % (i, k, ' "%s"' % t if t else "") for i, k, t in controls))
            if buttons:
                say("  - buttons: " + "; ".join(
                    "%s%s%s%s" % (i, ' "%s"' % t if t else "", " (%s)" % k if k != "button" else "",
                                  " default" if d else "") for i, t, k, d in buttons))
    built = []
    for folder in sorted(os.listdir(os.path.join(root, "platform"))):
        src = os.path.join(root, "platform", folder, "src")
        if not os.path.isdir(src):
            continue
        for name in sorted(os.listdir(src)):
            if name.endswith(".cpp"):
                for m in re.finditer(r'\bt\.name\s*=\s*' + STRING, read(root, os.path.join(src, name), "cp1250")):
                    built.append((m.group(1), "platform/%s/src/%s" % (folder, name)))
    if built:
        say("")
        say("### The dialogs of the platform's stand-ins, built in code")
        say("")
        for name, where in built:
            say("- `%s` (`%s`)" % (name, where))
    return "\n".join(out) + "\n"


def demo_dialogs(root):
    """The dialog templates the demo script answers."""
    names = set()
    for line in read(root, "demo/demo.script").splitlines():
        m = re.match(r'^\s*(?:dialog|window)\s+(\w+)', line)
        if m:
            names.add(m.group(1))
    return names


def self_test(root):
    """One command row changed in the source gives another reference, and the check names the row."""
    global read
    plain = reference(root)
    original = read

    def changed(root_, path, encoding="utf-8"):
        text = original(root_, path, encoding)
        if path.endswith("planora/src/frame/command_table.cpp"):
            text = text.replace('"registry generation', '"registry pages generation', 1)
        return text
    read = changed
    try:
        other = reference(root)
    finally:
        read = original
    diff = [line for line in difflib.unified_diff(plain.splitlines(), other.splitlines(), lineterm="")
            if line.startswith(("-|", "+|"))]
    if plain == other or not any("registry pages generation" in line for line in diff):
        print("self-test: a changed command row did not change the reference")
        return 1
    print("self-test: a changed command row changes the reference: %s" % diff[-1])
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        return self_test(argv[2])
    if len(argv) == 4 and argv[1] == "--check":
        expected = reference(argv[2])
        listed = set(re.findall(r"^- `(\w+)`", expected, re.M))
        unlisted = sorted(demo_dialogs(argv[2]) - {n.lower() for n in listed} - listed)
        unlisted = [n for n in unlisted if n.lower() not in {x.lower() for x in listed}]
        if unlisted:
            print("script reference: the demo answers dialogs that no resource script holds: " + ", ".join(unlisted))
            return 1
        with open(argv[3], encoding="utf-8") as f:
            committed = f.read()
        if committed == expected:
            print("script reference: %s is current" % argv[3])
            return 0
        diff = list(difflib.unified_diff(committed.splitlines(), expected.splitlines(), argv[3], "written", lineterm=""))
        print("script reference: %s differs from what the code gives (%d lines); run "
              "`cmake --build build --target script_reference` and commit docs/SCRIPTS.md:" % (argv[3], len(diff)))
        print("\n".join(diff[:60]))
        return 1
    if len(argv) == 3:
        text = reference(argv[1])
        temporary = argv[2] + ".new"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(temporary, argv[2])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

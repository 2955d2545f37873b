#!/usr/bin/env python3
"""Lays out one language of a resource library from its scripts (called by zarvo_resources).

The scripts are written one after another: those put in front, the library's own, those put behind
it, and the framework's last, so that of two dialog templates of one name the library's counts (the
loader keeps the first). A string id is given once in the result, by the script that owns it:

  1. the library's own script;
  2. the scripts put in front of it or behind it (the resources of the parts the library carries);
  3. the framework's common resources.

A string of a lower rank whose id a higher rank gives is left out. Two scripts of rank 2 that give
one id different texts, where the own script does not settle it, are a fault of the tree: the
script stops with a message naming both, and the configure fails. Identical texts are not a fault.

  merge_resources.py --out FILE --own SCRIPT [--front S ...] [--behind S ...] [--framework S ...]
  merge_resources.py --self-test
"""

import argparse
import os
import re
import sys
import tempfile

ENTRY = re.compile(rb'^\s*(\d+)\s*,?\s*"((?:[^"]|"")*)"')


class MergeError(Exception):
  pass


def _strip_comment(line):
  return re.sub(rb'//.*$', b'', line).strip()


def read_script(path):
  """The script's lines, and for each string of its string tables (id, text, line index)."""
  with open(path, 'rb') as f:
    lines = f.read().split(b'\n')
  entries = []
  state = 0  # 0 outside a string table, 1 before its BEGIN, 2 inside it
  for i, line in enumerate(lines):
    s = _strip_comment(line)
    if state == 0:
      if re.match(rb'^STRINGTABLE\b', s):
        state = 1
    elif state == 1:
      if s in (b'BEGIN', b'{'):
        state = 2
    else:
      if s in (b'END', b'}'):
        state = 0
        continue
      if not s:
        continue
      m = ENTRY.match(line)
      if not m:
        raise MergeError('%s:%d: a string table line that is not "id text": %s'
                         % (path, i + 1, s.decode('cp1250', 'replace')))
      entries.append((int(m.group(1)) & 0xFFFF, m.group(2), i))
  return lines, entries


def merge(own, front=(), behind=(), framework=()):
  """The merged script's bytes; raises MergeError on a clash of two carried scripts."""
  own_lines, own_entries = read_script(own)
  owned = {e[0] for e in own_entries}
  carried = {}  # id -> (text, script) of rank 2
  parts = []
  for path in list(front) + list(behind):
    lines, entries = read_script(path)
    for sid, text, _ in entries:
      if sid in owned:
        continue
      if sid in carried and carried[sid][0] != text:
        raise MergeError('string %d is given two texts, by %s and by %s; the library\'s own script '
                         '(%s) does not settle it' % (sid, carried[sid][1], path, own))
      carried.setdefault(sid, (text, path))
    parts.append((path, lines, entries))
  given = owned | set(carried)

  def kept(lines, entries, drop):
    out = list(lines)
    for sid, _, i in entries:
      if drop(sid):
        out[i] = b'  // string %d: given by the library' % sid
    return b'\n'.join(out)

  blocks = []
  seen_carried = set()

  def carried_drop(sid):
    # A carried string the own script gives, or one an earlier carried script gave already.
    if sid in owned:
      return True
    if sid in seen_carried:
      return True
    seen_carried.add(sid)
    return False

  front_set = set(front)
  for path, lines, entries in parts:
    if path in front_set:
      blocks.append(kept(lines, entries, carried_drop))
  blocks.append(b'\n'.join(own_lines))  # a repetition in it stays for the loader to report
  for path, lines, entries in parts:
    if path not in front_set:
      blocks.append(kept(lines, entries, carried_drop))
  for path in framework:
    lines, entries = read_script(path)
    blocks.append(kept(lines, entries, lambda sid: sid in given))
  return b'\n'.join(blocks) + b'\n'


def main(argv):
  p = argparse.ArgumentParser()
  p.add_argument('--out')
  p.add_argument('--own')
  p.add_argument('--front', nargs='*', default=[])
  p.add_argument('--behind', nargs='*', default=[])
  p.add_argument('--framework', nargs='*', default=[])
  p.add_argument('--self-test', action='store_true')
  a = p.parse_args(argv)
  if a.self_test:
    return self_test()
  if not a.out or not a.own:
    p.error('--out and --own are needed')
  try:
    data = merge(a.own, a.front, a.behind, a.framework)
  except MergeError as e:
    sys.stderr.write('merge_resources: %s\n' % e)
    return 1
  old = None
  if os.path.exists(a.out):
    with open(a.out, 'rb') as f:
      old = f.read()
  if old != data:  # an unchanged library keeps its time stamp
    tmp = a.out + '.tmp'
    with open(tmp, 'wb') as f:
      f.write(data)
    os.replace(tmp, a.out)
  return 0


def _entries_of(data):
  with tempfile.NamedTemporaryFile('wb', suffix='.rc', delete=False) as f:
    f.write(data)
  try:
    return read_script(f.name)[1]
  finally:
    os.unlink(f.name)


def _strings_of(data):
  return {sid: text for sid, text, _ in _entries_of(data)}


def self_test():
  failures = []
  with tempfile.TemporaryDirectory() as d:
    def script(name, body):
      path = os.path.join(d, name)
      with open(path, 'wb') as f:
        f.write(body.encode('cp1250'))
      return path

    common = script('Common.rc', 'STRINGTABLE\nBEGIN\n  195 "framework 195"\n  196 "framework 196"\nEND\n'
                    'Box DIALOG 0, 0, 10, 10\nBEGIN\nEND\n')
    own = script('Own.rc', 'STRINGTABLE\nBEGIN\n  195, "own 195"\n  400 "own 400"\nEND\n')
    part_a = script('PartA.rc', 'STRINGTABLE\nBEGIN\n  400 "part 400"\n  500 "part a 500"\n  501 "same"\nEND\n')
    part_b = script('PartB.rc', 'STRINGTABLE\n{\n  500 "part b 500"\n}\n')
    part_c = script('PartC.rc', 'STRINGTABLE\nBEGIN\n  501 "same"\n  196 "part 196"\nEND\n')

    merged = merge(own, behind=[part_a, part_c], framework=[common])
    got = _strings_of(merged)
    cases = [
        (195, b'own 195', 'the own script wins over the framework'),
        (196, b'part 196', 'a carried script wins over the framework'),
        (400, b'own 400', 'the own script wins over a carried script'),
        (500, b'part a 500', 'a carried string the framework lacks'),
        (501, b'same', 'one text given twice is kept once'),
    ]
    for sid, text, why in cases:
      if got.get(sid) != text:
        failures.append('%s: string %d is %r' % (why, sid, got.get(sid)))
    ids = [sid for sid, _, _ in _entries_of(merged)]
    if len(ids) != len(set(ids)):
      failures.append('an id is given twice in the merged script: %r' % ids)
    if b'Box DIALOG' not in merged:
      failures.append('the framework\'s dialogs are lost')

    try:
      merge(own, behind=[part_a, part_b], framework=[common])
      failures.append('two carried scripts with one id and different texts were merged')
    except MergeError as e:
      if 'string 500' not in str(e) or 'PartA.rc' not in str(e) or 'PartB.rc' not in str(e):
        failures.append('the clash is not named: %s' % e)

    # Through the command line, as the configure calls it: the clash ends with exit code 1 and
    # leaves no merged script behind.
    out = os.path.join(d, 'merged.rc')
    if main(['--out', out, '--own', own, '--behind', part_a, part_b, '--framework', common]) != 1:
      failures.append('the command line accepted a clash')
    if os.path.exists(out):
      failures.append('a clash left a merged script')
    own_settles = script('Settles.rc', 'STRINGTABLE\nBEGIN\n  500 "own 500"\nEND\n')
    if main(['--out', out, '--own', own_settles, '--behind', part_a, part_b]) != 0:
      failures.append('a clash the own script settles stopped the merge')
    elif _strings_of(open(out, 'rb').read()).get(500) != b'own 500':
      failures.append('the own script did not settle the clash')

    bad = script('Bad.rc', 'STRINGTABLE\nBEGIN\n  IDS_NAME "named"\nEND\n')
    try:
      merge(bad)
      failures.append('a string table line without a number was passed over')
    except MergeError:
      pass

  for f in failures:
    print('FAIL', f)
  print('merge_resources self-test: %d failure(s)' % len(failures))
  return 1 if failures else 0


if __name__ == '__main__':
  sys.exit(main(sys.argv[1:]))

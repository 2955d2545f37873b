#!/usr/bin/env python3
"""Checks a dBase table the system wrote with a dBase reader (dbfread).

    dbf_check.py <file> <encoding> '<expected as JSON>'

Reads the table with the texts decoded in the encoding named (cp1250, or cp852 for a converted
table), prints the head's counts (version, records, head and record lengths), the field names with
their types and widths and the records, and compares what the JSON object names:
  "head": head length, "record": record length, "count": number of records,
  "fields": [[name, width], ...] (all fields, in order),
  "records": [{field: text, ...}, ...] (one object per record, in order; only the fields named
  are compared, the texts as the reader gives them, trailing blanks removed).
It also checks the file's own framing: its size is head + count x record + 1 and it ends with 0x1A.
Prints what differs; exit code 0 when nothing does, 1 when something does, 2 when the reader is
not installed, 3 when the file cannot be read at all.
"""
import json
import os
import struct
import sys


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 3
    path, encoding, expected_text = sys.argv[1], sys.argv[2], sys.argv[3]
    try:
        import dbfread
    except ImportError:
        print("the dBase reader dbfread is not installed (python3-dbfread)")
        return 2
    expected = json.loads(expected_text)
    try:
        with open(path, "rb") as stream:
            raw = stream.read()
        table = dbfread.DBF(path, encoding=encoding, char_decode_errors="strict", load=True)
    except Exception as error:  # the reader refused the file
        print(f"{path}: not read: {error}")
        return 3

    head = table.header
    print(f"version {head.dbversion} records {head.numrecords} head {head.headerlen} record {head.recordlen}")
    fields = [[f.name, f.length] for f in table.fields]
    for f in table.fields:
        print(f"field {f.name} {f.type} {f.length}")
    records = [dict(r) for r in table.records]
    for r in records:
        print("record " + json.dumps(r, ensure_ascii=False))

    problems = []
    if len(raw) < 32:
        problems.append(f"the file has {len(raw)} bytes")
    else:
        count, head_length, record_length = struct.unpack_from("<IHH", raw, 4)
        size = head_length + count * record_length + 1
        if len(raw) != size:
            problems.append(f"{len(raw)} bytes in the file, {size} by its head")
        if not raw.endswith(b"\x1a"):
            problems.append("the file does not end with 0x1A")
    for f in table.fields:
        if f.type != "C" or f.decimal_count != 0:
            problems.append(f"field {f.name}: type {f.type}, {f.decimal_count} decimals")
    if "head" in expected and head.headerlen != expected["head"]:
        problems.append(f"head length {head.headerlen}, {expected['head']} expected")
    if "record" in expected and head.recordlen != expected["record"]:
        problems.append(f"record length {head.recordlen}, {expected['record']} expected")
    if "count" in expected and len(records) != expected["count"]:
        problems.append(f"{len(records)} records, {expected['count']} expected")
    if "count" in expected and head.numrecords != expected["count"]:
        problems.append(f"the head counts {head.numrecords} records, {expected['count']} expected")
    if "fields" in expected and fields != expected["fields"]:
        problems.append(f"fields {fields}, {expected['fields']} expected")
    for index, wanted in enumerate(expected.get("records", [])):
        if index >= len(records):
            problems.append(f"record {index + 1} missing")
            continue
        for name, text in wanted.items():
            got = records[index].get(name)
            if got != text:
                problems.append(f"record {index + 1} {name}: {got!r}, {text!r} expected")
    for problem in problems:
        print("differs: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

// A dBase III table (version byte 3, no memo) of character fields, written record by record.
//
// Layout: a 32-byte head (byte 0 = 3; bytes 1-3 the year - 1900, month and day of the local date
// when the head is written; 4-7 the record count, uint32; 8-9 the head length; 10-11 the record
// length with its deletion flag; 12-31 zero), one 32-byte descriptor per field (name 11 bytes
// zero-padded, type "C", 4 zero bytes, width, 0 decimals, 14 zero bytes), the byte 0x0D, the
// records, and the end byte 0x1A. A record is a blank deletion flag and the fields left-aligned,
// blank-padded and cut to their widths; every byte of 0x20 or less in it is written as a blank,
// bytes from 0x80 up as they are (or as the table's converter made them).
//
// The table is written beside its target (common::AtomicFile) and put in place by Finish: the
// head is rewritten there with the records written so far, so that a run that was stopped still
// leaves a table whose head is true. Whether a stopped run's table is put in place is the
// caller's rule (Finish, or Discard to keep the older file). Every write is checked; after a
// failed one the table can only be discarded, and the older file stays.
//
//   dbase::TableWriter table(path, kFields, kFieldCount, converter);
//   if (!table.Create()) ...                              // the message with table.path()
//   table.BeginRecord(); table.SetPlain(0, "12"); table.SetText(1, name);
//   if (!table.WriteRecord()) ...                         // the write-error message, stop
//   if (!table.Finish()) ...
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "common/base/atomic_file.h"

namespace dbase {

// One character field of a table: its name as stored (at most 10 characters, case kept) and its
// width in bytes (1..127).
struct FieldLayout {
  const char* name;
  uint8_t width;
};

// Converts a zero-terminated text in place without changing its length (the code-page conversion
// of Confix); null converts nothing.
using TextConverter = void (*)(char* text);

// The year - 1900, month and day of a table's head.
struct TableDate {
  uint8_t year = 0;
  uint8_t month = 1;
  uint8_t day = 1;
};
// Today's local date in that form.
TableDate TodayTableDate();

// The head and descriptors of a table (head length bytes, the 0x0D included).
std::string TableHead(const std::vector<FieldLayout>& fields, uint32_t records, const TableDate& date);
// Head length: 32 + 32 per field + 1; record length: 1 + the widths.
int TableHeadLength(const std::vector<FieldLayout>& fields);
int TableRecordLength(const std::vector<FieldLayout>& fields);

class TableWriter {
 public:
  TableWriter(std::string path, std::vector<FieldLayout> fields, TextConverter converter = nullptr);
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  // Creates the temporary beside the target and writes the head with 0 records; false when the
  // file cannot be made or the head not written.
  bool Create();

  // The converter of the texts from now on (a run binds its converter after it made its tables).
  void SetConverter(TextConverter converter) { converter_ = converter; }

  // A new record of blanks.
  void BeginRecord();
  // A field's text through the table's converter (cut to the field width first: the converter
  // sees a zeroed 128-byte buffer holding at most the width); SetPlain puts it unconverted (the
  // numbers). A text is taken up to its terminating zero.
  void SetText(int field, const char* text);
  void SetPlain(int field, const char* text);
  // Appends the record (bytes of 0x20 or less made blanks) and counts it; false when the write
  // failed, after which nothing more is written.
  bool WriteRecord();

  // Rewrites the head with the records so far and today's date, appends 0x1A and renames the
  // table over its target; false when any of that failed (the older file stays, no temporary).
  bool Finish();
  // Drops the temporary; the older file stays.
  void Discard();

  const std::string& path() const { return path_; }
  // The temporary was made (a Create that failed after it failed to write the head).
  bool created() const { return open_; }
  uint32_t records() const { return records_; }
  bool failed() const { return failed_; }
  int headLength() const { return TableHeadLength(fields_); }
  int recordLength() const { return TableRecordLength(fields_); }
  // The record being built (recordLength() bytes), for the tests.
  const std::string& record() const { return record_; }

 private:
  void Put(int field, const char* text, bool convert);
  bool WriteHead();

  std::string path_;
  std::vector<FieldLayout> fields_;
  std::vector<int> offsets_;
  TextConverter converter_;
  common::AtomicFile file_;
  std::string record_;
  uint32_t records_ = 0;
  bool open_ = false;
  bool failed_ = false;
};

}  // namespace dbase

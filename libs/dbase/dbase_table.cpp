// The dBase III table writer (see dbase_table.h).
#include "dbase_table.h"

#include <string.h>

#include <algorithm>
#include <utility>

#include <windows.h>

namespace dbase {

// A table is made of a head built in memory, records filled in one reused buffer, and an end byte,
// all written through the atomic file. Create writes the head with a count of 0, each BeginRecord,
// Put and WriteRecord round appends one record, and Finish goes back to write the true count
// before it commits. After a failed write no more records are accepted and Finish discards the
// temporary.
TableDate TodayTableDate() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  TableDate date;
  date.year = static_cast<uint8_t>((now.wYear - 1900) & 0xFF);
  date.month = static_cast<uint8_t>(now.wMonth);
  date.day = static_cast<uint8_t>(now.wDay);
  return date;
}

int TableHeadLength(const std::vector<FieldLayout>& fields) { return 32 + 32 * static_cast<int>(fields.size()) + 1; }

int TableRecordLength(const std::vector<FieldLayout>& fields) {
  int length = 1;
  for (const FieldLayout& f : fields) length += f.width;
  return length;
}

namespace {
// The lowest byte goes first: 161 in 2 bytes becomes A1 00. The string must already reach to at +
// size.
void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
}  // namespace

std::string TableHead(const std::vector<FieldLayout>& fields, uint32_t records, const TableDate& date) {
  // The whole head starts as zeros, so only the bytes that differ are set below, and a name
  // shorter than 11 bytes is padded already.
  std::string head(static_cast<size_t>(TableHeadLength(fields)), '\0');
  head[0] = 0x03;
  head[1] = static_cast<char>(date.year);
  head[2] = static_cast<char>(date.month);
  head[3] = static_cast<char>(date.day);
  PutLittleEndian(head, 4, records, 4);
  PutLittleEndian(head, 8, static_cast<uint32_t>(TableHeadLength(fields)), 2);
  PutLittleEndian(head, 10, static_cast<uint32_t>(TableRecordLength(fields)), 2);
  size_t at = 32;
  for (const FieldLayout& f : fields) {
    memcpy(&head[at], f.name, strnlen(f.name, 10));
    head[at + 11] = 'C';
    head[at + 16] = static_cast<char>(f.width);
    at += 32;
  }
  head[at] = 0x0D;
  return head;
}

TableWriter::TableWriter(std::string path, std::vector<FieldLayout> fields, TextConverter converter)
    : path_(std::move(path)), fields_(std::move(fields)), converter_(converter), file_(path_) {
  // Offset 0 is the deletion flag, so the fields start at 1. Widths of 6, 17, 8 and 2 give the
  // offsets 1, 7, 24 and 32 and a record of 34 bytes.
  int at = 1;
  for (const FieldLayout& f : fields_) {
    offsets_.push_back(at);
    at += f.width;
  }
  record_.assign(static_cast<size_t>(at), ' ');
}

bool TableWriter::WriteHead() {
  // The head's length depends only on the fields, so the second writing covers exactly the first
  // and leaves the records behind it untouched.
  const std::string head = TableHead(fields_, records_, TodayTableDate());
  return file_.Write(head.data(), head.size());
}

bool TableWriter::Create() {
  records_ = 0;
  failed_ = false;
  open_ = file_.Create();
  if (!open_) {
    failed_ = true;
    return false;
  }
  if (!WriteHead()) failed_ = true;
  return !failed_;
}

void TableWriter::BeginRecord() { record_.assign(record_.size(), ' '); }

void TableWriter::Put(int field, const char* text, bool convert) {
  if (field < 0 || field >= static_cast<int>(fields_.size()) || !text) return;
  const int width = fields_[field].width;
  // The text cut to the width in a zeroed buffer of 128 bytes, which the converter changes in
  // place; what it left up to the terminating zero goes into the field.
  char buffer[128] = {0};
  memcpy(buffer, text, strnlen(text, static_cast<size_t>(width < 127 ? width : 127)));
  if (convert && converter_) {
    converter_(buffer);
    buffer[127] = 0;
  }
  // The length is measured again because the converter may have moved the terminating zero.
  const size_t length = strnlen(buffer, static_cast<size_t>(width));
  std::string::iterator at = record_.begin() + offsets_[field];
  // The field is blanked first, so a shorter text put over a longer one leaves no rest of it.
  std::fill(at, at + width, ' ');
  memcpy(&record_[offsets_[field]], buffer, length);
}

void TableWriter::SetText(int field, const char* text) { Put(field, text, true); }
void TableWriter::SetPlain(int field, const char* text) { Put(field, text, false); }

bool TableWriter::WriteRecord() {
  if (!open_ || failed_) return false;
  for (char& c : record_)
    if (static_cast<unsigned char>(c) <= 0x20) c = ' ';
  if (!file_.Write(record_.data(), record_.size())) {
    failed_ = true;
    return false;
  }
  ++records_;
  return true;
}

bool TableWriter::Finish() {
  if (!open_) return false;
  open_ = false;
  HANDLE h = file_.handle();
  // The chain stops at the first failure. The file pointer must return to the end after the head,
  // or the end byte would overwrite the first record.
  bool ok = !failed_ && SetFilePointer(h, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER && WriteHead() &&
            SetFilePointer(h, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER;
  const char end = 0x1A;
  ok = ok && file_.Write(&end, 1) && file_.Commit();
  if (!ok) {
    file_.Discard();
    failed_ = true;
  }
  return ok;
}

void TableWriter::Discard() {
  open_ = false;
  file_.Discard();
}

}  // namespace dbase

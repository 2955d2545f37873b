#include "csv_lines.h"

#include <string.h>

namespace csv {
namespace {

constexpr int kLineEnd = 2;  // CR LF

bool Fits(const CsvFile& csv, size_t more) {
  return static_cast<size_t>(csv.lineLength) + more + kLineEnd + 1 <= static_cast<size_t>(kCsvBufferBytes);
}

void Put(CsvFile& csv, const char* text, size_t length) {
  memcpy(csv.line + csv.lineLength, text, length);
  csv.lineLength += static_cast<int>(length);
  csv.line[csv.lineLength] = 0;
}

// The characters of one field as they arrive: at most size - 1 kept, always terminated.
struct FieldSink {
  CsvFile& csv;
  char* buffer;
  int size;
  int length = 0;
  // False when the buffer was full: the character is dropped and the field ends there.
  bool Keep(int c) {
    if (length >= size - 1) {
      csv.fieldCut = true;
      return false;
    }
    buffer[length++] = static_cast<char>(c);
    return true;
  }
};

void Clear(char* buffer, int size) {
  if (buffer && size > 0) memset(buffer, 0, static_cast<size_t>(size));
}

// The rest of a field whose end character is `end`: taken up to it, a CR, the end of the file or a
// full buffer. With `quoted`, the byte after the closing quote is taken as well.
int TakeRest(CsvFile& csv, FieldSink& sink, int end, bool quoted) {
  for (;;) {
    const int c = ReadCsvByte(csv);
    if (c == 0) return 1;
    if (c == end) {
      if (quoted && end == '"') return ReadCsvByte(csv) == 0 ? 1 : 0;
      return 0;
    }
    if (c == '\r') return 0;
    if (!sink.Keep(c)) return 0;
  }
}

}  // namespace

void ClearCsvLineBuffer(CsvFile& csv) {
  memset(csv.line, 0, sizeof csv.line);
  csv.lineLength = 0;
  csv.lineFields = 0;
}

int AppendCsvText(CsvFile& csv, const char* text) {
  if (!text) text = "";
  const size_t length = strlen(text);
  const bool quote = strchr(text, ';') != nullptr;
  if (!Fits(csv, length + (quote ? 2 : 0))) return 1;
  if (quote) Put(csv, "\"", 1);
  Put(csv, text, length);
  if (quote) Put(csv, "\"", 1);
  return 0;
}

int AppendCsvField(CsvFile& csv, const char* text) {
  const int oldLength = csv.lineLength;
  if (csv.lineFields > 0) {
    if (!Fits(csv, 1)) return 1;
    Put(csv, ";", 1);
  }
  if (AppendCsvText(csv, text) != 0) {
    csv.lineLength = oldLength;
    csv.line[oldLength] = 0;
    return 1;
  }
  ++csv.lineFields;
  return 0;
}

int AppendCsvChar(CsvFile& csv, char c) {
  if (!Fits(csv, 1)) return 1;
  Put(csv, &c, 1);
  return 0;
}

int WriteCsvLine(CsvFile& csv) {
  if (!Fits(csv, 0)) return 1;
  Put(csv, "\r\n", kLineEnd);
  if (csv.file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const DWORD length = static_cast<DWORD>(csv.lineLength);
  if (!WriteFile(csv.file, csv.line, length, &written, nullptr) || written != length) return 1;
  return 0;
}

int ReadCsvByte(CsvFile& csv) {
  if (csv.bytes) {
    if (csv.bytesLeft == 0) return 0;
    --csv.bytesLeft;
    return static_cast<unsigned char>(*csv.bytes++);
  }
  if (csv.file == INVALID_HANDLE_VALUE) return 0;
  if (csv.readLeft <= 0) {
    DWORD got = 0;
    if (!ReadFile(csv.file, csv.read, sizeof csv.read, &got, nullptr) || got == 0) return 0;
    csv.readLeft = static_cast<int>(got);
    csv.readAt = 0;
  }
  --csv.readLeft;
  return static_cast<unsigned char>(csv.read[csv.readAt++]);
}

int ReadCsvField(CsvFile& csv, char* buffer, int size) {
  Clear(buffer, size);
  csv.fieldCut = false;
  if (!csv.Readable()) return 0;
  FieldSink sink{csv, buffer, size};
  int c = ReadCsvByte(csv);
  while (c >= 0x01 && c <= 0x20) c = ReadCsvByte(csv);
  if (c == 0) return 1;
  if (c == ';') return 0;
  if (c == '"') return TakeRest(csv, sink, '"', true);
  if (!sink.Keep(c)) return 0;
  return TakeRest(csv, sink, ';', false);
}

int ReadCsvTextField(CsvFile& csv, char* buffer, int size) {
  Clear(buffer, size);
  csv.fieldCut = false;
  if (!csv.Readable()) return 0;
  FieldSink sink{csv, buffer, size};
  int c = ReadCsvByte(csv);
  if (c == '\r') {
    c = ReadCsvByte(csv);
    if (c == '\n') return 0;
  }
  if (c == 0) return 1;
  if (c == ';') return 0;
  int end = ';';
  if (c == '"' || c == ' ') {
    end = '"';
  } else if (!sink.Keep(c)) {
    return 0;
  }
  for (;;) {
    c = ReadCsvByte(csv);
    if (c == 0) return 1;
    if (c == '\r') {
      c = ReadCsvByte(csv);
      if (c == '\n') return 0;
      if (c == 0) return 1;
    }
    if (c < 0x20) continue;
    if (c == end) {
      if (end == '"') return ReadCsvByte(csv) == 0 ? 1 : 0;
      return 0;
    }
    if (c == '"') {
      end = '"';
      continue;
    }
    if (!sink.Keep(c)) return 0;
  }
}

}  // namespace csv

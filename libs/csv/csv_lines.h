// Semicolon-separated text files as the modules keep their small tables (mapping files, templates):
// single-byte text, one record per line ended by CR LF, fields separated by ";", a field in double
// quotes only when its text holds ";" (quotes inside are written as they are), numbers as "%i".
//
// A CsvFile is one open file with its 4096-byte line buffer (the line being built and the count of
// its fields) and its 4096-byte read buffer. The format code opens and closes the file itself and
// hands the handle to the CsvFile it reads or writes through; each reader or writer has its own
// CsvFile, and no two threads share one.
#pragma once

#include <stddef.h>

#include <windows.h>

namespace csv {

constexpr int kCsvBufferBytes = 4096;

struct CsvFile {
  HANDLE file = INVALID_HANDLE_VALUE;
  char read[kCsvBufferBytes];
  int readLeft = 0;  // bytes of `read` not yet taken
  int readAt = 0;    // the next one
  char line[kCsvBufferBytes];
  int lineLength = 0;
  int lineFields = 0;
  // Set by the last field read when a character arrived with its buffer full (the rest of the
  // field comes as the next one).
  bool fieldCut = false;
  // Bytes read in place of a file (one line taken apart on its own), when not null.
  const char* bytes = nullptr;
  size_t bytesLeft = 0;

  CsvFile() { line[0] = 0; }
  explicit CsvFile(HANDLE handle) : CsvFile() { Attach(handle); }
  // Reads and writes go to this file from now on (INVALID_HANDLE_VALUE: none); the read buffer is
  // emptied.
  void Attach(HANDLE handle) {
    file = handle;
    readLeft = 0;
    readAt = 0;
    bytes = nullptr;
    bytesLeft = 0;
  }
  // Reads come from the bytes from now on (no file); their end is the end of the file.
  void AttachBytes(const char* data, size_t size) {
    Attach(INVALID_HANDLE_VALUE);
    bytes = data ? data : "";
    bytesLeft = data ? size : 0;
  }
  bool Readable() const { return file != INVALID_HANDLE_VALUE || bytes != nullptr; }
};

// Writing; every result is 0 done, 1 failed. A line holds at most 4093 characters: the line, CR LF
// and the terminator fit in the buffer. A failed append leaves the line as it was.
// Empties the line and sets its field count to 0; called before each line.
void ClearCsvLineBuffer(CsvFile& csv);
// ";" first when the line already holds a field, then the text as AppendCsvText writes it; the
// field count grows by one.
int AppendCsvField(CsvFile& csv, const char* text);
// The text, between double quotes when it contains ";".
int AppendCsvText(CsvFile& csv, const char* text);
int AppendCsvChar(CsvFile& csv, char c);
// CR LF appended and the whole line written to the file; 1 when it does not fit, without a file, or
// when fewer bytes were written. The line stays in the buffer (with its CR LF when it fitted).
int WriteCsvLine(CsvFile& csv);

// Reading.
// The next byte through the read buffer; 0 at the end of the file, on a read failure, without a
// file, and for a NUL byte in the file.
int ReadCsvByte(CsvFile& csv);
// The next field into buffer (cleared first, size bytes, at most size - 1 characters kept; the
// character that arrives with the buffer full is dropped and the rest of the field is read as the
// next one). Blanks and control bytes in front are skipped; a quoted field ends at its closing
// quote (and the byte after it is taken too), any other at ";" or CR; the LF after a CR is left
// to be skipped by the next read. 1 when the end of the file was reached, else 0; without a file
// 0 and an empty field.
int ReadCsvField(CsvFile& csv, char* buffer, int size);
// The text field after the first field of a line: CR LF at once ends it empty; a quote or a blank
// starts a field that ends at the next quote, any other byte one that ends at ";"; control bytes
// other than CR are skipped, CR LF ends the field, a quote inside switches the field to end at the
// next quote and is not kept. Size and result as ReadCsvField.
int ReadCsvTextField(CsvFile& csv, char* buffer, int size);

}  // namespace csv

// The module's CSV file state shared by every semicolon-separated text format it reads or writes:
// the one open file, a 4096-byte read buffer and a 4096-byte line buffer with the count of the
// fields on the line being built. One such file is open at a time (user-interface thread only).
#pragma once

#include <windows.h>

#define CSV_BUFFER_BYTES 4096

WIN32_BEGIN_DECLS

// The next byte of the open file, read through the read buffer; 0 at the end of the file, on a
// read failure, without an open file, and for a NUL byte in the file.
int ReadCsvByte(void);
// Empties the line buffer and sets its field count to 0.
void ClearCsvLineBuffer(void);

WIN32_END_DECLS

namespace common {

struct CsvState {
  HANDLE file = INVALID_HANDLE_VALUE;
  char read[CSV_BUFFER_BYTES];
  int readLeft = 0;  // bytes of `read` not yet taken
  int readAt = 0;    // the next one
  char line[CSV_BUFFER_BYTES];
  int lineLength = 0;
  int lineFields = 0;
};

CsvState& Csv();
// Makes the file the open one and empties the read buffer (INVALID_HANDLE_VALUE: none open).
void SetCsvFile(HANDLE file);

}  // namespace common

#include "csv_lines.h"

#include <string.h>

namespace common {

CsvState& Csv() {
  static CsvState state;
  return state;
}

void SetCsvFile(HANDLE file) {
  CsvState& s = Csv();
  s.file = file;
  s.readLeft = 0;
  s.readAt = 0;
}

}  // namespace common

int ReadCsvByte(void) {
  common::CsvState& s = common::Csv();
  if (s.file == INVALID_HANDLE_VALUE) return 0;
  if (s.readLeft <= 0) {
    DWORD got = 0;
    if (!ReadFile(s.file, s.read, sizeof s.read, &got, nullptr) || got == 0) return 0;
    s.readLeft = static_cast<int>(got);
    s.readAt = 0;
  }
  --s.readLeft;
  return static_cast<unsigned char>(s.read[s.readAt++]);
}

void ClearCsvLineBuffer(void) {
  common::CsvState& s = common::Csv();
  memset(s.line, 0, sizeof s.line);
  s.lineLength = 0;
  s.lineFields = 0;
}

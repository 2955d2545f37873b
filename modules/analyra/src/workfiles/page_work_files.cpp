// The per-page work files: reset, appending, and the byte and token readers (see
// page_work_files.h). The line reader that applies a file to a grid is in work_file_apply.cpp.
#include "workfiles/page_work_files.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

struct ReaderState {
  uint8_t buffer[kWorkFileBufferBytes];
  int left = 0;
  int position = 0;
};
ReaderState& Reader() {
  static ReaderState state;
  return state;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

}  // namespace

std::vector<int16_t>& PageWrittenTable() {
  static std::vector<int16_t> table;
  return table;
}

std::string PageWorkFilePath(int page) {
  const ApplDllVezMu* host = common::Module().host;
  const std::string folder = host ? std::string(host->work_folder, strnlen(host->work_folder, sizeof host->work_folder))
                                  : std::string();
  char path[MAX_PATH + 32];
  snprintf(path, sizeof path, "%sLap%i.Tmp", folder.c_str(), page);
  return path;
}

int ResetPageWorkFiles(int pageCount) {
  if (pageCount < 0) pageCount = 0;
  PageWrittenTable().assign(static_cast<size_t>(pageCount) + 1, kPageNotWritten);
  for (int page = 1; page <= pageCount; ++page) {
    HANDLE file = CreateFileA(PageWorkFilePath(page).c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    const std::string header = Format("%s%i. Page", kWorkFileHeader, page);
    DWORD written = 0;
    const bool ok = WriteFile(file, header.data(), static_cast<DWORD>(header.size()), &written, nullptr) &&
                    written == header.size();
    CloseHandle(file);
    if (!ok) return 0;
  }
  return -1;
}

void ResetWorkFileReader() {
  Reader().left = 0;
  Reader().position = 0;
}

namespace {
// The next byte of the reader's buffer, the buffer filled again from the file when it is empty.
inline int NextWorkFileByte(ReaderState& r, HANDLE file) {
  if (r.left <= 0) {
    DWORD got = 0;
    if (!ReadFile(file, r.buffer, sizeof r.buffer, &got, nullptr) || got == 0) {
      r.left = 0;
      return 0;
    }
    r.left = static_cast<int>(got);
    r.position = 0;
  }
  --r.left;
  return 0x100 | r.buffer[r.position++];
}
}  // namespace

int ReadWorkFileByte(HANDLE file) { return NextWorkFileByte(Reader(), file); }

// The reader is found once for the token (the work files are read byte by byte, millions a run).
int ReadWorkFileToken(HANDLE file, char* buffer, int length, char delimiter) {
  ReaderState& r = Reader();
  int value = NextWorkFileByte(r, file);
  // Blanks and control characters before the token.
  while (value != 0 && (value & 0xFF) >= 1 && (value & 0xFF) <= 32) value = NextWorkFileByte(r, file);
  int stored = 0;
  for (;;) {
    if (value == 0) break;
    const int byte = value & 0xFF;
    if (byte == static_cast<uint8_t>(delimiter) || byte < 32) break;
    if (stored >= length) break;  // the byte after a full token is consumed with it
    buffer[stored++] = static_cast<char>(byte);
    if (stored >= length) {
      value = NextWorkFileByte(r, file);
      break;
    }
    value = NextWorkFileByte(r, file);
  }
  buffer[stored] = 0;
  const int last = value & 0xFF;
  if (value != 0 && last < 128)
    while (stored > 0 && buffer[stored - 1] == ' ') buffer[--stored] = 0;
  return value == 0 ? 0 : last;
}

namespace {

// A field of a work line: its lead text and its number right-aligned in at least `width`
// characters, as "%<width>i" writes it. The lines are written tens of thousands of times a run,
// so they are put together here rather than formatted.
struct WorkLineField {
  const char* lead;
  int value;
  int width;
};

// The line is put together in a buffer of its own and appended in one piece; a line longer than
// the buffer (a lead text or width far beyond those of the lines here) goes on piece by piece.
void AppendWorkLine(std::string& line, std::initializer_list<WorkLineField> fields) {
  char buffer[256];
  size_t used = 0;
  auto put = [&](const char* bytes, size_t n) {
    if (used + n > sizeof buffer) {
      line.append(buffer, used);
      used = 0;
      if (n > sizeof buffer) {
        line.append(bytes, n);
        return;
      }
    }
    memcpy(buffer + used, bytes, n);
    used += n;
  };
  for (const WorkLineField& f : fields) {
    put(f.lead, strlen(f.lead));
    char digits[12];  // written from the end
    int at = sizeof digits;
    unsigned magnitude = f.value < 0 ? 0u - static_cast<unsigned>(f.value) : static_cast<unsigned>(f.value);
    do {
      digits[--at] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (f.value < 0) digits[--at] = '-';
    const int n = static_cast<int>(sizeof digits) - at;
    static const char kBlanks[] = "                ";
    for (int pad = f.width - n; pad > 0; pad -= 16) put(kBlanks, pad < 16 ? static_cast<size_t>(pad) : 16);
    put(digits + at, static_cast<size_t>(n));
  }
  put(" ", 1);
  line.append(buffer, used);
}

std::string WorkLineOf(std::initializer_list<WorkLineField> fields) {
  std::string line;
  line.reserve(128);
  AppendWorkLine(line, fields);
  return line;
}

}  // namespace

std::string CableWorkLine(int field, int cable, int sequence, int core, int column, int row) {
  return WorkLineOf({{"\nKod=", 1, 3}, {" Mez\xf6=", field, 3}, {" K\xe1""bel=", cable, 4}, {" T\xf6r\xe9s=", sequence, 3},
                     {" \xc9r=", core, 3}, {" \xc1ramut=", column, 3}, {" Pozicio=", row, 3}});
}

std::string SerialWorkLine(int serial, int column, int row, int shiftCode, int shift) {
  std::string line;
  line.reserve(128);
  AppendSerialWorkLine(line, serial, column, row, shiftCode, shift);
  return line;
}

void AppendSerialWorkLine(std::string& lines, int serial, int column, int row, int shiftCode, int shift) {
  AppendWorkLine(lines, {{"\nKod=", 2, 3}, {" Sor=", serial, 4}, {" \xc1ramut=", column, 3}, {" Pozicio=", row, 3},
                         {" Shifftk\xf3""d=", shiftCode, 2}, {" Shifft=", shift, 4}});
}

std::string ConnectWorkLine(int number, int column, int row, int to, int toField, int toPage, int toColumn,
                            int toRow) {
  return WorkLineOf({{"\nKod=", 3, 3}, {" Number=", number, 4}, {" Row=", column, 3}, {" Column=", row, 3}, {" To=", to, 5},
                     {" ToField=", toField, 4}, {"  ToPage=", toPage, 4}, {" ToRow=", toColumn, 3},
                     {" ToColumn=", toRow, 3}});
}

bool AppendPageWorkLines(int page, const std::string& lines) {
  if (page < 1) return false;
  HANDLE file = CreateFileA(PageWorkFilePath(page).c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  const bool ok = WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) &&
                  written == lines.size();
  CloseHandle(file);
  std::vector<int16_t>& table = PageWrittenTable();
  if (static_cast<size_t>(page) > table.size()) table.resize(static_cast<size_t>(page), kPageNotWritten);
  table[static_cast<size_t>(page) - 1] = kPageWritten;
  return ok;
}

void WriteBackPageNumbers(int page) {
  SetProgressItemText(AnalysisText('M', 194));
  ApplyPageWorkFile(page);
  StepPageProgressBar(1);
}

}  // namespace analyra

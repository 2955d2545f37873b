// The line reader of the per-page work files: each complete line of a page's file applied to the
// grid planes of the loaded page (see page_work_files.h).
#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "potentials/connection_walk.h"
#include "shell/analysis_texts.h"
#include "workfiles/page_work_files.h"

namespace analyra {
namespace {

using sheet::Plane;

constexpr int kKeyLength = 256;
constexpr int kValueLength = 10;
constexpr int kShortValueLength = 6;  // "Row", "Column" and "To"

constexpr uint32_t kKiegFieldExit = 1u << 29;
constexpr uint32_t kKiegFieldBit7 = 1u << 31;
constexpr uint32_t kLeirSerialMask = 0x3FFu << 8;
constexpr uint32_t kLeirConnectNumberMask = 0xFFFu << 9;
constexpr uint32_t kKiegConnectToMask = 0xFFFu << 17;

// A value as a decimal integer: an optional sign, then digits up to the first other character;
// a number past the 32-bit range wraps as a 32-bit value.
int DecimalValue(const char* text) {
  const char* p = text;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  uint32_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
  return static_cast<int>(negative ? 0u - value : value);
}

// The drawings of a run that shows its pages: mask 0 erases, mask 1 draws.
bool Showing() { return AnalysisDisplaySwitch(); }
void Draw(void (*drawer)(int, int, int), int mask, int column, int row) {
  if (!Showing() || !drawer) return;
  set_draw_maszk(mask);
  drawer(1, column, row);
}

void MarkPageModified() {
  if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = sheet::kLogicalPageChanged;
}

// One line's reading: the keys in their order, each followed by its value.
class LineReader {
 public:
  explicit LineReader(HANDLE file) : file_(file) {}
  bool ended() const { return ended_; }
  // The next key; false at the end of the data.
  bool Key(char* key) {
    if (ReadWorkFileToken(file_, key, kKeyLength, '=') == 0) ended_ = true;
    return !ended_;
  }
  // The key must be the expected one, then its value is read: false (the line abandoned) for
  // another key or at the end of the data.
  bool Field(const char* expected, int* value, int length = kValueLength) {
    char key[kKeyLength + 1];
    if (!Key(key) || strcmp(key, expected) != 0) return false;
    return Value(value, length);
  }
  bool Value(int* value, int length = kValueLength) {
    char text[kValueLength + 1];
    if (ReadWorkFileToken(file_, text, length, ' ') == 0) ended_ = true;
    *value = DecimalValue(text);
    return !ended_;
  }

 private:
  HANDLE file_;
  bool ended_ = false;
};

void ApplyCableLine(int field, int cable, int sequence, int core, int column, int row) {
  if (!sheet::OnGrid(column, row)) return;
  Draw(Drawings().cableMark, 0, column, row);
  uint32_t wire = sheet::CellWord(Plane::Wire, column, row) & 0x7u;
  sheet::SetCableNumberBits(&wire, cable);
  wire |= (static_cast<uint32_t>(sequence) & 63u) << 3;
  wire |= (static_cast<uint32_t>(field) & 127u) << 25;
  sheet::SetCellWord(Plane::Wire, column, row, wire);
  sheet::SetCellCableCore(column, row, core);
  sheet::SetCellBits(Plane::Kieg, column, row, kKiegFieldBit7, (field & 128) ? kKiegFieldBit7 : 0);
  Draw(Drawings().cableMark, 1, column, row);
  if (common::PageRunTextsOn()) {
    char letter[8] = {};
    NumberToLetterCode(sequence - 1, 1, letter, sizeof letter);
    char text[160];
    snprintf(text, sizeof text, "%s=%3i, %s=%4i, %s=%3i/%s.", AnalysisText('H', 106), field, AnalysisText('H', 161),
             cable, AnalysisText('M', 184), core, letter);
    SetProgressItemText(text);
  }
}

uint32_t TermWord(const char* text) {
  uint32_t word = 0;
  for (int i = 0; i < 4 && text[i]; ++i) word |= static_cast<uint32_t>(static_cast<uint8_t>(text[i])) << (8 * i);
  return word;
}

void ApplySerialLine(int serial, int column, int row, int shiftCode, int shift) {
  if (!sheet::OnGrid(column, row)) return;
  if (common::PageRunTextsOn()) {
    char text[64];
    snprintf(text, sizeof text, "%s=%4i.", AnalysisText('M', 185), serial);
    SetProgressItemText(text);
  }
  Draw(Drawings().cellAndPartner, 0, column, row);
  const uint32_t number = (static_cast<uint32_t>(serial) & 1023u) << 8;
  sheet::SetCellBits(Plane::Leir, column, row, kLeirSerialMask, number);
  const bool cleared = shiftCode == 0 && shift == 0;
  const bool shown = shiftCode == 16 && shift > 0;
  const uint32_t shownWord = 16u | (static_cast<uint32_t>(shift) & 0xFFFFu) << 16;
  if (cleared) sheet::SetCellWord(Plane::Term, column, row, 0);
  if (shown) sheet::SetCellWord(Plane::Term, column, row, shownWord);
  int partnerColumn = column, partnerRow = row;
  if (sheet::GetCellPairPartner(column, row, &partnerColumn, &partnerRow)) {
    sheet::SetCellBits(Plane::Leir, partnerColumn, partnerRow, kLeirSerialMask, number);
    if (cleared) {
      sheet::SetCellWord(Plane::Term, partnerColumn, partnerRow, 0);
    } else if (shown) {
      sheet::SetCellWord(Plane::Term, partnerColumn, partnerRow, shownWord);
    } else {
      char text[5];
      sheet::GetCellTerminalText(column, row, text, nullptr);
      if (text[0]) sheet::SetCellWord(Plane::Term, partnerColumn, partnerRow, TermWord(text));
    }
  }
  Draw(Drawings().cellAndPartner, 1, column, row);
}

void ApplyConnectLine(int number, int column, int row, int to, int toField, int toPage, int toColumn, int toRow) {
  if (!sheet::OnGrid(column, row)) return;
  if (common::PageRunTextsOn()) {
    char text[64];
    snprintf(text, sizeof text, "%s=%4i.", AnalysisText('M', 185), number);
    SetProgressItemText(text);
  }
  sheet::SetCellBits(Plane::Leir, column, row, kLeirConnectNumberMask, (static_cast<uint32_t>(number) & 0xFFFu) << 9);
  sheet::SetCellBits(Plane::Kieg, column, row, kKiegConnectToMask, (static_cast<uint32_t>(to) & 0xFFFu) << 17);
  if (toPage > 0) {
    sheet::SetCellBits(Plane::Kieg, column, row, kKiegFieldExit | kKiegFieldBit7, (toField & 128) ? kKiegFieldBit7 : 0);
    const uint32_t target = (static_cast<uint32_t>(toField) & 127u) | (static_cast<uint32_t>(toPage) & 511u) << 7 |
                            (static_cast<uint32_t>(toColumn) & 255u) << 16 | (static_cast<uint32_t>(toRow) & 255u) << 24;
    sheet::SetCellWord(Plane::Wire, column, row, target);
  }
  Draw(Drawings().connectElement, 1, column, row);
}

}  // namespace

void ApplyPageWorkFile(int page) {
  const std::vector<int16_t>& table = PageWrittenTable();
  if (page < 1 || static_cast<size_t>(page) > table.size() || table[static_cast<size_t>(page) - 1] == kPageNotWritten)
    return;
  HANDLE file = CreateFileA(PageWorkFilePath(page).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // The header text and the first digit of the page number; the rest of the header line is a
  // first token that is not "Kod" and is skipped.
  char header[kWorkFileHeaderSkip];
  DWORD got = 0;
  ReadFile(file, header, sizeof header, &got, nullptr);
  ResetWorkFileReader();
  LineReader line(file);
  char key[kKeyLength + 1];
  while (line.Key(key)) {
    // Anything but "Kod" is passed over: this resynchronises after a damaged line.
    if (strcmp(key, "Kod") != 0) continue;
    int kind = 0;
    if (!line.Value(&kind)) break;
    if (kind == 1) {
      int field, cable, sequence, core, column, row;
      if (line.Field("Mez\xf6", &field) && line.Field("K\xe1""bel", &cable) && line.Field("T\xf6r\xe9s", &sequence) &&
          line.Field("\xc9r", &core) && line.Field("\xc1ramut", &column) && line.Field("Pozicio", &row)) {
        ApplyCableLine(field, cable, sequence, core, column, row);
        MarkPageModified();
      }
    } else if (kind == 2) {
      int serial, column, row, shiftCode, shift;
      if (line.Field("Sor", &serial) && line.Field("\xc1ramut", &column) && line.Field("Pozicio", &row) &&
          line.Field("Shifftk\xf3""d", &shiftCode) && line.Field("Shifft", &shift)) {
        ApplySerialLine(serial, column, row, shiftCode, shift);
        MarkPageModified();
      }
    } else if (kind == 3) {
      int number, column, row, to, toField, toPage, toColumn, toRow;
      if (line.Field("Number", &number) && line.Field("Row", &column, kShortValueLength) &&
          line.Field("Column", &row, kShortValueLength) && line.Field("To", &to, kShortValueLength) &&
          line.Field("ToField", &toField) && line.Field("ToPage", &toPage) && line.Field("ToRow", &toColumn) &&
          line.Field("ToColumn", &toRow)) {
        ApplyConnectLine(number, column, row, to, toField, toPage, toColumn, toRow);
        MarkPageModified();
      }
    }
    if (line.ended()) break;
  }
  CloseHandle(file);
}

}  // namespace analyra

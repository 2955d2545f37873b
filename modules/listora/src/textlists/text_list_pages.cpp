// The page machinery of the text lists.
#include "textlists/text_list_pages.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/report/error_report.h"
#include "common/titleblock/company_sign.h"
#include "records/appl_dll_vez_mu.h"
#include "base/listora_module.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "textlists/list_texts.h"

namespace listora {
namespace {

// Writes the text lists line by line through one shared record that holds the line buffer, the
// line and page counters and the open file. Starting a list sets its kind, page length and width
// and puts the line counter at -1, so that the first line written with a head procedure brings the
// first head. After that the line writer checks before a line whether the page is full and calls
// foot and head, which send their own lines through the same writer without paging. All output
// ends in one byte writer that stops at the first failure, and closing keeps the list only when
// nothing failed.
constexpr int kWriteFailedString = 203;
constexpr int32_t kForeignLanguageFlag = 0x100000;  // bit 20 of the host's system flags
constexpr char kFormFeed = 12;

std::string Spaces(size_t n) { return std::string(n, ' '); }
size_t Len(int id) { return strlen(ListText(id)); }

// The failure of the list file into the run's error report, once per list.
void ReportWriteFailure() {
  TextListRun& r = TextList();
  // The flag is cleared only by opening the next list file, so a disk that fills up in the middle
  // of a long list gives one report instead of one for each remaining line.
  if (r.failed) return;
  r.failed = true;
  char text[256] = "A lista nem \xedrhat\xf3 ki!";
  if (Resources()) LoadStringA(Resources(), kWriteFailedString, text, sizeof text);
  WriteErrorReportLine(kWriteFailedString, text);
  WriteErrorReportLine(REPORT_CONTINUATION, ("        --- > " + r.path).c_str());
}

}  // namespace

void WriteListBytes(const char* data, size_t size) {
  TextListRun& r = TextList();
  if (r.failed || size == 0) return;
  // A file that is not open counts as a failed write. After a failed open the flag is already set,
  // so the lines of that list end at the test above without a second report.
  if (!r.file || !r.file->Write(data, size)) ReportWriteFailure();
}

namespace {

void WriteBytes(const char* data, size_t size) { WriteListBytes(data, size); }

// Text beyond 511 bytes is cut. The buffer is zeroed first, so the line stays terminated and no
// tail of a longer previous line shows behind a shorter one.
void CopyIntoLine(const std::string& text) {
  ClearListLine();
  memcpy(TextList().line, text.data(), text.size() < kLineBytes - 1 ? text.size() : kLineBytes - 1);
}

// Pads the text with spaces up to the column (nothing when it already reaches it) and appends.
std::string PlaceAt(std::string text, int column, const char* right) {
  // The comparison is signed because a narrow list can give a negative column, which adds nothing.
  // Three characters and column 10 get seven spaces, so the right text starts at column 10 counted
  // from 0.
  if (column > static_cast<int>(text.size())) text += Spaces(static_cast<size_t>(column) - text.size());
  return text + right;
}

void WriteHeadLine(const std::string& text) {
  CopyIntoLine(text);
  WriteListLine(-1, nullptr, nullptr);
}

// The texts are loaded first because the width is summed from their lengths. The kind also indexes
// the database table, so a new kind needs an entry there, a case in ListLineWidth and one in the
// page head.
void BeginList(int kind, int lines, int formFeed) {
  LoadListTexts();
  TextListRun& r = TextList();
  r.kind = kind;
  r.pageLength = lines;
  r.formFeed = formFeed;
  r.lineCounter = -1;
  r.pageCounter = 0;
  r.lineWidth = ListLineWidth(kind);
  static const char* const kDatabases[] = {"", "Keszulek", "Kabelek", "Sorkapoc", "Anyagok", "Sorkapoc", "Sorkapoc", "Sorkapoc"};
  r.database = kDatabases[kind];
}

}  // namespace

TextListRun& TextList() {
  static TextListRun run;
  return run;
}

int ListLineWidth(int kind) {
  size_t width = 0;
  switch (kind) {
    case kDeviceList: width = Len(58) + Len(60) + Len(62) + Len(64) + Len(206); break;
    case kCableList: width = Len(65) + Len(208); break;
    case kTerminalList: width = Len(66) + Len(67) + Len(209); break;
    case kMaterialList: width = Len(68) + Len(211); break;
    case kTerminalDetails: width = Len(66) + strlen(kTerminalDetailShort) + strlen(kTerminalDetailA); break;
    case kAccessories: width = strlen(kAccessoryA) + strlen(kAccessoryB); break;
    case kFunctions: width = strlen(kFunctionA) + strlen(kFunctionB); break;
    default: break;
  }
  // The limit keeps FillListLine inside the line buffer, which is one byte longer than the largest
  // width, so even a full rule ends with a zero.
  return width > kLineBytes ? kLineBytes : static_cast<int>(width);
}

void LoadListCompanyLines() {
  // "Cegjel.dat" of the scope's data folder; a missing one is made with the held (empty) texts.
  common::LoadCompanySignFile(Store().listFolder);
  const common::CompanySignTexts& sign = common::CompanySign();
  char (&company)[3][22] = TextList().company;
  memset(company, 0, sizeof company);
  const char* const lines[3] = {sign.company, sign.town, sign.street};
  for (int i = 0; i < 3; ++i) memcpy(company[i], lines[i], strnlen(lines[i], sizeof company[i] - 1));
}

bool OpenTextListFile(const std::string& path) {
  TextListRun& r = TextList();
  r.path = path;
  r.failed = false;
  r.file.reset(new common::AtomicFile(path));
  if (!r.file->Create()) {
    ReportWriteFailure();
    r.file.reset();
    return false;
  }
  return true;
}

bool CloseTextListFile() {
  TextListRun& r = TextList();
  if (!r.file) return false;
  bool kept = false;
  // A list with a failed write is dropped without trying the commit, so a cut-off list does not
  // replace the old one. The file object is released on both paths, and a second close just
  // returns false.
  if (r.failed) {
    r.file->Discard();
  } else if (r.file->Commit()) {
    kept = true;
  } else {
    ReportWriteFailure();
  }
  r.file.reset();
  return kept;
}

void DiscardTextListFile() {
  TextListRun& r = TextList();
  if (r.file) r.file->Discard();
  r.file.reset();
}

}  // namespace listora

using namespace listora;

void ClearListLine(void) { memset(TextList().line, 0, sizeof TextList().line); }

void FillListLine(int character) {
  ClearListLine();
  memset(TextList().line, character, static_cast<size_t>(TextList().lineWidth));
}

void WriteListLine(int need, ListPageProc head, ListPageProc foot) {
  TextListRun& r = TextList();
  char kept[sizeof r.line];
  // Head and foot build their lines in the same buffer as the caller's waiting line, so it is kept
  // aside around them. The head's own first line also arrives at counter -1, and its null head
  // procedure is what stops the recursion.
  if (r.lineCounter < 0 && head) {
    memcpy(kept, r.line, sizeof kept);
    head();
    memcpy(r.line, kept, sizeof kept);
  }
  // With 80 lines a plain line (need 0) breaks the page at counter 77 and a title (need 1) already
  // at 76, so a title is not left alone at the bottom.
  if (r.pageLength < kNoPaging && r.lineCounter + need >= r.pageLength - 3 && need >= 0) {
    memcpy(kept, r.line, sizeof kept);
    if (foot) foot();
    if (head) head();
    memcpy(r.line, kept, sizeof kept);
  }
  // The line end goes before a line, not after it. Only the first line of a list, at counter -1,
  // goes without, and the last line has none behind it.
  if (r.lineCounter >= 0) WriteBytes("\r\n", 2);
  WriteBytes(r.line, strnlen(r.line, kLineBytes));
  ++r.lineCounter;
}

void WriteListTextLine(const char* text) {
  // The string is built before the buffer is cleared, so the text may point into the line buffer
  // itself. Null gives an empty line.
  CopyIntoLine(text ? text : "");
  WriteListLine(0, WriteListPageHead, WriteListPageFoot);
}

void WriteCentredListLine(const char* text) {
  // With width 100 and 21 characters this gives 50 - 10 = 40 spaces. A text wider than the line
  // starts at column 0.
  const int half = TextList().lineWidth / 2 - static_cast<int>(strlen(text)) / 2;
  CopyIntoLine((half > 0 ? Spaces(static_cast<size_t>(half)) : std::string()) + text);
  WriteListLine(1, nullptr, nullptr);
}

void WriteListPageHead(void) {
  TextListRun& r = TextList();
  // The page counter is raised at the end of the head, so it is still 0 here for the first page
  // and no form feed opens the file.
  if (r.pageCounter > 0 && r.formFeed) WriteBytes(&kFormFeed, 1);
  ClearListLine();
  WriteListLine(-1, nullptr, nullptr);
  // The empty line above moved the counter from -1 to 0 on the first page but from 0 to 1 on later
  // ones. Setting it makes both count alike.
  r.lineCounter = 1;
  const int title = r.kind == kDeviceList ? 53 : r.kind == kCableList ? 54 : r.kind == kMaterialList ? 56 : 55;
  WriteCentredListLine(ListText(title));
  WriteHeadLine("");
  WriteHeadLine(std::string(ListText(57)) + ": " + Store().listFolder + r.database + ".Msf");
  FillListLine('_');
  WriteListLine(-1, nullptr, nullptr);
  WriteHeadLine("");
  auto text = [](int id) { return std::string(ListText(id)); };
  switch (r.kind) {
    case kDeviceList:
      WriteHeadLine(text(58) + text(60) + text(62) + text(64) + text(206));
      WriteHeadLine(text(59) + text(61) + text(63) + text(205));
      break;
    case kCableList:
      WriteHeadLine(Spaces(Len(65)) + text(208));
      WriteHeadLine(text(65) + text(207));
      break;
    case kTerminalList:
      WriteHeadLine(Spaces(Len(66) + Len(67)) + text(209));
      WriteHeadLine(text(66) + text(67) + text(210));
      break;
    case kMaterialList:
      WriteHeadLine(Spaces(Len(68)) + text(211));
      WriteHeadLine(text(68) + text(207));
      break;
    case kTerminalDetails:
      WriteHeadLine(text(66) + kTerminalDetailShort + kTerminalDetailA);
      WriteHeadLine(Spaces(Len(66) + strlen(kTerminalDetailShort)) + kTerminalDetailB);
      break;
    case kAccessories: WriteHeadLine(std::string(kAccessoryA) + kAccessoryB); break;
    case kFunctions:
      WriteHeadLine(std::string(kFunctionA) + kFunctionB);
      WriteHeadLine(Spaces(strlen(kFunctionA)) + kFunctionC);
      break;
    default: break;
  }
  FillListLine('_');
  WriteListLine(-1, nullptr, nullptr);
  ++r.pageCounter;
}

void WriteListPageFoot(void) {
  TextListRun& r = TextList();
  // The counter is 0 after a foot and -1 before the first head, so calling the foot again at the
  // end of a list adds nothing.
  if (r.lineCounter < 1) return;
  // Line ends bring a short page to the place of a regular break: from counter 20 on an 80-line
  // page 57 are written, up to 77. Without paging the foot follows the last line directly.
  if (r.pageLength < kNoPaging)
    for (int line = r.lineCounter; line < r.pageLength - 3; ++line) WriteBytes("\r\n", 2);
  FillListLine('_');
  WriteListLine(-1, nullptr, nullptr);
  // The date of the list in local time, as the user's clock shows it.
  SYSTEMTIME now;
  GetLocalTime(&now);
  // The month names start at text 69, so April is 69 + 3 = 72.
  const char* month = ListText(69 + (now.wMonth >= 1 && now.wMonth <= 12 ? now.wMonth - 1 : 0));
  const ApplDllVezMu* host = Host();
  const bool dayFirst = host && (host->system_flags & kForeignLanguageFlag);
  char date[96];
  if (dayFirst) snprintf(date, sizeof date, " %i. %s %i.", now.wDay, month, now.wYear);
  else snprintf(date, sizeof date, " %i. %s %i.", now.wYear, month, now.wDay);
  auto companyColumn = [&r](int i) {
    // Centres the company text ten columns from the right edge: at width 120 a text of 20
    // characters starts at column 100 and ends at the edge.
    return r.lineWidth - 10 - static_cast<int>(strnlen(r.company[i], sizeof r.company[i])) / 2;
  };
  auto company = [&r](int i) { return std::string(r.company[i], strnlen(r.company[i], sizeof r.company[i])); };
  WriteHeadLine(PlaceAt(std::string(ListText(27)) + date, companyColumn(0), company(0).c_str()));
  char page[32];
  snprintf(page, sizeof page, "-%i.-", r.pageCounter);
  const int half = r.lineWidth / 2 - static_cast<int>(strlen(page)) / 2;
  WriteHeadLine(PlaceAt((half > 0 ? Spaces(static_cast<size_t>(half)) : std::string()) + page, companyColumn(1),
                        company(1).c_str()));
  WriteHeadLine(PlaceAt("Brinvexo STROVAN V10.1", companyColumn(2), company(2).c_str()));
  r.lineCounter = 0;
}

void BeginDeviceTextList(void) { BeginList(kDeviceList, State().deviceLines, State().deviceFormFeed); }
void BeginCableTextList(void) { BeginList(kCableList, State().cableLines, State().cableFormFeed); }
void BeginTerminalTextList(void) { BeginList(kTerminalList, State().terminalLines, State().terminalFormFeed); }
void BeginMaterialTextList(void) { BeginList(kMaterialList, State().materialLines, State().materialFormFeed); }

// These three change the width alone. The kind, which selects title and column headings, stays as
// it was.
void SetTerminalDetailListWidth(void) { TextList().lineWidth = ListLineWidth(kTerminalDetails); }
void SetAccessoryListWidth(void) { TextList().lineWidth = ListLineWidth(kAccessories); }
void SetAccessoryFunctionListWidth(void) { TextList().lineWidth = ListLineWidth(kFunctions); }

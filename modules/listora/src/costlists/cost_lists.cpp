// The cost list writer and the per-record operations of the cost lists.
#include "costlists/cost_lists.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <listora/testing.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "textlists/list_texts.h"
#include "walkers/list_walkers.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listora {
namespace {

constexpr int32_t kGostFlag = 0x10000;  // bit 16 of the host's system flags
constexpr int kCostCommentBytes = 756;
constexpr int kCostLineItems = 12;

bool CostListGost() {
  const ApplDllVezMu* host = Host();
  return host && (host->system_flags & kGostFlag);
}

bool CostFileOpen() { return TextList().file != nullptr; }

std::string CostSpaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// The text padded with spaces up to the column (nothing when it reaches it), then the rest.
std::string PadToColumn(std::string text, int column, const std::string& rest = std::string()) {
  if (column > static_cast<int>(text.size())) text += CostSpaces(column - static_cast<int>(text.size()));
  return text + rest;
}

void PutCostLine(const std::string& text) {
  ClearCostLine();
  memcpy(CostList().line, text.data(), text.size() < kCostLineChars ? text.size() : kCostLineChars);
}

// A line of a head or foot: never starts a page.
void WriteFrameLine(const std::string& text) {
  PutCostLine(text);
  WriteCostLine(-1);
}

void WriteCostListHead();

std::string CostField(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

CostListRun& CostList() {
  static CostListRun run;
  return run;
}

}  // namespace listora

using namespace listora;

void ClearCostLine(void) { memset(CostList().line, 0, sizeof CostList().line); }

void FillCostLine(int character) {
  ClearCostLine();
  memset(CostList().line, character, kCostLineChars);
}

void WriteCentredCostLine(const char* text) {
  PutCostLine(CostSpaces(35 - static_cast<int>(strlen(text)) / 2) + text);
  WriteCostLine(1);
}

void WriteCostTextLine(const char* text) {
  PutCostLine(text ? text : "");
  WriteCostLine(1);
}

void WriteCostLine(int need) {
  CostListRun& r = CostList();
  r.line[kCostLineChars] = 0;
  char kept[sizeof r.line];
  if (r.headPending) {
    memcpy(kept, r.line, sizeof kept);
    WriteCostListHead();
    memcpy(r.line, kept, sizeof kept);
  }
  if (r.lineCounter < 0) {
    memcpy(kept, r.line, sizeof kept);
    WriteCostPageHead();
    memcpy(r.line, kept, sizeof kept);
  }
  if (r.pageLength < kNoPaging && need > 0 && r.lineCounter + need >= r.pageLength - 3) {
    memcpy(kept, r.line, sizeof kept);
    WriteCostPageFoot();
    WriteCostPageHead();
    memcpy(r.line, kept, sizeof kept);
  }
  WriteListBytes("\r\n", 2);
  const size_t length = strnlen(r.line, kCostLineChars);
  if (length > 0) {
    WriteListBytes("    ", 4);
    WriteListBytes(r.line, length);
  }
  ++r.lineCounter;
}

void WriteCostPageHead(void) {
  CostListRun& r = CostList();
  static const char kFormFeedByte = 12;
  if (r.pageCounter > 0 && r.formFeed) WriteListBytes(&kFormFeedByte, 1);
  r.lineCounter = 0;
  // The head's lines never start a page of their own.
  WriteFrameLine(CostSpaces(35 - static_cast<int>(r.title1.size()) / 2) + r.title1);
  WriteFrameLine("");
  ++r.pageCounter;
}

void BeginCostList(void) {
  CostListRun& r = CostList();
  if (CostListGost() || !CostFileOpen()) return;
  // The list head is written with the list's first line, so that an empty database leaves an
  // empty file, as under GOST.
  r.lineCounter = 0;
  r.headPending = true;
}

namespace listora {
namespace {

void WriteCostListHead() {
  CostListRun& r = CostList();
  r.headPending = false;
  if (!r.title1.empty()) WriteCentredCostLine(r.title1.c_str());
  if (!r.title2.empty()) WriteCentredCostLine(r.title2.c_str());
  WriteFrameLine("");
  WriteFrameLine(std::string(ListText(89)) + r.database);
  FillCostLine('_');
  WriteCostLine(-1);
  ++r.pageCounter;
}

}  // namespace
}  // namespace listora

void WriteCostPageFoot(void) {
  CostListRun& r = CostList();
  // Only a page that has lines since its head gets a foot: an empty list stays an empty file.
  if (r.lineCounter <= 0 || !CostFileOpen()) return;
  if (r.pageLength < kNoPaging)
    for (int line = r.lineCounter; line < r.pageLength - 3; ++line) WriteListBytes("\r\n", 2);
  FillCostLine('_');
  WriteCostLine(-1);
  // The date of the list in local time, as the user's clock shows it.
  SYSTEMTIME now;
  GetLocalTime(&now);
  const char* month = ListText(69 + (now.wMonth >= 1 && now.wMonth <= 12 ? now.wMonth - 1 : 0));
  char date[96];
  if (CostListGost()) snprintf(date, sizeof date, " %i. %s %i.", now.wDay, month, now.wYear);
  else snprintf(date, sizeof date, " %i. %s %i.", now.wYear, month, now.wDay);
  const TextListRun& t = TextList();
  auto company = [&t](int i) { return CostField(t.company[i], sizeof t.company[i]); };
  auto column = [&company](int i) { return 60 - static_cast<int>(company(i).size()) / 2; };
  WriteFrameLine(PadToColumn(std::string(ListText(27)) + date, column(0), company(0)));
  char page[32];
  snprintf(page, sizeof page, "-%i.-", r.pageCounter);
  WriteFrameLine(PadToColumn(CostSpaces(35 - static_cast<int>(strlen(page)) / 2) + page, column(1), company(1)));
  WriteFrameLine(PadToColumn("Brinvexo STROVAN V10.1", column(2), company(2)));
  r.lineCounter = -1;
}

void SplitCostComment(void) {
  CostListRun& r = CostList();
  memset(r.comment, 0, sizeof r.comment);
  const char* text = common::ElementRecords().cost.text;
  auto isLineEnd = [text](int at) { return at < kCostCommentBytes - 2 && text[at] == '\r' && text[at + 1] == '\n'; };
  int p = 0;
  int used = 0;
  while (p < kCostCommentBytes && text[p] != 0 && used < kCommentSlots) {
    int count = 0;
    int lastBreak = -1;
    while (count < 41 && p + count < kCostCommentBytes) {
      const unsigned char c = static_cast<unsigned char>(text[p + count]);
      if (c == 0 || isLineEnd(p + count)) break;
      if ((c >= 1 && c <= 32) || strchr(" -/=.:;?!", c)) lastBreak = count;
      ++count;
    }
    if (count >= 40 && lastBreak > 0) count = lastBreak + 1;
    if (count == 0) r.comment[used][0] = kEmptyCommentMark;
    else memcpy(r.comment[used], text + p, static_cast<size_t>(count));
    ++used;
    p += count;
    if (isLineEnd(p)) p += 2;
  }
}

void LoadCostListTexts(void) { LoadListTexts(); }

void WriteCostItem(const char* name) {
  CostListRun& r = CostList();
  if (r.unitCount <= 0 && r.quantity <= 0 && r.toMount <= 0) return;
  const CostDataRecord& cost = common::ElementRecords().cost;
  SplitCostComment();
  int used = 0;
  for (const auto& slot : r.comment)
    for (int i = 0; i < 42; ++i)
      if (slot[i] != 0) {
        ++used;
        break;
      }
  if (r.pageLength < kNoPaging && r.pageLength - (6 + used) - 3 < r.lineCounter) {
    WriteCostPageFoot();
    WriteCostPageHead();
  }
  WriteCostTextLine("");
  WriteCostTextLine((" " + CostField(name ? name : "", 15)).c_str());
  for (int i = 0; i < used; ++i) {
    const char* slot = r.comment[i];
    const bool control = static_cast<unsigned char>(slot[0]) < 32;
    WriteCostTextLine((CostSpaces(10) + (control ? std::string() : CostField(slot, kCommentSlotBytes))).c_str());
  }
  WriteCostTextLine((CostSpaces(15) + ListText(82) + CostField(cost.text798, sizeof cost.text798)).c_str());
  char number[64];
  if (r.toMount != r.quantity) {
    snprintf(number, sizeof number, "%8i  ", static_cast<int>(r.toMount));
    WriteCostTextLine(
        (CostSpaces(10) + ListText(84) + number + CostField(cost.quantityUnit, sizeof cost.quantityUnit)).c_str());
  }
  if (r.unitCount > 0 && r.quantity > 0 && cost.values[0] > 0) {
    snprintf(number, sizeof number, "%10.2f    ", cost.values[0]);
    WriteCostTextLine((CostSpaces(30) + ListText(85) + number).c_str());
  }
  if (cost.values[1] > 0) {
    snprintf(number, sizeof number, "%10.2f    ", cost.values[1]);
    WriteCostTextLine((CostSpaces(30) + ListText(86) + number).c_str());
  }
  for (int i = 0; i < kCostLineItems && cost.lineValues[i] > 0; ++i) {
    if (i == 0) WriteCostTextLine((std::string(" ") + ListText(145)).c_str());
    snprintf(number, sizeof number, "%7.2f%s", cost.lineValues[i], cost.lineNumbers[i] > 0 ? "*" : "");
    std::string line = PadToColumn("   " + CostField(cost.lineCodes[i], sizeof cost.lineCodes[i]), 19,
                                   CostField(cost.lineTexts[i], sizeof cost.lineTexts[i]));
    line = PadToColumn(PadToColumn(line, 61, number), kCostLineChars);
    WriteCostTextLine(line.c_str());
  }
}

namespace listora {
namespace {

// Whether the operation may write: false once the run was stopped (the list is then dropped).
bool CostRecordWanted() {
  CostListRun& r = CostList();
  if (!ListRunGoesOn()) r.stopped = true;
  return !r.stopped && !TextList().failed;
}

void CostOfLevel(int index, int level, int segment) {
  StepPageProgressBar(1);
  const ListLineInput& in = LineInput();
  if (index < 0 || !CostRecordWanted()) return;
  ReadCostData(in.unit, level, in.numbers[level], segment);
  WriteCostItem(in.articleCode);
}

}  // namespace
}  // namespace listora

void MaterialCostEntry(int index) { CostOfLevel(index, 3, 3); }
void CableCostEntry(int index) { CostOfLevel(index, 2, 3); }
void TerminalCostEntry(int index) { CostOfLevel(index, 3, 3); }

void CabinetCostEntry(int index) {
  StepPageProgressBar(1);
  const ListLineInput& in = LineInput();
  if (index < 0 || !CostRecordWanted()) return;
  ReadCostNumber(in.unit, 1, in.numbers[1]);
  const std::string code = common::ElementRecords().code;
  ReadCostData(in.unit, 1, in.numbers[1], 5);
  WriteCostItem(code.c_str());
}

void DeviceCostEntry(int index) {
  const ListLineInput& in = LineInput();
  if (index >= 0 && in.numbers[3] > 0) {
    for (int nominal : NominalElements(in.unit, in.numbers[3])) {
      if (!CostRecordWanted()) return;
      ReadArticleCode(in.unit, 4, nominal);
      const std::string code = common::ElementRecords().code;
      ReadCostData(in.unit, 4, nominal, 3);
      WriteCostItem(code.c_str());
    }
  }
  StepPageProgressBar(1);
}

namespace listora {
namespace {

struct CostListKind {
  const char* database;
  const char* file;
  int progressString;
  const char* progressText;
  int openString;
  const char* openText;
  int title;  // plan text (0: the literal title)
  const char* titleText;
  int32_t ListState::*lines;
  int32_t ListState::*formFeed;
  void (*walk)(int unit, RecordOperation entry);
  RecordOperation entry;
};
const CostListKind kCostLists[] = {
    {"Keszulek", "KeszulekKoltseg.Txt", 171, "K\xe9sz\xfcl\xe9k k\xf6lts\xe9g lista k\xe9sz\xedt\xe9s", 179,
     "K\xe9sz\xfcl\xe9k k\xf6lts\xe9g lista f\xe1jl megnyit\xe1si hiba:", 91, nullptr, &ListState::deviceCostLines,
     &ListState::deviceCostFormFeed, WalkDevices, DeviceCostEntry},
    {"Kabelek", "KabelKoltseg.Txt", 172, "K\xe1" "bel k\xf6lts\xe9g lista k\xe9sz\xedt\xe9s", 180,
     "K\xe1" "bel k\xf6lts\xe9g lista f\xe1jl megnyit\xe1si hiba:", 92, nullptr, &ListState::cableCostLines,
     &ListState::cableCostFormFeed, WalkCables, CableCostEntry},
    {"Sorkapoc", "SorkapocsKoltseg.Txt", 173, "Sorkapocs k\xf6lts\xe9g lista k\xe9sz\xedt\xe9s", 181,
     "Sorkapocs k\xf6lts\xe9g lista f\xe1jl megnyit\xe1si hiba:", 90, nullptr, &ListState::terminalCostLines,
     &ListState::terminalCostFormFeed, WalkTerminalDatabaseUnit, TerminalCostEntry},
    {"Anyagok", "EgyebKoltseg.Txt", 174, "Anyag k\xf6lts\xe9g lista k\xe9sz\xedt\xe9s", 182,
     "Anyag k\xf6lts\xe9g lista f\xe1jl megnyit\xe1si hiba:", 93, nullptr, &ListState::costLines,
     &ListState::costFormFeed, WalkMaterials, MaterialCostEntry},
    {"Szekreny", "SzekrenyKoltseg.Txt", 0, "Szekr\xe9ny k\xf6lts\xe9g lista k\xe9sz\xedt\xe9s", 0,
     "Szekr\xe9ny k\xf6lts\xe9g lista f\xe1jl megnyit\xe1si hiba:", 0,
     "Szekr\xe9ny k\xf6lts\xe9gadatok adatb\xe1zis lista", &ListState::cabinetCostLines,
     &ListState::cabinetCostFormFeed, WalkCabinets, CabinetCostEntry},
};

std::string CostString(int id, const char* fallback) {
  char text[256] = {0};
  if (id <= 0 || !Resources() || LoadStringA(Resources(), id, text, sizeof text) <= 0)
    snprintf(text, sizeof text, "%s", fallback);
  return text;
}

}  // namespace

bool WriteMasterDataCostList(int unit, const char* database) {
  const CostListKind* kind = nullptr;
  for (const CostListKind& k : kCostLists)
    if (database && strcmp(database, k.database) == 0) kind = &k;
  if (!kind) return false;
  const std::string progress = CostString(kind->progressString, kind->progressText);
  SetProgressMessageText(progress.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("       " + progress).c_str());
  const std::string path = ListSubfolder() + kind->file;
  if (!OpenTextListFile(path)) {
    WriteErrorReportLine(REPORT_CONTINUATION, CostString(kind->openString, kind->openText).c_str());
    return false;
  }
  LoadListCompanyLines();
  LoadCostListTexts();
  CostListRun& r = CostList();
  r = CostListRun();
  r.pageLength = State().*(kind->lines);
  r.formFeed = State().*(kind->formFeed);
  r.title1 = kind->title ? CostField(ListText(kind->title), 61) : kind->titleText;
  r.database = std::string(Store().listFolder) + kind->database + ".Msf";
  BeginCostList();
  LineInput() = ListLineInput();
  kind->walk(unit, kind->entry);
  WriteCostPageFoot();
  if (r.stopped) {
    DiscardTextListFile();
    return false;
  }
  return CloseTextListFile();
}

}  // namespace listora

WIN32_API int ListoraWriteCostList(int unit, const char* database) {
  bool known = false;
  for (const CostListKind& k : kCostLists) known = known || (database && strcmp(database, k.database) == 0);
  if (!known) return 2;
  if (DataBaseUnitOpen(unit, (std::string(Store().listFolder) + database + ".Msf").c_str(), 0) < 0) return 3;
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  // A run starts with its continue flag set, as the list run's progress dialog sets it.
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 1;
  const bool kept = WriteMasterDataCostList(unit, database);
  DataBaseUnitClose(unit);
  return kept ? 0 : 1;
}

#include "makers/terminal_details.h"

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/terminal_maker_data.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "costlists/cost_lists.h"
#include "makers/function_lists.h"
#include "makers/maker_lines.h"
#include "textlists/text_list_lines.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {

namespace {

constexpr char kMakerSameTimeMark[] = "         -";

int32_t MakerRecordInt32(const uint8_t* r, int offset) { return RecordValue<int32_t>(r, offset); }

std::string MakerRecordText(const uint8_t* r, int offset, size_t width) {
  const char* t = reinterpret_cast<const char*>(r + offset);
  return std::string(t, strnlen(t, width));
}

void PutMakerTimes(MakerLine& line, int unit, int level, int element, int column) {
  std::string created, changed;
  FormatElementTimes(unit, level, element, &created, &changed);
  PutListText(line, created.c_str(), column);
  PutListText(line, changed.c_str(), column + 20);
}

void PutMakerTextIfSet(MakerLine& line, const std::string& text, int column) {
  if (!text.empty()) PutListText(line, text.c_str(), column);
}

// ---- The terminal data section ----

void WriteDetailGroupLine(const TerminalDetailInput& in) {
  MakerLine line;
  PutListField(line, in.groupName, sizeof in.groupName, 1, true);
  if (in.groupNumber > 0) {
    PutMakerTimes(line, in.unit, 1, in.groupNumber, 229);
    PutListNumber(line, "(%i)", in.groupRecord[0], 269);
    PutListNumber(line, "[%4i]", in.groupNumber, 273);
  }
  if (in.groupRecord[1]) PutListText(line, kOutdatedMark, 217);
  WriteMakerLine(line);
}

void WriteDetailTypeLine(const TerminalDetailInput& in) {
  const uint8_t* t = in.typeRecord;
  MakerLine line;
  PutListField(line, in.typeName, sizeof in.typeName, 22, true);
  const int textColumns[3] = {43, 54, 65};
  for (int i = 0; i < 3; ++i) PutMakerTextIfSet(line, MakerRecordText(t, 11 * i, 11), textColumns[i]);
  const int numberColumns[3] = {76, 82, 88};
  for (int i = 0; i < 3; ++i) {
    char number[32];
    snprintf(number, sizeof number, "%5.1f", static_cast<double>(RecordValue<float>(t, 33 + 4 * i)));
    PutListText(line, number, numberColumns[i]);
  }
  PutListText(line, t[45] == 1 ? "TS 32" : t[45] == 2 ? "TS 35" : "-", 94);
  PutListText(line, ClampingPattern(t[90]).c_str(), 100);
  if (t[59] > 1) PutListNumber(line, "[%iem]", t[59], 108);
  if (t[46] > 0) PutListText(line, FunctionPattern(t[46]).c_str(), 115);
  const std::string smallest = MakerRecordText(t, 68, 11), largest = MakerRecordText(t, 79, 11);
  if (!smallest.empty()) PutListText(line, ("Amin=" + smallest + "mm2").c_str(), 130);
  if (!largest.empty()) PutListText(line, ("Amax=" + largest + "mm2").c_str(), 154);
  if (!MakerRecordText(t, 139, 25).empty()) {
    PutListText(line, "--->", 178);
    for (int i = 0; i < 5; ++i) {
      const std::string name = MakerRecordText(t, 139 + 29 * i, 25);
      if (name.empty()) continue;
      if (i > 0) {
        WriteMakerLine(line);
        PutListText(line, "", 0, true);
      }
      PutListText(line, name.c_str(), 182);
      PutListNumber(line, ":[%4i]", MakerRecordInt32(t, 135 + 29 * i), 203);
    }
  }
  if (t[102]) PutListText(line, kOutdatedMark, 217);
  if (in.typeNumber > 0) {
    PutMakerTimes(line, in.unit, 2, in.typeNumber, 229);
    PutListNumber(line, "(%i)", t[101], 269);
    PutListNumber(line, "[%4i]", in.typeNumber, 279);
  }
  WriteMakerLine(line);
}

void WriteDetailTerminalLine(const TerminalDetailInput& in) {
  const uint8_t* r = in.terminalRecord;
  MakerLine line;
  PutListField(line, in.terminalName, sizeof in.terminalName, 94, true);
  PutListField(line, in.articleCode, sizeof in.articleCode, 115);
  const int textColumns[3] = {130, 154, 178};
  for (int i = 0; i < 3; ++i) PutMakerTextIfSet(line, MakerRecordText(r, 24 * i, 24), textColumns[i]);
  PutListNumber(line, "[%4i]", MakerRecordInt32(r, 80), 210);
  if (r[117]) PutListText(line, kOutdatedMark, 217);
  if (in.terminalNumber > 0) {
    PutMakerTimes(line, in.unit, 3, in.terminalNumber, 229);
    PutListNumber(line, "(%i)", r[116], 269);
    PutListNumber(line, "[%4i]", in.terminalNumber, 285);
  }
  WriteMakerLine(line);
}

// ---- The accessory catalogue ----

void CopyMakerName(char (&to)[21], const std::string& from) {
  memset(to, 0, sizeof to);
  memcpy(to, from.data(), from.size() < sizeof to - 1 ? from.size() : sizeof to - 1);
}

// The bytes the article's code segment (level 3, segment 5) holds.
int ArticleCodeSegmentBytes(int unit, int article) {
  int count = 0;
  int sizes[5] = {0};
  if (DataBaseGetSegmens(unit, 3, article, &count, sizes, 5) < 0 || count < 5) return 0;
  return sizes[4];
}

void LoadArticleCodes(int unit, AccessoryArticle& a) {
  const int claimed = MakerRecordInt32(a.data, 100);
  if (claimed <= 0) return;
  int held = claimed < kArticleCodeLimit ? claimed : kArticleCodeLimit;
  const int inSegment = ArticleCodeSegmentBytes(unit, a.number) / kArticleCodeBytes;
  if (held > inSegment) held = inSegment;
  if (held < claimed) {
    char text[160];
    snprintf(text, sizeof text, "%.21s [%i]: %i / %i", a.name, a.number, held, claimed);
    WriteErrorReportLine(REPORT_CONTINUATION, text);
  }
  std::vector<uint8_t> buffer(TERMINAL_MAKER_ASSIGNED_BYTES, 0);
  common::ReadTerminalMakerAssignedTerminals(unit, a.number, held, buffer.data());
  for (int i = 0; i < held; ++i) a.codes.push_back(MakerRecordText(buffer.data(), i * kArticleCodeBytes, 20));
}

void CountMakerEntryIntoTotal() { common::PageRun().total += 1; }

// A group (level 1, its name at 1) or type (level 2, at 22) line of the catalogue.
void WriteAccessoryLevelLine(const char (&name)[21], int number, const uint8_t* record, int level, int unit) {
  MakerLine line;
  PutListField(line, name, sizeof name, level == 1 ? 1 : 22, true);
  if (number > 0) {
    PutMakerTimes(line, unit, level, number, 188);
    PutListNumber(line, "(%i)", record[0], 228);
    PutListNumber(line, "[%4i]", number, level == 1 ? 232 : 238);
  }
  if (record[1]) PutListText(line, kOutdatedMark, 176);
  WriteMakerLine(line);
}

void WriteArticleLine(const AccessoryArticle& a, int unit) {
  const uint8_t* d = a.data;
  MakerLine line;
  PutListField(line, a.name, sizeof a.name, 43, true);
  const int textColumns[3] = {64, 88, 112};
  for (int i = 0; i < 3; ++i) PutMakerTextIfSet(line, MakerRecordText(d, 24 * i, 24), textColumns[i]);
  const double price = RecordValue<double>(d, 72);
  if (price != 0) {
    char text[32];
    snprintf(text, sizeof text, "%7.2f", price);
    PutListText(line, text, 136);
  }
  if (!a.codes.empty()) {
    PutListText(line, "--->", 144);
    for (size_t i = 0; i < a.codes.size(); ++i) {
      if (i > 0) {
        WriteMakerLine(line);
        PutListText(line, "", 0, true);
      }
      PutListText(line, a.codes[i].c_str(), 148);
    }
  }
  if (MakerRecordInt32(d, 96) > 0) PutListNumber(line, "[%4i]", MakerRecordInt32(d, 96), 169);
  if (d[105]) PutListText(line, kOutdatedMark, 176);
  if (a.number > 0) {
    PutMakerTimes(line, unit, 3, a.number, 188);
    PutListNumber(line, "(%i)", d[104], 228);
    PutListNumber(line, "[%4i]", a.number, 244);
  }
  WriteMakerLine(line);
}

void WriteArticleCost(const AccessoryArticle& a, int unit) {
  if (a.number <= 0) return;
  ReadArticleCode(unit, 3, a.number);
  const std::string code = common::MasterDataCode();
  ReadCostData(unit, 3, a.number, 3);
  WriteCostItem(code.c_str());
}

}  // namespace

void FormatElementTimes(int unit, int level, int element, std::string* created, std::string* changed) {
  char made[64] = {0}, modified[64] = {0};
  ElementDatePair(unit, level, element, "(%s)", made, modified, sizeof made, kMakerSameTimeMark);
  if (created) *created = made;
  if (changed) *changed = modified;
}

std::string ClampingPattern(int layout) {
  switch (layout) {
    case 1: return "[ o-  ]";
    case 2: return "[ o-o ]";
    case 3: return "[oo-o ]";
    default: return "[oo-oo]";
  }
}

std::string FunctionPattern(int bits) {
  std::string p = "| . . . |";
  const char marks[4] = {'B', 'R', '\xc1', 'S'};
  for (int i = 0; i < 4; ++i)
    if (bits & (2 << i)) p[static_cast<size_t>(1 + 2 * i)] = marks[i];
  return p;
}

TerminalDetailInput& TerminalDetails() {
  static TerminalDetailInput input;
  return input;
}

void WriteTerminalDetailLines(int) {
  TerminalDetailInput& in = TerminalDetails();
  if (in.due[0]) WriteDetailGroupLine(in);
  if (in.due[1]) WriteDetailTypeLine(in);
  if (in.due[2]) WriteDetailTerminalLine(in);
  for (bool& due : in.due) due = false;
  StepPageProgressBar(1);
}

std::vector<AccessoryGroup>& AccessoryCatalogue() {
  static std::vector<AccessoryGroup> catalogue;
  return catalogue;
}

void LoadAccessoryCatalogue(int unit, int element) {
  std::vector<AccessoryGroup>& catalogue = AccessoryCatalogue();
  for (const NameListItem& ge : NameListItems(unit, 0, element, kTerminalGroups)) {
    if (!ListRunGoesOn()) break;
    AccessoryGroup g;
    g.number = ge.element;
    CopyMakerName(g.name, ge.text);
    common::ReadTerminalMakerRecord(unit, 1, g.number, 3, g.record, sizeof g.record);
    for (const NameListItem& te : NameListItems(unit, 1, g.number, kTerminalGroups)) {
      if (!ListRunGoesOn()) break;
      AccessoryType t;
      t.number = te.element;
      CopyMakerName(t.name, te.text);
      common::ReadTerminalMakerRecord(unit, 2, t.number, 3, t.record, sizeof t.record);
      for (const NameListItem& ae : NameListItems(unit, 2, t.number, kTerminalCodes)) {
        if (!ListRunGoesOn()) break;
        AccessoryArticle a;
        a.number = ae.element;
        CopyMakerName(a.name, ae.text);
        common::ReadMakerAccessoryData(unit, a.number, a.data);
        LoadArticleCodes(unit, a);
        t.articles.push_back(std::move(a));
        CountMakerEntryIntoTotal();
      }
      g.types.push_back(std::move(t));
      CountMakerEntryIntoTotal();
    }
    catalogue.push_back(std::move(g));
    CountMakerEntryIntoTotal();
  }
  if (!ListRunGoesOn()) catalogue.clear();
}

void WriteAccessoryCatalogue(int mode, int unit) {
  for (const AccessoryGroup& g : AccessoryCatalogue()) {
    if (!ListRunGoesOn()) return;
    if (mode == 1) WriteAccessoryLevelLine(g.name, g.number, g.record, 1, unit);
    StepPageProgressBar(1);
    for (const AccessoryType& t : g.types) {
      if (!ListRunGoesOn()) return;
      if (mode == 1) WriteAccessoryLevelLine(t.name, t.number, t.record, 2, unit);
      StepPageProgressBar(1);
      for (const AccessoryArticle& a : t.articles) {
        if (!ListRunGoesOn()) return;
        if (mode == 1) WriteArticleLine(a, unit);
        if (mode == 2) WriteArticleCost(a, unit);
        StepPageProgressBar(1);
      }
    }
  }
}

void ClearAccessoryCatalogue() {
  AccessoryCatalogue().clear();
  ClearFunctionLists();
}

}  // namespace listora

#include "makers/maker_sections.h"

#include <string.h>

#include <string>

#include "common/masterdata/terminal_maker_data.h"
#include "costlists/cost_lists.h"
#include "libs/listmakers/data_list_makers.h"
#include "makers/function_lists.h"
#include "makers/maker_lines.h"
#include "makers/terminal_details.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"
#include "walkers/list_walk_state.h"

namespace listora {

namespace {

int g_makerSectionUnit = -1;

// The terminal data section's operation: the walker's levels with the maker's records, the lines
// of the levels that are new.
void HandTerminalDetails(int index) {
  const ListLineInput& in = LineInput();
  TerminalDetailInput& d = TerminalDetails();
  const int unit = g_makerSectionUnit;
  d.unit = unit;
  if (in.isNew[1]) {
    memcpy(d.groupName, in.names[1], sizeof d.groupName - 1);
    d.groupNumber = in.numbers[1];
    common::ReadTerminalMakerRecord(unit, 1, d.groupNumber, 3, d.groupRecord, sizeof d.groupRecord);
    d.due[0] = true;
  }
  if (in.isNew[2]) {
    memcpy(d.typeName, in.names[2], sizeof d.typeName - 1);
    d.typeNumber = in.numbers[2];
    common::ReadMakerTypeData(unit, d.typeNumber, d.typeRecord);
    d.due[1] = true;
  }
  if (index >= 0 && in.numbers[3] > 0) {
    memcpy(d.terminalName, in.names[3], sizeof d.terminalName - 1);
    d.terminalNumber = in.numbers[3];
    memset(d.articleCode, 0, sizeof d.articleCode);
    memcpy(d.articleCode, in.articleCode, strnlen(in.articleCode, sizeof d.articleCode - 1));
    common::ReadMakerTerminalData(unit, d.terminalNumber, d.terminalRecord);
    d.due[2] = true;
  }
  WriteTerminalDetailLines(index);
}

void WriteMakerSectionTitle(int kind, const char* title) {
  TextList().kind = kind;
  TextList().lineWidth = ListLineWidth(kind);
  const listmakers::DataListMakerState& m = listmakers::DataListMakers();
  const std::string name(m.maker.name, strnlen(m.maker.name, sizeof m.maker.name));
  WriteListTextLine("");
  WriteListTextLine((std::string(title) + name).c_str());
}

void WriteCostSectionTitle(const char* title) {
  const listmakers::DataListMakerState& m = listmakers::DataListMakers();
  const std::string name(m.maker.name, strnlen(m.maker.name, sizeof m.maker.name));
  WriteCostTextLine("");
  WriteCentredCostLine((std::string(title) + name).c_str());
}

void CollectMakerSectionLists(int unit) {
  if (AccessoryCatalogue().empty()) LoadAccessoryCatalogue(unit, 2);
  bool collected = false;
  for (int i = 0; i < kFunctionListKinds; ++i) collected = collected || FunctionListOf(i).Count() > 0;
  if (!collected) CollectFunctionLists(unit);
}

}  // namespace

void WalkTerminalMakerSections(int unit, RecordOperation entry) {
  if (!entry) {
    ClearAccessoryCatalogue();
    WalkTerminals(unit, nullptr);
    CollectMakerSectionLists(unit);
    return;
  }
  if (entry == TerminalCostEntry) {
    // The cost list's sections under their title lines; the accessories begin a page of their own
    // where the list is paged.
    WriteCostSectionTitle(kTerminalDataTitle);
    WalkTerminals(unit, entry);
    CollectMakerSectionLists(unit);
    if (!ListRunGoesOn()) return;
    if (CostList().pageLength < kNoPaging) WriteCostPageFoot();
    WriteCostSectionTitle(kAccessoryTitle);
    WriteAccessoryCatalogue(2, unit);
    if (!ListRunGoesOn()) return;
    WriteCostSectionTitle(kFunctionTitle);
    WriteFunctionLists(2);
    return;
  }
  if (entry != WriteTerminalListLine) {
    WalkTerminals(unit, entry);
    return;
  }
  g_makerSectionUnit = unit;
  TerminalDetails() = TerminalDetailInput();
  WriteMakerSectionTitle(kTerminalDetails, kTerminalDataTitle);
  WalkTerminals(unit, HandTerminalDetails);
  CollectMakerSectionLists(unit);
  if (!ListRunGoesOn()) return;
  WriteMakerSectionTitle(kAccessories, kAccessoryTitle);
  WriteAccessoryCatalogue(1, unit);
  if (!ListRunGoesOn()) return;
  WriteMakerSectionTitle(kFunctions, kFunctionTitle);
  WriteFunctionLists(1);
  g_makerSectionUnit = -1;
}

}  // namespace listora

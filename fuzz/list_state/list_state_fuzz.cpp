// The list state "DataList.Sta" as the database lists module reads it at the open of its list page
// store: any bytes are taken, every field brought into its range (list kind, text list, page, the
// report name ended within its field, switches 0/1, lines per page 10..256, the cell settings of the
// graphic lists: name lengths 5..36, cells per row at least 1, every size a number in its range and
// every scale one of the table), the plan state set to the list page kind with that kind and page,
// and the layout of each graphic list computed from the block without a division by zero.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "cells/cell_layout.h"
#include "store/scale_table.h"
#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace {

const char kState[] = "ZarvoWin32/Data/List/DataList.Sta";

PlanStateRecord& Plan() {
  static PlanStateRecord plan;
  return plan;
}

void Bind() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().planState = &Plan();
  listora::Store() = listora::ListStore();
  strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
  listora::ResetListState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  fuzz::WriteFile(kState, data, size);
  LoadListState();
  const ListState& s = listora::State();
  if (s.listKind < 1 || s.listKind > listora::kListKinds) abort();
  if (s.page < 1 || s.page > listora::kListPageLimit) abort();
  if (strnlen(s.reportName, sizeof s.reportName) >= sizeof s.reportName) abort();
  if (s.marker != listora::kStateUnchanged) abort();
  if (s.textList < 1 || s.textList > listora::kTextLists) abort();
  for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind) {
    const listora::DataListKind* k = listora::FindDataListKind(kind);
    const int on = listora::DataListKindSwitch(s, kind);
    if (on != 0 && on != 1) abort();
    if (!k->linesOffset) continue;
    const int32_t lines = listora::ListStateIntAt(s, k->linesOffset);
    const int32_t formFeed = listora::ListStateIntAt(s, k->formFeedOffset);
    if (lines < listora::kMinListLines || lines > listora::kMaxListLines || (formFeed != 0 && formFeed != 1)) abort();
  }
  const PlanStateRecord& p = Plan();
  if (p.plan_kind != listora::kListPlanKind || p.current_page != s.page || p.technical_plan_number != s.listKind) abort();
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&s);
  for (size_t offset : {114u, 140u, 153u, 175u, 181u, 303u, 429u, 438u, 456u, 469u})
    if (bytes[offset] < listora::kMinNameLength || bytes[offset] > listora::kMaxNameLength) abort();
  for (size_t offset : {139u, 174u, 180u, 302u, 412u})
    if (bytes[offset] < 1) abort();
  for (size_t picture : {214u, 324u, 502u}) {
    double values[11];
    memcpy(values, bytes + picture, sizeof values);
    for (double v : values)
      if (isnan(v) || isinf(v) || v < 0) abort();
    if (listora::ScaleTable()[listora::ScaleRowOfFactor(values[0])].factor != values[0]) abort();
  }
  for (int kind = listora::kCellFrames; kind <= listora::kCellDevices; ++kind) {
    listora::LoadCell(kind);
    const int limit = listora::CalcCell(410);
    const listora::CellLayout& c = listora::Cells();
    if (limit < 1 || isnan(c.cellWidth) || isnan(c.columnWidth) || isinf(c.columnWidth)) abort();
  }
  return 0;
}

// States as the module writes them: the defaults, after moving to page 5 of list kind 3, and with
// the lists main dialog's settings changed.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  ListState& s = listora::State();
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"defaults.sta", fuzz::ReadFile(kState)});
  s.listKind = 3;
  s.page = 5;
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"kind3_page5.sta", fuzz::ReadFile(kState)});
  s.materialLines = 20;
  s.materialFormFeed = 1;
  s.deviceLines = 256;
  s.textList = 5;
  listora::SetDataListKindSwitch(s, 9, 0);
  listora::SetDataListKindSwitch(s, 21, 0);
  strcpy(s.reportName, "ListRun");
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"text_list_settings.sta", fuzz::ReadFile(kState)});
  // Every cell setting changed as its dialog leaves it: texts and views off, long names, fixed
  // pictures at their bounds, another scale, more cells in a row.
  s.keretCells = {36, 0, 1, 0, {0, 1, 0}, 3};
  s.szimbolCells = {20, 0, 0, 1, 36, 0, 1, {1, 0, 0}, 2};
  s.egyvonalCells = {36, 0, 8};
  s.elrendezCells.scaledMode = 0;
  s.elrendezCells.dimensionLines = 0;
  s.elrendezCells.picture = {0.066666, 1200, 100, 600, 0, 210, 10, 105, 0, 20, 0};
  s.elrendezCells.cellsPerRow = 4;
  s.szekrenyCells.picture = {0.0002, 2400, 2400, 1200, 1200, 10, 210, 0, 105, 0, 20};
  s.szekrenyCells.cellsPerRow = 5;
  s.keszulekCells.symbolsSection = 0;
  s.keszulekCells.arrangementNameLength = 36;
  s.keszulekCells.picture.scale = 5.0;
  s.keszulekCells.onePerPage = 0;
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"cell_settings.sta", fuzz::ReadFile(kState)});
}

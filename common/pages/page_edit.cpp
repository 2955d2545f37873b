// Inserting, moving and deleting pages: the pages are shifted by loading each one and saving it
// under its new number, the devices on them get their new page, and the cross-page references of
// every logical page are renumbered by one table per operation.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

constexpr int kLogicalPageChanged = 2;
constexpr int kLogicalPageLevel = 4;
constexpr int kPageConnection = 253;
constexpr uint32_t kForeignFieldMark = 1u << 29;
constexpr int kLayers = 255;

std::vector<BrokenPageLink>& Broken() {
  static std::vector<BrokenPageLink> links;
  return links;
}


int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }


// Page operations rewrite many pages: they run only while the plan may be written.
bool PlanWritable() {
  const Ond* ond = Module().ond;
  return Host() && Host()->plan_writable && ond && ond->field_store_writable;
}

void MarkSheetChanged() {
  SetDrawingChanged(true);
  Host()->logical_page_state = kLogicalPageChanged;
}

// A page's logical page lies on level 4 of the field store under the page's number. Only a module
// that keeps logical pages (its save hook installed) owns those elements: for the plans without a
// grid the element of that number is a circuit page's, which their page commands leave alone.
void DeletePageRecord(int page) {
  if (Stores().fieldOpen && PageHooks().saveLogicalPage)
    DataBaseDeleteElem(Stores().fieldUnit, kLogicalPageLevel, page);
}

void DeletePageFiles(int page) {
  if (!DeleteStagedPageFile(page)) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    DeleteFileA(path);
  }
  DeletePageRecord(page);
}

// Gives every device part whose origin lies on the loaded sheet, and every device the sheet shows
// by a group of its own, the page number.
void SetSheetDevicesPage(int page) {
  CallSetSheetEquipmentPage(page);
  CallReleaseLogicalBlockBuffers();
  Host()->logical_page_state = kLogicalPageChanged;
  LogicalGridPlanes planes = CallSheetPlanes();
  if (!planes.usable()) return;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column)
      if (planes.halo[row * kGridColumns + column] & 1) CallSetDevicePartPage(column, row, page, 0);
}

// Renumbers the references held in the logical pages first..last without touching their graphics.
void RenumberLogicalPages(int first, int last, const PageRenumbering& table) {
  for (int page = first; page <= last; ++page) {
    if (CallLoadLogicalPage(page) > 0) continue;
    RenumberPageLinksOnSheet(table, page);
    CallSaveLogicalPage(page);
  }
}

PageRenumbering IdentityTable() {
  PageRenumbering t;
  for (int i = 0; i <= ScratchPage(); ++i) t.newPage[i] = static_cast<int16_t>(i);
  return t;
}

// The layer table of the drawing-size block (the first byte of each of its 255 two-byte layer
// entries) and the layers used by the loaded sheet's records.
struct LayerUse {
  uint8_t table[kLayers];
  uint8_t used[kLayers];
};

void GetPageLayerTable(uint8_t* table) {
  // The first byte of each two-byte entry; a layer the block keeps no entry for counts as 0
  // (reading on would take the bytes of the layer names that follow the entries).
  memset(table, 0, kLayers);
  const DrawingSizeBlock* block = Host()->drawing_size;
  if (!block) return;
  const int entries = static_cast<int>(sizeof block->layerStates / sizeof block->layerStates[0]);
  for (int i = 0; i < kLayers && i < entries; ++i)
    table[i] = reinterpret_cast<const uint8_t*>(&block->layerStates[i])[0];
}

void MarkUsedPageLayers(uint8_t* used) {
  memset(used, 0, kLayers);
  DrawingDataAdress(1);
  rewind_record();
  while (next_record(DC_WALK_ALL, 1) != 0) {
    int layer = get_record_layer();
    if (layer >= 1 && layer <= kLayers) used[layer - 1] = 1;
  }
}

bool LayersDiffer(const uint8_t* used, const uint8_t* a, const uint8_t* b) {
  for (int i = 0; i < kLayers; ++i)
    if (used[i] && a[i] != b[i]) return true;
  return false;
}

// Message 1205: the layer settings of the first page's title block differ from the others'; true
// when the user goes on.
bool AcceptLayerDifference(HWND owner, int page) {
  char text[16];
  snprintf(text, sizeof text, "%i", page + Pages().pageOffset);
  return StrovanBoxQuestion(owner, Resources(), 1205, text, 16, 1) == 1;
}

// Plan kinds whose first page keeps its own title block through page moves.
bool ChecksTitleBlockLayers(int kind) { return kind != 2 && kind != 3 && kind != 4 && kind != 10 && kind != 12; }

void ReportBrokenLinks(size_t from) {
  const std::vector<BrokenPageLink>& links = Broken();
  for (size_t i = from; i < links.size(); ++i) {
    char text[128];
    snprintf(text, sizeof text, "page %i [%i,%i] -> deleted page %i", links[i].page, links[i].column, links[i].row,
             links[i].oldTarget);
    SystemLogMap("Page reference broken", text);
  }
}

}  // namespace

const std::vector<BrokenPageLink>& BrokenPageLinks() { return Broken(); }
void ClearBrokenPageLinks() { Broken().clear(); }

bool RenumberPageLinksOnSheet(const PageRenumbering& table, int holderPage) {
  if (holderPage <= 0) holderPage = CurrentPlanPage();
  LogicalGridPlanes planes = CallSheetPlanes();
  if (!planes.usable()) return false;
  const int field = CurrentField();
  bool changed = false;
  for (int cell = 0; cell < kGridCells; ++cell) {
    if (!(planes.halo[cell] & 1) || ((planes.leir[cell] >> 1) & 0xFF) != kPageConnection) continue;
    const uint32_t kieg = planes.kieg[cell];
    if (kieg & kForeignFieldMark) continue;
    const uint32_t wire = planes.wire[cell];
    const int target = static_cast<int>((wire >> 7) & 0x1FF);
    const int targetField = static_cast<int>((wire & 0x7F) | ((kieg >> 31) << 7));
    if (target == 0 || targetField != field) continue;
    int renumbered = table.newPage[target];
    if (renumbered == target) continue;
    // A reference to a page that no longer exists, or to a number the cell cannot hold, is made
    // broken rather than left pointing at whatever page took the number.
    if (renumbered < 0 || renumbered > 0x1FF) renumbered = 0;
    if (renumbered == 0) Broken().push_back({holderPage, cell % kGridColumns, cell / kGridColumns, target});
    planes.wire[cell] = (wire & ~(0x1FFu << 7)) | (static_cast<uint32_t>(renumbered) << 7);
    changed = true;
  }
  if (changed) Host()->logical_page_state = kLogicalPageChanged;
  return changed;
}

void MovePagesUpForInsert(int s, int count, void (*beforeLoad)(int page)) {
  PageNumbering& n = Pages();
  PageRenumbering table = IdentityTable();
  for (int page = s; page <= PlanPageLimit(); ++page) {
    int moved = page + count;
    table.newPage[page] = static_cast<int16_t>(moved > PlanPageLimit() ? 0 : moved);
  }
  const size_t reported = Broken().size();
  RenumberLogicalPages(1, s - 1, table);
  for (int page = n.pageCount; page >= s; --page) {
    if (beforeLoad) beforeLoad(page);
    LoadPlanPageForRun(page);
    MarkSheetChanged();
    SetSheetDevicesPage(page + count);
    if (Module().planState) Module().planState->current_page = static_cast<int16_t>(page + count);
    RenumberPageLinksOnSheet(table);
    SaveCurrentPlanPage(page + count);
  }
  for (int page = s; page < s + count; ++page) DeletePageFiles(page);
  ReportBrokenLinks(reported);
}

int InsertPlanPagesBefore(HWND owner, int count) {
  PageNumbering& n = Pages();
  const int s = CurrentPlanPage();
  if (count < 1 || count > PlanPageLimit() - n.pageCount || s < 1) return 0;
  if (!PlanWritable()) {
    MessageBeep(0);
    return 0;
  }
  const int kind = CurrentPlanKind();
  SaveCurrentPlanPage(s);
  if (ChecksTitleBlockLayers(kind) && s == 1) {
    LayerUse first, others;
    GetPageLayerTable(first.table);
    MarkUsedPageLayers(first.used);
    LoadEmblemPage(kind, 1 + count, 1);
    GetPageLayerTable(others.table);
    LoadEmblemPage(kind, 1, 1);
    if (LayersDiffer(first.used, first.table, others.table) && !AcceptLayerDifference(owner, s)) return 0;
  }
  MovePagesUpForInsert(s, count, nullptr);
  CollectAllPageTitles(owner, 0);
  ShowPlanPage(s);
  return 1;
}

int MovePlanPageTo(HWND owner, int b) {
  PageNumbering& n = Pages();
  const int a = CurrentPlanPage();
  if (b == a || a < 1 || a > n.pageCount || b < 1 || b > n.pageCount) return 0;
  if (!PlanWritable()) {
    MessageBeep(0);
    return 0;
  }
  const int kind = CurrentPlanKind();
  if (ChecksTitleBlockLayers(kind) && (a == 1 || b == 1)) {
    LayerUse pageA, pageB;
    SaveCurrentPlanPage(a);
    GetPageLayerTable(pageA.table);
    MarkUsedPageLayers(pageA.used);
    LoadEmblemPage(kind, b, 1);
    LoadPlanPage(b);
    GetPageLayerTable(pageB.table);
    MarkUsedPageLayers(pageB.used);
    LoadEmblemPage(kind, a, 1);
    LoadPlanPage(a);
    if (LayersDiffer(pageA.used, pageA.table, pageB.table) && !AcceptLayerDifference(owner, a)) return 0;
    if (LayersDiffer(pageB.used, pageA.table, pageB.table) && !AcceptLayerDifference(owner, b)) return 0;
  }
  // Page a goes to the scratch page, page b takes number a, and the scratch page number b. A
  // store that cannot hold the scratch page's logical page ends the move before page a is
  // overwritten.
  MarkSheetChanged();
  if (CallSheetPlanes().usable() && CallSaveLogicalPage(ScratchPage()) != -1) {
    DeletePageFiles(ScratchPage());
    MessageBeep(0);
    return 0;
  }
  SaveCurrentPlanPage(ScratchPage());
  LoadPlanPage(b);
  MarkSheetChanged();
  SetSheetDevicesPage(a);
  SaveCurrentPlanPage(a);
  LoadEmblemPage(kind, b, 1);
  LoadPlanPage(ScratchPage());
  if (Module().planState) Module().planState->current_page = static_cast<int16_t>(b);
  DeletePageFiles(ScratchPage());
  MarkSheetChanged();
  SetSheetDevicesPage(b);
  SaveCurrentPlanPage(b);
  PageRenumbering table = IdentityTable();
  table.newPage[a] = static_cast<int16_t>(b);
  table.newPage[b] = static_cast<int16_t>(a);
  RenumberLogicalPages(1, n.pageCount, table);
  CollectAllPageTitles(owner, 0);
  ShowPlanPage(b);
  return 1;
}

int DeleteCurrentPlanPage(HWND owner, bool ask) {
  PageNumbering& n = Pages();
  const int s = CurrentPlanPage();
  if (s < 1) return 0;
  if (!PlanWritable()) {
    MessageBeep(0);
    return 0;
  }
  char text[16];
  snprintf(text, sizeof text, "%i", s + n.pageOffset);
  if (ask && StrovanBoxQuestion(owner, Resources(), 1200, text, 16, 4) != 6) return 0;
  const int kind = CurrentPlanKind();
  bool pageLoaded = true;
  if (ChecksTitleBlockLayers(kind) && s == 1 && n.pageCount >= 2) {
    LayerUse first, second;
    SaveCurrentPlanPage(1);
    GetPageLayerTable(first.table);
    LoadEmblemPage(kind, 2, 1);
    LoadPlanPage(2);
    GetPageLayerTable(second.table);
    MarkUsedPageLayers(second.used);
    pageLoaded = false;
    if (LayersDiffer(second.used, first.table, second.table) && !AcceptLayerDifference(owner, s)) {
      LoadEmblemPage(kind, 1, 1);
      LoadPlanPage(s);
      return 0;
    }
  }
  if (!pageLoaded) LoadPlanPage(s);
  CallReleaseSheetDeviceParts();
  const size_t reported = Broken().size();
  PageRenumbering table = IdentityTable();
  table.newPage[s] = 0;
  for (int page = s + 1; page <= ScratchPage(); ++page) table.newPage[page] = static_cast<int16_t>(page - 1);
  RenumberLogicalPages(1, s - 1, table);
  for (int page = s; page <= n.pageCount - 1; ++page) {
    LoadPlanPageForRun(page + 1);
    MarkSheetChanged();
    SetSheetDevicesPage(page);
    if (Module().planState) Module().planState->current_page = static_cast<int16_t>(page);
    RenumberPageLinksOnSheet(table);
    SaveCurrentPlanPage(page);
  }
  if (n.pageCount >= s) {
    DeletePageFiles(n.pageCount);
    n.pageCount -= 1;
    n.freePages = PlanPageLimit() - n.pageCount;
    SavePlanPageCounts();
  }
  ReportBrokenLinks(reported);
  int current = s;
  if (current > n.pageCount) current = n.pageCount;
  if (current < 1) current = 1;
  if (current == 1) LoadEmblemPage(kind, 1, 1);
  CollectAllPageTitles(owner, 0);
  ShowPlanPage(current);
  return 1;
}

}  // namespace common

int InsertPlanPages(HWND owner) {
  common::PageDialogHooks& d = common::PageDialogs();
  int count = 0;
  if (!d.askInsertCount || !d.askInsertCount(owner, &count)) return 0;
  return common::InsertPlanPagesBefore(owner, count);
}

int MovePlanPage(HWND owner) {
  common::PageDialogHooks& d = common::PageDialogs();
  int target = 0;
  if (!d.askMoveTarget || !d.askMoveTarget(owner, common::CurrentPlanPage(), &target)) return 0;
  return common::MovePlanPageTo(owner, target);
}

int DeletePlanPage(HWND owner) { return common::DeleteCurrentPlanPage(owner, true); }

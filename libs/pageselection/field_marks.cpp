// What the selection editors share: the command of button 29003 with the state pictures and the
// marker summary it holds, the marked pages of a list, and the all / none / marked commands over a
// whole field.
#include <string.h>

#include <drawcore/dialogs.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace pageselection {

namespace {

using pageoutput::PageSelectionRecord;

constexpr int kNoPagesMessage = 901;

int32_t* SummaryRow(int slot) {
  int32_t* block = FieldDialogs().summary;
  if (!block || slot < 0 || slot >= kSelectionFields) return nullptr;
  return block + static_cast<size_t>(slot) * kMarkerSummaryEntries;
}

// The field opened with its technical plans and places, its selection loaded (true), or nothing.
bool OpenFieldSelection(int field) {
  if (common::Stores().fieldOpen) CloseFieldStore();
  if (OpenFieldData(nullptr, field) != 0) return false;
  Selections().fieldSlot = field - 1;
  PlanStateRecord* plan = PlanState();
  const PlanStateRecord kept = plan ? *plan : PlanStateRecord{};
  OpenTechnicalPlanDataBase(nullptr, 0, 1);
  if (plan) *plan = kept;
  LoadSzerhelyRecords();
  return LoadPageSelections(1) == 0;
}

void CloseFieldUnits() {
  if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
  common::TechnicalPlans().open = false;
  CloseFieldStore();
}

// The module's field is the shown one again.
void RestoreShownField() {
  if (ProjectSettingsRecord* s = Settings())
    if (ShownField() >= 1) s->current_field = static_cast<uint8_t>(ShownField());
}

}  // namespace

FieldDialogsState& FieldDialogs() {
  static FieldDialogsState state;
  return state;
}

int32_t SummaryEntry(int slot, int index) {
  const int32_t* row = SummaryRow(slot);
  if (!row || index < 0 || index >= kMarkerSummaryEntries) return 0;
  return row[index];
}

void SelectListSource(int kind, int index) {
  switch (kind) {
    case 1: case 2: case 3: case 4: SetPageListKind1To4(kind); break;
    case 6: SetPageListKind6(); break;
    case 16: SetPageListKind16(); break;
    case 18: SetPageListKind18(); break;
    case 20: SetPageListKind20(); break;
    case 10: SetPageListKind10_Docuvane(index + 1); break;
    case 8: SetPageListKind8_Docuvane(index + 1); break;
    case 12: {
      const common::TechnicalPlanState& t = common::TechnicalPlans();
      SetPageListKind12(index >= 0 && index < t.count ? t.plans[index] : 0);
      break;
    }
    default: break;
  }
  LoadPlanPageCounts();
}

int CollectPageMarkers(int count) {
  if (count <= 0) return 0;
  LoadPlanMarkerText();
  const Ond* ond = TheOnd();
  if (!ond) return 0;
  const int pages = count < 2048 ? count : 2048;
  int mask = 0;
  for (int i = 0; i < pages; ++i) mask |= ond->page_marks[i];
  return mask;
}

int SelectMarkedPages(PageSelectionRecord& record) {
  const Ond* ond = TheOnd();
  if (ond) {
    const int pages = record.head.pageCount < PageSelectionRecord::kCapacity ? record.head.pageCount
                                                                             : PageSelectionRecord::kCapacity;
    for (int i = 0; i < pages; ++i)
      if (ond->page_marks[i] != 0) pageoutput::SetPageSelected(i, true, record);
  }
  return pageoutput::RecountPageSelection(record);
}

void BuildFieldMarkerSummary(int slot) {
  int32_t* row = SummaryRow(slot);
  if (!row) return;
  memset(row, 0, kMarkerSummaryEntries * sizeof(int32_t));
  PageSelections& s = Selections();
  auto collect = [row](int index, int kind, int listIndex) {
    SelectListSource(kind, listIndex);
    row[index] = CollectPageMarkers(common::Pages().pageCount);
  };
  collect(kSummaryKind16, 16, 0);
  const ProjectSettingsRecord* settings = Settings();
  if (!settings || settings->current_field != kFacilityField) {
    for (int kind = 1; kind <= 4; ++kind) collect(kSummaryCircuit + kind - 1, kind, 0);
    for (int place = 0; place < kSelectionPlaces; ++place) {
      if (!PlaceInUse(place)) continue;
      collect(kSummaryKind10 + place, 10, place);
      collect(kSummaryKind8 + place, 8, place);
    }
  }
  collect(kSummaryKind6, 6, 0);
  collect(kSummaryKind18, 18, 0);
  collect(kSummaryKind20, 20, 0);
  for (int p = 0; p < s.technicalCount; ++p) collect(kSummaryKind12 + p, 12, p);
  int32_t all = 0;
  for (int i = 1; i < kMarkerSummaryEntries; ++i) all |= row[i];
  FieldDialogs().summaryOr[slot + 1] = all;
  row[0] = 1;
}

void DrawStateCell(HDC dc, int x, int top, int state) {
  FieldDialogsState& f = FieldDialogs();
  if (!f.stateStrip || state < 0 || state > 3) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, f.stateStrip);
  BitBlt(dc, x, top, f.cell, f.cell, memory, state * f.cell, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void DrawSelectionStatePicture(const DRAWITEMSTRUCT* item, int state) {
  if (!item) return;
  const RECT& r = item->rcItem;
  const int top = r.top + ((r.bottom - r.top) - FieldDialogs().cell) / 2;
  DrawStateCell(item->hDC, r.left, top, state);
}

void SetFieldSelectionAll(int mode, int field) {
  PageSelections& s = Selections();
  if (mode == 3) {
    if (OpenFieldSelection(field)) {
      for (int kind = 1; kind <= 4; ++kind) pageoutput::SetPageSelectionState(3, *SelectionOf(kind, 0));
      for (int kind : {6, 16, 18, 20}) pageoutput::SetPageSelectionState(3, *SelectionOf(kind, 0));
      for (int p = 0; p < s.technicalCount; ++p) pageoutput::SetPageSelectionState(3, s.kind12[p]);
      for (int slot = 0; slot < kSelectionPlaces; ++slot) {
        if (!PlaceInUse(slot)) continue;
        pageoutput::SetPageSelectionState(3, s.kind10[slot]);
        pageoutput::SetPageSelectionState(3, s.kind8[slot]);
      }
      SumFieldSelection();
      SavePageSelections();
    }
    CloseFieldUnits();
  } else {
    // An empty choice: the save deletes the field's file. The field keeps its pages in its row.
    pageoutput::PageSelectionTotals kept = s.fieldTotals[field - 1];
    if (OpenFieldData(nullptr, field) == 0) {
      s.fieldSlot = field - 1;
      ClearPageSelections();
      s.fileMissing = true;
      SavePageSelections();
    }
    CloseFieldStore();
    kept.selectedTotal = 0;
    kept.state = pageoutput::SelectionStateOf(kept.pageTotal, 0);
    s.fieldTotals[field - 1] = kept;
  }
  RestoreShownField();
}

void SelectFieldMarkedPages(int field) {
  PageSelections& s = Selections();
  if (OpenFieldSelection(field)) {
    const int slot = field - 1;
    BuildFieldMarkerSummary(slot);
    auto mark = [slot](int entry, int kind, int index) {
      if (SummaryEntry(slot, entry) <= 0) return;
      SelectListSource(kind, index);
      CollectPageMarkers(common::Pages().pageCount);
      SelectMarkedPages(*SelectionOf(kind, index));
    };
    mark(kSummaryKind16, 16, 0);
    mark(kSummaryKind6, 6, 0);
    for (int kind = 1; kind <= 4; ++kind) mark(kSummaryCircuit + kind - 1, kind, 0);
    for (int p = 0; p < s.technicalCount; ++p) mark(kSummaryKind12 + p, 12, p);
    mark(kSummaryKind18, 18, 0);
    mark(kSummaryKind20, 20, 0);
    for (int place = 0; place < kSelectionPlaces; ++place) {
      if (!PlaceInUse(place)) continue;
      mark(kSummaryKind10 + place, 10, place);
      mark(kSummaryKind8 + place, 8, place);
    }
    SumFieldSelection();
    SavePageSelections();
  }
  CloseFieldUnits();
  RestoreShownField();
}

// The state pictures and the marker summary live for the command; the page scope decides what
// opens.
void PlanPageDifferencesCommand(HWND owner) {
  FieldDialogsState& f = FieldDialogs();
  PageSelections& s = Selections();
  f.stateStrip = LoadBitmapA(Resources(), "TervLap");
  f.cell = 16;
  if (f.stateStrip) {
    BITMAP info;
    if (GetObjectA(f.stateStrip, sizeof info, &info) && info.bmHeight > 0) f.cell = info.bmHeight;
  }
  for (pageoutput::PageSelectionTotals& t : s.fieldTotals) t = pageoutput::PageSelectionTotals{};
  f.fieldListTotals = pageoutput::PageSelectionTotals{};
  memset(f.summaryOr, 0, sizeof f.summaryOr);
  if (common::MemLock(&f.summary, kMarkerSummaryBytes)) {
    f.markedButton = LoadBitmapA(Resources(), "ButtonDiffrence");
    if (f.markedButton) SetBmpBackColor(owner, f.markedButton);
    const ProjectSettingsRecord* settings = Settings();
    const int scope = settings ? settings->DocumentPageScope : 0;
    if (scope == 0) StrovanBoxQuestion(owner, Resources(), kNoPagesMessage, "", kStopIcon, 0);
    else if (scope == 1) FieldPlansDialog(owner, ShownField());
    else FieldSelectionDialog(owner);
    if (f.markedButton) DeleteObject(f.markedButton);
    f.markedButton = nullptr;
  }
  common::MemFree(&f.summary);
  if (f.stateStrip) DeleteObject(f.stateStrip);
  f.stateStrip = nullptr;
}

}  // namespace pageselection

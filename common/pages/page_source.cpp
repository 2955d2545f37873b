// The page source and its selectors: one table of the places of every plan kind, and one call
// that points the page counts, the stamp data and the page titles at it.
#include "common/pages/page_source.h"

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace common {
namespace {

// Turns a plan kind, and for some kinds a place or plan number, into a PageSource of unit, level,
// element and segments. The selectors choose these numbers, set plan_kind when there is a plan
// state, and end in SetPageSource, which keeps the source and points the page counts, the stamp
// data and the titles at it. The source, the technical unit and the remembered place field live in
// one static state, so the last selector run holds for the whole module.
constexpr int kGostFlag = 0x10000;

struct SourceState {
  PageSource source;
  int technicalUnit = kTechnicalPlanUnit;
  int placeField = -1;
};

SourceState& State() {
  static SourceState state;
  return state;
}

void SetKind(int kind) {
  if (Module().planState) Module().planState->plan_kind = static_cast<uint8_t>(kind);
}

// A kind of level 0 of the field store: element e, counts 2, the given title and mark segments.
void SelectFieldKind(int kind, int element, int lengthSegment, int marksSegment, int stampSegment, int slot) {
  PageSource s;
  s.unit = Stores().fieldUnit;
  s.level = 0;
  s.element = element;
  s.countsSegment = 2;
  s.titleLengthSegment = lengthSegment;
  // In the field kinds the text segment directly follows the length segment, so one parameter
  // gives both.
  s.titleTextSegment = lengthSegment + 1;
  s.marksSegment = marksSegment;
  s.stampSegment = stampSegment;
  SetKind(kind);
  SetPageSource(s, slot);
}

}  // namespace

// Kinds 10 and 8 of a mounting place: level 1, the place's element, the kind's segments.
int SelectPlacePageList(int kind, int place, const MountingPlaceRecord* record) {
  const bool kind10 = kind == 10;
  // The two kinds use separate segments of the same element, 6 to 9 and 11 for kind 10, 2 to 5 and
  // 10 for kind 8, so one place can keep both page lists.
  const int countsSegment = kind10 ? 6 : 2, lengthSegment = kind10 ? 8 : 4;
  const int marksSegment = kind10 ? 11 : 10, stampSegment = kind10 ? 7 : 3;
  PlanStateRecord* p = Module().planState;
  if (p) p->place_number = static_cast<int16_t>(place);
  int element = record ? record->list_element : 0;
  // Field number 1 becomes index 0. A missing record gives -1, so the place chosen before does not
  // stay remembered.
  State().placeField = record ? record->field_number - 1 : -1;
  PageSource s;
  s.unit = Stores().fieldUnit;
  s.level = 1;
  s.element = element;
  s.countsSegment = countsSegment;
  s.titleLengthSegment = lengthSegment;
  s.titleTextSegment = lengthSegment + 1;
  s.marksSegment = marksSegment;
  s.stampSegment = stampSegment;
  SetKind(kind10 ? 10 : 8);
  SetPageSource(s, 0);
  return element;
}

namespace {

int SelectPlaceKind(int kind, int place) {
  return SelectPlacePageList(kind, place, PlaceOfNumber(place));
}

}  // namespace

// Hands the same unit, level and element to all three users in one go. Pointing only one of them
// elsewhere would combine the counts of one plan with the titles or stamp data of another. The
// slot goes to the page counts alone and is not kept in the state.
void SetPageSource(const PageSource& source, int slot) {
  State().source = source;
  PageCountLocation counts;
  counts.unit = source.unit;
  counts.level = source.level;
  counts.element = source.element;
  counts.segment = source.countsSegment;
  SetPlanPageCountLocation(slot, counts);
  StampLocation stamp;
  stamp.unit = source.unit;
  stamp.level = source.level;
  stamp.element = source.element;
  stamp.segment = source.stampSegment;
  SetPlanStampLocation(stamp);
  PlanMarkerTextSource titles;
  titles.unit = source.unit;
  titles.level = source.level;
  titles.element = source.element;
  titles.lengthSegment = source.titleLengthSegment;
  titles.textSegment = source.titleTextSegment;
  titles.marksSegment = source.marksSegment;
  SetPlanMarkerTextSource(titles);
}

// This refers to the shared state, so the next selector changes what the caller sees. Copy the
// value to return to a source later.
const PageSource& CurrentPageSource() { return State().source; }

int TechnicalPlanUnit() { return State().technicalUnit; }
void SetTechnicalPlanUnit(int unit) { State().technicalUnit = unit; }

int SelectedPlaceFieldIndex() { return State().placeField; }
void SetSelectedPlace(int fieldIndex) { State().placeField = fieldIndex; }

// Only the plan state changes here; the page source stays as it was.
void TakeCircuitPageState() {
  constexpr int kCircuitPlanKind = 2;
  PlanStateRecord* plan = Module().planState;
  if (!plan) return;
  if (plan->page_of_kind_2 < 1) plan->page_of_kind_2 = 1;
  // The comparison has to come before the two assignments, which would hide the change. A
  // remembered page 0 has become 1 by now, so with current page 3 the marker is set.
  if (plan->current_page != plan->page_of_kind_2 || plan->plan_kind != kCircuitPlanKind) plan->change_marker = 1;
  plan->current_page = plan->page_of_kind_2;
  plan->plan_kind = kCircuitPlanKind;
}

}  // namespace common

void SetPageListKind1To4(int kind) {
  // Bringing the kind into range first keeps the slot within 0 to 3. Kind 3 gives title segments 7
  // and 8, marks segment 15 and slot 2.
  if (kind < 1 || kind > 4) kind = 2;
  int stamp = 1;
  const ApplDllVezMu* host = common::Module().host;
  if (host && (host->system_flags & common::kGostFlag) && (kind == 3 || kind == 4)) stamp = kind == 3 ? 11 : 12;
  common::SelectFieldKind(kind, 5, 1 + 2 * kind, 12 + kind, stamp, kind - 1);
}

// These four kinds use the same segments and are told apart by the element alone. They share count
// slot 0 with kind 1, so the last selector run decides where that slot points.
void SetPageListKind6(void) { common::SelectFieldKind(6, 6, 3, 5, 1, 0); }
void SetPageListKind16(void) { common::SelectFieldKind(16, 7, 3, 5, 1, 0); }
void SetPageListKind18(void) { common::SelectFieldKind(18, 8, 3, 5, 1, 0); }
void SetPageListKind20(void) { common::SelectFieldKind(20, 9, 3, 5, 1, 0); }

int SetPageListKind10(int place) { return common::SelectPlaceKind(10, place); }
int SetPageListKind8(int place) { return common::SelectPlaceKind(8, place); }

void SetPageListKind12(int plan) {
  common::PageSource s;
  // The unit is read at the time of selection; a later SetTechnicalPlanUnit does not move a source
  // that is already current.
  s.unit = common::TechnicalPlanUnit();
  s.level = 1;
  s.element = plan;
  s.countsSegment = 2;
  s.titleLengthSegment = 3;
  s.titleTextSegment = 4;
  s.marksSegment = 5;
  s.stampSegment = 1;
  common::SetKind(12);
  common::SetPageSource(s, 0);
}

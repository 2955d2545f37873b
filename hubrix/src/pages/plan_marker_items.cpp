// The plan-marker state the menus and toolbars read: the current marker of the plan-marker set, the
// marks of the current page (its stored mask, or the mask of the sheet taken from its records),
// and which of the marker items 31724..31736 are enabled.
#include <initializer_list>

#include <drawcore.h>
#include <hubrix/page_services.h>
#include <windows.h>

#include "common/pages/marker_codes.h"
#include "core/core.h"
#include "menus/menu_items.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

constexpr int kMarkerCount = 30;
constexpr int kPageCount = 2048;

// Anything below 0 means no marker, so both the -1 of CurrentMarker and a negative byte from the
// set fail here.
bool HasCurrentMarker(int marker) { return marker >= 0 && marker < kMarkerCount; }

}  // namespace

int CurrentMarker() {
  const Ond& ond = TheOnd();
  if (!ond.plan_markers) return -1;
  // The byte is read as signed so that a negative value for no marker stays negative: 0xFA gives
  // -6, not 250.
  return reinterpret_cast<const int8_t*>(ond.plan_markers)[6];
}

uint32_t CurrentPageMarks() {
  const Ond& ond = TheOnd();
  int page = ond.plan_state ? ond.plan_state->current_page : 0;
  // Pages count from 1, so page 7 has its mask in page_marks[6]. Without a plan state the page is
  // 0 and the answer is no marks.
  if (page < 1 || page > kPageCount) return 0;
  return static_cast<uint32_t>(ond.page_marks[page - 1]);
}

bool MarkerHasMarks(int marker, uint32_t mask) { return (mask & common::MarkerMaskBits(marker)) != 0; }

uint32_t SheetMarkerMask() {
  uint32_t mask = 0;
  DrawingDataAdress(1);
  rewind_record();
  while (next_record(DC_WALK_ALL, 1) != 0) mask |= common::PageMarkBitsOfGraphicType(GetGrafikType());
  return mask;
}

bool MarkerItemEnabled(int command) {
  const bool active = PlanActive();
  const int marker = CurrentMarker();
  const uint32_t marks = CurrentPageMarks();
  switch (command) {
    case 31724:
    case 31730: return active;
    case 31725:
    case 31726:
    case 31727:
    case 31728:
    // These need a chosen marker but no marks. MarkeredDisabledSTROVANToolBar groups the same
    // numbers, so a change here belongs there too.
    case 31729: return active && HasCurrentMarker(marker);
    case 31732:
    case 31734:
    case 31736: return active && marks != 0;
    case 31731:
    case 31733:
    case 31735: return active && marks != 0 && MarkerHasMarks(marker, marks);
    default: return false;
  }
}

}  // namespace hubrix

using namespace hubrix;

void MarkeredDisabledSTROVANToolBar(int flag, int pageMarkWord) {
  const bool active = PlanActive();
  const int marker = CurrentMarker();
  const bool markerChosen = HasCurrentMarker(marker);
  for (int button = 31725; button <= 31729; ++button) DisabledSTROVANToolBar(button, !markerChosen || !active);
  // With flag set the caller's mask is taken as it is; with 0 pageMarkWord is ignored and the
  // records of the sheet are walked.
  uint32_t mask = flag ? static_cast<uint32_t>(pageMarkWord) : SheetMarkerMask();
  const bool noMarks = !active || mask == 0;
  for (int button : {31732, 31734, 31736}) DisabledSTROVANToolBar(button, noMarks);
  // An inactive plan or an empty mask already settles this, so the marker is looked up only when
  // there are marks.
  const bool noMarkerMarks = noMarks || !MarkerHasMarks(marker, mask);
  for (int button : {31731, 31733, 31735}) DisabledSTROVANToolBar(button, noMarkerMarks);
}

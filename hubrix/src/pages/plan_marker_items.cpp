// The plan-marker state the menus and toolbars read: the current marker of the plan-marker set, the
// marks of the current page (its stored mask, or the mask of the sheet taken from its records),
// and which of the marker items 31724..31736 are enabled.
#include <initializer_list>

#include <drawcore.h>
#include <hubrix/page_services.h>
#include <windows.h>

#include "core/core.h"
#include "menus/menu_items.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

constexpr int kMarkerCount = 30;
constexpr int kPageCount = 2048;

bool HasCurrentMarker(int marker) { return marker >= 0 && marker < kMarkerCount; }

// The mask bit of a marker graphic code: 10101-10104 bit 0, 10105-10108 bit 2 (the earlier codes
// and the marks of marker 0), 10111-10113 bit 1, 10115-10118 bit 3 (marker 1), and from 10121 on
// five codes for each marker 2..29, bit marker + 2. The codes past marker 29 (up to 10274) belong
// to no marker and give no bit, so that none of them lands on the bit of marker 0 or 1.
uint32_t MarkBitOfCode(int code) {
  if (code >= 10101 && code <= 10104) return 0x1;
  if (code >= 10105 && code <= 10108) return 0x4;
  if (code >= 10111 && code <= 10113) return 0x2;
  if (code >= 10115 && code <= 10118) return 0x8;
  if (code >= 10121 && code <= 10274) {
    int marker = 2 + (code - 10121) / 5;
    if (marker < kMarkerCount) return 1u << (marker + 2);
  }
  return 0;
}

}  // namespace

int CurrentMarker() {
  const Ond& ond = TheOnd();
  if (!ond.plan_markers) return -1;
  return reinterpret_cast<const int8_t*>(ond.plan_markers)[6];
}

uint32_t CurrentPageMarks() {
  const Ond& ond = TheOnd();
  int page = ond.plan_state ? ond.plan_state->current_page : 0;
  if (page < 1 || page > kPageCount) return 0;
  return static_cast<uint32_t>(ond.page_marks[page - 1]);
}

bool MarkerHasMarks(int marker, uint32_t mask) {
  if (!HasCurrentMarker(marker)) return false;
  if (marker == 0) return (mask & (0x1 | 0x4)) != 0;
  if (marker == 1) return (mask & (0x2 | 0x8)) != 0;
  return ((mask >> 4) >> (marker - 2) & 1u) != 0;
}

uint32_t SheetMarkerMask() {
  uint32_t mask = 0;
  DrawingDataAdress(1);
  rewind_record();
  while (next_record(DC_WALK_ALL, 1) != 0) mask |= MarkBitOfCode(GetGrafikType());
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
  uint32_t mask = flag ? static_cast<uint32_t>(pageMarkWord) : SheetMarkerMask();
  const bool noMarks = !active || mask == 0;
  for (int button : {31732, 31734, 31736}) DisabledSTROVANToolBar(button, noMarks);
  const bool noMarkerMarks = noMarks || !MarkerHasMarks(marker, mask);
  for (int button : {31731, 31733, 31735}) DisabledSTROVANToolBar(button, noMarkerMarks);
}

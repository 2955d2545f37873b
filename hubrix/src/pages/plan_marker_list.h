// The rules of the plan-marker list dialog (plan_marker_list_dialog.cpp) that need no window: the
// Sequence repair, the placeholder row, moving and removing markers, the delete-marks scope and
// the marks each marker has on this and other pages.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "plan_markers.h"

namespace hubrix {

// The three choices of the delete-marks button, from the options and the work copy's marker.
void GetMarkerDeleteScope(bool* markerOnly, bool* pageOnly, bool* widened);
// Per marker: bit 0 earlier codes on this sheet, 1 marks on this sheet, 2 and 3 on other pages.
void CollectMarkerUsage(uint8_t* usage);
bool HasMarksToDelete(const uint8_t* usage, int current, bool markerOnly, bool pageOnly, bool widened);
// Two records sharing a Sequence, or a Sequence beyond the list.
bool HasMarkerSequenceFault(PlanMarkerSet* set);
// Repeats moved up, then gaps closed: the Sequences become 1..n.
void RepairMarkerSequences(PlanMarkerSet* set);
// Moves the current marker (2..29) to the list position (at least 2); false when nothing moved.
bool MoveListMarker(PlanMarkerSet* set, MarkerDisplayOrder* order, int target);
// Removes the current marker unless it is 0 or 1, stored, has marks or has no name (messages
// 1652 to 1657, or a beep); true when removed.
bool DeleteListMarker(HWND dialog, PlanMarkerSet* set, MarkerDisplayOrder* order, const uint8_t* usage);
// OK is enabled once the work copy differs from the open set.
void UpdateMarkerOkButton(HWND dialog);
// The common open dialog on the template's name and folder of the marker settings (button text
// `buttonTextId`); the choice is stored back into the settings. Non-zero when a file was chosen.
int ChooseMarkerTemplateFile(HWND owner, int buttonTextId);
// Merges the template `source` into `set` (its list order `order`): markers 0 and 1 take the
// template's record when their outline, line or fill differ; a listed marker 2..29 takes the
// attributes of the template marker of the same name (keeping its Sequence); every other named
// template marker fills the placeholder row, which gets a new one after it, while there is room.
void MergeMarkerTemplateInto(PlanMarkerSet* set, MarkerDisplayOrder* order, const PlanMarkerSet& source);

}  // namespace hubrix

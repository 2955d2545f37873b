// The element tool's attribute list: one row per attribute of the element the tool was opened
// for (a label, a value and the row's flag word), by its kind and, for drawing records, by the
// record's graphic type; and what the sub-dialogs of the rows read afterwards.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "libs/potentials/potential_sign_record.h"

namespace schemora {

// What the list leaves for the sub-dialogs of its rows.
struct AttributeListState {
  int placeIndex = -1, placePanel = 0;  // a mounting place's index (number - 1) and panel
  int currentPart = -1;                 // the device's symbol part (index) the tool was opened on
  int currentBoxPoint = -1;             // the box terminal point (index) under the pointer
  int currentBoxPart = -1;              // the box part (index) the tool was opened on
  int currentCore = 0, currentCable = 0;  // a cable mark's core and cable (1-based, 0 none)
  int fieldMarkIndex = 0;                 // the field (index) a field cable mark names
  int cableField = 0;                     // the cable field number of a cable mark's cell
  // The device's parts and box points with optical fibres and jacks.
  int partFibres = 0, partJacks = 0, boxFibres = 0, boxJacks = 0;
  potentials::PotencialSignRecord potentialSign{};
};
AttributeListState& AttributeList();

// Empties the list (item count 0, no current item) and appends the rows of the element tool's
// current element. A plain symbol whose cell carries the box bit becomes a box symbol (kind 106).
// Nothing for a null list.
void FillElemAttributeList(HWND list, ListControlDesc& desc);

}  // namespace schemora

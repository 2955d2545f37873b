// The host's element events on the single-line pages: a double click on a bus-wire line, an
// equipment or a plain single-line symbol, the module's items of the right-button menu and what
// they run, the host's delete commands on an equipment (run as the module's delete, so that the
// device record follows), the attribute window's requests and the commands about to run (which
// clear the frame of the equipment the list's go-to found). The start puts the three callbacks
// into the host record and the exit takes them out again.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "frame/element_callbacks.h"

namespace linova {

// The element's identity as the module tells its elements apart.
enum SingleLineElementClass {
  kOtherElement = 0,
  kEquipmentGroup = 1,  // a group of graphic type 640000
  kPlainSymbolGroup,    // a group of graphic type 200000 whose symbol is of kind 5
  kBusWireLine,         // a line of graphic type 14001 + bus-wire slot (0..254)
};
// The record at `record` of that record type read (it becomes the current record) and classed.
SingleLineElementClass ClassifySingleLineRecord(int recordType, char* record);

// The three host callbacks SingleLineElementEvent, SingleLineElementCommand and
// SingleLineContextMenu are declared in frame/element_callbacks.h.

// -1 handled (and changed), 1 handled without a change, 0 not the module's element.
int ElementDoubleClick(int recordType, char* record);
// A command on the designated element; flag 1 when it comes from the element's menu.
int ElementContextCommand(int command, int flag);
// 622, 8801, 13003, 13004, 13005 and 13038 keep the found equipment's frame, any other clears it.
bool CommandKeepsFoundEquipmentFrame(int command);

}  // namespace linova

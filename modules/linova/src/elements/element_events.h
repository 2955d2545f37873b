// The host's element events on the single-line pages: a double click on a bus-wire line, an
// equipment or a plain single-line symbol, the module's items of the right-button menu and what
// they run, the host's delete commands on an equipment (run as the module's delete, so that the
// device record follows), the attribute window's requests and the commands about to run (which
// clear the frame of the equipment the list's go-to found). The start puts the three callbacks
// into the host record and the exit takes them out again.
#pragma once

#include <stdint.h>

#include <windows.h>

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

// The element event callback. Events: 6 double click (record type, record address); 7 a command
// on the designated element (command, flag); 9 and 10 the attribute window for the element of that
// record type; 11 the log tip at the pointer; 32001 a command about to run. Other events: 0.
int32_t SingleLineElementEvent(int32_t event, intptr_t recordType, intptr_t value, intptr_t argument);
// The element command hook: 367 and 643 on a designated equipment run the module's delete (1, or
// 2 after the chain was cleared when the delete ended the command); anything else 0.
int32_t SingleLineElementCommand(int32_t command, int32_t recordType);
// The context-menu builder: 0 the central library's menu filled (nothing designated), 1 no module
// items, 2 module items added.
int32_t SingleLineContextMenu(HMENU menu);

// -1 handled (and changed), 1 handled without a change, 0 not the module's element.
int ElementDoubleClick(int recordType, char* record);
// A command on the designated element; flag 1 when it comes from the element's menu.
int ElementContextCommand(int command, int flag);
// 622, 8801, 13003, 13004, 13005 and 13038 keep the found equipment's frame, any other clears it.
bool CommandKeepsFoundEquipmentFrame(int command);

}  // namespace linova

// The host's element callbacks the start puts into the host record and the exit takes out again
// (elements/element_events.cpp defines them; the elements folder sits above the frame).
#pragma once

#include <stdint.h>

#include <windows.h>

namespace linova {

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

}  // namespace linova

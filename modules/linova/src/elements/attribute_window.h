// The attribute window of the single-line pages: the host's element tool "ElemToolDlg" beside the
// pointer with the attributes of the element under it (a bus-wire line, an equipment with its
// device's data, a plain single-line symbol, a context text, a main apparatus table) and its
// geometry (the line's points, the text's reference, the group's reference with the mirror row).
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace linova {

// The window kinds: 2 bus-wire line, 5 context text, 248 equipment or plain symbol, 201 main
// apparatus table.
enum AttributeWindowKind { kNoAttributeKind = 0, kBusWireAttributes = 2, kTextAttributes = 5,
                           kTableAttributes = 201, kGroupAttributes = 248 };
// The kind of the current record (as the host read it) of that record type.
int AttributeKindOfCurrentRecord(int recordType);
// Events 9 (event9 true: the page redrawn when the window closes) and 10 (the host's element-tool
// mode word read and cleared; 3 resets the designation when the window closes). 1 when a window
// was opened, 0 for an element of no kind.
int ShowElementAttributes(int recordType, bool event9);
INT_PTR CALLBACK AttributeToolWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The attribute rows of the current record for a window kind (the list emptied first).
void FillSingleLineAttributes(HWND list, ListControlDesc& desc, int kind);

}  // namespace linova

// The circuit module's element tool: the floating window that shows one drawing record or logical
// element with its attributes and geometry, opened by the host through the request callback.
#pragma once

#include <windows.h>

#include <drawcore.h>

namespace schemora {

// The module-wide state of the one element tool.
struct ElementToolState {
  int kind = 0;           // ElementKind
  int cell = 0;           // packed anchor cell of a logical element
  int graphicType = 0;    // graphic type of the current drawing record, 0 for a logical element
  int refreshOnClose = 0;
  int resetDesignationOnClose = 0;
  int secondList = -1;    // the secondary list shown (elementtool::ToolList), -1 none
  // The sample symbol styles that the connection points' attribute lines leave for their rows:
  // rows flagged 0x2000000 are painted with the first, rows flagged 0x1000000 with the second.
  SymbolStyleData samples[2] = {};
};
ElementToolState& ElementTool();

// Requests 9 (value 0, refresh 1) and 10 (value and refresh 0): 1 when the tool was opened.
int OpenElemToolForElement(int kind, int value, int refresh);
// Request 11: the tool for the logical element under the mouse cursor; 1 when opened.
int OpenElemToolAtCursor();
INT_PTR CALLBACK ElemToolWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora

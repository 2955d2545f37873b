// The plan append's strip and wire-type redirection dialogs "SorkapocsAtiranyitBox" and
// "VezetekAtiranyitBox": one frame for both. The used source items are listed by their order with
// their targets; a target is chosen in the kind's chooser (1616, Insert, double click), undone
// (1615, Delete) or all undone (1513), also from the right button's menu. OK keeps the changes;
// Cancel puts the whole append state back as it was when the dialog opened.
#pragma once

#include <windows.h>

namespace schemora {

// The list controls of the two dialogs.
constexpr int kAppendStripList = 1652;
constexpr int kAppendWireTypeList = 1651;

// IDOK or IDCANCEL.
INT_PTR ShowAppendTerminalRedirectBox(HWND owner);
INT_PTR ShowAppendWireRedirectBox(HWND owner);

}  // namespace schemora

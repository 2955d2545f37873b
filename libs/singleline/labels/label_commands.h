// The label commands of the single-line module: 13610 the bus-wire label, 13609 the location
// label; the shared dialog of their settings ("KorvezetekBelyegBox", "SzerBelyegBox").
#pragma once

#include <windows.h>

#include "libs/singleline/labels/label_table.h"

namespace linova {

// 13610 and 13609: the settings dialog over the host main window; after OK (a changed setting
// written back into the system state block) the label follows the pointer and is placed once.
void BusWireLabelCommand();
void LocationLabelCommand();

// The rows of the open field's labels: the bus wires in their order (those without a text only
// with the all-entries setting), the numbered places in the order of their numbers (those not in
// use only with the all-entries setting).
LabelTable BusWireLabelRows(const LabelSettings& settings);
LabelTable LocationLabelRows(const LabelSettings& settings);

INT_PTR CALLBACK LabelDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova

// What the bus-wire dialogs read of the carrying module: the host records and the module's
// resource library from the module framework's state, the help file the module shows and its
// choice of the bus-wire line style.
#pragma once

#include <windows.h>

#include "common/base/module_records.h"

namespace buswires {

using common::Host;
using common::MainWindow;
using common::Resources;
using common::Settings;
using common::TheOnd;

// The carrying module's help file, for the dialogs' help buttons and F1; the module sets it at its
// start (null or empty: no help file).
void SetBusWireHelpPath(const char* path);
const char* BusWireHelpPath();
// Whether the module draws bus wires in the project's line style A (else B): the module's own
// display switch, asked each time (null: style B).
void SetBusWireLineStyleSwitch(bool (*styleA)());
bool BusWireLineStyleA();
// Whether the list and the selection warn of an inconsistent bus-wire order before they open
// (messages 444 and 442): on unless the carrying module turns it off at its start, as the
// single-line module does.
void SetBusWireOrderCheck(bool on);
bool BusWireOrderCheck();

}  // namespace buswires

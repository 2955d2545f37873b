// The commands of the chart module's features that its frame dispatches to (declared here so that
// the frame includes none of them): the chart dialog of command 13501, the state of a run and the
// device routine variants.
#pragma once

namespace chartix {

// "AramTablaBox" modally over the host main window (command 13501).
void ShowChartDialog();
// True while a generation run's worker runs.
bool ChartRunActive();
// The module's variants of the shared device routines on (the opening) or off (the exit).
void SetChartDeviceVariants(bool on);

}  // namespace chartix

// The chart module's variants of two shared device routines, set as switches of the shared
// routines while the module runs: the duplicate terminal-name check asks the device's answer byte
// first, and the attribute texts of a type of the project's own data come from the device master
// that the device-table run holds open as unit 2.
#pragma once

#include "common/devices/device_checks.h"

namespace chartix {

// Both switches on (the module's opening) or off (its exit).
void SetChartDeviceVariants(bool on);
// 1 when two terminal points of the current device show the same name: only for a device whose
// answer byte has bit 0 set and bit 1 clear (else 0 at once). With stopAtFirst the first pair ends
// the check and nothing is reported; otherwise every pair is reported from both sides.
int FindDuplicateTerminalNames(int stopAtFirst, TerminalReportProc report);

}  // namespace chartix

// The analysis' own form of the duplicate terminal-name check: the device's check mode decides
// which pairs count (bit 1 none, bit 0 every pair, neither only a pair whose first terminal
// carries a connection in the device reference list), and the connection entries are read from
// the list only when a pair needs them.
#pragma once

#include "common/devices/device_checks.h"

namespace analyra {

// On the current device. Check mode (checkOnly 1): 1 at the first pair that counts, else 0.
// Report mode: every pair that counts goes to the report callback; the answer is 0.
int ReportDuplicateTerminalNames_Analyra(int checkOnly, TerminalReportProc report, int device);

// The group and item counts the device reference reads expect, from the current device.
void UseCurrentDeviceReferenceCounts();

}  // namespace analyra

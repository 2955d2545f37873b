// The chart module's device routine variants.
#include "devicetable/device_variants.h"

namespace chartix {

void SetChartDeviceVariants(bool on) {
  common::DeviceRoutines().duplicateCheckByAnswer = on;
  common::DeviceRoutines().attributesFromOpenDeviceUnit = on;
}

int FindDuplicateTerminalNames(int stopAtFirst, TerminalReportProc report) {
  return ReportDuplicateTerminalNames(stopAtFirst, report);
}

}  // namespace chartix

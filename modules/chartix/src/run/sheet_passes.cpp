// The seams of the sheet passes.
#include "run/sheet_passes.h"

#include "base/chartix_state.h"
#include "common/report/error_report.h"

namespace chartix {

int WriteDeviceTableSheets(const DeviceTableRows&) {
  WriteErrorReportLine(REPORT_CONTINUATION, ResourceText(171, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zat lapok: m\xe9g nem k\xe9sz\xfcltek el (not built yet)").c_str());
  return 0;
}

int WriteCableTableSheets() {
  WriteErrorReportLine(REPORT_CONTINUATION, ResourceText(172, "K\xe1" "bel t\xe1" "bl\xe1zat lapok: m\xe9g nem k\xe9sz\xfcltek el (not built yet)").c_str());
  return 0;
}

}  // namespace chartix

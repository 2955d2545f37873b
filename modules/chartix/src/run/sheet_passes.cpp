// The seam of the cable pass.
#include "run/sheet_passes.h"

#include "base/chartix_state.h"
#include "common/report/error_report.h"

namespace chartix {

int WriteCableTableSheets() {
  WriteErrorReportLine(REPORT_CONTINUATION, ResourceText(172, "K\xe1" "bel t\xe1" "bl\xe1zat lapok: m\xe9g nem k\xe9sz\xfcltek el (not built yet)").c_str());
  return 0;
}

}  // namespace chartix

// The DXF export dialog of a page: not built yet, so nothing is written.
#include "dxf/dxf_export.h"

namespace printel {

void DxfExportPage() {}

}  // namespace printel

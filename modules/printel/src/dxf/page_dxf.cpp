// A page written as a DXF file.
#include "dxf/page_dxf.h"

#include "common/base/module_state.h"
#include "core/printel_state.h"
#include "dxf/dxf_export.h"
#include "records/appl_dll_vez_mu.h"

namespace printel {

void ExportPageDxf() {
  ApplDllVezMu* host = common::Module().host;
  // A circuit sheet is drawn in sheet millimetres: its export leaves the host's scale at 1.0.
  if (PlanKindOfPage() == kCircuitSheets && host && host->drawing_size) host->drawing_size->drawingScale = 1.0;
  DxfExportPage();
}

}  // namespace printel

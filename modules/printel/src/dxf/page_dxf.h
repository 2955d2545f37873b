// A page written as a DXF file (mode 0 of the entry).
#pragma once

namespace printel {

// The DXF export of the current page: for a circuit sheet the host's drawing scale set to 1.0,
// then the export dialog.
void ExportPageDxf();

}  // namespace printel

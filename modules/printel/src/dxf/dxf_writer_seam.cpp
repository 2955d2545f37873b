// What the export dialog takes of the page output's DXF writer, which is not built yet: no file is
// written (so no settings are saved), the file-name dialog and the About box show nothing.
#include "dxf/page_dxf.h"

namespace printel {

bool WritePageDxfFile(HWND, const char*, const DxfExportSettings&) { return false; }

void BrowseDxfTarget(HWND, DxfExportSettings&) {}

void ShowDxfAboutBox(HWND, HINSTANCE) {}

}  // namespace printel

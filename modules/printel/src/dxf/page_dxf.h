// A page written as a DXF file (mode 0 of the entry), and what the export dialog takes of the page
// output's DXF writer: the writer with its progress window, the file-name dialog and the About box.
#pragma once

#include <windows.h>

#include "dxf/dxf_settings.h"

namespace printel {

// The DXF export of the current page: for a circuit sheet the host's drawing scale set to 1.0,
// then the export dialog.
void ExportPageDxf();

// The page written to the target with the settings' version and options, under the progress
// window "DxfKeszulBox"; true when the file is complete in place (a failed write leaves an older
// file of that name as it was).
bool WritePageDxfFile(HWND owner, const char* target, const DxfExportSettings& settings);
// The file-name dialog over "*.DXF"; a chosen name goes into the settings (the folder closed by a
// backslash) and into items 2001 and 2002.
void BrowseDxfTarget(HWND dialog, DxfExportSettings& settings);
// The About box with Gatrix's string 1 and this export's version text.
void ShowDxfAboutBox(HWND owner, HINSTANCE library);

}  // namespace printel

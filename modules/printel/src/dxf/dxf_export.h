// The DXF export dialog of a page and its settings.
#pragma once

namespace printel {

void DxfExportPage();

}  // namespace printel

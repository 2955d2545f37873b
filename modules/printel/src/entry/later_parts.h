// The parts of this library that are not built yet, behind the calls that will reach them.
#pragma once

namespace printel {

// The one-page print settings dialog with its preview: 1 print, 0 print nothing. Not built yet:
// it answers 1 and changes nothing, so the page prints with the record's values.
int PagePrintSettingsDlg();

}  // namespace printel

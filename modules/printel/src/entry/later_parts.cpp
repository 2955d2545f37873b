// The parts of this library that are not built yet.
#include "entry/later_parts.h"

namespace printel {

int PagePrintSettingsDlg() { return 1; }

}  // namespace printel

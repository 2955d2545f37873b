// The device editor's side of the nominal data view (libs/masterdialogs/nominal_view): its choice
// from the editor's state and the arrangement symbol names of the current scope.
#pragma once

#include <string>

#include <windows.h>

#include "libs/masterdialogs/nominal_view.h"

namespace datora {

// The unit of the open manufacturer's arrangement symbol store (17..127), below 17 when none is
// open; the device editor sets it when it opens one.
int& MakerArrangementUnit();
// The name of arrangement symbol n: from the maker's arrangement store in the qualified scope
// ("Nincs elnevezve..." while none is open), else from the local store (unit 6).
std::string ArrangementSymbolName(int symbol);
// The view over the device editor's current type and nominal entry.
void ShowNominalDataView(HWND owner);

}  // namespace datora

// The other modules' settings dialogs run from the hub while those modules are not loaded: each
// with the project and its current field opened around it, the accepted record saved to the
// project. The dialogs themselves are the carried libraries' (libs/analysissettings/, ...), on the
// templates this module's resource library takes in.
#pragma once

#include <windows.h>

namespace setvane {

// Hub button 15004: the analysis settings "SetElemzesBox" with the cable sign mode and the gland
// selection reached from it. 1 after OK (the record saved to the project), 0 otherwise.
int OpenAnalysisSettings(HWND owner);

}  // namespace setvane

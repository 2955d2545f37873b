// The editors of the module's feature folders that the shell runs, declared here instead of
// included, so that the shell stays below them.
#pragma once

#include <windows.h>

namespace datora {

// The material editor on the open material store (editors/material_editor).
int OpenMaterialEditor(HWND parent);
// The device editor on the open device store (devices/device_editor).
int OpenDeviceEditor(HWND owner);
// The lists of the qualified optical database (editors/optical_database).
void EditOpticalDatabase(HWND mainDialog);
// The symbol database editor window of kinds 1..5 (symbols/symbol_editor).
int OpenSymbolDataBaseEditor(HWND owner, int kind);

}  // namespace datora

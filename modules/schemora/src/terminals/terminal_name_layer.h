// The drawing layer of the terminal designation texts: the host layer whose name is the module's
// message 191 ("Sorkapocs nevek..."), found, made when missing, or replaced by a usable one, and
// the display mode combo (32020) of the dialogs that show the layer.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kLayerModeCombo = 32020;

// The layer's name (at most 18 characters, loaded once).
const char* TerminalNameLayerName();
// 1 with the first layer 1..255 carrying the name, else 0 (the out value untouched).
int FindTerminalNameLayer(int* layer);
// The named layer, or the first layer without a name given the name (display mode 1, the host's
// layers-changed word 1). All 255 names used: a beep, 0, and the out value as it was.
int EnsureTerminalNameLayer(int* layer);
// A layer 1..255 that still has a name stays; else the named layer; else the host's current one.
void ResolveTerminalNameLayer(int* layer);
// The three display mode texts in combo 32020 with the layer's mode selected; enabled only for
// the named layer.
// The three display modes in combo 32020 with the layer's own chosen (the texts of host strings 77,
// 78 and 119); the caller decides whether the combo is enabled.
void FillLayerModeComboItems(HWND dialog, int layer);
void FillLayerModeCombo(HWND dialog, int layer);
// The combo's choice (0..2) as the named layer's display mode; nothing for another layer.
void StoreLayerModeCombo(HWND dialog, int layer);

}  // namespace schemora

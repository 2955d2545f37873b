// The layer of the terminal designation texts (see terminal_name_layer.h).
#include "terminals/terminal_name_layer.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Treats the terminal designation layer as a name in the host's drawing size block: it is
// recognised by comparing names and created by writing the name into an empty slot. The block is
// reached through Layers(), which is null without a host, so its users test it first. The mode
// combo is filled from a layer's state word and stored back into it. Layer numbers count from 1
// while the arrays count from 0, hence the minus ones.
constexpr int kLayerNameMessage = 192;
constexpr int kLayerNameChars = 18;
constexpr int kModeTextChars = 11;
constexpr int kLayers = DC_LAYER_COUNT;
// Taken from the array itself, so a layer number is checked against this before layerStates is
// touched, separately from the name limit.
constexpr int kLayersWithMode = static_cast<int>(sizeof(DrawingSizeBlock::layerStates) / sizeof(int16_t));

DrawingSizeBlock* Layers() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_size : nullptr;
}

// The caller must have checked the layer range. The compare is bounded by the field size, so a
// name filling its whole field is not read past.
bool NameIs(const DrawingSizeBlock* b, int layer, const char* name) {
  return strncmp(b->layerNames[layer - 1], name, sizeof b->layerNames[0]) == 0;
}

bool IsNamedLayer(int layer) {
  const DrawingSizeBlock* b = Layers();
  return b && layer >= 1 && layer <= kLayers && NameIs(b, layer, TerminalNameLayerName());
}

}  // namespace

const char* TerminalNameLayerName() {
  static char name[kLayerNameChars + 1] = {};
  static bool loaded = false;
  // The first call settles the text for the rest of the run, the fallback included.
  if (!loaded) {
    char text[64] = {};
    if (Resources()) LoadStringA(Resources(), kLayerNameMessage, text, sizeof text);
    CopyTextToField(name, text[0] ? text : "Sorkapocs nevek...", kLayerNameChars);
    loaded = true;
  }
  return name;
}

int FindTerminalNameLayer(int* layer) {
  const DrawingSizeBlock* b = Layers();
  if (!b) return 0;
  for (int n = 1; n <= kLayers; ++n)
    if (NameIs(b, n, TerminalNameLayerName())) {
      if (layer) *layer = n;
      return 1;
    }
  return 0;
}

int EnsureTerminalNameLayer(int* layer) {
  if (FindTerminalNameLayer(layer)) return 1;
  DrawingSizeBlock* b = Layers();
  if (!b) return 0;
  for (int n = 1; n <= kLayers; ++n) {
    if (b->layerNames[n - 1][0]) continue;
    memset(b->layerNames[n - 1], 0, sizeof b->layerNames[0]);
    // The field was zeroed and one byte is held back, so the stored name stays terminated.
    strncpy(b->layerNames[n - 1], TerminalNameLayerName(), sizeof b->layerNames[0] - 1);
    if (n <= kLayersWithMode) b->layerStates[n - 1] = 1;
    b->changed = 1;
    if (layer) *layer = n;
    return 1;
  }
  MessageBeep(0);
  return 0;
}

void ResolveTerminalNameLayer(int* layer) {
  const DrawingSizeBlock* b = Layers();
  if (!layer || !b) return;
  // Any named layer is accepted here, not just the designation layer.
  if (*layer >= 1 && *layer <= kLayers && b->layerNames[*layer - 1][0]) return;
  if (FindTerminalNameLayer(layer)) return;
  *layer = b->currentLayer;
}

void FillLayerModeComboItems(HWND dialog, int layer) {
  static char texts[3][kModeTextChars + 1] = {};
  static bool loaded = false;
  if (!loaded) {
    const int ids[3] = {77, 78, 119};
    const char* fallbacks[3] = {" --- ", "Normál", "Háttér"};
    ApplDllVezMu* host = Host();
    for (int i = 0; i < 3; ++i) {
      char text[64] = {};
      if (host && host->resource_instance) LoadStringA(host->resource_instance, static_cast<UINT>(ids[i]), text, sizeof text);
      CopyTextToField(texts[i], text[0] ? text : fallbacks[i], kModeTextChars);
    }
    loaded = true;
  }
  HWND combo = GetDlgItem(dialog, kLayerModeCombo);
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // The texts go in by mode value, so the combo index is the mode itself.
  for (const char* t : texts) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  const DrawingSizeBlock* b = Layers();
  const int mode = b && layer >= 1 && layer <= kLayersWithMode ? b->layerStates[layer - 1] : 0;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(mode >= 0 && mode <= 2 ? mode : 0), 0);
}

void FillLayerModeCombo(HWND dialog, int layer) {
  FillLayerModeComboItems(dialog, layer);
  EnableWindow(GetDlgItem(dialog, kLayerModeCombo), IsNamedLayer(layer) ? TRUE : FALSE);
}

void StoreLayerModeCombo(HWND dialog, int layer) {
  DrawingSizeBlock* b = Layers();
  if (!b || !IsNamedLayer(layer) || layer > kLayersWithMode) return;
  const int i = static_cast<int>(SendDlgItemMessageA(dialog, kLayerModeCombo, CB_GETCURSEL, 0, 0));
  // CB_ERR (-1) from a combo without a selection fails the range test and leaves the mode alone.
  if (i >= 0 && i <= 2) b->layerStates[layer - 1] = static_cast<int16_t>(i);
}

}  // namespace schemora

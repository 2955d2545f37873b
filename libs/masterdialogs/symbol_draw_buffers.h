// The drawing work environment of the symbol and device editors: while such an editor window is
// open it draws into a graphic store of its own (128000 bytes, with its own undo buffer) installed
// as the host's sheet store, and may change the host's drawing settings, sizes and colours. The
// host's blocks are copied aside when the buffers are made and copied back when they are freed.
#pragma once

#include <stdint.h>

#include <drawcore.h>

namespace datora {

constexpr int kSymbolStoreBytes = 128000;
constexpr int kDrawingColourCount = 9;  // the settings block's words 12080 .. 12112
constexpr int kHostBlock145Bytes = 9;

struct SymbolDrawBuffers {
  HGLOBAL memory = nullptr;
  char* data = nullptr;          // the locked graphic store
  void* undo = nullptr;          // Drawcore's undo buffer (first int32 700)
  DrawStoreHeader state = {};    // the store's walk and length
  DrawingStoreDescriptor sheet = {};         // installed as the sheet store
  DrawingStoreDescriptor* previousSheet = nullptr;  // the host's, given back when freed
  char* pasteStore = nullptr;    // the paste store the editors load symbol drawings into
  bool held = false;             // the host's blocks are copied aside
  DrawingSettingsBlock savedSettings;
  DrawingSizeBlock savedSizes;
  uint8_t savedBlock145[kHostBlock145Bytes] = {};
  HWND savedCommandWindow = nullptr;  // the handle behind the host's +133
  int32_t savedColours[kDrawingColourCount] = {};
  uint8_t currentLayer = 0;
};
SymbolDrawBuffers& DrawBuffers();

// The nine drawing colours of the host's settings block into the module, and back.
void SaveDrawingColours();
void RestoreDrawingColours();
// The colour option of a drawing editor, `bit` of the application record's colour word: set shows
// the editor's own set of the nine colours, clear the host's own set (the one kept aside above).
// 1642 flips it: from set to clear the colours shown become the editor's set and the host's set
// comes back; from clear to set the host's set is kept aside and the editor's set shown.
void ToggleEditorColours(uint32_t& colourWord, uint32_t bit, int32_t editorSet[kDrawingColourCount]);
// Before an editor writes the host's settings to its settings file: with the bit clear the host's
// set is kept aside and the editor's set shown, so that the file always carries the editor's set.
void ShowEditorColoursForSaving(uint32_t colourWord, uint32_t bit, const int32_t editorSet[kDrawingColourCount]);
// The project's display block as a drawing editor of the project scope keeps it: the fonts,
// colours and line widths whose switch the project sets, taken when the editor opens and given to
// the host's sheet settings (drawing-size block: fonts at +362, pen colours at +92, line widths at
// +220) before the editor writes its settings file on closing.
struct ModuleDisplayBlock {
  bool fonts = false, colours = false, lineWidths = false;
  char fontTable[8][42] = {};
  int32_t colourTable[32] = {};
  double widthTable[8] = {};
};
ModuleDisplayBlock& ModuleDisplay();
void ProjectDisplayBlockToModule();
void ModuleToHostDisplayBlock();
// When an editor window goes: the cursor clipped to the host's window rectangle again and the
// host's window and view rectangles put back from their copies.
void RestoreHostWindowRects();
// 1 when the graphic store, its lock and the undo buffer all exist (the host's blocks then are
// held and the store is the sheet store), else 0 with the host untouched.
int CreateSymbolDrawBuffers();
// Gives the host its blocks, handle and sheet store back and frees the store and undo buffer.
void FreeSymbolDrawBuffers();

}  // namespace datora

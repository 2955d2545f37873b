/*
 * Lends the symbol editors a drawing store of their own and gives the host its state back
 * afterwards. Creating saves the host's settings, sizes and current sheet and then puts the
 * editor's sheet in place; freeing undoes this, and both work on the one shared buffers object.
 * The colour functions swap the host's display colours with an editor set through a single save
 * slot in that object. Separately, project display tables pass through a module block on their way
 * to the host.
 */
#include "libs/masterdialogs/symbol_draw_buffers.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/masterdialogs/dialog_host.h"

namespace datora {

namespace {

void ShowBufferError(const char* text) { BaseMessageBox(GetFocus(), text, "ERROR", MB_ICONSTOP | MB_OK); }

// Copes with a half-made set, since each part is checked before it is released. Clearing the
// pointers makes a second call do nothing.
void GiveBackStore(SymbolDrawBuffers& b) {
  if (b.memory) {
    if (b.data) GlobalUnlock(b.memory);
    GlobalFree(b.memory);
  }
  if (b.undo) ReleaseUndoBuffer(b.undo);
  b.memory = nullptr;
  b.data = nullptr;
  b.undo = nullptr;
}

}  // namespace

SymbolDrawBuffers& DrawBuffers() {
  static SymbolDrawBuffers buffers;
  return buffers;
}

// There is one slot, so a second save without a restore in between overwrites the colours saved
// first.
void SaveDrawingColours() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  memcpy(DrawBuffers().savedColours, host->drawing_settings->displayColours, sizeof DrawBuffers().savedColours);
}

void RestoreDrawingColours() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  memcpy(host->drawing_settings->displayColours, DrawBuffers().savedColours, sizeof DrawBuffers().savedColours);
}

namespace {
void ShowColours(const int32_t set[kDrawingColourCount]) {
  ApplDllVezMu* host = Host();
  if (host && host->drawing_settings)
    memcpy(host->drawing_settings->displayColours, set, sizeof host->drawing_settings->displayColours);
}
}  // namespace

// The bit tells whose colours are displayed: set means the editor's. Switching off first copies
// the displayed colours into editorSet, so changes made meanwhile survive until the next switch
// on; restoring before that copy would lose them.
void ToggleEditorColours(uint32_t& colourWord, uint32_t bit, int32_t editorSet[kDrawingColourCount]) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  if (colourWord & bit) {
    memcpy(editorSet, host->drawing_settings->displayColours, sizeof host->drawing_settings->displayColours);
    RestoreDrawingColours();
    colourWord &= ~bit;
  } else {
    SaveDrawingColours();
    ShowColours(editorSet);
    colourWord |= bit;
  }
}

// With the bit set the editor's colours are already displayed, and saving again would put them in
// the slot over the host's. The bit is left alone here, so the caller brings the host's colours
// back with RestoreDrawingColours.
void ShowEditorColoursForSaving(uint32_t colourWord, uint32_t bit, const int32_t editorSet[kDrawingColourCount]) {
  if (colourWord & bit) return;
  SaveDrawingColours();
  ShowColours(editorSet);
}

ModuleDisplayBlock& ModuleDisplay() {
  static ModuleDisplayBlock block;
  return block;
}

// The block is emptied before the checks, so without project settings all three flags are false
// and ModuleToHostDisplayBlock copies nothing. A table is taken over only when its own flag is
// set.
void ProjectDisplayBlockToModule() {
  ModuleDisplayBlock& m = ModuleDisplay();
  m = ModuleDisplayBlock();
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->project_display_settings) return;
  const ProjectDisplaySettings& d = *ond->project_display_settings;
  m.fonts = d.use_fonts != 0;
  m.colours = d.use_colours != 0;
  m.lineWidths = d.use_line_widths != 0;
  if (m.fonts) memcpy(m.fontTable, d.fonts, sizeof m.fontTable);
  if (m.colours) memcpy(m.colourTable, d.colours, sizeof m.colourTable);
  if (m.lineWidths) memcpy(m.widthTable, d.line_widths, sizeof m.widthTable);
}

void ModuleToHostDisplayBlock() {
  const ModuleDisplayBlock& m = ModuleDisplay();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size) return;
  DrawingSizeBlock& z = *host->drawing_size;
  if (m.fonts) memcpy(z.fonts, m.fontTable, sizeof z.fonts);
  if (m.colours) memcpy(z.colours, m.colourTable, sizeof z.colours);
  if (m.lineWidths) memcpy(z.lineWidths, m.widthTable, sizeof z.lineWidths);
}

void RestoreHostWindowRects() {
  ApplDllVezMu* host = Host();
  if (!host) return;
  ClipCursor(&host->window_rect_copy);
  host->window_rect = host->window_rect_copy;
  host->view_rect = host->view_rect_copy;
  SetCursorRect(1);
}

// Returns 1 when the store is in place, also when it already was, and 0 with nothing held when the
// host's blocks, the memory or the undo buffer cannot be had.
int CreateSymbolDrawBuffers() {
  SymbolDrawBuffers& b = DrawBuffers();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings || !host->drawing_size) return 0;
  // Made twice without a free in between would lose the host's blocks held the first time.
  if (b.held) return 1;
  SaveDrawingColours();
  b.savedCommandWindow = host->command_window ? *host->command_window : nullptr;

  b.memory = GlobalAlloc(GMEM_FIXED, kSymbolStoreBytes);
  if (!b.memory) ShowBufferError("SYM01 Gr");
  b.data = b.memory ? static_cast<char*>(GlobalLock(b.memory)) : nullptr;
  if (b.memory && !b.data) ShowBufferError("SYM02 Gr Lock");
  void* undo = CreateUndoBuffer();
  // The buffer's first 32-bit value tells whether it is usable, so a non-null pointer alone is not
  // enough.
  if (undo && *static_cast<const int32_t*>(undo) == DC_UNDO_BUFFER_VALID) b.undo = undo;
  else if (undo) ReleaseUndoBuffer(undo);  // not a usable one: counts as missing, given back
  // Failures above fall through to this one exit, which releases whichever part was obtained. The
  // host's settings and sheet have not been changed yet, so nothing needs restoring.
  if (!b.data || !b.undo) {
    GiveBackStore(b);
    return 0;
  }
  memset(b.data, 0, kSymbolStoreBytes);

  // The copies must be taken before drawingStoreSize is overwritten below, or freeing would put
  // the editor's store size back into the host.
  memcpy(&b.savedSettings, host->drawing_settings, sizeof b.savedSettings);
  memcpy(&b.savedSizes, host->drawing_size, sizeof b.savedSizes);
  if (host->reserved_145) memcpy(b.savedBlock145, host->reserved_145, sizeof b.savedBlock145);
  b.held = true;
  host->drawing_settings->drawingStoreSize = kSymbolStoreBytes;

  b.state = DrawStoreHeader{};
  b.sheet = DrawingStoreDescriptor{};
  b.sheet.data = b.data;
  b.sheet.header = &b.state;
  b.sheet.undoBuffer = b.undo;
  b.sheet.fillLimit = b.sheet.bufferSize = kSymbolStoreBytes;
  b.sheet.openFlag = 1;
  strcpy(b.sheet.name, "SymbolStore");
  DrawingDataAdress(1);
  // The sheet that was current is kept, because FreeSymbolDrawBuffers hands it back to the host.
  b.previousSheet = DrawingDataAdressExt(&b.sheet, 1);
  grafik_layers_clear();
  // The paste store stays the host's: the editors load the symbol drawings there.
  DrawingDataAdress(0);
  b.pasteStore = GetPasteDataAdress();
  DrawingDataAdress(1);
  grafik_layers_clear();
  b.currentLayer = 255;
  return 1;
}

void FreeSymbolDrawBuffers() {
  SymbolDrawBuffers& b = DrawBuffers();
  ApplDllVezMu* host = Host();
  // The host's blocks are written back only while held; without a successful create the saved
  // copies hold nothing of the host's.
  if (b.held && host) {
    if (host->drawing_settings) memcpy(host->drawing_settings, &b.savedSettings, sizeof b.savedSettings);
    if (host->drawing_size) memcpy(host->drawing_size, &b.savedSizes, sizeof b.savedSizes);
    if (host->reserved_145) memcpy(host->reserved_145, b.savedBlock145, sizeof b.savedBlock145);
    host->reserved_65 = 1;
    if (host->command_window) *host->command_window = b.savedCommandWindow;
    DrawingDataAdress(1);
    DrawingDataAdressExt(b.previousSheet, 1);
  }
  b.held = false;
  b.previousSheet = nullptr;
  b.pasteStore = nullptr;
  // The memory goes only after the previous sheet is back in place, since the editor's sheet
  // points into it and would otherwise be current with a freed store.
  GiveBackStore(b);
  b.sheet = DrawingStoreDescriptor{};
}

}  // namespace datora

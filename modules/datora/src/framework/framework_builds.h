// The master-database module's own builds of framework services: the redraw callback of the
// arrangement and cabinet symbol editors, the additions to the symbol picture grid (the editor's
// frame record kept while cells are drawn, the symbol number beside the name line in the symbol
// selection dialog), the qualified symbol link cache and the arrangement symbol drawing loader.
#pragma once

#include <stdint.h>

#include <windows.h>

struct SymbolFrameRecord;

namespace datora {

#pragma pack(push, 1)
// One symbol number's entry of the qualified symbol link cache (7 bytes).
struct QualifiedSymbolLink {
  int16_t linked;        // the linked certified symbol number, 0 none
  uint8_t reserved[4];
  uint8_t lookedUp;      // 1 once the symbol's value pair has been read
};
#pragma pack(pop)
static_assert(sizeof(QualifiedSymbolLink) == 7, "link cache entry");
constexpr int kLinkCacheEntries = 2048;

// The cache, one entry per symbol number 1..2048 (entry 0 is symbol 1).
QualifiedSymbolLink* QualifiedSymbolLinkCache();

// What the symbol editor and the selection dialog publish for these builds (they set it while
// they run): the kind and frame record of the symbol being edited, the selection-dialog flag
// and the selection's mode flags, the cabinet views of the symbol being edited.
struct FrameworkBuildState {
  int editorKind = 0;                      // 1 frames ... 5 cabinet symbols, 0 none
  SymbolFrameRecord* editorFrame = nullptr;
  int32_t selectionDialog = 0;             // 1 while the symbol selection dialog runs
  int32_t selectionModeFlags = 0;          // 2 name text, 4 number, 8 groups
  int16_t currentView = 1;                 // 1 the front view, 2 and up named views
  uint8_t plateView = 0;                   // the view that carries the plate cut-out plan, 0 none
  bool copyingFrame = false;               // a grid cell's drawing holds the frame aside
};
FrameworkBuildState& FrameworkBuilds();

// Selection-dialog item that shows the number of the symbol under the cursor.
constexpr int kHoverNumberItem = 32106;

}  // namespace datora

// The redraw callback of the arrangement (kind 4) and cabinet (kind 5) symbol editors.
void ArrangementViewRedraw();
// The plate cut-out plan of a named cabinet view (0-based among the named views) drawn into the
// paste store (symbols/plate_plan); false when the view has none to draw.
bool BuildPlateCutOutPreview(int namedIndex);
// The certified symbol a symbol (1..2048) of level 1 or 2 is linked to, looked up through the
// framework once and kept in the cache: its number, 0 when none.
int LookupQualifiedSymbolLink(int unit, int level, int symbolNumber);
// Empties the qualified symbol link cache: every symbol counts as not looked up.
void ClearQualifiedSymbolLinkCache();
// Loads an arrangement symbol's drawing (segment 1 of its level-1 element of the editor's unit,
// at most 128000 bytes) into the buffer and its arrangement record (segment 2), the host's view
// following it; for a number below 1 only the record is read.
void LoadArrangementSymbolDrawing(int symbolNumber, void* buffer);

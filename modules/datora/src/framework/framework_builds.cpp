// The master-database module's builds of framework services (see framework_builds.h).
#include "framework/framework_builds.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/later_parts.h"

namespace datora {

namespace {

constexpr int kDrawingBytes = 128000;
constexpr double kPlanScale = 0.1;

SymbolFrameRecord& KeptFrame() {
  static SymbolFrameRecord kept;
  return kept;
}

// Drawing a cell loads its symbol through the frame work record: the frame of the symbol being
// edited (frames and circuit symbols) is held aside meanwhile.
void HoldEditorFrame(int) {
  FrameworkBuildState& s = FrameworkBuilds();
  s.copyingFrame = (s.editorKind == 1 || s.editorKind == 2) && s.editorFrame;
  if (s.copyingFrame) memcpy(&KeptFrame(), s.editorFrame, sizeof KeptFrame());
}

void RestoreEditorFrame(int) {
  FrameworkBuildState& s = FrameworkBuilds();
  if (s.copyingFrame && s.editorFrame) memcpy(s.editorFrame, &KeptFrame(), sizeof KeptFrame());
  s.copyingFrame = false;
}

// In the selection dialog's number, name-text and group modes the number of the symbol under the
// cursor stands beside its name.
void ShowHoverNumber(HWND dialog, int, int entryId) {
  const FrameworkBuildState& s = FrameworkBuilds();
  if (!s.selectionDialog || !(s.selectionModeFlags & (2 | 4 | 8))) return;
  char text[16] = "-";
  if (entryId >= 0) snprintf(text, sizeof text, "[%i]", entryId);
  SetDlgItemTextA(dialog, kHoverNumberItem, text);
}

bool InstallGridHooks() {
  common::SymbolGridHooks& hooks = common::SymbolGridModuleHooks();
  hooks.beforeCellLoad = HoldEditorFrame;
  hooks.afterCellDraw = RestoreEditorFrame;
  hooks.nameShown = ShowHoverNumber;
  hooks.clearOnLeave = true;
  return true;
}
// Every grid of this library works with the module's additions.
const bool kGridHooksInstalled = InstallGridHooks();

}  // namespace

QualifiedSymbolLink* QualifiedSymbolLinkCache() {
  static QualifiedSymbolLink cache[kLinkCacheEntries];
  (void)kGridHooksInstalled;
  return cache;
}

FrameworkBuildState& FrameworkBuilds() {
  static FrameworkBuildState state;
  return state;
}

}  // namespace datora

void ArrangementViewRedraw() {
  using namespace datora;
  const FrameworkBuildState& s = FrameworkBuilds();
  if (s.currentView >= 2 && s.plateView != 0 && s.currentView == s.plateView) {
    ApplDllVezMu* host = common::Module().host;
    DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
    const double kept = size ? size->drawingScale : 1.0;
    if (size) size->drawingScale = kPlanScale;
    const bool drawn = BuildPlateCutOutPreview(s.currentView - 2);
    if (drawn) {
      DrawingDataAdress(0);
      PasteRedraw(1, 2, 254);
    }
    if (size) size->drawingScale = kept;
    if (drawn) return;
  }
  ElrendezesFeluletRajz();
}

int LookupQualifiedSymbolLink(int unit, int level, int symbolNumber) {
  if (symbolNumber < 1 || symbolNumber > datora::kLinkCacheEntries) return 0;
  datora::QualifiedSymbolLink& entry = datora::QualifiedSymbolLinkCache()[symbolNumber - 1];
  if (!entry.lookedUp) {
    entry.linked = static_cast<int16_t>(common::LinkCertifiedSymbol(unit, level, symbolNumber));
    entry.lookedUp = 1;
  }
  return entry.linked;
}

void ClearQualifiedSymbolLinkCache() {
  memset(datora::QualifiedSymbolLinkCache(), 0, sizeof(datora::QualifiedSymbolLink) * datora::kLinkCacheEntries);
  // The framework's lookup keeps its own visited marks: they go too.
  common::ClearCertifiedSymbolLinks();
}

void LoadArrangementSymbolDrawing(int symbolNumber, void* buffer) {
  const int unit = common::MasterData().currentUnit;
  Sort_grafik_layers_clear();
  if (symbolNumber >= 1 && buffer) {
    int length = 0;
    DataBaseSegmensRead(unit, 1, symbolNumber, 1, buffer, datora::kDrawingBytes, &length);
  }
  ReadArrangementRecordSyncView(unit, 1, symbolNumber, 2);
}

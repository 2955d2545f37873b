// The full redraw of a circuit sheet.
#include "sheet_redraw.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>

#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "highlight_markers.h"
#include "libs/sheet/place_borders.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kRedrawMode = 0;
constexpr int kCallbacksSetBack = 7;  // line, text, arc, fill, filled arc, paste, symbol
constexpr int kDifferenceElement = 4;
constexpr int32_t kDifferenceOn = 0x10 | 0x20;
constexpr int32_t kDifferenceBack = 0x08 | 0x10;

const DifferenceColours* NoDifferenceColours() { return nullptr; }

// The host's 32 colour slots (slots 23..54 of the drawing settings' words) and their copy in the
// drawing record.
void SetColourSlots(const int32_t* colours) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size || !host->drawing_settings) return;
  memcpy(host->drawing_size->colours, colours, sizeof host->drawing_size->colours);
  memcpy(host->drawing_settings->colourTable, colours, sizeof host->drawing_settings->colourTable);
}

int32_t PageState() {
  const ApplDllVezMu* host = Host();
  return host ? host->page_state_flags : 0;
}

// The symbol fields of the drawing record, which the element drawers overwrite.
struct SavedSymbolFields {
  SymbolStyleData style;
  DrawPoint point, factors;
  double angle;
};

// Gives way when the user is already doing something else.
bool UserBreak() { return CheckMouseState() != 0; }

// The elements, read and pasted through the module's paste store while it exists.
void DrawElementsThroughPasteStore() {
  ModuleFrame& f = Frame();
  DrawingStoreDescriptor* previous = nullptr;
  const SymbolBufferState previousBuffer = SymbolBuffer();
  const bool own = f.pasteData != nullptr;
  if (own) {
    previous = PasteDataAdressExt(&f.pasteStore, 1);
    SymbolBuffer() = {f.pasteData, &f.pasteState};
  }
  DrawingDataAdress(0);
  DrawAllCellSymbols(kRedrawMode);
  if (own) {
    PasteDataAdressExt(previous, 1);
    SymbolBuffer() = previousBuffer;
  }
  DrawingDataAdress(1);
}

void RedrawSteps() {
  DrawSheetRasterMarks(kRedrawMode);
  if (UserBreak()) return;
  DrawPlaceAreaBorders(kRedrawMode, 1);
  if (UserBreak()) return;
  DrawSheetWires(kRedrawMode);
  if (UserBreak()) return;
  DrawElementsThroughPasteStore();
  // The search frames of the page stay on the sheet through every redraw.
  RedrawFrameMarkers();
  BoxEditPreview& preview = BoxDevicePreview();
  if (preview.running && preview.draw) preview.draw();
}

}  // namespace

DifferenceColourSource& CentralDifferenceColours() {
  static DifferenceColourSource source = NoDifferenceColours;
  return source;
}

BoxEditPreview& BoxDevicePreview() {
  static BoxEditPreview preview;
  return preview;
}

void RedrawLogicalSheet(HDC dc) {
  (void)dc;
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings || !Settings() || !Planes().usable()) return;
  ResetDrawingCallbacks(kCallbacksSetBack);
  DrawingSettingsBlock* record = host->drawing_settings;
  const SavedSymbolFields saved = {record->elementSymbolStyle, record->elementSymbolPoint,
                                   record->elementSymbolFactors, record->elementSymbolAngle};
  const int previousSkip = SetBaseCheckMouseSkip(1);

  const DifferenceColours* colours = CentralDifferenceColours()();
  const bool difference = IsDiffrent(kDifferenceElement) != 0;
  if (colours && difference && (PageState() & kDifferenceOn) == kDifferenceOn) {
    int32_t all[32];
    for (int32_t& c : all) c = colours->difference;
    SetColourSlots(all);
  }
  RedrawSteps();
  if (colours && difference && (PageState() & kDifferenceBack)) SetColourSlots(colours->saved);

  SetBaseCheckMouseSkip(previousSkip);
  record->elementSymbolStyle = saved.style;
  record->elementSymbolPoint = saved.point;
  record->elementSymbolFactors = saved.factors;
  record->elementSymbolAngle = saved.angle;
}

void HookSheetRedraw(int on) {
  if (ApplDllVezMu* host = Host()) host->redraw_hook = on ? RedrawLogicalSheet : nullptr;
}

}  // namespace schemora

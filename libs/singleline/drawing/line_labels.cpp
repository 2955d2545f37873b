// The page redraw of the single-line module: the bus-wire labels over the repainted sheet, in the
// difference display those of the compared drawing in the difference colour.
#include "line_labels.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "drawing_kit.h"
#include "libs/linelabels/line_labels.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace linova {
namespace {

constexpr int kDifferenceElement = 4;
constexpr int32_t kShowDifferenceDrawing = 0x20;
constexpr int32_t kDifferenceColours = 0x10;
constexpr int32_t kColoursBack = 0x08 | 0x10;
// The designation work block of the application record: the difference drawing's store
// descriptor at 64, the host's colour entries 23..54 as they were before the difference display
// at 57 + 4 x entry, the difference colour at 281.
constexpr size_t kDifferenceDrawingAt = 64;
constexpr size_t kSavedColoursAt = 57 + 4 * 23;
constexpr size_t kDifferenceColourAt = 281;
constexpr int kDifferenceColourEntries = 32;

using PageOverlayProc = void (*)();
PageOverlayProc& PageRedrawOverlay() {
  static PageOverlayProc overlay = nullptr;
  return overlay;
}

uint8_t* DesignationWorkBlock() {
  const Ond* ond = common::Module().ond;
  return ond ? static_cast<uint8_t*>(ond->designation_work_block) : nullptr;
}

// The host's 32 colour entries and their copy in the drawing settings.
void SetDifferenceHostColours(const int32_t* colours) {
  ApplDllVezMu* host = HostRecord();
  if (!host || !host->drawing_size || !host->drawing_settings) return;
  memcpy(host->drawing_size->colours, colours, sizeof host->drawing_size->colours);
  memcpy(host->drawing_settings->colourTable, colours, sizeof host->drawing_settings->colourTable);
}

}  // namespace

void SingleLineRedrawHook(HDC) {
  const ApplDllVezMu* host = HostRecord();
  uint8_t* block = DesignationWorkBlock();
  const int32_t state = host ? host->page_state_flags : 0;
  const bool difference = block && IsDiffrent(kDifferenceElement) != 0;
  DrawingDataAdress(1);
  // The compared drawing stands for the sheet while it is shown (a block without one: the sheet).
  DrawingStoreDescriptor* compared =
      difference ? reinterpret_cast<DrawingStoreDescriptor*>(block + kDifferenceDrawingAt) : nullptr;
  DrawingStoreDescriptor* previous = nullptr;
  const bool switched = compared && (state & kShowDifferenceDrawing) && compared->data;
  if (switched) previous = DrawingDataAdressExt(compared, 1);
  if (difference && (state & kShowDifferenceDrawing) && (state & kDifferenceColours)) {
    int32_t colour = 0;
    memcpy(&colour, block + kDifferenceColourAt, sizeof colour);
    int32_t all[kDifferenceColourEntries];
    for (int32_t& c : all) c = colour;
    SetDifferenceHostColours(all);
  }
  singleline::DrawLineElementLabels(TextDraw);
  if (switched) DrawingDataAdressExt(previous, 1);
  if (difference && (state & kColoursBack)) {
    int32_t saved[kDifferenceColourEntries];
    memcpy(saved, block + kSavedColoursAt, sizeof saved);
    SetDifferenceHostColours(saved);
  }
  if (PageRedrawOverlay()) PageRedrawOverlay()();
}

void SetPageRedrawOverlay(void (*draw)()) { PageRedrawOverlay() = draw; }

}  // namespace linova

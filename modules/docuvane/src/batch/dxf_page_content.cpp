// The documentation module's page callback of the DXF conversion.
#include "batch/dxf_page_content.h"

#include <drawcore.h>

#include "common/pages/page_manager.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/line_labels.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/print_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"

namespace docuvane {

namespace {

pageoutput::SheetOutputHooks DxfOutputHooks() {
  using namespace pageoutput;
  return SheetOutputHooks{WriteDxfLineRecord,      WriteDxfTextRecord, WriteDxfArcRecord,   WriteDxfFilledRecord,
                          WriteDxfFilledArcRecord, DxfPasteRedraw,     WriteDxfSymbolRecord};
}

// The circuit page's logical grid through the DXF routines; the screen's routines again after.
void WriteSheetDrawing() {
  pageoutput::SheetDrawing& sheet = pageoutput::Sheet();
  if (sheet.install) sheet.install(DxfOutputHooks());
  pageoutput::ShowDxfProgress();
  pageoutput::SetDxfLayer(1);
  if (sheet.placeAreaBorders) sheet.placeAreaBorders(0, 1);
  pageoutput::ShowDxfProgress();
  if (sheet.allCellSymbols) {
    DrawingDataAdress(0);
    sheet.allCellSymbols(0);
    DrawingDataAdress(1);
  }
  pageoutput::ShowDxfProgress();
  pageoutput::SetDxfLayer(1);
  if (sheet.sheetWires) sheet.sheetWires(0);
  schemora::ResetDrawingCallbacks(7);
}

// The line labels' text goes to the DXF text routine for that time.
void WriteLineLabels() {
  schemora::DrawingCallbacks& c = schemora::Callbacks();
  void (*const kept)(int) = c.textDraw;
  c.textDraw = [](int) { pageoutput::WriteDxfTextRecord(); };
  pageoutput::DrawLineElementLabels();
  c.textDraw = kept;
}

}  // namespace

void DxfPageContent() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size) return;
  const int kind = common::CurrentPlanKind();
  if (kind == 2) WriteSheetDrawing();
  else if (kind == 1 || kind == 6) WriteLineLabels();
  pageoutput::ShowDxfProgress();
  if (kind <= 0) return;
  const double divisor = host->drawing_size->drawingScale;
  pageoutput::SetDxfTransform(0, 0, divisor != 0 ? 1 / divisor : 1);
  const pageoutput::PageBlocks& blocks = pageoutput::Blocks();
  pageoutput::OutputEmblemRecords(blocks.separateFormat, blocks.emblem ? blocks.emblem : host->drawing_size,
                                  blocks.separateFormat ? (blocks.page ? blocks.page : host->drawing_size) : blocks.page,
                                  pageoutput::ConvertDxfRecord);
  pageoutput::SetDxfTransform(0, 0, 1);
}

}  // namespace docuvane

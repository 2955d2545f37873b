// A page on the printer.
#include "libs/pageoutput/print_page.h"

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/line_labels.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/pageoutput/record_output.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Prints the current page between StartPage and EndPage. PrintDocumentPages opens and closes a
// document around PrintPage. The plan kind decides what surrounds the layered records: title block
// and difference overlay before them, sheet drawing or line labels after. The steps share the
// printer context, the host's drawing settings and the abort flag, which is tested again between
// drawing steps so that a cancelled job stops early.
bool Aborted() { return Output().PrintAbortFlag != 0; }

void PrintLayeredRecords() {
  if (Output().fillsFirst) OutputLayeredRecordsFillsFirst();
  else OutputLayeredRecords();
}

// The circuit page's sheet drawing through the printer's hooks.
void PrintSheet() {
  SheetDrawing& sheet = Sheet();
  if (sheet.install) sheet.install(PrintOutputHooks());
  if (!Aborted() && sheet.placeAreaBorders) sheet.placeAreaBorders(0, 1);
  if (!Aborted() && sheet.sheetWires) sheet.sheetWires(0);
  if (!Aborted() && sheet.allCellSymbols) {
    // The call with 1 follows the symbols without an abort test, so an abort during them cannot
    // leave the setting at 0.
    DrawingDataAdress(0);
    sheet.allCellSymbols(0);
    DrawingDataAdress(1);
  }
}

}  // namespace

SheetOutputHooks PrintOutputHooks() {
  return SheetOutputHooks{OutputLine, OutputText, OutputArc, OutputFilledPolygon, OutputFilledArc,
                          OutputStoreRecords, OutputSymbol};
}

SheetDrawing& Sheet() {
  static SheetDrawing sheet;
  return sheet;
}

PageBlocks& Blocks() {
  static PageBlocks blocks;
  return blocks;
}

int PrintPage() {
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  HDC dc = Printer().dc;
  if (!s || !dc) return 0;
  const int32_t background = s->backgroundColour;
  // White background while the page is drawn; the saved colour is put back before the abort test
  // below, so an aborted page restores it as well.
  s->backgroundColour = 0xFFFFFF;
  SetDrawLight();
  StartPage(dc);
  PrepareDeviceFactors();
  const int kind = common::CurrentPlanKind();
  if (!Aborted()) {
    if (kind > 0) {
      const SingleLineFormat format = SingleLinePageFormat();
      const bool enlarged = kind == 6 && format.enlarged;
      DrawingSizeBlock* z = host->drawing_size;
      // The title block of an enlarged page is drawn at scale 1; the records after it need the
      // format's scale again.
      if (enlarged && z) z->drawingScale = 1.0;
      const PageBlocks& blocks = Blocks();
      OutputEmblemRecords(blocks.separateFormat, blocks.emblem ? blocks.emblem : host->drawing_size,
                          blocks.separateFormat ? (blocks.page ? blocks.page : host->drawing_size) : blocks.page,
                          OutputRecord);
      if (enlarged && z) z->drawingScale = format.scale;
      OutputDifferenceOverlay();
    }
    if (!Aborted()) PrintLayeredRecords();
  }
  if (kind == 2) {
    PrintSheet();
  } else if (kind == 1 || kind == 6) {
    if (!Aborted()) DrawLineElementLabels();
  }
  s->backgroundColour = background;
  SetDrawLight();
  if (Aborted()) {
    AbortDoc(dc);
    return 0;
  }
  return EndPage(dc);
}

int PrintDocumentPages(HWND owner, char* title) {
  if (!StartPrintDocument(owner, title)) return 0;
  const int result = PrintPage();
  // AbortDoc has already ended an aborted document, so EndDoc is left out then.
  if (!Aborted()) EndDoc(Printer().dc);
  return result;
}

}  // namespace pageoutput

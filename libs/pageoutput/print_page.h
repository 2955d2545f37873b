// A page on the printer: the title block, the compared page, the page's records layer by layer and
// the sheet drawing of circuit pages (or the line labels of single-line pages), in that order,
// between StartPage and EndPage; a document of one page.
#pragma once

#include <windows.h>

#include <drawcore.h>

namespace pageoutput {

// The sheet drawing's output slots, in order: line, text, arc, filled polygon, filled arc, store
// walk, symbol.
struct SheetOutputHooks {
  void (*line)();
  void (*text)();
  void (*arc)();
  void (*filledPolygon)();
  void (*filledArc)();
  void (*storeWalk)(int mode, int ignored, int filter);
  void (*symbol)();
};
// The printer output's routines for the slots.
SheetOutputHooks PrintOutputHooks();

// What the carrying module draws of a circuit page's sheet through the hooks: the place area
// borders, the wires and the cell symbols (each null when the module has none).
struct SheetDrawing {
  void (*install)(const SheetOutputHooks& hooks) = nullptr;
  void (*placeAreaBorders)(int mode, int frame) = nullptr;
  void (*sheetWires)(int mode) = nullptr;
  void (*allCellSymbols)(int mode) = nullptr;
};
SheetDrawing& Sheet();

// The title block the page prints with: the separate-format switch (the title block in a
// drawing-size block of its own, plan kinds 10 and 12), that block, and the page's block.
struct PageBlocks {
  int separateFormat = 0;
  DrawingSizeBlock* emblem = nullptr;  // null: the host's current block
  DrawingSizeBlock* page = nullptr;
};
PageBlocks& Blocks();

// Prints the current page once: EndPage's result, 0 when the job was aborted (AbortDoc).
int PrintPage();
// A document of the current page: StartPrintDocument, PrintPage, EndDoc; PrintPage's result, 0
// when the document cannot start.
int PrintDocumentPages(HWND owner, char* title);

}  // namespace pageoutput

// The symbol exchange in place and over all pages (see symbol_exchange.h).
#include "symbol_exchange.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/cell_pick.h"
#include "grid/highlight_markers.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "placement/circuit_symbol_pick.h"
#include "records/ond.h"

namespace schemora {

namespace {

const char kSection[] = "SzimbolChange";
const char kKey[] = "Grafika";
constexpr int kQuestionIcon = 32;
constexpr int kYesNoCancel = 3, kYesNo = 4;

// Only the first call reads the file. Later calls return at settingRead, so a choice taken over
// from an earlier run stays in memory and is not replaced by the file's value.
void ReadSetting() {
  SymbolExchangeState& s = SymbolExchange();
  if (s.settingRead) return;
  s.settingRead = true;
  ReadUserIniInt(kSection, kKey, &s.grafika, &s.storedGrafika, 0, 1);
}

// A plain symbol: no device, no box flag.
bool IsPlainSymbolOrigin(int column, int row, int symbol) {
  // The origin flag must be set as well as the element flag, so a symbol that covers several cells
  // matches at its origin cell only and is exchanged and counted once.
  const uint32_t halo = HaloOf(column, row);
  if ((halo & kHaloElement) == 0 || (halo & kHaloOrigin) == 0) return false;
  const uint32_t leir = LeirOf(column, row);
  // With the box flag clear and part 0, the cell's device value is compared as a symbol number.
  // The first two tests must hold before that comparison means anything.
  return (leir & kLeirBox) == 0 && CellPart(column, row) == 0 && CellDevice(column, row) == symbol;
}

void FrameSymbol(int left, int bottom, int right, int top) {
  DrawCellRangeHighlight(left, bottom, right, top, -2.5, -2.5, 2.5, 2.5, 1, 1, 0);
}

void DrawSymbol(int column, int row, bool highlight) {
  set_draw_maszk(1);
  if (highlight) SetHighLight();
  RedrawCellSymbol(3, column, row);
  if (highlight) SetDrawLight();
}

// The fallback is used when there is no resource module and when the string is missing or empty.
// The buffer takes 127 characters and the terminator, and LoadStringA cuts a longer text.
std::string ModuleString(int id, const char* fallback) {
  char text[128] = {};
  if (!Resources() || LoadStringA(Resources(), id, text, sizeof text) <= 0) return fallback;
  return text;
}

}  // namespace

SymbolExchangeState& SymbolExchange() {
  static SymbolExchangeState state;
  return state;
}

// Arms the cell pick with ExchangeSymbolStep as its continuation. That step calls this again after
// an unusable pick, and ExchangeSymbolAtCell does so after a No, which keeps the command going
// from symbol to symbol.
void StartExchangeSymbol() { StartCellPick(kExchangeSymbolCommand, kExchangeSymbolPrompt, ExchangeSymbolStep); }

void ExchangeSymbolStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kExchangeSymbolCommand, &c, &r)) return;
  int column = 0, row = 0, box = 0, number = 0, part = 0;
  // The grid test comes first, so the area search sees only cells on the grid. It fills column and
  // row, and these, not the picked cell, go on as the symbol's origin.
  if (!sheet::OnGrid(c, r) || FindSymbolCellArea(c, r, &column, &row, &box, &number, &part, 0) != 0 || part != 0 ||
      box != 0) {
    MessageBeep(0);
    StartExchangeSymbol();
    return;
  }
  ExchangeSymbolAtCell(column, row, number, 1);
}

int ReplaceSymbolCells(int column, int row, int oldSymbol, int newSymbol) {
  int left = 0, bottom = 0, right = 0, top = 0;
  if (GetSymbolCellExtent(oldSymbol, 0, column, row, &left, &bottom, &right, &top) != 0) return 0;
  // The rotation is read while the old symbol still occupies its cells, since both the new symbol
  // and a put-back need it after the clearing.
  const int rotation = CellRotation(column, row);
  // The old cells are cleared before the check, otherwise the old symbol itself would stand in the
  // way of the new one.
  ClearSymbolCells(left, bottom, right, top);
  // CheckSymbolPlacementFree gets no symbol number and works with the frame loaded here, so this
  // load has to come before it.
  LoadSymbolFrame(common::kCircuitSymbolUnit, newSymbol);
  if (CheckSymbolPlacementFree(rotation, column, row) != 0) {
    // The new symbol's frame is the loaded one at this point, so the old frame is loaded again
    // before the old cells are marked.
    LoadSymbolFrame(common::kCircuitSymbolUnit, oldSymbol);
    MarkSymbolCells(oldSymbol, 0, rotation, column, row, 0);
    return 0;
  }
  MarkSymbolCells(newSymbol, 0, rotation, column, row, 1);
  sheet::MarkLogicalPageChanged();
  return 1;
}

int ExchangeSymbolAtCell(int column, int row, int symbol, int fromCommand) {
  int left = 0, bottom = 0, right = 0, top = 0;
  if (GetSymbolCellExtent(symbol, 0, column, row, &left, &bottom, &right, &top) != 0) return 0;
  PressedToolBar(kExchangeSymbolCommand);
  if (!fromCommand) RajzFrissitVirtKeprol();
  FrameSymbol(left, bottom, right, top);
  DrawSymbol(column, row, true);
  // Any result but 1 ends the exchange before a cell has changed, so enabling the toolbar and
  // refreshing the drawing is all the undoing needed.
  if (CallPickoraSetAramSzimbol(MainWindow()) != 1) {
    EnabledToolBarAll();
    RajzFrissitVirtKeprol();
    return 0;
  }
  const int newSymbol = CurrentCircuitSymbol().number;
  // The old symbol is redrawn with mask 0 while its cells still describe it; after
  // ReplaceSymbolCells they describe the new one.
  set_draw_maszk(0);
  RedrawCellSymbol(3, column, row);
  if (!ReplaceSymbolCells(column, row, symbol, newSymbol)) {
    // ReplaceSymbolCells has put the old symbol back, so this draws the old one again, without
    // highlight.
    DrawSymbol(column, row, false);
    EnabledToolBarAll();
    RajzFrissitVirtKeprol();
    return 0;
  }
  if (GetSymbolCellExtent(newSymbol, 0, column, row, &left, &bottom, &right, &top) != 0) {
    EnabledToolBarAll();
    RajzFrissitVirtKeprol();
    return 0;
  }
  RajzFrissitVirtKeprol();
  FrameSymbol(left, bottom, right, top);
  DrawSymbol(column, row, true);
  // The command offers three answers because No means picking the next symbol and Cancel means
  // ending. The element tool has no pick to return to, so Yes and No are enough.
  const int answer = StrovanBoxQuestion(MainWindow(), Resources(), kExchangeAllQuestion, "", kQuestionIcon,
                                        fromCommand ? kYesNoCancel : kYesNo);
  if (answer == IDYES) {
    SymbolExchangeState& s = SymbolExchange();
    s.startPage = common::CurrentPlanPage();
    s.startColumn = column;
    s.startRow = row;
    s.oldSymbol = symbol;
    s.newSymbol = newSymbol;
    StartExchangeOnAllPages();
    EnabledToolBarAll();
  } else {
    EnabledToolBarAll();
    RajzFrissitVirtKeprol();
    if (answer == IDNO && fromCommand) StartExchangeSymbol();
  }
  return 1;
}

void StartExchangeOnAllPages() {
  SymbolExchangeState& s = SymbolExchange();
  ReadSetting();
  if (s.running.load() || common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  Ond* ond = TheOnd();
  // The saved setting presets the flag for showing pages, and the flag is read back after the run,
  // so a change made meanwhile is what gets saved. Without an Ond object grafika keeps its value.
  if (ond) ond->ProgressShowPages = s.grafika;
  common::PageRun().position = {-16384, -16384};
  common::RunPagesWithProgress(MainWindow(), "TukorGeneralasBox", ExchangeSymbolWorker);
  if (ond) s.grafika = ond->ProgressShowPages ? 1 : 0;
  WriteUserIniInt(kSection, kKey, s.storedGrafika, s.grafika);
  s.storedGrafika = s.grafika;
}

// Scans the page row by row and exchanges each match. When the pages are shown, each match is
// framed and asked about first; otherwise all are exchanged without questions.
int ExchangeSymbolOnPage(int page, int* changed) {
  SymbolExchangeState& s = SymbolExchange();
  const bool shown = common::PageRunLiveRedraw();
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // This cell was exchanged before the run. When old and new number are equal it would match
      // again, and be asked about and counted a second time.
      if (page == s.startPage && column == s.startColumn && row == s.startRow) continue;
      // A run ended from outside gives 0, not 1, so ExchangePage still returns the changed flag
      // for exchanges already made on this page.
      if (!common::PageRunMayGoOn()) return 0;
      if (!IsPlainSymbolOrigin(column, row, s.oldSymbol)) continue;
      int left = 0, bottom = 0, right = 0, top = 0;
      if (GetSymbolCellExtent(s.oldSymbol, 0, column, row, &left, &bottom, &right, &top) != 0) return 1;
      if (shown) {
        FrameSymbol(left, bottom, right, top);
        DrawSymbol(column, row, true);
        const int answer = StrovanBoxQuestion(common::PageRun().progress, Resources(), kExchangeOneQuestion, "",
                                              kQuestionIcon, kYesNoCancel);
        RajzFrissitVirtKeprol();
        // Cancel ends the whole run, while No leaves only this symbol as it is and the scan goes
        // on.
        if (answer == IDCANCEL) return 1;
        if (answer != IDYES) continue;
        set_draw_maszk(0);
        RedrawCellSymbol(3, column, row);
      }
      SetGridMessageOwner(common::PageRun().progress);
      const int placed = ReplaceSymbolCells(column, row, s.oldSymbol, s.newSymbol);
      SetGridMessageOwner(nullptr);
      if (!placed) {
        if (shown) DrawSymbol(column, row, false);
        return 1;
      }
      if (shown) DrawSymbol(column, row, false);
      ++s.count;
      *changed = 1;
    }
  }
  return 0;
}

namespace {

// countFormat is used as a printf format with one int, so the resource string must hold exactly
// one integer conversion. With count 3 the fallback ends in "3.", and with count 0 the text in
// nothing is used instead.
struct WorkerTexts {
  std::string soFar, countFormat, nothing;
  char closing[160] = {};  // read by the page body once the pages are done
  void Close(int count) {
    if (count == 0) snprintf(closing, sizeof closing, "%s", nothing.c_str());
    else snprintf(closing, sizeof closing, countFormat.c_str(), count);
  }
};

// One page of the run: the count so far on the message line, then the page's occurrences. A stop
// clears the run flag, so that the pages after it are not visited; the stopped page is not saved.
int ExchangePage(int page, void* data) {
  SymbolExchangeState& s = SymbolExchange();
  WorkerTexts* texts = static_cast<WorkerTexts*>(data);
  if (s.count >= 1) {
    char line[160] = {};
    snprintf(line, sizeof line, "%s: %i.", texts->soFar.c_str(), s.count);
    SetProgressMessageText(line);
  }
  int changed = 0;
  if (ExchangeSymbolOnPage(page, &changed) == 1) {
    if (Ond* ond = TheOnd()) ond->OperationRunFlag = 0;
    texts->closing[0] = 0;
    return 0;
  }
  texts->Close(s.count);
  return changed;
}

}  // namespace

DWORD WINAPI ExchangeSymbolWorker(LPVOID) {
  SymbolExchangeState& s = SymbolExchange();
  s.running = 1;
  s.count = 0;
  if (HWND progress = common::PageRun().progress) {
    SetWindowTextA(progress, ModuleString(kExchangeTitleString, "Szimb\xf3lum csere").c_str());
    SetDlgItemTextA(progress, common::kShowPagesBox, ModuleString(kExchangeShowString, "Lapok mutat\xe1sa").c_str());
  }
  WorkerTexts texts;
  texts.soFar = ModuleString(kExchangedSoFarString, "Eddig cser\xe9lve....");
  texts.countFormat = ModuleString(kExchangedCountString, "Kicser\xe9lt szimb\xf3lumok: %i.");
  texts.nothing = ModuleString(kNothingExchangedString, "Nem volt mit cser\xe9lni.");
  // Gives closing a text before the first page, so that a run that visits no page still ends with
  // the message that nothing was exchanged.
  texts.Close(0);
  // texts is a local whose address and closing buffer are handed over here, so both may be used
  // only until this call returns.
  common::RunPagesInWorker(ExchangePage, &texts, 0, texts.closing);
  s.running = 0;
  return 0;
}

}  // namespace schemora

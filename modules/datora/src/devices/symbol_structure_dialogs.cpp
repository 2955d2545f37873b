/*
 * Runs the circuit and single-line structure editors of a device type, both working on the shared
 * connect point list and the shared grid state. RunStructureEditor reads the list, opens the
 * symbol stores, runs the modal dialog and saves only after OK with listChanged set. Edits change
 * the list in memory, and RefreshDeviceGrid then rebuilds page, combo and scroll bar from it. The
 * sort, names and status list dialogs also write into that list, so each takes a copy first to be
 * able to put it back. StructureRun must hold both store units before a cell is drawn, because
 * SymbolSource picks the store from the symbol number.
 */
#include "devices/symbol_structure_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "devices/device_lists.h"
#include "devices/device_structure.h"
#include "devices/device_tree.h"
#include "devices/mounting_picture.h"
#include "devices/symbol_optical.h"
#include "devices/symbol_structure.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

// The cells take the ids 31000 to 31015, and the code finds a cell as id - kCellFirst. A control
// of a grid dialog must stay out of that range or it is taken for a cell.
constexpr int kCellFirst = 31000;
constexpr int kScrollBar = 31100;
constexpr int kHoverName = 31101;
constexpr int kItemCombo = 31102;
constexpr int kAddButton = 1515;
constexpr int kInsertButton = 106;
constexpr int kOpticalButton = 2101;
constexpr int kReplaceButton = 108;
constexpr int kSortButton = 1514;
// Same value as kNameEditFirst below. The button sits in the structure editor and the edits in the
// names dialog, so the two ids do not meet in one window.
constexpr int kNamesButton = 32000;
constexpr int kDeleteButton = 1513;
constexpr UINT_PTR kHoverTimer = 10000;
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 100;
constexpr int kPickCaption = 104;
constexpr int kDeleteQuestion = 107;
constexpr int kDeleteText = 140;
constexpr int kCircuitHelp = 105;
constexpr int kSingleLineHelp = 15;
constexpr COLORREF kEmptyCell = RGB(192, 192, 192);
constexpr char kDeviceStoreSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
constexpr int kDeviceConversionLevel = 5;

// The name edits and the example of the connection point names dialogs.
constexpr int kNameEditFirst = 32000;
constexpr int kTextEdit = 1617;
constexpr int kCaptionLine = 1668;
constexpr int kExampleControl = 1670;
constexpr int kNextItem = 1115;
constexpr int kPreviousItem = 1116;

DeviceConnectPointList& List() { return common::DeviceConnectPoints(); }
// Clamped to 0..248 because the result bounds loops over arrays of kStructureItemsMax entries such
// as itemColour.
int Count() { return std::max(0, std::min<int>(List().count, kStructureItemsMax)); }
DeviceGridState& G() { return DeviceGrid(); }

bool EditPermission() { return DeviceEditPermission(); }

int CurrentType() { return CurrentDeviceElement(kDeviceTypes); }

// Without a host or its drawing settings the list colour falls back to white.
COLORREF HostListColour() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->displayColours[6])
                                        : RGB(255, 255, 255);
}

// An index outside the list gives an empty name. At most 35 characters are read, so the field
// needs no terminator within them.
std::string ItemName(int i) {
  if (i < 0 || i >= Count()) return std::string();
  return std::string(List().items[i].name, strnlen(List().items[i].name, 35));
}

// The store and number a structure's symbol is read from.
bool SymbolSource(int symbol, int* unit, int* number) {
  // Numbers 1 to 2048 are used as they are in the own store; higher ones belong to the certified
  // store with 2048 added, so 2050 is its number 2. On false the outputs stay unwritten, which is
  // why the callers initialise them.
  const StructureEditorRun& r = StructureRun();
  if (symbol < 1) return false;
  if (symbol <= 2048) {
    *unit = r.ownUnit;
    *number = symbol;
    return true;
  }
  // A certified unit below 17 counts as no certified store, here as in the choice of symbols and
  // in the hover example.
  if (r.certifiedUnit < 17) return false;
  *unit = r.certifiedUnit;
  *number = symbol - 2048;
  return true;
}

// Two steps: the symbol's record gives the number of its frame, then the frame record is read from
// the same unit. On false the frame may be untouched or partly filled, so a caller must not use it
// without clearing it.
bool ReadFrameOf(int symbol, SymbolFrameRecord* frame) {
  int unit = 0, number = 0, frameNumber = -1;
  if (!SymbolSource(symbol, &unit, &number)) return false;
  int16_t value = 0;
  if (DataBaseJellemzoRead(unit, 1, number, &value, 1) < 0 || value < 1) return false;
  frameNumber = value;
  memset(frame, 0, sizeof *frame);
  return ReadSymbolFrameRecord(unit, frameNumber, frame) >= 0;
}

// The clamp to 16 matches the sixteen names and edits of the names dialog. An unreadable symbol
// counts as having no points.
int PointCountOf(int symbol) {
  SymbolFrameRecord frame;
  if (!ReadFrameOf(symbol, &frame)) return 0;
  return std::max(0, std::min<int>(frame.connectPointCount, 16));
}

// The result tells two failures apart: "?" when no store is available for the number, an empty
// string when the store is there but the name cannot be read.
std::string SymbolNameOf(int symbol) {
  int unit = 0, number = 0;
  if (!SymbolSource(symbol, &unit, &number)) return "?";
  char name[40] = {0};
  if (DataBaseNameRead(unit, 1, number, name, 37) < 0) return std::string();
  name[36] = 0;
  return name;
}

// ---- The grid in a dialog ----

// Set while the list dialog shows the colours the device editor's statuses gave the items.
bool& KeepItemColours() {
  static bool keep = false;
  return keep;
}

// Cell k goes to column k % 4 and row k / 4, so cell 6 stands at x 220, y 100. The buttons are
// owner-drawn; their look comes from OnDeviceGridDrawItem through WM_DRAWITEM.
void CreateDeviceGridCells(HWND dialog) {
  for (int k = 0; k < kGridCells; ++k) {
    const int x = (k % kGridColumns) * kCellWidth, y = (k / kGridColumns) * kCellHeight;
    CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, kCellWidth, kCellHeight, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCellFirst + k)), Resources(), nullptr);
  }
  // The bar comes from the dialog template; it keeps its width and is moved to the right edge of
  // the cells, at x 440 with a height of 400.
  HWND bar = GetDlgItem(dialog, kScrollBar);
  if (bar) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(bar, &r);
    MoveWindow(bar, kGridColumns * kCellWidth, 0, r.right - r.left, 4 * kCellHeight, TRUE);
  }
}

void RedrawCells(HWND dialog) {
  for (int k = 0; k < kGridCells; ++k) {
    HWND cell = GetDlgItem(dialog, kCellFirst + k);
    if (cell) InvalidateRect(cell, nullptr, TRUE);
  }
}

// With a page of 16 the control stops at nMax - nPage + 1. For 20 items the range is 0..19 and the
// last position is 4, the first item of the last full page.
void UpdateDeviceGridScrollPos(HWND dialog) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // An empty list gives -1 here, which is raised to 0 to keep the range valid.
  info.nMax = std::max(0, DeviceGridScrollMax(Count()));
  info.nPage = kGridCells;
  info.nPos = DeviceGridScrollPos(G().first, Count());
  SetScrollInfo(GetDlgItem(dialog, kScrollBar), SB_CTL, &info, TRUE);
}

// Rows are added in list order because a row number is read back as an item index. A current item
// of -1 clears the combo's selection.
void FillItemCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kItemCombo);
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < Count(); ++i)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(i).c_str()));
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(G().current), 0);
}

// To be called after each change of the list: cells, combo and scroll bar hold copies of its data
// and would otherwise show the old items. An index past the end is brought back to the last item,
// and an empty list gives -1.
void RefreshDeviceGrid(HWND dialog, int current) {
  DeviceGridState& g = G();
  g.list = &List();
  const int count = Count();
  current = count == 0 ? -1 : std::max(0, std::min(current, count - 1));
  // The item colours are set before InitDeviceGridState, which sets the colours of the page's
  // cells. While the status list is shown, the colours already stored are kept instead.
  if (!KeepItemColours()) SetDeviceItemColours(g, HostListColour());
  InitDeviceGridState(g, current);
  FillItemCombo(dialog);
  UpdateDeviceGridScrollPos(dialog);
  const int cell = current - g.first;
  g.pressedCell = cell >= 0 && cell < kGridCells ? cell : -1;
  RedrawCells(dialog);
}

// Moves the page without touching the current item. With item 5 current, first = 4 marks cell 1,
// while first = 8 gives -3 and so no marked cell.
void ScrollDeviceGridTo(HWND dialog, int first) {
  DeviceGridState& g = G();
  if (first == g.first) return;
  const int count = Count();
  g.first = first;
  for (int k = 0; k < kGridCells; ++k) {
    const bool shown = first + k < count;
    // A cell past the end of the list gets symbol -1; the drawing, the click and the hover code
    // all take a symbol below 1 as an empty cell.
    g.cellSymbol[k] = shown ? List().items[first + k].symbol_number : -1;
    g.cellColour[k] = shown ? g.itemColour[first + k] : 2;
    g.cellDrawn[k] = false;
  }
  g.pageEnd = std::min(first + kGridCells, count);
  const int cell = g.current - first;
  g.pressedCell = cell >= 0 && cell < kGridCells ? cell : -1;
  UpdateDeviceGridScrollPos(dialog);
  RedrawCells(dialog);
}

void OnDeviceGridScroll(int code, HWND dialog, int thumb) {
  bool beep = false;
  const int next = DeviceGridScrollTarget(code, G().first, Count(), thumb, &beep);
  if (beep) MessageBeep(0);
  ScrollDeviceGridTo(dialog, next);
}

// A cell chosen: its item becomes current, its name selected in the combo.
void ChooseCell(HWND dialog, int cell) {
  DeviceGridState& g = G();
  const int item = g.first + cell;
  // The cell range is tested before cellSymbol is read, so the order of these conditions matters.
  if (cell < 0 || cell >= kGridCells || item >= Count() || g.cellSymbol[cell] <= 0) return;
  g.current = item;
  g.pressedCell = cell;
  // Setting the selection by message sends no CBN_SELCHANGE back, so this does not run the combo
  // handler again.
  SendDlgItemMessageA(dialog, kItemCombo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
  RedrawCells(dialog);
}

// Takes the first item whose name matches in full. It runs on each edit of the combo text too, and
// a half-typed name that matches nothing leaves the current item as it was. The page is not
// scrolled: an item outside it becomes current without a marked cell.
bool SelectDeviceItemByName(const char* name, HWND dialog) {
  for (int i = 0; i < Count(); ++i) {
    if (ItemName(i) != name) continue;
    DeviceGridState& g = G();
    if (g.current == i) return true;
    g.current = i;
    const int cell = i - g.first;
    g.pressedCell = cell >= 0 && cell < kGridCells ? cell : -1;
    RedrawCells(dialog);
    return true;
  }
  return false;
}

void ShowDeviceGridHoverName(HWND under, HWND dialog) {
  DeviceGridState& g = G();
  const int id = under ? GetDlgCtrlID(under) : 0;
  const int cell = id >= kCellFirst && id < kCellFirst + kGridCells ? id - kCellFirst : -1;
  // WM_SETCURSOR arrives with every mouse move, so the text is set only when the cell under the
  // mouse changes. -1 stands for anything that is not a cell.
  if (cell == g.hoverCell) return;
  g.hoverCell = cell;
  const int item = g.first + cell;
  SetDlgItemTextA(dialog, kHoverName, cell >= 0 && g.cellSymbol[cell] > 0 ? ItemName(item).c_str() : "");
}

// ---- The example window of a hovered cell ----

constexpr char kExampleLog[] = "\xc1ramutas szimb\xf3lum keret\xe9nek bet\xf6lt\xe9se: [2002]";
constexpr char kUnitFault[] = "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";

// The hovered symbol's drawing into the paste store, which the example window draws from.
void PrepareItemExample(int symbol, int) {
  int unit = 0, number = 0;
  if (!SymbolSource(symbol, &unit, &number)) unit = -1;
  LoadSymbolDrawingToPaste(unit, number);
}

// Works on a copy of the style, since angle and size differ for each text and the base belongs to
// the shared system state. The limit bounds the read of a fixed-size field, and an empty text
// draws nothing.
void ExampleText(const TextStyleData& base, const TextPlacement& at, const char* text, size_t limit) {
  const size_t chars = strnlen(text, limit);
  if (chars == 0) return;
  TextStyleData style = base;
  style.TextDirection = at.angle;
  common::SetTextStyleSizeCode(&style, at.sizeCode);
  const DrawPoint point = {at.x, at.y};
  SetText(&style, static_cast<int>(chars), &point, text);
  TextDraw(1);
}

// The item's point names at the frame's points (each point circled) and its text at the label.
void DrawItemNamesAtFrame(const DeviceConnectPoint& it, const SymbolFrameRecord& frame) {
  const DataSystemStateRecord& state = common::DataSystemState();
  const int points = std::max(0, std::min<int>(frame.connectPointCount, 16));
  for (int k = 0; k < points; ++k) {
    const FrameConnectPoint& p = frame.connectPoints[k];
    ExampleText(state.terminalNameStyle, p.name[0], it.points[k].name, 8);
    const double x = p.position[0][0], y = p.position[0][1];
    // Two opposite corners of a 1.5 wide box, then the start and end of the arc. Both ends are the
    // same point, which closes the arc to a full circle: for (10, 5) the box runs from (9.25,
    // 4.25) to (10.75, 5.75) and the arc starts at (10.75, 5).
    const DrawPoint circle[4] = {{x - 0.75, y - 0.75}, {x + 0.75, y + 0.75}, {x + 0.75, y}, {x + 0.75, y}};
    SetArc(&state.arcStyle, circle);
    ArcDraw(1);
  }
  ExampleText(state.deviceSignStyle, frame.freeText[0], it.text, 31);
}

void DrawFrameItself(const SymbolFrameRecord& frame) {
  // KeretRajz takes no argument and draws from the shared work record, so the frame is put there
  // for the call and the former content is put back afterwards.
  const SymbolFrameRecord kept = common::FrameWorkRecord();
  common::FrameWorkRecord() = frame;
  KeretRajz();
  common::FrameWorkRecord() = kept;
}

// The example: the symbol's records, then with the draw option its frame as the frame draws
// itself, without it the hovered item's point names and text.
void DrawDeviceItemExample(int symbol, int drawOption, int cell) {
  // A certified number without a certified store is logged, but the function goes on; it then ends
  // at ReadFrameOf, which fails for such a number.
  if (symbol > 2048 && StructureRun().certifiedUnit < 17) SystemLogMap(kExampleLog, kUnitFault);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != DC_REC_END; type = next_record(DC_WALK_ALL, 1)) record_wiew(type);
  SymbolFrameRecord frame;
  if (!ReadFrameOf(symbol, &frame)) return;
  if (drawOption) {
    DrawFrameItself(frame);
    return;
  }
  // The example window hands over the cell, not the item, so the page start is added: cell 3 on a
  // page starting at 8 is item 11.
  const int item = G().first + cell;
  if (item < 0 || item >= Count()) return;
  DrawItemNamesAtFrame(List().items[item], frame);
}

void TrackCellHover(HWND dialog, HWND under, int mouseMessage) {
  const DeviceGridState& g = G();
  const int id = under ? GetDlgCtrlID(under) : 0;
  const int cell = id >= kCellFirst && id < kCellFirst + kGridCells ? id - kCellFirst : -1;
  if (cell < 0 || g.cellSymbol[cell] <= 0) {
    TrackExampleWindowHover(dialog, nullptr, -1, 0);
    return;
  }
  // The third argument is the mouse message that caused WM_SETCURSOR. Requiring WM_MOUSEMOVE keeps
  // a button press over a cell from starting the hover.
  if (mouseMessage == WM_MOUSEMOVE) TrackExampleWindowHover(dialog, under, cell, g.cellSymbol[cell]);
}

// The cell's frame: raised white / grey, or marked red while pressed.
void DrawDeviceGridCellFrame(HDC dc, const RECT& r, bool raised) {
  // The bands overlap, so their order decides the corners: the dark edges are painted after the
  // light ones and win at the top right and bottom left.
  auto band = [&](COLORREF colour, int left, int top, int right, int bottom) {
    RECT b = {left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &b, brush);
    DeleteObject(brush);
  };
  // COLORREF holds red in the lowest byte, so 0x0000FF is full red and 0x0000A8 a darker one.
  const COLORREF lightEdge = raised ? RGB(255, 255, 255) : 0x0000FF;
  const COLORREF darkEdge = raised ? 0xA8A8A8 : 0x0000A8;
  band(lightEdge, r.left, r.top, r.left + 3, r.bottom);
  band(lightEdge, r.left, r.top, r.right, r.top + 3);
  band(darkEdge, r.right - 3, r.top, r.right, r.bottom);
  band(darkEdge, r.left, r.bottom - 3, r.right, r.bottom);
  if (!raised) {
    band(RGB(255, 255, 255), r.left + 3, r.top + 3, r.left + 7, r.bottom - 3);
    band(RGB(255, 255, 255), r.left + 3, r.top + 3, r.right - 3, r.top + 7);
  }
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  FrameRect(dc, &r, black);
  DeleteObject(black);
}

void OnDeviceGridDrawItem(const DRAWITEMSTRUCT* item) {
  DeviceGridState& g = G();
  const int cell = static_cast<int>(item->CtlID) - kCellFirst;
  if (cell < 0 || cell >= kGridCells) return;
  const bool shown = g.cellSymbol[cell] > 0;
  HBRUSH brush = CreateSolidBrush(shown ? g.cellColour[cell] : kEmptyCell);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  if (!shown) return;
  const bool pressed = cell == g.pressedCell;
  // The symbol's drawing painted over the cell's colour (a drawing is not re-entered).
  static bool drawing = false;
  if (!drawing) {
    drawing = true;
    // The paste store is filled for the drawing, so the selected drawing store is noted first and
    // set again after painting. A nonzero former value is restored as 1.
    const int keptStore = DrawingDataAdress(0);
    PrepareItemExample(g.cellSymbol[cell], 0);
    ExamplePaint(GetParent(item->hwndItem), static_cast<int>(item->CtlID), 0);
    DrawingDataAdress(keptStore == 0 ? 0 : 1);
    drawing = false;
  }
  // The frame is painted after the symbol, otherwise the drawing would cover its edges.
  DrawDeviceGridCellFrame(item->hDC, item->rcItem, !pressed);
  g.cellDrawn[cell] = !pressed;
}

// ---- Shared dialog handling of both structure editors ----

bool HandleGridMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  // True means the message was dealt with and *result is the dialog procedure's answer. A dialog
  // that gives a cell click or a combo choice another meaning has to handle it before calling
  // this, as SortDlgProc does.
  switch (message) {
    case WM_DRAWITEM:
      OnDeviceGridDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      *result = 1;
      return true;
    case WM_VSCROLL:
      // The high word carries the thumb position in 16 bits, which is enough for a list of at most
      // 248 items.
      OnDeviceGridScroll(LOWORD(wParam), dialog, static_cast<int16_t>(HIWORD(wParam)));
      *result = 0;
      return true;
    case WM_SETCURSOR:
      ShowDeviceGridHoverName(reinterpret_cast<HWND>(wParam), dialog);
      TrackCellHover(dialog, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      *result = 0;
      return true;
    case WM_TIMER:
      if (wParam != kHoverTimer) return false;
      KillTimer(dialog, kHoverTimer);
      // The preparation is set before the window is shown, because the window draws from the paste
      // store that the preparation fills.
      SetExampleRecordPreparation(PrepareItemExample);
      ShowExampleWindowOnTimer(dialog, DrawDeviceItemExample);
      *result = 0;
      return true;
    case WM_DESTROY:
      KillTimer(dialog, kHoverTimer);
      *result = 0;
      return true;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id >= kCellFirst && id < kCellFirst + kGridCells) {
        ChooseCell(dialog, id - kCellFirst);
        *result = 1;
        return true;
      }
      if (id == kItemCombo && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
        char name[37] = {0};
        if (code == CBN_SELCHANGE) {
          const LRESULT row = SendDlgItemMessageA(dialog, kItemCombo, CB_GETCURSEL, 0, 0);
          if (row >= 0 && row < Count()) snprintf(name, sizeof name, "%s", ItemName(static_cast<int>(row)).c_str());
        } else {
          GetDlgItemTextA(dialog, kItemCombo, name, sizeof name);
        }
        SelectDeviceItemByName(name, dialog);
        *result = 1;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void OpenGridDialog(HWND dialog, int current) {
  CreateDeviceGridCells(dialog);
  RefreshDeviceGrid(dialog, current);
  UpdateDeviceSymbolButtons(dialog);
}

std::string DataFolder() { return ScopeFolder(Scope()); }

bool QualifiedInUse(int kind) {
  const Ond* ond = common::Module().ond;
  return ond && ond->qualified_databases && ond->qualified_databases->kinds[kind].qualified != 0;
}

void MarkQualifiedInUse(int kind) {
  const Ond* ond = common::Module().ond;
  if (ond && ond->qualified_databases) ond->qualified_databases->kinds[kind].qualified = 1;
}

// The selection dialog run on a symbol store for the picks of a structure: the picks (certified
// numbers with 2048 added), empty when nothing was chosen; false when the list could not be read.
bool PickStructureSymbols(HWND dialog, int kind, int wanted, std::vector<int>* picks) {
  picks->clear();
  StructureEditorRun& r = StructureRun();
  // The records of qualified databases are indexed differently from the symbol kinds: single-line
  // is kind 3 with index 1, circuit is kind 2 with index 0.
  const int qualifiedKind = kind == 3 ? 1 : 0;
  const StructureScopeChoice scopes = ChooseStructureScopes(r.pickState, QualifiedInUse(qualifiedKind) && r.certifiedUnit >= 17);
  const bool certified = scopes.firstScope == datascope::kScopeQualified && r.certifiedUnit >= 17;
  if (certified) MarkQualifiedInUse(qualifiedKind);
  const int unit = certified ? r.certifiedUnit : r.ownUnit;
  const char* base = kind == 3 ? "Egyvonal" : "Radadevo";
  const std::string statePath = certified ? ScopeFolder(datascope::kScopeQualified) + "Zarvo-Standard-" + base + ".Sta"
                                          : DataFolder() + base + ".Sta";
  // Paired with the call with 0 on both ways out below. A new return added in between needs that
  // call as well.
  datascope::SaveOrRestoreScopeState(1);
  if (LoadSymbolList(unit, kind) < 0) {
    datascope::SaveOrRestoreScopeState(0);
    return false;
  }
  SymbolChoiceState choice = ResetChoiceState();
  LoadChoiceState(statePath, choice);
  char caption[200] = {0};
  LoadStringA(Resources(), kPickCaption, caption, sizeof caption);
  ResetSymbolListColours();
  SymbolSelection& s = Selection();
  s.kind = kind;
  s.unit = unit;
  s.choice = &choice;
  s.caption = caption;
  s.wanted = wanted;
  s.scopeMask = scopes.mask;
  s.opensStores = false;
  s.statePath = statePath;
  // The selection's scope numbers: 0 project, 1 workspace, 2 central, 3 certified.
  const int selectionScope[4] = {1, 2, 0, 3};
  // The clamp keeps the index within the first three entries of the table, also when the first
  // scope is the qualified one but no certified store is open and the own unit is used.
  s.currentScope = certified ? 3 : selectionScope[std::clamp(scopes.firstScope, 0, 2)];
  const int chosen = SelectSymbolDlg(dialog, 0);
  // The count is held within the capacity of the picks array before the copy is made.
  const int pickCount = std::max(0, std::min(s.pickCount, kMostPicks));
  std::vector<int> collected(s.picks, s.picks + pickCount);
  // The user may have switched between the certified store and the own one in the dialog.
  const bool fromCertified = s.currentScope == 3 && r.certifiedUnit >= 17;
  const std::string endPath = s.statePath.empty() ? statePath : s.statePath;
  // choice lives on this stack frame while the selection object is shared and outlives the call,
  // so the pointer is dropped before returning.
  s.choice = nullptr;
  FreeSymbolList();
  // The chosen number is remembered for the next run only when it differs from the stored one. It
  // goes to the state path the dialog ended with, which may differ from the starting one after a
  // switch of stores.
  if (chosen >= 0 && chosen != choice.number) {
    choice.number = static_cast<int16_t>(chosen);
    choice.changed = kChoiceChanged;
    SaveChoiceState(endPath, choice);
  }
  if (fromCertified) MarkQualifiedInUse(qualifiedKind);
  datascope::SaveOrRestoreScopeState(0);
  // A cancelled choice is not an error: the result is true with no picks, and the callers test for
  // the empty list.
  if (chosen < 0) return true;
  // The collected picks of the certified store come with 2048 added; the result alone does not.
  if (collected.empty() || collected[0] < 1) collected = {fromCertified ? chosen + 2048 : chosen};
  // A single choice of certified number 12 arrives here as 2060. Entries below 1 name no symbol
  // and are dropped.
  for (int number : collected)
    if (number >= 1) picks->push_back(number);
  return true;
}

INT_PTR CALLBACK SortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// moving is the present index of the item being sorted and follows it from place to place; changed
// tells SortDeviceSymbols whether there is anything to keep or undo.
struct SortRun {
  bool changed = false;
  int moving = -1;
};
SortRun& Sorting() {
  static SortRun run;
  return run;
}

// The moving item taken to the chosen place.
void MoveSortedItem(HWND dialog, int to) {
  SortRun& s = Sorting();
  // The guard also catches CB_ERR, the -1 the combo returns without a selection. For items A B C D
  // with moving 0, a choice of 2 gives B C A D and moving becomes 2, so the next choice moves A
  // again.
  if (to < 0 || to >= Count() || to == s.moving || s.moving < 0) return;
  MoveDeviceItem(List(), s.moving, to);
  s.moving = to;
  s.changed = true;
  RefreshDeviceGrid(dialog, to);
}

INT_PTR CALLBACK SortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (message == WM_INITDIALOG) {
    CreateDeviceGridCells(dialog);
    RefreshDeviceGrid(dialog, Sorting().moving);
    return 1;
  }
  if (message == WM_COMMAND) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDOK || id == IDCANCEL) {
      EndDialog(dialog, id);
      return 1;
    }
    // In this dialog a cell or combo choice names the target place, so both are handled before
    // HandleGridMessage, which would just make that item current.
    if (id >= kCellFirst && id < kCellFirst + kGridCells) {
      MoveSortedItem(dialog, G().first + id - kCellFirst);
      return 1;
    }
    if (id == kItemCombo && code == CBN_SELCHANGE) {
      MoveSortedItem(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kItemCombo, CB_GETCURSEL, 0, 0)));
      return 1;
    }
  }
  if (HandleGridMessage(dialog, message, wParam, lParam, &result)) return result;
  return 0;
}

// ---- Connection point names ----

struct NamesRun {
  // Working copies of the current item's names and text, 8 and 31 characters plus a terminator.
  // Typing changes these; the list itself changes in StoreConnectPointNames.
  char names[16][9] = {};
  char text[32] = {};
  bool changed = false;
  int pointCount = 0;
  SymbolFrameRecord frame = {};
};
NamesRun& Names() {
  static NamesRun run;
  return run;
}

void FillConnectPointNames(HWND dialog) {
  NamesRun& n = Names();
  const int current = G().current;
  if (current < 0 || current >= Count()) return;
  DeviceConnectPoint& item = List().items[current];
  // With an unreadable frame the record is cleared, which makes the point count 0 and leaves the
  // name edits empty and disabled.
  if (!ReadFrameOf(item.symbol_number, &n.frame)) memset(&n.frame, 0, sizeof n.frame);
  n.pointCount = std::max(0, std::min<int>(n.frame.connectPointCount, 16));
  EnableWindow(GetDlgItem(dialog, kNextItem), current + 1 < Count());
  EnableWindow(GetDlgItem(dialog, kPreviousItem), current > 0);
  for (int j = 0; j < 16; ++j) {
    memset(n.names[j], 0, sizeof n.names[j]);
    if (j < n.pointCount) memcpy(n.names[j], item.points[j].name, 8);
    HWND edit = GetDlgItem(dialog, kNameEditFirst + j);
    // The smaller dialog does not have all sixteen edits, so a missing one is passed over.
    if (!edit) continue;
    EnableWindow(edit, j < n.pointCount);
    // Setting the text raises EN_CHANGE. The working copy is filled first, so the handler finds
    // equal text and does not take it for typing; the item text below follows the same order.
    SetWindowTextA(edit, n.names[j]);
  }
  char caption[160];
  snprintf(caption, sizeof caption, "%s (%i) -[%s]", SymbolNameOf(item.symbol_number).c_str(), item.symbol_number,
           ItemName(current).c_str());
  SetDlgItemTextA(dialog, kCaptionLine, caption);
  memset(n.text, 0, sizeof n.text);
  memcpy(n.text, item.text, 31);
  SetDlgItemTextA(dialog, kTextEdit, n.text);
  SetFocus(GetDlgItem(dialog, kNameEditFirst));
  SendDlgItemMessageA(dialog, kNameEditFirst, EM_SETSEL, 0, -1);
}

// Writes to the item at the current index, so it has to run before that index changes. Cancel does
// not call it, and the names typed last are then dropped with the dialog.
void StoreConnectPointNames() {
  NamesRun& n = Names();
  const int current = G().current;
  if (current < 0 || current >= Count()) return;
  DeviceConnectPoint& item = List().items[current];
  bool changed = false;
  for (int j = 0; j < n.pointCount; ++j) {
    if (strncmp(n.names[j], item.points[j].name, 9) == 0) continue;
    // The field is cleared before the copy so that no tail of a longer old name stays behind a
    // shorter one.
    memset(item.points[j].name, 0, sizeof item.points[j].name);
    memcpy(item.points[j].name, n.names[j], strnlen(n.names[j], 8));
    changed = true;
  }
  if (strncmp(n.text, item.text, 32) != 0) {
    memset(item.text, 0, sizeof item.text);
    memcpy(item.text, n.text, strnlen(n.text, 31));
    changed = true;
  }
  if (changed) {
    n.changed = true;
    // The display name is made of the text and the point names, so it is rebuilt when either
    // changes: text K1 with points 11 and 12 gives K1:11,12.
    BuildDeviceItemName(List(), item.pointCount, current);
  }
}

void RepaintConnectPointExample(HWND dialog) {
  HWND example = GetDlgItem(dialog, kExampleControl);
  if (example) InvalidateRect(example, nullptr, TRUE);
}

// The example: the symbol's frame with the typed names at its points and the text at its label.
void DrawConnectPointExample(const DRAWITEMSTRUCT* item) {
  const NamesRun& n = Names();
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(item->hDC, &item->rcItem, white);
  DeleteObject(white);
  const RECT& r = item->rcItem;
  const double w = r.right - r.left, h = r.bottom - r.top;
  // Maps frame coordinates from -15..15 to the control, turning y because pixels count downwards.
  // In a 300 pixel wide control x = 5 lands at (5 + 15) / 30 * 300 = 200 from the left; y = 15 is
  // the top edge.
  auto at = [&](float x, float y) {
    POINT p = {static_cast<LONG>(r.left + (x + 15) / 30 * w), static_cast<LONG>(r.bottom - (y + 15) / 30 * h)};
    return p;
  };
  SetBkMode(item->hDC, TRANSPARENT);
  for (int j = 0; j < n.pointCount; ++j) {
    const FrameConnectPoint& fp = n.frame.connectPoints[j];
    const POINT p = at(fp.position[0][0], fp.position[0][1]);
    Ellipse(item->hDC, p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    const POINT t = at(fp.name[0].x, fp.name[0].y);
    TextOutA(item->hDC, t.x, t.y, n.names[j], static_cast<int>(strnlen(n.names[j], 8)));
  }
  const POINT label = at(n.frame.freeText[0].x, n.frame.freeText[0].y);
  TextOutA(item->hDC, label.x, label.y, n.text, static_cast<int>(strnlen(n.text, 31)));
}

// ---- Saving a structure ----

// Each record-database write is flushed on its own: the structure first, then (in the build) the
// structure again with its positions and the picture. An interrupted save leaves the new structure
// with the old picture and positions at worst, each segment whole; that is accepted, since the
// picture is rebuilt by the next save of either structure or of the box points and by the
// graphics refresh of the check runs.
void SaveStructure(HWND owner, bool singleLine) {
  // The write calls get no list: they store the shared buffer, which must still hold the edited
  // structure at this point.
  const DeviceTreeState& t = DeviceTree();
  const int type = CurrentType();
  StructureEditorRun& r = StructureRun();
  if (singleLine) WriteDeviceSingleLineConnectPoints(t.unit, type, 1);
  else WriteDeviceSymbolConnectPoints(t.unit, type, 1);
  StampMasterDataSignature(owner, t.unit, kDeviceConversionLevel, kDeviceStoreSignature);
  QualifiedVersions versions = {};
  if (singleLine) SaveQualifiedDataVersions(-1, 1, -1, t.unit, &versions);
  else SaveQualifiedDataVersions(0, -1, r.opticalChanged ? 2 : -1, t.unit, &versions);
  RestorePreviewWindowView();
  BuildDeviceMountingPicture(owner, r.wired);
  // The build reads the circuit structure into the shared buffer; the editor's buffer is that one.
  if (singleLine) ReadDeviceSingleLineConnectPoints(t.unit, type);
}

bool OpenOwnStore(int kind) {
  const StoreKind* store = FindStoreKind(kind);
  if (!store) return false;
  // The version level is noted and put back, so opening a symbol store leaves the module's level
  // as it was.
  const int level = common::MasterData().versionLevel;
  const bool ok = OpenMasterDataFile(store->unit, DataFolder().c_str(), kind, store->baseName, store->signature, 0) >= 0;
  common::MasterData().versionLevel = level;
  return ok;
}

}  // namespace

// One run shared by the module. It tells the common dialog procedure which editor is running,
// gives SymbolSource its units and collects the change flags that decide the save.
StructureEditorRun& StructureRun() {
  static StructureEditorRun run;
  return run;
}

// To be called after the item count changes. Insert needs both an item to go before and room for
// more, and sorting needs two items. Controls a dialog does not have are skipped, so both editors
// can use it.
void UpdateDeviceSymbolButtons(HWND dialog) {
  const int count = Count();
  const bool edit = EditPermission();
  auto enable = [&](int id, bool on) {
    HWND control = GetDlgItem(dialog, id);
    if (control) EnableWindow(control, on);
  };
  enable(IDOK, edit);
  enable(kNamesButton, edit && count >= 1);
  enable(kReplaceButton, edit && count >= 1);
  enable(kDeleteButton, edit && count >= 1);
  enable(kOpticalButton, edit && count >= 1);
  enable(kInsertButton, edit && count >= 1 && count < kStructureItemsMax);
  enable(kSortButton, edit && count >= 2);
  enable(kAddButton, edit && count < kStructureItemsMax);
}

// Mode 0 appends, 1 inserts before the current item and any other value replaces its symbol. 0 is
// returned when the list is full or the symbols cannot be read; a cancelled choice returns 1. A
// full list still allows replacing, since the count stays the same.
int AddDeviceSymbols(HWND dialog, int mode) {
  DeviceConnectPointList& list = List();
  if (Count() >= kStructureItemsMax && mode != 2) return 0;
  std::vector<int> picks;
  const int wanted = mode == 2 ? 1 : kStructureItemsMax - Count();
  if (!PickStructureSymbols(dialog, 2, wanted, &picks)) return 0;
  if (picks.empty()) return 1;
  int current = G().current;
  if (mode == 0) {
    current = AppendDeviceSymbols(list, picks, PointCountOf);
  } else if (mode == 1) {
    if (current < 0) return 1;
    // The returned index is not needed: current already points to the first inserted item.
    // Inserting X and Y at index 1 of A B gives A X Y B, and index 1 is X.
    InsertDeviceSymbols(list, current, picks, PointCountOf);
  } else {
    if (!ReplaceDeviceSymbol(list, current, picks[0], PointCountOf)) return 1;
  }
  StructureRun().listChanged = true;
  RefreshDeviceGrid(dialog, current);
  UpdateDeviceSymbolButtons(dialog);
  return 1;
}

int AddOrReplaceStructureSymbols(HWND dialog, int mode) {
  DeviceConnectPointList& list = List();
  if (Count() >= kStructureItemsMax) return 0;
  std::vector<int> picks;
  const int wanted = mode == 2 ? 1 : kStructureItemsMax - Count();
  // A cancelled choice returns 0 here, the same as a failed read, unlike in AddDeviceSymbols.
  if (!PickStructureSymbols(dialog, 3, wanted, &picks) || picks.empty()) return 0;
  int current = G().current;
  if (mode == 2) {
    if (!ReplaceSingleLineSymbol(list, current, picks[0], SymbolNameOf)) return 0;
  } else {
    current = AppendSingleLineSymbols(list, picks, SymbolNameOf);
  }
  StructureRun().listChanged = true;
  RefreshDeviceGrid(dialog, current);
  UpdateDeviceSymbolButtons(dialog);
  return 1;
}

void DeleteDeviceSymbol(HWND dialog, int) {
  const int current = G().current;
  if (Count() == 0 || current < 0 || current >= Count()) return;
  char format[160] = {0};
  // When the resource text is missing, the doubled percent sign leaves "%s" in format, so the
  // question below consists of the item name alone.
  if (!LoadStringA(Resources(), kDeleteText, format, sizeof format)) snprintf(format, sizeof format, "%%s");
  char text[260];
  snprintf(text, sizeof text, format, ItemName(current).c_str());
  std::string question = std::string(text) + "\n";
  if (StrovanBoxQuestion(dialog, Resources(), kDeleteQuestion, question.c_str(), 32, MB_YESNO) != IDYES) {
    RedrawCells(dialog);
    return;
  }
  // Deleting index 2 of three items gives 1, the new last one; deleting index 0 keeps 0, which is
  // then the following item.
  const int next = DeleteDeviceItem(List(), current);
  StructureRun().listChanged = true;
  RefreshDeviceGrid(dialog, next);
  UpdateDeviceSymbolButtons(dialog);
}

void SortDeviceSymbols(HWND dialog) {
  const int count = Count();
  if (count < 2) return;
  // Moves are made directly in the shared list while the dialog runs, so cancelling needs this
  // copy to undo them.
  std::unique_ptr<DeviceConnectPointList> copy(new DeviceConnectPointList(List()));
  const int current = G().current;
  SortRun& s = Sorting();
  s = SortRun();
  s.moving = current < 0 ? 0 : current;
  const INT_PTR result = DialogBoxParamA(Resources(), "SzimbolSortBox", dialog, SortDlgProc, 0);
  int now = s.moving;
  // OK after a move keeps the new order and marks the structure for saving. Any other ending after
  // a move brings back the old order and the old current item.
  if (result == IDOK && s.changed) {
    StructureRun().listChanged = true;
  } else if (s.changed) {
    List() = *copy;
    now = current;
  }
  RefreshDeviceGrid(dialog, now);
  UpdateDeviceSymbolButtons(dialog);
}

void EditConnectPointNames(HWND dialog) {
  if (G().current < 0 || Count() == 0) return;
  // Stepping to the next or previous item already writes names into the list, so a later Cancel
  // has to restore the whole list from this copy.
  std::unique_ptr<DeviceConnectPointList> copy(new DeviceConnectPointList(List()));
  NamesRun& n = Names();
  n = NamesRun();
  bool sixteen = false;
  // The dialog size is chosen once for the whole list, because next and previous can reach any
  // item. One symbol with 12 points is enough to open the sixteen-edit dialog.
  for (int i = 0; i < Count() && !sixteen; ++i) sixteen = PointCountOf(List().items[i].symbol_number) > 8;
  const int current = G().current;
  const INT_PTR result = DialogBoxParamA(Resources(), sixteen ? "SzimbolCsatlakozBox16" : "SzimbolCsatlakozBox",
                                         dialog, ConnectPointNamesDlgProc, 0);
  if (result == IDOK && n.changed) StructureRun().listChanged = true;
  else if (result != IDOK && n.changed) List() = *copy;
  (void)current;
  RefreshDeviceGrid(dialog, G().current);
  UpdateDeviceSymbolButtons(dialog);
}

INT_PTR CALLBACK ConnectPointNamesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NamesRun& n = Names();
  switch (message) {
    case WM_INITDIALOG:
      // The limits match the working copies: 8 characters for name[9] and 31 for text[32], each
      // leaving room for the terminator.
      for (int j = 0; j < 16; ++j) SendDlgItemMessageA(dialog, kNameEditFirst + j, EM_LIMITTEXT, 8, 0);
      SendDlgItemMessageA(dialog, kTextEdit, EM_LIMITTEXT, 31, 0);
      FillConnectPointNames(dialog);
      // FillConnectPointNames has set the focus itself; returning 0 keeps the dialog manager from
      // moving it to the default control.
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (code == EN_CHANGE && id == kTextEdit) {
        char text[32] = {0};
        GetDlgItemTextA(dialog, kTextEdit, text, sizeof text);
        if (strncmp(text, n.text, sizeof text) != 0) {
          memset(n.text, 0, sizeof n.text);
          memcpy(n.text, text, strnlen(text, 31));
          RepaintConnectPointExample(dialog);
        }
        return 1;
      }
      if (code == EN_CHANGE && id >= kNameEditFirst && id < kNameEditFirst + 16) {
        const int j = id - kNameEditFirst;
        char text[9] = {0};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        if (j < n.pointCount && strncmp(text, n.names[j], sizeof text) != 0) {
          memcpy(n.names[j], text, sizeof text);
          RepaintConnectPointExample(dialog);
        }
        return 1;
      }
      if ((id == kNextItem && G().current + 1 < Count()) || (id == kPreviousItem && G().current > 0)) {
        // Stored before the index moves, otherwise the typed names would go to the neighbouring
        // item.
        StoreConnectPointNames();
        G().current += id == kNextItem ? 1 : -1;
        FillConnectPointNames(dialog);
        RepaintConnectPointExample(dialog);
        return 1;
      }
      if (id == IDOK) {
        StoreConnectPointNames();
        EndDialog(dialog, IDOK);
        return 1;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return 1;
      }
      return 0;
    }
    case WM_DRAWITEM:
      if (wParam == kExampleControl) DrawConnectPointExample(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return 1;
    default:
      return 0;
  }
}

// One procedure for both structure editors: the single-line one has no insert, names, optical
// data or structure check.
INT_PTR CALLBACK DeviceSymbolListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool single = StructureRun().singleLine;
  INT_PTR result = 0;
  switch (message) {
    case WM_INITDIALOG:
      OpenGridDialog(dialog, Count() > 0 ? 0 : -1);
      return 1;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(single ? kSingleLineHelp : kCircuitHelp);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kAddButton || id == kReplaceButton || (id == kInsertButton && !single)) {
        const int mode = id == kAddButton ? 0 : id == kInsertButton ? 1 : 2;
        if (single) AddOrReplaceStructureSymbols(dialog, mode);
        else AddDeviceSymbols(dialog, mode);
        return 1;
      }
      if (id == kDeleteButton) DeleteDeviceSymbol(dialog, 0);
      else if (id == kSortButton) SortDeviceSymbols(dialog);
      else if (id == kNamesButton && !single) EditConnectPointNames(dialog);
      else if (id == kOpticalButton && !single) {
        if (EditDeviceOpticalData(dialog, G().current)) {
          StructureRun().listChanged = true;
          StructureRun().opticalChanged = true;
        }
        RefreshDeviceGrid(dialog, G().current);
      }
      else if (id == IDCANCEL) EndDialog(dialog, 0);
      else if (id == IDOK) {
        // The circuit structure is checked first. Stay keeps the dialog open, leave ends it with 0
        // so that nothing is saved, and any other answer ends it with IDOK. The single-line editor
        // skips the check.
        const int answer = single ? kStructureSave : CheckDeviceStructure(dialog, 0);
        if (answer != kStructureStay) EndDialog(dialog, answer == kStructureLeave ? 0 : IDOK);
      } else {
        // Commands not claimed above, such as cell clicks and combo changes, go on to
        // HandleGridMessage.
        break;
      }
      return 1;
    }
    default:
      break;
  }
  if (HandleGridMessage(dialog, message, wParam, lParam, &result)) return result;
  return 0;
}

INT_PTR CALLBACK SingleLineStructureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DeviceSymbolListDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SymbolListBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (message == WM_INITDIALOG) {
    CreateDeviceGridCells(dialog);
    RefreshDeviceGrid(dialog, Count() > 0 ? 0 : -1);
    return 1;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return 1;
  }
  if (HandleGridMessage(dialog, message, wParam, lParam, &result)) return result;
  return 0;
}

// Positive values up to 4096 are symbol numbers and choose the local or certified colour: 2048 is
// still local, 2049 is certified. 0, -1 and the remaining values are states, each with a colour
// and the number of a prefix text; prefixString 0 leaves the name as it is.
DeviceItemLook DeviceItemStatusLook(int status, bool lowColour, COLORREF listColour, COLORREF certifiedColour) {
  if (status >= 1 && status <= 2048) return {listColour, 0};
  if (status > 2048 && status <= 4096) return {certifiedColour, 0};
  if (status == 0) return {2, 146};
  if (status == -1) return {lowColour ? 0x787878u : 1u, 147};
  return {lowColour ? 0x008080u : 0x80FFFFu, 148};
}

void ShowDeviceSymbolListBox(HWND owner, const std::vector<int>& status) {
  DeviceConnectPointList& list = List();
  // The prefixes are written into the names of the shared list for display, so the whole list is
  // copied here and put back when the dialog closes.
  std::unique_ptr<DeviceConnectPointList> kept(new DeviceConnectPointList(list));
  G() = DeviceGridState();
  G().list = &list;
  const bool low = IsWorkColorLow() != 0;
  for (int i = 0; i < Count(); ++i) {
    // An item without an entry in status is shown by its own symbol number, that is, without a
    // prefix when the number is from 1 to 4096.
    const int value = i < static_cast<int>(status.size()) ? status[static_cast<size_t>(i)] : list.items[i].symbol_number;
    const DeviceItemLook look = DeviceItemStatusLook(value, low, HostListColour(), 0xC2FFE0);
    G().itemColour[i] = look.colour;
    if (!look.prefixString) continue;
    char prefix[64] = {0};
    LoadStringA(Resources(), static_cast<UINT>(look.prefixString), prefix, sizeof prefix);
    const std::string name = std::string(prefix) + ItemName(i);
    memset(list.items[i].name, 0, sizeof list.items[i].name);
    // Prefix and name share the 35 characters: a prefix of 5 leaves room for 30 of the name.
    memcpy(list.items[i].name, name.data(), std::min<size_t>(name.size(), 35));
  }
  // Set just around the dialog. Left on, it would keep RefreshDeviceGrid from setting the normal
  // colours in the editors.
  KeepItemColours() = true;
  DialogBoxParamA(Resources(), "SzimbolListaBox", owner, SymbolListBoxDlgProc, 0);
  KeepItemColours() = false;
  list = *kept;
}

namespace {

// The run of either structure editor: the structure read, the certified store of the kind and,
// outside the certified scope, the local one (units 4 and 5 of the data folder) opened for the
// dialog, and the structure written with its picture only after OK with changes.
void RunStructureEditor(HWND owner, bool singleLine) {
  StructureEditorRun& r = StructureRun();
  // wired is set before the editor starts and is needed by SaveStructure, so it is carried over
  // the reset of the run.
  const bool wired = r.wired;
  r = StructureEditorRun();
  r.wired = wired;
  r.singleLine = singleLine;
  const int symbolKind = singleLine ? 3 : 2;
  const DeviceTreeState& t = DeviceTree();
  if (singleLine) ReadDeviceSingleLineConnectPoints(t.unit, CurrentType());
  else ReadDeviceSymbolConnectPoints(t.unit, CurrentType());
  G() = DeviceGridState();
  G().list = &List();
  r.certifiedUnit = OpenQualifiedDataBase_Symbol(owner, singleLine ? 1 : 0);
  // A negative unit ends the run without a dialog. A unit from 0 to 16 goes on, but without
  // certified symbols.
  if (r.certifiedUnit < 0) return;
  const int state = GetQualifiedDataBaseStateType_Symbol(owner, singleLine ? 1 : 0);
  // The circuit editor offers its stores by the certified state, the single-line one by its scope.
  r.pickState = singleLine ? Scope() : state;
  const bool own = Scope() != datascope::kScopeQualified;
  const StoreKind* store = FindStoreKind(symbolKind);
  // The fallback gives unit 4 for kind 2 and unit 5 for kind 3.
  r.ownUnit = store ? store->unit : symbolKind + 2;
  if (own && !OpenOwnStore(symbolKind)) return;
  // Noted because the current kind is shared module state that may change while the dialog runs;
  // it is back in place before the structure is saved.
  const int kind = common::MasterData().currentKind;
  const INT_PTR result =
      singleLine ? DialogBoxParamA(Resources(), "EgyvonalFelepitBox", owner, SingleLineStructureDlgProc, 0)
                 : DialogBoxParamA(Resources(), "SzimbolFelepitBox", owner, DeviceSymbolListDlgProc, 0);
  common::MasterData().currentKind = kind;
  if (own) CloseDataBaseUnitQuiet(r.ownUnit);
  // The own store is closed by now. Cancel, a leave answer and a failed dialog all give a result
  // other than IDOK, and then just the preview view is restored.
  if (result == IDOK && r.listChanged) SaveStructure(owner, singleLine);
  else RestorePreviewWindowView();
}

}  // namespace

void EditDeviceSymbolList(HWND owner) { RunStructureEditor(owner, false); }

void SingleLineStructureDlg(HWND owner) { RunStructureEditor(owner, true); }

// Filled as far as the reads succeed: certified follows from the number alone, then come the
// symbol name, the frame number and the frame name. A caller can get a symbol name without a
// frame.
DeviceItemSymbolNames ReadDeviceItemSymbolNames(int symbol) {
  DeviceItemSymbolNames names;
  int unit = 0, number = 0;
  names.certified = symbol > 2048;
  if (!SymbolSource(symbol, &unit, &number)) return names;
  names.symbolName = SymbolNameOf(symbol);
  int16_t frame = 0;
  if (DataBaseJellemzoRead(unit, 1, number, &frame, 1) < 0 || frame < 1) return names;
  names.frameNumber = frame;
  char name[40] = {0};
  if (DataBaseNameRead(unit, 2, frame, name, 37) >= 0) {
    name[36] = 0;
    names.frameName = name;
  }
  return names;
}

void DrawDeviceItemPicture(HDC dc, const RECT& cell, COLORREF background, const DeviceConnectPoint& item,
                           bool drawOption) {
  static bool drawing = false;
  // A nested call draws nothing, because the paste store and the preview view are shared and in
  // use by the outer one.
  if (drawing) return;
  drawing = true;
  const int keptStore = DrawingDataAdress(0);
  PrepareItemExample(item.symbol_number, 0);
  // Starts from the same 30 by 30 field the names example uses. RajzHatarKeres gets both corners
  // by address, and what they hold afterwards becomes the visible window.
  DrawPoint low = {-15, -15}, high = {15, 15};
  RajzHatarKeres(&low, &high, 0, 0);
  int32_t savedRect[4] = {0};
  double savedWindow[4] = {0};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, background, &cell, low.x, low.y, high.x, high.y, savedRect, savedWindow, nullptr, &mode);
  SymbolFrameRecord frame;
  const bool framed = ReadFrameOf(item.symbol_number, &frame);
  if (drawOption && framed) {
    DrawFrameItself(frame);
  } else {
    // Also taken when the frame is wanted but cannot be read, so the cell then shows the symbol
    // itself without names.
    PasteRedraw(1, 2, DC_WALK_ALL);
    if (framed) DrawItemNamesAtFrame(item, frame);
  }
  // The view is restored before the drawing store is switched back, the reverse of the order in
  // which they were set.
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  DrawingDataAdress(keptStore == 0 ? 0 : 1);
  drawing = false;
}

StructureScopeChoice ChooseStructureScopes(int state, bool certifiedInUse) {
  StructureScopeChoice c;
  switch (state) {
    case datascope::kScopeQualified: c = {0x10, datascope::kScopeQualified}; break;
    case datascope::kScopeCentral: c = {0x18, datascope::kScopeCentral}; break;
    case datascope::kScopeWorkspace: c = {0x14, datascope::kScopeWorkspace}; break;
    default: c = {0x12, datascope::kScopeProject}; break;
  }
  // A certified store in use changes just the scope the choice starts in; the mask of offered
  // scopes still follows the state.
  if (certifiedInUse) c.firstScope = datascope::kScopeQualified;
  return c;
}

}  // namespace datora

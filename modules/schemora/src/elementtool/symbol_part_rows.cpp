// The symbol-parts sub-dialog's rows (see symbol_part_rows.h).
#include "elementtool/symbol_part_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/optical_terminals.h>

#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_manager.h"
#include "common/pages/picture_grid.h"
#include "common/project/designation_tools.h"
#include "devices/part_list_rows.h"
#include "devices/part_symbol_frames.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_rows.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Paints one list row per symbol part of the current device, straight from the shared part record,
// frame data and attribute list state, keeping nothing between calls. DrawSymbolPartRow turns the
// column widths into a SymbolPartRowLayout, takes the state colours and then fills the columns
// from left to right through SymbolPartRowText. The helpers share one DC, so a helper that changes
// the text colour puts the row's colour back before it returns. The preview column works
// differently: the part's graphic is first stored as a drawing and DrawSymbolPartPreview then
// renders it. The optical columns come last, and only when the device has fibres or jacks.
constexpr int kListViewControl = 102;  // the owner-draw control type of a list view
// COLORREF keeps blue in the high byte and red in the low one, so 0x0000FF is pure red and
// 0xDCDCFF a pale red.
constexpr COLORREF kPartRowLine = 0xA4A4A4;
constexpr COLORREF kPartRowRed = 0x0000FF;
constexpr COLORREF kPartRowUnknownPort = 0xDCDCFF;
constexpr double kPartPreviewHalf = 15.0;
constexpr int kNoSymbolText = 403, kPartSymbolLabel = 471, kPartNameLabel = 375, kPartFrameHostText = 3194;
constexpr int kPartFrameLabel = 383, kPartFrameNumberLabel = 384, kPartPageLabel = 448, kPartColumnLabel = 447;
constexpr int kPartRowLabel = 449, kPartUnplacedLabel = 446, kPartUnplacedValue = 470;

// The cell of a column on one 14-pixel line (1-based) of the row.
struct SymbolPartRowLayout {
  RECT row;
  int left[kListMaxColumns + 1];
  RECT Cell(int column, int line) const {
    RECT r{left[column], row.top + 1 + (line - 1) * kSymbolPartRowLine, left[column + 1], 0};
    r.bottom = r.top + kSymbolPartRowLine;
    return r;
  }
};

void SymbolPartRowText(HDC dc, const SymbolPartRowLayout& at, int column, int line, const std::string& text,
                       bool centred = false) {
  if (text.empty()) return;
  RECT cell = at.Cell(column, line);
  // The inset is 2 pixels in columns 0 to 2 and 4 from column 3 on. A column too narrow for its
  // inset draws nothing.
  cell.left += column <= 2 ? 2 : 4;
  if (cell.right <= cell.left) return;
  char buffer[160] = {};
  // At most 159 characters are copied, so the zeroed buffer stays terminated. The draw call gets
  // the text length and the full buffer size separately.
  const int length = static_cast<int>(std::min(text.size(), sizeof buffer - 1));
  memcpy(buffer, text.data(), length);
  DrawTextEllipsis(dc, buffer, length, sizeof buffer, &cell,
                   DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT));
}

// The caller passes its current text colour as restore, because the colour is DC state and would
// otherwise leak into the next cells.
void SymbolPartRedText(HDC dc, const SymbolPartRowLayout& at, int column, int line, const std::string& text,
                       COLORREF restore) {
  SetTextColor(dc, kPartRowRed);
  SymbolPartRowText(dc, at, column, line, text);
  SetTextColor(dc, restore);
}

void FillSymbolPartRect(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

std::string SymbolPartTerminalName(int partIndex, const DevicePartRecord& part, int terminal) {
  char name[9] = {};
  // Eight bytes are copied and the ninth stays zero, so a name that fills all eight still ends
  // properly.
  memcpy(name, part.terminals[terminal].name, sizeof name - 1);
  char prefix[8] = {};
  // With a sub-device prefix the composed name replaces the plain one. The terminal sign goes in
  // front of either form.
  if (GetSubDevicePrefix(partIndex, 0, prefix)) {
    char composed[9] = {};
    ComposeTerminalName(composed, prefix, name);
    memcpy(name, composed, sizeof name);
  }
  char text[64] = {};
  AppendTerminalSign(text);
  return std::string(text) + name;
}

// The part's fibre and connector: those of the first of its terminals that carries one.
struct SymbolPartOptics {
  const DeviceTerminalDescription* fibre = nullptr;
  const DeviceTerminalDescription* jack = nullptr;
};
// Fibre and jack are searched independently and the first hit wins, so they may come from
// different terminals, for example the fibre from terminal 0 and the jack from terminal 2. The
// pointers lead into the part record and are valid only as long as it is.
SymbolPartOptics SymbolPartOpticsOf(const DevicePartRecord& part, int terminals) {
  SymbolPartOptics o;
  for (int t = 0; t < terminals; ++t) {
    const DeviceTerminalDescription& d = part.descriptions[t];
    if (!o.fibre && IsOpticalFiber(d.fibre.fibreCode, d.fibre.wave & 0xFFFF)) o.fibre = &d;
    if (!o.jack && IsOpticalJack(d.jack.jackCode)) o.jack = &d;
  }
  return o;
}

// A part with a jack but no fibre leaves columns 5 to 10 empty. A part with a fibre but no jack
// shows dashes in columns 11 and 12, and a part with neither draws nothing.
void DrawSymbolPartOptics(HDC dc, const SymbolPartRowLayout& at, const DevicePartRecord& part, int terminals,
                          COLORREF text) {
  const SymbolPartOptics optics = SymbolPartOpticsOf(part, terminals);
  if (!optics.fibre && !optics.jack) return;
  if (optics.fibre) {
    OpticalFiberDescription fibre{};
    memcpy(&fibre, &optics.fibre->fibre, sizeof fibre);
    char nature[64] = {}, size[64] = {}, wave[64] = {};
    GetOpticalFiberText(fibre, nature, sizeof nature, size, sizeof size, wave, sizeof wave);
    SymbolPartRowText(dc, at, 5, 4, nature);
    SymbolPartRowText(dc, at, 6, 4, size);
    // The hex escape ends before the m, which is no hex digit. The byte B5 is the micro sign in
    // the Windows-1252 code page.
    SymbolPartRowText(dc, at, 7, 4, "\xB5m", true);
    SymbolPartRowText(dc, at, 8, 4, wave);
    SymbolPartRowText(dc, at, 9, 4, "nm", true);
    for (int t = 0; t < terminals && t < kSymbolPartRowTerminals; ++t) {
      char name[9] = {}, port[3] = {};
      memcpy(name, part.terminals[t].name, sizeof name - 1);
      // A negative port code is passed as 0. The terminal's plain name goes in as well, without
      // the prefix or sign shown in column 0.
      const int kind = ClassifyRxTxPort(std::max<int>(part.descriptions[t].fibre.port, 0), name, port);
      // Kind 0 marks the cell: the background must be filled before the text, or it would cover
      // it. The row's text colour is set again after each terminal, so one marked port does not
      // turn the next one red.
      if (kind == 0) {
        FillSymbolPartRect(dc, at.Cell(10, t + 1), kPartRowUnknownPort);
        SetTextColor(dc, kPartRowRed);
      }
      SymbolPartRowText(dc, at, 10, t + 1, port, true);
      SetTextColor(dc, text);
    }
  }
  OpticalJackDescription jack{};
  if (optics.jack) memcpy(&jack, &optics.jack->jack, sizeof jack);
  char type[64] = {}, nature[64] = {};
  if (!optics.jack || !GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature)) {
    snprintf(type, sizeof type, "-");
    snprintf(nature, sizeof nature, "-");
  }
  SymbolPartRowText(dc, at, 11, 4, type);
  SymbolPartRowText(dc, at, 12, 4, nature);
}

}  // namespace

// The first matching state decides. A part that is selected and also current gets the selection
// colours, and a current part that is not placed looks like any other unplaced part.
SymbolPartRowColours SymbolPartRowColoursFor(bool selected, bool focused, bool placed, bool current) {
  const bool dark = IsWorkColorLow() != 0;
  if (selected) return {0x7F0000, 0xFFFFFF, dark ? 0x280000u : 0xD8FFFFu};
  if (focused) return {0xA7A7A7, 0, 0xA7A7A7};
  if (!placed) return {0xFFFFFF, 0, dark ? 0x282828u : 0xD8D8D8u};
  if (current) return {0xC0C0C0, 0, HostSheetBackground()};
  const ApplDllVezMu* host = Host();
  // The mask clears the top byte, leaving a plain RGB value. Without a host record the system's
  // window colour is used.
  return {host ? host->list_background_colour & 0xFFFFFF : GetSysColor(COLOR_WINDOW), 0, HostSheetBackground()};
}

bool& SymbolPreviewDrawing() {
  static bool drawing = false;
  return drawing;
}

void DrawSymbolPartRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc || item->CtlType != kListViewControl || static_cast<int>(item->CtlID) != desc->control_id)
    return;
  // The widths are read into the descriptor before the layout below uses them.
  ReadListColumnWidths(item, desc);
  const int index = static_cast<int>(item->itemID);
  // An item id of 0xFFFFFFFF becomes -1 as an int and is rejected here, before it can index the
  // part array.
  if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
  const DevicePartRecord& part = common::CurrentParts().parts[index];
  HDC dc = item->hDC;
  SymbolPartRowLayout at{item->rcItem, {}};
  at.left[0] = at.row.left;
  // Each left edge is the sum of the widths before it. With the row at 10 and widths 60 and 90 the
  // edges are 10, 70 and 160. A negative width counts as 0, so edges never run backwards.
  for (int c = 0; c < kListMaxColumns; ++c) at.left[c + 1] = at.left[c] + std::max(0, desc->current_widths[c]);

  // Colours.
  const bool placed = part.state > 0;
  const SymbolPartRowColours colours =
      SymbolPartRowColoursFor((item->itemState & ODS_SELECTED) != 0, (item->itemState & ODS_FOCUS) != 0, placed,
                              index == AttributeList().currentPart);
  FillSymbolPartRect(dc, at.row, colours.fill);
  HPEN pen = CreatePen(PS_SOLID, 2, kPartRowLine);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, at.row.left, at.row.bottom - 1, nullptr);
  LineTo(dc, at.row.right, at.row.bottom - 1);
  // The old pen goes back before the new one is deleted, since a GDI object must not be deleted
  // while it is selected into a DC.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SetBkColor(dc, kPartRowLine);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);

  // Columns 0 and 1: the terminals and the labels; a part without symbol says so and ends here.
  if (part.symbolNumber < 1) {
    SymbolPartRedText(dc, at, 1, 4, SharedRowString(kNoSymbolText), colours.text);
    return;
  }
  // The stored count is limited to the size of the terminal arrays. The text loops stop at eight
  // lines as well, but the optical search looks at all terminals up to this count, so its data can
  // come from a terminal that is not listed.
  const int terminals = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
  for (int t = 0; t < terminals && t < kSymbolPartRowTerminals; ++t)
    SymbolPartRowText(dc, at, 0, t + 1, SymbolPartTerminalName(index, part, t));
  SymbolPartRowText(dc, at, 1, 1, SharedRowString(kPartSymbolLabel));
  SymbolPartRowText(dc, at, 1, 2, SharedRowLabelString(kPartNameLabel));
  SymbolPartRowText(dc, at, 1, 3, HostText(kPartFrameHostText));
  SymbolPartRowText(dc, at, 1, 4, SharedRowString(kPartFrameLabel));
  SymbolPartRowText(dc, at, 1, 5, SharedRowString(kPartFrameNumberLabel));
  if (placed) {
    SymbolPartRowText(dc, at, 1, 6, SharedRowString(kPartPageLabel));
    SymbolPartRowText(dc, at, 1, 7, SharedRowString(kPartColumnLabel));
    SymbolPartRowText(dc, at, 1, 8, SharedRowString(kPartRowLabel));
  } else {
    SymbolPartRowText(dc, at, 1, 7, SharedRowString(kPartUnplacedLabel));
  }

  // Column 2: the values.
  const PartSymbolFrames& frames = CurrentPartFrames();
  SymbolPartRowText(dc, at, 2, 1, RecordFieldText(part.freeText, sizeof part.freeText));
  SymbolPartRowText(dc, at, 2, 2, RecordFieldText(part.connectionList, sizeof part.connectionList));
  SymbolPartRowText(dc, at, 2, 3, RowNumberText("%i.", part.symbolNumber));
  SymbolPartRowText(dc, at, 2, 4, RecordFieldText(frames.names[index], sizeof frames.names[index]));
  SymbolPartRowText(dc, at, 2, 5, RowNumberText("%i.", frames.numbers[index]));
  if (placed) {
    char column[16] = {}, row[16] = {};
    FormatSheetGridPosition(part.column, part.row, sizeof column, column, row);
    // The stored page number is shown with the project's page offset added: page 12 with an offset
    // of 100 reads 112.
    SymbolPartRowText(dc, at, 2, 6, RowNumberText("%i", part.pageNumber + common::Pages().pageOffset));
    SymbolPartRowText(dc, at, 2, 7, column);
    SymbolPartRowText(dc, at, 2, 8, row);
  } else {
    SymbolPartRedText(dc, at, 2, 7, SharedRowString(kPartUnplacedValue), colours.text);
  }

  // Column 3: the part's drawing, built into the paste store only.
  SymbolPreviewDrawing() = true;
  StoreSymbolPartGraphic(-1, index);
  const RECT preview{at.left[3], at.row.top, at.left[4], at.row.bottom};
  if (preview.right > preview.left) DrawSymbolPartPreview(dc, colours.preview, preview);
  SymbolPreviewDrawing() = false;
  // The preview was drawn on this same DC, so the background and text settings are made again
  // before column 4.
  SetBkColor(dc, kPartRowLine);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);

  // Column 4: the terminals' function texts.
  for (int t = 0; t < terminals && t < kSymbolPartRowTerminals; ++t)
    SymbolPartRowText(dc, at, 4, t + 1, RecordFieldText(part.descriptions[t].text, sizeof part.descriptions[t].text));

  const AttributeListState& list = AttributeList();
  // The counts belong to the whole device. A part without optical data in such a device passes
  // this test and is left out inside the call.
  if (list.partFibres > 0 || list.partJacks > 0) DrawSymbolPartOptics(dc, at, part, terminals, colours.text);
}

void DrawSymbolPartPreview(HDC dc, COLORREF background, const RECT& rect) {
  // Selects the drawing data that the extent search and the redraw below work on. The call with 1
  // near the end has to follow on every path, or later drawing would go to the wrong target.
  DrawingDataAdress(0);
  DrawPoint low{-kPartPreviewHalf, -kPartPreviewHalf}, high{kPartPreviewHalf, kPartPreviewHalf};
  const bool found = RajzHatarKeres(&low, &high, 0, 0) != 0;
  const bool inside = low.x > -kPartPreviewHalf && low.y > -kPartPreviewHalf && high.x < kPartPreviewHalf &&
                      high.y < kPartPreviewHalf;
  // Small symbols share one scale this way. An extent of (-4, -6) to (5, 3) is shown in the full
  // 30 by 30 square, while (-20, -3) to (20, 3) keeps its own extent. One that only touches an
  // edge, such as low.x = -15, also keeps its own.
  if (!found || inside) {
    low = {-kPartPreviewHalf, -kPartPreviewHalf};
    high = {kPartPreviewHalf, kPartPreviewHalf};
  }
  int32_t savedRect[4] = {};
  double savedWindow[4] = {};
  int32_t mode = 0;
  // The saved rectangle, window and mode are filled here and handed to RestorePreviewView, so the
  // two calls must stay paired.
  SetPreviewViewOnDc(dc, background, &rect, low.x, low.y, high.x, high.y, savedRect, savedWindow, nullptr, &mode);
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  PasteRedraw(1, 2, 252);
  DrawingDataAdress(1);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
}

}  // namespace schemora

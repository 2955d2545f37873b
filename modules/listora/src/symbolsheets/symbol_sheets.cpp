// The symbol catalogue sheets and their cells.
#include "symbolsheets/symbol_sheets.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <drawcore/geometry.h>
#include <drawcore/records.h>
#include <drawcore/view.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "cells/cell_layout.h"
#include "cells/list_page_frame.h"
#include "common/base/drawing_records.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/report/error_report.h"
#include "graphics/paste_element.h"
#include "graphiclists/graphic_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "store/list_state.h"
#include "textlists/list_texts.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

// Draws the catalogue sheets of four symbol kinds: frames, circuit symbols, single-line symbols
// and arrangement symbols. Each list function hands BuildSymbolSheet its database, level and cell
// function, and that function prepares the layout and starts the walk. A cell function looks up
// its item, has StartCell place the cell, reads the item's records from the walked unit, draws
// pictures and texts from left to right and finishes with EndCell. The cells share the group table
// state in Sheet() and the frame record in SheetFrame(), so both must be filled before they are
// used.
constexpr double kNameX = 2, kNameY = 4;
// Distance of a picture's origin from the left and top edges of the cell; 25 is half of the
// picture column of 50, so the origin lies on the column's middle.
constexpr double kPictureX = 25, kPictureY = 27;
constexpr double kPictureColumn = 50;
constexpr double kLabelGap = 2, kValueGap = 20;
constexpr double kFirstLine = 8, kLineStep = 4, kListStep = 3;
constexpr double kConnectionsTop = 16;
constexpr double kTextColumn = 47;
constexpr double kTick = 1.5;
constexpr double kFixingSymbolSize = 1.4;
// One group for each bit of the 64-bit link mask; the table is read as 64 rows of 36 bytes.
constexpr int kSymbolGroups = 64;
constexpr int kGroupNameBytes = 36;
constexpr int kDesignations = 12;
constexpr int kDesignationsPerLine = 3;
constexpr double kDesignationStep = 10;

const LineStyleData kCellLine = {0, 1, 0};

const char kAssigned[] = "Hozz\xe1rendelve:";
const char kNone[] = "Nincs";
const char kNoFrame[] = "Nincs...  ";
const char kInstalled[] = "Be\xe9p\xedtve:";
const char kWidth[] = "Sz\xe9less\xe9g:";
const char kDepth[] = "M\xe9ly\xe9g:";
// The literal is split because a hex escape takes in every hex digit that follows, here the d and
// e of the next letters.
const char kProtection[] = "IP v\xe9" "detts\xe9g:";

// What the cells of the list being built share: the walked unit and kind, and the group table
// read once per list.
struct SheetRun {
  int kind = 0;
  bool groupsRead = false;
  bool groupsUsable = false;
  int usedGroups = 0;
};
SheetRun& Sheet() {
  static SheetRun run;
  return run;
}

// Null for an index outside the symbol list or when no list is loaded; the cell functions then
// return before a cell is placed.
const SymbolListItem* ItemAt(int index) {
  const common::MasterDataState& md = common::MasterData();
  if (!md.symbolList || index < 0 || index >= md.symbolCount) return nullptr;
  return &md.symbolList[index];
}

// A text column: labels at x, values 20 further, lines going down from y.
struct TextColumn {
  double x;
  double y;
  // Lowers y after writing, so that calls stack downwards. The value stands at a fixed distance of
  // 20, whatever the length of the label.
  void Line(const char* label, const std::string& value, double step = kLineStep) {
    DrawListText(3, x, y, label);
    DrawListText(2, x + kValueGap, y, value.c_str());
    y -= step;
  }
  double valueX() const { return x + kValueGap; }
};

// The group table of the walked symbol kind, once per list.
void ReadGroupsOnce(int unit) {
  SheetRun& s = Sheet();
  if (s.groupsRead) return;
  // Set before the read, so a table that could not be read is not tried again for each cell of the
  // list.
  s.groupsRead = true;
  s.groupsUsable = ReadSymbolGroupTable(unit, s.kind) >= 0;
  ReadSymbolGroupLinks(unit, s.kind);
  // Counts the names up to the first empty one: with rows 0 to 2 filled and row 3 empty the result
  // is 3, and later rows are not looked at.
  s.usedGroups = 0;
  const uint8_t* table = common::MasterData().groupTable;
  while (s.usedGroups < kSymbolGroups && table[s.usedGroups * kGroupNameBytes] != 0) ++s.usedGroups;
}

// The symbol's group link: its 64-bit mask and its phase count.
struct GroupLink {
  uint32_t low = 0, high = 0;
  int16_t phases = 0;
};
// The record holds the low mask half in bytes 0..3, the high half in 4..7 and the phase count in
// 8..9. A failed read returns zeros, which means no groups and no phases. The kind comes from
// Sheet(), so BuildSymbolSheet must have set it.
GroupLink ReadLink(int unit, int number) {
  uint8_t record[10] = {0};
  GroupLink link;
  if (ReadSymbolGroupLink(unit, Sheet().kind, number, record) < 0) return link;
  memcpy(&link.low, record, 4);
  memcpy(&link.high, record + 4, 4);
  memcpy(&link.phases, record + 8, 2);
  return link;
}

// Bit n of the link selects row n of the group table. Bits at or above usedGroups are not tested,
// since those rows have no counted name. Without a usable table not even the label is written, and
// the column stays where it was.
void WriteGroups(TextColumn& column, const GroupLink& link) {
  const SheetRun& s = Sheet();
  if (!s.groupsUsable) return;
  DrawListText(3, column.x, column.y, kAssigned);
  // The names below the label, in the value column.
  column.y -= kListStep;
  const uint8_t* table = common::MasterData().groupTable;
  for (int bit = 0; bit < s.usedGroups; ++bit) {
    if (!IsBitSet64(bit, link.low, link.high)) continue;
    const std::string name = FieldText(reinterpret_cast<const char*>(table + bit * kGroupNameBytes), kGroupNameBytes, 0);
    DrawListText(2, column.valueX(), column.y, name.c_str());
    column.y -= kListStep;
  }
  column.y -= kLineStep - kListStep;
}

// Place, rectangle, name: false when the run stopped (the page limit) and the cell is not drawn.
bool StartCell(const SymbolListItem& item, int nameLength, bool frame = true) {
  const CellLayout& c = Cells();
  // Placing comes first because it can meet the page limit, which the next line asks about. The
  // cell edges used below belong to the cell placed here.
  PlaceListCell(c.cellHeight, c.cellWidth);
  if (!ListRunGoesOn()) return false;
  if (frame) DrawListCellFrame(kCellLine, c.cellWidth, c.cellHeight);
  const std::string name = FieldText(item.name, sizeof item.name, std::min(nameLength, kMaxNameLength));
  DrawListText(1, CellLeftX() + kNameX, CellTopY() - kNameY, name.c_str());
  // The progress text and the page titles get the name only after the cell has found its place, so
  // a cell that was not drawn leaves no title.
  SetProgressItemText(name.c_str());
  AppendPageTitleText(name.c_str());
  return true;
}

// The frame record of a frame element: false (the record the default) when none could be read.
bool ReadFrame(int unit, int frameNumber) {
  // The shared record is reset before the read and again after a failed one, so that nothing of
  // the previous cell or of a partial read remains.
  common::FillDefaultSymbolFrame(&SheetFrame());
  if (frameNumber < 1) return false;
  if (ReadSymbolFrameRecord(unit, frameNumber, &SheetFrame()) <= 0) {
    common::FillDefaultSymbolFrame(&SheetFrame());
    return false;
  }
  // The stored count bounds the loop over connectPoints, so it is held to the size of that array
  // and to zero at least.
  int16_t& count = SheetFrame().connectPointCount;
  count = static_cast<int16_t>(std::max<int>(0, std::min<int>(count, FRAME_CONNECT_POINTS)));
  return true;
}

void EndCell() { StepPageProgressBar(1); }

// The identifier line of a view: the symbol number, or the turn of a turned view.
void IdentifierLine(TextColumn& column, int view, int number) {
  // View 0 is the unturned one; views 1, 2 and 3 are shown as 90, 180 and 270.
  if (view == 0) {
    column.Line(ListText(28), FormatNumber("%-4i", number));
  } else {
    column.Line(ListText(29), FormatNumber(RotationFormat().c_str(), view * 90));
  }
}

// The switches cover views 1..3 only. The test for view 0 must stand first, as it keeps the index
// view - 1 from becoming -1.
bool ViewShown(const int32_t* turned, int view) { return view == 0 || turned[view - 1] != 0; }

}  // namespace

// The paste store made one element (without the records of layer 2 when asked) and placed with
// its origin at (x, y) turned by the angle, written to the page.
void PlaceSymbolPicture(double x, double y, double angle, bool dropLayer2) {
  // Works on the picture that a load left in the paste store, so LoadSymbolPicture or
  // LoadSymbolPictureSegment has to run first.
  BuildPasteElement(0, dropLayer2);
  DrawingDataAdress(0);
  drawmodule::PlaceSymbolPicture(x, y, angle);
}

double WriteArrangementTexts(const ArrangementRecord& r, int number, double x, double y, bool identifier, bool sizes,
                             bool fixingList) {
  TextColumn column{x, y};
  if (identifier) column.Line(ListText(28), FormatNumber("%-4i", number));
  if (sizes) {
    column.Line(kWidth, FormatReal("%6.1f [mm]", r.dimensions[0]));
    column.Line(ListText(37), FormatReal("%6.1f [mm]", r.dimensions[1]));
    column.Line(kDepth, FormatReal("%6.1f [mm]", r.dimensions[2]));
    char ip[32] = {0};
    IPTextSet(r.ipCode, ip, sizeof ip);
    column.Line(kProtection, ip);
  }
  if (fixingList) {
    DrawListText(3, column.x, column.y, ListText(38));
    const int points = std::max(0, std::min<int>(r.symbolCount, ARRANGEMENT_SYMBOLS));
    // The label above does not lower y, so the first pair of coordinates stands beside it and the
    // others follow below.
    for (int i = 0; i < points; ++i) {
      DrawListText(4, column.valueX(), column.y, FormatReal("%4.1f,", r.symbolX[i]).c_str());
      DrawListText(4, column.valueX() + 8, column.y, FormatReal("%4.1f", r.symbolY[i]).c_str());
      column.y -= kLineStep;
    }
  }
  return column.y;
}

void DrawArrangementPicture(const ArrangementPicture& p, const ArrangementRecord& r, double ox, double oy, double scale) {
  const int outline = std::max(0, std::min<int>(r.outlineCount, ARRANGEMENT_OUTLINE_POINTS));
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Without a finite outline point the box stays at zero, and the size test further down then
  // leaves out the dimension lines.
  OutlineBox(r, &minX, &minY, &maxX, &maxY);
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (p.number > 0 && LoadSymbolPicture(p.unit, p.number)) {
    // The scale applies to this one placement. It is set to 1.0 again straight after, or later
    // pictures would be scaled as well.
    if (d) d->scaleX = d->scaleY = scale;
    PlaceSymbolPicture(ox, oy, 0, !p.keepLayer2);
    if (d) d->scaleX = d->scaleY = 1.0;
  }
  const DataSystemStateRecord& styles = common::DataSystemState();
  if (p.ownText && isfinite(r.textX) && isfinite(r.textY)) {
    // A copy, because the sizes are multiplied by the scale and the shared style must keep its
    // own.
    TextStyleData style = styles.arrangementTextStyle;
    style.TextWidht *= scale;
    style.TextHeigth *= scale;
    // An empty name or one that begins with a question mark is not written. The text is drawn on
    // the screen only when its record was stored and the run redraws live.
    if (!p.name.empty() && p.name[0] != '?' &&
        WriteTextRecord(style, ox + r.textX * scale, oy + r.textY * scale, r.textAngle, 0, p.name.c_str()) &&
        common::PageRunLiveRedraw())
      TextDraw(3);
  }
  const int points = std::max(0, std::min<int>(r.symbolCount, ARRANGEMENT_SYMBOLS));
  if (p.fixingPoints) {
    for (int i = 0; i < points; ++i) {
      // A point with a coordinate that is not finite is passed over; the others are still drawn.
      if (!isfinite(r.symbolX[i]) || !isfinite(r.symbolY[i])) continue;
      const DrawPoint at = {ox + r.symbolX[i] * scale, oy + r.symbolY[i] * scale};
      SetSymbol(&styles.arrangementSymbol, &at, kFixingSymbolSize * scale);
      if (record_write(DC_REC_SYMBOL) && common::PageRunLiveRedraw()) SymDraw(3);
    }
  }
  if (p.dimensionLines && outline > 0 && maxX - minX >= 0.01 && maxY - minY >= 0.01) {
    // The outline is scaled but the margin is not, so the dimension line keeps its distance at any
    // scale.
    const double right = ox + maxX * scale + p.marginA;
    const double bottom = oy + minY * scale, top = oy + maxY * scale;
    AddPolylinePoint(&kCellLine, right, bottom);
    AddPolylinePoint(nullptr, right, top);
    DrawPolylineAt(0, 0);
    // A tick of 1.5 across each end of the line, 0.75 to either side.
    for (double end : {bottom, top}) {
      AddPolylinePoint(&kCellLine, right - kTick / 2, end);
      AddPolylinePoint(nullptr, right + kTick / 2, end);
      DrawPolylineAt(0, 0);
    }
    // The figure is the unscaled size: an outline 200 high at scale 0.1 is drawn 20 high and
    // labelled 200.0.
    DrawListText(6, right - 1, (bottom + top) / 2, FormatReal("%-.1f", maxY - minY).c_str());
    const double above = top + p.marginB;
    const double left = ox + minX * scale, farRight = ox + maxX * scale;
    AddPolylinePoint(&kCellLine, left, above);
    AddPolylinePoint(nullptr, farRight, above);
    DrawPolylineAt(0, 0);
    for (double end : {left, farRight}) {
      AddPolylinePoint(&kCellLine, end, above - kTick / 2);
      AddPolylinePoint(nullptr, end, above + kTick / 2);
      DrawPolylineAt(0, 0);
    }
    DrawListText(5, (left + farRight) / 2, above + 1, FormatReal("%-.1f", maxX - minX).c_str());
  }
}

// The first finite point sets all four limits and the later ones widen them: (5, 2) and (1, 8)
// give 1..5 by 2..8. With no finite point it returns false and leaves the outputs untouched, so
// callers must set them beforehand.
bool OutlineBox(const ArrangementRecord& r, double* minX, double* minY, double* maxX, double* maxY) {
  const int outline = std::max(0, std::min<int>(r.outlineCount, ARRANGEMENT_OUTLINE_POINTS));
  bool any = false;
  for (int i = 0; i < outline; ++i) {
    const double px = r.outline[i].x, py = r.outline[i].y;
    if (!isfinite(px) || !isfinite(py)) continue;
    *minX = any ? std::min(*minX, px) : px;
    *maxX = any ? std::max(*maxX, px) : px;
    *minY = any ? std::min(*minY, py) : py;
    *maxY = any ? std::max(*maxY, py) : py;
    any = true;
  }
  return any;
}

// The builder sequence the symbol lists share.
void BuildSymbolSheet(const SymbolSheetKind& k) {
  const std::string text = ModuleText(k.progressText, k.progressDefault);
  SetProgressMessageText(text.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("       " + text).c_str());
  // The settings are loaded and the layout calculated before the walk, since each cell takes its
  // size and switches from Cells().
  LoadCell(k.kind);
  CalcCell(ComputeListPageFrame(Host()).width);
  BeginGraphicList(k.kind);
  ClearPageTitleTexts();
  // A fresh state makes ReadGroupsOnce read the table of this kind; otherwise the groups of the
  // list built before would be used.
  Sheet() = SheetRun();
  Sheet().kind = k.database->kind;
  WalkSymbolDataBase(k.database->kind, k.database->baseName, k.database->signature, k.database->unit, k.level, k.cell);
  FinishGraphicListPages();
}

// Returns the y for the text that follows: from y 100 the label stands at 100, two names at 97 and
// 94, and 91 is returned. When the group table is not usable nothing is written and y comes back
// unchanged. The symbol kind is the one BuildSymbolSheet set last.
double WriteSymbolGroupNames(int unit, int number, double x, double y, const char* label) {
  ReadGroupsOnce(unit);
  TextColumn column{x, y};
  const GroupLink link = ReadLink(unit, number);
  if (!Sheet().groupsUsable) return y;
  DrawListText(3, column.x, column.y, label);
  column.y -= kListStep;
  const uint8_t* table = common::MasterData().groupTable;
  for (int bit = 0; bit < Sheet().usedGroups; ++bit) {
    if (!IsBitSet64(bit, link.low, link.high)) continue;
    DrawListText(2, column.valueX(), column.y,
                 FieldText(reinterpret_cast<const char*>(table + bit * kGroupNameBytes), kGroupNameBytes).c_str());
    column.y -= kListStep;
  }
  return column.y;
}

bool LoadSymbolPictureSegment(int unit, int number, int segment) {
  if (segment == 1) return LoadSymbolPicture(unit, number);
  // Keeps the drawing store that was selected, so it can be selected again before returning.
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  char* data = GetPasteDataAdress();
  int length = 0;
  // A missing buffer, a number below 1 and a failed read all end with length 0, which is treated
  // below as an empty picture.
  if (!data || number < 1 || DataBaseSegmensRead(unit, 1, number, segment, data, SYMBOL_GRAPHICS_BYTES, &length) < 0) length = 0;
  if (data) {
    DrawStoreHeader header = {};
    // The used length leaves out the prefix and cannot become negative. The header is also written
    // for an empty read, so the paste store does not keep the length of an earlier picture.
    header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    memcpy(data, &header, sizeof header);
  }
  DrawingDataAdress(previous);
  return length > DC_STORE_PREFIX_BYTES;
}

// In scaled mode the chosen factor is used, or 1.0 when it is not a positive finite number.
// Otherwise the larger ratio decides, so that both directions fit: 200 by 100 in an area of 50 by
// 40 gives ratios 4 and 2.5, hence scale 0.25. Small symbols are enlarged in the same way. Sizes
// that are not positive and finite fall back to the chosen factor.
double ArrangementScale(bool scaledMode, double factor, double areaWidth, double areaHeight, double x2, double y2) {
  const double chosen = isfinite(factor) && factor > 0 ? factor : 1.0;
  if (scaledMode) return chosen;
  if (!(isfinite(x2) && isfinite(y2) && x2 > 0 && y2 > 0)) return chosen;
  if (!(isfinite(areaWidth) && isfinite(areaHeight) && areaWidth > 0 && areaHeight > 0)) return chosen;
  return 1.0 / std::max(x2 / areaWidth, y2 / areaHeight);
}

// Only the unturned view shows the frame name, so only its column grows with the name length: 10
// characters need 32 and stay at 47, 30 characters give 72. With no text switched on the next view
// follows directly.
double CircuitTextColumnMove(int view, bool identifier, bool frameName, bool designations, int frameNameLength) {
  if (!identifier && !frameName && !designations) return 0;
  if (view == 0 && frameName) return std::max(kTextColumn, 2.0 * frameNameLength + 12);
  return kTextColumn;
}

// A cell above half the page in both directions leaves no room for a second one. On 260 by 180 a
// cell of 140 by 100 fills the page, while 130 by 100 does not, since exactly half is not enough.
bool CellFillsPage(double h, double w, double usableHeight, double usableWidth) {
  return h > usableHeight / 2 && w > usableWidth / 2;
}

// One record for the whole module. Each ReadFrame overwrites it, so a cell must finish with its
// frame before the next is read.
SymbolFrameRecord& SheetFrame() {
  static SymbolFrameRecord record;
  return record;
}

}  // namespace listora

using namespace listora;

void DrawSymbolFrame(int rotation, double x, double y) {
  const double angle = 0;
  // Only the shift goes into the transformation, with angle 0; the turn is passed to the piece
  // walk below as the rotation.
  SetTranszform(0, &x, &y, &angle);
  common::ForEachSymbolFramePiece(SheetFrame(), rotation, 0.0, [](int type) {
    const bool live = common::PageRunLiveRedraw();
    switch (type) {
      case DC_REC_LINE:
        LineTranszformacio();
        if (record_write(type) && live) LineDraw(3);
        break;
      case DC_REC_TEXT:
        TextTranszformacio();
        if (record_write(type) && live) TextDraw(3);
        break;
      // Any piece that is neither a line nor a text is handled as an arc.
      default:
        ArcTranszformacio();
        if (record_write(type) && live) ArcDraw(3);
        break;
    }
  });
  // Ends the shift set above, so that records drawn later are not moved by it.
  SetTranszform(0, nullptr, nullptr, nullptr);
}

void DrawFrameCell(int index) {
  const SymbolListItem* item = ItemAt(index);
  if (!item || item->number < 1) return;
  const int unit = WalkState().unit;
  const KeretListSettings& k = Cells().values.keretCells;
  if (!StartCell(*item, k.nameLength)) return;
  // When the frame cannot be read the cell keeps its rectangle and name, but the view loop does
  // not run.
  const bool read = ReadFrame(unit, item->number);
  ReadGroupsOnce(unit);
  const GroupLink link = ReadLink(unit, item->number);
  const double y0 = CellTopY();
  double x = CellLeftX();
  for (int view = 0; view < 4 && read && ListRunGoesOn(); ++view) {
    if (!ViewShown(k.turnedViews, view)) continue;
    DrawSymbolFrame(view, x + kPictureX, y0 - kPictureY);
    // x moves past the picture before the texts are set. With texts switched on a view takes 50 +
    // 47, so the next shown view has its origin 97 further right.
    x += kPictureColumn;
    TextColumn column{x + kLabelGap, y0 - kFirstLine};
    if (k.identifierTexts) IdentifierLine(column, view, item->number);
    if (k.areaText) {
      const FrameCoordinates& f = SheetFrame().frame;
      char area[96];
      snprintf(area, sizeof area, "%4.1f,%4.1f; %4.1f,%4.1f", f.left[view], f.lower[view], f.right[view], f.upper[view]);
      column.Line(ListText(31), area);
    }
    if (k.connectionText) {
      // The connection list starts at a fixed 16 below the top, under the lines at 8 and 12, even
      // when one of those is switched off.
      column.y = y0 - kConnectionsTop;
      DrawListText(3, column.x, column.y, ListText(32));
      const int count = SheetFrame().connectPointCount;
      if (count == 0) {
        DrawListText(2, column.valueX(), column.y, kNone);
        column.y -= kListStep;
      }
      for (int j = 0; j < count; ++j) {
        const FrameConnectPoint& p = SheetFrame().connectPoints[j];
        DrawListText(2, column.valueX(), column.y, FormatNumber("(%i.)", j + 1).c_str());
        DrawListText(4, column.valueX() + 10, column.y, FormatReal("%4.1f,", p.position[view][0]).c_str());
        DrawListText(4, column.valueX() + 18, column.y, FormatReal("%4.1f", p.position[view][1]).c_str());
        column.y -= kListStep;
      }
      column.y -= kLineStep - kListStep;
    }
    // The groups belong to the symbol, not to a view, so they are written once, below the texts of
    // the unturned view.
    if (view == 0 && k.identifierTexts) WriteGroups(column, link);
    if (k.identifierTexts || k.areaText || k.connectionText) x += kTextColumn;
  }
  EndCell();
}

void DrawCircuitSymbolCell(int index) {
  const SymbolListItem* item = ItemAt(index);
  if (!item || item->number < 1) return;
  const int unit = WalkState().unit;
  const SzimbolListSettings& k = Cells().values.szimbolCells;
  if (!StartCell(*item, k.nameLength)) return;
  uint8_t designation[SYMBOL_DESIGNATION_BYTES] = {0};
  ReadSymbolDesignation(unit, 1, item->number, designation);
  // Stays below 1 when the symbol has no frame; the name and number texts below then show the text
  // for none and 0.
  int frameNumber = -1;
  GetSymbolFrameNumber(unit, item->number, &frameNumber);
  // An unreadable or switched-off frame drops only the frame drawing; picture and texts are still
  // made.
  const bool framed = k.drawFrame && ReadFrame(unit, frameNumber);
  char frameName[64] = {0};
  if (frameNumber > 0 && DataBaseNameRead(unit, 2, frameNumber, frameName, 37) < 0) frameName[0] = 0;
  // Loaded once per cell; the placements of all shown views use it.
  const bool picture = LoadSymbolPicture(unit, item->number);
  ReadGroupsOnce(unit);
  const GroupLink link = ReadLink(unit, item->number);
  const double y0 = CellTopY();
  double x = CellLeftX();
  for (int view = 0; view < 4 && ListRunGoesOn(); ++view) {
    if (!ViewShown(k.turnedViews, view)) continue;
    if (framed) DrawSymbolFrame(view, x + kPictureX, y0 - kPictureY);
    // The frame takes the view index as its turn, while the picture takes an angle, -90 for each
    // view.
    if (picture) PlaceSymbolPicture(x + kPictureX, y0 - kPictureY, -90.0 * view);
    x += kPictureColumn;
    TextColumn column{x + kLabelGap, y0 - kFirstLine};
    if (k.identifierTexts) IdentifierLine(column, view, item->number);
    if (view == 0 && k.frameNameText) {
      const std::string name = frameNumber > 0 && frameName[0] ? FieldText(frameName, sizeof frameName, k.frameNameLength)
                                                               : FieldText(kNoFrame, sizeof kNoFrame, k.frameNameLength);
      column.Line(ListText(33), name);
      if (k.frameNumberText) column.Line(ListText(34), FormatNumber("%-4i", frameNumber > 0 ? frameNumber : 0));
    }
    if (view == 0 && k.designationsText) {
      DrawListText(3, column.x, column.y, ListText(35));
      int16_t count = 0;
      memcpy(&count, designation, sizeof count);
      // The count stands in the first two bytes, followed by 4 bytes per code. Held to 12, the
      // last code ends at byte 2 + 12 * 4 = 50.
      count = static_cast<int16_t>(std::max(0, std::min<int>(count, kDesignations)));
      for (int i = 0; i < count; ++i) {
        const std::string code = FieldText(reinterpret_cast<const char*>(designation + 2 + 4 * i), 4, 3);
        DrawListText(2, column.valueX() + kDesignationStep * (i % kDesignationsPerLine), column.y, code.c_str());
        // Goes down after every third code only when another follows, as the step behind the loop
        // closes the last line: 6 codes take two lines, 7 take three.
        if (i % kDesignationsPerLine == kDesignationsPerLine - 1 && i + 1 < count) column.y -= kLineStep;
      }
      column.y -= kLineStep;
    }
    if (view == 0 && k.identifierTexts) WriteGroups(column, link);
    x += CircuitTextColumnMove(view, k.identifierTexts, k.frameNameText, k.designationsText, k.frameNameLength);
  }
  EndCell();
}

void DrawSingleLineSymbolCell(int index) {
  const SymbolListItem* item = ItemAt(index);
  if (!item || item->number < 1) return;
  const int unit = WalkState().unit;
  const EgyvonalListSettings& k = Cells().values.egyvonalCells;
  if (!StartCell(*item, k.nameLength)) return;
  const double y0 = CellTopY();
  double x = CellLeftX();
  if (LoadSymbolPicture(unit, item->number)) PlaceSymbolPicture(x + kPictureX, y0 - kPictureY, 0);
  x += kPictureColumn;
  // Asked again after the picture: a run stopped meanwhile skips the texts, but the progress bar
  // still gets its step.
  if (k.identifierText && ListRunGoesOn()) {
    ReadGroupsOnce(unit);
    const GroupLink link = ReadLink(unit, item->number);
    TextColumn column{x + kLabelGap, y0 - kFirstLine};
    column.Line(ListText(28), FormatNumber("%-4i", item->number));
    // A link that could not be read has 0 phases, so this line is then left out.
    if (link.phases != 0) column.Line(kInstalled, FormatNumber("%i f\xe1zisban", link.phases));
    WriteGroups(column, link);
  }
  EndCell();
}

void DrawArrangementSymbolCell(int index) {
  const SymbolListItem* item = ItemAt(index);
  if (!item || item->number < 1) return;
  const int unit = WalkState().unit;
  const CellLayout& c = Cells();
  const ElrendezListSettings& k = c.values.elrendezCells;
  // 1. The record; 2. its scale.
  ReadArrangementRecord(unit, 1, item->number, 2);
  // A reference to the shared current record, which the read above filled; another arrangement
  // read would change it under this cell.
  const ArrangementRecord& r = common::CurrentArrangement();
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  const bool outline = OutlineBox(r, &minX, &minY, &maxX, &maxY);
  // The fit uses the largest coordinates, not the width of the box. Without an outline zeros are
  // passed, and ArrangementScale returns the chosen factor.
  const double scale = ArrangementScale(k.scaledMode != 0, k.picture.scale, k.picture.fixedWidth,
                                        k.picture.fixedHeight, outline ? maxX : 0, outline ? maxY : 0);
  // 3. The cell.
  const ListPageFrame& frame = CurrentListPageFrame();
  // A cell that fills the page gets no rectangle of its own; its name is written all the same.
  if (!StartCell(*item, k.nameLength, !CellFillsPage(c.cellHeight, c.cellWidth, frame.height, frame.width))) return;
  const double x0 = CellLeftX(), y0 = CellTopY();
  // 4.-7. The picture at the scale with its text, fixing points and dimension lines.
  ArrangementPicture picture;
  picture.unit = unit;
  picture.number = item->number;
  picture.name = FieldText(item->name, sizeof item->name, 0);
  TakePictureOptions(k, &picture);
  // The origin is measured from the lower left corner of the cell: with top 200, height 80 and
  // offsetB 10 it lies at y 130.
  DrawArrangementPicture(picture, r, x0 + c.offsetA, y0 - c.cellHeight + c.offsetB, scale);
  // 8. The text column.
  const double pictureColumn = c.pictureWidth + (k.dimensionLines ? k.picture.marginA : 0);
  WriteArrangementTexts(r, item->number, x0 + pictureColumn + kLabelGap, y0 - kFirstLine, k.identifierText != 0,
                        k.sizeTexts != 0, k.fixingPointList != 0);
  EndCell();
}

// Frames are walked on level 2 of their database; the other three lists walk level 1.
void MakeFrameList(void) {
  BuildSymbolSheet({kCellFrames, 161, "Keret lista k\xe9sz\xedt\xe9s", &kFrameDatabase, 2, DrawFrameCell});
}

void MakeSymbolList(void) {
  BuildSymbolSheet({kCellSymbols, 162, "\xc1ramutas szimb\xf3lum lista k\xe9sz\xedt\xe9s", &kCircuitSymbolDatabase, 1,
                    DrawCircuitSymbolCell});
}

void MakeSingleLineSymbolList(void) {
  BuildSymbolSheet({kCellSingleLine, 163, "Egyvonalas szimb\xf3lum lista k\xe9sz\xedt\xe9s", &kSingleLineDatabase, 1,
                    DrawSingleLineSymbolCell});
}

void MakeArrangementSymbolList(void) {
  BuildSymbolSheet({kCellArrangement, 164, "Elrendez\xe9s szimb\xf3lum lista k\xe9sz\xedt\xe9s", &kArrangementDatabase,
                    1, DrawArrangementSymbolCell});
}

// The device qualification command and its dialogs (see device_qualification_dialog.h).
#include "qualification/device_qualification_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/pages/picture_grid.h"
#include "devices/device_editor.h"
#include "devices/device_lists.h"
#include "devices/device_tree.h"
#include "devices/worker_dialog.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "qualification/dialog_parts.h"
#include "qualification/drawing_compare.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

// Control id of the list. Owner-draw and notify messages with another id are left unhandled.
constexpr int kList = 1651;
constexpr int kFirstFilter = 32101;
// The filter buttons have the consecutive ids 32101 to 32104, so an id minus kFirstFilter is the
// filter number 0 to 3. kBoxSwitch follows at 32105, which the code passing kFilterCount + 1
// relies on.
constexpr int kFilterCount = 4;
constexpr int kBoxSwitch = 32105;
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 139;
// Item data of a placeholder row. Drawing and selection compare it with the candidate index, so
// indexes of real types have to stay below it.
constexpr int kPlaceholderItem = 32000;
constexpr int kLineStep = 14;
// Controls of the question dialog. The title shares the number 32101 with the first filter without
// a clash, because the two sit in different dialogs.
constexpr int kTitleItem = 32101;
constexpr int kTextArea = 32102;
constexpr int kGraphicsSwitch = 1810;
// Also the question dialog's result for "no", so it must differ from IDOK (1) and IDCANCEL (2).
constexpr int kNoButton = 7;
constexpr int kCircuitUnit = 4;
// Height of a structure cell in drawing units: y runs from 15 at the top edge to -15 at the
// bottom.
constexpr double kWorldHeight = 30.0;
constexpr char kUserListIni[] = "ZarvoWin32\\UserSettings\\UserList.ini";
// Widths set again by the default place command; the same five numbers stand in the descriptor of
// DeviceList().
const int32_t kDefaultWidths[5] = {200, 200, 552, 22, 552};

ListControlDesc& DeviceList() {
  static ListControlDesc desc = {"ListDeviceTo", 0, 5, 0, -1, 20760, kList, {0}, {200, 200, 552, 22, 552}, {200, 200, 552, 22, 552}};
  return desc;
}

// What the dialog procedures share with the painting and layout functions; the dialogs are opened
// with a zero parameter, so the handles are kept here.
struct DeviceDialogRun {
  HWND list = nullptr;
  HWND listDialog = nullptr;
  // Window rectangle before the stored place is applied; the default place command goes back to
  // it.
  RECT templateRect = {};
  // Set when kBuildMessage is posted, so that further row draws do not post it again before
  // listBuilt takes over.
  bool buildPending = false;
  // Lives from the question's WM_INITDIALOG to its WM_DESTROY; while it is null the painting uses
  // the stock GUI font.
  HFONT questionFont = nullptr;
};
DeviceDialogRun& R() {
  static DeviceDialogRun run;
  return run;
}

DeviceQualificationState& Q() { return DeviceQualification(); }

// Without a host there is no permission.
bool EditPermission() {
  const ApplDllVezMu* host = Host();
  return host && host->plan_writable != 0;
}
bool ProjectScope() { return Scope() == datascope::kScopeProject; }
bool Defined(const char* text) { return text[0] && strcmp(text, "?") != 0; }
// A symbol number carries its origin: 1 to 2048 is an own symbol, 2049 to 4096 a certified one
// shifted by kCertifiedOffset, so certified symbol 5 is listed as 2053. Zero and negative numbers
// are neither.
bool OwnNumber(int s) { return s >= 1 && s <= kCertifiedOffset; }
bool CertifiedNumber(int s) { return s > kCertifiedOffset && s <= 2 * kCertifiedOffset; }

// The build is posted, not called, so that the init or draw message that asks for it can return
// first.
constexpr UINT kBuildMessage = WM_APP + 53;

// The device editor's qualification button runs the command.
const bool kEntryRegistered = (DeviceQualificationEntry() = DeviceQualificationCommand, true);

// ---- The structure cells ----

// The drawing of a cache entry copied into the work store; false without the store or drawing.
bool LoadIntoWork(const SymbolDrawingEntry& d) {
  CompareStoreDescriptor& work = DrawingStoreZero();
  if (!work.memory || d.length <= 0) return false;
  // The copy is bounded by the recorded length, the store's capacity and the bytes really held,
  // whichever is smallest.
  const int length = std::min<int>(d.length, std::min<int>(work.capacity, static_cast<int>(d.drawing.size())));
  memcpy(work.locked, d.drawing.data(), static_cast<size_t>(length));
  // Cursor and used length still describe the drawing loaded before, so both are set anew with
  // each load.
  work.state.walkCursor = 0;
  // The used length does not count the store's prefix; a drawing no longer than the prefix gives 0
  // and still counts as loaded.
  work.state.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  return true;
}

// The drawing shown for a symbol entry in the current or the new cell; null for none.
const SymbolDrawingEntry* ShownDrawing(const TypeSymbolEntry& s, bool newCell, bool* certified) {
  const DeviceQualificationState& q = Q();
  *certified = false;
  int index = -1;
  const std::vector<SymbolDrawingEntry>* list = nullptr;
  // An own symbol shows its own drawing in the current cell. The new cell shows the assigned
  // certified drawing if that is cached, and otherwise falls back to the own one, so the symbol
  // does not vanish from the new structure.
  if (OwnNumber(s.symbolNumber)) {
    const int c = q.circuit[s.symbolNumber].certified;
    // The assignment holds the certified number without the offset, while drawingIndex is
    // addressed with it: an own symbol assigned to certified 30 looks at drawingIndex[2078].
    if (newCell && OwnNumber(c) && q.drawingIndex[kCertifiedOffset + c] >= 0) {
      index = q.drawingIndex[kCertifiedOffset + c];
      list = &q.certifiedDrawings;
      *certified = true;
    } else {
      index = q.drawingIndex[s.symbolNumber];
      list = &q.masterDrawings;
    }
  } else if (CertifiedNumber(s.symbolNumber)) {
    // A certified number in the type's list already includes the offset and shows the same drawing
    // in both cells.
    index = q.drawingIndex[s.symbolNumber];
    list = &q.certifiedDrawings;
    *certified = true;
  }
  // A negative index means no cached drawing; callers must be ready for null.
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  // The pointer leads into a cache vector, so it must not be kept across a change of that cache.
  return &(*list)[static_cast<size_t>(index)];
}

// The flag has to be the one ShownDrawing set for this drawing, because framePosition counts in a
// separate frame vector for each origin. Null when the drawing has no cached frame.
const SymbolFrameRecord* FrameOf(const SymbolDrawingEntry& d, bool certified) {
  const std::vector<FrameCacheEntry>& frames = certified ? Q().certifiedFrames : Q().masterFrames;
  if (d.framePosition < 0 || static_cast<size_t>(d.framePosition) >= frames.size()) return nullptr;
  return &frames[static_cast<size_t>(d.framePosition)].frame;
}

// Converts drawing units to pixels of one cell, with one scale for both axes so that symbols keep
// their proportions.
struct CellMap {
  RECT cell;
  double scale;  // pixels per unit
  int X(double x) const { return cell.left + static_cast<int>(x * scale + 0.5); }
  // Units grow upwards and pixels downwards, hence 15 - y. In a cell 60 pixels high the scale is
  // 2: y 15 falls on the top edge, y 0 is 30 pixels below it and y -15 is 60 below.
  int Y(double y) const { return cell.top + static_cast<int>((15.0 - y) * scale + 0.5); }
};

// A filled triangle pointing right, from x + 0.5 to x + 2, showing that something did not fit.
// Callers keep 2 units free for it.
void DrawMoreMarker(HDC dc, const CellMap& m, double x) {
  POINT p[3] = {{m.X(x + 0.5), m.Y(1)}, {m.X(x + 2.0), m.Y(0)}, {m.X(x + 0.5), m.Y(-1)}};
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, brush);
  Polygon(dc, p, 3);
  // The old brush goes back in first, as a GDI object must not be deleted while selected into a
  // DC.
  SelectObject(dc, old);
  DeleteObject(brush);
}

void DrawReplacedSymbolFrame(HDC dc, const CellMap& m, double x, double width) {
  // With the null brush Rectangle draws just the outline and leaves the symbol inside it visible.
  HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, m.X(x), m.Y(14.72), m.X(x + width), m.Y(-14.72));
  SelectObject(dc, old);
}

// A filled square of 1.5 units around each connection point's place of rotation 0.
void DrawSymbolConnectionMarks(HDC dc, const CellMap& m, const SymbolFrameRecord& f, double originX) {
  // The count comes from a stored record, so it is held to 0 to 16 before it is used as an index.
  const int points = std::max(0, std::min<int>(f.connectPointCount, 16));
  for (int p = 0; p < points; ++p) {
    const double x = originX + f.connectPoints[p].position[0][0], y = f.connectPoints[p].position[0][1];
    // The extra pixel at the right and bottom keeps the mark visible when the scale is so small
    // that both edges round to the same pixel.
    RECT r = {m.X(x - 0.75), m.Y(y + 0.75), m.X(x + 0.75) + 1, m.Y(y - 0.75) + 1};
    FillSolid(dc, r, RGB(0, 0, 0));
  }
}

// The entry's point names at the frame's name places and its label at the part-naming place,
// for rotation 0.
void DrawSymbolConnectionNames(HDC dc, const CellMap& m, const SymbolFrameRecord& f, const TypeSymbolEntry& s, double originX) {
  // Letters are 1.2 units high but not under 6 pixels, a floor that applies to cells lower than
  // 150 pixels.
  const int height = std::max(6, static_cast<int>(1.2 * m.scale));
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  // If the font could not be created, the names are drawn in the font the DC already has.
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  const int points = std::max(0, std::min<int>(f.connectPointCount, 16));
  for (int p = 0; p < points; ++p)
    if (s.pointNames[p][0])
      TextOutA(dc, m.X(originX + f.connectPoints[p].name[0].x), m.Y(f.connectPoints[p].name[0].y), s.pointNames[p],
               static_cast<int>(strnlen(s.pointNames[p], 8)));
  if (s.label[0])
    TextOutA(dc, m.X(originX + f.deviceSign[0].x), m.Y(f.deviceSign[0].y), s.label, static_cast<int>(strnlen(s.label, sizeof s.label)));
  if (old) SelectObject(dc, old);
  if (font) DeleteObject(font);
}

// The planned symbols side by side from x; false when one did not fit (the "more" marker drawn).
bool DrawTypeStructureSymbols(HDC dc, const CellMap& m, double& x, double available, const DeviceTypeCandidate& c, bool newCell,
                              COLORREF fill) {
  // All places are settled before anything is painted, so the loop below only draws.
  const StructurePlan plan = PlanTypeStructure(c, newCell, x, available);
  for (const StructurePlace& p : plan.places) {
    // Planning used the work store to measure every drawing and left the last one in it, so each
    // is loaded again before it is painted.
    if (!LoadIntoWork(*p.drawing)) continue;
    // The strip takes the cell's full height and is at least one pixel wide, however narrow the
    // symbol is.
    RECT sub = {m.X(p.x), m.cell.top, std::max(m.X(p.x + p.width), m.X(p.x) + 1), m.cell.bottom};
    int32_t savedRect[4] = {0};
    double savedWindow[4] = {0};
    int32_t mode = 0;
    // The window from low to low + width and from -15 to 15 is mapped onto the strip. What the
    // call saves must go to RestorePreviewView before the frame, names and marks are drawn in cell
    // coordinates.
    SetPreviewViewOnDc(dc, fill, &sub, p.low, -15, p.low + p.width, 15, savedRect, savedWindow, nullptr, &mode);
    PasteRedraw(1, 2, DC_WALK_ALL);
    RestorePreviewView(savedRect, savedWindow, 0, mode);
    if (p.framed) DrawReplacedSymbolFrame(dc, m, p.x, p.width);
    if (const SymbolFrameRecord* f = FrameOf(*p.drawing, p.certified)) {
      // The origin p.x - p.low moves the symbol's own coordinates to its place: with low -3.5 and
      // place 10, the symbol's x 0 lies at 13.5.
      DrawSymbolConnectionNames(dc, m, *f, c.symbols[static_cast<size_t>(p.entry)], p.x - p.low);
      DrawSymbolConnectionMarks(dc, m, *f, p.x - p.low);
    }
  }
  x = plan.end;
  // An overflowing plan has already moved its end 2 units past the last placed symbol, so the
  // marker stands directly behind that symbol.
  if (plan.more) DrawMoreMarker(dc, m, plan.end - 2);
  return !plan.more;
}

// The box terminal points after the symbols: a line, then each point's name (and explanation)
// upwards between lines, 4 units each, while they fit.
void DrawBoxTerminalTexts(HDC dc, const CellMap& m, double x, double available, const DeviceTypeCandidate& c) {
  // Without terminals not even the opening line is drawn.
  if (c.boxTerminals.empty()) return;
  auto line = [&](double at) {
    MoveToEx(dc, m.X(at), m.Y(14.72), nullptr);
    LineTo(dc, m.X(at), m.Y(-14.72));
  };
  line(x);
  const int height = std::max(6, static_cast<int>(1.6 * m.scale));
  // Escapement and orientation are in tenths of a degree: 900 turns the text to run upwards.
  HFONT font = CreateFontA(height, 0, 900, 900, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  for (const BoxTerminalEntry& b : c.boxTerminals) {
    // A terminal takes 4 units, but 6 must be free, so 2 are left for the marker if the next one
    // does not fit. With 20 units available and x at 8, terminals go to 8 and 12; at 16 the marker
    // comes instead.
    if (x + 6 > available) {
      DrawMoreMarker(dc, m, x);
      break;
    }
    TextOutA(dc, m.X(x + 1), m.Y(-14), b.name, static_cast<int>(strnlen(b.name, sizeof b.name)));
    if (b.explanation[0]) {
      // The explanation may be 23 units long. It is measured with the turned font selected, and
      // the pixels are divided by the scale to compare in units.
      const std::string shown = ShortenTextToWidth(b.explanation, 23, [&](const std::string& t) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
        return size.cx / m.scale;
      });
      TextOutA(dc, m.X(x + 2.5), m.Y(-14), shown.c_str(), static_cast<int>(shown.size()));
    }
    x += 4;
    line(x);
  }
  if (old) SelectObject(dc, old);
  if (font) DeleteObject(font);
}

// Paints one structure cell: background, then the symbols, then the box terminals if the symbols
// left room.
void DrawTypeStructureCell(HDC dc, COLORREF background, const RECT& cell, const DeviceTypeCandidate& c, bool selected, bool newCell) {
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  FillSolid(dc, cell, background);
  // Less than 2 units of width would not hold even the marker; such a cell keeps its plain
  // background.
  if (width < 1 || height < 1 || width < height / 15) return;
  CellMap m = {cell, height / kWorldHeight};
  // The width in units follows from the fixed height of 30: a cell of 300 by 60 pixels offers 150
  // units.
  const double available = kWorldHeight * width / height;
  COLORREF fill = StructureFillColour(c.state, selected, newCell);
  if (fill == 0xFFFFFFFF) fill = background;
  const int keptStore = DrawingDataAdress(0);
  // Measuring and painting work on the current drawing store, so store zero is made current and
  // the previous descriptor kept. A return added before the restoring calls below would leave the
  // wrong store current.
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&DrawingStoreZero().store, 0);
  DrawingDataAdress(0);
  double x = 0;
  const bool all = DrawTypeStructureSymbols(dc, m, x, available, c, newCell, fill);
  // Terminals follow only when every symbol fitted; x now stands behind the last symbol.
  if (all && x < available) DrawBoxTerminalTexts(dc, m, x, available, c);
  DrawingDataAdressExt(previous, 0);
  DrawingDataAdress(keptStore == 0 ? 0 : 1);
  DrawingDataAdress(1);
}

void DrawDeviceQualificationItem(const DRAWITEMSTRUCT* item) {
  DeviceQualificationState& q = Q();
  ListControlDesc& desc = DeviceList();
  // Handles whole-row draws of this list; item actions for a mere change of focus or selection are
  // ignored.
  if (!item || item->CtlType != ODT_LISTVIEW || item->hwndItem != R().list || !(item->itemAction & ODA_DRAWENTIRE)) return;
  // The user can drag the columns, so the widths are read from the control before the cells are
  // computed.
  ReadListColumnWidths(item, &desc);
  HDC dc = item->hDC;
  // The item data is the index into the candidates, not the row number; the two differ as soon as
  // a filter hides types.
  const int position = static_cast<int>(item->itemData);
  const bool placeholder = position == kPlaceholderItem;
  if (placeholder || position < 0 || static_cast<size_t>(position) >= q.candidates.size()) {
    DrawPlaceholderOrBadRow(item, placeholder, R().list);
    return;
  }
  const DeviceTypeCandidate& c = q.candidates[static_cast<size_t>(position)];
  const ApplDllVezMu* host = Host();
  // Symbols stand on the background colour of the host's drawings, or on white without a host or
  // its settings.
  const COLORREF drawing = host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) : RGB(255, 255, 255);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  COLORREF background = DeviceRowColour(c.state), text = RGB(0, 0, 0), symbols = drawing;
  // Selection wins over focus, and it replaces the symbol background too.
  if (selected) {
    background = RGB(0, 0, 127);
    text = RGB(255, 255, 255);
    symbols = IsWorkColorLow() ? RGB(0, 0, 40) : RGB(255, 255, 216);
  } else if (item->itemState & ODS_FOCUS) {
    background = RGB(167, 167, 167);
  }
  FillSolid(dc, item->rcItem, background);
  // A 2 pixel line separates the rows; the structure cells are shortened by the same 2 pixels
  // below so that they do not paint over it.
  RECT bottom = {item->rcItem.left, item->rcItem.bottom - 2, item->rcItem.right, item->rcItem.bottom};
  FillSolid(dc, bottom, RGB(164, 164, 164));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  DrawTextLines(dc, RowColumnCell(item, desc, 0), 4, DeviceNameLines(c));
  DrawTextLines(dc, RowColumnCell(item, desc, 1), 4, DeviceTypeLines(c));
  // Columns 2 and 4 show the same type before and after the replacement, with the arrow in column
  // 3 between them.
  RECT current = RowColumnCell(item, desc, 2), after = RowColumnCell(item, desc, 4);
  current.bottom -= 2;
  after.bottom -= 2;
  DrawTypeStructureCell(dc, symbols, current, c, selected, false);
  RECT arrow = RowColumnCell(item, desc, 3);
  SetTextColor(dc, text);
  DrawTextA(dc, "->", 2, &arrow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  DrawTypeStructureCell(dc, symbols, after, c, selected, true);
}

// ---- Layout and place ----

void LayoutDeviceQualificationDialog(HWND dialog, int x, int y, int width, int height, bool repaint) {
  if (width <= 0 || height <= 0) return;
  RECT now;
  GetWindowRect(dialog, &now);
  if (x == -16384) x = now.left;
  if (y == -16384) y = now.top;
  MoveDialogBoxToPoint_EX(dialog, x, y, width, height);
  // One more than the filters, so that the box switch moves with them.
  LayoutListAboveFilters(dialog, kFirstFilter, kFilterCount + 1, repaint);
}

void RememberPlace(HWND dialog) {
  DeviceQualificationSettings& s = DeviceQualificationPlace().current;
  RememberWindowPlace(dialog, s.x, s.y, s.width, s.height);
}

void OnDeviceQualificationSelect(HWND dialog, LPARAM data) {
  const int position = static_cast<int>(data);
  if (position < 0 || static_cast<size_t>(position) >= Q().candidates.size()) {
    // Selecting a placeholder is normal and silent; any other index outside the candidates beeps.
    // Both leave no current row.
    if (position != kPlaceholderItem) MessageBeep(0);
    Q().currentRow = -1;
    return;
  }
  Q().currentRow = position;
  EnableDeviceQualificationOk(dialog);
}

// ---- The question ----

int PaintDeviceQualificationQuestion(HWND dialog, bool paint) {
  const DeviceQualificationState& q = Q();
  RECT area = {};
  if (HWND text = GetDlgItem(dialog, kTextArea)) {
    GetWindowRect(text, &area);
    // Passing two points converts the whole rectangle from screen to client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  }
  HDC dc = paint ? nullptr : GetDC(dialog);
  PAINTSTRUCT ps = {};
  // WM_PAINT needs BeginPaint, which validates the update region; with a plain GetDC the message
  // would keep coming back.
  if (paint) dc = BeginPaint(dialog, &ps);
  if (!dc) return 0;
  const std::vector<std::string> lines = DeviceQuestionLines(q, ProjectScope());
  HGDIOBJ oldFont = SelectObject(dc, R().questionFont ? R().questionFont : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  int y = area.top + 4;
  if (paint) {
    MoveToEx(dc, area.left, area.top, nullptr);
    LineTo(dc, area.right, area.top);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    // The last line is the question itself; it is centred and indented by 40 to leave room for the
    // icon on its left.
    RECT r = {area.left + (last ? 40 : 2), y, area.right - 2, y + 200};
    const UINT format = (last ? DT_CENTER : DT_LEFT) | DT_NOPREFIX | DT_WORDBREAK;
    // DT_CALCRECT draws nothing and sets the rectangle to the height of the wrapped text.
    DrawTextA(dc, lines[i].c_str(), -1, &r, format | DT_CALCRECT);
    const int h = std::max<int>(r.bottom - r.top, kLineStep);
    if (paint) {
      RECT out = {area.left + (last ? 40 : 2), y, area.right - 2, y + h};
      SetTextColor(dc, RGB(0, 0, 0));
      DrawTextA(dc, lines[i].c_str(), -1, &out, format);
      if (last)
        if (HICON icon = LoadIconA(Resources(), "IconQuest")) DrawIcon(dc, area.left + 2, y + h / 2 - 16, icon);
    }
    // Measuring and painting advance alike. Three lines of 14 pixels give 4 + 3 * 18 = 58 as the
    // result.
    y += h + 4;
  }
  SelectObject(dc, oldFont);
  if (paint) EndPaint(dialog, &ps);
  else ReleaseDC(dialog, dc);
  return y - area.top;
}

// Places the controls from top to bottom around the measured text, then sizes the dialog to fit
// them.
void LayoutQuestionDialog(HWND dialog, int textHeight) {
  RECT client;
  GetClientRect(dialog, &client);
  const SIZE button = ControlSize(dialog, IDOK);
  const int margin = 6, bw = std::max<int>(button.cx, 70), bh = std::max<int>(button.cy, 20);
  const SIZE title = ControlSize(dialog, kTitleItem);
  // Wide enough for four buttons with their margins: buttons of 70 pixels need 4 * 70 + 5 * 6 =
  // 310.
  const int width = std::max<int>(client.right, 4 * bw + 5 * margin);
  const int textTop = margin + title.cy + margin;
  MoveControl(dialog, kTextArea, margin, textTop, width - 2 * margin, textHeight);
  const int switchTop = textTop + textHeight + margin;
  MoveControl(dialog, kGraphicsSwitch, margin, switchTop, width - 2 * margin, std::max<int>(ControlSize(dialog, kGraphicsSwitch).cy, 14));
  const int buttonsTop = switchTop + 20 + margin;
  MoveControl(dialog, kHelpButton, margin, buttonsTop, bw, bh);
  // Help stands at the left, the others count back from the right edge. At width 310 the buttons
  // start at 6 (help), 82 (OK), 158 (no) and 234 (cancel), 6 pixels apart.
  MoveControl(dialog, IDCANCEL, width - margin - bw, buttonsTop, bw, bh);
  MoveControl(dialog, kNoButton, width - 2 * (margin + bw), buttonsTop, bw, bh);
  MoveControl(dialog, IDOK, width - 3 * (margin + bw), buttonsTop, bw, bh);
  RECT window, frame;
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &frame);
  // The sums so far are client sizes; the difference between window and client rectangle adds
  // borders and caption.
  const int w = width + (window.right - window.left - frame.right), h = buttonsTop + bh + margin + (window.bottom - window.top - frame.bottom);
  // Centred over the list dialog, or over its own present place if there is none.
  RECT over = window;
  if (R().listDialog) GetWindowRect(R().listDialog, &over);
  MoveDialogBoxToPoint_EX(dialog, (over.left + over.right - w) / 2, (over.top + over.bottom - h) / 2, w, h);
}

}  // namespace

// ---- Pure rules ----

StructurePlan PlanTypeStructure(const DeviceTypeCandidate& c, bool newCell, double x, double available) {
  StructurePlan plan;
  for (size_t i = 0; i < c.symbols.size(); ++i) {
    const TypeSymbolEntry& s = c.symbols[i];
    StructurePlace p;
    p.entry = static_cast<int>(i);
    p.drawing = ShownDrawing(s, newCell, &p.certified);
    // A symbol without a drawing takes no place, so places and symbols can differ in number;
    // p.entry leads back to the symbol.
    if (!p.drawing || !LoadIntoWork(*p.drawing)) continue;
    DrawPoint low = {-2, -15}, high = {2, 15};
    RajzHatarKeres(&low, &high, 0, 0);
    // Half a unit of margin on each side: an extent from -3 to 5 gives low -3.5 and width 9.
    p.low = low.x - 0.5;
    p.width = high.x - low.x + 1.0;
    // Two units stay reserved for the marker: at x 20 a symbol of width 9 needs 31 units. The
    // first misfit ends the plan, even if a later, narrower symbol would fit, so the stored order
    // shows no gaps.
    if (x + p.width + 2 > available) {
      plan.more = true;
      x += 2;
      break;
    }
    const bool assigned = OwnNumber(s.symbolNumber) && OwnNumber(Q().circuit[s.symbolNumber].certified);
    // Framed are the certified symbols of a replaced type, certified drawings in the new cell, and
    // own symbols with an assignment in the current cell. An own symbol shown in the new cell for
    // want of a certified drawing stays unframed.
    p.framed = (c.state == kTypeReplaced && CertifiedNumber(s.symbolNumber)) || (newCell && p.certified) || (!newCell && assigned);
    p.x = x;
    x += p.width;
    // The place holds a pointer into the drawing cache, so a plan is to be used at once and not
    // stored.
    plan.places.push_back(p);
  }
  plan.end = x;
  return plan;
}

std::string ShortenTextToWidth(const std::string& text, double width, const std::function<double(const std::string&)>& measure) {
  // A limit of 1 or less means no limit.
  if (width <= 1) return text;
  std::string t = text;
  bool shortened = false;
  while (t.size() > 1 && measure(t) >= width) {
    if (!shortened) {
      // The first step turns the last three characters into dots, so "Terminal" becomes
      // "Termi..."; a text of two or three characters becomes dots entirely.
      t = t.size() == 2 ? std::string("..") : t.size() <= 3 ? std::string("...") : t.substr(0, t.size() - 3) + "...";
      shortened = true;
      if (t.size() <= 3) break;
    } else {
      // When just the dots are left the loop ends, even if they are still too wide.
      if (t.size() <= 3) break;
      // Later steps take out the character before the dots: "Termi..." becomes "Term...".
      t.erase(t.size() - 4, 1);
    }
  }
  return t;
}

COLORREF DeviceRowColour(int state) {
  switch (state) {
    case kTypeReplaced: return RGB(226, 240, 170);
    case kTypeReplaceable: return RGB(237, 244, 203);
    case kTypePartlyReplaceable: return RGB(245, 241, 203);
    // Covers kTypeNotReplaceable and any state without a colour of its own.
    default: return RGB(248, 190, 148);
  }
}

// Returns 0xFFFFFFFF for "no own colour", a value RGB cannot produce because it leaves the top
// byte zero; the caller then uses the row's symbol background.
COLORREF StructureFillColour(int state, bool selected, bool newCell) {
  if (selected) {
    if (state == kTypeReplaced) return RGB(194, 255, 248);
    // A replaceable type previews its result: the new cell has the colour of a replaced type, the
    // current cell that of a partly replaceable one. The unselected colours follow the same rule.
    if (state == kTypeReplaceable) return newCell ? RGB(194, 255, 248) : RGB(213, 255, 250);
    if (state == kTypePartlyReplaceable) return RGB(213, 255, 250);
    return 0xFFFFFFFF;
  }
  if (state == kTypeReplaced) return RGB(226, 240, 170);
  if (state == kTypeReplaceable) return newCell ? RGB(226, 240, 170) : RGB(237, 244, 203);
  if (state == kTypePartlyReplaceable) return RGB(237, 244, 203);
  return 0xFFFFFFFF;
}

std::vector<std::string> DeviceNameLines(const DeviceTypeCandidate& c) {
  // The designation is shown even when it is "?", while undefined attributes are left out below;
  // those keep their own number, so a lone second attribute is labelled 2.
  std::vector<std::string> lines = {c.mainGroupName, c.groupName, c.deviceNameText, std::string("Tervjel: ") + c.designationCode};
  for (int i = 0; i < 3; ++i)
    if (Defined(c.attributeNames[i])) lines.push_back("Jellemz\xf5 " + std::to_string(i + 1) + ": " + c.attributeNames[i]);
  return lines;
}

std::vector<std::string> DeviceTypeLines(const DeviceTypeCandidate& c) {
  std::vector<std::string> lines = {c.typeName};
  char text[40];
  // A count of zero gets no line at all.
  if (c.symbolCount > 0) {
    snprintf(text, sizeof text, "Szimb\xf3l=%i.", c.symbolCount);
    lines.push_back(text);
  }
  if (c.boxTerminalCount > 0) {
    snprintf(text, sizeof text, "Doboz=%i.", c.boxTerminalCount);
    lines.push_back(text);
  }
  return lines;
}

// Needs edit permission and at least one type to work on: a replaceable one or, in the project
// scope, a replaced one with symbols, because the run can then be repeated for the facility's
// fields.
bool DeviceQualificationOkAllowed(const DeviceQualificationState& q, bool editPermission, bool projectScope) {
  if (!editPermission) return false;
  for (const DeviceTypeCandidate& c : q.candidates) {
    if (c.state == kTypeReplaceable) return true;
    if (projectScope && c.state == kTypeReplaced && c.symbolCount > 0) return true;
  }
  return false;
}

// Picks the question: 0 when types can be replaced, 1 for a repeat run in the project scope, 2
// when there is nothing to ask. It also refreshes both counts that DeviceQuestionLines prints.
int DeviceQuestionCase(DeviceQualificationState& q, bool projectScope) {
  // Has to come first, since the count tested below is brought up to date by this call.
  DeviceFilterTexts(q);  // the replaceable count
  q.repeatCount = 0;
  if (q.replaceableCount > 0) return 0;
  if (!projectScope) return 2;
  // The condition adds 0 or 1, so this counts the replaced types that have symbols.
  for (const DeviceTypeCandidate& c : q.candidates) q.repeatCount += c.state == kTypeReplaced && c.symbolCount > 0;
  return q.repeatCount > 0 ? 1 : 2;
}

// Builds the text from the counts as they stand, so DeviceQuestionCase must have run before. The
// question has to stay the last line, as the painting gives that one the icon.
std::vector<std::string> DeviceQuestionLines(const DeviceQualificationState& q, bool projectScope) {
  std::vector<std::string> lines;
  char text[120];
  snprintf(text, sizeof text, "A helyettes\xedthet\xf5 t\xedpusok sz\xe1ma: %i.", q.replaceableCount);
  lines.push_back(text);
  const bool repeat = projectScope && q.replaceableCount == 0;
  if (repeat) {
    snprintf(text, sizeof text, "A m\xe1r helyettes\xedtett t\xedpusok sz\xe1ma: %i.", q.repeatCount);
    lines.push_back(text);
  }
  if (projectScope) {
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the "be"
    // of the ending would be read into \xe9.
    lines.push_back("A folyamatban a l\xe9tes\xedtm\xe9ny valamennyi mez\xf5j\xe9" "ben");
    lines.push_back("az \xe9rintett k\xe9sz\xfcl\xe9k t\xedpusok szimb\xf3lum fel\xe9p\xedt\xe9se is helyettes\xedt\xe9sre ker\xfcl!");
  }
  lines.push_back("A v\xe9grehajt\xe1st nem lehet visszavonni!");
  lines.push_back(repeat ? "\xdajra v\xe9grehajtja a t\xedpus fel\xe9p\xedt\xe9sek helyettes\xedt\xe9s\xe9t\na l\xe9tes\xedtn\xe9nyben?"
                         : "V\xe9grehajtja a t\xedpus fel\xe9p\xedt\xe9sek helyettes\xedt\xe9s\xe9t?");
  return lines;
}

int AskDeviceQualificationQuestion(HWND dialog) {
  if (DeviceQuestionCase(Q(), ProjectScope()) == 2) return 2;
  const INT_PTR result = DialogBoxParamA(Resources(), "DeviceToQulifiedQuestionDlgBox", dialog, DeviceQualificationQuestionDlgProc, 0);
  // Any other result, a failed dialog's -1 included, counts as cancel, so the run starts only on
  // an explicit yes.
  return result == 1 || result == kNoButton ? static_cast<int>(result) : 2;
}

// ---- The list ----

void FillDeviceQualificationList(HWND dialog) {
  DeviceQualificationState& q = Q();
  ListControlDesc& desc = DeviceList();
  HWND list = R().list;
  q.currentRow = -1;
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
  const int chosen = DeviceTree().selection.deviceType;
  for (size_t i = 0; i < q.candidates.size(); ++i) {
    if (!PassesDeviceFilter(q.candidates[i], q.filter, q.boxSwitch)) continue;
    // The first visible row of the type selected in the device tree becomes the current one. If
    // the filter hides that type, no row is current.
    if (desc.current_item < 0 && q.candidates[i].deviceType == chosen) {
      desc.current_item = desc.item_count;
      q.currentRow = static_cast<int>(i);
    }
    // The row carries the candidate's index, which drawing and selection read back.
    ListControlAppendItem(list, &desc, static_cast<LPARAM>(i));
    desc.item_count++;
  }
  if (desc.current_item >= 0) ListControlSetSingleSelection(list, &desc, desc.current_item, 1);
  ListControlShowSelected(list, &desc);
  UpdateDeviceQualificationCounts(dialog);
  EnableDeviceQualificationOk(dialog);
}

void UpdateDeviceQualificationCounts(HWND dialog) {
  const std::vector<std::string> texts = DeviceFilterTexts(Q());
  // The loop includes kFilterCount itself, so the fifth text goes to the box switch.
  for (int i = 0; i <= kFilterCount; ++i) SetDlgItemTextA(dialog, kFirstFilter + i, texts[static_cast<size_t>(i)].c_str());
}

void EnableDeviceQualificationOk(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK), DeviceQualificationOkAllowed(Q(), EditPermission(), ProjectScope()) ? TRUE : FALSE);
}

INT_PTR CALLBACK DeviceQualificationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceQualificationState& q = Q();
  DeviceDialogRun& run = R();
  switch (message) {
    case WM_INITDIALOG: {
      run.listDialog = dialog;
      // Makes this dialog the window for database messages; the command puts the former one back
      // afterwards.
      SetNewHwnd(dialog);
      // Must be read before the stored place is applied, or the default place would be lost.
      GetWindowRect(dialog, &run.templateRect);
      const DeviceQualificationSettings& p = DeviceQualificationPlace().current;
      LayoutDeviceQualificationDialog(dialog, p.x, p.y, p.width, p.height, false);
      AddDefaultPlaceMenuItem(dialog);
      // The filter is kept from the previous use and limited to 0 to 3, so exactly one button is
      // checked.
      CheckRadioButton(dialog, kFirstFilter, kFirstFilter + kFilterCount - 1, kFirstFilter + std::max(0, std::min(3, q.filter)));
      CheckDlgButton(dialog, kBoxSwitch, q.boxSwitch ? BST_CHECKED : BST_UNCHECKED);
      run.list = InitListControlColumns(dialog, Resources(), &DeviceList(), kUserListIni);
      // The work store has to exist before rows are drawn; WM_DESTROY frees it.
      CreateCompareStore(&DrawingStoreZero(), kCompareStoreBytes);
      q.listBuilt = false;
      run.buildPending = false;
      FillDeviceQualificationList(dialog);
      // Without a row nothing is drawn: the build starts from here then.
      if (DeviceList().item_count == 0 && !run.buildPending) {
        run.buildPending = true;
        PostMessageA(dialog, kBuildMessage, 0, 0);
      }
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kList)) return 0;
      // The first drawn row starts the build, so the dialog is already visible while the types are
      // being read.
      if (!q.listBuilt && !run.buildPending) {
        run.buildPending = true;
        PostMessageA(dialog, kBuildMessage, 0, 0);
      }
      DrawDeviceQualificationItem(item);
      return 1;
    }
    case kBuildMessage:
      if (!q.listBuilt) {
        BuildDeviceTypeListInThread(dialog);
        // Set after the worker has returned; until then buildPending holds back further posts from
        // rows drawn meanwhile.
        q.listBuilt = true;
        if (!q.candidates.empty()) FillDeviceQualificationList(dialog);
        else UpdateDeviceQualificationCounts(dialog);
      }
      return 1;
    case WM_MEASUREITEM: MeasureQualificationRow(lParam); return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kList) return 0;
      ListControlNotify(dialog, kList, nm, &DeviceList(), OnDeviceQualificationSelect, nullptr, nullptr, nullptr, nullptr, 0);
      return 1;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultPlaceCommand) {
        const RECT& t = run.templateRect;
        LayoutDeviceQualificationDialog(dialog, t.left, t.top, t.right - t.left, t.bottom - t.top, true);
        DeviceQualificationSettings& s = DeviceQualificationPlace().current;
        // Reset after the layout, because moving the dialog makes WM_MOVE and WM_SIZE record a
        // place. The unset values let the next opening use the template's place.
        s.x = s.y = s.width = s.height = -16384;
        if (run.list) SetListControlColumnWidths(run.list, DeviceList(), kDefaultWidths);
        return 1;
      }
      return 0;
    case WM_MOVE: RememberPlace(dialog); return 0;
    case WM_SIZE: {
      // Recorded first, since the layout takes its numbers from the settings.
      RememberPlace(dialog);
      const DeviceQualificationSettings& s = DeviceQualificationPlace().current;
      LayoutDeviceQualificationDialog(dialog, s.x, s.y, s.width, s.height, true);
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kFirstFilter && id < kFirstFilter + kFilterCount) {
        q.filter = id - kFirstFilter;
        CheckRadioButton(dialog, kFirstFilter, kFirstFilter + kFilterCount - 1, id);
        FillDeviceQualificationList(dialog);
        return 1;
      }
      switch (id) {
        case kBoxSwitch:
          q.boxSwitch = IsDlgButtonChecked(dialog, kBoxSwitch) == BST_CHECKED;
          FillDeviceQualificationList(dialog);
          return 1;
        case IDOK:
          // If something could be replaced but edit permission is missing, OK does nothing and the
          // dialog stays open.
          if (!DeviceQualificationOkAllowed(q, EditPermission(), ProjectScope())) {
            // With nothing to replace OK closes as cancelled (no question).
            if (DeviceQuestionCase(q, ProjectScope()) == 2) EndDialog(dialog, IDCANCEL);
            return 1;
          }
          // Yes closes with IDOK, on which the command starts the run; no returns to the list;
          // anything else cancels the whole command.
          switch (AskDeviceQualificationQuestion(dialog)) {
            case 1: EndDialog(dialog, IDOK); return 1;
            case kNoButton: return 1;
            default: EndDialog(dialog, IDCANCEL); return 1;
          }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        default: return 0;
      }
    }
    case WM_DESTROY:
      CloseListControl(&run.list, &DeviceList(), kUserListIni);
      FreeCompareStore(&DrawingStoreZero());
      run.listDialog = nullptr;
      return 0;
    default: return 0;
  }
}

INT_PTR CALLBACK DeviceQualificationQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DeviceDialogRun& run = R();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgItemTextA(dialog, kTitleItem,
                      "K\xe9sz\xfcl\xe9k t\xedpusok szimb\xf3lum fel\xe9p\xedt\xe9s\xe9nek helyettes\xedt\xe9se "
                      "'Min\xf5s\xedtett szimb\xf3lum'-okkal!");
      run.questionFont = CreateFontA(-6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      CheckDlgButton(dialog, kGraphicsSwitch, DeviceQualificationPlace().current.graphics ? BST_CHECKED : BST_UNCHECKED);
      // The text is measured with the question font, so the font must be created before this.
      LayoutQuestionDialog(dialog, PaintDeviceQualificationQuestion(dialog, false));
      return 1;
    }
    case WM_PAINT: PaintDeviceQualificationQuestion(dialog, true); return 1;
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, IDOK); return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        case kNoButton: EndDialog(dialog, kNoButton); return 1;
        case kGraphicsSwitch:
          // Stored at once, so the choice remains even if the question is then answered with no or
          // cancel.
          DeviceQualificationPlace().current.graphics = IsDlgButtonChecked(dialog, kGraphicsSwitch) == BST_CHECKED ? 1 : 0;
          return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        default: return 0;
      }
    case WM_DESTROY:
      if (run.questionFont) DeleteObject(run.questionFont);
      run.questionFont = nullptr;
      return 0;
    default: return 0;
  }
}

// ---- The command ----

void BuildDeviceTypeListInThread(HWND window) {
  DeviceQualificationSettings& s = DeviceQualificationPlace().current;
  // The worker dialog gets the address of a local copy; the switch goes back to the settings when
  // it has ended. The build has no graphics switch and passes null.
  int messages = s.messages;
  RunWorkerDialog(window, "ThreadDeviceBox", DeviceTypeListThreadMain, &messages, nullptr);
  s.messages = messages;
}

void RunDeviceQualificationInThread(HWND window) {
  DeviceQualificationSettings& s = DeviceQualificationPlace().current;
  int messages = s.messages, graphics = s.graphics;
  RunWorkerDialog(window, "ThreadDeviceExecuteBox", DeviceQualificationThreadMain, &messages, &graphics);
  s.messages = messages;
  s.graphics = graphics;
}

// Opens the stores, shows the list, runs the replacement on IDOK and cleans up. Returns the
// dialog's result, or 0 when the command could not start.
int DeviceQualificationCommand(HWND window) {
  // The qualified scope is refused with a beep.
  if (Scope() == datascope::kScopeQualified) {
    MessageBeep(0);
    return 0;
  }
  DeviceQualificationState& q = Q();
  const StoreKind* circuit = FindStoreKind(2);
  if (!circuit || OpenMasterDataFile(kCircuitUnit, State().scopeFolder, 2, circuit->baseName, circuit->signature, 0) < 0) return 0;
  const int certified = OpenQualifiedDataBase_Symbol(window, 0);
  // Only units 17 to 127 are accepted; otherwise the circuit unit opened just before must be
  // closed again.
  if (certified < 17 || certified > 127) {
    DataBaseUnitClose(kCircuitUnit);
    return 0;
  }
  HWND keptMessages = GetDatabaseHwnd();
  LoadDeviceQualificationSettings();
  // Drops whatever an earlier command left, so the lists are built from the stores opened now.
  q.ClearCaches();
  q.deviceUnit = DeviceTree().unit;
  q.circuitUnit = kCircuitUnit;
  q.certifiedUnit = certified;
  const INT_PTR result = DialogBoxParamA(Resources(), "DeviceToQulifiedBox", window, DeviceQualificationDlgProc, 0);
  SetNewHwnd(keptMessages);
  // Runs after the dialog has closed and works on the candidates still held, so the caches must
  // not be cleared before this.
  if (result == IDOK) RunDeviceQualificationInThread(window);
  // Saved after a cancel as well, since place and switches may have changed.
  SaveDeviceQualificationSettings();
  ReloadCurrentTypePreview();
  DataBaseUnitClose(kCircuitUnit);
  q.ClearCaches();
  return static_cast<int>(result);
}

}  // namespace datora

// The terminal designation text boxes, the example picture and the collected lines (see
// terminal_texts.h).
#include "terminals/terminal_texts.h"

#include <math.h>
#include <string.h>

#include <initializer_list>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/drawing_records.h"
#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/links_box.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_modify.h"
#include "terminals/terminal_name_layer.h"
#include "terminals/terminal_state.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

TerminalExampleLines& ExampleLines() {
  static TerminalExampleLines lines;
  return lines;
}

namespace {

constexpr int kTextCombo = 1656, kAttributes = 302, kAngle = 353, kFirstAlignment = 2051;
constexpr int kAddHistory = 2071, kDeleteHistory = 2072, kStoreDefaults = 2073, kLoadDefaults = 2074;
constexpr int kChooseLayer = 32015, kCurrentLayer = 32018, kCheckLayer = 32019, kLayerName = 32016;
constexpr int kNameHelp = 103, kSignDirHelp = 102;
constexpr double kOffsetRange = 2.0;
const char* const kHistoryFile = "TerminalsName.Ini";
const char* const kHistorySection = "Names";

// The name box's working copies.
struct NameBox {
  TextStyleData attributes{};
  double dx = 0, dy = 0;
  int layer = 0;
  int changed = 0;
  int historyChanged = 0;
  char text[kDesignationBytes] = {};
  ToolTipSet tips{};
};
NameBox& Box() {
  static NameBox box;
  return box;
}

const char* DirectionText(int vertical) {
  static char texts[2][40] = {};  // 20 characters, in UTF-8 up to two bytes each
  static bool loaded = false;
  if (!loaded) {
    const char* fallbacks[2] = {"Vízszintes irányú..", "Függőleges irányú.."};
    for (int i = 0; i < 2; ++i) {
      char text[64] = {};
      VrSysString(238 + i, text, sizeof text);
      CopyTextToField(texts[i], text[0] ? text : fallbacks[i], sizeof texts[i] - 1);
    }
    loaded = true;
  }
  return texts[vertical ? 1 : 0];
}

DrawingSizeBlock* SizeBlock() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_size : nullptr;
}

void ShowLayer(HWND dialog) {
  NameBox& b = Box();
  const DrawingSizeBlock* s = SizeBlock();
  char name[33] = {};
  if (s && b.layer >= 1 && b.layer <= DC_LAYER_COUNT) strncpy(name, s->layerNames[b.layer - 1], 32);
  SetDlgItemTextA(dialog, kLayerName, name);
  FillLayerModeCombo(dialog, b.layer);
}

void ShowAngle(HWND dialog) {
  const bool vertical = fabs(Box().attributes.TextDirection - 90.0) < 0.001;
  CheckDlgButton(dialog, kAngle, vertical ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, kAngle, DirectionText(vertical));
}

void Repaint(HWND dialog) {
  ExampleOffsetState& e = ExampleOffset();
  e.dx = Box().dx;
  e.dy = Box().dy;
  e.alignment = Box().attributes.TextPosition;
  if (HWND example = GetDlgItem(dialog, kExampleControl)) InvalidateRect(example, nullptr, TRUE);
}

void Changed(HWND dialog) {
  Box().changed = 1;
  Repaint(dialog);
}

void InitNameBox(HWND dialog) {
  NameBox& b = Box();
  TerminalModifyState& m = TerminalModify();
  if (!m.text[0]) strncpy(m.text, LastDesignationText(), kDesignationChars);
  SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kDesignationChars, 0);
  LoadComboHistory(dialog, kTextCombo, kHistorySection, kHistoryFile);
  SetDlgItemTextA(dialog, kTextCombo, m.text);
  memcpy(b.text, m.text, sizeof b.text);
  b.attributes = m.attributes;
  b.dx = m.dx;
  b.dy = m.dy;
  b.layer = m.layer;
  b.changed = 0;
  b.historyChanged = 0;
  ResolveTerminalNameLayer(&b.layer);
  ShowLayer(dialog);
  ShowAngle(dialog);
  CreateOffsetTrackbars(dialog);
  Repaint(dialog);
  SetOffsetTrackbars(kOffsetRange);
  memset(&b.tips, 0, sizeof b.tips);
  SetModulRc(Resources());
  const int tips[][2] = {{2072, 15002}, {2071, 15001}, {302, 4617}, {2074, 4619},
                         {2073, 4618}, {32019, 4649}, {32018, 4650}, {32015, 4652}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&b.tips, dialog, t[0], t[1], TOOLTIP_SOURCE_MODULE);
}

void TakeComboText(HWND dialog) {
  char text[kDesignationBytes] = {};
  GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
  if (strcmp(text, Box().text) == 0) return;
  memcpy(Box().text, text, sizeof text);
  Changed(dialog);
}

void OnNameCommand(HWND dialog, int id, int code) {
  NameBox& b = Box();
  ProjectSettingsRecord* settings = Settings();
  switch (id) {
    case kAttributes: {
      ApplDllVezMu* host = Host();
      DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
      if (!e) return;
      e->currentTextStyle = b.attributes;
      if (SetTextAttrib(dialog)) {
        b.attributes = e->currentTextStyle;
        Changed(dialog);
      }
      return;
    }
    case kAngle:
      b.attributes.TextDirection = fabs(b.attributes.TextDirection - 90.0) < 0.001 ? 0.0 : 90.0;
      ShowAngle(dialog);
      Changed(dialog);
      return;
    case kTextCombo:
      if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == CBN_CLOSEUP) {
        if (code == CBN_SELCHANGE) {
          const LRESULT i = SendDlgItemMessageA(dialog, kTextCombo, CB_GETCURSEL, 0, 0);
          char text[256] = {};
          if (i >= 0 && SendDlgItemMessageA(dialog, kTextCombo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 256)
            SendDlgItemMessageA(dialog, kTextCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
          text[kDesignationChars] = 0;
          SetDlgItemTextA(dialog, kTextCombo, text);
        }
        TakeComboText(dialog);
      }
      return;
    case kAddHistory:
      AddComboTextToHistory(dialog, kTextCombo, kHistorySection, kHistoryFile, kDesignationBytes, &b.historyChanged);
      return;
    case kDeleteHistory:
      DeleteComboTextFromHistory(dialog, kTextCombo, kHistorySection, kHistoryFile, kDesignationBytes, &b.historyChanged);
      return;
    case kStoreDefaults:
      if (!settings) return;
      memcpy(&settings->designation_text_style, &b.attributes, sizeof b.attributes);
      settings->designation_offset_x = b.dx;
      settings->designation_offset_y = b.dy;
      settings->designation_layer = static_cast<uint8_t>(b.layer);
      settings->change_marker = 1;
      return;
    case kLoadDefaults:
      if (!settings) return;
      memcpy(&b.attributes, &settings->designation_text_style, sizeof b.attributes);
      b.dx = settings->designation_offset_x;
      b.dy = settings->designation_offset_y;
      b.layer = settings->designation_layer;
      ResolveTerminalNameLayer(&b.layer);
      ShowLayer(dialog);
      ShowAngle(dialog);
      SetOffsetTrackbars(kOffsetRange);
      Changed(dialog);
      return;
    case kCurrentLayer: {
      const DrawingSizeBlock* s = SizeBlock();
      const int current = s ? s->currentLayer : 0;
      if (current != 0) {
        b.layer = current;
        ShowLayer(dialog);
        Changed(dialog);
        return;
      }
    }
      [[fallthrough]];
    case kChooseLayer: {
      SetDrawingMod(7);
      const int chosen = ChooseLayer(dialog);
      if (chosen >= 1 && chosen <= DC_LAYER_COUNT) {
        b.layer = chosen;
        ShowLayer(dialog);
        Changed(dialog);
      }
      return;
    }
    case kCheckLayer:
      ResolveTerminalNameLayer(&b.layer);
      ShowLayer(dialog);
      Changed(dialog);
      return;
    case kLayerModeCombo:
      if (code == CBN_SELCHANGE) StoreLayerModeCombo(dialog, b.layer);
      return;
    case IDOK: {
      TerminalModifyState& m = TerminalModify();
      char text[kDesignationBytes] = {};
      GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
      if (strcmp(text, b.text) != 0) b.changed = 1;
      memcpy(m.text, text, sizeof m.text);
      m.attributes = b.attributes;
      m.dx = b.dx;
      m.dy = b.dy;
      m.layer = b.layer;
      if (b.changed) m.attributesChanged = 1;
      DestroyToolTipWindow(&b.tips, dialog);
      EndDialog(dialog, 1);
      return;
    }
    case IDCANCEL:
      DestroyToolTipWindow(&b.tips, dialog);
      EndDialog(dialog, 0);
      return;
    default:
      if (id >= kFirstAlignment && id < kFirstAlignment + 9) {
        b.attributes.TextPosition = id - kFirstAlignment;
        Repaint(dialog);
        PaintAlignmentGrid(dialog);
        b.changed = 1;
      }
      return;
  }
}

void OnTrack(HWND dialog, HWND bar, int code) {
  if (code != TB_THUMBTRACK && code != TB_ENDTRACK && code != TB_THUMBPOSITION) return;
  NameBox& b = Box();
  const int position = static_cast<int>(SendMessageA(bar, TBM_GETPOS, 0, 0));
  if (bar == ExampleOffset().horizontal) {
    const double x = position * 0.25 - 2;
    if (x == b.dx) return;
    b.dx = x;
  } else if (bar == ExampleOffset().vertical) {
    const double y = 2 - position * 0.25;
    if (y == b.dy) return;
    b.dy = y;
  } else {
    return;
  }
  Changed(dialog);
}

}  // namespace

INT_PTR CALLBACK TerminalNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitNameBox(dialog);
      return TRUE;
    case WM_COMMAND:
      OnNameCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnTrack(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenLogicalHelp(dialog, kNameHelp);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == kExampleControl) PaintTerminalExample(dialog, kExampleControl);
      else if (item && item->CtlID >= 2050 && item->CtlID <= 2059) PaintAlignmentGrid(dialog);
      return TRUE;
    }
    case WM_NOTIFY:
      CallToolTipWindow(&Box().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      // The trackbars go with the dialog.
      ExampleOffset().horizontal = ExampleOffset().vertical = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

int TerminalNameBox(HWND owner) {
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsNevMegadBox", owner, TerminalNameDlg, 0);
  return answer == 1 ? 1 : 0;
}

INT_PTR CALLBACK TerminalSignDirDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  TerminalModifyState& m = TerminalModify();
  TerminalListState& t = TerminalList();
  switch (message) {
    case WM_INITDIALOG:
      ExampleOffset().dx = m.dx;
      ExampleOffset().dy = m.dy;
      ExampleLines().reduced = 1;
      t.designationSide = m.now.side;
      t.designationDirection = m.now.direction;
      SetTerminalSignPositionRadios(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        ExampleLines().reduced = 0;
        EndDialog(dialog, id == IDOK ? 1 : 0);
        return TRUE;
      }
      if (!TerminalSignPositionClick(id, &m.now.side, &m.now.direction)) return TRUE;
      t.designationSide = m.now.side;
      t.designationDirection = m.now.direction;
      SetTerminalSignPositionRadios(dialog);
      if (HWND example = GetDlgItem(dialog, kExampleControl)) InvalidateRect(example, nullptr, TRUE);
      return TRUE;
    }
    case WM_HELP:
      OpenLogicalHelp(dialog, kSignDirHelp);
      return TRUE;
    case WM_DRAWITEM:
      PaintTerminalExample(dialog, kExampleControl);
      return TRUE;
    default:
      return FALSE;
  }
}

int TerminalSignDirBox(HWND owner) {
  const INT_PTR answer = DialogBoxParamA(Resources(), "TerminalSignDirBox", owner, TerminalSignDirDlg, 0);
  return answer == 1 ? 1 : 0;
}

void PaintTerminalExample(HWND dialog, int control) {
  static int running = 0;
  if (control != kExampleControl || running) return;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  if (!host || !e) return;
  ++running;
  DrawingDataAdress(0);
  const HostHookCallback callbackBefore = host->point_input_callback;
  host->point_input_callback = DrawTerminalExample;
  SetTranszform(0, nullptr, nullptr, nullptr);
  const DrawPoint minBefore = e->viewWindowMin, maxBefore = e->viewWindowMax;
  e->viewWindowMin = DrawPoint{-13, -13};
  e->viewWindowMax = DrawPoint{13, 13};
  ExamplePaint(dialog, control, RGB(255, 255, 255));
  e->viewWindowMin = minBefore;
  e->viewWindowMax = maxBefore;
  host->point_input_callback = callbackBefore;
  ViewSet();
  DrawingDataAdress(1);
  --running;
}

// The terminal's designation in the example at (x, y) with the working number, place, strip,
// text and level; the place designation too while the designation is shown.
void DrawExampleDesignation(double x, double y, int side, int direction) {
  const TerminalModifyState& m = TerminalModify();
  TerminalTextArgs t;
  t.x = x;
  t.y = y;
  t.row = TerminalEdit().row;
  t.terminalNumber = m.now.number;
  t.shownNumber = m.now.termNumber > 0 ? m.now.termNumber : m.numberOffset + m.now.number;
  t.placeIndex = m.placeIndex;
  t.panelIndex = m.now.stripIndex;
  t.vertical = side == 2 ? 1 : 0;
  t.placement = direction;
  t.stub = 2;
  t.ownText = m.now.termText;
  t.levelCount = StripLevelCount(m.now.entry);
  t.level = m.now.level;
  DrawTerminalNumberText(1, t);
  if (m.now.shown) DrawTerminalPanelText(1, t);
}

void DrawTerminalExample() {
  const TerminalModifyState& m = TerminalModify();
  const TerminalExampleLines& lines = ExampleLines();
  const ProjectSettingsRecord* settings = Settings();
  LineStyleData frame{0, 7, 0};
  if (!lines.reduced) {
    DrawStyledLine(1, &frame, -2, -2, 2, -2);
    DrawStyledLine(1, &frame, 2, -2, 2, 2);
    DrawStyledLine(1, &frame, 2, 2, -2, 2);
    DrawStyledLine(1, &frame, -2, 2, -2, -2);
    DrawStyledLine(1, &frame, -18, 0, 21, 0);
    DrawStyledLine(1, &frame, 0, -18, 0, 21);
    DrawStyledLine(1, &frame, m.dx, -18, m.dx, m.dy);
    DrawStyledLine(1, &frame, 21, m.dy, m.dx, m.dy);
  }
  DrawExamplePolylines(1, lines.wireCount[0], lines.wires[0]);
  DrawExamplePolylines(1, lines.linkCount[0], lines.links[0]);
  const int column = TerminalEdit().column, row = TerminalEdit().row;
  const int drawType = m.now.type >= 2 ? sheet::GetCellConnectDrawType(column, row) : m.now.type;
  DrawConnectPointByType(1, 0, 0, drawType, m.sides[0].rail > 0 ? m.now.railUnscrewed[0] : 0,
                         m.sides[1].rail > 0 ? m.now.railUnscrewed[1] : 0);
  if (m.now.type >= 2) DrawExampleDesignation(0, 0, m.now.side, m.now.direction);
  // A two-cell terminal: the partner 5 units away, highlighted, with its own lines, marker and
  // designation side and direction.
  int pc = column, pr = row;
  if (m.now.paired && sheet::GetCellPairPartner(column, row, &pc, &pr)) {
    const double px = 5.0 * (pc - column), py = 5.0 * (row - pr);
    const uint32_t halo = HaloOf(column, row), partner = LeirOf(pc, pr);
    SetHighLight();
    if (m.now.type >= 2)
      DrawTwoCellTerminalSymbol(1, 0, 0, m.now.entry, (halo >> 18) & 1, TerminalEdit().reversed, 1);
    DrawExamplePolylines(1, lines.wireCount[1], lines.wires[1]);
    DrawExamplePolylines(1, lines.linkCount[1], lines.links[1]);
    const int partnerType = sheet::GetCellConnectDrawType(pc, pr);
    const int slotA = sheet::GetCellWireNumberA(pc, pr) < 0 ? 2 : sheet::GetCellKiegBit6(pc, pr);
    const int slotC = sheet::GetCellWireNumberC(pc, pr) < 0 ? 2 : sheet::GetCellLeirBit28(pc, pr);
    DrawConnectPointByType(1, px, py, m.now.type >= 2 ? partnerType : m.now.type, slotA, slotC);
    if (m.now.type >= 2) DrawExampleDesignation(px, py, DesignationSideOf(partner), DesignationDirectionOf(partner));
    SetDrawLight();
  }
  if (m.text[0]) {
    TextStyleData style = m.attributes;
    if ((style.TextHeigth <= 0.1 || style.TextWidht <= 0.1) && settings)
      memcpy(&style, &settings->designation_text_style, sizeof style);
    const DrawPoint at{m.dx, m.dy};
    SetText(&style, static_cast<int>(strnlen(m.text, kDesignationChars)), &at, m.text);
    Callbacks().textDraw(1);
  }
}

namespace {

void Collect(bool links, int column, int row, int referenceColumn, int referenceRow, int maximum, int* count,
             CollectedLine* buffer) {
  ExampleOffset().linesCollected = 1;
  if (count) *count = 0;
  if (!count || !buffer || maximum <= 0) return;
  ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  const ProjectSettingsRecord* settings = Settings();
  if (!e) return;
  const double reach = 1.25 * (settings ? settings->connection_mark_radius : 0);
  double x = 0, y = 0, rx = 0, ry = 0;
  sheet::CellToPoint(column, row, &x, &y);
  sheet::CellToPoint(referenceColumn, referenceRow, &rx, &ry);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE) continue;
    const int g = GetGrafikType();
    const bool jumper = g >= 28000 && g <= 28064, rail = g >= 30000 && g <= 30064, wire = g >= 800000 && g <= 800127;
    if (links ? !(jumper || rail) : !wire) continue;
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record_data_read(DC_REC_LINE)) continue;
    const int n = e->elementPointCount;
    bool taken = false;
    if (n >= 2) {
      if (rail) {
        for (int k = 0; k < n && !taken; ++k)
          taken = fabs(e->elementPoints[k].x - x) < reach && fabs(e->elementPoints[k].y - y) < reach;
      } else {
        taken = GetPointNearLineEnd(x, y, reach) != 0;
      }
    }
    set_record_adress(record);
    if (!taken) continue;
    CollectedLine& item = buffer[*count];
    item.style = e->elementLineStyle;
    item.count = n > 256 ? 256 : n;
    for (int k = 0; k < item.count; ++k) {
      item.points[k][0] = e->elementPoints[k].x - rx;
      item.points[k][1] = e->elementPoints[k].y - ry;
    }
    if (++*count >= maximum) return;
  }
}

}  // namespace

void CollectLinkLinesAtCell(int column, int row, int referenceColumn, int referenceRow, int maximum, int* count,
                            CollectedLine* buffer) {
  Collect(true, column, row, referenceColumn, referenceRow, maximum, count, buffer);
}

void CollectWireLinesAtCell(int column, int row, int referenceColumn, int referenceRow, int maximum, int* count,
                            CollectedLine* buffer) {
  Collect(false, column, row, referenceColumn, referenceRow, maximum, count, buffer);
}

}  // namespace schemora

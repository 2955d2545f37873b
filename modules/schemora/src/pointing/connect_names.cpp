// Connection names (see connect_names.h).
#include "pointing/connect_names.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/drawing_records.h"
#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/page_connect_element.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/example_pictures.h"
#include "terminals/terminal_name_layer.h"
#include "terminals/terminal_texts.h"

namespace schemora {

namespace {

constexpr int kPickPrompt = 408;
constexpr int kHelpTopic = 225;
constexpr int kNameCombo = 1656, kAttributesButton = 302, kAddHistory = 2071, kDeleteHistory = 2072,
              kStoreDefaults = 2073, kLoadDefaults = 2074, kChooseLayer = 32015, kLayerName = 32017,
              kCurrentLayer = 32018, kNameLayer = 32019, kLayerMode = 32020;
constexpr int kNameLayerString = 191;
constexpr char kHistoryFile[] = "PageConnectName.Ini";
constexpr int kGreyComponent = 180;
constexpr double kPreviewHalf = 20.5;  // the preview window around the element, in drawing units
// With the element's own column and row the window is 5 + 1 + 4 = 10 columns by 4 + 1 + 3 = 8
// rows. Collecting and drawing both use these limits and should keep the same ones.
constexpr int kNeighbourColumnsBefore = 5, kNeighbourColumnsAfter = 4, kNeighbourRowsBefore = 4,
              kNeighbourRowsAfter = 3;

// One static set serves the dialog procedure across messages, so only one of these dialogs can use
// it at a time.
ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

const char* HistorySection(int kind) { return kind == kFieldConnectNames ? "FieldConnectNames" : "PageConnectNames"; }

DrawingSizeBlock* SizeBlock() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_size : nullptr;
}

// Layers count from 1. An unknown number or a missing host gives an empty text and not null, so
// callers may test the first character directly.
const char* LayerNameOf(int layer) {
  const DrawingSizeBlock* size = SizeBlock();
  if (!size || layer < 1 || layer > DC_LAYER_COUNT) return "";
  return size->layerNames[layer - 1];
}
bool LayerNamed(int layer) { return LayerNameOf(layer)[0] != 0; }
int16_t* LayerState(int layer) {
  DrawingSizeBlock* size = SizeBlock();
  // The bound comes from the state array itself and not from DC_LAYER_COUNT, so a layer number
  // that has a name slot but no state slot gives null.
  const int states = static_cast<int>(sizeof size->layerStates / sizeof size->layerStates[0]);
  if (!size || layer < 1 || layer > states) return nullptr;
  return &size->layerStates[layer - 1];
}
// Only the first 31 characters are compared, so a longer module text still matches a name cut to
// that length. An empty module text matches nothing; otherwise every unnamed layer would pass as
// the name layer.
bool IsNameLayer(int layer) {
  const char* want = ModuleText(kNameLayerString);
  return layer >= 1 && want[0] && strncmp(LayerNameOf(layer), want, 31) == 0;
}
int HostCurrentLayer() {
  const DrawingSizeBlock* size = SizeBlock();
  return size ? size->currentLayer : 0;
}

int& AlignmentOf(TextStyleData& style) { return style.TextPosition; }

// Each table is its own inverse: 0 becomes 8 and 8 becomes 0 again in the first, 0 becomes 2 and
// back in the second. StoreConnectNameDefaults relies on this when it turns by the negative
// rotation and then forward again. Rotations 0, 3 and -3 keep the alignment, as does a value
// outside 0..8.
int MapAlignment(int rotation, int alignment) {
  static const int kTurned[9] = {8, 1, 6, 5, 4, 3, 2, 7, 0};   // rotation 1 and -1
  static const int kFlipped[9] = {2, 1, 0, 5, 4, 3, 8, 7, 6};  // rotation 2 and -2
  if (alignment < 0 || alignment > 8) return alignment;
  if (rotation == 1 || rotation == -1) return kTurned[alignment];
  if (rotation == 2 || rotation == -2) return kFlipped[alignment];
  return alignment;
}

void ShowLayer(HWND dialog, int layer) {
  // The longest text is 11 characters of number, 2 of separator and 31 of name, 44 with the
  // terminator still to come, so 48 bytes hold it.
  char text[48];
  snprintf(text, sizeof text, "%i: %.31s", layer, LayerNameOf(layer));
  SetDlgItemTextA(dialog, kLayerName, layer > 0 ? text : "");
  FillNameLayerModeCombo(dialog, layer);
}

void SetTips(HWND dialog) {
  ToolTipSet& tips = Tips();
  // The set outlives the dialog, so entries left by an earlier opening are cleared before new ones
  // are added.
  memset(&tips, 0, sizeof tips);
  SetModulRc(Resources());
  const struct {
    int control, text, source;
  } kTips[] = {{kDeleteHistory, 15002, TOOLTIP_SOURCE_HUBRIX}, {kAddHistory, 15001, TOOLTIP_SOURCE_HUBRIX},
               {kAttributesButton, 4645, TOOLTIP_SOURCE_MODULE}, {kLoadDefaults, 4647, TOOLTIP_SOURCE_MODULE},
               {kStoreDefaults, 4646, TOOLTIP_SOURCE_MODULE},    {kNameLayer, 4648, TOOLTIP_SOURCE_MODULE},
               {kCurrentLayer, 4650, TOOLTIP_SOURCE_MODULE},     {kChooseLayer, 4652, TOOLTIP_SOURCE_MODULE}};
  for (const auto& t : kTips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&tips, dialog, t.control, t.text, t.source);
}

// What the first paint shows: the history, the neighbours, the element's own name text (or the
// defaults turned to its rotation), the layer and the controls set from the work state.
void FillDialog(HWND dialog) {
  ConnectNameWork& w = ConnectNames();
  LoadComboHistory(dialog, kNameCombo, HistorySection(w.kind), kHistoryFile);
  // This has to run before the first paint, because the preview draws only what was collected into
  // the work state.
  CollectPreviewNeighbours(w.column, w.row);
  RotateTextPlacement(w.rotation, &w.dx, &w.dy, &w.attributes);
  char name[kConnectNameBytes] = {};
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  // The text is read into locals and taken over only when one is found; a cell without a name
  // text, or one off the grid, keeps the defaults. A text found is used as read, without the
  // turning above.
  if (sheet::OnGrid(w.column, w.row) && ReadConnectTextAtCell(w.column, w.row, name, &dx, &dy, &layer, &style, 0, 0, 3)) {
    memcpy(w.name, name, sizeof w.name);
    w.dx = dx;
    w.dy = dy;
    w.layer = layer;
    w.attributes = style;
  }
  SetDlgItemTextA(dialog, kNameCombo, w.name);
  // Runs after the element's own layer is known, so the fallback replaces only a layer number that
  // has no name.
  EnsureConnectNameLayer(&w.layer);
  ShowLayer(dialog, w.layer);
  PaintAlignmentChooser(dialog, AlignmentOf(w.attributes));
  SetOffsetTrackbars(dialog, kNameOffsetLimit, w.dx, w.dy);
  PaintNamePreview(dialog, kOffsetPreviewControl, 1);
  SetFocus(GetDlgItem(dialog, kNameCombo));
}

void NameEdited(HWND dialog, bool chosen) {
  ConnectNameWork& w = ConnectNames();
  char text[kConnectNameBytes] = {};
  HWND combo = GetDlgItem(dialog, kNameCombo);
  if (chosen) {
    // At CBN_SELCHANGE the edit field still holds the old text, so the new one must come from the
    // list.
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // CB_GETLBTEXT takes no buffer size, so the length is checked first. An entry of
    // kConnectNameBytes or more characters would not fit with its terminator and is ignored.
    if (index == CB_ERR || SendMessageA(combo, CB_GETLBTEXTLEN, index, 0) >= kConnectNameBytes) return;
    SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  } else {
    GetDlgItemTextA(dialog, kNameCombo, text, sizeof text);
  }
  if (strcmp(text, w.name) == 0) return;
  memcpy(w.name, text, sizeof w.name);
  PaintNamePreview(dialog, kOffsetPreviewControl, 1);
}

void OffsetScrolled(HWND dialog, WPARAM wParam, LPARAM lParam) {
  const int code = LOWORD(wParam);
  // TB_THUMBTRACK follows the dragging, and TB_ENDTRACK catches the end of moves made by key or by
  // a click in the channel. The other codes would only repeat paints.
  if (code != TB_THUMBTRACK && code != TB_ENDTRACK) return;
  HWND bar = reinterpret_cast<HWND>(lParam);
  const bool vertical = bar == GetDlgItem(dialog, kOffsetTrackbarY);
  if (!vertical && bar != GetDlgItem(dialog, kOffsetTrackbarX)) return;
  // The position is asked from the bar because the message carries it only for the thumb codes,
  // not for TB_ENDTRACK.
  const int position = static_cast<int>(SendMessageA(bar, TBM_GETPOS, 0, 0));
  ConnectNameWork& w = ConnectNames();
  double& value = vertical ? w.dy : w.dx;
  const double offset = OffsetFromTrackbar(position, kNameOffsetLimit, vertical);
  // Exact comparison works because an unchanged bar position converts to the same double again; it
  // saves the repaint at the end of a drag.
  if (offset == value) return;
  value = offset;
  PaintNamePreview(dialog, kOffsetPreviewControl, 1);
}

void ChooseAttributes(HWND dialog) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  ConnectNameWork& w = ConnectNames();
  // SetTextAttrib is given no style, so the host's current text style carries the attributes in
  // and the edited ones out. When the dialog is not confirmed, the work state keeps its
  // attributes.
  host->drawing_settings->currentTextStyle = w.attributes;
  if (!SetTextAttrib(dialog)) return;
  w.attributes = host->drawing_settings->currentTextStyle;
  PaintAlignmentChooser(dialog, AlignmentOf(w.attributes));
  PaintNamePreview(dialog, kOffsetPreviewControl, 1);
}

void TakeLayer(HWND dialog, int layer) {
  // Only the work state changes here; a text on the sheet takes the layer when OK writes it.
  ConnectNames().layer = layer;
  ShowLayer(dialog, layer);
}

INT_PTR Command(HWND dialog, WPARAM wParam) {
  ConnectNameWork& w = ConnectNames();
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  // The nine buttons have consecutive ids in the order of the alignment values, so the first
  // button plus 4 sets alignment 4. Changing the ids in the resource breaks this mapping.
  if (id >= kAlignmentFirstButton && id < kAlignmentFirstButton + 9) {
    AlignmentOf(w.attributes) = id - kAlignmentFirstButton;
    PaintAlignmentChooser(dialog, AlignmentOf(w.attributes));
    PaintNamePreview(dialog, kOffsetPreviewControl, 1);
    return TRUE;
  }
  int changed = 0;
  switch (id) {
    case IDOK: {
      // The name is read once more from the control, so what is written does not depend on which
      // edit notifications arrived.
      GetDlgItemTextA(dialog, kNameCombo, w.name, sizeof w.name);
      StoreLayerMode(dialog, w.layer);
      set_draw_maszk(1);
      PlaceConnectNameText(w.column, w.row, w.name, w.layer, w.dx, w.dy, &w.attributes);
      EndDialog(dialog, 1);
      return TRUE;
    }
    // Cancel writes no name, but defaults already stored, history changes and a name layer created
    // through kNameLayer remain, since those take effect at once.
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case kNameCombo:
      if (code == CBN_EDITCHANGE) NameEdited(dialog, false);
      else if (code == CBN_SELCHANGE) NameEdited(dialog, true);
      return TRUE;
    case kAttributesButton: ChooseAttributes(dialog); return TRUE;
    case kAddHistory:
      AddComboTextToHistory(dialog, kNameCombo, HistorySection(w.kind), kHistoryFile, kConnectNameBytes, &changed);
      return TRUE;
    case kDeleteHistory:
      DeleteComboTextFromHistory(dialog, kNameCombo, HistorySection(w.kind), kHistoryFile, kConnectNameBytes, &changed);
      return TRUE;
    case kStoreDefaults: StoreConnectNameDefaults(w); return TRUE;
    case kLoadDefaults:
      // Here the defaults are turned by the element's real rotation within the load, unlike at
      // opening, where FillDialog turns them. The name itself is not touched.
      LoadConnectNameDefaults(w);
      EnsureConnectNameLayer(&w.layer);
      PaintNamePreview(dialog, kOffsetPreviewControl, 1);
      PaintAlignmentChooser(dialog, AlignmentOf(w.attributes));
      ShowLayer(dialog, w.layer);
      SetOffsetTrackbars(dialog, kNameOffsetLimit, w.dx, w.dy);
      return TRUE;
    case kChooseLayer: {
      set_draw_maszk(1);
      SetDrawingMod(7);
      // A result of 0 means no layer was chosen and keeps the present one.
      if (const int layer = ChooseLayer(dialog)) TakeLayer(dialog, layer);
      return TRUE;
    }
    case kCurrentLayer: TakeLayer(dialog, HostCurrentLayer()); return TRUE;
    case kNameLayer: {
      // A copy is passed because both calls leave it unchanged when they find or make no layer;
      // the present layer then stays in force.
      int layer = w.layer;
      if (!FindConnectNameLayer(&layer)) CreateConnectNameLayer(&layer);
      TakeLayer(dialog, layer);
      return TRUE;
    }
    case kPageConnectNames:
    case kFieldConnectNames:
      // Only the page connection names are in effect: the kind the dialog opened with stays.
      CheckRadioButton(dialog, kPageConnectNames, kFieldConnectNames, w.kind);
      return TRUE;
    default: return FALSE;
  }
}

// The element's connection texts drawn in normal colour again (and its name with the flag).
void DrawElementNormally(int column, int row, int withName) {
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  DrawPageConnectWithTexts(column, row, text1, text2, 0);
  if (withName) {
    // The values read are discarded. The call is made for its drawing, with the first flag at 1
    // where the plain reads pass 0.
    char name[kConnectNameBytes] = {};
    double dx = 0, dy = 0;
    int layer = 0;
    TextStyleData style{};
    ReadConnectTextAtCell(column, row, name, &dx, &dy, &layer, &style, 1, 0, 3);
  }
}

// The two calls form a pair around the grey drawing and share one buffer of 32 entries. A second
// call with grey set before the restore would save the grey table and lose the real colours.
void SetPreviewGrey(bool grey, int32_t* kept) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  int32_t* table = host->drawing_settings->colourTable;
  if (grey) {
    memcpy(kept, table, sizeof(int32_t) * 32);
    for (int i = 0; i < 32; ++i) table[i] = RGB(kGreyComponent, kGreyComponent, kGreyComponent);
  } else {
    memcpy(table, kept, sizeof(int32_t) * 32);
  }
}

void DrawNameAt(const char* name, const TextStyleData& attributes, double x, double y) {
  if (!name[0]) return;
  TextStyleData style = attributes;
  const ProjectSettingsRecord* s = Settings();
  // A style with a width or height of 0.1 or less would give no readable text, so the project's
  // connection text style steps in. Direction and alignment still come from the given attributes.
  if ((style.TextWidht <= 0.1 || style.TextHeigth <= 0.1) && s) style = s->connection_text_style;
  DrawStyledText(1, style, x, y, attributes.TextDirection, attributes.TextPosition, name);
}

// The drawn wire lines that end at the cell, relative to the reference cell.
void CollectCellWireLines(int column, int row, int referenceColumn, int referenceRow, std::vector<CollectedLine>* out) {
  // The collector writes through a plain pointer, so the vector is sized to its full limit first
  // and cut to the reported count afterwards.
  out->assign(kCollectedLines, CollectedLine{});
  int count = 0;
  CollectWireLinesAtCell(column, row, referenceColumn, referenceRow, kCollectedLines, &count, out->data());
  out->resize(static_cast<size_t>(count));
}

void DrawConnectTextsAt(const PlacedConnectText* texts, double x, double y) {
  // The caller must pass an array of two entries; one with an empty text is skipped. Each offset
  // counts from the element's point, not from the sheet.
  for (int i = 0; i < 2; ++i)
    if (texts[i].text[0])
      DrawStyledText(1, texts[i].style, x + texts[i].dx, y + texts[i].dy, texts[i].style.TextDirection,
                     texts[i].style.TextPosition, texts[i].text);
}

}  // namespace

// The host's redraw callback receives only an HDC, so the preview drawing reaches the dialog's
// values through this one static state. It keeps its contents between openings, which is why the
// opening code resets what must not carry over.
ConnectNameWork& ConnectNames() {
  static ConnectNameWork work;
  return work;
}

void RotateTextPlacement(int rotation, double* x, double* y, TextStyleData* attributes) {
  // Both old values are needed for both results, so they are kept before either is overwritten. At
  // rotation 1 the offset (3, 2) becomes (-2, 3), and turning that by -1 gives (3, 2) again.
  const double ox = *x, oy = *y;
  switch (rotation) {
    case 1: case -3: *x = -oy; *y = ox; break;
    case 2: case -2: *x = ox; *y = -oy; break;
    case 3: case -1: *x = oy; *y = -ox; break;
    default: break;
  }
  // Callers may pass null to turn an offset alone.
  if (!attributes) return;
  AlignmentOf(*attributes) = MapAlignment(rotation, AlignmentOf(*attributes));
  // The direction is assigned and not turned: 90 at rotation 0 and 2, 0 at the rest, whatever it
  // was before.
  attributes->TextDirection = rotation == 0 || rotation == 2 ? 90.0 : 0.0;
}

void LoadConnectNameDefaults(ConnectNameWork& w) {
  const ProjectSettingsRecord* s = Settings();
  // Without a settings record the work state keeps what it holds. The stored values belong to an
  // unturned element, so they are turned at the end by w.rotation.
  if (!s) return;
  const bool field = w.kind == kFieldConnectNames;
  w.attributes = field ? s->field_connection_name_text_style : s->page_connection_name_text_style;
  w.dx = field ? s->field_connection_name_offset_x : s->page_connection_name_offset_x;
  w.dy = field ? s->field_connection_name_offset_y : s->page_connection_name_offset_y;
  // Only the low byte is the layer number here; StoreConnectNameDefaults masks it the same way.
  w.layer = (field ? s->field_connection_name_layer : s->page_connection_name_layer) & 0xFF;
  RotateTextPlacement(w.rotation, &w.dx, &w.dy, &w.attributes);
}

void StoreConnectNameDefaults(ConnectNameWork& w) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  // Defaults are stored as for an unturned element, so they are turned back first and forward
  // again at the end. At rotation 1 an offset of (-2, 3) is stored as (3, 2) and is (-2, 3) again
  // in the work state afterwards.
  RotateTextPlacement(-w.rotation, &w.dx, &w.dy, &w.attributes);
  const bool field = w.kind == kFieldConnectNames;
  (field ? s->field_connection_name_text_style : s->page_connection_name_text_style) = w.attributes;
  (field ? s->field_connection_name_offset_x : s->page_connection_name_offset_x) = w.dx;
  (field ? s->field_connection_name_offset_y : s->page_connection_name_offset_y) = w.dy;
  (field ? s->field_connection_name_layer : s->page_connection_name_layer) = static_cast<int16_t>(w.layer & 0xFF);
  s->change_marker = 1;
  RotateTextPlacement(w.rotation, &w.dx, &w.dy, &w.attributes);
}

void WriteConnectNameText(const char* name, int layer, double x, double y, const TextStyleData* attributes) {
  if (!name || !name[0] || !attributes) return;
  char text[kConnectNameBytes] = {};
  // The copy stops one byte short of the zeroed buffer, so a longer name is cut and still
  // terminated.
  strncpy(text, name, sizeof text - 1);
  // Record type and layer are settings that later writes use too. They are put back below to 0 and
  // the host's current layer; otherwise the next record written would take the name's type and
  // layer.
  SetWriteGrafikType(kConnectNameText);
  SetWriteLayer(layer);
  set_draw_maszk(1);
  if (WriteTextRecord(*attributes, x, y, attributes->TextDirection, 0, text)) Callbacks().textDraw(3);
  SetWriteGrafikType(0);
  SetWriteLayer(HostCurrentLayer());
}

void PlaceConnectNameText(int column, int row, const char* name, int layer, double dx, double dy,
                          const TextStyleData* attributes) {
  if (!sheet::OnGrid(column, row)) return;
  // The lookup comes before the test for an empty name and so runs in both cases; with an empty
  // name nothing is written after it.
  const bool had = FindConnectTextRecordAtCell(column, row, 1, 1) != nullptr;
  if (!name || !name[0]) return;
  if (!had) CommandTypeChange();
  double x = 0, y = 0;
  // The offset counts from the cell's point: a point at (100, 50) with offset (2, -3) puts the
  // text at (102, 47).
  PageGridCellToPoint(column, row, &x, &y);
  WriteConnectNameText(name, layer, x + dx, y + dy, attributes);
}

void EnsureConnectNameLayer(int* layer) {
  // A layer that has a name is kept, even when it is not the name layer. Otherwise the name layer
  // is taken, and failing that the host's current layer; no layer is created here.
  if (LayerNamed(*layer)) return;
  if (!FindConnectNameLayer(layer)) *layer = HostCurrentLayer();
}

// The lowest matching number wins. When none matches, the caller's value stays as it was, and
// CreateConnectNameLayer and the kNameLayer button depend on that.
int FindConnectNameLayer(int* layer) {
  for (int n = 1; n <= DC_LAYER_COUNT; ++n)
    if (IsNameLayer(n)) {
      *layer = n;
      return 1;
    }
  return 0;
}

void CreateConnectNameLayer(int* layer) {
  if (FindConnectNameLayer(layer)) return;
  DrawingSizeBlock* size = SizeBlock();
  for (int n = 1; size && n <= DC_LAYER_COUNT; ++n) {
    // The first layer without a name is taken over, and layers that have one are never renamed.
    // With layers 1 to 4 named and 5 free, 5 becomes the name layer.
    if (LayerNamed(n)) continue;
    snprintf(size->layerNames[n - 1], sizeof size->layerNames[n - 1], "%s", ModuleText(kNameLayerString));
    // LayerState gives null where the state array has no slot for this layer; the name is then set
    // without a state.
    if (int16_t* state = LayerState(n)) *state = 1;
    size->changed = 1;
    *layer = n;
    return;
  }
  // Reached when no layer is free or there is no host; the caller's layer number is unchanged.
  MessageBeep(0);
}

void FillNameLayerModeCombo(HWND dialog, int layer) {
  FillLayerModeComboItems(dialog, layer);
  // The mode can be edited only for the name layer, matching StoreLayerMode, which ignores other
  // layers.
  EnableWindow(GetDlgItem(dialog, kLayerMode), IsNameLayer(layer) ? TRUE : FALSE);
}

void StoreLayerMode(HWND dialog, int layer) {
  if (!IsNameLayer(layer)) return;
  const LRESULT mode = SendDlgItemMessageA(dialog, kLayerMode, CB_GETCURSEL, 0, 0);
  int16_t* state = LayerState(layer);
  // CB_ERR is -1 and falls out with the range test. An unchanged mode returns as well, so the
  // changed flag is not raised for nothing.
  if (!state || mode < 0 || mode > 2 || *state == mode) return;
  *state = static_cast<int16_t>(mode);
  if (DrawingSizeBlock* size = SizeBlock()) size->changed = 1;
}

void CollectPreviewNeighbours(int column, int row) {
  ConnectNameWork& w = ConnectNames();
  // The surroundings are read once for each opening, because the preview repaints on every offset
  // step and letter typed. WM_INITDIALOG clears the flag; without that the next element would show
  // the previous one's neighbours.
  if (w.collected) return;
  w.collected = true;
  w.neighbours.clear();
  ReadCellConnectTextPlacements(column, row, w.texts);
  CollectCellWireLines(column, row, column, row, &w.wireLines);
  double ex = 0, ey = 0;
  PageGridCellToPoint(column, row, &ex, &ey);
  for (int r = row - kNeighbourRowsBefore; r <= row + kNeighbourRowsAfter; ++r)
    for (int c = column - kNeighbourColumnsBefore; c <= column + kNeighbourColumnsAfter; ++c) {
      if (!sheet::OnGrid(c, r) || (c == column && r == row) || !IsPageConnectElement(c, r)) continue;
      // The search runs row by row from the lowest row number, so at the limit the cells not yet
      // visited are left out. The flag is already set, and no later call adds them.
      if (static_cast<int>(w.neighbours.size()) >= kMostPreviewNeighbours) return;
      PreviewNeighbour n;
      n.column = c;
      n.row = r;
      double x = 0, y = 0;
      PageGridCellToPoint(c, r, &x, &y);
      // The preview has the edited element at its origin, so each neighbour is kept as a distance
      // from it.
      n.dx = x - ex;
      n.dy = y - ey;
      int layer = 0;
      ReadConnectTextAtCell(c, r, n.name, &n.nameDx, &n.nameDy, &layer, &n.nameStyle, 0, 0, 3);
      ReadCellConnectTextPlacements(c, r, n.texts);
      // The lines are collected relative to the edited element's cell, not the neighbour's own, so
      // they are drawn later without adding n.dx and n.dy. The texts do need that offset.
      CollectCellWireLines(c, r, column, row, &n.wireLines);
      w.neighbours.push_back(std::move(n));
    }
}

void DrawPreviewSurroundings(int column, int row) {
  const ConnectNameWork& w = ConnectNames();
  const ProjectSettingsRecord* s = Settings();
  if (s) {
    for (int r = row - kNeighbourRowsBefore; r <= row + kNeighbourRowsAfter; ++r)
      for (int c = column - kNeighbourColumnsBefore; c <= column + kNeighbourColumnsAfter; ++c) {
        if (!sheet::OnGrid(c, r)) continue;
        const uint32_t k = KiegOf(c, r);
        // Row numbers grow downward while drawing y grows upward, hence the swapped difference: a
        // cell one column right and two rows below lies at one pitch in x and minus two pitches in
        // y.
        const double x = (c - column) * sheet::kCellPitch, y = (row - r) * sheet::kCellPitch;
        if (k & sheet::kWireRight) DrawStyledLine(1, &s->wire_line_style, x, y, x + 5, y);
        if (k & sheet::kWireDown) DrawStyledLine(1, &s->wire_line_style, x, y, x, y - 5);
        if (k & sheet::kWireDownRight) DrawStyledLine(1, &s->wire_line_style, x, y, x + 5, y - 5);
        if (k & sheet::kWireUpRight) DrawStyledLine(1, &s->wire_line_style, x, y, x + 5, y + 5);
      }
  }
  int32_t kept[32] = {};
  // Only the neighbours are drawn grey. The colours are back before the element's own lines, texts
  // and symbol, so it stands out and is not covered by the neighbours.
  SetPreviewGrey(true, kept);
  for (const PreviewNeighbour& n : w.neighbours) {
    DrawPageConnectElementAt(n.column, n.row, n.dx, n.dy);
    DrawExamplePolylines(1, static_cast<int>(n.wireLines.size()), n.wireLines.data());
    DrawConnectTextsAt(n.texts, n.dx, n.dy);
    DrawNameAt(n.name, n.nameStyle, n.dx + n.nameDx, n.dy + n.nameDy);
  }
  SetPreviewGrey(false, kept);
  DrawExamplePolylines(1, static_cast<int>(w.wireLines.size()), w.wireLines.data());
  DrawConnectTextsAt(w.texts, 0, 0);
  if (sheet::OnGrid(column, row)) DrawPageConnectElementAt(column, row, 0, 0);
}

void DrawEmptyPreview(HDC) {
  LineStyleData style{0, 7, 0};
  // The cross reaches 22.5 units each way, past the 20.5 of the preview window, so its lines run
  // to the edges.
  DrawStyledLine(1, &style, -22.5, 0, 22.5, 0);
  DrawStyledLine(1, &style, 0, -22.5, 0, 22.5);
}

void DrawNamePreview(HDC) {
  const ConnectNameWork& w = ConnectNames();
  LineStyleData frame{0, 7, 0};
  const double h = kNameOffsetLimit;
  // The first corner is repeated as the fifth point to close the square, which marks the range the
  // offset can take.
  const double box[5][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}};
  DrawStyledPolyline(1, &frame, box, 5);
  // The two guide lines meet at the name's anchor: with an offset of (4, 6) they run from (4, -18)
  // and from (21, 6) to that point.
  DrawStyledLine(1, &frame, w.dx, -18, w.dx, w.dy);
  DrawStyledLine(1, &frame, 21, w.dy, w.dx, w.dy);
  DrawPreviewSurroundings(w.column, w.row);
  DrawNameAt(w.name, w.attributes, w.dx, w.dy);
}

void PaintNamePreview(HWND dialog, int control, int full) {
  ConnectNameWork& w = ConnectNames();
  ApplDllVezMu* host = Host();
  // Painting can bring another request, for instance through WM_DRAWITEM, and such a nested one is
  // dropped while the flag is set.
  if (w.painting || !host) return;
  w.painting = true;
  ++w.previewPaints;
  // The drawing data, redraw callback and view window belong to the host and serve the main
  // drawing too. Each is kept here and put back after ExamplePaint; one left behind would make the
  // main view draw with the preview's settings.
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  const HostPageRedrawCallback kept = host->page_redraw_callback;
  host->page_redraw_callback = full ? DrawNamePreview : DrawEmptyPreview;
  SetTranszform(0, nullptr, nullptr, nullptr);
  DrawingSettingsBlock* settings = host->drawing_settings;
  const DrawPoint viewMin = settings ? settings->viewWindowMin : DrawPoint{0, 0};
  const DrawPoint viewMax = settings ? settings->viewWindowMax : DrawPoint{0, 0};
  if (settings) {
    // The window is 41 units square around the origin, where the edited element is drawn.
    settings->viewWindowMin = DrawPoint{-kPreviewHalf, -kPreviewHalf};
    settings->viewWindowMax = DrawPoint{kPreviewHalf, kPreviewHalf};
  }
  ExamplePaint(dialog, control, 0);
  if (settings) {
    settings->viewWindowMin = viewMin;
    settings->viewWindowMax = viewMax;
  }
  host->page_redraw_callback = kept;
  DrawingDataAdress(previous);
  w.painting = false;
}

INT_PTR CALLBACK ConnectNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ConnectNameWork& w = ConnectNames();
  switch (message) {
    case WM_INITDIALOG:
      // The work state is static, so flags from an earlier opening must be cleared before
      // FillDialog collects and paints.
      w.collected = false;
      w.painting = false;
      w.previewPaints = 0;
      if (w.beside) PlaceDialogBesideElement(dialog);
      CheckRadioButton(dialog, kPageConnectNames, kFieldConnectNames, w.kind);
      {
        const int rotation = w.rotation;
        w.rotation = 0;  // the defaults are turned once, with the element's own text, in FillDialog
        LoadConnectNameDefaults(w);
        w.rotation = rotation;
      }
      // The trackbars have to exist before FillDialog sets their positions.
      CreateTextOffsetTrackbars(dialog);
      // One byte is left for the terminator, so a typed name fits the name buffer whole.
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kConnectNameBytes - 1, 0);
      SetTips(dialog);
      FillDialog(dialog);
      // FillDialog has set the focus to the name itself; returning TRUE would let the dialog
      // manager move it to the default control.
      return FALSE;
    case WM_COMMAND: return Command(dialog, wParam);
    case WM_HSCROLL:
    case WM_VSCROLL: OffsetScrolled(dialog, wParam, lParam); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kOffsetPreviewControl) PaintNamePreview(dialog, kOffsetPreviewControl, 1);
      else if (item->CtlID >= kAlignmentFirstButton && item->CtlID < kAlignmentFirstButton + 9)
        PaintAlignmentChooser(dialog, AlignmentOf(w.attributes));
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return TRUE;
    // FALSE lets the normal cursor handling go on after the tooltip has seen the message.
    case WM_SETCURSOR: CallToolTipWindow(&Tips(), dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&Tips(), dialog); return FALSE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_DESTROY: DestroyToolTipWindow(&Tips(), dialog); return FALSE;
    default: return FALSE;
  }
}

int EditConnectNameOfElement(int column, int row, int beside) {
  ConnectNameWork& w = ConnectNames();
  // The fields are set before the dialog starts, because WM_INITDIALOG already reads the cell,
  // rotation, kind and placement from them.
  w.column = column;
  w.row = row;
  w.rotation = CellRotation(column, row);
  w.number = CellDevice(column, row);
  w.targetField = CellTargetField(column, row);
  w.beside = beside;
  w.kind = kPageConnectNames;
  // Clears the name of the element edited before, which would otherwise appear for an element that
  // has none.
  memset(w.name, 0, sizeof w.name);
  // Only OK gives 1. Cancel and a dialog that could not be created both return 0.
  return DialogBoxParamA(Resources(), "ConnectNameBox", MainWindow(), ConnectNameDlgProc, 0) == 1 ? 1 : 0;
}

void StartEditConnectNames() { StartCellPick(kEditConnectNamesCommand, kPickPrompt, EditConnectNamesStep); }

void EditConnectNamesStep() {
  int c = 0, r = 0;
  // This is the one way out of the repeated picking; the other paths start the next pick
  // themselves.
  if (!ReadPickedCell(kEditConnectNamesCommand, &c, &r)) return;
  if (!IsPageConnectElement(c, r)) {
    MessageBeep(0);
    StartEditConnectNames();
    return;
  }
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  // The element and its name are drawn highlighted between this call and SetDrawLight, so the user
  // sees which one the dialog edits.
  SetHighLight();
  DrawPageConnectWithTexts(c, r, text1, text2, 1);
  char name[kConnectNameBytes] = {};
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  ReadConnectTextAtCell(c, r, name, &dx, &dy, &layer, &style, 1, 1, 3);
  SetDrawLight();
  // The anchors are needed before the dialog opens, since it is asked to place itself beside the
  // element.
  ComputeDialogAnchors(c, r);
  const int confirmed = EditConnectNameOfElement(c, r, 1);
  // After OK the dialog has already placed the name, so only the element and its connection texts
  // are redrawn. After a cancel the old name is still highlighted and is drawn normally as well.
  DrawElementNormally(c, r, confirmed ? 0 : 1);
  StartEditConnectNames();
}

}  // namespace schemora

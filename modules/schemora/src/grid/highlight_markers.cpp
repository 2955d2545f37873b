// The highlight-marker list and its painting, the plain cable-mark test and the cell designation
// text (see highlight_markers.h).
#include "highlight_markers.h"

#include <string.h>

#include <vector>

#include <windows.h>

#include <drawcore.h>

#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

struct MarkerList {
  std::vector<HighlightMarker> markers;
  size_t readPosition = 0;
  size_t snapshot = 0;
};

MarkerList& Markers() {
  static MarkerList list;
  return list;
}

int CurrentPage() { return PlanState() ? PlanState()->current_page : 0; }

bool KeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Appends src behind the text in a buffer of size bytes; the text always stays terminated.
void AppendBounded(char* text, size_t size, const char* src, size_t maxChars = static_cast<size_t>(-1)) {
  size_t used = strnlen(text, size - 1);
  for (size_t i = 0; src[i] && i < maxChars && used < size - 1; ++i) text[used++] = src[i];
  text[used] = 0;
}

// The id of field d (1..254) from the project's field table; "" for 0 (no field has that id).
void FieldId(int field, char* out, size_t size) {
  out[0] = 0;
  if (field < 1 || field > 254) return;
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  AppendBounded(out, size, id, 16);
}

constexpr size_t kDesignationBytes = 256;
constexpr size_t kIncomingChars = 127;

}  // namespace

void AddHighlightMarker(int kind, int page, int column, int row, const HighlightFrame* frame) {
  HighlightMarker m = {};
  m.kind = static_cast<uint8_t>(kind);
  m.page = static_cast<int16_t>(page);
  m.column = static_cast<int16_t>(column);
  m.row = static_cast<int16_t>(row);
  if (frame) m.frame = *frame;
  // The vector grows by doubling, so a long search run appends in constant time.
  Markers().markers.push_back(m);
}

void AddCellHighlightMarker(int kind, int column, int row) {
  AddHighlightMarker(kind, CurrentPage(), column, row, nullptr);
}

int CountHighlightMarkers() {
  MarkerList& l = Markers();
  l.readPosition = 0;
  l.snapshot = l.markers.size();
  return static_cast<int>(l.snapshot);
}

int NextHighlightMarker(int* kind, int* page, int* column, int* row, HighlightFrame* frame) {
  MarkerList& l = Markers();
  // A reset between the count and the read leaves fewer markers than the snapshot.
  if (l.readPosition >= l.snapshot || l.readPosition >= l.markers.size()) return 0;
  const HighlightMarker& m = l.markers[l.readPosition++];
  if (kind) *kind = m.kind;
  if (page) *page = m.page;
  if (column) *column = m.column;
  if (row) *row = m.row;
  if (frame) *frame = m.frame;
  return 1;
}

void ResetHighlightMarkerList() {
  MarkerList& l = Markers();
  l.markers.clear();
  l.markers.shrink_to_fit();
  l.readPosition = 0;
  l.snapshot = 0;
}

void ClearHighlightMarkers(int force) {
  if (force == 0 && (KeyHeld(VK_SHIFT) || KeyHeld(VK_CONTROL) || KeyHeld(VK_SPACE))) return;
  if (CountHighlightMarkers() > 0) {
    ResetHighlightMarkerList();
    WindowRedraw();
  }
}

// The frame is a closed filled line of the five corners, in the project's line attribute set
// for hits (a non-zero style) or for the further elements of a hit (zero).
void DrawHighlightRectangle(const HighlightFrame& frame, int mode) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock* s = host->drawing_settings;
  if (const ProjectSettingsRecord* settings = Settings())
    s->elementFillStyle = frame.style ? settings->marker_fill_style_a : settings->marker_fill_style_b;
  const DrawPoint corners[5] = {
      {frame.x1, frame.y1}, {frame.x1, frame.y2}, {frame.x2, frame.y2}, {frame.x2, frame.y1}, {frame.x1, frame.y1}};
  s->elementPointCount = 5;
  memcpy(s->elementPoints, corners, sizeof corners);
  FillLineDraw(mode);
}

void DrawCellRangeHighlight(int c1, int r1, int c2, int r2, double dx1, double dy1, double dx2, double dy2,
                            uint8_t style, int mode, int record) {
  HighlightFrame frame = {};
  frame.style = style;
  CellToPoint(c1, r1, &frame.x1, &frame.y1);
  CellToPoint(c2, r2, &frame.x2, &frame.y2);
  frame.x1 += dx1;
  frame.y1 += dy1;
  frame.x2 += dx2;
  frame.y2 += dy2;
  ApplDllVezMu* host = Host();
  if (record && host && host->drawing_settings) {
    const DrawingSettingsBlock* s = host->drawing_settings;
    const bool outside = frame.x1 < s->viewWindowMin.x || frame.x2 > s->viewWindowMax.x ||
                         frame.y1 < s->viewWindowMin.y || frame.y2 > s->viewWindowMax.y;
    if (outside) {
      // Show the whole sheet so that the hit is on the screen.
      SetDrawingSize();
      ViewSet();
      SetSrollButtom();
      WindowRedraw();
    }
  }
  set_draw_maszk(1);
  DrawHighlightRectangle(frame, mode);
  if (record) AddHighlightMarker(kFrameMarker, CurrentPage(), c1, r1, &frame);
}

void RedrawFrameMarkers() {
  // The marked block area's frame joins here once the block area operations keep one.
  // The list is read directly, not through the walk, so that a repaint in the middle of a walk
  // (a recorded frame outside the view redraws the window) leaves that walk where it was.
  const int page = CurrentPage();
  for (const HighlightMarker& m : Markers().markers)
    if (m.kind == kFrameMarker && m.page == page) DrawHighlightRectangle(m.frame, 0);
}

int IsPlainCableMarkCell(int column, int row) {
  if ((CellWord(Plane::Halo, column, row) & 1u) == 0) return 0;
  // Part code 252 in bits 1..8 and no device number in bits 9..20.
  const uint32_t leir = CellWord(Plane::Leir, column, row);
  return (leir & 0x1FFFFEu) == (static_cast<uint32_t>(kPartCableMark) << 1) ? 1 : 0;
}

void BuildCellDesignationText(int column, int row, char* text, const char* elementText, int field) {
  if (!text) return;
  if (field < 0) field = 0;
  if (field > 254) field = 254;
  if (!elementText) elementText = "";
  char kept[kIncomingChars + 1] = {0};
  AppendBounded(kept, sizeof kept, text, kIncomingChars);
  text[0] = 0;
  char id[17];
  FieldId(field, id, sizeof id);
  if (AlwaysWriteFieldSwitch() != 0) {
    AppendFieldSign(text);
    AppendBounded(text, kDesignationBytes, id);
    AppendBounded(text, kDesignationBytes, elementText);
  } else {
    int placeField = GetCellPlaceField(column, row);
    if (placeField < 0) placeField = 0;
    if (placeField > 254) placeField = 254;
    if (placeField != field) {
      AppendFieldSign(text);
      AppendBounded(text, kDesignationBytes, id);
    }
    int panel = 0;
    const int place = GetCellPlaceNumber(CellIndex(column, row) - column, column, nullptr, &panel);
    char designation[64] = {0};
    MakePlacePanelName(1, place, panel, designation);
    if (strcmp(designation, elementText) != 0) AppendBounded(text, kDesignationBytes, elementText);
  }
  AppendBounded(text, kDesignationBytes, kept);
}

int& AlwaysWriteFieldSwitch() {
  static int value = 0;
  return value;
}

}  // namespace schemora

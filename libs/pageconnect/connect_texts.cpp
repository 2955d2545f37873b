// Texts beside page connection elements (see connect_texts.h).
#include "connect_texts.h"

#include <math.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"

namespace pageconnect {
namespace {

DrawingSettingsBlock* Element() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The cell's point: (0, 245) for cell (0, 0), 5 units a cell.
DrawPoint CellPoint(int column, int row) { return DrawPoint{column * 5.0, (kGridRows - 1 - row) * 5.0}; }

}  // namespace

char* FindNearestTextRecord(int column, int row, int graphicType, double reach) {
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return nullptr;
  const DrawPoint p = CellPoint(column, row);
  char* best = nullptr;
  double bestDistance = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || GetGrafikType() != graphicType || !record_data_read(DC_REC_TEXT)) continue;
    const DrawingSettingsBlock* e = Element();
    if (!e) return nullptr;
    const DrawPoint t = e->elementTextPoint;
    if (fabs(t.x - p.x) > reach || fabs(t.y - p.y) > reach) continue;
    const double d = (t.x - p.x) * (t.x - p.x) + (t.y - p.y) * (t.y - p.y);
    if (!best || d < bestDistance) {
      best = get_record_adress(DC_ADDRESS_CURRENT);
      bestDistance = d;
    }
  }
  return best;
}

bool ReadTextRecord(char* record) {
  if (!record || !set_record_adress(record)) return false;
  return get_record_type() == DC_REC_TEXT && record_data_read(DC_REC_TEXT);
}

void CopyElementText(char* out, int size) {
  if (!out || size <= 0) return;
  memset(out, 0, static_cast<size_t>(size));
  const DrawingSettingsBlock* e = Element();
  if (!e) return;
  int n = e->elementTextLength;
  if (n < 0) n = 0;
  if (n > DC_TEXT_FIELD) n = DC_TEXT_FIELD;
  n = static_cast<int>(strnlen(e->elementText, static_cast<size_t>(n)));
  if (n > size - 1) n = size - 1;
  memcpy(out, e->elementText, static_cast<size_t>(n));
}

bool ReadConnectNameAtCell(int column, int row, char* text) {
  memset(text, 0, kConnectNameBytes);
  char* record = FindNearestTextRecord(column, row, kConnectNameText, kConnectNameReach);
  if (!ReadTextRecord(record)) return false;
  CopyElementText(text, kConnectNameBytes);
  return text[0] != 0;
}

void ConnectTextAnchors(int column, int row, int rotation, DrawPoint* first, DrawPoint* second) {
  constexpr double kAnchorOffset = 3.0;
  const DrawPoint p = CellPoint(column, row);
  if (rotation == 1 || rotation == 3) {
    *first = {p.x, p.y + kAnchorOffset};
    *second = {p.x, p.y - kAnchorOffset};
  } else {
    *first = {p.x - kAnchorOffset, p.y};
    *second = {p.x + kAnchorOffset, p.y};
  }
}

int ConnectTextSlot(int graphicType, const DrawPoint& at, const DrawPoint& first, const DrawPoint& second) {
  auto within = [](const DrawPoint& a, const DrawPoint& b) {
    return fabs(a.x - b.x) <= kConnectTextReach && fabs(a.y - b.y) <= kConnectTextReach;
  };
  if ((graphicType == kConnectTextOld || graphicType == kConnectTextFirst) && within(at, first)) return 1;
  if ((graphicType == kConnectTextOld || graphicType == kConnectTextSecond) && within(at, second)) return 2;
  return 0;
}

void ReadConnectTextsAtCell(int column, int row, int rotation, char* first, char* second) {
  memset(first, 0, kConnectTextBytes);
  memset(second, 0, kConnectTextBytes);
  DrawPoint a, b;
  ConnectTextAnchors(column, row, rotation, &a, &b);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || !record_data_read(DC_REC_TEXT)) continue;
    const DrawingSettingsBlock* e = Element();
    if (!e) return;
    const int slot = ConnectTextSlot(GetGrafikType(), e->elementTextPoint, a, b);
    if (slot) CopyElementText(slot == 1 ? first : second, kConnectTextBytes);
  }
}

}  // namespace pageconnect

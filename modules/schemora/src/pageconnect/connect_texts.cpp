// Text records beside grid cells (see connect_texts.h).
#include "pageconnect/connect_texts.h"

#include <math.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "libs/pageconnect/connect_texts.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

int& ConnectTextsSuppressed() {
  static int suppressed = 0;
  return suppressed;
}

namespace {

constexpr double kTextReach = 2.5;

DrawingSettingsBlock* Element() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

DrawPoint CellPoint(int column, int row) {
  DrawPoint p{0, 0};
  sheet::CellToPoint(column, row, &p.x, &p.y);
  return p;
}

DrawPoint TextPoint() {
  const DrawingSettingsBlock* e = Element();
  return e ? e->elementTextPoint : DrawPoint{0, 0};
}

bool Within(const DrawPoint& a, const DrawPoint& b, double reach) {
  return fabs(a.x - b.x) <= reach && fabs(a.y - b.y) <= reach;
}

void CopyText(char* out, int size) { pageconnect::CopyElementText(out, size); }

// Walks the text records of the page from the start; each is current and read when visited.
template <typename Visit>
void WalkTexts(Visit visit) {
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || !record_data_read(DC_REC_TEXT)) continue;
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    visit(record, GetGrafikType());
    set_record_adress(record);
  }
}

bool ReadAgain(char* record) { return pageconnect::ReadTextRecord(record); }

void DrawText(int mode, int highlight) {
  if (highlight) SetHighLight();
  Callbacks().textDraw(mode);
  if (highlight) SetDrawLight();
}

// Erases (with the draw flag) and deletes the current text record.
void EraseAndDelete(char* record, int drawFlag, int mode) {
  if (drawFlag) {
    set_draw_maszk(0);
    Callbacks().textDraw(mode);
    set_draw_maszk(1);
  }
  set_record_sign(0, record);
  set_command_arrow();
}

char* NearestNameText(int column, int row) {
  return pageconnect::FindNearestTextRecord(column, row, kConnectNameText, pageconnect::kConnectNameReach);
}

void MarkPageChanged() {
  if (Host()) Host()->logical_page_state = 2;
}

// The anchors of the two connection texts by the cell's rotation.
void Anchors(int column, int row, DrawPoint* first, DrawPoint* second) {
  pageconnect::ConnectTextAnchors(column, row, CellRotation(column, row), first, second);
}

// What the last find of DrawCellConnectTexts met.
struct ConnectTextFind {
  char* first = nullptr;
  char* second = nullptr;
  DrawPoint firstAnchor{0, 0}, secondAnchor{0, 0};
};
ConnectTextFind& LastFind() {
  static ConnectTextFind find;
  return find;
}

}  // namespace

char* FindConnectTextRecordAtCell(int column, int row, int readFlag, int deleteFlag) {
  if (ConnectTextsSuppressed() || !sheet::OnGrid(column, row)) return nullptr;
  char* record = NearestNameText(column, row);
  if (!record) return nullptr;
  if (readFlag && ReadAgain(record)) {
    if (deleteFlag) set_draw_maszk(0);
    Callbacks().textDraw(3);
    set_draw_maszk(1);
  }
  if (deleteFlag) {
    CommandTypeChange();
    set_record_sign(0, record);
    set_command_arrow();
  }
  return record;
}

int ReadCellConnectTextPlacements(int column, int row, PlacedConnectText placed[2]) {
  placed[0] = PlacedConnectText();
  placed[1] = PlacedConnectText();
  const ConnectTextFind kept = LastFind();
  char first[kConnectTextBytes], second[kConnectTextBytes];
  DrawCellConnectTexts(column, row, first, second, 0, 0, 0, 0, 3);
  const ConnectTextFind found = LastFind();
  LastFind() = kept;
  const DrawPoint p = CellPoint(column, row);
  int count = 0;
  char* const records[2] = {found.first, found.second};
  for (int i = 0; i < 2; ++i) {
    if (!ReadAgain(records[i])) continue;
    const DrawPoint t = TextPoint();
    placed[i].dx = t.x - p.x;
    placed[i].dy = t.y - p.y;
    if (Element()) memcpy(&placed[i].style, &Element()->elementTextStyle, sizeof(TextStyleData));
    CopyText(placed[i].text, kConnectTextBytes);
    ++count;
  }
  return count;
}

char* ReadConnectTextAtCell(int column, int row, char* text, double* dx, double* dy, int* layer, TextStyleData* style,
                            int drawFlag, int highlightFlag, int drawMode) {
  if (text) memset(text, 0, kConnectNameBytes);
  const ProjectSettingsRecord* s = Settings();
  if (layer) *layer = s ? (s->page_connection_name_layer & 0xFF) : 0;
  if (!sheet::OnGrid(column, row)) return nullptr;
  char* record = NearestNameText(column, row);
  if (!record || !ReadAgain(record)) return nullptr;
  const DrawPoint p = CellPoint(column, row), t = TextPoint();
  if (dx) *dx = t.x - p.x;
  if (dy) *dy = t.y - p.y;
  if (layer) *layer = get_record_layer();
  if (style && Element()) memcpy(style, &Element()->elementTextStyle, sizeof(TextStyleData));
  if (drawFlag) DrawText(drawMode, highlightFlag);
  CopyText(text, kConnectNameBytes);
  return record;
}

void DrawCellConnectTexts(int column, int row, char* text1, char* text2, int writeFlag, int deleteFlag, int drawFlag,
                          int highlightFlag, int drawMode) {
  if (ConnectTextsSuppressed() || !sheet::OnGrid(column, row)) return;
  ConnectTextFind& find = LastFind();
  if (!writeFlag) {
    find = ConnectTextFind();
    Anchors(column, row, &find.firstAnchor, &find.secondAnchor);
    if (text1) memset(text1, 0, kConnectTextBytes);
    if (text2) memset(text2, 0, kConnectTextBytes);
    if (!(KiegOf(column, row) & kKiegNamedConnection)) return;
    ApplDllVezMu* host = Host();
    const int16_t layerBefore = host && host->drawing_size ? host->drawing_size->currentLayer : 0;
    if (host && host->drawing_size) host->drawing_size->currentLayer = kConnectTextLayer;
    bool opened = false;
    WalkTexts([&](char* record, int graphic) {
      const DrawPoint t = TextPoint();
      const int slot = pageconnect::ConnectTextSlot(graphic, t, find.firstAnchor, find.secondAnchor);
      const bool isFirst = slot == 1, isSecond = slot == 2;
      if (!isFirst && !isSecond) return;
      if (deleteFlag) {
        if (!opened) CommandTypeChange();
        opened = true;
        EraseAndDelete(record, drawFlag, drawMode);
        return;
      }
      if (drawFlag) DrawText(drawMode, highlightFlag);
      (isFirst ? find.first : find.second) = record;
      CopyText(isFirst ? text1 : text2, kConnectTextBytes);
    });
    if (host && host->drawing_size) host->drawing_size->currentLayer = layerBefore;
    return;
  }

  if (deleteFlag) {
    // The found records drawn normally again (after a highlight).
    for (char* record : {find.first, find.second})
      if (record && ReadAgain(record) && drawFlag) Callbacks().textDraw(drawMode);
    return;
  }

  CommandTypeChange();
  for (char* record : {find.first, find.second})
    if (record && ReadAgain(record)) EraseAndDelete(record, drawFlag, drawMode);
  find.first = find.second = nullptr;
  const bool had = (KiegOf(column, row) & kKiegNamedConnection) != 0;
  const bool empty1 = !text1 || !text1[0], empty2 = !text2 || !text2[0];
  if (empty1 && empty2) {
    if (had) {
      sheet::SetCellBits(sheet::Plane::Kieg, column, row, kKiegNamedConnection, 0);
      MarkPageChanged();
    }
    return;
  }
  const ProjectSettingsRecord* s = Settings();
  TextStyleData style{};
  if (s) memcpy(&style, &s->connection_text_style, sizeof style);
  const int rotation = CellRotation(column, row);
  style.TextPosition = (rotation == 1 || rotation == 2) ? kAlignToPoint : kAlignFromPoint;
  const double angle = (rotation == 0 || rotation == 2) ? 90.0 : 0.0;
  DrawingSettingsBlock* e = Element();
  const int layerBefore = GetWriteLayer();
  set_draw_maszk(1);
  SetWriteLayer(kConnectTextLayer);
  struct Piece { const char* text; DrawPoint at; int graphic; };
  const Piece pieces[2] = {{text1, find.firstAnchor, kConnectTextFirst}, {text2, find.secondAnchor, kConnectTextSecond}};
  for (const Piece& piece : pieces) {
    if (!piece.text || !piece.text[0]) continue;
    if (e) e->writeGraphicType = piece.graphic;
    char limited[kConnectTextBytes] = {};
    strncpy(limited, piece.text, kConnectTextBytes - 1);
    if (WriteTextRecord(style, piece.at.x, piece.at.y, angle, 0, limited) && drawFlag) Callbacks().textDraw(drawMode);
  }
  if (e) e->writeGraphicType = 0;
  SetWriteLayer(layerBefore);
  if (!had) {
    sheet::SetCellBits(sheet::Plane::Kieg, column, row, kKiegNamedConnection, kKiegNamedConnection);
    MarkPageChanged();
  }
}

char* ReadCellTextRecord(int column, int row, char* text, int graphicType, int length, int highlightFlag, double* dx,
                         double* dy, int* layer, TextStyleData* style, int drawMode) {
  if (text && length > 0) memset(text, 0, static_cast<size_t>(length));
  const ProjectSettingsRecord* s = Settings();
  if (dx) *dx = s ? s->designation_offset_x : 0;
  if (dy) *dy = s ? s->designation_offset_y : 0;
  if (layer) *layer = s ? s->designation_layer : 0;
  if (style && s) memcpy(style, &s->designation_text_style, sizeof(TextStyleData));
  if (!sheet::OnGrid(column, row)) return nullptr;
  const DrawPoint p = CellPoint(column, row);
  double reachX = kTextReach, reachY = kTextReach;
  char* found = nullptr;
  WalkTexts([&](char* record, int graphic) {
    if (graphic != graphicType) return;
    const DrawPoint t = TextPoint();
    if (fabs(t.x - p.x) > reachX || fabs(t.y - p.y) > reachY) return;
    found = record;
    if (highlightFlag) DrawText(drawMode, 1);
    if (text && length > 0) CopyText(text, length);
    if (dx) *dx = t.x - p.x;
    if (dy) *dy = t.y - p.y;
    if (layer) *layer = get_record_layer();
    if (style && Element()) memcpy(style, &Element()->elementTextStyle, sizeof(TextStyleData));
    // A later record replaces this one only when it is at most as far in both axes.
    reachX = fabs(t.x - p.x);
    reachY = fabs(t.y - p.y);
  });
  if (found) ReadAgain(found);
  return found;
}

int WriteTerminalTextRecord(int column, int row, const char* text, int graphicType, double dx, double dy, int layer,
                            const TextStyleData* style) {
  if (!sheet::OnGrid(column, row)) return 0;
  const DrawPoint p = CellPoint(column, row);
  CommandTypeChange();
  int deleted = 0;
  WalkTexts([&](char* record, int graphic) {
    if (graphic != graphicType || !Within(TextPoint(), p, kTextReach)) return;
    EraseAndDelete(record, 1, 3);
    ++deleted;
  });
  if (!text || !text[0]) return deleted;
  DrawingSettingsBlock* e = Element();
  TextStyleData attributes{};
  if (style) attributes = *style;
  else if (const ProjectSettingsRecord* s = Settings()) memcpy(&attributes, &s->designation_text_style, sizeof attributes);
  const int layerBefore = GetWriteLayer();
  if (e) e->writeGraphicType = graphicType;
  SetWriteLayer(layer);
  set_draw_maszk(1);
  if (WriteTextRecord(attributes, p.x + dx, p.y + dy, attributes.TextDirection, 0, text)) Callbacks().textDraw(3);
  if (e) e->writeGraphicType = 0;
  SetWriteLayer(layerBefore);
  return deleted;
}

int RedrawCellTextRecords(int column, int row, int graphicType, int mode) {
  if (!sheet::OnGrid(column, row)) return 0;
  const DrawPoint p = CellPoint(column, row);
  int drawn = 0;
  WalkTexts([&](char*, int graphic) {
    if (graphic != graphicType || !Within(TextPoint(), p, kTextReach)) return;
    Callbacks().textDraw(mode);
    ++drawn;
  });
  return drawn;
}

}  // namespace schemora

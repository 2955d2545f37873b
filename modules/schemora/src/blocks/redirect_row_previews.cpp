// The drawings of the redirection dialogs' rows (see redirect_row_previews.h).
#include "redirect_row_previews.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/redirect_catalog.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"

namespace schemora {
namespace {

constexpr double kWorldHeight = 30, kPlaceholderWidth = 4, kBoxWidth = 4, kRightRoom = 2;
constexpr double kMarkRadius = 0.4, kNameOffset = 0.6;

// The paste store emptied: its records dropped, the walk rewound.
void EmptyPasteStore() {
  if (char* data = GetPasteDataAdress()) {
    DrawStoreHeader header = {};
    header.changed = 1;
    memcpy(data, &header, sizeof header);
  }
}

// The symbol's stored drawing as the paste store's records; false when it has none.
bool LoadSymbolIntoPasteStore(int symbol) {
  char* data = GetPasteDataAdress();
  if (!data) return false;
  const int bytes = LoadSymbolGraphics(common::kCircuitSymbolUnit, symbol, data);
  DrawStoreHeader header = {};
  header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
  header.changed = 1;
  memcpy(data, &header, sizeof header);
  memset(data + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
  return header.usedLength > 0;
}

TextStyleData PreviewTextStyle(const TextStyleData& from) {
  TextStyleData style = from;
  if (style.TextHeigth <= 0) style.TextHeigth = 2;
  return style;
}

// The paste store shown shifted by (dx, dy) in the colour, then emptied.
void ShowPasteStore(double dx, double dy, COLORREF colour) {
  const double angle = 0;
  SetTranszform(0, &dx, &dy, &angle);
  PasteRedraw(1, static_cast<int>(colour), 0);
  SetTranszform(0, nullptr, nullptr, nullptr);
  EmptyPasteStore();
}

void WriteFrame(double x1, double y1, double x2, double y2, int width) {
  LineStyleData line = {0, 7, width};
  SetRectanglePolyline(&line, x1, y1, x2 - x1, y2 - y1);
  WritePolylineRecordAt(0, 0);
}

void WriteEndMark(double x) {
  LineStyleData line = {0, 7, 1};
  AddPolylinePoint(&line, x, 2);
  AddPolylinePoint(nullptr, x + 1.5, 0);
  AddPolylinePoint(nullptr, x, -2);
  WritePolylineRecordAt(0, 0);
}

// The range of the row's device in the entry's tables: the device's own parts, or those of the
// contained device's slot.
struct PartRange {
  int firstPart = 0, parts = 0, firstPoint = 0, points = 0;
};
PartRange RangeOf(const DeviceWorkRecord& w, int contained) {
  auto clamp = [](int v, int high) { return std::clamp(v, 0, high); };
  PartRange r;
  if (contained < 0 || contained >= DEVICE_SUB_DEVICES) {
    r.parts = clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
    r.points = clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS);
    return r;
  }
  r.firstPart = clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
  r.firstPoint = clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
  for (int k = 0; k < contained; ++k) {
    r.firstPart = clamp(r.firstPart + clamp(w.subPartCounts[k], DEVICE_SYMBOL_PARTS), DEVICE_SYMBOL_PARTS);
    r.firstPoint = clamp(r.firstPoint + clamp(w.subPointCounts[k], DEVICE_TERMINAL_POINTS), DEVICE_TERMINAL_POINTS);
  }
  r.parts = std::min(clamp(w.subPartCounts[contained], DEVICE_SYMBOL_PARTS), DEVICE_SYMBOL_PARTS - r.firstPart);
  r.points =
      std::min(clamp(w.subPointCounts[contained], DEVICE_TERMINAL_POINTS), DEVICE_TERMINAL_POINTS - r.firstPoint);
  return r;
}

// What a symbol part takes: its drawing's and its outline's extent together.
struct PartExtent {
  double left = 0, right = kPlaceholderWidth;
  bool symbol = false;
};

// The part's symbol in the paste store with its connection points marked and named; false for a
// part without a symbol (the store is then empty).
bool PreparePart(const DevicePartRecord& p, PartExtent* extent) {
  EmptyPasteStore();
  if (p.symbolNumber <= 0) return false;
  LoadSymbolIntoPasteStore(p.symbolNumber);
  const TextStyleData style = PreviewTextStyle(common::DataSystemState().terminalNameStyle);
  LineStyleData mark = {0, 7, 0};
  const int terminals = std::clamp<int>(p.terminalCount, 0, DEVICE_PART_TERMINALS);
  for (int k = 0; k < terminals; ++k) {
    const DeviceTerminal& t = p.terminals[k];
    WriteCircleRecord(&mark, t.x, t.y, kMarkRadius);
    const std::string name(t.name, strnlen(t.name, sizeof t.name));
    WriteTextRecord(style, t.nameX, t.nameY, t.nameAngle, 0, name.c_str());
  }
  DrawPoint low = {std::min(p.rect[0], p.rect[2]), std::min(p.rect[1], p.rect[3])};
  DrawPoint high = {std::max(p.rect[0], p.rect[2]), std::max(p.rect[1], p.rect[3])};
  RajzHatarKeres(&low, &high, 0, 0);
  extent->left = low.x;
  extent->right = high.x > low.x ? high.x : low.x + kPlaceholderWidth;
  extent->symbol = true;
  if (p.state == 2) WriteFrame(low.x - 0.5, low.y - 0.5, high.x + 0.5, high.y + 0.5, 1);
  return true;
}

// The box parts that own terminal points of the range, each a frame of its width with its
// points and their names; false when one did not fit.
bool DrawBoxParts(const DeviceBoxTable& boxes, const PartRange& range, double x, double right, COLORREF colour) {
  const TextStyleData style = PreviewTextStyle(common::DataSystemState().terminalNameStyle);
  LineStyleData mark = {0, 7, 0};
  for (int b = 0; b < DEVICE_BOX_PARTS; ++b) {
    std::vector<const DeviceTerminalPoint*> points;
    for (int k = range.firstPoint; k < range.firstPoint + range.points; ++k)
      if (boxes.points[k].ownerBox == b + 1) points.push_back(&boxes.points[k]);
    if (points.empty()) continue;
    if (x + kBoxWidth > right - kRightRoom) {
      WriteEndMark(x);
      ShowPasteStore(0, 0, colour);
      return false;
    }
    const double step = std::min(2.0, (kWorldHeight - 4) / static_cast<double>(points.size() + 1));
    const double half = step * static_cast<double>(points.size() + 1) / 2;
    WriteFrame(x, -half, x + kBoxWidth, half, 1);
    // A name has the box and the gap behind it; a character is drawn 0.6 text heights wide.
    const double room = kBoxWidth + 1 - kNameOffset;
    for (size_t k = 0; k < points.size(); ++k) {
      const double y = half - step * static_cast<double>(k + 1);
      WriteCircleRecord(&mark, x, y, kMarkRadius);
      const std::string name = FitPreviewName(points[k]->name, room, style.TextHeigth * 0.6);
      WriteTextRecord(style, x + kNameOffset, y, 0, 0, name.c_str());
    }
    ShowPasteStore(0, 0, colour);
    x += kBoxWidth + 1;
  }
  return true;
}

// The drawing pointed at the cell (filled with the background, world window 0..right across and
// 30 units high) with the paste store current; the window's view and store come back at the end.
class PreviewCell {
 public:
  PreviewCell(HDC dc, const RECT& cell, double right, COLORREF background) : store_(DrawingDataAdress(0)) {
    SetPreviewViewOnDc(dc, background, &cell, 0, -kWorldHeight / 2, right, kWorldHeight / 2, rect_, window_, nullptr,
                       &mode_);
  }
  ~PreviewCell() {
    EmptyPasteStore();
    RestorePreviewView(rect_, window_, 0, mode_);
    DrawingDataAdress(store_);
  }
  PreviewCell(const PreviewCell&) = delete;
  PreviewCell& operator=(const PreviewCell&) = delete;

 private:
  int store_;
  int32_t rect_[4] = {};
  double window_[4] = {};
  int32_t mode_ = 0;
};

}  // namespace

bool PreviewCellDrawable(int width, int height) {
  return width >= 1 && height >= 1 && static_cast<double>(width) / height >= 1.0 / 15;
}

double PreviewWorldWidth(int width, int height) {
  return height > 0 ? kWorldHeight * width / height : 0;
}

PreviewLayout LayOutPreviewParts(const std::vector<double>& widths, double right) {
  PreviewLayout out;
  double x = 0;
  for (double w : widths) {
    if (x + w > right - kRightRoom) {
      out.cut = true;
      out.endMark = x;
      return out;
    }
    out.left.push_back(x);
    x += w;
  }
  out.next = x;
  return out;
}

std::string FitPreviewName(const char* name, double room, double characterWidth) {
  char text[16] = "";
  if (name) strncpy(text, name, 8);
  const int length = static_cast<int>(strlen(text));
  // Measured in hundredths of a unit.
  const int kept = common::FitTextToWidth(text, length, static_cast<int>(room * 100),
                                          [characterWidth](const char*, int n) {
                                            return static_cast<int>(n * characterWidth * 100);
                                          });
  return std::string(text, static_cast<size_t>(std::clamp(kept, 0, length)));
}

// Parts are drawn one by one: each part's symbol goes into the paste store with its marks and
// names, its extent is taken there, and the store is shown shifted so that the part starts where
// the one before it ended. The widths are measured first, so that the layout knows where the row
// ends before anything is drawn.
void DrawDeviceRowPreview(HDC dc, const RECT& cell, int row, bool redirected, bool focused, COLORREF background) {
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  const std::vector<BlockDeviceRow>& rows = Catalog().rows;
  const BlockDataRecords& d = BlockData();
  if (!PreviewCellDrawable(width, height) || row < 0 || row >= static_cast<int>(rows.size()) || !d.devices) return;
  const BlockDeviceRow& r = rows[row];
  const BlockDeviceEntry* e = r.device >= 0 && r.device < kBlockDevices ? d.devices->entries[r.device] : nullptr;
  if (!e) return;
  const int copy = redirected ? 1 : 0;
  const PartRange range = RangeOf(e->work[copy], r.contained);
  const double right = PreviewWorldWidth(width, height);
  const COLORREF colour = focused ? RGB(250, 250, 188) : RGB(254, 234, 188);

  PreviewCell view(dc, cell, right, background);
  std::vector<PartExtent> extents(static_cast<size_t>(range.parts));
  std::vector<double> widths;
  for (int k = 0; k < range.parts; ++k) {
    PreparePart(e->parts[copy].parts[range.firstPart + k], &extents[k]);
    widths.push_back(extents[k].right - extents[k].left);
  }
  const PreviewLayout layout = LayOutPreviewParts(widths, right);
  const TextStyleData style = PreviewTextStyle(common::DataSystemState().deviceSignStyle);
  for (size_t k = 0; k < layout.left.size(); ++k) {
    const DevicePartRecord& p = e->parts[copy].parts[range.firstPart + static_cast<int>(k)];
    if (PreparePart(p, &extents[k])) {
      ShowPasteStore(layout.left[k] - extents[k].left, 0, colour);
    } else {
      char placeholder[16];
      snprintf(placeholder, sizeof placeholder, "[%i]", static_cast<int>(k) + 1);
      WriteTextRecord(style, layout.left[k] + kPlaceholderWidth / 2, 0, 0, 0, placeholder);
      ShowPasteStore(0, 0, colour);
    }
  }
  if (layout.cut) {
    WriteEndMark(layout.endMark);
    ShowPasteStore(0, 0, colour);
  } else {
    DrawBoxParts(e->boxes, range, layout.next, right, colour);
  }
}

// The outline and the connection points of one side, centred in the cell: the block symbol in its
// first used rotation, or the frame of the target in effect.
void DrawSymbolRowPreview(HDC dc, const RECT& cell, int entry, bool target, bool focused, COLORREF background) {
  (void)focused;
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  const BlockDataRecords& d = BlockData();
  if (!PreviewCellDrawable(width, height) || !d.symbols || entry < 0 || entry >= kBlockSymbols) return;
  const BlockSymbolEntry& e = d.symbols->entries[entry];
  int turn = 0;
  while (turn < 3 && !e.rotationUsed[turn]) ++turn;
  float box[4] = {};
  std::vector<std::pair<float, float>> points;
  if (!target) {
    memcpy(box, e.frame[turn], sizeof box);
    for (int k = 0; k < std::clamp<int>(e.pointCount, 0, kBlockSymbolPoints); ++k)
      points.emplace_back(e.points[turn][k][0], e.points[turn][k][1]);
  } else {
    int number = 0;
    if (!GetEffectiveSymbolTarget(entry, &number, nullptr, nullptr, nullptr)) return;
    const RedirectCatalog& c = Catalog();
    if (number < 1 || number > static_cast<int>(c.symbols.size())) return;
    const int frame = c.symbols[number - 1].frame;
    if (frame < 1 || frame > static_cast<int>(c.frames.size()) || !c.frames[frame - 1].used) return;
    const SymbolFrameRecord& f = c.frames[frame - 1].frame;
    const float corners[4] = {f.frame.left[turn], f.frame.lower[turn], f.frame.right[turn], f.frame.upper[turn]};
    memcpy(box, corners, sizeof box);
    for (int k = 0; k < std::clamp<int>(f.connectPointCount, 0, FRAME_CONNECT_POINTS); ++k)
      points.emplace_back(f.connectPoints[k].position[turn][0], f.connectPoints[k].position[turn][1]);
  }
  const bool low = IsWorkColorLow() != 0;
  COLORREF outline, marks;
  if (target) {
    outline = low ? RGB(140, 140, 140) : RGB(255, 255, 130);
    marks = low ? RGB(180, 180, 180) : RGB(142, 142, 142);
  } else {
    outline = low ? RGB(100, 100, 100) : RGB(255, 255, 170);
    marks = low ? RGB(140, 140, 140) : RGB(192, 192, 192);
  }
  const double right = PreviewWorldWidth(width, height);
  const double dx = right / 2 - (box[0] + box[2]) / 2, dy = -(box[1] + box[3]) / 2;
  PreviewCell view(dc, cell, right, background);
  EmptyPasteStore();
  WriteFrame(box[0], box[1], box[2], box[3], target ? 3 : 1);
  ShowPasteStore(dx, dy, outline);
  LineStyleData mark = {0, 7, target ? 2 : 0};
  for (const auto& p : points) WriteCircleRecord(&mark, p.first, p.second, kMarkRadius);
  ShowPasteStore(dx, dy, marks);
}

}  // namespace schemora

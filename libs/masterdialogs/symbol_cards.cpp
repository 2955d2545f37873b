/*
 * Paints the rows of an owner-drawn symbol list as cards: text lines on the left, a picture on the
 * right. A row's item data is an element number; the first paint of a row reads its card from the
 * store into a shared cache, and later paints take it from there. The cache's kind decides what is
 * read, which lines appear and how the picture is put together. Cards are found by element number
 * alone, so the cache must be reset before another store or kind is shown. Pictures are built in
 * the drawing core's paste store, and store 1 is made current again afterwards.
 */
#include "libs/masterdialogs/symbol_cards.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/lists/list_control.h"
#include "common/pages/picture_grid.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "libs/masterdialogs/symbol_record_drawing.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

namespace {

constexpr int kLifecycleSegment = 6;
constexpr int kLifecycleOffset = 6;  // the flags within the element's time record
constexpr int kTimeRecordBytes = 58;
constexpr int kCostNumberSegment = 4;

void ReadName(int unit, int level, int number, char (&name)[36]) {
  char buffer[64] = {0};
  // A failed read gives an empty name, not an error, so the card is still made. The last byte is
  // cleared because a stored name may fill the whole field.
  if (DataBaseNameRead(unit, level, number, buffer, 36) < 0) buffer[0] = 0;
  buffer[35] = 0;
  memcpy(name, buffer, sizeof name);
}

}  // namespace

CardDrawing::~CardDrawing() {
  if (data_) HeapFree(GetProcessHeap(), 0, data_);
}

// The old block is released first, so a failed allocation leaves an empty drawing and not the one
// before. An empty range is a success with no block. The range must not lie inside the block held
// here.
bool CardDrawing::assign(const char* first, const char* last) {
  if (data_) HeapFree(GetProcessHeap(), 0, data_);
  data_ = nullptr;
  size_ = 0;
  const size_t length = last > first ? static_cast<size_t>(last - first) : 0;
  if (length == 0) return true;
  data_ = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, length));
  if (!data_) return false;
  memcpy(data_, first, length);
  size_ = length;
  return true;
}

SymbolCardCache& Cards() {
  static SymbolCardCache cache;
  return cache;
}

CardLabels& SymbolCardLabels() {
  static CardLabels labels;
  return labels;
}

// Cards point into the frame list by index and the tables point into the card list, so all of them
// are cleared together. Pointers handed out by SymbolCardOfItem end here.
void ResetSymbolCardCache(int kind, int unit) {
  SymbolCardCache& c = Cards();
  c.kind = kind;
  c.unit = unit;
  c.cards.clear();
  c.frames.clear();
  memset(c.position, 0, sizeof c.position);
  memset(c.read, 0, sizeof c.read);
  c.storeReads = 0;
}

// Reads everything a card of the current kind needs and appends it to the cache, giving its
// position or -1. The tables are written last, so a number whose load failed stays unread and is
// tried again at the next paint.
int LoadSymbolCardEntry(int number) {
  SymbolCardCache& c = Cards();
  // The number also indexes the position and read tables, so this check has to come before any use
  // of it.
  if (number < 1 || number > kMostCardSymbols) return -1;
  std::unique_ptr<SymbolCard> card(new (std::nothrow) SymbolCard);
  if (!card) return -1;
  ++c.storeReads;
  card->number = static_cast<int16_t>(number);
  // For kind 1 the listed elements are the frames themselves, whose names are on level 2; the
  // other kinds list elements of level 1.
  ReadName(c.unit, c.kind == 1 ? 2 : 1, number, card->name);
  if (c.kind == 1) {
    card->frameNumber = static_cast<int16_t>(number);
  } else if (c.kind == 2) {
    int frame = -1;
    if (GetSymbolFrameNumber(c.unit, number, &frame) != 0) frame = -1;
    card->frameNumber = static_cast<int16_t>(frame);
  }
  if (c.kind == 1 || c.kind == 2) {
    // A card of kind 1 or 2 gets its own frame entry even without a frame number; that entry then
    // holds the default frame. Two symbols with the same frame have two entries.
    FrameCard frame;
    frame.number = card->frameNumber;
    common::FillDefaultSymbolFrame(&frame.record);
    if (frame.number > 0) {
      ReadName(c.unit, 2, frame.number, frame.name);
      ReadSymbolFrameRecord(c.unit, frame.number, &frame.record);
    }
    try {
      c.frames.push_back(frame);
    } catch (const std::bad_alloc&) {
      return -1;
    }
    card->frameCard = static_cast<int16_t>(c.frames.size() - 1);
  }
  if (c.kind != 1) {
    // The drawing is kept in a block of the length read, not in a whole store's room.
    static char work[SYMBOL_GRAPHICS_BYTES];
    int length = 0;
    // A drawing that cannot be read counts as empty, and the card still appears with its texts.
    if (DataBaseSegmensRead(c.unit, 1, number, 1, work, sizeof work, &length) < 0 || length < 0) length = 0;
    if (!card->drawing.assign(work, work + length)) return -1;
  }
  if (c.kind == 4 || c.kind == 5) {
    card->arrangement.textSizeCode = common::TextStyleSizeCode(common::DataSystemState().arrangementTextStyle);
    // The read goes into a copy that starts from the defaults: a segment shorter than the record
    // leaves the default values in the rest, and a failed read leaves the card's record untouched.
    ArrangementRecord stored = card->arrangement;
    int length = 0;
    if (DataBaseSegmensRead(c.unit, 1, number, 2, &stored, sizeof stored, &length) >= 0 && length > 0) card->arrangement = stored;
  }
  if (c.kind == 5) {
    CabinetViewList list;
    if (ReadCabinetViewList(c.unit, 1, number, list)) card->viewCount = list.viewCount;
    ReadCostNumber(c.unit, 1, number);  // "?" when the segment is missing
    // ReadCostNumber's result is picked up through MasterDataCode, so the two lines belong
    // together in this order.
    snprintf(card->material, sizeof card->material, "%s", common::MasterDataCode());
    uint8_t time[kTimeRecordBytes] = {0};
    int length = 0;
    // The four flag bytes start at offset 6, so the record must have at least 10 bytes; a shorter
    // one leaves the card's flags as they were.
    if (DataBaseSegmensRead(c.unit, 1, number, kLifecycleSegment, time, sizeof time, &length) >= 0 &&
        length >= kLifecycleOffset + 4)
      memcpy(&card->lifecycle, time + kLifecycleOffset, 4);
  }
  try {
    c.cards.push_back(std::move(card));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const int position = static_cast<int>(c.cards.size()) - 1;
  c.position[number] = static_cast<int16_t>(position);
  c.read[number] = 1;
  return position;
}

// Gives the card of a list item, loading it on first use. On failure it returns null and sets the
// text that the row shows in its place. The pointer stays good while more cards are loaded,
// because the list holds each card in its own allocation.
const SymbolCard* SymbolCardOfItem(int itemData, std::string& error) {
  error.clear();
  if (itemData < 1 || itemData > kMostCardSymbols) {
    error = "Hib\xe1s adat!!!";
    return nullptr;
  }
  SymbolCardCache& c = Cards();
  const bool read = c.read[itemData] != 0;
  const int position = read ? c.position[itemData] : LoadSymbolCardEntry(itemData);
  if (!read && position < 0) {
    error = "Hib\xe1s adat!!!";
    return nullptr;
  }
  if (position < 0 || position >= static_cast<int>(c.cards.size())) {
    error = "Hib\xe1s index adat!!!";
    return nullptr;
  }
  return c.cards[position].get();
}

// Moves the layout one step on and returns true when the row has no room left. The start step sets
// the first line and the room; a gap step skips blank lines; a text step takes one line. For kinds
// 2 to 5, needed starts as the number of text lines SymbolCardLines prints, so a line added there
// must be counted here too.
bool AdvanceCardLine(CardLineLayout& layout, int kind, bool start, bool gap, int count) {
  if (start) {
    layout.needed = kind == 3 ? 2 : kind == 4 ? 6 : 8;
    layout.left = layout.rowHeight;
    layout.line = 0;
    if (layout.rowHeight > 11) {
      const int e = (layout.rowHeight - 10) / 2;
      layout.line = e;
      layout.left = layout.rowHeight - e;
    }
    return false;
  }
  if (layout.left <= 0) return true;
  if (!gap) {
    // A count of 0 prints on the line where the layout already stands, as the name does after its
    // gap; it still uses up one line of the room.
    if (count > 0) ++layout.line;
    --layout.needed;
    --layout.left;
    return false;
  }
  int blank = count;
  // A gap shrinks so that the lines still needed fit. With 5 left, 2 needed and a gap of 4, the
  // spare is 3 and the gap becomes 1; with 15 left, all 4 are skipped.
  if (layout.left < count + layout.needed) {
    const int spare = layout.left - layout.needed;
    blank = spare < 1 ? 0 : spare / 2;
  }
  if (blank < 1) blank = 0;
  layout.line += blank;
  layout.left -= blank;
  return false;
}

// Without a usable frame entry the caller gets the default frame and the unnamed text. An entry
// whose number differs from the card's also gives the default frame, but with a name that reports
// the wrong assignment.
void CardFrame(const SymbolCard& card, const SymbolFrameRecord& defaultFrame, SymbolFrameRecord& frame, std::string& name) {
  const SymbolCardCache& c = Cards();
  frame = defaultFrame;
  name = "Nincs elnevezve...";
  if (card.frameNumber <= 0 || card.frameCard < 0 || card.frameCard >= static_cast<int>(c.frames.size())) return;
  const FrameCard& f = c.frames[card.frameCard];
  if (f.number != card.frameNumber) {
    name = "Hib\xe1s hozz\xe1rendel\xe9s!!!";
    return;
  }
  frame = f.record;
  name = f.name;
}

namespace {

// Runs a card's line sequence: each step is a gap or a line; printing stops at the first step
// without room.
class CardPrinter {
 public:
  CardPrinter(int kind, int rowHeight) : kind_(kind) {
    // The height is counted in text lines, not pixels, and must be set before the start step,
    // which works out the first line from it.
    layout_.rowHeight = rowHeight;
    AdvanceCardLine(layout_, kind, true, false, 0);
  }
  void Gap(int count) {
    if (!stopped_ && AdvanceCardLine(layout_, kind_, false, true, count)) stopped_ = true;
  }
  void Line(const std::string& label, const std::string& value, int count = 1) {
    if (stopped_) return;
    if (AdvanceCardLine(layout_, kind_, false, false, count)) {
      stopped_ = true;
      return;
    }
    // The rectangle moves first and the text goes where it then stands; below the row it is cut off.
    if (layout_.line < layout_.rowHeight) lines_.push_back({layout_.line, label, value});
  }
  std::vector<CardLine> Take() { return std::move(lines_); }

 private:
  int kind_;
  CardLineLayout layout_;
  bool stopped_ = false;
  std::vector<CardLine> lines_;
};

std::string Format(const char* format, int value) {
  char text[48];
  snprintf(text, sizeof text, format, value);
  return text;
}

std::string Millimetres(double value) {
  char text[32];
  snprintf(text, sizeof text, "%6.1f [mm]", value);
  return text;
}

std::string Edge(double x, double y) {
  char text[64];
  // The casts cut toward zero, so -12.7 is shown as -12.
  snprintf(text, sizeof text, "X=%i[mm], Y=%i[mm]", static_cast<int>(x), static_cast<int>(y));
  return text;
}

void FrameLines(CardPrinter& p, const CardLabels& l, int number, const SymbolFrameRecord& frame, const std::string& frameName,
                int view) {
  p.Line(l.frame, frameName);
  // Numbers above 1024 are shown with "M:" and counted from there, so 1030 appears as "M:6.".
  p.Line(l.frameNumber + " [id]", number > 1024 ? Format("M:%i.", number - 1024) : Format("%i.", number));
  p.Gap(1);
  p.Line(l.connectPoint, Format("%i.", frame.connectPointCount));
  const char* const angles[] = {"0", "90", "180", "270"};
  p.Line(l.view + ":", std::string(view >= 0 && view <= 3 ? angles[view] : "???") + l.degree);
  const int v = view >= 0 && view <= 3 ? view : 0;
  p.Line(l.surface + ": [Min]", Edge(frame.frame.left[v], frame.frame.lower[v]));
  p.Line(l.surface + ": [Max]", Edge(frame.frame.right[v], frame.frame.upper[v]));
}

}  // namespace

std::vector<CardLine> SymbolCardLines(const SymbolCard& card, int kind, int rowHeight, const SymbolFrameRecord& frame,
                                      const std::string& frameName, int view) {
  const CardLabels& l = SymbolCardLabels();
  CardPrinter p(kind, rowHeight);
  const std::string name = card.name;
  switch (kind) {
    case 1:
      FrameLines(p, l, card.frameNumber, frame, frameName, view);
      break;
    case 2:
      p.Gap(1);
      p.Line(l.name + ":", name, 0);
      p.Line(l.number + " [id]", Format("%i.", card.number));
      FrameLines(p, l, card.frameNumber, frame, frameName, view);
      break;
    case 3:
      p.Gap(4);
      p.Line(l.name + ":", name, 0);
      p.Line(l.number + " [id]", Format("%i.", card.number));
      break;
    case 4:
    case 5: {
      const ArrangementRecord& a = card.arrangement;
      p.Gap(1);
      p.Line(l.name + ":", name, 0);
      p.Line(l.number + " [id]", Format("%i.", card.number));
      p.Gap(1);
      p.Line("Sz\xe9less\xe9g:", Millimetres(a.dimensions[0]));
      p.Line("Magass\xe1g:", Millimetres(a.dimensions[1]));
      p.Line("M\xe9lys\xe9g:", Millimetres(a.dimensions[2]));
      if (kind == 4) p.Gap(1);
      char ip[64] = {0};
      IPTextSet(a.ipCode, ip, sizeof ip);
      // The literal is split because "d" is a hexadecimal digit and would otherwise be read as
      // part of the \xe9 escape.
      p.Line("IP v\xe9" "detts\xe9g:", ip);
      if (kind == 5) {
        p.Line("Anyagsz\xe1m:", card.material);
        p.Line("N\xe9zetek:", card.viewCount < 1 ? std::string("-") : Format("%i", card.viewCount));
      }
      break;
    }
    default:
      break;
  }
  return p.Take();
}

CardRowColours SymbolCardRowColours(bool selected, bool focused, bool placeholder, bool outdatedCabinet, COLORREF window,
                                    COLORREF drawingBackground, bool darkScheme) {
  CardRowColours c = {window, 0x000000, drawingBackground};
  // Selection returns at once, so the outdated colour never covers it; on a focused row, however,
  // the outdated colour replaces the grey. The values are COLORREFs, with blue in the high byte:
  // 0xD77800 is RGB(0, 120, 215).
  if (selected) {
    c = {0xD77800, 0xFFFFFF, static_cast<COLORREF>(darkScheme ? 0x280000 : 0xD8FFFF)};
    return c;
  }
  if (focused) c = {0xA7A7A7, 0x000000, drawingBackground};
  else if (placeholder) c = {0xC0C0C0, 0x0000FF, drawingBackground};
  if (outdatedCabinet) c.back = 0xA8D4FF;
  return c;
}

namespace {

constexpr int kConnectPointLabel = 324, kSurfaceLabel = 325;

// The two labels of the resource library, read once per module run (the defaults stay when the
// library has none).
void LoadResourceLabels() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  char text[64];
  CardLabels& l = SymbolCardLabels();
  if (Resources() && LoadStringA(Resources(), kConnectPointLabel, text, 33) > 0) l.connectPoint = text;
  if (Resources() && LoadStringA(Resources(), kSurfaceLabel, text, 16) > 0) l.surface = text;
}

void PrintLine(HDC dc, const std::string& text, RECT rect, UINT format) {
  // The text is copied, cut to 299 characters if need be, because DrawTextEllipsis is given a
  // buffer with its size; the rectangle comes by value for a similar reason, as its address is
  // passed on.
  char buffer[300];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &rect, format);
}

// Boxes are held as left, lower, right, upper; the first one grows to cover both.
void Unite(double* box, const double* other) {
  box[0] = std::min(box[0], other[0]);
  box[1] = std::min(box[1], other[1]);
  box[2] = std::max(box[2], other[2]);
  box[3] = std::max(box[3], other[3]);
}

// A box turned by whole quarters counter-clockwise about the origin, as the picture's transform
// turns what it draws.
void TurnBox(double* box, int quarters) {
  for (int q = 0; q < (quarters & 3); ++q) {
    // One quarter takes the point (x, y) to (-y, x), so the box 0, 0, 2, 1 becomes -1, 0, 0, 2 and
    // its edges stay in order.
    const double turned[4] = {-box[3], box[0], -box[1], box[2]};
    memcpy(box, turned, sizeof turned);
  }
}

// The host's drawing scale and dimension display for a picture, put back when it is done.
class PictureScale {
 public:
  PictureScale(double scale, bool hideDimensions) {
    ApplDllVezMu* host = Host();
    size_ = host ? host->drawing_size : nullptr;
    // Without a host record nothing is changed, and the destructor then restores nothing either.
    if (!size_) return;
    scale_ = size_->drawingScale;
    dimensions_ = size_->dimensionDisplay;
    size_->drawingScale = scale;
    if (hideDimensions) size_->dimensionDisplay = 0;
  }
  ~PictureScale() {
    if (!size_) return;
    size_->dimensionDisplay = dimensions_;
    size_->drawingScale = scale_;
  }
  PictureScale(const PictureScale&) = delete;
  PictureScale& operator=(const PictureScale&) = delete;

 private:
  DrawingSizeBlock* size_ = nullptr;
  double scale_ = 1.0;
  int16_t dimensions_ = 0;
};

}  // namespace

int CardPictureView(int kind, int view) {
  // Kinds 4 and 5 have no turned views, and a view outside 0..3 falls back to 0.
  if (kind > 3 || view < 0 || view > 3) return 0;
  return view;
}

// Works in two passes: the first measures the frame or outline and the symbol's drawing to find
// the box to show, the second paints them into that box. The paste store is used for both
// measurements, one after the other, so the drawing has to come last: it must still be there when
// PasteRedraw paints it.
void DrawSymbolCardPicture(HDC dc, COLORREF colour, const RECT& rect, const SymbolCard& card, const SymbolFrameRecord& frame,
                           const ArrangementRecord& arrangement, const SymbolCardSettings& settings) {
  const int kind = Cards().kind;
  const bool surface = kind == 4 || kind == 5;
  // Lives until the end of the function, so the host's scale is put back only after the last
  // drawing call.
  PictureScale scale(surface ? 0.1 : 1.0, settings.hideDimensions);
  // These boxes stand in when there is nothing to measure, so the view always has some size.
  double frameBox[4] = {-15, -15, 15, 15}, drawBox[4] = {-15, -15, 15, 15};
  if (surface) {
    for (double* b : {frameBox, drawBox}) b[0] = b[1] = 0, b[2] = b[3] = 1.5;
  }
  const int view = CardPictureView(kind, settings.view);
  const double angle = -90.0 * view, zero = 0;
  const bool showFrame = kind == 1 || (kind == 2 && !settings.hideFrame);
  const bool showOutline = surface && !settings.hideOutline;
  // The frame or outline is written into the paste store once to measure it with its texts.
  DrawingDataAdress(0);
  if (showFrame) {
    Sort_grafik_layers_clear();
    WriteSymbolFrameRecords(frame, view);
    StoreRecordExtents(frameBox);
  } else if (showOutline) {
    Sort_grafik_layers_clear();
    WriteArrangementRecordDrawing(arrangement);
    StoreRecordExtents(frameBox);
  }
  bool drawing = false;
  if (kind != 1) {
    Sort_grafik_layers_clear();
    char* paste = GetPasteDataAdress();
    if (paste && card.drawing.size() > DC_STORE_PREFIX_BYTES) {
      const size_t length = std::min<size_t>(card.drawing.size(), kSymbolStoreBytes);
      memcpy(paste, card.drawing.data(), length);
      DrawStoreHeader header;
      memcpy(&header, paste, sizeof header);
      // The header gets the length really copied, less the prefix, so that it also fits a drawing
      // cut at the store's size.
      header.usedLength = static_cast<int32_t>(length - DC_STORE_PREFIX_BYTES);
      memcpy(paste, &header, sizeof header);
      drawing = StoreRecordExtents(drawBox);
      // The drawing is turned into the frame's view: so is the room it takes.
      if (drawing) TurnBox(drawBox, view);
    }
  }
  double box[4];
  memcpy(box, drawBox, sizeof box);
  if (showFrame || showOutline) Unite(box, frameBox);
  if (surface) {
    // Surfaces get a margin of 15 on each side of what was measured; the other kinds show at least
    // the area from -15 to 15, so a small symbol is not blown up to fill the picture.
    box[0] -= 15, box[1] -= 15, box[2] += 15, box[3] += 15;
  } else {
    const double least[4] = {-15, -15, 15, 15};
    Unite(box, least);
  }
  RECT target = rect;
  target.right += 1;
  int32_t savedRect[4], mode = 0;
  double savedWindow[4];
  SetPreviewViewOnDc(dc, colour, &target, box[0], box[1], box[2], box[3], savedRect, savedWindow, nullptr, &mode);
  set_draw_maszk(1);
  SetTranszform(0, &zero, &zero, &angle);
  // Frame and outline are drawn straight to the screen here, because the paste store now holds the
  // symbol's drawing.
  if (showFrame) DrawSymbolFrameOnScreen(frame, view);
  if (showOutline) DrawArrangementRecordOnScreen(arrangement);
  if (drawing) PasteRedraw(1, 2, 254);
  // The turn is taken off before the view is restored, so that it does not carry over into the
  // next drawing.
  SetTranszform(0, nullptr, nullptr, nullptr);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  DrawingDataAdress(1);
}

void DrawSymbolCardViewsMarker(HDC dc, COLORREF colour, const RECT& rect) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Also keeps the height from being zero in the division below.
  if (width < 1 || height < 1) return;
  PictureScale scale(1.0, false);
  DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  int32_t savedRect[4], mode = 0;
  double savedWindow[4];
  // The view is 30 units high, and its width follows the cell's shape, so the triangle keeps its
  // proportions: a cell 20 wide and 100 high shows 6 units across.
  SetPreviewViewOnDc(dc, colour, &rect, 0, -15, 30.0 * width / height, 15, savedRect, savedWindow, nullptr, &mode);
  // A filled triangle pointing right, written without screen output and painted from the store.
  const DrawPoint corners[4] = {{0.5, 2}, {0.5, -2}, {2.5, 0}, {0.5, 2}};
  ApplDllVezMu* host = Host();
  SetLine(nullptr, 4, corners);
  if (host && host->drawing_settings) SetBrush(&host->drawing_settings->currentFillStyle);
  record_write(DC_REC_FILLED);
  SetTranszform(0, nullptr, nullptr, nullptr);
  PasteRedraw(1, 2, DC_WALK_ALL);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  DrawingDataAdress(1);
}

bool DrawSymbolCardRow(const DRAWITEMSTRUCT* item, ::ListControlDesc* desc, const SymbolCardSettings& settings) {
  // Only requests to draw the whole item are served; false tells the caller that nothing was
  // painted.
  if (!item || item->CtlType != ODT_LISTVIEW || !(item->itemAction & ODA_DRAWENTIRE)) return false;
  if (static_cast<int>(item->CtlID) != settings.listId) return false;
  if (desc) ReadListColumnWidths(item, desc);
  const int kind = Cards().kind;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const bool placeholder = static_cast<LPARAM>(item->itemData) == kCardPlaceholderItem;
  std::string error;
  // This is where a card is loaded when its row is painted for the first time, so rows never
  // scrolled into view cost no store reads.
  const SymbolCard* card = placeholder ? nullptr : SymbolCardOfItem(static_cast<int>(item->itemData), error);
  ApplDllVezMu* host = Host();
  const COLORREF drawingBack =
      host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) : RGB(255, 255, 255);
  const CardRowColours colours = SymbolCardRowColours(selected, focused, placeholder, kind == 5 && card && card->lifecycle != 0,
                                                      GetSysColor(COLOR_WINDOW), drawingBack, IsWorkColorLow() != 0);
  HDC dc = item->hDC;
  const RECT row = item->rcItem;
  HBRUSH brush = CreateSolidBrush(colours.back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  const UINT single = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
  // A placeholder shows the text the list itself holds for it, a failed card its error text;
  // neither has columns or a picture.
  if (placeholder || !card) {
    std::string text = error;
    if (placeholder) {
      char listText[260] = {0};
      ListView_GetItemText(item->hwndItem, item->itemID, 0, listText, sizeof listText);
      text = listText;
    }
    PrintLine(dc, text, row, single);
    return true;
  }
  LoadResourceLabels();
  // The separator takes the lowest two pixels of the row; the picture and the marker end above it
  // so they do not paint over it.
  const RECT bottom = {row.left, row.bottom - 2, row.right, row.bottom};
  HBRUSH line = CreateSolidBrush(RGB(0xA4, 0xA4, 0xA4));
  FillRect(dc, &bottom, line);
  DeleteObject(line);
  const int32_t* widths = desc ? desc->current_widths : nullptr;
  // Missing or zero widths fall back to fixed ones, so the columns never collapse onto each other.
  const int w0 = widths && widths[0] > 0 ? widths[0] : 150, w1 = widths && widths[1] > 0 ? widths[1] : 150;
  const int w2 = widths && widths[2] > 0 ? widths[2] : 120, w3 = widths && widths[3] > 0 ? widths[3] : 20;
  SymbolFrameRecord frame = settings.defaultFrame;
  std::string frameName;
  if (kind == 1 || kind == 2) CardFrame(*card, settings.defaultFrame, frame, frameName);
  const std::vector<CardLine> lines = SymbolCardLines(*card, kind, settings.rowHeight, frame, frameName, settings.view);
  for (const CardLine& line : lines) {
    const int top = row.top + 1 + line.line * kCardLineHeight;
    PrintLine(dc, line.label, RECT{row.left + 2, top, row.left + w0, top + kCardLineHeight}, single);
    PrintLine(dc, line.value, RECT{row.left + w0 + 2, top, row.left + w0 + w1, top + kCardLineHeight}, single);
  }
  const RECT picture = {row.left + w0 + w1, row.top, row.left + w0 + w1 + w2, row.bottom - 2};
  if (picture.right > picture.left && picture.bottom > picture.top) {
    // The list's device context goes back as it came.
    const int saved = SaveDC(dc);
    DrawSymbolCardPicture(dc, colours.picture, picture, *card, frame, card->arrangement, settings);
    RestoreDC(dc, saved);
  }
  if (kind == 5 && card->viewCount > 0)
    DrawSymbolCardViewsMarker(dc, colours.back, RECT{picture.right, row.top, picture.right + w3, row.bottom - 2});
  return true;
}

}  // namespace datora

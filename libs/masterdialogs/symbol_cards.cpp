#include "libs/masterdialogs/symbol_cards.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/masterdialogs/cabinet_view_records.h"

namespace datora {

namespace {

constexpr int kLifecycleSegment = 6;
constexpr int kLifecycleOffset = 6;  // the flags within the element's time record
constexpr int kTimeRecordBytes = 58;
constexpr int kCostNumberSegment = 4;

void ReadName(int unit, int level, int number, char (&name)[36]) {
  char buffer[64] = {0};
  if (DataBaseNameRead(unit, level, number, buffer, 36) < 0) buffer[0] = 0;
  buffer[35] = 0;
  memcpy(name, buffer, sizeof name);
}

}  // namespace

SymbolCardCache& Cards() {
  static SymbolCardCache cache;
  return cache;
}

CardLabels& SymbolCardLabels() {
  static CardLabels labels;
  return labels;
}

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

int LoadSymbolCardEntry(int number) {
  SymbolCardCache& c = Cards();
  if (number < 1 || number > kMostCardSymbols) return -1;
  std::unique_ptr<SymbolCard> card(new (std::nothrow) SymbolCard);
  if (!card) return -1;
  ++c.storeReads;
  card->number = static_cast<int16_t>(number);
  ReadName(c.unit, c.kind == 1 ? 2 : 1, number, card->name);
  if (c.kind == 1) {
    card->frameNumber = static_cast<int16_t>(number);
  } else if (c.kind == 2) {
    int frame = -1;
    if (GetSymbolFrameNumber(c.unit, number, &frame) != 0) frame = -1;
    card->frameNumber = static_cast<int16_t>(frame);
  }
  if (c.kind == 1 || c.kind == 2) {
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
    if (DataBaseSegmensRead(c.unit, 1, number, 1, work, sizeof work, &length) < 0 || length < 0) length = 0;
    try {
      card->drawing.assign(work, work + length);
    } catch (const std::bad_alloc&) {
      return -1;
    }
  }
  if (c.kind == 4 || c.kind == 5) {
    card->arrangement.textSizeCode = common::TextStyleSizeCode(common::DataSystemState().arrangementTextStyle);
    ArrangementRecord stored = card->arrangement;
    int length = 0;
    if (DataBaseSegmensRead(c.unit, 1, number, 2, &stored, sizeof stored, &length) >= 0 && length > 0) card->arrangement = stored;
  }
  if (c.kind == 5) {
    CabinetViewList list;
    if (ReadCabinetViewList(c.unit, 1, number, list)) card->viewCount = list.viewCount;
    ReadCostNumber(c.unit, 1, number);  // "?" when the segment is missing
    snprintf(card->material, sizeof card->material, "%s", common::MasterDataCode());
    uint8_t time[kTimeRecordBytes] = {0};
    int length = 0;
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

const SymbolCard* SymbolCardOfItem(int itemData, std::string& error) {
  error.clear();
  if (itemData < 1 || itemData > kMostCardSymbols) {
    error = "Hib\xe1s adat!!!";
    return nullptr;
  }
  SymbolCardCache& c = Cards();
  const int position = c.read[itemData] ? c.position[itemData] : LoadSymbolCardEntry(itemData);
  if (position < 0 || position >= static_cast<int>(c.cards.size())) {
    error = "Hib\xe1s index adat!!!";
    return nullptr;
  }
  return c.cards[position].get();
}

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
    if (count > 0) ++layout.line;
    --layout.needed;
    --layout.left;
    return false;
  }
  int blank = count;
  if (layout.left < count + layout.needed) {
    const int spare = layout.left - layout.needed;
    blank = spare < 1 ? 0 : spare / 2;
  }
  if (blank < 1) blank = 0;
  layout.line += blank;
  layout.left -= blank;
  return false;
}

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
  snprintf(text, sizeof text, "X=%i[mm], Y=%i[mm]", static_cast<int>(x), static_cast<int>(y));
  return text;
}

void FrameLines(CardPrinter& p, const CardLabels& l, int number, const SymbolFrameRecord& frame, const std::string& frameName,
                int view) {
  p.Line(l.frame, frameName);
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
  if (selected) {
    c = {0xD77800, 0xFFFFFF, static_cast<COLORREF>(darkScheme ? 0x280000 : 0xD8FFFF)};
    return c;
  }
  if (focused) c = {0xA7A7A7, 0x000000, drawingBackground};
  else if (placeholder) c = {0xC0C0C0, 0x0000FF, drawingBackground};
  if (outdatedCabinet) c.back = 0xA8D4FF;
  return c;
}

}  // namespace datora

// The terminal row picture (see terminal_row_painting.h).
#include "terminals/terminal_row_painting.h"

#include <string.h>

#include <algorithm>

#include "common/base/preview.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "terminals/junction_search.h"
#include "terminals/strip_lists.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

// Turns one terminal record into a list of bitmap slices and then copies them to the screen.
// TerminalPictureSlices collects jumpers, link marks, range marks and overlays in painting order,
// so a later slice covers an earlier one and the combining overlays come last.
// DrawTerminalRowPicture paints the two-cell symbol first and lays the slices over it. The text
// functions read the same record for the position and construction columns of the lists. Nothing
// here changes the strip or the record.
constexpr int kSlot = 10, kGroupSlice = 5, kLevelsSlice = 823, kLevelsWidth = 24, kOverlay = 773;

int Byte(const TerminalConnectRecord& r, int offset) { return termrec::Bytes(r)[offset]; }
// Copied bytewise, so the offset need not be aligned. The value is signed, so a word with its top
// bit set comes back negative.
int Word(const TerminalConnectRecord& r, int offset) {
  int16_t v;
  memcpy(&v, termrec::Bytes(r) + offset, 2);
  return v;
}
bool SlotX(int code, int* x) {
  // Codes come from 4-bit halves of a byte, so 5 to 15 can occur; they have no column and the
  // caller then draws nothing.
  if (code < 0 || code > 4) return false;
  *x = kPictureSlotX[code];
  return true;
}

// A jumper of the side: it ends here unless the next position carries the same number and group.
void Jumper(const TerminalStripBuffer& strip, int position, int side, std::vector<PictureSlice>* out) {
  const TerminalConnectRecord& r = strip.terminals[position];
  const int n = termrec::Jumper(r, side);
  if (n <= 0) return;
  const int count = std::clamp<int>(strip.header.count, 0, kStripPositions);
  const int groupAt = side == 0 ? 145 : 147;
  bool continues = false;
  // The last position of the strip has no neighbour, so its jumper always gets the ending slice.
  if (position + 1 < count) {
    const TerminalConnectRecord& next = strip.terminals[position + 1];
    continues = termrec::Jumper(next, side) == n && Word(next, groupAt) == Word(r, groupAt);
  }
  // One byte holds both sides: 0x31 gives code 1 (x = 31) for side 0 and code 3 (x = 21) for side
  // 1.
  const int code = side == 0 ? Byte(r, 141) & 15 : Byte(r, 141) >> 4;
  int x = 0;
  if (!SlotX(code, &x)) return;
  const bool wide = code == 0 || code == 3;
  out->push_back({x, wide ? (continues ? 753 : 763) : (continues ? 10 : 20), kSlot, false});
}

void LinkCode(const TerminalConnectRecord& r, int side, std::vector<PictureSlice>* out) {
  const int code = termrec::LinkCode(r, side);
  if (!code) return;
  int x = 0;
  if (!SlotX(side == 0 ? Byte(r, 140) & 15 : Byte(r, 140) >> 4, &x)) return;
  // A non-zero code missing from the switch keeps slice 60.
  int slice = 60;
  switch (code) {
    case 4: slice = 80; break;
    case 2: slice = 90; break;
    case 10: slice = 100; break;
    case 30: slice = 110; break;
    case 20: slice = 120; break;
    case 3: slice = 70; break;
    default: break;
  }
  out->push_back({x, slice, kSlot, false});
}

// One flag group of the range mark: its 5-pixel slice by pattern and the state's change.
bool RangeGroup(int bits, int x, const int slices[3], int* state, std::vector<PictureSlice>* out) {
  // Bit 0 switches the group on. State 2 acts as both halves of the mark and 1 and 3 as one half
  // each: pattern 3 takes away half 1, pattern 5 takes away half 3, and pattern 7 takes away all.
  // Pattern 1 draws nothing and leaves the state as it is.
  if (!(bits & 1)) return false;
  switch (bits & 7) {
    case 3:
      out->push_back({x, slices[0], kGroupSlice, false});
      if (*state == 2) *state = 3;
      else if (*state == 1) *state = 0;
      return true;
    case 7:
      out->push_back({x, slices[1], kGroupSlice, false});
      *state = 0;
      return true;
    case 5:
      out->push_back({x, slices[2], kGroupSlice, false});
      if (*state == 2) *state = 1;
      else if (*state == 3) *state = 0;
      return true;
    default: return true;
  }
}

void RangeMark(const TerminalConnectRecord& r, std::vector<PictureSlice>* out) {
  int state = termrec::ThirdCode(r);
  if (state < 1 || state > 3) return;
  const int word1 = Word(r, 136), word2 = Word(r, 138);
  static const int g1[3] = {708, 718, 713}, g2[3] = {738, 748, 743}, g3[3] = {693, 703, 698}, g4[3] = {723, 733, 728};
  // The groups share one state, so their order matters. With state 2, low bits 3 in word1 draw
  // slice 708 and leave 3; low bits 5 in word2 then draw 743 and leave 0, so the third group is
  // skipped and no middle mark follows.
  RangeGroup(word1 & 7, 0, g1, &state, out);
  if (state != 0) {
    RangeGroup(word2 & 7, 5, g2, &state, out);
    if (state != 0) RangeGroup((word1 >> 3) & 7, 77, g3, &state, out);
  }
  // Runs even when the state is already 0: the slice is still drawn, and no pattern can raise the
  // state again.
  if (word2 > 0) RangeGroup((word2 >> 3) & 7, 72, g4, &state, out);
  int x = 0;
  // What is left of the state picks the slice: 1 gives 30, 2 gives 40 and 3 gives 50.
  if (state >= 1 && state <= 3 && SlotX(Byte(r, 143) & 15, &x)) out->push_back({x, 20 + 10 * state, kSlot, false});
}

}  // namespace

std::vector<PictureSlice> TerminalPictureSlices(const TerminalStripBuffer& strip, int position) {
  std::vector<PictureSlice> out;
  if (position < 0 || position >= std::clamp<int>(strip.header.count, 0, kStripPositions)) return out;
  const TerminalConnectRecord& r = strip.terminals[position];
  Jumper(strip, position, 0, &out);
  LinkCode(r, 0, &out);
  RangeMark(r, &out);
  if (termrec::LevelCount(r) > 1) out.push_back({11, kLevelsSlice, kLevelsWidth, false});
  LinkCode(r, 1, &out);
  Jumper(strip, position, 1, &out);
  const int mask = Byte(r, 144);
  // Ordered by slot code, not by bit. Through kPictureSlotX the rising bits 0x01 to 0x10 land at x
  // = 11, 21, 31, 51 and 61, from left to right.
  static const int bits[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
  for (int slot = 0; slot < 5; ++slot)
    if (mask & bits[slot]) out.push_back({kPictureSlotX[slot], kOverlay, kSlot, true});
  return out;
}

bool TerminalShowsTwoCellSymbol(const TerminalConnectRecord& r, bool* turned) {
  const int first = Byte(r, 57);
  bool shows = first != 0;
  for (int l = 1; !shows && l < std::min(termrec::LevelCount(r), kTerminalConnections); ++l)
    shows = Byte(r, 57 + termrec::kLevel * l) != 0;
  // Only the first level decides the turn; a symbol shown because of a higher level alone counts
  // as not turned.
  if (turned) *turned = (first & 8) != 0;
  return shows;
}

int TerminalConnectionMarks(const TerminalConnectRecord& r, int* slice) {
  const int levels = std::clamp(termrec::LevelCount(r), 1, kTerminalConnections);
  int count = 0;
  for (int l = 0; l < levels; ++l) {
    // A level without a page on connection 0 is skipped whole, even if its other connections have
    // pages. Two levels with 3 and 1 pages, connection 0 among them, give 4 marks from slice 783.
    if (termrec::EndPage(r, l, 0) <= 0) continue;
    for (int k = 0; k < 4; ++k) count += termrec::EndPage(r, l, k) > 0;
  }
  count = std::min(count, 8);
  if (slice) *slice = termrec::LevelCount(r) > 1 ? 783 : 230;
  return count;
}

std::string TerminalFirstEndText(const TerminalConnectRecord& r, int pageOffset, char firstLetter) {
  const int levels = std::clamp(termrec::LevelCount(r), 1, kTerminalConnections);
  std::string text;
  for (int l = 0; l < levels && text.empty(); ++l)
    for (int k = 0; k < 4 && text.empty(); ++k) {
      if (termrec::EndPage(r, l, k) <= 0) continue;
      char position[64] = {0};
      FormatGridPositionText(termrec::EndPage(r, l, k) + pageOffset, termrec::EndColumn(r, l, k), termrec::EndRow(r, l, k),
                             position);
      text = position;
    }
  if (text.empty() || termrec::LevelCount(r) < 2) return text;
  text += "[";
  for (int l = 0; l < levels; ++l) {
    bool used = false;
    // Any of the four connections marks the level as used, unlike TerminalLevelPositionText, which
    // looks at connection 0 only. With first letter 'a' and three levels of which the middle one
    // is empty, the ending is "[a-c]".
    for (int k = 0; k < 4; ++k) used = used || termrec::EndPage(r, l, k) > 0;
    text += used ? static_cast<char>(firstLetter + l) : '-';
  }
  return text + "]";
}

std::string TerminalLevelPositionText(const TerminalConnectRecord& r, int pageOffset, char firstLetter) {
  const int levels = std::clamp(termrec::LevelCount(r), 1, kTerminalConnections);
  int level = 0;
  if (levels > 1)
    for (int l = 0; l < levels; ++l)
      if (termrec::EndPage(r, l, 0) > 0) {
        level = l;
        break;
      }
  // Also catches the case where the search found no level and left level at 0.
  if (termrec::EndPage(r, level, 0) <= 0) return "";
  char position[64] = {0};
  FormatGridPositionText(termrec::EndPage(r, level, 0) + pageOffset, termrec::EndColumn(r, level, 0),
                         termrec::EndRow(r, level, 0), position);
  std::string text = position;
  if (levels < 2) return text;
  text += "[";
  for (int l = 0; l < levels; ++l) text += termrec::EndPage(r, l, 0) > 0 ? static_cast<char>(firstLetter + l) : '-';
  return text + "]";
}

std::string TerminalConstructionText(const TerminalConnectRecord& r, bool* red) {
  const int state = termrec::ConstructionState(r);
  const bool flagged = (Byte(r, 10) & 1) != 0;
  if (red) *red = flagged;
  std::string text;
  switch (state) {
    // State 0 gives a text only with the flag, while states outside 0 to 4 use the same text 254
    // with or without it.
    case 0: text = flagged ? SearchText(254, true, "\xdaj........") : ""; break;
    case 1: text = SearchText(140, true, "Megl\xe9v\xf5......."); break;
    case 2: text = SearchText(141, true, "Felhaszn\xe1lt......."); break;
    case 3: text = SearchText(255, true, "Bontand\xf3........"); break;
    case 4: text = SearchText(519, true, "Cser\xe9lend\xf5........"); break;
    default: text = SearchText(254, true, "\xdaj........"); break;
  }
  return flagged ? text + "*" : text;
}

void DrawConnectionMarks(HDC dc, int right, const RECT& row, HBITMAP pictures, const TerminalConnectRecord& r) {
  int slice = 0;
  const int marks = TerminalConnectionMarks(r, &slice);
  if (marks <= 1 || !pictures || !dc) return;
  HDC bitmapDc = CreateCompatibleDC(dc);
  if (!bitmapDc) return;
  HGDIOBJ kept = SelectObject(bitmapDc, pictures);
  // Three marks with right = 200 are copied to x = 185 as one 15-pixel piece.
  BitBlt(dc, right - 5 * marks, row.top, 5 * marks, row.bottom - row.top, bitmapDc, slice, 0, SRCCOPY);
  // A bitmap can be selected into only one device context at a time, so it is released here for
  // the next painter.
  SelectObject(bitmapDc, kept);
  DeleteDC(bitmapDc);
}

void DrawTerminalRowPicture(const TerminalStripBuffer& strip, int position, const RECT& rect, HDC dc, HDC bitmapDc,
                            bool disabled) {
  if (!dc || position < 0 || position >= std::clamp<int>(strip.header.count, 0, kStripPositions)) return;
  const int height = rect.bottom - rect.top;
  std::vector<PictureSlice> slices = TerminalPictureSlices(strip, position);
  const TerminalConnectRecord& r = strip.terminals[position];
  bool turned = false;
  if (TerminalShowsTwoCellSymbol(r, &turned)) {
    // The 10 pixels between the slot columns that end at 41 and the one that starts at 51.
    RECT at{rect.left + 41, rect.top, rect.left + 51, rect.bottom};
    SymbolStyleData style{};
    const int entry = termrec::TypeCode(r) - 2;
    if (entry >= 0 && StripSymbolStyle(entry, 0, &style)) {
      DrawTurnedSymbolSample(dc, &at, &style, disabled ? 0 : 1, turned ? -90.0 : 90.0);
    } else {
      LineStyleData line{0, 1, 0};
      DrawLineSample(dc, &at, &line, disabled ? 0 : 1);
    }
  }
  // Without a source context the symbol above is still drawn; only the slices are left out.
  if (!bitmapDc) return;
  for (const PictureSlice& s : slices) {
    if (rect.left + s.x >= rect.right) continue;
    // A slice is cut at the cell's right edge, so a narrowed column does not paint over its
    // neighbour: in a cell 65 wide the slice at x = 61 keeps 4 pixels.
    const int width = std::min(s.width, static_cast<int>(rect.right - rect.left - s.x));
    BitBlt(dc, rect.left + s.x, rect.top, width, height, bitmapDc, s.slice, 0, s.combine || disabled ? SRCAND : SRCCOPY);
  }
}

void DrawTerminalPictureCell(HDC dc, const RECT& cell, HBITMAP pictures, const TerminalStripBuffer& strip, int position,
                             bool disabled) {
  if (!dc || !pictures) return;
  HDC bitmapDc = CreateCompatibleDC(dc);
  if (!bitmapDc) return;
  HGDIOBJ kept = SelectObject(bitmapDc, pictures);
  DrawTerminalRowPicture(strip, position, cell, dc, bitmapDc, disabled);
  SelectObject(bitmapDc, kept);
  DeleteDC(bitmapDc);
}

}  // namespace schemora

// The data cards of the symbol selection's page view: each symbol of the open store read once
// into a cache (its drawing kept in a block of the length read), its card lines laid out in the
// row's height, and the row painted with its data and picture.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/symbol_records.h"

struct ListControlDesc;

namespace datora {

constexpr int kCardLineHeight = 14;
constexpr int kMostCardSymbols = 2048;

// A card's drawing: segment 1 as read (prefix and records), in a block of the process heap of just
// its length, so that a failed allocation is told like any other (and a test can make one fail).
class CardDrawing {
 public:
  CardDrawing() = default;
  ~CardDrawing();
  CardDrawing(const CardDrawing&) = delete;
  CardDrawing& operator=(const CardDrawing&) = delete;
  // The bytes copied into a block of their length; false (and empty) when it cannot be had.
  bool assign(const char* first, const char* last);
  const char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

struct SymbolCard {
  int16_t number = 0;
  char name[36] = {0};
  int16_t frameNumber = 0;      // frames: the number itself; circuit symbols: their frame (-1 none)
  int16_t frameCard = -1;       // the card's frame among the frame cards
  CardDrawing drawing;          // segment 1 as read (prefix and records)
  ArrangementRecord arrangement = {};
  int32_t viewCount = 0;        // cabinets: the named views of their list
  char material[15] = "?";      // cabinets: the cost number
  int32_t lifecycle = 0;        // cabinets: the lifecycle flags of the element's time record
};
struct FrameCard {
  int16_t number = 0;
  char name[36] = {0};
  SymbolFrameRecord record = {};
};

struct SymbolCardCache {
  int kind = 2;
  int unit = 0;
  std::vector<std::unique_ptr<SymbolCard>> cards;
  std::vector<FrameCard> frames;
  int16_t position[kMostCardSymbols + 1] = {};
  uint8_t read[kMostCardSymbols + 1] = {};
  int storeReads = 0;           // symbols read from the store since the last reset
};
SymbolCardCache& Cards();

// Empties the cache (keeping its storage) for the kind and unit of a store.
void ResetSymbolCardCache(int kind, int unit);
// The symbol read into the cache and indexed: its position, -1 when the card cannot be had (no
// memory for it: the row says so, the others go on, and the next paint tries again).
int LoadSymbolCardEntry(int number);
// The card of a row's item data, read into the cache the first time; null with the row's error
// text ("Hibás adat!!!" for a number outside 1..2048 or a card that cannot be had, "Hibás index
// adat!!!" for a position outside the cache).
const SymbolCard* SymbolCardOfItem(int itemData, std::string& error);

// The line layout of one column in a row of rowHeight lines.
struct CardLineLayout {
  int rowHeight = 4;
  int needed = 0;
  int left = 0;
  int line = 0;     // the line the text rectangle stands on, 0 the row's first
};
// start: the block of the kind's lines placed in the row; plain (gap false): the next line (count
// 0 stays on the line); gap: count blank lines, fewer when the row is short. True when no line
// is left and printing stops.
bool AdvanceCardLine(CardLineLayout& layout, int kind, bool start, bool gap, int count);

// A printed line of a card: its line in the row, its label and its value.
struct CardLine {
  int line;
  std::string label;
  std::string value;
};
// The card's lines as both columns print them for the row height; frame data of frames and
// circuit symbols from the frame record and name text given, in the frame view 0..3.
std::vector<CardLine> SymbolCardLines(const SymbolCard& card, int kind, int rowHeight, const SymbolFrameRecord& frame,
                                      const std::string& frameName, int view);
// The frame a frames or circuit card shows: its frame card's record and name, "Hibás
// hozzárendelés!!!" for a frame card of another number, "Nincs elnevezve..." without one (both
// with the default frame).
void CardFrame(const SymbolCard& card, const SymbolFrameRecord& defaultFrame, SymbolFrameRecord& frame, std::string& name);

// The colours of a row: background, text and picture background (0xBBGGRR).
struct CardRowColours {
  COLORREF back, text, picture;
};
CardRowColours SymbolCardRowColours(bool selected, bool focused, bool placeholder, bool outdatedCabinet, COLORREF window,
                                    COLORREF drawingBackground, bool darkScheme);

// The host's labels of the cards (name, number, frame, frame number, view, degree) and the
// connection-point and surface labels.
struct CardLabels {
  std::string name = "N\xe9v";
  std::string number = "Sz\xe1m";
  std::string frame = "Keret";
  std::string frameNumber = "Keret sz\xe1m";
  std::string view = "N\xe9zet";
  std::string degree = " fok";
  std::string connectPoint = "Csatlakoz\xf3 pont:";
  std::string surface = "Fel\xfclet";
};
CardLabels& SymbolCardLabels();

// What the page view hands the painter: its list's control id, the row height in lines, the hide
// switches, the frame view and the default frame.
struct SymbolCardSettings {
  int listId = 0;
  int rowHeight = 4;
  bool hideFrame = false;
  bool hideOutline = false;
  bool hideDimensions = false;
  int view = 0;
  SymbolFrameRecord defaultFrame = {};
};
constexpr LPARAM kCardPlaceholderItem = 32000;

// WM_DRAWITEM of the page list: a list-view item drawn entirely paints its row (colours, lines of
// labels and values, picture and, for cabinets with views, the marker); false for anything else.
bool DrawSymbolCardRow(const DRAWITEMSTRUCT* item, ::ListControlDesc* desc, const SymbolCardSettings& settings);
// The view a card's picture turns to: the frame view (0..3) for frames, circuit and single-line
// symbols, 0 for arrangement and cabinet symbols (their outline has no views) and for a view
// outside 0..3.
int CardPictureView(int kind, int view);
// The card's picture in the rectangle, on the background colour: the frame or outline and the
// symbol's drawing, fitted keeping the aspect ratio and turned a quarter counter-clockwise per
// view.
void DrawSymbolCardPicture(HDC dc, COLORREF colour, const RECT& rect, const SymbolCard& card, const SymbolFrameRecord& frame,
                           const ArrangementRecord& arrangement, const SymbolCardSettings& settings);
// The views marker of a cabinet row: a filled triangle at the rectangle's left, nothing in a
// rectangle less than a pixel wide or high.
void DrawSymbolCardViewsMarker(HDC dc, COLORREF colour, const RECT& rect);

}  // namespace datora

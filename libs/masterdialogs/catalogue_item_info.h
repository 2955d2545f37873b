// The item information window "EmptyDlg" of the manufacturer terminal catalogue: while the mouse
// rests on a row of the types or codes list of the terminal or accessory page, a modeless window
// beside the page shows the item's data as label and value lines. The lines are built here from
// the records the page read; the window measures them, sizes itself to fit and paints them.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "libs/masterdialogs/terminal_records.h"

namespace datora {

constexpr int kItemInfoTimer = 64400;
constexpr int kArticleRecordBytes = 415;
constexpr int kAssignedTerminalEntryBytes = 22;

struct ItemInfoLine {
  std::string label;
  std::string value;
  bool warning = false;     // the not-recommended line, in red
  bool blockStart = false;  // 4 pixels and a separating line above it
};

// What the page knows of the hovered row.
struct ItemInfoSource {
  std::string displayName;       // the maker's
  int makerIndex = -1;
  bool accessory = false;        // the accessory page
  bool typeList = false;         // the types list (else the codes list)
  bool notRecommended = false;   // the hovered item's lifecycle flags
  std::string groupName;         // the name of the position
  std::string typeName;          // the hovered type, or the position's type
  const uint8_t* type = nullptr; // terminal page: the type's 316-byte record
  bool opticalJack = false;
  std::string jackType, jackNature;
  std::string codeName;          // codes list: the hovered code
  std::string articleCode;
  const uint8_t* item = nullptr; // codes list: the 427-byte item record, or the 415-byte article record
  std::vector<std::string> assigned;  // articles: the assigned terminals with their rail marks
};

// "'" + display name + "' tartozék" or "' sorkapocs", " típus" for the types list, ":".
std::string ItemInfoTitle(const std::string& displayName, bool accessory, bool typeList);
// The lines of the window, in their blocks.
std::vector<ItemInfoLine> ItemInfoLines(const ItemInfoSource& source);
// An assigned terminal entry (22 bytes: code text [21], rail flags) as it is listed: the code with
// " [TS 32]" for bit 0 and " [TS 35]" (maker 3: " [NS 35]") for bit 1, or " [???]" without either.
std::string AssignedTerminalText(const uint8_t* entry, int makerIndex);
// The assigned terminals as value lines: one a line below 20, else joined with ", " into lines of
// count / 15 + 1 entries.
std::vector<std::string> AssignedTerminalLines(const std::vector<std::string>& entries);

// The source of a hovered row read from the open catalogue store of the unit: a row of the types
// list (typeList) or of the codes list of the terminal page, the position giving the group and,
// for a code, the type; the records are read into the buffers (a type record of
// TERMINAL_TYPE_DATA_BYTES, an item of kHoverItemBytes), which must outlive the source.
constexpr int kHoverItemBytes = 427;
ItemInfoSource TerminalHoverSource(int unit, int makerIndex, const std::string& displayName,
                                   const TerminalSelection& position, const TerminalListItem& row, bool typeList,
                                   uint8_t* typeBuffer, uint8_t* itemBuffer);
// The same for the accessory page: an accessory type (its 183-byte record, bit 0 of byte 1) or an
// article (415 bytes, bit 0 of byte 105, with its assigned terminals of segment 5).
ItemInfoSource AccessoryHoverSource(int unit, int makerIndex, const std::string& displayName,
                                    const TerminalSelection& position, const TerminalListItem& row, bool typeList,
                                    uint8_t* itemBuffer);

// The window beside the point (screen coordinates) within the page, measured and shown; closed
// by Esc, End, F1, F2, OK, Cancel or CloseItemInfo. The lines are copied.
HWND OpenItemInfo(HWND page, const std::string& title, const std::vector<ItemInfoLine>& lines, POINT at);
void CloseItemInfo();
HWND ItemInfoWindow();
// The lines the open window shows (empty without one).
std::vector<ItemInfoLine> ItemInfoShownLines();
// The window's size from the last measuring pass (client pixels).
SIZE ItemInfoSize();

}  // namespace datora

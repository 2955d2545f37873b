// The two lists of the multi-part placing box: the offered symbol parts (1828, one tall row per
// part with its picture, its choice and placement, its terminal names and descriptions) and the
// device's sub-devices (1651), with their column layouts kept in the users' list settings.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// "DeviceSymbolSetLst" (1828: picture, placement, names, descriptions) and "DeviceAppends"
// (1651: prefix, maker, type, three nominal values).
ListControlDesc& PlacingPartListDesc();
ListControlDesc& PlacingSubDeviceListDesc();

// The part rows' height: 14 pixels per line of the largest terminal count of the device's parts
// (at least 8 lines), plus 2.
int PlacingPartRowHeight();

// The colours of an offered part's row (the part's index in the device).
struct PlacingPartRowColours {
  COLORREF back;
  COLORREF text;
  COLORREF pictureBack;
};
PlacingPartRowColours PlacingPartRowColoursOf(int part, bool selected, bool focused, bool lowColour);

// The placement column of a part, line by line: "Kijelölt!" (with "(-n.-)" when it is chosen) for
// a chosen or current unplaced part, then where it is placed or "Nincs" and "elhelyezve".
std::vector<std::string> PlacingPartPlacementLines(int part);

// WM_DRAWITEM of the part list; the row's item data is the part index (-1 the placeholder row of
// a device without symbol parts). `mode` is the list's drawing mode (unused here: one kind).
void DrawPlacingPartRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int mode);

}  // namespace schemora

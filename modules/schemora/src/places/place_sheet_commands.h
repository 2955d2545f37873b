// The mounting-place commands on the sheet: the page's default place (13017/10010), place areas by
// two corners (13018/10011), placing and removing identifier marks (10012) and turning them
// (10013), with the devices of changed cells following their place and panel.
#pragma once

#include <windows.h>

namespace schemora {

void StartPlacePageCommand();
void StartPlaceAreaCommand();
void StartPlaceMarkCommand();
void StartPlaceTurnCommand();

// The device part whose symbol origin is the cell takes the cell's place and panel; the device's
// record and its designation group item follow when every placed part agrees. 1 when something
// was written.
int UpdatePartPlaceFromCell(int column, int row);
// Names the page panel by its default letters while it is unnamed (a name beginning with a full
// stop), and stores the places.
void SetDefaultPanelName();

// The page's identifier marks drawn in the highlight mode while the mark and turn steps pick
// (1), or plainly again (0).
void HighlightPlaceMarks(int on);

// The marking mode of the mark step: 1 repeated (10012), 2 after an area (13018), 3 after the
// page's place (13017).
int PlaceMarkingMode();

}  // namespace schemora

WIN32_BEGIN_DECLS
// The mark step, the second corner of an area, the turn step and the area's rubber band.
WIN32_API void SzerhelyAzonositoHely(void);
WIN32_API void SzerhelyNevAblak(void);
WIN32_API void SzerhelyNevForgat(void);
WIN32_API void SzerHelyRubber(int flags);
WIN32_END_DECLS

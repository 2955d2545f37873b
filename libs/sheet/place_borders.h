// Mounting-place areas on the sheet: the border lines drawn from the place-border flags of the
// cells, and the place signs (part 254) with the field line of a place of another field.
#pragma once

namespace schemora {

// Row and column passes over the grid: runs of place-border cells of one place and panel become
// one line each. The row pass offers every element cell to the place-sign drawer. With the
// refresh flag the page's default place, panel and field are taken again from cell (0, 0).
void DrawPlaceAreaBorders(int mode, int refresh);
// The place sign of the cell (only for part 254, while place signs are shown).
void DrawCellPlaceSign(int mode, int column, int rowTimes80, int row);
// The wire pass offers the element cells to the place-sign drawer too. A redraw that runs the
// border pass before it draws each sign there already: the border pass marks it, and the next wire
// pass takes the mark (true: skip the signs) and clears it. A drawing that runs the wire pass
// alone clears the mark before it starts.
bool TakePlaceSignsDrawn();
void ClearPlaceSignsDrawn();
// The page's default place, panel and field from cell (0, 0).
void TakePageDefaultPlace();

}  // namespace schemora

// The page format shift of an enlarged page and the view window scaled to a page's own scale:
// the title block's points moved onto the enlarged format, for the screen and the page output.
#pragma once

#include <drawcore.h>

namespace common {

// An enlarged page format moves the points of the title block: those right of the frame zone line
// by the horizontal extension, those above 250 by the vertical extension, and all by the page
// offset.
struct PageFormatShift {
  bool active = false;
  double frameZoneX = 0;      // points right of it get the horizontal extension
  double horizontal = 0;
  double vertical = 0;
  double offsetX = 0;
  double offsetY = 0;
};
PageFormatShift& PageFormat();
// With a non-zero scale the view window is multiplied by the drawing-size block's scale (the old
// one kept); with 0 the kept window comes back.
void ScalePageViewWindow(int scale);
void SetPageFormatShift();
void ShiftPointForPageFormat(DrawPoint& point);
void ShiftFrameZonePoints();
void ShiftRecordForPageFormat(int recordType);

}  // namespace common

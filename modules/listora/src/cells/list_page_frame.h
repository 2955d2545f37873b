// The usable area of a graphic list page, computed each time the lists main dialog opens and used
// by the cell layouts and the graphic list builders (drawing millimetres).
#pragma once

struct ApplDllVezMu;

namespace listora {

struct ListPageFrame {
  double width = 410;      // W: usable page width
  double height = 266;     // H: usable page height
  double titleBand = 25;   // T: height of the title-block band
  double left = 5;         // X0: left edge
};

// From the host's page-frame record (when its bit 0 of byte 6 is set) and the drawing frame
// rectangle; without the record the A3 defaults 410 x 266, band 25, left edge xmin + 5.
ListPageFrame ComputeListPageFrame(const ApplDllVezMu* host);
// The frame of the last opening of the dialog.
ListPageFrame& CurrentListPageFrame();

}  // namespace listora

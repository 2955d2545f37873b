// Sheet files written from records, as the fixture facilities lay down their pages and title
// blocks: texts (a graphic type of 660000 + n makes a title-block field), rectangles as closed
// lines, and the sheet written from the drawing library's sheet store with A3 settings.
#pragma once

#include <string.h>

#include <string>

#include <drawcore.h>

namespace testsupport {

// An A3 sheet at scale 1:1, eight line widths, black colours, every layer shown.
inline void DocumentSheetSettings(DrawingSizeBlock& z) {
  memset(&z, 0, sizeof z);
  z.sheetWidth = 420;
  z.sheetHeight = 297;
  z.drawingScale = 1.0;
  z.scaleValue59 = 1.0;
  memcpy(z.scaleText, "M=1:1   ", 9);
  for (int i = 0; i < 8; ++i) z.lineWidths[i] = 0.18 + 0.17 * i;
  for (int i = 0; i < 32; ++i) z.colours[i] = 0;
  for (int i = 0; i < 254; ++i) z.layerStates[i] = 1;
  strcpy(z.fonts[0], "Arial");
}

inline void WriteText(const char* text, double x, double y, double height, int graphicType) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextColor = 0;
  style.TextHeigth = height;
  style.TextWidht = height * 0.6;
  const DrawPoint at = {x, y};
  SetWriteGrafikType(graphicType);
  SetText(&style, static_cast<int>(strlen(text)), &at, text);
  record_write(DC_REC_TEXT);
  SetWriteGrafikType(0);
}

inline void WriteRectangle(double x1, double y1, double x2, double y2, int width) {
  const LineStyleData style = {0, 0, width};
  const DrawPoint box[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  SetLine(&style, 5, box);
  record_write(DC_REC_LINE);
}

// The records `draw` writes go into the sheet store and from there into the sheet file; true when
// written.
inline bool WriteSheet(const std::string& folder, const char* file, const char* signature, void (*draw)()) {
  const int previous = DrawingDataAdress(1);
  grafik_layers_clear();
  draw();
  DrawingSizeBlock settings;
  DocumentSheetSettings(settings);
  const int saved = SaveStrovanTervlap(signature, folder.c_str(), file, &settings);
  grafik_layers_clear();
  DrawingDataAdress(previous);
  return saved == 1;
}

}  // namespace testsupport

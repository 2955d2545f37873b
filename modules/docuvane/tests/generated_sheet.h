// The styles of the generated sheets the benchmarks output: a line of pen 1 and width 1, a hatch
// fill (kind 1, pattern 3) in pen 2, texts of 3 mm by 2 mm; the sheet store emptied for them.
#pragma once

#include <string.h>

#include <drawcore.h>

#include "libs/pageoutput/dxf/dxf_writer.h"

namespace docuvanetest {

struct GeneratedStyles {
  LineStyleData line = {0, 1, 1};
  FillStyleData fill;
  TextStyleData text;
};

inline GeneratedStyles StartGeneratedSheet() {
  DrawingDataAdress(1);
  grafik_layers_clear();
  GeneratedStyles styles;
  memset(&styles.fill, 0, sizeof styles.fill);
  styles.fill.brush.BrushStyle = 1;
  styles.fill.brush.BrushColor = 2;
  styles.fill.brush.BrushType = 3;
  memset(&styles.text, 0, sizeof styles.text);
  styles.text.TextHeigth = 3;
  styles.text.TextWidht = 2;
  return styles;
}

// `records` records in layer 1, lines, arcs, hatched fills and texts "K1" in turn, spread over the
// sheet; the write layer back at 0.
inline void DrawGeneratedPage(const GeneratedStyles& styles, int records) {
  SetWriteLayer(1);
  for (int i = 0; i < records; ++i) {
    const double x = 10 + (i * 7) % 400, y = 10 + (i * 13) % 280;
    const DrawPoint points[4] = {{x, y}, {x + 5, y}, {x + 5, y + 4}, {x, y + 4}};
    switch (i % 4) {
      case 0:
        SetLine(&styles.line, 4, points);
        record_write(DC_REC_LINE);
        break;
      case 1: {
        const DrawPoint arc[4] = {{x, y}, {x + 6, y + 6}, {x + 6, y + 3}, {x, y + 3}};
        SetArc(&styles.line, arc);
        record_write(DC_REC_ARC);
        break;
      }
      case 2:
        SetBrush(&styles.fill);
        SetLine(&styles.line, 4, points);
        record_write(DC_REC_FILLED);
        break;
      default:
        SetText(&styles.text, 2, &points[0], "K1");
        record_write(DC_REC_TEXT);
        break;
    }
  }
  SetWriteLayer(0);
}

// The DXF writer reset and the sheet's block made ready for it (scale 1, font "Arial" in slot 0,
// layer 0 named "lines"), then the generated page drawn.
inline void StartGeneratedDxfSheet(DrawingSizeBlock* z, int records) {
  pageoutput::ResetDxfWriter();
  z->drawingScale = 1;
  memset(z->fonts, 0, sizeof z->fonts);
  strcpy(z->fonts[0], "Arial");
  strcpy(z->layerNames[0], "lines");
  DrawGeneratedPage(StartGeneratedSheet(), records);
}

}  // namespace docuvanetest

// The styles of the generated sheets the benchmarks output: a line of pen 1 and width 1, a hatch
// fill (kind 1, pattern 3) in pen 2, texts of 3 mm by 2 mm; the sheet store emptied for them.
#pragma once

#include <string.h>

#include <drawcore.h>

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

}  // namespace docuvanetest

// The drawings of the facility builder's single-line symbols, as the symbol editor stores a drawing
// (the image of a paste store: its 13-byte prefix and its records): symbol 7 "QF", a breaker (two
// leads, the contact arc over the gap and its letters), and symbol 8 "TR", a transformer (two
// overlapping circles as ellipses). The facility's stores and the fuzz seeds take them from here.
#pragma once

#include <string.h>

#include <functional>
#include <string>

#include <drawcore.h>

namespace testsupport {

// The paste store's image of what `draw` writes there; the paste store is emptied again.
inline std::string PasteImage(const std::function<void()>& draw) {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  draw();
  const char* data = GetPasteDataAdress();
  DrawStoreHeader header;
  memcpy(&header, data, sizeof header);
  const std::string image(data, DC_STORE_PREFIX_BYTES + header.usedLength);
  grafik_layers_clear();
  DrawingDataAdress(previous);
  return image;
}

inline std::string BreakerSymbolImage() {
  return PasteImage([] {
    const LineStyleData style = {0, 1, 1};
    const DrawPoint lower[2] = {{0, -10}, {0, -3}}, upper[2] = {{0, 3}, {0, 10}};
    SetLine(&style, 2, lower);
    record_write(DC_REC_LINE);
    SetLine(&style, 2, upper);
    record_write(DC_REC_LINE);
    const DrawPoint arc[4] = {{-3, -3}, {3, 3}, {0, -3}, {0, 3}};
    SetArc(&style, arc);
    record_write(DC_REC_ARC);
    TextStyleData text{};
    text.TextHeigth = 2.5;
    text.TextColor = 1;
    const DrawPoint at{4, 0};
    SetText(&text, 2, &at, "QF");
    record_write(DC_REC_TEXT);
  });
}

inline std::string TransformerSymbolImage() {
  return PasteImage([] {
    const LineStyleData style = {0, 1, 1};
    const DrawPoint radii{4, 4};
    for (double y : {-3.0, 3.0}) {
      const DrawPoint centre{0, y};
      SetEllipse(&style, &centre, &radii, 0);
      record_write(DC_REC_ELLIPSE);
    }
  });
}

}  // namespace testsupport

// A symbol's drawing through the paste store.
#include "libs/drawmodule/symbol_picture.h"

#include <string.h>

#include <drawcore.h>
#include <drawcore/geometry.h>
#include <drawcore/records.h>
#include <drawcore/view.h>

#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"

namespace drawmodule {
namespace {

constexpr int kPictureScreenAndSheet = 3;

}  // namespace

bool LoadSymbolPicture(int unit, int number) {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  char* data = GetPasteDataAdress();
  const int bytes = data ? LoadSymbolGraphics(unit, number, data) : 0;
  if (data) {
    DrawStoreHeader header = {};
    header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    memcpy(data, &header, sizeof header);
  }
  DrawingDataAdress(previous);
  return bytes > DC_STORE_PREFIX_BYTES;
}

void PlaceSymbolPicture(double x, double y, double angle) {
  const bool live = common::PageRunLiveRedraw();
  SetTranszform(0, &x, &y, &angle);
  if (!live) SetScreenDrawFlag(0);
  PastePlaceDraw(kPictureScreenAndSheet, 0, 1);
  if (!live) SetScreenDrawFlag(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
  DrawingDataAdress(1);
}

}  // namespace drawmodule

// A logical block as another program may leave it on the clipboard: its declared lengths checked
// against its size and the host's layer table, and its graphic part walked record by record as a
// paste puts it into the block's store (whole, and cut at a fill limit inside it). Every part the
// checks hand out must lie inside the input, every walk end inside the graphic part.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "blocks/block_file.h"
#include "blocks/logical_clipboard.h"
#include "fuzz_support.h"

namespace {

void CheckWalk(const uint8_t* graphic, int length, int limit) {
  const int end = schemora::GraphicRecordsWithin(graphic, length, limit);
  if (end == -1) return;
  if (end < DC_STORE_PREFIX_BYTES || end > length || end > limit) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input is copied so that a read past its end is one past the block, as on the clipboard.
  std::vector<uint8_t> block(data, data + size);
  schemora::LogicalClipboardParts parts;
  if (schemora::ReadLogicalClipboardBlock(block.data(), block.size(), DC_BLOCK_LAYER_CAPACITY, &parts) != 0) return 0;
  const uint8_t* begin = block.data();
  const uint8_t* end = begin + block.size();
  if (parts.layerCount < 0 || parts.layerCount > DC_BLOCK_LAYER_CAPACITY || parts.layers < begin ||
      parts.graphic < parts.layers || parts.logical < parts.graphic || parts.logical + parts.logicalLength > end ||
      parts.graphic + parts.graphicLength != parts.logical)
    abort();
  if (parts.graphicLength > 0) {
    CheckWalk(parts.graphic, parts.graphicLength, parts.graphicLength);
    CheckWalk(parts.graphic, parts.graphicLength, parts.graphicLength / 2 + DC_STORE_PREFIX_BYTES);
  }
  return 0;
}

// Blocks as a copy lays them out: two layer entries, the paste store of two line records that
// Drawcore wrote, and a logical part that opens with the block file's header; and an empty one.
void WriteSeeds(fuzz::Seeds& seeds) {
  DrawcoreTestHostRecord();
  DrawingDataAdress(0);
  grafik_layers_clear();
  for (int i = 0; i < 2; ++i) {
    const DrawPoint points[2] = {{0, 245.0 - 5 * i}, {25, 245.0 - 5 * i}};
    SetLine(nullptr, 2, points);
    SetWriteGrafikType(800000 + i);
    record_write(DC_REC_LINE);
  }
  SetWriteGrafikType(0);
  const char* store = GetPasteDataAdress();
  int32_t used;
  memcpy(&used, store + 4, sizeof used);
  DrawingDataAdress(1);
  const std::string graphic(store, static_cast<size_t>(used) + DC_STORE_PREFIX_BYTES);
  const std::string logical(schemora::kBlockHeaderV900, schemora::kBlockHeaderBytes);
  std::string layers(64, '\0');
  memcpy(&layers[0], "Wires", 5);
  memcpy(&layers[32], "Symbols", 7);
  auto header = [](int32_t n, int32_t c, int32_t k) {
    std::string h(12, '\0');
    memcpy(&h[0], &n, 4);
    memcpy(&h[4], &c, 4);
    memcpy(&h[8], &k, 4);
    return h;
  };
  seeds.push_back({"two_lines.clip", header(static_cast<int32_t>(logical.size()), static_cast<int32_t>(graphic.size()), 2) +
                                         layers + graphic + logical});
  seeds.push_back({"empty.clip", header(0, 0, 0)});
}

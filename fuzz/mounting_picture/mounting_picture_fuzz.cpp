// The mounting picture's layouts over a stored structure and stored frames: the input is the
// structure segment (up to 10 + 346 x 248 bytes) followed by one frame record of 1642 bytes per
// item and two floats (the picture's x extents) per item. Both layouts run on it; a point count
// outside 0..16, a picture width that is not the cells' or a hang is a fault.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>

#include "devices/mounting_picture.h"
#include "fuzz_support.h"

namespace {

const uint8_t* g_frames = nullptr;
size_t g_frameBytes = 0;
int g_next = 0;

int FrameFromInput(int, SymbolFrameRecord* frame) {
  const size_t at = static_cast<size_t>(g_next++) * sizeof(SymbolFrameRecord);
  if (at >= g_frameBytes) return 0;
  memcpy(frame, g_frames + at, std::min(sizeof(SymbolFrameRecord), g_frameBytes - at));
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto list = std::make_unique<DeviceConnectPointList>();
  memset(list.get(), 0, sizeof *list);
  if (size < 10) return 0;
  int16_t count = 0;
  memcpy(&count, data, 2);
  if (count < 0 || count > DEVICE_CONNECT_POINTS_MAX) return 0;
  const size_t listBytes = std::min(size, 10 + 346 * static_cast<size_t>(count));
  memcpy(list.get(), data, listBytes);
  const size_t frameBytes = static_cast<size_t>(count) * sizeof(SymbolFrameRecord);
  g_frames = data + listBytes;
  g_frameBytes = std::min(frameBytes, size - listBytes);
  for (int wired = 0; wired < 2; ++wired) {
    g_next = 0;
    datora::MountingWork work;
    datora::PrepareMountingParts(*list, work, FrameFromInput);
    const uint8_t* extents = data + listBytes + g_frameBytes;
    const size_t extentBytes = size - listBytes - g_frameBytes;
    for (size_t j = 0; j < work.parts.size(); ++j) {
      float lo = -15, hi = 15;
      if ((j + 1) * 8 <= extentBytes) {
        memcpy(&lo, extents + j * 8, 4);
        memcpy(&hi, extents + j * 8 + 4, 4);
      }
      work.minX[j] = lo;
      work.maxX[j] = hi;
      if (work.parts[j].pointCount < 0 || work.parts[j].pointCount > 16) abort();
    }
    const int cells = wired ? datora::LayoutMountingRowWithWires(work, *list)
                            : datora::LayoutMountingRow(work, *list);
    if (cells < 0 || list->second != (wired ? cells : cells + 2)) abort();
  }
  return 0;
}

// Structures as the editor writes them, with frames of two and four points.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int parts : {1, 3}) {
    std::string bytes(10 + 346 * static_cast<size_t>(parts), '\0');
    int16_t count = static_cast<int16_t>(parts);
    memcpy(&bytes[0], &count, 2);
    memcpy(&bytes[4], "V9.00", 6);
    for (int i = 0; i < parts; ++i) {
      DeviceConnectPoint item = {};
      item.symbol_number = static_cast<int16_t>(i + 1);
      strcpy(item.points[0].name, "13");
      strcpy(item.points[1].name, "14");
      memcpy(&bytes[10 + 346 * static_cast<size_t>(i)], &item, sizeof item);
    }
    for (int i = 0; i < parts; ++i) {
      SymbolFrameRecord frame = {};
      frame.connectPointCount = static_cast<int16_t>(i == 2 ? 4 : 2);
      frame.frame.left[0] = -5;
      frame.frame.lower[0] = -10;
      frame.frame.right[0] = 5;
      frame.frame.upper[0] = 10;
      const float xs[4] = {-15, -5, 5, 15};
      for (int k = 0; k < frame.connectPointCount; ++k) {
        frame.connectPoints[k].position[0][0] = frame.connectPointCount == 4 ? xs[k] : 0;
        frame.connectPoints[k].position[0][1] = k % 2 == 0 || frame.connectPointCount == 4 ? 10.0f : -10.0f;
      }
      bytes.append(reinterpret_cast<const char*>(&frame), sizeof frame);
    }
    for (int i = 0; i < parts; ++i) {
      const float extents[2] = {-5, 5};
      bytes.append(reinterpret_cast<const char*>(extents), sizeof extents);
    }
    seeds.push_back({"structure_" + std::to_string(parts) + ".bin", bytes});
  }
}

// The usable area of a graphic list page.
#include "cells/list_page_frame.h"

#include <stdint.h>
#include <string.h>

#include <drawcore.h>

#include "records/appl_dll_vez_mu.h"

namespace listora {
namespace {

constexpr double kListPageMargin = 5;

double PageFrameReal(const uint8_t* frame, size_t offset) {
  double value = 0;
  memcpy(&value, frame + offset, sizeof value);
  return value;
}

}  // namespace

ListPageFrame ComputeListPageFrame(const ApplDllVezMu* host) {
  ListPageFrame f;
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  const double xmin = d ? d->frameMinX : 0;
  f.left = xmin + kListPageMargin;
  const uint8_t* frame = host ? static_cast<const uint8_t*>(host->stamp_area_block) : nullptr;
  if (!frame || !d) return f;
  int32_t bits = 0;
  memcpy(&bits, frame + 6, sizeof bits);
  if (!(bits & 1)) return f;
  const double left = PageFrameReal(frame, 10);
  const double firstBand = PageFrameReal(frame, 18);
  const double laterBand = PageFrameReal(frame, 34);
  f.height = (d->frameMaxY - d->frameMinY) - kListPageMargin - firstBand;
  f.width = (d->frameMaxX - d->frameMinX) - 2 * kListPageMargin - left;
  f.titleBand = firstBand - laterBand;
  f.left = xmin + kListPageMargin + left;
  return f;
}

ListPageFrame& CurrentListPageFrame() {
  static ListPageFrame frame;
  return frame;
}

}  // namespace listora

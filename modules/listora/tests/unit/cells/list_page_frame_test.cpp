// The usable area of a graphic list page: from the host's page-frame record when it is set, else the
// defaults.
#include <stdint.h>
#include <string.h>

#include <memory>

#include <drawcore.h>
#include <gtest/gtest.h>

#include "records/appl_dll_vez_mu.h"
#include "cells/list_page_frame.h"

namespace listoratest {
namespace {

// Builds a host with a drawing frame of 420 by 297 and a page-frame record, and checks the area
// that ComputeListPageFrame derives from them. SetBits decides whether the record counts as set;
// without it, or without a host, the default sizes are expected.
struct PageFrameHost {
  // The host keeps plain pointers to the drawing block and to frame, so this object must stay in
  // place while the host is used.
  std::unique_ptr<ApplDllVezMu> host = std::make_unique<ApplDllVezMu>();
  std::unique_ptr<DrawingSettingsBlock> drawing = std::make_unique<DrawingSettingsBlock>();
  uint8_t frame[64] = {0};
  PageFrameHost() {
    memset(host.get(), 0, sizeof *host);
    memset(drawing.get(), 0, sizeof *drawing);
    host->drawing_settings = drawing.get();
    host->stamp_area_block = frame;
    drawing->frameMinX = 10;
    drawing->frameMinY = 0;
    drawing->frameMaxX = 430;
    drawing->frameMaxY = 297;
    const double reals[][2] = {{10, 20}, {18, 30}, {34, 10}};
    // Each pair is a byte offset and its value. The doubles lie unaligned, hence memcpy.
    for (const auto& r : reals) memcpy(frame + static_cast<size_t>(r[0]), &r[1], sizeof r[1]);
  }
  void SetBits(int32_t bits) { memcpy(frame + 6, &bits, sizeof bits); }
};

TEST(ListPageFrameTest, TheSetPageFrameRecordGivesTheUsableArea) {
  PageFrameHost h;
  h.SetBits(3);
  const listora::ListPageFrame f = listora::ComputeListPageFrame(h.host.get());
  EXPECT_DOUBLE_EQ(f.height, 297 - 5 - 30);
  EXPECT_DOUBLE_EQ(f.width, 420 - 10 - 20);
  EXPECT_DOUBLE_EQ(f.titleBand, 30 - 10);
  EXPECT_DOUBLE_EQ(f.left, 10 + 5 + 20);
}

TEST(ListPageFrameTest, WithoutTheRecordTheDefaultsHold) {
  PageFrameHost h;
  // 2 lacks the lowest bit that 3 has; the second round drops the record itself.
  h.SetBits(2);
  for (int round = 0; round < 2; ++round) {
    const listora::ListPageFrame f = listora::ComputeListPageFrame(h.host.get());
    EXPECT_DOUBLE_EQ(f.width, 410);
    EXPECT_DOUBLE_EQ(f.height, 266);
    EXPECT_DOUBLE_EQ(f.titleBand, 25);
    EXPECT_DOUBLE_EQ(f.left, 15) << "the drawing frame's left edge + 5";
    h.host->stamp_area_block = nullptr;
  }
  const listora::ListPageFrame none = listora::ComputeListPageFrame(nullptr);
  EXPECT_DOUBLE_EQ(none.width, 410);
  // Without a host there is no left edge of 10 to add, only the 5.
  EXPECT_DOUBLE_EQ(none.left, 5);
}

}  // namespace
}  // namespace listoratest

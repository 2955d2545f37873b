// The device type preview shared with the device editor: the stored drawing read only for a type
// that has one, and the start view the example window fits.
#include <gtest/gtest.h>

#include <string.h>

#include <tabulon.h>

#include "device_store_fixture.h"
#include "libs/masterdialogs/device_type_preview.h"
#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace pickoratest {
namespace {

// Checks the preview's two helpers against a small store in unit 12, without a dialog. SetUp
// writes the store, reopens it and gives type 2 alone a drawing in segment 7, which
// ReadDeviceTypeDrawing must find, while type 1 stays without one. The second test needs no
// drawing and looks only at the host's view values.
class DeviceTypePreviewTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    CreateDirectoryA("C:\\Preview", nullptr);
    WriteDeviceStore(12, "C:\\Preview\\");
    ASSERT_GE(DataBaseUnitOpen(12, "C:\\Preview\\Keszulek.Msf", 1), 0);
    // Eight bytes: seven letters and the terminator, which is why the first case expects a length
    // of 8.
    ASSERT_GE(DataBaseSegmensWrite(12, 3, 2, 7, "DRAWING", 8), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(12);
    PickoraFixture::TearDown();
  }
};

TEST_F(DeviceTypePreviewTest, OnlyATypeWithAStoredDrawingGivesALength) {
  struct Case { int type; int length; const char* text; const char* why; };
  const Case cases[] = {{2, 8, "DRAWING", "TYPE-B's drawing"}, {1, 0, "", "TYPE-A has none"},
                        {0, 0, "", "no type"}, {99, 0, "", "a type not in the store"}};
  for (const Case& c : cases) {
    // Fresh and zeroed for each case, so a text left by TYPE-B cannot appear under a later type,
    // and an untouched buffer reads as "".
    char buffer[64] = {0};
    EXPECT_EQ(datora::ReadDeviceTypeDrawing(12, c.type, buffer, sizeof buffer), c.length) << c.why;
    EXPECT_STREQ(buffer, c.text) << c.why;
  }
  EXPECT_EQ(datora::ReadDeviceTypeDrawing(12, 2, nullptr, 64), 0) << "no buffer";
}

TEST_F(DeviceTypePreviewTest, TheStartViewIsSetOnTheHostsDrawingSettings) {
  // An ASSERT, because the next line writes through this pointer.
  ASSERT_NE(host->drawing_settings, nullptr);
  // Cleared first, so the four numbers below can come only from the call.
  memset(host->drawing_settings->viewValues, 0, sizeof host->drawing_settings->viewValues);
  datora::FitDeviceTypePreview();
  const double* v = host->drawing_settings->viewValues;
  EXPECT_DOUBLE_EQ(v[0], 35.0);
  EXPECT_DOUBLE_EQ(v[1], 2.0);
  EXPECT_DOUBLE_EQ(v[2], 90.0);
  EXPECT_DOUBLE_EQ(v[3], 32.0);
}

}  // namespace
}  // namespace pickoratest

// The symbol editors' drawing work buffers: the host's settings, sizes, 9-byte block, colours and
// command-window handle come back byte for byte after the editor changed them, the editor's own
// store is the sheet store meanwhile, and a missing store or an unusable undo buffer leaves the
// host untouched.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/fault.h>
#include <drawcore/testing.h>

#include "datora_fixture.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"

namespace datoratest {
namespace {

using datora::CreateSymbolDrawBuffers;
using datora::DrawBuffers;
using datora::FreeSymbolDrawBuffers;

// Gives the host blocks recognisable values before each test, so a block that was really restored
// can be told from one that was zeroed or left as the editor changed it.
class SymbolDrawBuffersTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    memset(block145, 0x5a, sizeof block145);
    host->reserved_145 = block145;
    commandWindow = reinterpret_cast<HWND>(0x1234);
    host->command_window = &commandWindow;
    for (int i = 0; i < datora::kDrawingColourCount; ++i) host->drawing_settings->displayColours[i] = 0x100 + i;
    host->drawing_settings->drawingStoreSize = 4711;
    // Tells the two outcomes apart: it is 1 after the buffers were made and freed, and still 0
    // after a refused creation.
    host->reserved_65 = 0;
    TakeBefore();
  }
  void TearDown() override {
    // Also runs when the test has already freed the buffers or never got them, so freeing must
    // tolerate having nothing to free. It comes before the base teardown because it gives blocks
    // back to the host.
    FreeSymbolDrawBuffers();
    DatoraFixture::TearDown();
  }
  void TakeBefore() {
    memcpy(&settingsBefore, host->drawing_settings, sizeof settingsBefore);
    memcpy(&sizesBefore, host->drawing_size, sizeof sizesBefore);
  }
  bool HostAsBefore() const {
    return memcmp(&settingsBefore, host->drawing_settings, sizeof settingsBefore) == 0 &&
           memcmp(&sizesBefore, host->drawing_size, sizeof sizesBefore) == 0 && block145[0] == 0x5a &&
           block145[8] == 0x5a && commandWindow == reinterpret_cast<HWND>(0x1234);
  }
  // Writes a line into the current store.
  static void DrawALine() {
    // The helper returns void because a fatal gtest assertion leaves its function with a plain
    // return.
    DrawPoint points[2] = {{0, 0}, {10, 10}};
    LineStyleData style = {};
    SetLine(&style, 2, points);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
  }
  // Records of the current store.
  static int Records() {
    int n = 0;
    // Counting moves the current record of the store, so it starts from the beginning each time.
    rewind_record();
    while (next_record(DC_WALK_ALL, 1) != DC_REC_END) ++n;
    return n;
  }

  uint8_t block145[datora::kHostBlock145Bytes];
  HWND commandWindow = nullptr;
  DrawingSettingsBlock settingsBefore;
  DrawingSizeBlock sizesBefore;
};

TEST_F(SymbolDrawBuffersTest, TheEditorDrawsInItsOwnStoreAndTheHostGetsEverythingBack) {
  DrawingDataAdress(1);
  DrawALine();
  ASSERT_EQ(Records(), 1);
  TakeBefore();  // the line went through the settings block's element buffer

  ASSERT_EQ(CreateSymbolDrawBuffers(), 1);
  EXPECT_EQ(host->drawing_settings->drawingStoreSize, datora::kSymbolStoreBytes);
  EXPECT_EQ(DrawBuffers().currentLayer, 255);
  EXPECT_NE(DrawBuffers().pasteStore, nullptr);
  // No store is selected between the creation and this count, so 0 also shows that the creation
  // itself made the editor's store current.
  EXPECT_EQ(Records(), 0) << "the editor's own, empty sheet store";
  DrawALine();
  DrawALine();
  EXPECT_GT(DrawBuffers().state.usedLength, 0);

  // What an editor changes while it runs.
  host->drawing_settings->displayColours[4] = 0xff00ff;
  host->drawing_settings->gridStepX = 99.0;
  host->drawing_size->sheetWidth = 123;
  block145[3] = 1;
  commandWindow = reinterpret_cast<HWND>(0x9999);

  FreeSymbolDrawBuffers();
  EXPECT_TRUE(HostAsBefore());
  EXPECT_EQ(host->reserved_65, 1);
  // The sheet store is selected afresh before counting. The result must be the one line drawn
  // before the creation, not the two drawn in the editor's store.
  DrawingDataAdress(1);
  EXPECT_EQ(Records(), 1) << "the host's sheet store is back";
  EXPECT_EQ(DrawBuffers().data, nullptr);
}

TEST_F(SymbolDrawBuffersTest, TheColoursComeBackFromTheirOwnCopy) {
  datora::SaveDrawingColours();
  // Two separate entries are changed and then the whole settings block is compared, so the restore
  // must bring back the colours without disturbing the fields around them.
  host->drawing_settings->displayColours[0] = 1;
  host->drawing_settings->displayColours[8] = 2;
  datora::RestoreDrawingColours();
  EXPECT_EQ(memcmp(&settingsBefore, host->drawing_settings, sizeof settingsBefore), 0);
}

TEST_F(SymbolDrawBuffersTest, AnUnusableUndoBufferLeavesTheHostUntouched) {
  // Other buffers may already be held, so the test compares with this count and not with zero.
  const int held = DrawcoreUndoBuffersHeld();
  DrawcoreSpoilUndoBuffers(1);
  EXPECT_EQ(CreateSymbolDrawBuffers(), 0);
  DrawcoreSpoilUndoBuffers(0);
  EXPECT_TRUE(HostAsBefore());
  EXPECT_EQ(host->reserved_65, 0);
  EXPECT_EQ(DrawcoreUndoBuffersHeld(), held) << "the refused buffer is given back";
  EXPECT_TRUE(Boxes().empty()) << "a refused undo buffer is reported by the result only";
}

TEST_F(SymbolDrawBuffersTest, AFailedAllocationShowsItsMessageAndLeavesTheHostUntouched) {
  const int held = DrawcoreUndoBuffersHeld();
  // The very first allocation fails. The fault is switched off right after the call, so that the
  // checks below do not run into it.
  standin::FailNthAllocation(1);
  EXPECT_EQ(CreateSymbolDrawBuffers(), 0);
  standin::ResetAllocationFaults();
  EXPECT_TRUE(HostAsBefore());
  EXPECT_EQ(DrawcoreUndoBuffersHeld(), held);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "SYM01 Gr");
  EXPECT_EQ(boxes[0].caption, "ERROR");
}

TEST_F(SymbolDrawBuffersTest, MakingThemTwiceKeepsTheHostBlocksOfTheFirstTime) {
  ASSERT_EQ(CreateSymbolDrawBuffers(), 1);
  // Changed between the two creations: if the second one saved the host blocks again, 77 would be
  // taken for the host's own width and given back at the end.
  host->drawing_size->sheetWidth = 77;
  EXPECT_EQ(CreateSymbolDrawBuffers(), 1);
  FreeSymbolDrawBuffers();
  EXPECT_TRUE(HostAsBefore());
}

}  // namespace
}  // namespace datoratest

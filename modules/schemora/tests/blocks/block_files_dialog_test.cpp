// The block file dialog of the save (25004): it starts in the installation's block folder while
// the remembered folder is ".", a typed name of another extension becomes the pair ".Lbk" and
// ".Blk" of its base name, and a cancel writes nothing and keeps the remembered file.
#include <string.h>

#include <filesystem>
#include <string>

#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_files.h"
#include "blocks/block_later_parts.h"

namespace schemoratest {
namespace {

class BlockFilesDialog : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    strcpy(host->install_root, "C:\\");
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
    std::filesystem::create_directories(root->Host("ZarvoWin32/Data/LogicalCircuit"));
    schemora::BlockFiles() = schemora::BlockFileChoice();
    NumberedPoint(10, 20, 1, 0);
  }
  void TearDown() override {
    schemora::BlockFiles() = schemora::BlockFileChoice();
    schemora::FreeBlockDataRecords();
    host->install_root[0] = host->settings_ini_path[0] = 0;
    BlockFixture::TearDown();
  }
  bool InBlockFolder(const char* name) {
    return std::filesystem::exists(root->Host(std::string("ZarvoWin32/Data/LogicalCircuit/") + name));
  }
};

TEST_F(BlockFilesDialog, ATypedNameBecomesTheFilePairInTheInstallationsBlockFolder) {
  char folder[MAX_PATH];
  schemora::BlockFolderPath(".", folder, sizeof folder);
  EXPECT_STREQ(folder, "C:\\ZarvoWin32\\Data\\LogicalCircuit\\");
  schemora::BlockFolderPath("D:\\Mine\\", folder, sizeof folder);
  EXPECT_STREQ(folder, "D:\\Mine\\");

  SelectArea(8, 18, 12, 22);
  standin::ui::AnswerNextCommonDialog(TRUE, "Motor.txt");
  schemora::SaveBlockCommand();
  EXPECT_TRUE(InBlockFolder("Motor.Lbk"));
  EXPECT_TRUE(InBlockFolder("Motor.Blk"));
  EXPECT_FALSE(InBlockFolder("Motor.txt"));
  EXPECT_STREQ(schemora::BlockFiles().file, "Motor.Lbk");
  char remembered[64] = "";
  GetPrivateProfileStringA("Blocks", "File", "", remembered, sizeof remembered, host->settings_ini_path);
  EXPECT_STREQ(remembered, "Motor.Lbk");
}

TEST_F(BlockFilesDialog, ACancelWritesNothingAndKeepsTheRememberedFile) {
  SelectArea(8, 18, 12, 22);
  standin::ui::AnswerNextCommonDialog(FALSE);
  schemora::SaveBlockCommand();
  EXPECT_FALSE(InBlockFolder("Cs_D_Vezer.Lbk"));
  EXPECT_FALSE(InBlockFolder("Cs_D_Vezer.Blk"));
  EXPECT_STREQ(schemora::BlockFiles().file, "Cs_D_Vezer.Lbk");
  char remembered[64] = "";
  GetPrivateProfileStringA("Blocks", "File", "", remembered, sizeof remembered, host->settings_ini_path);
  EXPECT_STREQ(remembered, "");
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present()) << "the block work buffers are freed";
}

// The dialog's preview of an opened block: its outline, then its wires from the block planes;
// turned by the rotation chosen (a half turn moves the wire from row 1 to row 2), the block held
// unturned afterwards and the host's two callback slots as they were.
TEST_F(BlockFilesDialog, ThePreviewDrawsTheOutlineAndTheTurnedCellsAndPutsTheBlockBack) {
  ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
  schemora::BlockState& b = schemora::Blocks();
  b.contentState = 1024;
  b.lastColumn = 4;
  b.lastRow = 3;
  b.blockPlanes.plane[3][sheet::CellIndex(1, 1)] = 2;
  b.blockPlanes.plane[3][sheet::CellIndex(2, 1)] = 2;
  // Every line drawn, as its points' coordinates.
  auto lines = [] {
    std::vector<std::vector<double>> out;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
      if (d.op != drawcore::DisplayOp::Line) continue;
      out.emplace_back();
      for (const DrawPoint& p : d.points) out.back().insert(out.back().end(), {p.x, p.y});
    }
    return out;
  };
  auto has = [&](std::vector<double> line) {
    for (const auto& l : lines())
      if (l == line) return true;
    return false;
  };
  for (int turn : {0, 2}) {
    SCOPED_TRACE(turn);
    b.settings.rotate = turn;
    drawcore::ClearDisplayList();
    schemora::DrawBlockPreview(nullptr, 21005);
    EXPECT_TRUE(has({-2.5, 247.5, 22.5, 247.5, 22.5, 227.5, -2.5, 227.5, -2.5, 247.5})) << "the outline";
    EXPECT_TRUE(turn ? has({5, 235, 15, 235}) : has({5, 240, 15, 240})) << "the wire";
    EXPECT_EQ(b.blockPlanes.plane[3][sheet::CellIndex(1, 1)], 2u) << "the block is held unturned";
    EXPECT_EQ((std::vector<int>{b.lastColumn, b.lastRow, b.planesTurn}), (std::vector<int>{4, 3, 0}));
    EXPECT_EQ(host->point_input_callback, nullptr);
    EXPECT_EQ(host->page_redraw_callback, nullptr);
  }
}

TEST_F(BlockFilesDialog, FindsAHostLayerByNameFromEntryThreeOn) {
  ASSERT_NE(host->drawing_size, nullptr);
  DrawingSizeBlock& size = *host->drawing_size;
  char saved[DC_LAYER_COUNT][32];
  memcpy(saved, size.layerNames, sizeof saved);
  memset(size.layerNames, 0, sizeof size.layerNames);
  strcpy(size.layerNames[1], "Wires");  // below entry 3: not looked at
  strcpy(size.layerNames[5], "Wires");
  strcpy(size.layerNames[40], "Texts");
  EXPECT_EQ(schemora::FindHostLayerIndex("Wires"), 6);
  EXPECT_EQ(schemora::FindHostLayerIndex("Texts"), 41);
  EXPECT_EQ(schemora::FindHostLayerIndex("Frames"), 0);
  EXPECT_EQ(schemora::FindHostLayerIndex(""), 0);
  memcpy(size.layerNames, saved, sizeof saved);
}

}  // namespace
}  // namespace schemoratest

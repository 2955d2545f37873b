// The block file dialog of the save (25004): it starts in the installation's block folder while
// the remembered folder is ".", a typed name of another extension becomes the pair ".Lbk" and
// ".Blk" of its base name, and a cancel writes nothing and keeps the remembered file.
#include <string.h>

#include <filesystem>
#include <string>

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

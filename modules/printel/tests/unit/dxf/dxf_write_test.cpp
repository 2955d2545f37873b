// The DXF export written: OK writes the page in the chosen release with the settings saved; the
// version an unknown id opens on is saved as R14; a write that fails keeps the earlier file byte for
// byte and saves nothing; a writer killed in the middle leaves the old file or the whole new one.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <standin/fault.h>
#include <testsupport/kill_rounds.h>

#include "dxf/dxf_export.h"
#include "dxf/dxf_settings.h"
#include "dxf/page_dxf.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "printel_fixture.h"

namespace printeltest {
namespace {

// Runs whole exports through the entry with the dialog answered, and in the last test calls the
// page writer directly. SetUp gives the page a single line to draw, after emptying the layers and
// the writer, which live outside the fixture and are emptied again in TearDown. An export goes
// from the ini file through the dialog to the DXF file, and the six keys are saved only if that
// file could be written. The tests therefore read both files back after each call.
class DxfWriteTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    root->CopyInstallation();
    printel::DxfExportIniPath(ini, sizeof ini);
    printel::DxfSettings() = printel::DxfExportSettings();
    pageoutput::ResetDxfWriter();
    DrawingSizeBlock* z = host->drawing_size;
    z->drawingScale = 1;
    z->originX = z->originY = 0;
    memset(z->layerNames, 0, sizeof z->layerNames);
    memset(z->fonts, 0, sizeof z->fonts);
    strcpy(z->fonts[0], "Arial");
    DrawingDataAdress(1);
    grafik_layers_clear();
    // The page's own record: one line.
    const LineStyleData line = {0, 1, 0};
    // A horizontal line from x 10 to x 100, the one the first test looks for as a POLYLINE.
    const DrawPoint points[2] = {{10, 10}, {100, 10}};
    SetLine(&line, 2, points);
    record_write(DC_REC_LINE);
  }
  void TearDown() override {
    grafik_layers_clear();
    pageoutput::ResetDxfWriter();
    PrintelFixture::TearDown();
  }
  std::string Key(const char* key) const {
    char value[300] = {0};
    GetPrivateProfileStringA("DxfExport", key, "(none)", value, sizeof value, ini);
    return value;
  }
  std::string Written() const { return root->ReadFile("ZarvoWin32/ZarvoWin.Dxf"); }
  char ini[MAX_PATH] = {0};
};

TEST_F(DxfWriteTest, OkWritesTheDefaultTargetInRelease14AndSavesTheSixKeys) {
  standin::ui::AnswerNextDialog("DxfNevBeall", IDOK);
  Call(0);
  const std::string dxf = Written();
  ASSERT_FALSE(dxf.empty()) << "\\ZarvoWin32\\ZarvoWin.Dxf";
  // AcDbEntity is a subclass marker, which DXF files carry from release 13 on, so its presence
  // tells an R14 file from an R12 one.
  EXPECT_NE(dxf.find("AcDbEntity"), std::string::npos) << "the R14 header set";
  EXPECT_NE(dxf.find("POLYLINE"), std::string::npos) << "the page's line";
  EXPECT_EQ(Key("DxfPath"), "\\ZarvoWin32\\");
  EXPECT_EQ(Key("DxfFile"), "ZarvoWin.Dxf");
  EXPECT_EQ(Key("DxfVerId"), "2001");
  EXPECT_EQ(Key("LineWidht"), "0");
  EXPECT_EQ(Key("InvisibleLayer"), "0");
  EXPECT_EQ(Key("BackLayer"), "0");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DxfWriteTest, AnUnknownVersionIsSavedAsR14AndR12WritesTheRelease12Set) {
  // No entry has the id 7, so the dialog opens on the last one, 2001. OK saves the entry selected,
  // not the number read.
  root->WriteFile("ZarvoWin32/DxfExport-Import.ini", "[DxfExport]\nDxfVerId=7\n");
  standin::ui::AnswerNextDialog("DxfNevBeall", IDOK);
  Call(0);
  EXPECT_EQ(Key("DxfVerId"), "2001") << "the last entry, selected for 7";

  // Row 0 is the entry of 2000. This export goes to the same target as the one before, so a file
  // without AcDbEntity also shows that the R14 file was replaced.
  standin::ui::AnswerNextDialog("DxfNevBeall", IDOK,
                                {standin::ui::PickRow(printel::kDxfVersionCombo, 0),
                                 standin::ui::SetCheckState(printel::kDxfLineWidthCheck, BST_CHECKED)});
  Call(0);
  EXPECT_EQ(Key("DxfVerId"), "2000");
  EXPECT_EQ(Key("LineWidht"), "1");
  const std::string dxf = Written();
  ASSERT_FALSE(dxf.empty());
  EXPECT_EQ(dxf.find("AcDbEntity"), std::string::npos) << "the R12 header set";
}

TEST_F(DxfWriteTest, TheBrowseButtonAloneChangesTheTargetAndANameWithoutExtensionGetsDxf) {
  std::string file, folder;
  // The click opens the file dialog within the step, so the code after it already reads the name
  // and folder chosen there.
  standin::ui::AnswerNextDialog("DxfNevBeall", IDOK,
                                {standin::ui::ClickOn(printel::kDxfBrowseButton), standin::ui::RunCode([&](HWND dialog) {
                                   char text[300] = {0};
                                   GetDlgItemTextA(dialog, printel::kDxfFileItem, text, sizeof text);
                                   file = text;
                                   GetDlgItemTextA(dialog, printel::kDxfFolderItem, text, sizeof text);
                                   folder = text;
                                 })});
  // Has to be queued before the call, as the browse click happens inside it.
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Export\\Lap", "GetOpenFileName");
  CreateDirectoryA("C:\\Export", nullptr);
  Call(0);
  EXPECT_EQ(file, "Lap.DXF");
  EXPECT_EQ(folder, "C:\\Export\\");
  EXPECT_EQ(Key("DxfFile"), "Lap.DXF");
  EXPECT_EQ(Key("DxfPath"), "C:\\Export\\");
  EXPECT_FALSE(root->ReadFile("Export/Lap.DXF").empty()) << "written to the chosen target";
}

TEST_F(DxfWriteTest, AFailedWriteKeepsTheEarlierFileAndSavesNothing) {
  const std::string earlier = "  0\r\nSECTION\r\n  0\r\nEOF\r\n";
  root->WriteFile("ZarvoWin32/ZarvoWin.Dxf", earlier);
  // The two faults hit different stages: Write while the content goes out, Move when the finished
  // file is to take the target's name. Because the target keeps its bytes in both, the new content
  // must be built under another name first.
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Move}) {
    // The box count below is meant for one round, so the events of the round before are dropped.
    standin::ui::ClearEvents();
    standin::FailNthFileCall(call, 1);
    standin::ui::AnswerNextDialog("DxfNevBeall", IDOK);
    Call(0);
    EXPECT_EQ(Written(), earlier) << "byte for byte";
    EXPECT_FALSE(root->Exists("ZarvoWin32/DxfExport-Import.ini")) << "no settings saved";
    const std::vector<standin::ui::Event> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "DXF ERROR");
    EXPECT_EQ(boxes[0].name, "\\ZarvoWin32\\ZarvoWin.Dxf");
    standin::ResetFileFaults();
  }
}

TEST_F(DxfWriteTest, AWriterKilledInTheMiddleLeavesTheOldFileOrTheWholeNewOne) {
  printel::DxfExportSettings settings;
  // An undisturbed write gives the reference. Later writes use the same page and settings, so the
  // old and the new file have equal bytes and one comparison covers both permitted outcomes; a
  // half-written file would differ.
  ASSERT_TRUE(printel::WritePageDxfFile(nullptr, "\\ZarvoWin32\\ZarvoWin.Dxf", settings));
  const std::string whole = Written();
  ASSERT_GT(whole.size(), 100u);
  // Microseconds: the different pauses move the kill to different moments of the write.
  for (int pause : {0, 200, 2000}) {
    const int rounds = testsupport::KillWhileWriting(
        [&](int) { return printel::WritePageDxfFile(nullptr, "\\ZarvoWin32\\ZarvoWin.Dxf", settings); }, 2,
        static_cast<useconds_t>(pause));
    ASSERT_GE(rounds, 2) << pause;
    EXPECT_EQ(Written(), whole) << "killed after " << pause << " us";
  }
}

}  // namespace
}  // namespace printeltest

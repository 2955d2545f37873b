// The DXF export's settings and its dialog: the [DxfExport] keys read over their defaults (values
// refused into the system log, the folder closed by a backslash) and written back; the dialog
// opening on the settings with its version entries, the options flipped, Cancel writing nothing,
// and Gatrix missing.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <standin/call_log.h>

#include "common/base/module_state.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_settings.h"
#include "printel_fixture.h"

namespace printeltest {
namespace {

// Covers the export settings on their own, through an ini file in the fixture's root, and then the
// dialog through the entry called with mode 0. The settings are one shared object that load, save
// and dialog all work on, so SetUp puts it back to its defaults. SetUp also lays Gatrix's resource
// library into the root, which the base fixture has to make first. A dialog test queues its answer
// before the call, because the dialog has opened and closed by the time the call returns, and then
// looks at the settings, the files and the recorded events.
class DxfExportTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    root->WriteFile("ZarvoWin32/GatrixHunRc.dll", GatrixScript());
    printel::DxfExportIniPath(ini, sizeof ini);
    printel::DxfSettings() = printel::DxfExportSettings();
  }
  static std::string GatrixScript() {
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/GatrixHunRc.dll", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteIni(const std::string& text) { root->WriteFile("ZarvoWin32/DxfExport-Import.ini", text); }
  // Reads the file through the profile API and not through the library's loader, so a mistake
  // shared by save and load cannot hide. An absent key gives "(none)", which differs from one
  // stored as "0".
  std::string Key(const char* key) const {
    char value[300] = {0};
    GetPrivateProfileStringA("DxfExport", key, "(none)", value, sizeof value, ini);
    return value;
  }
  // The system log's lines of the central library's double.
  static std::string Log() {
    std::string log;
    // Calls recorded without a text are passed over, since texts[0] does not exist for them.
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap"))
      if (!c.texts.empty()) log += c.texts[0] + "\n";
    return log;
  }
  char ini[MAX_PATH] = {0};
};

TEST_F(DxfExportTest, TheKeysAreReadOverTheirDefaultsAndRefusedValuesKeepThem) {
  struct Case {
    const char* file;
    const char* folder;
    const char* fileName;
    int version, widths, invisible, background;
    bool refused;
    const char* why;
  };
  const std::string longText(300, 'x');
  // The table below keeps only the pointer from c_str(), so this string has to live as long as the
  // table does.
  const std::string longFile = "[DxfExport]\nDxfFile=" + longText + "\n";
  const Case cases[] = {
      {"", "\\ZarvoWin32\\", "ZarvoWin.Dxf", 2001, 0, 0, 0, false, "no file: the defaults"},
      {"[DxfExport]\nDxfPath=*\nDxfFile=*\nDxfVerId=*\n", "\\ZarvoWin32\\", "ZarvoWin.Dxf", 2001, 0, 0, 0, false,
       "\"*\" keeps each default"},
      {"[DxfExport]\nDxfPath=D:\\Rajzok\nDxfFile=A.DXF\nDxfVerId=2000\nLineWidht=1\nInvisibleLayer=1\nBackLayer=1\n",
       "D:\\Rajzok\\", "A.DXF", 2000, 1, 1, 1, false, "a folder without its backslash gets one"},
      {"[DxfExport]\nDxfVerId=R14\n", "\\ZarvoWin32\\", "ZarvoWin.Dxf", 2001, 0, 0, 0, true, "a version that is no number"},
      {"[DxfExport]\nLineWidht=2\nBackLayer=x\n", "\\ZarvoWin32\\", "ZarvoWin.Dxf", 2001, 0, 0, 0, true,
       "options other than 0 and 1"},
      {longFile.c_str(), "\\ZarvoWin32\\", "ZarvoWin.Dxf", 2001, 0, 0, 0, true, "a file name too long for its field"},
      {"[DxfExport]\nDxfVerId=7\n", "\\ZarvoWin32\\", "ZarvoWin.Dxf", 7, 0, 0, 0, false, "any number is kept as read"},
  };
  for (const Case& c : cases) {
    // The refusals of the row before must be gone: the last row expects none right after a row
    // that logs one.
    hubrix_double::Reset();
    WriteIni(c.file);
    printel::LoadDxfExportSettings(ini);
    const printel::DxfExportSettings& s = printel::DxfSettings();
    EXPECT_STREQ(s.folder, c.folder) << c.why;
    EXPECT_STREQ(s.file, c.fileName) << c.why;
    EXPECT_EQ(s.versionId, c.version) << c.why;
    EXPECT_EQ(s.lineWidths, c.widths) << c.why;
    EXPECT_EQ(s.invisibleLayers, c.invisible) << c.why;
    EXPECT_EQ(s.backgroundLayer, c.background) << c.why;
    EXPECT_EQ(Log().find("File refused: ") != std::string::npos, c.refused) << c.why << "\n" << Log();
  }
}

TEST_F(DxfExportTest, TheSixKeysAreWrittenAsIntegersAndReadBack) {
  printel::DxfExportSettings& s = printel::DxfSettings();
  strcpy(s.folder, "C:\\Export\\");
  strcpy(s.file, "Lap.DXF");
  s.versionId = 2000;
  s.lineWidths = 1;
  ASSERT_TRUE(printel::SaveDxfExportSettings(ini));
  EXPECT_EQ(Key("DxfPath"), "C:\\Export\\");
  EXPECT_EQ(Key("DxfFile"), "Lap.DXF");
  EXPECT_EQ(Key("DxfVerId"), "2000");
  EXPECT_EQ(Key("LineWidht"), "1");
  // Neither this option nor the next was assigned above. Their defaults are written all the same,
  // so the save does not limit itself to changed values.
  EXPECT_EQ(Key("InvisibleLayer"), "0");
  EXPECT_EQ(Key("BackLayer"), "0");
  // A copy is needed because s refers to the very object the load fills; compared with s, the
  // folder would match whatever was read.
  const printel::DxfExportSettings written = s;
  printel::LoadDxfExportSettings(ini);
  EXPECT_STREQ(printel::DxfSettings().folder, written.folder);
  EXPECT_EQ(printel::DxfSettings().versionId, 2000);
}

TEST_F(DxfExportTest, TheVersionEntriesOpenOnTheStoredOneOrTheLast) {
  // The result is a position in this list, not an id: 2000 is at 0 and 2001 at 1, while 7 is not
  // found and gives the last position, 2 - 1 = 1.
  const int ids[] = {2000, 2001};
  EXPECT_EQ(printel::OpeningDxfVersionIndex(ids, 2, 2000), 0);
  EXPECT_EQ(printel::OpeningDxfVersionIndex(ids, 2, 2001), 1);
  EXPECT_EQ(printel::OpeningDxfVersionIndex(ids, 2, 7), 1) << "an unknown id selects the last entry";
}

TEST_F(DxfExportTest, TheDialogShowsTheSettingsAndCancelWritesNothing) {
  std::string file, folder, version;
  int selected = -1;
  // The steps run in their order while the dialog is open, so the fields are read before the check
  // box is touched. The lambda writes into the locals above by reference, and Call(0) returns
  // before they go out of scope.
  standin::ui::AnswerNextDialog(
      "DxfNevBeall", IDCANCEL,
      {standin::ui::RunCode([&](HWND dialog) {
         char text[300] = {0};
         GetDlgItemTextA(dialog, printel::kDxfFileItem, text, sizeof text);
         file = text;
         GetDlgItemTextA(dialog, printel::kDxfFolderItem, text, sizeof text);
         folder = text;
         HWND combo = GetDlgItem(dialog, printel::kDxfVersionCombo);
         selected = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
         SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
         version = text;
       }),
       standin::ui::SetCheckState(printel::kDxfLineWidthCheck, BST_CHECKED)});
  Call(0);
  EXPECT_EQ(file, "ZarvoWin.Dxf");
  EXPECT_EQ(folder, "\\ZarvoWin32\\");
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(version, "AutoCAD R14 DXF") << "the entry of string 2001";
  // Cancel holds back the files only: the flipped option stays in the settings in memory.
  EXPECT_EQ(printel::DxfSettings().lineWidths, 1) << "the option flipped";
  EXPECT_FALSE(root->Exists("ZarvoWin32/DxfExport-Import.ini")) << "Cancel saves nothing";
  EXPECT_FALSE(root->Exists("ZarvoWin32/ZarvoWin.Dxf"));
  EXPECT_EQ(standin::ui::Pending(), 0u);
}

TEST_F(DxfExportTest, HelpShowsTopic334OfTheGraphicsHelp) {
  standin::ClearCallLog();
  standin::ui::AnswerNextDialog("DxfNevBeall", IDCANCEL, {standin::ui::ClickOn(printel::kDxfHelpButton)});
  Call(0);
  char help[MAX_PATH] = {0};
  SetSystemHelpName("BaseGrafik", help, sizeof help);
  bool shown = false;
  // An entry has to begin with the help call and this file's path. The blank before 334 keeps a
  // topic such as 1334 from matching.
  for (const std::string& entry : standin::CallLog())
    if (entry.find("HtmlHelp " + std::string(help)) == 0 && entry.find(" 334") != std::string::npos) shown = true;
  EXPECT_TRUE(shown) << help;
}

TEST_F(DxfExportTest, ACircuitSheetIsExportedAtScaleOneAndWithoutGatrixNothingIsWritten) {
  // Takes away the library that SetUp wrote, so that loading it fails. No dialog answer is queued
  // here.
  std::remove(root->Host("ZarvoWin32/GatrixHunRc.dll").c_str());
  // Starts away from 1.0, so that the check at the end proves the export set the scale.
  host->drawing_size->drawingScale = 0.5;
  Call(0);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  char path[MAX_PATH] = {0};
  SetSystemRcName("\\ZarvoWin32\\Gatrix", path, sizeof path);
  EXPECT_EQ(boxes[0].name, path);
  EXPECT_EQ(boxes[0].caption, "LoadLibrary ERROR");
  EXPECT_DOUBLE_EQ(host->drawing_size->drawingScale, 1.0) << "plan kind 2 leaves the scale at 1.0";
  EXPECT_FALSE(root->Exists("ZarvoWin32/ZarvoWin.Dxf"));
  EXPECT_TRUE(Documents().empty()) << "mode 0 prints nothing";
}

}  // namespace
}  // namespace printeltest

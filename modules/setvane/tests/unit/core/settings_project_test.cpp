// The opening of the project and its current field around a settings dialog: every refusal with
// its message and text, the accepted field store signatures, the flags and the project folder of
// a successful opening, and the stores closed and Tabulon stopped after each run.
#include <gtest/gtest.h>

#include <string.h>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "core/settings_project.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

constexpr char kCurrentProject[] = "ProjectData for Brinvexo STROVAN V100L";

class SettingsProjectTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    Enter();
    PostedCommands();
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }

  // "Proj" with a project store of that signature, field 1's header in the given state and a field
  // store of that signature; the stores closed again.
  void MakeCase(const char* projectSignature, int fieldState, const char* fieldSignature) {
    DeleteFileA("C:\\Projects\\Proj.All\\Proj.Let");
    DeleteFileA("C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat");
    MakeProject(projectSignature, fieldSignature ? 1 : 0, fieldSignature);
    if (projectSignature) {
      WriteFieldHeader(1, static_cast<uint8_t>(fieldState), "ME001", "Main");
      DataBaseUnitClose(0);
      common::Stores().projectOpen = false;
    }
    // The host has the project's settings record loaded.
    ond->project_settings_loaded = 1;
  }

  static int Dialog(HWND) {
    ++DialogRuns();
    return 1;
  }
  static int& DialogRuns() {
    static int runs = 0;
    return runs;
  }
};

TEST_F(SettingsProjectTest, EachUnusableProjectOrFieldIsRefusedWithItsMessage) {
  struct Case {
    const char* project;       // the project store's signature (none: no project open)
    int field;                 // the current field number
    int fieldState;            // its header's state byte
    const char* fieldStore;    // the field store's signature
    const char* message;       // the message shown, "" for none
    const char* why;
  };
  const Case kCases[] = {
      {nullptr, 1, 2, nullptr, "52 ", "no project open"},
      {"ProjectDataBase for Brinvexo STROVAN V?.0", 1, 2, nullptr, "69 Proj", "version code 1"},
      {"ProjectData for Brinvexo STROVAN V8.0", 1, 2, nullptr, "51 Proj", "version code 13"},
      {kCurrentProject, 0, 2, nullptr, "53 Proj", "no current field"},
      {kCurrentProject, 1, 1, nullptr, "54 Proj - :ME001", "the field has no store yet"},
      {kCurrentProject, 1, 2, "FieldData for Brinvexo STROVAN V7.9L", "51 Proj - :ME001", "a foreign field store"},
      {kCurrentProject, 1, 2, "FieldData for Brinvexo STROVAN V8.0L", "", "an older accepted field store"},
      {kCurrentProject, 1, 2, "FieldData for Brinvexo STROVAN V100L", "", "the current field store"},
  };
  for (const Case& c : kCases) {
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    strcpy(system.project_name, "................");
    if (c.project) MakeCase(c.project, c.fieldState, c.fieldStore);
    settings.current_field = static_cast<uint8_t>(c.field);
    DialogRuns() = 0;
    tabulon::testing::SetCallLogging(true);
    tabulon::testing::ClearCallLog();
    const int result = setvane::RunProjectSettingsDialog(mainWindow, Dialog);
    const std::vector<std::string> shown = Messages();
    if (c.message[0]) {
      EXPECT_EQ(result, 0) << c.why;
      EXPECT_EQ(DialogRuns(), 0) << c.why;
      ASSERT_EQ(shown.size(), 1u) << c.why;
      EXPECT_EQ(shown[0], c.message) << c.why;
      EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[3], 16) << "stop icon";
    } else {
      EXPECT_EQ(result, 1) << c.why;
      EXPECT_EQ(DialogRuns(), 1) << c.why;
      EXPECT_TRUE(shown.empty()) << c.why << ": " << shown[0];
      EXPECT_EQ(std::string(setvane::State().projectFolder), "C:\\Projects\\Proj.All\\") << c.why;
    }
    EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitOpen"), tabulon::testing::CountCalls("DataBaseUnitClose"))
        << c.why << ": every store opened is closed";
    EXPECT_EQ(tabulon::testing::CountCalls("DataBaseStop"), 1) << c.why;
    EXPECT_EQ(setvane::State().projectOpen + setvane::State().fieldOpen, 0) << c.why;
    tabulon::testing::SetCallLogging(false);
  }
}

TEST_F(SettingsProjectTest, AWritableProjectGetsItsPermissionsAndAnAcceptedDialogSavesTheRecord) {
  MakeCase(kCurrentProject, 2, "FieldData for Brinvexo STROVAN V100L");
  settings.current_field = 1;
  ASSERT_EQ(setvane::StartSettingsDatabase(mainWindow), true);
  EXPECT_EQ(setvane::OpenSettingsProject(mainWindow, 1), 0);
  EXPECT_EQ(ond->project_writable, 1);
  EXPECT_EQ(ond->field_store_writable, 1);
  EXPECT_EQ(ond->project_version_code, 39);
  setvane::CloseSettingsProject();
  DataBaseStop();

  // A changed record reaches the project's ".Sta" only through an accepted dialog.
  settings.change_marker = 1;
  EXPECT_EQ(setvane::RunProjectSettingsDialog(mainWindow, [](HWND) { return 0; }), 0);
  EXPECT_EQ(GetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Sta"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(setvane::RunProjectSettingsDialog(mainWindow, [](HWND) { return 1; }), 1);
  EXPECT_NE(GetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Sta"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace setvanetest

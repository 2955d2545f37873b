// Where the template files lie: the place template's remembered location in User.ini and the
// project's and the global strip function template files.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "libs/places/place_template_file.h"
#include "libs/places/strip_function_templates.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

using namespace schemora;

// Puts small hand-filled state blocks behind the module's global pointers, enough to derive the
// install folder and the project folder. The global state is saved first and put back afterwards,
// so other tests do not see pointers into this fixture.
class TemplateLocations : public ::testing::Test {
 protected:
  void SetUp() override {
    // The blocks are plain records without initial values, so they are zeroed before the few
    // fields needed here are set.
    host = std::make_unique<ApplDllVezMu>();
    memset(host.get(), 0, sizeof *host);
    strcpy(host->install_root, "C:\\");
    ondBytes.assign(sizeof(Ond), 0);
    system = std::make_unique<SystemStateBlock>();
    memset(system.get(), 0, sizeof *system);
    strcpy(system->projects_folder, "C:\\Projects\\");
    strcpy(system->project_name, "Proj");
    ond()->system_state = system.get();
    // The copy has to be taken before the two pointers are replaced, since TearDown restores
    // exactly this state.
    saved = common::Module();
    common::Module().host = host.get();
    common::Module().ond = ond();
    // CreateDirectoryA makes only one level at a time, so each parent comes before its subfolders.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    // The location is remembered for the whole run, so one left by an earlier test must be dropped
    // before the first question.
    ResetPlaceTemplateLocation();
  }
  void TearDown() override {
    ResetPlaceTemplateLocation();
    common::Module() = saved;
  }
  // The block is kept as zeroed bytes of the size of Ond and viewed through this cast, so no
  // constructor of Ond runs.
  Ond* ond() { return reinterpret_cast<Ond*>(ondBytes.data()); }

  // Declared first and so destroyed last, after the state blocks.
  testsupport::ScratchRoot root;
  std::unique_ptr<ApplDllVezMu> host;
  std::unique_ptr<SystemStateBlock> system;
  std::vector<uint8_t> ondBytes;
  common::ModuleState saved;
};

// Without an ini file the defaults apply, and merely asking for them writes nothing.
TEST_F(TemplateLocations, ThePlaceTemplateLocationIsReadOncePerRunAndWrittenAfterAChoice) {
  EXPECT_STREQ(CurrentPlaceTemplateLocation().name, "PlaceList.Pls");
  EXPECT_STREQ(CurrentPlaceTemplateLocation().folder, "C:\\ZarvoWin32\\Template\\");
  EXPECT_FALSE(root.Exists("ZarvoWin32/UserSettings/User.ini")) << "nothing written before a choice";

  StorePlaceTemplateLocation("Two.Pls", "C:\\Mine\\");
  const std::string ini = root.ReadFile("ZarvoWin32/UserSettings/User.ini");
  EXPECT_NE(ini.find("[PlaceUserList]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("PlaceName=Two.Pls"), std::string::npos) << ini;
  EXPECT_NE(ini.find("PlacePath=C:\\Mine\\"), std::string::npos) << ini;

  // Within the run the file is not read again; a new run reads what was written.
  WritePrivateProfileStringA("PlaceUserList", "PlaceName", "Other.Pls", "C:\\ZarvoWin32\\UserSettings\\User.ini");
  EXPECT_STREQ(CurrentPlaceTemplateLocation().name, "Two.Pls");
  // Dropping the remembered location stands for a new run. The name now comes from the line
  // written behind the program's back, while the folder is still the one stored before, because
  // only the name was overwritten.
  ResetPlaceTemplateLocation();
  EXPECT_STREQ(CurrentPlaceTemplateLocation().name, "Other.Pls");
  EXPECT_STREQ(CurrentPlaceTemplateLocation().folder, "C:\\Mine\\");
}

// The project's file lies in projects_folder followed by the project name with .All, the global
// one in the Template folder below the install root. The flag true means the project.
TEST_F(TemplateLocations, StripTemplatesLiveInTheProjectAndInTheTemplateFolder) {
  EXPECT_EQ(StripTemplateFilePath(true), "C:\\Projects\\Proj.All\\TerminalBlockFunction.Sta");
  EXPECT_EQ(StripTemplateFilePath(false), "C:\\ZarvoWin32\\Template\\TerminalBlockFunction.Sta");

  auto table = std::make_unique<StripFunctionTemplates>();
  auto saved = std::make_unique<StripFunctionTemplates>();
  memset(table.get(), 0, sizeof *table);
  table->count = 1;
  strcpy(table->texts[0][0], "Global");
  ASSERT_TRUE(SaveStripFunctionTemplates(false, *table));
  strcpy(table->texts[0][0], "Project");
  ASSERT_TRUE(SaveStripFunctionTemplates(true, *table));
  EXPECT_TRUE(root.Exists("Projects/Proj.All/TerminalBlockFunction.Sta"));

  // The pattern fills every byte, so the four bytes of the count read 0x11111111 as long as nobody
  // writes to the copy.
  memset(saved.get(), 0x11, sizeof *saved);
  LoadStripFunctionTemplates(false, *table, saved.get());
  EXPECT_STREQ(table->texts[0][0], "Global");
  EXPECT_EQ(saved->count, 0x11111111) << "the global library leaves the saved copy";
  // Loading the project's templates fills the saved copy as well, which gives a caller the stored
  // state to compare with or return to.
  LoadStripFunctionTemplates(true, *table, saved.get());
  EXPECT_STREQ(table->texts[0][0], "Project");
  EXPECT_EQ(memcmp(saved.get(), table.get(), sizeof *table), 0);

  // An empty table removes only the file the flag names; the global one stays.
  table->count = 0;
  ASSERT_TRUE(SaveStripFunctionTemplates(true, *table));
  EXPECT_FALSE(root.Exists("Projects/Proj.All/TerminalBlockFunction.Sta")) << "no templates, no project file";
  EXPECT_TRUE(root.Exists("ZarvoWin32/Template/TerminalBlockFunction.Sta"));

  // The project folder is derived from this block, so without it saving fails. TearDown puts the
  // original pointer back.
  common::Module().ond = nullptr;
  EXPECT_FALSE(SaveStripFunctionTemplates(true, *table)) << "no project folder known";
}

}  // namespace

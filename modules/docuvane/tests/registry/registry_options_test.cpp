// The plan registry's options as the project settings keep them, and the registry file they name.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "../docuvane_fixture.h"
#include "records/project_settings_record.h"
#include "libs/planregistry/registry_options.h"

namespace docuvanetest {
namespace {

// Carries the registry's options from the settings record into RegistryOptions and back, and
// builds the registry file's path from them. The tests write the fixture's settings and system
// records directly and call the library without opening the dialog.
class RegistryOptionsTest : public DocuvaneFixture {};

TEST_F(RegistryOptionsTest, StoredValuesAreTakenWithinTheirRanges) {
  struct Case {
    int kind, shownKind, lines, shownLines;
  };
  // Kinds 0 and 7 fall back to 1, while the line count is clamped: 5 is raised to 10 and 300 cut
  // to 256.
  for (const Case& c : {Case{0, 1, 5, 10}, Case{2, 2, 300, 256}, Case{3, 3, 60, 60}, Case{7, 1, 10, 10}}) {
    settings.registry_output_kind = c.kind;
    settings.registry_lines_per_page = c.lines;
    const planregistry::RegistryOptions o = planregistry::LoadRegistryOptions(settings);
    EXPECT_EQ(o.outputKind, c.shownKind) << c.kind;
    EXPECT_EQ(o.linesPerPage, c.shownLines) << c.lines;
  }
  // Filling the whole field leaves no zero byte to end the name, so the load has to cut it at 20
  // characters itself.
  memset(settings.registry_file_name, 'R', sizeof settings.registry_file_name);
  EXPECT_EQ(strlen(planregistry::LoadRegistryOptions(settings).fileName), 20u) << "a name without terminator";
}

TEST_F(RegistryOptionsTest, OptionsGoBackIntoTheSettingsAsTheyWere) {
  planregistry::RegistryOptions o;
  o.scope = 2;
  o.outputKind = planregistry::kRegistryHtml;
  strcpy(o.fileName, "Reg1");
  o.linesPerPage = 77;
  o.formFeed = 1;
  o.flags = 1;
  planregistry::StoreRegistryOptions(o, settings);
  EXPECT_EQ(settings.registry_output_kind, 3);
  EXPECT_EQ(settings.registry_flags, 1);
  // 77 lies between the limits of 10 and 256, so the clamping of the load leaves it alone.
  const planregistry::RegistryOptions back = planregistry::LoadRegistryOptions(settings);
  EXPECT_EQ(back.scope, 2);
  EXPECT_STREQ(back.fileName, "Reg1");
  EXPECT_EQ(back.linesPerPage, 77);
  EXPECT_EQ(back.formFeed, 1);
}

TEST_F(RegistryOptionsTest, TheFileLiesInTheFieldFolderOrTheProjectFolder) {
  strcpy(system.project_name, "Demo");
  planregistry::RegistryOptions o;
  strcpy(o.fileName, "Reg1");
  EXPECT_EQ(planregistry::MakeRegistryFileName(o), "C:\\Projects\\Demo.All\\Reg1.Txt");
  o.outputKind = planregistry::kRegistryDbase;
  EXPECT_EQ(planregistry::MakeRegistryFileName(o), "C:\\Projects\\Demo.All\\Reg1.Dbf");
  o.outputKind = planregistry::kRegistryHtml;
  // The expected path comes from MakeFieldFilePath; the search for MEZO_1 below also catches a
  // wrong folder that both calls would share.
  o.inFieldFolder = 1;
  char expected[MAX_PATH] = {0};
  MakeFieldFilePath("Reg1", ".Html", expected);
  EXPECT_EQ(planregistry::MakeRegistryFileName(o), expected);
  EXPECT_NE(std::string(expected).find("\\MEZO_1\\Reg1.Html"), std::string::npos) << expected;
}

}  // namespace
}  // namespace docuvanetest

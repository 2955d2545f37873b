// The project manager in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the project manager from the subsystem menu (32100), the
// main dialog opens with the facility named in "System.Sta" selected and opened, the user types a
// title, takes the facility over and closes with OK; the module closes, the host title names the
// facility and its field, and the project store holds the new title and owner.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/project_records.h"
#include "host_program.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

// The library of the runs on a new facility that is not built (empty when all are): the facility
// copies the data-set library's data folder and the circuit module opens it.
std::string MissingNewFacilityLibrary() {
  return testsupport::MissingHostLibrary(
      {"Hubrix.Dll", "Projexa.Dll", "Schemora.Dll", "SchemoraFacility.Dll", "ProjexaDataSet.Dll"});
}
// The opening of a run on a new facility: the demo facility with the data-set library's data
// folder, the project manager's 2011 and the button given, the facility "Alpha1" created.
std::string NewFacilityAlpha1(const char* button) {
  return testsupport::AfterTheDemoFacility("call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n") +
         "dialog ApplDialogBox click 2011 click " + button + " answer ok\n"
         "dialog LetesitmenyNameBox text 2002 \"Alpha1\" answer ok\n"
         "dialog MadeLetesitmenyBox\n";
}
// The end of a run: the circuit module opens field 1 on its page 1, and the system closes.
const char kCircuitModuleOpensPageOne[] =
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraCurrentPage = 1\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

// The host run on the root's "test.script"; it must end with the ok exit code. The project manager
// closes itself after its dialog and stays loaded until the next module command, which these runs
// never give: the system's close still frees it, and the central library goes with it.
void RunScript(const testsupport::ScratchRoot& root) {
  ASSERT_TRUE(testsupport::RunHostScript(root));
  std::ifstream maps("/proc/self/maps");
  std::ostringstream mapped;
  mapped << maps.rdbuf();
  for (const char* library : {"Projexa.Dll", "Hubrix.Dll"})
    EXPECT_EQ(mapped.str().find(root.path() + "/ZarvoWin32/Strovan/" + library), std::string::npos)
        << library << " is still mapped after the run";
}

TEST(ProjexaInTheHost, OpensEditsAndHandsOverTheDemoFacility) {
  if (const std::string file =
          testsupport::MissingHostLibrary({"Hubrix.Dll", "Projexa.Dll", "SchemoraFacility.Dll"});
      !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 testsupport::AfterTheDemoFacility() +
                 "dialog ApplDialogBox text 2003 \"Al\xc3\xa1llom\xc3\xa1s 7\" click 2012 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "command 32100\n"
                 "expect-title Demo\n"
                 "expect-title (1.) =ME001\n"
                 "dialog StrovanBox answer ok\n");
  RunScript(root);
  if (::testing::Test::HasFatalFailure()) return;

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Let", 0), 0);
  ProjectHeaderRecord header;
  memset(&header, 0, sizeof header);
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(30, 1, 1, 1, &header, sizeof header, &length), 0);
  DataBaseUnitClose(30);
  EXPECT_STREQ(header.version, "V7.00");
  EXPECT_STREQ(header.name, "Al\xe1llom\xe1s 7");
  EXPECT_STREQ(header.text_84, "Kiss Anna");
}

// A new user's road: the project manager creates "Alpha1" (the name typed, the creation running
// by itself), adds field 2 in the field list and gives it its store (2030), closes with OK; the
// circuit module then opens field 1 of "Alpha1" on its page 1 without asking anything (strict
// mode: any box, such as message 54, stops the run). The data folder that the facility copies
// comes from the data-set library, the certified symbol set from the facility library, as in the
// demo.
TEST(ProjexaInTheHost, ANewFacilityWithFieldsIsCreatedAndTheCircuitModuleOpensIt) {
  if (const std::string file = MissingNewFacilityLibrary(); !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 NewFacilityAlpha1("2026") +
                 "dialog TarsMezoDialogBox click 2026 select 2006 1 click 2030 answer ok\n"
                 "dialog UjMezoDialogBox select 2025 0 answer ok\n"
                 "command 32100\n"
                 "expect-title Alpha1\n" +
                 kCircuitModuleOpensPageOne);
  RunScript(root);
  if (::testing::Test::HasFatalFailure()) return;

  const char* const stores[] = {"C:\\ZarvoWin32\\Projects\\Alpha1.All\\MEZO_1\\Mezo.Dat",
                                "C:\\ZarvoWin32\\Projects\\Alpha1.All\\MEZO_2\\Mezo.Dat"};
  for (const char* store : stores) {
    ASSERT_GE(DataBaseUnitOpen(30, store, 0), 0) << store;
    char signature[64] = {0};
    DataBaseNameRead(30, 0, 1, signature, sizeof signature);
    DataBaseUnitClose(30);
    EXPECT_STREQ(signature, "FieldData for Brinvexo STROVAN V100L");
  }
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Projects\\Alpha1.All\\Alpha1.Let", 0), 0);
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  DataBaseSegmensRead(30, 1, 1, 4, &d, sizeof d, nullptr);
  DataBaseUnitClose(30);
  EXPECT_EQ(d.field_state[0], 2);
  EXPECT_EQ(d.field_state[1], 2);
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/Alpha1.All/Radadevo.Msf")));
  // The state files of the master data and the frame set, in the data folder and as the facility
  // copied them: absent (no editor has saved one yet) or whole, never an empty file that their
  // readers would take as a cut-off block.
  for (const char* folder : {"ZarvoWin32/Data/", "ZarvoWin32/Projects/Alpha1.All/"})
    for (const char* base : {"Radadevo", "Egyvonal", "Elrendez", "Szekreny", "Keszulek", "Sorkapoc", "Kabelek",
                             "Anyagok", "Keretek"}) {
      const std::string path = root.Host(std::string(folder) + base + ".Sta");
      if (Exists(path)) { EXPECT_FALSE(root.ReadFile(std::string(folder) + base + ".Sta").empty()) << path; }
    }
}

// The single-line edition carried on: the demo facility is marked as of the first utility edition
// (the ident at the start of its (0, 1) attribute record); the new facility "Corvel1" keeps the
// edition (Yes) and is opened from the list, where the central library's reader of the ident
// finds it in the new store: the next new facility asks about "Corvel1" in its turn.
TEST(ProjexaInTheHost, TheSingleLineIdentOfANewFacilityIsReadBackByTheCentralLibrary) {
  if (const std::string file =
          testsupport::MissingHostLibrary({"Hubrix.Dll", "Projexa.Dll", "SchemoraFacility.Dll"});
      !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("make.script", "strict on\nstart\ncall SchemoraFacility.Dll SchemoraMakeFacility = 0\n");
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("make.script");
  std::ostringstream out, err;
  ASSERT_EQ(host::RunHost(options, out, err), host::kExitOk) << err.str() << out.str();
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Let", 1), 0);
  char ident[64] = "<Corvel SingleLine:V2.00>";
  ASSERT_GE(DataBaseJellemzoWrite(30, 0, 1, ident, 13), 0);
  DataBaseUnitClose(30);

  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "dialog ApplDialogBox click 2011 click 2011 answer ok\n"
                 "dialog LetesitmenyNameBox text 2002 \"Corvel1\" answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog MadeLetesitmenyBox\n"
                 "dialog LetesitmenyNameBox text 2002 \"Corvel2\" answer ok\n"
                 "dialog StrovanBox answer cancel\n"
                 "command 32100\n"
                 "expect-box A kor\xc3\xa1" "bbi 'Demo' l\xc3\xa9tes\xc3\xadtm\xc3\xa9ny Corvel/Taldor\n"
                 "expect-box A kor\xc3\xa1" "bbi 'Corvel1' l\xc3\xa9tes\xc3\xadtm\xc3\xa9ny Corvel/Taldor\n"
                 "expect-title Corvel1\n"
                 "dialog StrovanBox answer ok\n");
  options.scriptPath = root.Host("test.script");
  std::ostringstream out2, err2;
  ASSERT_EQ(host::RunHost(options, out2, err2), host::kExitOk) << err2.str() << out2.str();
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Corvel1.All/Tabulon.Ini"))) << "nothing copied";
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Corvel2.All"))) << "the second creation was cancelled";
}

// The demo facility saved through the outside archiver from the host's script: 2016, its file
// dialog played by the file-dialog action with the part mode chosen, the test archiver of the
// installation tree started with the facility's name among its arguments.
TEST(ProjexaInTheHost, TheFacilityIsSavedThroughTheTestArchiver) {
  if (const std::string file =
          testsupport::MissingHostLibrary({"Hubrix.Dll", "Projexa.Dll", "SchemoraFacility.Dll"});
      !file.empty())
    GTEST_SKIP() << file << " is not built";
  if (!Exists(testsupport::InstallationDir() + "/Tools/zip")) GTEST_SKIP() << "the test archiver is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("ZarvoWin32/UserSettings/SaveModLog.Ini", "[ProjectSaveMod]\nModul0=ZIP >\\Tools\\zip -r\n");
  root.WriteFile("test.script",
                 testsupport::AfterTheDemoFacility() +
                 "dialog ApplDialogBox click 2016 answer ok\n"
                 "file-dialog open \"Demo\" click 12003\n"
                 "command 32100\n"
                 "expect-file C:\\ZarvoWin32\\Tmp\\TestArchiver.txt\n"
                 "dialog StrovanBox answer ok\n");
  RunScript(root);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string recorded = root.ReadFile("ZarvoWin32/Tmp/TestArchiver.txt");
  EXPECT_NE(recorded.find("\n-r\nYES\nDemo\nPROJECT\nDemo\n"), std::string::npos) << recorded;
}

// The master-data pruning after the new user's road: 2014 with the default options, its question
// confirmed, the run in its progress dialog; the facility's databases keep what its fields use (a
// new facility uses nothing, so the device database is left with its state file naming no group),
// nothing could not be read (strict mode: message 1712 would stop the run), and the circuit module
// still opens field 1 on its page 1.
TEST(ProjexaInTheHost, ThePruningWithTheDefaultOptionsLeavesAFacilityTheCircuitModuleOpens) {
  if (const std::string file = MissingNewFacilityLibrary(); !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 NewFacilityAlpha1("2014") +
                 "dialog AmputationBox answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog ThreadBox\n"
                 "command 32100\n"
                 "expect-title Alpha1\n"
                 "expect-file C:\\ZarvoWin32\\Projects\\Alpha1.All\\Keszulek.Sta\n" +
                 kCircuitModuleOpensPageOne);
  RunScript(root);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string state = root.ReadFile("ZarvoWin32/Projects/Alpha1.All/Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u);
  int16_t first = 0;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, -1) << "no main group is left";
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Alpha1.All/Keszulek.Tmp")));
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/Alpha1.All/Radadevo.Msf"))) << "the circuit symbol database stays";
}

// The pruning of the demo facility's own databases with the default options (the symbol
// databases chosen): devices K1 and K3 on its two circuit pages have parts on circuit symbols 1
// and 2, which stay with frame 1 that all three symbols have, while symbol 3, which nothing uses,
// goes; the list and its state file name symbol 1, and the circuit module still opens page 1.
TEST(ProjexaInTheHost, ThePruningOfTheDemoFacilityKeepsTheSymbolsItsDevicesUse) {
  if (const std::string file =
          testsupport::MissingHostLibrary({"Hubrix.Dll", "Projexa.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
      !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 testsupport::AfterTheDemoFacility(
                     "call SchemoraFacility.Dll SchemoraGiveSymbolFrames = 0\n"
                     "call SchemoraFacility.Dll SchemoraMakeDevicePage = 0\n"
                     "call SchemoraFacility.Dll SchemoraMakeSecondDevicePage = 0\n") +
                 "dialog ApplDialogBox click 2014 answer ok\n"
                 "dialog AmputationBox answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog ThreadBox\n"
                 "command 32100\n"
                 "expect-title Demo\n"
                 "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Sta\n" +
                 kCircuitModuleOpensPageOne);
  RunScript(root);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 0), 0);
  int16_t count = 0;
  DataBaseJellemzoRead(30, 0, 1, &count, 1);
  std::vector<int> listed;
  if (count > 0 && count < 64) {
    std::vector<char> list(static_cast<size_t>(count) * 38);
    int length = 0;
    DataBaseSegmensRead(30, 0, 1, 1, list.data(), static_cast<int>(list.size()), &length);
    for (int i = 0; i < count; ++i) {
      int16_t number = 0;
      memcpy(&number, list.data() + 38 * i, 2);
      listed.push_back(number);
    }
  }
  const bool symbols[3] = {DataBaseCheck(30, 1, 1) == 0, DataBaseCheck(30, 1, 2) == 0, DataBaseCheck(30, 1, 3) == 0};
  const bool frame = DataBaseCheck(30, 2, 1) == 0;
  DataBaseUnitClose(30);
  EXPECT_EQ(listed, (std::vector<int>{1, 2}));
  EXPECT_TRUE(symbols[0] && symbols[1]) << "the symbols of the device parts";
  EXPECT_FALSE(symbols[2]) << "the symbol nothing uses";
  EXPECT_TRUE(frame) << "the frame of the kept symbols";
  const std::string state = root.ReadFile("ZarvoWin32/Projects/Demo.All/Radadevo.Sta");
  ASSERT_EQ(state.size(), 96u);
  int16_t first = 0;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, 1);
}

}  // namespace

// The field plan list on the facility library's facility with its two circuit pages: 32103 lists
// the pages of field 1 once the filling has ended (the cover page first, then the circuit pages),
// the user chooses circuit page 2 and the circuit module opens it.
TEST(ProjexaInTheHost, TheFieldPlanListOpensTheChosenCircuitPageInTheCircuitModule) {
  if (const std::string file =
          testsupport::MissingHostLibrary({"Hubrix.Dll", "Projexa.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
      !file.empty())
    GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 testsupport::AfterTheDemoFacility(
                     "call SchemoraFacility.Dll SchemoraMakePageLinkPages = 0\n") +
                 "dialog ApplDialogBox select 2006 \"Demo\" click 32103\n"
                 "dialog ExternalListingBox settle select 1651 2 click 7\n"
                 "command 32100\n"
                 "call Schemora.Dll SchemoraModuleReady = 1\n"
                 "call Schemora.Dll SchemoraCurrentPage = 2\n"
                 "command 31999\n"
                 "dialog StrovanBox answer ok\n");
  RunScript(root);
}

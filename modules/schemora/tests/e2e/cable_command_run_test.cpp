// The cable commands in the stand-in host: the wire connection's cable mode puts a mark on a wire
// between two mounting places of field 1; command 10110 on the mark gives it cable 1 and core 2
// (a new cable in "Kabelok.1") and lays out its sign texts; command 22027 lists the cable, takes a
// new designation and, after the closing question, rewrites the record in place.
#include "host_run_fixture.h"
#include "testsupport/scratch.h"

namespace {

using namespace schemora_e2e;

class CableCommandsInTheHost : public HostRun {};

TEST_F(CableCommandsInTheHost, AMarkGetsItsCableAndTheCableEditRewritesIt) {
  const std::string script =
      std::string(kWireWithCableMarkRun) +
      "call Schemora.Dll SchemoraCellWord 1 15 20 = 0x1f8\n"
      // The mark at cell (15, 20), sheet point (75, 145): cable 1, core 2.
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 2 15 20 = 0x0200840F\n"
      "call Schemora.Dll SchemoraCountTexts 9 67240066 = 2\n"
      "svg C:\\ZarvoWin32\\Tmp\\Cable.svg display\n"
      "command 1003\n"
      // The cable edit: the cable's row (the field's header is row 0), a new designation, OK and
      // the closing question answered with save.
      "dialog KabelListaModBox select 1828 1 text 1805 W-002 click 1\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 22027\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  ASSERT_GT(file.size(), 25616u + 1003u);
  const size_t cores = static_cast<uint8_t>(file[25616 + 76]);
  EXPECT_GE(cores, 2u) << "the project's default cable";
  EXPECT_EQ(file.size(), 25616u + 1003u + cores * 100u) << "one cable, rewritten in place";
  EXPECT_EQ(file.substr(0, 40), "Brinvexo_STROVAN Windows XP V8.00 Kabel:");
  int32_t offset = 0;
  memcpy(&offset, file.data() + 41, sizeof offset);
  EXPECT_EQ(offset, 25616);
  EXPECT_EQ(std::string(file.data() + 25616 + 131), "W-002");
  EXPECT_EQ(file[25616 + 1003 + 100], 2) << "core 2 placed by the mark";
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Cable.svg"));
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_EQ(Count(texts, "2"), 1u) << "the name of core 2";
}

// The cable data dialog from the mark dialog's button 1107, with the selection library's stand-in
// in the scratch installation: the type choice gives the new cable type 17 with three cores, the
// designation and length are typed, and the mark dialog's OK writes the cable; then the cable
// edit gives it a construction state and rewrites it in place.
TEST_F(CableCommandsInTheHost, TheCableDataDialogGivesTheCableItsTypeAndTheEditItsState) {
  root.WriteFile("ZarvoWin32/Strovan/Pickora.dll",
                 ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
  root.WriteFile("PickoraAnswer.ini",
                 "[SetKabelTipus]\nChosen=1\nType=17\nConstruction=1\nCores=3\nTypeName=NYM-J\n"
                 "ConstructionName=3x1.5\nCore1=BK\nCore2=BN\nCore3=GY\n");
  const std::string script =
      std::string(kWireWithCableMarkRun) +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 click 1107 answer ok\n"
      "dialog KabelAdatBox click 1801 text 1805 W-001 text 1833 25 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "command 1003\n"
      "dialog KabelListaModBox select 1828 1 select 10410 3 click 1\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 22027\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  constexpr size_t kRecord = 25616;
  ASSERT_EQ(file.size(), kRecord + 1003 + 3 * 100) << "one cable of three cores, rewritten in place";
  int32_t offset = 0;
  memcpy(&offset, file.data() + 41, sizeof offset);
  EXPECT_EQ(offset, 25616);
  int16_t type = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  EXPECT_EQ(type, 17);
  EXPECT_EQ(file[kRecord + 76], 3) << "cores";
  EXPECT_EQ(file[kRecord + 78], 3) << "construction state: to be dismantled";
  EXPECT_EQ(std::string(file.data() + kRecord + 131), "W-001");
  double length = 0;
  memcpy(&length, file.data() + kRecord + 80, sizeof length);
  EXPECT_EQ(length, 25.0);
  const char* const names[3] = {"BK", "BN", "GY"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), names[k]);
  EXPECT_EQ(file[kRecord + 1003 + 100], 2) << "core 2 placed by the mark";
}

// Two cables of the mark (cable 1, then the mark moved to cable 2) get the designations W-01 and
// W-02 in the cable edit; its renaming dialog (1212) replaces "W-" by "K-" and puts each cable's
// number into the two '?' places; after the closing question both are written, and the patterns
// are in User.ini.
TEST_F(CableCommandsInTheHost, TheRenamingPutsEachCablesNumberIntoItsDesignation) {
  const std::string script =
      std::string(kWireWithCableMarkRun) +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 2 text 22026 2 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "command 1003\n"
      "dialog KabelListaModBox select 1828 1 text 1805 W-01 select 1828 2 text 1805 W-02 click 1212 click 1\n"
      "dialog SetKabelGroupDlg text 32101 W-* click 32103 text 32102 K-?? click 32109 answer ok\n"
      "dialog StrovanBox answer ok\n"  // its OK button is the Yes of a yes-no question
      "dialog QuestionForBarBox answer 1\n"
      "command 22027\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  ASSERT_GT(file.size(), 25616u);
  for (int cable = 0; cable < 2; ++cable) {
    int32_t offset = 0;
    memcpy(&offset, file.data() + 41 + 25 * cable, sizeof offset);
    ASSERT_GT(offset, 0) << cable;
    ASSERT_LT(static_cast<size_t>(offset) + 131, file.size());
    EXPECT_EQ(std::string(file.data() + offset + 131), cable == 0 ? "K-01" : "K-02");
  }
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = ini.find("[CablesSet]");
  ASSERT_NE(section, std::string::npos) << ini;
  EXPECT_NE(ini.find("OldIndent=W-*", section), std::string::npos) << ini;
  EXPECT_NE(ini.find("NewIndent=K-??", section), std::string::npos) << ini;
  EXPECT_NE(ini.find("IsNumbering=1", section), std::string::npos) << ini;
}

}  // namespace

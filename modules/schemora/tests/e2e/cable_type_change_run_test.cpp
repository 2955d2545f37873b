// The cable type change in the stand-in host: a cable gets type 17 (three cores "BK", "BN", "GY")
// from the cable data dialog; in the cable edit its button 1640 opens the type change, whose 1722
// picks type 18 with four cores in the selection library's stand-in (called in the mode of the
// default core-count rule), OK changes the cable, and the cable edit's closing question stores it.
// The project's mapping file then remembers the pair.
#include "host_run_fixture.h"
#include "testsupport/scratch.h"

namespace {

using namespace schemora_e2e;

class CableTypeChangeInTheHost : public HostRun {};

TEST_F(CableTypeChangeInTheHost, TheEditDialogsTypeChangeRewritesTheCableAndRemembersThePair) {
  root.WriteFile("ZarvoWin32/Strovan/Pickora.dll",
                 ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
  root.WriteFile("PickoraAnswer.ini",
                 "[SetKabelTipus]\nChosen=1\nType=17\nConstruction=1\nCores=3\nTypeName=NYM-J\n"
                 "ConstructionName=3x1.5\nCore1=BK\nCore2=BN\nCore3=GY\n"
                 "[SetKabelTipus2]\nChosen=1\nType=18\nConstruction=2\nCores=4\nTypeName=NYY-J\n"
                 "ConstructionName=4x1.5\nCore1=BK\nCore2=BN\nCore3=GY\nCore4=BU\n");
  const std::string script =
      std::string(kWireWithCableMarkRun) +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 click 1107 answer ok\n"
      "dialog KabelAdatBox click 1801 text 1805 W-001 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "command 1003\n"
      "dialog KabelListaModBox select 1828 1 click 1640\n"
      "dialog AllCableTypeModificBox click 1722 answer ok\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 22027\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  // The cable with more cores than before is written behind the others; the table points at it.
  int32_t offset = 0;
  ASSERT_GT(file.size(), 45u);
  memcpy(&offset, file.data() + 41, sizeof offset);
  const size_t kRecord = static_cast<size_t>(offset);
  ASSERT_GE(file.size(), kRecord + 1003 + 4 * 100) << "the cable has four cores";
  int16_t type = 0, construction = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_EQ(type, 18);
  EXPECT_EQ(construction, 2);
  EXPECT_EQ(file[kRecord + 76], 4) << "cores";
  const char* const names[4] = {"BK", "BN", "GY", "BU"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), names[k]);
  const std::string answers = ReadAll(root.Host("PickoraAnswer.ini"));
  EXPECT_NE(answers.find("Mode=1056"), std::string::npos) << "the rule 'at least the source's cores'";
  const std::string mapping = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/CableTypeChange.Csv"));
  EXPECT_EQ(mapping.substr(0, 26), "FromManufacturer;FromType;");
  EXPECT_NE(mapping.find(";NYM-J;3x1.5;17;1;3;;NYY-J;4x1.5;18;2;4\r\n"), std::string::npos) << mapping;
}

// The remembered target: the project's mapping file pairs NYY 3x1.5 (type 1, construction 1) with
// construction 3 "4x1.5" of the data folder's cable store. A cable given NYY 3x1.5 in its data
// dialog (the selection library's cable picker on the project's store) is offered that target in
// the cable edit's type change with OK enabled, and OK rewrites it with the target's four cores.
TEST_F(CableTypeChangeInTheHost, TheRememberedTargetOfTheDataFolderIsOfferedAndTaken) {
  const std::string script =
      FacilityRun({"SchemoraMakeWirePage", "SchemoraMakeCableTypeChange"}) +
      kWireInCableMode +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 click 1107 answer ok\n"
      "dialog KabelAdatBox click 1801 text 1805 W-004 answer ok\n"
      "dialog KabelekBox select 1203 0 select 1204 0 click 1\n"
      "click 75 145\n"
      "escape\n"
      "command 1003\n"
      "dialog KabelListaModBox select 1828 1 click 1640\n"
      "dialog AllCableTypeModificBox click 1\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 22027\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  int32_t offset = 0;
  ASSERT_GT(file.size(), 45u);
  memcpy(&offset, file.data() + 41, sizeof offset);
  const size_t kRecord = static_cast<size_t>(offset);
  ASSERT_GE(file.size(), kRecord + 1003 + 4 * 100) << "the cable has four cores";
  int16_t type = 0, construction = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(construction, 3);
  EXPECT_EQ(file[kRecord + 76], 4) << "cores";
  const char* const names[4] = {"BK", "BN", "GY", "BU"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), names[k]);
  const std::string mapping = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/CableTypeChange.Csv"));
  const std::string pair = ";NYY;3x1.5;1;1;3;;NYY;4x1.5;1;3;4\r\n";
  ASSERT_NE(mapping.find(pair), std::string::npos) << mapping;
  EXPECT_EQ(mapping.find(pair, mapping.find(pair) + 1), std::string::npos) << "the pair once: " << mapping;
}

}  // namespace

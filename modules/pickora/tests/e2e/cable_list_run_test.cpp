// The cable picker's list face in the stand-in host: from the circuit module's cable data dialog the
// tree face switches to the list face (32232), where a construction row of the demo facility's cable
// store is chosen; the field's cable file gets that construction with its cores, the position file
// remembers it. Both ways out of the list close its stores once (no error box from the central
// library about a unit that is not open), also a Cancel while the list still reads a store of 2000
// constructions. The cable edit's type change gives the picker the cable's core count: the list
// face opens at once and offers only cables of that many cores or more.
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

class CableListsInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
  // The cable data dialog of the mark's cable, its type chosen with the picker's answers, then the
  // steps that follow on the sheet; the facility's own steps run first.
  static std::string Script(const char* pickerAnswers, const char* facility = "", const char* then = "") {
    std::string run = schemora_e2e::kWireWithCableMarkRun;
    run.insert(run.find("stop\n"), facility);
    return run +
           "command 10110\n"
           "click 75 145\n"
           "dialog KabelModositBox text 1828 1 text 22026 2 click 1107 answer ok\n"
           "dialog KabelAdatBox click 1801 text 1805 W-001 answer ok\n" +
           pickerAnswers +
           "click 75 145\n"
           "escape\n" + then +
           "command 31999\n"
           "dialog StrovanBox answer ok\n";
  }
  // The mark's cable has no construction and the store's position file was not written.
  void ExpectNoChoice() {
    const std::string file = CableFile();
    ASSERT_GE(file.size(), kRecord + 77);
    int16_t construction = 0;
    memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
    EXPECT_LE(construction, 0) << "no construction taken";
    EXPECT_FALSE(std::ifstream(root.Host("ZarvoWin32/Projects/Demo.All/Kabelek.Sta")).good());
  }
  std::string CableFile() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1")); }
  std::string Position() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Kabelek.Sta")); }
  static constexpr size_t kRecord = 25616;
};

TEST_F(CableListsInTheHost, TheListFacesRowGivesTheCableThatConstructionAndItsCores) {
  // The caller gives no core count: every construction is a row, in the store's order; row 0 is
  // "3x1.5" of the cores BK, BN and GY, as the tree face's first construction.
  ASSERT_EQ(Run(Script("dialog KabelekBox click 32232\n"
                       "dialog ListasKabelKivalasztas_Box settle select 1651 0 click 1\n")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string file = CableFile();
  ASSERT_EQ(file.size(), kRecord + 1003 + 3 * 100) << "one cable of three cores";
  int16_t type = 0, construction = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(construction, 1);
  EXPECT_EQ(file[kRecord + 76], 3) << "cores";
  const char* const names[3] = {"BK", "BN", "GY"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), names[k]) << k;
  const std::string position = Position();
  ASSERT_EQ(position.size(), 55u);
  int16_t storedType = 0, storedConstruction = 0;
  memcpy(&storedType, position.data() + 1, sizeof storedType);
  memcpy(&storedConstruction, position.data() + 3, sizeof storedConstruction);
  EXPECT_EQ(storedType, 1);
  EXPECT_EQ(storedConstruction, 1);
  EXPECT_EQ(std::string(position.data() + 30), "3x1.5");
}

TEST_F(CableListsInTheHost, ACancelInTheListFaceLeavesTheCableWithoutATypeAndNoPositionFile) {
  ASSERT_EQ(Run(Script("dialog KabelekBox click 32232\n"
                       "dialog ListasKabelKivalasztas_Box settle select 1651 0 answer cancel\n")),
            host::kExitOk)
      << err.str() << out.str();
  ExpectNoChoice();
}

// A Cancel while the list reads 2000 constructions: the scope combo is still off (the fill's worker
// is held at its start until the combo has been looked at) when Cancel comes; the worker is stopped
// and waited for, the store closed once, nothing chosen.
TEST_F(CableListsInTheHost, ACancelDuringTheFillOfALargeStoreEndsThePickerWithoutAChoice) {
  ASSERT_EQ(Run(Script("dialog KabelekBox hold threads click 32232\n"
                       "dialog ListasKabelKivalasztas_Box greyed 1111 release answer cancel\n",
                       "call SchemoraFacility.Dll SchemoraMakeLargeCableStore = 0\n")),
            host::kExitOk)
      << err.str() << out.str();
  ExpectNoChoice();
}

// The cable edit's type change (1640) asks for a target of at least the cable's three cores (its
// rule "at least", the project's store allowed with 32112): the list face opens without 32232,
// shows "3->" and lists both constructions; the five-core one is taken.
TEST_F(CableListsInTheHost, TheTypeChangeGivesTheCablesCoreCountAndTheListOffersThatManyOrMore) {
  ASSERT_EQ(Run(Script("dialog KabelekBox select 1203 0 select 1204 0 click 1\n", "",
                       "command 1003\n"
                       "dialog KabelListaModBox select 1828 1 click 1640\n"
                       "dialog AllCableTypeModificBox click 32112 click 1722 answer ok\n"
                       "dialog ListasKabelKivalasztas_Box settle shows 32105 3-> select 1651 1 click 1\n"
                       "dialog QuestionForBarBox answer 1\n"
                       "command 22027\n")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string file = CableFile();
  int32_t offset = 0;
  ASSERT_GT(file.size(), 45u);
  memcpy(&offset, file.data() + 41, sizeof offset);
  const size_t record = static_cast<size_t>(offset);
  ASSERT_GE(file.size(), record + 1003 + 5 * 100) << "the cable has five cores";
  int16_t construction = 0;
  memcpy(&construction, file.data() + record + 40, sizeof construction);
  EXPECT_EQ(construction, 2);
  EXPECT_EQ(file[record + 76], 5) << "cores";
}

}  // namespace

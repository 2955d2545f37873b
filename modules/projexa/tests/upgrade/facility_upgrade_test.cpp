// The facility upgrade of command 2007: the ladder of versions, the question and its answer, the
// terminal accessory conversion ending the upgrade, the new signature and the list refilled with
// it; facilities whose fields need converting are left as they are while that conversion is
// missing.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "projexa_fixture.h"
#include "upgrade/facility_upgrade.h"

namespace projexatest {
namespace {

using standin::ui::RunCode;

constexpr char kStore[] = "C:\\Projects\\Alpha1.All\\Alpha1.Let";
constexpr char kTerminals[] = "C:\\Projects\\Alpha1.All\\Sorkapoc.Msf";
constexpr char kV91L[] = "ProjectData for Brinvexo STROVAN V9.1L";

class FacilityUpgradeTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    strcpy(system.project_name, "Alpha1");
    Enter();
  }
  static std::string Signature(const std::string& store = kStore) {
    char name[64] = {0};
    if (DataBaseUnitOpen(9, store.c_str(), 0) < 0) return "(no store)";
    DataBaseNameRead(9, 0, 1, name, sizeof name);
    DataBaseUnitClose(9);
    return name;
  }
  // 2007 in the main dialog of the selected facility, the boxes it shows answered in turn; the
  // version code of the open facility afterwards and the message line.
  struct Upgraded {
    int codeBefore = -1, codeAfter = -1;
    std::string messageLine, versionShown;
  };
  Upgraded Upgrade(std::vector<int> answers) {
    Upgraded u;
    RunMainDialog({RunCode([&](HWND dialog) {
      u.codeBefore = ond->project_version_code;
      for (int a : answers) standin::ui::AnswerNextBox(a);
      SendMessageA(dialog, WM_COMMAND, projexa::kUpgrade, 0);
      u.codeAfter = ond->project_version_code;
      u.messageLine = drawcore::CurrentMessageLine();
      u.versionShown = Cell(dialog, 0, 4);
    })});
    return u;
  }
  static std::vector<int> Questions() {
    std::vector<int> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
    return ids;
  }
};

TEST_F(FacilityUpgradeTest, TheLadderAsksWidensAndConvertsByTheVersionCode) {
  struct Rung {
    int code, question;
    bool widens, converts;
  };
  const Rung rungs[] = {{1, 0, false, true},    {2, 67, false, true},   {3, 68, false, true},
                        {4, 98, true, true},    {11, 99, true, true},   {15, 100, true, true},
                        {19, 101, true, true},  {23, 102, true, true},  {27, 104, false, false},
                        {31, 106, false, false}};
  for (const Rung& r : rungs) {
    SCOPED_TRACE(r.code);
    const projexa::UpgradeStep* step = projexa::UpgradeStepOf(r.code);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->question, r.question);
    EXPECT_EQ(projexa::UpgradeWidensStore(*step), r.widens);
    EXPECT_EQ(projexa::UpgradeConvertsFields(*step), r.converts);
  }
  for (int code : {0, 5, 9, 25, 33, 37, 39}) EXPECT_EQ(projexa::UpgradeStepOf(code), nullptr) << code;
}

TEST_F(FacilityUpgradeTest, AV910LFacilityAnsweredYesGetsTheCurrentSignatureWithoutTheProgressDialog) {
  MakeFacility("Alpha1", "Alpha1", kV91L);
  hubrix_double::Reset();
  const Upgraded u = Upgrade({IDYES});
  EXPECT_EQ(u.codeBefore, 31);
  EXPECT_EQ(Questions(), std::vector<int>{106});
  const hubrix_double::Call question = hubrix_double::CallsOf("StrovanBoxQuestion").front();
  EXPECT_EQ(question.texts[0], "Alpha1");
  EXPECT_EQ(question.numbers[3], 32);
  EXPECT_EQ(question.numbers[4], 4) << "yes and No";
  EXPECT_EQ(Signature(), kCurrentSignature);
  EXPECT_EQ(u.codeAfter, 39) << "the refilled list opened the facility again with its new code";
  EXPECT_EQ(u.versionShown, "V10.1L");
  for (const standin::ui::Event& e : standin::ui::Events())
    EXPECT_NE(e.name, "DataKonversion_To_V900Box");
  PostedCommands();
  Command(21004);
}

TEST_F(FacilityUpgradeTest, NoLeavesTheFacilityAsItWas) {
  MakeFacility("Alpha1", "Alpha1", kV91L);
  hubrix_double::Reset();
  const Upgraded u = Upgrade({IDNO});
  EXPECT_EQ(Questions(), std::vector<int>{106});
  EXPECT_EQ(Signature(), kV91L);
  EXPECT_EQ(u.codeAfter, 31);
  PostedCommands();
  Command(21004);
}

TEST_F(FacilityUpgradeTest, ATerminalDatabaseThatDoesNotOpenEndsTheUpgradeBeforeTheSignature) {
  MakeFacility("Alpha1", "Alpha1", kV91L);
  HANDLE f = CreateFileA(kTerminals, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(f, "not a record database", 21, &written, nullptr);
  CloseHandle(f);
  hubrix_double::Reset();
  DataBaseSetErrorMapping([](int, const char*) {});
  const Upgraded u = Upgrade({IDYES, IDOK});
  DataBaseSetErrorMapping(nullptr);
  EXPECT_EQ(Questions(), (std::vector<int>{106, 92}));
  EXPECT_EQ(Signature(), kV91L);
  EXPECT_EQ(u.codeAfter, 31);
  PostedCommands();
  Command(21004);
}

TEST_F(FacilityUpgradeTest, AFacilityWhoseFieldsNeedConvertingSaysNotBuiltYetAndStaysAsItIs) {
  int n = 0;
  for (const char* signature : {"ProjectDataBase for Brinvexo STROVAN V6.3L", "ProjectData for Brinvexo STROVAN V8.5L",
                                projexa::kInterruptedSignature}) {
    SCOPED_TRACE(signature);
    const std::string name = "Beta" + std::to_string(++n);
    MakeFacility(name, name, signature);
    strcpy(system.project_name, name.c_str());
    hubrix_double::Reset();
    const Upgraded u = Upgrade({});
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(Signature("C:\\Projects\\" + name + ".All\\" + name + ".Let"), signature);
    EXPECT_EQ(u.messageLine.rfind("2007: ", 0), 0u) << u.messageLine;
    EXPECT_NE(u.messageLine.find("not built yet"), std::string::npos) << u.messageLine;
    PostedCommands();
  }
  Command(21004);
}

}  // namespace
}  // namespace projexatest

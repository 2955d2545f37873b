// The facility upgrade of command 2007: the ladder of versions, the question and its answer, the
// terminal accessory conversion ending the upgrade, the new signature and the list refilled with
// it; the conversion of the fields under its progress dialog, finished, failed and without field
// stores.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "projexa_fixture.h"
#include "common/pages/page_runs.h"
#include "records/logical_grid.h"
#include "upgrade/conversion.h"
#include "upgrade/facility_upgrade.h"

namespace projexatest {
namespace {

using standin::ui::RunCode;

constexpr char kFacilityUpgradeStore[] = "C:\\Projects\\Alpha1.All\\Alpha1.Let";
constexpr char kTerminals[] = "C:\\Projects\\Alpha1.All\\Sorkapoc.Msf";
constexpr char kV91L[] = "ProjectData for Brinvexo STROVAN V9.1L";

class FacilityUpgradeTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    strcpy(system.project_name, "Alpha1");
    Enter();
  }
  static std::string Signature(const std::string& store = kFacilityUpgradeStore) {
    char name[64] = {0};
    if (DataBaseUnitOpen(9, store.c_str(), 0) < 0) return "(no store)";
    DataBaseNameRead(9, 0, 1, name, sizeof name);
    DataBaseUnitClose(9);
    return name;
  }
  // 2007 in the main dialog of the selected facility, the boxes it shows answered in turn and
  // then the answers queued by `after` (the conversion's); the version code of the open facility
  // afterwards and the message line.
  struct Upgraded {
    int codeBefore = -1, codeAfter = -1;
    std::string messageLine, versionShown;
  };
  Upgraded Upgrade(std::vector<int> answers, const std::function<void()>& after = {}) {
    Upgraded u;
    RunMainDialog({RunCode([&](HWND dialog) {
      u.codeBefore = ond->project_version_code;
      for (int a : answers) standin::ui::AnswerNextBox(a);
      if (after) after();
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

// The progress dialog of the conversion, waited for until the worker has ended; the answer
// closes it when the worker left it open (stopped or failed).
void AnswerConversion(INT_PTR answer) {
  standin::ui::AnswerNextDialog("DataKonversion_To_V900Box", answer, {RunCode([](HWND) {
    for (int i = 0; i < 20000 && (projexa::Conversion().running || common::PageRunBusy()); ++i) {
      MSG m;
      PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
      Sleep(1);
    }
  })});
}

// A circuit page of field 1 stored under an older tag (four empty planes).
void StoreOldPage(const std::string& fieldStore, int pages) {
  ASSERT_GE(DataBaseUnitOpen(9, fieldStore.c_str(), 1), 0);
  DataBaseSetSegmens(9, 0, 5, 16);
  const int16_t counts[5] = {0, static_cast<int16_t>(pages), 0, 0, 0};
  DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts);
  std::vector<uint32_t> plane(kGridCells, 0);
  for (int page = 1; page <= pages; ++page) {
    ASSERT_GE(DataBaseSetSegmens(9, 4, page, 4), 0);
    for (int s = 1; s <= 4; ++s) DataBaseSegmensWrite(9, 4, page, s, plane.data(), kPlaneBytes);
    DataBaseNameWrite(9, 4, page, kLogicalPageTagV824);
  }
  DataBaseUnitClose(9);
}

std::string PageTag(const std::string& fieldStore, int page) {
  char name[64] = {0};
  if (DataBaseUnitOpen(9, fieldStore.c_str(), 0) < 0) return "(no store)";
  DataBaseNameRead(9, 4, page, name, sizeof name);
  DataBaseUnitClose(9);
  return name;
}

TEST_F(FacilityUpgradeTest, AnInterruptedConversionGoesOnWithoutAQuestionAndUpgradesThePages) {
  MakeFacility("Alpha1", "Alpha1", projexa::kInterruptedSignature);
  const std::string field = "C:\\Projects\\Alpha1.All\\MEZO_1\\Mezo.Dat";
  StoreOldPage(field, 2);
  hubrix_double::Reset();
  const Upgraded u = Upgrade({}, [] { AnswerConversion(0); });
  EXPECT_EQ(u.codeBefore, 1);
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(projexa::Conversion().result, 1);
  EXPECT_EQ(common::PageRun().total, 2) << "two steps for the one field with a store";
  EXPECT_EQ(Signature(), kCurrentSignature);
  EXPECT_EQ(u.versionShown, "V10.1L");
  EXPECT_EQ(PageTag(field, 1), kLogicalPageTag);
  EXPECT_EQ(PageTag(field, 2), kLogicalPageTag);
  PostedCommands();
  Command(21004);
}

TEST_F(FacilityUpgradeTest, AV850LFacilityIsWidenedAndConvertedAndAFacilityWithoutFieldStoresFinishesAtOnce) {
  MakeFacility("Alpha1", "Alpha1", "ProjectData for Brinvexo STROVAN V8.5L");
  hubrix_double::Reset();
  Upgraded u = Upgrade({IDYES}, [] { AnswerConversion(0); });
  EXPECT_EQ(Questions(), std::vector<int>{102});
  EXPECT_EQ(Signature(), kCurrentSignature);
  EXPECT_EQ(u.versionShown, "V10.1L");
  PostedCommands();
  Command(21004);

  MakeFacility("Gamma", "Gamma", projexa::kInterruptedSignature, "Title", "", false);
  strcpy(system.project_name, "Gamma");
  hubrix_double::Reset();
  Enter();
  u = Upgrade({}, [] { AnswerConversion(0); });
  EXPECT_EQ(common::PageRun().total, 0);
  EXPECT_EQ(projexa::Conversion().result, 1);
  EXPECT_EQ(Signature("C:\\Projects\\Gamma.All\\Gamma.Let"), kCurrentSignature);
  PostedCommands();
  Command(21004);
}

TEST_F(FacilityUpgradeTest, AConversionThatFailsLeavesTheInterruptedSignature) {
  MakeFacility("Alpha1", "Alpha1", projexa::kInterruptedSignature);
  // Field 1's store carries another signature: it does not open for the conversion.
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Alpha1.All\\MEZO_1\\Mezo.Dat", 1), 0);
  DataBaseNameWrite(9, 0, 1, "Something else");
  DataBaseUnitClose(9);
  hubrix_double::Reset();
  const Upgraded u = Upgrade({}, [] {
    AnswerConversion(IDCANCEL);
    standin::ui::AnswerNextBox(IDOK);
  });
  EXPECT_EQ(projexa::Conversion().result, 0);
  EXPECT_EQ(Signature(), projexa::kInterruptedSignature);
  EXPECT_EQ(u.versionShown, "V?.??");
  PostedCommands();
  Command(21004);
}

}  // namespace
}  // namespace projexatest

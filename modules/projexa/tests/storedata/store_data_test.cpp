// The store data dialog "LetesitDataBox" (what it shows, the compression of the project and field
// stores and a compression whose rename fails) and the persons dialog "PecsetDialogBox".
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <standin/fault.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "panel/facility_panel.h"
#include "projexa_fixture.h"
#include "storedata/store_data.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr char kStoreDataFieldStore[] = "C:\\Projects\\Abc.All\\MEZO_1\\Mezo.Dat";
constexpr char kFieldWork[] = "C:\\Projects\\Abc.All\\MEZO_1\\Mezo.Tmp";

class StoreDataTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature, "Alpha", "Kiss Anna");
    Enter();
    strcpy(system.project_name, "Abc");
    ASSERT_EQ(projexa::OpenCurrentProject(nullptr, 1), 0);
  }
  void TearDown() override {
    projexa::CloseCurrentProject(nullptr, 0);
    ProjexaFixture::TearDown();
  }

  // The field store gets a kept segment and lost space: a large element written and deleted.
  void MakeLostSpace() {
    const int unit = common::Stores().fieldUnit;
    ASSERT_GE(DataBaseSegmensWrite(unit, 3, 7, 1, "kept data", 10), 0);
    std::vector<char> big(200000, 'x');
    ASSERT_GE(DataBaseSegmensWrite(unit, 3, 8, 1, big.data(), static_cast<int>(big.size())), 0);
    ASSERT_GE(DataBaseDeleteElem(unit, 3, 8), 0);
    ASSERT_GE(DataBaseUnitCloseOpen(unit), 0);
  }
  long Lost(int unit) {
    long lost = -1, size = -1;
    EXPECT_GE(DataBaseGetLostSpace(unit, &lost, &size), 0);
    return lost;
  }
  std::string KeptData(int unit) {
    char text[16] = {0};
    DataBaseSegmensRead(unit, 3, 7, 1, text, sizeof text, nullptr);
    return text;
  }

  // The dialog of a kind opened and its items read, then closed with the button.
  std::map<int, std::string> Shown(int kind, std::vector<standin::ui::ControlAction> actions = {}) {
    std::map<int, std::string> shown;
    actions.insert(actions.begin(), RunCode([&](HWND dialog) {
                     for (int control = 2041; control <= 2048; ++control) shown[control] = Item(dialog, control);
                     shown[1] = IsWindowEnabled(GetDlgItem(dialog, IDOK)) ? "enabled" : "disabled";
                   }));
    standin::ui::AnswerNextDialog("LetesitDataBox", IDCANCEL, actions);
    projexa::ShowLetesitDataBox(nullptr, kind);
    return shown;
  }
};

TEST_F(StoreDataTest, ShowsTheProjectStoreWithItsSizesAndOkByTheWritePermission) {
  std::map<int, std::string> shown = Shown(projexa::kProjectStoreKind);
  EXPECT_EQ(shown[2042], "C:\\Projects\\Abc.All\\Abc.Let");
  EXPECT_EQ(shown[2041], "A l\xe9tes\xedtm\xe9ny adat\xe1llom\xe1nya");
  long lost = 0, size = 0;
  ASSERT_GE(DataBaseGetLostSpace(common::Stores().projectUnit, &lost, &size), 0);
  char text[64];
  snprintf(text, sizeof text, "%10li. (byte)", size);
  EXPECT_EQ(shown[2046], text);
  if (lost == 0) {
    EXPECT_EQ(shown[2048], "0.00 (%)");
  }
  EXPECT_EQ(shown[1], "enabled");

  ond->project_writable = 0;
  shown = Shown(projexa::kProjectStoreKind);
  EXPECT_EQ(shown[1], "disabled");
  EXPECT_EQ(shown[2042], "C:\\Projects\\Abc.All\\Abc.Let");
}

TEST_F(StoreDataTest, LostShareIsZeroWithoutLostSpaceOrSize) {
  EXPECT_DOUBLE_EQ(projexa::LostShare(0, 4096), 0.0);
  EXPECT_DOUBLE_EQ(projexa::LostShare(100, 0), 0.0);
  EXPECT_DOUBLE_EQ(projexa::LostShare(-5, 100), 0.0);
  EXPECT_DOUBLE_EQ(projexa::LostShare(25, 100), 25.0);
}

TEST_F(StoreDataTest, OkCompressesTheFieldStoreInPlaceAndReopensItForWriting) {
  MakeLostSpace();
  const int unit = common::Stores().fieldUnit;
  ASSERT_GT(Lost(unit), 0);
  std::map<int, std::string> shown = Shown(projexa::kFieldStoreKind, {ClickOn(IDOK)});
  EXPECT_EQ(shown[2042], kStoreDataFieldStore);
  EXPECT_EQ(shown[2041], "Az aktu\xe1lis mez\xf5 adat\xe1llom\xe1nya");
  EXPECT_EQ(Lost(unit), 0);
  EXPECT_TRUE(IsDataBaseWrite(unit));
  EXPECT_EQ(KeptData(unit), "kept data");
  EXPECT_EQ(GetFileAttributesA(kFieldWork), INVALID_FILE_ATTRIBUTES);
  // The reopened store takes writes in its unit.
  EXPECT_GE(DataBaseSegmensWrite(unit, 3, 9, 1, "new", 4), 0);
}

TEST_F(StoreDataTest, AFailedRenameThroughTheDialogLeavesTheStoreInUse) {
  MakeLostSpace();
  const int unit = common::Stores().fieldUnit;
  const long lostBefore = Lost(unit);
  Shown(projexa::kFieldStoreKind, {RunCode([](HWND) { standin::FailNthFileCall(standin::FileCall::Move, 1); }),
                                   ClickOn(IDOK)});
  standin::ResetFileFaults();
  EXPECT_TRUE(IsDataBaseWrite(unit));
  EXPECT_EQ(Lost(unit), lostBefore);
  EXPECT_EQ(KeptData(unit), "kept data");
  EXPECT_EQ(GetFileAttributesA(kFieldWork), INVALID_FILE_ATTRIBUTES);
}

TEST_F(StoreDataTest, RebuildWidensTheFieldLevelOfTheProjectStore) {
  const int unit = common::Stores().projectUnit;
  ASSERT_GE(ReduceDataHiearc(unit, 2, 128), 0);
  ASSERT_GE(SetDataNewHiearc(unit, 2, 128), 0);
  EXPECT_EQ(projexa::RebuildProjectStoreHierarchy(nullptr), 0);
  int capacity = 0;
  ASSERT_GE(GetHiearcElems(unit, 2, &capacity), 0);
  EXPECT_EQ(capacity, 255);
  EXPECT_TRUE(IsDataBaseWrite(unit));
  EXPECT_EQ(GetProjectDataVersion(unit), 39);
}

class PersonsTest : public StoreDataTest {
 protected:
  std::string StoredBoss() {
    ProjectHeaderRecord h;
    memset(&h, 0, sizeof h);
    DataBaseSegmensRead(common::Stores().projectUnit, 1, 1, 1, &h, sizeof h, nullptr);
    return std::string(h.text_219, strnlen(h.text_219, sizeof h.text_219));
  }
};

TEST_F(PersonsTest, OkWithANewBossWritesTheHeader) {
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDOK, {TypeText(2052, "Kiss P\xe9ter"), TypeText(32108, "Nyolcadik")});
  projexa::ShowPecsetDialog(nullptr);
  EXPECT_EQ(StoredBoss(), "Kiss P\xe9ter");
  EXPECT_STREQ(common::Stores().header.text_219, "Kiss P\xe9ter");
  EXPECT_STREQ(reinterpret_cast<const char*>(&common::Stores().header) + 343, "Nyolcadik");
}

TEST_F(PersonsTest, OkWithoutAChangeWritesNothing) {
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  std::string owner;
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDOK, {RunCode([&](HWND d) { owner = Item(d, 2051); })});
  projexa::ShowPecsetDialog(nullptr);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  EXPECT_FALSE(projexa::State().personsChanged);
  EXPECT_EQ(owner, "Kiss Anna");
}

TEST_F(PersonsTest, AddWithAnEmptyTextAddsNothingAndAddWithATextKeepsIt) {
  const std::string ini = std::string(host->install_root) + "ZarvoWin32\\UserSettings\\PlansName.Ini";
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDCANCEL, {TypeText(2052, ""), ClickOn(32301)});
  projexa::ShowPecsetDialog(nullptr);
  char value[64] = {0};
  GetPrivateProfileStringA("Boss", "Modul0", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "");
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDCANCEL, {TypeText(2052, "Nagy \xc9va"), ClickOn(32301)});
  projexa::ShowPecsetDialog(nullptr);
  GetPrivateProfileStringA("Boss", "Modul0", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "Nagy \xc9va");
  EXPECT_EQ(StoredBoss(), "");
}

TEST_F(PersonsTest, AReadOnlyFacilityShowsThePersonsWithEditingOff) {
  ond->project_writable = 0;
  std::vector<int> enabled;
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDCANCEL, {RunCode([&](HWND d) {
                                  for (int c : {2052, 32108, 32201, 32308, IDOK})
                                    if (IsWindowEnabled(GetDlgItem(d, c))) enabled.push_back(c);
                                })});
  projexa::ShowPecsetDialog(nullptr);
  EXPECT_TRUE(enabled.empty());
}

}  // namespace
}  // namespace projexatest

// The material picker's tree face over the project's material store: what a cancel and a choice
// hand back, the outdated and property questions on OK, the caller's material as the start, the
// position file, and the article code that the picker shows but never writes.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "frame/material_property_box.h"
#include "libs/masterdialogs/material_records.h"
#include "materials/material_picker.h"
#include "material_store_fixture.h"
#include "pickora_fixture.h"
#include "records/system_state_block.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr int kMaterialPickerUnit = 12;
constexpr int kMaterialPickerProject = 0x02;
const char kMaterialPickerFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";
const char kMaterialPickerStateFile[] = "ZarvoWin32/Projects/Demo.All/Anyagok.Sta";

class MaterialPickerTest : public DemoStorePickerTest {
 protected:
  MaterialPickerTest() : DemoStorePickerTest(kMaterialPickerUnit) {}
  void BuildStore() override { BuildMaterialStore(kMaterialPickerUnit, kMaterialPickerFolder); }
  struct Outputs {
    int subGroup = 7, material = 0;
    char subGroupName[41] = "old", materialName[41] = "old", code[15] = "old";
  };
  int Pick(Outputs& o, int requiredKind = 0, char* source = nullptr) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetAnyag(mainWindow, &o.subGroup, &o.material, o.subGroupName, o.materialName, o.code, kMaterialPickerProject, source,
                    requiredKind);
  }
  static int Questions() { return static_cast<int>(hubrix_double::CallsOf("StrovanBoxQuestion").size()); }
};

TEST_F(MaterialPickerTest, ACancelLeavesNoneAndTheStoreClosed) {
  Outputs o;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", IDCANCEL, {PickRow(1314, 1)});
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(o.subGroup, -1);
  EXPECT_EQ(o.material, -1);
  EXPECT_STREQ(o.subGroupName, "");
  EXPECT_STREQ(o.materialName, "");
  EXPECT_STREQ(o.code, "");
  EXPECT_FALSE(root->Exists(kMaterialPickerStateFile)) << "no position written";
  EXPECT_FALSE(UnitOpen(kMaterialPickerUnit));
  EXPECT_EQ(common::Module().resources, nullptr);
}

TEST_F(MaterialPickerTest, AChoiceHandsBackTheMaterialAndLeavesItsStoreOpen) {
  Outputs o;
  std::string shownCode;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {RunCode([&](HWND d) {
                                  char text[16] = {0};
                                  GetDlgItemTextA(d, 1221, text, sizeof text);
                                  shownCode = text;
                                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1303))) << "no editing";
                                }),
                                                         ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 1);
  EXPECT_EQ(shownCode, "CODE-10") << "the first group, sub-group and material are shown";
  EXPECT_EQ(o.subGroup, 1);
  EXPECT_EQ(o.material, 1);
  EXPECT_STREQ(o.subGroupName, "Csosaru");
  EXPECT_STREQ(o.materialName, "KS 10");
  EXPECT_STREQ(o.code, "CODE-10");
  EXPECT_TRUE(UnitOpen(kMaterialPickerUnit)) << "the caller reads on and closes it";
  EXPECT_EQ(table->kinds[pickora::kMaterialMakerKind].qualified, 0);
}

TEST_F(MaterialPickerTest, TheChosenRowIsRememberedInThePositionFileAndOpensTheNextChoice) {
  Outputs o;
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {PickRow(1314, 1), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 1);
  EXPECT_EQ(o.material, 2);
  const std::string stored = root->ReadFile(kMaterialPickerStateFile);
  ASSERT_EQ(stored.size(), sizeof(datora::MaterialSelection));
  datora::MaterialSelection s;
  memcpy(&s, stored.data(), sizeof s);
  EXPECT_EQ(s.material, 2);
  EXPECT_EQ(s.changed, 255);
  DataBaseUnitClose(kMaterialPickerUnit);
  Outputs again;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {ClickOn(IDOK)});
  EXPECT_EQ(Pick(again), 1);
  EXPECT_EQ(again.material, 2) << "opened on the remembered material";
}

TEST_F(MaterialPickerTest, OkAsksAboutAnOutdatedMaterialAndAMissingProperty) {
  struct Case {
    int row;            // material row: 0 KS 10 (kind 2), 1 KS 16 (outdated, no property)
    int requiredKind;
    int answer;         // of every question
    int result, questions;
    bool dialogStays;   // after the first OK
    const char* why;
  };
  const Case cases[] = {
      {0, 2, IDYES, 1, 0, false, "the required kind: no question"},
      {0, 3, IDNO, 0, 1, true, "another kind: No keeps the dialog"},
      {0, 3, IDCANCEL, 0, 1, false, "Cancel ends the picker without a choice"},
      {1, 0, IDNO, 0, 1, true, "an outdated material: No keeps the dialog"},
      {1, 0, IDYES, 1, 1, false, "Yes takes it"},
  };
  for (const Case& c : cases) {
    DataBaseUnitClose(kMaterialPickerUnit);
    hubrix_double::Reset();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    bool stays = false;
    Outputs o;
    standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {PickRow(1314, c.row), RunCode([&](HWND d) {
                                    SendMessageA(d, WM_COMMAND, IDOK, 0);
                                    stays = IsWindow(d) && IsWindowVisible(d);
                                    if (stays) SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
                                  })});
    EXPECT_EQ(Pick(o, c.requiredKind), c.result) << c.why;
    EXPECT_EQ(Questions(), c.questions) << c.why;
    EXPECT_EQ(stays, c.dialogStays) << c.why;
    if (c.requiredKind == 3 && c.questions) {
      const auto asked = hubrix_double::CallsOf("StrovanBoxQuestion");
      EXPECT_NE(asked[0].texts[0].find("De a kiv\xe1lasztott elemnek nincs ilyen tulajdons\xe1ga!"), std::string::npos);
    }
  }
}

TEST_F(MaterialPickerTest, ThePropertyQuestionNamesTheRequiredKindAndTheSwitchSilencesIt) {
  pickora::MaterialPickerState& p = pickora::MaterialPicker();
  ASSERT_EQ(DataBaseUnitOpen(kMaterialPickerUnit, "C:\\ZarvoWin32\\Projects\\Demo.All\\Anyagok.Msf", 0), 0);
  struct Case {
    int required, propertyError, questions, stringId;
  };
  for (const Case& c : {Case{3, 0, 1, 1678}, Case{5, 0, 1, 1598}, Case{3, 1, 0, 0}}) {
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
    p.requiredKind = c.required;
    p.propertyError = c.propertyError;
    const int answer = pickora::AskMaterialPropertyMismatch(mainWindow, kMaterialPickerUnit, 2);
    EXPECT_EQ(answer, c.questions ? IDNO : 1);
    EXPECT_EQ(Questions(), c.questions);
    if (c.stringId) {
      const auto names = hubrix_double::CallsOf("VrSysString");
      ASSERT_FALSE(names.empty());
      EXPECT_EQ(names[0].numbers[0], c.stringId);
    }
  }
  p = pickora::MaterialPickerState();
}

TEST_F(MaterialPickerTest, AGroupWithoutSubGroupsShowsTheUnnamedTextsAndChoosesNothing) {
  Outputs o;
  std::string subGroup, material;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {PickRow(1302, 1), ReadTexts({{1307, &subGroup}, {1313, &material}}), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(subGroup, "Nincs elnevezve...");
  EXPECT_EQ(material, "Nincs elnevezve...");
  EXPECT_EQ(o.material, -1);
  EXPECT_FALSE(UnitOpen(kMaterialPickerUnit));
}

TEST_F(MaterialPickerTest, TheCallersMaterialIsTheStartAndTheArticleCodeIsNeverWritten) {
  Outputs o;
  o.material = 2;
  char source[] = "";
  bool readOnly = false;
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {RunCode([&](HWND d) {
                                  readOnly = (GetWindowLongA(GetDlgItem(d, 1221), GWL_STYLE) & ES_READONLY) != 0;
                                  SetDlgItemTextA(d, 1221, "TYPED");
                                }),
                                                         PickRow(1314, 0), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o, 0, source), 1);
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(o.material, 1);
  ASSERT_TRUE(UnitOpen(kMaterialPickerUnit)) << "left open after the choice";
  ReadArticleCode(kMaterialPickerUnit, 3, 2);
  EXPECT_STREQ(common::ElementRecords().code, "CODE-16") << "the store keeps its code";

  DataBaseUnitClose(kMaterialPickerUnit);
  Outputs caller;
  caller.material = 2;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", 0, {ClickOn(IDOK)});
  EXPECT_EQ(Pick(caller, 0, source), 1);
  EXPECT_EQ(caller.material, 2) << "the caller's material is shown first";
  EXPECT_STREQ(caller.subGroupName, "Csosaru");
}

TEST_F(MaterialPickerTest, TheCostDataAreShownFromThePickersOwnResourcesAndNotWritten) {
  Outputs o;
  bool shown = false;
  standin::ui::AnswerNextDialog("EgyebAnyagBox", IDCANCEL, {RunCode([&](HWND) {
                                  standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK, {RunCode([&](HWND) { shown = true; })});
                                }),
                                                             ClickOn(1220)});
  EXPECT_EQ(Pick(o), 0);
  EXPECT_TRUE(shown);
}

TEST(MaterialSelectionRecord, IsReadAsStored) {
  datora::MaterialSelection s;
  memset(&s, 'x', sizeof s);
  s.group = 3;
  s.subGroup = 0;
  s.material = -200;
  datora::RepairMaterialSelection(s, "none");
  EXPECT_EQ(s.changed, 255);
  EXPECT_EQ(s.group, 3);
  EXPECT_EQ(s.groupName[40], 0) << "a name ends inside its field";
  EXPECT_EQ(s.subGroup, -1);
  EXPECT_STREQ(s.subGroupName, "none");
  EXPECT_EQ(s.material, -1);
  EXPECT_STREQ(s.materialName, "none");
}

}  // namespace
}  // namespace pickoratest

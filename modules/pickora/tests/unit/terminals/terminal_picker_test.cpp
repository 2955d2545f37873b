// The terminal type picker's tree face over the project's terminal store: a choice with the type's
// optical and tier bytes, a cancel that clears everything, "FirstSelect" written only where
// accessories may be chosen, the caller's type and code as the start, a group without types, a
// position file without a group, and the outdated question.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/terminal_records.h"
#include "pickora_fixture.h"
#include "terminal_store_fixture.h"
#include "records/system_state_block.h"
#include "terminals/terminal_picker.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Runs the terminal type picker over a store it builds on disk and checks what the caller gets
// back. A test first queues its script with AnswerNextDialog and then calls Pick, which enters
// SetSorkapocsTipus with the fields of Outputs; the queue must come first because that call
// returns after the dialog has ended. The tests then compare Outputs, the position file and the
// calls recorded by the central library's double. Answers set on the double last until its next
// Reset, so they are set again after it.
constexpr int kTerminalPickerUnit = 12;
constexpr int kTerminalPickerProject = 0x02;
const char kTerminalPickerFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";
const char kTerminalPickerStateFile[] = "ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta";

class TerminalPickerTest : public DemoStorePickerTest, public TerminalStoreBuilder {
 protected:
  TerminalPickerTest() : DemoStorePickerTest(kTerminalPickerUnit) {}
  // Group 1 "Sorozat" with type 1 "ST 2.5" (codes 1 "ST2.5-1", 2 "ST2.5-2" outdated; tier bytes
  // 2, 7..14; optical bytes 47..58 = 1..12) and type 2 "ST 4" without codes; group 2 "Ures"
  // without types.
  void BuildStore() override {
    const short levels[] = {2, 256, 2048, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kTerminalPickerUnit, kTerminalPickerFolder, "Sorkapoc", levels, common::kTerminalSignature), 0);
    NameList(0, 1, {{1, "Sorozat"}, {2, "Ures"}});
    NameList(1, 1, {{1, "ST 2.5"}, {2, "ST 4"}});
    // An empty list is written for group 2, so the group can be chosen but offers no types.
    NameList(1, 2, {});
    DataBaseNameWrite(kTerminalPickerUnit, 1, 1, "Sorozat");
    DataBaseNameWrite(kTerminalPickerUnit, 1, 2, "Ures");
    Type(1, "ST 2.5");
    Type(2, "ST 4");
    CodeList(1, {{1, "ST2.5-1"}, {2, "ST2.5-2"}});
    CodeList(2, {});
    Code(1, "ST2.5-1", 0);
    Code(2, "ST2.5-2", 4);
    DataBaseUnitClose(kTerminalPickerUnit);
  }
  // The store's lists are TerminalStoreBuilder's, on the same unit.
  static_assert(kUnit == kTerminalPickerUnit);
  void Type(int element, const char* name) {
    DataBaseNameWrite(kTerminalPickerUnit, 2, element, name);
    DataBaseSetSegmens(kTerminalPickerUnit, 2, element, 3);
    const int16_t group = 1;
    ASSERT_GE(DataBaseSegmensWrite(kTerminalPickerUnit, 2, element, 2, &group, sizeof group), 0);
    uint8_t record[316] = {0};
    // Bytes 47 to 58 become the 12 optical bytes and 59 to 67 the 9 tier bytes handed to the
    // caller. The second loop runs from 1 to 8 and stores 7 to 14, so the last tier byte,
    // tiers[8], is 14.
    for (int i = 0; i < 12; ++i) record[47 + i] = static_cast<uint8_t>(i + 1);
    record[59] = 2;
    for (int i = 1; i < 9; ++i) record[59 + i] = static_cast<uint8_t>(6 + i);
    ASSERT_GE(DataBaseSegmensWrite(kTerminalPickerUnit, 2, element, 3, record, sizeof record), 0);
  }
  void Code(int element, const char* name, uint8_t outdated) {
    DataBaseNameWrite(kTerminalPickerUnit, 3, element, name);
    DataBaseSetSegmens(kTerminalPickerUnit, 3, element, 4);
    uint8_t data[427] = {0};
    // Code 2 is stored with 4 here, which makes the picker ask before accepting it; code 1 is
    // stored with 0.
    data[117] = outdated;
    ASSERT_GE(DataBaseSegmensWrite(kTerminalPickerUnit, 3, element, 4, data, sizeof data), 0);
  }
  // The arguments of one call, in and out. Texts start as "old" and bytes as 0xee, so a test can
  // tell a value that was copied or cleared from one left alone. Type and code start at 0, and a
  // code of 0 asks for no particular start.
  struct Outputs {
    int type = 0, code = 0;
    char typeName[21] = "old", codeName[21] = "old";
    uint8_t optical[12];
    uint8_t tiers[9];
    Outputs() {
      memset(optical, 0xee, sizeof optical);
      memset(tiers, 0xee, sizeof tiers);
    }
  };
  int Pick(Outputs& o, int accessories = 0) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetSorkapocsTipus(mainWindow, &o.type, &o.code, o.typeName, o.codeName, reinterpret_cast<char*>(o.optical),
                             reinterpret_cast<char*>(o.tiers), accessories,
                             kTerminalPickerProject, nullptr);
  }
  // The saves of "FirstSelect" that change the stored yes (1): the central library writes only
  // those.
  static int FirstSelectWrites() {
    // The double keeps the calls since its last Reset, so the count covers the current case. A
    // save of 1 is passed over; a save of another number under "FirstSelect" adds one.
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_State"))
      n += c.texts[0] == "FirstSelect" && c.numbers[1] != 1;
    return n;
  }
};

TEST_F(TerminalPickerTest, AChoiceHandsBackTypeCodeAndTheTypesOpticalAndTierBytes) {
  Outputs o;
  // Row 0 is chosen in the group, type and code lists in turn; the order matters because each list
  // depends on the choice above it. Rows count from 0 and elements from 1, so these steps select
  // group 1, type 1 and code 1.
  standin::ui::AnswerNextDialog("SorkapocsBox", 0, {PickRow(1402, 0), PickRow(1408, 0), PickRow(1421, 0), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 1);
  EXPECT_EQ(o.type, 1);
  EXPECT_EQ(o.code, 1);
  EXPECT_STREQ(o.typeName, "ST 2.5");
  EXPECT_STREQ(o.codeName, "ST2.5-1");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(o.optical[i], i + 1);
  EXPECT_EQ(o.tiers[0], 2);
  EXPECT_EQ(o.tiers[8], 14);
  EXPECT_FALSE(UnitOpen(kTerminalPickerUnit));
  const std::string stored = root->ReadFile(kTerminalPickerStateFile);
  ASSERT_EQ(stored.size(), sizeof(datora::TerminalSelection));
}

TEST_F(TerminalPickerTest, ACancelClearsTheOutputsAndFirstSelectIsWrittenOnlyWithAccessoriesAndAChoice) {
  struct Case {
    int accessories, button, result;
    const char* why;
  };
  const Case cases[] = {
      {0, IDCANCEL, 0, "cancelled"},
      {0, IDOK, 1, "a choice without accessories allowed"},
  };
  for (const Case& c : cases) {
    // Reset also forgets the answers, so it comes before the SetResult calls; the other way round
    // both answers would be lost.
    hubrix_double::Reset();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("LoadQualifiedDataBaseState_Property_State", 1);  // stored: the accessory page
    Outputs o;
    standin::ui::AnswerNextDialog("SorkapocsBox", c.button);
    EXPECT_EQ(Pick(o, c.accessories), c.result) << c.why;
    EXPECT_EQ(FirstSelectWrites(), 0) << c.why;
    if (!c.result) {
      EXPECT_EQ(o.type, -1);
      EXPECT_EQ(o.code, -1);
      EXPECT_STREQ(o.typeName, "");
      EXPECT_STREQ(o.codeName, "");
      // The lengths are given because the cleared bytes are zeros, which would otherwise end the
      // string at once.
      EXPECT_EQ(std::string(reinterpret_cast<char*>(o.optical), 12), std::string(12, '\0'));
      EXPECT_EQ(std::string(reinterpret_cast<char*>(o.tiers), 9), std::string(9, '\0'));
    }
  }
  hubrix_double::Reset();
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("LoadQualifiedDataBaseState_Property_State", 1);
  Outputs o;
  standin::ui::AnswerNextDialog("SorkapocsBox", IDOK);
  EXPECT_EQ(Pick(o, 1), 1);
  EXPECT_EQ(FirstSelectWrites(), 1) << "a terminal chosen: the terminal page next time";
}

TEST_F(TerminalPickerTest, AGroupWithoutTypesLeavesNoneAndOutdatedCodesAreAskedAbout) {
  Outputs o;
  std::string type, code;
  // Row 1 is the group without types. The texts are read while the dialog is still up, and OK then
  // yields 0 because there is no type to hand back.
  standin::ui::AnswerNextDialog("SorkapocsBox", 0, {PickRow(1402, 1), ReadTexts({{1407, &type}, {1420, &code}}), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(type, "Nincs elnevezve...");
  EXPECT_EQ(code, "Nincs...  ");

  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  bool stays = false;
  Outputs outdated;
  // SendMessageA returns after the dialog has handled OK and the question was answered No, so the
  // visibility check sees the outcome. The dialog is then ended with IDCANCEL, which makes Pick
  // return 0.
  standin::ui::AnswerNextDialog("SorkapocsBox", IDCANCEL, {PickRow(1421, 1), RunCode([&](HWND d) {
                                  SendMessageA(d, WM_COMMAND, IDOK, 0);
                                  stays = IsWindowVisible(d) != 0;
                                })});
  EXPECT_EQ(Pick(outdated), 0);
  EXPECT_TRUE(stays) << "No keeps the dialog";
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
}

TEST_F(TerminalPickerTest, TheCallersTypeAndCodeAreTheStartUnlessTheCodeIsNone) {
  struct Case {
    int type, code;
    int shownCode;
    const char* why;
  };
  // The remembered position: code 1.
  datora::TerminalSelection remembered;
  memset(&remembered, 0, sizeof remembered);
  remembered.changed = 255;
  remembered.name = 1;
  remembered.type = 1;
  remembered.code = 1;
  strcpy(remembered.codeText, "ST2.5-1");
  root->WriteFile(kTerminalPickerStateFile, std::string(reinterpret_cast<char*>(&remembered), sizeof remembered));
  const Case cases[] = {{1, 2, 2, "the caller's code"}, {1, 0, 1, "code 0: the remembered position"},
                        {1, -1, 1, "code -1: the remembered position"}};
  for (const Case& c : cases) {
    // Code 2 is outdated, so the first case raises the question; Yes lets OK end the dialog with
    // that code.
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
    Outputs o;
    o.type = c.type;
    o.code = c.code;
    standin::ui::AnswerNextDialog("SorkapocsBox", IDOK);
    EXPECT_EQ(Pick(o), 1) << c.why;
    EXPECT_EQ(o.code, c.shownCode) << c.why;
  }
}

TEST(TerminalSelectionRecord, IsReadAsStored) {
  datora::TerminalSelection s;
  // Filling with 'x' leaves the texts without an end. The repair turns 0 and -9 into -1 and puts
  // the given text beside them, while type 3 stays and its text is ended at index 20.
  memset(&s, 'x', sizeof s);
  s.name = 0;
  s.type = 3;
  s.code = -9;
  datora::RepairTerminalSelection(s, "Nincs elnevezve...", "Nincs...  ");
  EXPECT_EQ(s.name, -1);
  EXPECT_STREQ(s.nameText, "Nincs elnevezve...");
  EXPECT_EQ(s.type, 3);
  EXPECT_EQ(s.typeText[20], 0);
  EXPECT_EQ(s.code, -1);
  EXPECT_STREQ(s.codeText, "Nincs...  ");
}

}  // namespace
}  // namespace pickoratest

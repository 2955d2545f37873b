// A maker's notice on a choice from its catalogue: which item it questions, what it says, and in
// the terminal dialog over a maker's catalogue the recommended replacement taken or the choice kept.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix_double.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "pickora_fixture.h"
#include "terminal_store_fixture.h"
#include "terminals/terminal_picker.h"
#include "terminals/terminal_recommend.h"

// Checks when a maker's notice is raised, what it says, and how it steers the terminal dialog. The
// first tests call the deciding and text functions directly with byte records built in place.
// CatalogueNoticeTest goes through the whole picker: SetUp writes a store on one unit, closes it
// and opens it again as a maker's store on another, and Pick then runs the dialog over it. Scripts
// are queued before the dialogs they answer, with the notice's script queued from inside the
// catalogue's own, because the notice opens while the catalogue dialog is still running.
extern "C" int SetSorkapocsTipus(HWND owner, int* type, int* code, char* typeName, char* codeName, char* optical,
                                 char* tiers, int accessories, int scopeFlags, char* source);

namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

TEST(NotRecommendedKind, FollowsTheFlagsOfTheChosenItemsInsideAMakersCatalogue) {
  // The flags looked at are byte 102 of a type record, 117 of a code, 1 of an accessory type and
  // 105 of an accessory; a record left at zero stands for a current item.
  uint8_t outdatedType[316] = {0}, replacedType[316] = {0}, currentType[316] = {0};
  outdatedType[102] = 1;
  replacedType[102] = 4;
  // The replacement's id is a 32-bit number; together with flag 4 it makes the type one with a
  // replacement.
  const int32_t element = 7;
  memcpy(replacedType + pickora::kReplacementsAt, &element, sizeof element);
  uint8_t outdatedCode[427] = {0}, currentCode[427] = {0}, evenCode[427] = {0};
  outdatedCode[117] = 1;
  evenCode[117] = 2;  // a flag without bit 0
  uint8_t outdatedAccessoryType[183] = {0}, accessoryType[183] = {0};
  outdatedAccessoryType[1] = 1;
  uint8_t outdatedAccessory[415] = {0}, accessory[415] = {0};
  outdatedAccessory[105] = 1;
  // A flagged type is reported before its code: the type with a replacement wins although the code
  // is flagged as well. With a type record the code's flag 2 is enough; without one bit 0 is
  // needed, so 2 gives no notice and 1 does. A maker position of 3 against format 2, or of -1,
  // silences the notice even for an outdated type.
  struct Case {
    const char* what;
    int maker, format;
    bool accessories;
    const uint8_t *type, *code, *accessoryType, *accessoryData;
    int kind;
  } cases[] = {
      {"an outdated type without replacement", 1, 3, false, outdatedType, currentCode, nullptr, nullptr, pickora::kOutdatedType},
      {"an outdated type with a replacement", 2, 3, false, replacedType, outdatedCode, nullptr, nullptr,
       pickora::kTypeWithReplacement},
      {"a current type's outdated code", 1, 1, false, currentType, evenCode, nullptr, nullptr, pickora::kOutdatedCode},
      {"a code without a type by bit 0 only", 1, 1, false, nullptr, evenCode, nullptr, nullptr, pickora::kNoNotice},
      {"a code without a type, bit 0", 1, 1, false, nullptr, outdatedCode, nullptr, nullptr, pickora::kOutdatedCode},
      {"nothing flagged", 1, 3, false, currentType, currentCode, nullptr, nullptr, pickora::kNoNotice},
      {"a maker past the catalogue's format", 3, 2, false, outdatedType, nullptr, nullptr, nullptr, pickora::kNoNotice},
      {"a store of no known maker", -1, 3, false, outdatedType, nullptr, nullptr, nullptr, pickora::kNoNotice},
      {"an outdated accessory type", 1, 3, true, nullptr, nullptr, outdatedAccessoryType, outdatedAccessory,
       pickora::kOutdatedAccessoryType},
      {"a current accessory type's outdated code", 1, 3, true, nullptr, nullptr, accessoryType, outdatedAccessory,
       pickora::kOutdatedAccessoryCode},
      {"an accessory code without a type", 1, 3, true, nullptr, nullptr, nullptr, outdatedAccessory,
       pickora::kOutdatedAccessoryCode},
      {"a current accessory", 1, 3, true, nullptr, nullptr, accessoryType, accessory, pickora::kNoNotice},
  };
  for (const Case& c : cases) {
    pickora::RecommendFacts f;
    f.makerPosition = c.maker;
    f.catalogueFormat = c.format;
    f.accessories = c.accessories;
    f.typeRecord = c.type;
    f.codeData = c.code;
    f.accessoryTypeRecord = c.accessoryType;
    f.accessoryData = c.accessoryData;
    EXPECT_EQ(pickora::NotRecommendedKindOf(f), c.kind) << c.what;
  }
}

TEST(NotRecommendedTexts, NameTheMakerAndTheItemByKind) {
  const std::string maker = pickora::MakerDisplayName(1, "Weidmuller");
  // The name goes in as plain ASCII; position 1 gets its display form with the accented letter,
  // while -1 leaves the given name as it is.
  EXPECT_EQ(maker, "Weidm\xfcller");
  EXPECT_EQ(pickora::MakerDisplayName(-1, "ACME"), "ACME");
  EXPECT_EQ(pickora::NotRecommendedTitle("Figyelem:", maker), "Figyelem: 'Weidm\xfcller' \xfczenete:");
  // Accented letters are single bytes here. A hex escape takes in all hex digits that follow it,
  // so the literals are broken before "dsz" and "bbiakban"; joined up, the d or b would become
  // part of the escape.
  EXPECT_EQ(pickora::NotRecommendedMessage(pickora::kOutdatedCode, maker, "ST 2.5", "ST2.5-2"),
            "A 'Weidm\xfcller' a kiv\xe1lasztott: [ST 2.5] - [ST2.5-2] sorkapocs k\xf3" "dsz\xe1mot a tov\xe1"
            "bbiakban m\xe1r nem aj\xe1nlja haszn\xe1latra!");
  // An accessory type's message names the type alone, without a second pair of brackets for the
  // code.
  EXPECT_EQ(pickora::NotRecommendedMessage(pickora::kOutdatedAccessoryType, maker, "Veglap", ""),
            "A 'Weidm\xfcller' a kiv\xe1lasztott: [Veglap] tartoz\xe9k t\xedpust a tov\xe1"
            "bbiakban m\xe1r nem aj\xe1nlja haszn\xe1latra!");
  EXPECT_EQ(pickora::NotRecommendedAdvice(pickora::kOutdatedAccessoryCode),
            "V\xe1lasszon helyette m\xe1sik tartoz\xe9k k\xf3" "dsz\xe1mot!");
  EXPECT_EQ(pickora::NotRecommendedAdvice(pickora::kTypeWithReplacement), "") << "the template's own advice";
}

// The catalogue's page inside its tab control.
HWND TerminalRecommendPage(HWND dialog) { return FindWindowExA(GetDlgItem(dialog, 1651), nullptr, nullptr, nullptr); }

// A row of a list of the catalogue's page chosen as the mouse chooses it.
void TerminalRecommendPickPageRow(HWND dialog, int list, int row) {
  // The lists belong to the page, and GetDlgItem looks at direct children, so asking the dialog
  // itself would not find them.
  HWND page = TerminalRecommendPage(dialog);
  HWND control = GetDlgItem(page, list);
  // Changing the state makes the list send LVN_ITEMCHANGED to its parent, as a click on the row
  // does; focus and selection are set together.
  ListView_SetItemState(control, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The catalogue over a maker's store ("Weidmuller", unit 21): type 1 "OLD 4" of group 1
// is outdated with the replacement type 3 "NEW 4" of group 2.
class CatalogueNoticeTest : public PickoraFixture, public TerminalStoreBuilder {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    CreateDirectoryA("C:\\Makers", nullptr);
    const short levels[] = {2, 256, 2048, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kUnit, "C:\\Makers\\", "Sorkapoc", levels, common::kTerminalSignature), 0);
    NameList(0, 1, {{1, "Sorozat"}, {2, "Uj"}});
    NameList(1, 1, {{1, "OLD 4"}});
    NameList(1, 2, {{3, "NEW 4"}});
    // The old type points to id 3 in the other group, so following the replacement means leaving
    // group 1. Type 3 has flag 0 and no replacement, so it can be accepted without another notice.
    TypeRecord(1, "OLD 4", 1, 3, "NEW 4");
    TypeRecord(3, "NEW 4", 0, 0, "");
    CodeList(1, {{1, "OLD4-1"}});
    CodeList(3, {{2, "NEW4-1"}});
    Code(1, "OLD4-1");
    Code(2, "NEW4-1");
    DataBaseUnitClose(kUnit);
    OpenAsMakerStore(kMakerUnit, table->kinds[pickora::kTerminalMakerKind], "Weidmuller");
  }
  void TearDown() override {
    DataBaseUnitClose(kMakerUnit);
    PickoraFixture::TearDown();
  }
  void TypeRecord(int element, const char* name, uint8_t outdated, int32_t replacement, const char* replacementName) {
    DataBaseNameWrite(kUnit, 2, element, name);
    DataBaseSetSegmens(kUnit, 2, element, 3);
    uint8_t record[316] = {0};
    strcpy(reinterpret_cast<char*>(record), element == 3 ? "32A" : "24A");
    record[45] = 2;
    record[102] = outdated;
    memcpy(record + pickora::kReplacementsAt, &replacement, sizeof replacement);
    // The replacement's name follows its 4-byte id directly; for a type without a replacement the
    // id is 0 and the name empty.
    strcpy(reinterpret_cast<char*>(record) + pickora::kReplacementsAt + 4, replacementName);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 2, element, 3, record, sizeof record), 0);
  }
  // The type and code go in as the start and come out as the choice, so a second call with the
  // same variables begins from the first call's result. The names are discarded, and the optical
  // and tier outputs are passed as null.
  int Pick(int* type, int* code) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    char typeName[21] = {0}, codeName[21] = {0};
    return SetSorkapocsTipus(mainWindow, type, code, typeName, codeName, nullptr, nullptr, 0, 0x20, nullptr);
  }
  static constexpr int kMakerUnit = 21;
};

TEST_F(CatalogueNoticeTest, TheRecommendedReplacementIsTakenOnOkAndTheChoiceKeptWith1515) {
  std::string message, replacement, shownType;
  bool stays = false;
  int columns = 0, railFieldMoved = 0;
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK,
                                {RunCode([&](HWND d) {
                                   // The notice opens inside the SendMessageA call below, which
                                   // does not return before it is closed; its script therefore has
                                   // to be queued first.
                                   standin::ui::AnswerNextDialog("TerminalRecomendedCheckBox", IDOK,
                                                                 {RunCode([&](HWND box) {
                                                                   char text[256] = {0};
                                                                   GetDlgItemTextA(box, 32102, text, sizeof text);
                                                                   message = text;
                                                                   GetDlgItemTextA(box, 10411, text, sizeof text);
                                                                   replacement = text;
                                                                   HWND list = GetDlgItem(box, 1408);
                                                                   HWND header = reinterpret_cast<HWND>(
                                                                       SendMessageA(list, LVM_GETHEADER, 0, 0));
                                                                   columns = static_cast<int>(
                                                                       SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
                                                                   RECT before = {}, after = {};
                                                                   GetWindowRect(GetDlgItem(box, 10412), &before);
                                                                   // Setting the width by message does not report the
                                                                   // end of a drag, so the HDN_ENDTRACKA notification
                                                                   // is built and sent to the box by hand. The field's
                                                                   // left edge is taken before and after, and the
                                                                   // difference shows whether it moved.
                                                                   SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, 130);
                                                                   NMHDR nm = {header, 0, static_cast<UINT>(HDN_ENDTRACKA)};
                                                                   SendMessageA(box, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
                                                                   GetWindowRect(GetDlgItem(box, 10412), &after);
                                                                   railFieldMoved = after.left - before.left;
                                                                 })});
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                   stays = IsWindowVisible(d) != 0;
                                   char text[32] = {0};
                                   GetDlgItemTextA(TerminalRecommendPage(d), 10411, text, sizeof text);
                                   shownType = text;
                                 }),
                                 ClickOn(IDOK)});
  int type = 0, code = 0;
  EXPECT_EQ(Pick(&type, &code), 1);
  // Both sides are cut to 50 characters, so the comparison covers the maker, the bracketed type
  // and one letter of the last word.
  EXPECT_EQ(message.substr(0, 50), std::string("A 'Weidm\xfcller' a kiv\xe1lasztott: [OLD 4] sorkapocs t\xedpust").substr(0, 50));
  EXPECT_EQ(replacement, "NEW 4");
  EXPECT_EQ(columns, 8) << "name, rail, three texts, three values";
  EXPECT_GT(railFieldMoved, 0) << "the field under the rail column follows the wider first column";
  char width[16] = {0};
  // The width of column 0 is stored under Button0; a missing file or key gives the empty default
  // and fails the check.
  GetPrivateProfileStringA("ManufacturerType", "Button0", "", width, sizeof width,
                           "C:\\ZarvoWin32\\UserSettings\\Terminal.ini");
  EXPECT_STREQ(width, "130") << "the list keeps its widths in the catalogue's settings file";
  EXPECT_TRUE(stays) << "the jump keeps the dialog open";
  EXPECT_EQ(shownType, "NEW 4");
  EXPECT_EQ(type, 3) << "the replacement, found in the other group, is the choice";
  EXPECT_EQ(code, 2);

  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK,
                                {RunCode([&](HWND d) {
                                   // The variables still hold type 3 and code 2 from the first
                                   // run, so row 0 of the group list is picked to return to group
                                   // 1, whose one type is the outdated one. The notice comes with
                                   // the click on OK that follows, and its script is queued
                                   // beforehand.
                                   TerminalRecommendPickPageRow(d, 1402, 0);
                                   standin::ui::AnswerNextDialog("TerminalRecomendedCheckBox", 1515, {});
                                 }),
                                 ClickOn(IDOK)});
  EXPECT_EQ(Pick(&type, &code), 1);
  EXPECT_EQ(type, 1) << "1515 keeps the outdated type";
}

}  // namespace
}  // namespace pickoratest

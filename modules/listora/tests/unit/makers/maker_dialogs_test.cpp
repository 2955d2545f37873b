// The manufacturer dialogs of the lists in the certified scope: the kind dialog opening the maker
// list of a kind, the makers sorted with digit runs as numbers, OK enabled only once a named row
// is chosen, a double click accepting the list, and the choice kept in User.ini at exit.
#include <listora/testing.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "hubrix_double.h"
#include "libs/listmakers/data_list_makers.h"
#include "listora_fixture.h"
#include "records/ond.h"

namespace listoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Fixture that gives the dialogs two makers to list and a scripted database library behind them.
// The fixture owns the table and ond only points to it, so the table has to live as long as the
// dialogs may read it.
class MakerDialogs : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    table.reset(new QualifiedDataBaseTable());
    ond->qualified_databases = table.get();
    for (int slot : {0, 1}) {
      // The maker slots lie behind the symbol kinds in blocks of QUALIFIED_MAKER_SLOTS; (4 - 3)
      // skips one block, so the two makers take the first two slots of the second block.
      QualifiedDataBaseSlot& s = table->slots[QUALIFIED_SYMBOL_KINDS + (4 - 3) * QUALIFIED_MAKER_SLOTS + slot];
      // Maker10 is put in the slot before Maker9. Neither the slot order nor a plain text
      // comparison gives Maker9 first, only a comparison of the digits as numbers.
      strcpy(s.name, slot == 0 ? "Maker10" : "Maker9");
      s.used = 1;
    }
    hubrix_double::Reset();
    hubrix_double::SetResult("DetectionQualifiedDataBaseType_Manufacturer", 1);
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9", 20);
    WriteScopeChoice(3);
    Enter();
  }
  static std::vector<std::string> Rows(HWND dialog) {
    std::vector<std::string> rows;
    HWND list = GetDlgItem(dialog, 1651);
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[64] = {0};
      LVITEMA item = {};
      item.pszText = text;
      item.cchTextMax = sizeof text;
      // The item's iSubItem stays zero, so the text read is that of the first column.
      SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      rows.push_back(text);
    }
    return rows;
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(MakerDialogs, TheMakerChosenForAKindIsKeptAtExit) {
  std::vector<std::string> rows;
  // Both start as the opposite of what is expected, so a script step that does not run fails the
  // test.
  bool okBefore = true, okAfter = false;
  // The answers are queued before the dialog is run. The click on 32206 in the kind dialog opens
  // the maker list, which takes the second answer.
  AnswerNextDialog("SetDataListManufacturerTypeBox", IDOK, {ClickOn(32206)});
  // The steps run in order: rows and OK are read before a row is picked, then OK is read once
  // more.
  AnswerNextDialog("SelectManufacturerDlgBox", IDOK, {RunCode([&](HWND d) {
                                                        rows = Rows(d);
                                                        okBefore = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                                      }),
                                                      PickRow(1651, 0), RunCode([&](HWND d) {
                                                        okAfter = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                                      })});
  EXPECT_EQ(RunSetDataListManufacturerTypeBox(mainWindow), 1);
  EXPECT_EQ(rows, (std::vector<std::string>{"Maker9", "Maker10"}));
  EXPECT_FALSE(okBefore) << "no named row chosen yet";
  EXPECT_TRUE(okAfter);
  EXPECT_STREQ(listmakers::DataListMakers().maker.name, "Maker9");
  EXPECT_EQ(listmakers::DataListMakers().kindIndex, 2);
  // User.ini is read only after this command, as the choice is saved at exit. The defaults "" and
  // -1 below make a missing key fail.
  Command(21002);
  char name[32] = {0};
  GetPrivateProfileStringA("ManufacturerList", "Name", "", name, sizeof name, "C:\\ZarvoWin32\\UserSettings\\User.ini");
  EXPECT_STREQ(name, "Maker9");
  EXPECT_EQ(GetPrivateProfileIntA("ManufacturerList", "SetType", -1, "C:\\ZarvoWin32\\UserSettings\\User.ini"), 2);
}

TEST_F(MakerDialogs, ADoubleClickAcceptsAndCancelRestoresTheChoice) {
  AnswerNextDialog("SetDataListManufacturerTypeBox", IDCANCEL, {ClickOn(32206)});
  // The row is picked first, then the dialog gets the notification a list view sends its parent on
  // a double click. No button is named for this dialog, so the double click has to close it.
  AnswerNextDialog("SelectManufacturerDlgBox", 0, {PickRow(1651, 0), RunCode([](HWND d) {
                                                     NMHDR n = {};
                                                     n.hwndFrom = GetDlgItem(d, 1651);
                                                     n.idFrom = 1651;
                                                     n.code = NM_DBLCLK;
                                                     SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&n));
                                                   })});
  EXPECT_EQ(RunSetDataListManufacturerTypeBox(mainWindow), 0);
  // Cancel of the outer dialog wipes the choice again, so the recorded calls are what is left to
  // show that the maker was opened.
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").size(), 6u) << "the double click chose Maker9";
  EXPECT_STREQ(listmakers::DataListMakers().maker.name, "") << "Cancel of the kind dialog restores no maker";
  EXPECT_EQ(listmakers::DataListMakers().kindIndex, 0);
}

}  // namespace
}  // namespace listoratest

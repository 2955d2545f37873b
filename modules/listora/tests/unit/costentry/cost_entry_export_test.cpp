// KoltsegMegadas of the database lists: the dialog from the module's own resource library, OK
// storing a changed record and answering 1, Cancel answering 0, the read-only form while the
// host's plan is not writable, and the quantity history of "Koltseg.ini".
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/lists/cost_entry.h"
#include "common/masterdata/element_records.h"
#include "costentry/cost_entry_export.h"
#include "master_data_stores.h"
#include "records/appl_dll_vez_mu.h"

namespace listoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Runs KoltsegMegadas against one stored cost record, with a scripted answer in place of the user.
// SetUp stores a price of 3 for the element that Run opens, and StoredPrice reads it back from the
// store. AnswerNextDialog must come before Run, because the dialog is answered while Run is still
// inside the call.
class ListCostEntry : public MasterDataStores {
 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    host->plan_writable = 1;
    NewStore("Anyagok");
    CostDataRecord& c = common::ElementRecords().cost;
    memset(&c, 0, sizeof c);
    strcpy(c.tag, "CostData_V10.0");
    // values[0] is the price, the number that StoredPrice returns and control 1221 edits.
    c.values[0] = 3;
    ASSERT_GE(WriteCostData(unit, 3, 5, 3), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(unit);
    MasterDataStores::TearDown();
  }
  double StoredPrice() {
    // Reading refills the shared record, so the answer comes from the store and not from what the
    // dialog left in memory.
    ReadCostData(unit, 3, 5, 3);
    return common::ElementRecords().cost.values[0];
  }
  int Run() { return KoltsegMegadas(mainWindow, unit, 3, 5, 3, 1, 0); }
};

TEST_F(ListCostEntry, OkStoresTheChangeAndAnswersOneCancelAnswersZero) {
  AnswerNextDialog("KoltsegMegadasBox", IDCANCEL, {TypeText(1221, "7")});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(StoredPrice(), 3.0) << "nothing stored after Cancel";
  // The price with a decimal comma and the currency text the dialog shows after it.
  AnswerNextDialog("KoltsegMegadasBox", IDOK, {TypeText(1221, std::string("12,5 ") + common::PriceUnitText())});
  EXPECT_EQ(Run(), 1) << "OK with the record written";
  EXPECT_EQ(StoredPrice(), 12.5);
  AnswerNextDialog("KoltsegMegadasBox", IDOK, {});
  // So 1 stands for OK and does not tell whether anything was written.
  EXPECT_EQ(Run(), 1) << "OK without a change";
}

TEST_F(ListCostEntry, WhileThePlanIsNotWritableTheDialogOnlyShows) {
  host->plan_writable = 0;
  std::string title;
  // Starts as true, so the check below fails if the script never ran.
  bool priceEnabled = true;
  // The steps run in their order: the state is taken before the typing. The 99 is typed although
  // the control is disabled, to show that OK then leaves the stored 3 alone.
  AnswerNextDialog("KoltsegMegadasBox", IDOK, {RunCode([&](HWND d) {
                                                  char text[128] = {0};
                                                  GetWindowTextA(d, text, sizeof text);
                                                  title = text;
                                                  priceEnabled = IsWindowEnabled(GetDlgItem(d, 1221)) != 0;
                                                }),
                                                TypeText(1221, "99")});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(title, "K\xf6lts\xe9g adatok (csak megtekint\xe9s)") << "string 190 of the module's library";
  EXPECT_FALSE(priceEnabled);
  EXPECT_EQ(StoredPrice(), 3.0);
}

TEST_F(ListCostEntry, TheQuantityHistoryEndsAtItsFirstMissingKey) {
  root->WriteFile("ZarvoWin32/UserSettings/Koltseg.ini",
                  "[Quantity]\nModul0=db\nModul1=m\nModul2=kg\nModul4=l\n");
  // -1 cannot be a number of entries, so a script that did not run is noticed.
  int count = -1;
  AnswerNextDialog("KoltsegMegadasBox", IDCANCEL, {RunCode([&](HWND d) {
                     count = static_cast<int>(SendDlgItemMessageA(d, 1901, CB_GETCOUNT, 0, 0));
                   })});
  Run();
  // Modul0 to Modul2 are taken. Modul3 is missing, which ends the reading, so Modul4 is not
  // reached.
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace listoratest

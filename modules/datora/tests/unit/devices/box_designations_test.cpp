// The box designation list of the circuit symbol store (the main dialog's kind 10): the codes
// added, changed and deleted in "DobozTervBox", the list written only after OK with a change.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../editors/editors_fixture.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/box_designations.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Must name the file that SetUp creates in kDataFolder, since Store and Stored open it by this
// path.
constexpr char kSymbolStore[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
constexpr int kSymbolUnit = 4;

// The fixture writes and reads the list directly in the file, before and after the dialog runs, so
// a test compares what was really stored and not what the dialog holds in memory.
class BoxDesignationsTest : public EditorsFixture {
 protected:
  void SetUp() override {
    EditorsFixture::SetUp();
    const short levels[] = {2, 2048, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(kSymbolUnit, kDataFolder, "Radadevo", levels,
                                   "LogikalSymbolData for Brinvexo STROVAN V8.4"), 0);
    // Closed at once, because Store opens the file on this same unit.
    DataBaseUnitClose(kSymbolUnit);
  }
  void TearDown() override {
    // The unit is normally closed by now, so the not-open error is expected from the close that
    // follows.
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kSymbolUnit);
    EditorsFixture::TearDown();
  }
  static void Store(const std::vector<std::string>& codes) {
    ASSERT_GE(DataBaseUnitOpen(kSymbolUnit, kSymbolStore, 1), 0);
    // The list is a shared record, and WriteElementIntList is given no list of its own. It is
    // cleared first so that no codes of an earlier test remain behind the new ones. A code may
    // have three characters at most, as a stored entry is 4 bytes with its terminator.
    ElementIntList& list = common::ElementRecords().intList;
    memset(&list, 0, sizeof list);
    for (const std::string& code : codes) strcpy(list.entries[list.count++], code.c_str());
    ASSERT_EQ(EnsureElementSegments(kSymbolUnit, 0, 2, 2), 0);
    ASSERT_GE(WriteElementIntList(kSymbolUnit, 0, 2), 0);
    DataBaseUnitClose(kSymbolUnit);
  }
  // The stored segment: "<count>:<code>,<code>..." or "<none>".
  static std::string Stored() {
    if (DataBaseUnitOpen(kReadUnit, kSymbolStore, 0) < 0) return "<no store>";
    const std::string raw = Segment(0, 2, 2);
    DataBaseUnitClose(kReadUnit);
    // Fewer than two bytes cannot hold the count, so this is a list that was not written.
    if (raw.size() < 2) return "<none>";
    int16_t count = 0;
    memcpy(&count, raw.data(), 2);
    std::string out = std::to_string(count) + ":";
    // Entries start after the 2-byte count and are 4 bytes apart, with the code ending at its NUL:
    // 10 bytes give entries at 2 and 6.
    for (size_t at = 2; at + 4 <= raw.size(); at += 4) out += (at > 2 ? "," : "") + std::string(raw.c_str() + at);
    return out + " (" + std::to_string(raw.size()) + " bytes)";
  }
  // The editor opened as the main dialog opens kind 10, with the actions played in "DobozTervBox".
  void Run(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    // The answer is queued before the dialog opens, because the call below returns after the
    // dialog has ended. Its result is 1 for Cancel too.
    standin::ui::AnswerNextDialog("DobozTervBox", button, actions);
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 10), 1);
  }
  static ControlAction NewCode(const std::string& code) {
    // The code is captured by value, since the action runs later, when the argument is gone. The
    // answer for the inner dialog must again be queued before the message that opens it.
    return RunCode([code](HWND dialog) {
      standin::ui::AnswerNextDialog("UjDobozTervBox", IDOK, {TypeText(1512, code)});
      SendMessageA(dialog, WM_COMMAND, 1515, 0);
    });
  }
  static ControlAction Expect(const std::function<void(HWND)>& check) { return RunCode(check); }
};

TEST_F(BoxDesignationsTest, AnEmptyListShowsTheQuestionMarkAndRefusesItAsACode) {
  Run({Expect([](HWND dialog) {
         EXPECT_EQ(Text(dialog, 1512), "?");
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1513)));
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1516)));
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1515)));
       }),
       NewCode("?"), NewCode(""), Expect([](HWND dialog) {
         EXPECT_EQ(SendDlgItemMessageA(dialog, 1511, LB_GETCOUNT, 0, 0), 0);
       })});
  EXPECT_EQ(Stored(), "<none>") << "nothing changed: nothing written";
  // One beep for each refused code, "?" and the empty one.
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(BoxDesignationsTest, NewModifyAndDeleteAreWrittenAfterOk) {
  Store({"A", "B"});
  Run({Expect([](HWND dialog) { EXPECT_EQ(Text(dialog, 1512), "A"); }),
       NewCode("KM"), NewCode("A"),  // a code the list holds: message 205, nothing added
       PickRow(1511, 1), RunCode([](HWND dialog) {
         // Row 1 is "B". The new code has four characters and is cut to the three that an entry
         // can hold.
         standin::ui::AnswerNextDialog("UjDobozTervBox", IDOK, {TypeText(1512, "XYZW")});
         SendMessageA(dialog, WM_COMMAND, 1516, 0);
       }),
       Expect([](HWND dialog) { EXPECT_EQ(Text(dialog, 1512), "XYZ"); }),
       PickRow(1511, 0), ClickOn(1513),
       Expect([](HWND dialog) {
         EXPECT_EQ(Text(dialog, 1512), "XYZ") << "the selection stays at its index";
         EXPECT_EQ(SendDlgItemMessageA(dialog, 1511, LB_GETCURSEL, 0, 0), 0);
       })});
  // A,B becomes A,B,KM, then A,XYZ,KM, and after the deletion of row 0 XYZ,KM: 2 + 2 * 4 = 10
  // bytes.
  EXPECT_EQ(Stored(), "2:XYZ,KM (10 bytes)");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"#205 A"}));
}

// Nine codes are stored, so "B1" is the tenth and fills the list. The message is then sent
// straight to the dialog, past the disabled button, to show that the command itself refuses as
// well.
TEST_F(BoxDesignationsTest, TheEleventhCodeIsRefused) {
  Store({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"});
  Run({NewCode("B1"), Expect([](HWND dialog) { EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1515))); }),
       RunCode([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, 1515, 0); })});
  EXPECT_EQ(Stored(), "10:A1,A2,A3,A4,A5,A6,A7,A8,A9,B1 (42 bytes)");
  EXPECT_EQ(Beeps(), 1) << "New on a full list beeps without its dialog";
  // Relies on the ten codes still being in memory after the dialog has closed; 133 is the answer
  // for a full list.
  EXPECT_EQ(datora::AddBoxDesignation("C1"), 133);
}

// The order button runs the circuit symbols' order dialog on the box list: the chosen code moves
// to the clicked row and stays the chosen one.
TEST_F(BoxDesignationsTest, TheOrderDialogMovesTheChosenCodeToTheClickedRow) {
  Store({"A", "B", "C"});
  Run({PickRow(1511, 0), RunCode([](HWND dialog) {
         standin::ui::AnswerNextDialog("SzimbolTervRendBox", IDOK, {PickRow(1511, 2)});
         SendMessageA(dialog, WM_COMMAND, 1514, 0);
       }),
       Expect([](HWND dialog) {
         EXPECT_EQ(Text(dialog, 1512), "A");
         EXPECT_EQ(SendDlgItemMessageA(dialog, 1511, LB_GETCURSEL, 0, 0), 2);
       })});
  // The code is moved and the others close up; an exchange of rows 0 and 2 would have given C,B,A.
  EXPECT_EQ(Stored(), "3:B,C,A (14 bytes)");
}

// An addition and a deletion are both pending at Cancel, so a partial write would show in the
// codes or in the size.
TEST_F(BoxDesignationsTest, CancelAfterChangesLeavesTheStoredList) {
  Store({"A", "B"});
  Run({NewCode("C"), PickRow(1511, 0), ClickOn(1513)}, IDCANCEL);
  EXPECT_EQ(Stored(), "2:A,B (10 bytes)");
}

TEST_F(BoxDesignationsTest, WithoutEditPermissionOnlyTheViewsAndCancelWork) {
  Store({"A"});
  // The order matters: the setting is written first, then read in, and then the permission is
  // worked out from it.
  HostIni("DataHandle", "Work", "0");
  ReadDataHandleSettings();
  ShowScopeEditPermission(nullptr);
  std::vector<std::string> off;
  Run({Expect([&](HWND dialog) {
        // The disabled controls are collected and compared as one list, so a failure names the
        // ones that differ. IDOK appears as "1". With OK disabled, the dialog has to be left by
        // Cancel.
        for (int id : {1513, 1514, 1515, 1516, IDOK})
          if (!IsWindowEnabled(GetDlgItem(dialog, id))) off.push_back(std::to_string(id));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1237)));
      })},
      IDCANCEL);
  EXPECT_EQ(off, (std::vector<std::string>{"1513", "1514", "1515", "1516", "1"}));
}

}  // namespace
}  // namespace datoratest

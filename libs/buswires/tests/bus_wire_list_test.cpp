// The bus-wire list dialog (command 10034) and its name dialog: new and inserted bus wires and
// their orders, deletions with and without the question, renames, the room of a view, and the
// opener's copy that Cancel puts back.
#include <string.h>

#include <string>
#include <vector>

#include "bus_wire_dialog_fixture.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/buswires/bus_wire_host.h"
#include "libs/buswires/bus_wire_list_dialog.h"

namespace buswirestest {
namespace {

using namespace buswires;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Reads what the list shows, which can differ from the table while an edit is pending. The buffer
// starts zeroed, so a row that yields nothing gives an empty string.
std::string RowText(HWND dialog, int row, int column) {
  char text[64] = {};
  ListView_GetItemText(GetDlgItem(dialog, 10034), row, column, text, sizeof text);
  return text;
}

class BusWireList : public BusWireTableFixture {};

TEST_F(BusWireList, InsertingPlacesTheNewBusWireBeforeTheCurrentOne) {
  // No groups: before the first bus wire the new one is order 1, every other one moves up.
  Wires(0, 5);
  Select(0, 0);
  const int slot = buswires::InsertBusWire("NEW", "new one");
  EXPECT_EQ(slot, 5);
  EXPECT_EQ(Order(5), 1);
  // Each old bus wire moves up by exactly one: slot 4, for example, goes from order 5 to 6. Slots
  // never move, only orders do.
  for (int s = 0; s < 5; ++s) EXPECT_EQ(Order(s), s + 2) << "slot " << s;
  EXPECT_EQ(Sel().currentBusWire, 5);
  EXPECT_EQ(buswires::BusWireListChanged(), 1);

  // Grouped: only the current bus wire's group is renumbered.
  Clear();
  // Orders count separately in each group and among the ungrouped: A1, B1 and U1 all hold order 1.
  // An order is therefore unique only together with its group.
  Group(1, "A", 1);
  Group(2, "B", 2);
  Wire(0, "A1", 1, 1);
  Wire(1, "A2", 2, 1);
  Wire(2, "B1", 1, 2);
  Wire(3, "B2", 2, 2);
  Wire(4, "U1", 1);
  Select(1, 1);
  // A2 is current at order 2, so the new one takes 2 and A2 goes to 3. Slots 0 to 4 are in use,
  // which makes 5 the first free one. ASSERT stops here, as the checks below read slot 5.
  ASSERT_EQ(buswires::InsertBusWire("A15", ""), 5);
  EXPECT_EQ(GroupOf(5), 1);
  EXPECT_EQ(std::vector<int>({Order(0), Order(5), Order(1)}), std::vector<int>({1, 2, 3}));
  EXPECT_EQ(std::vector<int>({Order(2), Order(3), Order(4)}), std::vector<int>({1, 2, 1})) << "other groups untouched";
  EXPECT_EQ(buswires::RememberedBusWireOf(1), 5);
  EXPECT_EQ(buswires::RememberedBusWireOf(0), 5) << "remembered for all groups too";

  // A new one goes to the end of the view: in the current group.
  Select(2, 2);
  // Group B holds orders 1 and 2, so the new one gets 3, with no regard to which bus wire is
  // current.
  ASSERT_EQ(buswires::AddBusWire("B3", ""), 6);
  EXPECT_EQ(GroupOf(6), 2);
  EXPECT_EQ(Order(6), 3);
}

TEST_F(BusWireList, DeletingClosesTheOrderAndNamesTheSlotWithQuestionMarks) {
  Wires(0, 5);
  // Gives the description a content, so that the check for 0 further down shows the deletion
  // clearing it.
  Table().wire_descriptions[2][0] = 'x';
  Select(0, 2);
  buswires::DeleteCurrentBusWireSlot();
  // The slot deleted had order 3. Its order becomes 0, which marks it free, and the orders 4 and 5
  // behind it drop to 3 and 4.
  EXPECT_EQ(std::vector<int>({Order(0), Order(1), Order(2), Order(3), Order(4)}), std::vector<int>({1, 2, 0, 3, 4}));
  EXPECT_EQ(Sel().currentBusWire, 3) << "the one that had order 4";
  EXPECT_EQ(WireName(2), "??????????");
  EXPECT_EQ(Table().wire_descriptions[2][0], 0);

  // Grouped: the group closes up and its bus wire at the deleted order (or the one before) is
  // current.
  Clear();
  Group(1, "A", 1);
  Wire(0, "A1", 1, 1);
  Wire(1, "A2", 2, 1);
  Wire(2, "A3", 3, 1);
  Wire(3, "U1", 1);
  Select(1, 2);
  buswires::DeleteCurrentBusWireSlot();
  EXPECT_EQ(Sel().currentBusWire, 1) << "no order 3 left: order 2";
  // U1 is ungrouped, so closing up group A leaves its order alone.
  EXPECT_EQ(Order(3), 1);
  Select(1, 0);
  buswires::DeleteCurrentBusWireSlot();
  // A1 is gone and A2 falls from order 2 to 1. It becomes current because it now stands at the
  // deleted order.
  EXPECT_EQ(Order(1), 1);
  EXPECT_EQ(Sel().currentBusWire, 1);
  EXPECT_EQ(buswires::RememberedBusWireOf(1), 1);
}

TEST_F(BusWireList, OnlyTheButtonAsksAndCancelPutsTheTableBackByteForByte) {
  Wires(0, 5);
  chosen = 0;
  // Turns on the question before a deletion. Only the button heeds it: the Delete key and the drag
  // below go through with no box queued for them.
  system.confirm_questions = 1;
  const BusWireTable before = Table();
  // Collects orders while the dialog is open, since Cancel wipes out the evidence: 1 after the
  // refused button, 0 after the key deleted W0, 0 after the drag deleted W1.
  std::vector<int> deletedQuestions;
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL,
                                {ClickOn(1615),  // asked, No: nothing deleted
                                 RunCode([&](HWND d) {
                                   deletedQuestions.push_back(Order(0));
                                   PressKey(d, 10034, VK_DELETE);  // W0 deleted without a question
                                   deletedQuestions.push_back(Order(0));
                                   DragOut(d, 10034);  // W1, now current, deleted the same way
                                   deletedQuestions.push_back(Order(1));
                                 })});
  standin::ui::AnswerNextBox(IDNO);
  BusWireListCommand(&chosen);
  EXPECT_EQ(deletedQuestions, std::vector<int>({1, 0, 0}));
  EXPECT_EQ(Messages(), std::vector<int>({6})) << "the one question, of the button";
  EXPECT_EQ(memcmp(&before, &Table(), sizeof before), 0) << "Cancel: the 13240 bytes as they were";

  // With the switch off the button deletes without asking; OK keeps the change.
  system.confirm_questions = 0;
  // No box answer is queued this time, because none may come up. W0 is current again, as chosen is
  // still 0 after the cancelled run.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {ClickOn(1615)});
  BusWireListCommand(&chosen);
  // The record still holds the 6 from the first run; a second question would have added another.
  EXPECT_EQ(Messages(), std::vector<int>({6}));
  EXPECT_EQ(Order(0), 0);
  EXPECT_EQ(Order(1), 1);
  EXPECT_EQ(chosen, 1) << "OK: the current bus wire is the one the command draws";
}

// Two bus wires of one order in a group: the list and the selection warn first (444 and 442) where
// the module checks the order, and open straight away where it does not (the single-line module).
TEST_F(BusWireList, TheOrderWarningFollowsTheModulesSwitch) {
  Group(1, "A", 1);
  Wire(0, "W0", 1, 1);
  Wire(1, "W1", 1, 1);
  struct Case { bool check; size_t warnings; };
  // The case with the check on expects one warning from the list dialog and one from the selection
  // dialog; with it off, neither warns.
  for (const Case& c : {Case{true, 2}, Case{false, 0}}) {
    SCOPED_TRACE(c.check);
    // Drops the calls recorded for the previous case. Without this the two warnings of the first
    // case would be counted in the second, which expects none.
    hubrix_double::Reset();
    SetBusWireOrderCheck(c.check);
    chosen = 0;
    standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL, {});
    BusWireListCommand(&chosen);
    standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
    EXPECT_EQ(ShowKorvezetekValasztBox(mainWindow, &chosen), 0);
    std::vector<std::string> warnings;
    // The same call also serves for ordinary questions; the warnings are told apart by -1 as the
    // third number.
    for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (call.numbers[2] == -1) warnings.push_back(call.texts[0]);
    EXPECT_EQ(warnings.size(), c.warnings);
    for (const std::string& w : warnings) EXPECT_NE(w.find('\n'), std::string::npos) << "two texts, a line apart";
    // Both dialogs are cancelled without a step, so no other dialog may have opened on the way.
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog) {
        EXPECT_TRUE(e.name == "KorvezetekListaBox" || e.name == "KorvezetekValasztBox");
      }
  }
  // Switches the check back on so that later tests in the same process do not run without it. The
  // loop uses EXPECT, so a failed case still gets here.
  SetBusWireOrderCheck(true);
}

TEST_F(BusWireList, ARenameToAnotherBusWiresNameIsRefusedAndItsOwnNameIsNoChange) {
  Wires(0, 3);
  chosen = 0;
  std::string row;
  // The OK click is refused, so the next step still finds an open dialog and can read row 0. The
  // final Cancel is what closes it.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL,
                                {TypeText(10033, "W2"), ClickOn(IDOK), RunCode([&](HWND d) { row = RowText(d, 0, 0); })});
  BusWireListCommand(&chosen);
  EXPECT_EQ(Messages(), std::vector<int>({62}));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({"W2"}));
  EXPECT_EQ(row, "W0") << "the row shows the stored name again, the dialog stays open";
  EXPECT_EQ(WireName(0), "W0");

  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {TypeText(10033, "W0")});
  BusWireListCommand(&chosen);
  EXPECT_EQ(Messages(), std::vector<int>({62}));
  // Typing the stored name is compared with the slot itself as well, so it neither counts as a
  // duplicate nor sets the change flag.
  EXPECT_EQ(buswires::BusWireListChanged(), 0) << "its own name: no change";

  // 10033 is the name field and 1617 the description; both are stored by the one OK.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {TypeText(10033, "L1"), TypeText(1617, "phase")});
  BusWireListCommand(&chosen);
  EXPECT_EQ(WireName(0), "L1");
  EXPECT_STREQ(Table().wire_descriptions[0], "phase");
  EXPECT_EQ(buswires::BusWireListChanged(), 1);
}

TEST_F(BusWireList, NewBusWiresComeThroughTheNameDialogWhileTheViewHasRoom) {
  Wires(0, 2);
  chosen = 1;
  // The Insert key puts a bus wire before the current one, W1, while 1614 appends at the end. Each
  // opens the name dialog once and takes the next queued answer.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK,
                                {RunCode([](HWND d) { PressKey(d, 10034, VK_INSERT); }), ClickOn(1614)});
  standin::ui::AnswerNextDialog("KorvezetekNevBox", IDOK, {TypeText(10033, "PE"), TypeText(1617, "earth")});
  // The second name dialog: an empty name and then a used one are refused, the dialog stays open.
  standin::ui::AnswerNextDialog("KorvezetekNevBox", IDOK,
                                {TypeText(10033, ""), ClickOn(IDOK), TypeText(10033, "PE"), ClickOn(IDOK),
                                 TypeText(10033, "N")});
  BusWireListCommand(&chosen);
  // 56 is the refusal of the empty name and 62 that of the used one. PE counts as used because the
  // first name dialog has already stored it.
  EXPECT_EQ(Messages(), std::vector<int>({56, 62}));
  EXPECT_EQ(WireName(2), "PE");
  EXPECT_STREQ(Table().wire_descriptions[2], "earth");
  // PE is in slot 2 but takes order 2 from W1, which moves to 3. N then goes into slot 3 with
  // order 4.
  EXPECT_EQ(std::vector<int>({Order(0), Order(2), Order(1)}), std::vector<int>({1, 2, 3})) << "PE before W1";
  EXPECT_EQ(WireName(3), "N");
  EXPECT_EQ(Order(3), 4) << "the new one at the end";

  // 128 in the view: 1614 disabled, the Insert key says there is no room.
  Clear();
  Wires(0, 128);
  bool newEnabled = true;
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL, {RunCode([&](HWND d) {
                                  newEnabled = IsWindowEnabled(GetDlgItem(d, 1614)) != 0;
                                  // The key does not go through the button, so disabling 1614 does
                                  // not stop it; the key has its own refusal.
                                  PressKey(d, 10034, VK_INSERT);
                                })});
  BusWireListCommand(&chosen);
  EXPECT_FALSE(newEnabled);
  // Just one message, although the first half brought 56 and 62: this relies on Clear emptying the
  // message record along with the table.
  EXPECT_EQ(Messages(), std::vector<int>({61}));
}

TEST_F(BusWireList, TheSortDialogMovesTheCurrentBusWireAndOnlyItsOkWritesTheOrder) {
  Wires(0, 3);
  chosen = 0;
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {ClickOn(10215), ClickOn(10215)});
  standin::ui::AnswerNextDialog("KorvezetekRendezBox", IDCANCEL, {PickRow(10034, 2)});
  // Picking a row in this dialog moves the current bus wire there: W0 goes from the first row to
  // the third, and W1 and W2 move up.
  standin::ui::AnswerNextDialog("KorvezetekRendezBox", IDOK, {PickRow(10034, 2)});
  BusWireListCommand(&chosen);
  EXPECT_EQ(std::vector<int>({Order(1), Order(2), Order(0)}), std::vector<int>({1, 2, 3}))
      << "the first sort was cancelled, the second moved W0 to the end";
  EXPECT_EQ(buswires::BusWireListChanged(), 1);
}

TEST_F(BusWireList, TheStampButtonsWriteAndReadTheChosenFile) {
  CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  Wires(0, 2);
  chosen = 0;
  const std::string path = "C:\\ZarvoWin32\\Template\\Mine.Bus";
  // Two clicks on the write button, so two file choices are queued. Only the second needs a box
  // answer, since the first write creates the file.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL, {ClickOn(32101), ClickOn(32101)});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  standin::ui::AnswerNextBox(IDNO);  // the second time: the file exists, not written over
  BusWireListCommand(&chosen);
  // Exactly one question about an existing file: the first write has to find none, so the test
  // needs a start without Mine.Bus in that directory.
  EXPECT_EQ(Messages(), std::vector<int>({983}));
  char text[16] = {};
  // Sections are numbered from 0, so W1, the second bus wire, is in BusName1.
  GetPrivateProfileStringA("BusName1", "-Bus", "", text, sizeof text, path.c_str());
  EXPECT_STREQ(text, "W1");

  // Read into an empty plan: the list shows both, Cancel puts the empty table back.
  Clear();
  int rows = -1;
  // The rows are counted while the dialog is open. It then ends with OK, so the bus wires read
  // from the file stay in the table for the checks after it.
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {ClickOn(32102), RunCode([&](HWND d) {
                                  rows = ListView_GetItemCount(GetDlgItem(d, 10034));
                                })});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  BusWireListCommand(&chosen);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(WireName(1), "W1");
  EXPECT_EQ(Order(1), 2);
}

TEST_F(BusWireList, TheSelectionDialogsListButtonShowsTheNewBusWireAfterOk) {
  Wires(0, 2);
  int rows = -1;
  // The click on 1616 returns only after the list dialog has closed, so the count that follows
  // sees the refilled list.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {ClickOn(1616), RunCode([&](HWND d) {
                                  rows = ListView_GetItemCount(GetDlgItem(d, 10034));
                                })});
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {ClickOn(1614)});
  standin::ui::AnswerNextDialog("KorvezetekNevBox", IDOK, {TypeText(10033, "PE")});
  // The selection itself is cancelled, hence 0, yet PE stays: the list dialog's own OK had already
  // settled the table.
  EXPECT_EQ(ShowKorvezetekValasztBox(mainWindow, &chosen), 0);
  EXPECT_EQ(rows, 3) << "the selection dialog's list refilled after the list dialog's OK";
  EXPECT_EQ(WireName(2), "PE") << "the list dialog's OK keeps the table";
}

TEST_F(BusWireList, TheRowMenuInsertsBeforeTheCurrentBusWire) {
  Wires(0, 2);
  chosen = 1;
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {RunCode([](HWND d) {
                                  // NM_RCLICK is a negative constant and the code field is
                                  // unsigned, so the braces need the cast. The bare header names
                                  // no row; the insertion goes by the current bus wire, W1, set
                                  // through chosen.
                                  NMHDR click{GetDlgItem(d, 10034), 10034, static_cast<UINT>(NM_RCLICK)};
                                  SendMessageA(d, WM_NOTIFY, 10034, reinterpret_cast<LPARAM>(&click));
                                })});
  // The popup menu is answered by a step built by hand, with 32115 as the command picked. It is
  // queued before the dialog runs, like the other answers.
  standin::ui::Step menu;
  menu.kind = standin::ui::StepKind::Menu;
  menu.answer = 32115;
  standin::ui::Queue(menu);
  standin::ui::AnswerNextDialog("KorvezetekNevBox", IDOK, {TypeText(10033, "PE")});
  BusWireListCommand(&chosen);
  EXPECT_TRUE(standin::ui::Failures().empty());
  EXPECT_EQ(std::vector<int>({Order(0), Order(2), Order(1)}), std::vector<int>({1, 2, 3})) << "PE before W1";
}

}  // namespace
}  // namespace buswirestest

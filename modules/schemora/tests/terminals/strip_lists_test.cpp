// The terminal strip list: its order index and current entry, the list view's rows and texts, the
// editing dialog (new, delete, insert, save on OK, reload on Cancel) and the terminal type picked
// through the selection library.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <standin/ui_script.h>

#include "terminal_fixture.h"
#include "terminals/strip_lists.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Returns a reference into the shared plan data, so what a test writes through it is what the
// functions under test read, and what they change shows here at once.
TerminalStripList& Strips() { return common::PlanData().strips; }

class StripLists : public TerminalFixture {
 protected:
  // Entries 0 to 4 get the orders 1 to 5, so the entry index and the order differ by one. A test
  // that needs a gap or a full list overwrites this afterwards.
  void SetUp() override {
    TerminalFixture::SetUp();
    for (int e = 0; e < 5; ++e) UseEntry(e, e + 1);
    for (int e = 0; e < 5; ++e) Strips().function[e] = static_cast<uint8_t>(e + 2);
  }
  std::vector<int> Orders(int count) {
    std::vector<int> out;
    for (int e = 0; e < count; ++e) out.push_back(Strips().order[e]);
    return out;
  }
  // The editing dialog (start mode 0) with the actions, ended with the button; the deletion's
  // question answered when asked for.
  int Edit(INT_PTR button, std::vector<standin::ui::ControlAction> actions, int deleteAnswer = 0) {
    // The answers are queued before the command starts, because the command returns only after the
    // dialog has ended. The default deleteAnswer of 0 queues no box answer.
    standin::ui::AnswerNextDialog("SorkapocsListaModBox", button, actions);
    if (deleteAnswer) standin::ui::AnswerNextBox(deleteAnswer, "#7");
    return TerminalListModifyCommand(MainWindow(), 0);
  }
};

TEST_F(StripLists, TheOrderIndexHoldsEachOrderAtItsPosition) {
  // Without the clearing, entries 3 and 4 would keep the orders 4 and 5 from SetUp, and entries 2
  // and 3 would both claim order 4.
  memset(Strips().order, 0, sizeof Strips().order);
  UseEntry(0, 1);
  UseEntry(1, 2);
  UseEntry(2, 4);
  EXPECT_EQ(RebuildTerminalStripOrder(), 3);
  EXPECT_EQ(TerminalList().entryCount, 3);
  // Positions count from 0 and orders from 1: entry 2 with order 4 stands at position 3, and
  // position 2, whose order 3 no entry has, yields -1.
  EXPECT_EQ((std::vector<int>{StripEntryAt(0), StripEntryAt(1), StripEntryAt(2), StripEntryAt(3)}),
            (std::vector<int>{0, 1, -1, 2}));
  // The list shows the positions below the count that hold an entry.
  int rows = -1;
  // The rows are counted by an action while the dialog is open, since its controls are gone once
  // the call returns. If the action does not run, rows stays -1 and the check fails.
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL,
                                {RunCode([&](HWND d) { rows = ListView_GetItemCount(GetDlgItem(d, 1652)); })});
  ShowSorkapocsValasztBox(MainWindow(), 0);
  // The count is 3, so positions 0, 1 and 2 are in reach. Position 2 is empty and entry 2 at
  // position 3 lies beyond the count, which leaves the rows of entries 0 and 1.
  EXPECT_EQ(rows, 2);
}

TEST_F(StripLists, TheCurrentEntryAndItsMoves) {
  RebuildTerminalStripOrder();
  TerminalListState& t = TerminalList();
  t.currentEntry = -1;
  // 30 is one past the last entry index, 29, and means not found. The current entry still falls
  // back to 0, so the result and not currentEntry tells the failure.
  EXPECT_EQ(PickCurrentTerminalStripEntry(9), 30) << "no entry has order 9";
  EXPECT_EQ(t.currentEntry, 0);
  t.currentEntry = -1;
  EXPECT_EQ(PickCurrentTerminalStripEntry(0), 0) << "no current entry: order 1";
  t.currentEntry = 3;
  EXPECT_EQ(PickCurrentTerminalStripEntry(1), 3) << "a used current entry stays";
  t.orderChanged = 0;
  EXPECT_EQ(MoveTerminalStripEntry(3), 0) << "its own position";
  EXPECT_EQ(t.orderChanged, 0);
  EXPECT_EQ(MoveTerminalStripEntry(5), 0) << "beyond the count";
  // Entry 3 goes from position 3 to 0 and the entries before it slide back by one. Entry 4 stood
  // behind the old position and stays where it was.
  EXPECT_EQ(MoveTerminalStripEntry(0), 1);
  EXPECT_EQ(t.orderChanged, 1);
  EXPECT_EQ((std::vector<int>{StripEntryAt(0), StripEntryAt(1), StripEntryAt(2), StripEntryAt(3), StripEntryAt(4)}),
            (std::vector<int>{3, 0, 1, 2, 4}));
  // The move rearranges the position index alone. Until a caller renumbers the orders from it the
  // two disagree, and a rebuild from the orders would bring the old sequence back.
  EXPECT_EQ(Orders(5), (std::vector<int>{1, 2, 3, 4, 5})) << "order numbers are the callers'";
}

TEST_F(StripLists, ADoubleClickPostsTheCommandOfItsColumn) {
  const ListControlDesc& d = *StripListDesc(kStripListEdit);
  // The sums add up column widths: 58 + 127 + 127 + 102 is 414, so x 424 lies 10 into the next
  // column, and 414 + 54 + 5 = 473 lies 5 into the one after it. At 700 there is no command, which
  // is reported as 0.
  const struct {
    int x, command;
  } cases[] = {{10, 10316}, {60, 10318}, {250, 10318}, {58 + 127 + 127 + 102 + 10, 10320},
               {58 + 127 + 127 + 102 + 54 + 5, 10321}, {700, 0}};
  for (const auto& c : cases) EXPECT_EQ(StripListColumnCommandAt(d, c.x), c.command) << c.x;
}

TEST_F(StripLists, AnEntryWithoutATypeShowsThePlaceholders) {
  char text[64];
  const struct {
    int column, mode;
    const char* expected;
  } cases[] = {{1, 0, "-"}, {2, 0, "Nincs tipusa"}, {3, 1, "Nincs...  "}, {3, 0, ""}, {6, 0, ""}};
  // The buffer is not cleared between the cases, so the empty text expected after a placeholder
  // also shows that the function writes an empty string instead of leaving the old one.
  for (const auto& c : cases) {
    StripListColumnText(0, c.column, c.mode, text, sizeof text);
    EXPECT_STREQ(text, c.expected) << c.column << " " << c.mode;
  }
  Strips().level_data[0][0] = 3;
  StripListColumnText(0, 6, 0, text, sizeof text);
  EXPECT_STREQ(text, "3 - ") << "no shared text table";
  // The levels word of the central library's shared text table.
  std::vector<char> table(6231, 0);
  // Exactly 16 bytes are copied and the zeros of the table behind them end the word, so the full
  // text is the number, the separator and 16 characters.
  memcpy(&table[5911], "szint.............", 16);
  CommonTextTable* keptTexts = ond->common_texts;
  ond->common_texts = reinterpret_cast<CommonTextTable*>(table.data());
  StripListColumnText(0, 6, 0, text, sizeof text);
  // The pointer goes back before the check: table is local, and a later reader of the shared texts
  // would otherwise follow a pointer to released memory.
  ond->common_texts = keptTexts;
  EXPECT_STREQ(text, "3 - szint...........");
}

TEST_F(StripLists, TheSignRadiosNameTheSidesOfTheDesignation) {
  std::string r104, r106;
  int checked = 0;
  settings.strip_choice_kind = 3;
  // The value is 6: side 2 in the low two bits and direction 1 from bit 2 upwards. It has to come
  // out as radios 32102 and 32104, the ids that set side 2 and direction 1 on a click.
  settings.strip_choice_options = 2 | (1 << 2);  // beside, direction 1
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL, {RunCode([&](HWND d) {
                                  char text[64];
                                  GetDlgItemTextA(d, 32104, text, sizeof text);
                                  r104 = text;
                                  GetDlgItemTextA(d, 32106, text, sizeof text);
                                  r106 = text;
                                  checked = IsDlgButtonChecked(d, 32102) == BST_CHECKED &&
                                            IsDlgButtonChecked(d, 32104) == BST_CHECKED;
                                })});
  ShowSorkapocsValasztBox(MainWindow(), 0);
  EXPECT_EQ(r104, "Balra.....");
  EXPECT_EQ(r106, "Jobbra.....");
  EXPECT_EQ(checked, 1);
}

// The position radios every terminal dialog shares: a click sets the side or the direction and
// leaves the other as it was; any other id sets nothing.
TEST(SignPositionRadios, AClickSetsTheSideOrTheDirection) {
  struct Case { int id; bool taken; int side, direction; };
  const Case kCases[] = {
      {32101, true, 0, 3}, {32102, true, 2, 3}, {32103, true, 7, 0}, {32104, true, 7, 1},
      {32105, true, 7, 2}, {32106, true, 7, 3}, {32100, false, 7, 3}, {32107, false, 7, 3},
  };
  for (const Case& c : kCases) {
    // Both values start afresh for each case. 7 is a side that none of the radios sets, so a 7
    // afterwards means the side was left alone.
    int side = 7, direction = 3;
    EXPECT_EQ(TerminalSignPositionClick(c.id, &side, &direction), c.taken) << c.id;
    EXPECT_EQ(side, c.side) << c.id;
    EXPECT_EQ(direction, c.direction) << c.id;
  }
}

// The terminal dialogs' shared frame answers the symbol samples only where the dialog has them,
// and leaves the list's notifications to a dialog that answers them itself.
TEST_F(StripLists, TheSharedFrameAnswersWhatEachTerminalDialogHas) {
  HWND list = nullptr;
  ToolTipSet tips{};
  // taken is the function's return value and answer is what it writes through the pointer. They
  // are independent: a sample in a dialog without samples is taken, yet answered FALSE.
  struct Case { UINT message; int control; bool samples; bool taken; INT_PTR answer; const char* why; };
  const Case kCases[] = {
      {WM_DRAWITEM, 10320, true, true, TRUE, "the first symbol sample"},
      {WM_DRAWITEM, 10321, true, true, TRUE, "the second symbol sample"},
      {WM_DRAWITEM, 10320, false, true, FALSE, "no samples in the dialog"},
      {WM_DRAWITEM, 1651, true, true, FALSE, "another owner-drawn control"},
      {WM_NOTIFY, kStripListControl, true, false, FALSE, "no row callback: the dialog's own"},
      {WM_COMMAND, IDOK, true, false, FALSE, "the dialog's commands"},
  };
  for (const Case& c : kCases) {
    DRAWITEMSTRUCT item{};
    item.CtlID = static_cast<UINT>(c.control);
    NMHDR notification{};
    notification.idFrom = static_cast<UINT_PTR>(c.control);
    const LPARAM lParam = c.message == WM_DRAWITEM ? reinterpret_cast<LPARAM>(&item)
                          : c.message == WM_NOTIFY ? reinterpret_cast<LPARAM>(&notification)
                                                   : 0;
    const StripListDialog parts = {kStripListModify, &list, &tips, c.samples, 101, nullptr};
    // -1 is neither TRUE nor FALSE, so a taken message whose answer was not written fails the
    // check. For a message that is not taken the answer is not compared.
    INT_PTR answer = -1;
    EXPECT_EQ(StripListDialogMessage(nullptr, c.message, c.control, lParam, parts, &answer), c.taken) << c.why;
    if (c.taken) {
      EXPECT_EQ(answer, c.answer) << c.why;
    }
  }
}

TEST_F(StripLists, AnInconsistentOrderIsToldBeforeTheEditingOpens) {
  Strips().order[4] = 7;  // orders 1, 2, 3, 4, 7
  Edit(IDCANCEL, {});
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  const std::string text = asked[0].texts[0];
  // rfind from position 0 can match only at the very start, so this is a prefix test. The find
  // after it shows the end of one text, the line break and the start of the next side by side.
  EXPECT_EQ(text.rfind("A sorkapocs lista sorrendje hib", 0), 0u) << "443, a line break and 442";
  EXPECT_NE(text.find(".\nRendezze a "), std::string::npos);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsListaModBox"}));
}

TEST_F(StripLists, DeletingTheThirdOfFiveClosesTheGap) {
  std::vector<int> orders;
  int current = -1;
  // The setting is 2 + entry + 1, here 5 for entry 2. The tests that work on entry 0 write the
  // same sum as 3.
  settings.strip_choice_kind = 2 + 2 + 1;  // entry 2 current
  Edit(IDCANCEL,
       {ClickOn(1615), RunCode([&](HWND) {
          // The values are taken while the dialog is open, because Cancel reads the stored list
          // again and the deletion would no longer show.
          orders = Orders(5);
          current = TerminalList().currentEntry;
        })},
       IDYES);
  // Entry 2 is freed with order 0, and entries 3 and 4 drop from 4 and 5 to 3 and 4. The entries
  // keep their indexes; just the orders close up.
  EXPECT_EQ(orders, (std::vector<int>{1, 2, 0, 3, 4}));
  EXPECT_EQ(current, 3) << "the former fourth entry";
  EXPECT_EQ(Messages(), (std::vector<int>{7}));
}

TEST_F(StripLists, TheInsertKeyPutsACopyBehindTheSelectedRow) {
  std::vector<int> orders;
  settings.strip_choice_kind = 2 + 3 + 1;  // entry 3 current
  Edit(IDCANCEL, {PickRow(1652, 0), RunCode([&](HWND d) {
                    InsertTerminalStripEntry(d);
                    orders = Orders(6);
                  })});
  // The copy takes the free entry 5 and order 2, directly behind row 0, and the former orders 2 to
  // 5 become 3 to 6. Behind entry 3, which the setting had made current, it would have got order
  // 5.
  EXPECT_EQ(orders, (std::vector<int>{1, 3, 4, 5, 6, 2}));
}

TEST_F(StripLists, ANewEntryNeedsAFreeOne) {
  for (int e = 0; e < ::kTerminalStrips; ++e) UseEntry(e, e + 1);
  bool offered = true;
  Edit(IDCANCEL, {RunCode([&](HWND d) {
         offered = IsWindowEnabled(GetDlgItem(d, 1614)) != 0;
         // Called directly, since a disabled button cannot lead here: the function refuses on its
         // own with 0 and message 63.
         EXPECT_EQ(ChooseTerminalFunction(d, 1), 0);
       })});
  EXPECT_FALSE(offered) << "the button is off with 30 entries";
  EXPECT_EQ(Messages(), (std::vector<int>{63}));
  // With room: the function box, and the entry at the end of the order.
  memset(Strips().order + 5, 0, ::kTerminalStrips - 5);
  int order = 0;
  // Two dialogs are queued because the click on 1614 opens the function box from inside the
  // editing dialog. The second action runs after that box has ended and finds entry 5 with order
  // 6, one behind the five in use.
  standin::ui::AnswerNextDialog("SorkapocsListaModBox", IDCANCEL,
                                {ClickOn(1614), RunCode([&](HWND) { order = Strips().order[5]; })});
  standin::ui::AnswerNextDialog("SorkapocsFunkcioBox", IDOK, {PickRow(1652, 3)});
  TerminalListModifyCommand(MainWindow(), 0);
  EXPECT_EQ(order, 6);
}

TEST_F(StripLists, OkSavesAChangedListAndCancelReadsItAgain) {
  // The list has to be stored first, since the stored list is what Cancel brings back and what the
  // comparison below relies on.
  ASSERT_GE(SaveTerminalStripList(), 0);
  const TerminalStripList saved = Strips();
  // Cancel after a deletion: the list as stored.
  Edit(IDCANCEL, {ClickOn(1615)}, IDYES);
  EXPECT_EQ(memcmp(&Strips(), &saved, sizeof saved), 0);
  // OK without a change writes nothing (an unsaved order stays unsaved).
  Strips().order[0] = 9;
  Edit(IDOK, {});
  ASSERT_GE(LoadTerminalStripList(), 0);
  // The 9 was written straight into memory and not through the dialog, so OK saw no change.
  // Loading gives 1 again, which shows that the stored list was not overwritten.
  EXPECT_EQ(Strips().order[0], 1);
  // OK after a change writes the list.
  EXPECT_EQ(Edit(IDOK, {ClickOn(1615)}, IDYES), 1);
  // The copy is taken before the load, which overwrites the list in memory; the comparison then
  // sets what was edited against what was stored.
  const TerminalStripList edited = Strips();
  ASSERT_GE(LoadTerminalStripList(), 0);
  EXPECT_EQ(memcmp(&Strips(), &edited, sizeof edited), 0);
  EXPECT_EQ(Orders(5), (std::vector<int>{0, 1, 2, 3, 4}));
}

class TerminalTypePicker : public StripLists {
 protected:
  void SetUp() override {
    StripLists::SetUp();
    TerminalOpticalUsed() = 0;
  }
  // Puts the library double under the name of the selection library and writes the answers it is
  // to give. It has to run before the dialog opens the picker.
  void InstallPicker(const std::string& answers) {
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    root->WriteFile("PickoraAnswer.ini", "[SetSorkapocsTipus]\n" + answers);
  }
};

TEST_F(TerminalTypePicker, TheChosenTypeFillsTheEntryBounded) {
  InstallPicker("Chosen=1\nType=5\nPart=7\nJack=1234\nLevels=2\nLongName=1\n");
  hubrix_double::SetResult("IsOpticalJack", 1);
  // The whole field is filled and has no closing zero, so the 23 characters found at the end come
  // from a bound on the length and not from the end of the text.
  memset(Strips().maker_references[0].name, 'M', sizeof Strips().maker_references[0].name);
  settings.strip_choice_kind = 3;
  Edit(IDCANCEL, {ClickOn(10318), RunCode([&](HWND) {
                    const TerminalStripList& s = Strips();
                    EXPECT_EQ(s.type_numbers[0], 5);
                    EXPECT_EQ(s.part_numbers[0], 7);
                    EXPECT_EQ(std::string(s.names[0]), std::string(20, 'T')) << "20 characters and the zero";
                    EXPECT_EQ(std::string(s.part_codes[0]), std::string(20, 'P'));
                    // The jack code is kept as raw bytes; memcpy reads the number from them
                    // without relying on their alignment.
                    int32_t jack = 0;
                    memcpy(&jack, s.optical_jack_codes[0], sizeof jack);
                    EXPECT_EQ(jack, 1234);
                    EXPECT_EQ(s.level_data[0][0], 2);
                  })});
  EXPECT_EQ(TerminalOpticalUsed(), 1);
  // 7 is the Part of the picker's answers: the maker's data is asked for with the part number just
  // chosen.
  EXPECT_EQ(hubrix_double::CallsOf("GetSelectedQualifiedDataBase_ManufacturerData").at(0).numbers.at(0), 7);
  // The line end directly behind the 23rd M rules out a 24th character. Either kind of line end is
  // accepted.
  EXPECT_EQ(root->ReadFile("PickoraAnswer.ini").find("Maker=" + std::string(23, 'M') + "\r\n") != std::string::npos ||
                root->ReadFile("PickoraAnswer.ini").find("Maker=" + std::string(23, 'M') + "\n") != std::string::npos,
            true)
      << "the picker gets the maker's first 23 characters";
}

TEST_F(TerminalTypePicker, WithoutTheLibraryNothingChanges) {
  // The installation lays out the selection library itself: this test takes it away.
  std::remove(root->Host("ZarvoWin32/Strovan/Pickora.Dll").c_str());
  settings.strip_choice_kind = 3;
  Edit(IDCANCEL, {ClickOn(10318)});
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 11);
  EXPECT_EQ(asked[0].texts[0], "Pickora.Dll");
  EXPECT_EQ(Strips().type_numbers[0], -1);
}

}  // namespace
}  // namespace schemoratest

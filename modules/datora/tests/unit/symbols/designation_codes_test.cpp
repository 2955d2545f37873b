// The designation codes of circuit symbols: the list rules, the order dialog, and the editor's
// combo with its code dialogs up to the stored segment.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "symbol_editor_fixture.h"
#include "libs/datascope/data_scope.h"
#include "symbols/designation_codes.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {
namespace {

using datora::DesignationCode;
using datora::DesignationCodeCount;

// A code list as raw bytes, the form the functions under test work on: a two-byte count, then four
// bytes for each code.
struct List {
  uint8_t bytes[datora::kDesignationListBytes] = {};
  // Setting the entry just past the last code appends, so the codes go in by rising index. A
  // repeated code would be refused and fail here.
  explicit List(std::vector<const char*> codes) {
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(datora::SetDesignationCode(bytes, static_cast<int>(i), codes[i]), datora::kCodeSet);
  }
  // Each code is followed by a space, so the expected texts end with one too.
  std::string Joined() const {
    std::string out;
    for (int i = 0; i < DesignationCodeCount(bytes); ++i) out += std::string(DesignationCode(bytes, i)) + " ";
    return out;
  }
};

TEST(DesignationCodes, NewChangedEmptyAndTakenCodes) {
  struct Case {
    std::vector<const char*> codes;
    int index;
    const char* text;
    datora::CodeEdit result;
    const char* after;
    const char* why;
  };
  // An index equal to the number of codes means the new-code entry. Ten codes are the most a list
  // takes, so index 10 is ignored, and a code keeps three characters because its four bytes
  // include the terminator.
  const Case cases[] = {
      {{"K", "Q"}, 2, "F", datora::kCodeSet, "K Q F ", "a new code at the end"},
      {{"K", "Q"}, 0, "Q", datora::kCodeTaken, "K Q ", "another entry holds it"},
      {{"K", "Q"}, 1, "Q", datora::kCodeSet, "K Q ", "the entry's own code again"},
      {{"K"}, 1, "", datora::kCodeIgnored, "K ", "an empty text"},
      {{"K"}, 0, "?", datora::kCodeIgnored, "K ", "the new-code mark"},
      {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, 10, "X", datora::kCodeIgnored, "A B C D E F G H I J ",
       "no eleventh code"},
      {{"K"}, 0, "ABCD", datora::kCodeSet, "ABC ", "three characters kept"},
  };
  for (const Case& c : cases) {
    // A list of its own for each case, so no case sees the edits of another.
    List l(c.codes);
    EXPECT_EQ(datora::SetDesignationCode(l.bytes, c.index, c.text), c.result) << c.why;
    EXPECT_EQ(l.Joined(), c.after) << c.why;
  }
}

TEST(DesignationCodes, DeletingAndMovingKeepTheOthersInOrder) {
  List l({"A", "B", "C"});
  // The index goes in and out: it names the code to delete and comes back on an entry that still
  // exists, here from 2 to 1.
  int index = 2;
  ASSERT_TRUE(datora::DeleteDesignationCode(l.bytes, &index));
  EXPECT_EQ(l.Joined(), "A B ");
  EXPECT_EQ(index, 1) << "the new last entry";
  // Two codes are left, so index 2 is the new-code entry and there is nothing to delete.
  int past = 2;
  EXPECT_FALSE(datora::DeleteDesignationCode(l.bytes, &past)) << "the new-code entry is no code";
  List m({"A", "B", "C", "D"});
  // The code is taken out and put in at the target, and those between close up: moving 0 to 2
  // shifts B and C forward, and moving 3 to 0 shifts the rest back.
  datora::MoveDesignationCode(m.bytes, 0, 2);
  EXPECT_EQ(m.Joined(), "B C A D ");
  datora::MoveDesignationCode(m.bytes, 3, 0);
  EXPECT_EQ(m.Joined(), "D B C A ");
}

class DesignationEditorTest : public SymbolEditorFixture {
 public:
  void RunCircuit(std::vector<std::function<void()>> steps) { RunEditor(2, std::move(steps)); }
  // The rows are read from the combo itself, so they show what the user would see, with the
  // new-code mark. The small buffer is enough for codes of three characters.
  static std::vector<std::string> ComboRows() {
    HWND combo = GetDlgItem(datora::Editor().window, 1511);
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[16] = {0};
      SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }
  // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand; without it
  // the editor would not open its code dialog.
  static void Choose(int row) {
    HWND w = datora::Editor().window;
    SendDlgItemMessageA(w, 1511, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(1511, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(w, 1511)));
  }
  // This only queues the text and the OK; the dialog opens when a row is chosen, so Code has to
  // come before Choose.
  static void Code(const char* dialog, const std::string& text) {
    standin::ui::AnswerNextDialog(dialog, IDOK, {standin::ui::TypeText(1512, text)});
  }
};

TEST_F(DesignationEditorTest, CodesAreAddedInTheComboRefusedWhenTakenAndStoredAsTheirCount) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  std::vector<std::string> fresh, three, full, readOnly;
  bool codeDialogShown = true;
  int taken = 0;
  RunCircuit({[&] {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {standin::ui::TypeText(20108, "Nyit\xf3")});
    SendMessageA(datora::Editor().window, WM_COMMAND, 20102, 0);
    fresh = ComboRows();
    for (const char* c : {"K", "Q", "F"}) {
      Code("SzimbolTervBox", c);
      // The last row is the new-code mark, and it moves down with each code added, so the rows are
      // counted again each time.
      Choose(static_cast<int>(ComboRows().size()) - 1);
    }
    three = ComboRows();
    // "Q" for the first code: message 205 and nothing changes.
    Code("SzimbolTervModBox", "Q");
    standin::ui::AnswerNextBox(IDOK, "Q");
    Choose(0);
    // Other questions go through the same double, so only those with message 205 are counted; the
    // size is tested before the third number is read.
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) taken += c.numbers.size() > 2 && c.numbers[2] == 205;
    three = ComboRows();
    // The save comes with three codes in the list. The seven added afterwards are not saved, which
    // is why the stored segment below has three.
    SendMessageA(datora::Editor().window, WM_COMMAND, 1003, 0);
    for (const char* c : {"A", "B", "C", "D", "E", "G", "H"}) {
      Code("SzimbolTervBox", c);
      Choose(static_cast<int>(ComboRows().size()) - 1);
    }
    full = ComboRows();
    // A read-only store shows the codes without the new-code entry, and choosing one opens nothing.
    datora::SetSymbolEditPermission(0);
    datora::FillDesignationCombo(0);
    readOnly = ComboRows();
    Code("SzimbolTervModBox", "Z");
    // The queued answer serves as a probe: if no code dialog opens, it is still pending after the
    // choice. It is then cleared, so that nothing later takes it.
    const size_t queued = standin::ui::Pending();
    Choose(0);
    codeDialogShown = standin::ui::Pending() < queued;
    standin::ui::ClearQueue();
    datora::SetSymbolEditPermission(1);
    // The No is for the question on closing with unsaved codes, and keeps the ten codes out of the
    // store.
    standin::ui::AnswerNextBox(IDNO);
  }});
  EXPECT_EQ(fresh, (std::vector<std::string>{"?"}));
  EXPECT_EQ(three, (std::vector<std::string>{"K", "Q", "F", "?"}));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(three, (std::vector<std::string>{"K", "Q", "F", "?"})) << "unchanged by the refused code";
  EXPECT_EQ(full.size(), 10u) << "ten codes and no new-code entry";
  EXPECT_EQ(full.back(), "H");
  EXPECT_EQ(readOnly, full) << "the ten codes, read-only";
  EXPECT_FALSE(codeDialogShown) << "no code dialog in a read-only store";
  ASSERT_GE(OpenMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", 2, "Radadevo", common::kCircuitSymbolSignature, 0), 0);
  uint8_t stored[64] = {};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(4, 1, 1, 2, stored, sizeof stored, &length), 0);
  DataBaseUnitClose(4);
  // Two bytes of count and 3 * 4 bytes of codes make 14. Code i starts at 2 + 4 * i, so the first
  // is at 2 and the third at 10.
  EXPECT_EQ(length, 14) << "the count and three four-byte codes";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stored + 2)), "K");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stored + 10)), "F");
}

TEST_F(DesignationEditorTest, TheOrderDialogMovesTheChosenCodeAndCancelKeepsTheOrder) {
  List l({"A", "B", "C"});
  int chosen = 0;
  // The row picked is the new place of the chosen code: A goes from 0 to 2, and the chosen index
  // follows it.
  standin::ui::AnswerNextDialog("SzimbolTervRendBox", IDOK, {standin::ui::PickRow(1511, 2)});
  EXPECT_EQ(datora::OrderDesignationCodes(mainWindow, l.bytes, &chosen), 1);
  EXPECT_EQ(l.Joined(), "B C A ");
  EXPECT_EQ(chosen, 2);
  // A row is picked here as well, so the unchanged order is owed to Cancel and not to a missing
  // choice.
  standin::ui::AnswerNextDialog("SzimbolTervRendBox", IDCANCEL, {standin::ui::PickRow(1511, 0)});
  EXPECT_EQ(datora::OrderDesignationCodes(mainWindow, l.bytes, &chosen), 0);
  EXPECT_EQ(l.Joined(), "B C A ");
}

}  // namespace
}  // namespace datoratest

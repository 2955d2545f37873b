// The symbol and box structure check of a device type: the double-structure question and its
// mark in the options record, the duplicate point lines in both directions and their rows in the
// error dialog, and the dialog's answers (Escape and the close box stay in the editor).
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/masterdata/masterdata_writers.h"
#include "devices/device_structure.h"
#include "devices_fixture.h"
#include "shell/datora_state.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// The check's tests fill the shared symbol and box point lists in memory, queue the answers for
// the boxes and dialogs to come, and then run the check on one type of a store opened for writing.
// They compare the returned code, the texts shown and the options record left in segment 12. The
// point lists are global, so they have to be filled before Check or Lines runs, and an answer has
// to be queued before the call that opens its window. Dialog fitting is tested on a window made
// from the resource, and the error rows on plain strings.
constexpr int kType = 1;

class DeviceStructureTest : public DevicesFixture {
 protected:
  // The global tree state points to this member from SetUp on, so that pointer is valid only as
  // long as the fixture object.
  datora::DeviceTypeList types{};

  void SetUp() override {
    DevicesFixture::SetUp();
    OpenDevicesForWriting();
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    t.types = &types;
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, kType, 4), 0);
    ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 3, kType, "B16"), 0);
    datora::AppendDeviceEntry(datora::kDeviceTypes, kType, "B16");
    datora::SetCurrentDeviceElement(datora::kDeviceTypes, kType, "B16");
  }
  void TearDown() override {
    // Dropped before the base teardown, as the state would otherwise keep a pointer into a fixture
    // that is about to be destroyed.
    datora::DeviceTree() = datora::DeviceTreeState();
    DevicesFixture::TearDown();
  }
  // Symbols with their point names, stored in segment 4.
  static void StoreSymbols(const std::vector<std::vector<std::string>>& symbols) {
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    // The loops append through the counts, so without this a second call would add its symbols
    // behind those of the first.
    memset(&list, 0, sizeof list);
    for (const auto& points : symbols) {
      DeviceConnectPoint& s = list.items[list.count++];
      for (const std::string& name : points) strcpy(s.points[s.pointCount++].name, name.c_str());
    }
    ASSERT_GE(WriteDeviceSymbolConnectPoints(kDeviceUnit, kType, 0), 0);
  }
  // The box points in memory (as the box editor holds them) and, when asked, in segment 3.
  static void SetBox(const std::vector<std::string>& names, bool store = false) {
    // Without store only the memory changes and segment 3 keeps what it had, which is enough for a
    // check that starts from the box editor.
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    for (const std::string& name : names) strcpy(box.items[box.count++].name, name.c_str());
    if (store) { ASSERT_GE(WriteDeviceBoxConnectPoints(kDeviceUnit, kType, 0), 0); }
  }
  static void MarkDouble() {
    uint8_t record[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    // "V10.0" and its terminator take bytes 0 to 5 of the record, so the double mark is byte 6.
    record[6] = 1;
    ASSERT_GE(WriteDeviceTypeOptions(kDeviceUnit, 3, kType, 12, record), 0);
  }
  static std::string Options() {
    int length = 0;
    uint8_t raw[64] = {0};
    if (DataBaseSegmensRead(kDeviceUnit, 3, kType, 12, raw, sizeof raw, &length) < 0 || length == 0) return "<none>";
    std::string out(reinterpret_cast<const char*>(raw));
    out += " " + std::to_string(length) + " bytes, flag " + std::to_string(raw[6]);
    // A set byte behind the flag adds text, so a match with "V10.0 39 bytes, flag 1" also proves
    // bytes 7 to 38 zero.
    for (int i = 7; i < length; ++i)
      if (raw[i]) out += " (byte " + std::to_string(i) + " set)";
    return out;
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    datora::ListDuplicatePoints(common::DeviceConnectPoints(), common::BoxConnectPoints(), false,
                                [&](const std::string& line) { lines.push_back(line); });
    return lines;
  }
  int Check() { return datora::CheckDeviceStructure(mainWindow, 1); }
};

TEST_F(DeviceStructureTest, TheSameNamesInBothStructuresAskForTheDoubleMark) {
  StoreSymbols({{"A1", "A2"}});
  SetBox({"A1", "A2"});
  standin::ui::AnswerNextBox(IDYES);
  EXPECT_EQ(Check(), 6);
  EXPECT_EQ(Options(), "V10.0 39 bytes, flag 1");
  const std::vector<std::string> texts = BoxTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("[Igen]: A tervekben csak az egyik fel\xe9p\xedt\xe9s haszn\xe1lhat\xf3.\n[Nem]:"), std::string::npos);

  // No: the duplicate dialog lists the pairs from both sides; its save clears the mark.
  std::string title;
  standin::ui::AnswerNextBox(IDNO);
  // Control 2 is the saving button, so the check returns 1 here, not the control's number.
  standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 2,
                                {RunCode([&](HWND d) { title = Text(d, 32101); })});
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(title, "A k\xe9sz\xfcl\xe9k fel\xe9p\xedt\xe9se hib\xe1s: B16");
  EXPECT_EQ(Options(), "V10.0 39 bytes, flag 0");
  // "[1][2]" is symbol 1, point 2, and "[2]" is box point 2, counted from 1. A pair is listed once
  // from each end, the symbol side first.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[1][1] :A1 <---> :A1 [1]", "[1][2] :A2 <---> :A2 [2]",
                                                "[1] :A1 <---> :A1 [1][1]", "[2] :A2 <---> :A2 [1][2]"}));
  // No dialog is queued: Cancel has to end the check at the question itself.
  standin::ui::AnswerNextBox(IDCANCEL);
  EXPECT_EQ(Check(), 2);
}

TEST_F(DeviceStructureTest, DoubleStructureNeedsTheSameSetOfDistinctNames) {
  // Symbol borders and order do not count, but repeats do: "A1", "A1" against "A1" fails although
  // both sides hold the same set.
  struct Case { std::vector<std::vector<std::string>> symbols; std::vector<std::string> box; bool same; const char* why; };
  const Case kCases[] = {
      {{{"A1"}, {"A2"}}, {"A2", "A1"}, true, "over two symbols, in another order"},
      {{{"A1", "A2"}}, {"A1"}, false, "a symbol point the box lacks"},
      {{{"A1"}}, {"A1", "A2"}, false, "a box point the symbols lack"},
      {{{"A1", "A1"}}, {"A1"}, false, "a name twice among the symbols"},
      {{{"A1"}}, {"A1", "A1"}, false, "a name twice in the box"},
      {{{"a1"}}, {"A1"}, false, "names compared exactly"},
  };
  for (const Case& c : kCases) {
    StoreSymbols(c.symbols);
    SetBox(c.box);
    EXPECT_EQ(datora::IsDoubleStructure(common::DeviceConnectPoints(), common::BoxConnectPoints()), c.same) << c.why;
  }
}

TEST_F(DeviceStructureTest, DuplicatesWithoutTheSameSetOpenTheErrorDialogOnly) {
  StoreSymbols({{"A1", "B1"}, {"A1"}});
  SetBox({"A1", "X1", "X1"});
  // "A1" stands in three places, each paired with the two others, which gives six lines; "X1"
  // stands twice in the box and gives two; "B1" stands once and gives none.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "[1][1] :A1 <---> :A1 [2][1]", "[1][1] :A1 <---> :A1 [1]", "[2][1] :A1 <---> :A1 [1][1]",
                         "[2][1] :A1 <---> :A1 [1]", "[1] :A1 <---> :A1 [1][1]", "[1] :A1 <---> :A1 [2][1]",
                         "[2] :X1 <---> :X1 [3]", "[3] :X1 <---> :X1 [2]"}));
  // Each button's answer; Escape and the close box stay in the editor and never save.
  struct Case { std::function<void(HWND)> act; int expected; const char* why; };
  // Windows reports Escape as a command with IDCANCEL, which is 2, the same id as the saving
  // button. The id alone cannot separate them, yet the results must be 2 and 1.
  const Case kCases[] = {
      {[](HWND d) { SendMessageA(GetDlgItem(d, 2), BM_CLICK, 0, 0); }, 1, "a click on 2 saves"},
      {[](HWND d) { SendMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0); }, 2, "1 goes back to the editor"},
      {[](HWND d) { SendMessageA(GetDlgItem(d, 7), BM_CLICK, 0, 0); }, 7, "7 leaves without saving"},
      {[](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 2))); },
       2, "Escape"},
      {[](HWND d) { SendMessageA(d, WM_CLOSE, 0, 0); }, 2, "the close box"},
  };
  for (const Case& c : kCases) {
    // With -1 the queued code closes the dialog itself, by its click or message.
    standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", -1, {RunCode(c.act)});
    EXPECT_EQ(Check(), c.expected) << c.why;
  }
  EXPECT_TRUE(BoxTexts().empty()) << "no double-structure question";
  // One of the cases saved, yet with no mark to clear no record is created.
  EXPECT_EQ(Options(), "<none>");
}

TEST_F(DeviceStructureTest, AStaleDoubleMarkIsClearedSilently) {
  StoreSymbols({{"A1", "A2"}});
  SetBox({"B1"});
  MarkDouble();
  // The two sides share no name, so no window may open and none is queued.
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(Options(), "V10.0 39 bytes, flag 0");
  EXPECT_TRUE(BoxTexts().empty());
  // From the symbol editor the box is read from the store and the symbols in memory are checked.
  SetBox({"A1"}, true);
  // "A1" now stands once on each side, so the question returns and needs its answer.
  StoreSymbols({{"A1"}});
  standin::ui::AnswerNextBox(IDYES);
  EXPECT_EQ(datora::CheckDeviceStructure(mainWindow, 0), 6);
}

// Handles no message, so only FitQuestionDialog moves the controls.
INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The question dialog fitted to its text: the buttons below the text area, with the extra row
// one button height lower and control 1810 in that row above OK; centred on the host's window.
TEST_F(DeviceStructureTest, TheQuestionDialogFitsItsTextAndTheExtraRow) {
  HWND d = CreateDialogParamA(datora::Resources(), "QuestionForDeviceErrorBox", mainWindow, PlainDialog, 0);
  ASSERT_NE(d, nullptr);
  // For a child window the menu parameter carries the control id, here 1810.
  HWND row = CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 80, 10, d,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(1810)), nullptr, nullptr);
  // Returns the whole rectangle in the dialog's client coordinates, so the values stay comparable
  // when fitting moves the dialog on the screen.
  auto topOf = [d](int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(d, id), &r);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  auto heightOf = [](HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r.bottom - r.top;
  };
  datora::FitQuestionDialog(d, 50, false);
  // Measured before the second fitting, which moves the buttons and changes the height.
  const RECT area = topOf(32102), ok = topOf(IDOK);
  const int plain = heightOf(d), button = ok.bottom - ok.top;
  EXPECT_EQ(area.bottom - area.top, 50);
  EXPECT_EQ(ok.top, area.top + 50 + 8);
  EXPECT_EQ(topOf(2082).top, ok.top);
  datora::FitQuestionDialog(d, 50, true);
  EXPECT_EQ(topOf(1810).top, ok.top) << "the extra row takes the buttons' place";
  EXPECT_EQ(topOf(1810).left, ok.left);
  EXPECT_EQ(topOf(IDOK).top, ok.top + button + 4);
  EXPECT_EQ(heightOf(d), plain + button + 4);
  RECT host{}, dialog{};
  GetWindowRect(mainWindow, &host);
  GetWindowRect(d, &dialog);
  // The sum of two edges is twice the centre, so a difference of 1 allows the half pixel lost when
  // an odd remainder is halved.
  EXPECT_LE(std::abs((dialog.left + dialog.right) - (host.left + host.right)), 1);
  EXPECT_LE(std::abs((dialog.top + dialog.bottom) - (host.top + host.bottom)), 1);
  DestroyWindow(row);
  DestroyWindow(d);
}

TEST(StructureErrorRows, SeventeenLinesThenTheMarks) {
  auto make = [](int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(std::to_string(i));
    return lines;
  };
  EXPECT_EQ(datora::StructureErrorRows(make(17)).back(), "17");
  EXPECT_EQ(datora::StructureErrorRows(make(18)).back(), "..., ...") << "one mark for each line beyond the 17th";
  EXPECT_EQ(datora::StructureErrorRows(make(19)).back(), "..., ..., ...");
  // One mark to start with and 16 added make 17 in all.
  std::string sixteen = "...";
  for (int i = 0; i < 16; ++i) sixteen += ", ...";
  const std::vector<std::string> rows = datora::StructureErrorRows(make(40));
  // 17 numbered rows and one row of marks: 18 lines give 2 marks, 19 give 3 and 33 give 17, and
  // from there on the row stays the same.
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[16], "17");
  EXPECT_EQ(rows[17], sixteen);
  EXPECT_EQ(datora::StructureErrorRows(make(33)).back(), sixteen) << "the 33rd line is the last marked";
}

}  // namespace
}  // namespace datoratest

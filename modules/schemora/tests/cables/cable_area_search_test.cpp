// The cable marks in an area (the field and sequence set at once, unfixed numbers cleared) and the
// cable mark searches of the sheet (the messages of absent kinds, the data search dialog's
// presence display and sequence lines, the frames of each kind).
#include <algorithm>

#include "cable_fixture.h"
#include "cables/cable_area.h"
#include "cables/cable_mark_search.h"
#include "cables/cable_search_dialog.h"
#include "common/project/designation_tools.h"
#include "grid/highlight_markers.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Runs the area command and the mark searches on marks placed straight into the sheet's bit
// planes, with the dialogs answered by scripts queued before the command starts. The area and
// search settings live in shared state, so SetUp returns them to their defaults, and the highlight
// markers are cleared before and after a test. Results are read back in two ways: from the bits of
// the cells, where Field joins the two parts of a field number, and from FramedCells, which turns
// the markers into a sorted list of cells.
class CableAreaSearchTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableArea() = CableAreaState();
    CableMarkSearch() = CableMarkSearchState();
    ClearHighlightMarkers(1);
  }
  void TearDown() override {
    ClearHighlightMarkers(1);
    CableFixture::TearDown();
  }
  // The cells of the markers of kind 7, as column * 100 + row.
  std::vector<int> FramedCells() {
    // Column and row share one number, so the cell (11, 10) reads as 1110. This stays unambiguous
    // while rows are below 100.
    std::vector<int> out;
    CountHighlightMarkers();
    int kind, page, column, row;
    HighlightFrame frame{};
    while (NextHighlightMarker(&kind, &page, &column, &row, &frame) == 1)
      if (kind == 7) out.push_back(column * 100 + row);
    // Sorted because the tests compare whole vectors and must not depend on the order in which the
    // markers come back. Duplicates stay in, so a cell framed twice fails the comparison.
    std::sort(out.begin(), out.end());
    return out;
  }
  // The field number has eight bits in two words: the low seven are bits 25 to 31 of Wire, the
  // eighth is bit 31 of Kieg. Field 200 is 72 in Wire plus 128 from Kieg.
  int Field(int c, int r) { return static_cast<int>(Wire(c, r) >> 25) | ((Kieg(c, r) >> 31) << 7); }
};

// A number survives the field change when its fixed flag is set: bit 0 of Wire for the cable
// number, bit 2 for the core. The two marks inside the rectangle carry opposite flags, so both
// numbers are seen kept once and cleared once.
TEST_F(CableAreaSearchTest, SettingTheFieldKeepsFixedNumbersClearsUnfixedOnesAndStoresBitSeven) {
  Mark(10, 10, 1, 5, 3, 2);
  Wire(10, 10) |= 1u;  // cable number fixed, core not
  // Core 66 is 64 + 2. Its seventh bit is stored apart from the low six, so reading 66 back shows
  // that both parts were kept.
  Mark(12, 11, 1, 6, 66, 2);
  Wire(12, 11) |= 4u;  // core (with its seventh bit) fixed, cable not
  Mark(30, 30, 1, 7, 4, 2);  // outside the rectangle
  // The script just presses OK, so the 200 found in the cells comes from this remembered field.
  CableArea().LastAreaField = 200;
  CableArea().SetFieldInArea = 1;
  standin::ui::AnswerNextDialog("KabelTerModBox", IDOK);
  EXPECT_EQ(ModifyCableMarksInArea(8, 8, 14, 12), 1);
  EXPECT_EQ(Field(10, 10), 200);
  EXPECT_EQ((Wire(10, 10) >> 25) & 0x7F, 72u);
  EXPECT_NE(Kieg(10, 10) & (1u << 31), 0u);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(10, 10)), 5) << "a fixed cable number is kept";
  EXPECT_EQ(sheet::GetCellCableCore(10, 10), 0) << "an unfixed core is cleared";
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(12, 11)), 0) << "an unfixed cable number is cleared";
  EXPECT_EQ(sheet::GetCellCableCore(12, 11), 66);
  // The sequence was not switched on for this run, so the 2 in bits 3 to 8 has to come through
  // unchanged although it is not fixed.
  EXPECT_EQ((Wire(12, 11) >> 3) & 0x3F, 2u) << "the sequence is left alone";
  EXPECT_EQ(Field(30, 30), 1);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(30, 30)), 7);
  EXPECT_EQ(CableArea().LastAreaField, 200);
}

TEST_F(CableAreaSearchTest, TheSequenceDashesClearTheSequenceAndItsFixedFlagAndTheComboHas64Items) {
  Mark(10, 10, 1, 5, 3, 4);
  // Bit 1 is the fixed flag of the sequence. Unlike the flags of the cable and core above, it does
  // not hold off an explicit choice: the dashes clear number and flag together.
  Wire(10, 10) |= 2u;
  Mark(11, 10, 1, 0, 0, 9);
  CableWork().SequenceNumber = 5;  // the combo opens on "E"
  // No list can have -1 items, so the check for 64 also fails if the script never ran.
  int items = -1;
  char first[16] = "", second[16] = "", last[16] = "";
  // The steps run in order: the item texts are read first, then row 0 is picked. With the dashes
  // in row 0 and "A" in row 1, a sequence number is its own row here, which is why 5 opens on "E".
  standin::ui::AnswerNextDialog("KabelTerModBox", IDOK, {RunCode([&](HWND dialog) {
                                                            items = static_cast<int>(
                                                                SendDlgItemMessageA(dialog, 22021, CB_GETCOUNT, 0, 0));
                                                            SendDlgItemMessageA(dialog, 22021, CB_GETLBTEXT, 0,
                                                                                reinterpret_cast<LPARAM>(first));
                                                            SendDlgItemMessageA(dialog, 22021, CB_GETLBTEXT, 1,
                                                                                reinterpret_cast<LPARAM>(second));
                                                            SendDlgItemMessageA(dialog, 22021, CB_GETLBTEXT, 63,
                                                                                reinterpret_cast<LPARAM>(last));
                                                          }),
                                                          PickRow(22021, 0)});
  EXPECT_EQ(ModifyCableMarksInArea(10, 10, 11, 10), 1);
  EXPECT_EQ(items, 64);
  EXPECT_STREQ(first, "---");
  EXPECT_STREQ(second, "A");
  EXPECT_STREQ(last, "-");
  EXPECT_EQ(CableArea().SetSequenceInArea, 1) << "choosing a sequence switches the sequence on";
  for (int c : {10, 11}) {
    // The mask is 0x1FA, the six sequence bits 3 to 8 and the flag in bit 1. Cell 10 started with
    // sequence 4 fixed, cell 11 with sequence 9 not fixed, and both must end at zero.
    EXPECT_EQ(Wire(c, 10) & (2u | (0x3Fu << 3)), 0u) << c;
    // Cable 5 in cell 10 was not fixed, so choosing a sequence clears it just as choosing a field
    // does.
    EXPECT_EQ(sheet::GetCableNumberBits(Wire(c, 10)), 0) << c;
  }
}

// The result tells the caller whether to continue: 1 after an empty rectangle, so that another can
// be given, and 0 after a cancel.
TEST_F(CableAreaSearchTest, AnEmptyRectangleBeepsAndGoesOnAndACancelEndsTheCommandUnchanged) {
  Mark(20, 20, 1, 5, 3, 4);
  // The whole word is kept, so the comparison covers field, cable, core, sequence and fixed flags
  // at once.
  const uint32_t before = Wire(20, 20);
  EXPECT_EQ(ModifyCableMarksInArea(0, 0, 5, 5), 1);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(standin::ui::Events().empty()) << "no dialog without marks";
  // With an edit switched on, the unchanged cell shows that the cancel discarded it, not that
  // there was nothing to do.
  CableArea().SetFieldInArea = 1;
  standin::ui::AnswerNextDialog("KabelTerModBox", IDCANCEL);
  EXPECT_EQ(ModifyCableMarksInArea(20, 20, 20, 20), 0);
  EXPECT_EQ(Wire(20, 20), before);
}

TEST_F(CableAreaSearchTest, OnASheetWithoutMarksEverySearchShowsItsMessageAndTheDataSearchShowsNothing) {
  const struct {
    int command, message;
  } cases[] = {{26004, 801}, {26006, 802}, {26005, 803}, {26008, 804}};
  for (const auto& c : cases) {
    // Messages() is compared as a whole list, so what the previous command left must be gone
    // first.
    hubrix_double::Reset();
    CableMarkSearchCommand(c.command);
    EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.command;
  }
  // Checked and enabled are expected to stay 0, which a script that never ran would give too. The
  // -1 in lines guards against that, since 62 can come only from the open dialog.
  int checked = 0, enabled = 0, lines = -1, withVan = 0;
  standin::ui::AnswerNextDialog("KabelAdatKeresesBox", 0, {RunCode([&](HWND dialog) {
                                  for (int id : {26101, 26102, 26103, 26104, 26105, 26106})
                                    checked += IsDlgButtonChecked(dialog, id) == BST_CHECKED;
                                  for (int id = 26112; id <= 26117; ++id) enabled += IsWindowEnabled(GetDlgItem(dialog, id));
                                  lines = static_cast<int>(SendDlgItemMessageA(dialog, 22021, LB_GETCOUNT, 0, 0));
                                  for (int i = 0; i < lines; ++i) {
                                    char text[64] = "";
                                    SendDlgItemMessageA(dialog, 22021, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                                    withVan += strstr(text, "Van") != nullptr;
                                  }
                                }),
                                ClickOn(26004)});
  hubrix_double::Reset();
  standin::ui::AnswerNextBox(IDYES);
  CableMarkSearchCommand(26003);
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(lines, 62);
  EXPECT_EQ(withVan, 0);
  EXPECT_EQ(Messages(), std::vector<int>{801}) << "the absent kind asks its message; yes closes";
  EXPECT_TRUE(FramedCells().empty());
}

TEST_F(CableAreaSearchTest, TheSequenceLinesMarkTheOccurringSequencesAndItsChoiceFramesThem) {
  // This list has no row of dashes, so a sequence stands one row above its number: 1 is row 0 and
  // 28 is row 27.
  Mark(10, 10, 1, 0, 0, 1);
  Mark(11, 10, 1, 0, 0, 28);
  Mark(12, 10, 1, 0, 0, 28);
  std::vector<std::string> lines;
  standin::ui::AnswerNextDialog("KabelAdatKeresesBox", 0, {RunCode([&](HWND dialog) {
                                  for (int i = 0; i < 62; ++i) {
                                    char text[64] = "";
                                    SendDlgItemMessageA(dialog, 22021, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                                    lines.push_back(text);
                                  }
                                }),
                                PickRow(22021, 27), ClickOn(26007)});
  CableMarkSearchCommand(26003);
  ASSERT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines[0], "A\t-> Van......");
  EXPECT_EQ(lines[1], "B");
  char code[8] = "";
  NumberToLetterCode(27, 1, code, sizeof code);
  EXPECT_EQ(lines[27], std::string(code) + "\t-> Van......");
  for (int i = 0; i < 62; ++i) {
    if (i != 0 && i != 27) { EXPECT_EQ(lines[i].find("Van"), std::string::npos) << i; }
  }
  EXPECT_EQ(CableMarkSearch().MarkSearchKind, kMarkSequence);
  // Both marks of sequence 28 are framed, and (10, 10) with sequence 1 is not.
  EXPECT_EQ(FramedCells(), (std::vector<int>{1110, 1210}));
}

// The first three marks each have a different number fixed and a different field, so a search that
// looked at the wrong bits would frame the wrong cell. The fourth has nothing but a field above
// 127.
TEST_F(CableAreaSearchTest, EachKindFramesItsMarksAndAllOtherFieldsFrameEveryFieldButTheCurrentOne) {
  Mark(10, 10, 1, 3, 0, 0);
  Wire(10, 10) |= 1u;
  Mark(11, 10, 2, 0, 2, 0);
  Wire(11, 10) |= 4u;
  Mark(12, 10, 3, 0, 0, 5);
  Wire(12, 10) |= 2u;
  Mark(13, 10, 200);
  const struct {
    int command;
    std::vector<int> cells;
  } cases[] = {{26004, {1010}}, {26006, {1110}}, {26005, {1210}}, {26008, {1010}}};
  for (const auto& c : cases) {
    // Markers of the previous command would otherwise be counted with those of this one.
    ClearHighlightMarkers(1);
    CableMarkSearchCommand(c.command);
    EXPECT_EQ(FramedCells(), c.cells) << c.command;
  }
  ClearHighlightMarkers(1);
  standin::ui::AnswerNextDialog("KabelMezoKeresesBox", 0, {ClickOn(26009)});
  CableMarkSearchCommand(26009);
  // The current field is 1, so (10, 10) drops out. Field 200 is included, which needs its eighth
  // bit handled along with the low seven.
  EXPECT_EQ(FramedCells(), (std::vector<int>{1110, 1210, 1310}));
  EXPECT_EQ(CableWork().CableField, 1) << "the field is put back after the choice";
  ClearHighlightMarkers(1);
  // With field 3 as the last argument, the search narrows from all other fields to the one mark of
  // that field.
  HighlightCableMarksByKind(kMarkOtherField, -1, 1, 3);
  EXPECT_EQ(FramedCells(), (std::vector<int>{1210}));
  // 200 & 0x7F is 72. Comparing the whole word also shows that no number or fixed flag was added
  // to the mark.
  EXPECT_EQ(Wire(13, 10), static_cast<uint32_t>(200 & 0x7F) << 25) << "the sheet is not changed";
}

TEST_F(CableAreaSearchTest, TheCableSearchDialogsDataSearchFramesTheChosenKindAfterItCloses) {
  Mark(10, 10, 1, 3, 0, 0);
  Wire(10, 10) |= 1u;
  // Cable 4 has a number but no fixed flag, and the expected list leaves this mark out.
  Mark(11, 10, 1, 4, 0, 0);
  // Two dialogs open one after the other, so their answers are queued in that order: the first
  // click leads to the data search, the second chooses the kind there.
  standin::ui::AnswerNextDialog("KabelKeresesBox", 0, {ClickOn(26019)});
  standin::ui::AnswerNextDialog("KabelAdatKeresesBox", 0, {ClickOn(26004)});
  CableSearchCommand();
  EXPECT_EQ(FramedCells(), (std::vector<int>{1010}));
}

}  // namespace
}  // namespace schemoratest

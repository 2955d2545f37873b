// The cable mark modify command's edit of one mark: a new cable made in the field's cable file, the
// mark's cell words, a core moved within the cable, the dialog's checks at OK, a chosen cable that
// does not join the mark's places, and marks whose cable file or record cannot be used.
#include <chrono>
#include <set>
#include <thread>

#include "cable_fixture.h"
#include "cables/cable_modify.h"
#include "libs/sheet/cable_sign_texts.h"
#include "cables/core_order_dialogs.h"
#include "common/pages/page_runs.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Offset of the first cable record in a field's file, behind the 41-byte head and the 25-byte
// table entries that StoredEntry steps through: 41 + 25 * 1023 = 25616. The tests use it only
// where the cable concerned was the first one stored.
constexpr int kCableModifyTable = 25616;
constexpr int kCableOrderButton = 32120;

// Lays one wire with one mark for each test and reads results from the bytes on disk, so that a
// change left only in memory does not pass as stored.
class CableModify : public CableFixture {
 protected:
  void SetUp() override {
    // Has to come first: it zeroes the planes and points the sheet at them, so anything laid
    // earlier would be lost.
    CableFixture::SetUp();
    // A wire on row 20 from a junction in place 1 to a junction in place 2, the mark between.
    PlaceArea(1, 10, 15, 19, 25);
    PlaceArea(2, 40, 15, 49, 25);
    // Bit 1 links a cell to its right neighbour, so the loop stops at column 44, whose link
    // reaches the junction at 45.
    for (int c = 15; c < 45; ++c) Kieg(c, 20) |= 2u;
    Halo(15, 20) |= 1u << 16;
    Halo(45, 20) |= 1u << 16;
    // Column 20 is just outside place 1, which ends at 19. Cable, core and sequence are 0, so the
    // cell word is 1u << 25, the value the cancel and refusal tests compare with.
    Mark(20, 20, 1);
  }
  // The answer is queued before the call because the dialog runs inside it. A result of 1 does not
  // prove a change: the tests also get it when the command writes nothing; 0 is what a cancelled
  // dialog gives.
  int Edit(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("KabelModositBox", button, actions);
    return ModifyCableMarkAtCell(20, 20, 1);
  }
  // The entry counts from 0, so cable 5 is entry 4. The entry must hold a stored cable, since its
  // offset is used unchecked.
  CableRecordBuffer StoredCable(int n, int entry) {
    const std::string file = ReadCableFile(n);
    CableRecordBuffer b{};
    CableTableEntry e{};
    memcpy(&e, file.data() + 41 + 25 * entry, sizeof e);
    // The last record ends with its own cores, so the copy stops at the end of the file and the
    // rest of the buffer stays zero. For a record with others behind it, the cores past its count
    // hold their bytes.
    const size_t size = std::min(sizeof b, file.size() - static_cast<size_t>(e.record_offset));
    memcpy(&b, file.data() + e.record_offset, size);
    return b;
  }
  CableTableEntry StoredEntry(int n, int entry) {
    CableTableEntry e{};
    // The temporary string lives until the end of this statement, so the pointer into it is good
    // for the copy.
    memcpy(&e, ReadCableFile(n).data() + 41 + 25 * entry, sizeof e);
    return e;
  }
};

TEST_F(CableModify, AFreeNumberMakesTheCableInTheFieldsNewCableFile) {
  const uint32_t wireBefore = Wire(20, 20);
  EXPECT_EQ(Edit({TypeText(1828, "5"), TypeText(22026, "3")}), 1);

  const std::string file = ReadCableFile(1);
  // The record is 1003 bytes plus 100 for each of the fixture's four cores: 25616 + 1003 + 400 =
  // 27019.
  ASSERT_EQ(file.size(), static_cast<size_t>(kCableModifyTable + 1003 + 4 * 100));
  // The length is given explicitly because the terminating zero is the 41st byte of the head and
  // has to be compared too.
  EXPECT_EQ(file.substr(0, 41), std::string("Brinvexo_STROVAN Windows XP V8.00 Kabel:\0", 41));
  const CableTableEntry e = StoredEntry(1, 4);
  EXPECT_EQ(e.record_offset, kCableModifyTable);
  EXPECT_EQ(e.start_place, 1);
  EXPECT_EQ(e.end_place, 2);
  EXPECT_EQ(e.sequence, 1) << "the lowest free sequence between the two places";
  EXPECT_EQ(file.substr(kCableModifyTable, 9), std::string("##V9.3$$\0", 9));
  EXPECT_EQ(file.substr(kCableModifyTable + 156, 6), std::string("V8.00\0", 6));
  const CableRecordBuffer b = StoredCable(1, 4);
  EXPECT_STREQ(b.record.field_id, "=W1-K005") << "the number's last three digits";
  const CableCoreRecord& core = b.cores[2];
  EXPECT_EQ(core.used, 2);
  EXPECT_EQ(core.placed, 2);
  EXPECT_EQ(core.mark_page, 3);
  EXPECT_EQ(core.mark_column, 20);
  EXPECT_EQ(core.mark_row, 20);
  // A set, because the test does not fix which end of the wire is stored as a and which as b.
  const std::set<int> ends = {core.end_a_column, core.end_b_column};
  EXPECT_EQ(ends, (std::set<int>{15, 45}));
  EXPECT_EQ(core.end_a_row, 20);
  EXPECT_EQ(b.cores[1].used, 0) << "only the mark's core";

  // The cell: sequence 1, core 3, cable 5, field 1, and all three fixed bits (each changed).
  EXPECT_NE(Wire(20, 20), wireBefore);
  EXPECT_EQ(Wire(20, 20), (1u << 25) | (5u << 15) | (3u << 9) | (1u << 3) | 7u);
  // Its signs: the designation and the core's name, tagged with field 1, cable 5, core 3.
  const SignText* designation = TextOf("=W1-K005");
  ASSERT_NE(designation, nullptr);
  EXPECT_EQ(designation->graphicType, CableSignTextType(1, 5, 3, 0));
  EXPECT_NE(TextOf("C3"), nullptr);
}

// Field 130 is 128 + 2, so the wire word keeps 2 and bit 31 of the extension plane the rest. Core
// 70 is 64 + 6, so the word keeps 6 and bit 16 the rest.
TEST_F(CableModify, HighFieldsAndCoresKeepTheirTopBitInTheExtensionPlane) {
  GivePlaces({130, 130});
  Mark(20, 20, 130);
  // Set before the edit, as the new cable takes its core count from here and four cores would not
  // include number 70.
  settings.cable_core_count = 80;
  EXPECT_EQ(Edit({TypeText(1828, "5"), TypeText(22026, "70")}), 1);
  EXPECT_EQ((Wire(20, 20) >> 25) & 0x7F, 2u);
  EXPECT_EQ((Wire(20, 20) >> 9) & 0x3F, 6u);
  EXPECT_TRUE(Kieg(20, 20) & (1u << 31));
  EXPECT_TRUE(Kieg(20, 20) & (1u << 16));
  EXPECT_EQ(sheet::GetCellCableCore(20, 20), 70);
  EXPECT_EQ(sheet::GetCellCableField(20, 20), 130);
  EXPECT_EQ(StoredCable(130, 4).cores[69].used, 2);
}

TEST_F(CableModify, MovingTheMarkToAnotherCoreFreesTheOldOneButKeepsItsName) {
  ASSERT_EQ(Edit({TypeText(1828, "5"), TypeText(22026, "3")}), 1);
  ASSERT_EQ(Edit({TypeText(22026, "4")}), 1);
  const CableRecordBuffer b = StoredCable(1, 4);
  EXPECT_STREQ(b.cores[2].name, "C3");
  CableCoreRecord cleared{};
  // The whole name array is copied, so bytes behind the name's end cannot make the comparison
  // fail.
  memcpy(cleared.name, b.cores[2].name, sizeof cleared.name);
  EXPECT_EQ(memcmp(&b.cores[2], &cleared, sizeof cleared), 0) << "everything but the name is zero";
  EXPECT_EQ(b.cores[3].used, 2);
  EXPECT_EQ((Wire(20, 20) >> 9) & 0x3F, 4u);
  EXPECT_EQ(ReadCableFile(1).size(), static_cast<size_t>(kCableModifyTable + 1003 + 4 * 100)) << "rewritten in place";
}

TEST_F(CableModify, ANewCoreOrderConfirmedFromTheMarkDialogRenumbersTheMarkOnItsPage) {
  ASSERT_EQ(Edit({TypeText(1828, "5"), TypeText(22026, "3")}), 1);
  // The four answers below are queued in the order in which the dialogs open, each from within the
  // one before.
  ond->OperationRunFlag = 1;
  // Core 3 (the mark's) goes to position 1 in the order dialog, the question answered with 1.
  standin::ui::AnswerNextDialog("KabelModositBox", 0, {ClickOn(kCableOrderButton)});
  standin::ui::AnswerNextDialog("KabelErRendezBox", 0, {RunCode([](HWND d) {
                                  HWND list = GetDlgItem(d, kCoreOrderListId);
                                  // Index -1 addresses all rows; without clearing them, a row
                                  // already selected would move along with row 2, which is core 3.
                                  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
                                  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
                                  EXPECT_EQ(MoveSelectedCoreRows(d, 0), 1);
                                }),
                                                        ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("QuestionForKabelErBox", 1);
  standin::ui::AnswerNextDialog("KabelErGeneralasBox", 0, {RunCode([](HWND) {
                                  // The action holds the dialog's thread, so it dispatches
                                  // messages itself while the page run works. The limit of 20
                                  // seconds turns a run that never ends into a failed test instead
                                  // of a hang.
                                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                  while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                    MSG m;
                                    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                    std::this_thread::yield();
                                  }
                                })});
  EXPECT_EQ(ModifyCableMarkAtCell(20, 20, 1), 1);
  // Nothing left in the queue shows that all four dialogs really opened.
  EXPECT_EQ(standin::ui::Pending(), 0u);
  EXPECT_EQ(sheet::GetCellCableCore(20, 20), 1);
  const CableRecordBuffer b = StoredCable(1, 4);
  EXPECT_EQ(b.cores[0].mark_page, 3);
  EXPECT_EQ(b.cores[0].mark_column, 20);
  EXPECT_EQ(b.cores[2].used, 0) << "position 3 lost its core";
}

TEST_F(CableModify, TheCableAndCoreListsChooseTheMarksCableAndCore) {
  ASSERT_EQ(Edit({TypeText(1828, "5"), TypeText(22026, "3")}), 1);
  std::string shown;
  auto text = [&](int id) {
    // The id is captured by value because the action runs after this lambda has returned; shown is
    // captured by reference and outlives the dialogs.
    return RunCode([&shown, id](HWND d) {
      char t[16] = {0};
      GetDlgItemTextA(d, id, t, sizeof t);
      shown = t;
    });
  };
  standin::ui::AnswerNextDialog("KabelModositBox", IDOK, {ClickOn(22027), text(22026)});
  // Row 2 gives core 2 here, while row 6 of the number list below gives cable 7: the two lists do
  // not count rows alike.
  standin::ui::AnswerNextDialog("KabelErSzamColorBox", IDOK, {standin::ui::PickRow(22026, 2)});
  EXPECT_EQ(ModifyCableMarkAtCell(20, 20, 1), 1);
  EXPECT_EQ(shown, "2");
  EXPECT_EQ(sheet::GetCellCableCore(20, 20), 2);
  // The seventh row of all numbers is the free number 7: the mark gets a new cable 7.
  standin::ui::AnswerNextDialog("KabelModositBox", IDOK, {ClickOn(22032), text(1828)});
  standin::ui::AnswerNextDialog("KabelSorSzamBox", IDOK, {standin::ui::PickRow(22026, 6)});
  EXPECT_EQ(ModifyCableMarkAtCell(20, 20, 1), 1);
  EXPECT_EQ(shown, "7");
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(20, 20)), 7);
  EXPECT_EQ(StoredEntry(1, 6).start_place, 1);
}

TEST_F(CableModify, OkChecksTheNumbersAndTheDialogStaysOpen) {
  struct Case {
    std::vector<ControlAction> typed;
    int message;
  } cases[] = {
      {{TypeText(1828, "5"), ClickOn(22022)}, 120},             // a cable without sequence
      {{TypeText(1828, "5"), TypeText(22026, "-")}, 391},       // a cable without core
      {{TypeText(22026, "2")}, 392},                             // a core without cable or sequence
  };
  for (const Case& c : cases) {
    // Clears the recorded messages, so each case sees just its own.
    hubrix_double::Reset();
    bool open = false;
    std::vector<ControlAction> actions = c.typed;
    // OK is clicked as an action so that the dialog can be examined afterwards; IDCANCEL then
    // closes it and leaves the mark unchanged for the next case.
    actions.push_back(ClickOn(IDOK));
    actions.push_back(RunCode([&](HWND d) { open = IsWindowVisible(d) != 0; }));
    EXPECT_EQ(Edit(actions, IDCANCEL), 0) << c.message;
    EXPECT_EQ(Messages(), std::vector<int>{c.message});
    EXPECT_TRUE(open) << c.message;
  }
  EXPECT_EQ(Wire(20, 20), 1u << 25) << "cancelled: the mark as it was";
}

TEST_F(CableModify, AChosenCableBetweenOtherPlacesIsNotWritten) {
  // The field has no cable file yet, for which the load returns -1; a file that loads gives 2.
  ASSERT_EQ(LoadPlaceCableTable(1), -1);
  // Index 6 is cable 7. It runs from place 2 to place 2, while the mark's wire joins places 1 and
  // 2.
  StoreCable(6, 2, 2, 4, "OTHER");
  ASSERT_EQ(SavePlaceCableTable(), 2);
  const std::string before = ReadCableFile(1);
  standin::ClearCallLog();
  EXPECT_EQ(Edit({TypeText(1828, "7")}), 1);
  EXPECT_GE(Beeps(), 1);
  EXPECT_EQ(ReadCableFile(1), before);
  EXPECT_EQ(Wire(20, 20), 1u << 25);
}

TEST_F(CableModify, AMarkWhoseCableFileOrRecordCannotBeUsedStaysAsItWas) {
  // A foreign file: no dialog, the message, the file and the cell untouched.
  const std::string foreign(300, 'x');
  WriteCableFileBytes(1, foreign);
  // The mark names cable 5, so that the second half can store a record for exactly this cable.
  Mark(20, 20, 1, 5, 2, 1);
  const uint32_t wire = Wire(20, 20), kieg = Kieg(20, 20);
  EXPECT_EQ(ModifyCableMarkAtCell(20, 20, 1), 1);
  EXPECT_EQ(Messages(), std::vector<int>{kCableFileRefusedMessage});
  EXPECT_EQ(ReadCableFile(1), foreign);
  EXPECT_EQ(Wire(20, 20), wire);
  EXPECT_EQ(Kieg(20, 20), kieg);

  // A cable file whose record of the mark's cable was written by a newer program.
  DeleteFileA(CableFilePath(1).c_str());
  ASSERT_EQ(LoadPlaceCableTable(1), -1);
  StoreCable(4, 1, 2, 4, "NEWER");
  ASSERT_EQ(SavePlaceCableTable(), 2);
  std::string newer = ReadCableFile(1);
  // Only the eight version characters at the record's start change, so the table and the rest of
  // the record stay valid and the version alone causes the refusal.
  memcpy(&newer[kCableModifyTable], "##V9.9$$", 8);
  WriteCableFileBytes(1, newer);
  hubrix_double::Reset();
  EXPECT_EQ(ModifyCableMarkAtCell(20, 20, 1), 1);
  EXPECT_EQ(Messages().back(), kCableFileRefusedMessage);
  EXPECT_EQ(ReadCableFile(1), newer);
  EXPECT_EQ(Wire(20, 20), wire);
}

}  // namespace
}  // namespace schemoratest

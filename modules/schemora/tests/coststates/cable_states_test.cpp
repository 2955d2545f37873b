// The cable construction-state dialog over the cable files of two fields: the rows with their
// field headers, the place and field scopes, the write of byte 78 (a record of the older layout
// moved to the end of its file with the table saved), and the dialog played as a user does.
#include <commctrl.h>

#include <string>
#include <vector>

#include <standin/fault.h>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "coststates/cable_states.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class CableStatesTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ResetCostCodeSettings();
    // The scope places are global, so they go back to their defaults before each test.
    CableCostScopePlaces() = CableCostPlaces();
    // Places 1 and 2 of field 1 (the current one), place 3 of field 2.
    GivePlaces({1, 1, 2});
    // -1 is the answer for a field that has no cable file yet; once saved, the same load gives 2.
    // The load also chooses the field whose table the next StoreCable and SavePlaceCableTable work
    // on, so each field is loaded, filled and saved before the next.
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    // The numbers are the cable's index from 0, its start place, its end place and its cores.
    StoreCable(0, 1, 2, 3, "W1");  // inside the field
    StoreCable(1, 1, 3, 4, "W2");  // to the other field
    StoreCable(2, 2, 1, 2, "W3");  // from B to A
    ASSERT_EQ(SavePlaceCableTable(), 2);
    ASSERT_EQ(LoadPlaceCableTable(2), -1);
    StoreCable(0, 3, 3, 5, "W4");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    // Forgets the table of field 2 left in memory, so that the tests read from the files.
    common::CableFile() = common::CableFileState();
  }
  void TearDown() override {
    CableCostDialog() = CableCostDialogState();
    ResetCostCodeSettings();
    CableFixture::TearDown();
  }
  // The designations of the rows the filter lists ("header n" for a field header).
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const CableCostItem& r : CableCostDialog().rows) {
      if (!CableCostItemFilter(r)) continue;
      // The row's field counts from 0, the header text from 1.
      if (r.kind == kCableFieldHeader) out.push_back("header " + std::to_string(r.field + 1));
      else if (r.kind == kCableRow) out.push_back(r.record.record.field_id);
      else out.push_back("not loaded");
    }
    return out;
  }
  // Gives a reference into the rows, so a change to pending is what the next apply sees; fetch it
  // again after each load of the rows. An unknown designation fails the test but still returns the
  // first row, which needs at least one row to exist.
  CableCostItem& Cable(const char* designation) {
    for (CableCostItem& r : CableCostDialog().rows)
      if (r.kind == kCableRow && std::string(r.record.record.field_id) == designation) return r;
    ADD_FAILURE() << designation;
    return CableCostDialog().rows[0];
  }
  // The stored state of cable k of field n (-1 when it does not read), read with its cores.
  int StoredState(int n, int k, int* cores = nullptr) {
    // Without this reset the answer could come from the table in memory instead of the file. The
    // call leaves field n loaded and cable k as the work cable.
    common::CableFile() = common::CableFileState();
    if (LoadPlaceCableTable(n) != 2 || ReadCableRecord(k, 2) != 2) return -1;
    if (cores) *cores = WorkCable().record.core_count;
    return WorkCable().record.zero_78;
  }
  CableTableEntry StoredEntry(int n, int entry) {
    CableTableEntry e{};
    // The table of entries starts at byte 41 with 25 bytes for each, so entry 2 would lie at 91.
    // The memcpy copes with these uneven offsets.
    memcpy(&e, ReadCableFile(n).data() + 41 + 25 * entry, sizeof e);
    return e;
  }
};

TEST_F(CableStatesTest, EachFieldsCablesFollowItsHeaderAndTheChosenFieldIsTheFirstOtherOne) {
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"header 1", "W1", "W2", "W3", "header 2", "W4"}));
  EXPECT_EQ(CostCodes().now.cableField, 2);
  // Counts cables without the header rows: three in field 1 and one in field 2, which with two
  // headers make the six rows listed.
  EXPECT_EQ(CableCostDialog().fieldRows[0], 3);
  EXPECT_EQ(CableCostDialog().fieldRows[1], 1);
  const CostChangeCounters c = CountCableCostStates();
  EXPECT_EQ(c.total, 4) << "header rows are not cables";
  EXPECT_EQ(c.notLoaded, 0);
}

// Inside means that both ends lie in the current field, field 1. W1 and W3 are inside and W2
// crosses to field 2. W4 runs within field 2 and so counts as outside, although it never leaves
// its own field.
TEST_F(CableStatesTest, TheScopesSelectByEndPlacesAndField) {
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  CostCodeSettings& s = CostCodes().now;
  CableCostPlaces& p = CableCostScopePlaces();
  struct Case {
    int placeScope, inside, outside, fieldScope, a, b;
    std::vector<std::string> listed;
    const char* why;
  };
  // Field scope 0 takes both fields with their headers, 1 the current field and 2 the chosen one.
  // Place scope 1 wants an end at A, so A = 3 finds W2; W4 also ends there but falls to field
  // scope 1. Scope 2 wants both A and B, in either order.
  const Case kCases[] = {
      {0, 1, 0, 0, 1, 1, {"header 1", "W1", "W3", "header 2"}, "inside alone hides the cables to another field"},
      {0, 0, 1, 0, 1, 1, {"header 1", "W2", "header 2", "W4"}, "outside alone shows them"},
      {0, 1, 1, 1, 1, 1, {"W1", "W2", "W3"}, "the current field, no headers"},
      {0, 1, 1, 2, 1, 1, {"W4"}, "the chosen field"},
      {1, 1, 1, 1, 3, 1, {"W2"}, "cables at place A"},
      {2, 1, 1, 1, 2, 1, {"W1", "W3"}, "between A and B, either way round"},
  };
  // Each case sets all six values, so none depends on the case before it.
  for (const Case& k : kCases) {
    s.cablePlaceScope = k.placeScope;
    s.cableInside = k.inside;
    s.cableOutside = k.outside;
    s.cableFieldScope = k.fieldScope;
    p.a = k.a;
    p.b = k.b;
    EXPECT_EQ(Listed(), k.listed) << k.why;
  }
  s.cableFieldScope = 0;
  // All four cables are in state new. Place scope 2 is still set from the last case and would let
  // W1 and W3 through, so it is the state filter that hides them.
  s.show[kStateNew] = 0;
  EXPECT_EQ(Listed(), (std::vector<std::string>{"header 1", "header 2"})) << "the headers stay in field scope 0";
}

TEST_F(CableStatesTest, AppliedStatesReachByte78AndAnOlderRecordMovesWithItsCores) {
  std::string file2 = ReadCableFile(2);
  const CableTableEntry old = StoredEntry(2, 0);
  // Overwrites the first eight bytes of W4's record, which turns it into one of the older layout;
  // its length and its table entry stay as they were.
  memcpy(&file2[old.record_offset], "##V9.0$$", 8);
  WriteCableFileBytes(2, file2);
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  Cable("W2").pending = kStateDemolish;
  Cable("W4").pending = kStateReplace;
  // The result counts cables over both fields, one in each here.
  EXPECT_EQ(ApplyCableCostCodes(nullptr), 2);
  EXPECT_EQ(Cable("W4").current, kStateReplace);
  int cores = 0;
  EXPECT_EQ(StoredState(1, 1), kStateDemolish);
  EXPECT_EQ(StoredState(1, 0), kStateNew);
  EXPECT_EQ(StoredState(2, 0, &cores), kStateReplace);
  EXPECT_EQ(cores, 5);
  // The new offset equals the old length of the file, so the record went to its very end and the
  // entry was changed to point there. The five cores checked above were read through that entry.
  EXPECT_EQ(StoredEntry(2, 0).record_offset, static_cast<int32_t>(file2.size())) << "appended, the table saved";
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  EXPECT_EQ(CountCableCostStates().changed, 0);
}

TEST_F(CableStatesTest, AFieldWhoseFileCannotBeLoadedKeepsItsRowsPending) {
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  Cable("W1").pending = kStateUsed;
  Cable("W4").pending = kStateUsed;
  // The rows are already loaded, so it is the apply that meets the broken file. It skips field 2
  // and still writes W1 of field 1, hence the result 1.
  WriteCableFileBytes(2, std::string(200, 'y'));  // no longer a cable file
  EXPECT_EQ(ApplyCableCostCodes(nullptr), 1);
  EXPECT_EQ(Cable("W4").current, kStateNew);
  EXPECT_EQ(Cable("W4").pending, kStateUsed);
  EXPECT_EQ(StoredState(1, 0), kStateUsed);
}

// Each file call of the apply failed in turn: every field's file holds all of its new states or
// none, and the rows say which (a row not written is still pending).
TEST_F(CableStatesTest, AFailedFileCallLeavesEachFieldWholeAndItsRowsTellTheTruth) {
  // Reads the rows anew from the files and marks three cables, two in field 1 and one in field 2.
  // An ASSERT in here leaves only the lambda, not the test.
  const auto plan = [&] {
    common::CableFile() = common::CableFileState();
    ASSERT_EQ(LoadCableCostItems(nullptr), 0);
    Cable("W1").pending = kStateUsed;
    Cable("W2").pending = kStateUsed;
    Cable("W4").pending = kStateReplace;
  };
  const std::string before1 = ReadCableFile(1), before2 = ReadCableFile(2);
  plan();
  // The counters run on from call to call, so the calls of one good apply are the difference
  // between before and after. That gives the number of failures to try.
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write);
  const unsigned moves = standin::FileCallCount(standin::FileCall::Move);
  ASSERT_EQ(ApplyCableCostCodes(nullptr), 3);
  const unsigned goodWrites = standin::FileCallCount(standin::FileCall::Write) - writes;
  const unsigned goodMoves = standin::FileCallCount(standin::FileCall::Move) - moves;
  // With no writes counted the loop below would have nothing to fail and would pass without
  // testing.
  ASSERT_GT(goodWrites, 0u);
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Move})
    for (unsigned n = 1; n <= (call == standin::FileCall::Write ? goodWrites : goodMoves); ++n) {
      SCOPED_TRACE((call == standin::FileCall::Write ? "write " : "move ") + std::to_string(n));
      // Each turn starts from the same bytes, whatever the failed apply before it left behind.
      WriteCableFileBytes(1, before1);
      WriteCableFileBytes(2, before2);
      plan();
      // Set only after the files are restored and the rows loaded, so that n counts the calls of
      // the apply alone.
      standin::FailNthFileCall(call, n);
      const int written = ApplyCableCostCodes(nullptr);
      // Switches the failure off before the files are read back and restored, in case it has not
      // struck yet.
      standin::FailNthFileCall(call, 0);
      const int w1 = Cable("W1").current, w2 = Cable("W2").current, w4 = Cable("W4").current;
      EXPECT_EQ(w1, w2) << "field 1 whole";
      EXPECT_EQ(StoredState(1, 0), w1);
      EXPECT_EQ(StoredState(1, 1), w2);
      EXPECT_EQ(StoredState(2, 0), w4);
      // Field 1 counts for two and field 2 for one. If only field 2 fails, the result is 2; if
      // only field 1 fails, it is 1.
      EXPECT_EQ(written, (w1 == kStateUsed ? 2 : 0) + (w4 == kStateReplace ? 1 : 0));
      EXPECT_LT(written, 3) << "a failed call is never reported as a complete apply";
    }
}

TEST_F(CableStatesTest, InPlaceScopeTwoACableFromBToAIsShownFromA) {
  ASSERT_EQ(LoadCableCostItems(nullptr), 0);
  const CableCostItem& w3 = Cable("W3");
  EXPECT_EQ(w3.startPlace, 1) << "stored from 2 to 1, read in place order";
  EXPECT_EQ(w3.exchanged, 1);
  CostCodes().now.cablePlaceScope = 2;
  // A is 2 and B is 1, the direction in which W3 was stored. Turning the row round again undoes
  // the exchange made on reading, so exchanged is back to 0.
  CableCostScopePlaces() = {2, 1};
  ASSERT_TRUE(CableCostItemFilter(w3));
  const ShownCableEnds ends = CableRowEnds(w3);
  EXPECT_EQ(ends.startPlace, 2) << "place A first";
  EXPECT_EQ(ends.endPlace, 1);
  EXPECT_EQ(ends.exchanged, 0);
  CostCodes().now.cablePlaceScope = 0;
  EXPECT_EQ(CableRowEnds(w3).startPlace, 1) << "in place scope 0 as read";
}

TEST_F(CableStatesTest, TheDialogSetsTheChosenStateOnTheSelectedCableAndWritesIt) {
  std::string afterApply;
  std::vector<int> listed;
  // Both answers are set up before the dialog opens, because the call that opens it returns only
  // when it is closed. Rows count from 0: row 2 is W2, after the header and W1. The steps run in
  // order, so the text is read after the click that writes.
  AnswerNextDialog("KabelKoltsegKodDlgBox", 2,
                   {RunCode([&](HWND d) { listed.push_back(ListView_GetItemCount(GetDlgItem(d, 1651))); }),
                    PickRow(1651, 2), PickRow(10410, 1), ClickOn(1828), ClickOn(1),
                    RunCode([&](HWND d) {
                      char text[128] = {0};
                      GetDlgItemTextA(d, 1670, text, sizeof text);
                      afterApply = text;
                    })});
  AnswerNextDialog("QuestionForBarBox", 1);
  OpenCableCostCodeDialog();
  // Four cables and two field headers.
  EXPECT_EQ(listed, (std::vector<int>{6}));
  EXPECT_EQ(StoredState(1, 1), kStateExisting) << "the third row is the field's second cable";
  EXPECT_EQ(StoredState(1, 0), kStateNew);
  EXPECT_NE(afterApply.find(" 1"), std::string::npos) << afterApply;
}

}  // namespace
}  // namespace schemoratest

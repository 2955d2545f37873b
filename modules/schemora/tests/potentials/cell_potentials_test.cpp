// The potentials of grid cells: the net of a cell's wire through the wire points at its ends, a
// cell's potential created, written and deleted, the shared rows of signs that took over their
// net's potential, and the model switched off.
#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include <testsupport/potential_fixture.h>
#include "potentials/cell_potentials.h"
#include "wires/wire_engine.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

// Calls the cell functions directly, without dialogs, and compares the planes in memory with the
// rows in the database. A wire is followed from the cell to its ends, a wire point there names the
// net, and CreateCellPotencial puts the id of one of the net's potentials, or of a new row, into
// the term plane. A sign counts only with bit 5 in the kieg plane; the term plane then says which
// row it shows. Deleting clears the cell, and the row goes only when no other sign of the current
// planes or the stored pages shows it.
constexpr int kCellPotentialsColumn = 30, kCellPotentialsRow = 10;  // the point (150, 195)

class CellPotentials : public PotentialFixture {
 protected:
  // A vertical wire from row 5 to row 15 through the cell; the ends in the order the net search
  // takes them.
  void VerticalWire() {
    // Each flagged cell leads to the next row, so rows 5 to 14 make a wire that ends at row 15.
    for (int r = 5; r < 15; ++r) Kieg(kCellPotentialsColumn, r) |= 1;
    const int d = GetNextWireDirection(kCellPotentialsColumn, kCellPotentialsRow, 16);
    // Direction 1 leads toward the higher rows, so row 15 is then the end searched first;
    // otherwise it is row 5. The tests use firstRow and secondRow so as not to depend on which one
    // it is.
    firstRow = d == 1 ? 15 : 5;
    secondRow = d == 1 ? 5 : 15;
  }
  // Field 3 and page 12 are the current page of the fixture; a point stored under another page
  // must not be found.
  static void WirePointAt(double x, double y, int net, int field = 3, int page = 12) {
    Exec("INSERT INTO POT_WIRE_POINT (POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID) VALUES (" +
         std::to_string(field) + ", " + std::to_string(page) + ", " + std::to_string(x) + ", " + std::to_string(y) +
         ", " + std::to_string(net) + ")");
  }
  // Rows count downward while y grows upward: row 5 lies at y = 220, row 10 at 195 and row 15 at
  // 170.
  void WirePointAtRow(int r, int net) { WirePointAt(kCellPotentialsColumn * 5, (49 - r) * 5, net); }
  static void Net(int id, const char* name, int mainGroup) {
    Exec("INSERT INTO POT_EQUAL (ID, NAME, STATE, MAIN_GROUP_ID) VALUES (" + std::to_string(id) + ", '" + name +
         "', 1, " + std::to_string(mainGroup) + ")");
  }
  void WriteWireLine(std::vector<DrawPoint> points) {
    DrawingDataAdress(1);
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    // The type must be set before record_write for the line to carry it, and goes back to 0
    // afterwards so that later records do not.
    SetWriteGrafikType(800000);
    // The ASSERT macros return without a value, so the helpers that use them must be void. They
    // leave only the helper, not the test that called it.
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  // The field store of field 3 open as the module's field unit, with a stored page of the planes given.
  void FieldStore() {
    const short levels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(1, "C:\\Mezo3.Dat", levels), 0);
    // The module reaches the store through this unit number, so it must match the one opened
    // above.
    common::Stores().fieldUnit = 1;
    common::Stores().fieldOpen = true;
  }
  // Writes two whole planes that are zero except for one cell. Flag word and id are given apart,
  // so that a page can hold an id without a sign.
  static void StorePage(int page, int c, int r, uint32_t kiegWord, uint32_t termWord) {
    std::vector<uint32_t> kieg(kGridCells, 0), term(kGridCells, 0);
    kieg[static_cast<size_t>(sheet::CellIndex(c, r))] = kiegWord;
    term[static_cast<size_t>(sheet::CellIndex(c, r))] = termWord;
    ASSERT_GE(DataBaseSegmensWrite(1, kLogicalPageLevel, page, kSegmentKieg, kieg.data(), kPlaneBytes), 0);
    ASSERT_GE(DataBaseSegmensWrite(1, kLogicalPageLevel, page, kSegmentTerm, term.data(), kPlaneBytes), 0);
  }
  void TearDown() override {
    // The stores are shared by all tests. A flag left set would let the next test search a field
    // store it never opened.
    common::Stores().fieldOpen = false;
    PotentialFixture::TearDown();
  }

  // Both are 0 until VerticalWire has run, so it must come before any use of WirePointAtRow with
  // them.
  int firstRow = 0, secondRow = 0;
};

TEST_F(CellPotentials, TheNetComesFromTheFirstEndWithAWirePoint) {
  VerticalWire();
  struct Case {
    int firstNet, secondNet, expected;
    const char* why;
  };
  const Case cases[] = {
      {7, 0, 7, "the first end"},
      {7, 9, 7, "the first end wins: the second is not needed"},
      {0, 9, 9, "only the second end"},
      {0, 0, 0, "neither end"},
  };
  for (const Case& c : cases) {
    // Points of the previous case would otherwise still answer for an end that this case leaves
    // empty.
    Exec("DELETE FROM POT_WIRE_POINT");
    // A net of 0 stands for an end without a wire point; no row is written for it.
    if (c.firstNet) WirePointAtRow(firstRow, c.firstNet);
    if (c.secondNet) WirePointAtRow(secondRow, c.secondNet);
    EXPECT_EQ(FindCellEqualPotencial(kCellPotentialsColumn, kCellPotentialsRow), c.expected) << c.why;
  }
  // A wire point of another page is no end of this wire.
  Exec("DELETE FROM POT_WIRE_POINT");
  WirePointAt(kCellPotentialsColumn * 5, (49 - firstRow) * 5, 7, 3, 13);
  EXPECT_EQ(FindCellEqualPotencial(kCellPotentialsColumn, kCellPotentialsRow), 0);
  // A wire without a net is a normal outcome, so no error box may appear.
  EXPECT_TRUE(BoxTexts().empty());
}

// No wire is laid in the kieg plane here, so the net can be reached only through the drawn line.
// Its ends at x = 130 and 170 belong to columns 130 / 5 = 26 and 170 / 5 = 34, and only the second
// has a wire point.
TEST_F(CellPotentials, ADrawnWireLineIsFollowedToItsConnectionPoints) {
  DrawingDataAdress(1);
  grafik_layers_clear();
  Halo(26, kCellPotentialsRow) |= 1u << 16;  // junctions at both ends
  Halo(34, kCellPotentialsRow) |= 1u << 16;
  WriteWireLine({{130, 195}, {170, 195}});
  WirePointAt(170, 195, 5);
  int c1, r1, c2, r2;
  ASSERT_TRUE(FindDrawnWireEnds(kCellPotentialsColumn, kCellPotentialsRow, &c1, &r1, &c2, &r2));
  EXPECT_EQ(c1, 26);
  EXPECT_EQ(c2, 34);
  EXPECT_EQ(FindCellEqualPotencial(kCellPotentialsColumn, kCellPotentialsRow), 5);

  // An end farther than 1.25 connection-point sizes from its cell's point: the line is passed over.
  grafik_layers_clear();
  // The right end is now 1.5 away from column 34's x of 170. The wire point at 170 is still in the
  // table, so a net of 0 shows that the line was not followed.
  WriteWireLine({{130, 195}, {171.5, 195}});
  EXPECT_FALSE(FindDrawnWireEnds(kCellPotentialsColumn, kCellPotentialsRow, &c1, &r1, &c2, &r2));
  EXPECT_EQ(FindCellEqualPotencial(kCellPotentialsColumn, kCellPotentialsRow), 0);
}

TEST_F(CellPotentials, AFailingWirePointQueryIsShownAndGivesNoNet) {
  VerticalWire();
  Exec("DROP TABLE POT_WIRE_POINT");
  EXPECT_EQ(FindCellEqualPotencial(kCellPotentialsColumn, kCellPotentialsRow), 0);
  // The result 0 is the same as for a wire without a net, so only the box tells the failure apart.
  // One box is expected although the wire has two ends.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"STROVAN System Error!\nCan not get WirePoint! [LOG:001]"});
}

TEST_F(CellPotentials, ACellTakesItsNetsPotentialOrANewRow) {
  VerticalWire();
  WirePointAtRow(firstRow, 7);
  Net(7, "N7", 3);
  // Inserted first and so met first in id order; only its state bit 8 keeps it from being taken.
  const int marked = AddPotencial("M", 7, 8);
  const int plain = AddPotencial("P", 7, 0);
  const int before = Count("POT_POTENTIAL");
  // The result is false on success, here and for UpdateCellPotencial.
  EXPECT_FALSE(CreateCellPotencial(kCellPotentialsColumn, kCellPotentialsRow, true));
  EXPECT_EQ(Term(kCellPotentialsColumn, kCellPotentialsRow), static_cast<uint32_t>(plain)) << "the first without state bit 8, not " << marked;
  EXPECT_EQ(Count("POT_POTENTIAL"), before) << "nothing inserted";

  // A net without potentials: a new row named after the net, of no net itself.
  Exec("DELETE FROM POT_POTENTIAL");
  EXPECT_FALSE(CreateCellPotencial(kCellPotentialsColumn, kCellPotentialsRow, true));
  // Built only after the call, because the id is read from the cell that the call has just filled.
  const std::string row = " FROM POT_POTENTIAL WHERE ID=" + std::to_string(Term(kCellPotentialsColumn, kCellPotentialsRow));
  // The net gives the new row its name and main group 3, yet POT_EQUAL_ID is -1: the row is not
  // tied to net 7.
  EXPECT_EQ(Text("SELECT NAME || '|' || POT_EQUAL_ID || '|' || MAIN_GROUP_ID || '|' || PLANTYPE || '|' || POS_FIELD ||"
                 " '|' || POS_PAGE || '|' || POS_X || '|' || POS_Y" + row),
            "N7|-1|3|LOGICAL|3|12|150.0|195.0");
  EXPECT_EQ(host->logical_page_state, 2);

  // The net's row missing; and without take-net always a new "???".
  Exec("DELETE FROM POT_EQUAL");
  EXPECT_FALSE(CreateCellPotencial(kCellPotentialsColumn, kCellPotentialsRow, true));
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(Term(kCellPotentialsColumn, kCellPotentialsRow))), "-\?\?\?-");
  EXPECT_FALSE(CreateCellPotencial(kCellPotentialsColumn, kCellPotentialsRow, false));
  EXPECT_EQ(Text("SELECT NAME || POT_EQUAL_ID FROM POT_POTENTIAL WHERE ID=" + std::to_string(Term(kCellPotentialsColumn, kCellPotentialsRow))),
            "?\?\?-1");
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CellPotentials, TheSignRecordIsWrittenWithItsPrefixRule) {
  struct Case {
    int16_t flags;
    const char* expected;  // PREFIX_CODE|PREFIX|PREFIX_FIELD
  };
  // Code 9 is 8 + 1: bit 1 keeps the prefix text and drops the field. Code 2 keeps field 17 and
  // drops the text. Code 8 has neither bit, so the code itself is written as 0 too.
  const Case cases[] = {{9, "9|OWN|0"}, {2, "2||17"}, {8, "0||0"}};
  for (const Case& c : cases) {
    const int id = AddPotencial("old");
    PotencialSignRecord r = {};
    strcpy(r.name, "L2");
    r.state = 1;
    r.equalId = 4;
    r.mainGroup = 2;
    r.number = -3;  // widened with its sign
    r.prefixCode = c.flags;
    r.prefixField = 17;
    strcpy(r.prefix, "OWN");
    r.placeCode = 8;
    r.directionCode = 5;
    EXPECT_FALSE(UpdateCellPotencial(id, r, 1, 2));
    const std::string w = " FROM POT_POTENTIAL WHERE ID=" + std::to_string(id);
    EXPECT_EQ(Text("SELECT PREFIX_CODE || '|' || PREFIX || '|' || PREFIX_FIELD" + w), c.expected) << c.flags;
    // In the expected text 85 is place 8 and direction 5, and 312 is field 3 and page 12. Cell (1,
    // 2) gives x = 1 * 5 = 5 and y = (49 - 2) * 5 = 235.
    EXPECT_EQ(Text("SELECT NAME || '|' || POT_EQUAL_ID || '|' || MAIN_GROUP_ID || '|' || NUMBER || '|' || "
                   "PLACE_CODE || DIRECTION_CODE || '|' || POS_FIELD || POS_PAGE || '|' || POS_X || '|' || POS_Y" + w),
              "L2|4|2|-3|85|312|5.0|235.0");
  }
  // A potential without a row: nothing to write, no failure.
  PotencialSignRecord r = {};
  EXPECT_FALSE(UpdateCellPotencial(999, r, 1, 2));
}

TEST_F(CellPotentials, DeletingASignThatShowsNoRowClearsTheCellOnly) {
  const int id = AddPotencial("L1");
  // Only the flag is set and the term plane stays 0, so the sign names no row and "L1" must
  // survive the delete.
  Kieg(kCellPotentialsColumn, kCellPotentialsRow) |= 1u << 5;
  // A start value that differs from the 2 set on a change, so that the check below proves the
  // delete marked the page.
  host->logical_page_state = -1;
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  EXPECT_EQ(Kieg(kCellPotentialsColumn, kCellPotentialsRow) & (1u << 5), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);

  // The model off: nothing is read or changed.
  Sign(kCellPotentialsColumn, kCellPotentialsRow, id);
  // With bit 1 of the mode word off, the queries answer 0 although the cell still holds flag and
  // id; switching it on again brings the same sign back.
  settings.mode_word = 0;
  EXPECT_EQ(HasCellPotencialSign(kCellPotentialsColumn, kCellPotentialsRow), 0);
  EXPECT_EQ(GetCellPotencialId(kCellPotentialsColumn, kCellPotentialsRow), 0);
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  EXPECT_EQ(Term(kCellPotentialsColumn, kCellPotentialsRow), static_cast<uint32_t>(id));
  settings.mode_word = 1;
  EXPECT_EQ(HasCellPotencialSign(kCellPotentialsColumn, kCellPotentialsRow), 1);
  EXPECT_EQ(GetCellPotencialId(kCellPotentialsColumn, kCellPotentialsRow), id);
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  EXPECT_EQ(Count("POT_POTENTIAL"), 0);
  EXPECT_EQ(Term(kCellPotentialsColumn, kCellPotentialsRow), 0u);
}

TEST_F(CellPotentials, ARowThatCannotBeDeletedKeepsItsSign) {
  const int id = AddPotencial("L1");
  Sign(kCellPotentialsColumn, kCellPotentialsRow, id);
  host->logical_page_state = -1;
  // SQLite now refuses writes on this connection but still answers reads, so it is the DELETE
  // itself that fails. The cell must keep its flag and id, or the remaining row would lose its
  // sign.
  Exec("PRAGMA query_only = 1");
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  Exec("PRAGMA query_only = 0");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"STROVAN System Error!\nCan not delete Potencial! [LOG:000]"});
  EXPECT_EQ(Kieg(kCellPotentialsColumn, kCellPotentialsRow) & (1u << 5), 1u << 5);
  EXPECT_EQ(Term(kCellPotentialsColumn, kCellPotentialsRow), static_cast<uint32_t>(id));
  EXPECT_EQ(host->logical_page_state, -1) << "nothing changed on the page";
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
}

TEST_F(CellPotentials, ASharedRowStaysWhileAnotherSignShowsIt) {
  // Two cells on one net (the wire's wire point) take the net's one potential.
  VerticalWire();
  WirePointAtRow(firstRow, 7);
  const int shared = AddPotencial("L1", 7, 0);
  // The flags are set by hand because an id without bit 5 does not count as a sign, and the first
  // delete would then take the shared row.
  Kieg(kCellPotentialsColumn, 8) |= 1u << 5;
  Kieg(kCellPotentialsColumn, 12) |= 1u << 5;
  // Rows 8 and 12 lie on the same wire, so both searches reach the one wire point and net 7.
  ASSERT_FALSE(CreateCellPotencial(kCellPotentialsColumn, 8, true));
  ASSERT_FALSE(CreateCellPotencial(kCellPotentialsColumn, 12, true));
  EXPECT_EQ(Term(kCellPotentialsColumn, 8), static_cast<uint32_t>(shared));
  EXPECT_EQ(Term(kCellPotentialsColumn, 12), static_cast<uint32_t>(shared));

  DeleteCellPotencial(kCellPotentialsColumn, 8);
  EXPECT_EQ(Term(kCellPotentialsColumn, 8), 0u);
  EXPECT_EQ(Count("POT_POTENTIAL"), 1) << "the other cell still shows it";
  EXPECT_EQ(Term(kCellPotentialsColumn, 12), static_cast<uint32_t>(shared));
  DeleteCellPotencial(kCellPotentialsColumn, 12);
  EXPECT_EQ(Count("POT_POTENTIAL"), 0) << "the last sign took its row with it";
}

TEST_F(CellPotentials, TheReferenceSearchReadsTheFieldsStoredPages) {
  FieldStore();
  const int id = AddPotencial("L1");
  Sign(kCellPotentialsColumn, kCellPotentialsRow, id);
  // The stored copy of the current page (12) does not count: its planes are the ones in memory.
  StorePage(12, 1, 1, 1u << 5, static_cast<uint32_t>(id));
  StorePage(5, 3, 4, 0, static_cast<uint32_t>(id));  // the id, but no sign flag
  // The only stored page with both flag and id, and so the only one that may hold the row back.
  StorePage(40, 3, 4, 1u << 5, static_cast<uint32_t>(id));
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  EXPECT_EQ(Count("POT_POTENTIAL"), 1) << "page 40 shows it";
  // Pages 12 and 5 still contain the id. That the row now goes shows that neither of them counts
  // as a reference.
  StorePage(40, 3, 4, 0, 0);
  // The first delete cleared the cell even though the row stayed, so the sign has to be set again.
  Sign(kCellPotentialsColumn, kCellPotentialsRow, id);
  DeleteCellPotencial(kCellPotentialsColumn, kCellPotentialsRow);
  EXPECT_EQ(Count("POT_POTENTIAL"), 0);
}

// The test adds no mounting place of its own, so nothing separates the two ends. A cell without a
// wire gives true as well, so true alone does not prove that there is a wire.
TEST_F(CellPotentials, BothEndsInOnePlace) {
  VerticalWire();
  EXPECT_TRUE(IsWireWithinOnePlace(kCellPotentialsColumn, kCellPotentialsRow, false));
  EXPECT_TRUE(IsWireWithinOnePlace(50, 40, true)) << "no wire at all";
}

}  // namespace

// Step 3, the bus-wire references: the forward and backward passes over pages held here, the
// chains kept per place and panel, and a piece ending on a connection point.
#include <string.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <drawcore/testing.h>

#include "../connect/connect_fixture.h"
#include "buswires/bus_wire_references.h"
#include "common/project/plan_data_segments.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;

// Keeps several pages of planes in memory, sends AnalysePageBusWireReferences over them forward
// and then backward, and reads the reference words left in the third plane. Show copies a page
// into the live planes and Keep copies them back, so drawing and analysing both stand between the
// two. Run visits the pages in the order of each pass, because a piece can only refer to one
// already met. This 0-based index is the one bus wire used throughout; SetUp gives it an order
// number and TearDown takes it back.
constexpr int kReferenceWire = 3;

class BusWireReferences : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    strcpy(host->work_folder, "C:\\Work\\");
    CreateDirectoryA("C:\\Work", nullptr);
    ond->OperationRunFlag = 1;
    GivePlaces(3);
    common::PlanData().busWires.wire_order[kReferenceWire] = 1;
  }
  void TearDown() override {
    common::PlanData().busWires.wire_order[kReferenceWire] = 0;
    ConnectFixture::TearDown();
  }
  // The planes of page n (made on first use).
  std::vector<uint32_t>* Page(int n) {
    auto& p = pages[n];
    if (p.empty()) p.assign(5, std::vector<uint32_t>(kGridCells, 0));
    // The pointer stays good while further pages are added, because a std::map does not move its
    // elements.
    return p.data();
  }
  void Show(int n) {
    for (int i = 0; i < 5; ++i) planes[i] = Page(n)[i];
  }
  void Keep(int n) {
    for (int i = 0; i < 5; ++i) Page(n)[i] = planes[i];
  }
  // A horizontal piece of the bus wire from (c1, r) to its end cell (c2, r) on page n, in the
  // place and panel given.
  void Piece(int n, int c1, int c2, int r, int place = 1, int panel = 0) {
    // Loading the page first lets a second piece join what is already drawn there.
    Show(n);
    for (int c = c1; c <= c2; ++c) {
      Kieg(c, r) |= (1u << 4) | (static_cast<uint32_t>(kReferenceWire + 1) << 8) | (c < c2 ? 2u : 0u);
      Halo(c, r) |= (static_cast<uint32_t>(place) << 2) | (static_cast<uint32_t>(panel) << 10);
    }
    Keep(n);
  }
  void Run(int lastPage) {
    ResetBusWireReferences();
    for (int n = 1; n <= lastPage; ++n) {
      Show(n);
      AnalysePageBusWireReferences(kBusWireForward, n);
      Keep(n);
    }
    // Without this reset the backward pass would start with the piece the forward pass met last,
    // and the last piece could get a next one it does not have.
    ResetBusWireReferences();
    for (int n = lastPage; n >= 1; --n) {
      Show(n);
      AnalysePageBusWireReferences(kBusWireBackward, n);
      Keep(n);
    }
  }
  uint32_t ReferenceAt(int n, int c, int r) { return Page(n)[2][sheet::CellIndex(c, r)]; }
  // The page starts at bit 7, the column at bit 16 and the row at bit 24, so To(2, 30, 7) is
  // 0x071E0100.
  static uint32_t To(int page, int c, int r) {
    return (static_cast<uint32_t>(page) << 7) | (static_cast<uint32_t>(c) << 16) | (static_cast<uint32_t>(r) << 24);
  }

  std::map<int, std::vector<std::vector<uint32_t>>> pages;
};

TEST_F(BusWireReferences, EachPieceRefersToThePreviousAndTheNextOneAcrossPages) {
  Piece(1, 10, 20, 5);
  Piece(2, 30, 40, 7);
  Piece(3, 5, 15, 9);
  Run(3);
  EXPECT_EQ(ReferenceAt(1, 10, 5), 0u) << "the first piece has no previous one";
  // The forward pass fills a piece's first cell and the backward pass its end cell, so both passes
  // are needed for a full chain.
  EXPECT_EQ(ReferenceAt(1, 20, 5), To(2, 30, 7));
  EXPECT_EQ(ReferenceAt(2, 30, 7), To(1, 20, 5));
  EXPECT_EQ(ReferenceAt(2, 40, 7), To(3, 5, 9));
  EXPECT_EQ(ReferenceAt(3, 5, 9), To(2, 40, 7));
  EXPECT_EQ(ReferenceAt(3, 15, 9), 0u) << "the last piece has no next one";
}

TEST_F(BusWireReferences, WhileTheRunShowsItsPagesEachReferenceTextIsErasedThenDrawnAnew) {
  Piece(1, 10, 20, 5);
  Piece(2, 30, 40, 7);
  // This run, with the display off, leaves references in the pages, so the second one has texts to
  // erase.
  Run(2);
  struct DisplayOn {
    // The switch is global; the destructor turns it off again however the test is left.
    DisplayOn() { AnalysisDisplaySwitch() = true; }
    ~DisplayOn() { AnalysisDisplaySwitch() = false; }
  } on;
  drawcore::ClearDisplayList();
  Run(2);
  // Each text is expected twice, first with mask 0 to erase it and then with mask 1 to draw it.
  std::vector<std::pair<int, std::string>> texts;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    if (item.op == drawcore::DisplayOp::Text) texts.push_back({item.mask, item.text});
  // Forward: the first cell of page 2's piece refers to page 1, column 20 (its 5th column
  // stripe); backward: the end cell of page 1's piece to page 2, column 30.
  const std::vector<std::pair<int, std::string>> expected = {{0, "1/5"}, {1, "1/5"}, {0, "2/7"}, {1, "2/7"}};
  EXPECT_EQ(texts, expected);
}

TEST_F(BusWireReferences, TwoPiecesOnOnePageReferToEachOther) {
  Piece(1, 10, 20, 5);
  Piece(1, 10, 20, 30);
  Run(1);
  // The piece in row 5 comes before the one in row 30, so the lower piece's first cell points to
  // the upper one's end.
  EXPECT_EQ(ReferenceAt(1, 10, 30), To(1, 20, 5));
  EXPECT_EQ(ReferenceAt(1, 20, 5), To(1, 10, 30));
  EXPECT_EQ(ReferenceAt(1, 10, 5), 0u);
  EXPECT_EQ(ReferenceAt(1, 20, 30), 0u);
}

TEST_F(BusWireReferences, EachPanelOfAPlaceKeepsItsOwnChain) {
  placeBlock[0].panel_kind = 2;
  Piece(1, 10, 20, 5, 1, 1);
  Piece(1, 10, 20, 30, 1, 2);
  Piece(2, 10, 20, 5, 1, 1);
  Run(2);
  // Panel 2's piece lies between the two on the way; a chain shared by the place would give To(1,
  // 20, 30) here.
  EXPECT_EQ(ReferenceAt(2, 10, 5), To(1, 20, 5)) << "panel 1 to panel 1";
  EXPECT_EQ(ReferenceAt(1, 10, 30), 0u) << "panel 2 has no previous piece";
  EXPECT_EQ(ReferenceAt(1, 20, 30), 0u) << "nor a next one";
}

TEST_F(BusWireReferences, APlaceOfSixtyTwoPanelsAndTheNextWithoutPanelsKeepSeparateSlots) {
  placeBlock[0].panel_kind = 2;
  // Slots counted as place * 62 + panel would clash here: 1 * 62 + 62 and 2 * 62 + 0 are both 124,
  // and the two places would be linked.
  Piece(1, 10, 20, 5, 1, 62);
  Piece(2, 10, 20, 5, 2, 0);
  Piece(3, 10, 20, 5, 2, 0);
  Run(3);
  EXPECT_EQ(ReferenceAt(2, 10, 5), 0u) << "place 2's first piece";
  EXPECT_EQ(ReferenceAt(3, 10, 5), To(2, 20, 5));
  EXPECT_EQ(ReferenceAt(1, 20, 5), 0u) << "place 1, panel 62 has no next piece";
}

TEST_F(BusWireReferences, APieceEndingOnAConnectionPointGives610AndKeepsItsCell) {
  Piece(1, 10, 20, 5);
  // Changes made outside Piece need their own Show and Keep, or the next Show would overwrite
  // them.
  Show(1);
  Halo(20, 5) |= kConnectPoint;
  Wire(20, 5) = 77;
  Keep(1);
  Piece(2, 30, 40, 7);
  Run(2);
  EXPECT_EQ(ReferenceAt(1, 20, 5), 77u) << "a connection point's word is its own";
  EXPECT_EQ(Messages(Report(), 610), 1);
}

}  // namespace
}  // namespace analyratest

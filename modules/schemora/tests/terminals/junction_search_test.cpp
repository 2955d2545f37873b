// The junction point search: without the junction list only message 308; with it the chosen
// point framed on its page with a marker of kind 4, nothing without a choice, and list positions
// off the grid (column 80) left alone; the connect-cell frames of one terminal.
#include <string.h>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/fieldfiles/junction_list.h"
#include "grid/highlight_markers.h"
#include "terminal_fixture.h"
#include "terminals/junction_search.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;

class JunctionSearchTest : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UsePlaceOne();
    ClearHighlightMarkers(1);
  }
  // The junction list of place 1 with points at (page, column, row).
  void MakeJunctionList(const std::vector<std::vector<int>>& points) {
    MakeFieldListUnit(12, "JunctionList", "JunctionList points for Brinvexo STROVAN V8.4");
    MakeFieldListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
    std::vector<uint8_t> bytes(sizeof(JunctionListHeader) + points.size() * sizeof(JunctionRecord), 0);
    JunctionListHeader header{static_cast<int16_t>(points.size()), "V8.10"};
    memcpy(bytes.data(), &header, sizeof header);
    for (size_t i = 0; i < points.size(); ++i) {
      JunctionRecord r;
      memset(&r, 0, sizeof r);
      r.marker = 1;
      r.page = static_cast<int16_t>(points[i][0]);
      r.column = static_cast<uint8_t>(points[i][1]);
      r.row = static_cast<uint8_t>(points[i][2]);
      memcpy(bytes.data() + sizeof header + i * sizeof r, &r, sizeof r);
    }
    const std::string path = FieldFolder(1) + "\\JunctionList.Inf";
    ASSERT_GE(DataBaseUnitOpen(12, path.c_str(), 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(12, 0, 2, 1, bytes.data(), static_cast<int>(bytes.size())), 0);
    DataBaseUnitClose(12);
  }
  std::vector<int> MarkerKinds() {
    std::vector<int> out;
    const int n = CountHighlightMarkers();
    for (int i = 0; i < n; ++i) {
      int k = 0;
      NextHighlightMarker(&k, nullptr, nullptr, nullptr, nullptr);
      out.push_back(k);
    }
    return out;
  }
};

TEST_F(JunctionSearchTest, WithoutTheListOnlyMessage308) {
  JunctionSearchCommand();
  EXPECT_EQ(Messages(), (std::vector<int>{308}));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(MarkerKinds().empty());
}

TEST_F(JunctionSearchTest, TheChosenPointIsFramedAndNothingWithoutAChoice) {
  plan.current_page = 3;
  MakeJunctionList({{3, 10, 9}, {3, 80, 9}});
  AnswerNextDialog("AtkotesKeresBox", IDOK, {standin::ui::PickRow(1652, 0)});
  JunctionSearchCommand();
  const std::vector<int> kinds = MarkerKinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 4), 1);
  EXPECT_LT(DataBaseUnitClose(12), 0) << "unit 12 closed by the command";
  EXPECT_LT(DataBaseUnitClose(13), 0) << "unit 13 too";

  ClearHighlightMarkers(1);
  AnswerNextDialog("AtkotesKeresBox", IDOK);
  JunctionSearchCommand();
  EXPECT_TRUE(MarkerKinds().empty()) << "nothing chosen, nothing shown";

  // A list position in column 80 lies off the grid.
  ShowJunctionPoint(1);
  EXPECT_TRUE(MarkerKinds().empty());
}

TEST_F(JunctionSearchTest, ConnectCellFramesTheSameTerminalAndSkipsOffGridColumns) {
  plan.current_page = 3;
  for (int c : {10, 30}) {
    Terminal(c, 9);
    Leir(c, 9) |= 7u << 8;
  }
  Terminal(31, 9);
  Leir(31, 9) |= 8u << 8;
  ShowConnectCell(3, 10, 9, 1);
  std::vector<int> kinds = MarkerKinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 5), 2) << "the two cells of terminal 7";
  ClearHighlightMarkers(1);
  ShowConnectCell(3, 80, 9, 0);
  EXPECT_TRUE(MarkerKinds().empty());
}

}  // namespace
}  // namespace schemoratest

// The junction point and chaining search: without the junction list only message 308; with it the
// work memory lent to the loaders while the dialog runs, the chosen point framed on its page with
// a marker of kind 4, nothing without a choice, list positions off the grid (column 80) left
// alone; the connection texts of a point; the chaining page of a place with and without
// potentials, a link's end shown even while the place has no junction points, a chaining of 2049
// links; the dialog's kept position and its reset.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "grid/highlight_markers.h"
#include "terminal_fixture.h"
#include "terminals/junction_search.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// A link of a potential's chaining whose end A is terminal `number` of strip 1 of place 1.
JunctionChainLink TerminalLink(int number, int status = 1) {
  JunctionChainLink l;
  // Only end A is filled in below; the other end and the remaining fields stay zero.
  memset(&l, 0, sizeof l);
  // The status decides whether a link can be shown: the tests use 1 for one that can and -1 for
  // one that can't.
  l.status = static_cast<int8_t>(status);
  snprintf(l.end_a_name, sizeof l.end_a_name, "X1");
  snprintf(l.end_a_point, sizeof l.end_a_point, "%i", number);
  l.end_a_kind = 3;
  l.end_a_place = 1;
  l.end_a_number = static_cast<int16_t>(number);
  l.end_a_strip = 1;
  return l;
}

// The helpers write the list files a test needs and close them again, so they have to run before
// JunctionSearchCommand, which opens the units itself. The dialog runs inside that command and
// lends its work memory only for that time; column texts, chain positions and page controls are
// therefore read by lambdas in the script. What remains afterwards, such as markers, the current
// page and the ini keys, is checked once the command has returned.
class JunctionSearchTest : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UsePlaceOne();
    common::PlanData().currentPlacePosition = 1;
    // Markers from before would otherwise be counted by the tests that expect one or none.
    ClearHighlightMarkers(1);
    MakeFieldListUnit(12, "JunctionList", "JunctionList points for Brinvexo STROVAN V8.4");
    MakeFieldListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  }
  void Write(int unit, const char* base, int level, int element, int segment, const std::vector<uint8_t>& bytes) {
    const std::string path = FieldFolder(1) + "\\" + base + ".Inf";
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    ASSERT_GE(DataBaseUnitOpen(unit, path.c_str(), 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(unit, level, element, segment, bytes.data(), static_cast<int>(bytes.size())), 0);
    DataBaseUnitClose(unit);
  }
  template <class Record>
  std::vector<uint8_t> TaggedList(const char* tag, const std::vector<Record>& records) {
    // The layout is a tag of up to five bytes, a 16-bit count at offset 5 and the records from
    // offset 7 without padding. Tags of four characters leave a zero in the fifth byte.
    std::vector<uint8_t> bytes(7 + records.size() * sizeof(Record), 0);
    memcpy(bytes.data(), tag, strlen(tag));
    const int16_t count = static_cast<int16_t>(records.size());
    // Offset 5 is odd, so the count is copied bytewise instead of being written through a pointer.
    memcpy(bytes.data() + 5, &count, sizeof count);
    // An empty vector may give a null pointer, which memcpy must not be handed even for a length
    // of 0.
    if (!records.empty()) memcpy(bytes.data() + 7, records.data(), records.size() * sizeof(Record));
    return bytes;
  }
  // The junction list of place 1 with the records given (level 0, element 2).
  void MakeJunctionList(const std::vector<JunctionRecord>& points) {
    // This list has a header struct of its own in front of the records, unlike the tagged lists
    // above.
    std::vector<uint8_t> bytes(sizeof(JunctionListHeader) + points.size() * sizeof(JunctionRecord), 0);
    JunctionListHeader header{static_cast<int16_t>(points.size()), "V8.10"};
    memcpy(bytes.data(), &header, sizeof header);
    if (!points.empty()) memcpy(bytes.data() + sizeof header, points.data(), points.size() * sizeof(JunctionRecord));
    Write(12, "JunctionList", 0, 2, 1, bytes);
  }
  static JunctionRecord Point(int page, int column, int row) {
    JunctionRecord r;
    memset(&r, 0, sizeof r);
    r.role = 1;
    r.page = static_cast<int16_t>(page);
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    // Kind 4 is an end without a connection, so its column text is empty. A test that wants a
    // connection overwrites single ends.
    for (JunctionEnd& e : r.ends) e.kind = 4;
    return r;
  }
  // The potential marker word of place 1 and its one potential "P1" with the links.
  void MakePotential(uint16_t marker, const std::vector<JunctionChainLink>& links) {
    // The potential, its links and one further record for each link go to separate segments, all
    // written even when there are no links. The marker word comes last and decides whether the
    // place counts as having potentials: the tests use 2 for yes and 0 for no.
    JunctionPointRecord p;
    memset(&p, 0, sizeof p);
    p.short_0 = 1;
    p.first_point = 0;
    p.last_point = 5;
    snprintf(p.name, sizeof p.name, "P1");
    Write(12, "JunctionList", 3, 1, 1, TaggedList("V8.1", std::vector<JunctionPointRecord>{p}));
    Write(12, "JunctionList", 3, 1, 2, TaggedList("V8.0", links));
    // One zeroed record for each link, so that the two lists agree in length.
    std::vector<JunctionChainPointRecord> ends(links.size());
    if (!ends.empty()) memset(ends.data(), 0, ends.size() * sizeof(JunctionChainPointRecord));
    Write(12, "JunctionList", 4, 1, 2, TaggedList("V8.0", ends));
    const std::string path = FieldFolder(1) + "\\JunctionList.Inf";
    ASSERT_GE(DataBaseUnitOpen(12, path.c_str(), 1), 0);
    ASSERT_GE(DataBaseJellemzoWrite(12, 0, 2, &marker, 1), 0);
    DataBaseUnitClose(12);
  }
  // Strip 1 of place 1: terminal `number` with its first connection at (page, column, row).
  void MakeStrip(int number, int page, int column, int row) {
    // The strip has an 8-byte head with the count at 0 and the version text at 2, followed by one
    // record for each terminal from 1 up to the number asked for.
    std::vector<uint8_t> bytes(8 + number * sizeof(TerminalConnectRecord), 0);
    const int16_t count = static_cast<int16_t>(number);
    memcpy(bytes.data(), &count, sizeof count);
    memcpy(bytes.data() + 2, "V10.0", 5);
    // Terminal numbers count from 1: terminal 3 is the third record and starts 8 bytes plus two
    // records in. The records before it stay zero.
    uint8_t* rec = bytes.data() + 8 + (number - 1) * sizeof(TerminalConnectRecord);
    rec[0] = 1;
    rec[9] = 1;
    const int16_t p = static_cast<int16_t>(page);
    // The position is spread over the record: the page as a 16-bit value at byte 23, the column at
    // byte 31 and the row at byte 35.
    memcpy(rec + 23, &p, sizeof p);
    rec[31] = static_cast<uint8_t>(column);
    rec[35] = static_cast<uint8_t>(row);
    Write(13, "Conection", 1, 1, 1, bytes);
  }
  std::vector<int> MarkerKinds() {
    std::vector<int> out;
    // The count is taken first, then as many calls step through the markers. Outputs that aren't
    // wanted are passed as null.
    const int n = CountHighlightMarkers();
    for (int i = 0; i < n; ++i) {
      int k = 0;
      NextHighlightMarker(&k, nullptr, nullptr, nullptr, nullptr);
      out.push_back(k);
    }
    return out;
  }
  int Markers(int kind) {
    // Kind 4 frames a chosen junction point, and kind 5 the cells of a terminal.
    const std::vector<int> k = MarkerKinds();
    return static_cast<int>(std::count(k.begin(), k.end(), kind));
  }
  // These controls are children of the page shown in the dialog, not of the dialog itself, so they
  // can be asked for only while a page is open.
  static HWND PageItem(int id) { return GetDlgItem(JunctionSearch().page, id); }
};

TEST_F(JunctionSearchTest, WithoutTheListOnlyMessage308) {
  // The list has to be absent for this case, so a file left in the folder is removed first.
  DeleteFileA((FieldFolder(1) + "\\JunctionList.Inf").c_str());
  JunctionSearchCommand();
  EXPECT_EQ(Messages(), (std::vector<int>{308}));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(MarkerKinds().empty());
}

TEST_F(JunctionSearchTest, TheChosenPointIsFramedOnItsPageAndNothingWithoutAChoice) {
  // Page 3 and marker 0 differ from the expected 1 and 1, so both checks below need a real change.
  plan.current_page = 3;
  plan.change_marker = 0;
  MakeJunctionList({Point(1, 10, 9), Point(1, 80, 9)});
  // A copy, not a reference: it keeps the old pointers, to be compared with the ones in use while
  // the dialog runs and again after it.
  const common::JunctionListState before = common::JunctionLists();
  bool lent = false;
  // Row 0 of 1651 opens the page of junction points and row 0 of 1652 chooses the first of them.
  // The buffers are looked at between the two, when the lists have been loaded.
  AnswerNextDialog("AtkotesKeresBox", IDOK, {PickRow(1651, 0), RunCode([&](HWND) {
                     const common::JunctionListState& now = common::JunctionLists();
                     lent = now.junctions != before.junctions && now.chains && now.chainPoints && now.points &&
                            ChainPositions() && now.junctions->header.count == 2;
                   }),
                                             PickRow(1652, 0)});
  JunctionSearchCommand();
  EXPECT_TRUE(lent) << "the six work blocks are the loaders' buffers while the dialog runs";
  EXPECT_EQ(common::JunctionLists().junctions, before.junctions) << "and given back";
  EXPECT_EQ(ChainPositions(), nullptr);
  EXPECT_EQ(Markers(4), 1);
  EXPECT_EQ(plan.current_page, 1) << "switched to the point's page";
  EXPECT_EQ(plan.change_marker, 1) << "the plan state record marked changed";
  // A negative result from closing shows that the unit was no longer open.
  EXPECT_LT(DataBaseUnitClose(12), 0) << "unit 12 closed by the command";
  EXPECT_LT(DataBaseUnitClose(13), 0) << "unit 13 too";

  // OK (disabled without a choice, sent all the same) shows nothing.
  ClearHighlightMarkers(1);
  // The button is 0, since the script closes the dialog itself. IDOK goes straight to the dialog
  // as a command because the button is disabled without a choice.
  AnswerNextDialog("AtkotesKeresBox", 0, {PickRow(1651, 0), RunCode([](HWND d) {
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
                     SendMessageA(d, WM_COMMAND, IDOK, 0);
                   })});
  JunctionSearchCommand();
  EXPECT_TRUE(MarkerKinds().empty()) << "nothing chosen, nothing shown";
}

TEST_F(JunctionSearchTest, OffGridListPositionsAreLeftAlone) {
  plan.current_page = 3;
  // Each point breaks one limit: column 80 on a grid that ends at 79, page 0, and row 50.
  MakeJunctionList({Point(3, 80, 9), Point(0, 1, 1), Point(3, 1, 50)});
  std::string placeBefore, placeAfter;
  const auto placeText = [](HWND d) {
    char t[64] = {};
    GetDlgItemTextA(d, 10504, t, sizeof t);
    return std::string(t);
  };
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {RunCode([&](HWND d) {
                                                   // Called directly for all three, so the refusal is
                                                   // proved for the showing itself and not just for the
                                                   // list.
                                                   for (int i = 0; i < 3; ++i) ShowJunctionPoint(i);
                                                   placeBefore = placeText(d);
                                                 }),
                                                 ClickOn(1616), RunCode([&](HWND d) { placeAfter = placeText(d); })});
  // The place choice opens from the click on 1616, inside the other dialog's script, so its answer
  // stands second in the queue.
  AnswerNextDialog("SzerhelyKivBox", IDCANCEL, {});
  JunctionSearchCommand();
  EXPECT_TRUE(MarkerKinds().empty());
  // The place choice cancelled keeps the place.
  EXPECT_EQ(placeAfter, placeBefore);
  // Two cells get terminal number 7 and the one at column 31 gets number 8; the number sits in
  // Leir from bit 8 up. Showing cell (10, 9) should frame both cells of 7 and leave out the 8.
  for (int i : {10, 30}) {
    Terminal(i, 9);
    Leir(i, 9) |= 7u << 8;
  }
  Terminal(31, 9);
  Leir(31, 9) |= 8u << 8;
  ShowConnectCell(3, 10, 9, 1);
  EXPECT_EQ(Markers(5), 2) << "the two cells of terminal 7";
  ClearHighlightMarkers(1);
  // The same call with column 80 must frame nothing, although it names the same page and row.
  ShowConnectCell(3, 80, 9, 0);
  EXPECT_TRUE(MarkerKinds().empty());
}

TEST_F(JunctionSearchTest, AnotherPlaceChosenBringsItsNameAndLists) {
  // Two numbered places; the second is chosen in the place choice.
  MountingPlaceRecord places[2];
  memset(places, 0, sizeof places);
  const char* names[] = {"A1", "B2"};
  for (int i = 0; i < 2; ++i) {
    // Place numbers count from 1 while the rows of the choice count from 0, so row 1 picked below
    // is place 2, "B2".
    places[i].place_number = static_cast<uint8_t>(i + 1);
    places[i].field_number = 1;
    places[i].list_element = i + 1;
    snprintf(places[i].designation, sizeof places[i].designation, "%s", names[i]);
  }
  common::PlanDataState& p = common::PlanData();
  p.places = places;
  p.placeCount = 2;
  // Built only after the places and their count are in place, since the dialog's place choice
  // works on them.
  BuildSzerhelyIndex();
  MakeJunctionList({Point(3, 10, 9)});
  std::string placeAfter;
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {ClickOn(1616), RunCode([&](HWND d) {
                                                   char t[64] = {};
                                                   GetDlgItemTextA(d, 10504, t, sizeof t);
                                                   placeAfter = t;
                                                 })});
  AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1)});
  JunctionSearchCommand();
  EXPECT_NE(placeAfter.find("B2"), std::string::npos) << placeAfter;
  EXPECT_EQ(JunctionSearch().place, 2);
  // The choice reaches beyond the dialog: the loaded sheet's current place has changed with it.
  EXPECT_EQ(sheet::Loaded().currentPlaceNumber, 2) << "the choice is the page's place";
}

TEST_F(JunctionSearchTest, ConnectionTextsOfAPointAndItsPotential) {
  // Place 3 uses entry 2 of this table. The cable number shown is 101 + 12 - 1 = 112, which is the
  // 112 in the expected text.
  common::Stores().fieldTable.field_numbers[2] = 101;
  JunctionRecord p = Point(1, 10, 9);
  JunctionEndFields cable;
  memset(&cable, 0, sizeof cable);
  cable.kind = 1;
  cable.place = 3;
  cable.number = 12;
  cable.point_name[1] = 2;
  // The end is filled in through its field view and copied over the raw bytes of the record's
  // first end.
  memcpy(&p.ends[0], &cable, sizeof cable);
  p.ends[1].kind = 77;  // a kind no one knows
  MakeJunctionList({p});
  std::string texts[4];
  const auto read = [&](HWND) {
    char t[128];
    // Columns 3 to 6 show the four ends in order, so column c reads end c - 3.
    for (int c = 3; c <= 6; ++c) {
      JunctionPointColumnText(0, c, t, sizeof t);
      texts[c - 3] = t;
    }
  };
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {RunCode(read)});
  JunctionSearchCommand();
  // The letters b and e are written as escapes because both are hex digits: straight after \xe1
  // they would be read as part of that escape.
  EXPECT_EQ(texts[0], "K\xe1\x62\x65l..:(3) 112/2,");
  EXPECT_EQ(texts[1], "?");
  EXPECT_EQ(texts[2], "") << "no connection";

  // The potential's name in column 1 only while the place has potentials (marker word 2).
  for (uint16_t marker : {0, 2}) {
    // The junction list written above stays in the file; only the potential and the marker word
    // are written anew in each round.
    MakePotential(marker, {});
    std::string column1;
    bool noticeShown = false;
    // The column text is read before the page is changed, then row 1 of 1651 opens the chaining
    // page, where the two notice texts appear only for a place without potentials.
    AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {RunCode([&](HWND) {
                                                     char t[64];
                                                     JunctionPointColumnText(0, 1, t, sizeof t);
                                                     column1 = t;
                                                   }),
                                                   PickRow(1651, 1), RunCode([&](HWND) {
                                                     noticeShown = IsWindowVisible(PageItem(10501)) &&
                                                                   IsWindowVisible(PageItem(10502));
                                                   })});
    JunctionSearchCommand();
    EXPECT_EQ(column1, marker == 2 ? "P1" : "") << marker;
    EXPECT_EQ(noticeShown, marker != 2) << marker;
  }
}

TEST_F(JunctionSearchTest, ALinksEndIsShownWithoutJunctionPointsAndItsPositionListed) {
  plan.current_page = 1;
  MakeJunctionList({});
  // Both links end at terminal 3 and differ only in status, so the "-" of the second comes from
  // the status and not from a missing position.
  MakePotential(2, {TerminalLink(3), TerminalLink(3, -1)});
  MakeStrip(3, 1, 20, 9);
  std::string position, hidden;
  // The choices go from the page to the potential in 18001 and on to its link in 18002; each list
  // depends on the row chosen before it.
  AnswerNextDialog("AtkotesKeresBox", IDOK, {PickRow(1651, 1), PickRow(18001, 0), PickRow(18002, 0), RunCode([&](HWND) {
                                               char t[64];
                                               ChainLinkColumnText(0, 2, t, sizeof t);
                                               position = t;
                                               ChainLinkColumnText(1, 2, t, sizeof t);
                                               hidden = t;
                                             })});
  JunctionSearchCommand();
  char expected[32] = {};
  // The expected text is made with the program's own formatter from page 1, column 20 and row 9,
  // the values given to MakeStrip, so it follows the page offset in force.
  FormatGridPositionText(1 + common::Pages().pageOffset, 20, 9, expected);
  EXPECT_EQ(position, expected);
  EXPECT_EQ(hidden, "-") << "a link that cannot be shown";
  int kind = 0, column = 0, row = 0;
  // Fatal, since the loop below looks for exactly this marker; without it the column and row
  // checked at the end would belong to another one.
  ASSERT_EQ(Markers(5), 1) << "the link's terminal framed although the place has no junction points";
  for (int i = 0, n = CountHighlightMarkers(); i < n; ++i) {
    NextHighlightMarker(&kind, nullptr, &column, &row, nullptr);
    if (kind == 5) break;
  }
  EXPECT_EQ(column, 20);
  EXPECT_EQ(row, 9);
}

TEST_F(JunctionSearchTest, AChainingOf2049LinksStaysInsideThePositionsTable) {
  MakeJunctionList({});
  // As many links as the positions table has rows, which is 2049, so the last link lands in the
  // last valid row, index 2048.
  MakePotential(2, std::vector<JunctionChainLink>(kChainEndRows, TerminalLink(3)));
  MakeStrip(3, 1, 20, 9);
  int count = 0, lastKind = 0, lastPage = 0;
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {PickRow(1651, 1), PickRow(18001, 0), RunCode([&](HWND) {
                                                   count = ChainLinkCount();
                                                   // Read while the dialog is open, because the table
                                                   // is given back when the command ends and
                                                   // ChainPositions is then null. A filled last row
                                                   // shows that the links were not cut off early.
                                                   lastKind = ChainPositions()->rows[kChainEndRows - 1].endAKind;
                                                   lastPage = ChainPositions()->rows[kChainEndRows - 1].endA[0];
                                                 })});
  JunctionSearchCommand();
  EXPECT_EQ(count, 2049);
  EXPECT_EQ(lastKind, 3);
  EXPECT_EQ(lastPage, 1);
}

TEST_F(JunctionSearchTest, ThePositionIsKeptAndTheResetPutsBackTheWidths) {
  MakeJunctionList({Point(1, 10, 9)});
  int width = 0;
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {PickRow(1651, 0), RunCode([&](HWND dialog) {
                     RECT r{};
                     GetWindowRect(dialog, &r);
                     HWND list = PageItem(1652);
                     // The column is first widened to 300, so the 34 read after system command
                     // 1006 can only come from the reset.
                     ListView_SetColumnWidth(list, 0, 300);
                     SendMessageA(dialog, WM_SYSCOMMAND, 1006, 0);
                     width = ListView_GetColumnWidth(list, 0);
                     // Moved after the reset, which would otherwise be the last thing to touch the
                     // position. The size is kept from the rectangle read before.
                     MoveWindow(dialog, 140, 90, r.right - r.left, r.bottom - r.top, TRUE);
                   })});
  JunctionSearchCommand();
  EXPECT_EQ(width, 34) << "the default width of the marker column";
  // The default of -1 differs from both expected coordinates, so a key that was never written
  // fails the checks.
  int32_t x = 0, y = 0, unset = -1;
  ReadUserIniInt("Dialog-Positions", "BindingsSearch.Point.X", &x, &unset, -30000, 30000);
  ReadUserIniInt("Dialog-Positions", "BindingsSearch.Point.Y", &y, &unset, -30000, 30000);
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 90);
  RECT at{};
  // The second opening does nothing but report its rectangle, which has to come from the keys
  // saved by the first.
  AnswerNextDialog("AtkotesKeresBox", IDCANCEL, {RunCode([&](HWND dialog) { GetWindowRect(dialog, &at); })});
  JunctionSearchCommand();
  EXPECT_EQ(at.left, 140) << "the dialog comes back where it was";
  EXPECT_EQ(at.top, 90);
}

}  // namespace
}  // namespace schemoratest

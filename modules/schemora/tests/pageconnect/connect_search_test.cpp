// The connection search (27101) and the assignments (27104, 27105): the search dialog's place, the
// element shown and marked, two elements linked from two lists on one page or on two, and the
// field list of 27105 preselecting the current field when the row names none.
#include "grid/highlight_markers.h"
#include "page_connect_fixture.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/connect_search.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class ConnectSearchTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    SearchPlace() = SearchPlacement();
    ResetHighlightMarkerList();
    system.show_linked = 0;
    system.show_field_connections = 0;
    Element(20, 20, 0, 42);
    Element(30, 20, 0, 43);
    StorePageWire(PageWireOf({Record(3, 20, 20, 42, "A"), Record(3, 30, 20, 43, "B")}));
  }
  static POINT TopLeft(HWND dialog) {
    RECT r{};
    GetWindowRect(dialog, &r);
    return POINT{r.left, r.top};
  }
};

TEST_F(ConnectSearchTest, TheSearchDialogReopensWhereItWasClosedAnd1006PutsItBack) {
  POINT first{}, second{}, reset{};
  standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  first = TopLeft(dialog);
                                  SetWindowPos(dialog, nullptr, first.x + 40, first.y + 30, 0, 0,
                                               SWP_NOSIZE | SWP_NOZORDER);
                                })});
  StartConnectionSearch();
  standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  second = TopLeft(dialog);
                                  SendMessageA(dialog, WM_SYSCOMMAND, 1006, 0);
                                  reset = TopLeft(dialog);
                                })});
  StartConnectionSearch();
  EXPECT_EQ(second.x, first.x + 40);
  EXPECT_EQ(second.y, first.y + 30);
  EXPECT_EQ(reset.x, first.x) << "1006: where it first opened";
  EXPECT_EQ(reset.y, first.y);
  EXPECT_EQ(SearchPlace().storedX, first.x) << "written when it closed";
}

TEST_F(ConnectSearchTest, AnUnsetStoredPlaceKeepsTheTemplatePosition) {
  SearchPlace().read = true;  // as read from "PageConnectSearch.Point.X" = -16384
  POINT at{};
  standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDCANCEL, {RunCode([&](HWND dialog) { at = TopLeft(dialog); })});
  StartConnectionSearch();
  const POINT template0 = at;
  SearchPlace() = SearchPlacement();
  SearchPlace().read = true;
  SearchPlace().x = template0.x + 10;
  SearchPlace().y = template0.y + 10;
  standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDCANCEL, {RunCode([&](HWND dialog) { at = TopLeft(dialog); })});
  StartConnectionSearch();
  EXPECT_EQ(at.x, template0.x + 10) << "a stored place moves it";
}

TEST_F(ConnectSearchTest, OkShowsTheSelectedElementMarkedAndKeepsTheOptions) {
  standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDOK,
                                {ClickOn(kShowLinkedBox), PickRow(kConnectListControl, 1)});
  StartConnectionSearch();
  EXPECT_EQ(system.show_linked, 1) << "the option the user turned on is stored";
  EXPECT_EQ(system.change_marker, 1);
  int kind = 0, page = 0, column = 0, row = 0;
  int found = 0;
  CountHighlightMarkers();
  while (NextHighlightMarker(&kind, &page, &column, &row, nullptr))
    if (kind == 10 && page == 3 && column == 30 && row == 20) ++found;
  EXPECT_EQ(found, 1) << "the element is marked";

  PageConnect().partner.column = 80;
  const int beeps = Beeps();
  GoToSelectedConnection();
  EXPECT_EQ(Beeps(), beeps + 1) << "column 80 is past the grid";
  EXPECT_EQ(PageConnect().partner.page, 0) << "the selection is cleared";
}

TEST_F(ConnectSearchTest, Command27104LinksTwoElementsOfThePageFromTwoLists) {
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDCANCEL,
                                {PickRow(kConnectListControl, 0), ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDOK, {PickRow(kConnectListControl, 1)});
  StartConnectionAssign(kAssignPageCommand);
  EXPECT_EQ(Wire(20, 20), 1u | (3u << 7) | (30u << 16) | (20u << 24));
  EXPECT_EQ(Wire(30, 20), 1u | (3u << 7) | (20u << 16) | (20u << 24));
  EXPECT_EQ(StoredRecord(0).target_column, 30);
  EXPECT_EQ(StoredRecord(0).partner_number, 43);
  EXPECT_EQ(StoredRecord(1).target_column, 20);
  EXPECT_EQ(StoredRecord(1).partner_number, 42);
  EXPECT_EQ(system.show_linked, 1) << "after a confirmed 27104 the linked elements are shown";
  EXPECT_EQ(system.show_field_connections, 0) << "the visible option is not stored";

  // The same element twice: message 134, nothing written.
  const std::string file = PageWire();
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDCANCEL,
                                {PickRow(kConnectListControl, 0), ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDOK, {PickRow(kConnectListControl, 0)});
  StartConnectionAssign(kAssignPageCommand);
  EXPECT_EQ(Messages(), (std::vector<int>{134}));
  EXPECT_EQ(PageWire(), file);
}

TEST_F(ConnectSearchTest, Command27104OnTwoPagesLinksBothAndEndsOnThePageOfTheSecond) {
  // A stays on page 3, B is moved to page 4; both pages stored.
  Halo(30, 20) = Leir(30, 20) = 0;
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(3), 1);
  LoadPlanPage(4);
  Element(30, 20, 0, 43);
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(4), 1);
  LoadPlanPage(3);
  StorePageWire(PageWireOf({Record(3, 20, 20, 42, "A"), Record(4, 30, 20, 43, "B")}));
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDCANCEL,
                                {PickRow(kConnectListControl, 0), ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDOK, {PickRow(kConnectListControl, 1)});
  StartConnectionAssign(kAssignPageCommand);
  EXPECT_EQ(plan.current_page, 4) << "the view ends on B's page";
  EXPECT_EQ(Wire(30, 20), 1u | (3u << 7) | (20u << 16) | (20u << 24));
  EXPECT_EQ(StoredRecord(0).target_page, 4);
  EXPECT_EQ(StoredRecord(0).partner_number, 43);
  EXPECT_EQ(StoredRecord(1).target_page, 3);
  EXPECT_EQ(StoredRecord(1).partner_number, 42);
  LoadPlanPage(3);
  EXPECT_EQ(Wire(20, 20), 1u | (4u << 7) | (30u << 16) | (20u << 24)) << "A's page was saved before B's was shown";
}

TEST_F(ConnectSearchTest, A27105RowWithoutTargetFieldPreselectsTheCurrentFieldWhichIsRefused) {
  int preselected = -1;
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDCANCEL,
                                {PickRow(kConnectListControl, 0), ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("LapMezoListaRendelBox", IDCANCEL, {RunCode([&](HWND) {
                                  preselected = common::fieldgroups::Selection().selected;
                                }),
                                                                    ClickOn(22023)});
  StartConnectionAssign(kAssignFieldCommand);
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(Messages(), (std::vector<int>{130}));
  EXPECT_EQ(Wire(20, 20), 0u);
  EXPECT_EQ(system.show_field_connections, 0) << "nothing was assigned";
}

TEST_F(ConnectSearchTest, Command27105LinksAnElementWithOneOfTheChosenField) {
  MakeSecondField({Record(1, 30, 20, 9, "B")});
  PageConnectRecord a = Record(3, 20, 20, 42, "A");
  a.target_field = 2;  // the row names field 2: the field list has it chosen
  StorePageWire(PageWireOf({a}));
  int listField = 0, preselected = 0;
  standin::ui::AnswerNextDialog("LapKapcsolatMegadBox", IDCANCEL,
                                {PickRow(kConnectListControl, 0), ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("LapMezoListaRendelBox", IDCANCEL, {RunCode([&](HWND) {
                                  preselected = common::fieldgroups::Selection().selected;
                                }),
                                                                    ClickOn(22023)});
  standin::ui::AnswerNextDialog("MezoKapcsolatListaBox", IDOK, {RunCode([&](HWND) {
                                  listField = settings.current_field;
                                }),
                                                                PickRow(kConnectListControl, 0)});
  StartConnectionAssign(kAssignFieldCommand);
  EXPECT_EQ(preselected, 2);
  EXPECT_EQ(listField, 2) << "the partner list is field 2's";
  EXPECT_EQ(settings.current_field, 1) << "back in the source field";
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(StoredRecord(0).target_field, 2);
  EXPECT_EQ(StoredRecord(0).target_page, 1);
  EXPECT_EQ(StoredRecord(0).target_column, 30);
  EXPECT_EQ(StoredRecord(0).partner_number, 9);
  const PageConnectRecord partner = StoredRecord(0, 2);
  EXPECT_EQ(partner.target_field, 1);
  EXPECT_EQ(partner.target_page, 3);
  EXPECT_EQ(partner.target_column, 20);
  EXPECT_EQ(partner.partner_number, 42);
  EXPECT_EQ(system.show_field_connections, 1) << "after a confirmed 27105 the field connections are shown";
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace schemoratest

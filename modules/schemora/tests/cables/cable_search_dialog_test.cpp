// The cable search dialog: the jump to a core marked on another page and the frames of the
// cable's marks, a core on no sheet, the toggles of the filter, the tab controls, the window
// placement.
#include "cable_fixture.h"
#include "cables/cable_search_dialog.h"
#include "cables/cable_search_lists.h"
#include "cables/field_connect_file.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "grid/highlight_markers.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Handles nothing, so a dialog created with it keeps the size that its template gives.
INT_PTR CALLBACK CableSearchDialogPlainDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A flat copy of what NextHighlightMarker hands out, with only the style taken from the frame. The
// tests tell markers apart by kind: 7 for a cable mark's cell and 10 for an arriving connection
// point.
struct Marker {
  int kind, page, column, row, style;
};

// The search state, the marker list and the cable lists outlive a single dialog, so they are
// cleared on both sides of each test to keep one test's selection or frames out of the next.
class CableSearchDialogTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableSearch() = CableSearchState();
    ClearHighlightMarkers(1);
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    // CreateDirectoryA makes only the last level of a path, so the parent has to be created first.
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  }
  void TearDown() override {
    ClearHighlightMarkers(1);
    FreePlaceCableList();
    FreeFieldConnectList();
    CableSearch() = CableSearchState();
    CableFixture::TearDown();
  }
  // Collects the markers in list order, which the tests rely on when they index the result. The
  // walk ends at the first return value other than 1.
  std::vector<Marker> Markers() {
    std::vector<Marker> out;
    CountHighlightMarkers();
    Marker m{};
    HighlightFrame frame{};
    while (NextHighlightMarker(&m.kind, &m.page, &m.column, &m.row, &frame) == 1) {
      m.style = frame.style;
      out.push_back(m);
    }
    return out;
  }
  // Cable 2 of field 1 (places 1 and 2, three cores), core 2 marked on page `page`.
  void StoreMarkedCable(int page) {
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(1, 1, 2, 3, "-W2");
    // Index 1 is core 2. The mark is put into the work record after StoreCable, so the record has
    // to be written again before the table is saved. Page 0 leaves the core on no sheet.
    common::CableFile().record.cores[1].mark_page = static_cast<int16_t>(page);
    common::CableFile().record.cores[1].mark_column = 12;
    common::CableFile().record.cores[1].mark_row = 8;
    ASSERT_EQ(WriteCableRecord(1, 2), 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
};

TEST_F(CableSearchDialogTest, AJumpToAnotherPageSavesTheCurrentPageAndFramesEveryMarkOfTheCable) {
  // Page 5: two marks of cable 2 (cores 1 and 2) and one of cable 3.
  Mark(12, 8, 1, 2, 2);
  // The arguments after the column and row are field, cable and core. The mark at column 40
  // belongs to cable 3 and must get no frame.
  Mark(30, 8, 1, 2, 1);
  Mark(40, 8, 1, 3, 2);
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(5), 1);
  // Page 5 has just been saved from these planes. Without emptying them its marks would also stand
  // on page 3, and the check on the saved page would prove less.
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  Mark(2, 2, 1, 2, 2);  // on page 3, which is current
  host->logical_page_state = 2;
  // Asks for page 5, field 1, cable 2, core 2. Core 2 is the mark at column 12, so the first frame
  // is the emphasised one and column 30, core 1, gets the plain style.
  HighlightCableMarks(5, 1, 2, 2);
  EXPECT_EQ(plan.current_page, 5);
  std::vector<Marker> cells, frames;
  for (const Marker& m : Markers()) (m.kind == 7 ? cells : frames).push_back(m);
  ASSERT_EQ(cells.size(), 2u) << "the two marks of cable 2 on page 5";
  EXPECT_EQ(cells[0].column, 12);
  EXPECT_EQ(cells[1].column, 30);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].style, 1) << "the chosen core is emphasised";
  EXPECT_EQ(frames[1].style, 0);
  // Page 3 is read back from its saved form; the mark at 2, 2 was drawn only in memory and
  // survives only if the jump saved it.
  LoadPlanPage(3);
  EXPECT_NE(Halo(2, 2), 0u) << "page 3 was saved before page 5 was loaded";
}

TEST_F(CableSearchDialogTest, OkJumpsToTheChosenCoreAndACoreOnNoSheetOnlyBeeps) {
  StoreMarkedCable(3);
  Mark(12, 8, 1, 2, 2);
  int jumpEnabled = -1, stillOpen = -1, beeps = -1;
  standin::ui::AnswerNextDialog(
      "KabelKeresesBox", IDOK,
      {RunCode([&](HWND dialog) {
         // The first core is chosen: it is on no sheet.
         jumpEnabled = IsWindowEnabled(GetDlgItem(dialog, 10414));
         // Clearing the log here makes the count cover just the two attempts that follow: the
         // direct call and the button's command. The command is sent as a message, so it reaches
         // the dialog although the button is disabled.
         standin::ClearCallLog();
         JumpToCableCore();
         SendMessageA(dialog, WM_COMMAND, 10414, 0);
         beeps = Beeps();
         stillOpen = IsWindow(dialog);
       }),
       PickRow(22026, 1)});
  CableSearchCommand();
  EXPECT_EQ(jumpEnabled, FALSE);
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(stillOpen, TRUE);
  EXPECT_EQ(CableSearch().SelectedCore, 2);
  EXPECT_EQ(CableWork().CurrentCable, 2);
  EXPECT_EQ(CableWork().CableField, 1);
  std::vector<Marker> cells;
  for (const Marker& m : Markers())
    if (m.kind == 7) cells.push_back(m);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].column, 12);
  EXPECT_EQ(PlaceCables().count, 0) << "the lists are freed after the dialog";
}

TEST_F(CableSearchDialogTest, TheFilterTogglesNeverAreBothOffAndTheFieldTabHidesThePlaceCableControls) {
  StoreMarkedCable(0);
  int inner = -1, cross = -1, rebuildShown = -1, innerShown = -1;
  standin::ui::AnswerNextDialog("KabelKeresesBox", IDCANCEL,
                                {ClickOn(32108), ClickOn(32107), RunCode([&](HWND dialog) {
                                   inner = IsDlgButtonChecked(dialog, 32107);
                                   cross = IsDlgButtonChecked(dialog, 32108);
                                 }),
                                 PickRow(1651, 1), RunCode([&](HWND dialog) {
                                   rebuildShown = IsWindowVisible(GetDlgItem(dialog, 32112));
                                   innerShown = IsWindowVisible(GetDlgItem(dialog, 32107));
                                 })});
  standin::ui::AnswerNextBox(IDNO);  // the field connect cables file is missing
  CableSearchCommand();
  EXPECT_EQ(inner, BST_UNCHECKED);
  EXPECT_EQ(cross, BST_CHECKED) << "32108 came back on when 32107 went off";
  EXPECT_EQ(rebuildShown, TRUE);
  EXPECT_EQ(innerShown, FALSE);
  EXPECT_EQ(CableSearch().ActiveCableTab, 1);
}

TEST_F(CableSearchDialogTest, AnUnsetPlacementKeepsTheTemplateAndASmallStoredSizeIsRaised) {
  // No placement has been stored yet, so reading it gives the unset mark, and the dialog must then
  // open at its template's size.
  ReadCablesSearchWindowPos();
  EXPECT_EQ(CablesSearchNow().pointX, kUnsetWindowPosition);
  RECT opened{}, templated{};
  standin::ui::AnswerNextDialog("KabelKeresesBox", IDCANCEL,
                                {RunCode([&](HWND dialog) { GetWindowRect(dialog, &opened); })});
  CableSearchCommand();
  // A second dialog from the same template serves as the yardstick, so the test holds no fixed
  // pixel sizes. It is modeless and has to be destroyed by hand.
  HWND probe = CreateDialogParamA(schemora::Resources(), "KabelKeresesBox", nullptr, CableSearchDialogPlainDialog, 0);
  GetWindowRect(probe, &templated);
  DestroyWindow(probe);
  EXPECT_EQ(opened.right - opened.left, templated.right - templated.left);
  EXPECT_EQ(opened.bottom - opened.top, templated.bottom - templated.top);

  WritePrivateProfileStringA("CablesSearch", "Kab-Point.X", "10", common::UserIniPath());
  WritePrivateProfileStringA("CablesSearch", "Kab-Point.Y", "20", common::UserIniPath());
  // The width 50 lies below the minimum and is raised to 100, while the height 400 is kept. The
  // values take effect only with the next ReadCablesSearchWindowPos.
  WritePrivateProfileStringA("CablesSearch", "Kab-Size.X", "50", common::UserIniPath());
  WritePrivateProfileStringA("CablesSearch", "Kab-Size.Y", "400", common::UserIniPath());
  ReadCablesSearchWindowPos();
  EXPECT_EQ(CablesSearchNow().pointX, 10);
  EXPECT_EQ(CablesSearchNow().sizeX, 100);
  EXPECT_EQ(CablesSearchNow().sizeY, 400);
}

TEST_F(CableSearchDialogTest, AnArrivingCoreFramesItsConnectionPointAndTheMarksOfItsSourceField) {
  // Marks of code 502 of cable 4 of cable field 2: one naming source field 2, one source field 3.
  Mark(20, 10, 2, 4, 1);
  // The source field is stored from bit 9 upwards and the code in the nine bits below: (2 << 9) |
  // 502 is 1526, and field 3 gives 2038. Both marks share cable and core, so only this value
  // separates them.
  Leir(20, 10) = (2u << 9) | 502u;
  Mark(30, 10, 2, 4, 1);
  Leir(30, 10) = (3u << 9) | 502u;
  HighlightFieldConnectMarks(0, 5, 6, 2, 2, 4, 1);
  EXPECT_EQ(plan.current_page, 3) << "page 0 keeps the current page";
  std::vector<Marker> arrivals, cells;
  // The two kinds are counted apart: the arrival frame stands at the given column 5 and row 6,
  // where no mark was drawn, while the cell comes from a mark found on the page.
  for (const Marker& m : Markers()) {
    if (m.kind == 10) arrivals.push_back(m);
    if (m.kind == 7) cells.push_back(m);
  }
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].column, 5);
  EXPECT_EQ(arrivals[0].row, 6);
  ASSERT_EQ(cells.size(), 1u) << "only the mark of source field 2";
  EXPECT_EQ(cells[0].column, 20);
}

}  // namespace
}  // namespace schemoratest

// The cable number and core number lists: which cables the two options list and with which item
// data, the choice taken at OK, the work record left as it was, the row painter's groups and the
// free number's text; the core rows without and with a matching cable, the choice of a core or of
// none; the lists reached from the cable mark modify dialog.
#include "cable_fixture.h"
#include "cables/cable_modify.h"
#include "cables/cable_number_lists.h"
// After the windows headers: their DrawText macro names the stand-in's call kind alike.
#include <standin/display_list.h>

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Entries are counted from 0 and cables from 1, so entry 4 is cable 5. The tests share one mark
// between places 1 and 2 that stands on that cable; each opens the dialog through a helper that
// queues the answer first and collects the rows while the dialog is open.
class CableNumberListTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    // The arguments are the entry index, the two end places, the core count and the designation.
    // The 6 cores here decide how many rows the core list tests expect.
    StoreCable(4, 1, 2, 6, "K-5");  // between the mark's ends
    StoreCable(6, 2, 1, 3, "K-7");  // the same ends the other way round
    StoreCable(9, 1, 1, 3, "K-10");  // another cable of the field
    ASSERT_EQ(SavePlaceCableTable(), 2);
    CableEditState& w = CableWork();
    w.CableField = 1;
    w.StartPlace = 1, w.EndPlace = 2;
    w.CurrentCable = 5;
    w.CableMatchesEnds = 1;
    // The work record has to hold the current cable before a list is opened: the maximum core
    // number is taken from it, and a later test compares it byte by byte.
    ASSERT_EQ(ReadCableRecord(4, 2), 2);
    w.MaxCoreNumber = WorkCable().record.core_count;
    // The options live in shared state that outlasts a dialog, so a fresh state keeps one test's
    // toggles out of the next.
    CableNumberList() = CableNumberListState();
  }
  // The item data of the listed rows, read in the open dialog.
  std::vector<LPARAM> Listed(INT_PTR button = IDCANCEL, const std::vector<ControlAction>& more = {}) {
    std::vector<LPARAM> data;
    // The list control exists only while the dialog is open, so its rows are copied out from
    // inside the run.
    std::vector<ControlAction> actions = {RunCode([&](HWND d) {
      HWND list = GetDlgItem(d, kNumberListId);
      for (int i = 0; i < ListView_GetItemCount(list); ++i) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        ListView_GetItem(list, &item);
        data.push_back(item.lParam);
      }
    })};
    // The caller's actions run after the reading, so the returned data shows the list as it was
    // opened, before any click or pick.
    actions.insert(actions.end(), more.begin(), more.end());
    standin::ui::AnswerNextDialog("KabelSorSzamBox", button, actions);
    result = ShowCableNumberList(MainWindow(), 0);
    return data;
  }
  // The dialog's return value from the last run: 1 after OK, 0 after Cancel. The start value -1 is
  // neither.
  int result = -1;
};

TEST_F(CableNumberListTest, TheOptionsListTheOtherCablesAndTheFreeNumbersWithTheirGroups) {
  CableNumberList().ListOtherCables = 0;
  CableNumberList().ListFreeNumbers = 0;
  EXPECT_EQ(Listed(), (std::vector<LPARAM>{4, 6})) << "only the cables between the mark's ends";
  CableNumberList().ListOtherCables = 1;
  // The item data carries both group and entry index: the plain index for a cable between the
  // mark's ends, 10000 + index for another cable, 20000 + index for a free number. Entry 9 is
  // therefore 10009.
  EXPECT_EQ(Listed(), (std::vector<LPARAM>{4, 6, 10009}));
  CableNumberList().ListFreeNumbers = 1;
  const std::vector<LPARAM> all = Listed();
  ASSERT_EQ(all.size(), 1022u) << "every number";
  EXPECT_EQ(all[0], 20000);
  EXPECT_EQ(all[4], 4);
  EXPECT_EQ(all[9], 10009);
  EXPECT_EQ(all[1021], 21021);
  // With every number listed, row and entry index coincide.
  EXPECT_EQ(CableListRows()[9], 9);
  // The check boxes toggle the options and fill the list again.
  std::vector<LPARAM> afterToggle = Listed(IDCANCEL, {ClickOn(kListFreeNumbersBox), RunCode([&](HWND d) {
                                                        EXPECT_EQ(ListView_GetItemCount(GetDlgItem(d, kNumberListId)), 3);
                                                        EXPECT_EQ(IsDlgButtonChecked(d, kListFreeNumbersBox), 0u);
                                                      })});
  // The toggle stays in the shared state although the dialog was closed with Cancel; only the
  // choice of a cable depends on OK.
  EXPECT_EQ(CableNumberList().ListFreeNumbers, 0);
}

TEST_F(CableNumberListTest, OkTakesTheChosenRowsCableAndTheWorkRecordStaysTheDialogs) {
  const CableRecordBuffer before = WorkCable();
  const struct {
    // Without free numbers the rows hold 4, 6 and 10009. Row 1 gives entry 6, cable 7; row 2 drops
    // the 10000 and gives entry 9, cable 10. Row 2 exists only because the fresh state has the
    // other cables switched on.
    int row;
    int expected;
  } cases[] = {{1, 7}, {2, 10}};
  CableNumberList().ListFreeNumbers = 0;
  for (const auto& c : cases) {
    // Set back before each run, so that the number found afterwards can only come from this run's
    // choice.
    CableWork().CurrentCable = 5;
    Listed(IDOK, {PickRow(kNumberListId, c.row)});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(CableWork().CurrentCable, c.expected);
    EXPECT_EQ(memcmp(&WorkCable(), &before, sizeof before), 0) << "the rows were read through the work copy";
  }
  CableNumberList().ListFreeNumbers = 1;
  CableWork().CurrentCable = 5;
  Listed(IDOK, {PickRow(kNumberListId, 300)});
  EXPECT_EQ(CableWork().CurrentCable, 301) << "a free number: its index + 1";
  CableWork().CurrentCable = 5;
  Listed(IDCANCEL, {PickRow(kNumberListId, 2)});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(CableWork().CurrentCable, 5) << "Cancel keeps the cable";
}

TEST_F(CableNumberListTest, TheRowPainterColoursTheGroupsAndWritesTheFreeNumbersText) {
  const struct {
    LPARAM data;
    bool selected;
    COLORREF background, text;
  } looks[] = {
      {4, false, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)},
      {10004, false, RGB(255, 214, 214), RGB(64, 0, 0)},
      {20004, false, RGB(214, 255, 214), RGB(0, 64, 0)},
      {20004, true, RGB(0, 0, 127), RGB(255, 255, 255)},
      {kListPlaceholderItem, false, RGB(192, 192, 192), RGB(255, 0, 0)},
  };
  // Selection overrides the group: 20004 is green when unselected but takes the selection colours
  // when selected.
  for (const auto& l : looks) {
    const CableNumberRowLook look = CableNumberRowColours(l.data, l.selected, false, 4);
    EXPECT_EQ(look.background, l.background) << l.data;
    EXPECT_EQ(look.text, l.text) << l.data;
  }
  EXPECT_EQ(CableNumberRowColours(20004, false, false, 0).background, GetSysColor(COLOR_WINDOW)) << "groups in mode 4 only";

  // Drawn into a bitmap with the open list's columns and texts.
  std::vector<standin::gdi::DrawOp> free, cable;
  CableNumberList().ListFreeNumbers = 1;
  Listed(IDCANCEL, {RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, kNumberListId);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and a bitmap
    // compatible with it would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 900, 20);
    SelectObject(dc, bitmap);
    auto draw = [&](LPARAM data, int row) {
      // Both rows are drawn into the same bitmap and its operations add up, so the count before
      // the call marks where this row's own begin.
      const size_t before = standin::gdi::BitmapPainting(bitmap).ops.size();
      DRAWITEMSTRUCT item{};
      item.CtlID = kNumberListId;
      item.hwndItem = list;
      item.itemID = static_cast<UINT>(row);
      item.itemData = static_cast<ULONG_PTR>(data);
      item.hDC = dc;
      item.rcItem = RECT{0, 0, 900, 18};
      DrawCableNumberRow(&item, list, &CableNumberListDesc(), 4);
      std::vector<standin::gdi::DrawOp> texts;
      const std::vector<standin::gdi::DrawOp> ops = standin::gdi::BitmapPainting(bitmap).ops;
      for (size_t i = before; i < ops.size(); ++i)
        if (!ops[i].text.empty()) texts.push_back(ops[i]);
      return texts;
    };
    free = draw(20002, 2);
    cable = draw(4, 4);
    // The DC goes first: a bitmap cannot be deleted while it is still selected into one.
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
  })});
  const ListControlDesc& desc = CableNumberListDesc();
  ASSERT_EQ(free.size(), 2u);
  EXPECT_EQ(free[0].text, "3.");
  EXPECT_EQ(free[1].text, "Nem haszn\xe1lt...");
  // The free number's text starts no further left than the widths of columns 0 and 1 added
  // together.
  EXPECT_GE(free[1].rect.left, desc.current_widths[0] + desc.current_widths[1]) << "from the left edge of column 2";
  ASSERT_GE(cable.size(), 2u);
  EXPECT_EQ(cable[0].text, "5.");
  // Only the start is compared, so the drawn text may go on after the designation.
  EXPECT_EQ(cable[1].text.find("K-5"), 0u) << "the designation column";
}

// Reuses the cables and the mark of the number list tests, but opens the core list, whose rows are
// compared as text.
class CoreNumberListTest : public CableNumberListTest {
 protected:
  void SetUp() override {
    CableNumberListTest::SetUp();
    settings.cable_sign_mode = 0x1;  // no core colours: "KabelErSzamBox" without the names
  }
  std::vector<std::string> Rows(INT_PTR button, const std::vector<ControlAction>& more = {}) {
    std::vector<std::string> rows;
    std::vector<ControlAction> actions = {RunCode([&](HWND d) {
      HWND list = GetDlgItem(d, kNumberListId);
      char text[64];
      for (int i = 0; i < ListView_GetItemCount(list); ++i) {
        std::string row;
        // The cells of a row are joined with a bar, so "5.||" means a number followed by two empty
        // columns.
        for (int c = 0; c < CoreNumberListDesc().column_count; ++c) {
          ListView_GetItemText(list, i, c, text, sizeof text);
          row += std::string(c ? "|" : "") + text;
        }
        rows.push_back(row);
      }
    })};
    actions.insert(actions.end(), more.begin(), more.end());
    standin::ui::AnswerNextDialog("KabelErSzamBox", button, actions);
    result = ShowCoreNumberList(MainWindow());
    return rows;
  }
};

TEST_F(CoreNumberListTest, WithoutAMatchingCableTheRowForNoCoreAndTheNumbersUpTo126) {
  CableWork().CableMatchesEnds = 0;
  CableWork().MaxCoreNumber = 126;
  const std::vector<std::string> rows = Rows(IDCANCEL);
  // One row for no core plus 126 numbers; the row index is thus the core number itself.
  ASSERT_EQ(rows.size(), 127u);
  EXPECT_EQ(rows[0], "- Nincs \xe9rszam kijel\xf6ve....||");
  EXPECT_EQ(rows[5], "5.||");
  EXPECT_EQ(rows[126], "126.||");
}

TEST_F(CoreNumberListTest, AMatchingCablesRowsShowTheCoreStatesAndOkTakesTheChosenCore) {
  // The cores are counted from 0 in the record, so cores[1] is core 2, the one listed with P.
  WorkCable().cores[1].placed = 1;
  WorkCable().record.core_setting = 1;
  CableWork().CoreNumber = 2;
  // Filled while the dialog is open; -1 would show that the action never ran.
  int current = -1;
  const std::vector<std::string> rows =
      Rows(IDOK, {RunCode([&](HWND) { current = CoreNumberListDesc().current_item; }), PickRow(kNumberListId, 4)});
  // The 6 cores of entry 4 and the row for no core.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(current, 2) << "the mark's core selected at the start";
  EXPECT_EQ(rows[1], "1.|f|");
  EXPECT_EQ(rows[2], "2.|P|");
  EXPECT_EQ(rows[6], "6.|f-tartal\xe9k......|");
  EXPECT_EQ(CableWork().CoreNumber, 4);
  Rows(IDOK, {PickRow(kNumberListId, 0)});
  EXPECT_EQ(CableWork().CoreNumber, 0) << "the row for no core";
  CableWork().CoreNumber = 3;
  Rows(IDCANCEL, {PickRow(kNumberListId, 5)});
  EXPECT_EQ(CableWork().CoreNumber, 3);
}

}  // namespace
}  // namespace schemoratest

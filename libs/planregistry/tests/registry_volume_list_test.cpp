// The volume-break list: the rows of the layout pass with their row codes, the break each kind of
// row sets and takes away, and the colours of the owner-drawn rows.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "common/lists/list_control.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_collect.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_html.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volume_list.h"
#include "libs/planregistry/registry_volumes.h"
#include "registry_field_fixture.h"

namespace planregistry {
namespace {

// The settings, breaks and entries live in shared lists outside the fixture. SetUp therefore sets
// them and TearDown clears what a test may leave, so that the order of the tests does not matter.
class VolumeListTest : public RegistryFieldFixture {
 protected:
  void SetUp() override {
    RegistryFieldFixture::SetUp();
    PlansLists() = DefaultPlansListsSettings();
    PlansLists().TervtipusKulon = 1;
    // With automatic breaks off, the volume titles in the rows come from the breaks that a test
    // puts into VolumeBreaks itself.
    PlansLists().AutomatikBreak = 0;
    VolumeBreaks().clear();
    ResetHighlightMarkerList();
    // Field 1: the circuit plan and the layout plan of place 1; field 2: the circuit plan.
    AddEntry(1, 1, 0, "E 1");
    AddEntry(1, 2, 1, "L 1");
    AddEntry(2, 1, 0, "E 2");
  }
  void TearDown() override {
    ResetHighlightMarkerList();
    VolumeBreaks().clear();
    RegistryFieldFixture::TearDown();
  }
  static void AddEntry(int field, int kind, int sortKey, const char* number) {
    RegistryEntry e;
    e.field = field;
    e.kind = kind;
    e.sortKey = sortKey;
    e.pageCount = 1;
    strcpy(e.names.stamp1, number);
    strcpy(e.title, ("Section " + std::to_string(kind)).c_str());
    AppendRegistryEntry(e);
  }
  static std::vector<int> Codes(const std::vector<VolumeListRow>& rows) {
    std::vector<int> codes;
    for (const VolumeListRow& r : rows) codes.push_back(r.code);
    return codes;
  }
  // Writes a break as field/kind/sequence. A part of -1 is not set: "1/-1/-1" is a break at the
  // start of field 1, "1/2/-1" one at kind 2 in it, and "1/2/1" one at a single plan.
  static std::vector<std::string> Breaks() {
    std::vector<std::string> out;
    for (const VolumeBreak& b : VolumeBreaks())
      out.push_back(std::to_string(b.field) + "/" + std::to_string(b.planType) + "/" + std::to_string(b.sequence));
    return out;
  }
};

// With ElrendezSzerel (the default) the layout plan stands under the common header of layout and
// mounting plans.
TEST_F(VolumeListTest, TheRowsCarryTheirCodes) {
  // How to read the codes: an entry row has the entry's index, a field row the negative field
  // number, and a section header kSectionHeaderRow less the kind. The common header uses
  // kFittingPlansMarker in place of a kind.
  EXPECT_EQ(Codes(LayOutVolumeList()), (std::vector<int>{kRegistryTitleRow, -1, kSectionHeaderRow - 1, 0,
                                                          kSectionHeaderRow - kFittingPlansMarker, 1, -2, kSectionHeaderRow - 1, 2}))
      << "no breaks: no volume titles";
  // One break adds two rows, 9 becoming 11: the title of the first volume under the registry
  // title, and that of the second before field 2. The second has the code kBreakVolumeRow less the
  // index of its break, here 0.
  VolumeBreaks().push_back(VolumeBreak{2, -1, -1});
  const std::vector<VolumeListRow> rows = LayOutVolumeList();
  EXPECT_EQ(Codes(rows), (std::vector<int>{kRegistryTitleRow, kFirstVolumeRow, -1, kSectionHeaderRow - 1, 0,
                                           kSectionHeaderRow - kFittingPlansMarker, 1, kBreakVolumeRow, -2, kSectionHeaderRow - 1, 2}));
  ASSERT_EQ(rows.size(), 11u);
  ASSERT_EQ(rows[6].cells.size(), 15u);
  EXPECT_EQ(rows[6].cells[2], "L 1") << "an entry row's title-block name";
  EXPECT_EQ(rows[6].cells[11], "1 lap..");
  // The first entry's single page comes before this one, so its page is the second of the
  // registry.
  EXPECT_EQ(rows[6].cells[14], "2.lap..") << "the running page";
  EXPECT_EQ(rows[7].text, "- 2./2 -");
}

// Each row toggles the break it stands for; a break's volume title takes that break away.
TEST_F(VolumeListTest, ARowSetsTheBreakItStandsForAndTakesItAway) {
  // Laid out without breaks, these rows serve for all the cases. The second toggle works on the
  // same rows as the first, so it finds the break by what the row stands for and needs no new
  // layout.
  const std::vector<VolumeListRow> rows = LayOutVolumeList();
  struct Case {
    size_t row;
    bool toggles;
    const char* added;
    const char* why;
  };
  // Row 4 carries a marker and no kind, so the kind comes from the entry below it, giving
  // "1/2/-1". Row 8 shows that the sequence is the entry's sortKey: the entry has index 2 and
  // sortKey 0, and the break is "2/1/0".
  const Case cases[] = {
      {0, false, nullptr, "the registry title stands for no break"},
      {1, true, "1/-1/-1", "a field row: the start of the field"},
      {2, true, "1/1/-1", "a section header: the start of its kind in its field"},
      {4, true, "1/2/-1", "the common header of layout and mounting plans: the kind after it"},
      {5, true, "1/2/1", "an entry row: that plan"},
      {8, true, "2/1/0", "an entry row of field 2"},
  };
  for (const Case& c : cases) {
    VolumeBreaks().clear();
    EXPECT_EQ(ToggleVolumeBreakAtRow(rows, c.row), c.toggles) << c.why;
    if (!c.toggles) {
      EXPECT_TRUE(VolumeBreaks().empty()) << c.why;
      continue;
    }
    EXPECT_EQ(Breaks(), std::vector<std::string>{c.added}) << c.why;
    EXPECT_TRUE(ToggleVolumeBreakAtRow(rows, c.row)) << c.why;
    EXPECT_TRUE(VolumeBreaks().empty()) << "the second toggle takes it away: " << c.why;
  }
  VolumeBreaks() = {VolumeBreak{1, 2, 1}, VolumeBreak{2, -1, -1}};
  const std::vector<VolumeListRow> broken = LayOutVolumeList();
  // Starts at the size of the list as a mark for "not found", which the ASSERT below catches
  // before the value is used as a row.
  size_t title = broken.size();
  for (size_t i = 0; i < broken.size(); ++i)
    if (broken[i].code == kBreakVolumeRow - 1) title = i;
  ASSERT_LT(title, broken.size()) << "the volume title of break 1";
  // The title's code leads to index 1 of VolumeBreaks, so the break of field 2 goes and "1/2/1"
  // stays. Codes of this kind fit only the list they were laid out from; after a removal the rows
  // need a new layout.
  EXPECT_TRUE(ToggleVolumeBreakAtRow(broken, title));
  EXPECT_EQ(Breaks(), std::vector<std::string>{"1/2/1"});
  EXPECT_FALSE(ToggleVolumeBreakAtRow(broken, broken.size())) << "past the list";
}

// The change columns stay empty for a change mark that begins with a byte of 128 or above.
TEST_F(VolumeListTest, AChangeMarkOfAnUpperByteLeavesTheChangeColumnsEmpty) {
  RegistryEntries()[0].changeRow = 0;
  strcpy(RegistryEntries()[0].changeMark, "a");
  strcpy(RegistryEntries()[0].changeDescription, "Change a");
  // The byte 0xE1 is 225, or negative where char is signed. The entry's description is dropped
  // along with its mark, while the entry with the mark "a" keeps both.
  strcpy(RegistryEntries()[1].changeMark, "\xE1");
  strcpy(RegistryEntries()[1].changeDescription, "Change upper");
  std::vector<std::vector<std::string>> changes;
  for (const VolumeListRow& r : LayOutVolumeList())
    if (r.code == 0 || r.code == 1) changes.push_back({r.cells[8], r.cells[10]});
  EXPECT_EQ(changes, (std::vector<std::vector<std::string>>{{"a", "Change a"}, {"", ""}}));
}

// The worker's step on the open field: collected, counted, the list filled with the row codes as
// item data; every row owner-drawn without a fault.
// The registry pages and the volume list take an entry's texts from the same cells as the HTML
// registry: each title-block text under its own heading (the plan type under "Tervt\xedpus", the
// plan name under "Tervelnevez\xe9s"), and the pages, scale and size alike.
TEST_F(VolumeListTest, AnEntrysTextsStandUnderTheSameHeadingsAsInTheHtmlRegistry) {
  RegistryEntry e;
  e.field = 1;
  e.kind = 5;
  e.pageCount = 2;
  // With a page number set, column 11 reads "1/2", page and page count, in place of the "1 lap.."
  // form.
  e.pageNumber = 1;
  strcpy(e.names.stamp1, "E 101");
  strcpy(e.names.stamp2, "DEMO");
  strcpy(e.names.stamp3, "2024.02.01.");
  strcpy(e.names.stamp4, "Plan name");
  strcpy(e.names.stamp5, "Plan kind");
  strcpy(e.names.stamp6, "Plan type");
  strcpy(e.scale, "M=1:5");
  strcpy(e.sheetSize, "A4");
  const std::vector<std::string> cells = RegistryEntryCells(e, 3);
  const RegistryHtmlOptions options;
  struct Case {
    int column;
    const char* text;
  };
  const Case cases[] = {{2, "E 101"}, {3, "DEMO"},         {4, "2024.02.01."}, {5, "Plan type"}, {6, "Plan kind"},
                        {7, "Plan name"}, {11, "1/2"}, {12, "M=1:5"},       {13, "A4"}};
  for (const Case& c : cases) {
    EXPECT_EQ(cells[c.column], c.text) << DefaultPlansListsSettings().columns[c.column].ColumnName;
    EXPECT_EQ(MakeRegistryCellText(PlansLists(), e, c.column, options), c.text) << c.column;
  }
}

TEST_F(VolumeListTest, TheWorkerFillsTheListWithTheFieldsRows) {
  ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, "C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat", 1), 0);
  // The flag is kept apart from the opening of the unit, so the test sets it by hand here and
  // takes it back at the end. Left on, it would tell later tests that a closed store is open.
  common::Stores().fieldOpen = true;
  int16_t counts[5] = {0, 2, 0, 0, 0};
  ASSERT_GE(DataBaseSegmensWrite(common::kFieldStoreUnit, 0, 5, 2, counts, sizeof counts), 0);
  // Switches off the plan types from 2 up, which leaves the sections 0 and 1 that the expected
  // rows show.
  for (int section = 2; section < kPlanTypes; ++section) PlansLists().planTypes[section].PlanTypeIs = 0;
  // The entries of SetUp must not be used as they are: the refresh has to collect anew, and the
  // result has rows of field 1 alone.
  MarkRegistryChanged();
  VolumeBreaks().push_back(VolumeBreak{1, 1, -1});
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0, 300, 100, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.column_count = 15;
  desc.current_item = -1;
  for (int c = 0; c < 15; ++c) desc.current_widths[c] = 40;
  std::vector<VolumeListRow> rows;
  // The return value is the number of volumes: one break on kind 1 splits the list in two. Its
  // title stands before the section header of that kind, so the header opens the new volume.
  EXPECT_EQ(RefreshVolumeList(list, &desc, 1, rows), 2) << "the break on the circuit plans opens volume 2";
  EXPECT_EQ(Codes(rows), (std::vector<int>{kRegistryTitleRow, kFirstVolumeRow, -1, kSectionHeaderRow - 0, 0,
                                           kBreakVolumeRow, kSectionHeaderRow - 1, 1}));
  ASSERT_EQ(ListView_GetItemCount(list), static_cast<int>(rows.size()));
  HDC dc = GetDC(list);
  for (size_t i = 0; i < rows.size(); ++i) {
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_PARAM;
    item.iItem = static_cast<int>(i);
    ASSERT_TRUE(ListView_GetItem(list, &item));
    // The item data must be the row code, in the same order as rows, since the drawing gets just
    // the item's index and the list of rows.
    EXPECT_EQ(item.lParam, rows[i].code);
    DRAWITEMSTRUCT draw;
    memset(&draw, 0, sizeof draw);
    draw.CtlID = static_cast<UINT>(desc.control_id);
    draw.itemID = static_cast<UINT>(i);
    draw.hwndItem = list;
    draw.hDC = dc;
    draw.rcItem = RECT{0, 0, 300, 16};
    // Row 1 is drawn as selected, so that both ways of colouring run. No pixels are compared; the
    // loop shows that each kind of row here can be drawn.
    draw.itemState = i == 1 ? ODS_SELECTED : 0;
    DrawVolumeListItem(&draw, list, &desc, rows);
  }
  ReleaseDC(list, dc);
  DestroyWindow(list);
  DataBaseUnitClose(common::kFieldStoreUnit);
  common::Stores().fieldOpen = false;
}

TEST_F(VolumeListTest, TheRowsColoursFollowTheirKind) {
  struct Case {
    int code;
    bool selected, focused;
    COLORREF background, text;
  };
  // Selection is tried on an entry and on a field row, which differ in background. Focus without
  // selection gives grey with black text. The other rows have neither state and take the colours
  // of their code: the registry title and the volume title share one pair, section headers are
  // green and field rows blue.
  const Case cases[] = {
      {3, true, false, RGB(0, 0, 127), RGB(255, 255, 255)},
      {-1, true, false, RGB(64, 64, 127), RGB(255, 255, 255)},
      {3, false, true, RGB(127, 127, 127), RGB(0, 0, 0)},
      {kPlaceholderRow, false, false, RGB(192, 192, 192), RGB(255, 0, 0)},
      {kRegistryTitleRow, false, false, RGB(255, 255, 184), RGB(202, 0, 0)},
      {kFirstVolumeRow, false, false, RGB(255, 255, 184), RGB(202, 0, 0)},
      {kSectionHeaderRow - 5, false, false, RGB(222, 244, 222), RGB(40, 128, 40)},
      {-7, false, false, RGB(225, 225, 255), RGB(0, 0, 128)},
  };
  for (const Case& c : cases) {
    const VolumeRowColours colours = VolumeListRowColours(c.code, c.selected, c.focused);
    EXPECT_EQ(colours.background, c.background) << c.code;
    EXPECT_EQ(colours.text, c.text) << c.code;
  }
}

}  // namespace
}  // namespace planregistry

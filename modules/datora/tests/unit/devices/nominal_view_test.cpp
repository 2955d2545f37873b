// The nominal data view's rows: the values under their used names only, and the arrangement
// picture text of each entry from its own reference or the type's.
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/nominal_view.h"

namespace {

using datora::kDeviceLabelBytes;
using datora::NominalEntry;
using datora::NominalViewRow;

// The entry starts zeroed and the copy stops one byte short of the field, so even a text that is
// too long ends with a zero.
NominalEntry NominalViewEntry(int element, const char* text) {
  NominalEntry e = {};
  e.element = static_cast<int16_t>(element);
  strncpy(e.text, text, sizeof e.text - 1);
  return e;
}

// Calls the row builder with stand-alone lookups, so no store or window is needed. The fixed
// arguments make the second entry current and name the type's symbol "TypeSym"; symbol n is
// otherwise called "Sn".
std::vector<NominalViewRow> Rows(const char (*names)[kDeviceLabelBytes], const std::vector<NominalEntry>& entries,
                                 int typeReference, const std::map<int, int>& references) {
  const char* const valueNames[3] = {names[0], names[1], names[2]};
  return datora::BuildNominalViewRows(
      valueNames, entries.data(), static_cast<int>(entries.size()), 2, typeReference, "TypeSym",
      [&](int element) {
        auto it = references.find(element);
        // -1 means that the entry has no reference of its own, which sends the builder to the
        // type's.
        return it == references.end() ? -1 : it->second;
      },
      [](int symbol) { return "S" + std::to_string(symbol); });
}

TEST(NominalViewTest, ValuesStayUnderTheirOwnTitles) {
  // The middle name is a free one, marked "?". Its value must be dropped without the third moving
  // left: 30 belongs in column 2, not in column 1.
  const char names[3][kDeviceLabelBytes] = {"A", "?", "C"};
  const auto rows = Rows(names, {NominalViewEntry(1, "10\t20\t30"), NominalViewEntry(2, "11\t21\t31")}, -1, {});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].columns[0], "10");
  EXPECT_EQ(rows[0].columns[1], "") << "nothing under the free name";
  EXPECT_EQ(rows[0].columns[2], "30") << "value 3 under C";
  EXPECT_FALSE(rows[0].current);
  EXPECT_TRUE(rows[1].current) << "the current nominal entry";
  EXPECT_EQ(datora::NominalColumnTitle(names[0]), "A");
  EXPECT_EQ(datora::NominalColumnTitle(names[1]), "-");
  // An empty name is titled like a free one.
  EXPECT_EQ(datora::NominalColumnTitle(""), "-");
}

TEST(NominalViewTest, TheEntrysOwnPictureComesBeforeTheTypes) {
  const char names[3][kDeviceLabelBytes] = {"In", "", ""};
  const std::vector<NominalEntry> entries = {NominalViewEntry(1, "6"), NominalViewEntry(2, "10"), NominalViewEntry(3, "16")};
  // 10000 stands for a picture edited for the entry itself, and 5000 + 12 for symbol 12 assigned
  // to it. Entry 3 is not in the map and falls back to the type's reference.
  const std::map<int, int> refs = {{1, 10000}, {2, 5000 + 12}};
  struct Case { int typeReference; const char* third; };
  // The type's reference follows similar rules: 7 is a symbol, 5000 a picture edited for the type,
  // -1 none. Only the third entry's text may change with it.
  const Case cases[] = {
      {7, "T\xedpushoz rendelt szimb\xf3lum: TypeSym [7]"},
      {5000, "T\xedpushoz szerkesztve!"},
      {-1, "Nincs elrendez\xe9si k\xe9p megadva!"},
  };
  for (const Case& c : cases) {
    const auto rows = Rows(names, entries, c.typeReference, refs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].columns[3], "N\xe9vleges adathoz szerkesztve!") << "own picture despite the type's";
    EXPECT_EQ(rows[1].columns[3], "N\xe9vleges adathoz rendelt szimb\xf3lum: S12 [12]");
    EXPECT_EQ(rows[2].columns[3], c.third);
    EXPECT_EQ(rows[2].columns[0], "16");
  }
  // The builder gives no row for an empty list; the placeholder is added by the dialog, as the
  // dialog test below shows.
  EXPECT_TRUE(Rows(names, {}, 7, refs).empty());
}

}  // namespace

#include <commctrl.h>

#include "devices/device_tree.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

// Here the view takes its labels, entries and count from the shared device tree, which the test
// fills by hand, and the result is read from the real list control.
class NominalViewDialogTest : public DevicesFixture {};

// A column that cannot be read gives an empty title, because the buffer starts zeroed.
std::string ColumnTitle(HWND list, int column) {
  char text[64] = {0};
  LVCOLUMNA c = {};
  c.mask = LVCF_TEXT;
  c.pszText = text;
  c.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
  return text;
}

TEST_F(NominalViewDialogTest, TheTitlesAreTheUsedNamesAndATypeWithoutEntriesShowsOnlyThePlaceholder) {
  static datora::NominalList nominals;
  memset(&nominals, 0, sizeof nominals);
  datora::DeviceTreeState& t = datora::DeviceTree();
  // The tree holds a bare pointer to this list, so the list has to outlive both views and the
  // pointer is cleared at the end.
  t.nominals = &nominals;
  t.counts[datora::kNominals] = 0;
  strcpy(t.storedLabels[0], "A");
  strcpy(t.storedLabels[1], "?");
  strcpy(t.storedLabels[2], "C");
  std::vector<std::string> titles;
  // The starting values differ from the expected ones, so a dialog step that did not run cannot
  // pass for a good result.
  int rows = -1;
  bool enabled = true;
  // The answer is queued before the view is opened: its code runs while the dialog is up, and IDOK
  // then closes it so that the call below returns.
  standin::ui::AnswerNextDialog("NominalDataWiewBox", IDOK, {standin::ui::RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, 1651);
                                  for (int c = 0; c < 3; ++c) titles.push_back(ColumnTitle(list, c));
                                  rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                  enabled = IsWindowEnabled(list) != 0;
                                })});
  datora::ShowNominalDataView(mainWindow);
  EXPECT_EQ(titles, (std::vector<std::string>{"A", "-", "C"}));
  EXPECT_EQ(rows, 1) << "the placeholder row";
  // The list is disabled so that the placeholder cannot be picked as if it were an entry.
  EXPECT_FALSE(enabled);
  // With two entries: two rows, the values under their own titles.
  nominals.entries[0] = NominalViewEntry(1, "10\t20\t30");
  nominals.entries[1] = NominalViewEntry(2, "11\t21\t31");
  // The count, not the contents of the array, tells the view how many entries to show.
  t.counts[datora::kNominals] = 2;
  std::string third;
  standin::ui::AnswerNextDialog("NominalDataWiewBox", IDOK, {standin::ui::RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, 1651);
                                  rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                  char text[64] = {0};
                                  LVITEMA item = {};
                                  item.iSubItem = 2;
                                  item.pszText = text;
                                  item.cchTextMax = sizeof text;
                                  // The row goes in the message and the column in the item: row 1,
                                  // column 2 is the third value of the second entry.
                                  SendMessageA(list, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
                                  third = text;
                                })});
  datora::ShowNominalDataView(mainWindow);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(third, "31");
  // The tree is shared beyond this test and must not keep pointing at its list.
  t.nominals = nullptr;
}

}  // namespace
}  // namespace datoratest

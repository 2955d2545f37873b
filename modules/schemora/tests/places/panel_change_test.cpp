// The panel change rows: pending changes and their texts, the target choice, the places rewritten
// and the new panel of a cell.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "places/panel_change.h"
#include "libs/places/place_template_file.h"

namespace {

using namespace schemora;

// Three places cover the three panel kinds: 2 paneled, 0 without panels, 4 small panels. Row i
// belongs to table[i], and the tests pass both together. A choice changes only the row; the table
// follows when ApplyPanelChangesToPlaces is called. Name slots and choice indexes count from 0,
// while the panel numbers in rows and cells count from 1, with 0 for none.
class PanelChange : public ::testing::Test {
 protected:
  PanelChange() : table(3) {
    FillNewPlace(table[0], 1, 1, "Nincs elnevezve...");  // A1: paneled, panel 1 and 2 named
    table[0].panel_kind = 2;
    strcpy(table[0].panel_names[0], "A");
    strcpy(table[0].panel_names[1], "Ajto");
    FillNewPlace(table[1], 1, 2, "Nincs elnevezve...");  // B2: no panels
    table[1].panel_kind = 0;
    FillNewPlace(table[2], 1, 3, "Nincs elnevezve...");  // C3: small panels, panel 5 named
    table[2].panel_kind = 4;
    strcpy(table[2].panel_names[4], "E");
    // The rows copy the kinds and named panels as they are now, so the table has to be filled
    // before this.
    rows = BuildPanelChangeRows(table.data(), 3);
  }
  std::vector<MountingPlaceRecord> table;
  std::vector<PanelChangeRow> rows;
};

TEST_F(PanelChange, TheRowsStartWithThePresentKindsAndNamedPanelsAndNothingPending) {
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].kind, 2);
  EXPECT_EQ(rows[0].wished, 2);
  EXPECT_EQ(rows[0].present[0], 1);
  EXPECT_EQ(rows[0].present[1], 2);
  EXPECT_EQ(rows[0].present[2], 0) << "an unnamed panel";
  // Targets start as a copy of the present panels; a change is pending once the two differ.
  EXPECT_EQ(memcmp(rows[0].present, rows[0].target, kMountingPlaceRails), 0);
  EXPECT_EQ(rows[1].kind, 0);
  EXPECT_EQ(rows[1].wished, 0);
  EXPECT_EQ(rows[2].present[4], 5);
  EXPECT_FALSE(AnyPendingPanelChange(rows)) << "OK now ends without a question";
  for (const PanelChangeRow& r : rows) EXPECT_EQ(PanelChangeText(r), "");
}

TEST_F(PanelChange, RenumberingPanelOneOntoUnnamedPanelThreeMovesItsCells) {
  EXPECT_FALSE(ChoosePanelTarget(rows[0], table[0], 2, 0, 4)) << "an unnamed panel has no target (message 418)";
  // Index 2 means panel 3, so cells in panel 1 get 3. The last argument 4 does not alter a place
  // that already has panels: its kind is still 2 after the change is applied.
  ASSERT_TRUE(ChoosePanelTarget(rows[0], table[0], 0, 2, 4));
  EXPECT_TRUE(HasPendingPanelChange(rows[0]));
  EXPECT_EQ(PanelChangeText(rows[0]), "-->Csere........");
  EXPECT_EQ(PanelTargetText(rows[0], table[0], 0), "--> C panel");
  EXPECT_EQ(PanelTargetText(rows[0], table[0], 1), "");

  EXPECT_EQ(NewCellPanel(rows[0], 1), 3);
  EXPECT_EQ(NewCellPanel(rows[0], 2), 2);
  // Panel 3 is unnamed and has no target of its own, so its cells keep their number.
  EXPECT_EQ(NewCellPanel(rows[0], 3), 3);

  ApplyPanelChangesToPlaces(table.data(), 3, rows);
  EXPECT_EQ(table[0].panel_kind, 2);
  // The target had no name, so it receives its letter; the panel that was left gets "./" in front.
  EXPECT_STREQ(table[0].panel_names[2], "C");
  EXPECT_STREQ(table[0].panel_names[0], "./A") << "nobody keeps panel 1";
  EXPECT_STREQ(table[0].panel_names[1], "Ajto");
  EXPECT_STREQ(table[2].panel_names[4], "E") << "a place without a pending change is left";
}

TEST_F(PanelChange, TargetTextsNameTheTargetOrItsLetters) {
  strcpy(table[0].panel_names[1], "Ajto");
  const struct {
    int p;
    const char* text;
  } cases[] = {{1, "--> Ajto panel"}, {25, "--> Z panel"}, {26, "--> AA panel"}, {51, "--> AZ panel"},
               {52, "--> BA panel"}, {61, "--> BJ panel"}, {0, ""}};
  // An unnamed target is shown by letters as in spreadsheet columns. Index 61 is 2 * 26 + 9, so B
  // and then J. Index 0 is the panel itself, hence no text.
  for (const auto& c : cases) {
    // A fresh copy of the row keeps one case's target from carrying over into the next.
    PanelChangeRow row = rows[0];
    ASSERT_TRUE(ChoosePanelTarget(row, table[0], 0, c.p, 4));
    EXPECT_EQ(PanelTargetText(row, table[0], 0), c.text) << c.p;
  }
}

TEST_F(PanelChange, APlaceDropsOrGetsItsPanels) {
  DropPanelTargets(rows[2]);
  EXPECT_EQ(PanelChangeText(rows[2]), "-->Nem paneles.......");
  EXPECT_EQ(PanelTargetText(rows[2], table[2], 4), "-->Nem paneles.......");
  EXPECT_EQ(PanelTargetText(rows[2], table[2], 0), "");
  // Dropping the panels sends the cells of panel 5 to 0, the number of a cell in no panel.
  EXPECT_EQ(NewCellPanel(rows[2], 5), 0);

  // A place without panels takes its kind from the last argument, and index 3 makes panel 4 the
  // target of its cells, which so far have 0.
  ASSERT_TRUE(ChoosePanelTarget(rows[1], table[1], 0, 3, 4));
  EXPECT_EQ(PanelChangeText(rows[1]), "-->Kispaneles........");
  EXPECT_EQ(NewCellPanel(rows[1], 0), 4) << "every cell of the place gets the chosen panel";
  // The copy is switched to kind 2 while rows[1] keeps kind 4, which is the kind the apply below
  // writes to the table.
  PanelChangeRow paneled = rows[1];
  ASSERT_TRUE(ChoosePanelTarget(paneled, table[1], 0, 3, 2));
  EXPECT_EQ(PanelChangeText(paneled), "-->Paneles....");

  ApplyPanelChangesToPlaces(table.data(), 3, rows);
  EXPECT_EQ(table[2].panel_kind, 0);
  EXPECT_STREQ(table[2].panel_names[4], "./E");
  EXPECT_EQ(table[1].panel_kind, 4);
  EXPECT_STREQ(table[1].panel_names[3], "D");
  EXPECT_STREQ(table[1].panel_names[0], "./A");

  // Undo puts the present state back: nothing pending.
  std::vector<PanelChangeRow> again = BuildPanelChangeRows(table.data(), 3);
  ASSERT_TRUE(ChoosePanelTarget(again[0], table[0], 0, 5, 4));
  UndoPanelChange(again[0]);
  EXPECT_FALSE(HasPendingPanelChange(again[0]));
}

}  // namespace

// The strip function templates: their file, the place codes and the template list's edits.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/scratch.h>

#include "libs/places/place_template_file.h"
#include "libs/places/strip_function_templates.h"

namespace {

using namespace schemora;

// The tests write through this full path and read the same file back from ScratchRoot by its bare
// name, so the root of drive C: and the scratch folder must be the same place.
const char kStripFunctionTemplatesPath[] = "C:\\TerminalBlockFunction.Sta";

// Makes a record whose only chosen texts are slots 0 and 61. Two slots so far apart let a test
// tell a comparison or copy of the whole set from one that stops after the first text. The texts
// go in by strcpy without a length check, so they must fit a slot.
MountingPlaceRecord Place(int number, const char* first, const char* last = "") {
  MountingPlaceRecord p;
  FillNewPlace(p, 1, number, "Nincs elnevezve...");
  strcpy(p.rail_descriptions[0], first);
  strcpy(p.rail_descriptions[61], last);
  return p;
}

// Builds a table from pairs of texts for slots 0 and 61. The memset comes first because the file
// test compares whole tables with memcmp, so unused slots and texts must hold zeros as well. The
// number of sets is not checked against kStripTemplates.
std::unique_ptr<StripFunctionTemplates> Templates(std::vector<std::pair<const char*, const char*>> sets) {
  auto table = std::make_unique<StripFunctionTemplates>();
  memset(table.get(), 0, sizeof *table);
  for (const auto& s : sets) {
    // The count doubles as the index being filled, so it may rise only after both texts are in
    // place.
    strcpy(table->texts[table->count][0], s.first);
    strcpy(table->texts[table->count][61], s.second);
    ++table->count;
  }
  return table;
}

// A code packs three cases into one number: 0 for a place without number, 1 for an empty set, 65
// plus the index for a template (the third gives 67, shown as C), and 97 onwards for groups of
// equal sets that match no template.
TEST(StripFunctionTemplates, CodesNameTheTemplateTheEmptySetsAndTheGroupsOfEqualSets) {
  const auto table = Templates({{"Tap", ""}, {"Vezerles", ""}, {"Motor", "Fek"}});
  std::vector<MountingPlaceRecord> places = {
      Place(1, "Motor", "Fek"),    // the third template
      Place(2, "Egyedi"),          // a group with place 4
      Place(3, ""),                // no texts
      Place(4, "Egyedi"),
      Place(0, "Tap"),             // not numbered
      Place(5, "Masik"),           // the second group
  };
  std::vector<int> codes(places.size(), -1);
  const std::vector<int> order = {0, 1, 2, 3, 4, 5};
  // The codes start at -1, so an entry the call left alone would show up. Place(0, "Tap") gets 0
  // although template A has the same text: the missing number is decided before the texts are
  // compared.
  AssignStripTemplateCodes(places.data(), 6, order.data(), 6, *table, codes.data());
  EXPECT_EQ(codes, (std::vector<int>{67, 97, 1, 97, 0, 98}));
  EXPECT_EQ(StripTemplateCodeText(codes[0]), "Sablon: C");
  EXPECT_EQ(StripTemplateCodeText(codes[1]), "Egyedi: a");
  EXPECT_EQ(StripTemplateCodeText(codes[2]), " -");
  EXPECT_EQ(StripTemplateCodeText(122), "Egyedi: z");
  // After z the letters go on in pairs: 123 - 97 = 26 gives aa, and 149 - 97 = 52 gives ba.
  EXPECT_EQ(StripTemplateCodeText(123), "Egyedi: aa");
  EXPECT_EQ(StripTemplateCodeText(149), "Egyedi: ba");

  // Groups follow the list order, not the table order.
  const std::vector<int> reversed = {5, 4, 3, 2, 1, 0};
  // Position 5, "Masik", is now met first and takes 97. Position 3, "Egyedi", opens the second
  // group with 98, and position 1 joins it.
  AssignStripTemplateCodes(places.data(), 6, reversed.data(), 6, *table, codes.data());
  EXPECT_EQ(codes[5], 97);
  EXPECT_EQ(codes[3], 98);
  EXPECT_EQ(codes[1], 98);

  EXPECT_FALSE(IsNewStripFunctionSet(places[0], *table));
  EXPECT_TRUE(IsNewStripFunctionSet(places[1], *table));
  EXPECT_FALSE(IsNewStripFunctionSet(places[2], *table)) << "an empty set is never new";
}

// One table goes through all the edits, so each step depends on the order the previous one left: A
// B C, then A N B C, N B C A, A N B C again, and N B C after the delete.
TEST(StripFunctionTemplates, TheListRefusesADuplicateAndAFullListAndMovesAndDeletes) {
  auto table = Templates({{"A", ""}, {"B", ""}, {"C", ""}});
  int existing = -1;
  EXPECT_FALSE(InsertStripTemplate(*table, 0, Place(1, "B"), &existing));
  EXPECT_EQ(existing, 1) << "the equal template B is the one to select";
  EXPECT_EQ(table->count, 3);
  ASSERT_TRUE(InsertStripTemplate(*table, 1, Place(1, "N", "last"), &existing));
  // A successful insert sets the output back to -1, which clears the 1 left by the refused
  // duplicate.
  EXPECT_EQ(existing, -1);
  ASSERT_EQ(table->count, 4);
  EXPECT_STREQ(table->texts[1][0], "N");
  EXPECT_STREQ(table->texts[1][61], "last");
  EXPECT_STREQ(table->texts[2][0], "B");
  // The second index is the row the template has after the move, not a gap between rows: from 0 to
  // 3 puts A last and shifts the other three up by one.
  ASSERT_TRUE(MoveStripTemplate(*table, 0, 3));
  EXPECT_STREQ(table->texts[0][0], "N");
  EXPECT_STREQ(table->texts[3][0], "A");
  ASSERT_TRUE(MoveStripTemplate(*table, 3, 0));
  EXPECT_STREQ(table->texts[0][0], "A");
  EXPECT_STREQ(table->texts[1][0], "N");
  ASSERT_TRUE(DeleteStripTemplate(*table, 0));
  EXPECT_EQ(table->count, 3);
  EXPECT_STREQ(table->texts[0][0], "N");
  EXPECT_STREQ(table->texts[3][0], "") << "the freed slot is cleared";
  // With three templates left the valid rows are 0 to 2, so row 3 is refused both for deleting and
  // as a target of a move.
  EXPECT_FALSE(DeleteStripTemplate(*table, 3));
  EXPECT_FALSE(MoveStripTemplate(*table, 0, 3));

  // Each name carries the index it should land on, and position 99 lies past the end, so every
  // insert has to append. The texts must differ, since an equal set would be refused as a
  // duplicate. Passing null for the output is allowed.
  for (int i = table->count; i < kStripTemplates; ++i)
    ASSERT_TRUE(InsertStripTemplate(*table, 99, Place(1, ("T" + std::to_string(i)).c_str()), nullptr));
  EXPECT_FALSE(InsertStripTemplate(*table, 0, Place(1, "One too many"), nullptr));
  EXPECT_STREQ(table->texts[25][0], "T25") << "past the end inserts last";

  // Both slots start with "old", so the checks show that the template replaces the whole set and
  // not just its first text.
  MountingPlaceRecord p = Place(1, "old", "old");
  ApplyStripTemplate(*table, 0, p);
  EXPECT_STREQ(p.rail_descriptions[0], "N");
  EXPECT_STREQ(p.rail_descriptions[61], "last");
}

// Section and key numbers in the file count from 1, so slot 61 is written as Function62. The
// second template has an empty slot 0 and therefore no Function1 line.
TEST(StripFunctionTemplates, TheFileKeepsTheTemplatesAndLeavesOutEmptySlots) {
  testsupport::ScratchRoot root;
  auto table = Templates({{"Tap", ""}, {"", "Fek 32 karakter hosszu szoveggel"}});
  ASSERT_TRUE(WriteStripFunctionTemplateFile(kStripFunctionTemplatesPath, *table));
  const std::string text = root.ReadFile("TerminalBlockFunction.Sta");
  EXPECT_EQ(text,
            "[Set]\r\nNumbers=2\r\n[Template1]\r\nFunction1=Tap\r\n[Template2]\r\n"
            "Function62=Fek 32 karakter hosszu szoveggel\r\n");
  // The table read into already holds other texts. The memcmp matches only if reading clears
  // whatever the file does not mention.
  auto back = Templates({{"left", "over"}});
  ReadStripFunctionTemplateFile(kStripFunctionTemplatesPath, *back);
  EXPECT_EQ(memcmp(back.get(), table.get(), sizeof *table), 0);

  // The stored count is limited on reading: 40 becomes 26 and -3 becomes 0. Templates without a
  // section still count but stay empty, and Template26 lands at index 25.
  root.WriteFile("TerminalBlockFunction.Sta", "[Set]\r\nNumbers=40\r\n[Template26]\r\nFunction1=Z\r\n");
  ReadStripFunctionTemplateFile(kStripFunctionTemplatesPath, *back);
  EXPECT_EQ(back->count, 26);
  EXPECT_STREQ(back->texts[25][0], "Z");
  root.WriteFile("TerminalBlockFunction.Sta", "[Set]\r\nNumbers=-3\r\n");
  ReadStripFunctionTemplateFile(kStripFunctionTemplatesPath, *back);
  EXPECT_EQ(back->count, 0);

  // No templates: no file.
  table->count = 0;
  // A file from the previous step still exists here, so the write has to remove it and still
  // report success. Reading a file that does not exist then gives an empty table.
  EXPECT_TRUE(WriteStripFunctionTemplateFile(kStripFunctionTemplatesPath, *table));
  EXPECT_FALSE(root.Exists("TerminalBlockFunction.Sta"));
  ReadStripFunctionTemplateFile(kStripFunctionTemplatesPath, *back);
  EXPECT_EQ(back->count, 0);
}

// Copying needs texts in the current place and at least one other selected place. Clearing needs
// only one selected place that has texts.
TEST(StripFunctionTemplates, SelectedPlacesTakeTheCurrentPlacesTextsOrLoseTheirs) {
  std::vector<MountingPlaceRecord> places = {Place(1, "Motor", "Fek"), Place(2, ""), Place(3, "Tap"), Place(4, "")};
  bool selected[4] = {true, false, false, false};
  EXPECT_FALSE(CanCopyStripTexts(places.data(), 4, selected, 0)) << "only the current place selected";
  EXPECT_TRUE(CanClearStripTexts(places.data(), 4, selected));
  selected[1] = selected[2] = true;
  EXPECT_TRUE(CanCopyStripTexts(places.data(), 4, selected, 0));
  EXPECT_FALSE(CanCopyStripTexts(places.data(), 4, selected, 1)) << "the current place has no texts";

  CopyStripTexts(places.data(), 4, selected, 0);
  EXPECT_TRUE(StripTextsEqual(places[1], places[0]));
  EXPECT_TRUE(StripTextsEqual(places[2], places[0]));
  EXPECT_TRUE(StripTextsEmpty(places[3])) << "not selected";

  // Place 2 had just received the copied set and loses it again, while place 4 was empty from the
  // start. Afterwards neither selected place has texts, which is why clearing is no longer
  // offered.
  const bool others[4] = {false, true, false, true};
  ClearStripTexts(places.data(), 4, others);
  EXPECT_TRUE(StripTextsEmpty(places[1]));
  EXPECT_STREQ(places[0].rail_descriptions[61], "Fek");
  EXPECT_STREQ(places[2].rail_descriptions[0], "Motor");
  EXPECT_FALSE(CanClearStripTexts(places.data(), 4, others)) << "nothing left to clear";
}

}  // namespace

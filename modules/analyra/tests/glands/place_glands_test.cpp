// Step 22's gland choice and the place's material list: glands chosen by clamping range and
// protection class (raised classes in their order), a cable's gland kept or chosen again, the
// gland rows counted and sorted, the cabinet rows first, and the segments read and written.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include <testsupport/sheet_fixture.h>

#include "common/fieldfiles/list_file_records.h"
#include "common/project/project_store.h"
#include "glands/place_glands.h"
#include "glands/place_materials.h"
#include "hubrix_double.h"

namespace analyratest {
namespace {

using namespace analyra;

// Protection class codes: each digit stored as digit + 1.
constexpr int GlandChoiceIp(int first, int second) { return (first + 1) | ((second + 1) << 8); }

// Everything about the item that a test can look up later follows from the material number:
// material 2 is named "M2" with article code "A-2". The group and sub-group are the same for all
// items, so items differ only by number, clamping range, class and size.
GlandMaterialItem GlandChoiceItem(int material, double from, double to, int ipClass, double size) {
  GlandMaterialItem item = {};
  item.group = 1;
  item.subGroup = 3;
  item.material = static_cast<int16_t>(material);
  snprintf(item.subGroupName, sizeof item.subGroupName, "PG");
  snprintf(item.materialName, sizeof item.materialName, "M%i", material);
  snprintf(item.articleCode, sizeof item.articleCode, "A-%i", material);
  item.clampMin = from;
  item.clampMax = to;
  item.sizeValue = size;
  item.ipClass = ipClass;
  return item;
}

// The index counts from 0 and the name from 1, so index 0 is cable "W1". The material stays 0,
// which means no gland yet. coreBytes[2] is the value that turns up as the entry's glandState,
// here 1.
PlaceGlandEntry GlandChoiceCable(int index, double diameter, int type = 1) {
  PlaceGlandEntry e = {};
  e.sideField = 1;
  e.cableTable = 1;
  e.cableIndex = index;
  e.cableType = static_cast<int16_t>(type);
  e.coreBytes[2] = 1;
  e.outerDiameter = diameter;
  snprintf(e.name, sizeof e.name, "W%i", index + 1);
  return e;
}

// Both the class comparison and the raising of classes are on. The maker restriction (dataBaseSet)
// stays 0, so glands of any source may be taken until a test sets it.
PlaceCableSelectSettings GlandChoiceDefaults() {
  PlaceCableSelectSettings s = {};
  s.ipCompare = 1;
  s.ipComparePlus = 1;
  return s;
}

// The loaded list is empty, so no cable finds an earlier entry and each one enters the fresh list
// as new, marked for a gland choice. A refused cable is reported by the expectation but does not
// stop the loop.
PlaceGlandList GlandChoiceList(const std::vector<PlaceGlandEntry>& cables) {
  PlaceGlandList loaded, fresh;
  for (const PlaceGlandEntry& e : cables) EXPECT_TRUE(AddOrUpdatePlaceGlandEntry(loaded, fresh, e));
  return fresh;
}

TEST(PlaceGlandChoice, ClampingRangeIsInclusiveAndTheFirstFittingItemWins) {
  std::vector<GlandMaterialSource> sources(1);
  // The order of the items matters: 16.0 and 13.0 lie on the two ends of item 2 and also inside
  // item 3's 10 to 18, and item 2 wins because it stands first. 17.0 fits item 3 only, and 30.0
  // fits none.
  sources[0].items = {GlandChoiceItem(1, 4.0, 8.0, GlandChoiceIp(5, 4), 12.0), GlandChoiceItem(2, 13.0, 16.0, GlandChoiceIp(5, 4), 20.0),
                      GlandChoiceItem(3, 10.0, 18.0, GlandChoiceIp(5, 4), 21.0)};
  hubrix_double::Reset();
  PlaceGlandList list = GlandChoiceList({GlandChoiceCable(0, 16.0), GlandChoiceCable(1, 13.0), GlandChoiceCable(2, 17.0), GlandChoiceCable(3, 30.0)});
  // Building the list may already have set the mark, so it is cleared here; the check further down
  // then proves that the choice itself sets it.
  list.changed = false;
  // The result is the number of cables still without a gland: of the four, only the 30.0 one is
  // left, hence 1.
  EXPECT_EQ(ChooseGlandsForIpClass(list, sources, GlandChoiceDefaults(), GlandChoiceIp(5, 4), kGlandFoundAtClass), 1);
  EXPECT_EQ(list.entries[0].material, 2);
  EXPECT_EQ(list.entries[1].material, 2);
  EXPECT_EQ(list.entries[2].material, 3);
  EXPECT_EQ(list.entries[3].material, 0);
  EXPECT_TRUE(list.changed);
  // The choice copies the item's range, size and article code into the cable's entry and sets a
  // quantity of 1.
  const PlaceGlandEntry& e = list.entries[0];
  EXPECT_DOUBLE_EQ(e.clampMin, 13.0);
  EXPECT_DOUBLE_EQ(e.clampMax, 16.0);
  EXPECT_DOUBLE_EQ(e.sizeValue, 20.0);
  EXPECT_DOUBLE_EQ(e.quantity, 1.0);
  EXPECT_STREQ(e.articleCode, "A-2");
  EXPECT_EQ(e.glandState, 1);  // the cable's construction state
  EXPECT_EQ(e.flags & (kGlandChooseAgain | kGlandNewCable), 0);
  EXPECT_NE(e.flags & kGlandFoundAtClass, 0);
  EXPECT_NE(list.entries[3].flags & kGlandChooseAgain, 0);  // left for a later pass
}

// The classes a choice asks for, in order, one a pass (the protection code comparison is the
// central library's; its double answers every comparison alike).
std::vector<int> GlandChoiceComparedClasses() {
  std::vector<int> classes;
  // numbers[1] is the class asked for, and one pass may compare it with several items. Equal
  // values in a row are therefore folded into one, while a class that came back after another one
  // would be listed again.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("IPCompare"))
    if (classes.empty() || classes.back() != static_cast<int>(c.numbers[1])) classes.push_back(static_cast<int>(c.numbers[1]));
  return classes;
}

TEST(PlaceGlandChoice, RaisedClassesAreTriedInTheirOrderOnlyWhileCablesAreLeft) {
  std::vector<GlandMaterialSource> sources(1);
  // The range of 10 to 20 takes the 16.0 cable in every case, so only the answer of the comparison
  // decides whether the gland is found.
  sources[0].items = {GlandChoiceItem(1, 10.0, 20.0, GlandChoiceIp(5, 4), 16.0)};
  struct Case {
    const char* what;
    int ipComparePlus;
    int compareResult;  // every comparison's answer
    std::vector<int> classes;
    int flag;  // of the entry afterwards
  };
  // An answer of 0 accepts the item in the first pass, so no raised class is asked for. An answer
  // of -1 refuses it each time: with ipComparePlus the own class 54 is followed by three raised
  // ones, without it the choice ends after 54, and in both cases the entry keeps its mark for
  // another choice.
  const Case cases[] = {
      {"found at the own class", 1, 0, {GlandChoiceIp(5, 4)}, kGlandFoundAtClass},
      {"none found: 64, 55, 65 in turn", 1, -1, {GlandChoiceIp(5, 4), GlandChoiceIp(6, 4), GlandChoiceIp(5, 5), GlandChoiceIp(6, 5)}, kGlandChooseAgain},
      {"no raising without compare plus", 0, -1, {GlandChoiceIp(5, 4)}, kGlandChooseAgain},
  };
  for (const Case& c : cases) {
    // The reset comes before SetResult because it also puts the answer back to "equal", and it
    // empties the call record so that the classes read below belong to this case alone.
    hubrix_double::Reset();
    hubrix_double::SetResult("IPCompare", c.compareResult);
    PlaceCableSelectSettings s = GlandChoiceDefaults();
    s.ipComparePlus = c.ipComparePlus;
    PlaceGlandList list = GlandChoiceList({GlandChoiceCable(0, 16.0)});
    ChooseGlands(list, sources, s, GlandChoiceIp(5, 4));
    EXPECT_EQ(GlandChoiceComparedClasses(), c.classes) << c.what;
    EXPECT_NE(list.entries[0].flags & c.flag, 0) << c.what;
  }
  // A gland found in a pass of a raised class carries that pass's mark.
  hubrix_double::Reset();
  hubrix_double::SetResult("IPCompare", 0);
  PlaceGlandList list = GlandChoiceList({GlandChoiceCable(0, 16.0)});
  // The pass is called directly, since with an accepting comparison ChooseGlands would find the
  // gland at the own class and never reach a raised one. The result 0 says that no cable is left.
  EXPECT_EQ(ChooseGlandsForIpClass(list, sources, GlandChoiceDefaults(), GlandChoiceIp(6, 4), kGlandFoundRaised), 0);
  EXPECT_NE(list.entries[0].flags & kGlandFoundRaised, 0);
  EXPECT_EQ(list.entries[0].flags & kGlandFoundAtClass, 0);
  // Without the class comparison any class is taken and no pass is marked.
  hubrix_double::Reset();
  hubrix_double::SetResult("IPCompare", -1);
  // The comparison is set to refuse everything, so a gland can only be found if it is not asked at
  // all; the call count of 0 confirms that. ipComparePlus is still 1 and has no effect on its own.
  PlaceCableSelectSettings any = GlandChoiceDefaults();
  any.ipCompare = 0;
  list = GlandChoiceList({GlandChoiceCable(0, 16.0)});
  ChooseGlands(list, sources, any, GlandChoiceIp(5, 4));
  EXPECT_EQ(list.entries[0].material, 1);
  EXPECT_EQ(list.entries[0].flags & (kGlandFoundAtClass | kGlandFoundRaised), 0);
  EXPECT_EQ(hubrix_double::CountOf("IPCompare"), 0);
  hubrix_double::Reset();
}

TEST(PlaceGlandChoice, RaisedClassesStopAtTheHighestDigits) {
  int raised[3];
  // The first digit does not rise above 6 nor the second above 9, so the class comes back
  // unchanged instead of turning into a code that does not exist.
  RaisedIpClasses(GlandChoiceIp(6, 9), raised);
  EXPECT_EQ(raised[0], GlandChoiceIp(6, 9));
  EXPECT_EQ(raised[1], GlandChoiceIp(6, 9));
  // From 54 the first digit is raised alone, then the second alone, then both: 64, 55, 65.
  // ChooseGlands asks for the classes in this same order.
  RaisedIpClasses(GlandChoiceIp(5, 4), raised);
  EXPECT_EQ(raised[0], GlandChoiceIp(6, 4));
  EXPECT_EQ(raised[1], GlandChoiceIp(5, 5));
  EXPECT_EQ(raised[2], GlandChoiceIp(6, 5));
}

TEST(PlaceGlandChoice, AnUnchangedCableKeepsItsGlandAndAChangedTypeLosesIt) {
  hubrix_double::Reset();  // every class comparison answers "equal"
  std::vector<GlandMaterialSource> sources(1);
  sources[0].items = {GlandChoiceItem(7, 10.0, 20.0, GlandChoiceIp(5, 4), 16.0)};
  // Both diameters lie within the single item's 10 to 20, so both cables get material 7 and
  // nothing is left to choose. This list then plays the part of the one stored by an earlier run.
  PlaceGlandList loaded = GlandChoiceList({GlandChoiceCable(0, 16.0), GlandChoiceCable(1, 12.0)});
  ChooseGlands(loaded, sources, GlandChoiceDefaults(), GlandChoiceIp(5, 4));
  ASSERT_EQ(loaded.entries[0].material, 7);
  ASSERT_FALSE(GlandsToChoose(loaded));

  PlaceGlandList again;
  // The diameter is given as 0.0 on purpose: the 16.0 checked below can only come from the loaded
  // entry. The new name and core bytes are taken over without costing the cable its gland, so
  // neither decides whether it is the same cable.
  PlaceGlandEntry renamed = GlandChoiceCable(0, 0.0);
  snprintf(renamed.name, sizeof renamed.name, "W1-new");
  renamed.coreBytes[2] = 3;
  ASSERT_TRUE(AddOrUpdatePlaceGlandEntry(loaded, again, renamed));
  // The index matches the loaded cable 1, but type 2 differs from the stored type 1. The gland is
  // dropped and the entry is marked like a new cable, with its diameter to be read again.
  ASSERT_TRUE(AddOrUpdatePlaceGlandEntry(loaded, again, GlandChoiceCable(1, 0.0, 2)));  // another cable type
  ASSERT_TRUE(AddOrUpdatePlaceGlandEntry(loaded, again, GlandChoiceCable(5, 0.0)));     // a new cable
  const PlaceGlandEntry& kept = again.entries[0];
  EXPECT_EQ(kept.material, 7);
  EXPECT_DOUBLE_EQ(kept.outerDiameter, 16.0);
  EXPECT_STREQ(kept.name, "W1-new");
  EXPECT_EQ(kept.glandState, 3);
  const PlaceGlandEntry& changed = again.entries[1];
  EXPECT_EQ(changed.material, 0);
  EXPECT_EQ(changed.cableType, 2);
  EXPECT_NE(changed.flags & kGlandReadDiameter, 0);
  EXPECT_NE(changed.flags & kGlandNewCable, 0);
  EXPECT_EQ(again.entries[2].flags, kGlandReadDiameter | kGlandChooseAgain | kGlandNewCable);
  EXPECT_TRUE(GlandsToChoose(again));
  // The changed cable came in with diameter 0.0, which is below the item's 10.0, so without a
  // diameter the choice would find nothing. Setting 12.0 takes the place of reading it from the
  // cable store.
  again.entries[1].outerDiameter = 12.0;
  ChooseGlands(again, sources, GlandChoiceDefaults(), GlandChoiceIp(5, 4));
  EXPECT_EQ(again.entries[1].material, 7);
}

TEST(PlaceGlandChoice, TheListTakesAtMost256Cables) {
  PlaceGlandList loaded, fresh;
  // Each index is different, so every call adds an entry instead of updating one. Index 999 is
  // also unknown, which makes it one cable too many: the call answers false and the list keeps its
  // size.
  for (int i = 0; i < kPlaceGlandRoom; ++i) ASSERT_TRUE(AddOrUpdatePlaceGlandEntry(loaded, fresh, GlandChoiceCable(i, 10.0)));
  EXPECT_FALSE(AddOrUpdatePlaceGlandEntry(loaded, fresh, GlandChoiceCable(999, 10.0)));
  EXPECT_EQ(fresh.entries.size(), static_cast<size_t>(kPlaceGlandRoom));
}

TEST(PlaceGlandChoice, ASelectionChangeDropsOnlyTheGlandsOutsideIt) {
  hubrix_double::Reset();  // every class comparison answers "equal"
  // The two sources offer the same range and class and differ only in maker and material number.
  // Without a restriction the first source wins, so both cables start with Maker A.
  std::vector<GlandMaterialSource> sources(2);
  snprintf(sources[0].maker, sizeof sources[0].maker, "Maker A");
  sources[0].items = {GlandChoiceItem(1, 10.0, 20.0, GlandChoiceIp(5, 4), 16.0)};
  snprintf(sources[1].maker, sizeof sources[1].maker, "Maker B");
  sources[1].items = {GlandChoiceItem(2, 10.0, 20.0, GlandChoiceIp(5, 4), 16.0)};
  PlaceGlandList list = GlandChoiceList({GlandChoiceCable(0, 16.0), GlandChoiceCable(1, 16.0)});
  ChooseGlands(list, sources, GlandChoiceDefaults(), GlandChoiceIp(5, 4));
  ASSERT_STREQ(list.entries[0].glandMaker, "Maker A");
  // This entry holds the same Maker A gland as the first one, so only the flag explains why it
  // keeps material 1 below.
  list.entries[1].flags |= 0x40;  // left alone by the check

  PlaceCableSelectSettings s = GlandChoiceDefaults();
  s.dataBaseSet = 1;
  snprintf(s.maker.name, sizeof s.maker.name, "Maker B");
  // A dropped gland loses its material and the mark of the pass that found it, and is marked for
  // another choice. The next ChooseGlands with the same settings passes over Maker A, although its
  // source still stands first, and takes material 2.
  InvalidateGlandsOnSelectionChange(list, s);
  EXPECT_EQ(list.entries[0].material, 0);
  EXPECT_NE(list.entries[0].flags & kGlandChooseAgain, 0);
  EXPECT_EQ(list.entries[0].flags & kGlandFoundAtClass, 0);
  EXPECT_EQ(list.entries[1].material, 1);
  ChooseGlands(list, sources, s, GlandChoiceIp(5, 4));
  EXPECT_EQ(list.entries[0].material, 2);
  EXPECT_STREQ(list.entries[0].glandMaker, "Maker B");
}

// An entry whose gland is already chosen: the flags stay 0, so the row builder counts it. The
// material number doubles as cable index, and the diameter is only a filler here.
PlaceGlandEntry GlandRowEntry(int material, double size, int state, int subGroup = 3) {
  PlaceGlandEntry e = GlandChoiceCable(material, 10.0);
  e.material = material;
  e.subGroup = subGroup;
  e.sizeValue = size;
  e.glandState = static_cast<uint8_t>(state);
  snprintf(e.articleCode, sizeof e.articleCode, "A-%i", material);
  snprintf(e.materialName, sizeof e.materialName, "M%i", material);
  return e;
}

TEST(PlaceMaterials, EqualGlandsAreCountedIntoRowsInDescendingSize) {
  PlaceGlandList glands;
  // Material 5 appears three times in state 1, with sizes 16.0, 16.005 and 16.0; the small
  // difference still counts as equal, which gives one row of quantity 3. The rows then run by
  // size: 25.0, 20.0, and the two rows of 16.0.
  glands.entries = {GlandRowEntry(5, 16.0, 1), GlandRowEntry(9, 25.0, 1), GlandRowEntry(5, 16.005, 1),
                    GlandRowEntry(5, 16.0, 1),  GlandRowEntry(5, 16.0, 2), GlandRowEntry(8, 20.0, 1)};
  // The same gland as the 25.0 row, but its cable still waits for a choice. If it were counted,
  // that row would have quantity 2 instead of 1.
  PlaceGlandEntry waiting = GlandRowEntry(9, 25.0, 1);
  waiting.flags = kGlandChooseAgain;
  glands.entries.push_back(waiting);
  const std::vector<PlaceMaterialRow> rows = BuildGlandMaterialRows(glands, true);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].material, 9);
  EXPECT_DOUBLE_EQ(rows[0].quantity, 1.0);
  EXPECT_EQ(rows[1].material, 8);
  EXPECT_EQ(rows[2].material, 5);
  EXPECT_DOUBLE_EQ(rows[2].quantity, 3.0);
  EXPECT_EQ(rows[2].state, 1);
  EXPECT_EQ(rows[3].material, 5);
  EXPECT_EQ(rows[3].state, 2);  // another construction state: a row of its own
  EXPECT_DOUBLE_EQ(rows[3].quantity, 1.0);
  EXPECT_STREQ(rows[2].unit, "db");
  EXPECT_STREQ(rows[2].articleCode, "A-5");
  EXPECT_EQ(rows[2].source, 5);
  EXPECT_EQ(rows[2].kind, 4);
  // With the second argument false no rows are made, however many glands the list holds.
  EXPECT_TRUE(BuildGlandMaterialRows(glands, false).empty());
}

// The kind decides where a row stands and whether it is replaced; the material number only serves
// to recognise the row afterwards.
PlaceMaterialRow MaterialKindRow(int kind, int material) {
  PlaceMaterialRow r = {};
  r.kind = static_cast<uint8_t>(kind);
  r.subGroup = 1;
  r.material = material;
  return r;
}

// Reduces a list to its material numbers, so that one comparison checks order, count and content
// together.
std::vector<int> MaterialElements(const PlaceMaterialList& list) {
  std::vector<int> out;
  for (const PlaceMaterialRow& r : list.rows) out.push_back(r.material);
  return out;
}

TEST(PlaceMaterials, CabinetRowsComeFirstAndAnEmptyCabinetRemovesItsRow) {
  PlaceMaterialList list;
  list.rows = {MaterialKindRow(9, 90), MaterialKindRow(2, 20), MaterialKindRow(4, 40), MaterialKindRow(1, 10)};
  // The new row replaces the old one of its kind, so 10 goes and 11 comes to the front. The kind 2
  // row moves up behind it, and the others keep their order: 90 before 40.
  InsertCabinetMaterialRow(list, MaterialKindRow(1, 11));
  EXPECT_EQ(MaterialElements(list), (std::vector<int>{11, 20, 90, 40}));
  // Material 0 stands for a place without this cabinet: the old kind 2 row, 20, is taken out and
  // nothing is put in its place.
  PlaceMaterialRow empty = MaterialKindRow(2, 0);
  InsertCabinetMaterialRow(list, empty);
  EXPECT_EQ(MaterialElements(list), (std::vector<int>{11, 90, 40}));
  EXPECT_TRUE(list.changed);

  PlacedDeviceItem cabinet = {};
  cabinet.deviceType = 4;
  cabinet.arrangement = 12;
  cabinet.cabinetValue = 3;
  cabinet.cabinetValues[0] = 600.0;
  cabinet.constructionState = 2;
  snprintf(cabinet.symbolName, sizeof cabinet.symbolName, "Box 600");
  // The second argument becomes the row's kind. The device type becomes the sub-group (4), the
  // arrangement the material (12), and the first cabinet value is carried over. The data text is
  // still empty, so the article code becomes "-".
  const PlaceMaterialRow row = MakeCabinetMaterialRow(cabinet, 2);
  EXPECT_STREQ(row.articleCode, "-");
  EXPECT_STREQ(row.name, "Box 600");
  EXPECT_STREQ(row.unit, "db");
  EXPECT_EQ(row.source, 1);
  EXPECT_EQ(row.kind, 2);
  EXPECT_EQ(row.subGroup, 4);
  EXPECT_EQ(row.material, 12);
  EXPECT_EQ(row.state, 2);
  EXPECT_DOUBLE_EQ(row.cabinetValue1, 600.0);
  snprintf(cabinet.dataText, sizeof cabinet.dataText, "ART-1");
  EXPECT_STREQ(MakeCabinetMaterialRow(cabinet, 1).articleCode, "ART-1");
}

TEST(PlaceMaterials, MergeDropsOldGlandRowsAndKeepsTheOthersWithinTheRoom) {
  PlaceMaterialList list;
  list.rows = {MaterialKindRow(9, 90), MaterialKindRow(4, 40), MaterialKindRow(2, 20), MaterialKindRow(1, 10)};
  // The cabinet rows come first in order of kind (10, 20), then the new gland rows in the order
  // given, then the rest. The old gland row 40 is dropped even though no new row has its material.
  MergeGlandMaterialRows(list, {MaterialKindRow(4, 41), MaterialKindRow(4, 42)});
  EXPECT_EQ(MaterialElements(list), (std::vector<int>{10, 20, 41, 42, 90}));
  MergeGlandMaterialRows(list, {});  // no glands wanted
  EXPECT_EQ(MaterialElements(list), (std::vector<int>{10, 20, 90}));

  PlaceMaterialList full;
  full.rows.push_back(MaterialKindRow(1, 1));
  // Together with the cabinet row this fills the list exactly, with materials from 100 up to 100 +
  // room - 2. The two gland rows go in behind the cabinet row, so only room - 3 of these rows
  // still fit: the last two fall off and the list ends with 100 + room - 4.
  for (int i = 0; i < kPlaceMaterialRoom - 1; ++i) full.rows.push_back(MaterialKindRow(7, 100 + i));
  MergeGlandMaterialRows(full, {MaterialKindRow(4, 41), MaterialKindRow(4, 42)});
  ASSERT_EQ(full.rows.size(), static_cast<size_t>(kPlaceMaterialRoom));
  EXPECT_EQ(full.rows[1].material, 41);
  EXPECT_EQ(full.rows.back().material, 100 + kPlaceMaterialRoom - 4);
}

TEST(PlaceMaterials, SegmentsWithoutTagOrWithAShortBodyReadAsWhatTheyHold) {
  PlaceMaterialList list;
  list.rows = {MaterialKindRow(1, 1), MaterialKindRow(4, 2), MaterialKindRow(4, 3)};
  const std::string bytes = PlaceMaterialListBytes(list);
  // Eight bytes of head and 238 for each row, so three rows take 722 bytes.
  EXPECT_EQ(bytes.size(), 8u + 3u * 238u);
  EXPECT_EQ(MaterialElements(ParsePlaceMaterialList(bytes.data(), bytes.size())), (std::vector<int>{1, 2, 3}));
  // One byte less leaves the third row incomplete; it is left out, and the two whole rows before
  // it are still read.
  EXPECT_EQ(ParsePlaceMaterialList(bytes.data(), bytes.size() - 1).rows.size(), 2u);
  std::string untagged = bytes;
  // The segment's tag is at its start, so changing the first byte makes the whole body unreadable
  // as a list, even though its length is right.
  untagged[0] = 'X';
  EXPECT_TRUE(ParsePlaceMaterialList(untagged.data(), untagged.size()).rows.empty());
  // An empty list gives no bytes at all, not a head without rows.
  EXPECT_TRUE(PlaceMaterialListBytes(PlaceMaterialList()).empty());
  PlaceGlandList glands = GlandChoiceList({GlandChoiceCable(0, 10.0)});
  EXPECT_EQ(PlaceGlandListBytes(glands).size(), 8u + 445u);
  EXPECT_EQ(PlaceGlandListBytes(glands).substr(0, 5), "V10.0");
}

// Gives each test a field store that stays open on the field store unit, since saving and loading
// address it by unit number. The unit is closed before the base class tears down.
class PlaceListSegments : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(7) + "\\Mezo.Dat").c_str(), 1), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(common::kFieldStoreUnit);
    SheetFixture::TearDown();
  }
};

TEST_F(PlaceListSegments, TheListsAreWrittenToAnElementOfFewSegmentsAndReadBack) {
  const int unit = common::kFieldStoreUnit;
  // The element gets only four segments, while the lists belong in its 14th and 15th (sizes[13]
  // and sizes[14] below). Saving must therefore enlarge the element first.
  ASSERT_GE(DataBaseSetSegmens(unit, 1, 2, 4), 0);
  PlaceGlandList glands = GlandChoiceList({GlandChoiceCable(0, 16.0), GlandChoiceCable(1, 9.5)});
  PlaceMaterialList materials;
  materials.rows = {MaterialKindRow(1, 5)};
  // The rows were assigned directly, which does not touch the mark, so it is set by hand; the same
  // holds for the emptied gland list further down.
  materials.changed = true;
  ASSERT_EQ(SavePlaceLists(unit, 2, &glands, &materials), 0);
  EXPECT_FALSE(glands.changed);
  int segments = 0, sizes[16] = {};
  ASSERT_GE(DataBaseGetSegmens(unit, 1, 2, &segments, sizes, 16), 0);
  EXPECT_GE(segments, 15);
  // Two cables of 445 bytes behind the eight-byte head make 898; the single material row makes
  // 246.
  EXPECT_EQ(sizes[13], 8 + 2 * 445);
  EXPECT_EQ(sizes[14], 8 + 238);
  const PlaceGlandList back = LoadPlaceGlandList(unit, 2);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_DOUBLE_EQ(back.entries[1].outerDiameter, 9.5);
  EXPECT_FALSE(back.changed);
  EXPECT_EQ(MaterialElements(LoadPlaceMaterialList(unit, 2)), (std::vector<int>{5}));
  // An emptied list is written as an empty segment; an element out of range reads nothing.
  glands.entries.clear();
  glands.changed = true;
  // A null material list leaves the stored one as it is, so its one row can still be read at the
  // end.
  ASSERT_EQ(SavePlaceLists(unit, 2, &glands, nullptr), 0);
  EXPECT_TRUE(LoadPlaceGlandList(unit, 2).entries.empty());
  EXPECT_TRUE(LoadPlaceGlandList(unit, 0).entries.empty());
  EXPECT_EQ(LoadPlaceMaterialList(unit, 2).rows.size(), 1u);
}

}  // namespace
}  // namespace analyratest

// The part matching of a project-wide type change on images and list entries made in memory: the
// count rules, the order and conditions of the passes, the used counts, the outcome and the flags,
// and the request record for the type picker.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "typechange/type_change_data.h"

namespace schemora {
namespace {

class TypeChangeEngineTest : public ::testing::Test {
 protected:
  TypeChangeSession s;

  void SetUp() override {
    memset(&s.source, 0, sizeof s.source);
    memset(&s.target, 0, sizeof s.target);
    s.source.typeNumber = 5;
    s.target.typeNumber = 6;
    s.symbolSequence = 1;
    s.partNumber = 2;
    s.mode = 15;
  }

  // Image parts: symbol, frame number and (when given) a distinct frame layout by its point count.
  static void Parts(DeviceTypeImage& image, const std::vector<int>& symbols, const std::vector<int>& frames = {},
                    const std::vector<int>& points = {}) {
    image.symbolPartCount = static_cast<int16_t>(symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) {
      image.symbols[i] = static_cast<int16_t>(symbols[i]);
      image.frameNumbers[i] = static_cast<int16_t>(i < frames.size() ? frames[i] : 100 + symbols[i]);
      // Frames that differ in their connection point count never have the same layout.
      image.frames[i].connectPointCount = static_cast<int16_t>(i < points.size() ? points[i] : symbols[i] % 16);
    }
  }

  TypeChangeListEntry& Entry(const std::vector<int>& placedParts, const std::vector<int>& placedBoxes = {}) {
    TypeChangeListEntry e;
    memset(&e, 0, sizeof e);
    e.marked = 1;
    e.subDevice = -1;
    for (int p : placedParts) {
      e.placedParts[p] = 1;
      e.sourceSymbol[p] = s.source.symbols[p];
    }
    for (int b : placedBoxes) e.placedBoxes[b] = 1;
    s.list.push_back(e);
    RecountUsedParts(s);
    return s.list.back();
  }
};

TEST_F(TypeChangeEngineTest, APartCountRefusedByPartNumberMatchesNothing) {
  Parts(s.source, {12, 30});
  Parts(s.target, {30, 12, 40});
  Entry({0, 1});
  s.partNumber = 0;
  EXPECT_EQ(MatchTypeChangeEntries(s, true), CountRefusal::kSymbolParts);
  EXPECT_EQ(s.outcome, kOutcomeNone);
  EXPECT_EQ(s.list[0].state, 0);
  EXPECT_EQ(s.list[0].targetOfSource[0], -1);

  s.partNumber = 1;  // at least as many: the target's three parts will do
  EXPECT_EQ(MatchTypeChangeEntries(s, true), CountRefusal::kNone);
  EXPECT_EQ(s.outcome, kOutcomeExact);
  EXPECT_EQ(s.list[0].targetOfSource[0], 1);
  EXPECT_EQ(s.list[0].targetOfSource[1], 0);
  EXPECT_EQ(s.list[0].sourceOfTarget[0], 1);
  EXPECT_EQ(s.list[0].symbolOfTarget[1], 12);

  // Box elements: equal counts asked for, one fewer offered.
  s.source.boxElementCount = 4;
  s.target.boxElementCount = 3;
  s.partNumber = 0;
  Parts(s.target, {30, 12});
  EXPECT_EQ(MatchTypeChangeEntries(s, true), CountRefusal::kBoxElements);
  EXPECT_EQ(s.outcome, kOutcomeNone);
}

TEST_F(TypeChangeEngineTest, BoxElementsAreCountedByPositionWithoutSymbolSequenceAndByNumberWithIt) {
  s.source.boxElementCount = 6;
  s.target.boxElementCount = 4;
  TypeChangeListEntry& e = Entry({}, {0, 4});
  (void)e;
  s.symbolSequence = 0;
  RecountUsedParts(s);
  EXPECT_EQ(s.list[0].usedBoxElements, 5);
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[0].state & kEntryChangeable, 0);
  EXPECT_EQ(s.outcome, kOutcomeNone);

  s.symbolSequence = 1;
  RecountUsedParts(s);
  EXPECT_EQ(s.list[0].usedBoxElements, 2);
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[0].state & kEntryChangeable, kEntryChangeable);
  // A source type without symbol parts: changeable once the box check passes, and exact.
  EXPECT_EQ(s.outcome, kOutcomeExact);
}

TEST_F(TypeChangeEngineTest, TheFirstSourcePartInPartOrderTakesTheOnlyTargetOfItsSymbol) {
  Parts(s.source, {12, 12});
  Parts(s.target, {12});
  Entry({0, 1});
  MatchTypeChangeEntries(s, true);
  const TypeChangeListEntry& e = s.list[0];
  EXPECT_EQ(e.targetOfSource[0], 0);
  EXPECT_EQ(e.targetOfSource[1], -1);
  EXPECT_EQ(e.partState[0], kPartMatched);
  EXPECT_EQ(e.partState[1], kPartOpen);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(s.outcome, kOutcomeNone);
  EXPECT_TRUE(s.structureDifference);
  EXPECT_FALSE(s.someChangeable);
}

TEST_F(TypeChangeEngineTest, ConnectionNamesChooseAmongPartsOfTheSameSymbol) {
  Parts(s.source, {12});
  Parts(s.target, {12, 12});
  s.target.frames[0].connectPointCount = 1;
  s.target.frames[1].connectPointCount = 1;
  strcpy(s.source.connectionNames[0][0], "A1");
  strcpy(s.target.connectionNames[0][0], "B1");
  strcpy(s.target.connectionNames[1][0], "A1");
  Entry({0});
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[0].targetOfSource[0], 1);
  s.mode = 0;  // without Connects the same position wins
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[0].targetOfSource[0], 0);
}

TEST_F(TypeChangeEngineTest, FramePassesRunOnlyAsTheModeWordAllows) {
  // The source part's symbol is not offered; the target part has the same frame number and layout.
  Parts(s.source, {12}, {7}, {3});
  Parts(s.target, {40}, {7}, {3});
  Entry({0});
  struct Case {
    int sequence, mode, kind;  // kind -1: not changeable
  } cases[] = {
      {1, 15, kMatchByFrame},
      {1, 0, -1},                    // FrameID off: no frame pass
      {1, 4 | 8 | 1, -1},            // FrameSame without FrameID runs nothing either
      {0, 0, kMatchByFrame},         // without SymbolSequence the same-position passes always run
  };
  for (const Case& c : cases) {
    s.symbolSequence = c.sequence;
    s.mode = c.mode;
    MatchTypeChangeEntries(s, true);
    const TypeChangeListEntry& e = s.list[0];
    if (c.kind < 0) {
      EXPECT_EQ(e.state, 0) << c.mode;
      EXPECT_EQ(s.outcome, kOutcomeNone);
    } else {
      EXPECT_EQ(e.state, kEntryChangeable | kEntryApproximate) << c.mode;
      EXPECT_EQ(e.matchKind[0], c.kind);
      EXPECT_EQ(s.outcome, kOutcomeDifferences);
      EXPECT_TRUE(s.approximate);
      EXPECT_TRUE(s.structureDifference);
    }
  }

  // Another frame number with the same layout: the layout pass (kind 2), only with FrameSame.
  s.target.frameNumbers[0] = 8;
  s.symbolSequence = 1;
  s.mode = 15;
  MatchTypeChangeEntries(s, false);
  EXPECT_EQ(s.list[0].matchKind[0], kMatchByLayout);
  EXPECT_FALSE(s.structureDifference);  // kept for the check list only when reporting
  s.mode = 1 | 2;
  MatchTypeChangeEntries(s, false);
  EXPECT_EQ(s.list[0].state, 0);
}

TEST_F(TypeChangeEngineTest, UnmarkedEntriesAndEntriesOutOfScopeKeepStateZeroAndDoNotCount) {
  Parts(s.source, {12});
  Parts(s.target, {40});
  s.editedPlace = 3;
  Entry({0}).marked = 0;             // would not be changeable
  Entry({0}).place = 4;              // outside the place scope
  Parts(s.target, {12});
  TypeChangeListEntry& inside = Entry({0});
  inside.place = 3;
  Parts(s.target, {40});
  s.scope = kScopePlace;
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[0].state, 0);
  EXPECT_EQ(s.list[1].state, 0);
  EXPECT_EQ(s.list[2].state, 0);
  EXPECT_EQ(s.outcome, kOutcomeNone);

  Parts(s.target, {12});
  MatchTypeChangeEntries(s, true);
  EXPECT_EQ(s.list[2].state, kEntryChangeable);
  EXPECT_EQ(s.list[0].state, 0);
  EXPECT_EQ(s.list[1].state, 0);
  EXPECT_EQ(s.outcome, kOutcomeExact);

  // The code scope compares the designation code text.
  strcpy(s.editedCode, "K");
  strcpy(s.list[1].designationCode, "K");
  s.scope = kScopeCode;
  EXPECT_FALSE(InScope(s, s.list[2]));
  EXPECT_TRUE(InScope(s, s.list[1]));
}

TEST_F(TypeChangeEngineTest, NoTargetTypeMatchesNothing) {
  Parts(s.source, {12});
  Parts(s.target, {12});
  s.target.typeNumber = 0;
  Entry({0});
  EXPECT_EQ(MatchTypeChangeEntries(s, true), CountRefusal::kNone);
  EXPECT_EQ(s.outcome, kOutcomeNone);
  EXPECT_EQ(s.list[0].state, 0);
}

TEST_F(TypeChangeEngineTest, TheRequestCarriesTheSettingsTheSourceAndThePartsInUse) {
  Parts(s.source, {12, 30, 44});
  s.source.boxElementCount = 4;
  s.partNumber = 1;
  s.symbolSequence = 1;
  s.editedPlace = 2;
  Entry({0}, {1}).place = 2;
  Entry({2}, {3}).place = 9;        // outside the scope below
  Entry({1}, {0}).marked = 0;       // not marked
  s.scope = kScopePlace;
  TypeChangeRequest r;
  memset(&r, 0xee, sizeof r);
  BuildTypeChangeRequest(s, &r);
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&r);
  EXPECT_EQ(r.symbolSequence, 1);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 4), 1);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 6), 3);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 8), 4);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 10), 1);  // the highest placed part + 1
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 12), 2);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 14), 12);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 16), 30);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 18), 44);
  EXPECT_EQ(*reinterpret_cast<const int16_t*>(b + 20), 0);
  for (int i = 510; i < 1006; ++i) ASSERT_EQ(b[i], 0) << i;
  EXPECT_EQ(b[1006], 1);
  EXPECT_EQ(b[1007], 0);
  EXPECT_EQ(b[1008], 0);
}

}  // namespace
}  // namespace schemora

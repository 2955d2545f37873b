// The pairing of a device's old parts with a new type's parts: the passes by frame, layout and
// turned layout over work tables filled by hand, the redirect of one pairing, the carry-over of
// placements and texts, the conflict flags, and the question's skip settings in User.ini.
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "common/base/user_ini.h"
#include "common/masterdata/symbol_frames.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/part_picture.h"
#include "devices/type_change_matching.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

struct Side {
  int symbol;
  int frame;                // frame number (+ 2048 certified)
  int points = 2;           // frame connection points (layout)
  const char* names = "";   // first connection name
  int shift = 0;            // the frame turned by this bit
};

class TypeChangeMatching : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ForgetDeviceTypeChangeSettings();
    ASSERT_EQ(AllocateTypeChangeTables(), 1);
  }
  void TearDown() override {
    FreeTypeChangeTables();
    ForgetDeviceTypeChangeSettings();
    DeviceStoreFixture::TearDown();
  }
  void Options(const char* connects, const char* frameId = "+") {
    WritePrivateProfileStringA("DeviceTypeChange", "Connects", connects, common::UserIniPath());
    WritePrivateProfileStringA("DeviceTypeChange", "FrameID", frameId, common::UserIniPath());
    ForgetDeviceTypeChangeSettings();
  }
  static void Fill(DevicePartRecord& p, PartFrameRecord& f, const Side& s, bool placed) {
    memset(&p, 0, sizeof p);
    memset(&f, 0, sizeof f);
    p.symbolNumber = static_cast<int16_t>(s.symbol);
    p.state = placed ? 2 : 0;
    p.terminalCount = 1;
    snprintf(p.terminals[0].name, sizeof p.terminals[0].name, "%s", s.names);
    f.frameNumber = s.frame;
    common::FillDefaultSymbolFrame(&f.frame);
    f.frame.connectPointCount = static_cast<int16_t>(s.points);
    for (int c = 0; c < s.points; ++c)
      for (int v = 0; v < 4; ++v) f.frame.connectPoints[c].position[v][0] = static_cast<float>(10 * c);
    if (s.shift) ShiftSymbolFrameSides(&f.frame, s.shift);
  }
  // Old parts (all placed unless listed in unplaced) and new parts; the maps as the caller
  // leaves them before the passes.
  void Tables(const std::vector<Side>& olds, const std::vector<Side>& news, std::vector<int> unplaced = {}) {
    TypeChangeTables& t = TypeChangeWork();
    t.oldCount = static_cast<int>(olds.size());
    t.newCount = static_cast<int>(news.size());
    PartMatchMaps& m = PartMatches();
    for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
      m.open[i] = m.symbolKey[i] = m.oldToNew[i] = m.newToOld[i] = m.taken[i] = -1, m.matchKind[i] = 0;
    for (size_t i = 0; i < olds.size(); ++i) {
      bool placed = true;
      for (int u : unplaced) placed = placed && u != static_cast<int>(i);
      Fill(t.oldParts[i], t.oldFrames[i], olds[i], placed);
      m.open[i] = placed ? 2 : 0;
      if (placed) m.symbolKey[i] = static_cast<int16_t>(olds[i].symbol);
    }
    for (size_t j = 0; j < news.size(); ++j) Fill(t.newParts[j], t.newFrames[j], news[j], false);
  }
  static std::vector<int> OldToNew() {
    std::vector<int> out;
    for (int i = 0; i < TypeChangeWork().oldCount; ++i) out.push_back(PartMatches().oldToNew[i]);
    return out;
  }
};

TEST_F(TypeChangeMatching, TheFramePassTakesNamesThenPositionThenFirstFit) {
  struct Case {
    const char* connects;
    std::vector<Side> olds, news;
    std::vector<int> expected;
    const char* why;
  } cases[] = {
      {"-", {{3, 7}, {4, 7}}, {{5, 7}, {6, 7}}, {0, 1}, "equal frames by position"},
      {"-", {{3, 7}, {4, 7}}, {{5, 9}, {6, 7}, {8, 7}}, {2, 1}, "old 1 by position, then old 0 by first fit"},
      {"+", {{3, 7, 2, "A1"}, {4, 7, 2, "B1"}}, {{5, 7, 2, "B1"}, {6, 7, 2, "A1"}}, {1, 0}, "names first"},
      {"-", {{3, 7, 2, "A1"}, {4, 7, 2, "B1"}}, {{5, 7, 2, "B1"}, {6, 7, 2, "A1"}}, {0, 1}, "names off"},
      {"-", {{3, 7}, {4, 8}}, {{5, 9}}, {-1, -1}, "no equal frame"},
      {"-", {{3, 7}, {4, 7}}, {{5, 7}}, {0, -1}, "a taken part is not offered again"},
  };
  for (const Case& c : cases) {
    Options(c.connects);
    Tables(c.olds, c.news);
    MatchPartsBySymbol();
    EXPECT_EQ(OldToNew(), c.expected) << c.why;
    for (int i = 0; i < TypeChangeWork().oldCount; ++i) {
      const int j = PartMatches().oldToNew[i];
      if (j < 0) continue;
      EXPECT_EQ(PartMatches().newToOld[j], i) << c.why;
      EXPECT_EQ(PartMatches().matchKind[i], 1) << c.why;
      EXPECT_EQ(PartMatches().open[i], -1) << c.why;
      EXPECT_TRUE(TypeChangeWork().oldFrames[i].compatibility[j] & kSameFrame) << c.why;
      EXPECT_TRUE(TypeChangeWork().newFrames[j].compatibility[i] & kSameFrame) << c.why;
    }
  }
}

TEST_F(TypeChangeMatching, FrameEquivalentsCountForTheNewPartOnlyAfterACertifiedOldKey) {
  Options("-");
  NoteFrameEquivalent(5, 340);  // frame 5 stands for certified frame 340
  NoteFrameEquivalent(6, 340);
  struct Case {
    int oldFrame, newFrame;
    bool match;
    const char* why;
  } cases[] = {
      {5, 340 + 2048, true, "the old equivalent against a certified frame"},
      {5, 6, true, "both equivalents, the old key certified"},
      {5, 5, true, "the same plain frame through both equivalents"},
      {9, 6, false, "a plain old key: the new equivalent is not used"},
      {340 + 2048, 6, true, "a certified old key meets the new equivalent"},
  };
  for (const Case& c : cases) {
    Tables({{3, c.oldFrame}}, {{4, c.newFrame}});
    MatchPartsBySymbol();
    EXPECT_EQ(PartMatches().oldToNew[0], c.match ? 0 : -1) << c.why;
  }
}

TEST_F(TypeChangeMatching, LayoutsMatchPlainThenTurnedInTheOrderOfTheTurns) {
  Options("-");
  // Different frames everywhere; old 0 has the same layout as new 1, old 1 the layout of new 0
  // turned by 0x40, old 2 no layout of the new type.
  Tables({{3, 11, 2}, {4, 12, 3}, {5, 13, 5}}, {{6, 21, 3, "", 0x40}, {7, 22, 2}, {8, 23, 4}});
  MatchPartsByLayout();
  EXPECT_EQ(OldToNew(), (std::vector<int>{1, -1, -1}));
  EXPECT_EQ(PartMatches().matchKind[0], 2);
  EXPECT_EQ(TypeChangeWork().newFrames[1].matchKind, 2);
  MatchPartsByRotatedLayout();
  EXPECT_EQ(OldToNew(), (std::vector<int>{1, 0, -1}));
  EXPECT_EQ(PartMatches().matchKind[1], 0x40) << "the turn that matched";
  EXPECT_TRUE(TypeChangeWork().oldFrames[1].compatibility[0] & 0x40);
  EXPECT_FALSE(TypeChangeWork().oldFrames[1].compatibility[0] & 0x10);
}

TEST_F(TypeChangeMatching, RedirectMendsThePairingsItBreaks) {
  Options("-");
  // Old 0..2, new 0..2, all of frame 7 (compatible with each other) except new 2 (frame 8).
  struct Case {
    int a, x;
    std::vector<int> before, after;
    int changed;
    const char* why;
  } cases[] = {
      {0, 0, {0, 1, -1}, {0, 1, -1}, 0, "the old part it already has"},
      {2, 0, {0, 1, -1}, {0, 1, -1}, 0, "an incompatible old part"},
      {1, 0, {0, 1, -1}, {1, 0, -1}, 1, "a swap: the old part of new 1 goes to new 0"},
      {0, 2, {0, 1, -1}, {-1, 1, 0}, 1, "an old part without partner: the other old part left unmatched"},
  };
  for (const Case& c : cases) {
    Tables({{3, 7}, {4, 7}, {5, 7}}, {{3, 7}, {4, 7}, {6, 8}});
    PartMatchMaps& m = PartMatches();
    for (int i = 0; i < 3; ++i)
      if (c.before[i] >= 0) m.oldToNew[i] = static_cast<int16_t>(c.before[i]), m.newToOld[c.before[i]] = static_cast<int16_t>(i);
    BuildNewTypePartTable();
    int rows[4];
    EXPECT_EQ(RedirectTypeChangePart(c.a, c.x, rows), c.changed) << c.why;
    EXPECT_EQ(OldToNew(), c.after) << c.why;
    for (int i = 0; i < 3; ++i)
      if (c.after[i] >= 0) { EXPECT_EQ(m.newToOld[c.after[i]], i) << c.why; }
  }
}

TEST_F(TypeChangeMatching, CarryOverTakesPlacementsOnlyFromPlacedParts) {
  Options("-");
  Tables({{3, 7}, {4, 8}}, {{3, 7}, {4, 8}}, {1});
  TypeChangeTables& t = TypeChangeWork();
  for (int i = 0; i < 2; ++i) {
    t.oldParts[i].pageNumber = 4, t.oldParts[i].column = 30, t.oldParts[i].row = 6, t.oldParts[i].rotation = 1;
    snprintf(t.oldParts[i].descriptions[0].text, sizeof t.oldParts[i].descriptions[0].text, "fn %i", i);
    t.oldParts[i].optionE = 9;
  }
  t.newParts[1].column = 77;  // the new part's own placement is dropped
  PartMatchMaps& m = PartMatches();
  m.oldToNew[0] = 0, m.newToOld[0] = 0, m.oldToNew[1] = 1, m.newToOld[1] = 1;
  BuildNewTypePartTable();
  EXPECT_EQ(t.newParts[0].state, 2);
  EXPECT_EQ(t.newParts[0].column, 30);
  EXPECT_EQ(t.newParts[0].pageNumber, 4);
  EXPECT_STREQ(t.newParts[0].descriptions[0].text, "fn 0");
  EXPECT_EQ(t.newParts[1].state, 0) << "an unplaced old part brings no placement";
  EXPECT_EQ(t.newParts[1].column, 0);
  EXPECT_EQ(t.newParts[1].pageNumber, 0);
  EXPECT_EQ(t.newParts[1].rotation, 1);
  EXPECT_EQ(t.newParts[1].optionE, 9);
  EXPECT_STREQ(t.newParts[1].descriptions[0].text, "fn 1") << "but its function texts";
  CarryOverOldPartData(0, -1);
  EXPECT_EQ(t.newParts[0].state, 0);
  EXPECT_STREQ(t.newParts[0].descriptions[0].text, "");
}

TEST_F(TypeChangeMatching, ASymbolInTwoNewPartsIsAnAmbiguousChoice) {
  Options("-", "-");
  Tables({{3, 7}, {4, 8}}, {{3, 9}, {5, 10}, {3, 11}});
  BuildNewTypePartTable();
  const TypeChangeTables& t = TypeChangeWork();
  EXPECT_EQ(t.oldFrames[0].matchKind, kSameSymbol | kAmbiguousChoice);
  EXPECT_EQ(t.oldFrames[1].matchKind, 0);
  EXPECT_EQ(t.oldFrames[0].compatibility[2], kSameSymbol);
  EXPECT_EQ(t.newFrames[2].compatibility[0], kSameSymbol);
  EXPECT_EQ(t.oldFrames[0].compatibility[1], 0);
}

TEST_F(TypeChangeMatching, EachModeKeepsItsOwnSkipFlagInUserIni) {
  auto stored = [](const char* key) {
    char text[8] = {};
    GetPrivateProfileStringA("DeviceTypeChange", key, "", text, sizeof text, common::UserIniPath());
    return std::string(text);
  };
  WritePrivateProfileStringA("DeviceTypeChange", "AlwaysLook", "+", common::UserIniPath());
  WritePrivateProfileStringA("DeviceTypeChange", "AlwaysCheck", "-", common::UserIniPath());
  ForgetDeviceTypeChangeSettings();
  LoadDeviceTypeChangeSettings(1);
  EXPECT_EQ(TypeChangeSkipFlag(), 1) << "mode 1 reads AlwaysLook";
  LoadDeviceTypeChangeSettings(0);
  EXPECT_EQ(TypeChangeSkipFlag(), 0) << "mode 0 reads AlwaysCheck";
  TypeChangeSkipFlag() = 1;
  SaveDeviceTypeChangeSettings(0);
  EXPECT_EQ(stored("AlwaysCheck"), "+");
  EXPECT_EQ(stored("AlwaysLook"), "+");
  LoadDeviceTypeChangeSettings(1);
  TypeChangeSkipFlag() = 0;
  SaveDeviceTypeChangeSettings(1);
  EXPECT_EQ(stored("AlwaysLook"), "-");
  EXPECT_EQ(stored("AlwaysCheck"), "+");
}

}  // namespace
}  // namespace schemoratest

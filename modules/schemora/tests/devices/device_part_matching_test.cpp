// The placed parts of a device matched to a new type's symbol parts: plain and certified symbols
// equal through the plain one's value pair (2048 plain in every pass), the passes by connection
// names, by position and by first fit, the terminal point check, and the results without a dialog.
#include <string.h>

#include <vector>

#include "common/base/user_ini.h"
#include "common/masterdata/connect_points.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Matches the placed parts of the working device to the symbol parts of a new type without any
// dialog input. Device() writes both sides into the shared working tables,
// MatchDeviceSymbolsToNewType pairs them, and Targets() reads the resulting map from old to new
// part. The Connects setting and the cached value pairs steer the passes, so they have to be in
// place before the matching call. As these are shared, SetUp and TearDown both clear the maps and
// the connection lists.
struct DevicePartMatchingPart {
  int symbol;
  bool placed = true;
  const char* name = "";  // the first connection's name
};

class PartMatching : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    PartMatches() = PartMatchMaps();
    common::DeviceConnectPoints() = ::DeviceConnectPointList();
    common::BoxConnectPoints().count = 0;
    // Written explicitly, so a sign already in the user's settings cannot decide the passes.
    Connects("-");
  }
  void TearDown() override {
    PartMatches() = PartMatchMaps();
    common::DeviceConnectPoints() = ::DeviceConnectPointList();
    common::BoxConnectPoints().count = 0;
    // A null value removes the key, so the setting does not outlive the test.
    WritePrivateProfileStringA("DeviceTypeChange", "Connects", nullptr, common::UserIniPath());
    DeviceStoreFixture::TearDown();
  }
  static void Connects(const char* sign) {
    WritePrivateProfileStringA("DeviceTypeChange", "Connects", sign, common::UserIniPath());
  }
  // The plain symbol's value pair as read once (value 0: no certified equivalent).
  static void Pair(int plain, int value) {
    PartMatches().symbolEquivalenceRead[plain - 1] = 1;
    PartMatches().symbolEquivalence[plain - 1] = static_cast<int16_t>(value);
  }
  // Entries beyond the two counts keep what an earlier case left there, so the counts alone bound
  // the parts in use.
  static void Device(const std::vector<DevicePartMatchingPart>& olds, const std::vector<DevicePartMatchingPart>& news) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.symbolPartCount = static_cast<int16_t>(olds.size());
    for (size_t i = 0; i < olds.size(); ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = static_cast<int16_t>(olds[i].symbol);
      p.state = olds[i].placed ? 2 : 0;
      p.terminalCount = 1;
      snprintf(p.terminals[0].name, sizeof p.terminals[0].name, "%s", olds[i].name);
    }
    ::DeviceConnectPointList& list = common::DeviceConnectPoints();
    list.count = static_cast<int16_t>(news.size());
    for (size_t j = 0; j < news.size(); ++j) {
      list.items[j].symbol_number = static_cast<int16_t>(news[j].symbol);
      snprintf(list.items[j].points[0].name, sizeof list.items[j].points[0].name, "%s", news[j].name);
    }
  }
  // An entry is the index of the new part, or -1 for a part without a partner.
  static std::vector<int> Targets(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(PartMatches().oldToNew[i]);
    return out;
  }
};

// A certified number is the plain one plus 2048, so 7 pairs with 2055, and 2048, itself plain,
// with 4096. In the third case position 0 holds symbol 9, so the first-fit pass finds 4096 at
// index 1. A new part once taken is not given again: two parts of symbol 3 get 2 and 3. With
// Connects on, A1 and A2 cross over to 1 and 0 although their positions would fit.
TEST_F(PartMatching, PartsFindTheirPartnersPassByPass) {
  struct Case {
    std::vector<DevicePartMatchingPart> olds;
    std::vector<DevicePartMatchingPart> news;
    bool connects;
    int result;
    std::vector<int> targets;
    const char* why;
  } cases[] = {
      {{{5}, {6}}, {{5}, {6}}, false, 0, {0, 1}, "every part at its own position"},
      {{{7}}, {{2055}}, false, 0, {0}, "a plain symbol whose value pair gives 7 is certified 2055"},
      {{{2048}}, {{9}, {4096}}, false, 0, {1}, "symbol 2048 is plain in the first-fit pass too"},
      {{{8}, {4096}}, {{8}, {2048}}, false, 0, {0, 1}, "and as the new part's symbol"},
      {{{2055}}, {{7}}, false, 0, {0}, "a certified old symbol matches the plain new one"},
      {{{3}, {3}}, {{4}, {4}, {3}, {3}}, false, 0, {2, 3}, "two equal symbols take the first two free in order"},
      {{{3, true, "A1"}}, {{3, true, "B1"}}, true, 0, {0}, "names differing: still matched by position"},
      {{{3, true, "A1"}, {3, true, "A2"}}, {{3, true, "A2"}, {3, true, "A1"}}, true, 0, {1, 0},
       "the names decide first in Connects mode"},
      {{{3}, {9}}, {{3}}, false, 124, {0, -1}, "a placed part without partner"},
      {{{3}, {9, false}}, {{3}}, false, 0, {0, -1}, "an unplaced part needs none"},
  };
  // Value 0 caches the answer that there is no certified equivalent, which differs from an unread
  // pair. Symbols 5 and 6 need no entry, because they meet equal numbers at their own positions.
  Pair(7, 7);
  Pair(2048, 2048);
  Pair(8, 0);
  Pair(9, 0);
  Pair(3, 0);
  Pair(4, 0);
  for (const Case& c : cases) {
    Connects(c.connects ? "+" : "-");
    Device(c.olds, c.news);
    EXPECT_EQ(MatchDeviceSymbolsToNewType(nullptr), c.result) << c.why;
    EXPECT_EQ(Targets(static_cast<int>(c.olds.size())), c.targets) << c.why;
  }
}

// Point index 11 is the twelfth and lies on a box, so eleven box points in the new type give 125
// and twelve give 0. The first call passes a window and so shows the message; the second passes
// none.
TEST_F(PartMatching, ATerminalPointPastTheNewTypesBoxPointsRefusesTheType) {
  Device({{5}}, {{5}});
  common::CurrentDevice().terminalPointCount = 12;
  common::CurrentBoxes().points[11].ownerBox = 1;
  common::BoxConnectPoints().count = 11;
  EXPECT_EQ(MatchDeviceSymbolsToNewType(MainWindow()), 125);
  bool message = false;
  for (const auto& call : hubrix_double::CallsOf("StrovanBoxQuestion")) message |= call.numbers[2] == 125;
  EXPECT_TRUE(message);
  common::BoxConnectPoints().count = 12;
  EXPECT_EQ(MatchDeviceSymbolsToNewType(nullptr), 0);
}

TEST_F(PartMatching, AnUnreadableValuePairEndsTheMatching) {
  // Symbol 11's pair is not cached and cannot be read from a store without the symbol.
  Device({{11}}, {{3000}});
  EXPECT_EQ(MatchDeviceSymbolsToNewType(nullptr), 1);
}

}  // namespace
}  // namespace schemoratest

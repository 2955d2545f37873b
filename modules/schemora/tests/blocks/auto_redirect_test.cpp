// The automatic targets of a loaded block: the fit of a block symbol against a frame, the rules by
// which a symbol finds its target, the target in effect, and the device-side checks (nominal data
// of a type, box connection points, the state of a device row).
#include <string.h>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "block_fixture.h"
#include "blocks/auto_redirect.h"
#include "blocks/block_device_types.h"
#include "blocks/block_data.h"
#include "blocks/redirect_catalog.h"
#include "common/devices/device_model.h"

namespace schemoratest {
namespace {

using schemora::Catalog;

// Fills the module-wide redirect catalogue and block records by hand, runs the resolving functions
// on them and reads the targets and flags they leave behind. Frames and symbols are listed under
// numbers counted from 1, while the tables and most function arguments count from 0, so an entry
// index and its target number differ by one for the same symbol. A symbol has to be listed with a
// frame that is listed too, because fitting compares the block symbol's own box and points with
// that frame. The second fixture builds on this one and adds device types, nominal data and device
// rows. Both clear the shared state before and after a test, so that no target is carried over.
class AutoRedirectTest : public BlockFixture {
 protected:
  // The block records are allocated before the symbol table is touched, since it is reached
  // through them. The catalogue gets its full size at once, because the helpers below write by
  // number without growing it. An unlisted symbol has frame -1 and is not valid, and an unlisted
  // frame is not used.
  void SetUp() override {
    BlockFixture::SetUp();
    Catalog() = schemora::RedirectCatalog();
    ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
    schemora::BlockData().symbols->used = 1;
    schemora::RedirectSymbolEntry none;
    memset(&none, 0, sizeof none);
    none.frame = -1;
    Catalog().symbols.assign(4096, none);
    schemora::RedirectFrameEntry unused;
    memset(&unused, 0, sizeof unused);
    Catalog().frames.assign(1024, unused);
  }
  // Runs in the reverse order of SetUp: the records and the catalogue go before the base fixture.
  void TearDown() override {
    schemora::FreeBlockDataRecords();
    Catalog() = schemora::RedirectCatalog();
    BlockFixture::TearDown();
  }
  // A frame of two points: box (-5, -10, 5, 10) and points (0, 10), (0, -10) in every rotation; the
  // second variant's point 2 moved and its box wider in rotation 0.
  static SymbolFrameRecord Frame(int points = 2, float moved = 0, float wider = 0) {
    SymbolFrameRecord f;
    memset(&f, 0, sizeof f);
    f.connectPointCount = static_cast<int16_t>(points);
    for (int r = 0; r < 4; ++r) {
      // Only rotation 0 is widened: with wider 3 its left edge is -8, while the other three
      // rotations keep -5. FitLevels needs this to show that the box of an unused rotation does
      // not count.
      f.frame.left[r] = -5 - (r == 0 ? wider : 0);
      f.frame.lower[r] = -10;
      f.frame.right[r] = 5;
      f.frame.upper[r] = 10;
      f.connectPoints[0].position[r][1] = 10;
      f.connectPoints[1].position[r][1] = -10 + moved;
    }
    return f;
  }
  // Takes the frame number counted from 1, so frame 1 lies at index 0, the index that
  // CompareSymbolWithFrame is given.
  static void ListFrame(int number, const char* name, const SymbolFrameRecord& record) {
    schemora::RedirectFrameEntry& e = Catalog().frames[number - 1];
    e.used = 1;
    strcpy(e.name, name);
    e.frame = record;
  }
  // The frame is stored as its number, not as its index. The test must list that frame as well, or
  // the symbol has no geometry to fit.
  static void ListSymbol(int number, const char* name, int frame) {
    schemora::RedirectSymbolEntry& e = Catalog().symbols[number - 1];
    e.valid = 1;
    strcpy(e.name, name);
    e.frame = static_cast<int16_t>(frame);
  }
  // A block symbol of the frame's geometry (0.7 off, which truncation ignores) in the rotations.
  static schemora::BlockSymbolEntry& BlockSymbol(int number, const char* name, const char* frameName,
                                                  std::vector<int> rotations = {0}) {
    schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[number - 1];
    e.inUse = 1;
    strcpy(e.name, name);
    strcpy(e.frameName, frameName);
    e.frameNumber = 1;
    e.pointCount = 2;
    for (int r : rotations) e.rotationUsed[r] = 1;
    for (int r = 0; r < 4; ++r) {
      // Left, lower, right, upper. Cut to whole numbers this is -5, -10, 5, 10, the box of
      // Frame(); rounding would give -11 and 6 for two of the edges and the fit would fail.
      const float box[4] = {-5.3f, -10.7f, 5.7f, 10.2f};
      memcpy(e.frame[r], box, sizeof box);
      e.points[r][0][1] = -10;  // the frame's points in the other order
      e.points[r][1][1] = 10.5f;
    }
    return e;
  }
};

// One block symbol is compared with four frames that differ from it in one respect each, so each
// level has its own cause. The symbol is then changed step by step to show which rotations are
// looked at.
TEST_F(AutoRedirectTest, FitLevels) {
  ListFrame(1, "Two", Frame());
  ListFrame(2, "Three", Frame(3));
  ListFrame(3, "Moved", Frame(2, 5));
  ListFrame(4, "Wider", Frame(2, 0, 3));
  schemora::BlockSymbolEntry& s = BlockSymbol(1, "S", "Two");
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 0), schemora::kFitFull);
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 1), schemora::kFitBoxes) << "the point count differs";
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 2), schemora::kFitCount) << "one point moved";
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 3), schemora::kFitNone) << "the box of rotation 0 differs";
  // Used only at 90 degrees: compared on that rotation's box and points.
  s.rotationUsed[0] = 0;
  s.rotationUsed[1] = 1;
  // The frame that failed above fits now: its left edge is -8 in rotation 0 only, and the symbol
  // is used at rotation 1, where both boxes start at -5.
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 3), schemora::kFitFull);
  s.points[0][0][0] = 50;  // a point of an unused rotation
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 3), schemora::kFitFull);
  // The same change in the rotation that is used costs the point match. Box and point count still
  // agree, so the level falls to kFitCount and not to kFitNone.
  s.points[1][0][0] = 50;
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 3), schemora::kFitCount);
  // Without a frame number the geometry is not asked: the result is no fit at all.
  s.frameNumber = 0;
  EXPECT_EQ(schemora::CompareSymbolWithFrame(0, 0), schemora::kFitNone) << "no frame";
}

// Each block symbol is built so that the earlier rules fail for it and the next one decides. The
// decoys matter: catalogue symbol 2 has a fitting frame but another name, and symbol 3 has the
// number of block symbol 3 but a frame with a moved point.
TEST_F(AutoRedirectTest, SymbolsFindTheirTargetsByTheRulesInOrder) {
  ListFrame(1, "Two", Frame());
  ListFrame(2, "Named", Frame());
  ListFrame(3, "Moved", Frame(2, 5));
  ListFrame(4, "Counted", Frame(3));
  ListSymbol(1, "Relay", 1);    // block symbol 1 "Relay": the same number and name
  ListSymbol(2, "Coil", 1);     // block symbol 2 "Lamp": the same number, another name
  ListSymbol(7, "Lamp", 1);     // ... whose name stands at 7, found first by name
  ListSymbol(3, "Other", 3);    // block symbol 3: its own number fits only at level 6
  ListSymbol(9, "Named one", 2);
  ListSymbol(10, "Moved one", 3);
  ListSymbol(11, "Counted one", 4);
  BlockSymbol(1, "Relay", "Two");
  BlockSymbol(2, "Lamp", "Two");
  BlockSymbol(3, "Button", "Named");
  BlockSymbol(4, "Contact", "Nothing");
  // Block symbol 5 has a point no frame has: frames 1 to 3 fit it at level 6, frame 4 at level 4.
  schemora::BlockSymbolEntry& moved = BlockSymbol(5, "Valve", "Nothing");
  // Point 1 now lies at x = 3 and no listed frame has a point there, so a full fit is impossible.
  // Frame 1 is the first to agree in box and count, and symbol 1 is the first symbol listed with
  // it.
  moved.points[0][0][0] = 3;
  BlockSymbol(2050, "Certified", "Two").frameNumber = 0;
  schemora::ResolveSymbolRedirections();
  const auto* t = schemora::BlockData().symbols->entries;
  // The entry is an index and the target a number, so {0, 1} and {2049, 2050} both mean that a
  // symbol goes to its own number. In the flags 14 goes with a full fit and 6 with equal box and
  // count; 0x10 is added for the same name and 0x20 for the same number beside it.
  struct Want {
    int entry, target, flags;
  } wants[] = {
      {0, 1, 14 | 0x30},   // the same number and name
      {1, 7, 14 | 0x10},   // the same name, before the same number
      {2, 9, 14},          // the frame of its frame name: that frame's first symbol
      {3, 1, 14},          // the first fully fitting frame's first symbol
      {4, 1, 6},           // the first frame of equal boxes and count
      {2049, 2050, 0x80},  // a certified symbol keeps itself
  };
  for (const Want& w : wants) {
    EXPECT_EQ(t[w.entry].automaticTarget, w.target) << "entry " << w.entry;
    EXPECT_EQ(t[w.entry].automaticFlags, w.flags) << "entry " << w.entry;
  }
}

// Block symbol 1 meets its name at number 4, but that symbol's frame has a moved point. The search
// goes on to the frame name "Two", which is frame 1, and its first symbol is 6. The flags are a
// bare 14, since the name match did not decide.
TEST_F(AutoRedirectTest, ANameMatchWithoutAFittingFrameGoesOnAndNothingFitsGivesNoTarget) {
  ListFrame(1, "Two", Frame());
  ListFrame(3, "Moved", Frame(2, 5));
  ListSymbol(4, "Relay", 3);  // the same name at another number, its frame fits at level 6 only
  ListSymbol(6, "Plain", 1);
  BlockSymbol(1, "Relay", "Two");
  schemora::BlockSymbolEntry& none = BlockSymbol(2, "Odd", "Odd");
  // Index 2 is the right edge, 40 against 5 in the listed frames. All rotations are changed,
  // though the symbol is used in rotation 0 alone.
  for (int r = 0; r < 4; ++r) none.frame[r][2] = 40;  // no frame has that box
  schemora::ResolveSymbolRedirections();
  const auto* t = schemora::BlockData().symbols->entries;
  EXPECT_EQ(t[0].automaticTarget, 6) << "its frame name's symbol, after the name match that does not fit";
  EXPECT_EQ(t[0].automaticFlags, 14);
  EXPECT_EQ(t[1].automaticTarget, 0);
  EXPECT_EQ(t[1].automaticFlags, 0);
  // Index 1 is block symbol 2. With no target the call returns false but still fills in the
  // symbol's own number, so a caller can use the output either way.
  int target = 0, flags = 0, a = 0, m = 0;
  EXPECT_FALSE(schemora::GetEffectiveSymbolTarget(1, &target, &flags, &a, &m));
  EXPECT_EQ(target, 2) << "the symbol itself";
  int number = 2;
  // The result tells whether the number was replaced: 2 has no target and stays, while 1 becomes
  // 6.
  EXPECT_EQ(schemora::RedirectPartSymbol(&number), 0);
  EXPECT_EQ(number, 2);
  number = 1;
  EXPECT_EQ(schemora::RedirectPartSymbol(&number), 1);
  EXPECT_EQ(number, 6);
}

TEST_F(AutoRedirectTest, ARememberedTargetIsCheckedAndTakesEffectUnlessSwitchedOff) {
  ListFrame(1, "Two", Frame());
  ListFrame(3, "Moved", Frame(2, 5));
  ListSymbol(1, "Relay", 1);
  ListSymbol(8, "Moved relay", 3);
  // The choice is stored with the catalogue symbol of the same number. Resolving carries it into
  // the block symbol's manual target and works out its fit anew: symbol 8 has frame 3 with the
  // moved point, hence 6 and not 14.
  Catalog().symbols[0].target = 8;  // remembered: block symbol 1 goes to 8
  BlockSymbol(1, "Relay", "Two");
  schemora::ResolveSymbolRedirections();
  schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[0];
  EXPECT_EQ(e.manualTarget, 8);
  EXPECT_EQ(e.manualFlags, 6) << "checked against the target's frame";
  EXPECT_EQ(e.automaticTarget, 1);
  int target = 0, flags = 0, a = 0, m = 0;
  EXPECT_TRUE(schemora::GetEffectiveSymbolTarget(0, &target, &flags, &a, &m));
  EXPECT_EQ((std::vector<int>{target, flags, a, m}), (std::vector<int>{8, 6, 1, 7}));
  // Bit 1 switches the manual target off without forgetting it. The automatic target 1 then takes
  // effect with its own flags, and the two state outputs change from 1 and 7 to 3 and 5.
  e.manualFlags |= 1;  // switched off by the user
  EXPECT_TRUE(schemora::GetEffectiveSymbolTarget(0, &target, &flags, &a, &m));
  EXPECT_EQ((std::vector<int>{target, flags, a, m}), (std::vector<int>{1, 14 | 0x30, 3, 5}));
}

// Records 1 and 2 hold the same value but belong to types 7 and 8, so the owner decides and not
// the text.
TEST_F(AutoRedirectTest, NominalDataOfATypeAndNominalValues) {
  schemora::RedirectDataEntry data;
  memset(&data, 0, sizeof data);
  Catalog().datas.assign(4, data);
  Catalog().datas[0] = {1, 7, "10A", 0, 0};
  Catalog().datas[1] = {1, 8, "10A", 0, 0};
  // The answer comes back through the pointer, and the return value is 0 for each case. Record 1
  // asked for type 8 gives -1 because type 7 owns it. Record 3 is within the table but not valid
  // and is left as it is; 5 lies past the four records and 0 before them, and both give -1.
  const struct {
    int type, data, want;
  } cases[] = {{7, 1, 1}, {8, 1, -1}, {8, 2, 2}, {8, 3, 3} /* not valid */, {7, 5, -1}, {7, 0, -1}};
  for (const auto& c : cases) {
    int d = c.data;
    EXPECT_EQ(schemora::CheckDataOfDeviceType(c.type, &d), 0);
    EXPECT_EQ(d, c.want) << "type " << c.type << " data " << c.data;
  }
  // Values are compared field by field between tabs. A "?" counts as an empty field, and upper and
  // lower case differ.
  EXPECT_TRUE(schemora::NominalValuesEqual("10A\t?\t230V", "10A\t\t230V"));
  EXPECT_TRUE(schemora::NominalValuesEqual("?", ""));
  EXPECT_FALSE(schemora::NominalValuesEqual("10A\t230V", "10A\t24V"));
  EXPECT_FALSE(schemora::NominalValuesEqual("10A", "10a"));
}

// Type 2 owns both box points, as its first point index is 0 from the memset. The first call must
// refuse before anything is copied, and the second copies the names and texts into the current
// device's points.
TEST_F(AutoRedirectTest, BoxConnectPointsOfATypeGoToTheDevicesTerminalPoints) {
  schemora::RedirectTypeEntry type;
  memset(&type, 0, sizeof type);
  Catalog().types.assign(3, type);
  Catalog().types[1].valid = 1;
  Catalog().types[1].boxPointCount = 2;
  BoxConnectPoint item;
  memset(&item, 0, sizeof item);
  strcpy(item.name, "X1");
  strcpy(item.text, "Supply");
  item.value117 = 77;
  Catalog().boxPoints.assign(2, item);
  strcpy(Catalog().boxPoints[1].name, "X2");
  // Three points in use against two offered: the type is refused by setting the number to -1. With
  // two in use the same type is kept and the count of its points comes back.
  common::CurrentDevice().terminalPointCount = 3;
  int t = 2, count = 0;
  schemora::MatchBoxConnectPoints(&t, &count);
  EXPECT_EQ(t, -1) << "the device uses three points, the type has two";
  common::CurrentDevice().terminalPointCount = 2;
  t = 2;
  schemora::MatchBoxConnectPoints(&t, &count);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(count, 2);
  const DeviceTerminalPoint* p = common::CurrentBoxes().points;
  EXPECT_STREQ(p[1].name, "X2");
  EXPECT_STREQ(p[0].description, "Supply");
  EXPECT_EQ(p[0].value_123, 77);
  // The current device is module-wide, so the count is put back to 0 here.
  common::CurrentDevice().terminalPointCount = 0;
}

// One row for each way a state comes about: an automatic target, an accepted manual one, an
// untouched row and a device with its own data.
TEST_F(AutoRedirectTest, TheRedirectionStateOfADeviceRow) {
  schemora::BlockDeviceRow automatic, manual, none, own;
  automatic.kind = 3;
  automatic.automaticFlags = 0x68;
  manual.kind = 3;
  manual.manualState = 3;
  manual.manualFlags = 8 | 0x20;
  manual.automaticFlags = 0x08;
  own.kind = 0x80;
  Catalog().rows = {automatic, manual, none, own};
  int flags = 0, a = 0, m = 0, kind = 0, state = 0;
  EXPECT_TRUE(schemora::GetDeviceRowRedirectState(0, &flags, &a, &m, &kind, &state));
  EXPECT_EQ(flags, 0x68);
  EXPECT_TRUE(schemora::GetDeviceRowRedirectState(1, &flags, &a, &m, &kind, &state));
  // The manual flags 0x28 win over the automatic 0x08, which is still reported beside them.
  EXPECT_EQ(flags, 8 | 0x20) << "an accepted manual target";
  EXPECT_EQ(a, 0x08);
  EXPECT_FALSE(schemora::GetDeviceRowRedirectState(2, &flags, &a, &m, &kind, &state));
  EXPECT_FALSE(schemora::GetDeviceRowRedirectState(3, &flags, &a, &m, &kind, &state)) << "keeps its own data";
  // The kind is filled in although the call returns false, so a caller can tell this row from one
  // that merely has no target.
  EXPECT_EQ(kind, 0x80);
  // Index 4 is past the four rows and gives false.
  EXPECT_FALSE(schemora::GetDeviceRowRedirectState(4, &flags, &a, &m, &kind, &state));
}

// ---- Device types ----

class DeviceRedirectTest : public AutoRedirectTest {
 protected:
  // The parent comes first, since it replaces the whole catalogue and would drop the types, data
  // and row added here. One row is enough for Resolve, which works on row 0.
  void SetUp() override {
    AutoRedirectTest::SetUp();
    common::Devices() = common::DeviceModelState();
    schemora::RedirectTypeEntry type;
    memset(&type, 0, sizeof type);
    Catalog().types.assign(8191, type);
    schemora::RedirectDataEntry data;
    memset(&data, 0, sizeof data);
    Catalog().datas.assign(8, data);
    Catalog().rows.assign(1, schemora::BlockDeviceRow{});
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    AutoRedirectTest::TearDown();
  }
  // Type n with its name, symbol connection points of the symbols given and box points.
  static void Type(int n, const char* name, std::vector<int> symbols = {}, int boxPoints = 0) {
    // The points of a type lie in one run of a shared list. Its start is taken from the list's
    // size before the points are appended, so type 7 added after a type with one symbol starts at
    // 1.
    schemora::RedirectTypeEntry& e = Catalog().types[n - 1];
    e.valid = 1;
    strcpy(e.name, name);
    e.firstSymbolPoint = static_cast<int32_t>(Catalog().symbolPoints.size());
    e.symbolPointCount = static_cast<int16_t>(symbols.size());
    for (size_t k = 0; k < symbols.size(); ++k) {
      DeviceConnectPoint item;
      memset(&item, 0, sizeof item);
      item.symbol_number = static_cast<int16_t>(symbols[k]);
      item.pointCount = 2;
      // The item index counts from 0, so "Contactor/1" is the second item. Tests use this name to
      // see which item a part was given.
      snprintf(item.name, sizeof item.name, "%s/%zu", name, k);
      strcpy(item.points[0].name, "A1");
      Catalog().symbolPoints.push_back(item);
    }
    e.firstBoxPoint = static_cast<int32_t>(Catalog().boxPoints.size());
    e.boxPointCount = static_cast<int16_t>(boxPoints);
    BoxConnectPoint point;
    memset(&point, 0, sizeof point);
    Catalog().boxPoints.insert(Catalog().boxPoints.end(), static_cast<size_t>(boxPoints), point);
  }
  static void Data(int n, int owner, const char* values) {
    // The owner is the type number. The values go into the name field, with tabs between them.
    schemora::RedirectDataEntry& e = Catalog().datas[n - 1];
    e.valid = 1;
    e.owner = owner;
    strcpy(e.name, values);
  }

 public:
  // Public because the output operator below names it outside the class; the test framework prints
  // it through that operator when a comparison fails.
  struct Result {
    int type, data, flags;
    bool operator==(const Result& o) const { return type == o.type && data == o.data && flags == o.flags; }
  };
  static Result Resolve(int type, int data, const char* name, const char* values = "") {
    // The call rewrites type and data in place, so the returned pair is the target in effect. The
    // flags are those of the automatic target, even when a manual one has replaced it. EXPECT is
    // used because ASSERT needs a function that returns nothing.
    EXPECT_EQ(schemora::ResolveDeviceRedirection(0, -1, &type, &data, name, values), 0);
    return {type, data, Catalog().rows[0].automaticFlags};
  }

 protected:
};

std::ostream& operator<<(std::ostream& out, const DeviceRedirectTest::Result& r) {
  return out << "{type " << r.type << ", data " << r.data << ", flags 0x" << std::hex << r.flags << std::dec << "}";
}

// Runs from an untyped device to named ones. Across the results 0x40 goes with the stored type
// itself, 0x20 with an equal name and 0x10 with a name that contains the stored one.
TEST_F(DeviceRedirectTest, TheStoredTypeItsNameAPartOfItOrTheFirstTypeThatFits) {
  Type(2, "XYZ");
  Type(3, "ABC-2");
  Type(5, "Relay");
  Type(9, "Relay");
  Data(1, 3, "1A");
  Data(2, 5, "10A\t?");
  Data(3, 5, "16A");
  Data(4, 9, "16A");
  EXPECT_EQ(Resolve(0, 0, ""), (Result{2, -1, 0x08})) << "untyped: the first valid type; it owns no data";
  // Record 1 passes from type 3 to type 2. That is also why the next call, which finds type 3
  // through "ABC", gets -1 for its data.
  Catalog().datas[0].owner = 2;
  EXPECT_EQ(Resolve(0, 0, ""), (Result{2, 1, 0x08})) << "and the first data record the type owns";
  EXPECT_EQ(Resolve(7, 0, "ABC"), (Result{3, -1, 0x18})) << "a name containing the stored one";
  // The record holds "10A" and a "?" field, which equals the stored "10A". The data add 6 when the
  // stored record itself is kept, and 2 in the next call, where record 4 belongs to type 9 and the
  // equal record 3 takes its place.
  EXPECT_EQ(Resolve(5, 2, "Relay", "10A"), (Result{5, 2, 0x68 + 6})) << "the stored type and data with equal values";
  EXPECT_EQ(Resolve(5, 4, "Relay", "16A"), (Result{5, 3, 0x68 + 2})) << "the type's own record of equal values";
  EXPECT_EQ(Resolve(5, 1, "Relay", "2A"), (Result{5, -1, 0x68}));
  // Type 4 is not valid, so the name decides and 0x40 is missing. Types 5 and 9 are both called
  // "Relay", and the lower number is taken.
  EXPECT_EQ(Resolve(4, 0, "Relay"), (Result{5, -1, 0x28})) << "another type of the stored name";
  EXPECT_EQ(Catalog().rows[0].kind, 3);
  EXPECT_EQ(Catalog().rows[0].automaticType, 5);
}

// Three points are in use. Type 5 has the stored number and name but two box points, so type 9
// with four is taken, at the price of the 0x40 flag.
TEST_F(DeviceRedirectTest, TerminalPointsBeyondTheTypesBoxPointsTakeAnotherTypeOfTheName) {
  Type(5, "Relay", {}, 2);
  Type(9, "Relay", {}, 4);
  common::CurrentDevice().terminalPointCount = 3;
  EXPECT_EQ(Resolve(5, 0, "Relay"), (Result{9, -1, 0x28}));
  EXPECT_EQ(common::CurrentDevice().terminalPointCount, 4) << "the count of the chosen type";
  // Index 8 is type 9. The device now uses four points, taken over from the first resolution, so
  // type 5 with its two still cannot serve.
  Catalog().types[8].valid = 0;
  EXPECT_EQ(Resolve(5, 0, "Relay"), (Result{-1, -1, 0})) << "nothing fits";
  EXPECT_EQ(Catalog().rows[0].kind, 0);
}

TEST_F(DeviceRedirectTest, SymbolPartsMoveToTheItemsOfTheirSymbols) {
  // Points at the current device's own parts, which are rearranged in place, so the checks below
  // see the new order through the same pointer.
  DevicePartRecord* parts = common::CurrentParts().parts;
  common::CurrentDevice().symbolPartCount = 2;
  parts[0].symbolNumber = 5;
  parts[0].pageNumber = 11;
  parts[1].symbolNumber = 6;
  parts[1].pageNumber = 12;
  Type(4, "Coil only", {5});      // part 6 finds no item
  Type(7, "Contactor", {6, 5, 8});  // the parts change places
  // Type 4 is the stored one but has no item for symbol 6, so the name leads to type 7. Its items
  // 6, 5, 8 set the order: the part of page 12 moves to the first place and the part of page 11 to
  // the second. The page numbers prove that whole parts moved and not just their symbols.
  EXPECT_EQ(Resolve(4, 0, "Contactor"), (Result{7, -1, 0x28}));
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 3);
  EXPECT_EQ((std::vector<int>{parts[0].symbolNumber, parts[0].pageNumber, parts[1].symbolNumber, parts[1].pageNumber}),
            (std::vector<int>{6, 12, 5, 11}));
  EXPECT_STREQ(parts[1].connectionList, "Contactor/1");
  EXPECT_STREQ(parts[0].terminals[0].name, "A1");
  EXPECT_EQ(parts[2].symbolNumber, 8) << "an item without a part gives its data all the same";
}

// The same row goes through four states: a manual type equal to the automatic one, a different one
// that fits, one that does not fit, and one switched off.
TEST_F(DeviceRedirectTest, AManualTargetIsTestedOnTheStoredPartsAndTakesEffectWhenItFits) {
  Type(5, "Relay", {}, 2);
  Type(6, "Relay B", {}, 1);
  Type(8, "Relay XL", {}, 4);
  Data(1, 8, "10A");
  common::CurrentDevice().terminalPointCount = 2;
  schemora::BlockDeviceRow& row = Catalog().rows[0];
  row.manualType = 5;
  EXPECT_EQ(Resolve(5, 0, "Relay").type, 5);
  EXPECT_EQ(row.manualFlags, 8 | 0x40 | 0x20) << "the same as the automatic one";
  EXPECT_EQ(row.manualState, 3);
  row.manualType = 8;
  row.manualData = 1;
  int type = 5, data = 2;
  // Called directly to follow both outputs: the stored data 2 is replaced by the manual data 1
  // together with the type. Type 8 offers four box points for the two in use.
  ASSERT_EQ(schemora::ResolveDeviceRedirection(0, -1, &type, &data, "Relay", "10A"), 0);
  EXPECT_EQ((std::vector<int>{type, data}), (std::vector<int>{8, 1}));
  EXPECT_EQ(row.manualFlags, 8 | 0x10 | 4 | 2) << "a name containing the stored one; its data with equal values";
  // The device as the block stores it again (the last resolution adapted its counts).
  common::CurrentDevice().terminalPointCount = 2;
  // Type 6 has one box point for the two in use. Had the count of 4 taken over from type 8 been
  // left in place, type 5 would not have fitted either.
  row.manualType = 6;
  row.manualFlags = 0;
  EXPECT_EQ(Resolve(5, 0, "Relay").type, 5) << "the manual type does not fit: the automatic one stays";
  EXPECT_EQ(row.manualState, 5);
  EXPECT_EQ(row.manualFlags, 0);
  // Type 8 would fit, as it did above, but flag 1 is set beforehand. The state 1 tells this case
  // from the 5 of a type that does not fit.
  row.manualType = 8;
  row.manualFlags = 1;
  common::CurrentDevice().terminalPointCount = 2;
  EXPECT_EQ(Resolve(5, 0, "Relay").type, 5) << "switched off";
  EXPECT_EQ(row.manualState, 1);
}

// ---- The devices of a loaded block ----

TEST_F(DeviceRedirectTest, LibrarySymbolCellsOfTheRasterBecomeTheirDevicesParts) {
  // Follows a symbol from a cell of the block's raster into the part of its device, with the box
  // and points taken from the catalogue.
  ListFrame(1, "Two", Frame());
  ListSymbol(3, "Contact", 1);
  // The block planes (a new block: the data set goes and is taken again).
  ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
  schemora::ClearBlockPlanes();
  ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
  schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
  ASSERT_NE(e, nullptr);
  e->device = 40;
  // The raster point ties cell (2, 1) to device 40, part 2. Parts are numbered from 1 here, so the
  // result is expected in parts[1].
  schemora::BlockRasterTable& raster = *schemora::BlockData().raster;
  raster.count = 1;
  raster.points[0] = schemora::BlockRasterPoint{};
  raster.points[0].column = 2;
  raster.points[0].row = 1;
  raster.points[0].number = 40;
  raster.points[0].part = 2;
  schemora::Blocks().lastColumn = 5;
  schemora::Blocks().lastRow = 3;
  {
    // The block's planes are current while this object lives; the cells must be written and read
    // within the same scope, or they would go to other planes.
    schemora::PlanesOn on(schemora::Blocks().blockPlanes);
    // Both cells get the same words, so the raster point at column 2 is the one difference between
    // them.
    for (int c : {2, 4}) {
      sheet::SetCellWord(sheet::Plane::Halo, c, 1, 1u | (1u << 17) | (3u << 18));
      sheet::SetCellWord(sheet::Plane::Leir, c, 1, 3u << 9);
    }
    schemora::AttachBlockSymbolCells();
  }
  const DevicePartRecord& p = e->parts[0].parts[1];
  EXPECT_EQ(p.symbolNumber, 3);
  EXPECT_EQ(p.rotation, 3);
  EXPECT_EQ(p.terminalCount, 2);
  EXPECT_STREQ(p.connectionList, "Contact,20,21");
  EXPECT_EQ(p.rect[3], 10.0f) << "the frame's box of the rotation";
  EXPECT_EQ(p.terminals[1].y, -10.0f);
  EXPECT_EQ(e->parts[0].parts[0].symbolNumber, 0) << "the cell at column 4 has no raster point";
}

TEST_F(DeviceRedirectTest, BlockDevicesGetTheirTypesFromTheirDataAsReadAndTheRasterFollowsMovedParts) {
  // The items stand in the opposite order to the device's parts 5 and 6, so resolving has to swap
  // them and the raster has to follow.
  Type(7, "Contactor", {6, 5});
  Type(9, "Lamp");
  schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
  ASSERT_NE(e, nullptr);
  e->device = 12;
  // Index 0 of work and parts holds the data as read, and index 1 receives the resolved ones.
  DeviceWorkRecord& w = e->work[0];
  w.typeReference = 4;
  strcpy(w.typeName, "Contactor");
  w.symbolPartCount = 2;
  e->parts[0].parts[0].symbolNumber = 5;
  e->parts[0].parts[1].symbolNumber = 6;
  schemora::BlockDeviceEntry* typeless = schemora::AppendBlockDevice();
  typeless->device = 13;
  typeless->work[0].symbolPartCount = 1;
  typeless->parts[0].parts[0].symbolNumber = 99;  // no type has it
  Catalog().rows.assign(2, schemora::BlockDeviceRow{});
  Catalog().rows[1].device = 1;
  schemora::BlockRasterTable& raster = *schemora::BlockData().raster;
  raster.count = 2;
  for (int k = 0; k < 2; ++k) {
    raster.points[k] = schemora::BlockRasterPoint{};
    raster.points[k].number = 12;
    // Both fields start with the part number as read. The second run must give 2, 1 again;
    // starting from the already moved numbers it would swap them back to 1, 2.
    raster.points[k].part = raster.points[k].partCopy = k + 1;
  }
  common::CurrentDevice().typeReference = 77;  // the plan's current device stays as it is
  // Resolved twice to show that the result depends on the data as read and not on the outcome of
  // the run before.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(schemora::ResolveBlockDeviceTypes(), 0);
    EXPECT_EQ(e->work[1].typeReference, 7) << run;
    EXPECT_STREQ(e->work[1].typeName, "Contactor");
    EXPECT_EQ((std::vector<int>{e->parts[1].parts[0].symbolNumber, e->parts[1].parts[1].symbolNumber}),
              (std::vector<int>{6, 5}));
    EXPECT_EQ(e->parts[0].parts[0].symbolNumber, 5) << "the data as read stay";
    EXPECT_EQ((std::vector<int>{raster.points[0].part, raster.points[1].part}), (std::vector<int>{2, 1}));
    EXPECT_STREQ(typeless->work[1].typeName, "T\xedpus n\xe9lk\xfcl");
    EXPECT_EQ(typeless->work[1].typeReference, 0);
  }
  EXPECT_EQ(common::CurrentDevice().typeReference, 77);
}

// A device (or sub-device) of its own data is looked up by its data-only name, not by the name of
// its stored type, and keeps its texts; the type found is taken.
TEST_F(DeviceRedirectTest, ADataOnlyDeviceIsLookedUpByItsDataOnlyNameAndKeepsItsTexts) {
  // Type 4 agrees with the stored number and name, so an ordinary device would take it. Finding
  // type 7 proves that the data-only name came first.
  Type(4, "Relay");
  Type(7, "Special coil");
  schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
  ASSERT_NE(e, nullptr);
  e->device = 12;
  DeviceWorkRecord& w = e->work[0];
  w.typeReference = 4;
  strcpy(w.typeName, "Relay");
  strcpy(w.nominalText, "own data");
  strcpy(w.dataOnlyName, "Special coil");
  schemora::BlockDeviceEntry* composed = schemora::AppendBlockDevice();
  composed->device = 13;
  composed->work[0].typeReference = 2;
  composed->work[0].subTypeReferences[0] = 4;
  strcpy(composed->work[0].subTypeNames[0], "Relay");
  strcpy(composed->work[0].subTexts[0], "Special coil");
  Catalog().rows.assign(2, schemora::BlockDeviceRow{});
  Catalog().rows[1].device = 1;
  // Row 1 stands for the first sub-device of the second device, whose data-only name is in
  // subTexts.
  Catalog().rows[1].contained = 0;
  ASSERT_EQ(schemora::ResolveBlockDeviceTypes(), 0);
  EXPECT_EQ(e->work[1].typeReference, 7);
  EXPECT_STREQ(e->work[1].typeName, "Relay") << "its texts stay, not the found type's \"Special coil\"";
  EXPECT_STREQ(e->work[1].nominalText, "own data");
  EXPECT_EQ(composed->work[1].subTypeReferences[0], 7);
  EXPECT_STREQ(composed->work[1].subTypeNames[0], "Relay");
  // Without the data-only name the stored type itself is found, with its name.
  memset(w.dataOnlyName, 0, sizeof w.dataOnlyName);
  // The same device now resolves as an ordinary one. Its own nominal text is replaced by that of
  // type 4, which is empty.
  ASSERT_EQ(schemora::ResolveBlockDeviceTypes(), 0);
  EXPECT_EQ(e->work[1].typeReference, 4);
  EXPECT_STREQ(e->work[1].nominalText, "") << "a device of master data takes the texts of its type";
}

// A device whose type is a certified maker's keeps its type and texts: the plan's own type of the
// same number is never taken for it, and while the maker's database cannot be opened its parts
// stay as read.
TEST_F(DeviceRedirectTest, ADeviceOfAMakersTypeKeepsItsTypeAndItsTexts) {
  // Both plan types are decoys: type 4 has the stored number, and type 5 has the symbol 2100 that
  // the part needs.
  Type(4, "Relay", {6});
  Type(5, "Relay", {2100});  // would fit, its name within the stored one
  schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
  ASSERT_NE(e, nullptr);
  e->device = 12;
  DeviceWorkRecord& w = e->work[0];
  w.typeReference = 4;
  w.symbolPartCount = 1;
  strcpy(w.typeName, "Maker's relay");
  strcpy(w.typeSource, "Acme");
  e->parts[0].parts[0].symbolNumber = 2100;
  // Makes the opening of the maker's database fail, so there are no items the part could be moved
  // to.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", -1);
  ASSERT_EQ(schemora::ResolveBlockDeviceTypes(), 0);
  EXPECT_EQ(e->work[1].typeReference, 4);
  EXPECT_STREQ(e->work[1].typeName, "Maker's relay");
  EXPECT_EQ(e->parts[1].parts[0].symbolNumber, 2100);
}

// A device of sub-devices resolves each sub-device on its own parts: the contactor's parts move
// to its type's items and the lamp after it follows; a sub-device that nothing fits keeps its
// data, and a device of which nothing changed keeps its data as read.
TEST_F(DeviceRedirectTest, SubDevicesAreResolvedOnTheirOwnParts) {
  // The parts are divided by the sub-device counts: 2 and 1 give symbols 5 and 6 to the contactor
  // and 9 to the lamp. The stored types 4 and 8 are not listed, so both are found by name.
  Type(7, "Contactor", {6, 5});
  Type(9, "Lamp", {9});
  schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
  ASSERT_NE(e, nullptr);
  e->device = 12;
  DeviceWorkRecord& w = e->work[0];
  w.typeReference = 30;
  w.symbolPartCount = 3;
  const int subTypes[] = {4, 8}, subParts[] = {2, 1};
  const char* names[] = {"Contactor", "Lamp"};
  for (int k = 0; k < 2; ++k) {
    w.subTypeReferences[k] = static_cast<int16_t>(subTypes[k]);
    w.subPartCounts[k] = static_cast<int16_t>(subParts[k]);
    strcpy(w.subTypeNames[k], names[k]);
  }
  const int symbols[] = {5, 6, 9};
  for (int j = 0; j < 3; ++j) e->parts[0].parts[j].symbolNumber = static_cast<int16_t>(symbols[j]);
  schemora::BlockDeviceEntry* other = schemora::AppendBlockDevice();
  other->device = 13;
  other->work[0].symbolPartCount = 1;
  other->work[0].subTypeReferences[0] = 8;
  other->work[0].subPartCounts[0] = 1;
  strcpy(other->work[0].subTypeNames[0], "Horn");
  // Neither the name "Horn" nor symbol 99 is listed, so this device must come out with the
  // reference, name and part it had.
  other->parts[0].parts[0].symbolNumber = 99;  // no type has it
  schemora::BlockRasterTable& raster = *schemora::BlockData().raster;
  raster.count = 3;
  for (int k = 0; k < 3; ++k) {
    raster.points[k] = schemora::BlockRasterPoint{};
    raster.points[k].number = 12;
    raster.points[k].part = raster.points[k].partCopy = k + 1;
  }
  ASSERT_EQ(schemora::ResolveBlockDeviceTypes(), 0);
  const DeviceWorkRecord& r = e->work[1];
  EXPECT_EQ((std::vector<int>{r.subTypeReferences[0], r.subTypeReferences[1], r.subPartCounts[0], r.subPartCounts[1],
                              r.symbolPartCount}),
            (std::vector<int>{7, 9, 2, 1, 3}));
  EXPECT_STREQ(r.subTypeNames[1], "Lamp");
  EXPECT_EQ((std::vector<int>{e->parts[1].parts[0].symbolNumber, e->parts[1].parts[1].symbolNumber,
                              e->parts[1].parts[2].symbolNumber}),
            (std::vector<int>{6, 5, 9}));
  // The swap stays within the contactor: raster parts 1 and 2 change places, while part 3 of the
  // lamp keeps its number.
  EXPECT_EQ((std::vector<int>{raster.points[0].part, raster.points[1].part, raster.points[2].part}),
            (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(w.subTypeReferences[0], 4) << "the data as read stay";
  EXPECT_EQ(other->work[1].subTypeReferences[0], 8);
  EXPECT_STREQ(other->work[1].subTypeNames[0], "Horn");
  EXPECT_EQ(other->parts[1].parts[0].symbolNumber, 99);
}

}  // namespace
}  // namespace schemoratest

// The devices of a copied page: each source device made once in the open field, its designation
// chosen by "TervjelMarad" and "TervjelHelyek" among the code group's items, its parts moved to the
// new page numbers or unplaced, another facility's type data left behind, and a full code group
// continued under the next code.
#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "append_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/cell_bits.h"
#include "planappend/append_device_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Here the open field's store is both the source and the target of the copy; only the test with a
// device above 4090 opens a second store.
constexpr int kDeviceUnit = common::kFieldStoreUnit;
// Clear of the group items' devices, which start at 200. A cell that still names 40 after the call
// counts as not redirected.
constexpr int kCopiedDevice = 40;
constexpr int kGroupElement = 7;

// Holds only a pointer to the designation, so the string must outlive the item.
struct GroupItem {
  const char* designation;
  int place, panel;
};

// The device model, the number register and the append state are globals that outlive a test, so
// they are reset here. Each test then writes a source device, points a cell at it and calls
// ApplyDeviceRedirects. The outcome is read from the cell, the redirect table and the store.
class AppendDeviceCopyTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    common::PlanData().numbers = DeviceNumberRegister{};
    common::Devices().codeCount = common::Devices().groupCount = 0;
    // The empty index goes to the store as well, because Group reads the stored table before it
    // adds a code.
    ASSERT_GE(WriteGroupIndexTable(kDeviceUnit), 0);
    GivePlaces({1, 1, 1});
    // The flags count from 0, so pages 2 and 5 are entries 1 and 4. Page 4 stays unselected, and
    // the tests use it as the page that is not copied.
    for (int page : {2, 5}) PlanAppend().pageSelected[page - 1] = 1;
    table = DeviceRedirectTable();
  }
  void TearDown() override {
    common::Devices().codeCount = common::Devices().groupCount = 0;
    AppendFixture::TearDown();
  }
  // The code group "code" of the open field with its items (devices 200 + i).
  void Group(const char* code, const std::vector<GroupItem>& items, int element = kGroupElement) {
    common::DeviceModelState& m = common::Devices();
    // Reading first puts the new code behind those already stored; a second call adds to the index
    // and does not replace it.
    ASSERT_GE(ReadGroupIndexTable(kDeviceUnit), 0);
    m.codes[m.codeCount].groupElement = static_cast<int16_t>(element);
    memset(m.codes[m.codeCount].code, 0, sizeof m.codes[0].code);
    strncpy(m.codes[m.codeCount].code, code, 3);
    ++m.codeCount;
    ASSERT_GE(WriteGroupIndexTable(kDeviceUnit), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 2, element, 2), 0);
    m.groupCount = 0;
    for (const GroupItem& g : items) {
      DesignationGroupItem& item = m.group[m.groupCount];
      memset(&item, 0, sizeof item);
      // The item was bound before the count moves on, so entry 0 gets device 200, entry 1 device
      // 201, and after the loop the count equals the number of items.
      item.device = 200 + m.groupCount++;
      item.place = g.place;
      item.panel = g.panel;
      strncpy(item.designation, g.designation, sizeof item.designation - 1);
    }
    ASSERT_GE(WriteDeviceGroupItems(kDeviceUnit, element), 0);
  }
  // A source device with symbol parts on the given pages (part j + 1 on pages[j]), typed or not.
  void SourceDevice(int unit, int device, const char* designation, const std::vector<int>& pages, int typed) {
    // The record is built in the shared work buffers and written from there. It stays in them
    // after the call, so a test can change a few members and write the device again.
    DeviceWorkRecord& w = common::CurrentDevice();
    memset(&common::Devices().work, 0, sizeof w);
    memset(&common::Devices().parts, 0, sizeof common::Devices().parts);
    memset(&common::Devices().boxes, 0, sizeof common::Devices().boxes);
    strncpy(w.designation, designation, sizeof w.designation - 1);
    strncpy(w.designationCode, "K", 3);
    w.symbolPartCount = static_cast<int16_t>(pages.size());
    // An untyped device has 0 in its type references. The -1 expected after a copy from another
    // facility is therefore distinct from both the typed and the untyped source.
    w.typeReference = static_cast<int16_t>(typed ? 12 : 0);
    w.nominalReference = static_cast<int16_t>(typed ? 3 : 0);
    snprintf(w.typeName, sizeof w.typeName, "%s", typed ? "DILM12" : "");
    w.subTypeReferences[0] = static_cast<int16_t>(typed ? 5 : 0);
    w.singleLineSymbol = 99;  // cleared by the reset for a copy
    for (size_t j = 0; j < pages.size(); ++j) {
      DevicePartRecord& p = common::CurrentParts().parts[j];
      p.symbolNumber = 1;
      p.state = 2;
      p.pageNumber = static_cast<int16_t>(pages[j]);
      p.column = static_cast<int16_t>(3 + j);
      p.row = 4;
      // Differs from the cell's place 1, so a copy that merely kept the source's place would be
      // noticed.
      p.placeNumber = 3;
    }
    ASSERT_GE(WriteDeviceWorkRecord(unit, device, 1, 1, 1), 0);
  }
  // The origin cell of part `part` of device `device` in place 1.
  void Symbol(int c, int r, int device, int part) {
    Halo(c, r) = 1u | (1u << 17) | (1u << 2);
    // The part number starts at bit 1 and the device number at bit 9: part 1 of device 40 gives 2
    // + 40 * 512 = 20482.
    Leir(c, r) = (static_cast<uint32_t>(part) << 1) | (static_cast<uint32_t>(device) << 9);
  }
  // The designation and code of the device the cell now names, read from the open field.
  std::string CopiedDesignation(int c, int r) {
    const int n = CellDevice(c, r);
    if (n == kCopiedDevice || ReadDeviceWorkRecord(kDeviceUnit, n, 1, 1) < 0) return "";
    return common::CurrentDevice().designation;
  }
  // Asks for the first empty device element without filling it, so calls before and after a copy
  // show whether a device was made.
  int FreeElement() {
    int element = 0;
    DataBaseFirstEmpty(kDeviceUnit, 3, 1, &element);
    return element;
  }
  // Carries the new number of a source device, at index device - 1, from one page's call to the
  // next. A fresh table makes the same device count as not yet copied.
  DeviceRedirectTable table;
};

// The source is K3 in each case and the cell lies in place 1. In the second case K3 clashes and K1
// is taken too, so the lowest free number gives K2. In the fifth the K1 of place 2 is left out of
// the count, so K1 is free again.
TEST_F(AppendDeviceCopyTest, TheDesignationIsKeptOrRenumberedAsTheOptionsAndTheGroupSay) {
  struct Case {
    int keep, perPlace;
    std::vector<GroupItem> items;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1, 0, {{"K1", 1, 0}, {"K3", 2, 0}}, "K3"},              // K3 only in another place: kept
      {1, 0, {{"K1", 1, 0}, {"K3", 1, 0}}, "K2"},              // K3 in the same place and panel
      {1, 0, {{"K1", 1, 0}, {"K3", 1, 2}}, "K3"},              // ... another panel: kept
      {0, 0, {{"K1", 2, 0}, {"K2", 1, 0}}, "K3"},              // renumbered: every place counts
      {0, 1, {{"K1", 2, 0}, {"K2", 1, 0}}, "K1"},              // only the cell's place counts
      {1, 0, {}, "K3"},                                        // an empty group
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    common::Devices().codeCount = 0;
    // Group reads the index back from the store, so clearing only the count in memory would leave
    // the previous case's "K" in front of the new one.
    ASSERT_GE(WriteGroupIndexTable(kDeviceUnit), 0);
    Group("K", cases[i].items);
    AppendSettings().values.keepDesignation = cases[i].keep;
    AppendSettings().values.numberPerPlace = cases[i].perPlace;
    SourceDevice(kDeviceUnit, kCopiedDevice, "K3", {2}, 0);
    // With the previous case's table, device 40 would already have a new number and no designation
    // would be chosen.
    table = DeviceRedirectTable();
    Symbol(10, 10, kCopiedDevice, 1);
    ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 9);
    EXPECT_EQ(CopiedDesignation(10, 10), cases[i].expected);
    // Read again from the store, so the count shows what was written and not what the call left in
    // memory. The source device was never listed in the group, hence exactly one item more.
    ASSERT_GE(ReadDeviceGroupItems(kDeviceUnit, kGroupElement), 0);
    EXPECT_EQ(common::Devices().groupCount, static_cast<int>(cases[i].items.size()) + 1) << "the new device's item";
  }
  // A code the plan does not know gets its group; renumbered, the device is its first.
  common::Devices().codeCount = 0;
  // Only the index is emptied; with no entry for "K" the copy has to enter the code itself, which
  // the count of 1 read back below confirms.
  ASSERT_GE(WriteGroupIndexTable(kDeviceUnit), 0);
  AppendSettings().values.keepDesignation = 0;
  SourceDevice(kDeviceUnit, kCopiedDevice, "K3", {2}, 0);
  table = DeviceRedirectTable();
  Symbol(10, 10, kCopiedDevice, 1);
  ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 9);
  EXPECT_EQ(CopiedDesignation(10, 10), "K1");
  ASSERT_GE(ReadGroupIndexTable(kDeviceUnit), 0);
  EXPECT_EQ(common::Devices().codeCount, 1);
}

TEST_F(AppendDeviceCopyTest, ADeviceOnTwoCopiedPagesIsMadeOnceWithItsPartsOnTheNewPages) {
  // One part for each outcome: page 2 is being copied, page 5 is selected and follows later, page
  // 4 is not selected.
  SourceDevice(kDeviceUnit, kCopiedDevice, "K3", {2, 5, 4}, 0);
  Symbol(10, 10, kCopiedDevice, 1);
  const int before = FreeElement();
  // The last argument is the new page counted from 0, so 9 stands for page 10 and the later 10 for
  // page 11.
  ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 9);  // source page 2 becomes page 10
  const int made = table.newNumber[kCopiedDevice - 1];
  ASSERT_GT(made, 0);
  EXPECT_EQ(made, before);
  EXPECT_EQ(CellDevice(10, 10), made);
  // Page 5 follows as page 11: its symbol is pointed at the same device, nothing new is made.
  Leir(10, 10) = (2u << 1) | (static_cast<uint32_t>(kCopiedDevice) << 9);
  // Taken after the first copy. If the second call made another device, this element would be
  // filled and the first empty one would move on.
  const int next = FreeElement();
  // The same table is passed again; its entry for device 40 is what leads the second symbol to the
  // existing copy.
  ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 10);
  EXPECT_EQ(CellDevice(10, 10), made);
  EXPECT_EQ(CellPart(10, 10), 2);
  EXPECT_EQ(FreeElement(), next);
  ASSERT_GE(ReadDeviceWorkRecord(kDeviceUnit, made, 1, 1), 0);
  const DevicePartTable& parts = common::CurrentParts();
  EXPECT_EQ(parts.parts[0].pageNumber, 10);
  EXPECT_EQ(parts.parts[0].placeNumber, 1) << "the cell's place";
  EXPECT_EQ(parts.parts[1].pageNumber, 11) << "page 5 is the second selected page behind page 2";
  EXPECT_EQ(parts.parts[2].symbolNumber, 0) << "an untyped device's part on a page not copied is cleared";
  EXPECT_EQ(common::CurrentDevice().singleLineSymbol, 0) << "what belongs to the placed source device is reset";
  EXPECT_EQ(common::CurrentDevice().placeNumber, 1);
  // Device n has bit (n - 1) % 8 of byte (n - 1) / 8: device 41, for example, is bit 0 of byte 5.
  EXPECT_TRUE(common::PlanData().numbers.taken[(made - 1) / 8] & (1u << ((made - 1) % 8))) << "taken in the register";
}

TEST_F(AppendDeviceCopyTest, AnotherFacilitysTypedDeviceWithoutMakerArrivesTypelessAndKeepsItsUnplacedParts) {
  // The device still lies in the open field's store; the flag alone makes the copy treat its type
  // data as foreign.
  PlanAppend().otherFacility = 1;
  SourceDevice(kDeviceUnit, kCopiedDevice, "K3", {2, 4}, 1);
  // SourceDevice has left the record in the work buffers, so the cost entries are added there and
  // the device is written a second time.
  DeviceWorkRecord& w = common::CurrentDevice();
  w.costAmounts[0] = 1;
  w.costNumbers[0] = 17;  // from the other facility's material data, no maker: goes
  w.costAmounts[1] = 2;
  strcpy(w.costCodes[1], "KEPT");
  ASSERT_GE(WriteDeviceWorkRecord(kDeviceUnit, kCopiedDevice, 1, 0, 0), 0);
  Symbol(10, 10, kCopiedDevice, 1);
  ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 0);
  const int made = table.newNumber[kCopiedDevice - 1];
  ASSERT_GT(made, 0);
  ASSERT_GE(ReadDeviceWorkRecord(kDeviceUnit, made, 1, 1), 0);
  // This is the same shared buffer that w names; since the read above it holds the copied device
  // and no longer the source.
  const DeviceWorkRecord& copy = common::CurrentDevice();
  EXPECT_STREQ(copy.typeName, "T\xED" "pus n\xE9" "lk\xFC" "l");
  EXPECT_EQ(copy.typeReference, -1);
  EXPECT_EQ(copy.nominalReference, -1);
  EXPECT_EQ(copy.subTypeReferences[0], -1);
  // The first entry, a number without a code, is dropped and the second moves up: amount 2 with
  // "KEPT" lands in entry 0 and entry 1 is left with amount 0.
  EXPECT_EQ(copy.costAmounts[0], 2);
  EXPECT_STREQ(copy.costCodes[0], "KEPT");
  EXPECT_EQ(copy.costAmounts[1], 0);
  // The part on page 4, which is not selected. It loses its position but keeps its symbol number,
  // while the same part of an untyped device is cleared.
  const DevicePartRecord& unplaced = common::CurrentParts().parts[1];
  EXPECT_EQ(unplaced.symbolNumber, 1) << "a typed device keeps the part's type data";
  EXPECT_EQ(unplaced.state, 0);
  EXPECT_EQ(unplaced.pageNumber, 0);
  EXPECT_EQ(unplaced.column, 0);
}

TEST_F(AppendDeviceCopyTest, AFullGroupContinuesUnderTheNextCode) {
  std::vector<GroupItem> full;
  std::vector<std::string> names;
  // All names are built before any pointer is taken: a growing vector moves its strings, and
  // pointers from c_str taken earlier would then dangle.
  for (int i = 1; i <= 256; ++i) names.push_back("K" + std::to_string(i));
  for (const std::string& n : names) full.push_back({n.c_str(), 2, 0});
  Group("K", full);
  SourceDevice(kDeviceUnit, kCopiedDevice, "K3", {2}, 0);
  Symbol(10, 10, kCopiedDevice, 1);
  ApplyDeviceRedirects(nullptr, kDeviceUnit, &table, 0);
  // A full group must not stop the operation; the run flag is still set after the copy.
  ASSERT_EQ(TheOnd()->OperationRunFlag, 1);
  // None of the 256 items lies in the cell's place, yet the group has no room for another. The new
  // code starts its own numbering at 1.
  EXPECT_EQ(CopiedDesignation(10, 10), "KA1");
  EXPECT_STREQ(common::CurrentDevice().designationCode, "KA");
  struct Step {
    const char* from;
    const char* to;
  };
  // A code shorter than three characters gets an "A" appended. With three characters exactly one
  // of them changes, and not necessarily the last: K9Z becomes L9Z and z9z becomes zAz. A 9 is
  // followed by A, a Z by a, and a z by 0.
  for (const Step& s : {Step{"K", "KA"}, Step{"KA", "KAA"}, Step{"KA8", "KA9"}, Step{"K9Z", "L9Z"},
                        Step{"9ZZ", "AZZ"}, Step{"zZ9", "zZA"}, Step{"z9z", "zAz"}, Step{"zzZ", "zza"},
                        Step{"zzz", "zz0"}}) {
    // At most three characters are copied into eight zeroed bytes, so the code stays terminated
    // even when strncpy adds no zero.
    char code[8] = {};
    strncpy(code, s.from, 3);
    ASSERT_TRUE(AdvanceAppendDesignationCode(code)) << s.from;
    EXPECT_STREQ(code, s.to) << s.from;
  }
  // With neither a digit nor a letter in it there is nothing to count on, and the function reports
  // failure.
  char stuck[8] = "#-_";
  EXPECT_FALSE(AdvanceAppendDesignationCode(stuck));
}

TEST_F(AppendDeviceCopyTest, ASourceDeviceAbove4090IsCopiedUnderANumberOfTheOpenField) {
  // A source store whose cells may name devices up to 4095.
  const short levels[] = {256, 255, 255, 4096, 513, 0};
  const std::string path = FieldFolder(1) + "\\Source.Dat";
  ASSERT_EQ(DataBaseUnitNewOpen(kSourceFieldUnit, path.c_str(), levels), 0);
  SourceDevice(kSourceFieldUnit, 4093, "K3", {2}, 0);
  // The eight values lie directly behind the table, so a write past its end for a high device
  // number changes the pattern instead of going unnoticed.
  struct Guarded {
    DeviceRedirectTable table;
    int16_t after[8];
  } guarded;
  memset(guarded.after, 0x5A, sizeof guarded.after);
  Symbol(10, 10, 4093, 1);
  ApplyDeviceRedirects(nullptr, kSourceFieldUnit, &guarded.table, 0);
  // The remaining checks need only the table and the cell, both in memory, so the source store can
  // be closed first.
  DataBaseUnitClose(kSourceFieldUnit);
  // Entry 4092 belongs to source device 4093. The number found there must fit the open field's
  // range of 1 to 4090, although the source number does not.
  const int made = guarded.table.newNumber[4092];
  EXPECT_GE(made, 1);
  EXPECT_LE(made, 4090);
  EXPECT_EQ(CellDevice(10, 10), made);
  for (int16_t v : guarded.after) EXPECT_EQ(v, 0x5A5A);
}

}  // namespace
}  // namespace schemoratest

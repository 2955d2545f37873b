// The lists main dialog's block "DataList.Sta": its defaults as the file holds them, the range check
// of a damaged block, the list kind table and the availability rule of the manufacturer scope.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "listora_fixture.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

// Reads through memcpy because the block is packed and many fields lie at odd offsets, such as 599
// or 663. Nothing checks the bounds, so the caller must first be sure that offset + 4 lies within
// the bytes; the last field read, at 691, ends exactly at 695.
int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Runs the block through a full open and close of the module and then reads the stored file byte
// by byte, so a moved or resized field of ListState shows up as a wrong value at a fixed offset.
class DataListSettingsBlock : public ListoraFixture {};

TEST_F(DataListSettingsBlock, WithoutAFileTheDefaultsAreWrittenAtTheirOffsets) {
  WriteScopeChoice(0);
  Enter();
  // The close writes the block only when it counts as changed, so without this mark there would be
  // no file to read.
  listora::State().marker = listora::kStateChanged;
  Command(21002);
  const std::string bytes = FileBytes("C:\\ZarvoWin32\\Data\\List\\DataList.Sta");
  // An assertion rather than an expectation, because the reads below index the string without any
  // check.
  ASSERT_EQ(bytes.size(), 695u);
  // The state was marked changed just before the close, yet the byte on disk is 255. The cast
  // keeps a signed char from comparing as -1.
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 255) << "the change mark is not stored";
  EXPECT_EQ(bytes[1], 1) << "page set";
  EXPECT_EQ(bytes[2], 1) << "text list";
  // The string is built up to the first zero byte, so this also proves the terminator. The next
  // value starts at 26, which leaves 21 bytes: 20 characters and the zero.
  EXPECT_EQ(std::string(bytes.data() + 5), "DataListError");
  // Fourteen switches lie here in one run, (78 - 26) / 4 + 1. With the six separate offsets below
  // they make the twenty switches that the kind table refers to.
  for (size_t offset = 26; offset <= 78; offset += 4) EXPECT_EQ(IntAt(bytes, offset), 1) << "switch at " << offset;
  for (size_t offset : {663u, 667u, 671u, 675u, 679u, 691u})
    EXPECT_EQ(IntAt(bytes, offset), 1) << "switch at " << offset;
  // Eight line counts, matched by the eight form feeds from 627 to 655; the two halves of a pair
  // are stored far apart.
  for (size_t offset = 82; offset <= 110; offset += 4) EXPECT_EQ(IntAt(bytes, offset), 80) << "lines at " << offset;
  for (size_t offset = 627; offset <= 655; offset += 4) EXPECT_EQ(IntAt(bytes, offset), 1) << "form feed at " << offset;
  EXPECT_EQ(IntAt(bytes, 683), 80);
  EXPECT_EQ(IntAt(bytes, 687), 1);
  EXPECT_EQ(bytes[598], 0);
  EXPECT_EQ(IntAt(bytes, 599), 0);
  EXPECT_EQ(IntAt(bytes, 603), 0);
  EXPECT_EQ(IntAt(bytes, 607), 1);
  for (size_t offset : {611u, 615u, 619u, 623u}) EXPECT_EQ(IntAt(bytes, offset), 50) << "window at " << offset;
  EXPECT_EQ(IntAt(bytes, 659), 0);
  // The cell settings of the graphic lists.
  const auto doubleAt = [&bytes](size_t offset) {
    // Copied for the same reason as in IntAt: 214, for one, is not a multiple of eight.
    double value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  };
  for (size_t offset : {114u, 140u, 153u, 175u, 181u, 303u, 429u, 438u, 456u, 469u})
    EXPECT_EQ(bytes[offset], 5) << "name length at " << offset;
  // The fields follow each other without padding: the integer at 135 ends at 138, single bytes
  // follow at 139 and 140, and the next integer starts at 141.
  for (size_t offset : {115u, 135u, 141u, 170u, 176u, 182u, 210u, 304u, 320u, 413u, 443u, 498u, 590u, 594u})
    EXPECT_EQ(IntAt(bytes, offset), 1) << "switch at " << offset;
  EXPECT_EQ(bytes[139], 1);
  EXPECT_EQ(bytes[174], 1);
  EXPECT_EQ(bytes[180], 4);
  EXPECT_EQ(bytes[302], 2);
  EXPECT_EQ(bytes[412], 1);
  EXPECT_EQ(bytes[447], 20);
  struct Size {
    size_t offset;
    double value;
  } sizes[] = {{214, 0.2},  {222, 600},  {238, 100}, {254, 40},  {270, 10},  {286, 5},   {294, 5},
               {324, 0.1},  {332, 1400}, {340, 2400}, {348, 300}, {356, 0},  {364, 80},  {404, 5},
               {502, 0.2},  {510, 600},  {582, 5}};
  for (const Size& size : sizes) EXPECT_DOUBLE_EQ(doubleAt(size.offset), size.value) << "size at " << size.offset;
}

// Every byte is set to 0xAB, so each 32-bit field holds a negative number and the report name has
// no terminator. The check must repair all of it in one call and return true because it changed
// something.
TEST(DataListSettingsCheck, ADamagedBlockIsBroughtIntoItsRanges) {
  ListState s;
  memset(&s, 0xAB, sizeof s);
  EXPECT_TRUE(listora::CheckDataListSettings(s, listora::kListPageLimit));
  EXPECT_EQ(s.listKind, 1);
  EXPECT_EQ(s.textList, 1);
  EXPECT_EQ(s.page, 1);
  // strnlen returns the full field size when no zero byte is found, so a smaller result means the
  // name was terminated.
  EXPECT_LT(strnlen(s.reportName, sizeof s.reportName), sizeof s.reportName);
  for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind)
    EXPECT_EQ(listora::DataListKindSwitch(s, kind), 1) << "kind " << kind;
  // Values are moved to the nearer bound of 10..256 and not reset to the default of 80: 9 becomes
  // 10 and 300 becomes 256. The two extreme integers show that the comparison does not wrap.
  struct Case {
    int32_t stored, kept;
  } cases[] = {{9, 10}, {10, 10}, {256, 256}, {300, 256}, {-5, 10}, {INT32_MIN, 10}, {INT32_MAX, 256}};
  for (const Case& c : cases) {
    s.materialLines = c.stored;
    s.cabinetCostLines = c.stored;
    listora::CheckDataListSettings(s, listora::kListPageLimit);
    EXPECT_EQ(s.materialLines, c.kept) << c.stored;
    EXPECT_EQ(s.cabinetCostLines, c.kept) << c.stored;
  }
  // A switch may hold only 0 or 1; a stray 7 is brought to 1.
  s.costFormFeed = 7;
  listora::CheckDataListSettings(s, listora::kListPageLimit);
  EXPECT_EQ(s.costFormFeed, 1);

  listora::SetDataListSettingsDefaults(s);
  EXPECT_FALSE(listora::CheckDataListSettings(s, listora::kListPageLimit)) << "the defaults are in range";
  // These values differ from the defaults but are valid, so a false result with 6 and 5 still in
  // place shows that the check leaves good settings alone.
  s.listKind = 6;
  s.textList = 5;
  s.page = 3;
  EXPECT_FALSE(listora::CheckDataListSettings(s, listora::kListPageLimit));
  EXPECT_EQ(s.listKind, 6);
  EXPECT_EQ(s.textList, 5);
}

// Walks the whole table, from the run-all kind 1 to kind 21, and collects ids and offsets in sets.
// A failed insert means that two kinds share a control or a switch, so that one click would act on
// the wrong list.
TEST(DataListKinds, EveryKindHasItsOwnControlsAndSwitch) {
  std::set<int> controls;
  std::set<size_t> offsets;
  for (int kind = listora::kRunAllKind; kind <= listora::kLastDataListKind; ++kind) {
    const listora::DataListKind* k = listora::FindDataListKind(kind);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kind, kind);
    for (int control : {k->checkBox, k->runButton, k->settingsButton}) {
      // Zero means that the kind has no such control. Without the skip the second zero would fail
      // as a duplicate.
      if (!control) continue;
      EXPECT_TRUE(controls.insert(control).second) << control;
      // Compares pointers, so the lookup by control must return the very row that the lookup by
      // kind returns, not a copy.
      EXPECT_EQ(listora::DataListKindOfControl(control), k);
    }
    // Zero can stand for no switch because byte 0 of the block is the change mark.
    if (k->switchOffset) {
      EXPECT_TRUE(offsets.insert(k->switchOffset).second);
    }
    // Lines and form feed are edited together as one pair, so a kind has both offsets or neither.
    EXPECT_EQ(k->linesOffset != 0, k->formFeedOffset != 0);
  }
  // Kinds 2 to 21 have one switch each; the run-all kind adds none.
  EXPECT_EQ(offsets.size(), 20u);
  EXPECT_EQ(listora::FindDataListKind(0), nullptr);
  EXPECT_EQ(listora::FindDataListKind(22), nullptr);
  EXPECT_EQ(listora::FindDataListKind(8)->linesOffset, offsetof(ListState, deviceLines));
  EXPECT_EQ(listora::FindDataListKind(12)->formFeedOffset, offsetof(ListState, deviceCostFormFeed));
  EXPECT_EQ(listora::FindDataListKind(20)->linesOffset, offsetof(ListState, cabinetCostLines));

  ListState s;
  // Starts from defaults with the switches at 1, so a 0 can only come from the setter.
  listora::SetDataListSettingsDefaults(s);
  listora::SetDataListKindSwitch(s, 13, 0);
  // 26 + 9 * 4 = 62, which ties the array index to the offset in the file.
  EXPECT_EQ(s.kindSwitch[9], 0) << "kind 13 is the switch at 62";
  listora::SetDataListKindSwitch(s, 21, 0);
  EXPECT_EQ(s.cabinetDbaseSwitch, 0);
  EXPECT_EQ(listora::DataListKindSwitch(s, 1), 0) << "the run-all kind has no switch";
}

// In the manufacturer scope a group is available only if its entry in the array passes the test
// for that group, while scopes 0, 1 and 2 ignore the array. Each kind is therefore checked under
// all four scopes.
TEST(DataListAvailability, TheManufacturerScopeNeedsAUsableUnit) {
  // Symbols 1, arrangement 0, cabinets 0, devices 20, cables 0, terminals 17, materials 16.
  const int values[listora::kDataListGroups] = {1, 0, 0, 20, 0, 17, 16};
  struct Case {
    int kind;
    bool available;
  } cases[] = {{2, true}, {4, true}, {5, false}, {6, false}, {7, true}, {8, true}, {12, true}, {16, true},
               {9, false}, {13, false}, {17, false}, {10, true}, {18, true}, {11, false}, {19, false},
               {20, false}, {21, false}, {1, true}};
  for (const Case& c : cases) {
    const listora::DataListKind* k = listora::FindDataListKind(c.kind);
    EXPECT_EQ(listora::DataListGroupAvailable(listora::kManufacturerScope, k->group, values), c.available)
        << "kind " << c.kind;
    for (int scope : {0, 1, 2}) EXPECT_TRUE(listora::DataListGroupAvailable(scope, k->group, values));
  }
  const int deviceUnit12[listora::kDataListGroups] = {0, 0, 0, 12, 0, 0, 0};
  // Being non-zero is not enough: devices pass with 20 above and fail with 12 here.
  EXPECT_FALSE(listora::DataListGroupAvailable(3, listora::kGroupDevices, deviceUnit12))
      << "a unit of 12 is not usable: the run would skip it";
  EXPECT_FALSE(listora::DataListGroupAvailable(3, listora::kGroupSymbols, deviceUnit12));
  // A missing array counts as nothing available and must not be read.
  EXPECT_FALSE(listora::DataListGroupAvailable(3, listora::kGroupDevices, nullptr));
}

}  // namespace
}  // namespace listoratest

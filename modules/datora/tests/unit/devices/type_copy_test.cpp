// A device type copied under a new name (1639): the proposed name, the refusals, and what the copy
// holds (structures, options only for a mixed structure, arrangement, one new nominal element with
// its own generated code for each datum, the nominal list of the copy).
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/type_copy.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The source type is element 1 of level 3 and its copy is expected as element 2. The Store and
// Mark helpers write through kDeviceUnit, so a test opens that unit for writing before it calls
// them and closes it before Copy.
class TypeCopyTest : public DevicesFixture {
 protected:
  // The breaker type "B16" with the data given.
  void MakeType(const std::vector<std::pair<std::string, std::string>>& data) {
    MakeBreakerType();
    // Each pair is entered in its own run of the window, so the data become elements 1, 2, 3 of
    // level 4 in the order given.
    for (const auto& d : data)
      RunDevices({ClickOn(1657)}, [&] {
        AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, d.first), TypeText(1666, d.second)});
      });
  }
  static void StoreBox(const std::vector<std::string>& names) {
    // The point list is a block shared by the whole module. It is cleared first, or items left by
    // an earlier test would be written along.
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    for (const std::string& n : names) strcpy(box.items[box.count++].name, n.c_str());
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_GE(WriteDeviceBoxConnectPoints(kDeviceUnit, 1, 0), 0);
  }
  static void StoreSymbols(int count) {
    // Shared like the box list, and cleared for the same reason. Each symbol gets one point, "A1",
    // and the names S1, S2 and so on.
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    for (int i = 0; i < count; ++i) {
      snprintf(list.items[i].name, sizeof list.items[i].name, "S%i", i + 1);
      list.items[i].pointCount = 1;
      strcpy(list.items[i].points[0].name, "A1");
    }
    list.count = static_cast<int16_t>(count);
    ASSERT_GE(WriteDeviceSymbolConnectPoints(kDeviceUnit, 1, 0), 0);
  }
  static void MarkOneStructure() {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    // A single non-zero byte is enough to tell copied options from missing or cleared ones.
    options[6] = 1;
    ASSERT_GE(WriteDeviceTypeOptions(kDeviceUnit, 3, 1, 12, options), 0);
  }
  // 1639 with the name typed in the proposed one's place; the proposal is kept.
  void Copy(const std::string& name, std::string* proposed = nullptr) {
    RunDevices({ClickOn(1639)}, [&] {
      // The actions run in order: the proposal must be read before TypeText overwrites it in the
      // same field. A null pointer skips the reading.
      AnswerNextDialog("SetSzimbolNameBox", IDOK, {RunCode([proposed](HWND d) {
                                                     if (proposed) *proposed = Text(d, 20108);
                                                   }),
                                                   TypeText(20108, name)});
    });
  }
  // Going through c_str() cuts the segment at its first zero byte, so the code can be compared as
  // plain text.
  static std::string Code(int element) { return std::string(Segment(4, element, 1).c_str()); }
};

TEST_F(TypeCopyTest, TheCopyGetsTheStructuresAndANewDatumForEachWithItsOwnCode) {
  MakeType({{"16A", "1P"}, {"20A", "1P"}, {"25A", "3P"}});
  OpenDevicesForWriting();
  StoreBox({"X1", "X2"});
  StoreSymbols(2);
  MarkOneStructure();
  ASSERT_GE(SetDeviceTerminalProperty(kDeviceUnit, 1, 1), 0);
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 40), 0);
  ASSERT_EQ(EnsureElementSegments(kDeviceUnit, 4, 2, 8), 0);
  // 5040 is 0x13B0, stored with the low byte first as B0 13. The copied datum is checked for just
  // these two bytes further down.
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 4, 2, 6, 5040), 0);
  DataBaseUnitClose(kDeviceUnit);

  std::string proposed;
  Copy("B20", &proposed);
  // The proposal is the old name "B16" with its first character replaced by a question mark.
  EXPECT_EQ(proposed, "?16");
  OpenDevicesForReading();
  EXPECT_EQ(StoredName(3, 2), "B20");
  EXPECT_EQ(ListOf(2, 1, 43), (std::vector<std::string>{"1:B16", "2:B20"}));
  // These segments must match the source byte for byte. Segment 6 is checked by value below: 40 is
  // 0x28, low byte first.
  for (int segment : {3, 4, 8, 12}) EXPECT_EQ(Segment(3, 2, segment), Segment(3, 1, segment)) << segment;
  EXPECT_EQ(Segment(3, 2, 6), std::string("\x28\x00", 2));
  // New elements 4..6 under the copy, each named as its source, each with its own code.
  EXPECT_EQ(ListOf(3, 2, 69, 18), (std::vector<std::string>{"4:16A\t1P", "5:20A\t1P", "6:25A\t3P"}));
  // With three source data the copy of datum n is element n + 3. Segment 2 holds the number of the
  // owning type, here 2, and the code takes the new element's own number, so 5 gives X-D-00005.
  for (int e : {4, 5, 6}) {
    EXPECT_EQ(Segment(4, e, 2), std::string("\x02\x00", 2)) << e;
    EXPECT_EQ(Code(e), "X-D-0000" + std::to_string(e));
  }
  EXPECT_EQ(Code(1), "X-D-00001") << "the source data keep theirs";
  EXPECT_EQ(Segment(4, 5, 6), std::string("\xb0\x13", 2)) << "the datum's arrangement symbol 5040";
  EXPECT_EQ(Segment(4, 5, 3), Segment(4, 2, 3)) << "the cost record";
  DataBaseUnitClose(kReadUnit);
}

TEST_F(TypeCopyTest, BoxPointsWithoutSymbolsCarryNoOptions) {
  MakeType({});
  OpenDevicesForWriting();
  StoreBox({"X1"});
  // The source does have options here, so the empty segment 12 of the copy comes from the missing
  // symbols and not from a source without options.
  MarkOneStructure();
  DataBaseUnitClose(kDeviceUnit);
  Copy("B20");
  OpenDevicesForReading();
  EXPECT_EQ(Segment(3, 2, 3), Segment(3, 1, 3));
  EXPECT_EQ(Segment(3, 2, 12), "");
  EXPECT_EQ(Segment(3, 2, 4), "") << "no symbols: nothing written";
  DataBaseUnitClose(kReadUnit);
}

TEST_F(TypeCopyTest, RefusedNamesWriteNothing) {
  MakeType({{"16A", "1P"}});
  struct Case { std::string name; const char* box; };
  const Case kCases[] = {{"B16", "#203 B16"}, {"", "#210 "}};
  for (const Case& c : kCases) {
    // Forgets the recorded calls, so that BoxTexts() returns only the message of this case.
    hubrix_double::Reset();
    Copy(c.name);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.name;
  }
  // Here the name itself would be accepted; only Cancel stops the copy. The checks below cover
  // this run and both refusals together.
  RunDevices({ClickOn(1639)}, [] { Name("B30", IDCANCEL); });
  OpenDevicesForReading();
  EXPECT_FALSE(Exists(3, 2));
  EXPECT_EQ(ListOf(2, 1, 43), std::vector<std::string>{"1:B16"});
  DataBaseUnitClose(kReadUnit);
}

}  // namespace
}  // namespace datoratest

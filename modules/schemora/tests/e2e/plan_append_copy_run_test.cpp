// Plan append in the stand-in host: page 2 of field 1 of the facility "SRC" copied into the demo
// facility's field as its new last page by the control call (the command with its dialogs comes
// later). Then the open field's store is read back: the new page's cells on the places, bus wire
// and strip entry the copy made, its wire line of the wire type the copy made, its page connection cut, its devices made under designations of
// the open field (the typed one of the other facility typeless), and its cable marks on the
// cables that the cable file "Kabelok.1" now holds with their cores.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/devices/device_records.h"
#include "common/project/plan_data_records.h"
#include "host_run_fixture.h"
#include "records/logical_grid.h"

namespace {

using schemora_e2e::ReadAll;

const std::string kAppendRun = schemora_e2e::kAppendSourcePageCopied +
    // The drawn wire of "H07V" (800003) is a line of its copy at record 5 of the field's table.
    "call Schemora.Dll SchemoraCountLines 0 800005 = 1\n"
    "call Schemora.Dll SchemoraCountLines 0 800003 = 0\n"
    "svg C:\\ZarvoWin32\\Tmp\\AppendedPage.svg display\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

const char kDemoStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
constexpr int kReadUnit = 31;
constexpr int kNewPage = 2;

class PlanAppendInTheHost : public schemora_e2e::HostRun {};

struct StoredField {
  std::vector<MountingPlaceRecord> places;
  BusWireTable busWires{};
  TerminalStripList strips{};
  std::vector<uint32_t> halo, kieg, leir, wire;
  std::vector<std::string> designations;
  std::vector<int> typeReferences;
  std::string wireTypes;
};

StoredField ReadDemoField() {
  StoredField f;
  if (DataBaseUnitOpen(kReadUnit, kDemoStore, 0) < 0) return f;
  MountingPlaceHeader header{};
  int length = 0;
  DataBaseSegmensRead(kReadUnit, 0, 2, 1, &header, sizeof header, &length);
  f.places.resize(header.count > 0 && header.count < 255 ? header.count : 0);
  if (!f.places.empty())
    DataBaseSegmensRead(kReadUnit, 0, 2, 2, f.places.data(), static_cast<int>(f.places.size() * sizeof f.places[0]),
                        &length);
  DataBaseSegmensRead(kReadUnit, 0, 3, 1, &f.busWires, sizeof f.busWires, &length);
  DataBaseSegmensRead(kReadUnit, 0, 3, 2, &f.strips, sizeof f.strips, &length);
  f.wireTypes.assign(22840, '\0');
  DataBaseSegmensRead(kReadUnit, 0, 3, 3, &f.wireTypes[0], static_cast<int>(f.wireTypes.size()), &length);
  for (auto [segment, plane] : {std::make_pair(kSegmentHalo, &f.halo), std::make_pair(kSegmentKieg, &f.kieg),
                                std::make_pair(kSegmentLeir, &f.leir), std::make_pair(kSegmentWire, &f.wire)}) {
    plane->assign(kGridCells, 0);
    DataBaseSegmensRead(kReadUnit, kLogicalPageLevel, kNewPage, segment, plane->data(), kPlaneBytes, &length);
  }
  for (int device = 1; device <= 16; ++device) {
    static DeviceWorkRecord w;
    memset(&w, 0, sizeof w);
    if (DataBaseSegmensRead(kReadUnit, DEVICE_LEVEL, device, 1, &w, sizeof w, &length) < 0 || length <= 0) continue;
    f.designations.emplace_back(w.designation, strnlen(w.designation, sizeof w.designation));
    f.typeReferences.push_back(w.typeReference);
  }
  DataBaseUnitClose(kReadUnit);
  return f;
}

size_t At(int column, int row) { return static_cast<size_t>(row * kGridColumns + column); }

TEST_F(PlanAppendInTheHost, APageOfAnotherFacilityIsCopiedWithItsItemsMadeInTheOpenField) {
  ASSERT_EQ(Run(kAppendRun), host::kExitOk) << err.str() << out.str();
  const StoredField f = ReadDemoField();
  // The places: the open field's "+P1" and "+P3", then SRC's two places, made in the open field.
  ASSERT_EQ(f.places.size(), 4u);
  EXPECT_STREQ(f.places[2].designation, "+P1");
  EXPECT_STREQ(f.places[3].designation, "+P2");
  EXPECT_EQ(f.places[3].field_number, 1);
  EXPECT_EQ(f.places[3].carried_v900[0], 0) << "no append mark is stored";
  ASSERT_EQ(f.halo.size(), static_cast<size_t>(kGridCells));
  EXPECT_EQ((f.halo[At(5, 5)] >> 2) & 0xFF, 3u);
  EXPECT_EQ((f.halo[At(60, 5)] >> 2) & 0xFF, 4u);
  // "L1" of the group "400V" made beside the open field's own "L1" (slot 1), its group with it.
  EXPECT_STREQ(f.busWires.wire_names[1], "L1");
  const int group = f.busWires.wire_group[1];
  ASSERT_GE(group, 1);
  EXPECT_STREQ(f.busWires.group_names[group - 1], "400V");
  EXPECT_EQ((f.kieg[At(10, 35)] >> 8) & 0xFF, 2u);
  // "X1" made as strip entry 1, its maker keeping its type; the terminal keeps its number.
  EXPECT_STREQ(f.strips.names[1], "X1");
  EXPECT_EQ(f.strips.type_numbers[1], 5);
  EXPECT_EQ((f.leir[At(30, 20)] >> 3) & 0x1F, 3u);
  EXPECT_EQ((f.leir[At(30, 20)] >> 8) & 0x3FF, 4u);
  // The wire type table: "H07V" copied into record 5 (7-byte head, 177-byte records, the name at 2).
  EXPECT_EQ(std::string(f.wireTypes.c_str() + 7 + 5 * 177 + 2), "H07V");
  EXPECT_EQ(static_cast<uint8_t>(f.wireTypes[7 + 5 * 177]), 6) << "its number follows the table's highest";
  // The connection to page 3, which is not copied, is cut.
  EXPECT_EQ(f.wire[At(70, 40)] & 0xFFFF, 0u);
  // The devices: the open field's K1 in +P3, and SRC's three made anew.
  EXPECT_EQ(std::multiset<std::string>(f.designations.begin(), f.designations.end()),
            (std::multiset<std::string>{"K1", "K1", "Q1", "X1"}))
      << "K1 of +P3 is in another place: the copy keeps its designation";
  EXPECT_EQ(std::count(f.typeReferences.begin(), f.typeReferences.end(), -1), 1)
      << "the typed device of another facility without maker arrives typeless";
  EXPECT_EQ(std::count_if(f.typeReferences.begin(), f.typeReferences.end(), [](int t) { return t > 0; }), 0);
  const int k1 = static_cast<int>((f.leir[At(15, 10)] >> 9) & 0xFFF);
  EXPECT_GT(k1, 1);
  // The cable marks: cables 1 and 2 of SRC are cables 2 and 3 here (the open field has a cable 1).
  EXPECT_EQ((f.wire[At(40, 15)] >> 15) & 0x3FF, 2u);
  EXPECT_EQ((f.wire[At(40, 30)] >> 15) & 0x3FF, 3u);
  EXPECT_EQ(f.wire[At(40, 15)] >> 25, 1u);
  // "Kabelok.1": its 41-byte header, 1023 table entries of 25 bytes, the records behind them.
  const std::string cables = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  constexpr size_t kHeader = 41, kEntry = 25, kTable = kHeader + 1023 * kEntry, kRecord = 1003, kCore = 100;
  ASSERT_GT(cables.size(), kTable);
  auto i16 = [&](size_t at) {
    int16_t v = 0;
    memcpy(&v, cables.data() + at, sizeof v);
    return static_cast<int>(v);
  };
  auto i32 = [&](size_t at) {
    int32_t v = 0;
    memcpy(&v, cables.data() + at, sizeof v);
    return static_cast<size_t>(v);
  };
  const size_t second = kHeader + 1 * kEntry;
  EXPECT_EQ(i16(second + 4), 3) << "cable 2 starts in SRC's +P1 as made here";
  EXPECT_EQ(i16(second + 8), 4);
  const size_t record = i32(second);
  ASSERT_GE(record, kTable);
  ASSERT_LE(record + kRecord + 3 * kCore, cables.size());
  EXPECT_EQ(static_cast<uint8_t>(cables[record + 76]), 3) << "three cores";
  const size_t core = record + kRecord + kCore;  // core 2
  EXPECT_EQ(static_cast<uint8_t>(cables[core]), 2) << "core 2 registered by its mark";
  EXPECT_EQ(i16(core + 2), kNewPage);
  EXPECT_EQ(static_cast<uint8_t>(cables[core + 8]), 40);
  EXPECT_EQ(static_cast<uint8_t>(cables[core + 11]), 15);
  EXPECT_EQ(std::string(cables.c_str() + core + 32), "2");
  EXPECT_EQ(i16(kHeader + 8), 2) << "the open field's own cable 1 stays";
}

}  // namespace

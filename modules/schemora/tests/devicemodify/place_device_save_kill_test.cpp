// The place's device list killed (SIGKILL) while the modification dialog stores it: a child loads
// the list of a place with 60 devices round after round, writes every entry's edits back (a name
// and a construction state naming the round) and saves the list. Whenever the kill lands, the list
// loads with every entry, and all entries are of one round: the last one started or the one before.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <set>
#include <string>

#include <tabulon.h>

#include "../devices/device_store_fixture.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "devicemodify/place_device_dialog.h"
#include "devicemodify/place_device_rows.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kEntries = 60;

class PlaceDeviceSaveKill : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 1);
    common::PlanDataState& p = common::PlanData();
    keptPlaces = p.places;
    keptCount = p.placeCount;
    keptPosition = p.currentPlacePosition;
    memset(places, 0, sizeof places);
    places[0].list_element = 1;
    places[0].place_number = 1;
    strcpy(places[0].designation, "P1");
    p.places = places;
    p.placeCount = 1;
    p.currentPlacePosition = 1;
    const short levels[] = {256, 255, 255, 255, 255, 0};
    const std::string path = FieldFolder(1) + "\\PlaceAparat.Inf";
    ASSERT_EQ(DataBaseUnitNewOpen(15, path.c_str(), levels), 0);
    ASSERT_EQ(DataBaseNameWrite(15, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4"), 0);
    DataBaseUnitClose(15);
    ASSERT_EQ(OpenPlaceAparatFile(0), -1);
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    list.count = kEntries + 1;
    for (int i = 0; i < kEntries; ++i) {
      SetPlacedInt16(list.items[i + 1], placed::kDevice, 5);
      SetPlacedInt16(list.items[i + 1], placed::kPosition, -1);
      snprintf(list.items[i + 1].designation, 17, "K%i", i + 1);
    }
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(1, kPlacedDeviceSegment);
    DataBaseUnitClose(15);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
    system.confirm_questions = 0;
    ASSERT_TRUE(WriteRound(0));
  }
  void TearDown() override {
    DataBaseUnitClose(15);
    common::PlanDataState& p = common::PlanData();
    p.places = keptPlaces;
    p.placeCount = keptCount;
    p.currentPlacePosition = keptPosition;
    PlaceDevices() = PlaceDeviceSession();
    DeviceStoreFixture::TearDown();
  }

  // One round as the dialog does it: the list loaded, every entry made current and its edits
  // written back, the list stored.
  static bool WriteRound(int round) {
    DataBaseUnitClose(15);
    if (OpenPlaceAparatFile(0) != -1) return false;
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    if (PlacedDeviceCount() != kEntries) return false;
    PlaceDevices().place = 1;
    DeviceDialogState& d = DeviceDialog();
    DeviceWorkRecord& w = common::CurrentDevice();
    for (int i = 0; i < kEntries; ++i) {
      TakePlaceDeviceCopy(i);
      memset(w.deviceName, 0, sizeof w.deviceName);
      w.flags[3] = 0;
      d.device = 5;
      d.state = 1 + round % 4;
      d.cableable = w.flags[0];
      d.terminalType = w.flags[1];
      d.nominalNumber = w.nominalReference;
      memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
      d.options1501 = w.value_14269;
      d.panelPosition = w.panelPosition;
      d.panelNumber = w.panelByte;
      memcpy(d.labelTable, w.block_13498, sizeof d.labelTable);
      memcpy(d.attributes, w.costAmounts, sizeof d.attributes);
      memset(d.name, 0, sizeof d.name);
      snprintf(d.name, sizeof d.name, "R%05d-%02d", round, i);
      WriteBackPlaceDevice(nullptr, 0, 0);
    }
    if (!common::ListFiles().placedChanged) return false;
    SavePlacedDevices(1, kPlacedDeviceSegment);
    return !common::ListFiles().placedChanged;
  }

  // The rounds the stored entries name (each entry checked whole); empty when the list is short.
  static std::set<int> Rounds() {
    std::set<int> rounds;
    DataBaseUnitClose(15);
    EXPECT_EQ(OpenPlaceAparatFile(0), -1);
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    EXPECT_EQ(PlacedDeviceCount(), kEntries) << "the list loads with every entry";
    if (PlacedDeviceCount() != kEntries) return rounds;
    for (int i = 0; i < kEntries; ++i) {
      const PlacedDeviceItem& item = *PlacedDeviceEntry(i);
      int round = -1, entry = -1;
      const std::string name = PlacedText(item, placed::kName, 31);
      EXPECT_EQ(sscanf(name.c_str(), "R%05d-%02d", &round, &entry), 2) << name;
      EXPECT_EQ(entry, i) << name;
      EXPECT_EQ(PlacedBytes(const_cast<PlacedDeviceItem&>(item))[placed::kState], 1 + round % 4) << name;
      EXPECT_EQ(PlacedInt16(item, placed::kDevice), 5) << name;
      rounds.insert(round);
    }
    return rounds;
  }

  MountingPlaceRecord places[1] = {};
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptCount = 0, keptPosition = 0;
};

TEST_F(PlaceDeviceSaveKill, AKilledSaveLeavesTheWholeListOfOneRound) {
  for (int i = 0; i < 10; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::set<int> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u) << "the entries of one round";
    const int round = *rounds.begin();
    EXPECT_TRUE(round == started || round == started - 1) << round;
    ASSERT_TRUE(WriteRound(0));
  }
}

}  // namespace
}  // namespace schemoratest

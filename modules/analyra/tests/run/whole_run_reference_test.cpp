// The whole analysis run against the reference that keeps the literal passes of every step (the
// page connection file read per link, the linear searches and pairwise comparisons of the
// potentials, the pairwise cable numbering, the one-strip cache, the part table copied around
// every connection, the device tables cleared whole at every read, the record walk of every
// wire-line lookup, the junction list written and read at every change of place, the chain scan
// of the junction ordering), each on a fresh generated field with devices, panelled places, strip
// terminals and screw points: both leave the same files, grids and POT_* rows.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <standin/clock.h>
#include <tabulon.h>
#include <testsupport/analysis_generator.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "devices/device_references.h"
#include "modules/analyra/tests/bench/whole_run_field.h"

namespace {

const testsupport::GeneratedFieldShape kWholeRunSmallField = [] {
  testsupport::GeneratedFieldShape shape;
  shape.pages = 6;
  shape.places = 12;
  shape.panelledPlaces = 3;
  return shape;
}();

class WholeRunTestField : public analyratest::WholeRunField {
 public:
  // Segment 1 of a device's element in the field's "Aparat.Inf".
  std::string DeviceEntries(int device) {
    const std::string path = FieldFolder(analyratest::kWholeRunField) + "\\Aparat.Inf";
    if (DataBaseUnitOpen(9, path.c_str(), 0) < 0) return std::string();
    std::string bytes(6 + 16 * 72, '\0');
    int length = 0;
    const int read = DataBaseSegmensRead(9, 3, device, 1, bytes.data(), static_cast<int>(bytes.size()), &length);
    DataBaseUnitClose(9);
    if (read < 0) return std::string();
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  // The count of place 1's placed-device list as the landed reader reads it (the head counts).
  int PlacedDevicesOfFirstPlace() {
    if (OpenPlaceAparatFile(0) != -1) return -1;  // -1: opened
    LoadPlacedDevices(1, 0, 1);
    const int count = common::PlacedDevices().count;
    common::fieldfiles::CloseListUnit(common::fieldfiles::kPlaceAparatUnit);
    return count;
  }
};

struct WholeRunOutcome {
  int result = -1;
  std::map<std::string, std::string> files;
  std::string middleDevice;  // the entries of device 2, between devices 1 and 3
  int placedInFirstPlace = -1;
};

WholeRunOutcome RunWholeOnFreshField(bool literal) {
  WholeRunOutcome o;
  // The clock stands still, so that both runs stamp what they write alike.
  SYSTEMTIME at = {};
  at.wYear = 2024;
  at.wMonth = 2;
  at.wDay = 12;
  at.wHour = 10;
  ZarvoClockSet(&at);
  WholeRunTestField field;
  if (!field.Open(kWholeRunSmallField)) {
    ADD_FAILURE() << "the generated devices were not written";
    field.Close();
    return o;
  }
  o.result = field.Run(literal);
  o.files = field.Outcome();
  o.middleDevice = field.DeviceEntries(2);
  o.placedInFirstPlace = field.PlacedDevicesOfFirstPlace();
  field.Close();
  return o;
}

TEST(WholeAnalysisRun, TheRunLeavesWhatTheReferenceOfLiteralPassesLeavesFileForFile) {
  const WholeRunOutcome own = RunWholeOnFreshField(false);
  const WholeRunOutcome reference = RunWholeOnFreshField(true);
  EXPECT_EQ(own.result, 0);
  EXPECT_EQ(reference.result, 0);
  // The generated field gives every list-file step something to write.
  for (const char* name : {"Aparat.Inf", "PlaceAparat.Inf", "BusWire.Inf", "FitConnect.Inf", "Place.Inf",
                           "PageWire.Inf", "Conection.Inf", "Kabelok.1"})
    EXPECT_EQ(own.files.count(std::string("Projects/Proj.All/MEZO_1/") + name), 1u) << name << " not written";
  EXPECT_EQ(own.files.count("page " + std::to_string(kWholeRunSmallField.pages)), 1u) << "the last page not saved";
  EXPECT_NE(own.files.at("POT rows").find("POT_WIRE_POINT:1|"), std::string::npos) << own.files.at("POT rows");

  // Device 2 is wired to devices 1 and 3 at each connection: both slots hold a device.
  ASSERT_EQ(own.middleDevice.size(), 6u + 16 * 72);
  analyra::DeviceConnectionEntry first;
  memcpy(&first, own.middleDevice.data() + 6, sizeof first);
  EXPECT_EQ(std::set<int>({first.b[0], first.b[1]}), std::set<int>({1, 3}));
  EXPECT_EQ(own.middleDevice, reference.middleDevice);
  // Place 1 holds the left half of page 1: its first five devices after the list's head.
  EXPECT_EQ(own.placedInFirstPlace, 1 + 5);

  std::set<std::string> names;
  for (const auto& f : own.files) names.insert(f.first);
  for (const auto& f : reference.files) names.insert(f.first);
  for (const std::string& name : names) {
    const auto a = own.files.find(name), b = reference.files.find(name);
    if (a == own.files.end() || b == reference.files.end()) {
      ADD_FAILURE() << name << " left by one run only";
      continue;
    }
    if (a->second == b->second) continue;
    size_t at = 0;
    while (at < std::min(a->second.size(), b->second.size()) && a->second[at] == b->second[at]) ++at;
    ADD_FAILURE() << name << " differs from byte " << at << " (" << a->second.size() << " and " << b->second.size()
                  << " bytes)";
  }
}

}  // namespace

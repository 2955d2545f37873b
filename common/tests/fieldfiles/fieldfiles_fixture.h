// The setting of the tests of a field's files: project "Proj" with field 1 current, its field store
// open as the field unit and writable, and mounting places whose list elements the tests choose.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/project/plan_data_segments.h"

namespace commontest {

class FieldFilesFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L", 1);
    settings.current_field = 1;
    std::string store = FieldFolder(1) + "\\Mezo.Dat";
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, store.c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    ond->project_writable = 1;
    ond->project_version_code = 39;
    host->plan_writable = 1;
  }

  void TearDown() override {
    common::PlanDataState& plan = common::PlanData();
    plan.places = nullptr;
    plan.placeCount = 0;
    plan.currentPlacePosition = 1;
    ModuleFixture::TearDown();
  }

  // Places 1..n of the field; place i has list element elements[i - 1] and place number i.
  void SetPlaces(const std::vector<int>& elements) {
    places.assign(elements.size(), MountingPlaceRecord());
    for (size_t i = 0; i < elements.size(); ++i) {
      memset(&places[i], 0, sizeof places[i]);
      places[i].list_element = elements[i];
      places[i].place_number = static_cast<int32_t>(i + 1);
      places[i].field_number = 1;
      snprintf(places[i].designation, sizeof places[i].designation, "P%zu", i + 1);
    }
    common::PlanData().places = places.data();
    common::PlanData().placeCount = static_cast<int>(places.size());
    common::PlanData().currentPlacePosition = 1;
  }

  std::string FieldFile(const char* name) { return FieldFolder(1) + "\\" + name; }

  // A list unit "<base>.Inf" of the field folder with the signature, left open on the unit.
  void MakeListUnit(int unit, const char* base, const char* signature) {
    const short levels[] = {256, 255, 255, 255, 255, 0};
    std::string path = FieldFile(base) + ".Inf";
    ASSERT_EQ(DataBaseUnitNewOpen(unit, path.c_str(), levels), 0);
    ASSERT_EQ(DataBaseNameWrite(unit, 0, 1, signature), 0);
  }

  // The signature of a closed unit file, read through a spare unit.
  std::string SignatureOf(const char* base) {
    std::string path = FieldFile(base) + ".Inf";
    if (DataBaseUnitOpen(40, path.c_str(), 0) < 0) return "<none>";
    char name[80] = {0};
    DataBaseNameRead(40, 0, 1, name, sizeof name);
    DataBaseUnitClose(40);
    return name;
  }

  bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  // The texts of the StrovanBoxQuestion calls so far, as "#id".
  std::vector<long long> BoxIds() {
    std::vector<long long> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
    return ids;
  }

  std::vector<MountingPlaceRecord> places;
};

// Bytes of a stored segment built field by field.
struct Bytes {
  std::vector<uint8_t> data;
  explicit Bytes(size_t size) : data(size, 0) {}
  template <class T>
  Bytes& Put(size_t at, T value) {
    memcpy(&data[at], &value, sizeof value);
    return *this;
  }
  Bytes& Text(size_t at, const char* text) {
    memcpy(&data[at], text, strlen(text) + 1);
    return *this;
  }
  Bytes& Fill(size_t at, size_t count, uint8_t value) {
    memset(&data[at], value, count);
    return *this;
  }
  int size() const { return static_cast<int>(data.size()); }
  const uint8_t* get() const { return data.data(); }
};

template <class T>
T At(const void* base, size_t offset) {
  T value;
  memcpy(&value, static_cast<const uint8_t*>(base) + offset, sizeof value);
  return value;
}

}  // namespace commontest

// The master-data pruning of a facility of 20 fields against reading its field stores and master
// databases once: each field holds 50 devices and a cable file of 50 cables, using half of the
// 200 device types and 100 cable constructs of the facility's databases. The run reads every
// device and cable once, walks the databases' lists and deletes and compresses what is unused, so
// it should cost a small multiple of the plain reads. The databases are put back between rounds,
// outside the timing.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "pruning/amputation_run.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace pruning_bench {

namespace {

const int kFields = testsupport::BenchmarkSize(20, 2);
const int kDevices = testsupport::BenchmarkSize(50, 5);
const int kTypes = 200;
const int kConstructs = 100;
const char kAll[] = "C:\\Projects\\Alpha1.All\\";

void WriteList(int unit, int level, int element, const char* tag, int tagLength, int itemSize,
               const std::vector<int>& numbers) {
  std::vector<uint8_t> b(static_cast<size_t>(tagLength + itemSize * 129), 0);
  memcpy(b.data(), tag, strlen(tag));
  for (size_t i = 0; i < numbers.size(); ++i) {
    uint8_t* at = b.data() + tagLength + i * static_cast<size_t>(itemSize);
    const int16_t n = static_cast<int16_t>(numbers[i]);
    memcpy(at, &n, 2);
    snprintf(reinterpret_cast<char*>(at + 2), static_cast<size_t>(itemSize - 2), "Item %i", numbers[i]);
  }
  DataNameListKI_Version(unit, level, itemSize, b.data(), element, static_cast<int>(numbers.size()), tag,
                             tagLength);
}

std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

std::string Bytes(const std::string& path) {
  std::string out;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
  CloseHandle(f);
  return out;
}

void PutBytes(const std::string& path, const std::string& bytes) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
}

struct BenchFacility {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  SystemStateBlock system{};
  std::string devices, cables;

  BenchFacility() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Alpha1");
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
    for (int field = 1; field <= kFields; ++field) WriteField(field);
    WriteDatabases();
    devices = Bytes(std::string(kAll) + "Keszulek.Msf");
    cables = Bytes(std::string(kAll) + "Kabelek.Msf");
  }
  ~BenchFacility() {
    common::Stores() = common::ProjectStoreState();
    common::Module() = common::ModuleState();
  }

  // Field n: kDevices devices of types 1..100 (nominal = 2 x type), one place whose cable file holds
  // kDevices cables of constructs 1..50.
  void WriteField(int field) {
    common::Stores().descriptions.field_state[field - 1] = 2;
    projexa::SetCurrentField(field);
    char folder[MAX_PATH];
    GetFieldFolderPath(folder);
    CreateDirectoryA(folder, nullptr);
    char path[MAX_PATH];
    MakeFieldFilePath("Mezo", ".Dat", path);
    const int unit = common::Stores().fieldUnit;
    const short levels[] = {256, 255, 255, 4096, 513, 0};
    DataBaseUnitNewOpen(unit, path, levels);
    DataBaseNameWrite(unit, 0, 1, "FieldData for Brinvexo STROVAN V100L");
    common::Stores().fieldOpen = true;
    common::Module().ond->field_store_writable = 1;
    common::DeviceModelState& d = common::Devices();
    d.codeCount = 1;
    d.codes[0].groupElement = 1;
    strcpy(d.codes[0].code, "K");
    WriteGroupIndexTable(unit);
    d.groupCount = kDevices;
    for (int i = 0; i < kDevices; ++i) {
      memset(&d.group[i], 0, sizeof d.group[i]);
      d.group[i].device = i + 1;
      snprintf(d.group[i].designation, sizeof d.group[i].designation, "-K%i", i + 1);
    }
    WriteDeviceGroupItems(unit, 1);
    for (int i = 0; i < kDevices; ++i) {
      ResetDeviceWorkRecords(1, 0, 0);
      d.work.typeReference = static_cast<int16_t>(1 + (field * 7 + i) % (kTypes / 2));
      d.work.nominalReference = static_cast<int16_t>(2 * d.work.typeReference);
      WriteDeviceWorkRecord(unit, i + 1, 1, 0, 0);
    }
    common::PlanDataState& plan = common::PlanData();
    LoadSzerhelyRecords();
    plan.placeCount = 1;
    plan.places[0].place_number = 1;
    plan.places[0].field_number = static_cast<uint8_t>(field);
    plan.places[0].list_element = -1;
    DataBaseSetSegmens(unit, 0, 2, 2);
    SaveSzerhelyRecords(0);
    LoadPlaceCableTable(field);
    common::CableFileState& c = common::CableFile();
    for (int i = 0; i < kDevices; ++i) {
      common::FillCableRecordFromDefaults();
      c.record.record.construction_index = static_cast<int16_t>(1 + i % (kConstructs / 2));
      c.table.entries[i].start_place = 1;
      c.table.entries[i].end_place = 1;
      WriteCableRecord(i, 1);
    }
    SavePlaceCableTable();
    DataBaseUnitClose(unit);
    common::Stores().fieldOpen = false;
    common::Module().ond->field_store_writable = 0;
  }

  // Devices: one main group, group and sub-group listing kTypes types of two nominals each;
  // cables: one group of kConstructs constructs.
  void WriteDatabases() {
    const short deviceLevels[] = {256, 1024, 2048, 8192, 16000, 0};
    DataBaseUnitNewOpen(30, (std::string(kAll) + "Keszulek.Msf").c_str(), deviceLevels);
    DataBaseNameWrite(30, 0, 1, common::kDeviceSignature);
    WriteList(30, 0, 1, "NameList_V10.0", 15, 39, {2});
    WriteList(30, 0, 2, "NameList_V10.0", 15, 39, {10});
    for (int part = 0; part < kTypes / 100; ++part)
      WriteList(30, 2, 20 + part, "TypeList_V10.0", 15, 43, Range(1 + part * 100, 100 + part * 100));
    WriteList(30, 1, 10, "NameList_V10.0", 15, 39, Range(20, 20 + kTypes / 100 - 1));
    for (int type = 1; type <= kTypes; ++type) {
      WriteList(30, 3, type, "NominalList_V10.0", 18, 69, {2 * type, 2 * type + 1});
      DataBaseNameWrite(30, 4, 2 * type, "nominal");
      DataBaseNameWrite(30, 4, 2 * type + 1, "nominal");
    }
    DataBaseUnitClose(30);
    const short cableLevels[] = {16, 256, 8192, 0};
    DataBaseUnitNewOpen(30, (std::string(kAll) + "Kabelek.Msf").c_str(), cableLevels);
    DataBaseNameWrite(30, 0, 1, common::kCableSignature);
    WriteList(30, 0, 1, "CableType_V10.0", 16, 31, {1});
    WriteList(30, 1, 1, "CableConstruct_V10.0", 21, 31, Range(1, kConstructs));
    for (int c = 1; c <= kConstructs; ++c) DataBaseNameWrite(30, 2, c, "construct");
    DataBaseUnitClose(30);
  }

  void PutBack() {
    PutBytes(std::string(kAll) + "Keszulek.Msf", devices);
    PutBytes(std::string(kAll) + "Kabelek.Msf", cables);
  }
};

projexa::AmputationOptions DevicesAndCables() {
  projexa::AmputationOptions o;
  o.terminals = o.cabinets = 0;
  return o;
}

void BM_PruneFacility(benchmark::State& state) {
  BenchFacility facility;
  for (auto _ : state) {
    state.PauseTiming();
    facility.PutBack();
    projexa::UsageMarks marks;
    projexa::PruneRun run;
    run.folder = kAll;
    run.marks = &marks;
    run.options = DevicesAndCables();
    state.ResumeTiming();
    projexa::RunDataAmputation(run);
    benchmark::DoNotOptimize(marks.deviceTypes.flags.data());
  }
  state.SetItemsProcessed(state.iterations() * kFields * kDevices);
}
BENCHMARK(BM_PruneFacility)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same field stores opened read-only with every device and cable read, and the two databases
// opened with every list read once.
void BM_ReadFacilityOnce(benchmark::State& state) {
  BenchFacility facility;
  std::vector<uint8_t> list(static_cast<size_t>(18 + 69 * 129));
  for (auto _ : state) {
    for (int field = 1; field <= kFields; ++field) {
      projexa::SetCurrentField(field);
      char path[MAX_PATH];
      MakeFieldFilePath("Mezo", ".Dat", path);
      const int unit = common::Stores().fieldUnit;
      if (DataBaseUnitOpen(unit, path, 0) < 0) continue;
      common::Stores().fieldOpen = true;
      LoadSzerhelyRecords();
      ReadGroupIndexTable(unit);
      ReadDeviceGroupItems(unit, 1);
      for (int i = 1; i <= kDevices; ++i) ReadDeviceWorkRecord(unit, i, 0, 0);
      if (LoadPlaceCableTable(field) == 2)
        for (int i = 0; i < kDevices; ++i) ReadCableRecord(i, 1);
      DataBaseUnitClose(unit);
      common::Stores().fieldOpen = false;
    }
    int count = 0;
    DataBaseUnitOpen(30, (std::string(kAll) + "Keszulek.Msf").c_str(), 0);
    for (int type = 1; type <= kTypes; ++type)
      DataNameListBE_Version(30, 3, static_cast<int>(list.size()), 69, 128, list.data(), type, &count,
                             "NominalList_V10.0", 18);
    for (int part = 0; part < kTypes / 100; ++part)
      DataNameListBE_Version(30, 2, static_cast<int>(list.size()), 43, 128, list.data(), 20 + part, &count,
                             "TypeList_V10.0", 15);
    DataBaseUnitClose(30);
    DataBaseUnitOpen(30, (std::string(kAll) + "Kabelek.Msf").c_str(), 0);
    DataNameListBE_Version(30, 1, static_cast<int>(list.size()), 31, 128, list.data(), 1, &count,
                           "CableConstruct_V10.0", 21);
    DataBaseUnitClose(30);
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kFields * kDevices);
}
BENCHMARK(BM_ReadFacilityOnce)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace pruning_bench

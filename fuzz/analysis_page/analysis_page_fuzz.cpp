// The connection walk of the plan analysis over a stored page: the input is a logical page element
// of the field store (its tag and its five planes, as the page store keeps them) and a block of
// the sheet's line records; the page is loaded through the page store's reader, the records are
// written into the sheet's store, and the six passes walk them. Damaged cells (targets off the
// grid, bus-wire indexes above 254, wires that loop) must end the walk without a fault. The same
// page then goes through the optical step (its page pass, linking and tracing): device and part
// codes, terminal points, strip entries and cable marks of any value must read nothing past the
// part, box or cable tables.
//
// Input: a 32-bit length n, n bytes of an element in the layout of fuzz::ElementInput, then line
// records, each a 32-bit graphic type, a point count byte and that many (x, y) doubles.
//
// With bit 31 of n set, the input is the optical step's alone: behind the page's element come a
// device element (a 32-bit length and an element of fuzz::ElementInput: the work record, the part
// table and the box table as segments 1 to 3), stored for every device the page's symbols name,
// and a cable file (a 32-bit length and its bytes), stored as the cable file of the current field
// and of every field the page's cable marks name; then the line records. Only the optical step runs.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/optical_part.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "circuit_sheet.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 1;
constexpr int kPage = 1;
constexpr size_t kMaxRecords = 64;

// The module's state with a field store open, the five planes allocated and the run flag set.
void Sheet() {
  static bool ready = [] {
    fuzz::CircuitSheetRecords& r = fuzz::CircuitSheet(kUnit);
    r.settings->connection_mark_radius = 1.5;
    r.host->logical_page_state = -1;
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
    // The current field's folder, for the cable files of the optical mode; every field of the
    // table is counted as field 1.
    static SystemStateBlock system{};
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    r.ond->system_state = &system;
    fuzz::MakeFolder("Projects/Proj.All/MEZO_1");
    for (int f = 0; f < 255; ++f) common::Stores().fieldTable.field_numbers[f] = 1;
    // Strip list entry 0 is an optical strip.
    const int32_t jack = 1 | (1 << 16);
    memcpy(common::PlanData().strips.optical_jack_codes[0], &jack, sizeof jack);
    return true;
  }();
  (void)ready;
  common::Module().ond->OperationRunFlag = 1;
  DrawingDataAdress(1);
  grafik_layers_clear();
}

using fuzz::Take;

// The line records of the input into the sheet's store.
void WriteRecords(const uint8_t* p, const uint8_t* end) {
  for (size_t r = 0; r < kMaxRecords; ++r) {
    int32_t graphicType = 0;
    uint8_t count = 0;
    if (!Take(p, end, &graphicType) || !Take(p, end, &count)) return;
    std::vector<DrawPoint> points;
    for (int i = 0; i < count; ++i) {
      DrawPoint q;
      if (!Take(p, end, &q.x) || !Take(p, end, &q.y)) return;
      points.push_back(q);
    }
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
  }
}

// The line records of the sheet's store in the input's layout.
std::string RecordBytes() {
  std::string out;
  const DrawingSettingsBlock* d = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord())->drawing_settings;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE || !record_data_read(DC_REC_LINE)) continue;
    const int32_t graphicType = GetGrafikType();
    const uint8_t count = static_cast<uint8_t>(d->elementPointCount > 255 ? 255 : d->elementPointCount);
    out.append(reinterpret_cast<const char*>(&graphicType), sizeof graphicType);
    out.push_back(static_cast<char>(count));
    for (int i = 0; i < count; ++i) out.append(reinterpret_cast<const char*>(&d->elementPoints[i]), 16);
  }
  return out;
}

constexpr uint32_t kOpticalMode = 1u << 31;
constexpr size_t kMaxOpticalTargets = 8;
constexpr int kDeviceLevel = 3;

// A length-prefixed block of the input: its bytes, cut to what is left.
bool TakeBlock(const uint8_t*& p, const uint8_t* end, const uint8_t** block, size_t* size) {
  uint32_t length = 0;
  if (!Take(p, end, &length)) return false;
  *size = length < static_cast<size_t>(end - p) ? length : static_cast<size_t>(end - p);
  *block = p;
  p += *size;
  return true;
}

// The device elements and cable files of the last optical input, taken away before the next.
struct OpticalInputFiles {
  std::vector<int> devices;
  std::vector<std::string> cableFiles;
};
OpticalInputFiles& OpticalWritten() {
  static OpticalInputFiles written;
  return written;
}

void ForgetOpticalInput() {
  OpticalInputFiles& w = OpticalWritten();
  for (int device : w.devices) DataBaseDeleteElem(kUnit, kDeviceLevel, device);
  for (const std::string& path : w.cableFiles) DeleteFileA(path.c_str());
  w = OpticalInputFiles();
}

void AddOpticalTarget(std::vector<int>* targets, int value) {
  if (targets->size() < kMaxOpticalTargets && std::find(targets->begin(), targets->end(), value) == targets->end())
    targets->push_back(value);
}

// The device element stored for every device the loaded page's symbol origins name, and the cable
// file for the current field and every field its cable marks name.
void StoreOpticalInput(const fuzz::ElementInput& device, const uint8_t* cables, size_t cableBytes) {
  std::vector<int> devices, fields = {1};
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const uint32_t halo = sheet::CellWord(sheet::Plane::Halo, column, row);
      if ((halo & 1u) == 0 || (halo & (1u << 17)) == 0) continue;
      const uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
      const int part = static_cast<int>((leir >> 1) & 0xFF);
      if (part <= 248) AddOpticalTarget(&devices, static_cast<int>((leir >> 9) & 0xFFF));
      if (part == 252) AddOpticalTarget(&fields, sheet::GetCellCableField(column, row));
    }
  OpticalInputFiles& w = OpticalWritten();
  for (int d : devices) {
    if (d < 1) continue;
    fuzz::WriteStoreElement(kUnit, kDeviceLevel, d, device);
    w.devices.push_back(d);
  }
  for (int field : fields) {
    char path[MAX_PATH];
    MakeCableFileName(path, field);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    DWORD done = 0;
    WriteFile(file, cables, static_cast<DWORD>(cableBytes), &done, nullptr);
    CloseHandle(file);
    w.cableFiles.push_back(path);
  }
}

void RunOpticalStep() {
  analyra::Optical().trace = true;
  analyra::BeginOpticalAnalysis();
  analyra::AnalyzeOpticalPage(kPage);
  analyra::LinkOpticalConnections();
  analyra::EndOpticalAnalysis();
}

// The optical mode: the page with the input's device element and cable file.
int OpticalInput(const uint8_t* p, const uint8_t* end, size_t elementBytes) {
  ForgetOpticalInput();
  const fuzz::ElementInput page = fuzz::ParseElementInput(p, elementBytes);
  p += elementBytes;
  const uint8_t* deviceBytes = nullptr;
  const uint8_t* cableBytes = nullptr;
  size_t deviceSize = 0, cableSize = 0;
  if (!TakeBlock(p, end, &deviceBytes, &deviceSize) || !TakeBlock(p, end, &cableBytes, &cableSize)) return 0;
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kPage, page);
  WriteRecords(p, end);
  hubrix_double::Reset();
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalJack", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  if (sheet::LoadLogicalPage(kPage) == sheet::kStoreDone) {
    StoreOpticalInput(fuzz::ParseElementInput(deviceBytes, deviceSize), cableBytes, cableSize);
    RunOpticalStep();
  }
  hubrix_double::Reset();
  ForgetOpticalInput();
  memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
  sheet::ClearLogicalPlanes();
  grafik_layers_clear();
  standin::ui::ClearEvents();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sheet();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  uint32_t length = 0;
  if (!Take(p, end, &length)) return 0;
  const bool optical = (length & kOpticalMode) != 0;
  length &= ~kOpticalMode;
  const size_t elementBytes = length < static_cast<size_t>(end - p) ? length : static_cast<size_t>(end - p);
  if (optical) return OpticalInput(p, end, elementBytes);
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kPage, fuzz::ParseElementInput(p, elementBytes));
  WriteRecords(p + elementBytes, end);
  analyra::ClearListsAtRunStart();
  const bool loaded = sheet::LoadLogicalPage(kPage) == sheet::kStoreDone;
  if (loaded) analyra::AnalyzePagePotentials();
  analyra::ClearListsAtRunEnd();
  if (loaded) RunOpticalStep();
  sheet::ClearLogicalPlanes();
  grafik_layers_clear();
  standin::ui::ClearEvents();
  return 0;
}

// The optical mode's seed: device 3's part at (40, 20) with the fibre ports (41, 18) and (41, 22)
// on its right edge, the first wired through the mark of core 1 of cable 1 to the optical
// terminal (60, 18) and on through core 2's mark to a page connection (75, 18); the device's
// element and the cable file as the system's writers store them.
void WriteOpticalSeed(fuzz::Seeds& seeds) {
  Sheet();
  sheet::ClearLogicalPlanes();
  LogicalGridPlanes& g = sheet::Planes();
  auto cell = [](uint32_t* plane, int c, int r) -> uint32_t& { return plane[r * kGridColumns + c]; };
  const uint32_t deviceCode = (3u << 9) | (1u << 1);
  cell(g.halo, 40, 20) = 1u | (1u << 17);
  cell(g.leir, 40, 20) = deviceCode;
  for (int r : {18, 22}) {
    cell(g.halo, 41, r) = 1u | (1u << 16);
    cell(g.leir, 41, r) = deviceCode;
  }
  for (int c = 41; c < 75; ++c) cell(g.kieg, c, 18) |= 2;
  for (int core : {1, 2}) {
    const int c = core == 1 ? 50 : 68;
    cell(g.halo, c, 18) = 1u | (1u << 17);
    cell(g.leir, c, 18) = 252u << 1;
    cell(g.wire, c, 18) = (1u << 3) | (static_cast<uint32_t>(core) << 9) | (1u << 15);
  }
  cell(g.halo, 60, 18) = 1u << 16;
  cell(g.leir, 60, 18) = (2u << 3) | (1u << 8);
  cell(g.halo, 75, 18) = 1u | (1u << 17);
  cell(g.leir, 75, 18) = 253u << 1;
  cell(g.wire, 75, 18) = 1u | (2u << 7) | (5u << 16) | (5u << 24);
  sheet::MarkLogicalPageChanged();
  sheet::SaveLogicalPage(kPage);
  const std::string page = fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, kPage));
  sheet::ClearLogicalPlanes();

  ResetDeviceWorkRecords(1, 1, 1);
  snprintf(common::CurrentDevice().designation, sizeof common::CurrentDevice().designation, "U1");
  common::CurrentDevice().symbolPartCount = 1;
  const float rect[4] = {-5, -10, 5, 10};
  testsupport::SetOpticalPart(common::CurrentParts().parts[0], rect, {{"ATx", 5, 10, true}, {"BRx", 5, -10, true}});
  WriteDeviceWorkRecord(kUnit, 3, 1, 1, 1);
  // The work record, the part table and the box table; the part table cut behind its one part
  // and the box table behind its version (the rest of a table read short stays empty; a device
  // without terminal points reads no box table).
  fuzz::ElementInput stored = fuzz::ReadStoreElement(kUnit, kDeviceLevel, 3);
  stored.segments.resize(3);
  stored.segments[0].resize(sizeof(DeviceWorkRecord));
  stored.segments[1].resize(6 + sizeof(DevicePartRecord));
  stored.segments[2].resize(6);
  const std::string device = fuzz::ElementInputBytes(stored);
  DataBaseDeleteElem(kUnit, kDeviceLevel, 3);
  memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));

  fuzz::RemoveFile("Projects/Proj.All/MEZO_1/Kabelok.1");
  LoadPlaceCableTable(1);
  CableTableEntry& entry = common::CableFile().table.entries[0];
  entry.start_place = entry.end_place = 1;
  entry.sequence = 1;
  common::FillCableRecordFromDefaults();
  CableRecord& record = common::CableFile().record.record;
  record.core_count = 2;
  record.flags = 1;
  snprintf(record.cable_name, sizeof record.cable_name, "LWL1");
  WriteCableRecord(0, 2);
  SavePlaceCableTable();
  const std::string cables = fuzz::ReadFile("Projects/Proj.All/MEZO_1/Kabelok.1");
  fuzz::RemoveFile("Projects/Proj.All/MEZO_1/Kabelok.1");

  auto block = [](const std::string& bytes) {
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + bytes;
  };
  const uint32_t head = static_cast<uint32_t>(page.size()) | kOpticalMode;
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  bytes += page + block(device) + block(cables);
  seeds.push_back({"optical_page_with_device_and_cables.bin", bytes});
}

// Generated analysis pages as the page store writes them, with their wire and rail lines.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int page : {1, 2}) {
    Sheet();
    testsupport::GenerateAnalysisPage(page, 2);
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(kPage);
    const std::string element = fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, kPage));
    const uint32_t length = static_cast<uint32_t>(element.size());
    std::string bytes(reinterpret_cast<const char*>(&length), sizeof length);
    bytes += element + RecordBytes();
    seeds.push_back({"generated_page_" + std::to_string(page) + ".bin", bytes});
    sheet::ClearLogicalPlanes();
  }
  WriteOpticalSeed(seeds);
}

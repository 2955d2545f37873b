// The first phase of the master-data pruning (see field_usage.h).
#include "pruning/field_usage.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <tabulon.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/placed_device_fields.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "libs/recordgroups/record_groups.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/run_planes.h"
#include "lists/cable_list.h"
#include "lists/device_list.h"

namespace projexa {

namespace {

// Fixed-size record fields may fill their whole room without a terminator, so the length is
// bounded by the room instead of being left to strlen.
std::string Text(const char* text, size_t room) { return std::string(text, strnlen(text, room)); }

std::string Joined(const std::string& first, const std::string& second) { return first + " - " + second; }

// The comparison ends at the field's room, so a group text that fills it without a terminator is
// not read past its end.
bool IsOtherGroup(const char* group, size_t room) {
  return strncmp(group, OtherCableGroup(), room) == 0;
}

// The field's store, opened for reading only: the pruning changes nothing in a field. An empty
// text when it opened, else what failed.
std::string OpenFieldForReading(int field) {
  common::ProjectStoreState& s = common::Stores();
  // All fields go through the same unit, so the previous field's store is closed before the next
  // one is opened on it. The flag is cleared at once: every failing return below then leaves it
  // false.
  if (s.fieldOpen) DataBaseUnitClose(s.fieldUnit);
  s.fieldOpen = false;
  SetCurrentField(field);
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(s.fieldUnit, path, 0) < 0) return path;
  // The zeroed buffer and the length reduced by one keep the signature terminated even when the
  // stored text is longer than 63 characters.
  char signature[64] = {0};
  if (DataBaseNameRead(s.fieldUnit, 0, 1, signature, sizeof signature - 1) < 0 ||
      !common::IsAcceptedFieldSignature(signature)) {
    // fieldOpen is still false here, so CloseField would pass this unit over; it has to be closed
    // on the spot.
    DataBaseUnitClose(s.fieldUnit);
    return path;
  }
  s.fieldOpen = true;
  return std::string();
}

// Can be called with no field open. While walking, each field's store is closed by the next
// OpenFieldForReading; this closes the last one.
void CloseField() {
  common::ProjectStoreState& s = common::Stores();
  if (s.fieldOpen) DataBaseUnitClose(s.fieldUnit);
  s.fieldOpen = false;
}

// The entries of the device list read last: an other-group entry marks a material, any other a
// device nominal (device lists) or a terminal type (terminal lists). Entries carrying a maker name
// are passed over.
void MarkDeviceListEntries(PruneRun& run, bool terminals) {
  UsageMarks& m = *run.marks;
  const DeviceList& l = DeviceLists();
  // The count comes with the loaded list, so it is brought into 0..kDeviceListRecords before it
  // indexes the records: -1 gives no entries, a too large one gives the full array.
  const int count = l.header.count < 0 ? 0 : (l.header.count > kDeviceListRecords ? kDeviceListRecords : l.header.count);
  for (int i = 0; i < count && !run.Stopped(); ++i) {
    const DeviceListRecord& r = l.records[i];
    if (r.maker[0]) continue;
    if (IsOtherGroup(r.group, sizeof r.group)) {
      m.materials.Mark(r.second_number);
    } else if (terminals) {
      m.terminalTypes.Mark(r.second_number);
    } else {
      m.deviceNominals.Mark(r.second_number);
    }
  }
}

// The files of the data folder with the extension ("*.Kab"), plain or archive attribute.
template <typename Visit>
bool ForEachListFile(const PruneRun& run, const char* extension, Visit visit) {
  WIN32_FIND_DATAA found;
  const std::string pattern = run.folder + "*" + extension;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  // A folder without a matching file has nothing to visit, and that counts as read, not as a
  // failure.
  if (search == INVALID_HANDLE_VALUE) return true;
  bool read = true;
  do {
    // In a do-while, continue goes on to the condition, so FindNextFileA still moves to the next
    // file after a passed-over entry.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    std::string name = found.cFileName;
    // The visitor gets the name without its extension, "Main" for "Main.Kab", and adds the
    // extension again when it names a file that failed.
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    // A refused file ends the search with false. A stop also ends it, but leaves the result true,
    // so callers must ask run.Stopped() themselves.
    if (!visit(name)) read = false;
  } while (read && !run.Stopped() && FindNextFileA(search, &found));
  FindClose(search);
  return read;
}

}  // namespace

// Applies the same state test as the loop in CollectFieldUsage, so the result is the number of
// fields that walk would open. Field numbers start at 1, the state array at 0.
int CountPlannedFields() {
  const common::ProjectStoreState& s = common::Stores();
  int fields = 0;
  for (int field = 1; field <= 255; ++field)
    if (s.descriptions.field_state[field - 1] == 2) ++fields;
  return fields;
}

// Goes down three levels: the group index table gives the designation codes, each code's group
// element gives its items, and each item gives a device record. Every read leaves its result in
// the shared device state, so a record's references are marked before the next one is read.
void MarkFieldDeviceUsage(PruneRun& run) {
  UsageMarks& m = *run.marks;
  const int unit = common::Stores().fieldUnit;
  common::DeviceModelState& d = common::Devices();
  const bool materials = run.options.Materials();
  const bool circuit = run.options.Circuit();
  const bool singleLine = run.options.Single();
  if (ReadGroupIndexTable(unit) >= 0) {
    const int codes = d.codeCount < 0 ? 0 : (d.codeCount > DESIGNATION_CODES ? DESIGNATION_CODES : d.codeCount);
    for (int c = 0; c < codes && !run.Stopped(); ++c) {
      const int groupElement = d.codes[c].groupElement;
      if (groupElement < 1 || ReadDeviceGroupItems(unit, groupElement) < 0) continue;
      const int items = d.groupCount < 0 ? 0 : (d.groupCount > DESIGNATION_GROUP_ITEMS ? DESIGNATION_GROUP_ITEMS : d.groupCount);
      for (int i = 0; i < items && !run.Stopped(); ++i) {
        // Copied and not referenced, so the designation shown below does not depend on what the
        // record read does to the shared group buffer.
        const DesignationGroupItem item = d.group[i];
        // The argument is 1 under the same condition that lets the symbol parts be used below;
        // without the circuit pass d.parts is not touched.
        if (item.device < 1 || ReadDeviceWorkRecord(unit, item.device, circuit ? 1 : 0, 0) < 0) continue;
        const DeviceWorkRecord& w = d.work;
        run.Show(Joined(Text(item.designation, sizeof item.designation), Text(w.deviceName, sizeof w.deviceName)));
        m.deviceTypes.Mark(w.typeReference);
        m.deviceNominals.Mark(w.nominalReference);
        // The sub-devices are taken from the front, and the first reference of 0 or less ends the
        // list: 12, 7, 0, 9 marks 12 and 7.
        for (int p = 0; p < DEVICE_SUB_DEVICES && w.subTypeReferences[p] > 0; ++p) {
          m.deviceTypes.Mark(w.subTypeReferences[p]);
          m.deviceNominals.Mark(w.subSecondReferences[p]);
        }
        // The equipment's single-line symbol (a certified one is above the table).
        if (singleLine) m.singleLineSymbols.Mark(w.value_35);
        if (circuit) {
          const int parts = w.symbolPartCount < 0 ? 0 : (w.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS : w.symbolPartCount);
          for (int p = 0; p < parts; ++p) m.circuitSymbols.Mark(d.parts.parts[p].symbolNumber);
        }
        // The entries end at the first amount that is not positive. The codes are collected as
        // texts here; PruneMaterialDataBase turns them into material marks later, through its code
        // index.
        if (materials)
          for (int e = 0; e < DEVICE_COST_ENTRIES && w.costAmounts[e] > 0; ++e)
            AddUsedMaterialCode(m, Text(w.costCodes[e], sizeof w.costCodes[e]).c_str());
      }
    }
  }
  run.Advance();
}

bool MarkCircuitPageSymbols(PruneRun& run) {
  // The page kind must be chosen before the counts are loaded, because the total is taken from the
  // page state right after.
  SetPageListKind1To4(2);
  LoadPlanPageCounts();
  const int total = common::Pages().pageCount;
  const sheet::RunPlanes planes;
  const LogicalGridPlanes& g = sheet::Planes();
  bool read = true;
  for (int page = 1; page <= total && !run.Stopped(); ++page) {
    // Page 3 of 12 gives "3./12."; two full-length ints with the dots and slash still fit. The
    // same text tells the page in the failure message.
    char text[32];
    snprintf(text, sizeof text, "%i./%i.", page, total);
    run.Show(text);
    // A page that cannot be read would lose every symbol only it shows.
    if (sheet::LoadLogicalPage(page) == sheet::kStoreFailed) {
      char path[MAX_PATH];
      MakeFieldFilePath("Mezo", ".Dat", path);
      run.failure = std::string(path) + " " + text;
      read = false;
      break;
    }
    // A library symbol's origin cell: element and origin flags, no device part; the symbol's
    // number is where a part's cell holds its device.
    constexpr uint32_t kOriginCell = schemora::kHaloElement | schemora::kHaloOrigin;
    for (int i = 0; i < kGridCells; ++i) {
      if ((g.halo[i] & kOriginCell) != kOriginCell || ((g.leir[i] >> 1) & 0xFF) != 0) continue;
      // The number is the 12 bits from bit 9 up, 0..4095. A leir value of 0x2400 has bits 1 to 8
      // clear and gives 0x2400 >> 9 = 18, so symbol 18 is marked.
      run.marks->circuitSymbols.Mark(static_cast<int>((g.leir[i] >> 9) & 0xFFF));
    }
  }
  run.Advance();
  return read;
}

namespace {

constexpr int kPlainSymbolGraphicType = 200000;
constexpr int kEquipmentGraphicType = 640000;
constexpr int kSingleLineSymbolKind = 5;
constexpr int kPageStoreBytes = 2048000;

// A store of its own installed as the sheet while a page is read, so that the sheet the user works
// on is left as it is.
class PrivateSheetStore {
 public:
  // When the memory cannot be had, the constructor leaves before the installed sheet is touched,
  // and ready() tells the caller; otherwise the sheet in place is remembered for the destructor.
  PrivateSheetStore() {
    memset(&store_, 0, sizeof store_);
    ready_ = LockPageMemoryAll(&store_, "PrunePage", 0, kPageStoreBytes, 0) == 0;
    if (!ready_) return;
    DrawingDataAdress(1);
    previous_ = DrawingDataAdressExt(&store_, 1);
  }
  ~PrivateSheetStore() {
    if (!ready_) return;
    // The previous sheet goes back before the private memory is released, so that the installed
    // address does not point at released memory.
    DrawingDataAdressExt(previous_, 1);
    DrawingDataAdress(1);
    UnLockPageMemoryAll(&store_);
  }
  // A copy would put the previous sheet back and release the same memory a second time.
  PrivateSheetStore(const PrivateSheetStore&) = delete;
  PrivateSheetStore& operator=(const PrivateSheetStore&) = delete;
  bool ready() const { return ready_; }

 private:
  DrawingStoreDescriptor store_;
  DrawingStoreDescriptor* previous_ = nullptr;
  bool ready_ = false;
};

// The single-line symbols the symbol groups of the sheet name: a placed symbol (200000) or an
// equipment (640000) of kind 5, numbers 1..2048 (a certified one, above 2048, is no symbol of the
// facility's store).
void MarkSheetSymbolGroups(MarkTable& marks) {
  // Walks whatever sheet is installed, from its first record on; a type of 0 ends the walk. The
  // page must therefore be loaded into the private store before the call.
  rewind_record();
  for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type != 0; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
    const int graphicType = GetGrafikType();
    if (graphicType != kPlainSymbolGraphicType && graphicType != kEquipmentGraphicType) continue;
    // Reading the head comes first: GroupHeadSymbol takes no argument and tells the symbol of the
    // head read last.
    if (!recordgroups::ReadGroupHeadAt(get_record_adress(DC_ADDRESS_CURRENT))) continue;
    const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
    if (symbol.kind == kSingleLineSymbolKind) marks.Mark(symbol.number);
  }
}

}  // namespace

bool MarkSingleLinePageSymbols(PruneRun& run) {
  SetPageListKind6();
  LoadPlanPageCounts();
  const int total = common::Pages().pageCount;
  bool read = true;
  // One private store serves all pages of the field, and its destructor brings the user's sheet
  // back however the loop ends.
  const PrivateSheetStore sheet;
  for (int page = 1; page <= total && !run.Stopped(); ++page) {
    char text[32];
    snprintf(text, sizeof text, "%i./%i.", page, total);
    run.Show(text);
    char folder[MAX_PATH], name[MAX_PATH];
    MakePlanPageFileName(page, folder, name);
    const std::string path = std::string(folder) + name;
    // A page never drawn has no file; one that is there but does not load would lose every
    // symbol only it shows.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    // The store is tested here and not before the loop, so a field whose pages were never drawn
    // passes even without it; it is a failure once there is a page to load.
    if (!sheet.ready() || LoadStrovanTervlap(0, common::kPlanPageSignature, folder, name, nullptr, 0, 0) == 0) {
      run.failure = path;
      read = false;
      break;
    }
    MarkSheetSymbolGroups(run.marks->singleLineSymbols);
  }
  run.Advance();
  return read;
}

bool MarkPlacedDeviceSymbols(PruneRun& run) {
  const AmputationOptions& o = run.options;
  char path[MAX_PATH];
  MakeFieldFilePath("PlaceAparat", ".Inf", path);
  // A field without placed devices has no file; one that is there but cannot be opened would
  // lose every symbol only its lists name.
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    run.Advance();
    return true;
  }
  // -1 is the success value here, unlike the other openers in this walk, where a negative result
  // means failure.
  if (OpenPlaceAparatFile(0) != -1) {
    run.failure = path;
    run.Advance();
    return false;
  }
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 1; p <= plan.placeCount && plan.places && !run.Stopped(); ++p) {
    if (plan.places[p - 1].place_number < 1) continue;
    // Both segments are loaded into the same shared buffer, so the first one's items are marked
    // before the second is loaded.
    for (int segment : {2, 1}) {
      LoadPlacedDevices(p, 0, segment);
      const PlacedDeviceBuffer& list = common::PlacedDevices();
      const int count = list.count < 0 ? 0 : (list.count > kPlacedDeviceItems ? kPlacedDeviceItems : list.count);
      // Besides skipping empty lists, this guards the access to items[0] below.
      if (count < 1) continue;
      // The list holds no deleted mark of its own: every item's symbol counts, so that nothing a
      // list names is lost.
      if (o.On(o.cabinets)) run.marks->cabinetSymbols.Mark(common::PlacedInt16(list.items[0], common::placed::kSymbol));
      // Item 0 is the cabinet and was dealt with above, so a list of one item marks no place
      // symbol.
      if (o.Place())
        for (int i = 1; i < count; ++i)
          run.marks->placeSymbols.Mark(common::PlacedInt16(list.items[i], common::placed::kSymbol));
    }
  }
  DataBaseUnitClose(15);
  run.Advance();
  return true;
}

void MarkPlaceCableTypes(PruneRun& run) {
  const common::PlanDataState& plan = common::PlanData();
  common::CableFileState& cables = common::CableFile();
  // Several mounting places can carry the same field number; each number's cable file is read
  // once. The 256 flags cover the accepted numbers 1..254.
  bool seen[256] = {false};
  for (int p = 0; p < plan.placeCount && plan.places && !run.Stopped(); ++p) {
    const int n = plan.places[p].field_number;
    if (plan.places[p].place_number < 1 || n < 1 || n > 254 || seen[n]) continue;
    seen[n] = true;
    // Only a cable file that is there is read: the loader makes a missing one.
    char path[MAX_PATH];
    MakeCableFileName(path, n);
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) continue;
    // A cable file that is there but cannot be read would lose every construct only it uses.
    if (LoadPlaceCableTable(n) != 2) {
      // There is no return value to carry the failure: CollectFieldUsage looks at run.failure
      // after the markers and gives up the walk when it is set.
      run.failure = path;
      break;
    }
    for (int c = 0; c < kCableEntries && !run.Stopped(); ++c) {
      if (cables.table.entries[c].record_offset == 0 || ReadCableRecord(c, 1) != 2) continue;
      const CableRecord& r = cables.record.record;
      run.Show(Joined(Text(r.cable_name, sizeof r.cable_name), Text(r.field_id, sizeof r.field_id)));
      run.marks->cableTypes.Mark(r.construction_index);
    }
  }
  run.Advance();
}

void MarkTerminalStripUsage(PruneRun& run) {
  const common::PlanDataState& plan = common::PlanData();
  if (LoadTerminalStripList() >= 0) {
    const TerminalStripList& s = plan.strips;
    for (int e = 0; e < kTerminalStrips && !run.Stopped(); ++e) {
      if (s.order[e] <= 0) continue;
      run.Show(Joined(Text(s.names[e], sizeof s.names[e]), Text(s.part_codes[e], sizeof s.part_codes[e])));
      // Group and type are marked separately, because PruneTerminalDataBase keeps a marked group
      // even when none of its types is left.
      run.marks->terminalGroups.Mark(s.type_numbers[e]);
      run.marks->terminalTypes.Mark(s.part_numbers[e]);
    }
  }
  run.Advance();
}

void MarkPlaceListUsage(PruneRun& run) {
  common::PlanDataState& plan = common::PlanData();
  const int remembered = plan.currentPlacePosition;
  for (int p = 1; p <= plan.placeCount && plan.places && !run.Stopped(); ++p) {
    const MountingPlaceRecord& place = plan.places[p - 1];
    if (place.place_number < 1 || place.list_element < 1) continue;
    // The list loader is told the kind of list but not the place, so the current position is set
    // first. It is global state, which is why the old value is put back after the loop.
    plan.currentPlacePosition = p;
    if (run.options.On(run.options.devices)) {
      LoadDeviceListFromStore(0);
      // Device and terminal lists arrive in the same DeviceLists() buffer, so these entries are
      // marked before the terminal list replaces them.
      MarkDeviceListEntries(run, false);
    }
    if (run.options.On(run.options.terminals)) {
      LoadDeviceListFromStore(1);
      MarkDeviceListEntries(run, true);
    }
  }
  plan.currentPlacePosition = remembered;
  run.Advance();
}

bool MarkCableFileUsage(PruneRun& run) {
  const bool read = ForEachListFile(run, ".Kab", [&](const std::string& name) {
    if (LoadCableListFile(name.c_str()) != 1) {
      run.failure = run.folder + name + ".Kab";
      return false;
    }
    const CableList& l = CableLists();
    // Bounded by both the count and the records really held, so a count larger than the vector
    // does not read past it.
    for (int i = 0; i < l.count && i < static_cast<int>(l.records.size()) && !run.Stopped(); ++i) {
      const CableListRecord& r = l.records[static_cast<size_t>(i)];
      if (r.skip) continue;
      if (IsOtherGroup(r.group, sizeof r.group)) {
        run.marks->materials.Mark(r.cable_type);
      } else {
        run.marks->cableTypes.Mark(r.cable_type);
      }
    }
    return true;
  });
  // Releases the list loaded last; it runs after a failure or a stop as well.
  FreeCableList();
  run.Advance();
  return read;
}

bool MarkListFileUsage(PruneRun& run) {
  bool read = true;
  for (const char* extension : {".Kes", ".Mis"}) {
    // A failure with the first extension must not be overwritten by a successful pass over the
    // second.
    if (!read || run.Stopped()) break;
    read = ForEachListFile(run, extension, [&](const std::string& name) {
      if (LoadDeviceListFile(name.c_str(), extension) != 1) {
        run.failure = run.folder + name + extension;
        return false;
      }
      MarkDeviceListEntries(run, false);
      return true;
    });
  }
  return read;
}

bool CollectFieldUsage(PruneRun& run) {
  const AmputationOptions& o = run.options;
  // With no database chosen there is nothing to collect, and false keeps the pruning from
  // starting.
  if (!o.AnyDatabase()) return false;
  const common::ProjectStoreState& s = common::Stores();
  // Kept as a copy, since the data folder is switched to the run's folder next. From there on
  // every path leads to the line that restores it, so no return may be added in between.
  const std::string dataFolder = common::DataFolder();
  common::SetDataFolder(run.folder.c_str());
  bool complete = true;
  for (int field = 1; field <= 255 && complete && !run.Stopped(); ++field) {
    if (s.descriptions.field_state[field - 1] != 2) continue;
    std::string failed = OpenFieldForReading(field);
    // The mounting places are loaded after the store is open and before the markers, which go
    // through them by place number.
    if (failed.empty() && LoadSzerhelyRecords() < 0) {
      char path[MAX_PATH];
      MakeFieldFilePath("Mezo", ".Dat", path);
      failed = path;
    }
    if (!failed.empty()) {
      run.failure = failed;
      complete = false;
      break;
    }
    const bool devices = o.On(o.devices);
    if (devices) MarkFieldDeviceUsage(run);
    // Each later marker runs only while the ones before it were complete and no stop was asked, so
    // the first failure's text stays in run.failure.
    if (!run.Stopped() && o.Circuit() && !MarkCircuitPageSymbols(run)) complete = false;
    if (complete && !run.Stopped() && o.Single() && !MarkSingleLinePageSymbols(run)) complete = false;
    if (complete && !run.Stopped() && o.On(o.cables)) MarkPlaceCableTypes(run);
    if (complete && !run.Stopped() && o.On(o.terminals)) MarkTerminalStripUsage(run);
    if (complete && !run.Stopped() && (o.Place() || o.On(o.cabinets)) && !MarkPlacedDeviceSymbols(run)) complete = false;
    // Needed for either choice: the place lists name both devices and terminals, and
    // MarkPlaceListUsage picks the lists by the options itself.
    if (complete && !run.Stopped() && (devices || o.On(o.terminals))) MarkPlaceListUsage(run);
    // Catches failures of the markers that return nothing, such as an unreadable cable file in
    // MarkPlaceCableTypes.
    if (!run.failure.empty()) complete = false;
  }
  CloseField();
  if (complete && !run.Stopped() && o.On(o.cables)) complete = MarkCableFileUsage(run);
  if (complete && !run.Stopped() && o.On(o.devices)) complete = MarkListFileUsage(run);
  common::SetDataFolder(dataFolder.c_str());
  // A stopped walk gives false even when everything read so far was complete: with part of the
  // marks missing, items still in use would look unused.
  return complete && !run.Stopped();
}

}  // namespace projexa

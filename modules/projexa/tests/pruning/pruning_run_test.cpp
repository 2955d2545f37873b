// A whole pruning run over a facility: the devices, cable and list files of its field mark what
// its ".All" folder's databases keep; a field store or list file that cannot be read, or a stop
// during the collection, leaves every database byte-identical; materials are kept by the codes of
// the kept items' material lists.
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/default_cable.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/placed_device_fields.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "libs/recordgroups/record_groups.h"
#include "libs/sheet/cell_bits.h"
#include "lists/cable_list.h"
#include "projexa_fixture.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "pruning_lists.h"
#include "pruning/amputation_run.h"
#include "pruning/field_usage.h"

namespace projexatest {
namespace {

// Builds a small facility on disk, prunes it, and reads the databases and state files back. The
// fixture's Write methods lay out one field and the databases it refers to; run and marks then
// carry the job into RunDataAmputation. PruningRunTest calls that directly, while
// PruningCommandTest reaches the pruning through command 21001 and dialogs answered in advance.
// Databases are written through unit 30 and read back through 31, with the unit closed in between.
// The field store's flags are shared global state, so the methods that write to it drop them again
// when they finish.
const char kPruningRunAll[] = "C:\\Projects\\Alpha1.All\\";

// CREATE_ALWAYS empties an existing file first, so 64 bytes written over a longer cable file leave
// no tail of the old content.
void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
}

// The common start of the tests: field 1 uses type 5, nominal 7 and construct 3, while type 6,
// nominal 8, construct 4 and the whole Lamps branch are unused. Materials and symbols are added by
// the tests that need them, before the run.
class PruningRunTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Alpha1", "Alpha1", kCurrentSignature);
    strcpy(system.project_name, "Alpha1");
    // Index 0 is field 1. State 2 makes the run expect a store for the field; a later case sets
    // index 1 to 2 and gets a failure naming MEZO_2.
    common::Stores().descriptions.field_state[0] = 2;
    projexa::SetCurrentField(1);
    WriteField();
    WriteDevices();
    WriteCables();
    run.folder = kPruningRunAll;
    // run holds a pointer to the member marks, so a test that prunes more than once renews the
    // value of marks and leaves the pointer alone.
    run.marks = &marks;
  }
  void TearDown() override {
    common::SetDataFolder("ZarvoWin32\\Data\\");
    ProjexaFixture::TearDown();
  }

  // Field 1: one device of type 5 with nominal 7 (a material line "MAT-1"), and a mounting place
  // whose cable file holds a cable of construct 3.
  void WriteField() {
    const std::string store = std::string(kPruningRunAll) + "MEZO_1\\Mezo.Dat";
    const int unit = common::Stores().fieldUnit;
    ASSERT_EQ(DataBaseUnitOpen(unit, store.c_str(), 1), 0);
    // The unit is opened directly here, so the flags that mark the field store as writable and
    // open are set by hand. They are dropped again once the unit is closed, and the run starts
    // with a closed store.
    ond->field_store_writable = 1;
    common::Stores().fieldOpen = true;
    common::DeviceModelState& d = common::Devices();
    d.codeCount = 1;
    // The chain to the device: code "K" points to group element 1, the group written below under
    // that element names device 1, and device 1's work record refers to type 5 and nominal 7.
    d.codes[0].groupElement = 1;
    strcpy(d.codes[0].code, "K");
    ASSERT_GE(WriteGroupIndexTable(unit), 0);
    d.groupCount = 1;
    memset(&d.group[0], 0, sizeof d.group[0]);
    d.group[0].device = 1;
    strcpy(d.group[0].designation, "-K1");
    ASSERT_GE(WriteDeviceGroupItems(unit, 1), 0);
    // The reset comes before the two references are set, since it would otherwise clear them.
    ResetDeviceWorkRecords(1, 0, 0);
    d.work.typeReference = 5;
    d.work.nominalReference = 7;
    ASSERT_GE(WriteDeviceWorkRecord(unit, 1, 1, 0, 0), 0);
    common::PlanDataState& plan = common::PlanData();
    ASSERT_EQ(LoadSzerhelyRecords(), 2);
    plan.placeCount = 1;
    plan.places[0].place_number = 1;
    plan.places[0].field_number = 1;
    // No list element yet; WriteSymbolUse changes this to 1 when it gives the place its placed
    // devices.
    plan.places[0].list_element = -1;
    DataBaseSetSegmens(unit, 0, 2, 2);
    ASSERT_GE(SaveSzerhelyRecords(0), 0);
    LoadPlaceCableTable(1);
    common::CableFileState& c = common::CableFile();
    common::FillCableRecordFromDefaults();
    // Set after the defaults are filled in, so construct 3 replaces whatever construct the default
    // cable names.
    c.record.record.construction_index = 3;
    // The cable starts and ends at place 1, the one place of the field, whose table was loaded
    // above.
    c.table.entries[0].start_place = 1;
    c.table.entries[0].end_place = 1;
    ASSERT_EQ(WriteCableRecord(0, 1), 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
    DataBaseUnitClose(unit);
    ond->field_store_writable = 0;
    common::Stores().fieldOpen = false;
  }

  // Each list's numbers are the elements that hold the next list. The used path runs from group 2
  // through 10 and 20 to type 5 and nominal 7. On the same path type 6 and nominal 8 are unused,
  // which tests pruning inside a kept branch. Group 3 leads through 11, 21 and type 12 to nominal
  // 13 with no use anywhere, so the whole branch has to go from the top list down.
  void WriteDevices() {
    const short levels[] = {256, 1024, 2048, 8192, 16000, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(30, (std::string(kPruningRunAll) + "Keszulek.Msf").c_str(), levels), 0);
    DataBaseNameWrite(30, 0, 1, common::kDeviceSignature);
    WriteList(30, 0, 1, "NameList_V10.0", 15, 39, {{2, "Motors"}, {3, "Lamps"}});
    WriteList(30, 0, 2, "NameList_V10.0", 15, 39, {{10, "AC"}});
    WriteList(30, 0, 3, "NameList_V10.0", 15, 39, {{11, "LED"}});
    WriteList(30, 1, 10, "NameList_V10.0", 15, 39, {{20, "Small"}});
    WriteList(30, 1, 11, "NameList_V10.0", 15, 39, {{21, "Spot"}});
    WriteList(30, 2, 20, "TypeList_V10.0", 15, 43, {{5, "TypeA"}, {6, "TypeB"}});
    WriteList(30, 2, 21, "TypeList_V10.0", 15, 43, {{12, "Spot1"}});
    WriteList(30, 3, 5, "NominalList_V10.0", 18, 69, {{7, "1kW\t230V\tIP54"}, {8, "2kW\t400V\tIP55"}});
    WriteList(30, 3, 6, "NominalList_V10.0", 18, 69, {{9, "3kW"}});
    WriteList(30, 3, 12, "NominalList_V10.0", 18, 69, {{13, "5W"}});
    for (int n : {7, 8, 9, 13}) DataBaseNameWrite(30, 4, n, "nominal");
    // Nominal 7's material list names "MAT-1"; nominal 8's (deleted with it) "MAT-2".
    for (int n : {7, 8}) {
      // The cost record is one shared buffer: it is read for nominal n, changed in its first line,
      // and written back to the same element. The material code in that line is what ties a
      // nominal to the material database.
      CostDataRecord& cost = common::ElementRecords().cost;
      ReadCostData(30, 4, n, 3);
      cost.lineValues[0] = 1;
      strcpy(cost.lineCodes[0], n == 7 ? "MAT-1" : "MAT-2");
      ASSERT_GE(WriteCostData(30, 4, n, 3), 0);
    }
    DataBaseUnitClose(30);
  }

  // Construct 3 is the one the field's cable uses. Construct 4 is unused until a test adds a cable
  // list file that names it.
  void WriteCables() {
    const short levels[] = {16, 256, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(30, (std::string(kPruningRunAll) + "Kabelek.Msf").c_str(), levels), 0);
    DataBaseNameWrite(30, 0, 1, common::kCableSignature);
    WriteList(30, 0, 1, "CableType_V10.0", 16, 31, {{1, "Power"}});
    WriteList(30, 1, 1, "CableConstruct_V10.0", 21, 31, {{3, "NYY 3x1.5"}, {4, "NYY 5x2.5"}});
    for (int c : {3, 4}) DataBaseNameWrite(30, 2, c, "construct");
    DataBaseUnitClose(30);
  }

  // The material database: one group, one sub-group, materials 1 "MAT-1", 2 "MAT-2", 3 "MAT-3".
  void WriteMaterials() {
    // Material m carries the code "MAT-m", so a number left in the list after a run tells directly
    // which code was kept. SetUp does not call this method; without the call the run finds no
    // material database.
    const short levels[] = {16, 64, 256, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(30, (std::string(kPruningRunAll) + "Anyagok.Msf").c_str(), levels), 0);
    DataBaseNameWrite(30, 0, 1, common::kMaterialSignature);
    WriteList(30, 0, 1, "Material_V10.0", 15, 47, {{1, "Cables"}});
    WriteList(30, 1, 1, "Material_V10.0", 15, 47, {{1, "Glands"}});
    WriteList(30, 2, 1, "Material_V10.0", 15, 47, {{1, "M16"}, {2, "M20"}, {3, "M25"}});
    for (int m : {1, 2, 3}) {
      DataBaseNameWrite(30, 3, m, "material");
      ASSERT_GE(AnyagSzamKI(30, 3, m, ("MAT-" + std::to_string(m)).c_str()), 0);
    }
    DataBaseUnitClose(30);
  }

  // Covers the two databases SetUp makes. A test that also makes symbol databases appends their
  // bytes itself.
  std::vector<std::string> Databases() {
    return {Bytes(std::string(kPruningRunAll) + "Keszulek.Msf"), Bytes(std::string(kPruningRunAll) + "Kabelek.Msf")};
  }

  // A symbol database (folder + base name + ".Msf") with its list of the symbols on level 1 (and,
  // for the circuit symbols, the frames on level 2 and each symbol's frame as its characteristic).
  void WriteSymbols(const char* base, const char* signature, const std::vector<SymbolListItem>& symbols,
                    const std::vector<std::pair<int, int>>& frameOf = {}, const std::vector<SymbolListItem>& frames = {}) {
    const short levels[] = {16, 4096, 2048, 0};
    const std::string path = std::string(kPruningRunAll) + base + ".Msf";
    // One test calls this again for each of its cases, so the database of the previous case is
    // removed before a new one is made.
    DeleteFileA(path.c_str());
    ASSERT_EQ(DataBaseUnitNewOpen(30, path.c_str(), levels), 0);
    DataBaseNameWrite(30, 0, 1, signature);
    // The list's length is the element's first characteristic and the items lie unwrapped in
    // segment 1. SymbolsLeft reads the same layout back, so the two must change together.
    auto list = [](int element, const std::vector<SymbolListItem>& items) {
      int16_t count = static_cast<int16_t>(items.size());
      DataBaseJellemzoWrite(30, 0, element, &count, 1);
      DataBaseSegmensWrite(30, 0, element, 1, items.data(), static_cast<int>(items.size() * sizeof(SymbolListItem)));
    };
    list(1, symbols);
    for (const SymbolListItem& i : symbols) DataBaseNameWrite(30, 1, i.number, "symbol");
    // A pair {4, 2} stores frame 2 as the first characteristic of symbol 4. When symbol 4 is
    // pruned, nothing refers to frame 2 any longer and it must go too.
    for (const auto& [symbol, frame] : frameOf) {
      int16_t value = static_cast<int16_t>(frame);
      DataBaseJellemzoWrite(30, 1, symbol, &value, 1);
    }
    if (!frames.empty()) {
      list(2, frames);
      for (const SymbolListItem& i : frames) DataBaseNameWrite(30, 2, i.number, "frame");
    }
    DataBaseUnitClose(30);
  }

  // What uses symbols in field 1 and the device database: on circuit page 1 library symbol 1 (with
  // frame 1), a device part's cell holding device 4 and a cell that is no origin holding 6; device 1
  // with a symbol part on symbol 2; its type 5 (kept) with a circuit connection point on symbol 3
  // and arrangement symbol 9; place 1's placed devices: cabinet 3 and a device on place symbol 7.
  // Page 2 is empty. Every database also holds symbols nothing uses.
  void WriteSymbolUse() {
    const int unit = common::Stores().fieldUnit;
    const std::string store = std::string(kPruningRunAll) + "MEZO_1\\Mezo.Dat";
    ASSERT_EQ(DataBaseUnitOpen(unit, store.c_str(), 1), 0);
    ond->field_store_writable = 1;
    common::Stores().fieldOpen = true;
    common::DeviceModelState& d = common::Devices();
    // Read before it is changed, so that the type and nominal references from WriteField survive
    // the write below.
    ASSERT_GE(ReadDeviceWorkRecord(unit, 1, 1, 0), 0);
    d.work.symbolPartCount = 1;
    d.parts.parts[0].symbolNumber = 2;
    ASSERT_GE(WriteDeviceWorkRecord(unit, 1, 1, 1, 0), 0);
    // The 2 matches circuit pages 1 and 2 written below. A page that is counted here but missing
    // from the store stops the run, which a later test relies on.
    const int16_t counts[5] = {0, 2, 0, 0, 0};
    DataBaseSetSegmens(unit, 0, 5, 12);
    ASSERT_GE(DataBaseSegmensWrite(unit, 0, 5, 2, counts, sizeof counts), 0);
    for (int page : {1, 2}) {
      std::vector<uint32_t> planes[4];
      for (auto& p : planes) p.assign(kGridCells, 0);
      if (page == 1) {
        const uint32_t origin = schemora::kHaloElement | schemora::kHaloOrigin;
        // A cell's index is its row times kGridColumns plus its column. Plane 0 holds the flags
        // and plane 2 the numbers: the symbol or device number from bit 9 up, the part number from
        // bit 1. An origin without a part number is a library symbol, so 1 << 9 places symbol 1.
        planes[0][10 * kGridColumns + 10] = origin;
        planes[2][10 * kGridColumns + 10] = 1u << 9;  // symbol 1
        planes[0][20 * kGridColumns + 30] = origin;
        // 6 + 2048 = 2054: because a part number is present, the 4 is a device number. Symbol 4
        // exists in the circuit symbols, so a reader that took it for a symbol would wrongly keep
        // it.
        planes[2][20 * kGridColumns + 30] = (3u << 1) | (4u << 9);  // part 3 of device 4
        // Without the origin flag the 6 in plane 2 must not count, although symbol 6 exists in the
        // database and a wrong mark would keep it.
        planes[0][30 * kGridColumns + 40] = schemora::kHaloElement;
        planes[2][30 * kGridColumns + 40] = 6u << 9;
      }
      // The page has four segments, one for each plane, and segment n takes planes[n - 1]. Page 2
      // goes through the same steps with zeros, so it is readable but marks nothing.
      DataBaseSetSegmens(unit, kLogicalPageLevel, page, 4);
      for (int segment = 1; segment <= 4; ++segment)
        ASSERT_GE(DataBaseSegmensWrite(unit, kLogicalPageLevel, page, segment, planes[segment - 1].data(), kPlaneBytes), 0);
      DataBaseNameWrite(unit, kLogicalPageLevel, page, kLogicalPageTag);
    }
    // Place 1's lists are element 1 of the list units.
    ASSERT_EQ(LoadSzerhelyRecords(), 2);
    // The place gets list element 1, the element under which its placed devices are written below.
    // The records are loaded first so that the rest of place 1 stays as WriteField saved it.
    common::PlanData().places[0].list_element = 1;
    ASSERT_GE(SaveSzerhelyRecords(0), 0);
    DataBaseUnitClose(unit);
    ond->field_store_writable = 0;
    common::Stores().fieldOpen = false;

    // The placed devices of place 1 (element 1 of unit 15).
    const std::string placed = std::string(kPruningRunAll) + "MEZO_1\\PlaceAparat.Inf";
    const short placeLevels[] = {1, 255, 0};
    DeleteFileA(placed.c_str());
    ASSERT_EQ(DataBaseUnitNewOpen(15, placed.c_str(), placeLevels), 0);
    DataBaseNameWrite(15, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4");
    // Room for the header and two items, all zero, so a field that is not set below reads as 0.
    std::vector<uint8_t> list(kPlacedDeviceItemsAt + 2 * sizeof(PlacedDeviceItem), 0);
    PlacedDeviceBuffer& head = *reinterpret_cast<PlacedDeviceBuffer*>(list.data());
    head.count = 2;
    memcpy(head.version, "V9.00", 6);
    auto item = [&](int i) { return reinterpret_cast<PlacedDeviceItem*>(list.data() + kPlacedDeviceItemsAt + i * sizeof(PlacedDeviceItem)); };
    // Item 0 has no device number, which makes its symbol 3 a cabinet symbol. Item 1 names device
    // 1, so its symbol 7 is looked for among the arrangement symbols.
    common::SetPlacedInt16(*item(0), common::placed::kSymbol, 3);
    common::SetPlacedInt16(*item(1), common::placed::kDevice, 1);
    common::SetPlacedInt16(*item(1), common::placed::kSymbol, 7);
    DataBaseSetSegmens(15, 1, 1, 2);
    ASSERT_GE(DataBaseSegmensWrite(15, 1, 1, 1, list.data(), static_cast<int>(list.size())), 0);
    DataBaseUnitClose(15);

    // Type 5 of the device database: a circuit connection point on symbol 3, arrangement symbol 9.
    ASSERT_EQ(DataBaseUnitOpen(30, (std::string(kPruningRunAll) + "Keszulek.Msf").c_str(), 1), 0);
    DataBaseSetSegmens(30, 3, 5, 9);
    DeviceConnectPointList points;
    memset(&points, 0, sizeof points);
    points.count = 1;
    memcpy(points.tag, "V9.00", 6);
    points.items[0].symbol_number = 3;
    // The length covers the header and the one item that count announces, not the full array of
    // the struct.
    ASSERT_GE(DataBaseSegmensWrite(30, 3, 5, 4, &points, static_cast<int>(offsetof(DeviceConnectPointList, items) + sizeof points.items[0])), 0);
    const int16_t arrangement = 9;
    ASSERT_GE(DataBaseSegmensWrite(30, 3, 5, 6, &arrangement, 2), 0);
    DataBaseUnitClose(30);

    // The symbol databases reuse numbers on purpose. Number 3 is used in Radadevo and Szekreny but
    // unused in Egyvonal, so a mark set for the wrong database shows up as an item wrongly kept or
    // lost.
    WriteSymbols("Radadevo", common::kCircuitSymbolSignature,
                 {{1, "On the page"}, {2, "Of a part"}, {3, "Of the type"}, {4, "Unused"}, {6, "Not an origin"}},
                 {{1, 1}, {4, 2}}, {{1, "Frame of 1"}, {2, "Frame of 4"}});
    WriteSymbols("Elrendez", common::kArrangementSymbolSignature, {{7, "Placed"}, {8, "Unused"}, {9, "Of the type"}});
    WriteSymbols("Szekreny", common::kCabinetSymbolSignature, {{3, "Cabinet"}, {4, "Unused"}});
    WriteSymbols("Egyvonal", common::kSingleLineSymbolSignature,
                 {{1, "On the page"}, {2, "Of the device"}, {3, "Unused"}, {5, "Certified on the page"}});
    WriteSingleLinePage();
  }

  // Field 1's single-line page 1: symbol 1 placed (a 200000 group of kind 5), a certified symbol
  // (2053, kind 5) and a circuit symbol 5 (kind 4) placed beside it; device 1 shows single-line
  // symbol 2.
  void WriteSingleLinePage() {
    const int unit = common::Stores().fieldUnit;
    const std::string store = std::string(kPruningRunAll) + "MEZO_1\\Mezo.Dat";
    ASSERT_EQ(DataBaseUnitOpen(unit, store.c_str(), 1), 0);
    ond->field_store_writable = 1;
    common::Stores().fieldOpen = true;
    // The 1 in first place matches the single-line page saved as Egyvonal_1.Grf at the end of this
    // method.
    const int16_t counts[5] = {1, 0, 0, 0, 0};
    DataBaseSetSegmens(unit, 0, 6, 5);
    ASSERT_GE(DataBaseSegmensWrite(unit, 0, 6, 2, counts, sizeof counts), 0);
    // WriteSymbolUse has already added a symbol part to this device; reading the record first
    // keeps it.
    ASSERT_GE(ReadDeviceWorkRecord(unit, 1, 1, 0), 0);
    common::Devices().work.singleLineSymbol = 2;
    ASSERT_GE(WriteDeviceWorkRecord(unit, 1, 1, 1, 0), 0);
    DataBaseUnitClose(unit);
    ond->field_store_writable = 0;
    common::Stores().fieldOpen = false;
    DrawingDataAdress(1);
    // The drawing is built in shared memory, so it is cleared before the groups are written;
    // otherwise the page would also save whatever was drawn there.
    grafik_layers_clear();
    // Number and kind of each group. Only {1, 5} may mark a symbol. 2053 is 2048 + 5, and symbol 5
    // is in the single-line database, so a reader that dropped the 2048, or one that ignored kind
    // 4 in the last pair, would keep symbol 5.
    for (const auto& [number, kind] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2053, 5}, {5, 4}}) {
      recordgroups::ResetGroupHead();
      uint8_t* head = reinterpret_cast<uint8_t*>(recordgroups::GroupHead());
      // The head is filled by byte offset, and memcpy makes no demand on the alignment of the
      // target.
      memcpy(head + recordgroups::kSymbolHeadNumber, &number, sizeof number);
      memcpy(head + recordgroups::kSymbolHeadKind, &kind, sizeof kind);
      SetWriteGrafikType(200000);
      ASSERT_EQ(record_write(DC_REC_GROUP_HEAD), 1);
      ASSERT_EQ(record_write(DC_REC_GROUP_TAIL), 1);
    }
    // The type stays in force for later records, so it is set back to 0 once the three groups are
    // written.
    SetWriteGrafikType(0);
    ASSERT_EQ(SaveStrovanTervlap(common::kPlanPageSignature, (std::string(kPruningRunAll) + "MEZO_1").c_str(),
                                 "Egyvonal_1.Grf", nullptr),
              1);
    grafik_layers_clear();
  }

  // The list comes from the given element of level 0, and its items are looked up on the given
  // level: the defaults read the symbols, while 2 and 2 read the frames. Each listed number must
  // still have its element. A database that does not open gives {-1}, an empty list an empty
  // vector.
  std::vector<int> SymbolsLeft(const char* base, int level = 1, int element = 1) {
    std::vector<int> out;
    if (DataBaseUnitOpen(31, (std::string(kPruningRunAll) + base + ".Msf").c_str(), 0) != 0) return {-1};
    int16_t count = 0;
    DataBaseJellemzoRead(31, 0, element, &count, 1);
    std::vector<SymbolListItem> items(static_cast<size_t>(count > 0 ? count : 0));
    int length = 0;
    if (count > 0) DataBaseSegmensRead(31, 0, element, 1, items.data(), static_cast<int>(items.size() * sizeof(SymbolListItem)), &length);
    for (const SymbolListItem& i : items) {
      out.push_back(i.number);
      EXPECT_EQ(DataBaseCheck(31, level, i.number), 0) << base << " keeps the element of " << i.number;
    }
    DataBaseUnitClose(31);
    return out;
  }

  // What the collection found in use. Tests that loop over cases assign a new value before each
  // run, so that marks of one case cannot keep items in the next.
  projexa::UsageMarks marks;
  projexa::PruneRun run;
};

// Follows the used path from top to bottom. The top list keeps group 2 and loses group 3, type
// list 20 keeps 5, and type 5 keeps nominal 7. Type 6 must be gone as an element too, not just
// from the list.
TEST_F(PruningRunTest, TheFieldsDevicesAndCablesKeepTheirItemsAndTheRestGoes) {
  projexa::RunDataAmputation(run);
  EXPECT_EQ(projexa::LastAmputationFailure(), "");
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Keszulek.Msf").c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 0, 1, "NameList_V10.0", 15, 39), std::vector<int>{2});
  EXPECT_EQ(Listed(31, 2, 20, "TypeList_V10.0", 15, 43), std::vector<int>{5});
  EXPECT_EQ(Listed(31, 3, 5, "NominalList_V10.0", 18, 69), std::vector<int>{7});
  EXPECT_NE(DataBaseCheck(31, 3, 6), 0) << "the unused type 6";
  DataBaseUnitClose(31);
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Kabelek.Msf").c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 31), std::vector<int>{3});
  DataBaseUnitClose(31);
  const std::string state = Bytes(std::string(kPruningRunAll) + "Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u);
  // The 16-bit number at byte 1 is the first kept group, 2. It lies at an odd offset, so it is
  // copied out instead of read through a pointer.
  int16_t first;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, 2);
  // The work files must not outlive a finished run.
  for (const char* work : {"Keszulek.Tmp", "Kabelek.Tmp"})
    EXPECT_EQ(GetFileAttributesA((std::string(kPruningRunAll) + work).c_str()), INVALID_FILE_ATTRIBUTES) << work;
  EXPECT_EQ(projexa::CurrentField(), 1);
  EXPECT_FALSE(common::Stores().fieldOpen) << "the collection closes the field store";
}

// One run with every kind of symbol use in place. The expected lists are those of WriteSymbolUse
// without the unused numbers and without the decoys, such as 4 and 6 in the circuit symbols.
TEST_F(PruningRunTest, SymbolsThatPagesPartsTypesAndPlacedDevicesUseStayAndTheRestGo) {
  WriteSymbolUse();
  int steps = 0;
  // Counts the progress calls, which must come to the total CountAmputationSteps gives beforehand;
  // otherwise the bar would stop short or run past its end.
  run.advance = [&] { ++steps; };
  projexa::RunDataAmputation(run);
  ASSERT_EQ(projexa::LastAmputationFailure(), "");
  EXPECT_EQ(SymbolsLeft("Radadevo"), (std::vector<int>{1, 2, 3}))
      << "symbol 4 is in no use; the part's device number 4 and a cell that is no origin mark nothing";
  EXPECT_EQ(SymbolsLeft("Radadevo", 2, 2), std::vector<int>{1}) << "the frame of the kept symbol 1";
  EXPECT_EQ(SymbolsLeft("Elrendez"), (std::vector<int>{7, 9}));
  EXPECT_EQ(SymbolsLeft("Szekreny"), std::vector<int>{3});
  EXPECT_EQ(SymbolsLeft("Egyvonal"), (std::vector<int>{1, 2}))
      << "placed on the single-line page, shown by the device; a certified number and a circuit symbol mark none";
  for (const char* gone : {"Radadevo", "Elrendez", "Szekreny", "Egyvonal"}) {
    ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + gone + ".Msf").c_str(), 0), 0);
    const std::string base = gone;
    // Picks a number that is unused in the database at hand: 8 in Elrendez, 3 in Egyvonal, and 4
    // in the other two.
    EXPECT_NE(DataBaseCheck(31, 1, base == "Elrendez" ? 8 : base == "Egyvonal" ? 3 : 4), 0) << gone;
    DataBaseUnitClose(31);
  }
  const std::string state = Bytes(std::string(kPruningRunAll) + "Elrendez.Sta");
  ASSERT_EQ(state.size(), 96u);
  int16_t first;
  memcpy(&first, &state[1], 2);
  // As with the device groups, the number at byte 1 is the first one kept, here 7 of {7, 9}.
  EXPECT_EQ(first, 7);
  // This state file is written although the test makes no database of the same base name.
  EXPECT_EQ(Bytes(std::string(kPruningRunAll) + "Keretek.Sta").size(), 96u);
  EXPECT_EQ(steps, projexa::CountAmputationSteps(run.options, 1)) << "the bar ends at its total";
}

// Each case damages one source of symbol use and expects the failure text to name it. The
// databases themselves are sound, so a change in them would mean that pruning began before the
// collection had finished.
TEST_F(PruningRunTest, AnUnreadableCircuitPageOrPlacedDeviceFileStopsTheRunBeforeAnyDatabase) {
  const std::string field = std::string(kPruningRunAll) + "MEZO_1\\Mezo.Dat";
  const std::string placed = std::string(kPruningRunAll) + "MEZO_1\\PlaceAparat.Inf";
  const std::string singleLine = std::string(kPruningRunAll) + "MEZO_1\\Egyvonal_1.Grf";
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string failure;
  };
  const Case cases[] = {
      {"circuit page 2 without its planes",
       [&] {
         ASSERT_EQ(DataBaseUnitOpen(9, field.c_str(), 1), 0);
         // Page 2 loses its element while the page count in the store still says 2.
         DataBaseDeleteElem(9, kLogicalPageLevel, 2);
         DataBaseUnitClose(9);
       },
       field + " 2./2."},
      {"a placed-device file of another program", [&] { WriteBytes(placed, std::string(300, 'x')); }, placed},
      {"a single-line page of another program", [&] { WriteBytes(singleLine, std::string(300, 'x')); }, singleLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the field's pages, the placed-device file and the single-line page anew, which also
    // undoes the damage of the case before.
    WriteSymbolUse();
    c.damage();
    // Taken after WriteSymbolUse, which changes the device database and remakes the symbol
    // databases for each case.
    std::vector<std::string> before = Databases();
    for (const char* base : {"Radadevo", "Elrendez", "Szekreny", "Egyvonal"}) before.push_back(Bytes(std::string(kPruningRunAll) + base + ".Msf"));
    marks = projexa::UsageMarks();
    run.failure.clear();
    projexa::RunDataAmputation(run);
    EXPECT_EQ(projexa::LastAmputationFailure(), c.failure);
    std::vector<std::string> after = Databases();
    for (const char* base : {"Radadevo", "Elrendez", "Szekreny", "Egyvonal"}) after.push_back(Bytes(std::string(kPruningRunAll) + base + ".Msf"));
    // The comparison is made inside EXPECT_TRUE so that a failure does not print whole binary
    // files.
    EXPECT_TRUE(after == before) << "no database changed";
  }
}

// One snapshot serves all cases here, because no case writes to the device or cable database and
// no run may change them.
TEST_F(PruningRunTest, WhatCannotBeReadOrAStopLeavesEveryDatabaseByteIdentical) {
  const std::vector<std::string> before = Databases();
  struct Case {
    const char* what;
    std::function<void()> set;
    std::string failure;
  };
  const std::string field2 = std::string(kPruningRunAll) + "MEZO_2\\Mezo.Dat";
  const std::string cableFile = std::string(kPruningRunAll) + "MEZO_1\\Kabelok.1";
  // The stop case expects an empty failure text: stopping is no error, yet it must leave the
  // databases alone just as an unreadable file does. Its callback answers true from the first time
  // it is asked.
  const Case cases[] = {
      {"a state-2 field without its store", [] { common::Stores().descriptions.field_state[1] = 2; }, field2},
      {"a cable list file of a foreign layout",
       [] { WriteBytes(std::string(kPruningRunAll) + "Old.Kab", std::string("Brinvexo STROVAN V9.00 Kabellist file!") + std::string(400, '\0')); },
       std::string(kPruningRunAll) + "Old.Kab"},
      {"a device list file of a foreign layout",
       [] { WriteBytes(std::string(kPruningRunAll) + "Parts.Kes", std::string(200, 'x')); }, std::string(kPruningRunAll) + "Parts.Kes"},
      {"a stop during the collection", [this] { run.stopped = [] { return true; }; }, ""},
      {"a field's cable file that is not one", [&] { WriteBytes(cableFile, std::string(64, 'x')); }, cableFile},
  };
  // Kept so that the loop can restore the cable file, which the last case overwrites.
  const std::string cableBytes = Bytes(cableFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From here to the renewed marks the traces of the previous case are removed, so the failure
    // that follows comes from the current case alone.
    common::Stores().descriptions.field_state[1] = 0;
    DeleteFileA((std::string(kPruningRunAll) + "Old.Kab").c_str());
    DeleteFileA((std::string(kPruningRunAll) + "Parts.Kes").c_str());
    WriteBytes(cableFile, cableBytes);
    run.stopped = nullptr;
    run.failure.clear();
    marks = projexa::UsageMarks();
    c.set();
    projexa::RunDataAmputation(run);
    EXPECT_EQ(projexa::LastAmputationFailure(), c.failure);
    EXPECT_TRUE(Databases() == before);
    EXPECT_EQ(GetFileAttributesA((std::string(kPruningRunAll) + "Keszulek.Sta").c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

// Materials are kept from two sides. Nominal 7 is in use and its material list names "MAT-1"; the
// cable list names material 3 by number. "MAT-2" belongs to nominal 8, which nothing uses, so
// material 2 goes with it.
TEST_F(PruningRunTest, ListFilesMarkAndMaterialsFollowTheKeptItemsCodes) {
  WriteMaterials();
  // A cable list marking construct 4 and, in the other group, material 3.
  projexa::CableListHeader header;
  memset(&header, 0, sizeof header);
  memcpy(header.signature, projexa::kCableListSignature, sizeof projexa::kCableListSignature);
  header.count = 2;
  projexa::CableListRecord records[2];
  memset(records, 0, sizeof records);
  // The group decides what cable_type means: under "Power" the 4 is a cable construct, while under
  // the other group the 3 below is a material number.
  records[0].cable_type = 4;
  strcpy(records[0].group, "Power");
  records[1].cable_type = 3;
  strcpy(records[1].group, projexa::OtherCableGroup());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(records), sizeof records);
  WriteBytes(std::string(kPruningRunAll) + "Plant.Kab", bytes);
  projexa::RunDataAmputation(run);
  EXPECT_EQ(projexa::LastAmputationFailure(), "");
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Kabelek.Msf").c_str(), 0), 0);
  // Construct 3 is kept by the field's own cable and 4 by the list file alone.
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 31), (std::vector<int>{3, 4}));
  DataBaseUnitClose(31);
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Anyagok.Msf").c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 2, 1, "Material_V10.0", 15, 47), (std::vector<int>{1, 3}))
      << "MAT-1 of the kept nominal 7 and the cable list's material; MAT-2 went with nominal 8";
  EXPECT_NE(DataBaseCheck(31, 3, 2), 0);
  DataBaseUnitClose(31);
  EXPECT_EQ(Bytes(std::string(kPruningRunAll) + "Anyagok.Sta").size(), 130u);
}

// Only the cables are switched off and the materials option stays as it was, so it is the run
// itself that has to leave the material database untouched.
TEST_F(PruningRunTest, WithCablesOffNoMaterialIsPruned) {
  WriteMaterials();
  const std::string before = Bytes(std::string(kPruningRunAll) + "Anyagok.Msf");
  run.options.cables = 0;
  projexa::RunDataAmputation(run);
  EXPECT_EQ(Bytes(std::string(kPruningRunAll) + "Anyagok.Msf"), before);
}

// The same facility, but pruned as a user would do it: through the main dialog, the options, the
// question and the progress dialog.
class PruningCommandTest : public PruningRunTest {
 protected:
  void SetUp() override {
    PruningRunTest::SetUp();
    // Replaces the name the base SetUp stored, so that "Alpha1" has to be opened through the main
    // dialog.
    strcpy(system.project_name, "................");
  }
  // The main dialog with "Alpha1" opened and 2014 pressed; the options dialog answered with button
  // after the actions.
  // With run, the question is answered OK and the progress dialog runs to its end.
  void Prune(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions, bool run = false) {
    // The answers are queued before Command, which opens the dialogs and returns after they close.
    // They are queued in the order the dialogs appear.
    standin::ui::AnswerNextDialog("ApplDialogBox", IDOK,
                                  {standin::ui::PickRowText(2006, "Alpha1"), standin::ui::ClickOn(2014)});
    standin::ui::AnswerNextDialog("AmputationBox", button, actions);
    // Without run, the options dialog is cancelled and neither the question nor the progress
    // dialog appears, so no answers are queued for them.
    if (run) {
      standin::ui::AnswerNextBox(IDOK);
      standin::ui::AnswerNextDialog("ThreadBox", 0);
    }
    Command(21001);
  }
  bool Shown(HWND dialog, int box) { return IsDlgButtonChecked(dialog, box) == BST_CHECKED; }
};

// Clicks the database boxes off one after another. Turning off the cables, 1107, must clear and
// disable the materials, 1109. With the other three off as well, OK has nothing to prune: it beeps
// once and the dialog stays until it is cancelled.
TEST_F(PruningCommandTest, WithoutADatabaseOkBeepsAndStaysAndMaterialsNeedCables) {
  Enter();
  const std::vector<std::string> before = Databases();
  // The start values are the opposite of what is expected, so the test fails if the code inside
  // the dialog never runs.
  bool stayed = false, materialsShown = true, materialsEnabled = true;
  int beeps = 0;
  Prune(IDCANCEL, {standin::ui::ClickOn(1107), standin::ui::RunCode([&](HWND dialog) {
                     materialsShown = Shown(dialog, 1109);
                     materialsEnabled = IsWindowEnabled(GetDlgItem(dialog, 1109)) != 0;
                   }),
                   standin::ui::ClickOn(1106), standin::ui::ClickOn(1108), standin::ui::ClickOn(1105),
                   standin::ui::RunCode([&](HWND) { beeps = Beeps(); }), standin::ui::ClickOn(IDOK),
                   standin::ui::RunCode([&](HWND dialog) {
                     stayed = IsWindow(dialog) != 0;
                     // beeps first holds the count taken just before OK and from here on the
                     // difference.
                     beeps = Beeps() - beeps;
                   })});
  EXPECT_FALSE(materialsShown) << "materials on, cables off: 1109 shows off";
  EXPECT_FALSE(materialsEnabled);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(beeps, 1);
  EXPECT_TRUE(Databases() == before);
}

TEST_F(PruningCommandTest, OkAfterTheQuestionRunsThePruningInTheProgressDialog) {
  Enter();
  Prune(IDOK, {}, true);
  EXPECT_EQ(Bytes(std::string(kPruningRunAll) + "Keszulek.Sta").size(), 222u);
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Kabelek.Msf").c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 31), std::vector<int>{3});
  DataBaseUnitClose(31);
  // The finished run must release the page run, or it would still count as busy.
  EXPECT_FALSE(common::PageRunBusy());
}

// The pruning reads every cable record of the field's places; this module takes them as stored
// and runs no check of the default cable type against the cable database (a check would open the
// maker's database, mark the check started and reset a default it cannot find).
TEST_F(PruningCommandTest, TheCablesAreReadWithoutTheDefaultCableCheck) {
  Enter();
  // Gives the call a result in case it is made; the test demands further down that it never is.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  // The facility's settings as the options dialog finds them loaded.
  Prune(IDOK, {standin::ui::RunCode([&](HWND) { testsupport::ChooseMakersDefaultCable(settings); })}, true);
  ASSERT_EQ(DataBaseUnitOpen(31, (std::string(kPruningRunAll) + "Kabelek.Msf").c_str(), 0), 0);
  // This shows that the cable was really read, so the missing call below does not come from a run
  // that skipped the cables.
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 31), std::vector<int>{3}) << "the cable was read";
  DataBaseUnitClose(31);
  EXPECT_TRUE(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").empty());
  EXPECT_EQ(settings.cable_type_check_state, 0);
  EXPECT_EQ(settings.default_cable_type_index, 4);
  EXPECT_STREQ(settings.default_cable_type_name, "NYY");
}

TEST_F(PruningCommandTest, AnUnreadableListFileIsNamedAndNothingIsPruned) {
  const std::string file = std::string(kPruningRunAll) + "Old.Kab";
  WriteBytes(file, std::string("Brinvexo STROVAN V9.00 Kabellist file!") + std::string(400, '\0'));
  const std::vector<std::string> before = Databases();
  Enter();
  Prune(IDOK, {}, true);
  std::vector<int> boxes;
  std::string named;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) {
    // The third number of a call is the box number. The whole sequence is compared, so an
    // additional box or a different order fails the test too.
    boxes.push_back(c.numbers[2]);
    if (c.numbers[2] == 1712) named = c.texts[0];
  }
  EXPECT_EQ(boxes, (std::vector<int>{1701, 755, 1712}));
  EXPECT_EQ(named, file);
  EXPECT_TRUE(Databases() == before);
}

// A missing device, unlike an unreadable file, does not stop the run: it counts as one error and
// the pruning still finishes.
TEST_F(PruningCommandTest, AnErrorDuringTheRunCountsOnceAndBeepsOnceWithMessagesOn) {
  // The designation group names a second device that the field store does not hold.
  const int unit = common::Stores().fieldUnit;
  ASSERT_EQ(DataBaseUnitOpen(unit, (std::string(kPruningRunAll) + "MEZO_1\\Mezo.Dat").c_str(), 1), 0);
  common::Stores().fieldOpen = true;
  ond->field_store_writable = 1;
  common::DeviceModelState& d = common::Devices();
  // The first entry of the group is still device 1 from WriteField; the second names device 2, for
  // which no record is ever written.
  d.groupCount = 2;
  memset(&d.group[1], 0, sizeof d.group[1]);
  d.group[1].device = 2;
  ASSERT_GE(WriteDeviceGroupItems(unit, 1), 0);
  DataBaseUnitClose(unit);
  common::Stores().fieldOpen = false;
  ond->field_store_writable = 0;
  Enter();
  int beepsBefore = 0;
  // The answers are queued here and not through Prune, because the beeps have to be counted inside
  // the dialog, right before 2014 is pressed. Earlier beeps then do not enter the difference.
  standin::ui::AnswerNextDialog("ApplDialogBox", IDOK,
                                {standin::ui::PickRowText(2006, "Alpha1"),
                                 standin::ui::RunCode([&](HWND) { beepsBefore = Beeps(); }), standin::ui::ClickOn(2014)});
  standin::ui::AnswerNextDialog("AmputationBox", IDOK);
  standin::ui::AnswerNextBox(IDOK);
  standin::ui::AnswerNextDialog("ThreadBox", 0);
  const int errorsBefore = ond->error_count;
  Command(21001);
  EXPECT_EQ(ond->error_count - errorsBefore, 1);
  EXPECT_EQ(Beeps() - beepsBefore, 1);
  EXPECT_EQ(Bytes(std::string(kPruningRunAll) + "Keszulek.Sta").size(), 222u) << "the run went on";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string(kPruningRunAll) + "*.Log").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "no report file";
  // A search handle exists only if a log was found, and then it has to be closed although the test
  // has already failed.
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

}  // namespace
}  // namespace projexatest

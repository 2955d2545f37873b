// Step 22: glands and cabinets per mounting place (see place_gland_step.h).
#include "glands/place_gland_step.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "builds/analysis_builds.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/page_link.h"
#include "devices/devices_per_place.h"
#include "glands/place_glands.h"
#include "glands/place_materials.h"
#include "libs/analysissettings/gland_selection.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/material_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

using analysissettings::PlaceCableSelectRecord;
using common::fieldfiles::kPlaceAparatUnit;
using pageconnect::PageConnectRecord;

constexpr int kGlandCableMasterUnit = 8;
constexpr int kGlandMaterialMasterUnit = 10;
constexpr int kGlandCertifiedCableKind = 6;
constexpr int kGlandCertifiedMaterialKind = 8;
constexpr int kGlandCertifiedMaterialGroup = 5;
// A certified database counts as opened when the returned unit number lies in 17 to 127, both ends
// included. Any other result, a negative one too, is handled as no database.
constexpr int kGlandFirstCertifiedUnit = 17, kGlandLastCertifiedUnit = 127;
constexpr int kGlandPropertyKind = 3;
constexpr int kGlandMessageListNotMade = 634;
constexpr int kGlandMessageNotAvailable = 562;
constexpr int kGlandTextNotAvailable = 739;
// Cable indexes start at 0, while the link keys carry cable numbers from 1. The last index 1021
// therefore belongs to cable number 1022.
constexpr int kGlandLastCableIndex = 1021;
constexpr int kGlandLastField = 254;

// The property record of a material (270 bytes) as the gland choice reads it.
struct GlandProperty {
  // This is not an image of the stored record. ReadGlandProperty copies each value from its own
  // byte offset, so members can be reordered here without touching the data format. A zero kind
  // stands for a record that could not be read.
  int32_t kind;
  double clampMin, clampMax, sizeValue, sizeValue2;
  int32_t ipClass;
};

// Working state that outlives a single place: material sources, linked cables, known diameters and
// open stores are gathered once and used by the places that follow. CollectPlaceGlandsAndCabinets
// resets the per-step parts at its start and releases the rest at its end, so anything added here
// needs a place in both.
struct GlandStepState {
  PlaceCableSelectRecord defaults = {};      // a place's record before its own is read
  std::vector<GlandMaterialSource> sources;  // for one step
  // Chooses between the full load of the sources and the reload that fills gaps. It turns true
  // when a full load ran to its end, even if some sources were left empty because the selection
  // did not allow them.
  bool sourcesPresent = false;
  std::map<int, std::vector<PlaceGlandEntry>> linked;  // the field-link cables by place
  std::map<int, double> masterDiameters;               // by cable type, while the cable store is open
  bool cableMasterOpen = false;
  bool ownTableLoaded = false;
  PlaceListBatch writes;        // the field database's writes since its last commit  // the own field's one cable table, loaded for the step
  // Kept apart from the per-source flag because the master's source is appended behind the
  // certified ones and has no slot. Without it each reload would append the master again.
  bool masterLoaded = false;
};

// The one instance is built on first use and lives until the program ends, so values from an
// earlier step are still there when the next one begins.
GlandStepState& GlandStep() {
  static GlandStepState state;
  return state;
}

// Clearing the run flag is how a failure deep in the step reaches its callers: they test
// GlandRunGoesOn after the calls that can stop and return without saving. Without an Ond record
// there is nothing to clear, and GlandRunGoesOn is false already.
void StopGlandRun() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

bool GlandRunGoesOn() {
  const Ond* ond = common::Module().ond;
  return ond && ond->OperationRunFlag != 0;
}

int GlandCurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

const analysissettings::PlaceCableSelectSettings& GeneralGlandSettings() {
  return analysissettings::GlandSelection().current.settings;
}

// The field is zeroed first and gets at most size - 1 bytes, so it ends with a zero and has no old
// bytes behind the text. A 30-character maker in a 24-byte field keeps 23 characters. textSize
// bounds the reading, so the source needs no terminator; size must be at least 1.
void CopyGlandText(char* field, size_t size, const char* text, size_t textSize) {
  memset(field, 0, size);
  memcpy(field, text, std::min(strnlen(text, textSize), size - 1));
}

// Trailing blanks are dropped because MatchingGlandPlaceInField compares these names for exact
// equality between two fields.
std::string TrimmedGlandPlaceName(int place) {
  char name[64] = {0};
  MakePlacePanelName(0, place, 0, name);
  std::string out(name, strnlen(name, sizeof name));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// ---- The gland materials ----

GlandProperty ReadGlandProperty(int unit, int material) {
  uint8_t record[270] = {0};
  GlandProperty p = {};
  // A failed read returns the zeroed property. Its kind 0 differs from kGlandPropertyKind, so
  // ReadGlandMaterials passes over the material without a separate error path.
  if (LoadMaterialProperies(unit, material, record) != 0) return p;
  // The values sit unaligned in the byte record, hence memcpy instead of a cast. The kind takes
  // bytes 6 to 9 and the first double starts at 14, so bytes 10 to 13 are left out.
  memcpy(&p.kind, record + 6, 4);
  memcpy(&p.clampMin, record + 14, 8);
  memcpy(&p.clampMax, record + 22, 8);
  memcpy(&p.sizeValue, record + 30, 8);
  memcpy(&p.sizeValue2, record + 38, 8);
  memcpy(&p.ipClass, record + 46, 4);
  return p;
}

// Returns the elements listed under an owner, in list order. An owner below 1 and a failed read
// both give an empty result, which simply ends that branch of the walk in ReadGlandMaterials.
std::vector<int> GlandMaterialChildren(int unit, int level, int owner) {
  std::vector<int> out;
  datora::MaterialList list = {};
  int count = 0;
  if (owner < 1 || DataNameListBE_Version(unit, level, sizeof list, sizeof(datora::MaterialListItem),
                                          datora::kNameListItems, &list, owner, &count, datora::kMaterialListTag,
                                          datora::kMaterialListTagBytes) < 0)
    return out;
  // The stored count is limited to the size of the local array before it is used as a loop bound,
  // so a damaged count cannot lead past the items.
  count = std::clamp(count, 0, datora::kNameListItems);
  for (int i = 0; i < count; ++i)
    if (list.items[i].element > 0) out.push_back(list.items[i].element);
  return out;
}

// Walks three levels: the groups under owner 1, the sub-groups of each group, and the materials of
// each sub-group. Only materials whose property has the gland kind become items. The loaded flag
// is set after the last group, so a stopped run leaves it false even if some items were already
// collected.
void ReadGlandMaterials(int unit, GlandMaterialSource& source) {
  for (int group : GlandMaterialChildren(unit, 0, 1)) {
    if (!GlandRunGoesOn()) return;
    for (int subGroup : GlandMaterialChildren(unit, 1, group)) {
      if (!GlandRunGoesOn()) return;
      char subGroupName[41] = {0};
      // Name levels count one higher than list levels: the sub-groups were listed with level 1 but
      // their names are read with level 2, and the materials listed with level 2 are named with
      // level 3.
      DataBaseNameRead(unit, 2, subGroup, subGroupName, static_cast<int>(sizeof subGroupName));
      for (int material : GlandMaterialChildren(unit, 2, subGroup)) {
        const GlandProperty p = ReadGlandProperty(unit, material);
        if (p.kind != kGlandPropertyKind) continue;
        GlandMaterialItem item = {};
        item.group = static_cast<int16_t>(group);
        item.subGroup = static_cast<int16_t>(subGroup);
        item.material = static_cast<int16_t>(material);
        CopyGlandText(item.subGroupName, sizeof item.subGroupName, subGroupName, sizeof subGroupName);
        char name[41] = {0};
        DataBaseNameRead(unit, 3, material, name, static_cast<int>(sizeof name));
        CopyGlandText(item.materialName, sizeof item.materialName, name, sizeof name);
        // The article code arrives in the shared buffer behind MasterDataCode, so it has to be
        // copied before another read can replace it.
        ReadArticleCode(unit, 3, material);
        CopyGlandText(item.articleCode, sizeof item.articleCode, common::MasterDataCode(), 15);
        item.clampMin = p.clampMin;
        item.clampMax = p.clampMax;
        item.sizeValue = p.sizeValue;
        item.sizeValue2 = p.sizeValue2;
        item.ipClass = p.ipClass;
        source.items.push_back(item);
      }
    }
  }
  // Also set for a database without any gland material. Such a source is complete, and the reload
  // must not read it again for each place.
  source.loaded = true;
}

// The master takes part with the project data setting, or when a database is set but its maker
// name is empty, since an empty maker stands for the master throughout this step.
bool GlandMasterTakesPart(const PlaceCableSelectSettings& s) {
  return s.projectDataSet || (s.dataBaseSet && s.maker.name[0] == 0);
}

// Without a set database every certified source is allowed. With one, the maker must match over
// the 24 bytes of the field, so an empty maker name in the settings shuts out each source that has
// a maker.
bool GlandCertifiedAllowed(const GlandMaterialSource& source, const PlaceCableSelectSettings& s) {
  return !s.dataBaseSet || strncmp(source.maker, s.maker.name, 24) == 0;
}

// When the unit is out of range the source stays unloaded and without items. It keeps its position
// in the list, and a later reload tries it again.
void ReadCertifiedGlandSource(GlandMaterialSource& source, int slot) {
  int write = 0;
  const int unit = ReOpenQualifiedDataBase_Manufacturer(nullptr, kGlandCertifiedMaterialKind, slot, &write);
  if (unit >= kGlandFirstCertifiedUnit && unit <= kGlandLastCertifiedUnit) ReadGlandMaterials(unit, source);
}

// The slots of the certified material databases in use, one for each of the first sources.
std::vector<int>& CertifiedGlandSlots() {
  static std::vector<int> slots;
  return slots;
}

// A master database that cannot be opened stops the whole run instead of leaving one source out.
// The source is appended after the opening succeeded, so a failure adds no empty entry.
bool AddMasterGlandSource() {
  GlandStepState& g = GlandStep();
  if (OpenMasterDataFile(kGlandMaterialMasterUnit, nullptr, MASTERDATA_MATERIALS, datora::kMaterialBaseName,
                         common::kMaterialSignature, 0) < 0) {
    StopGlandRun();
    return false;
  }
  g.sources.emplace_back();
  ReadGlandMaterials(kGlandMaterialMasterUnit, g.sources.back());
  CloseDataBaseUnitQuiet(kGlandMaterialMasterUnit);
  g.masterLoaded = true;
  return true;
}

// Certified sources come first and the master last. A source the selection does not allow is still
// added, empty and with its maker, so that a later place with another selection can fill it. A
// stop in between leaves sourcesPresent false.
void LoadGlandMaterialSources(const PlaceCableSelectSettings& s) {
  GlandStepState& g = GlandStep();
  g.sources.clear();
  CertifiedGlandSlots().clear();
  int unit = 0, write = 0;
  char name[64] = {0};
  if (SetQualifiedDataBaseType_Manufacturer(nullptr, kGlandCertifiedMaterialKind, &unit, name, sizeof name, &write) == 2) {
    int count = 0;
    datascope::CollectQualifiedDataBaseNames(kGlandCertifiedMaterialGroup, &count);
    for (const auto& listed : datascope::ScopeCombo().names) {
      GlandMaterialSource source;
      CopyGlandText(source.maker, sizeof source.maker, listed.first.c_str(), listed.first.size());
      if (GlandCertifiedAllowed(source, s)) ReadCertifiedGlandSource(source, listed.second);
      // Source and slot are pushed as a pair: sources[i] belongs to slots[i].
      // ReloadGlandMaterialSources depends on this, so neither may be added or skipped alone.
      g.sources.push_back(source);
      CertifiedGlandSlots().push_back(listed.second);
      if (!GlandRunGoesOn()) return;
    }
  }
  if (GlandMasterTakesPart(s)) AddMasterGlandSource();
  g.sourcesPresent = true;
}

// Serves later places whose selection may differ from the one the sources were loaded with. Only
// missing sources are read; those already loaded stay, even if the present selection would not
// allow them, and the selection goes to ChooseGlands as well.
void ReloadGlandMaterialSources(const PlaceCableSelectSettings& s) {
  GlandStepState& g = GlandStep();
  // The slot count ends the loop before the master's source, which has no slot and is handled
  // after it.
  for (size_t i = 0; i < CertifiedGlandSlots().size() && i < g.sources.size(); ++i) {
    GlandMaterialSource& source = g.sources[i];
    if (!source.loaded && GlandCertifiedAllowed(source, s)) ReadCertifiedGlandSource(source, CertifiedGlandSlots()[i]);
    if (!GlandRunGoesOn()) return;
  }
  if (!g.masterLoaded && GlandMasterTakesPart(s)) AddMasterGlandSource();
}

// The lists and both flags are reset together. With sourcesPresent still true over empty lists,
// the next step would take the reload path and find no certified source to fill.
void ReleaseGlandMaterialSources() {
  GlandStepState& g = GlandStep();
  g.sources.clear();
  CertifiedGlandSlots().clear();
  g.sourcesPresent = false;
  g.masterLoaded = false;
}

// ---- The cables of a place ----

PlaceGlandEntry BuildPlaceGlandEntry(int field, int table, int index, bool startsHere) {
  // The entry is put together from shared state, so the cable table must be loaded and the record
  // of this index read before the call. The places must be those of the field the cable was read
  // in, as the other end's name and field are looked up there.
  const common::CableFileState& file = common::CableFile();
  const CableRecord& r = file.record.record;
  const CableTableEntry& t = file.table.entries[index];
  PlaceGlandEntry e = {};
  e.sideField = field;
  e.cableTable = table;
  e.cableIndex = index;
  memcpy(e.cableMaker, &r.manufacturer, sizeof e.cableMaker);
  e.cableDataBaseRef = r.type_index;
  e.cableType = r.construction_index;
  memcpy(e.text822, r.type_name, sizeof e.text822);
  memcpy(e.text847, r.construction_name, sizeof e.text847);
  // The other end is the one this place does not hold. For a cable from place 3 to place 7 the
  // entry built for place 3 names place 7, and the entry built for place 7 names place 3.
  const int otherPlace = startsHere ? t.end_place : t.start_place;
  const int otherPanel = startsHere ? t.end_position : t.start_position;
  char name[64] = {0};
  MakePlacePanelName(0, otherPlace, otherPanel, name);
  CopyGlandText(e.otherEndName, sizeof e.otherEndName, name, sizeof name);
  // Places are numbered from 1. A cable without a valid other place, for instance 0, keeps
  // otherEndField at 0.
  const common::PlanDataState& plan = common::PlanData();
  if (otherPlace >= 1 && otherPlace <= plan.placeCount && plan.places)
    e.otherEndField = plan.places[otherPlace - 1].field_number;
  e.otherEndPlace = static_cast<int16_t>(otherPlace);
  e.otherEndPanel = static_cast<int16_t>(otherPanel);
  const uint8_t* entry = reinterpret_cast<const uint8_t*>(&t);
  e.sequence = entry[20];
  e.fixed = entry[24];
  e.requestedSequence = entry[18];
  e.coreBytes[0] = r.core_count;
  e.coreBytes[1] = r.core_setting;
  e.coreBytes[2] = r.zero_78;
  // Bit 1 of the length flags decides which length counts: set, the computed one; clear, the one
  // stored in the record.
  e.length = (r.length_flags & 1) ? r.computed_length : r.length;
  memcpy(e.name, r.cable_name, sizeof e.name);
  memcpy(e.text131, r.field_id, sizeof e.text131);
  e.targetFlag = startsHere ? r.end_common : r.start_common;
  e.targetByte = startsHere ? r.end_state : r.start_state;
  // The target text is copied only when its flag is set; otherwise the field stays zeroed from the
  // initialisation.
  if (e.targetFlag) memcpy(e.otherEndTarget, startsHere ? r.end_target : r.start_target, sizeof e.otherEndTarget);
  return e;
}

// The set gives each field once and in ascending order, so a cable table shared by several places
// is visited once per pass, and entries come out in the same order from run to run.
std::set<int> GlandFieldsUsedByPlaces() {
  std::set<int> used;
  const common::PlanDataState& plan = common::PlanData();
  for (int i = 0; i < plan.placeCount && plan.places; ++i) {
    const MountingPlaceRecord& p = plan.places[i];
    if (p.place_number > 0 && p.field_number >= 1 && p.field_number <= kGlandLastField) used.insert(p.field_number);
  }
  return used;
}

// Goes through the cable tables of the fields that the places use and adds an entry for each cable
// with an end at this place. The earlier list is handed along with the new one, so
// AddOrUpdatePlaceGlandEntry can compare a cable with its former entry.
void AddOwnFieldGlandCables(int place, const PlaceGlandList& loaded, PlaceGlandList& fresh) {
  const int current = GlandCurrentField();
  const std::set<int> used = GlandFieldsUsedByPlaces();
  const bool byTable = GlandCablesByTable();
  for (int n : used) {
    // One cable table stays loaded from place to place (nothing else loads one meanwhile).
    const common::CableFileState& file = common::CableFile();
    // Reuse needs a single used field. With only field 5 in use, the first place loads table 5 and
    // the next ones find it current; with fields 5 and 6 each pass replaces the table, so both are
    // loaded again. The flag rules out a table left over from before the step.
    const bool loadedAlready = byTable && used.size() == 1 && GlandStep().ownTableLoaded && file.current == n;
    if (!loadedAlready && LoadPlaceCableTable(n) != 2) continue;
    GlandStep().ownTableLoaded = byTable;
    for (int k = 0; k <= kGlandLastCableIndex; ++k) {
      const CableTableEntry& t = common::CableFile().table.entries[k];
      // The two modes differ in the order of reading. By table, the place numbers in the table are
      // tested first and a record is read just for cables that touch the place; otherwise each
      // record is read before its table entry is judged.
      if (!byTable && ReadCableRecord(k, 2) != 2) continue;
      // A cable with both ends at this place counts as starting here and gives one entry, not two.
      const bool starts = t.start_place == place;
      if (!starts && t.end_place != place) continue;
      if (byTable && ReadCableRecord(k, 2) != 2) continue;
      AddOrUpdatePlaceGlandEntry(loaded, fresh, BuildPlaceGlandEntry(current, n, k, starts));
    }
    if (!GlandRunGoesOn()) return;
  }
}

// Accepts a link record only if its own position lies on a page (page 1 to 512, column up to 80,
// row up to 49), it points to a complete position in another field, it belongs to the place, and
// its kind is one of the four listed.
bool GlandLinkRecordOfPlace(const PageConnectRecord& r, int place, int current) {
  if (r.page < 1 || r.page > 512 || r.column > 80 || r.row > 49) return false;
  if (r.target_field == 0 || r.target_field == current) return false;
  if (r.target_page == 0 || r.target_column == 0 || r.target_row == 0) return false;
  if (r.place_number != place) return false;
  return r.kind == 2 || r.kind == 3 || r.kind == 4 || r.kind == 8;
}

// Looks up the counterpart of a link at its position in the other field. The first record there
// that has a target field decides: if it is not of kind 1 with a valid place field, no key is
// added and later records at the same position are not tried.
void FindLinkedCableInField(std::vector<LinkedCableKey>& keys, int field, int page, int column, int row) {
  const std::vector<PageConnectRecord>& records = PageLinkRecords(field, nullptr);
  for (const PageConnectRecord& r : records) {
    if (r.target_field == 0 || r.page != page || r.column != column || r.row != row) continue;
    if (r.place_field >= 1 && r.place_field <= 255 && r.kind == 1) AddLinkedCableKey(keys, field, r.end_c, r.end_b);
    return;
  }
}

// The field database and places of field f made current: false (nothing open) when it fails.
bool SwitchFieldDataBase(int field) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return false;
  // The old store is closed while the settings still name its field; the new field number is set
  // after that and before OpenFieldDataFile, which is not told the field. If the opening fails,
  // current_field already holds the new number, so the caller has to switch back.
  if (common::Stores().fieldOpen) DataBaseUnitClose(common::kFieldStoreUnit);
  common::Stores().fieldOpen = false;
  s->current_field = static_cast<uint8_t>(field);
  if (OpenFieldDataFile(nullptr, 0) != 0) return false;
  return LoadSzerhelyRecords_Analyra() >= 0;
}

// The place of the other field that stands for place `designation` of field byte `fieldByte`:
// the one with both, else the only one with the designation, else none (0).
int MatchingGlandPlaceInField(const std::string& designation, int fieldByte) {
  const common::PlanDataState& plan = common::PlanData();
  // A place with both designation and field byte wins at once. Otherwise the name alone must be
  // unambiguous: one place of that name is accepted, while two of them with field bytes 3 and 5
  // give 0 when byte 4 is wanted.
  int sameName = 0, sameNameCount = 0;
  for (int b = 1; b <= plan.placeCount && plan.places; ++b) {
    if (plan.places[b - 1].place_number <= 0 || TrimmedGlandPlaceName(b) != designation) continue;
    if (plan.places[b - 1].field_number == fieldByte) return b;
    sameName = b;
    ++sameNameCount;
  }
  return sameNameCount == 1 ? sameName : 0;
}

// The field-link cables of one or more places: each place's keys, and the entries built for them
// in the other fields (field by field, cable field by cable field, in the keys' order).
struct LinkedCablesOfPlace {
  // The number holds only in the field that was current when the request was made. In another
  // field the same place may have a different number, which is why designation and field byte
  // travel with it.
  int place = 0;
  std::string designation;
  int fieldByte = 0;
  // BuildLinkedCableEntries removes a key when it takes it up, so keys left afterwards belong to
  // fields, tables or places that were not reached.
  std::vector<LinkedCableKey> keys;
  std::vector<PlaceGlandEntry> entries;
};

// Follows each link in two hops: the current field's link records give a position in another
// field, and the record at that position names the cable field and cable number.
std::vector<LinkedCableKey> LinkedCableKeysOfPlace(int place) {
  const int current = GlandCurrentField();
  std::vector<LinkedCableKey> keys;
  for (const PageConnectRecord& r : PageLinkRecords(current, nullptr))
    if (GlandLinkRecordOfPlace(r, place, current))
      FindLinkedCableInField(keys, r.target_field, r.target_page, r.target_column, r.target_row);
  return keys;
}

// Must run while the place's own field is current, because designation and field byte are taken
// from the loaded places. The place has to lie within 1 to placeCount.
LinkedCablesOfPlace LinkedCablesRequest(int place) {
  LinkedCablesOfPlace r;
  r.place = place;
  r.designation = TrimmedGlandPlaceName(place);
  r.fieldByte = common::PlanData().places[place - 1].field_number;
  r.keys = LinkedCableKeysOfPlace(place);
  return r;
}

// Every other field named in a key is made current once (its field database and places), the
// places matched there by designation and field byte, and the cables read; then the field that was
// current before comes back with its place, panel and write flags.
void BuildLinkedCableEntries(std::vector<LinkedCablesOfPlace>& requests) {
  const int current = GlandCurrentField();
  common::PlanDataState& plan = common::PlanData();
  // Saved before the first switch, since loading another field's places works on this same shared
  // plan state.
  const int currentPlace = plan.currentPlacePosition, panelMode = plan.panelMode;
  Ond* ond = common::Module().ond;
  ApplDllVezMu* host = common::Module().host;
  const int fieldWritable = ond ? ond->field_store_writable : 0, planWritable = host ? host->plan_writable : 0;
  std::set<int> fields;
  for (const LinkedCablesOfPlace& r : requests)
    for (const LinkedCableKey& k : r.keys)
      if (k.field != current && k.field >= 1 && k.field <= kGlandLastField) fields.insert(k.field);
  bool switched = false;
  for (int f : fields) {
    if (!GlandRunGoesOn()) break;
    // Set before the attempt: a failed switch has already closed the old store and changed the
    // current field, so the return to the original field is needed in that case too.
    switched = true;
    if (!SwitchFieldDataBase(f)) continue;
    // Found places are looked up anew for each field; 0 marks a request without a counterpart
    // there. Such requests add no cable field, so no table is loaded on their account alone.
    std::vector<int> found(requests.size(), 0);
    std::set<int> cableFields;
    for (size_t i = 0; i < requests.size(); ++i) {
      found[i] = MatchingGlandPlaceInField(requests[i].designation, requests[i].fieldByte);
      if (found[i] == 0) continue;
      for (const LinkedCableKey& k : requests[i].keys)
        if (k.field == f && k.cableField >= 1 && k.cableField <= kGlandLastField) cableFields.insert(k.cableField);
    }
    for (int j : cableFields) {
      if (LoadPlaceCableTable(j) != 2) continue;
      for (size_t i = 0; i < requests.size() && GlandRunGoesOn(); ++i) {
        if (found[i] == 0) continue;
        plan.currentPlacePosition = found[i];
        std::vector<LinkedCableKey>& keys = requests[i].keys;
        for (auto it = keys.begin(); it != keys.end() && GlandRunGoesOn();) {
          if (it->field != f || it->cableField != j) {
            ++it;
            continue;
          }
          // The number is taken out before the erase, which invalidates the iterator. The key goes
          // even if its record turns out to be unreadable, so it is not tried a second time.
          const int k = it->cable;
          it = keys.erase(it);
          // Keys count cables from 1 and the table from 0: cable 1 is index 0 and cable 1022 is
          // index 1021. Numbers outside that range are skipped before the table is touched.
          if (k < 1 || k > kGlandLastCableIndex + 1 || ReadCableRecord(k - 1, 2) != 2) continue;
          const bool starts = common::CableFile().table.entries[k - 1].start_place == found[i];
          requests[i].entries.push_back(BuildPlaceGlandEntry(f, j, k - 1, starts));
        }
      }
    }
  }
  if (switched) {
    // The switches closed the field store this batch was counting for, so counting starts again
    // with the reopened store.
    GlandStep().writes = PlaceListBatch();
    SwitchFieldDataBase(current);
    // Write flags, place and panel mode go back after the switch, not before it, so that opening
    // the store and loading the places cannot overwrite the restored values.
    if (ond) ond->field_store_writable = fieldWritable;
    if (host) host->plan_writable = planWritable;
    plan.currentPlacePosition = currentPlace;
    plan.panelMode = panelMode;
  }
}

// The field-link cables of every active place, gathered once for the step.
void CollectLinkedCablesOfAllPlaces() {
  // Gathering all requests first lets BuildLinkedCableEntries open each other field once for all
  // places together, instead of once for each place that links to it.
  std::vector<LinkedCablesOfPlace> requests;
  const common::PlanDataState& plan = common::PlanData();
  for (int a = 1; a <= plan.placeCount && plan.places; ++a) {
    const MountingPlaceRecord& p = plan.places[a - 1];
    if (p.planned_flag == 0 || p.place_number <= 0) continue;
    LinkedCablesOfPlace r = LinkedCablesRequest(a);
    if (!r.keys.empty()) requests.push_back(std::move(r));
  }
  if (!requests.empty()) BuildLinkedCableEntries(requests);
  // Places without link keys get no map entry, which CollectCablesFromOtherFields takes as nothing
  // to add.
  for (LinkedCablesOfPlace& r : requests) GlandStep().linked[r.place] = std::move(r.entries);
}

// Both modes end in the same merge. By table, the entries were prepared before the first place;
// otherwise the other fields are opened now, for this place alone.
void CollectCablesFromOtherFields(int place, const PlaceGlandList& loaded, PlaceGlandList& fresh) {
  if (GlandCablesByTable()) {
    const auto found = GlandStep().linked.find(place);
    if (found == GlandStep().linked.end()) return;
    for (const PlaceGlandEntry& e : found->second) AddOrUpdatePlaceGlandEntry(loaded, fresh, e);
    return;
  }
  std::vector<LinkedCablesOfPlace> requests(1, LinkedCablesRequest(place));
  if (requests[0].keys.empty()) return;
  BuildLinkedCableEntries(requests);
  for (const PlaceGlandEntry& e : requests[0].entries) AddOrUpdatePlaceGlandEntry(loaded, fresh, e);
}

// The new list is built beside the old one, which serves as the comparison. If the run stops, the
// old list stays as it was; otherwise it is replaced as a whole, so cables no longer at the place
// drop out.
void CollectPlaceGlandCables(int place, PlaceGlandList& glands) {
  PlaceGlandList fresh;
  AddOwnFieldGlandCables(place, glands, fresh);
  if (GlandRunGoesOn()) CollectCablesFromOtherFields(place, glands, fresh);
  if (!GlandRunGoesOn()) return;
  // The sizes reveal cables that disappeared: with five entries before and four now, none of the
  // four needs to differ, yet the list has to be written.
  fresh.changed = fresh.changed || fresh.entries.size() != glands.entries.size() || glands.changed;
  glands = std::move(fresh);
}

// The master cable store stays open from the first diameter read to the end of the step (with the
// per-place reads of the reference, from a place's first read to its last).
void CloseCableMasterOfStep() {
  // The remembered diameters go with the store, so a later opening starts from fresh data. Calling
  // this with the store closed does no harm.
  GlandStepState& g = GlandStep();
  if (g.cableMasterOpen) CloseDataBaseUnitQuiet(kGlandCableMasterUnit);
  g.cableMasterOpen = false;
  g.masterDiameters.clear();
}

// The outer diameters of the entries whose flag 1 is set, from the master cable database or
// the certified cable database of the cable's maker.
void ReadGlandCableDiameters(PlaceGlandList& list) {
  // The outer loop finds the next entry still waiting and the inner one serves all waiting entries
  // of the same maker. With makers A, B, A the first pass handles entries 0 and 2, the second
  // handles entry 1, and entry 2 is then skipped because its flag is gone. Each maker's database
  // is thus opened once per list.
  for (size_t i = 0; i < list.entries.size(); ++i) {
    if (!(list.entries[i].flags & kGlandReadDiameter)) continue;
    const std::string maker(list.entries[i].cableMaker, strnlen(list.entries[i].cableMaker, 24));
    int unit = kGlandCableMasterUnit;
    GlandStepState& g = GlandStep();
    if (maker.empty()) {
      if (!g.cableMasterOpen &&
          OpenMasterDataFile(kGlandCableMasterUnit, nullptr, MASTERDATA_CABLES, "Kabelek", common::kCableSignature, 0) < 0) {
        // A missing master stops the run, whereas a missing maker's database below is reported and
        // ends just this reading: the waiting entries keep their flag and the run goes on.
        StopGlandRun();
        return;
      }
      g.cableMasterOpen = true;
    } else {
      unit = OpenQualifiedDataBase_Manufacturer(nullptr, kGlandCertifiedCableKind, maker.c_str(), 0);
      if (unit < kGlandFirstCertifiedUnit || unit > kGlandLastCertifiedUnit) {
        WriteErrorReportMessage(kGlandMessageNotAvailable, -1, -1, -1);
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, LinkModuleString(kGlandTextNotAvailable).c_str());
        return;
      }
    }
    int readType = -1;
    for (size_t j = i; j < list.entries.size(); ++j) {
      PlaceGlandEntry& e = list.entries[j];
      if (!(e.flags & kGlandReadDiameter) || strncmp(e.cableMaker, maker.c_str(), 24) != 0 ||
          strnlen(e.cableMaker, 24) != maker.size())
        continue;
      // Type numbers are counted per database, so remembered diameters are looked up for master
      // cables only; the same number from a certified maker may be another cable.
      const auto known = g.masterDiameters.find(e.cableType);
      if (maker.empty() && known != g.masterDiameters.end()) {
        e.outerDiameter = known->second;
      } else {
        if (e.cableType != readType) {
          // The shared record is cleared first so that a failed read does not hand the previous
          // type's diameter to this cable.
          ClearCableTypeRecord();
          ReadCableTypeRecord(unit, e.cableType);
          readType = e.cableType;
        }
        e.outerDiameter = common::ElementRecords().cable.value62;
        if (maker.empty() && GlandCablesByTable()) g.masterDiameters[e.cableType] = e.outerDiameter;
      }
      // Reading done turns into diameter known while the other flags stay: 0x5 becomes 0x6, so a
      // pending request to choose again survives.
      e.flags = (e.flags & ~kGlandReadDiameter) | kGlandDiameterKnown;
      list.changed = true;
    }
    if (maker.empty() && !GlandCablesByTable()) CloseCableMasterOfStep();
  }
}

// The sources are loaded when the first place really has a gland to choose; a step in which no
// place needs one opens no material database.
void ChooseGlandsIfNeeded(PlaceGlandList& list, const PlaceCableSelectSettings& s, int placeClass) {
  if (!GlandsToChoose(list)) return;
  if (!GlandStep().sourcesPresent) LoadGlandMaterialSources(s);
  else ReloadGlandMaterialSources(s);
  if (!GlandRunGoesOn()) return;
  ChooseGlands(list, GlandStep().sources, s, placeClass);
}

void AddPlaceCabinetRows(int place, PlaceMaterialList& materials) {
  PlacedDeviceBuffer& devices = common::PlacedDevices();
  for (int n = 1; n <= 2; ++n) {
    // The buffer is shared by both device lists, so the count is reset before each load; otherwise
    // a list that loads nothing would seem to hold the devices of the one before.
    devices.count = 0;
    LoadPlacedDevices(place, 0, n);
    const PlaceMaterialRow row = MakeCabinetMaterialRow(devices.items[0], n);
    // A place without a cabinet in this list: nothing to put into an empty list.
    if (materials.rows.empty() && (devices.count <= 0 || row.subGroup <= 0 || row.material <= 0)) continue;
    // Also reached without a cabinet when the material list already has rows; just the empty list
    // is left alone.
    InsertCabinetMaterialRow(materials, row);
  }
}

// One place's turn. Its gland list (segment 14) and material list (segment 15) are written
// together, within one batch of the field database: a run killed meanwhile leaves both as they
// were or both new, never a gland list without its material rows.
void ProcessPlaceGlands(int place) {
  const common::PlanDataState& plan = common::PlanData();
  // Element and class are copied out now because collecting cables from other fields may reload
  // the places, after which values read through the plan would have to be looked up again.
  const int element = plan.places[place - 1].list_element;
  const int placeClass = plan.places[place - 1].protection_class;
  char designation[64] = {0};
  MakePlaceDesignation(1, place, 0, designation);
  char item[96];
  snprintf(item, sizeof item, "Szerel\xE9shely: %s", designation);
  SetProgressItemText(item);

  PlaceMaterialList materials = LoadPlaceMaterialList(common::kFieldStoreUnit, element);
  AddPlaceCabinetRows(place, materials);
  PlaceCableSelectRecord selection = LoadPlaceCableSelectRecord(element, placeClass);
  // A place that wants no glands works with the general settings even if its record asks for its
  // own, because the replacement comes before the choice in the next statement.
  if (selection.glandsWanted == 0) selection.settings = GeneralGlandSettings();
  const PlaceCableSelectSettings& active = selection.useOwnSettings ? selection.settings : GeneralGlandSettings();

  PlaceGlandList glands = LoadPlaceGlandList(common::kFieldStoreUnit, element);
  CollectPlaceGlandCables(place, glands);
  // Each stop leaves before SavePlaceLists, so an interrupted place keeps its stored lists and
  // does not advance the progress bar.
  if (!GlandRunGoesOn()) return;
  ReadGlandCableDiameters(glands);
  if (!GlandRunGoesOn()) return;
  // Has to come after the diameters and before the choice: ChooseGlandsIfNeeded first asks whether
  // any gland is to be chosen, and a changed selection must be taken into account by then.
  InvalidateGlandsOnSelectionChange(glands, active);
  ChooseGlandsIfNeeded(glands, active, placeClass);
  if (!GlandRunGoesOn()) return;
  MergeGlandMaterialRows(materials, BuildGlandMaterialRows(glands, selection.glandsWanted != 0));
  SavePlaceLists(common::kFieldStoreUnit, element, &glands, &materials, &GlandStep().writes);
  StepPageProgressBar(1);
}

// The general selection (read once per loading of the module) and the default place record.
void ReadGeneralSelection() {
  GlandStepState& g = GlandStep();
  analysissettings::ReadPlaceCableIpSettings();
  analysissettings::LoadGlandSelection();
  const common::PlanDataState& plan = common::PlanData();
  int placeClass = 0;
  if (plan.places && plan.currentPlacePosition >= 1 && plan.currentPlacePosition <= plan.placeCount)
    placeClass = plan.places[plan.currentPlacePosition - 1].protection_class;
  // The general settings are put in after the initialisation, which would otherwise replace them.
  // LoadPlaceCableSelectRecord copies this default for each place, so this must run before the
  // first place is processed.
  analysissettings::InitPlaceCableSelectRecord(&g.defaults, placeClass);
  g.defaults.settings = GeneralGlandSettings();
}

}  // namespace

// Switches the whole step between two ways of working. True gathers linked cables up front, reuses
// a loaded cable table and keeps the master cable store open with its known diameters; false reads
// these place by place. The reference lets a caller set it, which should happen before the step
// starts.
bool& GlandCablesByTable() {
  static bool byTable = true;
  return byTable;
}

// The numbers are narrowed to the key's stored widths before the comparison, so duplicates are
// judged as they are kept. A cable reached through two links gives one key, in the order first
// found. Once the list holds kLinkedCableRoom keys, further ones are dropped without a message.
void AddLinkedCableKey(std::vector<LinkedCableKey>& keys, int field, int cableField, int cable) {
  const LinkedCableKey key = {static_cast<uint8_t>(field), static_cast<uint8_t>(cableField), static_cast<uint16_t>(cable)};
  for (const LinkedCableKey& k : keys)
    if (k.field == key.field && k.cableField == key.cableField && k.cable == key.cable) return;
  if (keys.size() < static_cast<size_t>(kLinkedCableRoom)) keys.push_back(key);
}

PlaceCableSelectRecord LoadPlaceCableSelectRecord(int element, int placeClass) {
  PlaceCableSelectRecord record = GlandStep().defaults;
  int length = 0;
  if (element >= 1 && element <= 255)
    DataBaseSegmensRead(common::kFieldStoreUnit, 1, element, kPlaceSelectSegment, &record, sizeof record, &length);
  // The tag is compared over 6 bytes, its five characters and the closing zero, so fewer bytes
  // cannot be valid. An element outside 1 to 255 is not read, leaves the length at 0 and ends here
  // as well.
  if (length < 6 || memcmp(record.tag, kPlaceListTag, sizeof kPlaceListTag) != 0)
    analysissettings::InitPlaceCableSelectRecord(&record, placeClass);
  return record;
}

// Runs the step: opens the list unit, prepares the shared state, then handles the active places
// one after another. A stop ends the loop through its condition, so the release below runs for
// finished and interrupted runs alike.
void CollectPlaceGlandsAndCabinets() {
  SetProgressMessageText(kGlandStepMessage);
  if (!OpenPlaceAparatUnit()) {
    StopGlandRun();
    WriteErrorReportMessage(kGlandMessageListNotMade, -1, -1, -1);
    return;
  }
  ReadGeneralSelection();
  // Cached link records are dropped before and after the step, so links edited in between are read
  // afresh and none stay in memory.
  ForgetPageLinkRecords(-1);
  GlandStep().linked.clear();
  GlandStep().ownTableLoaded = false;
  GlandStep().writes = PlaceListBatch();
  // Done before the first place because it switches the field database to other fields and back,
  // which would disturb a batch of writes already begun.
  if (GlandCablesByTable()) CollectLinkedCablesOfAllPlaces();
  const common::PlanDataState& plan = common::PlanData();
  for (int a = 1; a <= plan.placeCount && plan.places && GlandRunGoesOn(); ++a) {
    const MountingPlaceRecord& p = plan.places[a - 1];
    // The same test as in CollectLinkedCablesOfAllPlaces; the two must agree, or a place would be
    // processed without its prepared linked cables.
    if (p.planned_flag == 0 || p.place_number <= 0) continue;
    ProcessPlaceGlands(a);
  }
  ReleaseGlandMaterialSources();
  CloseCableMasterOfStep();
  GlandStep().linked.clear();
  GlandStep().ownTableLoaded = false;
  ForgetPageLinkRecords(-1);
  common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
}

}  // namespace analyra

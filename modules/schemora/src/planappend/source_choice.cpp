/*
 * Opens the store of a chosen source field, checks its signature and fills the append state with
 * that field's tables, page count and selected page. LoadSourceField drives the rest along one of
 * three routes: a field of another facility, the open field sharing its own tables, or another
 * field of the open facility. The store routes open the unit, load through the module's plan data,
 * copy the results into blocks of PlanAppend() and close the unit again. A route that succeeds
 * ends by recording the field and then proposing the redirections, so these come after the tables
 * are in place.
 */
#include "planappend/source_choice.h"

#include <string.h>

#include <algorithm>
#include <string>

#include <hubrix/messages.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_source.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "wires/plan_wire_table.h"

namespace schemora {

namespace {

constexpr int kSourceStoreMessage = 51;
constexpr int kCurrentProjectVersionCode = 39;
constexpr int kSourceWireTableLevel = 0, kSourceWireTableElement = 3, kSourceWireTableSegment = 3;
constexpr char kFieldSignaturePrefix[] = "FieldData for Brinvexo STROVAN V";
// The current signature's version ("V100L") as a number; the older ones read "V9.1L" as 91.
constexpr int kCurrentFieldSignatureVersion = 100;

// True for a field store signature of a program newer than this one: the field-data prefix
// followed by a version above the current one ("V110L", "V10.1L").
bool IsNewerFieldSignature(const char* signature) {
  const size_t prefix = sizeof kFieldSignaturePrefix - 1;
  if (strncmp(signature, kFieldSignaturePrefix, prefix) != 0) return false;
  int version = 0, digits = 0;
  const char* p = signature + prefix;
  for (; *p && *p != 'L'; ++p) {
    // Dropping the dot makes V10.1L read as 101, which is above 100; V100L itself gives 100 and is
    // not newer.
    if (*p == '.') continue;
    // More than six digits are refused, which keeps the number at 999999 or below and out of int
    // overflow.
    if (*p < '0' || *p > '9' || ++digits > 6) return false;
    version = version * 10 + (*p - '0');
  }
  // The L must be the last character with at least one digit before it. A text without an L stops
  // the loop at its terminating zero and fails here.
  return *p == 'L' && p[1] == 0 && digits > 0 && version > kCurrentFieldSignatureVersion;
}

// A slot may be filled to its last byte without a terminator, so the length search stops at the
// slot's width.
std::string SlotText(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

std::string CurrentProjectName() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return SlotText(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

// The field's name in the facility of the source: the source facility's field names when it is
// another facility, else the open one's.
std::string SourceFieldName(int field) {
  const PlanAppendState& s = PlanAppend();
  const ProjectFieldDescriptions* names = s.otherFacility && s.sourceFieldTexts
                                              ? reinterpret_cast<const ProjectFieldDescriptions*>(s.sourceFieldTexts)
                                              : &common::Stores().descriptions;
  // Fields count from 1 and slots from 0, so field 7 reads names[6]; a number outside 1..255 gives
  // an empty name.
  if (field < 1 || field > 255) return std::string();
  return SlotText(names->names[field - 1], sizeof names->names[0]);
}

// Only the state value 2 counts as existing. Without the source facility's texts the answer is
// false, and LoadSourceField then opens no store.
bool SourceFieldExists(int field) {
  const PlanAppendState& s = PlanAppend();
  if (field < 1 || field > 255 || !s.sourceFieldTexts) return false;
  return reinterpret_cast<const ProjectFieldDescriptions*>(s.sourceFieldTexts)->field_state[field - 1] == 2;
}

// The current page of `field`'s plan state file ("Mezo.Sta" of the facility whose name is current)
// selected when it names one of the 512 pages.
void SelectSourceStatePage(int field) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings) return;
  // MakeFieldFilePath takes no field number, so the wanted one stands in current_field while the
  // path is built. It is put back before the file is read, which keeps the open field's number
  // displaced for that one call only.
  const uint8_t kept = settings->current_field;
  settings->current_field = static_cast<uint8_t>(field);
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Sta", path);
  settings->current_field = kept;
  PlanStateRecord state;
  memset(&state, 0, sizeof state);
  if (!LoadDataState(path, &state, sizeof state)) return;
  // Pages count from 1 and the selection from 0: current page 12 marks pageSelected[11].
  if (state.current_page >= 1 && state.current_page <= kAppendPages) PlanAppend().pageSelected[state.current_page - 1] = 1;
}

// The open source store's tables and page count read; false (the tables freed, the unit closed)
// when they cannot be had.
bool ReadSourceStoreTables() {
  PlanAppendState& s = PlanAppend();
  bool loaded;
  {
    // The guard ends with this block, so it is gone before a failed load frees the tables and
    // closes the unit.
    AppendSourceStore store(kSourceFieldUnit);
    loaded = LoadSourceTables();
  }
  if (!loaded) {
    FreeSourceTables();
    CloseSourceFieldStore();
    return false;
  }
  s.sourcePageCount = LoadSourcePageCount(kSourceFieldUnit);
  return true;
}

// The open field as its own source: its places, strips and wire types shared, its bus wires copied.
bool ShareOpenFieldTables() {
  PlanAppendState& s = PlanAppend();
  common::PlanDataState& plan = common::PlanData();
  FreeSourceTables();
  ShareAppendBlock(kSourcePlacesBlock, plan.places);
  s.sourcePlaceCount = plan.places ? std::clamp(plan.placeCount, 0, kAppendPlaces) : 0;
  ShareAppendBlock(kSourceStripsBlock, &plan.strips);
  ShareAppendBlock(kSourceWireTypesBlock, PlanWireTableBuffer());
  // The bus wires get two blocks of their own, a working one and one as read, so a change to the
  // source copy leaves plan.busWires alone.
  auto* wires = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresBlock, sizeof(BusWireTable)));
  auto* asRead = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresAsReadBlock, sizeof(BusWireTable)));
  if (!wires || !asRead) {
    FreeSourceTables();
    return false;
  }
  *wires = *asRead = plan.busWires;
  s.tablesLoaded = 1;
  s.sourcePageCount = common::Pages().pageCount;
  return true;
}

}  // namespace

int OpenSourceFieldStore(HWND owner, int field) {
  PlanAppendState& s = PlanAppend();
  CloseSourceFieldStore();
  // A store that cannot be opened returns 1 without a message from here; a refused signature does
  // show one.
  if (OpenMezoDataOnlyForRead(field, kSourceFieldUnit) != 0) return 1;
  char signature[64] = {};
  if (DataBaseNameRead(kSourceFieldUnit, 0, 1, signature, sizeof signature) < 0) {
    DataBaseUnitClose(kSourceFieldUnit);
    return 1;
  }
  // The comparisons below need a terminated text even when the read filled all 64 bytes.
  signature[sizeof signature - 1] = 0;
  const Ond* ond = common::Module().ond;
  const bool current = strcmp(signature, common::kFieldDataSignature) == 0;
  const bool older = !current && common::IsAcceptedFieldSignature(signature);
  // With project version code 38 or 40, or without an Ond, an older store is refused. The unit
  // enters the state only on acceptance, so after a refusal CloseSourceFieldStore finds nothing to
  // close.
  if (current || (older && ond && ond->project_version_code == kCurrentProjectVersionCode)) {
    s.sourceFieldUnit = kSourceFieldUnit;
    return 0;
  }
  DataBaseUnitClose(kSourceFieldUnit);
  // Nothing is read from a store this program does not know: one of a newer program is reported
  // as such, any other like an older store the open project cannot take.
  if (!older && IsNewerFieldSignature(signature)) {
    NewVersionDetectedError(owner);
    return 1;
  }
  const std::string text = CurrentProjectName() + " - :" + SourceFieldName(field);
  StrovanBoxQuestion(owner, Resources(), kSourceStoreMessage, text.c_str(), MB_ICONHAND, 0);
  return 1;
}

void CloseSourceFieldStore() {
  PlanAppendState& s = PlanAppend();
  // Zero stands for no open unit, so a repeated call does not close the same unit twice.
  if (s.sourceFieldUnit) DataBaseUnitClose(s.sourceFieldUnit);
  s.sourceFieldUnit = 0;
}

bool LoadSourceTables() {
  PlanAppendState& s = PlanAppend();
  common::PlanDataState& plan = common::PlanData();
  // The loaders here fill the module's plan data and the result is copied from there into a block
  // of the state, so each copy has to follow its own load.
  if (LoadSzerhelyRecords() < 0) return false;
  const int places = std::clamp(plan.places ? plan.placeCount : 0, 0, kAppendPlaces);
  // Room for at least one record is requested even when there are no places, so a null result can
  // only mean a failed allocation.
  auto* placeBlock = static_cast<MountingPlaceRecord*>(
      AllocAppendBlock(kSourcePlacesBlock, std::max(places, 1) * static_cast<uint32_t>(sizeof(MountingPlaceRecord))));
  if (!placeBlock) return false;
  if (places > 0) memcpy(placeBlock, plan.places, places * sizeof(MountingPlaceRecord));
  s.sourcePlaceCount = places;
  LoadBusWireTable();
  auto* wires = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresBlock, sizeof(BusWireTable)));
  auto* asRead = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresAsReadBlock, sizeof(BusWireTable)));
  if (!wires || !asRead) return false;
  *wires = *asRead = plan.busWires;
  // A group counts when it has a name or an order number, so a nameless group with an order is
  // included.
  s.sourceBusWireGroupCount = 0;
  for (int g = 0; g < kBusWireGroups; ++g)
    if (plan.busWires.group_names[g][0] || plan.busWires.group_order[g]) ++s.sourceBusWireGroupCount;
  LoadTerminalStripList();
  auto* strips = static_cast<TerminalStripList*>(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)));
  if (!strips) return false;
  *strips = plan.strips;
  auto* types = static_cast<uint8_t*>(AllocAppendBlock(kSourceWireTypesBlock, kAppendWireTypeTableBytes));
  if (!types) return false;
  int length = 0;
  DataBaseSegmensRead(common::Stores().fieldUnit, kSourceWireTableLevel, kSourceWireTableElement,
                      kSourceWireTableSegment, types, kAppendWireTypeTableBytes, &length);
  // A table shorter than its head, or a count above the table's room, reads as what it holds.
  auto* head = reinterpret_cast<PlanWireTableHead*>(types);
  // Only whole records count: a read holding the head and two and a half records gives room 2, and
  // a stored count of 5 is then cut to 2.
  const int room = length < static_cast<int>(sizeof(PlanWireTableHead))
                       ? 0
                       : (std::min(length, kAppendWireTypeTableBytes) - static_cast<int>(sizeof(PlanWireTableHead))) /
                             static_cast<int>(sizeof(WireTypeRecord));
  head->count = static_cast<int16_t>(std::clamp<int>(head->count, 0, std::min(room, kAppendWireTypes)));
  s.tablesLoaded = 1;
  return true;
}

int LoadSourcePageCount(int unit) {
  common::PageNumbering& pages = common::Pages();
  // LoadPlanPageCounts works on the shared numbering, so all of it is kept, aimed at the given
  // unit for one load and copied back. Otherwise the open plan would go on with the source's page
  // count.
  const common::PageNumbering kept = pages;
  pages.location.unit = unit;
  LoadPlanPageCounts();
  const int count = std::clamp(pages.pageCount, 0, kAppendPages);
  pages = kept;
  return count;
}

int LoadSourceField(HWND owner, int field) {
  PlanAppendState& s = PlanAppend();
  memset(s.pageSelected, 0, sizeof s.pageSelected);
  bool openField = false;
  if (s.otherFacility && s.sourceFacilityName[0]) {
    FreeSourceTables();
    // A field that does not exist there skips the loading and still becomes the source, with the
    // earlier tables freed.
    if (SourceFieldExists(field)) {
      {
        // The facility's names are needed twice, for opening the store and for the state file's
        // path. They are released in between, while the tables are read.
        AppendSourceNames names;
        if (OpenSourceFieldStore(owner, field) != 0) return 1;
      }
      if (!ReadSourceStoreTables()) return 1;
      AppendSourceNames names;
      SelectSourceStatePage(field);
    }
    CloseSourceFieldStore();
  } else if (field == s.sourceField) {
    return 1;
  } else if (const ProjectSettingsRecord* settings = common::Module().settings;
             settings && field == settings->current_field) {
    if (!ShareOpenFieldTables()) return 1;
    // The source is the open plan itself here, so automatic targets left from an earlier source
    // must not survive.
    memset(s.placeAutoTarget, 0, sizeof s.placeAutoTarget);
    memset(s.busWireAutoTarget, 0, sizeof s.busWireAutoTarget);
    memset(s.busWireGroupAutoTarget, 0, sizeof s.busWireGroupAutoTarget);
    memset(s.stripAutoTarget, 0, sizeof s.stripAutoTarget);
    memset(s.wireTypeAutoTarget, 0, sizeof s.wireTypeAutoTarget);
    const int page = common::CurrentPlanPage();
    if (page >= 1 && page <= kAppendPages) s.pageSelected[page - 1] = 1;
    openField = true;
  } else {
    // The new store is opened before the old tables are freed, so a field refused here leaves the
    // former tables loaded.
    if (OpenSourceFieldStore(owner, field) != 0) return 1;
    FreeSourceTables();
    if (!ReadSourceStoreTables()) return 1;
    CloseSourceFieldStore();
    SelectSourceStatePage(field);
  }
  s.sourceField = static_cast<uint8_t>(field);
  // The second argument is 0 only for the open field, whose automatic targets were cleared above.
  ProposeAllRedirections(1, openField ? 0 : 1);
  UpdateCurrentPageOnly();
  return 0;
}

}  // namespace schemora

/*
 * Appends one source page to the open field by a fixed chain: the append state is filled, the
 * source's tables and page are read, the places are merged, the cells of the loaded page are
 * rewritten, and the result is stored under the next page number. The steps hand their work on
 * through the state behind PlanAppend() and through the module's sheet, not through return values.
 * OperationRunFlag ties them together: a step that cannot go on clears it, and the page is then
 * not stored.
 */
#include "planappend/append_page_copy.h"

#include <string.h>

#include <algorithm>
#include <memory>

#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_device_copy.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_source.h"
#include "planappend/append_state.h"
#include "planappend/source_choice.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_host.h"

namespace schemora {

namespace {

// The whole area is cleared, not only bytes 0 to 4, where the merge puts its mark and the source
// position.
constexpr int kAppendedPlaceArea = sizeof(MountingPlaceRecord::carried_v900);

// The source's places, bus wires, strips and wire types into the state's blocks; the page itself
// loaded into the module's sheet. False when the source store gives none of it.
bool ReadAppendSource(int unit, int page) {
  // Lives until the function returns, so the tables and the page are both read while it is in
  // place.
  AppendSourceStore store(unit);
  if (!LoadSourceTables()) return false;
  return LoadPlanPage(page) <= 0;
}

// Every source item the page may name is listed, as the page scan lists the used ones.
void ListAppendSourceItems() {
  PlanAppendState& s = PlanAppend();
  // Positions are 0-based and map each place to itself (three places give 0, 1, 2), so a place
  // without a target is merged even when the page has no cell in it.
  s.placeList.count = std::min(s.sourcePlaceCount, kAppendPlaces);
  for (int i = 0; i < s.placeList.count; ++i) s.placeList.positions[i] = i;
  // Below 1 means that no group was made yet. A value kept from an earlier copy would put wires
  // into that copy's group.
  for (int32_t& g : s.busWireGroupCreated) g = -1;
}

void CollectAppendPageCables() {
  AllocCableCopyList();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      if ((HaloOf(c, r) & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin) &&
          (LeirOf(c, r) & 0x1FEu) == 504u)
        CollectPageCable(c, r);
  TrimCableCopyList();
}

}  // namespace

// The merged records are copied, not handed over: the append state keeps its own block. The
// module's old block is freed only after the new one is filled, so a failed allocation leaves the
// module's places as they were.
bool UseMergedPlaces() {
  PlanAppendState& s = PlanAppend();
  common::PlanDataState& plan = common::PlanData();
  if (!s.mergedPlaces || s.mergedPlaceCount <= plan.placeCount) return true;
  const int room = std::min(s.mergedPlaceCount + 4, kAppendPlaces);
  MountingPlaceRecord* block = nullptr;
  if (!common::MemLock(&block, static_cast<DWORD>(room) * sizeof(MountingPlaceRecord))) {
    common::MemFree(&block);
    return false;
  }
  memcpy(block, s.mergedPlaces, s.mergedPlaceCount * sizeof(MountingPlaceRecord));
  common::MemFree(&plan.places);
  plan.places = block;
  plan.placeCount = s.mergedPlaceCount;
  plan.placeRoom = room;
  // Comes last, when pointer, count and room already describe the new block.
  BuildSzerhelyIndex();
  return true;
}

bool SaveAppendedPlaces() {
  common::PlanDataState& plan = common::PlanData();
  for (int i = 0; plan.places && i < plan.placeCount; ++i) memset(plan.places[i].carried_v900, 0, kAppendedPlaceArea);
  return SaveSzerhelyRecords(-1) >= 0;
}

int AppendCopyOnePage(HWND owner, const char* facility, int field, int page) {
  common::ModuleState& m = common::Module();
  Ond* ond = TheOnd();
  if (!m.settings || !m.planState || !ond || !m.ond || !m.ond->system_state || field < 1 || field > 254 ||
      page < 1 || page > kAppendPages)
    return 0;
  PlanAppendState& s = PlanAppend();
  FreeSourceTables();
  const char* open = m.ond->system_state->project_name;
  s.otherFacility = facility && facility[0] && strncmp(facility, open, sizeof m.ond->system_state->project_name) != 0;
  memset(s.sourceFacilityName, 0, sizeof s.sourceFacilityName);
  CopyTextToField(s.sourceFacilityName, s.otherFacility ? facility : open, sizeof s.sourceFacilityName - 1);
  s.sourceField = static_cast<uint8_t>(field);
  // RenumberPageConnections counts the selected pages. With only page 7 selected and 12 pages in
  // the open field, a link to page 7 becomes 13 and a link to source page 3 is cut.
  memset(s.pageSelected, 0, sizeof s.pageSelected);
  s.pageSelected[page - 1] = 1;
  // The source's store: the open field's own when the open field is copied into itself.
  int unit = common::Stores().fieldUnit;
  bool opened = false;
  // Compares otherFacility and sourceField, so both must be set before this test.
  if (AppendSourceDiffers()) {
    char path[MAX_PATH];
    {
      AppendSourceNames names;
      MakeFieldFilePath("Mezo", ".Dat", path);
    }
    int open = DataBaseUnitOpen(kSourceFieldUnit, path, 0);
    if (open == -TABULON_ERROR_UNIT_IN_USE) {  // a source store of an earlier copy left open
      DataBaseUnitClose(kSourceFieldUnit);
      open = DataBaseUnitOpen(kSourceFieldUnit, path, 0);
    }
    if (open < 0) return 0;
    unit = kSourceFieldUnit;
    opened = true;
  }
  s.sourceFieldUnit = unit;
  const int target = m.settings->current_field;
  const bool read = ReadAppendSource(unit, page);
  // TargetField() reads this setting in every later step, so the open field is put back whether or
  // not the reading succeeded.
  m.settings->current_field = static_cast<uint8_t>(target);
  int made = 0;
  if (read) {
    ListAppendSourceItems();
    const int pageBase = common::Pages().pageCount;
    // Must be set before the redirections: their loops return at the first cell while it is 0.
    // That also makes them do nothing after a failed place merge.
    ond->OperationRunFlag = 1;
    if (BuildAppendPlaceTable(owner, 0) != 0 || !UseMergedPlaces()) ond->OperationRunFlag = 0;
    ApplyPlaceRedirects(owner);
    ApplyBusWireRedirects(owner);
    ApplyTerminalStripRedirects(owner);
    ApplyWireTypeRedirects(owner);
    RenumberPageConnections(pageBase);
    std::unique_ptr<DeviceRedirectTable> devices(new DeviceRedirectTable());
    ApplyDeviceRedirects(owner, unit, devices.get(), pageBase);
    CollectAppendPageCables();
    BuildTargetCableList();
    if (AllocCableSetList()) BuildCableSetList();
    ApplyCableRedirects(pageBase);
    const bool cablesWritten = FlushAppendCableCore();
    // The order of the tests matters: places are saved only when the run was not stopped and the
    // cables were written.
    if (ond->OperationRunFlag && cablesWritten && SaveAppendedPlaces()) {
      m.planState->current_page = static_cast<int16_t>(pageBase + 1);
      if (m.host) m.host->logical_page_state = 2;
      if (SaveCurrentPlanPage(pageBase + 1) > 0) made = pageBase + 1;
      SaveDeviceNumberRegister();
    }
    ond->OperationRunFlag = 0;
  }
  // Only a unit opened by this call is closed; the open field's own unit stays open.
  if (opened) DataBaseUnitClose(kSourceFieldUnit);
  return made;
}

}  // namespace schemora

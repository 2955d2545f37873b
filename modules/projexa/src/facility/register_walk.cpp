// The walk that brings the field register of an opening facility into step with its field
// folders: stores found without a register entry are registered, registered stores that vanished
// lose their store state, and the header of every field with a store is made to agree with the
// register.
#include <string.h>

#include <tabulon.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "storedata/store_data.h"
#include "core/projexa_state.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "records/ond.h"

namespace projexa {

namespace {

constexpr int kFields = 255;
constexpr int kHeaderSegments = 5;
constexpr size_t kFieldValueAt = 5361;  // the 16-bit value behind the 255 per-field numbers
constexpr size_t kIdBytes = 17;
constexpr size_t kTextBytes = 31;

common::ProjectStoreState& Stores() { return common::Stores(); }

bool EnsureSegments(int unit, int field) {
  int have = 0;
  if (DataBaseGetSegmens(unit, 2, field, &have, nullptr, 0) < 0) have = 0;
  return have >= kHeaderSegments || DataBaseSetSegmens(unit, 2, field, kHeaderSegments) >= 0;
}

// A registered field whose store does not open: registered without a store, its header (from the
// project store) kept with kind 1.
void LoseStore(int field) {
  common::ProjectStoreState& st = Stores();
  st.descriptions.field_state[field - 1] = 1;
  State().facility.descriptionsChange = kTableChanged;
  ReadCurrentFieldHeader(st.projectUnit);
  st.fieldHeader.state = 1;
  WriteFieldHeaderToProject(st.projectUnit);
}

// A free field without a usable store loses its project store element; false when that fails.
bool DropElement(int field) { return DataBaseDeleteElem(Stores().projectUnit, 2, field) >= 0; }

// The header preset from the register: kind 2, the names and text of the descriptions, the id of
// the field table.
void PresetHeader(int field) {
  common::ProjectStoreState& st = Stores();
  ResetCurrentFieldHeader();
  FieldHeaderRecord& h = st.fieldHeader;
  h.state = 2;
  memcpy(h.id, st.fieldTable.field_ids[field - 1], kIdBytes);
  memcpy(h.name, st.descriptions.names[field - 1], sizeof h.name);
  memcpy(h.second_name, st.descriptions.descriptions[field - 1], sizeof h.second_name);
  memcpy(FieldHeaderText(), st.descriptions.texts[field - 1], kTextBytes);
}

bool HeaderDiffers(int field) {
  const common::ProjectStoreState& st = Stores();
  const FieldHeaderRecord& h = st.fieldHeader;
  return memcmp(h.id, st.fieldTable.field_ids[field - 1], kIdBytes) != 0 ||
         memcmp(h.name, st.descriptions.names[field - 1], sizeof h.name) != 0 ||
         memcmp(h.second_name, st.descriptions.descriptions[field - 1], sizeof h.second_name) != 0 ||
         memcmp(FieldHeaderText(), st.descriptions.texts[field - 1], kTextBytes) != 0;
}

// The field's store opened: the register learns it, or the header learns the register. False when
// the walk must end.
void TakeOpenedStore(int field, int state) {
  common::ProjectStoreState& st = Stores();
  OpenFacility& f = State().facility;
  FieldHeaderRecord& h = st.fieldHeader;
  ReadFieldHeaderFromFieldStore(st.fieldUnit);
  if (state == 0 || state == 1) {
    memcpy(st.descriptions.names[field - 1], h.name, sizeof h.name);
    memcpy(st.descriptions.descriptions[field - 1], h.second_name, sizeof h.second_name);
    memcpy(st.descriptions.texts[field - 1], FieldHeaderText(), kTextBytes);
    if (state == 0 && DataBaseSetSegmens(st.projectUnit, 2, field, kHeaderSegments) < 0) return;
    char id[kIdBytes + 1] = {0};
    memcpy(id, h.id, kIdBytes);
    if (MakeFieldIdUnique(id, field - 1)) {
      memcpy(h.id, id, kIdBytes);
      WriteFieldHeaderToFieldStore(st.fieldUnit);
    }
    memcpy(st.fieldTable.field_ids[field - 1], h.id, kIdBytes);
    st.descriptions.field_state[field - 1] = 2;
    f.descriptionsChange = kTableChanged;
    f.fieldTableChanged = true;
    WriteFieldHeaderToProject(st.projectUnit);
  } else if (HeaderDiffers(field)) {
    PresetHeader(field);
    WriteFieldHeaderToFieldStore(st.fieldUnit);
    WriteFieldHeaderToProject(st.projectUnit);
  }
}

}  // namespace

int MakeFieldIdUnique(char* id, int ownSlot) {
  const ProjectFieldTable& t = Stores().fieldTable;
  int changed = 0;
  for (;;) {
    const size_t length = strnlen(id, kIdBytes - 1);
    bool taken = false;
    for (int slot = 0; slot < kFields && !taken; ++slot)
      taken = slot != ownSlot && strncmp(t.field_ids[slot], id, kIdBytes) == 0;
    if (!taken || length >= kIdBytes - 1) return changed;
    id[length] = '*';
    id[length + 1] = 0;
    changed = 1;
  }
}

void SyncFieldRegister(HWND owner) {
  common::ProjectStoreState& st = Stores();
  const int unit = st.projectUnit;
  int capacity = 0;
  if (GetHiearcElems(unit, 2, &capacity) < 0) return;
  if (capacity < kFields && RebuildProjectStoreHierarchy(owner) != 0) return;

  for (int field = 1; field <= kFields; ++field) {
    if (st.descriptions.field_state[field - 1] != 0) continue;
    SetCurrentField(field);
    SetText(st.descriptions.names[field - 1], State().texts.unnamed);
    SetText(st.descriptions.descriptions[field - 1], State().texts.unnamed);
    memset(st.descriptions.texts[field - 1], 0, kTextBytes);
    // The field's own number: the first slot belongs to field 1.
    st.fieldTable.field_numbers[field - 1] = 1;
    memset(reinterpret_cast<uint8_t*>(&st.fieldTable) + kFieldValueAt, 0, sizeof(int16_t));
    ResetCurrentFieldHeader();
    memcpy(st.fieldTable.field_ids[field - 1], st.fieldHeader.id, kIdBytes);
  }

  const bool refreshing = State().listRefresh;
  for (int field = 1; field <= kFields; ++field) {
    SetCurrentField(field);
    const int state = st.descriptions.field_state[field - 1];
    char path[MAX_PATH];
    MakeFieldFilePath("Mezo", ".Dat", path);
    DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
    if (DataBaseUnitOpen(st.fieldUnit, path, 0) < 0) {
      if (state == 2) LoseStore(field);
      else if (state == 0 && refreshing && !DropElement(field)) return;
      continue;
    }
    DataBaseUnitClose(st.fieldUnit);
    PresetHeader(field);
    if (OpenFieldStore(owner, field) != 0) {
      if (state == 2) LoseStore(field);
      else if (state == 0 && !DropElement(field)) return;
    } else {
      TakeOpenedStore(field, state);
    }
    CloseCurrentField(owner, 0);
    ReadCurrentFieldHeader(unit);
    if (st.fieldHeader.state != 2 && st.descriptions.field_state[field - 1] == 2) {
      st.fieldHeader.state = 2;
      State().facility.fieldTableChanged = true;
      if (EnsureSegments(unit, field)) WriteFieldHeaderToProject(unit);
    }
  }
}

void SyncFieldRegisterKeepField(HWND owner) {
  const ProjexaState& s = State();
  const Ond* ond = TheOnd();
  if (!s.descriptionsBlock || !s.facility.open || !ond || !ond->project_writable) return;
  const int keep = CurrentField();
  SyncFieldRegister(owner);
  SetCurrentField(keep);
}

}  // namespace projexa

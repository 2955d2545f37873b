// Opening and closing the facility chosen in the list: its project store and the store of its
// current field, and the user's edits of the title lines and of the field header written back.
#include "facility/open_facility.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "facility/fields.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr int kStop = 16;
constexpr int kOkCancel = 1;
// Id, name and second name lie one behind the other in the header, 91 bytes from the id on. A
// change of their order or lengths has to be followed here.
constexpr size_t kIdAndNames = 17 + 37 + 37;

common::ProjectStoreState& Stores() { return common::Stores(); }

// The buffer is zeroed first and N counts the terminator, so a 17-byte buffer takes 16 characters.
template <size_t N>
void ReadEdit(HWND dialog, int control, char (&out)[N]) {
  memset(out, 0, N);
  GetDlgItemTextA(dialog, control, out, static_cast<int>(N));
}

// A message of the module's library with one text, a stop icon and OK.
void ShowStop(HWND owner, int id, const char* text) { StrovanBoxQuestion(owner, Resources(), id, text, kStop, 0); }

void ClearOndPermissions() {
  if (Ond* ond = TheOnd()) {
    ond->project_writable = 0;
    ond->field_store_writable = 0;
    ond->edit_permission = 0;
  }
  if (ApplDllVezMu* host = Host()) host->plan_writable = 0;
}

// The project name placeholder: sixteen dots.
void ClearProjectName() {
  SystemStateBlock* s = SystemState();
  if (!s) return;
  memset(s->project_name, 0, sizeof s->project_name);
  memset(s->project_name, '.', 16);
  s->change_marker = 1;
}

// Callers may pass no dialog, or one without these controls; there is nothing to save from either.
bool HasEdits(HWND dialog, int control) { return dialog && GetDlgItem(dialog, control); }

}  // namespace

// Gives 0 when the facility is open, 1 when there is no name or the file is no project store, and
// the negative result of a failed open. It clears the flags without closing units, so an earlier
// facility has to be closed with CloseCurrentProject first.
int OpenCurrentProject(HWND dialog, int reconcile) {
  OpenFacility& f = State().facility;
  f.open = f.writable = f.fieldOpen = f.fieldWritable = false;
  f.descriptionsChange = kTableUnchanged;
  f.fieldTableChanged = false;
  Stores().projectOpen = Stores().fieldOpen = false;
  ResetFieldTable();
  ResetFieldDescriptions();
  if (!HasProjectName()) return 1;
  char name[33];
  SetText(name, CurrentProjectName());

  if (ProjectSettingsRecord* s = Settings()) s->change_marker = kTableUnchanged;
  ClearOndPermissions();
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  const int unit = Stores().projectUnit;
  const int opened = DataBaseUnitOpen(unit, path, 1);
  if (opened < 0) {
    // A failed open leaves no current field and no current facility name.
    SetCurrentField(0);
    ClearProjectName();
    return opened;
  }
  Ond* ond = TheOnd();
  const int code = GetProjectDataVersion(unit);
  if (ond) ond->project_version_code = code;
  if (code <= 0) {
    // Not a project store: nothing is opened, whatever the open gave.
    ShowStop(dialog, 51, name);
    DataBaseUnitClose(unit);
    return 1;
  }
  f.open = true;
  Stores().projectOpen = true;
  f.versionClass = VersionClassOfLabel(VersionLabel(code));
  // Result 0 gives write access; a positive one leaves the store open for reading. A store of
  // another version is marked writable in the facility but not in the shared record, and the
  // writers ask the latter.
  if (opened == 0) {
    f.writable = true;
    if (code == kCurrentStoreCode && ond) ond->project_writable = 1;
  }
  ReadProjectHeader(unit);
  ReadFieldTable(unit);
  ReadFieldDescriptions(unit);
  // From the second opening on, the loaded mark is cleared before the settings are loaded for the
  // new facility.
  if (f.firstOpened && ond) ond->project_settings_loaded = 0;
  f.firstOpened = true;
  LoadProjectSettingsRecord();
  // The walk needs the field table and the descriptions read above, and runs only on a store of
  // the current version.
  if (reconcile && code == kCurrentStoreCode) SyncFieldRegisterKeepField(dialog);
  ReadCurrentFieldHeader(unit);
  // The result is not passed on: a facility is open even when its current field has no store.
  OpenFieldStore(dialog, CurrentField());
  return 0;
}

void CloseCurrentField(HWND dialog, int save) {
  OpenFacility& f = State().facility;
  // Saved before the close, because the edits also go into the field store while it is open.
  if (save) SaveFieldHeaderEdits(dialog);
  if (f.fieldOpen) DataBaseUnitClose(Stores().fieldUnit);
  f.fieldOpen = f.fieldWritable = false;
  Stores().fieldOpen = false;
  if (Ond* ond = TheOnd()) ond->field_store_writable = 0;
}

void CloseCurrentProject(HWND dialog, int save) {
  OpenFacility& f = State().facility;
  const int unit = Stores().projectUnit;
  // The field goes first: saving its edits may set the change flags of the two tables, which are
  // written further down.
  CloseCurrentField(dialog, save);
  if (save) {
    SaveProjectTitleEdits(dialog);
    // The descriptions go first: the field table's writer flushes the store, so that the register's
    // two tables, the headers and the title edits are committed together and a crash leaves them
    // in step.
    WriteFieldDescriptions(unit);
    // The flag stays set when the write fails.
    if (f.fieldTableChanged && WriteProjectFieldTable(unit) >= 0) f.fieldTableChanged = false;
  }
  if (ProjectSettingsRecord* s = Settings()) {
    const Ond* ond = TheOnd();
    const bool known = f.versionClass == 1 || f.versionClass == 2 || (ond && ond->project_version_code == kCurrentStoreCode);
    // Set before SaveProjectSettingsRecord is called below; 0 without a current field or for a
    // store version that is not known here.
    s->module_menu_state = CurrentField() != 0 && known ? Stores().fieldHeader.state : 0;
  }
  if (f.open) {
    SaveProjectSettingsRecord();
    DataBaseUnitClose(unit);
  }
  f.open = f.writable = false;
  Stores().projectOpen = false;
}

void SaveProjectTitleEdits(HWND dialog) {
  if (!State().facility.open || !HasEdits(dialog, kTitleLine1)) return;
  ProjectHeaderRecord& h = Stores().header;
  char line1[37], line2[37];
  ReadEdit(dialog, kTitleLine1, line1);
  ReadEdit(dialog, kTitleLine2, line2);
  // Unchanged lines end the function, so neither the header is written nor the state of the tree
  // pages cleared.
  if (strncmp(line1, h.name, sizeof line1) == 0 && strncmp(line2, h.second_name, sizeof line2) == 0) return;
  SetText(h.name, line1);
  SetText(h.second_name, line2);
  WriteProjectHeader(Stores().projectUnit);
  ClearProjectTreePagesState(-1);
}

void SaveFieldHeaderEdits(HWND dialog) {
  const int field = CurrentField();
  OpenFacility& f = State().facility;
  // The panel's edits belong to the open facility's current field; without one they are not
  // edits of anything (a freshly opened dialog shows none yet).
  if (field == 0 || !f.open || !HasEdits(dialog, kFieldId)) return;
  FieldHeaderRecord& h = Stores().fieldHeader;
  char id[17], name1[37], name2[37];
  ReadEdit(dialog, kFieldId, id);
  ReadEdit(dialog, kFieldName1, name1);
  ReadEdit(dialog, kFieldName2, name2);
  // Compared with the header, not with the tables, which OnFieldEdit may have changed already.
  if (strncmp(id, h.id, sizeof id) == 0 && strncmp(name1, h.name, sizeof name1) == 0 &&
      strncmp(name2, h.second_name, sizeof name2) == 0)
    return;
  // Clears the three texts together, so no remains of a longer earlier text stay behind a shorter
  // one.
  memset(h.id, 0, kIdAndNames);
  SetText(h.id, id);
  SetText(h.name, name1);
  SetText(h.second_name, name2);
  WriteFieldHeaderToProject(Stores().projectUnit);
  if (f.fieldOpen && f.fieldWritable) WriteFieldHeaderToFieldStore(Stores().fieldUnit);
  ProjectFieldDescriptions& d = Stores().descriptions;
  // The register repeats the id and names of the header. Its tables are only marked here and
  // written when the facility is closed with saving.
  SetText(d.names[field - 1], name1);
  SetText(d.descriptions[field - 1], name2);
  SetText(Stores().fieldTable.field_ids[field - 1], id);
  f.descriptionsChange = kTableChanged;
  f.fieldTableChanged = true;
  ClearProjectTreePagesState(field);
}

// Gives 0 when the id is unique or the user accepts the duplicate, and 1 when the former id was
// put back into the control.
int CheckFieldIdUnique(HWND dialog) {
  char id[17];
  ReadEdit(dialog, kFieldId, id);
  const int current = CurrentField();
  const common::ProjectStoreState& s = Stores();
  for (int field = 1; field <= 254; ++field) {
    // The field itself and free slots do not count, although a free slot may hold an id text.
    if (field == current || !s.descriptions.field_state[field - 1]) continue;
    if (strncmp(id, s.fieldTable.field_ids[field - 1], sizeof id) != 0) continue;
    char text[160];
    // The literal is split because "be" would otherwise be read as further digits of the
    // hexadecimal escape.
    snprintf(text, sizeof text, "M\xe1r van ez a '=%s' mez\xf5 azonos\xedt\xf3!\nA [%i.]-k mez\xf5" "ben!", id, field);
    if (StrovanBoxQuestion(dialog, Resources(), 0, text, kStop, kOkCancel) == IDOK) return 0;
    // The header still has the id from before the typing. In the field list, putting it back
    // raises EN_CHANGE, and OnFieldEdit corrects the table with it.
    char kept[18] = {0};
    memcpy(kept, s.fieldHeader.id, sizeof s.fieldHeader.id);
    SetDlgItemTextA(dialog, kFieldId, kept);
    return 1;
  }
  return 0;
}

// Makes the field current and opens its store: 0 when open, 1 when there is none to open or its
// signature is foreign, negative on a failure of the store calls. The header of this field must
// already be in memory.
int OpenFieldStore(HWND owner, int field) {
  OpenFacility& f = State().facility;
  Ond* ond = TheOnd();
  if (!f.open) return 1;
  f.fieldOpen = f.fieldWritable = false;
  Stores().fieldOpen = false;
  if (ond) ond->field_store_writable = 0;
  if (field < 1 || field > 255) return 1;
  SetCurrentField(field);
  FieldHeaderRecord& h = Stores().fieldHeader;
  if (h.state != 2) return 1;
  char id[18] = {0};
  memcpy(id, h.id, sizeof h.id);

  const bool editing = ond && ond->project_writable;
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  // On a facility that cannot be edited a missing store is passed over without an error message.
  if (!editing) DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  const int unit = Stores().fieldUnit;
  const int opened = DataBaseUnitOpen(unit, path, 1);
  if (opened < 0) {
    // The field falls back to one without a store. When the project is not writable this stays in
    // memory, since the writers do nothing then.
    h.state = 1;
    Stores().descriptions.field_state[field - 1] = 1;
    f.descriptionsChange = kTableChanged;
    if (editing) {
      ShowStop(owner, 82, id);
      WriteFieldHeaderToProject(Stores().projectUnit);
    }
    return opened;
  }
  char signature[64] = {0};
  const int read = DataBaseNameRead(unit, 0, 1, signature, sizeof signature);
  // The name of element (0, 1) tells whether the file is a field store; CreateFieldStore writes it
  // there.
  if (read < 0 || !common::IsAcceptedFieldSignature(signature)) {
    // Neither an unreadable nor a foreign store stays open.
    DataBaseUnitClose(unit);
    if (read < 0) return read;
    ShowStop(owner, 83, id);
    return 1;
  }
  f.fieldOpen = true;
  Stores().fieldOpen = true;
  if (ond) ond->field_state = 0;
  if (opened == 0) {
    f.fieldWritable = true;
    // As with the project store, the shared record permits writing only for the current version.
    if (ond && ond->project_version_code == kCurrentStoreCode) ond->field_store_writable = 1;
  }
  return 0;
}

void DeleteCurrentField(HWND dialog) {
  const int field = CurrentField();
  OpenFacility& f = State().facility;
  common::ProjectStoreState& s = Stores();
  if (field == 0) {
    MessageBeep(0);
    return;
  }
  // A field with a store is refused with message 85 and stays registered.
  if (s.fieldHeader.state == 2) {
    char id[18] = {0};
    memcpy(id, s.fieldHeader.id, sizeof s.fieldHeader.id);
    ShowStop(dialog, 85, id);
    return;
  }
  if (f.fieldOpen) return;
  // The reset header supplies the id and names that are copied into the freed slot below.
  ResetCurrentFieldHeader();
  FieldHeaderRecord& h = s.fieldHeader;
  h.state = 0;
  memcpy(s.fieldTable.field_ids[field - 1], h.id, sizeof h.id);
  s.fieldTable.field_numbers[field - 1] = 1;
  s.descriptions.field_state[field - 1] = 0;
  memcpy(s.descriptions.names[field - 1], h.name, sizeof h.name);
  memcpy(s.descriptions.descriptions[field - 1], h.second_name, sizeof h.second_name);
  memset(s.descriptions.texts[field - 1], 0, sizeof s.descriptions.texts[0]);
  f.descriptionsChange = kTableChanged;
  f.fieldTableChanged = true;
  // The header's element leaves the project store at once, while the changed tables wait for the
  // next save.
  if (f.open) DataBaseDeleteElem(s.projectUnit, 2, field);

  // The next used field above becomes current, else the nearest below, else field 1. With 1, 3 and
  // 7 in use, deleting 3 leads to 7 and deleting 7 leads to 3.
  int next = 0;
  for (int g = field + 1; g <= 255 && !next; ++g)
    if (s.descriptions.field_state[g - 1]) next = g;
  for (int g = field - 1; g >= 1 && !next; --g)
    if (s.descriptions.field_state[g - 1]) next = g;
  if (!next) next = 1;
  if (ProjectSettingsRecord* settings = Settings()) settings->change_marker = 1;
  SetCurrentField(next);
  // Read after the change of the current field, so that the panel shows the header of the new one.
  ReadCurrentFieldHeader(s.projectUnit);
  ShowFieldPanel(dialog, 1, 1);
}

}  // namespace projexa

// The referred project choice "SetBreakDownProjectBox" (see referred_project.h).
//
// While the dialog runs the project under the cursor is read as the current project (its name,
// settings record, version code and register copies), from its store opened read-only as unit 12;
// the open project's state is kept aside and always put back.
#include "referredproject/referred_project.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/list_sorting.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/small_routines.h"
#include "common/base/version_text.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/project_rows.h"
#include "common/project/designation_tools.h"
#include "common/project/project_list.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "core/setvane_state.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace setvane {

namespace {

// Runs a modal dialog in which another project is picked from a list and read for viewing.
// ChooseBreakDownProject copies the open project's state aside, lets the dialog work directly in
// the shared current-project state, and puts the copies back once the dialog has ended. A picked
// row goes through SelectProjectRow, which sets the shared project name, then calls
// OpenChosenProject to read the store and ShowChosenProject to fill the texts and the field list.
// That order matters: the reading takes its name from the shared state, and the showing depends on
// the chosenOpen flag left by the reading.
constexpr int kProjectList = 2006;
constexpr int kFieldList = 2025;
constexpr int kReferredUnit = 12;
constexpr int kOpenProjectMessage = 5012;
constexpr int kHelpTopic = 130;
constexpr int kDefaultWidthsItem = 1006;
constexpr int kPlaceholderText = 14901;
// Field numbers run from 1 to 255, and the last one is shown with "-" in place of a number. It is
// also the largest value that fits the one byte SelectChosenFieldRow stores.
constexpr int kCommonField = 255;

// One instance serves every run of the dialog, so widths, sort order and kind names outlive a
// closed dialog. ChooseBreakDownProject sets openProject and chosenOpen anew at each start, and
// InitDialog the two list handles.
struct ChoiceState {
  ListControlDesc projects{};
  ListControlDesc fields{};
  ListColumnSortState sort{};
  int32_t projectDefaults[kListMaxColumns] = {0};
  int32_t fieldDefaults[kListMaxColumns] = {0};
  bool defaultsKept = false;
  char kinds[3][17] = {"Szabad", "Nyilv\xe1ntartott", "Tervezett"};
  bool kindsLoaded = false;
  char openProject[33] = {0};                        // the open project's name, kept aside
  bool chosenOpen = false;                           // the chosen project was read
  HWND projectList = nullptr, fieldList = nullptr;
};

ChoiceState& Choice() {
  static ChoiceState state = [] {
    ChoiceState s;
    auto init = [](ListControlDesc& d, const char* section, int control, int firstTitle, const int32_t* widths,
                   int columns) {
      strncpy(d.section, section, sizeof d.section - 1);
      d.column_count = columns;
      d.current_item = -1;
      d.first_title_id = firstTitle;
      d.control_id = control;
      for (int i = 0; i < columns; ++i) d.saved_widths[i] = widths[i];
    };
    const int32_t projectWidths[] = {120, 160, 160, 90, 50};
    init(s.projects, "SetPlanProject", kProjectList, 20021, projectWidths, 5);
    const int32_t fieldWidths[] = {30, 70, 160, 160, 80};
    init(s.fields, "SetPlanFieldList", kFieldList, 20041, fieldWidths, 5);
    for (int i = 0; i < 5; ++i) s.sort.sortable[i] = 1;
    return s;
  }();
  return state;
}

char* ProjectNameSlot() {
  SystemStateBlock* system = SystemState();
  return system ? system->project_name : nullptr;
}

// Clears all 33 bytes before at most 32 are copied, so the slot stays terminated and keeps no tail
// of a longer earlier name. Without a system block nothing happens.
void SetProjectName(const char* name) {
  if (char* slot = ProjectNameSlot()) {
    memset(slot, 0, 33);
    CopyTextToField(slot, name, 32);
  }
}

void ShowChosenFieldOf(HWND dialog, int n) {
  const ChoiceState& c = Choice();
  const ChosenField f = DescribeChosenField(n);
  SetDlgItemTextA(dialog, 2021, f.number);
  char sign[8] = {0};
  AppendFieldSign(sign);
  SetDlgItemTextA(dialog, 2033, sign);
  SetDlgItemTextA(dialog, 2032, f.id);
  SetDlgItemTextA(dialog, 2022, f.name);
  SetDlgItemTextA(dialog, 2023, f.second);
  // A kind outside 0 to 2 is shown under name 0, which keeps the index inside the three names. The
  // same control also gets a check mark, set for kind 2 alone.
  SetDlgItemTextA(dialog, 2024, c.kinds[f.kind >= 0 && f.kind <= 2 ? f.kind : 0]);
  CheckDlgButton(dialog, 2024, f.kind == 2 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, 2008, f.text);
}

int CurrentFieldNumber() {
  const ProjectSettingsRecord* p = Settings();
  return p ? p->current_field : 0;
}

void LoadKindNames() {
  ChoiceState& c = Choice();
  if (c.kindsLoaded) return;
  // Set before the loading, so the resource is asked once per process. A string that cannot be
  // loaded leaves the built-in name of that kind in place.
  c.kindsLoaded = true;
  for (int i = 0; i < 3; ++i) {
    char text[17] = {0};
    if (LoadStringA(Resources(), static_cast<UINT>(25 + i), text, sizeof text) > 0) memcpy(c.kinds[i], text, sizeof text);
  }
}

void InitDialog(HWND dialog) {
  ChoiceState& c = Choice();
  // On the first opening the widths are still the built-in ones from Choice(). They must be copied
  // before the column set-up below, which is handed the user's list file; menu command 1006 later
  // goes back to this copy.
  if (!c.defaultsKept) {
    memcpy(c.projectDefaults, c.projects.saved_widths, sizeof c.projectDefaults);
    memcpy(c.fieldDefaults, c.fields.saved_widths, sizeof c.fieldDefaults);
    c.defaultsKept = true;
  }
  SetDlgSysMenu(dialog);
  PlaceDialogBelowAnchor(dialog);
  c.projectList = ListViewSetColumnWidhtIconColumn(dialog, Resources(), &c.projects, &c.sort, kUserListIni);
  if (!c.projectList) c.projectList = GetDlgItem(dialog, kProjectList);
  c.fieldList = InitListControlColumns(dialog, Resources(), &c.fields, kUserListIni);
  FillProjectChoiceList(c.projectList, dialog);
}

// A project row picked (its item data): its project is read and shown.
void SelectProjectRow(HWND dialog, LPARAM itemData) {
  ChoiceState& c = Choice();
  if (itemData == kListPlaceholderItem) return;
  LVFINDINFOA find;
  memset(&find, 0, sizeof find);
  find.flags = LVFI_PARAM;
  find.lParam = itemData;
  // The row is searched by its item data because sorting changes row positions, so the data cannot
  // serve as a row index.
  const int row = ListView_FindItem(c.projectList, -1, &find);
  if (row < 0) return;
  char name[33] = {0};
  ListView_GetItemText(c.projectList, row, 0, name, sizeof name);
  if (name[0]) SetProjectName(name);
  OpenChosenProject();
  ShowChosenProject(dialog);
  // The flag holds for one showing only. Any later ShowChosenProject without a new reading takes
  // the branch for no project.
  c.chosenOpen = false;
}

INT_PTR Notify(HWND dialog, const NMHDR* n) {
  ChoiceState& c = Choice();
  if (!n) return 0;
  // The header click has to be caught before the general handler for the same list, since that one
  // would otherwise receive it and the list would not be sorted here.
  if (static_cast<int>(n->idFrom) == kProjectList && n->code == LVN_COLUMNCLICK) {
    OnColumnClickColumn(reinterpret_cast<const NMLISTVIEW*>(n), &c.projects, &c.sort, 1);
    return 0;
  }
  if (static_cast<int>(n->idFrom) == kProjectList)
    return ListControlNotifySimple(dialog, kProjectList, n, &c.projects, SelectProjectRow, 0);
  if (static_cast<int>(n->idFrom) == kFieldList)
    return ListControlNotifySimple(dialog, kFieldList, n, &c.fields, SelectChosenFieldRow, 0);
  return 0;
}

// The open project is refused by name, with a message, and the dialog stays up for another choice.
// Nothing is copied here, because ChooseBreakDownProject takes the name from the shared state
// afterwards.
void Accept(HWND dialog) {
  const ChoiceState& c = Choice();
  const char* chosen = CurrentProjectName();
  if (strcmp(chosen, c.openProject) == 0) {
    ShowStop(dialog, kOpenProjectMessage, chosen);
    return;
  }
  EndDialog(dialog, 1);
}

}  // namespace

void FillProjectChoiceList(HWND list, HWND dialog) {
  ChoiceState& c = Choice();
  const SystemStateBlock* system = SystemState();
  char folder[65] = {0};
  // At most 64 bytes go into the 65 zeroed ones, so the folder is terminated even if the slot is
  // filled to its end.
  if (system) memcpy(folder, system->projects_folder, strnlen(system->projects_folder, 64));
  char placeholder[64] = "";
  LoadStringA(Resources(), kPlaceholderText, placeholder, sizeof placeholder);
  common::ProjectListFill fill;
  fill.projectsFolder = folder;
  fill.unit = kReferredUnit;
  fill.current = CurrentProjectName();
  fill.noText = State().texts.none;
  fill.placeholder = placeholder;
  // A store that cannot be read, or is no project store of this system, is not listed.
  auto refuse = [](const char* name, const char* problem) {
    char path[MAX_PATH];
    MakeProjectAllFilePath(name, ".Let", path);
    SystemLogMap(problem, path);
  };
  fill.unreadable = [&](const char* name) { refuse(name, "File refused (cannot be read); the project is not listed"); };
  fill.accept = [&](const char* name, int code) {
    // Only a positive version code gets a project into the list; zero is logged as a foreign
    // store, while a store that cannot be read takes the unreadable path above.
    if (code > 0) return true;
    refuse(name, "File refused (no project store of this system); the project is not listed");
    return false;
  };
  if (!list) return;
  // A negative result means no row notification can be relied on to fill the rest of the dialog,
  // so the texts are set directly.
  if (common::FillProjectListRows(list, &c.projects, &c.sort, fill) < 0) ShowChosenProject(dialog);
}

void OpenChosenProject() {
  ChoiceState& c = Choice();
  // The field table and descriptions are emptied before any early return, so a project that is not
  // read never shows the fields of the one before it.
  ResetFieldTable();
  ResetFieldDescriptions();
  c.chosenOpen = false;
  const char* name = CurrentProjectName();
  if (!name[0] || name[0] == '.') return;
  const int code = common::ReadFacilityProjectStore(name, kReferredUnit, false);
  if (code < 0) {
    if (ProjectSettingsRecord* p = Settings()) p->current_field = 0;
    // The dotted name replaces that of a store that failed to read. As names beginning with a dot
    // are turned away above, a further call does not try to read it.
    SetProjectName("................");
    return;
  }
  c.chosenOpen = code > 0;
}

void ShowChosenProject(HWND dialog) {
  ChoiceState& c = Choice();
  common::ProjectStoreState& stores = common::Stores();
  Ond* ond = TheOnd();
  const char* none = State().texts.none;
  if (c.chosenOpen) {
    SetDlgItemTextA(dialog, 2001, CurrentProjectName());
  } else {
    // Without a read project the shared header still holds earlier data, so it is overwritten
    // here, and version code and field number go to zero. This is allowed because
    // ChooseBreakDownProject restores all of them after the dialog.
    memset(&stores.header, 0, sizeof stores.header);
    strncpy(stores.header.name, State().texts.unnamed, sizeof stores.header.name - 1);
    strncpy(stores.header.second_name, State().texts.unnamed, sizeof stores.header.second_name - 1);
    SetDlgItemTextA(dialog, 2001, none);
    if (ond) ond->project_version_code = 0;
    if (ProjectSettingsRecord* p = Settings()) p->current_field = 0;
  }
  SetDlgItemTextA(dialog, 2007, common::VersionUpgradeNote(ond ? ond->project_version_code : 0));
  char line[38];
  common::SlotText(line, stores.header.name, sizeof stores.header.name);
  SetDlgItemTextA(dialog, 2003, line);
  common::SlotText(line, stores.header.second_name, sizeof stores.header.second_name);
  SetDlgItemTextA(dialog, 2004, line);
  char third[32];
  common::SlotText(third, stores.header.text_84, 31);
  SetDlgItemTextA(dialog, 2005, third[0] ? third : none);
  ShowChosenField(dialog);
  FillFieldGroupList(c.fieldList, &c.fields, 1, CurrentFieldNumber());
}

void ShowChosenField(HWND dialog) { ShowChosenFieldOf(dialog, CurrentFieldNumber()); }

// Numbers are one-based and the tables zero-based: field 12 is read from entry 11 and shown as
// "12.". For 0, or anything above 255, the names become the "none" text and the other members keep
// their defaults.
ChosenField DescribeChosenField(int n) {
  const common::ProjectStoreState& stores = common::Stores();
  ChosenField f;
  const char* none = State().texts.none;
  if (n <= 0 || n > kCommonField) {
    snprintf(f.name, sizeof f.name, "%s", none);
    snprintf(f.second, sizeof f.second, "%s", none);
    return f;
  }
  const ProjectFieldDescriptions& d = stores.descriptions;
  common::SlotText(f.name, d.names[n - 1], sizeof d.names[0]);
  common::SlotText(f.second, d.descriptions[n - 1], sizeof d.descriptions[0]);
  common::SlotText(f.id, stores.fieldTable.field_ids[n - 1], sizeof stores.fieldTable.field_ids[0]);
  f.kind = d.field_state[n - 1];
  if (n == kCommonField) snprintf(f.number, sizeof f.number, "-");
  else snprintf(f.number, sizeof f.number, "%i.", n);
  // The extra text belongs to kind 2; other kinds keep the default " -".
  if (f.kind == 2) common::SlotText(f.text, d.texts[n - 1], sizeof d.texts[0]);
  return f;
}

void SelectChosenFieldRow(HWND dialog, LPARAM itemData) {
  const int index = static_cast<int>(itemData);
  if (index < 0 || index > 254) {
    MessageBeep(MB_OK);
    return;
  }
  // The index was checked to be 0 to 254, so index + 1 is 1 to 255 and fits the byte without
  // wrapping.
  if (ProjectSettingsRecord* p = Settings()) p->current_field = static_cast<uint8_t>(index + 1);
  ShowChosenField(dialog);
}

void DrawProjectChoiceItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  common::DrawProjectListRow(item, list, desc, false, nullptr);
}

int ChooseBreakDownProject(HWND owner, char* blockName) {
  ChoiceState& c = Choice();
  LoadKindNames();
  SystemStateBlock* system = SystemState();
  Ond* ond = TheOnd();
  ProjectSettingsRecord* settings = Settings();
  common::ProjectStoreState& stores = common::Stores();
  memset(c.openProject, 0, sizeof c.openProject);
  strncpy(c.openProject, CurrentProjectName(), 32);
  if (blockName && blockName[0]) {
    char name[33] = {0};
    // The block's name may fill its 32 characters; the zeroed 33rd byte of the local copy
    // terminates it.
    memcpy(name, blockName, 32);
    SetProjectName(name);
  }
  // Kept aside: everything the reading of another project overwrites.
  const ProjectSettingsRecord keptSettings = settings ? *settings : ProjectSettingsRecord();
  const int keptCode = ond ? ond->project_version_code : 0;
  const uint8_t keptLoaded = ond ? ond->project_settings_loaded : 0;
  // Copied before projectUnit is changed below, so restoring this copy also brings back the former
  // unit.
  const common::ProjectStoreState keptStores = stores;
  stores.projectUnit = kReferredUnit;
  c.chosenOpen = false;
  const INT_PTR result = DialogBoxParamA(Resources(), "SetBreakDownProjectBox", owner, SetBreakDownProjectDlgProc, 0);
  char chosen[33] = {0};
  // The chosen name must be saved before SetProjectName puts the open project's name back further
  // down, or the choice would be lost.
  strncpy(chosen, CurrentProjectName(), 32);
  stores = keptStores;
  if (ond) {
    ond->project_version_code = keptCode;
    ond->project_settings_loaded = keptLoaded;
  }
  if (settings) *settings = keptSettings;
  // Cancelling gives 0 and a dialog that could not be created gives -1; in both cases the block's
  // name stays untouched and the function returns 0.
  if (result == 1 && blockName) {
    memset(blockName, 0, 33);
    CopyTextToField(blockName, chosen, 32);
  }
  if (system) SetProjectName(c.openProject);
  return result == 1 ? 1 : 0;
}

}  // namespace setvane

INT_PTR CALLBACK SetBreakDownProjectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  ChoiceState& c = Choice();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_NOTIFY:
      return Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      if (static_cast<int>(item->CtlID) == kProjectList) DrawProjectChoiceItem(item, c.projectList, &c.projects);
      else if (static_cast<int>(item->CtlID) == kFieldList) DrawFieldListItem(item, &c.fields, 0, 0, nullptr, nullptr);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          Accept(dialog);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        case 2082:
          OpenHelpAt(dialog, kHelpTopic);
          return 1;
        default:
          return 0;
      }
    case WM_SYSCOMMAND:
      // Other system commands return 0 below, so moving, closing and the like keep their normal
      // handling.
      if (LOWORD(wParam) == kDefaultWidthsItem) {
        SetListControlColumnWidths(c.projectList, c.projects, c.projectDefaults);
        SetListControlColumnWidths(c.fieldList, c.fields, c.fieldDefaults);
        return 1;
      }
      return 0;
    case WM_HELP:
      OpenHelpAt(dialog, kHelpTopic);
      return 1;
    case WM_DESTROY:
      // Both lists and the sort state are handed over with the user's list file while the dialog's
      // windows still exist, and this happens after OK and Cancel alike.
      CloseListControl(&c.projectList, &c.projects, kUserListIni);
      CloseListControl(&c.fieldList, &c.fields, kUserListIni);
      SaveListControlSortSetColumn(c.projects.section, &c.sort, kUserListIni);
      return 0;
    default:
      return 0;
  }
}

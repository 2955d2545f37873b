// The facility panel and the commands that work on the facility chosen in the list.
#include "panel/facility_panel.h"

#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "core/field_page_search.h"
#include "core/projexa_state.h"
#include "storedata/store_data.h"

namespace projexa {

namespace {

constexpr int kComparisonDisplay = 4;

void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

template <size_t N>
void ShowSlot(HWND dialog, int control, const char (&slot)[N], const char* whenEmpty = nullptr) {
  char text[N + 1] = {0};
  memcpy(text, slot, N);
  SetDlgItemTextA(dialog, control, text[0] || !whenEmpty ? text : whenEmpty);
}

// The owner slot of the facility header (31 bytes at 84) and the reserved bytes behind it.
char* OwnerSlot() { return common::Stores().header.text_84; }
constexpr size_t kOwnerBytes = 31;
constexpr size_t kOwnerAndReserved = 42;

void ShowOwner(HWND dialog) {
  char owner[kOwnerBytes + 1] = {0};
  memcpy(owner, OwnerSlot(), kOwnerBytes);
  const char* shown = owner[0] ? owner : State().texts.none;
  SetDlgItemTextA(dialog, kOwner, shown);
  HWND list = GetDlgItem(dialog, kFacilityList);
  const int row = OpenFacilityRow(list);
  if (row >= 0) {
    char text[kOwnerBytes + 16];
    strcpy(text, shown);
    ListView_SetItemText(list, row, 3, text);
  }
}

template <size_t N>
void CopyName(char (&slot)[31], const char (&name)[N]) {
  memset(slot, 0, sizeof slot);
  memcpy(slot, name, strnlen(name, N < 30 ? N : 30));
}

}  // namespace

void ShowProjectPanel(HWND dialog, int active, int enable) {
  if (!dialog) return;
  const OpenFacility& f = State().facility;
  ProjectHeaderRecord& h = common::Stores().header;
  Ond* ond = TheOnd();
  if (f.open) {
    SetDlgItemTextA(dialog, kFacilityName, CurrentProjectName());
  } else {
    memset(&h, 0, sizeof h);
    SetText(h.name, State().texts.unnamed);
    SetText(h.second_name, State().texts.unnamed);
    SetDlgItemTextA(dialog, kFacilityName, State().texts.none);
    SetCurrentField(0);
    if (ond) ond->project_version_code = 0;
  }
  const bool open = f.open && active;
  Enable(dialog, 2051, open);
  Enable(dialog, 2015, open);
  // Delete only for a store this user may write; the delete checks the same again.
  Enable(dialog, 2019, open && f.writable);
  if (enable) {
    const bool upgradable = f.versionClass == 1 || f.versionClass == 4;
    Enable(dialog, kUpgrade, open && upgradable);
    const bool edit = open && ond && ond->project_writable;
    for (int control : {kTitleLine1, kTitleLine2, 2014, 2012, 2016, 2026, 2029}) Enable(dialog, control, edit);
    Enable(dialog, 32105, open);
  }
  Enable(dialog, 2013, active != 0);
  ShowSlot(dialog, kTitleLine1, h.name);
  ShowSlot(dialog, kTitleLine2, h.second_name);
  char owner[kOwnerBytes + 1] = {0};
  memcpy(owner, OwnerSlot(), kOwnerBytes);
  SetDlgItemTextA(dialog, kOwner, owner[0] ? owner : State().texts.none);
  ShowFieldPanel(dialog, active, enable);
}

void OnProjectListSelect(HWND dialog, LPARAM itemData) {
  if (itemData == kListPlaceholderItem) return;
  ProjexaState& s = State();
  Enable(dialog, kFieldId, false);
  CloseCurrentProject(dialog, 1);
  HWND list = GetDlgItem(dialog, kFacilityList);
  char name[33] = {0};
  if (list && s.projectList.current_item >= 0) ListView_GetItemText(list, s.projectList.current_item, 0, name, sizeof name);
  SystemStateBlock* system = SystemState();
  if (name[0] && system) {
    memset(system->project_name, 0, sizeof system->project_name);
    SetText(system->project_name, name);
    system->change_marker = 1;
  }
  OpenCurrentProject(dialog, 1);
  ShowProjectPanel(dialog, 1, 1);
  if (Ond* ond = TheOnd()) ond->single_line_project_kind = s.facility.open ? GetSingleLineProjectIndent() : 0;
  if (IsDiffrent(kComparisonDisplay) && TheOnd())
    FindFieldPageFiles(CurrentProjectName(), 0, TheOnd()->project_version_code);
  if (!s.startFieldRecorded) {
    s.startFieldRecorded = true;
    s.startField = CurrentField();
  }
}

void RefreshProjectList(HWND dialog) {
  ProjexaState& s = State();
  CloseCurrentProject(dialog, 1);
  s.listRefresh = true;
  if (FillProjectList(GetDlgItem(dialog, kFacilityList), &s.projectList, &s.projectSort, 1) < 0)
    ShowProjectPanel(dialog, 1, 1);
  s.listRefresh = false;
}

void TakeOverFacility(HWND dialog) {
  if (!State().facility.open) return;
  char owner[kOwnerBytes + 1] = {0};
  memcpy(owner, OwnerSlot(), kOwnerBytes);
  if (StrovanBoxQuestion(dialog, Resources(), 1001, owner, 16, 4) != IDYES) return;
  ProjectHeaderRecord& h = common::Stores().header;
  memset(OwnerSlot(), 0, kOwnerAndReserved);
  const Ond* ond = TheOnd();
  if (ond) {
    char slot[31];
    CopyName(slot, ond->user_name);
    memcpy(OwnerSlot(), slot, sizeof slot);
    CopyName(h.text_219, ond->boss);
    CopyName(h.text_157, ond->first_designer);
    CopyName(h.text_126, ond->controller);
    CopyName(h.text_188, ond->editor);
  }
  WriteProjectHeader(common::Stores().projectUnit);
  ShowOwner(dialog);
}

void ShowPecsetDialog(HWND dialog) {
  ProjexaState& s = State();
  s.personsChanged = false;
  if (RunPersonsDialog(dialog) != 0 && s.personsChanged) WriteProjectHeader(common::Stores().projectUnit);
}

void ClearFacilityRecords() {
  SetCurrentField(0);
  ResetFieldTable();
  ResetFieldDescriptions();
  memset(&common::Stores().header, 0, sizeof common::Stores().header);
  memset(&common::Stores().fieldHeader, 0, sizeof common::Stores().fieldHeader);
}

void ForgetFacilityAndRefresh(HWND dialog) {
  // Closed with its edits first: the cleared records must never be written into its store.
  CloseCurrentProject(dialog, 1);
  ClearFacilityRecords();
  RefreshProjectList(dialog);
}

}  // namespace projexa

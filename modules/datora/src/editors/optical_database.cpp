// The lists of the qualified optical database and their editor (see optical_database.h).
#include "editors/optical_database.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/qualified_owner.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"

namespace datora {

namespace {

constexpr int kOpticalKind = 2;
constexpr int kOpticalDataKind = 12;
constexpr int kListsElement = 2;
constexpr int kListHeaderBytes = 30;
constexpr int kNameEdit = 1617;
constexpr int kNameChars = 64;
constexpr int kStoreDataButton = 1237;
constexpr int kOpticalHelpTopic = 131;

const char* const kTags[OPTICAL_LISTS] = {"Optical-Nature-V9.00", "Optical-Size-V9.00", "Optical-Wave-V9.00",
                                          "Optical-Jack-Type-V9.00", "Optical-Jack-Nature-V9.00"};
const int kViews[OPTICAL_LISTS] = {32101, 32102, 32103, 32121, 32122};
// New, rename and delete of the first four lists; the jack nature list has none.
const int kNewButtons[4] = {32201, 32202, 32203, 32221};
constexpr int kRenameOffset = 100;
constexpr int kDeleteOffset = 200;

const char* const kNatures[] = {"GCS/SMF", "GCS/MMF", "POF/SMF", "POF/MMF", "PMMA/SMF",
                                "PMMA/MMF", "PCF/SMF", "PCF/MMF", "PCS/HCS/SMF", "PCS/HCS/MMF"};
const char* const kSizes[] = {"9/125", "50/125", "62,5/125", "200/230", "980/1000"};
const char* const kWaves[] = {"660", "850", "1300", "1310"};
const char* const kJackTypes[] = {"ST", "SC", "FC", "LC", "MU", "MT-RJ", "FDD", "FSMA", "E-2000", "ESCON", "SMA", "MTRJ"};
const char* const kJackNatures[] = {"mono", "duplex"};

struct DefaultList {
  const char* const* names;
  int count;
};
const DefaultList kDefaults[OPTICAL_LISTS] = {{kNatures, 10}, {kSizes, 5}, {kWaves, 4}, {kJackTypes, 12}, {kJackNatures, 2}};

using ChoiceSetter = int (*)(HWND, int);
const ChoiceSetter kSetters[OPTICAL_LISTS] = {SetNewOptical_Nature, SetNewOptical_Size, SetNewOptical_Wave,
                                              SetNewOptical_JackType, SetNewOptical_JackNature};

// The central library's message of a name the list already holds.
constexpr int kDuplicateNameMessage = 1556;
const int kListOrder[OPTICAL_LISTS] = {kOpticalNature, kOpticalSize, kOpticalWave, kOpticalJackType, kOpticalJackNature};

const char kNoOpticalText[] =
    "Nincs 'Min\xf5s\xedtett optikai' adatb\xe1zis\naz '%s' k\xf6nyvt\xe1rban!\nL\xe9trehozzunk egy \xfajat?";

struct OpticalEditor {
  OpticalNameList saved[OPTICAL_LISTS] = {};
  ListControlDesc descs[OPTICAL_LISTS] = {};
  bool writable = false;
  bool busy = false;  // a button's action runs
};

OpticalEditor& E() {
  static OpticalEditor editor;
  return editor;
}

int CountOf(const OpticalNameList& list) {
  return list.count < 0 ? 0 : list.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : list.count;
}

bool Differs(const OpticalNameList& a, const OpticalNameList& b) {
  return CountOf(a) != CountOf(b) || memcmp(a.tag, b.tag, sizeof a.tag) != 0 ||
         memcmp(a.entries, b.entries, sizeof(OpticalNameEntry) * static_cast<size_t>(CountOf(a))) != 0;
}

bool AnyDiffers() {
  for (int i = 0; i < OPTICAL_LISTS; ++i) {
    const OpticalNameList* list = OpticalList(i);
    if (list && Differs(*list, E().saved[i])) return true;
  }
  return false;
}

// The row of the current choice, or the first row when the choice is not in the list.
int CurrentRow(int list) {
  const OpticalNameList* names = OpticalList(list);
  const OpticalLastChoice* choice = OpticalChoice(list);
  if (!names || CountOf(*names) == 0) return -1;
  for (int i = 0; i < CountOf(*names); ++i)
    if (choice && names->entries[i].number == choice->current) return i;
  return 0;
}

void ShowList(HWND dialog, int list) {
  HWND view = GetDlgItem(dialog, kViews[list]);
  const OpticalNameList* names = OpticalList(list);
  const OpticalLastChoice* choice = OpticalChoice(list);
  if (view && names)
    ListDrawSetItemsOptical(view, &E().descs[list], OpticalListSort(list), *names, choice ? choice->current : 0,
                            OpticalSecondColumn(list));
}

void ShowButtons(HWND dialog) {
  const bool w = E().writable;
  for (int list = 0; list < 4; ++list) {
    const OpticalNameList* names = OpticalList(list);
    const int count = names ? CountOf(*names) : 0;
    const OpticalLastChoice* choice = OpticalChoice(list);
    Enable(dialog, kNewButtons[list], w && count < OPTICAL_LIST_ENTRIES);
    Enable(dialog, kNewButtons[list] + kRenameOffset, w && choice && choice->current > 0 && count > 0);
    Enable(dialog, kNewButtons[list] + kDeleteOffset, w && count > 0);
  }
  Enable(dialog, IDOK, AnyDiffers());
}

// ---- "SetNewNameBox" ----

struct NameRequest {
  char name[kNameChars + 1] = {0};
  std::string start;
  const OpticalNameList* list = nullptr;
};

INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NameRequest* r = reinterpret_cast<NameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      r = reinterpret_cast<NameRequest*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      PlaceDialogBelowAnchor(dialog);
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kNameChars, 0);
      SetDlgItemTextA(dialog, kNameEdit, r->start.c_str());
      Enable(dialog, IDOK, false);
      return 1;
    case WM_COMMAND: {
      if (!r) return 0;
      const int id = LOWORD(wParam);
      if (id == kNameEdit && HIWORD(wParam) == EN_CHANGE) {
        char text[kNameChars + 1] = {0};
        GetDlgItemTextA(dialog, kNameEdit, text, sizeof text);
        Enable(dialog, IDOK, r->start != text);
        return 1;
      }
      if (id == IDOK) {
        char text[kNameChars + 1] = {0};
        GetDlgItemTextA(dialog, kNameEdit, text, sizeof text);
        for (int i = 0; i < CountOf(*r->list); ++i)
          if (strncmp(r->list->entries[i].name, text, kNameChars) == 0) {
            const Ond* ond = Application();
            StrovanBoxQuestion(dialog, ond ? ond->hubrix_resources : nullptr, kDuplicateNameMessage, text, 16, 0);
            return 1;
          }
        memcpy(r->name, text, sizeof r->name);
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

// The name typed in "SetNewNameBox", placed below the anchor: false when cancelled.
bool AskEntryName(HWND dialog, HWND anchor, const OpticalNameList& list, const std::string& start, char* name) {
  NameRequest request;
  request.start = start;
  request.list = &list;
  SetDialogAnchor(anchor);
  const INT_PTR result = DialogBoxParamA(Resources(), "SetNewNameBox", dialog, NameDlgProc, reinterpret_cast<LPARAM>(&request));
  SetDialogAnchor(nullptr);
  if (result != 1) return false;
  memcpy(name, request.name, kNameChars);
  name[kNameChars - 1] = 0;
  return true;
}

// ---- The editor's dialog ----

void InitOpticalDialog(HWND dialog) {
  SetDlgSysMenu(dialog);
  for (int list = 0; list < OPTICAL_LISTS; ++list) {
    E().descs[list] = MakeOpticalListDesc(list, kViews[list]);
    OpenOpticalListView(dialog, &E().descs[list], list);
    ShowList(dialog, list);
  }
  ShowButtons(dialog);
}

// A button stays pressed while its action runs; a second press meanwhile is ignored.
void RunButton(HWND dialog, int id) {
  if (E().busy) return;
  E().busy = true;
  HWND button = GetDlgItem(dialog, id);
  if (button) SendMessageA(button, BM_SETSTATE, TRUE, 0);
  for (int list = 0; list < 4; ++list) {
    if (id == kNewButtons[list]) AddOpticalEntry(dialog, list, button);
    if (id == kNewButtons[list] + kRenameOffset) RenameOpticalEntry(dialog, list, button);
    if (id == kNewButtons[list] + kDeleteOffset) DeleteOpticalEntry(dialog, list);
  }
  if (button) SendMessageA(button, BM_SETSTATE, FALSE, 0);
  E().busy = false;
  ShowButtons(dialog);
}

bool IsListButton(int id) {
  for (int list = 0; list < 4; ++list)
    if (id == kNewButtons[list] || id == kNewButtons[list] + kRenameOffset || id == kNewButtons[list] + kDeleteOffset)
      return true;
  return false;
}

INT_PTR CALLBACK OpticalDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitOpticalDialog(dialog);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header) return 0;
      for (int list = 0; list < OPTICAL_LISTS; ++list)
        if (static_cast<int>(header->idFrom) == kViews[list] && header->code == LVN_COLUMNCLICK) {
          SortOpticalListView(header, list);
        } else if (static_cast<int>(header->idFrom) == kViews[list] && header->code == LVN_ITEMCHANGED) {
          const int number = SelectedListViewNumber(header->hwndFrom);
          if (number > 0) kSetters[list](dialog, number);
          ShowButtons(dialog);
        }
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (IsListButton(id)) {
        RunButton(dialog, id);
        return 1;
      }
      switch (id) {
        case kStoreDataButton:
          if (Scope() == 3) QualifiedDataBaseIdentityDlg(dialog);
          return 1;
        case 2082:
          dialogmodule::OpenModuleHelpTopic(kOpticalHelpTopic);
          return 1;
        case IDOK:
          EndDialog(dialog, IDOK);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return 1;
        default:
          return 0;
      }
    }
    case WM_SYSCOMMAND:
      return OpticalListSysCommand(dialog, wParam, E().descs, OPTICAL_LISTS) ? 1 : 0;
    case WM_DESTROY:
      CloseOpticalListViews(dialog, E().descs, kListOrder, OPTICAL_LISTS);
      return 0;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kOpticalHelpTopic);
      return 1;
    default:
      return 0;
  }
}

void SetEditPermission(int permission) {
  if (Ond* ond = Application()) ond->edit_permission = permission;
}

}  // namespace

const char* OpticalListTag(int list) { return list >= 0 && list < OPTICAL_LISTS ? kTags[list] : ""; }

OpticalNameList DefaultOpticalList(int list) {
  OpticalNameList out;
  memset(&out, 0, sizeof out);
  if (list < 0 || list >= OPTICAL_LISTS) return out;
  strncpy(out.tag, kTags[list], sizeof out.tag - 1);
  out.count = kDefaults[list].count;
  for (int i = 0; i < out.count; ++i) {
    out.entries[i].number = i + 1;
    strncpy(out.entries[i].name, kDefaults[list].names[i], sizeof out.entries[i].name - 1);
  }
  return out;
}

int OpticalListBytes(const OpticalNameList& list) {
  return kListHeaderBytes + static_cast<int>(sizeof(OpticalNameEntry)) * CountOf(list);
}

int AddOpticalEntry(HWND dialog, int list, HWND anchor) {
  OpticalNameList* names = OpticalList(list);
  if (!names || CountOf(*names) >= OPTICAL_LIST_ENTRIES) {
    MessageBeep(0);
    return 0;
  }
  const int row = CurrentRow(list);
  char name[kNameChars] = {0};
  if (!AskEntryName(dialog, anchor, *names, row >= 0 ? names->entries[row].name : "", name)) return 0;
  const int count = CountOf(*names);
  OpticalNameEntry& entry = names->entries[count];
  memset(&entry, 0, sizeof entry);
  entry.number = NextOpticalNumber(*names);
  memcpy(entry.name, name, sizeof entry.name - 1);
  names->count = count + 1;
  kSetters[list](dialog, entry.number);
  if (OpticalLastChoice* choice = OpticalChoice(list)) choice->current = entry.number;
  ShowList(dialog, list);
  return 1;
}

int RenameOpticalEntry(HWND dialog, int list, HWND anchor) {
  OpticalNameList* names = OpticalList(list);
  const int row = CurrentRow(list);
  if (!names || row < 0) {
    MessageBeep(0);
    return 0;
  }
  char name[kNameChars] = {0};
  if (!AskEntryName(dialog, anchor, *names, names->entries[row].name, name)) return 0;
  memset(names->entries[row].name, 0, sizeof names->entries[row].name);
  memcpy(names->entries[row].name, name, sizeof name - 1);
  ShowList(dialog, list);
  return 1;
}

int DeleteOpticalEntry(HWND dialog, int list) {
  OpticalNameList* names = OpticalList(list);
  const int row = CurrentRow(list);
  if (!names || row < 0) {
    MessageBeep(0);
    return 0;
  }
  const std::string name(names->entries[row].name, strnlen(names->entries[row].name, sizeof names->entries[row].name));
  if (StrovanBoxQuestion(dialog, Resources(), 107, name.c_str(), 32, 4) != IDYES) return 0;
  const int count = CountOf(*names);
  memmove(&names->entries[row], &names->entries[row + 1], sizeof(OpticalNameEntry) * static_cast<size_t>(count - row - 1));
  memset(&names->entries[count - 1], 0, sizeof(OpticalNameEntry));
  names->count = count - 1;
  // The entry that moved into the place, or the last one.
  if (names->count > 0) {
    const int next = row < names->count ? row : names->count - 1;
    kSetters[list](dialog, names->entries[next].number);
    if (OpticalLastChoice* choice = OpticalChoice(list)) choice->current = names->entries[next].number;
  }
  ShowList(dialog, list);
  return 1;
}

void EditOpticalDatabase(HWND mainDialog) {
  DatoraState& s = State();
  const int openKind = s.openKind;
  s.openKind = kOpticalDataKind;
  struct KindBack {
    int kind;
    ~KindBack() { State().openKind = kind; }
  } back{openKind};
  E() = OpticalEditor();
  int unit = OpenQualifiedDataBase_Symbol(mainDialog, kOpticalKind);
  if (unit < TABULON_FIRST_FREE_UNIT) {
    if (!IsQualifiedOwnerInstallation()) return;
    const SystemStateBlock* system = System();
    const std::string centre = system ? FieldText(system->centre_folder, sizeof system->centre_folder) : std::string();
    char text[600];
    snprintf(text, sizeof text, kNoOpticalText, centre.c_str());
    if (StrovanBoxQuestion(mainDialog, nullptr, 0, text, 32, 4) == IDYES) CreateQualifiedDataBase(mainDialog, kOpticalDataKind);
    return;
  }
  int write = 1;
  unit = ReOpenQualifiedDataBase_Symbol(mainDialog, kOpticalKind, &write);
  if (unit < TABULON_FIRST_FREE_UNIT || unit > 127) return;
  E().writable = write != 0;
  SetEditPermission(write ? 1 : 0);
  Ond* ond = Application();
  if (!ond || !ond->optical_name_lists || !ond->optical_state) return;
  OpticalState* state = static_cast<OpticalState*>(ond->optical_state);
  state->available = 1;
  memset(ond->optical_name_lists, 0, sizeof(OpticalNameList) * OPTICAL_LISTS);
  ReadOpticalLastElems();
  for (int list = 0; list < OPTICAL_LISTS; ++list) {
    OpticalNameList& names = ond->optical_name_lists[list];
    if (ReadOpticalData(unit, list + 1, &names, kTags[list]) == 0 && names.tag[0]) {
      E().saved[list] = names;
    } else {
      names = DefaultOpticalList(list);
      memset(&E().saved[list], 0, sizeof E().saved[list]);
    }
    state->choices[list].list_loaded = 1;
  }
  if (DialogBoxParamA(Resources(), "OpticalNetworksDataBox", mainDialog, OpticalDlgProc, 0) == IDOK && E().writable) {
    int segments = 0;
    bool shaped = DataBaseGetSegmens(unit, 0, kListsElement, &segments, nullptr, 0) >= 0 && segments >= OPTICAL_LISTS;
    if (!shaped) shaped = DataBaseSetSegmens(unit, 0, kListsElement, OPTICAL_LISTS) >= 0;
    // The fibre lists first, then the two jack lists; only the lists that changed.
    for (int list = 0; shaped && list < OPTICAL_LISTS; ++list) {
      const OpticalNameList& names = ond->optical_name_lists[list];
      if (!Differs(names, E().saved[list])) continue;
      if (DataBaseSegmensWrite(unit, 0, kListsElement, list + 1, &names, OpticalListBytes(names)) < 0) break;
    }
    DataBaseUnitCloseOpen(unit);
  }
  SaveOpticalLastElems();
  CloseQualifiedDataBase_Symbol(mainDialog, kOpticalKind);
}

}  // namespace datora

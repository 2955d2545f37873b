// The optical lists and the jack picker (see optical_pickers.h).
#include "editors/optical_pickers.h"

#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "editors/editor_pattern.h"
#include "records/ond.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kTypeList = 32121;
constexpr int kNatureList = 32122;
constexpr int kNoneButton = 1615;
constexpr int kJackHelpTopic = 133;

using ChoiceSetter = int (*)(HWND, int);

struct JackPicker {
  int16_t* jack = nullptr;
  int result = 0;
  ListControlDesc descs[2] = {};
};

JackPicker& P() {
  static JackPicker picker;
  return picker;
}

ListControlDesc MakeDesc(const char* section, int control) {
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  strncpy(desc.section, section, sizeof desc.section - 1);
  desc.column_count = 1;
  desc.current_item = -1;
  desc.first_title_id = 0;
  desc.control_id = control;
  desc.saved_widths[0] = 150;
  return desc;
}

int CurrentChoice(int index) {
  const OpticalLastChoice* c = OpticalChoice(index);
  return c ? c->current : 0;
}

void FillLists(HWND dialog) {
  const int lists[2] = {kOpticalJackType, kOpticalJackNature};
  for (int i = 0; i < 2; ++i) {
    HWND view = InitListControlColumns(dialog, Resources(), &P().descs[i], kUserListIni);
    if (!view) view = GetDlgItem(dialog, P().descs[i].control_id);
    const OpticalNameList* list = OpticalList(lists[i]);
    if (view && list) ListDrawSetItemsOptical(view, &P().descs[i], nullptr, *list, CurrentChoice(lists[i]), nullptr);
  }
}

void ClearJack() {
  P().jack[0] = 0;
  P().jack[1] = 0;
}

INT_PTR CALLBACK JackDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogBelowAnchor(dialog);
      SetDlgSysMenu(dialog);
      FillLists(dialog);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header || (header->idFrom != kTypeList && header->idFrom != kNatureList)) return 0;
      if (header->code == LVN_ITEMCHANGED) {
        const int number = SelectedListViewNumber(header->hwndFrom);
        if (number > 0) {
          if (header->idFrom == kTypeList)
            SetNewOptical_JackType(dialog, number);
          else
            SetNewOptical_JackNature(dialog, number);
        }
      } else if (header->code == NM_DBLCLK) {
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      }
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          const int chosen[2] = {CurrentChoice(kOpticalJackType), CurrentChoice(kOpticalJackNature)};
          P().result = TakeOpticalChoices(P().jack, chosen, 2);
          EndDialog(dialog, IDOK);
          return 1;
        }
        case kNoneButton:
          ClearJack();
          P().result = 1;
          EndDialog(dialog, IDCANCEL);
          return 1;
        case IDCANCEL:
          P().result = 0;
          EndDialog(dialog, IDCANCEL);
          return 1;
        case 2082:
          dialogmodule::OpenModuleHelpTopic(kJackHelpTopic);
          return 1;
        default:
          return 0;
      }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kJackHelpTopic);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

OpticalNameList* OpticalList(int index) {
  const Ond* ond = Application();
  if (!ond || !ond->optical_name_lists || index < 0 || index >= OPTICAL_LISTS) return nullptr;
  return ond->optical_name_lists + index;
}

OpticalLastChoice* OpticalChoice(int index) {
  const Ond* ond = Application();
  if (!ond || !ond->optical_state || index < 0 || index >= OPTICAL_LISTS) return nullptr;
  return &static_cast<OpticalState*>(ond->optical_state)->choices[index];
}

bool OpticalListHas(const OpticalNameList& list, int number) {
  const int count = list.count < 0 ? 0 : list.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : list.count;
  for (int i = 0; i < count; ++i)
    if (list.entries[i].number == number) return true;
  return false;
}

int NextOpticalNumber(const OpticalNameList& list) {
  const int count = list.count < 0 ? 0 : list.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : list.count;
  int largest = 0;
  for (int i = 0; i < count; ++i)
    if (list.entries[i].number > largest) largest = list.entries[i].number;
  return largest + 1;
}

int CanEditMasterData() { return 1; }

int TakeOpticalChoices(int16_t* code, const int* chosen, int count) {
  bool valid = true;
  for (int i = 0; i < count; ++i) valid = valid && chosen[i] >= 1;
  int changed = 0;
  for (int i = 0; i < count; ++i) {
    const int16_t value = valid ? static_cast<int16_t>(chosen[i]) : 0;
    if (code[i] != value) changed = 1;
    code[i] = value;
  }
  return valid ? changed : 1;
}

}  // namespace datora

int SetTerminalOpticalNature(HWND parent, HWND anchor, int16_t* jack) {
  using namespace datora;
  if (!jack) return 0;
  JackPicker& p = P();
  p = JackPicker();
  p.jack = jack;
  p.descs[0] = MakeDesc("OpticalType", 32121);
  p.descs[1] = MakeDesc("OpticalDuplex", 32122);
  // The caller's numbers become the preselection where the lists hold them.
  const ChoiceSetter setters[2] = {SetNewOptical_JackType, SetNewOptical_JackNature};
  const int lists[2] = {kOpticalJackType, kOpticalJackNature};
  for (int i = 0; i < 2; ++i) {
    const OpticalNameList* list = OpticalList(lists[i]);
    if (list && OpticalListHas(*list, jack[i])) setters[i](parent, jack[i]);
  }
  SetDialogAnchor(anchor);
  DialogBoxParamA(Resources(), "OpticalNetworksJackBox", parent, JackDlgProc, 0);
  SetDialogAnchor(nullptr);
  return p.result;
}

// The optical lists and the three pickers (see optical_pickers.h).
#include "editors/optical_pickers.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "editors/editor_pattern.h"
#include "records/ond.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kNoneButton = 1615;
constexpr int kHelpButton = 2082;

using ChoiceSetter = int (*)(HWND, int);

// One list of a picker: the optical list, its list view and the central library's setter of its
// current choice.
struct PickerList {
  // An OpticalListIndex value; it selects the entries, the current choice, the sort state and the
  // second-column text.
  int list;
  int control;
  ChoiceSetter setter;
};

// The order of the rows is the order of the caller's numbers: code[0] gets the nature, code[1] the
// size and code[2] the wavelength. Reordering the rows would change what is stored.
const PickerList kFibreLists[3] = {{kOpticalNature, 32101, SetNewOptical_Nature},
                                   {kOpticalSize, 32102, SetNewOptical_Size},
                                   {kOpticalWave, 32103, SetNewOptical_Wave}};
const PickerList kJackLists[2] = {{kOpticalJackType, 32121, SetNewOptical_JackType},
                                  {kOpticalJackNature, 32122, SetNewOptical_JackNature}};

// The default widths of the lists' columns.
constexpr int32_t kFirstColumnWidth = 150;
constexpr int32_t kSecondColumnWidth = 60;
// The lists' "UserList.ini" sections and second-column texts.
const char* const kSections[OPTICAL_LISTS] = {"OpticalNature", "OpticalSize", "OpticalWaveLenght", "OpticalType",
                                              "OpticalDuplex"};
const char* const kSecondColumns[OPTICAL_LISTS] = {nullptr, "[\xb5m]", "[nm]", nullptr, nullptr};

// The two values of the cable data box: the combos, their history sections, the step of their
// plus and minus buttons, the add and remove buttons of their lists and their default lists.
struct CableValue {
  int combo;
  const char* section;
  double step;
  // The initializers below follow this order, so the first row reads plus 32211, minus 32311, add
  // 32310 and remove 32210.
  int plus, minus, add, remove;
  const char* const* defaults;
  int defaultCount;
};
const char* const kDistances[] = {"80", "400", "800", "2600", "3300", "10000", "15000"};
const char* const kCharacters[] = {"1", "2.5", "3", "8", "10", "120", "230"};
const CableValue kCableValues[2] = {{32111, "CableDistance", 1.0, 32211, 32311, 32310, 32210, kDistances, 7},
                                    {32113, "CableCharacter", 0.1, 32213, 32313, 32312, 32212, kCharacters, 7}};
constexpr char kCableHistoryFile[] = "Optical.Ini";
constexpr int kAddTipText = 15001;
constexpr int kRemoveTipText = 15002;
constexpr int kValueChars = 7;
// Byte offsets of two 8-byte doubles: the distance fills bytes 14 to 21, the character value
// starts right behind it at 22.
constexpr int kCableDistanceAt = 14;
constexpr int kCableCharacterAt = 22;

// The last used values of the cable data box (module memory).
double g_lastValues[2] = {80.0, 2.5};

// The state of the running picker. RunPicker fills it before the dialog opens, the dialog
// procedure works on it, and its result outlives the dialog window.
struct Picker {
  const PickerList* lists = nullptr;
  int count = 0;
  int helpTopic = 0;
  // Points into the caller's array, one number per list. It is written on OK and by the none
  // button, so cancelling leaves it as it was.
  int16_t* code = nullptr;
  double* values = nullptr;  // the cable data box's two values, else null
  int result = 0;
  ListControlDesc descs[3] = {};
  ToolTipSet tips = {};
};

// One instance serves all three pickers, since the dialog procedure gets no pointer of its own. A
// second picker opened while one runs would overwrite the first one's state.
Picker& P() {
  static Picker picker;
  return picker;
}

// Without an optical state the result is 0, which TakeChoices treats as nothing chosen.
int CurrentChoice(int index) {
  const OpticalLastChoice* c = OpticalChoice(index);
  return c ? c->current : 0;
}

// Opens each view with its stored column widths before the rows go in, and preselects the current
// choice that RunPicker may have set beforehand. A missing view or list is skipped.
void FillLists(HWND dialog) {
  Picker& p = P();
  for (int i = 0; i < p.count; ++i) {
    HWND view = OpenOpticalListView(dialog, &p.descs[i], p.lists[i].list);
    const OpticalNameList* list = OpticalList(p.lists[i].list);
    if (view && list)
      ListDrawSetItemsOptical(view, &p.descs[i], OpticalListSort(p.lists[i].list), *list,
                              CurrentChoice(p.lists[i].list), OpticalSecondColumn(p.lists[i].list));
  }
}

void ShowValue(HWND dialog, int index, double value) {
  char text[32];
  snprintf(text, sizeof text, "%.1f", value);
  SetDlgItemTextA(dialog, kCableValues[index].combo, text);
}

// The typed value of a combo; 0 or less beeps and shows the last used value again.
double TypedValue(HWND dialog, int index) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, kCableValues[index].combo, text, sizeof text);
  // atof gives 0 for empty text or text without a leading number, so both take the same way as a
  // typed 0.
  const double value = atof(text);
  if (value > 0) return value;
  MessageBeep(0);
  ShowValue(dialog, index, g_lastValues[index]);
  return g_lastValues[index];
}

void InitCableValues(HWND dialog) {
  for (int i = 0; i < 2; ++i) {
    const CableValue& v = kCableValues[i];
    SendDlgItemMessageA(dialog, v.combo, CB_LIMITTEXT, kValueChars, 0);
    SetToolTipWindow(&P().tips, dialog, v.add, kAddTipText, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&P().tips, dialog, v.remove, kRemoveTipText, TOOLTIP_SOURCE_MODULE);
    // The default entries are added when the history section yields no entry, so a user's own list
    // is not mixed with them.
    if (LoadComboHistory(dialog, v.combo, v.section, kCableHistoryFile) == 0)
      for (int d = 0; d < v.defaultCount; ++d)
        SendDlgItemMessageA(dialog, v.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(v.defaults[d]));
    ShowValue(dialog, i, P().values[i]);
  }
}

// The buttons of the cable data box's values; false when the id is none of them.
bool CableValueCommand(HWND dialog, int id) {
  for (int i = 0; i < 2; ++i) {
    const CableValue& v = kCableValues[i];
    int changed = 0;
    if (id == v.plus || id == v.minus) {
      const double value = TypedValue(dialog, i);
      // A step down must leave a value above 0, as TypedValue rejects the rest. With step 0.1, 0.2
      // goes down to 0.1 and 0.1 beeps; the small tolerance catches a value that lies just above
      // the step through rounding.
      if (id == v.minus && value <= v.step + 1e-9) {
        MessageBeep(0);
        return true;
      }
      ShowValue(dialog, i, id == v.plus ? value + v.step : value - v.step);
      return true;
    }
    if (id == v.add) {
      AddComboTextToHistory(dialog, v.combo, v.section, kCableHistoryFile, kValueChars + 1, &changed);
      return true;
    }
    if (id == v.remove) {
      DeleteComboTextFromHistory(dialog, v.combo, v.section, kCableHistoryFile, kValueChars + 1, &changed);
      return true;
    }
  }
  return false;
}

// Result of the none button: zeros in every number and, for the cable data box, in both values.
// The caller must set the result to 1 itself so that the zeros count as a change.
void ClearCode() {
  Picker& p = P();
  for (int i = 0; i < p.count; ++i) p.code[i] = 0;
  if (p.values) p.values[0] = p.values[1] = 0;
}

// Reads the choices from the central optical state, where the list setters put them, not from the
// list views. The numbers are taken first, then the two values can still turn an unchanged result
// into 1.
void TakeChoices(HWND dialog) {
  Picker& p = P();
  int chosen[3] = {0, 0, 0};
  for (int i = 0; i < p.count; ++i) chosen[i] = CurrentChoice(p.lists[i].list);
  bool valid = true;
  for (int i = 0; i < p.count; ++i) valid = valid && chosen[i] >= 1;
  p.result = TakeOpticalChoices(p.code, chosen, p.count);
  if (!p.values) return;
  // One missing choice clears the values together with the numbers: choices 3, 0, 2 give numbers
  // 0, 0, 0 and values 0, 0 with result 1. The typed values are not read then, and the last used
  // ones stay.
  if (!valid) {
    p.values[0] = p.values[1] = 0;
    return;
  }
  for (int i = 0; i < 2; ++i) {
    const double value = TypedValue(dialog, i);
    if (value != p.values[i]) p.result = 1;
    p.values[i] = value;
    if (value > 0) g_lastValues[i] = value;
  }
}

// Dialog procedure of all three pickers; a null P().values tells the two without value combos
// apart. A click in a list goes through its setter into the central state, and OK collects it from
// there.
INT_PTR CALLBACK PickerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Picker& p = P();
  switch (message) {
    case WM_INITDIALOG:
      // Relies on the anchor that RunPicker sets before it opens the dialog.
      PlaceDialogBelowAnchor(dialog);
      SetDlgSysMenu(dialog);
      FillLists(dialog);
      if (p.values) InitCableValues(dialog);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header) return 0;
      for (int i = 0; i < p.count; ++i) {
        if (static_cast<int>(header->idFrom) != p.lists[i].control) continue;
        if (header->code == LVN_ITEMCHANGED) {
          const int number = SelectedListViewNumber(header->hwndFrom);
          // An item change is also reported when a row loses its selection; without a selected
          // number the earlier choice stays.
          if (number > 0) p.lists[i].setter(dialog, number);
        } else if (header->code == NM_DBLCLK) {
          // Posted, not sent, so the list view finishes its own double-click handling before the
          // dialog closes.
          PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        } else {
          // Gets every other notification of the view; the function itself picks out the header
          // clicks.
          SortOpticalListView(header, p.lists[i].list);
        }
      }
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          // Must come before EndDialog, as it still reads the combos and may show a value in them.
          TakeChoices(dialog);
          EndDialog(dialog, IDOK);
          return 1;
        case kNoneButton:
          ClearCode();
          // The dialog ends with IDCANCEL here too, but RunPicker returns this field and not the
          // dialog's return value, so the caller still learns of the clearing.
          p.result = 1;
          EndDialog(dialog, IDCANCEL);
          return 1;
        case IDCANCEL:
          p.result = 0;
          EndDialog(dialog, IDCANCEL);
          return 1;
        case kHelpButton:
          dialogmodule::OpenModuleHelpTopic(p.helpTopic);
          return 1;
        default:
          // The click test keeps the combos' own notifications, such as a changed selection, away
          // from the button handling.
          if (p.values && HIWORD(wParam) == BN_CLICKED) return CableValueCommand(dialog, id) ? 1 : 0;
          return 0;
      }
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || !p.values) return 0;
      for (const CableValue& v : kCableValues) {
        if (static_cast<int>(item->CtlID) == v.plus) DrawIncrementButton(dialog, item, true);
        if (static_cast<int>(item->CtlID) == v.minus) DrawIncrementButton(dialog, item, false);
      }
      return 1;
    }
    case WM_DESTROY: {
      int lists[3] = {0, 0, 0};
      for (int i = 0; i < p.count; ++i) lists[i] = p.lists[i].list;
      // The child controls still exist during WM_DESTROY, so their column widths can be read and
      // saved here.
      CloseOpticalListViews(dialog, p.descs, lists, p.count);
      DestroyToolTipWindow(&p.tips, dialog);
      return IncrementTimerMessage(dialog, message, wParam) ? 1 : 0;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(&p.tips, dialog);
        return 1;
      }
      // Timers other than the tooltip's belong to the plus and minus buttons' handling, which also
      // gets WM_DESTROY above.
      return IncrementTimerMessage(dialog, message, wParam) ? 1 : 0;
    case WM_SETCURSOR:
      CallToolTipWindow(&p.tips, dialog, wParam, lParam);
      return 0;
    case WM_SYSCOMMAND:
      // Other system commands return 0, so Windows still moves and closes the dialog.
      return OpticalListSysCommand(dialog, wParam, p.descs, p.count) ? 1 : 0;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(p.helpTopic);
      return 1;
    default:
      return 0;
  }
}

// Steps 1-5 of the pickers: the caller's numbers become the preselection where the lists hold
// them, the dialog runs below the anchor, its result is the picker's.
int RunPicker(HWND parent, HWND anchor, const char* templateName, const PickerList* lists, int count, int helpTopic,
              int16_t* code, double* values) {
  Picker& p = P();
  // Clears what the previous run left, above all its result, descriptors and value pointer.
  p = Picker();
  p.lists = lists;
  p.count = count;
  p.helpTopic = helpTopic;
  p.code = code;
  p.values = values;
  for (int i = 0; i < count; ++i) {
    p.descs[i] = MakeOpticalListDesc(lists[i].list, lists[i].control);
    const OpticalNameList* list = OpticalList(lists[i].list);
    // A number the list does not hold, such as 0 in new data, is not set; the list then starts
    // from the choice last made in the central state.
    if (list && OpticalListHas(*list, code[i])) lists[i].setter(parent, code[i]);
  }
  SetDialogAnchor(anchor);
  DialogBoxParamA(Resources(), templateName, parent, PickerDlgProc, 0);
  // The anchor counts for this dialog alone; left in place, it would still be set for a later one.
  SetDialogAnchor(nullptr);
  return p.result;
}

double ReadDouble(const CableOpticalData& data, int at) {
  double value = 0;
  // Copied bytewise because offsets 14 and 22 are not multiples of 8, where a double could not be
  // read directly through a pointer in a portable way.
  memcpy(&value, data.bytes + at, sizeof value);
  return value;
}

void WriteDouble(CableOpticalData& data, int at, double value) { memcpy(data.bytes + at, &value, sizeof value); }

}  // namespace

OpticalNameList* OpticalList(int index) {
  const Ond* ond = Application();
  if (!ond || !ond->optical_name_lists || index < 0 || index >= OPTICAL_LISTS) return nullptr;
  // Points into the application record itself, not to a copy, so changes made through it change
  // the record.
  return ond->optical_name_lists + index;
}

OpticalLastChoice* OpticalChoice(int index) {
  const Ond* ond = Application();
  if (!ond || !ond->optical_state || index < 0 || index >= OPTICAL_LISTS) return nullptr;
  return &static_cast<OpticalState*>(ond->optical_state)->choices[index];
}

bool OpticalListHas(const OpticalNameList& list, int number) {
  // The stored count is limited to the array's size, so a damaged count cannot lead the loop
  // outside the entries.
  const int count = list.count < 0 ? 0 : list.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : list.count;
  for (int i = 0; i < count; ++i)
    if (list.entries[i].number == number) return true;
  return false;
}

int NextOpticalNumber(const OpticalNameList& list) {
  const int count = list.count < 0 ? 0 : list.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : list.count;
  // Starting at 0 makes the first number of an empty list 1. Gaps are not filled: numbers 1, 2 and
  // 5 give 6.
  int largest = 0;
  for (int i = 0; i < count; ++i)
    if (list.entries[i].number > largest) largest = list.entries[i].number;
  return largest + 1;
}

bool OpticalListSysCommand(HWND dialog, WPARAM command, const ListControlDesc* descs, int count) {
  constexpr WPARAM kDefaultColumnsItem = 1006;
  if (command != kDefaultColumnsItem && (command & 0xFFF0) != kDefaultColumnsItem) return false;
  int32_t widths[kListMaxColumns] = {kFirstColumnWidth, kSecondColumnWidth};
  for (int i = 0; i < count; ++i)
    if (HWND view = GetDlgItem(dialog, descs[i].control_id)) SetListControlColumnWidths(view, descs[i], widths);
  return true;
}

ListControlDesc MakeOpticalListDesc(int list, int control) {
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  // The copy leaves out the last byte, which the memset above made 0, so the section name stays
  // terminated. An unknown list keeps an empty section and gets one column.
  if (list >= 0 && list < OPTICAL_LISTS) strncpy(desc.section, kSections[list], sizeof desc.section - 1);
  desc.column_count = OpticalSecondColumn(list) ? 2 : 1;
  desc.current_item = -1;
  desc.control_id = control;
  desc.saved_widths[0] = kFirstColumnWidth;
  desc.saved_widths[1] = kSecondColumnWidth;
  return desc;
}

const char* OpticalSecondColumn(int list) { return list >= 0 && list < OPTICAL_LISTS ? kSecondColumns[list] : nullptr; }

HWND OpenOpticalListView(HWND dialog, ListControlDesc* desc, int list) {
  ListSortState* sort = OpticalListSort(list);
  HWND view = sort ? ListViewSetColumnWidhtIcon(dialog, Resources(), desc, sort, kUserListIni) : nullptr;
  // If the columns cannot be set up, the plain control is returned so that the caller can still
  // fill it.
  return view ? view : GetDlgItem(dialog, desc->control_id);
}

ListSortState* OpticalListSort(int list) {
  // Kept for the whole run of the program, so a sort direction chosen in one dialog holds in the
  // next.
  static ListSortState sorts[OPTICAL_LISTS] = {};
  return list >= 0 && list < OPTICAL_LISTS ? &sorts[list] : nullptr;
}

void SortOpticalListView(const NMHDR* header, int list) {
  // The code is tested first because the header may be read as an NMLISTVIEW for a column click,
  // but not for every notification that arrives here.
  if (header && header->code == LVN_COLUMNCLICK && OpticalListSort(list))
    OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(header), OpticalListSort(list));
}

void CloseOpticalListViews(HWND dialog, ListControlDesc* descs, const int* lists, int count) {
  for (int i = 0; i < count; ++i) {
    HWND view = GetDlgItem(dialog, descs[i].control_id);
    CloseListControl(&view, &descs[i], kUserListIni);
    if (ListSortState* sort = OpticalListSort(lists[i])) SaveListControlSortSet(descs[i].section, sort, kUserListIni);
  }
}

int CanEditMasterData() { return 1; }

// Checks all choices before it writes any, so the code is never half filled. Code 1, 2, 3 with
// choices 1, 2, 4 gives 1, with the same choices 0; choices 1, 0, 3 clear the code and give 1 even
// if it was already zero.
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


int PickOpticalFiber(HWND dialog, int16_t* fibre) {
  if (!fibre) return 0;
  return RunPicker(dialog, GetFocus(), "OpticalNetworksFiberBox", kFibreLists, 3, 132, fibre, nullptr);
}

int PickCableOpticalData(HWND dialog, CableOpticalData* data) {
  if (!data) return 0;
  // The picker works on copies of the numbers and values. On result 0 the function returns before
  // anything is written back, so the caller's data stay untouched.
  int16_t fibre[3];
  memcpy(fibre, data->bytes, sizeof fibre);
  double values[2] = {ReadDouble(*data, kCableDistanceAt), ReadDouble(*data, kCableCharacterAt)};
  // A value of 0 starts from the last used one.
  for (int i = 0; i < 2; ++i)
    if (values[i] <= 0) values[i] = g_lastValues[i];
  if (RunPicker(dialog, GetFocus(), "OpticalNetworksCableBox", kFibreLists, 3, 136, fibre, values) == 0) return 0;
  // Writes bytes 0 to 5 and, below, 14 to 29; the bytes between them keep their content. After the
  // none button these are all zeros.
  memcpy(data->bytes, fibre, sizeof fibre);
  WriteDouble(*data, kCableDistanceAt, values[0]);
  WriteDouble(*data, kCableCharacterAt, values[1]);
  return 1;
}

void ResetCableLastValues() {
  g_lastValues[0] = 80.0;
  g_lastValues[1] = 2.5;
}

}  // namespace datora

// Unlike the other two pickers it takes the anchor from its caller instead of the focused control.
// The jack array needs room for two numbers, which are written directly.
int SetTerminalOpticalNature(HWND parent, HWND anchor, int16_t* jack) {
  if (!jack) return 0;
  return datora::RunPicker(parent, anchor, "OpticalNetworksJackBox", datora::kJackLists, 2, 133, jack, nullptr);
}

// The cost data entry of a master-data element (see cost_entry.h).
#include "common/lists/cost_entry.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/dialogs.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

namespace {

constexpr int kGostStandardFlag = 0x10000;
constexpr char kHistoryFile[] = "Koltseg.ini";
constexpr int kItemList = 1906;
constexpr int kQuantityTimer = 32000;
constexpr int kHelpTopic = 109;

static_assert(sizeof(ManufacturerRef) == 33, "maker reference");
static_assert(offsetof(CostDataRecord, reserved_1656) + kConnectedItems * sizeof(ManufacturerRef) <= sizeof(CostDataRecord),
              "connected item makers");

// One cost dialog at a time: its flags, the selected item and the work copy of the item dialog.
struct CostDialogState {
  bool editable = false;
  bool items = false;
  bool changed = false;
  size_t openedLength = 0;
  int selection = 0;
  HWND list = nullptr;
  ToolTipSet tips = {};
  // The item dialog's work copy.
  double quantity = 1.0;
  char code[ARTICLE_CODE_BYTES] = {0};
  char name[41] = {0};
  int32_t material = 0;
  ManufacturerRef maker = {};
  ToolTipSet itemTips = {};
  double heldQuantity = 0;
};
CostDialogState& D() {
  static CostDialogState state;
  return state;
}
CostDataRecord& C() { return ElementRecords().cost; }

ListControlDesc& ItemDesc() {
  static ListControlDesc desc = {"MiscAppendeList", 0, 4, 0, 0, 20631, kItemList, {0, 0, 0, 2}, {110, 90, 120, 66},
                                 {110, 90, 120, 66}};
  return desc;
}

struct SourceTexts {
  bool loaded = false;
  char entries[3][40] = {"K= K\xe9zi friss\xedt\xe9s...", "B= Bels\xf5 adatb\xe1zisb\xf3l...",
                         "A= K\xfcls\xf5 adatb\xe1zisb\xf3l..."};
  char price[12] = "[Ft]...";
  char hours[13] = "[\xf3ra]...";
};
SourceTexts& Texts() {
  static SourceTexts texts;
  if (!texts.loaded) {
    texts.loaded = true;
    const char letters[3] = {'F', 'B', 'A'};
    for (int i = 0; i < 3; ++i) {
      char text[31] = {0};
      if (VrSysString(124 + i, text, sizeof text)) snprintf(texts.entries[i], sizeof texts.entries[i], "%c= %s", letters[i], text);
    }
    char unit[13] = {0};
    if (VrSysString(127, unit, 12)) snprintf(texts.price, sizeof texts.price, "%s", unit);
    memset(unit, 0, sizeof unit);
    if (VrSysString(128, unit, 13)) snprintf(texts.hours, sizeof texts.hours, "%s", unit);
  }
  return texts;
}

bool EditPermission() {
  if (CostEntry().editAllowed) return CostEntry().editAllowed();
  const Ond* ond = Module().ond;
  return ond && ond->edit_permission != 0;
}
bool Gost() {
  const ApplDllVezMu* host = Module().host;
  return host && (host->system_flags & kGostStandardFlag) != 0;
}
bool ManufacturerScope() { return CostEntry().manufacturerScope && CostEntry().manufacturerScope(); }

void CopyText(char* to, size_t size, const char* from) {
  memset(to, 0, size);
  if (from) memcpy(to, from, strnlen(from, size - 1));
}
std::string FieldString(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

std::string DialogText(HWND dialog, int id, int chars) {
  std::string text(static_cast<size_t>(chars) + 2, '\0');
  GetDlgItemTextA(dialog, id, &text[0], chars + 1);
  text.resize(strlen(text.c_str()));
  return text;
}

void ShowNumber(HWND dialog, int id, double value, const char* unit) {
  char text[64];
  if (unit) snprintf(text, sizeof text, "%.2f %s", value, unit);
  else snprintf(text, sizeof text, "%.2f", value);
  SetDlgItemTextA(dialog, id, text);
}

void Show(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, on ? SW_SHOW : SW_HIDE);
}
void Enable(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, on ? TRUE : FALSE);
}

RECT ControlRect(HWND dialog, int id) {
  RECT r = {0, 0, 0, 0};
  if (HWND control = GetDlgItem(dialog, id)) {
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

// The dialog ends a little below the control's bottom; OK (and Cancel left of it) go there.
void ShrinkBelow(HWND dialog, int id, bool withCancel) {
  const RECT below = ControlRect(dialog, id);
  const RECT ok = ControlRect(dialog, IDOK);
  const int okHeight = ok.bottom - ok.top, okWidth = ok.right - ok.left;
  const int top = below.bottom + 6;
  RECT client;
  GetClientRect(dialog, &client);
  const int right = client.right - 6;
  MoveWindow(GetDlgItem(dialog, IDOK), right - okWidth, top, okWidth, okHeight, TRUE);
  if (withCancel) {
    const RECT cancel = ControlRect(dialog, IDCANCEL);
    const int w = cancel.right - cancel.left;
    MoveWindow(GetDlgItem(dialog, IDCANCEL), right - okWidth - 6 - w, top, w, okHeight, TRUE);
  }
  RECT window;
  GetWindowRect(dialog, &window);
  const int frame = GetSystemMetrics(SM_CYDLGFRAME);
  const int height = top + okHeight + 6 + GetSystemMetrics(SM_CYCAPTION) + 2 * frame;
  SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER);
}

void RefillItems(HWND dialog) {
  (void)dialog;
  FillMiscAppendeList(D().list);
}

// ---- The item list's callbacks ----

void OnItemSelected(HWND, LPARAM row) {
  if (row >= 0 && row < ConnectedItemCount(C())) D().selection = static_cast<int>(row);
  else MessageBeep(0);
}
void OnItemDelete(HWND dialog) {
  DeleteSelectedConnectedItem();
  RefillItems(dialog);
}
void OnItemInsert(HWND dialog) { InsertConnectedItem(dialog); }
void OnItemDoubleClick(HWND dialog) {
  if (EditConnectedItem(dialog, D().selection) == 0) RefillItems(dialog);
}
void ShowConnectedItemMenu(HWND dialog) {
  const int count = ConnectedItemCount(C());
  const int s = D().selection;
  const bool e = EditPermission();
  const bool valid = s >= 0 && s < count && s < kConnectedItems;
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (e && count < kConnectedItems ? 0 : MF_GRAYED), 1315, "\xdaj kapcsolt t\xe9tel megad\xe1sa");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (e && valid ? 0 : MF_GRAYED), 1316, "A kijel\xf6lt kapcsolt t\xe9tel m\xf3" "dos\xedt\xe1sa");
  AppendMenuA(menu, MF_STRING | (e && valid && count < kConnectedItems ? 0 : MF_GRAYED), 1319,
              "\xdaj kapcsolt t\xe9tel besz\xfar\xe1sa a kijel\xf6lt el\xe9\t  /Insert");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (e && valid ? 0 : MF_GRAYED), 1318, "A kijel\xf6lt kapcsolt t\xe9tel t\xf6rl\xe9se\t  /Delete");
  POINT at;
  GetCursorPos(&at);
  const int chosen = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen > 0) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

// ---- The item dialog ----

void ShowItemMaker(HWND dialog) {
  char text[64] = {0};
  GetManufacturerNameText(D().maker, 2, text, sizeof text);
  SetDlgItemTextA(dialog, 1819, text);
}

void SetItemFieldStates(HWND dialog) {
  const bool locked = ManufacturerScope() || D().maker.name[0] != 0;
  Enable(dialog, 1221, !locked);
  Enable(dialog, 1315, !locked);
  Enable(dialog, 4103, ManufacturerScope() && D().maker.name[0] != 0);
}

double TypedQuantity(HWND dialog) {
  double value = D().quantity;
  if (!ParseCostNumber(DialogText(dialog, 1907, 9).c_str(), nullptr, &value)) MessageBeep(0);
  return value;
}

void StepQuantityField(HWND dialog, bool up) {
  bool beep = false;
  const double value = StepQuantity(TypedQuantity(dialog), up, &beep);
  if (beep) MessageBeep(0);
  ShowNumber(dialog, 1907, value, nullptr);
}

bool ItemOk(HWND dialog) {
  CostDialogState& d = D();
  const std::string code = DialogText(dialog, 1221, 14);
  CopyText(d.code, sizeof d.code, code.c_str());
  if (!ManufacturerScope() && !d.maker.name[0] && CostEntry().findMaterial) {
    int material = d.material;
    if (CostEntry().findMaterial(code.c_str(), &material) != 0) {
      // The first button drops the item, the second keeps the dialog.
      const int answer = StrovanBoxQuestion(dialog, Module().resources, 161, code.c_str(), 16, 1);
      if (answer == IDOK) EndDialog(dialog, 0);
      return false;
    }
    d.material = material;
  }
  CopyText(d.name, sizeof d.name, DialogText(dialog, 1315, 40).c_str());
  double value = d.quantity;
  if (!ParseCostNumber(DialogText(dialog, 1907, 9).c_str(), nullptr, &value)) {
    MessageBeep(0);
    return false;
  }
  d.quantity = value;
  return true;
}

}  // namespace

CostEntryHooks& CostEntry() {
  static CostEntryHooks hooks;
  return hooks;
}

// ---- Window-free rules ----

int ConnectedItemCount(const CostDataRecord& cost) {
  int count = 0;
  while (count < kConnectedItems && cost.lineValues[count] > 0) ++count;
  return count;
}

ManufacturerRef& ConnectedItemMaker(CostDataRecord& cost, int slot) {
  return reinterpret_cast<ManufacturerRef*>(cost.reserved_1656)[slot];
}

namespace {
void CopySlot(CostDataRecord& c, int to, int from) {
  c.lineValues[to] = c.lineValues[from];
  memcpy(c.lineCodes[to], c.lineCodes[from], sizeof c.lineCodes[to]);
  memcpy(c.lineTexts[to], c.lineTexts[from], sizeof c.lineTexts[to]);
  c.lineNumbers[to] = c.lineNumbers[from];
  ConnectedItemMaker(c, to) = ConnectedItemMaker(c, from);
}
void ZeroSlot(CostDataRecord& c, int slot) {
  c.lineValues[slot] = 0;
  memset(c.lineCodes[slot], 0, sizeof c.lineCodes[slot]);
  memset(c.lineTexts[slot], 0, sizeof c.lineTexts[slot]);
  c.lineNumbers[slot] = 0;
  memset(&ConnectedItemMaker(c, slot), 0, sizeof(ManufacturerRef));
}
}  // namespace

bool RemoveConnectedItem(CostDataRecord& cost, int index, int* selection) {
  const int count = ConnectedItemCount(cost);
  if (index < 0 || index >= count) return false;
  for (int i = index; i < count - 1; ++i) CopySlot(cost, i, i + 1);
  for (int i = count - 1; i < kConnectedItems; ++i) ZeroSlot(cost, i);
  if (selection && index == count - 1 && index > 0) *selection = index - 1;
  return true;
}

bool MoveConnectedItemTo(CostDataRecord& cost, int from, int to) {
  const int count = ConnectedItemCount(cost);
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return false;
  CostDataRecord copy = cost;
  const int step = from < to ? 1 : -1;
  for (int i = from; i != to; i += step) CopySlot(cost, i, i + step);
  // The moved item from the copy into its place.
  cost.lineValues[to] = copy.lineValues[from];
  memcpy(cost.lineCodes[to], copy.lineCodes[from], sizeof cost.lineCodes[to]);
  memcpy(cost.lineTexts[to], copy.lineTexts[from], sizeof cost.lineTexts[to]);
  cost.lineNumbers[to] = copy.lineNumbers[from];
  ConnectedItemMaker(cost, to) = ConnectedItemMaker(copy, from);
  return true;
}

void DropConnectedItemsWithoutMaker(CostDataRecord& cost) {
  int slot = 0;
  while (slot < kConnectedItems && cost.lineValues[slot] > 0) {
    if (ConnectedItemMaker(cost, slot).name[0]) {
      ++slot;
      continue;
    }
    for (int i = slot; i < kConnectedItems - 1; ++i) CopySlot(cost, i, i + 1);
    ZeroSlot(cost, kConnectedItems - 1);
  }
  // What is left behind the last item is zero.
  for (int i = ConnectedItemCount(cost); i < kConnectedItems; ++i) ZeroSlot(cost, i);
}

double StepQuantity(double value, bool up, bool* beep) {
  if (beep) *beep = false;
  if (up) return value < 1 ? 1 : value + 1;
  if (value == 1 || value < 1) {
    if (beep) *beep = true;
    return 1;
  }
  return value - 1;
}

bool ParseCostNumber(const char* text, const char* unitText, double* value) {
  if (!text || !value) return false;
  std::string s(text);
  size_t at = s.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  std::string number;
  size_t i = at;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
  bool digits = false, separator = false;
  for (; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch >= '0' && ch <= '9') {
      number += ch;
      digits = true;
    } else if ((ch == ',' || ch == '.') && !separator) {
      number += '.';
      separator = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  std::string rest = s.substr(i);
  const size_t restAt = rest.find_first_not_of(' ');
  rest = restAt == std::string::npos ? std::string() : rest.substr(restAt);
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  if (!rest.empty() && !(unitText && rest == unitText)) return false;
  *value = strtod(number.c_str(), nullptr);
  return true;
}

int PriceSourceOfText(const char* text) {
  if (!text) return 0;
  return text[0] == 'B' ? 1 : text[0] == 'A' ? 2 : 0;
}

const char* PriceSourceEntry(int index) { return Texts().entries[index < 0 || index > 2 ? 0 : index]; }
const char* PriceUnitText() { return Texts().price; }
const char* HoursUnitText() { return Texts().hours; }

bool ApplyCostEntryFields(CostDataRecord& cost, const CostEntryFields& f, size_t openedLength, bool* badNumber) {
  bool changed = false, forceManual = false;
  if (badNumber) *badNumber = false;
  const std::string description = f.description.substr(0, kCostDescriptionChars);
  if (description != FieldString(cost.text, sizeof cost.text)) {
    CopyText(cost.text, sizeof cost.text, description.c_str());
    forceManual = description.size() > openedLength;
    changed = true;
  }
  auto text = [&](char* field, size_t size, const std::string& value) {
    const std::string cut = value.substr(0, size - 1);
    if (cut == FieldString(field, size)) return;
    CopyText(field, size, cut.c_str());
    changed = true;
  };
  text(cost.quantityUnit, sizeof cost.quantityUnit, f.quantityUnit);
  text(cost.text798, sizeof cost.text798, f.manufacturer);
  auto number = [&](double& field, const std::string& typed, const char* unit) {
    double value = field;
    if (!ParseCostNumber(typed.c_str(), unit, &value)) {
      if (badNumber) *badNumber = true;
      return;
    }
    if (value == field) return;
    field = value;
    changed = true;
  };
  number(cost.values[0], f.price, PriceUnitText());
  number(cost.values[1], f.hours, HoursUnitText());
  // The chosen source, unless a longer description made the record the user's own.
  const int chosen = PriceSourceOfText(f.source.c_str());
  if (chosen != cost.flag) changed = true;
  cost.flag = static_cast<uint8_t>(forceManual ? 0 : chosen);
  if (f.gostShown) number(cost.value1648, f.gost, nullptr);
  return changed;
}

// ---- Dialogs ----

void AppendComboHistory(HWND dialog, int comboId, const char* section, const char* fileName) {
  char relative[MAX_PATH];
  snprintf(relative, sizeof relative, "ZarvoWin32\\UserSettings\\%s", fileName);
  char path[MAX_PATH] = {0};
  InstallRootPath(relative, path, sizeof path);
  for (int i = 0;; ++i) {
    char key[16], value[72] = {0};
    snprintf(key, sizeof key, "Modul%i", i);
    GetPrivateProfileStringA(section, key, ".", value, 72, path);
    if (!value[0] || value[0] == '.') break;
    SendDlgItemMessageA(dialog, comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(value));
  }
}

void FillMiscAppendeList(HWND list) {
  if (!list) return;
  CostDataRecord& c = C();
  const int count = ConnectedItemCount(c);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int i = 0; i < count; ++i) {
    char maker[64] = {0};
    if (ConnectedItemMaker(c, i).name[0]) GetManufacturerNameText(ConnectedItemMaker(c, i), maker, sizeof maker);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.lParam = i;
    item.pszText = maker;
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    std::string code = FieldString(c.lineCodes[i], sizeof c.lineCodes[i]);
    std::string name = FieldString(c.lineTexts[i], sizeof c.lineTexts[i]);
    char quantity[32];
    snprintf(quantity, sizeof quantity, "%7.2f%s", c.lineValues[i], c.lineNumbers[i] > 0 ? "*" : "");
    const char* texts[3] = {code.c_str(), name.c_str(), quantity};
    for (int column = 1; column <= 3; ++column) {
      LVITEMA sub = {};
      sub.iSubItem = column;
      sub.pszText = const_cast<char*>(texts[column - 1]);
      SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sub));
    }
  }
  ItemDesc().item_count = count;
  int& s = D().selection;
  if (s >= count) s = count > 0 ? count - 1 : 0;
  if (count > 0) {
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(s), reinterpret_cast<LPARAM>(&state));
  }
}

int EditConnectedItem(HWND dialog, int index) {
  CostDialogState& d = D();
  CostDataRecord& c = C();
  if (!d.items) return 1;
  d.quantity = 1.0;
  d.material = 0;
  memset(&d.maker, 0, sizeof d.maker);
  memset(d.code, 0, sizeof d.code);
  memset(d.name, 0, sizeof d.name);
  const int count = ConnectedItemCount(c);
  if (index < 0) {
    if (count >= kConnectedItems) return 1;
    d.code[0] = '?';
    memset(c.lineCodes[count], 0, sizeof c.lineCodes[count]);
  } else {
    if (index > kConnectedItems - 1 || index >= count) return 1;
    d.quantity = c.lineValues[index];
    memcpy(d.code, c.lineCodes[index], sizeof d.code);
    memcpy(d.name, c.lineTexts[index], sizeof d.name);
    d.material = c.lineNumbers[index];
    d.maker = ConnectedItemMaker(c, index);
  }
  if (DialogBoxParamA(Module().resources, "KapcsoltMegadasBox", dialog, ConnectedItemDlgProc, 0) != 1) return 1;
  if (!d.code[0] || d.code[0] == '?' || d.quantity <= 0) return 1;
  const int slot = index < 0 ? count : index;
  if (index >= 0 && FieldString(d.code, sizeof d.code) == FieldString(c.lineCodes[slot], sizeof c.lineCodes[slot]) &&
      FieldString(d.name, sizeof d.name) == FieldString(c.lineTexts[slot], sizeof c.lineTexts[slot]) &&
      d.quantity == c.lineValues[slot])
    return 1;
  c.lineValues[slot] = d.quantity;
  memcpy(c.lineCodes[slot], d.code, sizeof c.lineCodes[slot]);
  memcpy(c.lineTexts[slot], d.name, sizeof c.lineTexts[slot]);
  c.lineNumbers[slot] = d.material;
  ConnectedItemMaker(c, slot) = d.maker;
  d.changed = true;
  d.selection = slot;
  return 0;
}

void DeleteSelectedConnectedItem() {
  CostDialogState& d = D();
  if (!d.items || d.selection >= kConnectedItems) return;
  if (RemoveConnectedItem(C(), d.selection, &d.selection)) d.changed = true;
}

void MoveConnectedItem(HWND dialog, int target) {
  CostDialogState& d = D();
  if (!MoveConnectedItemTo(C(), d.selection, target)) return;
  d.selection = target;
  d.changed = true;
  RefillItems(dialog);
}

void InsertConnectedItem(HWND dialog) {
  const int at = D().selection;
  if (EditConnectedItem(dialog, -1) != 0) return;
  if (at >= 0 && at != D().selection) MoveConnectedItem(dialog, at);
  RefillItems(dialog);
}

void InitCostEntryDialog(HWND dialog) {
  CostDialogState& d = D();
  const CostDataRecord& c = C();
  const SourceTexts& t = Texts();
  const bool e = d.editable;
  for (int id : {1220, 1901, 1902, 1903, 1221, 1900, 2072, 2071}) Enable(dialog, id, e);
  Enable(dialog, 1910, e && Gost());
  if (!e) {
    Show(dialog, 2072, false);
    Show(dialog, 2071, false);
  }
  SendDlgItemMessageA(dialog, 1220, EM_LIMITTEXT, kCostDescriptionChars, 0);
  SendDlgItemMessageA(dialog, 1901, CB_LIMITTEXT, 10, 0);
  SendDlgItemMessageA(dialog, 1902, CB_LIMITTEXT, 32, 0);
  SetDlgItemTextA(dialog, 1220, FieldString(c.text, sizeof c.text).c_str());
  ShowNumber(dialog, 1221, c.values[0], t.price);
  ShowNumber(dialog, 1900, c.values[1], t.hours);
  if (Gost()) {
    SendDlgItemMessageA(dialog, 1910, EM_LIMITTEXT, 10, 0);
    ShowNumber(dialog, 1910, c.value1648, nullptr);
  }
  AppendComboHistory(dialog, 1901, "Quantity", kHistoryFile);
  AppendComboHistory(dialog, 1902, "Manufacturer", kHistoryFile);
  SetDlgItemTextA(dialog, 1901, FieldString(c.quantityUnit, sizeof c.quantityUnit).c_str());
  SetDlgItemTextA(dialog, 1902, FieldString(c.text798, sizeof c.text798).c_str());
  for (int i = 0; i < 3; ++i) SendDlgItemMessageA(dialog, 1903, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.entries[i]));
  SendDlgItemMessageA(dialog, 1903, CB_SETCURSEL, c.flag <= 2 ? c.flag : 0, 0);
  // The layout: without connected items the dialog ends below 1904.
  if (!d.items) {
    for (int id : {1906, 1905, 1315, 1316, 1318}) Show(dialog, id, false);
    ShrinkBelow(dialog, 1904, e);
  } else if (!e) {
    ShrinkBelow(dialog, 1905, false);
  }
  if (!e) {
    for (int id : {IDCANCEL, 1315, 1316, 1318}) Show(dialog, id, false);
  }
}

INT_PTR CALLBACK CostEntryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CostDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      if (!EditPermission()) d.editable = false;
      if (!d.editable) {
        char text[128] = {0};
        if (LoadStringA(Module().resources, 190, text, sizeof text)) SetWindowTextA(dialog, text);
        memset(text, 0, sizeof text);
        if (LoadStringA(Module().resources, 191, text, sizeof text)) SetDlgItemTextA(dialog, IDOK, text);
      }
      d.list = d.items ? InitListControlColumns(dialog, Module().resources, &ItemDesc(), kUserListIni) : nullptr;
      d.openedLength = strnlen(C().text, sizeof C().text);
      d.changed = false;
      d.selection = 0;
      InitCostEntryDialog(dialog);
      FillMiscAppendeList(d.list);
      memset(&d.tips, 0, sizeof d.tips);
      SetToolTipWindow(&d.tips, dialog, 2072, 15002, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&d.tips, dialog, 2071, 15001, TOOLTIP_SOURCE_MODULE);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK: {
          if (d.editable) {
            CostEntryFields f;
            f.description = DialogText(dialog, 1220, kCostDescriptionChars);
            f.quantityUnit = DialogText(dialog, 1901, 10);
            f.manufacturer = DialogText(dialog, 1902, 32);
            f.price = DialogText(dialog, 1221, 40);
            f.hours = DialogText(dialog, 1900, 40);
            f.source = DialogText(dialog, 1903, 39);
            f.gostShown = Gost();
            if (f.gostShown) f.gost = DialogText(dialog, 1910, 10);
            bool bad = false;
            if (ApplyCostEntryFields(C(), f, d.openedLength, &bad)) d.changed = true;
            if (bad) {
              // The field that is not a number shows the record's value again.
              MessageBeep(0);
              ShowNumber(dialog, 1221, C().values[0], PriceUnitText());
              ShowNumber(dialog, 1900, C().values[1], HoursUnitText());
              if (f.gostShown) ShowNumber(dialog, 1910, C().value1648, nullptr);
              return 1;
            }
          }
          EndDialog(dialog, 1);
          return 1;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        case 1315:
          if (EditConnectedItem(dialog, -1) == 0) RefillItems(dialog);
          return 1;
        case 1316:
          if (EditConnectedItem(dialog, d.selection) == 0) RefillItems(dialog);
          return 1;
        case 1318:
          OnItemDelete(dialog);
          return 1;
        case 1319:
          InsertConnectedItem(dialog);
          return 1;
        case 2071:
        case 2072: {
          int changed = 0;
          if (id == 2071) AddComboTextToHistory(dialog, 1902, "Manufacturer", kHistoryFile, 33, &changed);
          else DeleteComboTextFromHistory(dialog, 1902, "Manufacturer", kHistoryFile, 33, &changed);
          return 1;
        }
        default:
          return 0;
      }
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kItemList) return 0;
      ListControlNotify(dialog, kItemList, nm, &ItemDesc(), OnItemSelected, OnItemDelete, OnItemInsert, OnItemDoubleClick,
                        ShowConnectedItemMenu, EditPermission() ? 1 : 0);
      return 1;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 1);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return 0;
      // Dropped below the rows the dragged item goes; on a row it moves there.
      const int target = ListControlDragEnd();
      if (target < 0) OnItemDelete(dialog);
      else MoveConnectedItem(dialog, target);
      return 1;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      return 0;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return 0;
    case WM_HELP: {
      char help[MAX_PATH] = {0};
      SetSystemHelpName("Database", help, sizeof help);
      HtmlHelpA(dialog, help, HH_HELP_CONTEXT, kHelpTopic);
      return 1;
    }
    case WM_DESTROY:
      if (d.list) CloseListControl(&d.list, &ItemDesc(), kUserListIni);
      DestroyToolTipWindow(&d.tips, dialog);
      return 0;
    default:
      return 0;
  }
}

void PickConnectedItemMaterial(HWND dialog) {
  CostDialogState& d = D();
  const CostEntryHooks& h = CostEntry();
  if (!h.pickMaterial) return;
  const int flags = h.pickerFlags ? h.pickerFlags() : 0x20;
  int material = d.material;
  char name[41] = {0}, code[ARTICLE_CODE_BYTES] = {0};
  ManufacturerRef maker = d.maker;
  if (h.pickMaterial(dialog, flags, &material, name, code, &maker) != 1 || material <= 0) return;
  d.material = material;
  d.maker = maker;
  CopyText(d.name, sizeof d.name, name);
  CopyText(d.code, sizeof d.code, code);
  SetDlgItemTextA(dialog, 1315, d.name);
  SetDlgItemTextA(dialog, 1221, d.code);
  ShowItemMaker(dialog);
  SetItemFieldStates(dialog);
}

INT_PTR CALLBACK ConnectedItemDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CostDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, 1221, EM_LIMITTEXT, 14, 0);
      SendDlgItemMessageA(dialog, 1315, EM_LIMITTEXT, 40, 0);
      ShowItemMaker(dialog);
      SetItemFieldStates(dialog);
      SetDlgItemTextA(dialog, 1221, FieldString(d.code, sizeof d.code).c_str());
      SetDlgItemTextA(dialog, 1315, FieldString(d.name, sizeof d.name).c_str());
      ShowNumber(dialog, 1907, d.quantity, nullptr);
      memset(&d.itemTips, 0, sizeof d.itemTips);
      SetToolTipWindow(&d.itemTips, dialog, 1316, 15010, TOOLTIP_SOURCE_MODULE);
      if (ManufacturerScope() || d.maker.name[0]) SetToolTipWindow(&d.itemTips, dialog, 4103, 1673, TOOLTIP_SOURCE_MODULE);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (ItemOk(dialog)) EndDialog(dialog, 1);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        case 1908:
        case 1909:
          StepQuantityField(dialog, LOWORD(wParam) == 1908);
          return 1;
        case 1316:
          PickConnectedItemMaterial(dialog);
          return 1;
        case 4103:
          GetQualifiedDataBase_Property(dialog, d.maker, 8, 4103);
          return 1;
        default:
          return 0;
      }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || (item->CtlID != 1908 && item->CtlID != 1909)) return 0;
      CheckIncrementButton(item, item->CtlID == 1908 ? 1 : 0, dialog);
      return 1;
    }
    case WM_TIMER:
      if (wParam == kQuantityTimer) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.itemTips, dialog);
      return 0;
    case WM_SETCURSOR:
      CallToolTipWindow(&d.itemTips, dialog, wParam, lParam);
      return 0;
    case WM_DESTROY:
      DestroyToolTipWindow(&d.itemTips, dialog);
      return 0;
    default:
      return 0;
  }
}

int RunCostEntry(HWND window, int unit, int level, int element, int segment, int editable, int connectedItems) {
  CostDialogState& d = D();
  ReadCostData(unit, level, element, segment);
  d.editable = editable != 0;
  d.items = connectedItems != 0;
  d.changed = false;
  const char* name = Gost() ? "KoltsegMegadasBoxRus" : "KoltsegMegadasBox";
  const INT_PTR result = DialogBoxParamA(Module().resources, name, window, CostEntryDlgProc, 0);
  if (result != 1) return 0;
  // OK: 1 whether or not there was a change to write; a failed write gives its negative result.
  if (d.changed && d.editable) {
    const int written = WriteCostData(unit, level, element, segment);
    if (written < 0) return written;
  }
  return 1;
}

int NextOpticalListNumber(const void* list) {
  if (!list) return 1;
  const uint8_t* bytes = static_cast<const uint8_t*>(list);
  int32_t count = 0;
  memcpy(&count, bytes, sizeof count);
  if (count < 0) count = 0;
  if (count > 64) count = 64;
  int32_t largest = 0;
  for (int i = 0; i < count; ++i) {
    int32_t id = 0;
    memcpy(&id, bytes + 4 + i * 68, sizeof id);
    if (id > largest) largest = id;
  }
  return largest + 1;
}

}  // namespace common

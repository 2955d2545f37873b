// The use of device types and nominal data in the project (see device_usage.h).
#include "devices/device_usage.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "devices/device_tree.h"
#include "devices/record_lists.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kFieldSlots = 255;
constexpr int kCommonSlot = 254;
constexpr int kUsedList = 1703;
constexpr int kStatus = 1704;
constexpr int kSearchCommand = WM_APP + 11;
constexpr COLORREF kUsedColour = RGB(200, 0, 0);
constexpr COLORREF kFreeColour = RGB(0, 160, 0);
constexpr COLORREF kStatusBackground = RGB(234, 234, 234);

struct UsageRun {
  bool beforeDelete = false;
  bool nominal = false;
  int16_t typeCount[kFieldSlots] = {};
  int16_t nominalCount[kFieldSlots] = {};
  int total = 0;
  bool anyUse = false;
  bool complete = false;
  // The key of the kept result: the type and nominal datum whose search ran to its end.
  int cachedType = -1, cachedNominal = -1;
  int type = 0, datum = 0;
  std::string typeName, values[3];
  HWND list = nullptr;
  HBRUSH statusBrush = nullptr;
  bool searched = false;
};
UsageRun& U() {
  static UsageRun run;
  return run;
}

ListControlDesc& UsedDesc() {
  static ListControlDesc desc = {"AparatUsedList", 0, 8, 0, 0, 20641, kUsedList,
                                 {0}, {40, 90, 90, 90, 80, 60, 60, 60}, {40, 90, 90, 90, 80, 60, 60, 60}};
  return desc;
}

Ond* O() { return Application(); }
void SetStop(bool stop) {
  if (Ond* ond = O()) __atomic_store_n(&ond->OperationRunFlag, stop ? 0 : 1, __ATOMIC_RELEASE);
}
bool Stopped() {
  const Ond* ond = O();
  return ond && __atomic_load_n(&ond->OperationRunFlag, __ATOMIC_ACQUIRE) == 0;
}

std::string Shared(int id, const char* fallback) {
  char text[80] = {0};
  if (!VrSysString(id, text, sizeof text) || !text[0]) return fallback;
  return text;
}

std::string ModuleText(int id, const char* fallback) {
  char text[200] = {0};
  if (!LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) || !text[0]) return fallback;
  return text;
}

bool IsSet(const std::string& value) { return !value.empty() && value[0] != '?'; }

bool SlotExists(int slot) { return common::Stores().descriptions.field_state[slot] == 2; }

// The rows of one field slot from the kept results.
void AddFieldRows(int slot) {
  UsageRun& u = U();
  const ProjectFieldDescriptions& d = common::Stores().descriptions;
  const int field = slot + 1;
  RewindUsageResults();
  int number = 0, nominal = 0;
  char designation[18], text[63];
  while (NextUsageResult(&number, designation, &nominal, text)) {
    if (number != field) continue;
    if (u.nominal && nominal != u.datum) continue;
    char values[3][kDeviceValueBytes] = {};
    char joined[64] = {0};
    memcpy(joined, text, 63);
    SplitNominalValues(joined, values[0], values[1], values[2]);
    char fieldNumber[8];
    if (slot == kCommonSlot) strcpy(fieldNumber, "-");
    else snprintf(fieldNumber, sizeof fieldNumber, "%i.", field);
    const ProjectSettingsRecord* settings = common::Module().settings;
    std::string name(1, settings && settings->field_sign ? static_cast<char>(settings->field_sign) : '=');
    name += FieldText(d.names[slot], sizeof d.names[slot]);
    const std::string columns[8] = {fieldNumber,
                                    name,
                                    FieldText(d.descriptions[slot], sizeof d.descriptions[slot]),
                                    FieldText(d.texts[slot], sizeof d.texts[slot]),
                                    FieldText(designation, sizeof designation),
                                    IsSet(values[0]) ? values[0] : "",
                                    IsSet(values[1]) ? values[1] : "",
                                    IsSet(values[2]) ? values[2] : ""};
    const int row = static_cast<int>(SendMessageA(u.list, LVM_GETITEMCOUNT, 0, 0));
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.lParam = row;
    item.pszText = const_cast<char*>(columns[0].c_str());
    SendMessageA(u.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    for (int c = 1; c < 8; ++c) {
      LVITEMA sub = {};
      sub.iSubItem = c;
      sub.pszText = const_cast<char*>(columns[c].c_str());
      SendMessageA(u.list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
    }
    u.total += u.nominal ? u.nominalCount[slot] : u.typeCount[slot];
    if (row == 0) {
      LVITEMA state = {};
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageA(u.list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    }
  }
}

int FieldCounter(int slot) { return U().nominal ? U().nominalCount[slot] : U().typeCount[slot]; }

// The fields with uses, the project-wide slot first.
void ListKeptResult() {
  if (FieldCounter(kCommonSlot) > 0) AddFieldRows(kCommonSlot);
  for (int slot = 0; slot < kCommonSlot; ++slot)
    if (FieldCounter(slot) > 0) AddFieldRows(slot);
}

void ShowStatus(HWND dialog) {
  UsageRun& u = U();
  std::string text = " " + Shared(163, "T\xedpus...") + "=" + u.typeName + " ";
  if (u.nominal) text += "\n" + Shared(194, "Adat...") + "=" + u.values[0] + ", " + u.values[1] + ", " + u.values[2] + " ";
  const std::string format = ModuleText(u.anyUse ? 182 : 181, "%s");
  char line[400];
  snprintf(line, sizeof line, format.c_str(), text.c_str());
  SetDlgItemTextA(dialog, kStatus, line);
}

void FinishList(HWND dialog) {
  UsageRun& u = U();
  u.anyUse = u.total > 0;
  ShowStatus(dialog);
  if (u.beforeDelete) {
    ShowWindow(GetDlgItem(dialog, IDOK), SW_SHOW);
    EnableWindow(GetDlgItem(dialog, IDOK), !u.anyUse && u.complete);
  }
  SetDlgItemTextA(dialog, IDCANCEL, Shared(153, "M\xe9gsem").c_str());
}

void SearchAllFields(HWND dialog) {
  UsageRun& u = U();
  memset(u.typeCount, 0, sizeof u.typeCount);
  memset(u.nominalCount, 0, sizeof u.nominalCount);
  u.total = 0;
  u.complete = false;
  SetDlgItemTextA(dialog, IDCANCEL, Shared(481, "Le\xe1ll\xedt\xe1s").c_str());
  if (u.beforeDelete) ShowWindow(GetDlgItem(dialog, IDOK), SW_HIDE);
  SendMessageA(u.list, LVM_DELETEALLITEMS, 0, 0);
  ClearUsageResults();
  bool ended = false;
  auto search = [&](int slot) {
    if (ended || !SlotExists(slot)) return;
    if (Stopped() || SearchDeviceUsageInField(dialog, slot) == 1) {
      ended = true;
      return;
    }
    if (FieldCounter(slot) > 0) AddFieldRows(slot);
  };
  search(kCommonSlot);
  for (int slot = 0; slot < kCommonSlot; ++slot) search(slot);
  if (!ended) {
    u.complete = true;
    u.cachedType = u.type;
    u.cachedNominal = u.datum;
  }
  FinishList(dialog);
}

void InitUsageDialog(HWND dialog) {
  UsageRun& u = U();
  SetStop(false);
  SetDlgSysMenu(dialog);
  if (!u.beforeDelete) ShowWindow(GetDlgItem(dialog, IDOK), SW_HIDE);
  char own[128] = {0};
  GetWindowTextA(dialog, own, sizeof own);
  const DeviceSelectionRecord& s = DeviceTree().selection;
  std::string title = std::string(own) + " " + Shared(158, "K\xe9sz\xfcl\xe9k.....") +
                      FieldText(s.deviceNameText, sizeof s.deviceNameText) + "; " + Shared(163, "T\xedpus...") + u.typeName;
  if (u.nominal) {
    title += "; " + Shared(194, "Adat...") + u.values[0];
    if (IsSet(u.values[1])) title += ", " + u.values[1];
    if (IsSet(u.values[2])) title += ", " + u.values[2];
  }
  SetWindowTextA(dialog, title.c_str());
  u.list = InitListControlColumns(dialog, Resources(), &UsedDesc(), kUserListIni);
  u.statusBrush = CreateSolidBrush(kStatusBackground);
  const bool kept = u.nominal ? u.cachedNominal == u.datum && u.datum >= 1 : u.cachedType == u.type && u.type >= 1;
  if (kept) {
    u.total = 0;
    u.complete = true;
    ListKeptResult();
    FinishList(dialog);
    u.searched = true;
  } else {
    SendMessageA(u.list, LVM_DELETEALLITEMS, 0, 0);
    u.searched = false;
    // The search starts once the dialog is on the screen.
    PostMessageA(dialog, kSearchCommand, 0, 0);
  }
}

INT_PTR CALLBACK UsageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageRun& u = U();
  switch (message) {
    case WM_INITDIALOG:
      InitUsageDialog(dialog);
      return 1;
    case kSearchCommand:
      if (!u.searched) {
        u.searched = true;
        SearchAllFields(dialog);
      }
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL:
          SetStop(true);
          EndDialog(dialog, 0);
          return 1;
        case 2082:
          dialogmodule::OpenModuleHelpTopic(120);
          return 1;
        default:
          return 0;
      }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(120);
      return 1;
    case WM_CTLCOLORSTATIC:
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kStatus && u.statusBrush) {
        SetTextColor(reinterpret_cast<HDC>(wParam), u.anyUse ? kUsedColour : kFreeColour);
        SetBkColor(reinterpret_cast<HDC>(wParam), kStatusBackground);
        return reinterpret_cast<INT_PTR>(u.statusBrush);
      }
      return 0;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006 && u.list) {
        SetListControlColumnWidths(u.list, UsedDesc(), UsedDesc().saved_widths);
        return 1;
      }
      return 0;
    case WM_DESTROY:
      if (u.list) CloseListControl(&u.list, &UsedDesc(), kUserListIni);
      if (u.statusBrush) DeleteObject(u.statusBrush);
      u.statusBrush = nullptr;
      return 0;
    default:
      return 0;
  }
}

// A found use of the sought type (main or additional) and the per-field counters.
void CountDevice(int slot, const DeviceWorkRecord& d) {
  UsageRun& u = U();
  const int field = slot + 1;
  auto test = [&](int type, int nominal, const char* text, bool additional) {
    if (type == u.type) {
      ++u.typeCount[slot];
      std::string designation = FieldText(d.designation, sizeof d.designation);
      if (additional) designation += "*";
      AddUsageResult(field, designation.c_str(), nominal, text);
    }
    if (nominal == u.datum && u.datum >= 1) ++u.nominalCount[slot];
  };
  char text[64] = {0};
  memcpy(text, d.nominalText, sizeof d.nominalText);
  test(d.typeReference, d.nominalReference, text, false);
  for (int i = 0; i < DEVICE_SUB_DEVICES && d.subTypeReferences[i] >= 1; ++i) {
    memcpy(text, d.subNominalTexts[i], sizeof d.subNominalTexts[i]);
    test(d.subTypeReferences[i], d.subSecondReferences[i], text, true);
  }
}

}  // namespace

int SearchDeviceUsageInField(HWND dialog, int slot) {
  const int unit = common::kFieldStoreUnit;
  if (OpenMezoDataOnlyForRead(slot + 1, unit) != 0) return 1;
  struct Closer {
    int unit;
    ~Closer() { DataBaseUnitClose(unit); }
  } closer{unit};
  const ProjectFieldDescriptions& fd = common::Stores().descriptions;
  char head[200];
  snprintf(head, sizeof head, "%i. =%s %s %s", slot + 1, FieldText(fd.names[slot], sizeof fd.names[slot]).c_str(),
           FieldText(fd.descriptions[slot], sizeof fd.descriptions[slot]).c_str(),
           FieldText(fd.texts[slot], sizeof fd.texts[slot]).c_str());
  if (dialog) SetDlgItemTextA(dialog, kStatus, head);
  common::DeviceModelState& model = common::Devices();
  ReadGroupIndexTable(unit);
  const int groups = model.codeCount;
  for (int g = 0; g < groups; ++g) {
    if (Stopped()) return 1;
    ReadDeviceGroupItems(unit, model.codes[g].groupElement);
    const int items = model.groupCount;
    for (int i = 0; i < items; ++i) {
      const int device = model.group[i].device;
      if (device < 1) continue;
      if (Stopped()) return 1;
      if (ReadDeviceWorkRecord(unit, device, 0, 0) < 0) return 1;
      const DeviceWorkRecord& d = common::CurrentDevice();
      if (dialog) {
        const std::string line = std::string(head) + " -" + FieldText(d.designation, sizeof d.designation);
        SetDlgItemTextA(dialog, kStatus, line.c_str());
      }
      CountDevice(slot, d);
    }
  }
  return 0;
}

void ResetDeviceUsageCache() {
  U().cachedType = U().cachedNominal = -1;
  ClearUsageResults();
}

int ShowDeviceUsageDlg(HWND window, int beforeDelete, int nominal) {
  if (Scope() != datascope::kScopeProject || !ProjectOpen()) return kUsageNoProject;
  UsageRun& u = U();
  const DeviceSelectionRecord& s = DeviceTree().selection;
  u.beforeDelete = beforeDelete != 0;
  u.nominal = nominal != 0;
  u.type = s.deviceType;
  u.datum = s.nominal;
  u.typeName = FieldText(s.typeName, sizeof s.typeName);
  for (int i = 0; i < 3; ++i) u.values[i] = FieldText(s.values[i], sizeof s.values[i]);
  const SystemStateBlock* system = System();
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(FieldText(system->project_name, sizeof system->project_name).c_str(), ".Let", path);
  const int unit = common::kProjectStoreUnit;
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path, 0) < 0) return kUsageStopped;
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  stores.projectOpen = true;
  ReadFieldTable(unit);
  ReadFieldDescriptions(unit);
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(unit);
  const INT_PTR result = DialogBoxParamA(Resources(), "IsUsedElemBox", window, UsageDlgProc, 0);
  SetNewHwnd(window);
  return result == 1 ? kUsageConfirmed : kUsageStopped;
}

}  // namespace datora

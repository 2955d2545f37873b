// The gland selection settings and their dialog (see gland_selection.h).
#include "libs/analysissettings/gland_selection.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/project_folder.h"
#include "common/titleblock/material_picker.h"
#include "libs/analysissettings/analysis_settings.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace analysissettings {

namespace {

enum GlandControl {
  kIpCompare = 32104, kIpComparePlus = 32105, kDataBaseSet = 32106, kGroupText = 32107, kSubGroupText = 32108,
  kChooseMaterial = 32109, kProjectData = 32110, kIpText = 32123, kIpChoose = 32124, kMakerText = 4102,
  kMakerProperty = 4103, kLogoButton = 4104, kGlandSaveUser = 4006, kGlandLoadUser = 4007,
  kSubGroupSet = 32307, kGroupSet = 32308
};
constexpr int kGlandHelpTopic = 131;
constexpr int kMakerTip = 1673, kIpTip = 1675;
constexpr int kMaterialKind = 8;
constexpr int kGlandProperty = 3;
constexpr int kLocalMaterialUnit = 12;
constexpr char kNothingChosen[] = "- Nincs kijel\xf6lve";
constexpr char kGlandKindName[] = "T\xf6mszelence";

// The "Select." keys in their order: an int32 at an offset with its range, or a text of a size.
struct Key {
  const char* name;
  size_t offset;
  int32_t min, max;  // max 0: a text of `min` bytes
};
const Key kKeys[] = {
    {"Select.DataBaseSet", 0, 0, 1},       {"Select.ProjectDataSet", 139, 0, 1}, {"Select.GroupSet", 49, 0, 1},
    {"Select.SubGroupSet", 53, 0, 1},      {"Select.IPCompare", 143, 0, 1},      {"Select.IPComparePlus", 147, 0, 1},
    {"Select.Version", 28, 0, 1000000},    {"Select.GroupId", 37, 1, 64},        {"Select.SubGroupId", 41, 1, 2048},
    {"Select.MaterialId", 45, 1, 8192},    {"Select.DataName", 4, 24, 0},        {"Select.GroupName", 57, 41, 0},
    {"Select.SubGroupName", 98, 41, 0},
};

uint8_t* At(PlaceCableSelectRecord& r, size_t offset) { return reinterpret_cast<uint8_t*>(&r.settings) + offset; }

int32_t IntAt(PlaceCableSelectRecord& r, size_t offset) {
  int32_t v;
  memcpy(&v, At(r, offset), sizeof v);
  return v;
}
void PutInt(PlaceCableSelectRecord& r, size_t offset, int32_t v) { memcpy(At(r, offset), &v, sizeof v); }

// A text field as a terminated string (a field may fill its width).
std::string TextAt(PlaceCableSelectRecord& r, const Key& k) {
  const char* field = reinterpret_cast<const char*>(At(r, k.offset));
  return std::string(field, strnlen(field, static_cast<size_t>(k.min)));
}

struct DialogRun {
  PlaceCableSelectSettings work = {};
  int ipCode = 0;
  ToolTipSet tips = {};
};
DialogRun& Run() {
  static DialogRun run;
  return run;
}

void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

template <size_t N>
void SetField(char (&field)[N], const char* text) {
  memset(field, 0, N);
  if (text) memcpy(field, text, strnlen(text, N));
}

int CodeOfIp(const uint8_t* ip) { return ip[0] | ip[1] << 8 | ip[2] << 16 | ip[3] << 24; }

void ShowIpText(HWND dialog) {
  char text[16] = {0};
  IPTextSet(Run().ipCode, text, sizeof text);
  SetDlgItemTextA(dialog, kIpText, text);
}

void Refill(HWND dialog) {
  FillPlaceCableSelectControls(dialog, Run().work);
  if (HWND logo = GetDlgItem(dialog, kLogoButton)) InvalidateRect(logo, nullptr, TRUE);
}

void DrawLogo(HWND dialog) {
  const PlaceCableSelectSettings& s = Run().work;
  DrawManufacturerLogoButton(dialog, kLogoButton, s.maker, s.dataBaseSet ? kMaterialKind : -1, 1);
}

// The selection of the user's INI read again into the working copy (the module's copies kept).
void LoadUserDefaultsIntoWork() {
  GlandSelectionState& g = GlandSelection();
  const PlaceCableSelectRecord current = g.current, old = g.old;
  g.current.settings = Run().work;
  g.old = g.current;
  ReadPlaceCableSelectSettings();
  Run().work = g.current.settings;
  g.current = current;
  g.old = old;
}

bool ProjectWritable() {
  const Ond* ond = common::Module().ond;
  return ond && ond->project_writable;
}

// OK: the protection code into the user's INI; the selection into the project's file, while the
// project may be written; the working copy becomes the committed one.
void Accept() {
  GlandSelectionState& g = GlandSelection();
  DialogRun& run = Run();
  for (int i = 0; i < 4; ++i) g.ip[i] = static_cast<uint8_t>(run.ipCode >> (8 * i));
  SavePlaceCableIpSettings();
  g.current.settings = run.work;
  char project[MAX_PATH] = {0};
  ProjectUserSettingsPath(project, sizeof project);
  if (project[0] && ProjectWritable()) {
    SetUserIniFile(project);
    SavePlaceCablesSelection();
    SetUserIniFile(nullptr);
  }
  g.committed = g.current;
}

bool OnCommand(HWND dialog, int id, int code) {
  if (code != BN_CLICKED) return false;
  DialogRun& run = Run();
  PlaceCableSelectSettings& s = run.work;
  switch (id) {
    case IDOK:
      Accept();
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    case kDataBaseSet: s.dataBaseSet = s.dataBaseSet ? 0 : 1; break;
    case kProjectData: s.projectDataSet = s.projectDataSet ? 0 : 1; break;
    case kSubGroupSet: s.subGroupSet = s.subGroupSet ? 0 : 1; break;
    case kGroupSet: s.groupSet = s.groupSet ? 0 : 1; break;
    case kIpCompare: s.ipCompare = s.ipCompare ? 0 : 1; break;
    case kIpComparePlus: s.ipComparePlus = s.ipComparePlus ? 0 : 1; break;
    case kChooseMaterial: ChoosePlaceCableMaterial(dialog, &s, 1); break;
    case kMakerProperty: GetQualifiedDataBase_Property(dialog, s.maker, kMaterialKind, kMakerProperty); return true;
    case kIpChoose: {
      int chosen = run.ipCode;
      if (IPSet(dialog, kIpChoose, &chosen)) {
        run.ipCode = chosen & 0x00FFFFFF;  // the supplementary letter is not kept
        ShowIpText(dialog);
      }
      return true;
    }
    case kGlandSaveUser: {
      GlandSelection().current.settings = s;
      SavePlaceCablesSelectionAll();
      return true;
    }
    case kGlandLoadUser: LoadUserDefaultsIntoWork(); break;
    case kHelpButton: OpenSettingsHelp(dialog, kGlandHelpTopic); return true;
    default: return false;
  }
  Refill(dialog);
  return true;
}

}  // namespace

GlandSelectionState& GlandSelection() {
  static GlandSelectionState state;
  return state;
}

int InitPlaceCableSelectRecord(PlaceCableSelectRecord* record, int placeClass) {
  if (!record) return -1;
  memset(record, 0, sizeof *record);
  record->settings.ipCompare = 1;
  record->settings.ipComparePlus = 1;
  const int result = IPCompare(placeClass, RequiredPlaceClass());
  if (result >= 0) record->glandsWanted = 1;
  return result;
}

void ReadPlaceCableSelectSettings() {
  GlandSelectionState& g = GlandSelection();
  for (const Key& k : kKeys) {
    if (k.max) {
      int32_t value = IntAt(g.current, k.offset), fallback = IntAt(g.old, k.offset);
      ReadUserIniInt(kPlaceCablesSection, k.name, &value, &fallback, k.min, k.max);
      PutInt(g.current, k.offset, value);
      PutInt(g.old, k.offset, fallback);
    } else {
      char value[64] = {0}, fallback[64] = {0};
      const std::string kept = TextAt(g.old, k);
      memcpy(fallback, kept.data(), kept.size());
      // The field's width: a name that fills it has no terminator in the record.
      ReadUserIniString(kPlaceCablesSection, k.name, value, fallback, k.min + 1);
      memcpy(At(g.current, k.offset), value, static_cast<size_t>(k.min));
      memcpy(At(g.old, k.offset), fallback, static_cast<size_t>(k.min));
    }
  }
}

void ReadPlaceCableIpSettings() {
  GlandSelectionState& g = GlandSelection();
  if (g.ipLoaded) return;
  g.ipLoaded = true;
  ReadUserIniByte(kPlaceCablesSection, "Ip.Solid", &g.ip[0], &g.oldIp[0], 0, 7);
  ReadUserIniByte(kPlaceCablesSection, "Ip.Liquid", &g.ip[1], &g.oldIp[1], 0, 10);
}

void SavePlaceCablesSelection() {
  GlandSelectionState& g = GlandSelection();
  for (const Key& k : kKeys) {
    if (k.max) {
      WriteUserIniInt(kPlaceCablesSection, k.name, IntAt(g.old, k.offset), IntAt(g.current, k.offset));
      PutInt(g.old, k.offset, IntAt(g.current, k.offset));
    } else {
      char stored[64] = {0};
      const std::string old = TextAt(g.old, k), now = TextAt(g.current, k);
      memcpy(stored, old.data(), old.size());
      WriteUserIniString(kPlaceCablesSection, k.name, stored, now.c_str());
      memcpy(At(g.old, k.offset), At(g.current, k.offset), static_cast<size_t>(k.min));
    }
  }
}

void SavePlaceCablesSelectionAll() {
  const std::string user = common::UserIniPath();
  SetUserIniFile(user.c_str());  // write-all mode on the user's INI
  SavePlaceCablesSelection();
  SetUserIniFile(nullptr);
}

void SavePlaceCableIpSettings() {
  GlandSelectionState& g = GlandSelection();
  WriteUserIniByte(kPlaceCablesSection, "Ip.Solid", g.oldIp[0], g.ip[0]);
  WriteUserIniByte(kPlaceCablesSection, "Ip.Liquid", g.oldIp[1], g.ip[1]);
  memcpy(g.oldIp, g.ip, sizeof g.ip);
}

int RequiredPlaceClass() { return CodeOfIp(GlandSelection().ip); }

void ProjectUserSettingsPath(char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state || !ond->system_state->project_name[0] || ond->system_state->project_name[0] == '.') return;
  snprintf(out, static_cast<size_t>(size), "%sUserSettings.ini", common::GetProjectAllFolder().c_str());
}

void LoadGlandSelection() {
  GlandSelectionState& g = GlandSelection();
  if (g.loaded) return;
  g.loaded = true;
  InitPlaceCableSelectRecord(&g.current);
  g.old = g.current;
  ReadPlaceCableSelectSettings();
  char project[MAX_PATH] = {0};
  ProjectUserSettingsPath(project, sizeof project);
  if (project[0]) {
    SetUserIniFile(project);
    ReadPlaceCableSelectSettings();
    SetUserIniFile(nullptr);
  }
  g.committed = g.current;
}

void FillPlaceCableSelectControls(HWND dialog, const PlaceCableSelectSettings& s) {
  const bool u = GlandSelection().current.useOwnSettings == 0;
  const bool r = s.dataBaseSet && s.subGroupId > 0;
  const bool g = s.groupId > 0 && s.subGroupSet;
  for (int c : {kIpCompare, kDataBaseSet}) Enable(dialog, c, u);
  Enable(dialog, kIpComparePlus, u && s.ipCompare);
  Enable(dialog, kProjectData, u && !s.dataBaseSet);
  Enable(dialog, kChooseMaterial, u && s.dataBaseSet);
  for (int c : {32206, 4102, 4104, 4105, 32207, 32107, 32307}) Enable(dialog, c, u && r);
  Enable(dialog, kMakerProperty, u && r && s.maker.name[0]);
  for (int c : {32208, 32108, 32308}) Enable(dialog, c, u && r && g);
  Check(dialog, kIpCompare, s.ipCompare != 0);
  Check(dialog, kIpComparePlus, s.ipComparePlus && s.ipCompare);
  Check(dialog, kDataBaseSet, s.dataBaseSet != 0);
  Check(dialog, kSubGroupSet, s.dataBaseSet && s.subGroupSet);
  Check(dialog, kGroupSet, s.dataBaseSet && s.groupSet && s.subGroupSet);
  Check(dialog, kProjectData, s.projectDataSet != 0);
  char maker[64] = {0};
  if (r) GetManufacturerNameText(s.maker, 1, maker, sizeof maker);
  SetDlgItemTextA(dialog, kMakerText, maker);
  char text[42] = {0};
  if (r) snprintf(text, sizeof text, "%.41s", s.subGroupSet ? s.groupName : kNothingChosen);
  SetDlgItemTextA(dialog, kGroupText, text);
  text[0] = 0;
  if (r && s.groupId > 0) snprintf(text, sizeof text, "%.41s", s.groupSet && s.subGroupSet ? s.subGroupName : kNothingChosen);
  SetDlgItemTextA(dialog, kSubGroupText, text);
}

int ChoosePlaceCableMaterial(HWND dialog, PlaceCableSelectSettings* s, int checkKind) {
  if (!s) return 1;
  for (;;) {
    int subGroup = s->subGroupId > 0 ? s->subGroupId : -1;
    int material = subGroup > 0 && s->materialId >= 1 ? s->materialId : -1;
    char subGroupName[41] = {0}, materialName[41] = {0}, code[15] = {0};
    char maker[25] = {0};
    memcpy(maker, s->maker.name, sizeof s->maker.name);
    // The library is loaded for this one choice and freed before anything else is asked.
    if (!PickMaterialFromSelectionLibrary(dialog, &subGroup, &material, subGroupName, materialName, code,
                                          s->projectDataSet ? 34 : 32, maker, kGlandProperty))
      return 1;
    char sourceMaker[24] = {0};
    int32_t version = 0;
    const int unit = common::ChosenMaterialSource(dialog, sourceMaker, &version);
    auto closeLocal = [&] {
      if (unit == kLocalMaterialUnit || unit < 0) {
        DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
        DataBaseUnitClose(kLocalMaterialUnit);
      }
    };
    if (unit < 0) {
      closeLocal();
      return 1;
    }
    uint8_t properties[MATERIAL_PROPERTIES_BYTES] = {0};
    LoadMaterialProperies(unit, material, properties);
    int16_t group = 0;
    int length = 0;
    if (DataBaseSegmensRead(unit, 2, subGroup, 2, &group, sizeof group, &length) < 0 || length != sizeof group) group = 0;
    char groupName[42] = {0};
    if (group > 0) DataBaseNameRead(unit, 1, group, groupName, 41);
    closeLocal();
    int32_t kind = 0;
    memcpy(&kind, properties + 6, sizeof kind);
    if (checkKind && kind != kGlandProperty) {
      const std::string question = std::string("Ez az elem nem '") + kGlandKindName + "' tulajdons\xe1g\xfa!\n" +
                                   "Ha ezt v\xe1lasztja, akkor az automatikus kiv\xe1laszt\xe1s sor\xe1n soha nem lesz eredm\xe9nyes tal\xe1lat!" +
                                   "\nEz\xe9rt ezt az elemet nem lehet kiv\xe1lasztani!" + "\nV\xe1lasszon m\xe1sik elemet! [Igen]" +
                                   "\nMost nem! [Nem]";
      if (StrovanBoxQuestion(dialog, nullptr, 0, question.c_str(), 32, 3) == IDNO) return 1;
      continue;
    }
    s->groupId = group;
    s->subGroupId = subGroup;
    s->materialId = material;
    s->dataBaseSet = s->groupSet = s->subGroupSet = 1;
    memset(&s->maker, 0, sizeof s->maker);
    memcpy(s->maker.name, sourceMaker, sizeof s->maker.name);
    s->maker.version = version;
    SetField(s->groupName, groupName);
    SetField(s->subGroupName, subGroupName);
    return 0;
  }
}

INT_PTR CALLBACK GlandSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRun& run = Run();
  switch (message) {
    case WM_INITDIALOG:
      Refill(dialog);
      ShowIpText(dialog);
      memset(&run.tips, 0, sizeof run.tips);
      SetModulRc(common::Module().resources);
      SetToolTipWindow(&run.tips, dialog, kMakerProperty, kMakerTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&run.tips, dialog, kIpChoose, kIpTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kLogoButton)) return FALSE;
      DrawLogo(dialog);
      return TRUE;
    }
    default:
      return SettingsDialogMessage(&run.tips, dialog, message, wParam, kGlandHelpTopic);
  }
}

int TomszelenceModDlg(HWND parent) {
  LoadGlandSelection();
  ReadPlaceCableIpSettings();
  DialogRun& run = Run();
  run.work = GlandSelection().committed.settings;
  run.ipCode = RequiredPlaceClass();
  const INT_PTR result =
      DialogBoxParamA(common::Module().resources, "SetTomszelenceModBox", parent, GlandSelectionDlgProc, 0);
  return result == 1 ? 1 : 0;
}

}  // namespace analysissettings

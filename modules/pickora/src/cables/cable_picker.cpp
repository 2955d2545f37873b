#include "cables/cable_picker.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/picker_dialog.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/picker_scope_switch.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/dialog_host.h"
#include "common/masterdata/pickora_exports.h"

namespace pickora {
namespace {

using datora::CableListItem;
using datora::CableSelection;

enum Control {
  kTypeName = 1201, kConstructionName = 1202, kTypeList = 1203, kConstructionList = 1204, kArticleCode = 1221,
  kCoreCountText = 1222, kCostEntry = 1220, kOpticalData = 2101, kCoreNumber = 32101,
  kCoreName = 32102, kCoreList = 32103, kOpticalMark = 32110, kOpticalText = 32120,
};
constexpr int kCableTypeTimeSegment = 3;
constexpr int kParentSegment = 2;
constexpr int kCoreListTabStop = 22;
constexpr int kCoreNameOut = 32;
constexpr int kOpticalDistanceAt = 14;
constexpr int kOpticalCharacterAt = 22;
const PickerStore kCableStore = {kCableMakerKind, datora::kCableDataKind, datora::kCableBaseName, common::kCableSignature};

CablePickerState& P() { return CablePicker(); }

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

const CableListItem* TypeItem(int row) {
  return P().types && row >= 0 && row < P().typeCount ? &P().types->items[row] : nullptr;
}
const CableListItem* ConstructionItem(int row) {
  return P().constructions && row >= 0 && row < P().constructionCount ? &P().constructions->items[row] : nullptr;
}
std::string ItemName(const CableListItem& item) { return std::string(item.name, strnlen(item.name, sizeof item.name)); }

int TypeRow(int element) {
  for (int row = 0; row < P().typeCount; ++row)
    if (TypeItem(row)->element == element) return row;
  return -1;
}
int ConstructionRow(int element) {
  for (int row = 0; row < P().constructionCount; ++row)
    if (ConstructionItem(row)->element == element) return row;
  return -1;
}

void SetName(char* field, const char* text) {
  memset(field, 0, datora::kCableNameSize);
  if (text) memcpy(field, text, strnlen(text, datora::kCableNameSize - 1));
}

void SetType(const CableListItem* item) {
  P().selection.type = static_cast<int16_t>(item ? item->element : -1);
  SetName(P().selection.typeName, item ? ItemName(*item).c_str() : P().noTypeText);
  P().typeStatus = item ? item->lifecycle : 0;
}
void SetConstruction(const CableListItem* item) {
  P().selection.construction = static_cast<int16_t>(item ? item->element : -1);
  SetName(P().selection.constructionName, item ? ItemName(*item).c_str() : datora::kNoConstructionText);
  P().constructionStatus = item ? item->lifecycle : 0;
}

int Clamp(int count) { return count < 0 ? 0 : count > datora::kCableItems ? datora::kCableItems : count; }

void LoadTypes(int unit) {
  P().typeCount = 0;
  if (!P().types) return;
  memset(P().types, 0, sizeof *P().types);
  int count = 0;
  if (DataNameListBE_Version(unit, 0, sizeof *P().types, sizeof(CableListItem), datora::kCableItems, P().types, 1, &count,
                             datora::kCableTypeTag, sizeof datora::kCableTypeTag) < 0)
    count = 0;
  P().typeCount = Clamp(count);
}

void LoadConstructions(int unit) {
  P().constructionCount = 0;
  if (!P().constructions) return;
  memset(P().constructions, 0, sizeof *P().constructions);
  if (P().selection.type < 1) return;
  int count = 0;
  if (DataNameListBE_Version(unit, 1, sizeof *P().constructions, sizeof(CableListItem), datora::kCableItems,
                             P().constructions, P().selection.type, &count, datora::kCableConstructTag,
                             sizeof datora::kCableConstructTag) < 0)
    count = 0;
  P().constructionCount = Clamp(count);
}

void ReadRecord(int unit) {
  if (P().selection.construction >= 1) ReadCableTypeRecord(unit, P().selection.construction);
  else ClearCableTypeRecord();
}

int CoreCount() {
  const int n = common::ElementRecords().cable.coreCount;
  return P().selection.construction < 1 || n < 0 ? 0 : n > datora::kCableCoreCount ? datora::kCableCoreCount : n;
}

// ---- The dialog's view ----

void ShowOpticalMark(HWND dialog) {
  CableOpticalData data = {};
  const int type = P().selection.type;
  const bool optical = datora::IsOpticalCableType(Scope().unit, type) && LoadCableOpticalData(Scope().unit, type, &data);
  SetDlgItemTextA(dialog, kOpticalMark, optical ? datora::kOpticalCableText : "-");
  std::string text = "-";
  if (optical) {
    OpticalFiberDescription fibre = {};
    int16_t nature = 0, size = 0, wave = 0;
    memcpy(&nature, data.bytes, 2);
    memcpy(&size, data.bytes + 2, 2);
    memcpy(&wave, data.bytes + 4, 2);
    fibre.fibre_code = (nature & 0xffff) | (static_cast<int>(size) << 16);
    fibre.wave = wave;
    char n[64] = {0}, s[64] = {0}, w[64] = {0};
    GetOpticalFiberText(fibre, n, sizeof n, s, sizeof s, w, sizeof w);
    text = std::string(n) + " | " + s + " [\xb5m] | " + w + " [nm]";
  }
  SetDlgItemTextA(dialog, kOpticalText, text.c_str());
  EnableWindow(GetDlgItem(dialog, kOpticalData), optical);
}

void ShowCurrentCore(HWND dialog) {
  const int count = CoreCount();
  char number[16] = {0};
  char name[17] = {0};
  if (count > 0) {
    snprintf(number, sizeof number, "%i.", P().currentCore + 1);
    memcpy(name, common::ElementRecords().cable.cores[P().currentCore][0], 15);
  }
  SetDlgItemTextA(dialog, kCoreNumber, number);
  SetDlgItemTextA(dialog, kCoreName, name);
}

void FillCoreList(HWND dialog) {
  const int count = CoreCount();
  if (P().currentCore >= count) P().currentCore = count > 0 ? count - 1 : 0;
  if (P().currentCore < 0) P().currentCore = 0;
  HWND list = GetDlgItem(dialog, kCoreList);
  if (list) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count && P().typeCount > 0 && P().constructionCount > 0; ++i) {
      char line[48];
      const char* core = common::ElementRecords().cable.cores[i][0];
      if (core[0]) snprintf(line, sizeof line, "%i.\t%.15s", i + 1, core);
      else snprintf(line, sizeof line, "%i.", i + 1);
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    if (count > 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(P().currentCore), 0);
  }
  ShowCurrentCore(dialog);
}

void ShowCableData(HWND dialog) {
  char text[16];
  snprintf(text, sizeof text, "%i", P().selection.construction >= 1 ? common::ElementRecords().cable.coreCount : 0);
  SetDlgItemTextA(dialog, kCoreCountText, text);
  char code[16] = {0};
  memcpy(code, common::ElementRecords().cable.texts[0], 15);
  SetDlgItemTextA(dialog, kArticleCode, code);
  EnableWindow(GetDlgItem(dialog, kCostEntry), P().selection.construction >= 1);
}

void FillConstructionList(HWND dialog) {
  HWND box = GetDlgItem(dialog, kConstructionList);
  if (box) {
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < P().constructionCount; ++row)
      SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(*ConstructionItem(row)).c_str()));
    const int row = ConstructionRow(P().selection.construction);
    if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  SetDlgItemTextA(dialog, kConstructionName, P().selection.constructionName);
}

void FillTypeList(HWND dialog) {
  HWND box = GetDlgItem(dialog, kTypeList);
  if (box) {
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < P().typeCount; ++row)
      SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(*TypeItem(row)).c_str()));
    const int row = TypeRow(P().selection.type);
    if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  SetDlgItemTextA(dialog, kTypeName, P().selection.typeName);
  ShowOpticalMark(dialog);
}

void ShowAll(HWND dialog) {
  FillTypeList(dialog);
  FillConstructionList(dialog);
  ShowCableData(dialog);
  FillCoreList(dialog);
}

void FillCableTree(HWND dialog) {
  LoadCableTree(Scope().unit);
  ShowAll(dialog);
  ShowMasterDataVersionInTitle(dialog);
}

void SelectType(HWND dialog, int row) {
  const CableListItem* item = TypeItem(row);
  if (!item) {
    if (P().typeCount > 0) MessageBeep(0);
    return;
  }
  SetType(item);
  LoadConstructions(Scope().unit);
  SetConstruction(ConstructionItem(0));
  ReadRecord(Scope().unit);
  P().currentCore = 0;
  P().selection.changed = 1;
  SetDlgItemTextA(dialog, kTypeName, P().selection.typeName);
  ShowOpticalMark(dialog);
  FillConstructionList(dialog);
  ShowCableData(dialog);
  FillCoreList(dialog);
}

void SelectConstruction(HWND dialog, int row) {
  const CableListItem* item = ConstructionItem(row);
  if (!item) {
    if (P().constructionCount > 0) MessageBeep(0);
    return;
  }
  SetConstruction(item);
  ReadRecord(Scope().unit);
  P().currentCore = 0;
  P().selection.changed = 1;
  SetDlgItemTextA(dialog, kConstructionName, P().selection.constructionName);
  ShowCableData(dialog);
  FillCoreList(dialog);
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  if (DrawTreeFaceFrameItem(item, P().versionChecked)) return;
  const int level = item->CtlID == kTypeList ? 1 : item->CtlID == kConstructionList ? 2 : 0;
  if (!level) return;
  const int row = static_cast<int>(item->itemID);
  const CableListItem* entry = level == 1 ? TypeItem(row) : ConstructionItem(row);
  const std::string name = entry ? ItemName(*entry) : std::string();
  const bool flagged = entry && (entry->lifecycle != 0 || (level == 2 && P().typeStatus != 0));
  const bool optical = level == 1 && entry && datora::IsOpticalCableType(Scope().unit, entry->element);
  datora::DrawCableListRow(item, entry ? name.c_str() : nullptr, flagged, optical, level);
}

void ShowRememberedPosition(HWND dialog) {
  ResetCablePickerSelection();
  datora::LoadCableSelection(Scope().stateFile, P().selection, P().noTypeText);
  FillCableTree(dialog);
  UpdatePickerDialogScope(dialog, Look());
}

bool TakeOverMode() { return (Scope().flags & kTakeOverMode) != 0; }

void StartAtRememberedPosition(HWND dialog) {
  if (TakeOverMode() || !ReopenRememberedStore(dialog, kCableStore, P().startQualified == 1)) return;
  ShowRememberedPosition(dialog);
  CheckRadioButton(dialog, 32331, 32332, 32331);
  P().callerPosition = false;
}

void StartAtCallersCable(HWND dialog) {
  if (TakeOverMode() || P().callerConstruction < 1 || OpenCallersStore(dialog, kCableStore) < 0) return;
  P().selection = P().callerRecord;
  FillCableTree(dialog);
  CheckRadioButton(dialog, 32331, 32332, 32332);
  UpdatePickerDialogScope(dialog, Look());
  P().callerPosition = true;
}

void OnOk(HWND dialog) {
  Outdated() = {P().typeStatus, P().constructionStatus};
  const int answer = ConfirmOutdatedChoice(dialog, kCableMakerKind);
  if (answer == IDNO) return;
  EndDialog(dialog, answer == IDCANCEL ? 0 : 1);
}

INT_PTR Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: OnOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case kTypeList:
    case kConstructionList: {
      if (code == LBN_DBLCLK) {
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return TRUE;
      }
      if (code != LBN_SELCHANGE) return TRUE;
      const int row = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0));
      if (id == kTypeList) SelectType(dialog, row);
      else SelectConstruction(dialog, row);
      return TRUE;
    }
    case kCoreList:
      if (code == LBN_SELCHANGE) {
        const int row = static_cast<int>(SendDlgItemMessageA(dialog, kCoreList, LB_GETCURSEL, 0, 0));
        if (row >= 0 && row < CoreCount()) P().currentCore = row;
        ShowCurrentCore(dialog);
      }
      return TRUE;
    case datascope::kScopeCombo:
      if (code != CBN_SELCHANGE) return TRUE;
      if (OpenPickerComboEntry(dialog, kCableStore) < 0) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      ShowRememberedPosition(dialog);
      CheckShownPlanVersions(dialog);
      return TRUE;
    case kCostEntry:
      if (P().selection.construction >= 1) KoltsegMegadas(dialog, Scope().unit, 2, P().selection.construction, 3, 0, 1);
      return TRUE;
    case kOpticalData: ShowCableOpticalBox(dialog); return TRUE;
    case 32231:
    case 32232: SwitchPickerView(id, dialog, kCableMakerKind); return TRUE;
    case 32331: StartAtRememberedPosition(dialog); return TRUE;
    case 32332: StartAtCallersCable(dialog); return TRUE;
    default: return FALSE;
  }
}

void InitTreeDialog(HWND dialog) {
  P().versionChecked = false;
  InitPickerDialog(dialog, Look(), kCableMakerKind, kCableMakerKind);
  FillPickerScopeCombo(dialog);
  int stop = kCoreListTabStop;
  SendDlgItemMessageA(dialog, kCoreList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  SendDlgItemMessageA(dialog, kArticleCode, EM_SETREADONLY, TRUE, 0);
  SendDlgItemMessageA(dialog, kCoreCountText, EM_SETREADONLY, TRUE, 0);
  FillCableTree(dialog);
  InitPickerScopeRadios(dialog, kCableMakerKind, P().callerConstruction, P().callerPosition);
  UpdatePickerDialogScope(dialog, Look());
}

// The optical box shows the current type's data.
CableOpticalData& ShownOptical() {
  static CableOpticalData data;
  return data;
}

INT_PTR CALLBACK OpticalBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const CableOpticalData& data = ShownOptical();
      int16_t nature = 0, size = 0, wave = 0;
      memcpy(&nature, data.bytes, 2);
      memcpy(&size, data.bytes + 2, 2);
      memcpy(&wave, data.bytes + 4, 2);
      OpticalFiberDescription fibre = {};
      fibre.fibre_code = (nature & 0xffff) | (static_cast<int>(size) << 16);
      fibre.wave = wave;
      const bool optical = IsThisCableOptical(fibre.fibre_code, wave) != 0;
      char n[64] = "-", s[64] = "-", w[64] = "-", d[32] = "-", c[32] = "-";
      if (optical) {
        GetOpticalFiberText(fibre, n, sizeof n, s, sizeof s, w, sizeof w);
        double distance = 0, character = 0;
        memcpy(&distance, data.bytes + kOpticalDistanceAt, sizeof distance);
        memcpy(&character, data.bytes + kOpticalCharacterAt, sizeof character);
        snprintf(d, sizeof d, "%.1f", distance);
        snprintf(c, sizeof c, "%.1f", character);
      }
      SetDlgItemTextA(dialog, 32101, n);
      SetDlgItemTextA(dialog, 32102, s);
      SetDlgItemTextA(dialog, 32103, w);
      SetDlgItemTextA(dialog, 32111, d);
      SetDlgItemTextA(dialog, 32121, c);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// The picker's faces and outputs for the frame.
class CableDialogs : public PickerDialogs {
 public:
  CableDialogs(int16_t* type, int16_t* construction, int* cores, char* typeName, char* constructionName, char* coreNames,
               uint8_t* optical, int flags, char* source)
      : type_(type), construction_(construction), cores_(cores), typeName_(typeName),
        constructionName_(constructionName), coreNames_(coreNames), optical_(optical), flags_(flags), source_(source) {
    P().callerConstruction = construction ? *construction : -1;
    P().coreCount = cores && *cores > 0 ? *cores : 0;
  }
  void ClearOutputs() override {
    if (type_) *type_ = -1;
    if (construction_) *construction_ = -1;
    if (cores_) *cores_ = -1;
    if (typeName_) memset(typeName_, 0, datora::kCableNameSize);
    if (constructionName_) memset(constructionName_, 0, datora::kCableNameSize);
    if (coreNames_) memset(coreNames_, 0, datora::kCableCoreCount * kCoreNameOut);
    if (optical_) memset(optical_, 0, sizeof(CableOpticalData));
  }
  void PresetMaker() override {
    PresetPickerManufacturer(flags_, source_, kCableMakerKind, P().callerConstruction);
    P().callerPosition = Scope().preset == 1;
    // A core count asks for the list face for this run; the kind's face is put back after it.
    QualifiedKindState* k = KindState(kCableMakerKind);
    if (P().coreCount > 0 && k) {
      savedFace = k->select;
      k->select = 1;
    }
  }
  void PutFaceBack() const {
    QualifiedKindState* k = KindState(kCableMakerKind);
    if (savedFace >= 0 && k) k->select = savedFace;
  }
  int savedFace = -1;
  int TreeFace(HWND owner) override {
    P().types = buffers.size() > 0 ? static_cast<datora::CableTypeList*>(buffers[0]) : nullptr;
    P().constructions = buffers.size() > 1 ? static_cast<datora::CableConstructList*>(buffers[1]) : nullptr;
    return PickCableFromTree(owner, flags_);
  }
  int ListFace(HWND owner) override {
    P().types = buffers.size() > 0 ? static_cast<datora::CableTypeList*>(buffers[0]) : nullptr;
    P().constructions = buffers.size() > 1 ? static_cast<datora::CableConstructList*>(buffers[1]) : nullptr;
    return PickCableFromList(owner, flags_);
  }
  void CopyResults() override {
    const CableSelection& s = P().selection;
    if (type_) *type_ = s.type;
    if (construction_) *construction_ = s.construction;
    if (cores_) *cores_ = chosenCores;
    if (typeName_) memcpy(typeName_, s.typeName, datora::kCableNameSize - 1);
    if (constructionName_) memcpy(constructionName_, s.constructionName, datora::kCableNameSize - 1);
    if (coreNames_)
      for (int i = 0; i < chosenCores && i < datora::kCableCoreCount; ++i)
        memcpy(coreNames_ + kCoreNameOut * i, chosenNames[i], sizeof chosenNames[i]);
    if (optical_) memcpy(optical_, chosenOptical.bytes, sizeof chosenOptical.bytes);
  }
  // What the choice holds, taken before the store is closed.
  int chosenCores = 0;
  char chosenNames[datora::kCableCoreCount][16] = {};
  CableOpticalData chosenOptical = {};

 private:
  int16_t* type_;
  int16_t* construction_;
  int* cores_;
  char* typeName_;
  char* constructionName_;
  char* coreNames_;
  uint8_t* optical_;
  int flags_;
  char* source_;
};

CableDialogs*& Running() {
  static CableDialogs* running = nullptr;
  return running;
}

}  // namespace

CablePickerState& CablePicker() {
  static CablePickerState state;
  return state;
}

void ResetCablePickerSelection() {
  CablePickerState& p = P();
  char text[datora::kCableNameSize] = {0};
  VrSysString(109, text, sizeof text - 1);
  SetName(p.noTypeText, text[0] ? text : "Nincs tipusa");
  p.selection.changed = 255;
  SetType(nullptr);
  SetConstruction(nullptr);
  p.typeCount = p.constructionCount = 0;
  if (p.types) memset(p.types, 0, sizeof *p.types);
  if (p.constructions) memset(p.constructions, 0, sizeof *p.constructions);
  p.typeStatus = p.constructionStatus = 0;
  p.currentCore = 0;
  ClearCableTypeRecord();
}

void LoadCableTree(int unit) {
  LoadTypes(unit);
  const int typeRow = P().selection.type >= 1 ? TypeRow(P().selection.type) : -1;
  SetType(TypeItem(typeRow >= 0 ? typeRow : 0));
  LoadConstructions(unit);
  const int row = P().selection.construction >= 1 ? ConstructionRow(P().selection.construction) : -1;
  SetConstruction(ConstructionItem(row >= 0 ? row : 0));
  ReadRecord(unit);
}

void TakeCallerCablePosition() {
  CablePickerState& p = P();
  PickerScope& scope = Scope();
  const QualifiedKindState* k = KindState(kCableMakerKind);
  p.startQualified = k ? k->qualified : 0;
  if ((scope.flags & kTakeOverMode) && scope.current == kScopeManufacturer)
    memcpy(scope.rememberedMaker, scope.currentMaker, sizeof scope.rememberedMaker);
  if (!p.callerPosition || p.callerConstruction < 1) {
    p.callerRecord = p.selection;
    return;
  }
  p.callerPosition = false;
  CableSelection record = p.selection;
  record.construction = static_cast<int16_t>(p.callerConstruction);
  int16_t type = 0;
  int length = 0;
  if (DataBaseNameRead(scope.unit, 2, p.callerConstruction, record.constructionName, datora::kCableNameSize) < 0 ||
      DataBaseSegmensRead(scope.unit, 2, p.callerConstruction, kParentSegment, &type, sizeof type, &length) < 0 ||
      type < 1 || DataBaseNameRead(scope.unit, 1, type, record.typeName, datora::kCableNameSize) < 0)
    return;
  record.type = type;
  record.typeName[datora::kCableNameSize - 1] = 0;
  record.constructionName[datora::kCableNameSize - 1] = 0;
  p.callerPosition = true;
  p.selection = p.callerRecord = record;
}

void TakeCableChoice(int unit) {
  if (!Running() || P().selection.construction < 1) return;
  ReadRecord(unit);
  CableDialogs& d = *Running();
  d.chosenCores = CoreCount();
  for (int i = 0; i < d.chosenCores; ++i) memcpy(d.chosenNames[i], common::ElementRecords().cable.cores[i][0], 15);
  memset(&d.chosenOptical, 0, sizeof d.chosenOptical);
  LoadCableOpticalData(unit, P().selection.type, &d.chosenOptical);
}

int PickCableFromTree(HWND owner, int scopeFlags) {
  if (OpenPickerDataBase(owner, scopeFlags, kCableMakerKind, datora::kCableDataKind, datora::kCableBaseName,
                         common::kCableSignature))
    return 0;
  ResetCablePickerSelection();
  datora::LoadCableSelection(Scope().stateFile, P().selection, P().noTypeText);
  TakeCallerCablePosition();
  INT_PTR result = 0;
  {
    TabulonWindowKeeper keeper;
    result = DialogBoxParamA(Resources(), "KabelekBox", owner, KabelekDlg, 0);
  }
  const bool chosen = result > 0 && P().selection.construction >= 1;
  if (chosen) TakeCableChoice(Scope().unit);
  CloseShownLocalStore(kCableMakerKind);
  if (!chosen) return 0;
  SaveDataState(Scope().stateFile.c_str(), &P().selection, sizeof P().selection);
  if (scopeFlags & kTakeOverMode) {
    if (QualifiedKindState* k = KindState(kCableMakerKind)) {
      k->lift_type = Scope().takeOver;
      if (Scope().takeOver == kTakeOverQualified) k->lift_data = k->selected;
    }
  }
  return static_cast<int>(result);
}

void ShowCableOpticalBox(HWND owner) {
  memset(&ShownOptical(), 0, sizeof ShownOptical());
  if (P().selection.type >= 1) LoadCableOpticalData(Scope().unit, P().selection.type, &ShownOptical());
  DialogBoxParamA(Resources(), "OpticalNetworksCableBox", owner, OpticalBoxProc, 0);
}

}  // namespace pickora

extern "C" ZARVO_EXPORT INT_PTR CALLBACK KabelekDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace pickora;
  return TreeFaceDialogMessage(dialog, message, wParam, lParam, Look(), {InitTreeDialog, Command, DrawRow});
}

// SetKabelTipus(owner, type in/out, construction in/out, core count in/out, type name [25],
// construction name [25], core names [126 x 32] or null, optical data [54] or null, scope flags,
// the caller's source text or null). The type and the construction are 16-bit elements, as every
// caller keeps them.
extern "C" ZARVO_EXPORT int SetKabelTipus(HWND owner, int16_t* type, int16_t* construction, int* cores, char* typeName,
                                          char* constructionName, char* coreNames, uint8_t* optical, int scopeFlags,
                                          char* source) {
  pickora::CablePickerState& p = pickora::CablePicker();
  p = pickora::CablePickerState();
  pickora::PickerFrameSetup setup;
  setup.masterDataKind = pickora::kKindCables;
  setup.qualifiedKind = pickora::kCableMakerKind;
  setup.opticalFirst = true;
  setup.bufferBytes = {sizeof(datora::CableTypeList), sizeof(datora::CableConstructList)};
  pickora::CableDialogs dialogs(type, construction, cores, typeName, constructionName, coreNames, optical, scopeFlags,
                                source);
  pickora::Running() = &dialogs;
  const int chosen = pickora::RunPickerFrame(owner, setup, dialogs);
  pickora::Running() = nullptr;
  dialogs.PutFaceBack();
  p.types = nullptr;
  p.constructions = nullptr;
  return chosen;
}

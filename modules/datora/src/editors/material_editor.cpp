// The material editor (see material_editor.h).
#include "editors/material_editor.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/titleblock/material_picker.h"
#include "editors/material_properties.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "records/ond.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/editor_steps.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "shell/store_elements.h"

namespace datora {

namespace {

enum Control {
  kScopeCombo = 1111, kScopeStatic = 1110, kScopeStatic2 = 4004,
  kGroupName = 1301, kGroupList = 1302, kNewGroup = 1303, kRenameGroup = 1304, kSortGroups = 1305, kDeleteGroup = 1306,
  kSubGroupName = 1307, kSubGroupList = 1308, kNewSubGroup = 1309, kRenameSubGroup = 1310, kSortSubGroups = 1311,
  kDeleteSubGroup = 1312,
  kMaterialName = 1313, kMaterialList = 1314, kNewMaterial = 1315, kRenameMaterial = 1316, kSortMaterials = 1317,
  kDeleteMaterial = 1318,
  kTakeOver = 1319, kArticleCode = 1221, kCostEntry = 1220, kProperties = 1616, kCheckDataBase = 1231,
  kCostList = 1233, kElementList = 1235, kStoreData = 1237, kHelp = 21005, kAbout = 21006
};

constexpr int kListControls[3] = {kGroupList, kSubGroupList, kMaterialList};
constexpr int kNameControls[3] = {kGroupName, kSubGroupName, kMaterialName};
constexpr int kFirstButtons[3] = {kNewGroup, kNewSubGroup, kNewMaterial};
constexpr int kSegmentsAtCreation[3] = {1, 2, 3};
constexpr int kMaterialManufacturerIndex = 8;
constexpr int kMaterialHelpTopic = 9;
constexpr COLORREF kSingleScopeColour = 13684944;
constexpr COLORREF kScopeColour = 14803408;
const char kMaterialCodeLetter[] = "M";
const char kNoSubGroupsText[] = "Nincsenek alcsoportok!!!";
const char kNoMaterialsText[] = "Nincsenek anyagok!!!";

MaterialEditorState& S() { return MaterialEditor(); }

int ItemLevel(int list) { return list + 1; }
int OwnerElement(int list) {
  if (list == kGroups) return 1;
  return list == kSubGroups ? S().selection.group : S().selection.subGroup;
}

void SetCurrent(int list, int element, const char* name) {
  MaterialSelection& s = S().selection;
  char* field = list == kGroups ? s.groupName : list == kSubGroups ? s.subGroupName : s.materialName;
  const int16_t number = static_cast<int16_t>(element < 1 ? -1 : element);
  if (list == kGroups) s.group = number;
  if (list == kSubGroups) s.subGroup = number;
  if (list == kMaterials) s.material = number;
  common::CopyFieldText(field, kNameSize, element < 1 || !name ? kUnnamedText : name, kNameSize - 1);
}

MaterialListItem& Item(int list, int row) { return S().lists[list].items[row]; }

int RowOf(int list, int element) {
  for (int row = 0; row < S().counts[list]; ++row)
    if (Item(list, row).element == element) return row;
  return -1;
}

void LoadList(int list) {
  MaterialEditorState& e = S();
  memset(&e.lists[list], 0, sizeof e.lists[list]);
  e.counts[list] = 0;
  const int owner = OwnerElement(list);
  if (owner < 1) return;
  int count = 0;
  if (DataNameListBE_Version(e.unit, list, sizeof e.lists[list], sizeof(MaterialListItem), kNameListItems,
                             &e.lists[list], owner, &count, kMaterialListTag, kMaterialListTagBytes) < 0)
    count = 0;
  e.counts[list] = count < 0 ? 0 : count > kNameListItems ? kNameListItems : count;
}

// The kept element when it is still in the list, else the first (or none).
void KeepOrSelectFirst(int list) {
  const int kept = CurrentElement(list);
  const int row = kept >= 1 ? RowOf(list, kept) : -1;
  if (row >= 0) {
    SetCurrent(list, kept, Item(list, row).name);
  } else if (S().counts[list] > 0) {
    SetCurrent(list, Item(list, 0).element, Item(list, 0).name);
  } else {
    SetCurrent(list, -1, nullptr);
  }
}

int32_t ReadFlags(int level, int element, int segment) {
  ElementTimeRecord record;
  if (element < 1 || ReadElementTimeStamp(S().unit, level, element, segment, &record) < 0) return 0;
  int32_t flags = 0;
  memcpy(&flags, &record.lifecycleFlags, sizeof flags);
  return flags;
}

int WriteFlags(int level, int element, int segment, int32_t flags) {
  ElementTimeRecord record;
  if (ReadElementTimeStamp(S().unit, level, element, segment, &record) < 0) memset(&record, 0, sizeof record);
  memcpy(&record.lifecycleFlags, &flags, sizeof flags);
  return WriteElementTimeStamp(S().unit, level, element, segment, record);
}

void ReadCurrentCode() {
  char* code = common::ElementRecords().code;
  if (S().selection.material < 1) {
    memset(code, 0, ARTICLE_CODE_BYTES);
    code[0] = '?';
    return;
  }
  ReadArticleCode(S().unit, ItemLevel(kMaterials), S().selection.material);
}

// Loads the lists below the list and chooses their first elements.
void LoadBelow(int list, bool keep) {
  for (int below = list + 1; below <= kMaterials; ++below) {
    LoadList(below);
    if (keep)
      KeepOrSelectFirst(below);
    else
      SetCurrent(below, S().counts[below] > 0 ? Item(below, 0).element : -1, S().counts[below] > 0 ? Item(below, 0).name : nullptr);
    if (below == kSubGroups) S().subGroupFlags = ReadFlags(ItemLevel(kSubGroups), S().selection.subGroup, kSubGroupTimeSegment);
  }
  ReadCurrentCode();
}

bool Writable() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}

void MarkChanged() { S().selection.changed = 1; }

// ---- The dialog's view ----

void FillList(HWND dialog, int list) {
  HWND box = GetDlgItem(dialog, kListControls[list]);
  if (!box) return;
  SendMessageA(box, LB_RESETCONTENT, 0, 0);
  for (int row = 0; row < S().counts[list]; ++row)
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(NameOf(Item(list, row).name, kNameSize).c_str()));
  const int row = RowOf(list, CurrentElement(list));
  if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  SetDlgItemTextA(dialog, kNameControls[list], CurrentName(list).c_str());
}

void ShowButtons(HWND dialog) {
  const bool w = Writable();
  const int* c = S().counts;
  const bool group = S().selection.group >= 1;
  const bool subGroup = S().selection.subGroup >= 1;
  const bool material = S().selection.material >= 1;
  const bool exists[3] = {group, subGroup, material};
  const bool owner[3] = {true, group, subGroup};
  for (int list = 0; list < 3; ++list) {
    Enable(dialog, kFirstButtons[list], w && owner[list] && c[list] < kNameListItems);
    Enable(dialog, kFirstButtons[list] + 1, w && exists[list]);
    Enable(dialog, kFirstButtons[list] + 2, w && c[list] >= 2);
    Enable(dialog, kFirstButtons[list] + 3, w && exists[list]);
  }
  Enable(dialog, kTakeOver, w && subGroup);
  Enable(dialog, kArticleCode, w && material);
  Enable(dialog, kCostEntry, material);
  Enable(dialog, kProperties, material);
  Enable(dialog, kCheckDataBase, w);
}

void Refresh(HWND dialog) {
  if (!dialog) return;
  for (int list = 0; list < 3; ++list) FillList(dialog, list);
  ShowArticleCode(dialog);
  ShowButtons(dialog);
}

void StoreTypedCode(HWND dialog) {
  if (dialog && S().selection.material >= 1) StoreArticleCodeFromDialog(dialog, ItemLevel(kMaterials), S().selection.material);
}

bool NameInList(int list, const char* name) {
  for (int row = 0; row < S().counts[list]; ++row)
    if (strncmp(Item(list, row).name, name, kNameSize) == 0) return true;
  return false;
}

std::vector<std::string> NamesOf(int list) {
  std::vector<std::string> names;
  for (int row = 0; row < S().counts[list]; ++row) names.push_back(NameOf(Item(list, row).name, kNameSize));
  return names;
}

// The cost record in memory with its description rebuilt from the names while it follows them
// and, in scope 3, the database's maker text; written to the material.
int FinishMaterialCost(int element) {
  const int unit = S().unit;
  CostDataRecord& cost = common::ElementRecords().cost;
  if (cost.flag == 1) {
    const std::string text = CurrentName(kSubGroups) + "\r\n   " + CurrentName(kMaterials);
    common::CopyFieldText(cost.text, sizeof cost.text, text.c_str(), sizeof cost.text - 1);
  }
  CopyDatabaseMakerIntoCost(unit);
  return WriteCostData(unit, ItemLevel(kMaterials), element, kMaterialCostSegment);
}

// The material's generated code when its stored one is replaceable, and its cost record.
void FinishMaterial(HWND dialog, int element) {
  const int unit = S().unit;
  ReadArticleCode(unit, ItemLevel(kMaterials), element);
  if (IsReplaceableArticleCode(common::ElementRecords().code)) {
    char code[ARTICLE_CODE_BYTES] = {0};
    MakeGeneratedArticleCode(code, kMaterialCodeLetter, element, unit);
    if (AnyagSzamKI(unit, ItemLevel(kMaterials), element, code) >= 0) {
      memset(common::ElementRecords().code, 0, ARTICLE_CODE_BYTES);
      memcpy(common::ElementRecords().code, code, sizeof code);
    }
    if (dialog) ShowArticleCode(dialog);
  }
  if (ReadCostData(unit, ItemLevel(kMaterials), element, kMaterialCostSegment) < 0) return;
  FinishMaterialCost(element);
}

// A material element under the chosen number: its name, 3 segments, the sub-group in segment 2.
int CreateMaterialElementAt(int element, const char* name) {
  const int unit = S().unit;
  int result = DataBaseNameWrite(unit, ItemLevel(kMaterials), element, name);
  if (result < 0) return result;
  if ((result = DataBaseSetSegmens(unit, ItemLevel(kMaterials), element, 3)) < 0) return result;
  const int16_t parent = S().selection.subGroup;
  return DataBaseSegmensWrite(unit, ItemLevel(kMaterials), element, 2, &parent, sizeof parent);
}

void Repaint(HWND dialog, int control) {
  if (HWND box = dialog ? GetDlgItem(dialog, control) : nullptr) InvalidateRect(box, nullptr, TRUE);
}

// ---- Take-over ----

// The unit the picker chose from: a manufacturer's database (its unit stays open), or the store it
// left open as unit 12. 0 after the error box.
int ChosenSourceUnit(HWND dialog, const KindEntryHold& hold) {
  if (hold.LiftType() != 4) return kTakeOverUnit;
  return ChosenManufacturerUnit(dialog, kMaterialManufacturerIndex);
}

// The source material's cost and property records, read whole before the target is touched.
struct SourceRecords {
  CostDataRecord cost = {};
  uint8_t properties[MATERIAL_PROPERTIES_BYTES] = {0};
};

bool ReadSource(int unit, int material, SourceRecords& out) {
  if (ReadCostData(unit, ItemLevel(kMaterials), material, kMaterialCostSegment) < 0) return false;
  memcpy(&out.cost, &common::ElementRecords().cost, sizeof out.cost);
  return ReadMaterialPropertyRecord(unit, material, out.properties);
}

int FreeMaterialElement(int preferred) {
  int element = -1;
  const int unit = S().unit;
  if (Scope() != datascope::kScopeQualified && preferred >= 1) {
    if (DataBaseFirstEmpty(unit, ItemLevel(kMaterials), preferred, &element) >= 0 && element == preferred) return element;
  }
  if (DataBaseFirstEmpty(unit, ItemLevel(kMaterials), 1, &element) < 0) return -1;
  return element;
}

// ---- The dialog ----

void InitScopeColours(bool singleEntry) {
  S().scopeBrush = CreateSolidBrush(singleEntry ? kSingleScopeColour : kScopeColour);
}

// Another manufacturer database chosen in the scope combo: the codes' index rebuilt, the selection
// saved, the chosen database opened and its selection and lists loaded. False ends the editor.
bool SwitchManufacturerDataBase(HWND dialog) {
  MaterialEditorState& e = S();
  if (datascope::ScopeCombo().current != datascope::kManufacturerData) return true;
  const int slot = datascope::SelectedManufacturerSlot(dialog);
  if (slot < 0) return true;
  StoreTypedCode(dialog);
  if (common::MasterData().changed) {
    RebuildMaterialIndex_Datora(e.unit);
    common::MasterData().changed = false;
  }
  if (!e.stateFile.empty()) SaveDataState(e.stateFile.c_str(), &e.selection, sizeof e.selection);
  int write = 1;
  if (datascope::SelectQualifiedManufacturerDataBase(dialog, slot, &write) != 0) return false;
  e.unit = datascope::ScopeCombo().chosenUnit;
  common::MasterData().currentUnit = e.unit;
  e.stateFile = datascope::ScopeCombo().stateFile;
  ResetMaterialSelection();
  LoadMaterialSelection(e.stateFile, e.selection);
  e.selection.changed = 255;
  LoadMaterialLists();
  Refresh(dialog);
  return true;
}

void InitEditorDialog(HWND dialog) {
  MaterialEditorState& e = S();
  e.dialog = dialog;
  SetNewHwnd(dialog);
  // The template is the selection library's too: its picker-only controls stay hidden here.
  for (int id : {4103, 32135, 32330, 32331, 32332, 32231, 32232})
    if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, SW_HIDE);
  SendDlgItemMessageA(dialog, kArticleCode, EM_LIMITTEXT, ARTICLE_CODE_BYTES - 1, 0);
  datascope::InitDataBaseScopeFromState(Scope());
  InitScopeColours(datascope::FillDataBaseScopeCombo(dialog) == 1);
  common::MasterData().stampedLevel = common::MasterData().versionLevel;
  ShowMasterDataVersionInTitle(dialog);
  Refresh(dialog);
}

void OnListSelection(HWND dialog, int list) {
  const LRESULT row = SendDlgItemMessageA(dialog, kListControls[list], LB_GETCURSEL, 0, 0);
  if (S().counts[list] == 0) return;
  if (row < 0 || row >= S().counts[list]) {
    MessageBeep(0);
    return;
  }
  SelectMaterialRow(dialog, list, static_cast<int>(row));
}

void SortList(HWND dialog, HWND anchor, int list) {
  SortRequest request;
  request.items = S().lists[list].items;
  request.itemSize = sizeof(MaterialListItem);
  request.count = S().counts[list];
  request.nameOffset = offsetof(MaterialListItem, name);
  request.current = RowOf(list, CurrentElement(list));
  request.write = [list] { return SaveMaterialList(list) >= 0; };
  request.reload = [list] { LoadList(list); };
  if (SortNameList(dialog, anchor, request) == 1) Refresh(dialog);
}

void CloseEditor(HWND dialog, INT_PTR result) {
  if (common::MasterData().changed) {
    RebuildMaterialIndex_Datora(S().unit);
    common::MasterData().changed = false;
  }
  EndDialog(dialog, result);
}

INT_PTR Command(HWND dialog, int id, int code) {
  HWND anchor = GetDlgItem(dialog, id);
  switch (id) {
    case kGroupList:
    case kSubGroupList:
    case kMaterialList:
      if (code == LBN_SELCHANGE) OnListSelection(dialog, id == kGroupList ? kGroups : id == kSubGroupList ? kSubGroups : kMaterials);
      return 1;
    case kNewGroup: case kNewSubGroup: case kNewMaterial:
      NewOrRenameMaterialElement(dialog, anchor, id == kNewGroup ? kGroups : id == kNewSubGroup ? kSubGroups : kMaterials, true);
      return 1;
    case kRenameGroup: case kRenameSubGroup: case kRenameMaterial:
      NewOrRenameMaterialElement(dialog, anchor, id == kRenameGroup ? kGroups : id == kRenameSubGroup ? kSubGroups : kMaterials, false);
      return 1;
    case kSortGroups: case kSortSubGroups: case kSortMaterials:
      SortList(dialog, anchor, id == kSortGroups ? kGroups : id == kSortSubGroups ? kSubGroups : kMaterials);
      return 1;
    case kDeleteGroup: case kDeleteSubGroup: case kDeleteMaterial:
      DeleteMaterialElement(dialog, id == kDeleteGroup ? kGroups : id == kDeleteSubGroup ? kSubGroups : kMaterials);
      return 1;
    case kTakeOver:
      TakeOverMaterial(dialog, anchor);
      return 1;
    case kArticleCode:
      if (code == EN_KILLFOCUS) StoreTypedCode(dialog);
      return 1;
    case kScopeCombo:
      if (code == CBN_SELCHANGE && !SwitchManufacturerDataBase(dialog)) CloseEditor(dialog, 0);
      return 1;
    case kProperties:
      StoreTypedCode(dialog);
      OpenMaterialProperties(dialog, S().unit, S().selection.material, kProperties);
      return 1;
    case kCostEntry:
      if (S().selection.material >= 1) KoltsegMegadas(dialog, S().unit, 3, S().selection.material, 3, 1, 0);
      return 1;
    case kCheckDataBase: CheckDataBaseCommand(dialog); return 1;
    case kCostList:
      OpenListInEditor("EgyebKoltseg");
      return 1;
    case kElementList:
      OpenListInEditor("EgyebElem");
      return 1;
    case kStoreData:
      ShowStoreData(dialog);
      return 1;
    case kHelp:
      dialogmodule::OpenModuleHelpTopic(kMaterialHelpTopic);
      return 1;
    case kAbout:
      BoxAbout(dialog, Resources(), 1, kModuleVersion);
      return 1;
    case IDOK:
      StoreTypedCode(dialog);
      CloseEditor(dialog, 1);
      return 1;
    case IDCANCEL:
      CloseEditor(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  if (item->CtlID == kScopeCombo) {
    datascope::DrawDataBaseScopeItem(item);
    return;
  }
  const int list = item->CtlID == kSubGroupList ? kSubGroups : item->CtlID == kMaterialList ? kMaterials : -1;
  if (list < 0) return;
  const int row = static_cast<int>(item->itemID);
  const bool beyond = row < 0 || row >= S().counts[list];
  const std::string name = beyond ? std::string() : NameOf(Item(list, row).name, kNameSize);
  const bool flagged = !beyond && (Item(list, row).lifecycle != 0 || (list == kMaterials && S().subGroupFlags != 0));
  DrawEditorListRow(item, beyond ? nullptr : name.c_str(), flagged, list == kSubGroups ? kNoSubGroupsText : kNoMaterialsText);
}

INT_PTR CALLBACK MaterialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitEditorDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = m->CtlID == kScopeCombo ? 20 : 13;
      return 1;
    }
    case WM_DRAWITEM:
      DrawRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return 1;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if ((id == kScopeStatic || id == kScopeStatic2) && S().scopeBrush) {
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(S().scopeBrush);
      }
      return 0;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kMaterialHelpTopic);
      return 1;
    case WM_DESTROY:
      if (S().scopeBrush) DeleteObject(S().scopeBrush);
      S().scopeBrush = nullptr;
      S().dialog = nullptr;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

MaterialEditorState& MaterialEditor() {
  static MaterialEditorState state;
  return state;
}

int CurrentElement(int list) {
  const MaterialSelection& s = S().selection;
  return list == kGroups ? s.group : list == kSubGroups ? s.subGroup : s.material;
}

std::string CurrentName(int list) {
  const MaterialSelection& s = S().selection;
  return NameOf(list == kGroups ? s.groupName : list == kSubGroups ? s.subGroupName : s.materialName, kNameSize);
}

void ResetMaterialSelection() {
  MaterialEditorState& e = S();
  e.selection.changed = 255;
  for (int list = 0; list < 3; ++list) {
    SetCurrent(list, -1, nullptr);
    e.counts[list] = 0;
    memset(&e.lists[list], 0, sizeof e.lists[list]);
  }
  e.subGroupFlags = 0;
  char* code = common::ElementRecords().code;
  memset(code, 0, ARTICLE_CODE_BYTES);
  code[0] = '?';
}

void LoadMaterialLists() {
  LoadList(kGroups);
  KeepOrSelectFirst(kGroups);
  LoadBelow(kGroups, true);
}

void SelectMaterialRow(HWND dialog, int list, int row) {
  if (row < 0 || row >= S().counts[list]) return;
  StoreTypedCode(dialog);
  SetCurrent(list, Item(list, row).element, Item(list, row).name);
  if (list == kMaterials)
    ReadCurrentCode();
  else
    LoadBelow(list, false);
  MarkChanged();
  Refresh(dialog);
}

int SaveMaterialList(int list) {
  MaterialEditorState& e = S();
  for (int row = 0; row < e.counts[list]; ++row) {
    MaterialListItem& item = Item(list, row);
    char name[kNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, ItemLevel(list), item.element, name, kNameSize) < 0)
      common::CopyFieldText(name, kNameSize, kUnnamedText, kNameSize - 1);
    memcpy(item.name, name, kNameSize);
    if (list != kGroups)
      item.lifecycle = ReadFlags(ItemLevel(list), item.element, list == kSubGroups ? kSubGroupTimeSegment : kMaterialTimeSegment);
  }
  const int result = DataNameListKI_Version(e.unit, list, sizeof(MaterialListItem), &e.lists[list], OwnerElement(list),
                                            e.counts[list], kMaterialListTag, kMaterialListTagBytes);
  if (result < 0) return result;
  StampMasterDataSignature(e.dialog, e.unit, 5, common::kMaterialSignature);
  return result;
}

int NewOrRenameMaterialElement(HWND dialog, HWND anchor, int list, bool isNew) {
  MaterialEditorState& e = S();
  if (!Writable() || OwnerElement(list) < 1 || (!isNew && CurrentElement(list) < 1)) {
    MessageBeep(0);
    return 0;
  }
  if (isNew && e.counts[list] >= kNameListItems) {
    MessageBeep(0);
    return 0;
  }
  const int level = ItemLevel(list);
  const int timeSegment = list == kSubGroups ? kSubGroupTimeSegment : kMaterialTimeSegment;
  const int32_t oldFlags = !isNew && list != kGroups ? ReadFlags(level, CurrentElement(list), timeSegment) : 0;
  char name[kNameSize] = {0};
  int32_t flags = oldFlags;
  for (;;) {
    common::CopyFieldText(name, sizeof name, CurrentName(list).c_str(), kNameSize - 1);
    flags = oldFlags;
    const bool withFlags = !isNew && list != kGroups;
    const int answer = withFlags ? AskElementNameAndFlags(dialog, anchor, name, kNameSize, &flags)
                                 : AskElementName(dialog, anchor, name, kNameSize);
    if (answer != 1) return 0;
    if (!isNew && list == kMaterials && flags != oldFlags) WriteFlags(level, CurrentElement(list), timeSegment, flags);
    if (!name[0]) {
      StrovanBoxQuestion(dialog, Resources(), 210, "", 16, 0);
      continue;
    }
    if (NameInList(list, name)) {
      if (withFlags && flags != oldFlags) {
        if (list == kSubGroups) {
          if (WriteFlags(level, CurrentElement(list), timeSegment, flags) < 0) return 0;
          e.subGroupFlags = flags;
          Repaint(dialog, kMaterialList);
        }
        SaveMaterialList(list);
        MarkChanged();
        Refresh(dialog);
        return 1;
      }
      StrovanBoxQuestion(dialog, Resources(), 203, name, 16, 0);
      continue;
    }
    break;
  }
  if (isNew && e.counts[list] >= kNameListItems) {
    StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
    return 0;
  }
  name[kNameSize - 1] = 0;
  int element = CurrentElement(list);
  if (isNew) {
    StoreTypedCode(dialog);
    element = CreateMasterElement(e.unit, level, kSegmentsAtCreation[list], list == kGroups ? 0 : OwnerElement(list), name);
    if (element < 1) return 0;
    MaterialListItem& item = Item(list, e.counts[list]);
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(element);
    memcpy(item.name, name, kNameSize);
    ++e.counts[list];
    SetCurrent(list, element, name);
    for (int below = list + 1; below <= kMaterials; ++below) {
      e.counts[below] = 0;
      memset(&e.lists[below], 0, sizeof e.lists[below]);
      SetCurrent(below, -1, nullptr);
    }
    if (list == kSubGroups) e.subGroupFlags = 0;
    ReadCurrentCode();
  } else {
    SetCurrent(list, element, name);
  }
  if (DataBaseNameWrite(e.unit, level, element, name) < 0) return 0;
  MarkChanged();
  if (!isNew && list == kSubGroups && flags != oldFlags) {
    WriteFlags(level, element, timeSegment, flags);
    e.subGroupFlags = flags;
    Repaint(dialog, kMaterialList);
  }
  if (list == kMaterials) FinishMaterial(dialog, element);
  SaveMaterialList(list);
  Refresh(dialog);
  return 1;
}

int DeleteMaterialElement(HWND dialog, int list) {
  MaterialEditorState& e = S();
  const int element = CurrentElement(list);
  if (!Writable() || element < 1) {
    MessageBeep(0);
    return 0;
  }
  char format[200] = {0};
  LoadStringA(Resources(), 134, format, sizeof format);
  auto textOf = [&](int itemList, const std::string& name) {
    char text[300] = {0};
    if (itemList == kMaterials)
      snprintf(text, sizeof text, "Egy\xe9""banyag= '%s' !", name.c_str());
    else
      snprintf(text, sizeof text, format[0] ? format : "%s", name.c_str());
    return std::string(text) + "\n";
  };
  // The element first, then every element the delete takes with it: the sub-groups of a group and
  // the materials of each sub-group, as their lists hold them.
  std::vector<GuardedElement> doomed = {{ItemLevel(list), element, textOf(list, CurrentName(list))}};
  auto addChildren = [&](int ownerList, int owner) {
    MaterialList children;
    int count = 0;
    if (DataNameListBE_Version(e.unit, ownerList + 1, sizeof children, sizeof(MaterialListItem), kNameListItems,
                               &children, owner, &count, kMaterialListTag, kMaterialListTagBytes) < 0)
      return std::vector<int>();
    std::vector<int> numbers;
    for (int row = 0; row < count && row < kNameListItems; ++row) {
      if (children.items[row].element < 1) continue;
      numbers.push_back(children.items[row].element);
      doomed.push_back({ItemLevel(ownerList + 1), children.items[row].element,
                        textOf(ownerList + 1, NameOf(children.items[row].name, kNameSize))});
    }
    return numbers;
  };
  if (list == kGroups) {
    for (int subGroup : addChildren(kGroups, element)) addChildren(kSubGroups, subGroup);
  } else if (list == kSubGroups) {
    addChildren(kSubGroups, element);
  }
  if (CheckDeleteAgainstRelease(dialog, e.unit, doomed)) return 0;
  if (StrovanBoxQuestion(dialog, Resources(), 107, doomed.front().confirmText.c_str(), 32, 4) != IDYES) return 0;
  // Those below first, so that nothing is left whose parent is gone.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    if (DataBaseDeleteElem(e.unit, it->level, it->element) < 0) return 0;
  const int row = RowOf(list, element);
  if (row >= 0) {
    memmove(&Item(list, row), &Item(list, row + 1), sizeof(MaterialListItem) * static_cast<size_t>(e.counts[list] - row - 1));
    --e.counts[list];
    memset(&Item(list, e.counts[list]), 0, sizeof(MaterialListItem));
  }
  const int next = e.counts[list] == 0 ? -1 : row >= 0 && row < e.counts[list] ? row : e.counts[list] - 1;
  if (next < 0) {
    SetCurrent(list, -1, nullptr);
  } else {
    char name[kNameSize] = {0};
    if (DataBaseNameRead(e.unit, ItemLevel(list), Item(list, next).element, name, kNameSize) < 0) name[0] = 0;
    SetCurrent(list, Item(list, next).element, name[0] ? name : kUnnamedText);
  }
  SaveMaterialList(list);
  LoadBelow(list, false);
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int TakeOverMaterial(HWND dialog, HWND anchor) {
  MaterialEditorState& e = S();
  if (!Writable() || e.selection.subGroup < 1) {
    MessageBeep(0);
    return 0;
  }
  const int flags = GetTakeOverSourceFlags(dialog, kMaterialManufacturerIndex);
  if (flags == 0) return 0;
  KindEntryHold hold(kMaterialManufacturerIndex);
  int subGroup = 0, material = 0;
  char subGroupName[kNameSize] = {0}, name[kNameSize] = {0}, code[ARTICLE_CODE_BYTES] = {0};
  if (!PickMaterialFromSelectionLibrary(dialog, &subGroup, &material, subGroupName, name, code, flags) || subGroup < 1)
    return 0;
  const int source = ChosenSourceUnit(dialog, hold);
  if (source < 1) return 0;
  SourceRecords records;
  const bool read = ReadSource(source, material, records);
  if (source == kTakeOverUnit) CloseTakeOverUnit();
  if (!read) return 0;

  name[kNameSize - 1] = 0;
  int target = -1;
  if (NameInList(kMaterials, name)) {
    MessageBeep(0);
    const int answer = AskTakeOverName(dialog, anchor, name, NamesOf(kMaterials));
    if (answer == kTakeOverCancel) return 0;
    if (answer == kTakeOverKeep)
      for (int row = 0; row < e.counts[kMaterials]; ++row)
        if (strncmp(Item(kMaterials, row).name, name, kNameSize) == 0) target = Item(kMaterials, row).element;
  }
  if (target < 1) {
    if (e.counts[kMaterials] >= kNameListItems) {
      StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
      return 0;
    }
    target = FreeMaterialElement(material);
    if (target < 1) return 0;
    if (CreateMaterialElementAt(target, name) < 0) return 0;
    MaterialListItem& item = Item(kMaterials, e.counts[kMaterials]);
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(target);
    memcpy(item.name, name, kNameSize);
    ++e.counts[kMaterials];
  }
  StoreTypedCode(dialog);
  SetCurrent(kMaterials, target, name);
  if (DataBaseNameWrite(e.unit, ItemLevel(kMaterials), target, name) < 0) return 0;
  if (IsReplaceableArticleCode(code)) MakeGeneratedArticleCode(code, kMaterialCodeLetter, target, e.unit);
  if (AnyagSzamKI(e.unit, ItemLevel(kMaterials), target, code) < 0) return 0;
  memset(common::ElementRecords().code, 0, ARTICLE_CODE_BYTES);
  memcpy(common::ElementRecords().code, code, ARTICLE_CODE_BYTES);
  memcpy(&common::ElementRecords().cost, &records.cost, sizeof records.cost);
  FinishMaterialCost(target);
  int32_t kind = 0;
  memcpy(&kind, records.properties + 6, sizeof kind);
  if (kind > 0 && SaveMaterialProperies(e.unit, target, records.properties) < 0) return 0;
  MarkChanged();
  SaveMaterialList(kMaterials);
  Refresh(dialog);
  return 1;
}

int OpenMaterialEditor(HWND parent) {
  MaterialEditorState& e = S();
  e.unit = common::MasterData().currentUnit;
  ResetMaterialSelection();
  e.stateFile = LastStateFilePath();
  if (!e.stateFile.empty()) {
    LoadMaterialSelection(e.stateFile, e.selection);
    e.selection.changed = 255;
  }
  common::MasterData().changed = false;
  LoadMaterialLists();
  DialogBoxParamA(Resources(), "EgyebAnyagBox", parent, MaterialDlgProc, 0);
  if (!e.stateFile.empty()) SaveDataState(e.stateFile.c_str(), &e.selection, sizeof e.selection);
  SetNewHwnd(parent);
  return 1;
}

}  // namespace datora

/*
 * Lets the user choose a material in a tree dialog of groups, sub-groups and materials and hands
 * its number, names and article code back through SetAnyag's pointers. SetAnyag resets one static
 * MaterialPickerState and runs the frame with a MaterialDialogs object, whose tree face opens the
 * store, restores the remembered or the caller's position and shows the dialog. A chosen element
 * is the owner under which the next list is read, so a new choice reloads the lists below it from
 * the top down. OK first asks about outdated and mismatching materials; only an accepted choice is
 * written to the state file.
 */
#include "materials/material_picker.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/material_property_box.h"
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

using datora::MaterialList;
using datora::MaterialListItem;
using datora::MaterialSelection;

// kPropertyErrorCheck belongs to the settings box, the other ids to the tree dialog.
enum Control {
  kGroupName = 1301, kGroupList = 1302, kSubGroupName = 1307, kSubGroupList = 1308, kMaterialName = 1313,
  kMaterialList = 1314, kArticleCode = 1221, kCostEntry = 1220, kProperties = 1616, kPropertyErrorCheck = 32101,
};
// The values index the lists, the counts and the control tables, and their order is the hierarchy:
// loops run from a list to the ones it owns by adding 1, so the order must not change.
enum ListIndex { kGroups = 0, kSubGroups = 1, kMaterials = 2 };
constexpr int kListControls[3] = {kGroupList, kSubGroupList, kMaterialList};
constexpr int kNameControls[3] = {kGroupName, kSubGroupName, kMaterialName};
// The editor's controls, which the picker never enables.
constexpr int kEditingControls[] = {1303, 1304, 1305, 1306, 1309, 1310, 1311, 1312, 1315, 1316,
                                    1317, 1318, 1319, 1231, 1233, 1235, 1237, 21005};
constexpr int kSubGroupTimeSegment = 3;
// Holds the owner's number as an int16: read on a material it gives the sub-group, read on a
// sub-group it gives the group.
constexpr int kParentSegment = 2;
constexpr int kMostQuestion = 260;
// Indexed by the caller's required kind minus 1, so kind 2 takes text 1678.
constexpr int kPropertyKindTexts[4] = {1677, 1678, 1679, 1598};
const char kNoSubGroupsText[] = "Nincsenek alcsoportok!!!";
const char kNoMaterialsText[] = "Nincsenek anyagok!!!";
const PickerStore kMaterialStore = {kMaterialMakerKind, datora::kMaterialDataKind, datora::kMaterialBaseName,
                                    common::kMaterialSignature};

MaterialPickerState& P() { return MaterialPicker(); }
const char* Unnamed() { return Library().texts.unnamed; }

// The dialog procedure has no object of its own, so the look set up at WM_INITDIALOG is kept here
// for the later messages.
PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

int16_t& Element(MaterialSelection& s, int list) {
  return list == kGroups ? s.group : list == kSubGroups ? s.subGroup : s.material;
}
char* NameField(MaterialSelection& s, int list) {
  return list == kGroups ? s.groupName : list == kSubGroups ? s.subGroupName : s.materialName;
}

// Clears the whole field first, so no rest of a longer earlier name goes into the state file, and
// cuts the text to kNameSize - 1 characters so that a terminating zero remains.
void SetName(char* field, const char* text) {
  memset(field, 0, datora::kNameSize);
  if (text) memcpy(field, text, strnlen(text, datora::kNameSize - 1));
}

// Keeps number and name of one level in step. Numbers below 1 are stored as -1 with the unnamed
// text, so "nothing chosen" can be tested elsewhere as element < 1.
void SetCurrent(int list, int element, const char* name) {
  MaterialSelection& s = P().selection;
  Element(s, list) = static_cast<int16_t>(element < 1 ? -1 : element);
  SetName(NameField(s, list), element < 1 || !name ? Unnamed() : name);
}

// Null for a missing buffer or a row outside the count. Callers use this to pass LB_ERR (-1) or
// row 0 of an empty list without a check of their own.
const MaterialListItem* Item(int list, int row) {
  if (!P().lists[list] || row < 0 || row >= P().counts[list]) return nullptr;
  return &P().lists[list]->items[row];
}

// strnlen bounds the read, so a name that fills its field without a terminating zero is still
// taken correctly.
std::string ItemName(const MaterialListItem& item) { return std::string(item.name, strnlen(item.name, sizeof item.name)); }

// Item is used without a null check here because LoadList leaves the count at 0 when a list has no
// buffer.
int RowOf(int list, int element) {
  for (int row = 0; row < P().counts[list]; ++row)
    if (Item(list, row)->element == element) return row;
  return -1;
}

// The groups hang under the fixed owner 1; the other lists hang under the element chosen one level
// up, which must therefore be set before the list is loaded.
int OwnerOf(int list) {
  const MaterialSelection& s = P().selection;
  return list == kGroups ? 1 : list == kSubGroups ? s.group : s.subGroup;
}

// Reads one list from the store into its frame buffer. The count is set to 0 first, so a missing
// buffer, an owner below 1 or a failed read leaves an empty list instead of the rows of the
// previous owner.
void LoadList(int unit, int list) {
  MaterialPickerState& p = P();
  p.counts[list] = 0;
  if (!p.lists[list]) return;
  memset(p.lists[list], 0, sizeof *p.lists[list]);
  const int owner = OwnerOf(list);
  if (owner < 1) return;
  int count = 0;
  if (DataNameListBE_Version(unit, list, sizeof(MaterialList), sizeof(MaterialListItem), datora::kNameListItems,
                             p.lists[list], owner, &count, datora::kMaterialListTag, datora::kMaterialListTagBytes) < 0)
    count = 0;
  // The count comes from the store call and is limited to the buffer's capacity, since Item trusts
  // it as the upper bound for rows.
  p.counts[list] = count < 0 ? 0 : count > datora::kNameListItems ? datora::kNameListItems : count;
}

// The chosen element when its list still holds it, else the first (or none).
void KeepOrTakeFirst(int list) {
  // With 7 remembered but deleted, RowOf gives -1 and row 0 is taken; in an empty list Item gives
  // null and the level becomes -1 with the unnamed text.
  const int kept = Element(P().selection, list);
  const int row = kept >= 1 ? RowOf(list, kept) : -1;
  const MaterialListItem* item = Item(list, row >= 0 ? row : 0);
  SetCurrent(list, item ? item->element : -1, item ? ItemName(*item).c_str() : nullptr);
}

void TakeFirst(int list) {
  const MaterialListItem* item = Item(list, 0);
  SetCurrent(list, item ? item->element : -1, item ? ItemName(*item).c_str() : nullptr);
}

int32_t SubGroupStatus(int unit, int subGroup) { return MaterialSubGroupStatus(unit, subGroup); }

// The code stays "?" when no material is chosen or the read fails. On success it is taken from the
// shared element records, 14 of the 15 bytes, so the last zero survives.
void ReadCode(int unit) {
  MaterialPickerState& p = P();
  memset(p.code, 0, sizeof p.code);
  p.code[0] = '?';
  if (p.selection.material < 1 || ReadArticleCode(unit, kMaterialLevel, p.selection.material) < 0) return;
  memcpy(p.code, common::ElementRecords().code, sizeof p.code - 1);
}

// Uses the lifecycle already in the loaded material list, so that list must be current; a material
// not found in it counts as 0.
void TakeMaterialStatus() {
  const MaterialListItem* item = Item(kMaterials, RowOf(kMaterials, P().selection.material));
  P().materialStatus = item ? item->lifecycle : 0;
}

// The lists below `list` read again, their first elements taken (or the kept ones).
void LoadBelow(int unit, int list, bool keep) {
  // Top down, with the choice made straight after each load: the sub-group picked in the first
  // pass is the owner of the materials read in the second.
  for (int below = list + 1; below <= kMaterials; ++below) {
    LoadList(unit, below);
    if (keep) KeepOrTakeFirst(below);
    else TakeFirst(below);
    if (below == kSubGroups) P().subGroupStatus = SubGroupStatus(unit, P().selection.subGroup);
  }
  TakeMaterialStatus();
  ReadCode(unit);
}

// ---- The dialog's view ----

void FillList(HWND dialog, int list) {
  HWND box = GetDlgItem(dialog, kListControls[list]);
  if (box) {
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < P().counts[list]; ++row)
      SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(*Item(list, row)).c_str()));
    // LB_SETCURSEL sends no LBN_SELCHANGE, so setting the row here does not run SelectRow again.
    const int row = RowOf(list, Element(P().selection, list));
    if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  SetDlgItemTextA(dialog, kNameControls[list], NameField(P().selection, list));
}

// Refills the lists from the given level down, then the article code. Cost entry and properties
// are enabled only with a chosen material, as both need its number.
void ShowLists(HWND dialog, int from) {
  for (int list = from; list <= kMaterials; ++list) FillList(dialog, list);
  SetDlgItemTextA(dialog, kArticleCode, P().code);
  const bool material = P().selection.material >= 1;
  EnableWindow(GetDlgItem(dialog, kCostEntry), material);
  EnableWindow(GetDlgItem(dialog, kProperties), material);
}

void FillMaterialTree(HWND dialog) {
  LoadMaterialTree(Scope().unit);
  ShowLists(dialog, kGroups);
  ShowMasterDataVersionInTitle(dialog);
}

// Handles a click on a row: stores the element, reloads what depends on it and refreshes the view.
// A missing row changes nothing and beeps only if the list has rows.
void SelectRow(HWND dialog, int list, int row) {
  const MaterialListItem* item = Item(list, row);
  if (!item) {
    if (P().counts[list] > 0) MessageBeep(0);
    return;
  }
  SetCurrent(list, item->element, ItemName(*item).c_str());
  P().selection.changed = 1;
  if (list == kMaterials) {
    TakeMaterialStatus();
    ReadCode(Scope().unit);
  } else {
    // LoadBelow starts one level further down and so reads this status only after a group change;
    // after a click on a sub-group it has to be read here, before the materials are drawn with it.
    if (list == kSubGroups) P().subGroupStatus = SubGroupStatus(Scope().unit, P().selection.subGroup);
    LoadBelow(Scope().unit, list, false);
  }
  // A click on a group (0) refills lists 1 and 2, a click on a sub-group refills list 2. A
  // material has no list below it, so list 2 itself is refilled, which also updates code and
  // buttons.
  ShowLists(dialog, list + 1 <= kMaterials ? list + 1 : kMaterials);
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  if (item->CtlID == static_cast<UINT>(datascope::kScopeCombo)) {
    datascope::DrawDataBaseScopeItem(item);
    return;
  }
  // Only the combo, the sub-groups and the materials are drawn here; any other control gives -1
  // and is left alone.
  const int list = item->CtlID == kSubGroupList ? kSubGroups : item->CtlID == kMaterialList ? kMaterials : -1;
  if (list < 0) return;
  // Windows sends itemID -1 for an empty list box. The cast makes it row -1, Item returns null and
  // the "no sub-groups" or "no materials" text is passed on.
  const MaterialListItem* row = Item(list, static_cast<int>(item->itemID));
  const std::string name = row ? ItemName(*row) : std::string();
  // A material is also flagged when its sub-group is, even if its own lifecycle is 0.
  const bool flagged = row && (row->lifecycle != 0 || (list == kMaterials && P().subGroupStatus != 0));
  datora::DrawEditorListRow(item, row ? name.c_str() : nullptr, flagged,
                            list == kSubGroups ? kNoSubGroupsText : kNoMaterialsText);
}

// The position file of the shown database read again over an empty selection, and the tree.
void ShowRememberedPosition(HWND dialog) {
  // The reset must come first: it also empties the lists, code and statuses of the store shown
  // before.
  ResetMaterialPickerSelection();
  datora::LoadMaterialSelection(Scope().stateFile, P().selection, Unnamed());
  FillMaterialTree(dialog);
  UpdatePickerDialogScope(dialog, Look());
}

void InitTreeDialog(HWND dialog) {
  InitPickerDialog(dialog, Look(), kMaterialMakerKind, kMaterialMakerKind);
  FillPickerScopeCombo(dialog);
  for (int id : kEditingControls) EnableWindow(GetDlgItem(dialog, id), FALSE);
  // The article code is shown, never written: the picker holds its store read-only.
  SendDlgItemMessageA(dialog, kArticleCode, EM_SETREADONLY, TRUE, 0);
  FillMaterialTree(dialog);
  InitPickerScopeRadios(dialog, kMaterialMakerKind, P().callerMaterial, P().callerPosition);
  UpdatePickerDialogScope(dialog, Look());
}

// IDNO leaves the dialog open for another choice, IDCANCEL ends it with 0, and other answers end
// it with 1.
void OnOk(HWND dialog) {
  const int answer = ConfirmMaterialChoice(dialog, Scope().unit);
  if (answer != IDNO) EndDialog(dialog, answer == IDCANCEL ? 0 : 1);
}

bool TakeOverMode() { return (Scope().flags & kTakeOverMode) != 0; }

// The first radio button. In take-over mode, or when the remembered store is not reopened, the
// view and callerPosition stay as they were.
void StartAtRememberedPosition(HWND dialog) {
  if (TakeOverMode() || !ReopenRememberedStore(dialog, kMaterialStore, P().startQualified == 1)) return;
  ShowRememberedPosition(dialog);
  CheckRadioButton(dialog, 32331, 32332, 32331);
  P().callerPosition = false;
}

// The second radio button. It needs a caller's material of at least 1 and does nothing in
// take-over mode or when the store cannot be opened.
void StartAtCallersMaterial(HWND dialog) {
  if (TakeOverMode() || P().callerMaterial < 1) return;
  const int opened = OpenCallersStore(dialog, kMaterialStore);
  if (opened < 0) return;
  if (opened == 1) {
    ResetMaterialPickerSelection();
    datora::LoadMaterialSelection(Scope().stateFile, P().selection, Unnamed());
  }
  // Set after the reset and load above, so that the caller's record replaces the position from the
  // state file; the tree then keeps those elements where the lists hold them.
  P().selection = P().callerRecord;
  FillMaterialTree(dialog);
  CheckRadioButton(dialog, 32331, 32332, 32332);
  UpdatePickerDialogScope(dialog, Look());
  P().callerPosition = true;
}

INT_PTR Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: OnOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case kGroupList:
    case kSubGroupList:
    case kMaterialList: {
      const int list = id == kGroupList ? kGroups : id == kSubGroupList ? kSubGroups : kMaterials;
      // A double click posts IDOK instead of calling OnOk, so the list box finishes its
      // notification before questions appear or the dialog ends.
      if (code == LBN_SELCHANGE)
        SelectRow(dialog, list, static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0)));
      else if (code == LBN_DBLCLK)
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      return TRUE;
    }
    case datascope::kScopeCombo:
      if (code != CBN_SELCHANGE) return TRUE;
      // Without an open store there is nothing to show, so a failure ends the dialog as if
      // cancelled.
      if (OpenPickerComboEntry(dialog, kMaterialStore) < 0) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      ShowRememberedPosition(dialog);
      return TRUE;
    case kCostEntry:
      if (P().selection.material >= 1) KoltsegMegadas(dialog, Scope().unit, kMaterialLevel, P().selection.material, 3, 0, 0);
      return TRUE;
    case kProperties:
      if (P().selection.material >= 1) ShowMaterialPropertySetBox(dialog, Scope().unit, P().selection.material, kProperties);
      return TRUE;
    case kSettingsButton: ShowMaterialPickerSettings(dialog, kSettingsButton); return TRUE;
    case 32231:
    case 32232: SwitchPickerView(id, dialog, kMaterialMakerKind); return TRUE;
    case 32331: StartAtRememberedPosition(dialog); return TRUE;
    case 32332: StartAtCallersMaterial(dialog); return TRUE;
    default: return FALSE;
  }
}

// The settings box works on a copy of the switch.
int& SettingsCopy() {
  static int copy = 0;
  return copy;
}

INT_PTR CALLBACK MaterialSettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      CheckDlgButton(dialog, kPropertyErrorCheck, SettingsCopy() ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kPropertyErrorCheck:
          // The copy, not the check box, holds the value; the box is redrawn from it. Cancel
          // therefore only has to leave propertyError alone.
          SettingsCopy() = SettingsCopy() ? 0 : 1;
          CheckDlgButton(dialog, kPropertyErrorCheck, SettingsCopy() ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    default:
      return FALSE;
  }
}

// The picker's faces and outputs for the frame.
class MaterialDialogs : public PickerDialogs {
 public:
  MaterialDialogs(int* subGroup, int* material, char* subGroupName, char* materialName, char* code, int flags,
                  char* source)
      : subGroup_(subGroup), material_(material), subGroupName_(subGroupName), materialName_(materialName),
        code_(code), flags_(flags), source_(source) {
    // Read while *material still holds the caller's input, because ClearOutputs overwrites the
    // same variable with -1. The shared state must have been reset before this constructor runs,
    // or the number is lost.
    P().callerMaterial = material ? *material : -1;
  }
  // Gives defined outputs for a pick without a choice. Null pointers are skipped, and the name and
  // code buffers must have room for kNameSize and 15 bytes.
  void ClearOutputs() override {
    if (subGroup_) *subGroup_ = -1;
    if (material_) *material_ = -1;
    if (subGroupName_) memset(subGroupName_, 0, datora::kNameSize);
    if (materialName_) memset(materialName_, 0, datora::kNameSize);
    if (code_) memset(code_, 0, sizeof P().code);
    // yesNo[0] is the "PropertyError" switch named in SetAnyag; only the value 1 turns it on.
    P().propertyError = yesNo.empty() ? 0 : yesNo[0] == 1;
  }
  void PresetMaker() override {
    PresetPickerManufacturer(flags_, source_, kMaterialMakerKind, P().callerMaterial);
    // Only a request here; TakeCallerMaterialPosition confirms it once the material has been found
    // in the open store.
    P().callerPosition = Scope().preset == 1;
  }
  int TreeFace(HWND owner) override {
    TakeBuffers();
    const int chosen = PickMaterialFromTree(owner, flags_);
    // Written back whether or not a material was chosen, so a changed switch survives Cancel of
    // the picker.
    if (!yesNo.empty()) yesNo[0] = P().propertyError;
    return chosen;
  }
  int ListFace(HWND owner) override {
    TakeBuffers();
    const int chosen = PickMaterialFromList(owner, flags_);
    if (!yesNo.empty()) yesNo[0] = P().propertyError;
    return chosen;
  }
  // Copies one byte less than each text buffer holds, so the terminating zeros come from
  // ClearOutputs, which has to run before.
  void CopyResults() override {
    const MaterialSelection& s = P().selection;
    if (subGroup_) *subGroup_ = s.subGroup;
    if (material_) *material_ = s.material;
    if (subGroupName_) memcpy(subGroupName_, s.subGroupName, datora::kNameSize - 1);
    if (materialName_) memcpy(materialName_, s.materialName, datora::kNameSize - 1);
    if (code_) memcpy(code_, P().code, sizeof P().code - 1);
  }

 private:
  // Buffer order follows ListIndex. A buffer the frame does not supply becomes null and its list
  // is treated as empty.
  void TakeBuffers() {
    for (int list = 0; list < 3; ++list)
      P().lists[list] = list < static_cast<int>(buffers.size()) ? static_cast<MaterialList*>(buffers[list]) : nullptr;
  }
  int* subGroup_;
  int* material_;
  char* subGroupName_;
  char* materialName_;
  char* code_;
  int flags_;
  char* source_;
};

}  // namespace

int32_t MaterialSubGroupStatus(int unit, int subGroup) {
  if (subGroup < 1) return 0;
  unsigned char record[58] = {0};
  int length = 0;
  // Bytes 0 to 4 hold the version text and bytes 6 to 9 the flags, hence the minimum length of 10.
  // A failed read, a shorter record or another version counts as no flags.
  if (DataBaseSegmensRead(unit, kMaterialLevel - 1, subGroup, kSubGroupTimeSegment, record, sizeof record, &length) < 0 ||
      length < 10 || strncmp(reinterpret_cast<const char*>(record), "V10.0", 5) != 0)
    return 0;
  int32_t flags = 0;
  memcpy(&flags, record + 6, sizeof flags);
  return flags;
}

MaterialPickerState& MaterialPicker() {
  static MaterialPickerState state;
  return state;
}

// Clears only what belongs to the shown store; the caller's material, required kind, property
// switch and buffer pointers stay.
void ResetMaterialPickerSelection() {
  MaterialPickerState& p = P();
  p.selection = datora::EmptyMaterialSelection(Unnamed());
  for (int list = 0; list < 3; ++list) {
    p.counts[list] = 0;
    if (p.lists[list]) memset(p.lists[list], 0, sizeof *p.lists[list]);
  }
  memset(p.code, 0, sizeof p.code);
  p.code[0] = '?';
  p.subGroupStatus = p.materialStatus = 0;
}

// If the remembered group is gone, the first group replaces it before the sub-groups are read, so
// the lower levels are looked up under the replacement.
void LoadMaterialTree(int unit) {
  MaterialPickerState& p = P();
  p.subGroupStatus = p.materialStatus = 0;
  LoadList(unit, kGroups);
  KeepOrTakeFirst(kGroups);
  LoadBelow(unit, kGroups, true);
}

// Runs after the state file was loaded. It notes the starting scope, then climbs from the caller's
// material (level 3) over its sub-group (2) to the group (1) and replaces the loaded selection
// only if the whole chain can be read.
void TakeCallerMaterialPosition() {
  MaterialPickerState& p = P();
  PickerScope& scope = Scope();
  p.startScope = scope.current;
  const QualifiedKindState* k = KindState(kMaterialMakerKind);
  p.startQualified = k ? k->qualified : 0;
  if ((scope.flags & kTakeOverMode) && scope.current == kScopeManufacturer)
    memcpy(scope.rememberedMaker, scope.currentMaker, sizeof scope.rememberedMaker);
  // Without a caller's position the loaded selection becomes the caller's record, so callerRecord
  // still holds a usable start.
  if (!p.callerPosition || p.callerMaterial < 1) {
    p.callerRecord = p.selection;
    return;
  }
  // Cleared before the reads, so an early return leaves it false and the remembered selection in
  // force.
  p.callerPosition = false;
  const int unit = scope.unit;
  MaterialSelection record = datora::EmptyMaterialSelection(Unnamed());
  record.material = static_cast<int16_t>(p.callerMaterial);
  int16_t subGroup = 0, group = 0;
  int length = 0;
  if (DataBaseNameRead(unit, kMaterialLevel, p.callerMaterial, record.materialName, datora::kNameSize) < 0 ||
      DataBaseSegmensRead(unit, kMaterialLevel, p.callerMaterial, kParentSegment, &subGroup, sizeof subGroup, &length) < 0 ||
      subGroup < 1 ||
      DataBaseNameRead(unit, kMaterialLevel - 1, subGroup, record.subGroupName, datora::kNameSize) < 0 ||
      DataBaseSegmensRead(unit, kMaterialLevel - 1, subGroup, kParentSegment, &group, sizeof group, &length) < 0 ||
      group < 1 || DataBaseNameRead(unit, kMaterialLevel - 2, group, record.groupName, datora::kNameSize) < 0)
    return;
  record.subGroup = subGroup;
  record.group = group;
  // Ends the names read from the store with a zero in the last byte, whatever their length.
  for (char* name : {record.groupName, record.subGroupName, record.materialName}) name[datora::kNameSize - 1] = 0;
  p.callerPosition = true;
  p.selection = p.callerRecord = record;
}

int ConfirmMaterialChoice(HWND dialog, int unit) {
  // The question reads its flags from this shared record, so it must be filled from the current
  // choice first.
  Outdated() = {P().materialStatus, P().subGroupStatus};
  const int outdated = ConfirmOutdatedChoice(dialog, kMaterialMakerKind);
  if (outdated == IDNO || outdated == IDCANCEL) return outdated;
  // 1 means no required kind; the property question is asked only from 2 upwards.
  if (P().requiredKind > 1) {
    const int answer = AskMaterialPropertyMismatch(dialog, unit, P().selection.material);
    if (answer == IDNO || answer == IDCANCEL) return answer;
  }
  return IDOK;
}

int AskMaterialPropertyMismatch(HWND owner, int unit, int material) {
  const MaterialPickerState& p = P();
  if (p.propertyError) return 1;
  MaterialPropertyRecord record;
  memset(&record, 0, sizeof record);
  // A failed read counts as kind 0. As requiredKind is above 1 when OK asks, that leads to the
  // question rather than to silent acceptance.
  if (material >= 1 && LoadMaterialProperies(unit, material, &record) != 0) memset(&record, 0, sizeof record);
  // Both sides are kind + 1: a caller asking for kind 2 has 3 stored here, and a record of kind 2
  // gives 3 and passes.
  if (record.kind + 1 == p.requiredKind) return 1;
  const int required = p.requiredKind - 1;
  char kindName[128] = {0};
  if (required >= 1 && required <= 4) VrSysString(kPropertyKindTexts[required - 1], kindName, sizeof kindName);
  char text[kMostQuestion];
  snprintf(text, sizeof text,
           "A helyes kiv\xe1laszt\xe1shoz '%s' tulajdons\xe1g\xfa elemet kell v\xe1lasztania!\n"
           "De a kiv\xe1lasztott elemnek nincs ilyen tulajdons\xe1ga!\nEnnek ellen\xe9re m\xe9gis kiv\xe1lasztja?",
           kindName);
  return StrovanBoxQuestion(owner, Resources(), -1, text, 16, 3);
}

// Returns 0 when the switch was taken over, and 1 for Cancel or a box that could not be shown.
int ShowMaterialPickerSettings(HWND owner, int anchorId) {
  SettingsCopy() = P().propertyError;
  SetDialogAnchor(GetDlgItem(owner, anchorId));
  if (DialogBoxParamA(Resources(), "AnyagKivalasztasSet_Box", owner, MaterialSettingsProc, 0) != 1) return 1;
  P().propertyError = SettingsCopy();
  return 0;
}

// A non-zero result of OpenPickerDataBase ends the pick with 0. On a choice the store is not
// closed here; without one it is, and the state file keeps its old position.
int PickMaterialFromTree(HWND owner, int scopeFlags) {
  if (OpenPickerDataBase(owner, scopeFlags, kMaterialMakerKind, datora::kMaterialDataKind, datora::kMaterialBaseName,
                         common::kMaterialSignature))
    return 0;
  ResetMaterialPickerSelection();
  datora::LoadMaterialSelection(Scope().stateFile, P().selection, Unnamed());
  TakeCallerMaterialPosition();
  INT_PTR result = 0;
  {
    // The inner block limits the keeper's life to the dialog.
    TabulonWindowKeeper keeper;
    result = DialogBoxParamA(Resources(), "EgyebAnyagBox", owner, MaterialTreeDlgProc, 0);
  }
  // Covers Cancel (0), a dialog that failed to open (-1) and an OK without a chosen material.
  if (result <= 0 || P().selection.material < 1) {
    CloseShownLocalStore(kMaterialMakerKind);
    return 0;
  }
  SaveDataState(Scope().stateFile.c_str(), &P().selection, sizeof P().selection);
  // In take-over mode the kind's state receives the way of taking over; the selected entry is
  // added only for kTakeOverQualified.
  if (scopeFlags & kTakeOverMode) {
    if (QualifiedKindState* k = KindState(kMaterialMakerKind)) {
      k->lift_type = Scope().takeOver;
      if (Scope().takeOver == kTakeOverQualified) k->lift_data = k->selected;
    }
  }
  return static_cast<int>(result);
}

INT_PTR CALLBACK MaterialTreeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR answer = 0;
  // The common picker handling goes first; a message it handles does not reach the switch below.
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitTreeDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_MEASUREITEM:
      // Windows sends this before WM_INITDIALOG for such controls, so the heights may not depend
      // on anything set up there.
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
        m->itemHeight = m->CtlID == static_cast<UINT>(datascope::kScopeCombo) ? 20 : 13;
      return TRUE;
    case WM_DRAWITEM:
      DrawRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace pickora

// SetAnyag(owner, sub-group out, material in/out, sub-group name [41], material name [41], article
// code [15], scope flags, the caller's source text or null, the required property kind 0..4).
extern "C" ZARVO_EXPORT int SetAnyag(HWND owner, int* subGroup, int* material, char* subGroupName, char* materialName,
                                     char* code, int scopeFlags, char* source, int requiredKind) {
  pickora::MaterialPickerState& p = pickora::MaterialPicker();
  // Drops everything left from an earlier call. It has to precede the MaterialDialogs object,
  // whose constructor stores the caller's material in this state.
  p = pickora::MaterialPickerState();
  // Shifted by one so that 1 means no requirement: 0 becomes 1 and 4 becomes 5, while values such
  // as 7 or -1 also become 1.
  p.requiredKind = requiredKind >= 0 && requiredKind <= 4 ? requiredKind + 1 : 1;
  p.scopeFlags = scopeFlags;
  pickora::PickerFrameSetup setup;
  setup.masterDataKind = pickora::kKindMaterials;
  setup.qualifiedKind = pickora::kMaterialMakerKind;
  setup.opticalFirst = true;
  setup.bufferBytes = {sizeof(datora::MaterialList), sizeof(datora::MaterialList), sizeof(datora::MaterialList)};
  setup.yesNoKeys = {"PropertyError"};
  pickora::MaterialDialogs dialogs(subGroup, material, subGroupName, materialName, code, scopeFlags, source);
  const int chosen = pickora::RunPickerFrame(owner, setup, dialogs);
  // The pointers are dropped after the run, so the static state does not keep hold of the frame's
  // buffers.
  for (datora::MaterialList*& list : p.lists) list = nullptr;
  return chosen;
}

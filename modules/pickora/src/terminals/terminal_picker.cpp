/*
 * Lets the user pick a terminal by group, type and code, or an accessory, and hands the type,
 * code, names and two slices of the type record back to the caller. SetSorkapocsTipus resets the
 * picker state, wraps the caller's pointers in a TerminalDialogs and gives it to the frame, which
 * runs the faces through it. The tree face opens the store, restores the last position, applies
 * the caller's preset, fills the lists and shows the maker's catalogue or the plain dialog.
 * Position, lists and flags live in TerminalPicker(), while the type data lies in one shared
 * master data record. A parent level must be set before its child list is loaded, because the
 * loaders take the parent from the position.
 */
#include "terminals/terminal_picker.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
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
#include "libs/masterdialogs/catalogue_link.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/material_records.h"
#include "terminals/terminal_catalogue_face.h"
#include "terminals/terminal_list_face.h"
#include "common/masterdata/pickora_exports.h"
#include "terminals/terminal_recommend.h"

namespace pickora {
namespace {

using datora::TerminalListItem;
using datora::TerminalSelection;

enum Control {
  kGroupName = 1401, kGroupList = 1402, kTypeName = 1407, kTypeList = 1408, kCodeName = 1420, kCodeList = 1421,
  kArticleCode = 1221, kCostEntry = 1220, kJackType = 2102, kJackNature = 2103, kTiers = 2104, kOpticalButton = 2101,
  kPropertyList = 1651,
};
constexpr int kValueEdits[3] = {1414, 1415, 1416};
constexpr int kTextEdits[3] = {1417, 1418, 1419};
// The editor's controls, which the picker never enables.
constexpr int kEditingControls[] = {1403, 1404, 1405, 1406, 1409, 1410, 1411, 1412, 1413, 1422,
                                    1423, 1424, 1425, 1231, 1233, 1235, 1237, 21005, kOpticalButton, kTiers};
constexpr int kParentSegment = 2;
constexpr int kCodeDataSegment = 4;
constexpr int kCodeDataBytes = 427;
// Byte ranges inside the type record, back to back: the optical code fills 47 to 58 and the tier
// data 59 to 67. CopyResults copies both out by these numbers, so they must agree with the record
// layout and with the buffer sizes promised to the caller.
constexpr int kOpticalCodeAt = 47, kOpticalCodeBytes = 12, kTierDataAt = 59, kTierDataBytes = 9;
constexpr int kFirstAccessoryType = 2048, kFirstAccessoryCode = 4096;  // a catalogue's accessories
// The accented letter is written as one byte for the ANSI drawing calls. The escape ends there
// because the following p is not a hex digit.
const char kNoTypesText[] = "Nincsenek t\xedpusok!!!";
const char kNoTerminalsText[] = "Nincsenek sorkapcsok!!!";
// Must name the same store as the OpenPickerDataBase call in RunTerminalTreeSelection, since
// SwitchScope uses it to open another source of the same data.
const PickerStore kTerminalStore = {kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                                    common::kTerminalSignature};

TerminalPickerState& P() { return TerminalPicker(); }
const char* Unnamed() { return Library().texts.unnamed; }
const char* NoCode() { return Library().texts.none; }

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

uint8_t* TypeRecord() { return common::MasterData().terminalType; }

std::string ItemName(const TerminalListItem& item) { return std::string(item.name, strnlen(item.name, sizeof item.name)); }

// Null for a row outside the loaded count, which covers both the -1 of a list box without a
// selection and row 0 of an empty list. SetGroup, SetType and SetCode accept that null and unset
// their level.
const TerminalListItem* Group(int row) { return row >= 0 && row < P().groupCount ? &P().groups.items[row] : nullptr; }
const TerminalListItem* Type(int row) { return row >= 0 && row < P().typeCount ? &P().types.items[row] : nullptr; }
const TerminalListItem* Code(int row) { return row >= 0 && row < P().codeCount ? &P().codes.items[row] : nullptr; }

// Gives the first row with the element number, or -1. The count must be the one that `get` checks
// against, because the result of `get` is used without a null test.
template <typename Get>
int RowOf(Get get, int count, int element) {
  for (int row = 0; row < count; ++row)
    if (get(row)->element == element) return row;
  return -1;
}

// Clearing the whole field first leaves a terminator after the longest copy and no rest of an
// older name behind it. With a field of 21 bytes, a text of 24 characters keeps its first 20.
void SetText(char* field, const char* text) {
  memset(field, 0, datora::kTerminalNameSize);
  if (text) memcpy(field, text, strnlen(text, datora::kTerminalNameSize - 1));
}

// Unset levels are stored as -1, so the rest of the code tests for >= 1. The temporary string of
// ItemName lives until the end of the statement, long enough for SetText to copy it.
void SetGroup(const TerminalListItem* item) {
  P().position.name = static_cast<int16_t>(item && item->element > 0 ? item->element : -1);
  SetText(P().position.nameText, item ? ItemName(*item).c_str() : Unnamed());
}
void SetType(const TerminalListItem* item) {
  P().position.type = static_cast<int16_t>(item && item->element > 0 ? item->element : -1);
  SetText(P().position.typeText, item ? ItemName(*item).c_str() : Unnamed());
}
// Unlike a group or type, a missing code shows the NoCode text.
void SetCode(const TerminalListItem* item) {
  P().position.code = static_cast<int16_t>(item && item->element > 0 ? item->element : -1);
  SetText(P().position.codeText, item ? ItemName(*item).c_str() : NoCode());
}

// The count comes from the store and later bounds loops over fixed arrays, so it is held to 0 and
// the array's capacity: -1 gives 0, and one above `most` gives `most`.
int Clamp(int count, int most) { return count < 0 ? 0 : count > most ? most : count; }

// Groups are the children of element 1 at level 0. A failed read leaves an empty list, not an
// error.
void LoadGroups(int unit) {
  memset(&P().groups, 0, sizeof P().groups);
  int count = 0;
  if (DataNameListBE(unit, 0, sizeof P().groups, sizeof(TerminalListItem), datora::kTerminalItems, &P().groups, 1, &count) < 0)
    count = 0;
  P().groupCount = Clamp(count, datora::kTerminalItems);
}

// Gives 0, so not flagged, for an unset type, a failed read or a record too short to reach the
// lifecycle byte. Only a length greater than the byte's offset proves that the byte was read.
uint8_t TypeFlagsOf(int unit, int type) {
  uint8_t record[TERMINAL_TYPE_DATA_BYTES] = {0};
  int length = 0;
  if (type < 1 || DataBaseSegmensRead(unit, 2, type, datora::kTerminalTypeRecordSegment, record, sizeof record, &length) < 0 ||
      length <= datora::kTypeLifecycle)
    return 0;
  return record[datora::kTypeLifecycle];
}

uint8_t CodeFlagsOf(int unit, int code) {
  uint8_t data[kCodeDataBytes] = {0};
  int length = 0;
  if (code < 1 || DataBaseSegmensRead(unit, 3, code, kCodeDataSegment, data, sizeof data, &length) < 0 ||
      length <= datora::kItemLifecycle)
    return 0;
  return data[datora::kItemLifecycle];
}

// Depends on position.name, so SetGroup has to come first. The list and flags are cleared before
// the early return, so an unset group leaves no types of the previous group. The flags cost one
// record read per type and are kept by row, parallel to the items.
void LoadTypes(int unit) {
  memset(&P().types, 0, sizeof P().types);
  memset(P().typeFlags, 0, sizeof P().typeFlags);
  P().typeCount = 0;
  if (P().position.name < 1) return;
  int count = 0;
  if (DataNameListBE(unit, 1, sizeof P().types, sizeof(TerminalListItem), datora::kTerminalItems, &P().types,
                     P().position.name, &count) < 0)
    count = 0;
  P().typeCount = Clamp(count, datora::kTerminalItems);
  for (int row = 0; row < P().typeCount; ++row) P().typeFlags[row] = TypeFlagsOf(unit, P().types.items[row].element);
}

// Same pattern one level down: position.type must already be set, and an unset type leaves the
// list empty. codeFlags shares its row numbers with the codes.
void LoadCodes(int unit) {
  memset(&P().codes, 0, sizeof P().codes);
  memset(P().codeFlags, 0, sizeof P().codeFlags);
  P().codeCount = 0;
  if (P().position.type < 1) return;
  int count = 0;
  if (DataNameListBE_Version(unit, 2, sizeof P().codes, sizeof(TerminalListItem), datora::kTerminalCodes, &P().codes,
                             P().position.type, &count, datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag) < 0)
    count = 0;
  P().codeCount = Clamp(count, datora::kTerminalCodes);
  for (int row = 0; row < P().codeCount; ++row) P().codeFlags[row] = CodeFlagsOf(unit, P().codes.items[row].element);
}

// Refills or clears the shared type record. ShowTypeData, GoToReplacementType and
// CheckTerminalRecommended read that record, so this has to follow each change of position.type.
void ReadType(int unit) {
  if (P().position.type >= 1) ReadTerminalTypeData(unit, P().position.type);
  else ClearTerminalTypeData();
}

// The article code stays "?" when no code is set or the read fails. Copying one byte less than the
// field keeps the terminator left by the memset.
void ReadCode(int unit) {
  memset(P().code, 0, sizeof P().code);
  P().code[0] = '?';
  if (P().position.code < 1 || ReadArticleCode(unit, 3, P().position.code) < 0) return;
  memcpy(P().code, common::ElementRecords().code, sizeof P().code - 1);
}

// The outdated flags of the position shown.
void TakeOutdatedFlags() {
  // Rows are found again by element number, since the flags are stored by row while the position
  // holds elements. An element that is not in the list counts as not outdated.
  const int typeRow = RowOf(Type, P().typeCount, P().position.type);
  const int codeRow = RowOf(Code, P().codeCount, P().position.code);
  Outdated() = {typeRow >= 0 ? P().typeFlags[typeRow] : 0, codeRow >= 0 ? P().codeFlags[codeRow] : 0};
}

// ---- The dialog's view ----

void FillList(HWND dialog, int id, int count, const TerminalListItem* (*get)(int), int element) {
  HWND box = GetDlgItem(dialog, id);
  if (!box) return;
  SendMessageA(box, LB_RESETCONTENT, 0, 0);
  // Rows must stay in insertion order: the box's selected index is later used directly as an index
  // into the same item array.
  for (int row = 0; row < count; ++row) SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(*get(row)).c_str()));
  const int row = RowOf(get, count, element);
  if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void ShowTypeData(HWND dialog) {
  const uint8_t* r = TypeRecord();
  const bool type = P().position.type >= 1;
  for (int i = 0; i < 3; ++i) {
    char text[32] = {0};
    float value = 0;
    // The sizes are packed floats in a byte record, so they are copied out and not read through a
    // float pointer, which could be misaligned.
    memcpy(&value, r + datora::kTypeSizeX + 4 * i, sizeof value);
    if (type) snprintf(text, sizeof text, "%.2f", value);
    SetDlgItemTextA(dialog, kValueEdits[i], text);
    // The record's short texts may fill all their bytes without a terminator, and the extra zero
    // byte here supplies it.
    char shortText[datora::kTypeTextBytes + 1] = {0};
    if (type) memcpy(shortText, r + datora::kTypeTextBytes * i, datora::kTypeTextBytes);
    SetDlgItemTextA(dialog, kTextEdits[i], shortText);
  }
  OpticalJackDescription jack = {};
  memcpy(&jack, r + kOpticalCodeAt, sizeof jack);
  char jackType[64] = "-", jackNature[64] = "-";
  if (type && IsOpticalJack(jack.jack_code)) GetOpticalJackTypeText(jack, jackType, sizeof jackType, jackNature, sizeof jackNature);
  SetDlgItemTextA(dialog, kJackType, jackType);
  SetDlgItemTextA(dialog, kJackNature, jackNature);
}

void ShowCode(HWND dialog) {
  SetDlgItemTextA(dialog, kCodeName, P().position.codeText);
  SetDlgItemTextA(dialog, kArticleCode, P().code);
  // Costs are entered per code, so the button needs one; TerminalListsCommand tests the same
  // condition again before opening the entry.
  EnableWindow(GetDlgItem(dialog, kCostEntry), P().position.code >= 1);
}

void ShowAll(HWND dialog) {
  FillList(dialog, kGroupList, P().groupCount, Group, P().position.name);
  SetDlgItemTextA(dialog, kGroupName, P().position.nameText);
  FillList(dialog, kTypeList, P().typeCount, Type, P().position.type);
  SetDlgItemTextA(dialog, kTypeName, P().position.typeText);
  ShowTypeData(dialog);
  FillList(dialog, kCodeList, P().codeCount, Code, P().position.code);
  ShowCode(dialog);
  TakeOutdatedFlags();
}

// A new group cascades downwards: its first type and that type's first code are taken. For a group
// without types, Type(0) is null, so the type becomes -1, LoadCodes leaves an empty list, the code
// becomes -1 and the article code "?". Each load reads the level set just before it, so the order
// matters. The group list itself is not refilled.
void SelectGroup(HWND dialog, int row) {
  const TerminalListItem* item = Group(row);
  if (!item) {
    MessageBeep(0);
    return;
  }
  const int unit = Scope().unit;
  SetGroup(item);
  LoadTypes(unit);
  SetType(Type(0));
  ReadType(unit);
  LoadCodes(unit);
  SetCode(Code(0));
  ReadCode(unit);
  P().position.changed = 1;
  SetDlgItemTextA(dialog, kGroupName, P().position.nameText);
  FillList(dialog, kTypeList, P().typeCount, Type, P().position.type);
  SetDlgItemTextA(dialog, kTypeName, P().position.typeText);
  ShowTypeData(dialog);
  FillList(dialog, kCodeList, P().codeCount, Code, P().position.code);
  ShowCode(dialog);
  TakeOutdatedFlags();
}

void SelectType(HWND dialog, int row) {
  const TerminalListItem* item = Type(row);
  if (!item) {
    // An empty list still shows a placeholder line, so a click there is ignored silently; the beep
    // is for a list that has rows but no valid selection.
    if (P().typeCount > 0) MessageBeep(0);
    return;
  }
  const int unit = Scope().unit;
  SetType(item);
  ReadType(unit);
  LoadCodes(unit);
  SetCode(Code(0));
  ReadCode(unit);
  P().position.changed = 1;
  SetDlgItemTextA(dialog, kTypeName, P().position.typeText);
  ShowTypeData(dialog);
  FillList(dialog, kCodeList, P().codeCount, Code, P().position.code);
  ShowCode(dialog);
  TakeOutdatedFlags();
}

// The last level: only the article code and the flags depend on it, so neither lists nor type data
// are reloaded.
void SelectCode(HWND dialog, int row) {
  const TerminalListItem* item = Code(row);
  if (!item) {
    if (P().codeCount > 0) MessageBeep(0);
    return;
  }
  SetCode(item);
  ReadCode(Scope().unit);
  P().position.changed = 1;
  ShowCode(dialog);
  TakeOutdatedFlags();
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  // The frame gets the first chance at each owner-drawn item; what it draws itself must not be
  // drawn again here.
  if (DrawTreeFaceFrameItem(item, P().versionChecked)) return;
  const bool types = item->CtlID == kTypeList;
  if (!types && item->CtlID != kCodeList) return;
  // For an empty list Windows sends item number -1, for which Type and Code give null. The null
  // name then goes along with the placeholder text.
  const int row = static_cast<int>(item->itemID);
  const TerminalListItem* entry = types ? Type(row) : Code(row);
  const std::string name = entry ? ItemName(*entry) : std::string();
  const bool flagged = entry && (types ? P().typeFlags[row] : P().codeFlags[row]) != 0;
  datora::DrawEditorListRow(item, entry ? name.c_str() : nullptr, flagged, types ? kNoTypesText : kNoTerminalsText);
}

void InitTreeDialog(HWND dialog) {
  P().versionChecked = false;
  InitPickerDialog(dialog, Look(), kTerminalMakerKind, kTerminalMakerKind);
  FillPickerScopeCombo(dialog);
  // The dialog template also carries editing controls, which are switched off here; the value and
  // text fields are only made read-only, so their contents can still be selected and copied.
  for (int id : kEditingControls) EnableWindow(GetDlgItem(dialog, id), FALSE);
  for (int id : {kValueEdits[0], kValueEdits[1], kValueEdits[2], kTextEdits[0], kTextEdits[1], kTextEdits[2], static_cast<int>(kArticleCode)})
    SendDlgItemMessageA(dialog, id, EM_SETREADONLY, TRUE, 0);
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  CheckRadioButton(dialog, 32231, 32232, k && k->select == 1 ? 32232 : 32231);
  ShowAll(dialog);
  ShowMasterDataVersionInTitle(dialog);
  UpdatePickerDialogScope(dialog, Look());
}

// Element numbers belong to one store, so the old position is dropped before the new source's
// saved position is loaded and checked against its lists. When the source cannot be opened, the
// dialog ends with 0, as on cancel.
void SwitchScope(HWND dialog) {
  if (OpenPickerComboEntry(dialog, kTerminalStore) < 0) {
    EndDialog(dialog, 0);
    return;
  }
  ResetTerminalPickerPosition();
  datora::LoadTerminalSelection(Scope().stateFile, P().position, Unnamed(), NoCode());
  LoadTerminalSelectionLists(Scope().unit);
  ShowAll(dialog);
  ShowMasterDataVersionInTitle(dialog);
  CheckShownPlanVersions(dialog);
  UpdatePickerDialogScope(dialog, Look());
}

// The chosen replacement type of the maker's notice: found in the current group's types, else in
// the first group that holds it, and shown with its first code; nothing changes when no group
// holds it.
void GoToReplacementType(HWND dialog, int index) {
  // The entry is kept in a local because ReadType below overwrites the shared type record it came
  // from.
  const ReplacementEntry e = ReplacementOf(TypeRecord(), index);
  if (index < 0 || index >= kReplacementEntries || e.element <= 0) {
    MessageBeep(0);
    return;
  }
  const int unit = Scope().unit;
  // Starts with the current group if its loaded types hold the replacement, which skips the search
  // through the other groups.
  int group = RowOf(Type, P().typeCount, e.element) >= 0 ? P().position.name : -1;
  for (int g = 0; g < P().groupCount && group < 0; ++g) {
    // The search uses a local list, so the types on display stay as they are until a group has
    // been found. Groups that cannot be read are passed over.
    datora::TerminalNameList types;
    memset(&types, 0, sizeof types);
    int count = 0;
    const int element = Group(g)->element;
    if (element < 1 || DataNameListBE(unit, 1, sizeof types, sizeof(TerminalListItem), datora::kTerminalItems, &types,
                                      element, &count) < 0)
      continue;
    for (int t = 0; t < Clamp(count, datora::kTerminalItems) && group < 0; ++t)
      if (types.items[t].element == e.element) group = element;
  }
  if (group < 0) {
    LoadTypes(unit);
    return;
  }
  // From here the order is that of SelectGroup, but the type is the replacement found by element,
  // not the first row.
  if (group != P().position.name) SetGroup(Group(RowOf(Group, P().groupCount, group)));
  LoadTypes(unit);
  SetType(Type(RowOf(Type, P().typeCount, e.element)));
  ReadType(unit);
  LoadCodes(unit);
  SetCode(Code(0));
  ReadCode(unit);
  P().position.changed = 1;
  ShowAll(dialog);
}

}  // namespace

// Returns 0 when the choice may go ahead and 1 when the dialog must stay open. Only a qualified
// maker is checked. `dialog` owns the notice, while `lists` is the window whose lists move to a
// replacement; the plain dialog passes itself for both.
int CheckTerminalRecommended(HWND dialog, HWND lists) {
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  if (!k || k->qualified != 1) return 0;
  char maker[25] = {0};
  // At most 24 characters are taken into 25 zeroed bytes, so the name ends with a terminator even
  // if the source field is full.
  memcpy(maker, k->name, strnlen(k->name, 24));
  const int unit = Scope().unit;
  RecommendFacts facts;
  facts.makerPosition = datora::FindTerminalMakerIndex(maker);
  GetTerminalManufacturerNumber(unit, &facts.catalogueFormat);
  uint8_t code[kCodeDataBytes] = {0};
  int length = 0;
  if (P().position.type >= 1) facts.typeRecord = TypeRecord();
  // codeData stays unset unless a code is chosen and its data was read with a length above 0. It
  // points into this function's buffer, so the facts must not outlive the call.
  if (P().position.code >= 1 &&
      DataBaseSegmensRead(unit, 3, P().position.code, kCodeDataSegment, code, sizeof code, &length) >= 0 && length > 0)
    facts.codeData = code;
  const int kind = NotRecommendedKindOf(facts);
  if (kind == kNoNotice) return 0;
  int replacement = 0;
  const int answer = ShowNotRecommended(dialog, kind, MakerDisplayName(facts.makerPosition, maker), P().position.typeText,
                                        P().position.codeText, TypeRecord(), unit, &replacement);
  // Without a replacement, OK accepts the choice and any other answer returns to the dialog. With
  // one, "keep" accepts the original type, whereas OK moves to the replacement and still returns
  // 1, so the user sees the new type and confirms it separately.
  if (kind != kTypeWithReplacement) return answer == kNoticeOk ? 0 : 1;
  if (answer == kNoticeKeep) return 0;
  if (answer == kNoticeOk) GoToReplacementType(lists, replacement);
  return 1;
}

namespace {

INT_PTR Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: {
      // No keeps the dialog open, Cancel closes it with result 0, and other answers go on to the
      // recommendation check. Only a choice that passes both ends with 1.
      const int answer = ConfirmOutdatedChoice(dialog, kTerminalMakerKind);
      if (answer == IDNO) return TRUE;
      if (answer != IDCANCEL && CheckTerminalRecommended(dialog, dialog)) return TRUE;
      EndDialog(dialog, answer == IDCANCEL ? 0 : 1);
      return TRUE;
    }
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case datascope::kScopeCombo:
      if (code == CBN_SELCHANGE) SwitchScope(dialog);
      return TRUE;
    case 32231:
    case 32232: SwitchPickerView(id, dialog, kTerminalMakerKind); return TRUE;
    default: return TerminalListsCommand(dialog, dialog, id, code) ? TRUE : FALSE;
  }
}

// The picker's outputs and faces for the frame.
class TerminalDialogs : public PickerDialogs {
 public:
  // The caller's in/out type and code are read here because ClearOutputs later overwrites them
  // with -1. The pointers are kept and not owned, and each may be null.
  TerminalDialogs(int* type, int* code, char* typeName, char* codeName, uint8_t* optical, uint8_t* tiers, int flags,
                  char* source)
      : type_(type), code_(code), typeName_(typeName), codeName_(codeName), optical_(optical), tiers_(tiers),
        flags_(flags), source_(source) {
    P().callerType = type ? *type : -1;
    P().callerCode = code ? *code : -1;
  }
  void ClearOutputs() override {
    if (type_) *type_ = -1;
    if (code_) *code_ = -1;
    if (typeName_) memset(typeName_, 0, datora::kTerminalNameSize);
    if (codeName_) memset(codeName_, 0, datora::kTerminalNameSize);
    if (optical_) memset(optical_, 0, kOpticalCodeBytes);
    if (tiers_) memset(tiers_, 0, kTierDataBytes);
    P().firstSelect = yesNo.empty() ? 0 : yesNo[0] == 1;
  }
  void PresetMaker() override {
    PresetPickerManufacturer(flags_, source_, kTerminalMakerKind, P().callerCode);
    // The caller's position is used only when the preset succeeded in setting the scope;
    // PrepareTerminalPreset reads this flag.
    P().callerPosition = Scope().preset == 1;
  }
  int TreeFace(HWND owner) override { return RunTerminalTreeSelection(owner, flags_); }
  int ListFace(HWND owner) override { return RunTerminalListSelection(owner, flags_); }
  // The choice page decides which position is handed out: 1 is the accessory's, otherwise the
  // terminal's. The names are copied without their last byte, so their terminator is the zero that
  // ClearOutputs wrote.
  void CopyResults() override {
    const TerminalSelection& s = P().choicePage == 1 ? P().accessory.position : P().position;
    if (type_) *type_ = s.type;
    if (code_) *code_ = s.code;
    if (typeName_) memcpy(typeName_, s.typeText, datora::kTerminalNameSize - 1);
    if (codeName_) memcpy(codeName_, s.codeText, datora::kTerminalNameSize - 1);
    if (optical_) memcpy(optical_, chosenType + kOpticalCodeAt, kOpticalCodeBytes);
    if (tiers_) memcpy(tiers_, chosenType + kTierDataAt, kTierDataBytes);
    // "FirstSelect" remembers the page of a choice only where accessories may be chosen.
    if (P().accessoriesAllowed && !yesNo.empty()) yesNo[0] = P().choicePage == 1 ? 1 : 0;
  }
  // Type record of the final choice, written by the face that made it. It is a copy because the
  // shared record can change before CopyResults runs; for an accessory it is all zeros.
  uint8_t chosenType[TERMINAL_TYPE_DATA_BYTES] = {0};

 private:
  int* type_;
  int* code_;
  char* typeName_;
  char* codeName_;
  uint8_t* optical_;
  uint8_t* tiers_;
  int flags_;
  char* source_;
};

// Set only while SetSorkapocsTipus runs the frame. The faces can also be entered without it, so
// users of the pointer test for null.
TerminalDialogs*& Running() {
  static TerminalDialogs* running = nullptr;
  return running;
}

}  // namespace

void ShowTerminalLists(HWND window) { ShowAll(window); }

bool TerminalListsCommand(HWND dialog, HWND okTarget, int id, int code) {
  switch (id) {
    case kGroupList:
    case kTypeList:
    case kCodeList: {
      const int row = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0));
      if (code == LBN_DBLCLK) {
        // IDOK is posted, not sent, so this notification is finished before the dialog may close.
        // The count test stops a double click on an empty list from confirming.
        if (SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0) > 0) PostMessageA(okTarget, WM_COMMAND, IDOK, 0);
      } else if (code == LBN_SELCHANGE) {
        if (id == kGroupList) SelectGroup(dialog, row);
        else if (id == kTypeList) SelectType(dialog, row);
        else SelectCode(dialog, row);
      }
      return true;
    }
    case kCostEntry:
      if (P().position.code >= 1) KoltsegMegadas(dialog, Scope().unit, 3, P().position.code, 3, 0, 1);
      return true;
    default: return false;
  }
}

void DrawTerminalListsRow(const DRAWITEMSTRUCT* item) { DrawRow(item); }

void ChooseTerminalListRow(HWND window, int list, int row) {
  if (list == kGroupList) SelectGroup(window, row);
  else if (list == kTypeList) SelectType(window, row);
  else if (list == kCodeList) SelectCode(window, row);
}

TerminalPickerState& TerminalPicker() {
  static TerminalPickerState state;
  return state;
}

// The texts are loaded on first use and kept in the picker state, so replacing that state also
// discards them.
const datora::TerminalTexts& PickerTerminalTexts() {
  TerminalPickerState& p = P();
  if (!p.textsLoaded) datora::LoadTerminalTexts(Resources(), p.texts);
  p.textsLoaded = true;
  return p.texts;
}

const uint8_t* PositionTypeRecord() { return P().position.type >= 1 ? TypeRecord() : nullptr; }

void ShowTerminalProperties(HWND page, const uint8_t* typeRecord) {
  datora::FillTerminalPropertyList(GetDlgItem(page, kPropertyList), typeRecord, PickerTerminalTexts(), true);
}

// Zero counts make Group, Type and Code return null for every row until lists are loaded again, so
// old items cannot be reached after a store change.
void ResetTerminalPickerPosition() {
  TerminalPickerState& p = P();
  p.position.changed = 255;
  SetGroup(nullptr);
  SetType(nullptr);
  SetCode(nullptr);
  p.groupCount = p.typeCount = p.codeCount = 0;
  memset(p.code, 0, sizeof p.code);
  p.code[0] = '?';
  ClearTerminalTypeData();
}

// Fits a stored position to the opened store, level by level. An element found in its list is
// kept; one that is missing becomes the first row with fillMissing, else -1. For example, a stored
// type 12 that the group lacks turns into Type(0) or is unset, and the codes are then loaded for
// that result. Correcting a parent must precede loading its children.
void LoadTerminalSelectionLists(int unit, bool fillMissing) {
  TerminalPickerState& p = P();
  Outdated() = OutdatedFlags();
  LoadGroups(unit);
  int row = p.position.name >= 1 ? RowOf(Group, p.groupCount, p.position.name) : -1;
  if ((p.position.name < 1 && fillMissing) || (p.position.name >= 1 && row < 0)) SetGroup(fillMissing ? Group(0) : nullptr);
  LoadTypes(unit);
  row = p.position.type >= 1 ? RowOf(Type, p.typeCount, p.position.type) : -1;
  if ((p.position.type < 1 && fillMissing) || (p.position.type >= 1 && row < 0)) SetType(fillMissing ? Type(0) : nullptr);
  ReadType(unit);
  LoadCodes(unit);
  row = p.position.code >= 1 ? RowOf(Code, p.codeCount, p.position.code) : -1;
  if ((p.position.code < 1 && fillMissing) || (p.position.code >= 1 && row < 0)) SetCode(fillMissing ? Code(0) : nullptr);
  ReadCode(unit);
}

// Turns the caller's type and code into a full position by reading the parent group and the names
// from the store. callerPosition is both input and result: it asks for the preset on entry and
// remains true only if the preset was resolved. Needs the saved position already loaded, as that
// is the fallback.
void PrepareTerminalPreset(bool catalogueAccessories) {
  TerminalPickerState& p = P();
  PickerScope& scope = Scope();
  if ((scope.flags & kTakeOverMode) && scope.current == kScopeManufacturer)
    memcpy(scope.rememberedMaker, scope.currentMaker, sizeof scope.rememberedMaker);
  p.startPage = p.accessoriesAllowed && p.firstSelect ? 1 : 0;
  p.accessoryCallerCopy = p.accessory.position;
  if (!p.callerPosition || p.callerType < 1) {
    p.callerCopy = p.position;
    return;
  }
  // Cleared up front, so the early returns on a failed read leave the preset marked as not
  // applied.
  p.callerPosition = false;
  const int unit = scope.unit;
  // Both numbers must reach the accessory ranges: type 2050 with code 4100 is an accessory, while
  // type 2050 with code 300 goes down the terminal path below.
  if (catalogueAccessories && p.makerPosition >= 1 && p.makerPosition <= 3 && p.callerType >= kFirstAccessoryType &&
      p.callerCode >= kFirstAccessoryCode) {
    // An accessory: its group from the type, the names read with the accessory lists.
    p.callerCopy = p.position;
    int16_t group = 0;
    int length = 0;
    if (DataBaseSegmensRead(unit, 2, p.callerType, kParentSegment, &group, sizeof group, &length) < 0) return;
    datora::LoadAccessoryLists(p.accessory, unit, group, p.callerType, p.callerCode);
    p.accessoryCallerCopy = p.accessory.position;
    p.startPage = 1;
    p.callerPosition = true;
    return;
  }
  // Built in a copy, so a failed read leaves the loaded position untouched.
  TerminalSelection copy = p.position;
  copy.type = static_cast<int16_t>(p.callerType);
  int16_t group = 0;
  int length = 0;
  if (DataBaseNameRead(unit, 2, p.callerType, copy.typeText, datora::kTerminalNameSize) < 0 ||
      DataBaseSegmensRead(unit, 2, p.callerType, kParentSegment, &group, sizeof group, &length) < 0) {
    p.callerCopy = p.position;
    return;
  }
  copy.name = static_cast<int16_t>(group > 0 ? group : -1);
  if (group > 0) DataBaseNameRead(unit, 1, group, copy.nameText, datora::kTerminalNameSize);
  copy.code = static_cast<int16_t>(p.callerCode > 0 ? p.callerCode : -1);
  if (p.callerCode > 0) DataBaseNameRead(unit, 3, p.callerCode, copy.codeText, datora::kTerminalNameSize);
  // Forces a terminator in each name, whatever length the store's names had.
  copy.nameText[datora::kTerminalNameSize - 1] = copy.typeText[datora::kTerminalNameSize - 1] =
      copy.codeText[datora::kTerminalNameSize - 1] = 0;
  p.position = p.callerCopy = copy;
  p.startPage = 0;
  p.callerPosition = true;
}

// The way for a face other than the tree to hand over the type record that CopyResults cuts its
// slices from. Does nothing outside a running selection or without a record.
void TakeTerminalListChoice(const uint8_t* typeRecord) {
  if (Running() && typeRecord) memcpy(Running()->chosenType, typeRecord, TERMINAL_TYPE_DATA_BYTES);
}

// Returns 0 when the store does not open, the user cancels or the choice is incomplete, else the
// positive dialog result. The saved position is loaded before the preset, which may replace it,
// and the lists come last because they check whichever position won.
int RunTerminalTreeSelection(HWND owner, int scopeFlags) {
  if (OpenPickerDataBase(owner, scopeFlags, kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                         common::kTerminalSignature))
    return 0;
  ResetTerminalPickerPosition();
  datora::LoadTerminalSelection(Scope().stateFile, P().position, Unnamed(), NoCode());
  LoadCatalogueMakerAndAccessories();
  PrepareTerminalPreset(true);
  LoadTerminalSelectionLists(Scope().unit);
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  // A maker's store shows in its catalogue; the catalogue's 1108 leaves for the plain dialog on the
  // same store.
  P().catalogue = k && k->qualified == 1;
  P().choicePage = 0;
  INT_PTR result = 0;
  if (P().catalogue) {
    result = RunTerminalCatalogue(owner);
    // A choice in the catalogue keeps the maker's accessory position, whichever page it was made on.
    if (result > 0) SaveCatalogueAccessoryPosition();
  }
  // A second test and not an else: the catalogue can clear the flag while it runs, and the plain
  // dialog then opens on the same store.
  if (!P().catalogue) {
    TabulonWindowKeeper keeper;
    result = DialogBoxParamA(Resources(), "SorkapocsBox", owner, SorkapocsDlg, 0);
  }
  // An accessory hands back its type and code with no type data.
  const bool accessory = result > 0 && P().choicePage == 1;
  // An OK alone is not a choice: a terminal needs both a type and a code, an accessory its code.
  // Confirming a type without codes therefore returns 0.
  const bool chosen = result > 0 && (accessory ? P().accessory.position.code >= 1
                                               : P().position.type >= 1 && P().position.code >= 1);
  if (chosen && Running()) {
    if (accessory) {
      memset(Running()->chosenType, 0, TERMINAL_TYPE_DATA_BYTES);
    } else {
      // Must happen before the store is closed below, since it reads through the open unit.
      ReadType(Scope().unit);
      memcpy(Running()->chosenType, TypeRecord(), TERMINAL_TYPE_DATA_BYTES);
    }
  }
  // CopyResults selects by this page, so an abandoned accessory choice must not leave it at 1.
  if (!chosen) P().choicePage = 0;
  CloseShownLocalStore(kTerminalMakerKind);
  if (!chosen) return 0;
  // Saves the terminal position even after an accessory was chosen; it is what the next run starts
  // from.
  SaveDataState(Scope().stateFile.c_str(), &P().position, sizeof P().position);
  if (scopeFlags & kTakeOverMode) {
    if (QualifiedKindState* kind = KindState(kTerminalMakerKind)) {
      kind->lift_type = Scope().takeOver;
      if (Scope().takeOver == kTakeOverQualified) kind->lift_data = kind->selected;
    }
  }
  return static_cast<int>(result);
}

}  // namespace pickora

// Dialog procedure of "SorkapocsBox". The shared tree face handler does the message work and calls
// back the three functions given here for start, commands and row drawing.
extern "C" ZARVO_EXPORT INT_PTR CALLBACK SorkapocsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace pickora;
  return TreeFaceDialogMessage(dialog, message, wParam, lParam, Look(), {InitTreeDialog, Command, DrawRow});
}

// SetSorkapocsTipus(owner, type in/out, code in/out, type name [21], code name [21], optical code
// [12] or null, tier data [9] or null, accessories allowed, scope flags, source text or null).
// The optical code and tier data are byte fields; the callers pass them as texts.
extern "C" ZARVO_EXPORT int SetSorkapocsTipus(HWND owner, int* type, int* code, char* typeName, char* codeName,
                                              char* optical, char* tiers, int accessories, int scopeFlags,
                                              char* source) {
  pickora::TerminalPickerState& p = pickora::TerminalPicker();
  // The state is static and survives between calls, so it is replaced first. This must precede the
  // TerminalDialogs constructor, which stores the caller's type and code in it.
  p = pickora::TerminalPickerState();
  p.accessoriesAllowed = accessories != 0;
  p.accessoryArgument = accessories;
  pickora::PickerFrameSetup setup;
  setup.masterDataKind = pickora::kKindTerminals;
  setup.qualifiedKind = pickora::kTerminalMakerKind;
  setup.opticalFirst = true;
  setup.yesNoKeys = {"FirstSelect"};
  pickora::TerminalDialogs dialogs(type, code, typeName, codeName, reinterpret_cast<uint8_t*>(optical),
                                   reinterpret_cast<uint8_t*>(tiers), scopeFlags, source);
  // `dialogs` lives on this stack frame, so the pointer is valid only during the frame's run and
  // is cleared right after it.
  pickora::Running() = &dialogs;
  const int chosen = pickora::RunPickerFrame(owner, setup, dialogs);
  pickora::Running() = nullptr;
  return chosen;
}

// The cable editor (see cable_editor.h).
#include "cables/cable_editor.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "cables/core_colours.h"
#include "common/base/small_routines.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/pickora_binding.h"
#include "common/titleblock/material_picker.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "shell/editor_steps.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "shell/store_elements.h"
#include "common/masterdata/pickora_exports.h"

namespace datora {

namespace {

// The values are the control ids of the dialog template KabelekBox and must stay equal to them.
// Command branches on them for clicks and edits, DrawRow for the owner-drawn controls.
enum Control {
  kScopeCombo = 1111, kScopeStatic = 1110, kScopeStatic2 = 4004,
  kTypeName = 1201, kConstructionName = 1202, kTypeList = 1203, kConstructionList = 1204,
  kNewType = 1211, kRenameType = 1212, kSortTypes = 1213, kDeleteType = 1214,
  kNewConstruction = 1215, kRenameConstruction = 1216, kSortConstructions = 1217, kDeleteConstruction = 1218,
  kTakeOver = 1219, kCostEntry = 1220, kArticleCode = 1221, kCoreCount = 1222, kEndCode1 = 1223, kEndCode2 = 1224,
  kChooseEnd1 = 1225, kChooseEnd2 = 1226, kCheckDataBase = 1231, kCostList = 1233, kElementList = 1235,
  kStoreData = 1237, kClearEnd1 = 1653, kClearEnd2 = 1654, kDiameter = 1828, kDiameterUp = 1849,
  kDiameterDown = 1850, kCoresDown = 1852, kCoresUp = 1853, kMaker2 = 1905, kMaker1 = 1907,
  kOpticalData = 2101, kVersionTrigger = 4001, kHelp = 21005, kAbout = 21006, kCoreNames = 32101,
  kOpticalMark = 32110
};

constexpr int kCableHelpTopic = 7;
constexpr int kCableManufacturerIndex = 6;
constexpr int kCableKind = 7;
constexpr char kCableBaseName[] = "Kabelek";
constexpr int kChooseEndTip = 15010;
constexpr int kClearEnd1Tip = 332;
constexpr int kClearEnd2Tip = 333;
constexpr int kVersionTimer = 4002;
constexpr int kCostLabelChars = 8;
constexpr COLORREF kSingleScopeColour = 13684944;
constexpr COLORREF kScopeColour = 14803408;
const char kCableCodeLetter[] = "C";
const char* const kOpticalText = kOpticalCableText;
const char kCostLabelDefault[] = "K\xe1""bel:  ";

// Shorthand for the one static state behind CableEditor(). The functions here share it instead of
// passing it along, so they rely on one editor dialog being open at a time.
CableEditorState& S() { return CableEditor(); }
ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}
// A reference into the shared element records, not a copy. Reading or clearing a cable record
// replaces what it shows, so typed values must be stored, and a source record copied out, before
// another read.
CableTypeRecord& Record() { return common::ElementRecords().cable; }

// Without an application object the editor counts as read-only.
bool Writable() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}
// The mark is part of the selection struct, so it goes into the state file with the selection when
// the editor ends or changes its database. ResetCableSelection puts 255 there, a change by the
// user puts 1.
void MarkChanged() { S().selection.changed = 1; }

// Level 1 stands for cable types and level 2 for the constructions of the current type. These
// accessors treat a level other than 1 as constructions, which lets one set of list routines serve
// both list boxes.
int Count(int level) { return level == 1 ? S().typeCount : S().constructionCount; }
CableListItem* Items(int level) { return level == 1 ? S().types.items : S().constructions.items; }
int Current(int level) { return level == 1 ? S().selection.type : S().selection.construction; }
char* CurrentNameField(int level) { return level == 1 ? S().selection.typeName : S().selection.constructionName; }
std::string CurrentNameOf(int level) { return NameOf(CurrentNameField(level), kCableNameSize); }
const char* EmptyName(int level) { return level == 1 ? kNoCableTypeText : kNoConstructionText; }
int TimeSegment(int level) { return level == 1 ? kCableTypeTimeSegment : kConstructionTimeSegment; }

// Sets number and name together so that they cannot drift apart. An element below 1 becomes -1
// with the placeholder text of its level. Lists and record are not touched: after a change of type
// the caller runs TypeBecameCurrent, after a change of construction ReadCurrentRecord.
void SetCurrent(int level, int element, const char* name) {
  const int16_t number = static_cast<int16_t>(element < 1 ? -1 : element);
  if (level == 1)
    S().selection.type = number;
  else
    S().selection.construction = number;
  common::CopyFieldText(CurrentNameField(level), kCableNameSize, element < 1 || !name ? EmptyName(level) : name,
                        kCableNameSize - 1);
}

// Translates an element number into its place in the list, -1 when it is absent. The selection
// holds element numbers because rows shift when a list is sorted or an entry removed.
int RowOf(int level, int element) {
  for (int row = 0; row < Count(level); ++row)
    if (Items(level)[row].element == element) return row;
  return -1;
}

// The comparison is exact, including upper and lower case, so names differing in case alone count
// as two names.
bool NameInList(int level, const char* name) {
  for (int row = 0; row < Count(level); ++row)
    if (strncmp(Items(level)[row].name, name, kCableNameSize) == 0) return true;
  return false;
}

// A missing element and an unreadable time stamp both give 0, so an element without a stamp looks
// like one without flags.
int32_t ReadFlags(int level, int element) {
  ElementTimeRecord record;
  if (element < 1 || ReadElementTimeStamp(S().unit, level, element, TimeSegment(level), &record) < 0) return 0;
  int32_t flags = 0;
  memcpy(&flags, &record.lifecycleFlags, sizeof flags);
  return flags;
}

int WriteFlags(int level, int element, int32_t flags) {
  ElementTimeRecord record;
  // The stored time stamp is read first so that its other values survive the write. When there is
  // none yet, the record starts from zeros.
  if (ReadElementTimeStamp(S().unit, level, element, TimeSegment(level), &record) < 0) memset(&record, 0, sizeof record);
  memcpy(&record.lifecycleFlags, &flags, sizeof flags);
  return WriteElementTimeStamp(S().unit, level, element, TimeSegment(level), record);
}

// The position file over the reset selection, read as stored (the reset's type-less text kept
// for a file without a type).
void LoadSelectionFile(CableEditorState& e) {
  // The text is copied out because the load gets e.selection itself as its target, the very struct
  // the text stands in. One byte less than the field is copied, which leaves the terminating zero
  // in place.
  char noType[kCableNameSize] = {0};
  memcpy(noType, e.selection.typeName, kCableNameSize - 1);
  LoadCableSelection(e.stateFile, e.selection, noType);
}

bool IsOpticalType(int type) { return IsOpticalCableType(S().unit, type); }

void LoadTypeList() {
  CableEditorState& e = S();
  memset(&e.types, 0, sizeof e.types);
  int count = 0;
  if (DataNameListBE_Version(e.unit, 0, sizeof e.types, sizeof(CableListItem), kCableItems, &e.types, 1, &count,
                             kCableTypeTag, sizeof kCableTypeTag) < 0)
    count = 0;
  // The count comes from the stored list and is held in 0..kCableItems, since the loops over the
  // rows trust it as the bound of the fixed array. A failed read leaves an empty list.
  e.typeCount = count < 0 ? 0 : count > kCableItems ? kCableItems : count;
}

void LoadConstructionList() {
  CableEditorState& e = S();
  memset(&e.constructions, 0, sizeof e.constructions);
  e.constructionCount = 0;
  // The list is stored per type, with the type's element number as its key, so the type has to be
  // selected before this runs. Without a type the list stays empty.
  if (e.selection.type < 1) return;
  int count = 0;
  if (DataNameListBE_Version(e.unit, 1, sizeof e.constructions, sizeof(CableListItem), kCableItems, &e.constructions,
                             e.selection.type, &count, kCableConstructTag, sizeof kCableConstructTag) < 0)
    count = 0;
  e.constructionCount = count < 0 ? 0 : count > kCableItems ? kCableItems : count;
}

// The kept element when the list still holds it, else the first (or none).
void KeepOrSelectFirst(int level, bool keep) {
  const int kept = keep ? Current(level) : -1;
  const int row = kept >= 1 ? RowOf(level, kept) : -1;
  // The name is taken from the list again and not from the selection, because the selection may
  // come from a state file written before the element was renamed.
  if (row >= 0)
    SetCurrent(level, kept, Items(level)[row].name);
  else if (Count(level) > 0)
    SetCurrent(level, Items(level)[0].element, Items(level)[0].name);
  else
    SetCurrent(level, -1, nullptr);
}

// Drops changes of the record that were not yet written. Callers that want to keep typed values
// run StoreCableFields before they move the selection and come here.
void ReadCurrentRecord() {
  S().recordChanged = false;
  if (S().selection.construction < 1)
    ClearCableTypeRecord();
  else
    ReadCableTypeRecord(S().unit, S().selection.construction);
}

// The steps build on each other: the list is loaded for the new type, the construction is chosen
// from that list, and the record is read for that construction. Passing true keeps the selected
// construction when the list still holds it; false takes the first one.
void TypeBecameCurrent(bool keepConstruction) {
  S().typeFlags = ReadFlags(1, S().selection.type);
  S().optical = IsOpticalType(S().selection.type);
  LoadConstructionList();
  KeepOrSelectFirst(2, keepConstruction);
  ReadCurrentRecord();
}

// ---- Fields ----

std::string DialogText(HWND dialog, int control, int chars) {
  // The extra byte is for the terminating zero, so up to chars characters are returned and longer
  // input is cut.
  std::vector<char> text(static_cast<size_t>(chars) + 1, 0);
  GetDlgItemTextA(dialog, control, text.data(), chars + 1);
  return text.data();
}

int TypedInt(HWND dialog, int control) { return atoi(DialogText(dialog, control, 16).c_str()); }
// The conversion stops at the first character that is not part of the number, so the unit shown by
// ShowDiameter does no harm: 12.5 [mm] is read as 12.5. Text that does not start with a number
// gives 0, which StoreCableFields raises to 1.
double TypedDouble(HWND dialog, int control) { return atof(DialogText(dialog, control, 20).c_str()); }

void ShowCount(HWND dialog, int count) {
  char text[16];
  snprintf(text, sizeof text, "%i", count);
  SetDlgItemTextA(dialog, kCoreCount, text);
}

void ShowDiameter(HWND dialog, double diameter) {
  char text[40] = {0};
  qm_sprintf(text, "%.1f [mm]", diameter);
  SetDlgItemTextA(dialog, kDiameter, text);
}

// Tells three cases apart. With neither number nor maker the end is unassigned and dashes are
// shown. With a number such as 57 but no maker the bracketed text is shown. Otherwise the maker's
// name itself appears, read from at most 24 bytes.
std::string MakerText(int end) {
  const uint8_t* maker = Record().endMakers[end];
  if (Record().endMaterials[end] <= 0 && maker[0] == 0) return " ---";
  if (maker[0] == 0) return "<L\xe9tes\xedtm\xe9ny>";
  return NameOf(reinterpret_cast<const char*>(maker), 24);
}

// The first byte decides. An end with a maker has its code field locked by ShowCableFields, skips
// the material lookup in StoreEndCode, and is kept when a take-over clears the maker-less ends.
bool HasMakerName(int end) { return Record().endMakers[end][0] != 0; }

// Enables the commands from the write permission, the selection and the list sizes. The handlers
// check permission and selection again themselves, so a button state left over from before the
// last Refresh does not let a command through.
void ShowButtons(HWND dialog) {
  const bool w = Writable();
  const bool type = S().selection.type >= 1;
  const bool construction = S().selection.construction >= 1;
  Enable(dialog, kNewType, w && S().typeCount < kCableItems - 1);
  Enable(dialog, kRenameType, w && type);
  Enable(dialog, kSortTypes, w && S().typeCount >= 2);
  Enable(dialog, kDeleteType, w && type);
  Enable(dialog, kOpticalData, w && type);
  Enable(dialog, kNewConstruction, w && type && S().constructionCount < kCableItems);
  Enable(dialog, kRenameConstruction, w && construction);
  Enable(dialog, kSortConstructions, w && S().constructionCount >= 2);
  Enable(dialog, kDeleteConstruction, w && construction);
  Enable(dialog, kTakeOver, w && type);
  for (int id : {kArticleCode, kCoreCount, kCoresUp, kCoresDown, kDiameter, kDiameterUp, kDiameterDown, kChooseEnd1,
                 kChooseEnd2, kCoreNames})
    Enable(dialog, id, w && construction);
  // Cost entry depends on the construction alone and so stays reachable without write permission;
  // its command handler checks the same single condition.
  Enable(dialog, kCostEntry, construction);
  Enable(dialog, kCheckDataBase, w);
}

void FillList(HWND dialog, int level) {
  HWND box = GetDlgItem(dialog, level == 1 ? kTypeList : kConstructionList);
  if (!box) return;
  SendMessageA(box, LB_RESETCONTENT, 0, 0);
  // Rows are added in the order of the array, and the selection handlers use the list box row as
  // an index into that array. The box must therefore keep insertion order and must not sort by
  // itself.
  for (int row = 0; row < Count(level); ++row)
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(NameOf(Items(level)[row].name, kCableNameSize).c_str()));
  const int row = RowOf(level, Current(level));
  // Setting the selection by message sends no LBN_SELCHANGE, so refilling a list does not run the
  // selection handlers again.
  if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  SetDlgItemTextA(dialog, level == 1 ? kTypeName : kConstructionName, CurrentNameOf(level).c_str());
}

// Redraws the dialog from the state and stores nothing, so it replaces whatever was typed and not
// yet stored. With a null dialog it does nothing.
void Refresh(HWND dialog) {
  if (!dialog) return;
  FillList(dialog, 1);
  FillList(dialog, 2);
  SetDlgItemTextA(dialog, kOpticalMark, S().optical ? kOpticalText : "-");
  ShowCableFields(dialog, false);
  ShowButtons(dialog);
}

void StampSignature() { StampMasterDataSignature(S().dialog, S().unit, 5, common::kCableSignature); }

// An end's typed code (end 0 or 1): true when the record changed.
bool StoreEndCode(HWND dialog, int end) {
  // Text 0 of the record is the cable's own article code; texts 1 and 2 are the codes of end 0 and
  // end 1.
  char* stored = Record().texts[1 + end];
  const std::string typed = DialogText(dialog, end == 0 ? kEndCode1 : kEndCode2, ARTICLE_CODE_BYTES - 1);
  // An empty field, a text starting with a question mark and an unchanged code all leave the
  // record as it is.
  if (typed.empty() || typed[0] == '?' || typed == NameOf(stored, ARTICLE_CODE_BYTES)) return false;
  // Without a maker the code must be found as a material. An unknown one is reported and the field
  // is set back to the stored code. With a maker the code is taken as typed, without a lookup.
  if (!HasMakerName(end)) {
    int number = 0;
    if (!ResolveEndMaterialCode(typed.c_str(), &number)) {
      StrovanBoxQuestion(dialog, Resources(), 161, typed.c_str(), 16, 0);
      SetDlgItemTextA(dialog, end == 0 ? kEndCode1 : kEndCode2, NameOf(stored, ARTICLE_CODE_BYTES).c_str());
      return false;
    }
    // In scope kScopeQualified the lookup accepts every non-empty code but gives number 0. The end
    // then keeps the material number it had and gets the new code alone.
    if (number > 0) Record().endMaterials[end] = number;
  }
  common::CopyFieldText(stored, ARTICLE_CODE_BYTES, typed.c_str(), ARTICLE_CODE_BYTES - 1);
  return true;
}

// Code, material number and maker reference describe one choice and are emptied together. This
// changes the record in memory; writing it is left to the caller.
void ClearEnd(int end) {
  memset(Record().texts[1 + end], 0, ARTICLE_CODE_BYTES);
  Record().endMaterials[end] = 0;
  memset(Record().endMakers[end], 0, sizeof Record().endMakers[end]);
}

// Spin of a field: the typed value moved by step and held in 1..limit (a beep at the limit).
void Spin(HWND dialog, bool cores, int step) {
  // Works on the text in the field, not on the record, so a value typed just before the click is
  // the one that is stepped. A count typed as 0 and stepped down gives -1, beeps and is shown as
  // 1.
  double value = cores ? TypedInt(dialog, kCoreCount) : TypedDouble(dialog, kDiameter);
  const double limit = cores ? kCableCoreCount : kMaxCableDiameter;
  value += step;
  if (value > limit) {
    MessageBeep(0);
    value = limit;
  } else if (value < 1) {
    MessageBeep(0);
    value = 1;
  }
  // The result goes into the edit field alone. The record takes it over at the next
  // StoreCableFields, which reads the field.
  if (cores)
    ShowCount(dialog, static_cast<int>(value));
  else
    ShowDiameter(dialog, value);
}

// ---- Elements ----

// The code of a construction regenerated when it is replaceable; true when it changed.
bool RegenerateCode(int element) {
  // A code that does not count as replaceable is left alone. The generated one is made from the
  // element number, so the element must already be known. Writing the record to the database is
  // the caller's step, done when this returns true.
  if (!IsReplaceableArticleCode(Record().texts[0])) return false;
  char code[ARTICLE_CODE_BYTES] = {0};
  MakeGeneratedArticleCode(code, kCableCodeLetter, element, S().unit);
  memcpy(Record().texts[0], code, ARTICLE_CODE_BYTES);
  return true;
}

int WriteConstructionCost(int element) {
  return WriteCostData(S().unit, 2, element, kConstructionCostSegment);
}

std::vector<std::string> NamesOf(int level) {
  std::vector<std::string> names;
  for (int row = 0; row < Count(level); ++row) names.push_back(NameOf(Items(level)[row].name, kCableNameSize));
  return names;
}

// A new element starts with an empty name and is asked for the name alone. A rename starts with
// the current name and lets the flags be changed in the same dialog.
int AskName(HWND dialog, HWND anchor, int level, bool isNew, char* name, int32_t* flags) {
  const std::string current = isNew ? std::string() : CurrentNameOf(level);
  common::CopyFieldText(name, kCableNameSize, current.c_str(), kCableNameSize - 1);
  return isNew ? AskElementName(dialog, anchor, name, kCableNameSize)
               : AskElementNameAndFlags(dialog, anchor, name, kCableNameSize, flags);
}

// The name dialog until a name neither empty nor in the list (or only flags changed on a rename):
// 1 a new name, 2 only the flags changed, 0 cancelled.
int AskUniqueName(HWND dialog, HWND anchor, int level, bool isNew, char* name, int32_t oldFlags, int32_t* flags) {
  for (;;) {
    *flags = oldFlags;
    if (AskName(dialog, anchor, level, isNew, name, flags) != 1) return 0;
    if (!name[0]) {
      StrovanBoxQuestion(dialog, Resources(), 210, "", 16, 0);
      continue;
    }
    // On a rename the element's own name is in the list too. Leaving the name and changing the
    // flags from 0 to 1 therefore gives 2; leaving both brings the message and another round.
    if (NameInList(level, name)) {
      if (!isNew && *flags != oldFlags) return 2;
      StrovanBoxQuestion(dialog, Resources(), 203, name, 16, 0);
      continue;
    }
    return 1;
  }
}

void Repaint(HWND dialog, int control) {
  if (HWND box = dialog ? GetDlgItem(dialog, control) : nullptr) InvalidateRect(box, nullptr, TRUE);
}

// The row must lie in 0..count-1. With five items and row 2, the 5 - 2 - 1 = 2 items behind it
// move down and slot 4 is zeroed, so no stale element remains behind the new count.
void RemoveRow(int level, int row) {
  CableListItem* items = Items(level);
  int& count = level == 1 ? S().typeCount : S().constructionCount;
  memmove(&items[row], &items[row + 1], sizeof(CableListItem) * static_cast<size_t>(count - row - 1));
  --count;
  memset(&items[count], 0, sizeof(CableListItem));
}

// After a delete at row: the row now there, else the last one, else none.
void SelectNeighbour(int level, int row) {
  const int count = Count(level);
  // Count must already be the one after RemoveRow. If three items are left and row 3 was deleted,
  // row 2 is taken; a row of -1, for an element that was not in the list, also leads to the last
  // item.
  const int next = count == 0 ? -1 : row >= 0 && row < count ? row : count - 1;
  if (next < 0) {
    SetCurrent(level, -1, nullptr);
    return;
  }
  char name[kCableNameSize] = {0};
  if (DataBaseNameRead(S().unit, level, Items(level)[next].element, name, kCableNameSize) < 0) name[0] = 0;
  SetCurrent(level, Items(level)[next].element, name[0] ? name : EmptyName(level));
}

// The text resource serves as a printf format and may hold one %s for the name. When the resource
// is missing, the bare name is used. Results longer than the buffer are cut.
std::string ConfirmText(int stringId, const std::string& name) {
  char format[200] = {0};
  LoadStringA(Resources(), static_cast<UINT>(stringId), format, sizeof format);
  char text[300] = {0};
  snprintf(text, sizeof text, format[0] ? format : "%s", name.c_str());
  return std::string(text) + "\n";
}

// ---- Ends and take-over ----

// The scope flags of the material picker of an end: the database the editor works on, when in use.
int EndPickerFlags() {
  const datascope::ScopeState& scopes = datascope::Scope();
  switch (Scope()) {
    case datascope::kScopeProject: return ProjectOpen() ? 34 : 32;
    case datascope::kScopeWorkspace: return scopes.workInUse ? 40 : 32;
    case datascope::kScopeCentral: return scopes.centerInUse ? 36 : 32;
    default: return 32;
  }
}

// Buttons 1225 and 1226: the end's material chosen in the selection library's material picker;
// its code, number and maker reference go into the record.
void ChooseEndMaterial(HWND dialog, int end) {
  if (!Writable() || S().selection.construction < 1) {
    MessageBeep(0);
    return;
  }
  CableTypeRecord& r = Record();
  int group = 0, material = r.endMaterials[end];
  char groupName[kNameSize] = {0}, name[kNameSize] = {0}, code[ARTICLE_CODE_BYTES] = {0};
  uint8_t maker[sizeof r.endMakers[end]] = {0};
  // A cancelled picker leaves the field and the record as they were, because it filled local
  // variables only.
  if (!SelectMaterialFromMasterData(dialog, &group, &material, groupName, name, nullptr, code, 0,
                                    reinterpret_cast<char*>(maker), EndPickerFlags(), 0))
    return;
  code[ARTICLE_CODE_BYTES - 1] = 0;
  SetDlgItemTextA(dialog, end == 0 ? kEndCode1 : kEndCode2, code);
  // Choosing the same material again must not mark the record as changed, so maker, number and
  // code are compared first.
  if (memcmp(maker, r.endMakers[end], sizeof maker) != 0 || material != r.endMaterials[end] ||
      NameOf(r.texts[1 + end], ARTICLE_CODE_BYTES) != code) {
    memcpy(r.endMakers[end], maker, sizeof maker);
    r.endMaterials[end] = material;
    // The picked code is the material's own: it needs no lookup in the workspace materials.
    common::CopyFieldText(r.texts[1 + end], ARTICLE_CODE_BYTES, code, ARTICLE_CODE_BYTES - 1);
    // The choice is in memory now; the next StoreCableFields sees this mark and writes the record
    // even if no typed field differs.
    S().recordChanged = true;
  }
  ShowCableFields(dialog, false);
}

// The store a picked construction comes from: the manufacturer's unit (kept open), or the cable
// store of the centre, the data folder or the open project opened as unit 12. 0 after a message.
int OpenTakeOverSource(HWND dialog, const KindEntryHold& hold) {
  const int kind = hold.LiftType();
  if (kind == 4) return ChosenManufacturerUnit(dialog, kCableManufacturerIndex);
  std::string folder;
  if (kind == 2) folder = ScopeFolder(datascope::kScopeCentral);
  else if (kind == 1) folder = ScopeFolder(datascope::kScopeWorkspace);
  else if (kind == 0 && ProjectOpen()) folder = ScopeFolder(datascope::kScopeProject);
  // An empty folder means that the picked kind has no database behind it, for instance a project
  // pick while no project is open.
  if (folder.empty()) {
    MessageBoxA(dialog, "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!", "ERROR",
                MB_OK | MB_ICONSTOP);
    return 0;
  }
  // The take-over unit is one fixed unit number, so whatever is still open on it is closed before
  // the next file is opened there.
  CloseTakeOverUnit();
  if (OpenMasterDataFile(kTakeOverUnit, folder.c_str(), kCableKind, kCableBaseName, common::kCableSignature, 0) < 0)
    return 0;
  return kTakeOverUnit;
}

// The source construction's record and cost record, both read before the target is touched.
struct CableSource {
  CableTypeRecord record = {};
  CostDataRecord cost = {};
};

// Both reads go through the shared element records and so replace the editor's current cable and
// cost data. The results are copied out, and the caller reads its own record back afterwards.
bool ReadCableSource(int unit, int construction, CableSource* out) {
  if (ReadCableTypeRecord(unit, construction) < 0) return false;
  memcpy(&out->record, &Record(), sizeof out->record);
  if (ReadCostData(unit, 2, construction, kConstructionCostSegment) < 0) return false;
  memcpy(&out->cost, &common::ElementRecords().cost, sizeof out->cost);
  return true;
}

// A free construction element: the preferred number outside scope 3 when it is free, else the
// first free one.
int FreeConstructionElement(int preferred) {
  int element = -1;
  // The search starts at the preferred number and returns the first free one from there. If 17 is
  // wanted but taken, it may return 18; that is not the wanted number, so the search starts again
  // from 1.
  if (Scope() != datascope::kScopeQualified && preferred >= 1 &&
      DataBaseFirstEmpty(S().unit, 2, preferred, &element) >= 0 && element == preferred)
    return element;
  if (DataBaseFirstEmpty(S().unit, 2, 1, &element) < 0) return -1;
  return element;
}

// Names the element, gives it four segments and stores the current type's number in segment 2 as
// its parent, so the type must be selected beforehand. The first step that fails ends it with its
// negative result.
int CreateConstructionAt(int element, const char* name) {
  const int unit = S().unit;
  int result = DataBaseNameWrite(unit, 2, element, name);
  if (result < 0) return result;
  if ((result = DataBaseSetSegmens(unit, 2, element, 4)) < 0) return result;
  const int16_t parent = S().selection.type;
  return DataBaseSegmensWrite(unit, 2, element, 2, &parent, sizeof parent);
}

using SetKabelTipusProc = pickora_exports::SetKabelTipusProc;

// Button 1219: a construction of another database taken into the current type.
int TakeOverCable(HWND dialog, HWND anchor) {
  CableEditorState& e = S();
  if (!Writable() || e.selection.type < 1) {
    MessageBeep(0);
    return 0;
  }
  const int flags = GetTakeOverSourceFlags(dialog, kCableManufacturerIndex);
  // No source was chosen, so it ends before anything has been stored or opened.
  if (flags == 0) return 0;
  // OpenTakeOverSource asks this object which kind of database the pick was lifted from, so it has
  // to exist before the picker runs and live until the source is open.
  KindEntryHold hold(kCableManufacturerIndex);
  short type = -1, construction = -1;
  int third = 0;
  char typeName[32] = {0}, name[32] = {0};
  const int chosen = common::CallPickora<SetKabelTipusProc>(dialog, "SetKabelTipus", [&](SetKabelTipusProc pick) {
    return pick(dialog, &type, &construction, &third, typeName, name, nullptr, nullptr, flags, nullptr);
  });
  name[kCableNameSize - 1] = 0;
  if (!chosen || type < 1 || construction < 1 || !name[0]) return 0;

  // The typed fields belong to the construction still selected. They are stored now because
  // reading the source replaces the shared record they are compared with.
  StoreCableFields(dialog);
  const int source = OpenTakeOverSource(dialog, hold);
  if (source < 1) return 0;
  CableSource picked;
  const bool read = ReadCableSource(source, construction, &picked);
  // The unit opened for the take-over is closed again, while a manufacturer's own unit stays open.
  if (source == kTakeOverUnit) CloseTakeOverUnit();
  // Brings the editor's own record back into the shared buffer, also when the source could not be
  // read, so that fields and record agree again.
  ReadCurrentRecord();
  if (!read) return 0;

  int target = -1;
  // The name already exists in this type. Cancel ends the take-over, keep makes the existing
  // construction the target to be overwritten, and any other answer goes on to create a new
  // element under the name the dialog left in the buffer.
  if (NameInList(2, name)) {
    MessageBeep(0);
    const int answer = AskTakeOverName(dialog, anchor, name, NamesOf(2), kCableNameSize);
    if (answer == kTakeOverCancel) return 0;
    if (answer == kTakeOverKeep)
      for (int row = 0; row < e.constructionCount; ++row)
        if (strncmp(e.constructions.items[row].name, name, kCableNameSize) == 0) target = e.constructions.items[row].element;
  }
  if (target < 1) {
    if (e.constructionCount >= kCableItems) {
      StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
      return 0;
    }
    // The number the construction had in its source is tried first.
    target = FreeConstructionElement(construction);
    if (target < 1 || CreateConstructionAt(target, name) < 0) return 0;
    CableListItem& item = e.constructions.items[e.constructionCount++];
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(target);
    memcpy(item.name, name, kCableNameSize);
  }
  SetCurrent(2, target, name);
  MarkChanged();
  if (DataBaseNameWrite(e.unit, 2, target, name) < 0) return 0;

  CableTypeRecord& r = Record();
  // From here on the shared record holds the source's data. The code is made anew for the target's
  // number where it is replaceable.
  memcpy(&r, &picked.record, sizeof r);
  RegenerateCode(target);
  // In this scope an end is kept only together with a maker; ends without one lose code, number
  // and maker reference. The price rows of the cost record are treated alike further down.
  if (Scope() == datascope::kScopeQualified)
    for (int end = 0; end < 2; ++end)
      if (!HasMakerName(end)) ClearEnd(end);
  if (WriteCableTypeRecord(e.unit, target) < 0) return 0;
  e.recordChanged = false;
  StampSignature();

  CostDataRecord& cost = common::ElementRecords().cost;
  memcpy(&cost, &picked.cost, sizeof cost);
  if (Scope() == datascope::kScopeQualified) DropUnmakeredPriceRows();
  // Flag value 1 has the description rebuilt from the current type name and the new construction
  // name. With another value the text from the source stays.
  if (cost.flag == 1) BuildCableCostDescription(CurrentNameOf(1).c_str(), name);
  CopyDatabaseMakerIntoCost(e.unit);
  WriteConstructionCost(target);

  // Saving the list reads each name back from the database, so the element has to be created and
  // named before this.
  SaveConstructionList();
  Refresh(dialog);
  return 1;
}

// ---- The dialog ----

void InitEditorDialog(HWND dialog) {
  CableEditorState& e = S();
  e.dialog = dialog;
  // Reset for each opened dialog, so the version check runs once per opening.
  e.versionCheckStarted = false;
  SetNewHwnd(dialog);
  // The code fields accept one character less than their record fields, which keeps room for the
  // terminating zero.
  SendDlgItemMessageA(dialog, kArticleCode, EM_LIMITTEXT, ARTICLE_CODE_BYTES - 1, 0);
  SendDlgItemMessageA(dialog, kEndCode1, EM_LIMITTEXT, ARTICLE_CODE_BYTES - 1, 0);
  SendDlgItemMessageA(dialog, kEndCode2, EM_LIMITTEXT, ARTICLE_CODE_BYTES - 1, 0);
  SendDlgItemMessageA(dialog, kCoreCount, EM_LIMITTEXT, 3, 0);
  SendDlgItemMessageA(dialog, kDiameter, EM_LIMITTEXT, 10, 0);
  SetToolTipWindow(&Tips(), dialog, kChooseEnd1, kChooseEndTip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&Tips(), dialog, kChooseEnd2, kChooseEndTip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&Tips(), dialog, kClearEnd1, kClearEnd1Tip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&Tips(), dialog, kClearEnd2, kClearEnd2Tip, TOOLTIP_SOURCE_MODULE);
  datascope::InitDataBaseScopeFromState(Scope());
  // The brush is kept for WM_CTLCOLORSTATIC and deleted in WM_DESTROY. Its colour depends on
  // whether the combo offers one scope or several.
  e.scopeBrush = CreateSolidBrush(datascope::FillDataBaseScopeCombo(dialog) == 1 ? kSingleScopeColour : kScopeColour);
  common::MasterData().stampedLevel = common::MasterData().versionLevel;
  ShowMasterDataVersionInTitle(dialog);
  Refresh(dialog);
}

void OnTypeSelection(HWND dialog) {
  const LRESULT row = SendDlgItemMessageA(dialog, kTypeList, LB_GETCURSEL, 0, 0);
  if (S().typeCount == 0 || row < 0 || row >= S().typeCount) return;
  // Must come before SetCurrent and TypeBecameCurrent: the fields still show the old construction,
  // and StoreCableFields writes to whichever construction is selected.
  StoreCableFields(dialog);
  SetCurrent(1, S().types.items[row].element, S().types.items[row].name);
  TypeBecameCurrent(false);
  MarkChanged();
  Refresh(dialog);
}

void OnConstructionSelection(HWND dialog) {
  const LRESULT row = SendDlgItemMessageA(dialog, kConstructionList, LB_GETCURSEL, 0, 0);
  if (S().constructionCount == 0 || row < 0 || row >= S().constructionCount) return;
  StoreCableFields(dialog);
  SetCurrent(2, S().constructions.items[row].element, S().constructions.items[row].name);
  ReadCurrentRecord();
  MarkChanged();
  Refresh(dialog);
}

// Hands SortNameList the raw array with item size and name offset, so one routine can sort
// different item types. The selection holds an element number, not a row, and so stays valid;
// Refresh finds its new row.
void SortList(HWND dialog, HWND anchor, int level) {
  SortRequest request;
  request.items = Items(level);
  request.itemSize = sizeof(CableListItem);
  request.count = Count(level);
  request.nameOffset = offsetof(CableListItem, name);
  request.current = RowOf(level, Current(level));
  request.write = [level] { return (level == 1 ? SaveCableTypeList() : SaveConstructionList()) >= 0; };
  request.reload = [level] { level == 1 ? LoadTypeList() : LoadConstructionList(); };
  if (SortNameList(dialog, anchor, request) == 1) Refresh(dialog);
}

void EditOpticalData(HWND dialog) {
  // The picker runs its own message loop, so the command could arrive again while it is open. The
  // static flag turns such a second call away.
  static bool running = false;
  const int type = S().selection.type;
  if (running || type < 1 || !Writable()) return;
  running = true;
  SendDlgItemMessageA(dialog, kOpticalData, BM_SETSTATE, 1, 0);
  CableOpticalData data = {};
  LoadCableOpticalData(S().unit, type, &data);
  if (PickCableOpticalData(dialog, &data) == 1 && SaveCableOpticalData(S().unit, type, data)) {
    StampSignature();
    SaveCableTypeList();
    // The mark is worked out again from the database, so the data must be saved first.
    S().optical = IsOpticalType(type);
    QualifiedVersions versions = {};
    SaveQualifiedDataVersions(-1, -1, 2, S().unit, &versions);
    Refresh(dialog);
  }
  SendDlgItemMessageA(dialog, kOpticalData, BM_SETSTATE, 0, 0);
  running = false;
}

void EditCoreNames(HWND dialog) {
  if (S().selection.construction < 1 || !Writable()) return;
  // The core names change the record without changing an edit field. The mark makes the
  // StoreCableFields below write the record.
  if (OpenCoreColours(dialog)) S().recordChanged = true;
  StoreCableFields(dialog);
}

// Another manufacturer database chosen in the scope combo: the fields stored, the selection saved,
// the chosen database opened with its selection, lists and construction record, and its versions
// checked again. False ends the editor.
bool SwitchManufacturerDataBase(HWND dialog) {
  CableEditorState& e = S();
  if (datascope::ScopeCombo().current != datascope::kManufacturerData) return true;
  const int slot = datascope::SelectedManufacturerSlot(dialog);
  if (slot < 0) return true;
  // Fields and selection must be saved while unit and stateFile still point to the old database;
  // afterwards they would go into the new one.
  StoreCableFields(dialog);
  if (!e.stateFile.empty()) SaveDataState(e.stateFile.c_str(), &e.selection, sizeof e.selection);
  int write = 1;
  if (datascope::SelectQualifiedManufacturerDataBase(dialog, slot, &write) != 0) return false;
  e.unit = datascope::ScopeCombo().chosenUnit;
  common::MasterData().currentUnit = e.unit;
  e.stateFile = datascope::ScopeCombo().stateFile;
  // Reset first, so that a state file that cannot be read leaves an empty selection and not the
  // element numbers of the previous database.
  ResetCableSelection();
  LoadSelectionFile(e);
  e.selection.changed = 255;
  LoadCableLists();
  Refresh(dialog);
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, -1, -1, 2, e.unit, &versions);
  return true;
}

void CloseEditor(HWND dialog, INT_PTR result) { EndDialog(dialog, result); }

INT_PTR Command(HWND dialog, int id, int code) {
  HWND anchor = GetDlgItem(dialog, id);
  switch (id) {
    case kTypeList:
      if (code == LBN_SELCHANGE) OnTypeSelection(dialog);
      return 1;
    case kConstructionList:
      if (code == LBN_SELCHANGE) OnConstructionSelection(dialog);
      return 1;
    case kNewType: NewOrRenameCableType(dialog, anchor, true); return 1;
    case kRenameType: NewOrRenameCableType(dialog, anchor, false); return 1;
    case kSortTypes: SortList(dialog, anchor, 1); return 1;
    case kDeleteType: DeleteCableType(dialog); return 1;
    case kNewConstruction: NewOrRenameConstruction(dialog, anchor, true); return 1;
    case kRenameConstruction: NewOrRenameConstruction(dialog, anchor, false); return 1;
    case kSortConstructions: SortList(dialog, anchor, 2); return 1;
    case kDeleteConstruction: DeleteConstruction(dialog); return 1;
    case kTakeOver: TakeOverCable(dialog, anchor); return 1;
    case kCoresUp: Spin(dialog, true, 1); return 1;
    case kCoresDown: Spin(dialog, true, -1); return 1;
    case kDiameterUp: Spin(dialog, false, 1); return 1;
    case kDiameterDown: Spin(dialog, false, -1); return 1;
    case kChooseEnd1: ChooseEndMaterial(dialog, 0); return 1;
    case kChooseEnd2: ChooseEndMaterial(dialog, 1); return 1;
    case kClearEnd1:
    case kClearEnd2:
      if (!Writable() || S().selection.construction < 1) return 1;
      ClearEnd(id == kClearEnd1 ? 0 : 1);
      S().recordChanged = true;
      StoreCableFields(dialog);
      ShowCableFields(dialog, false);
      return 1;
    // The fields are stored when the focus leaves them, not at each keystroke, so half-typed codes
    // are not looked up.
    case kArticleCode: case kCoreCount: case kDiameter: case kEndCode1: case kEndCode2:
      if (code == EN_KILLFOCUS && Writable()) StoreCableFields(dialog);
      return 1;
    case kCoreNames: EditCoreNames(dialog); return 1;
    case kOpticalData: EditOpticalData(dialog); return 1;
    case kScopeCombo:
      if (code == CBN_SELCHANGE && !SwitchManufacturerDataBase(dialog)) CloseEditor(dialog, 0);
      return 1;
    case kCostEntry:
      if (S().selection.construction >= 1) KoltsegMegadas(dialog, S().unit, 2, S().selection.construction, 3, 1, 1);
      return 1;
    case kCheckDataBase:
      StoreCableFields(dialog);
      CheckDataBaseCommand(dialog);
      return 1;
    case kCostList: OpenListInEditor("KabelKoltseg"); return 1;
    case kElementList: OpenListInEditor("KabelElem"); return 1;
    case kStoreData:
      ShowStoreData(dialog);
      return 1;
    case kHelp: dialogmodule::OpenModuleHelpTopic(kCableHelpTopic); return 1;
    case kAbout: BoxAbout(dialog, Resources(), 1, kModuleVersion); return 1;
    case IDOK:
      if (Writable()) StoreCableFields(dialog);
      CloseEditor(dialog, 1);
      return 1;
    // Cancel stores nothing more but also undoes nothing: fields stored on losing focus, new,
    // renamed and deleted elements are already in the database.
    case IDCANCEL: CloseEditor(dialog, 0); return 1;
    default: return 0;
  }
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  switch (item->CtlID) {
    case kScopeCombo: datascope::DrawDataBaseScopeItem(item); return;
    case kCoresUp: case kDiameterUp: DrawIncrementButton(S().dialog, item, true); return;
    case kCoresDown: case kDiameterDown: DrawIncrementButton(S().dialog, item, false); return;
    case kVersionTrigger:
      // The first painting of this control starts the timer, which puts the version check after
      // the dialog has become visible. The flag keeps later paintings from starting it again.
      if (!S().versionCheckStarted) SetTimer(S().dialog, kVersionTimer, 10, nullptr);
      S().versionCheckStarted = true;
      return;
    default: break;
  }
  const int level = item->CtlID == kTypeList ? 1 : item->CtlID == kConstructionList ? 2 : 0;
  if (!level) return;
  const int row = static_cast<int>(item->itemID);
  // For an empty list Windows sends the item id -1 to have the focus drawn. It falls outside the
  // range like a row past the end and is drawn without a name.
  const bool beyond = row < 0 || row >= Count(level);
  const std::string name = beyond ? std::string() : NameOf(Items(level)[row].name, kCableNameSize);
  // A construction is marked for its own flags and also for those of its type, which is why a
  // change of the type's flags repaints the construction list.
  const bool flagged = !beyond && (Items(level)[row].lifecycle != 0 || (level == 2 && S().typeFlags != 0));
  DrawCableListRow(item, beyond ? nullptr : name.c_str(), flagged, level == 1 && !beyond && IsOpticalType(Items(1)[row].element),
                   level);
}

void VersionCheck(HWND dialog) {
  // The timer is stopped first, since it would fire again every 10 ms while the check is showing a
  // message. The trigger control is then disabled and hidden, having done its work.
  KillTimer(dialog, kVersionTimer);
  HWND trigger = GetDlgItem(dialog, kVersionTrigger);
  if (trigger) {
    EnableWindow(trigger, FALSE);
    ShowWindow(trigger, SW_HIDE);
  }
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, -1, -1, 2, S().unit, &versions);
}

INT_PTR CALLBACK CableDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IncrementTimerMessage(dialog, message, wParam)) return 1;
  switch (message) {
    case WM_INITDIALOG: InitEditorDialog(dialog); return 1;
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      if (wParam == kVersionTimer) VersionCheck(dialog);
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return 1;
    case WM_SETCURSOR:
      CallToolTipWindow(&Tips(), dialog, wParam, lParam);
      return 0;
    // Windows sends this for owner-drawn list and combo boxes before WM_INITDIALOG, so the heights
    // must not depend on anything set up there.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = m->CtlID == kScopeCombo ? 20 : 13;
      return 1;
    }
    case WM_DRAWITEM: DrawRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 1;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if ((id == kScopeStatic || id == kScopeStatic2) && S().scopeBrush) {
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // WM_CTLCOLORSTATIC is one of the messages whose result a dialog procedure returns
        // directly. The brush has to stay alive as long as the dialog may be painted.
        return reinterpret_cast<INT_PTR>(S().scopeBrush);
      }
      return 0;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kCableHelpTopic); return 1;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      // The brush belongs to the editor, and Windows does not delete it with the window. The
      // cleared pointers show that no dialog is open any more.
      if (S().scopeBrush) DeleteObject(S().scopeBrush);
      S().scopeBrush = nullptr;
      S().dialog = nullptr;
      return 0;
    default: return 0;
  }
}

}  // namespace

CableEditorState& CableEditor() {
  static CableEditorState state;
  return state;
}

void ResetCableSelection() {
  CableEditorState& e = S();
  e.selection.changed = 255;
  char typeName[kCableNameSize] = {0};
  VrSysString(109, typeName, kCableNameSize - 1);
  SetCurrent(1, -1, nullptr);
  // SetCurrent has just put in the placeholder of the level; the text resource, or the fixed text
  // when it is missing, replaces it. LoadSelectionFile passes this text on for a file without a
  // type.
  common::CopyFieldText(e.selection.typeName, kCableNameSize, typeName[0] ? typeName : "Nincs tipusa", kCableNameSize - 1);
  SetCurrent(2, -1, nullptr);
  e.typeCount = e.constructionCount = 0;
  memset(&e.types, 0, sizeof e.types);
  memset(&e.constructions, 0, sizeof e.constructions);
  e.typeFlags = 0;
  e.optical = false;
  e.recordChanged = false;
  ClearCableTypeRecord();
}

// Reads the number a name begins with: 12x1.5 gives 12, while NYM 3x1.5 gives 0 because it starts
// with a letter. At most six digits are taken, so the value cannot overflow. A number outside
// 1..kCableCoreCount also gives 0, meaning not known.
int CoreCountFromName(const char* name) {
  if (!name) return 0;
  while (*name == ' ') ++name;
  long value = 0;
  int digits = 0;
  for (; *name >= '0' && *name <= '9' && digits < 6; ++name, ++digits) value = value * 10 + (*name - '0');
  return digits > 0 && value >= 1 && value <= kCableCoreCount ? static_cast<int>(value) : 0;
}

void BuildCableCostDescription(const char* typeName, const char* constructionName) {
  CostDataRecord& cost = common::ElementRecords().cost;
  char label[kCostLabelChars + 1] = {0};
  // The label is padded or cut to exactly eight characters. Type NYM and construction 3x1.5 give
  // the label followed by NYM / 3x1.5; text beyond the field is cut.
  snprintf(label, sizeof label, "%-8s", kCostLabelDefault);
  const std::string text = std::string(label) + typeName + " / " + constructionName;
  common::CopyFieldText(cost.text, sizeof cost.text, text.c_str(), sizeof cost.text - 1);
  // The module's default unit is "db" followed by dots; a construction is counted in metres.
  std::string unit = NameOf(cost.quantityUnit, sizeof cost.quantityUnit);
  while (!unit.empty() && (unit.back() == '.' || unit.back() == ' ')) unit.pop_back();
  // Trailing dots and blanks are gone by now, so db.... compares as db and is replaced by metres.
  // A unit such as kg entered by the user stays.
  if (unit.empty() || unit == "db") common::CopyFieldText(cost.quantityUnit, sizeof cost.quantityUnit, "fm", 10);
  CopyDatabaseMakerIntoCost(S().unit);
}

// Keeps the rows whose line text is not empty and closes the gaps, moving all four parallel arrays
// together. With texts in rows 0 and 2, row 2 moves to row 1 and rows 2 to 11 are cleared.
void DropUnmakeredPriceRows() {
  CostDataRecord& cost = common::ElementRecords().cost;
  constexpr int kRows = 12;
  int kept = 0;
  for (int row = 0; row < kRows; ++row) {
    if (!cost.lineTexts[row][0]) continue;
    // A row already in its place is skipped, since memcpy must not be given the same memory as
    // source and target.
    if (kept != row) {
      memcpy(&cost.lineValues[kept], &cost.lineValues[row], sizeof cost.lineValues[row]);
      memcpy(cost.lineCodes[kept], cost.lineCodes[row], sizeof cost.lineCodes[row]);
      memcpy(cost.lineTexts[kept], cost.lineTexts[row], sizeof cost.lineTexts[row]);
      memcpy(&cost.lineNumbers[kept], &cost.lineNumbers[row], sizeof cost.lineNumbers[row]);
    }
    ++kept;
  }
  for (int row = kept; row < kRows; ++row) {
    memset(&cost.lineValues[row], 0, sizeof cost.lineValues[row]);
    memset(cost.lineCodes[row], 0, sizeof cost.lineCodes[row]);
    memset(cost.lineTexts[row], 0, sizeof cost.lineTexts[row]);
    memset(&cost.lineNumbers[row], 0, sizeof cost.lineNumbers[row]);
  }
}

int ResolveEndMaterialCode(const char* code, int* materialNumber) {
  if (materialNumber) *materialNumber = 0;
  if (!code || !code[0]) return 0;
  // In this scope a code is accepted without a lookup, and the number stays 0. Callers must
  // therefore read 0 as no number known, not as a failed search.
  if (Scope() == datascope::kScopeQualified) return 1;
  // The index is freed before the search so that one left from another database is not used, and
  // freed again afterwards. If the database cannot be opened, the code counts as not found.
  FreeMaterialIndex();
  constexpr int kMaterialUnit = 10;
  int found = 0;
  if (OpenMaterialDataBase(kMaterialUnit, State().scopeFolder, 1) == 0) {
    int number = 0;
    found = FindMaterialIndexByName(code, &number);
    if (found && materialNumber) *materialNumber = number;
  }
  FreeMaterialIndex();
  return found;
}

// Needs unit and selection set beforehand. A type and construction loaded from the state file stay
// selected if the database still lists them; otherwise the first entry is taken.
void LoadCableLists() {
  LoadTypeList();
  KeepOrSelectFirst(1, true);
  TypeBecameCurrent(true);
}

// Compares the fields with the record and writes it once if anything differs. Returns 1 when
// written, 0 when there was nothing to do and a negative value when the write failed.
int StoreCableFields(HWND dialog) {
  CableEditorState& e = S();
  if (!dialog || e.selection.construction < 1) return 0;
  CableTypeRecord& r = Record();
  bool changed = e.recordChanged;
  const int typedCount = TypedInt(dialog, kCoreCount);
  // The typed number is compared before it is limited. A 0 typed over a stored 1 thus counts as a
  // change: 1 is stored, the record is written, and the field shows 1 again.
  if (typedCount != r.coreCount) {
    r.coreCount = static_cast<int16_t>(typedCount < 1 ? 1 : typedCount > kCableCoreCount ? kCableCoreCount : typedCount);
    changed = true;
  }
  const std::string code = DialogText(dialog, kArticleCode, ARTICLE_CODE_BYTES - 1);
  if (!code.empty() && code[0] != '?' && code != NameOf(r.texts[0], ARTICLE_CODE_BYTES)) {
    common::CopyFieldText(r.texts[0], ARTICLE_CODE_BYTES, code.c_str(), ARTICLE_CODE_BYTES - 1);
    changed = true;
  }
  if (StoreEndCode(dialog, 0)) changed = true;
  if (StoreEndCode(dialog, 1)) changed = true;
  double diameter = TypedDouble(dialog, kDiameter);
  // The diameter is limited before the comparison, so an empty field is read as 0 and stored as 1.
  diameter = diameter < 1 ? 1 : diameter > kMaxCableDiameter ? kMaxCableDiameter : diameter;
  if (diameter != r.value62) {
    r.value62 = diameter;
    changed = true;
  }
  if (!changed) return 0;
  const int result = WriteCableTypeRecord(e.unit, e.selection.construction);
  if (result < 0) return result;
  e.recordChanged = false;
  StampSignature();
  // Only the article code and count are shown again. The other fields keep the text the user left
  // in them.
  ShowCableFields(dialog, true);
  return 1;
}

void ShowCableFields(HWND dialog, bool codeAndCountOnly) {
  if (!dialog) return;
  const CableTypeRecord& r = Record();
  ShowCount(dialog, r.coreCount);
  SetDlgItemTextA(dialog, kArticleCode, NameOf(r.texts[0], ARTICLE_CODE_BYTES).c_str());
  if (codeAndCountOnly) return;
  SetDlgItemTextA(dialog, kEndCode1, NameOf(r.texts[1], ARTICLE_CODE_BYTES).c_str());
  SetDlgItemTextA(dialog, kEndCode2, NameOf(r.texts[2], ARTICLE_CODE_BYTES).c_str());
  ShowDiameter(dialog, r.value62);
  SetDlgItemTextA(dialog, kMaker1, MakerText(0).c_str());
  SetDlgItemTextA(dialog, kMaker2, MakerText(1).c_str());
  const bool w = Writable();
  const bool construction = S().selection.construction >= 1;
  // With a maker the code belongs to the picked material, so it cannot be typed over until the end
  // is cleared.
  Enable(dialog, kEndCode1, w && construction && !HasMakerName(0));
  Enable(dialog, kEndCode2, w && construction && !HasMakerName(1));
  Enable(dialog, kClearEnd1, w && r.texts[1][0] != 0);
  Enable(dialog, kClearEnd2, w && r.texts[2][0] != 0);
}

// Names and flags are read from the database again before the list is stored, so a rename or flag
// change must be written to the element first. An element whose name cannot be read is listed
// under the placeholder text.
int SaveCableTypeList() {
  CableEditorState& e = S();
  for (int row = 0; row < e.typeCount; ++row) {
    CableListItem& item = e.types.items[row];
    char name[kCableNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, 1, item.element, name, kCableNameSize) < 0)
      common::CopyFieldText(name, kCableNameSize, kNoCableTypeText, kCableNameSize - 1);
    memcpy(item.name, name, kCableNameSize);
    item.lifecycle = ReadFlags(1, item.element);
  }
  const int result = DataNameListKI_Version(e.unit, 0, sizeof(CableListItem), &e.types, 1, e.typeCount, kCableTypeTag,
                                            sizeof kCableTypeTag);
  if (result >= 0) StampSignature();
  return result;
}

int SaveConstructionList() {
  CableEditorState& e = S();
  // Without a current type there is no key to store the list under.
  if (e.selection.type < 1) return -1;
  for (int row = 0; row < e.constructionCount; ++row) {
    CableListItem& item = e.constructions.items[row];
    char name[kCableNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, 2, item.element, name, kCableNameSize) < 0)
      common::CopyFieldText(name, kCableNameSize, kNoConstructionText, kCableNameSize - 1);
    memcpy(item.name, name, kCableNameSize);
    item.lifecycle = ReadFlags(2, item.element);
  }
  const int result = DataNameListKI_Version(e.unit, 1, sizeof(CableListItem), &e.constructions, e.selection.type,
                                            e.constructionCount, kCableConstructTag, sizeof kCableConstructTag);
  if (result >= 0) StampSignature();
  return result;
}

int NewOrRenameCableType(HWND dialog, HWND anchor, bool isNew) {
  CableEditorState& e = S();
  if (!Writable() || (!isNew && e.selection.type < 1) || (isNew && e.typeCount >= kCableItems)) {
    MessageBeep(0);
    return 0;
  }
  const int32_t oldFlags = isNew ? 0 : ReadFlags(1, e.selection.type);
  int32_t flags = oldFlags;
  char name[kCableNameSize] = {0};
  const int answer = AskUniqueName(dialog, anchor, 1, isNew, name, oldFlags, &flags);
  if (answer == 0) return 0;
  if (answer == 1 && isNew) {
    // Stores the fields of the construction still selected, before the new type clears selection
    // and record.
    StoreCableFields(dialog);
    const int element = CreateMasterElement(e.unit, 1, 1, 0, name);
    if (element < 1) return 0;
    CableListItem& item = e.types.items[e.typeCount++];
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(element);
    memcpy(item.name, name, kCableNameSize);
    SetCurrent(1, element, name);
    // A new type has no constructions, so the state TypeBecameCurrent would read is set directly
    // to empty.
    e.constructionCount = 0;
    memset(&e.constructions, 0, sizeof e.constructions);
    SetCurrent(2, -1, nullptr);
    ClearCableTypeRecord();
    e.recordChanged = false;
    e.typeFlags = 0;
    e.optical = false;
    // Stores an empty list under the new type; this works because SetCurrent has already made it
    // the current one.
    SaveConstructionList();
  } else if (answer == 1) {
    if (DataBaseNameWrite(e.unit, 1, e.selection.type, name) < 0) return 0;
    SetCurrent(1, e.selection.type, name);
  }
  // Reached with a new name as well as with changed flags alone, so both kinds of rename write the
  // flags here.
  if (!isNew && flags != oldFlags) {
    WriteFlags(1, e.selection.type, flags);
    e.typeFlags = flags;
    Repaint(dialog, kConstructionList);
  }
  MarkChanged();
  SaveCableTypeList();
  Refresh(dialog);
  return 1;
}

int NewOrRenameConstruction(HWND dialog, HWND anchor, bool isNew) {
  CableEditorState& e = S();
  const int type = e.selection.type;
  if (!Writable() || type < 1 || (!isNew && e.selection.construction < 1) ||
      (isNew && e.constructionCount >= kCableItems)) {
    MessageBeep(0);
    return 0;
  }
  const int32_t oldFlags = isNew ? 0 : ReadFlags(2, e.selection.construction);
  int32_t flags = oldFlags;
  char name[kCableNameSize] = {0};
  const int answer = AskUniqueName(dialog, anchor, 2, isNew, name, oldFlags, &flags);
  if (answer == 0) return 0;
  if (!isNew && flags != oldFlags) WriteFlags(2, e.selection.construction, flags);
  if (answer == 1 && isNew) {
    StoreCableFields(dialog);
    const int element = CreateMasterElement(e.unit, 2, 4, type, name);
    if (element < 1) return 0;
    CableListItem& item = e.constructions.items[e.constructionCount++];
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(element);
    memcpy(item.name, name, kCableNameSize);
    SetCurrent(2, element, name);
    ClearCableTypeRecord();
    e.recordChanged = false;
    RegenerateCode(element);
    // The record was just cleared, so a count at the start of the name, such as 7 in 7x1.5, fills
    // it in. Without one the cleared value stays.
    if (const int cores = CoreCountFromName(name)) Record().coreCount = static_cast<int16_t>(cores);
    if (WriteCableTypeRecord(e.unit, element) < 0) return 0;
    StampSignature();
    ReadCostData(e.unit, 2, element, kConstructionCostSegment);
    BuildCableCostDescription(CurrentNameOf(1).c_str(), name);
    WriteConstructionCost(element);
  } else if (answer == 1) {
    const int element = e.selection.construction;
    // The typed fields are written first because the next line reads the record from the database
    // into the same buffer.
    StoreCableFields(dialog);
    if (ReadCableTypeRecord(e.unit, element) >= 0 && RegenerateCode(element)) WriteCableTypeRecord(e.unit, element);
    // A description is rebuilt on a rename when its flag is 1; with another flag value the text
    // remains as it is.
    if (ReadCostData(e.unit, 2, element, kConstructionCostSegment) >= 0 && common::ElementRecords().cost.flag == 1) {
      BuildCableCostDescription(CurrentNameOf(1).c_str(), name);
      WriteConstructionCost(element);
    }
    if (DataBaseNameWrite(e.unit, 2, element, name) < 0) return 0;
    SetCurrent(2, element, name);
  }
  MarkChanged();
  SaveConstructionList();
  Refresh(dialog);
  return 1;
}

int DeleteCableType(HWND dialog) {
  CableEditorState& e = S();
  const int type = e.selection.type;
  if (!Writable() || type < 1) {
    MessageBeep(0);
    return 0;
  }
  // The type comes first, so the question below can take its text from the front. Its
  // constructions follow, so the release check covers everything the deletion would remove.
  std::vector<GuardedElement> doomed = {{1, type, ConfirmText(131, CurrentNameOf(1))}};
  for (int row = 0; row < e.constructionCount; ++row)
    if (e.constructions.items[row].element >= 1)
      doomed.push_back({2, e.constructions.items[row].element,
                        ConfirmText(132, NameOf(e.constructions.items[row].name, kCableNameSize))});
  if (CheckDeleteAgainstRelease(dialog, e.unit, doomed)) return 0;
  if (StrovanBoxQuestion(dialog, Resources(), 107, doomed.front().confirmText.c_str(), 32, 4) != IDYES) return 0;
  // Runs backwards: the constructions go before their type. If one deletion fails, the type is
  // still there and the remaining constructions keep their parent.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    if (DataBaseDeleteElem(e.unit, it->level, it->element) < 0) return 0;
  const int row = RowOf(1, type);
  if (row >= 0) RemoveRow(1, row);
  // Needs the row from before the removal and the list from after it. TypeBecameCurrent then loads
  // the constructions of the type chosen here.
  SelectNeighbour(1, row);
  SaveCableTypeList();
  TypeBecameCurrent(false);
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int DeleteConstruction(HWND dialog) {
  CableEditorState& e = S();
  const int element = e.selection.construction;
  if (!Writable() || element < 1) {
    MessageBeep(0);
    return 0;
  }
  const std::vector<GuardedElement> doomed = {{2, element, ConfirmText(132, CurrentNameOf(2))}};
  if (CheckDeleteAgainstRelease(dialog, e.unit, doomed)) return 0;
  if (StrovanBoxQuestion(dialog, Resources(), 107, doomed.front().confirmText.c_str(), 32, 4) != IDYES) return 0;
  if (DataBaseDeleteElem(e.unit, 2, element) < 0) return 0;
  const int row = RowOf(2, element);
  if (row >= 0) RemoveRow(2, row);
  SaveConstructionList();
  SelectNeighbour(2, row);
  // Loads the record of the neighbour now selected, or clears it when no construction is left.
  // Unsaved input for the deleted construction is dropped.
  ReadCurrentRecord();
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int OpenCableEditor(HWND parent) {
  CableEditorState& e = S();
  // The optical marks of the types need the optical name lists.
  if (!LoadOpticalDataBase(parent)) return 0;
  e.unit = common::MasterData().currentUnit;
  ResetCableSelection();
  e.stateFile = LastStateFilePath();
  if (!e.stateFile.empty()) {
    LoadSelectionFile(e);
    e.selection.changed = 255;
  }
  // Selection, lists and record have to be complete before the dialog opens, because its
  // initialisation only displays them.
  LoadCableLists();
  DialogBoxParamA(Resources(), "KabelekBox", parent, CableDlgProc, 0);
  // The selection is saved after OK and Cancel alike. The path is read from the state again, since
  // a change of database in the dialog replaces it.
  if (!e.stateFile.empty()) SaveDataState(e.stateFile.c_str(), &e.selection, sizeof e.selection);
  SetNewHwnd(parent);
  return 1;
}

}  // namespace datora

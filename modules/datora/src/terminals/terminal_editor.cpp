// The terminal editor (see terminal_editor.h).
#include "terminals/terminal_editor.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/editor_steps.h"
#include "shell/element_records.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "shell/store_elements.h"
#include "terminals/terminal_steps.h"

namespace datora {

namespace {

// These ids tie the code to the "SorkapocsBox" template: Command switches on them, and the fill,
// show and enable helpers address the controls by them. A number changed here has to change in the
// template too.
enum Control {
  kScopeCombo = 1111, kVersionTrigger = 4001,
  kNameText = 1401, kNameList = 1402, kNewName = 1403, kRenameName = 1404, kSortNames = 1405, kDeleteName = 1406,
  kTypeText = 1407, kTypeList = 1408, kNewType = 1409, kRenameType = 1410, kSortTypes = 1411, kDeleteType = 1412,
  kTakeOver = 1413, kSizeX = 1414, kSizeY = 1415, kSizeZ = 1416, kCurrentText = 1417, kVoltageText = 1418,
  kConductorText = 1419, kCodeText = 1420, kCodeList = 1421, kNewCode = 1422, kRenameCode = 1423, kSortCodes = 1424,
  kDeleteCode = 1425, kCostEntry = 1220, kArticleCode = 1221, kCheckDataBase = 1231, kCostList = 1233,
  kElementList = 1235, kStoreData = 1237, kOpticalJack = 2101, kJackTypeText = 2102, kJackNatureText = 2103,
  kTiers = 2104, kHelp = 21005, kAbout = 21006
};

constexpr int kTerminalHelpTopic = 8;
// A timer id, not a control: DrawRow starts it, and the dialog procedure hands it to VersionCheck.
constexpr int kVersionTimer = 4002;
// The character limit of the current, voltage and conductor edits. InitEditorDialog sets it on the
// edits, and StoreTerminalTypeValues uses it both to read them and to copy into the record.
constexpr int kTypeTextChars = 10;
const char kTerminalCodeLetter[] = "T";
const char kNoTypesText[] = "Nincsenek t\xedpusok!!!";
const char kNoTerminalsText[] = "Nincsenek sorkapcsok!!!";
const char kCostLead[] = "Sorkapocs: ";
const char kCostIndent[] = "\r\n           ";

TerminalEditorState& S() { return TerminalEditor(); }
const char* Unnamed() { return kUnnamedText; }

// Without an application record the answer is false, so the editor then behaves as read-only.
bool Writable() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}
// ResetTerminalSelection and LoadSelection put 255 in this byte; 1 tells that the selection or the
// data was touched since.
void MarkChanged() { S().selection.changed = 1; }

void Stamp(int level) { StampMasterDataSignature(S().dialog, S().unit, level, common::kTerminalSignature); }

// ---- Levels: 1 names, 2 types, 3 codes ----

int Count(int level) { return level == 1 ? S().nameCount : level == 2 ? S().typeCount : S().codeCount; }
// The writable counterpart of Count. In these level helpers whatever is neither 1 nor 2 falls
// through to the codes, so callers must pass 1, 2 or 3.
int& CountRef(int level) { return level == 1 ? S().nameCount : level == 2 ? S().typeCount : S().codeCount; }
// Points into the buffers that AllocTerminalEditorLists attaches; before that call, or after
// FreeTerminalEditorLists, there is nothing to point to.
TerminalListItem* Items(int level) {
  return level == 1 ? S().names->items : level == 2 ? S().types->items : S().codes->items;
}
int Current(int level) { return level == 1 ? S().selection.name : level == 2 ? S().selection.type : S().selection.code; }
char* CurrentText(int level) {
  return level == 1 ? S().selection.nameText : level == 2 ? S().selection.typeText : S().selection.codeText;
}
std::string CurrentNameOf(int level) { return NameOf(CurrentText(level), kTerminalNameSize); }
const char* EmptyName(int level) { return level == 3 ? kNoTerminalCodeText : Unnamed(); }

// An element below 1 is kept as -1 together with the level's placeholder text, so "nothing
// selected" has one form. For example element 0 at level 3 becomes -1 with kNoTerminalCodeText,
// whatever name was passed.
void SetCurrent(int level, int element, const char* name) {
  const int16_t number = static_cast<int16_t>(element < 1 ? -1 : element);
  if (level == 1)
    S().selection.name = number;
  else if (level == 2)
    S().selection.type = number;
  else
    S().selection.code = number;
  common::CopyFieldText(CurrentText(level), kTerminalNameSize, element < 1 || !name ? EmptyName(level) : name,
                        kTerminalNameSize - 1);
}

// List rows and list box rows have the same order, because FillList adds the items one by one; the
// result can therefore be used for LB_SETCURSEL as it is.
int RowOf(int level, int element) {
  for (int row = 0; row < Count(level); ++row)
    if (Items(level)[row].element == element) return row;
  return -1;
}

// The comparison is case-sensitive. On a rename the element's own present name is found too, which
// AskUniqueName relies on to notice that just the flags changed.
bool NameInList(int level, const char* name) {
  for (int row = 0; row < Count(level); ++row)
    if (strncmp(Items(level)[row].name, name, kTerminalNameSize) == 0) return true;
  return false;
}

// Holds a count reported by the library within the list's capacity, since later loops index fixed
// arrays with it: -3 gives 0, and a count above the largest gives the largest.
int Clamp(int count, int largest) { return count < 0 ? 0 : count > largest ? largest : count; }

// The lifecycle byte of a type (byte 102 of its record) or of a code (byte 117 of its item record),
// read by the central library's terminal-maker readers.
uint8_t ReadTypeFlags(int type) {
  uint8_t record[TERMINAL_TYPE_DATA_BYTES];
  // A record that cannot be read counts as flags 0, so the type is drawn without the highlight and
  // the list still loads.
  return ReadTerminalMakerTypeData(S().unit, type, record) == 0 ? record[kTypeLifecycle] : 0;
}
bool ReadItemRecord(int code, TerminalElementRecord* record) {
  return ReadTerminalMakerTerminalData(S().unit, code, record) == 0;
}
uint8_t ReadCodeFlags(int code) {
  TerminalElementRecord record;
  return ReadItemRecord(code, &record) ? record.head[kItemLifecycle] : 0;
}

void LoadNameList() {
  TerminalEditorState& e = S();
  int count = 0;
  // A failed read is treated as an empty list, not reported; KeepOrSelectFirst then selects
  // nothing and the levels below empty themselves as well.
  if (DataNameListBE(e.unit, 0, sizeof *e.names, sizeof(TerminalListItem), kTerminalItems, e.names, 1, &count) < 0)
    count = 0;
  e.nameCount = Clamp(count, kTerminalItems);
}

void LoadTypeList() {
  TerminalEditorState& e = S();
  // The rows and flags are cleared before the check for a current name, so leaving early gives an
  // empty list and not the types of the name selected before.
  memset(e.types, 0, sizeof *e.types);
  memset(e.typeFlags, 0, sizeof e.typeFlags);
  e.typeCount = 0;
  if (e.selection.name < 1) return;
  int count = 0;
  if (DataNameListBE(e.unit, 1, sizeof *e.types, sizeof(TerminalListItem), kTerminalItems, e.types, e.selection.name,
                     &count) < 0)
    count = 0;
  e.typeCount = Clamp(count, kTerminalItems);
  // typeFlags runs parallel to the rows: entry n belongs to row n. Whatever reorders or removes
  // rows has to keep the two in step, as RemoveRow and SortList do.
  for (int row = 0; row < e.typeCount; ++row) e.typeFlags[row] = ReadTypeFlags(e.types->items[row].element);
}

void LoadCodeList() {
  TerminalEditorState& e = S();
  memset(e.codes, 0, sizeof *e.codes);
  memset(e.codeFlags, 0, sizeof e.codeFlags);
  e.codeCount = 0;
  if (e.selection.type < 1) return;
  int count = 0;
  // The code list is read with a tag, unlike the name and type lists. SaveTerminalCodeList and
  // CodesOfType pass the same tag, so the three calls must be changed together.
  if (DataNameListBE_Version(e.unit, 2, sizeof *e.codes, sizeof(TerminalListItem), kTerminalCodes, e.codes,
                             e.selection.type, &count, kTerminalCodeTag, sizeof kTerminalCodeTag) < 0)
    count = 0;
  e.codeCount = Clamp(count, kTerminalCodes);
  for (int row = 0; row < e.codeCount; ++row) e.codeFlags[row] = ReadCodeFlags(e.codes->items[row].element);
}

// The kept element when the list still holds it, else the first (or none).
void KeepOrSelectFirst(int level, bool keep) {
  // Say element 7 was current: if the new list holds 7, it stays and its text is refreshed from
  // the list; if the list holds 3 and 5, element 3 becomes current. An empty list gives -1 and the
  // placeholder. With keep false the former element is not looked for.
  const int kept = keep ? Current(level) : -1;
  const int row = kept >= 1 ? RowOf(level, kept) : -1;
  if (row >= 0)
    SetCurrent(level, kept, Items(level)[row].name);
  else if (Count(level) > 0)
    SetCurrent(level, Items(level)[0].element, Items(level)[0].name);
  else
    SetCurrent(level, -1, nullptr);
}

// The article code lives in the shared element record, not in the editor's state. "?" marks that
// no code is selected, so the text of an earlier code does not linger there.
void ReadCurrentArticleCode() {
  if (S().selection.code >= 1)
    ReadArticleCode(S().unit, 3, S().selection.code);
  else
    strcpy(common::ElementRecords().code, "?");
}

void ReadCurrentTypeRecord() {
  if (S().selection.type >= 1)
    ReadTerminalTypeData(S().unit, S().selection.type);
  else
    ClearTerminalTypeData();
}

// Each step needs the one before: the code list is read under the current type, the selection is
// made from that list, and the article code is read for the selected code. The type must already
// be set in the selection.
void TypeBecameCurrent(bool keep) {
  ReadCurrentTypeRecord();
  LoadCodeList();
  KeepOrSelectFirst(3, keep);
  ReadCurrentArticleCode();
}

// The cascade for a changed name: its types are loaded, one is selected, and TypeBecameCurrent
// does the same for the codes. keep true holds on to the saved elements at each level; false
// starts from the first ones.
void NameBecameCurrent(bool keep) {
  LoadTypeList();
  KeepOrSelectFirst(2, keep);
  TypeBecameCurrent(keep);
}

bool HasOpticalJack() {
  int32_t jack = 0;
  memcpy(&jack, CurrentTerminalType() + kTypeJackType, sizeof jack);
  return IsOpticalJack(jack) != 0;
}

// ---- Fields ----

std::string DialogText(HWND dialog, int control, int chars) {
  // GetDlgItemTextA counts the terminating zero, hence one byte more than the characters wanted: a
  // limit of 10 uses an 11-byte buffer. The buffer starts zeroed, so a missing control yields an
  // empty string.
  std::vector<char> text(static_cast<size_t>(chars) + 1, 0);
  GetDlgItemTextA(dialog, control, text.data(), chars + 1);
  return text.data();
}

// Copied bytewise, since the record is a plain byte array and an offset need not be aligned for a
// float.
void SetTypeFloat(int offset, float value) { memcpy(CurrentTerminalType() + offset, &value, sizeof value); }

void ShowTypeValues(HWND dialog) {
  if (!dialog) return;
  const uint8_t* r = CurrentTerminalType();
  const int sizes[] = {kTypeSizeX, kTypeSizeY, kTypeSizeZ};
  const int sizeEdits[] = {kSizeX, kSizeY, kSizeZ};
  for (int i = 0; i < 3; ++i) {
    char text[32] = {0};
    // StoreTerminalTypeValues later parses this text back and compares it with the record. A
    // stored 5.2 is shown as "5.20", returns as the same float and so counts as unchanged.
    snprintf(text, sizeof text, "%.2f", static_cast<double>(TerminalTypeFloat(sizes[i])));
    SetDlgItemTextA(dialog, sizeEdits[i], text);
  }
  const int texts[] = {kTypeCurrentText, kTypeVoltageText, kTypeConductorText};
  const int textEdits[] = {kCurrentText, kVoltageText, kConductorText};
  for (int i = 0; i < 3; ++i)
    SetDlgItemTextA(dialog, textEdits[i], NameOf(reinterpret_cast<const char*>(r + texts[i]), kTypeTextBytes).c_str());
  OpticalJackDescription jack = {};
  memcpy(&jack, r + kTypeJackType, sizeof jack);
  char type[80] = {0}, nature[80] = {0};
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  SetDlgItemTextA(dialog, kJackTypeText, type);
  SetDlgItemTextA(dialog, kJackNatureText, nature);
  SendDlgItemMessageA(dialog, kTiers, CB_SETCURSEL, static_cast<WPARAM>(TierRowOf(r[kTypeTiers])), 0);
}

// The buttons follow three rules: writing needs a writable store, an action on an element needs
// that element selected, and New needs a selected parent and a free row. This is for the display;
// the editing commands check their conditions again themselves.
void ShowButtons(HWND dialog) {
  const bool w = Writable();
  const TerminalEditorState& e = S();
  const bool name = e.selection.name >= 1;
  const bool type = e.selection.type >= 1;
  const bool code = e.selection.code >= 1;
  Enable(dialog, kNewName, w && e.nameCount < kTerminalItems);
  Enable(dialog, kRenameName, w && name);
  Enable(dialog, kDeleteName, w && name);
  Enable(dialog, kSortNames, w && e.nameCount >= 2);
  Enable(dialog, kNewType, w && name && e.typeCount <= kTerminalItems - 1);
  Enable(dialog, kTakeOver, w && name);
  for (int id : {kRenameType, kDeleteType, kSizeX, kSizeY, kSizeZ, kCurrentText, kVoltageText, kConductorText, kTiers,
                 kOpticalJack})
    Enable(dialog, id, w && type);
  Enable(dialog, kSortTypes, w && e.typeCount >= 2);
  Enable(dialog, kRenameCode, w && code);
  Enable(dialog, kDeleteCode, w && code);
  Enable(dialog, kArticleCode, w && code);
  Enable(dialog, kSortCodes, w && e.codeCount >= 2);
  Enable(dialog, kNewCode, w && type && e.codeCount <= kTerminalCodes - 1);
  // The cost entry depends on a selected code alone, so it stays available in a store that is not
  // writable.
  Enable(dialog, kCostEntry, code);
  Enable(dialog, kCheckDataBase, w);
}

void FillList(HWND dialog, int level) {
  // Levels count from 1, so entry 0 is a filler that keeps the level usable as the index.
  static const int kLists[] = {0, kNameList, kTypeList, kCodeList};
  static const int kTexts[] = {0, kNameText, kTypeText, kCodeText};
  HWND box = GetDlgItem(dialog, kLists[level]);
  if (box) {
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < Count(level); ++row)
      SendMessageA(box, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(NameOf(Items(level)[row].name, kTerminalNameSize).c_str()));
    // An empty owner-drawn list shows its one text row.
    if (Count(level) == 0 && level > 1) SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    const int row = RowOf(level, Current(level));
    // LB_SETCURSEL sends no LBN_SELCHANGE, so restoring the selection here does not lead back into
    // OnSelection.
    if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  SetDlgItemTextA(dialog, kTexts[level], CurrentNameOf(level).c_str());
}

// Redraws the whole dialog from the state in memory and reads nothing from the database. Edits
// still unsaved are overwritten by the record's values, so callers store first what must survive.
void Refresh(HWND dialog) {
  if (!dialog) return;
  for (int level = 1; level <= 3; ++level) FillList(dialog, level);
  ShowTypeValues(dialog);
  ShowArticleCode(dialog);
  ShowButtons(dialog);
}

// The article code typed for the current code, stored before the selection moves.
void StoreArticleCode(HWND dialog) {
  if (dialog && Writable() && S().selection.code >= 1) StoreArticleCodeFromDialog(dialog, 3, S().selection.code);
}
// Both calls write under the type and code that are current at that moment. They have to run
// before SetCurrent moves the selection, or the typed values would go to the wrong element.
void StoreValuesAndCode(HWND dialog) {
  StoreTerminalTypeValues(dialog);
  StoreArticleCode(dialog);
}

// ---- Naming ----


// The naming dialog until a name neither empty nor in the list (a rename that changes only the
// flags passes): 1 a name, 2 only the flags changed, 0 cancelled.
int AskUniqueName(HWND dialog, HWND anchor, int level, bool isNew, char* name, int32_t oldFlags, int32_t* flags) {
  // Flags are asked for when an existing type or code is renamed. Names have none here, and new
  // elements start with 0.
  const bool withFlags = !isNew && level > 1;
  // A new name starts from the current name's text, a new type or code from an empty field, and a
  // rename from the element's present text.
  const std::string preset = isNew && level > 1 ? std::string() : CurrentNameOf(level);
  common::CopyFieldText(name, kTerminalNameSize, preset.c_str(), kTerminalNameSize - 1);
  for (;;) {
    *flags = oldFlags;
    const int answer = withFlags ? AskElementNameAndFlags(dialog, anchor, name, kTerminalNameSize, flags)
                                 : AskElementName(dialog, anchor, name, kTerminalNameSize);
    if (answer != 1) return 0;
    // After either message the loop asks again with the text last typed, while the flags go back
    // to their old value at the top of each round.
    if (!name[0]) {
      StrovanBoxQuestion(dialog, Resources(), 210, "", 16, 0);
      continue;
    }
    if (NameInList(level, name)) {
      // Keeping the name but changing the flags from 0 to 1 gives 2 here, and the caller then
      // writes the flags without touching the name. With unchanged flags the same name is reported
      // as taken.
      if (withFlags && *flags != oldFlags) return 2;
      StrovanBoxQuestion(dialog, Resources(), 203, name, 16, 0);
      continue;
    }
    return 1;
  }
}

// After the name of a code was written: its article code regenerated when replaceable and its
// cost description rebuilt when automatic.
void CompleteCode(int code, const char* codeText) {
  TerminalEditorState& e = S();
  ReadArticleCode(e.unit, 3, code);
  char* stored = common::ElementRecords().code;
  if (IsReplaceableArticleCode(stored)) {
    char generated[ARTICLE_CODE_BYTES] = {0};
    MakeGeneratedArticleCode(generated, kTerminalCodeLetter, code, e.unit);
    // The generated code goes into the shared record once the database has accepted it, so a
    // failed write leaves the old text in memory as well.
    if (AnyagSzamKI(e.unit, 3, code, generated) >= 0) {
      memset(stored, 0, ARTICLE_CODE_BYTES);
      memcpy(stored, generated, strnlen(generated, ARTICLE_CODE_BYTES - 1));
    }
  }
  // The cost record is read first, then its flag is tested, so the flag belongs to this code. A
  // description with another flag value is left as it is.
  if (ReadCostData(e.unit, 3, code, kTerminalCostSegment) >= 0 && common::ElementRecords().cost.flag == 1) {
    CostDataRecord& cost = common::ElementRecords().cost;
    const std::string text = TerminalCostDescription(e.selection.nameText, e.selection.typeText, codeText);
    common::CopyFieldText(cost.text, sizeof cost.text, text.c_str(), sizeof cost.text - 1);
    WriteCostData(e.unit, 3, code, kTerminalCostSegment);
  }
}

void AppendItem(int level, int element, const char* name) {
  // The new item goes behind the last row and the count grows in the same statement. No capacity
  // check is made, so callers must have made sure that a row is free.
  TerminalListItem& item = Items(level)[CountRef(level)++];
  memset(&item, 0, sizeof item);
  item.element = static_cast<int16_t>(element);
  common::CopyFieldText(item.name, kTerminalNameSize, name, kTerminalNameSize - 1);
}

// ---- Delete ----

std::string ConfirmText(const std::string& name) {
  char format[200] = {0};
  LoadStringA(Resources(), 135, format, sizeof format);
  char text[300] = {0};
  // Text 135 serves as the format with the name as its one argument, so it must hold a single %s.
  // If the resource is missing, the bare name is shown.
  snprintf(text, sizeof text, format[0] ? format : "%s", name.c_str());
  return std::string(text) + "\n";
}

void RemoveRow(int level, int row) {
  TerminalListItem* items = Items(level);
  int& count = CountRef(level);
  // With 5 rows and row 1 removed, the 3 items behind it move up, the count becomes 4 and the
  // freed slot 4 is cleared. The flags move by the same amount, so each stays with its element.
  memmove(&items[row], &items[row + 1], sizeof(TerminalListItem) * static_cast<size_t>(count - row - 1));
  uint8_t* flags = level == 2 ? S().typeFlags : level == 3 ? S().codeFlags : nullptr;
  if (flags) memmove(&flags[row], &flags[row + 1], static_cast<size_t>(count - row - 1));
  --count;
  memset(&items[count], 0, sizeof(TerminalListItem));
  if (flags) flags[count] = 0;
}

// After a delete at row: the row now there, else the last one, else none.
void SelectNeighbour(int level, int row) {
  const int count = Count(level);
  // With 4 rows left, a delete at row 2 selects the row now numbered 2, and a delete at the former
  // last row 4 selects row 3. Row -1, for an element that was not in the list, also gives the last
  // row.
  const int next = count == 0 ? -1 : row >= 0 && row < count ? row : count - 1;
  if (next < 0)
    SetCurrent(level, -1, nullptr);
  else
    SetCurrent(level, Items(level)[next].element, Items(level)[next].name);
}

// After an element's delete: its row taken out of the level's list, the row now there made current.
void RemoveDeletedRow(int level, int element) {
  // The row number must be found before the removal, because SelectNeighbour needs the place where
  // the element stood.
  const int row = RowOf(level, element);
  if (row >= 0) RemoveRow(level, row);
  SelectNeighbour(level, row);
}

// A delete needs a writable store and a current element; else a beep.
bool DeletableOrBeep(int element) {
  if (Writable() && element >= 1) return true;
  MessageBeep(0);
  return false;
}

// The code elements of a type as its list names them.
std::vector<int> CodesOfType(int type) {
  std::vector<int> codes;
  // Read into a list of its own, so that the code list on display is not replaced while the types
  // of a deleted name are walked through. A failed read gives no codes.
  TerminalCodeList list = {};
  int count = 0;
  if (type < 1 || DataNameListBE_Version(S().unit, 2, sizeof list, sizeof(TerminalListItem), kTerminalCodes, &list,
                                         type, &count, kTerminalCodeTag, sizeof kTerminalCodeTag) < 0)
    return codes;
  for (int row = 0; row < Clamp(count, kTerminalCodes); ++row)
    if (list.items[row].element >= 1) codes.push_back(list.items[row].element);
  return codes;
}

bool Confirmed(HWND dialog, const std::string& name) {
  return StrovanBoxQuestion(dialog, Resources(), 107, ConfirmText(name).c_str(), 32, 4) == IDYES;
}

// ---- The dialog ----

void FillTierCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kTiers);
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
  const std::string word = TerminalTiersWord(Application());
  // The rows must match TierRowOf and TiersOfRow: row 0 is "-", and rows 1 to 3 stand for 2 to 4
  // tiers.
  for (int tiers = 2; tiers <= 4; ++tiers) {
    char line[40] = {0};
    snprintf(line, sizeof line, "%i - %s", tiers, word.c_str());
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  }
}

void InitEditorDialog(HWND dialog) {
  TerminalEditorState& e = S();
  e.dialog = dialog;
  // Allows one version check for this opening: the first drawing of the trigger control sets the
  // flag again and starts the timer.
  e.versionChecked = false;
  datascope::InitDataBaseScopeFromState(Scope());
  // The brush belongs to the dialog and is deleted in WM_DESTROY.
  e.scopeBrush = CreateScopeStaticBrush(datascope::FillDataBaseScopeCombo(dialog) == 1);
  SetNewHwnd(dialog);
  // The template is the selection library's too: its picker-only controls stay hidden here.
  for (int id : {4103, 32231, 32232})
    if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, SW_HIDE);
  SendDlgItemMessageA(dialog, kArticleCode, EM_LIMITTEXT, ARTICLE_CODE_BYTES - 1, 0);
  for (int id : {kCurrentText, kVoltageText, kConductorText})
    SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, kTypeTextChars, 0);
  FillTierCombo(dialog);
  common::MasterData().stampedLevel = common::MasterData().versionLevel;
  ShowMasterDataVersionInTitle(dialog);
  Refresh(dialog);
}

void OnSelection(HWND dialog, int level) {
  static const int kLists[] = {0, kNameList, kTypeList, kCodeList};
  const LRESULT row = SendDlgItemMessageA(dialog, kLists[level], LB_GETCURSEL, 0, 0);
  // An empty type or code list still shows one text row. A click on it reports row 0 while Count
  // is 0, so it ends here with a beep.
  if (row < 0 || row >= Count(level)) {
    MessageBeep(0);
    return;
  }
  const TerminalListItem item = Items(level)[row];
  if (level == 3) {
    StoreArticleCode(dialog);
    SetCurrent(3, item.element, item.name);
    ReadCurrentArticleCode();
  } else {
    // The edits still hold the values of the type and code being left, so they are stored before
    // the new element becomes current.
    StoreValuesAndCode(dialog);
    SetCurrent(level, item.element, item.name);
    if (level == 1)
      NameBecameCurrent(false);
    else
      TypeBecameCurrent(false);
  }
  MarkChanged();
  Refresh(dialog);
}

void SortList(HWND dialog, HWND anchor, int level) {
  SortRequest request;
  // SortNameList works on the editor's own list through this description: item size, name offset,
  // count and current row. The two callbacks let it write or re-read the list without knowing
  // which level it is sorting.
  request.items = Items(level);
  request.itemSize = sizeof(TerminalListItem);
  request.count = Count(level);
  request.nameOffset = offsetof(TerminalListItem, name);
  request.current = RowOf(level, Current(level));
  request.write = [level] {
    // The save functions return a negative number on failure; the request expects true for
    // success.
    return (level == 1 ? SaveTerminalNameList() : level == 2 ? SaveTerminalTypeList() : SaveTerminalCodeList()) >= 0;
  };
  request.reload = [level] { level == 1 ? LoadNameList() : level == 2 ? LoadTypeList() : LoadCodeList(); };
  if (SortNameList(dialog, anchor, request) == 1) {
    // The highlight tables follow the new order.
    if (level == 2)
      for (int row = 0; row < S().typeCount; ++row) S().typeFlags[row] = ReadTypeFlags(S().types->items[row].element);
    if (level == 3)
      for (int row = 0; row < S().codeCount; ++row) S().codeFlags[row] = ReadCodeFlags(S().codes->items[row].element);
  }
  Refresh(dialog);
}

void EditOpticalNature(HWND dialog) {
  static bool running = false;
  // The static flag keeps a second click from opening the picker again while the first is still
  // running; its messages can reach this dialog in the meantime.
  if (running || S().selection.type < 1 || !Writable()) return;
  running = true;
  uint8_t* r = CurrentTerminalType();
  // The picker works on a copy, so when it returns 0 the type record is untouched.
  int16_t jack[2] = {TerminalTypeInt16(kTypeJackType), TerminalTypeInt16(kTypeJackNature)};
  if (SetTerminalOpticalNature(dialog, GetDlgItem(dialog, kOpticalJack), jack) != 0) {
    memcpy(r + kTypeJackType, &jack[0], sizeof jack[0]);
    memcpy(r + kTypeJackNature, &jack[1], sizeof jack[1]);
    // Jack nature 2 also sets the tier count to 2, so ShowTypeValues below moves the tier combo to
    // row 1.
    if (jack[1] == 2) r[kTypeTiers] = 2;
    // The stamp needs both a successful write and a type that has an optical jack after the
    // change.
    if (WriteTerminalTypeData(S().unit, S().selection.type) >= 0 && HasOpticalJack()) Stamp(3);
    ShowTypeValues(dialog);
    QualifiedVersions versions = {};
    SaveQualifiedDataVersions(-1, -1, 2, S().unit, &versions);
  }
  running = false;
}

void VersionCheck(HWND dialog) {
  // A Windows timer repeats until it is killed, so it is stopped before the check, which could
  // otherwise be started again while still open. ChangeTerminalDataBase calls this function
  // directly, without the timer.
  KillTimer(dialog, kVersionTimer);
  if (HWND trigger = GetDlgItem(dialog, kVersionTrigger)) ShowWindow(trigger, SW_HIDE);
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, -1, -1, 2, S().unit, &versions);
}

// Returns 1 for the commands handled here and 0 for others, which the dialog manager takes as not
// processed. List boxes and combos send several notifications under the same id, so these act on
// the selection change alone.
INT_PTR Command(HWND dialog, int id, int code) {
  HWND anchor = GetDlgItem(dialog, id);
  switch (id) {
    case kNameList: case kTypeList: case kCodeList:
      if (code == LBN_SELCHANGE) OnSelection(dialog, id == kNameList ? 1 : id == kTypeList ? 2 : 3);
      return 1;
    case kNewName: NewOrRenameTerminalName(dialog, anchor, true); return 1;
    case kRenameName: NewOrRenameTerminalName(dialog, anchor, false); return 1;
    case kSortNames: SortList(dialog, anchor, 1); return 1;
    case kDeleteName: DeleteTerminalName(dialog); return 1;
    case kNewType: NewOrRenameTerminalType(dialog, anchor, true); return 1;
    case kRenameType: NewOrRenameTerminalType(dialog, anchor, false); return 1;
    case kSortTypes: SortList(dialog, anchor, 2); return 1;
    case kDeleteType: DeleteTerminalType(dialog); return 1;
    case kTakeOver:
      if (Writable() && S().selection.name >= 1) {
        // The typed values are stored under the current type and code before TakeOverTerminalType
        // runs, and the dialog is redrawn afterwards whatever its outcome.
        StoreValuesAndCode(dialog);
        TakeOverTerminalType(dialog);
        Refresh(dialog);
      }
      return 1;
    case kNewCode: NewOrRenameTerminalCode(dialog, anchor, true); return 1;
    case kRenameCode: NewOrRenameTerminalCode(dialog, anchor, false); return 1;
    case kSortCodes: SortList(dialog, anchor, 3); return 1;
    case kDeleteCode: DeleteTerminalCode(dialog); return 1;
    case kTiers:
      if (code == CBN_SELCHANGE)
        SetTerminalTiers(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kTiers, CB_GETCURSEL, 0, 0)));
      return 1;
    case kOpticalJack: EditOpticalNature(dialog); return 1;
    case kScopeCombo:
      if (code == CBN_SELCHANGE) ChangeTerminalDataBase(dialog);
      return 1;
    case kCostEntry:
      if (S().selection.code >= 1) KoltsegMegadas(dialog, S().unit, 3, S().selection.code, 3, 1, 1);
      return 1;
    case kCheckDataBase:
      // The check works on the database, so what is still in the edits is stored first.
      StoreValuesAndCode(dialog);
      CheckDataBaseCommand(dialog);
      return 1;
    case kCostList: OpenListInEditor("SorkapocsKoltseg"); return 1;
    case kElementList: OpenListInEditor("SorkapocsElem"); return 1;
    case kStoreData:
      ShowStoreData(dialog);
      return 1;
    case kHelp: dialogmodule::OpenModuleHelpTopic(kTerminalHelpTopic); return 1;
    case kAbout: BoxAbout(dialog, Resources(), 1, kModuleVersion); return 1;
    case IDOK:
      if (Writable()) StoreValuesAndCode(dialog);
      EndDialog(dialog, 1);
      return 1;
    // Cancel drops what is typed in the edits, but names, types, codes and deletions were written
    // as they happened and remain.
    case IDCANCEL: EndDialog(dialog, 0); return 1;
    default: return 0;
  }
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  if (item->CtlID == kScopeCombo) {
    datascope::DrawDataBaseScopeItem(item);
    return;
  }
  if (item->CtlID == kVersionTrigger) {
    // The first drawing of this control shows that the dialog is reaching the screen. The check is
    // put off by a 10 ms timer so that it does not run inside the paint message.
    if (!S().versionChecked) SetTimer(S().dialog, kVersionTimer, 10, nullptr);
    S().versionChecked = true;
    return;
  }
  // Level 0 covers the other controls, which are not drawn here.
  const int level = item->CtlID == kTypeList ? 2 : item->CtlID == kCodeList ? 3 : 0;
  if (!level) return;
  const int row = static_cast<int>(item->itemID);
  // Windows passes itemID -1 for an empty list, and the blank row FillList adds is row 0 with a
  // count of 0. Both count as beyond and get the "none" text in place of a name.
  const bool beyond = row < 0 || row >= Count(level);
  const std::string name = beyond ? std::string() : NameOf(Items(level)[row].name, kTerminalNameSize);
  bool flagged = false;
  // A type is highlighted by its own lifecycle byte. A code is highlighted by its own byte or by
  // that of the current type, so a flagged type marks all codes listed under it.
  if (!beyond)
    flagged = level == 2 ? S().typeFlags[row] != 0 : S().codeFlags[row] != 0 || CurrentTerminalType()[kTypeLifecycle] != 0;
  DrawEditorListRow(item, beyond ? nullptr : name.c_str(), flagged, level == 2 ? kNoTypesText : kNoTerminalsText);
}

INT_PTR CALLBACK TerminalDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitEditorDialog(dialog); return 1;
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      if (wParam == kVersionTimer) VersionCheck(dialog);
      return 1;
    // Windows sends this for owner-drawn controls before WM_INITDIALOG, so it must not rely on
    // anything InitEditorDialog sets up.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = m->CtlID == kScopeCombo ? 20 : 13;
      return 1;
    }
    case WM_DRAWITEM: DrawRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 1;
    case WM_CTLCOLORSTATIC: return ScopeStaticColour(wParam, lParam, S().scopeBrush);
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kTerminalHelpTopic); return 1;
    case WM_DESTROY:
      if (S().scopeBrush) DeleteObject(S().scopeBrush);
      // Cleared after the delete so that the handle is not used or deleted twice; the state
      // outlives the dialog.
      S().scopeBrush = nullptr;
      S().dialog = nullptr;
      return 0;
    default: return 0;
  }
}

// Fills the editor's own texts through the overload that takes a module and a target.
void LoadTerminalTexts() { LoadTerminalTexts(Resources(), S().texts); }

void LoadSelection() {
  TerminalEditorState& e = S();
  ResetTerminalSelection();
  LoadTerminalSelection(e.stateFile, e.selection, "Nincs elnevezve...", kNoTerminalCodeText);
  // SaveTerminalSelection writes the whole selection, this byte included, so a loaded file can
  // bring back an old mark. It is set again after loading.
  e.selection.changed = 255;
}

}  // namespace

// One state for the whole module, created at the first call. It keeps its values between two
// openings of the editor.
TerminalEditorState& TerminalEditor() {
  static TerminalEditorState state;
  return state;
}

// The single buffer for the current type's record, held in the shared master data. Writing through
// the pointer changes memory alone until WriteTerminalTypeData is called.
uint8_t* CurrentTerminalType() { return common::MasterData().terminalType; }
float TerminalTypeFloat(int offset) {
  float value = 0;
  memcpy(&value, CurrentTerminalType() + offset, sizeof value);
  return value;
}
int16_t TerminalTypeInt16(int offset) {
  int16_t value = 0;
  memcpy(&value, CurrentTerminalType() + offset, sizeof value);
  return value;
}

bool AllocTerminalEditorLists() {
  TerminalEditorState& e = S();
  // Earlier buffers are released first, so calling this twice does not leak. If the allocation
  // fails, the list pointers stay null and the counts 0.
  FreeTerminalEditorLists();
  if (AllocTerminalMakerLists(&e.lists) != 0) return false;
  // The library hands out untyped buffers that are cast to these structures below; a size mismatch
  // stops the build here.
  static_assert(sizeof(TerminalNameList) == TERMINAL_MAKER_LIST_BYTES, "a name list fills its buffer");
  static_assert(sizeof(TerminalCodeList) == TERMINAL_MAKER_CODE_LIST_BYTES, "a code list fills its buffer");
  e.names = static_cast<TerminalNameList*>(e.lists.terminal_names);
  e.types = static_cast<TerminalNameList*>(e.lists.terminal_types);
  e.codes = static_cast<TerminalCodeList*>(e.lists.terminal_codes);
  return true;
}

void FreeTerminalEditorLists() {
  TerminalEditorState& e = S();
  FreeTerminalMakerLists(&e.lists);
  e.names = e.types = nullptr;
  e.codes = nullptr;
  // With the counts at 0, loops over the rows do not reach the null list pointers.
  e.nameCount = e.typeCount = e.codeCount = 0;
}

// Needs the lists allocated, since it clears them through their pointers. The shared article code
// and type record are reset too, so nothing of an earlier element shows.
void ResetTerminalSelection() {
  TerminalEditorState& e = S();
  e.selection.changed = 255;
  for (int level = 1; level <= 3; ++level) SetCurrent(level, -1, nullptr);
  e.nameCount = e.typeCount = e.codeCount = 0;
  memset(e.names, 0, sizeof *e.names);
  memset(e.types, 0, sizeof *e.types);
  memset(e.codes, 0, sizeof *e.codes);
  memset(e.typeFlags, 0, sizeof e.typeFlags);
  memset(e.codeFlags, 0, sizeof e.codeFlags);
  strcpy(common::ElementRecords().code, "?");
  ClearTerminalTypeData();
}

// Keeps the elements already in the selection where the lists still hold them, so the saved
// selection has to be loaded before this runs.
void LoadTerminalLists() {
  LoadNameList();
  KeepOrSelectFirst(1, true);
  NameBecameCurrent(true);
}

// Name, type and code each get a line: the name follows the lead word, the others are indented
// beneath it. CompleteCode stores the result as the automatic cost text.
std::string TerminalCostDescription(const char* name, const char* type, const char* code) {
  std::string text = std::string(kCostLead) + NameOf(name, kTerminalNameSize) + kCostIndent +
                     NameOf(type, kTerminalNameSize) + kCostIndent + NameOf(code, kTerminalNameSize);
  if (text.size() > 756) text.resize(756);
  return text;
}

// Turns a stored tier count into its combo row: 2, 3 and 4 give rows 1, 2 and 3; any other value,
// such as 0, 1 or 9, shows "-" in row 0.
int TierRowOf(int tiers) { return tiers >= 2 && tiers <= 4 ? tiers - 1 : 0; }
// The reverse of TierRowOf: row 0 gives 0 and rows 1 to 3 give 2 to 4. A combo without a selection
// reports -1, which stays -1 and makes SetTerminalTiers refuse.
int TiersOfRow(int row) {
  if (row < 0 || row > 3) return -1;
  return row == 0 ? 0 : row + 1;
}

// An empty or non-numeric edit parses as 0 and is refused, so the stored size stays. The upper
// limit itself is still accepted.
bool TakesTerminalSize(float typed, float stored) { return typed != stored && typed > 0 && typed <= kLargestTerminalSize; }
// Empty text and text starting with '?' are not taken, so clearing an edit leaves the stored value
// in place.
bool TakesTerminalText(const char* typed, const char* stored) {
  return typed && typed[0] && typed[0] != '?' && strncmp(typed, stored, kTypeTextBytes) != 0;
}

// Returns 1 after a write, 0 when nothing changed or nothing may be stored, and the negative
// library result when the write fails. The accepted values are already in the shared record by
// then.
int StoreTerminalTypeValues(HWND dialog) {
  TerminalEditorState& e = S();
  if (!dialog || !Writable() || e.selection.type < 1) return 0;
  uint8_t* r = CurrentTerminalType();
  bool changed = false;
  const int sizes[] = {kTypeSizeX, kTypeSizeY, kTypeSizeZ};
  const int sizeEdits[] = {kSizeX, kSizeY, kSizeZ};
  for (int i = 0; i < 3; ++i) {
    const std::string typed = DialogText(dialog, sizeEdits[i], 30);
    const float value = static_cast<float>(atof(typed.c_str()));
    if (TakesTerminalSize(value, TerminalTypeFloat(sizes[i]))) {
      SetTypeFloat(sizes[i], value);
      changed = true;
    }
  }
  const int texts[] = {kTypeCurrentText, kTypeVoltageText, kTypeConductorText};
  const int textEdits[] = {kCurrentText, kVoltageText, kConductorText};
  for (int i = 0; i < 3; ++i) {
    char* stored = reinterpret_cast<char*>(r + texts[i]);
    const std::string typed = DialogText(dialog, textEdits[i], kTypeTextChars);
    if (TakesTerminalText(typed.c_str(), stored)) {
      common::CopyFieldText(stored, kTypeTextBytes, typed.c_str(), kTypeTextChars);
      changed = true;
    }
  }
  if (!changed) return 0;
  const int result = WriteTerminalTypeData(e.unit, e.selection.type);
  if (result < 0) return result;
  if (HasOpticalJack()) Stamp(3);
  return 1;
}

int SetTerminalTiers(HWND, int row) {
  const int tiers = TiersOfRow(row);
  if (tiers < 0 || S().selection.type < 1 || !Writable()) {
    MessageBeep(0);
    return 0;
  }
  // The tier count is set in the shared record first, because WriteTerminalTypeData takes its data
  // from there.
  CurrentTerminalType()[kTypeTiers] = static_cast<uint8_t>(tiers);
  if (WriteTerminalTypeData(S().unit, S().selection.type) < 0) return 0;
  // The edits keep what was typed: OK stores it.
  if (tiers != 0) Stamp(3);
  return 1;
}

// The names are read again from the database by element number, so a rename must be written there
// before this is called, or the list would be saved with the old name. Elements without a readable
// name get the placeholder.
int SaveTerminalNameList() {
  TerminalEditorState& e = S();
  for (int row = 0; row < e.nameCount; ++row) {
    TerminalListItem& item = e.names->items[row];
    char name[kTerminalNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, 1, item.element, name, kTerminalNameSize) < 0)
      common::CopyFieldText(name, kTerminalNameSize, Unnamed(), kTerminalNameSize - 1);
    memcpy(item.name, name, kTerminalNameSize);
  }
  return DataNameListKI(e.unit, 0, sizeof(TerminalListItem), e.names, 1, e.nameCount);
}

int SaveTerminalTypeList() {
  TerminalEditorState& e = S();
  // The type list is stored under its name, so without a current name there is no place to write
  // it; the code list has the same rule with its type.
  if (e.selection.name < 1) return -1;
  for (int row = 0; row < e.typeCount; ++row) {
    TerminalListItem& item = e.types->items[row];
    char name[kTerminalNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, 2, item.element, name, kTerminalNameSize) < 0)
      common::CopyFieldText(name, kTerminalNameSize, Unnamed(), kTerminalNameSize - 1);
    memcpy(item.name, name, kTerminalNameSize);
  }
  return DataNameListKI(e.unit, 1, sizeof(TerminalListItem), e.types, e.selection.name, e.typeCount);
}

int SaveTerminalCodeList() {
  TerminalEditorState& e = S();
  if (e.selection.type < 1) return -1;
  for (int row = 0; row < e.codeCount; ++row) {
    TerminalListItem& item = e.codes->items[row];
    char name[kTerminalNameSize] = {0};
    if (item.element < 1 || DataBaseNameRead(e.unit, 3, item.element, name, kTerminalNameSize) < 0)
      common::CopyFieldText(name, kTerminalNameSize, kNoTerminalCodeText, kTerminalNameSize - 1);
    memcpy(item.name, name, kTerminalNameSize);
  }
  const int result = DataNameListKI_Version(e.unit, 2, sizeof(TerminalListItem), e.codes, e.selection.type,
                                            e.codeCount, kTerminalCodeTag, sizeof kTerminalCodeTag);
  // A successfully saved code list is stamped at level 4; the name and type lists are saved
  // without a stamp.
  if (result >= 0) Stamp(4);
  return result;
}

int NewOrRenameTerminalName(HWND dialog, HWND anchor, bool isNew) {
  TerminalEditorState& e = S();
  if (!Writable() || (!isNew && e.selection.name < 1)) {
    MessageBeep(0);
    return 0;
  }
  char name[kTerminalNameSize] = {0};
  int32_t flags = 0;
  // At level 1 no flags are asked for, so an answer other than 1 can only be a cancel.
  if (AskUniqueName(dialog, anchor, 1, isNew, name, 0, &flags) != 1) return 0;
  if (isNew) {
    if (e.nameCount >= kTerminalItems) {
      StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
      return 0;
    }
    // Once the name is confirmed, the edits are stored under the old selection, before the new
    // element becomes current.
    StoreValuesAndCode(dialog);
    const int element = CreateMasterElement(e.unit, 1, 1, 0, name);
    if (element < 1) return 0;
    AppendItem(1, element, name);
    SetCurrent(1, element, name);
    // The new name has no types yet, so this empties the type and code lists, their selections and
    // the shared type record.
    NameBecameCurrent(false);
  } else {
    if (DataBaseNameWrite(e.unit, 1, e.selection.name, name) < 0) return 0;
    SetCurrent(1, e.selection.name, name);
  }
  SaveTerminalNameList();
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int NewOrRenameTerminalType(HWND dialog, HWND anchor, bool isNew) {
  TerminalEditorState& e = S();
  if (!Writable() || e.selection.name < 1 || (!isNew && e.selection.type < 1)) {
    MessageBeep(0);
    return 0;
  }
  // The flags come from the shared type record, which holds the current type's data.
  const int32_t oldFlags = isNew ? 0 : CurrentTerminalType()[kTypeLifecycle];
  int32_t flags = oldFlags;
  char name[kTerminalNameSize] = {0};
  const int answer = AskUniqueName(dialog, anchor, 2, isNew, name, oldFlags, &flags);
  if (answer == 0) return 0;
  if (isNew) {
    if (e.typeCount >= kTerminalItems) {
      StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
      return 0;
    }
    StoreValuesAndCode(dialog);
    const int element = CreateMasterElement(e.unit, 2, 3, e.selection.name, name);
    if (element < 1) return 0;
    AppendItem(2, element, name);
    SetCurrent(2, element, name);
    // Without this clearing, the new type would be written with the sizes, texts and flags of the
    // type that was current before.
    ClearTerminalTypeData();
    WriteTerminalTypeData(e.unit, element);
    LoadCodeList();
    SetCurrent(3, -1, nullptr);
    strcpy(common::ElementRecords().code, "?");
  } else {
    // Answer 2 means that just the flags changed: the name is left alone and the next block does
    // the writing.
    if (answer == 1) {
      if (DataBaseNameWrite(e.unit, 2, e.selection.type, name) < 0) return 0;
      SetCurrent(2, e.selection.type, name);
    }
    if (flags != oldFlags) {
      CurrentTerminalType()[kTypeLifecycle] = static_cast<uint8_t>(flags);
      WriteTerminalTypeData(e.unit, e.selection.type);
      const int row = RowOf(2, e.selection.type);
      // The highlight table is brought up to date by hand, as the type list is not loaded again
      // here.
      if (row >= 0) e.typeFlags[row] = static_cast<uint8_t>(flags);
    }
  }
  SaveTerminalTypeList();
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int NewOrRenameTerminalCode(HWND dialog, HWND anchor, bool isNew) {
  TerminalEditorState& e = S();
  const int type = e.selection.type;
  // A full code list is refused here with a beep before the name is asked for; names and types are
  // checked after the naming dialog and get a message.
  if (!Writable() || type < 1 || (!isNew && e.selection.code < 1) || (isNew && e.codeCount > kTerminalCodes - 1)) {
    MessageBeep(0);
    return 0;
  }
  TerminalElementRecord record;
  const bool hasRecord = !isNew && ReadItemRecord(e.selection.code, &record);
  // A new code, or one whose record could not be read, starts from zeros, which makes its old
  // flags 0.
  if (!hasRecord) memset(&record, 0, sizeof record);
  const int32_t oldFlags = record.head[kItemLifecycle];
  int32_t flags = oldFlags;
  char name[kTerminalNameSize] = {0};
  const int answer = AskUniqueName(dialog, anchor, 3, isNew, name, oldFlags, &flags);
  if (answer == 0) return 0;
  if (isNew) {
    StoreArticleCode(dialog);
    const int element = CreateMasterElement(e.unit, 3, 3, type, name);
    if (element < 1) return 0;
    AppendItem(3, element, name);
    // AppendItem has already raised the count, so the new row is the last one: with 4 codes
    // before, it is row 4 of 5.
    e.codeFlags[e.codeCount - 1] = 0;
    SetCurrent(3, element, name);
    strcpy(common::ElementRecords().code, "?");
    CompleteCode(element, name);
  } else {
    const int code = e.selection.code;
    if (answer == 1) {
      // The typed article code is stored before CompleteCode reads it from the database and
      // decides whether to replace it; the other way round, that decision would rest on the old
      // code.
      StoreArticleCode(dialog);
      if (DataBaseNameWrite(e.unit, 3, code, name) < 0) return 0;
      SetCurrent(3, code, name);
      CompleteCode(code, name);
    }
    if (flags != oldFlags) {
      record.head[kItemLifecycle] = static_cast<uint8_t>(flags);
      WriteTerminalElementRecord(e.unit, code, record);
      const int row = RowOf(3, code);
      if (row >= 0) e.codeFlags[row] = static_cast<uint8_t>(flags);
    }
  }
  SaveTerminalCodeList();
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int DeleteTerminalName(HWND dialog) {
  TerminalEditorState& e = S();
  const int name = e.selection.name;
  if (!DeletableOrBeep(name)) return 0;
  if (!Confirmed(dialog, CurrentNameOf(1))) return 0;
  if (DataBaseDeleteElem(e.unit, 1, name) < 0) return 0;
  // The type list in memory still belongs to the deleted name and tells which types go with it. It
  // is replaced by NameBecameCurrent further down.
  for (int row = 0; row < e.typeCount; ++row) {
    const int type = e.types->items[row].element;
    // The codes are looked up through their type, so they are collected and deleted before the
    // type itself.
    for (int code : CodesOfType(type))
      if (DataBaseDeleteElem(e.unit, 3, code) < 0) return 0;
    if (type >= 1 && DataBaseDeleteElem(e.unit, 2, type) < 0) return 0;
  }
  RemoveDeletedRow(1, name);
  SaveTerminalNameList();
  NameBecameCurrent(false);
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int DeleteTerminalType(HWND dialog) {
  TerminalEditorState& e = S();
  const int type = e.selection.type;
  if (!DeletableOrBeep(type)) return 0;
  // Every element that would go is collected with its question text, the type first and its codes
  // after it, so the release check sees them all before anything is deleted.
  std::vector<GuardedElement> doomed = {{2, type, ConfirmText(CurrentNameOf(2))}};
  for (int row = 0; row < e.codeCount; ++row)
    if (e.codes->items[row].element >= 1)
      doomed.push_back({3, e.codes->items[row].element, ConfirmText(NameOf(e.codes->items[row].name, kTerminalNameSize))});
  if (CheckDeleteAgainstRelease(dialog, e.unit, doomed)) return 0;
  if (!Confirmed(dialog, CurrentNameOf(2))) return 0;
  // Walked backwards so that the codes go before their type: type 12 with codes 30 and 31 is
  // deleted as 31, 30, 12. A failure stops at once, before the list in memory is changed.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    if (DataBaseDeleteElem(e.unit, it->level, it->element) < 0) return 0;
  RemoveDeletedRow(2, type);
  SaveTerminalTypeList();
  TypeBecameCurrent(false);
  MarkChanged();
  Refresh(dialog);
  return 1;
}

int DeleteTerminalCode(HWND dialog) {
  TerminalEditorState& e = S();
  const int code = e.selection.code;
  if (!DeletableOrBeep(code)) return 0;
  const std::vector<GuardedElement> doomed = {{3, code, ConfirmText(CurrentNameOf(3))}};
  if (CheckDeleteAgainstRelease(dialog, e.unit, doomed)) return 0;
  if (!Confirmed(dialog, CurrentNameOf(3))) return 0;
  if (DataBaseDeleteElem(e.unit, 3, code) < 0) return 0;
  RemoveDeletedRow(3, code);
  SaveTerminalCodeList();
  // The type stays current, so its record needs no reading; the article code must follow the code
  // that took the deleted one's place.
  ReadCurrentArticleCode();
  MarkChanged();
  Refresh(dialog);
  return 1;
}

// Modal: returns 1 after OK and 0 after Cancel. The selection and lists have to be loaded
// beforehand, because WM_INITDIALOG fills the dialog from them.
int RunTerminalEditorDialog(HWND parent) {
  return static_cast<int>(DialogBoxParamA(Resources(), "SorkapocsBox", parent, TerminalDlgProc, 0));
}

// The selection comes first, because LoadTerminalLists uses it to find the elements to keep.
void ReloadTerminalEditor() {
  LoadSelection();
  LoadTerminalLists();
}

void SaveTerminalSelection() {
  TerminalEditorState& e = S();
  // The selection is written as raw bytes, so its structure is the file's layout. Without a state
  // file path nothing is saved.
  if (!e.stateFile.empty()) SaveDataState(e.stateFile.c_str(), &e.selection, sizeof e.selection);
}

void RefreshTerminalEditor(HWND dialog) { Refresh(dialog); }

void ChangeTerminalDataBase(HWND dialog) {
  TerminalEditorState& e = S();
  if (datascope::ScopeCombo().current != datascope::kManufacturerData) return;
  const int slot = datascope::SelectedManufacturerSlot(dialog);
  if (slot < 0) return;
  // The typed values and the selection belong to the old database, so both are saved before the
  // unit and the state file path are replaced below.
  if (Writable()) StoreValuesAndCode(dialog);
  SaveTerminalSelection();
  int write = 1;
  if (datascope::SelectQualifiedManufacturerDataBase(dialog, slot, &write) != 0) {
    // The old database is gone: the editor closes.
    EndDialog(dialog, 0);
    return;
  }
  e.unit = datascope::ScopeCombo().chosenUnit;
  // The unit is kept in the editor's state and in the shared master data; both must name the same
  // database.
  common::MasterData().currentUnit = e.unit;
  e.stateFile = datascope::ScopeCombo().stateFile;
  ReloadTerminalEditor();
  Refresh(dialog);
  ShowMasterDataVersionInTitle(dialog);
  // Called directly, because the trigger control was hidden by the first check and versionChecked
  // is already set, so no drawing would start the timer again.
  VersionCheck(dialog);
}

// Does the work of OnSelection without a dialog: nothing typed is stored and nothing is redrawn,
// so a caller with an open dialog has to see to both. False means that the level or row does not
// exist.
bool SelectTerminalRow(int level, int row) {
  if (level < 1 || level > 3 || row < 0 || row >= Count(level)) return false;
  const TerminalListItem item = Items(level)[row];
  SetCurrent(level, item.element, item.name);
  if (level == 1)
    NameBecameCurrent(false);
  else if (level == 2)
    TypeBecameCurrent(false);
  else
    ReadCurrentArticleCode();
  MarkChanged();
  return true;
}

int OpenTerminalEditor(HWND parent) {
  TerminalEditorState& e = S();
  e.unit = common::MasterData().currentUnit;
  e.dataFolder = "ZarvoWin32\\Data\\";
  e.texts = TerminalTexts();
  LoadTerminalTexts();
  // The lists are allocated once the optical database has loaded; if either step fails, no dialog
  // appears and the result is 0.
  if (LoadOpticalDataBase(parent) == 0 || !AllocTerminalEditorLists()) return 0;
  e.stateFile = LastStateFilePath();
  ReloadTerminalEditor();
  // In the qualified scope the catalogue comes first, and a result of 0 from it skips the editor.
  // In other scopes the editor opens directly.
  if (Scope() != datascope::kScopeQualified || ShowTerminalCatalogue(parent) != 0) RunTerminalEditorDialog(parent);
  // Runs after Cancel and after a skipped editor too, so the place in the lists is remembered
  // either way. The file is that of the database chosen last, as ChangeTerminalDataBase replaces
  // the path.
  SaveTerminalSelection();
  FreeTerminalEditorLists();
  SetNewHwnd(parent);
  return 1;
}

}  // namespace datora

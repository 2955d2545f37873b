// The nominal data of a device type (see nominal_data.h).
#include "devices/nominal_data.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/device_attributes.h"
#include "devices/device_lists.h"
#include "devices/device_search.h"
#include "devices/device_usage.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"

namespace datora {

namespace {

// T and S are short names for state shared by the device editor and the entry dialogs; both return
// references, so a write in a dialog is at once visible to the command that opened it.
DeviceTreeState& T() { return DeviceTree(); }
NominalEntryState& S() { return NominalEdit(); }

constexpr int kLabelStatics[3] = {kValue1, kValue2, kValue3};
// Index i ties the label static, the edit field and values[i] together, so the two id arrays must
// keep the same order.
constexpr int kValueFields[3] = {1665, 1666, 1667};
// The limit counts characters without the terminator, which is why reading a field passes
// kValueChars + 1.
constexpr int kValueChars = 20;
constexpr int kHelpTopic = 116;
// The life check boxes, bits 4, 2 and 1 in this order.
constexpr int kLifeBits[3] = {kLifeFlag4, kLifeFlag2, kLifeFlag1};
// The dialogs with extended data need their own check box ids because 32101 and 32103 are taken
// there by kDeviceDataName and kDeviceDataText.
constexpr int kLifeBoxesWithData[3] = {32111, 32112, 32113};
constexpr int kLifeBoxes[3] = {32101, 32102, 32103};

// Static, because the same description is handed to the list control calls from the dialog's start
// to its close.
ListControlDesc& DeviceDataDesc() {
  static ListControlDesc desc = {"KeszulekAdat", 0, 1, 0, 0, 20694, kDeviceDataList, {0}, {260}, {260}};
  return desc;
}
// Set while a dialog with extended data starts and handed by address to CloseListControl at its
// end; the users test it for null because the dialogs with values only have no such list.
HWND g_dataList = nullptr;

std::string DeviceDataRowText(int row, int) {
  return row >= 0 && row < DEVICE_DATA_ROWS ? NameOf(T().dataNames[row], DEVICE_DATA_NAME_BYTES) : std::string();
}

void Box(HWND window, int id, const std::string& text, UINT buttons = 0) {
  StrovanBoxQuestion(window, Resources(), id, text.c_str(), 16, buttons);
}

void CopyValue(char* to, const char* from) { common::CopyFieldText(to, kDeviceValueBytes, from, kValueChars); }

// The first name alone decides: a device whose names start at row 1 counts as having none and gets
// the dialog with values only.
bool HasExtendedNames() { return T().dataNames[0][0] != 0; }

int CurrentNominalRow() { return RowOfElement(kNominals, T().selection.nominal); }

// The entered values back into the selection record: only the first n, the others cleared.
void TakeValuesIntoSelection(const NominalEntryState& s) {
  DeviceSelectionRecord& sel = T().selection;
  for (int i = 0; i < 3; ++i) {
    memset(sel.values[i], 0, kDeviceValueBytes);
    if (i < s.labelCount) CopyValue(sel.values[i], s.values[i]);
  }
}

void ShowSelectedNominal(HWND editor) {
  FillNominalListControl(NominalListWindow(), &NominalListDesc());
  UpdateNominalControls(editor, true, false);
  ShowArticleCode(editor);
}

// The description of the current datum's cost record rebuilt from its names and values; the
// rest of the record is kept. Only a record whose price comes from the internal database follows
// the names.
void RebuildNominalCost(int element) {
  DeviceTreeState& t = T();
  // The read fills the shared cost record and the write below takes its data from there, so no
  // other cost read may come between the two. A negative result leaves the stored record as it is.
  if (ReadCostData(t.unit, kNominals, element, 3) < 0) return;
  CostDataRecord& cost = common::ElementRecords().cost;
  if (cost.flag != 1) return;
  const bool certified = Scope() == datascope::kScopeQualified;
  const std::string text = BuildNominalCostDescription(
      NameOf(t.selection.deviceNameText, kDeviceNameBytes).c_str(), NameOf(t.selection.typeName, kDeviceNameBytes).c_str(),
      t.labels, t.selection.values, t.dataNames, t.dataValues, certified);
  memset(cost.text, 0, sizeof cost.text);
  // The clearing before and the cut to one byte less than the field keep the last byte zero,
  // however long the description is.
  memcpy(cost.text, text.data(), std::min(text.size(), sizeof cost.text - 1));
  if (certified) CopyDatabaseMakerIntoCost(t.unit);
  WriteCostData(t.unit, kNominals, element, 3);
}

// A generated code for a datum whose code is empty, "?" or one generated before.
void GenerateArticleCodeIfDue(HWND editor, int element) {
  const int unit = T().unit;
  // Loads the stored code into the shared buffer tested on the next line. A code typed by the user
  // must therefore be stored before this call, or it would not be seen here.
  ReadArticleCode(unit, kNominals, element);
  if (!IsReplaceableArticleCode(common::MasterDataCode())) return;
  char code[ARTICLE_CODE_BYTES] = {0};
  MakeGeneratedArticleCode(code, "D", element, unit);
  AnyagSzamKI(unit, kNominals, element, code);
  // Read again so that the dialog shows the code as it is now stored.
  ReadArticleCode(unit, kNominals, element);
  ShowArticleCode(editor);
}

// A new level-4 element under the current type, appended to the nominal list and made current;
// the article code of the datum current until now is stored first. The element, or -1.
int CreateNominalElement(HWND editor) {
  DeviceTreeState& t = T();
  const int element = CreateDeviceElement(kNominals, t.selection.deviceType);
  if (element < 1) return -1;
  // Must come before the code buffer is overwritten and shown: afterwards the dialog holds "?" and
  // the code typed for the former datum would be lost.
  if (t.selection.nominal >= 1) StoreArticleCodeFromDialog(editor, kNominals, t.selection.nominal);
  char* code = common::ElementRecords().code;
  memset(code, 0, ARTICLE_CODE_BYTES);
  code[0] = '?';
  ShowArticleCode(editor);
  // The list text is the joined text left by CheckNominalEntry, so an entry dialog must have ended
  // with OK before this function is called.
  AppendDeviceEntry(kNominals, element, S().joined);
  SetCurrentDeviceElement(kNominals, element, nullptr);
  return element;
}

// Picks the template and procedure and runs the dialog modally. labelCount must already be set,
// since it chooses the template; the other fields are set first because WM_INITDIALOG reads them
// before DialogBoxParamA returns. That call gives -1 when the dialog can't be created, so callers
// go on only for exactly 1.
INT_PTR RunEntryDialog(HWND editor, int anchorId, bool withData, bool life) {
  NominalEntryState& s = S();
  s.withData = withData;
  s.life = life;
  s.anchor = GetDlgItem(editor, anchorId);
  DLGPROC proc = withData ? (life ? NominalDataWithAttributesLifeDlgProc : NominalDataWithAttributesDlgProc)
                          : (life ? NominalDataLifeDlgProc : NominalDataDlgProc);
  return DialogBoxParamA(Resources(), NominalEntryTemplate(s.labelCount, withData, life), editor, proc, 0);
}

// Message 209 with the device name when it has no set label; the count otherwise.
int LabelCountOrRefuse(HWND editor) {
  const int n = DefinedLabelCount(T().labels);
  if (n == 0) Box(editor, 209, NameOf(T().selection.deviceNameText, kDeviceNameBytes));
  return n;
}

// ---- The entry dialogs ----

void ShowDeviceDataRow(HWND dialog) {
  const NominalEntryState& s = S();
  const int row = s.current;
  const bool in = row >= 0 && row < DEVICE_DATA_ROWS;
  SetDlgItemTextA(dialog, kDeviceDataName, in ? NameOf(T().dataNames[row], DEVICE_DATA_NAME_BYTES).c_str() : "");
  SetDlgItemTextA(dialog, kDeviceDataText, in ? NameOf(s.extended[row], DEVICE_DATA_VALUE_BYTES).c_str() : "");
}

// The rows are drawn from the state, not from text held by the list, so a changed value shows only
// after a repaint.
void RedrawDeviceDataRow() {
  if (g_dataList) RedrawListVisibleItems(g_dataList);
}

// Fills the fields from the state prepared by the command. The anchor is set before the placement
// that depends on it, and the part after the withData test touches controls that only the
// templates with extended data have.
void InitEntryDialog(HWND dialog) {
  NominalEntryState& s = S();
  SetDialogAnchor(s.anchor);
  PlaceDialogBelowAnchor(dialog);
  for (int i = 0; i < 3; ++i) {
    if (i >= s.labelCount) continue;
    SetDlgItemTextA(dialog, kLabelStatics[i], NameOf(T().labels[i], kDeviceLabelBytes).c_str());
    SendDlgItemMessageA(dialog, kValueFields[i], EM_LIMITTEXT, kValueChars, 0);
    SetDlgItemTextA(dialog, kValueFields[i], NameOf(s.values[i], kDeviceValueBytes).c_str());
  }
  if (s.life) {
    const int* boxes = s.withData ? kLifeBoxesWithData : kLifeBoxes;
    for (int i = 0; i < 3; ++i) CheckDlgButton(dialog, boxes[i], (s.flags & kLifeBits[i]) ? BST_CHECKED : BST_UNCHECKED);
  }
  if (!s.withData) return;
  SetDlgSysMenu(dialog);
  // Edits of the extended data go straight into s.extended, so Cancel needs this copy to undo
  // them.
  memcpy(s.backup, s.extended, sizeof s.backup);
  // Without edit permission the fields and OK are disabled, which turns the same dialog into a
  // plain view that can only be cancelled.
  for (int i = 0; i < s.labelCount; ++i) EnableWindow(GetDlgItem(dialog, kValueFields[i]), s.editable);
  EnableWindow(GetDlgItem(dialog, kDeviceDataText), s.editable);
  EnableWindow(GetDlgItem(dialog, IDOK), s.editable);
  SendDlgItemMessageA(dialog, kDeviceDataText, EM_LIMITTEXT, kDeviceDataTextChars, 0);
  g_dataList = InitListControlColumns(dialog, Resources(), &DeviceDataDesc(), kUserListIni);
  // Counted once at the start: rows beyond this number can't be selected while the dialog is open.
  s.rowCount = CountDeviceDataRows(T().dataNames, s.extended);
  s.current = 0;
  if (g_dataList) ListControlResetItems(g_dataList, &DeviceDataDesc(), s.rowCount, 0);
  ShowDeviceDataRow(dialog);
}

// Takes the typed values into the state and checks them; false keeps the dialog open. Values
// beyond labelCount are stored as empty, because their buffer stays zeroed.
bool EntryOk(HWND dialog) {
  NominalEntryState& s = S();
  if (s.withData && !s.editable) return false;
  for (int i = 0; i < 3; ++i) {
    char text[kDeviceValueBytes + 8] = {0};
    if (i < s.labelCount) GetDlgItemTextA(dialog, kValueFields[i], text, kValueChars + 1);
    CopyValue(s.values[i], text);
  }
  const int refusal = CheckNominalEntry(s);
  if (refusal == 210) Box(dialog, 210, "");
  // The joined text is still that of the refused entry, so the message can name the duplicate.
  if (refusal == 203) Box(dialog, 203, s.joined);
  return refusal == 0;
}

// Shared by the four dialog procedures; withData and life in the state decide which controls and
// messages apply. It returns 1 for what it handled and 0 to leave the rest to the default
// handling.
INT_PTR EntryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NominalEntryState& s = S();
  switch (message) {
    case WM_INITDIALOG:
      InitEntryDialog(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == IDOK) {
        if (EntryOk(dialog)) EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        // Values are not restored here: the commands take them into the selection only after OK.
        if (s.withData) memcpy(s.extended, s.backup, sizeof s.extended);
        EndDialog(dialog, 0);
        return 1;
      }
      if (s.life) {
        const int* boxes = s.withData ? kLifeBoxesWithData : kLifeBoxes;
        for (int i = 0; i < 3; ++i)
          if (id == boxes[i]) {
            // The state leads and the box follows it. With flags 5, a click on the first box gives
            // 5 ^ 4 = 1 and clears that box, while the box of bit 1 stays checked.
            s.flags ^= kLifeBits[i];
            CheckDlgButton(dialog, id, (s.flags & kLifeBits[i]) ? BST_CHECKED : BST_UNCHECKED);
            return 1;
          }
      }
      if (!s.withData) return 0;
      // Each change of the text is committed at once, so s.extended is already complete when OK is
      // pressed.
      if (id == kDeviceDataText && code == EN_CHANGE && s.editable) {
        char text[DEVICE_DATA_VALUE_BYTES] = {0};
        GetDlgItemTextA(dialog, kDeviceDataText, text, kDeviceDataTextChars + 1);
        CommitDeviceDataRowText(dialog, text);
        return 1;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(kHelpTopic);
        return 1;
      }
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!s.withData || !nm || static_cast<int>(nm->idFrom) != kDeviceDataList) return 0;
      // Requests for row text are answered first; the remaining notifications go to the general
      // handler, which is given the row selection and in-place edit functions.
      if (AnswerListDisplayInfo(nm, DeviceDataRowText)) return 1;
      ListControlNotify(dialog, kDeviceDataList, nm, &DeviceDataDesc(), SelectDeviceDataRow, nullptr, nullptr,
                        EditDeviceDataRowInPlace, nullptr, 0);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!s.withData || !item || static_cast<int>(item->CtlID) != kDeviceDataList) return 0;
      const int row = static_cast<int>(item->itemID);
      // An itemID of 0xFFFFFFFF, which Windows uses for no item, becomes -1 here and is drawn with
      // empty texts instead of indexing the arrays.
      const bool in = row >= 0 && row < DEVICE_DATA_ROWS;
      DrawAttributeListRow(item, in ? T().dataNames[row] : "", false, false, true, in ? s.extended[row] : "");
      return 1;
    }
    case WM_SYSCOMMAND:
      // The system menu's default column widths.
      if (s.withData && LOWORD(wParam) == 1006 && g_dataList) {
        const int32_t widths[1] = {260};
        SetListControlColumnWidths(g_dataList, DeviceDataDesc(), widths);
        return 1;
      }
      return 0;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_DESTROY:
      // A parent gets WM_DESTROY before its child windows are destroyed, so the list still exists
      // when it is closed here.
      if (s.withData) CloseListControl(&g_dataList, &DeviceDataDesc(), kUserListIni);
      return 0;
    default:
      return 0;
  }
}

// ---- Deleting ----

std::string FormattedModuleText(int id, const char* fallback, const std::string& a, const std::string& b = "",
                                const std::string& c = "") {
  char format[256] = {0};
  if (!LoadStringA(Resources(), static_cast<UINT>(id), format, sizeof format)) strcpy(format, fallback);
  char text[512] = {0};
  snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str());
  return std::string(text) + "\n";
}

// The use check and, outside the project, the release guard and the question 107. True: delete.
bool ConfirmDelete(HWND editor, bool nominal, int level, int element, const std::string& text) {
  // The usage dialog has three outcomes: stopped ends the command, confirmed counts as the user's
  // consent and skips the rest, and anything else goes on to the release guard and then the
  // question.
  const int usage = ShowDeviceUsageDlg(editor, 1, nominal ? 1 : 0);
  if (usage == kUsageStopped) return false;
  if (usage == kUsageConfirmed) return true;
  GuardedElement guarded;
  guarded.level = level;
  guarded.element = element;
  guarded.confirmText = text;
  if (CheckReleasedElementDelete(editor, T().unit, {guarded}) != 0) return false;
  return StrovanBoxQuestion(editor, Resources(), 107, text.c_str(), 32, MB_YESNO) == IDYES;
}

// The entry of the element removed from a working list; the one at its place becomes the row to
// choose (the one before it when it was the last, -1 for an empty list).
int RemoveAndChooseNext(int level, void* buffer, int element) {
  DeviceTreeState& t = T();
  // The row must be looked up before the removal, while the element is still listed.
  const int row = RowOfElement(level, element);
  if (row < 0) return -1;
  t.counts[level] = RemoveEntryFromList(level, buffer, t.counts[level], element);
  if (t.counts[level] <= 0) {
    t.counts[level] = 0;
    return -1;
  }
  // With five entries, removing row 2 leaves four and chooses row 2, the former row 3; removing
  // row 4 also leaves four, but 4 < 4 fails and row 3 is chosen.
  return row < t.counts[level] ? row : t.counts[level] - 1;
}

}  // namespace

// One instance serves all entry dialogs and keeps its contents between them, so each command
// assigns a fresh NominalEntryState before filling it.
NominalEntryState& NominalEdit() {
  static NominalEntryState state;
  return state;
}

const char* NominalEntryTemplate(int n, bool withData, bool life) {
  static const char* const kTemplates[2][2][3] = {
      {{"SetAdat1Box", "SetAdat2Box", "SetAdat3Box"}, {"SetAdat1BoxLife", "SetAdat2BoxLife", "SetAdat3BoxLife"}},
      {{"SetBov1Box", "SetBov2Box", "SetBov3Box"}, {"SetBov1BoxLife", "SetBov2BoxLife", "SetBov3BoxLife"}}};
  // Out-of-range counts are clamped: 0 gives index 0 and 7 gives index 2. For n = 2 with data and
  // without life flags the result is kTemplates[1][0][1], "SetBov2Box".
  const int i = n < 1 ? 0 : n > 3 ? 2 : n - 1;
  return kTemplates[withData ? 1 : 0][life ? 1 : 0][i];
}

// Only the first value is required. The joined text is built after that test, so it is left
// unchanged on 210 but is filled on 203 and on success.
int CheckNominalEntry(NominalEntryState& s) {
  if (!s.values[0][0]) return 210;
  memset(s.joined, 0, sizeof s.joined);
  JoinNominalValues(s.joined, s.values[0], s.values[1], s.values[2], s.labelCount);
  for (int row = 0; row < DeviceListCount(kNominals); ++row)
    if (row != s.modifiedRow && EntryName(kNominals, row) == s.joined) return 203;
  return 0;
}

int CountDeviceDataRows(const char (*names)[DEVICE_DATA_NAME_BYTES], const char (*values)[DEVICE_DATA_VALUE_BYTES]) {
  int rows = 0;
  // Gaps count too: with only rows 0 and 4 set the result is 5, and with nothing set it is 0.
  for (int r = 0; r < DEVICE_DATA_ROWS; ++r)
    if (names[r][0] || values[r][0]) rows = r + 1;
  return rows;
}

void SelectDeviceDataRow(HWND dialog, LPARAM row) {
  NominalEntryState& s = S();
  if (row < 0 || row >= s.rowCount) {
    MessageBeep(0);
    return;
  }
  // The text of the row being left is committed while s.current still points to it.
  if (s.editable) {
    char text[DEVICE_DATA_VALUE_BYTES] = {0};
    GetDlgItemTextA(dialog, kDeviceDataText, text, kDeviceDataTextChars + 1);
    CommitDeviceDataRowText(dialog, text);
  }
  // Must change before the new row is shown: filling the edit field can raise EN_CHANGE, and that
  // handler writes the text into the current row.
  s.current = static_cast<int>(row);
  ShowDeviceDataRow(dialog);
}

void EditDeviceDataRowInPlace(HWND dialog) {
  NominalEntryState& s = S();
  if (!s.editable || !g_dataList || s.current < 0 || s.current >= s.rowCount) return;
  char text[DEVICE_DATA_VALUE_BYTES] = {0};
  // One byte less than a 64-byte value is copied into a zeroed buffer, so the text handed to the
  // editor ends in a zero.
  memcpy(text, s.extended[s.current], kDeviceDataTextChars);
  int key = 0;
  ListControlTextEdit(dialog, g_dataList, &DeviceDataDesc(), 0, text, kDeviceDataTextChars, kDeviceDataText, &key, 1,
                      nullptr);
  // The result goes through the same commit as typed text, so blanks are trimmed and the list is
  // repainted in the same way.
  CommitDeviceDataRowText(dialog, text);
}

int CommitDeviceDataRowText(HWND, const char* text) {
  NominalEntryState& s = S();
  if (s.current < 0 || s.current >= DEVICE_DATA_ROWS || !text) return 0;
  while (*text == ' ') ++text;
  // The whole buffer is zeroed because the comparison below covers all its bytes; leftovers after
  // the terminator would count as a change. "  12 kW" is stored as "12 kW".
  char value[DEVICE_DATA_VALUE_BYTES] = {0};
  memcpy(value, text, strnlen(text, kDeviceDataTextChars));
  if (memcmp(value, s.extended[s.current], sizeof value) == 0) return 0;
  memcpy(s.extended[s.current], value, sizeof value);
  RedrawDeviceDataRow();
  return 1;
}

// This and the three procedures below differ in name only; RunEntryDialog picks one to go with the
// template, and the shared state tells EntryDlgProc which kind is open.
INT_PTR CALLBACK NominalDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDlgProc(dialog, message, wParam, lParam);
}
INT_PTR CALLBACK NominalDataLifeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDlgProc(dialog, message, wParam, lParam);
}
INT_PTR CALLBACK NominalDataWithAttributesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDlgProc(dialog, message, wParam, lParam);
}
INT_PTR CALLBACK NominalDataWithAttributesLifeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDlgProc(dialog, message, wParam, lParam);
}

// Each record-database call is its own transaction: a failure after the element was created
// leaves it allocated (with its parent link) but, when the name write failed, without a name;
// the nominal list is written only at the end, so a failed command never lists a half-made datum
// after the next read of the list. Accepted: the element is unreachable and the check run's walk
// goes by the lists.
void EditNominalDatum(HWND editor, bool create, int anchorId) {
  DeviceTreeState& t = T();
  NominalEntryState& s = S();
  if (t.selection.deviceType < 1) return;
  const int n = LabelCountOrRefuse(editor);
  if (n == 0) return;
  if (!create && t.selection.nominal < 1) return;
  // Reset after the early returns, so nothing from an earlier dialog, such as its flags or
  // modified row, carries over.
  s = NominalEntryState();
  s.labelCount = n;
  for (int i = 0; i < n; ++i) CopyValue(s.values[i], t.selection.values[i]);
  ReadExtendedNominalData(t.unit, t.selection.nominal, s.extended);
  s.editable = DeviceEditPermission();
  const bool withData = HasExtendedNames();
  if (create) {
    // Creating without permission shows the current datum's data instead, with the extended list
    // whether or not names are set, and returns before anything is written.
    if (!s.editable) {
      RunEntryDialog(editor, anchorId, true, false);
      return;
    }
    // A full list is refused before the dialog opens, so the user doesn't type values that could
    // not be appended.
    if (DeviceListCount(kNominals) > kDeviceListEntries - 1) {
      MessageBeep(0);
      return;
    }
    if (RunEntryDialog(editor, anchorId, withData, false) != 1) return;
  } else {
    // Lets the duplicate test pass when the user changes only flags or extended data and leaves
    // the values alone.
    s.modifiedRow = CurrentNominalRow();
    ElementTimeRecord stamp;
    // When the stamp can't be read, a zeroed one is used, so the dialog starts with all three
    // boxes clear.
    if (ReadElementTimeStamp(t.unit, kNominals, t.selection.nominal, kNominalStampSegment, &stamp) < 0)
      memset(&stamp, 0, sizeof stamp);
    s.flags = stamp.lifecycleFlags;
    const int32_t oldFlags = s.flags;
    const INT_PTR answer = RunEntryDialog(editor, anchorId, withData, true);
    s.modifiedRow = -1;
    if (answer != 1) return;
    // The stamp is written only for a real change; its other fields go back as they were read.
    if (s.flags != oldFlags) {
      stamp.lifecycleFlags = s.flags;
      WriteElementTimeStamp(t.unit, kNominals, t.selection.nominal, kNominalStampSegment, stamp);
      t.nominalFlags = s.flags;
    }
  }
  // Needed before the cost step below, which builds its description from the selection's values
  // and not from the dialog state.
  TakeValuesIntoSelection(s);
  int element = t.selection.nominal;
  if (create) {
    element = CreateNominalElement(editor);
    if (element < 1) return;
  } else {
    // Stores the typed code first, so that the generation step below replaces it only if it is
    // empty, "?" or a generated one.
    StoreArticleCodeFromDialog(editor, kNominals, element);
  }
  if (DataBaseNameWrite(t.unit, kNominals, element, s.joined) < 0) return;
  t.selection.state = 1;
  // RebuildNominalCost reads the extended values from here, so they must be current before it
  // runs.
  memcpy(t.dataValues, s.extended, sizeof t.dataValues);
  if (WriteExtendedNominalData(t.unit, element, s.extended) < 0) return;
  GenerateArticleCodeIfDue(editor, element);
  RebuildNominalCost(element);
  RefreshNominalListTexts();
  UpdateNominalControls(editor, true, true);
  ShowArticleCode(editor);
  StampDeviceStore(editor);
}

void NewNominalDataCommand(HWND editor, int anchorId) {
  DeviceTreeState& t = T();
  NominalEntryState& s = S();
  const int n = LabelCountOrRefuse(editor);
  if (n == 0 || t.selection.nominal < 1) return;
  // The same limit as in EditNominalDatum: one free entry is needed for the copy.
  if (DeviceListCount(kNominals) >= kDeviceListEntries) {
    MessageBeep(0);
    return;
  }
  s = NominalEntryState();
  s.labelCount = n;
  s.editable = DeviceEditPermission();
  for (int i = 0; i < n; ++i) {
    CopyValue(s.values[i], t.selection.values[i]);
    // The first character is overwritten, not pushed along: "120" is offered as "?20", so the user
    // sees which values still have to be changed.
    s.values[i][0] = '?';
  }
  ReadExtendedNominalData(t.unit, t.selection.nominal, s.extended);
  if (RunEntryDialog(editor, anchorId, HasExtendedNames(), false) != 1) return;
  TakeValuesIntoSelection(s);
  // Kept because CreateNominalElement makes the new element current, and the cost record must come
  // from the old one.
  const int former = t.selection.nominal;
  const int element = CreateNominalElement(editor);
  if (element < 1) return;
  if (DataBaseNameWrite(t.unit, kNominals, element, s.joined) < 0) return;
  t.selection.state = 1;
  // The copy goes through the shared cost record: the read loads the former datum's record and the
  // write stores it under the new element. A datum without a cost record is simply not copied.
  if (ReadCostData(t.unit, kNominals, former, 3) >= 0) WriteCostData(t.unit, kNominals, element, 3);
  memcpy(t.dataValues, s.extended, sizeof t.dataValues);
  if (WriteExtendedNominalData(t.unit, element, s.extended) < 0) return;
  RefreshNominalListTexts();
  ShowSelectedNominal(editor);
  StampDeviceStore(editor);
}

void DeleteNominalDataCommand(HWND editor) {
  DeviceTreeState& t = T();
  const int element = t.selection.nominal;
  if (element < 1) return;
  const DeviceSelectionRecord& sel = t.selection;
  // The text is built before the deletion because sel refers to the live selection, which is
  // cleared further down. In the fallback texts a hex escape runs on over following hex digits, so
  // a letter from a to f must not directly follow one.
  const std::string text = FormattedModuleText(137, "N\xe9vleges adat= '%s %s %s' !", NameOf(sel.values[0], kDeviceValueBytes),
                                               NameOf(sel.values[1], kDeviceValueBytes),
                                               NameOf(sel.values[2], kDeviceValueBytes));
  if (!ConfirmDelete(editor, true, kNominals, element, text)) return;
  if (DataBaseDeleteElem(t.unit, kNominals, element) < 0) return;
  const int next = RemoveAndChooseNext(kNominals, t.nominals, element);
  // The selection is cleared before the next row is chosen, so it no longer names the deleted
  // element; next is -1 when the list became empty.
  SetCurrentDeviceElement(kNominals, -1, nullptr);
  SelectNominalEntry(editor, next, false, true);
  WriteDeviceList(kNominals);
  StampDeviceStore(editor);
}

void DeleteDeviceTypeCommand(HWND editor) {
  DeviceTreeState& t = T();
  const int type = t.selection.deviceType;
  if (type < 1) return;
  const std::string text =
      FormattedModuleText(138, "K\xe9sz\xfcl\xe9k t\xedpus= '%s' !", NameOf(t.selection.typeName, kDeviceNameBytes));
  if (!ConfirmDelete(editor, false, kDeviceTypes, type, text)) return;
  if (DataBaseDeleteElem(t.unit, kDeviceTypes, type) < 0) return;
  // The nominal list still belongs to the deleted type here, since the selection changes only
  // after the loop. Entries without a valid element are skipped.
  for (int row = 0; row < DeviceListCount(kNominals); ++row) {
    const int nominal = EntryElement(kNominals, row);
    if (nominal >= 1) DataBaseDeleteElem(t.unit, kNominals, nominal);
  }
  const int next = RemoveAndChooseNext(kDeviceTypes, t.types, type);
  SetCurrentDeviceElement(kDeviceTypes, -1, nullptr);
  SelectDeviceTypeEntry(editor, next, true, true);
  WriteDeviceList(kDeviceTypes);
  StampDeviceStore(editor);
  // The search window and the enabling of controls are refreshed last, when the list and selection
  // no longer hold the type.
  RefreshDeviceSearchWindow();
  ApplyDeviceEnabling(editor);
}

}  // namespace datora

// The device tree's shape commands (see device_tree_edits.h).
#include "devices/device_tree_edits.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/device_lists.h"
#include "devices/device_search.h"
#include "devices/device_tree.h"
#include "editors/editor_pattern.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"

namespace datora {

namespace {

// Carries out the editor's commands that create, rename, delete, move and sort tree elements, with
// the dialogs they need. A command checks the current selection, asks the user, changes the store
// and the working lists of the device tree, then refills the controls and stamps the store. Edits
// still pending in the dialog must be stored before the selection changes, because they are saved
// under the element chosen at that moment. The level number selects the behaviour, and the public
// functions at the end mostly just fix that level. The nominal list has its own sort dialog, which
// reorders the working list and writes it on OK.
DeviceTreeState& T() { return DeviceTree(); }

constexpr int kTargetList = 1203;
constexpr int kNameChars = 36;

void Box(HWND dialog, int id, const std::string& text) {
  StrovanBoxQuestion(dialog, Resources(), id, text.c_str(), 16, 0);
}

// An exact, case-sensitive comparison with the siblings in the working list; equal names under
// other parents do not count.
bool NameInWorkingList(int level, const char* name) {
  for (int row = 0; row < DeviceListCount(level); ++row)
    if (EntryName(level, row) == name) return true;
  return false;
}

std::string CurrentNameOf(int level) {
  const DeviceSelectionRecord& s = T().selection;
  const char* field = level == kMainGroups ? s.mainGroupName
                      : level == kDeviceGroups   ? s.groupName
                      : level == kDeviceNames ? s.deviceNameText
                                              : s.typeName;
  return NameOf(field, kDeviceNameBytes);
}

// The nominal level has no branch; its controls are filled through UpdateNominalControls.
void FillListOf(HWND dialog, int level) {
  if (level == kMainGroups) FillMainGroupList(dialog);
  if (level == kDeviceGroups) FillGroupList(dialog);
  if (level == kDeviceNames) FillDeviceNameList(dialog);
  if (level == kDeviceTypes) FillTypeList(dialog, true);
}

// Serves DeleteElement, which handles levels 0 to 2, so types have no branch. An index of -1 is
// passed on when the list has become empty.
void SelectIndex(HWND dialog, int level, int index) {
  if (level == kMainGroups) SelectMainGroupEntry(dialog, index, true);
  if (level == kDeviceGroups) SelectGroupEntry(dialog, index, true);
  if (level == kDeviceNames) SelectDeviceNameEntry(dialog, index, true);
}

// The name dialog until it gives a text that is neither empty (210) nor in the list (203); for a
// type rename also the life flags. 1 with a new name, 2 only the flags changed, 0 cancelled.
int AskName(HWND dialog, int level, bool create, int anchorId, char* name, int32_t* flags) {
  HWND anchor = GetDlgItem(dialog, anchorId);
  const bool withFlags = level == kDeviceTypes && !create;
  // Kept so that each new round starts from the stored flags and not from those of a rejected
  // attempt.
  const int32_t oldFlags = flags ? *flags : 0;
  for (;;) {
    memset(name, 0, kDeviceNameBytes);
    // The current name is offered again in each round, also when creating, where it belongs to the
    // sibling chosen at the moment.
    common::CopyFieldText(name, kDeviceNameBytes, CurrentNameOf(level).c_str(), kNameChars);
    if (flags) *flags = oldFlags;
    const int answer = withFlags ? AskElementNameAndFlags(dialog, anchor, name, kDeviceNameBytes, flags)
                                 : AskElementName(dialog, anchor, name, kDeviceNameBytes);
    if (answer != 1) return 0;
    // Cuts the answer to 36 characters before it is compared, so the comparison sees the text that
    // will be stored.
    name[kNameChars] = 0;
    if (!name[0]) {
      Box(dialog, 210, "");
      continue;
    }
    if (NameInWorkingList(level, name)) {
      // A type's own name is in the list, so a change of flags alone ends up here: with the name
      // kept and the flags changed the answer is 2, while with the flags also unchanged box 203
      // appears and the question is repeated.
      if (withFlags && *flags != oldFlags) return 2;
      Box(dialog, 203, name);
      continue;
    }
    return 1;
  }
}

// Stores labels and article code under the elements selected now, so it has to run before the
// selection is changed or cleared.
void StorePendingEdits(HWND dialog) {
  StoreDeviceNameLabels(dialog);
  if (T().selection.nominal >= 1) StoreArticleCodeFromDialog(dialog, kNominals, T().selection.nominal);
}

// Common ending of create and rename. RefreshListNames comes first: it takes the names from the
// elements and writes the list, which is also what stores an entry newly appended in memory. The
// control is filled after that and so shows the refreshed texts.
void AfterTreeChange(HWND dialog, int level) {
  T().selection.state = 1;
  RefreshListNames(level);
  FillListOf(dialog, level);
  StampDeviceStore(dialog);
  RefreshDeviceSearchWindow();
  ApplyDeviceEnabling(dialog);
}

void EditName(HWND dialog, int level, bool create, int anchorId) {
  DeviceTreeState& t = T();
  // A full list is refused before the dialog opens, so nobody types a name for nothing and no
  // element is created that could not be listed.
  if (create && DeviceListCount(level) >= kDeviceListEntries) {
    MessageBeep(0);
    return;
  }
  if (!create && CurrentDeviceElement(level) < 1) return;
  // Without a chosen parent there is no list to put the element in.
  if (ListOwner(level) < 1) return;
  int32_t flags = level == kDeviceTypes && !create ? ReadLifeFlags(kDeviceTypes, t.selection.deviceType) : 0;
  const int32_t oldFlags = flags;
  char name[kDeviceNameBytes] = {0};
  const int answer = AskName(dialog, level, create, anchorId, name, &flags);
  if (answer == 0) return;
  if (answer == 2) {
    // Only the life flags of the type changed: its stamp record, nothing else.
    ElementTimeRecord record;
    // An unreadable stamp is replaced by zeros. When it can be read, the flags alone are replaced
    // and the other fields go back unchanged.
    if (ReadElementTimeStamp(t.unit, kDeviceTypes, t.selection.deviceType, kTypeStampSegment, &record) < 0)
      memset(&record, 0, sizeof record);
    memcpy(&record.lifecycleFlags, &flags, sizeof flags);
    if (WriteElementTimeStamp(t.unit, kDeviceTypes, t.selection.deviceType, kTypeStampSegment, record) < 0) return;
    t.typeFlags = flags;
    if (NominalListWindow()) InvalidateRect(NominalListWindow(), nullptr, TRUE);
    AfterTreeChange(dialog, kDeviceTypes);
    return;
  }
  int element = CurrentDeviceElement(level);
  if (create) {
    // Created before anything on the screen or in the selection changes, so a failure leaves the
    // editor as it was.
    element = CreateDeviceElement(level, ListOwner(level));
    if (element < 1) return;
    // A new type stays under the same device name, so that name's labels remain in view and just
    // the article code has to be stored.
    if (level == kDeviceTypes) {
      if (t.selection.nominal >= 1) StoreArticleCodeFromDialog(dialog, kNominals, t.selection.nominal);
    } else {
      StorePendingEdits(dialog);
    }
    // Must follow the storing above: it unsets the nominal element and resets the article code
    // that is to be saved.
    ClearBelow(level);
    if (level < kDeviceTypes) {
      ResetNominalTexts();
      ClearAttributeTexts();
      // Besides emptying the display, this supplies the text for WriteNameAttributes below, which
      // writes the stored labels. Without the reset a new device name would inherit the labels of
      // the one chosen before.
      for (auto& label : t.storedLabels) common::CopyFieldText(label, kDeviceLabelBytes, "?", 1);
      for (auto& label : t.labels) common::CopyFieldText(label, kDeviceLabelBytes, "?", 1);
    }
    // Changes the working list in memory; AfterTreeChange at the end writes it.
    AppendDeviceEntry(level, element, name);
    if (level == kDeviceNames) {
      WriteNameAttributes(t.unit, element);
      WriteNameShortCodeText(t.unit, element, "?");
    }
    SetCurrentDeviceElement(level, element, name);
    LoadDeviceTypeGraphics(t.unit, -1, nullptr);
    t.typeFlags = 0;
    // The lists below the new element are empty now and are refilled to show it: a new main group
    // clears the views of groups, names and types, a new group those of names and types.
    if (level < kDeviceNames) FillDeviceNameList(dialog);
    if (level < kDeviceGroups) FillGroupList(dialog);
    if (level <= kDeviceNames) ShowDeviceNameLabels(dialog);
    FillTypeList(dialog, true);
    UpdateNominalControls(dialog, true, true);
    ShowArticleCode(dialog);
  } else {
    SetCurrentDeviceElement(level, element, name);
  }
  // Has to precede AfterTreeChange, which reads the names back from the elements; otherwise the
  // list would show the old name or, for a new element, the placeholder.
  if (DataBaseNameWrite(t.unit, level, element, name) < 0) return;
  // A type renamed with new flags in the same dialog; the case of flags alone was finished above.
  // The stamp is written before the refresh, which reads the flags back into the list.
  if (level == kDeviceTypes && !create && flags != oldFlags) {
    ElementTimeRecord record;
    if (ReadElementTimeStamp(t.unit, kDeviceTypes, element, kTypeStampSegment, &record) < 0) memset(&record, 0, sizeof record);
    memcpy(&record.lifecycleFlags, &flags, sizeof flags);
    WriteElementTimeStamp(t.unit, kDeviceTypes, element, kTypeStampSegment, record);
    t.typeFlags = flags;
  }
  AfterTreeChange(dialog, level);
}

// The question text: format 136 with the name, and a line feed.
std::string DeleteText(const std::string& name) {
  char format[200] = {0};
  LoadStringA(Resources(), 136, format, sizeof format);
  char text[300] = {0};
  // If the resource string is missing the format stays empty and the bare name is used. A long
  // result is cut to the buffer.
  snprintf(text, sizeof text, format[0] ? format : "%s", name.c_str());
  return std::string(text) + "\n";
}

// Called for main groups, groups and device names, which is why the buffer choice below ends with
// the names.
void DeleteElement(HWND dialog, int level) {
  DeviceTreeState& t = T();
  const int element = CurrentDeviceElement(level);
  if (element < 1) return;
  const std::string text = DeleteText(CurrentNameOf(level));
  // Only an element without children may go; otherwise they would be left with no parent. The
  // count is that of the working list one level down, which belongs to this element.
  if (DeviceListCount(level + 1) > 0) {
    Box(dialog, 141, text);
    return;
  }
  if (StrovanBoxQuestion(dialog, Resources(), 107, text.c_str(), 16, MB_YESNO) != IDYES) return;
  if (DataBaseDeleteElem(t.unit, level, element) < 0) return;
  if (level == kDeviceNames) RemoveNameCodeIndexEntry(element);
  // The row is needed before the removal, to choose the neighbour that gets selected afterwards.
  const int row = RowOfElement(level, element);
  if (row < 0) return;
  void* buffer = level == kMainGroups ? static_cast<void*>(t.mainGroups)
                 : level == kDeviceGroups   ? static_cast<void*>(t.groups)
                                      : static_cast<void*>(t.names);
  t.counts[level] = RemoveEntryFromList(level, buffer, t.counts[level], element);
  // The entry that moved up into the row is selected, or the new last one. With 3 entries,
  // deleting row 0 selects row 0, deleting row 2 selects row 1, and deleting a sole entry gives
  // -1.
  const int next = t.counts[level] == 0 ? -1 : row < t.counts[level] ? row : t.counts[level] - 1;
  SetCurrentDeviceElement(level, -1, nullptr);
  if (level == kDeviceNames) t.selection.deviceName = -1;  // the deleted name's labels are not stored
  SelectIndex(dialog, level, next);
  // The owner is the element one level up, which this deletion has not changed, so the shortened
  // list goes back to the right parent.
  WriteDeviceList(level);
  StampDeviceStore(dialog);
  RefreshDeviceSearchWindow();
  ApplyDeviceEnabling(dialog);
}

// Passed from AskMoveTarget to its dialog procedure. The names are borrowed and must live until
// the dialog closes; current is the row to preselect, and chosen stays -1 until the user picks a
// row.
struct MoveTargetState {
  const std::vector<std::string>* names;
  int current;
  int chosen;
};

INT_PTR CALLBACK MoveTargetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MoveTargetState* s = reinterpret_cast<MoveTargetState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      s = reinterpret_cast<MoveTargetState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      PlaceDialogRightOfAnchor(dialog);
      for (const std::string& name : *s->names)
        SendDlgItemMessageA(dialog, kTargetList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      // Setting the selection by message sends no LBN_SELCHANGE, so chosen is still -1: pressing
      // OK without touching the list moves nothing.
      if (s->current >= 0) SendDlgItemMessageA(dialog, kTargetList, LB_SETCURSEL, static_cast<WPARAM>(s->current), 0);
      return 1;
    }
    case WM_COMMAND: {
      // The user data is zero until WM_INITDIALOG has stored the pointer, and commands can arrive
      // before that.
      if (!s) return 0;
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kTargetList && code == LBN_SELCHANGE) {
        const int row = static_cast<int>(SendDlgItemMessageA(dialog, kTargetList, LB_GETCURSEL, 0, 0));
        if (row < 0) MessageBeep(0);
        else s->chosen = row;
        return 1;
      }
      if (id == IDOK || (id == kTargetList && code == LBN_DBLCLK)) {
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        s->chosen = -1;
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

// One name for each row in list order, so an index into the result is also a row of the working
// list.
std::vector<std::string> NamesOfLevel(int level) {
  std::vector<std::string> names;
  for (int row = 0; row < DeviceListCount(level); ++row) names.push_back(EntryName(level, row));
  return names;
}

// Moves the current element of the level (1 groups, 2 names, 3 types) to another entry of the
// parent level's list, chosen in "AthelyezesBox".
void MoveElement(HWND dialog, int level, int anchorId) {
  DeviceTreeState& t = T();
  const int parentLevel = level - 1;
  const int element = CurrentDeviceElement(level);
  // The element must be in the working list; this also turns away a level with nothing chosen.
  if (DeviceListCount(level) == 0 || RowOfElement(level, element) < 0) return;
  const int currentParent = CurrentDeviceElement(parentLevel);
  const int chosen = AskMoveTarget(dialog, anchorId, NamesOfLevel(parentLevel), RowOfElement(parentLevel, currentParent));
  if (chosen < 0) return;
  // The answer is a row of the parent level's list, which still holds what was offered in the
  // dialog.
  const int target = EntryElement(parentLevel, chosen);
  // Needed for more than comfort: with source and target the same, MoveDeviceElement would find
  // the element already listed and then take it out of that same list.
  if (target == currentParent) {
    MessageBeep(0);
    return;
  }
  if (target < 1) return;
  const std::string name = CurrentNameOf(level);
  // Stored while the device name is still selected under its old parent, before the lists are read
  // again.
  if (level == kDeviceNames) StoreDeviceNameLabels(dialog);
  const int result = MoveDeviceElement(dialog, level, element, name.c_str(), currentParent, target);
  // Name clash or full target: nothing has been written and the selection stays, so a message and
  // a fresh read are enough.
  if (result == 816 || result == 133) {
    Box(dialog, result, name);
    ReadDeviceList(level);
    return;
  }
  if (result != 0) {
    // The store has reported its error; what is shown is what is stored.
    ReadDeviceList(level);
    FillListOf(dialog, level);
    return;
  }
  // The target becomes the current parent; the moved element stays current under it.
  SetCurrentDeviceElement(parentLevel, target, EntryName(parentLevel, chosen).c_str());
  t.selection.state = 1;
  FillListOf(dialog, parentLevel);
  ReadDeviceList(level);
  // Set again after the parent's list was filled, so the moved element is the current one when its
  // own list is drawn.
  SetCurrentDeviceElement(level, element, name.c_str());
  if (level == kDeviceGroups) {
    RefreshGroupListNames();
    FillGroupList(dialog);
  } else if (level == kDeviceNames) {
    RefreshNameListNames();
    FillDeviceNameList(dialog);
  } else {
    // For a moved type the parent is a device name, so the labels and short code on display now
    // have to be those of the new one.
    LoadElementAttributeTexts_Datora(t.unit, target);
    ReadNameShortCodeText(t.unit, target, t.storedShortCode);
    ShowDeviceNameLabels(dialog);
    RefreshTypeListNames();
    FillTypeList(dialog, true);
  }
  StampDeviceStore(dialog);
  RefreshDeviceSearchWindow();
  ApplyDeviceEnabling(dialog);
}

// Hands the raw entries to the shared sort dialog. The write callback stores the new order and the
// reload callback brings back the stored one.
void SortLevel(HWND dialog, int level, int anchorId) {
  if (DeviceListCount(level) == 0) return;
  const int row = RowOfElement(level, CurrentDeviceElement(level));
  if (row < 0) return;
  DeviceTreeState& t = T();
  void* buffer = level == kMainGroups ? static_cast<void*>(t.mainGroups)
                 : level == kDeviceGroups   ? static_cast<void*>(t.groups)
                 : level == kDeviceNames ? static_cast<void*>(t.names)
                                         : static_cast<void*>(t.types);
  SortRequest request;
  // Skips the 15-byte tag, the same for name and type lists. The nominal list has an 18-byte tag
  // and its own command below.
  request.items = static_cast<char*>(buffer) + 15;
  request.itemSize = level == kDeviceTypes ? sizeof(DeviceTypeEntry) : sizeof(DeviceNameEntry);
  request.count = DeviceListCount(level);
  // The name lies behind the two-byte element number.
  request.nameOffset = 2;
  request.current = row;
  // A write that fails has been reported by the store; the list is read back so that the editor
  // shows the stored order.
  request.write = [level] {
    if (WriteDeviceList(level) >= 0) return true;
    ReadDeviceList(level);
    return false;
  };
  request.reload = [level] { ReadDeviceList(level); };
  const int changed = SortNameList(dialog, GetDlgItem(dialog, anchorId), request);
  // Refilled whatever the outcome, since the dialog may have reordered or reloaded the working
  // list; the stamp follows just when the sort reports a change.
  FillListOf(dialog, level);
  if (changed != 1) return;
  StampDeviceStore(dialog);
  RefreshDeviceSearchWindow();
}

// "AdatRendezBox": the nominal list in the list control "NominalSortList" (1656), filled by the
// editor's nominal filler with this dialog's descriptor; a click on row r moves the current
// entry there, a double click is OK.
struct NominalSortState {
  // A row in the working list, not an element number; it follows the entry as it is moved about.
  int current = 0;
  bool changed = false;
};
// Kept at file level because the row callback receives a window and a row but no pointer to a
// state.
NominalSortState g_nominalSort;
HWND g_nominalSortList = nullptr;

ListControlDesc& NominalSortDesc() {
  static ListControlDesc desc = {"NominalSortList", 0, 3, 0, -1, 20691, 1656, {0, 0, 0}, {139, 139, 138}, {139, 139, 138}};
  return desc;
}

void FillNominalSortList() {
  DeviceTreeState& t = T();
  const int16_t kept = t.selection.nominal;
  // The filler takes no row argument and goes by the selection, so the entry being moved is made
  // current for the length of the call. The real selection is put back right after.
  if (g_nominalSort.current >= 0 && g_nominalSort.current < DeviceListCount(kNominals))
    t.selection.nominal = EntryElement(kNominals, g_nominalSort.current);
  FillNominalListControl(g_nominalSortList, &NominalSortDesc());
  t.selection.nominal = kept;
}

void NominalSortRowChosen(HWND, LPARAM row) {
  NominalSortState& s = g_nominalSort;
  if (row < 0 || row >= DeviceListCount(kNominals)) {
    MessageBeep(0);
    return;
  }
  // A click on the entry itself moves nothing and must not mark the order as changed.
  if (row == s.current) return;
  // Moves the entry within the working list, past the 18-byte tag; nothing is stored yet. Starting
  // at row 0, a click on row 3 takes the entry there and a following click on row 1 takes it from
  // 3 to 1.
  MoveListItem(reinterpret_cast<char*>(T().nominals) + 18, sizeof(NominalEntry), DeviceListCount(kNominals),
               s.current, static_cast<int>(row));
  s.current = static_cast<int>(row);
  s.changed = true;
  FillNominalSortList();
}

INT_PTR CALLBACK NominalSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      g_nominalSortList = InitListControlColumns(dialog, Resources(), &NominalSortDesc(), kUserListIni);
      FillNominalSortList();
      return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != 1656) return 0;
      // Requests for cell text are answered first; the remaining notifications go on to the click
      // handling.
      if (AnswerListDisplayInfo(nm, NominalCellText)) return 1;
      ListControlNotifySimple(dialog, 1656, nm, &NominalSortDesc(), NominalSortRowChosen, 1);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // Written once on OK and not at each move. If the write fails, the stored order is read
        // back.
        if (g_nominalSort.changed && WriteDeviceList(kNominals) < 0) ReadDeviceList(kNominals);
        EndDialog(dialog, 1);
        return 1;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        // The moves were made in the working list itself, so cancelling has to fetch the stored
        // order again.
        if (g_nominalSort.changed) ReadDeviceList(kNominals);
        g_nominalSort.changed = false;
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    case WM_DESTROY:
      CloseListControl(&g_nominalSortList, &NominalSortDesc(), kUserListIni);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void SortNominalListCommand(HWND dialog, int anchorId) {
  if (DeviceListCount(kNominals) == 0) return;
  const int row = RowOfElement(kNominals, T().selection.nominal);
  if (row < 0) return;
  // Resets what the previous run left in the shared state and starts with the selected entry.
  g_nominalSort = NominalSortState{row, false};
  SetDialogAnchor(GetDlgItem(dialog, anchorId));
  const INT_PTR result = DialogBoxParamA(Resources(), "AdatRendezBox", dialog, NominalSortDlgProc, 0);
  SetDialogAnchor(nullptr);
  // Runs after Cancel too, as the working list may have been read again. The stamp is reserved for
  // OK with a changed order.
  UpdateNominalControls(dialog, true, true);
  if (result == 1 && g_nominalSort.changed) StampDeviceStore(dialog);
}

int AskMoveTarget(HWND dialog, int anchorId, const std::vector<std::string>& names, int current) {
  // A local is enough, because DialogBoxParamA returns after the dialog has closed.
  MoveTargetState state{&names, current, -1};
  SetDialogAnchor(GetDlgItem(dialog, anchorId));
  const INT_PTR result =
      DialogBoxParamA(Resources(), "AthelyezesBox", dialog, MoveTargetDlgProc, reinterpret_cast<LPARAM>(&state));
  SetDialogAnchor(nullptr);
  // Cancel, a dialog that could not be opened and OK without a pick all come out as -1, so the
  // caller has one case to test.
  return result == 1 ? state.chosen : -1;
}

void EditMainGroupName(HWND dialog, bool create, int anchorId) { EditName(dialog, kMainGroups, create, anchorId); }
void EditGroupName(HWND dialog, bool create, int anchorId) { EditName(dialog, kDeviceGroups, create, anchorId); }
void EditDeviceName(HWND dialog, bool create, int anchorId) { EditName(dialog, kDeviceNames, create, anchorId); }
void EditDeviceTypeName(HWND dialog, bool create, int anchorId) { EditName(dialog, kDeviceTypes, create, anchorId); }
void DeleteMainGroup(HWND dialog) { DeleteElement(dialog, kMainGroups); }
void DeleteGroup(HWND dialog) { DeleteElement(dialog, kDeviceGroups); }
void DeleteDeviceName(HWND dialog) { DeleteElement(dialog, kDeviceNames); }
void MoveDeviceName(HWND dialog, int anchorId) { MoveElement(dialog, kDeviceNames, anchorId); }
void MoveDeviceType(HWND dialog, int anchorId) { MoveElement(dialog, kDeviceTypes, anchorId); }
void MoveGroupCommand(HWND dialog, int anchorId) { MoveElement(dialog, kDeviceGroups, anchorId); }
void SortMainGroupListCommand(HWND dialog, int anchorId) { SortLevel(dialog, kMainGroups, anchorId); }
void SortGroupListCommand(HWND dialog, int anchorId) { SortLevel(dialog, kDeviceGroups, anchorId); }
void SortNameListCommand(HWND dialog, int anchorId) { SortLevel(dialog, kDeviceNames, anchorId); }
void SortTypeListCommand(HWND dialog, int anchorId) { SortLevel(dialog, kDeviceTypes, anchorId); }

}  // namespace datora

/*
 * Keeps the devices grouped by designation code: a table of codes, each naming a group element in
 * the data base that holds the ordered devices of that code. The table and the current code's list
 * are edited in memory, while DeviceDialog() tells which code and which slot are current. Sorting
 * and moving only set tableChanged or listChanged; ShowTervListaModBox writes what is flagged
 * after OK, and ChooseCode may save a list before it loads another. Renaming a code and rebuilding
 * the lists write at once, so both disable Cancel.
 */
#include "libs/devicedialogs/plan_sign_list.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <records/ond.h>
#include <records/project_settings_record.h>
#include <records/system_state_block.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "common/lists/list_sort.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_entry.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/dialog_host.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemora {

namespace {

constexpr int kCodeList = 10402, kTypeCodes = 10401, kDeviceListControl = 10408, kCodeEdit = 1511;
constexpr int kGroupLevel = 2;
constexpr int kLastDevice = 4090;

common::DeviceModelState& M() { return common::Devices(); }
int Unit() { return common::Stores().fieldUnit; }

// With messages off, ChooseCode saves a changed list without asking.
bool MessagesOn() {
  Ond* ond = DialogOnd();
  return ond && ond->system_state && ond->system_state->system_messages != 0;
}
// The hooks in this structure may be null, so each is tested before its call; without changeCode,
// RenamePlanSignCode does the work.
const PlanSignListBuild& ListBuild() { return CarrierPlanSignListBuild(); }

void ShowLogicalHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {};
  SetSystemHelpName(ListBuild().helpFile, path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}
bool FieldOpen() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s && s->current_field != 255;
}

// A device row may be dragged while editing is allowed and the list holds more than one device.
bool DeviceDragAllowed() {
  const Ond* ond = DialogOnd();
  return ond && ond->edit_permission != 0 && M().groupCount > 1;
}
// The row drag of the list control 10408 of `dialog`: begun from its notification, followed on
// the mouse moves and ended on a button release with the drop row (-1 none); true when the
// message was the drag's.
bool BeginDeviceDrag(HWND dialog, const NMHDR* n) {
  if (!n || n->idFrom != static_cast<UINT_PTR>(kDeviceListControl) ||
      (n->code != LVN_BEGINDRAG && n->code != LVN_BEGINRDRAG))
    return false;
  // When dragging is not allowed the notification still counts as handled, so the callers do not
  // go on to test it as a selection or a double click.
  if (DeviceDragAllowed()) ListControlBeginDrag(dialog, n->hwndFrom);
  return true;
}

// A permutation of indexes sorted by text keys (digit runs as numbers).
struct KeySort {
  std::vector<std::string> keys;
  // order[i] is the index of the key that stands at place i; the keys themselves stay where they
  // are while sorting.
  std::vector<int> order;
  int length;
};
int CompareKeys(void* items, int i, int j) {
  KeySort& s = *static_cast<KeySort*>(items);
  // i and j are places in the sort, so they have to be looked up through order to reach their
  // keys.
  return ComparePlanSignSortKeys(s.keys[s.order[i]].c_str(), s.keys[s.order[j]].c_str(), s.length);
}
void SwapKeys(void* items, int i, int j) {
  KeySort& s = *static_cast<KeySort*>(items);
  std::swap(s.order[i], s.order[j]);
}
// The order of the keys; empty when it is the order they stand in.
std::vector<int> SortedOrder(std::vector<std::string> keys, int length) {
  // For the keys K10, K2, K1 the result is {2, 1, 0}: each place holds the old index of the item
  // that belongs there, and callers copy their records by it.
  KeySort s{std::move(keys), {}, length};
  for (size_t i = 0; i < s.keys.size(); ++i) s.order.push_back(static_cast<int>(i));
  ShakerSortItems(&s, static_cast<int>(s.order.size()), 1, CompareKeys, SwapKeys);
  // The empty result lets the callers leave without copying or setting a changed flag. No keys or
  // a single key end the same way.
  for (size_t i = 0; i < s.order.size(); ++i)
    if (s.order[i] != static_cast<int>(i)) return s.order;
  return {};
}

// The code may fill its three characters, so the length is bounded instead of relying on a
// terminator.
std::string CodeText(const DesignationCodeEntry& e) { return std::string(e.code, strnlen(e.code, 3)); }

// The current code's devices handed to the list view of the dialog.
void ShowDevices(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  // The dialog state holds its own copy of the list, so every change of order in M().group needs
  // this call before it can show. The copy is made even without a window or a fill hook.
  memcpy(d.deviceList, M().group, sizeof d.deviceList);
  d.deviceListCount = std::min(std::max(M().groupCount, 0), DESIGNATION_GROUP_ITEMS);
  d.currentListEntry = d.slot;
  if (owner && ListBuild().fillDeviceList) ListBuild().fillDeviceList(owner);
}

// The current code's list read (empty without a group).
void ReadCurrentList() {
  DeviceDialogState& d = DeviceDialog();
  // An element below 1 is not read at all, and a failed read counts as an empty list; otherwise
  // the devices of the previous code would stay in memory under the new one.
  if (d.codeElement < 1 || ReadDeviceGroupItems(Unit(), d.codeElement) < 0) M().groupCount = 0;
  // The list has just come from the store, so there is nothing to save.
  PlanSignList().listChanged = 0;
}

void SetCurrentCode(const char* code) {
  DeviceDialogState& d = DeviceDialog();
  // The field is cleared before the copy, so code must not point into d.designationCode itself; it
  // may be empty.
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, code, strnlen(code, 3));
  SelectPlanSignCode(nullptr);
}

// The graphics of the placed parts of the current device stored again.
void StorePlacedPartGraphics(int device) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  // The count comes from the record, so it is held within the array before it indexes the parts.
  // The current device must be the one numbered by the parameter, since its parts are the ones
  // examined.
  const int count = std::min<int>(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  for (int i = 0; i < count; ++i)
    if (common::CurrentParts().parts[i].state > 0) StoreSymbolPartGraphic(device, i);
  for (int i = 0; i < DEVICE_BOX_PARTS; ++i)
    if (common::CurrentBoxes().boxes[i].state > 0) StoreBoxPartGraphic(device, i);
}

// The element of a code in the table, added (with its group element) when the table has room:
// the table index, -1 when the table is full (*failed stays 0) or the element could not be made
// (*failed 1).
int FindOrAddCode(const char* code, int* failed) {
  common::DeviceModelState& m = M();
  // Comparing four characters takes in the end of a shorter code, so K does not match KM.
  for (int i = 0; i < m.codeCount; ++i)
    if (strncmp(m.codes[i].code, code, 4) == 0) return i;
  if (m.codeCount >= DESIGNATION_CODES) return -1;
  int element = 0;
  // The group element is made before the table entry: if either call fails, codeCount is unchanged
  // and the table names no element that could not be prepared. The two segments take the item
  // count and the items, as RebuildPlanSignLists writes them.
  if (DataBaseFirstEmpty(Unit(), kGroupLevel, 1, &element) < 0 || element < 1 ||
      DataBaseSetSegmens(Unit(), kGroupLevel, element, 2) < 0) {
    *failed = 1;
    return -1;
  }
  DesignationCodeEntry& e = m.codes[m.codeCount];
  e = DesignationCodeEntry();
  e.groupElement = static_cast<int16_t>(element);
  memcpy(e.code, code, strnlen(code, 3));
  // The entry counts as part of the table from here on; the index returned is its place, the old
  // count.
  return m.codeCount++;
}

// The lists a rebuild gathers, one per code table entry, stored once at its end.
using GatheredLists = std::vector<std::vector<DesignationGroupItem>>;
// Appends the device to the gathered list of code table entry `index`: false when it is full.
bool AppendToList(GatheredLists& lists, int index, int device, const DeviceWorkRecord& w) {
  // Codes are added one at a time but a list is needed at any index, so index 3 with two lists
  // grows the vector to four. The reference below is taken after this, because resizing may move
  // the lists.
  if (static_cast<int>(lists.size()) <= index) lists.resize(index + 1);
  std::vector<DesignationGroupItem>& list = lists[index];
  if (list.size() >= DESIGNATION_GROUP_ITEMS) return false;
  DesignationGroupItem item = DesignationGroupItem();
  item.device = device;
  item.place = w.placeNumber;
  item.panel = w.panelNumber;
  memcpy(item.designation, w.designation, strnlen(w.designation, 16));
  list.push_back(item);
  return true;
}

}  // namespace

void ShowPlanSignDevices(HWND owner) { ShowDevices(owner); }

// The state lives as long as the program, so the remembered code outlasts the dialog and is there
// at its next opening.
PlanSignListState& PlanSignList() {
  static PlanSignListState s;
  return s;
}

int ComparePlanSignSortKeys(const char* a, const char* b, int length) { return CompareTextNumeric(a, b, length); }

// Whole entries are rearranged, so a code keeps its group element and no stored list has to be
// touched. The new order is only flagged here; a caller writes the table.
void SortPlanSignCodes(HWND owner, int refresh) {
  common::DeviceModelState& m = M();
  if (m.codeCount < 2) {
    MessageBeep(0);
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < m.codeCount; ++i) keys.push_back(CodeText(m.codes[i]));
  const std::vector<int> order = SortedOrder(keys, 4);
  if (order.empty()) return;
  const std::vector<DesignationCodeEntry> copy(m.codes, m.codes + m.codeCount);
  for (int i = 0; i < m.codeCount; ++i) m.codes[i] = copy[order[i]];
  DeviceDialogState& d = DeviceDialog();
  // The selection follows its code to the new place. The break is needed: with order {2, 0, 1} and
  // codeIndex 2 the first pass sets 0, and going on would match order[1] = 0 and wrongly move it
  // to 1.
  for (int i = 0; i < m.codeCount; ++i)
    if (order[i] == d.codeIndex) {
      d.codeIndex = i;
      break;
    }
  if (refresh && owner) {
    FillPlanCodeList(owner);
    SendDlgItemMessageA(owner, kCodeList, LB_SETCURSEL, d.codeIndex, 0);
  }
  PlanSignList().tableChanged = 1;
}

void SortDeviceItemsByName(HWND owner, int refresh) {
  common::DeviceModelState& m = M();
  if (m.groupCount < 2) return;
  std::vector<std::string> keys;
  // Up to 17 characters are taken, fewer when the designation ends earlier.
  for (int i = 0; i < m.groupCount; ++i)
    keys.push_back(std::string(m.group[i].designation, strnlen(m.group[i].designation, 17)));
  const std::vector<int> order = SortedOrder(keys, 17);
  if (order.empty()) return;
  const std::vector<DesignationGroupItem> copy(m.group, m.group + m.groupCount);
  for (int i = 0; i < m.groupCount; ++i) m.group[i] = copy[order[i]];
  PlanSignList().listChanged = 1;
  // The device that was current is not followed through the sort; the first one becomes current.
  // The -1 below lasts only without a refresh, since ShowDevices sets the entry to the slot.
  DeviceDialog().slot = 0;
  DeviceDialog().currentListEntry = -1;
  if (refresh) ShowDevices(owner);
}

// Neither the row nor the current slot is checked here; MoveCurrentItemToRow does that before it
// calls.
void MoveCurrentDeviceItem(HWND, int row) {
  DeviceDialogState& d = DeviceDialog();
  const int target = d.rowSlots[row];
  DesignationGroupItem scratch;
  // MoveRecordInArray counts places from 1, hence the + 1 on both slots; the scratch item gives it
  // room for one record.
  MoveRecordInArray(M().group, sizeof(DesignationGroupItem), d.slot + 1, target + 1, &scratch);
  d.slot = target;
}

namespace {

// The current item moved to the item of list row `row`: false (with a beep for a row without an
// item or beyond the list) when nothing moved.
bool MoveCurrentItemToRow(HWND owner, int row) {
  DeviceDialogState& d = DeviceDialog();
  // A list row is not a slot of the group: rowSlots translates it, and the row has to be in range
  // before it may index that table.
  const int target = row >= 0 && row < DESIGNATION_GROUP_ITEMS ? d.rowSlots[row] : -1;
  if (target < 0 || target >= M().groupCount || d.slot < 0 || d.slot >= M().groupCount) {
    MessageBeep(0);
    return false;
  }
  // A drop on the item's own row changes nothing, so it ends without a beep and the callers set no
  // changed flag.
  if (target == d.slot) return false;
  MoveCurrentDeviceItem(owner, row);
  return true;
}

}  // namespace

void DropDeviceItemInPlanSignList(HWND owner, int row) {
  if (!MoveCurrentItemToRow(owner, row)) return;
  ShowDevices(owner);
  PlanSignList().listChanged = 1;
}

void SelectDeviceItemInPlanSignList(HWND, int row) {
  DeviceDialogState& d = DeviceDialog();
  // Runs from the list's own selection notification, so it only records the choice and does not
  // refill the list.
  const int item = row >= 0 && row < DESIGNATION_GROUP_ITEMS ? d.rowSlots[row] : -1;
  if (item < 0 || item >= M().groupCount) {
    MessageBeep(0);
    return;
  }
  d.slot = item;
  d.currentListEntry = item;
}

// Reads each device of the group in memory, replaces the old code at the front of its designation
// and writes the record back. The group list and the code table are changed in memory only, so the
// caller has to write them, as ShowTervModositBox does. That function also ends the wait cursor
// begun here.
void RenamePlanSignCode(HWND, const char* code) {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = M();
  BeginWaitCursor();
  // The old code is copied now because the loop needs it for each device, and the current code is
  // replaced at the end.
  char old[4] = {};
  memcpy(old, d.designationCode, 3);
  char fresh[4] = {};
  memcpy(fresh, code, strnlen(code, 3));
  for (int i = 0; i < m.groupCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
    DesignationGroupItem& item = m.group[i];
    // Entries without a device number have no record to rename.
    if (item.device <= 0) continue;
    // The records are read into the current device: the list in memory is kept aside.
    const std::vector<DesignationGroupItem> kept(m.group, m.group + m.groupCount);
    const int count = m.groupCount;
    const int read = ReadDeviceWorkRecord(Unit(), item.device, 1, 1);
    // The list is put back before the result of the read is tested, so that a device that cannot
    // be read is skipped with the rest of the list intact.
    std::copy(kept.begin(), kept.end(), m.group);
    m.groupCount = count;
    if (read < 0) continue;
    // Only as much of the old code as the designation really begins with is removed: K to KM turns
    // K12 into KM12, and with the old code KM and the new code Q the designation K5 becomes Q5.
    int k = 0;
    while (k < 3 && old[k] && item.designation[k] == old[k]) ++k;
    char designation[17] = {};
    // The precision shrinks by k so that a designation filling its field is not read past its end;
    // the result is cut at 16 characters.
    snprintf(designation, sizeof designation, "%s%.*s", fresh, static_cast<int>(sizeof item.designation) - k,
             item.designation + k);
    DeviceWorkRecord& w = common::CurrentDevice();
    memset(w.designation, 0, sizeof w.designation);
    memcpy(w.designation, designation, strlen(designation));
    memset(w.designationCode, 0, sizeof w.designationCode);
    memcpy(w.designationCode, fresh, strlen(fresh));
    memset(item.designation, 0, sizeof item.designation);
    memcpy(item.designation, designation, strlen(designation));
    if (FieldOpen()) StorePlacedPartGraphics(item.device);
    WriteDeviceWorkRecord(Unit(), item.device, 1, 0, 0);
  }
  if (d.codeIndex >= 0 && d.codeIndex < m.codeCount) {
    memset(m.codes[d.codeIndex].code, 0, sizeof m.codes[d.codeIndex].code);
    memcpy(m.codes[d.codeIndex].code, fresh, strlen(fresh));
  }
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, fresh, strlen(fresh));
}

namespace {

// The dialog is opened without a parameter of its own, so ShowTervModositBox leaves the help topic
// here before opening it.
int renameHelpTopic = 250;

INT_PTR CALLBACK TervModositProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DeviceDialogState& d = DeviceDialog();
  switch (message) {
    case WM_INITDIALOG:
      // Codes have at most three characters, which with the terminator fill the buffer read on OK.
      SendDlgItemMessageA(dialog, kCodeEdit, EM_LIMITTEXT, 3, 0);
      SetDlgItemTextA(dialog, kCodeEdit, d.designationCode);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          char text[4] = {};
          GetDlgItemTextA(dialog, kCodeEdit, text, sizeof text);
          // An unchanged text, or no current code, closes the dialog as Cancel does, so nothing is
          // written.
          if (d.codeIndex < 0 || strcmp(text, d.designationCode) == 0) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          // An empty code would drop its devices from every list at the next rebuild.
          if (!text[0]) {
            MessageBeep(0);
            return TRUE;
          }
          // The code must stay unique in the table, since FindOrAddCode stops at the first match.
          // For a code already taken, answer 1 keeps the dialog open for another try and any other
          // answer closes it without a change.
          for (int i = 0; i < M().codeCount; ++i)
            if (i != d.codeIndex && strncmp(M().codes[i].code, text, 4) == 0) {
              if (StrovanBoxQuestion(dialog, DialogResources(), 446, text, 32, 1) != 1) EndDialog(dialog, 0);
              return TRUE;
            }
          if (ListBuild().changeCode) {
            // The module's own change may refuse it: then nothing was changed.
            if (!ListBuild().changeCode(GetParent(dialog), text)) {
              EndDialog(dialog, 0);
              return TRUE;
            }
          } else {
            RenamePlanSignCode(GetParent(dialog), text);
          }
          // The result 1 is given only after the change was carried out; it makes
          // ShowTervModositBox write the table and the list.
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case 2082:
          ShowLogicalHelp(dialog, renameHelpTopic);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ShowTervModositBox(HWND owner, int helpTopic) {
  renameHelpTopic = helpTopic;
  if (DialogBoxParamA(DialogResources(), "TervModositBox", owner, TervModositProc, 0) != 1) return 0;
  DeviceDialogState& d = DeviceDialog();
  // The table goes in whole, so an earlier sort or move that was only flagged is saved with the
  // rename. The list follows for the same reason, and both flags are cleared below.
  WriteGroupIndexTable(Unit());
  // The new names are already in the store, so leaving the main dialog by Cancel could no longer
  // take them back.
  if (owner) EnableWindow(GetDlgItem(owner, IDCANCEL), FALSE);
  if (d.codeElement > 0) WriteDeviceGroupItems(Unit(), d.codeElement);
  PlanSignList().tableChanged = PlanSignList().listChanged = 0;
  RefreshPlanSignDialog(owner);
  WindowRedraw();
  EndWaitCursor();
  return 1;
}

// Throws away the stored groups and gathers new ones from the device records, whose own codes
// decide where a device goes. Orders set by hand are lost, as the codes and the lists are sorted
// by name before they are stored.
void RebuildPlanSignLists(HWND owner) {
  common::DeviceModelState& m = M();
  BeginWaitCursor();
  // The old group elements are deleted while the table still names them; once codeCount is 0 their
  // numbers are gone.
  for (int i = 0; i < m.codeCount; ++i) DataBaseDeleteElem(Unit(), kGroupLevel, m.codes[i].groupElement);
  PlanSignList().tableChanged = 1;
  m.codeCount = 0;
  GatheredLists lists;
  for (int device = 1; device <= kLastDevice; ++device) {
    // Numbers without a readable record are passed over.
    if (ReadDeviceWorkRecord(Unit(), device, 0, 0) < 0) continue;
    const DeviceWorkRecord& w = common::CurrentDevice();
    char code[4] = {};
    memcpy(code, w.designationCode, 3);
    // A device without a code belongs to no list.
    if (!code[0]) continue;
    int failed = 0;
    const int index = FindOrAddCode(code, &failed);
    if (failed) break;
    // The table is full and this code is not in it. The scan goes on, because later devices may
    // carry codes that already have a list.
    if (index < 0) {
      ShowSystemMessageOrBeep(100);
      continue;
    }
    if (AppendToList(lists, index, device, w)) continue;
    // The list is full: the device goes to the overflow code (its record keeps its own code).
    char overflow[4] = {};
    memcpy(overflow, code, 3);
    // The overflow code keeps what it can of the code: K becomes K?, and ABC becomes AB?.
    const size_t n = strlen(overflow);
    if (n < 3) overflow[n] = '?';
    else overflow[2] = '?';
    char text[128];
    snprintf(text, sizeof text, "%s -[ %.16s ]", code, w.designation);
    const int other = FindOrAddCode(overflow, &failed);
    if (failed) break;
    // A code just added to the table has no gathered list yet, and the size test below needs one
    // to look at.
    if (other >= 0 && static_cast<int>(lists.size()) <= other) lists.resize(other + 1);
    const bool room = other >= 0 && lists[other].size() < DESIGNATION_GROUP_ITEMS;
    if (room) {
      const size_t used = strlen(text);
      // The number shown is the place the device is about to take: the first K device sent to an
      // empty overflow list reads K -[ K12 ] -> (-K?1) - when its designation is K12.
      snprintf(text + used, sizeof text - used, " -> (-%s%i) - ", overflow, static_cast<int>(lists[other].size()) + 1);
    }
    StrovanBoxQuestion(owner, DialogResources(), 101, text, 16, 0);
    // Done after the message, so that the place shown there is still the next free one. Without
    // room the message is shown all the same, but the device goes into no list.
    if (room) AppendToList(lists, other, device, w);
  }
  // Gives every table entry a list, if only an empty one, so that the pairing below can index both
  // by i.
  lists.resize(m.codeCount);
  // Each gathered list goes with its code through the sort of the table.
  std::vector<std::pair<DesignationCodeEntry, std::vector<DesignationGroupItem>>> byCode;
  for (int i = 0; i < m.codeCount; ++i) byCode.emplace_back(m.codes[i], lists[i]);
  // The sort moves the table entries but knows nothing of the gathered lists, hence the pairs made
  // above. It beeps for fewer than two codes, which the test avoids.
  if (m.codeCount >= 2) SortPlanSignCodes(owner, 0);
  // The old groups are already deleted, so Cancel has nothing to go back to.
  if (owner) EnableWindow(GetDlgItem(owner, IDCANCEL), FALSE);
  // The lists go in as the group writer lays them out (the count, then the items); the table's
  // write behind them flushes the store once for all.
  for (const auto& [entry, items] : byCode) {
    // The group list in memory serves as the work area: each gathered list is copied in, sorted
    // there and written under its own element.
    m.groupCount = static_cast<int>(items.size());
    std::copy(items.begin(), items.end(), m.group);
    SortDeviceItemsByName(owner, 0);
    const int32_t count = m.groupCount;
    DataBaseSegmensWrite(Unit(), kGroupLevel, entry.groupElement, 1, &count, sizeof count);
    DataBaseSegmensWrite(Unit(), kGroupLevel, entry.groupElement, 2, m.group,
                         count * static_cast<int>(sizeof(DesignationGroupItem)));
  }
  WriteGroupIndexTable(Unit());
  // The sorts above set both flags, but everything has been written by now.
  PlanSignList().tableChanged = PlanSignList().listChanged = 0;
  char first[4] = {};
  // With no codes left the text stays empty, and the empty code becomes the current one.
  if (m.codeCount > 0) memcpy(first, m.codes[0].code, 3);
  SetCurrentCode(first);
  DeviceDialog().slot = 0;
  // The memory still holds the last list written above, so the first code's list has to be read
  // again. ReadCurrentList goes by the current code's element, so the code is set before it.
  ReadCurrentList();
  RefreshPlanSignDialog(owner);
  EndWaitCursor();
}

void EnablePlanSignListButtons(HWND owner) {
  auto Enable = [&](int id, bool on) {
    // A missing control or a null owner is passed over.
    if (HWND c = owner ? GetDlgItem(owner, id) : nullptr) EnableWindow(c, on ? TRUE : FALSE);
  };
  const int codes = M().codeCount, devices = M().groupCount;
  Enable(23005, codes >= 1);
  Enable(10404, codes >= 1);
  Enable(23001, codes > 1);
  Enable(23002, codes > 1);
  Enable(23003, devices > 1);
  Enable(23004, devices > 1);
  PlanSignList().listChanged = 0;
}

void RefreshPlanSignDialog(HWND owner) {
  if (!owner) return;
  FillPlanCodeList(owner);
  SendDlgItemMessageA(owner, kCodeList, LB_SETCURSEL, DeviceDialog().codeIndex, 0);
  ShowDevices(owner);
  // EnablePlanSignListButtons clears the flag, which would lose a pending change of the list, so
  // its value is carried across the call.
  const int changed = PlanSignList().listChanged;
  EnablePlanSignListButtons(owner);
  PlanSignList().listChanged = changed;
}

namespace {

// What the two order dialogs need to undo their moves on Cancel, and whether anything was moved at
// all. Both share the one instance, and each sets its own copy and clears moved before it opens.
struct Reorder {
  std::vector<DesignationCodeEntry> codes;
  std::vector<DesignationGroupItem> items;
  int index = -1;
  int moved = 0;
};
Reorder& Kept() {
  static Reorder r;
  return r;
}

// Choosing a row is the move itself: the current code goes to the row just selected, in the table
// in memory. OK and a double click keep the new order, and ShowTervListaRendezBox puts the old one
// back on Cancel.
INT_PTR CALLBACK TervListaRendezProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DeviceDialogState& d = DeviceDialog();
  switch (message) {
    case WM_INITDIALOG:
      FillPlanCodeList(dialog);
      SendDlgItemMessageA(dialog, kCodeList, LB_SETCURSEL, d.codeIndex, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCodeList:
          if (HIWORD(wParam) == LBN_DBLCLK) {
            EndDialog(dialog, 1);
          } else if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int row = static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0));
            if (row < 0 || row >= M().codeCount || d.codeIndex < 0) {
              MessageBeep(0);
            } else if (row != d.codeIndex) {
              DesignationCodeEntry scratch;
              // The places are counted from 1 here, as in MoveCurrentDeviceItem.
              MoveRecordInArray(M().codes, sizeof(DesignationCodeEntry), d.codeIndex + 1, row + 1, &scratch);
              d.codeIndex = row;
              FillPlanCodeList(dialog);
              // Refilling loses the selection, so the moved code is selected again. LB_SETCURSEL
              // sends no LBN_SELCHANGE, so this does not start another move.
              SendDlgItemMessageA(dialog, kCodeList, LB_SETCURSEL, row, 0);
              Kept().moved = 1;
            }
          }
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

ListControlDesc& OrderListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("PlanSignList");
  return desc;
}

// The current item moved to the item of `row` of the order dialog's list: a beep for a row without
// an item; the list is refilled at once, or through a posted message while its selection
// notification is still under way.
void DropDeviceItemInOrderList(HWND dialog, int row, bool postRefill) {
  // For the item's own row nothing moves and nothing is refilled, so a selection that a refill
  // itself makes on the current item does not start an endless round.
  if (!MoveCurrentItemToRow(dialog, row)) return;
  Kept().moved = 1;
  if (postRefill) PostMessageA(dialog, WM_APP, 0, 0);
  else ShowDevices(dialog);
}

INT_PTR CALLBACK SorszamListaRendezProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitListControlColumns(dialog, DialogResources(), &OrderListDesc(), kUserListIni);
      ShowDevices(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // Tested first, so that the start of a drag is not handled as any other notification.
      if (BeginDeviceDrag(dialog, n)) return TRUE;
      if (n && n->idFrom == kDeviceListControl && n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // A row that becomes selected is the target of a move, so rows losing their selection and
        // selections made during a drag are left out; a drag delivers its row on the button
        // release.
        if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED) && !IsListControlDragActive())
          DropDeviceItemInOrderList(dialog, v->iItem, true);
      } else if (n && n->idFrom == kDeviceListControl && n->code == NM_DBLCLK) {
        EndDialog(dialog, 1);
      }
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return FALSE;
      const int row = ListControlDragEnd();
      if (row >= 0) DropDeviceItemInOrderList(dialog, row, false);
      return TRUE;
    }
    // Posted by DropDeviceItemInOrderList, so it arrives after the selection notification has
    // returned.
    case WM_APP:
      ShowDevices(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        HWND list = GetDlgItem(dialog, kDeviceListControl);
        // The list control is closed before EndDialog, while its window still exists.
        CloseListControl(&list, &OrderListDesc(), kUserListIni);
        EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowTervListaRendezBox(HWND owner) {
  common::DeviceModelState& m = M();
  if (m.codeCount < 2) {
    MessageBeep(0);
    return;
  }
  DeviceDialogState& d = DeviceDialog();
  // The copy is taken before the dialog opens because its moves work directly on the table.
  Kept().codes.assign(m.codes, m.codes + m.codeCount);
  Kept().index = d.codeIndex;
  Kept().moved = 0;
  const INT_PTR r = DialogBoxParamA(DialogResources(), "TervListaRendezBox", owner, TervListaRendezProc, 0);
  if (!Kept().moved) return;
  if (r == 1) {
    if (owner) {
      FillPlanCodeList(owner);
      SendDlgItemMessageA(owner, kCodeList, LB_SETCURSEL, d.codeIndex, 0);
    }
    // The new order is only flagged; the table is written when the main dialog ends with OK, or
    // earlier by a rename.
    PlanSignList().tableChanged = 1;
  } else {
    // The order dialog moves codes but adds and removes none, so the copy still fits the table
    // exactly. The index goes back with it, as it had followed the moved code.
    std::copy(Kept().codes.begin(), Kept().codes.end(), m.codes);
    d.codeIndex = Kept().index;
  }
}

void ShowSorszamListaRendezBox(HWND owner) {
  common::DeviceModelState& m = M();
  if (m.groupCount < 2) {
    MessageBeep(0);
    return;
  }
  DeviceDialogState& d = DeviceDialog();
  Kept().items.assign(m.group, m.group + m.groupCount);
  // The slot follows the moved device inside the dialog, so the old one is needed to select the
  // same device after Cancel.
  const int slot = d.slot;
  Kept().moved = 0;
  const INT_PTR r = DialogBoxParamA(DialogResources(), "SorszamListaRendezBox", owner, SorszamListaRendezProc, 0);
  if (Kept().moved) {
    if (r == 1) {
      PlanSignList().listChanged = 1;
    } else {
      std::copy(Kept().items.begin(), Kept().items.end(), m.group);
      d.slot = slot;
    }
  }
  // Needed on Cancel too: the order dialog has filled the list copy in the dialog state with its
  // own order, and this replaces it with the one now valid.
  ShowDevices(owner);
}

namespace {

// Kept apart from OrderListDesc, although both are made under the same name, because
// TakeListColumns changes the column count of this one alone.
ListControlDesc& MainListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("PlanSignList");
  return desc;
}
// The columns of the module's rows (the saved widths of the others stay in the descriptor).
void TakeListColumns(int columns) {
  // A count of 0 or beyond the descriptor's room leaves the columns as they are.
  if (columns > 0 && columns <= kListMaxColumns) MainListDesc().column_count = columns;
}
int32_t* DefaultWidths() {
  static int32_t widths[kListMaxColumns] = {};
  static bool taken = false;
  // Taken once, at the first opening. TervListaModDlg calls this before InitListControlColumns, so
  // the widths are copied before that call can alter them.
  if (!taken) {
    taken = true;
    memcpy(widths, MainListDesc().saved_widths, sizeof widths);
  }
  return widths;
}

// Another code chosen in 10402; false when the user kept the old one.
void ChooseCode(HWND dialog, int row) {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = M();
  if (row < 0 || row >= m.codeCount) {
    MessageBeep(0);
    return;
  }
  if (PlanSignList().listChanged) {
    // Yes is the preset answer, so a changed list is saved without a question when messages are
    // off.
    int answer = IDYES;
    if (MessagesOn()) answer = StrovanBoxQuestion(dialog, DialogResources(), 419, d.designationCode, 32, 3);
    if (answer == IDCANCEL || answer == 2) {
      // The list box already marks the new row, so Cancel has to set the mark back to the code
      // whose list is still shown.
      SendDlgItemMessageA(dialog, kCodeList, LB_SETCURSEL, d.codeIndex, 0);
      return;
    }
    // Saved while codeElement still names the old code; after SetCurrentCode the list could land
    // under another one. On No the changes are dropped, as the list is read anew below.
    if (answer == IDYES && d.codeElement > 0) WriteDeviceGroupItems(Unit(), d.codeElement);
  }
  char code[4] = {};
  memcpy(code, m.codes[row].code, 3);
  SetCurrentCode(code);
  d.slot = 0;
  d.currentListEntry = -1;
  ReadCurrentList();
  ShowDevices(dialog);
  EnablePlanSignListButtons(dialog);
}

}  // namespace

INT_PTR CALLBACK TervListaModDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceDialogState& d = DeviceDialog();
  switch (message) {
    case WM_INITDIALOG: {
      // Called for its effect alone: the widths must be kept before the columns are set up.
      DefaultWidths();
      SetDlgSysMenu(dialog);
      InitListControlColumns(dialog, DialogResources(), &MainListDesc(), kUserListIni);
      // The table has to be in memory before a code is chosen, since both the test of codeCount
      // and the first code come from it.
      ReadGroupIndexTable(Unit());
      const char* remembered = PlanSignList().remembered;
      // With ? remembered the first code of the table is opened, otherwise the code that was
      // current at the last OK. An empty table leaves the remembered text as the current code.
      if (strcmp(remembered, "?") == 0 && M().codeCount > 0) {
        char first[4] = {};
        memcpy(first, M().codes[0].code, 3);
        SetCurrentCode(first);
      } else {
        SetCurrentCode(remembered);
      }
      SendDlgItemMessageA(dialog, kTypeCodes, LB_RESETCONTENT, 0, 0);
      SendDlgItemMessageA(dialog, kTypeCodes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.designationCode));
      FillPlanCodeList(dialog);
      SelectPlanSignCode(dialog);
      d.slot = 0;
      d.currentListEntry = -1;
      ReadCurrentList();
      ShowDevices(dialog);
      EnablePlanSignListButtons(dialog);
      PlanSignList().tableChanged = 0;
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        // Puts the columns back to the widths kept by DefaultWidths.
        SetListControlColumnWidths(GetDlgItem(dialog, kDeviceListControl), MainListDesc(), DefaultWidths());
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      ShowLogicalHelp(dialog, ListBuild().helpTopic);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != kDeviceListControl) return FALSE;
      if (BeginDeviceDrag(dialog, n)) return TRUE;
      if (n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Here a newly selected row only becomes the current device; in the order dialog the same
        // notification moves one.
        if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED))
          SelectDeviceItemInPlanSignList(dialog, v->iItem);
      } else if (n->code == NM_DBLCLK) {
        ShowSorszamListaRendezBox(dialog);
        EnablePlanSignListButtons(dialog);
      }
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      // Without a drag the release is left to the default handling.
      if (!IsListControlDragActive()) return FALSE;
      // Dropped on a row: the current device moves there.
      const int row = ListControlDragEnd();
      if (row >= 0) DropDeviceItemInPlanSignList(dialog, row);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCodeList:
          if (HIWORD(wParam) == LBN_SELCHANGE)
            ChooseCode(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0)));
          else if (HIWORD(wParam) == LBN_DBLCLK)
            ShowTervListaRendezBox(dialog);
          return TRUE;
        case 23002:
          ShowTervListaRendezBox(dialog);
          return TRUE;
        case 23001:
          SortPlanSignCodes(dialog, 1);
          return TRUE;
        case 23003:
          SortDeviceItemsByName(dialog, 1);
          return TRUE;
        case 23004:
          ShowSorszamListaRendezBox(dialog);
          return TRUE;
        case 23005:
          RebuildPlanSignLists(dialog);
          return TRUE;
        case 10404:
          ShowTervModositBox(dialog, 250);
          return TRUE;
        case 1828:
          if (ListBuild().orderDesignations) ListBuild().orderDesignations(dialog);
          return TRUE;
        case 1850:
          if (ListBuild().orderAllDesignations) ListBuild().orderAllDesignations(dialog);
          return TRUE;
        case 2082:
          ShowLogicalHelp(dialog, ListBuild().helpTopic);
          return TRUE;
        case IDOK:
        case IDCANCEL: {
          // Only OK remembers the code for the next opening; Cancel keeps the earlier one.
          if (LOWORD(wParam) == IDOK) {
            memset(PlanSignList().remembered, 0, sizeof PlanSignList().remembered);
            memcpy(PlanSignList().remembered, d.designationCode, strnlen(d.designationCode, 3));
          }
          HWND list = GetDlgItem(dialog, kDeviceListControl);
          CloseListControl(&list, &MainListDesc(), kUserListIni);
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

int ShowTervListaModBox() {
  // Set before the dialog opens, because its WM_INITDIALOG builds the columns from this
  // descriptor.
  TakeListColumns(ListBuild().listColumns);
  if (const Ond* ond = DialogOnd()) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
  common::CurrentDevice() = DeviceWorkRecord();
  PlanSignList().tableChanged = PlanSignList().listChanged = 0;
  // Cancel, and a dialog that could not be opened, both end here: changes still flagged are not
  // written, though a rename, a rebuild or a list saved on a change of code is already in the
  // store.
  if (DialogBoxParamA(DialogResources(), "TervListaModBox", DialogMainWindow(), TervListaModDlg, 0) != 1) return 0;
  // The table and the current list are flagged separately, so a mere reorder of devices does not
  // rewrite the table.
  if (PlanSignList().tableChanged) WriteGroupIndexTable(Unit());
  if (PlanSignList().listChanged && DeviceDialog().codeElement > 0)
    WriteDeviceGroupItems(Unit(), DeviceDialog().codeElement);
  PlanSignList().tableChanged = PlanSignList().listChanged = 0;
  return 1;
}

}  // namespace schemora

// The typeless device settings (see typeless_settings_dialog.h).
#include "libs/devicedialogs/typeless_settings_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

// Edits a device that has no master-data type through working copies. ShowWithoutTypeDeviceSetBox
// fills the copies, runs the modal dialog and writes the differences back only when it ends with
// 1. While the dialog is open, a changed control has its text copied into a working field, and OK
// is enabled or disabled by comparing the copies with the device. The run record, attribute levels
// and work lists are shared state, so only one dialog may run at a time, and they must be filled
// before it opens.
constexpr int kTypeCombo = 1633, kTypeAdd = 2071, kTypeDelete = 2072, kHelpButton = 2082;
constexpr int kNameCombos[3] = {1628, 1629, 1630};
constexpr int kNameAdd[3] = {32301, 32302, 32303};
constexpr int kNameDelete[3] = {32201, 32202, 32203};
constexpr int kValueEdits[3] = {1665, 1666, 1667};
constexpr int kSymbolStructure = 1662, kBoxStructure = 1663, kSymbolTip = 32101, kBoxTip = 32102;
constexpr int kAnchor = 10304;
constexpr int kHelpTopic = 273;
// Limits without the terminator: the working fields hold 37 and 21 bytes, so a higher limit needs
// larger fields here and in the record.
constexpr int kTypeChars = 36, kAttributeChars = 20;
const char kHistoryFile[] = "DeviceAttributes.Ini";
const char kTypeSection[] = "DeviceTypeNames";
const char* const kNameSections[3] = {"DeviceAttributes-1", "DeviceAttributes-2", "DeviceAttributes-3"};
const char kUnset[] = "?";

// The working values beside the attribute levels (AttributeLevels(): names and values).
struct TypelessRun {
  char typeName[37] = {};
  char startValues[3][21] = {};
  int writing = 0;  // the dialog rewrites a control itself: its change notification is not the user's
  ToolTipSet tips{};
};
// The single run outlives the dialog, so ShowWithoutTypeDeviceSetBox has to reset it before each
// opening.
TypelessRun& R() {
  static TypelessRun run;
  return run;
}

bool Unset(const char* name) { return !name[0] || strcmp(name, kUnset) == 0; }
// Two attribute names the same, an empty one being "?".
bool SameName(const char* a, const char* b) {
  // Empty and "?" are equal here, so the "?" that ApplyAttributeChain writes into an empty first
  // name does not count as a change. A set and an unset name differ.
  if (Unset(a) || Unset(b)) return Unset(a) && Unset(b);
  return strncmp(a, b, 21) == 0;
}

// The attribute chain: the names are set from the first on; a name behind an unset one is unset
// and the values behind an unset name are empty. Changed controls are rewritten and the name and
// value controls enabled only while the names before them are set.
void ApplyAttributeChain(HWND dialog) {
  AttributeLevelChoice& a = AttributeLevels();
  TypelessRun& r = R();
  // An edit control sends EN_CHANGE while its text is being set, so the flag must be up before the
  // first write. It does not nest: it is 0 on return, and a caller with more controls to rewrite
  // has to raise it again.
  r.writing = 1;
  if (!a.levels[0][0]) {
    strcpy(a.levels[0], kUnset);
    if (dialog) SetDlgItemTextA(dialog, kNameCombos[0], kUnset);
  }
  UpdateAttributeLevelControls(dialog);
  r.writing = 0;
}

// Compares every byte of the array, padding included. This relies on the working copy having been
// made with one memcpy of the same size; a copy made field by field could differ in padding alone.
bool PartsDiffer() {
  return memcmp(WorkPartList(), common::CurrentParts().parts, sizeof common::CurrentParts().parts) != 0;
}
bool PointsDiffer() {
  return memcmp(WorkTerminalList(), common::CurrentBoxes().points, sizeof common::CurrentBoxes().points) != 0;
}

// Compares afresh at each call instead of keeping a changed flag, so typing the old text back
// disables OK again. The values are checked against startValues because the record holds them
// joined in one text.
bool AnythingDiffers() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const AttributeLevelChoice& a = AttributeLevels();
  const TypelessRun& r = R();
  if (strncmp(r.typeName, w.typeName, sizeof r.typeName) != 0) return true;
  for (int k = 0; k < 3; ++k)
    if (!SameName(a.levels[k], w.attributeTexts[k]) || strncmp(a.values[k], r.startValues[k], 21) != 0) return true;
  return PointsDiffer() || PartsDiffer();
}

// The text of a combo or edit (at most its limit) into a working field of `size` bytes, cleared
// first; true when it differs from what the field held.
bool TakeText(HWND dialog, int id, char* field, size_t size, int limit) {
  char text[64] = {};
  GetDlgItemTextA(dialog, id, text, std::min<int>(limit + 1, sizeof text));
  if (strncmp(text, field, size) == 0) return false;
  // The whole field is zeroed because TakeNamesAndValues copies complete fields into the record;
  // the tail of a longer old text would otherwise go along.
  memset(field, 0, size);
  memcpy(field, text, std::min(strlen(text), size - 1));
  return true;
}

// A combo's text after its edit change or selection change (the picked row's text: the edit part
// shows it only after the notification) into its working field; true when it differs.
bool TakeComboText(HWND dialog, int id, int code, char* field, size_t size, int limit) {
  if (code != CBN_SELCHANGE) return TakeText(dialog, id, field, size, limit);
  const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
  char text[64] = {};
  // With no row selected CB_GETCURSEL gives the negative CB_ERR and the text stays empty, which
  // clears a filled field. The length excludes the terminator, so a row of 63 characters still
  // fits the 64 bytes; a longer one is not read and counts as empty.
  if (row >= 0 && SendDlgItemMessageA(dialog, id, CB_GETLBTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text))
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
  // CB_LIMITTEXT does not bind list rows, so the cut happens here: with limit 36 and size 37 the
  // terminator lands at index 36, and the copy below leaves the field's last byte zero.
  text[std::min<size_t>(static_cast<size_t>(limit), size - 1)] = 0;
  if (strncmp(text, field, size) == 0) return false;
  memset(field, 0, size);
  memcpy(field, text, strlen(text));
  return true;
}

void InitDialog(HWND dialog) {
  TypelessRun& r = R();
  const AttributeLevelChoice& a = AttributeLevels();
  PlaceDialogRightOfAnchor(dialog);
  r.writing = 1;
  SendDlgItemMessageA(dialog, kTypeCombo, CB_LIMITTEXT, kTypeChars, 0);
  LoadComboHistory(dialog, kTypeCombo, kTypeSection, kHistoryFile);
  SetDlgItemTextA(dialog, kTypeCombo, r.typeName);
  for (int k = 0; k < 3; ++k) {
    SendDlgItemMessageA(dialog, kNameCombos[k], CB_LIMITTEXT, kAttributeChars, 0);
    LoadComboHistory(dialog, kNameCombos[k], kNameSections[k], kHistoryFile);
    SetDlgItemTextA(dialog, kNameCombos[k], a.levels[k]);
    SendDlgItemMessageA(dialog, kValueEdits[k], EM_LIMITTEXT, kAttributeChars, 0);
    SetDlgItemTextA(dialog, kValueEdits[k], a.values[k]);
  }
  r.writing = 0;
  ApplyAttributeChain(dialog);
  memset(&r.tips, 0, sizeof r.tips);
  SetModulRc(DialogResources());
  const int tips[][3] = {{kTypeAdd, 15001, TOOLTIP_SOURCE_HUBRIX}, {kTypeDelete, 15002, TOOLTIP_SOURCE_HUBRIX},
                         {kNameAdd[0], 15001, TOOLTIP_SOURCE_HUBRIX}, {kNameAdd[1], 15001, TOOLTIP_SOURCE_HUBRIX},
                         {kNameAdd[2], 15001, TOOLTIP_SOURCE_HUBRIX}, {kNameDelete[0], 15002, TOOLTIP_SOURCE_HUBRIX},
                         {kNameDelete[1], 15002, TOOLTIP_SOURCE_HUBRIX}, {kNameDelete[2], 15002, TOOLTIP_SOURCE_HUBRIX},
                         {kSymbolTip, 4610, TOOLTIP_SOURCE_MODULE}, {kBoxTip, 4611, TOOLTIP_SOURCE_MODULE}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&r.tips, dialog, t[0], t[1], t[2]);
  EnableTypelessDeviceOk(dialog);
}

void History(HWND dialog, int combo, const char* section, int size, bool add) {
  int changed = 0;
  if (add) AddComboTextToHistory(dialog, combo, section, kHistoryFile, size, &changed);
  else DeleteComboTextFromHistory(dialog, combo, section, kHistoryFile, size, &changed);
}

// A combo change is ignored if the dialog made it, then its text is taken, and unchanged text ends
// the work. The chain is applied before the OK test because it can alter names and values which
// that test compares.
void OnCommand(HWND dialog, int id, int code) {
  TypelessRun& r = R();
  AttributeLevelChoice& a = AttributeLevels();
  if (id == kTypeCombo && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
    if (r.writing) return;
    if (!TakeComboText(dialog, id, code, r.typeName, sizeof r.typeName, kTypeChars)) return;
    ApplyAttributeChain(dialog);
    EnableTypelessDeviceOk(dialog);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if (id == kNameCombos[k] && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
      if (r.writing) return;
      if (!TakeComboText(dialog, id, code, a.levels[k], sizeof a.levels[k], kAttributeChars)) return;
      ApplyAttributeChain(dialog);
      EnableTypelessDeviceOk(dialog);
      return;
    }
    if (id == kValueEdits[k] && code == EN_CHANGE) {
      // The flag is tested first, so text the dialog wrote itself is not read back. Values do not
      // affect the chain, so it is not applied here.
      if (!r.writing && TakeText(dialog, id, a.values[k], 21, kAttributeChars)) EnableTypelessDeviceOk(dialog);
      return;
    }
    if (id == kNameAdd[k] || id == kNameDelete[k]) {
      if (code == BN_CLICKED) History(dialog, kNameCombos[k], kNameSections[k], 21, id == kNameAdd[k]);
      return;
    }
  }
  switch (id) {
    case kTypeAdd:
    case kTypeDelete:
      if (code == BN_CLICKED) History(dialog, kTypeCombo, kTypeSection, 37, id == kTypeAdd);
      return;
    case kSymbolStructure:
      if (code == BN_CLICKED && ShowTypelessSymbolStructure(dialog) > 0) EnableTypelessDeviceOk(dialog);
      return;
    case kBoxStructure:
      if (code == BN_CLICKED && ShowTypelessBoxStructure(dialog) > 0) EnableTypelessDeviceOk(dialog);
      return;
    case IDOK:
      // Only the result is set here; ShowWithoutTypeDeviceSetBox applies the working copies once
      // DialogBoxParamA has returned.
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case kHelpButton:
      OpenDeviceDialogHelp(dialog, kHelpTopic);
      return;
    default:
      return;
  }
}

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// Steps 3 and 4 of the apply: the changed names and symbols of the working copies taken over
// field by field, the placed parts they belong to marked to be drawn again.
void TakeStructureChanges(bool* partsChanged, bool* pointsChanged) {
  DeviceDialogState& d = DeviceDialog();
  DevicePartTable& table = common::CurrentParts();
  DeviceBoxTable& boxes = common::CurrentBoxes();
  const int page = common::CurrentPlanPage();
  const DevicePartRecord* work = WorkPartList();
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) {
    DevicePartRecord& p = table.parts[i];
    const DevicePartRecord& n = work[i];
    bool changed = false;
    // Terminal count and connection list are taken as a set with the symbol number, only when that
    // number differs.
    if (p.symbolNumber != n.symbolNumber) {
      p.symbolNumber = n.symbolNumber;
      p.terminalCount = n.terminalCount;
      memcpy(p.connectionList, n.connectionList, sizeof p.connectionList);
      changed = true;
    }
    if (memcmp(p.freeText, n.freeText, sizeof p.freeText) != 0) {
      memcpy(p.freeText, n.freeText, sizeof p.freeText);
      changed = true;
    }
    // The count is forced into 0 to DEVICE_PART_TERMINALS: a negative one gives no pass, and a too
    // large one stops at the limit.
    for (int k = 0; k < Clamp(n.terminalCount, DEVICE_PART_TERMINALS); ++k)
      if (memcmp(p.terminals[k].name, n.terminals[k].name, sizeof p.terminals[k].name) != 0) {
        memcpy(p.terminals[k].name, n.terminals[k].name, sizeof p.terminals[k].name);
        changed = true;
      }
    if (!changed) continue;
    *partsChanged = true;
    // A part that is not placed is changed in the table but gets no mark. For a placed one the
    // page decides: with page 5 current, a part on page 5 is stored and redrawn, one on page 7
    // only stored.
    if (p.state > 0) d.partMarks[i] = p.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
  }
  const DeviceTerminalPoint* points = WorkTerminalList();
  for (int j = 0; j < DEVICE_TERMINAL_POINTS; ++j) {
    DeviceTerminalPoint& t = boxes.points[j];
    const DeviceTerminalPoint& n = points[j];
    bool changed = false;
    if (memcmp(t.name, n.name, sizeof t.name) != 0) {
      memcpy(t.name, n.name, sizeof t.name);
      changed = true;
    }
    if (memcmp(t.description, n.description, sizeof t.description) != 0) {
      memcpy(t.description, n.description, sizeof t.description);
      changed = true;
    }
    if (!changed) continue;
    *pointsChanged = true;
    // ownerBox counts from 1, so owner 3 marks boxes[2]. A point without a valid owner keeps its
    // new text and has already set pointsChanged, but has no box to mark.
    if (t.ownerBox <= 0 || t.ownerBox > DEVICE_BOX_PARTS) continue;
    const DeviceBoxPart& box = boxes.boxes[t.ownerBox - 1];
    if (box.state > 0) d.boxMarks[t.ownerBox - 1] = box.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
  }
}

// Steps 5 and 6: the type name, the attribute names and the nominal values into the record.
void TakeNamesAndValues(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  AttributeLevelChoice& a = AttributeLevels();
  const TypelessRun& r = R();
  if (strncmp(r.typeName, w.typeName, sizeof w.typeName) != 0) {
    memcpy(w.typeName, r.typeName, sizeof w.typeName);
    memcpy(d.typeName, r.typeName, sizeof d.typeName);
    d.recordChanged = 1;
    if (owner) ShowDeviceTypeAndMaker(owner);
  }
  bool relabel = false;
  for (int k = 0; k < 3; ++k) {
    if (SameName(a.levels[k], w.attributeTexts[k])) continue;
    memcpy(w.attributeTexts[k], a.levels[k], sizeof w.attributeTexts[k]);
    memcpy(d.nominalNames[k], a.levels[k], sizeof d.nominalNames[k]);
    relabel = true;
  }
  if (relabel) {
    d.recordChanged = 1;
    if (owner) SetNominalDataLabels(owner, w.attributeTexts, kNameCombos[0], kNameCombos[1], kNameCombos[2]);
  }
  bool valuesChanged = false;
  for (int k = 0; k < 3; ++k) {
    // A typed "?" means no value and is emptied before the comparison, so over a value that
    // started empty it changes nothing.
    if (strcmp(a.values[k], kUnset) == 0) memset(a.values[k], 0, sizeof a.values[k]);
    if (strncmp(a.values[k], r.startValues[k], sizeof a.values[k]) != 0) valuesChanged = true;
  }
  if (!valuesChanged) return;
  // Only the unbroken run of set names at the front carries values. With the names "U", "?", "I"
  // the count stops at 1, the second and third values are cleared, and JoinNominalValues gets 1.
  int count = 0;
  while (count < 3 && !Unset(a.levels[count])) ++count;
  for (int k = count; k < 3; ++k) memset(a.values[k], 0, sizeof a.values[k]);
  JoinNominalValues(w.nominalText, a.values[0], a.values[1], a.values[2], count);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  d.recordChanged = 1;
  if (owner) ShowNominalDataValues(owner, w.nominalText);
}

}  // namespace

void EnableTypelessDeviceOk(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK), AnythingDiffers() ? TRUE : FALSE);
}

INT_PTR CALLBACK WithoutTypeDeviceSetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceDialogHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&R().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&R().tips, dialog, wParam, lParam);
      // FALSE lets the dialog manager continue with its own cursor and activation handling.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&R().tips, dialog);
      return FALSE;
    default:
      (void)lParam;
      return FALSE;
  }
}

// The working copies: the parts and terminal points in the device dialogs' work lists, the names
// and values in the attribute levels, the values also kept as they started.
int ShowWithoutTypeDeviceSetBox(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  memcpy(WorkPartList(), common::CurrentParts().parts, sizeof common::CurrentParts().parts);
  memcpy(WorkTerminalList(), common::CurrentBoxes().points, sizeof common::CurrentBoxes().points);
  TypelessRun& r = R();
  r = TypelessRun();
  memcpy(r.typeName, w.typeName, sizeof r.typeName);
  // The forced zero makes the copy a valid string even if the record's text fills its field to the
  // last byte.
  r.typeName[sizeof r.typeName - 1] = 0;
  AttributeLevelChoice& a = AttributeLevels();
  a = AttributeLevelChoice();
  for (int k = 0; k < 3; ++k) {
    memcpy(a.levels[k], w.attributeTexts[k], sizeof a.levels[k]);
    a.levels[k][sizeof a.levels[k] - 1] = 0;
  }
  SplitNominalValues(w.nominalText, a.values[0], a.values[1], a.values[2]);
  // Splitting the same text a second time gives a baseline equal to a.values, so an untouched
  // value does not show as changed, even if splitting and joining would not reproduce the text
  // exactly.
  SplitNominalValues(w.nominalText, r.startValues[0], r.startValues[1], r.startValues[2]);

  HWND anchor = owner ? GetDlgItem(owner, kAnchor) : nullptr;
  SetDialogAnchor(anchor ? anchor : owner);
  const INT_PTR result = DialogBoxParamA(DialogResources(), "WithoutTypeDeviceSetBox", owner, WithoutTypeDeviceSetBoxProc, 0);
  SetDialogAnchor(nullptr);
  // Cancel gives 0 and a dialog that cannot be created gives -1 or 0, so in these cases the device
  // stays untouched.
  if (result != 1) return 0;

  bool partsChanged = false, pointsChanged = false;
  TakeStructureChanges(&partsChanged, &pointsChanged);
  TakeNamesAndValues(owner);
  // The flags are only raised, so a 1 set before this dialog opened is kept.
  if (partsChanged) d.symbolPartsChanged = 1;
  if (pointsChanged) d.boxPartsChanged = 1;
  // The owner's symbol list and box terminal list windows show the new names.
  RefreshTypelessPartLists(partsChanged, pointsChanged);
  return 1;
}

}  // namespace schemora

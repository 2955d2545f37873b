/*
 * Holds the steps the picker dialogs share: the question about outdated items, the change between
 * the tree and list faces, list row keys, the search options box and the handling of units after a
 * choice. The functions meet in state kept elsewhere, namely the kind's QualifiedKindState, the
 * PickerScope of Scope() and the flags of Outdated(), which must describe the current choice
 * before ConfirmOutdatedChoice is asked. A list packs slot and row with EncodeListItemKey and
 * unpacks them with DecodeListItemKey. After OK the slot goes to ApplyListChoiceScope, which turns
 * it into a scope and leaves at most one local unit open.
 */
#include "frame/shared_operations.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "libs/datascope/scope_combo.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {
namespace {

constexpr int kPropertyErrorCheck = 32101;
constexpr int kIgnoreCaseCheck = 32102;
constexpr int kNoWarningCheck = 32103;
// The size counts the terminating zero, so the text itself has at most 259 characters.
constexpr int kMostQuestion = 260;

// The search options box works on copies of the two flags.
struct SearchOptions {
  HWND anchor = nullptr;
  int alphabetic = 0;
  int lifeWay = 0;
  bool withPropertyError = false;  // the material list's box: 32101 the "PropertyError" switch
  int propertyError = 0;
};
// The dialog procedure gets 0 as its parameter, so it finds the anchor and the working copies
// here.
SearchOptions& Options() {
  static SearchOptions options;
  return options;
}

// The box right of the anchor control, its middle on the anchor's middle.
void PlaceRightOfAnchor(HWND box, HWND anchor) {
  RECT a{}, b{};
  // Without an anchor or a rectangle the box stays where its template puts it.
  if (!anchor || !GetWindowRect(anchor, &a) || !GetWindowRect(box, &b)) return;
  const int height = b.bottom - b.top;
  // An anchor from 100 to 120 and a box 80 high give a top of 110 - 40 = 70; the size is not
  // touched.
  SetWindowPos(box, nullptr, a.right, (a.top + a.bottom) / 2 - height / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

OutdatedFlags& Outdated() {
  static OutdatedFlags flags;
  return flags;
}

// Each of the low three bits adds a line, from bit 2 down to bit 0: flags 5 give the obsolete line
// and then the not recommended one.
void OutdatedQuestionText(int flags, char* text, int size) {
  if (!text || size <= 0) return;
  text[0] = 0;
  if (!(flags & 7)) return;
  std::string question = "A kiv\xe1lasztott elem m\xe1r nem aj\xe1nlott \xfajb\xf3li betervez\xe9sre!";
  if (flags & 4) question += "\n- Az elem m\xe1r elavult!";
  if (flags & 2) question += "\n- Az elemet m\xe1r nem gy\xe1rtj\xe1k, nem forgalmazz\xe1k!";
  if (flags & 1) question += "\n- Az elem \xfajb\xf3li betervez\xe9sre nem aj\xe1nlott!";
  question += "\nEnnek ellen\xe9re m\xe9gis kiv\xe1lasztja?";
  // One byte is kept for the zero. A size of 100 keeps 99 characters, a size of 1 gives just the
  // empty text.
  const size_t most = static_cast<size_t>(size < kMostQuestion ? size : kMostQuestion) - 1;
  memcpy(text, question.data(), question.size() < most ? question.size() : most);
  text[question.size() < most ? question.size() : most] = 0;
}

int ConfirmOutdatedChoice(HWND owner, int qualifiedKind) {
  const QualifiedKindState* k = KindState(qualifiedKind);
  const OutdatedFlags& f = Outdated();
  // The kind's life_way silences the question; without a kind state the flags alone decide.
  if ((k && k->life_way) || (f.item == 0 && f.subItem == 0)) return 1;
  char text[kMostQuestion];
  // The two sets of flags are joined, so a reason that applies to both item and sub-item appears
  // once.
  OutdatedQuestionText(f.item | f.subItem, text, sizeof text);
  return StrovanBoxQuestion(owner, Resources(), -1, text, 16, 3);
}

int SwitchPickerView(int command, HWND dialog, int qualifiedKind) {
  QualifiedKindState* k = KindState(qualifiedKind);
  const int wanted = command == 32231 ? 0 : 1;
  if (!k || k->select == wanted) return 0;
  k->select = wanted;
  // The result 0 is the same as that of a cancelled dialog; the changed select field is what tells
  // a change of face from a cancel.
  EndDialog(dialog, 0);
  return 1;
}

// Slot 3 with row 2 gives (2 << 15 | 3) << 1 = 131078. Slots up to 511 and rows up to 32767 fit,
// larger values lose their upper bits; the result is even and not negative.
int EncodeListItemKey(int slot, int row) {
  const unsigned value = ((static_cast<unsigned>(row) << 15) & 0x3fffffffu) | (static_cast<unsigned>(slot) & 511u);
  return static_cast<int>(value << 1);
}

bool DecodeListItemKey(int key, int* slot, int* row, const int* slotRows) {
  const int s = (key >> 1) & 511;
  const int r = (key >> 16) & 32767;
  // Both outputs are written before the key is checked, so they mean something only when the
  // result is true.
  if (slot) *slot = s;
  if (row) *row = r;
  // 32000 would unpack to slot 128 and row 0, so it cannot collide with a real slot. The slot
  // limit is tested before slotRows is indexed, as that array ends at slot 50.
  if (key == kRowWithoutData || s > kMostListSlot) return false;
  return !slotRows || r < slotRows[s];
}

int ShowListSearchOptions(HWND dialog, int anchorId, int qualifiedKind, const char* templateName, int* propertyError) {
  QualifiedKindState* k = KindState(qualifiedKind);
  if (!k) return 1;
  SearchOptions& o = Options();
  o.anchor = GetDlgItem(dialog, anchorId);
  o.alphabetic = k->alphabetic;
  o.lifeWay = k->life_way;
  o.withPropertyError = propertyError != nullptr;
  // The box changes copies, which is what lets Cancel drop all the switches together.
  o.propertyError = propertyError ? *propertyError : 0;
  if (DialogBoxParamA(Resources(), templateName ? templateName : "ListasKivalasztasABCSet_Box", dialog,
                      ListSearchOptionsProc, 0) != 1)
    return 1;  // Cancel keeps every switch as it was
  if (propertyError) *propertyError = o.propertyError;
  k->life_way = o.lifeWay;
  // Compared before the copy is written back, because the result 0 asks the list to filter again
  // and only a changed alphabetic flag calls for that.
  if (o.alphabetic == k->alphabetic) return 1;
  k->alphabetic = o.alphabetic;
  return 0;
}

// The procedure sets the check marks itself: each click flips the working copy and the mark is
// drawn from it. The mark of 32102 is the reverse of its flag, set while alphabetic is 0.
INT_PTR CALLBACK ListSearchOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SearchOptions& o = Options();
  switch (message) {
    case WM_INITDIALOG:
      PlaceRightOfAnchor(dialog, o.anchor);
      CheckDlgButton(dialog, kIgnoreCaseCheck, o.alphabetic == 0 ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, kNoWarningCheck, o.lifeWay == 1 ? BST_CHECKED : BST_UNCHECKED);
      if (o.withPropertyError) CheckDlgButton(dialog, kPropertyErrorCheck, o.propertyError ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kPropertyErrorCheck:
          // Boxes without the property switch treat 32101 as a control they do not handle.
          if (!o.withPropertyError) return FALSE;
          o.propertyError = o.propertyError ? 0 : 1;
          CheckDlgButton(dialog, kPropertyErrorCheck, o.propertyError ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kIgnoreCaseCheck:
          o.alphabetic = o.alphabetic ? 0 : 1;
          CheckDlgButton(dialog, kIgnoreCaseCheck, o.alphabetic == 0 ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kNoWarningCheck:
          // Just the value 1 counts as on, so any other value turns into 1 at the first click.
          o.lifeWay = o.lifeWay == 1 ? 0 : 1;
          CheckDlgButton(dialog, kNoWarningCheck, o.lifeWay == 1 ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

HWND StartListFillAnimation(HWND dialog, int placeholderId) {
  return common::StartDlgItemAnimation(dialog, placeholderId, Resources(), kFillAnimationClip);
}

void InitPickerScopeRadios(HWND dialog, int qualifiedKind, int callerElement, bool showingCallersItem) {
  const QualifiedKindState* k = KindState(qualifiedKind);
  CheckRadioButton(dialog, 32231, 32232, k && k->select == 1 ? 32232 : 32231);
  EnableWindow(GetDlgItem(dialog, 32332), callerElement > 0);
  // Take-over mode locks 32331 and 32330; 32332 depends on the caller's element alone.
  const bool free = !(Scope().flags & kTakeOverMode);
  EnableWindow(GetDlgItem(dialog, 32331), free);
  EnableWindow(GetDlgItem(dialog, 32330), free);
  CheckRadioButton(dialog, 32331, 32332, showingCallersItem ? 32332 : 32331);
}

namespace {

// The local scopes in the order of the per-scope units: project, workspace, central.
constexpr int kLocalScopes[3] = {kScopeProject, kScopeWorkspace, kScopeCentral};

std::string LocalFolder(int index) {
  const Ond* ond = Application();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  // Comes before the test of the system block, since the project folder does not depend on it.
  if (index == 0) return common::GetProjectAllFolder();
  if (!system) return "";
  const char* folder = index == 1 ? system->data_folder : system->centre_folder;
  return std::string(folder, strnlen(folder, sizeof system->data_folder));
}

// Resets the entry to -1 even when nothing was open, so a second call for the same index closes
// nothing.
void CloseLocalUnit(int index) {
  PickerScope& s = Scope();
  if (s.scopeUnits[index] > 0) DataBaseUnitClose(s.scopeUnits[index]);
  s.scopeUnits[index] = -1;
}

}  // namespace

int ApplyListChoiceScope(int qualifiedKind, int dataKind, const char* baseName, const char* signature, int slot,
                         const char* makerText, int reopen) {
  PickerScope& s = Scope();
  QualifiedKindState* k = KindState(qualifiedKind);
  // When a single scope was shown, the current scope and take-over source are already right and
  // the slot is not looked at.
  if ((s.flags & kScopeAll) && s.current == kScopeAll) {
    const datascope::ScopeComboState& combo = datascope::ScopeCombo();
    // Slots count from 0 and are compared with combo positions one higher: slot 2 is position 3.
    const int position = slot + 1;
    struct Local { int combo, flag, scope, source; };
    const Local locals[3] = {{combo.positions[1], kAllowProject, kScopeProject, kTakeOverProject},
                             {combo.positions[2], kAllowWorkspace, kScopeWorkspace, kTakeOverWorkspace},
                             {combo.positions[3], kAllowCentral, kScopeCentral, kTakeOverCentral}};
    bool taken = false;
    for (const Local& l : locals)
      if (position == l.combo && (s.flags & l.flag)) {
        s.current = l.scope;
        s.takeOver = l.source;
        if (k) k->qualified = 0;
        taken = true;
      }
    if (!taken && combo.firstManufacturer != datascope::kNotInCombo && position >= combo.firstManufacturer &&
        (s.flags & kAllowManufacturers)) {
      s.current = kScopeManufacturer;
      s.takeOver = kTakeOverQualified;
      if (k) {
        k->qualified = 1;
        // The combo lists the makers by name: the certified slot is the one of the chosen name.
        k->selected = position - combo.firstManufacturer;
        memset(k->name, 0, sizeof k->name);
        if (makerText) memcpy(k->name, makerText, strnlen(makerText, sizeof k->name));
        for (const std::pair<std::string, int>& entry : combo.names)
          if (makerText && entry.first == std::string(makerText, strnlen(makerText, sizeof k->name))) k->selected = entry.second;
      }
    }
  }
  if ((s.flags & kTakeOverMode) && k) {
    // OpenPickerDataBase reads this source at the next take-over; the certified slot is added when
    // the source is a maker.
    k->lift_type = s.takeOver;
    if (s.takeOver == kTakeOverQualified) k->lift_data = k->selected;
  }
  int chosen = -1;
  for (int i = 0; i < 3; ++i)
    if (s.current == kLocalScopes[i]) chosen = i;
  // A maker's database, or a caller who wants nothing reopened, needs none of the local units.
  if (chosen < 0 || !reopen) {
    for (int i = 0; i < 3; ++i) CloseLocalUnit(i);
    return 0;
  }
  // Only the unit the caller is told about stays open: the other local scopes' units are closed on
  // both branches.
  for (int i = 0; i < 3; ++i)
    if (i != chosen) CloseLocalUnit(i);
  if (s.scopeUnits[chosen] == 12) return 0;
  // If the workspace is chosen on unit 14 while the project held 12, the loop above has freed 12,
  // 14 is closed here and the workspace is opened again as 12.
  CloseLocalUnit(chosen);
  s.folder = LocalFolder(chosen);
  s.unit = 12;
  // After a failure the entry stays at -1, so no later close touches a unit that was not opened.
  if (OpenMasterDataFile(12, s.folder.c_str(), dataKind, baseName ? baseName : "", signature, 0) < 0) return 1;
  s.scopeUnits[chosen] = 12;
  return 0;
}

}  // namespace pickora

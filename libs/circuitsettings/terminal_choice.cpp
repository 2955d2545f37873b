// The terminal choice dialog (see terminal_choice.h).
#include "libs/circuitsettings/terminal_choice.h"

#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"
#include "libs/circuitsettings/strip_list_editing.h"
#include "libs/circuitsettings/strip_list_views.h"

namespace circuitsettings {

// Runs a modal dialog that picks a connection point kind and its display options, and carries the
// result between the project settings, a choice that outlives the dialog, and the state shared
// with the strip list code. Opening unpacks the remembered choice into the shared state, which the
// command and list handlers then edit directly. After each edit that affects them, the info texts
// and symbol buttons are redrawn from that state. OK packs the state back into the remembered
// choice, while any other ending leaves that choice as it was when the dialog opened. The dialog's
// handles live in one static object, so the code expects one open box at a time.
LastTerminalChoiceState& LastTerminalChoice() {
  static LastTerminalChoiceState state;
  return state;
}

namespace {

constexpr int kKindJunction = 10301, kKindScrew = 10302, kKindTerminal = 10303;
constexpr int kTwoCellCheck = 10326, kFirstOrientation = 10327;
constexpr int kStateCombo = 10410, kStripCombo = 10207, kShownCheck = 1511, kListButton = 1616;
constexpr int kFirstHeaderButton = 10316;
constexpr int kHelpTopic = 179, kDefaultWidthsCommand = 1006;
constexpr int kOrderMessage = 443, kOrderHint = 442;
constexpr int kFlagTwoCell = 0x200, kFlagOffered = 0x400, kTwoCellMask = 0xC0600;
// The patterns leave out the offered bit 0x400 because they are compared with flags masked by
// 0xC0200. kOrientationFlags holds the same four values with 0x400 added, as a click stores them,
// so both tables must keep the same order.
constexpr int kPatterns[4] = {0x200, 0x80200, 0x40200, 0xC0200};
constexpr int kOrientationFlags[4] = {0x600, 0x80600, 0x40600, 0xC0600};
const char* const kPressed[4] = {"LogTerminalVerN", "LogTerminalVerR", "LogTerminalHorN", "LogTerminalHorR"};
const char* const kAvailable[4] = {"LogTerminalVerNn", "LogTerminalVerRr", "LogTerminalHorNn", "LogTerminalHorRr"};
const char* const kUnavailable[4] = {"LogTerminalVerNh", "LogTerminalVerRh", "LogTerminalHorNh", "LogTerminalHorRh"};

// Handles and header data of the open dialog, plus the column widths to restore. The object is
// static and survives closing, so opening has to reset or reload what belongs to one window.
struct ChoiceDialog {
  HWND list = nullptr;
  HBITMAP pressed[4] = {}, available[4] = {}, unavailable[4] = {};
  ListHeaderButtons header{};
  ToolTipSet tips{};
  bool defaultsKept = false;
  int32_t defaultWidths[kStripListColumns] = {};
};
ChoiceDialog& D() {
  static ChoiceDialog d;
  return d;
}

using common::Resources;

// The fallback is used when the lookup leaves the zeroed buffer empty, so the caller gets a text
// even without the system string.
std::string SystemText(int id, const char* fallback) {
  char text[128] = {};
  VrSysString(id, text, sizeof text);
  return text[0] ? std::string(text) : std::string(fallback);
}

// Needs both a terminal kind and a valid first symbol of the current entry. The style itself is
// discarded; the call serves as the validity test.
bool SymbolUsable() {
  const TerminalListState& t = TerminalList();
  SymbolStyleData style;
  return t.kind >= 2 && StripSymbolStyle(t.currentEntry, 0, &style);
}

void Refresh(HWND dialog) {
  FillTerminalStripInfoText(dialog, D().list, 0, -1, StripListDesc(kStripListChoice));
  UpdateTerminalSymbolButtons(dialog);
}

void LoadBitmaps(HWND dialog) {
  ChoiceDialog& d = D();
  for (int i = 0; i < 4; ++i) {
    HBITMAP* sets[3] = {&d.pressed[i], &d.available[i], &d.unavailable[i]};
    const char* names[3] = {kPressed[i], kAvailable[i], kUnavailable[i]};
    for (int k = 0; k < 3; ++k) {
      *sets[k] = LoadBitmapA(Resources(), names[k]);
      if (*sets[k]) SetBmpBackColor(dialog, *sets[k]);
    }
  }
}

// Each handle is nulled after deletion because the holder outlives the window; a second call then
// deletes nothing twice.
void FreeBitmaps() {
  ChoiceDialog& d = D();
  for (int i = 0; i < 4; ++i)
    for (HBITMAP* b : {&d.pressed[i], &d.available[i], &d.unavailable[i]}) {
      if (*b) DeleteObject(*b);
      *b = nullptr;
    }
}

// The button borrows the bitmap, which stays owned by ChoiceDialog, so the previous image returned
// by BM_SETIMAGE is not deleted here. A null bitmap removes the picture. BM_SETSTATE changes just
// the pushed look and sends no click.
void SetButtonPicture(HWND dialog, int id, HBITMAP bitmap, bool pressed) {
  HWND button = GetDlgItem(dialog, id);
  if (!button) return;
  SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  SendMessageA(button, BM_SETSTATE, pressed ? TRUE : FALSE, 0);
}

void InitDialog(HWND dialog) {
  ChoiceDialog& d = D();
  ListControlDesc* desc = StripListDesc(kStripListChoice);
  if (!d.defaultsKept) {
    memcpy(d.defaultWidths, kStripListWidths, sizeof d.defaultWidths);
    d.defaultsKept = true;
  }
  SetDlgSysMenu(dialog);
  LoadBitmaps(dialog);
  FillConstructionStateCombo(dialog, kStateCombo);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, static_cast<WPARAM>(TerminalList().constructionState), 0);
  // The order index has to be rebuilt before the list is filled, since rows are mapped to entries
  // through it. Refresh in turn needs d.list, so it follows the creation of the list.
  RebuildTerminalStripOrder();
  MeasureListHeaderButtons(dialog, desc, &d.header, kFirstHeaderButton, 0);
  d.list = InitListControlColumns(dialog, Resources(), desc, kUserListIni);
  FillTerminalStripListView(d.list, desc, 0);
  Refresh(dialog);
  SetTerminalSignPositionRadios(dialog);
  // The tips still hold the values of the previous opening, whose window is gone.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  if (GetDlgItem(dialog, kListButton)) SetToolTipWindow(&d.tips, dialog, kListButton, 4612, TOOLTIP_SOURCE_MODULE);
  if (GetDlgItem(dialog, kTwoCellCheck)) SetToolTipWindow(&d.tips, dialog, kTwoCellCheck, 4660, TOOLTIP_SOURCE_MODULE);
}

void OnCommand(HWND dialog, int id, int code) {
  TerminalListState& t = TerminalList();
  if (TerminalSignPositionClick(id, &t.designationSide, &t.designationDirection)) {
    SetTerminalSignPositionRadios(dialog);
    return;
  }
  switch (id) {
    case kKindJunction:
    case kKindScrew:
    case kKindTerminal:
      // The current entry is kept while a junction or screw point is chosen, so the terminal radio
      // returns to it: with entry 4 current, junction gives kind 0 and terminal then gives 4 + 2 =
      // 6.
      t.kind = id == kKindJunction ? 0 : id == kKindScrew ? 1 : t.currentEntry + 2;
      Refresh(dialog);
      return;
    case kTwoCellCheck:
      if (!(t.twoCellFlags & kFlagOffered)) return;
      // Toggles 0x200 alone. The orientation bits 0x40000 and 0x80000 stay, so switching the
      // two-cell form off and on again brings back the same orientation.
      t.twoCellFlags ^= kFlagTwoCell;
      UpdateTerminalSymbolButtons(dialog);
      return;
    case kStateCombo:
      if (code == CBN_SELCHANGE) {
        const int i = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is selected; that and an index above 4 keep the old
        // state and beep.
        if (i >= 0 && i <= 4) t.constructionState = i;
        else MessageBeep(0);
      }
      return;
    case kStripCombo:
      if (code == CBN_SELCHANGE) {
        const int i = static_cast<int>(SendDlgItemMessageA(dialog, kStripCombo, CB_GETCURSEL, 0, 0));
        if (i >= 0) t.stripNumber = i;
        else MessageBeep(0);
      }
      return;
    case kShownCheck: {
      t.designationShown = !t.designationShown;
      CheckDlgButton(dialog, kShownCheck, t.designationShown ? BST_CHECKED : BST_UNCHECKED);
      SetDlgItemTextA(dialog, kShownCheck, t.designationShown ? SystemText(181, "Tervjel megjelenik!....").c_str()
                                                              : SystemText(182, "Tervjel nem jelenik meg!.....").c_str());
      return;
    }
    case kListButton:
      TerminalListModifyCommand(dialog, 1);
      return;
    case IDOK:
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    default:
      if (id >= kFirstOrientation && id < kFirstOrientation + 4) {
        // The orientation buttons are enabled for every terminal kind, even one without a usable
        // symbol, so the offered bit is what blocks the click here.
        if (!(t.twoCellFlags & kFlagOffered)) return;
        // Replaces all four flag bits at once, which also switches the two-cell form on if it was
        // off.
        t.twoCellFlags = kOrientationFlags[id - kFirstOrientation];
        UpdateTerminalSymbolButtons(dialog);
      }
      return;
  }
}

void ChoiceDoubleClick(HWND dialog) { PostDialogOk(dialog); }

}  // namespace

// Bit 0 is shown, bit 1 side, bits 2 to 4 direction, bits 5 to 7 construction state, and the flags
// keep their own positions. Shown, side 2, direction 3, state 4 and flags 0x600 give 1 + 2 + 12 +
// 128 + 0x600 = 0x68F. UnpackTerminalChoice must mirror any change to this layout.
int32_t PackTerminalChoiceOptions() {
  const TerminalListState& t = TerminalList();
  return (t.designationShown ? 1 : 0) | (t.designationSide & 2) | ((t.designationDirection & 7) << 2) |
         ((t.constructionState & 7) << 5) | (t.twoCellFlags & kTwoCellMask);
}

void UnpackTerminalChoice(const LastTerminalChoiceState& c) {
  TerminalListState& t = TerminalList();
  t.kind = c.kind;
  t.stripNumber = c.stripNumber;
  // Kinds 0 and 1 carry no entry, so the current entry falls back to 0.
  t.currentEntry = c.kind >= 2 ? c.kind - 2 : 0;
  t.designationShown = c.options & 1;
  t.twoCellFlags = c.options & kTwoCellMask;
  t.designationSide = c.options & 2;
  t.designationDirection = (c.options >> 2) & 7;
  t.constructionState = (c.options >> 5) & 7;
}

// The result of the box is not used, so the choice dialog opens after the warning in any case.
// Without module resources both texts stay empty, yet the box still appears.
void WarnTerminalStripOrderInconsistent(HWND owner) {
  if (IsTerminalStripOrderInconsistent() != 1) return;
  char first[256] = {}, second[256] = {};
  if (Resources()) {
    LoadStringA(Resources(), kOrderMessage, first, sizeof first);
    LoadStringA(Resources(), kOrderHint, second, sizeof second);
  }
  const std::string text = std::string(first) + "\n" + second;
  StrovanBoxQuestion(owner, Resources(), -1, text.c_str(), 16, 0);
}

int ShowSorkapocsValasztBox(HWND parent, int useGiven) {
  LastTerminalChoiceState& last = LastTerminalChoice();
  ProjectSettingsRecord* s = common::Module().settings;
  // A kind byte of 0 remembers nothing: the choice of this run (a junction point at first) stays.
  if (!useGiven && s && s->strip_choice_kind > 0) {
    // The settings store kind + 1 so that 0 can mean nothing remembered: entry 4 is kind 6 and is
    // stored as 7.
    last.kind = s->strip_choice_kind - 1;
    last.stripNumber = s->strip_choice_strip;
    memcpy(&last.options, &s->strip_choice_options, sizeof last.options);
  }
  UnpackTerminalChoice(last);
  WarnTerminalStripOrderInconsistent(parent);
  PickCurrentTerminalStripEntry(-1);
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsValasztBox", parent, SorkapocsValasztDlg, 0);
  // DialogBoxParamA gives -1 when the dialog cannot be created, which is handled like Cancel.
  if (answer != 1) return 0;
  const TerminalListState& t = TerminalList();
  last.kind = t.kind;
  last.stripNumber = t.stripNumber;
  last.options = PackTerminalChoiceOptions();
  if (!useGiven && s) {
    int32_t stored = 0;
    memcpy(&stored, &s->strip_choice_options, sizeof stored);
    // The record is written and marked as changed only when one of the three values differs, so
    // confirming the same choice leaves the project unmodified.
    if (s->strip_choice_kind != last.kind + 1 || s->strip_choice_strip != last.stripNumber || stored != last.options) {
      s->strip_choice_kind = static_cast<int8_t>(last.kind + 1);
      s->strip_choice_strip = static_cast<uint8_t>(last.stripNumber);
      memcpy(&s->strip_choice_options, &last.options, sizeof last.options);
      s->change_marker = 1;
    }
  }
  return 1;
}

void UpdateTerminalSymbolButtons(HWND dialog) {
  TerminalListState& t = TerminalList();
  ChoiceDialog& d = D();
  const bool terminal = t.kind >= 2;
  const bool usable = SymbolUsable();
  EnableWindow(GetDlgItem(dialog, kTwoCellCheck), usable ? TRUE : FALSE);
  for (int i = 0; i < 4; ++i) EnableWindow(GetDlgItem(dialog, kFirstOrientation + i), terminal ? TRUE : FALSE);
  // For a junction or screw point the pictures are cleared but the flags are left alone, so the
  // two-cell choice is still there when a terminal is picked again.
  if (!terminal) {
    CheckDlgButton(dialog, kTwoCellCheck, BST_UNCHECKED);
    for (int i = 0; i < 4; ++i) SetButtonPicture(dialog, kFirstOrientation + i, nullptr, false);
    return;
  }
  // The offered bit is derived from the current entry's symbol on each update for a terminal, and
  // it also ends up in the packed options. Clearing it leaves 0x200 and the orientation bits in
  // place for the next entry with a usable symbol.
  if (usable) t.twoCellFlags |= kFlagOffered;
  else t.twoCellFlags &= ~kFlagOffered;
  const bool twoCell = (t.twoCellFlags & kFlagOffered) && (t.twoCellFlags & kFlagTwoCell);
  CheckDlgButton(dialog, kTwoCellCheck, twoCell ? BST_CHECKED : BST_UNCHECKED);
  for (int i = 0; i < 4; ++i) {
    if (!usable) {
      SetButtonPicture(dialog, kFirstOrientation + i, d.unavailable[i], false);
      continue;
    }
    // With 0x200 off no pattern can match, so all four buttons show the available picture. Flags
    // 0x80600 mask to 0x80200 and press the second button.
    const bool pressed = (t.twoCellFlags & 0xC0200) == kPatterns[i];
    SetButtonPicture(dialog, kFirstOrientation + i, pressed ? d.pressed[i] : d.available[i], pressed);
  }
}

// The row is a list position, not an entry number, and is translated through the order index. A
// position outside the list beeps, while an empty position is ignored silently.
void SelectTerminalForChoice(HWND dialog, LPARAM row) {
  TerminalListState& t = TerminalList();
  const int position = static_cast<int>(row);
  if (position < 0 || position >= t.entryCount) {
    MessageBeep(0);
    return;
  }
  const int entry = StripEntryAt(position);
  if (entry < 0) return;
  // The kind is tested too: clicking the entry that is already current while a junction is chosen
  // must still switch to the terminal.
  if (t.kind >= 2 && entry == t.currentEntry) return;
  t.currentEntry = entry;
  t.kind = entry + 2;
  Refresh(dialog);
}

int ChooseTerminalForSlot(HWND owner, TerminalSlotChoice* choice) {
  LastTerminalChoiceState& last = LastTerminalChoice();
  // The box works on the shared last choice, so it is saved here, lent to the slot and put back at
  // the end. Passing 1 for useGiven keeps the project settings from being read or written on this
  // path.
  const LastTerminalChoiceState before = last;
  if (choice->kind >= 0) {
    last.kind = choice->kind;
    last.stripNumber = choice->stripNumber;
    last.options = choice->options;
  }
  const int result = ShowSorkapocsValasztBox(owner, 1);
  if (result == 1) {
    choice->kind = last.kind;
    choice->stripNumber = last.stripNumber;
    choice->options = last.options;
  }
  last = before;
  return result;
}

}  // namespace circuitsettings

using namespace circuitsettings;

INT_PTR CALLBACK SorkapocsValasztDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ChoiceDialog& d = D();
  const StripListDialog parts = {kStripListChoice, &d.list, &d.tips, true, kHelpTopic, nullptr};
  INT_PTR answer = FALSE;
  if (StripListDialogMessage(dialog, message, wParam, lParam, parts, &answer)) {
    // The shared handler answers WM_DESTROY itself, so the switch below does not see it and the
    // bitmaps have to be released here.
    if (message == WM_DESTROY) FreeBitmaps();
    return answer;
  }
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kStripListControl) return FALSE;
      ListControlDesc* desc = StripListDesc(kStripListChoice);
      if (MoveListHeaderButtons(d.list, desc, &d.header)) Refresh(dialog);
      ListControlNotify(dialog, kStripListControl, n, desc, SelectTerminalForChoice, nullptr, nullptr,
                        ChoiceDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsCommand) {
        SetListControlColumnWidths(d.list, *StripListDesc(kStripListChoice), d.defaultWidths);
        return TRUE;
      }
      // FALSE leaves the other system commands, such as moving and closing, to the default dialog
      // handling.
      return FALSE;
    default:
      return FALSE;
  }
}

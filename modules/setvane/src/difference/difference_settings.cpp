// The difference display dialog "SetElteresBox" (see difference_settings.h).
#include "difference/difference_settings.h"

#include <string.h>

#include <initializer_list>

#include <commdlg.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_tooltips.h"
#include "core/setvane_state.h"
#include "libs/datascope/folder_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace setvane {

namespace {

// Edits the difference display settings on a static working copy. WM_INITDIALOG fills the copy
// from the Ond record and the host's flag word, the commands change only the copy and the
// controls, and Accept writes it back on OK, so Cancel needs no undoing. The two colour buttons
// are owner-drawn from the copy, and a newly chosen colour shows through a repaint.
// EnableDifferenceControls reads the copy too, so its flags must be loaded before it is called.
constexpr int kPath = 15101;
constexpr int kBrowse = 15111;
constexpr int kDisplay = 32101;
constexpr int kVariantOn = 32103;
constexpr int kVariantOff = 32104;
constexpr int kFirstColour = 32106;
constexpr int kFirstColourToo = 32206;
constexpr int kSecondColour = 32108;
constexpr int kSecondColourToo = 32208;
constexpr int kSwitchOne = 32306;
constexpr int kSwitchTwo = 32308;
constexpr int kHelpTopic = 202;

// The working copies while the dialog runs.
struct DifferenceCopy {
  char path[64] = {0};
  int32_t first = 0;
  int32_t second = 0;
  int32_t flags = 0;
  ToolTipSet tips;
};
// The one copy lives as long as the module, so values from an earlier run stay in it until
// InitDialog replaces them.
DifferenceCopy& Copy() {
  static DifferenceCopy copy;
  return copy;
}

int32_t HostFlags() { return Host() ? Host()->page_state_flags : 0; }

void InitDialog(HWND dialog) {
  PlaceDialogRightOfAnchor(dialog);
  DifferenceCopy& c = Copy();
  memset(c.path, 0, sizeof c.path);
  // Without an Ond record the path is empty and the colours keep what the copy last held.
  if (const Ond* ond = TheOnd()) {
    // Copies 63 of the 64 bytes; the cleared last byte stays as the terminator.
    memcpy(c.path, ond->difference_path, sizeof c.path - 1);
    c.first = ond->difference_colour_first;
    c.second = ond->difference_colour_second;
  }
  c.flags = HostFlags();
  SetDlgItemTextA(dialog, kPath, c.path);
  // Must follow the loading of the flags, since the check mark and the enabling come from the
  // display bit in the copy.
  EnableDifferenceControls(dialog);
  CheckDlgButton(dialog, kSwitchOne, (c.flags & kDifferenceSwitchOne) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSwitchTwo, (c.flags & kDifferenceSwitchTwo) ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, kVariantOn, kVariantOff, (c.flags & kDifferenceVariant) ? kVariantOn : kVariantOff);
  SetModulRc(Resources());
  // The set is static, so what an earlier run of the dialog left in it is wiped before the new tip
  // is added.
  memset(&c.tips, 0, sizeof c.tips);
  SetToolTipWindow(&c.tips, dialog, kBrowse, 419, TOOLTIP_SOURCE_MODULE);
}

void Toggle(HWND dialog, int control, int32_t bit) {
  DifferenceCopy& c = Copy();
  // Flips just this bit, then sets the check mark from the result, so box and copy agree. With bit
  // 0x08, flags 0x0C become 0x04 and the box is cleared.
  c.flags ^= bit;
  CheckDlgButton(dialog, control, (c.flags & bit) ? BST_CHECKED : BST_UNCHECKED);
}

void Browse(HWND dialog) {
  char chosen[64] = {0};
  DifferenceCopy& c = Copy();
  // The choice goes to a separate buffer, so a dialog that returns false leaves the path and the
  // edit field as they were.
  if (!datascope::ChooseFolderWithDriveDialog(dialog, datascope::FolderCase::kComparison, c.path, chosen)) return;
  memcpy(c.path, chosen, sizeof c.path);
  c.path[sizeof c.path - 1] = 0;
  SetDlgItemTextA(dialog, kPath, c.path);
}

void ChooseColour(HWND dialog, bool first) {
  DifferenceCopy& c = Copy();
  int32_t* colour = first ? &c.first : &c.second;
  // The pointer leads straight into the working copy, so a chosen colour is already stored when 0
  // comes back. The button is repainted only then.
  if (SetColor_Setvane(dialog, colour, first ? c.second : c.first) == 0)
    InvalidateRect(GetDlgItem(dialog, first ? kFirstColour : kSecondColour), nullptr, TRUE);
}

// OK: what differs from the host reaches it. Switching the display on or off closes the page tree,
// which is then built again for the new display.
void Accept(HWND dialog) {
  DifferenceCopy& c = Copy();
  ApplDllVezMu* host = Host();
  Ond* ond = TheOnd();
  char typed[64] = {0};
  GetDlgItemTextA(dialog, kPath, typed, sizeof typed);
  // Catches a path typed by hand, as Browse has already put its own choice into the copy. Clearing
  // first leaves no tail of a longer old path.
  if (strncmp(typed, c.path, sizeof c.path) != 0) {
    memset(c.path, 0, sizeof c.path);
    memcpy(c.path, typed, strnlen(typed, sizeof c.path - 1));
  }
  // The exclusive or leaves the bits that differ, and the mask keeps the display bit. Copy 0x0C
  // against host 0x08 gives 0x04 and closes the pages; 0x18 against 0x08 gives 0x10, which the
  // mask drops. This must run before the host's word is overwritten, or no difference would be
  // left to find.
  if (host && ((c.flags ^ host->page_state_flags) & kDifferenceDisplayOn)) {
    CloseSTROVANOwnerDrawMenu();
    ClearProjectTreePagesState(-1);
    CloseProjectTreePages();
  }
  if (host && host->page_state_flags != c.flags) host->page_state_flags = c.flags;
  // The INI entry and the path bit are touched only when the path differs from the one in the Ond
  // record.
  if (ond && strncmp(ond->difference_path, c.path, sizeof ond->difference_path) != 0) {
    memset(ond->difference_path, 0, sizeof ond->difference_path);
    memcpy(ond->difference_path, c.path, strnlen(c.path, sizeof ond->difference_path - 1));
    if (host) {
      // One byte longer than the host's field, so a path that fills the field is still terminated.
      char ini[sizeof host->settings_ini_path + 1] = {0};
      memcpy(ini, host->settings_ini_path, sizeof host->settings_ini_path);
      WritePrivateProfileStringA("Diffrent", "Path", c.path, ini);
      // Changed in the host's word after the copy was stored there. Done earlier, the assignment
      // above would put back the path bit as it was when the dialog opened.
      if (c.path[0]) host->page_state_flags |= kComparisonPathSet;
      else host->page_state_flags &= ~kComparisonPathSet;
    }
  }
  if (ond) {
    ond->difference_colour_first = c.first;
    ond->difference_colour_second = c.second;
  }
  EndDialog(dialog, 1);
}

void OpenHelp(HWND dialog) {
  char help[MAX_PATH] = {0};
  SetSystemHelpName("UsersGuide", help, sizeof help);
  // An empty name means there is no help file to open.
  if (help[0]) HtmlHelpA(dialog, help, HH_HELP_CONTEXT, kHelpTopic);
}

INT_PTR Command(HWND dialog, int id) {
  switch (id) {
    case kDisplay:
      // Only the copy changes here; the page tree is closed in Accept, if the bit still differs by
      // then.
      Copy().flags ^= kDifferenceDisplayOn;
      EnableDifferenceControls(dialog);
      return 1;
    case kSwitchOne:
      Toggle(dialog, kSwitchOne, kDifferenceSwitchOne);
      return 1;
    case kSwitchTwo:
      Toggle(dialog, kSwitchTwo, kDifferenceSwitchTwo);
      return 1;
    case kVariantOn:
    case kVariantOff:
      // The two radio buttons share one bit: set for kVariantOn, clear for kVariantOff.
      if (id == kVariantOn) Copy().flags |= kDifferenceVariant;
      else Copy().flags &= ~kDifferenceVariant;
      CheckRadioButton(dialog, kVariantOn, kVariantOff, id);
      return 1;
    case kBrowse:
      Browse(dialog);
      return 1;
    case kFirstColour:
    case kFirstColourToo:
      ChooseColour(dialog, true);
      return 1;
    case kSecondColour:
    case kSecondColourToo:
      ChooseColour(dialog, false);
      return 1;
    case IDOK:
      Accept(dialog);
      return 1;
    case IDCANCEL:
      // Nothing has reached the host or the Ond record yet, so closing is enough to discard the
      // edits.
      EndDialog(dialog, 0);
      return 1;
    case 2082:
      OpenHelp(dialog);
      return 1;
    default:
      return 0;
  }
}

void FillRectColour(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}
void Edge(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // The old pen goes back first, because a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

// The dialog's result is not needed, since Accept has stored everything before the dialog ends.
void OpenDifferenceSettings(HWND owner) { DialogBoxParamA(Resources(), "SetElteresBox", owner, SetElteresDlgProc, 0); }

void EnableDifferenceControls(HWND dialog) {
  const bool on = (Copy().flags & kDifferenceDisplayOn) != 0;
  CheckDlgButton(dialog, kDisplay, on ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {kBrowse, 32102, kVariantOn, kVariantOff, 32105, kFirstColour, kFirstColourToo, kSwitchOne, 32107,
                 kSecondColour, kSecondColourToo, kSwitchTwo})
    EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
}

int SetColor_Setvane(HWND owner, int32_t* colour, int32_t other) {
  if (!colour) return 1;
  // The table is local, so custom colours the user mixes in the dialog are gone after the call.
  // The first two slots offer the current colour and the other one; the rest start black.
  COLORREF custom[16] = {0};
  custom[0] = static_cast<COLORREF>(*colour);
  custom[1] = static_cast<COLORREF>(other);
  CHOOSECOLORA cc;
  memset(&cc, 0, sizeof cc);
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = static_cast<COLORREF>(*colour);
  cc.lpCustColors = custom;
  // CC_RGBINIT makes the dialog start on the colour in rgbResult.
  cc.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (!ChooseColorA(&cc)) return 1;
  *colour = static_cast<int32_t>(cc.rgbResult);
  return 0;
}

void DrawColourButton(HWND dialog, int control, const DRAWITEMSTRUCT* item) {
  if (!item || (control != kFirstColour && control != kSecondColour)) return;
  // A disabled button gets a grey face instead of its colour, and a lighter frame.
  const bool enabled = IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE;
  const COLORREF colour = static_cast<COLORREF>(control == kFirstColour ? Copy().first : Copy().second);
  const COLORREF frame = enabled ? RGB(128, 128, 128) : RGB(210, 210, 210);
  HDC dc = item->hDC;
  const RECT r = item->rcItem;
  // Leaves a border two pixels wide for the edges: an item of (0, 0)-(40, 20) gets the face (2,
  // 2)-(38, 18).
  const RECT face = {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  FillRectColour(dc, face, enabled ? colour : RGB(128, 128, 128));
  // Drawn pressed only when a selection change asked for the drawing and the button is now
  // selected.
  const bool sunken = (item->itemAction & ODA_SELECT) && (item->itemState & ODS_SELECTED);
  // The right and bottom of a RECT lie just outside it, so the last pixel column and row are one
  // less.
  const int right = r.right - 1, bottom = r.bottom - 1;
  if (sunken) {
    Edge(dc, r.left, r.top, right, r.top, RGB(0, 0, 0));
    Edge(dc, r.left, r.top, r.left, bottom, RGB(0, 0, 0));
    Edge(dc, r.left, bottom, right, bottom, RGB(0, 0, 0));
    Edge(dc, right, r.top, right, bottom, RGB(0, 0, 0));
    Edge(dc, r.left + 1, r.top + 1, right - 1, r.top + 1, frame);
    Edge(dc, r.left + 1, r.top + 1, r.left + 1, bottom - 1, RGB(210, 210, 210));
  } else {
    // White at the top and left with black at the bottom and right makes the button look raised.
    Edge(dc, r.left, r.top, right, r.top, RGB(255, 255, 255));
    Edge(dc, r.left, r.top, r.left, bottom, RGB(255, 255, 255));
    Edge(dc, r.left, bottom, right, bottom, RGB(0, 0, 0));
    Edge(dc, right, r.top, right, bottom, RGB(0, 0, 0));
    Edge(dc, r.left + 1, bottom - 1, right - 1, bottom - 1, frame);
    Edge(dc, right - 1, r.top + 1, right - 1, bottom - 1, frame);
  }
}

}  // namespace setvane

INT_PTR CALLBACK SetElteresDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      DrawColourButton(dialog, static_cast<int>(item->CtlID), item);
      // Answered 1 for an item DrawColourButton ignores as well.
      return 1;
    }
    case WM_HELP:
      OpenHelp(dialog);
      return 1;
    default:
      // Messages not handled above are passed to the tooltips, and the 0 lets the default dialog
      // handling go on.
      common::FeedToolTips(&Copy().tips, dialog, message, wParam, lParam);
      return 0;
  }
}

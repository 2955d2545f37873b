/*
 * Answers the messages that picker dialogs have in common and supplies the dialog procedure of a
 * tree face. A PickerDialogLook carries one dialog's state from its init to WM_DESTROY, where its
 * brush and bitmap are freed. A tree face's message is first offered to PickerDialogMessage, and
 * only what that leaves reaches the routes. The plan version check is set off by the first drawing
 * of the trigger control, which starts a short timer on the dialog.
 */
#include "frame/picker_dialog.h"

#include <drawcore/dialogs.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include <tabulon.h>

#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "libs/datascope/scope_combo.h"
#include "records/ond.h"

namespace pickora {
namespace {

constexpr int kPropertyTip = 1673;
constexpr int kSettingsTip = 1676;
constexpr int kScopeStatics[2] = {1110, 4004};

void SetColour(PickerDialogLook& look, COLORREF colour) {
  // An unchanged colour keeps its brush; otherwise the old brush is deleted before its handle is
  // overwritten.
  if (look.brush && look.colour == colour) return;
  if (look.brush) DeleteObject(look.brush);
  look.colour = colour;
  look.brush = CreateSolidBrush(colour);
}

COLORREF ScopeColour(int qualifiedKind) {
  const QualifiedKindState* k = KindState(qualifiedKind);
  return k && k->qualified == 1 ? kQualifiedScopeColour : kLocalScopeColour;
}

}  // namespace

// Construct it before the dialog opens: InitPickerDialog replaces the window recorded here, and
// the destructor puts it back when the scope is left.
TabulonWindowKeeper::TabulonWindowKeeper() : previous(GetDatabaseHwnd()) {}
TabulonWindowKeeper::~TabulonWindowKeeper() { SetNewHwnd(previous); }

void InitPickerDialog(HWND dialog, PickerDialogLook& look, int qualifiedKind, int listKind) {
  look.qualifiedKind = qualifiedKind;
  look.listKind = listKind;
  SetNewHwnd(dialog);
  SetModulRc(Resources());
  look.tips = ToolTipSet();
  SetToolTipWindow(&look.tips, dialog, datascope::kPropertyButton, kPropertyTip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&look.tips, dialog, kSettingsButton, kSettingsTip, TOOLTIP_SOURCE_MODULE);
  if (HWND button = GetDlgItem(dialog, kSettingsButton)) {
    const Ond* ond = Application();
    look.settings = ond && ond->hubrix_resources ? LoadBitmapA(ond->hubrix_resources, "SetUpTool") : nullptr;
    if (look.settings) {
      SetBmpBackColor(dialog, look.settings);
      SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(look.settings));
    }
  }
  UpdatePickerDialogScope(dialog, look);
}

void InitListFaceDialog(HWND dialog, PickerDialogLook& look, int qualifiedKind) {
  // Set before the shared init, whose scope update reads it to leave the property button alone.
  look.listFace = true;
  InitPickerDialog(dialog, look, qualifiedKind, qualifiedKind);
  SetDlgSysMenu(dialog);
}

void UpdatePickerDialogScope(HWND dialog, PickerDialogLook& look) {
  SetColour(look, ScopeColour(look.qualifiedKind));
  if (!look.listFace) datascope::EnableQualifiedPropertyButton(dialog);
  // The whole area is erased, so Windows asks for the background brush again and the new colour
  // appears.
  InvalidateRect(dialog, nullptr, TRUE);
}

bool PickerDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, PickerDialogLook& look,
                         INT_PTR* result) {
  switch (message) {
    case WM_SETCURSOR:
      CallToolTipWindow(&look.tips, dialog, wParam, lParam);
      // False although the tooltip was served, so that normal cursor handling still follows.
      return false;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&look.tips, dialog);
      return false;
    case WM_TIMER:
      // Other timers pass through; TreeFaceDialogMessage needs the tick of the version timer.
      if (wParam != TOOLTIP_TIMER) return false;
      CallTimerToolTipWindow(&look.tips, dialog);
      *result = TRUE;
      return true;
    case WM_CTLCOLORDLG:
      // Without a brush, before init or after destruction, the default colours apply.
      if (!look.brush) return false;
      *result = reinterpret_cast<INT_PTR>(look.brush);
      return true;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (!look.brush || (id != kScopeStatics[0] && id != kScopeStatics[1])) return false;
      // The text background must match the brush, or the letters would stand on boxes of another
      // colour.
      SetBkColor(reinterpret_cast<HDC>(wParam), look.colour);
      *result = reinterpret_cast<INT_PTR>(look.brush);
      return true;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kAboutCommand) {
        ShowSelectionAbout(dialog);
        *result = TRUE;
        return true;
      }
      if (LOWORD(wParam) == datascope::kPropertyButton && !look.listFace) {
        datascope::ShowQualifiedDataBaseProperty(dialog, look.qualifiedKind, look.listKind);
        *result = TRUE;
        return true;
      }
      return false;
    case WM_DESTROY:
      DestroyToolTipWindow(&look.tips, dialog);
      if (look.brush) DeleteObject(look.brush);
      if (look.settings) DeleteObject(look.settings);
      // Nulled so that a later colour message cannot hand out a deleted brush.
      look.brush = nullptr;
      look.settings = nullptr;
      return false;
    default:
      return false;
  }
}

bool DrawTreeFaceFrameItem(const DRAWITEMSTRUCT* item, bool& versionChecked) {
  if (!item) return false;
  if (item->CtlID == static_cast<UINT>(datascope::kScopeCombo)) {
    datascope::DrawDataBaseScopeItem(item);
    return true;
  }
  if (item->CtlID != static_cast<UINT>(kVersionTrigger)) return false;
  // The timer belongs to the parent dialog, so its tick reaches that procedure after this drawing;
  // the flag keeps repaints from starting it again.
  if (!versionChecked) SetTimer(GetParent(item->hwndItem), kVersionTimer, 10, nullptr);
  versionChecked = true;
  return true;
}

void CheckShownPlanVersions(HWND dialog) {
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, -1, -1, 2, Scope().unit, &versions);
}

INT_PTR TreeFaceDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, PickerDialogLook& look,
                              const TreeFaceRoutes& routes) {
  INT_PTR answer = 0;
  if (PickerDialogMessage(dialog, message, wParam, lParam, look, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG: routes.init(dialog); return TRUE;
    case WM_COMMAND: return routes.command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      if (wParam == kVersionTimer) {
        // A Windows timer repeats, here every 10 ms, until it is killed; doing so before the check
        // keeps the check to one run.
        KillTimer(dialog, kVersionTimer);
        if (HWND trigger = GetDlgItem(dialog, kVersionTrigger)) {
          EnableWindow(trigger, FALSE);
          ShowWindow(trigger, SW_HIDE);
        }
        CheckShownPlanVersions(dialog);
      }
      return TRUE;
    case WM_MEASUREITEM:
      // Windows can send this before WM_INITDIALOG, so the height rests on the control id alone.
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
        m->itemHeight = m->CtlID == static_cast<UINT>(datascope::kScopeCombo) ? 20 : 13;
      return TRUE;
    case WM_DRAWITEM: routes.drawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    default: return FALSE;
  }
}

}  // namespace pickora

// Whether a type offering both symbol parts and box parts is used with the one or the other:
// the two "SymbolOrBox" settings, and the question "OnlySymbolBoxPartUsedBox" (see
// device_type_change.h).
#include <string.h>

#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "device_modify_dialog.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "libs/devicedialogs/device_type_change.h"
#include "type_change_questions.h"

namespace schemora {

namespace {

constexpr int kSymbolRadio = 32101, kBoxRadio = 32102, kSettingsButton = 32135, kHelpButton = 2082;
constexpr int kSettingsTip = 1676;
constexpr int kHelpTopic = 402;
constexpr int kFixed = 0x1, kSymbolParts = 0x2, kBoxParts = 0x4;

struct Question {
  int choice = kSymbolParts;
  ToolTipSet tips{};
  HBITMAP tool = nullptr;
};
Question& Q() {
  static Question question;
  return question;
}

int Answer(int flags) { return (flags & kBoxParts) ? 7 : 6; }

void ShowChoice(HWND dialog) {
  CheckRadioButton(dialog, kSymbolRadio, kBoxRadio, (Q().choice & kBoxParts) ? kBoxRadio : kSymbolRadio);
}

}  // namespace

int AskSymbolOrBoxParts(HWND owner) {
  const int project = ReadSymbolOrBoxChoice(0);
  if (project & kFixed) return Answer(project);
  const int user = ReadSymbolOrBoxChoice(1);
  if ((user & kFixed) || !owner) return Answer(user);
  Q().choice = user;
  SetDialogAnchor(owner);
  const INT_PTR result =
      DialogBoxParamA(Resources(), "OnlySymbolBoxPartUsedBox", owner, OnlySymbolBoxPartUsedBoxProc, 0);
  if (result != 6) return 2;
  // A setting fixed meanwhile (in the settings dialog) decides; else the choice is remembered.
  const int projectNow = ReadSymbolOrBoxChoice(0), userNow = ReadSymbolOrBoxChoice(1);
  if (projectNow & kFixed) return Answer(projectNow);
  if (userNow & kFixed) return Answer(userNow);
  if ((Q().choice & (kSymbolParts | kBoxParts)) != (userNow & (kSymbolParts | kBoxParts)))
    WriteSymbolOrBoxSetting(common::UserIniPath(), Q().choice);
  return Answer(Q().choice);
}

INT_PTR CALLBACK OnlySymbolBoxPartUsedBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Question& q = Q();
  switch (message) {
    case WM_INITDIALOG: {
      if (HWND anchor = GetDialogAnchor()) CenterWindowOverWindow(anchor, dialog, FALSE);
      q.tool = LoadBitmapA(GetModuleHandleA("Hubrix.Dll"), "SetUpTool");
      if (q.tool)
        SendDlgItemMessageA(dialog, kSettingsButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(q.tool));
      ShowChoice(dialog);
      memset(&q.tips, 0, sizeof q.tips);
      SetModulRc(Resources());
      SetToolTipWindow(&q.tips, dialog, kSettingsButton, kSettingsTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 6);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 2);
          return TRUE;
        case kSymbolRadio:
          q.choice = (q.choice & ~kBoxParts) | kSymbolParts;
          return TRUE;
        case kBoxRadio:
          q.choice = (q.choice & ~kSymbolParts) | kBoxParts;
          return TRUE;
        case kSettingsButton:
          // The settings fix the choice or not; the question reads them again when it is answered,
          // and the radios keep their choice.
          SetDialogAnchor(GetDlgItem(dialog, kSettingsButton));
          ShowSymbolBoxPartUsedBoxCurrent(dialog);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&q.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&q.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&q.tips, dialog);
      if (q.tool) DeleteObject(q.tool);
      q.tool = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora

// The symbol picture settings dialog (see symbol_picture_settings.h).
#include "symbol_picture_settings.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/box_picture_dialog.h"
#include "devices/box_picture_settings.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_picture.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

constexpr int kShown = 32101, kUpOff = 32104, kUpOn = 32105, kCornerOff = 32108, kCornerOn = 32109;
constexpr int kDouble = 32110, kConnectLeft = 32103, kConnectRight = 32107;
constexpr int kNameShown = 32425, kTypeName = 32426, kNominal = 32326, kFirstPosition = 32401;
constexpr int kLastPosition = 32424, kDirection = 32432, kNameCombo = 32428;
constexpr int kNameDelete = 32429, kNameAdd = 32430, kExample = 1673, kPictureMode = 1616;
constexpr int kReset = 1120, kStore = 1121, kLoad = 1122;
constexpr int kFunctionStyle = 32111, kNameStyle = 32433, kNominalStyle = 32434, kPositionFrame = 32324;
constexpr int kHelpTopic = 252;
constexpr int kNameChars = 72;
// One history of device names for the box and the symbol picture dialogs.
const char kNameFile[] = "TerminalsName.Ini";
const char kNameSection[] = "DeviceNames";

struct DialogRun {
  TextStyleData savedStyle{};
  bool styleSaved = false;
  ToolTipSet tips{};
  HBITMAP connect = nullptr, connectNot = nullptr;
};
DialogRun& D() {
  static DialogRun run;
  return run;
}

bool* Switches() { return common::DeviceOptions().terminalTexts; }

DrawingSettingsBlock* HostSettings() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

void Repaint(HWND dialog) {
  PackBoxDeviceOptionFlags();
  if (GetDlgItem(dialog, kExample)) RedrawBoxExample(0);
}

// The device-name group is the box picture dialog's (its options and position picker).
void ShowNameGroup(HWND dialog) { ShowDeviceNameOptions(dialog); }

void EditLabelStyle(HWND dialog, int id) {
  const DeviceLabelStyle which = id == kFunctionStyle ? DeviceLabelStyle::Functions
                                 : id == kNameStyle   ? DeviceLabelStyle::Name
                                                      : DeviceLabelStyle::Nominal;
  if (EditDeviceLabelStyle(dialog, which)) Repaint(dialog);
}

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

}  // namespace

bool ApplySymbolPictureCommand(int id) {
  bool* s = Switches();
  DeviceTextBlock& name = DeviceDialog().nameBlock;
  const bool shown = (name.flags & DEVICE_TEXT_BLOCK_DRAW) != 0;
  auto set = [](bool& value, bool now) {
    if (value == now) return false;
    value = now;
    return true;
  };
  switch (id) {
    case kShown: s[kFunctionsShown] = !s[kFunctionsShown]; return true;
    case kUpOff: return set(s[kFunctionsUp], false);
    case kUpOn: return set(s[kFunctionsUp], true);
    case kCornerOff: return set(s[kFunctionsCorner], false);
    case kCornerOn: return set(s[kFunctionsCorner], true);
    case kDouble: s[kFunctionsDouble] = !s[kFunctionsDouble]; return true;
    case kNameShown: name.flags ^= DEVICE_TEXT_BLOCK_DRAW; return true;
    case kTypeName:
      if (!shown) return false;
      name.flags ^= DEVICE_TEXT_BLOCK_TYPE_TEXTS;
      return true;
    case kNominal:
      if (!shown || !(name.flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS)) return false;
      name.flags ^= DEVICE_TEXT_BLOCK_ATTRIBUTES;
      return true;
    case kDirection:
      if (!shown) return false;
      name.angle = name.angle > 0 ? 0.0f : 90.0f;
      return true;
    default:
      if (id < kFirstPosition || id > kLastPosition || !shown) return false;
      if (name.positionCode == id - kFirstPosition) return false;
      name.positionCode = static_cast<int16_t>(id - kFirstPosition);
      return true;
  }
}

bool TakeSymbolPictureName(const char* text) {
  DeviceTextBlock& name = DeviceDialog().nameBlock;
  if (!text || !(name.flags & DEVICE_TEXT_BLOCK_DRAW) || (name.flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS)) return false;
  const size_t length = std::min<size_t>(strlen(text), kNameChars);
  if (strnlen(name.text, sizeof name.text) == length && strncmp(name.text, text, length) == 0) return false;
  memset(name.text, 0, sizeof name.text);
  memcpy(name.text, text, length);
  return true;
}

void ShowSymbolPictureSwitches(HWND dialog) {
  const bool* s = Switches();
  const bool shown = s[kFunctionsShown];
  HBITMAP picture = shown ? D().connect : D().connectNot;
  if (picture)
    for (int id : {kConnectLeft, kConnectRight})
      SendDlgItemMessageA(dialog, id, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  for (int id : {32102, kUpOff, kUpOn, 32106, kCornerOff, kCornerOn, kDouble}) EnableWindow(GetDlgItem(dialog, id), shown);
  Check(dialog, kUpOff, !s[kFunctionsUp]);
  Check(dialog, kUpOn, s[kFunctionsUp]);
  Check(dialog, kCornerOff, !s[kFunctionsCorner]);
  Check(dialog, kCornerOn, s[kFunctionsCorner]);
  Check(dialog, kShown, shown);
  Check(dialog, kDouble, s[kFunctionsDouble]);
}

void BuildSymbolPictureExample() { BuildSymbolPartExample(0); }

namespace {

void InitDialog(HWND dialog) {
  DialogRun& r = D();
  RECT w{};
  GetWindowRect(dialog, &w);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  if (w.right > screen) SetWindowPos(dialog, nullptr, w.left - (w.right - screen), w.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  r.connect = LoadBitmapA(Resources(), "Connect");
  r.connectNot = LoadBitmapA(Resources(), "ConnectNot");
  for (HBITMAP picture : {r.connect, r.connectNot})
    if (picture) SetBmpBackColor(dialog, picture);
  if (GetDlgItem(dialog, kExample)) CreateBoxExampleWindow(dialog, kExample, SymbolPartExampleDraw, BuildSymbolPictureExample);
  if (DrawingSettingsBlock* host = HostSettings()) {
    r.savedStyle = host->currentTextStyle;
    r.styleSaved = true;
  }
  LoadComboHistory(dialog, kNameCombo, kNameSection, kNameFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  SetDlgItemTextA(dialog, kNameCombo, DeviceDialog().nameBlock.text);
  ShowNameGroup(dialog);
  ShowSymbolPictureSwitches(dialog);
  Check(dialog, kPictureMode, BoxPictureSettings().symbolPictureMode != 0);
  memset(&r.tips, 0, sizeof r.tips);
  SetToolTipWindow(&r.tips, dialog, kNameAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&r.tips, dialog, kNameDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
}

void End(HWND dialog) {
  DialogRun& r = D();
  if (r.styleSaved)
    if (DrawingSettingsBlock* host = HostSettings()) host->currentTextStyle = r.savedStyle;
  r.styleSaved = false;
  EndDialog(dialog, 1);
}

void NameTyped(HWND dialog, int code) {
  char text[kNameChars + 1] = "";
  HWND combo = GetDlgItem(dialog, kNameCombo);
  if (code == CBN_SELCHANGE) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (at < 0 || SendMessageA(combo, CB_GETLBTEXTLEN, at, 0) > kNameChars) return;
    SendMessageA(combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
  } else {
    GetWindowTextA(combo, text, sizeof text);
  }
  if (TakeSymbolPictureName(text)) {
    Repaint(dialog);
    ShowNameGroup(dialog);
  }
}

void OnCommand(HWND dialog, int id, int code) {
  int changed = 0;
  switch (id) {
    case IDOK:
    case IDCANCEL:
      End(dialog);
      return;
    case kNameCombo:
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) NameTyped(dialog, code);
      return;
    case kNameDelete:
      DeleteComboTextFromHistory(dialog, kNameCombo, kNameSection, kNameFile, kNameChars + 1, &changed);
      return;
    case kNameAdd:
      AddComboTextToHistory(dialog, kNameCombo, kNameSection, kNameFile, kNameChars + 1, &changed);
      return;
    case kFunctionStyle:
    case kNameStyle:
    case kNominalStyle:
      if (code == BN_CLICKED) EditLabelStyle(dialog, id);
      return;
    case kReset:
    case kLoad:
      if (id == kReset) ResetSymbolFunctionWorkingCopy();
      else LoadSymbolFunctionWorkingCopy();
      Repaint(dialog);
      ShowNameGroup(dialog);
      ShowSymbolPictureSwitches(dialog);
      return;
    case kStore:
      StoreSymbolFunctionWorkingCopy();
      return;
    case kPictureMode: {
      int& mode = BoxPictureSettings().symbolPictureMode;
      mode = mode ? 0 : 1;
      Check(dialog, kPictureMode, mode != 0);
      return;
    }
    default:
      if (!ApplySymbolPictureCommand(id)) return;
      Repaint(dialog);
      if (id == kShown || id == kUpOff || id == kUpOn || id == kCornerOff || id == kCornerOn || id == kDouble)
        ShowSymbolPictureSwitches(dialog);
      else
        ShowNameGroup(dialog);
      return;
  }
}

}  // namespace

INT_PTR CALLBACK SymbolPictureSetProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const int id = static_cast<int>(wParam);
      if (id < kFirstPosition || id > kNameShown) return FALSE;
      const DeviceTextBlock& name = DeviceDialog().nameBlock;
      DrawPositionGrid(dialog, kPositionFrame, kFirstPosition, kLastPosition, name.positionCode,
                       (name.flags & DEVICE_TEXT_BLOCK_DRAW) != 0);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&D().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&D().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_MOUSEMOVE:
      SetFocus(dialog);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&D().tips, dialog);
      if (GetDlgItem(dialog, kExample)) DestroyBoxExampleWindow();
      for (HBITMAP* picture : {&D().connect, &D().connectNot}) {
        if (*picture) DeleteObject(*picture);
        *picture = nullptr;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

int ShowSymbolPictureSetBox(HWND owner) {
  DrawingDataAdress(0);
  return static_cast<int>(DialogBoxParamA(Resources(), "SymbolPictureSet", owner, SymbolPictureSetProc, 0));
}

// The dialog works on the working part list; an unplaced part is given its geometry from its
// symbol frame so that the example shows it whole.
int ShowPartSymbolPictureSetBox(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  const int count = std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS));
  if (d.partIndex < 0 || d.partIndex >= count) {
    MessageBeep(0);
    return 0;
  }
  DevicePartRecord* work = WorkPartList();
  memcpy(work, common::CurrentParts().parts, sizeof(DevicePartRecord) * DEVICE_SYMBOL_PARTS);
  DevicePartRecord& part = work[d.partIndex];
  if (d.device == kDeviceBeingEntered) {
    DeviceWorkRecord& record = common::CurrentDevice();
    memset(record.designation, 0, sizeof record.designation);
    memcpy(record.designation, d.designation, std::min(strnlen(d.designation, sizeof d.designation), sizeof record.designation - 1));
    if (part.symbolNumber <= 0) part.symbolNumber = d.symbol;
  }
  if (part.state < 2 && part.symbolNumber > 0) {
    LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber);
    const SymbolFrameRecord& frame = common::FrameWorkRecord();
    part.terminalCount = static_cast<int16_t>(std::max(0, std::min<int>(frame.connectPointCount, DEVICE_PART_TERMINALS)));
    CopyFrameGeometryForTurn(frame, part.rotation >= 0 && part.rotation <= 3 ? part.rotation : 0, part);
    part.optionE = common::DeviceOptions().optionE;
  }
  return ShowSymbolPictureSetBox(owner);
}

}  // namespace schemora

// The box picture settings dialog "BoxPeacePictureSet": which labels the box part being entered
// shows (designation, page-reference table, explanation and function marks, device name) and
// where, edited in the working copy, with the part drawn in an example window after every change.
#pragma once

#include <windows.h>

namespace schemora {

// Opened from the box device dialog: the part's size recorded, the dialog run over the paste
// store, the dialog's two check boxes set from the working copy and the sheet's view put back.
void OpenBoxPictureSettingsFromDialog(HWND deviceDialog);
// Runs the dialog (IDOK whichever button closed it).
int ShowBoxPictureSettingsDialog(HWND parent);

// The command rules on the working copy: 1 when the command changed something.
int ApplyBoxPictureCommand(int id);
// Whether a control of the dialog is ticked and enabled for the working copy.
struct BoxPictureControl {
  bool ticked = false, enabled = false;
};
BoxPictureControl BoxPictureControlState(int id);

// The device-name group of a picture dialog (32425 shown, 32426 type name, 32326 nominal data,
// 32432 direction, 32428 the name or type name, the style and history buttons) ticked and enabled
// by the working name block, its position squares 32401..32424 repainted.
void ShowDeviceNameOptions(HWND dialog);

// The device labels' text styles kept in the plan's settings, the ones the part pictures are drawn
// with: the function texts and the device name as whole styles, the nominal data as its own
// fields. One is edited in the host's text chooser (the host's slot holds it meanwhile) with the
// main window disabled; a confirmed style goes back and marks the settings changed. True when
// confirmed, so the caller repaints.
enum class DeviceLabelStyle { Functions, Name, Nominal };
bool EditDeviceLabelStyle(HWND dialog, DeviceLabelStyle which);

// A position grid: the frame white with a black border and a dotted cross; the chosen square
// black (grey when disabled), the others white.
void DrawPositionGrid(HWND dialog, int frameId, int firstId, int lastId, int chosen, int enabled);

}  // namespace schemora

extern "C" INT_PTR CALLBACK BoxPictureSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

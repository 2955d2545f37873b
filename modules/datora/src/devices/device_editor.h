// The device editor "KeszulekBox" on the open device store: its start and end (the work blocks,
// the remembered selection in "Keszulek.Sta", the search window's remembered state in
// "Qualified.Ini", the host's drawing values it holds for its lifetime), its dialog procedure
// and the dispatch of its commands.
#pragma once

#include <windows.h>

namespace datora {

// The sizes of the editor's eight work blocks, in the order they are taken.
constexpr int kDeviceEditorBlocks = 8;
extern const int kDeviceEditorBlockBytes[kDeviceEditorBlocks];

// Runs the editor on the store the shell opened (the module's current unit and state file);
// 0 when it could not open (a block refused, or the symbol drawing buffers).
int OpenDeviceEditor(HWND owner);
INT_PTR CALLBACK DeviceEditorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void CheckSearchWindowRadio(HWND dialog);

// The label fields 1628..1630 (field 0..2) and the short code 1631 took a text.
void DeviceLabelFieldChanged(HWND dialog, int field, const char* text);
void DeviceShortCodeChanged(HWND dialog, const char* text);

// The command of the qualification button (3205): registered by the device qualification, which
// builds on this area; while none is registered the button reports it is not built.
using DeviceEditorCommand = int (*)(HWND window);
DeviceEditorCommand& DeviceQualificationEntry();

}  // namespace datora

// The change run's entry: "DeviceChangeGeneralasBox", the progress dialog whose worker carries out
// the type change, and the worker body. The worker asks its error question through the dialog, on
// the user-interface thread, and waits for the answer.
#pragma once

#include <windows.h>

namespace schemora {

// Called after the dialog that opened the type change closed with the list kept. A run still in
// progress only beeps and empties the list.
void DeviceChangeGeneralasDlg();
// The worker body (the page worker thread of the progress dialog).
DWORD WINAPI RunDeviceTypeChange(LPVOID);
// 1 while a run is in progress.
bool TypeChangeRunning();

// The "Message" setting of [AllDeviceType] (default 1), read once.
int& TypeChangeMessageSetting();

}  // namespace schemora

// The options of a device type change, User.ini [DeviceTypeChange]: which pairings of the old and
// new symbol parts the change tries. The circuit module's type change reads them; its options
// dialog (small_settings_dialogs.h) edits them.
#pragma once

namespace circuitsettings {

// "Connects" 1, "FrameID" 2, "FrameSame" 4, "FrameReference" 8, each on unless set off.
constexpr int kMatchConnects = 1, kMatchFrameId = 2, kMatchFrameSame = 4, kMatchFrameReference = 8;
// The options, read from User.ini once (until forgotten).
int LoadDeviceTypeChangeMode();
// Forgets what was read, so that the next call reads User.ini again.
void ForgetDeviceTypeChangeMode();

}  // namespace circuitsettings

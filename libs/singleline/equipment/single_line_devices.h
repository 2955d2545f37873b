// The single-line module's services over the device dialogs' state (libs/devicedialogs): the
// heading of the current device, the code's device list "SinglAparatList" (ten columns), the code
// and number entries, the placement check of an equipment's device, the store of a placed
// equipment's device and the symbol-or-box decision, which asks no question here.
#pragma once

#include <windows.h>

#include <string>

#include "common/devices/device_records.h"
#include "common/lists/list_control.h"

namespace linova {

constexpr int kEquipmentHeading = 1106;   // sign, designation and "new" or "existing"
constexpr int kEquipmentDeviceList = 10408;
constexpr int kEquipmentListColumns = 10;
constexpr int kEquipmentPlacedMessage = 401;

// "-Q1  :  Új készülék.." : the device sign, the designation, "  :  " and string 197 for a device
// not stored yet (number below 1), else string 198.
std::string SinglDeviceHeadingText();
void ShowSinglDeviceHeading(HWND dialog);

// The descriptor of the equipment dialogs' device list (UserList.ini "SinglAparatList").
ListControlDesc& SinglAparatListDesc();
// The list view of the current code's devices: every stored device and the one being entered,
// the current entry selected. 0, or -1 when a row could not be inserted.
int FillSinglAparatList(HWND dialog);

// The code (anchor 1511) and number (anchor 10404) entries of the equipment dialogs: 1 when a new
// text was taken, the list refilled and the heading renewed; 0 when cancelled, empty or unchanged.
int EnterDeviceDesignationCode_Linova(HWND dialog, int anchor);
int EnterDeviceDesignationNumber_Linova(HWND dialog, int anchor);

// The text message 401 names a placed equipment with: its designation, " -Fedőlap- ...." (plan
// kind 1) or " -Egyvonalas- ....", " :", the page as "%i.lap.. " and the position as
// " (%6.2f,%6.2f) ". Empty while the device has no symbol (1 or more) or no page (1 or more).
std::string EquipmentPlacedText(const DeviceWorkRecord& device);

// The current device stored after its equipment was placed (the entry state's placement values
// with the placement flag), with the name of the chosen single-line symbol. 1 stored; 0 refused
// or failed, and then nothing this call made stays in the field store.
int StoreSinglPlacedDevice(int column, int row, int symbolFlag, int boxFlag, int placementFlag,
                           const char* symbolName);

// The "SymbolOrBox" settings decide a type that offers both kinds of parts: the project's when its
// switch is on, else the user's "Part" whatever its switch. 7 box parts, 6 symbol parts.
int ChooseSinglSymbolOrBox(HWND owner);

}  // namespace linova

// The circuit plan settings "SetAramTervBox" (the circuit module's command 10122, the settings
// module's hub button 15005). It gathers the per-user keys of User.ini (cable mode and cable signs
// within a place, animated cursor, box connection), the two block confirmation switches of the
// system state, the tooltip switch, and fields of the project settings record: the core display,
// the potential switches and the four default connection points with their per-field copies. Its
// buttons load and save the user's default settings copy and open the carrier's neighbour dialogs
// (circuit_settings_carrier.h).
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

namespace circuitsettings {

// The four default connection-point slots of the dialog (1..4). Each has a mode byte (0 none,
// 1 jumper point, 2 screw connection point, 3 + n terminal of strip-list entry n), a level byte and
// an option word (bit 0 the level mark, bits 5-7 the construction state), kept in the record in
// the order slot 4, 3, 1, 2 (the place command's, the wire ends', the bus-wire ends', the cable
// ends').
int ConnectSlotRecordIndex(int slot);
uint8_t& ConnectSlotMode(int slot);
uint8_t& ConnectSlotLevel(int slot);
int32_t ConnectSlotOptions(int slot);
void SetConnectSlotOptions(int slot, int32_t options);

// What a slot's controls show, after the slot was brought into a valid state (a terminal whose
// strip entry is gone becomes none; slots 2 and 3 take no screw point; below mode 3 the option
// word is 513 and the level 0).
struct ConnectSlotView {
  bool on = false;
  std::string kind, type, partCode, level, state, maker;
  bool levelMark = false;
  bool makerButton = false;
};
ConnectSlotView DescribeConnectSlot(int slot);
// A slot display's construction-state text of the option word (the central text of the state, or
// its built-in one) and its strip text "<level>.léc...", each cut to the carrier's display buffer.
std::string ConnectSlotStateText(int32_t options);
std::string ConnectSlotStripText(int level);

// The choice of the terminal choice box (0 jumper point, 1 screw point, n + 2 terminal of entry n)
// offered to a slot: 0 taken, else the message that refuses it (890 or 891).
int ConnectSlotRefusal(int slot, int choice);

// The core-display box: shown set while any of 0x0004, 0x1000, 0x2000 is set; usable while none of
// 0x0004 and 0x2000 is set or 0x1000 is.
bool CoreDisplayShown(int32_t word);
bool CoreDisplayEnabled(int32_t word);

// The defaults button: the slots cleared, the circuit plan defaults, the mode word 1537 and the
// next int 1 under the GOST standard (host system flag 0x10000), else both 0.
void ResetCircuitPlanDefaults();
// The load button: the user's copy over the record, the current field kept and the loaded slot
// modes put into the current field's per-field bytes. 1 read, 0 no copy, -1 refused (the record
// as it was).
int LoadCircuitPlanUserDefaults();

// The dialog over owner on the project settings record, with the current field's four slot kinds
// taken into the slots before and, unless cancelled, put back into the field's bytes after. A
// cancelled dialog that changed the record puts the whole record back. 1 after OK, else 0; the
// carrier saves the record.
int ShowAramTervSettings(HWND owner);
INT_PTR CALLBACK AramTervSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RefreshConnectSlotPage(HWND dialog, int slot);
void ShowSlotMakerProperties(HWND dialog, int button);

}  // namespace circuitsettings

// Moving a part of a device into another device: the move dialog "DevicePartMove" with its mode
// (the part alone, the whole base device, the whole sub-device) and the remembered settings, the
// source device kept aside while the target is named, and the box part's terminal points given to
// the target's terminal points.
#pragma once

#include <string>

#include <windows.h>
#include "frame/feature_steps.h"

namespace schemora {

// 0 the part alone, 1 the whole base device, 2 the whole sub-device.
enum DevicePartMoveMode { kMovePartAlone = 0, kMoveBaseDevice = 1, kMoveSubDevice = 2 };

// The mode and the "Delete" option of the host's settings INI [DevicePartMove].
struct DevicePartMoveSettings {
  int mode = kMovePartAlone;
  int deleteMoved = 0;
  int readMode = -1;    // the values read, so that only changes are written
  int readDelete = -1;
};
DevicePartMoveSettings& PartMoveSettings();

// The device entry dialog "KeszulekMegadBox" that names the target of a symbol part moved alone;
// the new-device code registers it at the module start (without it the move is refused).
struct PartMoveServices {
  DLGPROC deviceEntry = nullptr;
};
PartMoveServices& PartMoveDialogs();

// What the move dialog offers for the selected part of the current device.
struct PartMoveOffer {
  bool possible[3] = {false, false, false};
  int sourceSubDevice = -1;  // -2 the base device, -1 not settled, 0..47 a sub-device
  int mode = 0;              // the mode the dialog opens with
  std::string deviceText;    // 32202: type name and nominal values
  std::string subDeviceText; // 32203
  std::string prefix;        // 32303
  std::string terminals;     // 32201: the part's connection names
};
// The offer for part index of kind (symbol part 0, box part 1) with the remembered mode.
PartMoveOffer SettleDevicePartMove(int index, int kind, int rememberedMode);
// The type name with each nominal value that is neither empty nor "?" behind "; ".
std::string TypeWithNominalValues(const char* typeName, const char* nominalText);

// "DevicePartMove" over the owner for the modify dialog's selected part: 1 when a target was
// confirmed (the move source stays for the move), 0 otherwise (everything as before).
int ShowDevicePartMoveBox(HWND owner);
INT_PTR CALLBACK DevicePartMoveProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// "SubDevicePartMovePart": the target of a whole-device or sub-device move, a new device or an
// existing one that takes the source as a sub-device under a free prefix. 1 confirmed, 0 not
// (the "Delete" option put back).
int ShowSubDevicePartMovePart(HWND owner);
INT_PTR CALLBACK SubDevicePartMovePartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The device and part ordinal a confirmed move starts from, and the move carried out at the
// moved part's cell once the modify dialog has closed: the moved set goes into the target named
// in the follow-up dialog, the cells of every moved part are rewritten on every page and the
// source loses the moved parts. The move source is freed on every path.
void NoteDevicePartMoveOrigin(int device, int part);
void ApplyConfirmedDevicePartMove(int column, int row);
void ApplyDevicePartMove(int column, int row, int sourceDevice, int sourcePart);

// For box part n (1-based) of the move source: 1 when enough target terminal points are marked
// for it, else the answer to the warning (7 accepted, 2 cancelled) or to the question about
// unmarked points (Yes, No or Cancel).
int CheckFreeTerminalsForBoxPart(HWND owner, int boxPart);
// The terminal points of the move source's box part n go to the current device's waiting
// terminal points (by name, by index, in order) and then to its free ones; their new owner is
// targetBox + 1.
void AssignBoxPartTerminals(int boxPart, int targetBox);

}  // namespace schemora

// The mounting drawing settings "SetSzerGrafBox" (hub button 1000): the line, text, symbol and
// fill styles of the mounting drawings in the project settings record, the two switchable text
// groups with their sizes, the flags, the [FittingDeviceTable] "SymbolSize" switch of the
// project's "UserSettings.ini", and the wire label, terminal drawing and device-function dialogs
// reached from it. Every style goes through the host's chooser of its kind, the host's own slot
// put back after each choice.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "core/host_styles.h"

namespace setvane {

// Hub button 1000: the dialog on the open project with its current field; the accepted record is
// saved to the project. 1 after OK, 0 otherwise.
int OpenMountingDrawSettings(HWND hub);
// The dialog itself, with the record copied aside and put back whole on Cancel. 1 after OK.
int RunMountingDrawSettings(HWND owner);
INT_PTR CALLBACK MountingDrawSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// [FittingDeviceTable] "SymbolSize" 0..1: fromProject 1 reads the project's "UserSettings.ini"
// (the switch 1 without the key), 0 User.ini over the current value; toProject 1 writes the
// project's file when the value changed, 0 User.ini always.
void ReadFittingSymbolSizeFlag(int fromProject);
void WriteFittingSymbolSizeFlag(int toProject);
uint8_t& FittingSymbolSizeFlag();

// What the nested dialogs tell the open mounting dialog: a host slot of the kind was borrowed.
void MarkMountingHostSlotUsed(HostStyleKind kind);
// One of the wire dialogs' bitmaps the mounting dialog loaded (null while it is not open).
HBITMAP MountingBitmap(const char* name);
// Marks the project settings record changed.
void MarkMountingRecordChanged();
// The record's bytes (null without a record).
uint8_t* MountingRecordBytes();

}  // namespace setvane

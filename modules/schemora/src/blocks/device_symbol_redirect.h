// The user's targets of a loaded block's devices and circuit symbols, as the device and symbol
// redirection dialogs change them: the manual type and data of a device row (the catalogue's rows)
// and the manual target of a symbol entry (the block's symbol table), each switched off, on or
// removed, all undone, put back on a cancel, and on OK taken as the installation's remembered
// targets of the stored type, data or symbol. A row that keeps its own type, and a certified
// symbol, cannot be redirected: what is asked of it beeps.
#pragma once

#include <windows.h>

namespace schemora {

// ---- Devices (rows of Catalog().rows) ----

// The manual fields of every row kept as they are at the opening: false when no block with
// devices is loaded.
bool BeginDeviceRedirection();
// Some row's manual type, data or flags differ from the opening (the OK button).
bool DeviceRedirectionChanged();
// The row keeps its own type (kind bit 7).
bool DeviceRowKeepsItself(int row);
// New on the row: a switched-off usable manual target is switched on (1); a row that keeps
// itself beeps (0); otherwise 2: the caller picks a type and gives it to SetDeviceRowTarget.
int NewDeviceRowRedirection(int row);
// The picked type and data: the same as the manual ones beeps (0); else they become the manual
// target with its flags cleared (1).
int SetDeviceRowTarget(int row, int type, int data);
// Undo on the row: an unusable or switched-off manual target is removed, a usable one switched
// off (1); a row that keeps itself beeps, one without a manual type does nothing (0).
int UndoDeviceRowRedirection(int row);
// A double click: with a manual type, a usable one is switched off or on inside the redirection
// column and removed elsewhere, an unusable one removed (1); without one 2 (the caller picks);
// a row that keeps itself beeps (0).
int DeviceRowDoubleClick(int row, bool inRedirectionColumn);
void UndoAllDeviceRedirections();
// OK: the manual type (data) of every row changed since the opening becomes the remembered target
// of its stored type (data).
void TakeDeviceRedirections();
// Cancel: every row's manual fields as at the opening; true when any had changed.
bool RestoreDeviceRedirections();
// The redirected devices built again from the rows (the block's devices resolved anew).
void ApplyDeviceRedirections();

// ---- Symbols (entries of the block's symbol table; own 0..2047, certified from 2048) ----

bool BeginSymbolRedirection();
bool SymbolRedirectionChanged();
// A certified symbol keeps itself.
bool SymbolEntryKeepsItself(int entry);
// As for devices: 1 switched on, 0 beep, 2 pick.
int NewSymbolRedirection(int entry);
// The picked symbol number (1..4096): the same as the manual target beeps (0); else the manual
// target with the fit of the block symbol against the chosen symbol's frame (1).
int SetSymbolTarget(int entry, int number);
int UndoSymbolRedirection(int entry);
int SymbolEntryDoubleClick(int entry, bool inRedirectionColumn);
void UndoAllSymbolRedirections();
// OK: the remembered targets of the changed entries, then the block's devices resolved anew.
void TakeSymbolRedirections();
void RestoreSymbolRedirections();

}  // namespace schemora

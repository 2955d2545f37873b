// The take-over of a device type from another device store into the device name selected in the
// device editor (command 1640): the source type chosen through the selection library (the
// project's, workspace, central or a certified manufacturer's store), its symbol lists re-mapped
// into the target's symbol stores, then the type made (or an existing one of the same name
// overwritten) with its box terminal points, options, terminal property, nominal data, article
// codes, cost records and arrangement pictures.
#pragma once

#include <string>

#include <windows.h>

#include "libs/masterdialogs/device_records.h"

namespace datora {

// The command.
void TakeOverDeviceType(HWND editor);
// The source type through the selection library: 1 with its element and name.
int ChooseTakeOverDeviceType(HWND editor, int* type, char* typeName);

// Modes of the nominal data copy: the type element made new, or an existing one overwritten.
constexpr int kTakeOverNewType = 7;
constexpr int kTakeOverExistingType = 6;

// The nominal list of an overwritten type: the old entries not replaced stay first, the new ones
// follow while the list has room. The count of new entries that found no room.
int MergeTakenOverNominals(const NominalList& kept, int keptCount, const NominalList& added, int addedCount,
                           NominalList* out, int* outCount);

}  // namespace datora

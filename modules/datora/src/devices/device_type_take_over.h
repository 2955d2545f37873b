// The take-over of a device type from another device store into the device name selected in the
// device editor (command 1640): the source type chosen through the selection library (the
// project's, workspace, central or a certified manufacturer's store), its symbol lists re-mapped
// into the target's symbol stores, then the type made (or an existing one of the same name
// overwritten) with its box terminal points, options, terminal property, nominal data, article
// codes, cost records and arrangement pictures.
#pragma once

#include <string>
#include <vector>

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

// The device name attributes of the target and of the source type's device name: the three
// labels and the 64 extended attribute names.
struct NameAttributes {
  char labels[3][kDeviceLabelBytes] = {};
  char extended[64][36] = {};
};
// Equal labels, and equal extended names position by position up to the first position empty on
// both sides.
bool SameNameAttributes(const NameAttributes& a, const NameAttributes& b);
// What the target lacks that the source has: the labels (target's first empty or "?", source's
// set), the extended names (target none, source some).
bool LacksLabels(const NameAttributes& target, const NameAttributes& source);
bool LacksExtended(const NameAttributes& target, const NameAttributes& source);
// The question of the comparison dialog when the target lacks something ("" when it lacks nothing).
std::string AttributeTakeOverQuestion(const std::string& targetName, const std::string& sourceName, bool labels,
                                      bool extended);
// One row of the comparison: its label ("[1.]:" ..., "[%i.]:"), source and target values, and
// whether they differ (drawn red).
struct AttributeRow {
  std::string label, source, target;
  bool differs = false;
};
// The rows: the three labels, then one per extended position set on either side.
std::vector<AttributeRow> AttributeComparisonRows(const NameAttributes& source, const NameAttributes& target);
// Button 7: what the target lacks taken from the source; what it has is never overwritten.
void TakeMissingAttributes(NameAttributes& target, const NameAttributes& source);

}  // namespace datora

// The device store's tree: main groups (level 0, elements 2..129 below the root element 1),
// groups, device names, device types and nominal data (levels 1..4); the children of an element
// and their order kept only in its segment 1 ("NameList_V10.0", "TypeList_V10.0",
// "NominalList_V10.0"), their count in its attribute record; the selection record shared with
// the selection library and its state file; the element operations every writer of the tree uses
// in one order. Nothing here depends on the editor's dialog, so that the selection library can
// carry the same sources (its mode flag clear: no writes).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/device_name_data.h"
#include "libs/masterdialogs/device_records.h"

namespace datora {

// The working state of the tree (one per process; the editor points the lists at its blocks).
struct DeviceTreeState {
  int unit = 0;
  bool editorMode = true;      // clear in the selection library
  bool flatList = false;       // set only by the selection library's flat list
  DeviceNameList* mainGroups = nullptr;
  DeviceNameList* groups = nullptr;
  DeviceNameList* names = nullptr;
  DeviceTypeList* types = nullptr;
  NominalList* nominals = nullptr;
  int counts[5] = {0, 0, 0, 0, 0};
  DeviceSelectionRecord selection = {};
  char labels[3][kDeviceLabelBytes] = {"?", "?", "?"};        // the editor's label record
  char shortCode[NAME_SHORT_CODE_BYTES] = "?";                 // the editor's short code
  char storedLabels[3][kDeviceLabelBytes] = {"?", "?", "?"};  // of the current device name
  char storedShortCode[NAME_SHORT_CODE_BYTES] = "?";
  char dataNames[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  char dataValues[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  int terminalProperty = 0;
  int32_t typeFlags = 0;
  int32_t nominalFlags = 0;
};
DeviceTreeState& DeviceTree();

// State byte 255, no element chosen, empty lists, the placeholders, the article code "?".
void ResetDeviceSelection();

// ---- Lists ----
// The element that owns a level's list (the root 1 for the main groups; -1 none), its level.
int ListOwner(int level);
int CurrentDeviceElement(int level);
int DeviceListCount(int level);
int16_t EntryElement(int level, int row);
// The entry's text: a name, or for the nominal list the joined values.
std::string EntryName(int level, int row);
int32_t EntryFlags(int level, int row);
// Row of an element in its working list, -1 when absent.
int RowOfElement(int level, int element);
// Reads a level's list of its current owner into the working buffer (empty without an owner or
// on a failed or foreign read).
void ReadDeviceList(int level);
// Reads a level's list of another owner into a buffer of the level's kind: its count, or -1.
int ReadDeviceListOf(int level, int owner, void* buffer);
// Writes the working list of a level: the DataNameListKI_Version result.
int WriteDeviceList(int level);
// The list of another owner written from a buffer of the level's kind.
int WriteDeviceListOf(int level, int owner, void* buffer, int count);
// The list refreshers: every entry's name (and life flags) read back from its element, then the
// list written. The write's result.
int RefreshMainGroupListNames();
int RefreshGroupListNames();
int RefreshNameListNames();
int RefreshTypeListNames();
int RefreshNominalListTexts();
int RefreshListNames(int level);
// Life flags of a type (segment 11) or nominal datum (segment 9); 0 when unreadable.
int32_t ReadLifeFlags(int level, int element);

// ---- Current choice ----
void SetCurrentDeviceElement(int level, int element, const char* name);
// The levels below `level` unchosen, with empty lists and placeholders.
void ClearBelow(int level);
// The signature stamp after a change of the tree.
int StampDeviceStore(HWND window);

// ---- Element operations ----
// The first empty element of the level (level 0 from 2), its segments, segment 2 = the parent.
// The element number, or the failing call's negative result (nothing else changed).
int CreateDeviceElement(int level, int parent);
// The entry appended to the working list (count + 1); false when the list is full.
bool AppendDeviceEntry(int level, int element, const char* name);
// Removes the entry of the element from a list buffer of the level's kind (moved to the scratch
// end): the new count, or -1 when absent.
int RemoveEntryFromList(int level, void* buffer, int count, int element);
// Moves an element of level 1, 2 or 3 to another parent: the target's list (with the element
// appended) and the element's segment 2 written first, only then the element removed from the
// source list, so that a failure never leaves it in no list. 0 done; 816 the target holds its
// name; 133 the target is full; -1 a store write failed (the stored lists unchanged or the
// element in both lists, never in none).
int MoveDeviceElement(HWND window, int level, int element, const char* name, int sourceParent, int targetParent);
// Removes the device name's entry from the store's name-code index.
void RemoveNameCodeIndexEntry(int deviceName);

// ---- Device name texts ----
// The labels of segment 3 (into the stored labels, "?" when missing) and the 64 extended
// attribute names of segment 5 of the device name: negative on a failed read.
int LoadElementAttributeTexts_Datora(int unit, int deviceName);
// The stored labels as the 79-byte "Attribute_V10.0" record, when the element has 3 segments.
int WriteNameAttributes(int unit, int deviceName);
// The 64 extended attribute names to segment 5 as their tagged text (no terminating zero): -1
// for an element below 1 or a used name holding "<" or ">" (nothing written), 1 when the segments
// cannot be added, else the write's result.
int WriteNameExtendedAttributes(int unit, int deviceName);
// False for a name holding "<" or ">", which the tagged text cannot carry.
bool IsTaggableAttributeName(const char* name);
// A label is set when it is neither empty nor starts with "?".
bool IsLabelSet(const char* label);
int DefinedLabelCount(const char (*labels)[kDeviceLabelBytes]);

}  // namespace datora

namespace datora {

// The rule of the three label fields (the editor's and the attribute dialog's): a text for
// field 0..2 (at most 20 characters). Label 1 takes any text, an unset one clearing labels 2 and
// 3 too when label 1 was set; label 2 needs label 1, label 3 labels 1 and 2 (else refused: a
// beep, and the field shows "?" again). showQuestion[i] is set for each field that must show "?".
enum LabelEditResult { kLabelUnchanged = 0, kLabelChanged = 1, kLabelRefused = 2 };
LabelEditResult ApplyLabelEdit(char (*labels)[kDeviceLabelBytes], int field, const char* text, bool showQuestion[3]);

}  // namespace datora

// The gathering of the field connect cables from the fields' page connection files: every
// connection of the current field that points into another field is looked up in that field's
// file, and the partner's cable core is registered in the FieldConnectTable at the connection's
// position on the current field's sheet.
#pragma once

#include <windows.h>

namespace pageconnect {
struct PageConnectRecord;
}

namespace schemora {

using pageconnect::PageConnectRecord;

// The whole rebuild of the field connect cables from the field connect tab of the search dialog
// (owner: a window of that dialog): collects the cores, reads the cables from their fields' cable
// files, lists and stores them; the user's field is current again at the end. On the place cables
// tab it only beeps.
void RebuildFieldConnectCables(HWND owner);
// Reads every registered cable of the table from its source field's cable files, each source
// field made current for its turn; the field current before is current again at the end.
void FillFieldConnectTable(HWND owner);
// The registered cables of one cable file (cable field) of a source field.
void FillFieldConnectPlace(HWND owner, int sourceField, int cableField);
// Makes the field current with its data file open (no message) and its mounting places loaded:
// 0, or 1 when the file does not open or the places do not load.
int SwitchCurrentField(HWND owner, int field);

// Reads the current field's page connection file and matches every connection into another
// planned field (sets the run flag and clears the error count of the operation first).
void CollectFieldConnectCores(HWND owner);
// The partner of one connection of the current field in its target field's file; a partner
// found only one way is counted in the operation's error count.
void MatchPageConnectionInField(HWND owner, const PageConnectRecord& record);
// Fills the registered table record of (source field, cable field, cable index + 1) from the
// loaded cable file's entry and work copy of that cable (its ends, data and core names); the
// positions registered stay. 1 when the cable is not registered.
int CopyCableToFieldConnect(int sourceField, int cableField, int cableIndex);

}  // namespace schemora

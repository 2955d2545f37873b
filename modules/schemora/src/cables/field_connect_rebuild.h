// The gathering of the field connect cables from the fields' page connection files: every
// connection of the current field that points into another field is looked up in that field's
// file, and the partner's cable core is registered in the FieldConnectTable at the connection's
// position on the current field's sheet.
#pragma once

#include <windows.h>

namespace schemora {

struct PageConnectRecord;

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

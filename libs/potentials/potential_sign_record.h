// The sign record of a potential (the display and editing record of one potential sign, also
// an entry of the plan analysis' sign list), filled from the potential's row, and its text.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "potential_entities.h"

namespace potentials {

#pragma pack(push, 1)
// The display and editing record of one sign; texts are zero-terminated Windows-1250 in fixed
// fields (a name at most 31 characters, the prefix at most 15).
struct PotencialSignRecord {
  char name[32];            // NAME; "-Not found-", "-Error-", "???" for a cell without a potential
  int32_t state;            // STATE; -1 not found, -2 unreadable; bit 8 the marked fill
  int32_t equalId;          // POT_EQUAL_ID
  int32_t mainGroup;        // MAIN_GROUP_ID 1..4
  int32_t subGroup;         // SUB_GROUP_ID
  int32_t series;           // ALPHABETIC_ID
  int16_t number;           // NUMBER, low 16 bits
  int16_t fixedIdCode;      // FIXID_CODE
  int16_t controlSwitch;    // CONTROL_SWITCH
  int16_t placeCode;        // PLACE_CODE: 1 left, 2 right, 4 above, 8 below
  int16_t directionCode;    // DIRECTION_CODE: 1 horizontal, 2 vertical text; 4 beside a vertical, 8 a horizontal wire
  int16_t prefixCode;       // PREFIX_CODE: 1 designation before, 2 after; 4 field designation, 8 own prefix
  int16_t prefixField;      // PREFIX_FIELD: the field whose designation is used
  char prefix[16];          // PREFIX
  int32_t positionField;    // POS_FIELD
  int32_t positionPage;     // POS_PAGE
  double positionX;         // POS_X
  double positionY;         // POS_Y
  int32_t id;               // ID; not positive when not found
  int32_t acGroup, acSubGroup, acSeries, acNumber;  // the sign dialog's page A
  int32_t dcGroup, dcSubGroup, dcNumber;            // page B
  int32_t busWireReference[2];                      // set for a bus-wire potential
  int32_t gostBusWireNumber;                        // page C
  char busWireName[32];                             // page C
  char uniqueName[32];                              // page D
  char equalName[32];                               // the net's name, filled on request
};
#pragma pack(pop)
static_assert(sizeof(PotencialSignRecord) == 246);
static_assert(offsetof(PotencialSignRecord, number) == 52);
static_assert(offsetof(PotencialSignRecord, prefix) == 66);
static_assert(offsetof(PotencialSignRecord, positionX) == 90);
static_assert(offsetof(PotencialSignRecord, id) == 106);
static_assert(offsetof(PotencialSignRecord, busWireName) == 150);
static_assert(offsetof(PotencialSignRecord, equalName) == 214);

// Clears the record and copies the potential into it (names and prefix cut to their fields); a
// potential without an id gives "-Not found-" and id -1.
void PotencialToSignRecord(Potencial potencial, PotencialSignRecord* record);
// Loads potential id into the record: 0 loaded; 1 not found ("-Not found-", state -1) or
// unreadable ("-Error-", state -2, with a message box for an owner window, else report lines).
int LoadPotencialSignData(int id, PotencialSignRecord* record, HWND owner, int column, int row, bool withNetName);
// The sign text into out (at least 64 bytes): the designation before or after the name as the
// prefix code says.
void BuildPotencialSignText(PotencialSignRecord record, char* out);
// Set for the module's lifetime once the user answered 2 to a load error box.
bool& PotencialLoadErrorsSilenced();

}  // namespace potentials

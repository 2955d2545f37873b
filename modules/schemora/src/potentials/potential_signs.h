// Potential signs on a circuit sheet: a cell whose potential-sign flag (LOG_Kieg bit 5) is set
// and whose LOG_Term word holds the id of a POT_POTENTIAL row. The sign is the potential's text
// (its name with the designation before or after it) in a frame beside the cell point, on the
// side the wire through the cell leaves free, with a leader line and a point mark; the placement
// used is written back to the row so that later drawings follow it.
//
// Drawing goes through the module's drawing callbacks (line, text, filled polygon), so a block
// capture or preview catches signs too. Drawing order: fill, text, leader, point mark, outline.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "potential_entities.h"
#include "records/project_settings_record.h"

namespace schemora {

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

// The module's working record of the sign dialogs.
PotencialSignRecord& WorkingSignRecord();

// Placement kinds: where the sign's centre lies from the cell point.
enum SignPlacement { kSignLeft = 1, kSignRight = 2, kSignAbove = 3, kSignBelow = 4 };

// Clears the record and copies the potential into it (names and prefix cut to their fields); a
// potential without an id gives "-Not found-" and id -1.
void PotencialToSignRecord(Potencial potencial, PotencialSignRecord* record);
// Loads potential id into the record: 0 loaded; 1 not found ("-Not found-", state -1) or
// unreadable ("-Error-", state -2, with a message box for an owner window, else report lines).
int LoadPotencialSignData(int id, PotencialSignRecord* record, HWND owner, int column, int row, bool withNetName);
// The sign text into out (at least 64 bytes): the designation before or after the name as the
// prefix code says.
void BuildPotencialSignText(PotencialSignRecord record, char* out);
// Draws one sign at a point with the settings, text angle and placement kind.
void DrawPotencialSign(int mode, double x, double y, PotencialSignRecord record, PotencialSignSettings settings,
                       double angle, int kind);
// The kind and angle of a cell's sign from the record's codes and the wires at the cell.
void DerivePotencialSignPlacement(int column, int row, const PotencialSignRecord& record, int* kind, double* angle);
// Derives the placement and draws the sign at the cell point with the project's settings.
void DrawPotencialSignAtCell(int mode, int column, int row, PotencialSignRecord record);
// The sign of a sheet cell (the potential of its LOG_Term word, or "???" without one).
void DrawCellPotencialSign(int mode, int column, int row);
// Redraws the sign of a cell and stores the placement it used (one UPDATE when it changed).
void DrawCellPotencialAlongWire(int mode, int column, int row);
// Writes the two codes of a potential's row.
void UpdatePotencialPlacement(Potencial& potencial, int directionCode, int placeCode);

// Set for the module's lifetime once the user answered 2 to a load error box.
bool& PotencialLoadErrorsSilenced();

}  // namespace schemora

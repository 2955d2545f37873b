// The checks of the check run against the master databases: the project's own and the makers'
// certified ones. Each opens what it needs at its start and closes it at its end, also when the
// run is stopped in its loop.
#pragma once

#include <stdint.h>

namespace analyra {

constexpr int kMakerSlots = 48;
constexpr int kDeviceDataBaseUnit = 2;
constexpr int kCabinetDataBaseUnit = 7;
constexpr int kCableDataBaseUnit = 8;
constexpr int kTerminalDataBaseUnit = 9;
constexpr int kFirstMakerUnit = 17;
constexpr int kLastMakerUnit = 127;

// One byte per certified maker database slot of a kind, set for every database an element of the
// plan refers to and that could be opened.
struct UsedMakers {
  uint8_t used[kMakerSlots] = {};
};

// The database line of an element: the maker's database, or the project's own.
void WriteDataBaseLine(const char* makerName);
// The versions of the certified symbols the used maker databases of a kind (3..8) were made with,
// against those in use: message 827 and the maker's line before its first newer version, then one
// line per newer kind. Kinds 6 and 7 only while optical connections are analysed.
void CheckMakerQualifiedVersions(const UsedMakers& makers, int kind);

// The devices of the plan against the device databases their types came from (bit 0x40): type and
// nominal data, attributes (repaired in the device record), connection options and counts, the
// parts against their symbols' frames and the terminal points against the type's box points. One
// progress step per device group.
void CheckPlanDevices();
// The device check's pieces, for the main device (sub -1) or sub-device `sub` of the device read
// last. The type and nominal data against the database on `unit`: 1 when a difference was reported.
int CheckDeviceTypeAndNominal(int sub, int type, const char* typeName, int nominal, const char* nominalText, int unit);
// The parts first..end-1 against their symbols' frames (with names: against the type's symbol
// points too), the terminal points first..end-1 against the type's box points as last read.
void CheckDevicePartGeometry(int withNames, int sub, int first, int end);
void CheckDeviceTerminalPoints(int sub, int first, int end);
// Message 654 and the device's lines, once per device check; the lines alone; the grid position
// of a part, before the first part finding of a device check only.
void ReportDeviceProblemOnce(int sub);
void WriteDeviceDescription(int sub);
void WriteDevicePartPosition(int part);

// The cables of the fields in use against the cable databases they were chosen from (bit 0x80):
// type, construction, core count and core names, the core names repaired in the cable file.
void CheckPlanCables();
// Message 683 and the cable's lines; the lines: the cable with its field and ends, the database
// line, and the type and construction the cable recorded (of the loaded record, entry of field n).
void ReportCableProblem(int n, int entry);
void WriteCableDescription(int n, int entry);

// The cabinet symbols of the active, planned mounting places (item 0 of their two placed-device
// lists) against the cabinet symbol databases they were chosen from (bit 0x200).
void CheckCabinetSymbolVersions();
// The loaded list's cabinet symbol of place index `place` (0-based), the list named by module
// text `listText`: a symbol gone or renamed gives message 739 and the lines.
void CheckPlacedCabinetSymbol(int place, int listText);
// The lines: the place, the list and the symbol as recorded, the database line, and for a
// finding (508, 509 with the database's name) its line.
void WriteCabinetSymbolLines(int place, int listText, int finding, const char* name);

// The terminal strip types of the field's list against the terminal databases they were chosen
// from (bit 0x100).
void CheckTerminalDataBaseVersions();
// Message 690 and the strip's lines; the lines: the database line, the strip's type and part, and
// with a text id above 0 that text and the names the database holds.
void ReportTerminalStripProblem(int strip, int textId, const char* typeName, const char* partName);
void WriteTerminalStripLines(int strip, int textId, const char* typeName, const char* partName);

}  // namespace analyra

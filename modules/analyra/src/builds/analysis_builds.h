// The analysis module's own builds of the framework's database and plan-data services, working on
// the module's globals (its database slots, plan data and planes). Where a build behaves as the
// framework's function does, it is that function; what the analysis makes different is here.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

namespace analyra {

// The text of an SQLite result code (the codes 1..26, 100, 101 and -1 have their texts, any other
// "Default error"); the system log gets "<path>; <version name> [<version date>] <version number>:
// <text>" of the slot with the caller's message as its second text.
std::string ReportSqlError(int code, const char* message, int slot);
// Opens the project's SQLite database in slot 0..3 (the slot first reset to "No Type", "Vx.xx",
// "2000.00.00"): a missing file only with the create flag, then built by the creation script. An
// open failure writes "SQL Database open error: [001]" to the system log, and with an owner shows
// "Error: SQL Database open error: [001]" titled "SQL Error:", without one writes message 301 to
// the analysis report.
bool OpenSqliteDatabase_Analyra(HWND owner, const char* databasePath, const char* installRoot,
                                const char* creationScript, int slot, bool createFlag);
// A 64-bit integer as decimal text.
std::string Int64ToStdString_Analyra(int64_t value);

// The mounting places of the field ("V9.01" and newer refused: -1; "V10.0" as is, older upgraded).
int LoadSzerhelyRecords_Analyra();
// The bus-wire group and bus-wire order tables; the number of ordered bus wires.
int BuildBusWireOrderTables_Analyra();
// After the rebuild of the order tables: 1 when the bus-wire order numbers clash (two alike in a
// group, or a gap from 1 to the highest), else 0 (elsewhere IsBusWireOrderInconsistent_Analyra).
int CheckBusWireOrder();

// The work buffers of the analysis: the five planes (16000 bytes each), the name-code index
// (1542), a 7453-byte buffer, the device work record (14609), the part table (631414), the box
// table (149850) and a 22840-byte buffer.
struct AnalysisBuffers {
  static constexpr int kCount = 11;
  void* handles[kCount] = {};
  void* data[kCount] = {};
};
// All buffers or none: a failed reservation gives back the ones taken before it.
bool ReserveAnalysisBuffers(AnalysisBuffers* buffers);
void FreeAnalysisBuffers(AnalysisBuffers* buffers);

// The analysis' placeholder texts in the framework's records: "T\xedpus n\xe9lk\xfcl....." for a
// device without type, "Nincs elnevezve......." for a project header and an ordinary field's
// header without names, "Nincs......." for the field descriptions (the common field keeps its own).
void UseAnalysisPlaceholderTexts();

// The plan data of the current field for the analysis: the field descriptions, the mounting
// places, the bus wires and strips, the data-system state, the certified symbol databases, the
// circuit symbol store "Radadevo.Msf" of the data folder as unit 4 (message 70 for a store of
// another kind), the circuit page state, the work buffers and the circuit page list. 0, or 1 at
// the first failure (nothing reserved is kept then).
int OpenAnalysisPlanData();
// Gives back what OpenAnalysisPlanData reserved (the buffers, the places) and closes unit 4.
void CloseAnalysisPlanData();

}  // namespace analyra

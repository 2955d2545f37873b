// The two long runs over a whole master database behind a progress dialog: the check run (every
// element read so that every record-database error shows, article codes generated where due,
// the descriptions of internal-source cost records rebuilt from the names) for the devices,
// cables, terminals, materials and cabinet symbols, and the graphics refresh of every device
// type's stored preview.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/symbol_records.h"

namespace datora {

constexpr int kRefreshGraphicsKind = 20000;

// The buttons 1231 and 1238 of the editors.
void CheckDataBaseCommand(HWND window);
void RefreshGraphicsCommand(HWND window);
// The worker body: the pass of the current check kind.
DWORD WINAPI DataCheckThreadMain(LPVOID);
// The record-database error callback of a run.
void ShowCheckErrorLine(int code, const char* text);
// The error line for a code and a text (what ShowCheckErrorLine shows).
std::string CheckErrorLine(int code, const char* text);

// The passes on the module's current unit.
void CheckMaterialData();
void CheckCableData();
void CheckDeviceData();
void CheckTerminalData();
void CheckCabinetData();
void RefreshAllDeviceTypeGraphics();
// The cabinet symbol's cost segment: 0 when the element of the current cabinet store has (or now
// has) five segments, 1 when it cannot get them or the store is of another kind.
int EnsureCabinetCostSegment(int element);
// A symbol element's 15-byte article code into its segment 4 (nothing for an element below 1 or
// a code beginning with "?"); the write's result.
int WriteSymbolArticleCode(int unit, int level, int element, const char* code);
// The cost description of a cabinet: its name, the three sizes and the protection code.
std::string CabinetCostDescription(const char* name, const ArrangementRecord& arrangement);
// One device type's stored picture made again, on the symbol stores its caller has open (the
// refresh pass, the device qualification run): the write's result.
int RefreshDeviceTypeGraphics(int deviceType);

// The run's kind and switches (tests and the benchmark set them).
struct CheckRunState {
  int kind = 0;
  int messages = 1;   // "Message"
  int errors = 1;     // "Error", as read at the start of the run
  int graphics = 1;   // "Graphics"
  char labels[4][12] = {"K\xe1" "bel...", "Anyag...", "Sorkapocs..", "K\xe9sz\xfcl\xe9k..."};  // cable, material, terminal, device
  char cableLabel[10] = "K\xe1" "bel:  ";
  char terminalLabel[13] = "Sorkapocs: ";
};
CheckRunState& CheckRun();
void LoadCableTerminalLabels();

}  // namespace datora

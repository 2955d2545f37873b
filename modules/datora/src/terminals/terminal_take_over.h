// The take-over of a terminal type with all its codes from another terminal database (button 1413
// of the terminal editor), through the selection library's terminal type picker.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/element_records.h"

namespace datora {

constexpr int kTerminalManufacturerIndex = 7;
constexpr int kTakeOverSourceUnit = 12;
constexpr int kTerminalItemBytes = 427;
constexpr int kAssignedTerminalBytes = 11264;  // the room for the list of assigned terminals

// A source code as read before anything of the target is written: its text, article code, cost
// record and the segments 4 to 6 (item record, assigned terminals, picture) it has.
struct SourceTerminalCode {
  int element = 0;
  std::string text;
  char articleCode[ARTICLE_CODE_BYTES] = {0};
  bool hasCost = false;
  CostDataRecord cost = {};
  int segments = 0;                  // of the source element
  std::vector<std::string> upper;    // segments 4 .. segments (at most 6), each as stored
};

// The price table of the shared cost record without its empty entries (value not above 0), the
// later ones moved up, before a cost record goes into a manufacturer store.
void CompactCostEntries();

// The source unit of the picker's choice as the take-over fields name it: a manufacturer
// database's open unit (kind 4), or the terminal store of the centre folder, the data folder or
// the project's ".All" folder opened as unit 12 (kinds 2, 1, 0). 0 after the error box.
int OpenTakeOverSource(HWND dialog);

// Reads the type record and the codes of the source type (at most 73): false when a read fails.
bool ReadSourceTerminalType(int unit, int type, uint8_t* record316, std::vector<SourceTerminalCode>* codes);

}  // namespace datora

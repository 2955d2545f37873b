// The planning time recorded in a field store (segment (0, 10, 1)): its entries read into list
// rows, and the names of the record's shifted form restored.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"

namespace projexa {

constexpr int kPlaningTimeBytes = 64000;

// One row of the planning-time list: names, date, hours, minutes, seconds.
struct PlaningTimeRow {
  std::string columns[6];
};

// The rows of a record of `size` bytes: one per work period, and after more than one period a
// separator row and the total. Nothing for a record of another tag than "V7.00" or "V8.00".
std::vector<PlaningTimeRow> ReadPlaningTimeRows(const uint8_t* record, size_t size);

// Restores in place a name of a "V8.00" record: byte b becomes b - k + 32, k running 0..32 and
// back to 0; at most length bytes, up to the first zero byte.
void UnshiftNameText(char* text, int length);

// Fills the planning-time list from the current field's store; the descriptor holds the row count
// and the selected row.
void FillPlaningTimeList(HWND list, int unused, ListControlDesc* desc);

}  // namespace projexa

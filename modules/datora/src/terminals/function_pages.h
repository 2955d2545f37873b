// The rows of a function page of the terminal catalogue, without a window: the groups, the
// functions of the chosen group and the items of the chosen function of the loaded catalogue, with
// the filters of the page (only what fits the chosen terminal, all items, same colour, same
// material) and the highlight of a group or function all of whose records are not recommended.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "terminals/function_catalogue.h"

namespace datora {

// Field offsets of the terminal (kind 1) and accessory (kinds 2 to 4) function records.
enum FunctionRecordField {
  kFunctionGroupName = 0, kFunctionGroupCode = 21, kFunctionName = 23, kFunctionCode = 44, kFunctionItemText = 46,
  kFunctionItemElement = 67, kTerminalFunctionType = 228, kTerminalFunctionRating = 230, kTerminalFunctionLifecycle = 234,
  kAccessoryFunctionText5 = 69, kAccessoryFunctionFit = 90, kAccessoryFunctionColour = 92,
  kAccessoryFunctionMaterial = 116, kAccessoryFunctionText4 = 140, kAccessoryFunctionLifecycle = 197
};
constexpr int kFunctionTextBytes = 21;
constexpr int kAccessoryTextBytes = 24;

// The switches of a page and the chosen terminal the fitting filter compares with.
struct FunctionFilter {
  bool toOnlyTerminal = false;
  bool allTypes = false;
  bool colourIs = false;
  bool materialIs = false;
  int chosenType = 0;
  int chosenRail = 0;
  int chosenRating = 0;
  std::string colour;
  std::string material;
};

struct FunctionRow {
  int record = 0;        // the row's first record
  bool flagged = false;  // every record of the row carries lifecycle bit 0
};
struct FunctionRows {
  std::vector<FunctionRow> groups;
  std::vector<FunctionRow> functions;
  std::vector<FunctionRow> items;
  int group = -1;     // the rows chosen (-1 none)
  int function = -1;
};

int16_t FunctionInt16(const uint8_t* record, int offset);
std::string FunctionText(const uint8_t* record, int offset, int width = kFunctionTextBytes);
bool FunctionRecordFlagged(const LoadedCatalogue& catalogue, int index);

// The three lists: the group of the group code given is chosen, else the first; the same for the
// function within it.
void BuildFunctionRows(const LoadedCatalogue& catalogue, const FunctionFilter& filter, int groupCode, int functionCode,
                       FunctionRows* rows);

// The texts of an item row's columns: six for terminal functions, five for accessory functions.
std::vector<std::string> FunctionItemColumns(const LoadedCatalogue& catalogue, int record);

}  // namespace datora

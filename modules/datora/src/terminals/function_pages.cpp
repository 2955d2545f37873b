// The rows of a function page (see function_pages.h).
#include "terminals/function_pages.h"

#include <string.h>

namespace datora {

namespace {

// Turns the loaded catalogue's flat run of records into three linked lists by filtering and by
// watching for code changes. BuildFunctionRows passes over the same records up to three times:
// first for the groups, then for the functions of the chosen group, then for the items of the
// chosen function, so each pass needs the choice settled by the one before. The rows hold record
// indexes, not texts, so they mean something only while the same catalogue stays loaded.
bool Fits(const LoadedCatalogue& c, const uint8_t* r, const FunctionFilter& f, bool withRating) {
  if (!f.toOnlyTerminal) return true;
  if (c.kind == 1) {
    if (FunctionInt16(r, kTerminalFunctionType) != f.chosenType) return false;
    return !withRating || FunctionInt16(r, kTerminalFunctionRating) >= f.chosenRating;
  }
  if (c.kind == 2) return FunctionInt16(r, kAccessoryFunctionFit) == f.chosenType;
  if (c.kind == 3) return FunctionInt16(r, kAccessoryFunctionFit) == f.chosenRail;
  return true;
}

bool FitsItem(const LoadedCatalogue& c, const uint8_t* r, const FunctionFilter& f) {
  if (!Fits(c, r, f, true)) return false;
  // Colour and material are compared for kind 2 alone; records of other kinds pass whatever those
  // switches say.
  if (c.kind != 2) return true;
  if (f.colourIs && FunctionText(r, kAccessoryFunctionColour, kAccessoryTextBytes) != f.colour) return false;
  if (f.materialIs && FunctionText(r, kAccessoryFunctionMaterial, kAccessoryTextBytes) != f.material) return false;
  return true;
}

// Rows by the change of a code, each flagged while all its records are.
void AddRow(std::vector<FunctionRow>& rows, int record, bool flagged, bool startsRow) {
  if (startsRow || rows.empty()) {
    rows.push_back({record, flagged});
    return;
  }
  // One unflagged record clears the row for good: flags 1, 1, 0, 1 end as false.
  rows.back().flagged = rows.back().flagged && flagged;
}

}  // namespace

int16_t FunctionInt16(const uint8_t* record, int offset) {
  int16_t value = 0;
  // Offsets such as 21 and 67 are odd, so the value is copied out rather than read through an
  // int16_t pointer.
  memcpy(&value, record + offset, sizeof value);
  return value;
}

std::string FunctionText(const uint8_t* record, int offset, int width) {
  const char* text = reinterpret_cast<const char*>(record + offset);
  // A 21-byte field without a terminator still stops at 20 characters.
  return std::string(text, strnlen(text, static_cast<size_t>(width - 1)));
}

bool FunctionRecordFlagged(const LoadedCatalogue& c, int index) {
  const int at = c.kind == 1 ? kTerminalFunctionLifecycle : kAccessoryFunctionLifecycle;
  return (c.Record(index)[at] & 1) != 0;
}

void BuildFunctionRows(const LoadedCatalogue& c, const FunctionFilter& f, int groupCode, int functionCode,
                       FunctionRows* rows) {
  *rows = FunctionRows();
  if (!c.block || c.count <= 0) return;
  int lastCode = 0;
  bool any = false;
  for (int i = 0; i < c.count; ++i) {
    const uint8_t* r = c.Record(i);
    // The rating is left out here, so a group can be listed although its records fail the rating
    // in the next pass.
    if (!Fits(c, r, f, false)) continue;
    const int code = FunctionInt16(r, kFunctionGroupCode);
    // Only neighbours merge: codes 5, 5, 7, 5 give three rows.
    AddRow(rows->groups, i, FunctionRecordFlagged(c, i), !any || code != lastCode);
    lastCode = code;
    any = true;
  }
  if (rows->groups.empty()) return;
  rows->group = 0;
  // The loop runs to the end, so of several rows with the code the last is chosen; without a match
  // row 0 stays.
  for (size_t g = 0; g < rows->groups.size(); ++g)
    if (FunctionInt16(c.Record(rows->groups[g].record), kFunctionGroupCode) == groupCode) rows->group = static_cast<int>(g);
  const int chosenGroup = FunctionInt16(c.Record(rows->groups[static_cast<size_t>(rows->group)].record), kFunctionGroupCode);

  any = false;
  for (int i = 0; i < c.count; ++i) {
    const uint8_t* r = c.Record(i);
    if (!f.allTypes && FunctionInt16(r, kFunctionGroupCode) != chosenGroup) continue;
    if (!Fits(c, r, f, true)) continue;
    const int code = FunctionInt16(r, kFunctionCode);
    AddRow(rows->functions, i, FunctionRecordFlagged(c, i), !any || code != lastCode);
    lastCode = code;
    any = true;
  }
  // Leaves function at -1 and items empty while a group is still chosen.
  if (rows->functions.empty()) return;
  rows->function = 0;
  for (size_t n = 0; n < rows->functions.size(); ++n)
    if (FunctionInt16(c.Record(rows->functions[n].record), kFunctionCode) == functionCode) rows->function = static_cast<int>(n);
  const int chosenFunction =
      FunctionInt16(c.Record(rows->functions[static_cast<size_t>(rows->function)].record), kFunctionCode);

  for (int i = 0; i < c.count; ++i) {
    const uint8_t* r = c.Record(i);
    // With allTypes the items come from the whole catalogue, whatever group and function are
    // chosen.
    if (!f.allTypes && (FunctionInt16(r, kFunctionGroupCode) != chosenGroup || FunctionInt16(r, kFunctionCode) != chosenFunction))
      continue;
    if (!FitsItem(c, r, f)) continue;
    rows->items.push_back({i, FunctionRecordFlagged(c, i)});
  }
}

std::vector<std::string> FunctionItemColumns(const LoadedCatalogue& c, int record) {
  const uint8_t* r = c.Record(record);
  if (c.kind == 1)
    return {FunctionText(r, 46), FunctionText(r, 207), FunctionText(r, 92), FunctionText(r, 115), FunctionText(r, 161),
            FunctionText(r, 184)};
  return {FunctionText(r, kFunctionItemText), FunctionText(r, kAccessoryFunctionColour, kAccessoryTextBytes),
          FunctionText(r, kAccessoryFunctionMaterial, kAccessoryTextBytes),
          FunctionText(r, kAccessoryFunctionText4, kAccessoryTextBytes), FunctionText(r, kAccessoryFunctionText5)};
}

}  // namespace datora

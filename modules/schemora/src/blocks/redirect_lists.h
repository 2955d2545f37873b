// The four redirection lists of a block being inserted (bus wires, mounting places, terminal
// strips, wire types) as their control boxes work them: the selected row, the user's target of a
// row (the override) beside the matched one (the default), the undo of one row or of all, and the
// information texts of the selected row. Every operation works on the block's BlockRedirectState;
// one that cannot act beeps and changes nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/style_records.h"

namespace schemora {

enum class RedirectKind { BusWire, Place, Strip, Wire };

int RedirectRowCount(RedirectKind kind);
// The selected row, -1 for none.
int RedirectSelectedRow(RedirectKind kind);
int RedirectOverride(RedirectKind kind, int row);
int RedirectDefault(RedirectKind kind, int row);
bool RowHasOverride(RedirectKind kind, int row);
bool AnyRedirectOverride(RedirectKind kind);
// The largest target number of the kind's plan table (the plan's places, 255 bus wires, 30 strips,
// 128 wire types).
int RedirectTargetLimit(RedirectKind kind);

// A row below the count becomes the selected row: 1; else a beep, 0.
int SelectRedirectRow(RedirectKind kind, int row);
// The target a picker chose for the selected row (1-based entry of the plan's table): equal to
// the row's default it clears the override, else it becomes the override; 1. Without a selected
// row or with a target outside the table a beep, 0.
int ChooseRedirectTarget(RedirectKind kind, int target);
// The selected row's override cleared: 1; a row without one beeps, 0.
int UndoRedirect(RedirectKind kind);
void UndoAllRedirects(RedirectKind kind);

// The texts of the selected row, control by control, and the buttons they enable: OK (1) and
// choose (1616) with a selected row of a list that is not empty, undo (1615) when the row has an
// override.
struct RedirectRowTexts {
  std::vector<std::pair<int, std::string>> texts;
  bool okEnabled = false, chooseEnabled = false, undoEnabled = false;
  // Bus wires: the group shown (1..32, 0 none), taken from the plan's table or the block's, with
  // its line and text flags (check boxes 32111 and 32112).
  int group = 0;
  bool groupFromPlan = false;
  bool groupLine = false, groupTexts = false;
  // The line samples: the bus wire's group (32113); the block wire type (32102) and its target
  // (32105, none without an override).
  LineStyleData groupStyle = {}, wireStyle = {}, targetStyle = {};
  bool hasWireStyle = false, hasTargetStyle = false;
  const std::string* Text(int control) const;
};
RedirectRowTexts RedirectRowInfo(RedirectKind kind);
// The same for any row (-1 none).
RedirectRowTexts RedirectRowInfoOf(RedirectKind kind, int row);
// The texts of a row's columns in its list: bus wires the group, three drawn columns (empty), the
// group's redirection, identifier, name and target; places the field, place, name, state and
// target; strips the function, maker, type, part code and target; wires identifier, name, target.
std::vector<std::string> RedirectRowColumns(RedirectKind kind, int row);

// The texts that announce a new entry (4907 place, 4908 bus wire, 4909 strip, 4910 wire), from
// the module's resources once, with their built-in texts as the fallback.
const char* NewEntryText(RedirectKind kind);

}  // namespace schemora

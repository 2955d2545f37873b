// The equipment commands of the single-line pages: 13601 places a new equipment (the symbol
// placement in the equipment context), 13602 picks an equipment for its modify dialog or makes a
// plain single-line symbol equipment, 13603 deletes an equipment (its device's placement cleared)
// or a plain symbol, 13604 opens the equipment list.
#pragma once

#include "frame/equipment_steps.h"

namespace linova {

enum SingleLineElementKind { kNoSingleLineElement = 0, kEquipmentElement = 1, kPlainSymbolElement = 2 };

// The element group under the point: an equipment (graphic type 640000), a plain single-line
// symbol (200000 of symbol kind 5, remembered for DeletePickedPlainSymbol) or nothing; the found
// group is the current record.
int IdentifySingleLineElement(double x, double y);
// The current element deleted after question 587 (three buttons) while confirmations are on: 1
// goes on with the command (deleted, or No), 0 ends it. An equipment's device loses its
// placement on the page when its number is positive.
int DeleteSingleLineElement(int kind, int buttons);
// The plain single-line symbol group that is the current record made equipment: its symbol,
// mirror and point read from the group, the equipment entry dialog opened on them. 1 when the
// equipment was stored, 0 otherwise (also when the symbol cannot be read).
int ModifyPlainSymbol();
// The plain single-line symbol the last pick found deleted (nothing when the pick found none).
void DeletePickedPlainSymbol();

}  // namespace linova

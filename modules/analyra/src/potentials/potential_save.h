// The save of a potential run into the project database (slot 0), in one transaction: POT_EQUAL,
// POT_WIRE_POINT and POT_WIRE rebuilt from the run's nets, points and connections (ids = list
// position + 1, their sequences reset), every POT_POTENTIAL row compared with the signs found:
// changed rows updated, rows not found detached, and of those the rows of the analysed field or of
// a field that no longer exists deleted with their report lines; the rows of other fields stay
// (POT_EQUAL_ID -2) and their fields are named after message 2059.
//
// A failure that stops the save rolls the transaction back, so that the potential tables stay as
// they were before the run, and is written as a counted message (2071) with its English text. The
// analysed fields are marked in a table of the save's own; the field list's selection is not
// touched.
#pragma once

#include <stdint.h>

namespace analyra {

constexpr int kMessageSaveFailed = 2071;

// The analysed fields of the save: the current field only.
struct AnalysedFields {
  uint8_t flags[254] = {};
};
AnalysedFields CurrentAnalysedFields();

// 0 saved and committed, 1 not (rolled back).
int SavePotentialData();

}  // namespace analyra

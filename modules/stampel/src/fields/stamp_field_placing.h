// The stamp field combo of the emblem dialog by page kind, and the placing of the chosen field: a
// text record of graphic type 660000 + the field's code with its placeholder, at one point.
#pragma once

#include <windows.h>

namespace stampel {

constexpr int kStampFieldCombo = 19002;

// The combo positions a page kind offers: 96 for most kinds, 102 for the mounting plans (7, 8:
// the related circuit and layout plans) and the layout plans (9, 10: the related circuit and
// mounting plans).
int StampFieldComboCount(int pageKind);
// The field index at a combo position of that page kind (-1 outside the combo).
int StampFieldIndexAt(int pageKind, int position);
// A stored field index as the combo of that page kind can show it: clamped to 0..104, then moved
// onto the fields the kind offers.
int SettleStoredStampField(int pageKind, int index);

}  // namespace stampel

// Fills combo 19002 of the dialog for the current page kind and selects the stored field (the
// stored index settled for the kind).
void FillStampFieldCombo(HWND dialog);
// Starts placing the stored field; PlaceStampFieldStep takes the point (or the break-off).
void PlaceStampField(void);
void PlaceStampFieldStep(void);

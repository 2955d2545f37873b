// The designation codes of a circuit symbol: up to 10 texts of at most three characters (the
// designation letters the circuit module offers for devices drawn with the symbol), kept in the
// 50-byte list of segment 2 and shown in the editor's combo 1511 with a "?" entry for a new code.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "devices/symbol_tool_steps.h"

namespace datora {

constexpr int kDesignationListBytes = 50;
constexpr int kMostDesignationCodes = 10;
constexpr int kDesignationCodeChars = 3;

// The entries in use (the stored count cut to 0..10).
int DesignationCodeCount(const uint8_t* list);
// The text of entry i (empty outside the list).
const char* DesignationCode(const uint8_t* list, int i);

enum CodeEdit { kCodeSet, kCodeIgnored, kCodeTaken };
// Entry `index` (the count for a new one) becomes the text: an empty text or "?" is ignored, a text
// another entry holds is taken (message 205), a new entry is added only below 10.
CodeEdit SetDesignationCode(uint8_t* list, int index, const char* text);
// Removes a real entry (the later ones move up); the index moves to the new last entry when it
// pointed past the end. False when the index is not a real entry.
bool DeleteDesignationCode(uint8_t* list, int* index);
// Moves entry `from` to position `to` (the entries between shift by one).
void MoveDesignationCode(uint8_t* list, int from, int to);

// The editor's combo: the codes, "?" while fewer than 10 and the store is editable; entry index
// selected (-1 none, any other index outside the rows the first).
void FillDesignationCombo(int index);
// The selection change of combo 1511 of a circuit symbol with edit permission: the code dialog of
// the chosen entry ("SzimbolTervBox" for "?", else "SzimbolTervModBox"); the combo refilled.
void EditDesignationCode(HWND window);
// OrderDesignationCodes (declared in devices/symbol_tool_steps, where the box device editor finds
// it): "SzimbolTervRendBox" on a list (the symbol's, or a box device's).

}  // namespace datora

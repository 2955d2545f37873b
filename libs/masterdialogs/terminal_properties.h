// The texts of a terminal dialog's filters and property names, and the property list of a terminal
// type: one row per set property bit with its pictogram from the "SorLec" strip and its name.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

struct Ond;

namespace datora {

// The texts of the resource library's string table the terminal dialogs show (defaults as given).
struct TerminalTexts {
  char none[12] = " <Nincs>...";                        // 1402
  char all[16] = " <Mindegyik>...";                     // 1401
  char separable[15] = " -Bonthat\xf3....";             // 1364
  char shortable[19] = " -R\xf6vidz\xe1rhat\xf3....";   // 1365
  char combable[19] = " -Lamell\xe1zhat\xf3....";       // 1366
  char railable[16] = " -S\xednezhet\xf5....";          // 1367
};

// Each text replaced by its string where the library has one, cut to its field.
void LoadTerminalTexts(HINSTANCE resources, TerminalTexts& texts);

// The word shown after a tier count ("2 - emelet"): the 16-byte slot at 5911 of the central
// library's shared text table that the application record points to; empty without the table.
std::string TerminalTiersWord(const Ond* ond);

constexpr int kTerminalPropertyRowHeight = 17;

// The list refilled from the type record (null: no type): a row per set property bit 0x02, 0x04,
// 0x08, 0x10 with item data 1 to 4 and its name (the breakable one left empty without
// withBreakable), then empty rows up to four.
void FillTerminalPropertyList(HWND list, const uint8_t* typeRecord, const TerminalTexts& texts, bool withBreakable);
// A row of the list: the grey background, the pictogram cell of its item data and its name.
void DrawTerminalPropertyItem(const DRAWITEMSTRUCT* item);

}  // namespace datora

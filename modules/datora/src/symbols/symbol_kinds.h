// The five symbol kinds of the symbol database editor and the selection dialog: frames (1),
// circuit (2), single-line (3), arrangement (4) and cabinet symbols (5), each with its store (the
// store table of shell/master_stores.h), its symbol level and list element, the most symbols its
// list holds, the settings and state file bases, its menu, title text and the segments a new
// symbol gets.
#pragma once

#include "libs/masterdialogs/symbol_choice.h"
#include "shell/master_stores.h"

namespace datora {


struct SymbolKind {
  int kind;
  int level;                // level of the symbol elements
  int listElement;          // level 0 element of the list
  int mostSymbols;
  const char* settingsBase; // folder + base + ".Ini"
  const char* menu;
  int titleText;
  int ownerDrawIndex;
  int newSegments;          // segments of a new symbol's element
  int colourBit;            // bit of the application record's colour word
};

// The kind's entry (1..5), or null.
const SymbolKind* FindSymbolKind(int kind);
// Its store (base name, unit, signature, state base, capacities).
const StoreKind& SymbolStore(const SymbolKind& kind);

}  // namespace datora

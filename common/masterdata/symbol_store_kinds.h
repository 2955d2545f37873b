// The four symbol stores by symbol kind: 4 circuit symbols ("Radadevo"), 5 single-line symbols
// ("Egyvonal"), 6 arrangement symbols ("Elrendez"), 7 cabinet symbols ("Szekreny"). The kind is
// also the unit a store of the project is opened on; numbers 1..2048 are the store's own, numbers
// above 2048 of kinds 4 and 5 are symbol n - 2048 of the certified standard store of the kind's
// certified slot.
#pragma once

namespace common {

struct SymbolStoreKind {
  int type;             // the symbol kind, also the unit of the project's store
  int masterDataKind;   // the kind code the store is opened with
  const char* baseName;
  const char* signature;
  int qualifiedKind;    // the certified source (slot of the certified-database table)
  bool standard;        // the certified standard store (else the kind's maker databases)
  double extent[4];     // the preview extent of the pickers
};

// The kind's entry, null for a kind other than 4..7.
const SymbolStoreKind* FindSymbolStoreKind(int type);

constexpr int kLastOwnSymbolNumber = 2048;

}  // namespace common

#include "symbols/symbol_kinds.h"

namespace datora {

namespace {

const SymbolKind kSymbolKinds[] = {
    {1, 2, 2, 1024, "Radadevo", "KeretMenu", 150, 7, 1, 1},
    {2, 1, 1, 2048, "Radadevo", "SzimbolMenu", 151, 8, 2, 1},
    {3, 1, 1, 2048, "Egyvonal", "EgyvonalMenu", 152, 9, 1, 2},
    {4, 1, 1, 2048, "Elrendez", "ElrendezMenu", 153, 10, 2, 4},
    {5, 1, 1, 1024, "Szekreny", "SzekrenyMenu", 154, 11, 5, 8},
};

}  // namespace

const SymbolKind* FindSymbolKind(int kind) {
  for (const SymbolKind& k : kSymbolKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

const StoreKind& SymbolStore(const SymbolKind& kind) { return *FindStoreKind(kind.kind); }

}  // namespace datora

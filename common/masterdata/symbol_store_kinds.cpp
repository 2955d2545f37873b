// The table of the four symbol stores.
#include "common/masterdata/symbol_store_kinds.h"

namespace common {
namespace {

const SymbolStoreKind kSymbolStoreKinds[] = {
    {4, 2, "Radadevo", "LogikalSymbolData for Brinvexo STROVAN V8.4", 0, true, {-15, -15, 15, 15}},
    {5, 3, "Egyvonal", "SingleSymbolData for Brinvexo STROVAN V8.4", 1, true, {-15, -15, 15, 15}},
    {6, 4, "Elrendez", "PlaceSymbolData for Brinvexo STROVAN V8.4", 3, false, {-25, -25, 300, 600}},
    {7, 5, "Szekreny", "FieldSymbolData for Brinvexo STROVAN V9.3", 4, false, {-50, -50, 1200, 2400}},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and is not freed.
// Type 6 gives the third row, whatever its masterDataKind; type 3 gives null.
const SymbolStoreKind* FindSymbolStoreKind(int type) {
  for (const SymbolStoreKind& k : kSymbolStoreKinds)
    if (k.type == type) return &k;
  return nullptr;
}

}  // namespace common

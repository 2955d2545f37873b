// The names of the function catalogues (see function_catalogue.h).
#include "terminals/function_catalogue.h"

#include <string.h>

#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/function_catalogues.h"

namespace datora {

void ReadFunctionCatalogueNames(int unit, bool catalogueStore, CatalogueNameTable* table) {
  if (!table) return;
  memset(table, 0, sizeof *table);
  if (!catalogueStore) return;
  for (int i = 0; i < kCatalogueElements; ++i) {
    char name[sizeof table->entries[0].name] = {0};
    if (DataBaseNameRead(unit, 0, kFirstCatalogueElement + i, name, sizeof name) < 0 || name[0] == 0) break;
    CatalogueNameEntry& entry = table->entries[table->count++];
    memcpy(entry.name, name, sizeof entry.name);
    entry.name[sizeof entry.name - 1] = 0;
    entry.element = static_cast<int16_t>(kFirstCatalogueElement + i);
  }
}

}  // namespace datora

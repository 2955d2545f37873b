// The data-scope choice "Tabulon.Sta": 14 bytes in "ZarvoWin32\Strovan\" under the installation
// root, read and written whole as a raw state block. The master-database, settings, lists and
// stamp modules share it, so that the scope one of them chose is the one the next module starts
// in; each keeps the bytes it does not use as read.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct DataScopeChoice {
  uint8_t changed;     // 255 unchanged since read or written, 1 changed
  uint8_t scope;       // 0 workspace, 1 central, 2 project, 3 qualified/manufacturer
  uint8_t reserved_2;  // the stamp editor's page kind (1..16)
  uint8_t packer;      // packer command chosen for archives
  uint8_t refresh[10];  // what a data refresh copies
};
#pragma pack(pop)
static_assert(sizeof(DataScopeChoice) == 14, "Tabulon.Sta");
static_assert(offsetof(DataScopeChoice, scope) == 1, "scope byte");
static_assert(offsetof(DataScopeChoice, refresh) == 4, "refresh groups");

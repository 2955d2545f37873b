// The maker's terminal catalogue "WeidmullerDataBox" of the terminal picker: a maker's store shown
// on a terminal page (the tree face's three lists) and an accessory page (the maker's accessory
// groups, types and articles), the item information window over the type and code lists, the
// maker's notice at OK, and 1108 back to the plain terminal dialog on the same store.
#pragma once

#include <windows.h>

namespace pickora {

constexpr int kCatalogueHelpBase = 100;

// The help topic of a page: 100 + page, and for a catalogue of format 1 or more and a maker at
// position 2 or more, (maker position - 1) x 20 on top.
int CatalogueHelpTopic(int page, int catalogueFormat, int makerPosition);

// The store's maker position and catalogue format, and for makers 1 to 3 the accessory position
// read from the maker's own file (else none); run before the catalogue opens.
void LoadCatalogueMakerAndAccessories();
// The accessory position written to the maker's file (makers 1 to 3, and only when it changed).
void SaveCatalogueAccessoryPosition();

// One pass of the catalogue over the open store: 1 with a choice (a terminal in the picker's
// position, or an accessory in the accessory position with choicePage 1), else 0; 1108 clears the
// picker's catalogue flag and gives 0.
int RunTerminalCatalogue(HWND owner);

}  // namespace pickora

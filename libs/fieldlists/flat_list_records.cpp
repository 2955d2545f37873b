/*
 * Defines the header texts that mark each flat list file's kind and version, and ties their
 * lengths to the declared byte counts at compile time.
 */
#include "libs/fieldlists/flat_list_records.h"

namespace fieldlists {

const char kFitConnectHeaderV8[] = "Brinvexo_STROVAN Windows V8.00 FitConnect:";
const char kFitConnectHeaderV7[] = "Brinvexo_STROVAN Windows V7.20 FitConnect:";
const char kBusWireHeaderV9[] = "Brinvexo_STROVAN Windows 7 V9.04 BusWires Placing:";
const char kBusWireHeaderV6[] = "Brinvexo_STROVAN Windows'95 V6.00 BusWire Placing:";
const char kPlaceHeader[] = "Brinvexo_STROVAN Windows'95 V6.00 Fitting Placing:";
// sizeof includes the closing zero, so 43 means 42 characters; changing a text's length stops the
// build.
static_assert(sizeof kFitConnectHeaderV8 == kFitConnectHeaderBytes && sizeof kFitConnectHeaderV7 == 43);
static_assert(sizeof kBusWireHeaderV9 == kBusWireHeaderBytes && sizeof kBusWireHeaderV6 == 51);
static_assert(sizeof kPlaceHeader == kPlaceHeaderBytes);

}  // namespace fieldlists

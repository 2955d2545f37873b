// The designation navigator's search: a text of the host's navigator (a facility name, then
// "=ME001 +P1 -K1 :13") or a numeric reference another program sends ("DeviceSearch 0 12 0 3")
// resolved to its facility, field, place, device and terminal and shown on its sheet; what is not
// found is named in a message, and a device whose terminal is missing or not placed offers the
// device search dialog.
#pragma once

#include <string>

namespace schemora {

// Messages of the central library.
enum NavigatorMessage {
  kNavBadFacilityWord = 1502,
  kNavFacilityNotOpened = 1503,
  kNavNoDesignation = 1504,
  kNavDesignationNotFound = 1505,
  kNavPlaceNotFound = 1506,
  kNavNoDevice = 1507,
  kNavDeviceNotFound = 1508,
  kNavNoTerminal = 1509,
  kNavTerminalNotFound = 1510,
  kNavNotPlaced = 1511,
};

// Commands 2048 (flag 1, the navigator's own text, checked with the navigator first) and 2049
// (flag 0: a text the central library's navigator link has checked and let through).
void NavigatorDesignationSearch(int navigatorFlag, const char* text);

// Under the group designation at field index `field`, the field holding the place named after
// "+" in `rest`: 1 with `field` the field's index and `group` the group's; 0 when no field of the
// facility has such a place (or `rest` names none).
int FindPlaceFieldByDesignation(const char* rest, const char* designation, int* field, int* group);

// A facility word that may name a folder under the projects folder: no path separators, drive
// marks, "..", control characters, at most 32 characters, not empty.
bool IsPlainFacilityWord(const std::string& word);

}  // namespace schemora

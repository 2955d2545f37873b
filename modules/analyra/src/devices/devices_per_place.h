// Step 12 of the analysis: the devices of each mounting place in "PlaceAparat.Inf" (unit 15),
// segment 1 of the place's element. The lists are updated in place, not rebuilt: a device that
// left a place leaves its list, a new one is appended, a known one is refreshed, and what other
// modules keep in an item (the cabinet values, a chosen arrangement symbol) stays. On the way the
// step reports designations used twice in a place (651) and placed parts that lie in another place
// or panel than their device (640).
#pragma once

namespace analyra {

constexpr char kPlaceAparatSignature[] = "PlaceAparats for Brinvexo STROVAN V8.4";
constexpr char kPlaceAparatOldSignature[] = "PlaceAparats for Brinvexo STROVAN V6.0";

// The step, after the page passes: the unit opened (made, or brought up from "V6.0"), the lists
// collected, the unit compacted and closed; the progress bar advances by the page count.
void CollectDevicesPerPlace(int pageCount);
// Opens "PlaceAparat.Inf" as unit 15 for writing: made when missing, a "V6.0" unit brought up
// first. False (the unit closed) when it cannot be used.
bool OpenPlaceAparatUnit();
// The collection on the open unit.
void CollectPlacedDevices();
// Fills or refreshes the device's item in the loaded list (the current device record read
// before); 1 when the list is full.
int UpdatePlacedDeviceItem(int device, int deviceType, int nominal, int terminalType, int panel, const char* designation,
                           const char* typeName, const char* dataText, const char* deviceText, int constructionState,
                           int cablable, const char* maker);

}  // namespace analyra

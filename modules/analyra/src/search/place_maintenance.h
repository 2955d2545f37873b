// The mounting-place list brought in line with what the place search found: panels occupied or
// deleted, unused places deleted, deleted places drawn again taken back, serial numbers made
// contiguous and unique, and every active place given an element of its own in the field store.
#pragma once

namespace analyra {

void MaintainPlaceList();
// Creates the missing elements of active places and gives a place that shares its element with
// an earlier one (in serial order) a new one; *changed becomes 2 when a place got a new element.
void CheckPlaceElements(int* changed);

}  // namespace analyra

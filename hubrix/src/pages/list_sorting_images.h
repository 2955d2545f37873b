// The sort arrows of the first-column lists (LoadListContrlImageList) go with the library.
#pragma once

namespace hubrix {
// Frees the sort image list, called when the library detaches; the next load makes it anew.
void FreeListSortImages();
}  // namespace hubrix

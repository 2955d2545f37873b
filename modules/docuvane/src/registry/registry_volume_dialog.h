// The registry volume dialog's worker run: "CollectionRegistry", a progress window over the worker
// that collects the open field's registry, counts its volumes and fills the volume-break list of
// the window that asked (its list control and descriptor); Cancel stops the worker at its next
// entry, and the window closes once the worker has ended.
#pragma once

#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "libs/planregistry/registry_volume_list.h"

namespace docuvane {

// Nothing while the module's worker is busy (0). Otherwise the progress window runs modally over
// parent; the rows the list shows go into *rows. The number of volumes counted (0 also when
// stopped).
int ShowCollectionRegistry(HWND parent, HWND list, ListControlDesc* desc, std::vector<planregistry::VolumeListRow>* rows);
INT_PTR CALLBACK CollectionRegistryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane

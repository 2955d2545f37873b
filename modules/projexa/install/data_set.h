// The data-set library's own pieces shared by its files (install/).
#pragma once

namespace projexa_data_set {

// The master store of that kind ("Radadevo", "Keszulek", ...: MASTERDATA_*) made anew in the
// folder (a Windows path ending in a backslash), empty, with its signature and shape, as the
// master-database module creates it. False when it cannot be written.
bool MakeEmptyMasterStore(const char* folder, int kind);

}  // namespace projexa_data_set

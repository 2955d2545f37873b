// The facility builder's writers of field 1's store, shared by the builder's source files
// (facility.cpp holds them; a block of pages in a file of its own calls them through here).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "common/project/plan_data_records.h"

namespace facility {

// The record database unit the builder opens its stores on.
constexpr int kBuilderUnit = 9;
// Field 1's store of the demo facility.
const char* FieldOneStore();

// Page n of field 1 as the circuit module stores a logical page (the page's drawing file removed).
bool StoreFieldPage(const std::vector<uint32_t>& halo, const std::vector<uint32_t>& kieg,
                    const std::vector<uint32_t>& leir, const std::vector<uint32_t>& wire,
                    const std::vector<uint32_t>& term, int page);
// The page counts of field 1 with the circuit plan's pages (later pages taken away).
bool StoreFieldPageCounts(int circuitPages);
// Field 1's mounting places, bus-wire table and terminal strip list.
bool StoreFieldPlanTables(const std::vector<MountingPlaceRecord>& places, const BusWireTable& bus,
                          const TerminalStripList& strips);
// The file written whole with these bytes.
bool WriteFacilityFile(const char* path, const void* bytes, size_t size);
// The demo facility made anew (SchemoraMakeFacility without the central library's text converter
// check); 0 done, 1 failed.
int MakeDemoFacility();
// A new store at the path with the level sizes (0-terminated) and the signature.
bool NewFacilityStore(const char* path, const short* levels, const char* signature);
// The project database of "Demo" made anew with the potential model's tables and these rows (SQL).
bool NewProjectPotentialDatabase(const char* rows);

}  // namespace facility

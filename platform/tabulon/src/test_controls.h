// The state behind tabulon_testing.h as the calls see it: armed faults and the call log.
#pragma once

#include "call.h"
#include "tabulon_testing.h"

namespace tabulon {

// Counts a read or write call on the unit against its armed fault; true when this call is the
// one that fails.
bool TakeFault(int unit, Access access);

bool CallLogging();
void LogCall(const testing::CallRecord& record);

}  // namespace tabulon

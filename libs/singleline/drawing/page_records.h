// The records of the current page (libs/recordgroups/page_records.h) under the module's names.
#pragma once

#include "libs/recordgroups/page_records.h"

namespace linova {

using recordgroups::FormatPageRecords;
using recordgroups::PageRecord;
using recordgroups::ReadPageRecords;

}  // namespace linova

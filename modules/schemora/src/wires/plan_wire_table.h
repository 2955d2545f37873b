// The circuit module's use of the plan's wire types (the table and its reading in
// libs/sheet/plan_wire_table.h): the save of the table and the usage array of the wire dialogs.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "libs/sheet/plan_wire_table.h"
#include "records/style_records.h"

namespace schemora {

using sheet::InitWireTypeRecord;
using sheet::IndexPlanWireTypes;
using sheet::kMaxWireTypes;
using sheet::kOldTableMaxWireTypes;
using sheet::kPlanWireTableBytes;
using sheet::kPlanWireTableElement;
using sheet::kPlanWireTableLevel;
using sheet::kPlanWireTableSegment;
using sheet::kWireLineGraphicType;
using sheet::kWireTypeRecordBytes;
using sheet::LoadPlanWireTable;
using sheet::PlanWireTable;
using sheet::PlanWireTableBuffer;
using sheet::PlanWireTableHead;
using sheet::PlanWireTypes;
using sheet::ResetPlanWireTable;
using sheet::SetWireTableCount;
using sheet::WireTableCount;
using sheet::WireTypeAt;
using sheet::WireTypeRecord;
using sheet::WireTypes;
using sheet::WireTypeUsageEntry;

// Writes the table when it was changed. A failed query, count change or write leaves it marked
// changed (and is reported in the system log); the result: 1 written, 0 nothing to write, -1 failed.
int SavePlanWireTable();
int AllocWireTypeUsage();
void FreeWireTypeUsage();
void CollectWireTypeUsage();
void MarkPageWireTypeUsage();
int GetWireTypeUsage(int position, int check);
int TakeBaseWireLineStyle();
void StoreBaseWireLineStyle();

}  // namespace schemora

// The master data step 22 reads (testsupport/gland_stores.h) and the cables of a loaded cable
// table that the gland tests give it.
#pragma once

#include <stdio.h>
#include <string.h>

#include <testsupport/gland_stores.h>

#include "common/fieldfiles/cable_file.h"

namespace analyratest {

using testsupport::GlandIp;
using testsupport::GlandStoreMaterial;
using testsupport::kGlandStoreUnit;
using testsupport::WriteGlandCableStore;
using testsupport::WriteGlandMaterialStore;

// Cable index k of the loaded cable table between two places, of construction `construction`
// with three cores: true when its record was written.
inline bool WriteGlandTestCable(int k, int from, int to, int construction, const char* name) {
  CableTableEntry& e = common::CableFile().table.entries[k];
  memset(&e, 0, sizeof e);
  e.start_place = static_cast<int16_t>(from);
  e.end_place = static_cast<int16_t>(to);
  e.sequence = 1;
  CableRecord& r = common::CableFile().record.record;
  memset(&common::CableFile().record, 0, sizeof common::CableFile().record);
  memcpy(r.marker, "##V9.3$$", 9);
  r.construction_index = static_cast<int16_t>(construction);
  r.core_count = 3;
  snprintf(r.cable_name, sizeof r.cable_name, "%s", name);
  return WriteCableRecord(k, 2) == 2;
}

}  // namespace analyratest

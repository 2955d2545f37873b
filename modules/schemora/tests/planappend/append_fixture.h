// The setting of the plan-append tests that copy into the open field's stores: the cable tests'
// module (field 1 open, a page whose planes the test fills), a plan-append state and options as a
// module start has them, a copy running, and the source in field 2.
#pragma once

#include "../cables/cable_fixture.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "libs/sheet/sheet_host.h"
#include "records/ond.h"

namespace schemoratest {

constexpr int kAppendSourceField = 2;

class AppendFixture : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    schemora::PlanAppend() = schemora::PlanAppendState();
    schemora::AppendSettings() = schemora::PlanAppendSettingsState();
    schemora::TheOnd()->OperationRunFlag = 1;
    schemora::PlanAppend().sourceField = kAppendSourceField;
  }
  // The source's places 1..count of its field, each going to the open field's place of the same
  // number. False when the block cannot be had.
  bool GiveSourcePlacesOneToOne(int count) {
    auto* places = static_cast<MountingPlaceRecord*>(
        schemora::AllocAppendBlock(schemora::kSourcePlacesBlock, count * sizeof(MountingPlaceRecord)));
    if (!places) return false;
    for (int i = 0; i < count; ++i) {
      places[i].place_number = i + 1;
      places[i].field_number = kAppendSourceField;
      schemora::PlanAppend().placeRedirect[i] = static_cast<uint8_t>(i + 1);
    }
    schemora::PlanAppend().sourcePlaceCount = count;
    return true;
  }
  void TearDown() override {
    schemora::FlushAppendCableCore();
    schemora::FreeSourceTables();
    schemora::PlanAppend() = schemora::PlanAppendState();
    schemora::AppendSettings() = schemora::PlanAppendSettingsState();
    CableFixture::TearDown();
  }
};

}  // namespace schemoratest

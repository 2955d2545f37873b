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
  void TearDown() override {
    schemora::FlushAppendCableCore();
    schemora::FreeSourceTables();
    schemora::PlanAppend() = schemora::PlanAppendState();
    schemora::AppendSettings() = schemora::PlanAppendSettingsState();
    CableFixture::TearDown();
  }
};

}  // namespace schemoratest

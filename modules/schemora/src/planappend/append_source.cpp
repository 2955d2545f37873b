/*
 * Two scope guards put the append source into the module's global state and restore the former
 * values when they end. AppendSourceStore has an AppendSourceNames as its first member, so the
 * names are switched before the store and put back after it. Scopes must nest, since each saves
 * whatever it finds.
 */
#include "planappend/append_source.h"

#include <string.h>

#include <algorithm>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "planappend/append_state.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace schemora {

AppendSourceNames::AppendSourceNames() {
  const PlanAppendState& s = PlanAppend();
  common::ModuleState& m = common::Module();
  if (m.settings) {
    field_ = m.settings->current_field;
    m.settings->current_field = s.sourceField;
  }
  SystemStateBlock* system = m.ond ? m.ond->system_state : nullptr;
  if (s.otherFacility && system) {
    memcpy(name_, system->project_name, sizeof name_);
    // Zeroing the whole field and copying at most its size less one byte keeps the name
    // terminated.
    memset(system->project_name, 0, sizeof system->project_name);
    memcpy(system->project_name, s.sourceFacilityName,
           std::min(sizeof system->project_name - 1, sizeof s.sourceFacilityName));
    named_ = true;
  }
}

AppendSourceNames::~AppendSourceNames() {
  common::ModuleState& m = common::Module();
  // A field_ of -1 means the constructor found no settings record and changed nothing.
  if (m.settings && field_ >= 0) m.settings->current_field = static_cast<uint8_t>(field_);
  if (named_ && m.ond && m.ond->system_state) memcpy(m.ond->system_state->project_name, name_, sizeof name_);
}

AppendSourceStore::AppendSourceStore(int unit) : plan_(new common::PlanDataState(common::PlanData())) {
  unit_ = common::Stores().fieldUnit;
  fieldOpen_ = common::Stores().fieldOpen;
  common::Stores().fieldUnit = unit;
  common::Stores().fieldOpen = true;  // the readers read only from an open store
  common::PlanData().places = nullptr;
  common::PlanData().placeCount = common::PlanData().placeRoom = 0;
}

AppendSourceStore::~AppendSourceStore() {
  common::Stores().fieldUnit = unit_;
  common::Stores().fieldOpen = fieldOpen_;
  common::PlanDataState& plan = common::PlanData();
  // Only a block loaded within the scope is freed, and before the assignment below overwrites its
  // pointer.
  if (plan.places != plan_->places) common::MemFree(&plan.places);
  plan = *plan_;
}

}  // namespace schemora

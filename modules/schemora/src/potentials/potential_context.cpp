/*
 * Reads the settings and plan state records anew on each call, so callers see a changed field or
 * page at once and get 0 without a record.
 */
#include "potential_context.h"

#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

bool PotencialModelInUse() { return TestProjectModeFlags(0) != 0; }

int CurrentFieldNumber() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

int CurrentPageNumber() {
  const PlanStateRecord* p = PlanState();
  return p ? p->current_page : 0;
}

}  // namespace schemora

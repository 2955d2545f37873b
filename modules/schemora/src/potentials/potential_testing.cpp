// The potential model's control call for the tests and the stand-in host (schemora/testing.h).
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"
#include "schemora/testing.h"

int SchemoraSetPotentialModel(int on) {
  ProjectSettingsRecord* s = schemora::Settings();
  if (!s) return 0;
  if (on)
    s->mode_word |= 0x1;
  else
    s->mode_word &= ~0x1;
  return 1;
}

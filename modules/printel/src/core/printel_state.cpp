// What Printel keeps of one call.
#include "core/printel_state.h"

#include <string.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace printel {

PrintelState& State() {
  static PrintelState state;
  return state;
}

HWND MainWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->main_window : nullptr;
}

HWND DrawingWindow() {
  const ApplDllVezMu* host = common::Module().host;
  HWND* slot = host ? host->command_window : nullptr;
  return slot ? *slot : MainWindow();
}

int PlanKindOfPage() {
  const PlanStateRecord* plan = State().page.planState;
  return plan ? static_cast<int8_t>(plan->plan_kind) : 0;
}

bool IsOnePagePrint() {
  const int kind = PlanKindOfPage();
  if (kind == kTechnicalPlans) return true;
  if (kind != kSingleLinePages) return false;
  const ProjectSettingsRecord* settings = State().page.settings;
  if (!settings || settings->current_field != kCommonPlansField) return false;
  const ApplDllVezMu* host = common::Module().host;
  const void* record = host ? host->page_drawing_descriptor : nullptr;
  if (!record) return false;
  int32_t first = 0;
  memcpy(&first, record, sizeof first);
  return first > 0;
}

}  // namespace printel

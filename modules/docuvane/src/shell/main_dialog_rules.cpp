// The main dialog's rules that need no window.
#include "shell/main_dialog_rules.h"

#include <string.h>

#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace docuvane {

int ScopeButton(int scope) {
  if (scope == 0) return kScopeCurrentPage;
  if (scope == 1) return kScopeCurrentField;
  return kScopeAllFields;
}

bool JobPerFieldTicked(const PrintStateRecord& print) { return print.JobPerField && print.OneJobForAll; }

bool HasCurrentPage(const PlanStateRecord* plan) {
  if (!plan) return false;
  // The packed record's fields are copied out, never referenced.
  int16_t entry = 0;
  switch (plan->plan_kind) {
    case 1: entry = plan->page_of_kind_1; break;
    case 2: entry = plan->page_of_kind_2; break;
    case 8: entry = plan->page_of_kind_8; break;
    case 10: entry = plan->page_of_kind_10; break;
    case 6: entry = plan->page_of_kind_6; break;
    case 3: entry = plan->page_of_kind_3; break;
    case 4: entry = plan->page_of_kind_4; break;
    case 12: {
      const int16_t plan12 = plan->technical_plan_number;
      const int16_t page12 = plan->page_of_kind_12;
      return plan12 > 0 && page12 > 0;
    }
    case 16: entry = plan->page_of_kind_16; break;
    case 18: entry = plan->page_of_kind_18; break;
    case 20: entry = plan->page_of_kind_20; break;
    default: return false;
  }
  return entry > 0;
}

bool TranslationOn(const ApplDllVezMu* host) {
  if (!host || !host->display_translation_settings) return false;
  int32_t first = 0;
  memcpy(&first, host->display_translation_settings, sizeof first);
  return first != 0;
}

}  // namespace docuvane

// The technical plan store of a field ("Muszaki.Dat" in the field folder): numbered plans of plan
// kind 12, each with its own pages. Level 0, element 1 carries the signature as its name, the plan
// count in its attribute record, the plan list (one 16-bit number per plan, at most 256) in
// segment 1 and the engineer record in segment 2; level 1, element p is plan p with the segments
// of the kind-12 page source (common/pages/page_source.h). Opening the store also makes the
// technical plans the current page source, so that the page counts, the stamp data and the page
// titles work on them unchanged.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace common {

constexpr int kMaxTechnicalPlans = 256;
extern const char kTechnicalPlanSignature[];     // "PlanDataBase for Brinvexo STROVAN V8.4"
extern const char kOldTechnicalPlanSignature[];  // "PlanDataBase for Brinvexo STROVAN V6.0", upgraded

struct TechnicalPlanState {
  bool open = false;         // the technical unit is open
  int16_t count = 0;
  int16_t plans[kMaxTechnicalPlans] = {};
  bool listChanged = false;  // the list was made here and is not saved yet
};
TechnicalPlanState& TechnicalPlans();

}  // namespace common

WIN32_BEGIN_DECLS

// Opens the current field's store (mode 0 read-only, 1 writable); a missing store is created when
// `report` is set, else left missing. 0 when the store is open or may stay missing, 1 on failure
// (another signature: message 93 naming the project).
int OpenTechnicalPlanDataBase(HWND parent, int report, int mode);
// Reads the plan list of the open store; with `create` an empty store gets plan 1 (its stamp data
// written, the list marked changed).
void LoadTechnicalPlanList(int create);
// Writes the plan count and the list back.
void SaveTechnicalPlanList(void);

WIN32_END_DECLS

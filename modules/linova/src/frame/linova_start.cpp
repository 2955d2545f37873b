// The single-line module's build description: the single-line pages of plan kind 6.
#include "common/pages/page_source.h"
#include "libs/singleline/build.h"
#include "records/plan_state_record.h"

namespace singleline {

const Build& TheBuild() {
  static const Build build = {
      32110, "\\ZarvoWin32\\Strovan\\Linova", "SingleLine", "CoverPage", "V10.1.230228", 1, 6, 6, 3, 4,
      false, true, false, &PlanStateRecord::page_of_kind_6, SetPageListKind6, 3, false,
  };
  return build;
}

}  // namespace singleline

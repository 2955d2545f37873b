// The cover-page module's build description: the single-line sources on the cover
// pages (plan kind 1) of the current field, with their own resource library, help, grid slot and
// remembered page; the exit writes the number of cover pages as the field's page-number offset, so
// that the circuit pages are numbered after them.
#include "common/pages/page_source.h"
#include "contents/cover_contents.h"
#include "libs/singleline/build.h"
#include "records/plan_state_record.h"

namespace {

// The cover pages as the page source, with the contents command's plan-kind choice.
void SelectCoverPages() {
  SetPageListKind1To4(1);
  covira::InstallCoverContents();
}

}  // namespace

namespace singleline {

const Build& TheBuild() {
  static const Build build = {
      32105, "\\ZarvoWin32\\Strovan\\Covira", "CoverPage", nullptr, "V10.1.230228", 1, 1, 1, 0, 1,
      true, false, true, &PlanStateRecord::page_of_kind_1, SelectCoverPages, 2, true,
  };
  return build;
}

}  // namespace singleline

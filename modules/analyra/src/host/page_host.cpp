/*
 * Builds the table of page load and save functions and gives all callers one shared, replaceable
 * copy.
 */
#include "host/page_host.h"

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"

namespace analyra {

PageHost HostPages() { return {LoadPlanPage, sheet::LoadLogicalPage, SaveCurrentPlanPage, sheet::SaveLogicalPage}; }

PageHost& Pages() {
  static PageHost pages = HostPages();
  return pages;
}

}  // namespace analyra

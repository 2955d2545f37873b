// The plan append's control call for the tests and the stand-in host (schemora/testing.h).
#include "libs/sheet/sheet_host.h"
#include "planappend/append_page_copy.h"
#include "schemora/testing.h"

int SchemoraAppendCopyPage(int field, int page, const char* facility) {
  return schemora::AppendCopyOnePage(schemora::MainWindow(), facility, field, page);
}

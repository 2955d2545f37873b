// The control calls of include/listora/testing.h.
#include <listora/testing.h>

#include "common/pages/page_runs.h"
#include "store/list_page_store.h"

WIN32_API int ListoraSetPrintRun(int on) {
  common::SetPageRunBusy(on != 0);
  return 0;
}

WIN32_API int ListoraStoreUnit(void) { return listora::Store().unit; }
WIN32_API int ListoraStoreWritable(void) { return listora::Store().writable ? 1 : 0; }

// The registry engine's document store calls, as they are while its store reader is missing.
#include "document_store.h"

#include <string.h>

#include "document_list.h"
#include "libs/drawmodule/command_rows.h"

namespace planora {

int OpenDocumentDataStore(int) {
  drawmodule::ReportNotBuilt(13761, "attached documents store \"Document.Dat\"");
  return 1;
}

void LoadDocumentRecord(int) { EmptyDocumentRecord(Documents().record); }

void LoadDocumentOrder() {
  DocumentList& d = Documents();
  d.count = 0;
  memset(d.order, 0, sizeof d.order);
  d.currentIndex = 0;
  d.currentElement = 1;
}

}  // namespace planora

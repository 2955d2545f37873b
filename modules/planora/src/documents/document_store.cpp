// The attached documents store opened and read through the registry engine's reader.
#include "document_store.h"

#include <string.h>

#include "document_list.h"
#include "libs/planregistry/document_store.h"

namespace planora {

int OpenDocumentDataStore(int onlyExisting) {
  DocumentList& d = Documents();
  d.count = 0;
  if (d.storeOpen) return 0;
  d.editable[0] = d.editable[1] = 0;
  bool writable = false;
  if (planregistry::OpenDocumentStore(onlyExisting, &writable) != 0) return 1;
  d.storeOpen = 1;
  d.editable[0] = d.editable[1] = writable ? 1 : 0;
  return 0;
}

void LoadDocumentRecord(int element) {
  DocumentList& d = Documents();
  if (d.storeOpen) {
    planregistry::ReadDocumentRecord(element, d.record);
    d.recordChanged = 0;
  } else {
    EmptyDocumentRecord(d.record);
  }
}

void LoadDocumentOrder() {
  DocumentList& d = Documents();
  d.count = 0;
  memset(d.order, 0, sizeof d.order);
  bool damaged = false;
  if (d.storeOpen) d.count = planregistry::LoadDocumentList(d.order, &damaged);
  d.orderDamaged = damaged ? 1 : 0;
  d.currentIndex = 0;
  d.currentElement = d.count > 0 ? d.order[0] : 1;
}

}  // namespace planora

// The registry engine's reading of the attached documents store ("Document" ".Dat" of the field,
// Tabulon unit 15): open or create, the document record of an element, the count and order list.
// The engine's reader (libs/planregistry/document_store.h) does the opening and the reading.
#pragma once

namespace planora {

// 0 when the store is open (its plan stamp data location pointed at unit 15, level 1, segment 2);
// non-zero when it cannot be had. onlyExisting: a missing store is not created.
int OpenDocumentDataStore(int onlyExisting);
// The current record emptied, then read from segment 1 of the element while the store is open.
void LoadDocumentRecord(int element);
// Count and order list cleared, then read while the store is open; element 1 current.
void LoadDocumentOrder();

}  // namespace planora

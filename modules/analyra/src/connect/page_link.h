// A page or field connection followed to its partner through the page connection file of its own
// field or of the target field ("PageWire.Inf"). The records of a field's file are read once per
// run and kept until the run writes that file again: the answers are those of a scan of the file
// for every link.
#pragma once

#include <vector>

#include "libs/pageconnect/page_connect_record.h"

namespace analyra {

// The page connection cell at (column, row): its partner's stored resolution (same field), a
// field exit (6), no partner (7, message 615), a cable result across fields (1) or a field link
// (9). The outputs are those of ResolveWireEnd; wireType is the type of the drawn wire line that
// reached the cell (0 for grid wire).
int ResolvePageLink(int column, int row, int* a, int* b, char* name, char* text, int page, int* c, int wireType);

// The records of a field's file on the grid (read when first asked for in the run); *result the
// reader's (pageconnect::PageConnectRead).
const std::vector<pageconnect::PageConnectRecord>& PageLinkRecords(int field, int* result);
// Whether the records are kept for the run (the default) or read from the file for every link
// followed, as a scan of the file per link would: the answers are the same either way.
bool& PageLinkRecordsKept();
// Forgets the records kept of a field (after the run wrote its file), or of every field (-1).
void ForgetPageLinkRecords(int field);
// The path of a field's "PageWire.Inf" (the field made current for the call).
void PageWireFilePath(int field, char* out, int size);

// What the resolution reads of the sheet and the plan, one entry each so that a test can give its
// own: the two connection texts of a page connection at the cell (first, second; 128 bytes each,
// the drawing-data address switched to the sheet by the caller), and the name of a wire type (33
// bytes; type 0 included), from the plan's wire type table.
struct PageLinkTexts {
  void (*connectLabels)(int column, int row, char* first, char* second) = nullptr;
  void (*wireTypeName)(int type, char* name) = nullptr;
};
PageLinkTexts& PageLinkSources();

}  // namespace analyra

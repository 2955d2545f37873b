// The page upkeep after every change of the marks on a sheet: the sheet's records ordered so that
// the marks lie under the drawing, the page's mark word in the page-marks table and the page's
// context line in the page-title buffer (both in Ond).
#pragma once

#include <stdint.h>

#include <hubrix/page_services.h>

namespace hubrix {

// The result callback of the last marker command (1 context line, 2 mark word, 4 delete on all
// pages); kept until the next command.
MarkeredResultCallback& MarkerResultCallback();
// Calls the stored callback with the flags, when there is one and a flag is set.
void ReportMarkerResult(int flags);

// The mark word of the current sheet; with store 1 it is also stored for the current page and the
// context line refreshed, and the callback told what changed.
int32_t ComputePageMarkerMask(int store);
// Moves every record of `code` that lies before `end` to the end of the sheet; ORs its bit into
// *mask.
void MoveMarkerRecordsToEnd(int code, int32_t* mask, char* end);
// Copies the sheet's context texts (text records of code 10001) into the paste store.
void CopyContextTextsToPasteStore();

}  // namespace hubrix

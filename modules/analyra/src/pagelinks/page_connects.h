// Step 2 of the analysis: the page and field connection elements of the current field (one-cell
// symbols of cell code 506). Each element is resolved (what its own wire reaches), numbered,
// paired with the element it points to and checked; the new numbers and targets go to the pages
// through their work files, and the field gets a fresh "PageWire.Inf".
#pragma once

#include <vector>

#include "libs/pageconnect/page_connect_record.h"

namespace analyra {

// The field's elements in memory, in page order and on a page row by row from the top.
std::vector<pageconnect::PageConnectRecord>& PageConnectList();

// "Lapkapcsolat alaphelyzet........" and an empty list.
void ResetPageConnectList();
// Every element of the loaded page resolved and recorded.
void AnalysePageConnections(int page);
void AnalysePageConnectCell(int page, int rowTimes80, int column, int row);
// The record of one element from its grid fields, its wire end and texts, appended to the list
// (message 705 and the record dropped when the list holds 4096).
void AddPageConnectRecord(int page, int column, int row, int targetField, int targetPage, int targetColumn,
                          int targetRow, int code, int a, int b, const char* name, const char* text, int c,
                          const char* farEndText, int wireType, int device, int part, int connection, int place,
                          int panel, int ownNumber, const char* label, int to);
// After the page loop over the field's pages: the numbering, the matching, the work lines, the
// list file and the number register; nothing is written when the run was stopped before the work
// lines.
void FinishPageConnects(int pages);
void NumberPageConnects();
void MatchPageConnects();
// The kind 3 lines of the changed records, page by page.
void WritePageConnectWorkLines(int pages);
// The field's "PageWire.Inf" from the list (written beside the old one and renamed over it), the
// changed flags cleared; the resolution forgets the field's records it kept.
void WritePageWireFile();

// What the collection takes from steps built elsewhere: both ends of the cable core at a cable
// mark (the cable references') and the field's first cable number. Until they are set the far-end
// text stays empty and cable numbers are shown as stored.
struct CableCoreSide {
  int kind = 0;        // -5 the link side, -3 a device connection, -4 a screw point, above 0 a terminal's number
  char name[17] = {};  // device designation
  char text[9] = {};   // connection name; for a screw point byte 0 the bus wire
  int panel = 0, textKind = 0, level = 0;
};
struct CableCoreEnds {
  CableCoreSide start, end;
};
struct PageConnectSources {
  bool (*cableMarkEnds)(int column, int row, CableCoreEnds* ends) = nullptr;
  int (*firstCableNumber)(int field) = nullptr;
};
PageConnectSources& PageConnectInputs();
// The far-end text of a core (27 bytes): the side that is not the link side, or empty.
void CableFarEndText(const CableCoreEnds& ends, int placeNumber, char* out);

}  // namespace analyra

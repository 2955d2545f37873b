// Step 4 of the analysis: the screw connection points of the field in "FitConnect.Inf". A screw
// connection point is a connection-point cell without symbol of drawing type 1 on a bus wire; each
// gets one record with its place, panel, bus wire and cell and up to four connections its wires
// reach. The file is made over the pages and written after the last one (lists/flat_list_writer.h).
#pragma once

#include "libs/fieldlists/flat_list_records.h"

namespace analyra {

void ResetFitConnectList(int pageCount);
void CollectPageFitConnects(int page);
// One cell of the loaded page: a screw point's record appended.
void CollectFitConnect(int page, int rowTimes80, int column, int row);
// One wire result into the record's first empty slot; 1 when the record is full (748).
int AddFitConnectConnection(fieldlists::FitConnectRecord* record, int result, int column, int row, int a, int b,
                            const char* name, const char* text, int page, int c);
// Writes the list collected so far; false when it failed.
bool WriteFitConnectList();

}  // namespace analyra

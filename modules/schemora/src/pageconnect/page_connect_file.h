// The circuit module's use of the field's page connection file ("PageWire.Inf", its record and
// versions in libs/pageconnect): the analysis writes it; the circuit module reads it and keeps one
// element's record current when a link is made or removed on the sheet (the other bytes of a
// record belong to the analysis and are kept).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <windows.h>

#include "libs/pageconnect/page_connect_record.h"

namespace schemora {

using pageconnect::kPageConnectFileExtension;
using pageconnect::kPageConnectFileName;
using pageconnect::kPageConnectHeader;
using pageconnect::kPageConnectHeaderBytes;
using pageconnect::kPageConnectRecordBytes;
using pageconnect::PageConnectRecord;
using pageconnect::PageConnectRecordSize;
using pageconnect::UpgradePageConnectRecord;

// The element's record of the field's file found by page, column and row. Read mode (write 0)
// fills the designation (72 bytes), place text (at least 56 bytes) and place field from it; write
// mode also sets its target and partner number, or appends a record for an element the file does
// not hold (creating the file when it is missing). 1 when the file was read (and written), 0 on a
// failure: messages 131 (cannot open or write), 132 (not a page connection file) and 142 (an older
// version, never written) with the messages flag.
int WritePageConnectRecord(HWND owner, int field, int messages, int write, char* designation, char* placeText,
                           int* placeField, int page, int column, int row, int targetField, int targetPage,
                           int targetColumn, int targetRow, int ownNumber, const char* name, int partnerNumber);

// The path of a field's page connection file (MAX_PATH bytes).
void PageConnectFilePath(int field, char* out);

// Every whole record of the field's file, older ones upgraded, in file order (a short last record
// ends the list). 0 when read, 1 when the file is missing, empty or cannot be read, 2 when its
// header is none of the versions; *recordSize gets the file's record size.
using pageconnect::kPageConnectForeign;
using pageconnect::kPageConnectMissing;
using pageconnect::kPageConnectRead;
int ReadPageConnectRecords(int field, std::vector<PageConnectRecord>* records, int* recordSize);
// A page connection file message (stop icon) with "(%i.) " and the field's sign and id.
void ReportPageConnectFile(HWND owner, int message, int field);
// The same with OK and Cancel: true for OK.
int AskPageConnectFile(HWND owner, int message, int field);

}  // namespace schemora

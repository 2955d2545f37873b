// The texts written beside a page connection element on the sheet, found again among the sheet's
// text records by their graphic type and their distance from the cell's point: the element's
// connection name (graphic type 20004, within 4.75 in x and y). Read only; the caller has the
// sheet's drawing records current (DrawingDataAdress 1).
#pragma once

namespace pageconnect {

constexpr int kConnectNameText = 20004;
constexpr int kConnectNameBytes = 64;
constexpr double kConnectNameReach = 4.75;

// The text record of the graphic type nearest the cell's point within reach in x and y, null for
// none. The walk of the records is left after the last record.
char* FindNearestTextRecord(int column, int row, int graphicType, double reach);
// Makes the record current and reads it into the host's element buffer; false when it is no text
// record of the current store.
bool ReadTextRecord(char* record);
// The element buffer's text into out (size bytes): at most size - 1 characters, terminated.
void CopyElementText(char* out, int size);
// The connection name written at the element into text (64 bytes); empty and false when none.
bool ReadConnectNameAtCell(int column, int row, char* text);

}  // namespace pageconnect

// The texts written beside a page connection element on the sheet, found again among the sheet's
// text records by their graphic type and their distance from the cell's point: the element's
// connection name (graphic type 20004, within 4.75 in x and y) and its two connection texts
// (20002 and 20003, or 20001 of the older layout for either, within 2.5 of their anchors). Read
// only; the caller has the sheet's drawing records current (DrawingDataAdress 1).
#pragma once

#include <drawcore.h>

namespace pageconnect {

constexpr int kConnectTextOld = 20001;
constexpr int kConnectTextFirst = 20002;
constexpr int kConnectTextSecond = 20003;
constexpr int kConnectTextBytes = 128;
constexpr double kConnectTextReach = 2.5;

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

// The anchors of the two connection texts of an element of the rotation (LOG_Halo bits 18-19):
// 3 units above and below the cell's point at 90 and 270 degrees, left and right of it otherwise.
void ConnectTextAnchors(int column, int row, int rotation, DrawPoint* first, DrawPoint* second);
// Which connection text a text record of the graphic type at the point is: 1 the first, 2 the
// second, 0 neither.
int ConnectTextSlot(int graphicType, const DrawPoint& at, const DrawPoint& first, const DrawPoint& second);
// The two connection texts of the element (128 bytes each; empty when none).
void ReadConnectTextsAtCell(int column, int row, int rotation, char* first, char* second);

}  // namespace pageconnect

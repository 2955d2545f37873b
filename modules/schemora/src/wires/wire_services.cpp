// The wire commands' services (see wire_services.h): the connection texts of pageconnect/, the
// drawn wire lines of this folder; the wire lines of an area are still to come.
#include "wires/wire_services.h"

#include "devices/box_resize.h"
#include "libs/sheet/wire_steps.h"
#include "wires/wire_lines.h"

namespace schemora {

// pageconnect/ (declared here, not included, so that wires/ stays below the folder that uses it).
void DrawCellConnectTexts(int column, int row, char* text1, char* text2, int writeFlag, int deleteFlag, int drawFlag,
                          int highlightFlag, int drawMode);
char* FindConnectTextRecordAtCell(int column, int row, int readFlag, int deleteFlag);

namespace {

// The connection texts of a connection element drawn, or (with the element going) erased and
// deleted.
void ConnectTexts(int column, int row, int flags, int mode) {
  char first[128], second[128];
  const int erase = flags == kConnectTextsErase ? 1 : 0;
  DrawCellConnectTexts(column, row, first, second, 0, erase, 1, 0, mode);
}
int ConnectTextRecord(int column, int row, int readFlag, int deleteFlag) {
  return FindConnectTextRecordAtCell(column, row, readFlag, deleteFlag) ? 1 : 0;
}

}  // namespace

WireServices& WireCommandServices() {
  static WireServices services = {ConnectTexts, ConnectTextRecord, DrawPotencialSignsAlongLine,
                                   DeleteWireLineRecordsInArea,
                                   JoinWireLinesAtCells};
  return services;
}

int DeleteWireLinesInArea(double x1, double y1, double x2, double y2) {
  return WireCommandServices().deleteWireLinesInArea(x1, y1, x2, y2);
}

}  // namespace schemora

// The attribute rows of an optical cable (see optical_cable_rows.h).
#include "elementtool/optical_cable_rows.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/optical_terminals.h>

#include "cables/cable_panels.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_records.h"
#include "elementtool/attribute_rows.h"

namespace schemora {

namespace {

// Turns the optical part of the shared cable record into attribute rows, so that record must hold
// the wanted cable before the call. The record's flags decide how far the rows go: fibre rows,
// then connector rows, then a closing heading. Small helpers build the heading and connector rows
// and append them to the caller's list.
constexpr int kOpticalHeading = 1594, kFibreSize = 1579, kFibreWave = 1581;
constexpr int kConnectorsHeading = 1599, kConnectorWord = 1601, kClosingHeading = 1600;
constexpr int kEndOne = 412, kEndTwo = 413;
constexpr int kFibreHostText = 2444;
constexpr uint32_t kPlainRow = 0, kLastRow = 2;

// A heading has a label and an empty value.
void OpticalHeadingRow(HWND list, ListControlDesc& desc, uint32_t flags, int id) {
  char label[300];
  SharedRowLabel(id, label, sizeof label);
  AddAttributeRow(list, desc, flags, label, "");
}

// "T412 -T1601" and "type/nature" of the end's connector.
void ConnectorRow(HWND list, ListControlDesc& desc, uint32_t flags, int labelId, const CableEndAccessories& end) {
  char name[260], word[260], label[540];
  SharedRowText(labelId, name, sizeof name);
  SharedRowText(kConnectorWord, word, sizeof word);
  snprintf(label, sizeof label, "%s -%s", name, word);
  OpticalJackDescription jack{};
  // The jack code is stored as raw bytes in the cable end and is copied into the structure that
  // the text lookup takes.
  memcpy(&jack, end.JackCode, sizeof jack);
  char type[256] = {}, nature[256] = {}, value[520];
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  snprintf(value, sizeof value, "%s/%s", type, nature);
  AddAttributeRow(list, desc, flags, label, value);
}

}  // namespace

// Flags 3 (optical, connectors) give seven rows: heading, three fibre rows, heading and two ends.
// Flags 11 add the closing heading as an eighth.
void AddOpticalCableRows(HWND list, ListControlDesc& desc, int swapped) {
  const CableRecord& r = WorkCable().record;
  if (!list || !(r.flags & kCableOptical)) return;
  OpticalHeadingRow(list, desc, kRowHeading, kOpticalHeading);

  AddAttributeRow(list, desc, kPlainRow, HostText(kFibreHostText), FibreTexts(r.type_data, 0).c_str());
  char label[300];
  SharedRowLabel(kFibreSize, label, sizeof label);
  AddAttributeRow(list, desc, kPlainRow, label, FibreTexts(r.type_data, 1).c_str());
  SharedRowLabel(kFibreWave, label, sizeof label);
  AddAttributeRow(list, desc, kLastRow, label, FibreTexts(r.type_data, 2).c_str());

  // Without connectors the wavelength row, already flagged as last, ends the list.
  if (!(r.flags & kCableConnectors)) return;
  OpticalHeadingRow(list, desc, kRowHeading, kConnectorsHeading);
  CableEndAccessories ends[2];
  memcpy(ends, r.end_points, sizeof ends);
  const bool closing = (r.flags & kCableClosingGroup) != 0;
  // Only the data changes sides: the first row keeps label 412 and, when swapped, shows the
  // connector of ends[1].
  ConnectorRow(list, desc, kPlainRow, kEndOne, ends[swapped ? 1 : 0]);
  ConnectorRow(list, desc, closing ? kPlainRow : kLastRow, kEndTwo, ends[swapped ? 0 : 1]);
  if (closing) OpticalHeadingRow(list, desc, kRowClosingHeading, kClosingHeading);
}

}  // namespace schemora

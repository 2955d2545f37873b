// A device made typeless (see device_type_change.h).
#include "device_type_change.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "device_identity_texts.h"
#include "device_record_ops.h"
#include "device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "sub_device_structure.h"

namespace schemora {

// Turns the current device into a typeless one: the user is asked how much to keep, the part and
// terminal tables are merged with the model's defaults, the type and nominal references are
// cleared and the dialog is refreshed. The defaults come from resetting the live records, so these
// are saved, reset, copied and restored before the merge. PartMatches receives the symbols of the
// placed parts on the way. A return of 1 means the device was left as it was, 0 that it is now
// typeless.
const char kTypelessName[] = "T\xedpus n\xe9lk\xfcl";

namespace {

constexpr int kKeepPartsQuestion = 407;
const char kKeepNominalQuestion[] = "A t\xedpus n\xe9lk\xfcli k\xe9sz\xfcl\xe9k megtartsa a n\xe9vleges adatokat?";

// Counts from the record bound loops over fixed tables, so they are forced into range: -3 becomes
// 0.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

bool AnyPartPlaced() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int i = 0; i < Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i)
    if (common::CurrentParts().parts[i].state == 2) return true;
  for (const DeviceBoxPart& b : common::CurrentBoxes().boxes)
    if (b.state == 2) return true;
  return false;
}

struct Records {
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
};

}  // namespace

PartMatchMaps& PartMatches() {
  static PartMatchMaps maps;
  return maps;
}

// The typeless defaults are made by the model's reset on the current records, which are kept
// aside meanwhile; then the kept parts go back over the defaults as the answer says.
int MakeDeviceTypeless(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  if (w.typeReference <= 0) {
    ReportNotBuilt(10304, "typeless device settings \"ShowTypelessDeviceSettings\"");
    return 1;
  }
  const int oldParts = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  const int oldPoints = Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS);
  // With no parts and no terminal points there is nothing to ask about, and the No path applies.
  int answer = IDNO;
  if (oldParts > 0 || oldPoints > 0) {
    if (!AnyPartPlaced() && w.nominalReference > 0)
      answer = StrovanBoxQuestion(dialog, Resources(), 0, kKeepNominalQuestion, 16, 3);
    else
      answer = StrovanBoxQuestion(dialog, Resources(), kKeepPartsQuestion, "", 16, 3);
    if (answer == IDCANCEL || answer == 0) return 1;
  }
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  std::unique_ptr<Records> defaults(new (std::nothrow) Records);
  // Leaves before the reset below, so a failed allocation does not touch the records.
  if (!kept || !defaults) return 1;
  common::DeviceModelState& s = common::Devices();
  kept->work = s.work, kept->parts = s.parts, kept->boxes = s.boxes;
  // This overwrites the live records, so kept must be filled before it and put back before the
  // parts are read again.
  ResetDeviceWorkRecords(1, 1, 1);
  defaults->work = s.work, defaults->parts = s.parts, defaults->boxes = s.boxes;
  s.work = kept->work, s.parts = kept->parts, s.boxes = kept->boxes;

  PartMatchMaps& maps = PartMatches();
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) maps.taken[i] = maps.newToOld[i] = maps.symbolKey[i] = -1;
  DevicePartRecord* parts = s.parts.parts;
  // If part 1 of 3 is placed with symbol 57, taken[1] and symbolKey[1] become 57 and newToOld[1]
  // becomes 1; entries 0 and 2 stay -1.
  for (int i = 0; i < oldParts; ++i)
    if (parts[i].state == 2) {
      maps.symbolKey[i] = maps.taken[i] = parts[i].symbolNumber;
      maps.newToOld[i] = static_cast<int16_t>(i);
    }
  // Without a Yes an unplaced part falls back to its default whole, while a placed one loses only
  // its connection list, free text and terminal names.
  if (answer != IDYES) {
    for (int i = 0; i < oldParts; ++i) {
      DevicePartRecord& p = parts[i];
      const DevicePartRecord& def = defaults->parts.parts[i];
      if (p.state != 2) {
        p = def;
        continue;
      }
      memcpy(p.connectionList, def.connectionList, sizeof p.connectionList);
      memcpy(p.freeText, def.freeText, sizeof p.freeText);
      for (int k = 0; k < DEVICE_PART_TERMINALS; ++k)
        memcpy(p.terminals[k].name, def.terminals[k].name, sizeof p.terminals[k].name);
    }
    for (int j = 0; j < oldPoints; ++j) {
      DeviceTerminalPoint& t = s.boxes.points[j];
      const DeviceTerminalPoint& def = defaults->boxes.points[j];
      memcpy(t.name, def.name, sizeof t.name);
      memcpy(t.description, def.description, sizeof t.description);
    }
  }
  // The counts are raised to the full table sizes below, so entries past the old counts would come
  // into use with stale content if they were not set here.
  for (int i = oldParts; i < DEVICE_SYMBOL_PARTS; ++i) parts[i] = defaults->parts.parts[i];
  for (int j = oldPoints; j < DEVICE_TERMINAL_POINTS; ++j) s.boxes.points[j] = defaults->boxes.points[j];

  ClearSubDeviceStructure(&w);
  if (answer != IDYES) {
    memset(w.nominalText, 0, sizeof w.nominalText);
    memset(d.nominalText, 0, sizeof d.nominalText);
    memset(w.attributeTexts, 0, sizeof w.attributeTexts);
    memset(d.nominalNames, 0, sizeof d.nominalNames);
  }
  memset(w.typeSource, 0, sizeof w.typeSource);
  memset(w.typeName, 0, sizeof w.typeName);
  snprintf(w.typeName, sizeof w.typeName, "%s", kTypelessName);
  snprintf(d.typeName, sizeof d.typeName, "%s", kTypelessName);
  w.symbolPartCount = DEVICE_SYMBOL_PARTS;
  w.terminalPointCount = DEVICE_TERMINAL_POINTS;
  // The -1 also makes a repeated call stop at the first check.
  w.typeReference = -1;
  w.nominalReference = -1;
  d.typeNumber = -1;
  d.nominalNumber = -1;
  d.structureChanged = 1;
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = 1;

  // Without a dialog the records are changed all the same. The display comes last because it shows
  // the texts just cleared or kept.
  if (dialog) {
    ShowDeviceTypeAndMaker(dialog);
    SetNominalDataLabels(dialog, w.attributeTexts, 1628, 1629, 1630);
    ShowNominalDataValues(dialog, d.nominalText);
  }
  return 0;
}

}  // namespace schemora

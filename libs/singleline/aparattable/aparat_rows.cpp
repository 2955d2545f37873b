// The device rows of the main apparatus tables (see aparat_rows.h).
#include "libs/singleline/aparattable/aparat_rows.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"

namespace linova {
namespace {

// Builds the in-memory device rows of the open field and writes edits back. Collection gathers
// device and group numbers from the sign groups, then reads each device record into the shared
// current-device buffer and turns it into a row, taking name and attribute texts from a master
// database. The rows live in one static store that the placement code counts by table group and
// clears when a placement ends. Saving compares each row with the values stored at reading, so it
// must run while the collected rows are still there.
constexpr int kAparatProgressControl = 1670;
constexpr int kAparatLocalDeviceUnit = 2;
constexpr int kAparatMakerDeviceKind = 5;
constexpr int kAparatFirstCertifiedUnit = 17, kAparatLastCertifiedUnit = 127;

// Zero-fills the whole field before copying, so the tail holds no stale bytes and the text always
// ends in a zero; a longer text is cut to N - 1 bytes and null leaves the field empty.
template <size_t N>
void SetAparatText(char (&field)[N], const char* text) {
  memset(field, 0, N);
  if (text) memcpy(field, text, strnlen(text, N - 1));
}
// For record fields that may lack a terminator: the scan stops one byte short of the smaller
// array. Between two 31-byte fields at most 30 characters are copied.
template <size_t N, size_t M>
void SetAparatBytes(char (&field)[N], const char (&from)[M]) {
  memset(field, 0, N);
  memcpy(field, from, strnlen(from, (N < M ? N : M) - 1));
}

// The 255 in storedTableGroup is what makes saving skip the row, even if tableGroup is edited
// later; as a group number it lies outside 1..26, so the group recount ignores it too.
void MarkAparatRowUnread(MainAparatRow* r) {
  r->tableGroup = r->storedTableGroup = kUnreadAparatRow;
  SetAparatText(r->fieldText, "=?");
  SetAparatText(r->placeText, "+?");
  SetAparatText(r->designation, "-?");
  SetAparatText(r->name, "?");
  SetAparatText(r->type, "?");
  SetAparatText(r->text, "?");
  SetAparatText(r->storedText, "?");
}

// The device master database of a type: the maker's certified one, else the local "Keszulek"
// (opened once for the build). -1 when none.
struct AparatDatabases {
  // Remembers a failed opening as well, so a missing local database is tried once and not again
  // for each device.
  bool localTried = false;
  bool localOpen = false;
  int UnitFor(const DeviceWorkRecord& w) {
    char maker[sizeof w.typeSource + 1] = {0};
    memcpy(maker, w.typeSource, sizeof w.typeSource);
    if (maker[0]) {
      const int unit = UnitNumber_From_ManufacturerName(nullptr, maker, kAparatLocalDeviceUnit, kAparatMakerDeviceKind);
      // A record that names a maker never falls back to the local database: a unit outside 17..127
      // gives -1, and the row then gets "-" as its name.
      return unit >= kAparatFirstCertifiedUnit && unit <= kAparatLastCertifiedUnit ? unit : -1;
    }
    if (!localTried) {
      localTried = true;
      localOpen = OpenMasterDataFile(kAparatLocalDeviceUnit, nullptr, MASTERDATA_DEVICES, "Keszulek",
                                     common::kDeviceSignature, 0) >= 0;
    }
    return localOpen ? kAparatLocalDeviceUnit : -1;
  }
  // Closes the local unit only if this object opened it, on leaving the collecting function.
  ~AparatDatabases() {
    if (localOpen) DataBaseUnitClose(kAparatLocalDeviceUnit);
  }
};

// Expects a zeroed row, since attribute slots without a text are not written here. The record is
// the shared current-device buffer, so its values must be copied out before another device is
// read.
void FillAparatRow(MainAparatRow* r, const DeviceWorkRecord& w, AparatDatabases& databases) {
  r->place = static_cast<uint8_t>(w.placeNumber);
  r->placeSub = static_cast<uint8_t>(w.panelNumber);
  r->tableGroup = r->storedTableGroup = w.flags[2];
  r->typeNumber = w.typeReference;
  r->secondNumber = w.nominalReference;
  char text[96] = {0};
  snprintf(text, sizeof text, "-%.*s", static_cast<int>(sizeof w.designation), w.designation);
  SetAparatText(r->designation, text);
  SetAparatBytes(r->type, w.typeName);
  SetAparatBytes(r->text, w.deviceName);
  SetAparatBytes(r->storedText, w.deviceName);
  char nominal[sizeof w.nominalText + 1] = {0};
  memcpy(nominal, w.nominalText, sizeof w.nominalText);
  SplitNominalValues(nominal, r->nominal[0], r->nominal[1], r->nominal[2]);
  // Place numbers are 1-based and 0 means no place, which leaves the field number 0; the
  // designation helpers below take the number less one.
  const MountingPlaceRecord* place = w.placeNumber >= 1 ? common::PlaceAt(w.placeNumber) : nullptr;
  r->field = place ? place->field_number : 0;
  char field[260] = {0};
  AppendFieldDesignation(field, w.placeNumber - 1, 1);
  SetAparatText(r->fieldText, field);
  char placeText[260] = {0};
  AppendPlaceDesignation(placeText, w.placeNumber - 1, w.panelNumber, 1);
  SetAparatText(r->placeText, placeText);

  // The name and the attribute texts of the type; a nominal value stays only where the type has
  // an attribute text for it.
  const int unit = w.typeReference > 0 ? databases.UnitFor(w) : -1;
  char attributes[3][21] = {};
  if (unit >= kAparatLocalDeviceUnit && ReadTypeParentTexts(unit, w.typeReference, r->name, attributes)) {
    for (int k = 0; k < 3; ++k) {
      // An empty text or one starting with "?" counts as no attribute. With the texts "In", "?"
      // and "", only the first nominal value survives and the other two are cleared.
      const bool named = attributes[k][0] && attributes[k][0] != '?';
      if (named)
        memcpy(r->attributes[k], attributes[k], sizeof r->attributes[k]);
      else
        memset(r->nominal[k], 0, sizeof r->nominal[k]);
    }
  } else {
    SetAparatText(r->name, "-");
    for (auto& value : r->nominal) memset(value, 0, sizeof value);
  }
}

}  // namespace

MainAparatRows& AparatRows() {
  static MainAparatRows rows;
  return rows;
}

// Works in two passes: the first fixes the number of rows, the second fills them in place, so row
// pointers stay valid while records are read.
int CollectMainAparatRows(HWND dialog) {
  MainAparatRows& all = AparatRows();
  all.rows.clear();
  all.leftOut = 0;
  const int unit = common::Stores().fieldUnit;
  BeginWaitCursor();
  // The devices first (the group reads reuse the model's group buffer), then their records.
  struct Entry {
    int16_t device, group;
  };
  std::vector<Entry> entries;
  ReadGroupIndexTable(unit);
  const common::DeviceModelState& m = common::Devices();
  // The group elements are copied out before any group is read, so the loop below does not depend
  // on the model's code list staying unchanged.
  std::vector<int16_t> groups;
  for (int c = 0; c < m.codeCount; ++c) groups.push_back(m.codes[c].groupElement);
  for (int16_t group : groups) {
    if (ReadDeviceGroupItems(unit, group) < 0) continue;
    for (int i = 0; i < m.groupCount; ++i) {
      if (m.group[i].device <= 0) continue;
      // Past the bound the loop keeps counting instead of stopping, so the message gives the full
      // number: 4093 devices give 4090 rows and leftOut 3.
      if (static_cast<int>(entries.size()) >= kMostAparatRows) {
        ++all.leftOut;
        continue;
      }
      entries.push_back({static_cast<int16_t>(m.group[i].device), group});
    }
  }
  try {
    all.rows.assign(entries.size(), MainAparatRow());
  } catch (const std::bad_alloc&) {
    EndWaitCursor();
    SetMessageText("Out of memory: the device rows of the main apparatus tables");
    MessageLine(32000);
    return 1;
  }
  AparatDatabases databases;
  for (size_t i = 0; i < entries.size(); ++i) {
    MainAparatRow* r = &all.rows[i];
    memset(r, 0, sizeof *r);
    r->device = entries[i].device;
    r->signGroup = entries[i].group;
    // A failed read still keeps its row, with device and sign group already set, so rows and
    // entries stay matched by index.
    if (ReadDeviceWorkRecord(unit, r->device, 0, 0) < 0) {
      MarkAparatRowUnread(r);
      continue;
    }
    const DeviceWorkRecord& w = common::CurrentDevice();
    if (dialog) {
      char progress[32] = {0};
      snprintf(progress, sizeof progress, "-%.*s", static_cast<int>(sizeof w.designation), w.designation);
      SetDlgItemTextA(dialog, kAparatProgressControl, progress);
    }
    FillAparatRow(r, w, databases);
  }
  if (dialog) SetDlgItemTextA(dialog, kAparatProgressControl, "");
  if (all.leftOut > 0) {
    char line[160];
    // The literal is split after \xE1 because a hex escape takes every hex digit that follows;
    // joined, the "b" and "a" of "ba" would become part of the escape.
    snprintf(line, sizeof line, "%i k\xE9sz\xFCl\xE9k nem f\xE9rt a list\xE1" "ba (legfeljebb %i).", all.leftOut,
             kMostAparatRows);
    SetMessageText(line);
    MessageLine(32000);
  }
  EndWaitCursor();
  return 0;
}

int SaveMainAparatRows() {
  const int unit = common::Stores().fieldUnit;
  int written = 0;
  BeginWaitCursor();
  for (MainAparatRow& r : AparatRows().rows) {
    if (r.storedTableGroup == kUnreadAparatRow) continue;
    const bool groupChanged = r.tableGroup != r.storedTableGroup;
    // Compares all 31 bytes, not just up to the terminator, so an editor of the text must zero the
    // rest of the field or an unchanged text counts as changed.
    const bool textChanged = memcmp(r.text, r.storedText, sizeof r.text) != 0;
    if (!groupChanged && !textChanged) continue;
    // Reading again fills the shared buffer with this device's present record, so the fields not
    // set below are written back as they are. If the read fails, the stored values stay old and
    // the next save tries the row again.
    if (ReadDeviceWorkRecord(unit, r.device, 0, 0) < 0) continue;
    DeviceWorkRecord& w = common::CurrentDevice();
    r.storedTableGroup = r.tableGroup;
    w.flags[2] = r.tableGroup;
    if (textChanged) {
      memset(w.deviceName, 0, sizeof w.deviceName);
      // Copies at most one byte less than the field, so the zero from the clearing above remains
      // as terminator.
      memcpy(w.deviceName, r.text, strnlen(r.text, sizeof w.deviceName - 1));
      memcpy(r.storedText, r.text, sizeof r.storedText);
    }
    if (WriteDeviceWorkRecord(unit, r.device, 1, 0, 0) >= 0) ++written;
  }
  EndWaitCursor();
  return written;
}

}  // namespace linova

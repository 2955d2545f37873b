// The designations of a block's devices in the target plan (see block_devices.h).
#include "block_devices.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "blocks/block_data.h"
#include "blocks/block_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"

namespace schemora {
namespace {

constexpr int kGroupLevel = 2;
constexpr int kPrefixBytes = 4;

bool Advances(char c) { return (c >= '0' && c <= '8') || (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y'); }

void PrefixOf(const BlockDeviceEntry& e, char* out) {
  memcpy(out, e.work[0].designationCode, 3);
  out[3] = 0;
}

// The code table's entry of the prefix: its group element, or 0 when the prefix has none yet.
int FindPrefixEntry(const char* prefix) {
  const common::DeviceModelState& s = common::Devices();
  for (int i = 0; i < s.codeCount && i < DESIGNATION_CODES; ++i)
    if (strncmp(s.codes[i].code, prefix, 3) == 0) return s.codes[i].groupElement;
  return 0;
}

// The group of the prefix read (an empty one without an entry): false on a read error.
bool LoadPrefixGroup(const char* prefix, int* element) {
  *element = FindPrefixEntry(prefix);
  if (*element <= 0) {
    common::Devices().groupCount = 0;
    return true;
  }
  return ReadDeviceGroupItems(common::kFieldStoreUnit, *element) >= 0;
}

// The lowest number 1..256 that no designation of the group uses (the digits after the prefix).
int LowestFreeNumber(const char* prefix) {
  bool used[257] = {};
  const common::DeviceModelState& s = common::Devices();
  const size_t length = strlen(prefix);
  for (int i = 0; i < s.groupCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
    const char* d = s.group[i].designation;
    if (strncmp(d, prefix, length) != 0 || !isdigit(static_cast<unsigned char>(d[length]))) continue;
    const long n = strtol(d + length, nullptr, 10);
    if (n >= 1 && n <= 256) used[n] = true;
  }
  for (int n = 1; n <= 256; ++n)
    if (!used[n]) return n;
  return 0;
}

void SetDesignation(BlockDeviceEntry& e, const char* text) {
  for (DeviceWorkRecord& w : e.work) {
    memset(w.designation, 0, sizeof w.designation);
    CopyTextToField(w.designation, text, sizeof w.designation - 1);
  }
}

}  // namespace

int AdvanceDesignationPrefix(char* prefix) {
  char c[3] = {prefix[0], prefix[0] ? prefix[1] : '\0', prefix[0] && prefix[1] ? prefix[2] : '\0'};
  if (c[1] == 0 || c[2] == 0) {
    // A prefix of one or two characters grows by a letter.
    const size_t n = c[1] == 0 ? 1 : 2;
    prefix[n] = 'A';
    prefix[n + 1] = 0;
    return 0;
  }
  if (Advances(c[2])) ++c[2];
  else if (Advances(c[1])) ++c[1];
  else if (Advances(c[0])) ++c[0];
  else if (c[2] == '9') c[2] = 'A';
  else if (c[1] == '9' || c[0] == '9') c[1] = 'A';
  else if (c[2] == 'Z') c[2] = 'a';
  else if (c[1] == 'Z') c[1] = 'a';
  else if (c[0] == 'Z') c[0] = 'a';
  else if (c[2] == 'z') c[2] = '0';
  else if (c[1] == 'z' || c[0] == 'z') c[1] = '0';
  else {
    StrovanBoxQuestion(MainWindow(), Resources(), kMsgPrefixNotAdvanced, prefix, 16, 0);
    return 1;
  }
  memcpy(prefix, c, 3);
  prefix[3] = 0;
  return 0;
}

int NumberBlockDevicesOfPrefix(int start, int final) {
  BlockDataRecords& d = BlockData();
  if (!d.devices || start < 0 || start >= d.devices->count) return 1;
  common::DeviceModelState& s = common::Devices();
  char original[kPrefixBytes], prefix[kPrefixBytes];
  PrefixOf(*d.devices->entries[start], original);
  strcpy(prefix, original);
  int element = 0;
  if (!LoadPrefixGroup(prefix, &element)) return 1;
  bool numbered = false;
  auto writeGroup = [&]() {
    if (final && numbered && element > 0) WriteDeviceGroupItems(common::kFieldStoreUnit, element);
  };
  for (int k = start; k < d.devices->count && k < kBlockDevices; ++k) {
    BlockDeviceEntry& e = *d.devices->entries[k];
    char own[kPrefixBytes];
    PrefixOf(e, own);
    if ((e.numbered & 1) || strcmp(own, original) != 0) continue;
    for (;;) {
      if (element <= 0) {
        if (s.codeCount >= DESIGNATION_CODES) {
          StrovanBoxQuestion(MainWindow(), Resources(), kMsgNoFreePrefix, "", 16, 0);
          return 1;
        }
        int fresh = 0;
        if (DataBaseFirstEmpty(common::kFieldStoreUnit, kGroupLevel, 1, &fresh) < 0 || fresh <= 0) return 1;
        if (final) {
          if (DataBaseSetSegmens(common::kFieldStoreUnit, kGroupLevel, fresh, 2) < 0) return 1;
          DesignationCodeEntry& entry = s.codes[s.codeCount++];
          entry.groupElement = static_cast<int16_t>(fresh);
          memset(entry.code, 0, sizeof entry.code);
          memcpy(entry.code, prefix, 3);
          if (WriteGroupIndexTable(common::kFieldStoreUnit) < 0) return 1;
        }
        element = fresh;
        s.groupCount = 0;
      }
      if (s.groupCount < DESIGNATION_GROUP_ITEMS) break;
      // The prefix has used its numbers: the device moves on to the next prefix.
      writeGroup();
      numbered = false;
      if (AdvanceDesignationPrefix(prefix) != 0) return 1;
      if (!LoadPrefixGroup(prefix, &element)) return 1;
      for (DeviceWorkRecord& w : e.work) {
        memset(w.designationCode, 0, sizeof w.designationCode);
        memcpy(w.designationCode, prefix, 3);
      }
    }
    char designation[24];
    snprintf(designation, sizeof designation, "%s%-i", prefix, LowestFreeNumber(prefix));
    SetDesignation(e, designation);
    DesignationGroupItem& item = s.group[s.groupCount++];
    // The plan's device a placement made of it; before that its number in the block.
    item.device = e.element > 0 ? e.element : e.device;
    item.place = e.work[0].placeNumber;
    item.panel = e.work[0].panelNumber;
    memset(item.designation, 0, sizeof item.designation);
    CopyTextToField(item.designation, designation, sizeof item.designation - 1);
    e.numbered |= 1;
    numbered = true;
  }
  writeGroup();
  return 0;
}

int NumberBlockDevices(int final) {
  BlockDataRecords& d = BlockData();
  if (!Blocks().settings.identified || !d.devices || d.devices->count <= 0) return 0;
  // A plan without a code table yet has no codes; any other failure of the read ends here.
  const int read = ReadGroupIndexTable(common::kFieldStoreUnit);
  if (read < 0 && read != -TABULON_ERROR_NO_ELEMENT && read != -TABULON_ERROR_NO_SEGMENT) return read;
  for (int k = 0; k < d.devices->count && k < kBlockDevices; ++k)
    if (!(d.devices->entries[k]->numbered & 1) && NumberBlockDevicesOfPrefix(k, final) != 0) break;
  if (final)
    for (int k = 0; k < d.devices->count && k < kBlockDevices; ++k) d.devices->entries[k]->numbered &= ~1;
  return 0;
}

}  // namespace schemora

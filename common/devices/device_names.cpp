// Terminal names of the current device: the prefix of the sub-device that owns a part or a point,
// names composed with it, and the type texts of the device.
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/base/placeholder_texts.h"
#include "common/base/version_text.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "records/project_settings_record.h"

namespace common {

// Without settings names are still composed, with '/'; only a stored separator of 0 turns
// composing off.
char TerminalSeparator() {
  const ProjectSettingsRecord* s = Module().settings;
  return s ? s->sub_device_terminal_separator : '/';
}

// Fills all 9 bytes of out9. The cut flag covers only characters pushed out by the prefix, not
// those of a stored name beyond 8.
void ShownTerminalName(int index, int kind, const char* stored, char* out9, bool* cut) {
  char name[9] = {0};
  if (stored) strncpy(name, stored, 8);
  char prefix[7] = {0};
  bool lost = false;
  if (GetSubDevicePrefix(index, kind, prefix)) {
    lost = ComposeTerminalName(out9, prefix, name) != 0;
  } else {
    memcpy(out9, name, sizeof name);
  }
  if (cut) *cut = lost;
}

}  // namespace common

using namespace common;

int GetSubDevicePrefix(int index, int kind, char* out) {
  if (out) out[0] = 0;
  const DeviceWorkRecord& w = CurrentDevice();
  if (w.subTypeReferences[0] <= 0) return 0;
  int start = kind == 0 ? w.subFirstPart : w.subFirstPoint;
  // Parts and points before the first run belong to the device itself and have no prefix.
  if (index < start) return 0;
  // The sub-devices own consecutive runs of parts and points in their order; one without a run
  // does not move the start.
  for (int i = 0; i < DEVICE_SUB_DEVICES && w.subTypeReferences[i] > 0; ++i) {
    // With a first part of 2 and part counts 3, 0 and 2, parts 2 to 4 belong to the first
    // sub-device and 5 and 6 to the third.
    const int length = kind == 0 ? w.subPartCounts[i] : w.subPointCounts[i];
    if (length <= 0) continue;
    if (index < start + length) {
      // The owner is found, so an empty prefix ends the search instead of passing on to the next
      // sub-device.
      if (!w.subPrefixes[i][0]) return 0;
      if (out) {
        memset(out, 0, 7);
        strncpy(out, w.subPrefixes[i], 6);
      }
      return 1;
    }
    start += length;
  }
  return 0;
}

int ComposeTerminalName(char* out, const char* prefix, char* name) {
  if (!out) return 0;
  char own[9] = {0};
  if (name) {
    if (strlen(name) > 8) name[8] = 0;
    strncpy(own, name, 8);
  }
  const char separator = TerminalSeparator();
  if (!prefix || !prefix[0] || separator == 0) {
    memcpy(out, own, sizeof own);
    return 0;
  }
  char composed[9] = {0};
  size_t n = 0;
  // Prefix "ABCDEF" and name "12" give "ABCDEF/1" and the result 1, as the "2" is left over;
  // prefix "K1" gives "K1/12" and 0. With at most 6 prefix characters the separator always fits.
  for (size_t i = 0; prefix[i] && i < 6 && n < 8; ++i) composed[n++] = prefix[i];
  if (n < 8) composed[n++] = separator;
  size_t used = 0;
  while (own[used] && n < 8) composed[n++] = own[used++];
  // Composed in a local buffer first, so out may be the same buffer as name or prefix.
  memcpy(out, composed, sizeof composed);
  return own[used] ? 1 : 0;
}

void GetDeviceTypeTexts(char* typeName, int typed, char* nominal1, char* nominal2, char* nominal3, char* deviceName) {
  const DeviceWorkRecord& w = CurrentDevice();
  char values[3][NOMINAL_VALUE_BYTES] = {{0}};
  if (typed > 0) {
    if (typeName) SetSlot(typeName, sizeof w.typeName, std::string(w.typeName, strnlen(w.typeName, 36)).c_str());
    SplitNominalValues(w.nominalText, values[0], values[1], values[2]);
    // Nominal values count only with a nominal reference above 0, and a "?" is returned as empty.
    for (auto& v : values)
      if (w.nominalReference <= 0 || strcmp(v, "?") == 0) v[0] = 0;
    if (deviceName) SetSlot(deviceName, sizeof w.deviceName, std::string(w.deviceName, strnlen(w.deviceName, 30)).c_str());
  } else {
    if (typeName) SetSlot(typeName, sizeof w.typeName, common::Placeholders().typeless);
    if (deviceName) deviceName[0] = 0;
  }
  // The values start zeroed, so an untyped device clears these outputs. Null outputs are skipped;
  // the others receive the full slot, however short the text.
  char* outs[3] = {nominal1, nominal2, nominal3};
  for (int i = 0; i < 3; ++i)
    if (outs[i]) memcpy(outs[i], values[i], NOMINAL_VALUE_BYTES);
}

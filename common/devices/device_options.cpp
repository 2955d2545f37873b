// The option switches of the device dialogs and the five option bytes they are packed into, and
// the place and field parts of designation texts.
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/project_settings_record.h"

namespace common {

// Hands out one shared instance, created on the first call. Packing and unpacking both work on it,
// so the switches and their option bytes live side by side and each routine overwrites the other
// half.
DeviceOptionSwitches& DeviceOptions() {
  static DeviceOptionSwitches switches;
  return switches;
}

DeviceRoutineSwitches& DeviceRoutines() {
  static DeviceRoutineSwitches switches;
  return switches;
}

namespace {

// Entry i lands in bit i, so true, false, true gives 5. The count must not exceed 8, as the cast
// drops higher bits.
uint8_t PackBits(const bool* bits, int count) {
  uint8_t byte = 0;
  for (int i = 0; i < count; ++i)
    if (bits[i]) byte |= static_cast<uint8_t>(1u << i);
  return byte;
}

void UnpackBits(uint8_t byte, bool* bits, int count) {
  for (int i = 0; i < count; ++i) bits[i] = (byte >> i) & 1;
}

// Bits 0..2 and a position code in bits 3..7.
uint8_t PackPlaced(bool bit0, bool placed, bool vertical, int position) {
  // The mask keeps the position within its five bits: placed, vertical and position 6 give 2 + 4 +
  // 48 = 54, while position 32 would wrap to 0.
  return static_cast<uint8_t>((bit0 ? 1 : 0) | (placed ? 2 : 0) | (vertical ? 4 : 0) | ((position & 31) << 3));
}

// Stops at the width, so a field filled without a terminator is not read past its end.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

}  // namespace
}  // namespace common

using namespace common;

void PackBoxDeviceOptionFlags(void) {
  DeviceOptionSwitches& s = DeviceOptions();
  s.optionA = PackPlaced(s.drawSign, s.signPlaced, s.signVertical, s.signPosition);
  // Bit 0 of B is set while the page reference is switched off.
  s.optionB = PackPlaced(!s.drawPageReference, s.referencePlaced, s.referenceVertical, s.referencePosition);
  s.optionC = PackBits(s.pointDescription, 5);
  s.optionD = PackBits(s.pointSecondText, 5);
  s.optionE = PackBits(s.terminalTexts, 4);
}

void UnpackBoxDeviceOptionFlags(void) {
  DeviceOptionSwitches& s = DeviceOptions();
  s.drawSign = s.optionA & 1;
  s.signPlaced = (s.optionA >> 1) & 1;
  s.signVertical = (s.optionA >> 2) & 1;
  s.signPosition = s.optionA >> 3;
  // Inverted again to match the packing: a zero byte means the reference is drawn.
  s.drawPageReference = !(s.optionB & 1);
  s.referencePlaced = (s.optionB >> 1) & 1;
  s.referenceVertical = (s.optionB >> 2) & 1;
  s.referencePosition = s.optionB >> 3;
  UnpackBits(s.optionC, s.pointDescription, 5);
  UnpackBits(s.optionD, s.pointSecondText, 5);
  UnpackBits(s.optionE, s.terminalTexts, 4);
}

// Appends in place, so the buffer must already hold a terminated text and have room for the sign,
// place, separator and rail.
void AppendPlaceDesignation(char* text, int place, int rail, int withSign) {
  if (!text) return;
  if (withSign) AppendPlaceSign(text);
  // The place index counts from 0 but the lookup from 1; a negative index skips the lookup and
  // ends as asterisks.
  const MountingPlaceRecord* p = place >= 0 ? PlaceAt(place + 1) : nullptr;
  if (!p) {
    strcat(text, "****");
    return;
  }
  strcat(text, Field(p->designation, sizeof p->designation - 1).c_str());
  if (rail < 1 || rail > kMountingPlaceRails) return;
  const ProjectSettingsRecord* s = Module().settings;
  // The unsigned comparison lets signs above 127 count as printable; blanks, control characters or
  // missing settings fall back to the slash.
  const char separator[2] = {s && static_cast<unsigned char>(s->separator_sign) > ' ' ? s->separator_sign : '/', 0};
  strcat(text, separator);
  strcat(text, Field(p->rail_signs[rail - 1], sizeof p->rail_signs[rail - 1] - 1).c_str());
}

void AppendFieldDesignation(char* text, int place, int withSign) {
  if (!text) return;
  if (withSign) AppendFieldSign(text);
  const MountingPlaceRecord* p = place >= 0 ? PlaceAt(place + 1) : nullptr;
  // Field numbers count from 1, so 0 must be caught before the subtraction below.
  if (!p || p->field_number == 0) {
    strcat(text, "****");
    return;
  }
  const char* id = Stores().fieldTable.field_ids[p->field_number - 1];
  strcat(text, Field(id, 16).c_str());
}

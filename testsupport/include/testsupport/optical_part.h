// A placed symbol part of a device with optical ports, for the tests, the fuzz seeds and the
// facility's optical pages: its frame and each port at its offset from the part's origin, with
// the jack code and, for a fibre port, the fibre code.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "common/devices/device_records.h"

namespace testsupport {

struct OpticalPortSpec {
  const char* name;
  float x, y;
  bool fibre;
};

// Fibre nature 1, size 1, wave 1 and jack type 1, nature 1 unless given.
inline void SetOpticalPart(DevicePartRecord& part, const float (&rect)[4], std::initializer_list<OpticalPortSpec> ports,
                           int32_t jackCode = 1 | (1 << 16), int32_t fibreCode = 1 | (1 << 16), int32_t wave = 1) {
  part.symbolNumber = 1;
  part.state = 2;
  part.terminalCount = static_cast<int16_t>(ports.size());
  memcpy(part.rect, rect, sizeof rect);
  int t = 0;
  for (const OpticalPortSpec& port : ports) {
    part.terminals[t].x = port.x;
    part.terminals[t].y = port.y;
    snprintf(part.terminals[t].name, sizeof part.terminals[t].name, "%s", port.name);
    part.descriptions[t].jack.jackCode = jackCode;
    if (port.fibre) {
      part.descriptions[t].fibre.fibreCode = fibreCode;
      part.descriptions[t].fibre.wave = wave;
    }
    ++t;
  }
}

}  // namespace testsupport

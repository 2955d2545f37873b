// The device type change options (see type_change_options.h).
#include "libs/circuitsettings/type_change_options.h"

#include <stdint.h>

#include "common/base/user_ini.h"

namespace circuitsettings {

namespace {

struct TypeChangeOptionsRead {
  bool read = false;
  int32_t mode = 0;
};
TypeChangeOptionsRead& TypeChangeOptions() {
  static TypeChangeOptionsRead options;
  return options;
}

}  // namespace

int LoadDeviceTypeChangeMode() {
  TypeChangeOptionsRead& o = TypeChangeOptions();
  if (!o.read) {
    static const char kOptionsSection[] = "DeviceTypeChange";
    o.mode = 0;
    ExchangeUserIniFlag(kOptionsSection, "Connects", '+', &o.mode, 0, kMatchConnects);
    ExchangeUserIniFlag(kOptionsSection, "FrameID", '+', &o.mode, 0, kMatchFrameId);
    ExchangeUserIniFlag(kOptionsSection, "FrameSame", '+', &o.mode, 0, kMatchFrameSame);
    ExchangeUserIniFlag(kOptionsSection, "FrameReference", '+', &o.mode, 0, kMatchFrameReference);
    o.read = true;
  }
  return o.mode;
}

void ForgetDeviceTypeChangeMode() { TypeChangeOptions() = TypeChangeOptionsRead(); }

}  // namespace circuitsettings

// The screen point of a device dialog (the box device, device search and new-device dialogs),
// kept over the module's load and in User.ini's "Dialog-Positions" under one key for x and one
// for y.
#pragma once

#include "common/base/dialog_placement.h"

namespace schemora {

struct DialogPoint {
  int x = kUnsetWindowPosition, y = kUnsetWindowPosition;              // where the dialog was last
  int storedX = kUnsetWindowPosition, storedY = kUnsetWindowPosition;  // what User.ini holds
  bool read = false;

  // Read once for the load: unset where User.ini holds none, else held between the virtual
  // screen's left or top and the largest tracking size.
  void Read(const char* keyX, const char* keyY);
  // The point written where it differs from what User.ini holds; then that is what it holds.
  void Write(const char* keyX, const char* keyY);
};

}  // namespace schemora

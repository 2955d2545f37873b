// The device dialogs' remembered screen point in User.ini.
#include "devices/dialog_point.h"

#include <stdint.h>

#include <algorithm>

#include <windows.h>

#include "common/base/user_ini.h"

namespace schemora {
namespace {

constexpr char kPositions[] = "Dialog-Positions";

}  // namespace

void DialogPoint::Read(const char* keyX, const char* keyY) {
  if (read) return;
  read = true;
  int32_t readX = kUnsetWindowPosition, readY = kUnsetWindowPosition, dx = readX, dy = readY;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = std::max(GetSystemMetrics(SM_CXMAXTRACK), 1), height = std::max(GetSystemMetrics(SM_CYMAXTRACK), 1);
  ReadUserIniInt(kPositions, keyX, &readX, &dx, std::min(left, kUnsetWindowPosition), width);
  ReadUserIniInt(kPositions, keyY, &readY, &dy, std::min(top, kUnsetWindowPosition), height);
  x = storedX = readX;
  y = storedY = readY;
}

void DialogPoint::Write(const char* keyX, const char* keyY) {
  WriteUserIniInt(kPositions, keyX, storedX, x);
  WriteUserIniInt(kPositions, keyY, storedY, y);
  storedX = x;
  storedY = y;
}

}  // namespace schemora

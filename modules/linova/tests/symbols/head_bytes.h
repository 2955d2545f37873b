// Values at byte positions of a group head as the symbol tests read them back.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

namespace linovatest {

template <typename T>
T HeadValueAt(const std::vector<uint8_t>& head, int at) {
  T v{};
  if (at >= 0 && static_cast<size_t>(at) + sizeof v <= head.size()) memcpy(&v, head.data() + at, sizeof v);
  return v;
}
inline int32_t Int32At(const std::vector<uint8_t>& head, int at) { return HeadValueAt<int32_t>(head, at); }
inline double DoubleAt(const std::vector<uint8_t>& head, int at) { return HeadValueAt<double>(head, at); }

}  // namespace linovatest

// The module's data-system state record and the size code of its text styles.
#include "common/masterdata/data_system_state.h"

#include <string.h>

namespace common {

DataSystemStateRecord& DataSystemState() {
  static DataSystemStateRecord record;
  return record;
}

int16_t TextStyleSizeCode(const TextStyleData& style) {
  int16_t code;
  memcpy(&code, reinterpret_cast<const uint8_t*>(&style) + 16, sizeof code);
  return code;
}

void SetTextStyleSizeCode(TextStyleData* style, int16_t code) {
  if (style) memcpy(reinterpret_cast<uint8_t*>(style) + 16, &code, sizeof code);
}

}  // namespace common

// The control calls of include/stampel/testing.h.
#include <stampel/testing.h>

#include "common/titleblock/stamp_fields.h"

WIN32_API int StampelFieldGraphicType(int index) {
  const int code = common::StampFieldCode(index);
  return code < 0 ? -1 : common::kStampFieldGraphicBase + code;
}

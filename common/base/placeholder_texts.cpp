/*
 * Hands out one static, changeable set of texts by reference.
 */
#include "common/base/placeholder_texts.h"

namespace common {

PlaceholderTexts& Placeholders() {
  static PlaceholderTexts texts;
  return texts;
}

}  // namespace common

// The captions and placeholders of the 105 stamp fields, the stamp caption label and the names of
// the 20 page kinds, loaded from the module's resource library once the editor opens.
#pragma once

#include "common/titleblock/stamp_fields.h"

namespace stampel {

constexpr int kStampTextBytes = 44;  // 43 characters and the terminating zero
constexpr int kPageKindNames = 20;
constexpr int kPageKindNameBytes = 64;

struct StampFieldTexts {
  char caption[common::kStampFieldCount][kStampTextBytes];
  char placeholder[common::kStampFieldCount][kStampTextBytes];
  char captionLabel[21];
  char pageKindName[kPageKindNames][kPageKindNameBytes];
};
StampFieldTexts& FieldTexts();

}  // namespace stampel

// Fills the captions, placeholders, the stamp caption label and the page-kind names.
void LoadStampFieldTexts(void);

// The choice of the element tool's attribute sub-dialogs (see attribute_sub_dialogs.h).
#include "elementtool/attribute_sub_dialogs.h"

namespace schemora {

// Turns a row's flag word into the sub-dialog it opens and tests whether a click lies on the row's
// button. Without 0x10000 no other bit counts; after that the order of the tests decides, so
// 0x10440 gives kCurrentTextStyle although 0x400 is set too.
SubDialogKind ChooseAttributeSubDialog(uint32_t f) {
  if (!(f & kRowSubDialogButton)) return SubDialogKind::kNone;
  if (f & 0x40) return SubDialogKind::kCurrentTextStyle;
  if (f & 0x2000000) return SubDialogKind::kFirstSampleStyle;
  if (f & 0x1000000) return SubDialogKind::kSecondSampleStyle;
  if (f & 0x400) return SubDialogKind::kCurrentSymbolStyle;
  if (f & 0x80000000u) return SubDialogKind::kPlacePanels;
  if (f & 0x8000000) return SubDialogKind::kTerminalText;
  if (f & 0x20000000) return SubDialogKind::kBoxTerminalPoints;
  if (f & 0x40000000) return SubDialogKind::kSymbolParts;
  if (f & 0x10000000) return SubDialogKind::kCableCores;
  if (f & 0x4000000) return SubDialogKind::kTerminalConnections;
  // Both bits are read as one value, so the two together mean the potentials.
  switch (f & 0xC00000) {
    case 0x800000: return SubDialogKind::kConnectionName;
    case 0x400000: return SubDialogKind::kConnectionText;
    case 0xC00000: return SubDialogKind::kPotentials;
    default: return SubDialogKind::kNone;
  }
}

bool IsRowButtonHit(int x, int left, int firstWidth, int secondWidth) {
  const int right = left + firstWidth + secondWidth;
  // Both edges are excluded: left 0 and widths 100 and 150 hit from x 227 to 249.
  return right - kRowButtonWidth < x && x < right;
}

int PotentialSubDialogQueryMode(uint32_t rowFlags) { return rowFlags & 2 ? 512 : 0; }

}  // namespace schemora

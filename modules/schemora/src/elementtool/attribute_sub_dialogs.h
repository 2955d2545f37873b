// The element tool's attribute sub-dialogs: which one a row of the attribute list opens, chosen by
// the row's flag word, and where the row's button lies.
#pragma once

#include <stdint.h>

namespace schemora {

// The row bit that gives a row its sub-dialog button.
constexpr uint32_t kRowSubDialogButton = 0x10000;
// The button is this many pixels wide at the right end of the row's two columns.
constexpr int kRowButtonWidth = 24;

enum class SubDialogKind {
  kNone,
  kCurrentTextStyle,
  kFirstSampleStyle,
  kSecondSampleStyle,
  kCurrentSymbolStyle,
  kPlacePanels,
  kTerminalText,
  kBoxTerminalPoints,
  kSymbolParts,
  kCableCores,
  kTerminalConnections,
  kConnectionName,
  kConnectionText,
  kPotentials,
};

// The first of the row flag tests that matches, in their fixed order; kNone for none (and for a
// row without the button bit).
SubDialogKind ChooseAttributeSubDialog(uint32_t rowFlags);
// True when x (client coordinates of the list) lies strictly inside the button of a row whose
// left edge is `left` under the two column widths.
bool IsRowButtonHit(int x, int left, int firstWidth, int secondWidth);
// The potential query's mode for a potential row: 512 for a row of bit 1, else 0.
int PotentialSubDialogQueryMode(uint32_t rowFlags);

}  // namespace schemora

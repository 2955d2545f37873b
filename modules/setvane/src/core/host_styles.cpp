// The host's attribute choosers (see host_styles.h).
#include "core/host_styles.h"

#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "core/sample_view.h"

namespace setvane {

// Pairs each style kind with its slot in the host's drawing settings and with the modal chooser
// that edits this slot. The editing call borrows the slot: it saves the host's bytes, puts the
// caller's style in, runs the chooser and restores the saved bytes. Both switches send an unlisted
// kind to the symbol case, so slot and chooser stay matched.
void* HostStyleSlot(HostStyleKind kind, size_t* size) {
  DrawingSettingsBlock* d = HostDrawing();
  // The size stays unwritten here, so callers must test the pointer first.
  if (!d) return nullptr;
  switch (kind) {
    case HostStyleKind::kLine:
      *size = sizeof(LineStyleData);
      return &d->currentLineStyle;
    case HostStyleKind::kFill:
      *size = sizeof(FillStyleData);
      return &d->currentFillStyle;
    case HostStyleKind::kText:
      *size = sizeof(TextStyleData);
      return &d->currentTextStyle;
    case HostStyleKind::kSymbol:
    default:
      *size = sizeof(SymbolStyleData);
      return &d->currentSymbolStyle;
  }
}

int RunHostStyleChooser(HWND dialog, HostStyleKind kind) {
  switch (kind) {
    case HostStyleKind::kLine:
      return SetLineAttrib(dialog);
    case HostStyleKind::kFill:
      return SetFilling(dialog);
    case HostStyleKind::kText:
      return SetTextAttrib(dialog);
    case HostStyleKind::kSymbol:
    default:
      return SetAttribSimbol(dialog);
  }
}

int ChooseStyleKeepingHostSlot(HWND dialog, HostStyleKind kind, void* style) {
  size_t size = 0;
  void* slot = HostStyleSlot(kind, &size);
  if (!slot || !style) return 0;
  unsigned char own[sizeof(TextStyleData)];  // the largest slot
  static_assert(sizeof(TextStyleData) >= sizeof(SymbolStyleData) && sizeof(TextStyleData) >= sizeof(LineStyleData) &&
                sizeof(TextStyleData) >= sizeof(FillStyleData));
  memcpy(own, slot, size);
  memcpy(slot, style, size);
  const int accepted = RunHostStyleChooser(dialog, kind) != 0;
  // Must come before the restore below, which overwrites the choice; after a cancel the caller's
  // style keeps its bytes.
  if (accepted) memcpy(style, slot, size);
  memcpy(slot, own, size);
  return accepted;
}

}  // namespace setvane

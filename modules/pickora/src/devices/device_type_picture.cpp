/*
 * Reads a device type's stored drawing into the shared drawing store and has the example window
 * repaint from it; the window must be created before a picture can show. Separately, a first paint
 * of the trigger control starts a short timer whose message runs the plan version check once.
 */
#include "devices/device_type_picture.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/lists/example_window.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/device_type_preview.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"

namespace pickora {

void CreateTypePicture(HWND dialog) {
  CreateBoxExampleWindow(dialog, kTypePicturePlace, datora::PaintDeviceTypePreview, datora::FitDeviceTypePreview);
}

void DestroyTypePicture() { DestroyBoxExampleWindow(); }

void ShowTypePicture(int unit, int type) {
  // The store emptied first: a type without a drawing (or a failed read) shows nothing, not the
  // type shown before.
  char* store = datora::DrawBuffers().data;
  if (store) memset(store, 0, datora::kSymbolStoreBytes);
  // A failed read may have written part of a drawing, so the store is emptied again.
  if (datora::ReadDeviceTypeDrawing(unit, type, store, datora::kSymbolStoreBytes) <= 0 && store)
    memset(store, 0, datora::kSymbolStoreBytes);
  if (common::example::BoxExample().window) RedrawBoxExample(0);
}

void EnableTypePicture(bool enable) { datora::EnableDeviceTypePreview(enable); }

void RestoreTypePictureView() { datora::RestoreDeviceTypePreviewView(); }

bool VersionTriggerPainted(HWND dialog, const DRAWITEMSTRUCT* item, bool* checked) {
  if (!item || item->CtlID != static_cast<UINT>(kVersionTrigger)) return false;
  // The caller's flag keeps later paints from starting the timer again; they are still answered as
  // handled.
  if (!*checked) SetTimer(dialog, kVersionTimer, 10, nullptr);
  *checked = true;
  return true;
}

bool VersionTimerRan(HWND dialog, WPARAM timer, int unit) {
  if (timer != kVersionTimer) return false;
  // A window timer repeats until it is killed, so this comes before the check.
  KillTimer(dialog, kVersionTimer);
  if (HWND trigger = GetDlgItem(dialog, kVersionTrigger)) {
    EnableWindow(trigger, FALSE);
    ShowWindow(trigger, SW_HIDE);
  }
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, 0, 1, 2, unit, &versions);
  return true;
}

}  // namespace pickora

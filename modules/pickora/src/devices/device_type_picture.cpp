#include "devices/device_type_picture.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/lists/example_window.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"

namespace pickora {
namespace {

// The view the example window starts from before it fits the drawing.
void FitPicture() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  const double view[4] = {35.0, 2.0, 90.0, 32.0};
  memcpy(host->drawing_settings->viewValues, view, sizeof view);
}

void PaintPicture() {
  DrawingDataAdress(1);
  WindowRedrawExt();
}

}  // namespace

void CreateTypePicture(HWND dialog) { CreateBoxExampleWindow(dialog, kTypePicturePlace, PaintPicture, FitPicture); }

void DestroyTypePicture() { DestroyBoxExampleWindow(); }

void ShowTypePicture(int unit, int type) {
  DrawingDataAdress(1);
  Sort_grafik_layers_clear();
  // The store emptied first: a type without a drawing (or a failed read) shows nothing, not the
  // type shown before.
  char* store = datora::DrawBuffers().data;
  if (store) memset(store, 0, datora::kSymbolStoreBytes);
  if (type >= 1 && store) {
    int length = 0;
    if (DataBaseSegmensRead(unit, datora::kDeviceTypes, type, datora::kTypeGraphicSegment, store,
                            datora::kSymbolStoreBytes, &length) < 0)
      memset(store, 0, datora::kSymbolStoreBytes);
  }
  if (common::example::BoxExample().window) RedrawBoxExample(0);
}

void EnableTypePicture(bool enable) {
  if (HWND picture = common::example::BoxExample().window) EnableWindow(picture, enable ? TRUE : FALSE);
}

void RestoreTypePictureView() {
  if (!common::example::BoxExample().window) return;
  AttachBoxExampleView();
  RedrawBoxExample(1);
}

bool VersionTriggerPainted(HWND dialog, const DRAWITEMSTRUCT* item, bool* checked) {
  if (!item || item->CtlID != static_cast<UINT>(kVersionTrigger)) return false;
  if (!*checked) SetTimer(dialog, kVersionTimer, 10, nullptr);
  *checked = true;
  return true;
}

bool VersionTimerRan(HWND dialog, WPARAM timer, int unit) {
  if (timer != kVersionTimer) return false;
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

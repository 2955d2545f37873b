#include "common/pages/page_hooks.h"

#include "common/base/module_state.h"
#include "common/pages/page_dialogs.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

ModulePageHooks& PageHooks() {
  static ModulePageHooks hooks;
  return hooks;
}

PageDialogHooks& PageDialogs() {
  // The page dialogs of the module's resource library unless the module installs others.
  static PageDialogHooks hooks = DefaultPageDialogHooks();
  return hooks;
}

int CallLoadLogicalPage(int page) {
  if (PageHooks().loadLogicalPage) return PageHooks().loadLogicalPage(page);
  // A module without logical pages: the host is told that there is none to save.
  if (Module().host) Module().host->logical_page_state = -1;
  return 1;
}

int CallSaveLogicalPage(int page) { return PageHooks().saveLogicalPage ? PageHooks().saveLogicalPage(page) : 0; }

LogicalGridPlanes CallSheetPlanes() {
  return PageHooks().sheetPlanes ? PageHooks().sheetPlanes() : LogicalGridPlanes();
}

void CallReleaseLogicalBlockBuffers() {
  if (PageHooks().releaseLogicalBlockBuffers) PageHooks().releaseLogicalBlockBuffers();
}

void CallReleaseSheetDeviceParts() {
  if (PageHooks().releaseSheetDeviceParts) PageHooks().releaseSheetDeviceParts();
}

void CallSetDevicePartPage(int column, int row, int page, int withPosition) {
  if (PageHooks().setDevicePartPage) PageHooks().setDevicePartPage(column, row, page, withPosition);
}

void CallSetSheetEquipmentPage(int page) {
  if (PageHooks().setSheetEquipmentPage) PageHooks().setSheetEquipmentPage(page);
}

void CallDrawCircuitPageHighlights() {
  if (PageHooks().drawCircuitPageHighlights) PageHooks().drawCircuitPageHighlights();
}

}  // namespace common

// What the export dialog takes of the page output's DXF writer: the file written under the
// progress window with the dialog's version and options, the file-name dialog and the About box.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "dxf/dxf_export.h"
#include "dxf/page_dxf.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_page_content.h"
#include "libs/pageoutput/dxf/dxf_writer.h"

namespace printel {

bool WritePageDxfFile(HWND owner, const char* target, const DxfExportSettings& settings) {
  pageoutput::DxfWriterState& w = pageoutput::Dxf();
  w.DxfR14 = settings.versionId == kDxfVersionR14 ? 1 : 0;
  w.DxfWithWidths = settings.lineWidths ? 1 : 0;
  pageoutput::DxfConversion& skip = pageoutput::DxfSwitches();
  skip.SkipHiddenLayers = settings.invisibleLayers ? 0 : 1;
  skip.SkipBackgroundLayers = settings.backgroundLayer ? 0 : 1;
  // The progress window shows the target in its item 2001.
  snprintf(w.fileName, sizeof w.fileName, "%.128s", target);
  HWND progress = CreateDialogParamA(common::Module().resources, "DxfKeszulBox", owner,
                                     pageoutput::DxfProgressDlgProc, 0);
  const bool written = pageoutput::WriteSheetDxfFile(target, pageoutput::DxfPageContent) == 1;
  if (progress) DestroyWindow(progress);
  w.progressWindow = nullptr;
  // The writer only reports; the user is told here, and the file there before is kept.
  if (!written) BaseMessageBox(owner, target, "DXF ERROR", MB_ICONSTOP);
  return written;
}

void BrowseDxfTarget(HWND dialog, DxfExportSettings& settings) {
  pageoutput::DxfWriterState& w = pageoutput::Dxf();
  snprintf(w.fileName, sizeof w.fileName, "%.128s", settings.file);
  snprintf(w.folder, sizeof w.folder, "%s", settings.folder);
  if (!pageoutput::ChooseDxfFileName(dialog)) return;
  snprintf(settings.file, sizeof settings.file, "%s", w.fileName);
  snprintf(settings.folder, sizeof settings.folder, "%s", w.folder);
  EndFolderWithBackslash(settings.folder, sizeof settings.folder);
  SetDlgItemTextA(dialog, kDxfFolderItem, settings.folder);
  SetDlgItemTextA(dialog, kDxfFileItem, settings.file);
}

void ShowDxfAboutBox(HWND owner, HINSTANCE library) { pageoutput::ShowDxfAbout(owner, library, 1, kDxfVersionText); }

}  // namespace printel

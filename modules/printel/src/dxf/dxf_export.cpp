// The DXF export of the page.
#include "dxf/dxf_export.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/module_state.h"
#include "core/printel_state.h"
#include "dxf/dxf_settings.h"
#include "dxf/page_dxf.h"

namespace printel {

namespace {

// What the dialog of this call works with besides the settings.
struct ExportCall {
  HINSTANCE library = nullptr;
  char iniPath[MAX_PATH] = {0};
  char helpPath[MAX_PATH] = {0};
};
ExportCall& Call() {
  static ExportCall call;
  return call;
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void ShowOptions(HWND dialog) {
  const DxfExportSettings& s = DxfSettings();
  CheckDlgButton(dialog, kDxfLineWidthCheck, s.lineWidths ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kDxfInvisibleCheck, s.invisibleLayers ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kDxfBackgroundCheck, s.backgroundLayer ? BST_CHECKED : BST_UNCHECKED);
}

void Open(HWND dialog) {
  const DxfExportSettings& s = DxfSettings();
  SetDlgItemTextA(dialog, kDxfFileItem, s.file);
  SetDlgItemTextA(dialog, kDxfFolderItem, s.folder);
  HWND combo = GetDlgItem(dialog, kDxfVersionCombo);
  const int ids[] = {kDxfVersionR12, kDxfVersionR14};
  for (int id : ids) {
    char text[128] = {0};
    LoadStringA(Call().library, static_cast<UINT>(id), text, sizeof text);
    const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), id);
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(OpeningDxfVersionIndex(ids, 2, s.versionId)), 0);
  ShowOptions(dialog);
  DialogBoxKozepre(DrawingWindow(), dialog);
}

void Help() { HtmlHelpA(GetDesktopWindow(), Call().helpPath, HH_HELP_CONTEXT, kDxfHelpTopic); }

// OK: the version and the target taken, the file written under the progress window; the settings
// are saved only when the file is in place.
void Export(HWND dialog) {
  DxfExportSettings& s = DxfSettings();
  s.versionId = ChosenDxfVersion(GetDlgItem(dialog, kDxfVersionCombo));
  char target[2 * kDxfTextSize] = {0};
  snprintf(target, sizeof target, "%.*s%.*s", kDxfTextSize - 1, s.folder, kDxfTextSize - 1, s.file);
  if (WritePageDxfFile(dialog, target, s)) SaveDxfExportSettings(Call().iniPath);
}

}  // namespace

int OpeningDxfVersionIndex(const int* ids, int count, int storedId) {
  for (int i = 0; i < count; ++i)
    if (ids[i] == storedId) return i;
  return count - 1;
}

int ChosenDxfVersion(HWND combo) {
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index < 0) return kDxfVersionR12;
  const LRESULT data = SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  return data == kDxfVersionR12 || data == kDxfVersionR14 ? static_cast<int>(data) : kDxfVersionR12;
}

INT_PTR CALLBACK DxfNevBeallDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DxfExportSettings& s = DxfSettings();
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_HELP:
      Help();
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kDxfLineWidthCheck: s.lineWidths = Checked(dialog, kDxfLineWidthCheck) ? 1 : 0; return TRUE;
        case kDxfInvisibleCheck: s.invisibleLayers = Checked(dialog, kDxfInvisibleCheck) ? 1 : 0; return TRUE;
        case kDxfBackgroundCheck: s.backgroundLayer = Checked(dialog, kDxfBackgroundCheck) ? 1 : 0; return TRUE;
        case kDxfBrowseButton:
          BrowseDxfTarget(dialog, s);
          return TRUE;
        case IDOK:
          Export(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 2);
          return TRUE;
        case kDxfHelpButton:
          Help();
          return TRUE;
        case kDxfAboutButton:
          ShowDxfAboutBox(dialog, Call().library);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

void DxfExportPage() {
  ExportCall& call = Call();
  call = ExportCall();
  char path[MAX_PATH] = {0};
  SetSystemRcName("\\ZarvoWin32\\Gatrix", path, sizeof path);
  call.library = LoadLibraryA(path);
  if (!call.library) {
    BaseMessageBox(MainWindow(), path, "LoadLibrary ERROR", MB_ICONSTOP);
    return;
  }
  common::Module().resources = call.library;
  SetSystemHelpName("BaseGrafik", call.helpPath, sizeof call.helpPath);
  DxfExportIniPath(call.iniPath, sizeof call.iniPath);
  LoadDxfExportSettings(call.iniPath);
  PressedToolBar(kDxfExportButton);
  DialogBoxParamA(call.library, "DxfNevBeall", MainWindow(), DxfNevBeallDlgProc, 0);
  EnabledToolBarExact(kDxfExportButton);
  common::Module().resources = nullptr;
  FreeLibrary(call.library);
  call = ExportCall();
}

}  // namespace printel

// The DXF export's settings: section [DxfExport] of "\ZarvoWin32\DxfExport-Import.ini" under the
// installation root: the target folder and file name, the DXF version and three drawing options.
#pragma once

#include <windows.h>

namespace printel {

constexpr int kDxfTextSize = 260;
constexpr int kDxfVersionR12 = 2000;  // the string ids of the version entries, kept as "DxfVerId"
constexpr int kDxfVersionR14 = 2001;

struct DxfExportSettings {
  char folder[kDxfTextSize] = "\\ZarvoWin32\\";  // "DxfPath", always with its closing backslash
  char file[kDxfTextSize] = "ZarvoWin.Dxf";      // "DxfFile"
  int versionId = kDxfVersionR14;                // "DxfVerId"
  int lineWidths = 0;                            // "LineWidht"
  int invisibleLayers = 0;                       // "InvisibleLayer"
  int backgroundLayer = 0;                       // "BackLayer"
};

// The settings of this call.
DxfExportSettings& DxfSettings();

// Installation root + "ZarvoWin32\DxfExport-Import.ini".
void DxfExportIniPath(char* out, int size);

// The six keys over the defaults: a missing key or "*" keeps the default; a text too long for its
// field, a number that is no number or an option other than 0 and 1 is refused (a line in the
// system log) and the default kept. A folder without its closing backslash gets one.
void LoadDxfExportSettings(const char* iniPath);
// The six keys written, integers "%i"; false when the file could not be written.
bool SaveDxfExportSettings(const char* iniPath);

// The folder with a closing backslash added when it has none (and room for it).
void EndFolderWithBackslash(char* folder, int size);

}  // namespace printel

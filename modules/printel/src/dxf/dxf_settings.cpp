// The DXF export's settings.
#include "dxf/dxf_settings.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "core/ini_values.h"

namespace printel {

namespace {

constexpr char kSection[] = "DxfExport";

void Refuse(const char* iniPath, const char* key, const char* value, const char* problem) {
  RefuseIniValue(iniPath, kSection, key, value, problem, "the default is used");
}

void ReadText(const char* iniPath, const char* key, char* slot) {
  char value[2 * kDxfTextSize] = {0};
  if (!IniValue(iniPath, kSection, key, value, sizeof value)) return;
  if (strlen(value) >= kDxfTextSize) {
    Refuse(iniPath, key, value, "longer than 259 characters");
    return;
  }
  memcpy(slot, value, strlen(value) + 1);
}

void ReadNumber(const char* iniPath, const char* key, int* slot, bool option) {
  char value[64] = {0};
  if (!IniValue(iniPath, kSection, key, value, sizeof value)) return;
  long number = 0;
  if (!WholeInteger(value, &number)) {
    Refuse(iniPath, key, value, "not a number");
    return;
  }
  if (option && number != 0 && number != 1) {
    Refuse(iniPath, key, value, "neither 0 nor 1");
    return;
  }
  *slot = static_cast<int>(number);
}

}  // namespace

DxfExportSettings& DxfSettings() {
  static DxfExportSettings settings;
  return settings;
}

void DxfExportIniPath(char* out, int size) {
  if (InsertDriveName("\\ZarvoWin32\\DxfExport-Import.ini", out, size) <= 0 && size > 0) out[0] = 0;
}

void EndFolderWithBackslash(char* folder, int size) {
  const size_t n = strlen(folder);
  if (n == 0 || folder[n - 1] == '\\' || folder[n - 1] == '/' || static_cast<int>(n) + 1 >= size) return;
  folder[n] = '\\';
  folder[n + 1] = 0;
}

void LoadDxfExportSettings(const char* iniPath) {
  DxfExportSettings& s = DxfSettings();
  s = DxfExportSettings();
  if (!iniPath || !iniPath[0]) return;
  ReadText(iniPath, "DxfPath", s.folder);
  ReadText(iniPath, "DxfFile", s.file);
  ReadNumber(iniPath, "DxfVerId", &s.versionId, false);
  ReadNumber(iniPath, "LineWidht", &s.lineWidths, true);
  ReadNumber(iniPath, "InvisibleLayer", &s.invisibleLayers, true);
  ReadNumber(iniPath, "BackLayer", &s.backgroundLayer, true);
  EndFolderWithBackslash(s.folder, sizeof s.folder);
}

bool SaveDxfExportSettings(const char* iniPath) {
  const DxfExportSettings& s = DxfSettings();
  if (!iniPath || !iniPath[0]) return false;
  bool ok = WritePrivateProfileStringA(kSection, "DxfPath", s.folder, iniPath) != FALSE;
  ok = WritePrivateProfileStringA(kSection, "DxfFile", s.file, iniPath) != FALSE && ok;
  ok = WriteIniInteger(iniPath, kSection, "DxfVerId", s.versionId) && ok;
  ok = WriteIniInteger(iniPath, kSection, "LineWidht", s.lineWidths) && ok;
  ok = WriteIniInteger(iniPath, kSection, "InvisibleLayer", s.invisibleLayers) && ok;
  ok = WriteIniInteger(iniPath, kSection, "BackLayer", s.backgroundLayer) && ok;
  return ok;
}

}  // namespace printel

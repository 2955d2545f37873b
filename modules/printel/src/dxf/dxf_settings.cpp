// The DXF export's settings.
#include "dxf/dxf_settings.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

namespace printel {

namespace {

constexpr char kSection[] = "DxfExport";

// A value the reader does not take: named in the system log with the file, the default kept.
void Refuse(const char* iniPath, const char* key, const char* value, const char* problem) {
  std::string text = std::string("File refused: ") + iniPath + " ([" + kSection + "] " + key + " \"" +
                     std::string(value).substr(0, 40) + "\" " + problem + "); the default is used";
  SystemLogMap(text.c_str(), nullptr);
}

// The raw value of a key; false when it is missing, empty or "*" (the default stays).
bool RawValue(const char* iniPath, const char* key, char* value, int size) {
  value[0] = 0;
  GetPrivateProfileStringA(kSection, key, "", value, static_cast<DWORD>(size), iniPath);
  return value[0] && value[0] != '*';
}

void ReadText(const char* iniPath, const char* key, char* slot) {
  char value[2 * kDxfTextSize] = {0};
  if (!RawValue(iniPath, key, value, sizeof value)) return;
  if (strlen(value) >= kDxfTextSize) {
    Refuse(iniPath, key, value, "longer than 259 characters");
    return;
  }
  memcpy(slot, value, strlen(value) + 1);
}

void ReadNumber(const char* iniPath, const char* key, int* slot, bool option) {
  char value[64] = {0};
  if (!RawValue(iniPath, key, value, sizeof value)) return;
  char* end = nullptr;
  errno = 0;
  const long number = strtol(value, &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (end == value || (end && *end) || errno == ERANGE || number < -2147483647L || number > 2147483647L) {
    Refuse(iniPath, key, value, "not a number");
    return;
  }
  if (option && number != 0 && number != 1) {
    Refuse(iniPath, key, value, "neither 0 nor 1");
    return;
  }
  *slot = static_cast<int>(number);
}

bool WriteNumber(const char* iniPath, const char* key, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  return WritePrivateProfileStringA(kSection, key, text, iniPath) != FALSE;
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
  ok = WriteNumber(iniPath, "DxfVerId", s.versionId) && ok;
  ok = WriteNumber(iniPath, "LineWidht", s.lineWidths) && ok;
  ok = WriteNumber(iniPath, "InvisibleLayer", s.invisibleLayers) && ok;
  ok = WriteNumber(iniPath, "BackLayer", s.backgroundLayer) && ok;
  return ok;
}

}  // namespace printel

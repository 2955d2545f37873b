// The raw reading of this library's INI settings.
#include "core/ini_values.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include <windows.h>

#include <hubrix/messages.h>

namespace printel {

namespace {

bool OnlyBlanks(const char* end) {
  while (end && (*end == ' ' || *end == '\t')) ++end;
  return end && !*end;
}

}  // namespace

bool IniValue(const char* iniPath, const char* section, const char* key, char* value, int size) {
  value[0] = 0;
  GetPrivateProfileStringA(section, key, "", value, static_cast<DWORD>(size), iniPath);
  return value[0] && value[0] != '*';
}

bool WholeInteger(const char* text, long* number) {
  char* end = nullptr;
  errno = 0;
  const long n = strtol(text, &end, 10);
  if (end == text || !OnlyBlanks(end) || errno == ERANGE || n < -2147483647L || n > 2147483647L) return false;
  *number = n;
  return true;
}

bool WholeReal(const char* text, double* number) {
  char* end = nullptr;
  const double n = strtod(text, &end);
  if (end == text || !OnlyBlanks(end)) return false;
  *number = n;
  return true;
}

bool WriteIniInteger(const char* iniPath, const char* section, const char* key, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  return WritePrivateProfileStringA(section, key, text, iniPath) != FALSE;
}

bool WriteIniReal(const char* iniPath, const char* section, const char* key, double value) {
  char text[64];
  snprintf(text, sizeof text, "%f", value);
  return WritePrivateProfileStringA(section, key, text, iniPath) != FALSE;
}

void RefuseIniValue(const char* iniPath, const char* section, const char* key, const char* value,
                    const char* problem, const char* instead) {
  const std::string text = std::string("File refused: ") + iniPath + " ([" + section + "] " + key + " \"" +
                           std::string(value).substr(0, 40) + "\" " + problem + "); " + instead;
  SystemLogMap(text.c_str(), nullptr);
}

}  // namespace printel

// A stand-in of the master-data selection library for the tests of the material picker binding:
// a test copies it into its scratch installation as "Pickora.dll". Its material picker answers
// with the values of section "SetAnyag" of "C:\PickoraAnswer.ini" (chosen, group, material, the
// names and the article code) and counts its calls there, since the caller frees the library right
// after the call. As the selection library does for a database other than a manufacturer one, it
// leaves the chosen store ("Store", a path) open as unit 12.
#include <stdio.h>

#include <string.h>

#include <tabulon.h>
#include <windows.h>

struct ApplDllVezMu;
struct Ond;

namespace {

const char kAnswers[] = "C:\\PickoraAnswer.ini";

int Answer(const char* key, int fallback) { return static_cast<int>(GetPrivateProfileIntA("SetAnyag", key, fallback, kAnswers)); }

}  // namespace

extern "C" ZARVO_EXPORT int SetTorzsMain(ApplDllVezMu* host, Ond* ond) {
  return host && ond ? Answer("Ready", 1) : 0;
}

extern "C" ZARVO_EXPORT int SetAnyag(HWND, int* group, int* material, char* groupName, char* name, char* code, int,
                                     int, int) {
  char calls[16];
  snprintf(calls, sizeof calls, "%i", Answer("Calls", 0) + 1);
  WritePrivateProfileStringA("SetAnyag", "Calls", calls, kAnswers);
  if (!Answer("Chosen", 0)) return 0;
  *group = Answer("Group", 1);
  *material = Answer("Material", 1);
  char text[64] = {0};
  if (groupName) {
    GetPrivateProfileStringA("SetAnyag", "GroupName", "", text, sizeof text, kAnswers);
    if (text[0]) snprintf(groupName, 41, "%s", text); else snprintf(groupName, 41, "Group %i", *group);
  }
  if (name) {
    GetPrivateProfileStringA("SetAnyag", "Name", "", text, sizeof text, kAnswers);
    if (text[0]) snprintf(name, 41, "%s", text); else snprintf(name, 41, "Material %i", *material);
  }
  if (code) {
    GetPrivateProfileStringA("SetAnyag", "Code", "?", text, sizeof text, kAnswers);
    memset(code, 0, 15);
    snprintf(code, 15, "%s", text);
  }
  char store[260] = {0};
  GetPrivateProfileStringA("SetAnyag", "Store", "", store, sizeof store, kAnswers);
  if (store[0] && DataBaseUnitOpen(12, store, 0) < 0) return 0;
  return 1;
}

// A stand-in of the master-data selection library for the tests of the material picker binding:
// a test copies it into its scratch installation as "Pickora.dll". Its material picker answers
// with the values of section "SetAnyag" of "C:\PickoraAnswer.ini" (chosen, group, material) and
// counts its calls there, since the caller frees the library right after the call.
#include <stdio.h>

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

extern "C" ZARVO_EXPORT int SetAnyag(HWND, int* group, int* material, char* groupName, char* name, void*, int,
                                     char*, int) {
  char calls[16];
  snprintf(calls, sizeof calls, "%i", Answer("Calls", 0) + 1);
  WritePrivateProfileStringA("SetAnyag", "Calls", calls, kAnswers);
  if (!Answer("Chosen", 0)) return 0;
  *group = Answer("Group", 1);
  *material = Answer("Material", 1);
  if (groupName) snprintf(groupName, 41, "Group %i", *group);
  if (name) snprintf(name, 41, "Material %i", *material);
  return 1;
}

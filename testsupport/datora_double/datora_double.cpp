// A stand-in of the master-database module's jack choice for the tests of the optical cable
// dialog: a test copies it into its scratch installation as "Datora.dll". Its jack dialog answers
// with section "SetTerminalOpticalNature" of "C:\DatoraAnswer.ini" (Result, Type, Nature) and
// counts its calls there, since the caller frees the library right after the call.
#include <stdio.h>

#include <windows.h>

struct ApplDllVezMu;
struct Ond;

namespace {

const char kAnswers[] = "C:\\DatoraAnswer.ini";

int Answer(const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA("SetTerminalOpticalNature", key, fallback, kAnswers));
}

}  // namespace

extern "C" ZARVO_EXPORT int SetTorzsMain(ApplDllVezMu* host, Ond* ond) { return host && ond ? Answer("Ready", 1) : 0; }

// The jack dialog's results: 0 nothing changed; 2 both indices cleared; otherwise the chosen type
// and nature, 1 when either changed (both set) or when one is unset (both then cleared).
extern "C" ZARVO_EXPORT int SetTerminalOpticalNature(HWND, HWND, short* indices) {
  char calls[16];
  snprintf(calls, sizeof calls, "%i", Answer("Calls", 0) + 1);
  WritePrivateProfileStringA("SetTerminalOpticalNature", "Calls", calls, kAnswers);
  const int result = Answer("Result", 0);
  if (result == 0) return 0;
  if (result == 2) {
    indices[0] = indices[1] = 0;
    return 1;
  }
  const short type = static_cast<short>(Answer("Type", 0)), nature = static_cast<short>(Answer("Nature", 0));
  if (type < 1 || nature < 1) {
    indices[0] = indices[1] = 0;
    return 1;
  }
  const bool changed = indices[0] != type || indices[1] != nature;
  indices[0] = type;
  indices[1] = nature;
  return changed ? 1 : 0;
}

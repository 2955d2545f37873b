// A stand-in of the master-data selection library for the tests of the material picker binding:
// a test copies it into its scratch installation as "Pickora.dll". Its material picker answers
// with the values of section "SetAnyag" of "C:\PickoraAnswer.ini" (chosen, group, material) and
// counts its calls there, since the caller frees the library right after the call.
#include <stdio.h>
#include <string.h>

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

// ---- The terminal type picker: section "SetSorkapocsTipus" (Chosen, Type, Part, Jack, Levels,
// and a long name when LongName is 1, which fills the whole 24-byte buffers); it writes the maker
// text it was given back as "Maker". ----
namespace {

int TerminalAnswer(const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA("SetSorkapocsTipus", key, fallback, kAnswers));
}

}  // namespace

extern "C" ZARVO_EXPORT int SetSorkapocsTipus(HWND, int* type, int* part, char* typeName, char* partCode,
                                              char* jackCode, char* levelData, int, int, char* makerName) {
  char maker[32] = {};
  if (makerName) snprintf(maker, sizeof maker, "%.24s", makerName);
  WritePrivateProfileStringA("SetSorkapocsTipus", "Maker", maker, kAnswers);
  if (typeName) memset(typeName, 0, 24);
  if (partCode) memset(partCode, 0, 24);
  if (jackCode) memset(jackCode, 0, 12);
  if (levelData) memset(levelData, 0, 12);
  if (!TerminalAnswer("Chosen", 0)) return 0;
  *type = TerminalAnswer("Type", 1);
  *part = TerminalAnswer("Part", 1);
  if (TerminalAnswer("LongName", 0)) {
    memset(typeName, 'T', 24);
    memset(partCode, 'P', 24);
  } else {
    snprintf(typeName, 24, "Type %i", *type);
    snprintf(partCode, 24, "Part %i", *part);
  }
  const int jack = TerminalAnswer("Jack", 0);
  memcpy(jackCode, &jack, sizeof jack);
  levelData[0] = static_cast<char>(TerminalAnswer("Levels", 0));
  return 1;
}

// ---- The device type picker: section "KeszulekTipusKiv" (Chosen, Element). ----
extern "C" ZARVO_EXPORT int KeszulekTipusKiv(HWND, int* element, char* typeName, int* nominal, char* text1,
                                             char* text2, char* text3, int, int) {
  if (!GetPrivateProfileIntA("KeszulekTipusKiv", "Chosen", 0, kAnswers)) return 0;
  if (element) *element = static_cast<int>(GetPrivateProfileIntA("KeszulekTipusKiv", "Element", 1, kAnswers));
  if (typeName) snprintf(typeName, 37, "Device type %i", element ? *element : 1);
  if (nominal) *nominal = 0;
  if (text1) text1[0] = 0;
  if (text2) text2[0] = 0;
  if (text3) text3[0] = 0;
  return 1;
}

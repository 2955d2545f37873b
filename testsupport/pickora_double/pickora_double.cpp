// A stand-in of the master-data selection library for the tests of the material picker binding:
// a test copies it into its scratch installation as "Pickora.dll". Its material picker answers
// with the values of section "SetAnyag" of "C:\PickoraAnswer.ini" (chosen, group, material, the
// names and the article code) and counts its calls there, since the caller frees the library right
// after the call. As the selection library does for a database other than a manufacturer one, it
// leaves the chosen store ("Store", a path) open as unit 12. The symbol picker by kind answers
// from section "SetSzimbol" (below); the library's loads and frees are counted in "Library".
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/pickora_exports.h"

#include <hubrix/qualified.h>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

const char kAnswers[] = "C:\\PickoraAnswer.ini";

int Answer(const char* key, int fallback) { return static_cast<int>(GetPrivateProfileIntA("SetAnyag", key, fallback, kAnswers)); }

void CountIn(const char* section, const char* key) {
  char count[16];
  snprintf(count, sizeof count, "%i", static_cast<int>(GetPrivateProfileIntA(section, key, 0, kAnswers)) + 1);
  WritePrivateProfileStringA(section, key, count, kAnswers);
}

}  // namespace

// Every load and free of the library counted in section "Library" ("Loads", "Frees").
WIN32_API BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) CountIn("Library", "Loads");
  if (reason == DLL_PROCESS_DETACH) CountIn("Library", "Frees");
  return TRUE;
}

ApplDllVezMu* g_host = nullptr;
Ond* g_ond = nullptr;

extern "C" ZARVO_EXPORT int SetTorzsMain(ApplDllVezMu* host, Ond* ond) {
  g_host = host;
  g_ond = ond;
  return host && ond ? Answer("Ready", 1) : 0;
}

extern "C" ZARVO_EXPORT int SetAnyag(HWND, int* group, int* material, char* groupName, char* name, char* code, int,
                                     char*, int) {
  char calls[16];
  snprintf(calls, sizeof calls, "%i", Answer("Calls", 0) + 1);
  WritePrivateProfileStringA("SetAnyag", "Calls", calls, kAnswers);
  if (!Answer("Chosen", 0)) return 0;
  *group = Answer("Group", 1);
  *material = Answer("Material", 1);
  char text[64] = {0};
  if (groupName) {
    GetPrivateProfileStringA("SetAnyag", "GroupName", "", text, sizeof text, kAnswers);
    if (text[0]) snprintf(groupName, 41, "%.40s", text); else snprintf(groupName, 41, "Group %i", *group);
  }
  if (name) {
    GetPrivateProfileStringA("SetAnyag", "Name", "", text, sizeof text, kAnswers);
    if (text[0]) snprintf(name, 41, "%.40s", text); else snprintf(name, 41, "Material %i", *material);
  }
  if (code) {
    GetPrivateProfileStringA("SetAnyag", "Code", "?", text, sizeof text, kAnswers);
    memset(code, 0, 15);
    snprintf(code, 15, "%.14s", text);
  }
  char store[260] = {0};
  GetPrivateProfileStringA("SetAnyag", "Store", "", store, sizeof store, kAnswers);
  if (store[0] && DataBaseUnitOpen(12, store, 0) < 0) return 0;
  return 1;
}

// The cable type choice answers with section "SetKabelTipus" of the same file: Chosen, Type,
// Construction, Cores, TypeName, ConstructionName, Core1 .. CoreN (the core names, up to 31
// characters each), Nature, Size, Wave (the optical indices), Maker (the maker reference's name);
// it writes back Calls and the Mode it was called with. A section "SetKabelTipus<n>" answers the
// n-th call instead.
// The build without it (PICKORA_DOUBLE_WITHOUT_CABLE_TYPE) stands for a library that lacks the
// entry.
#ifndef PICKORA_DOUBLE_WITHOUT_CABLE_TYPE
namespace {

// The section the answers of this call come from: "SetKabelTipus<n>" for the n-th call when the
// file has it, else "SetKabelTipus".
char g_cableSection[32] = "SetKabelTipus";

int CableAnswer(const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(g_cableSection, key, fallback, kAnswers));
}
void CableText(const char* key, char* out, int size) {
  GetPrivateProfileStringA(g_cableSection, key, "", out, static_cast<DWORD>(size), kAnswers);
}
void PutInt16(unsigned char* at, int value) {
  const short v = static_cast<short>(value);
  memcpy(at, &v, sizeof v);
}

}  // namespace

extern "C" ZARVO_EXPORT int SetKabelTipus(HWND, short* type, short* construction, int* cores, char* typeName,
                                          char* constructionName, char* coreNames, unsigned char* optical, int mode,
                                          char* maker) {
  char calls[16];
  snprintf(g_cableSection, sizeof g_cableSection, "%s", "SetKabelTipus");
  const int call = CableAnswer("Calls", 0) + 1;
  snprintf(calls, sizeof calls, "%i", call);
  WritePrivateProfileStringA("SetKabelTipus", "Calls", calls, kAnswers);
  snprintf(calls, sizeof calls, "%i", mode);
  WritePrivateProfileStringA("SetKabelTipus", "Mode", calls, kAnswers);
  char section[32], probe[8] = "";
  snprintf(section, sizeof section, "SetKabelTipus%i", call);
  if (GetPrivateProfileStringA(section, "Chosen", "", probe, sizeof probe, kAnswers) > 0)
    snprintf(g_cableSection, sizeof g_cableSection, "%s", section);
  if (coreNames) memset(coreNames, 0, 126 * 32);
  if (optical) memset(optical, 0, 54);
  if (!CableAnswer("Chosen", 0)) return 0;
  *type = static_cast<short>(CableAnswer("Type", 1));
  *construction = static_cast<short>(CableAnswer("Construction", 0));
  *cores = CableAnswer("Cores", 0);
  CableText("TypeName", typeName, 25);
  CableText("ConstructionName", constructionName, 25);
  for (int k = 0; coreNames && k < *cores && k < 126; ++k) {
    char key[16];
    snprintf(key, sizeof key, "Core%i", k + 1);
    CableText(key, coreNames + 32 * k, 32);
  }
  if (optical) {
    PutInt16(optical, CableAnswer("Nature", 0));
    PutInt16(optical + 2, CableAnswer("Size", 0));
    PutInt16(optical + 4, CableAnswer("Wave", 0));
  }
  if (maker) CableText("Maker", maker, 24);
  return 1;
}
#endif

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
  // The master-database module's take-over passes no jack and tier buffers.
  const int jack = TerminalAnswer("Jack", 0);
  if (jackCode) memcpy(jackCode, &jack, sizeof jack);
  if (levelData) levelData[0] = static_cast<char>(TerminalAnswer("Levels", 0));
  return 1;
}

// ---- The device type picker: section "KeszulekTipusKiv" (Chosen, Element). ----
extern "C" ZARVO_EXPORT int KeszulekTipusKiv(HWND, int* element, char* typeName, int* nominal, char* text1,
                                             char* text2, char* text3, int, const char*) {
  // As the picker's own windows do, "MovesView" takes the host's drawing area over.
  if (GetPrivateProfileIntA("KeszulekTipusKiv", "MovesView", 0, kAnswers) && g_host) {
    g_host->view_rect = RECT{1, 2, 3, 4};
    g_host->window_rect = RECT{5, 6, 7, 8};
  }
  if (!GetPrivateProfileIntA("KeszulekTipusKiv", "Chosen", 0, kAnswers)) return 0;
  // As the picker does, the chosen source ("Source": 0 project, 1 workspace, 2 central, 4 maker,
  // with "MakerIndex") goes into the certified table's device kind.
  const int source = static_cast<int>(GetPrivateProfileIntA("KeszulekTipusKiv", "Source", -1, kAnswers));
  if (source >= 0 && g_ond && g_ond->qualified_databases) {
    QualifiedKindState& devices = g_ond->qualified_databases->kinds[5];
    devices.lift_type = source;
    devices.lift_data = static_cast<int>(GetPrivateProfileIntA("KeszulekTipusKiv", "MakerIndex", 0, kAnswers));
  }
  if (element) *element = static_cast<int>(GetPrivateProfileIntA("KeszulekTipusKiv", "Element", 1, kAnswers));
  if (typeName) snprintf(typeName, 37, "Device type %i", element ? *element : 1);
  if (nominal) *nominal = 0;
  if (text1) text1[0] = 0;
  if (text2) text2[0] = 0;
  if (text3) text3[0] = 0;
  return 1;
}

// The device type and nominal-data pickers answer with sections "SetKeszulekTipus" (Chosen, Type,
// Nominal, Terminal; MakerName, a type of that maker's database; Store, a path left open as unit
// 12 as the library leaves the local device store) and "KeszulekAdatKivalaszt" (Chosen, Nominal) and record what they were given
// (SignCode, Symbol, Scope, Maker; Type, Folder, Maker and the nominal it was opened on as Started;
// Text names the chosen text). The build without them
// (PICKORA_DOUBLE_WITHOUT_DEVICE_PICKERS) stands for a library that lacks the entries.
#ifndef PICKORA_DOUBLE_WITHOUT_DEVICE_PICKERS
namespace {

void Note(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value ? value : "", kAnswers);
}
void NoteInt(const char* section, const char* key, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  Note(section, key, text);
}

}  // namespace

extern "C" ZARVO_EXPORT int SetKeszulekTipus(HWND, const char* signCode, int symbol, int* type, int* nominal,
                                             unsigned char* record, int scope, const char* maker) {
  const char* s = "SetKeszulekTipus";
  Note(s, "SignCode", signCode);
  NoteInt(s, "Symbol", symbol);
  NoteInt(s, "Scope", scope);
  Note(s, "Maker", maker);
  if (type) *type = -1;
  if (nominal) *nominal = -1;
  if (record) memset(record, 0, 34);
  if (!GetPrivateProfileIntA(s, "Chosen", 0, kAnswers)) return 0;
  if (type) *type = static_cast<int>(GetPrivateProfileIntA(s, "Type", 1, kAnswers));
  if (nominal) *nominal = static_cast<int>(GetPrivateProfileIntA(s, "Nominal", -1, kAnswers));
  if (record) record[0] = static_cast<unsigned char>(GetPrivateProfileIntA(s, "Terminal", 0, kAnswers));
  // A type of a maker's certified database: the maker's name in the identity behind the flag.
  char makerName[33] = {0};
  GetPrivateProfileStringA(s, "MakerName", "", makerName, sizeof makerName, kAnswers);
  if (record && makerName[0]) memcpy(record + 1, makerName, strnlen(makerName, 32));
  char store[260] = {0};
  GetPrivateProfileStringA(s, "Store", "", store, sizeof store, kAnswers);
  if (store[0] && DataBaseUnitOpen(12, store, 0) < 0) return 0;
  return 1;
}

extern "C" ZARVO_EXPORT int KeszulekAdatKivalaszt(HWND, const char* folder, const char* maker, int type, int* nominal,
                                                  char* value1, char* value2, char* value3, char* text) {
  const char* s = "KeszulekAdatKivalaszt";
  Note(s, "Folder", folder);
  Note(s, "Maker", maker);
  NoteInt(s, "Type", type);
  NoteInt(s, "Started", nominal ? *nominal : -99);
  if (type < 1 || !GetPrivateProfileIntA(s, "Chosen", 0, kAnswers)) return 0;
  if (nominal) *nominal = static_cast<int>(GetPrivateProfileIntA(s, "Nominal", 1, kAnswers));
  // The chosen text, "230V\t10A" unless the answers name one (the INI keeps a tab as "\t"); its
  // first three values, and "Nincs...  " for a missing one.
  char chosen[64] = {};
  GetPrivateProfileStringA(s, "Text", "230V\\t10A", chosen, sizeof chosen, kAnswers);
  std::string t = chosen;
  for (size_t at; (at = t.find("\\t")) != std::string::npos;) t.replace(at, 2, "\t");
  if (text) snprintf(text, 64, "%s", t.c_str());
  std::vector<std::string> values;
  for (size_t from = 0;;) {
    const size_t tab = t.find('\t', from);
    values.push_back(t.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  char* const out[3] = {value1, value2, value3};
  for (size_t i = 0; i < 3; ++i)
    if (out[i]) snprintf(out[i], 24, "%s", i < values.size() ? values[i].c_str() : "Nincs...  ");
  return 1;
}
#endif

// The device type choice of a type change answers with section "SetDeviceType" (Chosen, Type,
// Nominal; Store, a path left open as unit 12 as the library leaves the local device store)
// and records the mode it was given (Mode) and its 1254-byte request record, in hexadecimal
// (Request). Its type is the library's, so a caller through a pointer of another type is caught.
extern "C" ZARVO_EXPORT int SetDeviceType(HWND, int mode, const char*, int32_t* type, int32_t* nominal,
                                          TypeChangeRequest request) {
  const char* s = "SetDeviceType";
  char text[16];
  snprintf(text, sizeof text, "%i", mode);
  WritePrivateProfileStringA(s, "Mode", text, kAnswers);
  std::string hex;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&request);
  for (size_t i = 0; i < sizeof request; ++i) {
    const unsigned char b = bytes[i];
    snprintf(text, sizeof text, "%02x", b);
    hex += text;
  }
  WritePrivateProfileStringA(s, "Request", hex.c_str(), kAnswers);
  if (!GetPrivateProfileIntA(s, "Chosen", 0, kAnswers)) return 0;
  if (type) *type = static_cast<int>(GetPrivateProfileIntA(s, "Type", 1, kAnswers));
  if (nominal) *nominal = static_cast<int>(GetPrivateProfileIntA(s, "Nominal", 1, kAnswers));
  char store[260] = {0};
  GetPrivateProfileStringA(s, "Store", "", store, sizeof store, kAnswers);
  if (store[0] && DataBaseUnitOpen(12, store, 0) < 0) return 0;
  return 1;
}

// ---- The symbol picker by kind: section "SetSzimbol" (Chosen, Number, Name, Cabinet, and Store:
// the store the drawing is read from, by default the project's store of the kind); it writes back
// Calls, Type, First (the caller's flag), Flags and AskView. As the picker does, a chosen symbol's
// drawing (segment 1) is left in the host's paste store. The build without it
// (PICKORA_DOUBLE_WITHOUT_SYMBOL_PICKER) stands for a library that lacks the entry. ----
#ifndef PICKORA_DOUBLE_WITHOUT_SYMBOL_PICKER
namespace {

int SymbolAnswer(const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA("SetSzimbol", key, fallback, kAnswers));
}
void Note(const char* key, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  WritePrivateProfileStringA("SetSzimbol", key, text, kAnswers);
}

const char* StoreBaseName(int type) {
  switch (type) {
    case 4: return "Radadevo";
    case 5: return "Egyvonal";
    case 6: return "Elrendez";
    case 7: return "Szekreny";
    default: return "";
  }
}

// The drawing of the symbol from the store into the paste store, read as the picker reads it.
void LeaveDrawing(int type, int number) {
  char store[260] = {0};
  GetPrivateProfileStringA("SetSzimbol", "Store", "", store, sizeof store, kAnswers);
  if (!store[0] && g_ond && g_ond->system_state)
    snprintf(store, sizeof store, "%s%s.All\\%s.Msf", g_ond->system_state->projects_folder,
             g_ond->system_state->project_name, StoreBaseName(type));
  constexpr int kUnit = 12;
  if (!store[0] || DataBaseUnitOpen(kUnit, store, 0) < 0) return;
  DrawingDataAdress(0);
  if (char* paste = GetPasteDataAdress()) {
    int length = 0;
    DataBaseSegmensRead(kUnit, 1, number, 1, paste, 128000, &length);
  }
  DrawingDataAdress(1);
  DataBaseUnitClose(kUnit);
}

}  // namespace

extern "C" ZARVO_EXPORT int SetSzimbol(HWND, int type, int* number, char* name, int first, int, int* view, int flags,
                                       int askView) {
  CountIn("SetSzimbol", "Calls");
  Note("Type", type);
  Note("First", first);
  Note("Flags", flags);
  Note("AskView", askView);
  if (number) *number = -1;
  if (name) memset(name, 0, 36);
  if (!SymbolAnswer("Chosen", 0)) return 0;
  if (number) *number = SymbolAnswer("Number", 1);
  if (name) GetPrivateProfileStringA("SetSzimbol", "Name", "", name, 36, kAnswers);
  if (view) *view = SymbolAnswer("Cabinet", 0);
  LeaveDrawing(type, number ? *number : 1);
  return 1;
}
#endif

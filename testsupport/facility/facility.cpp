// A facility to run the circuit module on, made with the record database and the central
// library's own calls, for the stand-in host's script ("call SchemoraFacility.Dll
// SchemoraMakeFacility") and the end-to-end tests: project "Demo" under "ZarvoWin32\Projects\" with
// field 1 and its field store, the circuit symbol store in the project's folder, the certified
// circuit and optical symbol databases of the standard set in "ZarvoWin32\Manufacturers\", and
// "System.Sta" naming the project, so that the central library opens it at its start. Nothing of
// this is part of the system; it stands in for the project manager that makes real facilities.
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>
#include <windows.h>

#include "common/project/project_records.h"

namespace {

constexpr int kUnit = 9;
const char kProjects[] = "C:\\ZarvoWin32\\Projects\\";
const char kManufacturers[] = "C:\\ZarvoWin32\\Manufacturers\\";

bool NewStore(const std::string& path, const short* levels, const char* signature) {
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kUnit, path.c_str(), levels) < 0) return false;
  const bool ok = DataBaseNameWrite(kUnit, 0, 1, signature) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// The central library's text scrambling (ConvertString), from the central library of the
// installation: the library the host loads later under the same name, so that the process never
// holds a second copy of it.
using ConvertStringFn = void (*)(char* text, int length, int direction);
ConvertStringFn g_convert = nullptr;

void Scrambled(char* field, int width, const char* text) {
  memset(field, 0, static_cast<size_t>(width));
  const size_t n = strlen(text) < static_cast<size_t>(width - 1) ? strlen(text) : static_cast<size_t>(width - 1);
  memcpy(field, text, n);
  g_convert(field, width, 1);
}

// A certified symbol database of the standard set as the identity editor writes it: signature,
// marker, scrambled owner code and data sheet in element 1 of level 0.
bool CertifiedStore(const char* fileWord, const char* signature) {
  const std::string path = std::string(kManufacturers) + QUALIFIED_STANDARD_SET + "-" + fileWord + ".Msf";
  const short levels[] = {16, 256, 256, 256, 0};
  if (!NewStore(path, levels, signature)) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  DataBaseSetSegmens(kUnit, 0, 1, 15);
  char marker[36] = "Brinvexo STROVAN Qualified DataBase";
  DataBaseSegmensWrite(kUnit, 0, 1, 6, marker, sizeof marker);
  char owner[7];
  Scrambled(owner, sizeof owner, "ZRV001");
  QualifiedDataSheet sheet;
  memset(&sheet, 0, sizeof sheet);
  strcpy(sheet.version, "V10.0");
  Scrambled(sheet.name, sizeof sheet.name, QUALIFIED_STANDARD_SET);
  Scrambled(sheet.first_text, sizeof sheet.first_text, "Demo");
  Scrambled(sheet.second_text, sizeof sheet.second_text, "Demo");
  sheet.version_count = 1;
  strcpy(sheet.current_date, "2024.01.05.");
  strcpy(sheet.current_context, "Demo");
  DataBaseSegmensWrite(kUnit, 0, 1, 7, owner, sizeof owner);
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 1, 8, &sheet, sizeof sheet) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeFacility();

}  // namespace

// 0 done, 1 when a store could not be made.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFacility(void) {
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  g_convert = central ? reinterpret_cast<ConvertStringFn>(reinterpret_cast<void*>(GetProcAddress(central, "ConvertString")))
                      : nullptr;
  const int result = g_convert ? MakeFacility() : 1;
  if (central) FreeLibrary(central);
  return result;
}

namespace {

int MakeFacility() {
  const std::string folder = std::string(kProjects) + "Demo.All\\";
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA(kProjects, nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "MEZO_1").c_str(), nullptr);
  CreateDirectoryA(kManufacturers, nullptr);

  const short projectLevels[] = {256, 255, 255, 0};
  if (!NewStore(folder + "Demo.Let", projectLevels, "ProjectData for Brinvexo STROVAN V100L")) return 1;
  if (DataBaseUnitOpen(kUnit, (folder + "Demo.Let").c_str(), 1) < 0) return 1;
  FieldHeaderRecord field;
  memset(&field, 0, sizeof field);
  memcpy(field.version, "V7.00", 6);
  field.state = 2;
  strcpy(field.id, "ME001");
  strcpy(field.name, "Demo field");
  const bool header = DataBaseSegmensWrite(kUnit, 2, 1, 1, &field, sizeof field) >= 0;
  DataBaseUnitClose(kUnit);
  if (!header) return 1;

  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!NewStore(folder + "MEZO_1\\Mezo.Dat", fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return 1;
  const short symbolLevels[] = {256, 255, 255, 0};
  if (!NewStore(folder + "Radadevo.Msf", symbolLevels, "LogikalSymbolData for Brinvexo STROVAN V8.4")) return 1;
  if (!CertifiedStore("Radadevo", "LogikalSymbolData for Brinvexo STROVAN V8.4")) return 1;
  if (!CertifiedStore("Optical", "OpticalData for Brinvexo STROVAN V9.3")) return 1;

  // The central library takes the project name from byte 1 of an older state block.
  char state[18] = {0};
  strcpy(state + 1, "Demo");
  HANDLE file = CreateFileA("C:\\ZarvoWin32\\Strovan\\System.Sta", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, state, sizeof state, &written, nullptr);
  CloseHandle(file);
  return written == sizeof state ? 0 : 1;
}

}  // namespace

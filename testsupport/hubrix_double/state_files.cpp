// The recording double of the exports of <hubrix/state_files.h>.
#include <string>

#include <hubrix/state_files.h>

#include "common/base/whole_file.h"
#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

int LoadDataState(const char* fileName, void* block, int size) {
  Record("LoadDataState", {size}, {Text(fileName)});
  if (!fileName || !block || size <= 0) return 0;
  HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD read = 0;
  ReadFile(file, block, static_cast<DWORD>(size), &read, nullptr);
  CloseHandle(file);
  static_cast<uint8_t*>(block)[0] = 255;
  return 1;
}

int SaveDataState(const char* fileName, void* block, int size) {
  bool write = fileName && block && size > 0 && static_cast<uint8_t*>(block)[0] != 255;
  bool wrote = false;
  if (write) {
    static_cast<uint8_t*>(block)[0] = 255;
    wrote = common::WriteFileWhole(fileName, block, static_cast<size_t>(size));
  }
  Record("SaveDataState", {size}, {Text(fileName)}, wrote);
  return wrote ? 1 : 0;
}

// The folder's "Tabulon.Ini" read over the record as the central library reads it (the record
// as it was when there is none); the defaults and repairs are the central library's own.
void LoadDataBaseState(const char* folder, void* record) {
  Record("LoadDataBaseState", {Ptr(record)}, {Text(folder)});
  if (!record) return;
  const std::string path = std::string(folder ? folder : "") + "Tabulon.Ini";
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD read = 0;
  ReadFile(file, record, 955, &read, nullptr);
  CloseHandle(file);
  static_cast<uint8_t*>(record)[0] = 255;
}

void LoadDataGrafState(void* record) { Record("LoadDataGrafState", {Ptr(record)}); }

int LoadApplicationState(const char* fileName, int withDrawingBlock) {
  Record("LoadApplicationState", {withDrawingBlock}, {Text(fileName)});
  return static_cast<int>(Result("LoadApplicationState"));
}

int SaveApplicationState(const char* fileName, int withDrawingBlock) {
  Record("SaveApplicationState", {withDrawingBlock}, {Text(fileName)});
  return static_cast<int>(Result("SaveApplicationState"));
}

int GetSTROVAModulGrid(int slot) {
  Record("GetSTROVAModulGrid", {slot});
  return static_cast<int>(Result("GetSTROVAModulGrid"));
}

int SetSTROVAModulGrid(int slot) {
  Record("SetSTROVAModulGrid", {slot});
  return static_cast<int>(Result("SetSTROVAModulGrid"));
}

int LoadPlanNatureState(int where, void* state) {
  Record("LoadPlanNatureState", {where, Ptr(state)});
  return static_cast<int>(Result("LoadPlanNatureState"));
}

void SavePlanNatureState(int where, const void* state) { Record("SavePlanNatureState", {where, Ptr(state)}); }

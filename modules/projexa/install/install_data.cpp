// The data folder "ZarvoWin32\Data\" as a new facility copies it, made with the system's own
// writers for the stand-in host's scripts and the end-to-end tests ("call ProjexaDataSet.Dll
// ProjexaMakeDataFolder"): the eight master stores empty with their signatures and shapes, the
// title-block stamps as empty sheets, the record database settings "Tabulon.Ini" with their
// defaults, the common symbol table "\ZarvoWin32\QmSymbl.dat" and the data folder's copy of it,
// the settings files of the master data and the company mark as empty files; and the projects
// folder. No state file (".Sta") is made: a store that no editor has used yet has none, and its
// readers keep their defaults without one, whereas an empty file is a cut-off block to them (and a
// new facility copies it as it is). An installation as built has no data folder: the
// master-database module creates its stores there when the user asks for them.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/state_files.h>
#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/masterdata_files.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/datascope/data_scope.h"
#include "modules/projexa/install/data_set.h"

namespace {

const char kData[] = "C:\\ZarvoWin32\\Data\\";
constexpr int kUnit = 9;
constexpr int kDataBaseStateBytes = 955;

struct MasterStore {
  const char* name;
  int kind;
  const char* signature;
  short levels[7];
};

// The master databases' shapes as the master-database module creates them.
const MasterStore kMasterStores[] = {
    {"Radadevo", MASTERDATA_CIRCUIT_SYMBOLS, "LogikalSymbolData for Brinvexo STROVAN V8.4", {2, 2048, 1024, 0}},
    {"Egyvonal", MASTERDATA_SINGLE_LINE_SYMBOLS, "SingleSymbolData for Brinvexo STROVAN V8.4", {1, 2048, 0}},
    {"Elrendez", MASTERDATA_ARRANGEMENT_SYMBOLS, "PlaceSymbolData for Brinvexo STROVAN V8.4", {1, 2048, 0}},
    {"Szekreny", MASTERDATA_CABINET_SYMBOLS, "FieldSymbolData for Brinvexo STROVAN V9.3", {1, 1024, 0}},
    {"Keszulek", MASTERDATA_DEVICES, "AparatDataBase for Brinvexo STROVAN V9.3", {129, 512, 2048, 8192, 16000, 0}},
    {"Sorkapoc", MASTERDATA_TERMINALS, "SwichPointDataBase for Brinvexo STROVAN V9.1", {1, 256, 4096, 8192, 0}},
    {"Kabelek", MASTERDATA_CABLES, "KabelDataBase for Brinvexo STROVAN V9.3", {1, 128, 8192, 0}},
    {"Anyagok", MASTERDATA_MATERIALS, "MaterialDataBase for Brinvexo STROVAN V9.3", {1, 64, 2048, 8192, 0}},
};

const char* const kStamps[] = {"AramElso_1", "Aram_2",     "AramKesz_2", "AramKabel_2", "Egyvonal_1", "Egyvonal_2",
                               "Szerel_1",   "Szerel_2",   "Elrendez_1", "Elrendez_2",  "Muszaki_1",  "Muszaki_2",
                               "AdatLista_1", "AdatLista_2", "Lista_1",  "Lista_2"};

bool EmptyFile(const std::string& path) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  CloseHandle(f);
  return true;
}

bool MasterStores() {
  for (const MasterStore& m : kMasterStores)
    if (!projexa_data_set::MakeEmptyMasterStore(kData, m.kind)) return false;
  return true;
}

// Each stamp an empty sheet: written from the drawing library's store 0, emptied for it, while the
// host's current drawing stays as it is.
bool Stamps() {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  bool ok = true;
  for (const char* stamp : kStamps) {
    const std::string file = std::string(stamp) + ".Emb";
    ok = ok && SaveStrovanTervlap(common::kEmblemSignature, "C:\\ZarvoWin32\\Data", file.c_str(), nullptr) == 1;
  }
  DrawingDataAdress(previous);
  return ok;
}

bool DataBaseSettings() {
  unsigned char record[kDataBaseStateBytes];
  memset(record, 0, sizeof record);
  LoadDataGrafState(record);
  record[0] = 1;  // changed: the writer writes it
  return SaveDataState((std::string(kData) + "Tabulon.Ini").c_str(), record, sizeof record) == 1;
}

}  // namespace

bool projexa_data_set::MakeEmptyMasterStore(const char* folder, int kind) {
  for (const MasterStore& m : kMasterStores) {
    if (m.kind != kind) continue;
    DeleteFileA((std::string(folder) + m.name + ".Msf").c_str());
    common::MasterData().currentKind = m.kind;
    if (CreateMasterDataFile(kUnit, folder, m.name, m.levels, m.signature) < 0) return false;
    return DataBaseUnitClose(kUnit) >= 0;
  }
  return false;
}

// 0 made, 1 when a file could not be written.
extern "C" __attribute__((visibility("default"))) int ProjexaMakeDataFolder(void) {
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA(kData, nullptr);
  // The projects folder, where new facilities are made.
  CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
  bool ok = MasterStores() && Stamps() && DataBaseSettings();
  for (const MasterStore& m : kMasterStores) {
    ok = ok && EmptyFile(std::string(kData) + m.name + ".Ini");
    DeleteFileA((std::string(kData) + m.name + ".Sta").c_str());
  }
  DeleteFileA((std::string(kData) + "Keretek.Sta").c_str());
  ok = ok && EmptyFile(std::string(kData) + "Cegjel.dat");
  ok = ok && EmptyFile("C:\\ZarvoWin32\\QmSymbl.dat");
  DeleteFileA((std::string(kData) + "GrfSymbol.Dat").c_str());
  EnsureSymbolFile((std::string(kData) + "GrfSymbol.Dat").c_str());
  ok = ok && GetFileAttributesA((std::string(kData) + "GrfSymbol.Dat").c_str()) != INVALID_FILE_ATTRIBUTES;
  return ok ? 0 : 1;
}

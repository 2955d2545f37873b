// The master-data store files: one Tabulon store per kind of master data (frames, circuit,
// single-line, arrangement and cabinet symbols, devices, cables, terminals, materials, box
// devices), named by a folder, a base name and ".Msf". A file is accepted only when its signature
// (the name of level 0, element 1) is the current one of its kind or an older one the kind still
// reads; the data version level records which was found. Also here: creating an empty file, the
// quiet close, the signature stamp with the version shown in a window title, the material code
// index of the material store, the terminal type data, the symbol list with its group tables, the
// symbol choice, and the close of the project's SQLite database.
//
// Results below 0 are Tabulon errors unless a line says otherwise.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

// Master-data kinds.
#define MASTERDATA_FRAMES 1
#define MASTERDATA_CIRCUIT_SYMBOLS 2
#define MASTERDATA_SINGLE_LINE_SYMBOLS 3
#define MASTERDATA_ARRANGEMENT_SYMBOLS 4
#define MASTERDATA_CABINET_SYMBOLS 5
#define MASTERDATA_DEVICES 6
#define MASTERDATA_CABLES 7
#define MASTERDATA_TERMINALS 8
#define MASTERDATA_MATERIALS 9
#define MASTERDATA_BOX_DEVICES 10

// Limits of the shared tables.
#define MATERIAL_INDEX_ENTRIES 8192
#define SYMBOL_LIST_ITEMS 2048
#define TERMINAL_TYPE_DATA_BYTES 316
#define SYMBOL_GROUP_TABLE_BYTES 2304
#define SYMBOL_GROUP_LINKS_BYTES 16384

#pragma pack(push, 1)

// One entry of the material code index, stored packed as segment 2 of level 0 element 1 of the
// material store (count x 17 bytes, no header).
struct MaterialCodeIndexEntry {
  int16_t material;  // element number of the material at level 3
  char code[15];     // article code, zero-terminated
};

// One item of a symbol list.
struct SymbolListItem {
  int16_t number;
  char name[36];
};

// The current symbol choice; code 255 = nothing chosen.
struct SymbolChoiceRecord {
  uint8_t code;
  int16_t number;  // -1 = none
  char name[36];
};

#pragma pack(pop)

static_assert(sizeof(MaterialCodeIndexEntry) == 17, "material index entry");
static_assert(sizeof(SymbolListItem) == 38, "symbol list item");
static_assert(sizeof(SymbolChoiceRecord) == 39, "symbol choice");

WIN32_BEGIN_DECLS

// Opens the file folder + base name + ".Msf" on the unit (mode 0 read-only, 1 writable) and checks
// its signature against the kind's ladder. The open's result (0 or more) when accepted, with the
// unit left open and the data version level set; a negative Tabulon result; or -1 for a file of
// another kind or version (message 70 with the path; a newer version of the kind is reported as
// such instead), the unit then closed. A null folder is the master-data folder.
int OpenMasterDataFile(int unit, const char* folder, int kind, const char* baseName, const char* expectedSignature,
                       int openMode);
// Creates an empty file shaped for the module's current master-data kind; the last Tabulon result.
int CreateMasterDataFile(int unit, const char* folder, const char* baseName, const short* levelSizes,
                         const char* signature);
// Closes the unit without an error report; the last result.
int CloseDataBaseUnitQuiet(int unit);
// Writes the signature unless the level is the one stamped last; a window gets the version in its
// title. The write's result, 0 when nothing needed writing.
int StampMasterDataSignature(HWND window, int unit, int level, const char* signature);
// The window's title cut behind its ": " and the version text of the stamped level appended.
void ShowMasterDataVersionInTitle(HWND window);

// Material code index.
int OpenMaterialDataBase(int unit, const char* folder, int openFlag);
void RebuildMaterialIndex(int unit);
int FindMaterialIndexByName(const char* code, int* number);
void FreeMaterialIndex(void);
int ResolveMaterialNumber(const char* code, int* materialNumber);
// The material of an article code in the material store of a folder: 0 found (*materialNumber
// kept when it already names a material of that code, else set), 1 unknown. The data version
// level of the caller's store stays.
int FindMaterialNumberInFolder(const char* folder, const char* code, int* materialNumber);

// Terminal type data (segment 3 of a terminal type).
void ClearTerminalTypeData(void);
int ReadTerminalTypeData(int unit, int terminalType);

// Symbol choice, symbol list and group tables. Kind 1 = frames, any other value = symbols.
void ResetSymbolChoice(void);
int LoadSymbolList(int unit, int kind);
int AllocSymbolList(void);
void FreeSymbolList(void);
int ReadSymbolGroupTable(int unit, int kind);
int ReadSymbolGroupLinks(int unit, int kind);
int ReadSymbolGroupLink(int unit, int kind, int symbolNumber, void* record10);

// Closes the project's SQLite database for projects of version code 25 or more.
void CloseProjectSqliteDatabase(void);

WIN32_END_DECLS

namespace common {

// Signatures and base names the modules pass.
extern const char kCircuitSymbolSignature[];
extern const char kSingleLineSymbolSignature[];
extern const char kArrangementSymbolSignature[];
extern const char kCabinetSymbolSignature[];
extern const char kDeviceSignature[];
extern const char kCableSignature[];
extern const char kTerminalSignature[];
extern const char kMaterialSignature[];

// The signatures the circuit symbol store may carry: kCircuitSymbolSignature (V8.4), the same
// with its last character 0 (V8.0), or with its 8 also made 6 (V6.0).
bool IsCircuitSymbolSignature(const char* name);

// The module-wide state of the master-data files.
struct MasterDataState {
  int versionLevel = 0;         // data version level of the file accepted last (0..5)
  int stampedLevel = 0;         // level whose signature was written last
  int currentKind = 0;          // the module's current master-data kind (the master-database module sets it)
  int currentUnit = 0;          // the module's current master-data unit
  int symbolLevel = 1;          // level of symbol elements (the circuit module sets it)
  bool changed = false;         // a master-data record was written
  // Material code index (ZarvoMemLock block of MATERIAL_INDEX_ENTRIES entries).
  MaterialCodeIndexEntry* materialIndex = nullptr;
  int materialCount = 0;
  uint8_t terminalType[TERMINAL_TYPE_DATA_BYTES] = {0};
  // Symbol list: a fixed global block of (count + 1) items.
  HGLOBAL symbolListHandle = nullptr;
  SymbolListItem* symbolList = nullptr;
  int symbolCount = 0;
  uint8_t groupTable[SYMBOL_GROUP_TABLE_BYTES] = {0};
  uint8_t groupLinks[SYMBOL_GROUP_LINKS_BYTES] = {0};
  SymbolChoiceRecord choice = {255, -1, "Nincs elnevezve..."};
};
MasterDataState& MasterData();

// The master-data folder: the module's data folder ("ZarvoWin32\Data\" until a project is opened).
const char* MasterDataFolder();

// Newer records. True when `stored` (width bytes) carries the tag's kind word and a version above
// the tag's ("CostData_V10.1" against "CostData_V10.0"; "V10.1" against "V10.0").
bool IsNewerVersionTag(const void* stored, size_t width, const char* currentTag);
// A record of a newer version was found: the user is told once per run and the unit takes no
// writes for the rest of its opening, so the newer data stays as it is.
void RefuseNewerMasterData(int unit);

// Copies a text of at most maxChars characters (stopping at its zero) into a field of width
// bytes, zero-filling the rest and always leaving room for the terminator.
void CopyFieldText(char* field, size_t width, const char* text, size_t maxChars);

}  // namespace common

// Certified (qualified) databases: the process-wide table of the certified symbol and maker
// databases that the application record points to, their state file "Qualified.Ini", opening,
// reopening and closing them on free record-database units, the choice of the maker database of
// each kind, their identity (certification marker, owner code, data sheet, logo), the version
// records that plans and master databases keep of the certified symbol databases, and the
// properties and version-history dialogs.
#pragma once

#include <windows.h>

// Kinds: 0 circuit symbols, 1 single-line symbols, 2 optical data (the standard set "Zarvo-Standard"),
// 3 places, 4 cabinets, 5 devices, 6 cables, 7 terminals, 8 materials (makers' databases).
#define QUALIFIED_KINDS 9
#define QUALIFIED_SYMBOL_KINDS 3
#define QUALIFIED_MAKER_SLOTS 48
#define QUALIFIED_TABLE_SLOTS (QUALIFIED_SYMBOL_KINDS + 6 * QUALIFIED_MAKER_SLOTS)
// The name of the standard set of certified symbol databases.
#define QUALIFIED_STANDARD_SET "Zarvo-Standard"
// The certification marker every certified database carries (segment 6 of element 1 of level 0):
// 35 characters and a zero, compared over all 36 bytes.
#define QUALIFIED_CERTIFICATION_MARKER "Brinvexo STROVAN Qualified DataBase"
// The version text of the data sheet and of the version records.
#define QUALIFIED_RECORD_VERSION "V10.0"

#pragma pack(push, 1)
// A maker reference, passed by value between libraries (33 bytes).
struct ManufacturerRef {
  char name[24];
  int32_t version;  // negative: no version recorded
  int32_t reserved_28;
  uint8_t reserved_32;
};
// The versions of the certified symbol databases a plan or master database was made with
// (18 bytes): "V10.0", then circuit symbols (kind 0), single-line symbols (kind 1), optical data
// (kind 2).
struct QualifiedVersions {
  char version[6];
  int32_t numbers[3];
};

// One certified database of the table (319 bytes).
struct QualifiedDataBaseSlot {
  char name[24];        // maker name, or "Zarvo-Standard" for kinds 0 to 2
  int32_t version;      // the data sheet's version count
  int32_t used;         // 1 once the database passed the identity checks and is recorded here
  int32_t unit;         // record-database unit while open (17..127); below 17: closed
  char text_a[128];     // the data sheet's second text
  char text_b[128];     // the data sheet's first text
  char owner_code[7];   // the database's owner code (six characters)
  int32_t owner_rights; // 1 when this installation may write to the database
  int32_t write_open;   // 1 while the unit is open for writing
  HBITMAP logo;         // the maker's logo (kinds 3 to 8), null when none
  int32_t logo_width;   // pixels
  int32_t logo_height;  // pixels
};

// What is kept of one kind (68 bytes); the keys of "Qualified.Ini" in brackets.
struct QualifiedKindState {
  int32_t qualified;        // use certified databases of this kind ("Qualified")
  char name[24];            // remembered maker ("Name"; kinds 3 to 8)
  int32_t selected;         // slot of the selected database (0..47)
  int32_t lift_type;        // "LiftType": -1 unset, 0..4
  int32_t lift_data;        // "LiftData": -1 unset, a slot 0..47
  int32_t current;          // a slot the selection library uses
  int32_t loaded;           // the kind's keys have been read
  int32_t detected;         // the kind's files have been detected (kinds 3 to 8)
  int32_t select;           // "Select"
  int32_t select_from_all;  // "SelectFromAll"
  int32_t alphabetic;       // "ABCabc"
  int32_t life_way;         // "LifeWay"
};

// The table every library reaches through the application record (93441 bytes): slot r is the
// kind for kinds 0 to 2 and 3 + (kind - 3) x 48 + slot for kinds 3 to 8; then the nine kinds.
struct QualifiedDataBaseTable {
  QualifiedDataBaseSlot slots[QUALIFIED_TABLE_SLOTS];
  QualifiedKindState kinds[QUALIFIED_KINDS];
};

// The data sheet of a certified database (1161 bytes, segment 8 of element 1 of level 0; name and
// both long texts stored scrambled). The fields the central library reads; the rest is the
// identity editor's.
struct QualifiedDataSheet {
  char version[6];          // "V10.0"
  char name[24];            // maker name, or "Zarvo-Standard"
  char first_text[128];
  char second_text[128];
  char text_286[20];
  char texts_306[5][72];
  char text_666[20];
  char service_text[72];    // also the service column of the current version
  char text_758[72];
  char text_830[20];
  int32_t version_count;    // the number of the current version
  uint8_t reserved_854[16];
  char current_date[20];
  char current_context[72];
  uint8_t reserved_962[43];
  int32_t logo_size;        // bytes of the logo (segment 9), 0 = none
  int32_t logo_width;       // pixels
  int32_t logo_height;      // pixels
  uint8_t reserved_1017[144];
};

// One entry of a database's version history (252 bytes, segment 11).
struct QualifiedVersionEntry {
  uint8_t reserved_0[16];
  char date[20];
  char context[72];
  char service[144];
};
#pragma pack(pop)
static_assert(sizeof(ManufacturerRef) == 33, "ManufacturerRef is 33 bytes");
static_assert(sizeof(QualifiedVersions) == 18, "QualifiedVersions is 18 bytes");
static_assert(sizeof(QualifiedDataBaseSlot) == 319, "QualifiedDataBaseSlot is 319 bytes");
static_assert(offsetof(QualifiedDataBaseSlot, unit) == 32, "slot unit");
static_assert(offsetof(QualifiedDataBaseSlot, owner_code) == 292, "slot owner code");
static_assert(offsetof(QualifiedDataBaseSlot, logo) == 307, "slot logo");
static_assert(sizeof(QualifiedKindState) == 68, "QualifiedKindState is 68 bytes");
static_assert(offsetof(QualifiedDataBaseTable, kinds) == 92829, "kind states");
static_assert(sizeof(QualifiedDataBaseTable) == 93441, "QualifiedDataBaseTable is 93441 bytes");
static_assert(sizeof(QualifiedDataSheet) == 1161, "QualifiedDataSheet is 1161 bytes");
static_assert(offsetof(QualifiedDataSheet, service_text) == 686, "data sheet service text");
static_assert(offsetof(QualifiedDataSheet, version_count) == 850, "data sheet version count");
static_assert(offsetof(QualifiedDataSheet, current_date) == 870, "data sheet date");
static_assert(offsetof(QualifiedDataSheet, current_context) == 890, "data sheet context");
static_assert(offsetof(QualifiedDataSheet, logo_size) == 1005, "data sheet logo size");
static_assert(sizeof(QualifiedVersionEntry) == 252, "QualifiedVersionEntry is 252 bytes");
static_assert(offsetof(QualifiedVersionEntry, service) == 108, "version entry service");

WIN32_BEGIN_DECLS

// Kind of single-line project of the open project (0 none).
WIN32_API int GetSingleLineProjectIndent(void);

// ---- Names, state file and its keys ----

// The file of a certified database: manufacturers folder, name, "-", the kind's file word, ".Msf".
// 1, or 0 (buffer empty) for a kind outside 0..8.
WIN32_API int SetQualifiedDataBase_Name(HWND parent, int kind, const char* name, char* buffer, int size);
// Reads the kind's keys of "Qualified.Ini" once; 1, or 0 for a kind outside 0..8.
WIN32_API int GetQualifiedDataBaseStateType_Manufacturer(HWND parent, int kind);
// The same for a symbol kind (0..2): "Qualified" and "LiftType" only; lift data becomes -1.
WIN32_API int GetQualifiedDataBaseStateType_Symbol(HWND parent, int kind);
// A key of the kind's section: a text (the default when missing), a number (a missing, empty or
// "*" value gives out = remembered; otherwise the value clamped to [min, max] goes to both), a
// flag (1 for "+", else 0; default "-").
WIN32_API void LoadQualifiedDataBaseState_Property(HWND parent, int kind, const char* key, const char* fallback,
                                                   char* buffer, int size);
WIN32_API void LoadQualifiedDataBaseState_Property_Int(HWND parent, int kind, const char* key, int* value,
                                                       int* remembered, int lowest, int highest);
WIN32_API void LoadQualifiedDataBaseState_Property_Double(HWND parent, int kind, const char* key, double* value,
                                                          double* remembered, double lowest, double highest);
WIN32_API int LoadQualifiedDataBaseState_Property_State(HWND parent, int kind, const char* key);
// When the new value differs from the stored one: stores it and writes it ("%i", "%.3f", "+" or
// "-"); otherwise writes nothing.
WIN32_API void SaveQualifiedDataBaseState_Property(HWND parent, int kind, const char* key, char* stored,
                                                   const char* value, int size);
WIN32_API void SaveQualifiedDataBaseState_Property_Int(HWND parent, int kind, const char* key, int* stored, int value);
WIN32_API void SaveQualifiedDataBaseState_Property_Double(HWND parent, int kind, const char* key, double* stored,
                                                          double value);
WIN32_API void SaveQualifiedDataBaseState_Property_State(HWND parent, int kind, const char* key, int* stored,
                                                         int value);

// ---- Detection, opening, closing ----

// Opens every database of the kind (3..8) that lies in the manufacturers folder; 1, or 0 for
// another kind. The folder's listing order fixes the slot numbers.
WIN32_API int DetectionQualifiedDataBaseType_Manufacturer(HWND parent, int kind);
// Opens, or finds open, a maker's database of kind 3..8: its unit (17..127), or -1. A database that
// opens but fails the identity checks gives its unit without being recorded.
WIN32_API int OpenQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name, int report);
// Opens, or finds open, the certified symbol database of the kind (0..2): its unit, or -1.
WIN32_API int OpenQualifiedDataBase_Symbol(HWND owner, int kind);
// Opens a recorded database again, for writing when *write asks and the installation has owner
// rights (else *write becomes 0): its unit, 1 for an empty slot, -1 on failure.
WIN32_API int ReOpenQualifiedDataBase_Manufacturer(HWND parent, int kind, int slot, int* write);
WIN32_API int ReOpenQualifiedDataBase_Symbol(HWND parent, int kind, int* write);
WIN32_API void CloseQualifiedDataBase_Manufacturer(HWND parent, int kind, int slot);
WIN32_API void CloseQualifiedDataBase_Symbol(HWND parent, int kind);
WIN32_API void CloseAllQualifiedDataBase(HWND parent);

// ---- Selection ----

// Selects the kind's database (the remembered maker, else the first recorded one) and opens it:
// 2 with its unit and name, else 0.
WIN32_API int SetQualifiedDataBaseType_Manufacturer(HWND parent, int kind, int* unit, char* name, int size,
                                                    int* write);
// The selected maker's reference: 1 (an empty reference when certified use of the kind is off),
// 0 on error.
WIN32_API int GetSelectedQualifiedDataBase_ManufacturerData(HWND parent, int kind, ManufacturerRef* maker);
// The selected maker's unit (and reference when asked); 12 when certified use of the kind is off;
// -1 on error.
WIN32_API int GetSelectedQualifiedDataBase_ManufacturerUnit(HWND parent, int kind, ManufacturerRef* maker);
// The version of that maker's recorded database (0 when it is not recorded).
WIN32_API int GetOpenedQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name);
// The maker's slot 0..47, or -1.
WIN32_API int GetQualifiedDataBase_Manufacturer_ListaNumber(HWND parent, int kind, const char* name);
// The certified kind of a data kind code of the master-database module (0 when none).
WIN32_API int GetFromModul_Manufacturer(int moduleKind);
// The default unit for an empty name, else the maker's database opened with reporting.
WIN32_API int UnitNumber_From_ManufacturerName(HWND parent, const char* name, int defaultUnit, int kind);
// The default unit for symbol numbers up to 2048, else the unit of the kind's certified symbol
// database; -1 (system error 57 logged) when that database is not open.
WIN32_API int UnitNumber_From_SymbolNumber(int defaultUnit, int symbolNumber, int kind);

// ---- Identity ----

// Checks the identity of the database open on the unit: 0 and the owner code (7 bytes) and the
// data sheet (unscrambled) when valid, 1 otherwise (outputs cleared first).
WIN32_API int LoadQualifiedDataBase_ManufacturerData(HWND parent, int unit, char* ownerCode, QualifiedDataSheet* sheet);
// Reads the identity of the maker's database on the unit into slot `slot` of group `group` (kind - 3):
// 0 when read, 1 otherwise.
WIN32_API int GetDataQualifiedDataBase_Manufacturer(HWND parent, int unit, const char* name, int group, int slot,
                                                    const char* fileName);
// Reads the selected slot's identity of the kind again (its logo dropped first).
WIN32_API void ReLoadDataQualifiedDataBase_Manufacturer(HWND parent, int kind);
// Reads count entries of the version history into buffer: 0, non-zero when the buffer is null or
// the read fails.
WIN32_API int LoadQualifiedDataBase_ManufacturerData_Versions(int unit, int count, QualifiedVersionEntry* buffer);
// A logo of `size` bytes (segment 9) as a bitmap, or null.
WIN32_API HBITMAP LoadLogoQualifiedDataBase_Manufacturer(HWND parent, int unit, const char* fileName, int size);

// ---- Version records ----

// 0 when the record carries "V10.0"; otherwise it is cleared and the result is non-zero (a null
// record gives 0). A plan keeps it in element 14 segment 1 of level 0, a master database in
// element 1 segment 12.
WIN32_API int LoadPlanQualifiedVersions(int planUnit, QualifiedVersions* versions);
WIN32_API int LoadQualifiedDataVersions(int masterUnit, QualifiedVersions* versions);
// Store the record with "V10.0"; the record-database result (negative = error). A stored record of
// another version is left as it is (an error).
WIN32_API int WritePlanQualifiedVersions(int planUnit, QualifiedVersions versions);
WIN32_API int WriteQualifiedDataVersions(int masterUnit, QualifiedVersions versions);
// Raises the recorded versions of the selected kinds (a selector takes part when it equals its
// kind number 0, 1 or 2) to those of the certified symbol databases in use and writes the record
// when one rose.
WIN32_API void SavePlanQualifiedVersions(int kind0, int kind1, int kind2, int planUnit, QualifiedVersions versions);
WIN32_API void SaveQualifiedDataVersions(int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions* versions);
// Load the record into the buffer and warn once when it names a newer version of a selected kind
// than the one in use; nothing for a null buffer.
WIN32_API void CheckPlanQualifiedVersions(HWND parent, int kind0, int kind1, int kind2, int planUnit,
                                          QualifiedVersions* versions);
WIN32_API void CheckQualifiedPlanVersions(HWND parent, int kind0, int kind1, int kind2, int masterUnit,
                                          QualifiedVersions* versions);

// ---- Dialogs, logos and names ----

// The properties dialog of a maker's database (kind 3..8) and of a certified symbol database
// (kind 0..2), placed next to the caller's list control.
WIN32_API void GetQualifiedDataBase_Property(HWND parent, ManufacturerRef maker, int kind, int listControlId);
WIN32_API void GetQualifiedSymbols_Property(HWND parent, int kind, int listControlId);
// The version history dialog of the database shown in the properties dialog.
WIN32_API void ShowQualifiedDataBaseVersionsBox(HWND dialog, int controlId);
// Display text of a maker choice (reference and number): " ---" for a number of 0 or below (no
// maker chosen), the facility's own placeholder for an empty name (the facility's database),
// else the name; cut to the buffer.
WIN32_API void GetManufacturerNameText(ManufacturerRef maker, int makerNumber, char* buffer, int size);
// Draws a slot's logo into a list row (group = kind - 3).
WIN32_API void ManufacturerDLGListBMPDraw(HDC dc, RECT rect, int group, int slot);
// Paints a button with a slot's logo, or empty for kind -1.
WIN32_API void ManufacturerLogoBMPDrawInButton(HWND dialog, int controlId, int kind, int slot);
// Paints the button with the logo of the maker chosen by (reference, number): 1 when the kind is
// 3..8 and the button was painted for it, 0 otherwise.
WIN32_API int DrawManufacturerLogoButton(HWND dialog, int controlId, ManufacturerRef maker, int kind, int makerNumber);

WIN32_END_DECLS

#ifdef __cplusplus
// The module framework's form: its maker cells show references that stand for a chosen maker.
inline void GetManufacturerNameText(ManufacturerRef maker, char* buffer, int size) {
  GetManufacturerNameText(maker, 1, buffer, size);
}
#endif

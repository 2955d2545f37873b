// What the areas of the certified databases share inside the central library: the kinds with
// their state-file sections, file words and signatures, the table in the application record, the
// identity reader, the error reports and the units of databases that opened but were not recorded.
#pragma once

#include <hubrix/qualified.h>
#include <windows.h>

namespace hubrix {

struct QualifiedKind {
  const char* section;    // section of "Qualified.Ini"
  const char* fileWord;   // kind word of the file name
  const char* signature;  // name of element 1 of level 0
};
// The kind's row; null outside 0..8.
const QualifiedKind* QualifiedKindInfo(int kind);

constexpr int kFirstMakerKind = 3;
constexpr int kLastMakerKind = 8;
constexpr int kFirstOpenUnit = 17;
constexpr int kLastOpenUnit = 127;
constexpr int kIdentitySegments = 15;  // a certified database has at least this many in element 1
constexpr int kMarkerSegment = 6;
constexpr int kOwnerCodeSegment = 7;
constexpr int kDataSheetSegment = 8;
constexpr int kLogoSegment = 9;
constexpr int kHistorySegment = 11;
constexpr int kMarkerSize = 36;
constexpr int kOwnerCodeSize = 7;
// Version counts beyond this cannot be shown ("V-%04i") and are not believed.
constexpr int kMaxVersionCount = 9999;

extern const char kMakerSubject[];   // "Minősített gyártói adatbázis"
extern const char kSymbolSubject[];  // "Minősített szimbólum adatbázis"

inline bool IsOpenUnit(int unit) { return unit >= kFirstOpenUnit && unit <= kLastOpenUnit; }
inline bool IsMakerKind(int kind) { return kind >= kFirstMakerKind && kind <= kLastMakerKind; }
inline bool IsSymbolKind(int kind) { return kind >= 0 && kind < QUALIFIED_SYMBOL_KINDS; }

// The table the application record points to (null before the installation).
QualifiedDataBaseTable* QualifiedTable();
// A maker kind's slot (0..47), a symbol kind's slot; null when out of range or no table.
QualifiedDataBaseSlot* MakerSlot(int kind, int slot);
QualifiedDataBaseSlot* SymbolSlot(int kind);
QualifiedKindState* KindState(int kind);

// A text of a fixed field (not necessarily terminated) as a terminated text.
void FieldText(const char* field, int width, char* out, int size);

// A message box of the central library with the text as it stands (stop icon, OK); nothing
// without a parent.
void ShowQualifiedMessage(HWND parent, const char* text);
// A message whose text is a format taking one file name ("%s").
void ShowQualifiedMessageWith(HWND parent, const char* format, const char* name);

// Reads the identity of the store on the unit: owner code (7 bytes) and data sheet, both as
// stored (scrambled). False on a read error.
bool ReadStoredIdentity(int unit, char* ownerCode, QualifiedDataSheet* sheet);
// True when the data sheet carries the version text "V10.0".
bool HasCurrentSheetVersion(const QualifiedDataSheet& sheet);
// Turns the scrambled texts of the identity back.
void UnscrambleIdentity(char* ownerCode, QualifiedDataSheet* sheet);
// True when the store's certification marker reads and is the certified one; *readError tells a
// marker that could not be read.
bool HasCertificationMarker(int unit, bool* readError);
// Fills the slot from an unscrambled identity: owner code, name, both texts, version, write open 0
// and the owner rights of this installation.
void FillSlotIdentity(QualifiedDataBaseSlot* slot, const char* name, const char* ownerCode,
                      const QualifiedDataSheet& sheet);
// True when this installation may write to a database of that owner code.
bool HasOwnerRights(const char* ownerCode);

// Databases that opened but failed their identity checks stay open so that the caller can still
// read them. One unit is kept per file: a new attempt on the same file closes the previous one,
// and closing all certified databases closes them too.
void KeepUnrecordedUnit(const char* fileName, int unit);
void ForgetUnrecordedUnit(const char* fileName);
void CloseUnrecordedUnits();

// The display text of a maker choice (a number of 0 or below: none chosen).
void ManufacturerChoiceText(const ManufacturerRef& maker, int makerNumber, char* buffer, int size);

// The help of the database dialogs: the topic of the help file named "Database".
void ShowDatabaseHelp(HWND owner, int topic);

// Shut-down: writes the changed choices to "Qualified.Ini" and drops the makers' logos.
void SaveQualifiedDataBaseStates();

}  // namespace hubrix

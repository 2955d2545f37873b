// The certified databases: the table in the application record, the state file "Qualified.Ini",
// detecting the makers' files of a kind, opening, reopening and closing the databases on free
// units, and selecting the database of a kind.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "core/core.h"
#include "messages/messages_internal.h"
#include "qualified_internal.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace hubrix {

const char kMakerSubject[] = "Min\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis";
const char kSymbolSubject[] = "Min\xf5s\xedtett szimb\xf3lum adatb\xe1zis";

namespace {

const QualifiedKind kKinds[QUALIFIED_KINDS] = {
    {"Logical", "Radadevo", "LogikalSymbolData for Brinvexo STROVAN V8.4"},
    {"Singleline", "Egyvonal", "SingleSymbolData for Brinvexo STROVAN V8.4"},
    {"Optical", "Optical", "OpticalData for Brinvexo STROVAN V9.3"},
    {"Dispozition", "Elrendez", "PlaceSymbolData for Brinvexo STROVAN V8.4"},
    {"Cabinet", "Szekreny", "FieldSymbolData for Brinvexo STROVAN V9.3"},
    {"Device", "Keszulek", "AparatDataBase for Brinvexo STROVAN V9.3"},
    {"Cable", "Kabelek", "KabelDataBase for Brinvexo STROVAN V9.3"},
    {"Terminal", "Sorkapoc", "SwichPointDataBase for Brinvexo STROVAN V9.1"},
    {"Material", "Anyagok", "MaterialDataBase for Brinvexo STROVAN V9.3"},
};

constexpr int kNoFreeUnitMessage = 1668;
constexpr int kWrongDataBaseMessage = 70;
constexpr int kMaxMakerName = 23;
constexpr int kSignatureSize = 64;
constexpr int kUnitNotOpen = 12;
constexpr int kMissingFile = 10;

const char kOpenOperation[] = "adatb\xe1zis megnyit\xe1sa";
const char kCannotOpenMaker[] =
    "A '%s'\ngy\xe1rt\xf3i adatb\xe1zist nem lehet megnyitni!\nEllen\xf5rizze a telep\xedtett gy\xe1rt\xf3i adatb\xe1zisokat!\nVagy "
    "telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!";

const char* IniPath(char* out, int size) {
  const Ond& ond = TheOnd();
  const char* folder = ond.system_state ? ond.system_state->manufacturers_folder : "";
  snprintf(out, static_cast<size_t>(size), "%.64sQualified.Ini", folder);
  return out;
}

const char* Section(int kind) { return kKinds[kind].section; }

void ReadKey(int kind, const char* key, const char* fallback, char* out, int size) {
  char ini[MAX_PATH];
  GetPrivateProfileStringA(Section(kind), key, fallback, out, static_cast<DWORD>(size), IniPath(ini, sizeof ini));
}

void WriteKey(int kind, const char* key, const char* value) {
  char ini[MAX_PATH];
  WritePrivateProfileStringA(Section(kind), key, value, IniPath(ini, sizeof ini));
}

// "+" is true; anything else false.
int ReadFlag(int kind, const char* key, const char* fallback) {
  char value[8] = {0};
  ReadKey(kind, key, fallback, value, sizeof value);
  return strcmp(value, "+") == 0 ? 1 : 0;
}

// "LiftType" and "LiftData": "-" (or missing) or a negative number is unset (-1); the number is
// limited to the highest value.
int ReadLift(int kind, const char* key, int highest) {
  char value[16] = {0};
  ReadKey(kind, key, "-", value, sizeof value);
  if (value[0] == 0 || strcmp(value, "-") == 0) return -1;
  int n = atoi(value);
  if (n < 0) return -1;
  return n > highest ? highest : n;
}

// The remembered maker: "-" or missing is none.
void ReadName(int kind, char* name, int size) {
  char value[64] = {0};
  ReadKey(kind, "Name", "-", value, sizeof value);
  memset(name, 0, static_cast<size_t>(size));
  if (value[0] && strcmp(value, "-") != 0) FieldText(value, size - 1, name, size);
}

bool TakeFreeUnit(HWND parent, bool report, int code, const char* subject, int* unit) {
  *unit = GetFirstFreeUnit();
  if (IsOpenUnit(*unit)) return true;
  if (report) {
    if (parent) StrovanBoxQuestion(parent, Resources(), kNoFreeUnitMessage, "", 16, 0);
    ShowSystemError(code, nullptr, subject, kOpenOperation, "Nincs t\xf6""bb szabad logikai egys\xe9g az adatb\xe1zis kezel\xf5""ben!");
  }
  return false;
}

// The detail of the identity errors: "Adatbázis verzió hiba! [file]".
std::string VersionDetail(const char* fileName) {
  return std::string("Adatb\xe1zis verzi\xf3 hiba! [") + (fileName ? fileName : "") + "]";
}

// The checks every certified database passes before it is recorded; the codes and texts differ
// between the makers' and the symbol databases.
struct IdentityReports {
  const char* subject;
  int signatureCode, countCode, fewerCode, markerCode;
  const char* fewerText;
};
const IdentityReports kMakerReports = {kMakerSubject, 27, 28, 28, 30,
                                       "A '%s'\nadatb\xe1zis nem min\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis!!!"};
const IdentityReports kSymbolReports = {kSymbolSubject, 13, 14, 15, 16, "A '%s'\nadatb\xe1zis nem min\xf5s\xedtett adatb\xe1zis!!!"};

enum class Identity { Passed, Failed, ReadError };

// Signature, segment count and certification marker of the store on the unit.
Identity CheckStoreIdentity(HWND parent, int unit, const char* signature, const char* fileName,
                            const IdentityReports& r) {
  char name[kSignatureSize + 1] = {0};
  if (DataBaseNameRead(unit, 0, 1, name, kSignatureSize) < 0) return Identity::ReadError;
  std::string detail = VersionDetail(fileName);
  int count = 0;
  bool sameSignature = strcmp(name, signature) == 0;
  if (!sameSignature || DataBaseGetSegmens(unit, 0, 1, &count, nullptr, 0) < 0) {
    if (parent) StrovanBoxQuestion(parent, Resources(), kWrongDataBaseMessage, fileName, 16, 0);
    ShowSystemError(sameSignature ? r.countCode : r.signatureCode, parent, r.subject, kOpenOperation, detail.c_str());
    return Identity::Failed;
  }
  if (count < kIdentitySegments) {
    ShowQualifiedMessageWith(parent, r.fewerText, fileName);
    ShowSystemError(r.fewerCode, parent, r.subject, "nem min\xf5s\xedtett adatb\xe1zis", detail.c_str());
    return Identity::Failed;
  }
  bool readError = false;
  if (!HasCertificationMarker(unit, &readError)) {
    if (readError) return Identity::ReadError;
    ShowQualifiedMessageWith(parent, "A '%s'\nadatb\xe1zisban az azonos\xedt\xf3jel nem tal\xe1lhat\xf3, vagy elt\xe9r!!!", fileName);
    ShowSystemError(r.markerCode, parent, r.subject, "az azonos\xedt\xf3jel nem tal\xe1lhat\xf3, vagy elt\xe9r", detail.c_str());
    return Identity::Failed;
  }
  return Identity::Passed;
}

// The slot that holds the maker's recorded database, or -1.
int FindMakerSlot(int kind, const char* name) {
  for (int s = 0; s < QUALIFIED_MAKER_SLOTS; ++s) {
    const QualifiedDataBaseSlot* slot = MakerSlot(kind, s);
    if (slot && slot->used && strncmp(slot->name, name, sizeof slot->name) == 0) return s;
  }
  return -1;
}

int FirstUsedSlot(int kind) {
  for (int s = 0; s < QUALIFIED_MAKER_SLOTS; ++s)
    if (MakerSlot(kind, s)->used) return s;
  return -1;
}

// A maker name becomes part of a file name: it must be a plain name of at most 23 characters.
bool IsUsableMakerName(const char* name) {
  return name && name[0] && strlen(name) <= static_cast<size_t>(kMaxMakerName) && standin::IsPlainName(name) &&
         !strstr(name, "..");
}

// Opens the file on a free unit read-only; a missing file is not reported by the record database.
int OpenReadOnly(int unit, const char* fileName, bool silenceMissing) {
  if (silenceMissing) DataBaseSetNoError(kMissingFile);
  return DataBaseUnitOpen(unit, fileName, 0);
}

// Reopening a recorded database, for makers and symbols alike.
int ReOpenSlot(HWND parent, QualifiedDataBaseSlot* slot, const char* fileName, int* write, bool symbol) {
  const char* subject = symbol ? kSymbolSubject : kMakerSubject;
  if (!slot->used) {
    ShowSystemError(symbol ? 20 : 40, parent, subject, kOpenOperation,
                    symbol ? "Adatb\xe1zis azonos\xedt\xf3 hiba!" : "Adatb\xe1zis kijel\xf6l\xe9si hiba!");
    return 1;
  }
  int wanted = write && *write ? 1 : 0;
  if (wanted && !slot->owner_rights) wanted = 0;
  int unit = slot->unit;
  if (IsOpenUnit(unit)) {
    bool askedWrite = write && *write;
    if (!askedWrite) return unit;
    if (!wanted) {
      *write = 0;
      return unit;
    }
    if (slot->write_open) return unit;
    // Open for reading only: it is opened again for writing on the same unit number.
    DataBaseSetNoError(kUnitNotOpen);
    DataBaseUnitClose(unit);
  } else if (!TakeFreeUnit(parent, true, symbol ? 21 : 41, subject, &unit)) {
    if (write) *write = wanted;
    return -1;
  }
  int result = DataBaseUnitOpen(unit, fileName, wanted);
  if (result < 0) {
    slot->unit = 0;
    slot->write_open = 0;
    if (write) *write = 0;
    return -1;
  }
  if (result > 0) wanted = 0;  // the record database could open it for reading only
  if (write) *write = wanted;
  slot->unit = unit;
  slot->write_open = wanted;
  return unit;
}

void CloseSlot(QualifiedDataBaseSlot* slot, bool maker) {
  if (slot->unit == 0) return;
  if (IsOpenUnit(slot->unit)) {
    DataBaseSetNoError(kUnitNotOpen);
    DataBaseUnitClose(slot->unit);
  }
  slot->unit = 0;
  if (maker) slot->write_open = 0;
}

void DropMakerLogos() {
  for (int kind = kFirstMakerKind; kind <= kLastMakerKind; ++kind)
    for (int s = 0; s < QUALIFIED_MAKER_SLOTS; ++s) {
      QualifiedDataBaseSlot* slot = MakerSlot(kind, s);
      if (!slot) return;
      if (slot->logo) DeleteObject(slot->logo);
      slot->logo = nullptr;
      slot->logo_width = slot->logo_height = 0;
    }
}

// Writes a flag key when the file's value reads otherwise than the one in memory.
void WriteFlagWhenChanged(int kind, const char* key, const char* fallback, int value) {
  if (ReadFlag(kind, key, fallback) != (value ? 1 : 0)) WriteKey(kind, key, value ? "+" : "-");
}

void WriteLiftWhenChanged(int kind, const char* key, int highest, int value) {
  if (ReadLift(kind, key, highest) == value) return;
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  WriteKey(kind, key, text);
}

// Parses a stored number the way the property readers do; false for a missing, empty or "*" value.
bool ReadNumber(int kind, const char* key, double* value) {
  char text[64] = {0};
  ReadKey(kind, key, "*", text, sizeof text);
  if (text[0] == 0 || strcmp(text, "*") == 0) return false;
  *value = atof(text);
  return true;
}

}  // namespace

// ---- Shared helpers of the certified-database areas ----

const QualifiedKind* QualifiedKindInfo(int kind) { return kind >= 0 && kind < QUALIFIED_KINDS ? &kKinds[kind] : nullptr; }

QualifiedDataBaseTable* QualifiedTable() { return TheOnd().qualified_databases; }

QualifiedDataBaseSlot* MakerSlot(int kind, int slot) {
  QualifiedDataBaseTable* table = QualifiedTable();
  if (!table || !IsMakerKind(kind) || slot < 0 || slot >= QUALIFIED_MAKER_SLOTS) return nullptr;
  return &table->slots[QUALIFIED_SYMBOL_KINDS + (kind - kFirstMakerKind) * QUALIFIED_MAKER_SLOTS + slot];
}

QualifiedDataBaseSlot* SymbolSlot(int kind) {
  QualifiedDataBaseTable* table = QualifiedTable();
  return table && IsSymbolKind(kind) ? &table->slots[kind] : nullptr;
}

QualifiedKindState* KindState(int kind) {
  QualifiedDataBaseTable* table = QualifiedTable();
  return table && kind >= 0 && kind < QUALIFIED_KINDS ? &table->kinds[kind] : nullptr;
}

void FieldText(const char* field, int width, char* out, int size) {
  if (!out || size <= 0) return;
  int n = 0;
  while (field && n < width && n < size - 1 && field[n]) {
    out[n] = field[n];
    ++n;
  }
  out[n] = 0;
}

void ShowQualifiedMessage(HWND parent, const char* text) {
  if (parent) StrovanBoxQuestion(parent, Resources(), 0, text, 16, 0);
}

void ShowQualifiedMessageWith(HWND parent, const char* format, const char* name) {
  if (!parent) return;
  char text[1024];
  FormatMessageText(format, name ? name : "", text, sizeof text);
  ShowQualifiedMessage(parent, text);
}

namespace {
struct UnrecordedUnit {
  std::string file;
  int unit;
};
std::vector<UnrecordedUnit>& Unrecorded() {
  static std::vector<UnrecordedUnit> units;
  return units;
}
}  // namespace

void KeepUnrecordedUnit(const char* fileName, int unit) {
  ForgetUnrecordedUnit(fileName);
  Unrecorded().push_back({fileName ? fileName : "", unit});
}

void ForgetUnrecordedUnit(const char* fileName) {
  auto& units = Unrecorded();
  for (auto it = units.begin(); it != units.end();) {
    if (IsTextIndentical(it->file.c_str(), fileName ? fileName : "", 0)) {
      DataBaseSetNoError(kUnitNotOpen);
      DataBaseUnitClose(it->unit);
      it = units.erase(it);
    } else {
      ++it;
    }
  }
}

void CloseUnrecordedUnits() {
  for (const UnrecordedUnit& u : Unrecorded()) {
    DataBaseSetNoError(kUnitNotOpen);
    DataBaseUnitClose(u.unit);
  }
  Unrecorded().clear();
}

void SaveQualifiedDataBaseStates() {
  if (!QualifiedTable()) return;
  for (int kind = 0; kind < QUALIFIED_KINDS; ++kind) {
    QualifiedKindState& k = *KindState(kind);
    if (!k.loaded) continue;
    bool maker = IsMakerKind(kind);
    const QualifiedDataBaseSlot* selected = maker ? MakerSlot(kind, k.selected) : nullptr;
    if (maker && (!selected || selected->name[0] == 0)) {
      k.qualified = 0;
      k.selected = 0;
      selected = MakerSlot(kind, 0);
    }
    WriteFlagWhenChanged(kind, "Qualified", "+", k.qualified);
    WriteFlagWhenChanged(kind, "Select", "-", k.select);
    WriteFlagWhenChanged(kind, "SelectFromAll", "-", k.select_from_all);
    WriteFlagWhenChanged(kind, "ABCabc", "-", k.alphabetic);
    WriteFlagWhenChanged(kind, "LifeWay", "-", k.life_way);
    WriteLiftWhenChanged(kind, "LiftType", 4, k.lift_type);
    if (!maker) continue;
    WriteLiftWhenChanged(kind, "LiftData", QUALIFIED_MAKER_SLOTS - 1, k.lift_data);
    char stored[sizeof k.name] = {0}, current[sizeof k.name] = {0};
    ReadName(kind, stored, sizeof stored);
    FieldText(selected ? selected->name : "", sizeof selected->name, current, sizeof current);
    if (strcmp(stored, current) != 0) WriteKey(kind, "Name", current[0] ? current : "-");
  }
  DropMakerLogos();
}

}  // namespace hubrix

using namespace hubrix;

// ---- Names and the state file ----

int SetQualifiedDataBase_Name(HWND, int kind, const char* name, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  const QualifiedKind* k = QualifiedKindInfo(kind);
  if (!k) return 0;
  const Ond& ond = TheOnd();
  const char* folder = ond.system_state ? ond.system_state->manufacturers_folder : "";
  snprintf(buffer, static_cast<size_t>(size), "%.64s%s-%s.Msf", folder, name ? name : "", k->fileWord);
  return 1;
}

int GetQualifiedDataBaseStateType_Manufacturer(HWND, int kind) {
  QualifiedKindState* k = KindState(kind);
  if (!k) return 0;
  if (k->loaded) return 1;
  k->qualified = ReadFlag(kind, "Qualified", "+");
  k->select = ReadFlag(kind, "Select", "-");
  k->select_from_all = ReadFlag(kind, "SelectFromAll", "-");
  k->alphabetic = ReadFlag(kind, "ABCabc", "-");
  k->life_way = ReadFlag(kind, "LifeWay", "-");
  ReadName(kind, k->name, sizeof k->name);
  k->lift_type = ReadLift(kind, "LiftType", 4);
  k->lift_data = ReadLift(kind, "LiftData", QUALIFIED_MAKER_SLOTS - 1);
  k->loaded = 1;
  return 1;
}

int GetQualifiedDataBaseStateType_Symbol(HWND, int kind) {
  QualifiedKindState* k = IsSymbolKind(kind) ? KindState(kind) : nullptr;
  if (!k) return 0;
  if (k->loaded) return 1;
  k->qualified = ReadFlag(kind, "Qualified", "+");
  k->lift_type = ReadLift(kind, "LiftType", 4);
  k->lift_data = -1;
  k->loaded = 1;
  return 1;
}

void LoadQualifiedDataBaseState_Property(HWND, int kind, const char* key, const char* fallback, char* buffer,
                                         int size) {
  if (!buffer || size <= 0) return;
  if (!QualifiedKindInfo(kind) || !key) {
    snprintf(buffer, static_cast<size_t>(size), "%s", fallback ? fallback : "");
    return;
  }
  ReadKey(kind, key, fallback ? fallback : "", buffer, size);
}

void LoadQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int* value, int* remembered, int lowest,
                                             int highest) {
  if (!value || !remembered) return;
  double number = 0;
  if (!QualifiedKindInfo(kind) || !key || !ReadNumber(kind, key, &number)) {
    *value = *remembered;
    return;
  }
  int n = number < lowest ? lowest : number > highest ? highest : static_cast<int>(number);
  *value = *remembered = n;
}

void LoadQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double* value, double* remembered,
                                                double lowest, double highest) {
  if (!value || !remembered) return;
  double number = 0;
  if (!QualifiedKindInfo(kind) || !key || !ReadNumber(kind, key, &number)) {
    *value = *remembered;
    return;
  }
  if (number < lowest) number = lowest;
  if (number > highest) number = highest;
  *value = *remembered = number;
}

int LoadQualifiedDataBaseState_Property_State(HWND, int kind, const char* key) {
  if (!QualifiedKindInfo(kind) || !key) return 0;
  return ReadFlag(kind, key, "-");
}

void SaveQualifiedDataBaseState_Property(HWND, int kind, const char* key, char* stored, const char* value, int size) {
  if (!QualifiedKindInfo(kind) || !key || !stored || !value || size <= 0) return;
  if (strncmp(stored, value, static_cast<size_t>(size)) == 0) return;
  memset(stored, 0, static_cast<size_t>(size));
  strncpy(stored, value, static_cast<size_t>(size - 1));
  WriteKey(kind, key, stored);
}

void SaveQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int* stored, int value) {
  if (!QualifiedKindInfo(kind) || !key || !stored || *stored == value) return;
  *stored = value;
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  WriteKey(kind, key, text);
}

void SaveQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double* stored, double value) {
  if (!QualifiedKindInfo(kind) || !key || !stored || *stored == value) return;
  *stored = value;
  char text[64];
  snprintf(text, sizeof text, "%.3f", value);
  WriteKey(kind, key, text);
}

void SaveQualifiedDataBaseState_Property_State(HWND, int kind, const char* key, int* stored, int value) {
  if (!QualifiedKindInfo(kind) || !key || !stored || *stored == value) return;
  *stored = value;
  WriteKey(kind, key, value ? "+" : "-");
}

// ---- Detection and opening ----

int DetectionQualifiedDataBaseType_Manufacturer(HWND parent, int kind) {
  if (!IsMakerKind(kind) || !QualifiedTable()) return 0;
  char pattern[MAX_PATH];
  SetQualifiedDataBase_Name(parent, kind, "*", pattern, sizeof pattern);
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return 1;
  std::vector<std::string> names;
  do {
    if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL))) continue;
    char name[33] = {0};
    FieldText(found.cFileName, 32, name, sizeof name);
    // The maker's name is the part before the first "-" after the first character; the rest must be
    // the kind's own ending, else the file belongs to no maker of this kind.
    char* dash = name[0] ? strchr(name + 1, '-') : nullptr;
    if (!dash || name[0] == '-') continue;
    *dash = 0;
    char expected[MAX_PATH];
    snprintf(expected, sizeof expected, "%s-%s.Msf", name, QualifiedKindInfo(kind)->fileWord);
    if (!IsTextIndentical(expected, found.cFileName, 0) || !IsUsableMakerName(name)) continue;
    names.push_back(name);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  for (const std::string& name : names) OpenQualifiedDataBase_Manufacturer(parent, kind, name.c_str(), 1);
  return 1;
}

int OpenQualifiedDataBase_Manufacturer(HWND parent, int kind, const char* name, int report) {
  if (!IsMakerKind(kind) || !QualifiedTable() || !name) return -1;
  char fileName[MAX_PATH];
  if (!IsUsableMakerName(name)) {
    // A name that is no plain file name never names a file in the manufacturers folder.
    if (report) {
      ShowQualifiedMessageWith(parent, kCannotOpenMaker, name);
      std::string detail = std::string("Adatb\xe1zis:") + name + "!";
      ShowSystemError(26, nullptr, kMakerSubject, kOpenOperation, detail.c_str());
    }
    return -1;
  }
  int slotIndex = FindMakerSlot(kind, name);
  bool reopen = slotIndex >= 0;
  if (reopen) {
    QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex);
    if (slot->unit >= kFirstOpenUnit) return slot->unit;
  } else {
    for (int s = 0; s < QUALIFIED_MAKER_SLOTS && slotIndex < 0; ++s)
      if (!MakerSlot(kind, s)->used) slotIndex = s;
    if (slotIndex < 0) return -1;
  }
  QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex);
  SetQualifiedDataBase_Name(parent, kind, name, fileName, sizeof fileName);
  const char* signature = QualifiedKindInfo(kind)->signature;

  // A new attempt on a file that failed its checks before closes the unit kept for it.
  if (!reopen) ForgetUnrecordedUnit(fileName);
  int unit = 0;
  if (!TakeFreeUnit(parent, report != 0, 25, kMakerSubject, &unit)) return -1;
  if (OpenReadOnly(unit, fileName, !reopen) < 0) {
    if (report) {
      ShowQualifiedMessageWith(parent, kCannotOpenMaker, fileName);
      std::string detail = std::string("Adatb\xe1zis:") + fileName + "!";
      ShowSystemError(26, nullptr, kMakerSubject, kOpenOperation, detail.c_str());
    }
    return -1;
  }
  if (reopen) {
    slot->unit = unit;
    slot->write_open = 0;
    return unit;
  }

  // A new database: recorded only when it passes every identity check; the unit is the result in
  // every case, so that the caller may still read what it holds.
  Identity identity = CheckStoreIdentity(parent, unit, signature, fileName, kMakerReports);
  if (identity == Identity::Passed &&
      GetDataQualifiedDataBase_Manufacturer(parent, unit, name, kind - kFirstMakerKind, slotIndex, fileName) == 0) {
    slot->used = 1;
    slot->unit = unit;
    return unit;
  }
  KeepUnrecordedUnit(fileName, unit);
  return unit;
}

int OpenQualifiedDataBase_Symbol(HWND parent, int kind) {
  QualifiedDataBaseSlot* slot = SymbolSlot(kind);
  if (!slot) return -1;
  if (slot->used && IsOpenUnit(slot->unit)) return slot->unit;
  const QualifiedKind& k = *QualifiedKindInfo(kind);
  char fileName[MAX_PATH];
  SetQualifiedDataBase_Name(parent, kind, QUALIFIED_STANDARD_SET, fileName, sizeof fileName);

  if (!slot->used) ForgetUnrecordedUnit(fileName);
  int unit = 0;
  if (!TakeFreeUnit(parent, true, 12, kSymbolSubject, &unit)) return -1;
  int opened = OpenReadOnly(unit, fileName, true);
  if (opened < 0) {
    if (opened == -kMissingFile && parent) {
      const Ond& ond = TheOnd();
      const char* folder = ond.system_state ? ond.system_state->manufacturers_folder : "";
      char text[1024];
      snprintf(text, sizeof text,
               "Nincs 'Min\xf5s\xedtett %s' szimb\xf3lum adatb\xe1zis\naz '%.64s' k\xf6nyvt\xe1rban!\nEllen\xf5rizze a telep\xedtett "
               "min\xf5s\xedtett szimb\xf3lum adatb\xe1zisokat!\nVagy telep\xedtse ide a 'Min\xf5s\xedtett %s' adatb\xe1zist!",
               k.fileWord, folder, k.fileWord);
      ShowQualifiedMessage(parent, text);
    }
    return -1;
  }
  if (slot->used) {
    slot->unit = unit;
    slot->write_open = 0;
    return unit;
  }

  Identity identity = CheckStoreIdentity(parent, unit, k.signature, fileName, kSymbolReports);
  if (identity == Identity::ReadError) {
    KeepUnrecordedUnit(fileName, unit);
    return unit;
  }
  char owner[kOwnerCodeSize] = {0};
  QualifiedDataSheet sheet;
  memset(&sheet, 0, sizeof sheet);
  if (identity == Identity::Passed) {
    if (!ReadStoredIdentity(unit, owner, &sheet)) {
      KeepUnrecordedUnit(fileName, unit);
      return unit;
    }
    std::string detail = VersionDetail(fileName);
    if (!HasCurrentSheetVersion(sheet)) {
      ShowQualifiedMessageWith(
          parent, "A '%s'\nadatb\xe1zisban a szimb\xf3lum adatlap verzi\xf3ja hib\xe1s, vagy konverzi\xf3 sz\xfcks\xe9ges!!!", fileName);
      ShowSystemError(17, parent, kSymbolSubject, "adatlap verzi\xf3ja hib\xe1s", detail.c_str());
      identity = Identity::Failed;
    } else {
      UnscrambleIdentity(owner, &sheet);
      if (strncmp(sheet.name, QUALIFIED_STANDARD_SET, sizeof sheet.name) != 0) {
        ShowQualifiedMessageWith(
            parent, "A '%s'\nadatb\xe1zisban nem azonos\xedthat\xf3 a min\xf5s\xedtett f\xe1jl azonos\xedt\xf3!\nVagy hib\xe1s adatok!", fileName);
        ShowSystemError(18, parent, kSymbolSubject, "nem azonos\xedthat\xf3 a min\xf5s\xedtett f\xe1jl azonos\xedt\xf3", detail.c_str());
        identity = Identity::Failed;
      }
    }
  }
  if (identity != Identity::Passed) {
    // Nobody receives the unit of a refused symbol database: it is closed again.
    DataBaseSetNoError(kUnitNotOpen);
    DataBaseUnitClose(unit);
    return -1;
  }
  FillSlotIdentity(slot, QUALIFIED_STANDARD_SET, owner, sheet);
  slot->used = 1;
  slot->unit = unit;
  return unit;
}

int ReOpenQualifiedDataBase_Manufacturer(HWND parent, int kind, int slotIndex, int* write) {
  QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex);
  if (!slot) return -1;
  char name[sizeof slot->name + 1] = {0};
  FieldText(slot->name, sizeof slot->name, name, sizeof name);
  char fileName[MAX_PATH];
  SetQualifiedDataBase_Name(parent, kind, name, fileName, sizeof fileName);
  return ReOpenSlot(parent, slot, fileName, write, false);
}

int ReOpenQualifiedDataBase_Symbol(HWND parent, int kind, int* write) {
  QualifiedDataBaseSlot* slot = SymbolSlot(kind);
  if (!slot) return -1;
  char fileName[MAX_PATH];
  SetQualifiedDataBase_Name(parent, kind, QUALIFIED_STANDARD_SET, fileName, sizeof fileName);
  return ReOpenSlot(parent, slot, fileName, write, true);
}

void CloseQualifiedDataBase_Manufacturer(HWND, int kind, int slotIndex) {
  if (QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex)) CloseSlot(slot, true);
}

void CloseQualifiedDataBase_Symbol(HWND, int kind) {
  if (QualifiedDataBaseSlot* slot = SymbolSlot(kind)) CloseSlot(slot, false);
}

void CloseAllQualifiedDataBase(HWND parent) {
  for (int kind = 0; kind < QUALIFIED_SYMBOL_KINDS; ++kind) CloseQualifiedDataBase_Symbol(parent, kind);
  for (int kind = kFirstMakerKind; kind <= kLastMakerKind; ++kind)
    for (int s = 0; s < QUALIFIED_MAKER_SLOTS; ++s) CloseQualifiedDataBase_Manufacturer(parent, kind, s);
  CloseUnrecordedUnits();
}

// ---- Selection ----

int SetQualifiedDataBaseType_Manufacturer(HWND parent, int kind, int* unit, char* name, int size, int* write) {
  QualifiedKindState* k = IsMakerKind(kind) ? KindState(kind) : nullptr;
  if (!k) return 0;
  if (!k->detected) {
    DetectionQualifiedDataBaseType_Manufacturer(parent, kind);
    k->detected = 1;
  }
  GetQualifiedDataBaseStateType_Manufacturer(parent, kind);
  k->selected = 0;
  int slotIndex = -1;
  if (k->name[0]) {
    char remembered[sizeof k->name + 1] = {0};
    FieldText(k->name, sizeof k->name, remembered, sizeof remembered);
    slotIndex = FindMakerSlot(kind, remembered);
    if (slotIndex < 0) memset(k->name, 0, sizeof k->name);
  }
  if (slotIndex < 0) {
    slotIndex = FirstUsedSlot(kind);
    if (slotIndex < 0) return 0;
    memcpy(k->name, MakerSlot(kind, slotIndex)->name, sizeof k->name);
    k->name[sizeof k->name - 1] = 0;
  }
  QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex);
  if (name && size > 0) FieldText(slot->name, sizeof slot->name, name, size);
  int readOnly = 0;
  int opened = ReOpenQualifiedDataBase_Manufacturer(parent, kind, slotIndex, write ? write : &readOnly);
  if (opened < kFirstOpenUnit) return 0;
  if (unit) *unit = opened;
  k->selected = slotIndex;
  return 2;
}

int GetSelectedQualifiedDataBase_ManufacturerData(HWND parent, int kind, ManufacturerRef* maker) {
  if (maker) memset(maker, 0, sizeof *maker);
  QualifiedKindState* k = IsMakerKind(kind) ? KindState(kind) : nullptr;
  if (!k || !maker) {
    ShowSystemError(52, parent, kMakerSubject, "adatb\xe1zis kiv\xe1laszt\xe1s", "Adatb\xe1zis azonos\xedt\xf3 hiba!");
    return 0;
  }
  if (k->qualified != 1) return 1;
  const QualifiedDataBaseSlot* slot = MakerSlot(kind, k->selected);
  if (!slot) {
    ShowSystemError(53, parent, kMakerSubject, "adatb\xe1zis kiv\xe1laszt\xe1s", "Kiv\xe1laszt\xe1si hiba!");
    return 0;
  }
  memcpy(maker->name, slot->name, sizeof maker->name);
  maker->name[sizeof maker->name - 1] = 0;
  maker->version = slot->version;
  return 1;
}

int GetSelectedQualifiedDataBase_ManufacturerUnit(HWND parent, int kind, ManufacturerRef* maker) {
  if (maker) memset(maker, 0, sizeof *maker);
  QualifiedKindState* k = IsMakerKind(kind) ? KindState(kind) : nullptr;
  if (!k) {
    ShowSystemError(49, parent, kMakerSubject, "adatb\xe1zis kiv\xe1laszt\xe1s", "Adatb\xe1zis azonos\xedt\xf3 hiba!");
    return -1;
  }
  if (k->qualified != 1) return 12;
  const QualifiedDataBaseSlot* slot = MakerSlot(kind, k->selected);
  if (!slot) {
    ShowSystemError(50, parent, kMakerSubject, "adatb\xe1zis kiv\xe1laszt\xe1s", "Kiv\xe1laszt\xe1si hiba!");
    return -1;
  }
  if (!IsOpenUnit(slot->unit)) {
    ShowSystemError(51, parent, kMakerSubject, "adatb\xe1zis kiv\xe1laszt\xe1s", "Logikai egys\xe9gsz\xe1m hiba!");
    return -1;
  }
  if (maker) {
    memcpy(maker->name, slot->name, sizeof maker->name);
    maker->name[sizeof maker->name - 1] = 0;
    maker->version = slot->version;
  }
  return slot->unit;
}

int GetOpenedQualifiedDataBase_Manufacturer(HWND parent, int kind, const char* name) {
  int slotIndex = GetQualifiedDataBase_Manufacturer_ListaNumber(parent, kind, name);
  return slotIndex < 0 ? 0 : MakerSlot(kind, slotIndex)->version;
}

int GetQualifiedDataBase_Manufacturer_ListaNumber(HWND, int kind, const char* name) {
  if (!IsMakerKind(kind) || !QualifiedTable() || !name || !name[0]) return -1;
  return FindMakerSlot(kind, name);
}

int GetFromModul_Manufacturer(int moduleKind) {
  switch (moduleKind) {
    case 3: return 1;
    case 12: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 8: return 7;
    case 9: return 8;
    default: return 0;
  }
}

int UnitNumber_From_ManufacturerName(HWND parent, const char* name, int defaultUnit, int kind) {
  if (!name || !name[0]) return defaultUnit;
  return OpenQualifiedDataBase_Manufacturer(parent, kind, name, 1);
}

int UnitNumber_From_SymbolNumber(int defaultUnit, int symbolNumber, int kind) {
  if (symbolNumber <= 2048) return defaultUnit;
  const QualifiedDataBaseSlot* slot = SymbolSlot(kind);
  int unit = slot ? slot->unit : -1;
  if (!IsOpenUnit(unit)) {
    ShowSystemError(57, nullptr, kSymbolSubject, "szimb\xf3lum bet\xf6lt\xe9se", "Logikai egys\xe9gsz\xe1m hiba!");
    // A closed slot keeps unit 0, which is the project store: -1 lets the readers fail instead
    // of reading another symbol of the same number there.
    return -1;
  }
  return unit;
}

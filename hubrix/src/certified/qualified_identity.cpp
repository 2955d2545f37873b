// The identity of a certified database (certification marker, owner code, data sheet, logo and
// version history in element 1 of level 0), the owner rights of this installation, the version
// records that plans and master databases keep of the certified symbol databases with their
// warnings, and the makers' logos in buttons and list rows.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/qualified_owner.h>
#include <hubrix/sign_in.h>
#include <tabulon.h>
#include <windows.h>

#include "core/core.h"
#include "messages/messages_internal.h"
#include "qualified_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr int kVersionsSize = sizeof(QualifiedVersions);
// These four numbers are the places of the records inside stored databases. Changing one would
// make the records already written there impossible to find.
constexpr int kPlanVersionsElement = 14;
constexpr int kPlanVersionsSegment = 1;
constexpr int kMasterVersionsElement = 1;
constexpr int kMasterVersionsSegment = 12;
// A logo larger than this is no picture of a list row or a button: its size is not believed.
constexpr int kMaxLogoBytes = 4 * 1024 * 1024;
constexpr int kLogoMaxWidth = 104;
constexpr int kLogoMaxHeight = 18;

// Reads one segment of element 1 of level 0: false on a read error.
bool ReadIdentitySegment(int unit, int segment, void* buffer, int size, int* length = nullptr) {
  memset(buffer, 0, static_cast<size_t>(size));
  int got = 0;
  if (DataBaseSegmensRead(unit, 0, 1, segment, buffer, size, &got) < 0) return false;
  if (length) *length = got;
  return true;
}

// Reads a version record (plan or master database). A record of another version than the one this
// program writes is reported once and reads as zero.
int LoadVersions(int unit, int element, int segment, QualifiedVersions* versions) {
  if (!versions) return 0;
  // Read into a local copy so that a record with another layout never reaches the caller.
  QualifiedVersions stored;
  memset(&stored, 0, sizeof stored);
  int length = 0;
  int result = DataBaseSegmensRead(unit, 0, element, segment, &stored, kVersionsSize, &length);
  memset(versions, 0, sizeof *versions);
  if (result < 0 || length <= 0) return 1;
  if (strncmp(stored.version, QUALIFIED_RECORD_VERSION, sizeof stored.version) != 0) {
    // An empty version text counts as no record and is passed over without a message.
    if (stored.version[0]) NewVersionDetectedError(nullptr);
    return 1;
  }
  *versions = stored;
  return 0;
}

// Writes a version record with "V10.0"; a stored record of another version is left untouched.
int WriteVersions(int unit, int element, int segment, QualifiedVersions versions) {
  QualifiedVersions stored;
  memset(&stored, 0, sizeof stored);
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, element, segment, &stored, kVersionsSize, &length) >= 0 && length > 0 &&
      stored.version[0] && strncmp(stored.version, QUALIFIED_RECORD_VERSION, sizeof stored.version) != 0) {
    NewVersionDetectedError(nullptr);
    return -TABULON_ERROR_READ_ONLY;
  }
  memset(versions.version, 0, sizeof versions.version);
  memcpy(versions.version, QUALIFIED_RECORD_VERSION, sizeof QUALIFIED_RECORD_VERSION);
  return DataBaseSegmensWrite(unit, 0, element, segment, &versions, kVersionsSize);
}

// A selector switches its kind on only by holding that kind's own number. For kind 2 the value 2
// selects it, while -1 or 1 does not.
bool Selected(int selector, int kind) { return selector == kind; }

// Raises the recorded numbers of the selected kinds to those in use; true when one rose.
bool RaiseVersions(const int selectors[3], QualifiedVersions& versions) {
  bool rose = false;
  for (int kind = 0; kind < QUALIFIED_SYMBOL_KINDS; ++kind) {
    const QualifiedDataBaseSlot* slot = SymbolSlot(kind);
    if (!Selected(selectors[kind], kind) || !slot || !slot->used) continue;
    if (slot->version > versions.numbers[kind]) {
      versions.numbers[kind] = slot->version;
      rose = true;
    }
  }
  return rose;
}

// Indexed by the kind, so the order must follow the numbering of the symbol databases.
const char* const kKindLines[QUALIFIED_SYMBOL_KINDS] = {
    "'Min\xf5s\xedtett \xe1ramutas szimb\xf3lum' adatb\xe1zisnak!\n",
    "'Min\xf5s\xedtett egyvonalas szimb\xf3lum' adatb\xe1zisnak!\n",
    "'Min\xf5s\xedtett optikai' adatb\xe1zisnak!\n",
};

// versionLine is used as a format string: it must contain exactly two %i, the version in use first
// and the recorded one second.
struct VersionWarning {
  const char* opening;
  const char* versionLine;  // version in use, recorded version
  const char* consequence;
};
const VersionWarning kPlanWarning = {
    "A tervez\xe9s kor\xe1""bbi szakasz\xe1""ban m\xe1r \xfajabb verzi\xf3ja volt haszn\xe1latban a:\n\n",
    "Az adatb\xe1zis verzi\xf3: %i <--> a mez\xf5 tervez\xe9sben a verzi\xf3: %i.\n",
    "\nEz\xe9rt lehets\xe9ges, hogy a terv egyes r\xe9szei hi\xe1nyosan jelennek meg!\n"};
const VersionWarning kMasterWarning = {
    "Az adatb\xe1zis k\xe9sz\xedt\xe9se sor\xe1n m\xe1r \xfajabb verzi\xf3ja volt haszn\xe1latban a:\n\n",
    "Az adatb\xe1zis verzi\xf3: %i <--> a 'Gy\xe1rt\xf3i' adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: %i.\n",
    "\nEz\xe9rt lehets\xe9ges, hogy az adatb\xe1zis egyes elemei hi\xe1nyosan jelennek meg!\n"};

// One stop box naming every selected kind whose recorded version is newer than the one in use.
void WarnNewerVersions(HWND parent, const int selectors[3], const QualifiedVersions& recorded,
                       const VersionWarning& w, bool openMissing) {
  std::string text;
  for (int kind = 0; kind < QUALIFIED_SYMBOL_KINDS; ++kind) {
    if (!Selected(selectors[kind], kind)) continue;
    if (openMissing) {
      // A kind that was never recorded cannot be newer than what is installed, so its database is
      // not opened just for the comparison.
      if (recorded.numbers[kind] <= 0) continue;
      if (!SymbolSlot(kind)->used) OpenQualifiedDataBase_Symbol(nullptr, kind);
    }
    // Looked up after the possible opening, because the used flag tells whether that succeeded. A
    // database that is still not open is left out without a warning.
    const QualifiedDataBaseSlot* slot = SymbolSlot(kind);
    // Version 3 in use against 5 recorded gives a line; 5 against 5, or 6 against 5, gives none.
    if (!slot->used || slot->version >= recorded.numbers[kind]) continue;
    char line[160];
    snprintf(line, sizeof line, w.versionLine, slot->version, recorded.numbers[kind]);
    text += kKindLines[kind];
    text += line;
  }
  if (text.empty()) return;
  text = w.opening + text + w.consequence + "Telep\xedtse a 'Min\xf5s\xedtett szimb\xf3lumok' legfrissebb v\xe1ltozat\xe1t!\n";
  ShowQualifiedMessage(parent, text.c_str());
}

// Copies a bitmap to the device context, at most 104 x 18 pixels of it.
void BlitLogo(HDC dc, const QualifiedDataBaseSlot& slot, int x, int y) {
  if (!slot.logo) return;
  int width = slot.logo_width < kLogoMaxWidth ? slot.logo_width : kLogoMaxWidth;
  int height = slot.logo_height < kLogoMaxHeight ? slot.logo_height : kLogoMaxHeight;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, slot.logo);
  BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
  // The bitmap must leave the memory context before that is deleted, since a bitmap can be
  // selected into only one context at a time and the slot's logo is drawn again later.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// Draws two joined strokes, from point 0 through point 1 to point 2, which is one corner of a
// button edge. LineTo leaves out its end pixel, so point 2 itself stays unpainted.
void Line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1, int x2, int y2) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  LineTo(dc, x2, y2);
  // The pen has to be deselected before it is deleted, as GDI does not free an object that is
  // still in use.
  SelectObject(dc, previous);
  DeleteObject(pen);
}

}  // namespace

// Gives the owner code and sheet as they are stored. The callers check the sheet version next and
// only then unscramble, so texts from this function are not yet fit to show or compare.
bool ReadStoredIdentity(int unit, char* ownerCode, QualifiedDataSheet* sheet) {
  if (!ReadIdentitySegment(unit, kOwnerCodeSegment, ownerCode, kOwnerCodeSize)) return false;
  if (!ReadIdentitySegment(unit, kDataSheetSegment, sheet, sizeof *sheet)) return false;
  ownerCode[kOwnerCodeSize - 1] = 0;
  return true;
}

// The version text is not among the fields UnscrambleIdentity converts, so it can be tested on a
// freshly read sheet.
bool HasCurrentSheetVersion(const QualifiedDataSheet& sheet) {
  return strncmp(sheet.version, QUALIFIED_RECORD_VERSION, sizeof sheet.version) == 0;
}

// Only the owner code and three sheet fields are converted; the other texts are readable as
// stored. It works in place and is called once after a read.
void UnscrambleIdentity(char* ownerCode, QualifiedDataSheet* sheet) {
  // The last byte is left out so that the terminating zero set by ReadStoredIdentity survives.
  ConvertString(ownerCode, kOwnerCodeSize - 1, 255);
  ConvertString(sheet->name, sizeof sheet->name, 255);
  ConvertString(sheet->first_text, sizeof sheet->first_text, 255);
  ConvertString(sheet->second_text, sizeof sheet->second_text, 255);
}

// False has two meanings, and readError tells them apart: the segment could not be read, or it was
// read and differs. The comparison covers the full marker size including the zeros at its end, not
// just the visible text.
bool HasCertificationMarker(int unit, bool* readError) {
  char marker[kMarkerSize];
  *readError = !ReadIdentitySegment(unit, kMarkerSegment, marker, sizeof marker);
  if (*readError) return false;
  static const char kMarker[kMarkerSize] = QUALIFIED_CERTIFICATION_MARKER;
  return memcmp(marker, kMarker, sizeof marker) == 0;
}

bool HasOwnerRights(const char* ownerCode) { return GetQualifiedOwnerRights(ownerCode) != QUALIFIED_RIGHT_VIEWER; }

// Expects an unscrambled sheet. Unit, used flag and logo are not touched, but write_open is reset
// to 0, so a caller refreshing an open slot must put that value back.
void FillSlotIdentity(QualifiedDataBaseSlot* slot, const char* name, const char* ownerCode,
                      const QualifiedDataSheet& sheet) {
  CopySlot(slot->owner_code, sizeof slot->owner_code, ownerCode);
  CopySlot(slot->name, sizeof slot->name, name);
  // The names cross over here: the sheet's first text goes to text_b and its second to text_a.
  FieldText(sheet.first_text, sizeof sheet.first_text, slot->text_b, sizeof slot->text_b);
  FieldText(sheet.second_text, sizeof sheet.second_text, slot->text_a, sizeof slot->text_a);
  slot->version = sheet.version_count;
  slot->write_open = 0;
  slot->owner_rights = HasOwnerRights(slot->owner_code) ? 1 : 0;
}

// The number is tested before the name: 0 or less gives " ---" even if a name is present, a
// positive number with a blank name gives the bracketed text, and otherwise the name itself is
// shown. Too long a text is cut to size.
void ManufacturerChoiceText(const ManufacturerRef& maker, int makerNumber, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  char name[sizeof maker.name + 1] = {0};
  FieldText(maker.name, sizeof maker.name, name, sizeof name);
  const char* text = makerNumber <= 0 ? " ---" : name[0] == 0 ? "<L\xe9tes\xedtm\xe9ny>" : name;
  snprintf(buffer, static_cast<size_t>(size), "%s", text);
}

}  // namespace hubrix

using namespace hubrix;

// ---- Identity ----

int LoadQualifiedDataBase_ManufacturerData(HWND parent, int unit, char* ownerCode, QualifiedDataSheet* sheet) {
  // Cleared before any test, so on an early failure the caller holds zeros instead of old data.
  if (ownerCode) memset(ownerCode, 0, kOwnerCodeSize);
  if (sheet) memset(sheet, 0, sizeof *sheet);
  if (!ownerCode || !sheet) return 1;
  bool readError = false;
  // The order matters: the marker shows that this is a certified database at all, the sheet
  // version that its layout is the expected one, and only then are the texts converted. A read
  // error returns 1 without a box, while a wrong marker or version is reported to the user.
  if (!HasCertificationMarker(unit, &readError)) {
    if (readError) return 1;
    ShowQualifiedMessage(parent, "Az adatb\xe1zisban\naz azonos\xedt\xf3jel nem tal\xe1lhat\xf3, vagy elt\xe9r!!!");
    ShowSystemError(44, parent, kMakerSubject, "az azonos\xedt\xf3jel nem tal\xe1lhat\xf3, vagy elt\xe9r", "Adatb\xe1zis verzi\xf3 hiba!");
    return 1;
  }
  if (!ReadStoredIdentity(unit, ownerCode, sheet)) return 1;
  if (!HasCurrentSheetVersion(*sheet)) {
    ShowQualifiedMessage(parent, "Az adatb\xe1zisban\na gy\xe1rt\xf3i adatlap verzi\xf3ja hib\xe1s, vagy konverzi\xf3 sz\xfcks\xe9ges!!!");
    ShowSystemError(45, parent, kMakerSubject, "adatlap verzi\xf3ja hib\xe1s", "Adatb\xe1zis verzi\xf3 hiba!");
    return 1;
  }
  UnscrambleIdentity(ownerCode, sheet);
  return 0;
}

// Reads the identity into a local sheet and touches the slot only after the version and name
// checks have passed, so a rejected database leaves the slot as it was. The group counts from 0:
// group 0 is the kind kFirstMakerKind.
int GetDataQualifiedDataBase_Manufacturer(HWND parent, int unit, const char* name, int group, int slotIndex,
                                          const char* fileName) {
  QualifiedDataBaseSlot* slot = MakerSlot(group + kFirstMakerKind, slotIndex);
  if (!slot || group < 0 || !name) return 1;
  char owner[kOwnerCodeSize] = {0};
  QualifiedDataSheet sheet;
  if (!ReadStoredIdentity(unit, owner, &sheet)) return 1;
  std::string detail = std::string("Adatb\xe1zis verzi\xf3 hiba! [") + (fileName ? fileName : "") + "]";
  if (!HasCurrentSheetVersion(sheet)) {
    ShowQualifiedMessageWith(
        parent, "A '%s'\nadatb\xe1zisban a gy\xe1rt\xf3i adatlap verzi\xf3ja hib\xe1s, vagy konverzi\xf3 sz\xfcks\xe9ges!!!", fileName);
    ShowSystemError(31, parent, kMakerSubject, "adatlap verzi\xf3ja hib\xe1s", detail.c_str());
    return 1;
  }
  UnscrambleIdentity(owner, &sheet);
  // Compares the name inside the database with the one it was opened by, so a renamed or swapped
  // file is refused. It must follow the unscrambling, because the stored name is converted.
  if (strncmp(sheet.name, name, sizeof sheet.name) != 0) {
    ShowQualifiedMessageWith(parent, "A '%s'\nadatb\xe1zisban nem azonos\xedthat\xf3 a gy\xe1rt\xf3i f\xe1jl azonos\xedt\xf3!\nVagy hib\xe1s adatok!",
                             fileName);
    ShowSystemError(32, parent, kMakerSubject, "nem azonos\xedthat\xf3 a min\xf5s\xedtett f\xe1jl azonos\xedt\xf3", detail.c_str());
    return 1;
  }
  FillSlotIdentity(slot, name, owner, sheet);
  // The slot owns its bitmap, so the old one is deleted before the handle is replaced. A slot
  // emptied beforehand has a null logo and is not deleted twice.
  if (slot->logo) DeleteObject(slot->logo);
  slot->logo = nullptr;
  slot->logo_width = slot->logo_height = 0;
  if (sheet.logo_size > 0) {
    // A logo that cannot be loaded does not fail the call: the slot stays without a picture and
    // with size 0, and the result is still 0.
    if (HBITMAP logo = LoadLogoQualifiedDataBase_Manufacturer(parent, unit, fileName, sheet.logo_size)) {
      slot->logo = logo;
      slot->logo_width = sheet.logo_width;
      slot->logo_height = sheet.logo_height;
    }
  }
  return 0;
}

// Refreshes only the selected slot of the kind, and only if it is in use.
void ReLoadDataQualifiedDataBase_Manufacturer(HWND parent, int kind) {
  QualifiedKindState* k = IsMakerKind(kind) ? KindState(kind) : nullptr;
  QualifiedDataBaseSlot* slot = k ? MakerSlot(kind, k->selected) : nullptr;
  if (!slot || !slot->used) return;
  // The old logo goes before the database is reached, so if reopening fails the slot shows no
  // picture rather than an outdated one.
  if (slot->logo) DeleteObject(slot->logo);
  slot->logo = nullptr;
  slot->logo_width = slot->logo_height = 0;
  int readOnly = 0;
  int unit = IsOpenUnit(slot->unit) ? slot->unit : ReOpenQualifiedDataBase_Manufacturer(parent, kind, k->selected, &readOnly);
  if (!IsOpenUnit(unit)) return;
  char name[sizeof slot->name + 1] = {0};
  // A copy of its own is needed because the name is written back into the same slot field during
  // the refresh.
  FieldText(slot->name, sizeof slot->name, name, sizeof name);
  char fileName[MAX_PATH];
  SetQualifiedDataBase_Name(parent, kind, name, fileName, sizeof fileName);
  // Reading the identity again leaves the database open as it was.
  int keptUnit = slot->unit, keptWrite = slot->write_open;
  GetDataQualifiedDataBase_Manufacturer(parent, unit, name, kind - kFirstMakerKind, k->selected, fileName);
  slot->unit = keptUnit;
  slot->write_open = keptWrite;
}

// The buffer must have room for count entries. A count of 0 or less is a success that leaves the
// buffer untouched, and one above kMaxVersionCount is refused before the size is calculated. A
// history shorter than expected leaves its last entries zeroed.
int LoadQualifiedDataBase_ManufacturerData_Versions(int unit, int count, QualifiedVersionEntry* buffer) {
  if (!buffer) return 1;
  if (count <= 0) return 0;
  if (count > kMaxVersionCount) return 1;
  int size = count * static_cast<int>(sizeof(QualifiedVersionEntry));
  memset(buffer, 0, static_cast<size_t>(size));
  int length = 0;
  return DataBaseSegmensRead(unit, 0, 1, kHistorySegment, buffer, size, &length) < 0 ? 1 : 0;
}

// Returns a bitmap that the caller owns and must delete, or null on failure. The size comes from
// the data sheet, so it is checked against the limit before memory is reserved for it.
HBITMAP LoadLogoQualifiedDataBase_Manufacturer(HWND parent, int unit, const char* fileName, int size) {
  if (size <= 0) return nullptr;
  const char* file = fileName ? fileName : "";
  std::string noData = std::string("Adatb\xe1zis:") + file + "!";
  if (size > kMaxLogoBytes) {
    ShowSystemError(35, parent, kMakerSubject, "hib\xe1s a gy\xe1rt\xf3i log\xf3 k\xe9p adatok le\xedr\xf3", noData.c_str());
    return nullptr;
  }
  std::vector<char> bytes(static_cast<size_t>(size));
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, kLogoSegment, bytes.data(), size, &length) < 0) return nullptr;
  // The read may succeed with fewer bytes than the sheet promises; such a picture is incomplete
  // and is not handed to the loader.
  if (length < size) {
    ShowSystemError(35, parent, kMakerSubject, "hib\xe1s a gy\xe1rt\xf3i log\xf3 k\xe9p adatok le\xedr\xf3", noData.c_str());
    return nullptr;
  }
  const ApplDllVezMu* host = Host();
  // The picture goes through a file of its own: a name the system makes unique and creates
  // exclusively in the work folder, so that two running copies (or another user) never share or
  // prepare it; it is removed again after the load.
  char picture[MAX_PATH] = {0};
  const bool named = GetTempFileNameA(host ? host->work_folder : "", "Lgo", 0, picture) != 0;
  std::string detail = std::string("Adatb\xe1zis:") + file + " ('" + picture + "')";
  // GetTempFileNameA with the number 0 has already created the empty file, hence
  // TRUNCATE_EXISTING: it opens that very file and never makes a new one. Share mode 0 keeps
  // others out while it is written.
  HANDLE out = named ? CreateFileA(picture, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                     : INVALID_HANDLE_VALUE;
  if (out == INVALID_HANDLE_VALUE) {
    // The file exists as soon as it has a name, so it is removed even if opening it failed.
    if (named) DeleteFileA(picture);
    ShowSystemError(36, parent, kMakerSubject, "log\xf3 k\xe9p le\xedr\xf3 l\xe9trehoz\xe1s hiba", detail.c_str());
    return nullptr;
  }
  DWORD written = 0;
  // A full disk can end in a short write, so the byte count is compared as well as the result.
  bool whole = WriteFile(out, bytes.data(), static_cast<DWORD>(size), &written, nullptr) && written == static_cast<DWORD>(size);
  // Must be closed before LoadImageA, which could not open the file while this handle denies
  // sharing.
  CloseHandle(out);
  HBITMAP logo = nullptr;
  if (whole)
    logo = static_cast<HBITMAP>(LoadImageA(nullptr, picture, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  else
    ShowSystemError(37, parent, kMakerSubject, "megnyit\xe1s sor\xe1n a log\xf3 k\xe9p le\xedr\xf3 \xedr\xe1s hiba", detail.c_str());
  // Reached whether or not the picture was written and loaded, so no temporary file is left
  // behind.
  DeleteFileA(picture);
  return logo;
}

// ---- Version records ----

int LoadPlanQualifiedVersions(int planUnit, QualifiedVersions* versions) {
  return LoadVersions(planUnit, kPlanVersionsElement, kPlanVersionsSegment, versions);
}

int LoadQualifiedDataVersions(int masterUnit, QualifiedVersions* versions) {
  return LoadVersions(masterUnit, kMasterVersionsElement, kMasterVersionsSegment, versions);
}

int WritePlanQualifiedVersions(int planUnit, QualifiedVersions versions) {
  return WriteVersions(planUnit, kPlanVersionsElement, kPlanVersionsSegment, versions);
}

int WriteQualifiedDataVersions(int masterUnit, QualifiedVersions versions) {
  return WriteVersions(masterUnit, kMasterVersionsElement, kMasterVersionsSegment, versions);
}

// The record is a copy here, so the caller does not see the raised numbers, only the plan does.
// Without a rise nothing is written.
void SavePlanQualifiedVersions(int kind0, int kind1, int kind2, int planUnit, QualifiedVersions versions) {
  if (!QualifiedTable()) return;
  const int selectors[3] = {kind0, kind1, kind2};
  if (RaiseVersions(selectors, versions)) WritePlanQualifiedVersions(planUnit, versions);
}

// Unlike the plan function above, this one raises the numbers in the caller's own record, which
// therefore matches what was handed to the write.
void SaveQualifiedDataVersions(int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions* versions) {
  if (!QualifiedTable() || !versions) return;
  const int selectors[3] = {kind0, kind1, kind2};
  if (RaiseVersions(selectors, *versions)) WriteQualifiedDataVersions(masterUnit, *versions);
}

// Also hands the loaded record back through versions. If none could be loaded it is zero, and no
// database in use is older than that, so no warning appears. Only symbol databases already open
// are compared.
void CheckPlanQualifiedVersions(HWND parent, int kind0, int kind1, int kind2, int planUnit,
                                QualifiedVersions* versions) {
  if (!versions || !QualifiedTable()) return;
  LoadPlanQualifiedVersions(planUnit, versions);
  const int selectors[3] = {kind0, kind1, kind2};
  WarnNewerVersions(parent, selectors, *versions, kPlanWarning, false);
}

void CheckQualifiedPlanVersions(HWND parent, int kind0, int kind1, int kind2, int masterUnit,
                                QualifiedVersions* versions) {
  if (!versions || !QualifiedTable()) return;
  LoadQualifiedDataVersions(masterUnit, versions);
  const int selectors[3] = {kind0, kind1, kind2};
  // The last argument makes this check open the recorded symbol databases that are not open yet,
  // so here the check can also change which ones are open.
  WarnNewerVersions(parent, selectors, *versions, kMasterWarning, true);
}

// ---- Names and logos ----

void GetManufacturerNameText(ManufacturerRef maker, int makerNumber, char* buffer, int size) {
  ManufacturerChoiceText(maker, makerNumber, buffer, size);
}

void ManufacturerDLGListBMPDraw(HDC dc, RECT rect, int group, int slotIndex) {
  const QualifiedDataBaseSlot* slot = MakerSlot(group + kFirstMakerKind, slotIndex);
  // Drawn 2 pixels above the row's top edge. A slot without a logo leaves the row as it is.
  if (dc && slot && slot->logo) BlitLogo(dc, *slot, rect.left, rect.top - 2);
}

// Paints straight onto the control: first the background, then a sunken edge, then the logo if the
// slot has one. A kind of -1 asks for the empty button.
void ManufacturerLogoBMPDrawInButton(HWND dialog, int controlId, int kind, int slotIndex) {
  HWND control = GetDlgItem(dialog, controlId);
  if (!control) return;
  RECT r{0, 0, 0, 0};
  GetClientRect(control, &r);
  HDC dc = GetDC(control);
  // White marks an enabled button that has a maker; otherwise the dialog's button colour shows
  // through.
  bool white = IsWindowEnabled(control) && kind >= 0;
  // Stock objects and system colour brushes belong to Windows, so they are deselected below but
  // not deleted.
  HBRUSH brush = white ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)) : GetSysColorBrush(COLOR_BTNFACE);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  // The darker strokes run along the left and top and the light one along the right and bottom,
  // which makes the button look pressed in.
  Line(dc, RGB(0xA0, 0xA0, 0xA0), r.left, r.bottom - 2, r.left, r.top, r.right - 1, r.top);
  Line(dc, RGB(0x69, 0x69, 0x69), r.left + 1, r.bottom - 3, r.left + 1, r.top + 1, r.right - 2, r.top + 1);
  Line(dc, RGB(0xE3, 0xE3, 0xE3), r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2, r.right - 2, r.top);
  const QualifiedDataBaseSlot* slot = MakerSlot(kind, slotIndex);
  if (slot && slot->logo) {
    // Has to be the same limit as kLogoMaxWidth, or a cropped logo would no longer be centred.
    int width = slot->logo_width < 104 ? slot->logo_width : 104;
    // A logo 80 pixels wide on a button of 120 starts at (120 - 80) / 2 + 2 = 22 from the left.
    BlitLogo(dc, *slot, r.left + ((r.right - r.left) - width) / 2 + 2, r.top + 3);
  }
  ReleaseDC(control, dc);
}

// Returns 1 when a maker was given, even if its database could not be found and the button stays
// empty, and 0 when there is no maker or the kind is not a maker kind. In the last case nothing is
// painted.
int DrawManufacturerLogoButton(HWND dialog, int controlId, ManufacturerRef maker, int kind, int makerNumber) {
  if (makerNumber <= 0 || maker.name[0] == 0) {
    ManufacturerLogoBMPDrawInButton(dialog, controlId, -1, -1);
    return 0;
  }
  if (!IsMakerKind(kind)) return 0;
  char name[sizeof maker.name + 1] = {0};
  FieldText(maker.name, sizeof maker.name, name, sizeof name);
  int slot = GetQualifiedDataBase_Manufacturer_ListaNumber(dialog, kind, name);
  if (slot < 0) {
    // A database that is not in the list yet is opened once. The result of opening is not used;
    // the second lookup decides whether there is a logo to draw.
    OpenQualifiedDataBase_Manufacturer(dialog, kind, name, 1);
    slot = GetQualifiedDataBase_Manufacturer_ListaNumber(dialog, kind, name);
  }
  if (slot < 0)
    ManufacturerLogoBMPDrawInButton(dialog, controlId, -1, -1);
  else
    ManufacturerLogoBMPDrawInButton(dialog, controlId, kind, slot);
  return 1;
}

// A facility to run the circuit module on, made with the record database and the central
// library's own calls, for the stand-in host's script ("call SchemoraFacility.Dll
// SchemoraMakeFacility") and the end-to-end tests: project "Demo" under "ZarvoWin32\Projects\" with
// field 1 and its field store, the circuit symbol store in the project's folder with one symbol,
// the device store in the project's folder (two types of one device name), the certified circuit
// and optical symbol databases of the standard set in
// "ZarvoWin32\Manufacturers\", and "System.Sta" naming the project, so that the central library
// opens it at its start. Nothing of this is part of the system; it stands in for the project
// manager that makes real facilities.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include <drawcore.h>
#include <unfurl/packing.h>
#include <hubrix/qualified.h>
#include <standin/debug_output.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/masterdata/element_lists.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_fields.h"
#include "libs/planregistry/document_store.h"
#include "libs/sheet/plan_wire_table.h"
#include "testsupport/include/testsupport/single_line_symbols.h"
#include "testsupport/include/testsupport/symbol_frames.h"
#include "testsupport/include/testsupport/title_block_sheets.h"
#include "common/project/plan_data_records.h"
#include "common/project/project_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"
#include "testsupport/include/testsupport/analysis_lists.h"
#include "testsupport/include/testsupport/analysis_pages.h"
#include "testsupport/include/testsupport/field_connect_files.h"
#include "testsupport/include/testsupport/gland_stores.h"
#include "testsupport/facility/facility_stores.h"

namespace {

constexpr int kUnit = facility::kBuilderUnit;
const char kProjects[] = "C:\\ZarvoWin32\\Projects\\";
const char kManufacturers[] = "C:\\ZarvoWin32\\Manufacturers\\";

// The file written whole with these bytes; false when it cannot be created or written.
bool WriteWholeFile(const char* path, const void* bytes, size_t size) {
  HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(out, bytes, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(out);
  return written == size;
}

bool NewStore(const std::string& path, const short* levels, const char* signature) {
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kUnit, path.c_str(), levels) < 0) return false;
  const bool ok = DataBaseNameWrite(kUnit, 0, 1, signature) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// A planned field's header: the current layout, state 2, the id and the name.
FieldHeaderRecord PlannedFieldHeader(const char* id, const char* name) {
  FieldHeaderRecord field;
  memset(&field, 0, sizeof field);
  memcpy(field.version, "V7.00", 6);
  field.state = 2;
  strcpy(field.id, id);
  strcpy(field.name, name);
  return field;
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

// The identity of a certified database as the identity editor writes it into element 1 of level 0
// of the open unit: marker, scrambled owner code and the data sheet of `sheetName`.
bool CertifiedIdentity(const char* sheetName) {
  DataBaseSetSegmens(kUnit, 0, 1, 15);
  char marker[36] = "Brinvexo STROVAN Qualified DataBase";
  DataBaseSegmensWrite(kUnit, 0, 1, 6, marker, sizeof marker);
  char owner[7];
  Scrambled(owner, sizeof owner, "ZRV001");
  QualifiedDataSheet sheet;
  memset(&sheet, 0, sizeof sheet);
  strcpy(sheet.version, "V10.0");
  Scrambled(sheet.name, sizeof sheet.name, sheetName);
  Scrambled(sheet.first_text, sizeof sheet.first_text, "Demo");
  Scrambled(sheet.second_text, sizeof sheet.second_text, "Demo");
  sheet.version_count = 1;
  strcpy(sheet.current_date, "2024.01.05.");
  strcpy(sheet.current_context, "Demo");
  DataBaseSegmensWrite(kUnit, 0, 1, 7, owner, sizeof owner);
  return DataBaseSegmensWrite(kUnit, 0, 1, 8, &sheet, sizeof sheet) >= 0;
}

// A certified symbol database of the standard set as the identity editor writes it: signature,
// marker, scrambled owner code and data sheet in element 1 of level 0.
bool CertifiedStore(const char* fileWord, const char* signature) {
  const std::string path = std::string(kManufacturers) + QUALIFIED_STANDARD_SET + "-" + fileWord + ".Msf";
  const short levels[] = {16, 256, 256, 256, 0};
  if (!NewStore(path, levels, signature)) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  const bool ok = CertifiedIdentity(QUALIFIED_STANDARD_SET);
  DataBaseUnitClose(kUnit);
  return ok;
}

// Symbol 1 of the circuit symbol store, so that a sheet can place a library symbol: a make contact
// ten units high centred on its point, stored as the symbol editor stores a drawing (the image of a
// paste store: its 13-byte prefix and its records). The symbol has no frame of its own: the default
// frame (a 10 x 10 square around the point, connection points 5 above and 5 below it) gives its
// connection points, so the contact's ends lie on them.
bool FixtureSymbol(const std::string& path) {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  const LineStyleData style = {0, 1, 1};
  const DrawPoint lower[2] = {{0, -5}, {0, -1.5}}, blade[2] = {{0, -1.5}, {-2.5, 2.5}}, upper[2] = {{0, 2}, {0, 5}};
  for (const DrawPoint* line : {lower, blade, upper}) {
    SetLine(&style, 2, line);
    record_write(DC_REC_LINE);
  }
  const char* data = GetPasteDataAdress();
  DrawStoreHeader header;
  memcpy(&header, data, sizeof header);
  const std::string image(data, DC_STORE_PREFIX_BYTES + header.usedLength);
  grafik_layers_clear();
  DrawingDataAdress(previous);
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  DataBaseSetSegmens(kUnit, 1, 1, 4);
  const bool ok = DataBaseSegmensWrite(kUnit, 1, 1, 1, image.data(), static_cast<int>(image.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// The store's symbol list: three named circuit symbols, each with the fixture symbol's drawing
// (38-byte entries: the number and a 36-byte name; the count as the list element's attribute).
bool NamedCircuitSymbols(const std::string& path) {
  const char* names[] = {"Kapcsol\xf3", "Rel\xe9 tekercs", "L\xe1mpa"};
  constexpr int kCount = 3;
  unsigned char list[kCount * 38] = {0};
  for (int k = 0; k < kCount; ++k) {
    const int16_t number = static_cast<int16_t>(k + 1);
    memcpy(list + 38 * k, &number, sizeof number);
    snprintf(reinterpret_cast<char*>(list + 38 * k + 2), 36, "%s", names[k]);
  }
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  int length = 0;
  static char image[128000];
  bool ok = DataBaseSegmensRead(kUnit, 1, 1, 1, image, sizeof image, &length) >= 0 && length > 0;
  for (int k = 2; ok && k <= kCount; ++k) {
    DataBaseSetSegmens(kUnit, 1, k, 4);
    ok = DataBaseSegmensWrite(kUnit, 1, k, 1, image, length) >= 0;
  }
  const int16_t count = kCount;
  DataBaseSetSegmens(kUnit, 0, 1, 4);
  ok = ok && DataBaseJellemzoWrite(kUnit, 0, 1, &count, 1) >= 0 &&
       DataBaseSegmensWrite(kUnit, 0, 1, 1, list, sizeof list) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// A symbol of a symbol store: its name, its drawing as segment 1 of `segments`, and an attribute
// record of two words.
bool StoreSymbol(int level, int number, const char* name, const std::string& image, int segments) {
  DataBaseSetSegmens(kUnit, level, number, segments);
  const int16_t attributes[2] = {static_cast<int16_t>(number), 1};
  return DataBaseNameWrite(kUnit, level, number, name) >= 0 &&
         DataBaseSegmensWrite(kUnit, level, number, 1, image.data(), static_cast<int>(image.size())) >= 0 &&
         DataBaseJellemzoWrite(kUnit, level, number, attributes, 2) >= 0;
}

// The symbol list of a store (38-byte entries: the number and a 36-byte name; the count as the
// list element's attribute).
bool StoreSymbolList(const std::vector<std::pair<int, const char*>>& symbols) {
  std::vector<unsigned char> list(symbols.size() * 38, 0);
  for (size_t k = 0; k < symbols.size(); ++k) {
    const int16_t number = static_cast<int16_t>(symbols[k].first);
    memcpy(list.data() + 38 * k, &number, sizeof number);
    snprintf(reinterpret_cast<char*>(list.data() + 38 * k + 2), 36, "%s", symbols[k].second);
  }
  const int16_t count = static_cast<int16_t>(symbols.size());
  DataBaseSetSegmens(kUnit, 0, 1, 4);
  return DataBaseJellemzoWrite(kUnit, 0, 1, &count, 1) >= 0 &&
         DataBaseSegmensWrite(kUnit, 0, 1, 1, list.data(), static_cast<int>(list.size())) >= 0;
}

// The project's single-line symbol store "Egyvonal.Msf" (symbols 7 and 8), the certified
// single-line store's symbol 12, and the arrangement store "Elrendez.Msf" with symbol 2049.
bool SingleLineSymbolStores(const std::string& folder) {
  const short levels[] = {256, 2100, 255, 0};
  const std::string own = folder + "Egyvonal.Msf";
  if (!NewStore(own, levels, "SingleSymbolData for Brinvexo STROVAN V8.4")) return false;
  if (DataBaseUnitOpen(kUnit, own.c_str(), 1) < 0) return false;
  bool ok = StoreSymbol(1, 7, "QF", testsupport::BreakerSymbolImage(), 2) &&
            StoreSymbol(1, 8, "TR", testsupport::TransformerSymbolImage(), 1) &&
            StoreSymbolList({{7, "QF"}, {8, "TR"}});
  DataBaseUnitClose(kUnit);
  const std::string certified = std::string(kManufacturers) + QUALIFIED_STANDARD_SET + "-Egyvonal.Msf";
  if (!ok || DataBaseUnitOpen(kUnit, certified.c_str(), 1) < 0) return false;
  // Element 1 of level 0 is the certified store's identity: its symbol list stays as it was.
  ok = StoreSymbol(1, 12, "QF-M", testsupport::BreakerSymbolImage(), 1);
  DataBaseUnitClose(kUnit);
  const std::string arrangement = folder + "Elrendez.Msf";
  if (!ok || !NewStore(arrangement, levels, "PlaceSymbolData for Brinvexo STROVAN V8.4")) return false;
  if (DataBaseUnitOpen(kUnit, arrangement.c_str(), 1) < 0) return false;
  ok = StoreSymbol(1, 2049, "Szekreny", testsupport::TransformerSymbolImage(), 1) &&
       StoreSymbolList({{2049, "Szekreny"}});
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeFacility();
int MakeFixturePage();
int MakeWirePage();
int MakePotentialPage();
int MakePotentialWirePage();

}  // namespace

namespace {

// `make` with the central library's text converter at hand; 1 when the library is missing.
int WithConverter(int (*make)()) {
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  g_convert = central ? reinterpret_cast<ConvertStringFn>(reinterpret_cast<void*>(GetProcAddress(central, "ConvertString")))
                      : nullptr;
  const int result = g_convert ? make() : 1;
  if (central) FreeLibrary(central);
  return result;
}

}  // namespace

// 0 done, 1 when a store could not be made.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFacility(void) { return WithConverter(MakeFacility); }

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFixturePage(void) { return MakeFixturePage(); }

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeWirePage(void) { return MakeWirePage(); }
// 0 done, 1 when the project database or the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakePotentialPage(void) { return MakePotentialPage(); }
// 0 done, 1 when the project database or the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakePotentialWirePage(void) { return MakePotentialWirePage(); }

namespace {

const char kFieldStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
// The drawing file of page 1 of that field's circuit plan.
const char kPageDrawing[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aram_1.Grf";

// Page n (1 unless given) of field 1 as the circuit module stores a logical page: level 4,
// element n, the five planes as segments 1 to 5, the current tag.
bool StorePage(const std::vector<uint32_t>& halo, const std::vector<uint32_t>& kieg, const std::vector<uint32_t>& leir,
               const std::vector<uint32_t>& wire, const std::vector<uint32_t>& term, int page = 1) {
  // A page stored anew starts on an empty sheet: neither the page's drawing file nor the host's
  // sheet keeps texts or lines of the page it replaces (the module draws the new page from its grid
  // when it opens it).
  if (page == 1) {
    DeleteFileA(kPageDrawing);
    grafik_layers_clear();
  } else {
    char drawing[MAX_PATH];
    snprintf(drawing, sizeof drawing, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aram_%i.Grf", page);
    DeleteFileA(drawing);
  }
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  bool ok = DataBaseSetSegmens(kUnit, kLogicalPageLevel, page, kSegmentTerm) >= 0;
  const std::pair<int, const std::vector<uint32_t>*> planes[] = {
      {kSegmentHalo, &halo}, {kSegmentKieg, &kieg}, {kSegmentLeir, &leir}, {kSegmentWire, &wire}, {kSegmentTerm, &term}};
  for (const auto& [segment, plane] : planes)
    ok = ok && DataBaseSegmensWrite(kUnit, kLogicalPageLevel, page, segment, plane->data(), kPlaneBytes) >= 0;
  ok = ok && DataBaseNameWrite(kUnit, kLogicalPageLevel, page, kLogicalPageTag) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// The page counts of field 1 (level 0, element 5, segment 2) with the circuit plan's pages. Pages
// past the count that an earlier facility left are taken away with their drawings, so that a page
// the module adds later starts empty instead of showing cells of devices that are no more.
bool StorePageCounts(int circuitPages) {
  const int16_t counts[5] = {1, static_cast<int16_t>(circuitPages), 0, 0, 0};
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  constexpr int kLastPageMade = 16;
  for (int page = circuitPages + 1; page <= kLastPageMade; ++page) {
    DataBaseDeleteElem(kUnit, kLogicalPageLevel, page);
    char drawing[MAX_PATH];
    snprintf(drawing, sizeof drawing, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aram_%i.Grf", page);
    DeleteFileA(drawing);
  }
  if (DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts) < 0) {
    DataBaseSetSegmens(kUnit, 0, 5, 14);
    DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts);
  }
  DataBaseUnitClose(kUnit);
  return true;
}

// Page 1 of field 1: a wire run through a terminal into a page
// connection, a bus wire with reference targets at both ends, a library symbol and the border of a
// mounting place. The system's own drawers make the sheet of it; nothing here draws.
int MakeFixturePage() {
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  // Row 20: a wire from column 10 to the page connection at column 35, through terminal 12 (strip
  // entry 0) at column 20.
  for (int c = 10; c < 35; ++c) kieg[at(c, 20)] = 2;
  halo[at(20, 20)] = 1u << 16;
  leir[at(20, 20)] = (2u << 3) | (12u << 8);
  halo[at(35, 20)] = 1u | (1u << 17);
  leir[at(35, 20)] = 253u << 1;
  wire[at(35, 20)] = 1u | (2u << 7) | (5u << 16) | (5u << 24);  // field 1, page 2, column 5, row 5
  // Row 35: bus wire 1 from column 10 to column 30; its ends refer to page 3, column 40, and
  // page 4, column 60.
  for (int c = 10; c < 30; ++c) kieg[at(c, 35)] = 2u | (1u << 4) | (1u << 8);
  wire[at(10, 35)] = (3u << 7) | (40u << 16) | (10u << 24);
  wire[at(30, 35)] = (4u << 7) | (60u << 16) | (20u << 24);
  // Library symbol 1 at (15, 42).
  halo[at(15, 42)] = 1u | (1u << 17);
  leir[at(15, 42)] = 1u << 9;
  // The border of a mounting place: columns 45..70, rows 10..30.
  for (int c = 45; c <= 70; ++c) halo[at(c, 10)] = halo[at(c, 30)] = 1u << 1;
  for (int r = 10; r <= 30; ++r) halo[at(45, r)] = halo[at(70, r)] = 1u << 1;

  return StorePage(halo, kieg, leir, wire, term) ? 0 : 1;
}

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

// The text of an installed schema script.
std::string InstalledScript(const char* schema) {
  return ReadWholeFile(std::string("C:\\ZarvoWin32\\Strovan\\config\\sql\\") + schema + "-sqlite.sql");
}

// The project database of "Demo" at version 2 (the first two schema scripts, as a project that
// had the potential model from its start) with one potential, "L1" with the own prefix "X" before
// its name (prefix code 9), and page 1 of field 1 with its sign: a horizontal wire on row 10 from
// column 20 to 40 and, at (30, 10), the potential-sign flag and the potential's id. The module's
// open brings the database up to the current version.
// The project database of "Demo" made anew at version 2 with these rows.
bool NewPotentialDatabase(const char* rows) {
  const std::string database = standin::MapPath("C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.sqlite");
  remove(database.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  const std::string scripts = InstalledScript("iec61850") + "\n" + InstalledScript("Potential");
  const bool ok = sqlite3_exec(db, scripts.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, rows, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

int MakePotentialPage() {
  const char row[] =
      "INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, PLANID, POS_FIELD, POS_PAGE, POS_X, POS_Y, PREFIX,"
      " PREFIX_CODE) VALUES (1, 'L1', 1, 'LOGICAL', 0, 1, 1, 150, 195, 'X', 9)";
  if (!NewPotentialDatabase(row)) return 1;

  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  for (int c = 20; c < 40; ++c) kieg[at(c, 10)] = 2;
  kieg[at(30, 10)] |= 1u << 5;
  term[at(30, 10)] = 1;
  return StorePage(halo, kieg, leir, wire, term) ? 0 : 1;
}

// The project database with the potential tables and their starting rows but no potential, and
// page 1 of field 1 with a horizontal wire in row 10 from column 20 to column 40 and no sign: the
// sheet on which the sign commands place their first sign.
int MakePotentialWirePage() {
  const std::string database = standin::MapPath("C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.sqlite");
  remove(database.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return 1;
  }
  const std::string scripts = InstalledScript("iec61850") + "\n" + InstalledScript("Potential");
  const bool ok = sqlite3_exec(db, scripts.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  if (!ok) return 1;
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  for (int c = 20; c < 40; ++c) kieg[static_cast<size_t>(10 * kGridColumns + c)] = 2;
  return StorePage(halo, kieg, leir, wire, term) ? 0 : 1;
}

// The facility's device store "Keszulek.Msf", written with the record database as the device
// editor lays it out: main group "Rel\xe9k", group "Kontaktorok", device name "Kontaktor" (headers
// "U", "I", "?", sign code "K") with the types TYPE-A (symbols 1 and 2) and TYPE-B (symbols 1, 2,
// 2) and TYPE-B's nominal data "230V\t10A" and "24V\t16A"; and device name "Breaker" (headers
// "In", "Un", "?", sign code "Q") with the type "C16" (element 4, symbol 1) and its nominal data
// "16A\t230V" (element 3).
#pragma pack(push, 1)
struct DeviceNameItem { int16_t element; char name[37]; };
struct DeviceTypeItem { int16_t element; char name[37]; int32_t flags; };
struct DeviceNominalItem { int16_t element; char text[63]; int32_t flags; };
struct DeviceSymbolPoint { char name[36]; uint8_t points[176]; int16_t pointCount; int16_t symbol; uint8_t rest[130]; };
#pragma pack(pop)
static_assert(sizeof(DeviceSymbolPoint) == 346, "symbol connection point");

template <class Item>
bool DeviceList(int level, int owner, const std::vector<Item>& items, const char* tag, int tagBytes) {
  return common::WriteElementList(kUnit, level, owner, items, tag, tagBytes);
}

bool DeviceElement(int level, int element, const char* name, int parent, int segments) {
  return common::WriteNamedElement(kUnit, level, element, name, parent, segments);
}

bool DeviceSymbols(int type, const std::vector<int16_t>& symbols) {
  std::vector<char> bytes(10 + symbols.size() * sizeof(DeviceSymbolPoint), 0);
  const int16_t count = static_cast<int16_t>(symbols.size());
  memcpy(bytes.data(), &count, sizeof count);
  memcpy(bytes.data() + 4, "V9.00", 6);
  for (size_t i = 0; i < symbols.size(); ++i) {
    DeviceSymbolPoint point = {};
    snprintf(point.name, sizeof point.name, "P%u", static_cast<unsigned>(i + 1));
    point.symbol = symbols[i];
    memcpy(bytes.data() + 10 + i * sizeof point, &point, sizeof point);
  }
  return DataBaseSegmensWrite(kUnit, 3, type, 4, bytes.data(), static_cast<int>(bytes.size())) >= 0;
}

bool DeviceStore(const std::string& path) {
  const short levels[] = {129, 512, 2048, 8192, 16000, 0};
  if (!NewStore(path, levels, "AparatDataBase for Brinvexo STROVAN V9.3")) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  char attributes[79] = "Attribute_V10.0";
  strcpy(attributes + 16, "U");
  strcpy(attributes + 37, "I");
  strcpy(attributes + 58, "?");
  const char code[4] = "K";
  char breakerAttributes[79] = "Attribute_V10.0";
  strcpy(breakerAttributes + 16, "In");
  strcpy(breakerAttributes + 37, "Un");
  strcpy(breakerAttributes + 58, "?");
  const char breakerCode[4] = "Q";
  // The root's name-code index: device name 1 with "K", device name 2 with "Q".
  const int16_t codes = 2;
  const char codeEntry[12] = {1, 0, 'K', 0, 0, 0, 2, 0, 'Q', 0, 0, 0};
  const bool ok =
      DataBaseSetSegmens(kUnit, 0, 1, 5) >= 0 && DataBaseSegmensWrite(kUnit, 0, 1, 2, &codes, sizeof codes) >= 0 &&
      DataBaseSegmensWrite(kUnit, 0, 1, 3, codeEntry, sizeof codeEntry) >= 0 &&
      DeviceElement(0, 2, "Rel\xe9k", 0, 2) && DeviceElement(1, 1, "Kontaktorok", 2, 2) &&
      DeviceElement(2, 1, "Kontaktor", 1, 5) && DataBaseSegmensWrite(kUnit, 2, 1, 3, attributes, sizeof attributes) >= 0 &&
      DataBaseSegmensWrite(kUnit, 2, 1, 4, code, sizeof code) >= 0 && DeviceElement(3, 1, "TYPE-A", 1, 12) &&
      DeviceElement(3, 2, "TYPE-B", 1, 12) && DeviceSymbols(1, {1, 2}) && DeviceSymbols(2, {1, 2, 2}) &&
      DeviceElement(4, 1, "230V\t10A", 2, 3) && DeviceElement(4, 2, "24V\t16A", 2, 3) &&
      DeviceElement(2, 2, "Breaker", 1, 5) &&
      DataBaseSegmensWrite(kUnit, 2, 2, 3, breakerAttributes, sizeof breakerAttributes) >= 0 &&
      DataBaseSegmensWrite(kUnit, 2, 2, 4, breakerCode, sizeof breakerCode) >= 0 &&
      DeviceElement(3, 4, "C16", 2, 12) && DeviceSymbols(4, {1}) && DeviceElement(4, 3, "16A\t230V", 4, 3) &&
      DeviceList<DeviceNameItem>(0, 1, {{2, "Rel\xe9k"}}, "NameList_V10.0", 15) &&
      DeviceList<DeviceNameItem>(0, 2, {{1, "Kontaktorok"}}, "NameList_V10.0", 15) &&
      DeviceList<DeviceNameItem>(1, 1, {{1, "Kontaktor"}, {2, "Breaker"}}, "NameList_V10.0", 15) &&
      DeviceList<DeviceTypeItem>(2, 2, {{4, "C16", 0}}, "TypeList_V10.0", 15) &&
      DeviceList<DeviceNominalItem>(3, 4, {{3, "16A\t230V", 0}}, "NominalList_V10.0", 18) &&
      DeviceList<DeviceTypeItem>(2, 1, {{1, "TYPE-A", 0}, {2, "TYPE-B", 0}}, "TypeList_V10.0", 15) &&
      DeviceList<DeviceNominalItem>(3, 1, {}, "NominalList_V10.0", 18) &&
      DeviceList<DeviceNominalItem>(3, 2, {{1, "230V\t10A", 0}, {2, "24V\t16A", 0}}, "NominalList_V10.0", 18);
  DataBaseUnitClose(kUnit);
  return ok;
}

// The facility's cable store "Kabelek.Msf" as the cable editor lays it out: type "NYY" with the
// constructions "3x1.5" (the cores "BK", "BN", "GY") and "5x2.5" (five unnamed cores).
#pragma pack(push, 1)
struct CableNameItem { int16_t element; char name[25]; int32_t flags; };
#pragma pack(pop)
static_assert(sizeof(CableNameItem) == 31, "cable list item");

bool CableConstruction(int element, const char* name, int cores, const std::vector<const char*>& coreNames) {
  if (!DeviceElement(2, element, name, 1, 4)) return false;
  std::vector<char> record(4216, 0);  // the cable type record of the construction
  memcpy(record.data(), "V10.0", 6);
  for (int i = 0; i < 3; ++i) record[static_cast<size_t>(6 + 15 * i)] = '?';
  const int16_t count = static_cast<int16_t>(cores);
  memcpy(record.data() + 51, &count, sizeof count);
  for (size_t i = 0; i < coreNames.size(); ++i) strcpy(record.data() + 184 + 32 * i, coreNames[i]);
  return DataBaseSegmensWrite(kUnit, 2, element, 1, record.data(), static_cast<int>(record.size())) >= 0;
}

bool CableStore(const std::string& path) {
  const short levels[] = {1, 128, 2048, 0};
  if (!NewStore(path, levels, "KabelDataBase for Brinvexo STROVAN V9.3")) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 1) >= 0 && DeviceElement(1, 1, "NYY", 0, 3) &&
                  CableConstruction(1, "3x1.5", 3, {"BK", "BN", "GY"}) && CableConstruction(2, "5x2.5", 5, {}) &&
                  DeviceList<CableNameItem>(0, 1, {{1, "NYY", 0}}, "CableType_V10.0", 16) &&
                  DeviceList<CableNameItem>(1, 1, {{1, "3x1.5", 0}, {2, "5x2.5", 0}}, "CableConstruct_V10.0", 21);
  DataBaseUnitClose(kUnit);
  return ok;
}

// The facility's terminal store "Sorkapoc.Msf" as the terminal editor lays it out: group "Sorozat"
// with type "ST 2.5" and its codes "ST2.5-1" and "ST2.5-2". Written on its own call only: runs
// without it keep a facility whose terminals have no master data.
#pragma pack(push, 1)
struct TerminalNameItem { int16_t element; char name[21]; };
#pragma pack(pop)
static_assert(sizeof(TerminalNameItem) == 23, "terminal list item");

bool TerminalCode(int element, const char* name) {
  if (!DeviceElement(3, element, name, 0, 4)) return false;
  std::vector<char> data(427, 0);  // the code's data, not outdated
  return DataBaseSegmensWrite(kUnit, 3, element, 4, data.data(), static_cast<int>(data.size())) >= 0;
}

// The group, type and codes of the terminal store into the open unit.
bool TerminalContent() {
  std::vector<char> type(316, 0);  // the type record
  bool ok = DeviceElement(1, 1, "Sorozat", 0, 3) &&
            DeviceElement(2, 1, "ST 2.5", 1, 3) &&
            DataBaseSegmensWrite(kUnit, 2, 1, 3, type.data(), static_cast<int>(type.size())) >= 0 &&
            TerminalCode(1, "ST2.5-1") && TerminalCode(2, "ST2.5-2");
  ok = ok && DeviceList<TerminalNameItem>(0, 1, {{1, "Sorozat"}}, "", 0) &&
       DeviceList<TerminalNameItem>(1, 1, {{1, "ST 2.5"}}, "", 0) &&
       DeviceList<TerminalNameItem>(2, 1, {{1, "ST2.5-1"}, {2, "ST2.5-2"}}, "Terminal_KOD_V9.10", 19);
  return ok;
}

bool TerminalStore(const std::string& path) {
  const short levels[] = {2, 256, 2048, 8192, 0};
  if (!NewStore(path, levels, "SwichPointDataBase for Brinvexo STROVAN V9.1")) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 3) >= 0 && TerminalContent();
  DataBaseUnitClose(kUnit);
  return ok;
}

// The project's cabinet symbol store "Szekreny.Msf" as the symbol editor lays it out: the
// symbol list of level 0 and cabinet symbol 1 "Szekreny 600x800".
#pragma pack(push, 1)
struct CabinetSymbolItem { int16_t number; char name[36]; };
#pragma pack(pop)
static_assert(sizeof(CabinetSymbolItem) == 38, "symbol list item");

bool CabinetStore(const std::string& path) {
  const short levels[] = {2, 1024, 255, 0};
  if (!NewStore(path, levels, "FieldSymbolData for Brinvexo STROVAN V9.3")) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 3) >= 0 && DeviceElement(1, 1, "Szekreny 600x800", 0, 6) &&
                  DeviceList<CabinetSymbolItem>(0, 1, {{1, "Szekreny 600x800"}}, "", 0);
  DataBaseUnitClose(kUnit);
  return ok;
}

// A maker's certified terminal catalogue "WAGO-Sorkapoc.Msf" in the manufacturers folder: the
// terminal store's content with the identity of the maker and the catalogue format mark.
bool MakerTerminalStore() {
  const std::string path = std::string(kManufacturers) + "WAGO-Sorkapoc.Msf";
  const short levels[] = {2, 256, 4096, 8192, 0};
  if (!NewStore(path, levels, "SwichPointDataBase for Brinvexo STROVAN V9.1")) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  char format[32] = "Manufacturer 1.00";
  const int32_t makers = 3;
  const bool ok = CertifiedIdentity("WAGO") &&
                  DataBaseSegmensWrite(kUnit, 0, 1, 3, format, static_cast<int>(strlen(format) + 1)) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 1, 4, &makers, sizeof makers) >= 0 && TerminalContent();
  DataBaseUnitClose(kUnit);
  return ok;
}

// A title-block field: the text the page's own data gives the field's code when the page is shown.
void StampFieldText(int index, double x, double y, double height) {
  testsupport::WriteText("", x, y, height, common::kStampFieldGraphicBase + common::StampFieldCode(index));
}

// The cover pages' first title block ("AramElso_1.Emb"): the sheet's frame and a block with the
// plan's drawing number and name, the facility's name and the page number.
void DrawCoverTitleBlock() {
  testsupport::WriteRectangle(-8, -32, 402, 255, 3);
  testsupport::WriteRectangle(222, -32, 402, 8, 2);
  StampFieldText(common::kSfDrawingNumber, 230, -10, 6);
  StampFieldText(common::kSfPlanName, 230, -25, 4);
  StampFieldText(common::kSfFacilityName1, 330, -10, 4);
  StampFieldText(common::kSfPageNumber, 380, -25, 4);
}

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
  const FieldHeaderRecord field = PlannedFieldHeader("ME001", "Demo field");
  const bool header = DataBaseSegmensWrite(kUnit, 2, 1, 1, &field, sizeof field) >= 0;
  DataBaseUnitClose(kUnit);
  if (!header) return 1;

  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!NewStore(folder + "MEZO_1\\Mezo.Dat", fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return 1;
  const short symbolLevels[] = {256, 255, 255, 0};
  if (!NewStore(folder + "Radadevo.Msf", symbolLevels, "LogikalSymbolData for Brinvexo STROVAN V8.4")) return 1;
  if (!FixtureSymbol(folder + "Radadevo.Msf")) return 1;
  if (!NamedCircuitSymbols(folder + "Radadevo.Msf")) return 1;
  if (!DeviceStore(folder + "Keszulek.Msf")) return 1;
  if (!CableStore(folder + "Kabelek.Msf")) return 1;
  // The facility draws with its own circuit symbol store: the certified circuit symbols are
  // switched off in the state file of the certified databases.
  WritePrivateProfileStringA("Logical", "Qualified", "-", (std::string(kManufacturers) + "Qualified.Ini").c_str());
  if (!CertifiedStore("Radadevo", "LogikalSymbolData for Brinvexo STROVAN V8.4")) return 1;
  if (!CertifiedStore("Optical", "OpticalData for Brinvexo STROVAN V9.3")) return 1;
  // The certified single-line symbols, which a device type's mounting picture opens beside the
  // circuit ones.
  WritePrivateProfileStringA("Singleline", "Qualified", "-", (std::string(kManufacturers) + "Qualified.Ini").c_str());
  if (!CertifiedStore("Egyvonal", "SingleSymbolData for Brinvexo STROVAN V8.4")) return 1;
  if (!SingleLineSymbolStores(folder)) return 1;
  // The cover pages' first title block, where the project's title blocks are and in the field's
  // folder.
  for (const std::string& at : {folder, folder + "MEZO_1\\"})
    if (!testsupport::WriteSheet(at, "AramElso_1.Emb", common::kEmblemSignature, DrawCoverTitleBlock)) return 1;

  // The state block the central library saved names the project (a whole block keeps the rest of
  // the user's state); without one, an older block, whose project name the library takes from
  // byte 1, says it.
  const char kSystemState[] = "C:\\ZarvoWin32\\Strovan\\System.Sta";
  std::string saved = ReadWholeFile(kSystemState);
  if (saved.size() == sizeof(SystemStateBlock)) {
    SystemStateBlock block;
    memcpy(&block, saved.data(), sizeof block);
    memset(block.project_name, 0, sizeof block.project_name);
    strcpy(block.project_name, "Demo");
    return WriteWholeFile(kSystemState, &block, sizeof block) ? 0 : 1;
  }
  char state[18] = {0};
  strcpy(state + 1, "Demo");
  return WriteWholeFile(kSystemState, state, sizeof state) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the terminal store could not be made.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTerminalStore(void) {
  return TerminalStore(std::string(kProjects) + "Demo.All\\Sorkapoc.Msf") ? 0 : 1;
}

// 0 done, 1 when the maker's terminal catalogue could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeMakerTerminalStore(void) {
  return WithConverter([] { return MakerTerminalStore() ? 0 : 1; });
}

namespace {

// Page 1 of field 1 for the wire commands: two mounting places of field 1 (the places' records in
// the field store), place 1 over columns 5..15 and place 2 over columns 25..35 of rows 15..25, the
// edge of each area flagged, and a terminal of strip entry 0 in each, at (10, 20) and (30, 20). No
// wire: the script draws it.
int MakeWirePage() {
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  for (int place = 1; place <= 2; ++place) {
    const int left = place == 1 ? 5 : 25, right = left + 10;
    for (int r = 15; r <= 25; ++r)
      for (int c = left; c <= right; ++c) {
        halo[at(c, r)] |= static_cast<uint32_t>(place) << 2;
        if (c == left || c == right || r == 15 || r == 25) halo[at(c, r)] |= 1u << 1;
      }
  }
  halo[at(10, 20)] |= 1u << 16;
  leir[at(10, 20)] = (2u << 3) | (1u << 8);
  halo[at(30, 20)] |= 1u << 16;
  leir[at(30, 20)] = (2u << 3) | (2u << 8);
  if (!StorePage(halo, kieg, leir, wire, term)) return 1;

  std::vector<MountingPlaceRecord> places(2);
  memset(places.data(), 0, places.size() * sizeof(MountingPlaceRecord));
  for (int i = 0; i < 2; ++i) {
    places[static_cast<size_t>(i)].place_number = i + 1;
    places[static_cast<size_t>(i)].field_number = 1;
    snprintf(places[static_cast<size_t>(i)].designation, sizeof places[0].designation, "+P%i", i + 1);
  }
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 2;
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0;
  ok = ok && DataBaseSegmensWrite(kUnit, 0, 2, 2, places.data(),
                                  static_cast<int>(places.size() * sizeof(MountingPlaceRecord))) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// ---- Bus wires and page connections: page 1 of field 1 empty but for a junction point at cell
// (40, 30), and a bus-wire table of two bus wires, "L1" (slot 0, order 1) and "N" (slot 1, order
// 2), without groups. ----
namespace {

// Field 1's bus-wire table: every slot named with its placeholder, "L1" in slot 0; `name` fills in
// the rest before the table is written. 0 done, 1 when the field store could not be written.
int WriteBusWireTable(void (*name)(BusWireTable& table)) {
  std::vector<uint8_t> bytes(sizeof(BusWireTable), 0);
  BusWireTable* table = reinterpret_cast<BusWireTable*>(bytes.data());
  memcpy(table->version, "V10.0", 6);
  for (int slot = 0; slot < kBusWires; ++slot) snprintf(table->wire_names[slot], 11, "? -%i.", slot + 1);
  snprintf(table->wire_names[0], 11, "L1");
  name(*table);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 3, 1, bytes.data(), static_cast<int>(bytes.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

int MakeBusWirePage() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0);
  halo[static_cast<size_t>(30 * kGridColumns + 40)] = 1u << 16;
  if (!StorePage(halo, empty, empty, empty, empty)) return 1;
  return WriteBusWireTable([](BusWireTable& table) {
    snprintf(table.wire_names[1], 11, "N");
    table.wire_order[0] = 1;
    table.wire_order[1] = 2;
  });
}

}  // namespace

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeBusWirePage(void) { return MakeBusWirePage(); }

// ---- Single-line bus wires: field 1's bus-wire table with "L1" (slot 0) in group "Power" and
// "PEN-SIN-001" (slot 1, eleven characters: its label is cut to ten) in group "Protection", for
// the single-line module's bus-wire lines. ----
namespace {

int MakeSingleLineBusWires() {
  return WriteBusWireTable([](BusWireTable& table) {
    memcpy(table.wire_names[1], "PEN-SIN-001", 11);
    table.wire_order[0] = 1;
    table.wire_order[1] = 1;
    table.wire_group[0] = 1;
    table.wire_group[1] = 2;
    snprintf(table.group_names[0], 33, "Power");
    snprintf(table.group_names[1], 33, "Protection");
    table.group_order[0] = 1;
    table.group_order[1] = 2;
  });
}

}  // namespace

// 0 done, 1 when the field store could not be written (after SchemoraMakeFacility).
extern "C" __attribute__((visibility("default"))) int SchemoraMakeSingleLineBusWires(void) { return MakeSingleLineBusWires(); }

// ---- Logical blocks: page 1 of field 1 with library symbol 1 at cell (15, 30) wired to two
// terminals, 1 at (10, 30) and 2 at (20, 30) (strip entry 0), the rest of the sheet empty. ----
namespace {

int MakeBlockPage() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  for (int c = 10; c < 20; ++c) kieg[at(c, 30)] = 2;
  halo[at(10, 30)] = halo[at(20, 30)] = 1u << 16;
  leir[at(10, 30)] = (2u << 3) | (1u << 8);
  leir[at(20, 30)] = (2u << 3) | (2u << 8);
  halo[at(15, 30)] = 1u | (1u << 17);
  leir[at(15, 30)] = 1u << 9;
  return StorePage(halo, kieg, leir, empty, empty) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeBlockPage(void) { return MakeBlockPage(); }

// ---- Page connections II: page 1 of field 1 empty but for a junction point at cell (40, 30),
// page 2 (the plan counted with two pages) with a page connection element of connection number 7 at cell (20, 20), and the field's
// page connection file "PageWire.Inf" (the current version) listing that element as the analysis
// writes it: its place, its number, its name "X2", not linked. ----
namespace {

int MakePageLinkPages() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0);
  halo[static_cast<size_t>(30 * kGridColumns + 40)] = 1u << 16;
  if (!StorePage(halo, empty, empty, empty, empty)) return 1;
  std::vector<uint32_t> elementHalo(kGridCells, 0), elementLeir(kGridCells, 0);
  const size_t at = static_cast<size_t>(20 * kGridColumns + 20);
  elementHalo[at] = 1u | (1u << 17);
  elementLeir[at] = (7u << 9) | 506u;
  if (!StorePage(elementHalo, empty, elementLeir, empty, empty, 2)) return 1;
  // The circuit plan has two pages.
  if (!StorePageCounts(2)) return 1;

  std::vector<uint8_t> file(53 + 240, 0);
  const char header[] = "Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:";
  memcpy(file.data(), header, sizeof header);
  uint8_t* record = file.data() + 53;
  record[0] = 7;    // own connection number
  record[3] = 2;    // page
  record[5] = 20;   // column
  record[6] = 20;   // row
  memcpy(record + 176, "X2", 3);
  return WriteWholeFile("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PageWire.Inf", file.data(), file.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store or the page connection file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakePageLinkPages(void) { return MakePageLinkPages(); }
// ---- End of the page connections II pages ----

// ---- Terminal strips: page 1 of field 1 empty, and mounting place 1 of field 1 alone in the
// field's places, its strips named by default ("X 1" for strip 1) with number offset 0. The strip
// list stays the field's own (the module's default entries until it is saved). ----
namespace {

// Mounting place 1 of field 1 ("P1", shown "+P1" with the place sign) alone in the field's places,
// its strips named by default.
int WriteFirstMountingPlace() {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.place_number = 1;
  place.field_number = 1;
  snprintf(place.designation, sizeof place.designation, "P1");
  for (int k = 0; k < kMountingPlaceRails; ++k) {
    snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%2i", k + 1);
    place.strip_number_offsets[k] = 0;
  }
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 1;
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 2, 2, &place, sizeof place) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

int MakeTerminalPage() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  if (!StorePage(empty, empty, empty, empty, empty)) return 1;
  return WriteFirstMountingPlace();
}

}  // namespace

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTerminalPage(void) { return MakeTerminalPage(); }
// ---- End of the terminal strips block ----

// ---- Cable searches: field 2 of the facility (its store, its header "ME002" and both fields
// planned in the project's field descriptions) and the page connection files of both fields: on
// page 1 of field 2, at cell (20, 20), a connection into field 1, page 1, cell (10, 10), whose
// partner there points back at it and carries core 2 of cable 1 of field 1's cable file 1 (the
// cable the wire page's cable mark gets from command 10110). ----
namespace {

bool WritePageWire(const char* path, int page, int column, int row, int targetField, int targetPage,
                   int targetColumn, int targetRow, bool carriesCore) {
  std::vector<uint8_t> file(53 + 240, 0);
  const char header[] = "Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:";
  memcpy(file.data(), header, sizeof header);
  uint8_t* record = file.data() + 53;
  const int16_t values[] = {static_cast<int16_t>(page), static_cast<int16_t>(targetPage)};
  memcpy(record + 3, &values[0], 2);
  record[5] = static_cast<uint8_t>(column);
  record[6] = static_cast<uint8_t>(row);
  record[9] = static_cast<uint8_t>(targetField);
  memcpy(record + 10, &values[1], 2);
  record[12] = static_cast<uint8_t>(targetColumn);
  record[13] = static_cast<uint8_t>(targetRow);
  if (carriesCore) {
    const int16_t kind = 1, cable = 1, cableField = 1;
    memcpy(record + 14, &kind, 2);
    memcpy(record + 18, &cable, 2);
    memcpy(record + 20, &cableField, 2);
    record[107] = 2;
  }
  return WriteWholeFile(path, file.data(), file.size());
}

int MakeCableSearchFields() {
  const std::string folder = std::string(kProjects) + "Demo.All\\";
  CreateDirectoryA((folder + "MEZO_2").c_str(), nullptr);
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!NewStore(folder + "MEZO_2\\Mezo.Dat", fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return 1;
  if (DataBaseUnitOpen(kUnit, (folder + "Demo.Let").c_str(), 1) < 0) return 1;
  const FieldHeaderRecord field = PlannedFieldHeader("ME002", "Second field");
  bool ok = DataBaseSegmensWrite(kUnit, 2, 2, 1, &field, sizeof field) >= 0;
  static ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = descriptions.field_state[1] = 2;
  if (DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) < 0) {
    DataBaseSetSegmens(kUnit, 1, 1, 14);
    ok = ok && DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  }
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;
  if (!WritePageWire((folder + "MEZO_2\\PageWire.Inf").c_str(), 1, 20, 20, 1, 1, 10, 10, false)) return 1;
  return WritePageWire((folder + "MEZO_1\\PageWire.Inf").c_str(), 1, 10, 10, 2, 1, 20, 20, true) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store or a page connection file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCableSearchFields(void) {
  return MakeCableSearchFields();
}
// ---- End of the cable searches fields ----

// ---- Terminal strips II: the junction list of field 1 ----
namespace {

#pragma pack(push, 1)
// The junction list of a place as the analysis writes it: the count and the layout tag, then
// 169-byte points (marker at 4, page at 5, column at 7, row at 8, four 40-byte connections from 9).
struct FacilityJunctionPoint {
  uint8_t head[4];
  uint8_t marker;
  int16_t page;
  uint8_t column;
  uint8_t row;
  uint8_t ends[4][40];
};
struct FacilityJunctionHeader {
  int16_t count;
  char version[6];
};
#pragma pack(pop)
static_assert(sizeof(FacilityJunctionPoint) == 169, "a junction point");

const char kFieldFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";

// Mounting place 1 gets list element 1, "JunctionList.Inf" one junction point of place 1 at
// (column, row) of page 1 (no connections), and "Conection.Inf" an empty connection-point list.
int MakeJunctionList(int column, int row) {
  MountingPlaceRecord place;
  int length = 0;
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = DataBaseSegmensRead(kUnit, 0, 2, 2, &place, sizeof place, &length) >= 0 && length == sizeof place;
  place.list_element = 1;
  ok = ok && DataBaseSegmensWrite(kUnit, 0, 2, 2, &place, sizeof place) >= 0;
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;
  const short levels[] = {256, 255, 255, 255, 255, 0};
  const std::string folder = kFieldFolder;
  if (!NewStore(folder + "Conection.Inf", levels, "Conection points for Brinvexo STROVAN V8.4")) return 1;
  if (!NewStore(folder + "JunctionList.Inf", levels, "JunctionList points for Brinvexo STROVAN V8.4")) return 1;
  std::vector<uint8_t> list(sizeof(FacilityJunctionHeader) + sizeof(FacilityJunctionPoint), 0);
  FacilityJunctionHeader header{1, "V8.10"};
  FacilityJunctionPoint point;
  memset(&point, 0, sizeof point);
  point.marker = 1;
  point.page = 1;
  point.column = static_cast<uint8_t>(column);
  point.row = static_cast<uint8_t>(row);
  for (auto& end : point.ends) end[0] = 4;
  memcpy(list.data(), &header, sizeof header);
  memcpy(list.data() + sizeof header, &point, sizeof point);
  if (DataBaseUnitOpen(kUnit, (folder + "JunctionList.Inf").c_str(), 1) < 0) return 1;
  ok = DataBaseSegmensWrite(kUnit, 0, place.list_element + 1, 1, list.data(), static_cast<int>(list.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeJunctionList(void) { return MakeJunctionList(10, 9); }
// ---- End of the junction list block ----

// ---- Terminal strips III: the connection lists of field 1 as the terminal strip analysis leaves
// them for three numbered terminals ----
namespace {

constexpr int kStripRecordBytes = 1162;  // a terminal's connection record, layout "V10.0"

// "ConectPoint.Inf" made empty and the strip (its count, version and records) stored as strip 1 of
// place 1 in "Conection.Inf".
bool StoreFirstStrip(const std::vector<uint8_t>& strip) {
  const std::string folder = kFieldFolder;
  const short levels[] = {256, 255, 255, 255, 255, 0};
  if (!NewStore(folder + "ConectPoint.Inf", levels, "Conection wire for Brinvexo STROVAN V8.4")) return false;
  if (DataBaseUnitOpen(kUnit, (folder + "Conection.Inf").c_str(), 1) < 0) return false;
  bool ok = DataBaseSetSegmens(kUnit, 1, 1, 62) >= 0;
  ok = ok && DataBaseSegmensWrite(kUnit, 1, 1, 1, strip.data(), static_cast<int>(strip.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// Page 1 with terminals numbered 1, 2, 3 on strip 1 of place 1 at (10, 9), (11, 9), (12, 9);
// "Conection.Inf" with strip 1 of place 1 holding their records (placed 2, type code 2, position
// byte 255, the first wire end on page 1 at the terminal's cell) and "ConectPoint.Inf" empty.
int MakeTerminalStrips() {
  if (MakeTerminalPage() != 0 || MakeJunctionList(10, 9) != 0) return 1;
  std::vector<uint32_t> halo(kGridCells, 0), leir(kGridCells, 0), empty(kGridCells, 0);
  for (int k = 0; k < 3; ++k) {
    const int cell = 9 * kGridColumns + 10 + k;
    halo[static_cast<size_t>(cell)] = 1u << 16;
    leir[static_cast<size_t>(cell)] = (2u << 3) | (1u << 2) | (static_cast<uint32_t>(k + 1) << 8);
  }
  if (!StorePage(halo, empty, leir, empty, empty)) return 1;
  if (!StorePageCounts(1)) return 1;
  std::vector<uint8_t> strip(8 + 3 * kStripRecordBytes + 4, 0);
  const int16_t count = 3;
  memcpy(strip.data(), &count, 2);
  memcpy(strip.data() + 2, "V10.0", 6);
  for (int k = 0; k < 3; ++k) {
    uint8_t* r = strip.data() + 8 + k * kStripRecordBytes;
    r[0] = 2;
    r[1] = 2;
    r[3] = 255;
    const int16_t page = 1;
    memcpy(r + 23, &page, 2);
    r[31] = static_cast<uint8_t>(10 + k);
    r[35] = 9;
  }
  return StoreFirstStrip(strip) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTerminalStrips(void) { return MakeTerminalStrips(); }
// ---- End of the terminal strips III block ----

// ---- Terminal construction states: strip X1 of place +P1 with ten positions and the six pages
// they stand on. Terminals 1 and 2 on page 1; terminal 3 a terminal of two levels, its first
// reference entry on pages 2 and 5 and its second on page 6; terminal 4 on page 2 with the repaint
// mark; position 10 inactive; page 3 and 4 hold no terminal. Every state is 0. ----
namespace {

struct StateCell {
  int page, column, row, number;
};

int MakeTerminalStates() {
  if (MakeTerminalPage() != 0 || MakeJunctionList(10, 9) != 0) return 1;
  const StateCell cells[] = {{1, 10, 9, 1}, {1, 11, 9, 2}, {2, 10, 9, 3}, {2, 14, 9, 4}, {5, 10, 9, 3}, {6, 10, 12, 3}};
  for (int page = 1; page <= 6; ++page) {
    std::vector<uint32_t> halo(kGridCells, 0), leir(kGridCells, 0), empty(kGridCells, 0);
    for (const StateCell& c : cells) {
      if (c.page != page) continue;
      const size_t cell = static_cast<size_t>(c.row * kGridColumns + c.column);
      halo[cell] = 1u << 16;
      leir[cell] = (2u << 3) | (1u << 2) | (static_cast<uint32_t>(c.number) << 8);
    }
    if (!StorePage(halo, empty, leir, empty, empty, page)) return 1;
  }
  if (!StorePageCounts(6)) return 1;
  constexpr int kPositions = 10;
  std::vector<uint8_t> strip(8 + kPositions * kStripRecordBytes + 4, 0);
  const int16_t count = kPositions;
  memcpy(strip.data(), &count, 2);
  memcpy(strip.data() + 2, "V10.0", 6);
  // The wire ends of reference entry `entry`: a page and the cell of its first end.
  const auto end = [](uint8_t* r, int entry, int k, int page, int column, int row) {
    const int16_t p = static_cast<int16_t>(page);
    memcpy(r + 23 + 287 * entry + 2 * k, &p, 2);
    r[31 + 287 * entry + k] = static_cast<uint8_t>(column);
    r[35 + 287 * entry + k] = static_cast<uint8_t>(row);
  };
  for (int k = 0; k < kPositions; ++k) {
    uint8_t* r = strip.data() + 8 + k * kStripRecordBytes;
    if (k == kPositions - 1) continue;  // the inactive position: kind 0
    r[0] = 2;
    r[1] = 2;
    r[3] = 255;
    r[9] = 1;
    int16_t none = -1;
    for (int e = 0; e < 4; ++e) memcpy(r + 14 + 287 * e, &none, 2);  // no bus wire
    if (k <= 1) end(r, 0, 0, 1, 10 + k, 9);
    if (k == 2) {
      r[9] = 2;
      end(r, 0, 0, 2, 10, 9);
      end(r, 0, 1, 5, 10, 9);
      end(r, 1, 0, 6, 10, 12);
    }
    if (k == 3) {
      end(r, 0, 0, 2, 14, 9);
      r[10] |= 1;  // the repaint mark
    }
  }
  return StoreFirstStrip(strip) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTerminalStates(void) { return MakeTerminalStates(); }
// ---- End of the terminal construction states block ----

// ---- Block tables: page 1 of field 1 with a mounting place, a bus wire and a terminal strip the
// block commands carry from one plan to another, and the second plan the field's tables are
// replaced by. Plan A: places "+A0" and "+MOT" ("Motor room"); bus wire "L7" (slot 4) of the group
// "Power" (slot 0); strip entry 0 (order 1, function 2, type 17, part 300, maker "Acme"). On the
// page the cells of columns 10..14, rows 20..24 lie in place 2, cell (12, 22) carries a bus-wire
// run of "L7" and cell (11, 21) is a terminal of strip entry 0. Plan B: places "+B0" and "+B1";
// bus wire "N" (slot 0) without group; strip entry 0 (order 1, function 3, type 1, part 1, maker
// "Other"). ----
namespace {

MountingPlaceRecord FixturePlace(int number, const char* designation, const char* name) {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.list_element = -1;
  place.place_number = number;
  place.field_number = 1;
  snprintf(place.designation, sizeof place.designation, "%s", designation);
  snprintf(place.name, sizeof place.name, "%s", name);
  for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%i", k + 1);
  return place;
}

bool StorePlanTables(const std::vector<MountingPlaceRecord>& places, const BusWireTable& bus,
                     const TerminalStripList& strips, const char* store = kFieldStore) {
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = static_cast<int32_t>(places.size());
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, store, 1) < 0) return false;
  DataBaseSetSegmens(kUnit, 0, 2, 2);
  DataBaseSetSegmens(kUnit, 0, 3, 3);
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 2, 2, places.data(),
                                       static_cast<int>(places.size() * sizeof(MountingPlaceRecord))) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 3, 1, &bus, sizeof bus) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 3, 2, &strips, sizeof strips) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

BusWireTable EmptyBusWires() {
  BusWireTable bus;
  memset(&bus, 0, sizeof bus);
  memcpy(bus.version, "V10.0", 6);
  for (int slot = 0; slot < kBusWires; ++slot) snprintf(bus.wire_names[slot], 11, "? -%i.", slot + 1);
  return bus;
}

TerminalStripList OneStrip(int function, int type, int part, const char* maker) {
  TerminalStripList strips;
  memset(&strips, 0, sizeof strips);
  memcpy(strips.version, "V10.0", 6);
  for (int s = 0; s < kTerminalStrips; ++s) strips.type_numbers[s] = strips.part_numbers[s] = -1;
  strips.order[0] = 1;
  strips.function[0] = static_cast<uint8_t>(function);
  strips.type_numbers[0] = type;
  strips.part_numbers[0] = part;
  snprintf(strips.names[0], sizeof strips.names[0], "T%i", type);
  snprintf(strips.maker_references[0].name, sizeof strips.maker_references[0].name, "%s", maker);
  return strips;
}

int MakeBlockTablesPage() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  for (int r = 20; r <= 24; ++r)
    for (int c = 10; c <= 14; ++c) halo[at(c, r)] = 2u << 2;
  kieg[at(12, 22)] = 2u | 16u | (5u << 8);
  halo[at(11, 21)] |= 1u << 16;
  leir[at(11, 21)] = 2u << 3;
  if (!StorePage(halo, kieg, leir, empty, empty)) return 1;
  BusWireTable bus = EmptyBusWires();
  bus.group_order[0] = 1;
  snprintf(bus.group_names[0], 33, "Power");
  bus.wire_order[4] = 1;
  bus.wire_group[4] = 1;
  snprintf(bus.wire_names[4], 11, "L7");
  const std::vector<MountingPlaceRecord> places = {FixturePlace(1, "+A0", ""), FixturePlace(2, "+MOT", "Motor room")};
  return StorePlanTables(places, bus, OneStrip(2, 17, 300, "Acme")) ? 0 : 1;
}

int MakeBlockTablesPlanB() {
  BusWireTable bus = EmptyBusWires();
  bus.wire_order[0] = 1;
  snprintf(bus.wire_names[0], 11, "N");
  const std::vector<MountingPlaceRecord> places = {FixturePlace(1, "+B0", ""), FixturePlace(2, "+B1", "")};
  return StorePlanTables(places, bus, OneStrip(3, 1, 1, "Other")) ? 0 : 1;
}

}  // namespace

namespace {

// The circuit symbols 1 to 3 of the facility's store given frame 1 "Contact frame" (the default
// frame's 10 x 10 square around the point, its connection points 5 above and 5 below it), so that a
// block holding them, or device parts of them, may be saved.
int GiveSymbolFrames() {
  const std::string path = std::string(kProjects) + "Demo.All\\Radadevo.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  const SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 5);
  const int16_t number = 1;
  bool ok = DataBaseSetSegmens(kUnit, 2, 1, 1) >= 0 && DataBaseNameWrite(kUnit, 2, 1, "Contact frame") >= 0 &&
            DataBaseSegmensWrite(kUnit, 2, 1, 1, &frame, sizeof frame) >= 0;
  for (int symbol = 1; ok && symbol <= 3; ++symbol) ok = DataBaseJellemzoWrite(kUnit, 1, symbol, &number, 1) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeBlockTablesPage(void) { return MakeBlockTablesPage(); }
extern "C" __attribute__((visibility("default"))) int SchemoraMakeBlockTablesPlanB(void) { return MakeBlockTablesPlanB(); }
// 0 done, 1 when the symbol store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraGiveSymbolFrames(void) { return GiveSymbolFrames(); }
// ---- End of the block tables block ----

// ---- A placed device: device 1 "K1" of the device store's TYPE-B (type 2 of "Keszulek.Msf"),
// filed under code "K", with its two symbol parts (circuit symbols 1 and 2, the sign shown) on page
// 1 of field 1 at the cells (10, 5) and (20, 5), each over its origin cell and the one to its right.
// The record, the part table, the part drawings and the designation group go through the device
// store's own writers. ----
namespace {

// Device `device` of TYPE-B with one placed part per symbol, at the cells (10 + 10 i, 5) of
// `page`, filed under code "K" (group element 1): the group made anew, or the device added to it.
int PlaceTypeBDevice(int device, const char* designation, int page, const std::vector<int16_t>& symbols, bool newGroup) {
  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0), leir(kGridCells, 0);
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  const int parts = static_cast<int>(symbols.size()), row = 5;
  auto columnOf = [](int part) { return 10 + 10 * part; };
  for (int part = 1; part <= parts; ++part) {
    const int column = columnOf(part - 1);
    halo[at(column, row)] = 1u | (1u << 17);
    halo[at(column + 1, row)] = 1u;
    leir[at(column, row)] = leir[at(column + 1, row)] = (static_cast<uint32_t>(device) << 9) | (part << 1);
  }
  if (!StorePage(halo, empty, leir, empty, empty, page)) return 1;

  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "%s", designation);
  snprintf(w.designationCode, sizeof w.designationCode, "K");
  snprintf(w.typeName, sizeof w.typeName, "TYPE-B");
  w.typeReference = 2;
  w.symbolPartCount = static_cast<int16_t>(parts);
  w.subFirstPart = static_cast<int16_t>(parts);
  for (int part = 0; part < parts; ++part) {
    DevicePartRecord& p = common::CurrentParts().parts[part];
    p.symbolNumber = symbols[static_cast<size_t>(part)];
    p.state = 2;
    p.optionA = 1;
    p.pageNumber = static_cast<int16_t>(page);
    p.column = static_cast<int16_t>(columnOf(part));
    p.row = static_cast<int16_t>(row);
    p.placedIndex = static_cast<uint8_t>(part + 1);
  }

  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  // The part drawings from the facility's circuit symbol store.
  const std::string symbolStore = std::string(kProjects) + "Demo.All\\Radadevo.Msf";
  if (ok && DataBaseUnitOpen(common::kCircuitSymbolUnit, symbolStore.c_str(), 0) >= 0) {
    for (int part = 0; part < parts; ++part) StoreSymbolPartGraphic(device, part);
    DataBaseUnitClose(common::kCircuitSymbolUnit);
  }
  common::DeviceModelState& s = common::Devices();
  const DeviceWorkRecord placed = w;
  if (newGroup) {
    s.codeCount = 1;
    s.codes[0] = DesignationCodeEntry();
    s.codes[0].groupElement = 1;
    snprintf(s.codes[0].code, sizeof s.codes[0].code, "K");
    s.groupCount = 0;
    ok = ok && WriteGroupIndexTable(kUnit) >= 0;
  } else {
    ok = ok && ReadDeviceGroupItems(kUnit, 1) >= 0;
  }
  DesignationGroupItem& item = s.group[s.groupCount++];
  item = DesignationGroupItem();
  item.device = static_cast<int16_t>(device);
  item.place = placed.placeNumber;
  item.panel = placed.panelNumber;
  snprintf(item.designation, sizeof item.designation, "%s", designation);
  ok = ok && WriteDeviceGroupItems(kUnit, 1) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

int MakeDevicePage() { return PlaceTypeBDevice(1, "K1", 1, {1, 2}, true); }

// K3 of TYPE-B with all three of its parts on page 2 (the plan counted with two pages), filed
// beside K1.
int MakeSecondDevicePage() {
  if (PlaceTypeBDevice(3, "K3", 2, {1, 2, 2}, false)) return 1;
  return StorePageCounts(2) ? 0 : 1;
}

// The device as the field store holds it, for the scripts' checks: "C:\ZarvoWin32\Tmp\Device<n>.dump"
// gets the work record's bytes, then a text line per symbol part ("part <n> state <s>") and per
// item of the device's code group ("item <device> <place> <panel> <designation>").
int DumpDevice(int device) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  const bool read = ReadDeviceWorkRecord(kUnit, device, 1, 0) >= 0;
  std::string dump;
  if (read) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    dump.assign(reinterpret_cast<const char*>(&w), sizeof w);
    char line[80];
    for (int part = 0; part < w.symbolPartCount && part < DEVICE_SYMBOL_PARTS; ++part) {
      snprintf(line, sizeof line, "part %i state %i\n", part + 1, common::CurrentParts().parts[part].state);
      dump += line;
    }
    common::DeviceModelState& s = common::Devices();
    if (ReadGroupIndexTable(kUnit) >= 0)
      for (int i = 0; i < s.codeCount; ++i)
        if (strcmp(s.codes[i].code, w.designationCode) == 0 && ReadDeviceGroupItems(kUnit, s.codes[i].groupElement) >= 0)
          for (int k = 0; k < s.groupCount; ++k) {
            snprintf(line, sizeof line, "item %i %i %i %s\n", static_cast<int>(s.group[k].device),
                     static_cast<int>(s.group[k].place), static_cast<int>(s.group[k].panel), s.group[k].designation);
            dump += line;
          }
  }
  DataBaseUnitClose(kUnit);
  if (!read) return 1;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\Device%i.dump", device);
  return WriteWholeFile(path, dump.data(), dump.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeDevicePage(void) { return MakeDevicePage(); }
// 0 done, 1 when the field store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeSecondDevicePage(void) { return MakeSecondDevicePage(); }
// 0 done, 1 when the device could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpDevice(int device) { return DumpDevice(device); }
// ---- End of the placed device block ----
// ---- A device type whose symbols come in the other order: TYPE-C (type 3 of "Keszulek.Msf",
// symbols 2 and 1) added to device name "Kontaktor" beside TYPE-A and TYPE-B, for the type change
// runs. ----
namespace {

int AddReversedDeviceType(const std::vector<int16_t>& symbols) {
  const std::string path = std::string(kProjects) + "Demo.All\\Keszulek.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  const bool ok = DeviceElement(3, 3, "TYPE-C", 1, 12) && DeviceSymbols(3, symbols) &&
                  DeviceList<DeviceNominalItem>(3, 3, {}, "NominalList_V10.0", 18) &&
                  DeviceList<DeviceTypeItem>(2, 1, {{1, "TYPE-A", 0}, {2, "TYPE-B", 0}, {3, "TYPE-C", 0}},
                                             "TypeList_V10.0", 15);
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the device store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraAddReversedDeviceType(void) {
  return AddReversedDeviceType({2, 1});
}
// TYPE-C with TYPE-B's three symbols in the order 2, 1, 2 (for K3). 0 done, 1 as above.
extern "C" __attribute__((visibility("default"))) int SchemoraAddThreePartReversedType(void) {
  return AddReversedDeviceType({2, 1, 2});
}
// ---- End of the reversed device type block ----

// ---- New devices: the circuit symbols 12 "Coil" and 30 "NO contact" in the project's circuit
// symbol store (the fixture symbol's drawing on the default frame: 10 x 10 around the point, the
// connection points 5 above and 5 below it), page 1 of field 1 empty and the plan's only page, and one typed device "M1"
// (element 1: type reference 5, type name "Relay", symbol parts with the symbols 12 and 30, none
// placed) filed under code "M", the only code of the field's code table. ----
namespace {

bool NewDeviceSymbols() {
  const std::string path = std::string(kProjects) + "Demo.All\\Radadevo.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  static char image[128000];
  int length = 0;
  bool ok = DataBaseSegmensRead(kUnit, 1, 1, 1, image, sizeof image, &length) >= 0 && length > 0;
  const struct {
    int number;
    const char* name;
  } symbols[] = {{12, "Coil"}, {30, "NO contact"}};
  for (const auto& symbol : symbols) {
    ok = ok && DataBaseSetSegmens(kUnit, 1, symbol.number, 4) >= 0 &&
         DataBaseSegmensWrite(kUnit, 1, symbol.number, 1, image, length) >= 0 &&
         DataBaseNameWrite(kUnit, 1, symbol.number, symbol.name) >= 0;
    // The designation codes the symbol allows: one code, "K".
    uint8_t codes[50] = {1, 0, 'K'};
    ok = ok && DataBaseSegmensWrite(kUnit, 1, symbol.number, 2, codes, sizeof codes) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeNewDevicePage() {
  const std::vector<uint32_t> empty(kGridCells, 0);
  if (!StorePage(empty, empty, empty, empty, empty) || !StorePageCounts(1)) return 1;
  if (!NewDeviceSymbols()) return 1;
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "M1");
  snprintf(w.designationCode, sizeof w.designationCode, "M");
  snprintf(w.typeName, sizeof w.typeName, "Relay");
  w.typeReference = 5;
  w.symbolPartCount = 2;
  w.terminalPointCount = 0;
  w.placeNumber = 1;
  w.panelNumber = 0;
  const int16_t symbols[2] = {12, 30};
  for (int part = 0; part < 2; ++part) {
    DevicePartRecord& p = common::CurrentParts().parts[part];
    p.symbolNumber = symbols[part];
    p.state = 0;
  }
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const int device = 1;
  bool ok = DataBaseSetSegmens(kUnit, 3, device, 499) >= 0 && WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  s.codeCount = 1;
  s.codes[0] = DesignationCodeEntry();
  s.codes[0].groupElement = 1;
  snprintf(s.codes[0].code, sizeof s.codes[0].code, "M");
  s.groupCount = 1;
  s.group[0] = DesignationGroupItem();
  s.group[0].device = device;
  s.group[0].place = 1;
  s.group[0].panel = 0;
  snprintf(s.group[0].designation, sizeof s.group[0].designation, "M1");
  ok = ok && WriteGroupIndexTable(kUnit) >= 0 && WriteDeviceGroupItems(kUnit, 1) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

// The placements of a device's symbol parts as the field store holds them, for the scripts'
// checks: "C:\ZarvoWin32\Tmp\DeviceParts<n>.txt" gets "segments <count>" of the device's element,
// a line "part <n> state <s> symbol <number> page <p> at <column> <row> turn <t> graphic <bytes>
// sign <option byte A>"
// per symbol part and "code <code> <group element>" per entry of the code table.
int DumpDeviceParts(int device) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  const bool read = ReadDeviceWorkRecord(kUnit, device, 1, 0) >= 0;
  std::string text;
  char line[160];
  int segments = 0;
  DataBaseGetSegmens(kUnit, 3, device, &segments, nullptr, 0);
  snprintf(line, sizeof line, "segments %i\n", segments);
  text += line;
  static char graphic[128000];
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int part = 0; read && part < w.symbolPartCount && part < DEVICE_SYMBOL_PARTS; ++part) {
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    int length = 0;
    if (DataBaseSegmensRead(kUnit, 3, device, 4 + part, graphic, sizeof graphic, &length) < 0) length = 0;
    snprintf(line, sizeof line, "part %i state %i symbol %i page %i at %i %i turn %i graphic %i sign %i\n", part + 1, p.state,
             p.symbolNumber, p.pageNumber, p.column, p.row, p.rotation, length, p.optionA);
    text += line;
  }
  common::DeviceModelState& s = common::Devices();
  if (ReadGroupIndexTable(kUnit) >= 0)
    for (int i = 0; i < s.codeCount; ++i) {
      snprintf(line, sizeof line, "code %s %i\n", s.codes[i].code, s.codes[i].groupElement);
      text += line;
    }
  DataBaseUnitClose(kUnit);
  if (!read) return 1;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\DeviceParts%i.txt", device);
  return WriteWholeFile(path, text.data(), text.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeNewDevicePage(void) { return MakeNewDevicePage(); }
// 0 done, 1 when the device could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpDeviceParts(int device) { return DumpDeviceParts(device); }

// ---- Several parts at once: a second typed device "M2" beside M1 of the new-device page (element 2,
// type reference 7, type name "Contactor", three symbol parts of symbol 30, none placed), filed
// under code "M" after M1. Only the runs that call it have it. ----
namespace {

int AddThreeContactDevice() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "M2");
  snprintf(w.designationCode, sizeof w.designationCode, "M");
  snprintf(w.typeName, sizeof w.typeName, "Contactor");
  w.typeReference = 7;
  w.symbolPartCount = 3;
  w.placeNumber = 1;
  w.panelNumber = 0;
  for (int part = 0; part < 3; ++part) {
    common::CurrentParts().parts[part].symbolNumber = 30;
    common::CurrentParts().parts[part].state = 0;
  }
  const int device = 2;
  bool ok = DataBaseSetSegmens(kUnit, 3, device, 499) >= 0 && WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  ok = ok && ReadGroupIndexTable(kUnit) >= 0 && s.codeCount == 1 && ReadDeviceGroupItems(kUnit, 1) >= 0 &&
       s.groupCount < DESIGNATION_GROUP_ITEMS;
  if (ok) {
    DesignationGroupItem& item = s.group[s.groupCount++];
    item = DesignationGroupItem();
    item.device = device;
    item.place = 1;
    item.panel = 0;
    snprintf(item.designation, sizeof item.designation, "M2");
    ok = WriteDeviceGroupItems(kUnit, 1) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the device could not be written or filed (after SchemoraMakeNewDevicePage).
extern "C" __attribute__((visibility("default"))) int SchemoraAddThreeContactDevice(void) { return AddThreeContactDevice(); }
// ---- End of the three-contact device ----
// ---- End of the new devices block ----

// ---- Typeless and composed devices: the typeless device "N1" (element 3, code "N" in group
// element 2, one symbol part of symbol 12, not placed, no type) in mounting place 1, beside M1
// of the new-device page, and a dump of the part texts its structure dialogs fill. ----
namespace {

int AddTypelessDevice() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "N1");
  snprintf(w.designationCode, sizeof w.designationCode, "N");
  w.typeReference = 0;
  w.symbolPartCount = 1;
  w.terminalPointCount = 0;
  w.placeNumber = 1;
  w.panelNumber = 0;
  common::CurrentParts().parts[0].symbolNumber = 12;
  common::CurrentParts().parts[0].state = 0;
  const int device = 3;
  bool ok = DataBaseSetSegmens(kUnit, 3, device, 499) >= 0 && WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  ok = ok && ReadGroupIndexTable(kUnit) >= 0 && s.codeCount >= 1 && s.codeCount < DESIGNATION_CODES;
  if (ok) {
    DesignationCodeEntry& code = s.codes[s.codeCount++];
    code = DesignationCodeEntry();
    code.groupElement = 2;
    snprintf(code.code, sizeof code.code, "N");
    s.groupCount = 1;
    s.group[0] = DesignationGroupItem();
    s.group[0].device = device;
    s.group[0].place = 1;
    s.group[0].panel = 0;
    snprintf(s.group[0].designation, sizeof s.group[0].designation, "N1");
    ok = WriteGroupIndexTable(kUnit) >= 0 && WriteDeviceGroupItems(kUnit, 2) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

// The texts of a device's parts as the field store holds them (the record itself comes from
// SchemoraDumpDevice): "C:\ZarvoWin32\Tmp\DevicePartNames<n>.txt" gets per symbol part its name
// (609), "part <n> 609 <name>", its connection names (107 + 31k), "part <n> <offset> <name>", the
// function texts of its connections that have one (740 + 105k), "part <n> <offset> <text>", and
// its option byte E, "part <n> 2508 <value>"; per terminal point with a function text (129),
// "point <k> 129 <text>".
int DumpDevicePartNames(int device) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  const bool read = ReadDeviceWorkRecord(kUnit, device, 1, 1) >= 0;
  DataBaseUnitClose(kUnit);
  if (!read) return 1;
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string text;
  char line[200];
  for (int part = 0; part < w.symbolPartCount && part < DEVICE_SYMBOL_PARTS; ++part) {
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    snprintf(line, sizeof line, "part %i 609 %.*s\n", part, (int)sizeof p.freeText, p.freeText);
    text += line;
    for (int k = 0; k < p.terminalCount && k < DEVICE_PART_TERMINALS; ++k) {
      snprintf(line, sizeof line, "part %i %i %.*s\n", part, 107 + 31 * k, (int)sizeof p.terminals[k].name,
               p.terminals[k].name);
      text += line;
    }
    for (int k = 0; k < DEVICE_PART_TERMINALS; ++k)
      if (p.descriptions[k].text[0]) {
        snprintf(line, sizeof line, "part %i %i %.*s\n", part, 740 + 105 * k, (int)sizeof p.descriptions[k].text,
                 p.descriptions[k].text);
        text += line;
      }
    snprintf(line, sizeof line, "part %i 2508 %i\n", part, p.optionE);
    text += line;
  }
  for (int k = 0; k < w.terminalPointCount && k < DEVICE_TERMINAL_POINTS; ++k) {
    const DeviceTerminalPoint& point = common::CurrentBoxes().points[k];
    if (!point.secondText[0]) continue;
    snprintf(line, sizeof line, "point %i 129 %.*s\n", k, (int)sizeof point.secondText, point.secondText);
    text += line;
  }
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\DevicePartNames%i.txt", device);
  return WriteWholeFile(path, text.data(), text.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the device could not be written or filed (after SchemoraMakeNewDevicePage).
extern "C" __attribute__((visibility("default"))) int SchemoraAddTypelessDevice(void) { return AddTypelessDevice(); }
// 0 done, 1 when the device could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpDevicePartNames(int device) { return DumpDevicePartNames(device); }
// ---- End of the typeless and composed devices block ----

// ---- A sub-device type: TYPE-F (type 6 of "Keszulek.Msf", device name "Kontaktor") with two
// parts "Aux 1" and "Aux 2" of the new-device page's symbol 30 "NO contact", with the connections
// "13" and "14", and "23" and "24", listed behind the types "Kontaktor" has, for the runs that
// append it to a device as a sub-device. ----
namespace {

int AddSubDeviceType() {
  const std::string path = std::string(kProjects) + "Demo.All\\Keszulek.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  const int type = 6;
  std::vector<char> bytes(10 + 2 * sizeof(DeviceSymbolPoint), 0);
  const int16_t count = 2;
  memcpy(bytes.data(), &count, sizeof count);
  memcpy(bytes.data() + 4, "V9.00", 6);
  for (int i = 0; i < count; ++i) {
    DeviceSymbolPoint point = {};
    snprintf(point.name, sizeof point.name, "Aux %i", i + 1);
    point.symbol = 30;
    point.pointCount = 2;
    // The point entries are 11 bytes each, the name of up to 8 characters first.
    snprintf(reinterpret_cast<char*>(point.points), 9, "%i3", i + 1);
    snprintf(reinterpret_cast<char*>(point.points) + 11, 9, "%i4", i + 1);
    memcpy(bytes.data() + 10 + i * sizeof point, &point, sizeof point);
  }
  // The type list of "Kontaktor" as it stands, with TYPE-F behind the others.
  int16_t listed = 0;
  DataBaseJellemzoRead(kUnit, 2, 1, &listed, 1);
  if (listed < 0 || listed > 100) listed = 0;
  std::vector<char> list(15 + (listed + 1) * sizeof(DeviceTypeItem), 0);
  int length = 0;
  std::vector<DeviceTypeItem> types;
  if (DataBaseSegmensRead(kUnit, 2, 1, 1, list.data(), static_cast<int>(list.size()), &length) >= 0)
    for (int i = 0; i < listed && 15 + (i + 1) * static_cast<int>(sizeof(DeviceTypeItem)) <= length; ++i) {
      DeviceTypeItem item;
      memcpy(&item, list.data() + 15 + i * sizeof item, sizeof item);
      if (item.element != type) types.push_back(item);
    }
  types.push_back(DeviceTypeItem{static_cast<int16_t>(type), "TYPE-F", 0});
  const bool ok = DeviceElement(3, type, "TYPE-F", 1, 12) &&
                  DataBaseSegmensWrite(kUnit, 3, type, 4, bytes.data(), static_cast<int>(bytes.size())) >= 0 &&
                  DeviceList<DeviceNominalItem>(3, type, {}, "NominalList_V10.0", 18) &&
                  DeviceList<DeviceTypeItem>(2, 1, types, "TypeList_V10.0", 15);
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the device store could not be written (after SchemoraMakeFacility).
extern "C" __attribute__((visibility("default"))) int SchemoraAddSubDeviceType(void) { return AddSubDeviceType(); }
// ---- End of the sub-device type block ----

// ---- Searches: the analysis lists of field 1 as the plan analysis leaves them: a screw
// connection point at page 2, cell (30, 10), with the device connection "-M1:A1" and a cable of
// field 1; a bus-wire run of bus wire 1 on page 2 from (10, 20) to (14, 20); mounting place 2
// ("B2" of the demo, whose area the places run drew on page 2) drawn on page 2. ----
namespace {

int MakeSearchLists() {
  using namespace testsupport;
  const std::string folder = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";
  std::vector<FitPoint> points(1);
  points[0].place = 2;
  points[0].busWire = 1;
  points[0].page = 2;
  points[0].column = 30;
  points[0].row = 10;
  points[0].connections[0] = FitConnection{2, 0, 0, 0, "M1", 0, 0, 0, "A1", 0};
  points[0].connections[1] = FitConnection{1, 1, 0, 2, "", 0, 0, 0, "", 12};
  const std::string screws = FitConnectList(points);
  const std::string runs = BusWireList({BusWireRun{2, 1, 0, 0, 10, 14, 20, 20, -1, 0, 0, 2, 0, 0, 0, 0}});
  const std::string places = PlaceList({PlacePage{2, 1, 0, 1, 0}});
  const bool ok = WriteWholeFile((folder + "FitConnect.Inf").c_str(), screws.data(), screws.size()) &&
                  WriteWholeFile((folder + "BusWire.Inf").c_str(), runs.data(), runs.size()) &&
                  WriteWholeFile((folder + "Place.Inf").c_str(), places.data(), places.size());
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a list file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeSearchLists(void) { return MakeSearchLists(); }
// ---- End of the searches block ----

// ---- A part move's target: device 1 "K1" of the placed device block gets two material rows (a
// label plate "LP-4020" once, fixing screws "CS-M4" twice), and K1 and K3 are stored without
// terminal points (TYPE-B has none; the placed device block leaves the typeless template's 510),
// so that K3 fits into K1 as a sub-device. ----
namespace {

bool WithoutTerminalPoints(int device) {
  common::Devices() = common::DeviceModelState();
  if (ReadDeviceWorkRecord(kUnit, device, 1, 1) < 0) return false;
  DeviceWorkRecord& w = common::CurrentDevice();
  w.terminalPointCount = 0;
  w.subFirstPoint = 0;
  return true;
}

int MakeMoveTargetDevices() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = WithoutTerminalPoints(3) && WriteDeviceWorkRecord(kUnit, 3, 1, 1, 1) >= 0 && WithoutTerminalPoints(1);
  if (ok) {
    DeviceMaterialTable& m = common::CurrentDevice().materials;
    m = DeviceMaterialTable();
    const struct {
      double quantity;
      const char* code;
      const char* name;
    } rows[] = {{1, "LP-4020", "Label plate 40x20"}, {2, "CS-M4", "Fixing screw M4"}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
      m.quantities[i] = rows[i].quantity;
      snprintf(m.codes[i], sizeof m.codes[i], "%s", rows[i].code);
      snprintf(m.names[i], sizeof m.names[i], "%s", rows[i].name);
    }
    ok = WriteDeviceWorkRecord(kUnit, 1, 1, 1, 1) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// After the placed device and second device pages. 0 done, 1 when K1 or K3 could not be read or
// written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeMoveTargetDevices(void) { return MakeMoveTargetDevices(); }
// ---- End of the part move target block ----


// ---- Designations: a third typed device "M3" (type reference 5, type name "Relay", one symbol
// part of symbol 12, not placed) filed under code "M" after the devices the code has, in the first
// free device element (2 on the new-device page alone), a dump of a
// placed part's stored drawing, and the project's material store with one material. ----
namespace {

int AddThirdTypedDevice() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  int device = 0;
  bool ok = DataBaseFirstEmpty(kUnit, 3, 1, &device) >= 0 && device >= 1;
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "M3");
  snprintf(w.designationCode, sizeof w.designationCode, "M");
  snprintf(w.typeName, sizeof w.typeName, "Relay");
  w.typeReference = 5;
  w.symbolPartCount = 1;
  w.terminalPointCount = 0;
  w.placeNumber = 1;
  w.panelNumber = 0;
  common::CurrentParts().parts[0].symbolNumber = 12;
  common::CurrentParts().parts[0].state = 0;
  ok = ok && DataBaseSetSegmens(kUnit, 3, device, 499) >= 0 && WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  int element = 0;
  ok = ok && ReadGroupIndexTable(kUnit) >= 0;
  for (int i = 0; ok && i < s.codeCount; ++i)
    if (strcmp(s.codes[i].code, "M") == 0) element = s.codes[i].groupElement;
  ok = ok && element > 0 && ReadDeviceGroupItems(kUnit, element) >= 0 && s.groupCount < DESIGNATION_GROUP_ITEMS;
  if (ok) {
    DesignationGroupItem& item = s.group[s.groupCount++];
    item = DesignationGroupItem();
    item.device = static_cast<int16_t>(device);
    item.place = 1;
    item.panel = 0;
    snprintf(item.designation, sizeof item.designation, "M3");
    ok = WriteDeviceGroupItems(kUnit, element) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

// The stored drawing of a symbol part (segment 4 + part of the device's element, part from 0) as
// its bytes: "C:\ZarvoWin32\Tmp\PartGraphic<device>_<part>.bin".
int DumpPartGraphic(int device, int part) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS || DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  static char graphic[128000];
  int length = 0;
  const bool read = DataBaseSegmensRead(kUnit, 3, device, 4 + part, graphic, sizeof graphic, &length) >= 0;
  DataBaseUnitClose(kUnit);
  if (!read || length <= 0) return 1;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\PartGraphic%i_%i.bin", device, part);
  return WriteWholeFile(path, graphic, static_cast<size_t>(length)) ? 0 : 1;
}

// The project's material store "Anyagok.Msf" as the material editor lays it out, with one
// material: element 1 of level 3, "KS 10", article code "1234-567" (its 15-byte first segment).
int MakeMaterialStore() {
  const std::string path = std::string(kProjects) + "Demo.All\\Anyagok.Msf";
  const short levels[] = {1, 64, 2048, 8192, 0};
  if (!NewStore(path, levels, common::kMaterialSignature)) return 1;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  char code[15] = "1234-567";
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 2) >= 0 && DataBaseSetSegmens(kUnit, 3, 1, 4) >= 0 &&
                  DataBaseNameWrite(kUnit, 3, 1, "KS 10") >= 0 &&
                  DataBaseSegmensWrite(kUnit, 3, 1, 1, code, sizeof code) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeMaterialStore(void) { return MakeMaterialStore(); }

namespace {

// The material store's tree as the material editor keeps it, over the store above: group 1
// "Saruk" with sub-group 1 "Csosaru" holding material 1 "KS 10" (the lists of 47-byte items with
// their 15-byte tag, each element's parent in its second segment).
#pragma pack(push, 1)
struct MaterialNameItem { int16_t element; char name[41]; int32_t lifecycle; };
#pragma pack(pop)
static_assert(sizeof(MaterialNameItem) == 47, "material list item");

int MakeMaterialTree() {
  const std::string path = std::string(kProjects) + "Demo.All\\Anyagok.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  const int16_t parent = 1;
  const bool ok = DeviceElement(1, 1, "Saruk", 0, 3) && DeviceElement(2, 1, "Csosaru", 1, 3) &&
                  DataBaseSegmensWrite(kUnit, 3, 1, 2, &parent, sizeof parent) >= 0 &&
                  DeviceList<MaterialNameItem>(0, 1, {{1, "Saruk", 0}}, "Material_V10.0", 15) &&
                  DeviceList<MaterialNameItem>(1, 1, {{1, "Csosaru", 0}}, "Material_V10.0", 15) &&
                  DeviceList<MaterialNameItem>(2, 1, {{1, "KS 10", 0}}, "Material_V10.0", 15);
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// After SchemoraMakeMaterialStore: 0 done, 1 when the store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeMaterialTree(void) { return MakeMaterialTree(); }
// 0 done, 1 when the device could not be written or the field has no code "M" to file it under
// (after SchemoraMakeNewDevicePage).
extern "C" __attribute__((visibility("default"))) int SchemoraAddThirdTypedDevice(void) { return AddThirdTypedDevice(); }
// 0 done, 1 when the part has no stored drawing or the file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpPartGraphic(int device, int part) {
  return DumpPartGraphic(device, part);
}
// ---- End of the designations block ----

// ---- The terminal points and the segments of a device: "C:\ZarvoWin32\Tmp\DevicePoints<n>.txt"
// gets one line per point on a box part as the field store holds it, "point <k> <owner box>
// <name>|<connection name>".
namespace {

int DumpDeviceTerminalPoints(int device) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  const bool read = ReadDeviceWorkRecord(kUnit, device, 1, 1) >= 0;
  DataBaseUnitClose(kUnit);
  if (!read) return 1;
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string text;
  char line[200];
  for (int k = 0; k < w.terminalPointCount && k < DEVICE_TERMINAL_POINTS; ++k) {
    const DeviceTerminalPoint& point = common::CurrentBoxes().points[k];
    if (point.ownerBox <= 0) continue;
    snprintf(line, sizeof line, "point %i %i %.*s|%.*s\n", k, point.ownerBox, (int)sizeof point.name, point.name,
             (int)sizeof point.description, point.description);
    text += line;
  }
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\DevicePoints%i.txt", device);
  return WriteWholeFile(path, text.data(), text.size()) ? 0 : 1;
}

// One segment of a device's element as the field store holds it, such as a part's stored drawing
// (4 + part, 252 + box part): "C:\ZarvoWin32\Tmp\Device<n>Segment<s>.bin".
int DumpDeviceSegment(int device, int segment) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  static char bytes[128000];
  int length = 0;
  const bool read = DataBaseSegmensRead(kUnit, 3, device, segment, bytes, sizeof bytes, &length) >= 0;
  DataBaseUnitClose(kUnit);
  if (!read || length < 0 || length > static_cast<int>(sizeof bytes)) return 1;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\Device%iSegment%i.bin", device, segment);
  return WriteWholeFile(path, bytes, static_cast<size_t>(length)) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the device could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpDeviceTerminalPoints(int device) {
  return DumpDeviceTerminalPoints(device);
}
// 0 done, 1 when the segment could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpDeviceSegment(int device, int segment) {
  return DumpDeviceSegment(device, segment);
}
// ---- End of the terminal points and segments block ----

// ---- Project-wide device type change: the device store's types 5 "Relay" (symbols 12 and 30) and
// 6 "Relay-R" (symbols 30 and 12) of device name "Kontaktor", each with four box points "1".."4"
// and nominal element 1 ("230V\t10A"); M1 of the new-device page given nominal 1; the typed device
// "T1" (element 20, type 5, nominal 1, code "T", no part placed) filed under a second code "T";
// mounting place 1 with its placed-device list holding M1 and T1; and the project's
// "DeviceTypeChange.Csv" with the pair 5/1 to 6/1. Called after SchemoraMakeNewDevicePage. ----
namespace {

#pragma pack(push, 1)
struct BoxPointItem { char name[9]; char text[76]; uint8_t rest[38]; };
#pragma pack(pop)
static_assert(sizeof(BoxPointItem) == 123, "box connection point");

bool FourBoxPoints(int type) {
  std::vector<char> bytes(8 + 5 * sizeof(BoxPointItem), 0);
  const int16_t count = 4;
  memcpy(bytes.data(), &count, sizeof count);
  memcpy(bytes.data() + 2, "V10.0", 6);
  for (int i = 0; i < 4; ++i) {
    BoxPointItem item = {};
    snprintf(item.name, sizeof item.name, "%i", i + 1);
    memcpy(bytes.data() + 8 + i * sizeof item, &item, sizeof item);
  }
  return DataBaseSegmensWrite(kUnit, 3, type, 3, bytes.data(), static_cast<int>(bytes.size())) >= 0;
}

// The type's symbol connection points with their terminal names: the coil (12) "A1" and "A2",
// the contact (30) "13" and "14".
bool RelaySymbols(int type, const std::vector<int16_t>& symbols) {
  std::vector<char> bytes(10 + symbols.size() * sizeof(DeviceSymbolPoint), 0);
  const int16_t count = static_cast<int16_t>(symbols.size());
  memcpy(bytes.data(), &count, sizeof count);
  memcpy(bytes.data() + 4, "V9.00", 6);
  for (size_t i = 0; i < symbols.size(); ++i) {
    DeviceSymbolPoint point = {};
    snprintf(point.name, sizeof point.name, "P%u", static_cast<unsigned>(i + 1));
    point.symbol = symbols[i];
    point.pointCount = 2;
    const char* names[2] = {symbols[i] == 12 ? "A1" : "13", symbols[i] == 12 ? "A2" : "14"};
    for (int k = 0; k < 2; ++k) snprintf(reinterpret_cast<char*>(point.points + 11 * k), 9, "%s", names[k]);
    memcpy(bytes.data() + 10 + i * sizeof point, &point, sizeof point);
  }
  return DataBaseSegmensWrite(kUnit, 3, type, 4, bytes.data(), static_cast<int>(bytes.size())) >= 0;
}

bool RelayTypes() {
  const std::string path = std::string(kProjects) + "Demo.All\\Keszulek.Msf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  std::vector<DeviceTypeItem> types;
  int count = 0;
  static char list[16000];
  int length = 0;
  // The type list as it stands (TYPE-C may have joined it), then the two relays.
  if (DataBaseSegmensRead(kUnit, 2, 1, 1, list, sizeof list, &length) >= 0 && length >= 15) {
    int16_t stored = 0;
    DataBaseJellemzoRead(kUnit, 2, 1, &stored, 1);
    count = stored;
    for (int i = 0; i < count && 15 + (i + 1) * static_cast<int>(sizeof(DeviceTypeItem)) <= length; ++i) {
      DeviceTypeItem item;
      memcpy(&item, list + 15 + i * sizeof item, sizeof item);
      if (item.element != 5 && item.element != 6) types.push_back(item);
    }
  }
  types.push_back({5, "Relay", 0});
  types.push_back({6, "Relay-R", 0});
  const bool ok = DeviceElement(3, 5, "Relay", 1, 12) && DeviceElement(3, 6, "Relay-R", 1, 12) &&
                  RelaySymbols(5, {12, 30}) && RelaySymbols(6, {30, 12}) && FourBoxPoints(5) && FourBoxPoints(6) &&
                  DeviceList<DeviceNominalItem>(3, 5, {{1, "230V\t10A", 0}}, "NominalList_V10.0", 18) &&
                  DeviceList<DeviceNominalItem>(3, 6, {{1, "230V\t10A", 0}}, "NominalList_V10.0", 18) &&
                  DeviceList<DeviceTypeItem>(2, 1, types, "TypeList_V10.0", 15);
  DataBaseUnitClose(kUnit);
  return ok;
}

// Mounting place 1 of field 1 with list element 1 (made when the field has no place), and its
// placed-device list in "PlaceAparat.Inf" with M1 (device 1) and T1 (device 20) of type 5.
bool RelayPlaceList() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  MountingPlaceHeader header;
  MountingPlaceRecord place;
  memset(&header, 0, sizeof header);
  memset(&place, 0, sizeof place);
  int length = 0;
  bool ok = true;
  if (DataBaseSegmensRead(kUnit, 0, 2, 1, &header, sizeof header, &length) < 0 || header.count < 1 ||
      DataBaseSegmensRead(kUnit, 0, 2, 2, &place, sizeof place, &length) < 0 || length != sizeof place) {
    memset(&place, 0, sizeof place);
    place.place_number = 1;
    place.field_number = 1;
    snprintf(place.designation, sizeof place.designation, "P1");
    header.count = 1;
    memcpy(header.version, "V10.0", 6);
    ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0;
  }
  if (place.list_element < 1) place.list_element = 1;
  ok = ok && DataBaseSegmensWrite(kUnit, 0, 2, 2, &place, sizeof place) >= 0;
  DataBaseUnitClose(kUnit);
  if (!ok) return false;
  const short levels[] = {256, 255, 255, 255, 255, 0};
  const std::string path = std::string(kProjects) + "Demo.All\\MEZO_1\\PlaceAparat.Inf";
  if (!NewStore(path, levels, "PlaceAparats for Brinvexo STROVAN V8.4")) return false;
  // The list: its count and layout tag, the header, then items of 388 bytes; item 0 is the place.
  constexpr size_t kItemsAt = 2147, kItem = 388;
  std::vector<char> list(kItemsAt + 3 * kItem, 0);
  const int16_t count = 3;
  memcpy(list.data(), &count, sizeof count);
  memcpy(list.data() + 2, "V9.00", 6);
  const struct {
    int16_t device;
    const char* designation;
  } devices[2] = {{1, "M1"}, {20, "T1"}};
  for (int i = 0; i < 2; ++i) {
    char* item = list.data() + kItemsAt + (i + 1) * kItem;
    const int16_t type = 5;
    memcpy(item, &devices[i].device, 2);
    memcpy(item + 2, &type, 2);
    snprintf(item + 11, 17, "%s", devices[i].designation);
    snprintf(item + 61, 37, "Relay");
    snprintf(item + 98, 63, "230V\t10A");
  }
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  ok = DataBaseSetSegmens(kUnit, 1, place.list_element, 1) >= 0 &&
       DataBaseSegmensWrite(kUnit, 1, place.list_element, 1, list.data(), static_cast<int>(list.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeTypeChangeDevices() {
  if (!RelayTypes() || !RelayPlaceList()) return 1;
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  common::Devices() = common::DeviceModelState();
  bool ok = ReadDeviceWorkRecord(kUnit, 1, 1, 1) >= 0;
  if (ok) {
    DeviceWorkRecord& m1 = common::CurrentDevice();
    m1.nominalReference = 1;
    snprintf(m1.nominalText, sizeof m1.nominalText, "230V\t10A");
    ok = WriteDeviceWorkRecord(kUnit, 1, 1, 1, 1) >= 0;
  }
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "T1");
  snprintf(w.designationCode, sizeof w.designationCode, "T");
  snprintf(w.typeName, sizeof w.typeName, "Relay");
  snprintf(w.nominalText, sizeof w.nominalText, "230V\t10A");
  w.typeReference = 5;
  w.nominalReference = 1;
  w.symbolPartCount = 2;
  w.terminalPointCount = 0;
  w.placeNumber = 1;
  const int16_t symbols[2] = {12, 30};
  for (int part = 0; part < 2; ++part) {
    common::CurrentParts().parts[part].symbolNumber = symbols[part];
    common::CurrentParts().parts[part].state = 0;
  }
  const int device = 20;
  ok = ok && DataBaseSetSegmens(kUnit, 3, device, 499) >= 0 && WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  ok = ok && ReadGroupIndexTable(kUnit) >= 0 && s.codeCount >= 1 && s.codeCount < DESIGNATION_CODES;
  if (ok) {
    int element = 1;
    for (int i = 0; i < s.codeCount; ++i)
      if (s.codes[i].groupElement + 1 > element) element = s.codes[i].groupElement + 1;
    DesignationCodeEntry& code = s.codes[s.codeCount++];
    code = DesignationCodeEntry();
    code.groupElement = static_cast<int16_t>(element);
    snprintf(code.code, sizeof code.code, "T");
    s.groupCount = 1;
    s.group[0] = DesignationGroupItem();
    s.group[0].device = device;
    s.group[0].place = 1;
    snprintf(s.group[0].designation, sizeof s.group[0].designation, "T1");
    ok = WriteGroupIndexTable(kUnit) >= 0 && WriteDeviceGroupItems(kUnit, element) >= 0;
  }
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;
  const std::string csv =
      "FromManufacturer;FromType;FromNominal1;FromNominal2;FromNominal3;FromTypeId;FromNominalId;ToManufacturer;"
      "ToType;ToNominal1;ToNominal2;ToNominal3;ToTypeId;ToNominalId\r\n"
      ";Relay;230V;10A;;5;1;;Relay-R;230V;10A;;6;1\r\n";
  const std::string path = std::string(kProjects) + "Demo.All\\DeviceTypeChange.Csv";
  return WriteWholeFile(path.c_str(), csv.data(), csv.size()) ? 0 : 1;
}

// The devices of place 1's placed-device list, one line each ("device 20 type 6 Relay-R"), in
// "C:\\ZarvoWin32\\Tmp\\PlacedTypes.txt".
int DumpPlacedTypes() {
  const std::string path = std::string(kProjects) + "Demo.All\\MEZO_1\\PlaceAparat.Inf";
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  constexpr int kItemsAt = 2147, kItem = 388;
  static char list[kItemsAt + 16 * kItem];
  int length = 0;
  const bool read = DataBaseSegmensRead(kUnit, 1, 1, 1, list, sizeof list, &length) >= 0;
  DataBaseUnitClose(kUnit);
  if (!read || length < kItemsAt) return 1;
  std::string text;
  for (int i = 1; kItemsAt + (i + 1) * kItem <= length; ++i) {
    const char* item = list + kItemsAt + i * kItem;
    int16_t device = 0, type = 0;
    memcpy(&device, item, 2);
    memcpy(&type, item + 2, 2);
    char line[96];
    snprintf(line, sizeof line, "device %i type %i %.36s\n", device, type, item + 61);
    text += line;
  }
  return WriteWholeFile("C:\\ZarvoWin32\\Tmp\\PlacedTypes.txt", text.data(), text.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store or the mapping file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTypeChangeDevices(void) { return MakeTypeChangeDevices(); }
// 0 done, 1 when the list could not be read or the file not written.
extern "C" __attribute__((visibility("default"))) int SchemoraDumpPlacedTypes(void) { return DumpPlacedTypes(); }
// ---- End of the project-wide device type change block ----
// ---- Terminal templates: part 0 of M1 (new-device page) and of M2 (the three-contact device)
// each with the two connections "1" and "2"; M1's described "Coil +" and "Coil -", M2's without
// descriptions, and neither with terminal points. Called after SchemoraAddThreeContactDevice. ----
namespace {

int MakeTemplateDevices() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = true;
  for (int device : {1, 2}) {
    common::Devices() = common::DeviceModelState();
    if (!ok || ReadDeviceWorkRecord(kUnit, device, 1, 1) < 0) {
      ok = false;
      break;
    }
    // M2 was filed with the reset's full table of terminal points; it has none of its own.
    common::CurrentDevice().terminalPointCount = 0;
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.terminalCount = 2;
    const char* descriptions[2] = {"Coil +", "Coil -"};
    for (int k = 0; k < 2; ++k) {
      memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
      snprintf(p.terminals[k].name, sizeof p.terminals[k].name, "%i", k + 1);
      memset(p.descriptions[k].text, 0, sizeof p.descriptions[k].text);
      if (device == 1) snprintf(p.descriptions[k].text, sizeof p.descriptions[k].text, "%s", descriptions[k]);
    }
    ok = WriteDeviceWorkRecord(kUnit, device, 1, 1, 1) >= 0;
  }
  common::Devices() = common::DeviceModelState();
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a device could not be read or written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTemplateDevices(void) { return MakeTemplateDevices(); }
// ---- End of the terminal templates block ----
// ---- Cable type change: the cable store "Kabelek.Msf" of the data folder with type 1 "NYY" and
// its construction 3 "4x1.5" (the cores "BK", "BN", "GY", "BU"), and the project's
// "CableTypeChange.Csv" remembering NYY 3x1.5 (type 1, construction 1, three cores) to it. ----
namespace {

int MakeCableTypeChange() {
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const std::string path = "C:\\ZarvoWin32\\Data\\Kabelek.Msf";
  const short levels[] = {1, 128, 2048, 0};
  if (!NewStore(path, levels, "KabelDataBase for Brinvexo STROVAN V9.3")) return 1;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  const std::vector<char> optical(54, 0);  // the type's cable data: not optical
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 1) >= 0 && DeviceElement(1, 1, "NYY", 0, 3) &&
                  DataBaseSegmensWrite(kUnit, 1, 1, 2, optical.data(), static_cast<int>(optical.size())) >= 0 &&
                  CableConstruction(3, "4x1.5", 4, {"BK", "BN", "GY", "BU"}) &&
                  DeviceList<CableNameItem>(0, 1, {{1, "NYY", 0}}, "CableType_V10.0", 16) &&
                  DeviceList<CableNameItem>(1, 1, {{3, "4x1.5", 0}}, "CableConstruct_V10.0", 21);
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;
  const std::string csv =
      "FromManufacturer;FromType;FromConstruct;FromTypeId;FromConstructId;FromCore;ToManufacturer;ToType;"
      "ToConstruct;ToTypeId;ToConstructId;ToCore\r\n"
      ";NYY;3x1.5;1;1;3;;NYY;4x1.5;1;3;4\r\n";
  const std::string mapping = std::string(kProjects) + "Demo.All\\CableTypeChange.Csv";
  return WriteWholeFile(mapping.c_str(), csv.data(), csv.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the store or the mapping file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCableTypeChange(void) { return MakeCableTypeChange(); }
// ---- End of the cable type change block ----
// ---- Large cable store: the project's "Kabelek.Msf" written anew with 16 types "T1" to "T16" of
// 125 constructions each ("C1" to "C2000", their records left to the defaults), for a list fill
// that takes a while. ----
namespace {

int MakeLargeCableStore() {
  const std::string path = std::string(kProjects) + "Demo.All\\Kabelek.Msf";
  const short levels[] = {1, 128, 2048, 0};
  if (!NewStore(path, levels, "KabelDataBase for Brinvexo STROVAN V9.3")) return 1;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return 1;
  constexpr int kTypes = 16, kPerType = 125;
  bool ok = DataBaseSetSegmens(kUnit, 0, 1, 1) >= 0;
  std::vector<CableNameItem> types;
  for (int t = 1; ok && t <= kTypes; ++t) {
    CableNameItem type = {static_cast<int16_t>(t), {0}, 0};
    snprintf(type.name, sizeof type.name, "T%d", t);
    types.push_back(type);
    ok = DeviceElement(1, t, type.name, 0, 3);
    std::vector<CableNameItem> constructions;
    for (int c = 1; ok && c <= kPerType; ++c) {
      CableNameItem construction = {static_cast<int16_t>((t - 1) * kPerType + c), {0}, 0};
      snprintf(construction.name, sizeof construction.name, "C%d", construction.element);
      constructions.push_back(construction);
      ok = DeviceElement(2, construction.element, construction.name, t, 4);
    }
    ok = ok && DeviceList<CableNameItem>(1, t, constructions, "CableConstruct_V10.0", 21);
  }
  ok = ok && DeviceList<CableNameItem>(0, 1, types, "CableType_V10.0", 16);
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeLargeCableStore(void) { return MakeLargeCableStore(); }
// ---- End of the large cable store block ----

// ---- Plan analysis: pages 1 to 3 of field 1 with one case of each connection walk pass and
// the bus-wire table with "L1" in slot 0 (testsupport/analysis_pages.h tells the pages and what
// the walk finds on them). ----
namespace {

// The page's drawing file with line records of the graphic types (each a list of points).
bool StorePageLines(int page, const std::vector<std::pair<int, std::vector<DrawPoint>>>& lines,
                    const char* folder = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\") {
  DrawingDataAdress(1);
  grafik_layers_clear();
  for (const auto& [graphicType, points] : lines) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
  }
  char name[32];
  snprintf(name, sizeof name, "Aram_%i.Grf", page);
  const int saved = SaveStrovanTervlap(common::kPlanPageSignature, folder, name, nullptr);
  grafik_layers_clear();
  return saved == 1;
}

// The project database's numbering set and the potentials of the analysis pages' signs: group
// "Control" (main group 2), its sub-group "K" (IFIRST 100, IDELTA 2) with the series "K" (main
// group 1) and a sub-group of the single number 7 (IDELTA 0); four K potentials, two of their own
// text ("L1", "X9"). Added to the facility's database (made from the schema scripts when there
// is none), the rows of these ids replaced.
using testsupport::kAnalysisBusText;
using testsupport::kAnalysisK1;
using testsupport::kAnalysisK2;
using testsupport::kAnalysisK3;
using testsupport::kAnalysisK4;
using testsupport::kAnalysisMissing;
using testsupport::kAnalysisOwnText;
constexpr uint32_t kSignFlag = 1u << 5;  // LOG_Kieg: the cell carries a potential sign

bool MakeAnalysisPotentials() {
  const std::string database = standin::MapPath("C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.sqlite");
  const bool exists = std::ifstream(database).good();
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  std::string sql = exists ? std::string() : InstalledScript("iec61850") + "\n" + InstalledScript("Potential") + "\n";
  sql +=
      "INSERT OR REPLACE INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (700, 'CTL', 'Control', 2);"
      "INSERT OR REPLACE INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (710, 'K', 700, 100, 2),"
      " (711, 'Seven', 700, 7, 0);"
      "INSERT OR REPLACE INTO POT_ALPHABETIC (ID, NAME, GROUPS_ID) VALUES (720, 'K', 700);"
      "DELETE FROM POT_POTENTIAL WHERE ID BETWEEN 9001 AND 9099;";
  char row[320];
  const int k[4] = {kAnalysisK1, kAnalysisK2, kAnalysisK3, kAnalysisK4};
  for (int id : k) {
    snprintf(row, sizeof row,
             "INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, MAIN_GROUP_ID, SUB_GROUP_ID, ALPHABETIC_ID,"
             " NUMBER) VALUES (%i, '', 1, 'LOGICAL', 1, 710, 720, 0);",
             id);
    sql += row;
  }
  const std::pair<int, const char*> own[2] = {{kAnalysisBusText, "L1"}, {kAnalysisOwnText, "X9"}};
  for (const auto& o : own) {
    snprintf(row, sizeof row,
             "INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, MAIN_GROUP_ID) VALUES (%i, '%s', 1, 'LOGICAL', 4);",
             o.first, o.second);
    sql += row;
  }
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The page and field connections of the analysis facility on a page's planes: an element at
// (column, row) pointing at (field, page, targetColumn, targetRow) with its stored number and To,
// wired two cells right to a junction point.
void AddLinkElement(std::vector<uint32_t>& halo, std::vector<uint32_t>& kieg, std::vector<uint32_t>& leir,
                    std::vector<uint32_t>& wire, int column, int row, int field, int page, int targetColumn,
                    int targetRow, uint32_t number = 0, uint32_t to = 0) {
  auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  halo[at(column, row)] = 1u | (1u << 17);
  leir[at(column, row)] = 506u | (number << 9);
  wire[at(column, row)] = (static_cast<uint32_t>(field) & 127) | (static_cast<uint32_t>(page) << 7) |
                          (static_cast<uint32_t>(targetColumn) << 16) | (static_cast<uint32_t>(targetRow) << 24);
  kieg[at(column, row)] = 2u | (to << 17);
  kieg[at(column + 1, row)] = 2u;
  halo[at(column + 2, row)] = 1u << 16;
}

// The links of the analysis facility: three pairs between pages 1 and 2 of field 1 (at (60, 4),
// (60, 10) and (60, 16) on both; the last pair with the stored numbers 17 and 18), a field link on
// page 1 at (10, 10) into field 2, page 1 (20, 20), whose partner there points back, and an element
// on page 2 at (60, 22) pointing at page 1 (60, 22), where no element stands.
void AddAnalysisLinks(int page, std::vector<uint32_t>& halo, std::vector<uint32_t>& kieg, std::vector<uint32_t>& leir,
                      std::vector<uint32_t>& wire) {
  const int other = page == 1 ? 2 : 1;
  AddLinkElement(halo, kieg, leir, wire, 60, 4, 1, other, 60, 4);
  AddLinkElement(halo, kieg, leir, wire, 60, 10, 1, other, 60, 10);
  AddLinkElement(halo, kieg, leir, wire, 60, 16, 1, other, 60, 16, page == 1 ? 17 : 18, page == 1 ? 18 : 17);
  if (page == 1) AddLinkElement(halo, kieg, leir, wire, 10, 10, 2, 1, 20, 20);
  if (page == 2) AddLinkElement(halo, kieg, leir, wire, 60, 22, 1, 1, 60, 22);
}

int MakeAnalysisPages(bool links = false) {
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  auto point = [](int column, int row) { return DrawPoint{column * 5.0, (kGridRows - 1 - row) * 5.0}; };
  const uint32_t junction = 1u << 16, origin = 1u | (1u << 17);
  std::vector<uint32_t> empty(kGridCells, 0);

  // Page 1.
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0);
  halo[at(10, 20)] = junction;
  halo[at(30, 20)] = origin;
  leir[at(30, 20)] = 506;
  wire[at(30, 20)] = 1u | (2u << 7) | (3u << 16) | (4u << 24);
  halo[at(10, 30)] = halo[at(20, 30)] = junction;
  leir[at(10, 30)] = (2u << 3) | (1u << 8);
  leir[at(20, 30)] = (2u << 3) | (2u << 8);
  for (int c = 10; c < 20; ++c) kieg[at(c, 30)] = 2;
  halo[at(15, 30)] = origin;
  leir[at(15, 30)] = 504;
  halo[at(40, 30)] = halo[at(50, 30)] = junction;
  for (int c = 40; c < 50; ++c) kieg[at(c, 30)] = 2;
  // The signs of page 1: K potentials on the cable run and on the plain run, and a sign without id.
  std::vector<uint32_t> term(kGridCells, 0);
  auto sign = [&](int column, int row, uint32_t id) {
    kieg[at(column, row)] |= kSignFlag;
    term[at(column, row)] = id;
  };
  sign(12, 30, kAnalysisK1);
  sign(45, 30, kAnalysisK2);
  sign(48, 30, 0);
  if (links) AddAnalysisLinks(1, halo, kieg, leir, wire);
  if (!StorePage(halo, kieg, leir, wire, term, 1)) return 1;
  if (!StorePageLines(1, {{800005, {point(10, 20), {100.0, 150.0}, point(30, 20)}}})) return 1;

  // Page 2.
  halo.assign(kGridCells, 0), kieg.assign(kGridCells, 0), leir.assign(kGridCells, 0), wire.assign(kGridCells, 0);
  halo[at(3, 4)] = halo[at(9, 4)] = junction;
  for (int c = 3; c < 9; ++c) kieg[at(c, 4)] = 2;
  // On the run: a K potential, one of its own text and a second sign of the first K potential.
  term.assign(kGridCells, 0);
  sign(5, 4, kAnalysisK3);
  sign(7, 4, kAnalysisOwnText);
  sign(8, 4, kAnalysisK1);
  halo[at(10, 10)] = halo[at(10, 11)] = junction;
  leir[at(10, 10)] = 1u << 30;
  leir[at(10, 11)] = 1u << 29;
  wire[at(10, 11)] = 1u << 30;
  halo[at(20, 40)] = halo[at(30, 40)] = junction;
  wire[at(20, 40)] = wire[at(30, 40)] = 3;
  if (links) AddAnalysisLinks(2, halo, kieg, leir, wire);
  if (!StorePage(halo, kieg, leir, wire, term, 2)) return 1;
  if (!StorePageLines(2, {{30003, {point(20, 40), point(30, 40)}}})) return 1;

  // Page 3: the bus wire, and device 9 with two optical jack parts at (20, 25) and (40, 25), each
  // with a connection point on the top and one on the bottom edge of its frame (-5, -10) .. (5, 10)
  // in the part's column; the second part's points carry a fibre code.
  halo.assign(kGridCells, 0), kieg.assign(kGridCells, 0), leir.assign(kGridCells, 0);
  halo[at(60, 10)] = halo[at(60, 12)] = junction;
  const uint32_t bus = (1u << 4) | (1u << 8);  // the bus-wire flag, slot 0
  // A vertical run (the orientation bit 7) from row 10 to its end cell at row 12.
  kieg[at(60, 10)] = kieg[at(60, 11)] = bus | 1u | (1u << 7);
  kieg[at(60, 12)] = bus | (1u << 7);
  // The bus wire "N" (slot 1) in one cell, wired to the lower end of "L1" by a wire line; a sign
  // of the bus wire's own text on "L1"; a plain run with the fourth K potential and a sign whose
  // potential is missing.
  halo[at(70, 12)] = junction;
  kieg[at(70, 12)] = (1u << 4) | (2u << 8);
  halo[at(40, 40)] = halo[at(50, 40)] = junction;
  for (int c = 40; c < 50; ++c) kieg[at(c, 40)] = 2;
  term.assign(kGridCells, 0);
  sign(60, 11, kAnalysisBusText);
  sign(45, 40, kAnalysisK4);
  sign(47, 40, kAnalysisMissing);
  constexpr int kOpticalDevice = 9;
  const int partColumns[2] = {20, 40};
  for (int part = 1; part <= 2; ++part) {
    halo[at(partColumns[part - 1], 25)] = origin;
    leir[at(partColumns[part - 1], 25)] = (static_cast<uint32_t>(kOpticalDevice) << 9) | (static_cast<uint32_t>(part) << 1);
    // The part's two connection points, two cells above and below its origin.
    for (int row : {23, 27}) {
      halo[at(partColumns[part - 1], row)] = 1u | junction;
      leir[at(partColumns[part - 1], row)] = leir[at(partColumns[part - 1], 25)];
    }
  }
  if (!StorePage(halo, kieg, leir, empty, term, 3)) return 1;
  if (!StorePageLines(3, {{800005, {point(60, 12), point(70, 12)}}})) return 1;
  if (!StorePageCounts(3)) return 1;
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "OP1");
  w.symbolPartCount = 2;
  for (int part = 0; part < 2; ++part) {
    DevicePartRecord& p = common::CurrentParts().parts[part];
    p.symbolNumber = 1;
    p.state = 2;
    p.pageNumber = 3;
    p.column = static_cast<int16_t>(partColumns[part]);
    p.row = 25;
    p.terminalCount = 2;
    const float rect[4] = {-5, -10, 5, 10};
    memcpy(p.rect, rect, sizeof rect);
    for (int t = 0; t < 2; ++t) {
      p.terminals[t].x = 0;
      p.terminals[t].y = t == 0 ? 10.0f : -10.0f;
      p.descriptions[t].jack.jackCode = 1 | (1 << 16);
      if (part == 1) {
        p.descriptions[t].fibre.fibreCode = 1 | (1 << 16);
        p.descriptions[t].fibre.wave = 1;
      }
    }
  }
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool written = WriteDeviceWorkRecord(kUnit, kOpticalDevice, 1, 1, 1) >= 0;
  DataBaseUnitClose(kUnit);
  if (!written) return 1;

  std::vector<uint8_t> bytes(sizeof(BusWireTable), 0);
  BusWireTable* table = reinterpret_cast<BusWireTable*>(bytes.data());
  memcpy(table->version, "V10.0", 6);
  for (int slot = 0; slot < kBusWires; ++slot) snprintf(table->wire_names[slot], 11, "? -%i.", slot + 1);
  snprintf(table->wire_names[0], 11, "L1");
  snprintf(table->wire_names[1], 11, "N");
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 3, 1, bytes.data(), static_cast<int>(bytes.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok && MakeAnalysisPotentials() ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store or a page's drawing could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeAnalysisPages(void) { return MakeAnalysisPages(); }
// The analysis facility, made on the demo facility: its field 1 holds the analysis pages with
// their page and field connections and mounting place 1; field 2 holds the field link's partner.
// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeAnalysisFacility(void) {
  if (MakeAnalysisPages(true) != 0) return 1;
  if (MakeCableSearchFields() != 0) return 1;
  if (!CabinetStore(std::string(kProjects) + "Demo.All\\Szekreny.Msf")) return 1;
  return WriteFirstMountingPlace();
}
// ---- End of the plan analysis block ----
// ---- Plan analysis II: cables between two mounting places and a chain of junction points ----
namespace {

// Mounting places 1 "P1" (list element 1) and 2 "P2" (panelled: panels "A" and "B", list element 2)
// of field 1; the place sign "+" is the project's, shown in front of them, not part of them. The
// cells of the analysis pages name no place: they lie in place 1, which therefore has no panels.
int WriteTwoMountingPlaces() {
  MountingPlaceRecord places[2];
  memset(places, 0, sizeof places);
  const char* designations[2] = {"P1", "P2"};
  for (int i = 0; i < 2; ++i) {
    MountingPlaceRecord& place = places[i];
    place.list_element = i + 1;
    place.place_number = i + 1;
    place.field_number = 1;
    snprintf(place.designation, sizeof place.designation, "%s", designations[i]);
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%2i", k + 1);
      snprintf(place.panel_names[k], sizeof place.panel_names[k], "%c", 'A' + k % 26);
    }
  }
  places[1].panel_kind = 2;
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 2;
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 2, 2, places, sizeof places) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

// Page 4 of field 1: two cable marks on wires from terminals of +P1 to terminals of +P2 (panels A
// and B), the second with the fixed cable number 5; and four junction points of +P2 at (60, 10),
// (60, 14), (60, 18) and (60, 22) on the vertical bus wire "L1" (slot 0), each wired to the next.
int MakeAnalysisCables() {
  if (MakeAnalysisPages(true) != 0 || MakeCableSearchFields() != 0 || WriteTwoMountingPlaces() != 0) return 1;
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  const uint32_t point = 1u << 16, origin = 1u | (1u << 17);
  auto place = [](int number, int panel) {
    return (static_cast<uint32_t>(number) << 2) | (static_cast<uint32_t>(panel) << 10);
  };
  const int rows[2] = {10, 20};
  for (int k = 0; k < 2; ++k) {
    const int r = rows[k];
    for (int c = 5; c < 30; ++c) kieg[at(c, r)] = 2;
    halo[at(5, r)] = point | place(1, 0);
    leir[at(5, r)] = (2u << 3) | (static_cast<uint32_t>(k + 1) << 8);
    halo[at(30, r)] = point | place(2, k + 1);
    leir[at(30, r)] = (2u << 3) | (static_cast<uint32_t>(k + 3) << 8);
    halo[at(15, r)] = origin;
    leir[at(15, r)] = 504;
  }
  wire[at(15, 20)] = 1u | (5u << 15);  // a fixed number: cable 5
  const uint32_t bus = (1u << 4) | (1u << 8);
  for (int r = 10; r < 22; ++r) kieg[at(60, r)] = bus | 1u;
  kieg[at(60, 22)] = bus;
  for (int r : {10, 14, 18, 22}) halo[at(60, r)] = point | place(2, 0);
  if (!StorePage(halo, kieg, leir, wire, term, 4)) return 1;
  if (!StorePageLines(4, {})) return 1;
  return StorePageCounts(4) ? 0 : 1;
}

}  // namespace

// The analysis facility with page 4 and the two mounting places of field 1. 0 done, 1 when a
// store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeAnalysisCables(void) { return MakeAnalysisCables(); }
// ---- End of the plan analysis II block ----

// ---- Terminal strip analysis: the strip X 1 of mounting place 1 on page 1 of field 1 ----
namespace {

// Page 1 of field 1 alone, with ten terminals of strip 1 of place 1 ("X 1"): row 10 holds, from
// the left, three terminals (10, 14, 18), a two-cell terminal (22 with its partner below), two
// terminals (26, 30), the first of a side-1 bridge pair (34, bridge 3), one more (38) and a fixed
// terminal at position 5 (60); row 20 holds the bridge's second terminal (40). Place 1 ("+P1")
// is planned and has list element 1.
int MakeTerminalAnalysisPage() {
  auto at = [](int column, int row) { return static_cast<size_t>(row * kGridColumns + column); };
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  const uint32_t terminal = 2u << 3;  // strip list entry 0
  auto put = [&](int column, int row) {
    halo[at(column, row)] = 1u << 16;
    leir[at(column, row)] = terminal;
  };
  for (int column : {10, 14, 18, 22, 26, 30, 34, 38, 60}) put(column, 10);
  put(22, 11);
  leir[at(22, 10)] |= 1u << 30;  // the two-cell terminal's first cell
  leir[at(22, 11)] |= 1u << 29;
  leir[at(60, 10)] |= (1u << 1) | (5u << 8);  // fixed at 5
  put(40, 20);
  wire[at(34, 10)] = wire[at(40, 20)] = 3u << 7;  // side-1 bridge 3
  if (!StorePage(halo, kieg, leir, wire, term, 1) || !StorePageCounts(1)) return 1;
  if (WriteFirstMountingPlace() != 0) return 1;
  // The place's list element and its planned flag.
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  MountingPlaceRecord place;
  int length = 0;
  bool ok = DataBaseSegmensRead(kUnit, 0, 2, 2, &place, sizeof place, &length) >= 0 && length == sizeof place;
  place.list_element = 1;
  place.planned_flag = 1;
  ok = ok && DataBaseSegmensWrite(kUnit, 0, 2, 2, &place, sizeof place) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// The terminal strip analysis facility, made on the demo facility. 0 done, 1 when the field
// store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeTerminalAnalysisFacility(void) {
  return MakeTerminalAnalysisPage();
}
// ---- End of the terminal strip analysis block ----

// The documentation facility: the demo facility with page 1 of field 1's circuit plan drawn as
// records (the text "K1", a polyline, a rectangle filled with hatch 37 and a circle) on an A3
// sheet over the logical grid of the fixture page (a wire through a terminal into a page
// connection, a bus wire, a library symbol and a mounting place's border); page 2 with "K1", a
// line, a bitmap record naming "plan.bmp" ("plan.bm_" in the work folder) and a rectangle filled
// with a pattern bitmap; a single-line page
// (kind 6); mounting place "NE" (number 2) with one layout page (kind 10); and the title blocks of
// the three kinds: a frame, the plan number ("E 101", "E 201", "E 301") and, on the circuit pages,
// the field's sign and id as a title-block text (the stamp field of graphic type 660004); the
// plans' title-block data with the same plan numbers (the circuit plan's with the change entries "a", "b" and "c"), and the
// field's attached documents "Document.Dat" (two of group "A" in front of the plans, one of "B"
// behind them in a folder of the project).
namespace {

using testsupport::DocumentSheetSettings;
using testsupport::WriteRectangle;
using testsupport::WriteSheet;
using testsupport::WriteText;

void DrawCircuitPage() {
  // Above the label ":12" of the fixture's terminal, which stands just below (100, 150).
  WriteText("K1", 100, 154, 5, 0);
  const LineStyleData line = {0, 3, 2};
  const DrawPoint polyline[4] = {{60, 100}, {160, 100}, {160, 180}, {240, 180}};
  SetLine(&line, 4, polyline);
  record_write(DC_REC_LINE);
  FillStyleData fill;
  memset(&fill, 0, sizeof fill);
  fill.brush.BrushStyle = 1;  // hatched
  fill.brush.BrushColor = 1;
  fill.brush.BrushType = 37;
  SetBrush(&fill);
  // Below the mounting place's border (from y 95 up).
  const DrawPoint rectangle[5] = {{200, 40}, {280, 40}, {280, 85}, {200, 85}, {200, 40}};
  SetLine(&line, 5, rectangle);
  record_write(DC_REC_FILLED);
  WriteRectangle(200, 40, 280, 85, 2);
  const DrawPoint circle[4] = {{300, 140}, {340, 180}, {340, 160}, {340, 160}};
  SetArc(&line, circle);
  record_write(DC_REC_ARC);
}

void DrawCircuitTitleBlock() {
  WriteRectangle(-8, -32, 402, 255, 3);
  WriteRectangle(222, -32, 402, 8, 2);
  WriteText("E 101", 230, -10, 6, 0);
  WriteText("Demo", 230, -25, 4, 0);
  WriteText("", 330, -25, 4, common::kStampFieldGraphicBase + common::StampFieldCode(common::kSfFieldSign));
}

// The picture of page 2's bitmap record: 96 x 64 pixels of 24 bits, a sky over a meadow with a
// sun, packed as "plan.bm_" for the bitmap name "plan.bmp".
std::string PlanBitmapFile() {
  constexpr int kWidth = 96, kHeight = 64, kRow = kWidth * 3;
  std::string bmp(54 + kRow * kHeight, '\0');
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, static_cast<uint32_t>(bmp.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, kWidth, 4);
  put(22, kHeight, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < kHeight; ++y)  // bottom-up rows
    for (int x = 0; x < kWidth; ++x) {
      const int dx = x - 70, dy = y - 46;
      uint8_t r, g, b;
      if (dx * dx + dy * dy < 100) r = 250, g = 210, b = 40;
      else if (y < 22) r = 40, g = static_cast<uint8_t>(120 + y * 3), b = 50;
      else r = 110, g = 170, b = static_cast<uint8_t>(200 + (y - 22));
      const size_t at = 54 + static_cast<size_t>(y) * kRow + static_cast<size_t>(x) * 3;
      bmp[at] = static_cast<char>(b);
      bmp[at + 1] = static_cast<char>(g);
      bmp[at + 2] = static_cast<char>(r);
    }
  return bmp;
}

// Page 2: "K1" again, a line, the bitmap record of "plan.bmp" and a rectangle of pattern fill.
void DrawCircuitPage2() {
  WriteText("K1", 100, 150, 5, 0);
  WriteText("Page 2", 60, 200, 5, 0);
  const LineStyleData line = {0, 3, 2};
  const DrawPoint polyline[2] = {{60, 100}, {240, 100}};
  SetLine(&line, 2, polyline);
  record_write(DC_REC_LINE);
  const DrawPoint corner = {260, 120};
  SetBitmap("plan.bmp", &corner, 96, 64);
  record_write(DC_REC_BITMAP);
  // A rectangle filled with the host's pattern bitmap 6.
  FillStyleData fill;
  memset(&fill, 0, sizeof fill);
  fill.brush.BrushStyle = 2;
  fill.brush.BrushColor = 3;
  fill.brush.BrushType = 6;
  SetBrush(&fill);
  const DrawPoint rectangle[5] = {{60, 30}, {160, 30}, {160, 80}, {60, 80}, {60, 30}};
  SetLine(&line, 5, rectangle);
  record_write(DC_REC_FILLED);
  WriteRectangle(60, 30, 160, 80, 2);
}

// The single-line page: a bus bar with three feeders, each with its breaker and its name.
void DrawSingleLinePage() {
  const LineStyleData bus = {0, 1, 5}, feeder = {0, 1, 2};
  const DrawPoint bar[2] = {{60, 200}, {340, 200}};
  SetLine(&bus, 2, bar);
  record_write(DC_REC_LINE);
  WriteText("Single line: 0.4 kV", 60, 215, 5, 0);
  for (int i = 0; i < 3; ++i) {
    const double x = 110 + 90 * i;
    const DrawPoint down[2] = {{x, 200}, {x, 80}};
    SetLine(&feeder, 2, down);
    record_write(DC_REC_LINE);
    const DrawPoint breaker[4] = {{x - 6, 134}, {x + 6, 146}, {x + 6, 140}, {x + 6, 140}};
    SetArc(&feeder, breaker);
    record_write(DC_REC_ARC);
    char name[8];
    snprintf(name, sizeof name, "Q%d", i + 1);
    WriteText(name, x + 10, 140, 4, 0);
  }
}

// The layout page of mounting place "NE": the cabinet's outline with two rails and a terminal strip.
void DrawLayoutPage() {
  const LineStyleData frame = {0, 1, 3}, rail = {0, 2, 1};
  const DrawPoint outline[5] = {{80, 40}, {280, 40}, {280, 240}, {80, 240}, {80, 40}};
  SetLine(&frame, 5, outline);
  record_write(DC_REC_LINE);
  for (double y : {180.0, 110.0}) {
    const DrawPoint r[2] = {{95, y}, {265, y}};
    SetLine(&rail, 2, r);
    record_write(DC_REC_LINE);
  }
  WriteRectangle(120, 60, 160, 90, 1);
  WriteText("NE", 90, 225, 6, 0);
  WriteText("X1", 125, 70, 4, 0);
}

// A sheet's frame and a title block with a plan number and a plan name.
void DrawNamedTitleBlock(const char* number, const char* name) {
  WriteRectangle(-8, -32, 402, 255, 3);
  WriteRectangle(222, -32, 402, 8, 2);
  WriteText(number, 230, -10, 6, 0);
  WriteText(name, 230, -25, 4, 0);
}

void DrawSingleLineTitleBlock() { DrawNamedTitleBlock("E 201", "Single line"); }

void DrawLayoutTitleBlock() { DrawNamedTitleBlock("E 301", "Layout"); }

// Writes the page counts where a plan kind keeps them in the field store (one page in slot 0).
bool StoreOnePageCount(int level, int element, int segment) {
  const int16_t counts[5] = {1, 0, 0, 0, 0};
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  bool ok = DataBaseSegmensWrite(kUnit, level, element, segment, counts, sizeof counts) >= 0;
  if (!ok) {
    DataBaseSetSegmens(kUnit, level, element, 14);
    ok = DataBaseSegmensWrite(kUnit, level, element, segment, counts, sizeof counts) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

// Mounting places "+P1" and "NE" (numbers 1 and 2, both in use, their data in list elements 1 and
// 2) of field 1.
bool StoreDocumentPlaces() {
  std::vector<MountingPlaceRecord> places(2);
  memset(places.data(), 0, places.size() * sizeof(MountingPlaceRecord));
  const char* names[2] = {"+P1", "NE"};
  for (int i = 0; i < 2; ++i) {
    MountingPlaceRecord& p = places[static_cast<size_t>(i)];
    p.place_number = i + 1;
    p.field_number = 1;
    p.list_element = i + 1;
    snprintf(p.designation, sizeof p.designation, "%s", names[i]);
  }
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 2;
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 2, 2, places.data(),
                                       static_cast<int>(places.size() * sizeof(MountingPlaceRecord))) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// A field's plan state ("Mezo.Sta") with circuit page 1 current, the other kinds without a page.
bool WriteCurrentCircuitPage(const std::string& path) {
  PlanStateRecord p;
  memset(&p, 0, sizeof p);
  p.change_marker = 255;
  memcpy(p.version, "V7.00", 6);
  p.plan_kind = 2;
  p.place_number = -1;
  p.place_panel = 255;
  p.current_page = 1;
  p.page_of_kind_1 = p.page_of_kind_8 = p.page_of_kind_10 = p.page_of_kind_6 = -1;
  p.page_of_kind_3 = p.page_of_kind_4 = -1;
  p.page_of_kind_2 = 1;
  p.chart_kind = 3;
  p.technical_plan_number = p.page_of_kind_12 = p.page_of_kind_16 = -1;
  p.page_of_kind_18 = p.page_of_kind_20 = -1;
  return WriteWholeFile(path.c_str(), &p, sizeof p);
}

// A plan's title-block data (a `PlanStampData` in the current layout) with its plan number and
// the change entries of the marks given, written where the plan kind keeps it.
bool StorePlanStamp(int level, int element, int segment, const char* number, const char* name,
                    const std::vector<const char*>& changes, const char* store = kFieldStore) {
  PlanStampData stamp;
  memset(&stamp, 0, sizeof stamp);
  memcpy(stamp.version, "V8.10", 6);
  stamp.record_size = sizeof stamp;
  snprintf(stamp.drawing_number, sizeof stamp.drawing_number, "%s", number);
  snprintf(stamp.drawing_code, sizeof stamp.drawing_code, "%s", "DEMO");
  snprintf(stamp.date, sizeof stamp.date, "%s", "2024.02.01.");
  snprintf(stamp.plan_name, sizeof stamp.plan_name, "%s", name);
  snprintf(stamp.plan_kind, sizeof stamp.plan_kind, "%s", "Kiviteli terv");
  snprintf(stamp.plan_type, sizeof stamp.plan_type, "%s", "Villamos");
  stamp.change_count = static_cast<int16_t>(changes.size());
  for (size_t i = 0; i < changes.size() && i < static_cast<size_t>(kPlanChangeEntries); ++i) {
    PlanChangeEntry& c = stamp.changes[i];
    snprintf(c.mark, sizeof c.mark, "%s", changes[i]);
    snprintf(c.date, sizeof c.date, "2024.02.%02u.", static_cast<unsigned>(i + 5));
    snprintf(c.content, sizeof c.content, "Change %s", changes[i]);
  }
  if (DataBaseUnitOpen(kUnit, store, 1) < 0) return false;
  bool ok = DataBaseSegmensWrite(kUnit, level, element, segment, &stamp, sizeof stamp) >= 0;
  if (!ok) {
    DataBaseSetSegmens(kUnit, level, element, 14);
    ok = DataBaseSegmensWrite(kUnit, level, element, segment, &stamp, sizeof stamp) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

// Field 1's attached documents ("Document.Dat", the plan registry module's layout): two of group
// "A" in front of the plans and one of group "B" behind them, the last one in a folder inside the
// project folder.
bool StoreDocumentAttachments(const std::string& field) {
  struct Attached {
    const char* file;
    const char* folder;
    const char* group;
    int16_t position, pages, relative;
    const char* number;
  };
  const Attached documents[] = {
      {"Leiras.pdf", "C:\\ZarvoWin32\\Docs\\", "A", planregistry::kBeforePlans, 2, 0, "D 001"},
      {"Szamitas.pdf", "C:\\ZarvoWin32\\Docs\\", "A", planregistry::kBeforePlans, 1, 0, "D 002"},
      {"Meres.pdf", "Docs\\", "B", planregistry::kAfterPlans, 3, 1, "D 003"},
  };
  const std::string path = field + "Document.Dat";
  DeleteFileA(path.c_str());
  constexpr int kStoreUnit = planregistry::kDocumentUnit;
  const short levels[] = {1, planregistry::kMaxDocuments, 0};
  if (DataBaseUnitNewOpen(kStoreUnit, path.c_str(), levels) < 0) return false;
  bool ok = DataBaseNameWrite(kStoreUnit, 0, 1, planregistry::kDocumentStoreSignature) >= 0;
  const int16_t count = 3;
  const int16_t order[3] = {1, 2, 3};
  ok = ok && DataBaseJellemzoWrite(kStoreUnit, 0, 1, &count, 1) >= 0 &&
       DataBaseSegmensWrite(kStoreUnit, 0, 1, 1, order, sizeof order) >= 0;
  for (int i = 0; i < 3 && ok; ++i) {
    const Attached& d = documents[i];
    planregistry::DocumentRecord r;
    memset(&r, 0, sizeof r);
    memcpy(r.version, planregistry::kDocumentVersion, sizeof planregistry::kDocumentVersion);
    snprintf(r.fileName, sizeof r.fileName, "%s", d.file);
    snprintf(r.folder, sizeof r.folder, "%s", d.folder);
    snprintf(r.name, sizeof r.name, "%s", d.group);
    r.position = d.position;
    r.page = d.pages;
    r.relative = d.relative;
    PlanStampData stamp;
    memset(&stamp, 0, sizeof stamp);
    memcpy(stamp.version, "V8.10", 6);
    stamp.record_size = sizeof stamp;
    snprintf(stamp.drawing_number, sizeof stamp.drawing_number, "%s", d.number);
    snprintf(stamp.plan_name, sizeof stamp.plan_name, "%s", d.file);
    ok = DataBaseSegmensWrite(kStoreUnit, 1, i + 1, 1, &r, sizeof r) >= 0 &&
         DataBaseSegmensWrite(kStoreUnit, 1, i + 1, planregistry::kDocumentStampSegment, &stamp, sizeof stamp) >= 0;
  }
  return DataBaseUnitClose(kStoreUnit) >= 0 && ok;
}

// Field 1 planned in the project's field descriptions, as the documentation's field lists ask.
bool StoreDocumentFieldDescriptions() {
  const std::string folder = std::string(kProjects) + "Demo.All\\";
  if (DataBaseUnitOpen(kUnit, (folder + "Demo.Let").c_str(), 1) < 0) return false;
  static ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = 2;
  bool ok = DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  if (!ok) {
    DataBaseSetSegmens(kUnit, 1, 1, 14);
    ok = DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeDocumentFacility() {
  if (MakeFacility() != 0 || !StoreDocumentFieldDescriptions()) return 1;
  // The pages' logical grids first: storing one starts the page's drawing anew.
  if (MakeFixturePage() != 0) return 1;
  const std::vector<uint32_t> empty(kGridCells, 0);
  if (!StorePage(empty, empty, empty, empty, empty, 2) || !StorePageCounts(2)) return 1;
  const std::string project = std::string(kProjects) + "Demo.All\\";
  const std::string field = project + "MEZO_1\\";
  if (!WriteSheet(field, "Aram_1.Grf", common::kPlanPageSignature, DrawCircuitPage)) return 1;
  if (!WriteSheet(field, "Aram_2.Grf", common::kPlanPageSignature, DrawCircuitPage2)) return 1;
  // The single-line page (kind 6: field store level 0, element 6) and the layout page of "NE"
  // (kind 10: level 1, the place's list element, segment 6).
  if (!WriteSheet(field, "Egyvonal_1.Grf", common::kPlanPageSignature, DrawSingleLinePage) ||
      !StoreOnePageCount(0, 6, 2))
    return 1;
  if (!StoreDocumentPlaces() || !WriteSheet(field, "Elrendez_2_1.Grf", common::kPlanPageSignature, DrawLayoutPage) ||
      !StoreOnePageCount(1, 2, 6))
    return 1;
  // The title blocks, where the title blocks of the project are and in the field's own folder.
  for (const std::string& folder : {project, field})
    if (!WriteSheet(folder, "Aram_2.Emb", common::kEmblemSignature, DrawCircuitTitleBlock) ||
        !WriteSheet(folder, "Egyvonal_1.Emb", common::kEmblemSignature, DrawSingleLineTitleBlock) ||
        !WriteSheet(folder, "Elrendez_1.Emb", common::kEmblemSignature, DrawLayoutTitleBlock))
      return 1;
  // The plans' title-block data: the circuit plan with three change entries, the single-line
  // plan and the layout plan of "NE"; and the field's attached documents.
  if (!StorePlanStamp(0, 5, 1, "E 101", "Demo", {"a", "b", "c"}) ||
      !StorePlanStamp(0, 6, 1, "E 201", "Single line", {}) || !StorePlanStamp(1, 2, 7, "E 301", "Layout", {}) ||
      !StoreDocumentAttachments(field))
    return 1;
  // The field's plan state: circuit page 1 is its current page.
  if (!WriteCurrentCircuitPage(field + "Mezo.Sta")) return 1;
  // The circuit symbol database of the data folder, which a documentation run checks first.
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const short symbolLevels[] = {256, 255, 255, 0};
  if (!NewStore("C:\\ZarvoWin32\\Data\\Radadevo.Msf", symbolLevels, "LogikalSymbolData for Brinvexo STROVAN V8.4"))
    return 1;
  // The bitmap of page 2 in the host's work folder, packed as the packer packs it.
  CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
  return unfurl::WritePackedFile("C:\\ZarvoWin32\\Tmp\\plan.bm_", PlanBitmapFile()) ? 0 : 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int SchemoraMakeDocumentFacility(void) {
  return WithConverter(MakeDocumentFacility);
}

// ---- The documentation facility's further fields and plans, for the page selections: a second
// field "AE.02" with one circuit page (its store only), a plan marker on circuit page 2 of field 1
// (marker 0's bit) and field 1's technical plans: plan 1 with two pages, plan 2 without any. ----
namespace {

bool StoreSecondDocumentField(const std::string& project) {
  CreateDirectoryA((project + "MEZO_2").c_str(), nullptr);
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  const std::string store = project + "MEZO_2\\Mezo.Dat";
  if (!NewStore(store, fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return false;
  const FieldHeaderRecord field = PlannedFieldHeader("AE.02", "Second field");
  const int16_t counts[5] = {0, 1, 0, 0, 0};
  if (DataBaseUnitOpen(kUnit, store.c_str(), 1) < 0) return false;
  bool ok = DataBaseSegmensWrite(kUnit, 0, 1, 1, &field, sizeof field) >= 0 &&
            DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts) >= 0;
  DataBaseUnitClose(kUnit);
  if (!ok || DataBaseUnitOpen(kUnit, (project + "Demo.Let").c_str(), 1) < 0) return false;
  ok = DataBaseSegmensWrite(kUnit, 2, 2, 1, &field, sizeof field) >= 0;
  static ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  int length = 0;
  DataBaseSegmensRead(kUnit, 1, 1, 4, &descriptions, sizeof descriptions, &length);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[1] = 2;
  ok = ok && DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

bool MarkSecondCircuitPage() {
  std::vector<char> marks(6 + 2048 * 4, 0);
  memcpy(marks.data(), "V9.10", 6);
  const int32_t marker = 1;
  memcpy(&marks[6 + 4], &marker, 4);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  int count = 0;
  DataBaseGetSegmens(kUnit, 0, 5, &count, nullptr, 0);
  if (count < 14) DataBaseSetSegmens(kUnit, 0, 5, 14);
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 5, 14, marks.data(), static_cast<int>(marks.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

bool StoreTechnicalPlans(const std::string& field) {
  const short levels[] = {1, 256, 0};
  const std::string store = field + "Muszaki.Dat";
  if (!NewStore(store, levels, "PlanDataBase for Brinvexo STROVAN V8.4")) return false;
  if (DataBaseUnitOpen(kUnit, store.c_str(), 1) < 0) return false;
  const int16_t count = 2;
  const int16_t plans[2] = {1, 2};
  const int16_t twoPages[5] = {2, 0, 0, 0, 0}, none[5] = {0, 0, 0, 0, 0};
  const bool ok = DataBaseJellemzoWrite(kUnit, 0, 1, &count, 1) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 1, 1, plans, sizeof plans) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 1, 1, 2, twoPages, sizeof twoPages) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 1, 2, 2, none, sizeof none) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeDocumentFields() {
  const std::string project = std::string(kProjects) + "Demo.All\\";
  if (!StoreSecondDocumentField(project) || !MarkSecondCircuitPage() || !StoreTechnicalPlans(project + "MEZO_1\\"))
    return 1;
  return 0;
}

}  // namespace

// After SchemoraMakeDocumentFacility: 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeDocumentFields(void) {
  return WithConverter(MakeDocumentFields);
}

// ---- The plan registry: the documentation facility with its second field, whose circuit plan
// gets its title-block data, so that the registry has two fields, the plan types of field 1
// (circuit plan of two pages, single-line plan, layout plan of a place, technical plan of two
// pages) and the attached documents. ----
namespace {

// The registry pages' own title blocks: the first page's and the smaller one of the others, inside
// the frame of the page.
void DrawRegistryTitleBlock() { DrawNamedTitleBlock("R 001", "Tervjegyz\xe9k"); }
void DrawRegistryOtherTitleBlock() {
  WriteRectangle(-8, -32, 402, 255, 3);
  WriteRectangle(222, -32, 402, -25, 2);
  WriteText("R 001", 230, -30, 4, 0);
}

// The facility's registry layout: column widths that hold their headings and texts in the data
// style (1.85 mm a character), and every volume on a page of its own.
bool StoreRegistryLayout(const std::string& project) {
  const std::string file = project + "UserSettings.ini";
  const struct {
    int column;
    const char* width;
  } widths[] = {{1, "28"}, {2, "30"},  {3, "28"},  {4, "28"},  {5, "26"}, {7, "27"},
                {9, "12"}, {10, "26"}, {11, "40"}, {12, "25"}, {14, "30"}};
  for (const auto& w : widths)
    if (!WritePrivateProfileStringA("PlansLists", ("ColumnSize" + std::to_string(w.column)).c_str(), w.width, file.c_str()))
      return false;
  return WritePrivateProfileStringA("PlansLists", "NexVolumeNewPage", "1", file.c_str()) != FALSE;
}

int MakeRegistryFacility() {
  if (MakeDocumentFacility() != 0 || MakeDocumentFields() != 0) return 1;
  const std::string project = std::string(kProjects) + "Demo.All\\";
  for (const std::string& folder : {project, project + "MEZO_1\\"})
    if (!WriteSheet(folder, "Lista_1.Emb", common::kEmblemSignature, DrawRegistryTitleBlock) ||
        !WriteSheet(folder, "Lista_2.Emb", common::kEmblemSignature, DrawRegistryOtherTitleBlock))
      return 1;
  if (!StoreRegistryLayout(project)) return 1;
  const std::string second = project + "MEZO_2\\Mezo.Dat";
  return StorePlanStamp(0, 5, 1, "E 401", "Second field plan", {}, second.c_str()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeRegistryFacility(void) {
  return WithConverter(MakeRegistryFacility);
}
// ---- End of the plan registry block ----

// ---- The element tool and the float menu: the facility made anew, mounting place 1 of field 1
// alone in its places, and page 1 with a junction at cell (10, 20) (the point (50, 145)) from
// which a wire runs right to the junction at (60, 20), a plain cable mark on the wire at (20, 20)
// and the mark of place 1 at (40, 10). ----
namespace {

int MakeElementToolPage() {
  if (MakeFacility() != 0) return 1;
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  constexpr uint32_t kElement = 1u, kConnectPoint = 1u << 16, kOrigin = 1u << 17, kRight = 2u;
  halo[at(10, 20)] = kConnectPoint;
  halo[at(60, 20)] = kConnectPoint;
  for (int c = 10; c < 60; ++c) kieg[at(c, 20)] |= kRight;
  halo[at(20, 20)] = kElement | kOrigin;
  leir[at(20, 20)] = 252u << 1;  // a cable mark without device
  halo[at(40, 10)] = kElement | kOrigin | (1u << 2);  // the mark of place 1
  leir[at(40, 10)] = 254u << 1;
  if (!StorePage(halo, kieg, leir, wire, term)) return 1;
  return WriteFirstMountingPlace();
}

}  // namespace

// 0 done, 1 when a store could not be made.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeElementToolFacility(void) {
  return WithConverter(MakeElementToolPage);
}
// ---- End of the element tool block ----

// ---- The attached documents of the facility ----
// Two documents in the project's "Doc\" folder: "Sheet.dsh" (a datasheet of 1234 bytes) and
// "Empty.dsh" (0 bytes), and the file type ".dsh" in the machine's file-type registry with its
// icon file "C:\ZarvoWin32\Icons\sheet.ico" (icon 2).
namespace {

bool WriteWholeFile(const char* path, const std::string& bytes) {
  HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = bytes.empty() || (WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                                    written == bytes.size());
  CloseHandle(f);
  return ok;
}

bool SetClassDefault(const char* key, const char* value) {
  HKEY opened = nullptr;
  DWORD disposition = 0;
  const std::string path = std::string("Software\\Classes\\") + key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &opened, &disposition) != ERROR_SUCCESS)
    return false;
  const LONG r = RegSetValueExA(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                static_cast<DWORD>(strlen(value) + 1));
  RegCloseKey(opened);
  return r == ERROR_SUCCESS;
}

int MakeDocumentFiles() {
  CreateDirectoryA("C:\\ZarvoWin32\\Projects\\Demo.All\\Doc", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Icons", nullptr);
  if (!WriteWholeFile("C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Sheet.dsh", std::string(1234, 'S'))) return 1;
  if (!WriteWholeFile("C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Empty.dsh", std::string())) return 1;
  if (!WriteWholeFile("C:\\ZarvoWin32\\Icons\\sheet.ico", "icon")) return 1;
  if (!SetClassDefault(".dsh", "Zarvo.Datasheet") || !SetClassDefault("Zarvo.Datasheet", "Datasheet file") ||
      !SetClassDefault("Zarvo.Datasheet\\DefaultIcon", "C:\\ZarvoWin32\\Icons\\sheet.ico,2"))
    return 1;
  return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int SchemoraMakeDocumentFiles(void) { return MakeDocumentFiles(); }

// ---- Project lists: the documentation facility with field 1 "AE.01" planned and field 2 "AE.02"
// displayed in the project's field table and field descriptions, and field 1's one mounting place
// "NE" (number 2, its layout page in list element 2). ----
namespace {

bool StoreListFields() {
  const std::string store = std::string(kProjects) + "Demo.All\\Demo.Let";
  static ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  for (int i = 0; i < 255; ++i) {
    snprintf(table.field_ids[i], sizeof table.field_ids[i], "ME%03i", i == 254 ? 0 : i + 1);
    table.field_numbers[i] = 1;
  }
  strcpy(table.field_ids[0], "AE.01");
  strcpy(table.field_ids[1], "AE.02");
  table.field_numbers[0] = 100;
  static ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = 2;
  descriptions.field_state[1] = 1;
  strcpy(descriptions.names[0], "Bet\xE1pl\xE1l\xE1s");
  strcpy(descriptions.names[1], "Vil\xE1g\xEDt\xE1s");
  strcpy(descriptions.texts[0], "Kiss Anna");
  if (DataBaseUnitOpen(kUnit, store.c_str(), 1) < 0) return false;
  // The project element gets its segments on the first write that needs them.
  if (DataBaseSegmensWrite(kUnit, 1, 1, 3, &table, sizeof table) < 0) DataBaseSetSegmens(kUnit, 1, 1, 14);
  const bool ok = DataBaseSegmensWrite(kUnit, 1, 1, 3, &table, sizeof table) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

bool StoreListPlace() {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.place_number = 2;
  place.field_number = 1;
  place.list_element = 2;
  place.planned_flag = 1;
  strcpy(place.designation, "NE");
  strcpy(place.name, "F\xF5" "eloszt\xF3");
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 1;
  memcpy(header.version, "V10.0", 6);
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  const bool ok = DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 0, 2, 2, &place, sizeof place) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeProjectListFacility(void) {
  return WithConverter([] { return MakeDocumentFacility() == 0 && StoreListFields() && StoreListPlace() ? 0 : 1; });
}
// ---- End of the project lists block ----

// ---- Plan append: a second facility "SRC" whose page 2 of field 1 is copied into the demo's
// field. SRC: project store of the current version, field 1 "ME001" with 3 pages; places "+P1"
// (panel 1 named ".") and "+P2" (panel 1 named "B"); bus wires "L1" and "L2" of the group "400V";
// strip entry 0 "X1" of type 5 with the maker "Acme"; wire type "H07V" at record 3 (lines of graphic
// type 800003); devices -K1 (typed, no maker), -Q1 and -X1; cables 1 (+P1 -> +P2, three cores) and
// 2 (+P1 -> +P2, broken, letter A). Page 2: +P1 on the left half, +P2 on the right; -K1 at (15, 10),
// -Q1 at (15, 25) and -X1 at (55, 10); a run of "L1" on row 35; a terminal of "X1" at (30, 20)
// with both marks; cable marks of cable 1 (core 2) at (40, 15) and cable 2 at (40, 30); a page
// connection to page 3 at (70, 40); the drawn wire of row 15 is a line of "H07V". The demo's field gets the target's state: places "+P1" and
// "+P3", bus wire "L1" without group, wire types "W1".."W5" (records 0..4), cable 1 (+P1 -> +P3), a
// device "K1" in "+P3", and one page. ----
namespace {

const char kSourceFolder[] = "C:\\ZarvoWin32\\Projects\\SRC.All\\";
const char kSourceStore[] = "C:\\ZarvoWin32\\Projects\\SRC.All\\MEZO_1\\Mezo.Dat";

bool StoreSourcePage(const char* store, int page, const std::vector<uint32_t>& halo, const std::vector<uint32_t>& kieg,
                     const std::vector<uint32_t>& leir, const std::vector<uint32_t>& wire) {
  const std::vector<uint32_t> term(kGridCells, 0);
  if (DataBaseUnitOpen(kUnit, store, 1) < 0) return false;
  bool ok = DataBaseSetSegmens(kUnit, kLogicalPageLevel, page, kSegmentTerm) >= 0;
  const std::pair<int, const std::vector<uint32_t>*> planes[] = {
      {kSegmentHalo, &halo}, {kSegmentKieg, &kieg}, {kSegmentLeir, &leir}, {kSegmentWire, &wire}, {kSegmentTerm, &term}};
  for (const auto& plane : planes)
    ok = ok && DataBaseSegmensWrite(kUnit, kLogicalPageLevel, page, plane.first, plane.second->data(), kPlaneBytes) >= 0;
  ok = ok && DataBaseNameWrite(kUnit, kLogicalPageLevel, page, kLogicalPageTag) >= 0;
  const int16_t counts[5] = {1, 3, 0, 0, 0};
  if (page == 1 && DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts) < 0) {
    DataBaseSetSegmens(kUnit, 0, 5, 14);
    ok = ok && DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

// The cable file "Kabelok.<field>" of a field folder: the header, the table and the records with
// their cores (named "1".."n"), written whole.
struct SourceCable {
  int number, start, end, cores, breakLetter;
  const char* name;
  // A cable of a type: its construction and type elements (the construction an element of level 2
  // of the cable store) with their names, and its core names.
  int construction = 0, type = 0;
  const char* typeName = "";
  const char* constructionName = "";
  std::vector<const char*> coreNames = {};
};
bool WriteCableFile(const std::string& path, const std::vector<SourceCable>& cables) {
  std::vector<uint8_t> file(kCableHeaderSize + (kCableEntries + 1) * sizeof(CableTableEntry), 0);
  memcpy(file.data(), common::kCableFileHeader, kCableHeaderSize);
  for (const SourceCable& c : cables) {
    CableTableEntry entry;
    memset(&entry, 0, sizeof entry);
    entry.record_offset = static_cast<int32_t>(file.size());
    entry.start_place = static_cast<int16_t>(c.start);
    entry.end_place = static_cast<int16_t>(c.end);
    entry.sequence = static_cast<int16_t>(c.breakLetter ? c.breakLetter : 1);
    entry.manual_sequence = static_cast<int16_t>(c.breakLetter);
    memcpy(file.data() + kCableHeaderSize + (c.number - 1) * sizeof(CableTableEntry), &entry, sizeof entry);
    CableRecordBuffer buffer;
    memset(&buffer, 0, sizeof buffer);
    memcpy(buffer.record.marker, "##V9.3$$", 9);
    memcpy(buffer.record.core_tag, "V8.00", 6);
    buffer.record.core_count = static_cast<uint8_t>(c.cores);
    buffer.record.construction_index = static_cast<int16_t>(c.construction);
    buffer.record.mark = ' ';
    snprintf(buffer.record.field_id, sizeof buffer.record.field_id, "%s", c.name);
    buffer.record.type_index = static_cast<int16_t>(c.type);
    buffer.record.construction_index = static_cast<int16_t>(c.construction);
    snprintf(buffer.record.type_name, sizeof buffer.record.type_name, "%s", c.typeName);
    snprintf(buffer.record.construction_name, sizeof buffer.record.construction_name, "%s", c.constructionName);
    for (int k = 0; k < c.cores; ++k) {
      buffer.cores[k].used = 1;
      if (static_cast<size_t>(k) < c.coreNames.size())
        snprintf(buffer.cores[k].name, sizeof buffer.cores[k].name, "%s", c.coreNames[static_cast<size_t>(k)]);
      else
        snprintf(buffer.cores[k].name, sizeof buffer.cores[k].name, "%i", k + 1);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&buffer);
    file.insert(file.end(), bytes, bytes + sizeof buffer.record + c.cores * sizeof(CableCoreRecord));
  }
  return WriteWholeFile(path.c_str(), file.data(), file.size());
}

// A device of a store with one symbol part on a page at a cell, filed in its code group.
struct SourceDevice {
  int number;
  const char* code;
  const char* designation;
  int place, page, column, row;
  bool typed;
};
bool StoreDevices(const char* store, const std::vector<SourceDevice>& devices) {
  if (DataBaseUnitOpen(kUnit, store, 1) < 0) return false;
  bool ok = true;
  common::DeviceModelState& s = common::Devices();
  s.codeCount = 0;
  for (const SourceDevice& d : devices) {
    common::Devices().work = DeviceWorkRecord();
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "%s", d.designation);
    snprintf(w.designationCode, sizeof w.designationCode, "%s", d.code);
    if (d.typed) {
      snprintf(w.typeName, sizeof w.typeName, "DILM12");
      w.typeReference = 12;
    }
    w.symbolPartCount = 1;
    w.placeNumber = static_cast<int16_t>(d.place);
    // A symbol of the central symbol library (numbers above 2048), which another facility's copy
    // of the device can use.
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.symbolNumber = 2049;
    p.state = 2;
    p.pageNumber = static_cast<int16_t>(d.page);
    p.column = static_cast<int16_t>(d.column);
    p.row = static_cast<int16_t>(d.row);
    p.placeNumber = static_cast<int16_t>(d.place);
    p.placedIndex = 1;
    ok = ok && DataBaseSetSegmens(kUnit, 3, d.number, 499) >= 0 && WriteDeviceWorkRecord(kUnit, d.number, 1, 1, 1) >= 0;
    int group = 0;
    for (int i = 0; i < s.codeCount; ++i)
      if (strcmp(s.codes[i].code, d.code) == 0) group = s.codes[i].groupElement;
    if (group == 0) {
      group = s.codeCount + 1;
      s.codes[s.codeCount] = DesignationCodeEntry();
      s.codes[s.codeCount].groupElement = static_cast<int16_t>(group);
      snprintf(s.codes[s.codeCount].code, sizeof s.codes[0].code, "%s", d.code);
      ++s.codeCount;
      ok = ok && DataBaseSetSegmens(kUnit, 2, group, 2) >= 0 && WriteGroupIndexTable(kUnit) >= 0;
      s.groupCount = 0;
    } else {
      ok = ok && ReadDeviceGroupItems(kUnit, group) >= 0;
    }
    DesignationGroupItem& item = s.group[s.groupCount++];
    item = DesignationGroupItem();
    item.device = d.number;
    item.place = d.place;
    snprintf(item.designation, sizeof item.designation, "%s", d.designation);
    ok = ok && WriteDeviceGroupItems(kUnit, group) >= 0;
  }
  DataBaseUnitClose(kUnit);
  return ok;
}

MountingPlaceRecord AppendPlace(int number, const char* designation, const char* panel) {
  MountingPlaceRecord place = FixturePlace(number, designation, designation);
  if (panel) {
    place.panel_kind = 2;
    snprintf(place.panel_names[0], sizeof place.panel_names[0], "%s", panel);
  }
  return place;
}

bool MakeSourceFacility() {
  CreateDirectoryA(kSourceFolder, nullptr);
  CreateDirectoryA((std::string(kSourceFolder) + "MEZO_1").c_str(), nullptr);
  const short projectLevels[] = {256, 255, 255, 0};
  const std::string project = std::string(kSourceFolder) + "SRC.Let";
  if (!NewStore(project, projectLevels, "ProjectData for Brinvexo STROVAN V100L")) return false;
  if (DataBaseUnitOpen(kUnit, project.c_str(), 1) < 0) return false;
  FieldHeaderRecord field;
  memset(&field, 0, sizeof field);
  memcpy(field.version, "V7.00", 6);
  field.state = 2;
  strcpy(field.id, "ME001");
  strcpy(field.name, "Source field");
  bool header = DataBaseSegmensWrite(kUnit, 2, 1, 1, &field, sizeof field) >= 0;
  // The facility's title lines and its field 1 as an existing field, as the facility lists read them.
  DataBaseSetSegmens(kUnit, 1, 1, 14);
  ProjectHeaderRecord title;
  memset(&title, 0, sizeof title);
  memcpy(title.version, "V7.00", 6);
  strcpy(title.name, "Source plant");
  strcpy(title.second_name, "Pump station");
  static ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = 2;
  strcpy(descriptions.names[0], "Source field");
  header = header && DataBaseSegmensWrite(kUnit, 1, 1, 1, &title, sizeof title) >= 0 &&
           DataBaseSegmensWrite(kUnit, 1, 1, 4, &descriptions, sizeof descriptions) >= 0;
  DataBaseUnitClose(kUnit);
  // A facility of an older store that a plan append cannot read.
  CreateDirectoryA("C:\\ZarvoWin32\\Projects\\OLD.All", nullptr);
  header = header && NewStore("C:\\ZarvoWin32\\Projects\\OLD.All\\OLD.Let", projectLevels,
                              "ProjectData for Brinvexo STROVAN V8.5L");
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!header || !NewStore(kSourceStore, fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return false;

  BusWireTable bus = EmptyBusWires();
  snprintf(bus.group_names[0], sizeof bus.group_names[0], "400V");
  bus.group_order[0] = 1;
  for (int w = 0; w < 2; ++w) {
    snprintf(bus.wire_names[w], sizeof bus.wire_names[w], "L%i", w + 1);
    bus.wire_group[w] = 1;
    bus.wire_order[w] = static_cast<uint8_t>(w + 1);
  }
  TerminalStripList strips = OneStrip(2, 5, 50, "Acme");
  snprintf(strips.names[0], sizeof strips.names[0], "X1");
  if (!StorePlanTables({AppendPlace(1, "+P1", "."), AppendPlace(2, "+P2", "B")}, bus, strips, kSourceStore))
    return false;
  // The wire type table: "H07V" at record 3.
  std::vector<uint8_t> types(7 + 4 * 177, 0);
  memcpy(types.data(), "V100", 5);
  const int16_t count = 4;
  memcpy(types.data() + 5, &count, sizeof count);
  uint8_t* h07v = types.data() + 7 + 3 * 177;
  h07v[0] = 1;
  snprintf(reinterpret_cast<char*>(h07v + 2), 33, "H07V");
  if (DataBaseUnitOpen(kUnit, kSourceStore, 1) < 0) return false;
  bool ok = DataBaseSegmensWrite(kUnit, 0, 3, 3, types.data(), static_cast<int>(types.size())) >= 0;
  DataBaseUnitClose(kUnit);
  ok = ok && StoreDevices(kSourceStore, {{1, "K", "K1", 1, 2, 15, 10, true},
                                         {2, "Q", "Q1", 1, 2, 15, 25, false},
                                         {3, "X", "X1", 2, 2, 55, 10, false}});
  ok = ok && WriteCableFile(std::string(kSourceFolder) + "MEZO_1\\Kabelok.1",
                            {{1, 1, 2, 3, 0, "=W1-K001"}, {2, 1, 2, 2, 1, "=W1-K002"}});
  if (!ok) return false;

  const std::vector<uint32_t> empty(kGridCells, 0);
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0);
  auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  constexpr uint32_t kElement = 1u, kConnectPoint = 1u << 16, kOrigin = 1u << 17;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) halo[at(c, r)] = (c < 40 ? 1u : 2u) << 2 | (1u << 10);
  for (int r = 0; r < kGridRows; ++r) halo[at(40, r)] |= 1u << 1;  // the border between the places
  const int devices[3][3] = {{15, 10, 1}, {15, 25, 2}, {55, 10, 3}};
  for (const auto& d : devices) {
    halo[at(d[0], d[1])] |= kElement | kOrigin;
    leir[at(d[0], d[1])] = (static_cast<uint32_t>(d[2]) << 9) | (1u << 1);
  }
  for (int c = 5; c < 35; ++c) kieg[at(c, 35)] = 2u | (1u << 4) | (1u << 8);  // "L1"
  halo[at(30, 20)] |= kConnectPoint;  // a terminal of "X1", number 4, both marks
  leir[at(30, 20)] = (2u << 3) | (4u << 8) | 3u;
  for (int c = 25; c < 55; ++c) kieg[at(c, 15)] |= 2u;
  for (int c = 25; c < 55; ++c) kieg[at(c, 30)] |= 2u;
  halo[at(40, 15)] |= kElement | kOrigin;  // cable 1, core 2
  leir[at(40, 15)] = 504u;
  wire[at(40, 15)] = (1u << 25) | (1u << 15) | (2u << 9) | (1u << 2);
  halo[at(40, 30)] |= kElement | kOrigin;  // cable 2, broken with letter A
  leir[at(40, 30)] = 504u;
  wire[at(40, 30)] = (1u << 25) | (2u << 15) | (1u << 3) | (1u << 1);
  halo[at(70, 40)] |= kElement | kOrigin;  // a page connection to page 3, (5, 5)
  leir[at(70, 40)] = 253u << 1;
  wire[at(70, 40)] = 1u | (3u << 7) | (5u << 16) | (5u << 24);
  // The drawn wire of row 15 (the cable marks' wire) is a line of "H07V".
  const std::vector<DrawPoint> row15 = {{25 * 5.0, (kGridRows - 1 - 15) * 5.0}, {55 * 5.0, (kGridRows - 1 - 15) * 5.0}};
  return StoreSourcePage(kSourceStore, 1, empty, empty, empty, empty) &&
         StoreSourcePage(kSourceStore, 2, halo, kieg, leir, wire) &&
         StoreSourcePage(kSourceStore, 3, empty, empty, empty, empty) &&
         StorePageLines(2, {{800003, row15}}, "C:\\ZarvoWin32\\Projects\\SRC.All\\MEZO_1\\");
}

// The demo field as the target of the copy.
bool MakeAppendTarget() {
  BusWireTable bus = EmptyBusWires();
  snprintf(bus.wire_names[0], sizeof bus.wire_names[0], "L1");
  bus.wire_order[0] = 1;
  TerminalStripList strips = OneStrip(2, 1, 1, "");
  if (!StorePlanTables({AppendPlace(1, "+P1", nullptr), AppendPlace(2, "+P3", nullptr)}, bus, strips)) return false;
  // Wire types "W1".."W5" at records 0..4: a copied type takes record 5.
  std::vector<uint8_t> types(7 + 5 * 177, 0);
  memcpy(types.data(), "V100", 5);
  const int16_t count = 5;
  memcpy(types.data() + 5, &count, sizeof count);
  for (int t = 0; t < 5; ++t) {
    types[7 + t * 177] = static_cast<uint8_t>(t + 1);
    snprintf(reinterpret_cast<char*>(types.data() + 7 + t * 177 + 2), 33, "W%i", t + 1);
  }
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  const bool typesWritten = DataBaseSegmensWrite(kUnit, 0, 3, 3, types.data(), static_cast<int>(types.size())) >= 0;
  DataBaseUnitClose(kUnit);
  if (!typesWritten) return false;
  return StorePageCounts(1) && StoreDevices(kFieldStore, {{1, "K", "K1", 2, 1, 10, 10, false}}) &&
         WriteCableFile(std::string(kProjects) + "Demo.All\\MEZO_1\\Kabelok.1", {{1, 1, 2, 2, 0, "=W1-K001"}});
}

// The demo field with ten pages for an insert: page p holds a page connection at (70, 40) to page
// p % 10 + 1, and device "K1" has its part on page 5 at (10, 10).
bool MakeAppendTargetPages() {
  constexpr int kTargetPages = 10;
  constexpr uint32_t kElement = 1u, kOrigin = 1u << 17;
  const auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  bool ok = true;
  for (int page = 1; page <= kTargetPages && ok; ++page) {
    std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0);
    halo[at(70, 40)] = kElement | kOrigin;
    leir[at(70, 40)] = 253u << 1;
    wire[at(70, 40)] = 1u | (static_cast<uint32_t>(page % kTargetPages + 1) << 7) | (5u << 16) | (5u << 24);
    if (page == 5) {
      halo[at(10, 10)] = kElement | kOrigin;
      leir[at(10, 10)] = (1u << 9) | (1u << 1);
    }
    ok = StoreSourcePage(kFieldStore, page, halo, kieg, leir, wire);
  }
  return ok && StorePageCounts(kTargetPages) && StoreDevices(kFieldStore, {{1, "K", "K1", 2, 5, 10, 10, false}});
}

}  // namespace

// 0 done, 1 when a store or a cable file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeAppendSource(void) {
  return MakeSourceFacility() && MakeAppendTarget() ? 0 : 1;
}
// The append target given ten pages (after SchemoraMakeAppendSource). 0 done, 1 when the store
// could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeAppendTargetPages(void) {
  return MakeAppendTargetPages() ? 0 : 1;
}
// ---- End of the plan append block ----

// ---- Plan analysis: glands and cabinets per mounting place ----
// On the analysis cables facility: place 1 "P1" of class IP54 and place 2 "P2" of class IP41, both
// planned; field 1's cable file with cable 1 (construction 1, 16.0 mm) and cable 2 (construction
// 2, 9.5 mm) from P1 to P2 and cable 3 (construction 1) from P2 to P1; the project's cable store
// with those two diameters and its material store with the glands "PG16" (13.0-16.0 mm, "G-16")
// and "PG11" (4.0-10.0 mm, "G-11"); cabinet "Box 600" ("B-600") in place 2's first placed-device
// list; the project's gland selection taking the project's material data.
namespace {

const char kPlaceAparatFile[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PlaceAparat.Inf";

bool MarkGlandPlaces() {
  MountingPlaceRecord places[2];
  int length = 0;
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  bool ok = DataBaseSegmensRead(kUnit, 0, 2, 2, places, sizeof places, &length) >= 0 && length == sizeof places;
  const int classes[2] = {testsupport::GlandIp(5, 4), testsupport::GlandIp(4, 1)};
  for (int i = 0; i < 2; ++i) {
    places[i].planned_flag = 1;
    places[i].protection_class = classes[i];
  }
  ok = ok && DataBaseSegmensWrite(kUnit, 0, 2, 2, places, sizeof places) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// "PlaceAparat.Inf" as the analysis of devices per place writes it, with the one cabinet.
bool StoreGlandCabinet() {
  const short levels[] = {1, 255, 0, 0, 0, 0};
  DeleteFileA(kPlaceAparatFile);
  if (DataBaseUnitNewOpen(kUnit, kPlaceAparatFile, levels) < 0) return false;
  static PlacedDeviceBuffer list;
  memset(&list, 0, sizeof list);
  list.count = 1;
  memcpy(list.version, "V9.00", 6);
  list.items[0].deviceType = 4;
  list.items[0].arrangement = 21;
  snprintf(list.items[0].symbolName, sizeof list.items[0].symbolName, "Box 600");
  snprintf(list.items[0].dataText, sizeof list.items[0].dataText, "B-600");
  const bool ok = DataBaseNameWrite(kUnit, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4") >= 0 &&
                  DataBaseSetSegmens(kUnit, 1, 2, 1) >= 0 &&
                  DataBaseSegmensWrite(kUnit, 1, 2, 1, &list, kPlacedDeviceItemsAt + static_cast<int>(sizeof(PlacedDeviceItem))) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

int MakeGlandFacility() {
  if (MakeAnalysisCables() != 0 || !MarkGlandPlaces()) return 1;
  const std::string folder = std::string(kProjects) + "Demo.All\\";
  if (!WriteCableFile(folder + "MEZO_1\\Kabelok.1", {{1, 1, 2, 3, 0, "=W1", 1}, {2, 1, 2, 3, 0, "=W2", 2},
                                                      {3, 2, 1, 3, 0, "=W3", 1}}))
    return 1;
  if (!testsupport::WriteGlandCableStore(folder, {{1, 16.0}, {2, 9.5}})) return 1;
  if (!testsupport::WriteGlandMaterialStore(folder, {{11, "PG16", "G-16", 13.0, 16.0, 16.0, 3},
                                                     {12, "PG11", "G-11", 4.0, 10.0, 11.0, 3}}))
    return 1;
  if (!StoreGlandCabinet()) return 1;
  return WritePrivateProfileStringA("PlaceCables", "Select.ProjectDataSet", "1",
                                    (folder + "UserSettings.ini").c_str())
             ? 0
             : 1;
}

// A place's material list as the gland step writes it (segment 15 of the place's element on
// level 1 of the field store): the tag "V10.0", the row count at byte 6, then 238-byte rows with
// the quantity at 30, the unit at 38 and the article code at 49.
int PrintPlaceMaterials(int place) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 0) < 0) return 1;
  std::vector<uint8_t> segment(8 + 238 * 1024, 0);
  int length = 0;
  const int read = DataBaseSegmensRead(kUnit, 1, place, 15, segment.data(), static_cast<int>(segment.size()), &length);
  DataBaseUnitClose(kUnit);
  if (read < 0 || length < 8 || memcmp(segment.data(), "V10.0", 6) != 0) return 1;
  uint16_t count = 0;
  memcpy(&count, segment.data() + 6, sizeof count);
  char line[160];
  for (int i = 0; i < count && 8 + (i + 1) * 238 <= length; ++i) {
    const uint8_t* row = segment.data() + 8 + i * 238;
    double quantity = 0;
    memcpy(&quantity, row + 30, sizeof quantity);
    char unit[12] = {}, code[16] = {};
    memcpy(unit, row + 38, 11);
    memcpy(code, row + 49, 15);
    snprintf(line, sizeof line, "Place %i material row %i: %.1f %s %s", place, i + 1, quantity, unit, code);
    OutputDebugStringA(line);
  }
  return 0;
}

}  // namespace

// 0 done, 1 when a store or a file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeGlandFacility(void) { return MakeGlandFacility(); }
// Each material row of the place as a line of the debug output ("Place 1 material row 1: 2.0 db
// G-16"); 0 done, 1 when the place has no material list.
extern "C" __attribute__((visibility("default"))) int SchemoraPrintPlaceMaterials(int place) {
  return PrintPlaceMaterials(place);
}
// ---- End of the plan analysis glands block ----
// ---- Single-line labels: field 1 with seven ordered bus wires "L1".."L7" with their texts, places
// numbered 1, 2 and 5 (place 2 not in use), and the plan's wire types "NYY-J 3x2.5", one without a
// name and "Cu 1.5mm2", each in a line style of its own, for the label tables and the wire table. ----
namespace {

int MakeSingleLineLabels() {
  BusWireTable bus = EmptyBusWires();
  const char* const texts[7] = {"Phase 1", "Phase 2", "Phase 3", "Neutral", "Protective earth", "Control +24V", "Control 0V"};
  for (int w = 0; w < 7; ++w) {
    snprintf(bus.wire_names[w], 11, "L%i", w + 1);
    snprintf(bus.wire_descriptions[w], 33, "%s", texts[w]);
    bus.wire_order[w] = static_cast<uint8_t>(w + 1);
  }
  std::vector<MountingPlaceRecord> places = {FixturePlace(1, "K1", "Switchgear"), FixturePlace(2, "K2", "Spare room"),
                                             FixturePlace(5, "K5", "Motor room")};
  for (MountingPlaceRecord& p : places) p.planned_flag = 1;
  places[1].planned_flag = 0;
  if (!StorePlanTables(places, bus, OneStrip(2, 17, 300, "Acme"))) return 1;
  std::vector<uint8_t> table(sheet::kPlanWireTableBytes, 0);
  sheet::PlanWireTableHead head;
  memcpy(head.tag, "V100", 5);
  head.count = 3;
  memcpy(table.data(), &head, sizeof head);
  const char* const names[3] = {"NYY-J 3x2.5", "", "Cu 1.5mm2"};
  for (int t = 0; t < 3; ++t) {
    sheet::WireTypeRecord r;
    memset(&r, 0, sizeof r);
    r.number = static_cast<uint8_t>(t + 1);
    r.base_flag = t == 2 ? 1 : 0;
    snprintf(r.name, sizeof r.name, "%s", names[t]);
    const LineStyleData line = {t, t + 1, 2};
    memcpy(&r.line_style, &line, sizeof line);
    memcpy(table.data() + sizeof head + t * sizeof r, &r, sizeof r);
  }
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool ok = DataBaseSegmensWrite(kUnit, sheet::kPlanWireTableLevel, sheet::kPlanWireTableElement,
                                       sheet::kPlanWireTableSegment, table.data(), static_cast<int>(table.size())) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the field store could not be written (after SchemoraMakeFacility).
extern "C" __attribute__((visibility("default"))) int SchemoraMakeSingleLineLabels(void) { return MakeSingleLineLabels(); }

// The store writers for the builder's other source files (facility_stores.h).
namespace facility {

const char* FieldOneStore() { return kFieldStore; }

bool StoreFieldPage(const std::vector<uint32_t>& halo, const std::vector<uint32_t>& kieg,
                    const std::vector<uint32_t>& leir, const std::vector<uint32_t>& wire,
                    const std::vector<uint32_t>& term, int page) {
  return StorePage(halo, kieg, leir, wire, term, page);
}

bool StoreFieldPageCounts(int circuitPages) { return StorePageCounts(circuitPages); }

bool StoreFieldPlanTables(const std::vector<MountingPlaceRecord>& places, const BusWireTable& bus,
                          const TerminalStripList& strips) {
  return StorePlanTables(places, bus, strips);
}

bool WriteFacilityFile(const char* path, const void* bytes, size_t size) { return WriteWholeFile(path, bytes, size); }

int MakeDemoFacility() { return WithConverter(MakeFacility); }

bool NewFacilityStore(const char* path, const short* levels, const char* signature) {
  return NewStore(path, levels, signature);
}

bool NewProjectPotentialDatabase(const char* rows) { return NewPotentialDatabase(rows); }

}  // namespace facility

// ---- Plan analysis VII: the check run's database checks ----
namespace {

// Device `number` of type 1 named `typeName`, from maker `maker` (empty: the project's own data)
// at the version `version`, at mounting place 1 and on single-line page 1, filed in group "K" of
// the open field store.
bool StoreCheckDevice(int number, const char* designation, const char* typeName, const char* maker, int version) {
  common::DeviceModelState& s = common::Devices();
  s = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "%s", designation);
  snprintf(w.designationCode, sizeof w.designationCode, "K");
  snprintf(w.typeName, sizeof w.typeName, "%s", typeName);
  w.typeReference = 1;
  w.placeNumber = 1;
  w.symbolPartCount = w.terminalPointCount = 0;  // no parts: only the type and its database compared
  // Placed on a single-line page only: the placement check keeps it.
  w.singleLineSymbol = 1;
  w.equipmentPage = 1;
  ManufacturerRef source = {};
  snprintf(source.name, sizeof source.name, "%s", maker);
  source.version = version;
  memcpy(w.typeSource, &source, sizeof source);
  bool ok = DataBaseSetSegmens(kUnit, 3, number, 499) >= 0 && WriteDeviceWorkRecord(kUnit, number, 1, 1, 1) >= 0;
  ReadGroupIndexTable(kUnit);
  int group = 0;
  for (int i = 0; i < s.codeCount; ++i)
    if (strcmp(s.codes[i].code, "K") == 0) group = s.codes[i].groupElement;
  if (group == 0) {
    if (s.codeCount >= DESIGNATION_CODES) return false;
    group = 200;
    s.codes[s.codeCount] = DesignationCodeEntry();
    s.codes[s.codeCount].groupElement = static_cast<int16_t>(group);
    snprintf(s.codes[s.codeCount].code, sizeof s.codes[0].code, "K");
    ++s.codeCount;
    ok = ok && DataBaseSetSegmens(kUnit, 2, group, 2) >= 0 && WriteGroupIndexTable(kUnit) >= 0;
    s.groupCount = 0;
  } else {
    ok = ok && ReadDeviceGroupItems(kUnit, group) >= 0;
  }
  if (s.groupCount >= DESIGNATION_GROUP_ITEMS) return false;
  DesignationGroupItem& item = s.group[s.groupCount++];
  item = DesignationGroupItem();
  item.device = number;
  item.place = 1;
  snprintf(item.designation, sizeof item.designation, "%s", designation);
  return ok && WriteDeviceGroupItems(kUnit, group) >= 0;
}

bool MakerDeviceContent() { return DeviceElement(3, 1, "WAGO-RELAY", 0, 12); }
bool MakerCableContent() {
  return DeviceElement(1, 1, "NYY", 0, 3) && CableConstruction(1, "3x1.5", 3, {"BK", "BN", "GY"});
}
bool MakerCabinetContent() { return DeviceElement(1, 1, "WAGO-BOX", 0, 6); }

// A maker's certified database "WAGO-<word>.Msf" in the manufacturers folder: the identity of
// maker "WAGO" (its data at version 1), the versions of the certified symbols it was made with
// (1 each, written by the central library's own writer) and its content.
bool MakerStore(const char* word, const char* signature, const short* levels, bool (*content)()) {
  struct Central {
    HMODULE module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
    ~Central() {
      if (module) FreeLibrary(module);
    }
  } central;
  using WriteVersionsFn = int (*)(int, QualifiedVersions);
  const auto writeVersions =
      central.module
          ? reinterpret_cast<WriteVersionsFn>(reinterpret_cast<void*>(GetProcAddress(central.module, "WriteQualifiedDataVersions")))
          : nullptr;
  if (!writeVersions) return false;
  const std::string path = std::string(kManufacturers) + "WAGO-" + word + ".Msf";
  if (!NewStore(path, levels, signature)) return false;
  if (DataBaseUnitOpen(kUnit, path.c_str(), 1) < 0) return false;
  QualifiedVersions versions = {};
  memcpy(versions.version, "V10.0", 6);
  for (int32_t& n : versions.numbers) n = 1;
  const bool ok = CertifiedIdentity("WAGO") && writeVersions(kUnit, versions) >= 0 && content();
  DataBaseUnitClose(kUnit);
  return ok;
}

// On the analysis facility: device 20 "-K20" of TYPE-A, renamed "TYPE-A2" in the project's device
// store since, and device 21 "-K21" of type "WAGO-RELAY" from the maker database "WAGO" at its
// version 3, where the maker's device database is at version 1; cable 1 of field 1 ("=W20", NYY
// 3x1.5 with the cores "BK", "BN", "GY" between the ends of place 1), whose construction's cores
// are named "L1", "L2", "L3" in the project's cable store since; the maker databases of "WAGO" for
// cabinet symbols, devices and cables beside its terminal catalogue, and the project's terminal
// store.
int MakeCheckDatabases() {
  const std::string folder = std::string(kProjects) + "Demo.All\\";
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  bool ok = StoreCheckDevice(20, "-K20", "TYPE-A", "", 0) && StoreCheckDevice(21, "-K21", "WAGO-RELAY", "WAGO", 3);
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;

  if (DataBaseUnitOpen(kUnit, (folder + "Keszulek.Msf").c_str(), 1) < 0) return 1;
  ok = DataBaseNameWrite(kUnit, 3, 1, "TYPE-A2") >= 0;
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;

  SourceCable cable = {1, 1, 1, 3, 0, "=W20"};
  cable.type = cable.construction = 1;
  cable.typeName = "NYY";
  cable.constructionName = "3x1.5";
  cable.coreNames = {"BK", "BN", "GY"};
  if (!WriteCableFile(folder + "MEZO_1\\Kabelok.1", {cable})) return 1;
  if (DataBaseUnitOpen(kUnit, (folder + "Kabelek.Msf").c_str(), 1) < 0) return 1;
  ok = CableConstruction(1, "3x1.5", 3, {"L1", "L2", "L3"});
  DataBaseUnitClose(kUnit);
  if (!ok) return 1;

  const short deviceLevels[] = {129, 512, 2048, 8192, 16000, 0};
  const short cableLevels[] = {1, 128, 2048, 0};
  const short cabinetLevels[] = {2, 1024, 255, 0};
  ok = MakerStore("Keszulek", "AparatDataBase for Brinvexo STROVAN V9.3", deviceLevels, MakerDeviceContent) &&
       MakerStore("Kabelek", "KabelDataBase for Brinvexo STROVAN V9.3", cableLevels, MakerCableContent) &&
       MakerStore("Szekreny", "FieldSymbolData for Brinvexo STROVAN V9.3", cabinetLevels, MakerCabinetContent) &&
       MakerTerminalStore() && TerminalStore(folder + "Sorkapoc.Msf");
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store or the cable file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCheckDatabases(void) {
  return WithConverter(MakeCheckDatabases);
}
// ---- End of the check run's database checks block ----

// ---- Plan analysis VIII: the check run's page ----
namespace {

constexpr int kCheckPage = 4;
constexpr int kCheckDevice = 30;
constexpr int kCheckPartColumn = 30, kCheckPartRow = 30;
constexpr int kCheckTextLayer = 5;
constexpr int kConnectionNameLayer = 12;
constexpr int kConnectionNameType = 20004;
// The selection the user's defaults carry: the default checks, the layer check and its repair.
constexpr int32_t kCheckPageSelection = 0x3C1 | 0x2000 | 0x800000;

// The host record, the application record and the plan texts of the central library.
struct CheckPageCentral {
  HMODULE module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  ~CheckPageCentral() {
    if (module) FreeLibrary(module);
  }
  template <class T>
  T Entry(const char* name) const {
    return module ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
  }
};

// Device 30 "-K30" without a type, its one part anchored at the cell of page 4, at mounting
// place 1, filed in group "K"; the part's record has rotation 0.
bool StoreCheckPageDevice() {
  if (!StoreCheckDevice(kCheckDevice, "-K30", "", "", 0)) return false;
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = -1;
  w.singleLineSymbol = 0;
  w.equipmentPage = 0;
  w.symbolPartCount = 1;
  DevicePartRecord& p = common::CurrentParts().parts[0];
  p.symbolNumber = 1;
  p.state = 2;
  p.placeNumber = 1;
  p.pageNumber = kCheckPage;
  p.column = kCheckPartColumn;
  p.row = kCheckPartRow;
  p.rotation = 0;
  p.terminalCount = 2;  // the symbol's two connection points
  return WriteDeviceWorkRecord(kUnit, kCheckDevice, 1, 1, 1) >= 0;
}

// Page 4's grid: the part's 3 x 3 cells, each carrying the quarter turn the symbol was given on
// the sheet, the anchor flagged, the others its frame's border.
bool StoreCheckPageGrid() {
  std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
      term(kGridCells, 0);
  constexpr uint32_t kQuarterTurn = 1u << 18;
  for (int r = kCheckPartRow - 1; r <= kCheckPartRow + 1; ++r)
    for (int c = kCheckPartColumn - 1; c <= kCheckPartColumn + 1; ++c) {
      const bool anchor = c == kCheckPartColumn && r == kCheckPartRow;
      const size_t at = static_cast<size_t>(r * kGridColumns + c);
      halo[at] = 1u | kQuarterTurn | (anchor ? 1u << 17 : 0u);
      leir[at] = static_cast<uint32_t>((kCheckDevice * 256 + 1) * 2) | (anchor ? 0u : 0x800000u);
    }
  return StorePage(halo, kieg, leir, wire, term, kCheckPage);
}

// Page 4's drawing: the connection name "X4" (graphic type 20004) on layer 5. Circuit pages carry
// no drawing settings of their own; their layers are the host's.
bool StoreCheckPageDrawing() {
  DrawingDataAdress(1);
  grafik_layers_clear();
  const int layer = GetWriteLayer();
  TextStyleData style{};
  style.TextHeigth = 3.5;
  style.TextWidht = 2.5;
  const DrawPoint at = {150.0, 120.0};
  SetText(&style, 2, &at, "X4");
  SetWriteLayer(kCheckTextLayer);
  SetWriteGrafikType(kConnectionNameType);
  const bool written = record_write(DC_REC_TEXT) == 1;
  SetWriteGrafikType(0);
  SetWriteLayer(layer);
  char name[32];
  snprintf(name, sizeof name, "Aram_%i.Grf", kCheckPage);
  const bool saved = written && SaveStrovanTervlap(common::kPlanPageSignature, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\",
                                                   name, nullptr) == 1;
  grafik_layers_clear();
  return saved;
}

// The host's layer 12 named as plan text 239 (where connection names belong), and the user's
// saved defaults ("Project.Sta") made from the project's settings with the check selection above.
bool NameCheckLayerAndSaveDefaults() {
  const CheckPageCentral central;
  const auto hostRecord = central.Entry<ApplDllVezMu* (*)()>("HubrixHostRecord");
  const auto applicationRecord = central.Entry<Ond* (*)()>("HubrixApplicationRecord");
  const auto planString = central.Entry<int (*)(int, char*, int)>("PlanString");
  ApplDllVezMu* host = hostRecord ? hostRecord() : nullptr;
  Ond* ond = applicationRecord ? applicationRecord() : nullptr;
  if (!host || !host->drawing_size || !ond || !ond->project_settings || !planString) return false;
  char name[32] = {};
  if (planString(239, name, sizeof name) <= 0) return false;
  DrawingSizeBlock& sizes = *host->drawing_size;
  memset(sizes.layerNames[kConnectionNameLayer - 1], 0, sizeof sizes.layerNames[0]);
  memcpy(sizes.layerNames[kConnectionNameLayer - 1], name, strnlen(name, sizeof sizes.layerNames[0] - 1));
  ProjectSettingsRecord defaults = *ond->project_settings;
  defaults.check_mask = kCheckPageSelection;
  return WriteWholeFile("C:\\ZarvoWin32\\UserSettings\\Project.Sta", &defaults, sizeof defaults);
}

// On the analysis facility: page 4 with the turned part of device 30 and the connection name on
// a layer where it does not belong.
int MakeCheckPage() {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool stored = StoreCheckPageDevice();
  DataBaseUnitClose(kUnit);
  if (!stored || !StoreCheckPageGrid() || !StoreCheckPageDrawing() || !StorePageCounts(kCheckPage)) return 1;
  return NameCheckLayerAndSaveDefaults() ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store, the page or the user's defaults could not be written or the central
// library is missing. The layer name holds in the host until it stops.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCheckPage(void) { return WithConverter(MakeCheckPage); }
// ---- End of the check run's page block ----

// ---- The project folder cleanup block: after SchemoraMakeDocumentFacility, files of the project
// folder that the cleanup finds ("notes.txt" of the text kind, "archive.TXT.bak" of none), a
// folder holding only ".keep", an empty folder, and the master frame store "Keretek.Msf" with
// lost space (ten of its twelve segments deleted). ----
namespace {

bool WriteSmallFile(const std::string& path, const char* text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const DWORD size = static_cast<DWORD>(strlen(text));
  const bool ok = WriteFile(file, text, size, &written, nullptr) && written == size;
  CloseHandle(file);
  return ok;
}

int MakeCleanupFiles() {
  const std::string project = std::string(kProjects) + "Demo.All\\";
  CreateDirectoryA((project + "Keep").c_str(), nullptr);
  CreateDirectoryA((project + "Empty").c_str(), nullptr);
  if (!WriteSmallFile(project + "notes.txt", "notes of the facility") ||
      !WriteSmallFile(project + "archive.TXT.bak", "an old copy") || !WriteSmallFile(project + "Keep\\.keep", ""))
    return 1;
  const short levels[] = {256, 256, 0};
  const std::string store = project + "Keretek.Msf";
  if (!NewStore(store, levels, "FrameData for Brinvexo STROVAN V10.0") || DataBaseUnitOpen(kUnit, store.c_str(), 1) < 0)
    return 1;
  const std::string block(20000, 'F');
  bool ok = true;
  for (int e = 1; e <= 12 && ok; ++e)
    ok = DataBaseSegmensWrite(kUnit, 1, e, 1, block.data(), static_cast<int>(block.size())) >= 0;
  for (int e = 1; e <= 10 && ok; ++e) ok = DataBaseDeleteElem(kUnit, 1, e) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a file or the store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeDocumentCleanupFiles(void) {
  return MakeCleanupFiles();
}
// ---- End of the project folder cleanup block ----

// ---- The navigator's second facility ----
// Facility "ME2" beside "Demo": its project store with field ME002 and that field's store, for the
// navigator's facility switch.
namespace {

int MakeNavigatorSecondFacility() {
  const std::string folder = std::string(kProjects) + "ME2.All\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "MEZO_1").c_str(), nullptr);
  const short projectLevels[] = {256, 255, 255, 0};
  if (!NewStore(folder + "ME2.Let", projectLevels, "ProjectData for Brinvexo STROVAN V100L")) return 1;
  if (DataBaseUnitOpen(kUnit, (folder + "ME2.Let").c_str(), 1) < 0) return 1;
  const FieldHeaderRecord field = PlannedFieldHeader("ME002", "Second facility's field");
  const bool header = DataBaseSegmensWrite(kUnit, 2, 1, 1, &field, sizeof field) >= 0;
  DataBaseUnitClose(kUnit);
  if (!header) return 1;
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  return NewStore(folder + "MEZO_1\\Mezo.Dat", fieldLevels, "FieldData for Brinvexo STROVAN V100L") ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be made.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeNavigatorSecondFacility(void) {
  return MakeNavigatorSecondFacility();
}
// ---- End of the navigator's second facility ----

// ---- Field connect cables ----
// Field 1's "Kabelok.000" with the three sample cables of the test support's writer, in the
// current layout or in one of the two older ones the circuit module still reads.
namespace {

int MakeFieldConnectCables(testsupport::FieldConnectVersion version) {
  const std::string file = testsupport::FieldConnectCablesFile(version, testsupport::FieldConnectSampleCables());
  return WriteWholeFile("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Kabelok.000", file.data(), file.size()) ? 0 : 1;
}

}  // namespace

// 0 done, 1 when the file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFieldConnectCables(void) {
  return MakeFieldConnectCables(testsupport::FieldConnectVersion::V1000);
}
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFieldConnectCablesV900(void) {
  return MakeFieldConnectCables(testsupport::FieldConnectVersion::V900);
}
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFieldConnectCablesV840(void) {
  return MakeFieldConnectCables(testsupport::FieldConnectVersion::V840);
}
// ---- End of the field connect cables ----

// ---- The cover pages of the demo facility: field 1 with two cover pages (plan kind 1: their
// drawings "AramElso_1.Grf" and "AramElso_2.Grf", the page counts 2, 1, 0, 0, 0 in L0 E5 S2, the
// field's plan stamp in S1 and the cover pages' titles in S3/S4) and the fixture's circuit page
// with its title (S5/S6). ----
namespace {

// The pages' titles are context texts (the texts the contents table lists).
constexpr int kCoverContextText = common::kContextTextType;

// Cover page 1: the facility's name, its title "Title page" and the field's name.
void DrawCoverPage1() {
  WriteText("Demo facility", 60, 170, 14, 0);
  WriteText("Title page", 60, 150, 6, kCoverContextText);
  WriteText("Field 1: Demo field", 60, 135, 7, 0);
}

// Cover page 2: its title "Contents" as the heading of the table the user places below it.
void DrawCoverPage2() { WriteText("Contents", 30, 240, 8, kCoverContextText); }

// The circuit page's drawing: its title "Feeders".
void DrawFeedersPage() { WriteText("Feeders", 30, 240, 6, kCoverContextText); }

// A page-title text (as the marker commands store the titles: the length in one segment, the
// lines, one per page, in the next) in L0 E5 of field 1.
bool StorePageTitles(int lengthSegment, const char* titles) {
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return false;
  const int32_t length = static_cast<int32_t>(strlen(titles));
  bool ok = DataBaseSegmensWrite(kUnit, 0, 5, lengthSegment, &length, sizeof length) >= 0 &&
            DataBaseSegmensWrite(kUnit, 0, 5, lengthSegment + 1, titles, length) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

// The later pages' title block ("Aram_2.Emb") with the plan's drawing number and name, the field's
// sign and the page number as title-block fields.
void DrawCircuitFieldsTitleBlock() {
  WriteRectangle(-8, -32, 402, 255, 3);
  WriteRectangle(222, -32, 402, 8, 2);
  StampFieldText(common::kSfDrawingNumber, 230, -10, 6);
  StampFieldText(common::kSfPlanName, 230, -25, 4);
  StampFieldText(common::kSfFieldSign, 330, -25, 4);
  StampFieldText(common::kSfPageNumber, 380, -25, 4);
}

int MakeCoverFacility() {
  if (MakeFacility() != 0 || MakeFixturePage() != 0 || !StorePageCounts(1)) return 1;
  const std::string field = std::string(kProjects) + "Demo.All\\MEZO_1\\";
  if (!WriteSheet(field, "Aram_1.Grf", common::kPlanPageSignature, DrawFeedersPage) ||
      !WriteSheet(field, "AramElso_1.Grf", common::kPlanPageSignature, DrawCoverPage1) ||
      !WriteSheet(field, "AramElso_2.Grf", common::kPlanPageSignature, DrawCoverPage2))
    return 1;
  const int16_t counts[5] = {2, 1, 0, 0, 0};
  if (DataBaseUnitOpen(kUnit, kFieldStore, 1) < 0) return 1;
  const bool counted = DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts) >= 0;
  DataBaseUnitClose(kUnit);
  if (!counted || !StorePlanStamp(0, 5, 1, "E 100", "Demo cover pages", {})) return 1;
  // The title block of the later cover pages and of the circuit pages, its texts the plan's own.
  for (const std::string& at : {std::string(kProjects) + "Demo.All\\", field})
    if (!WriteSheet(at, "Aram_2.Emb", common::kEmblemSignature, DrawCircuitFieldsTitleBlock)) return 1;
  return StorePageTitles(3, "Title page\nContents\n") && StorePageTitles(5, "Feeders\n") ? 0 : 1;
}

}  // namespace

// After nothing (the demo facility is made anew): 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCoverFacility(void) {
  return WithConverter(MakeCoverFacility);
}
// ---- End of the cover pages of the demo facility ----

// ---- The facility's common plans (field 255): after SchemoraMakeFacility, the project store's
// header of field 255 ("ME000") and its store "MEZO255\Mezo.Dat" with five places and the
// single-line equipment that uses them, for the location entry at the facility level and its
// place delete list. The places, each with its element of level 1: "K1" numbered 1, no panel,
// nothing uses it; "K2" numbered 2, a panel place whose panels 1 and 2 hold equipment and have no
// name while panel 3 is named "Old" and holds none; "K3" numbered 2 as well; "K4" numbered 4;
// "K5" without number. The equipment, Q1..Q5 of code "Q" with the single-line symbol 7, one on
// each of the pages 1 to 5 of the single-line plan: Q1 in K2's panel 1, Q2 in its panel 2, Q3 in
// K3, Q4 in K4, Q5 in K5. ----
namespace {

const char kCommonPlansFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO255";
const char kCommonPlansStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO255\\Mezo.Dat";
constexpr int kCommonPlansField = 255;
constexpr int kCommonPlansPlaceSegments = 16;
constexpr int16_t kCommonPlansSymbol = 7;

MountingPlaceRecord CommonPlansPlace(int element, int number, int kind, const char* designation) {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.list_element = element;
  place.field_number = kCommonPlansField;
  place.planned_flag = 1;
  place.place_number = number;
  place.panel_kind = static_cast<uint8_t>(kind);
  snprintf(place.designation, sizeof place.designation, "%s", designation);
  snprintf(place.name, sizeof place.name, "Place %s", designation);
  for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%i", k + 1);
  return place;
}

struct CommonPlansDevice {
  int place, panel, page;
};

// Device n ("Q<n>") of the open store, shown with its single-line symbol on its page.
bool StoreCommonPlansDevice(int n, const CommonPlansDevice& d) {
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "Q%i", n);
  snprintf(w.designationCode, sizeof w.designationCode, "Q");
  w.placeNumber = static_cast<int16_t>(d.place);
  w.panelNumber = static_cast<int16_t>(d.panel);
  w.singleLineSymbol = kCommonPlansSymbol;
  w.typeReference = -1;
  w.equipmentPage = static_cast<int16_t>(d.page);
  w.equipmentPlacement[0] = 60.0;
  w.equipmentPlacement[1] = 50.0;
  return DataBaseSetSegmens(kUnit, DEVICE_LEVEL, n, 499) >= 0 && WriteDeviceWorkRecord(kUnit, n, 1, 1, 1) >= 0;
}

int MakeCommonPlans() {
  const std::string project = std::string(kProjects) + "Demo.All\\Demo.Let";
  if (DataBaseUnitOpen(kUnit, project.c_str(), 1) < 0) return 1;
  const FieldHeaderRecord header = PlannedFieldHeader("ME000", "Common plans");
  const bool headed = DataBaseSegmensWrite(kUnit, 2, kCommonPlansField, 1, &header, sizeof header) >= 0;
  DataBaseUnitClose(kUnit);
  if (!headed) return 1;

  CreateDirectoryA(kCommonPlansFolder, nullptr);
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!NewStore(kCommonPlansStore, fieldLevels, "FieldData for Brinvexo STROVAN V100L")) return 1;
  std::vector<MountingPlaceRecord> places = {CommonPlansPlace(1, 1, 0, "K1"), CommonPlansPlace(2, 2, 2, "K2"),
                                             CommonPlansPlace(3, 2, 0, "K3"), CommonPlansPlace(4, 4, 0, "K4"),
                                             CommonPlansPlace(5, 0, 0, "K5")};
  snprintf(places[1].panel_names[2], sizeof places[1].panel_names[2], "Old");
  TerminalStripList strips;
  memset(&strips, 0, sizeof strips);
  memcpy(strips.version, "V10.0", 6);
  if (!StorePlanTables(places, EmptyBusWires(), strips, kCommonPlansStore)) return 1;

  const CommonPlansDevice devices[] = {{2, 1, 1}, {2, 2, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 5}};
  if (DataBaseUnitOpen(kUnit, kCommonPlansStore, 1) < 0) return 1;
  bool ok = true;
  for (const MountingPlaceRecord& p : places)
    ok = ok && DataBaseSetSegmens(kUnit, 1, p.list_element, kCommonPlansPlaceSegments) >= 0;
  const int count = static_cast<int>(sizeof devices / sizeof devices[0]);
  for (int n = 1; n <= count && ok; ++n) ok = StoreCommonPlansDevice(n, devices[n - 1]);
  common::DeviceModelState& s = common::Devices();
  s = common::DeviceModelState();
  s.codeCount = 1;
  s.codes[0] = DesignationCodeEntry();
  s.codes[0].groupElement = 1;
  snprintf(s.codes[0].code, sizeof s.codes[0].code, "Q");
  s.groupCount = count;
  for (int n = 1; n <= count; ++n) {
    DesignationGroupItem& item = s.group[n - 1];
    item = DesignationGroupItem();
    item.device = n;
    item.place = devices[n - 1].place;
    item.panel = devices[n - 1].panel;
    snprintf(item.designation, sizeof item.designation, "Q%i", n);
  }
  ok = ok && WriteGroupIndexTable(kUnit) >= 0 && WriteDeviceGroupItems(kUnit, 1) >= 0;
  DataBaseUnitClose(kUnit);
  return ok ? 0 : 1;
}

}  // namespace

// After SchemoraMakeFacility: 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeCommonPlans(void) { return MakeCommonPlans(); }
// ---- End of the facility's common plans ----

// ---- A second holder of the circuit module's library ----
// The runs of a module closed and opened again while its library stays loaded: "Hold" takes one
// more reference of "Schemora.Dll", so that the module's close does not unload it and its next
// start finds the globals of the load before; "Release" gives that reference back (the module's
// own close then unloads it as usual). 0 done, 1 when the library is not there.
extern "C" __attribute__((visibility("default"))) int SchemoraHoldModuleLibrary(void) {
  return LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Schemora.Dll") ? 0 : 1;
}
extern "C" __attribute__((visibility("default"))) int SchemoraReleaseModuleLibrary(void) {
  HMODULE module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Schemora.Dll");
  if (!module) return 1;
  FreeLibrary(module);
  FreeLibrary(module);
  return 0;
}
// ---- End of the second holder ----

// The terminal accessory conversion of an upgrade (see terminal_accessories.h).
#include "upgrade/terminal_accessories.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "core/projexa_state.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

// Carries the accessory codes of a facility's terminal database over to the central library's
// numbering. The database is opened on a fixed unit, and for up to three makers the item codes,
// then the type codes, then the settings record are read from it. Converted codes go to a separate
// store for each maker, which is opened at the first write and closed when that maker's pass ends.
// Elements in that store are addressed by the new numbers, not the old ones.
constexpr int kItemLevel = 3;
constexpr int kTypeLevel = 2;
constexpr int kAccessorySegment = 5;
constexpr int kNotOpenedMessage = 92;
const char* const kMakers[] = {"Weidmuller", "WAGO", "Phoenix_Contact"};

std::string FacilityFile(const std::string& file) {
  const SystemStateBlock* s = SystemState();
  if (!s) return std::string();
  // The folder field may fill its array without a closing zero, so the length is bounded by the
  // array size.
  const std::string projects(s->projects_folder, strnlen(s->projects_folder, sizeof s->projects_folder));
  std::string path = projects + CurrentProjectName() + ".All\\" + file;
  // 259 characters and the closing zero make 260, the Windows MAX_PATH.
  if (path.size() > 259) path.resize(259);
  return path;
}

// A code is converted when its three numbers are above 0 and the central library finds it.
bool ConvertCode(const AccessoryCode& code, int makerNumber, ConvertedAccessory& out) {
  // Cleared first, so that each failing return leaves an all-zero entry in the caller's array.
  memset(&out, 0, sizeof out);
  if (code.maker <= 0 || code.type <= 0 || code.item <= 0) return false;
  // The library call gets addresses and puts the new numbers in place of the old, so it works on
  // copies and the caller's code stays as read.
  short maker = code.maker, type = code.type, item = code.item;
  ManufacturerRef ref;
  memset(&ref, 0, sizeof ref);
  if (!GetAccessoryManufacturerFrom_V910(&maker, &type, &item, makerNumber, &ref)) return false;
  out.code = {maker, type, item};
  memcpy(out.makerName, ref.name, sizeof out.makerName);
  out.value = ref.version;
  return true;
}

// The maker's store, opened (and created) once on the first write of a maker's conversion.
struct MakerStore {
  const char* maker;
  int unit = -1;
  bool tried = false;
  bool Open() {
    if (!tried) {
      // Set before the attempt: a failed open is remembered and not tried again for this maker.
      tried = true;
      unit = OpenTerminalDataStateStore(maker, 1);
    }
    return unit >= 0;
  }
  // Closes the unit on each way out of the conversion, the early returns included.
  ~MakerStore() {
    if (unit >= 0) DataBaseUnitClose(unit);
  }
};

}  // namespace

// Maker 2 gives 14 * 2 - 12 = 16 and maker 3 gives 30; other numbers fall back to element 2.
int MakerSettingsElement(int makerNumber) { return makerNumber == 2 || makerNumber == 3 ? 14 * makerNumber - 12 : 2; }

// Returns 1 when the caller may use the buffer. An element or unit below 1 also gives 1, with the
// buffer zeroed, so its codes simply do not convert. A stored length other than the asked one
// gives 0: twelve item codes must be exactly 72 bytes, two type codes 12.
int ReadTerminalAccessorySegment(int unit, int element, int level, void* out, int size) {
  memset(out, 0, static_cast<size_t>(size));
  if (element < 1 || unit < 1) return 1;
  int count = 0;
  if (DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) < 0 || count < kAccessorySegment) return 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, kAccessorySegment, out, size, &length) < 0) return 0;
  return length == size ? 1 : 0;
}

void WriteTerminalAccessorySegment(int unit, int element, int level, const void* data, int size) {
  if (element < 1) return;
  int count = 0;
  DataBaseGetSegmens(unit, level, element, &count, nullptr, 0);
  // Only ever raises the count to 5; an element that already has more segments keeps them.
  if (count < kAccessorySegment) DataBaseSetSegmens(unit, level, element, kAccessorySegment);
  DataBaseSegmensWrite(unit, level, element, kAccessorySegment, data, size);
}

int OpenTerminalDataStateStore(const char* maker, int create) {
  if (!maker || !maker[0]) return -1;
  const std::string path = FacilityFile(std::string(maker) + "-Terminal.Term");
  const int unit = GetFirstFreeUnit();
  // The terminal database's own unit 12 lies outside the accepted range.
  if (unit < 17 || unit > 127) return -1;
  // Must come before the open: a missing file is an expected case here, answered by creating the
  // store or returning -1.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path.c_str(), 1) < 0) {
    if (!create) return -1;
    const short levels[] = {2, 0, 4096, 8192, 0};
    if (DataBaseUnitNewOpen(unit, path.c_str(), levels) < 0) return -1;
    // Element 1 carries the signature; element 2 needs two segments because the settings record
    // goes into its second.
    if (DataBaseSetSegmens(unit, 0, 1, 1) < 0 || DataBaseSetSegmens(unit, 0, 2, 2) < 0 ||
        DataBaseNameWrite(unit, 0, 1, kTerminalDataStateSignature) < 0) {
      DataBaseUnitClose(unit);
      return -1;
    }
  }
  // One byte more than is read, so the text stays closed by a zero for the comparison.
  char name[45] = {0};
  if (DataBaseNameRead(unit, 0, 1, name, 44) < 0) {
    // A name that cannot be read says nothing about the store: it is kept.
    DataBaseUnitClose(unit);
    return -1;
  }
  if (strcmp(name, kTerminalDataStateSignature) == 0) return unit;
  DataBaseUnitClose(unit);
  SystemLogMap("Terminal data state store of another version deleted", path.c_str());
  DeleteFileA(path.c_str());
  return -1;
}

int ConvertMakerTerminalAccessories(const char* maker, int makerNumber) {
  MakerStore store{maker};
  // Terminal items: every conversion pair of the maker.
  int oldType = -1, oldItem = -1, newType = 0, newItem = 0;
  // The four numbers are handed over by address and carry the position from one call to the next;
  // both old numbers start at -1.
  while (GetTerminalFromProject(&oldType, &oldItem, &newType, &newItem, makerNumber)) {
    AccessoryCode codes[kItemAccessories];
    if (!ReadTerminalAccessorySegment(kTerminalDatabaseUnit, oldItem, kItemLevel, codes, sizeof codes)) continue;
    ConvertedAccessory converted[kItemAccessories];
    bool any = false;
    // The |= does not short-circuit, so all twelve slots are converted and each keeps its
    // position, zeroed where its code failed.
    for (int i = 0; i < kItemAccessories; ++i) any |= ConvertCode(codes[i], makerNumber, converted[i]);
    if (!any) continue;
    if (!store.Open()) return 0;
    WriteTerminalAccessorySegment(store.unit, newItem, kItemLevel, converted, sizeof converted);
  }
  // The maker settings record and the two terminal types it names.
  MakerSettingsRecord settings;
  memset(&settings, 0, sizeof settings);
  int length = 0;
  DataBaseSegmensRead(kTerminalDatabaseUnit, 0, MakerSettingsElement(makerNumber), 2, &settings, sizeof settings,
                      &length);
  // Without a complete 9-byte record there are no type references to follow; items written above
  // stay in the store.
  if (length != static_cast<int>(sizeof settings)) return 0;
  // Pointers to the fields, so that the new type numbers land in the record that is saved at the
  // end.
  for (int16_t* reference : {&settings.firstType, &settings.secondType}) {
    if (*reference <= 0) continue;
    AccessoryCode codes[kTypeAccessories];
    if (!ReadTerminalAccessorySegment(kTerminalDatabaseUnit, *reference, kTypeLevel, codes, sizeof codes)) continue;
    ConvertedAccessory converted[kTypeAccessories];
    bool any = false;
    int16_t type = 0;
    // The reference keeps the type number of the last code that converted.
    for (int i = 0; i < kTypeAccessories; ++i)
      if (ConvertCode(codes[i], makerNumber, converted[i])) {
        any = true;
        type = converted[i].code.type;
      }
    *reference = type;
    if (!any) continue;
    if (!store.Open()) return 0;
    WriteTerminalAccessorySegment(store.unit, *reference, kTypeLevel, converted, sizeof converted);
  }
  // Opens the store even if no code converted, since the settings record is saved regardless.
  if (!store.Open()) return 0;
  // The value is not carried over; the flag is saved as read, and so is a reference that was not
  // above 0.
  settings.value = 0;
  if (DataBaseSetSegmens(store.unit, 0, 2, 2) < 0) return 0;
  DataBaseSegmensWrite(store.unit, 0, 2, 2, &settings, sizeof settings);
  return 0;
}

int ConvertProjectTerminalAccessories() {
  const Ond* ond = TheOnd();
  // Tested before the file is touched, so a single-line project reports success without needing a
  // terminal database.
  if (ond && ond->single_line_project_kind >= 1) return 0;
  const std::string path = FacilityFile("Sorkapoc.Msf");
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(kTerminalDatabaseUnit, path.c_str(), 0) < 0) {
    char data[160];
    snprintf(data, sizeof data, "Sorkapocs tartoz\xe9k be\xe1ll\xedt\xe1sok konvert\xe1l\xe1shoz. L\xe9tes\xedtm\xe9ny=%s",
             CurrentProjectName());
    SystemLogMap("Sorkapocs adatb\xe1zis megnyit\xe1s: [L001]", data);
    // A facility without a terminal database has nothing to convert; one whose database is there
    // but does not open would be passed over for good once the upgrade signs the store.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;
    StrovanBoxQuestion(MainWindow(), Resources(), kNotOpenedMessage, path.c_str(), 16, 0);
    return 1;
  }
  const int makers = GetTerminalManufacturerNumber(kTerminalDatabaseUnit, nullptr);
  // Maker numbers count from 1 and the name table from 0; the bound of 3 keeps a larger count from
  // the database inside the table.
  for (int i = 1; i <= makers && i <= 3; ++i) ConvertMakerTerminalAccessories(kMakers[i - 1], i);
  DataBaseUnitClose(kTerminalDatabaseUnit);
  return 0;
}

}  // namespace projexa

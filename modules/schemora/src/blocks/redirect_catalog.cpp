// The redirection catalogue and the remembered redirections (see redirect_catalog.h).
#include "redirect_catalog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <tabulon.h>

#include "blocks/block_data.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/xml/xml_file.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

// Levels of the element stores. The first two are read from the circuit symbol stores, the other
// two from the master device store.
constexpr int kSymbolLevel = 1, kFrameLevel = 2, kTypeLevel = 3, kDataLevel = 4;
// Upper end of the scan in ElementCount; it is also the largest number that fits the 16-bit fields
// in which the entries keep frames, owners and symbol targets.
constexpr int kMaxElement = 32767;
// These lines are written at the head of the two remembered files. ReadRemembered uses them only
// when it creates a file and does not compare them when it reads one.
const char kDevicesComment[] = "Brinvexo STROVAN: Block Devices ReDirect: V9.04.150401";
const char kSymbolsComment[] = "Brinvexo STROVAN: Block Symbols ReDirect: V9.04.150401";
const char kSection[] = "Blocks";
// One row per dialog, always point x, point y, size x, size y. The load relies on that order: an
// even column is limited by the screen width, an odd one by the height, and columns 0 and 1 are
// the position.
const char* const kPlacementKeys[3][4] = {{"Point-S.X", "Point-S.Y", "Size-S.X", "Size-S.Y"},
                                          {"Point-D.X", "Point-D.Y", "Size-D.X", "Size-D.Y"},
                                          {"Point-P.X", "Point-P.Y", "Size-P.X", "Size-P.Y"}};

// Asks for the number of segments alone, with no buffer. An error counts as no segments, so an
// unreadable element is treated like an absent one.
bool HasSegments(int unit, int level, int element) {
  int count = 0;
  return DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) >= 0 && count > 0;
}

// The elements a level can hold: its capacity, or the last element there is for a level without one.
int ElementCount(int unit, int level) {
  int capacity = 0;
  if (GetHiearcElems(unit, level, &capacity) >= 0 && capacity > 0) return capacity;
  // Numbers may have gaps, so the scan can't stop at the first missing element: with 1, 2 and 7
  // present the answer is 7. That costs a check for every possible number, which is why the
  // capacity is asked for first.
  int last = 0;
  for (int n = 1; n <= kMaxElement; ++n)
    if (DataBaseCheck(unit, level, n) == 0) last = n;
  return last;
}

std::string TemplatePath(const char* file) {
  const ApplDllVezMu* host = Host();
  // The install root is a fixed-size field, so its length is bounded in case it fills the field
  // without a terminator. No separator is added, so the root has to end with one; without a host
  // the path is relative.
  const std::string root = host ? std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) : "";
  return root + "ZarvoWin32\\Template\\" + file;
}

// A blank entry (valid 0, frame -1) comes back for a store that is not there or a number without
// data, so callers can fill fixed positions without testing first. The offset moves a frame number
// into the joint numbering: frame 3 of the certified store becomes kRedirectOwnFrames + 3.
RedirectSymbolEntry ReadSymbolEntry(int unit, int number, int frameOffset) {
  RedirectSymbolEntry e;
  memset(&e, 0, sizeof e);
  e.frame = -1;
  if (unit < 0 || !HasSegments(unit, kSymbolLevel, number)) return e;
  e.valid = 1;
  DataBaseNameRead(unit, kSymbolLevel, number, e.name, sizeof e.name);
  int frame = -1;
  if (GetSymbolFrameNumber(unit, number, &frame) == 0 && frame > 0) e.frame = static_cast<int16_t>(frame + frameOffset);
  return e;
}

// Adds the frames of one store behind those already listed. The symbols have to be loaded before,
// because only a frame that some symbol refers to gets its name and record; the others are added
// blank to keep the numbering, up to the highest frame with data.
void AppendFrames(int unit, int firstSymbol, int offset) {
  RedirectCatalog& c = Catalog();
  int highest = 0;
  const int capacity = unit >= 0 ? ElementCount(unit, kFrameLevel) : 0;
  for (int n = 1; n <= capacity; ++n)
    if (HasSegments(unit, kFrameLevel, n)) highest = n;
  for (int n = 1; n <= highest; ++n) {
    RedirectFrameEntry e;
    memset(&e, 0, sizeof e);
    const int wanted = offset + n;
    const bool used = std::any_of(c.symbols.begin() + std::min<size_t>(firstSymbol, c.symbols.size()), c.symbols.end(),
                                  [wanted](const RedirectSymbolEntry& s) { return s.frame == wanted; });
    if (used) {
      e.used = 1;
      DataBaseNameRead(unit, kFrameLevel, n, e.name, sizeof e.name);
      ReadSymbolFrameRecord(unit, n, &e.frame);
    }
    c.frames.push_back(e);
  }
  // The store's own frames are filled up to their full range, so that the first certified frame
  // follows at position kRedirectOwnFrames, where the shifted symbol frames expect it.
  if (offset == 0 && c.frames.size() < static_cast<size_t>(kRedirectOwnFrames)) {
    RedirectFrameEntry empty;
    memset(&empty, 0, sizeof empty);
    c.frames.resize(kRedirectOwnFrames, empty);
  }
}

// Reads a remembered file's items: "<item N>" then "<To N/>" sets the target of the current item.
template <class Target>
void ReadRemembered(const char* path, const char* comment, const char* const* sections, int sectionCount,
                    const char* const* items, Target target, const int* sizes) {
  // A missing file is created with its header, comment and empty sections, and no target is set. A
  // failure on the way is not reported; the lists simply keep their zero targets.
  if (!xml::XmlFileExists(path)) {
    if (xml::Open(path) != 0) return;
    bool ok = xml::Header() == 0 && xml::Comment(comment) == 0;
    for (int s = 0; ok && s < sectionCount; ++s) ok = xml::Begin(sections[s], "") == 0 && xml::End(sections[s], 1) == 0;
    xml::Close();
    return;
  }
  int write = 0;
  if (xml::OpenRead(path, &write) != 0) return;
  char name[64], attributes[xml::kRawSize];
  int end = 0, kind = -1, current = 0;
  while (xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes) == 0) {
    // Applies to the item opened last. Without a valid one it is skipped, and a second one within
    // the same item replaces the first.
    if (strcmp(name, "To") == 0) {
      int32_t n = 0;
      if (kind >= 0 && current > 0 && xml::GetXmlIntAttribute(attributes, "N", &n, 0, INT32_MIN, INT32_MAX))
        target(kind, current, std::clamp<int32_t>(n, 1, std::max(1, sizes[kind])));
      continue;
    }
    if (end) {
      // The end of the last section ends the reading. Any other end forgets the current item, so a
      // target standing outside an item changes nothing.
      if (strcmp(name, sections[sectionCount - 1]) == 0) break;
      kind = -1;
      current = 0;
      continue;
    }
    for (int k = 0; k < sectionCount; ++k)
      if (strcmp(name, items[k]) == 0) {
        int32_t n = 0;
        kind = -1;
        // The size test comes first because clamp needs an upper bound of at least 1. A number
        // outside the list is moved to its nearest end: with 512 entries, 600 is read as 512. An
        // item without a readable number leaves kind at -1, so its target is skipped.
        if (sizes[k] > 0 && xml::GetXmlIntAttribute(attributes, "N", &n, 0, INT32_MIN, INT32_MAX)) {
          kind = k;
          current = std::clamp<int32_t>(n, 1, sizes[k]);
        }
      }
  }
  xml::Close();
}

// Writes one redirection as an item element with a To element inside, both numbered from 1: entry
// 12 redirected to 40 gives N 12 on the item and N 40 on To. The attribute buffer serves both and
// is emptied in between. Returns 0 when all was written.
int WriteItem(const char* item, int number, int target) {
  char a[64] = "", value[16];
  snprintf(value, sizeof value, "%i", number);
  xml::AddAttrib(a, "N", value, sizeof a);
  if (xml::Begin(item, a) != 0) return 1;
  a[0] = 0;
  snprintf(value, sizeof value, "%i", target);
  xml::AddAttrib(a, "N", value, sizeof a);
  if (xml::BeginEmpty("To", a) != 0) return 1;
  return xml::End(item, 1);
}

}  // namespace

// Both copies of the placements start as unset, so the read values and the current ones agree
// until something is loaded or moved.
RedirectCatalog::RedirectCatalog() {
  for (auto& group : placements)
    for (int32_t& v : group) v = kPlacementUnset;
  memcpy(placementsRead, placements, sizeof placements);
}

RedirectCatalog& Catalog() {
  static RedirectCatalog catalog;
  return catalog;
}

// The path is built again on each call from the host's present install root. The pointer holds
// until the next call of this function; the symbols path has a string of its own, so both can be
// used together.
const char* RememberedDevicesPath() {
  static std::string path;
  path = TemplatePath("BlocksDevices.Block");
  return path.c_str();
}
const char* RememberedSymbolsPath() {
  static std::string path;
  path = TemplatePath("BlocksSymbols.Block");
  return path.c_str();
}

// ---- Opening and closing ----

int OpenRedirectCatalog() {
  RedirectCatalog& c = Catalog();
  // Opening twice does no harm: the second call returns at once and keeps the targets changed
  // since the first.
  if (c.open) return 0;
  c.generalTable.assign(kRedirectGeneralTableBytes, 0);
  int length = 0;
  // A circuit symbol store that is not open keeps the catalogue closed without a message.
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  // This read also tests whether the symbol store is open. On an error the code goes back to the
  // caller, the table is emptied and the catalogue stays closed, so a later call can try again.
  const int read = DataBaseSegmensRead(common::kCircuitSymbolUnit, 0, 1, 1, c.generalTable.data(), kRedirectGeneralTableBytes, &length);
  if (read < 0) {
    c.generalTable.clear();
    return read;
  }
  // Symbols come before frames, since the frame list marks what the symbols use. The result of the
  // device lists is not asked for: the catalogue also opens without a master device store.
  LoadRedirectSymbolList();
  LoadSymbolFrameList();
  LoadDeviceTypeLists();
  LoadBlockDialogPlacements();
  c.open = true;
  return 0;
}

void CloseRedirectCatalog() {
  RedirectCatalog& c = Catalog();
  if (!c.open) return;
  // Each file is rewritten only if a target differs from the one loaded: 5 changed to 9 is saved,
  // 5 changed to 9 and back is not. Types and datas share one file, so a change in either writes
  // both. All of this must happen before the lists are cleared below.
  if (std::any_of(c.symbols.begin(), c.symbols.end(), [](const RedirectSymbolEntry& e) { return e.target != e.loadedTarget; }))
    SaveRememberedSymbolRedirects();
  if (std::any_of(c.types.begin(), c.types.end(), [](const RedirectTypeEntry& e) { return e.target != e.loadedTarget; }) ||
      std::any_of(c.datas.begin(), c.datas.end(), [](const RedirectDataEntry& e) { return e.target != e.loadedTarget; }))
    SaveRememberedDeviceRedirects();
  SaveBlockDialogPlacements();
  c.types.clear();
  c.datas.clear();
  c.symbols.clear();
  c.frames.clear();
  c.symbolPoints.clear();
  c.boxPoints.clear();
  c.rows.clear();
  c.generalTable.clear();
  c.open = false;
}

// ---- The lists ----

void LoadRedirectSymbolList() {
  RedirectCatalog& c = Catalog();
  c.symbols.clear();
  const int own = ElementCount(common::kCircuitSymbolUnit, kSymbolLevel);
  for (int n = 1; n <= own && n <= kRedirectOwnSymbols; ++n) c.symbols.push_back(ReadSymbolEntry(common::kCircuitSymbolUnit, n, 0));
  RedirectSymbolEntry empty;
  memset(&empty, 0, sizeof empty);
  empty.frame = -1;
  // The own part always has kRedirectOwnSymbols entries, however few the store holds, so that
  // certified symbol n is number kRedirectOwnSymbols + n. Without a certified store the second
  // half is filled with blank entries and the numbering stays the same.
  c.symbols.resize(kRedirectOwnSymbols, empty);
  const int certified = common::CertifiedSymbolUnit();
  for (int n = 1; n <= kRedirectOwnSymbols; ++n)
    c.symbols.push_back(ReadSymbolEntry(certified, n, kRedirectOwnFrames));
  // Read over the whole list, so that a remembered certified target (2049..4096) is kept as it is.
  LoadRememberedSymbolRedirects();
}

void LoadSymbolFrameList() {
  RedirectCatalog& c = Catalog();
  c.frames.clear();
  AppendFrames(common::kCircuitSymbolUnit, 0, 0);
  AppendFrames(common::CertifiedSymbolUnit(), kRedirectOwnSymbols, kRedirectOwnFrames);
}

// Copies what the redirection needs out of the master device store and closes it again, so later
// look-ups work from memory. The lists are emptied before the store is opened; if that fails they
// stay empty and the negative code is returned.
int LoadDeviceTypeLists() {
  RedirectCatalog& c = Catalog();
  c.types.clear();
  c.datas.clear();
  c.symbolPoints.clear();
  c.boxPoints.clear();
  const std::string path = std::string(common::MasterDataFolder()) + "Keszulek.Msf";
  // Without a master device store the lists stay empty and no device gets a target.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  const int opened = DataBaseUnitOpen(kMasterDeviceUnit, path.c_str(), 0);
  if (opened < 0) return opened;
  const int types = ElementCount(kMasterDeviceUnit, kTypeLevel);
  for (int n = 1; n <= types; ++n) {
    RedirectTypeEntry e;
    memset(&e, 0, sizeof e);
    if (HasSegments(kMasterDeviceUnit, kTypeLevel, n)) {
      DataBaseNameRead(kMasterDeviceUnit, kTypeLevel, n, e.name, sizeof e.name);
      // The two reads fill the shared connect point lists, used here as a work area for one type
      // after another. Their counts are set to 0 at the end, so the last type's points don't stay
      // behind as if someone had loaded them.
      ReadDeviceSymbolConnectPoints(kMasterDeviceUnit, n);
      ReadDeviceBoxConnectPoints(kMasterDeviceUnit, n);
      const DeviceConnectPointList& symbols = common::DeviceConnectPoints();
      const BoxConnectPointList& boxes = common::BoxConnectPoints();
      // The counts are limited to the size of the shared arrays before anything is copied from
      // them.
      e.symbolPointCount = static_cast<int16_t>(std::clamp<int>(symbols.count, 0, DEVICE_CONNECT_POINTS_MAX));
      e.boxPointCount = static_cast<int16_t>(std::clamp<int>(boxes.count, 0, BOX_CONNECT_POINTS_MAX));
      // The points of all types lie one behind another in a common store, each type keeping its
      // start and count. If the first type has 3 points and the second 2, the second starts at 3.
      e.firstSymbolPoint = static_cast<int32_t>(c.symbolPoints.size());
      e.firstBoxPoint = static_cast<int32_t>(c.boxPoints.size());
      c.symbolPoints.insert(c.symbolPoints.end(), symbols.items, symbols.items + e.symbolPointCount);
      c.boxPoints.insert(c.boxPoints.end(), boxes.items, boxes.items + e.boxPointCount);
      e.valid = 1;
    }
    c.types.push_back(e);
  }
  RedirectTypeEntry emptyType;
  memset(&emptyType, 0, sizeof emptyType);
  // The list is filled up to a minimum length with entries that are not valid. They have no name
  // or points, but they do count in the range a remembered target is held to.
  if (c.types.size() < static_cast<size_t>(kRedirectMinTypes)) c.types.resize(kRedirectMinTypes, emptyType);
  const int datas = ElementCount(kMasterDeviceUnit, kDataLevel);
  for (int n = 1; n <= datas; ++n) {
    RedirectDataEntry e;
    memset(&e, 0, sizeof e);
    if (HasSegments(kMasterDeviceUnit, kDataLevel, n)) {
      DataBaseNameRead(kMasterDeviceUnit, kDataLevel, n, e.name, sizeof e.name);
      int16_t owner = 0;
      int length = 0;
      // The owner type is taken only when the segment has exactly the length of a 16-bit number
      // and names a type the store can hold; otherwise it stays 0, and the data entry is still
      // valid.
      if (DataBaseSegmensRead(kMasterDeviceUnit, kDataLevel, n, 2, &owner, sizeof owner, &length) >= 0 &&
          length == static_cast<int>(sizeof owner) && owner > 0 && owner <= types)
        e.owner = owner;
      e.valid = 1;
    }
    c.datas.push_back(e);
  }
  // Runs once both lists have their final length, because the numbers in the file are limited by
  // it.
  LoadRememberedDeviceRedirects();
  DataBaseUnitClose(kMasterDeviceUnit);
  common::DeviceConnectPoints().count = 0;
  common::BoxConnectPoints().count = 0;
  return 0;
}

// ---- The remembered redirections ----

void LoadRememberedDeviceRedirects() {
  RedirectCatalog& c = Catalog();
  if (c.types.empty() && c.datas.empty()) return;
  static const char* const sections[] = {"Devices", "Datas"};
  static const char* const items[] = {"Device", "Data"};
  const int sizes[] = {static_cast<int>(c.types.size()), static_cast<int>(c.datas.size())};
  ReadRemembered(RememberedDevicesPath(), kDevicesComment, sections, 2, items,
                 [&c](int kind, int n, int target) {
                   // The target and its loaded copy are set together, so a redirection just read
                   // does not count as a change when the catalogue is closed.
                   if (kind == 0) c.types[n - 1].target = c.types[n - 1].loadedTarget = target;
                   else c.datas[n - 1].target = c.datas[n - 1].loadedTarget = target;
                 },
                 sizes);
}

void LoadRememberedSymbolRedirects() {
  RedirectCatalog& c = Catalog();
  if (c.symbols.empty()) return;
  static const char* const sections[] = {"Symbols"};
  static const char* const items[] = {"Symbol"};
  const int sizes[] = {static_cast<int>(c.symbols.size())};
  ReadRemembered(RememberedSymbolsPath(), kSymbolsComment, sections, 1, items,
                 [&c](int, int n, int target) {
                   c.symbols[n - 1].target = c.symbols[n - 1].loadedTarget = static_cast<int16_t>(target);
                 },
                 sizes);
}

// Writes the whole file anew with the entries that have a target. A withdrawn redirection
// disappears by being left out. After the first failed write the rest is skipped, but the file is
// still closed; 0 means that everything, the closing included, went well.
int SaveRememberedDeviceRedirects() {
  const RedirectCatalog& c = Catalog();
  if (xml::Open(RememberedDevicesPath()) != 0) return 1;
  bool ok = xml::Header() == 0 && xml::Comment(kDevicesComment) == 0 && xml::Begin("Devices", "") == 0;
  for (size_t i = 0; ok && i < c.types.size(); ++i)
    if (c.types[i].target > 0) ok = WriteItem("Device", static_cast<int>(i + 1), c.types[i].target) == 0;
  ok = ok && xml::End("Devices", 1) == 0 && xml::Begin("Datas", "") == 0;
  for (size_t i = 0; ok && i < c.datas.size(); ++i)
    if (c.datas[i].target > 0) ok = WriteItem("Data", static_cast<int>(i + 1), c.datas[i].target) == 0;
  ok = ok && xml::End("Datas", 1) == 0;
  return xml::Close() == 0 && ok ? 0 : 1;
}

int SaveRememberedSymbolRedirects() {
  const RedirectCatalog& c = Catalog();
  if (xml::Open(RememberedSymbolsPath()) != 0) return 1;
  bool ok = xml::Header() == 0 && xml::Comment(kSymbolsComment) == 0 && xml::Begin("Symbols", "") == 0;
  for (size_t i = 0; ok && i < c.symbols.size(); ++i)
    if (c.symbols[i].target > 0) ok = WriteItem("Symbol", static_cast<int>(i + 1), c.symbols[i].target) == 0;
  ok = ok && xml::End("Symbols", 1) == 0;
  return xml::Close() == 0 && ok ? 0 : 1;
}

// ---- Dialog placements ----

void LoadBlockDialogPlacements() {
  RedirectCatalog& c = Catalog();
  // Read once per run. Closing the catalogue does not reset the flag, so on the next opening the
  // values in memory hold, not those of the ini file.
  if (c.placementsLoaded) return;
  const int32_t limit[2] = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  for (int d = 0; d < 3; ++d)
    for (int k = 0; k < 4; ++k) {
      int32_t value = kPlacementUnset, fallback = kPlacementUnset;
      ReadUserIniInt(kSection, kPlacementKeys[d][k], &value, &fallback, kPlacementUnset, std::max(limit[k % 2], 0));
      // The device dialog keeps a point left of or above the screen; every other negative value is unset.
      if (value < 0 && !(d == 1 && k < 2)) value = kPlacementUnset;
      c.placements[d][k] = c.placementsRead[d][k] = value;
    }
  c.placementsLoaded = true;
}

void SaveBlockDialogPlacements() {
  RedirectCatalog& c = Catalog();
  for (int d = 0; d < 3; ++d)
    for (int k = 0; k < 4; ++k) WriteUserIniInt(kSection, kPlacementKeys[d][k], c.placementsRead[d][k], c.placements[d][k]);
  // What was just written becomes the new comparison state, so the next save compares with it and
  // not with the values first read.
  memcpy(c.placementsRead, c.placements, sizeof c.placements);
}

// ---- Device rows ----

void BuildDeviceRedirectRows() {
  RedirectCatalog& c = Catalog();
  // Cleared before the test for devices, so a block without any doesn't keep the rows of the block
  // before it.
  c.rows.clear();
  const BlockDataRecords& d = BlockData();
  if (!d.devices || d.devices->count <= 0) return;
  auto row = [&c](int device, int contained, const char* letters, int type, int data, bool ownMaker) {
    BlockDeviceRow r;
    r.device = device;
    r.contained = contained;
    // Three letters are copied and the terminator is added here, so the source needs none within
    // those three.
    memcpy(r.letters, letters, 3);
    r.letters[3] = 0;
    r.storedType = static_cast<int16_t>(type);
    r.storedData = static_cast<int16_t>(data);
    if (ownMaker) {
      // A device with its own maker reference is only marked; the remembered targets are not
      // looked up for it, even if its type number has one.
      r.kind = 0x80;
    } else {
      // The stored number counts from 1 and may be 0 or lie beyond the catalogue, for instance
      // when no master store was found; then the row gets no remembered target.
      if (type >= 1 && type <= static_cast<int>(c.types.size()) && c.types[type - 1].target > 0)
        r.manualType = static_cast<int16_t>(c.types[type - 1].target);
      if (data >= 1 && data <= static_cast<int>(c.datas.size()) && c.datas[data - 1].target > 0)
        r.manualData = static_cast<int16_t>(c.datas[data - 1].target);
    }
    c.rows.push_back(r);
  };
  for (int i = 0; i < d.devices->count && i < kBlockDevices; ++i) {
    const BlockDeviceEntry* e = d.devices->entries[i];
    if (!e) continue;
    const DeviceWorkRecord& w = e->work[0];
    // The maker reference of a device (its type's certified store) holds for what it contains too.
    const bool ownMaker = w.typeSource[0] != 0;
    // The device itself has -1 as its contained number. Its contained devices follow up to the
    // first empty type reference: device 4 with two of them gives (4, -1), (4, 0) and (4, 1).
    row(i, -1, w.designationCode, w.typeReference, w.nominalReference, ownMaker);
    for (int n = 0; n < DEVICE_SUB_DEVICES && w.subTypeReferences[n] > 0; ++n)
      row(i, n, w.designationCode, w.subTypeReferences[n], w.subSecondReferences[n], ownMaker);
  }
}

// ---- Look-ups ----

void GetDeviceTypeName(int type, char* out) {
  // For an unknown or invalid type the output is left untouched, so the caller should set it
  // beforehand. Otherwise the whole name field is copied, and the buffer must be as large as that
  // field.
  const RedirectCatalog& c = Catalog();
  if (!out || type < 1 || type > static_cast<int>(c.types.size()) || !c.types[type - 1].valid) return;
  memcpy(out, c.types[type - 1].name, sizeof c.types[0].name);
}

void GetDeviceDataName(int data, char* out) {
  const RedirectCatalog& c = Catalog();
  if (!out || data < 1 || data > static_cast<int>(c.datas.size()) || !c.datas[data - 1].valid) return;
  memcpy(out, c.datas[data - 1].name, sizeof c.datas[0].name);
}

// The type's run of the store into the shared list (its count and items), the list cleared first.
template <class List, class Item>
void LoadPointsOfType(int type, List& list, const std::vector<Item>& store, int16_t RedirectTypeEntry::*count,
                      int32_t RedirectTypeEntry::*first) {
  const RedirectCatalog& c = Catalog();
  // An unknown type thus leaves an empty list, not the points of the type asked for before.
  memset(&list, 0, sizeof list);
  if (type < 1 || type > static_cast<int>(c.types.size()) || !c.types[type - 1].valid) return;
  const RedirectTypeEntry& e = c.types[type - 1];
  // The two member pointers choose between the symbol and the box run of the entry. With start 3
  // and count 2, items 3 and 4 of the store become items 0 and 1 of the list; the count was
  // limited to the list's size when the types were loaded.
  list.count = e.*count;
  std::copy(store.begin() + e.*first, store.begin() + e.*first + e.*count, list.items);
}

// Overwrites the shared list that other code reads its connect points from, so the points of the
// last type asked for are the ones that hold.
void LoadSymbolConnectPointsOfType(int type) {
  LoadPointsOfType(type, common::DeviceConnectPoints(), Catalog().symbolPoints, &RedirectTypeEntry::symbolPointCount,
                   &RedirectTypeEntry::firstSymbolPoint);
}

void LoadBoxConnectPointsOfType(int type) {
  LoadPointsOfType(type, common::BoxConnectPoints(), Catalog().boxPoints, &RedirectTypeEntry::boxPointCount,
                   &RedirectTypeEntry::firstBoxPoint);
}

}  // namespace schemora

// The device store's tree (see device_tree.h).
#include "devices/device_tree.h"

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "shell/element_records.h"

namespace datora {

namespace {

// Holds one process-wide tree state and moves child lists between its working buffers and the
// record database. A list is a block of bytes, a tag followed by fixed-size entries, and the level
// number picks layout, buffer and selection field, so one set of functions serves all five levels.
// A list belongs to the element chosen one level up, so that choice must be set before the list is
// read or written. Appending and removing change memory alone until a list write follows, while a
// move between parents works on private buffers and writes in a fixed order. The label and
// attribute functions at the end go through the same state.
DeviceTreeState& T() { return DeviceTree(); }

// Byte layout of one kind of list. tagBytes is also the offset of the first entry, and bufferBytes
// covers the whole struct with its scratch slot, so it is the size to clear or allocate.
struct ListKind {
  const char* tag;
  int tagBytes;
  int entryBytes;
  int bufferBytes;
};
// The tag lengths count the terminating zero: "NameList_V10.0" has 14 characters and takes 15
// bytes, "NominalList_V10.0" has 17 and takes 18. With 15 the entries begin at an odd offset,
// which is why their numbers are copied with memcpy instead of being read through a pointer.
const ListKind kNameKind = {kNameListTag, 15, sizeof(DeviceNameEntry), sizeof(DeviceNameList)};
const ListKind kTypeKind = {kTypeListTag, 15, sizeof(DeviceTypeEntry), sizeof(DeviceTypeList)};
const ListKind kNominalKind = {kNominalListTag, 18, sizeof(NominalEntry), sizeof(NominalList)};

// The kind of the list of a level's entries (the list lives in the owner one level up).
const ListKind& KindOf(int level) {
  // Main groups, groups and device names share one entry layout, so levels 0 to 2 all fall through
  // to the name kind.
  return level == kNominals ? kNominalKind : level == kDeviceTypes ? kTypeKind : kNameKind;
}

// The pointers are null until someone attaches the buffers, so callers test the result. A level
// outside 0 to 3 yields the nominal buffer; the row checks of the callers turn such levels away
// through DeviceListCount, which is 0 for them.
void* BufferOf(int level) {
  switch (level) {
    case kMainGroups: return T().mainGroups;
    case kDeviceGroups: return T().groups;
    case kDeviceNames: return T().names;
    case kDeviceTypes: return T().types;
    default: return T().nominals;
  }
}

// Plain arithmetic without a range check: row 2 of a type list lies at 15 + 2 * entryBytes. Row
// kDeviceListEntries is a valid argument too, being the scratch slot that RemoveEntryFromList
// uses.
uint8_t* EntryAt(void* buffer, int level, int row) {
  const ListKind& kind = KindOf(level);
  return static_cast<uint8_t*>(buffer) + kind.tagBytes + static_cast<size_t>(row) * kind.entryBytes;
}

// The level and element number of the owner of a level's list.
int OwnerLevel(int level) { return level == kMainGroups ? 0 : level - 1; }

// The nominal level has no name field of its own and would get the type's name here, so it must
// not be passed in.
char* NameField(int level) {
  DeviceSelectionRecord& s = T().selection;
  switch (level) {
    case kMainGroups: return s.mainGroupName;
    case kDeviceGroups: return s.groupName;
    case kDeviceNames: return s.deviceNameText;
    default: return s.typeName;
  }
}

// The level indexes the array directly, so callers check its range first. They copy through the
// pointer with memcpy, which asks nothing of the field's alignment.
int16_t* ElementField(int level) {
  DeviceSelectionRecord& s = T().selection;
  int16_t* fields[5] = {&s.mainGroup, &s.group, &s.deviceName, &s.deviceType, &s.nominal};
  return fields[level];
}

}  // namespace

// The state is built on the first call, so code running during static initialisation can already
// use it.
DeviceTreeState& DeviceTree() {
  static DeviceTreeState state;
  return state;
}

bool IsLabelSet(const char* label) { return label && label[0] && label[0] != '?'; }

// Counts set labels wherever they stand, not just a leading run: {"A", "?", "C"} gives 2.
int DefinedLabelCount(const char (*labels)[kDeviceLabelBytes]) {
  int count = 0;
  for (int i = 0; i < 3; ++i) count += IsLabelSet(labels[i]) ? 1 : 0;
  return count;
}

// Keeps number and name of a level in step. An element below 1 is stored as -1 with the
// placeholder text, and a valid element without a name gets the placeholder as well. Lists and
// lower levels are left alone; ClearBelow is the call for those.
void SetCurrentDeviceElement(int level, int element, const char* name) {
  if (level < kMainGroups || level > kNominals) return;
  int16_t value = static_cast<int16_t>(element < 1 ? -1 : element);
  memcpy(ElementField(level), &value, sizeof value);
  // Must return before NameField, which would hand out the type's name field and overwrite it.
  if (level == kNominals) return;
  const char* placeholder = level == kDeviceTypes ? kNoTypeText : kNothingText;
  common::CopyFieldText(NameField(level), kDeviceNameBytes, element < 1 || !name ? placeholder : name,
                        kDeviceNameBytes - 1);
}

void ResetDeviceSelection() {
  DeviceTreeState& t = T();
  t.selection.state = 255;
  // The whole buffer is zeroed, tag included. That loses nothing for a later write, because the
  // list write is given the tag from the ListKind and not from the buffer.
  for (int level = kMainGroups; level <= kNominals; ++level) {
    SetCurrentDeviceElement(level, -1, nullptr);
    t.counts[level] = 0;
    if (void* buffer = BufferOf(level)) memset(buffer, 0, static_cast<size_t>(KindOf(level).bufferBytes));
  }
  for (auto& value : t.selection.values) common::CopyFieldText(value, kDeviceValueBytes, kNothingText, 20);
  t.terminalProperty = 0;
  t.typeFlags = 0;
  t.nominalFlags = 0;
  char* code = common::ElementRecords().code;
  // The code lives in the shared element records, so it is reset separately; zeroing first leaves
  // no tail of the old code behind the "?".
  memset(code, 0, ARTICLE_CODE_BYTES);
  code[0] = '?';
}

// The level itself keeps its element and list. ClearBelow(kDeviceTypes) empties just the nominal
// level, while ClearBelow(kDeviceGroups) empties names, types and nominals.
void ClearBelow(int level) {
  DeviceTreeState& t = T();
  for (int below = level + 1; below <= kNominals; ++below) {
    SetCurrentDeviceElement(below, -1, nullptr);
    t.counts[below] = 0;
    if (void* buffer = BufferOf(below)) memset(buffer, 0, static_cast<size_t>(KindOf(below).bufferBytes));
  }
  // Values, article code and nominal flags describe the chosen nominal datum, so they go whenever
  // the nominal level is among those cleared.
  if (level < kNominals) {
    for (auto& value : t.selection.values) common::CopyFieldText(value, kDeviceValueBytes, kNothingText, 20);
    t.nominalFlags = 0;
    memset(t.dataValues, 0, sizeof t.dataValues);
    char* code = common::ElementRecords().code;
    memset(code, 0, ARTICLE_CODE_BYTES);
    code[0] = '?';
  }
  // These two belong to the chosen type and therefore survive when the type level is the one kept.
  if (level < kDeviceTypes) {
    t.terminalProperty = 0;
    t.typeFlags = 0;
  }
}

// Main groups hang under the fixed root element 1. For the other levels the answer follows the
// current selection, so changing the parent's selection redirects the next list read or write.
int ListOwner(int level) {
  if (level == kMainGroups) return 1;
  return CurrentDeviceElement(level - 1);
}

int CurrentDeviceElement(int level) {
  if (level < kMainGroups || level > kNominals) return -1;
  int16_t value = 0;
  memcpy(&value, ElementField(level), sizeof value);
  return value;
}

// An out-of-range level counts as an empty list, which lets callers ask for level + 1 or loop over
// rows without a check of their own.
int DeviceListCount(int level) { return level < 0 || level > kNominals ? 0 : T().counts[level]; }

// The element number is the first two bytes of an entry. The count check also rejects bad levels,
// for which BufferOf alone would give the nominal buffer.
int16_t EntryElement(int level, int row) {
  void* buffer = BufferOf(level);
  if (!buffer || row < 0 || row >= DeviceListCount(level)) return -1;
  int16_t element = 0;
  memcpy(&element, EntryAt(buffer, level, row), sizeof element);
  return element;
}

std::string EntryName(int level, int row) {
  void* buffer = BufferOf(level);
  if (!buffer || row < 0 || row >= DeviceListCount(level)) return std::string();
  // The text follows the two-byte number. Its length is bounded by the field width, so a field
  // filled to the last byte without a zero does not run on into the flags or the next entry.
  const char* text = reinterpret_cast<const char*>(EntryAt(buffer, level, row) + 2);
  const size_t width = level == kNominals ? kDeviceNominalTextBytes : kDeviceNameBytes;
  return std::string(text, strnlen(text, width));
}

// Name entries hold no flags, so levels 0 to 2 answer 0. For the other two the offset comes from
// the struct, since their text fields may differ in width.
int32_t EntryFlags(int level, int row) {
  if ((level != kDeviceTypes && level != kNominals) || row < 0 || row >= DeviceListCount(level)) return 0;
  int32_t flags = 0;
  const size_t at = level == kNominals ? offsetof(NominalEntry, lifeFlags) : offsetof(DeviceTypeEntry, lifeFlags);
  memcpy(&flags, EntryAt(BufferOf(level), level, row) + at, sizeof flags);
  return flags;
}

int RowOfElement(int level, int element) {
  // An unchosen level is -1, and this guard keeps it from matching an entry whose number is also
  // -1.
  if (element < 1) return -1;
  for (int row = 0; row < DeviceListCount(level); ++row)
    if (EntryElement(level, row) == element) return row;
  return -1;
}

int ReadDeviceListOf(int level, int owner, void* buffer) {
  const ListKind& kind = KindOf(level);
  if (!buffer) return -1;
  // Cleared before the owner is checked, so the caller never sees entries of an earlier owner,
  // even when the result is -1.
  memset(buffer, 0, static_cast<size_t>(kind.bufferBytes));
  if (owner < 1) return -1;
  int count = 0;
  const int result = DataNameListBE_Version(T().unit, OwnerLevel(level), kind.bufferBytes, kind.entryBytes,
                                            kDeviceListEntries, buffer, owner, &count, kind.tag, kind.tagBytes);
  if (result < 0 || count < 0) {
    memset(buffer, 0, static_cast<size_t>(kind.bufferBytes));
    return -1;
  }
  // Rows from kDeviceListEntries on are not list entries, so a larger stored count is cut to what
  // the buffer can hold.
  return count > kDeviceListEntries ? kDeviceListEntries : count;
}

// The count drops to 0 before the read and stays there on failure. A failed read and an empty list
// look alike afterwards; a caller that must tell them apart uses ReadDeviceListOf.
void ReadDeviceList(int level) {
  void* buffer = BufferOf(level);
  T().counts[level] = 0;
  if (!buffer) return;
  const int count = ReadDeviceListOf(level, ListOwner(level), buffer);
  T().counts[level] = count < 0 ? 0 : count;
}

int WriteDeviceListOf(int level, int owner, void* buffer, int count) {
  const ListKind& kind = KindOf(level);
  // A count of 0 is allowed and stores an empty list, which is what removing the last child needs.
  if (!buffer || owner < 1 || count < 0 || count > kDeviceListEntries) return -1;
  return DataNameListKI_Version(T().unit, OwnerLevel(level), kind.entryBytes, buffer, owner, count, kind.tag,
                                kind.tagBytes);
}

int WriteDeviceList(int level) { return WriteDeviceListOf(level, ListOwner(level), BufferOf(level), DeviceListCount(level)); }

// An unreadable stamp and a stamp without flags both give 0, so the result cannot serve as a test
// that the element exists.
int32_t ReadLifeFlags(int level, int element) {
  if (element < 1) return 0;
  ElementTimeRecord record;
  if (ReadElementTimeStamp(T().unit, level, element, level == kNominals ? kNominalStampSegment : kTypeStampSegment,
                           &record) < 0)
    return 0;
  int32_t flags = 0;
  memcpy(&flags, &record.lifecycleFlags, sizeof flags);
  return flags;
}

// The elements' own name records are the source and the names in the list are copies. An entry
// whose name cannot be read stays in the list with placeholder text, so its number is not lost.
// Because the list is written at the end, this also stores entries just added by
// AppendDeviceEntry.
int RefreshListNames(int level) {
  void* buffer = BufferOf(level);
  if (!buffer) return -1;
  for (int row = 0; row < DeviceListCount(level); ++row) {
    uint8_t* entry = EntryAt(buffer, level, row);
    const int element = EntryElement(level, row);
    char* text = reinterpret_cast<char*>(entry + 2);
    const int width = level == kNominals ? kDeviceNominalTextBytes : kDeviceNameBytes;
    char name[kDeviceNominalTextBytes + 1] = {0};
    if (element < 1 || DataBaseNameRead(T().unit, level, element, name, width) < 0) {
      if (level == kNominals)
        JoinNominalValues(name, kNothingText, kNothingText, kNothingText, 3);
      else
        common::CopyFieldText(name, sizeof name, level == kDeviceTypes ? kNoTypeText : kNothingText, width - 1);
    }
    // The field is cleared over its full width and at most width - 1 bytes are copied, so no old
    // text remains and the last byte stays zero.
    memset(text, 0, static_cast<size_t>(width));
    memcpy(text, name, strnlen(name, static_cast<size_t>(width) - 1));
    if (level == kDeviceTypes || level == kNominals) {
      const int32_t flags = ReadLifeFlags(level, element);
      // The life flags follow the text directly, at 2 + width from the start of the entry.
      memcpy(entry + 2 + width, &flags, sizeof flags);
    }
  }
  // A write that fails has been reported by the store; the list is read back so that what the
  // editor shows is what is stored.
  const int result = WriteDeviceList(level);
  if (result < 0) ReadDeviceList(level);
  return result;
}

int RefreshMainGroupListNames() { return RefreshListNames(kMainGroups); }
int RefreshGroupListNames() { return RefreshListNames(kDeviceGroups); }
int RefreshNameListNames() { return RefreshListNames(kDeviceNames); }
int RefreshTypeListNames() { return RefreshListNames(kDeviceTypes); }
int RefreshNominalListTexts() { return RefreshListNames(kNominals); }

int StampDeviceStore(HWND window) {
  return StampMasterDataSignature(window, T().unit, kDeviceConversionLevel, common::kDeviceSignature);
}

// Claims an element number, gives it its segments and then links it to its parent. It enters no
// list and writes no name; the caller does both, or the element cannot be reached through the
// tree.
int CreateDeviceElement(int level, int parent) {
  const int unit = T().unit;
  int element = -1;
  // The search for a main group starts at 2 because element 1 is the root.
  int result = DataBaseFirstEmpty(unit, level, level == kMainGroups ? 2 : 1, &element);
  if (result < 0) return result;
  if (element < 1) return -1;
  if ((result = DataBaseSetSegmens(unit, level, element, kSegmentsAtCreation[level])) < 0) return result;
  // Main groups get no parent link, since ListOwner answers 1 for them without looking.
  if (level != kMainGroups) {
    const int16_t owner = static_cast<int16_t>(parent);
    if ((result = DataBaseSegmensWrite(unit, level, element, kParentSegment, &owner, sizeof owner)) < 0) return result;
  }
  return element;
}

bool AppendDeviceEntry(int level, int element, const char* name) {
  void* buffer = BufferOf(level);
  int& count = T().counts[level];
  if (!buffer || count >= kDeviceListEntries) return false;
  uint8_t* entry = EntryAt(buffer, level, count);
  // Zeroing the entry sets its life flags to 0 and terminates the text, of which at most width - 1
  // bytes are copied below.
  memset(entry, 0, static_cast<size_t>(KindOf(level).entryBytes));
  const int16_t number = static_cast<int16_t>(element);
  memcpy(entry, &number, sizeof number);
  if (name)
    memcpy(entry + 2, name,
           strnlen(name, static_cast<size_t>(level == kNominals ? kDeviceNominalTextBytes : kDeviceNameBytes) - 1));
  ++count;
  return true;
}

// Works on the buffer and count it is given and does not touch the state, so it serves the working
// lists and private copies alike; the caller stores the new count. With 4 entries and the element
// in row 1, positions 2 and 4 (counted from 1) are passed to the move, row 3 is cleared and 3 is
// returned.
int RemoveEntryFromList(int level, void* buffer, int count, int element) {
  const ListKind& kind = KindOf(level);
  if (!buffer || count < 1) return -1;
  for (int row = 0; row < count; ++row) {
    int16_t number = 0;
    memcpy(&number, EntryAt(buffer, level, row), sizeof number);
    if (number != element) continue;
    // The entry goes to the end through the scratch slot behind the last entry, then drops off.
    MoveRecordInArray(static_cast<uint8_t*>(buffer) + kind.tagBytes, kind.entryBytes, row + 1, count,
                      EntryAt(buffer, level, kDeviceListEntries));
    memset(EntryAt(buffer, level, count - 1), 0, static_cast<size_t>(kind.entryBytes));
    memset(EntryAt(buffer, level, kDeviceListEntries), 0, static_cast<size_t>(kind.entryBytes));
    return count - 1;
  }
  return -1;
}

// Each record-database call is a transaction of its own, so the move writes in the order that
// never loses the element: the target's list with the element appended, then the element's
// parent link, and only then the source list without it. A failure before the last write leaves
// the element in its source list (and perhaps also listed in the target, which a later refresh of
// that list shows); it is never in no list at all.
int MoveDeviceElement(HWND window, int level, int element, const char* name, int sourceParent, int targetParent) {
  // Main groups are excluded because the root is their one possible parent, and the nominal level
  // is excluded as well.
  if (level < kDeviceGroups || level > kDeviceTypes || element < 1 || sourceParent < 1 || targetParent < 1) return -1;
  const ListKind& kind = KindOf(level);
  // Private buffers for both lists, so the working lists keep their content whatever happens here;
  // the caller reads them again afterwards.
  std::vector<uint8_t> target(static_cast<size_t>(kind.bufferBytes));
  const int targetCount = ReadDeviceListOf(level, targetParent, target.data());
  if (targetCount < 0) return -1;
  // An entry of the element itself in the target is what an interrupted move left: the move goes
  // on from there instead of listing the element twice.
  bool listed = false;
  for (int row = 0; row < targetCount; ++row) {
    int16_t number = 0;
    memcpy(&number, EntryAt(target.data(), level, row), sizeof number);
    if (number == element) {
      listed = true;
      // Skips the name test for the element's own entry, which would otherwise be reported as a
      // name clash with itself.
      continue;
    }
    if (name && strncmp(reinterpret_cast<const char*>(EntryAt(target.data(), level, row) + 2), name, kDeviceNameBytes) == 0)
      return 816;
  }
  // An element already listed needs no free slot, so an interrupted move can be finished even when
  // the target is full.
  if (!listed && targetCount >= kDeviceListEntries) return 133;
  std::vector<uint8_t> source(static_cast<size_t>(kind.bufferBytes));
  const int sourceCount = ReadDeviceListOf(level, sourceParent, source.data());
  if (sourceCount < 1) return -1;
  int sourceRow = -1;
  for (int row = 0; row < sourceCount && sourceRow < 0; ++row) {
    int16_t number = 0;
    memcpy(&number, EntryAt(source.data(), level, row), sizeof number);
    if (number == element) sourceRow = row;
  }
  // Last check before the first write: up to here a return leaves the store as it was.
  if (sourceRow < 0) return -1;
  // The entry as the source list holds it (name and life flags), appended to the target.
  if (!listed) {
    memcpy(EntryAt(target.data(), level, targetCount), EntryAt(source.data(), level, sourceRow),
           static_cast<size_t>(kind.entryBytes));
    if (WriteDeviceListOf(level, targetParent, target.data(), targetCount + 1) < 0) return -1;
  }
  // Written also when the target already listed the element, because the earlier attempt may have
  // stopped between the list and this link.
  const int16_t parent = static_cast<int16_t>(targetParent);
  if (DataBaseSegmensWrite(T().unit, level, element, kParentSegment, &parent, sizeof parent) < 0) return -1;
  const int left = RemoveEntryFromList(level, source.data(), sourceCount, element);
  if (left < 0 || WriteDeviceListOf(level, sourceParent, source.data(), left) < 0) return -1;
  StampDeviceStore(window);
  return 0;
}

void RemoveNameCodeIndexEntry(int deviceName) { RemoveNameCodeEntry(T().unit, deviceName); }

// Fills the stored labels even when the read reports an error, so the labels always end up as text
// or "?". The label read's error is returned first; a failure of the extended names counts just
// for a real device name, not for a number below 1.
int LoadElementAttributeTexts_Datora(int unit, int deviceName) {
  DeviceTreeState& t = T();
  const int result = ReadAttributeTexts(unit, deviceName);
  for (int i = 0; i < 3; ++i) {
    const char* label = common::ElementRecords().attributes.texts[i];
    common::CopyFieldText(t.storedLabels[i], kDeviceLabelBytes, label[0] ? label : "?", kDeviceLabelBytes - 1);
  }
  const int names = ReadNameExtendedAttributeNames(unit, deviceName, t.dataNames);
  return result < 0 ? result : names < 0 && deviceName >= 1 ? names : 0;
}

int WriteNameAttributes(int unit, int deviceName) {
  if (deviceName < 1) return -1;
  int segments = 0;
  DataBaseGetSegmens(unit, kDeviceNames, deviceName, &segments, nullptr, 0);
  // Without a third segment there is no place for the labels, and that counts as done, not as an
  // error.
  if (segments < 3) return 0;
  // The write below is given no text, just unit and element, so the labels have to be in the
  // shared record first.
  for (int i = 0; i < 3; ++i)
    common::CopyFieldText(common::ElementRecords().attributes.texts[i], kDeviceLabelBytes, T().storedLabels[i],
                          kDeviceLabelBytes - 1);
  return WriteAttributeTexts(unit, deviceName);
}

bool IsTaggableAttributeName(const char* name) {
  if (!name) return true;
  // Bounded by the field width, so a name filling its field is fine, and bytes behind the
  // terminating zero are not searched. A null name passes.
  const size_t chars = strnlen(name, DEVICE_DATA_NAME_BYTES);
  return !memchr(name, '<', chars) && !memchr(name, '>', chars);
}

int WriteNameExtendedAttributes(int unit, int deviceName) {
  if (deviceName < 1) return -1;
  // A name is written into the tagged text as it stands, so a "<" or ">" in it would change what
  // the text means when it is read back: such a table is refused whole before anything is added.
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
    if (!IsTaggableAttributeName(T().dataNames[i])) return -1;
  int segments = 0;
  DataBaseGetSegmens(unit, kDeviceNames, deviceName, &segments, nullptr, 0);
  // The names go to segment 5, so an element with 3 segments is extended to 5 first; one with 5 or
  // more is left as it is.
  if (segments < 5 && DataBaseSetSegmens(unit, kDeviceNames, deviceName, 5) < 0) return 1;
  char text[DEVICE_DATA_ROWS * 59 + 25];
  // The two-dimensional array is one contiguous block, so the first row and the row width are
  // enough to reach all rows.
  const int length = BuildTaggedRows(text, sizeof text, "Attributs", "Attrib", T().dataNames[0], DEVICE_DATA_ROWS,
                                     DEVICE_DATA_NAME_BYTES);
  if (length < 0) return -1;
  return DataBaseSegmensWrite(unit, kDeviceNames, deviceName, 5, text, length);
}

}  // namespace datora

namespace datora {

// Compares the typed text with the stored label, then applies the dependency between the three
// fields. The labels change in place, and the caller redraws the fields flagged in showQuestion.
LabelEditResult ApplyLabelEdit(char (*labels)[kDeviceLabelBytes], int field, const char* text, bool showQuestion[3]) {
  for (int i = 0; i < 3; ++i) showQuestion[i] = false;
  if (field < 0 || field > 2 || !text) return kLabelUnchanged;
  char typed[kDeviceLabelBytes] = {0};
  common::CopyFieldText(typed, sizeof typed, text, kDeviceLabelBytes - 1);
  // Compared after the cut to field length, so typing beyond the limit behind an otherwise equal
  // label is no change.
  if (strncmp(typed, labels[field], kDeviceLabelBytes) == 0) return kLabelUnchanged;
  const bool set = IsLabelSet(typed);
  // Flags a field before overwriting it, and just when it held a label; one that shows "?" already
  // needs no redraw.
  auto clear = [&](int i) {
    if (IsLabelSet(labels[i])) showQuestion[i] = true;
    common::CopyFieldText(labels[i], kDeviceLabelBytes, "?", 1);
  };
  if (field == 0) {
    if (set) {
      memcpy(labels[0], typed, sizeof typed);
    } else {
      // Has to be read before the next line replaces the label.
      const bool wasSet = IsLabelSet(labels[0]);
      common::CopyFieldText(labels[0], kDeviceLabelBytes, "?", 1);
      if (wasSet) {
        clear(1);
        clear(2);
      }
    }
    return kLabelChanged;
  }
  if (!IsLabelSet(labels[0]) || (field == 2 && !IsLabelSet(labels[1]))) {
    // Emptying a field that is locked anyway is harmless and passes silently. Typing a text there
    // is refused: with {"A", "?", "?"}, a text for field 2 fails because label 2 is unset.
    if (!set) return kLabelUnchanged;
    showQuestion[field] = true;
    return kLabelRefused;
  }
  if (set) {
    memcpy(labels[field], typed, sizeof typed);
  } else {
    const bool wasSet = IsLabelSet(labels[field]);
    common::CopyFieldText(labels[field], kDeviceLabelBytes, "?", 1);
    // Label 3 depends on label 2: with {"A", "B", "C"}, emptying field 1 leaves {"A", "?", "?"}
    // and flags field 2.
    if (field == 1 && wasSet) clear(2);
  }
  return kLabelChanged;
}

}  // namespace datora

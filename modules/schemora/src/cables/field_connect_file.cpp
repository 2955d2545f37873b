// The field connect cables file "Kabelok.000", its table and its list.
#include "cables/field_connect_file.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include <hubrix/messages.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_search_lists.h"
#include "cables/escape_key.h"
#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "cables/cable_state.h"
#include "frame/circuit_state.h"
#include "records/ond.h"

namespace schemora {

const char kFieldConnectHeader[] = "Brinvexo_STROVAN Field Connect Cables:V10.0";
const char kFieldConnectHeaderV900[] = "Brinvexo_STROVAN Field Connect Cables:V9.00";
const char kFieldConnectHeaderV840[] = "Brinvexo_STROVAN Field Connect Cables:V8.40";
// The assertions below tie each header text to the one width used for both reading and writing. A
// text of another length would shift the record count and the records behind it, so it stops the
// build.
static_assert(sizeof kFieldConnectHeader - 1 == kFieldConnectHeaderSize, "header width");
static_assert(sizeof kFieldConnectHeaderV900 - 1 == kFieldConnectHeaderSize, "header width");
static_assert(sizeof kFieldConnectHeaderV840 - 1 == kFieldConnectHeaderSize, "header width");

namespace {

constexpr int kRecordV840 = kFieldConnectRecordV840;
constexpr int kRecordV900 = kFieldConnectRecordV900;
constexpr int kCommandRebuild = 32112;
constexpr int kStopIcon = 16, kYesNo = 4, kYes = 6;

// The table, the list and the chosen field live in one instance, reached through the three
// accessor functions further down. Freeing the list or the table leaves filter as it is, so the
// chosen field outlives a reload.
struct Owner {
  FieldConnectTable table;
  FieldConnectList list;
  int filter = 0;
};
Owner& State() {
  static Owner owner;
  return owner;
}

// Without an Ond the flag reads as clear, and then SaveFieldConnectCables writes nothing.
bool RunFlagSet() {
  Ond* ond = common::Module().ond;
  return ond && ond->OperationRunFlag;
}
void ClearRunFlag() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}
// ESC polled on a window; the run flag of the long operation cleared by it.
bool EscapePressed(HWND owner) {
  // Without a window nothing is polled, so a caller passing null runs its loop to the end and
  // leaves the run flag alone.
  if (!owner || !PollEscapeKey(owner)) return false;
  ClearRunFlag();
  return true;
}

std::string Text(int id) {
  char text[512] = {};
  LoadStringA(Resources(), id, text, sizeof text);
  return text;
}
void FileMessage(HWND owner, int id, const char* path) {
  const std::string text = Text(id) + "\nFile: " + path;
  StrovanBoxQuestion(owner, nullptr, 0, text.c_str(), kStopIcon, 0);
}

void FieldConnectPath(char* path) { MakeFieldFilePath("Kabelok", ".000", path); }

int32_t ReadInt32(const uint8_t* p) {
  // Copied bytewise because the count sits at offset 43 of the image, which is not aligned for a
  // 32-bit read.
  int32_t v;
  memcpy(&v, p, sizeof v);
  return v;
}

// An older record brought to the current layout (everything not carried stays zero).
void UpgradeRecord(const uint8_t* old, int oldSize, FieldConnectRecord* out) {
  // Clearing first matters because the older records lack some fields and hold shorter texts.
  // CableType at byte 119 is not carried from either version and so stays 0.
  memset(out, 0, sizeof *out);
  uint8_t* n = reinterpret_cast<uint8_t*>(out);
  struct Move {
    int from, width, to;
  };
  // Each entry is source offset, width, target offset. {119, 13, 154} puts a 13-byte text into the
  // 25-byte TypeName, whose other 12 bytes stay zero. The entries read the old record up to byte
  // 225, its full V8.40 width, and fill the new one up to byte 284, where Optical begins.
  static const Move kV840[] = {{0, 4, 0},      {4, 1, 4},       {5, 1, 5},     {6, 2, 6},     {8, 108, 8},
                               {116, 3, 116},  {119, 13, 154},  {132, 16, 179}, {148, 4, 207}, {152, 8, 211},
                               {160, 31, 219}, {191, 17, 250},  {208, 1, 267}, {209, 8, 268}, {217, 8, 276}};
  // The part a V9.00 record has beyond the V8.40 one. The targets all lie inside Optical, from 284
  // to 821, and the sources end at byte 584 of the 616.
  static const Move kV900[] = {{225, 1, 284}, {226, 48, 285}, {274, 4, 333}, {278, 2, 337}, {280, 8, 339},
                               {288, 4, 347}, {292, 8, 351},  {300, 4, 359}, {340, 4, 419}, {412, 4, 544},
                               {448, 8, 613}, {456, 4, 621},  {460, 8, 625}, {468, 4, 633}, {580, 4, 818}};
  // Both older versions share these first 225 bytes. CoreBlockOffset is carried unchanged, since
  // it counts from the start of the file and not from the record.
  for (const Move& m : kV840) memcpy(n + m.to, old + m.from, m.width);
  if (oldSize >= kRecordV900)
    for (const Move& m : kV900) memcpy(n + m.to, old + m.from, m.width);
}

// A header entry carries just its kind and the source field (field number - 1). Its cable number
// stays 0, so code walking the list must test Kind before using an entry as a cable.
FieldConnectCable HeaderEntry(uint8_t sourceField) {
  FieldConnectCable header;
  header.Kind = kFieldConnectFieldHeader;
  header.SourceField = sourceField;
  return header;
}

// Copies the record's part of a cable. The cores and the two place numbers keep their defaults,
// and the reader fills them in afterwards.
FieldConnectCable CableEntry(const FieldConnectRecord& r) {
  FieldConnectCable e;
  e.Kind = kFieldConnectCableEntry;
  e.SourceField = r.SourceField;
  e.CableFieldIndex = r.CableFieldIndex;
  e.CableNumber = r.CableNumber;
  e.CableData = r.Data;
  return e;
}

}  // namespace

FieldConnectTable& FieldConnectTableState() { return State().table; }
FieldConnectList& FieldConnectListState() { return State().list; }
int& FieldConnectFieldFilter() { return State().filter; }

int RegisterFieldConnectCore(int sourceField, int cableField, int cableNumber, int core, int page, int column,
                             int row) {
  // Cable numbers end at 1022, the length of a cable block. The checks come before any indexing or
  // allocation, so a refused number leaves the table untouched.
  if (sourceField < 1 || sourceField > 255 || cableField < 1 || cableField > 255 || cableNumber < 1 ||
      cableNumber > kFieldConnectCables)
    return 1;
  FieldConnectTable& t = FieldConnectTableState();
  // The reference to the slot lets a new block be stored straight into the table. Source field 3,
  // cable field 1, cable 17 leads to sourceFields[2], cableFields[0], cables[16].
  FieldConnectFieldBlock*& fields = t.sourceFields[sourceField - 1];
  if (!fields) fields = new (std::nothrow) FieldConnectFieldBlock;
  if (!fields) return 1;
  FieldConnectCableBlock*& cables = fields->cableFields[cableField - 1];
  // A cable block takes over 3.6 million bytes, because each of its 1022 cables holds 126 cores of
  // 21 bytes besides its data. That is why blocks are made on demand, and without exceptions, so
  // that lack of memory returns 1.
  if (!cables) cables = new (std::nothrow) FieldConnectCableBlock;
  if (!cables) return 1;
  FieldConnectCable& cable = cables->cables[cableNumber - 1];
  // The cable is reset at its first registration alone. Later cores of the same cable add to the
  // record and keep the positions already stored.
  if (!cables->registered[cableNumber - 1]) {
    cables->registered[cableNumber - 1] = true;
    cable = FieldConnectCable();
    cable.SourceField = static_cast<uint8_t>(sourceField - 1);
    cable.CableFieldIndex = static_cast<uint8_t>(cableField - 1);
    cable.CableNumber = static_cast<int16_t>(cableNumber);
  }
  // The grid has 80 columns (0..79): column 80 would be framed and jumped to on the next row.
  if (core < 1 || core > kFieldConnectCores || page < 1 || page > 512 || column < 0 || column > 79 || row < 0 ||
      row > 49)
    return 1;
  // Just the position is written. Used, CoreName and the cable's data are left as they are, and
  // registering the same core again replaces its earlier position.
  FieldConnectCore& c = cable.Cores[core - 1];
  c.Page = static_cast<int16_t>(page);
  c.Column = static_cast<uint8_t>(column);
  c.Row = static_cast<uint8_t>(row);
  return 0;
}

// Visits the registered cables in ascending order of source field, cable field and cable number.
// With 3 cables from one source field and 2 from another, mode -1 returns 5, mode 0 returns 7, and
// mode 1 returns 5 while adding 7 entries to the list.
int WalkFieldConnectTable(HWND owner, int mode, int* firstField, FieldConnectRecord* records) {
  FieldConnectTable& t = FieldConnectTableState();
  FieldConnectList& list = FieldConnectListState();
  int count = 0;
  int lastField = -1;
  for (int s = 0; s < 255; ++s) {
    FieldConnectFieldBlock* fields = t.sourceFields[s];
    if (!fields) continue;
    for (int f = 0; f < 255; ++f) {
      FieldConnectCableBlock* cables = fields->cableFields[f];
      if (!cables) continue;
      // The 0 returned here looks the same as an empty table, so a caller has to check the run
      // flag to tell them apart. Entries that mode 1 has already appended stay in the list.
      if (EscapePressed(owner)) return 0;
      for (int n = 0; n < kFieldConnectCables; ++n) {
        if (!cables->registered[n]) continue;
        const FieldConnectCable& c = cables->cables[n];
        // The test sits inside the cable loop, so a source field whose blocks hold no registered
        // cable gets no header.
        if (s != lastField) {
          if (mode == 0) ++count;
          if (mode == 1) {
            list.entries.push_back(HeaderEntry(static_cast<uint8_t>(s)));
            ++list.count;
            if (FieldConnectFieldFilter() == 0) FieldConnectFieldFilter() = s + 1;
            if (firstField && *firstField <= 0) *firstField = s + 1;
          }
          lastField = s;
        }
        if (mode == 1) {
          FieldConnectCable e = c;
          e.Kind = kFieldConnectCableEntry;
          // Positions can be registered for core numbers above the cable's CoreCount. The list
          // copy zeroes those surplus cores, while the table keeps them.
          const int cores = c.CableData.CoreCount > kFieldConnectCores ? kFieldConnectCores : c.CableData.CoreCount;
          memset(e.Cores + cores, 0, sizeof(FieldConnectCore) * (kFieldConnectCores - cores));
          list.entries.push_back(e);
          ++list.count;
        }
        if (mode == 2 && records) {
          // Here count serves as the record index. It advances just for cables in this mode, so
          // the records lie without gaps in walking order, which the writer relies on.
          FieldConnectRecord& r = records[count];
          memset(&r, 0, sizeof r);
          r.SourceField = c.SourceField;
          r.CableFieldIndex = c.CableFieldIndex;
          r.CableNumber = c.CableNumber;
          r.Data = c.CableData;
        }
        ++count;
      }
    }
  }
  return count;
}

void FreeFieldConnectTable() {
  FieldConnectTable& t = FieldConnectTableState();
  // The cable blocks go first because their pointers are stored in the field block. Setting the
  // pointers to null lets a later registration build the levels anew and makes a second call do
  // nothing.
  for (FieldConnectFieldBlock*& fields : t.sourceFields) {
    if (!fields) continue;
    for (FieldConnectCableBlock*& cables : fields->cableFields) {
      delete cables;
      cables = nullptr;
    }
    delete fields;
    fields = nullptr;
  }
}

void FreeFieldConnectList() {
  FieldConnectList& list = FieldConnectListState();
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<FieldConnectCable>().swap(list.entries);
  list.count = 0;
}

int ReadFieldConnectImage(HWND owner, const uint8_t* data, size_t size, std::vector<FieldConnectCable>* out,
                          int* firstField) {
  *firstField = 0;
  if (size < static_cast<size_t>(kFieldConnectHeaderSize)) return 2;
  char header[kFieldConnectHeaderSize + 1] = {};
  memcpy(header, data, kFieldConnectHeaderSize);
  int recordSize = 0;
  // The header picks the record width, which sets the stride through the records and decides
  // whether they need upgrading.
  if (strcmp(header, kFieldConnectHeader) == 0) recordSize = sizeof(FieldConnectRecord);
  else if (strcmp(header, kFieldConnectHeaderV900) == 0) recordSize = kRecordV900;
  else if (strcmp(header, kFieldConnectHeaderV840) == 0) recordSize = kRecordV840;
  else return 2;
  const bool current = recordSize == static_cast<int>(sizeof(FieldConnectRecord));
  if (size < static_cast<size_t>(kFieldConnectRecordsAt)) return 2;
  const int32_t count = ReadInt32(data + kFieldConnectHeaderSize);
  // The count comes from the file: it is bounded by the records the file can hold before any
  // size is computed from it.
  if (count < 1 || static_cast<size_t>(count) > (size - kFieldConnectRecordsAt) / recordSize) return 2;
  const uint8_t* records = data + kFieldConnectRecordsAt;
  int lastField = -1;
  for (int i = 0; i < count; ++i) {
    // Stopping here keeps the entries already appended to out.
    if (EscapePressed(owner)) return 1;
    FieldConnectRecord r;
    if (current) memcpy(&r, records + static_cast<size_t>(i) * recordSize, sizeof r);
    else UpgradeRecord(records + static_cast<size_t>(i) * recordSize, recordSize, &r);
    try {
      // One pass appends at most two entries, a header and a cable. Making room for both here
      // means the later push_back calls do not allocate. With capacity 1024 and 1023 entries, 1025
      // exceeds 1024 and the capacity grows to 2048.
      if (out->size() + 2 > out->capacity()) out->reserve(out->capacity() + kFieldConnectListStep);
    } catch (const std::bad_alloc&) {
      return 1;
    }
    // lastField starts at -1, which no uint8_t equals, so the first record opens a header. Source
    // fields 2, 2, 4 give header, cable, cable, header, cable.
    if (r.SourceField != lastField) {
      out->push_back(HeaderEntry(r.SourceField));
      if (FieldConnectFieldFilter() == 0) FieldConnectFieldFilter() = r.SourceField + 1;
      // An older file leaves *firstField at 0, so ChooseFieldConnectField then falls back to the
      // current field.
      if (current && *firstField == 0) *firstField = r.SourceField + 1;
      lastField = r.SourceField;
    }
    // A core block past the end of the file, or more cores than an entry holds, ends the reading.
    const int cores = r.Data.CoreCount;
    const size_t bytes = static_cast<size_t>(cores) * sizeof(FieldConnectCore);
    // The order of the tests matters: a negative offset is refused before its cast, and an offset
    // beyond the file before the subtraction, which would otherwise wrap. Three cores need 63
    // bytes, so their block may start at size - 63 at the latest.
    if (cores > kFieldConnectCores || r.CoreBlockOffset < 0 || static_cast<size_t>(r.CoreBlockOffset) > size ||
        bytes > size - r.CoreBlockOffset)
      return 1;
    out->push_back(CableEntry(r));
    FieldConnectCable& e = out->back();
    memcpy(e.Cores, data + r.CoreBlockOffset, bytes);
    // -1 marks both ends as unmatched until ResolveFieldConnectPlaces finds a place for them.
    e.StartPlaceNo = e.EndPlaceNo = -1;
  }
  return 0;
}

void ResolveFieldConnectPlaces(HWND owner) {
  FieldConnectList& list = FieldConnectListState();
  const common::PlanDataState& plan = common::PlanData();
  // Runs up to list.count and not to the vector's size, so the count must be set before this call.
  for (int i = 0; i < list.count; ++i) {
    FieldConnectCable& e = list.entries[i];
    if (e.Kind != kFieldConnectCableEntry) continue;
    // ESC leaves this and the following entries with the place numbers they had.
    if (EscapePressed(owner)) return;
    for (int end = 0; end < 2; ++end) {
      const FieldConnectEnd& fe = end == 0 ? e.CableData.StartEnd : e.CableData.EndEnd;
      int32_t& placeNo = end == 0 ? e.StartPlaceNo : e.EndPlaceNo;
      for (int p = 0; plan.places && p < plan.placeCount; ++p) {
        const MountingPlaceRecord& place = plan.places[p];
        // A place has to lie in the field the end names, since equal designations may occur in
        // different fields. Places numbered below 1 are skipped.
        if (place.place_number < 1 || place.field_number != fe.PlaceField) continue;
        char name[64] = {};
        MakePlacePanelName(0, p + 1, 0, name);
        // Place may fill all 17 bytes without a terminator. The zeroed 18th byte ends the string
        // for strcmp.
        char stored[18] = {};
        memcpy(stored, fe.Place, sizeof fe.Place);
        if (strcmp(name, stored) == 0) {
          // The first match wins, and its 1-based number is stored. An end without a match keeps
          // its earlier value.
          placeNo = p + 1;
          break;
        }
      }
    }
  }
}

void ChooseFieldConnectField(HWND owner, int firstField) {
  // The field shown: the filter's field when it has cables in the list, else the first field
  // read, else the current field.
  const FieldConnectList& list = FieldConnectListState();
  int field = CurrentField();
  // A filter of 0 means no field is chosen yet. The current field is then shown and the filter
  // stays 0.
  if (int& filter = FieldConnectFieldFilter()) {
    MarkListedCableFields(true);
    bool has = false;
    // Header entries do not count, so a field needs at least one cable entry to be kept. With
    // filter 5 absent from the list and firstField 3, field 3 is shown and becomes the filter.
    for (const FieldConnectCable& e : list.entries) has |= e.Kind == kFieldConnectCableEntry && e.SourceField + 1 == filter;
    field = has ? filter : (firstField ? firstField : CurrentField());
    filter = field;
  }
  if (owner && field >= 1 && field <= 255) ShowCableSearchField(owner, field);
}

int LoadFieldConnectCables(HWND owner) {
  BeginWaitCursor();
  FreeFieldConnectList();
  FieldConnectList& list = FieldConnectListState();
  try {
    list.entries.reserve(kFieldConnectListStep);
  } catch (const std::bad_alloc&) {
    EndWaitCursor();
    return 1;
  }
  char path[MAX_PATH] = {};
  FieldConnectPath(path);
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  int firstField = 0;
  if (file == INVALID_HANDLE_VALUE) {
    EndWaitCursor();
    // The rebuild command is posted, not sent, so it is handled after this function has returned.
    // The list stays empty until then.
    if (StrovanBoxQuestion(owner, Resources(), 22526, "", kStopIcon, kYesNo) == kYes && owner)
      PostMessageA(owner, WM_COMMAND, kCommandRebuild, 0);
    return 0;
  }
  std::vector<uint8_t> image;
  const DWORD size = GetFileSize(file, nullptr);
  bool read = size != INVALID_FILE_SIZE;
  if (read) {
    try {
      image.resize(size);
    } catch (const std::bad_alloc&) {
      read = false;
    }
  }
  DWORD got = 0;
  // A short read counts as a failure. An empty file passes as read, and ReadFieldConnectImage then
  // turns it down for being shorter than the header.
  if (read && size > 0) read = ReadFile(file, image.data(), size, &got, nullptr) && got == size;
  CloseHandle(file);
  const int result = read ? ReadFieldConnectImage(owner, image.data(), image.size(), &list.entries, &firstField) : 2;
  // Set whatever the result, so after a stopped reading the entries read so far are still listed.
  // It must precede the place search, which loops up to this count.
  list.count = static_cast<int>(list.entries.size());
  // An entry cut short by the end of its core block is not counted.
  if (result == 0) ResolveFieldConnectPlaces(owner);
  // The list grows in steps of 1024 entries of over 3500 bytes each, so the unused tail is worth
  // handing back.
  list.entries.shrink_to_fit();

  ChooseFieldConnectField(owner, firstField);
  EndWaitCursor();
  return 0;
}

void MarkListedCableFields(bool fieldConnectTab) {
  uint8_t* marks = CableFieldMarks();
  // Starts at index 1 because the marks are indexed by field number. Field 255 gets no mark, hence
  // the tests against 254 below.
  memset(marks + 1, 0xFF, 254);
  if (!fieldConnectTab) {
    const PlaceCableList& places = PlaceCables();
    for (int i = 0; i < places.count; ++i)
      if (places.entries[i].Kind == kPlaceCableEntry && places.entries[i].CableFieldIndex + 1 <= 254)
        marks[places.entries[i].CableFieldIndex + 1] = 2;
    return;
  }
  for (const FieldConnectCable& e : FieldConnectListState().entries)
    if (e.Kind == kFieldConnectCableEntry && e.SourceField + 1 <= 254) marks[e.SourceField + 1] = 2;
}

void SaveFieldConnectCables(HWND owner) {
  // The run flag must be set before this function is called. The walk returns 0 both for an empty
  // table and after ESC, and the flag tells the two apart: an empty table is still written, as a
  // file with count 0.
  const int count = WalkFieldConnectTable(owner, -1, nullptr);
  if (!RunFlagSet()) return;
  char path[MAX_PATH] = {};
  FieldConnectPath(path);
  std::vector<FieldConnectRecord> records;
  std::vector<uint8_t> cores;
  try {
    records.resize(count);
  } catch (const std::bad_alloc&) {
    MessageBoxA(owner, "Memory Allocation Error:1", "ERROR", MB_OK | MB_ICONSTOP);
    return;
  }
  if (count > 0) WalkFieldConnectTable(owner, 2, nullptr, records.data());
  if (!RunFlagSet()) return;
  // The core blocks follow the records in record order; each record points at its own.
  FieldConnectTable& t = FieldConnectTableState();
  // Offsets count from the start of the file. With 2 records the first core block starts at 47 + 2
  // * 887 = 1821, and if that cable has 4 cores (84 bytes) the second starts at 1905.
  size_t at = kFieldConnectRecordsAt + static_cast<size_t>(count) * sizeof(FieldConnectRecord);
  int n = 0;
  // This must visit the cables in the same order as WalkFieldConnectTable, because records[n] was
  // filled there and gets its core block here.
  for (int s = 0; s < 255; ++s) {
    FieldConnectFieldBlock* fields = t.sourceFields[s];
    if (!fields) continue;
    for (int f = 0; f < 255; ++f) {
      FieldConnectCableBlock* cables = fields->cableFields[f];
      if (!cables) continue;
      if (EscapePressed(owner)) return;
      for (int k = 0; k < kFieldConnectCables && n < count; ++k) {
        if (!cables->registered[k]) continue;
        const FieldConnectCable& c = cables->cables[k];
        // The limited count goes into the record as well as into the block size. The reader stops
        // at a record with more than 126 cores, and the two must agree for the following offsets
        // to hold.
        const int coreCount = c.CableData.CoreCount > kFieldConnectCores ? kFieldConnectCores : c.CableData.CoreCount;
        records[n].Data.CoreCount = static_cast<uint8_t>(coreCount);
        records[n].CoreBlockOffset = static_cast<int32_t>(at);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(c.Cores);
        try {
          cores.insert(cores.end(), bytes, bytes + coreCount * sizeof(FieldConnectCore));
        } catch (const std::bad_alloc&) {
          MessageBoxA(owner, "Memory Allocation Error:1", "ERROR", MB_OK | MB_ICONSTOP);
          return;
        }
        at += coreCount * sizeof(FieldConnectCore);
        ++n;
      }
    }
  }
  // The new file is written beside the old one, which it replaces only when whole.
  common::AtomicFile out(path);
  if (!out.Create()) {
    FileMessage(owner, 22528, path);
    return;
  }
  const int32_t fileCount = count;
  // The writes follow the layout the offsets were computed for: header, count, records, core
  // blocks. The chain stops at the first failure, so Commit is reached after all of them
  // succeeded.
  if (!out.Write(kFieldConnectHeader, kFieldConnectHeaderSize) || !out.Write(&fileCount, sizeof fileCount) ||
      (count > 0 && !out.Write(records.data(), records.size() * sizeof(FieldConnectRecord))) ||
      (!cores.empty() && !out.Write(cores.data(), cores.size())) || !out.Commit()) {
    out.Discard();
    FileMessage(owner, 22529, path);
    ClearRunFlag();
  }
}

}  // namespace schemora

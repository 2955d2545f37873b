// Optical data: the five name lists of the certified optical database (fibre nature, fibre size,
// wavelength, connector type, connector nature) loaded once into the application record's block,
// the texts and tests of fibre and connector codes, the last choices of "Optical.ini", the list
// views of the choices and the optical data record of a cable.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/optical_terminals.h>
#include <hubrix/list_sorting.h>
#include <hubrix/qualified.h>
#include <tabulon.h>
#include <windows.h>

#include <commctrl.h>

#include "common/lists/list_control.h"
#include "core/core.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace hubrix {
namespace {

constexpr int kOpticalKind = 2;
constexpr int kListsElement = 2;
constexpr int kListHeader = 30;  // tag and count before the entries
constexpr int kCableLevel = 1;
constexpr int kCableOpticalSegment = 2;

struct ListRow {
  int segment;
  const char* tag;
  const char* key;
};
// Row order must match the enum below, because one index selects the row here, the name list in
// the application record and the entry in the state's choices. The tag must match what the segment
// carries, and the key becomes the entry name in "Optical.ini".
const ListRow kLists[OPTICAL_LISTS] = {
    {1, "Optical-Nature-V9.00", "Nature"},
    {2, "Optical-Size-V9.00", "Size"},
    {3, "Optical-Wave-V9.00", "Wave"},
    {4, "Optical-Jack-Type-V9.00", "Jack-Type"},
    {5, "Optical-Jack-Nature-V9.00", "Jack-Nature"},
};
// ReadLists walks a range of these values, so the three fibre lists and the two connector lists
// must each stay adjacent.
enum { kNature, kSize, kWave, kJackType, kJackNature };

OpticalNameList* Lists() { return TheOnd().optical_name_lists; }

// The state block; its keys and first numbers are set on first use.
OpticalState* State() {
  // An empty first key stands for a block not yet set up. The set-up zeroes each choice, including
  // its loaded and read marks, so every access goes through here first. Null comes back when the
  // record has no state block, and callers test for that.
  OpticalState* s = static_cast<OpticalState*>(TheOnd().optical_state);
  if (s && s->choices[0].key[0] == 0)
    for (int i = 0; i < OPTICAL_LISTS; ++i) {
      OpticalLastChoice& c = s->choices[i];
      memset(&c, 0, sizeof c);
      // Equal values mean nothing to save, so an untouched default of 1 is not written to the
      // file.
      c.current = c.stored = 1;
      CopySlot(c.key, sizeof c.key, kLists[i].key);
    }
  return s;
}

// The folder and the file name are joined without a separator, so the folder text must end with
// its own backslash. The precision of 64 bounds the read of the folder field.
void OpticalIniPath(char* out, int size) {
  const SystemStateBlock* s = TheOnd().system_state;
  snprintf(out, static_cast<size_t>(size), "%.64sOptical.ini", s ? s->centre_folder : "");
}

// The number is stored unchecked and returned even when there is no state block.
int SetCurrent(int list, int number) {
  if (OpticalState* s = State()) s->choices[list].current = number;
  return number;
}

// The name of the first entry with that number, "?" when none has it.
void NameOf(int list, int number, char* out, int size) {
  if (!out || size <= 0) return;
  const OpticalNameList* lists = Lists();
  const char* name = "?";
  if (lists) {
    const OpticalNameList& l = lists[list];
    // Clamping the count keeps the search inside the entry array whatever the list holds.
    int count = l.count < 0 ? 0 : l.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : l.count;
    for (int i = 0; i < count; ++i)
      if (l.entries[i].number == number) {
        name = l.entries[i].name;
        break;
      }
  }
  memset(out, 0, static_cast<size_t>(size));
  // An entry's name is at most its 64 bytes, terminated or not.
  for (int n = 0; n < size - 1 && n < 64 && name[n]; ++n) out[n] = name[n];
}

void Dashes(char* buffer, int size) {
  if (buffer && size > 0) snprintf(buffer, static_cast<size_t>(size), "-");
}

void Clear(char* buffer, int size) {
  if (buffer && size > 0) memset(buffer, 0, static_cast<size_t>(size));
}

// A code packs two signed 16-bit numbers: 0x00030002 gives Low 2 and High 3. A half of 0xFFFF
// becomes -1, so the callers' tests for values above 0 reject it.
int Low(int32_t code) { return static_cast<int16_t>(code & 0xFFFF); }
int High(int32_t code) { return static_cast<int16_t>((code >> 16) & 0xFFFF); }

void ReadLists(int unit, int first, int last) {
  OpticalNameList* lists = Lists();
  OpticalState* s = State();
  if (!lists || !s) return;
  // Each list gets its own loaded mark, so one failed list makes the next LoadOpticalDataBase open
  // the database again.
  for (int i = first; i <= last; ++i)
    s->choices[i].list_loaded = ReadOpticalData(unit, kLists[i].segment, &lists[i], kLists[i].tag) == 0 ? 1 : 0;
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

// Gives 1 without touching the database once all lists are loaded, and 0 when it cannot be opened.
// After an open the result is 1 even if a list failed to read; only that list's loaded mark shows
// it.
int LoadOpticalDataBase(HWND parent) {
  OpticalState* s = State();
  if (!s || !Lists()) return 0;
  bool all = s->available != 0;
  for (const OpticalLastChoice& c : s->choices) all = all && c.list_loaded;
  if (all) return 1;
  int unit = OpenQualifiedDataBase_Symbol(parent, kOpticalKind);
  if (unit <= 0) return 0;
  // Must be set before the reads: while it is 0, ReadOpticalData returns 0 with an empty list,
  // which ReadLists would mark as loaded.
  s->available = 1;
  ReadOpticalNaturalData(unit);
  ReadOpticalJackData(unit);
  CloseQualifiedDataBase_Symbol(parent, kOpticalKind);
  return 1;
}

// Here 0 is success and 1 a failure, the reverse of LoadOpticalDataBase. A failure leaves the list
// zeroed, so later name lookups find no entry and give "?".
int ReadOpticalData(int unit, int segment, OpticalNameList* list, const char* tag) {
  if (!list) return 1;
  memset(list, 0, sizeof *list);
  OpticalState* s = State();
  if (!s || !s->available) return 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, kListsElement, segment, list, sizeof *list, &length) < 0 || length <= 0) {
    memset(list, 0, sizeof *list);
    return 1;
  }
  if (!tag || strncmp(list->tag, tag, sizeof list->tag) != 0) {
    memset(list, 0, sizeof *list);
    return 1;
  }
  // The count is believed only as far as the segment and the list hold entries.
  int present = length > kListHeader ? (length - kListHeader) / static_cast<int>(sizeof(OpticalNameEntry)) : 0;
  // The division drops a partial last entry: a count of 10 in a segment holding 3 whole entries
  // becomes 3, and a segment of 30 bytes or less gives 0.
  if (list->count > present) list->count = present;
  if (list->count < 0) list->count = 0;
  for (int i = 0; i < list->count; ++i) list->entries[i].name[sizeof list->entries[i].name - 1] = 0;
  return 0;
}

int ReadOpticalNaturalData(int unit) {
  ReadLists(unit, kNature, kWave);
  return 0;
}

int ReadOpticalJackData(int unit) {
  ReadLists(unit, kJackType, kJackNature);
  return 0;
}

void LoadOpticalSettingInt(const char* file, OpticalLastChoice* choice) {
  // The file is read once per choice; later calls return here, so they cannot overwrite a choice
  // made since.
  if (!file || !choice || choice->read) return;
  char value[32] = {0};
  // The default "*" tells a missing key from a stored number; an empty value is treated as missing
  // too.
  GetPrivateProfileStringA("Optical", choice->key, "*", value, sizeof value, file);
  if (value[0] == 0 || strcmp(value, "*") == 0) {
    choice->stored = choice->current;
  } else {
    int n = atoi(value);
    // Text without a leading number gives 0 and "-4" also ends as 0, while too large a number
    // becomes OPTICAL_LIST_ENTRIES.
    n = n < 0 ? 0 : n > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : n;
    choice->current = choice->stored = n;
  }
  choice->read = 1;
}

void SaveOpticalSettingInt(const char* file, OpticalLastChoice* choice) {
  if (!file || !choice || choice->current == choice->stored) return;
  char value[16];
  snprintf(value, sizeof value, "%i", choice->current);
  WritePrivateProfileStringA("Optical", choice->key, value, file);
  choice->stored = choice->current;
}

void ReadOpticalLastElems(void) {
  OpticalState* s = State();
  if (!s) return;
  char file[MAX_PATH];
  OpticalIniPath(file, sizeof file);
  for (OpticalLastChoice& c : s->choices) LoadOpticalSettingInt(file, &c);
}

void SaveOpticalLastElems(void) {
  OpticalState* s = State();
  if (!s) return;
  char file[MAX_PATH];
  OpticalIniPath(file, sizeof file);
  for (OpticalLastChoice& c : s->choices) SaveOpticalSettingInt(file, &c);
}

// These setters change only the choice in memory; SaveOpticalLastElems brings it to the file. The
// window argument is ignored.
int SetNewOptical_Nature(HWND, int number) { return SetCurrent(kNature, number); }
int SetNewOptical_Size(HWND, int number) { return SetCurrent(kSize, number); }
int SetNewOptical_Wave(HWND, int number) { return SetCurrent(kWave, number); }
int SetNewOptical_JackType(HWND, int number) { return SetCurrent(kJackType, number); }
int SetNewOptical_JackNature(HWND, int number) { return SetCurrent(kJackNature, number); }

// All or nothing: one number of 0 or less puts "-" in all three texts and returns 0. Fibre code
// 0x00020003 with wave 1 looks up nature 3, size 2 and wave 1. A positive number missing from its
// list shows "?", yet the result is still 1.
int GetOpticalFiberText(OpticalFiberDescription fibre, char* nature, int natureSize, char* size, int sizeSize,
                        char* wave, int waveSize) {
  Clear(nature, natureSize);
  Clear(size, sizeSize);
  Clear(wave, waveSize);
  int natureNumber = Low(fibre.fibre_code), sizeNumber = High(fibre.fibre_code), waveNumber = Low(fibre.wave);
  if (natureNumber <= 0 || sizeNumber <= 0 || waveNumber <= 0) {
    Dashes(nature, natureSize);
    Dashes(size, sizeSize);
    Dashes(wave, waveSize);
    return 0;
  }
  NameOf(kNature, natureNumber, nature, natureSize);
  NameOf(kSize, sizeNumber, size, sizeSize);
  NameOf(kWave, waveNumber, wave, waveSize);
  return 1;
}

// Follows the same rule as the fibre text, with the type in the low half of the code and the
// nature in the high half.
int GetOpticalJackTypeText(OpticalJackDescription jack, char* type, int typeSize, char* nature, int natureSize) {
  Clear(type, typeSize);
  Clear(nature, natureSize);
  int typeNumber = Low(jack.jack_code), natureNumber = High(jack.jack_code);
  if (typeNumber <= 0 || natureNumber <= 0) {
    Dashes(type, typeSize);
    Dashes(nature, natureSize);
    return 0;
  }
  NameOf(kJackType, typeNumber, type, typeSize);
  NameOf(kJackNature, natureNumber, nature, natureSize);
  return 1;
}

int IsOpticalFiber(int fibreCode, int waveIndex) {
  return Low(fibreCode) > 0 && High(fibreCode) > 0 && waveIndex > 0 ? 1 : 0;
}

int IsOpticalJack(int jackCode) { return Low(jackCode) > 0 && High(jackCode) > 0 ? 1 : 0; }

// Stricter than IsOpticalFiber: each number must also be no larger than OPTICAL_LIST_ENTRIES.
// Neither test looks into the loaded lists.
int IsThisCableOptical(int fibreCode, int waveIndex) {
  auto inRange = [](int n) { return n >= 1 && n <= OPTICAL_LIST_ENTRIES; };
  return inRange(Low(fibreCode)) && inRange(High(fibreCode)) && inRange(waveIndex) ? 1 : 0;
}

void ListDrawSetItemsOptical(HWND list, ListControlDesc* desc, ListSortState* sort, OpticalNameList names,
                             int selected, const char* secondColumn) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  int count = names.count < 0 ? 0 : names.count > OPTICAL_LIST_ENTRIES ? OPTICAL_LIST_ENTRIES : names.count;
  // The selection is matched by entry number, not by row; without a match the first row is
  // selected.
  int current = 0;
  for (int i = 0; i < count; ++i)
    if (names.entries[i].number == selected) {
      current = i;
      break;
    }
  desc->item_count = count;
  desc->current_item = current;
  for (int i = 0; i < count; ++i) {
    // The extra byte terminates a name that fills its whole field.
    char name[sizeof names.entries[i].name + 1] = {0};
    memcpy(name, names.entries[i].name, sizeof names.entries[i].name);
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = i;
    item.pszText = name;
    // The entry number travels with the row, so it still identifies the entry after sorting moves
    // the row.
    item.lParam = names.entries[i].number;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = i == current ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    int row = ListView_InsertItem(list, &item);
    // The second column takes the same text in every row, and uses the index returned by the
    // insertion, which may differ from the one requested.
    if (row >= 0 && desc->column_count == 2)
      ListView_SetItemText(list, row, 1, const_cast<LPSTR>(secondColumn ? secondColumn : ""));
  }
  ListControlShowSelected(list, desc);
  SetCompareListItemsHwnd(list);
  SetOnColumnClick(list, 0, sort);
}

int LoadCableOpticalData(int unit, int cable, CableOpticalData* data) {
  if (!data) return 0;
  // Zeroed before the read, so a missing cable or segment does not leave the caller with old
  // values.
  memset(data, 0, sizeof *data);
  if (cable <= 0) return 0;
  int length = 0;
  return DataBaseSegmensRead(unit, kCableLevel, cable, kCableOpticalSegment, data, sizeof *data, &length) >= 0 ? 1 : 0;
}

int SaveCableOpticalData(int unit, int cable, CableOpticalData data) {
  if (cable <= 0) return 0;
  int count = 0;
  // Asks only for the number of segments, hence the null buffer of size 0.
  if (DataBaseGetSegmens(unit, kCableLevel, cable, &count, nullptr, 0) < 0) return 0;
  // Segments are added only when there are fewer than two, so a cable that already has more keeps
  // its count.
  if (count < kCableOpticalSegment && DataBaseSetSegmens(unit, kCableLevel, cable, kCableOpticalSegment) < 0) return 0;
  // A write that fails is not reported as written.
  return DataBaseSegmensWrite(unit, kCableLevel, cable, kCableOpticalSegment, &data, sizeof data) >= 0 ? 1 : 0;
}

// The recording double of the exports of <hubrix/optical_terminals.h>.
#include <string.h>

#include <hubrix/optical_terminals.h>

#include <hubrix/qualified.h>

#include <mutex>

#include "common/masterdata/terminal_maker_data.h"
#include "double_internal.h"
#include "terminal_makers.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

namespace {

// Optical and terminal maker calls are recorded and answered in three ways: from named results,
// from a maker name and a list of terminal pairs that the test sets beforehand, or by the shared
// code in common, which does the real list and record work. The mutex returned here guards both
// the maker name and the pairs, and it isn't recursive, so code that holds it must not call the
// setters below. The holders are function-local statics, built on first use, so they are ready
// even when called during the start-up of another source file.
std::mutex& MakerMutex() {
  static std::mutex mutex;
  return mutex;
}
std::string& ConvertedMaker() {
  static std::string name;
  return name;
}
// The list a test sets, together with the read position that GetTerminalFromProject moves on. Each
// entry holds old type, old item, new type and new item, in that order.
struct Pairs {
  std::vector<std::array<int, 4>> pairs;
  size_t next = 0;
};
Pairs& TerminalPairs() {
  static Pairs pairs;
  return pairs;
}

}  // namespace

void hubrix_double::SetConvertedTerminalMaker(const std::string& name) {
  std::lock_guard<std::mutex> lock(MakerMutex());
  ConvertedMaker() = name;
}

void hubrix_double::SetTerminalPairs(const std::vector<std::array<int, 4>>& pairs) {
  std::lock_guard<std::mutex> lock(MakerMutex());
  TerminalPairs().pairs = pairs;
  // A new list starts from its first entry; a position kept from the former list could skip
  // entries or lie past the end.
  TerminalPairs().next = 0;
}

// Puts back the state without a prepared name or pairs. Each setter takes the mutex itself, so it
// must not be held here.
void hubrix_double::ResetTerminalMaker() {
  SetConvertedTerminalMaker(std::string());
  SetTerminalPairs({});
}

int GetTerminalManufacturerFrom_V910(int* typeNumber, int* itemNumber, char*, char*, ManufacturerRef* maker, int flags) {
  // Type and item are recorded as the caller passed them, with -1 for a null pointer; they are not
  // changed afterwards.
  Record("GetTerminalManufacturerFrom_V910",
         {typeNumber ? *typeNumber : -1, itemNumber ? *itemNumber : -1, flags});
  {
    std::lock_guard<std::mutex> lock(MakerMutex());
    const std::string& name = ConvertedMaker();
    // With no name set, the caller's maker stays as it was. With one set, the name is written even
    // if the result returned below is 0.
    if (maker && !name.empty()) {
      memset(maker->name, 0, sizeof maker->name);
      // At most one byte less than the field is copied over the zeroed field, so the name stays
      // terminated. A name exactly as long as the field loses its last character.
      memcpy(maker->name, name.data(), name.size() < sizeof maker->name ? name.size() : sizeof maker->name - 1);
    }
  }
  return static_cast<int>(Result("GetTerminalManufacturerFrom_V910"));
}

void GetTerminalManufacturerFrom_V910_Close(void) { Record("GetTerminalManufacturerFrom_V910_Close"); }

int IsThisCableOptical(int fibreCode, int waveIndex) {
  Record("IsThisCableOptical", {fibreCode, waveIndex});
  return static_cast<int>(Result("IsThisCableOptical"));
}

int IsOpticalFiber(int fibreCode, int waveIndex) {
  Record("IsOpticalFiber", {fibreCode, waveIndex});
  return static_cast<int>(Result("IsOpticalFiber"));
}

int IsOpticalJack(int jackCode) {
  Record("IsOpticalJack", {jackCode});
  return static_cast<int>(Result("IsOpticalJack"));
}

int IPTextSet(int code, char* buffer, int size) {
  Record("IPTextSet", {code, size});
  // The buffer is given an empty text; the code isn't turned into text here.
  if (buffer && size > 0) buffer[0] = 0;
  return static_cast<int>(Result("IPTextSet"));
}

int LoadOpticalDataBase(HWND) {
  Record("LoadOpticalDataBase");
  return static_cast<int>(Result("LoadOpticalDataBase"));
}

int ReadOpticalData(int unit, int segment, OpticalNameList* list, const char* tag) {
  Record("ReadOpticalData", {unit, segment}, {Text(tag)});
  // The list comes back all zero even when the test sets a nonzero result, so its count is 0.
  if (list) memset(list, 0, sizeof *list);
  return static_cast<int>(Result("ReadOpticalData"));
}

int ReadOpticalNaturalData(int unit) {
  Record("ReadOpticalNaturalData", {unit});
  return 0;
}

int ReadOpticalJackData(int unit) {
  Record("ReadOpticalJackData", {unit});
  return 0;
}

void ReadOpticalLastElems(void) { Record("ReadOpticalLastElems"); }

void SaveOpticalLastElems(void) { Record("SaveOpticalLastElems"); }

void LoadOpticalSettingInt(const char* file, OpticalLastChoice*) { Record("LoadOpticalSettingInt", {}, {Text(file)}); }

void SaveOpticalSettingInt(const char* file, OpticalLastChoice*) { Record("SaveOpticalSettingInt", {}, {Text(file)}); }

// The window is left out of the record and the number passed in is returned, as in the other
// SetNewOptical calls below; no named result is read.
int SetNewOptical_Nature(HWND, int number) {
  Record("SetNewOptical_Nature", {number});
  return number;
}

int SetNewOptical_Size(HWND, int number) {
  Record("SetNewOptical_Size", {number});
  return number;
}

int SetNewOptical_Wave(HWND, int number) {
  Record("SetNewOptical_Wave", {number});
  return number;
}

int SetNewOptical_JackType(HWND, int number) {
  Record("SetNewOptical_JackType", {number});
  return number;
}

int SetNewOptical_JackNature(HWND, int number) {
  Record("SetNewOptical_JackNature", {number});
  return number;
}

int GetOpticalFiberText(OpticalFiberDescription fibre, char* nature, int natureSize, char* size, int sizeSize,
                        char* wave, int waveSize) {
  Record("GetOpticalFiberText", {fibre.fibre_code, fibre.wave});
  // The first entry names the pair type, so the other two can be plain braces. Each buffer is
  // checked against its own size, and one that is null or has no room is skipped without affecting
  // the others.
  for (auto [b, n] : {std::pair<char*, int>{nature, natureSize}, {size, sizeSize}, {wave, waveSize}})
    if (b && n > 0) b[0] = 0;
  return static_cast<int>(Result("GetOpticalFiberText"));
}

int GetOpticalJackTypeText(OpticalJackDescription jack, char* type, int typeSize, char* nature, int natureSize) {
  Record("GetOpticalJackTypeText", {jack.jack_code});
  if (type && typeSize > 0) type[0] = 0;
  if (nature && natureSize > 0) nature[0] = 0;
  return static_cast<int>(Result("GetOpticalJackTypeText"));
}

void ListDrawSetItemsOptical(HWND, ListControlDesc*, ListSortState*, OpticalNameList names, int selected,
                             const char* secondColumn) {
  // Of the list only its count is recorded, along with the selection and second column; the
  // control and the sort state are not touched.
  Record("ListDrawSetItemsOptical", {names.count, selected}, {Text(secondColumn)});
}

int LoadCableOpticalData(int unit, int cable, CableOpticalData* data) {
  Record("LoadCableOpticalData", {unit, cable});
  if (data) memset(data, 0, sizeof *data);
  return static_cast<int>(Result("LoadCableOpticalData"));
}

// The data to save is neither kept nor recorded, so a later LoadCableOpticalData still gives
// zeros.
int SaveCableOpticalData(int unit, int cable, CableOpticalData) {
  Record("SaveCableOpticalData", {unit, cable});
  return static_cast<int>(Result("SaveCableOpticalData", 1));
}

int GetAccessoryManufacturerFrom_V910(short* groupNumber, short* typeNumber, short* itemNumber, int makerNumber,
                                      ManufacturerRef* maker) {
  Record("GetAccessoryManufacturerFrom_V910", {groupNumber ? *groupNumber : -1, typeNumber ? *typeNumber : -1,
                                               itemNumber ? *itemNumber : -1, makerNumber});
  // The whole record is cleared first, unlike in GetTerminalManufacturerFrom_V910, so an old name
  // can't survive a call that finds none.
  if (maker) memset(maker, 0, sizeof *maker);
  const int result = static_cast<int>(Result("GetAccessoryManufacturerFrom_V910"));
  std::lock_guard<std::mutex> lock(MakerMutex());
  const std::string& name = ConvertedMaker();
  // The name is handed out only with a nonzero result. As the fallback is 0, a test must set both
  // the result and the maker name.
  if (maker && result && !name.empty())
    memcpy(maker->name, name.data(), name.size() < sizeof maker->name ? name.size() : sizeof maker->name - 1);
  return result;
}

// Walks through the pairs set by SetTerminalPairs, one per call, and falls back to the named
// result when the list is empty. With the pairs {1,2,3,4} and {5,6,7,8}, a call with -1 and -1
// gives the first and returns 1, the next call gives the second, and a third returns 0.
int GetTerminalFromProject(int* oldType, int* oldItem, int* newType, int* newItem, int makerNumber) {
  Record("GetTerminalFromProject", {oldType ? *oldType : 0, oldItem ? *oldItem : 0, makerNumber});
  {
    std::lock_guard<std::mutex> lock(MakerMutex());
    Pairs& p = TerminalPairs();
    if (!p.pairs.empty()) {
      // Both values must be -1 to restart the walk. Other incoming values are not searched for;
      // the next entry depends on the stored position alone.
      if (oldType && oldItem && *oldType == -1 && *oldItem == -1) p.next = 0;
      // The end of the list and a null pointer both answer 0. The position isn't moved, so further
      // calls at the end keep answering 0 until a restart.
      if (p.next >= p.pairs.size() || !oldType || !oldItem || !newType || !newItem) return 0;
      const std::array<int, 4>& pair = p.pairs[p.next++];
      *oldType = pair[0];
      *oldItem = pair[1];
      *newType = pair[2];
      *newItem = pair[3];
      return 1;
    }
  }
  return static_cast<int>(Result("GetTerminalFromProject"));
}

// The list buffers and the records are allocated and read as the central library does (one
// implementation, in common/masterdata): a test fails the allocation through the fault hook.
int AllocTerminalMakerLists(TerminalMakerLists* lists) {
  // The allocation comes before the record because its result is part of what is recorded, so a
  // test can see a failed allocation in the call list.
  const int result = common::AllocTerminalMakerListBuffers(lists);
  Record("AllocTerminalMakerLists", {result});
  return result;
}

void FreeTerminalMakerLists(TerminalMakerLists* lists) {
  // Recorded before the buffers are released, while the pointer still tells whether there was a
  // names buffer: 1 if so, 0 if not or if the lists pointer is null.
  Record("FreeTerminalMakerLists", {lists && lists->terminal_names ? 1 : 0});
  common::FreeTerminalMakerListBuffers(lists);
}

// The record is followed by a real read through the shared code, as in the three readers below, so
// the answer depends on the data in the unit and not on a named result.
int ReadTerminalMakerTypeData(int unit, int element, void* buffer) {
  Record("ReadTerminalMakerTypeData", {unit, element});
  return common::ReadMakerTypeData(unit, element, buffer);
}

int ReadTerminalMakerTerminalData(int unit, int element, void* buffer) {
  Record("ReadTerminalMakerTerminalData", {unit, element});
  return common::ReadMakerTerminalData(unit, element, buffer);
}

int ReadTerminalMakerAccessoryData(int unit, int element, void* buffer) {
  Record("ReadTerminalMakerAccessoryData", {unit, element});
  return common::ReadMakerAccessoryData(unit, element, buffer);
}

int ReadTerminalMakerCodeList(int unit, int element, int count, void* buffer) {
  Record("ReadTerminalMakerCodeList", {unit, element, count});
  return common::ReadTerminalMakerAssignedTerminals(unit, element, count, buffer);
}

int GetTerminalManufacturerNumber(int unit, int* kind) {
  Record("GetTerminalManufacturerNumber", {unit});
  // The store kind a test gives as the result "GetTerminalManufacturerNumber.Kind" (0 by default),
  // or for one unit as "GetTerminalManufacturerNumber.Kind.<unit>".
  const std::string perUnit = "GetTerminalManufacturerNumber.Kind." + std::to_string(unit);
  // The kind for one unit goes before the general one: for unit 12 the key ending in ".Kind.12" is
  // tried first, then ".Kind", then 0.
  if (kind) *kind = static_cast<int>(Result(perUnit.c_str(), Result("GetTerminalManufacturerNumber.Kind")));
  return static_cast<int>(Result("GetTerminalManufacturerNumber"));
}

int IPCompare(int a, int b) {
  Record("IPCompare", {a, b});
  return static_cast<int>(Result("IPCompare"));
}

int IPSet(HWND, int controlId, int* code) {
  // The incoming code is recorded before the choice below can replace it; a null pointer is
  // recorded as 0.
  Record("IPSet", {controlId, code ? *code : 0});
  // A test may have the dialog choose a code ("IPSetCode", else the code stays).
  const long long chosen = Result("IPSetCode", -1);
  // A chosen 0 is a valid code, since -1 marks "none set". The return value is separate, so the
  // code can change while the call still answers 0.
  if (code && chosen >= 0) *code = static_cast<int>(chosen);
  return static_cast<int>(Result("IPSet"));
}

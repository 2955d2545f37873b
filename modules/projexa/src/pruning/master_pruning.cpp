// The second phase of the master-data pruning (see master_pruning.h).
#include "pruning/master_pruning.h"

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include <vector>

#include "common/base/small_routines.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/project/store_compression.h"
#include "hubrix/state_files.h"

namespace projexa {

namespace {

// A tagged name list of a level: tag, its length, item size, largest count, buffer size.
struct ListForm {
  const char* tag;
  int tagLength;
  int itemSize;
  int largestCount;
  int bufferSize;
};

const ListForm kCableGroups = {"CableType_V10.0", 16, 31, 128, 4015};
const ListForm kCableConstructs = {"CableConstruct_V10.0", 21, 31, 128, 4020};

constexpr int kCableUnit = 8;
const char kCableBase[] = "Kabelek";
const char kNone[] = "Nincs elnevezve.....";

int16_t ItemNumber(const uint8_t* item) {
  int16_t n;
  memcpy(&n, item, 2);
  return n;
}

// The name of an item (behind its 16-bit number), cut to its room.
std::string ItemName(const uint8_t* item, int itemSize) {
  const char* name = reinterpret_cast<const char*>(item + 2);
  return std::string(name, strnlen(name, static_cast<size_t>(itemSize - 2)));
}

// The list of (level, element) read into `buffer`; false when it cannot be read (it is then
// left as it is: nothing is deleted on a list we could not see).
bool ReadList(int unit, int level, int element, const ListForm& form, std::vector<uint8_t>& buffer, int& count) {
  buffer.assign(static_cast<size_t>(form.bufferSize), 0);
  count = 0;
  int r = DataNameListBE_Version(unit, level, form.bufferSize, form.itemSize, form.largestCount, buffer.data(),
                                 element, &count, form.tag, form.tagLength);
  if (r < 0) return false;
  if (count < 0) count = 0;
  if (count > form.largestCount) count = form.largestCount;
  return true;
}

// The walk of one list: `keep` decides each item (its child list pruned first); an item that goes
// is deleted on the level below and removed from the list, which is written back when it changed.
// The items left; -1 when the list could not be read. A stop ends the loop; what changed until
// then is written back.
struct ListWalk {
  const PruneRun& run;
  int unit;
  bool written = false;

  int Prune(int level, int element, const ListForm& form, const std::string& parentName,
            const std::function<bool(int number, const std::string& name)>& keep) {
    std::vector<uint8_t> buffer;
    int count = 0;
    if (!ReadList(unit, level, element, form, buffer, count)) return -1;
    uint8_t* items = buffer.data() + form.tagLength;
    std::vector<uint8_t> scratch(static_cast<size_t>(form.itemSize));
    bool changed = false;
    for (int i = 0; i < count && !run.Stopped();) {
      uint8_t* item = items + i * form.itemSize;
      int number = ItemNumber(item);
      std::string name = ItemName(item, form.itemSize);
      if (keep(number, name)) {
        ++i;
        continue;
      }
      if (number >= 1) DataBaseDeleteElem(unit, level + 1, number);
      if (run.messages && run.showItem) {
        std::string text = parentName + " - " + name + " " + run.deletedSuffix;
        run.showItem(text.c_str());
      }
      MoveRecordInArray(items, form.itemSize, i + 1, count, scratch.data());  // 1-based positions
      --count;
      memset(items + count * form.itemSize, 0, static_cast<size_t>(form.itemSize));
      changed = true;
    }
    if (changed && DataNameListKI_Version(unit, level, form.itemSize, buffer.data(), element, count, form.tag,
                                          form.tagLength) >= 0)
      written = true;
    return count;
  }
};

void PutText(uint8_t* block, int at, const char* text, int room) { strncpy(reinterpret_cast<char*>(block + at), text, static_cast<size_t>(room - 1)); }

void PutNumber(uint8_t* block, int at, int16_t n) { memcpy(block + at, &n, 2); }

// "Kabelek.Sta": the first remaining group as the current choice.
void WriteCableState(const PruneRun& run, int unit) {
  uint8_t block[55] = {0};
  block[0] = 2;
  std::vector<uint8_t> buffer;
  int count = 0;
  bool any = ReadList(unit, 0, 1, kCableGroups, buffer, count) && count > 0;
  const uint8_t* first = buffer.data() + kCableGroups.tagLength;
  PutNumber(block, 1, any ? ItemNumber(first) : -1);
  PutNumber(block, 3, -1);
  PutText(block, 5, any ? ItemName(first, kCableGroups.itemSize).c_str() : kNone, 25);
  PutText(block, 30, "(48x?.?mm2)", 25);
  std::string path = run.folder + kCableBase + ".Sta";
  SaveDataState(path.c_str(), block, sizeof block);
}

}  // namespace

bool CompressMasterDataFile(const PruneRun& run, int unit, const char* baseName) {
  std::string store = run.folder + baseName + ".Msf";
  std::string work = run.folder + baseName + ".Tmp";
  bool done = common::CompressStoreInPlace(unit, store.c_str(), work.c_str(), run.progress);
  DataBaseUnitClose(unit);
  return done;
}

int PruneCableDataBase(PruneRun& run) {
  if (OpenMasterDataFile(kCableUnit, run.folder.c_str(), MASTERDATA_CABLES, kCableBase, common::kCableSignature, 1) < 0)
    return 0;
  ListWalk walk{run, kCableUnit};
  UsageMarks& marks = *run.marks;
  walk.Prune(0, 1, kCableGroups, std::string(), [&](int group, const std::string& groupName) {
    if (group < 1) return false;
    int left = walk.Prune(1, group, kCableConstructs, groupName, [&](int construct, const std::string&) {
      return construct >= 1 && construct <= 8192 && marks.cableTypes.Marked(construct);
    });
    // A group whose list cannot be read is kept as it is; one with nothing left goes.
    return left != 0;
  });
  if (walk.written && common::MasterData().versionLevel < 5) {
    DataBaseNameWrite(kCableUnit, 0, 1, common::kCableSignature);
    common::MasterData().versionLevel = 5;
  }
  WriteCableState(run, kCableUnit);
  return CompressMasterDataFile(run, kCableUnit, kCableBase) ? 1 : 0;
}

}  // namespace projexa

#include "terminals/terminal_lists.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "records/ond.h"
#include "terminals/terminal_slot.h"
#include "workfiles/page_work_files.h"

namespace analyra {

using common::fieldfiles::kConectionUnit;

const char kConectionSignature[] = "Conection points for Brinvexo STROVAN V8.4";

namespace {

// Level 0 holds the signature, level 1 one element per place; the deeper levels are not used.
const short kConectionLevels[] = {1, 255, 0};
constexpr int kPlaceStateLevel = 3;
constexpr int kPlaceElements = 255;
constexpr int kConectPointWorkBlock = 2 * 1024 * 1024;

int LevelCapacity(int unit, int level) {
  int capacity = 0;
  return GetHiearcElems(unit, level, &capacity) < 0 ? 0 : capacity;
}

void StopRun() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

}  // namespace

LoadedStripKey& LoadedTerminalStrip() {
  static LoadedStripKey key;
  return key;
}

int StoredTerminalStrips(int place) {
  const int element = common::fieldfiles::PlaceListElement(place);
  int stored = 0;
  if (element < 1 || DataBaseGetSegmens(kConectionUnit, 1, element, &stored, nullptr, 0) < 0) return 0;
  return stored;
}

std::string TerminalListWorkPath(const char* base) { return common::fieldfiles::FieldListPath(base, ".Wrk"); }

namespace {

// The strips the collection keeps beside the loaded one, each in a buffer of its own; the loaded
// strip's buffer is the module's strip buffer (the buffers change places, nothing is copied).
constexpr size_t kKeptStrips = 16;
struct KeptStrip {
  int place = -1, strip = -1;
  unsigned long long used = 0;  // the switch it was last loaded by
  TerminalStripBuffer* buffer = nullptr;
};
// A kept strip pushed out of the buffers: the bytes its write-back stores (header and room), held
// instead of written. The strips of a large field take turns at every page, far more of them than
// there are buffers, and each turn would be a write and a read of the unit.
struct PackedStrip {
  int exact = 0;  // the room it was packed with
  std::vector<uint8_t> bytes;
};
constexpr size_t kPackedRoom = 32u * 1024u * 1024u;  // beyond it the oldest strips are written back
int PackedKey(int place, int strip) { return place * (kMountingPlaceRails + 1) + strip; }

struct KeptStrips {
  bool collecting = false;  // from the reset to the first write-back of all strips
  unsigned long long switches = 0;
  std::vector<KeptStrip> strips;
  std::map<int, PackedStrip> packed;  // by PackedKey
  size_t packedBytes = 0;
  // Buffers of strips written back, for the next strips kept: a fresh buffer of 1.2 MB costs its
  // pages' first touches and its return to the system at every strip.
  std::vector<TerminalStripBuffer*> spare;
  ~KeptStrips() {
    for (KeptStrip& k : strips) delete k.buffer;
    FreeSpare();
  }
  TerminalStripBuffer* NewBuffer() {
    if (spare.empty()) return new TerminalStripBuffer;
    TerminalStripBuffer* buffer = spare.back();
    spare.pop_back();
    return buffer;
  }
  void Retire(TerminalStripBuffer* buffer) {
    if (buffer && spare.size() <= kKeptStrips) spare.push_back(buffer);
    else delete buffer;
  }
  void FreeSpare() {
    for (TerminalStripBuffer* b : spare) delete b;
    spare.clear();
  }
};
KeptStrips& Kept() {
  static KeptStrips kept;
  return kept;
}

// Makes `buffer` the module's strip buffer; the one it was comes back.
TerminalStripBuffer* Exchange(TerminalStripBuffer* buffer) {
  common::StripBuffer();
  TerminalStripBuffer* before = common::ListFiles().strip;
  common::ListFiles().strip = buffer;
  return before;
}

void WriteBack(const LoadedStripKey& loaded, int place, int strip) {
  SaveTerminalStrip(place, strip, loaded.exact ? 1 : 0);
}

// The kept strip written back through the module's buffer and freed.
void WriteBackKept(const LoadedStripKey& loaded, KeptStrip& k) {
  TerminalStripBuffer* current = Exchange(k.buffer);
  WriteBack(loaded, k.place, k.strip);
  k.buffer = Exchange(current);
  Kept().Retire(k.buffer);
  k.buffer = nullptr;
}

// A strip the write-back stores (given slots): one of a rail of a place with a list element.
bool Storable(int place, int strip) {
  return strip >= 1 && strip <= kMountingPlaceRails && place >= 1 && common::fieldfiles::PlaceListElement(place) >= 1;
}

// The kept strip packed to what its write-back would store, or written back when that would store
// nothing (an empty strip, no strip or place element: a later load then reads what the unit has)
// or the packed strips fill their room.
void PushOutKept(const LoadedStripKey& loaded, KeptStrip& k) {
  KeptStrips& kept = Kept();
  const int exact = loaded.exact ? 1 : 0;
  const int length = common::TerminalStripSaveLength(*k.buffer, exact);
  if (length < 1 || !Storable(k.place, k.strip) || kept.packedBytes + static_cast<size_t>(length) > kPackedRoom) {
    WriteBackKept(loaded, k);
    return;
  }
  memcpy(k.buffer->header.version, "V10.0", 6);  // as the write-back stores it
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(k.buffer);
  PackedStrip& p = kept.packed[PackedKey(k.place, k.strip)];
  p.exact = exact;
  p.bytes.assign(bytes, bytes + length);
  kept.packedBytes += static_cast<size_t>(length);
  kept.Retire(k.buffer);
  k.buffer = nullptr;
}

// A buffer whose first `stored` bytes (at least a header and one record) are what its write-back
// stored, made what the load of them gives: the count cut to the records stored, the version the
// write-back set, and all after the slots cleared.
void AsLoaded(TerminalStripBuffer& buffer, size_t stored) {
  const size_t records = (stored - sizeof(TerminalStripHeader)) / sizeof(TerminalConnectRecord);
  const size_t count = std::min<size_t>({static_cast<size_t>(buffer.header.count), kStripTerminals, records});
  buffer.header.count = static_cast<int16_t>(count);
  memcpy(buffer.header.version, "V10.0", 6);
  const size_t used = sizeof(TerminalStripHeader) + sizeof(TerminalConnectRecord) * count;
  memset(reinterpret_cast<uint8_t*>(&buffer) + used, 0, sizeof buffer - used);
}

// A packed strip into the module's buffer as the load of what it would have stored gives it.
void Unpack(std::map<int, PackedStrip>::iterator packed) {
  KeptStrips& kept = Kept();
  TerminalStripBuffer& buffer = common::StripBuffer();
  const std::vector<uint8_t>& bytes = packed->second.bytes;
  memcpy(&buffer, bytes.data(), bytes.size());
  AsLoaded(buffer, bytes.size());
  kept.packedBytes -= bytes.size();
  kept.packed.erase(packed);
}

// (place, strip) into the module's buffer as a load from the unit would give it: a packed strip
// from its bytes, else the unit's.
void LoadKeptOrStored(int place, int strip) {
  KeptStrips& kept = Kept();
  auto found = kept.packed.find(PackedKey(place, strip));
  if (found == kept.packed.end()) LoadTerminalStrip(kConectionUnit, place, strip);
  else Unpack(found);
}

// Every packed strip written back as it was packed.
void WriteBackPacked() {
  KeptStrips& kept = Kept();
  for (auto& entry : kept.packed) {
    TerminalStripBuffer* buffer = kept.NewBuffer();
    memcpy(buffer, entry.second.bytes.data(), entry.second.bytes.size());
    TerminalStripBuffer* current = Exchange(buffer);
    SaveTerminalStrip(entry.first / (kMountingPlaceRails + 1), entry.first % (kMountingPlaceRails + 1),
                      entry.second.exact);
    kept.Retire(Exchange(current));
  }
  kept.packed.clear();
  kept.packedBytes = 0;
}

}  // namespace

bool& TerminalStripsKept() {
  static bool kept = true;
  return kept;
}

void SwitchLoadedTerminalStrip(int place, int strip) {
  LoadedStripKey& loaded = LoadedTerminalStrip();
  if (loaded.place == place && loaded.strip == strip) return;
  KeptStrips& kept = Kept();
  const bool hadStrip = loaded.place != -1 && loaded.strip != -1;
  if (kept.collecting && place != -1 && strip != -1) {
    // The loaded strip is kept; the wanted one comes from the kept strips or from the unit.
    ++kept.switches;
    size_t found = kept.strips.size();
    for (size_t i = 0; i < kept.strips.size() && found == kept.strips.size(); ++i)
      if (kept.strips[i].place == place && kept.strips[i].strip == strip) found = i;
    if (found < kept.strips.size()) {
      KeptStrip& k = kept.strips[found];
      TerminalStripBuffer* current = Exchange(k.buffer);
      if (hadStrip) {
        k = KeptStrip{loaded.place, loaded.strip, kept.switches, current};
      } else {
        kept.Retire(current);
        kept.strips.erase(kept.strips.begin() + static_cast<long>(found));
      }
    } else {
      if (hadStrip) {
        TerminalStripBuffer* fresh = kept.NewBuffer();
        kept.strips.push_back(KeptStrip{loaded.place, loaded.strip, kept.switches, Exchange(fresh)});
      }
      if (kept.strips.size() > kKeptStrips) {
        size_t oldest = 0;
        for (size_t i = 1; i < kept.strips.size(); ++i)
          if (kept.strips[i].used < kept.strips[oldest].used) oldest = i;
        PushOutKept(loaded, kept.strips[oldest]);
        kept.strips.erase(kept.strips.begin() + static_cast<long>(oldest));
      }
      LoadKeptOrStored(place, strip);
    }
    loaded.place = place;
    loaded.strip = strip;
    return;
  }
  if (hadStrip) WriteBack(loaded, loaded.place, loaded.strip);
  // Every kept strip is written back: from here on the unit holds every strip.
  for (KeptStrip& k : kept.strips) WriteBackKept(loaded, k);
  kept.strips.clear();
  WriteBackPacked();
  if (place == -1 || strip == -1) {
    kept.collecting = false;
    kept.FreeSpare();
  }
  loaded.place = place;
  loaded.strip = strip;
  if (place != -1 && strip != -1) LoadTerminalStrip(kConectionUnit, place, strip);
}

void HoldCollectedTerminalStrips() {
  KeptStrips& kept = Kept();
  LoadedStripKey& loaded = LoadedTerminalStrip();
  if (!kept.collecting) {
    SwitchLoadedTerminalStrip(-1, -1);
    return;
  }
  if (loaded.place != -1 && loaded.strip != -1)
    kept.strips.push_back(KeptStrip{loaded.place, loaded.strip, ++kept.switches, Exchange(kept.NewBuffer())});
  kept.collecting = false;
  loaded.place = loaded.strip = -1;
}

int HighestHeldTerminalStrip(int place) {
  const KeptStrips& kept = Kept();
  int highest = 0;
  for (const KeptStrip& k : kept.strips)
    if (k.place == place && k.strip > highest) highest = k.strip;
  for (auto p = kept.packed.lower_bound(PackedKey(place, 0)); p != kept.packed.end() && p->first <= PackedKey(place, kMountingPlaceRails); ++p)
    highest = std::max(highest, p->first % (kMountingPlaceRails + 1));
  return highest;
}

bool TakeHeldTerminalStrip(int place, int strip) {
  KeptStrips& kept = Kept();
  const int exact = LoadedTerminalStrip().exact ? 1 : 0;
  for (size_t i = 0; i < kept.strips.size(); ++i) {
    KeptStrip& k = kept.strips[i];
    if (k.place != place || k.strip != strip) continue;
    // One the write-back would not store stays with the unit: the load reads what the unit has.
    const int length = common::TerminalStripSaveLength(*k.buffer, exact);
    if (length < 1 || !Storable(place, strip)) return false;
    // Copied, not exchanged: the module's buffer stays where its callers hold it.
    TerminalStripBuffer& buffer = common::StripBuffer();
    memcpy(&buffer, k.buffer, static_cast<size_t>(length));
    AsLoaded(buffer, static_cast<size_t>(length));
    kept.Retire(k.buffer);
    kept.strips.erase(kept.strips.begin() + static_cast<long>(i));
    return true;
  }
  auto found = kept.packed.find(PackedKey(place, strip));
  if (found == kept.packed.end()) return false;
  Unpack(found);
  return true;
}

void WriteBackHeldTerminalStrips() {
  KeptStrips& kept = Kept();
  const LoadedStripKey& loaded = LoadedTerminalStrip();
  for (KeptStrip& k : kept.strips) WriteBackKept(loaded, k);
  kept.strips.clear();
  WriteBackPacked();
  kept.FreeSpare();
}

void ForgetKeptTerminalStrips() {
  KeptStrips& kept = Kept();
  for (KeptStrip& k : kept.strips) delete k.buffer;
  kept.strips.clear();
  kept.packed.clear();
  kept.packedBytes = 0;
  kept.FreeSpare();
  kept.collecting = false;
}

// The list is made in its work file beside "Conection.Inf"; the file in use is replaced only at
// the end of the step, so a field whose list may not be replaced is refused here.
void ResetTerminalConnectionList(int pageCount) {
  SetProgressMessageText("Sorkapocs alaphelyzet........");
  const std::string list = common::fieldfiles::FieldListPath("Conection", ".Inf");
  const std::string path = TerminalListWorkPath("Conection");
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  common::fieldfiles::ReleaseListFlushes(kConectionUnit, false);
  DataBaseUnitClose(kConectionUnit);  // a run stopped in the collection left it open
  DeleteFileA(path.c_str());
  LoadedTerminalStrip() = LoadedStripKey{};
  ForgetKeptTerminalStrips();
  Kept().collecting = TerminalStripsKept();
  const DWORD attributes = GetFileAttributesA(list.c_str());
  const bool replaceable = attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY);
  if (replaceable && DataBaseUnitNewOpen(kConectionUnit, path.c_str(), kConectionLevels) >= 0) {
    if (DataBaseNameWrite(kConectionUnit, 0, 1, kConectionSignature) >= 0) {
      // The kept strips go back to the work file in the end, flushed once (the one-strip cache
      // flushes at every change of strip).
      if (TerminalStripsKept()) common::fieldfiles::HoldListFlushes(kConectionUnit);
      StepPageProgressBar(pageCount);
      return;
    }
    DataBaseUnitClose(kConectionUnit);
  }
  StopRun();
  WriteErrorReportMessage(kMessageTerminalListNotWritten, -1, 0, 0);
}

void WriteTerminalWorkLines() {
  TerminalStripBuffer& strip = common::StripBuffer();
  const int count = StripSlotCount(strip);
  // One append per page, the lines in the strip's order.
  std::map<int, std::string> lines;
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (slot.State() == kSlotEmpty && slot.BusWire(0) < 0) continue;
    for (int e = 0; e < kSlotLevels; ++e) {
      for (int s = 0; s < kSlotAppearances; ++s) {
        const int page = slot.Page(e, s);
        if (page < 1) continue;
        lines[page] += SerialWorkLine(i + 1, slot.Column(e, s), slot.Row(e, s), slot.LabelMode(), slot.ShownNumber());
      }
    }
  }
  for (const auto& page : lines)
    if (!AppendPageWorkLines(page.first, page.second)) return;
}

int EnsureConectPointPlaceLevel(int unit) {
  if (LevelCapacity(unit, kPlaceStateLevel) >= kPlaceElements) return -1;
  if (!common::fieldfiles::ListUnitWritable(unit) || SetDataNewHiearc(unit, kPlaceStateLevel, kPlaceElements) < 0) {
    return kConectPointLevelRefused;
  }
  // The new level goes into the file's compact copy, which replaces the file in one rename.
  common::fieldfiles::CompactListUnit(unit, "ConectPoint", kConectPointWorkBlock, true);
  return -1;
}

void DeleteConectPointPlaceState(int unit, int place) {
  if (place < 1 || LevelCapacity(unit, kPlaceStateLevel) != kPlaceElements) return;
  const MountingPlaceRecord* record = common::PlaceAt(place);
  if (!record || record->list_element < 1) return;
  DataBaseDeleteElem(unit, kPlaceStateLevel, record->list_element);
}

}  // namespace analyra

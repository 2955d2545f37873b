// The working lists of a symbol qualification: loading them from the two stores and saving the
// decided assignments (see qualification_state.h).
#include "qualification/qualification_state.h"

#include <string.h>

#include <algorithm>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/worker_dialog.h"
#include "qualification/symbol_matching.h"

namespace datora {

namespace {

constexpr int kSymbolLevel = 1;
constexpr int kFrameLevel = 2;
constexpr int kDrawingSegment = 1;

void CopyName(char (&to)[36], const char* from) {
  memset(to, 0, sizeof to);
  memcpy(to, from, strnlen(from, sizeof to));
}

// The loaded symbol list's items with a number above 0, the list freed after.
std::vector<SymbolListItem> ReadList(int unit, int kind, bool* ok) {
  std::vector<SymbolListItem> items;
  *ok = LoadSymbolList(unit, kind) >= 0;
  const common::MasterDataState& md = common::MasterData();
  if (*ok && md.symbolList)
    for (int i = 0; i < md.symbolCount; ++i)
      if (md.symbolList[i].number > 0) items.push_back(md.symbolList[i]);
  FreeSymbolList();
  return items;
}

SymbolFrameRecord ReadFrame(int unit, int number) {
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  ReadSymbolFrameRecord(unit, number, &frame);
  return frame;
}

void ReadDrawing(int unit, CertifiedSymbolEntry& entry) {
  std::vector<uint8_t> buffer(kQualificationDrawingBytes);
  int length = 0;
  if (DataBaseSegmensRead(unit, kSymbolLevel, entry.number, kDrawingSegment, buffer.data(), kQualificationDrawingBytes,
                          &length) < 0)
    length = 0;
  length = std::max(0, std::min(length, kQualificationDrawingBytes));
  buffer.resize(static_cast<size_t>(length));
  buffer.shrink_to_fit();
  entry.drawing.swap(buffer);
  entry.drawingLength = length;
}

// The symbol's frame number and the position of the first frame of the list with that number;
// -1 and -1 when it has none or no frame of the list has its number.
template <typename FrameList>
void FindFrame(int unit, CertifiedSymbolEntry& entry, const FrameList& frames) {
  int number = -1;
  GetSymbolFrameNumber(unit, entry.number, &number);
  entry.frameNumber = static_cast<int16_t>(number > 0 ? number : -1);
  entry.frameIndex = -1;
  if (number <= 0) return;
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].number == number) {
      entry.frameIndex = static_cast<int16_t>(i);
      return;
    }
}

MasterFrameEntry MasterFrameOf(const SymbolListItem& item) {
  QualificationState& q = Qualification();
  MasterFrameEntry frame;
  frame.number = item.number;
  CopyName(frame.name, item.name);
  frame.frame = ReadFrame(q.masterUnit, item.number);
  ReadSymbolAssignmentRecord(q.masterUnit, kFrameLevel, item.number, &frame.stored);
  return frame;
}

CertifiedFrameEntry CertifiedFrameOf(const SymbolListItem& item) {
  CertifiedFrameEntry frame;
  frame.number = item.number;
  CopyName(frame.name, item.name);
  frame.frame = ReadFrame(Qualification().certifiedUnit, item.number);
  return frame;
}

}  // namespace

QualificationState& Qualification() {
  static QualificationState state;
  return state;
}

void ClearQualificationLists() {
  QualificationState& q = Qualification();
  q.masterFrames.clear();
  q.masterFrames.shrink_to_fit();
  q.certifiedFrames.clear();
  q.certifiedFrames.shrink_to_fit();
  q.certifiedSymbols.clear();
  q.certifiedSymbols.shrink_to_fit();
  q.masterSymbols.clear();
  q.masterSymbols.shrink_to_fit();
  q.currentRow = -1;
  q.filter = 0;
  q.firstDraw = true;
}

bool LoadMasterFrames() {
  QualificationState& q = Qualification();
  bool ok = false;
  for (const SymbolListItem& item : ReadList(q.masterUnit, kQualifyFrames, &ok)) q.masterFrames.push_back(MasterFrameOf(item));
  return ok;
}

// The symbols of a kind (or the frames) of the store open on the unit as entries: the frames
// taken into their list too (a frame is its own frame), a symbol's frame found (circuit symbols)
// and its drawing read; more(entry, item) reads what the list's own entries add.
template <typename Entry, typename Frames, typename FrameOf, typename More>
bool LoadSymbolEntries(int unit, int kind, std::vector<Entry>& symbols, Frames& frames, FrameOf frameOf, More more) {
  bool ok = false;
  for (const SymbolListItem& item : ReadList(unit, kind, &ok)) {
    Entry entry;
    entry.number = item.number;
    CopyName(entry.name, item.name);
    if (kind == kQualifyFrames) {
      frames.push_back(frameOf(item));
      entry.frameNumber = item.number;
      entry.frameIndex = static_cast<int16_t>(frames.size() - 1);
    } else {
      if (kind == kQualifyCircuitSymbols) FindFrame(unit, entry, frames);
      ReadDrawing(unit, entry);
    }
    more(entry, item);
    symbols.push_back(std::move(entry));
  }
  return ok;
}

bool LoadMasterSymbols() {
  QualificationState& q = Qualification();
  return LoadSymbolEntries(q.masterUnit, q.kind, q.masterSymbols, q.masterFrames, MasterFrameOf,
                           [&q](MasterSymbolEntry& entry, const SymbolListItem& item) {
                             if (q.kind == kQualifyFrames) entry.stored = q.masterFrames.back().stored;
                             else ReadSymbolAssignmentRecord(q.masterUnit, kSymbolLevel, item.number, &entry.stored);
                           });
}

bool LoadCertifiedFrames() {
  QualificationState& q = Qualification();
  bool ok = false;
  for (const SymbolListItem& item : ReadList(q.certifiedUnit, kQualifyFrames, &ok))
    q.certifiedFrames.push_back(CertifiedFrameOf(item));
  return ok;
}

bool LoadCertifiedSymbols() {
  QualificationState& q = Qualification();
  return LoadSymbolEntries(q.certifiedUnit, q.kind, q.certifiedSymbols, q.certifiedFrames, CertifiedFrameOf,
                           [](CertifiedSymbolEntry&, const SymbolListItem&) {});
}

void LoadAndMatchSymbols() {
  QualificationState& q = Qualification();
  // The module's own symbol list (an editor's) is put aside, so that the loads below neither free
  // nor replace it, and given back whole at the end.
  common::MasterDataState& md = common::MasterData();
  const HGLOBAL keptHandle = md.symbolListHandle;
  SymbolListItem* const keptList = md.symbolList;
  const int keptCount = md.symbolCount;
  md.symbolListHandle = nullptr;
  md.symbolList = nullptr;
  md.symbolCount = 0;
  // Each phase runs only while the run may go on; a list that cannot be read ends the load.
  bool ok = true;
  if (q.kind == kQualifyCircuitSymbols) ok = LoadMasterFrames();
  if (ok && WorkerMayGoOn()) ok = LoadMasterSymbols();
  ok = ok && !q.masterSymbols.empty();
  if (ok && WorkerMayGoOn() && q.kind == kQualifyCircuitSymbols) ok = LoadCertifiedFrames();
  if (ok && WorkerMayGoOn()) ok = LoadCertifiedSymbols();
  if (ok && WorkerMayGoOn()) RunSymbolMatching(false);
  FreeSymbolList();
  md.symbolListHandle = keptHandle;
  md.symbolList = keptList;
  md.symbolCount = keptCount;
}

std::vector<int> SaveSymbolAssignments() {
  QualificationState& q = Qualification();
  std::vector<int> failed;
  auto save = [&](int level, int16_t number, const SymbolMatch& selected, SymbolAssignment& stored) {
    stored = (selected.flags & AssignRevoked) ? SymbolAssignment{0, 0} : SymbolAssignment{selected.number, selected.flags};
    if (WriteSymbolAssignmentRecord(q.masterUnit, level, number, stored) != 0) failed.push_back(number);
  };
  if (q.kind == kQualifyCircuitSymbols)
    for (MasterFrameEntry& f : q.masterFrames)
      if (f.processed && (f.selected.flags & AssignRevoked)) save(kFrameLevel, f.number, f.selected, f.stored);
  const int level = q.kind == kQualifyFrames ? kFrameLevel : kSymbolLevel;
  for (MasterSymbolEntry& s : q.masterSymbols)
    if (s.processed && (s.selected.number != s.stored.number || s.selected.flags != s.stored.flags))
      save(level, s.number, s.selected, s.stored);
  return failed;
}

}  // namespace datora

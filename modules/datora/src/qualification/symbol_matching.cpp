// Candidate matching and automatic assignment (see symbol_matching.h).
#include "qualification/symbol_matching.h"

#include <string.h>

#include <utility>

#include <hubrix/messages.h>

#include "common/masterdata/symbol_graphics.h"
#include "devices/worker_dialog.h"
#include "qualification/compare_settings.h"
#include "qualification/drawing_compare.h"
#include "qualification/qualification_state.h"

namespace datora {

namespace {

// Fills each master entry in Qualification() with scored candidates, a selection and the processed
// mark. Frames are matched before symbols, because a circuit symbol finds its certified partners
// through the candidate list of its own frame. Single-line symbols have no such step and meet the
// whole certified list, while for kind 1 the frame results are copied to the symbol entries. The
// matching appends to the candidate lists, so they must be empty when it starts.
constexpr int kRevokeButton = 1615;
constexpr int kAssignButton = 1616;

// A name may fill all 36 bytes without a closing zero, so both are copied into zeroed 37-byte
// buffers before the text comparison.
bool NamesAgree(const char (&a)[36], const char (&b)[36]) {
  char x[37] = {0}, y[37] = {0};
  memcpy(x, a, sizeof a);
  memcpy(y, b, sizeof b);
  return IsTextIndentical(x, y, CompareSettings().current.compareCase) != 0;
}

// An earlier stored assignment still among the candidates is kept with its stored flags (a stored
// record without either choice bit counts as chosen by hand); one that is no candidate any more is
// marked revoked. True when it was kept.
template <typename Entry>
bool KeepStored(Entry& entry) {
  // Nothing stored: the selection stays untouched and the caller goes on to the automatic choice.
  if (entry.stored.number <= 0) return false;
  for (const SymbolMatch& c : entry.candidates)
    if (c.number == entry.stored.number) {
      entry.selected = c;
      entry.selected.flags = entry.stored.flags;
      if (!IsAssigned(entry.selected.flags)) entry.selected.flags = AssignManual;
      return true;
    }
  // The revoked mark lasts only if the caller then finds no automatic choice, which would replace
  // the whole selection, flags included.
  entry.selected = SymbolMatch{};
  entry.selected.flags = AssignRevoked;
  return false;
}

// The pair must be loaded before the comparison, which takes only the settings. The score is a set
// of bits: frame score 0x20000 with equal names (0x80000) and an identical drawing (0x100000)
// gives 0x1A0000 or more.
void AddSymbolCandidate(MasterSymbolEntry& s, int j, int frameScore) {
  QualificationState& q = Qualification();
  const CertifiedSymbolEntry& t = q.certifiedSymbols[static_cast<size_t>(j)];
  LoadComparePair(s, t);
  const DrawingCompareResult r = CompareSymbolDrawings(CompareSettings().current);
  const int score = frameScore | (r.identical ? kScoreIdenticalDrawing : 0) | (NamesAgree(s.name, t.name) ? kScoreSymbolNames : 0) |
                    r.attributeIdentity;
  s.candidates.push_back(SymbolMatch{t.number, j, 0, score, r.ratio});
}

}  // namespace

int CompareSymbolFrames(SymbolFrameRecord master, SymbolFrameRecord certified) {
  return CompareDeviceSymbolLayouts(master, certified);
}

void MatchSymbolFrames() {
  QualificationState& q = Qualification();
  for (MasterFrameEntry& f : q.masterFrames) {
    for (size_t i = 0; i < q.certifiedFrames.size(); ++i) {
      const CertifiedFrameEntry& c = q.certifiedFrames[i];
      int score = CompareSymbolFrames(f.frame, c.frame);
      if (NamesAgree(f.name, c.name)) score |= kScoreFrameNames;
      // Equal names add only bit 0x2000, which cannot lift a score below 0x20000 up to the limit;
      // they merely rank frames whose layout already qualifies.
      if (score >= kFrameCandidateScore) f.candidates.push_back(SymbolMatch{c.number, static_cast<int32_t>(i), 0, score, 0.0});
    }
    // Best first, by this exchange sort: the order of equal scores, and so the automatic choice,
    // is the one it gives.
    std::vector<SymbolMatch>& k = f.candidates;
    // With A=5, B=5, C=9, C changes places with A and the result is C, B, A; a stable sort would
    // give C, A, B.
    for (size_t i = 0; i < k.size(); ++i)
      for (size_t j = i + 1; j < k.size(); ++j)
        if (k[j].score > k[i].score) std::swap(k[i], k[j]);
    f.processed = true;
    if (KeepStored(f)) continue;
    // No further limit is tested, since each candidate already passed kFrameCandidateScore.
    if (!k.empty()) {
      f.selected = k.front();
      f.selected.flags |= AssignAutomatic;
    }
  }
}

bool MatchSymbols() {
  QualificationState& q = Qualification();
  // Must exist before the first pair is loaded and stay until the last is compared. If it is not
  // ready, the symbols stay undecided.
  CompareRun run;
  if (!run.ready()) return false;
  for (MasterSymbolEntry& s : q.masterSymbols) {
    if (q.kind == kQualifySingleLineSymbols) {
      for (size_t j = 0; j < q.certifiedSymbols.size(); ++j) AddSymbolCandidate(s, static_cast<int>(j), 0);
    } else if (s.frameNumber > 0 && s.frameIndex >= 0 && static_cast<size_t>(s.frameIndex) < q.masterFrames.size() &&
               q.masterFrames[static_cast<size_t>(s.frameIndex)].number == s.frameNumber) {
      // Only certified symbols drawn in a candidate frame of the symbol's own frame are compared.
      const MasterFrameEntry& f = q.masterFrames[static_cast<size_t>(s.frameIndex)];
      for (const SymbolMatch& k : f.candidates)
        for (size_t j = 0; j < q.certifiedSymbols.size(); ++j)
          if (q.certifiedSymbols[j].frameNumber == k.number) AddSymbolCandidate(s, static_cast<int>(j), k.score);
    }
    // Also set for a symbol without a valid frame: it has no candidates, so a stored assignment
    // becomes revoked.
    s.processed = true;
    if (KeepStored(s)) continue;
    // The first candidate of the greatest score, from 0 up.
    const SymbolMatch* best = nullptr;
    int bestScore = 0;
    for (const SymbolMatch& c : s.candidates)
      if (c.score > bestScore) {
        best = &c;
        bestScore = c.score;
      }
    // Equal names (0x80000) or an identical drawing (0x100000) are each enough; a frame score such
    // as 0x22000 alone is not.
    if (best && bestScore >= kAutomaticSymbolScore) {
      s.selected = *best;
      s.selected.flags |= AssignAutomatic;
    }
  }
  return true;
}

void RunSymbolMatching(bool reset) {
  QualificationState& q = Qualification();
  if (q.dialog) {
    EnableWindow(GetDlgItem(q.dialog, kRevokeButton), FALSE);
    EnableWindow(GetDlgItem(q.dialog, kAssignButton), FALSE);
  }
  // The stored assignments are not cleared, so a repeated run weighs them again.
  if (reset) {
    for (MasterSymbolEntry& s : q.masterSymbols) {
      s.selected = SymbolMatch{};
      s.candidates.clear();
      s.processed = false;
    }
    for (MasterFrameEntry& f : q.masterFrames) {
      f.selected = SymbolMatch{};
      f.candidates.clear();
      f.processed = false;
    }
  }
  if (!WorkerMayGoOn()) return;
  if (q.kind == kQualifyFrames || q.kind == kQualifyCircuitSymbols) MatchSymbolFrames();
  if (!WorkerMayGoOn()) return;
  if (q.kind == kQualifyCircuitSymbols || q.kind == kQualifySingleLineSymbols) {
    MatchSymbols();
    return;
  }
  for (MasterSymbolEntry& s : q.masterSymbols) {
    if (s.frameNumber <= 0 || s.frameIndex < 0 || static_cast<size_t>(s.frameIndex) >= q.masterFrames.size()) continue;
    const MasterFrameEntry& f = q.masterFrames[static_cast<size_t>(s.frameIndex)];
    // The position counts only if the frame found there still bears the expected number.
    if (f.number != s.frameNumber) continue;
    s.selected = f.selected;
    s.candidates.insert(s.candidates.end(), f.candidates.begin(), f.candidates.end());
    s.processed = f.processed;
  }
}

}  // namespace datora

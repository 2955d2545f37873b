// The candidates of every own frame and symbol among the certified ones, their scores, and the
// choice: an earlier stored assignment kept while it is still a candidate (revoked when it is
// not), otherwise the best candidate chosen automatically when it is good enough.
#pragma once

#include "common/masterdata/symbol_records.h"

namespace datora {

// Score bits of a candidate.
constexpr int kScoreFrameNames = 0x2000;
constexpr int kScoreSymbolNames = 0x80000;
constexpr int kScoreIdenticalDrawing = 0x100000;
// A certified frame qualifies from this score on; a best symbol is chosen from this score on.
constexpr int kFrameCandidateScore = 0x20000;
constexpr int kAutomaticSymbolScore = 0x80000;

// The frame score of an own frame against a certified one (surfaces, points, text places).
int CompareSymbolFrames(SymbolFrameRecord master, SymbolFrameRecord certified);

// The revoke (1615) and assign (1616) buttons of the open qualification dialog are disabled;
// with reset every selection and candidate list is emptied first; then the frames (kinds 1, 2),
// the symbols (kinds 2, 3), and for kind 1 the frames' results copied to the symbol entries. Each
// step runs only while the work may go on.
void RunSymbolMatching(bool reset);
void MatchSymbolFrames();
// False when the compare stores could not be made (the symbols then have no candidates).
bool MatchSymbols();

}  // namespace datora

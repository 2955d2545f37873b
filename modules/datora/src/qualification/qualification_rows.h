// What the qualification dialogs decide and show, without a window: the row filters and their
// counts, the button rules, the revocation and the manual choice of a row, the question on Cancel
// with revoked rows, and the texts of a row's state, reasons and entries.
#pragma once

#include <string>
#include <vector>

#include "qualification/qualification_state.h"

namespace datora {

constexpr int kFilterCount = 5;

// True when the entry is shown under the filter (0 all, 1 assigned, 2 more than one candidate,
// 3 not assigned (revoked included), 4 revoked).
bool PassesFilter(const MasterSymbolEntry& entry, int filter);
// The five radio-button texts for the master list.
std::vector<std::string> FilterTexts(const std::vector<MasterSymbolEntry>& entries);

struct AssignButtons {
  bool revoke = false;
  bool assign = false;
  bool ok = false;
};
// With edit permission: revoke for an assigned row, assign for a row with candidates, OK when some
// entry's number or flags differ from what its store holds.
AssignButtons AssignButtonStates(const QualificationState& q, bool editPermission);

// Revokes the row's choice; false (a beep for the caller) when it has none.
bool RevokeEntry(MasterSymbolEntry& entry);
// The candidate at `position` becomes the row's choice by hand: its number, index, score and
// ratio, the flags made manual. A choice by hand also ends an earlier revocation, so that saving
// keeps it. False for a position outside the candidates.
bool AssignEntryManually(MasterSymbolEntry& entry, int position);

// The question of Cancel while frames (kind 2) or entries are revoked; empty when none is.
std::string RevokedQuestion(const QualificationState& q);

// The state column of a row (its icon, 2..5, and its lines), the reasons of a score, and the text
// block of the certified entry of a choice or candidate ("Hibás megfeleltetés!!!" for an index
// outside the certified list).
struct StateCell {
  int icon = 0;
  std::vector<std::string> lines;
};
StateCell RowState(const MasterSymbolEntry& entry, int kind, const char* automaticText);
std::vector<std::string> ScoreReasons(int kind, int score, double ratio);
bool CertifiedIndexValid(const QualificationState& q, int index);
std::vector<std::string> CertifiedEntryLines(const QualificationState& q, int index);
// The own entry's lines (name and number, then its frame block for kinds 1 and 2).
std::vector<std::string> MasterEntryLines(const QualificationState& q, const MasterSymbolEntry& entry, int rotation);
// A candidate row of the manual choice: its icon and first line.
StateCell CandidateState(const MasterSymbolEntry& entry, const SymbolMatch& candidate, int kind);

}  // namespace datora

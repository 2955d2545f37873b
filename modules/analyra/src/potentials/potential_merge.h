// The potential numbering of an analysis run: the lists emptied at its start, the pass of every
// loaded page, and the merge after the last page that builds, numbers and names the nets and hands
// the result to the save (potential_save.h). Each does nothing unless the project's mode has
// potential numbering on (TestProjectModeFlags with 0).
//
// The merge shares one progress bar of 15 steps with the save: 2 and 3 after the two spreadings,
// 1 after the unnamed nets, the numbering, the signs' names, the duplicate names and the text
// clashes, and 5 in the save. A stop (the run flag cleared) skips every later stage and the save;
// the lists are emptied in either case.
#pragma once

#include <vector>

#include "libs/potentials/potential_entities.h"

namespace analyra {

bool PotentialNumberingOn();

// The lists emptied and marked in use (before the page driver).
void StartPotentialLists();
// The lists emptied (their storage kept) when they are in use.
void ClearPotentialLists();
bool PotentialListsInUse();

// The pass of one loaded page: the connection walk and the signs (a page whose sign pass cleared a
// potential id is saved at once), the page's point index emptied and one progress step; a stop
// leaves at once.
void AnalyzePotentialPage(int page);

// Stage 5: every named net kind 3; every unnamed one "0<n>" (n counting the unnamed from 1) and
// kind 0.
void NameUnnamedNets();
// Stage 9: the names of the signs of main group 0 and 3 from their nets; under the GOST standard a
// main-group-3 sign takes the sub-group named like its net in the first group of the list (its
// IFIRST as number and name); flag 8 for a sign between two nets; flag 4 cleared on every sign.
void NameSignsAfterNets(bool gost, const std::vector<potentials::Potencial_Group>& groups);
// Stage 11: of two nets of one name (i before j), j is marked when it has fewer signs, else i; a
// mark appends "*" (a 64-character name has its last character replaced). Later comparisons see
// the marked names. Looked up by name; the result is that of every pair in list order.
void MarkDuplicateNetNames();
// Stage 12: two signs of different nets, neither marked, with one display text: each whose text is
// not its net's name is marked, message 2056 with both signs' lines. Nothing under GOST. Looked up
// by text; the result and the report are those of every pair in list order.
void MarkSignTextClashes(bool gost);

// The two comparison stages as the merge takes them: nullptr the ones above; another form must give
// the same marks and report (a benchmark's reference compares every pair).
struct MergeComparisonStages {
  void (*markDuplicateNetNames)() = nullptr;
  void (*markSignTextClashes)(bool gost) = nullptr;
};

// The merge in its stages, the save and the release; 0 done, 1 stopped.
int MergePotentialNumbers();
int MergePotentialNumbers(const MergeComparisonStages& stages);

}  // namespace analyra

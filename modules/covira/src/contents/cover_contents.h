// The cover-page module's table of contents: the framework's command 13010 with a choice of the
// plan kinds the table lists (all; cover pages; circuit pages; pages of kinds 3 and 4), kept with
// the project settings. With the all choice the table lists the cover and circuit pages and one
// summary entry at the first and last page of kinds 3 and 4.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

namespace covira {

// The five choices in the order of the project settings' fields and of check boxes 12030..12034.
enum ContentsChoiceIndex { kContentsAll, kContentsCover, kContentsCircuit, kContentsKind3, kContentsKind4 };
constexpr int kContentsChoices = 5;
constexpr int kFirstContentsChoiceBox = 12030;

struct ContentsChoice {
  int32_t on[kContentsChoices] = {0, 0, 0, 0, 0};
};
// The all choice excludes the single ones: with it set they are cleared.
void NormalizeContentsChoice(ContentsChoice& choice);
// A click on a check box: toggles that choice; the all choice clears the single ones, a single
// choice clears the all choice.
void ToggleContentsChoice(ContentsChoice& choice, int index);

// One step of building the table: a scan of the pages of a plan kind (count pages shown after
// offset), or a summary entry (the plan text planText at page).
struct ContentsStep {
  int kind = 0;
  int count = 0;
  int offset = 0;
  int page = 0;      // a summary entry's page
  int planText = 0;  // 0: a scan
};
struct ContentsPlan {
  std::vector<ContentsStep> steps;
  int summaryPages[4] = {-1, -1, -1, -1};  // first and last page of kind 3, of kind 4
};
// The steps for a choice and the page counts of plan kinds 1..4 (counts[0] the cover pages).
ContentsPlan PlanCoverContents(const ContentsChoice& choice, const int counts[4]);

// The choice as the project settings hold it and the dialog's working copy.
ContentsChoice StoredContentsChoice();
ContentsChoice& WorkingContentsChoice();
// Registers the module's forms with the framework's command 13010.
void InstallCoverContents();

}  // namespace covira

WIN32_BEGIN_DECLS

void ShowTartalomBox_Covira(void);
INT_PTR CALLBACK TartalomDlgProc_Covira(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void BuildContentsTable_Covira(HWND dialog);

WIN32_END_DECLS

// The plan page manager: the pages of one plan kind in the current field. It knows how many pages
// the plan has, makes a page current (loads its graphics and its logical page) and stores it,
// steps between pages, inserts, moves and deletes pages with the cross-page references of the
// logical pages renumbered, and keeps the window title, the page tool and the page buttons in step.
// Pages are numbered 1..limit (512 unless the module sets another); limit + 1 is a scratch page
// used only while two pages change places.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include <windows.h>

WIN32_BEGIN_DECLS

// Page counts (level 0, element 5, segment 2 of the field store by default: five int16 counts).
void LoadPlanPageCounts(void);
void SavePlanPageCounts(void);

// The page primitives. LoadPlanPage returns the logical page's load result (0 or below: read);
// SaveCurrentPlanPage stores the loaded sheet as page n and returns 1 when something was written,
// 0 when there was nothing to write, and -1 (common::kPlanPageNotStored) when a half of the page
// could not be written: the failure is reported (message 71 with the page's file), the page count
// stays as it was, and no later page extends the count past this one until it is stored.
int LoadPlanPage(int page);
int SaveCurrentPlanPage(int page);
// The graphics half: Drawcore's load result (0: no file read); 1 when the file was written.
int LoadPlanPageGraphics(void);
// Drawcore's result of the last LoadPlanPageGraphics (0: no file read).
int LastPlanPageGraphicsLoad(void);
int SavePlanPageGraphics(int page);
// Full path of page n's graphic file.
void MakePlanPageFilePath(int page, char* out);
// Cuts the plan after the current page: 1 when pages were cut, else 0.
int DeleteSurplusPageFiles(void);

// Navigation (commands 8801, 1001, 13004 / 13005, 13003).
void GoToPlanPage(int page);
void GoToNewPlanPage(void);
void GoToAdjacentPlanPage(int next);
int RunLapKijelolBox(int currentPage);

// Page editing with the page dialogs; each returns 1 when the plan changed.
int InsertPlanPages(HWND owner);
int MovePlanPage(HWND owner);
int DeletePlanPage(HWND owner);

void UpdatePageNavigationButtons(void);
void UpdateMainWindowTitle(int withPage);
// Fills the title-block texts of the current page (page number, total, field, place, change).
void PrepareStampTexts(void);

WIN32_END_DECLS

namespace common {

constexpr int kMaxPlanPages = 512;           // the page limit of every module that sets none
constexpr int kScratchPage = kMaxPlanPages + 1;
constexpr int kLargestPlanPageLimit = 2048;  // the largest limit a module may set
constexpr int kPageCountSlots = 5;
// The signature a circuit page's drawing file starts with.
inline constexpr char kPlanPageSignature[] = "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----";

// Where the page counts are stored; a unit not above 0, a negative level or an element below 1:
// no counts are stored.
struct PageCountLocation {
  int unit = 0;
  int level = 0;
  int element = 5;
  int segment = 2;
};

// The page numbering state of the library.
struct PageNumbering {
  int16_t counts[kPageCountSlots] = {0, 0, 0, 0, 0};
  int slot = 1;             // the module's plan in the counts (circuit 1, single-line 0)
  int pageCount = 0;        // pages of the current plan, 0..512
  int pageOffset = 0;       // added to a page number wherever one is shown
  int totalPages = 0;
  int freePages = kMaxPlanPages;
  PageCountLocation location;
  char sheetSizeText[14] = {0};  // the name of the current sheet size
  char listName[64] = {0};       // plan kind 14: the current list, set by the database-list module
  int limit = kMaxPlanPages;     // the module's page limit (SetPlanPageLimit)
  int unstoredPage = 0;          // the lowest page above the count whose save failed (0: none)
};
PageNumbering& Pages();
// The module's page limit (1..2048, default 512) and the scratch page that follows from it: every
// bound of the page manager, its dialogs and page edits moves with it.
void SetPlanPageLimit(int limit);
int PlanPageLimit();
int ScratchPage();
// The module start's choice of count slot and location.
void SetPlanPageCountLocation(int slot, const PageCountLocation& location);

// SaveCurrentPlanPage's answer for a page that could not be stored.
constexpr int kPlanPageNotStored = -1;
// The graphics half of a page save, written as page `page` of a plan of pageCount pages.
enum class PlanPageGraphicsSave { kNothing, kWritten, kFailed };
PlanPageGraphicsSave StorePlanPageGraphics(int page, int pageCount);
// Message 71 with page n's drawing file: the page could not be stored.
void ReportUnstoredPlanPage(int page);

// The current plan kind (1..20, anything else: no plan) and page of the plan state.
int CurrentPlanKind();
int CurrentPlanPage();

// The drawing-changed flag of the sheet store (byte 8 of the current drawing record).
bool DrawingChanged();
void SetDrawingChanged(bool changed);

// The page operations with their dialog answers given: insert k empty pages before the current
// page, exchange the current page with page b, delete the current page. Each returns 1 when the
// plan changed. A reference to a deleted page is made broken (target 0) and counted in
// BrokenPageLinks().
int InsertPlanPagesBefore(HWND owner, int count);
// The move of an insert before page first: pages first..page count go up by count (the plan's
// page references renumbered, each moved page's devices given its new page, the page count
// raised), and the slots first..first + count - 1 are emptied. beforeLoad (may be null) hears of
// each page before it is loaded. The caller checks the page limit and that the plan may be written.
void MovePagesUpForInsert(int first, int count, void (*beforeLoad)(int page));
int MovePlanPageTo(HWND owner, int target);
int DeleteCurrentPlanPage(HWND owner, bool ask);

// The cross-page references: a table up to the largest scratch page maps old page numbers to new
// ones (0: the page no longer exists).
struct PageRenumbering {
  int16_t newPage[kLargestPlanPageLimit + 2];
};
// Rewrites the page-connection cells of the loaded sheet that point into the current field; true
// when a cell changed. A cell whose target no longer exists gets target 0 and is recorded as a
// broken reference of holderPage (0: the current page).
bool RenumberPageLinksOnSheet(const PageRenumbering& table, int holderPage = 0);
// References made broken by page deletes since the last reset, with the pages that held them.
struct BrokenPageLink {
  int page;       // the page that holds the reference (after the delete)
  int column;
  int row;
  int oldTarget;  // the page it pointed to
};
const std::vector<BrokenPageLink>& BrokenPageLinks();
void ClearBrokenPageLinks();

// Makes a page current after a page operation: loads it, marks the plan state changed and
// refreshes the view, the buttons and the marker toolbar.
void ShowPlanPage(int page);
// Loads a page for a run over the pages, marked as loaded for a difference check while the
// difference display is on.
void LoadPlanPageForRun(int page);

// The state texts of a page in the page lists, replaced once by the central library's strings
// 101 to 103 and 240.
struct PageStateTexts {
  char page[32];        // "lap..."
  char newPage[32];     // "Új lap..."
  char activePage[32];  // "aktív lap..."
  char none[64];        // "Nincsenek tervlapok..."
};
const PageStateTexts& PageStates();

// Opens another page the way every navigation does: saves the current page and its title block,
// flushes the field store, loads the first page's title block when moving to or from page 1,
// loads the page and refreshes the view, the buttons and the marker toolbar.
void OpenPlanPage(int page, bool checkBackToFirst);

// The page drawings of a run whose field-store writes are one transaction (the record database's
// commit hold): while staged, a saved drawing goes to a file beside the page's ("<file>.new"), a
// deleted one is only marked, and a load reads the staged state. Before the store commits, a
// journal beside the pages names them with the page count before and after the run; after it,
// CommitStagedPageFiles puts them in place and removes the journal. A run stopped between the two
// is finished by RecoverStagedPageFiles when the field's page counts are next read: with the
// store's page count the journal's "after" the drawings are put in place, else dropped. A drawing
// that cannot be put in place (its rename fails) is reported (message 71 with the page's path)
// and stays staged: CommitStagedPageFiles returns false, and the journal is kept naming the pages
// left, for the next reading of the counts to finish them.
void StagePageFiles();
bool PageFilesStaged();
// The name of page n's drawing file (its name part) made the staged one when n is staged.
void StagedPageFileName(int page, char* name);
// Page n's drawing is about to be saved: staged, and its name made the staged one.
void StagePageFile(int page, char* name);
// Page n's drawing deleted while staged (the staged file removed, the page marked deleted).
void UnstagePageFile(int page);
// True when page n's drawing delete was staged (nothing is deleted yet).
bool DeleteStagedPageFile(int page);
// The journal of the staged pages written before the store's commit; false, after the failure was
// reported (message 71 with the journal's path), when it cannot be written.
bool WriteStagedPageJournal(int countBefore, int countAfter);
bool CommitStagedPageFiles();
void DiscardStagedPageFiles();
void RecoverStagedPageFiles();
// The journal's text and its reader (false for a text that is not a journal).
std::string StagedPageJournalText(int countBefore, int countAfter, const std::map<int, bool>& pages);
bool ParseStagedPageJournal(const std::string& text, int* countBefore, int* countAfter, std::map<int, bool>* pages);

}  // namespace common

// The print run of the list pages: every selected page of the six graphic list kinds printed in N
// copies by a worker thread under the progress window "NyomtatasBox", which can stop it; the page
// shown before the run is shown again at its end.
#pragma once

#include <atomic>
#include <string>

#include <windows.h>

namespace listora {

constexpr char kListPrintTitle[] = "Brinvexo STROVAN V10.1";
constexpr int kPrintProgressPrinter = 2100;
constexpr int kPrintProgressTotal = 29070;
constexpr int kPrintProgressPage = 29071;
constexpr int kPrintProgressCopy = 29030;
constexpr int kPrintProgressCounter = 1651;
constexpr int kNoScreenOutputFlag = 0x10;  // host system flags: a page load neither shows nor updates the page tool

struct ListPrintRunState {
  HWND owner = nullptr;         // the list printing dialog
  std::atomic<int> printed{0};  // pages printed with all their copies
  int copies = 1;
  int ownKind = 1;              // the module's list kind, shown again at the end
  int rememberedPage = 1;
  bool oneDocument = false;
  bool documentOpen = false;    // the one document was started
  int documentsEnded = 0;       // the one document ended in the last run (0 or 1)
  bool showPages = false;
};
ListPrintRunState& ListPrintRun();

// The print button: a beep while a run is on; else the run under "NyomtatasBox" at the position kept
// in the list state, the list printing dialog hidden meanwhile; the position stored back.
void StartListPrint(HWND dialog);
DWORD WINAPI ListPrintWorker(void* parameter);
// The loop over the list kinds and their selected pages.
void PrintListPages();
// The loaded page in N copies; false when the run was stopped before its last copy.
bool PrintListPageCopies(const char* pageLine);

// The progress line of a page: the list kind's name, " : %5i." with the page number and the page
// word.
std::string ListPrintPageLine(int kind, int page);
// The copy text with the copy number in place of its first "%i" (the number appended when it has
// none); no other mark of the text is read.
std::string ListPrintCopyText(const char* text, int copy);

}  // namespace listora

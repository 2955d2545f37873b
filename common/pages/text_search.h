// Text search, replace and translation over every page of the current plan. Drawcore owns the
// dialogs and decides what counts as a hit; the module hands it every text of every page, applies
// the replacements and translations that Drawcore marked page by page, saves the changed pages and
// loads the page of a result the user picks. The run goes in the page worker thread behind the
// search progress dialog "AllPageTextResearch".
//
// Modes of the page callback: 0 collect every text (records and text blocks, filter 254); 1 the
// same on the other layers (filter 251); 2 replace the marked texts; 3 collect the text records
// into the translation list; 4 write the changed translations back.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

WIN32_BEGIN_DECLS

// Commands 655 (replace), 656 (search) and 657 (translation) of a drawing module's window
// procedure; other commands do nothing.
void RunPageTextCommand(HWND argument, int command);
// Command 658: Drawcore shows the element found last.
int ShowSearchResult(char* element);
// The page callback Drawcore calls; the result flag (1 when the run found or changed something
// and was not stopped). A call while a run is going on beeps and returns 0.
int OpenAllPageTextSearch(HWND owner, int mode);
// The worker body of the page worker thread.
DWORD WINAPI AllPageTextSearchThread(LPVOID unused);
// Modes 0, 1 and 3; mode 2; mode 4 (run inside the worker).
void CollectPageTexts(int recordFilter);
void ReplaceTextsOnPages(void);
void ApplyTranslationsOnPages(void);
// The show callback: loads the page of the element and lets Drawcore show the text.
int ShowFoundText(DrawTextsElement* element, int isText);

WIN32_END_DECLS

namespace common {

constexpr int kTextReplaceCommand = 655;
constexpr int kTextSearchCommand = 656;
constexpr int kTextTranslateCommand = 657;
constexpr int kShowSearchResultCommand = 658;
constexpr int kTextElementLimit = 256000;
constexpr int kRecordTextLimit = 127;
constexpr int kBlockTextLimit = 4095;
constexpr int kTextBlockGraphicType = 512;
extern const char kTextSearchTemplate[];  // "AllPageTextResearch"

// The library's text-search run state.
struct TextSearchRun {
  int mode = 0;
  int running = 0;       // a second run is refused while set
  int result = 0;        // handed back to Drawcore
  int elements = 0;      // elements handed to Drawcore in this run
  DrawPoint found = {-16384, -16384};  // the position of the result shown last
  char* foundAddress = nullptr;         // its record
  DrawPoint viewMin = {0, 0};           // the host's world window kept over the run
  DrawPoint viewMax = {0, 0};
};
TextSearchRun& TextSearch();
// The text record read last (record_data_read, the walk still on it) written back from the
// element buffer in its place, on its own layer and with its own graphic type; the write layer
// and type stay as they were. True when written.
bool WriteBackTextRecord();
// The host's message 298 (the element limit) under the product caption with the stop icon.
void ShowTextElementLimitMessage();

}  // namespace common

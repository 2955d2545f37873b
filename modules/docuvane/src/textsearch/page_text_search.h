// The text search across pages (command 32106): every text record of the pages of the scope goes
// into the host's translation dialog; what the dialog changed is written back into the pages, and
// the element the user picked becomes the current page of its module.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

namespace docuvane {

#pragma pack(push, 1)
// One element of the host's translation list, as the module builds and reads it.
struct TranslateElement {
  uint32_t address;          // the text record in its page's record store
  char text[128];            // at most 127 characters
  char replacement[128];     // filled by the host dialog
  uint8_t unused260[256];
  uint8_t layer;
  uint8_t style;             // the record's text style number
  double hostValue;          // copied from the host's element buffer
  uint8_t hostByte;
  int16_t fieldSlot;         // field number - 1
  uint8_t listCode;          // 0..10, see kListCodes
  uint8_t placeSlot;         // codes 5, 6: place slot; code 8: low byte of the plan number
  char placeText[35];
  char layerName[32];
  uint8_t unused598[4];
  int16_t pageOffset;        // the running number of page 1 minus 1
  int16_t page;              // 1..512
  char hostText[3];          // the host's length unit, at most 2 characters
  double hostPoint[2];       // the text's insertion point
  uint8_t flags;             // kTranslate* below
  uint8_t fieldGroup;
};

// The display texts handed to the host: the list titles of codes 0..10, then the designations of
// fields 1..255.
struct TranslateTextTable {
  char listTitles[11][33];
  char fieldIds[255][17];
};
#pragma pack(pop)

static_assert(sizeof(TranslateElement) == 627, "translation element");
static_assert(offsetof(TranslateElement, text) == 4 && offsetof(TranslateElement, replacement) == 132 &&
                  offsetof(TranslateElement, layer) == 516 && offsetof(TranslateElement, style) == 517 &&
                  offsetof(TranslateElement, fieldSlot) == 527 && offsetof(TranslateElement, listCode) == 529 &&
                  offsetof(TranslateElement, placeSlot) == 530 && offsetof(TranslateElement, placeText) == 531 &&
                  offsetof(TranslateElement, layerName) == 566 && offsetof(TranslateElement, pageOffset) == 602 &&
                  offsetof(TranslateElement, hostValue) == 518 && offsetof(TranslateElement, hostByte) == 526 &&
                  offsetof(TranslateElement, hostText) == 606 && offsetof(TranslateElement, hostPoint) == 609 &&
                  offsetof(TranslateElement, page) == 604 && offsetof(TranslateElement, flags) == 625 &&
                  offsetof(TranslateElement, fieldGroup) == 626,
              "translation element fields");
static_assert(sizeof(TranslateTextTable) == 4698, "translation text table");

// Flags of an element: set by the collect, read back by the apply.
constexpr uint8_t kTranslateClearMark = 0x01;   // without kTranslateChange: the mark is cleared
constexpr uint8_t kTranslateSetMark = 0x02;     // with kTranslateChange: the mark is set
constexpr uint8_t kTranslateChange = 0x04;      // with a replacement: the text is replaced
constexpr uint8_t kTranslateSameStyle = 0x10;   // the record's style is the host's current one

// One list code: its plan kind, its title (module string) and the module command a jump posts.
struct TextSearchListCode {
  int planKind;
  int title;
  int switchCommand;
};
extern const TextSearchListCode kListCodes[11];
// The code of a plan kind's list, -1 for a kind no list has.
int ListCodeOfKind(int planKind);

// The state of a run and its outcome.
struct PageTextSearchRun {
  int running = 0;
  int result = 0;            // 1: the collect ran to its end
  int elements = 0;          // elements added in this search
  int pages = 0;             // pages walked
  int applied = 0;           // records rewritten by the last apply
  int skipped = 0;           // elements of the last apply whose record was no longer there
  int chosen = -1;           // the element picked in the host dialog
};
PageTextSearchRun& PageTextSearch();

void BuildTranslateTextTable(TranslateTextTable& table);
// Command 32106.
void StartPageTextSearch(HWND dialog);
// The host's callbacks: mode 3 collects, any other mode applies; 1 when a collect ran to its end.
int RunPageTextSearch(HWND window, int mode);
void StoreChosenTranslateElement(int index);
// The worker bodies (the threads run them behind the progress dialog).
int CollectPageTextsRun();
int ApplyPageTextChangesRun();
DWORD WINAPI CollectPageTextsThread(LPVOID);
DWORD WINAPI ApplyPageTextChangesThread(LPVOID);
// The picked element's page made current and its module switched to: 1 when the jump was posted.
int GoToTranslateElement(HWND dialog);

}  // namespace docuvane

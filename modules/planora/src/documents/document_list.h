// The attached documents of a field: the store's document record, the list's entries in registry
// order, and the work on them that the dialog "CsatoltDokumentumBox" runs (command 13761). The
// store itself ("Document" ".Dat" of the field, Tabulon unit 15) is opened and read by the
// registry engine (document_store.h).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "libs/planregistry/document_store.h"

namespace planora {

using planregistry::DocumentRecord;
using planregistry::kAfterPlans;
using planregistry::kBeforePlans;
using planregistry::kDocumentUnit;
using planregistry::kDocumentVersion;
using planregistry::kMaxDocuments;
using planregistry::kOmitted;
constexpr int kPlaceholderItem = 32000;  // the list's placeholder row of an empty list

#pragma pack(push, 1)
// One document of the list as the dialog shows it.
struct DocumentEntry {
  char fileName[256];
  char folder[256];
  char typeText[256];   // the file type's description, or the unregistered or missing text
  char name[31];
  int16_t position;
  int32_t typeRegistered;
  int16_t relative;
  FILETIME fileTime;    // last write time
  int32_t fileSize;     // 0: the file was not found (or is empty)
  int16_t page;
  HICON largeIcon;
  HICON smallIcon;
  char stamp1[25];      // the title-block texts at offsets 10, 35, 60, 76, 149 and 222
  char stamp2[25];
  char stamp3[16];
  char stamp4[73];
  char stamp5[73];
  char stamp6[73];
  uint8_t outputMark;
};
#pragma pack(pop)
static_assert(sizeof(DocumentEntry) == 1115);
constexpr int kEntryBlockBytes = (kMaxDocuments + 1) * static_cast<int>(sizeof(DocumentEntry));
static_assert(kEntryBlockBytes == 143835);

// The texts of the list, read from the libraries the first time the dialog opens.
struct DocumentTexts {
  bool loaded = false;
  char page[7] = "lap...";
  char missing[27] = "A f\xe1jl nem tal\xe1lhat\xf3!!!...";
  char unregistered[26] = "Nem t\xe1rs\xedtott f\xe1jl !!!...";
  char before[17] = "Tervek el\xf5tt!...";
  char after[16] = "Tervek ut\xe1n!...";
  char facility[14] = "<L\xe9tes\xedtm\xe9ny>";
  char omitted[12] = "Kimarad!...";
  // The open file dialog's filter, title and button texts.
  bool fileTextsLoaded = false;
  char filter[187] = "Word dokumentumok(*.Doc)";
  char title[38] = "Csatolt dokumentum kijel\xf6l\xe9se:       ";
  char okText[17] = "Rendben.........";
};

// The state of the list while the module is loaded (the entries only while the dialog runs).
struct DocumentList {
  int count = 0;
  int16_t order[kMaxDocuments] = {0};  // element numbers in registry order, free slots 0
  int currentIndex = 0;
  int currentElement = 1;
  DocumentRecord record{};
  int recordChanged = 0;
  int storeOpen = 0;
  int editable[2] = {0, 0};  // both set when the store was opened for writing in a current project
  int orderChanged = 0;
  int deleted = 0;
  int added = 0;
  int orderWritten = 0;      // the registry must be rebuilt
  int orderDamaged = 0;      // the stored list was read only up to a bad entry
  int largeIcons = 0;
  char projectFolder[MAX_PATH] = {0};
  HICON noExist[2] = {nullptr, nullptr};   // small, large
  HICON noIndent[2] = {nullptr, nullptr};
  int sortKey = 32101;
  int sortDirection = 32109;
  DocumentEntry* entries = nullptr;        // kMaxDocuments + 1 (the last a scratch entry)
  DocumentTexts texts;
};
DocumentList& Documents();

// The current record read from the store (document_store.h), its texts cut at their field widths:
// a damaged record never makes the list read past its fields.
void ReadDocumentRecord(int element);
void CutDocumentRecordTexts(DocumentRecord& record);

// Both editable flags set.
bool DocumentsEditable();
// The current record emptied: version "V7.10", position 0, page 1, not changed.
void EmptyDocumentRecord(DocumentRecord& record);

// The texts of the first dialog, from the central library (101) and the module's strings.
void LoadDocumentTexts();
// The project folder: the projects folder (with the current drive in front when it begins with a
// backslash not followed by a colon), the project name, ".All" and a backslash.
std::string MakeProjectFolderText();
// The icons "NoExist" and "NoIndent" of the module's resource library, small and large.
void LoadDocumentIcons();
// Every icon of the entries and the four of the library destroyed.
void DestroyDocumentIcons();

// The six title-block texts of the plan stamp data record into the entry.
void CopyStampTexts(DocumentEntry& entry);
// The entry's file: the project folder in front of a relative folder, then the file name.
std::string DocumentPath(const char* fileName, const char* folder, int relative);
// Fills entry index from a file reference: type text and icons from the file-type registry, the
// file's last write time and size (an empty or missing file: "NoExist" and the missing text).
void FillDocumentEntry(const char* fileName, const char* folder, int relative, int index);
// The position's text ("Tervek előtt!...", "Tervek után!...", "Kimarad!...").
const char* PositionText(int position);
// The decimal digits of n grouped by threes with spaces ("1 234 567").
std::string GroupedDigits(long long n);
// The file's last write time as the list shows it (DateString mode 9).
std::string DocumentFileDate(const DocumentEntry& entry);
// What box 15006 shows of an entry (null: no selection): the folder and file name, and the size
// with " byte,  " and the last write time, or "-"; at most 780 characters.
std::string DocumentFileInfo(const DocumentEntry* entry);

// The smallest element number 1 to 128 that the order list does not hold; 0 when none is free.
int SmallestFreeElement();
// Moves the current order entry and its entry to the row (nothing for the same row or one out of
// range); true when it moved.
bool MoveDocumentOrderEntry(int row);
// Sorts entries and order list by the key button (32101 to 32108) and direction (32109 ascending,
// 32110 descending); true when the order changed.
bool SortDocuments(int key, int direction);

// The current document deleted at once from the store (with the question 2302 while its first
// stamp text does not begin with "?" and its page is above 0); true when it was deleted.
bool DeleteCurrentDocument(HWND window);
// The file dialog for the current record; relative storing inside the project folder, message
// 2312 outside it. true when a file was chosen.
bool ChooseDocumentFile(HWND window, bool newDocument);
// A new document after the current row (request kPlaceholderItem: at the end); true when added.
bool AddDocument(HWND window, int request);
// Opens the current document's file with the shell (a program or script only after question 2314;
// an empty or missing file shows message 2310).
void OpenDocumentFile(HWND window);

// The current record into the store (only while the store is open, editable and the record
// changed, for an element 1 to 128).
void WriteDocumentRecord(int element);
// The count and the order list into the store (only while it is open, editable and the order
// changed).
void WriteDocumentOrder();
// The elements no longer listed deleted and the store compressed in place, when documents were
// deleted, or added and the dialog cancelled.
void PurgeDocumentStore(HWND window, bool closedWithOk);

}  // namespace planora

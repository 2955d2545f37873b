// The page machinery the text lists share: one line buffer, the line writer with its paging, the
// page head with the column headings of every list kind, the page foot, the start of each list and
// the list file, written beside its target and renamed into place when the list is whole.
#pragma once

#include <memory>
#include <string>

#include "common/base/atomic_file.h"

namespace listora {

constexpr int kLineBytes = 512;
constexpr int kNoPaging = 256;
enum TextListKind { kDeviceList = 1, kCableList, kTerminalList, kMaterialList, kTerminalDetails, kAccessories, kFunctions };

struct TextListRun {
  char line[kLineBytes + 1] = {0};
  int lineWidth = 0;
  int lineCounter = -1;  // lines on the current page; -1 before the first head
  int pageCounter = 0;   // heads written
  int pageLength = 80;
  int formFeed = 0;
  int kind = 0;
  std::string database;  // the master database's file name without ".Msf"
  char company[3][22] = {{0}};  // each at most 21 characters
  std::unique_ptr<common::AtomicFile> file;
  std::string path;
  bool failed = false;   // a write failed: nothing more is written and the list is not kept
};
TextListRun& TextList();

// The line width of a list kind from the current lengths of its heading texts (at most 512).
int ListLineWidth(int kind);

// The three company lines of the page feet (name, town, street), from the company sign "Cegjel.dat"
// of the scope's data folder (common/titleblock/company_sign).
void LoadListCompanyLines();

// Opens the list file (its temporary beside it) for a run; false when it cannot be made, with the
// failure in the run's error report.
bool OpenTextListFile(const std::string& path);
// Puts the written list in place of the old one; false (the old list left whole) after a failed
// write or when the rename fails, the failure in the run's error report.
bool CloseTextListFile();
// Drops the list being written (a stopped run); the old list stays.
void DiscardTextListFile();
// Appends bytes to the open list file; a failed write goes into the run's error report once and
// stops the list (nothing more is written, and it is not kept).
void WriteListBytes(const char* data, size_t size);

// The text list of a master database ("Keszulek", "Kabelek", "Sorkapoc", "Anyagok") on the open
// unit, in its file of the list subfolder; true when the list was put in place.
bool WriteMasterDataTextList(int unit, const char* database);

}  // namespace listora

using ListPageProc = void (*)(void);

void ClearListLine(void);
void FillListLine(int character);
// Writes the line buffer with paging: need is the lines the caller keeps together (0 a line, 1 a
// title, -1 a line of a head or foot, which never starts a page).
void WriteListLine(int need, ListPageProc head, ListPageProc foot);
void WriteListTextLine(const char* text);
void WriteCentredListLine(const char* text);
void WriteListPageHead(void);
void WriteListPageFoot(void);
// The starts of the four master-data lists: page length and form feed from the list state, the
// kind, the counters and the line width.
void BeginDeviceTextList(void);
void BeginCableTextList(void);
void BeginTerminalTextList(void);
void BeginMaterialTextList(void);
// The line widths of the manufacturer sections of the terminal list (kinds 5, 6 and 7).
void SetTerminalDetailListWidth(void);
void SetAccessoryListWidth(void);
void SetAccessoryFunctionListWidth(void);

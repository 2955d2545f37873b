// The page entries of the page lists that show every page of a facility in one list (the field
// plan list of the project manager, the external plan list of the documentation module): one
// 495-byte record per page of the plan kinds that were read, kept in fill order in a growing list
// of the library's own, with a read cursor. A list row carries the entry's index as item data.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

#pragma pack(push, 1)
struct ExternalListPageEntry {
  uint8_t group;               // page-tree group number (0 in these lists)
  int16_t field_index;         // field number - 1 (254 = the common-plans field 255)
  uint8_t list_kind;           // 0..10 (see kExternalListKinds)
  uint8_t number;              // place index (kinds 5, 6) or technical plan number (kind 8), else 0
  int16_t page_total;          // pages of the whole plan (all page groups)
  int16_t page;                // page number within its plan kind, from 1
  int16_t page_offset;         // pages of the plan's page groups before this kind
  char name[25];               // first stamp name text of the plan
  char place_designation[35];  // kinds 5, 6: [field sign + field id] + place sign + place sign text
  char place_description[33];  // kinds 5, 6: the place's description
  char second_name[25];        // second stamp name text
  char third_name[16];         // third stamp name text
  char change_mark[4];         // of the title block's last change entry
  char change_date[16];
  char change_description[73];
  char difference_entry[252];  // the page's line of the plan marker text (up to 251 characters)
  uint8_t differs;             // non-zero: the page differs from its comparison copy
  int32_t marker_flags;        // the page's marker flag word
};
#pragma pack(pop)

static_assert(sizeof(ExternalListPageEntry) == 495, "page entry layout");
static_assert(offsetof(ExternalListPageEntry, field_index) == 1);
static_assert(offsetof(ExternalListPageEntry, list_kind) == 3);
static_assert(offsetof(ExternalListPageEntry, number) == 4);
static_assert(offsetof(ExternalListPageEntry, page_total) == 5);
static_assert(offsetof(ExternalListPageEntry, page) == 7);
static_assert(offsetof(ExternalListPageEntry, page_offset) == 9);
static_assert(offsetof(ExternalListPageEntry, name) == 11);
static_assert(offsetof(ExternalListPageEntry, place_designation) == 36);
static_assert(offsetof(ExternalListPageEntry, place_description) == 71);
static_assert(offsetof(ExternalListPageEntry, second_name) == 104);
static_assert(offsetof(ExternalListPageEntry, third_name) == 129);
static_assert(offsetof(ExternalListPageEntry, change_mark) == 145);
static_assert(offsetof(ExternalListPageEntry, change_date) == 149);
static_assert(offsetof(ExternalListPageEntry, change_description) == 165);
static_assert(offsetof(ExternalListPageEntry, difference_entry) == 238);
static_assert(offsetof(ExternalListPageEntry, differs) == 490);
static_assert(offsetof(ExternalListPageEntry, marker_flags) == 491);

namespace common {

// What a list kind is: the plan kind of its pages, its tree label (central text; kind 8 is one
// node per technical plan under the group text 297), the module string of its row label and the
// module command that opens such a page.
struct ExternalListKind {
  int planKind;
  int treeText;
  int labelString;
  int command;
};
constexpr int kExternalListKindCount = 11;
extern const ExternalListKind kExternalListKinds[kExternalListKindCount];
// The command of the communication page (list kind 8 of field 255, with the host's flag 0x400).
constexpr int kCommunicationPageCommand = 32120;
// The bitmaps of the page trees' image list, in image order (the "Ch" pictures mark nodes under
// which some page differs).
extern const char kPageTreeImageNames[25][20];
// Text of the entry asked for beyond the list.
extern const char kMissingPageEntryText[];

// Where the rows of a filling go: the list view (may be null), and the counts of the rows added
// and of those whose page differs from its comparison copy.
struct PageEntryRows {
  HWND list = nullptr;
  int rows = 0;
  int differing = 0;
};

// The pages of the current page source (LoadPlanPageCounts, LoadPlanStampData and the plan state
// of the source already loaded) as entries of the current field, one per page, each with a row
// "(%i)" of its index appended to rows.list. The place texts are taken for list kinds 5 and 6
// from the place the plan state names. 1 when a page differs from its comparison copy or carries
// marks.
int AddExternalPageEntries(int listKind, int number, PageEntryRows* rows);
// Appends one entry; its index.
int AppendExternalPageEntry(const ExternalListPageEntry& entry);
// Sets the read cursor to 0; the entry count.
int RewindExternalPageEntries();
// The entry at the cursor, which moves on; 0 at the end.
int NextExternalPageEntry(ExternalListPageEntry* out);
// The entry of an index: 1; beyond the list 0 and an empty entry whose difference entry reads
// kMissingPageEntryText.
int GetExternalPageEntry(int index, ExternalListPageEntry* out);
// Empties the list and frees its memory.
void ResetExternalPageEntries();
// The tree node key: field number in bits 0..7, number in bits 8..15, node code in bits 16..20
// and, with a group (1..127, 0 = none), the group in bits 21..27.
int MakeTreeNodeKey(int field, int code, int number, int group = 0);
// True when a page of a list kind and number belongs to a tree node of a code and number: code 0
// = every kind, 12 the list kinds 1..4, 13 and 14 the kinds 5 and 6, 15 kind 8, other codes list
// kind + 1; node number 0 = any, else the page's number + 1.
bool ListKindPassesNode(int listKind, int number, int code, int nodeNumber);
// The same for an entry and a whole key (field 0 = every field).
bool EntryMatchesNodeKey(const ExternalListPageEntry& entry, int key);
// Stores a page of a list kind as the current page of its plan kind in the 55-byte plan state
// record: kinds 3 and 4 also set the chart kind, 5 and 6 the place number (number + 1) and clear
// the panel byte, 8 the technical plan number (number) and clear the panel byte. Other kinds
// leave the record alone.
void StorePageInPlanState(int listKind, int number, int page, uint8_t* record);
// The difference entry of a page (0-based) from a marker text of `length` characters and its line
// starts (-1 = no line): up to the line's end, the text's end or 251 characters.
std::string MarkerLineOfPage(const char* text, int length, const int32_t* lineStarts, int page);

// The look of an entry row: its state, the entry's difference flag and marker flags, and the two
// displays (differences: IsDiffrent(4); markers: the host's page-state flag 0x10000).
struct PageEntryRowLook {
  bool selected = false;
  bool focused = false;
  bool placeholder = false;
  bool differs = false;
  int32_t markerFlags = 0;
  bool differenceDisplay = false;
  bool markerDisplay = false;
};
// Background and text colour, the first that holds: selected 0,0,127 on white text; focused
// 127,127,127; the placeholder 192,192,192 with red text; a differing page 255,180,180; with the
// marker display flags 1 or 4 255,220,220, 2 or 8 220,255,220, other flags from 16 on 255,255,168;
// else the window colour; black text.
void PageEntryRowColours(const PageEntryRowLook& look, COLORREF* back, COLORREF* text);
// Draws a row: the background, then for the placeholder its text over the row, else the six cell
// texts shortened to their column widths and, in a seventh column, the difference mark or the
// marker names.
void DrawPageEntryRow(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, const PageEntryRowLook& look,
                      const std::string (&cells)[6], const char* placeholderText);

}  // namespace common

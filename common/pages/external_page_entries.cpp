/*
 * Collects the pages of plans into one list of fixed-size records that lives as long as the
 * process. A fill copies the data shared by the whole plan into one record, then changes only the
 * page's own fields before each append. The append position is the entry's index, which list rows
 * carry as item data, so rows go stale once the list is reset. Readers either look up an index or
 * walk with a single shared cursor, which allows one walk at a time. Packed tree node keys select
 * entries by field, kind and number, and the drawing code turns an entry's flags into colours and
 * a mark column.
 */
#include "common/pages/external_page_entries.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace common {

// The row position is the list kind, not the plan kind: list kind 5 is plan kind 10 and list kind
// 7 is plan kind 6. StorePageInPlanState switches on the same order, so a moved row must be moved
// there too.
const ExternalListKind kExternalListKinds[kExternalListKindCount] = {
    {16, 287, 1119, 32104}, {1, 289, 1111, 32105}, {2, 290, 1112, 32106}, {3, 291, 1113, 32107},
    {4, 292, 1114, 32107},  {10, 294, 1117, 32108}, {8, 295, 1118, 32109}, {6, 296, 1115, 32110},
    {12, 297, 1116, 32111}, {18, 298, 1120, 32112}, {20, 299, 1121, 32113}};

const char kPageTreeImageNames[25][20] = {
    "TreeProject",    "TreeMezo",          "TreeMezoOpen",      "TreeTerv",      "TreeTervOpen",
    "TreeHely",       "TreeHelyOpen",      "TreeMuszaki",       "TreeMuszakiOpen", "TreeProjectCh",
    "TreeMezoCh",     "TreeMezoOpenCh",    "TreeTervCh",        "TreeTervOpenCh", "TreeHelyCh",
    "TreeHelyOpenCh", "TreeMuszakiCh",     "TreeMuszakiOpenCh", "TreeEmptyMezo", "TreeEmptyMezoQu",
    "TreeEmptyMezoQuCh", "TreeGroup",      "TreeGroupOpen",     "TreeNoGroup",   "TreeNoGroupOpen"};

const char kMissingPageEntryText[] = "VAV Vektor Error!";

namespace {

// One less than the size of difference_entry, which leaves room for the terminator.
constexpr int kMaxDifferenceEntry = 251;
constexpr size_t kComparisonMarks = 285;
// Page 1 reads byte 285 of the work block and page 2048 reads byte 2332; later pages count as not
// differing.
constexpr int kMarkedPages = 2333 - 285;

struct EntryList {
  std::vector<ExternalListPageEntry> entries;
  size_t cursor = 0;
};

// Every function on the entry list goes through this one static object, so entries and cursor stay
// together.
EntryList& Entries() {
  static EntryList list;
  return list;
}

// Clears the slot first, so a shorter text leaves nothing of the previous one behind. The width is
// the size of the source field, which may lack a terminator; a 16-byte source in a 16-byte slot
// yields at most 15 characters. A null text gives an empty slot.
template <size_t N>
void CopySlot(char (&slot)[N], const char* text, size_t width) {
  memset(slot, 0, N);
  if (!text) return;
  size_t length = strnlen(text, width < N ? width : N - 1);
  if (length >= N) length = N - 1;
  memcpy(slot, text, length);
}

int CurrentFieldNumber() {
  const Ond* ond = Module().ond;
  return ond && ond->project_settings ? ond->project_settings->current_field : 0;
}

// The place texts of list kinds 5 and 6: the place the plan state names, with the sign and id of
// its field when it is another field's.
void FillPlaceTexts(ExternalListPageEntry& e) {
  const Ond* ond = Module().ond;
  const PlanStateRecord* p = ond ? ond->plan_state : nullptr;
  int16_t number = 0;
  // Copied by bytes, so the read does not depend on how the member is aligned in the record.
  if (p) memcpy(&number, reinterpret_cast<const char*>(p) + offsetof(PlanStateRecord, place_number), sizeof number);
  // Without a usable place number both place texts keep the zeros the caller put there.
  if (number < 1 || number > 255) return;
  const MountingPlaceRecord* record = PlaceOfNumber(number);
  if (!record) return;
  char text[128] = {0};
  const int placeField = record->field_number;
  // The range test also protects the table lookup, because field 1 is element 0. The bounded
  // lengths below serve ids that fill their slot without a terminator.
  if (placeField != CurrentFieldNumber() && placeField >= 1 && placeField <= 255) {
    AppendFieldSign(text);
    strncat(text, Stores().fieldTable.field_ids[placeField - 1],
            strnlen(Stores().fieldTable.field_ids[placeField - 1], sizeof Stores().fieldTable.field_ids[0]));
  }
  AppendPlaceSign(text);
  strncat(text, record->designation, strnlen(record->designation, sizeof record->designation));
  CopySlot(e.place_designation, text, sizeof text);
  CopySlot(e.place_description, record->name, sizeof record->name);
}

}  // namespace

std::string MarkerLineOfPage(const char* text, int length, const int32_t* lineStarts, int page) {
  std::string line;
  if (!text || !lineStarts || page < 0 || page >= kMaxPlanPages) return line;
  const int start = lineStarts[page];
  // A start of -1, or one at or beyond the text's length, fails the condition at once and gives an
  // empty line.
  for (int k = 0; start >= 0 && k < kMaxDifferenceEntry && start + k < length; ++k) {
    const char c = text[start + k];
    if (c == 0 || c == '\n' || c == '\r') break;
    line += c;
  }
  return line;
}

int AddExternalPageEntries(int listKind, int number, PageEntryRows* rows) {
  Ond* ond = Module().ond;
  if (!ond) return 0;
  LoadPlanMarkerText();
  // Has to run before the loop, which reads the comparison bytes this call writes into the work
  // block.
  MarkPagesWithComparisonCopy();
  const PageNumbering& n = Pages();
  const PlanStampData& stamp = PlanStamp();
  ExternalListPageEntry e;
  // Zeroing keeps group at 0 and leaves the place texts empty for kinds other than 5 and 6.
  memset(&e, 0, sizeof e);
  // Stored one lower than the field number, so field 3 becomes 2; EntryMatchesNodeKey adds the 1
  // back.
  e.field_index = static_cast<int16_t>(CurrentFieldNumber() - 1);
  e.list_kind = static_cast<uint8_t>(listKind);
  e.number = static_cast<uint8_t>(number);
  e.page_total = static_cast<int16_t>(n.totalPages);
  e.page_offset = static_cast<int16_t>(n.pageOffset);
  CopySlot(e.name, stamp.drawing_number, sizeof stamp.drawing_number);
  CopySlot(e.second_name, stamp.drawing_code, sizeof stamp.drawing_code);
  CopySlot(e.third_name, stamp.date, sizeof stamp.date);
  // The last change is element change_count - 1. A count of zero or one beyond the table leaves
  // the three change texts empty.
  if (stamp.change_count >= 1 && stamp.change_count <= kPlanChangeEntries) {
    const PlanChangeEntry& c = stamp.changes[stamp.change_count - 1];
    CopySlot(e.change_mark, c.mark, sizeof c.mark);
    CopySlot(e.change_date, c.date, sizeof c.date);
    CopySlot(e.change_description, c.content, sizeof c.content);
  }
  if (listKind == 5 || listKind == 6) FillPlaceTexts(e);
  const bool difference = IsDiffrent(4) != 0;
  const uint8_t* compared = static_cast<const uint8_t*>(ond->designation_work_block);
  // The stored length is held within the buffer, because MarkerLineOfPage relies on it as its only
  // end bound.
  int length = ond->page_title_length;
  if (length < 0) length = 0;
  if (length > static_cast<int>(sizeof ond->page_titles)) length = sizeof ond->page_titles;
  int marked = 0;
  for (int page = 1; page <= n.pageCount && page <= kMaxPlanPages; ++page) {
    e.page = static_cast<int16_t>(page);
    CopySlot(e.difference_entry,
             MarkerLineOfPage(ond->page_titles, length, ond->page_title_line_starts, page - 1).c_str(),
             kMaxDifferenceEntry);
    // With the display off the bytes were not written for this plan, so they are ignored.
    e.differs = difference && compared && page <= kMarkedPages ? compared[kComparisonMarks + page - 1] : 0;
    e.marker_flags = ond->page_marks[page - 1];
    if (e.differs || e.marker_flags) marked = 1;
    const int index = AppendExternalPageEntry(e);
    // Entries are kept even when no row counter is given; only the rows and counts are skipped.
    if (!rows) continue;
    if (rows->list) {
      char text[16];
      snprintf(text, sizeof text, "(%i)", index);
      LVITEMA row;
      memset(&row, 0, sizeof row);
      row.mask = LVIF_TEXT | LVIF_PARAM;
      // The row position continues from the caller's count, so several plan kinds filled with one
      // PageEntryRows follow each other. The entry index is kept apart in lParam, since the entry
      // list may already hold others.
      row.iItem = rows->rows;
      row.pszText = text;
      row.lParam = index;
      SendMessageA(rows->list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
    }
    ++rows->rows;
    if (e.differs) ++rows->differing;
  }
  return marked;
}

int AppendExternalPageEntry(const ExternalListPageEntry& entry) {
  EntryList& l = Entries();
  l.entries.push_back(entry);
  return static_cast<int>(l.entries.size()) - 1;
}

int RewindExternalPageEntries() {
  EntryList& l = Entries();
  l.cursor = 0;
  return static_cast<int>(l.entries.size());
}

// The cursor is an index, so entries appended during a walk do not upset it and are reached later.
// A null out skips an entry.
int NextExternalPageEntry(ExternalListPageEntry* out) {
  EntryList& l = Entries();
  if (l.cursor >= l.entries.size()) return 0;
  if (out) *out = l.entries[l.cursor];
  ++l.cursor;
  return 1;
}

int GetExternalPageEntry(int index, ExternalListPageEntry* out) {
  const EntryList& l = Entries();
  if (index >= 0 && static_cast<size_t>(index) < l.entries.size()) {
    if (out) *out = l.entries[static_cast<size_t>(index)];
    return 1;
  }
  if (out) {
    // A zeroed entry would read as field 1 and list kind 0, so callers must go by the return
    // value.
    memset(out, 0, sizeof *out);
    CopySlot(out->difference_entry, kMissingPageEntryText, sizeof kMissingPageEntryText);
  }
  return 0;
}

void ResetExternalPageEntries() {
  EntryList& l = Entries();
  // Swapping with an empty temporary releases the memory, which clear() would keep.
  std::vector<ExternalListPageEntry>().swap(l.entries);
  l.cursor = 0;
}

// Field 3, code 14, number 2 without a group gives 0x0E0203; group 1 adds 0x200000. Values too
// wide for their bits are cut, so number 256 turns into 0, which means any.
int MakeTreeNodeKey(int field, int code, int number, int group) {
  int key = (field & 0xFF) | ((number & 0xFF) << 8) | ((code & 0x1F) << 16);
  if (group > 0) key |= (group & 0x7F) << 21;
  return key;
}

bool ListKindPassesNode(int listKind, int number, int code, int nodeNumber) {
  if (code == 0) return true;
  // List kinds 0..10 take the codes 1..11 directly, and the codes from 12 on gather kinds. Kind 5
  // with number 2 passes code 13 with node number 3, because node numbers are one higher.
  bool passes = code == listKind + 1 || (code == 12 && listKind >= 1 && listKind <= 4) ||
                ((code == 13 || code == 14) && (listKind == 5 || listKind == 6)) || (code == 15 && listKind == 8);
  if (passes && nodeNumber != 0) passes = number + 1 == nodeNumber;
  return passes;
}

bool EntryMatchesNodeKey(const ExternalListPageEntry& entry, int key) {
  const int field = key & 0xFF;
  if (field && field != entry.field_index + 1) return false;
  const int code = (key >> 16) & 0x1F;
  const int number = (key >> 8) & 0xFF;
  // Code 0 still compares the number here, as ListKindPassesNode accepts everything for that code.
  // The group bits of the key play no part.
  if (!code) return !number || number == entry.number + 1;
  return ListKindPassesNode(entry.list_kind, entry.number, code, number);
}

void StorePageInPlanState(int listKind, int number, int page, uint8_t* record) {
  if (!record) return;
  PlanStateRecord s;
  // Works on a copy and writes it back only after a known kind, so an unknown one leaves the
  // record's bytes untouched.
  memcpy(&s, record, sizeof s);
  const int16_t p = static_cast<int16_t>(page);
  switch (listKind) {
    case 0: s.page_of_kind_16 = p; break;
    case 1: s.page_of_kind_1 = p; break;
    case 2: s.page_of_kind_2 = p; break;
    // Kinds 3 and 4 share the command 32107 in the table above; chart_kind records which of them
    // was chosen.
    case 3: s.page_of_kind_3 = p; s.chart_kind = 3; break;
    case 4: s.page_of_kind_4 = p; s.chart_kind = 4; break;
    case 5:
    case 6:
      (listKind == 5 ? s.page_of_kind_10 : s.page_of_kind_8) = p;
      // Place numbers count from 1, so index 4 is stored as 5, whereas kind 8 stores its number
      // unchanged.
      s.place_number = static_cast<int16_t>(number + 1);
      s.place_panel = 0;
      break;
    case 7: s.page_of_kind_6 = p; break;
    case 8:
      s.page_of_kind_12 = p;
      s.technical_plan_number = static_cast<int16_t>(number);
      s.place_panel = 0;
      break;
    case 9: s.page_of_kind_18 = p; break;
    case 10: s.page_of_kind_20 = p; break;
    default: return;
  }
  memcpy(record, &s, sizeof s);
}

void PageEntryRowColours(const PageEntryRowLook& look, COLORREF* back, COLORREF* text) {
  COLORREF t = RGB(0, 0, 0), b = GetSysColor(COLOR_WINDOW);
  if (look.selected) {
    t = RGB(255, 255, 255);
    b = RGB(0, 0, 127);
  } else if (look.focused) {
    b = RGB(127, 127, 127);
  } else if (look.placeholder) {
    t = RGB(255, 0, 0);
    b = RGB(192, 192, 192);
  } else if (look.differenceDisplay && look.differs) {
    b = RGB(255, 180, 180);
  } else if (look.markerDisplay) {
    // The first matching group wins, so a mask of 0x12 is coloured by bit 0x2. Marker 29 occupies
    // bit 31 and makes the signed mask negative, hence the extra test below zero. A mask of 0
    // keeps the window colour.
    const int32_t mask = look.markerFlags;
    if (mask & (1 | 4))
      b = RGB(255, 220, 220);
    else if (mask & (2 | 8))
      b = RGB(220, 255, 220);
    else if (mask >= 16 || mask < 0)
      b = RGB(255, 255, 168);
  }
  if (back) *back = b;
  if (text) *text = t;
}

void DrawPageEntryRow(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, const PageEntryRowLook& look,
                      const std::string (&cells)[6], const char* placeholderText) {
  if (!item) return;
  COLORREF back, text;
  PageEntryRowColours(look, &back, &text);
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  char buffer[300];
  if (look.placeholder) {
    snprintf(buffer, sizeof buffer, "%s", placeholderText ? placeholderText : "");
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &row, format);
    return;
  }
  int left = row.left;
  // Six cells hold text and index 6 is the mark column; the limit keeps further columns out.
  for (int c = 0; c < desc.column_count && c < 7; ++c) {
    RECT cell = {left, row.top, left + desc.current_widths[c], row.bottom};
    left = cell.right;
    if (c < 6) {
      snprintf(buffer, sizeof buffer, "%s", cells[c].c_str());
      RECT inner = {cell.left + 2, cell.top, cell.right - 2, cell.bottom};
      DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &inner, format);
    } else if (look.differenceDisplay && look.differs) {
      // A difference takes precedence over marker names, in the same order as the row colours.
      DrawDifferenceMarkText(dc, &cell);
    } else if (look.markerDisplay && look.markerFlags != 0) {
      DrawMarkerColumnText(dc, &cell, look.markerFlags, 0);
    }
  }
}

}  // namespace common

// The analysis list files of the searches and their result rows (see search_list_files.h).
#include "search/search_list_files.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"
#include "wires/grid_snapping.h"

namespace schemora {

namespace {

// These bounds gate the records of the list files: the validity checks below drop a record outside
// them before it becomes an entry, so the code that builds and prints rows does not check pages,
// columns, rows and panels again.
constexpr int kMaxPage = 512, kMaxColumn = 80, kMaxRow = 49, kMaxPanel = 62;
constexpr int kNoFitConnectMessage = 819, kNoBusWireMessage = 815, kNoPlaceMessage = 813;
constexpr int kNoScrewRows = 818, kNoBusWireRows = 816, kNoPlaceRows = 814;
constexpr int kQuestionIcon = 32;
constexpr int kOk = 1, kShowHit = 10414;

// The words of the texts: the module's strings over their defaults, read once.
struct Word {
  int id;
  // Size of the word's slot with its terminating zero: LoadWord keeps at most `bytes` - 1
  // characters. It must not exceed the 24 bytes of `text`.
  int bytes;
  // True for a string of the central library, false for one of the module's own resources.
  bool central;
  const char* fallback;
  char text[24];
  bool loaded;
};
// The order counts: the row texts take words by position (g_words[0] to g_words[5]), while
// SearchWord looks them up by id, so a new word belongs at the end. The first literal is split
// because b and e are hex digits and would otherwise be read as part of the \xe1 escape.
Word g_words[] = {
    {179, 8, false, "k\xe1" "bel..", {}, false},
    {178, 16, false, "mez\xf5kapcsolat..", {}, false},
    {204, 15, false, "lapkapcsolat..", {}, false},
    {177, 10, false, "vezet\xe9k..", {}, false},
    {176, 12, false, "Alaplap!...", {}, false},
    {101, 7, true, "lap...", {}, false},
};
// The bus-wire continuation's field-connection word is a longer slot of the same string.
Word g_fieldConnectionWord = {178, 17, false, "mez\xf5 kapcsolat..", {}, false};

// Puts the fallback in first and replaces it only when a string is really found. The result points
// into the static word, so the caller neither frees nor changes it.
const char* LoadWord(Word& w) {
  if (!w.loaded) {
    // Set before the lookup: if the string is not available at the first call, the fallback stays
    // for good and the lookup is not repeated.
    w.loaded = true;
    snprintf(w.text, sizeof w.text, "%.*s", w.bytes - 1, w.fallback);
    char text[64] = {0};
    const int got = w.central ? VrSysString(w.id, text, sizeof text)
                              : (Resources() ? LoadStringA(Resources(), static_cast<UINT>(w.id), text, sizeof text) : 0);
    if (got > 0) snprintf(w.text, sizeof w.text, "%.*s", w.bytes - 1, text);
  }
  return w.text;
}

int PlaceCount() { return common::PlanData().placeCount; }

// `size` is the size of the whole buffer, not the room left, and `out` must already hold a
// terminated text. What does not fit is cut: "xyzw" appended to "abcde" in 8 bytes gives
// "abcdexy". `maxChars` bounds the read from fixed-width name fields, which may have no
// terminating zero.
void Append(char* out, size_t size, const char* text, size_t maxChars = static_cast<size_t>(-1)) {
  if (size == 0) return;
  size_t used = strnlen(out, size - 1);
  for (size_t i = 0; text[i] && i < maxChars && used < size - 1; ++i) out[used++] = text[i];
  out[used] = 0;
}

// The page-number base of field f (1..255) less 1: what turns a page of that field into the
// number the user sees.
int FieldPageBase(int field) {
  if (field < 1 || field > 255) return 0;
  // A field whose first page is 21 has base 20, so its page 3 is shown as 23. A first page of 0
  // gives -1, which is why BusWireContinuationText tests the sum before printing it.
  return common::Stores().pageOffsets.first_page[field - 1] - 1;
}

// `index` counts from 0. Callers holding a 1-based bus-wire number subtract 1 first; an index
// outside 0 to 254 leaves the text empty.
void BusWireName(int index, char* out, size_t size) {
  out[0] = 0;
  if (index < 0 || index > 254) return;
  Append(out, size, common::PlanData().busWires.wire_names[index], 10);
}

// The field sign and the field id of the mounting place at 1-based position p.
void PlaceFieldText(int position, char* out, size_t size) {
  out[0] = 0;
  char sign[32] = {0};
  AppendFieldSign(sign);
  Append(out, size, sign);
  const MountingPlaceRecord* place = common::PlaceAt(position);
  // Without a place, or with a place that has no field, only the sign is left in the text.
  if (place && place->field_number >= 1) Append(out, size, common::Stores().fieldTable.field_ids[place->field_number - 1], 16);
}

void PlacePanelText(int place, int panel, char* out, size_t size) {
  // MakePlacePanelName is not told a buffer size, so it writes into a roomy local buffer and
  // Append then cuts the name to the caller's size.
  char name[128] = {0};
  MakePlacePanelName(1, place, panel, name);
  out[0] = 0;
  Append(out, size, name);
}

// The whole file into memory through the Windows calls; false when it cannot be opened.
bool ReadWholeFile(const char* name, std::string* data) {
  // `data` is appended to, so callers pass an empty string. A read error ends the loop just as the
  // end of the file does: true means that the file was opened, not that all of it was read.
  char path[MAX_PATH + 64] = {0};
  MakeFieldFilePath(name, ".Inf", path);
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char chunk[8192];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got) data->append(chunk, got);
  CloseHandle(file);
  return true;
}

void TellMissing(int message) {
  HWND main = MainWindow();
  StrovanBoxQuestion(main, Resources(), message, "", kQuestionIcon, 0);
}

// Resetting the counts is enough to retire old results: EntryOfRow refuses a row beyond rowCount,
// so the buffers themselves need no clearing.
void ResetCounts() {
  SearchListState& s = SearchLists();
  s.entryCount = s.rowCount = 0;
  s.selectedRow = -1;
}

// The text of a block into one text slot; false when the kind takes no slot.
bool ConnectionText(const FitConnectBlock& b, char* out, size_t size) {
  out[0] = 0;
  const char* tail = reinterpret_cast<const char*>(&b);  // the offsets count from the block's start
  // Copies a fixed-width field at byte offset `at` of the block, stopping at a zero or after
  // `chars` characters.
  auto name16 = [&](size_t at, size_t chars) { Append(out, size, tail + at, chars); };
  // One byte longer than the field and zeroed, so the text is terminated even when the field is
  // full.
  char text[kFitBlockTextEnd - kFitBlockText + 1] = {0};
  memcpy(text, tail + kFitBlockText, kFitBlockTextEnd - kFitBlockText);
  switch (b.kind) {
    case 1: {
      // Field values 0 and 255 both count as field 1. Field 2 with first page 21, page 3 and
      // column 14 prints as the cable word followed by ":(2) 23/14,".
      const int field = (b.field_or_place == 0 || b.field_or_place == 255) ? 1 : b.field_or_place;
      const uint8_t column = static_cast<uint8_t>(tail[kFitBlockColumn]);
      snprintf(out, size, "%s:(%i) %i/%i,", LoadWord(g_words[0]), field, b.page_or_number + FieldPageBase(field), column);
      return true;
    }
    case 2:
      Append(out, size, "-");
      name16(kFitBlockName, 16);
      Append(out, size, ":");
      Append(out, size, text);
      return true;
    case 3: {
      char strip[32] = {0}, terminal[32] = {0};
      const uint8_t flags = static_cast<uint8_t>(tail[kFitBlockFlags]);
      const uint8_t letter = static_cast<uint8_t>(tail[kFitBlockLetter]);
      const uint8_t panel = static_cast<uint8_t>(tail[kFitBlockPanel]);
      BuildTerminalSignTexts(strip, terminal, b.field_or_place, b.page_or_number, panel, flags, letter, text);
      Append(out, size, strip);
      Append(out, size, terminal);
      return true;
    }
    case 4:
    case 8: {
      char name[16];
      BusWireName(b.bus_wire, name, sizeof name);
      Append(out, size, name);
      return true;
    }
    case 6:
      Append(out, size, LoadWord(g_words[1]));
      Append(out, size, ":");
      name16(kFitBlockName, 16);
      return true;
    case 7: Append(out, size, LoadWord(g_words[2])); return true;
    case 9: Append(out, size, LoadWord(g_words[1])); return true;
    // `out` is already empty here, so the caller can give the same slot to the next block.
    default: return false;
  }
}

// Places count from 1 here, unlike in the bus-wire and place records. The bus-wire number is not
// tested: ScrewPointRowText shows a mark for one out of range. The blocks are judged one by one in
// ConnectionText.
bool ScrewHeadValid(const FitConnectRecord& r) {
  return r.place >= 1 && r.place <= PlaceCount() && r.panel <= kMaxPanel && r.page >= 1 && r.page <= kMaxPage &&
         r.column <= kMaxColumn && r.row <= kMaxRow;
}

// place_index and bus_wire count from 0 in this record, so they get 1 added wherever a 1-based
// position or the search choice is meant.
bool RunValid(const BusWireRunPart& r) {
  return r.page >= 1 && r.page <= kMaxPage && r.place_index >= 0 && r.place_index < PlaceCount() && r.bus_wire >= 0 &&
         r.bus_wire <= 254 && r.panel <= kMaxPanel && r.column1 <= kMaxColumn && r.column2 <= kMaxColumn &&
         r.row1 <= kMaxRow && r.row2 <= kMaxRow && r.position_kind >= -1 && r.position_kind <= 3;
}

// Zero is allowed for page, column zone and row number, since BusWireContinuationText can print
// "?" for an unknown part. The place number counts from 1, with 0 let through as well.
bool ContinuationValid(const BusWireContinuation& c) {
  return c.page >= 0 && c.page <= 1022 && c.place_number >= 0 && c.place_number <= PlaceCount() && c.kind <= 3 &&
         c.column_zone <= 126 && c.row_number <= 62 && c.panel <= kMaxPanel && c.field_index >= 0;
}

bool PlaceRecordValid(const PlaceListRecord& r) {
  return r.page >= 1 && r.page <= kMaxPage && r.place_index >= 0 && r.place_index < PlaceCount() &&
         r.panel <= kMaxPanel && r.count >= 1 && r.count <= 4000;
}

// The length is tested first, so a file shorter than its header is never compared past its end.
bool HeaderIs(const std::string& data, const char* header, size_t bytes) {
  return data.size() >= bytes && memcmp(data.data(), header, bytes) == 0;
}

// The rows of the entries that pass: each a row index slot, the first selected.
template <typename Passes>
int BuildRows(int16_t* rows, Passes passes) {
  SearchListState& s = SearchLists();
  s.rowCount = 0;
  s.selectedRow = -1;
  for (int e = 0; e < s.entryCount && e < kSearchListEntries; ++e)
    if (passes(e)) rows[s.rowCount++] = static_cast<int16_t>(e);
  if (s.rowCount > 0) s.selectedRow = 0;
  return s.rowCount;
}

// Takes the place counted from 1, as searchPlace is; callers with a 0-based place_index add 1. The
// panel is compared with the panel number, not with the index chosen in the list.
bool PassesPlacePanel(int place1Based, int panel) {
  const SearchListState& s = SearchLists();
  return (s.allPlaces || place1Based == s.searchPlace) && (s.allPanels || panel == SearchPanelToMatch());
}

// Turns a displayed row into its entry, or -1 for a missing buffer, a row out of range or an index
// beyond the entries read. The row text functions then leave the cell empty.
int EntryOfRow(int row, const int16_t* rows) {
  const SearchListState& s = SearchLists();
  if (!rows || row < 0 || row >= s.rowCount) return -1;
  const int e = rows[row];
  return e >= 0 && e < s.entryCount ? e : -1;
}

void FillRows(HWND dialog, HWND list, ListControlDesc* desc, int rows, int placeholderText) {
  if (!list || !desc) return;
  ListControlResetItems(list, desc, rows, rows > 0 ? 0 : -1);
  // The reset was given -1 for an empty list; the current item then moves to 0, the line that
  // takes the placeholder text below.
  if (rows == 0) desc->current_item = 0;
  const BOOL any = rows > 0 ? TRUE : FALSE;
  if (dialog) {
    // With no hit there is nothing to accept or show, so both buttons are switched off, and on
    // again once a later filter finds rows.
    if (HWND ok = GetDlgItem(dialog, kOk)) EnableWindow(ok, any);
    if (HWND show = GetDlgItem(dialog, kShowHit)) EnableWindow(show, any);
  }
  ListControlShowSelected(list, desc);
  if (rows == 0 && ListView_GetItemCount(list) == 1) {
    // The placeholder row names what the search did not find.
    char text[128] = {0};
    if (Resources()) LoadStringA(Resources(), static_cast<UINT>(placeholderText), text, sizeof text);
    ListView_SetItemText(list, 0, 0, text);
  }
}

}  // namespace

// Finds a word by its string id. For 178 this is the entry of g_words, not the longer
// g_fieldConnectionWord, which shares the id; an unknown id gives an empty text.
const char* SearchWord(int id) {
  for (Word& w : g_words)
    if (w.id == id) return LoadWord(w);
  return "";
}

// The one state shared by the three searches. The order of use is: AllocateSearchBuffer, the
// matching Read function, then a Build or Fill function after each change of the filters, and last
// the row texts. The counts belong to whichever buffer is in use.
SearchListState& SearchLists() {
  static SearchListState state;
  return state;
}

// May be called repeatedly: the pointers are cleared after the delete, and the counts are reset
// with them so that no row refers to a freed entry.
void FreeSearchBuffers() {
  SearchListState& s = SearchLists();
  delete s.screws;
  delete s.busWires;
  delete s.places;
  s.screws = nullptr;
  s.busWires = nullptr;
  s.places = nullptr;
  ResetCounts();
}

bool AllocateSearchBuffer(SearchListKind kind) {
  // All three buffers go first because entryCount and rowCount are shared: a buffer left from
  // another search would be read with the wrong counts.
  FreeSearchBuffers();
  SearchListState& s = SearchLists();
  switch (kind) {
    case SearchListKind::ScrewPoints: s.screws = new (std::nothrow) ScrewPointBuffer(); return s.screws != nullptr;
    case SearchListKind::BusWires: s.busWires = new (std::nothrow) BusWireBuffer(); return s.busWires != nullptr;
    case SearchListKind::Places: s.places = new (std::nothrow) PlaceBuffer(); return s.places != nullptr;
  }
  return false;
}

// Each record is checked field by field before it becomes an entry; an older record is first
// brought to the current layout, so that both give the same entries.
int ReadFitConnectList() {
  // The result is 1 only when the file cannot be opened, after the user has been told. An unknown
  // header or a missing buffer gives 0 with no entries, so a caller must look at entryCount to
  // know whether anything was read.
  ResetCounts();
  SearchListState& s = SearchLists();
  std::string data;
  if (!ReadWholeFile("FitConnect", &data)) {
    TellMissing(kNoFitConnectMessage);
    return 1;
  }
  // The record size also serves as the layout mark: 0 means that neither header matched.
  size_t recordBytes = 0;
  if (HeaderIs(data, kFitConnectHeaderV8, kFitConnectHeaderBytes)) recordBytes = sizeof(FitConnectRecord);
  else if (HeaderIs(data, kFitConnectHeaderV7, kFitConnectHeaderBytes)) recordBytes = kFitConnectOldRecord;
  if (recordBytes == 0 || !s.screws) return 0;
  // An incomplete record at the end of the file is ignored, and reading stops when the buffer is
  // full.
  for (size_t at = kFitConnectHeaderBytes; at + recordBytes <= data.size() && s.entryCount < kSearchListEntries;
       at += recordBytes) {
    FitConnectRecord r;
    memset(&r, 0, sizeof r);
    if (recordBytes == sizeof r) {
      memcpy(&r, data.data() + at, sizeof r);
    } else {
      // Both layouts begin with the same head, but the old blocks are shorter and lie closer
      // together. Each is copied to the start of its current block; the bytes it lacks stay zero
      // from the memset.
      memcpy(&r, data.data() + at, kFitConnectHead);
      for (int b = 0; b < 4; ++b)
        memcpy(&r.blocks[b], data.data() + at + kFitConnectHead + b * kFitConnectOldBlock, kFitConnectOldBlock);
    }
    if (!ScrewHeadValid(r)) continue;
    // The entry is claimed only after the check, so rejected records leave no gaps.
    ScrewPointEntry& e = s.screws->entries[s.entryCount++];
    memset(&e, 0, sizeof e);
    e.page = r.page;
    e.place = r.place;
    e.bus_wire = r.bus_wire;
    e.panel = r.panel;
    e.column = r.column;
    e.row = r.row;
    // Used blocks are closed up to the left: kinds 2, 0, 6, 0 fill texts 0 and 1 and leave the
    // other two empty.
    int slot = 0;
    for (const FitConnectBlock& b : r.blocks)
      if (ConnectionText(b, e.texts[slot], kSearchListTextBytes)) ++slot;
  }
  return 0;
}

int ReadBusWireList() {
  ResetCounts();
  SearchListState& s = SearchLists();
  std::string data;
  if (!ReadWholeFile("BusWire", &data)) {
    TellMissing(kNoBusWireMessage);
    return 1;
  }
  size_t runBytes = 0;
  // The older run is one byte shorter, having no row2. The continuation follows the run directly
  // in both layouts, so its offset depends on this size.
  if (HeaderIs(data, kBusWireHeaderV9, kBusWireHeaderBytes)) runBytes = sizeof(BusWireRunPart);
  else if (HeaderIs(data, kBusWireHeaderV6, kBusWireHeaderBytes)) runBytes = sizeof(BusWireRunPart) - 1;
  if (runBytes == 0 || !s.busWires) return 0;
  const size_t recordBytes = runBytes + sizeof(BusWireContinuation);
  for (size_t at = kBusWireHeaderBytes; at + recordBytes <= data.size() && s.entryCount < kSearchListEntries;
       at += recordBytes) {
    BusWireRunPart run;
    memset(&run, 0, sizeof run);
    if (runBytes == sizeof run) {
      memcpy(&run, data.data() + at, sizeof run);
    } else {
      // The older run has no second row: the position kind follows the first row.
      memcpy(&run, data.data() + at, offsetof(BusWireRunPart, row2));
      run.row2 = 0;
      // In the older record the position kind stands where row2 is in the current one, so it is
      // fetched from that offset into its own field.
      memcpy(&run.position_kind, data.data() + at + offsetof(BusWireRunPart, row2), 1);
    }
    BusWireContinuation c;
    memcpy(&c, data.data() + at + runBytes, sizeof c);
    // Run and continuation stand or fall together: they are stored in two arrays under one index,
    // and storing only one half would shift all later pairs.
    if (!RunValid(run) || !ContinuationValid(c)) continue;
    s.busWires->runs[s.entryCount] = run;
    s.busWires->continuations[s.entryCount] = c;
    ++s.entryCount;
  }
  return 0;
}

int ReadPlaceList() {
  ResetCounts();
  SearchListState& s = SearchLists();
  std::string data;
  if (!ReadWholeFile("Place", &data)) {
    TellMissing(kNoPlaceMessage);
    return 1;
  }
  if (!s.places) return 0;
  // The header is only stepped over here, not compared; PlaceRecordValid alone decides which
  // records are kept.
  for (size_t at = kPlaceHeaderBytes; at + sizeof(PlaceListRecord) <= data.size() && s.entryCount < kSearchListEntries;
       at += sizeof(PlaceListRecord)) {
    PlaceListRecord r;
    memcpy(&r, data.data() + at, sizeof r);
    if (PlaceRecordValid(r)) s.places->records[s.entryCount++] = r;
  }
  return 0;
}

int SearchPanelToMatch() {
  const SearchListState& s = SearchLists();
  const MountingPlaceRecord* place = common::PlaceAt(s.searchPlace);
  const bool panelled = place && (place->panel_kind == 2 || place->panel_kind == 4);
  // The list index counts from 0, while places of panel kind 2 or 4 number their panels from 1:
  // index 2 means panel 3 there, but panel 2 on other places. An unknown place is treated like the
  // latter.
  return panelled ? s.panelIndex + 1 : s.panelIndex;
}

int BuildScrewPointRows() {
  SearchListState& s = SearchLists();
  if (!s.screws) return s.rowCount = 0;
  return BuildRows(s.screws->rows, [&](int e) {
    const ScrewPointEntry& x = s.screws->entries[e];
    // Screw points store the bus wire counted from 1, as the search choice does, so the two are
    // compared directly.
    return PassesPlacePanel(x.place, x.panel) && (s.allBusWires || x.bus_wire == s.searchBusWire);
  });
}

int BuildBusWireRows() {
  SearchListState& s = SearchLists();
  if (!s.busWires) return s.rowCount = 0;
  return BuildRows(s.busWires->rows, [&](int e) {
    const BusWireRunPart& x = s.busWires->runs[e];
    // Runs count bus wires from 0: choice 5 matches a run with bus_wire 4.
    return PassesPlacePanel(x.place_index + 1, x.panel) && (s.allBusWires || x.bus_wire + 1 == s.searchBusWire);
  });
}

int BuildPlaceRows() {
  SearchListState& s = SearchLists();
  if (!s.places) return s.rowCount = 0;
  return BuildRows(s.places->rows, [&](int e) {
    const PlaceListRecord& x = s.places->records[e];
    return PassesPlacePanel(x.place_index + 1, x.panel);
  });
}

void ScrewPointRowText(int row, int column, char* out, size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  const SearchListState& s = SearchLists();
  const int e = EntryOfRow(row, s.screws ? s.screws->rows : nullptr);
  if (e < 0) return;
  const ScrewPointEntry& x = s.screws->entries[e];
  switch (column) {
    case 0: {
      char text[64] = {0};
      FormatGridPositionText(x.page + common::Pages().pageOffset, x.column, x.row, text);
      Append(out, size, text);
      return;
    }
    case 1: PlacePanelText(x.place, x.panel, out, size); return;
    case 2:
      // The stored number counts from 1 and the name table from 0. A number outside 1 to 255 names
      // no bus wire and gets the mark instead.
      if (x.bus_wire >= 1 && x.bus_wire <= 255) BusWireName(x.bus_wire - 1, out, size);
      else Append(out, size, "- !!!");
      return;
    case 3:
    case 4:
    case 5:
    // Columns 3 to 6 show text slots 0 to 3, which ReadFitConnectList filled from the left.
    case 6: Append(out, size, x.texts[column - 3], kSearchListTextBytes - 1); return;
    default: return;
  }
}

void BusWireContinuationText(const BusWireContinuation& c, char* out, size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  char part[64] = {0};
  switch (c.kind) {
    case 1: {
      Append(out, size, LoadWord(g_words[0]));
      Append(out, size, ":  ");
      // The page is numbered in the field the wire continues in, not in the current one. When the
      // sum is not positive, or the zone or row is 0, a "?" takes that part's place; with all
      // three unknown the text ends in "?/?/?".
      const int page = c.page + FieldPageBase(c.field_index);
      if (page > 0) snprintf(part, sizeof part, "%i/", page);
      else snprintf(part, sizeof part, "?/");
      Append(out, size, part);
      if (c.column_zone) snprintf(part, sizeof part, "%i", c.column_zone);
      else snprintf(part, sizeof part, "?");
      Append(out, size, part);
      if (c.row_number) {
        char letters[8] = {0};
        NumberToLetterCode(c.row_number, 1, letters, 3);
        Append(out, size, "/");
        Append(out, size, letters);
      } else {
        Append(out, size, "/?");
      }
      return;
    }
    case 2:
    case 3:
      Append(out, size, "- ");
      Append(out, size, c.kind == 2 ? LoadWord(g_words[3]) : LoadWord(g_fieldConnectionWord));
      Append(out, size, " -  ");
      // place_number already counts from 1, so nothing is added, unlike place_index in the run.
      PlacePanelText(c.place_number, c.panel, part, sizeof part);
      Append(out, size, part);
      return;
    default: return;
  }
}

void BusWireRowText(int row, int column, char* out, size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  const SearchListState& s = SearchLists();
  const int e = EntryOfRow(row, s.busWires ? s.busWires->rows : nullptr);
  if (e < 0) return;
  const BusWireRunPart& x = s.busWires->runs[e];
  if (column == 0) {
    char text[64] = {0};
    FormatGridPositionText(x.page + common::Pages().pageOffset, x.column1, x.row1, text);
    Append(out, size, text);
    return;
  }
  // Handled before the test of the position kind, because position records show their continuation
  // too.
  if (column == 5) {
    BusWireContinuationText(s.busWires->continuations[e], out, size);
    return;
  }
  // A position record shows only its position and continuation.
  if (x.position_kind != -1) return;
  switch (column) {
    case 1: BusWireName(x.bus_wire, out, size); return;
    case 2: {
      // Columns 4 to 19 give "(15.)". A vertical run has equal columns and is measured by its
      // rows: 3 to 12 give "(9.)". With row2 at 0, as set for older records, the column difference
      // stands.
      int length = x.column2 - x.column1;
      if (x.column1 == x.column2 && x.row1 < x.row2) length = x.row2 - x.row1;
      snprintf(out, size, "(%i.)", length);
      return;
    }
    case 3: PlaceFieldText(x.place_index + 1, out, size); return;
    case 4: PlacePanelText(x.place_index + 1, x.panel, out, size); return;
    default: return;
  }
}

void PlaceRowText(int row, int column, char* out, size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  const SearchListState& s = SearchLists();
  const int e = EntryOfRow(row, s.places ? s.places->rows : nullptr);
  if (e < 0) return;
  const PlaceListRecord& x = s.places->records[e];
  switch (column) {
    // With a page offset of 20, page 3 is shown as number 23, followed by the page word.
    case 0: snprintf(out, size, "%i. %s", x.page + common::Pages().pageOffset, LoadWord(g_words[5])); return;
    case 1: PlaceFieldText(x.place_index + 1, out, size); return;
    case 2: PlacePanelText(x.place_index + 1, x.panel, out, size); return;
    case 3: snprintf(out, size, "(%i.)", x.count); return;
    case 4:
      if (x.base_plate > 0) Append(out, size, LoadWord(g_words[4]));
      return;
    default: return;
  }
}

void FillScrewPointSearchList(HWND dialog, HWND list, ListControlDesc* desc) {
  // Without a list control nothing is rebuilt, so the rows and the selection of the last filter
  // stay valid.
  if (!list) return;
  FillRows(dialog, list, desc, BuildScrewPointRows(), kNoScrewRows);
}

void FillBusWireSearchList(HWND dialog, HWND list, ListControlDesc* desc) {
  // The row count goes straight into FillRows, which relies on the rows being built before the
  // list control is reset and starts asking for items.
  if (!list) return;
  FillRows(dialog, list, desc, BuildBusWireRows(), kNoBusWireRows);
}

void FillPlaceSearchList(HWND dialog, HWND list, ListControlDesc* desc) {
  if (!list) return;
  FillRows(dialog, list, desc, BuildPlaceRows(), kNoPlaceRows);
}

void SearchListCellText(SearchListKind kind, LPARAM item, int column, char* out, size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  // The placeholder item is no row index, so it must be caught before the cast below. It shows the
  // same string as FillRows puts into the empty list, in the first column only.
  if (item == kListPlaceholderItem) {
    if (column != 0) return;
    const int id = kind == SearchListKind::ScrewPoints ? kNoScrewRows
                   : kind == SearchListKind::BusWires ? kNoBusWireRows
                                                      : kNoPlaceRows;
    if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), out, static_cast<int>(size));
    return;
  }
  // For the other items the list item's value is the row index; the row text functions check its
  // range through EntryOfRow.
  const int row = static_cast<int>(item);
  switch (kind) {
    case SearchListKind::ScrewPoints: ScrewPointRowText(row, column, out, size); return;
    case SearchListKind::BusWires: BusWireRowText(row, column, out, size); return;
    case SearchListKind::Places: PlaceRowText(row, column, out, size); return;
  }
}

}  // namespace schemora

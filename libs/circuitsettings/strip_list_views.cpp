// The terminal strip list views (see strip_list_views.h).
#include "libs/circuitsettings/strip_list_views.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"

namespace circuitsettings {

// Shows the terminal strip list in several dialogs and keeps the state they share: the current
// entry, the kind of terminal chosen and the index from list position to entry slot.
// RebuildTerminalStripOrder has to run before a list is filled, because the fill walks the index
// up to the entry count. The fill notes the current row in the view's descriptor, and the info
// text function then selects that row and sets the fields around the list. Rows and symbol samples
// are owner-drawn and fetch their entry again at paint time, so a changed entry shows after a
// redraw.
TerminalListState& TerminalList() {
  static TerminalListState state;
  return state;
}

// One width for each column, in column order. Columns 4 and 5 hold the drawn symbols, the others
// text. The same values serve as starting widths and as defaults to go back to.
const int kStripListWidths[kStripListColumns] = {58, 127, 127, 102, 54, 60, 50, 81};

namespace {

// The radio buttons for the kinds 0, 1 and 2 or more, in this order. CheckRadioButton treats the
// ids as a range, so they must stay consecutive.
constexpr int kKindJunction = 10301, kKindScrew = 10302, kKindTerminal = 10303;
constexpr int kFunctionText = 10316, kMakerText = 10317, kTypeText = 10318, kPartText = 10319;
constexpr int kFirstSymbol = 10320, kSecondSymbol = 10321, kLevelText = 10322, kJackText = 10323;
constexpr int kDeleteFirst = 10324, kDeleteSecond = 10325;
constexpr int kShownCheck = 1511, kStripLabel = 10208, kStripCombo = 10207;
constexpr int kNewEntry = 1614, kDeleteEntry = 1615, kOrderButton = 10215;
// Number of strips offered in the combo box. Each one reads a rail sign and a description of the
// mounting place.
constexpr int kStrips = 62;

// The descriptor is zeroed first and the section name copied with one byte less than its field, so
// the name stays terminated at any length.
ListControlDesc MakeDesc(const char* section) {
  ListControlDesc d;
  memset(&d, 0, sizeof d);
  strncpy(d.section, section, sizeof d.section - 1);
  d.column_count = kStripListColumns;
  d.first_title_id = kStripListFirstTitle;
  d.control_id = kStripListControl;
  for (int i = 0; i < kStripListColumns; ++i) d.saved_widths[i] = d.current_widths[i] = kStripListWidths[i];
  return d;
}

const TerminalStripList& Strips() { return common::PlanData().strips; }

// A central text, or its default while the central library has none.
std::string SystemText(int id, const char* fallback) {
  // The buffer starts empty, so a lookup that writes nothing leads to the default text.
  char text[128] = {};
  VrSysString(id, text, sizeof text);
  return text[0] ? std::string(text) : std::string(fallback);
}
std::string ModuleText(int id, const char* fallback) {
  char text[128] = {};
  // Without a loaded resource module the lookup is skipped and the default text is returned.
  if (common::Module().resources) LoadStringA(common::Module().resources, static_cast<UINT>(id), text, sizeof text);
  return text[0] ? std::string(text) : std::string(fallback);
}

// For fixed-size fields that may be filled to the last byte without a closing zero. A full 21-byte
// field gives 21 characters, and a shorter text ends at its zero.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// An order number above 0 marks a slot as used. The range check comes first, so callers may pass
// the -1 of an empty position.
bool EntryUsed(int entry) { return entry >= 0 && entry < ::kTerminalStrips && Strips().order[entry] > 0; }

// The code is the first four bytes of the jack data. It is copied, as the field is a byte array.
// The entry must be in range, which this function does not check.
int JackCode(int entry) {
  int32_t code = 0;
  memcpy(&code, Strips().optical_jack_codes[entry], sizeof code);
  return code;
}

// Empty when the code is not one of an optical jack, so the column stays blank and the info field
// shows "-". Otherwise the type and nature texts are joined with a slash.
std::string JackText(int entry) {
  if (!IsOpticalJack(JackCode(entry))) return std::string();
  OpticalJackDescription jack;
  memcpy(&jack, Strips().optical_jack_codes[entry], sizeof jack);
  char type[64] = {}, nature[64] = {};
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  return std::string(type) + "/" + nature;
}

// The word shown after a level count: the central library's shared text table holds it (16 bytes
// at offset 5911); empty while there is no table.
std::string LevelsWord() {
  constexpr size_t kLevelsWordAt = 5911, kLevelsWordBytes = 16;
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->common_texts) return std::string();
  return Bounded(reinterpret_cast<const char*>(ond->common_texts) + kLevelsWordAt, kLevelsWordBytes);
}

// Count and word joined by a dash: 3 levels give "3 - " and the word. Without the text table the
// part after the dash is empty.
std::string LevelText(int entry) {
  char text[64] = {};
  snprintf(text, sizeof text, "%i - %s", Strips().level_data[entry][0], LevelsWord().c_str());
  return text;
}

std::string MakerText(int entry) {
  char text[64] = {};
  ManufacturerRef maker;
  memcpy(&maker, &Strips().maker_references[entry], sizeof maker);
  GetManufacturerNameText(maker, text, sizeof text);
  return text;
}

// A control that the dialog does not have is passed over. This lets one fill function serve
// dialogs with different sets of controls.
void Enable(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) EnableWindow(w, on ? TRUE : FALSE);
}
void Show(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) ShowWindow(w, on ? SW_SHOW : SW_HIDE);
}

}  // namespace

std::string StripLevelsWord() { return LevelsWord(); }

// An entry out of range counts as having 0 levels, so callers need no check of their own.
int StripLevelCount(int entry) { return entry >= 0 && entry < ::kTerminalStrips ? Strips().level_data[entry][0] : 0; }

ListControlDesc* StripListDesc(StripListView view) {
  // The view's value is the index into this array, so the sections must stay in the order of the
  // view values. Each view has its own row count, current row and widths, so an open order dialog
  // does not disturb the edit dialog beneath it.
  static ListControlDesc descs[6] = {MakeDesc("TerminalList"),       MakeDesc("TerminalListSet"),
                                     MakeDesc("TerminalListSort"),   MakeDesc("TerminalListSearch"),
                                     MakeDesc("TermModList"),        MakeDesc("AreaModList")};
  return &descs[view];
}

// Returns a reference so that MoveTerminalStripEntry can write through it.
int& StripEntryAt(int position) {
  // Takes the place of a position out of range. It is set to -1 again on each such call, so a
  // value written to it is not seen by the next reader.
  static int none = -1;
  if (position < 0 || position >= ::kTerminalStrips) {
    none = -1;
    return none;
  }
  // The index array counts from 1 and list positions from 0, so position 0 is element 1.
  return common::PlanData().stripIndex[position + 1];
}

// The count is stored along with the index because the loops over positions stop at it. After an
// order number changes, both are out of date until this runs.
int RebuildTerminalStripOrder() {
  const int count = IndexTerminalStripOrder();
  TerminalList().entryCount = count;
  return count;
}

int PickCurrentTerminalStripEntry(int order) {
  TerminalListState& t = TerminalList();
  // A current entry that is still used is kept, whatever order number the caller asks for.
  if (t.currentEntry >= 0 && t.currentEntry < ::kTerminalStrips && Strips().order[t.currentEntry] > 0)
    return t.currentEntry;
  // With no current entry and no wanted number the first entry of the order is taken.
  if (t.currentEntry < 0 && order <= 0) order = 1;
  // After a deletion the caller passes the removed number, which the following entry has taken
  // over by then: if number 2 was deleted, the former number 3 is found here.
  for (int e = 0; e < ::kTerminalStrips; ++e)
    if (Strips().order[e] == order) {
      t.currentEntry = e;
      return e;
    }
  // When no entry has the number, as after deleting the last row, slot 0 becomes current, and the
  // return value tells the caller that nothing was found.
  t.currentEntry = 0;
  return kNoCurrentStripEntry;
}

int MoveTerminalStripEntry(int newPosition) {
  TerminalListState& t = TerminalList();
  const int count = t.entryCount;
  // The old position is looked up in the index. It stays -1 when the current entry is not listed,
  // and then nothing moves.
  int old = -1;
  for (int p = 0; p < count; ++p)
    if (StripEntryAt(p) == t.currentEntry) old = p;
  if (old < 0 || old == newPosition || newPosition < 0 || newPosition >= count) return 0;
  // Shifts the entries between the two positions by one towards the gap. Moving slot 4 from
  // position 0 to 2 in 4, 7, 1, 9 gives 7, 1, 4, 9. The direction of each loop matters, as every
  // value must be read before it is overwritten.
  if (newPosition > old)
    for (int p = old; p < newPosition; ++p) StripEntryAt(p) = StripEntryAt(p + 1);
  else
    for (int p = old; p > newPosition; --p) StripEntryAt(p) = StripEntryAt(p - 1);
  StripEntryAt(newPosition) = t.currentEntry;
  // The order numbers in the plan data are still the old ones. This mark tells
  // ReorderTerminalStripList to write them, and a rebuild before that would undo the move.
  t.orderChanged = 1;
  return 1;
}

void StripListColumnText(int entry, int column, int mode, char* text, int size) {
  if (!text || size <= 0) return;
  // Set first, so that the caller has a terminated text for an entry out of range too.
  text[0] = 0;
  if (entry < 0 || entry >= ::kTerminalStrips) return;
  const TerminalStripList& s = Strips();
  // Maker, type name and part code are shown for entries with a type number from 1 on; the others
  // get a dash or a "none" text.
  const bool typed = s.type_numbers[entry] >= 1;
  std::string out;
  switch (column) {
    case 0: out = TerminalFunctionName(s.function[entry]); break;
    case 1: out = typed ? MakerText(entry) : "-"; break;
    case 2: out = typed ? Bounded(s.names[entry], sizeof s.names[entry]) : SystemText(109, "Nincs tipusa"); break;
    case 3:
      // The part code needs a part number as well. The "none" text for a missing one appears in
      // mode 1, the edit dialog, while other modes leave the cell empty.
      if (typed && s.part_numbers[entry] > 0) out = Bounded(s.part_codes[entry], sizeof s.part_codes[entry]);
      else if (mode == 1) out = SystemText(121, "Nincs...  ");
      break;
    case 6:
      // One level is the ordinary case and is not shown; the text starts at two levels.
      if (s.level_data[entry][0] > 1) out = LevelText(entry);
      break;
    case 7: out = JackText(entry); break;
    // Columns 4 and 5 come here and stay without text, because DrawTerminalStripListItem paints
    // symbols into them.
    default: break;
  }
  // Cuts the text to the caller's buffer and terminates it.
  snprintf(text, static_cast<size_t>(size), "%s", out.c_str());
}

// Builds a drawable style from the stored bytes. False means that there is no symbol to draw, and
// callers also use it as a plain test for one.
bool StripSymbolStyle(int entry, int which, SymbolStyleData* style) {
  if (entry < 0 || entry >= ::kTerminalStrips || !style) return false;
  SymbolStyleData stored;
  memcpy(&stored, which ? Strips().second_styles[entry].bytes : Strips().first_styles[entry].bytes, sizeof stored);
  return MakeSymbolStyle(stored.symbol_set, stored.symbol_number, stored.attributes[0], stored.attributes[1],
                         stored.attributes[2], stored.width, stored.height, style) != 0;
}

void FillTerminalStripListView(HWND list, ListControlDesc* desc, int mode) {
  if (!list || !desc) return;
  const TerminalListState& t = TerminalList();
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  // Row 0 stays the current one when no entry matches in the loop below.
  desc->current_item = 0;
  for (int p = 0; p < t.entryCount; ++p) {
    const int entry = StripEntryAt(p);
    // A skipped position leaves no blank row, so row and position may differ: if position 1 is
    // unused, position 2 becomes row 1.
    if (!EntryUsed(entry)) continue;
    // Read before the append, because it is the number of the row about to be added. The position
    // goes along as the item's data, from which drawing finds the entry again.
    const int row = desc->item_count;
    ListControlAppendItem(list, desc, p);
    // The symbol columns 4 and 5 are left out, as they are painted and have no text.
    for (int column : {0, 1, 2, 3, 6, 7}) {
      char text[128];
      StripListColumnText(entry, column, mode, text, sizeof text);
      ListView_SetItemText(list, row, column, text);
    }
    // In the choice dialog, mode 0, the entry counts as current when a listed terminal is the
    // chosen kind. The edit and order dialogs work on an entry regardless of the kind.
    if (entry == t.currentEntry && (t.kind >= 2 || mode == 1 || mode == 2)) desc->current_item = row;
  }
  ListControlShowSelected(list, desc);
}

void DrawTerminalStripListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int normalLook) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id || item->CtlType != ODT_LISTVIEW) return;
  // The cells below are laid out with the descriptor's widths, so these are brought up to date
  // before anything is painted.
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = !IsWindowEnabled(list);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  COLORREF text = RGB(0, 0, 0), back = normalLook ? GetSysColor(COLOR_WINDOW) : RGB(192, 192, 192);
  // The first match wins: a placeholder row is red on grey even when selected, and a disabled list
  // shows no selection colours.
  if (placeholder) text = RGB(255, 0, 0), back = RGB(192, 192, 192);
  else if (disabled) back = RGB(127, 127, 127);
  else if (selected) {
    if (normalLook) text = RGB(255, 255, 255), back = RGB(0, 0, 127);
    else text = RGB(0, 0, 127), back = RGB(128, 128, 128);
  }
  RECT row = item->rcItem;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  char buffer[128] = {};
  // A placeholder has no entry behind it. Its text runs over the whole row, and the return keeps
  // its item data from being used as a position.
  if (placeholder) {
    ListView_GetItemText(list, static_cast<int>(item->itemID), 0, buffer, sizeof buffer);
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int entry = StripEntryAt(static_cast<int>(item->itemData));
  int x = row.left;
  for (int column = 0; column < desc->column_count && column < kListMaxColumns; ++column) {
    // Each cell starts where the previous one ended. With widths of 58 and 127 the second cell
    // covers 58 to 185 from the row's left edge.
    RECT cell{x, row.top, x + desc->current_widths[column], row.bottom};
    x = cell.right;
    if (column == 4 || column == 5) {
      SymbolStyleData style;
      // Column 4 asks for symbol 0 and column 5 for symbol 1. An entry without that symbol leaves
      // the cell in the row's background colour.
      if (StripSymbolStyle(entry, column - 4, &style)) DrawSymbolSample(dc, &cell, &style, normalLook);
      continue;
    }
    ListView_GetItemText(list, static_cast<int>(item->itemID), column, buffer, sizeof buffer);
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
}

void SelectTerminalStripListRow(HWND list, ListControlDesc* desc, int mode, int kindRadio) {
  if (!list || !desc) return;
  if (desc->current_item >= 0 && TerminalList().entryCount > 0) {
    // In the choice dialog a kind other than a listed terminal gives 0, and since the mask names
    // both states this removes focus and selection from the row. In modes 1 and 2 the row is
    // selected whatever the kind.
    const UINT state = (kindRadio == kKindTerminal || mode > 0) ? (LVIS_FOCUSED | LVIS_SELECTED) : 0;
    ListView_SetItemState(list, desc->current_item, state, LVIS_FOCUSED | LVIS_SELECTED);
  }
  ListControlShowSelected(list, desc);
}

// Mode 0 is the terminal choice, 1 the edit dialog and 2 the order dialog. The place is counted
// from 0, and -1 means that no mounting place is known. The list has to be filled before, since
// the row selected at the end comes from the descriptor.
void FillTerminalStripInfoText(HWND dialog, HWND list, int mode, int place, ListControlDesc* desc) {
  const TerminalListState& t = TerminalList();
  const int kindRadio = t.kind == 0 ? kKindJunction : t.kind == 1 ? kKindScrew : kKindTerminal;
  // The order dialog has none of the fields below, so selecting the row is enough.
  if (mode == 2) {
    SelectTerminalStripListRow(list, desc, mode, kindRadio);
    return;
  }
  const bool terminal = t.kind >= 2;
  const int e = t.currentEntry;
  const bool used = EntryUsed(e);
  const TerminalStripList& s = Strips();
  SetDlgItemTextA(dialog, kFunctionText,
                  used && (terminal || mode == 1) ? TerminalFunctionName(s.function[e]) : SystemText(121, "Nincs...  ").c_str());
  if (mode == 0) {
    CheckRadioButton(dialog, kKindJunction, kKindTerminal, kindRadio);
    // The designation can be shown for a listed terminal only, so the box is cleared for the other
    // two kinds even if the stored flag is set.
    const bool shown = terminal && t.designationShown;
    CheckDlgButton(dialog, kShownCheck, shown ? BST_CHECKED : BST_UNCHECKED);
    const std::string caption = shown ? SystemText(181, "Tervjel megjelenik!....")
                                      : !terminal ? SystemText(183, "Tervjel nincs........")
                                                  : SystemText(182, "Tervjel nem jelenik meg!.....");
    SetDlgItemTextA(dialog, kShownCheck, caption.c_str());
    HWND combo = GetDlgItem(dialog, kStripCombo);
    if (combo) {
      SendMessageA(combo, CB_RESETCONTENT, 0, 0);
      // PlaceAt counts from 1. Without a record the strips are listed by number and word alone.
      const MountingPlaceRecord* record = place >= 0 ? common::PlaceAt(place + 1) : nullptr;
      const std::string word = SystemText(180, "léc.......");
      for (int k = 0; k < kStrips; ++k) {
        std::string item = "-";
        if (terminal) {
          char number[64];
          // The number is left-aligned to two characters: strip 5 starts with "5 ." and strip 12
          // with "12.". The rail sign follows, and the description if there is one.
          snprintf(number, sizeof number, "%-2i.%s", k + 1, word.c_str());
          item = number;
          if (record) {
            item += " - " + Bounded(record->rail_signs[k], sizeof record->rail_signs[k]);
            const std::string description = Bounded(record->rail_descriptions[k], 33);
            if (!description.empty()) item += " -" + description;
          }
        }
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      }
      // The strip number is used as the row, so the box keeps its 62 rows even when each of them
      // is a dash.
      SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(t.stripNumber), 0);
    }
  }
  SymbolStyleData style;
  if (mode == 1) {
    // A new entry needs a free slot, and ordering makes sense from two entries on.
    Enable(dialog, kNewEntry, t.entryCount < ::kTerminalStrips);
    Enable(dialog, kOrderButton, t.entryCount > 1);
    Enable(dialog, kDeleteEntry, t.entryCount > 0);
    // The ids from the function text to the second symbol are consecutive, so one loop covers
    // these six controls. An empty list has no entry for them to act on.
    for (int id = kFunctionText; id <= kSecondSymbol; ++id) Enable(dialog, id, t.entryCount > 0);
    // A clear button is visible while there is a symbol to clear. The style itself is not needed
    // here.
    Show(dialog, kDeleteFirst, StripSymbolStyle(e, 0, &style));
    Show(dialog, kDeleteSecond, StripSymbolStyle(e, 1, &style));
  }
  const bool inRange = e >= 0 && e < ::kTerminalStrips;
  // The edit dialog shows its entry whatever the kind. The choice dialog does so for a listed
  // terminal, and the other kinds get blank fields.
  if ((mode == 1 || terminal) && inRange) {
    SetDlgItemTextA(dialog, kMakerText, s.type_numbers[e] < 0 ? "-" : MakerText(e).c_str());
    SetDlgItemTextA(dialog, kTypeText,
                    s.type_numbers[e] < 0 ? SystemText(109, "Nincs tipusa").c_str()
                                          : Bounded(s.names[e], sizeof s.names[e]).c_str());
    SetDlgItemTextA(dialog, kPartText,
                    s.part_numbers[e] < 0 ? SystemText(121, "Nincs...  ").c_str()
                                          : Bounded(s.part_codes[e], sizeof s.part_codes[e]).c_str());
  } else {
    SetDlgItemTextA(dialog, kMakerText, "-");
    SetDlgItemTextA(dialog, kTypeText, "");
    SetDlgItemTextA(dialog, kPartText, "");
  }
  for (int id : {kShownCheck, kStripLabel, kStripCombo}) Enable(dialog, id, terminal);
  for (int id = 32101; id <= 32107; ++id) Enable(dialog, id, terminal);
  // The samples are drawn on request, so they are invalidated to make WM_DRAWITEM arrive with the
  // new entry.
  InvalidateRect(GetDlgItem(dialog, kFirstSymbol), nullptr, TRUE);
  InvalidateRect(GetDlgItem(dialog, kSecondSymbol), nullptr, TRUE);
  SetDlgItemTextA(dialog, kLevelText, inRange && s.level_data[e][0] >= 2 ? LevelText(e).c_str() : "-");
  const std::string jack = inRange ? JackText(e) : std::string();
  SetDlgItemTextA(dialog, kJackText, jack.empty() ? "-" : jack.c_str());
  SelectTerminalStripListRow(list, desc, mode, kindRadio);
}

void SetTerminalSignPositionRadios(HWND dialog) {
  static std::string texts[4];
  // The four texts are loaded on the first call and kept for later dialogs.
  if (texts[0].empty()) {
    texts[0] = ModuleText(199, "Felül.....");
    texts[1] = ModuleText(200, "Alul.....");
    texts[2] = ModuleText(201, "Jobbra.....");
    texts[3] = ModuleText(202, "Balra.....");
  }
  const TerminalListState& t = TerminalList();
  // Side 2 puts the designation beside the terminal, so the same two buttons are labelled left and
  // right instead of above and below.
  const bool beside = t.designationSide == 2;
  SetDlgItemTextA(dialog, 32104, (beside ? texts[3] : texts[0]).c_str());
  SetDlgItemTextA(dialog, 32106, (beside ? texts[2] : texts[1]).c_str());
  CheckRadioButton(dialog, 32101, 32102, beside ? 32102 : 32101);
  // The reverse of TerminalSignPositionClick: directions 1 to 3 are the buttons 32104 to 32106,
  // and anything else falls back to 32103.
  const int direction = t.designationDirection == 1 ? 32104 : t.designationDirection == 2 ? 32105
                        : t.designationDirection == 3 ? 32106 : 32103;
  CheckRadioButton(dialog, 32103, 32106, direction);
}

// Handles what the dialogs with such a list have in common. The return value tells whether the
// message was dealt with, and *answer is what the dialog procedure should then return. On false
// the caller goes on with its own handling.
bool StripListDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const StripListDialog& parts,
                            INT_PTR* answer) {
  constexpr int kFirstSymbol = 10320, kSecondSymbol = 10321;
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int id = item ? static_cast<int>(item->CtlID) : 0;
      *answer = TRUE;
      if (id == kStripListControl) DrawTerminalStripListItem(item, *parts.list, StripListDesc(parts.view), 1);
      else if (parts.symbolSamples && id == kFirstSymbol) DrawStripSymbolControl(dialog, kFirstSymbol, 0, 0);
      else if (parts.symbolSamples && id == kSecondSymbol) DrawStripSymbolControl(dialog, kSecondSymbol, 1, 0);
      else *answer = FALSE;
      return true;
    }
    case WM_NOTIFY: {
      // A dialog without a selection callback handles its notifications itself.
      if (!parts.select) return false;
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      *answer = FALSE;
      if (!n || static_cast<int>(n->idFrom) != kStripListControl) return true;
      ListControlNotify(dialog, kStripListControl, n, StripListDesc(parts.view), parts.select, nullptr, nullptr,
                        nullptr, nullptr, 0);
      *answer = TRUE;
      return true;
    }
    case WM_HELP:
      OpenLogicalHelp(dialog, parts.helpTopic);
      *answer = TRUE;
      return true;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(parts.tips, dialog);
      *answer = TRUE;
      return true;
    case WM_SETCURSOR:
      CallToolTipWindow(parts.tips, dialog, wParam, lParam);
      *answer = FALSE;
      return true;
    case WM_DESTROY:
      DestroyToolTipWindow(parts.tips, dialog);
      // The list is closed with the descriptor of the same view that filled it, so its widths
      // belong to that view's section.
      CloseListControl(parts.list, StripListDesc(parts.view), kUserListIni);
      *answer = FALSE;
      return true;
    default:
      return false;
  }
}

// Writes one of the two values and leaves the other as it was; an unrelated id changes neither and
// gives false. The side becomes 0 or 2, and button 32105 gives direction 2.
bool TerminalSignPositionClick(int id, int* side, int* direction) {
  if (id == 32101 || id == 32102) *side = id == 32101 ? 0 : 2;
  else if (id >= 32103 && id <= 32106) *direction = id - 32103;
  else return false;
  return true;
}

void DrawStripSymbolControl(HWND dialog, int id, int which, int enabledLook) {
  const TerminalListState& t = TerminalList();
  SymbolStyleData style;
  // The kind is tested as well, because the current entry keeps its value while one of the kinds
  // without an entry is chosen. The cleared background removes an earlier sample.
  if (t.kind >= 2 && StripSymbolStyle(t.currentEntry, which, &style)) DrawSymbolSampleInDlgItem(dialog, id, &style);
  else ClearDlgItemBackground(dialog, id, enabledLook);
}

void FillConstructionStateCombo(HWND dialog, int id) {
  HWND combo = GetDlgItem(dialog, id);
  if (!combo) return;
  const struct {
    int id;
    const char* fallback;
  } states[5] = {{254, "Új........"}, {140, "Meglévő......."}, {141, "Felhasznált......."},
                 {255, "Bontandó........"}, {519, "Cserélendő........"}};
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // The rows follow the table's order, so an inserted line would shift the meaning of every row
  // after it. The temporary text lives until SendMessage returns, which is long enough for the
  // combo box to take it.
  for (const auto& s : states)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(SystemText(s.id, s.fallback).c_str()));
}

void PlaceDialogBesideCursor(HWND dialog) {
  POINT at{0, 0};
  GetCursorPos(&at);
  // The 16 pixels keep the dialog out from under the cursor. The zero size is ignored because of
  // SWP_NOSIZE.
  SetWindowPos(dialog, nullptr, at.x + 16, at.y + 16, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void OpenLogicalHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Logical", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

int StripListColumnCommandAt(const ListControlDesc& desc, int x) {
  // Maker, type and part, the columns 1 to 3, share the type picker's command. The level and jack
  // columns have none.
  static const int kCommands[6] = {10316, 10318, 10318, 10318, 10320, 10321};
  int left = 0;
  // Walks the column borders from the left. With the default widths x = 60 lies in column 1 and
  // gives 10318, and x = 420 lies between 414 and 468 and gives 10320. A point left of the row or
  // past column 5 gives 0.
  for (int column = 0; column < desc.column_count && column < 6; ++column) {
    const int right = left + desc.current_widths[column];
    if (x >= left && x < right) return kCommands[column];
    left = right;
  }
  return 0;
}

void TerminalStripListColumnCommand(HWND dialog) {
  HWND list = GetDlgItem(dialog, kStripListControl);
  if (!list) return;
  ListControlDesc* desc = StripListDesc(kStripListEdit);
  POINT at{0, 0};
  GetCursorPos(&at);
  ScreenToClient(list, &at);
  RECT row{0, 0, 0, 0};
  // The row's left edge goes negative when the list is scrolled sideways. Subtracting it turns the
  // cursor into a place within the row: scrolled by 100, a cursor at 50 is at 150, in column 1 by
  // default. If the call fails, the rectangle stays zero.
  ListView_GetItemRect(list, desc->current_item, &row, LVIR_BOUNDS);
  // The widths are read from the control, so that the hit test matches the columns as they are on
  // the screen now.
  for (int column = 0; column < desc->column_count && column < kListMaxColumns; ++column)
    desc->current_widths[column] = ListView_GetColumnWidth(list, column);
  const int command = StripListColumnCommandAt(*desc, at.x - row.left);
  // Posted and not sent, so that the list's notification has returned before the command opens its
  // own modal dialog.
  if (command) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace circuitsettings

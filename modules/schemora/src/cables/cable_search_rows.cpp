// The rows of the cable search lists: their texts and drawing, the detail fields and the core
// list of the chosen row, the filter and tab controls, and the place cable row and core-list
// double click that the other cable dialogs share.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "cables/field_connect_file.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/construction_states.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// The first two texts are fetched with VrSysString, the third from the module's own resources;
// Loaded() takes the defaults below when the fetch yields an empty text.
constexpr int kNotLoadedText = 251, kPlaceHeaderText = 253, kFieldConnectHeaderText = 22510;
const char kNotLoadedDefault[] = "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....";
// Some plain letters are written as hex escapes on purpose: a \x escape takes in every hex digit
// that follows, so a literal b or e right after an accented letter would become part of that
// letter's code.
const char kPlaceHeaderDefault[] =
    "  --->  A(z) =%s [%i.] mez\xf5h\xf6z rendelt k\xe1\x62\x65lek adatai k\xf6vetkeznek!!!....";
const char kFieldConnectHeaderDefault[] =
    "  --->  A(z) =%s [%i.] mez\xf5\x62\xf5l \xe9rkez\xf5 k\xe1\x62\x65lek adatai k\xf6vetkeznek!!!....";
constexpr int kOpticalBitmap = 607;
constexpr COLORREF kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

// What the columns of a cable row show, taken from a place cable's record or from a field
// connect cable's data (both keep the record's bytes from its optical flags on alike).
struct CableView {
  int number = 0;
  uint8_t rMark = 0, sequence = 0, manualSequence = 0;
  int16_t cableType = 0;
  ManufacturerRef maker{};
  // The text pointers and the optical pointer borrow from the record the view was made of, so a
  // view must not outlive its row. Each text travels with the size of its field, which CopyText
  // receives as the limit of the source.
  const char* typeName = "";
  int typeNameSize = 0;
  const char* construction = "";
  int constructionSize = 0;
  const char* cableName = "";
  int cableNameSize = 0;
  const char* designation = "";
  int designationSize = 0;
  uint8_t deviceState = 0, lengthFlags = 0, spares = 0;
  double length = 0, computedLength = 0;
  const uint8_t* optical = nullptr;  // flags, then the 54 bytes of optical data, then the two ends
};

CableView ViewOf(const CableRecord& r, int cableField, int cableNumber, uint8_t rMark, uint8_t sequence,
                 uint8_t manual) {
  CableView v;
  // Cable numbers count from 1 within a field, hence the - 1: when the field's first number is
  // 2001, its cable 3 is shown as 2003.
  v.number = FirstCableNumber(cableField) + cableNumber - 1;
  v.rMark = rMark;
  v.sequence = sequence;
  v.manualSequence = manual;
  v.cableType = r.type_index;
  memcpy(&v.maker, &r.manufacturer, sizeof v.maker);
  v.typeName = r.type_name;
  v.typeNameSize = sizeof r.type_name;
  v.construction = r.construction_name;
  v.constructionSize = sizeof r.construction_name;
  v.cableName = r.cable_name;
  v.cableNameSize = sizeof r.cable_name;
  v.designation = r.field_id;
  v.designationSize = sizeof r.field_id;
  // The record's byte zero_78 is what column 10 shows as the construction state, and core_setting
  // below is the number of spare cores.
  v.deviceState = r.zero_78;
  v.lengthFlags = r.length_flags;
  v.spares = r.core_setting;
  // Copying bytes asks nothing of the source's alignment or declared type, but the count is the
  // target's size, so both must keep the same width.
  memcpy(&v.length, &r.length, sizeof v.length);
  memcpy(&v.computedLength, &r.computed_length, sizeof v.computedLength);
  // The pointer starts at the flags byte and is read on through the bytes behind it, beyond the
  // member itself. The record's layout from flags to the second end's jack data must therefore
  // stay as OpticalText expects it.
  v.optical = reinterpret_cast<const uint8_t*>(&r) + offsetof(CableRecord, flags);
  return v;
}

CableView ViewOf(const FieldConnectCable& c) {
  const FieldConnectData& d = c.CableData;
  CableView v;
  // Here the cable field is stored 0-based, while FirstCableNumber takes it 1-based.
  v.number = FirstCableNumber(c.CableFieldIndex + 1) + c.CableNumber - 1;
  v.rMark = d.RMark;
  v.sequence = d.Sequence;
  v.manualSequence = d.ManualSequence;
  memcpy(&v.cableType, &d.CableType, sizeof v.cableType);
  memcpy(&v.maker, d.TypeManufacturer, sizeof v.maker);
  v.typeName = d.TypeName;
  v.typeNameSize = sizeof d.TypeName;
  v.construction = d.ConstructionName;
  v.constructionSize = sizeof d.ConstructionName;
  v.cableName = d.CableName;
  v.cableNameSize = sizeof d.CableName;
  v.designation = d.Designation;
  v.designationSize = sizeof d.Designation;
  v.deviceState = d.DeviceState;
  v.lengthFlags = d.LengthFlags;
  v.spares = d.SpareCoreCount;
  memcpy(&v.length, d.Length, sizeof v.length);
  memcpy(&v.computedLength, d.ComputedLength, sizeof v.computedLength);
  // These bytes must keep the same order as the cable record's from its flags on, since
  // OpticalText reads both through one set of offsets.
  v.optical = d.Optical;
  return v;
}

// The optical text of a cable: the fibre, with a both-ends jack flag the jack types of its ends.
void OpticalText(const uint8_t* optical, char* out, size_t size) {
  out[0] = 0;
  // Bit 0 says that there is fibre data; without it the text stays empty, whatever the bytes
  // behind the flags hold.
  if (!(optical[0] & 1)) return;
  OpticalFiberDescription fibre{};
  memcpy(&fibre.fibre_code, optical + 1, sizeof fibre.fibre_code);
  int16_t wave = 0;
  // The wave is read as the two bytes at offset 5 and only then assigned, so the width of the
  // description's own member does not matter.
  memcpy(&wave, optical + 5, sizeof wave);
  fibre.wave = wave;
  char nature[64] = {}, diameter[64] = {}, waves[64] = {};
  GetOpticalFiberText(fibre, nature, sizeof nature, diameter, sizeof diameter, waves, sizeof waves);
  std::string text = std::string(nature) + " " + diameter + " " + waves;
  if (optical[0] & 2) {
    for (int end = 0; end < 2; ++end) {
      OpticalJackDescription jack{};
      // The first end starts at 55, after 1 flag byte and 54 bytes of optical data, and the ends
      // are 274 bytes apart, so the second starts at 329. The two jack types are joined as
      // "first/second" behind the fibre text.
      memcpy(&jack, optical + 55 + end * 274, sizeof jack);
      char type[64] = {}, jackNature[64] = {};
      GetOpticalJackTypeText(jack, type, sizeof type, jackNature, sizeof jackNature);
      text += end ? "/" : " ";
      text += type;
    }
  }
  snprintf(out, size, "%s", text.c_str());
}

// Columns 0..2 and 5..13 of a cable row (the ends, 3 and 4, are the caller's).
void ViewText(const CableView& v, int column, char* out, size_t size) {
  out[0] = 0;
  const int n = static_cast<int>(size);
  switch (column) {
    case 0: snprintf(out, size, "%i.", v.number); break;
    case 1: snprintf(out, size, "%s", v.rMark ? "R" : ""); break;
    case 2: CopyText(out, n, v.designation, v.designationSize); break;
    case 5:
      // The sequence is 1-based with 0 for none: 1 is passed on as 0, and 0 leaves the column
      // empty.
      if (v.sequence >= 1) NumberToLetterCode(v.sequence - 1, v.manualSequence ? 1 : 0, out, n);
      break;
    case 6: GetManufacturerNameText(v.maker, v.cableType, out, n); break;
    case 7: CopyText(out, n, v.typeName, v.typeNameSize); break;
    case 8: CopyText(out, n, v.construction, v.constructionSize); break;
    case 9: CopyText(out, n, v.cableName, v.cableNameSize); break;
    case 10: snprintf(out, size, "%s", v.deviceState >= 1 ? ConstructionStateChoice(v.deviceState) : ""); break;
    case 11:
      // Bit 0 of the length flags chooses the computed length and marks it with a star: 12.5 is
      // shown as "*   12.50 m" when computed and without the star when entered in the record's
      // length.
      if (v.lengthFlags & 1) snprintf(out, size, "*%8.2f m", v.computedLength);
      else snprintf(out, size, "%8.2f m", v.length);
      break;
    case 12: snprintf(out, size, "%i.%s", v.spares, kCoreWord); break;
    case 13: OpticalText(v.optical, out, size); break;
    default: break;
  }
}

// The two end texts of a place cable row in the order shown: with a place search the searched
// place comes first.
void PlaceCableEnds(const PlaceCable& e, char* first, char* second) {
  const CableSearchState& s = CableSearch();
  const CableRecord& r = e.Cable.record;
  const int current = CurrentField();
  // Only a match of the end place turns the order round; a match at the start place already stands
  // first. ShowCableSearchDetails repeats this condition for its check boxes, so the two have to
  // change together or the boxes would belong to the other end.
  const bool exchange = (s.PlaceFilterMode == 1 || s.PlaceFilterMode == 2) && e.EndPlace == s.SearchPlace;
  if (!exchange) {
    BuildCableStartTargetText(&r, 1, current, e.StartPlace, e.StartPanel, e.EndsSwapped, first);
    BuildCableEndTargetText(&r, 1, current, e.EndPlace, e.EndPanel, e.EndsSwapped, second);
  } else {
    const int swapped = e.EndsSwapped ? 0 : 1;
    BuildCableEndTargetText(&r, 1, current, e.EndPlace, e.EndPanel, swapped, first);
    BuildCableStartTargetText(&r, 1, current, e.StartPlace, e.StartPanel, swapped, second);
  }
}

const FieldConnectEnd& EndOf(const FieldConnectCable& c, int end) {
  return end ? c.CableData.EndEnd : c.CableData.StartEnd;
}

}  // namespace

std::string FieldSignText(int field) {
  char text[64] = {};
  AppendFieldSign(text);
  // The table is 0-based, so field 3 reads field_ids[2]. At most 16 characters are taken, which
  // also covers an id that fills its place without a terminator.
  if (field >= 1 && field <= 255) strncat(text, common::Stores().fieldTable.field_ids[field - 1], 16);
  return text;
}

namespace {

// A text resource with its built-in default.
std::string Loaded(int id, bool system, const char* fallback) {
  // A resource text longer than 255 characters is cut here. An empty result stands for a missing
  // text, so a resource cannot blank out the default.
  char text[256] = {};
  if (system) VrSysString(id, text, sizeof text);
  else LoadStringA(Resources(), id, text, sizeof text);
  return text[0] ? text : fallback;
}

// Null for a row outside the list, including the -1 of no selection. The pointer leads into the
// list's vector and is void once the list is freed or loaded again.
const PlaceCable* PlaceRow(int row) {
  const PlaceCableList& l = PlaceCables();
  return row >= 0 && row < l.count ? &l.entries[row] : nullptr;
}
const FieldConnectCable* FieldRow(int row) {
  const FieldConnectList& l = FieldConnectListState();
  return row >= 0 && row < l.count ? &l.entries[row] : nullptr;
}
bool FieldConnectTab() { return CableSearch().ActiveCableTab == 1; }

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
void Enable(HWND dialog, int id, bool on) {
  // A control the dialog does not have is passed over, so callers need not know which of the
  // controls exist.
  if (HWND w = GetDlgItem(dialog, id)) EnableWindow(w, on ? TRUE : FALSE);
}
void Show(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) ShowWindow(w, on ? SW_SHOW : SW_HIDE);
}
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

}  // namespace

CableSearchWindows& CableSearchView() {
  static CableSearchWindows windows;
  return windows;
}

ListControlDesc& CableSearchCoreDesc() {
  CableSearchWindows& w = CableSearchView();
  // The same option bit shifts the columns in CableSearchCoreText; descriptor and texts agree only
  // while both test it.
  return (CableDrawOptions() & kCoreColours) ? w.coresNamed : w.coresPlain;
}

// A row number counts in the list of the active tab, so one kept from before a tab change means
// nothing in the other list.
int CableSearchRowCount() { return FieldConnectTab() ? FieldConnectListState().count : PlaceCables().count; }

// Headers and not loaded rows give false, as does a row outside the list. After a true answer
// callers use FieldRow or PlaceRow of the same row without a null test.
bool CableSearchRowIsCable(int row) {
  if (FieldConnectTab()) {
    const FieldConnectCable* c = FieldRow(row);
    return c && c->Kind == kFieldConnectCableEntry;
  }
  const PlaceCable* p = PlaceRow(row);
  return p && p->Kind == kPlaceCableEntry;
}

void FieldConnectEndText(const FieldConnectCable& row, int field, int end, char* out, size_t size) {
  const FieldConnectEnd& e = EndOf(row, end);
  std::string text;
  // The field is named only for an end outside the given field; -1 leaves it out at both ends.
  if (field != -1 && e.PlaceField != field) text += FieldSignText(e.PlaceField);
  char sign[16] = {};
  AppendPlaceSign(sign);
  text += sign;
  // strnlen bounds the length, because a text that fills its array has no terminator.
  text.append(e.Place, strnlen(e.Place, sizeof e.Place));
  if (e.Panel[0]) {
    const ProjectSettingsRecord* s = common::Module().settings;
    // Without settings, or with a blank or control character as separator, "/" is used: place A1
    // with panel 3 reads "A1/3" behind the place sign. The cast keeps characters above 127 from
    // counting as negative and being refused.
    text += s && static_cast<unsigned char>(s->separator_sign) > ' ' ? s->separator_sign : '/';
    text.append(e.Panel, strnlen(e.Panel, sizeof e.Panel));
  }
  if (e.TargetOn) {
    if (e.TargetText[0]) {
      char device[16] = {};
      AppendDeviceSign(device);
      text += device;
      text.append(e.TargetText, strnlen(e.TargetText, sizeof e.TargetText));
    }
    // The state mark depends on TargetOn alone, so it appears even when the target text is empty;
    // states other than 0 and 2 add nothing.
    if (e.TargetState == 0) text += "-(?)!";
    else if (e.TargetState == 2) text += "-(?!)";
  }
  // Only a negative place number gets the star; 0 is left unmarked.
  if ((end ? row.EndPlaceNo : row.StartPlaceNo) < 0) text += "*";
  snprintf(out, size, "%s", text.c_str());
}

void CableSearchRowText(int row, int column, char* out, size_t size) {
  out[0] = 0;
  char ends[2][160] = {};
  if (FieldConnectTab()) {
    const FieldConnectCable* c = FieldRow(row);
    if (!c || c->Kind != kFieldConnectCableEntry) return;
    if (column == 3 || column == 4) {
      // Column 3 asks for the end shown first and column 4 for the second, as column - 3 gives 0
      // or 1.
      FieldConnectEndText(*c, CurrentField(), FieldConnectShownEnd(*c, column - 3), out, size);
      return;
    }
    ViewText(ViewOf(*c), column, out, size);
    return;
  }
  const PlaceCable* p = PlaceRow(row);
  if (!p || p->Kind != kPlaceCableEntry) return;
  if (column == 3 || column == 4) {
    // Both texts are built although one is used, because the order is decided for the pair.
    PlaceCableEnds(*p, ends[0], ends[1]);
    snprintf(out, size, "%s", ends[column - 3]);
    return;
  }
  ViewText(ViewOf(p->Cable.record, p->CableFieldIndex + 1, p->CableNumber, p->RMark, p->Sequence, p->ManualSequence),
           column, out, size);
}

bool CableSearchCoreHasPosition(int row, int core) {
  // The core limit is the same for both lists and guards their core arrays; the row test must come
  // before the rows are used below.
  if (core < 0 || core >= kFieldConnectCores || !CableSearchRowIsCable(row)) return false;
  if (FieldConnectTab()) return FieldRow(row)->Cores[core].Page > 0;
  return PlaceRow(row)->Cable.cores[core].mark_page > 0;
}

void CableSearchCoreText(int row, int core, int column, char* out, size_t size) {
  out[0] = 0;
  if (!CableSearchRowIsCable(row) || core < 0 || core >= kFieldConnectCores) return;
  const bool named = (CableDrawOptions() & kCoreColours) != 0;
  // The list without core names lacks column 1, so its columns 1 and 2 are moved on to cases 2 and
  // 3, while column 0 keeps the core number.
  if (!named && column >= 1) ++column;
  const FieldConnectCable* c = FieldConnectTab() ? FieldRow(row) : nullptr;
  const PlaceCable* p = c ? nullptr : PlaceRow(row);
  const int cores = c ? c->CableData.CoreCount : p->Cable.record.core_count;
  const int spares = c ? c->CableData.SpareCoreCount : p->Cable.record.core_setting;
  if (core >= cores) return;
  const bool positioned = CableSearchCoreHasPosition(row, core);
  switch (column) {
    case 0: snprintf(out, size, "%i.", core + 1); break;
    case 1:
      if (c) CopyText(out, static_cast<int>(size), c->Cores[core].CoreName, sizeof c->Cores[core].CoreName);
      else CopyText(out, static_cast<int>(size), p->Cable.cores[core].name, sizeof p->Cable.cores[core].name);
      break;
    case 2: {
      const bool used = c ? c->Cores[core].Used != 0 : p->Cable.cores[core].placed > 0;
      // A core on a sheet shows "P" when used and "f" when not; one without a position shows
      // neither. The spare cores are the last ones: with 12 cores and 2 spares the indexes 10 and
      // 11, cores 11 and 12, get the addition.
      snprintf(out, size, "%s%s", positioned ? (used ? "P" : "f") : "", core >= cores - spares ? "-tartal\xe9k......" : "");
      break;
    }
    case 3:
      // FormatGridPositionText is not told the buffer's size, so a buffer under 20 bytes leaves
      // the column empty.
      if (positioned && size >= 20) {
        if (c) FormatGridPositionText(c->Cores[core].Page, c->Cores[core].Column, c->Cores[core].Row, out);
        else
          FormatGridPositionText(p->Cable.cores[core].mark_page, p->Cable.cores[core].mark_column,
                                 p->Cable.cores[core].mark_row, out);
      }
      break;
    default: break;
  }
}

void FillCableSearchList(HWND list, ListControlDesc* desc) {
  CableSearchState& s = CableSearch();
  // Cleared before the null test, so a call without a list does not leave a row selected from an
  // earlier filling.
  s.SelectedCableRow = -1;
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
  const bool fieldTab = FieldConnectTab();
  const CableEditState& work = CableWork();
  const int count = CableSearchRowCount();
  int remembered = -1, firstCable = -1;
  for (int row = 0; row < count; ++row) {
    if (!(fieldTab ? FieldConnectRowPasses(row) : PlaceCableRowPasses(row))) continue;
    if (CableSearchRowIsCable(row)) {
      const int number = fieldTab ? FieldRow(row)->CableNumber : PlaceRow(row)->CableNumber;
      const int field = (fieldTab ? FieldRow(row)->CableFieldIndex : PlaceRow(row)->CableFieldIndex) + 1;
      // The cable worked on is known by its number and cable field together, as numbers repeat
      // from field to field. What is remembered is the position in the shown list, taken before
      // the append, and not the row number.
      if (remembered < 0 && number == work.CurrentCable && field == work.CableField) remembered = desc->item_count;
    }
    const bool header = fieldTab ? FieldRow(row)->Kind == kFieldConnectFieldHeader
                                 : PlaceRow(row)->Kind == kPlaceCableFieldHeader;
    // A not loaded row counts here too. When it ends up chosen, the core list stays empty and the
    // details are cleared, since it is no cable.
    if (firstCable < 0 && !header) firstCable = desc->item_count;
    ListControlAppendItem(list, desc, row);
  }
  const int chosen = remembered >= 0 ? remembered : firstCable;
  if (chosen >= 0) {
    desc->current_item = chosen;
    ListControlSetSingleSelection(list, desc, chosen, 1);
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = chosen;
    // The item's data holds the row number, which differs from its position once the filters drop
    // rows: if rows 0 and 1 are dropped, item 0 carries row 2.
    if (ListView_GetItem(list, &item)) s.SelectedCableRow = static_cast<int>(item.lParam);
  }
  ListControlShowSelected(list, desc);
  CableSearchWindows& w = CableSearchView();
  // Filling the core list also chooses a core and shows the details, so nothing more is needed
  // here; without a selected row only the details are reset.
  if (s.SelectedCableRow >= 0 && w.coreList) FillCableSearchCoreList(w.coreList, &CableSearchCoreDesc());
  else if (w.dialog) ClearCableSearchDetails(w.dialog);
}

void DrawCableSearchRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW) return;
  if (!list) list = item->hwndItem;
  ReadListColumnWidths(item, desc);
  const bool fieldTab = FieldConnectTab();
  const bool placeholder = static_cast<LPARAM>(item->itemData) == kListPlaceholderItem;
  const int row = placeholder ? -1 : static_cast<int>(item->itemData);
  const FieldConnectCable* c = fieldTab ? FieldRow(row) : nullptr;
  const PlaceCable* p = fieldTab ? nullptr : PlaceRow(row);
  const int kind = c ? c->Kind : p ? p->Kind : -1;
  // The kinds of both lists are tested with the same numbers, so 0 must mean not loaded and 2 a
  // header in either of them. The placeholder item has no row and is drawn like a not loaded one.
  const bool header = kind == 2, notLoaded = kind == 0 || placeholder;
  COLORREF background, text = kBlack;
  // The first match decides the colours: selection, then focus, then the kind of the row. A
  // selected header thus gets its own dark shade, and the red text of headers and not loaded rows
  // is seen only while they are neither selected nor focused.
  if (item->itemState & ODS_SELECTED) {
    background = header ? RGB(44, 52, 56) : RGB(0, 0, 127);
    text = kWhite;
  } else if (item->itemState & ODS_FOCUS) {
    background = RGB(127, 127, 127);
  } else if (notLoaded) {
    background = RGB(192, 192, 192);
    text = kRed;
  } else if (header) {
    background = RGB(198, 204, 254);
    // The tint needs both ends unmatched (below 0); a single such end is shown by its red text
    // alone.
    text = kRed;
  } else if (c && c->StartPlaceNo < 0 && c->EndPlaceNo < 0) {
    background = RGB(255, 230, 232);
  } else {
    background = GetSysColor(COLOR_WINDOW);
  }
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, background);
  SetTextColor(dc, text);
  char buffer[512] = {};
  RECT cell = item->rcItem;
  cell.left += 2;
  if (notLoaded || header) {
    if (placeholder) {
      VrSysString(142, buffer, sizeof buffer);
    } else if (kind == 0) {
      snprintf(buffer, sizeof buffer, "%s", Loaded(kNotLoadedText, true, kNotLoadedDefault).c_str());
    } else {
      // The header names the field the cables come from on tab 1 and the field of the cable file
      // on tab 0. Field 12 with the id H05 turns "=%s [%i.]" into "=H05 [12.]".
      const int field = (c ? c->SourceField : p->CableFieldIndex) + 1;
      const std::string format = c ? Loaded(kFieldConnectHeaderText, false, kFieldConnectHeaderDefault)
                                   : Loaded(kPlaceHeaderText, true, kPlaceHeaderDefault);
      char id[18] = {};
      if (field <= 255) CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[field - 1], 17);
      // The format is a resource text: only its first %s and %i are filled.
      std::string t = format;
      size_t at = t.find("%s");
      if (at != std::string::npos) t.replace(at, 2, id);
      at = t.find("%i");
      if (at != std::string::npos) t.replace(at, 2, std::to_string(field));
      snprintf(buffer, sizeof buffer, "%s", t.c_str());
    }
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                     DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // A header or message is one text across the whole row, so the columns are not drawn.
    return;
  }
  cell = item->rcItem;
  // ViewText knows the columns 0 to 13; further columns of the descriptor are not drawn.
  const int columns = desc->column_count < 14 ? desc->column_count : 14;
  for (int column = 0; column < columns; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    CableSearchRowText(row, column, buffer, sizeof buffer);
    // A field connect end without a place is drawn red.
    const bool redEnd = c && (column == 3 || column == 4) &&
                        (FieldConnectShownEnd(*c, column - 3) ? c->EndPlaceNo : c->StartPlaceNo) < 1;
    // Set again for each cell, since a red end would otherwise colour the columns after it. A
    // selected row keeps its white text on the dark background.
    SetTextColor(dc, redEnd && !(item->itemState & ODS_SELECTED) ? kRed : text);
    const UINT align = column == 11 ? DT_RIGHT : (column == 12 || column == 13) ? DT_CENTER : DT_LEFT;
    RECT inner = cell;
    inner.left += 2;
    inner.right -= 2;
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &inner,
                     align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (column == 13) {
      const uint8_t flags = c ? c->CableData.Optical[0] : p->Cable.record.flags;
      static HBITMAP bitmap = nullptr;
      // The bitmap is loaded at the first row that needs it and kept for later drawings. If the
      // loading fails, the pointer stays null, the text stands alone and the next such row tries
      // again.
      if ((flags & 8) && !bitmap) bitmap = LoadBitmapA(Resources(), MAKEINTRESOURCEA(kOpticalBitmap));
      if ((flags & 8) && bitmap) {
        SIZE extent{};
        GetTextExtentPoint32A(dc, buffer, static_cast<int>(strlen(buffer)), &extent);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(dc, inner.left + extent.cx + 2, cell.top, 16, cell.bottom - cell.top, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory context before that is deleted, because it is used
        // again and can be selected into only one context at a time.
        SelectObject(memory, old);
        DeleteDC(memory);
      }
    }
    cell.left = cell.right;
  }
}

void ClearCableSearchDetails(HWND dialog) {
  if (!dialog) return;
  // These are the controls ShowCableSearchDetails fills. One added there must be added here too,
  // or it would keep showing the previous cable.
  for (int id : {1826, 1827, 22032, 22022, 4102, 1107, 1830, 1805}) SetText(dialog, id, "-");
  for (int id : {32101, 32102, 22024, 22035}) Check(dialog, id, false);
  Enable(dialog, 4103, false);
}

void ShowCableSearchDetails(HWND dialog) {
  if (!dialog) return;
  const int row = CableSearch().SelectedCableRow;
  if (!CableSearchRowIsCable(row)) {
    ClearCableSearchDetails(dialog);
    return;
  }
  char text[256] = {};
  for (int column = 3; column <= 4; ++column) {
    CableSearchRowText(row, column, text, sizeof text);
    SetText(dialog, column == 3 ? 1826 : 1827, text);
  }
  bool on[2] = {};
  bool typed = false;
  if (FieldConnectTab()) {
    const FieldConnectCable& c = *FieldRow(row);
    // The same end order as in the texts above, so each box belongs to the text beside it.
    for (int i = 0; i < 2; ++i) on[i] = EndOf(c, FieldConnectShownEnd(c, i)).TargetOn != 0;
    int16_t type = 0;
    memcpy(&type, &c.CableData.CableType, sizeof type);
    // Control 4103 is enabled only for a cable with a type index from 1 on and a manufacturer
    // name.
    typed = type >= 1 && c.CableData.TypeManufacturer[0] != 0;
  } else {
    const PlaceCable& p = *PlaceRow(row);
    const CableSearchState& s = CableSearch();
    const bool exchange = (s.PlaceFilterMode == 1 || s.PlaceFilterMode == 2) && p.EndPlace == s.SearchPlace;
    // Two reversals cancel out: with the ends swapped and the end place searched, both sides are
    // true and the record's start comes first; with neither, both are false and the result is the
    // same. When just one applies, the record's end is first.
    const bool recordFirst = (p.EndsSwapped != 0) == exchange;  // the record's start is shown first
    on[0] = (recordFirst ? p.Cable.record.start_common : p.Cable.record.end_common) != 0;
    on[1] = (recordFirst ? p.Cable.record.end_common : p.Cable.record.start_common) != 0;
    typed = p.Cable.record.type_index >= 1 && p.Cable.record.manufacturer.name[0] != 0;
  }
  Check(dialog, 32101, on[0]);
  Check(dialog, 32102, on[1]);
  const struct {
    int id, column;
  } fields[] = {{22032, 0}, {22022, 5}, {4102, 6}, {1107, 7}, {1830, 8}, {1805, 2}};
  for (const auto& f : fields) {
    CableSearchRowText(row, f.column, text, sizeof text);
    SetText(dialog, f.id, text);
  }
  Enable(dialog, 4103, typed);
  // The box follows the text of column 1, which is "R" or empty.
  CableSearchRowText(row, 1, text, sizeof text);
  Check(dialog, 22035, text[0] != 0);
  const uint8_t manual = FieldConnectTab() ? FieldRow(row)->CableData.ManualSequence : PlaceRow(row)->ManualSequence;
  Check(dialog, 22024, manual != 0);
}

void FillCableSearchCoreList(HWND coreList, ListControlDesc* desc) {
  if (!coreList || !desc) return;
  CableSearchState& s = CableSearch();
  const int row = s.SelectedCableRow;
  ListView_DeleteAllItems(coreList);
  desc->item_count = 0;
  desc->current_item = -1;
  int cores = 0;
  if (CableSearchRowIsCable(row))
    cores = FieldConnectTab() ? FieldRow(row)->CableData.CoreCount : PlaceRow(row)->Cable.record.core_count;
  // The count comes from the file data, so it is held to the size of the core arrays.
  if (cores > kFieldConnectCores) cores = kFieldConnectCores;
  int chosen = -1;
  // On tab 0 the core chosen last is kept when the new cable has it on a sheet, so moving from
  // cable to cable holds the same core.
  if (!FieldConnectTab() && s.SelectedCore >= 1 && s.SelectedCore <= cores &&
      CableSearchCoreHasPosition(row, s.SelectedCore - 1))
    chosen = s.SelectedCore - 1;
  // Otherwise tab 0 takes the first core even without a position, while tab 1 takes the first one
  // that has a position. On tab 1 the result may be that no core is chosen.
  for (int k = 0; k < cores && chosen < 0; ++k)
    if (FieldConnectTab() ? CableSearchCoreHasPosition(row, k) : true) chosen = k;
  for (int k = 0; k < cores; ++k) ListControlAppendItem(coreList, desc, k);
  if (chosen >= 0) {
    desc->current_item = chosen;
    ListControlSetSingleSelection(coreList, desc, chosen, 1);
  }
  ListControlShowSelected(coreList, desc);
  CableSearchWindows& w = CableSearchView();
  if (w.dialog) {
    // Called with -1 as well: no core then has a position, so OK and 10414 are disabled rather
    // than left from the previous cable.
    CableSearchCoreChosen(w.dialog, chosen);
    ShowCableSearchDetails(w.dialog);
  }
}

void CableSearchCoreChosen(HWND dialog, int core) {
  const bool ok = CableSearchRowIsCable(CableSearch().SelectedCableRow) &&
                  CableSearchCoreHasPosition(CableSearch().SelectedCableRow, core);
  // A core without a position leaves SelectedCore unchanged, so its value may belong to an earlier
  // cable; the disabled OK is what tells that the present choice cannot be jumped to.
  if (ok) CableSearch().SelectedCore = core + 1;
  Enable(dialog, IDOK, ok);
  Enable(dialog, 10414, ok);
}

void ShowCableSearchField(HWND dialog, int field) {
  // The field's control is the search dialog's, also when its child window asks.
  if (HWND main = CableSearchView().dialog) dialog = main;
  if (dialog) SetText(dialog, 10202, FieldSignText(field).c_str());
}

void UpdateCableSearchFilterControls(HWND dialog) {
  if (!dialog) return;
  const CableSearchState& s = CableSearch();
  // The radio buttons are numbered in the order of the modes, 32104 for mode 0 to 32106 for mode
  // 2; 32109 to 32111 below follow the field filter in the same way.
  for (int i = 0; i < 3; ++i) Check(dialog, 32104 + i, s.PlaceFilterMode == i);
  Enable(dialog, 32107, s.PlaceFilterMode == 0);
  Enable(dialog, 32108, s.PlaceFilterMode == 0);
  Check(dialog, 32107, s.ShowInnerCables != 0);
  Check(dialog, 32108, s.ShowCrossFieldCables != 0);
  // The two place lists also need places in the plan, whereas 10405 and 10207 depend on the mode
  // alone.
  const bool places = common::PlanData().placeCount > 0;
  Enable(dialog, 10402, s.PlaceFilterMode >= 1 && places);
  Enable(dialog, 10405, s.PlaceFilterMode >= 1);
  Enable(dialog, 10201, s.PlaceFilterMode == 2 && places);
  Enable(dialog, 10207, s.PlaceFilterMode == 2);
  for (int i = 0; i < 3; ++i) Check(dialog, 32109 + i, s.FieldFilterMode == i);
  Enable(dialog, 10202, s.FieldFilterMode == 2);
  // Each tab keeps its own chosen field. The one of the place cable list is shown only on tab 0
  // and once it is set; otherwise the field connect list's filter is shown.
  ShowCableSearchField(dialog, s.ActiveCableTab == 0 && s.PlaceCableFieldFilter ? s.PlaceCableFieldFilter
                                                                                 : FieldConnectFieldFilter());
}

void UpdateCableSearchTabControls(HWND dialog) {
  if (!dialog) return;
  CableSearchState& s = CableSearch();
  const bool fieldTab = s.ActiveCableTab == 1;
  // Entering tab 1 drops the chosen field filter back to all fields. Only the state changes here,
  // so UpdateCableSearchFilterControls has to run afterwards for the buttons to show it.
  if (fieldTab && s.FieldFilterMode == 2) s.FieldFilterMode = 0;
  // These controls have no use on tab 1: its row filter ignores the two toggles and lets no cable
  // through for the current field, the mode of 32110.
  for (int id : {32107, 32108, 32110}) Show(dialog, id, !fieldTab);
  Show(dialog, 32112, fieldTab);
  // Each tab has three caption texts in a row, 22513 to 22515 and 22516 to 22518, in the order of
  // the ids below.
  const int first = fieldTab ? 22516 : 22513;
  const int ids[3] = {32121, 32109, 32111};
  for (int i = 0; i < 3; ++i) {
    char text[128] = {};
    LoadStringA(Resources(), first + i, text, sizeof text);
    SetText(dialog, ids[i], text);
  }
}

void FillPlaceCableListRow(HWND list, int read, int row, int cableIndex) {
  if (!list || cableIndex < 0 || cableIndex >= 1022) return;
  // With read 0 the work record must already hold this very cable; otherwise the row would mix
  // another cable's record with this one's table entry.
  if (read) ReadCableRecord(cableIndex, -1);
  const CableRecord& r = WorkCable().record;
  const CableTableEntry& entry = CableEntry(cableIndex);
  const int field = LoadedCableField();
  const CableView v = ViewOf(r, field, cableIndex + 1, entry.r_mark, static_cast<uint8_t>(entry.sequence),
                             static_cast<uint8_t>(entry.manual_sequence));
  int sp = 0, spn = 0, ep = 0, epn = 0;
  const int swapped = GetCableEndPlaces(cableIndex, &sp, &spn, &ep, &epn);
  char text[256] = {};
  // The optical column 13 is left out here, unlike in the search list.
  for (int column = 0; column <= 12; ++column) {
    if (column == 3) BuildCableStartTargetText(&r, 1, CurrentField(), sp, spn, swapped, text);
    else if (column == 4) BuildCableEndTargetText(&r, 1, CurrentField(), ep, epn, swapped, text);
    else ViewText(v, column, text, sizeof text);
    // This only changes the text of an existing item, so the caller must have inserted the row
    // before.
    ListView_SetItemText(list, row, column, text);
  }
}

void PostOkWhenCoreChosen(HWND dialog) {
  HWND cores = GetDlgItem(dialog, 22026);
  // Posted rather than sent, so OK is handled after the double click's notification has returned
  // and the dialog does not close in the middle of it.
  if (cores && ListView_GetNextItem(cores, -1, LVNI_SELECTED) >= 0) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  else MessageBeep(0);
}

}  // namespace schemora

// The potential lists of the potential dialogs (see potential_lists.h).
#include "potential_lists.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "cell_potentials.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "potential_context.h"

namespace schemora {

namespace {

constexpr int kSignBitmap = 607;
// The texts follow the main groups in order: group 1 has 1100, group 4 has 1103.
constexpr int kFirstKindText = 1100;

std::string Bounded(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The designation of a field (1..255) from the project's field table, else empty.
std::string FieldName(int field) {
  // Fields count from 1 and the table from 0, so field 3 reads entry 2. An id may fill its whole
  // width without an ending zero, hence the bounded read.
  if (field < 1 || field > 255) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  return Bounded(id, sizeof common::Stores().fieldTable.field_ids[0]);
}

}  // namespace

// The one hit shared by the pick callbacks, which fill it with a link's target, and
// GoToChosenPotencial, which reads it.
PotencialSearchHit& SearchHit() {
  static PotencialSearchHit hit;
  return hit;
}

void ClearSearchHit() { SearchHit() = PotencialSearchHit(); }

// List items hold indexes into this vector, so after each new load the list has to be filled again
// before its rows mean anything.
std::vector<Potencial>& LoadedPotencials() {
  static std::vector<Potencial> list;
  return list;
}

// ---- The filter ----

// The rows are tried in order: for AC the group-wide bit wins over the others, for DC its own.
PotencialQueryPlan ChoosePotencialQuery(const PotencialSignRecord& r, int32_t word, int32_t subGroupFirst,
                                        const std::string& seriesName) {
  PotencialQueryPlan plan;
  plan.load = true;
  const std::string name = Bounded(r.name, sizeof r.name);
  auto set = [&](SqlCondition c, EntityOrder o) {
    plan.tail = std::move(c);
    plan.order = o;
  };
  // The net and name filters are compared as whole words, not as bits, and are settled before the
  // main group is looked at. A row without a net is found by its own id alone.
  if (word == kFilterByNet) {
    if (r.equalId > 0) set(SqlCondition::Where(SqlColumn::PotEqualId, r.equalId), EntityOrder::ByMainGroup);
    else set(SqlCondition::Where(SqlColumn::Id, r.id), EntityOrder::None);
    return plan;
  }
  if (word == kFilterByName) {
    set(Potencial::ByName(name), EntityOrder::ByPlace);
    return plan;
  }
  switch (r.mainGroup) {
    case 1: {
      const int n = r.acNumber;
      // A set bit means "all" for that part, and each branch relies on the ones above having
      // failed: "sub && alfa" is reached only when the number is fixed. For number 3 the pattern
      // is "%3", which by SQL's wildcard also fits a name ending in 13.
      const bool sub = word & kAcSubGroupAll, alfa = word & kAcAlfaAll, num = word & kAcNumberAll;
      const std::string numberPattern = "%" + std::to_string(n);
      if (word & kAcGroupAll) set(Potencial::OfMainGroup(1), EntityOrder::BySubGroupAndSeries);
      else if (sub && alfa && num) set(Potencial::OfGroup(1, r.acGroup), EntityOrder::BySubGroupAndSeries);
      else if (sub && alfa) {
        if (n == 0) set(Potencial::OfGroupByNumber(1, r.acGroup, 0), EntityOrder::BySubGroupAndSeries);
        else set(Potencial::OfGroupByName(1, r.acGroup, numberPattern), EntityOrder::BySubGroupAndSeries);
      } else if (sub && num) set(Potencial::OfSubGroup(1, r.acSubGroup), EntityOrder::ByPlace);
      else if (alfa && num) set(Potencial::OfSubGroup(1, r.acSubGroup), EntityOrder::BySeries);
      else if (alfa) {
        if (n == 0) set(Potencial::OfSubGroup(1, r.acSubGroup), EntityOrder::BySeries);
        else set(Potencial::OfSubGroupByName(1, r.acSubGroup, numberPattern), EntityOrder::BySeries);
      } else if (sub) {
        if (n == 0) set(Potencial::OfGroupByNumberAndSeries(1, r.acGroup, 0, r.acSeries), EntityOrder::BySubGroupAndSeries);
        else set(Potencial::OfGroupByNameAndSeries(1, r.acGroup, numberPattern, r.acSeries), EntityOrder::BySubGroupAndSeries);
      } else if (num) set(Potencial::OfSubGroupAndSeries(1, r.acSubGroup, r.acSeries), EntityOrder::ByPlace);
      else if (n == 0) {
        // The series' letters and the sub-group's first number, its last character a wildcard.
        std::string p = seriesName + std::to_string(subGroupFirst);
        // Series "L" with first number 10 gives "L10" and then "L1%". The text is never empty,
        // since the number adds at least one digit.
        p.back() = '%';
        set(Potencial::ByNamePattern(p, 1), EntityOrder::ByPlace);
      } else {
        set(Potencial::ByNamePattern(name + "%", 1), EntityOrder::ByPlace);
      }
      return plan;
    }
    case 2: {
      const int n = r.dcNumber;
      const bool sub = word & kDcSubGroupAll, num = word & kDcNumberAll;
      if (word & kDcGroupAll) set(Potencial::OfMainGroup(2), EntityOrder::BySubGroup);
      else if (sub && num) set(Potencial::OfGroup(2, r.dcGroup), EntityOrder::BySubGroup);
      else if (sub) {
        // The number counts from 1 within its sub-group, so the first number is added less one:
        // first number 201 and number 3 look for "%203%". Number 0 sets no number condition and
        // takes the whole group.
        if (n == 0) set(Potencial::OfGroup(2, r.dcGroup), EntityOrder::BySubGroup);
        else
          set(Potencial::OfGroupByName(2, r.dcGroup, "%" + std::to_string(subGroupFirst + n - 1) + "%"),
              EntityOrder::BySubGroup);
      } else if (num || n == 0) set(Potencial::OfSubGroup(2, r.dcSubGroup), EntityOrder::ByPlace);
      else set(Potencial::ByNamePattern(name + "%", 2), EntityOrder::ByPlace);
      return plan;
    }
    case 3:
      if (word & kBusWireAll) set(Potencial::OfMainGroup(3), EntityOrder::ByName);
      else set(Potencial::ByName(name), EntityOrder::ByPlace);
      return plan;
    case 4:
      if (word & kUniqueAll) set(Potencial::OfMainGroup(4), EntityOrder::ByName);
      else set(Potencial::ByName(name), EntityOrder::ByPlace);
      return plan;
    // Any other main group has no query; LoadPotencialsByFilter then leaves the list empty and
    // still reports success.
    default: plan.load = false; return plan;
  }
}

// The current sub-group's first number and series' name come from the search panes.
int32_t& SearchPaneSubGroupFirst();
std::string& SearchPaneSeriesName();

bool LoadPotencialsByFilter(HWND owner, PotencialSignRecord record, int32_t filterWord) {
  Potencial entity;
  entity.InitPotencialColumns();
  entity.SetEntityName("???");
  // Emptied before the query is chosen, so rows of an earlier search never remain after a failure
  // or a filter without a query.
  LoadedPotencials().clear();
  const PotencialQueryPlan plan =
      ChoosePotencialQuery(record, filterWord, SearchPaneSubGroupFirst(), SearchPaneSeriesName());
  if (!plan.load) return true;
  entity.SetEntityOrder(plan.order);
  try {
    LoadedPotencials() = entity.LoadPotencialList(plan.tail);
  } catch (const EntityError&) {
    LoadedPotencials().clear();
    StrovanBoxQuestion(owner, Resources(), 0, "STROVAN System Error!\nCan not load all Potencial! [SEARCH:S001]", 16, 0);
    return false;
  }
  return true;
}

std::vector<Potencial> LoadSeriesPotencials(HWND owner, int32_t subGroup, int32_t series) {
  try {
    Potencial loader;
    loader.SetEntityOrder(EntityOrder::Name);
    // A series below 1 stands for the whole sub-group. After a failure the caller gets an empty
    // list, the same as for no rows.
    return series >= 1 ? loader.GetPotencialsOfSeries(subGroup, series)
                       : loader.LoadPotencialList(SqlCondition::Where(SqlColumn::SubGroupId, subGroup));
  } catch (const EntityError&) {
    StrovanBoxQuestion(owner, Resources(), 0, "STROVAN System Error!\nCan not load all Potencial! [LOG:000]", 16, 0);
    return {};
  }
}

bool PotencialPrefixMatches(const Potencial& p, const PotencialSignRecord& r) {
  const int rc = r.prefixCode, pc = p.prefixCode;
  // The two codes must share bit 1 or bit 2: codes 3 and 1 go on to the comparison, 1 and 2 do not
  // match. When neither has one of these bits they match without looking at the prefix.
  if (((rc & 1) && (pc & 1)) || ((rc & 2) && (pc & 2))) {
    if (!(rc & 8)) {
      if (pc & 8) return false;
      // A missing prefix field is replaced differently on each side: the record takes the current
      // field, the row the field it lies on. With field 4 current, a record without one matches a
      // row of field 4 without one.
      const int rf = (r.prefixField >= 1 && r.prefixField <= 255) ? r.prefixField : CurrentFieldNumber();
      const int pf = (p.prefixField >= 1 && p.prefixField <= 255) ? p.prefixField : p.field;
      return rf == pf;
    }
    // With bit 8 the prefix is free text: the row needs the bit as well, and the texts must be
    // equal.
    return (pc & 8) && Bounded(r.prefix, sizeof r.prefix) == p.prefix;
  }
  return !(rc & 3) && !(pc & 3);
}

void FillPotencialList(HWND list, ListControlDesc* desc, PotencialSignRecord record, bool allPrefixes) {
  if (!list || !desc) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // The descriptor keeps its own count and current item, so it is reset together with the control.
  desc->item_count = 0;
  desc->current_item = 0;
  bool ownMarked = false;
  std::vector<Potencial>& loaded = LoadedPotencials();
  for (size_t i = 0; i < loaded.size(); ++i) {
    Potencial& p = loaded[i];
    if (!allPrefixes && !PotencialPrefixMatches(p, record)) continue;
    // The item carries the index in the loaded vector, not its place in the list: when entry 0 is
    // filtered out, the first line holds 1. DrawPotencialListRow finds its row this way.
    ListControlAppendItem(list, desc, static_cast<LPARAM>(i));
    if (!ownMarked && p.id == record.id) {
      // Bit 16 gives the record's own row its green colour; the flag ends the search after the
      // first match.
      p.state |= 16;
      ownMarked = true;
    }
  }
  ListControlShowSelected(list, desc);
}

// Placeholder, selection and focus win in that order over the state bits, and bit 8 wins over 16.
// On a selected row the state tints the text, since the background is taken by the selection; a
// focused row shows no state.
PotencialRowColours PotencialListRowColours(bool placeholder, bool selected, bool focused, int32_t state) {
  if (placeholder) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  if (selected) {
    const COLORREF text = (state & 8) ? RGB(255, 206, 206) : (state & 16) ? RGB(206, 255, 206) : RGB(255, 255, 255);
    return {RGB(0, 0, 127), text};
  }
  if (focused) return {RGB(127, 127, 127), RGB(0, 0, 0)};
  const COLORREF back =
      (state & 8) ? RGB(255, 206, 206) : (state & 16) ? RGB(206, 255, 206) : GetSysColor(COLOR_WINDOW);
  return {back, RGB(0, 0, 0)};
}

// The first bit found decides: state 96 holds 32 and 64 and gives picture 3.
int PotencialRowPicture(int32_t state) {
  if (state & 32) return 3;
  if (state & 256) return 1;
  if (state & 64) return 2;
  return 0;
}

std::string PotencialKindText(int32_t mainGroup) {
  // Loaded once per module run; the fallbacks stand while a text is missing.
  static char texts[4][26] = {"AC...................", "DC...................", "Buswire..................",
                              "Unique................."};
  // The widths include the ending zero, so 22 keeps 21 characters. None may exceed the 26 bytes of
  // a text's row.
  static const int widths[4] = {22, 22, 26, 24};
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    for (int i = 0; i < 4; ++i) {
      char buffer[32] = {0};
      if (LoadStringA(Resources(), kFirstKindText + i, buffer, widths[i]) > 0) snprintf(texts[i], widths[i], "%s", buffer);
    }
  }
  if (mainGroup < 1 || mainGroup > 4) return " -";
  return texts[mainGroup - 1];
}

std::string GetEqualPotencialName(Potencial& p) {
  // The name is kept in the row, so repeated drawing does not query the database each time. "- ?
  // -" and "-Error-" are kept too, so a failed query is not repeated for that row.
  if (p.equalNameCache.empty()) {
    if (p.potEqualId < 1) {
      p.equalNameCache = "- ? -";
    } else {
      try {
        EqualPotencial net;
        net.LoadEqualPotencialByCondition(SqlCondition::Where(SqlColumn::Id, p.potEqualId));
        // When the net has no row, or an empty name, the cache stays empty and the next call asks
        // again.
        if (net.id > 0) p.equalNameCache = net.name;
      } catch (const EntityError&) {
        p.equalNameCache = "-Error-";
      }
    }
  }
  return p.equalNameCache;
}

void DrawPotencialListRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, bool withPicture) {
  // Drawing requests of other controls are ignored, so a dialog may pass on every owner-draw
  // message it gets.
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  std::vector<Potencial>& loaded = LoadedPotencials();
  Potencial* p = nullptr;
  // An index beyond the vector leaves p null, and the item's own text is drawn instead.
  if (!placeholder && item->itemData < loaded.size()) p = &loaded[item->itemData];
  const PotencialRowColours colours = PotencialListRowColours(placeholder, (item->itemState & ODS_SELECTED) != 0,
                                                              (item->itemState & ODS_FOCUS) != 0, p ? p->state : 0);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(colours.background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  RECT cell = item->rcItem;
  if (placeholder || !p) {
    char text[128] = {0};
    LVITEMA lv{};
    lv.iSubItem = 0;
    lv.pszText = text;
    lv.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, item->itemID, reinterpret_cast<LPARAM>(&lv));
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  int column = 0;
  // Gives the next column's rectangle, starting where the last one ended; the caller moves the
  // left edge on after drawing. Widths 20 and 80 give 0 to 20 and 20 to 100 for a row starting at
  // 0. Columns past the descriptor's count get width 0.
  auto nextCell = [&]() {
    const int width = column < desc->column_count ? desc->current_widths[column] : 0;
    cell.right = cell.left + width;
    ++column;
  };
  auto drawText = [&](const std::string& s) {
    nextCell();
    char text[128];
    snprintf(text, sizeof text, "%s", s.c_str());
    // The inset of 2 is made on a copy, so it does not shift the columns that follow.
    RECT r = cell;
    r.left += 2;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    cell.left = cell.right;
  };
  // The picture takes up the first column and moves all texts one column on, so the descriptor's
  // columns must match the flag.
  if (withPicture) {
    nextCell();
    DrawTextPozitionBMP(dc, &cell, kSignBitmap, 13, PotencialRowPicture(p->state));
    cell.left = cell.right;
  }
  PotencialSignRecord record;
  PotencialToSignRecord(*p, &record);
  char signText[64];
  BuildPotencialSignText(record, signText);
  drawText(signText);
  drawText(GetEqualPotencialName(*p));
  drawText(PotencialKindText(p->mainGroupId));
  drawText("=" + FieldName(p->field));
  int c = 0, r = 0;
  PointToPageGridCell(p->x, p->y, &c, &r);
  char position[32];
  // Pages are stored per field and shown with the field's offset added: page 2 with offset 10
  // reads 12. A field outside 1 to 255 gets no offset.
  const int offset = p->field >= 1 && p->field <= 255 ? common::Stores().pageOffsets.first_page[p->field - 1] : 0;
  FormatGridPositionText(p->page + offset, c, r, position);
  drawText(position);
}

}  // namespace schemora

// The manufacturer terminal catalogue (see terminal_catalogue.h).
#include "terminals/terminal_catalogue.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <shellapi.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/lists/tab_tree_tools.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "editors/editor_pattern.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/catalogue_link.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/editor_steps.h"
#include "shell/element_records.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "libs/masterdialogs/catalogue_item_info.h"
#include "libs/masterdialogs/catalogue_lists.h"
#include "libs/masterdialogs/terminal_picture.h"
#include "libs/masterdialogs/terminal_properties.h"
#include "terminals/terminal_steps.h"
#include "terminals/terminal_take_over.h"

namespace datora {

namespace {

// Runs the modal catalogue dialog, a tab control whose pages show three linked lists and the
// fields of the chosen rows. ShowTerminalCatalogue sets up the shared state, CatalogueDlgProc
// serves the frame, and CreatePage puts one page at a time on the tab with PageProc behind it. A
// click passes through OnPageSelect and OnRowChosen, which change the selection kept in
// TerminalEditor or Catalogue, and ShowPage then fills lists and fields from it again. The
// function catalogue is loaded with its page and freed by DestroyPage, so the function rows are
// valid only while that page stands.
enum Control {
  // Some numbers occur twice, such as 1651 for kTabs and kPropertyList and 1108 for kToEditor and
  // kOnlyTerminal. One of each pair is looked up in the frame dialog and the other in a page, so a
  // number has a meaning only together with its window.
  kTabs = 1651, kScopeCombo = 1111, kLoad = 1114, kToEditor = 1108, kStoreData = 1237, kProperty = 4103,
  kHelp = 2082, kAbout = 21006, kVersionTrigger = 4001,
  kFirstList = 1402, kSecondList = 1408, kThirdList = 1421, kPicture = 32101, kWeb = 32102, kCost = 1220,
  kArticleCode = 1221, kPropertyList = 1651, kAllTypes = 2061, kOnlyTerminal = 1108, kColourIs = 1828,
  kMaterialIs = 1616, kNameField = 10401, kTypeField = 10411, kCodeField = 10421
};
// The code asks for a function page with >= kTerminalFunctionPage, so the order of these values
// matters: kAccessoryFunctionPage must not fall below it.
enum PageKind {
  kTerminalPage = kCatalogueTerminalPage, kAccessoryPage = kCatalogueAccessoryPage, kErrorPage = kCatalogueErrorPage,
  kTerminalFunctionPage = kCatalogueTerminalFunctionPage, kAccessoryFunctionPage = kCatalogueAccessoryFunctionPage
};

constexpr int kVersionTimer = 4002;
constexpr int kFirstTabTitle = 10101;
constexpr int kTabTooltip = 10201;
constexpr char kCatalogueVersion[] = "V10.1.220410";
constexpr char kStateSection[] = "State";
const char kNothing[] = " <Nincs>...";

// The first name is split after \xe9 because a hex escape takes in each hex digit that follows,
// and the next letter, b, is one. Each entry has room for 20 characters and the terminator.
char g_displayNames[8][21] = {"Egy\xe9""b gy\xe1rt\xf3", "Weidm\xfcller", "WAGO", "Phoenix Contact", "Next",
                              "????? 5 ????", "????? 6 ????", "????? 7 ????"};

CatalogueState& C() { return Catalogue(); }
TerminalEditorState& E() { return TerminalEditor(); }

bool Writable() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}

// ---- Texts of the rows ----

std::string Field(const char* text, size_t width) { return NameOf(text, width); }

// The readers report success with 0, which these two wrappers turn into true.
bool ReadTypeRecord(int type, uint8_t* record) { return ReadTerminalMakerTypeData(C().unit, type, record) == 0; }
bool ReadItem(int element, uint8_t* record) { return ReadTerminalMakerTerminalData(C().unit, element, record) == 0; }

std::string FunctionCell(int position, int row, int column) {
  const CatalogueState& c = C();
  const LoadedCatalogue& cat = FunctionCatalogue();
  const std::vector<FunctionRow>& rows = position == 0 ? c.rows.groups : position == 1 ? c.rows.functions : c.rows.items;
  // A row out of range, or a catalogue without a block, gives an empty text instead of an access
  // outside the rows.
  if (row < 0 || static_cast<size_t>(row) >= rows.size() || !cat.block) return std::string();
  const int record = rows[static_cast<size_t>(row)].record;
  if (position == 0) return FunctionText(cat.Record(record), kFunctionGroupName);
  if (position == 1) return FunctionText(cat.Record(record), kFunctionName);
  const std::vector<std::string> columns = FunctionItemColumns(cat, record);
  // An accessory function item has five texts, so column 5 gives an empty cell there, while a
  // terminal function item fills it.
  return column >= 0 && static_cast<size_t>(column) < columns.size() ? columns[static_cast<size_t>(column)] : "";
}

int RowCount(int position) {
  const CatalogueState& c = C();
  switch (c.pageKind) {
    case kTerminalPage: return position == 0 ? E().nameCount : position == 1 ? E().typeCount : E().codeCount;
    case kAccessoryPage: return position == 0 ? c.acc.nameCount : position == 1 ? c.acc.typeCount : c.acc.articleCount;
    case kTerminalFunctionPage:
    case kAccessoryFunctionPage:
      return static_cast<int>(position == 0 ? c.rows.groups.size() : position == 1 ? c.rows.functions.size() : c.rows.items.size());
    // The error page counts as three empty lists.
    default: return 0;
  }
}

bool FunctionRowFlagged(int position, int row);

// What the shown page's rows are drawn from.
CatalogueRowSource Source() {
  // Built anew for each request, so the counts and list pointers are those of the moment and not
  // of an earlier selection.
  const CatalogueState& c = C();
  CatalogueRowSource s;
  s.unit = c.unit;
  s.makerIndex = c.makerIndex;
  s.kind = c.pageKind;
  if (c.pageKind == kTerminalPage) {
    s.items[0] = E().names->items, s.items[1] = E().types->items, s.items[2] = E().codes->items;
  } else if (c.pageKind == kAccessoryPage) {
    s.items[0] = c.acc.names.items, s.items[1] = c.acc.types.items, s.items[2] = c.acc.articles.items;
  }
  for (int position = 0; position < 3; ++position) s.counts[position] = RowCount(position);
  // A function page sets no items above; its texts and its highlight are offered through these two
  // callbacks.
  s.otherCell = FunctionCell;
  s.otherFlagged = FunctionRowFlagged;
  return s;
}
std::string CellText(int position, int row, int column) { return CatalogueCellText(Source(), position, row, column); }

int CurrentRow(int position) {
  const CatalogueState& c = C();
  // The row is found by element number. With elements 4, 9 and 12 listed, element 9 gives row 1,
  // while element 7, which is not listed, falls back to row 0; only an empty list gives -1.
  auto rowOf = [](const TerminalListItem* items, int count, int element) {
    for (int row = 0; row < count; ++row)
      if (items[row].element == element) return row;
    return count > 0 ? 0 : -1;
  };
  switch (c.pageKind) {
    case kTerminalPage:
      return position == 0 ? rowOf(E().names->items, E().nameCount, E().selection.name)
             : position == 1 ? rowOf(E().types->items, E().typeCount, E().selection.type)
                             : rowOf(E().codes->items, E().codeCount, E().selection.code);
    case kAccessoryPage:
      return position == 0 ? rowOf(c.acc.names.items, c.acc.nameCount, c.acc.position.name)
             : position == 1 ? rowOf(c.acc.types.items, c.acc.typeCount, c.acc.position.type)
                             : rowOf(c.acc.articles.items, c.acc.articleCount, c.acc.position.code);
    case kTerminalFunctionPage:
    case kAccessoryFunctionPage: {
      if (position == 0) return c.rows.group;
      if (position == 1) return c.rows.function;
      // Slot 9 holds the record index of the chosen item. OnRowChosen sets it to -1 when a list
      // above changes; no item matches that, so the first item becomes the current one.
      const int16_t record = c.functionSelection[c.tab][9];
      for (size_t i = 0; i < c.rows.items.size(); ++i)
        if (c.rows.items[i].record == record) return static_cast<int>(i);
      return c.rows.items.empty() ? -1 : 0;
    }
    default: return -1;
  }
}

// Belongs to the page shown: PageProc opens it in WM_INITDIALOG and closes it in WM_DESTROY. The
// frame dialog uses it too, to reset the column widths.
CatalogueLists g_lists;
// The web catalogue button's link font ("MS Sans Serif" of 10 pixels), while a page is shown.
constexpr int kWebLinkFontHeight = -10;
HFONT g_linkFont = nullptr;

void FillList(int position) { FillCatalogueList(g_lists, position, RowCount(position), CurrentRow(position)); }

// ---- Accessory lists ----

void SetAccessoryCurrent(int level, const TerminalListItem* item) { SetAccessoryListCurrent(C().acc, level, item); }

void LoadAccessoryTypes(int preset, int presetArticle) { LoadAccessoryTypeLists(C().acc, C().unit, preset, presetArticle); }

// ---- Fields ----

void ShowTerminalFields(HWND page) {
  SetDlgItemTextA(page, kNameField, E().selection.nameText);
  SetDlgItemTextA(page, kTypeField, E().selection.typeText);
  uint8_t type[TERMINAL_TYPE_DATA_BYTES];
  // After a failed read the bytes of type mean nothing, so what is shown from the type below
  // depends on hasType.
  const bool hasType = ReadTypeRecord(E().selection.type, type);
  const int row = CurrentRow(1);
  // The column controls are numbered on from kTypeField: column 1 goes to control 10412 and column
  // 7 to 10418.
  for (int column = 1; column <= 7; ++column)
    SetDlgItemTextA(page, kTypeField + column, hasType && row >= 0 ? CellText(1, row, column).c_str() : "");
  FillTerminalPropertyList(GetDlgItem(page, kPropertyList), hasType ? type : nullptr, E().texts,
                           C().pageKind == kTerminalPage);
  SetDlgItemTextA(page, kCodeField, E().selection.code >= 1 ? E().selection.codeText : kNothing);
  const int code = CurrentRow(2);
  for (int column = 1; column <= 3; ++column)
    SetDlgItemTextA(page, kCodeField + column, code >= 0 ? CellText(2, code, column).c_str() : "");
  // The shared article code is shown as it stands. Nothing is read for it here, unlike in
  // ShowAccessoryFields, so it has to be current before this method is called.
  SetDlgItemTextA(page, kArticleCode, common::ElementRecords().code);
  const bool codes = E().codeCount > 0;
  Enable(page, kPicture, HasTerminalPicture(C().unit, E().selection.code));
  Enable(page, kCost, codes);
  Enable(page, kWeb, C().makerIndex > 0 && codes);
  // OK stays off during an accessory choice even when a code is chosen; OnDoubleClick refuses a
  // double-click here by the same flag.
  Enable(C().dialog, IDOK, codes && !C().accessoryChoice);
}

void ShowAccessoryFields(HWND page) {
  const TerminalSelection& s = C().acc.position;
  SetDlgItemTextA(page, kNameField, s.nameText);
  SetDlgItemTextA(page, kTypeField, s.typeText);
  SetDlgItemTextA(page, kCodeField, s.code >= 1 ? s.codeText : kNothing);
  const int row = CurrentRow(2);
  for (int column = 1; column <= 3; ++column)
    SetDlgItemTextA(page, kCodeField + column, row >= 0 ? CellText(2, row, column).c_str() : "");
  // Without an article the shared code becomes "?". It would otherwise keep the code read for an
  // earlier article, and the field below would show that one.
  if (s.code >= 1)
    ReadArticleCode(C().unit, 3, s.code);
  else
    strcpy(common::ElementRecords().code, "?");
  SetDlgItemTextA(page, kArticleCode, common::ElementRecords().code);
  const bool articles = C().acc.articleCount > 0;
  Enable(page, kPicture, HasTerminalPicture(C().unit, s.code));
  Enable(page, kCost, articles);
  Enable(page, kWeb, C().makerIndex > 0 && articles);
  Enable(C().dialog, IDOK, articles && !C().accessoryChoice);
}

// The terminal the fitting filter compares with, as the terminal page stands: its current type,
// the rail kind given (0: the type record's), the rating, and with withColour the colour and
// material texts of its current code's item record.
FunctionFilter CurrentTerminal(int rail, bool withColour, int rating) {
  FunctionFilter f;
  uint8_t type[TERMINAL_TYPE_DATA_BYTES];
  f.chosenType = E().selection.type;
  // A rail other than 0 is used as given, so 2 stays 2. With 0 the byte at kTypeRail of the type
  // record counts, and if that read fails the rail stays 0.
  f.chosenRail = rail != 0 ? rail : ReadTypeRecord(E().selection.type, type) ? type[kTypeRail] : 0;
  f.chosenRating = rating;
  uint8_t item[kTerminalItemBytes];
  if (withColour && ReadItem(E().selection.code, item)) {
    // Colour is the first 24 bytes of the item record and material the next 24. If the read fails
    // both texts stay empty, and the same-colour switch then lets through only accessory records
    // with an empty colour.
    f.colour = Field(reinterpret_cast<const char*>(item), 24);
    f.material = Field(reinterpret_cast<const char*>(item + 24), 24);
  }
  return f;
}

// The page's switches with the chosen terminal: while an accessory is being chosen the caller's
// preset one (empty unless a caller preset it), else the terminal page's.
FunctionFilter PageFilter() {
  const CatalogueState& c = C();
  // f is a copy, so setting the switches below leaves the caller's preset as it was. Outside an
  // accessory choice the rating is 0, which a record with a rating of 0 or more passes.
  FunctionFilter f = c.accessoryChoice ? c.preset : CurrentTerminal(0, true, 0);
  f.toOnlyTerminal = c.toOnlyTerminal != 0;
  f.allTypes = c.allTypes != 0;
  f.colourIs = c.colorIs != 0;
  f.materialIs = c.materialIs != 0;
  return f;
}

// OK on a function page: an item is chosen and, while an accessory is being chosen, the page is the
// tab the caller preset.
bool FunctionPageAllowsOk() {
  const CatalogueState& c = C();
  return CurrentRow(2) >= 0 && (!c.accessoryChoice || c.tab == c.presetTab);
}

void ShowFunctionFields(HWND page) {
  CatalogueState& c = C();
  const LoadedCatalogue& cat = FunctionCatalogue();
  const int16_t* sel = c.functionSelection[c.tab];
  SetDlgItemTextA(page, kNameField,
                  c.allTypes ? E().texts.all
                  : c.rows.group >= 0 ? FunctionText(cat.Record(c.rows.groups[static_cast<size_t>(c.rows.group)].record), kFunctionGroupName).c_str()
                                      : kNothing);
  // With all types switched on, the accessory function page shows the text for all here, while the
  // terminal function page goes on naming the function of its chosen row.
  SetDlgItemTextA(page, kTypeField,
                  c.allTypes && c.pageKind == kAccessoryFunctionPage ? E().texts.all
                  : c.rows.function >= 0 ? FunctionText(cat.Record(c.rows.functions[static_cast<size_t>(c.rows.function)].record), kFunctionName).c_str()
                                         : kNothing);
  const int item = CurrentRow(2);
  // A terminal function item fills the six controls 10412 to 10417, an accessory function item the
  // five controls 10421 to 10425.
  const int first = c.pageKind == kTerminalFunctionPage ? kTypeField + 1 : kCodeField;
  const int fields = c.pageKind == kTerminalFunctionPage ? 6 : 5;
  for (int i = 0; i < fields; ++i)
    SetDlgItemTextA(page, first + i, item >= 0 ? FunctionCell(2, item, i).c_str() : kNothing);
  // Slot 6 fits the current item only after KeepFunctionSelection has run on the present rows,
  // which RebuildFunctionRows sees to.
  const int element = item >= 0 ? sel[6] : 0;
  if (c.pageKind == kAccessoryFunctionPage) {
    if (element >= 1)
      ReadArticleCode(c.unit, 3, element);
    else
      strcpy(common::ElementRecords().code, "?");
    SetDlgItemTextA(page, kArticleCode, common::ElementRecords().code);
    Enable(page, kCost, element >= 1);
    Enable(page, kPicture, HasTerminalPicture(c.unit, element));
  }
  Enable(c.dialog, IDOK, FunctionPageAllowsOk());
  // With all types on, the items no longer depend on the chosen group and function, so both lists
  // are switched off.
  for (int id : {kFirstList, kSecondList}) Enable(page, id, !c.allTypes);
  CheckDlgButton(page, kAllTypes, c.allTypes ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, kOnlyTerminal, c.toOnlyTerminal ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, kColourIs, c.colorIs ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, kMaterialIs, c.materialIs ? BST_CHECKED : BST_UNCHECKED);
  Enable(page, kOnlyTerminal, c.filtersOffered);
  const int kind = FunctionCatalogue().kind;
  // FitsItem compares colour and material for kind 2 only, so the two switches are shown for that
  // kind alone.
  for (int id : {kColourIs, kMaterialIs}) ShowWindow(GetDlgItem(page, id), kind == 2 ? SW_SHOW : SW_HIDE);
  // For kind 4 the only-terminal switch would change nothing, since Fits lets its records through
  // whatever the terminal; the all-types switch is hidden with it.
  if (kind == 4)
    for (int id : {kAllTypes, kOnlyTerminal}) ShowWindow(GetDlgItem(page, id), SW_HIDE);
}

// The tab's selection record from the rows chosen.
void KeepFunctionSelection() {
  CatalogueState& c = C();
  const LoadedCatalogue& cat = FunctionCatalogue();
  int16_t* sel = c.functionSelection[c.tab];
  const int item = CurrentRow(2);
  // When a filter leaves no group or function, slots 0 and 3 keep their old codes.
  // BuildFunctionRows can then find the same rows again once the filter lets them back in.
  if (c.rows.group >= 0) sel[0] = FunctionInt16(cat.Record(c.rows.groups[static_cast<size_t>(c.rows.group)].record), kFunctionGroupCode);
  if (c.rows.function >= 0) sel[3] = FunctionInt16(cat.Record(c.rows.functions[static_cast<size_t>(c.rows.function)].record), kFunctionCode);
  // With no item the three elements are cleared, so the cost and picture commands do not act on an
  // item that is no longer listed.
  if (item < 0) {
    sel[6] = sel[7] = sel[8] = 0;
    sel[9] = -1;
    return;
  }
  const uint8_t* r = cat.Record(c.rows.items[static_cast<size_t>(item)].record);
  sel[1] = FunctionInt16(r, 90);
  sel[2] = FunctionInt16(r, 159);
  sel[4] = FunctionInt16(r, 113);
  sel[5] = FunctionInt16(r, 182);
  sel[6] = FunctionInt16(r, kFunctionItemElement);
  // Slots 7 and 8 are read from terminal function records only. In an accessory record offset 136
  // lies inside the material text, which runs from 116 to 139, and would give two characters as a
  // number.
  sel[7] = c.pageKind == kTerminalFunctionPage ? FunctionInt16(r, 136) : 0;
  sel[8] = c.pageKind == kTerminalFunctionPage ? FunctionInt16(r, 205) : 0;
  sel[9] = static_cast<int16_t>(c.rows.items[static_cast<size_t>(item)].record);
}

// Needed after each change of a switch or of the selection. The codes in slots 0 and 3 are only a
// wish: if the filter has removed that group, the build falls back to the first row, and
// KeepFunctionSelection writes the codes really chosen back into the record.
void RebuildFunctionRows() {
  CatalogueState& c = C();
  BuildFunctionRows(FunctionCatalogue(), PageFilter(), c.functionSelection[c.tab][0], c.functionSelection[c.tab][3], &c.rows);
  KeepFunctionSelection();
}

void ShowFields(HWND page) {
  if (C().pageKind == kTerminalPage) ShowTerminalFields(page);
  if (C().pageKind == kAccessoryPage) ShowAccessoryFields(page);
  if (C().pageKind >= kTerminalFunctionPage) ShowFunctionFields(page);
}

void ShowPage(HWND page) {
  for (int position = 0; position < 3; ++position) FillList(position);
  ShowFields(page);
}

void OnRowChosen(HWND page, int position, int row) {
  CatalogueState& c = C();
  if (c.pageKind == kTerminalPage) {
    // List positions count from 0, the levels of the terminal selection from 1, so the code list
    // at position 2 is level 3.
    SelectTerminalRow(position + 1, row);
  } else if (c.pageKind == kAccessoryPage) {
    if (position == 0 && row < c.acc.nameCount) {
      SetAccessoryCurrent(1, &c.acc.names.items[row]);
      // A new name passes -1 for both presets, since the old type and article belong to the name
      // before. A new type, in the next branch, passes itself and drops only the article.
      LoadAccessoryTypes(-1, -1);
    } else if (position == 1 && row < c.acc.typeCount) {
      SetAccessoryCurrent(2, &c.acc.types.items[row]);
      LoadAccessoryTypes(c.acc.position.type, -1);
    } else if (position == 2 && row < c.acc.articleCount) {
      SetAccessoryCurrent(3, &c.acc.articles.items[row]);
    }
    c.acc.position.changed = 1;
  } else if (c.pageKind >= kTerminalFunctionPage) {
    const LoadedCatalogue& cat = FunctionCatalogue();
    int16_t* sel = c.functionSelection[c.tab];
    if (position == 0 && static_cast<size_t>(row) < c.rows.groups.size()) {
      sel[0] = FunctionInt16(cat.Record(c.rows.groups[static_cast<size_t>(row)].record), kFunctionGroupCode);
      // A change in one list drops the choices below it. Function code 0 matches no positive code,
      // so the rebuild takes the first function, and -1 in slot 9 makes the first item current.
      sel[3] = 0;
      sel[9] = -1;
    } else if (position == 1 && static_cast<size_t>(row) < c.rows.functions.size()) {
      sel[3] = FunctionInt16(cat.Record(c.rows.functions[static_cast<size_t>(row)].record), kFunctionCode);
      sel[9] = -1;
    } else if (position == 2 && static_cast<size_t>(row) < c.rows.items.size()) {
      sel[9] = static_cast<int16_t>(c.rows.items[static_cast<size_t>(row)].record);
    }
    // Also needed after a click on an item: only KeepFunctionSelection, called from here, brings
    // the elements and the other slots in line with the new record.
    RebuildFunctionRows();
  }
  ShowPage(page);
}

void OnPageSelect(HWND page, int position, LPARAM row) {
  // A selection reported while the lists are being filled must not be acted on, since OnRowChosen
  // ends in ShowPage, which fills the lists again. The placeholder item stands for no row at all.
  if (g_lists.filling || row == kListPlaceholderItem) return;
  OnRowChosen(page, position, static_cast<int>(row));
}

// A double-click on a row: on a terminal function page's item row columns 1, 3-4 and 5-6 open
// the cost entry of the item's element at 67, 136 and 205 (an element below 1 beeps); elsewhere
// OK is posted to the catalogue while the accessory choice mode is off or OK is allowed on the
// function page shown, else the click beeps; a negative picker mode does nothing.
void OnDoubleClick(int position, const NMITEMACTIVATE* activate) {
  CatalogueState& c = C();
  if (!activate || activate->iItem < 0 || c.pickerMode < 0) return;
  if (c.pageKind == kTerminalFunctionPage && position == 2) {
    const int column = activate->iSubItem;
    const int offset = column == 1 ? kFunctionItemElement : column == 3 || column == 4 ? 136 : column == 5 || column == 6 ? 205 : 0;
    if (offset) {
      // iItem only has to be a real row; the record itself is taken from the current selection.
      const int item = CurrentRow(2);
      const int element = item >= 0 ? FunctionInt16(FunctionCatalogue().Record(c.rows.items[static_cast<size_t>(item)].record), offset) : 0;
      if (element < 1)
        MessageBeep(0);
      else
        KoltsegMegadas(GetParent(activate->hdr.hwndFrom), c.unit, 3, element, 3, 1, 1);
      return;
    }
  }
  const bool functionPage = c.pageKind == kTerminalFunctionPage || c.pageKind == kAccessoryFunctionPage;
  if (c.accessoryChoice && !(functionPage && FunctionPageAllowsOk())) {
    MessageBeep(0);
    return;
  }
  // Posted rather than sent, so that the dialog handles OK after the list's notification has
  // returned.
  PostMessageA(c.dialog, WM_COMMAND, IDOK, 0);
}

bool FunctionRowFlagged(int position, int row) {
  const CatalogueState& c = C();
  if (c.pageKind != kTerminalFunctionPage && c.pageKind != kAccessoryFunctionPage) return false;
  const std::vector<FunctionRow>& rows = position == 0 ? c.rows.groups : position == 1 ? c.rows.functions : c.rows.items;
  return row >= 0 && static_cast<size_t>(row) < rows.size() && rows[static_cast<size_t>(row)].flagged;
}

// ---- The item information window ----

// The hovered list (1 types, 2 codes) and where the cursor rested when the timer started.
int g_hoverPosition = -1;
POINT g_hoverCursor = {-1, -1};

// The lines of a row of the types (position 1) or codes (position 2) list of the terminal or
// accessory page.
std::vector<ItemInfoLine> HoverLines(int position, int row, std::string* title) {
  // row has to be valid for the list, since the items are indexed without a test; ShowHoverItem
  // compares it with RowCount beforehand.
  CatalogueState& c = C();
  const std::string displayName = TerminalMakerDisplayName(c.makerIndex, c.makerName.c_str());
  const bool accessory = c.pageKind == kAccessoryPage;
  const bool typeList = position == 1;
  *title = ItemInfoTitle(displayName, accessory, typeList);
  uint8_t type[TERMINAL_TYPE_DATA_BYTES] = {0};
  uint8_t item[kTerminalItemBytes] = {0};
  if (!accessory)
    return ItemInfoLines(TerminalHoverSource(c.unit, c.makerIndex, displayName, E().selection,
                                             typeList ? E().types->items[row] : E().codes->items[row], typeList, type,
                                             item));
  return ItemInfoLines(AccessoryHoverSource(c.unit, c.makerIndex, displayName, c.acc.position,
                                            typeList ? c.acc.types.items[row] : c.acc.articles.items[row], typeList,
                                            item));
}

// From the page's WM_SETCURSOR: a mouse move over the types or codes list of the terminal or
// accessory page closes the window and starts the hover timer again.
void TrackHover(HWND page, HWND over, UINT mouseMessage) {
  const CatalogueState& c = C();
  if (mouseMessage != WM_MOUSEMOVE) return;
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  // Windows also sends mouse moves when the cursor has not moved, for instance when a window
  // appears under it. Without this test the information window would be closed again by its own
  // opening.
  if (cursor.x == g_hoverCursor.x && cursor.y == g_hoverCursor.y && ItemInfoWindow()) return;
  CloseItemInfo();
  KillTimer(page, kItemInfoTimer);
  // KillTimer does not take back a timer message already in the queue. With the position at -1
  // such a late message finds nothing to show in ShowHoverItem.
  g_hoverPosition = -1;
  if (c.pageKind != kTerminalPage && c.pageKind != kAccessoryPage) return;
  const int position = over ? CatalogueListPosition(GetDlgCtrlID(over)) : -1;
  if ((position != 1 && position != 2) || !GetToolTipState()) return;
  ToolTipMode mode = {};
  GetToolTipMod(&mode);
  g_hoverPosition = position;
  g_hoverCursor = cursor;
  // The user's tooltip delay is taken if it is above 0, else half a second.
  SetTimer(page, kItemInfoTimer, static_cast<UINT>(mode.delay > 0 ? mode.delay : 500), nullptr);
}

// The hover timer: the row under the unmoved cursor gets the window.
void ShowHoverItem(HWND page) {
  // A timer set with SetTimer goes on firing, so it is stopped first and the window opens once for
  // each rest of the cursor.
  KillTimer(page, kItemInfoTimer);
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  if (g_hoverPosition < 1 || cursor.x != g_hoverCursor.x || cursor.y != g_hoverCursor.y) return;
  HWND list = g_lists.lists[g_hoverPosition];
  if (!list) return;
  LVHITTESTINFO hit = {};
  hit.pt = cursor;
  // GetCursorPos gives screen coordinates, while the hit test wants those of the list's client
  // area.
  ScreenToClient(list, &hit.pt);
  const int index = static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (index < 0) return;
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return;
  // The row is taken from the item's parameter, because the index in the list need not be the row;
  // the placeholder can be told only this way.
  const int row = static_cast<int>(item.lParam);
  if (row < 0 || row == kListPlaceholderItem || row >= RowCount(g_hoverPosition)) return;
  std::string title;
  const std::vector<ItemInfoLine> lines = HoverLines(g_hoverPosition, row, &title);
  OpenItemInfo(page, title, lines, cursor);
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  CatalogueState& c = C();
  switch (message) {
    case WM_INITDIALOG:
      if (!g_linkFont) g_linkFont = CreateCatalogLinkFont(kWebLinkFontHeight);
      OpenCatalogueLists(g_lists, page, Resources(), c.pageKind);
      // Makers 2 and 3 have no texts for the last four item columns of a terminal function page.
      if (c.pageKind == kTerminalFunctionPage && (c.makerIndex == 2 || c.makerIndex == 3) && g_lists.lists[2])
        for (int column = 2; column <= 5; ++column) {
          LVCOLUMNA title = {};
          title.mask = LVCF_TEXT;
          title.pszText = const_cast<char*>("- - -");
          SendMessageA(g_lists.lists[2], LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&title));
        }
      // CreatePage has emptied c.rows, so they must be built before ShowPage counts them.
      if (c.pageKind >= kTerminalFunctionPage) RebuildFunctionRows();
      MeasureCatalogueFieldRows(g_lists, page);
      ShowPage(page);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (MoveCatalogueFieldRows(g_lists)) ShowFields(page);
      // A negative position means the notification comes from a control that is not one of the
      // three lists.
      const int position = nm ? CatalogueListPosition(static_cast<int>(nm->idFrom)) : -1;
      if (position < 0) return 0;
      if (CatalogueListDispInfo(nm, Source())) return 1;
      if (nm->code == NM_DBLCLK) {
        OnDoubleClick(position, reinterpret_cast<const NMITEMACTIVATE*>(nm));
        return 1;
      }
      // A lambda without captures converts to a plain function pointer, but cannot carry the
      // position with it, so each of the three has its own fixed in.
      static const ListSelectCallback kSelect[3] = {[](HWND d, LPARAM r) { OnPageSelect(d, 0, r); },
                                                    [](HWND d, LPARAM r) { OnPageSelect(d, 1, r); },
                                                    [](HWND d, LPARAM r) { OnPageSelect(d, 2, r); }};
      ListControlNotifySimple(page, static_cast<int>(nm->idFrom), nm, &CatalogueListDesc(c.pageKind, position), kSelect[position], 0);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kPicture) {
        if (c.pageKind == kTerminalPage)
          ShowTerminalPicture(page, E().selection.typeText, E().selection.codeText, c.unit, E().selection.code);
        else if (c.pageKind == kAccessoryPage)
          ShowTerminalPicture(page, c.acc.position.typeText, c.acc.position.codeText, c.unit, c.acc.position.code);
        else
          ShowTerminalPicture(page, "-", common::ElementRecords().code, c.unit, c.functionSelection[c.tab][6]);
        return 1;
      }
      // The terminal page hands over the text of its selected code. Other pages use the shared
      // code, which their field methods filled through ReadArticleCode when the selection was last
      // shown.
      if (id == kWeb) {
        OpenWebCatalogue(page, c.makerIndex,
                         c.pageKind == kTerminalPage ? E().selection.codeText : common::ElementRecords().code);
        return 1;
      }
      if (id == kCost) {
        // The cost entry of the chosen code, accessory article or function item.
        const int element = c.pageKind == kTerminalPage    ? E().selection.code
                            : c.pageKind == kAccessoryPage ? c.acc.position.code
                                                           : c.functionSelection[c.tab][6];
        // An element below 1 means that nothing is chosen, and the command then has no effect.
        if (element >= 1) KoltsegMegadas(page, c.unit, 3, element, 3, 1, 1);
        return 1;
      }
      if (c.pageKind >= kTerminalFunctionPage && (id == kAllTypes || id == kOnlyTerminal || id == kColourIs || id == kMaterialIs)) {
        // The reference binds to the switch of the clicked box. The last arm can only mean
        // kMaterialIs, because the condition above admits no other number than these four.
        int32_t& flag = id == kAllTypes ? c.allTypes : id == kOnlyTerminal ? c.toOnlyTerminal : id == kColourIs ? c.colorIs : c.materialIs;
        flag = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
        RebuildFunctionRows();
        ShowPage(page);
        return 1;
      }
      return 0;
    }
    case WM_SETCURSOR:
      TrackHover(page, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      // The web catalogue button is a link: the hand over it.
      if (!SetWebCatalogueCursor(reinterpret_cast<HWND>(wParam), kWeb)) return 0;
      // A dialog procedure passes its answer through DWLP_MSGRESULT. TRUE ends the handling of the
      // message, without which the default cursor would replace the hand.
      SetWindowLongPtrA(page, DWLP_MSGRESULT, TRUE);
      return 1;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // For an owner-drawn list box with fixed row height Windows sends this before WM_INITDIALOG,
      // so nothing set up there may be used here.
      if (!m || static_cast<int>(m->CtlID) != kPropertyList) return 0;
      m->itemHeight = kTerminalPropertyRowHeight;
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      if (item->CtlType == ODT_LISTVIEW) {
        DrawCatalogueListRow(item, Source());
        return 1;
      }
      if (item->CtlType == ODT_BUTTON && static_cast<int>(item->CtlID) == kWeb) {
        DrawCatalogLinkButton(item, g_linkFont);
        return 1;
      }
      if (static_cast<int>(item->CtlID) != kPropertyList) return 0;
      DrawTerminalPropertyItem(item);
      return 1;
    }
    case WM_TIMER:
      if (wParam == kItemInfoTimer) ShowHoverItem(page);
      return 1;
    case WM_DESTROY:
      // The hover timer and its window go before the lists, since ShowHoverItem looks up its row
      // in g_lists.
      KillTimer(page, kItemInfoTimer);
      CloseItemInfo();
      CloseCatalogueLists(g_lists);
      if (g_linkFont) DeleteObject(g_linkFont);
      // Cleared so that the next page creates a font of its own instead of drawing with a deleted
      // one.
      g_linkFont = nullptr;
      return 0;
    default: return 0;
  }
}

// ---- Tabs ----

void DestroyPage() {
  CatalogueState& c = C();
  // The page has to go before the catalogue: its lists draw their rows from the records that
  // FreeFunctionCatalogue gives back.
  if (c.page) DestroyWindow(c.page);
  c.page = nullptr;
  FreeFunctionCatalogue();
}

void CreatePage(HWND dialog) {
  CatalogueState& c = C();
  HWND tabs = GetDlgItem(dialog, kTabs);
  const char* name = "WeidTerminalBox";
  c.pageKind = kTerminalPage;
  if (c.tab == 0) {
    // In picker mode 0 the accessory page turns the accessory choice on. Returning to the terminal
    // page without a preset tab turns it off again, which lets OK work here.
    if (c.pickerMode == 0 && c.presetTab <= 0) c.accessoryChoice = false;
  } else if (c.tab == 1) {
    name = "WeidTartozekBox";
    c.pageKind = kAccessoryPage;
    // Mode 0 starts an accessory choice, which keeps OK off on this page, and mode 1 ends one;
    // another mode leaves the flag as the caller set it.
    if (c.pickerMode == 0) c.accessoryChoice = true;
    if (c.pickerMode == 1) c.accessoryChoice = false;
    // An accessory chosen on an accessory function page is the accessory page's position.
    if (c.accessoryChoice && c.lastFunctionTab >= 2 && c.lastFunctionKind >= 2) {
      const int16_t* sel = c.functionSelection[c.lastFunctionTab];
      // The group code serves as the accessory's name number, the function code as its type and
      // the item's element as its article. Unless all three are above 0, the accessory page keeps
      // its own position.
      if (sel[0] > 0 && sel[3] > 0 && sel[6] > 0) LoadAccessorySelectionLists(sel[0], sel[3], sel[6]);
    }
  } else if (c.tab >= 2) {
    // Tabs 0 and 1 are fixed, and the function tabs load the catalogue numbered one above their
    // index: tab 2 loads number 3.
    const int kind = LoadFunctionCatalogue(c.unit, c.tab + 1);
    // Kind 1 is the terminal function page and 2 or more the accessory one; a kind of 0 or below,
    // as after a load that gave none, leads to the error page.
    c.pageKind = kind == 1 ? kTerminalFunctionPage : kind >= 2 ? kAccessoryFunctionPage : kErrorPage;
    name = kind == 1 ? "WeidFunkcio1Box" : kind >= 2 ? "WeidFunkcio2Box" : "WeidFunkcioErrBox";
    c.lastFunctionTab = c.tab;
    c.lastFunctionKind = kind;
    // The old rows are indexes into a catalogue that has been freed, so they are dropped before
    // the new page can count or draw them.
    c.rows = FunctionRows();
  }
  // Must be set before the page is created, because ShowFunctionFields reads it while
  // WM_INITDIALOG runs. Without a chosen terminal type there is nothing to compare with, so the
  // switch is not offered.
  c.filtersOffered = c.pageKind >= kTerminalFunctionPage && E().selection.type >= 1;
  c.page = tabs ? CreateTabPageDialog(tabs, Resources(), name, PageProc) : nullptr;
}

void BuildTabs(HWND dialog) {
  CatalogueState& c = C();
  HWND tabs = GetDlgItem(dialog, kTabs);
  if (!tabs) return;
  SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0);
  FillTabControl(dialog, Resources(), kTabs, 2, kFirstTabTitle);
  // The names are asked for only with a store kind other than 0 and a known maker; the second
  // argument tells the reader so.
  ReadFunctionCatalogueNames(c.unit, c.storeKind != 0 && c.makerIndex > 0, &c.names);
  for (int i = 0; i < c.names.count; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = c.names.entries[i].name;
    // Entry i becomes tab 2 + i, the numbering that CreatePage relies on when it loads the
    // catalogue.
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(2 + i), reinterpret_cast<LPARAM>(&item));
  }
  // With three names the tabs run from 0 to 4, so a remembered tab 5 falls back to the first.
  if (c.tab >= 2 + c.names.count) c.tab = 0;
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the callers have to create the page themselves
  // afterwards.
  SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(c.tab), 0);
}

void RebuildTabs(HWND dialog) {
  CatalogueState& c = C();
  DestroyPage();
  // The function tabs depend on the database, so a number above 1 may stand for something else
  // after a change. Only the two fixed tabs are kept, and only for a maker index above 0.
  if (!(c.tab <= 1 && c.makerIndex > 0)) c.tab = 0;
  BuildTabs(dialog);
  CreatePage(dialog);
  Enable(dialog, kLoad, Writable());
}

void ShowLoadButton(HWND dialog) {
  // The same range of makers that LoadMakerCatalogue accepts; with another one the button would
  // only beep.
  const bool offered = Writable() && C().makerIndex >= 1 && C().makerIndex <= 3;
  ShowWindow(GetDlgItem(dialog, kLoad), offered ? SW_SHOW : SW_HIDE);
  Enable(dialog, kLoad, Writable());
}

void ReadMaker() {
  CatalogueState& c = C();
  c.makerName = CatalogueMakerName();
  c.makerIndex = FindTerminalMakerIndex(c.makerName.c_str());
  // The store kind and the accessory selection are cleared before the maker is tested, so a maker
  // outside 1 to 3 is not left with the data of the one before.
  c.storeKind = 0;
  ResetAccessorySelection();
  if (c.makerIndex >= 1 && c.makerIndex <= 3) {
    int kind = 0;
    GetTerminalManufacturerNumber(c.unit, &kind);
    // Has to be set before the lists are loaded, since LoadAccessorySelectionLists returns without
    // loading while the store kind is 0.
    c.storeKind = kind;
    LoadDataState(CatalogueStateFile(c.makerName).c_str(), &c.acc.position, sizeof c.acc.position);
    // The three numbers are passed by value, so they survive the reset with which the callee
    // begins.
    LoadAccessorySelectionLists(c.acc.position.name, c.acc.position.type, c.acc.position.code);
  }
}

void SaveAccessorySelection() {
  CatalogueState& c = C();
  if (c.makerIndex >= 1 && c.makerIndex <= 3)
    SaveDataState(CatalogueStateFile(c.makerName).c_str(), &c.acc.position, sizeof c.acc.position);
}

// Combo 1111: another qualified or manufacturer database in place of the open one, as the editor
// changes it, with the maker, the accessory selection and the tabs read again; a failed reopening
// closes the catalogue.
void ChangeCatalogueDataBase(HWND dialog) {
  CatalogueState& c = C();
  if (datascope::ScopeCombo().current != datascope::kManufacturerData) return;
  const int slot = datascope::SelectedManufacturerSlot(dialog);
  if (slot < 0) return;
  // Saved before the database changes: the accessory file is named after c.makerName, and
  // ReadMaker puts the new maker there further down.
  SaveAccessorySelection();
  SaveTerminalSelection();
  int write = 1;
  if (datascope::SelectQualifiedManufacturerDataBase(dialog, slot, &write) != 0) {
    EndDialog(dialog, 0);
    return;
  }
  // The unit is kept in the catalogue, in the editor and in the master data. All three must name
  // the new database before the editor and the maker are read again, or the old one would be read
  // in part.
  c.unit = E().unit = datascope::ScopeCombo().chosenUnit;
  common::MasterData().currentUnit = c.unit;
  E().stateFile = datascope::ScopeCombo().stateFile;
  ReloadTerminalEditor();
  ReadMaker();
  RebuildTabs(dialog);
  ShowLoadButton(dialog);
  ShowMasterDataVersionInTitle(dialog);
}

void HelpTopic() {
  const CatalogueState& c = C();
  int topic = 100 + c.tab;
  // Tab 1 of maker 3 gives 100 + 1 + 2 * 20 = 141. Maker 1, or a store of kind 0, stays at 101.
  if (c.storeKind != 0 && c.makerIndex >= 2) topic += (c.makerIndex - 1) * 20;
  dialogmodule::OpenModuleHelpTopic(topic);
}

void InitCatalogueDialog(HWND dialog) {
  CatalogueState& c = C();
  c.dialog = dialog;
  c.versionChecked = false;
  SetNewHwnd(dialog);
  datascope::InitDataBaseScopeFromState(Scope());
  if (c.scopeBrush) DeleteObject(c.scopeBrush);
  c.scopeBrush = CreateScopeStaticBrush(datascope::FillDataBaseScopeCombo(dialog) == 1);
  if (HMENU menu = GetSystemMenu(dialog, FALSE)) AppendMenuA(menu, MF_STRING, kCatalogueSystemResetColumns, kCatalogueResetColumnsText);
  common::MasterData().stampedLevel = common::MasterData().versionLevel;
  ShowMasterDataVersionInTitle(dialog);
  // BuildTabs may set c.tab back to 0 when this maker has fewer tabs, while lastTab keeps the
  // remembered one. That is why the tabs are built before the page is created from c.tab.
  c.tab = c.lastTab;
  BuildTabs(dialog);
  CreatePage(dialog);
  ShowLoadButton(dialog);
  ShowWindow(GetDlgItem(dialog, kToEditor), SW_SHOW);
}

// The tooltip of a tab (the request's id is the tab index): "'" + the maker's display name + "' "
// + string 10201 + tab index.
void TabTooltip(NMTTDISPINFOA* tip) {
  const CatalogueState& c = C();
  char text[sizeof tip->szText] = {0};
  LoadStringA(Resources(), static_cast<UINT>(kTabTooltip + static_cast<int>(tip->hdr.idFrom)), text, sizeof text);
  const std::string tooltip = "'" + TerminalMakerDisplayName(c.makerIndex, c.makerName.c_str()) + "' " + text;
  memset(tip->szText, 0, sizeof tip->szText);
  // The text goes into the request's own buffer, because the local string is gone when the method
  // returns. A text longer than the buffer is cut to leave room for the terminator.
  common::CopyFieldText(tip->szText, sizeof tip->szText, tooltip.c_str(), sizeof tip->szText - 1);
  tip->lpszText = tip->szText;
}

INT_PTR CALLBACK CatalogueDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CatalogueState& c = C();
  switch (message) {
    case WM_INITDIALOG: InitCatalogueDialog(dialog); return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Must come before the test for kTabs: in a tooltip request idFrom is the index of a tab,
      // not the number of a control, and the request would be turned away there.
      if (nm && nm->code == TTN_GETDISPINFOA) {
        TabTooltip(reinterpret_cast<NMTTDISPINFOA*>(lParam));
        return 1;
      }
      if (!nm || static_cast<int>(nm->idFrom) != kTabs) return 0;
      if (nm->code == TCN_SELCHANGE) {
        // The old page goes while c.tab still names its tab, since its procedure picks the
        // selection record by c.tab.
        DestroyPage();
        c.tab = static_cast<int>(SendMessageA(nm->hwndFrom, TCM_GETCURSEL, 0, 0));
        c.lastTab = c.tab;
        CreatePage(dialog);
      }
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return 1;
        case kToEditor:
          // Both this button and OK end the dialog with 1, and that result is not looked at. It is
          // this flag that makes ShowTerminalCatalogue return 1.
          c.stay = false;
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL: EndDialog(dialog, 0); return 1;
        case kLoad:
          // A successful load may have changed the maker data, so the button is judged again,
          // unless the catalogue is being left for the editor.
          if (LoadMakerCatalogue(dialog) == 1 && c.stay) ShowLoadButton(dialog);
          return 1;
        case kScopeCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) ChangeCatalogueDataBase(dialog);
          return 1;
        case kStoreData:
          ShowStoreData(dialog);
          return 1;
        case kProperty: datascope::ShowQualifiedDataBaseProperty(dialog, kTerminalManufacturerIndex, 7); return 1;
        case kHelp: HelpTopic(); return 1;
        case kAbout: BoxAbout(dialog, Resources(), 1, kCatalogueVersion); return 1;
        default: return 0;
      }
    case WM_HELP: HelpTopic(); return 1;
    case WM_SYSCOMMAND:
      if (wParam != kCatalogueSystemResetColumns) return 0;
      ResetCatalogueListWidths(g_lists);
      return 1;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == kScopeCombo) datascope::DrawDataBaseScopeItem(item);
      // The first painting of this control shows that the dialog is on the screen, and only then
      // is the version check started. The flag limits it to once per opening, as the control may
      // be painted again.
      if (item && item->CtlID == kVersionTrigger && !c.versionChecked) {
        c.versionChecked = true;
        SetTimer(dialog, kVersionTimer, 10, nullptr);
      }
      return 1;
    }
    case WM_TIMER:
      if (wParam == kVersionTimer) {
        // The timer would fire again every 10 milliseconds, so it is stopped before the check.
        KillTimer(dialog, kVersionTimer);
        ShowWindow(GetDlgItem(dialog, kVersionTrigger), SW_HIDE);
        QualifiedVersions versions = {};
        CheckQualifiedPlanVersions(dialog, -1, -1, 2, c.unit, &versions);
      }
      return 1;
    case WM_CTLCOLORSTATIC: return ScopeStaticColour(wParam, lParam, c.scopeBrush);
    case WM_DESTROY:
      // Windows destroys child windows only after the parent's WM_DESTROY. Calling this here takes
      // the page down while c.dialog is still set, and frees the function catalogue as well.
      DestroyPage();
      if (c.scopeBrush) DeleteObject(c.scopeBrush);
      c.scopeBrush = nullptr;
      c.dialog = nullptr;
      return 0;
    default: return 0;
  }
}

}  // namespace

CatalogueState& Catalogue() {
  // Created at the first call and kept from then on, so the last tab and the filter switches carry
  // over from one opening of the dialog to the next.
  static CatalogueState state;
  return state;
}

void ResetCatalogueColumns() { ResetCatalogueListDescs(); }

std::string TerminalMakerDisplayName(int makerIndex, const char* storeMaker) {
  // Indexes 0 to 7 have a fixed name. With another index the name from the store is used, and a
  // null pointer gives an empty text.
  if (makerIndex >= 0 && makerIndex <= 7) return g_displayNames[makerIndex];
  return storeMaker ? storeMaker : "";
}

void ResetAccessorySelection() { ResetAccessoryLists(C().acc); }

void LoadAccessorySelectionLists(int name, int type, int article) {
  CatalogueState& c = C();
  // The reset comes before the test, so a unit below 1 or a store kind of 0 leaves empty lists and
  // not those of an earlier selection.
  ResetAccessorySelection();
  if (c.unit < 1 || c.storeKind == 0) return;
  LoadAccessoryLists(c.acc, c.unit, name, type, article);
}

void PresetAccessoryFilter(int rail, bool withColour, int rating) {
  // Reads the terminal editor's selection as it stands now. ShowTerminalCatalogue clears both the
  // preset and the accessory choice when it starts, so a preset made before calling it has no
  // effect there.
  C().preset = CurrentTerminal(rail, withColour, rating);
  C().accessoryChoice = true;
}

void LoadCatalogueFilterStates() {
  CatalogueState& c = C();
  // The switches in force are copied as defaults before the reads below can change them.
  int32_t defaults[4] = {c.toOnlyTerminal, c.allTypes, c.colorIs, c.materialIs};
  if (c.filtersOffered) ReadUserIniInt(kStateSection, "ToOnlyTerminal", &c.toOnlyTerminal, &defaults[0], 0, 1);
  ReadUserIniInt(kStateSection, "AllTypes", &c.allTypes, &defaults[1], 0, 1);
  ReadUserIniInt(kStateSection, "ColorIs", &c.colorIs, &defaults[2], 0, 1);
  ReadUserIniInt(kStateSection, "MaterialIs", &c.materialIs, &defaults[3], 0, 1);
}

void SaveCatalogueFilterStates() {
  const CatalogueState& c = C();
  // CreatePage sets filtersOffered anew for each page, so the page shown last decides whether this
  // switch is stored: it is only after a function page with a chosen terminal type.
  if (c.filtersOffered) WriteUserIniInt(kStateSection, "ToOnlyTerminal", -1, c.toOnlyTerminal);
  WriteUserIniInt(kStateSection, "AllTypes", -1, c.allTypes);
  WriteUserIniInt(kStateSection, "ColorIs", -1, c.colorIs);
  WriteUserIniInt(kStateSection, "MaterialIs", -1, c.materialIs);
}

std::string CatalogueStateFile(const std::string& makerName) {
  const SystemStateBlock* system = System();
  // No separator is added between folder and maker, so the folder text has to end in one; maker
  // ABC gives a file ABC-Terminal.Sta. Without a system block the name has no folder.
  const std::string folder = system ? FieldText(system->manufacturers_folder, sizeof system->manufacturers_folder) : "";
  return folder + makerName + "-" + "Terminal" + ".Sta";
}

std::string CatalogueMakerName() {
  const Ond* ond = Application();
  if (!ond || !ond->qualified_databases) return std::string();
  const QualifiedDataBaseTable& table = *ond->qualified_databases;
  const int slot = table.kinds[kTerminalManufacturerIndex].selected;
  // A slot outside the table means that no maker is selected, and the name stays empty.
  if (slot < 0 || slot >= QUALIFIED_MAKER_SLOTS) return std::string();
  // The symbol kinds come first in the table, followed by a block of QUALIFIED_MAKER_SLOTS for
  // each maker kind counted from 3. Slot 2 of kind 4 would thus be QUALIFIED_SYMBOL_KINDS +
  // QUALIFIED_MAKER_SLOTS + 2.
  const QualifiedDataBaseSlot& s = table.slots[QUALIFIED_SYMBOL_KINDS + (kTerminalManufacturerIndex - 3) * QUALIFIED_MAKER_SLOTS + slot];
  return FieldText(s.name, sizeof s.name);
}

int LoadMakerCatalogue(HWND dialog) {
  CatalogueState& c = C();
  if (c.makerIndex < 1 || c.makerIndex > 3) {
    MessageBeep(0);
    return 0;
  }
  char path[MAX_PATH] = {0};
  InsertDriveName(kLoadrixPath, path, sizeof path);
  HMODULE library = LoadLibraryA(path);
  if (!library) {
    StrovanBoxQuestion(dialog, Resources(), 11, "Loadrix", 16, 0);
    return 0;
  }
  using TerminalDataProc = int (*)(HWND, ApplDllVezMu*, Ond*, int, const char*, const char*, int);
  // Nothing checks this cast: the type above has to agree with the exported function in the
  // number, order and types of its parameters.
  auto load = reinterpret_cast<TerminalDataProc>(GetProcAddress(library, "TerminalData"));
  if (!load) {
    StrovanBoxQuestion(dialog, Resources(), 11, "Proc: TerminalData", 16, 0);
    FreeLibrary(library);
    return 0;
  }
  // A new store of a known maker has no maker tag yet; it is the load that gives it one, so the
  // loader gets the maker's index (1 to 3 here) whether the tag is there or not.
  const int result = load(dialog, Host(), Application(), c.unit, E().dataFolder.c_str(), c.makerName.c_str(),
                          c.makerIndex);
  // The address in load is no longer valid after this, so the library is released only once the
  // call has returned.
  FreeLibrary(library);
  // With 0 the catalogue and the tabs stay as they are; another result counts as loaded and has
  // everything read again.
  if (result == 0) return 0;
  // The order matters: ReadMaker brings in the store kind, which the load may have changed, and
  // RebuildTabs needs it to ask for the names of the function tabs.
  ReloadTerminalEditor();
  ReadMaker();
  RebuildTabs(dialog);
  return 1;
}

int ShowTerminalCatalogue(HWND parent) {
  CatalogueState& c = C();
  c.unit = E().unit;
  c.stay = true;
  c.page = nullptr;
  // Has to be true before LoadCatalogueFilterStates, which skips the only-terminal switch
  // otherwise; CreatePage then sets it for each page.
  c.filtersOffered = true;
  c.pickerMode = 0;
  c.presetTab = 0;
  c.accessoryChoice = false;
  c.preset = FunctionFilter();
  c.lastFunctionTab = -1;
  c.lastFunctionKind = 0;
  // Must run before the dialog opens, since the tabs are built from the maker index and the store
  // kind found here.
  ReadMaker();
  LoadCatalogueFilterStates();
  DialogBoxParamA(Resources(), "WeidmullerDataBox", parent, CatalogueDlgProc, 0);
  // This runs however the dialog was closed, Cancel included, so the accessory position and the
  // filter switches outlast a cancelled visit too.
  if (c.makerIndex >= 1 && c.makerIndex <= 3) {
    SaveAccessorySelection();
    if (ApplDllVezMu* host = Host()) host->plan_writable = 0;
  }
  SaveCatalogueFilterStates();
  return c.stay ? 0 : 1;
}

}  // namespace datora

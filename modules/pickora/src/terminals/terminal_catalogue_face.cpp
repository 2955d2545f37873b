/*
 * Runs the modal terminal catalogue: a tab control over one child page, page 0 for terminals and
 * page 1 for accessories, each with group, type and code lists that depend on one another. The
 * positions and lists live in TerminalPicker(), the open store in Scope(), the windows in F(). A
 * change of source reopens the store, reloads the position, reads the maker, loads the lists and
 * recreates the page, in that order. Row choices move the current position and redraw through
 * ShowPage. OK runs the recommendation checks and ends the dialog with 1, leaving the choice in
 * the shared state.
 */
#include "terminals/terminal_catalogue_face.h"

#include <string.h>

#include <string>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/host_entry.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/lists/tab_tree_tools.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/pickora_exports.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/list_scope_slots.h"
#include "frame/picker_dialog.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/picker_scope_switch.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/catalogue_item_info.h"
#include "libs/masterdialogs/catalogue_link.h"
#include "libs/masterdialogs/catalogue_lists.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/terminal_picture.h"
#include "terminals/terminal_list_face.h"
#include "terminals/terminal_picker.h"
#include "terminals/terminal_recommend.h"

namespace pickora {
namespace {

using datora::TerminalListItem;

// 1651 stands for two controls: the tabs on the dialog and the property list on a page. Such an id
// has meaning only together with the window it is looked up in.
enum Control {
  kTabs = 1651, kLoad = 1114, kToTree = 1108, kStoreData = 1237, kHelp = 2082, kVersionTrigger = 4001,
  kGroupList = 1402, kTypeList = 1408, kCodeList = 1421, kGroupName = 10401, kTypeName = datora::kCatalogueTypeFields,
  kCodeName = datora::kCatalogueCodeFields,
  kArticleCode = 1221, kCostEntry = 1220, kPicture = 32101, kLink = 32102, kPropertyList = 1651,
  kCodeTexts = 10422,  // 10422 to 10424: the code's three texts
};
constexpr int kTerminalCodeBytes = 427;
constexpr int kCodeTextBytes = 24;
constexpr UINT_PTR kVersionTimer = 4002;
constexpr int kCodeDataSegment = 4;
constexpr int kAccessoryDataBytes = 415;
constexpr char kAccessoryBaseName[] = "Terminal";  // the maker's accessory position file
constexpr char kCatalogueVersion[] = "V10.1.220410";
constexpr int kAboutCommand = 21006;
const PickerStore kTerminalStore = {kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                                    common::kTerminalSignature};

TerminalPickerState& P() { return TerminalPicker(); }

// The windows and page resources of the one running catalogue. RunTerminalCatalogue resets it
// before and after the dialog, while the lists and the link font are renewed with every page.
struct CatalogueFace {
  HWND dialog = nullptr;
  HWND page = nullptr;
  HWND tabs = nullptr;
  // The kind's qualified state as the dialog opened; StartAtRememberedPosition goes back to the
  // source it names.
  int startQualified = 0;
  POINT hoverCursor = {-1, -1};
  int hoverList = 0;  // the list the hover timer runs for
  datora::CatalogueLists lists;
  HFONT linkFont = nullptr;  // the page's catalogue link button
};
CatalogueFace& F() {
  static CatalogueFace face;
  return face;
}

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

// An empty name stands for a store that is not a maker's, and callers test for that. The length is
// bounded because the name may fill its array without a terminator.
std::string MakerName() {
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  if (!k || k->qualified != 1) return std::string();
  return std::string(k->name, strnlen(k->name, sizeof k->name));
}

std::string DisplayName() { return MakerDisplayName(P().makerPosition, MakerName().c_str()); }

std::string AccessoryFile() { return MakerPositionFile(MakerName().c_str(), kAccessoryBaseName); }

// Guards every access to the accessory file. Without a maker the position is -1, so nothing is
// read or written.
bool AccessoryMaker() { return P().makerPosition >= 1 && P().makerPosition <= 3; }

// The store's maker position and catalogue format; the accessory position read from the maker's
// file for makers 1 to 3, else none.
void ReadMakerAndAccessories() {
  TerminalPickerState& p = P();
  const std::string maker = MakerName();
  // Scope().unit must already be the new store, since the catalogue format is read from it below.
  p.makerPosition = maker.empty() ? -1 : datora::FindTerminalMakerIndex(maker.c_str());
  p.catalogueFormat = 0;
  if (!maker.empty()) GetTerminalManufacturerNumber(Scope().unit, &p.catalogueFormat);
  // Reset before the return below, so a maker without accessories does not keep the lists of the
  // one shown before.
  datora::ResetAccessoryLists(p.accessory);
  if (!AccessoryMaker()) return;
  // Loaded into a copy that starts from the reset position; LoadAccessoryLists then takes its
  // three elements along with the lists.
  datora::TerminalSelection stored = p.accessory.position;
  datora::LoadTerminalSelection(AccessoryFile(), stored, Library().texts.unnamed, Library().texts.none);
  datora::LoadAccessoryLists(p.accessory, Scope().unit, stored.name, stored.type, stored.code);
}

void SaveAccessoryPosition() {
  if (AccessoryMaker()) SaveDataState(AccessoryFile().c_str(), &P().accessory.position, sizeof P().accessory.position);
}

// Uses the state file and maker of the store still open, so it must run before a switch to another
// one.
void SavePositions() {
  SaveDataState(Scope().stateFile.c_str(), &P().position, sizeof P().position);
  SaveAccessoryPosition();
}

// The elements a list's choice accepts: groups to 2048, types to 4096, codes to 8192.
bool InCatalogueRange(int list, int element) {
  const int highest = list == kGroupList ? 2048 : list == kTypeList ? 4096 : 8192;
  return element >= 1 && element <= highest;
}

// The code's three texts (the first 3 x 24 bytes of its data) in 10422 to 10424, empty without a
// code or data.
void ShowCodeTexts(HWND page, int code) {
  uint8_t data[kTerminalCodeBytes] = {0};
  int length = 0;
  // A failed read may leave part of a record behind, so the buffer is cleared again. A short
  // record needs nothing: the bytes past its end are still zero from the initialisation.
  if (code < 1 || DataBaseSegmensRead(Scope().unit, 3, code, kCodeDataSegment, data, sizeof data, &length) < 0)
    memset(data, 0, sizeof data);
  for (int i = 0; i < 3; ++i) {
    // The texts lie at bytes 0, 24 and 48, and one that fills all 24 has no terminator, hence the
    // bounded length.
    const char* text = reinterpret_cast<const char*>(data + i * kCodeTextBytes);
    SetDlgItemTextA(page, kCodeTexts + i, std::string(text, strnlen(text, kCodeTextBytes)).c_str());
  }
}

// ---- The accessory page ----

const TerminalListItem* AccessoryItem(int list, int row) {
  const datora::AccessoryLists& a = P().accessory;
  if (row < 0) return nullptr;
  if (list == kGroupList) return row < a.nameCount ? &a.names.items[row] : nullptr;
  if (list == kTypeList) return row < a.typeCount ? &a.types.items[row] : nullptr;
  return row < a.articleCount ? &a.articles.items[row] : nullptr;
}



// The accessory page's choice block: no accessory may be chosen for this caller.
bool AccessoryBlocked() { return !P().accessoriesAllowed; }

// ---- The page's lists ----

datora::CatalogueRowSource Source() {
  // The result points into the picker's lists and copies their counts. Build it anew after any
  // list is loaded; an older one may refer to rows that are gone.
  const TerminalPickerState& p = P();
  datora::CatalogueRowSource s;
  s.unit = Scope().unit;
  s.makerIndex = p.makerPosition;
  if (p.page == 1) {
    s.kind = datora::kCatalogueAccessoryPage;
    s.items[0] = p.accessory.names.items, s.items[1] = p.accessory.types.items, s.items[2] = p.accessory.articles.items;
    s.counts[0] = p.accessory.nameCount, s.counts[1] = p.accessory.typeCount, s.counts[2] = p.accessory.articleCount;
  } else {
    s.kind = datora::kCatalogueTerminalPage;
    s.items[0] = p.groups.items, s.items[1] = p.types.items, s.items[2] = p.codes.items;
    s.counts[0] = p.groupCount, s.counts[1] = p.typeCount, s.counts[2] = p.codeCount;
  }
  return s;
}

const datora::TerminalSelection& PagePosition() { return P().page == 1 ? P().accessory.position : P().position; }

// The row of the position's element; none where the position has none there (a store without a
// saved position shows no row chosen).
int CurrentRow(const datora::CatalogueRowSource& s, int position) {
  const datora::TerminalSelection& at = PagePosition();
  const int element = position == 0 ? at.name : position == 1 ? at.type : at.code;
  const int row = datora::CatalogueRowOf(s.items[position], s.counts[position], element);
  return row >= 0 && s.items[position][row].element == element ? row : -1;
}

void FillPageLists() {
  const datora::CatalogueRowSource s = Source();
  for (int position = 0; position < 3; ++position)
    datora::FillCatalogueList(F().lists, position, s.counts[position], CurrentRow(s, position));
}

// The names under the lists, on the terminal page the type's columns from 10412 on, the code's texts.
void ShowPageFields(HWND page) {
  const datora::TerminalSelection& at = PagePosition();
  SetDlgItemTextA(page, kGroupName, at.nameText);
  SetDlgItemTextA(page, kTypeName, at.typeText);
  SetDlgItemTextA(page, kCodeName, at.codeText);
  if (P().page != 1) {
    const datora::CatalogueRowSource s = Source();
    // Without a chosen type, or with one missing from the list, the row is -1 and the loop below
    // blanks the columns left by the previous type.
    const int row = at.type >= 1 ? CurrentRow(s, 1) : -1;
    for (int column = 1; column <= 7; ++column)
      SetDlgItemTextA(page, kTypeName + column, row >= 0 ? datora::CatalogueCellText(s, 1, row, column).c_str() : "");
  }
  ShowCodeTexts(page, at.code);
}

void ShowAccessoryPage(HWND page) {
  const datora::TerminalSelection& s = P().accessory.position;
  FillPageLists();
  ShowPageFields(page);
  // Stays "?" when no article is chosen or its code cannot be read.
  char article[15] = "?";
  if (s.code >= 1 && ReadArticleCode(Scope().unit, 3, s.code) >= 0)
    common::CopyFieldText(article, sizeof article, common::ElementRecords().code, sizeof article - 1);
  SetDlgItemTextA(page, kArticleCode, article);
  const bool code = s.code >= 1;
  EnableWindow(GetDlgItem(page, kCostEntry), code);
  EnableWindow(GetDlgItem(page, kPicture), code && datora::HasTerminalPicture(Scope().unit, s.code));
  // OK lives on the dialog and not on the page, so F().dialog must be set before the first page is
  // shown.
  EnableWindow(GetDlgItem(F().dialog, IDOK), code && !AccessoryBlocked());
}

void ShowTerminalPage(HWND page) {
  ShowTerminalLists(page);
  FillPageLists();
  ShowPageFields(page);
  ShowTerminalProperties(page, PositionTypeRecord());
  EnableWindow(GetDlgItem(page, kPicture),
               P().position.code >= 1 && datora::HasTerminalPicture(Scope().unit, P().position.code));
  // Unlike the accessory page, this asks only for a non-empty code list, not for a chosen code.
  EnableWindow(GetDlgItem(F().dialog, IDOK), P().codeCount > 0);
}

void ShowPage(HWND page) {
  if (P().page == 1) ShowAccessoryPage(page);
  else ShowTerminalPage(page);
}

// A double click on a row: nothing for a negative accessory argument; on the accessory page a beep
// where no accessory may be chosen, else OK with an article; on the terminal page OK with rows.
void PageDoubleClick(int list) {
  if (P().accessoryArgument < 0) return;
  if (P().page == 1) {
    if (AccessoryBlocked()) MessageBeep(0);
    else if (P().accessory.position.code >= 1) PostMessageA(F().dialog, WM_COMMAND, IDOK, 0);
    return;
  }
  if (Source().counts[datora::CatalogueListPosition(list)] > 0) PostMessageA(F().dialog, WM_COMMAND, IDOK, 0);
}

// A row chosen in a list: outside its list's range it beeps, the current item again only shows the
// page, else the item becomes current and the lists below it are read again.
void PageChoice(HWND page, int list, int row) {
  // Selection messages that arrive while the lists are being filled are not the user's choices and
  // must not move the position.
  if (F().lists.filling || row == kListPlaceholderItem) return;
  const datora::CatalogueRowSource s = Source();
  const int position = datora::CatalogueListPosition(list);
  // A list id that is not one of the three gives position -1 and so no item, which ends in the
  // beep below.
  const TerminalListItem* item = position >= 0 && row >= 0 && row < s.counts[position] ? &s.items[position][row] : nullptr;
  const datora::TerminalSelection& at = PagePosition();
  // Copied as a number, because at refers to the live position that the branches below change.
  const int current = position == 0 ? at.name : position == 1 ? at.type : at.code;
  if (!item || !InCatalogueRange(list, item->element)) MessageBeep(0);
  if (item && InCatalogueRange(list, item->element) && item->element != current) {
    if (P().page == 1) {
      datora::AccessoryLists& a = P().accessory;
      if (list == kGroupList) {
        // The group is made current first, then the types are loaded with -1 for type and code,
        // since the old ones belong to the previous group.
        datora::SetAccessoryListCurrent(a, 1, item);
        datora::LoadAccessoryTypeLists(a, Scope().unit, -1, -1);
      } else if (list == kTypeList) {
        datora::LoadAccessoryTypeLists(a, Scope().unit, item->element, -1);
      } else {
        // Nothing depends on an article, so no list is read again.
        datora::SetAccessoryListCurrent(a, 3, item);
      }
      a.position.changed = 1;
    } else {
      ChooseTerminalListRow(page, list, row);
    }
  }
  // Runs after a refused row as well: refilling the lists puts the selection back on the current
  // item.
  ShowPage(page);
}

// ---- The item information window ----

void TrackHover(HWND page, HWND over, UINT mouseMessage) {
  CatalogueFace& f = F();
  if (mouseMessage != WM_MOUSEMOVE) return;
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  // Windows can repeat the mouse message without a real move, for instance when a window appears.
  // Closing here would take the information window away as soon as it opened.
  if (cursor.x == f.hoverCursor.x && cursor.y == f.hoverCursor.y && datora::ItemInfoWindow()) return;
  // Any real move closes the window and starts the delay afresh, so it opens only once the cursor
  // rests.
  datora::CloseItemInfo();
  KillTimer(page, datora::kItemInfoTimer);
  const int list = over ? GetDlgCtrlID(over) : 0;
  f.hoverList = 0;
  // Only types and codes have an information window; over the groups, or with tooltips off, no
  // timer is started.
  if ((list != kTypeList && list != kCodeList) || !GetToolTipState()) return;
  ToolTipMode mode = {};
  GetToolTipMod(&mode);
  f.hoverList = list;
  f.hoverCursor = cursor;
  // A delay of zero or less in the tooltip settings becomes 500 ms.
  SetTimer(page, datora::kItemInfoTimer, static_cast<UINT>(mode.delay > 0 ? mode.delay : 500), nullptr);
}

// The hover timer: the row under the unmoved cursor gets the window.
void ShowHoverItem(HWND page) {
  CatalogueFace& f = F();
  // Windows timers repeat, so this one is stopped at its first tick.
  KillTimer(page, datora::kItemInfoTimer);
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  if (!f.hoverList || cursor.x != f.hoverCursor.x || cursor.y != f.hoverCursor.y) return;
  HWND list = GetDlgItem(page, f.hoverList);
  LVHITTESTINFO hit = {};
  hit.pt = cursor;
  ScreenToClient(list, &hit.pt);
  const int index = static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (index < 0) return;
  // The hit test gives the place on screen. The row in the picker's list is kept in the item's
  // lParam, and the two need not be equal.
  LVITEMA shown = {};
  shown.mask = LVIF_PARAM;
  shown.iItem = index;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&shown))) return;
  const int row = static_cast<int>(shown.lParam);
  if (row < 0 || row == kListPlaceholderItem) return;
  const bool typeList = f.hoverList == kTypeList;
  const bool accessory = P().page == 1;
  const std::string display = DisplayName();
  // Both buffers are handed to the functions that build the source, and they stay alive until
  // ItemInfoLines has used it.
  uint8_t type[TERMINAL_TYPE_DATA_BYTES] = {0};
  uint8_t item[datora::kHoverItemBytes] = {0};
  datora::ItemInfoSource source;
  if (accessory) {
    const TerminalListItem* entry = AccessoryItem(f.hoverList, row);
    if (!entry) return;
    source = datora::AccessoryHoverSource(Scope().unit, P().makerPosition, display, P().accessory.position, *entry,
                                          typeList, item);
  } else {
    const int count = typeList ? P().typeCount : P().codeCount;
    if (row >= count) return;
    const TerminalListItem& entry = typeList ? P().types.items[row] : P().codes.items[row];
    source = datora::TerminalHoverSource(Scope().unit, P().makerPosition, display, P().position, entry, typeList, type,
                                         item);
  }
  datora::OpenItemInfo(page, datora::ItemInfoTitle(display, accessory, typeList), datora::ItemInfoLines(source), cursor);
}

// ---- The pages ----

void ShowPicture(HWND page) {
  const datora::TerminalSelection& s = P().page == 1 ? P().accessory.position : P().position;
  // The same condition that enables the picture button, tested again before the window is opened.
  if (s.code < 1 || !datora::HasTerminalPicture(Scope().unit, s.code)) {
    MessageBeep(0);
    return;
  }
  datora::ShowTerminalPicture(page, s.typeText, s.codeText, Scope().unit, s.code);
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // CreateCataloguePage sets the page number before it creates the window, so this already holds
  // for the first message.
  const bool accessory = P().page == 1;
  CatalogueFace& f = F();
  switch (message) {
    case WM_INITDIALOG:
      datora::OpenCatalogueLists(f.lists, page, Resources(),
                                 accessory ? datora::kCatalogueAccessoryPage : datora::kCatalogueTerminalPage);
      datora::MeasureCatalogueFieldRows(f.lists, page);
      f.linkFont = datora::CreateCatalogLinkFont();
      // Comes last, because it fills the lists that OpenCatalogueLists has just set up.
      ShowPage(page);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Once the field rows have moved, their texts are written again at the new places.
      if (datora::MoveCatalogueFieldRows(f.lists)) ShowPageFields(page);
      const int position = nm ? datora::CatalogueListPosition(static_cast<int>(nm->idFrom)) : -1;
      if (position < 0) return FALSE;
      // Requests for cell texts are answered first; what is left is a double click or a matter for
      // the general list handling.
      if (datora::CatalogueListDispInfo(nm, Source())) return TRUE;
      if (nm->code == NM_DBLCLK) {
        PageDoubleClick(static_cast<int>(nm->idFrom));
        return TRUE;
      }
      // The callback gets only the window and the row, so each list has its own function. Their
      // order must match CatalogueListPosition: group, type, code.
      static const ListSelectCallback kSelect[3] = {[](HWND d, LPARAM r) { PageChoice(d, kGroupList, static_cast<int>(r)); },
                                                    [](HWND d, LPARAM r) { PageChoice(d, kTypeList, static_cast<int>(r)); },
                                                    [](HWND d, LPARAM r) { PageChoice(d, kCodeList, static_cast<int>(r)); }};
      ListControlNotifySimple(page, static_cast<int>(nm->idFrom), nm,
                              &datora::CatalogueListDesc(f.lists.kind, position), kSelect[position], 0);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kPicture) {
        ShowPicture(page);
      } else if (id == kLink) {
        OpenTerminalCatalogLink(page, P().makerPosition, PagePosition().codeText);
      } else if (id == kCostEntry) {
        if (PagePosition().code >= 1) KoltsegMegadas(page, Scope().unit, 3, PagePosition().code, 3, 0, 0);
      }
      return TRUE;
    }
    case WM_SETCURSOR:
      TrackHover(page, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      // FALSE lets Windows go on and set the cursor itself.
      return FALSE;
    case WM_TIMER:
      if (wParam == datora::kItemInfoTimer) ShowHoverItem(page);
      return TRUE;
    case WM_MEASUREITEM:
      // Windows can send this before WM_INITDIALOG, so the height depends on the control id alone
      // and not on anything set up there.
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
        m->itemHeight = m->CtlID == static_cast<UINT>(kPropertyList) ? datora::kTerminalPropertyRowHeight
                                                                     : datora::kCatalogueRowHeight;
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // The link is recognised by its id before the control type is looked at; whatever matches
      // none of the three tests goes to the shared row painter.
      if (item->CtlID == static_cast<UINT>(kLink)) datora::DrawCatalogLinkButton(item, f.linkFont);
      else if (item->CtlType == ODT_LISTVIEW) datora::DrawCatalogueListRow(item, Source());
      else if (item->CtlID == static_cast<UINT>(kPropertyList)) datora::DrawTerminalPropertyItem(item);
      else DrawTerminalListsRow(item);
      return TRUE;
    }
    case WM_DESTROY:
      // The timer goes first, so no later tick can open an information window for a page that is
      // being destroyed.
      KillTimer(page, datora::kItemInfoTimer);
      datora::CloseItemInfo();
      datora::CloseCatalogueLists(f.lists);
      if (f.linkFont) DeleteObject(f.linkFont);
      // F() outlives the page, so a deleted font's handle must not stay in it.
      f.linkFont = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

HWND CreateCataloguePage(HWND tabs, int index) {
  if (index != 0 && index != 1) return nullptr;
  // Set before the window exists: PageProc reads it during WM_INITDIALOG to choose its lists and
  // fields.
  P().page = index;
  return CreateTabPageDialog(tabs, Resources(), index == 0 ? "WeidTerminalBox" : "WeidTartozekBox", PageProc);
}

// The page again: the asked one where the store is a maker's catalogue, else the terminal page.
void RecreatePage(HWND dialog, int asked) {
  CatalogueFace& f = F();
  // The old page has to go before the new one is created. Its WM_DESTROY closes the lists and font
  // held in F(), which the new page then fills again.
  if (f.page) DestroyWindow(f.page);
  f.page = nullptr;
  // Asking for page 1 in a store without a maker (position -1) gives page 0, as does any number
  // other than 0 or 1.
  const int page = (asked == 0 || asked == 1) && P().makerPosition > 0 ? asked : 0;
  // Setting the selection from code raises no TCN_SELCHANGE, so this does not call itself again.
  TabCtrl_SetCurSel(f.tabs, page);
  f.page = CreateCataloguePage(f.tabs, page);
  ShowMasterDataVersionInTitle(dialog);
}

void CheckPlanVersions(HWND dialog) {
  QualifiedVersions versions = {};
  CheckQualifiedPlanVersions(dialog, -1, -1, 2, Scope().unit, &versions);
}

// Reads from Scope().stateFile, so the new store must be open first. The reset keeps the old
// store's position from showing through.
void ReloadTerminalPosition() {
  ResetTerminalPickerPosition();
  datora::LoadTerminalSelection(Scope().stateFile, P().position, Library().texts.unnamed, Library().texts.none);
}

// 1111: both positions saved, the chosen source opened as the plain dialog opens it.
void SwitchScope(HWND dialog) {
  // Must come before the store is opened, because Scope() then names the new store's state file.
  SavePositions();
  // With the old store given up and no new one open there is nothing to show, so the dialog ends
  // as if cancelled.
  if (OpenPickerComboEntry(dialog, kTerminalStore) < 0) {
    EndDialog(dialog, 0);
    return;
  }
  ReloadTerminalPosition();
  LoadTerminalSelectionLists(Scope().unit, false);  // a store without a saved position shows none
  // Comes before the page is recreated, which needs the new maker position to decide whether the
  // accessory page can be shown.
  ReadMakerAndAccessories();
  RecreatePage(dialog, P().page);
  CheckPlanVersions(dialog);
  UpdatePickerDialogScope(dialog, Look());
}

bool TakeOverMode() { return (Scope().flags & kTakeOverMode) != 0; }

// 32331: the remembered source at its saved positions.
void StartAtRememberedPosition(HWND dialog) {
  // Take-over mode ignores the button. If the remembered store is not reopened, the page and
  // position stay as they are.
  if (TakeOverMode() || !ReopenRememberedStore(dialog, kTerminalStore, F().startQualified == 1)) return;
  ReloadTerminalPosition();
  ReadMakerAndAccessories();
  LoadTerminalSelectionLists(Scope().unit);
  RecreatePage(dialog, P().page);
  CheckRadioButton(dialog, 32331, 32332, 32331);
  UpdatePickerDialogScope(dialog, Look());
  P().callerPosition = false;
}

// 32332: the caller's item in the caller's source.
void StartAtCallersItem(HWND dialog) {
  if (TakeOverMode() || P().callerType < 1) return;
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  const char* callerMaker = Scope().callerMaker;
  const bool shownQualified = k && k->qualified == 1;
  // True only when the maker shown is the caller's own, in which case the store needs no
  // reopening.
  const bool same = callerMaker[0] && shownQualified && (Scope().flags & kAllowManufacturers) &&
                    strncmp(k->name, callerMaker, sizeof k->name) == 0;
  // With no caller's maker and the project's store shown, nothing is reopened. A caller's maker
  // differing from the one shown reopens that maker's store; no caller's maker while a maker is
  // shown reopens the project's.
  if ((callerMaker[0] || shownQualified) && !same) {
    if (!ReopenPickerStore(dialog, kTerminalStore, callerMaker[0] != 0, callerMaker)) {
      EndDialog(dialog, 0);
      return;
    }
    ReloadTerminalPosition();
    ReadMakerAndAccessories();
  }
  // Set after the reload above, which would otherwise replace the caller's item with the saved
  // position.
  P().position = P().callerCopy;
  LoadTerminalSelectionLists(Scope().unit);
  if (AccessoryMaker()) {
    const datora::TerminalSelection& copy = P().accessoryCallerCopy;
    datora::LoadAccessoryLists(P().accessory, Scope().unit, copy.name, copy.type, copy.code);
  }
  // The caller's start page applies only in a maker's catalogue; in the project's store it is page
  // 0.
  RecreatePage(dialog, P().makerPosition > 0 ? P().startPage : 0);
  CheckRadioButton(dialog, 32331, 32332, 32332);
  UpdatePickerDialogScope(dialog, Look());
  P().callerPosition = true;
}

void OnOk(HWND dialog) {
  TerminalPickerState& p = P();
  if (p.page == 1) {
    // Tested here as well as on the button, since an IDOK command can reach the dialog by other
    // ways than a click.
    if (AccessoryBlocked() || p.accessory.position.code < 1) return;
    RecommendFacts facts;
    facts.makerPosition = p.makerPosition;
    facts.catalogueFormat = p.catalogueFormat;
    facts.accessories = true;
    // The facts keep pointers to these buffers, so they must live until NotRecommendedKindOf has
    // run.
    uint8_t typeRecord[183] = {0}, data[kAccessoryDataBytes] = {0};
    int length = 0;
    if (p.accessory.position.type >= 1 &&
        DataBaseSegmensRead(Scope().unit, 2, p.accessory.position.type, 3, typeRecord, sizeof typeRecord, &length) >= 0 &&
        length > 0)
      facts.accessoryTypeRecord = typeRecord;
    // Cleared so that the second read is not judged by the length the first one left.
    length = 0;
    if (DataBaseSegmensRead(Scope().unit, 3, p.accessory.position.code, kCodeDataSegment, data, sizeof data, &length) >= 0 &&
        length > 0)
      facts.accessoryData = data;
    const int kind = NotRecommendedKindOf(facts);
    if (kind != kNoNotice) {
      int replacement = 0;
      const int answer = ShowNotRecommended(dialog, kind, DisplayName(), p.accessory.position.typeText,
                                            p.accessory.position.codeText, nullptr, Scope().unit, &replacement);
      // Any answer but OK leaves the dialog open with the article still chosen.
      if (answer != kNoticeOk) return;
    }
    p.choicePage = 1;
    EndDialog(dialog, 1);
    return;
  }
  // Asks for confirmation when the store has no maker or the maker's position lies beyond the
  // catalogue format: position 2 passes with format 3 but asks with format 1. Yes goes on to the
  // next check, No stays in the dialog, Cancel closes it without a choice.
  if (p.makerPosition < 1 || p.makerPosition > p.catalogueFormat) {
    const int answer = ConfirmOutdatedChoice(dialog, kTerminalMakerKind);
    if (answer == IDNO) return;
    if (answer == IDCANCEL) {
      EndDialog(dialog, 0);
      return;
    }
  }
  if (CheckTerminalRecommended(dialog, F().page)) {
    ShowTerminalPage(F().page);  // the replacement the notice may have gone to
    return;
  }
  // Tells the caller which position holds the choice: 0 the terminal's, 1 the accessory's.
  p.choicePage = 0;
  EndDialog(dialog, 1);
}

void ShowHelp(HWND dialog) {
  HtmlHelpA(dialog, Library().helpName, HH_HELP_CONTEXT,
            static_cast<DWORD_PTR>(CatalogueHelpTopic(P().page, P().catalogueFormat, P().makerPosition)));
}

void InitCatalogue(HWND dialog) {
  CatalogueFace& f = F();
  // Stored before the page is created, because showing a page enables OK through this handle.
  f.dialog = dialog;
  f.page = nullptr;
  P().versionChecked = false;
  InitPickerDialog(dialog, Look(), kTerminalMakerKind, kTerminalMakerKind);
  FillPickerScopeCombo(dialog);
  ShowWindow(GetDlgItem(dialog, kLoad), SW_HIDE);
  ShowWindow(GetDlgItem(dialog, kStoreData), SW_HIDE);
  ShowWindow(GetDlgItem(dialog, kToTree), SW_SHOW);
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  CheckRadioButton(dialog, 32231, 32232, k && k->select == 1 ? 32232 : 32231);
  InitPickerScopeRadios(dialog, kTerminalMakerKind, P().callerType, P().callerPosition);
  f.tabs = FillTabControl(dialog, Resources(), kTabs, 2, 10101);
  // The added entry comes back as WM_SYSCOMMAND and is handled at the top of the dialog procedure.
  if (HMENU menu = GetSystemMenu(dialog, FALSE))
    AppendMenuA(menu, MF_STRING, datora::kCatalogueSystemResetColumns, datora::kCatalogueResetColumnsText);
  // Needs the tab control made above, as it is the parent of the page and the place its number is
  // shown.
  RecreatePage(dialog, P().startPage);
  UpdatePickerDialogScope(dialog, Look());
}

void TabTooltip(NMHDR* nm) {
  NMTTDISPINFOA* tip = reinterpret_cast<NMTTDISPINFOA*>(nm);
  char text[80] = {0};
  // The text id is 10201 plus the tab index, so the accessory tab (1) takes 10202.
  LoadStringA(Resources(), static_cast<UINT>(10201 + nm->idFrom), text, sizeof text);
  memset(tip->szText, 0, sizeof tip->szText);
  // The tooltip's own buffer is small, so a long maker name or text is cut off there and still
  // terminated.
  snprintf(tip->szText, sizeof tip->szText, "'%s' %s", DisplayName().c_str(), text);
  tip->lpszText = tip->szText;
}

INT_PTR Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: OnOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case kToTree:
      // Returns 0 just as a cancel does; the cleared flag is what tells the two apart.
      P().catalogue = false;
      EndDialog(dialog, 0);
      return TRUE;
    case kHelp: ShowHelp(dialog); return TRUE;
    case datascope::kScopeCombo:
      if (code == CBN_SELCHANGE) SwitchScope(dialog);
      return TRUE;
    case 32231:
    case 32232: SwitchPickerView(id, dialog, kTerminalMakerKind); return TRUE;
    case 32331: StartAtRememberedPosition(dialog); return TRUE;
    case 32332: StartAtCallersItem(dialog); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK TerminalCatalogDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // This and the about command are taken before PickerDialogMessage, which would otherwise see
  // them first.
  if (message == WM_SYSCOMMAND && wParam == static_cast<WPARAM>(datora::kCatalogueSystemResetColumns)) {
    datora::ResetCatalogueListWidths(F().lists);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kAboutCommand) {
    BoxAbout(dialog, Resources(), 1, kCatalogueVersion);  // the catalogue carries its own version
    return TRUE;
  }
  INT_PTR answer = 0;
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG: InitCatalogue(dialog); return TRUE;
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP: ShowHelp(dialog); return TRUE;
    case WM_NOTIFY: {
      NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
      if (!nm) return FALSE;
      // The tab tooltips carry the tab index as their id, here 0 or 1; other tooltip requests are
      // not answered.
      if (nm->code == TTN_GETDISPINFOA && nm->idFrom < 2) {
        TabTooltip(nm);
        return TRUE;
      }
      if (static_cast<int>(nm->idFrom) != kTabs || nm->code != TCN_SELCHANGE) return FALSE;
      const int selected = TabCtrl_GetCurSel(F().tabs);
      // Accessories exist only in a maker's catalogue. The tab has already changed when this
      // message arrives, so it is set back to the page still shown.
      if (selected == 1 && P().makerPosition < 1) {
        TabCtrl_SetCurSel(F().tabs, P().page);
        MessageBeep(0);
        return TRUE;
      }
      RecreatePage(dialog, selected);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kVersionTimer) {
        // Stopped at the first tick, so the version check runs once per timer start.
        KillTimer(dialog, kVersionTimer);
        CheckPlanVersions(dialog);
      }
      return TRUE;
    case WM_MEASUREITEM:
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) m->itemHeight = 20;
      return TRUE;
    case WM_DRAWITEM: DrawTerminalListsRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_DESTROY:
      // Destroying the page here runs its cleanup while F() still holds its lists and font;
      // RunTerminalCatalogue clears F() only after the dialog has ended.
      if (F().page) DestroyWindow(F().page);
      F().page = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

// Each maker after the first has its own block of 20 topics: page 1 of maker 3 gives the base + 1
// + 40. Maker 1, no maker or a catalogue without a format uses the base block.
int CatalogueHelpTopic(int page, int catalogueFormat, int makerPosition) {
  int topic = kCatalogueHelpBase + page;
  if (catalogueFormat >= 1 && makerPosition >= 2) topic += (makerPosition - 1) * 20;
  return topic;
}

// Call it with the store already open in Scope(), whose unit it reads.
void LoadCatalogueMakerAndAccessories() { ReadMakerAndAccessories(); }

void SaveCatalogueAccessoryPosition() { SaveAccessoryPosition(); }

int RunTerminalCatalogue(HWND owner) {
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  F() = CatalogueFace();
  // Noted after the reset, which would wipe it, and before the dialog can change the source.
  F().startQualified = k ? k->qualified : 0;
  TabulonWindowKeeper keeper;
  const INT_PTR result = DialogBoxParamA(Resources(), "WeidmullerDataBox", owner, TerminalCatalogDlgProc, 0);
  F() = CatalogueFace();
  // DialogBoxParamA gives -1 or 0 when the dialog cannot be shown, and both count as no choice
  // here.
  return result > 0 ? 1 : 0;
}

}  // namespace pickora

// The dialog of the attached documents and its sort dialogs.
#include "document_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <htmlhelp.h>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/base/memory_blocks.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/project/project_paths.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_dialogs.h"
#include "document_list.h"
#include "document_store.h"
#include "frame/planora_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace planora {
namespace {

// Shows and edits the documents attached to a plan, together with the dialogs that sort them.
// SetDocumentListCommand opens the store and RunDocumentListDialog loads an entry for each listed
// document; the owner-drawn list paints from these entries. The order array turns a row into the
// element number used in the store, and one shared record holds the stored data of the current
// document. An edit goes into both entry and record, and the record is written when another row is
// selected or on OK. The sort dialogs work on the same arrays, with a copy kept for Cancel, while
// a deletion reaches the store at once.
enum : int {
  kList = 1651,
  kSortButton = 1514,
  kAddButton = 1515,
  kStampButton = 1516,
  kFileButton = 1616,
  kNameBox = 1656,
  kOpenButton = 1819,
  kPageBox = 1823,
  kPageDown = 1852,
  kPageUp = 1853,
  kPositionBox = 10205,
  kDeleteButton = 12003,
  kInfoText = 15006,
  kSmallIcons = 32101,
  kLargeIcons = 32102,
  kHistoryAdd = 32103,
  kHistoryDelete = 32104,
  kHelpButton = 2082,
  kHelpContext = 102,
  kDefaultWidthsCommand = 1006,
  kAscending = 32109,
  kDescending = 32110,
};
constexpr char kHistorySection[] = "Dokuments";
constexpr char kHistoryFile[] = "TervNevLista.ini";

// One descriptor for the main list, its cell editors and the drawing code. The sort dialog works
// on a copy of it.
ListControlDesc& MainDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    strcpy(d.section, "SetDocumentList");
    d.column_count = 12;
    d.current_item = -1;
    d.first_title_id = 23601;
    d.control_id = kList;
    const int32_t widths[12] = {163, 105, 65, 123, 132, 59, 52, 43, 57, 54, 52, 54};
    for (int i = 0; i < 12; ++i) d.saved_widths[i] = widths[i];
    d.alignments[11] = 2;
    return d;
  }();
  return desc;
}

// State of the main dialog and of the sort dialogs opened from it. It is static and outlives the
// window, which is what lets the default widths be taken just once.
struct DialogState {
  HWND list = nullptr;
  bool defaultsKept = false;
  int32_t defaultWidths[kListMaxColumns] = {0};  // the descriptor's widths before the first set-up
  ToolTipSet tips{};
  bool filling = false;  // the dialog sets its boxes itself: their notifications are not the user's
  // The sort dialog's copy for Cancel.
  std::vector<DocumentEntry> savedEntries;
  std::vector<int16_t> savedOrder;
  int savedIndex = 0, savedElement = 1;
  // Set by a move or an alphabetical sort in the sort dialogs; it becomes orderChanged if the sort
  // box is left with OK.
  bool sortMoved = false;
  HWND sortList = nullptr;
  ListControlDesc sortDesc{};
};
DialogState& Dialog() {
  static DialogState state;
  return state;
}

// entries is null while the list dialog is not running, so this also guards calls made outside it.
bool HasCurrent() {
  const DocumentList& d = Documents();
  return d.entries && d.count > 0 && d.currentIndex >= 0 && d.currentIndex < d.count;
}
DocumentEntry* Current() { return HasCurrent() ? &Documents().entries[Documents().currentIndex] : nullptr; }

void Enable(HWND dialog, int id, bool on) {
  if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, on ? TRUE : FALSE);
}

// The number comes first so that atoi can read the box text back: it stops at the point, and "12."
// with any suffix gives 12.
std::string PageText(int page) {
  char text[32];
  snprintf(text, sizeof text, "%i.%s", page, Documents().texts.page);
  return text;
}

void RedrawRow(int row) {
  if (Dialog().list) ListView_RedrawItems(Dialog().list, row, row);
}

void ShowDocumentFields(HWND dialog) {
  DialogState& s = Dialog();
  // Setting the text of an edit box sends EN_CHANGE at once. Without the flag OnCommand would take
  // the dialog's own text for a change by the user.
  s.filling = true;
  const DocumentEntry* e = Current();
  SetDlgItemTextA(dialog, kNameBox, e ? e->name : "-");
  // The combo index is the position value itself, which relies on the order in which
  // InitDocumentDialog adds the strings; -1 clears the selection.
  SendDlgItemMessageA(dialog, kPositionBox, CB_SETCURSEL, e ? static_cast<WPARAM>(e->position) : static_cast<WPARAM>(-1), 0);
  SetDlgItemTextA(dialog, kPageBox, e && e->page >= 0 ? PageText(e->page).c_str() : "-");
  SetDlgItemTextA(dialog, kInfoText, DocumentFileInfo(e).c_str());
  s.filling = false;
}

void FillDocumentListView() {
  DocumentList& d = Documents();
  if (!Dialog().list) return;
  ListControlResetItems(Dialog().list, &MainDesc(), d.count, d.count > 0 ? d.currentIndex : -1);
  ListControlShowSelected(Dialog().list, &MainDesc());
}

// Brings buttons, boxes and list in line with the document list after a change in its count or
// order. The fields are blanked first and filled again if there is a current document, so an empty
// list leaves dashes.
void RefreshDocumentControls(HWND dialog) {
  DocumentList& d = Documents();
  const bool editable = DocumentsEditable();
  Enable(dialog, kAddButton, d.count < kMaxDocuments && editable);
  Enable(dialog, kSortButton, d.count >= 2 && editable);
  for (int id : {kDeleteButton, kFileButton, kPositionBox, kNameBox, kPageBox, kPageUp, kPageDown, kHistoryAdd,
                 kHistoryDelete})
    Enable(dialog, id, d.count >= 1 && editable);
  Enable(dialog, kStampButton, d.count >= 1);
  Enable(dialog, kOpenButton, d.count >= 1);
  // A deletion is already in the store and cannot be taken back, so Cancel is shut and OK stays
  // open even when the list has become empty.
  Enable(dialog, IDCANCEL, !d.deleted);
  Enable(dialog, IDOK, d.deleted || (d.count >= 1 && editable));
  Dialog().filling = true;
  SetDlgItemTextA(dialog, kNameBox, "-");
  SetDlgItemTextA(dialog, kPageBox, "-");
  SendDlgItemMessageA(dialog, kPositionBox, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SetDlgItemTextA(dialog, kInfoText, "-");
  Dialog().filling = false;
  EmptyDocumentRecord(d.record);
  // After a deletion the index can point past the end: with 2 documents left and index 2 the first
  // row becomes current.
  if (d.count > 0 && (d.currentIndex < 0 || d.currentIndex >= d.count)) d.currentIndex = 0;
  FillDocumentListView();
  if (HasCurrent()) {
    // The element has to follow the index through the order array before the record is read, as
    // the same row may now hold another document.
    d.currentElement = d.order[d.currentIndex];
    ReadDocumentRecord(d.currentElement);
    ShowDocumentFields(dialog);
  }
}

// The name, page or position of the current document changed by the user: record and entry.
void NameChanged(const char* name) {
  DocumentList& d = Documents();
  DocumentEntry* e = Current();
  // An unchanged name ends here, so selecting a row or pressing OK does not mark the record as
  // changed.
  if (!e || strcmp(e->name, name) == 0) return;
  // The field is zeroed first and the copy stops one short, so the name stays terminated and no
  // rest of a longer name goes into the record. The copy into the record takes the whole field, so
  // both arrays must have the same length.
  memset(e->name, 0, sizeof e->name);
  strncpy(e->name, name, sizeof e->name - 1);
  memcpy(d.record.name, e->name, sizeof d.record.name);
  d.recordChanged = 1;
  RedrawRow(d.currentIndex);
}

void PageChanged(int page) {
  DocumentList& d = Documents();
  DocumentEntry* e = Current();
  // Equal values are left alone, as in NameChanged; the limits are up to the callers.
  if (!e || e->page == page) return;
  e->page = static_cast<int16_t>(page);
  d.record.page = static_cast<int16_t>(page);
  d.recordChanged = 1;
  RedrawRow(d.currentIndex);
}

void PositionChanged(HWND dialog, int position) {
  DocumentList& d = Documents();
  DocumentEntry* e = Current();
  // Positions are 0, 1 and 2. The -1 a combo box gives for no selection ends here with a beep.
  if (position < 0 || position > 2) {
    MessageBeep(0);
    return;
  }
  if (!e || e->position == position) return;
  e->position = static_cast<int16_t>(position);
  d.record.position = static_cast<int16_t>(position);
  d.recordChanged = 1;
  RedrawRow(d.currentIndex);
  ShowDocumentFields(dialog);
}

void SelectDocument(HWND dialog, LPARAM row) {
  DocumentList& d = Documents();
  if (row < 0 || row >= d.count) {
    MessageBeep(0);
    return;
  }
  // The document being left is saved before the index moves: its name is taken from the box once
  // more and the record is written under the old element number. Done later, the record would land
  // on the new document's element.
  if (row != d.currentIndex && HasCurrent()) {
    char name[64] = {0};
    GetDlgItemTextA(dialog, kNameBox, name, sizeof name);
    // A dash is what the box shows when there is no document, so it is not taken for a name.
    if (DocumentsEditable() && strcmp(name, "-") != 0) NameChanged(name);
    WriteDocumentRecord(d.currentElement);
  }
  d.currentIndex = static_cast<int>(row);
  d.currentElement = d.order[d.currentIndex];
  ReadDocumentRecord(d.currentElement);
  ShowDocumentFields(dialog);
}

void EditDocumentStampData(HWND dialog) {
  DocumentList& d = Documents();
  ApplDllVezMu* host = Host();
  Ond* ond = TheOnd();
  common::StampLocation location = common::PlanStampLocation();
  // The stamp dialog works at the current stamp location, so the plan's location is pointed at
  // this document's element and its data loaded. SetDocumentListCommand puts the plan's own
  // location back at the end.
  location.element = d.currentElement;
  common::SetPlanStampLocation(location);
  LoadPlanStampData();
  // The two write flags belong to the host and the field store. They are replaced by the
  // document's own editable flags for the length of the stamp dialog and put back below, so no
  // return may come in between.
  const int pageState = host ? host->plan_writable : 0;
  const int fieldWritable = ond ? ond->field_store_writable : 0;
  if (host) host->plan_writable = d.editable[0];
  if (ond) ond->field_store_writable = d.editable[1];
  if (ShowPecsetDialogBox(dialog, 0) != 0) {
    State().registryChanged = 1;
    // Brings the changed stamp texts into the entry, from which the list draws them.
    if (DocumentEntry* e = Current()) {
      CopyStampTexts(*e);
      RedrawRow(d.currentIndex);
    }
  }
  if (host) host->plan_writable = pageState;
  if (ond) ond->field_store_writable = fieldWritable;
}

void OnSelect(HWND dialog, LPARAM itemData) { SelectDocument(dialog, itemData); }
void OnDeleteKey(HWND dialog) {
  // A deletion that does not take place ends in the same beep as a missing document or a read-only
  // list.
  if (HasCurrent() && DocumentsEditable() && DeleteCurrentDocument(dialog)) {
    RefreshDocumentControls(dialog);
    return;
  }
  MessageBeep(0);
}
void OnInsertKey(HWND dialog) {
  if (DocumentsEditable() && AddDocument(dialog, 0)) RefreshDocumentControls(dialog);
}

// A double click: the column under the cursor.
void OnDocumentListClick(HWND dialog) {
  if (!HasCurrent() || !Dialog().list) return;
  POINT at{0, 0};
  GetCursorPos(&at);
  ScreenToClient(Dialog().list, &at);
  int column = 0, right = 0;
  for (int i = 0; i < MainDesc().column_count; ++i) {
    // Adds up the widths until the cursor lies left of the running edge. With widths 163 and 105,
    // x = 200 is past 163 but below 268, so it is column 1. A click to the right of the last
    // column counts as the last one.
    right += ListView_GetColumnWidth(Dialog().list, i);
    if (at.x < right) {
      column = i;
      break;
    }
    column = i;
  }
  DocumentList& d = Documents();
  const bool editable = DocumentsEditable();
  int key = 0;
  if (column == 0) {
    OpenDocumentFile(dialog);
  } else if (column == 1 && editable) {
    char name[31] = {0};
    // The 30 characters and the terminator agree with the limit InitDocumentDialog sets on the
    // name box.
    CopyTextToField(name, Current()->name, sizeof name - 1);
    ListControlTextEdit(dialog, Dialog().list, &MainDesc(), 1, name, 30, kNameBox, &key, 1, nullptr);
    NameChanged(name);
  } else if (column == 2 && editable) {
    // The result is cut to its low byte, so an answer of -1 becomes 255, which is treated as no
    // choice.
    const int choice = ListControlComboEdit(dialog, Dialog().list, &MainDesc(), 2, Current()->position, d.texts.before,
                                            d.texts.after, d.texts.omitted, nullptr, nullptr, &key) &
                       0xFF;
    if (choice != 255) PositionChanged(dialog, choice);
  } else if (column == 11 && editable) {
    char page[8] = {0};
    snprintf(page, sizeof page, "%i", Current()->page);
    ListControlTextEdit(dialog, Dialog().list, &MainDesc(), 11, page, 4, 0, &key, 1, nullptr);
    // An empty text or a dash leaves the page as it was, where atoi would have made it 0.
    if (page[0] != '-' && page[0] != 0) PageChanged(atoi(page));
    ShowDocumentFields(dialog);
  } else if (column >= 5 && column <= 10) {
    EditDocumentStampData(dialog);
  } else if ((column == 3 || column == 4) && editable) {
    if (ChooseDocumentFile(dialog, false)) {
      // The entry is filled again from the record's file fields, so that the row shows the file
      // that was chosen.
      FillDocumentEntry(d.record.fileName, d.record.folder, d.record.relative, d.currentIndex);
      RedrawRow(d.currentIndex);
      ShowDocumentFields(dialog);
    }
  }
}

void DrawDocumentListItem(const DRAWITEMSTRUCT* item) {
  DocumentList& d = Documents();
  // A change of focus alone is not painted. The item data is the row index, or the placeholder
  // mark, which is why it is tested before being used as an index.
  if (!item || item->itemAction == ODA_FOCUS) return;
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kPlaceholderItem);
  const int row = static_cast<int>(item->itemData);
  const DocumentEntry* e = !placeholder && d.entries && row >= 0 && row < d.count ? &d.entries[row] : nullptr;
  const DocumentRowColours colours =
      DocumentRowColoursOf(e, (item->itemState & ODS_SELECTED) != 0, (item->itemState & ODS_FOCUS) != 0, placeholder);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(colours.background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  // The placeholder and rows without an entry get their background and nothing else.
  if (!e) return;
  const int iconSize = GetSystemMetrics(d.largeIcons ? SM_CXICON : SM_CXSMICON);
  HICON icon = d.largeIcons ? e->largeIcon : e->smallIcon;
  if (icon) DrawIconEx(dc, item->rcItem.left + 1, item->rcItem.top, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
  if (d.largeIcons) {
    HPEN pen = CreatePen(PS_DOT, 1, RGB(127, 127, 127));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, item->rcItem.left + iconSize + 2, item->rcItem.bottom - 1, nullptr);
    LineTo(dc, item->rcItem.right, item->rcItem.bottom - 1);
    // The old pen has to be back in the device context before the new one is deleted, since a
    // selected pen must not be deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  // A relative folder is stored without its beginning, so the facility text is put before it for
  // display.
  const std::string folder = e->relative ? std::string(d.texts.facility) + e->folder : std::string(e->folder);
  // The texts stand in column order. A column added or moved has to be changed here, in MainDesc
  // and in the column tests of OnDocumentListClick.
  const std::string texts[12] = {e->typeText, e->name,   PositionText(e->position), e->fileName,
                                 folder,      e->stamp1, e->stamp2, e->stamp3, e->stamp4, e->stamp5, e->stamp6,
                                 PageText(e->page)};
  auto draw = [dc](const std::string& value, RECT cell, UINT align) {
    // The text goes through a local buffer with its size passed along; anything beyond 299
    // characters is cut.
    char text[300] = {0};
    strncpy(text, value.c_str(), sizeof text - 1);
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, DT_SINGLELINE | DT_VCENTER | align);
  };
  const int middle = (item->rcItem.top + item->rcItem.bottom) / 2;
  int left = item->rcItem.left;
  int lefts[12] = {0}, widths[12] = {0};
  for (int i = 0; i < 12; ++i) {
    // The live width is used so that the texts follow a header dragged by the user; the saved
    // width serves while there is no list window.
    widths[i] = Dialog().list ? ListView_GetColumnWidth(Dialog().list, i) : MainDesc().saved_widths[i];
    lefts[i] = left;
    // The first column starts to the right of the icon: with a 16 pixel icon its text begins 19
    // pixels in, the others 2. With large icons the texts keep to the upper half, leaving the
    // lower one for the second line.
    RECT cell = {left + (i == 0 ? iconSize + 3 : 2), item->rcItem.top, left + widths[i] - 2, item->rcItem.bottom};
    if (d.largeIcons) cell.bottom = middle;
    draw(texts[i], cell, i == 11 ? DT_RIGHT : DT_LEFT);
    left += widths[i];
  }
  if (!d.largeIcons) return;
  // Below the texts: the position (under the name while its own column is hidden), the size under
  // the file name and the file's date under the folder.
  const bool positionHidden = widths[2] < 6;
  const int positionColumn = positionHidden ? 1 : 2;
  draw(PositionText(e->position),
       {lefts[positionColumn] + 2, middle, lefts[positionColumn] + widths[positionColumn] - 2, item->rcItem.bottom},
       positionHidden ? DT_RIGHT : DT_LEFT);
  draw(e->fileSize >= 1 ? GroupedDigits(e->fileSize) + " byte" : std::string("-"),
       {lefts[3] + 2, middle, lefts[3] + widths[3] - 2, item->rcItem.bottom}, DT_LEFT);
  draw(e->fileSize >= 1 ? DocumentFileDate(*e) : std::string("-"), {lefts[4] + 2, middle, lefts[4] + widths[4] - 2, item->rcItem.bottom}, DT_LEFT);
}

// A dragged row dropped: on a row the current document moves there, outside the list it is deleted
// (with the Delete key's question).
void EndDocumentDrag(HWND dialog) {
  DocumentList& d = Documents();
  // The drag is ended before anything is tested, so it is also over when the list turns out to be
  // read-only.
  const int row = ListControlDragEnd();
  if (!DocumentsEditable()) {
    MessageBeep(0);
    return;
  }
  if (row < 0) {
    if (DeleteCurrentDocument(dialog)) RefreshDocumentControls(dialog);
    return;
  }
  if (row >= d.count) {
    MessageBeep(0);
    return;
  }
  // The order is marked as changed when the move reports one; dropping without a move leaves the
  // flag alone.
  if (MoveDocumentOrderEntry(row)) {
    d.orderChanged = 1;
    FillDocumentListView();
  }
}

// The ways out of the dialog. A deletion reached the store at once: whichever way the dialog is
// left, the count and the order list follow it, so that the store never lists a deleted element.
void EndDocumentDialog(HWND dialog, bool ok) {
  DocumentList& d = Documents();
  if (ok) {
    char name[64] = {0};
    GetDlgItemTextA(dialog, kNameBox, name, sizeof name);
    // Takes over the text standing in the name box before the record is written below.
    if (DocumentsEditable() && HasCurrent() && strcmp(name, "-") != 0) NameChanged(name);
  }
  // Cancel writes the order too if something was deleted, but leaves the current record unwritten.
  if (ok || d.deleted) WriteDocumentOrder();
  if (ok) WriteDocumentRecord(d.currentElement);
  PurgeDocumentStore(dialog, ok);
  EndDialog(dialog, ok ? 1 : 0);
}

void RunDocumentSortBox(HWND dialog) {
  DialogState& s = Dialog();
  DocumentList& d = Documents();
  // The sort dialogs rearrange the live arrays, so entries, order and current document are all
  // copied. The entries include one more than kMaxDocuments, and the copy back uses the same
  // count.
  s.savedEntries.assign(d.entries, d.entries + kMaxDocuments + 1);
  s.savedOrder.assign(d.order, d.order + kMaxDocuments);
  s.savedIndex = d.currentIndex;
  s.savedElement = d.currentElement;
  s.sortMoved = false;
  const INT_PTR result = DialogBoxParamA(Resources(), "DocumentSortBox", dialog, DocumentSortDlgProc, 0);
  if (result == IDOK) {
    // Without a move, OK does not mark the order as changed.
    if (s.sortMoved) d.orderChanged = 1;
  } else {
    // Any result other than OK comes here, including a dialog that could not be created.
    memcpy(d.entries, s.savedEntries.data(), sizeof(DocumentEntry) * (kMaxDocuments + 1));
    memcpy(d.order, s.savedOrder.data(), sizeof d.order);
    d.currentIndex = s.savedIndex;
    d.currentElement = s.savedElement;
  }
  RefreshDocumentControls(dialog);
}

// The rows' height follows the icon size, and a list view measures its rows once: the list is made
// again in the same place (its column widths stored and read back).
void RecreateDocumentList(HWND dialog) {
  DialogState& s = Dialog();
  RECT place = {0, 0, 0, 0};
  if (s.list) {
    // The rectangle is needed before the list is closed, and in the dialog's client coordinates,
    // because a child window is created in those.
    GetWindowRect(s.list, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  }
  CloseListControl(&s.list, &MainDesc(), kUserListIni);
  // Makes the set-up below load the widths that closing the old list stored.
  MainDesc().widths_loaded = 0;
  // The new window gets the old control id, by which the set-up, drawing and notify code know the
  // list. Its creation sends WM_MEASUREITEM, so largeIcons must already have the new value.
  CreateWindowExA(0, WC_LISTVIEWA, "",
                  WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER,
                  place.left, place.top, place.right - place.left, place.bottom - place.top, dialog,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kList)), GetModuleHandleA(nullptr), nullptr);
  s.list = InitListControlColumns(dialog, Resources(), &MainDesc(), kUserListIni);
  RefreshDocumentControls(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  DocumentList& d = Documents();
  const bool editable = DocumentsEditable();
  switch (id) {
    case IDOK: EndDocumentDialog(dialog, true); return;
    case IDCANCEL: EndDocumentDialog(dialog, false); return;
    case kHelpButton: HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kHelpContext); return;
    case kSortButton:
      if (editable) RunDocumentSortBox(dialog);
      return;
    case kAddButton:
      if (editable && AddDocument(dialog, d.count == 0 ? kPlaceholderItem : 0)) RefreshDocumentControls(dialog);
      return;
    case kStampButton: EditDocumentStampData(dialog); return;
    case kFileButton:
      if (ChooseDocumentFile(dialog, false) && HasCurrent()) {
        FillDocumentEntry(d.record.fileName, d.record.folder, d.record.relative, d.currentIndex);
        RedrawRow(d.currentIndex);
        ShowDocumentFields(dialog);
      }
      return;
    case kNameBox: {
      // The filling test keeps out the notifications caused by ShowDocumentFields and
      // RefreshDocumentControls.
      if (!editable || !HasCurrent() || Dialog().filling) return;
      char name[64] = {0};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(dialog, kNameBox, name, sizeof name);
      } else if (code == CBN_SELCHANGE) {
        // At CBN_SELCHANGE the edit part still holds the old text, so the new one is fetched from
        // the list by its index.
        const LRESULT sel = SendDlgItemMessageA(dialog, kNameBox, CB_GETCURSEL, 0, 0);
        if (sel < 0) return;
        SendDlgItemMessageA(dialog, kNameBox, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(name));
      } else {
        return;
      }
      NameChanged(name);
      return;
    }
    case kOpenButton: OpenDocumentFile(dialog); return;
    case kPageBox: {
      if (!editable || !HasCurrent() || Dialog().filling || code != EN_CHANGE) return;
      char text[16] = {0};
      GetDlgItemTextA(dialog, kPageBox, text, sizeof text);
      // A dash or an emptied box is not a page number; the user may be about to type a new one.
      if (text[0] == '-' || text[0] == 0) return;
      PageChanged(atoi(text));
      return;
    }
    case kPageDown:
    case kPageUp: {
      DocumentEntry* e = Current();
      if (!editable || !e) return;
      // The buttons keep the page between 0 and 9999: down from 0 and up from 9999 beep, and up
      // from -1 gives 0.
      if ((id == kPageDown && e->page <= 0) || (id == kPageUp && e->page >= 9999)) {
        MessageBeep(0);
        return;
      }
      PageChanged(e->page + (id == kPageUp ? 1 : -1));
      // The box is written under the flag, as its EN_CHANGE would otherwise come back through the
      // kPageBox case.
      Dialog().filling = true;
      SetDlgItemTextA(dialog, kPageBox, PageText(e->page).c_str());
      Dialog().filling = false;
      return;
    }
    case kPositionBox:
      if (!editable || !HasCurrent() || Dialog().filling || code != CBN_SELCHANGE) return;
      PositionChanged(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kPositionBox, CB_GETCURSEL, 0, 0)));
      return;
    case kDeleteButton:
      if (editable && DeleteCurrentDocument(dialog)) RefreshDocumentControls(dialog);
      return;
    case kSmallIcons:
    case kLargeIcons: {
      const int large = id == kLargeIcons ? 1 : 0;
      // Pressing the size already in use would rebuild the list for nothing.
      if (large == d.largeIcons) return;
      d.largeIcons = large;
      RecreateDocumentList(dialog);
      return;
    }
    case kHistoryAdd:
    case kHistoryDelete: {
      int changed = 0;
      if (id == kHistoryAdd) AddComboTextToHistory(dialog, kNameBox, kHistorySection, kHistoryFile, 31, &changed);
      else DeleteComboTextFromHistory(dialog, kNameBox, kHistorySection, kHistoryFile, 31, &changed);
      return;
    }
    default: return;
  }
}

void InitDocumentDialog(HWND dialog) {
  DocumentList& d = Documents();
  DialogState& s = Dialog();
  // Taken at the first opening, before InitListControlColumns can put the user's widths into the
  // descriptor. The default widths command needs the original ones.
  if (!s.defaultsKept) {
    s.defaultsKept = true;
    memcpy(s.defaultWidths, MainDesc().saved_widths, sizeof s.defaultWidths);
  }
  SetDlgSysMenu(dialog);
  SetModulRc(Resources());
  memset(&s.tips, 0, sizeof s.tips);
  SetToolTipWindow(&s.tips, dialog, kHistoryAdd, 15002, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kHistoryDelete, 15001, TOOLTIP_SOURCE_MODULE);
  LoadComboHistory(dialog, kNameBox, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameBox, CB_LIMITTEXT, 30, 0);
  SendDlgItemMessageA(dialog, kPageBox, EM_LIMITTEXT, 8, 0);
  s.list = InitListControlColumns(dialog, Resources(), &MainDesc(), kUserListIni);
  if (const Ond* ond = TheOnd()) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
  CheckRadioButton(dialog, kSmallIcons, kLargeIcons, d.largeIcons ? kLargeIcons : kSmallIcons);
  // The order before, after, omitted gives the strings the indexes 0, 1 and 2, which are stored as
  // the position.
  for (const char* text : {d.texts.before, d.texts.after, d.texts.omitted})
    SendDlgItemMessageA(dialog, kPositionBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Comes last because it fills the list and selects in the combo box, so both must be ready.
  RefreshDocumentControls(dialog);
}

}  // namespace

DocumentRowColours DocumentRowColoursOf(const DocumentEntry* e, bool selected, bool focused, bool placeholder) {
  DocumentRowColours c{RGB(0, 0, 0), GetSysColor(COLOR_WINDOW)};
  // Selection wins over focus, and focus over the placeholder.
  if (selected) c = {RGB(255, 255, 255), RGB(0, 0, 127)};
  else if (focused) c = {RGB(0, 0, 0), RGB(127, 127, 127)};
  else if (placeholder) c = {RGB(255, 0, 0), RGB(192, 192, 192)};
  if (!e) return c;
  // A file size of 0 turns the text red even on a selected row, giving red on dark blue. The other
  // marks apply to unselected rows, and the first that fits wins: an omitted document of an
  // unregistered type is grey.
  if (e->fileSize == 0) c.text = RGB(255, 0, 0);
  else if (!selected && !e->typeRegistered) c.text = RGB(96, 96, 96);
  else if (!selected && !e->relative) c.text = RGB(128, 88, 88);
  else if (!selected && e->position == kOmitted) c.text = RGB(255, 130, 130);
  return c;
}

INT_PTR CALLBACK DocumentListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DocumentList& d = Documents();
  switch (message) {
    case WM_INITDIALOG: InitDocumentDialog(dialog); return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&Dialog().tips, dialog);
      CloseListControl(&Dialog().list, &MainDesc(), kUserListIni);
      return FALSE;
    case WM_SETCURSOR:
      CallToolTipWindow(&Dialog().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Dialog().tips, dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The row is one pixel higher than the icon. With a 32 pixel icon it has 33, and the dotted
      // line is drawn in the last one, below the icon. The message arrives before WM_INITDIALOG,
      // so RunDocumentListDialog reads the icon size before it opens the dialog.
      if (m) m->itemHeight = static_cast<UINT>(GetSystemMetrics(d.largeIcons ? SM_CXICON : SM_CXSMICON) + 1);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kList) {
        DrawDocumentListItem(item);
        return TRUE;
      }
      return FALSE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kList)
        ListControlNotify(dialog, kList, n, &MainDesc(), OnSelect, OnDeleteKey, OnInsertKey, OnDocumentListClick,
                          nullptr, DocumentsEditable() ? 1 : 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (wParam == kDefaultWidthsCommand) {
        SetListControlColumnWidths(Dialog().list, MainDesc(), Dialog().defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_MOUSEMOVE:
      // Mouse messages matter here just while a row is being dragged; the button's release ends
      // the drag in EndDocumentDrag.
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (IsListControlDragActive()) EndDocumentDrag(dialog);
      return TRUE;
    case WM_HELP: HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK DocumentSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState& s = Dialog();
  switch (message) {
    case WM_INITDIALOG:
      // A copy, so that the sort list has its own current item and widths and leaves the main
      // list's descriptor alone. It is marked as loaded because the widths come from the main
      // list.
      s.sortDesc = MainDesc();
      s.sortDesc.widths_loaded = 1;
      s.sortList = InitListControlColumns(dialog, Resources(), &s.sortDesc, kUserListIni);
      ListControlResetItems(s.sortList, &s.sortDesc, Documents().count, Documents().currentIndex);
      return TRUE;
    case WM_MEASUREITEM: return DocumentListDlgProc(dialog, message, wParam, lParam);
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kList) DrawDocumentListItem(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kList)
        ListControlNotify(
            dialog, kList, n, &s.sortDesc,
            [](HWND, LPARAM row) {
              // In this dialog, selecting a row moves the current document to that row; the move
              // is noted for RunDocumentSortBox.
              if (MoveDocumentOrderEntry(static_cast<int>(row))) Dialog().sortMoved = true;
            },
            nullptr, nullptr, PostDialogOk, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kSortButton:
          if (DialogBoxParamA(Resources(), "DocumentSortABCBox", dialog, DocumentSortAbcDlgProc, 0) == IDOK) {
            // The inner box has already sorted the shared arrays when it returns OK, so the list
            // just has to be filled again.
            ListControlResetItems(s.sortList, &s.sortDesc, Documents().count, Documents().currentIndex);
          }
          return TRUE;
        default: return TRUE;
      }
    case WM_DESTROY:
      // The window is destroyed directly and not through CloseListControl, so the widths of the
      // copy are not stored.
      if (s.sortList) DestroyWindow(s.sortList);
      s.sortList = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK DocumentSortAbcDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DocumentList& d = Documents();
  switch (message) {
    case WM_INITDIALOG:
      // The ids of the sort keys overlap those of the main dialog's icon buttons, which is
      // harmless as they are in different windows. sortKey holds the button id itself, so it must
      // stay between 32101 and 32108.
      CheckRadioButton(dialog, 32101, 32108, d.sortKey);
      CheckRadioButton(dialog, kAscending, kDescending, d.sortDirection);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        for (int key = 32101; key <= 32108; ++key)
          if (IsDlgButtonChecked(dialog, key) == BST_CHECKED) d.sortKey = key;
        d.sortDirection = IsDlgButtonChecked(dialog, kDescending) == BST_CHECKED ? kDescending : kAscending;
        // The key and direction stay in the document list, so the next opening shows them again;
        // Cancel changes neither them nor the order.
        if (SortDocuments(d.sortKey, d.sortDirection)) Dialog().sortMoved = true;
        EndDialog(dialog, IDOK);
      } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      }
      return TRUE;
    default: return FALSE;
  }
}

bool RunDocumentListDialog(HWND window) {
  DocumentList& d = Documents();
  void* block = nullptr;
  // The entries live in this block for the length of the dialog. If it cannot be had, nothing has
  // been loaded and nothing needs undoing.
  if (!ZarvoMemLock(&block, kEntryBlockBytes)) return false;
  d.entries = static_cast<DocumentEntry*>(block);
  LoadDocumentTexts();
  LoadDocumentIcons();
  d.deleted = 0;
  d.added = 0;
  d.orderChanged = 0;
  const std::string folder = MakeProjectFolderText();
  memset(d.projectFolder, 0, sizeof d.projectFolder);
  strncpy(d.projectFolder, folder.c_str(), sizeof d.projectFolder - 1);
  LoadDocumentOrder();
  // The entries of the listed documents.
  common::StampLocation location = common::PlanStampLocation();
  for (int i = 0; i < d.count; ++i) {
    // Stamp data and record are single shared buffers, so each document is loaded and copied into
    // its entry before the next one overwrites them.
    location.element = d.order[i];
    common::SetPlanStampLocation(location);
    LoadPlanStampData();
    DocumentEntry& e = d.entries[i];
    CopyStampTexts(e);
    ReadDocumentRecord(d.order[i]);
    memcpy(e.name, d.record.name, sizeof e.name);
    e.page = d.record.page;
    e.position = d.record.position;
    // Comes after the record is read, as the file fields are taken from it.
    FillDocumentEntry(d.record.fileName, d.record.folder, d.record.relative, i);
  }
  d.currentIndex = 0;
  d.currentElement = d.count > 0 ? d.order[0] : 1;
  int32_t large = d.largeIcons;
  int32_t fallback = 0;
  ReadUserIniInt("DocumentConnect", "IconSize", &large, &fallback, 0, 1);
  d.largeIcons = large;
  // Taken after the setting has been read, so the write at the end gets both the value from the
  // start and the one the user left.
  const int before = d.largeIcons;
  DialogBoxParamA(Resources(), "CsatoltDokumentumBox", window, DocumentListDlgProc, 0);
  DestroyDocumentIcons();
  // Cleared before the block is freed, so that HasCurrent is false from here on.
  d.entries = nullptr;
  ZarvoMemFree(&block);
  WriteUserIniInt("DocumentConnect", "IconSize", before, d.largeIcons);
  return true;
}

void CloseDocumentStore() {
  DocumentList& d = Documents();
  if (d.storeOpen) DataBaseUnitClose(kDocumentUnit);
  d.storeOpen = 0;
  // A store whose damaged list read as empty keeps its file while the user changed nothing: the
  // elements behind the bad entry are still in it.
  bool listed = d.orderDamaged && !d.orderChanged && !d.deleted;
  // One used place in the order is enough to keep the file. If all are empty, the store holds no
  // listed document and its file is deleted.
  for (int i = 0; i < kMaxDocuments && !listed; ++i) listed = d.order[i] > 0;
  if (!listed) {
    char store[MAX_PATH] = {0};
    MakeFieldFilePath("Document", ".Dat", store);
    DeleteFileA(store);
  }
}

void SetDocumentListCommand(HWND window) {
  // Loading the entries and editing stamps move the plan's stamp location from document to
  // document. It is kept here and put back with its data at the end, whether or not the store
  // could be opened.
  const common::StampLocation location = common::PlanStampLocation();
  if (OpenDocumentDataStore(0) == 0) {
    RunDocumentListDialog(window);
    CloseDocumentStore();
  }
  common::SetPlanStampLocation(location);
  LoadPlanStampData();
  Documents().storeOpen = 0;
}

}  // namespace planora

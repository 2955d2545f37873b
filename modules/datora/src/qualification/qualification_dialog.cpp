// The symbol qualification command, its worker and its dialogs (see qualification_dialog.h).
#include "qualification/qualification_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/pages/picture_grid.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "qualification/compare_settings.h"
#include "qualification/dialog_parts.h"
#include "qualification/drawing_compare.h"
#include "qualification/qualification_rows.h"
#include "qualification/symbol_matching.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

// Runs the modal dialog that pairs own symbols with certified ones. SymbolQualificationCommand
// prepares the shared Qualification() state, opens the dialog and saves the assignments on IDOK.
// The first drawn list item starts a worker thread that loads and matches the symbols; while
// q.busy is set the entries belong to the worker and the dialog shows no rows from them. The
// worker's end message then makes the dialog fill its list. Rows are owner-drawn, and a list item
// carries just an index: into q.masterSymbols, or into the current entry's candidates in the
// assign dialog.
constexpr int kList = 1651;
constexpr int kListGroup = 1652;
constexpr int kRevokeButton = 1615;
constexpr int kAssignButton = 1616;
constexpr int kSettingsButton = 32135;
// The filter radio buttons have kFilterCount consecutive ids from here, so id minus this value is
// q.filter.
constexpr int kFirstFilter = 32101;
constexpr int kHelpButton = 2082;
// Item data with this value means the placeholder row, not an entry index. It is drawn as such,
// and selecting it does not beep.
constexpr int kPlaceholderItem = 32000;
// Top of the first text line in a cell. A shift is added to it: with a shift of 42 the text starts
// at 57.
constexpr int kFirstLine = 15;
constexpr int kFirstHelpTopic = 140;
constexpr int kSettingsTip = 323;
constexpr int kNoThreadMessage = 50;
constexpr UINT kWorkerEndedMessage = WM_APP + 52;
constexpr char kUserListIni[] = "ZarvoWin32\\UserSettings\\UserList.ini";

// One descriptor lives as long as the module, because the drawing code, the fill code and the
// assign dialog share its widths and current item. Columns are labels, own data, own picture,
// state, labels, certified data and certified picture.
ListControlDesc& QualificationList() {
  static ListControlDesc desc = {"ListSymbolTo", 0, 7, 0, -1, 20770, kList, {0},
                                 {90, 214, 220, 179, 90, 214, 220}, {90, 214, 220, 179, 90, 214, 220}};
  return desc;
}
// The four columns repeat columns 3 to 6 of the main list: state, labels, certified data and
// picture. The assign dialog depends on this when it copies the widths.
ListControlDesc& CandidateList() {
  static ListControlDesc desc = {"ListSymbolToAssign", 0, 4, 0, -1, 20773, kList, {0}, {179, 90, 214, 220}, {179, 90, 214, 220}};
  return desc;
}
const int32_t kDefaultWidths[7] = {90, 214, 220, 179, 90, 214, 220};

// What one opening of the dialog needs; WM_INITDIALOG resets it as a whole, so nothing carries
// over from an earlier opening.
struct DialogRun {
  HWND list = nullptr;
  HWND candidateList = nullptr;
  HBITMAP select = nullptr;
  HBITMAP setup = nullptr;
  ToolTipSet tips = {};
  // The window rectangle before the first layout, kept for the menu item that restores the default
  // place.
  RECT templateRect = {};
  // Set when Cancel comes while the worker still holds the lists; the end message then closes the
  // dialog.
  bool cancelPending = false;
  bool ended = false;
  // Non-null from the start of the worker until its end message has been handled, which is a
  // little longer than q.busy is set.
  HANDLE thread = nullptr;
};
DialogRun& R() {
  static DialogRun run;
  return run;
}

bool EditPermission() {
  const ApplDllVezMu* host = Host();
  return host && host->plan_writable != 0;
}

// The worker and the dialog thread both write this flag, hence the atomic store. It is set to 1
// before matching and to 0 by OK and Cancel.
void WorkContinue(int32_t value) {
  if (Ond* ond = Application()) __atomic_store_n(&ond->OperationRunFlag, value, __ATOMIC_RELEASE);
}

// Kinds 1, 2 and 3 give topics 140, 141 and 142. A kind outside that range gets the nearest of
// them, so 0 gives 140.
int HelpTopic() { return kFirstHelpTopic + std::max(0, std::min(2, Qualification().kind - 1)); }

// Null while the worker is busy or no row is chosen, so callers need no busy test of their own.
// currentRow is an index into masterSymbols, not a list position. The pointer goes into the vector
// and must not be kept across a reload.
MasterSymbolEntry* CurrentEntry() {
  QualificationState& q = Qualification();
  if (q.busy || q.currentRow < 0 || static_cast<size_t>(q.currentRow) >= q.masterSymbols.size()) return nullptr;
  return &q.masterSymbols[static_cast<size_t>(q.currentRow)];
}

std::string CentralText(int id, const char* fallback) {
  char text[128] = {0};
  if (VrSysString(id, text, sizeof text) <= 0 || !text[0]) return fallback;
  return text;
}

void RedrawCurrentRow() {
  if (R().list) RedrawListVisibleItems(R().list);
}

// ---- Drawing ----

void TextLines(HDC dc, const RECT& cell, int top, const std::vector<std::string>& lines) {
  DrawTextLines(dc, cell, kFirstLine + top, lines);
}

// The bitmap is a horizontal strip of square icons whose side is the bitmap height. With a height
// of 16, icon 3 is copied from x = 48. Icon 0 means no icon, so the first square is not drawn.
void DrawIcon(HDC dc, const RECT& cell, int icon) {
  if (!R().select || icon <= 0) return;
  BITMAP info;
  if (!GetObjectA(R().select, sizeof info, &info)) return;
  const int side = info.bmHeight;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, R().select);
  BitBlt(dc, cell.left + 2, cell.top + 2, side, side, memory, icon * side, 0, SRCCOPY);
  // A bitmap still selected into a device context cannot be deleted, and WM_DESTROY deletes this
  // one.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// These labels stand beside the lines of MasterEntryLines and CertifiedEntryLines, drawn in the
// next column from the same top, so their order has to follow those. Frames get six labels, single
// line symbols two and the remaining kind all eight.
std::vector<std::string> LabelLines(int kind) {
  std::vector<std::string> lines;
  if (kind != kQualifyFrames) {
    lines.push_back(CentralText(375, "N\xe9v") + ":");
    lines.push_back("Sz\xe1m [id]");
  }
  if (kind != kQualifySingleLineSymbols) {
    lines.push_back(CentralText(383, "Keret"));
    lines.push_back(CentralText(384, "Keret") + " [id]");
    lines.push_back("Csatlakoz\xf3 pont:................");
    lines.push_back("Forgat\xe1s:");
    lines.push_back("Fel\xfclet........: [Min]");
    lines.push_back("Fel\xfclet........: [Max]");
  }
  return lines;
}

}  // namespace

// The drawing (and for frames and circuit symbols the frame block) of an entry in the cell: the
// entry's drawing copied into the work store, the world window at least -15 .. 15 mm, turned by
// the editor's rotation.
void DrawSymbolPicture(HDC dc, COLORREF background, const RECT& cell, const CertifiedSymbolEntry& entry, int rotation) {
  CompareStoreDescriptor& work = DrawingStoreZero();
  // Without a work store there is nowhere to copy the drawing to; the cell is then filled with the
  // background and the drawing stores are left untouched.
  if (!work.memory) {
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &cell, brush);
    DeleteObject(brush);
    return;
  }
  const int keptStore = DrawingDataAdress(0);
  // The work store takes the place of store 0 for this one picture; the descriptor it replaces is
  // kept and goes back at the end.
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&work.store, 0);
  DrawingDataAdress(0);
  // The copy is bounded by the stated length, the store's capacity and the bytes the entry really
  // holds. A stated length of 5000 with 3000 bytes present copies 3000.
  const int length = std::min<int>(entry.drawingLength, std::min<int>(work.capacity, static_cast<int>(entry.drawing.size())));
  if (length > 0) memcpy(work.locked, entry.drawing.data(), static_cast<size_t>(length));
  work.state.walkCursor = 0;
  // The used length does not count the store prefix. A copy no longer than the prefix therefore
  // counts as an empty drawing, not as a negative length.
  work.state.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  // These are the least bounds of the window, so a tiny symbol is not blown up to fill the cell.
  DrawPoint low = {-15, -15}, high = {15, 15};
  RajzHatarKeres(&low, &high, 0, 0);
  int32_t savedRect[4] = {0};
  double savedWindow[4] = {0};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, background, &cell, low.x, low.y, high.x, high.y, savedRect, savedWindow, nullptr, &mode);
  // Rotation counts quarter turns: 1 gives -90 degrees and 3 gives -270. The mask brings larger
  // values back into 0 to 3, so 5 turns like 1.
  const double angle = -90.0 * (rotation & 3), zero = 0;
  SetTranszform(0, &zero, &zero, &angle);
  PasteRedraw(1, 2, DC_WALK_ALL);
  // Taken down in reverse order of the set-up: transform, view, then store.
  SetTranszform(0, nullptr, nullptr, nullptr);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  DrawingDataAdressExt(previous, 0);
  DrawingDataAdress(keptStore == 0 ? 0 : 1);
  DrawingDataAdress(1);
}

namespace {

struct RowColours {
  COLORREF background, text, picture;
};

// The first matching case wins: selection, then disabled, then an invalid row, then the flags.
// Revoked is tested before automatic and manual, so a revoked entry keeps its red even if another
// assignment bit is set. The last colour is for entries with none of the three bits. Pictures use
// the host's drawing background, or white without one, except in a selected row.
RowColours ColoursOf(const DRAWITEMSTRUCT* item, int32_t flags, bool valid) {
  const ApplDllVezMu* host = Host();
  const COLORREF drawing = host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) : RGB(255, 255, 255);
  if (item->itemState & ODS_SELECTED) return {RGB(0, 0, 127), RGB(255, 255, 255), RGB(255, 255, 216)};
  if (item->itemState & ODS_DISABLED) return {RGB(167, 167, 167), RGB(0, 0, 0), drawing};
  if (!valid) return {RGB(192, 192, 192), RGB(255, 0, 0), drawing};
  if (flags & AssignRevoked) return {RGB(255, 128, 128), RGB(0, 0, 0), drawing};
  if (flags & AssignAutomatic) return {RGB(226, 240, 170), RGB(0, 0, 0), drawing};
  if (flags & AssignManual) return {RGB(237, 245, 203), RGB(0, 0, 0), drawing};
  return {RGB(248, 190, 148), RGB(0, 0, 0), drawing};
}

void BottomLine(HDC dc, const RECT& r) {
  RECT line = {r.left, r.bottom - 2, r.right, r.bottom};
  FillSolid(dc, line, RGB(164, 164, 164));
}

void DrawSymbolQualificationItem(const DRAWITEMSTRUCT* item) {
  QualificationState& q = Qualification();
  ListControlDesc& desc = QualificationList();
  if (!item || item->CtlType != ODT_LISTVIEW || item->hwndItem != R().list || !(item->itemAction & ODA_DRAWENTIRE)) return;
  // The user can drag the columns, so the widths are read back from the list before cells are
  // computed. The assign dialog later places itself by these same widths.
  ReadListColumnWidths(item, &desc);
  const int position = static_cast<int>(item->itemData);
  const bool placeholder = position == kPlaceholderItem;
  // The busy test comes before the size test because the worker may be changing the vector at that
  // moment.
  const bool valid = !placeholder && !q.busy && position >= 0 && static_cast<size_t>(position) < q.masterSymbols.size();
  if (!valid) {
    DrawPlaceholderOrBadRow(item, placeholder, R().list);
    return;
  }
  const MasterSymbolEntry& e = q.masterSymbols[static_cast<size_t>(position)];
  const RowColours colours = ColoursOf(item, e.selected.flags, true);
  HDC dc = item->hDC;
  FillSolid(dc, item->rcItem, colours.background);
  BottomLine(dc, item->rcItem);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  const int rotation = common::CurrentFrameVariant() & 3;
  const int shift = q.kind == kQualifySingleLineSymbols ? 42 : 0;
  TextLines(dc, RowColumnCell(item, desc, 0), shift, LabelLines(q.kind));
  TextLines(dc, RowColumnCell(item, desc, 1), shift, MasterEntryLines(q, e, rotation));
  DrawSymbolPicture(dc, colours.picture, RowColumnCell(item, desc, 2), e, rotation);
  const StateCell state = RowState(e, q.kind, CentralText(414, "Automatikus").c_str());
  const RECT stateCell = RowColumnCell(item, desc, 3);
  DrawIcon(dc, stateCell, state.icon);
  // A revoked entry still shows its state cell, but its certified columns stay empty.
  const bool assigned = e.selected.flags != 0 && e.selected.flags != AssignRevoked;
  const int stateShift = !assigned ? 0 : q.kind == kQualifySingleLineSymbols ? 42 : q.kind == kQualifyFrames ? 14 : 0;
  TextLines(dc, stateCell, stateShift, state.lines);
  if (!assigned) return;
  TextLines(dc, RowColumnCell(item, desc, 4), shift, LabelLines(q.kind));
  // With no certified entry behind the index there is no drawing to show, and reading the vector
  // would go out of range. CertifiedEntryLines supplies the text for this case, and the picture
  // cell stays empty.
  if (!CertifiedIndexValid(q, e.selected.index)) {
    TextLines(dc, RowColumnCell(item, desc, 5), 42, CertifiedEntryLines(q, e.selected.index));
    return;
  }
  TextLines(dc, RowColumnCell(item, desc, 5), shift, CertifiedEntryLines(q, e.selected.index));
  DrawSymbolPicture(dc, colours.picture, RowColumnCell(item, desc, 6), q.certifiedSymbols[static_cast<size_t>(e.selected.index)],
                    rotation);
}

// Draws one candidate of the current main row. The row depends on CurrentEntry(), so with no
// current entry the item is drawn as a placeholder or bad row.
void DrawSymbolCandidateItem(const DRAWITEMSTRUCT* item) {
  QualificationState& q = Qualification();
  ListControlDesc& desc = CandidateList();
  if (!item || item->CtlType != ODT_LISTVIEW || item->hwndItem != R().candidateList || !(item->itemAction & ODA_DRAWENTIRE)) return;
  ReadListColumnWidths(item, &desc);
  MasterSymbolEntry* e = CurrentEntry();
  const int position = static_cast<int>(item->itemData);
  const bool placeholder = position == kPlaceholderItem;
  if (!e || placeholder || position < 0 || static_cast<size_t>(position) >= e->candidates.size()) {
    DrawPlaceholderOrBadRow(item, placeholder, R().candidateList);
    return;
  }
  const SymbolMatch& c = e->candidates[static_cast<size_t>(position)];
  HDC dc = item->hDC;
  RowColours colours = ColoursOf(item, 0, true);
  // The candidate that is assigned now, found by its number, is set off in green. Selected and
  // disabled rows keep the colours of ColoursOf.
  if (!(item->itemState & (ODS_SELECTED | ODS_DISABLED)))
    colours.background = c.number == e->selected.number ? RGB(226, 240, 170) : RGB(255, 255, 216);
  FillSolid(dc, item->rcItem, colours.background);
  BottomLine(dc, item->rcItem);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  const StateCell state = CandidateState(*e, c, q.kind);
  const RECT stateCell = RowColumnCell(item, desc, 0);
  DrawIcon(dc, stateCell, state.icon);
  TextLines(dc, stateCell, q.kind == kQualifySingleLineSymbols ? 42 : q.kind == kQualifyFrames ? 14 : 0, state.lines);
  const int shift = q.kind == kQualifySingleLineSymbols ? 42 : 0;
  TextLines(dc, RowColumnCell(item, desc, 1), shift, LabelLines(q.kind));
  if (!CertifiedIndexValid(q, c.index)) {
    TextLines(dc, RowColumnCell(item, desc, 2), 42, CertifiedEntryLines(q, c.index));
    return;
  }
  TextLines(dc, RowColumnCell(item, desc, 2), shift, CertifiedEntryLines(q, c.index));
  DrawSymbolPicture(dc, colours.picture, RowColumnCell(item, desc, 3), q.certifiedSymbols[static_cast<size_t>(c.index)],
                    common::CurrentFrameVariant() & 3);
}

// ---- Layout ----

void LayoutSymbolQualificationDlg(HWND dialog, int x, int y, int width, int height, bool repaint) {
  RECT now;
  GetWindowRect(dialog, &now);
  if (width > 0 && height > 0) {
    if (x == kPlaceUnset) x = now.left;
    if (y == kPlaceUnset) y = now.top;
    MoveDialogBoxToPoint_EX(dialog, x, y, width, height);
  }
  const BottomRow row = LayoutListAboveFilters(dialog, kFirstFilter, kFilterCount, false);
  RECT client;
  GetClientRect(dialog, &client);
  const int margin = 6;
  // Leaves room for one button at the left margin: with a button width of 75 this one starts at
  // 87.
  MoveControl(dialog, kSettingsButton, 2 * margin + row.buttonWidth, row.top, row.buttonHeight + 4, row.buttonHeight);
  // The two assignment buttons sit on either side of the middle with a gap of 6: the left one ends
  // at middle - 3 and the right one starts at middle + 3.
  const int middle = client.right / 2;
  MoveControl(dialog, kRevokeButton, middle - row.buttonWidth - margin / 2, row.top, row.buttonWidth, row.buttonHeight);
  MoveControl(dialog, kAssignButton, middle + margin / 2, row.top, row.buttonWidth, row.buttonHeight);
  if (repaint) InvalidateRect(dialog, nullptr, TRUE);
}

// Only the settings in memory change here; SymbolQualificationCommand writes them out after the
// dialog has closed.
void RememberPlace(HWND dialog) {
  QualificationDialogPlace& p = CompareSettings().place;
  RememberWindowPlace(dialog, p.x, p.y, p.width, p.height);
}

void ShowSymbolContextMenu(HWND dialog) {
  const QualificationState& q = Qualification();
  const MasterSymbolEntry* e = CurrentEntry();
  const std::string word = q.kind == kQualifyFrames ? "Keret" : "Szimb\xf3lum";
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const bool edit = EditPermission();
  const std::string assign = word + " 'Megfeleltet\xe9se' --->\t  /Insert, Dupla..........";
  const std::string revoke = word + "  <--- 'Megfeleltet\xe9s' visszavon\xe1sa\t  /Delete";
  // The menu items reuse the button ids, so a choice arrives as WM_COMMAND and runs the same code
  // as the buttons. While the worker is busy CurrentEntry() is null and both items are grey.
  AppendMenuA(menu, MF_STRING | (edit && e && !e->candidates.empty() ? 0u : MF_GRAYED), kAssignButton, assign.c_str());
  AppendMenuA(menu, MF_STRING | (edit && e && IsAssigned(e->selected.flags) ? 0u : MF_GRAYED), kRevokeButton, revoke.c_str());
  POINT at;
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

// data is the item's stored entry index, which differs from its list position as soon as a filter
// hides rows. An index outside the entries clears the current row, so the buttons cannot act on a
// stale one.
void OnRowSelected(HWND dialog, LPARAM data) {
  QualificationState& q = Qualification();
  const int position = static_cast<int>(data);
  if (position < 0 || static_cast<size_t>(position) >= q.masterSymbols.size()) {
    if (position != kPlaceholderItem) MessageBeep(0);
    q.currentRow = -1;
  } else {
    q.currentRow = position;
  }
  UpdateAssignButtons(dialog);
}

void NeedsEdit(HWND dialog, void (*action)(HWND)) {
  if (!EditPermission()) {
    MessageBeep(0);
    return;
  }
  action(dialog);
}

void OnDeleteKey(HWND dialog) { NeedsEdit(dialog, RevokeSymbolAssignment); }
void OnInsertKey(HWND dialog) { NeedsEdit(dialog, [](HWND d) { AssignSymbolManually(d); }); }
void OnDoubleClick(HWND dialog) {
  // Posted rather than called, so the list's double-click notification returns before the modal
  // assign dialog opens.
  NeedsEdit(dialog, [](HWND d) { PostMessageA(d, WM_COMMAND, kAssignButton, 0); });
}
void OnRightClick(HWND dialog) { ShowSymbolContextMenu(dialog); }

void OnCandidateSelected(HWND, LPARAM data) {
  const MasterSymbolEntry* e = CurrentEntry();
  const int position = static_cast<int>(data);
  if (!e || position < 0 || static_cast<size_t>(position) >= e->candidates.size()) {
    if (position != kPlaceholderItem) MessageBeep(0);
    return;
  }
  // This list is not filtered, so the position is also the candidate index. AssignSymbolManually
  // reads it from here after the dialog has closed with OK.
  CandidateList().current_item = position;
}

// The first result stands; a later attempt to end the dialog is ignored.
void EndWhenAllowed(HWND dialog, INT_PTR result) {
  if (R().ended) return;
  R().ended = true;
  EndDialog(dialog, result);
}

}  // namespace

// ---- The worker ----

DWORD WINAPI SymbolCompareThread(LPVOID) {
  QualificationState& q = Qualification();
  if (!q.dialog || !R().list) {
    q.busy = 0;
    return 0;
  }
  WorkContinue(1);
  LoadAndMatchSymbols();
  // Cleared before the message goes out, because FillSymbolQualificationList adds no rows while it
  // is set.
  q.busy = 0;
  // The dialog fills its list and enables its settings button when it takes this.
  PostMessageA(q.dialog, kWorkerEndedMessage, 0, 0);
  return 0;
}

void StartSymbolCompareThread(HWND owner) {
  QualificationState& q = Qualification();
  // Set before the thread exists, so no row is drawn from the vectors once loading may have begun.
  q.busy = 1;
  DWORD id = 0;
  // Created suspended so that its priority and R().thread are in place before it runs; the end
  // message handler needs that handle to wait on and close.
  HANDLE thread = CreateThread(nullptr, 0, SymbolCompareThread, nullptr, CREATE_SUSPENDED, &id);
  if (!thread) {
    StrovanBoxQuestion(owner, Resources(), kNoThreadMessage, "", 16, 0);
    q.busy = 0;
    return;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  R().thread = thread;
  ResumeThread(thread);
}

// Waits by pumping messages, not by blocking: the end message must be dispatched on this thread,
// as its handler clears R().thread. Returns true once the first draw has happened, busy is clear
// and the handle is closed, and false on timeout.
bool WaitForSymbolCompare(HWND dialog, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  // Forces the pending paint, as the first drawn item is what starts the worker.
  if (R().list) UpdateWindow(R().list);
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
    if (!Qualification().busy && !R().thread && !Qualification().firstDraw) return true;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(2);
  }
}

// ---- The dialog ----

void FillSymbolQualificationList(HWND dialog) {
  QualificationState& q = Qualification();
  ListControlDesc& desc = QualificationList();
  HWND list = R().list;
  q.currentRow = -1;
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  const int chosen = common::MasterData().choice.number;
  int current = -1;
  if (!q.busy)
    for (size_t i = 0; i < q.masterSymbols.size(); ++i) {
      if (!PassesFilter(q.masterSymbols[i], q.filter)) continue;
      // Preselects the symbol chosen in the master data, if the filter lets it through. item_count
      // is the position this row is about to get.
      if (current < 0 && q.masterSymbols[i].number == chosen) current = desc.item_count;
      ListControlAppendItem(list, &desc, static_cast<LPARAM>(i));
      desc.item_count++;
    }
  // Otherwise the previous list position is kept within the new list: position 9 in a list of 4
  // rows becomes 3, and -1 becomes 0.
  if (current < 0 && desc.item_count > 0) current = std::max(0, std::min(desc.current_item, desc.item_count - 1));
  desc.current_item = current;
  if (current >= 0) {
    ListControlSetSingleSelection(list, &desc, current, 1);
    LVITEMA lv = {};
    lv.iItem = current;
    lv.mask = LVIF_PARAM;
    // List position and entry index differ under a filter: if entries 2 and 5 are shown, position
    // 1 means entry 5. The index is therefore read back from the item.
    if (SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&lv))) q.currentRow = static_cast<int>(lv.lParam);
  }
  ListControlShowSelected(list, &desc);
  UpdateFilterCounts(dialog);
  UpdateAssignButtons(dialog);
}

// The texts are made from the whole entry list, not from the rows the present filter shows.
void UpdateFilterCounts(HWND dialog) {
  const std::vector<std::string> texts = FilterTexts(Qualification().masterSymbols);
  for (int i = 0; i < kFilterCount; ++i) SetDlgItemTextA(dialog, kFirstFilter + i, texts[static_cast<size_t>(i)].c_str());
}

void UpdateAssignButtons(HWND dialog) {
  const QualificationState& q = Qualification();
  // While the worker is busy the entries are not looked at, and a default AssignButtons is used.
  const AssignButtons b = q.busy ? AssignButtons{} : AssignButtonStates(q, EditPermission());
  EnableWindow(GetDlgItem(dialog, kRevokeButton), b.revoke);
  EnableWindow(GetDlgItem(dialog, kAssignButton), b.assign);
  EnableWindow(GetDlgItem(dialog, IDOK), b.ok);
}

void RevokeSymbolAssignment(HWND dialog) {
  MasterSymbolEntry* e = CurrentEntry();
  if (!e) return;
  if (!EditPermission() || !RevokeEntry(*e)) {
    MessageBeep(0);
    return;
  }
  // The list is redrawn but not refilled, so the row stays in view even if it no longer passes the
  // filter; the filter counts do change at once.
  RedrawCurrentRow();
  UpdateAssignButtons(dialog);
  UpdateFilterCounts(dialog);
}

// Returns the result of the assign dialog, or 2, which is also the value of IDCANCEL, when there
// is no entry, no permission or no valid choice.
INT_PTR AssignSymbolManually(HWND dialog) {
  MasterSymbolEntry* e = CurrentEntry();
  if (!e) return 2;
  if (!EditPermission()) {
    MessageBeep(0);
    return 2;
  }
  CandidateList().current_item = -1;
  const INT_PTR result = DialogBoxParamA(Resources(), "SymbolToQulifiedAssignBox", dialog, SymbolAssignDlgProc, 0);
  if (result == IDOK) {
    if (!AssignEntryManually(*e, CandidateList().current_item)) return 2;
    RedrawCurrentRow();
    UpdateAssignButtons(dialog);
    UpdateFilterCounts(dialog);
  }
  return result;
}

// True means the dialog stays open. With nothing to ask it returns false at once; otherwise only
// the answer No lets the cancel go on.
bool AskRevokedOnCancel(HWND owner) {
  const std::string question = RevokedQuestion(Qualification());
  if (question.empty()) return false;
  return StrovanBoxQuestion(owner, nullptr, -1, question.c_str(), 16, MB_YESNO) != IDNO;
}

INT_PTR CALLBACK SymbolQualificationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  QualificationState& q = Qualification();
  DialogRun& run = R();
  switch (message) {
    case WM_INITDIALOG: {
      run = DialogRun();
      q.dialog = dialog;
      SetNewHwnd(dialog);
      // Taken before the layout below moves the window to its remembered place.
      GetWindowRect(dialog, &run.templateRect);
      const QualificationDialogPlace& p = CompareSettings().place;
      LayoutSymbolQualificationDlg(dialog, p.x, p.y, p.width, p.height, false);
      AddDefaultPlaceMenuItem(dialog);
      q.busy = 0;
      q.firstDraw = true;
      if (Ond* ond = Application()) run.setup = LoadBitmapA(ond->hubrix_resources, "SetUpTool");
      if (run.setup) SendDlgItemMessageA(dialog, kSettingsButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(run.setup));
      if (q.kind == kQualifyFrames) ShowWindow(GetDlgItem(dialog, kSettingsButton), SW_HIDE);
      // Stays disabled until the worker ends, because new settings start a matching run over the
      // same lists.
      EnableWindow(GetDlgItem(dialog, kSettingsButton), FALSE);
      CheckRadioButton(dialog, kFirstFilter, kFirstFilter + kFilterCount - 1, kFirstFilter + q.filter);
      run.select = LoadBitmapA(Resources(), "Select");
      run.list = InitListControlColumns(dialog, Resources(), &QualificationList(), kUserListIni);
      // The pictures are drawn through the work store while the dialog is open.
      CreateCompareStore(&DrawingStoreZero(), kCompareStoreBytes);
      FillSymbolQualificationList(dialog);
      SetToolTipWindow(&run.tips, dialog, kSettingsButton, kSettingsTip, TOOLTIP_SOURCE_MODULE);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kList)) return 0;
      // Starting the worker at the first drawn item lets the window appear before the loading
      // begins. The start sets busy, so this same item is drawn without touching the entries.
      if (q.firstDraw) {
        q.firstDraw = false;
        StartSymbolCompareThread(dialog);
      }
      DrawSymbolQualificationItem(item);
      return 1;
    }
    case WM_MEASUREITEM: MeasureQualificationRow(lParam); return 1;
    case kWorkerEndedMessage:
      // Posting this message is the worker's last act, so the wait is short. Clearing the handle
      // marks the worker as gone for Cancel and for WaitForSymbolCompare.
      if (run.thread) {
        WaitForSingleObject(run.thread, INFINITE);
        CloseHandle(run.thread);
        run.thread = nullptr;
      }
      if (run.cancelPending) {
        EndWhenAllowed(dialog, IDCANCEL);
        return 1;
      }
      if (!q.masterSymbols.empty()) FillSymbolQualificationList(dialog);
      if (q.kind != kQualifyFrames) EnableWindow(GetDlgItem(dialog, kSettingsButton), TRUE);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Selection, key and mouse notifications are dropped while the worker owns the entries.
      if (!nm || static_cast<int>(nm->idFrom) != kList || q.busy) return 0;
      ListControlNotify(dialog, kList, nm, &QualificationList(), OnRowSelected, OnDeleteKey, OnInsertKey, OnDoubleClick,
                        OnRightClick, 0);
      return 1;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(HelpTopic()); return 1;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultPlaceCommand) {
        const RECT& t = run.templateRect;
        LayoutSymbolQualificationDlg(dialog, t.left, t.top, t.right - t.left, t.bottom - t.top, true);
        // Must follow the layout: moving the window sends WM_MOVE and WM_SIZE, whose handlers
        // store the new place and would overwrite the default.
        CompareSettings().place = QualificationDialogPlace();
        if (run.list) SetListControlColumnWidths(run.list, QualificationList(), kDefaultWidths);
        return 1;
      }
      return 0;
    case WM_MOVE: RememberPlace(dialog); return 0;
    case WM_SIZE:
      RememberPlace(dialog);
      LayoutSymbolQualificationDlg(dialog, kPlaceUnset, kPlaceUnset, 0, 0, true);
      return 0;
    case WM_SETCURSOR: CallToolTipWindow(&run.tips, dialog, wParam, lParam); return 0;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&run.tips, dialog); return 0;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&run.tips, dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kFirstFilter && id < kFirstFilter + kFilterCount) {
        q.filter = id - kFirstFilter;
        CheckRadioButton(dialog, kFirstFilter, kFirstFilter + kFilterCount - 1, id);
        // While busy just the filter number is kept; the fill after the worker's end applies it.
        if (!q.busy) FillSymbolQualificationList(dialog);
        return 1;
      }
      switch (id) {
        case kRevokeButton: if (!q.busy) RevokeSymbolAssignment(dialog); return 1;
        case kAssignButton: if (!q.busy) AssignSymbolManually(dialog); return 1;
        case kSettingsButton:
          if (q.busy || q.kind == kQualifyFrames) return 1;
          if (DialogBoxParamA(Resources(), "SymbolToQulifiedSetBox", dialog, SymbolCompareSetDlgProc, 0) == IDOK) {
            WorkContinue(1);
            // The new settings are matched here on the dialog thread, and the call returns before
            // the list is filled again.
            RunSymbolMatching(true);
            FillSymbolQualificationList(dialog);
          }
          return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(HelpTopic()); return 1;
        case IDOK:
          if (q.busy) return 1;
          WorkContinue(0);
          EndWhenAllowed(dialog, IDOK);
          return 1;
        case IDCANCEL:
          WorkContinue(0);
          // The question looks at the entries, so it is asked only when the worker is not using
          // them.
          if (!q.busy && AskRevokedOnCancel(dialog)) return 1;
          // The lists are the worker's until it ends: the dialog closes when it has.
          if (q.busy || run.thread) {
            // A cleared busy flag is not enough: until the end message is taken the thread handle
            // is still open, and that handler closes it.
            run.cancelPending = true;
            return 1;
          }
          EndWhenAllowed(dialog, IDCANCEL);
          return 1;
        default: return 0;
      }
    }
    case WM_DESTROY:
      DestroyToolTipWindow(&run.tips, dialog);
      if (run.select) DeleteObject(run.select);
      if (run.setup) DeleteObject(run.setup);
      run.select = run.setup = nullptr;
      CloseListControl(&run.list, &QualificationList(), kUserListIni);
      // Freed with the dialog; DrawSymbolPicture tests the store's memory before it draws.
      FreeCompareStore(&DrawingStoreZero());
      q.dialog = nullptr;
      return 0;
    default: return 0;
  }
}

namespace {

// Lists the current entry's candidates and selects the one assigned now, or the first if none
// matches. With no candidates the current item becomes -1 and OK is disabled.
void FillSymbolCandidateList(HWND dialog) {
  ListControlDesc& desc = CandidateList();
  HWND list = R().candidateList;
  const MasterSymbolEntry* e = CurrentEntry();
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = 0;
  int current = -1;
  if (e)
    for (size_t i = 0; i < e->candidates.size(); ++i) {
      if (current < 0 && e->candidates[i].number == e->selected.number) current = static_cast<int>(i);
      ListControlAppendItem(list, &desc, static_cast<LPARAM>(i));
      desc.item_count++;
    }
  if (current >= 0) desc.current_item = current;
  if (desc.item_count > 0) ListControlSetSingleSelection(list, &desc, desc.current_item, 1);
  else desc.current_item = -1;
  EnableWindow(GetDlgItem(dialog, IDOK), e && !e->candidates.empty());
  ListControlShowSelected(list, &desc);
}

// Puts the dialog over the owner's state and certified columns, at the owner's top and height, so
// the own symbol to the left stays visible. With default widths the left edge is 90 + 214 + 220 =
// 524 plus two frame widths from the owner's left.
void LayoutSymbolAssignDlg(HWND dialog) {
  HWND owner = Qualification().dialog;
  RECT o = {};
  if (owner) GetWindowRect(owner, &o);
  const ListControlDesc& q = QualificationList();
  const ListControlDesc& d = CandidateList();
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  int width = 9 * frame + 8 * 2;
  // A column without a current width counts with its saved one. The default columns add up to 703.
  for (int c = 0; c < d.column_count; ++c) width += d.current_widths[c] > 0 ? d.current_widths[c] : d.saved_widths[c];
  const int left = o.left + 2 * frame + q.current_widths[0] + q.current_widths[1] + q.current_widths[2];
  const int height = owner ? o.bottom - o.top : 400;
  MoveDialogBoxToPoint_EX(dialog, left, o.top, width, height);
  RECT client;
  GetClientRect(dialog, &client);
  const int margin = 6, bw = std::max<int>(ControlSize(dialog, IDOK).cx, 70), bh = std::max<int>(ControlSize(dialog, IDOK).cy, 20);
  const int bottom = client.bottom - margin - bh;
  MoveControl(dialog, IDOK, client.right - 2 * (margin + bw), bottom, bw, bh);
  MoveControl(dialog, IDCANCEL, client.right - margin - bw, bottom, bw, bh);
  MoveControl(dialog, kHelpButton, margin, bottom, bw, bh);
  MoveControl(dialog, kListGroup, margin, margin, client.right - 2 * margin, bottom - 2 * margin);
  MoveControl(dialog, kList, 2 * margin, 3 * margin, client.right - 4 * margin, bottom - 5 * margin);
}

}  // namespace

INT_PTR CALLBACK SymbolAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRun& run = R();
  switch (message) {
    case WM_INITDIALOG: {
      run.candidateList = InitListControlColumns(dialog, Resources(), &CandidateList(), kUserListIni);
      int32_t widths[4];
      for (int c = 0; c < 4; ++c) {
        // Column c here matches column 3 + c of the main list, so widths changed there carry over
        // and the columns line up.
        const int w = QualificationList().current_widths[3 + c];
        widths[c] = w > 0 ? w : CandidateList().saved_widths[c];
        CandidateList().current_widths[c] = widths[c];
      }
      if (run.candidateList) SetListControlColumnWidths(run.candidateList, CandidateList(), widths);
      LayoutSymbolAssignDlg(dialog);
      FillSymbolCandidateList(dialog);
      return 1;
    }
    case WM_DRAWITEM: DrawSymbolCandidateItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 1;
    case WM_MEASUREITEM: MeasureQualificationRow(lParam); return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kList) return 0;
      ListControlNotifySimple(dialog, kList, nm, &CandidateList(), OnCandidateSelected, 1);
      return 1;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(HelpTopic()); return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, IDOK); return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(HelpTopic()); return 1;
        default: return 0;
      }
    case WM_DESTROY: CloseListControl(&run.candidateList, &CandidateList(), kUserListIni); return 0;
    default: return 0;
  }
}

// ---- The command ----

int SymbolQualificationCommand(HWND owner, int kind, int masterUnit) {
  if (kind < kQualifyFrames || kind > kQualifySingleLineSymbols) {
    MessageBeep(0);
    return 0;
  }
  const int unit = OpenQualifiedDataBase_Symbol(owner, GetFromModul_Manufacturer(kind));
  // Units outside 17 to 127 are not accepted, and the command ends before any shared state is
  // changed.
  if (unit < 17 || unit > 127) return 0;
  QualificationState& q = Qualification();
  q.kind = kind;
  q.masterUnit = masterUnit;
  q.certifiedUnit = unit;
  LoadSymbolCompareSettings(owner, kind);
  ClearQualificationLists();
  common::FillDefaultSymbolFrame(&q.defaultFrame);
  const INT_PTR result = DialogBoxParamA(Resources(), "SymbolToQulifiedBox", owner, SymbolQualificationDlgProc, 0);
  if (result == IDOK) {
    // Has to run before the lists are cleared below, since the assignments are held in them.
    const std::vector<int> failed = SaveSymbolAssignments();
    // The records are made durable together; a record that could not be written is named.
    DataBaseUnitCloseOpen(masterUnit);
    if (!failed.empty()) {
      std::string numbers;
      // Joins the numbers with commas; 12 and 40 give "12, 40".
      for (int n : failed) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
      const std::string text = "A megfeleltet\xe9s ment\xe9se nem siker\xfclt: " + numbers + ".";
      StrovanBoxQuestion(owner, nullptr, -1, text.c_str(), 16, 0);
    }
  }
  // Done after Cancel as well, so the comparison settings and the window place are kept whichever
  // way the dialog ends.
  SaveSymbolCompareSettings(owner, kind);
  ClearQualificationLists();
  InitDefaultSymbolFrame();
  return static_cast<int>(result);
}

}  // namespace datora

/*
 * Opens the symbol store of one kind and scope, shows the editor window on it and runs a message
 * loop of its own until WM_DESTROY clears the running flag. The window procedure gives commands to
 * Command, opening menus to SetPopupMenuStates, and keys and mouse to the host's drawing engine.
 * The parts share the one state behind Editor(), the host's block and the permission pair that
 * SymbolStoreEditable reads. RunClosingSteps has to come before DestroyWindow, because Destroy no
 * longer asks about changes. CloseEditor then gives the owner window and the host back, also after
 * an opening that failed halfway.
 */
#include "symbols/symbol_editor.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/qualified_owner.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "arrangement/arrangement_tools.h"
#include "common/entry/module_about.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "editors/editor_pattern.h"
#include "framework/framework_builds.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/editor_steps.h"
#include "shell/datora_state.h"
#include "shell/store_data.h"
#include "shell/later_parts.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "symbols/arrangement_data.h"
#include "symbols/cabinet_views.h"
#include "symbols/current_symbol.h"
#include "symbols/designation_codes.h"
#include "symbols/frame_tools.h"
#include "symbols/plate_plan.h"
#include "symbols/symbol_groups.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "qualification/qualification_dialog.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_list_ops.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_select.h"
#include "symbols/symbol_sheet.h"
#include "symbols/symbol_takeover.h"
#include "symbols/symbol_usage.h"
#include "symbols/view_strip.h"

namespace datora {

namespace {

// Also the first caption of the window, until the title text of the kind is loaded.
constexpr char kWindowClass[] = "BrinvexoSymlbolWindow";
// Looked up in the owner window: the control is disabled while the editor is open and enabled
// again by CloseEditor.
constexpr int kScopeCombo = 1111;
constexpr int kCloseCommand = 21002;
constexpr int kArticleCodeCommand = 1221;
constexpr int kPlatePlanCommand = 1636;
constexpr int kPlatePlanDeleteCommand = 1637;
// Cleared in the host's system_flags at open and set by CloseEditor, on a failed opening too.
constexpr int32_t kSystemFlagBit1 = 2;

// Both ends belong to the range, so a single command has the same number twice, as in {390, 390}.
struct Range {
  int from, to;
};
// Commands that go on to the host's main window when the switch in Command has not returned for
// them. For example 8032 is passed on, while 8033 lies between two ranges and ends in
// DefWindowProcA.
const Range kPassOn[] = {
    {300, 361},     {363, 369},     {390, 390},     {395, 395},     {397, 397},     {399, 400},     {501, 513},
    {601, 601},     {621, 649},     {1005, 1006},   {1008, 1008},   {1010, 1011},   {1015, 1017},   {1101, 1107},
    {8001, 8032},   {8041, 8046},   {8051, 8055},   {8061, 8067},   {8071, 8074},   {8081, 8084},   {8091, 8092},
    {8101, 8107},   {8201, 8208},   {8210, 8218},   {11001, 11001}, {11003, 11004}, {19001, 19009}, {19021, 19024},
    {19040, 19048}, {19061, 19070}, {19081, 19082}, {19090, 19090}, {29001, 29006}, {29008, 29008}, {29023, 29023},
    {29249, 29257}, {31005, 31007}, {32024, 32039}, {32135, 32135}, {32145, 32146},
};

// Goes to the arrangement tools through ToolOwner, so that a change they report lands in a flag
// AnySymbolChange reads.
void NoteArrangementChanged() { Editor().ArrangementChanged = true; }
// The arrangement tools work for this editor's window and kind.
ArrangementToolOwner ToolOwner() { return {Editor().window, Editor().kind, NoteArrangementChanged}; }

// The host's redraw slot draws the frame work record for frames and circuit symbols, the
// arrangement surface (or a cabinet view's plate plan) for arrangement and cabinet symbols.
void RedrawFrame(HDC) { KeretRajz(); }
void RedrawArrangement(HDC) { ArrangementViewRedraw(); }

int CaptionHeight() { return GetSystemMetrics(SM_CYCAPTION); }

// The size follows the host's height, not its width. A host of 1024 by 768 gives y 38, width 573
// and height 599 before the additions, and x 226 inside the host's client area. The caption
// heights added for some kinds give room for the control rows for which PlaceHostDrawingArea
// lowers its top edge.
RECT EditorRectangle(int kind, bool qualified) {
  ApplDllVezMu* host = Host();
  RECT hostRect = {0, 0, 1024, 768};
  if (host && host->main_window) GetWindowRect(host->main_window, &hostRect);
  const int h = hostRect.bottom - hostRect.top;
  const int hostWidth = hostRect.right - hostRect.left;
  const int y = static_cast<int>(floor(0.05 * h));
  const int width = static_cast<int>(floor(0.56 * h * 4.0 / 3.0));
  int height = static_cast<int>(floor(0.78 * h));
  if (kind == 1 || kind == 2) height += CaptionHeight();
  // This replaces the height, so it has to stand before the next line, which adds to it: 768 gives
  // 576, and two caption heights more in the qualified scope.
  if (kind == 4 || kind == 5) height = static_cast<int>(floor(0.75 * h));
  if ((qualified && (kind == 4 || kind == 5)) || (!qualified && kind == 3)) height += 2 * CaptionHeight();
  POINT at = {hostWidth / 2 - width / 2, y};
  // Up to here the position counts from the host's client area. Without a host window it is used
  // as a screen position as it stands.
  if (host && host->main_window) ClientToScreen(host->main_window, &at);
  return {at.x, at.y, at.x + width, at.y + height};
}

// The host's drawing area: the client rectangle inset by one caption height, below the row of
// the window's own controls.
void PlaceHostDrawingArea(HWND window) {
  ApplDllVezMu* host = Host();
  const SymbolEditorState& e = Editor();
  if (!host) return;
  RECT r = {0, 0, 0, 0};
  GetClientRect(window, &r);
  const int c = CaptionHeight();
  r.left += c;
  r.right -= c;
  r.top += c;
  r.bottom -= c;
  // With a caption height of 20 and a client area of 800 by 600, a cabinet in a manufacturer store
  // gets left 20, top 80, right 780 and bottom 580: the inset, one row for the kind and two more
  // for the scope.
  const bool qualified = (e.scopeFlags & (kScopeFlagQualified | kScopeFlagManufacturer)) != 0;
  if (e.kind == 1 || e.kind == 2 || e.kind == 4 || e.kind == 5) r.top += c;
  if (qualified && (e.kind == 4 || e.kind == 5)) r.top += 2 * c;
  if (!qualified && e.kind == 3) r.top += c;
  host->view_rect = r;
  SetCursorRect(host->cursor_rect_value);
  // The strip is given the finished rectangle, so this stays behind the last change to it.
  if (e.kind == 5) PlaceViewStrip(r);
}

// The layer chosen in the combo of arrangement and cabinet symbols becomes the write layer.
void ChooseArrangementLayer(HWND window) {
  HWND combo = GetDlgItem(window, kLayerCombo);
  // A missing combo counts as no selection, and both leave the write layer as it is.
  const LRESULT at = combo ? SendMessageA(combo, CB_GETCURSEL, 0, 0) : CB_ERR;
  if (at < 0) return;
  // The layer comes from the item's data, not from its place in the combo. The data count from 0
  // and write layers from 1, so 0 chooses layer 1 and the highest value let through,
  // DC_LAYER_COUNT - 2, chooses DC_LAYER_COUNT - 1.
  const LRESULT index = SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
  if (index < 0 || index >= DC_LAYER_COUNT - 1) return;
  SetWriteLayer(static_cast<int>(index) + 1);  // kept at +328 of the drawing-size block too
  SetArrangementLayers();
  InvalidateRect(window, nullptr, TRUE);
}

// Zero-based position in the menu bar, compared with the position WM_INITMENUPOPUP brings;
// UpdateEditorMenus reaches the same menu with GetSubMenu(bar, 4).
constexpr int kEditMenu = 4;

// The edit sub-menu of kinds 2..5: the host's repeat item, undo and redo as the host has them,
// paste while the host's clipboard holds data, and the commands on the designated elements while
// there are some (those that change the drawing only with edit permission).
void SetEditMenuStates(HMENU popup) {
  const auto set = [popup](int id, bool enabled) {
    EnableMenuItem(popup, static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  };
  const bool edit = SymbolStoreEditable();
  CheckCommandRepeat(popup, 0);
  set(1005, Is_Undo_Command(1) != 0);
  set(1006, Is_Undo_Command(2) != 0);
  const bool clipboard = IsDataInBaseClipboard() != 0;
  set(8003, clipboard && edit);
  set(8004, clipboard && edit);
  const bool designated = GetDesignationElemNumber() > 0;
  set(8001, designated);
  for (int id : {8002, 8005, 8006, 8007, 8008}) set(id, designated && edit);
}

// The items of the sub-menus as they stand when they open.

// Kind 5 on a named view: the plate cut-out entries put before 1221 of the first menu, greyed
// without edit permission; which ones depends on the view that carries the plan.
void InsertPlateCutOutEntries(HMENU popup) {
  // View 1 is the front view and gets no plate entries.
  const FrameworkBuildState& views = FrameworkBuilds();
  if (Editor().kind != 5 || views.currentView <= 1) return;
  const std::string name = CabinetViewName(views.currentView);
  const UINT flags = MF_BYCOMMAND | MF_STRING | (SymbolStoreEditable() ? MF_ENABLED : MF_GRAYED);
  char text[200];
  // An entry goes in directly before 1221, so several entries stand in the order of the calls. A
  // long view name is cut by the size of the text buffer.
  const auto insert = [&](int id, const char* format) {
    snprintf(text, sizeof text, format, name.c_str());
    InsertMenuA(popup, kArticleCodeCommand, flags, static_cast<UINT_PTR>(id), text);
  };
  // A plateView of 0 means that no view carries the plan. With the plan on view 3, view 3 offers
  // editing and deleting, while view 4 offers to move it there; with no plan at all the entry
  // offers to place one. Editing, moving and placing share one command id and differ only in the
  // text.
  if (views.plateView != 0 && views.plateView == views.currentView) {
    // The literal is split after the escape because the d that follows is a hexadecimal digit and
    // would otherwise be read as part of the character code.
    insert(kPlatePlanCommand, "A 'Lemez kiv\xe1g\xe1sterv' m\xf3" "dos\xedt\xe1sa a(z) '%s' n\xe9zeten");
    insert(kPlatePlanDeleteCommand, "A 'Lemez kiv\xe1g\xe1sterv' t\xf6rl\xe9se a(z) '%s' n\xe9zetr\xf5l");
  } else if (views.plateView != 0) {
    insert(kPlatePlanCommand, "A 'Lemez kiv\xe1g\xe1sterv' \xe1thelyez\xe9se a(z) '%s' n\xe9zetre");
  } else {
    insert(kPlatePlanCommand, "A 'Lemez kiv\xe1g\xe1sterv' elhelyez\xe9se a(z) '%s' n\xe9zeten");
  }
}

// The entries InsertPlateCutOutEntries put in, taken out again when the menu closes.
void RemovePlateCutOutEntries(HWND window, HMENU popup) {
  // The entries are inserted at each opening of the first menu, so without this they would pile
  // up. DeleteMenu merely fails for an id that is not there, which lets both be deleted whichever
  // were put in.
  if (Editor().kind != 5 || !popup || popup != GetSubMenu(GetMenu(window), 0)) return;
  DeleteMenu(popup, kPlatePlanCommand, MF_BYCOMMAND);
  DeleteMenu(popup, kPlatePlanDeleteCommand, MF_BYCOMMAND);
}

// Works by the position of the menu: 0 holds the symbol commands, 1 the colour switch and
// kEditMenu the edit commands; the other menus keep the states UpdateEditorMenus gave them.
void SetPopupMenuStates(HMENU popup, int index) {
  SymbolEditorState& e = Editor();
  const ApplDllVezMu* host = Host();
  if (!popup || !e.entry) return;
  // EnableMenuItem does nothing for an id the menu lacks, so one list of ids can serve the
  // differing menus of the kinds.
  const auto set = [popup](int id, bool enabled) {
    EnableMenuItem(popup, static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  };
  if (index == 1) {
    if (e.kind >= 2) CheckMenuItem(popup, 1642, MF_BYCOMMAND | (ColourBitSet() ? MF_CHECKED : MF_UNCHECKED));
    return;
  }
  if (index == kEditMenu) {
    if (e.kind >= 2) SetEditMenuStates(popup);
    return;
  }
  if (index != 0) return;
  const bool edit = SymbolStoreEditable();
  // While this bit of the host is set, choosing, stepping, adding and taking over are greyed
  // whatever the permission is.
  const bool hostBusy = host && (host->menu_state_bits & 8) != 0;
  const int n = e.listCount;
  // The index counts from 0: with three symbols and index 2, stepping back is enabled and stepping
  // on is greyed.
  const int i = e.listIndex;
  // The host's page test sees the sheet store; the editor's flags see what its own commands did.
  const bool changed = e.kind == 1 ? AnySymbolChange() : (IsPageChange() != 0 || AnySymbolChange());
  set(1003, changed && edit);
  set(20101, !hostBusy && n > 0);
  set(20102, n < e.entry->mostSymbols && edit && !hostBusy);
  set(13766, !hostBusy && i > 0);
  set(13767, !hostBusy && i + 1 < n);
  set(1641, n > 0);
  // Collects the commands that need a current store with at least one symbol and edit permission;
  // the kind decides which ones join the first two.
  std::vector<int> listWriting = {20107, 20108};
  if (e.kind == 2) listWriting.push_back(20117);
  if (e.kind == 4) listWriting.insert(listWriting.end(), {20211, 20119, 20121});
  if (e.kind == 4 || e.kind == 5) listWriting.insert(listWriting.end(), {20210, 20212});
  if (e.kind == 5) listWriting.insert(listWriting.end(), {1221, 1231});
  for (int id : listWriting) set(id, n > 0 && edit);
  // These three work between symbols and are enabled from two symbols up.
  for (int id : {20106, 20103, 20105}) set(id, n >= 2 && edit);
  set(1640, !hostBusy && edit);
  InsertPlateCutOutEntries(popup);
}

// The tooltips of the window's own buttons.
constexpr int kQualifyTip = 3206;
ToolTipSet& EditorTips() {
  static ToolTipSet tips;
  return tips;
}

void RegisterEditorTooltips(HWND window) {
  const int kind = Editor().kind;
  ToolTipSet& tips = EditorTips();
  // The set is static and outlives the window, so it is emptied before the tips of a new window go
  // in; Destroy has ended those of the previous one.
  memset(&tips, 0, sizeof tips);

  if (kind == 4 || kind == 5) SetToolTipWindow(&tips, window, kSizeButton, 819, TOOLTIP_SOURCE_MODULE);
  if (kind == 5) SetToolTipWindow(&tips, window, kCostButton, 304, TOOLTIP_SOURCE_MODULE);
  // The qualification button is there outside the qualified and maker scopes. Its tip has a text
  // of its own: 321 is the module's file-read message.
  if (GetDlgItem(window, kQualifyButton))
    SetToolTipWindow(&tips, window, kQualifyButton, kQualifyTip, TOOLTIP_SOURCE_MODULE);
}

// The keys, mouse and non-client mouse messages the host's drawing engine handles in the editor.
bool IsHostInputMessage(UINT message) {
  // 160, 162 and 165: the non-client move and button-up messages; 512..522: the client's.
  return message == 160 || message == 162 || message == 165 || (message >= 512 && message <= 517) || message == 519 ||
         message == 520 || message == 522;
}

// A key or mouse message for the host's drawing engine; the focus first comes back from the
// window's combo to the window.
LRESULT HandToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // After a choice the combo still has the focus and would take the keys that follow. Moving the
  // mouse over the window is enough to bring the focus back.
  if (message == WM_KEYDOWN || message == WM_MOUSEMOVE) {
    HWND combo = GetDlgItem(window, kLayerCombo);
    if (combo && GetFocus() == combo) SetFocus(window);
  }
  const ApplDllVezMu* host = Host();
  // The host's procedure is called directly and gets the host's main window, not the editor's, as
  // its window.
  return MenuWndProc(host ? host->main_window : nullptr, message, wParam, lParam);
}

bool RegisterEditorClass() {
  WNDCLASSA c = {};
  // The sum of CS_VREDRAW, CS_HREDRAW and CS_DBLCLKS. Without the last, the left double click that
  // IsHostInputMessage lets through would never arrive.
  c.style = 11;
  c.lpfnWndProc = SymbolEditorWndProc;
  c.hInstance = Resources();
  c.hIcon = LoadIconA(Resources(), "ZarvoWin");
  c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(1));
  c.lpszClassName = kWindowClass;
  // Registration fails when the class is still there from before, so it is removed and registered
  // once more; a second failure keeps the editor from opening.
  if (RegisterClassA(&c)) return true;
  UnregisterClassA(kWindowClass, Resources());
  return RegisterClassA(&c) != 0;
}

// The host's drawing settings at open: the kind's settings file, or the editor's own start values.
void LoadEditorApplicationState() {
  SymbolEditorState& e = Editor();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  // The start values below apply only when the settings file could not be loaded: a grid step of
  // 5.0 for kind 1 and 0.5 for the others, with no rotation.
  if (!LoadApplicationState(e.settingsPath.c_str(), 1)) {
    DrawingSettingsBlock& s = *host->drawing_settings;
    s.gridStepX = s.gridStepY = e.kind == 1 ? 5.0 : 0.5;
    s.rotationFlag = s.rotationFlag2 = 0;
    s.rotationAngle = 0;
    s.pointMode = 1;
  }
  SetUpSymbolSheet(e.kind);
  // A symbol's own drawing lives on layer 1: the host's drawing commands write there.
  SetWriteLayer(1);
  if (e.kind == 4 || e.kind == 5) SetArrangementLayers();
  // Eight bytes are the seven letters and the closing zero.
  memcpy(host->page_text, "SZIMBOL", 8);
  // Stands before RestoreDrawingColours, which may put other colours in place; the two must not
  // change places.
  SaveEditorDrawingColours();
  host->reserved_65 = 0;
  if (!ColourBitSet()) RestoreDrawingColours();
}

void ToggleColourBit() {
  SymbolEditorState& e = Editor();
  Ond* ond = Application();
  if (!ond || !e.entry) return;
  // Works on the bit that the kind's entry names, the same one ColourBitSet reads for the menu's
  // check mark.
  ToggleEditorColours(ond->module_colour_bits, static_cast<uint32_t>(e.entry->colourBit), e.editorColours);
  if (e.window) InvalidateRect(e.window, nullptr, TRUE);
}

// The closing steps of WM_CLOSE (no Cancel) and 21002 (with Cancel): false when the user kept
// the window.
bool RunClosingSteps(bool offerCancel) {
  SymbolEditorState& e = Editor();
  // The running command and the designation are ended before the question, so they are gone even
  // when the user then chooses Cancel.
  DestroyRunningCommand();
  DesignationWindowClear(0);
  if (AskSaveChanges(offerCancel ? 3 : 4) == IDCANCEL) return false;
  // Has to stay before the permission is taken away below: after that SymbolStoreEditable is false
  // and the settings would not be written. Kind 1 and stores open for reading leave the settings
  // file alone.
  if (e.kind >= 2 && SymbolStoreEditable()) {
    if (const Ond* ond = Application(); ond && e.entry)
      ShowEditorColoursForSaving(ond->module_colour_bits, static_cast<uint32_t>(e.entry->colourBit), e.editorColours);
    SaveApplicationState(e.settingsPath.c_str(), 1);
  }
  SetSymbolEditPermission(0);
  CheckSTROVANMenu(0, 0, -1);
  // The same numbers CheckSTROVANMenu gets at open: 14 for kind 1 and 12 for the others.
  CloseAllBarsGroupModul(e.kind == 1 ? 14 : 12);
  SetMainGrafikFunkction(nullptr);
  DisabledAllNonFunkcionTool();
  dialogmodule::LockMainToolBarButtons(1);
  return true;
}

void Destroy() {
  SymbolEditorState& e = Editor();
  DesignationWindowClear(0);
  DestroyRunningCommand();
  // Ends the loop in OpenSymbolDataBaseEditor, which tests the flag before it waits for the next
  // message. No WM_QUIT is posted, so the loops outside the editor go on.
  e.running = false;
  // The host's own colours first: the blocks given back below then leave them as they were
  // before the editor opened, whatever the editor's set did meanwhile.
  if (!ColourBitSet()) RestoreDrawingColours();
  if (e.kind == 5) {
    DestroyViewStrip();
    ReleaseViews();
  }
  FreeSymbolDrawBuffers();
  // The host's drawing area and cursor rectangle as they were before the editor moved them.
  RestoreHostWindowRects();
  if (e.kind == 1)
    if (ApplDllVezMu* host = Host())
      if (host->drawing_settings) {
        // Counterpart of the values OpenSymbolDataBaseEditor kept for kind 1 before it set its own
        // grid.
        host->drawing_settings->pointMode = e.savedPointMode;
        host->drawing_settings->gridStepX = e.savedSteps[0];
        host->drawing_settings->gridStepY = e.savedSteps[1];
      }
  // Written without a look at the permission, so the next opening starts from the same choice for
  // a read-only store too.
  SaveChoiceState(e.statePath, e.choice);
  // WM_CTLCOLORSTATIC hands this brush to Windows; the null afterwards makes that case fall back
  // to DefWindowProcA.
  if (e.makerBrush) DeleteObject(e.makerBrush);
  e.makerBrush = nullptr;
  DestroyToolTipWindow(&EditorTips(), e.window);
}

// 1220 of the cabinet editor: the cost data of the current cabinet in its segment 5, which the
// element is given first when it has fewer; not while the entry runs.
void RunCabinetCostEntry(HWND window) {
  static bool running = false;
  SymbolEditorState& e = Editor();
  const int number = e.choice.number;
  // The segment is prepared last, so nothing is touched while an entry is running or when no
  // cabinet is current. A result other than 0 gives the entry up.
  if (running || number < 1 || EnsureCabinetCostSegment(number) != 0) return;
  running = true;
  // Shows the button pressed for as long as the cost entry lasts; the second message releases it.
  SendDlgItemMessageA(window, 1220, BM_SETSTATE, TRUE, 0);
  KoltsegMegadas(window, e.unit, e.level, number, 5, 1, 1);
  SendDlgItemMessageA(window, 1220, BM_SETSTATE, FALSE, 0);
  running = false;
}

// The open store's list read, its first symbol taken when none is current, the current symbol
// loaded (redraw as LoadCurrentSymbol takes it) and its place in the list kept; false when the
// list cannot be read.
bool LoadListAndCurrentSymbol(int redraw) {
  SymbolEditorState& e = Editor();
  // Only a negative result is a failure. An empty store counts as read and leaves the choice below
  // 1, which the commands that need a symbol test for.
  if (LoadSymbolList(e.unit, e.kind) < 0) return false;
  const common::MasterDataState& md = common::MasterData();
  if (e.choice.number < 1 && md.symbolCount > 0) {
    e.choice.number = md.symbolList[0].number;
    memcpy(e.choice.name, md.symbolList[0].name, sizeof e.choice.name);
  }
  LoadCurrentSymbol(redraw);
  // Index and count are copied before the list is freed. The menus and the toolbar work from these
  // copies, so they hold until the list is read again.
  e.listIndex = CurrentListIndex();
  e.listCount = md.symbolCount;
  FreeSymbolList();
  return true;
}

// The window's combo 1111 of the manufacturer scope (kinds 4 and 5): the kind's manufacturer
// databases, the open one selected; disabled with at most one entry.
void FillMakerCombo(HWND window) {
  SymbolEditorState& e = Editor();
  if (!(e.scopeFlags & kScopeFlagManufacturer) || (e.kind != 4 && e.kind != 5)) return;
  common::MasterData().currentKind = e.kind;
  const int single = datascope::FillDataBaseScopeCombo(window);
  EnableWindow(GetDlgItem(window, kMakerList), single ? FALSE : TRUE);
  if (e.makerBrush) DeleteObject(e.makerBrush);
  // Grey goes with the disabled combo of a single database. Colour and brush are made from the
  // same value because WM_CTLCOLORSTATIC uses one behind the text and the other for the rest of
  // the control.
  e.makerColour = single ? RGB(0xD0, 0xD0, 0xD0) : RGB(0xD0, 0xE1, 0xE1);
  e.makerBrush = CreateSolidBrush(e.makerColour);
  // The slot is kept to tell a real change from choosing the same database again, the row to put
  // the selection back after Cancel.
  e.makerSlot = datascope::SelectedManufacturerSlot(window);
  e.makerRow = static_cast<int>(SendDlgItemMessageA(window, kMakerList, CB_GETCURSEL, 0, 0));
}

// 1111 chose another manufacturer database: the open symbol saved when asked (Cancel keeps the
// old database), the current-symbol record kept, the chosen database opened in its place (a
// failure closes the window) and its current symbol loaded.
void SwitchManufacturerDataBase(HWND window) {
  SymbolEditorState& e = Editor();
  if (!(e.scopeFlags & kScopeFlagManufacturer) || (e.kind != 4 && e.kind != 5)) return;
  const int slot = datascope::SelectedManufacturerSlot(window);
  if (slot < 0 || slot == e.makerSlot) return;
  DesignationWindowClear(0);
  DestroyRunningCommand();
  if (SymbolStoreEditable() && AskSaveChanges(3) == IDCANCEL) {
    // CB_SETCURSEL sends no CBN_SELCHANGE, so putting the old row back does not start another
    // switch.
    SendDlgItemMessageA(window, kMakerList, CB_SETCURSEL, static_cast<WPARAM>(e.makerRow), 0);
    return;
  }
  // Uses the state path of the old database and therefore has to come before the paths are built
  // anew below.
  SaveChoiceState(e.statePath, e.choice);
  common::MasterData().currentKind = e.kind;
  int write = 1;
  if (datascope::SelectQualifiedManufacturerDataBase(window, slot, &write) != 0) {
    // Posted and not sent, so the window closes only after this handler has returned.
    PostMessageA(window, WM_COMMAND, kCloseCommand, 0);
    return;
  }
  const datascope::ScopeComboState& combo = datascope::ScopeCombo();
  e.unit = combo.chosenUnit;
  // The field is cleared first and at most its size less 1 is copied, which leaves a closing zero
  // even behind a name that is too long.
  memset(e.maker, 0, sizeof e.maker);
  memcpy(e.maker, combo.chosenName, strnlen(combo.chosenName, sizeof e.maker - 1));
  // With folder "F\", maker "M" and base name "B" the state file becomes "F\M-B.Sta" and the
  // settings file "F\M-B.Ini".
  const std::string base = e.folder + FieldText(e.maker, sizeof e.maker) + "-" + SymbolStore(*e.entry).baseName;
  e.statePath = base + ".Sta";
  e.settingsPath = base + ".Ini";
  // The permission follows the newly opened database, so a switch can turn a writable editor into
  // a read-only one and back.
  SetSymbolEditPermission(write ? 1 : 0);
  e.makerSlot = slot;
  e.makerRow = static_cast<int>(SendDlgItemMessageA(window, kMakerList, CB_GETCURSEL, 0, 0));
  // Reset before loading, so nothing of the old database's choice remains when its successor has
  // no state file.
  e.choice = ResetChoiceState();
  LoadChoiceState(e.statePath, e.choice);
  if (!LoadListAndCurrentSymbol(1)) {
    PostMessageA(window, WM_COMMAND, kCloseCommand, 0);
    return;
  }
  UpdateSymbolEditorToolbar();
  ShowSymbolEditorTitle();
}

LRESULT Command(HWND window, WPARAM wParam, LPARAM lParam) {
  SymbolEditorState& e = Editor();
  const int id = LOWORD(wParam);
  // Clear (the designation window emptied, the running command stopped) and press around it.
  const auto pressed = [&](void (*action)(HWND)) {
    DesignationWindowClear(0);
    DestroyRunningCommand();
    PressedToolBar(id);
    action(window);
    EnabledToolBarAll();
    UpdateSymbolEditorToolbar();
  };
  switch (id) {
    case 102: ShowModuleAbout(window, Resources(), kModuleVersion); return 0;
    case 103: dialogmodule::OpenModuleHelpTopic(15 + e.kind); return 0;
    case 1003: pressed([](HWND) { SaveCurrentSymbol(); }); return 0;
    case 1642: ToggleColourBit(); return 0;
    case 13766:
    case 13767:
      DestroyRunningCommand();
      EnabledToolBarExact(id);
      StepCurrentSymbol(window, id == 13766 ? -1 : 1);
      EnabledToolBarAll();
      UpdateSymbolEditorToolbar();
      return 0;
    case 20010:
    case 20011:
    case 20012:
    case 20013:
      if (e.kind <= 2)
        if (ApplDllVezMu* host = Host())
          if (host->drawing_settings) {
            const double angle = id == 20011 ? -90.0 : id == 20012 ? 180.0 : id == 20013 ? 90.0 : 0.0;
            // 20010 is the unrotated position and clears both flags; the other three set them and
            // bring -90, 180 or 90 degrees.
            host->drawing_settings->rotationFlag = host->drawing_settings->rotationFlag2 = id == 20010 ? 0 : 1;
            host->drawing_settings->rotationAngle = angle;
            InvalidateRect(window, nullptr, TRUE);
            if (e.kind == 1) {
              host->drawing_settings->rotationFlag = host->drawing_settings->rotationFlag2 = 0;
              host->drawing_settings->rotationAngle = 0;
            }
          }
      return 0;
    case 20101: StepCurrentSymbol(window, 0); return 0;
    case 1640:
      if (!SymbolStoreEditable()) MessageBeep(0);
      else TakeOverSymbol(window);
      return 0;
    case 20117:
      // One id with two uses: kind 2 chooses the symbol's frame, while kind 1 falls through and
      // starts the rectangle tool. The other kinds leave the switch and, since the id is not in
      // kPassOn, end in DefWindowProcA.
      if (e.kind == 2) {
        if (!SymbolStoreEditable() || e.choice.number < 1) MessageBeep(0);
        else ChooseSymbolFrame(window);
        return 0;
      }
      [[fallthrough]];
    case 20115:
      if (e.kind != 1) break;
      // A number below 1 means that no symbol is current, so there is nothing to draw in.
      if (!SymbolStoreEditable() || e.choice.number < 1) {
        MessageBeep(0);
        return 0;
      }
      DesignationWindowClear(0);
      DestroyRunningCommand();
      if (id == 20117) StartFrameRectangleTool();
      else StartConnectionPointTool();
      return 0;
    case 20116:
    case 20114:
    case 20113:
    case 20118:
      if (e.kind != 1) break;
      if (!SymbolStoreEditable() || e.choice.number < 1) {
        MessageBeep(0);
        return 0;
      }
      DesignationWindowClear(0);
      DestroyRunningCommand();
      if (id == 20116) StartConnectionCaptionTool();
      else StartFrameCaptionTool(id == 20114 ? kCaption1 : id == 20113 ? kCaption2 : kCaption3);
      return 0;
    case 20120:
      if (e.kind != 4 && e.kind != 5) break;
      DesignationWindowClear(0);
      DestroyRunningCommand();
      EditArrangementSize(window);
      UpdateSymbolEditorToolbar();
      return 0;
    case kArticleCodeCommand:
      if (e.kind != 5) break;
      DestroyRunningCommand();
      EditBoardCostNumber(window);
      return 0;
    case kPlatePlanCommand:
    case kPlatePlanDeleteCommand:
      if (e.kind != 5) break;
      if (!SymbolStoreEditable()) {
        MessageBeep(0);
        return 0;
      }
      DestroyRunningCommand();
      // Both functions work on a tab of 2 and up. EditPlatePlan answers false on the front view,
      // and a false from either becomes a beep.
      if (id == kPlatePlanCommand ? !EditPlatePlan(window, Views().current) : !DeletePlatePlanOfView(Views().current))
        MessageBeep(0);
      return 0;
    case kArrangementNameCaptionCommand:
      if (e.kind != 4 && e.kind != 5) break;
      if (!SymbolStoreEditable()) {
        MessageBeep(0);
        return 0;
      }
      RunArrangementNameCaptionTool(ToolOwner());
      return 0;
    case 20121:
    case 20211:
    case 20119:
    case 20212:
      // IsArrangementTool decides which of these ids belong to the kind; the rest leave the
      // switch.
      if (!IsArrangementTool(id, e.kind)) break;
      if (!SymbolStoreEditable()) {
        MessageBeep(0);
        return 0;
      }
      RunArrangementTool(id, ToolOwner());
      return 0;
    case kViewButtonFirst:
    case kViewButtonFirst + 1:
    case kViewButtonFirst + 2:
    case kViewButtonFirst + 3:
      if (e.kind > 2) break;
      // The frame's view shown and worked in.
      DestroyRunningCommand();
      // The distance from the first button is the frame variant, so kViewButtonFirst + 2 shows and
      // edits variant 2.
      common::CurrentFrameVariant() = id - kViewButtonFirst;
      PlaceViewButtons(window, id - kViewButtonFirst);
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case 20102: pressed([](HWND w) { NewSymbol(w, 1); }); return 0;
    case 20103: pressed(ReplaceSymbolDrawing); return 0;
    case 20105:
      // Kind 1 has no inserting of drawings: the command is swallowed and not passed on.
      if (e.kind >= 2) pressed(InsertSymbolDrawing);
      return 0;
    case 20106: pressed(MoveSymbolInList); return 0;
    // Shares its function with 1641 below. The 1 belongs to the command that SetPopupMenuStates
    // enables only with edit permission, the 0 to the one that needs just a symbol.
    case 20107: pressed([](HWND w) { DeleteOrShowSymbolUsage(w, 1); }); return 0;
    case 1641: pressed([](HWND w) { DeleteOrShowSymbolUsage(w, 0); }); return 0;
    case 1643: pressed(AssignSymbolGroupsDlg); return 0;
    case 20108:
      // Does not go through pressed: the designation and the running command stay as they are
      // during renaming.
      PressedToolBar(id);
      RenameCurrentSymbol(window);
      EnabledToolBarAll();
      UpdateSymbolEditorToolbar();
      return 0;
    case 20112:
      // The identity of the qualified or maker database in the qualified scope, else the store data.
      DestroyRunningCommand();
      ShowStoreData(window);
      return 0;
    case 3205:
      // The qualification of the store's kind, after the question about the symbol's changes.
      if (AskSaveChanges(3) != IDCANCEL) SymbolQualificationCommand(window, e.kind, e.unit);
      return 0;
    case kCloseCommand:
      // DestroyWindow sends WM_DESTROY before it returns, so Destroy has run by the end of this
      // case.
      if (RunClosingSteps(true)) DestroyWindow(window);
      return 0;
    case 29007: InvalidateRect(window, nullptr, TRUE); return 0;
    case kLayerCombo:
      // The same control id serves two combos: in kind 2 a choice leads to the designation code
      // and needs edit permission, in kinds 4 and 5 it picks the write layer and does not.
      if (e.kind == 2) {
        if (HIWORD(wParam) == CBN_SELCHANGE && SymbolStoreEditable()) EditDesignationCode(window);
        return 0;
      }
      if (e.kind == 4 || e.kind == 5) {
        if (HIWORD(wParam) == CBN_SELCHANGE) ChooseArrangementLayer(window);
        return 0;
      }
      break;
    case 1108:
      // Kind 1 only stops its running command here; the other kinds leave the switch and reach the
      // host through the extra test for 1108 below.
      if (e.kind == 1) {
        DestroyRunningCommand();
        return 0;
      }
      break;
    case 1220:
      if (e.kind == 5) RunCabinetCostEntry(window);
      return 0;
    case 1231: CheckDataBaseCommand(window); return 0;
    case kMakerList:
      if (!(e.scopeFlags & kScopeFlagManufacturer) || (e.kind != 4 && e.kind != 5)) break;
      if (HIWORD(wParam) == CBN_SELCHANGE) SwitchManufacturerDataBase(window);
      return 0;
    default: break;
  }
  // 1108 lies just behind the range 1101 to 1107 of kPassOn and is therefore named here. Both
  // parameters go on unchanged, so the host also gets the notification code and the control.
  if (IsHostPassOnCommand(id) || id == 1108) {
    ApplDllVezMu* host = Host();
    return host && host->main_window ? SendMessageA(host->main_window, WM_COMMAND, wParam, lParam) : 0;
  }
  return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
}

// Used at the end of a normal session and for openings that failed; unitOpen tells whether a store
// had been opened by then. The owner may be null.
void CloseEditor(HWND owner, bool unitOpen) {
  SymbolEditorState& e = Editor();
  ApplDllVezMu* host = Host();
  if (e.accelerators) DestroyAcceleratorTable(e.accelerators);
  e.accelerators = nullptr;
  if (host) host->system_flags |= kSystemFlagBit1;
  // The unit of the qualified scope is not closed here, even when unitOpen is true.
  if (unitOpen && e.scope != datascope::kScopeQualified) DataBaseUnitClose(e.unit);
  if (owner) EnableWindow(GetDlgItem(owner, kScopeCombo), TRUE);
  if (host) {
    // The callbacks work on the editor's state, which is emptied just below, so the host must not
    // keep them.
    host->page_redraw_callback = nullptr;
    host->point_input_callback = nullptr;
  }
  e.window = nullptr;
  // Without an entry ColourBitSet is false, CanAddSymbol gives 0 and SetPopupMenuStates returns at
  // once.
  e.kind = -1;
  e.entry = nullptr;
  if (owner) {
    // Topmost and straight back again brings the owner in front of other windows without leaving
    // it there for good. The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE.
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(owner, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetNewHwnd(owner);
  }
}

const char kNoQualifiedCircuitText[] =
    "Nincs 'Min\xf5s\xedtett \xe1ramutas' szimb\xf3lum adatb\xe1zis\naz '%s' k\xf6nyvt\xe1rban!\nL\xe9trehozzunk egy \xfajat?";
const char kNoQualifiedSingleLineText[] =
    "Nincs 'Min\xf5s\xedtett egyvonalas' szimb\xf3lum adatb\xe1zis\naz '%s' k\xf6nyvt\xe1rban!\nL\xe9trehozzunk egy \xfajat?";
// Both limits belong to the accepted units; a number outside them counts as not opened.
constexpr int kLowestQualifiedUnit = 17;
constexpr int kHighestQualifiedUnit = 127;
constexpr char kStandardPrefix[] = "Zarvo-Standard-";

// The qualified scope: kinds 1..3 the certified symbol store of the system's maker (the owner
// installation may create a missing one), kinds 4 and 5 the chosen maker's database; the unit,
// both paths (without their endings), the permission and the scope flags. False: not opened.
bool OpenQualifiedStore(HWND owner) {
  SymbolEditorState& e = Editor();
  if (e.kind <= 3) {
    // Kinds 1 and 2 share code 0 and so the same store; kind 3 has code 1.
    const int code = e.kind == 3 ? 1 : 0;
    // Granted before the store is opened and taken back on the failing paths below. After success
    // the write flag of the second opening decides.
    SetSymbolEditPermission(1);
    if (OpenQualifiedDataBase_Symbol(owner, code) < kLowestQualifiedUnit) {
      if (IsQualifiedOwnerInstallation()) {
        char text[400];
        snprintf(text, sizeof text, e.kind == 3 ? kNoQualifiedSingleLineText : kNoQualifiedCircuitText, e.folder.c_str());
        // Even when a new store is created here the function goes on to return false, so the
        // editor does not open in this call.
        if (StrovanBoxQuestion(owner, nullptr, 0, text, 32, 4) == IDYES) CreateQualifiedDataBase(owner, e.kind);
      }
      SetSymbolEditPermission(0);
      return false;
    }
    int write = 1;
    const int unit = ReOpenQualifiedDataBase_Symbol(owner, code, &write);
    if (unit < kLowestQualifiedUnit || unit > kHighestQualifiedUnit) {
      SetSymbolEditPermission(0);
      return false;
    }
    e.unit = unit;
    // Kinds 1 and 2 keep separate state files for their current symbol, but share one settings
    // file below.
    e.statePath = e.folder + kStandardPrefix + (e.kind == 1 ? "Keretek" : e.kind == 2 ? "Radadevo" : "Egyvonal");
    e.settingsPath = e.folder + kStandardPrefix + (e.kind == 3 ? "Egyvonal" : "Radadevo");
    SetSymbolEditPermission(write ? 1 : 0);
    e.scopeFlags = kScopeFlagQualified;
    e.versionCode = e.titleVersion = 2;
    return true;
  }
  char maker[25] = {0};
  const int unit = OpenManufacturerStore(owner, SymbolStore(*e.entry), e.folder, maker);
  // On success the permission is not set here and stays as it stands after OpenManufacturerStore.
  if (unit <= 0) {
    SetSymbolEditPermission(0);
    return false;
  }
  e.unit = unit;
  memcpy(e.maker, maker, sizeof e.maker);
  const std::string base = e.folder + FieldText(maker, sizeof maker) + "-" + SymbolStore(*e.entry).baseName;
  e.statePath = e.settingsPath = base;
  e.scopeFlags = kScopeFlagManufacturer;
  e.versionCode = e.titleVersion = e.kind == 5 ? 5 : 2;
  return true;
}

// Opens the store of the kind in scope 0..2 (creating it after message 202); false when it did not open.
bool OpenStore(HWND owner) {
  SymbolEditorState& e = Editor();
  const StoreKind& store = SymbolStore(*e.entry);
  const int write = datascope::Scope().current;
  common::MasterData().currentKind = e.kind;
  // Given before the opening, so that the missing file can be handled by the result below, which
  // is the same code with a minus sign.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int result = OpenMasterDataFile(e.unit, e.folder.c_str(), e.kind, store.baseName, store.signature, write);
  // Creating is offered only when the scope is open for writing. Otherwise a missing file is a
  // failure like any other negative result.
  if (result == -TABULON_ERROR_MISSING_FILE && write) {
    if (StrovanBoxQuestion(owner, Resources(), 202, store.baseName, 32, 4) != IDYES) return false;
    result = CreateMasterDataFile(e.unit, e.folder.c_str(), store.baseName, store.levels, store.signature);
    if (result < 0) {
      CloseDataBaseUnitQuiet(e.unit);
      return false;
    }
    // A new store starts at the current level, 5 for kind 5 and 2 for the others, so the rewriting
    // of the signature further down does not run for it.
    common::MasterData().versionLevel = e.kind == 5 ? 5 : 2;
  } else if (result < 0) {
    return false;
  }
  if (write) SetSymbolEditPermission(1);
  e.versionCode = e.titleVersion = common::MasterData().versionLevel;
  if (SymbolStoreEditable()) {
    int count = 0;
    // Six or more segments in element 1 of level 0, or a failed count, make the store read-only;
    // with five it stays writable.
    if (DataBaseGetSegmens(e.unit, 0, 1, &count, nullptr, 0) < 0 || count >= 6) SetSymbolEditPermission(0);
  }
  const int current = e.kind == 5 ? 5 : 2;
  // A writable store of another level gets the signature and the level of today. A read-only one
  // is left alone and keeps its own number.
  if (SymbolStoreEditable() && e.titleVersion != current) {
    DataBaseNameWrite(e.unit, 0, 1, store.signature);
    e.titleVersion = e.versionCode = current;
  }
  return true;
}

}  // namespace

std::string CabinetViewName(int view) {
  // Views 2 to 13 are the named ones and lie at index 0 to 11: view 2 reads viewNames[0] and view
  // 13 reads viewNames[11]. The two tests keep other numbers away from the array.
  if (view <= 1) return "El\xf5l n\xe9zet";
  if (view > 13) return "????";
  const char* name = Editor().viewNames[view - 2];
  // strnlen stops at the end of the field, so a name that fills it without a closing zero is read
  // correctly.
  return std::string(name, strnlen(name, sizeof Editor().viewNames[0]));
}

SymbolEditorState& Editor() {
  // There is one state for the whole module, so one editor can be open at a time. Opening assigns
  // a fresh value to the same object, which keeps references to it valid.
  static SymbolEditorState editor;
  return editor;
}

bool ColourBitSet() {
  const Ond* ond = Application();
  const SymbolEditorState& e = Editor();
  return ond && e.entry && (ond->module_colour_bits & static_cast<uint32_t>(e.entry->colourBit)) != 0;
}

std::string SymbolModuleText(int id, const char* fallback) {
  char text[200] = {0};
  // A missing or empty text gives the fallback, and a text longer than 199 characters is cut.
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) <= 0) return fallback;
  return text;
}

bool SymbolStoreEditable() {
  const Ond* ond = Application();
  const ApplDllVezMu* host = Host();
  // Both flags have to be set, the module's and the host's; clearing either one makes the store
  // read-only.
  return ond && host && ond->edit_permission != 0 && host->plan_writable != 0;
}

void SetSymbolEditPermission(int permission) {
  // Sets the two flags SymbolStoreEditable reads together, so that the module and the host do not
  // disagree.
  if (Ond* ond = Application()) ond->edit_permission = permission;
  if (ApplDllVezMu* host = Host()) host->plan_writable = permission;
}

void CheckCabinetViewsChanged() {
  // Only ever raises the flag. An unchanged set of views does not clear a change noted earlier.
  SymbolEditorState& e = Editor();
  // A cabinet's named views keep their drawings and their list beside the front view's.
  if (e.kind == 5 && e.loaded && AnyViewChanged()) e.ArrangementChanged = true;
}

bool AnySymbolChange() {
  // More than a query: it first gathers the marks of the drawing buffers and the cabinet views
  // into the editor's flags, so code that needs current flags has to call it and not read them
  // directly.
  SymbolEditorState& e = Editor();
  // The host's own drawing commands mark the store they drew into; that is a change of the
  // symbol's drawing too.
  if (e.kind >= 2 && DrawBuffers().held && DrawBuffers().state.changed) e.SymbolGraphicsChanged = true;
  CheckCabinetViewsChanged();
  return e.SymbolGraphicsChanged || e.SymbolDataChanged || e.ArrangementChanged;
}

int AskSaveChanges(int mode) {
  SymbolEditorState& e = Editor();
  // Without a change or without permission the answer is IDNO and no box appears, so callers need
  // to test only for IDCANCEL.
  if (!AnySymbolChange() || !SymbolStoreEditable()) return IDNO;
  const std::string title = SymbolTitleText(e.choice.number);
  // Mode 3 asks with Cancel; any other value asks without it.
  const int answer = StrovanBoxQuestion(e.window, Resources(), 102, title.c_str(), 32, mode == 3 ? 3 : 4);
  if (answer == IDYES) SaveCurrentSymbol();
  return answer;
}

bool IsHostPassOnCommand(int id) {
  for (const Range& r : kPassOn)
    if (id >= r.from && id <= r.to) return true;
  return false;
}

int ChooseSymbolInEditor(HWND window, int captionText) {
  SymbolEditorState& e = Editor();
  SymbolSelection& s = Selection();
  ApplDllVezMu* host = Host();
  if (host) host->point_input_callback = nullptr;
  s.kind = e.kind;
  s.unit = e.unit;
  s.choice = &e.choice;
  // The dialog counts the scopes in another order: the editor's 2, 0 and 1 become 0, 1 and 2, and
  // anything else becomes 3.
  s.currentScope = e.scope == 2 ? 0 : e.scope == 0 ? 1 : e.scope == 1 ? 2 : 3;
  char caption[200] = {0};
  LoadStringA(Resources(), static_cast<UINT>(captionText), caption, sizeof caption);
  s.caption = caption;
  ResetSymbolListColours();
  // A cabinet is chosen with one of its views.
  s.viewChoice = e.kind == 5;
  ViewsWindow().chosen = 0;
  const int chosen = SelectSymbolDlg(window, 0);
  // The selection record is shared, so the view choice is switched off again for its next user.
  s.viewChoice = false;
  if (host) host->point_input_callback = nullptr;
  return chosen;
}

int CanAddSymbol() {
  const SymbolEditorState& e = Editor();
  if (!SymbolStoreEditable() || !e.entry) return 0;
  // The limit is the largest number of symbols allowed, so a list that has reached it gives 0.
  return e.listCount < e.entry->mostSymbols ? 1 : 0;
}

void UpdateSymbolEditorToolbar() {
  const SymbolEditorState& e = Editor();
  // Reads the stored count and index, so it has to be called after any step that changes the list,
  // the current symbol or the permission.
  const int n = e.listCount;
  const int i = e.listIndex;
  const bool edit = SymbolStoreEditable();
  // The second argument is true for greyed, the reverse of the menu helpers in this code.
  DisabledToolBar(13766, i < 1);
  DisabledToolBar(13767, i + 1 >= n);
  DisabledToolBar(20102, !CanAddSymbol());
  DisabledToolBar(1640, !edit);
  for (int id : {20103, 20105, 20106}) DisabledToolBar(id, n < 2 || !edit);
  DisabledToolBar(1641, n < 1 || e.kind == 5);
  for (int id : {20107, 20108}) DisabledToolBar(id, n < 1 || !edit);
  if (e.kind == 1)
    for (int id = 20113; id <= 20118; ++id) DisabledToolBar(id, n < 1 || !edit);
  SetMainSTROVANPageBars(CanAddSymbol(), i > 0, i + 1 < n);
  UpdateEditorMenus();
}

void UpdateEditorMenus() {
  const SymbolEditorState& e = Editor();
  const bool edit = SymbolStoreEditable();
  if (e.kind != 1) {
    CheckModulRootBars(edit ? 0 : 1);
    for (int id : {1001, 1003, 1007, 11010, 610, 615, 32032, 612, 613, 614}) DisabledSTROVANToolBar(id, 1);
  }
  DisabledSTROVANToolBar(1640, edit ? 0 : 1);
  HMENU bar = e.window ? GetMenu(e.window) : nullptr;
  // Without a window, or with a window that has no menu, the toolbar part above is all that is
  // done.
  if (!bar) return;
  const auto byId = [](HMENU menu, int id, bool on) {
    if (menu) EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  const auto byPosition = [](HMENU menu, int at, bool on) {
    if (menu) EnableMenuItem(menu, static_cast<UINT>(at), MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  };
  // EnableMenuItem by command also searches the sub-menus, so the bar is enough to reach these
  // items.
  for (int id : {20102, 20103, 20105, 20106, 20107, 20108, 1003, 1640}) byId(bar, id, edit);
  if (e.kind == 1) {
    // The frame's own menus only while a frame is current.
    for (int at = 1; at <= 6; ++at) byPosition(bar, at, e.choice.number >= 1);
    // Greying items of the bar itself becomes visible only when the bar is drawn again.
    DrawMenuBar(e.window);
    return;
  }
  std::vector<int> kindItems;
  if (e.kind == 2) kindItems = {20117};
  if (e.kind == 4) kindItems = {20210, 20211, 20212, 20119, 20121};
  if (e.kind == 5) kindItems = {20210, 20212};
  for (int id : kindItems) byId(bar, id, edit);
  // The sub-menus are taken by zero-based position, and some of their items as well. Adding or
  // moving an entry in the menu resource of kinds 2 to 5 shifts what these numbers reach.
  HMENU draw = GetSubMenu(bar, 3);
  for (int id : {303, 305, 626, 307, 501, 502, 308, 310, 513, 309, 624, 637, 19081, 19082}) byId(draw, id, edit);
  for (int at : {1, 4, 5, 19, 20, 21}) byPosition(draw, at, edit);
  HMENU fifth = GetSubMenu(bar, 4);
  for (int at = 10; at <= 15; ++at) byPosition(fifth, at, edit);
  byId(fifth, 390, edit);
  HMENU seventh = GetSubMenu(bar, 6);
  for (int id : {323, 324, 325, 512, 326, 327, 328}) byId(seventh, id, edit);
  DrawMenuBar(e.window);
}

LRESULT CALLBACK SymbolEditorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SymbolEditorState& e = Editor();
  switch (message) {
    case WM_CREATE:
      SetFocus(window);
      return 0;
    case WM_COMMAND:
      return Command(window, wParam, lParam);
    case WM_CLOSE:
      if (RunClosingSteps(false)) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      Destroy();
      return 0;
    case WM_PAINT:
      // Windows would keep sending WM_PAINT if the area were not validated. The drawing itself
      // waits until a symbol is loaded.
      ValidateWindowPaint(window);
      if (e.loaded) WindowRedrawExt();
      return 0;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // Menus are sorted out first, since their items do not come from a control. What is neither
      // a menu nor the maker list is drawn as a view button, whose pressed state is kept in its
      // user data.
      if (item->CtlType == ODT_MENU) {
        MenuBarOwnerDraw(item);
      } else if (item->CtlID == kMakerList) {
        datascope::DrawDataBaseScopeItem(item);
      } else if (item->hwndItem) {
        DrawViewButton(*item, GetWindowLongA(item->hwndItem, GWL_USERDATA) != 0);
      }
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlType == ODT_MENU) MeasureMenuBar(item);
      else if (item->CtlID == kMakerList) item->itemHeight = 18;
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (!e.makerBrush || (id != kMakerFrame && id != kMakerLabel)) return DefWindowProcA(window, message, wParam, lParam);
      SetBkColor(reinterpret_cast<HDC>(wParam), e.makerColour);
      // Windows goes on using the brush after the return, which is why it is kept in the state and
      // not made for each message.
      return reinterpret_cast<LRESULT>(e.makerBrush);
    }
    case WM_MOVE:
      // The window is created without a sizing frame, so following its moves is enough.
      PlaceHostDrawingArea(window);
      return 0;
    case WM_INITMENUPOPUP:
      SetPopupMenuStates(reinterpret_cast<HMENU>(wParam), LOWORD(lParam));
      return 0;
    case WM_UNINITMENUPOPUP:
      RemovePlateCutOutEntries(window, reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_SETCURSOR:
    case WM_TIMER:
    case WM_MOUSEACTIVATE:
      return EditorWindowTipMessage(&EditorTips(), window, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        dialogmodule::OpenModuleHelpTopic(15 + e.kind);
        // Returning here keeps F1 from the host; the help topics of kinds 1 to 5 are 16 to 20.
        return 0;
      }
      return HandToHost(window, message, wParam, lParam);
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(15 + e.kind);
      return 0;
    case WM_CHAR:
      // Swallowed, as the host gets the keys through WM_KEYDOWN.
      return 0;
    default:
      // The double clicks of the right and middle buttons, 518 and 521, are not among these and go
      // to DefWindowProcA.
      if (IsHostInputMessage(message)) return HandToHost(window, message, wParam, lParam);
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

int OpenSymbolDataBaseEditor(HWND owner, int kind) {
  const SymbolKind* entry = FindSymbolKind(kind);
  // An unknown kind returns before any state, flag or control has been touched, so there is
  // nothing to undo.
  if (!entry) return 0;
  SymbolEditorState& e = Editor();
  e = SymbolEditorState();
  e.kind = kind;
  e.entry = entry;
  e.scope = Scope();
  e.folder = FieldText(State().scopeFolder, sizeof State().scopeFolder);
  e.level = entry->level;
  e.unit = SymbolStore(*entry).unit;
  // Read-only until the store has been opened; OpenStore and OpenQualifiedStore raise the
  // permission.
  SetSymbolEditPermission(0);
  ApplDllVezMu* host = Host();
  if (host) host->system_flags &= ~kSystemFlagBit1;
  e.statePath = e.folder + SymbolStore(*entry).stateBase;
  e.settingsPath = e.folder + entry->settingsBase;
  EnableWindow(GetDlgItem(owner, kScopeCombo), FALSE);
  State().openKind = kind;
  // Its destructor resets openKind on all the return paths below, so they need not do it
  // themselves.
  struct OpenKindReset {
    ~OpenKindReset() { State().openKind = kNoEditor; }
  } reset;
  if (e.scope == datascope::kScopeQualified) {
    if (!OpenQualifiedStore(owner)) {
      CloseEditor(owner, false);
      return 0;
    }
  } else {
    e.scopeFlags = e.scope == 0 ? kScopeFlagWorkspace : e.scope == 1 ? kScopeFlagCentral : kScopeFlagProject;
    if (!OpenStore(owner)) {
      CloseEditor(owner, false);
      return 0;
    }
  }
  // The endings are added here because both opening functions leave the paths without them;
  // SwitchManufacturerDataBase adds its own.
  e.statePath += ".Sta";
  e.settingsPath += ".Ini";
  if (host) host->host_flags &= ~2;
  e.choice = ResetChoiceState();
  LoadChoiceState(e.statePath, e.choice);
  if (!RegisterEditorClass()) {
    CloseEditor(owner, true);
    return 0;
  }
  // Set before the window exists, because WM_DESTROY clears it and the loop below depends on it.
  e.running = true;
  const RECT r = EditorRectangle(kind, e.scope == datascope::kScopeQualified);
  // The window is created only when the buffers are there, so a failure of either shows as a null
  // window and is cleaned up in one place.
  if (CreateSymbolDrawBuffers()) {
    HMENU menu = LoadMenuA(Resources(), entry->menu);
    e.window = CreateWindowExA(0, kWindowClass, kWindowClass, WS_BORDER | WS_SYSMENU, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, owner, menu, Resources(), nullptr);
    SetNewHwnd(e.window);
  }
  if (!e.window) {
    FreeSymbolDrawBuffers();
    e.running = false;
    UnregisterClassA(kWindowClass, Resources());
    CloseEditor(owner, true);
    return 0;
  }
  LoadEditorApplicationState();
  LoadStringA(Resources(), static_cast<UINT>(entry->titleText), e.titleText, sizeof e.titleText);
  SetWindowTextA(e.window, e.titleText);
  ShowWindow(e.window, SW_SHOW);
  UpdateWindow(e.window);
  if (host && host->command_window) *host->command_window = e.window;
  if (host && kind <= 2) {
    if (host->drawing_settings) {
      host->drawing_settings->rotationFlag = host->drawing_settings->rotationFlag2 = 0;
      host->drawing_settings->rotationAngle = 0;
    }
    host->page_redraw_callback = RedrawFrame;
  }
  if (host && (kind == 4 || kind == 5)) host->page_redraw_callback = RedrawArrangement;
  if (host && kind == 1 && host->drawing_settings) {
    // Taken after LoadEditorApplicationState, so these are the values it left; Destroy writes them
    // back.
    e.savedPointMode = host->drawing_settings->pointMode;
    e.savedSteps[0] = host->drawing_settings->gridStepX;
    e.savedSteps[1] = host->drawing_settings->gridStepY;
    host->drawing_settings->pointMode = 1;
    host->drawing_settings->gridStepX = host->drawing_settings->gridStepY = 5.0;
  }
  CreateEditorControls(e.window, kind, (e.scopeFlags & (kScopeFlagQualified | kScopeFlagManufacturer)) != 0);
  if (kind == 5) {
    CreateViewStrip(e.window);
    // Called after the strip has been created, since it also puts the strip in its place.
    PlaceHostDrawingArea(e.window);
  }
  FillMakerCombo(e.window);
  RegisterEditorTooltips(e.window);
  // An empty drawing shows the whole symbol sheet.
  if (!FitViewToDrawing(2.5, 2.5)) SetDrawingSize();
  e.accelerators = LoadAcceleratorsA(Resources(), "Szimbol");
  CheckSTROVANMenu(0, 0, kind == 1 ? 14 : 12);

  // Posted, so that the loop below receives it and the window goes through its normal closing
  // steps.
  if (!LoadListAndCurrentSymbol(0)) PostMessageA(e.window, WM_CLOSE, 0, 0);
  UpdateSymbolEditorToolbar();
  if (host && kind != 1) host->host_flags &= ~8;

  MSG msg;
  // The flag is tested before GetMessageA, so the loop ends right after WM_DESTROY and does not
  // wait for one more message. No window is named, which keeps the other windows of the thread
  // served as well.
  while (e.running && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!e.accelerators || !TranslateAcceleratorA(e.window, e.accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  UnregisterClassA(kWindowClass, Resources());
  if (host && !(host->host_flags & 8)) host->host_flags |= 8;
  CloseEditor(owner, true);
  if (host) host->host_flags |= 2;
  // The 1 tells that an editor was open and has been closed; the failures above return 0.
  return 1;
}

}  // namespace datora

/*
 * Runs a window of its own in which the host program draws and edits the arrangement picture of a
 * device type or of one nominal datum. EditArrangementPicture lends the host's command window,
 * redraw callback and command state to this window, loads the picture, runs a message loop until
 * WM_DESTROY clears the running flag, and then hands everything back. What is edited has two
 * halves with separate change tests: the arrangement record is compared with a reference copy, the
 * drawing carries a flag in the shared draw buffers. Saving writes just the halves that changed.
 * The window procedure passes drawing commands, keys and mouse messages on to the host and handles
 * the module's own commands itself.
 */
#include "devices/arrangement_editor.h"

#include <math.h>
#include <algorithm>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "arrangement/arrangement_size.h"
#include "arrangement/arrangement_tools.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "devices/arrangement_pictures.h"
#include "devices/arrangement_take_over.h"
#include "devices/device_lists.h"
#include "devices/device_tree.h"
#include "devices/symbol_tool_steps.h"
#include "devices/type_window_defaults.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr char kWindowClass[] = "TypeCreate";
constexpr int kLayerList = 1511;
constexpr int kSizeButton = 20120;
constexpr int kSizeTip = 819;
constexpr int kHelpWindow = 4;
constexpr int kHelpTopic = 108;
constexpr int kModuleMenuItem = 17;  // the module menu item and tool-bar group of the window
constexpr int kOwnerDrawMenu = 12;   // the central library's menu table of the module's drawing window
constexpr int kControlRowHeight = 24;  // the layer list and the size button along the bottom
// Capacity of a stored drawing including its prefix, so the drawing itself has
// DC_STORE_PREFIX_BYTES less. The static block in PlaceArrangementDrawingBlock has the same size.
constexpr int kPictureBytes = 128000;
// Put into the changed flag when the buffers are made. It differs from kDrawingChanged, so a
// window without a loaded picture does not count as changed; LoadPicture replaces it with 0.
constexpr uint8_t kBuffersMade = 255;
constexpr uint8_t kDrawingChanged = 1;
constexpr int kArrangementKind = 4;  // the editor's symbol kind while the window lives
constexpr int32_t kCommandRunningBit = 0x80;  // of the host's command-state bits

// The arrangement record as loaded or last saved; the work record differs from it once the
// outline, the sizes or the mounting points were changed.
ArrangementRecord& ReferenceRecord() {
  // LoadPicture and a successful record write in SaveArrangementPicture refresh this copy. Any
  // other code that stores the work record has to do the same, or the window goes on asking to
  // save.
  static ArrangementRecord record;
  return record;
}

// Asked anew at each menu opening, edit command and save rather than kept from the opening of the
// window.
bool CanEdit() { return DeviceEditPermission(); }

// The colour option of the window is the arrangement symbols' bit of the application record's
// colour word, which the symbol editor switches too.
constexpr uint32_t kColourBit = 4;
// Without an application record the option counts as off, which makes the window use the host's
// own colours.
bool EditorColoursOn() {
  const Ond* ond = Application();
  return ond && (ond->module_colour_bits & kColourBit) != 0;
}

ToolTipSet& EditorTips() {
  static ToolTipSet tips;
  return tips;
}

// Compares bytes, not fields: a value changed and then set back counts as unchanged, while a
// difference in padding counts as a change. Copying the whole record, as LoadPicture does, keeps
// the two comparable.
bool RecordChanged() {
  return memcmp(&ReferenceRecord(), &common::CurrentArrangement(), sizeof(ArrangementRecord)) != 0;
}

// Tests for exactly 1, so both 0 and the 255 of freshly made buffers mean unchanged.
bool DrawingChanged() { return DrawBuffers().state.changed == kDrawingChanged; }

// For fixed-size text fields, which may be filled to the last byte with no terminator. The length
// stops at the first zero or at size, whichever comes first.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Level, element, record and drawing segments of the edited picture.
struct Target {
  int level, element, recordSegment, drawingSegment;
};
// A type's picture lies at level 3 in segments 9 and 10, a nominal datum's at level 4 in 7 and 8.
// The selection is read on each call, so loading and saving meet the same element only while the
// selection stays put; the calling dialog is disabled meanwhile.
Target EditedTarget() {
  const DeviceSelectionRecord& s = DeviceTree().selection;
  if (ArrangementEditor().forType) return {3, s.deviceType, 9, 10};
  return {4, s.nominal, 7, 8};
}

// The picture and its record into the sheet store and the work record; the drawing unchanged.
void LoadPicture() {
  SymbolDrawBuffers& b = DrawBuffers();
  const Target t = EditedTarget();
  const int unit = DeviceTree().unit;
  // Emptied before the read, so a missing element, a failed read or a segment no longer than the
  // prefix leaves an empty drawing with usedLength 0 and nothing of the previous picture.
  b.state = DrawStoreHeader{};
  int length = 0;
  if (b.data && t.element >= 1 &&
      DataBaseSegmensRead(unit, t.level, t.element, t.drawingSegment, b.data, kPictureBytes, &length) >= 0 &&
      length > DC_STORE_PREFIX_BYTES)
    b.state.usedLength = length - DC_STORE_PREFIX_BYTES;
  // A picture without a stored record starts from the arrangement dialog's work record (the empty
  // record of a new picture).
  if (HasStoredPicture(unit, t.level, t.element, t.recordSegment, t.recordSegment))
    ReadArrangementRecordSyncView(unit, t.level, t.element, t.recordSegment);
  else
    SyncViewWithArrangement();
  // Has to follow the filling of the work record by either branch; taken earlier, the picture
  // would open as already changed.
  ReferenceRecord() = common::CurrentArrangement();
  b.state.changed = 0;
}

// Adapter to the host's redraw callback type; the device context handed in is not used.
void ArrangementRedraw(HDC) { ElrendezesFeluletRajz(); }

// The host's settings into the settings file, and the module's tools handed back.
void StoreSettings() {
  // Runs while the window and its buffers still exist. Without edit permission the settings file
  // stays untouched, but the tools are handed back all the same.
  ArrangementEditorState& e = ArrangementEditor();
  if (CanEdit()) {
    if (const Ond* ond = Application()) ShowEditorColoursForSaving(ond->module_colour_bits, kColourBit, e.editorColourSet);
    // In a project database the settings file carries the project's fonts, colours and widths.
    if (Scope() == datascope::kScopeProject) ModuleToHostDisplayBlock();
    SaveApplicationState(e.settingsPath.c_str(), 1);
  }
  // From here on the counterpart of the set-up in EditArrangementPicture: the menu item checked
  // there with kModuleMenuItem is reset with -1, and the main drawing function set there to 1 goes
  // back to null.
  dialogmodule::UpdateModulRootBars();
  CheckSTROVANMenu(0, 0, -1);
  CloseAllBarsGroupModul(kModuleMenuItem);
  SetMainGrafikFunkction(nullptr);
  DisabledAllNonFunkcionTool();
  dialogmodule::LockMainToolBarButtons(1);
}

// The host draws in the window's client area above the row of the layer list and size button.
void PlaceDrawingArea(HWND window) {
  ApplDllVezMu* host = Host();
  if (!host || !window) return;
  RECT client = {}, frame = {};
  GetClientRect(window, &client);
  GetWindowRect(window, &frame);
  // With a client area 600 high the drawing ends at 576. In a window lower than the control row
  // the bottom stops at the top, so the rectangle is empty and never turned upside down.
  client.bottom = std::max<LONG>(client.top, client.bottom - kControlRowHeight);
  // view_rect is in client coordinates, window_rect in screen coordinates. The second goes stale
  // whenever the window moves, which is why WM_MOVE calls this method again.
  host->view_rect = client;
  host->window_rect = frame;
  SetCursorRect(host->cursor_rect_value);
}

// The layer list had the focus last: a mouse move or key over the drawing gives it back to the
// window, whose keys the host's drawing commands read.
bool& LayerListFocused() {
  static bool focused = false;
  return focused;
}
void TakeFocusBack(HWND window) {
  ArrangementEditorState& e = ArrangementEditor();
  if (!LayerListFocused()) return;
  // An open drop-down keeps the focus: taking it away would close the list under the user's choice
  // as soon as the mouse crossed the drawing.
  if (e.layerList && SendMessageA(e.layerList, CB_GETDROPPEDSTATE, 0, 0)) return;
  LayerListFocused() = false;
  SetFocus(window);
}

// The size button stays pressed while its dialog is open; a second press meanwhile does nothing.
void RunSizeDialog(HWND window) {
  // The dialog's result is not looked at. An accepted change shows as a difference between the
  // work record and the reference copy, which the menu and the closing question test.
  ArrangementEditorState& e = ArrangementEditor();
  static bool open = false;
  if (open) return;
  open = true;
  DestroyRunningCommand();
  if (e.sizeButton) SendMessageA(e.sizeButton, BM_SETSTATE, TRUE, 0);
  // The dialog works on a copy of the record; without edit permission it only shows it.
  EditArrangementDimensions(window, common::CurrentArrangement(), CanEdit(), nullptr);
  if (e.sizeButton) SendMessageA(e.sizeButton, BM_SETSTATE, FALSE, 0);
  EnabledToolBarAll();
  open = false;
}

// An answer of Cancel leaves the window as it is. The settings have to be stored before
// DestroyWindow, because WM_DESTROY frees the buffers and may restore the host's colours.
void CloseWindow(UINT buttons) {
  ArrangementEditorState& e = ArrangementEditor();
  if (AskSaveArrangementPicture(buttons) == IDCANCEL) return;
  StoreSettings();
  DestroyWindow(e.window);
}

// The position is the index of the opened popup in its parent menu, so reordering the top-level
// menus of the resource means changing the numbers tested here.
void OnMenuOpen(HMENU menu, int position) {
  const bool edit = CanEdit();
  auto enable = [&](int id, bool on) { EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  if (position == 0) {
    enable(1003, edit && (DrawingChanged() || RecordChanged()));
    for (int id : {20103, 20105, 20122, 20123, 20211, 20119, 20121, 20210, 20212}) enable(id, edit);
  } else if (position == 1) {
    CheckMenuItem(menu, 1642, MF_BYCOMMAND | (EditorColoursOn() ? MF_CHECKED : MF_UNCHECKED));
  } else if (position == 4) {
    // The edit menu: no repeat item; undo and redo as the host has them; paste while the host's
    // clipboard holds data; the commands on designated elements while there are some.
    DeleteMenu(menu, 1015, MF_BYCOMMAND);
    enable(1005, Is_Undo_Command(1) != 0);
    enable(1006, Is_Undo_Command(2) != 0);
    const bool clipboard = IsDataInBaseClipboard() != 0;
    enable(8003, clipboard && edit);
    enable(8004, clipboard && edit);
    const bool designated = GetDesignationElemNumber() > 0;
    // The one command on designated elements that is open without edit permission; the loop below
    // asks for both.
    enable(8001, designated);
    for (int id : {8002, 8005, 8006, 8007, 8008}) enable(id, designated && edit);
  }
}

// The arrangement tools work for this window on the arrangement kind; the window tells a changed
// record from its reference copy.
ArrangementToolOwner ToolOwner() { return {ArrangementEditor().window, kArrangementKind, nullptr}; }

bool RegisterEditorClass() {
  WNDCLASSA c = {};
  c.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  c.lpfnWndProc = ArrangementEditorWndProc;
  c.hInstance = Resources();
  c.hIcon = LoadIconA(Resources(), "ZarvoWin");
  c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  c.lpszClassName = kWindowClass;
  // Registration fails when a class of this name is still registered from an earlier run. Removing
  // it and trying once more clears that; if the second try fails too, EditArrangementPicture opens
  // no window and returns 0.
  if (RegisterClassA(&c)) return true;
  UnregisterClassA(kWindowClass, Resources());
  return RegisterClassA(&c) != 0;
}

}  // namespace

// The single state shared by all functions here. EditArrangementPicture resets it at each start,
// so nothing in it outlives the next opening.
ArrangementEditorState& ArrangementEditor() {
  static ArrangementEditorState state;
  return state;
}

// The three buffers are emptied first, so the caller gets valid strings even when there is no
// nominal list or the selected element is not in it.
void CurrentNominalValues(char values[3][64]) {
  for (int j = 0; j < 3; ++j) values[j][0] = 0;
  const DeviceTreeState& t = DeviceTree();
  const int row = t.nominals ? RowOfElement(kNominals, t.selection.nominal) : -1;
  if (row < 0) return;
  // One byte longer than the field and zeroed, because the stored text may use every byte and
  // bring no terminator of its own.
  char text[kDeviceNominalTextBytes + 1] = {0};
  memcpy(text, t.nominals->entries[row].text, kDeviceNominalTextBytes);
  SplitNominalValues(text, values[0], values[1], values[2]);
}

// Covers the second and third values; the first is FirstNominalValue's. A value whose label is
// empty or "?" is left out: labels "A", "B", "?" with values 10, 20, 30 give ", B=20".
std::string NominalValueTail() {
  const DeviceTreeState& t = DeviceTree();
  char values[3][64];
  CurrentNominalValues(values);
  std::string tail;
  for (int j = 1; j < 3; ++j) {
    const std::string label = Field(t.storedLabels[j], sizeof t.storedLabels[j]);
    if (label.empty() || label == "?") continue;
    tail += ", " + label + "=" + values[j];
  }
  return tail;
}

namespace {
std::string FirstNominalValue() {
  const DeviceTreeState& t = DeviceTree();
  char values[3][64];
  CurrentNominalValues(values);
  return Field(t.storedLabels[0], sizeof t.storedLabels[0]) + "=" + values[0];
}
std::string TypeName() {
  const DeviceSelectionRecord& s = DeviceTree().selection;
  return Field(s.typeName, sizeof s.typeName);
}
}  // namespace

// The accented letters are single bytes for the ANSI window calls. A hex escape takes in every hex
// digit after it, so when editing such a text, split the literal if a digit or a letter from a to
// f would follow.
std::string ArrangementEditorTitle(bool forType) {
  if (forType) return "K\xe9sz\xfcl\xe9k t\xedpus elrendez\xe9si k\xe9pe: " + TypeName();
  return "K\xe9sz\xfcl\xe9k n\xe9vleges adat elrendez\xe9si k\xe9pe: " + TypeName() + ", " + FirstNominalValue() +
         NominalValueTail();
}

std::string ArrangementSaveQuestion(bool forType) {
  const std::string head = forType ? "A k\xe9sz\xfcl\xe9k t\xedpus: " + TypeName()
                                   : "K\xe9sz\xfcl\xe9k t\xedpus: " + TypeName() + "\nN\xe9vleges adat: " +
                                         FirstNominalValue() + NominalValueTail();
  return head + "\nelrendez\xe9si k\xe9pe megv\xe1ltozott!\nLementi?";
}

// Both sides follow from the host's height alone. For 1024 x 768 the width is floor(573.44) = 573,
// the height 576, the left edge 512 - 286 = 226 and the top floor(38.4) = 38. In a host narrower
// than the computed width the left edge becomes negative.
RECT ArrangementEditorPlace(int hostWidth, int hostHeight) {
  const int width = static_cast<int>(floor(hostHeight * 0.56 * 4 / 3));
  const int height = static_cast<int>(floor(hostHeight * 0.75));
  RECT r;
  r.left = hostWidth / 2 - width / 2;
  r.top = static_cast<int>(floor(hostHeight * 0.05));
  r.right = r.left + width;
  r.bottom = r.top + height;
  return r;
}

// Adds no separator, so scopeFolder has to end with one. The file name is
// "Zarvo-Standard-Keszulek.Ini" when qualified, otherwise "Keszulek.Ini".
std::string ArrangementSettingsFile(const std::string& scopeFolder, bool qualified) {
  return scopeFolder + (qualified ? "Zarvo-Standard-" : "") + "Keszulek" + ".Ini";
}

// Both ends of a range belong to it: 361 and 363 go to the host, 362 does not. The window
// procedure asks this before its own switch, so an id put into a range no longer reaches a case
// there.
bool IsForwardedArrangementCommand(int id) {
  static const int kRanges[][2] = {
      {300, 361},     {363, 369},     {390, 390},     {395, 395},     {397, 397},     {399, 400},
      {501, 513},     {601, 601},     {621, 649},     {1005, 1006},   {1008, 1008},   {1010, 1011},
      {1015, 1017},   {1101, 1108},   {8001, 8032},   {8041, 8046},   {8051, 8055},   {8061, 8067},
      {8071, 8074},   {8081, 8084},   {8091, 8092},   {8101, 8107},   {8201, 8208},   {8210, 8218},
      {11001, 11001}, {11003, 11004}, {19001, 19009}, {19021, 19024}, {19040, 19048}, {19061, 19070},
      {19081, 19082}, {19090, 19090}, {29001, 29006}, {29008, 29008}, {29023, 29023}, {29249, 29257},
      {31005, 31007}, {32024, 32039}, {32135, 32135}, {32145, 32146}};
  for (const auto& r : kRanges)
    if (id >= r[0] && id <= r[1]) return true;
  return false;
}

// Returns 0 both after a write and when there was nothing to write or no permission; -1 means a
// failed write.
int SaveArrangementPicture() {
  const DeviceTreeState& t = DeviceTree();
  if (!CanEdit() || t.selection.deviceType < 1) return 0;
  const Target target = EditedTarget();
  if (target.element < 1) return 0;
  const bool record = RecordChanged(), drawing = DrawingChanged();
  if (!record && !drawing) return 0;
  if (!ArrangementEditor().forType && EnsureElementSegments(t.unit, target.level, target.element, 8) != 0)
    return -1;  // a nominal datum that cannot get its segments keeps its old picture
  if (record) {
    if (WriteArrangementRecord(t.unit, target.level, target.element, target.recordSegment) < 0) return -1;
    // Updated at once, not at the end: if the drawing's write then fails, a second save writes
    // just the drawing.
    ReferenceRecord() = common::CurrentArrangement();
  }
  if (drawing) {
    SymbolDrawBuffers& b = DrawBuffers();
    grafik_data_order();
    if (!b.data ||
        DataBaseSegmensWrite(t.unit, target.level, target.element, target.drawingSegment, b.data,
                             b.state.usedLength + DC_STORE_PREFIX_BYTES) < 0)
      return -1;
    // Only a written drawing sets this, so saving nothing but the record leaves
    // EditArrangementPicture's result at 0.
    ArrangementEditor().saved = true;
  }
  DataBaseUnitCloseOpen(t.unit);
  // Reached only when every needed write succeeded. After a failure the flag stays set, and the
  // save command and the closing question remain available.
  DrawBuffers().state.changed = 0;
  if (ApplDllVezMu* host = Host(); host && host->drawing_size) host->drawing_size->changed = 0;
  return 0;
}

// With nothing to save it returns 0 without asking. That is none of the button codes, so
// CloseWindow, which stops only at IDCANCEL, goes on to close.
int AskSaveArrangementPicture(UINT buttons) {
  if (!CanEdit() || (!DrawingChanged() && !RecordChanged())) return 0;
  const ArrangementEditorState& e = ArrangementEditor();
  const std::string text = ArrangementSaveQuestion(e.forType);
  const int answer = StrovanBoxQuestion(e.window, nullptr, -1, text.c_str(), 32, buttons);
  if (answer == IDYES) SaveArrangementPicture();
  return answer;
}

int CreateArrangementDrawBuffers() {
  if (!CreateSymbolDrawBuffers()) return 0;
  DrawBuffers().state.changed = kBuffersMade;
  return 1;
}

void FreeArrangementDrawBuffers() { FreeSymbolDrawBuffers(); }

void CreateArrangementEditorControls() {
  ArrangementEditorState& e = ArrangementEditor();
  RECT client = {};
  GetClientRect(e.window, &client);
  const int width = (client.right - client.left) / 4;
  // The height of 200 includes the dropped list, not just the closed box.
  e.layerList = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                client.bottom - 24, width, 200, e.window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLayerList)), Resources(), nullptr);
  if (ApplDllVezMu* host = Host(); host && host->drawing_size && e.layerList) {
    const DrawingSizeBlock& z = *host->drawing_size;
    for (int n = 0; n < DC_LAYER_COUNT; ++n) {
      const std::string name = Field(z.layerNames[n], sizeof z.layerNames[n]);
      if (name.empty()) continue;
      const LRESULT at = SendMessageA(e.layerList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      // Unnamed layers are skipped, so a position in the list is not a layer number. The item data
      // keeps the number counted from 1: with only the first and third layers named, the entry at
      // position 1 carries 3.
      SendMessageA(e.layerList, CB_SETITEMDATA, static_cast<WPARAM>(at), n + 1);
      if (n + 1 == z.currentLayer) SendMessageA(e.layerList, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }
  }
  e.sizeButton = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_BITMAP, client.right - 50,
                                 client.bottom - 24, 50, 24, e.window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSizeButton)), Resources(), nullptr);
  // The button does not take over the bitmap; it stays this window's to delete, which WM_DESTROY
  // does.
  e.sizeBitmap = LoadBitmapA(Resources(), "SizeXYZb");
  if (e.sizeButton && e.sizeBitmap)
    SendMessageA(e.sizeButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(e.sizeBitmap));
  // The tip set is static and still holds what the previous window left in it.
  memset(&EditorTips(), 0, sizeof EditorTips());
  if (e.sizeButton) SetToolTipWindow(&EditorTips(), e.window, kSizeButton, kSizeTip, TOOLTIP_SOURCE_MODULE);
}

void InitArrangementEditorDrawing() {
  ArrangementEditorState& e = ArrangementEditor();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  // Without a settings file of its own the host starts from its own defaults.
  if (!LoadApplicationState(e.settingsPath.c_str(), 1)) SystemInicialization();
  // Comes after the settings file is loaded, so that the file cannot overwrite what is set here.
  SetTypeWindowDrawingDefaults();
  memcpy(host->page_text, "SZIMBOL", 8);  // the host's symbol library name
  // The settings file carries the editor's colours; the host's own come back while the option is off.
  memcpy(e.editorColourSet, host->drawing_settings->displayColours, sizeof e.editorColourSet);
  // Must come after the copy into editorColourSet, or the copy would hold the restored colours
  // instead of the editor's.
  if (!EditorColoursOn()) RestoreDrawingColours();
  if (Scope() == datascope::kScopeProject) {
    ProjectDisplayBlockToModule();
    ApplyProjectDisplaySettings();
  } else {
    ClearHostDisplaySettings();
  }
}

void ClearArrangementDrawing() {
  SymbolDrawBuffers& b = DrawBuffers();
  DrawingDataAdress(1);
  grafik_layers_clear();
  // Resets the state in memory, and the next line the prefix stored in front of the drawing. The
  // changed flag is part of this state, so it can be set only afterwards.
  b.state = DrawStoreHeader{};
  if (b.data) memset(b.data, 0, DC_STORE_PREFIX_BYTES);
  b.state.changed = kDrawingChanged;
  WindowRedrawExt();
}

// The old drawing goes before the new one is read: an element without a usable picture leaves an
// empty drawing, marked as changed. Nothing is written to the database until a save.
void ReplaceArrangementDrawing(int unit, int level, int element, int segment) {
  SymbolDrawBuffers& b = DrawBuffers();
  ClearArrangementDrawing();
  int length = 0;
  if (b.data && element >= 1 &&
      DataBaseSegmensRead(unit, level, element, segment, b.data, kPictureBytes, &length) >= 0 &&
      length > DC_STORE_PREFIX_BYTES && length <= kPictureBytes)
    b.state.usedLength = length - DC_STORE_PREFIX_BYTES;
  b.state.walkCursor = 0;
  b.state.changed = kDrawingChanged;
  WindowRedrawExt();
}

void PlaceArrangementDrawingBlock(int unit, int level, int element, int segment) {
  // Static because 128000 bytes are too much to put on the stack lightly; calls must therefore not
  // overlap.
  static char drawing[kPictureBytes];
  int length = 0;
  // Unlike ReplaceArrangementDrawing, a failed read ends here with the present drawing untouched.
  if (element < 1 || DataBaseSegmensRead(unit, level, element, segment, drawing, kPictureBytes, &length) < 0 ||
      length <= DC_STORE_PREFIX_BYTES || length > kPictureBytes)
    return;
  // Selection 0 is needed only while the paste address is fetched. It goes back to 1 before the
  // null test, so the early return does not leave the wrong one selected.
  DrawingDataAdress(0);
  char* paste = GetPasteDataAdress();
  DrawingDataAdress(1);
  if (!paste) return;
  // The stored prefix of the source is not taken over: the paste store gets a fresh header holding
  // only the length. A segment of prefix + 300 bytes copies 300 bytes behind the prefix. What the
  // paste store held before is overwritten.
  DrawStoreHeader header = {};
  header.usedLength = length - DC_STORE_PREFIX_BYTES;
  memcpy(paste + DC_STORE_PREFIX_BYTES, drawing + DC_STORE_PREFIX_BYTES, static_cast<size_t>(header.usedLength));
  memcpy(paste, &header, sizeof header);
  ScreenON();
  PastePlaceDraw(0, 0, 1);
  ScreenOFF();
  DrawBuffers().state.changed = kDrawingChanged;
  WindowRedrawExt();
}

// The first messages arrive inside CreateWindowExA, when the state's window handle is still null,
// so code reached from them has to use the window parameter.
LRESULT CALLBACK ArrangementEditorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ArrangementEditorState& e = ArrangementEditor();
  const ApplDllVezMu* host = Host();
  HWND hostWindow = host ? host->main_window : nullptr;
  switch (message) {
    case WM_CREATE:
      SetFocus(window);
      return 0;
    case WM_MOVE:
      PlaceDrawingArea(window);
      return 0;
    case WM_SETCURSOR:
    case WM_TIMER:
    case WM_MOUSEACTIVATE:
      return EditorWindowTipMessage(&EditorTips(), window, message, wParam, lParam);
    case WM_PAINT: {
      // This pair only marks the area as painted, without which WM_PAINT would keep coming. The
      // picture is drawn by the host's redraw, and only while the window is running.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      if (e.running) WindowRedrawExt();
      return 0;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_KEYDOWN:
      if (wParam == VK_F1) dialogmodule::OpenModuleHelpTopic(kHelpWindow);
      TakeFocusBack(window);
      return MenuWndProc(hostWindow, message, wParam, lParam);
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlType != ODT_MENU) return FALSE;
      MenuBarOwnerDraw(item);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!item || item->CtlType != ODT_MENU) return FALSE;
      MeasureMenuBar(item);
      return TRUE;
    }
    case WM_INITMENUPOPUP:
      OnMenuOpen(reinterpret_cast<HMENU>(wParam), LOWORD(lParam));
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of the command internally, so they are masked off before
      // the comparison.
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        CloseWindow(MB_YESNO);
        return 0;
      }
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_CLOSE:
      CloseWindow(MB_YESNO);
      return 0;
    case WM_DESTROY:
      // No tool of the host may go on drawing into buffers that go with the window.
      ClearGrafikAreaTools();
      DesignationWindowClear(0);
      DestroyRunningCommand();
      // Ends the loop in EditArrangementPicture once this message is done. No quit message is
      // posted, since it would stay in the thread's queue and end the host's own loop.
      e.running = false;
      if (!EditorColoursOn()) RestoreDrawingColours();
      FreeArrangementDrawBuffers();
      RestoreHostWindowRects();
      DestroyToolTipWindow(&EditorTips(), window);
      if (e.sizeBitmap) DeleteObject(e.sizeBitmap);
      e.sizeBitmap = nullptr;
      e.window = nullptr;
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (IsForwardedArrangementCommand(id)) return SendMessageA(hostWindow, message, wParam, lParam);
      switch (id) {
        case 103: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 0;
        case 1003:
          DestroyRunningCommand();
          SaveArrangementPicture();
          return 0;
        case 20103:
        case 20105:
          // The permission is tested here as well, because graying covers only the menu items and
          // not every way a command can arrive.
          if (CanEdit()) TakeOverArrangementSymbol(window, id == 20103);
          return 0;
        case 20122:
        case 20123:
          if (CanEdit()) TakeOverDeviceArrangementPicture(window, id == 20122);
          return 0;
        // The only way of closing that offers Cancel; the system menu and WM_CLOSE ask just yes or
        // no.
        case 21002: CloseWindow(MB_YESNOCANCEL); return 0;
        case 1642:
          if (Ond* ond = Application()) ToggleEditorColours(ond->module_colour_bits, kColourBit, e.editorColourSet);
          InvalidateRect(window, nullptr, TRUE);
          return 0;
        case kLayerList:
          if (HIWORD(wParam) == CBN_SETFOCUS || HIWORD(wParam) == CBN_KILLFOCUS)
            LayerListFocused() = HIWORD(wParam) == CBN_SETFOCUS;
          // The layer number comes from the item data and not from the list position. The repaint
          // then shows the drawing with the new current layer.
          if (HIWORD(wParam) == CBN_SELCHANGE && e.layerList && host && host->drawing_size) {
            const LRESULT at = SendMessageA(e.layerList, CB_GETCURSEL, 0, 0);
            if (at >= 0)
              host->drawing_size->currentLayer =
                  static_cast<int16_t>(SendMessageA(e.layerList, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
            InvalidateRect(window, nullptr, TRUE);
          }
          return 0;
        case kSizeButton: RunSizeDialog(window); return 0;
        case 20119:
        case 20121:
        case 20211:
        case 20212:
          if (!CanEdit()) {
            MessageBeep(0);
            return 0;
          }
          RunArrangementTool(id, ToolOwner());
          return 0;
        case kArrangementNameCaptionCommand:
          if (!CanEdit()) {
            MessageBeep(0);
            return 0;
          }
          RunArrangementNameCaptionTool(ToolOwner());
          return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
      }
    }
    default:
      if (message == WM_MOUSEMOVE) TakeFocusBack(window);
      // These messages skip DefWindowProcA, so whether a press on the caption or the close box
      // does its usual work rests with MenuWndProc.
      if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
          (message >= WM_NCMOUSEMOVE && message <= 0x00A9))  // through the non-client middle button
        return MenuWndProc(hostWindow, message, wParam, lParam);
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Behaves like a modal dialog: the caller waits in the loop below and gets 1 if the drawing was
// saved at least once. Every host value changed on the way is kept in a local and put back at the
// end, also when no window could be made.
int EditArrangementPicture(HWND dialog, int forType) {
  ArrangementEditorState& e = ArrangementEditor();
  e = ArrangementEditorState();
  e.dialog = dialog;
  e.forType = forType != 0;
  EnableWindow(dialog, FALSE);
  const int keptKind = common::MasterData().currentKind;
  common::MasterData().currentKind = kArrangementKind;
  ApplDllVezMu* host = Host();
  const HostPageRedrawCallback keptRedraw = host ? host->page_redraw_callback : nullptr;
  // No module close of the host may run under the window's own loop.
  const HostHookCallback keptClose = host ? host->module_close_callback : nullptr;
  if (host) host->module_close_callback = nullptr;
  LayerListFocused() = false;
  // A drawing command of the host that was running is not this window's: its flags are put aside
  // for the window's life.
  const int32_t keptCommandBits = host ? host->menu_state_bits & kCommandRunningBit : 0;
  const int32_t keptCommandId = host ? host->running_command_id : 0;
  if (host) {
    host->menu_state_bits &= ~kCommandRunningBit;
    host->running_command_id = 0;
  }
  HWND keptCommandWindow = nullptr;
  bool commandWindowTaken = false;
  e.settingsPath = ArrangementSettingsFile(ScopeFolder(Scope()), Scope() == datascope::kScopeQualified);
  if (RegisterEditorClass()) {
    RECT hostRect = {0, 0, 1024, 768};
    if (host && host->main_window) GetClientRect(host->main_window, &hostRect);
    RECT place = ArrangementEditorPlace(hostRect.right - hostRect.left, hostRect.bottom - hostRect.top);
    // The place is within the host window's client area; the window itself is a top-level one.
    POINT corner = {place.left, place.top};
    if (host && host->main_window) ClientToScreen(host->main_window, &corner);
    // Moves the rectangle by the host's client origin on the screen: with the origin at (100, 50),
    // a corner of (226, 38) goes to (326, 88) and the size stays.
    OffsetRect(&place, corner.x - place.left, corner.y - place.top);
    HMENU menu = nullptr;
    // The buffers come before the window, whose messages can already ask for a redraw during its
    // creation. If they cannot be made, no window opens and the restoring code below still runs.
    if (CreateArrangementDrawBuffers()) {
      e.running = true;
      menu = LoadMenuA(Resources(), "TipusElrendezMenu");
      e.window = CreateWindowExA(0, kWindowClass, kWindowClass, WS_BORDER | WS_SYSMENU, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top, dialog, menu,
                                 Resources(), nullptr);
      // No WM_DESTROY handling can be counted on for a window that was not made, so the flag and
      // the buffers are taken back here.
      if (!e.window) {
        e.running = false;
        FreeArrangementDrawBuffers();
      }
    }
    if (e.window) {
      SetNewHwnd(e.window);
      // The host's commands run on this window's drawing while it lives.
      if (host && host->command_window) {
        keptCommandWindow = *host->command_window;
        *host->command_window = e.window;
        // A flag of its own, because the kept handle may itself be null and would not show whether
        // there is something to put back.
        commandWindowTaken = true;
      }
      InitArrangementEditorDrawing();
      SetWindowTextA(e.window, ArrangementEditorTitle(e.forType).c_str());
      ShowWindow(e.window, SW_SHOW);
      if (host) host->page_redraw_callback = ArrangementRedraw;
      if (menu) {
        MadeSecondOwnerDrawMenu(menu);
        MadeSTROVANOwnerDrawMenu(GetSubMenu(menu, 0), kOwnerDrawMenu);
      }
      CreateArrangementEditorControls();
      PlaceDrawingArea(e.window);
      // Follows the loading of the settings, so the window opens with this step whatever the load
      // left there.
      if (host && host->drawing_settings) host->drawing_settings->gridStepX = host->drawing_settings->gridStepY = 2.5;
      // Comes after all the drawing set-up; its last step clears the changed flag, so nothing done
      // before it counts as an edit.
      LoadPicture();
      e.accelerators = LoadAcceleratorsA(Resources(), "Szimbol");
      CheckSTROVANMenu(0, 0, kModuleMenuItem);
      // The 1 is a marker passed as a pointer, not an address.
      SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(1)));
      dialogmodule::UpdateModulRootBars();
      EnabledToolBarAll();
      MessageLine(0);
      MSG msg;
      // The null window handle takes in the messages of all windows of the thread, so the host's
      // tool bars keep working. A quit message or an error ends the loop as well.
      while (e.running && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (!e.accelerators || !TranslateAcceleratorA(e.window, e.accelerators, &msg)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      }
    }
    UnregisterClassA(kWindowClass, Resources());
  }
  if (e.accelerators) DestroyAcceleratorTable(e.accelerators);
  e.accelerators = nullptr;
  ClearGrafikAreaTools();
  if (host) {
    host->module_close_callback = keptClose;
    host->page_redraw_callback = keptRedraw;
    // Puts back only the one bit and leaves the others as they are by now: with 0x80 kept and 0x13
    // in the word, the result is 0x93.
    host->menu_state_bits = (host->menu_state_bits & ~kCommandRunningBit) | keptCommandBits;
    host->running_command_id = keptCommandId;
  }
  // The flag is set only where host was tested, so host cannot be null here.
  if (commandWindowTaken) *host->command_window = keptCommandWindow;
  common::MasterData().currentKind = keptKind;
  // The dialog was still disabled when the window went, so Windows could not activate it and may
  // have brought another window forward.
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetNewHwnd(dialog);
  EnableWindow(dialog, TRUE);
  return e.saved ? 1 : 0;
}

}  // namespace datora

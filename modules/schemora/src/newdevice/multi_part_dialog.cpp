// The multi-part placing box (see multi_part_dialog.h).
#include "multi_part_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/preview.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "multi_part_group.h"
#include "multi_part_preview.h"
#include "multi_part_rows.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "part_label_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

// Runs the modal box where the user chooses symbol parts of the current device and how they are
// placed: one by one, or as a row with a raster, frame, link lines and labels. The dialog
// procedure writes each change straight into the shared MultiPartSetup() settings, then refreshes
// the dependent controls and, where needed, the preview. The part and sub-device lists are filled
// from the current device record. The Filling() flag marks the box's own updates, so that the
// notices they cause are not taken for user input. RunMultiPartPlacingDialog turns the way the box
// was closed into the caller's result.
constexpr int kOneByOne = 32101, kRow = 32102, kMultiMode = 32103, kFrame = 32104, kLink = 32114;
constexpr int kPartList = 1828, kRasterEdit = 32203, kRasterText = 32302, kRasterUp = 32303, kRasterDown = 32403;
constexpr int kReset = 1120, kHelp = 2082, kLayerCombo = 32334;
constexpr int kHelpTopic = 272;
constexpr int kPartSetFirst = 32131;
constexpr int kPreview = 1673, kSubDeviceList = 1651, kFrameSample = 32204, kLinkSample = 32214;
constexpr COLORREF kSampleOff = RGB(192, 192, 192);
// The spin buttons: the raster's and each offset's, up (3230x/3231x) and down (+100); a held one
// repeats on the spin timer.
constexpr UINT_PTR kSpinTimer = 32000;
// Only the up buttons are listed; the matching down button has the id plus 100, so 32307 pairs
// with 32407.
const int kUpSpins[] = {kRasterUp, 32307, 32309, 32311, 32313, 32317, 32319, 32321};
// Returns 1 for up, 2 for down and 0 for any other control, so the result serves as both the test
// and the direction when a button is drawn.
int SpinDirection(int id) {
  for (int up : kUpSpins) {
    if (id == up) return 1;
    if (id == up + 100) return 2;
  }
  return 0;
}

// The six pictures of the mode, frame and link switches: on and off ("N").
enum { kRowPicture, kFramePicture, kLinkPicture };
// The first index is 0 for on and 1 for off; the second follows the enum above, as does
// kPictureControls.
const char* const kPictureNames[2][3] = {{"MultiDevice3", "MultiDevice1", "MultiDevice2"},
                                         {"MultiDevice3N", "MultiDevice1N", "MultiDevice2N"}};
const int kPictureControls[3] = {32202, 32205, 32215};
// State of one opening of the box. WM_INITDIALOG overwrites it with a fresh object without
// releasing anything, so the bitmaps and lists must have been released by the previous WM_DESTROY.
struct BoxRun {
  HBITMAP pictures[2][3] = {};
  int subDevice = 0;               // the chosen sub-device
  HWND partList = nullptr;
  HWND subDeviceList = nullptr;
};
BoxRun& Run() {
  static BoxRun run;
  return run;
}
// The two lists' column widths as the first opening in the module's life found them (1006).
struct ListDefaults {
  bool kept = false;
  int32_t widths[2][kListMaxColumns] = {};
};
ListDefaults& Defaults() {
  static ListDefaults defaults;
  return defaults;
}

// One row per offset. The spin button ids are not stored but derived from the edit: edit 32207 has
// its up button at 32307 and its down button at 32407.
struct OffsetEdit {
  int edit;
  double MultiPartSettings::*field;
  bool link;  // a link line offset (else a frame margin)
};
const OffsetEdit kOffsets[] = {{32207, &MultiPartSettings::upSide, false},   {32209, &MultiPartSettings::downSide, false},
                               {32211, &MultiPartSettings::leftSide, false}, {32213, &MultiPartSettings::rightSide, false},
                               {32217, &MultiPartSettings::upLine, true},    {32219, &MultiPartSettings::leftLine, true},
                               {32221, &MultiPartSettings::rightLine, true}};
// The label records' check boxes: Set bit 0, Set bit 1, From bit 0, and the label button.
const int kLabelControls[3][4] = {{32223, 32323, 32423, 32124}, {32225, 32325, 32425, 32126}, {32227, 32327, 32427, 32128}};

// True while the box itself changes texts or rows. It is a plain flag and not a counter, so an
// inner user would clear it too early; the list fillers therefore clear it before they call
// SelectRow, which sets it again.
bool& Filling() {
  static bool filling = false;
  return filling;
}

// Clamped to the part table's size, so loops and index checks built on it stay inside the table
// whatever count the record holds.
int PartCount() { return std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS); }
// The slots are taken as filled from the front: the first one without a positive type reference
// ends the count, and later slots are not looked at.
int SubDeviceCount() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  int n = 0;
  while (n < DEVICE_SUB_DEVICES && w.subTypeReferences[n] > 0) ++n;
  return n;
}

void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void ShowTexts(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  // Setting an edit's text sends EN_CHANGE at once. Without the flag the rounded text would be
  // read back as input, and an offset of 1.23 would become 1.2.
  Filling() = true;
  char text[32];
  snprintf(text, sizeof text, "%i raster", s.raster);
  SetDlgItemTextA(dialog, kRasterEdit, text);
  // One raster step is 5 mm, so 4 raster shows as [20 mm].
  snprintf(text, sizeof text, "[%i mm]", s.raster * 5);
  SetDlgItemTextA(dialog, kRasterText, text);
  for (const OffsetEdit& o : kOffsets) {
    snprintf(text, sizeof text, "%.1fmm", s.*o.field);
    SetDlgItemTextA(dialog, o.edit, text);
  }
  Filling() = false;
}

// The check mark needs both the setting and at least two chosen parts. The setting itself is left
// alone, so the mark returns when enough parts are chosen again.
void RefreshMultiModeCheck(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool several = GetSelectedPartCount() > 1;
  Enable(dialog, kMultiMode, s.placeMode == 1 && several);
  Check(dialog, kMultiMode, s.multiMode && several);
}

void ShowPicture(HWND dialog, int which, bool on) {
  HBITMAP picture = Run().pictures[on ? 0 : 1][which];
  if (picture)
    SendDlgItemMessageA(dialog, kPictureControls[which], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}

// Brings check marks, enabled states and switch pictures in line with the settings. In s.set, bit
// 1 is the frame and bit 2 the link lines; both count only in row mode. The edit texts are left
// alone, so this can run while the user is typing in one of them.
void RefreshMultiPlacingControls(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool row = s.placeMode == 1;
  ShowPicture(dialog, kRowPicture, row);
  ShowPicture(dialog, kFramePicture, row && (s.set & 1));
  ShowPicture(dialog, kLinkPicture, row && (s.set & 2));
  Check(dialog, kOneByOne, !row);
  Check(dialog, kRow, row);
  RefreshMultiModeCheck(dialog);
  for (int id : {kRasterText, kRasterEdit, kFrame, kLink, 32122}) Enable(dialog, id, row);
  // The raster buttons stop at 1 and 20, the same limits that ReadRasterText and the spin command
  // keep.
  Enable(dialog, kRasterUp, row && s.raster < 20);
  Enable(dialog, kRasterDown, row && s.raster > 1);
  Check(dialog, kFrame, s.set & 1);
  Check(dialog, kLink, s.set & 2);
  for (const OffsetEdit& o : kOffsets) {
    const bool on = row && (s.set & (o.link ? 2 : 1));
    const double v = s.*o.field;
    Enable(dialog, o.edit, on);
    // The up and down buttons are switched separately, so at 20 only down stays usable and at -20
    // only up.
    Enable(dialog, o.edit + 100, on && v < 20);
    Enable(dialog, o.edit + 200, on && v > -20);
  }
  Enable(dialog, 32204, row && (s.set & 1));
  Enable(dialog, 32304, row && (s.set & 1));
  Enable(dialog, 32214, row && (s.set & 2));
  Enable(dialog, 32314, row && (s.set & 2));
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) Enable(dialog, kLabelControls[i][k], row);
    Enable(dialog, 32123 + 2 * i, row);
    Check(dialog, kLabelControls[i][0], s.partFlags[i] & 1);
    Check(dialog, kLabelControls[i][1], s.partFlags[i] & 2);
    Check(dialog, kLabelControls[i][2], s.labelSwitch[i] & 1);
    Enable(dialog, kLabelControls[i][3], row && (s.labelSwitch[i] & 1));
  }
  // The layer choice is offered when at least one of the frame and the link lines is on.
  const bool lines = row && (s.set & 3);
  for (int id : {32134, kLayerCombo}) Enable(dialog, id, lines);
}

// The parts the list offers for the part set: all, the main device's own, or a sub-device's.
void OfferedParts(int* first, int* last) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int count = PartCount();
  // Without sub-devices all parts belong to the main device. Otherwise its parts end where the
  // first sub-device's begin, held within the part count.
  const int own = SubDeviceCount() > 0 ? std::min<int>(std::max<int>(w.subFirstPart, 0), count) : count;
  *first = 0;
  *last = count;
  const int set = MultiPartSetup().partSet;
  if (set == 1) *last = own;
  if (set == 2) {
    // The chosen sub-device's parts follow the main device's and those of the sub-devices before it.
    const int chosen = std::min(std::max(Run().subDevice, 0), DEVICE_SUB_DEVICES - 1);
    int from = own;
    // With 5 own parts, sub-device counts of 3 and 4 and the second one chosen, from becomes 8 and
    // the range is parts 8 to 11. Negative counts add nothing.
    for (int i = 0; i < chosen; ++i) from += std::max<int>(w.subPartCounts[i], 0);
    *first = std::min(from, count);
    *last = std::min(from + std::max<int>(w.subPartCounts[chosen], 0), count);
  }
}

// A row of a list view with its item data and its column texts.
int AddRow(HWND list, int row, LPARAM data, const std::vector<std::string>& texts) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = row;
  item.lParam = data;
  // The cast is there because LVITEMA has a non-const text pointer; the control only reads the
  // text when a row is inserted.
  item.pszText = const_cast<char*>(texts.empty() ? "" : texts[0].c_str());
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // Column 0 went in with the row itself, so this starts at 1. A failed insert returns -1 and
  // skips the loop.
  for (size_t c = 1; at >= 0 && c < texts.size(); ++c) {
    LVITEMA sub{};
    sub.iSubItem = static_cast<int>(c);
    sub.pszText = const_cast<char*>(texts[c].c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&sub));
  }
  return at;
}

// Our own selection of a row: the list's notice of it is no user's choice.
void SelectRow(HWND list, ListControlDesc& desc, int row) {
  Filling() = true;
  desc.current_item = row;
  ListControlSetSingleSelection(list, &desc, row, 1);
  ListControlShowSelected(list, &desc);
  Filling() = false;
}

// Rebuilds the rows for the current part set and sub-device, then selects a current row. The flag
// is cleared on both ways out, as a flag left set would make the box ignore later clicks.
void FillPlacingPartList(HWND dialog) {
  (void)dialog;
  HWND list = Run().partList;
  ListControlDesc& desc = PlacingPartListDesc();
  if (!list) return;
  Filling() = true;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
  int first = 0, last = 0;
  OfferedParts(&first, &last);
  if (last <= first) {
    // The message row carries -1 as its data, so a click on it is turned down by
    // PlacingPartClicked with a beep. item_count stays 0.
    AddRow(list, 0, -1, {"A k\xe9sz\xfcl\xe9knek nincs szimb\xf3lum fel\xe9p\xedt\xe9s r\xe9sze!"});
    Filling() = false;
    return;
  }
  int firstChosen = -1;
  for (int i = first; i < last; ++i) {
    // The row data is the part's index in the device, not the row number; for a sub-device whose
    // parts start at 8, row 0 carries 8.
    AddRow(list, i - first, i, {SymbolPartCaption(i)});
    if (firstChosen < 0 && GetSelectionOrder(i) > 0) firstChosen = i - first;
  }
  desc.item_count = last - first;
  Filling() = false;
  // The current row: the last chosen part among the first chosen one and the six rows after it,
  // else the part to place when it is offered.
  int current = -1;
  // With chosen rows 2, 5 and 10 the search covers rows 2 to 8 and ends on 5.
  if (firstChosen >= 0) {
    for (int r = firstChosen; r <= firstChosen + 6 && r < desc.item_count; ++r)
      if (GetSelectionOrder(first + r) > 0) current = r;
  } else if (DeviceDialog().partIndex >= first && DeviceDialog().partIndex < last) {
    current = DeviceDialog().partIndex - first;
  }
  if (current >= 0) SelectRow(list, desc, current);
}

// Shows the part set in the three buttons and refills the part list. The sub-device row is
// selected again because the set can change without a click in that list.
void RefreshPartSetChoice(HWND dialog) {
  for (int i = 0; i < 3; ++i) Check(dialog, kPartSetFirst + i, MultiPartSetup().partSet == i);
  FillPlacingPartList(dialog);
  if (Run().subDeviceList && SubDeviceCount() > 0)
    SelectRow(Run().subDeviceList, PlacingSubDeviceListDesc(), Run().subDevice);
}

void FillLayerCombo(HWND dialog) {
  SendDlgItemMessageA(dialog, kLayerCombo, CB_RESETCONTENT, 0, 0);
  ApplDllVezMu* host = Host();
  const DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  if (!size) return;
  const int current = ResolveMultiLayer(0);
  for (int n = 1; n <= DC_LAYER_COUNT; ++n) {
    // Layers without a name are left out, so a position in the combo need not match the layer
    // number. The number is therefore kept as item data, which the selection handler reads back.
    if (!size->layerNames[n - 1][0]) continue;
    char text[48];
    // The precision stops the read after 32 characters, even when the name has no terminator
    // within them.
    snprintf(text, sizeof text, "%.32s", size->layerNames[n - 1]);
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    SendDlgItemMessageA(dialog, kLayerCombo, CB_SETITEMDATA, at, n);
    if (n == current) SendDlgItemMessageA(dialog, kLayerCombo, CB_SETCURSEL, at, 0);
  }
}

void Beep() { MessageBeep(0); }

// A bitmap that fails to load stays null, and ShowPicture then leaves the control as it is.
void LoadPictures(HWND dialog) {
  BoxRun& r = Run();
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) {
      r.pictures[k][i] = LoadBitmapA(Resources(), kPictureNames[k][i]);
      if (r.pictures[k][i]) SetBmpBackColor(dialog, r.pictures[k][i]);
    }
}

// Each handle is cleared after it is deleted, so a second call finds nothing to free.
void FreePictures() {
  BoxRun& r = Run();
  for (auto& row : r.pictures)
    for (HBITMAP& picture : row) {
      if (picture) DeleteObject(picture);
      picture = nullptr;
    }
}

// A line sample in its own colour only while the row is placed with that line on.
void DrawSample(HWND dialog, int id) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool frame = id == kFrameSample;
  // Works on a copy, so the grey used for a switched-off line does not get into the settings.
  LineStyleData style = frame ? s.frameStyle : s.linkStyle;
  if (s.placeMode != 1 || !(s.set & (frame ? 1 : 2))) style.LineColor = static_cast<int32_t>(kSampleOff);
  DrawLineSampleInDlgItem(dialog, id, &style);
}

void Preview(HWND dialog, int fit) { RefreshPlacingPreview(dialog, fit); }

// The host's line chooser on a copy of the style; the style taken back when accepted.
void ChooseLineStyle(HWND dialog, LineStyleData* style) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  // The chooser works on the host's current line style, so the style is put there first and copied
  // back only when the chooser returns non-zero.
  host->drawing_settings->currentLineStyle = *style;
  if (SetLineAttrib(dialog)) *style = host->drawing_settings->currentLineStyle;
}

// For changes that do not come from typing, as this also rewrites the edits.
void Refresh(HWND dialog) {
  RefreshMultiPlacingControls(dialog);
  ShowTexts(dialog);
}

}  // namespace

// Reads the leading number and ignores what follows: "7 raster" gives 7, "50" gives 20 and "0"
// gives 1. A null text or one without a number returns kept, so an edit emptied during typing
// leaves the setting unchanged.
int ReadRasterText(const char* text, int kept) {
  char* end = nullptr;
  const long v = strtol(text ? text : "", &end, 10);
  if (!text || end == text) return kept;
  return static_cast<int>(std::min(20L, std::max(1L, v)));
}

// The same scheme for offsets: "2.5mm" gives 2.5, "-30" gives -20, and "mm" alone returns kept.
double ReadOffsetText(const char* text, double kept) {
  char* end = nullptr;
  const double v = strtod(text ? text : "", &end);
  if (!text || end == text) return kept;
  return std::min(20.0, std::max(-20.0, v));
}

// Builds one row in column order: prefix, manufacturer, type name and three nominal values. A slot
// outside the table gives an empty vector.
std::vector<std::string> SubDeviceTexts(int slot) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES) return {};
  std::vector<std::string> texts;
  char prefix[16];
  // A sub-device without a prefix is shown by its place, so slot 2 reads [3].
  if (w.subPrefixes[slot][0]) snprintf(prefix, sizeof prefix, "%.6s", w.subPrefixes[slot]);
  else snprintf(prefix, sizeof prefix, "[%i]", slot + 1);
  texts.push_back(prefix);
  char maker[256] = {};
  ManufacturerRef ref{};
  // The smaller of the two sizes bounds the copy, so it neither reads past the record field nor
  // writes past ref.
  memcpy(&ref, w.subTypeSources[slot], std::min(sizeof ref, sizeof w.subTypeSources[slot]));
  GetManufacturerNameText(ref, w.subTypeReferences[slot], maker, sizeof maker);
  texts.push_back(maker);
  // The name field may be filled to its last byte without a terminator, so its length is bounded
  // by the field size.
  texts.push_back(std::string(w.subTypeNames[slot], strnlen(w.subTypeNames[slot], sizeof w.subTypeNames[slot])));
  char values[3][64] = {};
  if (w.subTypeReferences[slot] > 0) {
    char text[64] = {};
    memcpy(text, w.subNominalTexts[slot], strnlen(w.subNominalTexts[slot], sizeof w.subNominalTexts[slot]));
    SplitNominalValues(text, values[0], values[1], values[2]);
  }
  // A lone "?" is shown as an empty column.
  for (auto& v : values) texts.push_back(strcmp(v, "?") != 0 ? v : "");
  return texts;
}

void FillSubDeviceList(HWND dialog, int select) {
  (void)dialog;
  const int count = SubDeviceCount();
  // The wanted row is held within the existing sub-devices; with none it is 0. It is set even when
  // the list control is missing, because OfferedParts reads it.
  Run().subDevice = count > 0 ? std::min(std::max(select, 0), count - 1) : 0;
  HWND list = Run().subDeviceList;
  ListControlDesc& desc = PlacingSubDeviceListDesc();
  if (!list) return;
  Filling() = true;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int i = 0; i < count; ++i) AddRow(list, i, i, SubDeviceTexts(i));
  desc.item_count = count;
  desc.current_item = -1;
  Filling() = false;
  if (count > 0) SelectRow(list, desc, Run().subDevice);
}

// Makes a sub-device's parts the offered ones. Returns 1 only when this switches the part set,
// which is the caller's sign to refresh the preview; a row outside the list beeps and changes
// nothing.
int SubDeviceChosen(HWND dialog, int row) {
  BoxRun& r = Run();
  if (row < 0 || row >= SubDeviceCount()) {
    Beep();
    return 0;
  }
  // Must be set before the part list is refilled, since OfferedParts takes its range from it.
  r.subDevice = row;
  MultiPartSettings& s = MultiPartSetup();
  if (s.partSet == 2) {
    FillPlacingPartList(dialog);
    return 0;
  }
  s.partSet = 2;
  RefreshPartSetChoice(dialog);
  return 1;
}

// Applies a click with its Shift and Control state to the selection. An index outside the device,
// a part in state 2 or one without a symbol number is refused with a beep and returns 0. A null
// dialog is accepted: the selection changes and only the redraw is skipped.
int PlacingPartClicked(HWND dialog, int part, bool shift, bool control) {
  if (part < 0 || part >= PartCount()) {
    Beep();
    return 0;
  }
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  if (p.state == 2 || p.symbolNumber < 1) {
    Beep();
    return 0;
  }
  SelectPartsWithKeys(shift, control, part);
  DeviceDialogState& d = DeviceDialog();
  // These three describe the same part and are set together, so that code reading any one of them
  // finds the clicked part.
  d.partIndex = part;
  d.entry.selectedPart = part;
  d.symbol = p.symbolNumber;
  if (dialog) {
    if (Run().partList) RedrawListVisibleItems(Run().partList);
    RefreshMultiModeCheck(dialog);
  }
  return 1;
}

namespace {

void OpenLists(HWND dialog) {
  ListDefaults& defaults = Defaults();
  ListControlDesc* descs[2] = {&PlacingPartListDesc(), &PlacingSubDeviceListDesc()};
  if (!defaults.kept) {
    // The widths are copied before InitListControlColumns gets the descriptors, and the kept flag
    // stops later openings from replacing them. ResetListColumns goes back to these.
    for (int k = 0; k < 2; ++k) memcpy(defaults.widths[k], descs[k]->saved_widths, sizeof defaults.widths[k]);
    defaults.kept = true;
  }
  Run().partList = InitListControlColumns(dialog, Resources(), descs[0], kUserListIni);
  Run().subDeviceList = InitListControlColumns(dialog, Resources(), descs[1], kUserListIni);
}

void CloseLists() {
  if (Run().partList) CloseListControl(&Run().partList, &PlacingPartListDesc(), kUserListIni);
  if (Run().subDeviceList) CloseListControl(&Run().subDeviceList, &PlacingSubDeviceListDesc(), kUserListIni);
  Run().partList = Run().subDeviceList = nullptr;
}

void ResetListColumns() {
  const ListDefaults& defaults = Defaults();
  if (!defaults.kept) return;
  if (Run().partList) SetListControlColumnWidths(Run().partList, PlacingPartListDesc(), defaults.widths[0]);
  if (Run().subDeviceList) SetListControlColumnWidths(Run().subDeviceList, PlacingSubDeviceListDesc(), defaults.widths[1]);
}

// The lists' selection notices: a part row clicked (with the keys held), a sub-device row chosen;
// rows the box selects itself are no choice.
void PartRowChosen(HWND dialog, LPARAM data) {
  // SelectRow changes the selection under the flag, and without this test such a change would be
  // handled like a click.
  if (Filling()) return;
  if (PlacingPartClicked(dialog, static_cast<int>(data), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0))
    RefreshPlacingPreview(dialog, 1);
}

void SubDeviceRowChosen(HWND dialog, LPARAM data) {
  if (Filling()) return;
  if (SubDeviceChosen(dialog, static_cast<int>(data))) RefreshPlacingPreview(dialog, 1);
}

}  // namespace

// Handles the box's messages. Most commands follow one pattern: check that the control applies in
// the present mode, beep if not, change the setting, then refresh the controls and the preview.
INT_PTR CALLBACK MultiDevicePartPlacingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MultiPartSettings& s = MultiPartSetup();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgSysMenu(dialog);
      // Comes first, as the pictures and list handles below are stored in this object.
      Run() = BoxRun();
      LoadPictures(dialog);
      DrawPlacingPreview(0, 1);
      CreateBoxExampleWindow(dialog, kPreview, PreviewWindowRedraw, FitPreviewView);
      SendDlgItemMessageA(dialog, kRasterEdit, EM_LIMITTEXT, 9, 0);
      for (const OffsetEdit& o : kOffsets) SendDlgItemMessageA(dialog, o.edit, EM_LIMITTEXT, 7, 0);
      FillLayerCombo(dialog);
      OpenLists(dialog);
      // Without sub-devices only the main device's set can be used. It is forced here, before
      // RefreshPartSetChoice reads it, and OfferedParts then offers all parts under it.
      if (SubDeviceCount() < 1) {
        Enable(dialog, kPartSetFirst, false);
        Enable(dialog, kPartSetFirst + 2, false);
        s.partSet = 1;
      }
      // Fills the sub-device rows first, because RefreshPartSetChoice selects one of them.
      FillSubDeviceList(dialog, 0);
      Refresh(dialog);
      RefreshPartSetChoice(dialog);
      Preview(dialog, 1);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // The column reset can arrive from the system menu or as a plain command, so 1006 is handled
      // in both places.
      if (LOWORD(wParam) != 1006) return FALSE;
      ResetListColumns();
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (n->idFrom == static_cast<UINT_PTR>(kPartList)) {
        ListControlNotify(dialog, kPartList, n, &PlacingPartListDesc(), PartRowChosen, nullptr, nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      if (n->idFrom == static_cast<UINT_PTR>(kSubDeviceList)) {
        ListControlNotify(dialog, kSubDeviceList, n, &PlacingSubDeviceListDesc(), SubDeviceRowChosen, nullptr, nullptr,
                          nullptr, nullptr, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kPartList)) return FALSE;
      item->itemHeight = static_cast<UINT>(PlacingPartRowHeight());
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      const bool row = s.placeMode == 1;
      if (id == 1006) {
        ResetListColumns();
        return TRUE;
      }
      switch (id) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, id);
          return TRUE;
        case kReset: {
          // Takes back the stored settings but keeps the part set, placing mode and multi mode, so
          // a reset does not change which parts are offered or how they are placed.
          const MultiPartSettings kept = MultiPartSetupStored();
          const int partSet = s.partSet, placeMode = s.placeMode, multiMode = s.multiMode;
          s = kept;
          s.partSet = partSet, s.placeMode = placeMode, s.multiMode = multiMode;
          Refresh(dialog);
          Preview(dialog, 1);
          return TRUE;
        }
        case kHelp:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        case kOneByOne:
        case kRow:
          // Choosing the active mode again changes nothing, so the redraw is skipped.
          if (s.placeMode == (id == kRow ? 1 : 0)) return TRUE;
          s.placeMode = id == kRow ? 1 : 0;
          Refresh(dialog);
          // Both samples take their colour from the placing mode, so they have to be painted again
          // after it changes.
          InvalidateRect(GetDlgItem(dialog, kFrameSample), nullptr, TRUE);
          InvalidateRect(GetDlgItem(dialog, kLinkSample), nullptr, TRUE);
          Preview(dialog, 1);
          return TRUE;
        case kMultiMode:
          if (row && GetSelectedPartCount() > 1) s.multiMode = !s.multiMode;
          else Beep();
          RefreshMultiModeCheck(dialog);
          return TRUE;
        case kFrame:
        case kLink:
          // Each switch flips its own bit: with the frame on, the link switch takes set from 1 to
          // 3, and a second click takes it back to 1.
          s.set ^= id == kFrame ? 1 : 2;
          Refresh(dialog);
          InvalidateRect(GetDlgItem(dialog, id == kFrame ? kFrameSample : kLinkSample), nullptr, TRUE);
          Preview(dialog, 0);
          return TRUE;
        case kPartSetFirst:
        case kPartSetFirst + 1:
        case kPartSetFirst + 2:
          if (SubDeviceCount() < 1 && id != kPartSetFirst + 1) {
            Beep();
            // The marks are put back by hand, as the click may already have moved them to a set
            // that is not available.
            Check(dialog, id, false);
            Check(dialog, kPartSetFirst + 1, true);
            return TRUE;
          }
          s.partSet = id - kPartSetFirst;
          RefreshPartSetChoice(dialog);
          Preview(dialog, 1);
          return TRUE;
        case kRasterEdit: {
          // Changes written by ShowTexts are passed over; only typing counts.
          if (code != EN_CHANGE || Filling()) return TRUE;
          char text[16] = {};
          GetDlgItemTextA(dialog, kRasterEdit, text, sizeof text);
          const int v = ReadRasterText(text, s.raster);
          if (v != s.raster) {
            s.raster = v;
            // Only the controls and the mm text are updated. Rewriting the edit itself would
            // disturb the caret during typing, so an entry of 35 stays visible while the raster in
            // use is 20.
            RefreshMultiPlacingControls(dialog);
            char shown[24];
            snprintf(shown, sizeof shown, "[%i mm]", v * 5);
            SetDlgItemTextA(dialog, kRasterText, shown);
            Preview(dialog, 0);
          }
          return TRUE;
        }
        case kRasterUp:
        case kRasterDown: {
          // The step is clamped first, so an unchanged result means the limit is reached and ends
          // in a beep.
          const int v = std::min(20, std::max(1, s.raster + (id == kRasterUp ? 1 : -1)));
          if (!row || v == s.raster) {
            Beep();
            return TRUE;
          }
          s.raster = v;
          Refresh(dialog);
          Preview(dialog, 0);
          return TRUE;
        }
        case 32204:
        case 32304:
        case 32214:
        case 32314:
        {
          // The sample and the button next to it open the same chooser, so two ids lead to each
          // style.
          const bool frame = id == 32204 || id == 32304;
          if (!row || !(s.set & (frame ? 1 : 2))) {
            Beep();
            return TRUE;
          }
          ChooseLineStyle(dialog, frame ? &s.frameStyle : &s.linkStyle);
          InvalidateRect(GetDlgItem(dialog, frame ? 32204 : 32214), nullptr, TRUE);
          Preview(dialog, 0);
          return TRUE;
        }
        case kLayerCombo: {
          if (code != CBN_SELCHANGE) return TRUE;
          if (!row) {
            Beep();
            return TRUE;
          }
          const int at = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_GETCURSEL, 0, 0));
          // With nothing selected the combo answers -1, and the layer is kept.
          if (at >= 0) {
            s.layer = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_GETITEMDATA, at, 0));
            char name[48] = {};
            SendDlgItemMessageA(dialog, kLayerCombo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(name));
            // The name is cleared first and the copy leaves the last byte alone, so it stays
            // terminated and no rest of a longer name remains. The name buffer is large enough
            // because FillLayerCombo adds at most 32 characters per entry.
            memset(s.layerName, 0, sizeof s.layerName);
            memcpy(s.layerName, name, strnlen(name, sizeof s.layerName - 1));
          }
          return TRUE;
        }
        default:
          break;
      }
      // The offset edits and their buttons are matched here and not in the switch, as their ids
      // come from the table.
      for (const OffsetEdit& o : kOffsets) {
        // A reference into the settings, so the assignments below change the stored offset
        // directly.
        double& v = s.*o.field;
        if (id == o.edit) {
          if (code != EN_CHANGE || Filling()) return TRUE;
          char text[16] = {};
          GetDlgItemTextA(dialog, o.edit, text, sizeof text);
          const double read = ReadOffsetText(text, v);
          if (read != v) {
            // As with the raster, the edit keeps what the user typed and only the dependent
            // controls follow.
            v = read;
            RefreshMultiPlacingControls(dialog);
            Preview(dialog, 0);
          }
          return TRUE;
        }
        if (id == o.edit + 100 || id == o.edit + 200) {
          // Steps by 0.5 and stops at the limits: 19.8 goes up to 20.0, and a further click finds
          // no change and beeps.
          const double next = std::min(20.0, std::max(-20.0, v + (id == o.edit + 100 ? 0.5 : -0.5)));
          if (!row || !(s.set & (o.link ? 2 : 1)) || next == v) {
            Beep();
            return TRUE;
          }
          v = next;
          Refresh(dialog);
          Preview(dialog, 0);
          return TRUE;
        }
      }
      for (int i = 0; i < 3; ++i) {
        const int* c = kLabelControls[i];
        if (id != c[0] && id != c[1] && id != c[2] && id != c[3]) continue;
        if (!row) {
          Beep();
          return TRUE;
        }
        // The first three controls flip one bit each and go on to the refresh. The fourth opens
        // the label editor, which needs its switch on; if that is closed without OK, the refresh
        // is skipped.
        if (id == c[0]) s.partFlags[i] ^= 1;
        else if (id == c[1]) s.partFlags[i] ^= 2;
        else if (id == c[2]) s.labelSwitch[i] ^= 1;
        else if (!(s.labelSwitch[i] & 1)) {
          Beep();
          return TRUE;
        } else if (EditMultiPartLabel(dialog, GetDlgItem(dialog, id), i) != IDOK) {
          return TRUE;
        }
        RefreshMultiPlacingControls(dialog);
        Preview(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM:
      // For WM_DRAWITEM wParam is the id of the control to draw, which picks the painter.
      if (wParam == kFrameSample || wParam == kLinkSample) {
        DrawSample(dialog, static_cast<int>(wParam));
        return TRUE;
      }
      if (wParam == kPartList) {
        DrawPlacingPartRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Run().partList, &PlacingPartListDesc(), 0);
        return TRUE;
      }
      if (wParam == kSubDeviceList) {
        DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Run().subDeviceList, &PlacingSubDeviceListDesc(), 1);
        return TRUE;
      }
      if (const int direction = SpinDirection(static_cast<int>(wParam))) {
        CheckIncrementButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), direction, dialog);
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      // The timer message is what repeats a spin button that is held down.
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kSpinTimer);
      // The child windows still exist while the dialog handles WM_DESTROY, so the list controls
      // can be closed here in an orderly way.
      CloseLists();
      DestroyBoxExampleWindow();
      FreePlacingPreview();
      FreePictures();
      return FALSE;
    default:
      return FALSE;
  }
}

// Returns 2 when OK was pressed in row mode with at least one part chosen, 1 for any other OK, and
// 0 when the box was cancelled or could not be opened.
int RunMultiPartPlacingDialog(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  const INT_PTR result = DialogBoxParamA(Resources(), "MultiDevicePartPlacingBox", owner, MultiDevicePartPlacingProc, 0);
  // DialogBoxParamA reports a failure as 0 or -1, so both end here. IDCANCEL is positive and
  // becomes 0 in the last line.
  if (result <= 0) return 0;
  if (result == IDOK && MultiPartSetup().placeMode == 1 && GetSelectedPartCount() >= 1) {
    (void)d;
    return 2;
  }
  return result == IDOK ? 1 : 0;
}

}  // namespace schemora

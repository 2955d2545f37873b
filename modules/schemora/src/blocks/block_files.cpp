// The block files and their dialog (see block_files.h).
#include "block_files.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include <commdlg.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/block_device_insertion.h"
#include "blocks/block_later_parts.h"
#include "newdevice/part_placement.h"
#include "blocks/block_placement.h"
#include "blocks/block_rotation.h"
#include "blocks/redirect_boxes.h"
#include "blocks/redirect_dialogs.h"
#include "blocks/block_state.h"
#include "blocks/redirect_catalog.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/module_frame.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/cell_elements.h"
#include "blocks/block_redirect_apply.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

const char kSection[] = "Blocks";
// Pairs of shown text and pattern, each ended by a NUL; the literal's own closing NUL gives the
// second one that ends the list.
const char kFilter[] = "*.Lbk\0*.Lbk\0";
constexpr int kNameEdit = 21002, kPreview = 21005, kStatusText = 10502;
constexpr int kPositionOption = 21001, kDeviceDataOption = 21008, kFunctionOption = 32101, kPartNameOption = 32102;
constexpr int kMsgFileExists = 26, kSaveOkText = 83, kOpenOkText = 159;
constexpr int kMsgSymbolsWithoutFit = 21112;
constexpr int kSaveTitle = 21100, kOpenTitle = 21101;
constexpr int kStatusOk = 21109, kStatusNone = 21110, kStatusMissing = 21111;
constexpr int kHelpOpen = 161, kHelpSave = 162;
constexpr int kLoadedStatus = 1024;
// Places in the host's block header: the name takes bytes 13 to 62 (50 with its NUL), and the
// frame's four doubles follow directly at 63.
constexpr int kBlockNameAt = 13, kBlockNameBytes = 50, kBlockFrameAt = 63;
const COLORREF kNameColour = RGB(248, 240, 200);

// Bounded copies and joins of texts (cut at the room of the target).
void CopyText(char* out, size_t size, const char* text) {
  // The limit of size - 1 leaves the byte for the NUL, so size must be at least 1.
  const size_t n = strnlen(text, size - 1);
  memcpy(out, text, n);
  out[n] = 0;
}
// Each part gets the room the earlier ones left. With size 6, "abc" and "defg" give "abcde": after
// 3 characters 3 bytes remain, two for text and one for the NUL. A part must not lie in the
// target, which is emptied first.
void JoinText(char* out, size_t size, std::initializer_list<const char*> parts) {
  out[0] = 0;
  size_t used = 0;
  for (const char* p : parts) {
    CopyText(out + used, size - used, p);
    used += strlen(out + used);
  }
}

// Null when there is no host or its path is empty. The pointer leads into the host's record, it is
// no copy.
const char* IniPath() {
  ApplDllVezMu* host = Host();
  return host && host->settings_ini_path[0] ? host->settings_ini_path : nullptr;
}
// The host's live header, which callers read and overwrite in place; null without a host or its
// drawing settings, so callers test it first.
uint8_t* HostBlockHeader() {
  ApplDllVezMu* host = Host();
  return host && host->drawing_settings ? host->drawing_settings->blockHeader : nullptr;
}

// The dialog's run: what it started with (put back on a cancel) and the kept block header.
struct DialogRun {
  // The folder and file as they were before the dialog: put back on a cancel, and compared after
  // an OK so that only a changed value goes to the settings file.
  BlockFileChoice before;
  BlockSettings settings;
  // Taken before the dialog and again after a successful preview load; SaveBlockFilePair puts the
  // typed name into it and copies it back to the host.
  uint8_t header[156] = {};
  // Exists only while the open dialog runs: made in WM_INITDIALOG and deleted in WM_DESTROY. In
  // the save dialog it stays null and the name field keeps its normal colour.
  HBRUSH brush = nullptr;
  int help = kHelpOpen;
};
DialogRun& Run() {
  static DialogRun run;
  return run;
}


// The path of one half of the chosen block: called with "*.Lbk" and "*.Blk" it gives two files of
// the same base name in the same folder. The name is changed in a copy, so the choice stays as it
// is. When no name can be made the result is an empty text, which callers must test.
void PairPath(const char* extensionFilter, char* out, int size) {
  char name[MAX_PATH];
  CopyText(name, sizeof name, BlockFiles().file);
  out[0] = 0;
  if (MakeBaseNameWithExtension(name, extensionFilter) != 0) return;
  char folder[MAX_PATH];
  BlockFolderPath(BlockFiles().folder, folder, sizeof folder);
  JoinText(out, static_cast<size_t>(size), {folder, name});
}

void ShowTitle(HWND dialog) {
  char title[600], text[256] = "";
  LoadStringA(Resources(), BlockFiles().save ? kSaveTitle : kOpenTitle, text, sizeof text);
  char folder[MAX_PATH];
  BlockFolderPath(BlockFiles().folder, folder, sizeof folder);
  JoinText(title, sizeof title, {text, " -", folder, BlockFiles().file});
  SetWindowTextA(dialog, title);
}

void ShowInformation(HWND child) { ShowBlockSizeAndButtons(child, 1); }

// The load comes first because the steps after it show its outcome. Its result is not needed here:
// a failed load leaves the status other than 1024, and that keeps OK disabled.
void ReadAgain(HWND child) {
  LoadBlockFilePreview(child, 0);
  ShowInformation(child);
  InvalidateRect(GetDlgItem(child, kPreview), nullptr, TRUE);
  ShowBlockSymbolStatus(child);
  EnableWindow(GetDlgItem(GetParent(child), IDOK), Blocks().contentState == kLoadedStatus);
}

// Takes the dialog's current folder (on request) and file name into the shared choice. The hook's
// window is a child of the file dialog, so the CDM messages go to its parent.
void TakeChoice(HWND child, bool folderToo) {
  HWND dialog = GetParent(child);
  char text[MAX_PATH] = "";
  if (folderToo && SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text)) > 0) {
    // JoinText sets the file name straight behind the folder, so the folder must end in a
    // backslash: "D:\Plans" and "A.Lbk" would otherwise give "D:\PlansA.Lbk".
    size_t n = strlen(text);
    if (n > 0 && n + 1 < sizeof text && text[n - 1] != '\\') strcat(text, "\\");
    CopyText(BlockFiles().folder, sizeof BlockFiles().folder, text);
  }
  text[0] = 0;
  // An empty name field leaves the file chosen before.
  if (SendMessageA(dialog, CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text)) > 0 && text[0]) {
    // A folder picked in the list is no block file.
    char folder[MAX_PATH], path[2 * MAX_PATH];
    BlockFolderPath(BlockFiles().folder, folder, sizeof folder);
    JoinText(path, sizeof path, {folder, text});
    const DWORD attributes = GetFileAttributesA(path);
    // Only an existing folder is turned away; a name not on the disk is kept, as a block being
    // saved may be new.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
      CopyText(BlockFiles().file, sizeof BlockFiles().file, text);
  }
  ShowTitle(dialog);
}

// A non-zero message result, together with the hook's return of 1, tells the file dialog to ignore
// the OK and stay open.
void KeepOpen(HWND child) { SetWindowLongA(child, DWL_MSGRESULT, 1); }

// OK of the dialog: true when it may close.
bool FileOk(HWND child) {
  BlockFileChoice& f = BlockFiles();
  if (f.save) {
    char name[MAX_PATH] = "";
    SendMessageA(GetParent(child), CDM_GETSPEC, sizeof name, reinterpret_cast<LPARAM>(name));
    // Brings the typed name to the block file extension before the test for an existing file, so
    // that the question is about the file that will really be written.
    if (MakeBaseNameWithExtension(name, "*.Lbk") != 0) return false;
    char folder[MAX_PATH], path[2 * MAX_PATH];
    BlockFolderPath(f.folder, folder, sizeof folder);
    JoinText(path, sizeof path, {folder, name});
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
        StrovanBoxQuestion(child, BlockHostResources(), kMsgFileExists, path, 16, 4) != IDYES)
      return false;
    // Set only after the overwrite question, so a "No" leaves the choice unchanged, and before the
    // save, because SaveBlockFilePair builds both paths from it.
    CopyText(f.file, sizeof f.file, name);
    return SaveBlockFilePair(child) == 0;
  }
  // With a null box the status is only worked out and nothing is drawn. When a symbol lacks a
  // fitting target the user decides whether to go on.
  if (!f.refused)
    return ShowBlockSymbolStatus(nullptr) == 0 ||
           StrovanBoxQuestion(child, Resources(), kMsgSymbolsWithoutFit, "", 16, 4) == IDYES;
  // OK here only closes the dialog: OpenBlockFile still treats a refused block as cancelled.
  return StrovanBoxQuestion(child, Resources(), kMsgSymbolWithoutFrame, "", 16, 1) == IDOK;
}

void Toggle(int* option, HWND child, int id) {
  *option = *option ? 0 : 1;
  CheckDlgButton(child, id, *option ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

BlockFileChoice& BlockFiles() {
  static BlockFileChoice choice;
  return choice;
}

// An empty folder or ".", the default of the settings file, stands for the data folder under the
// host's install root; another value is taken as it is. The default ends in a backslash, as the
// joins with a file name need.
void BlockFolderPath(const char* remembered, char* out, int size) {
  if (remembered && remembered[0] && strcmp(remembered, ".") != 0) {
    CopyText(out, static_cast<size_t>(size), remembered);
    return;
  }
  ApplDllVezMu* host = Host();
  JoinText(out, static_cast<size_t>(size), {host ? host->install_root : "", "ZarvoWin32\\Data\\LogicalCircuit\\"});
}

void SetHostBlockFrame(double x0, double y0, double x1, double y1) {
  // The copy goes byte by byte because offset 63 is not aligned for a double.
  if (uint8_t* h = HostBlockHeader()) {
    const double frame[4] = {x0, y0, x1, y1};
    memcpy(h + kBlockFrameAt, frame, sizeof frame);
  }
}

void ClearHostBlockName() {
  if (uint8_t* h = HostBlockHeader()) memset(h + kBlockNameAt, 0, kBlockNameBytes);
}

// The text lies in a static buffer that the next call overwrites. The last byte is cleared because
// the 50 header bytes need not hold a NUL.
const char* BlockName() {
  const uint8_t* h = HostBlockHeader();
  static char name[kBlockNameBytes];
  if (!h) return "";
  memcpy(name, h + kBlockNameAt, sizeof name);
  name[sizeof name - 1] = 0;
  return name;
}

// Counts from one: a match at index 3 returns 4, which leaves 0 free for "not found" and for an
// empty name or no host. The first three layers are never searched.
int FindHostLayerIndex(const char* name) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size || !name || !name[0]) return 0;
  const DrawingSizeBlock& s = *host->drawing_size;
  // Starting at 2 makes the search loop run zero times when no layer from 3 on has a name.
  int last = 2;
  for (int i = 3; i < DC_LAYER_COUNT; ++i)
    if (s.layerNames[i][0]) last = i;
  // The compare is bounded by the field's size, so a layer name that fills its field without a NUL
  // is still read within bounds.
  for (int i = 3; i <= last; ++i)
    if (strncmp(s.layerNames[i], name, sizeof s.layerNames[i]) == 0) return i + 1;
  return 0;
}

// Returns 1 only when a symbol in use lacks a fitting target; a block without symbols counts as
// good. The text and icon are drawn only when a box is given, so FileOk can ask for the result
// alone.
int ShowBlockSymbolStatus(HWND box) {
  const BlockDataRecords& d = BlockData();
  int text = kStatusNone, icon = 4;
  if (d.symbols && d.symbols->used) {
    text = kStatusOk;
    icon = 1;
    // Certified symbols keep themselves; an own one needs a target of full fit.
    for (int k = 0; k < 2048; ++k) {
      // Reset for each symbol, so a lookup that sets no flags counts as a missing fit and not as
      // the result of the symbol before.
      int flags = 0;
      if (!d.symbols->entries[k].inUse) continue;
      GetEffectiveSymbolTarget(k, nullptr, &flags, nullptr, nullptr);
      if (!(flags & 8)) {
        text = kStatusMissing;
        icon = 3;
        break;
      }
    }
  }
  if (box) {
    char s[256] = "";
    LoadStringA(Resources(), static_cast<UINT>(text), s, sizeof s);
    SetDlgItemTextA(box, kStatusText, s);
    DrawMessageIcon(box, icon);
  }
  return text == kStatusMissing ? 1 : 0;
}

namespace {

// The transform of the preview's drawing: the offsets and angle of the block's turn.
struct PreviewPlacement {
  double x = 0, y = 0, angle = 0;
};
// Shared state, because the host's callback takes no arguments: DrawBlockPreview fills it before
// painting and BlockPreviewSymbolCallback reads it.
PreviewPlacement& Placement() {
  static PreviewPlacement placement;
  return placement;
}

}  // namespace

void BlockPreviewSymbolCallback() {
  BlockState& b = Blocks();
  // Both indices count from 0, so a block of a single column or row draws nothing here.
  if (b.lastColumn < 1 || b.lastRow < 1) return;
  // The block's outline, from the first cell's corner to the last cell's.
  double x, y;
  PageGridCellToPoint(b.lastColumn, b.lastRow, &x, &y);
  LineStyleData style{};
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) style = host->drawing_settings->currentLineStyle;
  // Cell points lie 5 units apart with the top row at 5 * 49 = 245, and the outline runs half a
  // cell (2.5) outside them. The fifth point repeats the first to close the line.
  const double outline[5][2] = {{-2.5, 247.5}, {x + 2.5, 247.5}, {x + 2.5, y - 2.5}, {-2.5, y - 2.5}, {-2.5, 247.5}};
  DrawStyledPolyline(1, &style, outline, 5);
  // The block's drawing as it is held: its wire lines keep their types (the placement recodes
  // them once; a recoded store would be recoded again).
  InstallBlockStore(&b.blockArea, 0);
  const PreviewPlacement& p = Placement();
  SetTranszform(0, &p.x, &p.y, &p.angle);
}

void BlockPreviewDrawCallback(HDC) {
  BlockState& b = Blocks();
  if (b.lastColumn < 1 || b.lastRow < 1) return;
  // The cells are drawn from the planes in sheet coordinates, so the turn and offset set for the
  // block's line drawing must be cleared first, and its store taken out.
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  InstallBlockStore(nullptr, 0);
  PlanesOn on(b.blockPlanes);
  DrawPlaceAreaBorders(0, 0);
  // The hook is in force for the symbols alone; it is switched off again before the wires are
  // drawn.
  BlockPreview() = BlockPreviewHook{1, BlockSymbolDrawCallback};
  DrawAllCellSymbols(0);
  BlockPreview().running = 0;
  DrawSheetWires(0);
}

// Paints the block as it would be placed. In the open dialog the held planes are put aside, turned
// and redirected in place, painted and then restored, so painting leaves the block unchanged. The
// host's two callbacks are borrowed for the paint.
void DrawBlockPreview(HWND window, int item) {
  static int nesting = 0;
  BlockState& b = Blocks();
  ApplDllVezMu* host = Host();
  if (b.contentState <= 0 || !b.blockArea.present() || !host) {
    InstallBlockStore(nullptr, 0);
    ExamplePaint(window, item, 0);
    return;
  }
  // A paint that arrives during a paint is dropped: it would put aside planes that are already
  // turned, and the held block would be lost.
  if (nesting > 0) return;
  ++nesting;
  const int keptColumn = b.lastColumn, keptRow = b.lastRow;
  PreviewPlacement& p = Placement();
  // Lifts the drawing from the bottom of the sheet to its top. For a last row of 9 the offset is 5
  // * (49 - 9) = 200, so heights 0 to 45 become 200 to 245.
  p = PreviewPlacement{0, 5.0 * (kGridRows - 1 - keptRow), 0};
  bool turned = false, tables = false;
  // The save dialog shows the selection as it is, without turn or redirections. If the table
  // copies cannot be had, the turn is still shown and only the redirections are left out.
  if (!BlockFiles().save && AllocateBlockRotationPlanes()) {
    tables = AllocatePlanDataCopies() != 0;
    const int turn = b.settings.rotate;
    PlanesOn on(b.blockPlanes);
    SaveBlockPlanesToRotationSet();
    if (turn >= 1 && turn <= 3 && BlockRotationFits(turn, keptColumn, keptRow)) {
      // The drawing turned as the placement turns it, its top row at the sheet's top.
      BlockTurnTransform(turn, keptColumn, keptRow, &p.x, &p.y, &p.angle);
      // After a quarter turn the columns make up the height, after a half turn still the rows.
      // With last column 19 and last row 9, turns 1 and 3 add 5 * (49 - 19) = 150 and turn 2 adds
      // 200.
      p.y += 5.0 * (kGridRows - 1 - (turn == 2 ? keptRow : keptColumn));
      TurnBlockPlanes(turn, keptColumn, keptRow);
      b.planesTurn = turn;
    }
    // Set even when no turn was made: it means that the planes were put aside and must be
    // restored, since the redirections may change them too.
    turned = true;
    // The redirections as the placement would make them, for the preview only.
    if (tables) ApplyBlockRedirections(0);
  }
  const double y0 = 5.0 * (kGridRows - 1 - b.lastRow);
  // Uses the sizes after the turn. The frame never collapses: the width is at least 5, and a
  // single row, whose lower edge would be 245 like the upper, gets 240 as its other edge.
  SetHostBlockFrame(0, y0, b.lastColumn * 5.0 > 5.0 ? b.lastColumn * 5.0 : 5.0, y0 == 245 ? 240 : 245);
  const HostHookCallback keptSymbol = host->point_input_callback;
  const HostPageRedrawCallback keptRedraw = host->page_redraw_callback;
  host->point_input_callback = BlockPreviewSymbolCallback;
  host->page_redraw_callback = BlockPreviewDrawCallback;
  InstallBlockStore(&b.blockArea, 0);
  ExamplePaint(window, item, 0);
  // The callbacks must go back at once, or the host's next redraw of the plan would run the
  // preview's.
  host->point_input_callback = keptSymbol;
  host->page_redraw_callback = keptRedraw;
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  InstallBlockStore(nullptr, 0);
  DrawingDataAdress(1);
  // The block as it is held, unturned.
  b.lastColumn = keptColumn;
  b.lastRow = keptRow;
  if (turned) {
    PlanesOn on(b.blockPlanes);
    RestoreBlockPlanesFromRotationSet();
    b.planesTurn = 0;
    FreeRotatedPlanes();
  }
  if (tables) RestoreFieldTables();
  --nesting;
}

// Reads the chosen pair into the block: 0 when loaded, 1 without a name, without a file or after a
// failed load. The old block is cleared first, so after a failure the preview is empty and does
// not show the block chosen before.
int LoadBlockFilePreview(HWND window, int reportMissing) {
  BlockState& b = Blocks();
  ClearBlockPlanes();
  b.selection.basePlaceFlag = 0;
  b.lastColumn = b.lastRow = 0;
  ClearHostBlockName();
  char lbk[2 * MAX_PATH], blk[2 * MAX_PATH];
  PairPath("*.Lbk", lbk, sizeof lbk);
  PairPath("*.Blk", blk, sizeof blk);
  if (!lbk[0]) return 1;
  DropBlockData();
  if (GetFileAttributesA(lbk) == INVALID_FILE_ATTRIBUTES) {
    if (reportMissing) StrovanBoxQuestion(window, BlockHostResources(), kMsgFileExists, lbk, 16, 4);
    return 1;
  }
  int oldLayout = 0;
  BlockReports().reportMissingFrames = 1;
  if (LoadLogicalBlockFile(lbk, window, &oldLayout) != 0) {
    BlockFiles().refused = BlockReports().unresolvedSymbols;
    return 1;
  }
  // The store is emptied before the drawing is read, so nothing of the last block stays in it, and
  // it remains installed until the drawing has been shifted.
  EmptyBlockStore(b.blockArea);
  InstallBlockStore(&b.blockArea, 0);
  LoadBlokkData(blk);
  BlokkReteg_ParositasIni(window);
  if (oldLayout) {
    // The drawing of an old block lies at the bottom of its sheet.
    const DrawPoint offset = {0, 5.0 * (b.lastRow - 49)};
    PasteRotate(&offset, 0);
  }
  InstallBlockStore(nullptr, 0);
  if (uint8_t* h = HostBlockHeader()) memcpy(Run().header, h, sizeof Run().header);
  return 0;
}

int SaveBlockFilePair(HWND window) {
  BlockState& b = Blocks();
  char name[kBlockNameBytes] = "";
  GetDlgItemTextA(window, kNameEdit, name, sizeof name);
  // The whole 50 bytes are copied, zeros included, so no tail of a longer earlier name remains.
  memcpy(Run().header + kBlockNameAt, name, sizeof name);
  char lbk[2 * MAX_PATH], blk[2 * MAX_PATH];
  PairPath("*.Lbk", lbk, sizeof lbk);
  PairPath("*.Blk", blk, sizeof blk);
  if (!lbk[0]) return 1;
  InstallBlockStore(&b.blockArea, 0);
  if (uint8_t* h = HostBlockHeader()) memcpy(h, Run().header, sizeof Run().header);
  int result = 1;
  {
    // The file's wire types are those of the block's line records.
    PlanesOn on(b.blockPlanes);
    // The call returns the store that was current; it is put back after the save, whether that
    // worked or not.
    const int store = DrawingDataAdress(0);
    result = SaveLogicalBlockFile(lbk, window);
    DrawingDataAdress(store);
  }
  if (result == 0) {
    // The file's frame starts at the origin, unlike the preview's, which lies at the top of the
    // sheet. Last column 19 and last row 9 give 95 by 45, and neither side falls below 5.
    SetHostBlockFrame(0, 0, b.lastColumn > 1 ? 5.0 * b.lastColumn : 5.0, b.lastRow > 1 ? 5.0 * b.lastRow : 5.0);
    SaveBlokk_RetegValogat();
    if (!SaveBlokkData(blk)) {
      // Half a pair is no block: the logical part goes too.
      DeleteFileA(lbk);
      result = 1;
    }
  }
  // Reached after success and failure alike, so the block's store never stays installed behind the
  // dialog.
  InstallBlockStore(nullptr, 0);
  DrawingDataAdress(1);
  return result;
}

// Serves both dialogs. `child` is the window made from the template; the file dialog with the OK
// button is its parent. Loading, the option buttons and the coloured name field belong to opening,
// the name limit to saving.
UINT_PTR CALLBACK BlockFileDialogHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  BlockFileChoice& f = BlockFiles();
  BlockState& b = Blocks();
  switch (message) {
    case WM_INITDIALOG: {
      SetNewHwnd(child);
      char ok[64] = "";
      if (f.save) {
        // 49 characters and the NUL fill the 50 name bytes of the header.
        SendDlgItemMessageA(child, kNameEdit, EM_LIMITTEXT, 49, 0);
      } else {
        Run().brush = CreateSolidBrush(kNameColour);
        LoadBlockFilePreview(child, 0);
        ShowBlockSymbolStatus(child);
        EnableWindow(GetDlgItem(GetParent(child), IDOK), b.contentState == kLoadedStatus);
      }
      ShowInformation(child);
      LoadStringA(BlockHostResources(), f.save ? kSaveOkText : kOpenOkText, ok, sizeof ok);
      // If the text could not be loaded the dialog keeps its own caption and the button does not
      // go blank.
      if (ok[0]) SendMessageA(GetParent(child), CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(ok));
      if (!f.save) SetModulRc(Resources());
      return TRUE;
    }
    case WM_NOTIFY: {
      const OFNOTIFYA* n = reinterpret_cast<const OFNOTIFYA*>(lParam);
      switch (n->hdr.code) {
        case CDN_INITDONE:
          DialogBoxKozepre(MainWindow(), GetParent(child));
          if (!f.save) {
            drawmodule::CreateIconButtonRow(child, kPositionOption);
            drawmodule::DrawIconButtonRow(child, b.settings.rotate);
            CheckDlgButton(child, kPositionOption, b.settings.assistant ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(child, kDeviceDataOption, b.settings.identified ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(child, kFunctionOption, b.settings.function ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(child, kPartNameOption, b.settings.partName ? BST_CHECKED : BST_UNCHECKED);
          }
          return 0;
        case CDN_SELCHANGE:
        case CDN_FOLDERCHANGE: {
          char before[MAX_PATH];
          strcpy(before, f.file);
          char folderBefore[MAX_PATH];
          strcpy(folderBefore, f.folder);
          TakeChoice(child, n->hdr.code == CDN_FOLDERCHANGE);
          // Cleared for each new choice, so a refusal of the block before does not stick to this
          // one; the load below sets it again if needed.
          f.refused = 0;
          // A selection message that changes neither file nor folder does not read the block
          // again; a folder change always does.
          if (!f.save && (strcmp(before, f.file) != 0 || strcmp(folderBefore, f.folder) != 0 ||
                          n->hdr.code == CDN_FOLDERCHANGE))
            ReadAgain(child);
          return 0;
        }
        case CDN_HELP: return 1;
        case CDN_FILEOK:
          // The return value is 1 either way; the message result set by KeepOpen decides whether
          // the dialog closes.
          if (!FileOk(child)) KeepOpen(child);
          return 1;
        default: return 0;
      }
    }
    case WM_HELP:
      HtmlHelpA(child, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(Run().help));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == kPreview) DrawBlockPreview(child, kPreview);
      else if (wParam == 10501 && !f.save) ShowBlockSymbolStatus(child);
      return TRUE;
    case WM_CTLCOLOREDIT:
      if (Run().brush && reinterpret_cast<HWND>(lParam) == GetDlgItem(child, kNameEdit)) {
        SetBkColor(reinterpret_cast<HDC>(wParam), kNameColour);
        return reinterpret_cast<UINT_PTR>(Run().brush);
      }
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 2082:
          HtmlHelpA(child, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(Run().help));
          return TRUE;
        case kPositionOption: Toggle(&b.settings.assistant, child, kPositionOption); return TRUE;
        case kDeviceDataOption:
          Toggle(&b.settings.identified, child, kDeviceDataOption);
          // This option changes the device data already loaded, so the data is rebuilt before the
          // preview and sizes are shown again. The other three options only change their setting.
          RebuildBlockDeviceData(0);
          InvalidateRect(GetDlgItem(child, kPreview), nullptr, TRUE);
          ShowInformation(child);
          return TRUE;
        case kFunctionOption: Toggle(&b.settings.function, child, kFunctionOption); return TRUE;
        case kPartNameOption: Toggle(&b.settings.partName, child, kPartNameOption); return TRUE;
        case 1106:
          if (ShowDeviceRedirectBox(child) == IDOK) InvalidateRect(GetDlgItem(child, kPreview), nullptr, TRUE);
          return TRUE;
        case 10323:
          if (ShowSymbolRedirectBox(child) == IDOK) {
            InvalidateRect(GetDlgItem(child, kPreview), nullptr, TRUE);
            ShowBlockSymbolStatus(child);
          }
          return TRUE;
        case 10014: ShowPlaceRedirectBox(child); return TRUE;
        case 10034: ShowBusWireRedirectBox(child); return TRUE;
        case 10041: ShowTerminalBlockControlBox(child); return TRUE;
        case 10550: ShowWireBlockControlBox(child); return TRUE;
        case 1656: DialogBoxParamA(BlockHostResources(), "BlokkRetegParosit", child, BlkRtgParositDlg, 0); return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      if (Run().brush) DeleteObject(Run().brush);
      // Cleared so that a late colour message does not use the deleted brush and the next dialog
      // starts without one.
      Run().brush = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Runs the whole command. It prepares the block from the selection (save) or the catalogue (open),
// shows the dialog and puts the host's view back. Saving itself happens inside the dialog, at its
// OK; an opened block goes on to insertion afterwards.
void OpenBlockFile(int save) {
  BlockState& b = Blocks();
  BlockFileChoice& f = BlockFiles();
  b.runningCommand = save ? 25004 : 25003;
  PressedToolBar(b.runningCommand);
  // The settings file is read once per run of the program; later calls go on with the choice in
  // memory.
  if (!f.read) {
    GetPrivateProfileStringA(kSection, "File", "Cs_D_Vezer", f.file, sizeof f.file, IniPath());
    GetPrivateProfileStringA(kSection, "Path", ".", f.folder, sizeof f.folder, IniPath());
    f.read = true;
  }
  if (MakeBaseNameWithExtension(f.file, "*.Lbk") != 0 || AllocateBlockBuffers() != 0) {
    EnabledToolBarAll();
    return;
  }
  f.save = save;
  DialogRun& run = Run();
  run.before = f;
  run.settings = b.settings;
  const char* templateName;
  if (save) {
    // The extent is set before TakeSelectionIntoBlock is called and before the frame is worked out
    // from it.
    b.lastColumn = b.selection.lastColumn;
    b.lastRow = b.selection.lastRow;
    b.contentState = b.selection.page;
    const double y0 = 5.0 * (49 - b.lastRow);
    SetHostBlockFrame(0, y0, b.lastColumn * 5.0 > 5.0 ? b.lastColumn * 5.0 : 5.0, y0 == 245 ? 240 : 245);
    templateName = "BlokkOpen";
    run.help = kHelpSave;
    TakeSelectionIntoBlock();
  } else {
    b.mode = kBlockInsert;
    // The redirections of the block to come work on the catalogue (loaded at the first opening).
    OpenRedirectCatalog();
    templateName = "BlokkSetOpen";
    run.help = kHelpOpen;
  }
  // The preview draws in the host's view: its window, origin and scale factors (1.0 meanwhile) are
  // put back after the dialog.
  struct KeptView {
    DrawPoint windowMin{}, windowMax{};
    double originX = 0, originY = 0, scaleX = 1, scaleY = 1;
  } view;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  DrawingSizeBlock* sizes = host ? host->drawing_size : nullptr;
  if (settings) {
    view.windowMin = settings->viewWindowMin;
    view.windowMax = settings->viewWindowMax;
    view.scaleX = settings->scaleX;
    view.scaleY = settings->scaleY;
    // Set to 1.0 only after the host's own factors are kept above.
    settings->scaleX = settings->scaleY = 1.0;
  }
  if (sizes) view.originX = sizes->originX, view.originY = sizes->originY;
  // Potential signs belong to the plan they were drawn in.
  for (int i = 0; i < kGridColumns * kGridRows; ++i)
    if (b.blockPlanes.plane[3][i] & kKiegPotentialSign) {
      // Plane 3 holds the sign and plane 4 the terminal word of the same cell. Both go together,
      // so no terminal word is left behind without its sign.
      b.blockPlanes.plane[3][i] &= ~kKiegPotentialSign;
      b.blockPlanes.plane[4][i] = 0;
    }
  // Taken after the frame has been set, since a save copies this header back over the host's.
  if (uint8_t* h = HostBlockHeader()) memcpy(run.header, h, sizeof run.header);

  char file[MAX_PATH], fileTitle[MAX_PATH], folder[MAX_PATH], title[600], text[256] = "";
  // The dialog writes into its own buffer; the shared choice changes only through TakeChoice and
  // FileOk.
  strcpy(file, f.file);
  BlockFolderPath(f.folder, folder, sizeof folder);
  JoinText(fileTitle, sizeof fileTitle, {folder, f.file});
  LoadStringA(Resources(), save ? kSaveTitle : kOpenTitle, text, sizeof text);
  JoinText(title, sizeof title, {text, " -", folder, f.file});
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = MainWindow();
  ofn.hInstance = Resources();
  ofn.lpstrFilter = kFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = fileTitle;
  ofn.nMaxFileTitle = sizeof fileTitle;
  ofn.lpstrInitialDir = folder;
  ofn.lpstrTitle = title;
  ofn.lpstrDefExt = "Lbk";
  ofn.lpfnHook = BlockFileDialogHook;
  ofn.lpTemplateName = templateName;
  // The same dialog call serves saving, so only opening demands an existing file; for a save,
  // FileOk asks before an existing one is overwritten.
  ofn.Flags = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY |
              (save ? OFN_EXTENSIONDIFFERENT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  f.refused = 0;
  BOOL ok = GetOpenFileNameA(&ofn);
  SetNewHwnd(MainWindow());
  // A refused block takes the way of a cancel even after OK: nothing is inserted, and the earlier
  // folder, file and settings return.
  if (!save && f.refused) ok = FALSE;
  if (settings) {
    settings->viewWindowMin = view.windowMin;
    settings->viewWindowMax = view.windowMax;
    settings->scaleX = view.scaleX;
    settings->scaleY = view.scaleY;
  }
  if (sizes) sizes->originX = view.originX, sizes->originY = view.originY;
  // Called after window, factors and origin are back, so the view is set from the host's own
  // values.
  ViewSet();

  if (ok) {
    if (strcmp(run.before.folder, f.folder) != 0) WritePrivateProfileStringA(kSection, "Path", f.folder, IniPath());
    if (strcmp(run.before.file, f.file) != 0) WritePrivateProfileStringA(kSection, "File", f.file, IniPath());
  } else {
    strcpy(f.folder, run.before.folder);
    strcpy(f.file, run.before.file);
    b.settings = run.settings;
  }
  if (!save && ok) {
    // The insertion goes on working with the block, so this way leaves before the buffers are
    // freed and the toolbar is enabled. A save or a cancel ends below.
    StartBlockInsertion(0);
    return;
  }
  FreeBlockWorkBuffers();
  EnabledToolBarAll();
}

}  // namespace schemora

/*
 * Runs the modal dialog in which a device type and its nominal datum each get an arrangement
 * picture, either one of their own or a symbol from a store. ArrangementPictureCommand reads the
 * stored references into one shared run record, opens the symbol store, lends the host's drawing
 * set-up to the preview and writes the references back on OK. In between, the dialog procedure
 * lets each button change that state and then calls RefreshArrangementPictureDialog, which derives
 * the controls, texts, sizes and preview from it. Own pictures are edited and deleted in the
 * database at once, while the references chosen wait for OK.
 */
#include "devices/arrangement_picture_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/arrangement_editor.h"
#include "devices/arrangement_pictures.h"
#include "devices/device_lists.h"
#include "devices/device_tree.h"
#include "devices/nominal_view.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kArrangementUnit = 6;
constexpr int kArrangementKind = 4;        // the symbol list kind of the arrangement symbols
constexpr int kCertifiedArrangement = 3;   // the certified maker kind of arrangement stores
constexpr int kCertifiedDevices = 5;
constexpr int kPickCaption = 104;
constexpr int kHelpTopic = 108;
constexpr char kSignature[] = "PlaceSymbolData for Brinvexo STROVAN V8.4";

constexpr int kPreview = 1670;
// Size of the picture buffer and also of the paste store copy made while painting, so both hold
// the same largest drawing.
constexpr int kPictureBytes = 128000;
constexpr double kPreviewScale = 0.1;

struct ArrangementRun {
  ArrangementDialogState state;
  int unit = -1;          // the arrangement symbol store, below 0 when none
  // Set around the nested modal windows, whose message loops could otherwise deliver a second
  // button command while the first is still running.
  bool busy = false;      // a button that opens a further window is running
  // The work record is the empty one of a new own picture (made on 32101 / 32103, or when an own
  // picture without a stored record is shown): it stays until a stored record is shown.
  bool emptyRecord = false;
  // The shown picture's drawing as stored (13-byte prefix and records), `pictureLength` bytes.
  char picture[kPictureBytes] = {};
  // 0 means no drawing to show, whatever bytes are still left in `picture`.
  int pictureLength = 0;
};
// One static instance serves every opening of the dialog, which also keeps the 128000-byte picture
// off the stack. State therefore outlives a run: the command sets the references, the unit and the
// empty-record flag anew, and each refresh sets the picture length.
ArrangementRun& A() {
  static ArrangementRun run;
  return run;
}

bool Certified() { return Scope() == datascope::kScopeQualified; }

void Enable(HWND d, int id, bool on) { EnableWindow(GetDlgItem(d, id), on ? TRUE : FALSE); }
void Show(HWND d, int id, bool on) { ShowWindow(GetDlgItem(d, id), on ? SW_SHOW : SW_HIDE); }
void Check(HWND d, int id, bool on) { CheckDlgButton(d, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The preview's drawing set-up of the command, and the drawing given back to the editor's
// preview window afterwards.
struct PreviewDrawing {
  // Stays false when the host blocks are missing, and then nothing is given back.
  bool held = false;
  bool editorPreview = false;
  double scale = 1.0, grid = 0.1;
  DrawPoint viewMin = {0, 0}, viewMax = {0, 0};
};

// Saves the host's scale, grid and view window and sets the preview's own. The result must reach
// GivePreviewDrawingBack after the dialog closes, or the host keeps drawing at scale 0.1 in the
// small view.
PreviewDrawing TakePreviewDrawing() {
  PreviewDrawing p;
  ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_size || !host->drawing_settings) return p;
  // The editor's preview holds the host's view while it exists: it gets it back afterwards.
  p.editorPreview = common::example::BoxExample().window != nullptr;
  // Detached before the host values change, so that the editor's preview is not attached while
  // they belong to this dialog.
  if (p.editorPreview) DetachBoxExampleView();
  DrawingSizeBlock& z = *host->drawing_size;
  DrawingSettingsBlock& ds = *host->drawing_settings;
  p.held = true;
  p.scale = z.drawingScale;
  p.grid = z.gridSpacing76;
  p.viewMin = ds.viewWindowMin;
  p.viewMax = ds.viewWindowMax;
  z.drawingScale = kPreviewScale;
  z.gridSpacing76 = kPreviewScale;
  ds.viewWindowMin = DrawPoint{-15, -15};
  ds.viewWindowMax = DrawPoint{15, 15};
  return p;
}

void GivePreviewDrawingBack(const PreviewDrawing& p) {
  ApplDllVezMu* host = common::Module().host;
  if (!p.held || !host || !host->drawing_size || !host->drawing_settings) return;
  // The host values go back first, since the editor's preview is attached and reloaded further
  // down and has to find its own scale and view.
  host->drawing_size->drawingScale = p.scale;
  host->drawing_size->gridSpacing76 = p.grid;
  host->drawing_settings->viewWindowMin = p.viewMin;
  host->drawing_settings->viewWindowMax = p.viewMax;
  // The symbol reads cleared the drawing layers: the editor's preview reads its type again.
  if (!p.editorPreview) return;
  AttachBoxExampleView();
  ReloadCurrentTypePreview();
}

// Gives the fixed name for a missing store in the qualified scope when the unit is below 17, and
// an empty string when there is no unit or the name cannot be read.
std::string SymbolName(int symbol) {
  if (Certified() && A().unit < 17) return kNoArrangementStoreName;
  char name[40] = {0};
  if (A().unit < 0 || DataBaseNameRead(A().unit, 1, symbol, name, 37) < 0) return std::string();
  // Ends the text after at most 36 characters, even if the read filled all 37 bytes it was
  // allowed.
  name[36] = 0;
  return name;
}

std::string TypeName() {
  const DeviceSelectionRecord& s = DeviceTree().selection;
  // The length is bounded by the field, so a name that fills it without a closing zero is still
  // read correctly.
  return std::string(s.typeName, strnlen(s.typeName, sizeof s.typeName));
}

// The empty record of a new own picture: its caption's text size from the data-system state's
// arrangement style (the read presets it), its view from the host's drawing scale (the preview's
// while the dialog runs).
void MakeEmptyWorkRecord() {
  const ApplDllVezMu* host = common::Module().host;
  ReadArrangementRecord(0, 0, -1, 0);  // cleared, its text size code preset
  // Without the host's size block the scale falls back to 1.0.
  const double scale = host && host->drawing_size ? host->drawing_size->drawingScale : 1.0;
  MakeEmptyArrangementRecord(common::CurrentArrangement(), scale);
  A().emptyRecord = true;
}

// The record of the shown own picture: the stored one, else the empty record of a new picture.
void ShowOwnPictureRecord(int unit, int level, int element, int segment) {
  // Runs on every refresh. With no stored picture and the flag already set, the work record is
  // left as it is, so an empty record is built once and not again after each button.
  if (HasStoredPicture(unit, level, element, segment, segment)) {
    ReadArrangementRecord(unit, level, element, segment);
    A().emptyRecord = false;
  } else if (!A().emptyRecord) {
    MakeEmptyWorkRecord();
  }
}

// Reads from the database which own pictures exist: segments 9 and 10 at level 3 for the type, 7
// and 8 at level 4 for the nominal datum. Without a nominal datum its flag is false and nothing is
// read for it.
void UpdateStoredFlags() {
  const DeviceTreeState& t = DeviceTree();
  ArrangementDialogState& s = A().state;
  s.typeStored = HasStoredPicture(t.unit, 3, t.selection.deviceType, 9, 10) != 0;
  s.nominalStored = s.hasNominal && HasStoredPicture(t.unit, 4, t.selection.nominal, 7, 8) != 0;
}

void ShowNominalValues(HWND dialog, bool enabled) {
  const DeviceTreeState& t = DeviceTree();
  char values[3][64];
  CurrentNominalValues(values);
  for (int j = 0; j < 3; ++j) {
    // An empty label or one starting with "?" marks an unused value, and its whole row of three
    // controls is hidden. For j = 1 these are 32213, 32313 and 32413.
    const bool used = t.storedLabels[j][0] && t.storedLabels[j][0] != '?';
    SetDlgItemTextA(dialog, 32212 + j, t.storedLabels[j]);
    SetDlgItemTextA(dialog, 32412 + j, values[j]);
    for (int id : {32212 + j, 32312 + j, 32412 + j}) {
      Show(dialog, id, used);
      Enable(dialog, id, used && enabled);
    }
  }
}

}  // namespace

int ReadArrangementPreviewPicture(int unit, int level, int element, int segment) {
  ArrangementRun& r = A();
  // Cleared before the read, so an element below 1, a failed read or a length outside 1 to 128000
  // leaves an empty preview instead of the previous picture.
  r.pictureLength = 0;
  int length = 0;
  if (element >= 1 && DataBaseSegmensRead(unit, level, element, segment, r.picture, kPictureBytes, &length) >= 0 &&
      length > 0 && length <= kPictureBytes)
    r.pictureLength = length;
  return r.pictureLength;
}

// The preview's redraw: the mounting surface of the shown record over the drawn records.
namespace {

// Fits the host's redraw callback type; the device context passed in is not used.
void DrawArrangementSurface(HDC) { ElrendezesFeluletRajz(); }

// The shown drawing through the paste store, which the host's example painting draws from, in the
// preview's extents; the paste store and the host's view and redraw are kept as they were.
}  // namespace

void PaintArrangementPreview(HWND dialog) {
  ArrangementRun& r = A();
  ApplDllVezMu* host = common::Module().host;
  char* paste = GetPasteDataAdress();
  if (!host || !paste) return;
  static char kept[kPictureBytes];
  // The paste store belongs to the host and may hold something the user copied, so all of it is
  // kept and put back at the end.
  memcpy(kept, paste, kPictureBytes);
  memset(paste, 0, DC_STORE_PREFIX_BYTES);
  DrawStoreHeader header = {};
  // Only the records after the prefix are copied, and the header is built new with their length.
  // With the 13-byte prefix a stored drawing of 513 bytes gives a usedLength of 500. A picture
  // with no records leaves usedLength 0, so old paste content does not show.
  if (r.pictureLength > DC_STORE_PREFIX_BYTES) {
    memcpy(paste + DC_STORE_PREFIX_BYTES, r.picture + DC_STORE_PREFIX_BYTES,
           static_cast<size_t>(r.pictureLength - DC_STORE_PREFIX_BYTES));
    header.usedLength = r.pictureLength - DC_STORE_PREFIX_BYTES;
  }
  memcpy(paste, &header, sizeof header);
  DrawingSettingsBlock* settings = host->drawing_settings;
  const DrawPoint viewMin = settings ? settings->viewWindowMin : DrawPoint{0, 0};
  const DrawPoint viewMax = settings ? settings->viewWindowMax : DrawPoint{0, 0};
  if (settings) {
    // These extents apply to this one painting and differ from the -15 to 15 view set for the
    // whole dialog, which is restored below.
    settings->viewWindowMin = DrawPoint{-50, -50};
    settings->viewWindowMax = DrawPoint{550, 1150};
  }
  const HostPageRedrawCallback redraw = host->page_redraw_callback;
  // The callback is the host's own and is swapped just for the ExamplePaint call; left in place it
  // would draw the arrangement surface on the host's later redraws.
  host->page_redraw_callback = DrawArrangementSurface;
  ExamplePaint(dialog, kPreview, 0);
  host->page_redraw_callback = redraw;
  if (settings) {
    settings->viewWindowMin = viewMin;
    settings->viewWindowMax = viewMax;
  }
  memcpy(paste, kept, kPictureBytes);
}

// Brings the whole dialog in line with the run state, at the start and after each handled button
// that changes something. The permission, store and stored-picture flags are renewed first because
// ArrangementControlsOf decides from them which controls are enabled.
void RefreshArrangementPictureDialog(HWND dialog) {
  ArrangementRun& r = A();
  ArrangementDialogState& s = r.state;
  const DeviceTreeState& t = DeviceTree();
  s.canEdit = DeviceEditPermission();
  // In the qualified scope just units 17 to 127 count as a symbol store; otherwise any opened unit
  // does.
  s.symbolStore = Certified() ? r.unit >= 17 && r.unit <= 127 : r.unit >= 0;
  UpdateStoredFlags();
  SetDlgItemTextA(dialog, 32210, TypeName().c_str());
  const ArrangementControls c = ArrangementControlsOf(s);
  Enable(dialog, 32109, c.view);
  if (s.hasNominal) {
    ShowNominalValues(dialog, c.nominalValues);
  } else {
    for (int j = 0; j < 3; ++j)
      for (int id : {32212 + j, 32312 + j, 32412 + j}) Show(dialog, id, false);
  }
  Enable(dialog, 32121, c.typeModeRadio);
  Enable(dialog, 32122, c.nominalModeRadio);
  Check(dialog, 32121, !s.nominalMode);
  Check(dialog, 32122, s.nominalMode);
  Check(dialog, 32101, c.typeOwnChecked);
  Check(dialog, 32102, c.typeSymbolChecked);
  Check(dialog, 32103, c.nominalOwnChecked);
  Check(dialog, 32104, c.nominalSymbolChecked);
  Enable(dialog, 32101, c.typeOwnRadio);
  Enable(dialog, 32102, c.typeSymbolRadio);
  Enable(dialog, 32103, c.nominalOwnRadio);
  Enable(dialog, 32104, c.nominalSymbolRadio);

  // The shown picture's record gives the sizes; a symbol also its name.
  const ArrangementShown shown = ArrangementShownOf(s);
  std::string name;
  r.pictureLength = 0;
  if (shown.kind == 1) {
    ReadArrangementPreviewPicture(t.unit, 3, t.selection.deviceType, 10);
    ShowOwnPictureRecord(t.unit, 3, t.selection.deviceType, 9);
  } else if (shown.kind == 2) {
    ReadArrangementPreviewPicture(t.unit, 4, t.selection.nominal, 8);
    ShowOwnPictureRecord(t.unit, 4, t.selection.nominal, 7);
  } else {
    // The work record is overwritten here for a symbol or for no picture, so the empty-record flag
    // has to fall too. Otherwise a later own picture would take this cleared record for its
    // prepared empty one and skip the text size and view.
    common::CurrentArrangement() = ArrangementRecord{};
    r.emptyRecord = false;
    if (shown.kind == 3) {
      name = SymbolName(shown.symbol);
      if (r.unit >= 0 && !(Certified() && r.unit < 17))
        r.pictureLength = ReadArrangementSymbolGraphic(shown.symbol, r.picture);
    }
  }
  // For an own picture or none the name is empty, which clears the field of the current mode.
  SetDlgItemTextA(dialog, s.nominalMode ? 32215 : 32211, name.c_str());
  SetDlgItemTextA(dialog, 1668, ArrangementStatusText(s, name).c_str());
  // Must follow the record reads above, since the three sizes come from the current work record.
  for (int k = 0; k < 3; ++k)
    SetDlgItemTextA(dialog, 20120 + k, ArrangementSizeText(common::CurrentArrangement().dimensions[k]).c_str());

  Enable(dialog, 1515, c.chooseType);
  Enable(dialog, 1513, c.releaseType);
  Enable(dialog, 32105, c.editType);
  Enable(dialog, 32106, c.deleteType);
  Enable(dialog, 32107, c.editNominal);
  Enable(dialog, 32108, c.deleteNominal);
  Enable(dialog, 32110, c.chooseNominal);
  Enable(dialog, 32111, c.releaseNominal);
  Enable(dialog, IDOK, c.ok);
  // Leads to a WM_DRAWITEM for the preview, where PaintArrangementPreview draws the picture just
  // loaded.
  InvalidateRect(GetDlgItem(dialog, 1670), nullptr, TRUE);
}

// Returns the byte count of the symbol's drawing and makes its record the current one. The record
// is cleared first, so a missing unit or a number outside 1 to kArrangementSymbolsMax returns 0
// with an empty record. A null buffer reads the record alone.
int ReadArrangementSymbolGraphic(int symbol, void* buffer) {
  const int unit = A().unit;
  common::CurrentArrangement() = ArrangementRecord{};
  if (unit < 0 || symbol < 1 || symbol > kArrangementSymbolsMax) return 0;
  const int bytes = buffer ? LoadSymbolGraphics(unit, symbol, buffer) : 0;
  ReadArrangementRecord(unit, 1, symbol, 2);
  return bytes;
}

void ChooseArrangementSymbol(HWND dialog, int forType) {
  ArrangementRun& r = A();
  if (Certified() && (r.unit < 17 || r.unit > 127)) return;
  if (r.unit < 0) return;
  // Saves the scope state before the symbol list is loaded; each way out from here has to restore
  // it with 0.
  datascope::SaveOrRestoreScopeState(1);
  if (LoadSymbolList(r.unit, kArrangementKind) < 0) {
    datascope::SaveOrRestoreScopeState(0);
    return;
  }
  const std::string statePath = ScopeFolder(Scope()) + "Elrendez" + ".Sta";
  SymbolChoiceState choice = ResetChoiceState();
  LoadChoiceState(statePath, choice);
  char caption[200] = {0};
  LoadStringA(Resources(), kPickCaption, caption, sizeof caption);
  ResetSymbolListColours();
  SymbolSelection& sel = Selection();
  sel.kind = kArrangementKind;
  sel.unit = r.unit;
  // The shared selection points to local variables here, so the choice pointer is cleared again as
  // soon as the symbol dialog returns.
  sel.choice = &choice;
  sel.caption = caption;
  sel.wanted = 1;
  sel.opensStores = false;
  sel.statePath = statePath;
  const int chosen = SelectSymbolDlg(dialog, 0);
  sel.choice = nullptr;
  datascope::SaveOrRestoreScopeState(0);
  FreeSymbolList();
  // Below 1 nothing was chosen, and both the reference and the stored choice stay as they were.
  if (chosen < 1) return;
  // The choice file is written only when the number differs from the one already held.
  if (chosen != choice.number) {
    choice.number = static_cast<int16_t>(chosen);
    choice.changed = kChoiceChanged;
    SaveChoiceState(statePath, choice);
  }
  ApplyChosenArrangementSymbol(r.state, forType != 0, chosen);
}

void ReleaseArrangementSymbol(HWND dialog, int forType) {
  ArrangementDialogState& s = A().state;
  const int reference = forType ? s.typeReference : s.nominalReference;
  if (reference < 1) return;
  // A nominal datum's symbol reference is shifted by kOwnTypePicture, a type's is the plain
  // number. A nominal reference of kOwnTypePicture + 12 thus names symbol 12.
  const int symbol = forType ? reference : reference - kOwnTypePicture;
  const std::string question = ReleaseArrangementQuestion(forType != 0, SymbolName(symbol), symbol);
  if (StrovanBoxQuestion(dialog, nullptr, -1, question.c_str(), 32, MB_YESNO) != IDYES) return;
  // Read again so that the state handed to the next call matches what the database holds now.
  UpdateStoredFlags();
  ApplyReleasedArrangementSymbol(s, forType != 0);
}

// Erases the picture from the database straight after the question is answered with Yes, so Cancel
// in the dialog does not bring it back.
void DeleteOwnArrangementPicture(HWND dialog, int forType) {
  ArrangementDialogState& s = A().state;
  if (StrovanBoxQuestion(dialog, nullptr, -1, DeleteArrangementQuestion(forType != 0), 32, MB_YESNO) != IDYES) return;
  const DeviceTreeState& t = DeviceTree();
  const int level = forType ? 3 : 4;
  const int element = forType ? t.selection.deviceType : t.selection.nominal;
  // A failed erase leaves the references and the values at opening untouched.
  if (EraseOwnArrangementPicture(t.unit, level, element) < 0) return;
  // The stored reference is -1 now: OK or Cancel keep it so.
  if (forType) s.typeAtOpen = -1;
  else s.nominalAtOpen = -1;
  ApplyDeletedArrangementPicture(s, forType != 0);
}

// Commands that break out of the inner switch end in a refresh of the whole dialog; those that
// return directly skip it.
INT_PTR CALLBACK ArrangementPictureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ArrangementRun& r = A();
  switch (message) {
    case WM_INITDIALOG: {
      char title[200] = {0};
      GetWindowTextA(dialog, title, sizeof title);
      SetWindowTextA(dialog, (std::string(title) + " " + TypeName()).c_str());
      RefreshArrangementPictureDialog(dialog);
      return 1;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_DRAWITEM:
      if (wParam != kPreview) return 0;
      PaintArrangementPreview(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      ArrangementDialogState& s = r.state;
      switch (id) {
        case IDOK: EndDialog(dialog, 1); return 1;
        case IDCANCEL: EndDialog(dialog, 0); return 1;
        case 2082: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        case 32121: SetArrangementMode(s, false); break;
        case 32122: SetArrangementMode(s, true); break;
        case 32101:
        case 32103:
          // The empty record is made before the refresh, which keeps it unless a stored picture
          // exists for the element and is read in its place.
          if (SetOwnArrangementPicture(s, id == 32101)) MakeEmptyWorkRecord();
          break;
        case 32102: case 1515: case 32104: case 32110:
        case 32109: case 32105: case 32107:
          // A command arriving while a further window is open is dropped without a refresh.
          if (r.busy) return 1;
          r.busy = true;
          if (id == 32109) ShowNominalDataView(dialog);
          else if (id == 32105 || id == 32107) {
            // A picture saved in the editor becomes the element's own picture.
            if (EditArrangementPicture(dialog, id == 32105)) {
              if (id == 32105) s.typeReference = kOwnTypePicture;
              else s.nominalReference = kOwnNominalPicture;
            }
          }
          else ChooseArrangementSymbol(dialog, id == 32102 || id == 1515);
          r.busy = false;
          break;
        case 1513: ReleaseArrangementSymbol(dialog, 1); break;
        case 32111: ReleaseArrangementSymbol(dialog, 0); break;
        case 32106: DeleteOwnArrangementPicture(dialog, 1); break;
        case 32108: DeleteOwnArrangementPicture(dialog, 0); break;
        default: return 0;
      }
      RefreshArrangementPictureDialog(dialog);
      return 1;
    }
    default:
      return 0;
  }
}

// Returns 1 only when the dialog was closed with OK and the references were handed over for
// storing. No selected type, or a store that does not open in the ordinary scope, returns 0 before
// the dialog appears.
int ArrangementPictureCommand(HWND editor) {
  ArrangementRun& r = A();
  const DeviceTreeState& t = DeviceTree();
  if (t.selection.deviceType < 1) return 0;
  const bool hasNominal = t.selection.nominal >= 1;
  int16_t typeAlone = -1, effective = -1;
  // A failed read counts as no reference, -1. The type is read with nominal -1 to get its
  // reference alone, then once more with the selected nominal datum for the effective one.
  if (ReadDeviceArrangementRef(t.unit, t.selection.deviceType, -1, &typeAlone) < 0) typeAlone = -1;
  if (hasNominal && ReadDeviceArrangementRef(t.unit, t.selection.deviceType, t.selection.nominal, &effective) < 0)
    effective = -1;
  r.state = StartArrangementState(typeAlone, effective, hasNominal);
  r.emptyRecord = false;

  // The arrangement symbol store: the certified maker's in the qualified scope, else unit 6.
  const Ond* ond = common::Module().ond;
  QualifiedKindState kept = {};
  // Taken once, so that the closing steps below follow the same branch as the opening ones.
  const bool certified = Certified();
  if (certified) {
    // Without a maker name the unit stays -1 and the dialog still opens, but with no symbols to
    // choose; own pictures remain possible.
    r.unit = -1;
    if (ond && ond->qualified_databases) {
      // A full copy of the table entry, put back after the dialog whatever its result.
      kept = ond->qualified_databases->kinds[kCertifiedArrangement];
      const QualifiedKindState& devices = ond->qualified_databases->kinds[kCertifiedDevices];
      const std::string maker(devices.name, strnlen(devices.name, sizeof devices.name));
      if (!maker.empty()) r.unit = OpenQualifiedDataBase_Manufacturer(editor, kCertifiedArrangement, maker.c_str(), 0);
      // While the dialog runs the table's arrangement kind names the maker's store: its place in
      // the list, certified use on and the maker's code.
      const int slot = r.unit >= 17 && r.unit <= 127
                           ? GetQualifiedDataBase_Manufacturer_ListaNumber(editor, kCertifiedArrangement, maker.c_str())
                           : -1;
      if (slot >= 0 && slot < QUALIFIED_MAKER_SLOTS) {
        QualifiedKindState& arrangement = ond->qualified_databases->kinds[kCertifiedArrangement];
        arrangement.selected = slot;
        arrangement.qualified = 1;
        memset(arrangement.name, 0, sizeof arrangement.name);
        // At most one byte less than the field is copied over the zeros, so the name always stays
        // terminated.
        memcpy(arrangement.name, maker.data(), std::min(maker.size(), sizeof arrangement.name - 1));
      }
    }
  } else {
    r.unit = OpenMasterDataFile(kArrangementUnit, ScopeFolder(Scope()).c_str(), kArrangementKind, "Elrendez", kSignature, 0) >= 0
                 ? kArrangementUnit : -1;
    // Leaves before the host's drawing set-up is taken, so there is nothing to give back.
    if (r.unit < 0) return 0;
  }
  MakerArrangementUnit() = certified ? r.unit : -1;
  // Must precede the dialog: its first refresh may build an empty record from the host's drawing
  // scale, which should then be the preview's 0.1.
  const PreviewDrawing preview = TakePreviewDrawing();
  const INT_PTR result = DialogBoxParamA(Resources(), "ElrendezesMegadasBox", editor, ArrangementPictureDlgProc, 0);
  if (certified && ond && ond->qualified_databases) ond->qualified_databases->kinds[kCertifiedArrangement] = kept;
  // The references are written here and only on OK; Cancel drops the changed state.
  if (result == 1) StoreArrangementReferences(t.unit, t.selection.deviceType, t.selection.nominal, r.state);
  if (!certified) CloseDataBaseUnitQuiet(kArrangementUnit);
  MakerArrangementUnit() = -1;
  r.unit = -1;
  GivePreviewDrawingBack(preview);
  // A dialog that could not be created gives -1 and is reported as 0, the same as Cancel.
  return result == 1 ? 1 : 0;
}

}  // namespace datora

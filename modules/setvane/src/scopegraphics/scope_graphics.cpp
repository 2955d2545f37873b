// The data-scope graphic settings "SetDataGrafBox" (see scope_graphics.h).
#include "scopegraphics/scope_graphics.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>
#include <hubrix/plate_cutouts.h>
#include <hubrix/state_files.h>

#include "common/base/dialog_placement.h"
#include "common/base/drawing_records.h"
#include "common/base/user_ini.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "core/host_styles.h"
#include "core/sample_view.h"
#include "core/setvane_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace setvane {

namespace {

// Edits the graphic settings record of one of four scopes, each kept in its own folder, and draws
// four samples from it. OpenDataScopeSettings settles the scope, then SetScopeFolder derives the
// path prefix and LoadScopeRecord reads the record, in that order. During the dialog, Command
// finds the control in two tables, changes the bytes of the shared record, marks it changed and
// redraws the affected samples. Changing the scope writes the old record before loading the new
// one. The samplesEnabled flag keeps filled-in controls from being taken as user input, and the
// host's styles borrowed by the choosers are put back at the end.
constexpr int kScopeList = 1111;
constexpr int kFrameSample = 15201;
constexpr int kSurfaceSample = 15211;
constexpr int kWireSample = 15221;
constexpr int kDeviceSample = 15235;
constexpr int kOffsetX = 15226;
constexpr int kOffsetY = 15229;
constexpr int kPlateView = 32101;
constexpr int kHelpTopic = 101;
constexpr double kOffsetStep = 0.05;
constexpr int kScopeNameIds[4] = {404, 405, 406, 302};
constexpr int kQuestion = 407;

// The values are separate bits, so a control can name several samples: kFrame | kDevice is 9 and
// makes Redraw draw 15201 and 15235.
enum Sample { kFrame = 1, kSurface = 2, kWire = 4, kDevice = 8 };

// A text field of the record: its edit, width, limit and the samples it shows in.
struct TextField {
  int control;
  size_t offset, width;
  int limit;
  char emptied;  // what an emptied text stores (0: the empty text)
  int samples;
};
// Each width is the limit plus one byte for the terminating zero, as with 17 and 16. TakeText and
// FillDataGrafControls rely on this, and on no width exceeding their 40-byte buffers.
const TextField kTexts[] = {
    {15208, offsetof(DataSystemStateRecord, deviceSignSample), 17, 16, 'T', kFrame | kDevice},
    {15216, offsetof(DataSystemStateRecord, arrangementText), 17, 16, 'H', kSurface},
    {15224, offsetof(DataSystemStateRecord, pageReferencePrefix), 9, 8, 0, kFrame | kDevice},
    {15225, offsetof(DataSystemStateRecord, pageReferenceSuffix), 9, 8, 0, kFrame | kDevice},
    {15206, offsetof(DataSystemStateRecord, terminalSuffix), 9, 8, 0, kFrame},
    {418, offsetof(DataSystemStateRecord, freeTextSample), 32, 31, 0, kFrame},
};

using Slot = HostStyleKind;
// An attribute button: the block it edits, its chooser slot and the samples it shows in.
struct AttributeButton {
  int control;
  size_t offset;
  Slot slot;
  int samples;
};
// Offsets are counted in bytes from the start of the record, and the block found there must have
// the size of the host slot of its kind, since ChooseAttribute copies that many bytes. 15221 and
// 15222 edit the same block at byte 300, which the wire sample reads; 15221 is also the sample's
// own control, so clicking the picture opens the chooser.
const AttributeButton kAttributes[] = {
    {15202, offsetof(DataSystemStateRecord, frameLine), Slot::kLine, kFrame},
    {15203, offsetof(DataSystemStateRecord, frameBrush), Slot::kFill, kFrame},
    {15204, offsetof(DataSystemStateRecord, arcStyle), Slot::kLine, kFrame},
    {15205, offsetof(DataSystemStateRecord, terminalNameStyle), Slot::kText, kFrame | kDevice},
    {15207, offsetof(DataSystemStateRecord, deviceSignStyle), Slot::kText, kFrame | kDevice},
    {15212, offsetof(DataSystemStateRecord, arrangementOutline), Slot::kLine, kSurface},
    {15213, offsetof(DataSystemStateRecord, arrangementBrush), Slot::kFill, kSurface},
    {15214, offsetof(DataSystemStateRecord, arrangementSymbol), Slot::kSymbol, kSurface},
    {15215, offsetof(DataSystemStateRecord, arrangementTextStyle), Slot::kText, kSurface},
    {15221, 300, Slot::kLine, kWire},
    {15222, 300, Slot::kLine, kWire},
    {15223, offsetof(DataSystemStateRecord, pageReferenceStyle), Slot::kText, kFrame | kDevice},
    {417, offsetof(DataSystemStateRecord, freeTextStyle), Slot::kText, kFrame},
};

uint8_t* RecordBytes() { return reinterpret_cast<uint8_t*>(&ScopeGraphics().record); }
// The field reads the opposite of its name: 1 is set after a change, 255 marks a record with
// nothing to be written.
void MarkChanged() { ScopeGraphics().record.unchanged = 1; }

// The length is bounded by the field size, so a root that fills its field without a terminating
// zero is read correctly. Without a host record the result is the tail alone.
std::string InstallFolder(const char* tail) {
  std::string out;
  if (const ApplDllVezMu* host = Host()) out.assign(host->install_root, strnlen(host->install_root, sizeof host->install_root));
  return out + tail;
}
std::string ChoicePath() { return InstallFolder("ZarvoWin32\\Strovan\\Tabulon.Sta"); }
std::string ProgramDefaultFolder() { return InstallFolder("ZarvoWin32\\Strovan\\"); }

template <size_t N>
std::string SlotText(const char (&slot)[N]) {
  return std::string(slot, strnlen(slot, N));
}

// An open project is not enough: its store must have the current version, otherwise the project
// scope is neither listed nor kept as the choice.
bool ProjectOfCurrentStore() {
  const Ond* ond = TheOnd();
  return HasProject() && ond && ond->project_version_code == kCurrentStoreVersion;
}
int SingleLineIdent() {
  const Ond* ond = TheOnd();
  return ond ? ond->single_line_project_kind : 0;
}
bool SingleLineCentre() {
  const Ond* ond = TheOnd();
  // The test of the kind comes first for a reason: it is 0 when there is no Ond record, so the
  // pointer is not followed then.
  return SingleLineIdent() > 0 && ond->single_line_centre_folder[0];
}

// The texts also serve as keys, since ScopeOfText turns a list entry back into its scope by
// comparing with them. A scope outside 0 to 3 gives an empty text.
std::string ScopeName(int scope) {
  char text[64] = {0};
  if (scope == 3) snprintf(text, sizeof text, "%s", "Qualified/Manufacturer...");
  if (scope >= 0 && scope <= 3) LoadStringA(Resources(), static_cast<UINT>(kScopeNameIds[scope]), text, scope == 3 ? 37 : sizeof text);
  return text;
}

// Reads by the shared prefix, so SetScopeFolder must have run for the wanted scope before.
void LoadScopeRecord() {
  ScopeGraphicsState& s = ScopeGraphics();
  LoadDataBaseState(s.prefix.c_str(), &s.record);
  // Without a file the defaults stand unchanged: nothing is written until the user changes them.
  if (s.record.unchanged == 0) s.record.unchanged = 255;
}

void Redraw(HWND dialog, int samples) {
  if (!ScopeGraphics().samplesEnabled) return;
  for (const auto& pair : {std::make_pair(kFrame, kFrameSample), std::make_pair(kSurface, kSurfaceSample),
                           std::make_pair(kWire, kWireSample), std::make_pair(kDevice, kDeviceSample)})
    if (samples & pair.first) DrawDataGrafSample(dialog, pair.second);
}
void RedrawAll(HWND dialog) { Redraw(dialog, kFrame | kSurface | kWire | kDevice); }

// Writing the edit raises EN_CHANGE, which leads to TakeOffset. SpinOffset depends on that to
// store its value, while FillDataGrafControls has to block it.
void ShowOffset(HWND dialog, int control, double value) {
  char text[16];
  snprintf(text, sizeof text, "%6.2f", value);
  SetDlgItemTextA(dialog, control, text);
}

void FillScopeList(HWND dialog) {
  ScopeGraphicsState& s = ScopeGraphics();
  SendDlgItemMessageA(dialog, kScopeList, CB_RESETCONTENT, 0, 0);
  auto add = [&](const std::string& text, bool selected) {
    // The index returned by the list is used for the selection, so the right entry is chosen even
    // if the list box orders its entries itself.
    const LRESULT at = SendDlgItemMessageA(dialog, kScopeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (selected) SendDlgItemMessageA(dialog, kScopeList, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  };
  const int ident = SingleLineIdent();
  if (ident <= 0) {
    add(ScopeName(0), s.choice.scope == 0);
    if (s.centreAllowed) add(ScopeName(1), s.choice.scope == 1);
    if (ProjectOfCurrentStore()) add(ScopeName(2), s.choice.scope == 2);
  } else {
    const char* name = !SingleLineCentre() ? nullptr : ident == 1 ? "Corvel K\xf6zponti adatb\xe1zis"
                                                    : ident == 2 ? "Brasko K\xf6zponti adatb\xe1zis"
                                                                 : nullptr;
    // With a single-line project the scope is fixed at 1 and the box disabled. Its entry may carry
    // a built-in name that ScopeOfText does not know, which does not matter as long as no
    // selection can be made.
    s.choice.scope = 1;
    add(name ? name : ScopeName(1), true);
    EnableWindow(GetDlgItem(dialog, kScopeList), FALSE);
  }
  add(ScopeName(3), s.choice.scope == 3);
}

// The scope a list text names; -1 when none (or the project without an open project).
int ScopeOfText(const std::string& text) {
  if (text == ScopeName(0)) return 0;
  if (text == ScopeName(1)) return 1;
  if (text == ScopeName(3)) return 3;
  if (HasProject() && text == ScopeName(2)) return 2;
  return -1;
}

void ChangeScope(HWND dialog) {
  ScopeGraphicsState& s = ScopeGraphics();
  const LRESULT at = SendDlgItemMessageA(dialog, kScopeList, CB_GETCURSEL, 0, 0);
  char text[128] = {0};
  // The length is asked first because CB_GETLBTEXT takes no buffer size; a text of 128 characters
  // or more is not fetched and stays empty.
  if (at >= 0 && SendDlgItemMessageA(dialog, kScopeList, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < static_cast<LRESULT>(sizeof text))
    SendDlgItemMessageA(dialog, kScopeList, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  if (s.record.unchanged != 255) {
    const std::string name = ScopeName(s.choice.scope);
    // Answering No does not skip the write call below; it sets the marker to 255, which tells that
    // there is nothing to save.
    if (StrovanBoxQuestion(dialog, Resources(), kQuestion, name.c_str(), MB_ICONSTOP, 4) == IDNO) s.record.unchanged = 255;
  }
  // Has to come before SetScopeFolder, which replaces the prefix; afterwards the old record would
  // go to the new scope's file.
  WriteScopeGraphics();
  const int scope = ScopeOfText(text);
  if (scope < 0) {
    MessageBeep(MB_OK);
    return;
  }
  if (scope == s.choice.scope) return;
  s.choice.scope = static_cast<uint8_t>(scope);
  s.choice.changed = 1;
  SetScopeFolder(scope);
  LoadScopeRecord();
  FillDataGrafControls(dialog);
  RedrawAll(dialog);
}

void MarkTouched(Slot slot) {
  ScopeGraphicsState& s = ScopeGraphics();
  (slot == Slot::kLine ? s.touchedLine : slot == Slot::kFill ? s.touchedFill : slot == Slot::kText ? s.touchedText : s.touchedSymbol) = true;
}

// An attribute through the host's chooser of its kind. The host's own slot is put back after the
// dialog, whether the chooser was accepted or not (the touched flag says which slots to put back).
void ChooseAttribute(HWND dialog, const AttributeButton& b) {
  ScopeGraphicsState& s = ScopeGraphics();
  size_t size = 0;
  void* slot = HostStyleSlot(b.slot, &size);
  // While a chooser is running, a second click on any attribute button is ignored, as both would
  // work in the host's style slots.
  if (!slot || s.chooserOpen) return;
  s.chooserOpen = true;
  SendDlgItemMessageA(dialog, b.control, BM_SETSTATE, 1, 0);
  // The chooser edits the host's current style, so the record's block is copied in first and
  // copied back only on acceptance. The slot is overwritten even on cancel, hence the touched flag
  // is set before the chooser runs.
  memcpy(slot, RecordBytes() + b.offset, size);
  MarkTouched(b.slot);
  if (RunHostStyleChooser(dialog, b.slot)) {
    memcpy(RecordBytes() + b.offset, slot, size);
    MarkChanged();
    Redraw(dialog, b.samples);
  }
  SendDlgItemMessageA(dialog, b.control, BM_SETSTATE, 0, 0);
  s.chooserOpen = false;
}

void TakeText(HWND dialog, const TextField& f) {
  if (!ScopeGraphics().samplesEnabled) return;
  char text[40] = {0};
  GetDlgItemTextA(dialog, f.control, text, f.limit + 1);
  // An emptied box stores the stand-by character while the box itself stays empty: clearing 15208
  // puts "T" in the record.
  if (!text[0] && f.emptied) text[0] = f.emptied;
  char* field = reinterpret_cast<char*>(RecordBytes() + f.offset);
  // Text that matches the stored field ends here, so it neither marks the record changed nor
  // redraws.
  if (strncmp(field, text, f.width) == 0) return;
  // The whole field is cleared first, so no rest of a longer text remains, and one byte less than
  // the width is copied to keep the terminating zero.
  memset(field, 0, f.width);
  memcpy(field, text, strnlen(text, f.width - 1));
  MarkChanged();
  Redraw(dialog, f.samples);
}

double& OffsetOf(int control) {
  DataSystemStateRecord& r = ScopeGraphics().record;
  return control == kOffsetX ? r.pageReferenceOffsetX : r.pageReferenceOffsetY;
}

void TakeOffset(HWND dialog, int control) {
  if (!ScopeGraphics().samplesEnabled) return;
  char text[8] = {0};
  GetDlgItemTextA(dialog, control, text, 7);
  // Half-typed input is taken as it stands: "-" counts as 0 and "12.5" is stored as 10, while the
  // box keeps what was typed.
  const double value = LimitNumberOffset(atof(text));
  double stored = 0;
  memcpy(&stored, &OffsetOf(control), sizeof stored);
  if (value == stored) return;
  memcpy(&OffsetOf(control), &value, sizeof value);
  MarkChanged();
  Redraw(dialog, kDevice);
}

void SpinOffset(HWND dialog, int control, int direction) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  const double value = atof(text);
  // A step starting at 9.95 or beyond is ignored in that direction, so the buttons lead from 9.90
  // to 9.95 and stop, though 10 can be typed. A typed 50 stepped down gives 49.95, which the limit
  // turns into 10.
  if ((direction > 0 && value >= 9.95) || (direction < 0 && value <= -9.95)) return;
  ShowOffset(dialog, control, LimitNumberOffset(value + direction * kOffsetStep));
}

void InitDialog(HWND dialog) {
  PlaceDialogRightOfAnchor(dialog);
  // Stays false until the controls are filled; otherwise the change messages from the filling
  // would mark a freshly loaded record as changed.
  ScopeGraphics().samplesEnabled = false;
  FillScopeList(dialog);
  FillDataGrafControls(dialog);
  ScopeGraphics().samplesEnabled = true;
}

INT_PTR Command(HWND dialog, int id, int code) {
  ScopeGraphicsState& s = ScopeGraphics();
  for (const TextField& f : kTexts)
    if (id == f.control) {
      // Only a change of the text has an effect, but each message of these edits counts as
      // handled.
      if (code == EN_CHANGE) TakeText(dialog, f);
      return 1;
    }
  for (const AttributeButton& b : kAttributes)
    if (id == b.control && (code == BN_CLICKED || code == 0)) {
      ChooseAttribute(dialog, b);
      return 1;
    }
  switch (id) {
    case kScopeList:
      if (code == CBN_SELCHANGE) ChangeScope(dialog);
      return 1;
    case kOffsetX:
    case kOffsetY:
      if (code == EN_CHANGE) TakeOffset(dialog, id);
      return 1;
    case 15227:
    case 15228:
      SpinOffset(dialog, kOffsetX, id == 15227 ? 1 : -1);
      return 1;
    case 15233:
    case 15234:
      SpinOffset(dialog, kOffsetY, id == 15233 ? 1 : -1);
      return 1;
    case kPlateView: {
      PlateCutOutRecord plate;
      // The plate block is edited in a local copy and written back on acceptance, so a cancelled
      // dialog leaves the record as it was. Both copies must use the same byte offset, 497.
      memcpy(&plate, RecordBytes() + 497, sizeof plate);
      if (SetPlateCutOutWiew(dialog, &plate, nullptr)) {
        memcpy(RecordBytes() + 497, &plate, sizeof plate);
        MarkChanged();
      }
      return 1;
    }
    case 1120:
      LoadDataGrafState(&s.record);
      // The marker is part of the record the load has just filled, so it must be set after the
      // load. The same order holds for 1122, which reads the folder that 1121 writes to.
      MarkChanged();
      FillDataGrafControls(dialog);
      RedrawAll(dialog);
      return 1;
    case 1121: {
      // The program default is written whole also when nothing changed; the marker stays as it was.
      const uint8_t marker = s.record.unchanged;
      s.record.unchanged = 1;
      const std::string path = ProgramDefaultFolder() + "Tabulon.Ini";
      SaveDataState(path.c_str(), &s.record, sizeof s.record);
      s.record.unchanged = marker;
      return 1;
    }
    case 1122:
      LoadDataBaseState(ProgramDefaultFolder().c_str(), &s.record);
      MarkChanged();
      FillDataGrafControls(dialog);
      RedrawAll(dialog);
      return 1;
    case IDOK:
      EndDialog(dialog, 1);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

void SurfaceCallback() { ElrendezesFeluletRajz(); }

}  // namespace

// The single state shared by the dialog's handlers, the drawing and the writing.
// OpenDataScopeSettings resets it at each start, so nothing carries over from an earlier run.
ScopeGraphicsState& ScopeGraphics() {
  static ScopeGraphicsState state;
  return state;
}

void WriteScopeGraphics() {
  ScopeGraphicsState& s = ScopeGraphics();
  // No separator is added, so the prefix must bring its own ending: a backslash for a folder, or a
  // hyphen when it already begins the file name.
  const std::string path = s.prefix + "Tabulon.Ini";
  SaveDataState(path.c_str(), &s.record, sizeof s.record);
}

// Keeps offsets within -10 to 10, both ends included. The longest text this gives, "-10.00", just
// fills the six characters the edits accept.
double LimitNumberOffset(double value) {
  if (!(value >= -10.0)) return -10.0;  // also a value that is not a number
  return value > 10.0 ? 10.0 : value;
}

void SetScopeFolder(int scope) {
  ScopeGraphicsState& s = ScopeGraphics();
  const SystemStateBlock* system = SystemState();
  const Ond* ond = TheOnd();
  s.folder.clear();
  if (system) {
    switch (scope) {
      case 0:
        s.folder = SlotText(system->data_folder);
        break;
      case 1:
        // A single-line project's own centre folder goes before the general one. The Ond pointer
        // can be followed here because SingleLineCentre is true only when the record exists.
        s.folder = SingleLineCentre() ? SlotText(ond->single_line_centre_folder) : SlotText(system->centre_folder);
        break;
      case 2:
        s.folder = SlotText(system->projects_folder) + CurrentProjectName() + ".All\\";
        break;
      default:
        s.folder = SlotText(system->manufacturers_folder);
        break;
    }
  }
  // Scope 3 shares its folder with other files, so its prefix runs on into the file name and ends
  // with a hyphen.
  s.prefix = scope == 3 ? s.folder + "Zarvo-Standard" + "-" : s.folder;
}

void OpenDataScopeSettings(HWND owner) {
  ScopeGraphicsState& s = ScopeGraphics();
  s = ScopeGraphicsState();
  LoadDataState(ChoicePath().c_str(), &s.choice, sizeof s.choice);
  // Tested before the other corrections, and exempted from the centre switch below: with a
  // single-line centre folder, scope 1 holds whatever the settings file says.
  if (SingleLineCentre()) s.choice.scope = 1;
  if (s.choice.scope > 3) {
    s.choice.scope = 0;
    s.choice.changed = 1;
  }
  if (s.choice.scope == 2 && !ProjectOfCurrentStore()) {
    s.choice.scope = 0;
    s.choice.changed = 1;
  }
  if (const ApplDllVezMu* host = Host()) {
    // The extra zeroed byte terminates the path even if the host's field is full. A missing
    // IsCenter entry counts as 1, so the centre is allowed unless switched off.
    char ini[sizeof host->settings_ini_path + 1] = {0};
    memcpy(ini, host->settings_ini_path, sizeof host->settings_ini_path);
    s.centreAllowed = static_cast<int>(GetPrivateProfileIntA("DataHandle", "IsCenter", 1, ini));
  }
  if (!s.centreAllowed && s.choice.scope == 1 && !SingleLineCentre()) {
    s.choice.scope = 0;
    s.choice.changed = 1;
  }
  SetScopeFolder(s.choice.scope);
  LoadScopeRecord();
  // The device sample draws with the project's terminal and frame lines: the user's default
  // record, and the open project's own copy over it.
  if (ProjectSettingsRecord* p = Settings()) {
    // The live settings record serves as the work area, since the load and upgrade routines act on
    // it. It is copied whole first and put back before the dialog opens.
    const ProjectSettingsRecord kept = *p;
    SetProjectSettingsDefaults();
    char path[MAX_PATH];
    common::UserSettingsFilePath("Project.Sta", path, sizeof path);
    if (LoadDataState(path, p, sizeof *p) && UpgradeProjectSettingsRecord() != 0) SetProjectSettingsDefaults();
    if (HasProject()) {
      MakeProjectAllFilePath(CurrentProjectName(), ".Sta", path);
      const ProjectSettingsRecord user = *p;
      // If the project's copy loads but cannot be upgraded, the user's record stands again instead
      // of the bare defaults.
      if (LoadDataState(path, p, sizeof *p) && UpgradeProjectSettingsRecord() != 0) *p = user;
    }
    p->cable_type_check_state = 0;
    // The record only lends the sample its lines: what the project holds is not changed.
    s.terminalLine = p->terminal_outline_line_style;
    *p = kept;
  }
  if (DrawingSettingsBlock* d = HostDrawing()) {
    s.hostLine = d->currentLineStyle;
    s.hostText = d->currentTextStyle;
    s.hostFill = d->currentFillStyle;
    s.hostSymbol = d->currentSymbolStyle;
  }
  const INT_PTR accepted = DialogBoxParamA(Resources(), "SetDataGrafBox", owner, SetDataGrafDlg, 0);
  if (DrawingSettingsBlock* d = HostDrawing()) {
    // Only kinds for which a chooser was started are put back, so other host styles are not
    // written. This comes before the test of the result, as a cancelled dialog has used the slots
    // too.
    if (s.touchedLine) d->currentLineStyle = s.hostLine;
    if (s.touchedText) d->currentTextStyle = s.hostText;
    if (s.touchedFill) d->currentFillStyle = s.hostFill;
    if (s.touchedSymbol) d->currentSymbolStyle = s.hostSymbol;
  }
  // Cancelling drops the current record and the choice of scope. Records already written by
  // ChangeScope when the scope was switched stay written.
  if (accepted != 1) return;
  WriteScopeGraphics();
  SaveDataState(ChoicePath().c_str(), &s.choice, sizeof s.choice);
}

void FillDataGrafControls(HWND dialog) {
  ScopeGraphicsState& s = ScopeGraphics();
  // The former value is restored instead of true, because InitDialog calls this while the samples
  // are still switched off and must stay so.
  const bool enabled = s.samplesEnabled;
  s.samplesEnabled = false;
  for (const TextField& f : kTexts) {
    SendDlgItemMessageA(dialog, f.control, EM_LIMITTEXT, static_cast<WPARAM>(f.limit), 0);
    char text[40] = {0};
    memcpy(text, RecordBytes() + f.offset, f.width - 1);
    SetDlgItemTextA(dialog, f.control, text);
  }
  for (int control : {kOffsetX, kOffsetY}) {
    SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, 6, 0);
    double value = 0;
    memcpy(&value, &OffsetOf(control), sizeof value);
    ShowOffset(dialog, control, value);
  }
  s.samplesEnabled = enabled;
}

void DrawDataGrafSample(HWND dialog, int control) {
  ScopeGraphicsState& s = ScopeGraphics();
  // Drawing is not entered again while a sample is being drawn. Every branch has to reach the
  // decrement at the end, or no sample would be drawn any more.
  if (s.sampleDepth > 0) return;
  ++s.sampleDepth;
  const DataSystemStateRecord& r = s.record;
  switch (control) {
    case kFrameSample: {
      SampleView view(-15, -15, 15, 15);
      // The frame draws with the dialog's styles; the default frame takes the text size codes of
      // the terminal, device sign and number styles.
      common::DataSystemState() = r;
      InitDefaultSymbolFrame();
      // The frame is built from the shared settings record, so the copy above must come first, and
      // the callback must be set before ExamplePaint is called.
      common::CurrentFrameVariant() = 0;
      if (Host()) Host()->point_input_callback = KeretRajz;
      ExamplePaint(dialog, control, RGB(255, 255, 255));
      break;
    }
    case kSurfaceSample: {
      SampleView view(-17.142857, -12.857142, 17.142857, 12.857142);
      // The arrangement surface: its outline inside the sample, its name text with the surface's
      // text position, drawn with the dialog's styles.
      common::DataSystemState() = r;
      ArrangementRecord& a = common::CurrentArrangement();
      memset(&a, 0, sizeof a);
      a.textSizeCode = common::TextStyleSizeCode(r.arrangementTextStyle);
      // The outline lies 2 units inside the drawn rectangle, which lies 2 inside the view:
      // 17.142857 - 2 = 15.142857, and another 2 less gives 13.142857. Vertically 12.857142 goes
      // to 10.857142 and 8.857142.
      const double cx = 13.142857, cy = 8.857142;
      // Four corners need five points, since the first is repeated to close the outline.
      const ArrangementPoint corners[5] = {{-cx, -cy}, {-cx, cy}, {cx, cy}, {cx, -cy}, {-cx, -cy}};
      memcpy(a.outline, corners, sizeof corners);
      a.outlineCount = 5;
      const double ox = 15.142857, oy = 10.857142;
      SetRectanglePolyline(&r.arrangementOutline, -ox, -oy, 2 * ox, 2 * oy);
      WritePolylineRecordAt(0, 0);
      if (Host()) Host()->point_input_callback = SurfaceCallback;
      ExamplePaint(dialog, control, RGB(255, 255, 255));
      break;
    }
    case kWireSample: {
      SampleView view(-5, -5, 90, 5);
      LineStyleData wire;
      // Takes the block at byte 300 that buttons 15221 and 15222 edit; the two places must keep
      // the same offset.
      memcpy(&wire, reinterpret_cast<const uint8_t*>(&r) + 300, sizeof wire);
      SampleLine(wire, 0, 0, 85, 0);
      ExamplePaint(dialog, control, RGB(255, 255, 255));
      break;
    }
    case kDeviceSample: {
      SampleView view(0, -8, 22.5, 8);
      const LineStyleData outline = r.frameLine;
      // Draws the same open frame twice, mirrored about the x axis: with sign 1 it runs down from
      // y 7.5 to 2.5, across from x 5 to 15 and up again. The texts ":1" and ":2" at y 5 and -5
      // fall inside these frames.
      for (double sign : {1.0, -1.0}) {
        SampleLine(s.terminalLine, 5, 7.5 * sign, 5, 2.5 * sign);
        SampleLine(s.terminalLine, 5, 2.5 * sign, 15, 2.5 * sign);
        SampleLine(s.terminalLine, 15, 2.5 * sign, 15, 7.5 * sign);
      }
      SetRectanglePolyline(&outline, 0, -7.5, 20, 15);
      WritePolylineRecordAt(0, 0);
      WriteTextRecord(r.terminalNameStyle, 10, 5, 0, 0, ":1");
      WriteTextRecord(r.terminalNameStyle, 10, -5, 0, 0, ":2");
      WriteTextRecord(r.deviceSignStyle, 10, 0, 0, 0, r.deviceSignSample);
      char number[40];
      // The precision stops each part at 8 characters, so at most 18 characters and the zero go
      // into the 40 bytes. A prefix "/" and a suffix "." give "/24.".
      snprintf(number, sizeof number, "%.8s24%.8s", r.pageReferencePrefix, r.pageReferenceSuffix);
      double x = 0, y = 0;
      memcpy(&x, &r.pageReferenceOffsetX, sizeof x);
      memcpy(&y, &r.pageReferenceOffsetY, sizeof y);
      // The offset counts from the middle of the outline's right side, x 20 and y 0: an x offset
      // of 0.5 puts the text at 20.5.
      WriteTextRecord(r.pageReferenceStyle, 20 + x, y, 0, 0, number);
      ExamplePaint(dialog, control, RGB(255, 255, 255));
      break;
    }
    default:
      break;
  }
  --s.sampleDepth;
}

namespace {

// The items the dialog draws: its samples and its spin buttons.
bool DrawDataGrafItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  if (id == kFrameSample || id == kSurfaceSample || id == kWireSample || id == kDeviceSample) {
    // While the controls are being filled the sample is left undrawn, yet the item still counts as
    // handled.
    if (ScopeGraphics().samplesEnabled) DrawDataGrafSample(dialog, id);
    return true;
  }
  if (id == 15227 || id == 15228 || id == 15233 || id == 15234) {
    // The buttons drawn with 1 are the ones Command steps upwards, 15227 and 15233; a change to
    // either place must be made in both.
    CheckIncrementButton(item, (id == 15227 || id == 15233) ? 1 : 2, dialog);
    return true;
  }
  return false;
}

}  // namespace

}  // namespace setvane

INT_PTR CALLBACK SetDataGrafDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  // The shared spin dialog procedure does the message handling and calls back the three functions
  // given here, so their parameters must match what it expects.
  return SpinDialogProc(dialog, message, wParam, lParam, {InitDialog, Command, DrawDataGrafItem, kHelpTopic});
}

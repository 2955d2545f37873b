// The emblem dialog.
#include "dialog/emblem_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/host_entry.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/tooltips.h>

#include "base/stampel_module.h"
#include "common/project/project_paths.h"
#include "company/company_mark_dialog.h"
#include "uniform/uniform_box.h"
#include "fields/stamp_field_placing.h"
#include "fields/stamp_field_texts.h"
#include "libs/archives/data_archives.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "libs/listmakers/scope_folders.h"
#include "pages/emblem_switching.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace stampel {
namespace {

// Runs the modeless emblem dialog, in which the user picks a data scope, a page kind and a stamp
// field and opens the nested dialogs. EmblemDialogProc() sends each control to a helper, and the
// helpers work on the choice and the state kept in Editor(), marking them as changed for a later
// save. A new scope sets the data folder, which decides the page that is loaded, and the page kind
// decides which fields are listed, so the steps run in that order. The shown page is offered for
// saving before a scope, kind or maker replaces it. OpenEmblemDialog() and CloseEmblemDialog()
// keep the window handle, the open flag and the toolbar in step.
constexpr int kNestedToolbarButton = 128001;
constexpr int kEmblemDialogHelpTopic = 100;
constexpr int kQualifiedFirstKind = 13;
constexpr int kWorkspaceString = 109, kCentralString = 110, kProjectString = 142;

constexpr int kMakerPropertiesTip = 1673;
constexpr int kMakerChoiceTip = 1674;

// Each flag is true while its box is running. The dialog is modeless and can still get messages
// then, so the flags refuse a second start and a closing.
struct EmblemDialogBusy {
  bool textAttributes = false;
  bool about = false;
};
// The tips of the maker buttons, registered at each opening.
ToolTipSet& EmblemTips() {
  static ToolTipSet tips;
  return tips;
}
EmblemDialogBusy& Busy() {
  static EmblemDialogBusy busy;
  return busy;
}

bool HostEditable() { return Host() && Host()->plan_writable != 0; }
// The page kind is kept in the reserved_2 byte of the stored choice, counted from 1.
int CurrentKind() { return Editor().choice.reserved_2; }

// The scope travels as item data, so ChooseScope() does not depend on the position of an entry,
// which changes with the scopes on offer. The entry equal to the stored scope is selected while it
// is added, so that scope has to be corrected beforehand.
void AddScopeEntry(HWND combo, const std::string& text, int scope) {
  const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (at >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), scope);
  if (scope == Editor().choice.scope) SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

// Step 3: the scopes the installation offers, the stored one corrected to one of them.
void FillScopeCombo(HWND dialog) {
  StampEditor& e = Editor();
  HWND combo = GetDlgItem(dialog, kScopeCombo);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  const datascope::ScopeState& scopes = datascope::Scope();
  const Ond* ond = Application();
  // A project kind above 0 fixes the scope to the central one: a single entry, the list disabled,
  // and none of the corrections below. Kinds 1 and 2 have their own names, and higher ones take
  // the text from the resources.
  if (ond && ond->single_line_project_kind > 0) {
    const char* name = ond->single_line_project_kind == 1   ? "Corvel K\xf6zponti adatb\xe1zis"
                       : ond->single_line_project_kind == 2 ? "Brasko K\xf6zponti adatb\xe1zis"
                                                            : nullptr;
    e.choice.scope = datascope::kScopeCentral;
    AddScopeEntry(combo, name ? name : ModuleText(kCentralString), datascope::kScopeCentral);
    EnableWindow(combo, FALSE);
    ShowScopeEditPermission_Listora(dialog);
    return;
  }
  // A stored scope that is not in use gives way to the other one. With the central scope stored
  // and only the workspace in use, this test moves to the workspace and the next one leaves it
  // there.
  if (e.choice.scope == datascope::kScopeCentral && !scopes.centerInUse) {
    e.choice.scope = datascope::kScopeWorkspace;
    e.choice.changed = 1;
  }
  if (e.choice.scope == datascope::kScopeWorkspace && !scopes.workInUse) {
    e.choice.scope = datascope::kScopeCentral;
    e.choice.changed = 1;
  }
  // These entries depend on what is open or in use, while the qualified scope below is added
  // without a condition.
  if (ProjectOpen()) AddScopeEntry(combo, ModuleText(kProjectString), datascope::kScopeProject);
  if (scopes.workInUse) AddScopeEntry(combo, ModuleText(kWorkspaceString), datascope::kScopeWorkspace);
  if (scopes.centerInUse) AddScopeEntry(combo, ModuleText(kCentralString), datascope::kScopeCentral);
  AddScopeEntry(combo, e.qualifiedLabel, datascope::kScopeQualified);
}

// Step 4: kinds 13 and 14 in the qualified scope, else 1..16.
void FillPageKindCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kPageKindCombo);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  const bool qualified = Editor().choice.scope == datascope::kScopeQualified;
  const int first = qualified ? kQualifiedFirstKind : kFirstPageKind;
  const int last = qualified ? kQualifiedFirstKind + 1 : kLastOfferedPageKind;
  // The names are held from index 0 and the kinds count from 1, hence kind - 1.
  for (int kind = first; kind <= last; ++kind)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FieldTexts().pageKindName[kind - 1]));
  // The position counts from the first kind listed: kind 14 is entry 1 in the qualified scope, and
  // kind 5 is entry 4 in the others.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(CurrentKind() - first), 0);
}

void EnableByEditFlag(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, kPlaceFieldButton), HostEditable());
  EnableWindow(GetDlgItem(dialog, kUniformButton), HostEditable());
  // The uniform display settings button is shown in the project scope only. In the other scopes it
  // is hidden, not just grey.
  ShowWindow(GetDlgItem(dialog, kUniformButton), Editor().choice.scope == datascope::kScopeProject ? SW_SHOW : SW_HIDE);
}

// The new scope's folder, symbol table, permission and emblem page.
void AfterScopeChange(HWND dialog) {
  StampEditor& e = Editor();
  // The shared scope record and the data folder are set first, because the symbol table, the
  // permission and the page below are all meant for the new scope.
  datascope::Scope().scope = e.choice.scope;
  snprintf(e.dataFolder, sizeof e.dataFolder, "%s", listmakers::ScopeDataFolder(e.choice.scope).c_str());
  common::SetDataFolder(e.dataFolder);
  if (e.choice.scope == datascope::kScopeQualified) {
    InitDataListStampFiles(e.dataFolder);
    // The qualified scope has only kinds 13 and 14, so coming from kind 5 the choice moves to 13.
    // This has to happen before the kind list is filled and the page is switched.
    if (e.choice.reserved_2 != 13 && e.choice.reserved_2 != 14) e.choice.reserved_2 = kQualifiedFirstKind;
  }
  LoadScopeGrafikSymbolTable(1);
  FillPageKindCombo(dialog);
  // The call both shows the edit permission and returns it, and loading an archive is allowed only
  // with that permission.
  EnableWindow(GetDlgItem(dialog, kArchiveLoadButton), ShowScopeEditPermission_Listora(dialog) != 0);
  ApplyScopeEditPermission(1);
  // The designation window is emptied before the page it belongs to is replaced.
  DesignationWindowClear(0);
  SwitchEmblemPage(CurrentKind());
  CheckModulRootBars(HostEditable() ? 0 : 1);
  // Filled only now, because the fields on offer depend on the page kind settled above.
  FillStampFieldCombo(dialog);
  EnableByEditFlag(dialog);
  ShowStampScopeLabels(dialog);
  // The logo is drawn by the dialog itself in WM_DRAWITEM, so it needs a repaint to follow the new
  // scope.
  InvalidateRect(GetDlgItem(dialog, kMakerLogoButton), nullptr, TRUE);
}

void ChooseScope(HWND dialog) {
  DestroyRunningCommand();
  HWND combo = GetDlgItem(dialog, kScopeCombo);
  const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // No selection gives -1, which fails the range test below and ends in a beep.
  const LRESULT scope = at < 0 ? -1 : SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
  if (scope < datascope::kScopeWorkspace || scope > datascope::kScopeQualified) {
    MessageBeep(0);
  } else {
    // Asked while the choice and the data folder still belong to the old scope, so the page is
    // saved where it came from.
    SaveEmblemPageAsked(dialog, 1);
    Editor().choice.scope = static_cast<uint8_t>(scope);
    Editor().choice.changed = 1;
  }
  // Runs after a refused selection too, and then sets the folder, the page and the controls again
  // from the unchanged scope.
  AfterScopeChange(dialog);
}

void ChooseField(HWND dialog) {
  DestroyRunningCommand();
  const int position = static_cast<int>(SendDlgItemMessageA(dialog, kStampFieldCombo, CB_GETCURSEL, 0, 0));
  // The position in the list is not the field's index, since the list depends on the page kind, so
  // it is translated first.
  const int index = StampFieldIndexAt(CurrentKind(), position);
  // Choosing the field already selected does nothing. A different one is stored and its placing
  // starts at once, without the button.
  if (index < 0 || index == Editor().state.fieldIndex) return;
  Editor().state.fieldIndex = index;
  Editor().state.changed = 1;
  PlaceStampField();
}

void ChoosePageKind(HWND dialog) {
  DestroyRunningCommand();
  const int selection = static_cast<int>(SendDlgItemMessageA(dialog, kPageKindCombo, CB_GETCURSEL, 0, 0));
  // The qualified scope lists two kinds, the others the full range.
  const int offered = Editor().choice.scope == datascope::kScopeQualified ? 2 : kLastOfferedPageKind;
  if (selection >= 0 && selection < offered) {
    // The page has to be saved before the kind is changed, because the kind says which page is
    // meant.
    SaveEmblemPageAsked(dialog, 1);
    // Turns the list position back into a kind: entry 1 is kind 14 in the qualified scope, and
    // entry 4 is kind 5 in the others.
    Editor().choice.reserved_2 =
        static_cast<uint8_t>(selection + (Editor().choice.scope == datascope::kScopeQualified ? kQualifiedFirstKind : 1));
    Editor().choice.changed = 1;
    DesignationWindowClear(0);
    SwitchEmblemPage(CurrentKind());
    CheckModulRootBars(HostEditable() ? 0 : 1);
    FillStampFieldCombo(dialog);
    EnableByEditFlag(dialog);
  }
  // The refilled field list may stand on another field than before. ChooseField() then stores that
  // field and starts placing it.
  ChooseField(dialog);
}

// 4105: the maker and manufacturer kind of the qualified scope; once accepted the scope's folder
// becomes the maker's, with its list emblems, and the page is shown from there.
void ChooseStampMaker(HWND dialog) {
  // A result of 0 leaves the folder, the page and the labels as they were.
  if (RunSetDataListManufacturerTypeBox(MainWindow()) == 0) return;
  StampEditor& e = Editor();
  // Saved before the folder buffer is overwritten with the new maker's folder.
  SaveEmblemPageAsked(dialog, 1);
  snprintf(e.dataFolder, sizeof e.dataFolder, "%s", listmakers::ScopeDataFolder(datascope::kScopeQualified).c_str());
  common::SetDataFolder(e.dataFolder);
  InitDataListStampFiles(e.dataFolder);
  DesignationWindowClear(0);
  ShowStampScopeLabels(dialog);
  InvalidateRect(GetDlgItem(dialog, kMakerLogoButton), nullptr, TRUE);
  // The page kind stays the same; only the folder it is read from has changed.
  SwitchEmblemPage(CurrentKind());
}

// 1113 and 1114: the data archive of the scope's folder, the packer index kept in "Tabulon.Sta".
void RunScopeArchive(int button) {
  StampEditor& e = Editor();
  archives::DataArchiveScope scope;
  scope.scope = e.choice.scope;
  scope.editable = datascope::Scope().current != 0;
  // The archive dialog gets pointers into the stored choice, so a new packer index and its change
  // mark land there without being copied back.
  scope.packerIndex = &e.choice.packer;
  scope.changed = &e.choice.changed;
  scope.scopeFolder = std::string(e.dataFolder, strnlen(e.dataFolder, sizeof e.dataFolder));
  // With no system block the format falls back to 0.
  scope.archiveFormat = System() ? System()->archiver_choice : 0;
  scope.helpPath = e.helpPath;
  const bool save = button == kArchiveSaveButton;
  archives::RunDataArchive(MainWindow(), save ? archives::kArchiveSaveTemplate : archives::kArchiveLoadTemplate,
                           save ? "DataSaveMod" : "DataLoadMod", scope);
}

// The nested dialogs: the panel, the button and OK disabled while they run.
void RunNested(HWND dialog, int button) {
  DestroyRunningCommand();
  // The nested dialogs are owned by the host's main window, so Windows does not disable this
  // modeless dialog for them. It is done by hand here and undone below.
  EnableWindow(dialog, FALSE);
  EnableWindow(GetDlgItem(dialog, button), FALSE);
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  PressedToolBar(kNestedToolbarButton);
  RECT r = {0, 0, 0, 0};
  // The button's corner on the screen is where the company mark and uniform dialogs open, so it
  // has to be stored before they start.
  GetWindowRect(GetDlgItem(dialog, button), &r);
  Editor().companyMarkPoint = {r.left, r.top};
  switch (button) {
    case kCompanyMarkButton: ShowCompanyMarkDialog(MainWindow()); break;
    case kUniformButton: ShowUniformBox(MainWindow()); break;
    // The two archive buttons end here, and RunScopeArchive() tells them apart by the button's
    // number.
    default: RunScopeArchive(button); break;
  }
  EnabledToolBarExact(kNestedToolbarButton);
  EnableWindow(dialog, TRUE);
  EnableWindow(GetDlgItem(dialog, button), TRUE);
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
}

// The button's own flag comes by reference and is set here. The other box's flag comes by value,
// so it tells whether that box was running when this button was pressed.
void RunBusy(HWND dialog, int button, bool& busy, bool other) {
  if (busy) {
    MessageBeep(0);
    return;
  }
  DestroyRunningCommand();
  // Set before the box starts its message loop, so that OK or Cancel arriving in the meantime
  // finds it.
  busy = true;
  EnableWindow(dialog, FALSE);
  EnableWindow(GetDlgItem(dialog, button), FALSE);
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  PressedToolBar(kNestedToolbarButton);
  if (button == kTextAttributesButton) SetTextAttrib(MainWindow());
  else BoxAbout(MainWindow(), Resources(), 1, kStampEditorVersion);
  EnabledToolBarExact(kNestedToolbarButton);
  EnableWindow(dialog, TRUE);
  EnableWindow(GetDlgItem(dialog, button), TRUE);
  // If the other box was already running, OK stays grey here, and the call that started that box
  // enables it on its own return.
  if (!other) EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
  busy = false;
}

void PlaceAtStoredPosition(HWND dialog) {
  // The position is kept relative to the main window's client area, so the dialog follows the
  // host: with that area starting at 100, 50 on the screen, the stored 76, 82 becomes 176, 132.
  POINT at = {Editor().state.dialogX, Editor().state.dialogY};
  if (MainWindow()) ClientToScreen(MainWindow(), &at);
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void StoreDialogPosition(HWND dialog) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(dialog, &r);
  POINT at = {r.left, r.top};
  if (MainWindow()) ScreenToClient(MainWindow(), &at);
  EmblemEditorState& s = Editor().state;
  // A move that ends on the stored position, such as the one made by PlaceAtStoredPosition(), does
  // not mark the state as changed.
  if (s.dialogX == at.x && s.dialogY == at.y) return;
  s.dialogX = at.x;
  s.dialogY = at.y;
  s.changed = 1;
}

}  // namespace
namespace {
constexpr int kEmblemDialogToolbarButton = 13011;
constexpr int kEmblemDrawingSettingsButton = 1007;
}  // namespace

// Only one emblem dialog can be open, and a second request just beeps. The toolbar button is
// pressed before the window is made, so a failed creation has to release it again.
void OpenEmblemDialog() {
  StampEditor& e = Editor();
  if (e.dialogOpen) {
    MessageBeep(0);
    return;
  }
  PressedToolBar(-kEmblemDialogToolbarButton);
  HWND dialog = CreateDialogParamA(Resources(), "EmblemaDialogBox", MainWindow(), EmblemDialogProc, 0);
  if (!dialog) {
    EnabledToolBarExact(-kEmblemDialogToolbarButton);
    return;
  }
  // WM_INITDIALOG has already stored this handle while the window was being made. The open flag is
  // set only here, once the creation has succeeded.
  e.dialog = dialog;
  e.dialogOpen = true;
  ShowWindow(dialog, SW_SHOW);
  DisabledSTROVANToolBar(kEmblemDrawingSettingsButton, 1);
}

void CloseEmblemDialog() {
  StampEditor& e = Editor();
  // Makes a repeated call harmless, so the toolbar is released once for each opening.
  if (!e.dialogOpen) return;
  // DestroyWindow() delivers WM_DESTROY before it returns, so the tips are released while the
  // handle is still held.
  if (e.dialog) DestroyWindow(e.dialog);
  e.dialog = nullptr;
  e.dialogOpen = false;
  if (HWND main = MainWindow()) {
    // Making the window topmost and then normal again lifts it above the other windows without
    // keeping it there.
    SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetWindowPos(main, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetFocus(main);
  }
  EnabledToolBarExact(-kEmblemDialogToolbarButton);
  DisabledSTROVANToolBar(kEmblemDrawingSettingsButton, 0);
}

}  // namespace stampel

void ShowStampScopeLabels(HWND dialog) {
  using namespace stampel;
  const int scope = Editor().choice.scope;
  const ManufacturerRef& maker = listmakers::DataListMakers().maker;
  // The name is read with the field's width as the limit, since a full field need not end in a
  // zero.
  const std::string makerName(maker.name, strnlen(maker.name, sizeof maker.name));
  auto show = [dialog](int id, bool on) { ShowWindow(GetDlgItem(dialog, id), on ? SW_SHOW : SW_HIDE); };
  auto enable = [dialog](int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on); };
  // The maker's name, logo and properties take the place of the scope label, but only when the
  // scope is qualified and a maker has been chosen.
  if (scope == datascope::kScopeQualified && !makerName.empty()) {
    show(kScopeLabel, false);
    SetDlgItemTextA(dialog, kMakerLabel, makerName.c_str());
    for (int id : {kMakerLabel, kMakerLogoButton, kMakerPropertiesButton}) show(id, true);
    for (int id : {kMakerLogoButton, kMakerPropertiesButton, kMakerChoiceButton}) enable(id, true);
    return;
  }
  for (int id : {kMakerLabel, kMakerLogoButton, kMakerPropertiesButton}) show(id, false);
  enable(kMakerLogoButton, false);
  enable(kMakerPropertiesButton, false);
  // In the qualified scope this button stays usable with no maker yet, because it is the way to
  // choose one.
  enable(kMakerChoiceButton, scope == datascope::kScopeQualified);
  std::string label = "-";
  if (scope == datascope::kScopeQualified) label = "<Min\xf5s\xedtett szimb\xf3lumok>";
  if (scope == datascope::kScopeWorkspace) label = "<Munkahelyi>";
  if (scope == datascope::kScopeProject) label = "<L\xe9tes\xedtm\xe9ny>";
  if (scope == datascope::kScopeCentral) label = "<K\xf6zponti>";
  if (scope != datascope::kScopeQualified) SetDlgItemTextA(dialog, kMakerLabel, "-");
  // The label is limited to 24 characters, which is exactly the length of the longest text above,
  // the one for the qualified scope.
  SetDlgItemTextA(dialog, kScopeLabel, label.substr(0, 24).c_str());
  show(kScopeLabel, true);
}

// Returns TRUE for the messages dealt with here. The tooltip cases return FALSE on purpose, apart
// from the timer, so that Windows still does its own work for the cursor, the activation and the
// destruction.
INT_PTR CALLBACK EmblemDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace stampel;
  switch (message) {
    case WM_INITDIALOG:
      Editor().dialog = dialog;
      ShowScopeEditPermission_Listora(dialog);
      PlaceAtStoredPosition(dialog);
      // Comes before the other lists and the labels, because it may correct the stored scope, on
      // which they depend.
      FillScopeCombo(dialog);
      FillPageKindCombo(dialog);
      ShowStampScopeLabels(dialog);
      FillStampFieldCombo(dialog);
      // The flags outlive the window, so each opening starts them as not running.
      Busy() = EmblemDialogBusy();
      EnableByEditFlag(dialog);
      EnableWindow(GetDlgItem(dialog, kArchiveLoadButton), datascope::Scope().current != 0);
      CheckDlgButton(dialog, kHideWhilePlacingCheck, Editor().state.hideWhilePlacing ? BST_CHECKED : BST_UNCHECKED);
      // The set also outlives the window, so what an earlier opening registered is cleared before
      // the two tips are added again.
      memset(&EmblemTips(), 0, sizeof EmblemTips());
      SetModulRc(Resources());
      SetToolTipWindow(&EmblemTips(), dialog, kMakerPropertiesButton, kMakerPropertiesTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&EmblemTips(), dialog, kMakerChoiceButton, kMakerChoiceTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const bool selectionChange = HIWORD(wParam) == CBN_SELCHANGE;
      switch (id) {
        case IDOK:
        case IDCANCEL:
          // Closing is refused while a box runs, because RunBusy() goes on using the dialog and
          // its buttons after the box returns.
          if (Busy().textAttributes || Busy().about) {
            MessageBeep(0);
          } else {
            // A running command, such as the placing of a field, is ended before the dialog goes
            // away.
            DestroyRunningCommand();
            CloseEmblemDialog();
          }
          return TRUE;
        case kScopeCombo:
          // Other notifications of the list, such as opening or closing it, are taken as handled
          // and do nothing.
          if (selectionChange) ChooseScope(dialog);
          return TRUE;
        case kPageKindCombo:
          if (selectionChange) ChoosePageKind(dialog);
          return TRUE;
        case kStampFieldCombo:
          if (selectionChange) ChooseField(dialog);
          return TRUE;
        case kPlaceFieldButton:
          DestroyRunningCommand();
          PlaceStampField();
          return TRUE;
        case kHideWhilePlacingCheck:
          DestroyRunningCommand();
          // The stored flag is flipped and the check box is then set from it, so the two agree
          // whatever the box did by itself on the click.
          Editor().state.hideWhilePlacing = Editor().state.hideWhilePlacing ? 0 : 1;
          Editor().state.changed = 1;
          CheckDlgButton(dialog, kHideWhilePlacingCheck, Editor().state.hideWhilePlacing ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kCompanyMarkButton:
        case kUniformButton:
        case kArchiveSaveButton:
        case kArchiveLoadButton:
          RunNested(dialog, id);
          return TRUE;
        case kTextAttributesButton:
          RunBusy(dialog, id, Busy().textAttributes, Busy().about);
          return TRUE;
        case kDialogAboutButton:
          RunBusy(dialog, id, Busy().about, Busy().textAttributes);
          return TRUE;
        case kDialogHelpButton:
          HtmlHelpA(GetDesktopWindow(), Editor().helpPath, HH_HELP_CONTEXT, kEmblemDialogHelpTopic);
          return TRUE;
        case kMakerPropertiesButton:
          // Outside the qualified scope there is no maker to show, so the button does nothing.
          if (Editor().choice.scope == datascope::kScopeQualified) ShowDataListManufacturerProperty(dialog);
          return TRUE;
        case kMakerChoiceButton:
          ChooseStampMaker(dialog);
          return TRUE;
        default: return FALSE;
      }
    }
    case WM_MOVE:
      // Each move is taken into the state at once, so closing the dialog needs no step for its
      // position.
      StoreDialogPosition(dialog);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), Editor().helpPath, HH_HELP_CONTEXT, kEmblemDialogHelpTopic);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&EmblemTips(), dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      // A click on the dialog takes an open tip away.
      CloseToolTipWindow(&EmblemTips(), dialog);
      return FALSE;
    case WM_TIMER:
      // Only the tooltip timer is acted on; other timers are taken as handled.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&EmblemTips(), dialog);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&EmblemTips(), dialog);
      return FALSE;
    case WM_DRAWITEM:
      // The logo is the only control drawn here, using the maker kind selected at that moment.
      if (wParam == static_cast<WPARAM>(kMakerLogoButton)) DrawDataListManufacturerLogo(dialog, listmakers::DataListMakers().kindIndex, kMakerLogoButton);
      return TRUE;
    default: return FALSE;
  }
}

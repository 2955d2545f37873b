// The registry generation dialog (see generation_dialog.h).
#include "generation_dialog.h"

#include <stdio.h>
#include <string.h>

#include <htmlhelp.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/report/error_report.h"
#include "frame/later_parts.h"
#include "frame/planora_state.h"
#include "generation/generation_run.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_volumes.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "scope_dialog.h"
#include "settings_dialog.h"

namespace planora {
namespace {

constexpr char kUserSetSection[] = "PlansUserSet";
constexpr char kSoundsSection[] = "Sounds";
constexpr int kReportNameBox = 1815;
constexpr int kOpenReportButton = 1816;
constexpr int kCloseAtEndBox = 1817;
constexpr int kStartPageBox = 1851;
constexpr int kStartPageDown = 1852;
constexpr int kStartPageUp = 1853;
constexpr int kGenerateButton = 1623;
constexpr int kSettingsButton = 32101;
constexpr int kScopeButton = 32102;
constexpr int kSoundBox = 32120;
constexpr int kGenerationHelpButton = 21005;
constexpr int kAboutButton = 21006;
constexpr int kSummaryOption = 11801;
constexpr int kSummaryButton = 11803;
constexpr int kGenerationHelpTopic = 100;
constexpr int kAboutTitle = 1;
constexpr int kReportNameLimit = 20;
constexpr int kFirstPage = 1, kLastPage = 100;

using R = ProjectSettingsRecord;
// Pairs a check box with a pointer to the settings member it shows, so that one loop can display,
// enable or flip the options without a branch for each.
struct GenerationOptionBox {
  int control;
  int32_t R::*option;
};
// The five generation options of the project settings; 1813 switches the error report.
constexpr int kReportSwitch = 1813;
// ShowGenerationChecks and FlipGenerationOption both walk this table. An option added here also
// needs its control id among the cases of OnGenerationCommand, or a click on its box never reaches
// the flip.
const GenerationOptionBox kGenerationOptions[] = {{1810, &R::run_show_pages},
                                                  {1811, &R::run_show_progress_texts},
                                                  {1812, &R::run_message_line_echo},
                                                  {kReportSwitch, &R::run_write_report},
                                                  {1814, &R::report_new_file}};

// Static between openings of the dialog. The filling flag is up while the code itself writes into
// an edit box: setting the text sends EN_CHANGE at once, and the handlers would take it for typing
// by the user.
struct GenerationDialogState {
  bool filling = false;
  ToolTipSet tips;
};
GenerationDialogState& GenerationDialog() {
  static GenerationDialogState state;
  return state;
}

// Without an Ond record the facility counts as read-only, which greys out the options and the
// generate button.
bool FacilityEditable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable != 0;
}

void EnableGenerationItem(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

// Draws all boxes from the settings and never reads them back, so it can be called after any
// change. A missing settings record shows the five options unchecked.
void ShowGenerationChecks(HWND dialog) {
  const ProjectSettingsRecord* s = Settings();
  for (const GenerationOptionBox& b : kGenerationOptions)
    CheckDlgButton(dialog, b.control, s && s->*b.option ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kCloseAtEndBox, planregistry::PlansLists().GenDlgClose ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSoundBox, GenerationSettings().sound ? BST_CHECKED : BST_UNCHECKED);
  const bool editable = FacilityEditable();
  const bool report = editable && s && s->run_write_report;
  for (const GenerationOptionBox& b : kGenerationOptions) EnableGenerationItem(dialog, b.control, editable);
  // Must follow the loop above, which enables 1814 with the other options; this line then narrows
  // it. In a writable facility with run_write_report at 0, 1814 is enabled first and disabled
  // here, together with the report name and the open button.
  for (int id : {1814, kReportNameBox, kOpenReportButton}) EnableGenerationItem(dialog, id, report);
  EnableGenerationItem(dialog, kGenerateButton, editable);
}

// The buttons go grey at the ends of the range: at page 1 only the up button works, at page 100
// only the down button.
void ShowStartPageButtons(HWND dialog) {
  const int page = planregistry::PlansLists().StartPage;
  EnableGenerationItem(dialog, kStartPageDown, page > kFirstPage);
  EnableGenerationItem(dialog, kStartPageUp, page < kLastPage);
}

// Writes the stored page into the box under the filling flag, so the EN_CHANGE this causes does
// not run TakeStartPage on the text just written.
void ShowStartPage(HWND dialog) {
  char text[16];
  snprintf(text, sizeof text, "%i", planregistry::PlansLists().StartPage);
  GenerationDialog().filling = true;
  SetDlgItemTextA(dialog, kStartPageBox, text);
  GenerationDialog().filling = false;
  ShowStartPageButtons(dialog);
}

// The typed first page, clamped to 1..100 ("0" is 1, "150" is 100); nothing for a text without a
// number.
void TakeStartPage(HWND dialog) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kStartPageBox, text, sizeof text);
  // The page is parsed into a local first, so a text without a number leaves StartPage as it was,
  // for example while the box is empty during typing.
  int page = 0;
  if (sscanf(text, "%i", &page) != 1) return;
  planregistry::PlansLists().StartPage = page < kFirstPage ? kFirstPage : (page > kLastPage ? kLastPage : page);
}

void StepStartPage(HWND dialog, int step) {
  // A reference into the live settings: the assignment below changes StartPage itself. At page 100
  // a step of 1 gives 101, which is out of range, so the dialog beeps and both the setting and the
  // box stay unchanged.
  int& page = planregistry::PlansLists().StartPage;
  const int next = page + step;
  if (next < kFirstPage || next > kLastPage) {
    MessageBeep(MB_OK);
    return;
  }
  page = next;
  ShowStartPage(dialog);
}

void InitGenerationDialog(HWND dialog) {
  GenerationDialogState& d = GenerationDialog();
  // Keeps the stored report name from being copied back into the settings by the EN_CHANGE of the
  // initial fill.
  d.filling = true;
  SendDlgItemMessageA(dialog, kReportNameBox, EM_LIMITTEXT, kReportNameLimit, 0);
  SetDlgItemTextA(dialog, kReportNameBox, planregistry::PlansLists().ErrFileName);
  d.filling = false;
  // Counterpart of SaveErrorReportSettings in EndGenerationDialog.
  LoadErrorReportSettings(dialog, "PlanListSumm");
  EnableErrorReportButtons(dialog);
  ShowGenerationChecks(dialog);
  ShowStartPage(dialog);
  // The tool tip set lives in the static state and still holds the values of the last opening, so
  // it is cleared before the tips of the new window are set.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&d.tips, dialog, kSummaryOption, 15006, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&d.tips, dialog, kSummaryButton, 15007, TOOLTIP_SOURCE_HUBRIX);
}

// Flips the value in the settings record, not the state of the box. The redraw at the end is
// needed for more than the check mark, since run_write_report also decides which report controls
// are enabled.
void FlipGenerationOption(HWND dialog, int control) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  for (const GenerationOptionBox& b : kGenerationOptions) {
    if (b.control != control) continue;
    s->*b.option = s->*b.option ? 0 : 1;
    // Marks the settings record as changed; set only when a box of the table matched.
    s->change_marker = 1;
  }
  ShowGenerationChecks(dialog);
}

void ShowGenerationHelp() { HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kGenerationHelpTopic); }

// Both OK and Cancel end here. They differ only in the dialog result, which RegistryGenerationDlg
// does not read, so Cancel keeps the changes too.
void EndGenerationDialog(HWND dialog, INT_PTR result) {
  SaveErrorReportSettings();
  DestroyToolTipWindow(&GenerationDialog().tips, dialog);
  EndDialog(dialog, result);
}

// Returns true for every id it knows, even when the notification code needed no action, and false
// for the rest, which the dialog procedure passes on as not handled.
bool OnGenerationCommand(HWND dialog, int id, int code) {
  planregistry::PlansListsSettings& live = planregistry::PlansLists();
  switch (id) {
    case 1810:
    case 1811:
    case 1812:
    case kReportSwitch:
    case 1814:
      FlipGenerationOption(dialog, id);
      return true;
    case kReportNameBox:
      if (code == EN_CHANGE && !GenerationDialog().filling) {
        char name[64] = {0};
        GetDlgItemTextA(dialog, kReportNameBox, name, sizeof name);
        // The copy is cut to the size of ErrFileName and is always terminated.
        snprintf(live.ErrFileName, sizeof live.ErrFileName, "%s", name);
      }
      return true;
    case kOpenReportButton:
      OpenErrorReportFile(dialog, 0, 0, live.ErrFileName);
      return true;
    case kCloseAtEndBox:
      live.GenDlgClose = live.GenDlgClose ? 0 : 1;
      ShowGenerationChecks(dialog);
      return true;
    case kStartPageBox:
      if (code == EN_CHANGE && !GenerationDialog().filling) {
        // While the user types, only the setting is clamped and the box is left alone, so that the
        // text does not change under the cursor. With "150" typed the setting is already 100 while
        // the box still shows 150.
        TakeStartPage(dialog);
        ShowStartPageButtons(dialog);
      }
      return true;
    case kStartPageDown:
      StepStartPage(dialog, -1);
      return true;
    case kStartPageUp:
      StepStartPage(dialog, 1);
      return true;
    case kSummaryOption:
      ToggleErrorSummaryOption(dialog);
      return true;
    case kSummaryButton:
      ShowErrorSummaryDialog(dialog);
      return true;
    case kSoundBox:
      GenerationSettings().sound = GenerationSettings().sound ? 0 : 1;
      ShowGenerationChecks(dialog);
      return true;
    case kGenerateButton:
      // The page is taken and then written back, so the box shows the value the run uses: "150"
      // turns into 100, and a text without a number is replaced by the last valid page. This has
      // to happen before the run starts, as it reads StartPage.
      TakeStartPage(dialog);
      ShowStartPage(dialog);
      StartRegistryGeneration(dialog);
      return true;
    case kSettingsButton:
      RunRegistrySettingsDialog(dialog);
      return true;
    case kScopeButton:
      // The registry is marked as changed only when the scope dialog reports success.
      if (RunRegistryScopeDialog(dialog)) State().registryChanged = 1;
      return true;
    case kGenerationHelpButton:
      ShowGenerationHelp();
      return true;
    case kAboutButton:
      BoxAbout(dialog, Resources(), kAboutTitle, kVersionText);
      return true;
    case IDOK:
      EndGenerationDialog(dialog, IDOK);
      return true;
    case IDCANCEL:
      EndGenerationDialog(dialog, IDCANCEL);
      return true;
  }
  return false;
}

}  // namespace

// One set for the whole module. The generation run reads the sound switch from here when it ends.
GenerationUserSettings& GenerationSettings() {
  static GenerationUserSettings settings;
  return settings;
}

void LoadGenerationUserSettings() {
  GenerationUserSettings& g = GenerationSettings();
  // The reader clears the value and its default buffer, both of the size given: the empty
  // defaults go in through the stored copies, which then take what was read.
  memset(g.storedTemplateName, 0, sizeof g.storedTemplateName);
  memset(g.storedTemplatePath, 0, sizeof g.storedTemplatePath);
  ReadUserIniString(kUserSetSection, "SablonName", g.templateName, g.storedTemplateName, sizeof g.templateName);
  ReadUserIniString(kUserSetSection, "SablonPath", g.templatePath, g.storedTemplatePath, sizeof g.templatePath);
  // Whole buffers are copied, so the live values and the stored copies start out equal and
  // SaveGenerationUserSettings can hand over both.
  memcpy(g.storedTemplateName, g.templateName, sizeof g.templateName);
  memcpy(g.storedTemplatePath, g.templatePath, sizeof g.templatePath);
  g.storedSound = 1;
  ReadUserIniInt(kSoundsSection, "Registry", &g.sound, &g.storedSound, 0, 1);
  // Stops RegistryGenerationDlg from loading again at the next opening, which would overwrite the
  // live values of this session.
  g.read = true;
}

// Covers the template name and path only; the sound switch is written by RegistryGenerationDlg.
void SaveGenerationUserSettings() {
  GenerationUserSettings& g = GenerationSettings();
  WriteUserIniString(kUserSetSection, "SablonName", g.storedTemplateName, g.templateName);
  WriteUserIniString(kUserSetSection, "SablonPath", g.storedTemplatePath, g.templatePath);
}

std::string RegistryTemplateFolder() {
  const GenerationUserSettings& g = GenerationSettings();
  if (g.templatePath[0]) return g.templatePath;
  const ApplDllVezMu* host = Host();
  // The length is bounded by the field size because a full fixed-size field may have no
  // terminator. No separator is added below, so the root has to end with a backslash.
  const std::string root = host ? std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root))
                                : std::string();
  return root + "ZarvoWin32\\Template\\";
}

// For the projects folder "C:\Projects\" and the name "Plant" this gives
// "C:\Projects\Plant.All\UserSettings.ini". An empty result means that no facility is open, and
// callers must test for it before using the path.
std::string FacilitySettingsFile() {
  const Ond* ond = TheOnd();
  if (!ond || !ond->system_state || !ond->system_state->project_name[0]) return std::string();
  const SystemStateBlock& s = *ond->system_state;
  return std::string(s.projects_folder, strnlen(s.projects_folder, sizeof s.projects_folder)) +
         std::string(s.project_name, strnlen(s.project_name, sizeof s.project_name)) + ".All\\UserSettings.ini";
}

// The four steps: the settings read (the user's file, the facility's over it and [PlansUserSet]
// and [Sounds] the first time), the breaks and the dialog, then both files written. The facility's
// file gets the whole format in one write, so that its other sections survive a failure.
void RegistryGenerationDlg(HWND owner) {
  ProjectSettingsRecord* settings = Settings();
  // Remembered so that the current field can be put back after the dialog, whatever the dialogs
  // and runs started from it did to it.
  const int field = settings ? settings->current_field : 0;
  planregistry::LoadPlansListsForProject(false);
  if (!GenerationSettings().read) LoadGenerationUserSettings();
  // Worked out once before the dialog, so the breaks and the layout are saved to the same file the
  // breaks were loaded from.
  const std::string facility = FacilitySettingsFile();
  planregistry::LoadVolumeBreaks(facility.empty() ? nullptr : facility.c_str());
  DialogBoxParamA(Resources(), "RajzGeneralBox", owner, RajzGeneralDlgProc, 0);
  planregistry::SavePlansListsSettings();
  if (!facility.empty()) planregistry::SaveVolumeBreaks(facility.c_str());
  SaveGenerationUserSettings();
  if (!facility.empty()) planregistry::SavePlansListsWhole(facility.c_str());
  GenerationUserSettings& g = GenerationSettings();
  WriteUserIniInt(kSoundsSection, "Registry", g.storedSound, g.sound);
  // The stored copy follows the value just written, so the next close compares against what this
  // one saved.
  g.storedSound = g.sound;
  if (settings) settings->current_field = static_cast<uint8_t>(field);
}

INT_PTR CALLBACK RajzGeneralDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitGenerationDialog(dialog);
      return TRUE;
    case WM_HELP:
      ShowGenerationHelp();
      return TRUE;
    case WM_COMMAND:
      return OnGenerationCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  }
  return FALSE;
}

}  // namespace planora

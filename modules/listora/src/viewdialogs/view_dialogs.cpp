// The page set and text list view dialogs of the database lists.
#include "viewdialogs/view_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/view.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/report/error_report.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/plan_state_record.h"
#include "settings/data_lists_dialog.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {
namespace {

// Runs two modal dialogs on common helpers for the scope combo, the manufacturer buttons, help and
// closing. Each dialog procedure offers a command to the shared handler first and then deals with
// its own list combo and buttons; other messages go to the shared scope panel. A choice in the
// combo is written to the list state at once: the page set dialog also saves the current page and
// loads the first page of the new set, while the text list dialog only remembers the number until
// a button opens the file.
constexpr int kViewHelpButton = 2082;
constexpr int kPageSetHelpTopic = 108;
constexpr int kTextViewHelpTopic = 110;
constexpr int kPageSets = 6;
constexpr int kQualifiedText = 501;
constexpr int kCabinetTextList = 5;

struct TextListFiles {
  const char* cost;
  const char* element;
};
// Indexed by choice - 1, so the order must match the names in the combo. The null marks a list
// without an element file: its button is disabled and OpenListFile ignores the name.
const TextListFiles kTextListFiles[kTextLists] = {{"KeszulekKoltseg", "KeszulekElem"},
                                                  {"KabelKoltseg", "KabelElem"},
                                                  {"SorkapocsKoltseg", "SorkapocsElem"},
                                                  {"EgyebKoltseg", "EgyebElem"},
                                                  {"SzekrenyKoltseg", nullptr}};

// Each dialog keeps its own tooltips.
ToolTipSet& PageSetTips() {
  // Static, because the set filled while the dialog starts is used again by the messages that
  // arrive after that call has returned.
  static ToolTipSet tips;
  return tips;
}
ToolTipSet& TextViewTips() {
  static ToolTipSet tips;
  return tips;
}

void ShowViewHelp(int topic) {
  HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

std::string ListName(int index) {
  const ModuleShell& s = Shell();
  // An index outside 0 to 9 gives an empty name, and at most 21 characters are read, so a name
  // that fills its field needs no closing zero.
  return index >= 0 && index < 10 ? std::string(s.listKindNames[index], strnlen(s.listKindNames[index], 21)) : "";
}

// The start both dialogs share: the scope combo, the tooltips of the manufacturer buttons, the panel.
void StartViewDialog(HWND dialog, ToolTipSet& tips) {
  ModuleShell& s = Shell();
  char text[sizeof s.qualifiedName] = {0};
  // The buffer is zeroed and as large as the held name, so the copy replaces the old name together
  // with its tail. Without the string resource the held name stays.
  if (Resources() && LoadStringA(Resources(), kQualifiedText, text, sizeof text) > 0)
    memcpy(s.qualifiedName, text, sizeof s.qualifiedName);
  FillDataListScopeCombo(dialog);
  // The set outlives the dialog, so what an earlier showing left in it is cleared before the
  // tooltips are added.
  memset(&tips, 0, sizeof tips);
  SetModulRc(Resources());
  SetToolTipWindow(&tips, dialog, 4103, 1673, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&tips, dialog, 4105, 1674, TOOLTIP_SOURCE_HUBRIX);
  ShowDataScopeText(dialog);
}

void FillListChoice(HWND dialog, int first, int count, int selected) {
  SendDlgItemMessageA(dialog, kListChoiceCombo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(dialog, kListChoiceCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ListName(first + i).c_str()));
  // The states count from 1 and the combo from 0, so a state of 0 arrives as -1 and selects
  // nothing. Setting the selection by message sends no CBN_SELCHANGE, so filling the combo does
  // not switch the page set.
  SendDlgItemMessageA(dialog, kListChoiceCombo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// The commands both dialogs share; true when handled.
bool ViewCommand(HWND dialog, int id, int code) {
  switch (id) {
    case kScopeComboId:
      if (code == CBN_SELCHANGE) ChangeDataListScope(dialog, nullptr);
      return true;
    case 4103: ShowDataListManufacturerProperty(dialog); return true;
    case 4105:
      ChooseDataListManufacturer(dialog);
      ShowDataScopeText(dialog);
      InvalidateRect(GetDlgItem(dialog, kLogoButton), nullptr, TRUE);
      return true;
    case IDOK: EndDialog(dialog, 1); return true;
    // Choices take effect when they are made, so cancelling undoes nothing and differs from OK
    // only in the dialog's result.
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
  }
}

// The messages both dialogs share; -1 when not handled.
INT_PTR ViewMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, ToolTipSet& tips, int helpTopic) {
  if (message == WM_HELP) {
    ShowViewHelp(helpTopic);
    return TRUE;
  }
  return ScopePanelMessage(dialog, message, wParam, lParam, tips);
}

void OpenListFile(HWND dialog, const char* name) {
  if (!name) return;
  const std::string path = ListSubfolder() + name + ".txt";
  OpenErrorReportFile(dialog, 0, REPORT_FOLDER_FULL_PATH, path.c_str());
}

}  // namespace

const char* TextListCostFile(int choice) {
  return choice >= 1 && choice <= kTextLists ? kTextListFiles[choice - 1].cost : nullptr;
}
const char* TextListElementFile(int choice) {
  return choice >= 1 && choice <= kTextLists ? kTextListFiles[choice - 1].element : nullptr;
}

void ShowGraphicListPageSet(int set) {
  if (set < 1 || set > kPageSets) return;
  PlanStateRecord* plan = common::Module().planState;
  // Without a plan state, or with a page number below 1, page 1 is the one saved.
  const int page = plan && plan->current_page >= 1 ? plan->current_page : 1;
  UpdatePageTool(page);
  // The old page must be saved before the set and page numbers change below. The loading calls
  // come after that change, so they work with the new set already stored.
  SaveEmblemPage(kListPlanKind, page, 1);
  ListState& s = State();
  s.page = 1;
  s.listKind = static_cast<uint8_t>(set);
  s.marker = kStateChanged;
  if (plan) {
    plan->technical_plan_number = static_cast<int16_t>(set);
    plan->current_page = 1;
    plan->plan_kind = kListPlanKind;
  }
  LoadEmblemPage(kListPlanKind, 1, 1);
  BuildListPageTitle();
  LoadGraphicListPageState(set);
  LoadListTitleBlock();
  LoadPlanPage(1);
  LoadGraphicListPageTitles(set);
  SetDrawingSize();
  ViewSet();
  WindowRedraw();
}

}  // namespace listora

using namespace listora;

int DataListsGrafSetDlg(HWND owner) {
  const INT_PTR result = DialogBoxParamA(Resources(), "DataListsGrafSet", owner, DataListsGrafSetDlgProc, 0);
  // Runs after cancelling too, because the page set may have been switched while the dialog was
  // open.
  UpdatePageNavigationButtons();
  return static_cast<int>(result);
}

INT_PTR CALLBACK DataListsGrafSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      StartViewDialog(dialog, PageSetTips());
      FillListChoice(dialog, 0, kPageSets, State().listKind - 1);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (ViewCommand(dialog, id, code)) return TRUE;
      if (id == kListChoiceCombo && code == CBN_SELCHANGE) {
        const int entry = static_cast<int>(SendDlgItemMessageA(dialog, kListChoiceCombo, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is selected, which ends here with a beep and leaves
        // the drawing as it is.
        if (entry < 0 || entry >= kPageSets) MessageBeep(0);
        else ShowGraphicListPageSet(entry + 1);
      } else if (id == kViewHelpButton) {
        ShowViewHelp(kPageSetHelpTopic);
      }
      return TRUE;
    }
    default: {
      const INT_PTR handled = ViewMessage(dialog, message, wParam, lParam, PageSetTips(), kPageSetHelpTopic);
      // The shared handler's -1 has to become FALSE, since a dialog procedure asks for the default
      // handling that way and any other value would count as handled.
      return handled < 0 ? FALSE : handled;
    }
  }
}

int DataListsTextWiewDlg(HWND owner) {
  return static_cast<int>(DialogBoxParamA(Resources(), "DataListsTextWiew", owner, DataListsTextWiewDlgProc, 0));
}

INT_PTR CALLBACK DataListsTextWiewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      StartViewDialog(dialog, TextViewTips());
      // The names continue in the same table: the page sets use 0 to 5 and the text lists 5 to 9,
      // so entry 5 serves as the last page set and the first text list.
      FillListChoice(dialog, kPageSets - 1, kTextLists, State().textList - 1);
      EnableWindow(GetDlgItem(dialog, kElementListButton), State().textList != kCabinetTextList);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (ViewCommand(dialog, id, code)) return TRUE;
      if (id == kListChoiceCombo) {
        if (code != CBN_SELCHANGE) return TRUE;
        const int entry = static_cast<int>(SendDlgItemMessageA(dialog, kListChoiceCombo, CB_GETCURSEL, 0, 0));
        if (entry < 0 || entry >= kTextLists) {
          MessageBeep(0);
          return TRUE;
        }
        State().textList = static_cast<uint8_t>(entry + 1);
        State().marker = kStateChanged;
        EnableWindow(GetDlgItem(dialog, kElementListButton), entry + 1 != kCabinetTextList);
      } else if (id == kCostListButton) {
        // The file follows the stored choice, not the combo. A stored 0 gives a null name and
        // opens nothing.
        OpenListFile(dialog, TextListCostFile(State().textList));
      } else if (id == kElementListButton) {
        OpenListFile(dialog, TextListElementFile(State().textList));
      } else if (id == kViewHelpButton) {
        ShowViewHelp(kTextViewHelpTopic);
      }
      return TRUE;
    }
    default: {
      const INT_PTR handled = ViewMessage(dialog, message, wParam, lParam, TextViewTips(), kTextViewHelpTopic);
      return handled < 0 ? FALSE : handled;
    }
  }
}

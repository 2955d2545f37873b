// The place delete list (see place_delete_list.h): the places in one list with their state, the
// current place's panels in the other, the scan's verdict in item 1616 and OK only while there is
// something to clean.
#include "libs/singleline/places/place_delete_list.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/singleline/places/place_cleanup.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

// Runs the dialog that shows which mounting places and panels are in use and, after OK, cleans
// them up. On opening, the scan fills a usage map in the shared state, a check run of the cleanup
// decides the verdict and the OK button, and both lists are filled from the map. Choosing a row
// writes the current place or panel straight into the plan data, so ShowPlaceDeleteList saves
// those values first and restores them unless OK ended the dialog. The real cleanup runs after the
// dialog has closed, with the same map, followed by saving and rebuilding the index.
constexpr int kPlaceDeleteList = 10201, kPanelDeleteList = 10207;
constexpr int kPlaceCleanupVerdict = 1616, kPlaceDeleteStatus = 13107;
constexpr int kPanelDeleteName = 32111, kPanelDeleteState = 32112;
constexpr int kPlaceDeleteHelpButton = 2082, kPlaceDeleteHelp = 100;
constexpr int kSomethingToClean = 1001, kNothingToClean = 1002;
constexpr int kNoPlaceChosenMessage = 65;
constexpr int kPanelUnusedText = 1101, kPanelUsedText = 1102;
constexpr uint8_t kFacilityLevel = 0, kNoFieldOpen = 255;

// Outlives the dialog, because ShowPlaceDeleteList still needs the map after the window is gone.
// The saved values are the plan data's current place and panel from before the dialog.
struct PlaceDeleteListState {
  PlaceUsageMap map;
  int savedPosition = 1, savedNumber = 0, savedPanel = 0;
  // The texts of the states (the module's resources replace the last two).
  std::string notUsed = "Nem haszn\xe1lt....";
  std::string panelNotUsed = "Panel nem haszn\xe1lt!....";
  std::string panelUsed = "Haszn\xe1lva!....";
};
// One static instance shared by the dialog procedure and ShowPlaceDeleteList, so it serves one
// open dialog at a time.
PlaceDeleteListState& PlaceDeleteWork() {
  static PlaceDeleteListState state;
  return state;
}

using common::Resources;

std::string PlaceDeleteText(int id, const std::string& fallback) {
  // LoadStringA returns 0 when the module has no such string, and the fallback is used then.
  // Longer texts are cut to the buffer.
  char text[128] = {0};
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) > 0) return text;
  return fallback;
}

// The same rule as in the cleanup: a leading dot marks a placeholder, not a name.
bool PlacePanelNamed(const MountingPlaceRecord& p, int j) { return p.panel_names[j][0] != 0 && p.panel_names[j][0] != '.'; }

// The position is 1-based and must lie within the rows of the map; column 0 is the place itself,
// hence j + 1.
bool PlacePanelUsed(int position, int j) { return PlaceDeleteWork().map.used[position - 1][j + 1] == kPlaceUsed; }

// The place's state text: empty when used, the panel text when only partly used, the not-used text
// when nothing of it is used.
std::string PlaceStateText(int position) {
  const MountingPlaceRecord* p = common::PlaceAt(position);
  // Also keeps positions beyond the map from being looked up; they get an empty state.
  if (!p || position > kPlaceUsagePlaces) return std::string();
  const PlaceDeleteListState& w = PlaceDeleteWork();
  if (p->panel_kind == 0)
    return w.map.used[position - 1][0] == kPlaceUsed ? std::string() : w.notUsed + "!";
  // With panels A and B named and A alone used, namedUsed is true and allNamedUsed false, which
  // gives the panel text; with both used the state is empty.
  bool anyNamed = false, namedUsed = false, allNamedUsed = true, unnamedUsed = false;
  for (int j = 0; j < kMountingPlaceRails; ++j) {
    const bool named = PlacePanelNamed(*p, j), used = PlacePanelUsed(position, j);
    anyNamed = anyNamed || named;
    namedUsed = namedUsed || (named && used);
    allNamedUsed = allNamedUsed && (!named || used);
    unnamedUsed = unnamedUsed || (!named && used);
  }
  // anyNamed is needed because allNamedUsed stays true when there are no names to check.
  if (anyNamed && allNamedUsed && !unnamedUsed) return std::string();
  return namedUsed ? w.panelNotUsed : w.notUsed + "!";
}

// The two texts mark the panels that the cleanup would change: a used one without a name gets its
// letters, an unused one with a name gets a placeholder. An empty state means name and use agree.
std::string PanelStateText(const MountingPlaceRecord& p, int position, int j) {
  const PlaceDeleteListState& w = PlaceDeleteWork();
  const bool named = PlacePanelNamed(p, j), used = PlacePanelUsed(position, j);
  if (used && !named) return w.panelUsed;
  if (!used && named) return w.notUsed + "!";
  return std::string();
}

void AddPlaceDeleteColumn(HWND list, int column, const char* title, int width) {
  LVCOLUMNA c;
  memset(&c, 0, sizeof c);
  c.mask = LVCF_TEXT | LVCF_WIDTH;
  // The structure wants a changeable pointer, but inserting a column just reads the title.
  c.pszText = const_cast<char*>(title);
  c.cx = width;
  SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
}

void SetPlaceDeleteCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  // Column 0 creates the row and the other columns fill it, so a row has to be written from column
  // 0 on and the rows in rising order. The list view copies the text, so a temporary string is
  // enough.
  if (column == 0) SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  else SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The current place's panels: 62 rows for a panel place, none otherwise; its state as the status.
void ShowCurrentPlacePanels(HWND dialog) {
  HWND panels = GetDlgItem(dialog, kPanelDeleteList);
  // Emptied before the test of the place, so a place without panel rows does not keep those of the
  // one shown before.
  SendMessageA(panels, LVM_DELETEALLITEMS, 0, 0);
  const int position = common::PlanData().currentPlacePosition;
  const MountingPlaceRecord* p = common::PlaceAt(position);
  SetDlgItemTextA(dialog, kPlaceDeleteStatus, p ? PlaceStateText(position).c_str() : "");
  if (!p || p->panel_kind == 0 || p->panel_kind == 1) {
    SetDlgItemTextA(dialog, kPanelDeleteName, "");
    SetDlgItemTextA(dialog, kPanelDeleteState, "-");
    return;
  }
  for (int j = 0; j < kMountingPlaceRails; ++j) {
    // strnlen bounds the read, so a name without a closing zero does not run on into the next one.
    SetPlaceDeleteCell(panels, j, 0, std::string(p->panel_names[j], strnlen(p->panel_names[j], 17)));
    SetPlaceDeleteCell(panels, j, 1, PanelStateText(*p, position, j));
  }
  const int panel = common::PlanData().panelMode;
  // An index outside the panels leaves both texts as they are.
  if (panel >= 0 && panel < kMountingPlaceRails) {
    SetDlgItemTextA(dialog, kPanelDeleteName, std::string(p->panel_names[panel], strnlen(p->panel_names[panel], 17)).c_str());
    SetDlgItemTextA(dialog, kPanelDeleteState, PanelStateText(*p, position, panel).c_str());
  }
}

void FillPlaceDeleteList(HWND dialog) {
  HWND places = GetDlgItem(dialog, kPlaceDeleteList);
  AddPlaceDeleteColumn(places, 0, "", 80);
  AddPlaceDeleteColumn(places, 1, "", 140);
  AddPlaceDeleteColumn(places, 2, "", 140);
  HWND panels = GetDlgItem(dialog, kPanelDeleteList);
  AddPlaceDeleteColumn(panels, 0, "", 100);
  AddPlaceDeleteColumn(panels, 1, "", 140);
  const common::PlanDataState& data = common::PlanData();
  // List row r holds the place at position r + 1; OnPlaceRowChanged turns a chosen row back by the
  // same rule, so the list must stay in table order.
  for (int position = 1; position <= data.placeCount; ++position) {
    const MountingPlaceRecord* p = common::PlaceAt(position);
    SetPlaceDeleteCell(places, position - 1, 0, std::string(p->designation, strnlen(p->designation, sizeof p->designation)));
    SetPlaceDeleteCell(places, position - 1, 1, std::string(p->name, strnlen(p->name, sizeof p->name)));
    SetPlaceDeleteCell(places, position - 1, 2, PlaceStateText(position));
  }
  ShowCurrentPlacePanels(dialog);
}

// The scan and the verdict: OK is enabled only when the cleanup would change something.
void ScanAndJudgePlaces(HWND dialog) {
  common::PlanDataState& data = common::PlanData();
  const PlaceUsageScan scan = ScanPlaceUsage(common::Stores().fieldUnit, &PlaceDeleteWork().map);
  // No verdict is given on a partial map, in which places of unread devices would look unused.
  if (!scan.complete) return;
  // The run with perform false goes through the same passes as the later cleanup but writes
  // nothing, so the verdict comes from the very rules that will be applied.
  const int would = CleanupPlaces(data.places, data.placeCount, PlaceDeleteWork().map, false, common::Stores().fieldUnit);
  const std::string verdict = PlaceDeleteText(would ? kSomethingToClean : kNothingToClean, "");
  SetDlgItemTextA(dialog, kPlaceCleanupVerdict, verdict.c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), would ? TRUE : FALSE);
}

void OpenPlaceDeleteHelp(HWND dialog) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("SingleLine", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kPlaceDeleteHelp));
}

void OnPlaceRowChanged(HWND dialog, const NMLISTVIEW* change) {
  // The notification also comes for the row that loses the selection and for changes of focus;
  // those must not move the current place.
  if (!(change->uNewState & LVIS_SELECTED)) return;
  common::PlanDataState& data = common::PlanData();
  if (change->iItem < 0 || change->iItem >= data.placeCount) {
    MessageBeep(0);
    return;
  }
  // Written straight into the plan data. The number is kept beside the position because the two
  // differ as soon as the table is not in number order.
  data.currentPlacePosition = change->iItem + 1;
  const MountingPlaceRecord* p = common::PlaceAt(data.currentPlacePosition);
  int32_t number = 0;
  if (p) memcpy(&number, &p->place_number, sizeof number);
  data.currentPlaceNumber = number;
  // A new place starts at its first panel, as the old index belonged to the panels of another
  // place.
  data.panelMode = 0;
  BuildSzerhelyIndex();
  ShowCurrentPlacePanels(dialog);
}

void OnPanelRowChanged(HWND dialog, const NMLISTVIEW* change) {
  if (!(change->uNewState & LVIS_SELECTED)) return;
  if (change->iItem < 0 || change->iItem >= kMountingPlaceRails) {
    MessageBeep(0);
    return;
  }
  common::PlanData().panelMode = change->iItem;
  ShowCurrentPlacePanels(dialog);
}

// OK needs a chosen place whose record is valid (its int32 at byte 5).
void OnPlaceDeleteOk(HWND dialog) {
  const MountingPlaceRecord* p = common::PlaceAt(common::PlanData().currentPlacePosition);
  int32_t valid = 0;
  // Without a current place the value stays 0, so a missing place and an invalid record end in the
  // same message and the dialog stays open.
  if (p) memcpy(&valid, &p->planned_flag, sizeof valid);
  if (!valid) {
    StrovanBoxQuestion(dialog, Resources(), kNoPlaceChosenMessage, nullptr, 16, 0);
    return;
  }
  // ShowPlaceDeleteList takes 1 alone as consent to the cleanup.
  EndDialog(dialog, 1);
}

}  // namespace

int ShowPlaceDeleteList(HWND owner) {
  const ProjectSettingsRecord* settings = common::Module().settings;
  // The list opens at facility level or with no field open; in any other field it beeps and
  // returns 0 with nothing changed.
  if (!settings || (settings->current_field != kFacilityLevel && settings->current_field != kNoFieldOpen)) {
    MessageBeep(0);
    return 0;
  }
  PlaceDeleteListState& w = PlaceDeleteWork();
  common::PlanDataState& data = common::PlanData();
  // Loaded before the dialog starts, since filling the lists while it opens already uses these
  // texts.
  w.panelNotUsed = PlaceDeleteText(kPanelUnusedText, "Panel nem haszn\xe1lt!....");
  w.panelUsed = PlaceDeleteText(kPanelUsedText, "Haszn\xe1lva!....");
  w.savedPosition = data.currentPlacePosition;
  w.savedNumber = data.currentPlaceNumber;
  w.savedPanel = data.panelMode;
  const INT_PTR result = DialogBoxParamA(Resources(), "SzerhelyDeleteBox", owner, PlaceDeleteListDlgProc, 0);
  // Cancel gives 0 and a dialog that could not be created gives 0 or -1, so all of these take the
  // way back and leave the place records alone.
  if (result != 1) {
    data.currentPlacePosition = w.savedPosition;
    data.currentPlaceNumber = w.savedNumber;
    data.panelMode = w.savedPanel;
    return 0;
  }
  // Uses the map from the scan at opening, so what is cleaned is what the lists showed. Saving
  // follows the cleanup, and the index is rebuilt last from the final records and position.
  CleanupPlaces(data.places, data.placeCount, w.map, true, common::Stores().fieldUnit);
  SaveSzerhelyRecords(-1);
  // The place chosen before may have been deleted, so position and panel go back to the first.
  data.currentPlacePosition = 1;
  data.panelMode = 0;
  BuildSzerhelyIndex();
  return 1;
}

INT_PTR CALLBACK PlaceDeleteListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The scan first: the lists show each place's and panel's use.
      ScanAndJudgePlaces(dialog);
      FillPlaceDeleteList(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header || header->code != LVN_ITEMCHANGED) return FALSE;
      // NMLISTVIEW begins with the NMHDR, so the same lParam can be read as either. The cast is
      // made after the code has shown that it is a list view change.
      const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      if (header->idFrom == kPlaceDeleteList) OnPlaceRowChanged(dialog, change);
      if (header->idFrom == kPanelDeleteList) OnPanelRowChanged(dialog, change);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: OnPlaceDeleteOk(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kPlaceDeleteHelpButton: OpenPlaceDeleteHelp(dialog); return TRUE;
        default: return FALSE;
      }
    case WM_HELP:
      OpenPlaceDeleteHelp(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace linova

// The volume breaks dialog (see break_dialog.h).
#include "breaks/break_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <htmlhelp.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_runs.h"
#include "frame/planora_state.h"
#include "generation/generation_run.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"
#include "records/ond.h"

namespace planora {
namespace {

constexpr char kUserListIni[] = "ZarvoWin32\\UserSettings\\UserList.ini";
constexpr int kBreakHelpButton = 2082;
constexpr int kBreakHelpTopic = 103;
constexpr int kNoVolumesText = 1309;
constexpr int kVolumesText = 1310;

ListControlDesc& BreakListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "SetBreak");
    d.column_count = planregistry::kVolumeListColumns;
    d.current_item = -1;
    d.first_title_id = 16001;
    d.control_id = kBreakList;
    const int32_t widths[planregistry::kVolumeListColumns] = {74, 86, 78, 74, 80, 74, 86, 116, 18, 60, 117, 60, 60, 60, 60};
    for (int i = 0; i < planregistry::kVolumeListColumns; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

// The rows of a layout pass, with the largest page count a volume reaches.
class BreakRows : public planregistry::VolumeListRows {
 public:
  void EntryRow(int index, const planregistry::RegistryEntry& entry, int runningPage) override {
    VolumeListRows::EntryRow(index, entry, runningPage);
    largest = std::max(largest, runningPage);
  }
  int largest = 0;
};

std::string BreakText(int id, const char* fallback) {
  char text[256] = {0};
  if (LoadStringA(Resources(), id, text, sizeof text) <= 0) snprintf(text, sizeof text, "%s", fallback);
  return text;
}

void ShowRegistryVolumeStatus(HWND dialog) {
  const BreakDialogState& d = BreakDialog();
  char text[300];
  int icon = kIconQuest;
  if (d.volumes > 0) {
    snprintf(text, sizeof text, BreakText(kVolumesText, "A tervjegyz\xe9k '%i' k\xf6tetre t\xf6rdelve!").c_str(), d.volumes);
    icon = d.largestVolume > planregistry::PlansLists().MaxVolumePages ? kIconStop : kIconOk;
  } else {
    snprintf(text, sizeof text, "%s", BreakText(kNoVolumesText, "Nincs tervjegyz\xe9k k\xf6tet t\xf6rdel\xe9s!").c_str());
  }
  SetDlgItemTextA(dialog, kBreakStatus, text);
  BreakDialog().statusIcon = icon;
  DrawMessageIcon(dialog, icon);
}

bool SameBreakPlace(const planregistry::VolumeBreak& b, int field, int planType) {
  return b.field == field && b.planType == planType;
}

// The next plan row below the row, or -1.
int NextPlanRow(const std::vector<planregistry::VolumeListRow>& rows, size_t from) {
  for (size_t i = from + 1; i < rows.size(); ++i)
    if (rows[i].code >= 0 && rows[i].code != planregistry::kPlaceholderRow) return static_cast<int>(i);
  return -1;
}

void ToggleAtSelection(HWND dialog, bool insert, bool remove) {
  BreakDialogState& d = BreakDialog();
  const int selected = d.list ? static_cast<int>(SendMessageA(d.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
  if (selected < 0) {
    MessageBeep(MB_OK);
    return;
  }
  switch (ToggleRegistryBreak(d.rows, static_cast<size_t>(selected), insert, remove)) {
    case BreakToggle::Refused:
      MessageBeep(MB_OK);
      return;
    case BreakToggle::Merged:
      MessageBeep(MB_OK);
      RefreshBreakRows(dialog);
      return;
    case BreakToggle::Nothing:
      return;
    case BreakToggle::Inserted:
    case BreakToggle::Removed:
      RefreshBreakRows(dialog);
      return;
  }
}

void OnBreakListDoubleClick(HWND dialog) { ToggleAtSelection(dialog, true, true); }

}  // namespace

BreakDialogState& BreakDialog() {
  static BreakDialogState state;
  return state;
}

BreakToggle ToggleRegistryBreak(const std::vector<planregistry::VolumeListRow>& rows, size_t at, bool insert, bool remove) {
  using namespace planregistry;
  if (at >= rows.size()) return BreakToggle::Nothing;
  const VolumeListRow& row = rows[at];
  if (row.code == kRegistryTitleRow || row.code == kFirstVolumeRow) return BreakToggle::Refused;
  std::vector<VolumeBreak>& breaks = VolumeBreaks();
  if (row.code <= kBreakVolumeRow && row.code > kRegistryTitleRow) {
    const size_t index = static_cast<size_t>(kBreakVolumeRow - row.code);
    if (!remove || index >= breaks.size()) return BreakToggle::Refused;
    breaks.erase(breaks.begin() + static_cast<std::ptrdiff_t>(index));
    return BreakToggle::Removed;
  }
  VolumeBreak wanted;
  if (row.code >= 0 && row.code != kPlaceholderRow) {
    wanted = {row.field, row.kind, row.sortKey};
  } else if (row.code < 0 && row.code > kSectionHeaderRow) {
    wanted = {-row.code, -1, -1};
  } else if ((row.code <= kSectionHeaderRow && row.code > kFirstVolumeRow) || row.code == kPageLimitVolumeRow) {
    const bool fieldFollows = row.code == kPageLimitVolumeRow && at + 1 < rows.size() && rows[at + 1].code < 0 &&
                              rows[at + 1].code > kSectionHeaderRow;
    if (fieldFollows) {
      wanted = {-rows[at + 1].code, -1, -1};
    } else {
      const int next = NextPlanRow(rows, at);
      if (next < 0) return BreakToggle::Nothing;
      wanted = {rows[static_cast<size_t>(next)].field, rows[static_cast<size_t>(next)].kind, -1};
    }
  } else {
    return BreakToggle::Nothing;
  }
  if (!insert) return BreakToggle::Refused;
  if (wanted.field < 1 || wanted.field > 255 || wanted.sequence > planregistry::kMaxBreakSequence) return BreakToggle::Refused;
  for (VolumeBreak& b : breaks) {
    if (!SameBreakPlace(b, wanted.field, wanted.planType)) continue;
    if (b.sequence == wanted.sequence || (b.sequence == -1 && wanted.sequence == 0)) return BreakToggle::Refused;
    if (b.sequence == 0 && wanted.sequence == -1) {
      // One break: the one before the group.
      b.sequence = -1;
      return BreakToggle::Merged;
    }
  }
  breaks.push_back(wanted);
  return BreakToggle::Inserted;
}

void RefreshBreakRows(HWND dialog) {
  BreakDialogState& d = BreakDialog();
  Ond* ond = TheOnd();
  if (ond) ond->OperationRunFlag = 1;
  d.volumes = planregistry::LayOutRegistry(0, nullptr);
  BreakRows rows;
  planregistry::LayOutRegistry(d.volumes, &rows);
  d.rows = rows.rows;
  d.largestVolume = rows.largest;
  if (d.list) planregistry::FillVolumeList(d.list, &BreakListDesc(), d.rows);
  ShowRegistryVolumeStatus(dialog);
}

void SetRegistryBreaks(HWND owner) {
  const std::vector<planregistry::VolumeBreak> kept = planregistry::VolumeBreaks();
  if (DialogBoxParamA(Resources(), "SetRegistryBreakBox", owner, SetBreak, 0) == 0) planregistry::VolumeBreaks() = kept;
}

INT_PTR CALLBACK SetBreak(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BreakDialogState& d = BreakDialog();
  switch (message) {
    case WM_INITDIALOG:
      d = BreakDialogState();
      d.list = InitListControlColumns(dialog, Resources(), &BreakListDesc(), kUserListIni);
      ListControlResetItems(d.list, &BreakListDesc(), 0, -1);
      // The registry of the scope collected (or the list kept from the last collection) and laid
      // out into the list.
      CollectGenerationRegistry(dialog);
      RefreshBreakRows(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kBreakList))
        planregistry::DrawVolumeListItem(item, d.list, &BreakListDesc(), d.rows);
      return TRUE;
    }
    case WM_NOTIFY:
      ListControlNotify(dialog, kBreakList, reinterpret_cast<const NMHDR*>(lParam), &BreakListDesc(), nullptr,
                        OnBreakListDoubleClick, OnBreakListDoubleClick, OnBreakListDoubleClick, nullptr, 0);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kBreakHelpTopic);
      return TRUE;
    case WM_DESTROY:
      if (d.list) CloseListControl(&d.list, &BreakListDesc(), kUserListIni);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kInsertBreak:
          ToggleAtSelection(dialog, true, false);
          return TRUE;
        case kRemoveBreak:
          ToggleAtSelection(dialog, false, true);
          return TRUE;
        case kRemoveAllBreaks:
          planregistry::VolumeBreaks().clear();
          RefreshBreakRows(dialog);
          return TRUE;
        case kBreakHelpButton:
          HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kBreakHelpTopic);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace planora

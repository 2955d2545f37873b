// The identity of a certified database and its versions (see qualified_versions.h).
#include "libs/datascope/qualified_versions.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/qualified.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"

namespace datascope {

namespace {

constexpr int kVersionColumns = 4;
constexpr int kFirstTitle = 20801;
// The central library reads at most this many entries.
constexpr int kMostVersions = 9999;

const char kShortDescription[] =
    "Nincs megadva, vagy kev\xe9s a jelenlegi v\xe1ltozat r\xf6vid tartalmi le\xedr\xe1sa!\n[A le\xedr\xe1s legal\xe1"
    "bb 12 karakter legyen!]";
const char kSameDay[] = "A jelenlegi v\xe1ltozat kiad\xe1s\xe1nak napja a mai!\nNe adj meg egy nap t\xf6" "bb v\xe1ltozatot is!!!";

struct VersionsDialog {
  const std::vector<VersionEntry>* versions = nullptr;
  HWND list = nullptr;
  int remembered = 0;  // the selected row, kept for the next opening
};
VersionsDialog& Dialog() {
  static VersionsDialog dialog;
  return dialog;
}

ListControlDesc& VersionsList() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "DataVersionsLists");
    d.column_count = kVersionColumns;
    d.current_item = -1;
    d.first_title_id = kFirstTitle;
    d.control_id = kVersionListControl;
    const int widths[kVersionColumns] = {52, 90, 394, 218};
    for (int i = 0; i < kVersionColumns; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

int Rows(const std::vector<VersionEntry>* versions) {
  // Without a list the one row of placeholders.
  return versions ? static_cast<int>(versions->size()) : 1;
}

INT_PTR CALLBACK VersionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  VersionsDialog& d = Dialog();
  ListControlDesc& desc = VersionsList();
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      d.list = InitListControlColumns(dialog, reinterpret_cast<HINSTANCE>(lParam), &desc, kUserListIni);
      const int rows = Rows(d.versions);
      const int current = d.remembered >= 0 && d.remembered < rows ? d.remembered : 0;
      ListControlResetItems(d.list, &desc, rows, rows > 0 ? current : -1);
      ListControlShowSelected(d.list, &desc);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header || header->idFrom != static_cast<UINT_PTR>(kVersionListControl)) return FALSE;
      if (header->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
                   VersionCellText(d.versions, info->item.iItem, info->item.iSubItem).c_str());
        return TRUE;
      }
      ListControlNotify(dialog, kVersionListControl, header, &desc, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), d.list, &desc, 1);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (desc.current_item >= 0) d.remembered = desc.current_item;
      CloseListControl(&d.list, &desc, kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

std::string FieldText(const char* field, size_t width) { return field ? std::string(field, strnlen(field, width)) : ""; }

std::string VersionNumberText(int number) {
  char text[16];
  snprintf(text, sizeof text, "V-%04i", number);
  return text;
}

bool LoadIdentityVersions(int unit, int count, std::vector<VersionEntry>* versions) {
  if (!versions) return false;
  versions->clear();
  if (count < 0) count = 0;
  if (count > kMostVersions) return false;
  // count * 252 + 504 bytes: the stored entries and room for a new one.
  std::vector<VersionEntry> buffer(static_cast<size_t>(count) + 2);
  if (count > 0 &&
      LoadQualifiedDataBase_ManufacturerData_Versions(unit, count, reinterpret_cast<QualifiedVersionEntry*>(buffer.data())) != 0)
    return false;
  buffer.resize(static_cast<size_t>(count));
  *versions = std::move(buffer);
  return true;
}

std::string VersionCellText(const std::vector<VersionEntry>* versions, int row, int column) {
  if (!versions || row < 0 || row >= static_cast<int>(versions->size())) {
    static const char* const kPlaceholders[kVersionColumns] = {"", "<Date>", "<Context>", "<Service>"};
    if (column == 0) return versions ? "" : VersionNumberText(0);
    return column > 0 && column < kVersionColumns ? kPlaceholders[column] : "";
  }
  const VersionEntry& e = (*versions)[static_cast<size_t>(row)];
  switch (column) {
    case 0: return VersionNumberText(row);
    case 1: return FieldText(e.dateText, sizeof e.dateText);
    case 2: return FieldText(e.description, sizeof e.description);
    case 3: return FieldText(e.service, sizeof e.service);
    default: return "";
  }
}

NewVersionCheck CheckNewVersion(const char* description, size_t descriptionWidth, const std::string& today,
                                const char* lastDate, size_t lastDateWidth, const char* shownDate, size_t shownWidth) {
  if (FieldText(description, descriptionWidth).size() < static_cast<size_t>(kMinVersionDescription))
    return kDescriptionTooShort;
  auto isToday = [&](const char* date, size_t width) {
    return !today.empty() && FieldText(date, width).compare(0, today.size(), today) == 0;
  };
  if (isToday(lastDate, lastDateWidth) || isToday(shownDate, shownWidth)) return kReleasedToday;
  return kNewVersionAccepted;
}

const char* NewVersionRefusalText(NewVersionCheck check) {
  return check == kDescriptionTooShort ? kShortDescription : check == kReleasedToday ? kSameDay : "";
}

int ShowIdentityVersionsBox(HWND parent, int anchorControl, HINSTANCE resources, const std::vector<VersionEntry>* versions) {
  Dialog().versions = versions;
  SetDialogAnchor(GetDlgItem(parent, anchorControl));
  DialogBoxParamA(resources, "QualifiedDataBaseVersionsBox", parent, VersionsProc, reinterpret_cast<LPARAM>(resources));
  Dialog().versions = nullptr;
  return 0;
}

}  // namespace datascope

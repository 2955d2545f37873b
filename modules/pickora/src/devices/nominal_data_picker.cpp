/*
 * Lets the user pick one nominal datum of a given device type from a three-column list in a modal
 * dialog. PickNominalData opens the local file or the maker's database, LoadTypeRecord fills one
 * static state, the dialog procedure shows it, and row selection changes the record in it. The
 * unit must be open and the list buffer set before LoadTypeRecord, and that must finish before the
 * dialog starts, which relies on the header count and the entries. Because the state is single,
 * picks cannot be nested.
 */
#include "devices/nominal_data_picker.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "devices/device_picker_state.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/picker_kinds.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/device_selection.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"

namespace pickora {
namespace {

using datora::DeviceSelectionRecord;
using datora::NominalList;

constexpr int kLocalUnit = 12;
constexpr size_t kFolderBytes = 256;
constexpr int32_t kNominalWidths[3] = {139, 139, 138};  // the defaults of the system menu's 1006
constexpr int kNominalDataList = 1656;
constexpr int kValueTexts[3] = {1653, 1654, 1655};
constexpr int kHeaderTexts[3] = {1628, 1629, 1630};
constexpr int kMakerText = 4102, kPropertyButton = 4103, kMakerLogo = 4104, kPropertyTip = 1673;
constexpr int kMakerSlots = 48;

// Reset at the start of each pick. The list pointer is borrowed from a buffer that PickNominalData
// owns, and is null outside the time that buffer is held.
struct NominalPickState {
  int unit = kLocalUnit;
  NominalList* list = nullptr;
  int count = 0;
  DeviceSelectionRecord record = {};
  char headers[3][datora::kDeviceLabelBytes] = {};
  int headerCount = 0;
  ManufacturerRef maker = {};
  HWND listWindow = nullptr;
  bool filling = false;
  int makerSlot = -1;  // the maker's slot in the certified table, for its logo
  ToolTipSet tips = {};
};
NominalPickState& S() {
  static NominalPickState state;
  return state;
}

// One writable description handed to the list helpers on opening, refilling, drawing and closing,
// so they all work on the same column data.
ListControlDesc& Desc() {
  static ListControlDesc desc = {"NominalDataList", 0, 3, 0, -1, 20691, kNominalDataList,
                                 {0, 0, 0}, {139, 139, 138}, {139, 139, 138}};
  return desc;
}

// Zeroes the whole field and copies at most size - 1 bytes, so a cut text is still terminated:
// with size 4, "ABCDE" becomes "ABC". Null text leaves the field empty; size must be at least 1.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}

// A value is kept only when it is non-empty and its column has a header. With headerCount 2 and
// three filled parts, the third is stored as kNothingText.
void TakeValues(const char* text) {
  char values[3][64] = {};
  SplitNominalValues(text ? text : "", values[0], values[1], values[2]);
  for (int i = 0; i < 3; ++i)
    Put(S().record.values[i], datora::kDeviceValueBytes, values[i][0] && i < S().headerCount ? values[i] : datora::kNothingText);
}

// Without headers the first value shows kNothingText while the other two go blank. Callers read
// the article code of a new nominal first, so that the code shown here belongs to it. OK needs
// both a chosen nominal and a non-empty list.
void ShowNominalValues(HWND dialog) {
  const NominalPickState& s = S();
  SetDlgItemTextA(dialog, kValueTexts[0], s.headerCount ? s.record.values[0] : datora::kNothingText);
  SetDlgItemTextA(dialog, kValueTexts[1], s.headerCount >= 2 ? s.record.values[1] : "");
  SetDlgItemTextA(dialog, kValueTexts[2], s.headerCount >= 3 ? s.record.values[2] : "");
  SetDlgItemTextA(dialog, 1221, s.record.nominal >= 1 ? common::MasterDataCode() : "?");
  EnableWindow(GetDlgItem(dialog, 1220), s.record.nominal >= 1);
  EnableWindow(GetDlgItem(dialog, IDOK), s.record.nominal >= 1 && s.count > 0);
}

void FillNominalDataList() {
  NominalPickState& s = S();
  if (!s.listWindow) return;
  // Stays -1 when the record's nominal is not in the list, so no row is preselected; among
  // duplicates the first row wins.
  int current = -1;
  for (int i = 0; i < s.count && current < 0; ++i)
    if (s.list->entries[i].element == s.record.nominal) current = i;
  // While this is set, WM_NOTIFY does not pass list notifications on to the selection handler, so
  // refilling is not taken for a choice by the user.
  s.filling = true;
  ListControlResetItems(s.listWindow, &Desc(), s.count, current);
  ListControlShowSelected(s.listWindow, &Desc());
  s.filling = false;
}

void SelectNominalDataRow(HWND dialog, LPARAM row) {
  NominalPickState& s = S();
  if (row < 0 || row >= s.count) {
    MessageBeep(0);
    return;
  }
  const datora::NominalEntry& e = s.list->entries[row];
  // An entry without a positive element number becomes -1, which skips the article code and
  // disables OK.
  s.record.nominal = static_cast<int16_t>(e.element > 0 ? e.element : -1);
  TakeValues(e.text);
  if (s.record.nominal >= 1) ReadArticleCode(s.unit, datora::kNominals, s.record.nominal);
  ShowNominalValues(dialog);
}

bool HeaderSet(const char* h) { return h[0] && h[0] != '?'; }

// The record of the type: its device name with the headers, its name, its nominal list.
void LoadTypeRecord(int type, int nominal) {
  NominalPickState& s = S();
  s.record = datora::EmptyDeviceSelection();
  s.record.deviceType = static_cast<int16_t>(type);
  s.record.nominal = static_cast<int16_t>(nominal);
  int16_t name = -1;
  int length = 0;
  // A failed read or one of the wrong length counts as no device name; the name and its headers
  // are then left empty.
  if (DataBaseSegmensRead(s.unit, datora::kDeviceTypes, type, datora::kParentSegment, &name, sizeof name, &length) < 0 ||
      length != sizeof name)
    name = -1;
  // The attribute texts are shared, so without this a type with no device name would show the
  // headers of the device read before.
  ClearAttributeTexts();
  s.headerCount = 0;
  if (name > 0) {
    s.record.deviceName = name;
    DataBaseNameRead(s.unit, datora::kDeviceNames, name, s.record.deviceNameText, datora::kDeviceNameBytes);
    s.record.deviceNameText[datora::kDeviceNameBytes - 1] = 0;
    ReadAttributeTexts(s.unit, name);
  }
  for (int i = 0; i < 3; ++i) {
    Put(s.headers[i], sizeof s.headers[i], common::ElementRecords().attributes.texts[i]);
    // This is the position of the last usable header, not the number of them: a set header, a "?"
    // and another set one give 3, so the middle column still counts.
    if (HeaderSet(s.headers[i])) s.headerCount = i + 1;
  }
  DataBaseNameRead(s.unit, datora::kDeviceTypes, type, s.record.typeName, datora::kDeviceNameBytes);
  s.record.typeName[datora::kDeviceNameBytes - 1] = 0;
  memset(s.list, 0, sizeof *s.list);
  s.count = 0;
  if (DataNameListBE_Version(s.unit, datora::kDeviceTypes, sizeof *s.list, sizeof(datora::NominalEntry),
                             datora::kDeviceListEntries, s.list, type, &s.count, datora::kNominalListTag, 18) < 0 ||
      s.count < 0)
    s.count = 0;
  // Keeps later row checks against count inside the entries array.
  if (s.count > datora::kDeviceListEntries) s.count = datora::kDeviceListEntries;
  // An empty list drops the caller's nominal. Otherwise a given nominal takes its text from the
  // store by number, not from the list, so its values show even when no row matches it. With no
  // nominal given, the values stay as EmptyDeviceSelection set them.
  if (s.count == 0) {
    s.record.nominal = -1;
    TakeValues("");
  } else if (s.record.nominal >= 1) {
    char text[datora::kDeviceNominalTextBytes] = {0};
    DataBaseNameRead(s.unit, datora::kNominals, s.record.nominal, text, sizeof text);
    text[sizeof text - 1] = 0;
    TakeValues(text);
    ReadArticleCode(s.unit, datora::kNominals, s.record.nominal);
  }
}

}  // namespace

INT_PTR CALLBACK NominalDataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NominalPickState& s = S();
  switch (message) {
    case WM_INITDIALOG: {
      SetNewHwnd(dialog);
      s.listWindow = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
      for (int column = 0; column < 3 && s.listWindow; ++column) {
        // LVCOLUMNA takes a writable text pointer, hence the copy; titles are cut to 31
        // characters.
        char title[32];
        snprintf(title, sizeof title, "%s", column < s.headerCount ? s.headers[column] : "");
        LVCOLUMNA info = {};
        info.mask = LVCF_TEXT;
        info.pszText = title;
        SendMessageA(s.listWindow, LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
      }
      SetDlgItemTextA(dialog, 1621, s.record.deviceNameText);
      SetDlgItemTextA(dialog, 1632, s.record.typeName);
      for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, kHeaderTexts[i], i < s.headerCount ? s.headers[i] : "");
      ShowNominalValues(dialog);
      FillNominalDataList();
      char makerText[256] = {0};
      if (s.maker.name[0]) GetManufacturerNameText(s.maker, 2, makerText, sizeof makerText);
      else strcpy(makerText, " ---");
      SetDlgItemTextA(dialog, kMakerText, makerText);
      // -1 stands for no maker, and the logo drawing below then skips the slot.
      s.makerSlot = s.maker.name[0] ? GetQualifiedDataBase_Manufacturer_ListaNumber(dialog, kDeviceMakerKind, s.maker.name) : -1;
      EnableWindow(GetDlgItem(dialog, kPropertyButton), s.maker.name[0] != 0);
      s.tips = ToolTipSet();
      SetToolTipWindow(&s.tips, dialog, kPropertyButton, kPropertyTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kNominalDataList) return 0;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        // The row number comes from the item's lParam, not its position. It is checked against
        // count before the entry is read, and a column without a header gets an empty text.
        const int row = static_cast<int>(info->item.lParam), column = info->item.iSubItem;
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0 && row >= 0 &&
            row < s.count && column >= 0 && column < 3) {
          char values[3][64] = {};
          SplitNominalValues(s.list->entries[row].text, values[0], values[1], values[2]);
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
                   column < s.headerCount ? values[column] : "");
        }
        return 1;
      }
      if (!s.filling) ListControlNotifySimple(dialog, kNominalDataList, nm, &Desc(), SelectNominalDataRow, 1);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // Repeats the condition that enables the OK button, so an IDOK arriving by another way
          // cannot close the dialog without a nominal.
          if (s.record.nominal < 1 || s.count == 0) return TRUE;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kPropertyButton:
          if (!s.maker.name[0]) MessageBeep(0);
          else GetQualifiedDataBase_Property(dialog, s.maker, kDeviceMakerKind, kPropertyButton);
          return TRUE;
        case 1220:
          if (s.record.nominal < 1) MessageBeep(0);
          else KoltsegMegadas(dialog, s.unit, datora::kNominals, s.record.nominal, 3, 0, 1);
          return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      // Puts the three columns back to their default widths; other system commands go on to the
      // default handling.
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(s.listWindow, Desc(), kNominalWidths);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID == static_cast<UINT>(kMakerLogo)) {
        if (s.makerSlot >= 0 && s.makerSlot < kMakerSlots) ManufacturerLogoBMPDrawInButton(dialog, kMakerLogo, kDeviceMakerKind, s.makerSlot);
      } else if (item->CtlID == static_cast<UINT>(kNominalDataList)) {
        DrawListControlItem(item, s.listWindow, &Desc(), 1);
      }
      return TRUE;
    }
    case WM_SETCURSOR:
      // The tooltip only watches the mouse here: FALSE leaves the cursor and activation messages
      // to the default handling.
      CallToolTipWindow(&s.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&s.tips, dialog);
      return FALSE;
    case WM_TIMER:
      if (wParam != TOOLTIP_TIMER) return FALSE;
      CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    case WM_DESTROY:
      // The parent gets WM_DESTROY before its child windows are destroyed, so the list control
      // still exists when it is closed.
      DestroyToolTipWindow(&s.tips, dialog);
      CloseListControl(&s.listWindow, &Desc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

// Returns 1 only after OK; on any other outcome the caller's fields are not written. An empty
// maker means the local file in the folder; with a maker the folder is not used for opening.
int PickNominalData(HWND owner, const NominalPick& pick) {
  if (pick.type < 1) return 0;
  // The folder is taken whole or not at all.
  char folder[kFolderBytes] = {0};
  const char* given = pick.folder ? pick.folder : "";
  // The limit leaves room for the terminator: 255 characters pass, 256 are refused before any host
  // state is touched.
  if (strnlen(given, kFolderBytes) >= kFolderBytes) return 0;
  strcpy(folder, given);
  NominalPickState& s = S();
  s = NominalPickState();
  Ond* ond = Application();
  ApplDllVezMu* host = Host();
  const int32_t permission = ond ? ond->edit_permission : 0;
  const int32_t command = host ? host->plan_writable : 0;
  // Noted before the dialog opens, because WM_INITDIALOG hands its own window to SetNewHwnd; the
  // old one is set again after the dialog.
  HWND tabulonWindow = GetDatabaseHwnd();
  Library().masterDataKind = kKindDevices;
  if (pick.maker && pick.maker[0]) memcpy(s.maker.name, pick.maker, strnlen(pick.maker, sizeof s.maker.name));
  const bool local = !s.maker.name[0];
  if (!local) {
    const int unit = OpenQualifiedDataBase_Manufacturer(owner, kDeviceMakerKind, s.maker.name, 1);
    // A unit number outside 17 to 127 is taken as a failed opening.
    if (unit < 17 || unit > 127) {
      FreeResourceLibrary();
      return 0;
    }
    s.unit = unit;
    s.maker.version = GetOpenedQualifiedDataBase_Manufacturer(owner, kDeviceMakerKind, s.maker.name);
  } else if (OpenMasterDataFile(kLocalUnit, folder, kKindDevices, kDeviceBaseName, kDeviceSignature, 0) < 0) {
    FreeResourceLibrary();
    return 0;
  }
  int result = 0;
  void* buffer = nullptr;
  if (ZarvoMemLock(&buffer, sizeof(NominalList))) {
    s.list = static_cast<NominalList*>(buffer);
    LoadTypeRecord(pick.type, pick.nominal ? *pick.nominal : -1);
    if (host) host->plan_writable = 0;
    // DialogBoxParamA gives 0 or -1 when it cannot run the dialog; comparing with 1 turns both
    // into no choice.
    result = DialogBoxParamA(Resources(), "KeszulekAdatBox", owner, NominalDataDialogProc, 0) == 1 ? 1 : 0;
    SetNewHwnd(tabulonWindow);
    char text[datora::kDeviceNominalTextBytes] = {0};
    // The full text must be read while the unit is still open, so this comes before the close; the
    // copying to the caller can wait.
    if (result && s.record.nominal >= 1) {
      DataBaseNameRead(s.unit, datora::kNominals, s.record.nominal, text, sizeof text);
      text[sizeof text - 1] = 0;
    }
    // Only the local unit is closed here; one opened for a maker is left as it is.
    if (local) DataBaseUnitClose(kLocalUnit);
    if (result) {
      if (pick.text && s.record.nominal >= 1) Put(pick.text, datora::kDeviceNominalTextBytes, text);
      if (pick.nominal) *pick.nominal = s.record.nominal;
      for (int i = 0; i < 3; ++i)
        if (pick.values[i]) Put(pick.values[i], datora::kDeviceValueBytes, s.record.values[i]);
    }
    // The state outlives this call, so it must not keep a pointer into the buffer freed below.
    s.list = nullptr;
  } else if (local) {
    DataBaseUnitClose(kLocalUnit);
  }
  if (host) host->plan_writable = command;
  if (ond) ond->edit_permission = permission;
  ZarvoMemFree(&buffer);
  FreeResourceLibrary();
  return result;
}

}  // namespace pickora

// Each output pointer may be null and is then skipped; a null nominal also starts the dialog with
// nothing chosen. The value buffers need kDeviceValueBytes and the text kDeviceNominalTextBytes,
// since the fields are zeroed in full.
extern "C" ZARVO_EXPORT int KeszulekAdatKivalaszt(HWND owner, const char* folder, const char* maker, int type,
                                                  int32_t* nominal, char* value1, char* value2, char* value3,
                                                  char* text) {
  pickora::NominalPick pick;
  pick.folder = folder;
  pick.maker = maker;
  pick.type = type;
  pick.nominal = nominal;
  pick.values[0] = value1;
  pick.values[1] = value2;
  pick.values[2] = value3;
  pick.text = text;
  return pickora::PickNominalData(owner, pick);
}

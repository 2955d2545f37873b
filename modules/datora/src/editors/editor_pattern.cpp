// The shared pattern of the master-data editors (see editor_pattern.h).
#include "editors/editor_pattern.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore/dialogs.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"
#include "records/ond.h"
#include "shell/qualified_identity.h"

namespace datora {

namespace {

constexpr int kNameEdit = 20108;
constexpr int kTakeOverText = 1221;
constexpr int kTakeOverNewButton = 1515;
constexpr int kSortList = 1203;
constexpr int kArticleCodeEdit = 1221;
constexpr int kFlagBoxes[3] = {32101, 32102, 32103};
constexpr int32_t kFlagBits[3] = {kOutdated, kNoLongerMade, kNotRecommended};
constexpr size_t kRefusalChars = 511;

const char kRefusalHead[] =
    "Az elem l\xe9trehoz\xe1si id\xf5pontja r\xe9gebbi,\nmint az adatb\xe1zis utols\xf3 \xe9rv\xe9nyes verzi\xf3 kiad\xe1sa!";
const char kRefusalTail[] =
    "\n\nAz elemet nem lehet t\xf6r\xf6lni!"
    "\n\nHa az elem m\xe1r \xfajb\xf3li betervez\xe9sre m\xe1r nem aj\xe1nlott,"
    "\nakkor jel\xf6ld meg az elem '\xc9let\xfat' adataiban a v\xe1ltoz\xe1st"
    "\na m\xf3" "dos\xedt\xe1s funkci\xf3" "ban!";

struct NameRequest {
  char* name;
  int nameSize;
  int32_t* flags;                          // ModSzimbolNameBox only
  const std::vector<std::string>* names;   // SetNewSzimbolNameBox only
  int answer;
};

void ReadEditText(HWND dialog, char* name, int nameSize) {
  std::vector<char> text(static_cast<size_t>(nameSize) + 1, 0);
  GetDlgItemTextA(dialog, kNameEdit, text.data(), nameSize);
  memset(name, 0, static_cast<size_t>(nameSize));
  memcpy(name, text.data(), strnlen(text.data(), static_cast<size_t>(nameSize - 1)));
}

INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NameRequest* r = reinterpret_cast<NameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      r = reinterpret_cast<NameRequest*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      PlaceDialogBelowAnchor(dialog);
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, static_cast<WPARAM>(r->nameSize - 1), 0);
      SetDlgItemTextA(dialog, kNameEdit, r->name);
      if (r->flags)
        for (int i = 0; i < 3; ++i)
          CheckDlgButton(dialog, kFlagBoxes[i], (*r->flags & kFlagBits[i]) ? BST_CHECKED : BST_UNCHECKED);
      if (r->names) {
        char text[300] = {0};
        char format[200] = {0};
        LoadStringA(Resources(), 801, format, sizeof format);
        snprintf(text, sizeof text, format, r->name);
        SetDlgItemTextA(dialog, kTakeOverText, text);
      }
      return 1;
    }
    case WM_COMMAND: {
      if (!r) return 0;
      const int id = LOWORD(wParam);
      for (int i = 0; i < 3; ++i)
        if (r->flags && id == kFlagBoxes[i]) {
          *r->flags ^= kFlagBits[i];
          return 1;
        }
      if (id == IDOK) {
        if (!r->names) ReadEditText(dialog, r->name, r->nameSize);
        r->answer = 1;
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == kTakeOverNewButton && r->names) {
        char typed[kNameSize] = {0};
        ReadEditText(dialog, typed, kNameSize);
        if (!typed[0]) {
          StrovanBoxQuestion(dialog, Resources(), 210, "", 16, 0);
          return 1;
        }
        if (std::find(r->names->begin(), r->names->end(), std::string(typed)) != r->names->end()) {
          StrovanBoxQuestion(dialog, Resources(), 203, typed, 16, 0);
          return 1;
        }
        memcpy(r->name, typed, sizeof typed);
        r->answer = 2;
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        r->answer = 0;
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

int RunNameDialog(HWND owner, HWND anchor, const char* templateName, NameRequest& request) {
  SetDialogAnchor(anchor);
  DialogBoxParamA(Resources(), templateName, owner, NameDlgProc, reinterpret_cast<LPARAM>(&request));
  SetDialogAnchor(nullptr);
  return request.answer;
}

struct SortState {
  SortRequest* request;
  int selected;
  bool changed;
};

const char* ItemName(const SortRequest& r, int row) {
  return static_cast<const char*>(r.items) + static_cast<size_t>(row) * r.itemSize + r.nameOffset;
}

void FillSortList(HWND dialog, const SortState& s) {
  HWND list = GetDlgItem(dialog, kSortList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int row = 0; row < s.request->count; ++row)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(NameOf(ItemName(*s.request, row), kNameSize).c_str()));
  if (s.selected >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(s.selected), 0);
}

INT_PTR CALLBACK SortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortState* s = reinterpret_cast<SortState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      s = reinterpret_cast<SortState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      PlaceDialogRightOfAnchor(dialog);
      FillSortList(dialog, *s);
      return 1;
    case WM_COMMAND: {
      if (!s) return 0;
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id == kSortList && code == LBN_SELCHANGE) {
        const int row = static_cast<int>(SendDlgItemMessageA(dialog, kSortList, LB_GETCURSEL, 0, 0));
        if (row < 0 || s->selected < 0 || row == s->selected) return 1;
        MoveListItem(s->request->items, s->request->itemSize, s->request->count, s->selected, row);
        s->selected = row;
        s->changed = true;
        FillSortList(dialog, *s);
        return 1;
      }
      if (id == IDOK || (id == kSortList && code == LBN_DBLCLK)) {
        if (s->changed && s->request->write) s->request->write();
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        if (s->changed && s->request->reload) s->request->reload();
        s->changed = false;
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

FILETIME UtcOfLocal(const SYSTEMTIME& local) {
  FILETIME localFile = {}, utc = {};
  SystemTimeToFileTime(&local, &localFile);
  LocalFileTimeToFileTime(&localFile, &utc);
  return utc;
}

std::string DateText(const SYSTEMTIME& time) {
  char text[64] = {0};
  DateString(text, time, 17);
  return text;
}

}  // namespace

std::string NameOf(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

int AskElementName(HWND owner, HWND anchor, char* name, int nameSize) {
  NameRequest request{name, nameSize, nullptr, nullptr, 0};
  return RunNameDialog(owner, anchor, "SetSzimbolNameBox", request);
}

int AskElementNameAndFlags(HWND owner, HWND anchor, char* name, int nameSize, int32_t* flags) {
  NameRequest request{name, nameSize, flags, nullptr, 0};
  return RunNameDialog(owner, anchor, "ModSzimbolNameBox", request);
}

int AskTakeOverName(HWND owner, HWND anchor, char* name, const std::vector<std::string>& names, int nameSize) {
  NameRequest request{name, nameSize, nullptr, &names, 0};
  return RunNameDialog(owner, anchor, "SetNewSzimbolNameBox", request);
}

void MoveListItem(void* items, int itemSize, int count, int from, int to) {
  if (!items || itemSize <= 0 || from < 0 || to < 0 || from >= count || to >= count || from == to) return;
  uint8_t* base = static_cast<uint8_t*>(items);
  std::vector<uint8_t> moved(base + static_cast<size_t>(from) * itemSize, base + static_cast<size_t>(from + 1) * itemSize);
  if (from < to)
    memmove(base + static_cast<size_t>(from) * itemSize, base + static_cast<size_t>(from + 1) * itemSize,
            static_cast<size_t>(to - from) * itemSize);
  else
    memmove(base + static_cast<size_t>(to + 1) * itemSize, base + static_cast<size_t>(to) * itemSize,
            static_cast<size_t>(from - to) * itemSize);
  memcpy(base + static_cast<size_t>(to) * itemSize, moved.data(), moved.size());
}

int SortNameList(HWND owner, HWND anchor, SortRequest& request) {
  SortState state{&request, request.current >= 0 && request.current < request.count ? request.current : 0, false};
  SetDialogAnchor(anchor);
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelRendezBox", owner, SortDlgProc, reinterpret_cast<LPARAM>(&state));
  SetDialogAnchor(nullptr);
  return result == 1 && state.changed ? 1 : 0;
}

void MakeGeneratedArticleCode(char* out15, const char* kindLetter, int element, int unit) {
  char prefix[7] = {0};
  if (Scope() == datascope::kScopeQualified) {
    IdentityRecord record;
    int length = 0;
    if (DataBaseSegmensRead(unit, 0, 1, kIdentitySegment, &record, sizeof record, &length) >= 0 &&
        length == static_cast<int>(sizeof record))
      memcpy(prefix, record.articlePrefix, strnlen(record.articlePrefix, sizeof record.articlePrefix - 1));
  }
  char code[32] = {0};
  if (prefix[0])
    snprintf(code, sizeof code, "X-%s-%05i", prefix, element);
  else
    snprintf(code, sizeof code, "X-%s-%05i", kindLetter, element);
  memset(out15, 0, ARTICLE_CODE_BYTES);
  memcpy(out15, code, strnlen(code, ARTICLE_CODE_BYTES - 1));
}

void CopyDatabaseMakerIntoCost(int unit) {
  if (Scope() != datascope::kScopeQualified) return;
  IdentityRecord record;
  int length = 0;
  CostDataRecord& cost = common::ElementRecords().cost;
  if (DataBaseSegmensRead(unit, 0, 1, kIdentitySegment, &record, sizeof record, &length) >= 0 &&
      length == static_cast<int>(sizeof record) && record.costMaker[0])
    common::CopyFieldText(cost.text798, sizeof cost.text798, record.costMaker, 32);
}

bool IsReplaceableArticleCode(const char* code) { return !code || !code[0] || code[0] == '?' || code[0] == 'X'; }

void StoreArticleCodeFromDialog(HWND dialog, int level, int element) {
  char text[ARTICLE_CODE_BYTES] = {0};
  GetDlgItemTextA(dialog, kArticleCodeEdit, text, ARTICLE_CODE_BYTES);
  char* code = common::ElementRecords().code;
  if (!text[0] || text[0] == '?') {
    // Nothing is written for such a text, so the field goes back to the code the store keeps.
    if (strcmp(text, code) != 0) {
      MessageBeep(0);
      ShowArticleCode(dialog);
    }
    return;
  }
  if (strncmp(text, code, ARTICLE_CODE_BYTES - 1) == 0) return;
  if (AnyagSzamKI(common::MasterData().currentUnit, level, element, text) < 0) {
    MessageBeep(0);
    ShowArticleCode(dialog);
    return;
  }
  memset(code, 0, ARTICLE_CODE_BYTES);
  memcpy(code, text, strnlen(text, ARTICLE_CODE_BYTES - 1));
}

void ShowArticleCode(HWND dialog) { SetDlgItemTextA(dialog, kArticleCodeEdit, common::ElementRecords().code); }

void RebuildMaterialIndex_Datora(int unit) { RebuildMaterialIndex(unit); }

std::string ReleaseRefusalText(const std::string& confirmText, const SYSTEMTIME& created, const SYSTEMTIME& modified,
                               const SYSTEMTIME& released) {
  std::string text = confirmText + kRefusalHead;
  text += "\nAz elem l\xe9trehoz\xe1si id\xf5pontja: " + DateText(created);
  text += "\nAz elem m\xf3" "dos\xedt\xe1si id\xf5pontja: " + DateText(modified);
  text += "\nAz adatb\xe1zis verzi\xf3 kiad\xe1sa: " + DateText(released);
  text += kRefusalTail;
  if (text.size() > kRefusalChars) text.resize(kRefusalChars);
  return text;
}

bool LatestReleaseOf(int unit, SYSTEMTIME* released) {
  IdentityRecord record;
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, kIdentitySegment, &record, sizeof record, &length) < 0 ||
      length != static_cast<int>(sizeof record))
    return false;
  int32_t versions = 0;
  memcpy(&versions, &record.versionCount, sizeof versions);
  if (versions < 1) return false;
  memcpy(released, &record.latestRelease, sizeof *released);
  return true;
}

int CheckDeleteAgainstRelease(HWND owner, int unit, const std::vector<GuardedElement>& elements) {
  if (Scope() != datascope::kScopeQualified) return 0;
  SYSTEMTIME released;
  if (!LatestReleaseOf(unit, &released)) return 0;
  FILETIME releasedUtc = {};
  SystemTimeToFileTime(&released, &releasedUtc);
  for (const GuardedElement& e : elements) {
    SYSTEMTIME created = {}, modified = {};
    if (e.element < 1 || DataBaseGetElemTime(unit, e.level, e.element, &created, &modified) < 0) continue;
    // The record database reports local times; the release is kept in UTC.
    const FILETIME createdUtc = UtcOfLocal(created);
    if (CompareFileTime(&releasedUtc, &createdUtc) <= 0) continue;
    const std::string text = ReleaseRefusalText(e.confirmText, created, modified, released);
    StrovanBoxQuestion(owner, nullptr, 0, text.c_str(), 16, 0);
    return 1;
  }
  return 0;
}

void DrawIncrementButton(HWND dialog, const DRAWITEMSTRUCT* item, bool up) {
  if (!item) return;
  RECT place = item->rcItem;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item->hDC, &place, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0u));
  DrawTextA(item->hDC, up ? "+" : "-", 1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  CheckIncrementButton(item, up ? 1 : 2, dialog);
}

bool IncrementTimerMessage(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_DESTROY) {
    KillTimer(dialog, kIncrementTimer);
    return false;
  }
  if (message != WM_TIMER || wParam != kIncrementTimer) return false;
  IncrementButtonTimer(1, dialog);
  return true;
}

int SelectedListViewNumber(HWND view) {
  const int row = static_cast<int>(SendMessageA(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (row < 0) return 0;
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return SendMessageA(view, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) ? static_cast<int>(item.lParam) : 0;
}

namespace {

QualifiedKindState* KindEntry(int manufacturerIndex) {
  const Ond* ond = Application();
  if (!ond || !ond->qualified_databases || manufacturerIndex < 0 || manufacturerIndex >= QUALIFIED_KINDS) return nullptr;
  return &ond->qualified_databases->kinds[manufacturerIndex];
}

}  // namespace

KindEntryHold::KindEntryHold(int manufacturerIndex) : entry(KindEntry(manufacturerIndex)) {
  if (entry) memcpy(&saved, entry, sizeof saved);
}

KindEntryHold::~KindEntryHold() {
  if (entry) memcpy(entry, &saved, sizeof saved);
}

int KindEntryHold::LiftType() const {
  if (!entry) return -1;
  int32_t type = 0;
  memcpy(&type, &entry->lift_type, sizeof type);
  return type;
}

int ChosenManufacturerUnit(HWND owner, int manufacturerIndex) {
  const QualifiedKindState* entry = KindEntry(manufacturerIndex);
  const int slot = entry ? entry->lift_data : -1;
  if (!entry || manufacturerIndex < 3 || slot < 0 || slot >= QUALIFIED_MAKER_SLOTS) {
    MessageBoxA(owner, "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!", "ERROR",
                MB_OK | MB_ICONSTOP);
    return 0;
  }
  const QualifiedDataBaseTable& table = *Application()->qualified_databases;
  const int unit = table.slots[QUALIFIED_SYMBOL_KINDS + (manufacturerIndex - 3) * QUALIFIED_MAKER_SLOTS + slot].unit;
  if (unit < TABULON_FIRST_FREE_UNIT || unit > 127) {
    MessageBoxA(owner, "Rendszer hiba: [2002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!",
                "ERROR", MB_OK | MB_ICONSTOP);
    return 0;
  }
  return unit;
}

void CloseTakeOverUnit() {
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(kTakeOverUnit);
}

HBRUSH CreateScopeStaticBrush(bool singleEntry) {
  return CreateSolidBrush(singleEntry ? RGB(208, 208, 208) : RGB(208, 225, 225));
}

INT_PTR ScopeStaticColour(WPARAM dc, LPARAM control, HBRUSH brush) {
  const int id = GetDlgCtrlID(reinterpret_cast<HWND>(control));
  if ((id != 1110 && id != 4004) || !brush) return 0;
  SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
  return reinterpret_cast<INT_PTR>(brush);
}

LRESULT EditorWindowTipMessage(ToolTipSet* tips, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      CallToolTipWindow(tips, window, wParam, lParam);
      break;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(tips, window);
        return 0;
      }
      break;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(tips, window);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace datora

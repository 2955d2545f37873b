// "LetesitDataBox": the state of the project store or of the current field store, and its
// compression (see store_data.h).
#include "storedata/store_data.h"
#include "storedata/store_files.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/dialog_support.h"
#include "core/projexa_state.h"
#include "common/project/store_compression.h"
#include "records/ond.h"

namespace projexa {

namespace {

constexpr int kKindText = 2041;
constexpr int kPath = 2042;
constexpr int kTimes[3] = {2043, 2044, 2045};
constexpr int kSize = 2046;
constexpr int kLost = 2047;
constexpr int kShare = 2048;
constexpr int kProgress = 2049;
constexpr int kDateFlags = 17;
constexpr int kHelpContext = 110;

int& StoreKind() {
  static int kind = kProjectStoreKind;
  return kind;
}

void ShowModuleText(HWND dialog, int control, int id) {
  char text[256] = {0};
  LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  SetDlgItemTextA(dialog, control, text);
}

}  // namespace

INT_PTR ShowLetesitDataBox(HWND owner, int kind) {
  StoreKind() = kind;
  return DialogBoxParamA(Resources(), "LetesitDataBox", owner, LetesitDataDlg, 0);
}

void ShowLetesitDataInfo(HWND dialog) {
  StoreOfKind store;
  if (!FindStore(StoreKind(), store)) return;
  if (HWND ok = GetDlgItem(dialog, IDOK)) EnableWindow(ok, store.writable ? TRUE : FALSE);
  SetDlgItemTextA(dialog, kPath, store.path);
  ShowModuleText(dialog, kKindText, store.text);
  SYSTEMTIME times[3];
  memset(times, 0, sizeof times);
  if (DataBaseGetTime(store.unit, &times[0], &times[1], &times[2]) >= 0) {
    for (int i = 0; i < 3; ++i) {
      char text[64] = {0};
      DateString(text, times[i], kDateFlags);
      SetDlgItemTextA(dialog, kTimes[i], text);
    }
  }
  long lost = 0, size = 0;
  if (DataBaseGetLostSpace(store.unit, &lost, &size) >= 0) {
    char text[64];
    snprintf(text, sizeof text, "%10li. (byte)", lost);
    SetDlgItemTextA(dialog, kLost, text);
    snprintf(text, sizeof text, "%10li. (byte)", size);
    SetDlgItemTextA(dialog, kSize, text);
    snprintf(text, sizeof text, "%4.2f (%%)", LostShare(lost, size));
    SetDlgItemTextA(dialog, kShare, text);
  }
}

int CompressLetesitData(HWND dialog) {
  StoreOfKind store;
  if (!FindStore(StoreKind(), store) || !store.writable) return 1;
  BeginWaitCursor();
  const bool done = common::CompressStoreInPlace(store.unit, store.path, store.work, GetDlgItem(dialog, kProgress));
  if (done) ShowLetesitDataInfo(dialog);
  EndWaitCursor();
  return done ? 0 : 1;
}

}  // namespace projexa

INT_PTR CALLBACK LetesitDataDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  switch (message) {
    case WM_INITDIALOG:
      ShowLetesitDataInfo(dialog);
      return 1;
    case WM_HELP:
      OpenHelpAt(dialog, kHelpContext);
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        CompressLetesitData(dialog);
        return 1;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

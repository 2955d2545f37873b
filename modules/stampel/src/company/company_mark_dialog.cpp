// The company-mark dialog.
#include "company/company_mark_dialog.h"

#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "base/stampel_module.h"
#include "common/base/small_routines.h"
#include "common/titleblock/company_sign.h"
#include "records/appl_dll_vez_mu.h"

namespace stampel {
namespace {

// Edits the three lines of the company mark in a modal dialog. ShowCompanyMarkDialog() first loads
// the file into the shared texts of common::CompanySign(), then the dialog procedure shows them,
// and OK hands the edits to TakeCompanyMark(), which copies the changed lines back and saves the
// file. The number given to EndDialog() is what the caller receives. The load must come first,
// because the edits are filled from the shared texts.
constexpr int kLineLimit = 20;
constexpr int kWriteFailedMessage = 406;
constexpr int kCompanyMarkHelpTopic = 101;

struct CompanyLine {
  int edit;
  // Points into the shared company sign, so writing through it changes the held text directly.
  char* held;
};

// The held texts by edit control, each 22 bytes.
void CompanyLines(CompanyLine (&lines)[3]) {
  common::CompanySignTexts& sign = common::CompanySign();
  lines[0] = {kCompanyNameEdit, sign.company};
  lines[1] = {kCompanyTownEdit, sign.town};
  lines[2] = {kCompanyStreetEdit, sign.street};
}

INT_PTR TakeCompanyMark(HWND dialog) {
  CompanyLine lines[3];
  CompanyLines(lines);
  bool changed = false;
  for (const CompanyLine& line : lines) {
    char text[kLineLimit + 2] = {0};
    // The count passed includes the closing zero, so 21 lets through the full 20 characters.
    GetDlgItemTextA(dialog, line.edit, text, kLineLimit + 1);
    if (strcmp(text, line.held) == 0) continue;
    // The whole field is cleared first. Otherwise "Pest" written over "Budapest" would leave "est"
    // behind its closing zero, and that would stay in the record.
    memset(line.held, 0, 22);
    CopyTextToField(line.held, text, kLineLimit);
    changed = true;
  }
  // OK without a change counts as success and does not touch the file.
  if (!changed) return 1;
  if (common::SaveCompanySignFile(Editor().dataFolder)) return 1;
  const std::string path = common::CompanySignPath(Editor().dataFolder);
  StrovanBoxQuestion(dialog, Resources(), kWriteFailedMessage, path.c_str(), MB_ICONSTOP, 0);
  return 0;
}

}  // namespace

// The dialog at the remembered point (the emblem dialog's button), kept on the screen.
void PlaceAtNestedDialogPoint(HWND dialog) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(dialog, &client);
  // The window size is rebuilt from the client area: with frames of 4 and a caption of 19, a
  // client area of 300 by 120 gives 316 by 155.
  SIZE size = {client.right - client.left + 4 * GetSystemMetrics(SM_CXFRAME),
               client.bottom - client.top + GetSystemMetrics(SM_CYCAPTION) + 4 * GetSystemMetrics(SM_CYFRAME)};
  POINT at = Editor().companyMarkPoint;
  // Takes pointers because it may move the point to keep the dialog on the screen; the values are
  // used only after the call.
  MoveDialogBoxToPoint(&at, &size);
  SetWindowPos(dialog, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER);
}

}  // namespace stampel

INT_PTR ShowCompanyMarkDialog(HWND owner) {
  using namespace stampel;
  common::LoadCompanySignFile(Editor().dataFolder);
  return DialogBoxParamA(Resources(), "CegjelDialogBox", owner, CompanyMarkDlgProc, 0);
}

INT_PTR CALLBACK CompanyMarkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace stampel;
  switch (message) {
    case WM_INITDIALOG: {
      PlaceAtNestedDialogPoint(dialog);
      // With no host bound the dialog is shown for reading only.
      const bool editable = Host() && Host()->plan_writable != 0;
      CompanyLine lines[3];
      CompanyLines(lines);
      for (const CompanyLine& line : lines) {
        SendDlgItemMessageA(dialog, line.edit, EM_LIMITTEXT, kLineLimit, 0);
        SetDlgItemTextA(dialog, line.edit, line.held);
        EnableWindow(GetDlgItem(dialog, line.edit), editable);
      }
      // When editing is not allowed OK is grey too, which leaves Cancel as the way out.
      EnableWindow(GetDlgItem(dialog, IDOK), editable);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // The edits are read before EndDialog(), while the dialog is still in use, and the result
        // becomes the return value of the modal call.
        EndDialog(dialog, TakeCompanyMark(dialog));
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), Editor().helpPath, HH_HELP_CONTEXT, kCompanyMarkHelpTopic);
      return TRUE;
    default: return FALSE;
  }
}

// Dialogs from a resource library laid out in a scratch installation and loaded with
// LoadLibrary, by template name and by number, answered by the UI script with the controls the
// template declares (an owner-drawn combo box with item data, a list view).

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "standin/ui_script.h"
#include "testsupport/scratch.h"

namespace {

const char kScript[] =
    "#define IDC_NAME 102\n"
    "KeszulekMegadBox DIALOGEX 0, 0, 220, 120\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"K\xe9sz\xfcl\xe9k\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  EDITTEXT IDC_NAME, 5, 5, 100, 12, ES_AUTOHSCROLL\n"
    "  COMBOBOX 103, 5, 20, 100, 60, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_TABSTOP\n"
    "  CONTROL \"\", 104, \"SysListView32\", LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 5, 40, 200, 50\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 110, 100, 50, 14\n"
    "  PUSHBUTTON \"M\xe9gse\", IDCANCEL, 165, 100, 50, 14\n"
    "END\n"
    "123 DIALOGEX 0, 0, 100, 40\n"
    "CAPTION \"Numbered\"\n"
    "BEGIN\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 25, 20, 50, 14\n"
    "END\n";

std::string gName;
LPARAM gPicked = -1;
int gListRow = -1;

INT_PTR CALLBACK DeviceProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      for (LPARAM data : {11, 22, 33}) SendDlgItemMessageA(dlg, 103, CB_ADDSTRING, 0, data);
      HWND list = GetDlgItem(dlg, 104);
      LVCOLUMNA col{};
      col.mask = LVCF_TEXT | LVCF_WIDTH;
      col.pszText = const_cast<char*>("Type");
      col.cx = 100;
      ListView_InsertColumn(list, 0, &col);
      for (const char* t : {"Contactor", "Relay"}) {
        LVITEMA it{};
        it.mask = LVIF_TEXT;
        it.iItem = 100;
        it.pszText = const_cast<char*>(t);
        ListView_InsertItem(list, &it);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
      if (nm->hdr.code == LVN_ITEMCHANGED && (nm->uNewState & LVIS_SELECTED)) gListRow = nm->iItem;
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == 103 && HIWORD(wParam) == CBN_SELCHANGE) {
        int i = static_cast<int>(SendDlgItemMessageA(dlg, 103, CB_GETCURSEL, 0, 0));
        gPicked = SendDlgItemMessageA(dlg, 103, CB_GETITEMDATA, i, 0);
      }
      if (LOWORD(wParam) == IDOK) {
        char t[32];
        GetDlgItemTextA(dlg, 102, t, sizeof t);
        gName = t;
        EndDialog(dlg, 1);
      }
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dlg, 0);
      return TRUE;
    default: return FALSE;
  }
}

TEST(ResourceDialogs, ATemplateOfAResourceLibraryIsScriptedByName) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Strovan/DevHunRc.dll", kScript);
  HMODULE rc = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\DevHunRc.dll");
  ASSERT_NE(rc, nullptr);
  standin::ui::ClearEvents();
  standin::ui::AnswerNextDialog("KESZULEKMEGADBOX", IDOK,
                                {standin::ui::TypeText(102, "K1"), standin::ui::PickRow(103, 1),
                                 standin::ui::PickRowText(104, "relay")});
  EXPECT_EQ(DialogBoxParamA(rc, "KeszulekMegadBox", nullptr, DeviceProc, 0), 1);
  EXPECT_EQ(gName, "K1");
  EXPECT_EQ(gPicked, 22) << "the owner-drawn combo keeps item data";
  EXPECT_EQ(gListRow, 1);
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].caption, "K\xe9sz\xfcl\xe9k");
  EXPECT_TRUE(events[0].scripted);

  standin::ui::AnswerNextDialog("#123", IDOK);
  EXPECT_EQ(DialogBoxParamA(rc, MAKEINTRESOURCEA(123), nullptr, DeviceProc, 0), 1);
  EXPECT_EQ(standin::ui::Events().back().name, "#123");
  FreeLibrary(rc);
}

// A dialog at the limits of a template's fields, in the largest font a template can name, is
// scaled to pixels without overflow; MapDialogRect holds what does not fit an int at its end.
TEST(ResourceDialogs, TheLargestTemplateScalesWithoutOverflow) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Strovan/BigHunRc.dll",
                 "Big DIALOGEX -32768, -32768, 32767, 32767\n"
                 "STYLE WS_POPUP | WS_CAPTION\n"
                 "FONT 65535, \"MS Sans Serif\"\n"
                 "BEGIN\n"
                 "  LTEXT \"x\", 1, 32767, 32767, 32767, 32767\n"
                 "END\n");
  HMODULE rc = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\BigHunRc.dll");
  ASSERT_NE(rc, nullptr);
  HWND dialog = CreateDialogParamA(rc, "Big", nullptr, nullptr, 0);
  ASSERT_NE(dialog, nullptr);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, (32767LL * 49151 + 2) / 4) << "65535 points: 49151 pixels a base unit";
  RECT edge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  ASSERT_TRUE(MapDialogRect(dialog, &edge));
  EXPECT_EQ(edge.left, INT_MIN);
  EXPECT_EQ(edge.right, INT_MAX);
  EXPECT_EQ(edge.bottom, INT_MAX);
  RECT units{4, 8, 8, 16};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  EXPECT_EQ(units.left, 49151);
  EXPECT_EQ(units.top, 106494);
  DestroyWindow(dialog);
  FreeLibrary(rc);
}

}  // namespace

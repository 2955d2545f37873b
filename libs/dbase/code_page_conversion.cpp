// The dBase conversion settings, their dialog and the Confix binding (see code_page_conversion.h).
#include "code_page_conversion.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"

namespace dbase {
namespace {

// The settings are kept three times in one static state: a live copy that a run uses, a stored
// copy that the writers compare with, and an edit copy for the dialog. Loading fills the live and
// stored copies. The dialog works on the edit copy, which replaces the live one only after OK. A
// binding reads the live copy when it is bound, so a later change of the settings takes effect
// with the next Bind.
constexpr char kConversionSection[] = "DbaseTxtKonvert";
constexpr int kTableList = 393;
constexpr int kSwitch = 1425;
constexpr int kHelpContext = 101;
constexpr int kMissingLibraryMessage = 52;

struct ConversionState {
  DbaseTxtKonvert live;
  DbaseTxtKonvert stored;  // as last read or written, what the writers compare with
  DbaseTxtKonvert edit;    // the dialog's copy
};
ConversionState& Conversion() {
  static ConversionState state;
  return state;
}

// The target must have 21 bytes. At most 20 are copied and the rest is zeroed, so the result is
// terminated and holds nothing of a longer former name: "Own.klp" gives 7 characters and 14 zeros.
// A null source gives an empty name.
void CopyTableName(char* to, const char* from) {
  const size_t length = from ? strnlen(from, 20) : 0;
  if (length) memcpy(to, from, length);
  memset(to + length, 0, 21 - length);
}

// The names of the normal files "\ZarvoWin32\*.klp" of the installation drive.
std::vector<std::string> TableFiles() {
  std::vector<std::string> names;
  char pattern[MAX_PATH] = {0};
  if (!InsertDriveName("\\ZarvoWin32\\*.klp", pattern, sizeof pattern)) return names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already delivered the first file, so the body runs before FindNextFileA is
  // asked for another.
  do {
    if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

void FillTableList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kTableList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& name : TableFiles()) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  // The -1 starts the search at the first row. If the set table has no file in the folder, nothing
  // is selected; TakeSelectedTable then returns early and the edit copy keeps its name.
  const LRESULT at = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(Conversion().edit.FileName));
  if (at != LB_ERR) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
  EnableWindow(list, Conversion().edit.KonvertIs ? TRUE : FALSE);
}

// The selected name into the edit copy.
void TakeSelectedTable(HWND dialog) {
  HWND list = GetDlgItem(dialog, kTableList);
  const LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (at == LB_ERR) return;
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(at), 0);
  // LB_GETTEXT writes the text and its terminating zero without knowing the buffer's size, so the
  // length is asked first: 259 characters still fit into the 260 bytes. LB_ERR is negative and
  // ends here too.
  if (length < 0 || length >= MAX_PATH) return;
  char name[MAX_PATH] = {0};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(name));
  CopyTableName(Conversion().edit.FileName, name);
}

}  // namespace

DbaseTxtKonvert& DbaseConversion() { return Conversion().live; }

void ForgetDbaseTxtKonvert() { Conversion() = ConversionState(); }

void LoadDbaseTxtKonvert() {
  ConversionState& s = Conversion();
  if (!s.live.FileName[0]) CopyTableName(s.live.FileName, kDefaultTableName);
  s.stored.KonvertIs = s.live.KonvertIs;
  ReadUserIniInt(kConversionSection, "KonvertIs", &s.live.KonvertIs, &s.stored.KonvertIs, 0, 1);
  // The name from before the read is kept in a buffer of its own, because the read is handed both
  // the live and the stored name. It replaces a stored name that is empty afterwards.
  char fallback[21];
  CopyTableName(fallback, s.live.FileName);
  CopyTableName(s.stored.FileName, fallback);
  ReadUserIniString(kConversionSection, "FileName", s.live.FileName, s.stored.FileName, 21);
  if (!s.stored.FileName[0]) CopyTableName(s.stored.FileName, fallback);
}

void SaveDbaseTxtKonvert() {
  ConversionState& s = Conversion();
  WriteUserIniInt(kConversionSection, "KonvertIs", s.stored.KonvertIs, s.live.KonvertIs);
  // The stored number follows the live one, so that the next save compares with the value just
  // handed to the writer.
  s.stored.KonvertIs = s.live.KonvertIs;
  WriteUserIniString(kConversionSection, "FileName", s.stored.FileName, s.live.FileName);
}

int ChooseDbaseCodePageDlg(HWND parent, HINSTANCE resources, int* changed, int anchorControl) {
  ConversionState& s = Conversion();
  // The copy is taken at every opening, so choices of an earlier cancelled dialog do not come
  // back.
  s.edit = s.live;
  // The anchor must be set before the dialog opens, as WM_INITDIALOG places the window by it, and
  // it is cleared once the modal call has returned.
  SetDialogAnchor(GetDlgItem(parent, anchorControl));
  const INT_PTR result = DialogBoxParamA(resources, "DbaseTextBox", parent, DbaseCodePageDlgProc, 0);
  SetDialogAnchor(nullptr);
  // Cancel gives 0 and a dialog that could not be opened gives 0 or -1, so both leave the live
  // settings and the caller's flag alone. The flag is never set to 0 here.
  if (result != 1) return 0;
  s.live = s.edit;
  if (changed) *changed = 1;
  return 1;
}

void ShowDbaseCodePageChoice(HWND dialog, int textControl, int checkBox) {
  const DbaseTxtKonvert& live = DbaseConversion();
  SetDlgItemTextA(dialog, textControl, live.KonvertIs ? live.FileName : " - - -");
  CheckDlgButton(dialog, checkBox, live.KonvertIs ? BST_CHECKED : BST_UNCHECKED);
}

INT_PTR CALLBACK DbaseCodePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ConversionState& s = Conversion();
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      FillTableList(dialog);
      CheckDlgButton(dialog, kSwitch, s.edit.KonvertIs ? BST_CHECKED : BST_UNCHECKED);
      // The shown selection is taken over at once.
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(kTableList, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, kTableList)));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kTableList:
          TakeSelectedTable(dialog);
          return TRUE;
        case kSwitch:
          // Only the edit copy changes. The selected name stays in it while the list is disabled,
          // so switching on again finds the same table.
          s.edit.KonvertIs = IsDlgButtonChecked(dialog, kSwitch) == BST_CHECKED ? 1 : 0;
          EnableWindow(GetDlgItem(dialog, kTableList), s.edit.KonvertIs ? TRUE : FALSE);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    case WM_HELP: {
      char help[MAX_PATH] = {0};
      if (SetSystemHelpName("dBase", help, sizeof help)) HtmlHelpA(GetDesktopWindow(), help, HH_HELP_CONTEXT, kHelpContext);
      return TRUE;
    }
  }
  return FALSE;
}

bool ConfixBinding::Bind(bool dbaseOutput) {
  // An earlier binding is let go first, so a second Bind neither keeps an extra load of the
  // library nor leaves an old converter behind when it returns false.
  Release();
  if (!dbaseOutput || !DbaseConversion().KonvertIs) return false;
  char path[MAX_PATH] = {0};
  if (InsertDriveName("\\ZarvoWin32\\Confix.dll", path, sizeof path)) library_ = LoadLibraryA(path);
  if (!library_) {
    BoxQuestion(kMissingLibraryMessage, "Confix.dll");
    return false;
  }
  using InitProc = int (*)(const char*);
  InitProc init = reinterpret_cast<InitProc>(reinterpret_cast<void*>(GetProcAddress(library_, "IniStringEkezetKonv")));
  if (!init) {
    BoxQuestion(kMissingLibraryMessage, "IniStringEkezetKonv");
    Release();
    return false;
  }
  TextConverter convert =
      reinterpret_cast<TextConverter>(reinterpret_cast<void*>(GetProcAddress(library_, "StringEkezetKonv")));
  if (!convert) {
    BoxQuestion(kMissingLibraryMessage, "StringEkezetKonv");
    Release();
    return false;
  }
  init(DbaseConversion().FileName);
  // The converter is set last, so converts() becomes true only when the library and both entries
  // were found and the table name was handed over.
  converter_ = convert;
  return true;
}

void ConfixBinding::Release() {
  // The pointer leads into the library's code and is therefore cleared together with it. A
  // TableWriter holding a copy must not convert after this call. A second Release finds both
  // members null and does nothing.
  converter_ = nullptr;
  if (library_) FreeLibrary(library_);
  library_ = nullptr;
}

}  // namespace dbase

// The open and save file dialogs. The dialog is a real dialog window with the controls a hook
// and a template address by their usual ids (edt1 the file name, cmb1 the file types, stc1 to
// stc4 labels, chx1 read-only, IDOK, IDCANCEL, psh15 help). An Explorer-style hook gets its own
// child dialog (from the caller's template, or an empty one) with WM_INITDIALOG (lParam: the
// OPENFILENAME), CDN_INITDONE, CDN_FOLDERCHANGE, CDN_SELCHANGE and CDN_FILEOK (a non-zero
// DWL_MSGRESULT keeps the dialog open) through WM_NOTIFY, and may ask the dialog CDM_GETSPEC,
// CDM_GETFILEPATH, CDM_GETFOLDERPATH, CDM_SETCONTROLTEXT, CDM_HIDECONTROL and CDM_SETDEFEXT. An
// old-style hook is asked first for the messages of the dialog itself.
//
// The UI script's step plays its actions on the hook's dialog (or the file dialog), types its
// text as the file name and presses Open or Save (answer TRUE), or presses Cancel (FALSE). The
// name is checked as the dialog checks it (the folder and, for OFN_FILEMUSTEXIST, the file must
// exist through the path layer; an existing file is only replaced after the question of
// OFN_OVERWRITEPROMPT): a name the dialog refuses leaves it open, and the step then counts as
// cancelled. Several names (OFN_ALLOWMULTISELECT) are typed in double quotes. The file list
// (lst1) shows the folder's files of the chosen type; picking one there types its name.

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cdlg_internal.h"
#include "ctl_internal.h"
#include "dlg_internal.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

namespace standin::cdlg {
namespace {

// The state of one Run call. It lives on Run's stack and the dialog window points to it through
// DWL_USER, so the window has to be gone before Run returns. filterNames and filterPatterns run in
// parallel: row n of cmb1 belongs to entry n of both.
struct FileDialog {
  LPOPENFILENAMEA ofn = nullptr;
  bool save = false;
  bool explorer = true;
  // Set once by Run. A typed name with a folder of its own does not move it, so relative names and
  // the file list keep using the starting folder.
  std::string folder;  // Windows path, normal form
  std::string defExt;
  HWND dialog = nullptr;
  HWND child = nullptr;
  std::vector<std::string> filterNames;
  std::vector<std::string> filterPatterns;  // "*.Dat;*.Let" for each name
  bool accepted = false;
  bool failed = false;  // ended with an extended error
};

// Null until WM_INITDIALOG has stored the pointer; the procedures answer FALSE to messages that
// come before that.
FileDialog* Of(HWND hwnd) { return reinterpret_cast<FileDialog*>(GetWindowLongA(hwnd, DWL_USER)); }

// True when the path exists on the host as exactly the given kind, S_IFDIR or S_IFREG. A path that
// maps to nothing counts as missing, and stat follows links, so a link to a file passes as a file.
bool HostStat(const std::string& windowsPath, mode_t kind) {
  std::string host = standin::MapPath(windowsPath.c_str());
  struct stat st;
  return !host.empty() && stat(host.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// Looks for backslashes only, so it wants a path in normal form. "C:\Data\a.txt" gives "C:\Data",
// but "C:\a.txt" gives "C:\" with its backslash, since a bare "C:" would mean the drive's current
// folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('\\');
  if (slash == std::string::npos) return path;
  if (slash == 2 && path.size() > 1 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, slash);
}

// Takes both kinds of slash because it is also used on text that is not in normal form yet, such
// as the edit field and the caller's lpstrFile. A path ending in a slash gives an empty name.
std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A drive letter is enough: "C:a.txt" counts as absolute and is not joined to the dialog's folder.
bool IsAbsolute(const std::string& name) {
  return (name.size() > 1 && name[1] == ':') || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
}

// Turns typed text into the full path that Accept checks and CDM_GETFILEPATH reports. The default
// extension is added only when the last part has no dot: with "txt", "letter" becomes "letter.txt"
// while "letter.old" stays.
std::string Resolve(const FileDialog* c, const std::string& typed) {
  if (typed.empty()) return std::string();
  std::string path = IsAbsolute(typed) ? typed : c->folder + "\\" + typed;
  path = standin::NormalWindowsPath(path.c_str());
  std::string name = NameOf(path);
  if (!c->defExt.empty() && name.find('.') == std::string::npos) path += "." + c->defExt;
  return path;
}

// The names typed: one name, or several in double quotes.
std::vector<std::string> TypedNames(const std::string& text, bool multi) {
  std::vector<std::string> names;
  if (multi && text.find('"') != std::string::npos) {
    size_t i = 0;
    // Takes what stands between each pair of quotes and skips what lies outside: "a.txt" "b.txt"
    // gives two names. An empty pair adds nothing, and a quote without a partner ends the search.
    while ((i = text.find('"', i)) != std::string::npos) {
      size_t end = text.find('"', i + 1);
      if (end == std::string::npos) break;
      if (end > i + 1) names.push_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
    }
  } else {
    // The whole text is one name here, so blanks inside it are kept and only those at the ends go.
    // Text of blanks alone gives no name, and Accept then does nothing.
    size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    if (a != std::string::npos) names.push_back(text.substr(a, b - a + 1));
  }
  return names;
}

// Sends WM_NOTIFY to the hook's child dialog and returns its answer, or 0 when there is no such
// child. The notify record and the file text last only for the call, so a hook must copy what it
// wants to keep.
LRESULT NotifyHook(FileDialog* c, UINT code, const std::string& file) {
  if (!c->child || !c->explorer) return 0;
  OFNOTIFYA n{};
  n.hdr.hwndFrom = c->dialog;
  n.hdr.idFrom = 0;
  n.hdr.code = code;
  n.lpOFN = c->ofn;
  n.pszFile = const_cast<LPSTR>(file.c_str());
  return SendMessageA(c->child, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
}

std::string TypedText(HWND dialog) { return ctl::WindowText(GetDlgItem(dialog, edt1)); }

// The files of the folder that the chosen type's patterns match (any letter case), sorted,
// in the file list.
void ListFolder(FileDialog* c) {
  HWND list = GetDlgItem(c->dialog, lst1);
  if (!list) return;
  // Emptied before the folder is opened, so a folder that cannot be read leaves an empty list and
  // not the files of the previous type.
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  int type = static_cast<int>(SendDlgItemMessageA(c->dialog, cmb1, CB_GETCURSEL, 0, 0));
  // No selected type (CB_ERR is -1) or a dialog without filters lists all files.
  std::string patterns = type >= 0 && type < static_cast<int>(c->filterPatterns.size()) ? c->filterPatterns[type] : "*.*";
  std::string host = standin::MapPath(c->folder.c_str());
  DIR* dir = host.empty() ? nullptr : opendir(host.c_str());
  if (!dir) return;
  std::vector<std::string> names;
  while (dirent* e = readdir(dir)) {
    std::string full = host + "/" + e->d_name;
    struct stat st;
    // Leaves out "." and ".." together with the host's hidden files, and anything that is not a
    // regular file once links are followed.
    if (e->d_name[0] == '.' || stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Host names are UTF-8 while the window texts use code page 1250; matching, sorting and
    // display all work on the converted name.
    std::string name = standin::FromUtf8(e->d_name, CP_1250);
    size_t from = 0;
    // Walks the patterns between semicolons. In "*.Dat;*.Let" the first search stops at 5 and
    // gives "*.Dat", the next starts at 6 and takes the rest.
    while (from <= patterns.size()) {
      size_t to = patterns.find(';', from);
      std::string p = patterns.substr(from, to == std::string::npos ? std::string::npos : to - from);
      // Windows takes "*.*" as any name, but fnmatch would insist on a dot and miss a file called
      // README.
      if (p == "*.*") p = "*";
      if (!p.empty() && fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
        names.push_back(name);
        // One match is enough; going on would list a file twice when two patterns fit it.
        break;
      }
      if (to == std::string::npos) break;
      from = to + 1;
    }
  }
  closedir(dir);
  // The standard list box has no sorting style, so the order of adding is the order shown.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return ctl::CollateCompare(a, b) < 0; });
  for (const std::string& n : names) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
}

// The constant false lets Accept return the call directly, which keeps the dialog open.
bool Refuse(FileDialog* c, const std::string& text, UINT icon) {
  const char* title = c->ofn->lpstrTitle ? c->ofn->lpstrTitle : (c->save ? "Save As" : "Open");
  MessageBoxA(c->dialog, text.c_str(), title, MB_OK | icon);
  return false;
}

// Writes the chosen names into the caller's record; false when its buffer is too small.
bool WriteResult(FileDialog* c, const std::vector<std::string>& paths) {
  // The result is built in full and measured before the caller's buffer is touched, because one
  // name and several names have different layouts and both must fit with their closing zeros.
  OPENFILENAMEA* ofn = c->ofn;
  std::string out;
  WORD offset, extension = 0;
  if (paths.size() == 1) {
    out = paths[0];
    out += '\0';
    // The size includes the closing zero, hence the -1. For "C:\Data\a.txt" that is 14 - 1 - 5 =
    // 8, the index of "a.txt"; the extension then starts at 8 + 1 + 1 = 10.
    offset = static_cast<WORD>(out.size() - 1 - NameOf(paths[0]).size());
    std::string name = NameOf(paths[0]);
    size_t dot = name.find_last_of('.');
    // Without a dot the extension offset points at the closing zero; a name that ends in a dot
    // gets 0.
    if (dot == std::string::npos) extension = static_cast<WORD>(paths[0].size());
    else if (dot + 1 == name.size()) extension = 0;
    else extension = static_cast<WORD>(offset + dot + 1);
  } else {
    // Several names are laid out as the folder of the first path, then each bare name, all ended
    // by a zero. With "C:\Data" the first name starts at offset 8.
    out = FolderOf(paths[0]);
    out += '\0';
    offset = static_cast<WORD>(out.size());
    for (const std::string& p : paths) {
      out += NameOf(p);
      out += '\0';
    }
  }
  // A list of names needs a second zero to mark its end; a single path already has the one it
  // needs.
  out += paths.size() == 1 ? "" : std::string(1, '\0');
  if (out.size() > ofn->nMaxFile) {
    // The size needed goes into the first two bytes, as Windows reports it.
    if (ofn->nMaxFile >= 2) {
      WORD need = static_cast<WORD>(out.size());
      memcpy(ofn->lpstrFile, &need, sizeof need);
    }
    SetError(FNERR_BUFFERTOOSMALL);
    return false;
  }
  memcpy(ofn->lpstrFile, out.data(), out.size());
  ofn->nFileOffset = offset;
  ofn->nFileExtension = extension;
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) ctl::CopyOut(NameOf(paths[0]), ofn->lpstrFileTitle, static_cast<int>(ofn->nMaxFileTitle));
  int type = static_cast<int>(SendDlgItemMessageA(c->dialog, cmb1, CB_GETCURSEL, 0, 0));
  // nFilterIndex counts from 1 and the combo box from 0. Without a selection the caller's value
  // stays.
  if (type >= 0) ofn->nFilterIndex = static_cast<DWORD>(type + 1);
  // With the read-only box hidden, the caller's OFN_READONLY is left as it was.
  if (!(ofn->Flags & OFN_HIDEREADONLY)) {
    if (IsDlgButtonChecked(c->dialog, chx1)) ofn->Flags |= OFN_READONLY;
    else ofn->Flags &= ~OFN_READONLY;
  }
  if (ofn->lpstrDefExt && *ofn->lpstrDefExt && paths.size() == 1) {
    std::string name = NameOf(paths[0]);
    size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (ctl::EqualsNoCase(ext, ofn->lpstrDefExt)) ofn->Flags &= ~OFN_EXTENSIONDIFFERENT;
    else ofn->Flags |= OFN_EXTENSIONDIFFERENT;
  }
  return true;
}

// What Open / Save does with the typed name; true when the dialog ends.
bool Accept(FileDialog* c) {
  // Runs the checks on each name in turn and stops at the first refusal or "no". The caller's
  // record is not written before all names have passed.
  OPENFILENAMEA* ofn = c->ofn;
  std::vector<std::string> names = TypedNames(TypedText(c->dialog), (ofn->Flags & OFN_ALLOWMULTISELECT) != 0);
  if (names.empty()) return false;
  std::vector<std::string> paths;
  for (const std::string& typed : names) {
    // A quote is refused here too, so quoted names pass only when OFN_ALLOWMULTISELECT let
    // TypedNames take the quotes off.
    if (typed.find_first_of("<>|\"*?") != std::string::npos)
      return Refuse(c, typed + "\nThe file name is not valid.", MB_ICONWARNING);
    std::string path = Resolve(c, typed);
    // OFN_FILEMUSTEXIST brings the folder check along, so a wrong folder is reported as such and
    // not as a missing file.
    if (ofn->Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) {
      if (!HostStat(FolderOf(path), S_IFDIR))
        return Refuse(c, path + "\nPath does not exist.\nCheck the path and try again.", MB_ICONWARNING);
    }
    bool exists = HostStat(path, S_IFREG);
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && !exists)
      return Refuse(c, path + "\nFile not found.\nCheck the file name and try again.", MB_ICONWARNING);
    if (c->save && exists && (ofn->Flags & OFN_OVERWRITEPROMPT)) {
      std::string q = path + " already exists.\nDo you want to replace it?";
      if (MessageBoxA(c->dialog, q.c_str(), "Confirm Save As", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return false;
    }
    if (!c->save && !exists && (ofn->Flags & OFN_CREATEPROMPT)) {
      std::string q = path + "\nThis file does not exist.\nDo you want to create it?";
      if (MessageBoxA(c->dialog, q.c_str(), "Open", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    }
    paths.push_back(path);
  }
  // A buffer that is too small ends the dialog instead of keeping it open: failed makes Run return
  // FALSE while the extended error tells the caller why.
  if (!WriteResult(c, paths)) {
    c->failed = true;
    return true;
  }
  // The record is filled before CDN_FILEOK so that the hook can read the chosen name in it. If the
  // hook refuses, the dialog stays open and the next Open or Save writes the record again.
  if (NotifyHook(c, CDN_FILEOK, paths[0])) return false;
  // Comes after the hook's consent, so a refused choice does not move the current folder.
  if (!(ofn->Flags & OFN_NOCHANGEDIR)) standin::SetCurrentWindowsFolder(FolderOf(paths[0]).c_str());
  c->accepted = true;
  return true;
}

// The procedure of an explorer-style dialog's child dialog: it calls the caller's hook, which
// has the hook's own type (a UINT_PTR result) and so is never called as a dialog procedure.
INT_PTR CALLBACK ExplorerChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The state is read from the parent because the child's own DWL_USER is not set here and stays
  // free for the hook. Messages go through unchanged, WM_INITDIALOG with the OPENFILENAME that Run
  // passed as lParam.
  const FileDialog* c = Of(GetParent(hwnd));
  if (!c || !c->ofn->lpfnHook) return FALSE;
  return static_cast<INT_PTR>(c->ofn->lpfnHook(hwnd, msg, wParam, lParam));
}

// A dialog procedure's return value only says whether the message was handled; what the sender
// gets back is taken from DWL_MSGRESULT.
LRESULT Answer(HWND hwnd, LRESULT result) {
  SetWindowLongA(hwnd, DWL_MSGRESULT, result);
  return TRUE;
}

// Answers with the size needed including the closing zero, copied or not: "a.txt" gives 6. A
// caller can therefore ask with a null buffer first; a buffer that is too small is left untouched.
LRESULT CopyAnswer(HWND hwnd, const std::string& text, WPARAM size, LPARAM buffer) {
  int need = static_cast<int>(text.size()) + 1;
  if (buffer && static_cast<int>(size) >= need) ctl::CopyOut(text, reinterpret_cast<char*>(buffer), need);
  return Answer(hwnd, need);
}

INT_PTR CALLBACK FileDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // DWL_USER is still empty at WM_INITDIALOG, so the state comes from lParam this one time.
  FileDialog* c = msg == WM_INITDIALOG ? reinterpret_cast<FileDialog*>(lParam) : Of(hwnd);
  if (!c) return FALSE;
  // A non-zero answer of an old-style hook ends the handling here, so it can swallow even IDOK.
  // WM_INITDIALOG is held back until the controls are filled.
  if (!c->explorer && c->ofn->lpfnHook && msg != WM_INITDIALOG) {
    INT_PTR r = static_cast<INT_PTR>(c->ofn->lpfnHook(hwnd, msg, wParam, lParam));
    if (r) return r;
  }
  switch (msg) {
    case WM_INITDIALOG: {
      // Both pointers are set before the controls are touched: filling them can send messages back
      // to this procedure, and ListFolder works through c->dialog.
      SetWindowLongA(hwnd, DWL_USER, reinterpret_cast<LONG>(c));
      c->dialog = hwnd;
      for (const std::string& f : c->filterNames)
        SendDlgItemMessageA(hwnd, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
      if (!c->filterNames.empty()) {
        // The caller counts from 1, so 3 selects row 2. 0 and values past the last type fall back
        // to the first row.
        int index = c->ofn->nFilterIndex ? static_cast<int>(c->ofn->nFilterIndex) - 1 : 0;
        if (index >= static_cast<int>(c->filterNames.size())) index = 0;
        SendDlgItemMessageA(hwnd, cmb1, CB_SETCURSEL, index, 0);
      }
      SendDlgItemMessageA(hwnd, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c->folder.c_str()));
      SendDlgItemMessageA(hwnd, cmb2, CB_SETCURSEL, 0, 0);
      // The old-style dialog shows the current folder in stc1.
      if (!c->explorer) SetDlgItemTextA(hwnd, stc1, c->folder.c_str());
      // Only the name part is shown; a folder in lpstrFile can already have served as the starting
      // folder.
      std::string initial = c->ofn->lpstrFile ? NameOf(c->ofn->lpstrFile) : "";
      SetDlgItemTextA(hwnd, edt1, initial.c_str());
      // Must follow the selection in cmb1, which decides the patterns listed.
      ListFolder(c);
      if (HWND ro = GetDlgItem(hwnd, chx1)) {
        if (c->ofn->Flags & OFN_HIDEREADONLY) ShowWindow(ro, SW_HIDE);
        CheckDlgButton(hwnd, chx1, (c->ofn->Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
      }
      if (!(c->ofn->Flags & OFN_SHOWHELP))
        if (HWND help = GetDlgItem(hwnd, psh15)) ShowWindow(help, SW_HIDE);
      // Called last so that the hook finds the controls filled and its own changes stay. It gets
      // the OPENFILENAME as lParam, not the dialog's state.
      if (!c->explorer && c->ofn->lpfnHook)
        c->ofn->lpfnHook(hwnd, WM_INITDIALOG, wParam, reinterpret_cast<LPARAM>(c->ofn));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (Accept(c)) EndDialog(hwnd, IDOK);
          return TRUE;
        case IDCANCEL: EndDialog(hwnd, IDCANCEL); return TRUE;
        case cmb1:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            ListFolder(c);
            NotifyHook(c, CDN_TYPECHANGE, "");
          }
          return TRUE;
        case lst1:
          // A file picked in the list becomes the name; a double click opens it.
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            int row = static_cast<int>(SendDlgItemMessageA(hwnd, lst1, LB_GETCURSEL, 0, 0));
            char name[MAX_PATH] = {};
            // A length below MAX_PATH leaves room for the closing zero. Without a row, or with a
            // longer name, the field is emptied.
            if (row >= 0 && SendDlgItemMessageA(hwnd, lst1, LB_GETTEXTLEN, row, 0) < MAX_PATH)
              SendDlgItemMessageA(hwnd, lst1, LB_GETTEXT, row, reinterpret_cast<LPARAM>(name));
            SetDlgItemTextA(hwnd, edt1, name);
            NotifyHook(c, CDN_SELCHANGE, "");
          } else if (HIWORD(wParam) == LBN_DBLCLK && Accept(c)) {
            EndDialog(hwnd, IDOK);
          }
          return TRUE;
        case psh15: NotifyHook(c, CDN_HELP, ""); return TRUE;
        default: return FALSE;
      }
    // Gives the last part of the text as it stands in the field, without the default extension
    // that CDM_GETFILEPATH adds.
    case CDM_GETSPEC: return CopyAnswer(hwnd, NameOf(TypedText(hwnd)), wParam, lParam);
    case CDM_GETFILEPATH: return CopyAnswer(hwnd, Resolve(c, TypedText(hwnd)), wParam, lParam);
    case CDM_GETFOLDERPATH: return CopyAnswer(hwnd, c->folder, wParam, lParam);
    case CDM_SETCONTROLTEXT:
      SetDlgItemTextA(hwnd, static_cast<int>(wParam), reinterpret_cast<LPCSTR>(lParam));
      return Answer(hwnd, 0);
    case CDM_HIDECONTROL:
      if (HWND item = GetDlgItem(hwnd, static_cast<int>(wParam))) ShowWindow(item, SW_HIDE);
      return Answer(hwnd, 0);
    // Takes effect at the next Resolve, in Accept as well as in CDM_GETFILEPATH; null means that
    // no extension is added.
    case CDM_SETDEFEXT:
      c->defExt = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return Answer(hwnd, 0);
    default: return FALSE;
  }
}

res::DialogItem Item(const char* cls, const char* text, int id, DWORD style, int x, int y, int cx, int cy) {
  res::DialogItem it;
  it.className = cls;
  it.text = text;
  it.id = id;
  it.style = style | WS_CHILD | WS_VISIBLE;
  it.x = x;
  it.y = y;
  it.cx = cx;
  it.cy = cy;
  return it;
}

res::DialogTemplate StandardTemplate(const FileDialog& c) {
  res::DialogTemplate t;
  t.name = c.save ? "GetSaveFileName" : "GetOpenFileName";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
  t.cx = 280;
  t.cy = 164;
  t.caption = c.ofn->lpstrTitle ? c.ofn->lpstrTitle : (c.save ? "Save As" : "Open");
  t.items = {
      Item("STATIC", "Look &in:", stc4, SS_LEFT, 7, 6, 41, 8),
      Item("COMBOBOX", "", cmb2, CBS_DROPDOWNLIST | WS_TABSTOP, 50, 3, 150, 100),
      Item("LISTBOX", "", lst1, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7, 20, 266, 84),
      Item("STATIC", "", stc1, SS_LEFT, 7, 98, 150, 8),
      Item("STATIC", "File &name:", stc3, SS_LEFT, 7, 112, 43, 8),
      Item("EDIT", "", edt1, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 52, 110, 155, 12),
      Item("STATIC", "Files of &type:", stc2, SS_LEFT, 7, 128, 43, 8),
      Item("COMBOBOX", "", cmb1, CBS_DROPDOWNLIST | WS_TABSTOP, 52, 126, 155, 100),
      Item("BUTTON", "Open as &read-only", chx1, BS_AUTOCHECKBOX | WS_TABSTOP, 52, 144, 100, 10),
      Item("BUTTON", c.save ? "&Save" : "&Open", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 216, 110, 50, 14),
      Item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 216, 126, 50, 14),
      Item("BUTTON", "&Help", psh15, BS_PUSHBUTTON | WS_TABSTOP, 216, 142, 50, 14),
  };
  return t;
}

// Tries lpstrInitialDir, then the folder of a full path in lpstrFile, then the current folder.
// "C:a.txt" has no backslash to cut at and so ends up with the current folder.
std::string InitialFolder(const OPENFILENAMEA* ofn) {
  if (ofn->lpstrInitialDir && *ofn->lpstrInitialDir) return standin::NormalWindowsPath(ofn->lpstrInitialDir);
  if (ofn->lpstrFile && IsAbsolute(ofn->lpstrFile) && strchr(ofn->lpstrFile, '\\'))
    return FolderOf(standin::NormalWindowsPath(ofn->lpstrFile));
  return standin::NormalWindowsPath(standin::CurrentWindowsFolder().c_str());
}

// Checks the record, builds the windows, lets the script's step act on them and cleans up.
// Failures up to the creation of the dialog return before a step is taken, so the script's next
// step stays for a later dialog.
BOOL Run(LPOPENFILENAMEA ofn, bool save) {
  SetError(0);
  // The older, shorter record is accepted as well, so the fields that the newer one adds at its
  // end must not be read without checking lStructSize.
  if (!ofn || (ofn->lStructSize != sizeof(OPENFILENAMEA) && ofn->lStructSize != OPENFILENAME_SIZE_VERSION_400A)) {
    SetError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
    SetError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) {
    SetError(CDERR_NOHOOK);
    return FALSE;
  }
  FileDialog c;
  c.ofn = ofn;
  c.save = save;
  // Only a hook without OFN_EXPLORER makes an old-style dialog; a call without a hook is handled
  // as Explorer-style whatever its flags.
  c.explorer = (ofn->Flags & OFN_EXPLORER) || !(ofn->Flags & OFN_ENABLEHOOK);
  c.folder = InitialFolder(ofn);
  if (ofn->lpstrDefExt) c.defExt = ofn->lpstrDefExt;
  // The filter is a run of name and pattern strings closed by an empty one: "Text", "*.txt", ""
  // gives one type. A name without a pattern gets an empty pattern and ends the loop, which keeps
  // both lists the same length.
  for (const char* f = ofn->lpstrFilter; f && *f;) {
    c.filterNames.push_back(f);
    f += strlen(f) + 1;
    c.filterPatterns.push_back(f);
    if (!*f) break;
    f += strlen(f) + 1;
  }
  std::string name = save ? "GetSaveFileName" : "GetOpenFileName";

  // The caller's template: a child of an Explorer-style dialog, or the whole old-style dialog.
  res::DialogTemplate custom;
  bool hasCustom = false;
  // With this flag hInstance holds the template itself in memory and not a module.
  if (ofn->Flags & OFN_ENABLETEMPLATEHANDLE) {
    hasCustom = dlg::ParseBinaryTemplate(reinterpret_cast<const void*>(ofn->hInstance), &custom);
  } else if (ofn->Flags & OFN_ENABLETEMPLATE) {
    std::string ignored;
    hasCustom = dlg::FindTemplate(ofn->hInstance, ofn->lpTemplateName, &custom, &ignored);
  }
  if ((ofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE)) && !hasCustom) {
    SetError(CDERR_FINDRESFAILURE);
    return FALSE;
  }
  res::DialogTemplate main = (!c.explorer && hasCustom) ? custom : StandardTemplate(c);
  // The caller may pass a control or another child window; the top-level window above it is the
  // one to be disabled.
  HWND owner = ofn->hwndOwner ? GetAncestor(ofn->hwndOwner, GA_ROOT) : nullptr;
  HWND fd = dlg::Create(main, name, ofn->hInstance, owner, FileDialogProc, reinterpret_cast<LPARAM>(&c), true);
  if (!fd) {
    SetError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  // Made after the file dialog, since ExplorerChildProc finds the state through its parent. A hook
  // without a template gets an empty child just to receive the messages.
  if (c.explorer && (ofn->lpfnHook || hasCustom)) {
    res::DialogTemplate child = hasCustom ? custom : res::DialogTemplate();
    child.style = (child.style & ~(WS_POPUP | WS_CAPTION)) | WS_CHILD | DS_CONTROL | WS_VISIBLE;
    DLGPROC hook = (ofn->Flags & OFN_ENABLEHOOK) ? ExplorerChildProc : nullptr;
    c.child = dlg::Create(child, std::string(), ofn->hInstance, fd, hook, reinterpret_cast<LPARAM>(ofn), false);
  }
  // Remembers whether this call disabled the owner. One that was disabled before, say by an outer
  // modal dialog, must stay so afterwards.
  bool disabled = owner && IsWindowEnabled(owner);
  if (disabled) EnableWindow(owner, FALSE);
  ShowWindow(fd, SW_SHOWNORMAL);
  // Sent once both windows exist, so the hook can already ask its parent for the folder or change
  // controls.
  NotifyHook(&c, CDN_INITDONE, "");
  NotifyHook(&c, CDN_FOLDERCHANGE, "");
  // Entered at opening with answer 0; RecordAnswer completes the same entry through the serial
  // when the dialog is over.
  size_t serial = ui::RecordOpen(ui::Event{ui::StepKind::CommonDialog, name, ctl::WindowText(fd), ofn->Flags, 0, false});

  ui::Step step;
  bool scripted = TakeStep(name, &step);
  dlg::PumpPending(fd);
  if (scripted) {
    HWND target = c.child ? c.child : fd;
    if (!step.actions.empty() && IsWindow(fd) && !dlg::IsEnded(fd)) ui::Play(target, step.actions);
    // The actions, or the hook, may have closed the dialog already; pressing a button is then
    // skipped and the outcome stands.
    if (IsWindow(fd) && !dlg::IsEnded(fd)) {
      std::string why;
      if (step.answer) {
        if (!step.text.empty()) {
          ctl::EditTypeText(GetDlgItem(fd, edt1), step.text, &why);
          NotifyHook(&c, CDN_SELCHANGE, "");
        }
        dlg::Press(fd, IDOK, &why);
      } else {
        dlg::Press(fd, IDCANCEL, &why);
      }
    }
  } else if (IsWindow(fd) && !dlg::IsEnded(fd)) {
    dlg::CancelAsEscape(fd);
  }
  dlg::PumpPending(fd);
  // Still open after the button means that a check or the hook refused. For a step that wanted
  // TRUE this is reported, and the dialog is then closed as cancelled.
  if (IsWindow(fd) && !dlg::IsEnded(fd)) {
    if (scripted && step.answer) ui::Unexpected(name + ": the dialog refused \"" + step.text + "\"");
    EndDialog(fd, IDCANCEL);
  }
  BOOL result = c.accepted && !c.failed;
  // The owner is enabled before the dialog is destroyed, otherwise Windows could not activate it
  // and would pick another window.
  if (disabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(fd)) DestroyWindow(fd);
  ui::RecordAnswer(serial, result, scripted);
  return result;
}

}  // namespace
}  // namespace standin::cdlg

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return standin::cdlg::Run(ofn, false); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return standin::cdlg::Run(ofn, true); }

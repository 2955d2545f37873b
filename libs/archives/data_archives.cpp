// The data archives of a data scope (see data_archives.h).
#include "libs/archives/data_archives.h"

#include <stdio.h>
#include <string.h>

#include <commdlg.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/command_line.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "libs/datascope/data_scope.h"

namespace archives {

namespace {

enum Control { kPackerList = 1690, kNameField = 1152, kFolderField = 1088 };
constexpr int kStartFailedMessage = 11;
// Values are read into a buffer one byte larger, so an entry longer than 72 characters is cut
// there by the INI call.
constexpr int kEntryChars = 72;
constexpr int kNameChars = 20;

// ArchiveHook and RunDataArchive exchange everything through this record: the run fills it before
// the dialog opens, and the hook leaves the name, the folder and the accepted flag in it.
struct ArchiveRunState {
  std::string section;
  int templateId = 0;
  std::vector<std::string> packers;
  char filter[301] = {0};
  char folder[256] = {0};
  char name[kNameChars + 1] = "StrovanData";
  bool accepted = false;
  uint8_t packerFallback = 0;
  uint8_t changedFallback = 0;
  // Both pointers are borrowed and refer to the scope's bytes or to the fallbacks above. They are
  // never null, so the hook can write through them unchecked.
  uint8_t* packerIndex = &packerFallback;
  uint8_t* changed = &changedFallback;
  const char* helpPath = nullptr;
};
// There is one record for the whole process, so only one archive dialog can run at a time. The
// name typed last stays in it for the next run.
ArchiveRunState& ArchiveRun() {
  static ArchiveRunState run;
  return run;
}

std::string ArchiveSettingsFile() {
  char path[MAX_PATH] = {0};
  common::UserSettingsFilePath("SaveModLog.Ini", path, sizeof path);
  return path;
}

// "C:\Save\" becomes "C:\Save". One backslash is taken at most, and a text that is nothing but a
// backslash stays.
std::string ArchiveWithoutFinalBackslash(std::string text) {
  if (text.size() > 1 && text.back() == '\\') text.pop_back();
  return text;
}

void ReadArchiveFilter() {
  ArchiveRunState& a = ArchiveRun();
  memset(a.filter, 0, sizeof a.filter);
  const std::string ini = ArchiveSettingsFile();
  size_t length = 0;
  for (int i = 0;; ++i) {
    char key[16], value[kEntryChars + 1] = {0};
    snprintf(key, sizeof key, "Modul%i", i);
    // The default "*" makes a missing key look like the end mark. The keys must therefore run from
    // Modul0 without a gap, and no entry may begin with "*".
    GetPrivateProfileStringA("Filter", key, "*", value, sizeof value, ini.c_str());
    if (!value[0] || value[0] == '*') break;
    const size_t n = strlen(value);
    // At most 299 bytes are filled, so the last two of the 301 stay zero and give the double null
    // that closes a filter list. An entry that does not fit is dropped whole, along with those
    // after it.
    if (length + n > 299) break;
    memcpy(a.filter + length, value, n);
    length += n;
  }
  // An INI value cannot hold a null, so "@" stands for it: "Zip@*.zip@" becomes the pair "Zip" and
  // "*.zip", each with its own end.
  for (size_t i = 0; i < 300; ++i)
    if (a.filter[i] == '@') a.filter[i] = 0;
}

uint8_t& ArchivePackerIndex() { return *ArchiveRun().packerIndex; }
void MarkArchiveChoiceChanged() { *ArchiveRun().changed = 1; }

UINT_PTR CALLBACK ArchiveHook(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ArchiveRunState& a = ArchiveRun();
  switch (message) {
    case WM_INITDIALOG: {
      // The row numbers of the list box serve as indexes into packers, so the list has to keep the
      // order of insertion.
      for (const std::string& entry : a.packers)
        SendDlgItemMessageA(dialog, kPackerList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
      // A stored choice can outlive its entry: with three packers left, an index of 7 becomes 2
      // and is marked as changed. With no packers at all the stored index is not touched.
      if (!a.packers.empty() && ArchivePackerIndex() >= a.packers.size()) {
        ArchivePackerIndex() = static_cast<uint8_t>(a.packers.size() - 1);
        MarkArchiveChoiceChanged();
      }
      SendDlgItemMessageA(dialog, kPackerList, LB_SETCURSEL, ArchivePackerIndex(), 0);
      SendDlgItemMessageA(dialog, kNameField, EM_LIMITTEXT, kNameChars, 0);
      SetDlgItemTextA(dialog, kNameField, a.name);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kPackerList && HIWORD(wParam) == LBN_SELCHANGE) {
        const LRESULT index = SendDlgItemMessageA(dialog, kPackerList, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives -1 when nothing is selected. Such an index only beeps, and choosing
        // the same row again sets no change mark.
        if (index < 0 || index >= static_cast<LRESULT>(a.packers.size())) {
          MessageBeep(0);
        } else if (ArchivePackerIndex() != index) {
          ArchivePackerIndex() = static_cast<uint8_t>(index);
          MarkArchiveChoiceChanged();
        }
        return 0;
      }
      if (LOWORD(wParam) == IDOK) {
        char name[kNameChars + 1] = {0};
        GetDlgItemTextA(dialog, kNameField, name, sizeof name);
        // The extension is cut at the first dot, so "Data.old.zip" leaves "Data".
        if (char* dot = strchr(name, '.')) *dot = 0;
        snprintf(a.name, sizeof a.name, "%s", name);
        GetDlgItemTextA(dialog, kFolderField, a.folder, sizeof a.folder);
        // OK counts only if there is a packer to run. RunDataArchive relies on this when it takes
        // an entry from the list after the dialog.
        a.accepted = !a.packers.empty();
        // The dialog is closed by a posted Cancel, and returning 1 keeps its own OK handling from
        // running. A name with no matching file can thus be accepted, as saving a new archive
        // needs.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return 1;
      }
      return 0;
    case WM_HELP:
      if (a.helpPath && a.helpPath[0])
        HtmlHelpA(GetDesktopWindow(), a.helpPath, HH_HELP_CONTEXT, a.templateId == kArchiveSaveTemplate ? 201 : 202);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

std::string ReadArchiveFilterList() {
  ReadArchiveFilter();
  // The length is given because the list holds nulls between its parts. The result is 300 bytes
  // long at all times, zeros at the end included.
  return std::string(ArchiveRun().filter, 300);
}

std::vector<std::string> ReadPackerEntries(const char* section) {
  std::vector<std::string> entries;
  const std::string ini = ArchiveSettingsFile();
  for (int i = 0;; ++i) {
    char key[16], value[kEntryChars + 1] = {0};
    snprintf(key, sizeof key, "Modul%i", i);
    GetPrivateProfileStringA(section, key, "*", value, sizeof value, ini.c_str());
    if (!value[0] || value[0] == '*') break;
    entries.push_back(value);
  }
  return entries;
}

bool BuildDataArchiveCommand(const DataArchiveChoice& c, std::string* line, std::string* refusal) {
  // The line is emptied first and filled only at the very end, so after any refusal it is empty
  // and the reason stands in refusal.
  line->clear();
  const size_t arrow = c.packerEntry.find('>');
  if (arrow == std::string::npos) {
    *refusal = "no command part: " + c.packerEntry;
    return false;
  }
  std::string name = c.archiveName.substr(0, c.archiveName.find('.'));
  // The name goes to the packer as its last argument. A leading "-" could be taken for an option,
  // so it is refused together with blanks, tabs and quotes.
  if (name.empty() || name.find_first_of(" \t\"") != std::string::npos || name[0] == '-') {
    *refusal = "A(z) '" + name + "' arch\xedvum n\xe9v nem haszn\xe1lhat\xf3!";
    return false;
  }
  if (c.archiveFolder.find('"') != std::string::npos || c.scopeFolder.find('"') != std::string::npos) {
    *refusal = "A(z) '" + c.archiveFolder + "' mappa nem haszn\xe1lhat\xf3!";
    return false;
  }
  std::string folder = c.scopeFolder;
  char drive = c.currentDrive;
  // The drive is split off because the packer gets it as a separate argument: "D:\Data\Set" gives
  // drive D and folder "\Data\Set". A folder without a drive uses the current one.
  if (folder.size() >= 2 && folder[1] == ':') {
    drive = folder[0];
    folder = folder.substr(2);
  }
  // The program and its fixed options are the installation's own setting, taken as written; every
  // other piece is one argument, whatever blanks it holds.
  std::string text = ArchiveWithoutFinalBackslash(c.installRoot) + c.packerEntry.substr(arrow + 1);
  // The order is fixed: archive folder, scope folder, drive, name. With root "C:\", entry
  // "Zip>\Bin\p.exe a", archive folder "E:\Save\", scope "D:\Data" and name "Old", the line before
  // quoting is C:\Bin\p.exe a E:\Save \Data D: Old.
  for (const std::string& piece : {ArchiveWithoutFinalBackslash(c.archiveFolder), folder, std::string(1, drive) + ":", name})
    text += " " + common::QuoteCommandArgument(piece);
  if (text.size() > static_cast<size_t>(kCommandLineRoom)) {
    *refusal = "too long: " + text.substr(0, 64);
    return false;
  }
  *line = text;
  return true;
}

void RunDataArchive(HWND owner, int templateId, const char* section, const DataArchiveScope& scope) {
  HINSTANCE resources = common::Module().resources;
  if (scope.scope == datascope::kScopeProject) {
    StrovanBoxQuestion(owner, resources, kArchiveProjectScopeMessage, "", 16, 0);
    return;
  }
  // An archive unpacked into a scope that may not be edited would overwrite its files behind the
  // permission: the load is refused before anything is shown or started.
  if (templateId == kArchiveLoadTemplate && !scope.editable) {
    StrovanBoxQuestion(owner, resources, kArchiveReadOnlyScopeMessage, "", 16, 0);
    return;
  }
  ArchiveRunState& a = ArchiveRun();
  // The hook writes the chosen packer straight into the scope's byte, so the choice is kept even
  // if the dialog is cancelled afterwards.
  a.packerIndex = scope.packerIndex ? scope.packerIndex : &a.packerFallback;
  a.changed = scope.changed ? scope.changed : &a.changedFallback;
  a.helpPath = scope.helpPath;
  a.section = section;
  a.templateId = templateId;
  // The record outlives the run. Without this reset a cancelled dialog would still carry the
  // consent of an earlier one and start the packer.
  a.accepted = false;
  ReadArchiveFilter();
  const std::string ini = ArchiveSettingsFile();
  memset(a.folder, 0, sizeof a.folder);
  GetPrivateProfileStringA(section, "DataSave", "", a.folder, sizeof a.folder, ini.c_str());
  a.packers = ReadPackerEntries(section);
  const int format = scope.archiveFormat;
  static const char* const kExtensions[] = {".arj", ".zip", ".rar"};
  char file[256] = {0};
  // A format outside 0..2 falls back to the first extension, and format 1 gives "Strovan*.zip".
  snprintf(file, sizeof file, "Strovan*%s", kExtensions[format >= 0 && format <= 2 ? format : 0]);
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = resources;
  ofn.lpTemplateName = MAKEINTRESOURCEA(templateId);
  ofn.lpfnHook = ArchiveHook;
  ofn.lpstrFilter = a.filter[0] ? a.filter : nullptr;
  // The dialog counts its filter pairs from 1, so format 0 selects the second pair of the list.
  ofn.nFilterIndex = static_cast<DWORD>(format + 2);
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = a.folder[0] ? a.folder : nullptr;
  ofn.Flags = OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
              OFN_FILEMUSTEXIST;
  char current[MAX_PATH] = {0};
  // The directory is read before the dialog and set again after it, since browsing may change it.
  // Its first letter later supplies the drive for a scope folder that has none.
  GetCurrentDirectoryA(sizeof current, current);
  // The return value says nothing here, because the hook ends an accepted dialog with Cancel as
  // well. The accepted flag decides instead.
  GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(current);
  if (!a.accepted) return;
  DataArchiveChoice choice;
  char root[MAX_PATH] = {0};
  common::UserSettingsFilePath("", root, sizeof root);
  choice.installRoot = root;
  const std::string tail = "ZarvoWin32\\UserSettings\\";
  // The settings folder is shortened by the length of the tail to reach the root:
  // "C:\ZarvoWin32\UserSettings\" leaves "C:\".
  if (choice.installRoot.size() >= tail.size()) choice.installRoot.erase(choice.installRoot.size() - tail.size());
  const size_t index = ArchivePackerIndex() < a.packers.size() ? ArchivePackerIndex() : a.packers.size() - 1;
  choice.packerEntry = a.packers[index];
  choice.archiveFolder = a.folder;
  choice.scopeFolder = scope.scopeFolder;
  choice.archiveName = a.name;
  choice.currentDrive = current[0] ? current[0] : 'C';
  std::string line, refusal;
  if (!BuildDataArchiveCommand(choice, &line, &refusal)) {
    StrovanBoxQuestion(owner, nullptr, 0, refusal.c_str(), 16, 0);
    return;
  }
  // The folder is remembered only once the command was built, so a refused one is not offered
  // again next time.
  WritePrivateProfileStringA(section, "DataSave", a.folder, ini.c_str());
  STARTUPINFOA start;
  memset(&start, 0, sizeof start);
  start.cb = sizeof start;
  PROCESS_INFORMATION process;
  memset(&process, 0, sizeof process);
  // CreateProcessA takes a writable buffer ended by a null, so the line is copied into a vector
  // and the null added.
  std::vector<char> command(line.begin(), line.end());
  command.push_back(0);
  // The packer gets none of the host's handles.
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) {
    StrovanBoxQuestion(owner, resources, kStartFailedMessage, "CreateProcess", 16, 0);
    return;
  }
  // The call returns only when the packer has ended, so the caller's thread stands still until
  // then. Both handles have to be closed afterwards, the thread's too, though it is not used.
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace archives

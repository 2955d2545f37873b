#include "devices/box_template_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <vector>

#include <commdlg.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/connect_points.h"
#include "devices/box_templates.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr char kSection[] = "DeviceConnectsLibrary";
constexpr char kUserSection[] = "MadeBoxDataDlg";
constexpr int kDescription = 1617;
constexpr int kMsgNotOpened = 984, kMsgNotTemplate = 690, kMsgEmptyTemplate = 691, kMsgReplace = 983;
constexpr char kFilter[] = "Doboz kapocspont sablonok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";

std::string& Description() {
  static std::string text;
  return text;
}

std::string HostIni() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? std::string(host->settings_ini_path, strnlen(host->settings_ini_path, sizeof host->settings_ini_path)) : "";
}

std::string InstallationRoot() {
  char root[MAX_PATH] = {0};
  common::UserSettingsFilePath("", root, sizeof root);
  std::string text = root;
  const std::string tail = "ZarvoWin32\\UserSettings\\";
  if (text.size() >= tail.size()) text.erase(text.size() - tail.size());
  return text;
}

void ReadSettings() {
  BoxTemplateSettings& s = BoxTemplateLibrary();
  if (s.read) return;
  s.read = true;
  const std::string ini = HostIni();
  char text[MAX_PATH] = {0};
  GetPrivateProfileStringA(kSection, "Path", ".", text, sizeof text, ini.c_str());
  s.path = text;
  GetPrivateProfileStringA(kSection, "File", "Box.Csv", text, sizeof text, ini.c_str());
  s.file = text;
  int32_t value = 0, fallback = 0;
  ReadUserIniInt(kUserSection, "SablonNumber", &value, &fallback, 0, 1);
  s.takeCount = value;
}

void WriteSettings(const BoxTemplateSettings& before) {
  const BoxTemplateSettings& s = BoxTemplateLibrary();
  const std::string ini = HostIni();
  if (s.path != before.path) WritePrivateProfileStringA(kSection, "Path", s.path.c_str(), ini.c_str());
  if (s.file != before.file) WritePrivateProfileStringA(kSection, "File", s.file.c_str(), ini.c_str());
  WriteUserIniInt(kUserSection, "SablonNumber", before.takeCount, s.takeCount);
}

// What one dialog works on.
struct Run {
  std::unique_ptr<BoxTemplate> rows{new BoxTemplate()};
  bool save = false;
  std::string chosen;  // the accepted path
};
Run*& Current() {
  static Run* run = nullptr;
  return run;
}

void ShowSummary(HWND page) {
  const BoxConnectPointList& device = common::BoxConnectPoints();
  int explained = 0;
  for (int i = 0; i < device.count && i < BOX_CONNECT_POINTS_MAX; ++i)
    if (device.items[i].text[0] && device.items[i].text[0] != '?') ++explained;
  char text[32];
  SetDlgItemTextA(page, 32102, "K\xe9sz\xfcl\xe9k doboz kapocspontjainak sz\xe1ma:");
  snprintf(text, sizeof text, "%i db", device.count);
  SetDlgItemTextA(page, 32103, text);
  SetDlgItemTextA(page, 32104, "Ebb\xf5l magyar\xe1zattal ell\xe1tott kapocspontok:");
  snprintf(text, sizeof text, "%i db", explained);
  SetDlgItemTextA(page, 32105, text);
}

std::string ChosenPath(HWND page) {
  char path[MAX_PATH] = {0};
  SendMessageA(GetParent(page), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
  std::string text = path;
  const size_t slash = text.find_last_of('\\');
  char name[MAX_PATH] = {0};
  snprintf(name, sizeof name, "%s", slash == std::string::npos ? text.c_str() : text.c_str() + slash + 1);
  ForceCsvExtension(name, sizeof name);
  return (slash == std::string::npos ? std::string() : text.substr(0, slash + 1)) + name;
}

// Reads the file for the load dialog; the answer of its question, 0 when the template is taken.
int ReadForLoad(HWND page, const std::string& path, bool ask) {
  Run& r = *Current();
  char description[kTemplateDescriptionBytes];
  const TemplateRead read = ReadBoxTemplateFile(path.c_str(), *r.rows, description);
  SetDlgItemTextA(page, kDescription, description);
  if (read == TemplateRead::kRead) {
    Description() = description;
    CompareTemplateRows(*r.rows, common::BoxConnectPoints());
    if (ask && r.rows->count == 0) return StrovanBoxQuestion(page, Resources(), kMsgEmptyTemplate, path.c_str(), 32, 1);
    return 0;
  }
  if (!ask) return 0;
  return StrovanBoxQuestion(page, Resources(), read == TemplateRead::kNotOpened ? kMsgNotOpened : kMsgNotTemplate,
                            path.c_str(), 16, 1);
}

UINT_PTR CALLBACK TemplateHook(HWND page, UINT message, WPARAM, LPARAM lParam) {
  Run& r = *Current();
  switch (message) {
    case WM_INITDIALOG:
      SendMessageA(GetParent(page), CDM_SETCONTROLTEXT, IDOK,
                   reinterpret_cast<LPARAM>(r.save ? "T\xe1rol\xe1s" : "Bet\xf6lt\xe9s"));
      SendDlgItemMessageA(page, kDescription, EM_LIMITTEXT, kTemplateDescriptionBytes - 1, 0);
      SetDlgItemTextA(page, kDescription, Description().c_str());
      CheckDlgButton(page, BoxTemplateLibrary().takeCount ? 32111 : 32110, BST_CHECKED);
      ShowSummary(page);
      return 1;
    case WM_COMMAND:
      return 0;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(r.save ? 149 : 150);
      return 1;
    case WM_NOTIFY: {
      const OFNOTIFYA* note = reinterpret_cast<const OFNOTIFYA*>(lParam);
      if (!note || note->hdr.code != CDN_FILEOK) return 0;
      const std::string path = ChosenPath(page);
      LRESULT keep = 0;
      if (r.save) {
        std::vector<char> text(kTemplateDescriptionBytes, 0);
        GetDlgItemTextA(page, kDescription, text.data(), static_cast<int>(text.size()));
        Description() = text.data();
        if (common::BoxConnectPoints().count <= 0) {
          StrovanBoxQuestion(page, Resources(), 0,
                             "A k\xe9sz\xfcl\xe9knek nincs doboz kapocspontja!\n\xcdgy nem lehet sablon \xe1llom\xe1nyba t\xe1rolni!",
                             16, 0);
          keep = 1;
        } else if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
                   StrovanBoxQuestion(page, Resources(), kMsgReplace, path.c_str(), 32, 4) != IDYES) {
          keep = 1;
        }
      } else {
        BoxTemplateLibrary().takeCount = IsDlgButtonChecked(page, 32111) == BST_CHECKED ? 1 : 0;
        keep = ReadForLoad(page, path, true) == IDOK ? 1 : 0;
      }
      if (!keep) r.chosen = path;
      SetWindowLongPtrA(page, DWLP_MSGRESULT, keep);
      return 1;
    }
    default:
      return 0;
  }
}

// The file dialog over the library's folder and file; the accepted path, or empty.
std::string RunFileDialog(HWND owner, Run& run, const char* title, const char* templateName) {
  BoxTemplateSettings& s = BoxTemplateLibrary();
  const BoxTemplateSettings before = s;
  const std::string folder = BoxTemplateFolder();
  const std::string caption = std::string(title) + " -" + folder + s.file;
  char file[MAX_PATH] = {0};
  snprintf(file, sizeof file, "%s", s.file.c_str());
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = Resources();
  ofn.lpTemplateName = templateName;
  ofn.lpfnHook = TemplateHook;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = folder.c_str();
  ofn.lpstrTitle = caption.c_str();
  ofn.lpstrDefExt = "Csv";
  ofn.Flags = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
              (run.save ? 0 : OFN_FILEMUSTEXIST);
  Current() = &run;
  char drive[MAX_PATH] = {0};
  GetCurrentDirectoryA(sizeof drive, drive);
  const BOOL accepted = run.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(drive);
  Current() = nullptr;
  if (!accepted || run.chosen.empty()) {
    s = before;
    return std::string();
  }
  const size_t slash = run.chosen.find_last_of('\\');
  if (slash != std::string::npos) {
    const std::string chosenFolder = run.chosen.substr(0, slash + 1);
    if (chosenFolder != folder) s.path = chosenFolder;
    s.file = run.chosen.substr(slash + 1);
  }
  WriteSettings(before);
  return run.chosen;
}

}  // namespace

BoxTemplateSettings& BoxTemplateLibrary() {
  static BoxTemplateSettings settings;
  return settings;
}

std::string BoxTemplateFolder() {
  ReadSettings();
  std::string path = BoxTemplateLibrary().path;
  if (path.empty() || path == ".") {
    const std::string root = InstallationRoot() + "ZarvoWin32\\Template\\";
    CreateDirectoryA(root.c_str(), nullptr);
    path = root + "DeviceConnects\\";
    CreateDirectoryA(path.c_str(), nullptr);
  }
  if (path.back() != '\\') path += '\\';
  return path;
}

int LoadBoxTemplate(HWND owner) {
  Run run;
  if (!run.rows) return 0;
  run.save = false;
  if (RunFileDialog(owner, run, "Doboz k\xe9sz\xfcl\xe9k kapocspontok bet\xf6lt\xe9se:", "BoxDeviceConnectsFromLibraryBox").empty())
    return 0;
  ApplyTemplateToDevice(*run.rows, BoxTemplateLibrary().takeCount == 1, common::BoxConnectPoints());
  return 1;
}

void SaveBoxTemplate(HWND owner) {
  Run run;
  if (!run.rows) return;
  run.save = true;
  CopyDevicePointsToTemplate(common::BoxConnectPoints(), *run.rows);
  const std::string path =
      RunFileDialog(owner, run, "Doboz k\xe9sz\xfcl\xe9k kapocspontok ment\xe9se:", "BoxDeviceConnectsToLibraryBox");
  if (path.empty()) return;
  if (!WriteBoxTemplateFile(path.c_str(), *run.rows, Description().c_str()))
    StrovanBoxQuestion(owner, Resources(), kMsgNotOpened, path.c_str(), 16, 0);
}

}  // namespace datora

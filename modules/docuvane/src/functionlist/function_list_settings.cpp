// The function list's settings (see function_list_settings.h).
#include "functionlist/function_list_settings.h"

#include <stdio.h>
#include <string.h>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace docuvane {
namespace {

constexpr char kSection[] = "FunctionList";

void CopyListText(char* out, size_t size, const char* text) { snprintf(out, size, "%s", text ? text : ""); }

struct ColumnDefault {
  const char* name;
  int width;
};
const ColumnDefault kHtmlDeviceColumns[kDeviceColumns] = {
    {"Szerel\xe9shely", 160}, {"Helyelnevez\xe9s", 240}, {"Tervjel", 100},
    {"K\xe1rtya", 60},        {"Kapocspont", 100},       {"Funkci\xf3le\xedr\xe1s", 500}};
const ColumnDefault kHtmlTerminalColumns[kTerminalColumns] = {
    {"Szerel\xe9shely", 180}, {"Helyelnevez\xe9s", 260}, {"L\xe9" "c", 100}, {"Sorkapocs", 100},
    {"Funkci\xf3le\xedr\xe1s", 460}};
const ColumnDefault kXlsColumns[kDeviceColumns] = {
    {"Szerel\xe9shely", 38}, {"Helyelnevez\xe9s", 64}, {"Tervjel", 24},
    {"K\xe1rtya", 16},       {"Kapocspont", 28},       {"Funkci\xf3le\xedr\xe1s", 140}};

void SetColumns(ListColumn* columns, const ColumnDefault* defaults, int count) {
  for (int i = 0; i < count; ++i) {
    CopyListText(columns[i].name, sizeof columns[i].name, defaults[i].name);
    columns[i].width = defaults[i].width;
  }
}

constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

HtmlListLayout MakeHtmlDefaults() {
  HtmlListLayout h;
  memset(&h, 0, sizeof h);
  CopyListText(h.HTMFontName, sizeof h.HTMFontName, "Times New Roman");
  h.HTMFontSize = 14;
  h.HTMDeviceSum = h.HTMGrid = h.HTMMerge = h.HTMHeadLine = 1;
  h.HTMFieldColor = Rgb(206, 232, 255);
  h.HTMHeaderColor = Rgb(255, 252, 162);
  h.HTMDataColor = Rgb(255, 254, 225);
  SetColumns(h.devices, kHtmlDeviceColumns, kDeviceColumns);
  SetColumns(h.terminals, kHtmlTerminalColumns, kTerminalColumns);
  return h;
}

XlsListLayout MakeXlsDefaults() {
  XlsListLayout x;
  memset(&x, 0, sizeof x);
  CopyListText(x.XLSFontName, sizeof x.XLSFontName, "Arial");
  x.XLSFontSize = 10;
  x.XLSHeaderColor = 43;
  x.XLSDeviceColor = 35;
  x.XLSTerminalColor = 19;
  x.XLSGrid = 1;
  SetColumns(x.columns, kXlsColumns, kDeviceColumns);
  return x;
}

FunctionListSettings MakeDefaults() {
  FunctionListSettings s;
  memset(&s, 0, sizeof s);
  s.ErrorMessage = s.Error = s.ErrorWrite = s.ErrorNew = 1;
  CopyListText(s.ErrorName, sizeof s.ErrorName, "List-Error");
  s.Format = kFormatHtml;
  s.Device = s.Terminal = s.IsPlaceName = s.IsSubDevice = 1;
  s.Delemiter = ';';
  s.TextDelemiter = '"';
  s.html = DefaultHtmlListLayout();
  s.xls = DefaultXlsListLayout();
  return s;
}

// Reads (into the working copy, the stored copy giving the default and following the file) or
// writes (the working copy where it differs from the stored one, or every key in write-all mode)
// each key of the section in the order of the record.
class KeyExchange {
 public:
  explicit KeyExchange(bool write) : write_(write) {}
  void Int(const char* key, int32_t& live, int32_t& stored, int min, int max) {
    if (write_) WriteUserIniInt(kSection, key, stored, live);
    else ReadUserIniInt(kSection, key, &live, &stored, min, max);
  }
  void Byte(const char* key, uint8_t& live, uint8_t& stored, int min, int max) {
    if (write_) WriteUserIniByte(kSection, key, stored, live);
    else ReadUserIniByte(kSection, key, &live, &stored, min, max);
  }
  template <size_t N>
  void Text(const char* key, char (&live)[N], char (&stored)[N]) {
    static_assert(N <= 256, "the typed readers take at most 256 bytes");
    char previous[N];
    memcpy(previous, stored, N);
    previous[N - 1] = 0;
    live[N - 1] = 0;
    if (write_) {
      WriteUserIniString(kSection, key, previous, live);
      return;
    }
    // The reader clears both buffers: the default goes in through a copy.
    ReadUserIniString(kSection, key, live, previous, static_cast<int>(N));
    memcpy(stored, live, N);
  }
  // The folder (260 bytes) is longer than the readers take: its first 256 carry it.
  void LongText(const char* key, char* live, char* stored, size_t size) {
    char l[256], s[256];
    CopyListText(l, sizeof l, live);
    CopyListText(s, sizeof s, stored);
    Text(key, l, s);
    if (!write_) {
      CopyListText(live, size, l);
      CopyListText(stored, size, s);
    }
  }
  void Color(const char* key, uint32_t& live, uint32_t& stored) {
    COLORREF l = live, s = stored;
    if (write_) WriteColorSettings(kSection, key, s, l);
    else {
      ReadColorSettings(kSection, key, &l, &s);
      live = l;
      stored = s;
    }
  }
  void Columns(const char* nameKey, const char* widthKey, ListColumn* live, ListColumn* stored, int count, int min,
               int max) {
    char key[48];
    for (int i = 0; i < count; ++i) {
      snprintf(key, sizeof key, "%s-%i", nameKey, i + 1);
      Text(key, live[i].name, stored[i].name);
      snprintf(key, sizeof key, "%s-%i", widthKey, i + 1);
      Int(key, live[i].width, stored[i].width, min, max);
    }
  }

 private:
  bool write_;
};

void ExchangeKeys(KeyExchange& x, FunctionListSettings& l, FunctionListSettings& s) {
  x.Int("PathMode", l.PathMode, s.PathMode, 0, 2);
  x.LongText("PathName", l.PathName, s.PathName, sizeof l.PathName);
  x.Text("Name", l.Name, s.Name);
  x.Int("ErrorMessage", l.ErrorMessage, s.ErrorMessage, 0, 1);
  x.Int("Error", l.Error, s.Error, 0, 1);
  x.Int("ErrorWrite", l.ErrorWrite, s.ErrorWrite, 0, 1);
  x.Int("ErrorNew", l.ErrorNew, s.ErrorNew, 0, 1);
  x.Text("ErrorName", l.ErrorName, s.ErrorName);
  x.Int("Content", l.Content, s.Content, 0, 2);
  x.Int("Format", l.Format, s.Format, 0, 2);
  x.Int("Device", l.Device, s.Device, 0, 1);
  x.Int("Terminal", l.Terminal, s.Terminal, 0, 1);
  x.Int("IsPlaceName", l.IsPlaceName, s.IsPlaceName, 0, 1);
  x.Int("IsSubDevice", l.IsSubDevice, s.IsSubDevice, 0, 1);
  x.Byte("Delemiter", l.Delemiter, s.Delemiter, 0, 255);
  x.Byte("TextDelemiter", l.TextDelemiter, s.TextDelemiter, 0, 255);
  HtmlListLayout &lh = l.html, &sh = s.html;
  x.Text("HTMFontName", lh.HTMFontName, sh.HTMFontName);
  x.Byte("HTMFontSize", lh.HTMFontSize, sh.HTMFontSize, 4, 255);
  x.Int("HTMDeviceSum", lh.HTMDeviceSum, sh.HTMDeviceSum, 0, 1);
  x.Int("HTMGrid", lh.HTMGrid, sh.HTMGrid, 0, 1);
  x.Int("HTMMerge", lh.HTMMerge, sh.HTMMerge, 0, 1);
  x.Int("HTMHeadLine", lh.HTMHeadLine, sh.HTMHeadLine, 0, 1);
  x.Color("HTMFieldColor", lh.HTMFieldColor, sh.HTMFieldColor);
  x.Color("HTMHeaderColor", lh.HTMHeaderColor, sh.HTMHeaderColor);
  x.Color("HTMDataColor", lh.HTMDataColor, sh.HTMDataColor);
  x.Text("HTMHeadLineName", lh.HTMHeadLineName, sh.HTMHeadLineName);
  x.Columns("HTMDeviceName", "HTMDeviceSize", lh.devices, sh.devices, kDeviceColumns, 20, 600);
  x.Columns("HTMTerminalName", "HTMTerminalSize", lh.terminals, sh.terminals, kTerminalColumns, 20, 600);
  XlsListLayout &lx = l.xls, &sx = s.xls;
  x.Text("XLSFontName", lx.XLSFontName, sx.XLSFontName);
  x.Byte("XLSFontSize", lx.XLSFontSize, sx.XLSFontSize, 4, 255);
  x.Int("XLSHeaderColor", lx.XLSHeaderColor, sx.XLSHeaderColor, -1, 56);
  x.Int("XLSDeviceColor", lx.XLSDeviceColor, sx.XLSDeviceColor, -1, 56);
  x.Int("XLSTerminalColor", lx.XLSTerminalColor, sx.XLSTerminalColor, -1, 56);
  x.Int("XLSGrid", lx.XLSGrid, sx.XLSGrid, 0, 1);
  x.Columns("XLSDeviceName", "XLSDeviceSize", lx.columns, sx.columns, kDeviceColumns, 10, 200);
}

bool FieldPlannedForList(int number) {
  const common::ProjectStoreState& s = common::Stores();
  return number >= 1 && number <= 255 && s.descriptions.field_state[number - 1] == 2;
}

void ExchangeFields(FunctionListSettings& l, FunctionListSettings& s, bool write) {
  char key[16];
  for (int n = 1; n <= kFunctionListFields; ++n) {
    snprintf(key, sizeof key, "Field-%i", n);
    if (write) WriteUserIniByte(kSection, key, s.fields[n - 1], l.fields[n - 1]);
    else if (FieldPlannedForList(n)) ReadUserIniByte(kSection, key, &l.fields[n - 1], &s.fields[n - 1], 0, 1);
  }
}

std::string InstallRoot() {
  const ApplDllVezMu* host = Host();
  if (!host) return "C:\\";
  return std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root));
}

std::string ProjectAllFolder() {
  const SystemStateBlock* s = SystemState();
  if (!s) return std::string();
  return std::string(s->projects_folder, strnlen(s->projects_folder, sizeof s->projects_folder)) +
         CurrentProjectName() + ".All\\";
}

std::string FieldFolder() {
  char folder[MAX_PATH] = {0};
  GetFieldFolderPath(folder);
  std::string f = folder;
  if (!f.empty() && f.back() != '\\') f += '\\';
  return f;
}

}  // namespace

std::string ListColumnName(const ListColumn& column) {
  return std::string(column.name, strnlen(column.name, sizeof column.name));
}

const HtmlListLayout& DefaultHtmlListLayout() {
  static const HtmlListLayout layout = MakeHtmlDefaults();
  return layout;
}

const XlsListLayout& DefaultXlsListLayout() {
  static const XlsListLayout layout = MakeXlsDefaults();
  return layout;
}

const FunctionListSettings& DefaultFunctionListSettings() {
  static const FunctionListSettings settings = MakeDefaults();
  return settings;
}

FunctionListSettingsState& FunctionList() {
  static FunctionListSettingsState state;
  return state;
}

void ReadFunctionListSettings(bool withFields) {
  FunctionListSettingsState& st = FunctionList();
  KeyExchange reader(false);
  ExchangeKeys(reader, st.live, st.stored);
  if (withFields) ExchangeFields(st.live, st.stored, false);
}

void LoadFunctionListSettings() {
  FunctionListSettingsState& st = FunctionList();
  if (st.loaded) return;
  st.stored = st.live;
  ReadFunctionListSettings(false);
  char project[MAX_PATH];
  planregistry::ProjectSettingsFilePath(project, sizeof project);
  if (project[0]) {
    SetUserIniFile(project);
    ReadFunctionListSettings(true);
    SetUserIniFile(nullptr);
  }
  st.loaded = true;
}

void SaveFunctionListSettings() {
  FunctionListSettingsState& st = FunctionList();
  if (memcmp(&st.live, &st.stored, sizeof st.live) == 0) return;
  KeyExchange writer(true);
  ExchangeKeys(writer, st.live, st.stored);
  char project[MAX_PATH];
  planregistry::ProjectSettingsFilePath(project, sizeof project);
  if (project[0]) {
    SetUserIniFile(project);
    ExchangeKeys(writer, st.live, st.stored);
    ClearUserIniWriteAll();
    ExchangeFields(st.live, st.stored, true);
    SetUserIniFile(nullptr);
  }
  st.stored = st.live;
}

void ForgetFunctionListSettings() { FunctionList() = FunctionListSettingsState(); }

std::string FunctionListTempFolder() { return InstallRoot() + "ZarvoWin32\\Tmp\\"; }

std::string FunctionListFolder(const FunctionListSettings& s) {
  switch (s.PathMode) {
    case 1:
      return FieldFolder();
    case 2: {
      std::string folder(s.PathName, strnlen(s.PathName, sizeof s.PathName));
      if (folder.empty()) return FunctionListTempFolder();
      if (folder.back() != '\\') folder += '\\';
      return folder;
    }
    default:
      return ProjectAllFolder();
  }
}

std::string BuildFunctionListPath(const FunctionListSettings& s) {
  const char* extension = s.Format == kFormatCsv ? "Csv" : s.Format == kFormatXls ? "Xls" : "Html";
  std::string name(s.Name, strnlen(s.Name, sizeof s.Name));
  if (name.empty()) name = CurrentProjectName();
  return FunctionListFolder(s) + name + "." + extension;
}

bool FunctionListFileExists(const FunctionListSettings& s) {
  const std::string path = BuildFunctionListPath(s);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

int FunctionListReportFolderMode(const FunctionListSettings& s) {
  const ProjectSettingsRecord* settings = Settings();
  return s.PathMode == 1 && settings ? settings->current_field : -1;
}

std::string DefaultFunctionListTitle(const FunctionListSettings& s) {
  std::string title = s.Device ? (s.Terminal ? "K\xe9sz\xfcl\xe9kek \xe9s sorkapcsok" : "K\xe9sz\xfcl\xe9kek")
                               : "Sorkapcsok";
  return title + " funkci\xf3le\xedr\xe1s list\xe1ja";
}

}  // namespace docuvane

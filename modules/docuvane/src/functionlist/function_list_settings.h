// The function list's settings, section [FunctionList] of the user settings file and of the
// project's "UserSettings.ini" (which overrides it key by key): the output folder and name, the
// error report options, the content and format, the two switches of what is listed, the CSV
// delimiters, the HTML and the Excel layouts and the field selection. Held twice while the module
// is loaded: the working copy (edited by the dialogs, used by a run) and the stored copy (what was
// last read or written, to find the changed keys).
#pragma once

#include <stdint.h>

#include <string>

namespace docuvane {

constexpr int kFunctionListFields = 254;
constexpr int kDeviceColumns = 6;
constexpr int kTerminalColumns = 5;

#pragma pack(push, 1)
struct ListColumn {
  char name[33];  // 32 characters
  int32_t width;
};

struct HtmlListLayout {
  char HTMFontName[32];
  uint8_t HTMFontSize;
  int32_t HTMDeviceSum;
  int32_t HTMGrid;
  int32_t HTMMerge;
  int32_t HTMHeadLine;
  uint32_t HTMFieldColor;   // red | green << 8 | blue << 16
  uint32_t HTMHeaderColor;
  uint32_t HTMDataColor;
  char HTMHeadLineName[128];
  ListColumn devices[kDeviceColumns];
  ListColumn terminals[kTerminalColumns];
};

struct XlsListLayout {
  char XLSFontName[32];
  uint8_t XLSFontSize;
  int32_t XLSHeaderColor;    // palette position 0..55, -1 no fill (read as -1..56)
  int32_t XLSDeviceColor;
  int32_t XLSTerminalColor;
  int32_t XLSGrid;
  ListColumn columns[kDeviceColumns];
};

struct FunctionListSettings {
  int32_t PathMode;      // 0 the project's ".All" folder, 1 the current field's, 2 PathName
  char PathName[260];
  char Name[33];
  int32_t ErrorMessage;
  int32_t Error;
  int32_t ErrorWrite;
  int32_t ErrorNew;
  char ErrorName[33];
  int32_t Content;       // 0 the current field, 1 the selected fields, 2 all fields
  int32_t Format;        // 0 CSV, 1 Excel, 2 HTML
  int32_t Device;
  int32_t Terminal;
  int32_t IsPlaceName;
  int32_t IsSubDevice;
  uint8_t Delemiter;
  uint8_t TextDelemiter;
  HtmlListLayout html;
  XlsListLayout xls;
  uint8_t fields[kFunctionListFields];  // "Field-%i": field i + 1 selected for content 1
};
#pragma pack(pop)

constexpr int kFormatCsv = 0;
constexpr int kFormatXls = 1;
constexpr int kFormatHtml = 2;

// A column's name as stored (at most 32 characters).
std::string ListColumnName(const ListColumn& column);

const FunctionListSettings& DefaultFunctionListSettings();
const HtmlListLayout& DefaultHtmlListLayout();
const XlsListLayout& DefaultXlsListLayout();

struct FunctionListSettingsState {
  FunctionListSettings live = DefaultFunctionListSettings();
  FunctionListSettings stored = DefaultFunctionListSettings();
  bool loaded = false;
};
FunctionListSettingsState& FunctionList();

// Every key of the section from the file the typed readers use now, a missing key keeping its
// value, a present one clamped; with fields also "Field-%i" of each planned field (kind 2).
void ReadFunctionListSettings(bool withFields);
// Once per module load: User.ini, then the project's "UserSettings.ini" (with the fields).
void LoadFunctionListSettings();
// Nothing when the working copy equals the stored one; else the changed keys to User.ini, every
// key and the changed fields to the project's file, and the stored copy follows.
void SaveFunctionListSettings();
// Forgets what was loaded (the module unloaded): both copies back to the defaults.
void ForgetFunctionListSettings();

// The output path of the settings (".Csv", ".Xls", ".Html" by the format).
std::string BuildFunctionListPath(const FunctionListSettings& s);
// The folder the path mode names, with its trailing backslash.
std::string FunctionListFolder(const FunctionListSettings& s);
// "<installation root>ZarvoWin32\Tmp\".
std::string FunctionListTempFolder();
bool FunctionListFileExists(const FunctionListSettings& s);
// The report's folder mode: the current field with path mode 1, else the project folder (-1).
int FunctionListReportFolderMode(const FunctionListSettings& s);

// "Készülékek és sorkapcsok funkcióleírás listája" and its forms by the two switches.
std::string DefaultFunctionListTitle(const FunctionListSettings& s);

}  // namespace docuvane

// The system state block (881 bytes, "System.Sta" in "ZarvoWin32\Strovan\"), the folders, the current
// project check and the stamp-area settings of the installation.
#include "folders.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/state_files.h>
#include <standin/path_map.h>
#include <windows.h>

#include "common/project/project_paths.h"
#include "core.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace hubrix {
namespace {

// The leading dot is what marks the slot as unnamed for HasName; the number of dots does not
// matter there.
const char kNoProject[] = "................";  // sixteen dots

// Dereferences the pointer in the application record, so BuildApplicationRecord must have set
// system_state before anything in this file that uses the block is called.
SystemStateBlock& State() { return *TheOnd().system_state; }

void Style(TextStyleData& s, int colour, int italic, int position, double width, double height) {
  memset(&s, 0, sizeof s);
  s.TextColor = colour;
  s.TextItalic = italic;
  s.TextPosition = position;
  s.TextMeret = 1;
  s.TextWidht = width;
  s.TextHeigth = height;
}

// Sets three fields and leaves the rest of the line style as it was, unlike Style, which clears
// its record first.
void Line(LineStyleData& l, int style, int colour, int width) {
  l.LineStyle = style;
  l.LineColor = colour;
  l.LineWidht = width;
}

// Relies on LoadSystemState having cleared the block: a field not set here keeps its zero. The
// folders are built under the installation root and cut to the width of their slots.
void SetDefaults(SystemStateBlock& s) {
  char folder[MAX_PATH];
  InstallationPath("ZarvoWin32\\Projects\\", folder, sizeof folder);
  CopySlot(s.projects_folder, sizeof s.projects_folder, folder);
  InstallationPath("ZarvoWin32\\Data\\", folder, sizeof folder);
  CopySlot(s.data_folder, sizeof s.data_folder, folder);
  InstallationPath("ZarvoWin32\\Central\\", folder, sizeof folder);
  CopySlot(s.centre_folder, sizeof s.centre_folder, folder);

  // First settings group of the single-line modules: the location labels.
  s.location_dialog_x = 76;
  s.location_dialog_y = 82;
  s.location_field_names = s.location_all_places = s.location_auto_blocks = 1;
  s.location_block_count = 1;
  s.location_auto_widths = 1;
  s.location_text_width = 60.0;
  s.location_designation_width = 20.0;
  Line(s.location_frame_line, 0, 1, 3);
  Line(s.location_separator_line, 0, 7, 1);
  Style(s.location_title_style, 2, 0, 4, 1.5, 3.5);
  Style(s.location_in_use_style, 1, 0, 3, 1.25, 3.0);
  Style(s.location_unused_style, 7, 1, 3, 1.25, 3.0);
  s.location_header_height = 5.0;
  s.location_row_height = 4.0;
  s.link_list_mode = s.show_linked = s.show_field_connections = 0;

  // Second group: the bus-wire labels.
  s.bus_label_dialog_x = 76;
  s.bus_label_dialog_y = 82;
  s.bus_label_all_bus_wires = s.bus_label_auto_blocks = 1;
  s.bus_label_block_count = 1;
  s.bus_label_auto_widths = 1;
  s.bus_label_text_width = 60.0;
  s.bus_label_name_width = 20.0;
  Line(s.bus_label_frame_line, 0, 1, 3);
  Line(s.bus_label_separator_line, 0, 7, 1);
  Style(s.bus_label_title_style, 2, 0, 4, 1.5, 3.5);
  Style(s.bus_label_name_style, 1, 0, 3, 1.25, 3.0);
  Style(s.bus_label_text_style, 7, 0, 3, 1.25, 3.0);
  s.bus_label_header_height = 5.0;
  s.bus_label_row_height = 4.0;

  CopySlot(s.project_name, sizeof s.project_name, kNoProject);
}

// Looks at the first character only, so an empty slot, the dotted placeholder and a real name that
// begins with a dot all count as no project.
bool HasName(const char* slot) { return slot[0] != 0 && slot[0] != '.'; }

// One folder from section "system" of the host settings INI; "*" or empty counts as missing.
void Folder(const char* key, const char* fallback, char* slot, int width) {
  char value[64] = {0};
  // The default "*" lets an absent key be told from a value that was typed in; at most 63
  // characters of the value are kept.
  GetPrivateProfileStringA("system", key, "*", value, sizeof value, HostIniPath());
  char defaultFolder[MAX_PATH];
  InstallationPath(fallback, defaultFolder, sizeof defaultFolder);
  bool missing = value[0] == 0 || strcmp(value, "*") == 0;
  // A folder typed into the INI without its final separator still gets one: file and facility
  // names are put straight behind it.
  size_t n = strlen(value);
  // Testing missing first keeps n - 1 from being used on an empty value. "D:\Data" has 7
  // characters, so the separator goes to index 7 and the terminator to index 8; a value that
  // already ends in either slash is left alone.
  if (!missing && value[n - 1] != '\\' && value[n - 1] != '/') {
    if (n + 1 >= sizeof value) n = sizeof value - 2;
    value[n] = '\\';
    value[n + 1] = 0;
  }
  CopySlot(slot, width, missing ? defaultFolder : value);
}

// Both name slots are reset, the old one too, so that no later HasName test finds a leftover. Only
// the block in memory changes; nothing is written to disk here.
void ForgetProject() {
  SystemStateBlock& s = State();
  CopySlot(s.old_project_name, sizeof s.old_project_name, kNoProject);
  CopySlot(s.project_name, sizeof s.project_name, kNoProject);
}

bool TryOpen(const char* path, DWORD access) {
  // OPEN_EXISTING makes this a pure test that never creates the file, and the sharing flags let it
  // succeed while another program has the file open for reading or writing, if that program shares
  // it as well.
  HANDLE file = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// On a missing entry it returns false and leaves the value untouched. Text that is not a number
// counts as present and gives 0, because atof reports no error.
bool ReadStampValue(const char* section, const char* key, double* value) {
  char text[64] = {0};
  GetPrivateProfileStringA(section, key, "*", text, sizeof text, HostIniPath());
  if (text[0] == 0 || strcmp(text, "*") == 0) return false;
  *value = atof(text);
  return true;
}

}  // namespace

void LoadSystemState() {
  SystemStateBlock& s = State();
  memset(&s, 0, sizeof s);
  // The defaults go in before the file is read, so that stored values replace them and not the
  // other way round.
  SetDefaults(s);
  char path[MAX_PATH];
  InstallationPath("ZarvoWin32\\Strovan\\System.Sta", path, sizeof path);
  LoadDataState(path, &s, sizeof s);
  // Set after the load, so whatever marker the file carried is replaced.
  s.change_marker = 255;
  // An older layout kept the project name at +1.
  if (HasName(s.old_project_name)) {
    // The stored name may fill its field to the last byte without a terminator, so it is copied
    // into a buffer one byte longer before being used as a string.
    char name[sizeof s.old_project_name + 1] = {0};
    memcpy(name, s.old_project_name, sizeof s.old_project_name);
    CopySlot(s.project_name, sizeof s.project_name, name);
  }
  // Resetting the old slot makes the move happen once: a later name in project_name cannot be
  // overwritten from here again.
  CopySlot(s.old_project_name, sizeof s.old_project_name, kNoProject);
}

// Must run after LoadSystemState, which would otherwise put the stored folders back over these.
void ReadFolders() {
  SystemStateBlock& s = State();
  Folder("Data", "ZarvoWin32\\Data\\", s.data_folder, sizeof s.data_folder);
  Folder("Center", "ZarvoWin32\\Central\\", s.centre_folder, sizeof s.centre_folder);
  char folder[MAX_PATH];
  // This folder has no INI key; it comes from the installation root every time.
  InstallationPath("ZarvoWin32\\Manufacturers\\", folder, sizeof folder);
  CopySlot(s.manufacturers_folder, sizeof s.manufacturers_folder, folder);
  Folder("Project", "ZarvoWin32\\Projects\\", s.projects_folder, sizeof s.projects_folder);
}

bool CheckCurrentProject() {
  SystemStateBlock& s = State();
  if (!HasName(s.project_name)) return false;
  // The name comes from a stored file and becomes part of a path: it must be a plain name.
  char name[sizeof s.project_name + 1] = {0};
  memcpy(name, s.project_name, sizeof s.project_name);
  // Separate from the plain-name test, any name containing two dots in a row is refused, so "a..b"
  // is forgotten too.
  if (!standin::IsPlainName(name) || strstr(name, "..")) {
    ForgetProject();
    return false;
  }
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(name, ".Let", path);
  DWORD attributes = GetFileAttributesA(path);
  // When the attributes cannot be read the file is treated like a read-only one: the attempt to
  // open it for writing is skipped and the read attempt below decides.
  bool readOnly = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY);
  bool opened = false;
  if (!readOnly) opened = TryOpen(path, GENERIC_READ | GENERIC_WRITE);
  // Reading alone is enough for a project to stay current, so one on write-protected storage is
  // accepted. The result does not tell the caller which access succeeded.
  if (!opened) opened = TryOpen(path, GENERIC_READ);
  if (!opened) {
    ForgetProject();
    return false;
  }
  return true;
}

// The start's check forgets a project whose store is not there; a project that a module opens
// later in the run (the project manager's new or chosen facility) is current from then on.
bool HasCurrentProject() { return HasName(State().project_name); }

void ReadStampAreaSettings() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->stamp_area_block) return;
  bool gost = HasSystemFlag(kFlagGost);
  const char* language = host->language_code;
  // Without the GOST flag, an empty language code or "Hun" leaves the host's block exactly as it
  // was.
  if (!gost && (language[0] == 0 || strcmp(language, "Hun") == 0)) return;

  char section[32];
  snprintf(section, sizeof section, "StampArea-%s", language);
  static const char* const keys[4] = {"FirstPage-X", "FirstPage-Y", "FolowPage-X", "FolowPage-Y"};
  double values[4] = {0, 0, 0, 0};
  bool all = true;
  // The read stands to the left of &&, so all four keys are read even after one is missing; the
  // other way round the first miss would end the reading.
  for (int i = 0; i < 4; ++i) all = ReadStampValue(section, keys[i], &values[i]) && all;

  unsigned char* block = static_cast<unsigned char*>(host->stamp_area_block);
  int32_t flags = 0;
  // The fields are reached by byte offset, flags at +6 and the doubles at +10, +18, +26 and +34;
  // memcpy is used because these places need not be aligned for their types.
  memcpy(&flags, block + 6, sizeof flags);
  if (all) {
    flags |= 1;
  } else if (gost) {
    // One missing key is enough to replace the whole set, including values that were found. The
    // set is written back to the INI, for example as "15.00", so the next run finds all four keys.
    const double gostValues[4] = {15, 55, 15, 55};
    memcpy(values, gostValues, sizeof values);
    flags |= 1;
    for (int i = 0; i < 4; ++i) {
      char text[32];
      snprintf(text, sizeof text, "%.2f", values[i]);
      WritePrivateProfileStringA(section, keys[i], text, HostIniPath());
    }
  } else {
    // These values are used for this run only: they are not written to the INI, and bit 0 of the
    // flags keeps the state it had in the block.
    const double plain[4] = {0, 45, 0, 18};
    memcpy(values, plain, sizeof values);
  }
  memcpy(block + 6, &flags, sizeof flags);
  for (int i = 0; i < 4; ++i) memcpy(block + 10 + 8 * i, &values[i], sizeof(double));
}

}  // namespace hubrix

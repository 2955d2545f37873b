// The bus-wire group templates and stamps (see bus_wire_files.h).
#include "libs/buswires/bus_wire_files.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <hubrix/messages.h>

#include "libs/buswires/bus_wire_dialog_kit.h"
#include "libs/buswires/bus_wire_edits.h"
#include "libs/buswires/bus_wire_groups_dialog.h"
#include "libs/buswires/bus_wire_list_dialog.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/user_ini.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {

// Writes bus-wire groups, and in the stamp also bus wires, from the plan's table to INI-style text
// files and merges such files back into the table. An export asks for a path, confirms an
// overwrite, starts the file with a head line and then writes numbered sections; an import checks
// that head before it changes the table. Reading matches groups and bus wires by name: known ones
// are updated, unknown ones get a free slot. Reading and writing share the global table and the
// order index, which has to be rebuilt around each pass. The last chosen folder and file of both
// kinds live in two static settings, loaded once from the user ini.
const char kBusWireGroupTemplateHead[] = "Brinvexo_STROVAN Windows10 V10.0 BusWireGroup Template";
const char kBusWireStampHead[] = "Brinvexo_STROVAN Windows'9x/NT/XP V7.12 BusWire Stamp";

namespace {

constexpr char kHeadSection[] = "HeadLine";
// This name and the next are sections of the user ini, where the chosen file and folder are kept.
// Neither occurs in the exported files, which hold HeadLine, GroupID and BusName sections.
constexpr char kTemplateSection[] = "BusWireGroupTemplate";
constexpr char kStampSection[] = "BusUserList";
constexpr int kOverwriteQuestion = 983, kCannotOpen = 984, kForeignStamp = 23003, kNoRoom = 61;
constexpr int kStampFilter = 23001, kStampTitle = 23002;
// A file holds at most this many sections of a kind that are read; the reading stops at the first
// missing one anyway, this only bounds a file made to run on.
constexpr int kMostSections = 4096;

const char kForeignTemplate[] = "A(z) '%s' \xe1llom\xe1ny\nnem k\xf6rvezet\xe9kcsoport sablon adatokat tartalmaz!";
// The literal is split after \xf6 because a hex escape takes in every following hex digit; the two
// letters b would otherwise become part of the escape.
const char kNoGroupRoom[] = "M\xe1r nem lehet t\xf6" "bb k\xf6rvezet\xe9kcsoportot megadni!";

BusWireTable& Table() { return common::PlanData().busWires; }

// A value of the file, "*" when the key is missing; at most `most` characters.
std::string Value(const char* path, const char* section, const char* key, int most) {
  // One extra character gives the API room for its terminator. The resize then cuts the string at
  // that terminator, so comparisons and empty() see the real length.
  std::string buffer(static_cast<size_t>(most) + 1, '\0');
  GetPrivateProfileStringA(section, key, "*", &buffer[0], static_cast<DWORD>(most + 1), path);
  buffer.resize(strlen(buffer.c_str()));
  return buffer;
}

// A whole decimal number (an optional sign, digits, nothing else) within [low, high].
bool Decimal(const std::string& text, int low, int high, int* out) {
  // The star is what Value returns for a missing key. On any refusal *out stays untouched, so
  // callers keep the default they put there.
  if (text.empty() || text == "*") return false;
  char* end = nullptr;
  const long value = strtol(text.c_str(), &end, 10);
  if (!end || *end != '\0' || end == text.c_str() || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

void Write(const char* path, const char* section, const char* key, const std::string& value) {
  WritePrivateProfileStringA(section, key, value.c_str(), path);
}

bool Readable(const char* path) {
  // A pure test: the handle is closed at once and the INI functions later open the file on their
  // own. It also fails while another process holds the file open for writing.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// The text cut to the buffer, always ended.
void CopyText(char* out, size_t size, const std::string& text) {
  // size must be at least 1, since size - 1 is unsigned and would wrap to a huge length at 0.
  const size_t n = std::min(text.size(), size - 1);
  memcpy(out, text.data(), n);
  out[n] = '\0';
}

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void Stop(HWND owner, int id, const char* text) { BusWireStop(owner, id, text); }

void LoadSetting(BusWireFileSetting& s, const char* section, const char* fileKey, const char* folderKey,
                 const char* defaultFile) {
  // The ini is read once per setting. Later calls return here, so a choice made during the session
  // is not overwritten by the stored one.
  if (s.loaded) return;
  s.loaded = true;
  char fallback[256] = {};
  strncpy(fallback, defaultFile, sizeof fallback - 1);
  ReadUserIniString(section, fileKey, s.file, fallback, sizeof s.file);
  memcpy(s.storedFile, s.file, sizeof s.file);
  char empty[256] = {};
  ReadUserIniString(section, folderKey, s.folder, empty, sizeof s.folder);
  memcpy(s.storedFolder, s.folder, sizeof s.folder);
  // The fallback is set after the stored copy was taken, so storedFolder stays empty while folder
  // holds the template directory. The trailing backslash is needed because the path is later
  // joined without a separator.
  if (!s.folder[0]) {
    const ApplDllVezMu* host = Host();
    // install_root is read with a bound because it may fill its array without a terminator.
    // Without a host only the relative directory remains.
    const std::string folder =
        std::string(host ? host->install_root : "", host ? strnlen(host->install_root, sizeof host->install_root) : 0) +
        "ZarvoWin32\\Template\\";
    CopyText(s.folder, sizeof s.folder, folder);
  }
}

void SaveSetting(BusWireFileSetting& s, const char* section, const char* fileKey, const char* folderKey) {
  WriteUserIniString(section, fileKey, s.storedFile, s.file);
  WriteUserIniString(section, folderKey, s.storedFolder, s.folder);
}

// The dialog edits local copies, so a cancelled dialog leaves the setting as it was and returns 0.
// 256 bytes are copied each way, which both fields of the setting must be able to hold.
int Choose(HWND owner, BusWireFileSetting& s, const char* filter, const char* extension, const char* title,
           const char* okText) {
  char folder[256], file[256];
  memcpy(folder, s.folder, sizeof folder);
  memcpy(file, s.file, sizeof file);
  if (!ShowOpenFileDialog(owner, file, folder, sizeof file, filter, 1, extension, title, okText)) return 0;
  memcpy(s.folder, folder, sizeof folder);
  memcpy(s.file, file, sizeof file);
  return 1;
}

// A resource text whose "|" stand for the string ends of a file-dialog filter.
void FilterText(const char* text, char* out, size_t size) {
  memset(out, 0, size);
  // Copying at most size - 2 characters into the zeroed buffer keeps two zeros at the end, the
  // double terminator a filter list needs. size must be at least 2. For example "A|B|" becomes A,
  // zero, B, zero, zero.
  memcpy(out, text, std::min(strlen(text), size - 2));
  for (size_t i = 0; i < size && out[i]; ++i)
    if (out[i] == '|') out[i] = '\0';
}

// Deleted first, so that the file holds only what is written now; then the head line.
bool StartFile(const char* path, const char* key, const char* head) {
  if (!path || !path[0]) return false;
  // A file that can't be deleted, such as a write-protected one, stops the export here, before
  // anything is added to its old contents.
  if (Exists(path) && !DeleteFileA(path)) return false;
  return WritePrivateProfileStringA(kHeadSection, key, head, path) != 0;
}

// A missing file or key yields "*", which never equals a head, so such files count as foreign.
bool HeadIs(const char* path, const char* key, const char* head) {
  return Value(path, kHeadSection, key, 255) == head;
}

}  // namespace

// One setting per file kind, shared by its load, choose, save and path functions. It starts
// zeroed, so loaded is false until the first load.
BusWireFileSetting& BusWireGroupTemplateSetting() {
  static BusWireFileSetting s;
  return s;
}
BusWireFileSetting& BusUserListSetting() {
  static BusWireFileSetting s;
  return s;
}

void LoadBusWireGroupTemplateSettings() {
  LoadSetting(BusWireGroupTemplateSetting(), kTemplateSection, "File", "Path", "BusWireGroupTemplate.BusWireGroup");
}
void SaveBusWireGroupTemplateSettings() { SaveSetting(BusWireGroupTemplateSetting(), kTemplateSection, "File", "Path"); }
void LoadBusUserListSettings() { LoadSetting(BusUserListSetting(), kStampSection, "BusName", "BusPath", "BusWireList.Bus"); }
void SaveBusUserListSettings() { SaveSetting(BusUserListSetting(), kStampSection, "BusName", "BusPath"); }

// Folder and file are simply joined, so the folder has to end with a backslash. A path longer than
// the buffer is cut, and a size of 0 or less writes nothing.
void BusWireFilePath(const BusWireFileSetting& setting, char* out, int size) {
  if (size > 0) CopyText(out, static_cast<size_t>(size), std::string(setting.folder) + setting.file);
}

// Loading first lets the dialog open at the last choice. Returns 1 with the setting updated in
// memory; the user ini changes only when the caller saves it.
int ChooseBusWireGroupTemplateFile(HWND owner, int) {
  LoadBusWireGroupTemplateSettings();
  char filter[80];
  FilterText("K\xf6rvezet\xe9kcsoport sablonok (*.BusWireGroup)|*.BusWireGroup|", filter, sizeof filter);
  return Choose(owner, BusWireGroupTemplateSetting(), filter, "BusWireGroup",
                "K\xf6rvezet\xe9kcsoport sablon \xe1llom\xe1ny kijel\xf6l\xe9se:", "Rendben");
}

int ChooseBusWireStampFile(HWND owner, int okTextId) {
  static char filter[69] = "K\xf6rvezet\xe9k sablonok (*.Bus)|*.Bus|";
  static char title[49] = "K\xf6rvezet\xe9k sablon \xe1llom\xe1ny kijel\xf6l\xe9se:          ";
  // The resource texts go into static buffers once and are reused by later calls.
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    LoadStringA(Resources(), kStampFilter, filter, sizeof filter);
    LoadStringA(Resources(), kStampTitle, title, sizeof title);
  }
  LoadBusUserListSettings();
  char okText[17] = "Rendben.........";
  VrSysString(okTextId, okText, sizeof okText);
  // One byte larger than filter: its longest text of 68 characters then fits uncut with the two
  // closing zeros.
  char filterPairs[70];
  FilterText(filter, filterPairs, sizeof filterPairs);
  return Choose(owner, BusUserListSetting(), filterPairs, "Bus", title, okText);
}

// Only adds sections, so the caller must have started the file. The rebuild comes first because
// the groups are looked up by their order.
void WriteBusWireGroupSections(const char* path) {
  RebuildBusWireOrder();
  const BusWireTable& t = Table();
  for (int order = 1; order <= OrderedBusWireGroups(); ++order) {
    const int g = BusWireGroupAtOrder(order);
    if (g < 0) continue;
    // Sections count from 0 in display order, so the group with order 1 becomes GroupID0. The
    // index g is zero-based too, unlike the group numbers 1..32 used by BusWireGroupOf and
    // BusWireGroupNamed.
    const std::string section = "GroupID" + std::to_string(order - 1);
    Write(path, section.c_str(), "-Description", std::string(t.group_names[g], strnlen(t.group_names[g], 32)));
    if (t.group_flags[g] & 1) {
      LineStyleData style;
      memcpy(&style, &t.group_line_styles[g], sizeof style);
      Write(path, section.c_str(), "-Line", "+");
      Write(path, section.c_str(), "-Color", std::to_string(style.LineColor));
      Write(path, section.c_str(), "-Style", std::to_string(style.LineStyle));
      Write(path, section.c_str(), "-Widht", std::to_string(style.LineWidht));
    }
    if (t.group_flags[g] & 2) Write(path, section.c_str(), "-Text", "+");
  }
}

// Merges the groups of a file into the table and relies on the caller to have checked the head.
// Groups that the file doesn't name stay as they are.
void ReadBusWireGroupSections(HWND owner, const char* path) {
  bool noRoomShown = false;
  for (int i = 0; i < kMostSections; ++i) {
    const std::string section = "GroupID" + std::to_string(i);
    const std::string name = Value(path, section.c_str(), "-Description", kBusWireGroupNameLength);
    if (name.empty() || name == "*") break;
    int flags = 0;
    LineStyleData style = DefaultBusWireLineStyle();
    // A missing -Line gives "*" and an empty one a zero character, so both leave flags at 0 and
    // the default style. Each style value outside its range also keeps its default; a colour of
    // 32, for instance, is ignored.
    if (Value(path, section.c_str(), "-Line", kBusWireGroupNameLength)[0] == '+') {
      flags = 1;
      int v = 0;
      if (Decimal(Value(path, section.c_str(), "-Color", kBusWireGroupNameLength), 0, 31, &v)) style.LineColor = v;
      if (Decimal(Value(path, section.c_str(), "-Style", kBusWireGroupNameLength), 0, 255, &v)) style.LineStyle = v;
      if (Decimal(Value(path, section.c_str(), "-Widht", kBusWireGroupNameLength), 0, 7, &v)) style.LineWidht = v;
      // Read only under -Line, so flags can be 0, 1 or 3 but never 2: the name colour needs an own
      // line style.
      if (Value(path, section.c_str(), "-Text", kBusWireGroupNameLength)[0] == '+') flags |= 2;
    }
    if (const int existing = BusWireGroupNamed(name.c_str(), 0)) {
      BusWireTable& t = Table();
      // BusWireGroupNamed returns 1..32 with 0 for none, hence the minus 1 for the array index.
      t.group_flags[existing - 1] = static_cast<uint8_t>(flags);
      memcpy(&t.group_line_styles[existing - 1], &style, sizeof style);
      continue;
    }
    // A full group table doesn't end the loop, because later sections may still update groups that
    // exist. The message appears once per file.
    if (CreateBusWireGroup(name.c_str(), flags, style) == 0 && !noRoomShown) {
      noRoomShown = true;
      Stop(owner, -1, kNoGroupRoom);
    }
  }
  RebuildBusWireOrder();
}

// Replaces an existing file without asking; the question belongs to the export function. Returns 0
// when the path is empty, the old file can't be deleted or the head can't be written.
int WriteBusWireGroupTemplateFile(const char* path) {
  if (!StartFile(path, "BusWireGroupHead", kBusWireGroupTemplateHead)) return 0;
  WriteBusWireGroupSections(path);
  return 1;
}

int WriteBusWireStampFile(const char* path) {
  if (!StartFile(path, "BusHead", kBusWireStampHead)) return 0;
  WriteBusWireGroupSections(path);
  BusWireSelectionState& b = BusWireSelection();
  const int group = b.currentGroup;
  // The order index covers only the current view. Switching to all groups makes the stamp hold
  // every ordered bus wire, whatever the dialog is showing; the old group is restored at the end.
  b.currentGroup = kAllBusWireGroups;
  const int count = RebuildBusWireOrder();
  const BusWireTable& t = Table();
  // The sections are numbered without gaps: a reader stops at the first missing number, so a bus
  // wire left out (one without a name) must not end the list for the ones behind it.
  int written = 0;
  for (int k = 0; k < count; ++k) {
    const int slot = BusWireAtPosition(k);
    if (slot < 0 || slot >= ::kBusWires) continue;
    const std::string name(t.wire_names[slot], strnlen(t.wire_names[slot], kBusWireNameLength));
    if (name.empty()) continue;
    const std::string section = "BusName" + std::to_string(written++);
    // Slots are stored from 1, so slot 4 is written as 5 and the reader subtracts 1 again.
    Write(path, section.c_str(), "-Number", std::to_string(slot + 1));
    Write(path, section.c_str(), "-Bus", name);
    const std::string description(t.wire_descriptions[slot], strnlen(t.wire_descriptions[slot], 32));
    if (!description.empty()) Write(path, section.c_str(), "-Name", description);
    if (const int g = BusWireGroupOf(slot)) Write(path, section.c_str(), "-Group", std::to_string(g));
  }
  // The index must be rebuilt after the group is put back, otherwise the positions in the dialog
  // would still refer to the view of all groups.
  b.currentGroup = group;
  RebuildBusWireOrder();
  return 1;
}

int ReadBusWireGroupTemplateFile(HWND owner, const char* path) {
  if (!Readable(path)) {
    Stop(owner, kCannotOpen, path);
    return 0;
  }
  if (!HeadIs(path, "BusWireGroupHead", kBusWireGroupTemplateHead)) {
    char text[600];
    snprintf(text, sizeof text, kForeignTemplate, path);
    Stop(owner, -1, text);
    return 0;
  }
  ReadBusWireGroupSections(owner, path);
  return 1;
}

// Merges a stamp into the plan. Groups are read first because a bus wire may only join a group
// that is in use by then. Returns 1 once the head is accepted, even if some bus wires found no
// free slot.
int ReadBusWireStampFile(HWND owner, const char* path) {
  if (!Readable(path)) {
    Stop(owner, kCannotOpen, path);
    return 0;
  }
  // A file of another kind is not read at all.
  if (!HeadIs(path, "BusHead", kBusWireStampHead)) {
    Stop(owner, kForeignStamp, path);
    return 0;
  }
  ReadBusWireGroupSections(owner, path);
  RebuildBusWireOrder();
  BusWireTable& t = Table();
  bool noRoomShown = false;
  for (int i = 0; i < kMostSections; ++i) {
    const std::string section = "BusName" + std::to_string(i);
    const std::string number = Value(path, section.c_str(), "-Number", 7);
    const std::string name = Value(path, section.c_str(), "-Bus", kBusWireNameLength);
    // A section needs both a number and a name. The first one lacking either ends the list.
    if (number.empty() || number == "*" || name.empty() || name == "*") break;
    std::string description = Value(path, section.c_str(), "-Name", kBusWireDescriptionLength);
    if (description == "*") description.clear();
    // The group is a slot of this plan; one that is free here would leave the bus wire in no view.
    int group = 0;
    if (!Decimal(Value(path, section.c_str(), "-Group", 7), 1, ::kBusWireGroups, &group) || !BusWireGroupUsed(group))
      group = 0;
    const int existing = BusWireSlotNamed(name.c_str(), -1);
    if (existing >= 0) {
      // A bus wire with the same name keeps its slot, while its description and group are taken
      // from the file; a missing -Name therefore empties the description.
      SetBusWireText(t.wire_descriptions[existing], sizeof t.wire_descriptions[existing], description.c_str(), kBusWireDescriptionLength);
      t.wire_group[existing] = static_cast<uint8_t>(group);
      BusWireListChanged() = 1;
      continue;
    }
    int wanted = 0;
    // The bus wire returns to its old slot if that is free, else it takes the first free one. With
    // -Number 5, slot 4 is used when its order is 0. The range check runs first and keeps the
    // index within the table.
    int slot = Decimal(number, 1, kEditableBusWires, &wanted) && t.wire_order[wanted - 1] == 0 ? wanted - 1
                                                                                                 : FirstFreeBusWireSlot();
    if (slot < 0) {
      if (!noRoomShown) Stop(owner, kNoRoom, "");
      noRoomShown = true;
      // Reading goes on without room, since later sections may still update bus wires that exist.
      continue;
    }
    const bool grouped = PlanHasBusWireGroups();
    SetBusWireText(t.wire_names[slot], sizeof t.wire_names[slot], name.c_str(), kBusWireNameLength);
    SetBusWireText(t.wire_descriptions[slot], sizeof t.wire_descriptions[slot], description.c_str(), kBusWireDescriptionLength);
    t.wire_group[slot] = static_cast<uint8_t>(group);
    // Appends at the end of its group, or of the whole list when the plan has no groups: a highest
    // order of 7 gives 8. The slot's own order is still 0 here, so it can't affect the highest.
    t.wire_order[slot] = static_cast<uint8_t>(HighestBusWireOrder(group, !grouped) + 1);
    BusWireListChanged() = 1;
  }
  RebuildBusWireOrder();
  return 1;
}

void ExportBusWireGroupTemplate(HWND groupsDialog) {
  if (!ChooseBusWireGroupTemplateFile(groupsDialog, 1831)) return;
  char path[520];
  BusWireFilePath(BusWireGroupTemplateSetting(), path, sizeof path);
  // Any answer but 6 ends the export before the user ini or the file is touched.
  if (Exists(path) && StrovanBoxQuestion(groupsDialog, Resources(), kOverwriteQuestion, path, 16, 4) != 6) return;
  SaveBusWireGroupTemplateSettings();
  WriteBusWireGroupTemplateFile(path);
}

void ImportBusWireGroupTemplate(HWND groupsDialog) {
  if (!ChooseBusWireGroupTemplateFile(groupsDialog, 1830)) return;
  char path[520];
  BusWireFilePath(BusWireGroupTemplateSetting(), path, sizeof path);
  if (!Readable(path)) {
    Stop(groupsDialog, kCannotOpen, path);
    return;
  }
  // The choice is remembered only when the head fits, so a foreign file doesn't become the next
  // default. The read below checks again and shows the messages.
  if (HeadIs(path, "BusWireGroupHead", kBusWireGroupTemplateHead)) SaveBusWireGroupTemplateSettings();
  if (!ReadBusWireGroupTemplateFile(groupsDialog, path)) return;
  RefreshBusWireGroupsDialog(groupsDialog);
}

void ExportBusWireStamp(HWND listDialog) {
  if (!ChooseBusWireStampFile(listDialog, 1831)) return;
  char path[520];
  BusWireFilePath(BusUserListSetting(), path, sizeof path);
  if (Exists(path) && StrovanBoxQuestion(listDialog, Resources(), kOverwriteQuestion, path, 16, 4) != 6) return;
  SaveBusUserListSettings();
  WriteBusWireStampFile(path);
}

// The wait cursor covers checking, reading and refreshing. The list is refreshed only after a
// successful read, and the old cursor comes back in either case.
void ImportBusWireStamp(HWND listDialog) {
  if (!ChooseBusWireStampFile(listDialog, 1830)) return;
  char path[520];
  BusWireFilePath(BusUserListSetting(), path, sizeof path);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (Readable(path) && HeadIs(path, "BusHead", kBusWireStampHead)) SaveBusUserListSettings();
  const int read = ReadBusWireStampFile(listDialog, path);
  if (read) RefreshBusWireListDialog(listDialog);
  SetCursor(old);
}

}  // namespace buswires

// The link check of a device database.
#include "textlists/device_check.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <utility>

#include <tabulon.h>

#include "base/listora_module.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "common/report/error_report.h"
#include "textlists/text_list_pages.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

// Flattens a device database into a table with one row per path from main group through group,
// device and type down to nominal, then reports elements reached through two different parents and
// type names found under two different devices. The table is one shared static object: the build
// fills it, the check compares its rows pass by pass, and the check frees it at both of its exits.
// Conflicts go to the error report and to the end of the list file. A stopped run ends both the
// build and the check early.
constexpr int kLinkMessage = 204;
constexpr int kTypeNameMessage = 205;
constexpr int kTableFullMessage = 222;
constexpr int kTableFullLine = 223;
constexpr int kTypeRowLine = 220;

using PathItem = NameListItem;
// Items whose element is 0 or negative are dropped, so in a row -1 can only mean that the path
// ended above that level.
std::vector<PathItem> PathItems(int unit, int level, int owner, const NameListKind& kind) {
  std::vector<PathItem> items;
  for (NameListItem& item : NameListItems(unit, level, owner, kind))
    if (item.element > 0) items.push_back(std::move(item));
  return items;
}

// The field ends up zero-terminated whatever the length: an 8-byte field takes a 7-character text
// whole, and of a 12-character text the first 7 characters.
void CopyName(char* field, size_t size, const std::string& text) {
  memset(field, 0, size);
  memcpy(field, text.data(), text.size() < size ? text.size() : size - 1);
}

// A row of the path as far as it goes (-1 beyond); false once the table is full.
bool AddRow(const PathItem* main, const PathItem* group, const PathItem* device, const PathItem* type,
            const PathItem* nominal) {
  DevicePathTable& t = DevicePaths();
  // Counted before the limit is tested, so paths also includes those that find no room. With a
  // limit of 3 and 5 paths, rows holds 3 and paths ends at 5.
  ++t.paths;
  if (static_cast<int>(t.rows.size()) >= t.limit) {
    // Set only when a path is turned away; a table filled exactly to its limit is not marked full.
    t.full = true;
    return false;
  }
  DevicePathRow row;
  // Clears the names too, so levels the path does not reach read as empty text.
  memset(&row, 0, sizeof row);
  row.mainGroup = static_cast<int16_t>(main ? main->element : -1);
  row.group = static_cast<int16_t>(group ? group->element : -1);
  row.device = static_cast<int16_t>(device ? device->element : -1);
  row.type = static_cast<int16_t>(type ? type->element : -1);
  row.nominal = static_cast<int16_t>(nominal ? nominal->element : -1);
  if (main) CopyName(row.mainGroupName, sizeof row.mainGroupName, main->text);
  if (group) CopyName(row.groupName, sizeof row.groupName, group->text);
  if (device) CopyName(row.deviceName, sizeof row.deviceName, device->text);
  if (type) CopyName(row.typeName, sizeof row.typeName, type->text);
  if (nominal) CopyName(row.nominalText, sizeof row.nominalText, nominal->text);
  t.rows.push_back(row);
  return true;
}

std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
// The field must be a char array inside the row, because sizeof supplies the bound; a pointer
// would give the pointer's size.
#define ROW_TEXT(row, field) Text((row).field, sizeof (row).field)

// A line after the element list's last foot.
void ListFileLine(const std::string& text) {
  // The line break comes first, so the text starts on its own line and the file ends without a
  // trailing break.
  const std::string line = "\r\n" + text;
  WriteListBytes(line.data(), line.size());
}

// One conflict line: into the report as a continuation line and after the element list's last foot.
void ConflictLine(const std::string& text) {
  // Continues the last report entry, so a WriteErrorReportMessage call has to come before it.
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, text.c_str());
  ListFileLine(text);
}

// A line of the module's format (the built-in one where the library has none).
std::string Format(const char* format, ...) {
  char text[512] = {0};
  va_list args;
  va_start(args, format);
  // Output longer than 511 characters is cut and stays terminated.
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace

DevicePathTable& DevicePaths() {
  static DevicePathTable table;
  return table;
}

void FreeDevicePathTable(void) {
  DevicePathTable& t = DevicePaths();
  // Swapping with an empty vector gives the memory back, which clear() would not do. The limit is
  // kept for the next build.
  std::vector<DevicePathRow>().swap(t.rows);
  t.full = false;
  t.paths = 0;
}

void BuildDevicePathTable(int unit) {
  DevicePathTable& t = DevicePaths();
  t.rows.clear();
  t.full = false;
  t.paths = 0;
  // The walk starts at owner 1. Main groups and groups are both read at level 0, devices at level
  // 1, types at 2 and nominals at 3.
  for (const PathItem& main : PathItems(unit, 0, 1, kDeviceNameList)) {
    const std::vector<PathItem> groups = PathItems(unit, 0, main.element, kDeviceNameList);
    // A branch that ends early still gets a row: a main group without groups is stored as its
    // element followed by four -1 values.
    if (groups.empty()) AddRow(&main, nullptr, nullptr, nullptr, nullptr);
    for (const PathItem& group : groups) {
      const std::vector<PathItem> devices = PathItems(unit, 1, group.element, kDeviceNameList);
      if (devices.empty()) AddRow(&main, &group, nullptr, nullptr, nullptr);
      for (const PathItem& device : devices) {
        // Asked once per device; a stop leaves the rows gathered so far in the table.
        if (!ListRunGoesOn()) return;
        const std::vector<PathItem> types = PathItems(unit, 2, device.element, kDeviceTypeList);
        if (types.empty()) AddRow(&main, &group, &device, nullptr, nullptr);
        for (const PathItem& type : types) {
          const std::vector<PathItem> nominals = PathItems(unit, 3, type.element, kNominalList);
          if (nominals.empty()) AddRow(&main, &group, &device, &type, nullptr);
          // The result of AddRow is ignored on purpose of the count: the walk goes on after the
          // table is full, so paths reaches the full total.
          for (const PathItem& nominal : nominals) AddRow(&main, &group, &device, &type, &nominal);
        }
      }
    }
  }
}

void EnsureDevicePathTable(int unit) {
  // Rows present count as built, whichever unit they came from, so the table must be freed before
  // another unit is checked. A database without paths is read again on each call.
  if (DevicePaths().rows.empty()) BuildDevicePathTable(unit);
}

int CheckDeviceDataBaseLinks(int unit) {
  EnsureDevicePathTable(unit);
  DevicePathTable& t = DevicePaths();
  const std::vector<DevicePathRow>& rows = t.rows;
  int conflicts = 0;
  if (t.full) {
    // The check runs on the paths that fit: it says so, as an error.
    WriteErrorReportMessage(kTableFullMessage, -1, -1, -1);
    char line[160];
    // Rows kept against paths found, for example "1000 / 1200" in the built-in format.
    snprintf(line, sizeof line, ModuleText(kTableFullLine, "%i / %i").c_str(), static_cast<int>(rows.size()), t.paths);
    ConflictLine(line);
  }
  // Rows in conflict share a key (the element, or the type name, they are compared by): each row is
  // compared with the rows of its key only, in table order, which gives the pairs in the order of
  // the pairs of all rows.
  struct Pass {
    int heading, message;
    // Two rows that conflict must give the same key, since pairs with different keys are never
    // compared.
    std::string (*key)(const DevicePathRow& r);
    bool (*conflict)(const DevicePathRow& a, const DevicePathRow& b);
    std::string (*head)(const DevicePathRow& a);
    std::string (*row)(const DevicePathRow& r);
  };
  // The link passes compare only the direct parent. If group 5 hangs under main groups 2 and 3,
  // the group pass reports it, while its devices have group 5 in both rows and raise nothing in
  // the device pass. Rows that stop short share the key "-1" and are rejected by the test for a
  // positive element.
  const Pass passes[] = {
      {206, kLinkMessage,
       [](const DevicePathRow& r) { return std::to_string(r.group); },
       [](const DevicePathRow& a, const DevicePathRow& b) { return a.group > 0 && a.group == b.group && a.mainGroup != b.mainGroup; },
       [](const DevicePathRow& a) {
         // The module's text serves as the format, so it must keep the placeholders of the
         // built-in one in number, type and order.
         return Format(ModuleText(207, "%s (%i)").c_str(), ROW_TEXT(a, groupName).c_str(), static_cast<int>(a.group));
       },
       [](const DevicePathRow& r) { return Format(ModuleText(208, "%s").c_str(), ROW_TEXT(r, mainGroupName).c_str()); }},
      {209, kLinkMessage,
       [](const DevicePathRow& r) { return std::to_string(r.device); },
       [](const DevicePathRow& a, const DevicePathRow& b) { return a.device > 0 && a.device == b.device && a.group != b.group; },
       [](const DevicePathRow& a) {
         return Format(ModuleText(210, "%s (%i)").c_str(), ROW_TEXT(a, deviceName).c_str(), static_cast<int>(a.device));
       },
       [](const DevicePathRow& r) {
         return Format(ModuleText(211, "%s / %s").c_str(), ROW_TEXT(r, mainGroupName).c_str(),
                       ROW_TEXT(r, groupName).c_str());
       }},
      {212, kLinkMessage,
       [](const DevicePathRow& r) { return std::to_string(r.type); },
       [](const DevicePathRow& a, const DevicePathRow& b) { return a.type > 0 && a.type == b.type && a.device != b.device; },
       [](const DevicePathRow& a) {
         return Format(ModuleText(213, "%s (%i)").c_str(), ROW_TEXT(a, typeName).c_str(), static_cast<int>(a.type));
       },
       [](const DevicePathRow& r) {
         return Format(ModuleText(214, "%s / %s / %s").c_str(), ROW_TEXT(r, mainGroupName).c_str(),
                       ROW_TEXT(r, groupName).c_str(), ROW_TEXT(r, deviceName).c_str());
       }},
      {215, kLinkMessage,
       [](const DevicePathRow& r) { return std::to_string(r.nominal); },
       [](const DevicePathRow& a, const DevicePathRow& b) { return a.nominal >= 1 && a.nominal == b.nominal && a.type != b.type; },
       [](const DevicePathRow& a) {
         char v1[64] = {0}, v2[64] = {0}, v3[64] = {0};
         const std::string text = ROW_TEXT(a, nominalText);
         // The nominal's name is stored as one text and split into three values only for this
         // line.
         SplitNominalValues(text.c_str(), v1, v2, v3);
         return Format(ModuleText(216, "%s %s %s (%i)").c_str(), v1, v2, v3, static_cast<int>(a.nominal));
       },
       [](const DevicePathRow& r) {
         return Format(ModuleText(217, "%s / %s / %s / %s").c_str(), ROW_TEXT(r, mainGroupName).c_str(),
                       ROW_TEXT(r, groupName).c_str(), ROW_TEXT(r, deviceName).c_str(), ROW_TEXT(r, typeName).c_str());
       }},
      {218, kTypeNameMessage,
       [](const DevicePathRow& r) { return ROW_TEXT(r, typeName); },
       [](const DevicePathRow& a, const DevicePathRow& b) {
         // Type elements are not compared here, only devices and names, so two different types
         // with the same name count when their devices differ.
         if (a.type <= 0 || a.device == b.device) return false;
         const std::string name = ROW_TEXT(a, typeName);
         // Placeholder names are never compared.
         if (name == "Ismeretlen" || name == "nincs adat") return false;
         return name == ROW_TEXT(b, typeName);
       },
       [](const DevicePathRow& a) {
         return Format(ModuleText(219, "%s (%i)").c_str(), ROW_TEXT(a, typeName).c_str(), static_cast<int>(a.type));
       },
       [](const DevicePathRow& r) {
         return Format(ModuleText(kTypeRowLine, "%s / %s / %s (%i)").c_str(), ROW_TEXT(r, mainGroupName).c_str(),
                       ROW_TEXT(r, groupName).c_str(), ROW_TEXT(r, deviceName).c_str(), static_cast<int>(r.type));
       }},
  };
  for (const Pass& pass : passes) {
    bool headed = false;
    std::unordered_map<std::string, std::vector<size_t>> rowsOfKey;
    // Row numbers are added in ascending order, which keeps each key's rows in table order.
    for (size_t r = 0; r < rows.size(); ++r) rowsOfKey[pass.key(rows[r])].push_back(r);
    for (size_t a = 0; a < rows.size(); ++a)
      for (size_t b : rowsOfKey[pass.key(rows[a])]) {
        // Both orders of a pair are visited, so a link conflict between two rows counts twice,
        // once with each row as the head. A group under two main groups with 3 rows below each
        // gives 3 x 3 x 2 = 18.
        if (a == b || !pass.conflict(rows[a], rows[b])) continue;
        if (!ListRunGoesOn()) {
          // The table is freed here as well, so the next check builds it anew; the count returned
          // covers the conflicts written so far.
          FreeDevicePathTable();
          return conflicts;
        }
        if (!headed) {
          // The heading goes to the list file only, and only once a pass has found its first
          // conflict.
          ListFileLine(ModuleText(pass.heading));
          headed = true;
        }
        ++conflicts;
        // Opens the report entry that the next three lines continue: the shared element, then the
        // path of each row.
        WriteErrorReportMessage(pass.message, -1, -1, -1);
        ConflictLine(pass.head(rows[a]));
        ConflictLine(pass.row(rows[a]));
        ConflictLine(pass.row(rows[b]));
      }
  }
  FreeDevicePathTable();
  return conflicts;
}

}  // namespace listora

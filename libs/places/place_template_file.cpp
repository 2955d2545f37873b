// The mounting-place template file: its text, its whole-file writer and its reader.
#include "libs/places/place_template_file.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/optical_terminals.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "common/base/whole_file.h"
#include "common/lists/list_control.h"

namespace schemora {

// Turns a place table into INI text and merges such a file back into a table. The writer leaves
// out what FillNewPlace would produce anyway, and the reader starts each new record with
// FillNewPlace and lays the keys it finds over it, so a change to the placeholders has to suit
// both sides. Sections are read through the Windows profile functions, one key at a time, until
// the first one without a designation. The last chosen file location is a separate state, read
// from User.ini on first use and shared by the whole run.
const char kPlaceTemplateSignature[] = "Brinvexo_STROVAN Windows'9x/NT/XP V7.12 Place Stamp";

namespace {

constexpr int kFields = 255;
constexpr int kLastPosition = 255;
constexpr int kFullTable = 126;      // a table of more records takes no new place
constexpr int kLastFirstNumber = 8976;  // the dialog's limit; stored minus one

template <size_t N>
void SetText(char (&slot)[N], const char* text, size_t limit = N - 1) {
  // Clearing the whole slot leaves no bytes of an older, longer text behind and supplies the
  // closing zero, since at most N - 1 characters are copied.
  memset(slot, 0, N);
  if (limit > N - 1) limit = N - 1;
  strncpy(slot, text, limit);
}

// Single letters serve 0 to 25, then pairs follow: 26 gives "./AA", and 61 gives 35 / 26 = 1 and
// 35 % 26 = 9, so "./BJ".
void DefaultPanelName(int k, char (&slot)[17]) {
  if (k < 26) snprintf(slot, sizeof slot, "./%c", 'A' + k);
  else snprintf(slot, sizeof slot, "./%c%c", 'A' + (k - 26) / 26, 'A' + (k - 26) % 26);
}

std::string DefaultSign(int k) { return "X" + std::to_string(k + 1); }

bool Paneled(int kind) { return kind >= 2 && kind <= 5; }

void Key(std::string& out, const std::string& key, const std::string& value) {
  out += key;
  out += '=';
  out += value;
  out += "\r\n";
}

std::string OrHash(const char* text) { return text[0] ? std::string(text) : std::string("#"); }

// A key's value with "*" for a missing key; at most `chars` characters.
std::string Read(const char* path, const char* section, const std::string& key, int chars) {
  char buffer[64] = {};
  if (chars > 63) chars = 63;
  // The size passed includes the closing zero, hence chars + 1; a longer value is cut, not
  // refused.
  GetPrivateProfileStringA(section, key.c_str(), "*", buffer, static_cast<DWORD>(chars + 1), path);
  return buffer;
}

// The whole text has to be a number: an empty text, trailing characters, the "*" of a missing key
// or a value beyond five digits sets ok to false and gives 0.
int Number(const std::string& text, bool* ok) {
  char* end = nullptr;
  const long value = strtol(text.c_str(), &end, 10);
  *ok = !text.empty() && end && *end == 0 && value > -100000 && value < 100000;
  return *ok ? static_cast<int>(value) : 0;
}

int HighestPlaceNumber(const MountingPlaceRecord* table, int count) {
  int highest = 0;
  for (int i = 0; i < count; ++i)
    if (table[i].place_number > highest) highest = table[i].place_number;
  return highest;
}

// "*" keeps the slot, "#" empties it, anything else is the text.
template <size_t N>
void ApplyText(char (&slot)[N], const std::string& value, size_t limit) {
  // An empty value is not a missing key: it empties the slot just as "#" does.
  if (value == "*") return;
  SetText(slot, value == "#" ? "" : value.c_str(), limit);
}

void ReadRails(const char* path, const char* section, MountingPlaceRecord& place) {
  for (int k = 0; k < kMountingPlaceRails; ++k) {
    const std::string n = std::to_string(k + 1);
    ApplyText(place.panel_names[k], Read(path, section, "--Panel" + n, 16), 16);
    ApplyText(place.rail_signs[k], Read(path, section, "--Sign" + n, 16), 16);
    bool ok = false;
    const int first = Number(Read(path, section, "--First" + n, 8), &ok);
    // The file holds the first number itself and the record one less, so 11 is stored as 10.
    // Values outside 2..8976 are ignored, which leaves the 0 of a new place, meaning first number
    // 1.
    if (ok && first >= 2 && first <= kLastFirstNumber) place.strip_number_offsets[k] = static_cast<int16_t>(first - 1);
    const std::string block = Read(path, section, "--Block" + n, 32);
    // Unlike the names and signs above, an empty value here changes nothing.
    if (block != "*" && !block.empty()) SetText(place.rail_descriptions[k], block == "#" ? "" : block.c_str(), 32);
  }
}

// The field's id wins over its number, because the same field can have another number in the
// reading project: with number 3 but an id that belongs to field 7 here, the result is 7. Without
// a matching id the number counts if it is 2..255, otherwise the current field.
int FieldOf(const char* path, const char* section, const PlaceTemplateProject& project) {
  bool ok = false;
  int field = Number(Read(path, section, "-FieldNumber", 8), &ok);
  if (!ok || field < 2 || field > kFields) field = project.currentField;
  const std::string id = Read(path, section, "-FieldName", 32);
  if (id != "*" && !id.empty() && project.fieldId) {  // an empty id names no field
    for (int f = 1; f <= kFields; ++f)
      if (project.fieldId(f) == id) return f;
  }
  return field;
}

struct LocationState {
  bool read = false;
  PlaceTemplateLocation location;  // what the run uses
  PlaceTemplateLocation stored;    // what User.ini holds
};

LocationState& Location() {
  static LocationState state;
  return state;
}

const char kLocationSection[] = "PlaceUserList";

}  // namespace

const PlaceTemplateLocation& CurrentPlaceTemplateLocation() {
  LocationState& s = Location();
  if (!s.read) {
    // The defaults go into `stored` before the two reads, which receive it together with the run's
    // own copy; StorePlaceTemplateLocation later hands the same `stored` to the writes.
    s.read = true;
    strcpy(s.stored.name, "PlaceList.Pls");
    common::InstallRootPath("ZarvoWin32\\Template\\", s.stored.folder, sizeof s.stored.folder);
    ReadUserIniString(kLocationSection, "PlaceName", s.location.name, s.stored.name, sizeof s.stored.name);
    ReadUserIniString(kLocationSection, "PlacePath", s.location.folder, s.stored.folder, sizeof s.stored.folder);
  }
  return s.location;
}

void StorePlaceTemplateLocation(const char* name, const char* folder) {
  // Called for its effect: without it a first store would find `stored` empty, and the next
  // request would read User.ini over the choice just made.
  CurrentPlaceTemplateLocation();
  LocationState& s = Location();
  // SetText clears the slot before copying, so the arguments must not point into the location
  // returned by CurrentPlaceTemplateLocation.
  SetText(s.location.name, name ? name : "");
  SetText(s.location.folder, folder ? folder : "");
  WriteUserIniString(kLocationSection, "PlaceName", s.stored.name, s.location.name);
  WriteUserIniString(kLocationSection, "PlacePath", s.stored.folder, s.location.folder);
}

void ResetPlaceTemplateLocation() { Location() = LocationState(); }

void FillNewPlace(MountingPlaceRecord& place, int field, int placeNumber, const char* unnamedName) {
  // Everything not set below is zero, including the panel kind, which the reader fills in
  // afterwards.
  memset(&place, 0, sizeof place);
  place.list_element = -1;
  place.field_number = static_cast<uint8_t>(field);
  place.planned_flag = 1;  // planned
  place.place_number = placeNumber;
  SetText(place.name, unnamedName ? unnamedName : "");
  for (int k = 0; k < kMountingPlaceRails; ++k) {
    DefaultPanelName(k, place.panel_names[k]);
    SetText(place.rail_signs[k], DefaultSign(k).c_str());
  }
}

// Packs the parts into one byte each: "IP54CM" gives 6 and 5 for the digits, then the letter codes
// 0x43 and 0x4D, together 0x4D430506.
int ParsePlaceIpText(const char* text) {
  if (!text || text[0] != 'I' || text[1] != 'P') return 0;
  const char* p = text + 2;
  // Moves on only past a character it accepts, so a letter directly after "IP" is still there for
  // the checks below. A missing digit gives 0 like "X", and a 9 in first position is clamped to 6
  // and gives 7.
  auto digit = [&p](int largest) {
    const char c = *p;
    if (c == 'X' || c == 'x') {
      ++p;
      return 0;
    }
    if (c >= '0' && c <= '9') {
      ++p;
      return (c - '0' > largest ? largest : c - '0') + 1;
    }
    return 0;
  };
  const int first = digit(6);
  const int second = digit(9);
  int additional = 0, supplementary = 0;
  // The test of *p is needed because strchr also finds the closing zero of its string, which would
  // move p past the end of the text.
  if (*p && strchr("ABCDF", *p)) additional = *p++;
  if (*p && strchr("HMSWK", *p)) supplementary = *p;
  return first | second << 8 | additional << 16 | supplementary << 24;
}

std::string PlaceTemplateText(const MountingPlaceRecord* table, int count, const int* order, int rows,
                              const PlaceTemplateProject& project) {
  std::string out = "[HeadLine]\r\n";
  Key(out, "PlaceHead", kPlaceTemplateSignature);
  int section = 0;
  for (int row = 0; table && order && row < rows; ++row) {
    const int at = order[row];
    if (at < 0 || at >= count || at > kLastPosition) continue;
    const MountingPlaceRecord& p = table[at];
    char designation[17] = {};
    // Copying 16 bytes into a cleared buffer of 17 ends the text even when all 16 are in use; the
    // other texts below are handled the same way.
    memcpy(designation, p.designation, 16);
    // Has to come before the section number is used up: the reader stops at the first section
    // without a designation, so an empty one or a gap would hide the places after it.
    if (!designation[0]) continue;
    out += "[Place" + std::to_string(section++) + "]\r\n";
    Key(out, "-ID", std::to_string(p.list_element));
    Key(out, "-Place", designation);
    char name[33] = {};
    memcpy(name, p.name, 32);
    if (name[0] && strcmp(name, project.unnamedName ? project.unnamedName : "") != 0) Key(out, "-Name", name);
    if (p.field_number != project.currentField) {
      Key(out, "-FieldNumber", std::to_string(p.field_number));
      Key(out, "-FieldName", project.fieldId ? project.fieldId(p.field_number) : std::string());
    }
    if (p.planned_flag) Key(out, "-Plan", "Y");
    // Kinds are written in pairs told apart only by the case of the letter. The reader turns "Y"
    // into 3 and "y" into 5, so kind 2 comes back as 3 and kind 4 as 5.
    if (p.panel_kind == 2 || p.panel_kind == 3) Key(out, "-Panel", "Y");
    if (p.panel_kind == 4 || p.panel_kind == 5) Key(out, "-Panel", "y");
    if (p.protection_class & 0xFF) {
      char ip[16] = {};
      IPTextSet(p.protection_class, ip, sizeof ip);
      if (ip[0]) Key(out, "-IP", ip);
    }
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      const std::string n = std::to_string(k + 1);
      char text[39] = {};
      memcpy(text, p.panel_names[k], 16);
      // A name beginning with '.' counts as a placeholder and is left out. An emptied name has to
      // be written as "#", since a missing key would bring the placeholder back.
      if (Paneled(p.panel_kind) && text[0] != '.') Key(out, "--Panel" + n, OrHash(text));
      memset(text, 0, sizeof text);
      memcpy(text, p.rail_signs[k], 16);
      if (DefaultSign(k) != text) Key(out, "--Sign" + n, OrHash(text));
      if (p.strip_number_offsets[k] != 0) Key(out, "--First" + n, std::to_string(p.strip_number_offsets[k] + 1));
      memset(text, 0, sizeof text);
      memcpy(text, p.rail_descriptions[k], 32);
      if (text[0]) Key(out, "--Block" + n, text);
    }
  }
  return out;
}

bool WritePlaceTemplateFile(const char* path, const MountingPlaceRecord* table, int count, const int* order,
                            int rows, const PlaceTemplateProject& project) {
  const std::string text = PlaceTemplateText(table, count, order, rows, project);
  return common::WriteFileWhole(path, text.data(), text.size());
}

PlaceTemplateLoad ReadPlaceTemplateFile(const char* path, MountingPlaceRecord* table, int* count, int capacity,
                                        const PlaceTemplateProject& project) {
  PlaceTemplateLoad load;
  if (!path || !table || !count) {
    load.result = PlaceTemplateRead::NotOpened;
    return load;
  }
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    load.result = PlaceTemplateRead::NotOpened;
    return load;
  }
  // The signature has 51 characters and at most 52 are read. A longer one would be cut here and
  // never match, while extra text after it in the file still shows up as a difference.
  if (Read(path, "HeadLine", "PlaceHead", 52) != kPlaceTemplateSignature) {
    load.result = PlaceTemplateRead::ForeignHeader;
    return load;
  }
  // Brings the count into 0..capacity first, as the searches below run over that many records.
  if (*count < 0) *count = 0;
  if (*count > capacity) *count = capacity;
  for (int i = 0;; ++i) {
    const std::string section = "Place" + std::to_string(i);
    const std::string designation = Read(path, section.c_str(), "-Place", 16);
    if (designation == "*" || designation.empty()) break;
    const int field = FieldOf(path, section.c_str(), project);
    std::string name = Read(path, section.c_str(), "-Name", 32);
    if (name == "*") name = project.unnamedName ? project.unnamedName : "";

    MountingPlaceRecord* same = nullptr;
    // Records added earlier in this run are searched too, so a designation repeated in the file
    // for the same field only renames the first one.
    for (int r = 0; r < *count && !same; ++r) {
      const MountingPlaceRecord& p = table[r];
      if (p.place_number > 0 && p.field_number == field && strncmp(p.designation, designation.c_str(), 16) == 0)
        same = &table[r];
    }
    if (same) {
      SetText(same->designation, designation.c_str(), 16);
      // Without a -Name key this is the unnamed text, which then replaces the name the place had;
      // its panels and other data stay.
      SetText(same->name, name.c_str(), 32);
      ++load.renamed;
      continue;
    }
    // One above the highest number puts the new place at the end of the place order, even when its
    // record is a free one in the middle of the table.
    const int placeNumber = HighestPlaceNumber(table, *count) + 1;
    MountingPlaceRecord* record = nullptr;
    for (int r = 0; r < *count && !record; ++r)
      if (table[r].place_number == 0) record = &table[r];
    if (!record) {
      // Reached only without a free record. With 126 records one more is appended, with 127 none.
      // The loop goes on after a skipped place because later sections may still match an existing
      // one.
      if (*count > kFullTable || *count >= capacity) {
        load.tableFull = true;
        continue;
      }
      record = &table[(*count)++];
    }
    // Must come before the keys are applied, as it clears the record, and a reused one may still
    // hold old data.
    FillNewPlace(*record, field, placeNumber, project.unnamedName);
    // Here a missing key does not keep the default: the planned flag set by FillNewPlace is
    // cleared unless the value begins with "Y".
    record->planned_flag = Read(path, section.c_str(), "-Plan", 4)[0] == 'Y' ? 1 : 0;
    const std::string kind = Read(path, section.c_str(), "-Panel", 4);
    record->panel_kind = kind == "Y" ? 3 : kind == "y" ? 5 : 1;
    const std::string ip = Read(path, section.c_str(), "-IP", 12);
    if (ip != "*") record->protection_class = ParsePlaceIpText(ip.c_str());
    ReadRails(path, section.c_str(), *record);
    SetText(record->designation, designation.c_str(), 16);
    SetText(record->name, name.c_str(), 32);
    ++load.added;
  }
  return load;
}

}  // namespace schemora

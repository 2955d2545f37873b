// The lines of the function list (see function_list_lines.h).
#include "functionlist/function_list_lines.h"

#include <string.h>

#include "common/devices/device_model.h"
#include "records/project_settings_record.h"

namespace docuvane {
namespace {

// Turns stored terminal records into function list lines with a point name, a description and, for
// devices, a card. StripDescriptionLines works on the array it is given, while
// CurrentDeviceDescriptionLines reads the shared current device records, so the wanted device must
// be current before the call. Both leave out points without a description and hold the stored
// counts to the array sizes. Names of both kinds end in WithTerminalSign, which puts the project's
// sign in front and cuts to the limit.
constexpr int kEntryNameOffset = 44;  // a connection entry's own name (5 bytes) in its record
constexpr size_t kEntryNameBytes = 5;
constexpr size_t kPointText = 9;

// Accepts 33..127 only. A zero, a space or a byte from 128 up means that names get no sign in
// front.
bool UsableTerminalSign(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u > ' ' && u < 128;
}

// The limit covers the sign too: ':' and "123456789" with limit 9 give ":12345678", so the sign
// stays and the name loses its last character.
std::string WithTerminalSign(const FunctionListSigns& signs, const std::string& text, size_t limit) {
  std::string out;
  if (UsableTerminalSign(signs.terminal)) out += signs.terminal;
  out += text;
  if (out.size() > limit) out.resize(limit);
  return out;
}

}  // namespace

// Stored texts may fill their field without a closing zero, so the length is bounded by n. A null
// pointer gives an empty text.
std::string ListStoredText(const char* text, size_t n) { return text ? std::string(text, strnlen(text, n)) : ""; }

size_t FunctionListPlace::DeviceLines() const {
  size_t n = 0;
  for (const FunctionListGroup& g : devices) n += g.lines.size();
  return n;
}

size_t FunctionListPlace::StripLines() const {
  size_t n = 0;
  for (const FunctionListGroup& g : strips) n += g.lines.size();
  return n;
}

// Without a settings record the signs keep the defaults of FunctionListSigns.
FunctionListSigns SignsOf(const ProjectSettingsRecord* s) {
  FunctionListSigns signs;
  if (!s) return signs;
  signs.terminal = s->terminal_sign;
  signs.suffixes = s->level_suffix_switch != 0;
  signs.separator = s->level_separator;
  signs.base = s->level_first_letter;
  return signs;
}

// i and e count from 0. With start 10, i = 2 and no own name the number is 13; with suffixes on,
// separator '.', first letter 'a', two connections and e = 1 it becomes "13.b", and with the sign
// ':' the result is ":13.b".
std::string ComposeStripTerminalName(const TerminalConnectRecord& t, int i, int e, int start,
                                     const FunctionListSigns& signs, int size) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&t);
  // Read as signed: zero and negative values mean numbering by position, positive ones the entry's
  // own name.
  const int naming = static_cast<int8_t>(t.head[3]);  // record byte 4
  const int entries = t.connections;
  std::string base;
  if (naming <= 0) {
    base = std::to_string(start + i + 1);
  } else if (e >= 0 && e < kTerminalConnections) {
    const char* name = reinterpret_cast<const char*>(bytes) + offsetof(TerminalConnectRecord, entries) +
                       e * sizeof(TerminalConnection) + kEntryNameOffset;
    base = ListStoredText(name, kEntryNameBytes);
  }
  if (base.size() > kPointText) base.resize(kPointText);
  // Numbered terminals can take a suffix, own names only when bit 0x10 is set. The base is cut to
  // 9 characters before this, so a suffix can still be lost in the final cut.
  if ((naming <= 0 || (naming & 0x10)) && entries > 0 && signs.suffixes) {
    if (signs.separator > 0) base += signs.separator;
    if (signs.base > 0) base += e > entries ? '?' : static_cast<char>(signs.base + e);
  }
  // size counts a closing zero, as for a character buffer: 10 allows 9 characters, and 0 or less
  // gives an empty name.
  return WithTerminalSign(signs, base, size > 0 ? static_cast<size_t>(size - 1) : 0);
}

std::vector<FunctionListLine> StripDescriptionLines(const TerminalConnectRecord* terminals, int count, int start,
                                                    const FunctionListSigns& signs) {
  std::vector<FunctionListLine> lines;
  if (!terminals) return lines;
  if (count > kStripTerminals) count = kStripTerminals;
  for (int i = 0; i < count; ++i) {
    const TerminalConnectRecord& t = terminals[i];
    // A skipped terminal still uses up its index, so those after it keep their numbers: with start
    // 0, the terminal at index 1 is 2 even if index 0 is skipped.
    if (t.kind <= 0) continue;
    const int entries = t.connections < kTerminalConnections ? t.connections : kTerminalConnections;
    // Entry 0 always has its place; the further ones count up to the terminal's entries.
    for (int e = 0; e < (entries > 1 ? entries : 1); ++e) {
      const std::string text = ListStoredText(t.entries[e].target_text, sizeof t.entries[e].target_text);
      if (text.empty()) continue;
      lines.push_back({std::string(), ComposeStripTerminalName(t, i, e, start, signs), text});
    }
  }
  return lines;
}

std::vector<FunctionListLine> CurrentDeviceDescriptionLines(const FunctionListSigns& signs) {
  std::vector<FunctionListLine> lines;
  const DeviceWorkRecord& work = common::CurrentDevice();
  const DevicePartTable& parts = common::CurrentParts();
  const DeviceBoxTable& boxes = common::CurrentBoxes();
  // Builds a point's name and fills card as a side result. A point without a sub-device prefix
  // leaves card empty and keeps its stored name; otherwise the prefix becomes the card and is also
  // composed into the name.
  auto point = [&signs](int index, int kind, const char* stored, std::string& card) {
    char prefix[8] = {0};
    char name[kPointText + 1] = {0};
    // The stored name can use all 9 bytes without a closing zero, so it is copied into a buffer
    // one byte longer and closed there.
    memcpy(name, stored, kPointText);
    name[kPointText] = 0;
    std::string text = name;
    if (GetSubDevicePrefix(index, kind, prefix)) {
      card = ListStoredText(prefix, sizeof prefix - 1);
      char composed[16] = {0};
      ComposeTerminalName(composed, prefix, name);
      text = composed;
    }
    return WithTerminalSign(signs, text, kPointText);
  };
  // The record's count is held to the table's size so that the loop cannot run past the parts
  // array; the terminals and terminal points below are bounded in the same way.
  const int partCount = work.symbolPartCount < DEVICE_SYMBOL_PARTS ? work.symbolPartCount : DEVICE_SYMBOL_PARTS;
  for (int p = 0; p < partCount; ++p) {
    const DevicePartRecord& part = parts.parts[p];
    if (part.state <= 0) continue;
    const int terminals = part.terminalCount < DEVICE_PART_TERMINALS ? part.terminalCount : DEVICE_PART_TERMINALS;
    for (int t = 0; t < terminals; ++t) {
      std::string description = ListStoredText(part.descriptions[t].text, sizeof part.descriptions[t].text);
      if (description.empty()) continue;
      FunctionListLine line;
      line.point = point(p, 0, part.terminals[t].name, line.card);
      line.description = std::move(description);
      lines.push_back(std::move(line));
    }
  }
  const int pointCount =
      work.terminalPointCount < DEVICE_TERMINAL_POINTS ? work.terminalPointCount : DEVICE_TERMINAL_POINTS;
  // The device's terminal points follow after all symbol parts, and kind 1 instead of 0 tells the
  // prefix lookup that the index is a terminal point's.
  for (int k = 0; k < pointCount; ++k) {
    const DeviceTerminalPoint& tp = boxes.points[k];
    std::string description = ListStoredText(tp.description, sizeof tp.description);
    if (description.empty()) continue;
    FunctionListLine line;
    line.point = point(k, 1, tp.name, line.card);
    line.description = std::move(description);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace docuvane

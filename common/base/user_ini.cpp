/*
 * Moves typed settings between caller variables and an INI file. The readers fetch text through
 * ReadRaw, convert and clamp it, and hand the result to the value and the default slot; the
 * writers compare old with new, format the value and end in WriteRaw, which writes the file or
 * appends to a capture list. One shared state holds the file in use, the write-all mode and the
 * capture list, so a change of mode affects the calls that follow. The ExchangeIni functions take
 * their file as a parameter and stay outside that state.
 */
#include "common/base/user_ini.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/base/ini_text.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

// One instance serves all accessors. The capture pointer is borrowed: its owner must pass null to
// CaptureUserIniWrites before the list goes away, or WriteRaw would append to a dead object.
struct UserIniState {
  std::string userIni;   // built once on first use
  std::string override;  // SetUserIniFile's file, empty while the accessors use User.ini
  bool writeAll = false;
  std::vector<IniValue>* capture = nullptr;  // CaptureUserIniWrites' list
};

UserIniState& State() {
  static UserIniState state;
  return state;
}

// The raw value of a key: false for a missing key, an empty value or one starting with "*".
bool ReadRaw(const char* section, const char* key, char* buffer, DWORD size) {
  buffer[0] = 0;
  // The size counts the terminator, so a longer value arrives cut to size - 1 characters;
  // ReadUserIniChar relies on this to fetch a single one.
  GetPrivateProfileStringA(section, key, "", buffer, size, UserIniPath());
  return buffer[0] != 0 && buffer[0] != '*';
}

// Under capture the file stays untouched and null parts become empty strings. Entries are appended
// in call order, so two writes of one key give two entries. Reads do not look at the list and
// still see the file.
void WriteRaw(const char* section, const char* key, const char* value) {
  if (std::vector<IniValue>* capture = State().capture) {
    capture->push_back({section ? section : "", key ? key : "", value ? value : ""});
    return;
  }
  WritePrivateProfileStringA(section, key, value, UserIniPath());
}

// Parsing stops at the first character that does not belong to the number: "12 mm" gives 12, a
// text without digits 0. Overflow saturates at the long long limits, which the callers' clamp then
// brings into range.
long long ParseInteger(const char* text) { return strtoll(text, nullptr, 10); }

template <class T>
T ClampValue(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

// The returned pointer belongs to the shared state and stays valid until SetUserIniFile changes or
// clears the override. The User.ini path is built from HostInstallRoot on the first call that
// needs it and then kept, so a later change of the root has no effect here.
const char* UserIniPath() {
  UserIniState& s = State();
  if (!s.override.empty()) return s.override.c_str();
  if (s.userIni.empty()) s.userIni = HostInstallRoot() + "ZarvoWin32\\UserSettings\\User.ini";
  return s.userIni.c_str();
}

void UserSettingsFilePath(const char* name, char* out, int size) {
  if (!out || size <= 0) return;
  std::string path = HostInstallRoot() + "ZarvoWin32\\UserSettings\\" + (name ? name : "");
  snprintf(out, static_cast<size_t>(size), "%s", path.c_str());
}

// CreateDirectoryA makes only the last folder of a path, so ZarvoWin32 must exist already. A plain
// file with the folder's name gives false.
bool EnsureUserSettingsFolder() {
  const std::string folder = HostInstallRoot() + "ZarvoWin32\\UserSettings";
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return CreateDirectoryA(folder.c_str(), nullptr) != FALSE;
}

bool WriteAllMode() { return State().writeAll; }

void CaptureUserIniWrites(std::vector<IniValue>* values) { State().capture = values; }

}  // namespace common

using common::ClampValue;
using common::ReadRaw;
using common::WriteRaw;

namespace common {
namespace {

// The one rule of the typed readers: a value found is converted (text of at most width - 1
// characters), clamped, and given to both the out value and the default slot; otherwise the out
// value takes the default. The values are copied bytewise: callers pass fields of packed records,
// which need not be aligned.
template <class T, class Convert>
void ReadTyped(const char* section, const char* key, T* value, T* defaultValue, size_t width, Convert convert) {
  // The width must not exceed this buffer; the callers below pass 256, 6 or 2.
  char text[256];
  if (!ReadRaw(section, key, text, static_cast<DWORD>(width))) {
    // memmove allows both pointers to name the same field. The default is handed over as it is,
    // without the clamp, and its slot stays unchanged.
    if (value && defaultValue) memmove(value, defaultValue, sizeof(T));
    return;
  }
  T v = convert(text);
  if (value) memcpy(value, &v, sizeof v);
  if (defaultValue) memcpy(defaultValue, &v, sizeof v);
}

}  // namespace
}  // namespace common

// A stored "5000000000" is parsed in 64 bits and clamped to max; narrowing it to int32_t first
// would have wrapped it to 705032704.
void ReadUserIniInt(const char* section, const char* key, int32_t* value, int32_t* defaultValue, int32_t min,
                    int32_t max) {
  common::ReadTyped(section, key, value, defaultValue, 256, [&](const char* text) {
    return static_cast<int32_t>(ClampValue<long long>(common::ParseInteger(text), min, max));
  });
}

void ReadUserIniDouble(const char* section, const char* key, double* value, double* defaultValue, double min,
                       double max) {
  common::ReadTyped(section, key, value, defaultValue, 256, [&](const char* text) {
    double v = strtod(text, nullptr);
    // Comparisons with NaN are false, so ClampValue alone would let it through.
    return ClampValue(v != v ? min : v, min, max);  // a "nan" text reads as the lower bound
  });
}

// At most five characters are read. The second clamp matters when the caller's range is wider than
// a byte: with max 300 a stored 300 ends as 255, where the bare cast would give 44.
void ReadUserIniByte(const char* section, const char* key, uint8_t* value, uint8_t* defaultValue, int min, int max) {
  common::ReadTyped(section, key, value, defaultValue, 6, [&](const char* text) {
    long long v = ClampValue<long long>(common::ParseInteger(text), min, max);
    return static_cast<uint8_t>(ClampValue<long long>(v, 0, 255));
  });
}

// Only the first character arrives. Before the clamps "7" gives 7, "12" gives 1, and "-5" gives 0
// because the minus sign is no digit. The outer clamp keeps the result within int8_t whatever
// range the caller passes.
void ReadUserIniChar(const char* section, const char* key, int8_t* value, int8_t* defaultValue, int min, int max) {
  common::ReadTyped(section, key, value, defaultValue, 2, [&](const char* text) {
    int digit = (text[0] >= '0' && text[0] <= '9') ? text[0] - '0' : 0;
    return static_cast<int8_t>(ClampValue(ClampValue(digit, min, max), -128, 127));
  });
}

void ReadUserIniString(const char* section, const char* key, char* value, char* defaultValue, int size) {
  if (!value || !defaultValue || size <= 0) return;
  if (size > 256) size = 256;
  // The default must be saved before both buffers are cleared; strnlen bounds the copy for a slot
  // without a terminator. When the key is missing, the same text goes back into the default slot,
  // cut to size - 1.
  std::string fallback(defaultValue, strnlen(defaultValue, static_cast<size_t>(size)));
  memset(value, 0, static_cast<size_t>(size));
  memset(defaultValue, 0, static_cast<size_t>(size));
  char text[256];
  const std::string result = ReadRaw(section, key, text, static_cast<DWORD>(size)) ? std::string(text) : fallback;
  size_t n = result.size() < static_cast<size_t>(size - 1) ? result.size() : static_cast<size_t>(size - 1);
  memcpy(value, result.data(), n);
  memcpy(defaultValue, result.data(), n);
}

// The key spelling, "LineWidht" included, must stay the same as in WriteLineStyleSettings, or
// stored values are no longer found.
void ReadLineStyleSettings(const char* section, LineStyleData* value, LineStyleData* defaultValue) {
  if (!value || !defaultValue) return;
  ReadUserIniInt(section, "LineStyle", &value->LineStyle, &defaultValue->LineStyle, 0, 128);
  ReadUserIniInt(section, "LineColor", &value->LineColor, &defaultValue->LineColor, 0, 32);
  ReadUserIniInt(section, "LineWidht", &value->LineWidht, &defaultValue->LineWidht, 0, 7);
}

void ReadTextStyleSettings(const char* section, TextStyleData* value, TextStyleData* defaultValue) {
  if (!value || !defaultValue) return;
  ReadUserIniInt(section, "TextColor", &value->TextColor, &defaultValue->TextColor, 0, 32);
  ReadUserIniInt(section, "TextItalic", &value->TextItalic, &defaultValue->TextItalic, 0, 1);
  ReadUserIniInt(section, "TextBold", &value->TextBold, &defaultValue->TextBold, 0, 1);
  ReadUserIniInt(section, "TextUnderline", &value->TextUnderline, &defaultValue->TextUnderline, 0, 1);
  ReadUserIniInt(section, "TextPosition", &value->TextPosition, &defaultValue->TextPosition, 0, 8);
  ReadUserIniInt(section, "TextMeret", &value->TextMeret, &defaultValue->TextMeret, 0, 1);
  ReadUserIniByte(section, "TextAtlatszo", &value->TextAtlatszo, &defaultValue->TextAtlatszo, 0, 1);
  ReadUserIniByte(section, "Atfordul", &value->Atfordul, &defaultValue->Atfordul, 0, 1);
  // These two fields are not read from the file. Only the value is reset; the default record keeps
  // its own.
  value->font_number = 0;
  value->translation_flag = 0;
  ReadUserIniDouble(section, "TextWidht", &value->TextWidht, &defaultValue->TextWidht, 0.05, 100.0);
  ReadUserIniDouble(section, "TextHeigth", &value->TextHeigth, &defaultValue->TextHeigth, 0.05, 100.0);
  ReadUserIniDouble(section, "TextDirection", &value->TextDirection, &defaultValue->TextDirection, -360.0, 360.0);
}

void ReadColorSettings(const char* section, const char* prefix, COLORREF* value, COLORREF* defaultValue) {
  if (!value || !defaultValue || !prefix) return;
  int32_t parts[3], defaults[3];
  const char* suffixes[3] = {"-R", "-G", "-B"};
  for (int i = 0; i < 3; ++i) {
    // Each channel has its own default: 0x0000FF80 splits into 128, 255 and 0. If the file then
    // holds only the "-G" key with 10, both the value and the default become 0x00000A80.
    defaults[i] = static_cast<int32_t>((*defaultValue >> (8 * i)) & 0xFF);
    std::string key = std::string(prefix) + suffixes[i];
    ReadUserIniInt(section, key.c_str(), &parts[i], &defaults[i], 0, 255);
  }
  *value = static_cast<COLORREF>(parts[0] | (parts[1] << 8) | (parts[2] << 16));
  *defaultValue = static_cast<COLORREF>(defaults[0] | (defaults[1] << 8) | (defaults[2] << 16));
}

namespace {

void WriteFormatted(const char* section, const char* key, const char* format, ...) __attribute__((format(printf, 3, 4)));
void WriteFormatted(const char* section, const char* key, const char* format, ...) {
  char text[64];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteRaw(section, key, text);
}

}  // namespace

// Old and new are the caller's copies; the file itself is not read for the comparison.
void WriteUserIniInt(const char* section, const char* key, int32_t oldValue, int32_t newValue) {
  if (oldValue != newValue || common::WriteAllMode()) WriteFormatted(section, key, "%i", newValue);
}

void WriteUserIniChar(const char* section, const char* key, int8_t oldValue, int8_t newValue) {
  if (oldValue != newValue || common::WriteAllMode()) WriteFormatted(section, key, "%i", newValue);
}

void WriteUserIniByte(const char* section, const char* key, uint8_t oldValue, uint8_t newValue) {
  if (oldValue != newValue || common::WriteAllMode()) WriteFormatted(section, key, "%i", newValue);
}

void WriteUserIniDouble(const char* section, const char* key, double oldValue, double newValue) {
  if (oldValue != newValue || common::WriteAllMode()) WriteFormatted(section, key, "%f", newValue);
}

// storedCopy must have room for newText and its terminator, as no size is passed. It receives the
// text without the added quotes, so the next comparison is again between plain texts.
void WriteUserIniString(const char* section, const char* key, char* storedCopy, const char* newText) {
  if (!storedCopy || !newText) return;
  if (strcmp(storedCopy, newText) != 0 || common::WriteAllMode()) {
    // The reader cuts the blanks around a value and takes the quotes off a quoted one: a text that
    // begins or ends with a blank goes in quotes so that it reads back whole (one its writer quoted
    // already stays as it is).
    const size_t n = strlen(newText);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quoted = n >= 2 && (newText[0] == '"' || newText[0] == '\'') && newText[n - 1] == newText[0];
    if (n > 0 && !quoted && (blank(newText[0]) || blank(newText[n - 1])))
      WriteRaw(section, key, ("\"" + std::string(newText) + "\"").c_str());
    else
      WriteRaw(section, key, newText);
    // The copy comes after the write, and memmove accepts a newText that lies in storedCopy
    // itself.
    memmove(storedCopy, newText, strlen(newText) + 1);
  }
}

void WriteLineStyleSettings(const char* section, const LineStyleData* oldValue, const LineStyleData* newValue) {
  if (!oldValue || !newValue) return;
  WriteUserIniInt(section, "LineStyle", oldValue->LineStyle, newValue->LineStyle);
  WriteUserIniInt(section, "LineColor", oldValue->LineColor, newValue->LineColor);
  WriteUserIniInt(section, "LineWidht", oldValue->LineWidht, newValue->LineWidht);
}

void WriteTextStyleSettings(const char* section, const TextStyleData* oldValue, const TextStyleData* newValue) {
  if (!oldValue || !newValue) return;
  WriteUserIniInt(section, "TextColor", oldValue->TextColor, newValue->TextColor);
  WriteUserIniInt(section, "TextItalic", oldValue->TextItalic, newValue->TextItalic);
  WriteUserIniInt(section, "TextBold", oldValue->TextBold, newValue->TextBold);
  WriteUserIniInt(section, "TextUnderline", oldValue->TextUnderline, newValue->TextUnderline);
  WriteUserIniInt(section, "TextPosition", oldValue->TextPosition, newValue->TextPosition);
  WriteUserIniInt(section, "TextMeret", oldValue->TextMeret, newValue->TextMeret);
  WriteUserIniByte(section, "TextAtlatszo", oldValue->TextAtlatszo, newValue->TextAtlatszo);
  WriteUserIniByte(section, "Atfordul", oldValue->Atfordul, newValue->Atfordul);
  WriteUserIniDouble(section, "TextWidht", oldValue->TextWidht, newValue->TextWidht);
  WriteUserIniDouble(section, "TextHeigth", oldValue->TextHeigth, newValue->TextHeigth);
  WriteUserIniDouble(section, "TextDirection", oldValue->TextDirection, newValue->TextDirection);
}

// Channels are compared one by one: going from 0x000000FF to 0x0000FFFF outside write-all mode
// writes only the "-G" key, with 255.
void WriteColorSettings(const char* section, const char* prefix, COLORREF oldValue, COLORREF newValue) {
  if (!prefix) return;
  const char* suffixes[3] = {"-R", "-G", "-B"};
  for (int i = 0; i < 3; ++i) {
    std::string key = std::string(prefix) + suffixes[i];
    WriteUserIniInt(section, key.c_str(), static_cast<int32_t>((oldValue >> (8 * i)) & 0xFF),
                    static_cast<int32_t>((newValue >> (8 * i)) & 0xFF));
  }
}

void ExchangeUserIniFlag(const char* section, const char* key, char defaultSign, int32_t* flags, int write,
                         int32_t mask) {
  if (!flags) return;
  char fallback[2] = {defaultSign, 0};
  char stored[3] = {0};
  // This read does not use ReadRaw, so a value starting with "*" counts as a stored character and
  // does not select the default.
  GetPrivateProfileStringA(section, key, fallback, stored, sizeof stored, common::UserIniPath());
  // The word is copied bytewise: it is often a field of a packed record.
  int32_t word;
  memcpy(&word, flags, sizeof word);
  if (!write) {
    if (stored[0] == '+') {
      word |= mask;
    } else {
      word &= ~mask;
    }
    memcpy(flags, &word, sizeof word);
    return;
  }
  bool set = (word & mask) != 0;
  // A missing key shows up here as defaultSign: with default "+" and the bits set nothing is
  // written and the key stays absent. Both writes go through WriteRaw and so follow the capture
  // list.
  if (stored[0] == '-' && set) WriteRaw(section, key, "+");
  if (stored[0] == '+' && !set) WriteRaw(section, key, "-");
}

// The path is copied, so the caller's buffer may go afterwards. Pointers obtained earlier from
// UserIniPath must not be used after this call. Returning to User.ini also ends a write-all mode
// started by SetUserIniWriteAll.
void SetUserIniFile(const char* path) {
  common::UserIniState& s = common::State();
  if (path && path[0]) {
    s.override = path;
    s.writeAll = true;
  } else {
    s.override.clear();
    s.writeAll = false;
  }
}

void SetUserIniWriteAll(void) { common::State().writeAll = true; }

void ClearUserIniWriteAll(void) { common::State().writeAll = false; }

void ExchangeIniInt(const char* file, const char* section, const char* key, int32_t defaultValue, int32_t* value,
                    int32_t min, int32_t max, int read) {
  if (!value) return;
  char text[30] = {0};
  GetPrivateProfileStringA(section, key, "", text, sizeof text, file);
  long long stored = text[0] ? common::ParseInteger(text) : defaultValue;
  // The stored number or the default is clamped before the comparison: with max 100 a stored 500
  // counts as 100, so writing 100 leaves the file as it is.
  int32_t clamped = static_cast<int32_t>(ClampValue<long long>(stored, min, max));
  if (read) {
    *value = clamped;
    return;
  }
  if (*value != clamped) {
    char out[16];
    snprintf(out, sizeof out, "%i", *value);
    WritePrivateProfileStringA(section, key, out, file);
  }
}

void ExchangeIniYesNo(const char* file, const char* section, const char* key, int32_t defaultValue, int32_t* value,
                      int read) {
  if (!value) return;
  char text[2] = {0};
  GetPrivateProfileStringA(section, key, defaultValue ? "+" : "-", text, sizeof text, file);
  int32_t stored = text[0] == '+' ? 1 : 0;
  if (read) {
    *value = stored;
    return;
  }
  // Any non-zero value counts as 1, so a 5 against a stored "+" causes no write.
  int32_t wanted = *value ? 1 : 0;
  if (wanted != stored) WritePrivateProfileStringA(section, key, wanted ? "+" : "-", file);
}

void ExchangeIniString(const char* file, const char* section, const char* key, const char* defaultText,
                       char* buffer, int size, int read) {
  if (!buffer || size <= 0) return;
  std::string stored(1024, '\0');
  DWORD n = GetPrivateProfileStringA(section, key, defaultText ? defaultText : "", &stored[0],
                                     static_cast<DWORD>(stored.size()), file);
  // n leaves out the terminator; without this cut the zero padding would make the comparison below
  // see a difference.
  stored.resize(n);
  if (read) {
    memset(buffer, 0, static_cast<size_t>(size));
    strncpy(buffer, stored.c_str(), static_cast<size_t>(size - 1));
    return;
  }
  std::string current(buffer, strnlen(buffer, static_cast<size_t>(size)));
  if (current != stored) WritePrivateProfileStringA(section, key, current.c_str(), file);
}

// Typed user settings: the per-user options of every module in "User.ini" of the folder
// "ZarvoWin32\UserSettings\" under the installation root, each read with a default and a range
// and written only when it changed; the same exchanges for any other INI file.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "records/style_records.h"

WIN32_BEGIN_DECLS

// Readers (section, key, out value, in/out default, range). A missing key, an empty value or a
// value starting with "*" gives the default. Otherwise the value is converted, clamped and written
// to both the out value and the default slot, so that the caller's default follows the file.
void ReadUserIniInt(const char* section, const char* key, int32_t* value, int32_t* defaultValue, int32_t min,
                    int32_t max);
void ReadUserIniDouble(const char* section, const char* key, double* value, double* defaultValue, double min,
                       double max);
void ReadUserIniByte(const char* section, const char* key, uint8_t* value, uint8_t* defaultValue, int min, int max);
// One character, read as a decimal digit.
void ReadUserIniChar(const char* section, const char* key, int8_t* value, int8_t* defaultValue, int min, int max);
// Both buffers are cleared over `size` (at most 256); a value found goes to both, else the default
// goes to the out buffer.
void ReadUserIniString(const char* section, const char* key, char* value, char* defaultValue, int size);

// "LineStyle" 0..128, "LineColor" 0..32, "LineWidht" 0..7.
void ReadLineStyleSettings(const char* section, LineStyleData* value, LineStyleData* defaultValue);
// The eleven keys of a text style with their ranges; the two bytes after Atfordul become 0.
void ReadTextStyleSettings(const char* section, TextStyleData* value, TextStyleData* defaultValue);
// prefix + "-R", "-G", "-B", each 0..255, as red | green << 8 | blue << 16.
void ReadColorSettings(const char* section, const char* prefix, COLORREF* value, COLORREF* defaultValue);

// Writers (section, key, old value, new value): the new value is written when it differs from the
// old one, or always while the write-all mode is on.
void WriteUserIniInt(const char* section, const char* key, int32_t oldValue, int32_t newValue);
void WriteUserIniChar(const char* section, const char* key, int8_t oldValue, int8_t newValue);
void WriteUserIniByte(const char* section, const char* key, uint8_t oldValue, uint8_t newValue);
void WriteUserIniDouble(const char* section, const char* key, double oldValue, double newValue);
// Compares the new text with the stored copy, writes it and copies it into the stored copy.
void WriteUserIniString(const char* section, const char* key, char* storedCopy, const char* newText);
void WriteLineStyleSettings(const char* section, const LineStyleData* oldValue, const LineStyleData* newValue);
void WriteTextStyleSettings(const char* section, const TextStyleData* oldValue, const TextStyleData* newValue);
void WriteColorSettings(const char* section, const char* prefix, COLORREF oldValue, COLORREF newValue);

// The key holds "+" or "-" (missing: the default character). Reading (write flag 0): "+" sets the
// bits of mask in *flags, anything else clears them. Writing (1): "+" when the stored sign is "-"
// and the bits are set, "-" when it is "+" and they are clear; another stored character stays.
void ExchangeUserIniFlag(const char* section, const char* key, char defaultSign, int32_t* flags, int write,
                         int32_t mask);

// A non-empty path makes the accessors use that file and turns write-all mode on; an empty one (or
// null) returns to "User.ini" and turns it off.
void SetUserIniFile(const char* path);
// Write-all mode on the file in use (User.ini included), until ClearUserIniWriteAll.
void SetUserIniWriteAll(void);
void ClearUserIniWriteAll(void);

// The same exchanges on any INI file. Reading (read flag 1) stores the file's value; writing (0)
// writes the value when it differs from the stored one.
// Integer: the key (up to 29 characters; missing or empty = the default) clamped to [min, max].
void ExchangeIniInt(const char* file, const char* section, const char* key, int32_t defaultValue, int32_t* value,
                    int32_t min, int32_t max, int read);
// One character: "+" = 1, anything else 0; written as "+" or "-".
void ExchangeIniYesNo(const char* file, const char* section, const char* key, int32_t defaultValue, int32_t* value,
                      int read);
// Text: reading copies the value (or the default) into the cleared buffer, cut to size - 1.
void ExchangeIniString(const char* file, const char* section, const char* key, const char* defaultText,
                       char* buffer, int size, int read);

WIN32_END_DECLS

namespace common {
// The file the typed accessors use now (User.ini unless SetUserIniFile pointed them elsewhere).
const char* UserIniPath();
struct IniValue;
// While a list is given, the typed writers append their values to it instead of writing the file
// (for a file written whole, ini_text.h); null writes the file again.
void CaptureUserIniWrites(std::vector<IniValue>* values);
// Installation root + "ZarvoWin32\UserSettings\" + name.
void UserSettingsFilePath(const char* name, char* out, int size);
// The user settings folder, created when the installation lacks it; true when it is there.
bool EnsureUserSettingsFolder();
}  // namespace common

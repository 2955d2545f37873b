// The Confix stand-in: the outside library that converts the texts of dBase tables character by
// character, in place, by a conversion table of the installation's "\ZarvoWin32\" folder, and
// whose translation settings dialog the settings module runs.
//
// A table (".klp") is 256 bytes: byte b of a text becomes the byte at offset b. A file of another
// length is no table. Until a table is loaded the conversion changes nothing.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

WIN32_BEGIN_DECLS

// Loads the table file of that name ("1250_852.klp") from "\ZarvoWin32\" of the installation
// drive. Only a plain file name is taken (no folder, no drive). 1 when the table was loaded; 0
// when not, and the conversion then changes nothing.
WIN32_API int IniStringEkezetKonv(const char* tableName);
// Converts the zero-terminated text in place by the loaded table; its length stays (a byte is
// never made 0).
WIN32_API void StringEkezetKonv(char* text);

// The translation settings dialog "TranslationSetUp" over the owner window, for the host record
// (the application record): the translation switch and dictionary of the host's 552-byte display
// copy and the face name of the drawing-size block's first font. OK with something changed writes
// the changes back and sets the drawing-size block's first int16 (the change report); Cancel, or OK
// with nothing changed, leaves everything as it was. Mode is 0.
WIN32_API void TranslationSetUp(HWND owner, int mode, void* hostRecord);

// The font chooser over a project's 84-int font table (eight 42-byte slots, a face name each) and
// the host record's 64 font entries; mode is 0. Non-zero when the user accepted: the changes are
// then in the table and the entries.
WIN32_API int SetFontType(HWND dialog, void* hostRecord, int32_t* fontTable, int mode);
// The colour and line-width chooser over a table of 32 colour ints followed by 8 widths, and the
// widths themselves. Non-zero when the user accepted: the changes are then in the table.
WIN32_API int SetLineColorWidht(HWND dialog, void* hostRecord, int32_t* colourTable, double* widths);

WIN32_END_DECLS

namespace confix {
// The table in those bytes: true and *table filled when they are one (exactly 256 bytes).
ZARVO_EXPORT bool ParseKlpTable(const uint8_t* data, size_t size, uint8_t table[256]);
}  // namespace confix

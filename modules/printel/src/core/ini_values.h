// The raw reading of this library's INI settings: a key's text ("*" and an empty or missing key
// keep the reader's default), whole numbers, and the line in the system log that names a value
// the reader refused.
#pragma once

namespace printel {

// The key's text; false when it is missing, empty or starts with "*".
bool IniValue(const char* iniPath, const char* section, const char* key, char* value, int size);
// The whole text as a number (blanks after it allowed); false for anything else.
bool WholeInteger(const char* text, long* number);
bool WholeReal(const char* text, double* number);
// The value written as "%i" or "%f"; false when the file could not be written.
bool WriteIniInteger(const char* iniPath, const char* section, const char* key, int value);
bool WriteIniReal(const char* iniPath, const char* section, const char* key, double value);
// "File refused: <file> ([<section>] <key> "<value>" <problem>); <instead>" in the system log.
void RefuseIniValue(const char* iniPath, const char* section, const char* key, const char* value,
                    const char* problem, const char* instead);

}  // namespace printel

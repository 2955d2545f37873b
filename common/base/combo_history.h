// Combo-box histories kept in INI sections: keys "Modul0", "Modul1" ... (or a caller's prefix
// with the number) hold the entries in order; the list ends at the first missing key, empty value
// or value ".". The files lie in "ZarvoWin32\UserSettings\" under the installation root.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Empties the combo and adds the section's entries in key order; returns their number.
int LoadComboHistory(HWND dialog, int comboId, const char* section, const char* fileName);
// The same with a key prefix of the caller's and a full file path.
int LoadComboHistoryKey(HWND dialog, int comboId, const char* section, const char* keyPrefix, const char* filePath);
// Takes the combo's edit text (at most textSize - 1 characters); nothing when it is empty or
// already in the list; otherwise writes it under the next key, adds it and sets *changed to 1.
void AddComboTextToHistory(HWND dialog, int comboId, const char* section, const char* fileName, int textSize,
                           int* changed);
// When the edit text is in the list: deletes the section's keys, writes the other entries back
// from key 0 on in list order, reloads the combo, puts the text back into the edit field and sets
// *changed to 1.
void DeleteComboTextFromHistory(HWND dialog, int comboId, const char* section, const char* fileName, int textSize,
                                int* changed);

WIN32_END_DECLS

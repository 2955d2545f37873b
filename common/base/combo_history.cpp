#include "common/base/combo_history.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/base/user_ini.h"

namespace {

const char kHistoryPrefix[] = "Modul";

std::string HistoryFile(const char* fileName) {
  char path[MAX_PATH];
  common::UserSettingsFilePath(fileName, path, sizeof path);
  return path;
}

std::string Key(const char* prefix, size_t index) { return std::string(prefix) + std::to_string(index); }

// The section's entries in key order, up to the first missing, empty or "." value.
std::vector<std::string> ReadHistory(const char* section, const char* prefix, const std::string& file) {
  std::vector<std::string> entries;
  for (size_t i = 0;; ++i) {
    char text[1024] = {0};
    GetPrivateProfileStringA(section, Key(prefix, i).c_str(), "", text, sizeof text, file.c_str());
    if (text[0] == 0 || strcmp(text, ".") == 0) break;
    entries.push_back(text);
  }
  return entries;
}

int FillCombo(HWND dialog, int comboId, const std::vector<std::string>& entries) {
  SendDlgItemMessageA(dialog, comboId, CB_RESETCONTENT, 0, 0);
  for (const std::string& e : entries) SendDlgItemMessageA(dialog, comboId, CB_ADDSTRING, 0, (LPARAM)e.c_str());
  return static_cast<int>(entries.size());
}

std::string EditText(HWND dialog, int comboId, int textSize) {
  if (textSize <= 0) return std::string();
  std::vector<char> text(static_cast<size_t>(textSize) + 1, 0);
  GetDlgItemTextA(dialog, comboId, text.data(), textSize);
  return text.data();
}

bool Contains(const std::vector<std::string>& entries, const std::string& text) {
  for (const std::string& e : entries)
    if (e == text) return true;
  return false;
}

}  // namespace

int LoadComboHistoryKey(HWND dialog, int comboId, const char* section, const char* keyPrefix, const char* filePath) {
  return FillCombo(dialog, comboId, ReadHistory(section, keyPrefix, filePath ? filePath : ""));
}

int LoadComboHistory(HWND dialog, int comboId, const char* section, const char* fileName) {
  return FillCombo(dialog, comboId, ReadHistory(section, kHistoryPrefix, HistoryFile(fileName)));
}

void AddComboTextToHistory(HWND dialog, int comboId, const char* section, const char* fileName, int textSize,
                           int* changed) {
  std::string text = EditText(dialog, comboId, textSize);
  if (text.empty()) return;
  std::string file = HistoryFile(fileName);
  std::vector<std::string> entries = ReadHistory(section, kHistoryPrefix, file);
  if (Contains(entries, text)) return;
  WritePrivateProfileStringA(section, Key(kHistoryPrefix, entries.size()).c_str(), text.c_str(), file.c_str());
  SendDlgItemMessageA(dialog, comboId, CB_ADDSTRING, 0, (LPARAM)text.c_str());
  if (changed) *changed = 1;
}

void DeleteComboTextFromHistory(HWND dialog, int comboId, const char* section, const char* fileName, int textSize,
                                int* changed) {
  std::string text = EditText(dialog, comboId, textSize);
  if (text.empty()) return;
  std::string file = HistoryFile(fileName);
  std::vector<std::string> entries = ReadHistory(section, kHistoryPrefix, file);
  if (!Contains(entries, text)) return;
  for (size_t i = 0; i < entries.size(); ++i)
    WritePrivateProfileStringA(section, Key(kHistoryPrefix, i).c_str(), nullptr, file.c_str());
  size_t next = 0;
  for (const std::string& e : entries) {
    if (e == text) continue;
    WritePrivateProfileStringA(section, Key(kHistoryPrefix, next++).c_str(), e.c_str(), file.c_str());
  }
  LoadComboHistory(dialog, comboId, section, fileName);
  SetDlgItemTextA(dialog, comboId, text.c_str());
  if (changed) *changed = 1;
}

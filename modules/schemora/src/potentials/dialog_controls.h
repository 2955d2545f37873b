// Small control helpers that the potential dialogs share: fixed-width text fields of the records
// and the enable, show, check and help calls on a dialog's controls.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>

#include <htmlhelp.h>
#include <windows.h>

#include "frame/module_frame.h"

namespace schemora::dialogcontrols {

// A fixed-width field of a record as text (it need not end with a zero).
inline std::string Bounded(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }
// Writes the text into a fixed-width field, cut to size and padded with zeros.
inline void Text(char* field, size_t width, const std::string& s) {
  memset(field, 0, width);
  snprintf(field, width, "%s", s.c_str());
}
inline void Enable(HWND d, int id, bool on) {
  if (HWND w = GetDlgItem(d, id)) EnableWindow(w, on ? TRUE : FALSE);
}
inline void Show(HWND d, int id, bool on) {
  if (HWND w = GetDlgItem(d, id)) ShowWindow(w, on ? SW_SHOW : SW_HIDE);
}
inline void Check(HWND d, int id, bool on) { CheckDlgButton(d, id, on ? BST_CHECKED : BST_UNCHECKED); }
inline void Help(HWND d, int topic) {
  HtmlHelpA(d, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

}  // namespace schemora::dialogcontrols

#include "common/base/dialog_values.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

struct SpinState {
  double step = 0.5;
  std::string unit;
};

SpinState& Spin() {
  static SpinState state;
  return state;
}

std::string ReadText(HWND dialog, int id, int characters) {
  char text[64] = {0};
  if (characters > static_cast<int>(sizeof text) - 1) characters = sizeof text - 1;
  GetDlgItemTextA(dialog, id, text, characters + 1);
  return text;
}

double ParseDouble(const std::string& text) {
  double v = strtod(text.c_str(), nullptr);
  return v != v ? 0.0 : v;
}

long long ParseInt(const std::string& text) { return strtoll(text.c_str(), nullptr, 10); }

template <class T>
T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

void WriteText(HWND dialog, int id, const char* format, double value, const char* unit = nullptr) {
  char text[64];
  if (unit) {
    snprintf(text, sizeof text, format, value, unit);
  } else {
    snprintf(text, sizeof text, format, value);
  }
  SetDlgItemTextA(dialog, id, text);
}

void WriteInt(HWND dialog, int id, const char* format, int value, const char* unit = nullptr) {
  char text[64];
  if (unit) {
    snprintf(text, sizeof text, "%i %s", value, unit);
  } else {
    snprintf(text, sizeof text, format, value);
  }
  SetDlgItemTextA(dialog, id, text);
}

// The common rule of the clamping routines for one parsed value.
template <class T, class Write>
int ClampedExchange(WORD code, T parsed, T min, T max, T* value, bool onChange, Write write) {
  if (!value) return 0;
  T old = *value;
  if (code == EN_CHANGE && onChange) {
    *value = Clamp(parsed, min, max);
  } else if (code == EN_KILLFOCUS) {
    T clamped = Clamp(parsed, min, max);
    if (clamped != parsed) {
      MessageBeep(0);
      write(clamped);
    }
    *value = clamped;
  } else {
    return 0;
  }
  return *value != old ? 1 : 0;
}

}  // namespace

int GetDlgItemDoubleClampedFormat(HWND dialog, WPARAM notify, double min, double max, double* value,
                                  const char* format, int onChange) {
  int id = LOWORD(notify);
  WORD code = HIWORD(notify);
  if (code != EN_CHANGE && code != EN_KILLFOCUS) return 0;
  double parsed = ParseDouble(ReadText(dialog, id, 32));
  return ClampedExchange(code, parsed, min, max, value, onChange != 0,
                         [&](double v) { WriteText(dialog, id, format ? format : "%-5.2f", v); });
}

int GetDlgItemDoubleClamped(HWND dialog, WPARAM notify, double min, double max, double* value) {
  return GetDlgItemDoubleClampedFormat(dialog, notify, min, max, value, "%-5.2f", 1);
}

int GetDlgItemIntClamped(HWND dialog, WPARAM notify, int min, int max, int* value) {
  int id = LOWORD(notify);
  WORD code = HIWORD(notify);
  if (code != EN_CHANGE && code != EN_KILLFOCUS) return 0;
  int parsed = static_cast<int>(Clamp<long long>(ParseInt(ReadText(dialog, id, 32)), INT32_MIN, INT32_MAX));
  return ClampedExchange(code, parsed, min, max, value, true, [&](int v) { WriteInt(dialog, id, "%-i", v); });
}

int GetDlgItemIntUnitClamped(HWND dialog, WPARAM notify, int min, int max, int* value, const char* unit) {
  int id = LOWORD(notify);
  WORD code = HIWORD(notify);
  if (code != EN_CHANGE && code != EN_KILLFOCUS) return 0;
  int parsed = static_cast<int>(Clamp<long long>(ParseInt(ReadText(dialog, id, 11)), INT32_MIN, INT32_MAX));
  return ClampedExchange(code, parsed, min, max, value, true,
                         [&](int v) { WriteInt(dialog, id, "%i", v, unit ? unit : ""); });
}

namespace {

int SpinInt(HWND dialog, int editId, int delta, int min, int max, int* value, const char* format, const char* unit,
            bool writeOnZero) {
  long long v = Clamp<long long>(ParseInt(ReadText(dialog, editId, 6)), min, max);
  if (delta != 0) v = Clamp<long long>(v + delta, min, max);
  if (value) *value = static_cast<int>(v);
  if (delta != 0 || writeOnZero) WriteInt(dialog, editId, format, static_cast<int>(v), unit);
  return static_cast<int>(v);
}

double SpinDouble(HWND dialog, int editId, int steps, double stepSize, double min, double max, double* value,
                  const char* format, const char* unit, bool writeOnZero) {
  double v = Clamp(ParseDouble(ReadText(dialog, editId, 6)), min, max);
  if (steps != 0) v = Clamp(v + steps * stepSize, min, max);
  if (value) *value = v;
  if (steps != 0 || writeOnZero) WriteText(dialog, editId, format, v, unit);
  return v;
}

}  // namespace

int SpinDlgItemInt(HWND dialog, int editId, int delta, int min, int max, int* value) {
  return SpinInt(dialog, editId, delta, min, max, value, "%i", nullptr, true);
}

int SpinDlgItemIntFormat(HWND dialog, int editId, int delta, int min, int max, int* value, const char* format) {
  return SpinInt(dialog, editId, delta, min, max, value, format ? format : "%i", nullptr, true);
}

int SpinDlgItemIntUnit(HWND dialog, int editId, int delta, int min, int max, int* value, const char* unit) {
  return SpinInt(dialog, editId, delta, min, max, value, "%i", unit ? unit : "", false);
}

double SpinDlgItemDouble(HWND dialog, int editId, int steps, double min, double max, double* value) {
  SpinState& s = Spin();
  return SpinDouble(dialog, editId, steps, s.step, min, max, value, "%.2f%s", s.unit.c_str(), false);
}

double SpinDlgItemDoubleFormat(HWND dialog, int editId, int steps, double stepSize, double min, double max,
                               double* value, const char* format) {
  return SpinDouble(dialog, editId, steps, stepSize, min, max, value, format ? format : "%.2f", nullptr, true);
}

double SpinDoubleStepSize(void) { return Spin().step; }

void SetSpinDoubleStep(double stepSize, const char* unit) {
  Spin().step = stepSize;
  Spin().unit = unit ? unit : "";
}

namespace {

void EnableButtons(HWND dialog, int upId, int downId, bool up, bool down) {
  if (upId > 0) EnableWindow(GetDlgItem(dialog, upId), up ? TRUE : FALSE);
  if (downId > 0) EnableWindow(GetDlgItem(dialog, downId), down ? TRUE : FALSE);
}

}  // namespace

void SetDlgItemIntWithSpin(HWND dialog, int editId, int upId, int downId, int min, int max, int* value,
                           const char* unit, int beep, int enable) {
  if (!value) return;
  int clamped = Clamp(*value, min, max);
  if (clamped != *value && beep) MessageBeep(0);
  *value = clamped;
  WriteInt(dialog, editId, "%i", clamped, unit ? unit : "");
  if (enable) EnableButtons(dialog, upId, downId, clamped < max, clamped > min);
}

void EnableSpinButtonsByRange(HWND dialog, int upId, int downId, double min, double max, double value) {
  EnableButtons(dialog, upId, downId, value < max, value > min);
}

int TextEntryDialogStep(HWND dialog, UINT message, WPARAM wParam, int edit, const char* shown, int limit, char* typed,
                        int typedSize) {
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    SetDlgItemTextA(dialog, edit, shown);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  if (LOWORD(wParam) == IDOK) {
    memset(typed, 0, static_cast<size_t>(typedSize));
    GetDlgItemTextA(dialog, edit, typed, limit + 1);
    EndDialog(dialog, 1);
    return 1;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, 0);
    return 1;
  }
  return 0;
}

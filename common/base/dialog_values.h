// Edit controls with typed values: clamping while the user types (EN_CHANGE) and when the edit
// loses the focus (EN_KILLFOCUS), stepping with up and down buttons, and the spin buttons' state.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// notify is the wParam of the edit's WM_COMMAND (control id in the low word, notification in the
// high word). EN_CHANGE stores the parsed value clamped to [min, max] silently; EN_KILLFOCUS
// stores it too, and a value outside the range becomes the nearer bound with a beep and is written
// back into the edit in the routine's format. 1 when the stored value changed, else 0.
int GetDlgItemDoubleClamped(HWND dialog, WPARAM notify, double min, double max, double* value);
// With the caller's format; EN_CHANGE is handled only when onChange is set.
int GetDlgItemDoubleClampedFormat(HWND dialog, WPARAM notify, double min, double max, double* value,
                                  const char* format, int onChange);
int GetDlgItemIntClamped(HWND dialog, WPARAM notify, int min, int max, int* value);
// The text is read up to 11 characters and written back as "%i " + unit.
int GetDlgItemIntUnitClamped(HWND dialog, WPARAM notify, int min, int max, int* value, const char* unit);

// Spin routines: read the edit's number, clamp it, add the step (times the step size for reals),
// clamp again, store it in *value and write it into the edit. Each returns the stored value.
int SpinDlgItemInt(HWND dialog, int editId, int delta, int min, int max, int* value);
int SpinDlgItemIntFormat(HWND dialog, int editId, int delta, int min, int max, int* value, const char* format);
// "%i " + unit; a step of 0 only clamps into *value and writes nothing.
int SpinDlgItemIntUnit(HWND dialog, int editId, int delta, int min, int max, int* value, const char* unit);
// "%.2f%s" with the library's step size and unit text; a step of 0 only clamps into *value.
double SpinDlgItemDouble(HWND dialog, int editId, int steps, double min, double max, double* value);
double SpinDlgItemDoubleFormat(HWND dialog, int editId, int steps, double stepSize, double min, double max,
                               double* value, const char* format);
// Step size and unit text of SpinDlgItemDouble (0.5 and "" until set).
void SetSpinDoubleStep(double stepSize, const char* unit);
double SpinDoubleStepSize(void);

// Clamps *value (beeping when asked and it was outside), shows "%i " + unit, and with the enable
// flag enables the up button while the value is below max and the down button while it is above
// min; a button id of 0 or less is skipped.
void SetDlgItemIntWithSpin(HWND dialog, int editId, int upId, int downId, int min, int max, int* value,
                           const char* unit, int beep, int enable);
// The same button rule for reals.
void EnableSpinButtonsByRange(HWND dialog, int upId, int downId, double min, double max, double value);

// A dialog of one text edit: at WM_INITDIALOG the edit shows `shown` and takes at most `limit`
// characters; IDOK puts what was typed into `typed` (typedSize bytes, zeroed first, limit + 1 of
// them read) and ends the dialog with 1, IDCANCEL ends it with 0. 1 when the message was one of
// these (the dialog procedure answers 1), else 0.
int TextEntryDialogStep(HWND dialog, UINT message, WPARAM wParam, int edit, const char* shown, int limit, char* typed,
                        int typedSize);

WIN32_END_DECLS

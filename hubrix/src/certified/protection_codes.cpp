// Enclosure protection codes (IP54, IP65, IP69K ...) kept as one 32-bit value: byte 0 the first
// digit + 1 (0 = not given, "X"), byte 1 the second digit + 1, byte 2 the additional letter and
// byte 3 the supplementary letter as character codes (0 = none). Their text, their comparison and
// the dialog "IPSetBox" that edits one.
#include <string.h>

#include <hubrix/optical_terminals.h>
#include <windows.h>

#include "common/base/dialog_placement.h"
#include "core/core.h"
#include "qualified_internal.h"

namespace hubrix {
namespace {

constexpr int kFirstDigits = 8;       // X, 0 .. 6
constexpr int kSecondDigits = 11;     // X, 0 .. 9
const char kAdditional[] = "\0ABCDF";  // none, A, B, C, D, F
const char kSupplementary[] = "\0HMSWK";
constexpr int kLetterChoices = 6;

constexpr int kFirstDigitButton = 32101;
constexpr int kSecondDigitButton = 32111;
constexpr int kAdditionalButton = 32201;
constexpr int kSupplementaryButton = 32211;
constexpr int kCodeText = 2102;
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 143;

uint8_t Byte(int code, int index) { return static_cast<uint8_t>((static_cast<uint32_t>(code) >> (8 * index)) & 0xFF); }

int WithByte(int code, int index, uint8_t value) {
  uint32_t c = static_cast<uint32_t>(code);
  c &= ~(0xFFu << (8 * index));
  c |= static_cast<uint32_t>(value) << (8 * index);
  return static_cast<int>(c);
}

// The choice of a letter byte among the buttons (0 = none also for a letter no button has).
int LetterChoice(const char* letters, uint8_t value) {
  for (int i = 1; i < kLetterChoices; ++i)
    if (static_cast<uint8_t>(letters[i]) == value) return i;
  return 0;
}

char DigitChar(uint8_t value, int choices) { return value >= 1 && value < choices ? static_cast<char>('0' + value - 1) : 'X'; }

// The working code of the open dialog (the dialog is modal and never opened twice).
int g_working = 0;

void ShowCode(HWND dialog) {
  char text[7] = {0};
  IPTextSet(g_working, text, sizeof text);
  SetDlgItemTextA(dialog, kCodeText, text);
}

void CheckGroups(HWND dialog) {
  uint8_t first = Byte(g_working, 0), second = Byte(g_working, 1);
  CheckRadioButton(dialog, kFirstDigitButton, kFirstDigitButton + kFirstDigits - 1,
                   kFirstDigitButton + (first < kFirstDigits ? first : 0));
  CheckRadioButton(dialog, kSecondDigitButton, kSecondDigitButton + kSecondDigits - 1,
                   kSecondDigitButton + (second < kSecondDigits ? second : 0));
  CheckRadioButton(dialog, kAdditionalButton, kAdditionalButton + kLetterChoices - 1,
                   kAdditionalButton + LetterChoice(kAdditional, Byte(g_working, 2)));
  CheckRadioButton(dialog, kSupplementaryButton, kSupplementaryButton + kLetterChoices - 1,
                   kSupplementaryButton + LetterChoice(kSupplementary, Byte(g_working, 3)));
}

// A click on a radio button of one of the four groups: true when it was one.
bool TakeChoice(HWND dialog, int id) {
  struct Group {
    int first, count, byte;
    const char* letters;
  };
  const Group groups[4] = {{kFirstDigitButton, kFirstDigits, 0, nullptr},
                           {kSecondDigitButton, kSecondDigits, 1, nullptr},
                           {kAdditionalButton, kLetterChoices, 2, kAdditional},
                           {kSupplementaryButton, kLetterChoices, 3, kSupplementary}};
  for (const Group& g : groups) {
    if (id < g.first || id >= g.first + g.count) continue;
    int choice = id - g.first;
    uint8_t value = g.letters ? static_cast<uint8_t>(g.letters[choice]) : static_cast<uint8_t>(choice);
    g_working = WithByte(g_working, g.byte, value);
    CheckRadioButton(dialog, g.first, g.first + g.count - 1, id);
    ShowCode(dialog);
    return true;
  }
  return false;
}

INT_PTR CALLBACK IPSetProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogBelowAnchor(dialog);
      CheckGroups(dialog);
      ShowCode(dialog);
      return TRUE;
    case WM_HELP: ShowDatabaseHelp(dialog, kHelpTopic); return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      if (id == kHelpButton) {
        ShowDatabaseHelp(dialog, kHelpTopic);
        return TRUE;
      }
      return TakeChoice(dialog, id) ? TRUE : FALSE;
    }
  }
  return FALSE;
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

int IPTextSet(int code, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  memset(buffer, 0, static_cast<size_t>(size));
  uint8_t first = Byte(code, 0), second = Byte(code, 1);
  char additional = kAdditional[LetterChoice(kAdditional, Byte(code, 2))];
  char supplementary = kSupplementary[LetterChoice(kSupplementary, Byte(code, 3))];
  // "K" belongs to IP69K only.
  if (supplementary == 'K' && !(first == 7 && second == 10)) supplementary = 0;
  char text[8] = {'I', 'P', DigitChar(first, kFirstDigits), DigitChar(second, kSecondDigits), 0, 0, 0, 0};
  int n = 4;
  if (additional) text[n++] = additional;
  if (supplementary) text[n++] = supplementary;
  for (int i = 0; i < n && i < size - 1; ++i) buffer[i] = text[i];
  return supplementary && n <= size - 1 ? static_cast<unsigned char>(supplementary) : 0;
}

int IPCompare(int a, int b) {
  uint8_t firstA = Byte(a, 0), firstB = Byte(b, 0), secondA = Byte(a, 1), secondB = Byte(b, 1);
  if (firstA > firstB) return secondA > secondB ? 1 : secondA == secondB ? 2 : -3;
  if (firstA == firstB) return secondA > secondB ? 3 : secondA == secondB ? 0 : -3;
  return secondA < secondB ? -1 : -2;
}

int IPSet(HWND parent, int controlId, int* code) {
  if (!code) return 0;
  SetDialogAnchor(GetDlgItem(parent, controlId));
  g_working = *code;
  INT_PTR result = DialogBoxParamA(Resources(), "IPSetBox", parent, IPSetProc, 0);
  if (result > 0) {
    *code = g_working;
    return 1;
  }
  return 0;
}

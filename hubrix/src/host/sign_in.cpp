// The user sign-in. It identifies the user for this run (the name from the host settings, the
// Windows account or the dialog; the four staff names; the remembered password) and verifies
// nothing: there is no user list and no password check here.
//
// The entered password is not kept in the application record for the run: the record holds it only
// while the sign-in (or a registry write) needs it; then a keyed hash of it is kept in this library
// and the record's field is zeroed. IsSignInPassword answers for the libraries that compare it.
// The remembered password and user name are stored only in the platform's per-user protected form.
#include "sign_in.h"

#include <stdio.h>
#include <string.h>

#include <sodium.h>

#include <drawcore.h>
#include <hubrix/sign_in.h>
#include <htmlhelp.h>
#include <lm.h>
#include <wincrypt.h>
#include <windows.h>

#include "common/base/combo_history.h"
#include "common/base/user_ini.h"
#include "core/core.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr int kNameEdit = 102;
constexpr int kPasswordEdit = 103;
constexpr int kStaffCombo = 2052;        // 2052..2055
constexpr int kDoNotAskBox = 32105;
constexpr int kRemoveButton = 32201;     // 32201..32204
constexpr int kAddButton = 32301;        // 32301..32304
constexpr int kNameSize = 26;
constexpr int kPasswordSize = 11;
constexpr uint8_t kRememberFlag = 0x1;

const char kPlansFile[] = "PlansName.ini";
const char* const kStaffKeys[4] = {"Boss", "FirstDesigner", "Controller", "Editor"};

struct SignInState {
  bool finished = false;
  bool nameFromAccount = false;
  bool doNotAsk = false;
  HFONT symbolFont = nullptr;
  // Keyed hash of the sign-in password; the key is made at random for this process.
  unsigned char hashKey[crypto_generichash_KEYBYTES] = {};
  unsigned char passwordHash[crypto_generichash_BYTES] = {};
  bool keyMade = false;
  bool hasPassword = false;
};

SignInState& S() {
  static SignInState state;
  return state;
}

char* StaffField(Ond& ond, int role) {
  char* fields[4] = {ond.boss, ond.first_designer, ond.controller, ond.editor};
  return fields[role];
}

void PlansFilePath(char* out, int size) { common::UserSettingsFilePath(kPlansFile, out, size); }

void WriteUserKey(const char* key, const char* value) {
  WritePrivateProfileStringA("User", key, value, HostIniPath());
}

void HashPassword(const char* text, unsigned char* out) {
  SignInState& s = S();
  if (!s.keyMade) {
    if (sodium_init() < 0) return;
    randombytes_buf(s.hashKey, sizeof s.hashKey);
    s.keyMade = true;
  }
  crypto_generichash(out, crypto_generichash_BYTES, reinterpret_cast<const unsigned char*>(text), strlen(text),
                     s.hashKey, sizeof s.hashKey);
}

// Moves the record's password into the keyed hash and zeroes the field. `always` also records an
// empty field as "no password".
void TakePassword(bool always) {
  Ond& ond = TheOnd();
  char text[kPasswordSize] = {0};
  memcpy(text, ond.password, kPasswordSize - 1);
  if (!text[0] && !always) return;
  SignInState& s = S();
  s.hasPassword = text[0] != 0;
  if (s.hasPassword) HashPassword(text, s.passwordHash);
  sodium_memzero(text, sizeof text);
  sodium_memzero(ond.password, sizeof ond.password);
}

// The remembered sign-in: a sub-key of the user's software branch in the shape of a COM class's
// in-process server entry, and the name of the password value, put together at run time.
void BuildRememberKey(char* key, int keySize, char* valueName, int valueSize) {
  static const unsigned char kClassId[16] = {0x7A, 0x3C, 0x51, 0xE2, 0x40, 0xB9, 0x4D, 0x8E,
                                             0x9F, 0x16, 0x2B, 0x5C, 0x08, 0xD4, 0xE7, 0xA1};
  memset(key, 0, static_cast<size_t>(keySize));
  memset(valueName, 0, static_cast<size_t>(valueSize));
  char id[40];
  int n = 0;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id[n++] = '-';
    n += snprintf(id + n, sizeof id - static_cast<size_t>(n), "%02X", kClassId[i]);
  }
  snprintf(key, static_cast<size_t>(keySize), "Software\\Classes\\CLSID\\{%s}\\InprocServer32", id);
  static const char kValue[] = {'S', 'e', 'r', 'v', 'e', 'r', 'D', 'a', 't', 'a', 0};
  snprintf(valueName, static_cast<size_t>(valueSize), "%s", kValue);
}

int ReadRegistryValue(HKEY root, const char* subKey, const char* valueName, void* buffer, DWORD* size) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  DWORD type = 0;
  LONG r = RegQueryValueExA(key, valueName, nullptr, &type, static_cast<BYTE*>(buffer), size);
  RegCloseKey(key);
  return r == ERROR_SUCCESS ? 1 : 0;
}

int WriteRegistryValue(HKEY root, const char* subKey, const char* valueName, DWORD type, const void* data,
                       DWORD size) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      &disposition) != ERROR_SUCCESS)
    return 0;
  LONG r = RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
  return r == ERROR_SUCCESS ? 1 : 0;
}

// Protects the text for the current Windows user and writes it as a binary value.
int WriteProtectedText(const char* subKey, const char* valueName, const char* text) {
  DATA_BLOB in{static_cast<DWORD>(strlen(text) + 1), reinterpret_cast<BYTE*>(const_cast<char*>(text))};
  DATA_BLOB out{0, nullptr};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return 0;
  int written = WriteRegistryValue(HKEY_CURRENT_USER, subKey, valueName, REG_BINARY, out.pbData, out.cbData);
  LocalFree(out.pbData);
  return written;
}

// 1 when a password of four or more characters was read into the record.
int ReadRememberedPassword() {
  Ond& ond = TheOnd();
  char key[260], valueName[11];
  BuildRememberKey(key, sizeof key, valueName, sizeof valueName);
  unsigned char sealed[1024];
  DWORD size = sizeof sealed;
  int ok = 0;
  memset(ond.password, 0, sizeof ond.password);
  if (ReadRegistryValue(HKEY_CURRENT_USER, key, valueName, sealed, &size)) {
    DATA_BLOB in{size, sealed};
    DATA_BLOB out{0, nullptr};
    if (CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
      size_t n = strnlen(reinterpret_cast<const char*>(out.pbData), out.cbData);
      if (n > 3) {
        memcpy(ond.password, out.pbData, n < kPasswordSize - 1 ? n : kPasswordSize - 1);
        ok = 1;
      }
      sodium_memzero(out.pbData, out.cbData);
      LocalFree(out.pbData);
    }
  }
  return ok;
}

size_t TextLength(const char* slot, size_t width) { return strnlen(slot, width); }

// ---- The "UserProtect" dialog ----

bool Remembering() { return (TheOnd().user_flags & kRememberFlag) != 0; }

void PlaceOverSplash(HWND dialog, HWND owner) {
  RECT splash{0, 0, 0, 0}, own{0, 0, 0, 0};
  GetWindowRect(dialog, &own);
  if (owner && owner != MainWindow() && GetWindowRect(owner, &splash)) {
    int frame = GetSystemMetrics(SM_CXDLGFRAME);
    int left = splash.left - 2 * frame;
    int top = splash.top + GetSystemMetrics(SM_CYBORDER);
    int width = splash.right - splash.left + 4 * frame;
    MoveWindow(dialog, left, top, width, own.bottom - own.top, FALSE);
  } else {
    DialogBoxKozepre(MainWindow(), dialog);
  }
  // OK at the bottom right, the do-not-ask box beside it.
  RECT client{0, 0, 0, 0}, ok{0, 0, 0, 0}, box{0, 0, 0, 0};
  GetClientRect(dialog, &client);
  HWND okButton = GetDlgItem(dialog, IDOK), check = GetDlgItem(dialog, kDoNotAskBox);
  GetWindowRect(okButton, &ok);
  GetWindowRect(check, &box);
  int okW = ok.right - ok.left, okH = ok.bottom - ok.top, boxW = box.right - box.left, boxH = box.bottom - box.top;
  int okX = client.right - okW - 8, okY = client.bottom - okH - 8;
  MoveWindow(okButton, okX, okY, okW, okH, FALSE);
  MoveWindow(check, okX - boxW - 8, okY + (okH - boxH) / 2, boxW, boxH, FALSE);
}

void InitDialog(HWND dialog, HWND owner) {
  Ond& ond = TheOnd();
  PlaceOverSplash(dialog, owner);
  SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kNameSize - 1, 0);
  SendDlgItemMessageA(dialog, kPasswordEdit, EM_LIMITTEXT, kPasswordSize - 1, 0);
  char name[kNameSize] = {0};
  memcpy(name, ond.user_name, kNameSize - 1);
  SetDlgItemTextA(dialog, kNameEdit, name);
  for (int role = 0; role < 4; ++role) {
    int combo = kStaffCombo + role;
    SendDlgItemMessageA(dialog, combo, CB_LIMITTEXT, kNameSize - 1, 0);
    LoadComboHistory(dialog, combo, kStaffKeys[role], kPlansFile);
    char staff[kNameSize] = {0};
    memcpy(staff, StaffField(ond, role), kNameSize - 1);
    SetDlgItemTextA(dialog, combo, staff);
  }
  CheckDlgButton(dialog, kDoNotAskBox, S().doNotAsk ? BST_CHECKED : BST_UNCHECKED);
  // Without a remembered password the password box stays disabled and empty.
  EnableWindow(GetDlgItem(dialog, kPasswordEdit), FALSE);
  if (Remembering()) {
    HWND edit = GetDlgItem(dialog, kPasswordEdit);
    EnableWindow(edit, TRUE);
    S().symbolFont = CreateFontA(14, 9, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Wingdings");
    if (S().symbolFont) SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(S().symbolFont), FALSE);
    SendMessageA(edit, EM_SETPASSWORDCHAR, 'l', 0);
    char password[kPasswordSize] = {0};
    memcpy(password, ond.password, kPasswordSize - 1);
    SetWindowTextA(edit, password);
    sodium_memzero(password, sizeof password);
    EnableWindow(GetDlgItem(dialog, IDOK), TextLength(ond.password, kPasswordSize - 1) > 3);
  }
}

void OnOk(HWND dialog) {
  Ond& ond = TheOnd();
  char text[kNameSize] = {0};
  GetDlgItemTextA(dialog, kNameEdit, text, kNameSize);
  if (strncmp(text, ond.user_name, kNameSize) != 0) {
    CopySlot(ond.user_name, kNameSize, text);
    if (!S().nameFromAccount) WriteUserKey("Name", text);
  }

  char password[kPasswordSize] = {0};
  GetDlgItemTextA(dialog, kPasswordEdit, password, kPasswordSize);
  if (Remembering()) {
    if (strncmp(password, ond.password, kPasswordSize) != 0) {
      CopySlot(ond.password, kPasswordSize, password);
      if (!WritePassWordToRegistry()) {
        WriteUserKey("Remember", "No");
        ond.user_flags &= static_cast<uint8_t>(~kRememberFlag);
      }
    }
  } else {
    CopySlot(ond.password, kPasswordSize, password);
  }
  sodium_memzero(password, sizeof password);

  char plans[MAX_PATH];
  PlansFilePath(plans, sizeof plans);
  for (int role = 0; role < 4; ++role) {
    char staff[kNameSize] = {0};
    GetDlgItemTextA(dialog, kStaffCombo + role, staff, kNameSize);
    char* field = StaffField(ond, role);
    if (strncmp(staff, field, kNameSize) != 0) {
      CopySlot(field, kNameSize, staff);
      WritePrivateProfileStringA("Users", kStaffKeys[role], staff, plans);
    }
  }
  if (S().doNotAsk) WriteUserKey("Password", "No");
  S().finished = true;
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK UserProtectDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog, reinterpret_cast<HWND>(lParam)); return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kNameEdit && code == EN_CHANGE && Remembering()) {
        char text[kNameSize] = {0};
        GetDlgItemTextA(dialog, kNameEdit, text, kNameSize);
        if (strncmp(text, TheOnd().user_name, kNameSize) != 0) SetDlgItemTextA(dialog, kPasswordEdit, "");
        return TRUE;
      }
      if (id == kPasswordEdit && code == EN_CHANGE && Remembering()) {
        EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLengthA(GetDlgItem(dialog, kPasswordEdit)) >= 4);
        return TRUE;
      }
      if (id == kDoNotAskBox) {
        S().doNotAsk = !S().doNotAsk;
        CheckDlgButton(dialog, kDoNotAskBox, S().doNotAsk ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
      }
      if (id >= kRemoveButton && id < kRemoveButton + 4) {
        int role = id - kRemoveButton, changed = 0;
        DeleteComboTextFromHistory(dialog, kStaffCombo + role, kStaffKeys[role], kPlansFile, kNameSize, &changed);
        return TRUE;
      }
      if (id >= kAddButton && id < kAddButton + 4) {
        int role = id - kAddButton, changed = 0;
        AddComboTextToHistory(dialog, kStaffCombo + role, kStaffKeys[role], kPlansFile, kNameSize, &changed);
        return TRUE;
      }
      if (id == IDOK) {
        OnOk(dialog);
        return TRUE;
      }
      // Cancel, Escape and the close command leave the dialog open: it ends only through OK.
      return id == IDCANCEL ? TRUE : FALSE;
    }
    case WM_CLOSE: return TRUE;
    case WM_HELP: {
      char help[MAX_PATH] = {0};
      SetSystemHelpName("UsersGuide", help, sizeof help);
      HtmlHelpA(dialog, help, HH_HELP_CONTEXT, 101);
      return TRUE;
    }
    case WM_DESTROY:
      if (S().symbolFont) DeleteObject(S().symbolFont);
      S().symbolFont = nullptr;
      return FALSE;
  }
  return FALSE;
}

}  // namespace

bool SignInFinished() { return S().finished; }

int GetUserFullName(char* name) {
  if (!name) return 0;
  WCHAR account[64] = {0};
  if (MultiByteToWideChar(CP_ACP, 0, name, -1, account, 64) <= 0) return 0;
  LPBYTE buffer = nullptr;
  if (NetUserGetInfo(nullptr, account, 2, &buffer) != NERR_Success || !buffer) return 0;
  const USER_INFO_2* info = reinterpret_cast<const USER_INFO_2*>(buffer);
  char result[64] = {0};
  if (info->usri2_full_name) WideCharToMultiByte(CP_ACP, 0, info->usri2_full_name, -1, result, sizeof result, nullptr, nullptr);
  result[kNameSize - 1] = 0;
  if (!result[0] && info->usri2_name)
    WideCharToMultiByte(CP_ACP, 0, info->usri2_name, -1, result, sizeof result, nullptr, nullptr);
  result[kNameSize - 1] = 0;
  NetApiBufferFree(buffer);
  if (!result[0]) return 0;
  CopySlot(name, kNameSize, result);
  return 1;
}

void UserSignIn(HWND owner) {
  Ond& ond = TheOnd();
  SignInState& s = S();
  const char* ini = HostIniPath();
  char name[kNameSize] = {0};
  GetPrivateProfileStringA("User", "Name", "", name, sizeof name, ini);
  bool haveName = name[0] != 0;
  if (haveName && strcmp(name, "*") == 0) {
    char account[kNameSize] = {0};
    DWORD size = sizeof account;
    if (GetUserNameA(account, &size) && account[0]) {
      s.nameFromAccount = true;
      CopySlot(name, kNameSize, account);
      GetUserFullName(name);
    } else {
      haveName = false;
    }
  }
  if (haveName) {
    CopySlot(ond.user_name, kNameSize, name);
    char plans[MAX_PATH];
    PlansFilePath(plans, sizeof plans);
    for (int role = 0; role < 4; ++role) {
      char staff[kNameSize] = {0};
      GetPrivateProfileStringA("Users", kStaffKeys[role], "", staff, sizeof staff, plans);
      if (staff[0]) CopySlot(StaffField(ond, role), kNameSize, staff);
    }
  }

  char remember[4] = {0};
  GetPrivateProfileStringA("User", "Remember", "*", remember, sizeof remember, ini);
  if (strcmp(remember, "Yes") == 0) {
    if (ReadRememberedPassword())
      ond.user_flags |= kRememberFlag;
    else
      WriteUserKey("Remember", "No");
  }

  // Whether the dialog shows depends on the settings alone, never on how far the splash has got.
  char ask[4] = {0};
  GetPrivateProfileStringA("User", "Password", "*", ask, sizeof ask, ini);
  if (strcmp(ask, "No") == 0) {
    ond.user_level = 4;
    s.finished = true;
  } else {
    HWND parent = owner ? owner : MainWindow();
    DialogBoxParamA(Resources(), "UserProtect", parent, UserProtectDlg, reinterpret_cast<LPARAM>(owner));
    // A dialog that could not be shown (no template) still ends the sign-in: it identifies, and
    // the user would otherwise be locked out of every command.
    s.finished = true;
  }
  TakePassword(false);
  if (MainWindow()) SetFocus(MainWindow());
}

}  // namespace hubrix

using namespace hubrix;

int WritePassWordToRegistry(void) {
  Ond& ond = TheOnd();
  char key[260], valueName[11];
  BuildRememberKey(key, sizeof key, valueName, sizeof valueName);
  char password[kPasswordSize] = {0};
  memcpy(password, ond.password, kPasswordSize - 1);
  int passwordWritten = WriteProtectedText(key, valueName, strlen(password) > 3 ? password : "?");
  sodium_memzero(password, sizeof password);
  char user[kNameSize] = {0};
  memcpy(user, ond.user_name, kNameSize - 1);
  bool longName = strlen(user) > 3;
  int userWritten = WriteProtectedText(key, "User", longName ? user : "?");
  TakePassword(true);
  return passwordWritten && userWritten && longName ? 1 : 0;
}

void ConvertString(char* text, int length, int direction) {
  if (!text) return;
  // Shifted on the cycle of the 255 non-zero byte values: no character becomes NUL, so the back
  // shift always restores the whole text.
  static const int kAmounts[] = {5, 11, 3, 17, 7, 13, 2, 19};
  const int cycle = sizeof kAmounts / sizeof kAmounts[0];
  for (int i = 0; i < length && text[i]; ++i) {
    int value = static_cast<unsigned char>(text[i]) - 1;  // 0..254
    int amount = kAmounts[i % cycle];
    value = direction == 255 ? (value + amount) % 255 : (value - amount + 255) % 255;
    text[i] = static_cast<char>(value + 1);
  }
}

int IsSignInPassword(const char* password) {
  SignInState& s = S();
  if (!password || !s.hasPassword) return 0;
  unsigned char hash[crypto_generichash_BYTES];
  HashPassword(password, hash);
  return sodium_memcmp(hash, s.passwordHash, sizeof hash) == 0 ? 1 : 0;
}

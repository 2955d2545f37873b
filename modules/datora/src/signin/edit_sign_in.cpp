// The edit sign-in of the device store (see edit_sign_in.h).
#include "signin/edit_sign_in.h"

#include <stdio.h>
#include <string.h>

#include <sodium.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/sign_in.h>
#include <hubrix/tooltips.h>
#include <drawcore/names.h>
#include <htmlhelp.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "editors/editor_pattern.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

enum Control {
  kUserName = 102, kPasswordEdit = 103, kInfoText = 32101, kManageUsers = 32101, kRemember = 32102,
  kNoMoreAsking = 32103, kSecondText = 32102, kNoLawNoMoreAsking = 32102, kReadOnlyButton = 7,
  kOwnPasswordButton = 32101, kOtherUsersButton = 32102, kOtherUser2 = 32101, kOtherUser3 = 32102
};
constexpr int kNoLawTip = 19001;
constexpr int kSignInNameChars = 25;
// Fixed parameters of the password hash: PBKDF2 with HMAC-SHA-256.
constexpr int kHashRounds = 20000;
constexpr int kWrongPasswordMessage = 1908;

void Pbkdf2(const char* password, const uint8_t* salt, uint8_t* out32) {
  const size_t length = strnlen(password, kPasswordMaxChars);
  uint8_t block[sizeof(SignInEntry::salt) + 4];
  memcpy(block, salt, sizeof(SignInEntry::salt));
  block[16] = 0, block[17] = 0, block[18] = 0, block[19] = 1;
  uint8_t u[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(password), length);
  crypto_auth_hmacsha256_update(&state, block, sizeof block);
  crypto_auth_hmacsha256_final(&state, u);
  memcpy(out32, u, sizeof u);
  for (int round = 1; round < kHashRounds; ++round) {
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(password), length);
    crypto_auth_hmacsha256_update(&state, u, sizeof u);
    crypto_auth_hmacsha256_final(&state, u);
    for (size_t i = 0; i < sizeof u; ++i) out32[i] ^= u[i];
  }
  sodium_memzero(u, sizeof u);
}

bool IsZero(const void* data, size_t size) { return sodium_is_zero(static_cast<const unsigned char*>(data), size) != 0; }

bool HasPassword(const SignInEntry& e) {
  return e.oldPassword[0] != 0 || !IsZero(e.hash, sizeof e.hash);
}

std::string UserName() {
  const Ond* ond = Application();
  return ond ? NameOf(ond->user_name, sizeof ond->user_name) : std::string();
}

uint8_t& Flags() {
  static uint8_t none = 0;
  Ond* ond = Application();
  return ond ? ond->user_flags : none;
}

std::string HostIni() {
  const ApplDllVezMu* host = Host();
  return host ? NameOf(host->settings_ini_path, sizeof host->settings_ini_path) : std::string();
}

bool NoMoreAsking() {
  char value[8] = {0};
  GetPrivateProfileStringA("User", "CheckIn", "", value, sizeof value, HostIni().c_str());
  return lstrcmpiA(value, "No") == 0;
}

void StampSignIn(SignInEntry* entry) { GetSystemTime(&entry->lastSignIn); }

// The typed password handed to the central library only for this one call; it clears it.
void RememberThroughCentralLibrary(const char* password) {
  Ond* ond = Application();
  if (!ond) return;
  memset(ond->password, 0, sizeof ond->password);
  if (password) memcpy(ond->password, password, strnlen(password, kPasswordMaxChars));
  WritePassWordToRegistry();
  sodium_memzero(ond->password, sizeof ond->password);
}

// ---- Dialogs ----

struct PasswordDialog {
  const SignInEntry* entry = nullptr;   // the entry the password must match (check-in), or none
  const char* confirmOf = nullptr;      // the password to repeat (confirmation)
  bool firstUser = false;               // the first-user texts of "ProtectionDataBox"
  bool plain = false;                   // "PassWordModificBox": no texts, no read-only button
  int helpTopic = 0;                    // of the dialog; its confirmation has helpTopic + 1
  EditSignInRecord* record = nullptr;   // the check-in's record, for the editor list management
  int entryIndex = 0;                   // the signed-in user's entry in it
  char password[kPasswordMaxChars + 1] = {0};
};

// The help of the sign-in dialogs: the topic in the help file of the application's customer
// edition, or in the module's help without one.
void ShowSignInHelp(int topic) {
  if (topic <= 0) return;
  const Ond* ond = Application();
  const int edition = ond ? ond->single_line_project_kind : 0;
  if (edition != 1 && edition != 2) {
    dialogmodule::OpenModuleHelpTopic(topic);
    return;
  }
  char path[MAX_PATH] = {0};
  SetSystemHelpName(edition == 1 ? "Lumet-SingleLine" : "Brasko-Quarn-SingleLine", path, sizeof path);
  HtmlHelpA(GetDesktopWindow(), path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

void InitPasswordEdit(HWND dialog) {
  SendDlgItemMessageA(dialog, kPasswordEdit, EM_LIMITTEXT, kPasswordMaxChars, 0);
  SendDlgItemMessageA(dialog, kPasswordEdit, EM_SETPASSWORDCHAR, 108, 0);
  HFONT font = CreateFontA(14, 9, 0, 0, 400, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "Wingdings");
  if (font) SendDlgItemMessageA(dialog, kPasswordEdit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  SetDlgItemTextA(dialog, kUserName, UserName().c_str());
  Enable(dialog, IDOK, false);
}

std::string Typed(HWND dialog) {
  char text[kPasswordMaxChars + 1] = {0};
  GetDlgItemTextA(dialog, kPasswordEdit, text, sizeof text);
  std::string result = text;
  sodium_memzero(text, sizeof text);
  return result;
}

std::string JoinTexts(std::initializer_list<int> ids) {
  std::string text;
  for (int id : ids) {
    char line[300] = {0};
    LoadStringA(Resources(), static_cast<UINT>(id), line, sizeof line);
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

PasswordDialog* DialogData(HWND dialog) { return reinterpret_cast<PasswordDialog*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

INT_PTR CALLBACK OnceMoreProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    InitPasswordEdit(dialog);
    return 1;
  }
  PasswordDialog* d = DialogData(dialog);
  if (message == WM_HELP) {
    if (d) ShowSignInHelp(d->helpTopic);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kPasswordEdit:
      if (HIWORD(wParam) == EN_CHANGE) {
        const std::string typed = Typed(dialog);
        Enable(dialog, IDOK, typed.size() >= kPasswordMinChars && d && typed == d->confirmOf);
      }
      return 1;
    case IDOK: {
      const std::string typed = Typed(dialog);
      if (d && typed.size() >= kPasswordMinChars && typed == d->confirmOf) EndDialog(dialog, 1);
      return 1;
    }
    case IDCANCEL: EndDialog(dialog, 0); return 1;
    default: return 0;
  }
}

// "ProtectionDataBox": a new password, confirmed in "PassWordOnceMoreBox".
INT_PTR CALLBACK DataBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    InitPasswordEdit(dialog);
    const PasswordDialog* d = reinterpret_cast<const PasswordDialog*>(lParam);
    if (d->plain) return 1;
    SetDlgItemTextA(dialog, kInfoText, (d->firstUser ? JoinTexts({1900, 1901, 1902, 1903}) : JoinTexts({1900, 1904, 1905, 1906})).c_str());
    if (!d->firstUser) SetDlgItemTextA(dialog, kSecondText, JoinTexts({1907}).c_str());
    return 1;
  }
  PasswordDialog* d = DialogData(dialog);
  if (message == WM_HELP) {
    if (d) ShowSignInHelp(d->helpTopic);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kPasswordEdit:
      if (HIWORD(wParam) == EN_CHANGE) Enable(dialog, IDOK, Typed(dialog).size() >= kPasswordMinChars);
      return 1;
    case IDOK: {
      const std::string typed = Typed(dialog);
      if (typed.size() < kPasswordMinChars) return 1;
      PasswordDialog confirm;
      confirm.confirmOf = typed.c_str();
      confirm.helpTopic = d->helpTopic + 1;
      if (DialogBoxParamA(Resources(), "PassWordOnceMoreBox", dialog, OnceMoreProc, reinterpret_cast<LPARAM>(&confirm)) != 1)
        return 1;
      snprintf(d->password, sizeof d->password, "%s", typed.c_str());
      EndDialog(dialog, 1);
      return 1;
    }
    case kReadOnlyButton: EndDialog(dialog, IDCANCEL); return 1;
    case IDCANCEL: EndDialog(dialog, 0); return 1;
    default: return 0;
  }
}

INT_PTR Run(const char* name, DLGPROC proc, HWND owner, PasswordDialog* data);

// "PassWordModificBox": a new own password, confirmed; the password, empty when cancelled.
std::string ChangeOwnPassword(HWND owner, PasswordDialog& d, int topic) {
  PasswordDialog change;
  change.plain = true;
  change.helpTopic = topic;
  if (Run("PassWordModificBox", DataBoxProc, owner, &change) != 1) return std::string();
  SetEntryPassword(&d.record->entries[d.entryIndex], change.password);
  const std::string password = change.password;
  sodium_memzero(change.password, sizeof change.password);
  return password;
}

struct OtherUsers {
  char names[2][kSignInNameChars + 1] = {};
};

void FollowOtherNames(HWND dialog) {
  char first[kSignInNameChars + 1] = {0}, second[kSignInNameChars + 1] = {0};
  GetDlgItemTextA(dialog, kOtherUser2, first, sizeof first);
  GetDlgItemTextA(dialog, kOtherUser3, second, sizeof second);
  const size_t a = strlen(first), b = strlen(second);
  Enable(dialog, kOtherUser3, a > 3 || b > 0);
  Enable(dialog, IDOK, (a == 0 || a >= 4) && (b == 0 || b >= 4));
}

// "OtherUserModificBox": the names of users 2 and 3.
INT_PTR CALLBACK OtherUsersProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OtherUsers* o = reinterpret_cast<OtherUsers*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      o = reinterpret_cast<OtherUsers*>(lParam);
      SendDlgItemMessageA(dialog, kOtherUser2, EM_LIMITTEXT, kSignInNameChars, 0);
      SendDlgItemMessageA(dialog, kOtherUser3, EM_LIMITTEXT, kSignInNameChars, 0);
      SetDlgItemTextA(dialog, kOtherUser2, o->names[0]);
      SetDlgItemTextA(dialog, kOtherUser3, o->names[1]);
      FollowOtherNames(dialog);
      return 1;
    case WM_HELP: ShowSignInHelp(308); return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kOtherUser2:
        case kOtherUser3:
          if (HIWORD(wParam) == EN_CHANGE) FollowOtherNames(dialog);
          return 1;
        case IDOK:
          GetDlgItemTextA(dialog, kOtherUser2, o->names[0], sizeof o->names[0]);
          GetDlgItemTextA(dialog, kOtherUser3, o->names[1], sizeof o->names[1]);
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL: EndDialog(dialog, 0); return 1;
        default: return 0;
      }
    default: return 0;
  }
}

struct FirstUserRun {
  PasswordDialog* check = nullptr;
  std::string newPassword;
};

// "FirstUserModificBox": user 1's own password and the names of the other two.
INT_PTR CALLBACK FirstUserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FirstUserRun* f = reinterpret_cast<FirstUserRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: SetWindowLongPtrA(dialog, DWLP_USER, lParam); return 1;
    case WM_HELP: ShowSignInHelp(306); return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kOwnPasswordButton: {
          const std::string changed = ChangeOwnPassword(dialog, *f->check, 307);
          if (!changed.empty()) f->newPassword = changed;
          return 1;
        }
        case kOtherUsersButton: {
          EditSignInRecord& record = *f->check->record;
          OtherUsers names;
          for (int i = 0; i < 2; ++i)
            if (EntryInUse(record.entries[i + 1]))
              snprintf(names.names[i], sizeof names.names[i], "%s", NameOf(record.entries[i + 1].name, sizeof record.entries[i + 1].name).c_str());
          if (DialogBoxParamA(Resources(), "OtherUserModificBox", dialog, OtherUsersProc, reinterpret_cast<LPARAM>(&names)) == 1)
            ApplyOtherUserNames(&record, names.names[0], names.names[1]);
          return 1;
        }
        case IDOK:
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return 1;
        default: return 0;
      }
    default: return 0;
  }
}

// Button 32101 of the check-in after the password was checked: user 1 manages the list, the others
// their own password. The new own password, empty when it stayed.
std::string ManageEditors(HWND owner, PasswordDialog& d) {
  if (!d.record) return std::string();
  if (d.entryIndex != 0) return ChangeOwnPassword(owner, d, 312);
  FirstUserRun run;
  run.check = &d;
  DialogBoxParamA(Resources(), "FirstUserModificBox", owner, FirstUserProc, reinterpret_cast<LPARAM>(&run));
  return run.newPassword;
}

// "ProtectionCheckInBox": the password of a registered user.
INT_PTR CALLBACK CheckInProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    InitPasswordEdit(dialog);
    CheckDlgButton(dialog, kRemember, (Flags() & kRememberPassword) ? BST_CHECKED : BST_UNCHECKED);
    Enable(dialog, kManageUsers, false);
    return 1;
  }
  PasswordDialog* d = DialogData(dialog);
  if (message == WM_HELP) {
    ShowSignInHelp(d && d->entryIndex == 0 ? 305 : 311);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kPasswordEdit:
      if (HIWORD(wParam) == EN_CHANGE) {
        const bool enough = Typed(dialog).size() >= kPasswordMinChars;
        Enable(dialog, IDOK, enough);
        Enable(dialog, kManageUsers, enough);
      }
      return 1;
    case kNoMoreAsking:
      if (IsDlgButtonChecked(dialog, kNoMoreAsking) == BST_CHECKED) CheckDlgButton(dialog, kRemember, BST_CHECKED);
      Enable(dialog, kRemember, IsDlgButtonChecked(dialog, kNoMoreAsking) != BST_CHECKED);
      return 1;
    case kManageUsers: {
      const std::string typed = Typed(dialog);
      if (!d->entry || !EntryPasswordMatches(*d->entry, typed.c_str())) {
        StrovanBoxQuestion(dialog, Resources(), kWrongPasswordMessage, "", 16, 0);
        return 1;
      }
      // A new own password becomes the one this check-in goes on with.
      const std::string changed = ManageEditors(dialog, *d);
      if (!changed.empty()) SetDlgItemTextA(dialog, kPasswordEdit, changed.c_str());
      return 1;
    }
    case IDOK: {
      const std::string typed = Typed(dialog);
      if (!d->entry || !EntryPasswordMatches(*d->entry, typed.c_str())) {
        StrovanBoxQuestion(dialog, Resources(), kWrongPasswordMessage, "", 16, 0);
        return 1;
      }
      const std::string ini = HostIni();
      if (IsDlgButtonChecked(dialog, kNoMoreAsking) == BST_CHECKED)
        WritePrivateProfileStringA("User", "CheckIn", "No", ini.c_str());
      const bool remember = IsDlgButtonChecked(dialog, kRemember) == BST_CHECKED;
      if (remember != ((Flags() & kRememberPassword) != 0)) {
        WritePrivateProfileStringA("User", "Remember", remember ? "Yes" : "No", ini.c_str());
        Flags() = static_cast<uint8_t>(remember ? Flags() | kRememberPassword : Flags() & ~kRememberPassword);
      }
      snprintf(d->password, sizeof d->password, "%s", typed.c_str());
      EndDialog(dialog, 1);
      return 1;
    }
    case kReadOnlyButton: EndDialog(dialog, IDCANCEL); return 1;
    case IDCANCEL: EndDialog(dialog, 0); return 1;
    default: return 0;
  }
}

// "NoLawCheckInBox": the database can only be read by this user.
INT_PTR CALLBACK NoLawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static ToolTipSet tips;
  if (message == WM_INITDIALOG) {
    SetToolTipWindow(&tips, dialog, kNoLawNoMoreAsking, kNoLawTip, TOOLTIP_SOURCE_MODULE);
    return 1;
  }
  if (message == WM_HELP) {
    ShowSignInHelp(313);
    return 1;
  }
  if (message == WM_SETCURSOR) {
    CallToolTipWindow(&tips, dialog, wParam, lParam);
    return 0;
  }
  if (message == WM_TIMER && wParam == TOOLTIP_TIMER) {
    CallTimerToolTipWindow(&tips, dialog);
    return 1;
  }
  if (message == WM_DESTROY) {
    DestroyToolTipWindow(&tips, dialog);
    return 0;
  }
  if (message != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kReadOnlyButton:
      if (IsDlgButtonChecked(dialog, kNoLawNoMoreAsking) == BST_CHECKED)
        WritePrivateProfileStringA("User", "CheckIn", "No", HostIni().c_str());
      EndDialog(dialog, IDCANCEL);
      return 1;
    case IDCANCEL: EndDialog(dialog, 0); return 1;
    default: return 0;
  }
}

INT_PTR Run(const char* name, DLGPROC proc, HWND owner, PasswordDialog* data) {
  return DialogBoxParamA(Resources(), name, owner, proc, reinterpret_cast<LPARAM>(data));
}

int ReadOnly(bool remember) {
  if (remember) RememberThroughCentralLibrary(nullptr);
  Flags() = static_cast<uint8_t>(Flags() | kReadOnlyChosen);
  return kSignInReadOnly;
}

int SignedIn(int unit, EditSignInRecord& record, SignInEntry& entry, const char* password, bool remember) {
  StampSignIn(&entry);
  SetEntryPassword(&entry, password);
  if (!SaveSignInRecord(unit, record)) return kSignInStop;
  if (remember) RememberThroughCentralLibrary(password);
  Flags() = static_cast<uint8_t>(Flags() | kSignedInForEditing);
  return kSignInGoOn;
}

}  // namespace

bool EntryInUse(const SignInEntry& entry) { return strnlen(entry.name, sizeof entry.name) > 3; }

void ApplyOtherUserNames(EditSignInRecord* record, const char* second, const char* third) {
  SignInEntry& two = record->entries[1];
  SignInEntry& three = record->entries[2];
  auto named = [](SignInEntry& e, const char* name) {
    memset(&e, 0, sizeof e);
    common::CopyFieldText(e.name, sizeof e.name, name, sizeof e.name - 1);
  };
  const std::string oldTwo = NameOf(two.name, sizeof two.name), oldThree = NameOf(three.name, sizeof three.name);
  if (strlen(second) < 4)
    memset(&two, 0, sizeof two);
  else if (oldTwo != second)
    named(two, second);
  if (strlen(third) < 4) {
    memset(&three, 0, sizeof three);
  } else if (oldThree != third) {
    if (EntryInUse(two)) {
      named(three, third);
    } else {
      memset(&three, 0, sizeof three);
      named(two, third);
    }
  }
  if (!EntryInUse(two) && EntryInUse(three)) {
    two = three;
    memset(&three, 0, sizeof three);
  }
}

void SetEntryPassword(SignInEntry* entry, const char* password) {
  memset(entry->oldPassword, 0, sizeof entry->oldPassword);
  randombytes_buf(entry->salt, sizeof entry->salt);
  Pbkdf2(password, entry->salt, entry->hash);
}

bool EntryPasswordMatches(const SignInEntry& entry, const char* password) {
  if (!password || strnlen(password, kPasswordMaxChars + 1) < kPasswordMinChars) return false;
  char typed[sizeof entry.oldPassword] = {0};
  memcpy(typed, password, strnlen(password, kPasswordMaxChars));
  bool match = false;
  if (entry.oldPassword[0]) {
    char old[sizeof entry.oldPassword] = {0};
    memcpy(old, entry.oldPassword, sizeof old);
    old[sizeof old - 1] = 0;
    ConvertString(old, sizeof old - 1, 255);
    match = sodium_memcmp(old, typed, sizeof old) == 0;
    sodium_memzero(old, sizeof old);
  } else if (!IsZero(entry.hash, sizeof entry.hash)) {
    uint8_t hash[sizeof entry.hash];
    Pbkdf2(typed, entry.salt, hash);
    match = sodium_memcmp(hash, entry.hash, sizeof hash) == 0;
  }
  sodium_memzero(typed, sizeof typed);
  return match;
}

int LoadSignInRecord(int unit, EditSignInRecord* record) {
  memset(record, 0, sizeof *record);
  int segments = 0;
  if (DataBaseGetSegmens(unit, 0, 1, &segments, nullptr, 0) < 0 || segments < kSignInSegment) return kNoSignInRecord;
  uint8_t stored[kSignInRecordBytes + 1] = {0};
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, kSignInSegment, stored, sizeof stored, &length) < 0 || length <= 0)
    return kNoSignInRecord;
  int16_t size = 0;
  memcpy(&size, stored, sizeof size);
  if (length != kSignInRecordBytes || size != kSignInRecordBytes || memcmp(stored + 2, kSignInTag, sizeof kSignInTag) != 0)
    return kSignInRecordUnusable;
  memcpy(record, stored, sizeof *record);
  for (SignInEntry& e : record->entries) {
    e.name[sizeof e.name - 1] = 0;
    if (e.name[0]) ConvertString(e.name, sizeof e.name - 1, 255);
  }
  return kSignInRecordLoaded;
}

int SaveSignInRecord(int unit, const EditSignInRecord& record) {
  EditSignInRecord stored = record;
  stored.size = kSignInRecordBytes;
  memcpy(stored.tag, kSignInTag, sizeof kSignInTag);
  for (SignInEntry& e : stored.entries) {
    e.name[sizeof e.name - 1] = 0;
    if (e.name[0]) ConvertString(e.name, sizeof e.name - 1, 1);
  }
  return DataBaseSegmensWrite(unit, 0, 1, kSignInSegment, &stored, sizeof stored) >= 0 ? 1 : 0;
}

int RunEditSignIn(HWND owner, int unit) {
  EditSignInRecord record;
  const int loaded = LoadSignInRecord(unit, &record);
  if (loaded == kNoSignInRecord) return kSignInGoOn;
  if (loaded == kSignInRecordUnusable) {
    // Never overwritten: the store is opened read-only and the user told why.
    uint8_t stored[8] = {0};
    int length = 0;
    DataBaseSegmensRead(unit, 0, 1, kSignInSegment, stored, sizeof stored, &length);
    if (length >= 8 && common::IsNewerVersionTag(stored + 2, sizeof kSignInTag, kSignInTag))
      NewVersionDetectedError(owner);
    else
      StrovanBoxQuestion(owner, nullptr, 0,
                         "A k\xe9sz\xfcl\xe9k adatb\xe1zis szerkeszt\xf5i adatai s\xe9r\xfcltek, az adatb\xe1zis csak olvashat\xf3!",
                         16, 0);
    return kSignInReadOnly;
  }
  if (Flags() & kReadOnlyChosen) return kSignInReadOnly;
  const std::string user = UserName();
  SignInEntry* mine = nullptr;
  for (SignInEntry& e : record.entries)
    if (EntryInUse(e) && NameOf(e.name, sizeof e.name) == user) {
      mine = &e;
      break;
    }
  // This run's sign-in already verified the user against the list.
  if ((Flags() & kSignedInForEditing) && mine) return kSignInGoOn;
  if (mine) {
    PasswordDialog data;
    data.entry = mine;
    data.record = &record;
    data.entryIndex = static_cast<int>(mine - record.entries);
    const bool first = !HasPassword(*mine);
    data.helpTopic = first ? 309 : 0;
    const INT_PTR answer = first ? Run("ProtectionDataBox", DataBoxProc, owner, &data)
                                 : Run("ProtectionCheckInBox", CheckInProc, owner, &data);
    if (answer == IDCANCEL) return ReadOnly(false);
    if (answer != 1) return kSignInStop;
    const int result = SignedIn(unit, record, *mine, data.password, !first);
    sodium_memzero(data.password, sizeof data.password);
    return result;
  }
  if (EntryInUse(record.entries[0])) {
    if (!NoMoreAsking() && Run("NoLawCheckInBox", NoLawProc, owner, nullptr) != IDCANCEL) return kSignInStop;
    return ReadOnly(true);
  }
  PasswordDialog data;
  data.firstUser = true;
  data.helpTopic = 303;
  const INT_PTR answer = Run("ProtectionDataBox", DataBoxProc, owner, &data);
  if (answer == IDCANCEL) return ReadOnly(true);
  if (answer != 1) return kSignInStop;
  SignInEntry& entry = record.entries[0];
  memset(&entry, 0, sizeof entry);
  common::CopyFieldText(entry.name, sizeof entry.name, user.c_str(), sizeof entry.name - 1);
  const int result = SignedIn(unit, record, entry, data.password, true);
  sodium_memzero(data.password, sizeof data.password);
  return result;
}

}  // namespace datora

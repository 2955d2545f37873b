// The start-up sign-in: the host settings that skip the dialog, the scripted "UserProtect" dialog,
// the remembered password (protected, never plain, never kept in the application record), the
// registry write's result and the reversible character shift.
#include <wincrypt.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Where the remembered sign-in is stored: earlier runs' values must keep being found there.
const char kRememberKey[] = "Software\\Classes\\CLSID\\{7A3C51E2-40B9-4D8E-9F16-2B5C08D4E7A1}\\InprocServer32";
const char kPasswordValue[] = "ServerData";

class SignInTest : public HubrixFixture {
 protected:
  void RememberProtected(const char* value, const std::string& text) {
    DATA_BLOB in{static_cast<DWORD>(text.size() + 1), reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str()))};
    DATA_BLOB out{0, nullptr};
    ASSERT_TRUE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRememberKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, value, 0, REG_BINARY, out.pbData, out.cbData);
    RegCloseKey(key);
    LocalFree(out.pbData);
  }
  std::string Remembered(const char* value) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRememberKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return "<none>";
    BYTE data[1024];
    DWORD size = sizeof data, type = 0;
    LONG r = RegQueryValueExA(key, value, nullptr, &type, data, &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS) return "<none>";
    DATA_BLOB in{size, data};
    DATA_BLOB out{0, nullptr};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return "<sealed>";
    std::string text(reinterpret_cast<char*>(out.pbData));
    LocalFree(out.pbData);
    return text;
  }
  bool PasswordFieldEmpty() {
    for (char c : ond().password)
      if (c) return false;
    return true;
  }
};

TEST_F(SignInTest, PasswordNoSignsInWithoutDialog) {
  HostIni("User", "Name", "Kovacs Bela");
  StartWithoutDialog();
  EXPECT_EQ(DialogsNamed("UserProtect"), 0);
  EXPECT_EQ(ond().user_level, 4);
  EXPECT_STREQ(ond().user_name, "Kovacs Bela");
  EXPECT_EQ(SubsSystemOk(32100, 0), 0) << "the gate passes commands once the sign-in is over";
}

TEST_F(SignInTest, DialogWithANameSignsThatUserIn) {
  WritePrivateProfileStringA("Users", "Boss", "Nagy Anna", "C:\\ZarvoWin32\\UserSettings\\PlansName.ini");
  HostIni("User", "Name", "Regi Nev");
  bool passwordEnabled = true;
  StartSigningIn({TypeText(102, "Szabo Peter"), TypeText(2053, "Kiss Eva"), RunCode([&](HWND dialog) {
                    passwordEnabled = IsWindowEnabled(GetDlgItem(dialog, 103));
                  })});
  EXPECT_EQ(DialogsNamed("UserProtect"), 1);
  EXPECT_FALSE(passwordEnabled) << "without a remembered password the box stays disabled";
  EXPECT_STREQ(ond().user_name, "Szabo Peter");
  EXPECT_STREQ(ond().boss, "Nagy Anna");
  EXPECT_STREQ(ond().first_designer, "Kiss Eva");
  EXPECT_EQ(HostIniValue("User", "Name"), "Szabo Peter");
  char designer[32] = {0};
  GetPrivateProfileStringA("Users", "FirstDesigner", "", designer, sizeof designer,
                           "C:\\ZarvoWin32\\UserSettings\\PlansName.ini");
  EXPECT_STREQ(designer, "Kiss Eva");
  EXPECT_EQ(SubsSystemOk(32106, 0), 0);
}

TEST_F(SignInTest, EscapeLeavesTheDialogOpenAndDoNotAskIsStored) {
  bool openAfterEscape = false;
  StartSigningIn({RunCode([&](HWND dialog) {
                    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                    SendMessageA(dialog, WM_CLOSE, 0, 0);
                    openAfterEscape = IsWindowVisible(dialog) != FALSE;
                  }),
                  ClickOn(32105)});
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(HostIniValue("User", "Password"), "No");
}

TEST_F(SignInTest, AccountNameIsUsedAndTheStarStays) {
  ZarvoSetUserName("pkovacs");
  ZarvoSetUserFullName("");
  HostIni("User", "Name", "*");
  std::string shown;
  StartSigningIn({RunCode([&](HWND dialog) {
    char text[32] = {0};
    GetDlgItemTextA(dialog, 102, text, sizeof text);
    shown = text;
  })});
  EXPECT_EQ(shown, "pkovacs");
  EXPECT_EQ(HostIniValue("User", "Name"), "*") << "a name from the account is not written back";
  ZarvoSetUserName(nullptr);
}

TEST_F(SignInTest, ShortRememberedPasswordIsDroppedAndRememberingEnds) {
  HostIni("User", "Remember", "Yes");
  RememberProtected(kPasswordValue, "?");
  StartWithoutDialog();
  EXPECT_EQ(HostIniValue("User", "Remember"), "No");
  EXPECT_EQ(ond().user_flags & 1, 0);
  EXPECT_EQ(IsSignInPassword("?"), 0);
}

TEST_F(SignInTest, RememberedPasswordIsOfferedAndThenKeptOnlyAsAHash) {
  HostIni("User", "Name", "Toth Gabor");
  HostIni("User", "Remember", "Yes");
  RememberProtected(kPasswordValue, "titok77");
  bool enabled = false, okEnabled = false, okAfterShort = true, emptiedByName = false;
  StartSigningIn({RunCode([&](HWND dialog) {
                    enabled = IsWindowEnabled(GetDlgItem(dialog, 103));
                    okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                  }),
                  TypeText(103, "abc"), RunCode([&](HWND dialog) {
                    okAfterShort = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                  }),
                  TypeText(102, "Toth G"), RunCode([&](HWND dialog) {
                    emptiedByName = GetWindowTextLengthA(GetDlgItem(dialog, 103)) == 0;
                  }),
                  TypeText(103, "uj-jelszo")});
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(okEnabled) << "a remembered password of four or more characters lets OK through";
  EXPECT_FALSE(okAfterShort) << "three characters are not enough";
  EXPECT_TRUE(emptiedByName) << "another name empties the password";
  EXPECT_EQ(ond().user_flags & 1, 1);
  EXPECT_TRUE(PasswordFieldEmpty()) << "the password does not stay in the record";
  EXPECT_EQ(IsSignInPassword("uj-jelszo"), 1);
  EXPECT_EQ(IsSignInPassword("titok77"), 0);
  EXPECT_EQ(Remembered(kPasswordValue), "uj-jelszo");
  EXPECT_EQ(Remembered("User"), "Toth G");
  std::string hive;
  for (const auto& entry : fs::directory_iterator(root->Host("ZarvoWin32/Registry")))
    hive += root->ReadFile("ZarvoWin32/Registry/" + entry.path().filename().string());
  EXPECT_EQ(hive.find("uj-jelszo"), std::string::npos) << "never in plain text";
}

TEST_F(SignInTest, WritePassWordToRegistryReportsAFailedPasswordWrite) {
  StartWithoutDialog();
  strcpy(ond().user_name, "Varga Ilona");
  strcpy(ond().password, "abcd1234");
  // The password's protection fails (its output cannot be allocated): the user value is written
  // all the same, but the result must say that the password was not.
  standin::FailNthAllocation(1);
  EXPECT_EQ(WritePassWordToRegistry(), 0);
  standin::ResetAllocationFaults();
  EXPECT_EQ(Remembered("User"), "Varga Ilona");

  strcpy(ond().password, "ab");
  EXPECT_EQ(WritePassWordToRegistry(), 1);
  EXPECT_EQ(Remembered(kPasswordValue), "?") << "three characters or fewer are stored as ?";
  strcpy(ond().user_name, "Bo");
  EXPECT_EQ(WritePassWordToRegistry(), 0) << "a short user name fails";
  EXPECT_EQ(Remembered("User"), "?");
}

TEST(ConvertStringTest, ShiftBackRestoresEveryTextAndNeverMakesNul) {
  // Each amount of the cycle meets a character equal to it, which a plain byte shift turns into NUL.
  const std::string cases[] = {std::string("\x05\x0b\x03\x11\x07\x0d\x02\x13", 8), "Kovács Béla 2024",
                               std::string("\xff\x01\xfe\x02", 4), "a"};
  for (const std::string& text : cases) {
    std::string shifted = text;
    ConvertString(shifted.data(), static_cast<int>(shifted.size()), 1);
    EXPECT_EQ(shifted.find('\0'), std::string::npos);
    EXPECT_NE(shifted, text);
    ConvertString(shifted.data(), static_cast<int>(shifted.size()), 255);
    EXPECT_EQ(shifted, text);
  }
  char partial[] = "abcdef";
  ConvertString(partial, 3, 1);
  EXPECT_STREQ(partial + 3, "def") << "only length bytes are shifted";
}

}  // namespace
}  // namespace hubrixtest

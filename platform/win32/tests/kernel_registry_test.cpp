/*
 * Writes registry keys and values, reads them back after a reload, and seals and unseals protected
 * data. The current user's keys live in a file named after the user, the machine's in Machine.reg,
 * and the sealing key in a file beside them. The user name is therefore shared state that decides
 * which files and which key are used, and the fixture sets it before the first registry call.
 * Sizes are passed in and out through the same variable, so the tests set it again before a call
 * that reads it.
 */
#include <windows.h>
#include <wincrypt.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "testsupport/scratch.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name comes first, since the registry file is named after the user.
    ZarvoSetUserName("Kovacs");
    ZarvoRegistryReload();
  }
  void TearDown() override {
    // This runs while the scratch tree still exists, because the root member is destroyed only
    // after TearDown.
    ZarvoRegistryReload();
    ZarvoSetUserName(nullptr);
  }
  testsupport::ScratchRoot root;
};

const char* kKey = "Software\\Classes\\CLSID\\{5E2A}\\InprocServer32";

TEST_F(RegistryTest, ValuesRoundTripAcrossAReload) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  // One call creates the whole chain of missing parent keys, and the disposition tells a new key
  // from an existing one.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  const char text[] = "\xC1rv\xEDz";  // Windows-1250 bytes
  DWORD number = 0x12345678;
  // Bytes that are awkward in a text file: a zero, a quote, a backslash and a newline. They have
  // to come back unchanged.
  const BYTE blob[] = {0, 1, 2, 0xFF, '"', '\\', '\n'};
  // The size of a string value includes its zero, here 5 characters and 1, so 6 bytes.
  ASSERT_EQ(RegSetValueExA(key, "User", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "Odd \"name\"", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  // A null name means the key's default value. It is read back below with an empty name, which
  // means the same.
  ASSERT_EQ(RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("default"), 8), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_TRUE(root.Exists("ZarvoWin32/Registry/Kovacs.reg")) << "one file per user";

  // After the reload the values have to come from the file and not from what the calls above kept
  // in memory.
  ZarvoRegistryReload();
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\CLASSES\\clsid\\{5e2a}\\inprocserver32", 0, KEY_READ, &key),
            ERROR_SUCCESS)
      << "key names match in any case";
  char buf[16];
  DWORD type = 0, size = sizeof buf;
  ASSERT_EQ(RegQueryValueExA(key, "USER", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(std::string(buf, size), std::string(text, sizeof text));
  DWORD read = 0;
  // The last query left its own size here, so the buffer's size is set anew.
  size = 4;
  ASSERT_EQ(RegQueryValueExA(key, "count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
  EXPECT_EQ(read, number);
  BYTE back[16];
  size = sizeof back;
  ASSERT_EQ(RegQueryValueExA(key, "Odd \"name\"", nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(back), size), std::string(reinterpret_cast<const char*>(blob), sizeof blob));
  size = sizeof buf;
  ASSERT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "default");

  char name[32];
  DWORD nameSize = sizeof name;
  // The values were made as User 0, Count 1, the quoted name 2 and the default 3. Index 1 is
  // therefore Count, and index 4 is the first past the end.
  ASSERT_EQ(RegEnumValueA(key, 1, name, &nameSize, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Count") << "values in the order they were made";
  // The call has replaced the buffer size with the name's length, 5.
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumValueA(key, 4, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  EXPECT_EQ(RegSetValueExA(key, "User", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED)
      << "a key opened for reading refuses writes";
  RegCloseKey(key);
}

TEST_F(RegistryTest, QueriesAndDeletesFollowWindowsResults) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Zarvo", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Eight characters and the zero make 9 bytes.
  ASSERT_EQ(RegSetValueExA(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\Zarvo"), 9), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 9u) << "the size alone without a buffer";
  char small[4];
  size = sizeof small;
  // Four bytes are too few, so the call fails but still reports the 9 it needs.
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueA(key, "PATH"), ERROR_SUCCESS);
  // The delete above matched the name in another case, so there is nothing left to delete.
  EXPECT_EQ(RegDeleteValueA(key, "Path"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  EXPECT_TRUE(root.Exists("ZarvoWin32/Registry/Machine.reg"));

  // A key with subkeys cannot be deleted, so the child has to go first.
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software"), ERROR_ACCESS_DENIED) << "it has a subkey";
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Zarvo"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Zarvo", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(0x1234)), ERROR_INVALID_HANDLE);
  // A leading backslash makes the path invalid, and no key is created.
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "\\Lead", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
}

// HKEY_CLASSES_ROOT shows the keys written under the machine's Software\Classes, so a value set
// through one root is read through the other.
TEST_F(RegistryTest, ClassesRootIsTheMachinesSoftwareClasses) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.pdf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>("AcroExch.Document"), 18), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".PDF", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  char buf[32];
  DWORD size = sizeof buf;
  // The value was written with an empty name and is read with a null one; both mean the default
  // value.
  EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "AcroExch.Document");
  RegCloseKey(key);
}

TEST_F(RegistryTest, ProtectedDataRoundTripsAndRefusesTampering) {
  const char secret[] = "Jelszo123";
  DATA_BLOB in{sizeof secret, reinterpret_cast<BYTE*>(const_cast<char*>(secret))};
  DATA_BLOB sealed{};
  ASSERT_TRUE(CryptProtectData(&in, u"Sign-in", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed));
  // The sealed bytes are copied so that they can be searched and altered while the original stays
  // good for later calls.
  std::string blob(reinterpret_cast<char*>(sealed.pbData), sealed.cbData);
  EXPECT_EQ(blob.find("Jelszo"), std::string::npos) << "never plain text";
  struct stat st;
  // Sealing has created the user's key file by now.
  ASSERT_EQ(stat(root.Host("ZarvoWin32/Registry/Kovacs.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the key only its owner may read";

  DATA_BLOB out{};
  LPWSTR description = nullptr;
  ASSERT_TRUE(CryptUnprotectData(&sealed, &description, nullptr, nullptr, nullptr, 0, &out));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.pbData), out.cbData), std::string(secret, sizeof secret));
  EXPECT_EQ(std::u16string(description), u"Sign-in");
  // The unsealed data and the description are allocated for the caller, who frees them with
  // LocalFree.
  LocalFree(out.pbData);
  LocalFree(description);

  // Positions at the start, near it, in the middle and at the very end, so that no part of the
  // blob can change unnoticed.
  for (size_t at : {size_t{0}, size_t{7}, blob.size() / 2, blob.size() - 1}) {
    std::string bad = blob;
    // The exclusive or flips one bit, so the byte differs whatever its value was.
    bad[at] = static_cast<char>(bad[at] ^ 0x20);
    DATA_BLOB tampered{static_cast<DWORD>(bad.size()), reinterpret_cast<BYTE*>(bad.data())};
    EXPECT_FALSE(CryptUnprotectData(&tampered, nullptr, nullptr, nullptr, nullptr, 0, &out)) << "byte " << at;
    EXPECT_EQ(GetLastError(), NTE_BAD_DATA);
  }
  BYTE salt[] = {1, 2, 3};
  DATA_BLOB entropy{sizeof salt, salt};
  // The blob was sealed without entropy, so supplying some must fail just as a wrong value would.
  EXPECT_FALSE(CryptUnprotectData(&sealed, nullptr, &entropy, nullptr, nullptr, 0, &out)) << "wrong entropy";

  // The key belongs to the user, so the untouched blob no longer opens once the name changes. This
  // comes last because the checks above need the first user.
  ZarvoSetUserName("Nagy");
  EXPECT_FALSE(CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, 0, &out)) << "another user's blob";
  LocalFree(sealed.pbData);
}

}  // namespace

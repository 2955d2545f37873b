// The Windows user and the machine: GetUserName, GetComputerName and the account information of
// NetUserGetInfo, from the stand-in's settings.
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include <lm.h>

#include "kernel_internal.h"
#include "standin/codepage.h"

namespace standin::kernel {
namespace {

// Keeps the configured user name and full name in one locked record and answers the Windows
// account queries from it. The setters write the record; UserName reads it and falls back to the
// environment, then to a fixed name. GetUserNameA, UserFileName and NetUserGetInfo take the
// account name from UserName, so they follow the same setting. The texts are held as code page
// 1250 bytes, which NetUserGetInfo widens into a block that the caller gives back through
// NetApiBufferFree. The computer name is independent of this record and comes from the host.
struct UserState {
  std::mutex mutex;
  bool nameSet = false;
  std::string name;
  std::string fullName;
};

// Created on first use and not destroyed, so the mutex remains usable while static objects are
// torn down at exit.
UserState& State() {
  static UserState* s = new UserState;
  return *s;
}

std::u16string Wide(const std::string& text1250) {
  std::u16string w;
  for (char c : text1250) {
    char32_t cp = ByteToCodePoint(static_cast<unsigned char>(c), CP_1250);
    // A byte that ByteToCodePoint reports as 0xFFFD keeps its own value, so each byte yields
    // exactly one UTF-16 unit.
    w += static_cast<char16_t>(cp == 0xFFFD ? static_cast<unsigned char>(c) : cp);
  }
  return w;
}

std::string Narrow(LPCWSTR w) {
  std::string s;
  for (; w && *w; ++w) {
    int b = CodePointToByte(*w, CP_1250);
    s += b < 0 ? '?' : static_cast<char>(b);
  }
  return s;
}

}  // namespace

std::string UserName() {
  UserState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Tests the flag, not the text: a name set to "" stays empty, while setting null brings the
  // fallback back. An empty ZARVO_USER counts as unset.
  if (s.nameSet) return s.name;
  const char* env = getenv("ZARVO_USER");
  return env && *env ? env : "User";
}

std::string UserFileName() {
  std::string name = UserName();
  for (char& c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || strchr("\\/:<>\"|?*", u)) c = '_';
  }
  // "." and ".." would name folders and an empty name no file at all. Other names keep their
  // length: "a:b" becomes "a_b".
  if (name.empty() || name == "." || name == "..") name = "User";
  return name;
}

}  // namespace standin::kernel

using standin::kernel::Fail;

void ZarvoSetUserName(const char* name) {
  auto& s = standin::kernel::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.nameSet = name != nullptr;
  s.name = name ? name : "";
}

void ZarvoSetUserFullName(const char* fullName) {
  auto& s = standin::kernel::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.fullName = fullName ? fullName : "";
}

BOOL WINAPI GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer) {
  if (!pcbBuffer) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  std::string name = standin::kernel::UserName();
  DWORD needed = static_cast<DWORD>(name.size() + 1);
  // The size includes the terminator on failure and success alike: "User" reports 5 both times. A
  // null buffer therefore serves to ask for the size.
  if (!lpBuffer || *pcbBuffer < needed) {
    *pcbBuffer = needed;
    return Fail(ERROR_INSUFFICIENT_BUFFER, FALSE);
  }
  memcpy(lpBuffer, name.c_str(), needed);
  *pcbBuffer = needed;
  return TRUE;
}

BOOL WINAPI GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize) {
  if (!nSize) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  char host[256] = "ZARVO";
  if (gethostname(host, sizeof host) != 0 || !host[0]) strcpy(host, "ZARVO");
  std::string name(host);
  // Only the part before the first dot is kept; without a dot, find gives npos and substr keeps
  // the whole name.
  name = name.substr(0, name.find('.'));
  if (name.size() > MAX_COMPUTERNAME_LENGTH) name.resize(MAX_COMPUTERNAME_LENGTH);
  for (char& c : name) c = static_cast<char>(standin::UpperCp1250(static_cast<unsigned char>(c)));
  if (!lpBuffer || *nSize < name.size() + 1) {
    *nSize = static_cast<DWORD>(name.size() + 1);
    return Fail(ERROR_BUFFER_OVERFLOW, FALSE);
  }
  // On success the count leaves out the terminator, unlike in GetUserNameA: "ZARVO" asks for 6 but
  // reports 5 once copied.
  memcpy(lpBuffer, name.c_str(), name.size() + 1);
  *nSize = static_cast<DWORD>(name.size());
  return TRUE;
}

NET_API_STATUS NET_API_FUNCTION NetUserGetInfo(LPCWSTR servername, LPCWSTR username, DWORD level, LPBYTE* bufptr) {
  if (!bufptr || !username) return ERROR_INVALID_PARAMETER;
  *bufptr = nullptr;
  if (servername && *servername) return NERR_InvalidComputer;
  if (level != 0 && level != 2) return ERROR_INVALID_LEVEL;
  // The one account of this machine is the Windows user.
  std::string account = standin::kernel::UserName();
  if (!standin::kernel::EqualNoCase(standin::kernel::Narrow(username), account)) return NERR_UserNotFound;
  std::string fullName;
  {
    auto& s = standin::kernel::State();
    std::lock_guard<std::mutex> lock(s.mutex);
    fullName = s.fullName;
  }
  std::u16string name = standin::kernel::Wide(account), full = standin::kernel::Wide(fullName);
  // One block: the record, then the texts it points to, freed at once by NetApiBufferFree.
  size_t head = level == 2 ? sizeof(USER_INFO_2) : sizeof(USER_INFO_0);
  // Must cover each put below: name, full name and one shared empty text, with their terminators.
  // "User" without a full name takes 5 + 1 + 1 = 7 units after the record. Level 0 uses only the
  // name's share.
  size_t bytes = head + (name.size() + 1 + full.size() + 1 + 1) * sizeof(WCHAR);
  // LPTR zeroes the block, so record fields not assigned below read as 0 or null.
  auto* block = static_cast<BYTE*>(LocalAlloc(LPTR, bytes));
  if (!block) return ERROR_NOT_ENOUGH_MEMORY;
  auto* text = reinterpret_cast<WCHAR*>(block + head);
  // Appends one text with its terminator and returns where it starts, leaving the cursor at the
  // next free unit.
  auto put = [&](const std::u16string& s) {
    WCHAR* start = text;
    for (char16_t c : s) *text++ = c;
    *text++ = 0;
    return start;
  };
  if (level == 0) {
    reinterpret_cast<USER_INFO_0*>(block)->usri0_name = put(name);
  } else {
    auto* info = reinterpret_cast<USER_INFO_2*>(block);
    info->usri2_name = put(name);
    info->usri2_full_name = put(full);
    WCHAR* empty = put(u"");
    info->usri2_password = nullptr;
    // These fields share one terminator inside the block, so callers can read them as empty
    // strings without a null check.
    info->usri2_home_dir = info->usri2_comment = info->usri2_script_path = empty;
    info->usri2_usr_comment = info->usri2_parms = info->usri2_workstations = info->usri2_logon_server = empty;
    info->usri2_priv = USER_PRIV_USER;
    info->usri2_flags = UF_SCRIPT | UF_NORMAL_ACCOUNT;
    info->usri2_acct_expires = 0xFFFFFFFFu;
    info->usri2_max_storage = 0xFFFFFFFFu;
    info->usri2_code_page = 1250;
  }
  *bufptr = block;
  return NERR_Success;
}

NET_API_STATUS NET_API_FUNCTION NetApiBufferFree(LPVOID Buffer) {
  if (Buffer) LocalFree(Buffer);
  return NERR_Success;
}

// Network user information of the Windows stand-in: the one account of this machine is the
// Windows user (GetUserName), with the full name set by ZarvoSetUserFullName.
#pragma once

#include "win32/kernel.h"

typedef DWORD NET_API_STATUS;
#define NET_API_FUNCTION WINAPI
#define NERR_Success 0
#define NERR_BASE 2100
#define NERR_InvalidComputer (NERR_BASE + 251)
#define NERR_UserNotFound (NERR_BASE + 121)

#pragma pack(push, 4)
typedef struct _USER_INFO_0 {
  LPWSTR usri0_name;
} USER_INFO_0, *PUSER_INFO_0, *LPUSER_INFO_0;

typedef struct _USER_INFO_2 {
  LPWSTR usri2_name;
  LPWSTR usri2_password;
  DWORD usri2_password_age;
  DWORD usri2_priv;
  LPWSTR usri2_home_dir;
  LPWSTR usri2_comment;
  DWORD usri2_flags;
  LPWSTR usri2_script_path;
  DWORD usri2_auth_flags;
  LPWSTR usri2_full_name;
  LPWSTR usri2_usr_comment;
  LPWSTR usri2_parms;
  LPWSTR usri2_workstations;
  DWORD usri2_last_logon;
  DWORD usri2_last_logoff;
  DWORD usri2_acct_expires;
  DWORD usri2_max_storage;
  DWORD usri2_units_per_week;
  PBYTE usri2_logon_hours;
  DWORD usri2_bad_pw_count;
  DWORD usri2_num_logons;
  LPWSTR usri2_logon_server;
  DWORD usri2_country_code;
  DWORD usri2_code_page;
} USER_INFO_2, *PUSER_INFO_2, *LPUSER_INFO_2;
#pragma pack(pop)

#define USER_PRIV_USER 1
#define UF_SCRIPT 0x0001
#define UF_NORMAL_ACCOUNT 0x0200

// Levels 0 and 2; the buffer is freed with NetApiBufferFree.
WIN32_API NET_API_STATUS NET_API_FUNCTION NetUserGetInfo(LPCWSTR servername, LPCWSTR username, DWORD level,
                                                         LPBYTE* bufptr);
WIN32_API NET_API_STATUS NET_API_FUNCTION NetApiBufferFree(LPVOID Buffer);

// Per-user data protection of the Windows stand-in. A blob is sealed with an authenticated
// cipher under a random key of the Windows user (or of the machine with
// CRYPTPROTECT_LOCAL_MACHINE), kept in a file only its owner can read under the drive root's
// "ZarvoWin32\Registry\" folder; a blob that was changed, or that belongs to another user, does
// not open. The output buffers are freed with LocalFree.
#pragma once

#include "win32/kernel.h"

#pragma pack(push, 4)
typedef struct _CRYPTOAPI_BLOB {
  DWORD cbData;
  BYTE* pbData;
} CRYPT_INTEGER_BLOB, DATA_BLOB, CRYPT_DATA_BLOB, *PDATA_BLOB;

typedef struct _CRYPTPROTECT_PROMPTSTRUCT {
  DWORD cbSize;
  DWORD dwPromptFlags;
  HWND hwndApp;
  LPCWSTR szPrompt;
} CRYPTPROTECT_PROMPTSTRUCT, *PCRYPTPROTECT_PROMPTSTRUCT;
#pragma pack(pop)

#define CRYPTPROTECT_UI_FORBIDDEN 0x1
#define CRYPTPROTECT_LOCAL_MACHINE 0x4
#define CRYPTPROTECT_AUDIT 0x10

WIN32_API BOOL WINAPI CryptProtectData(DATA_BLOB* pDataIn, LPCWSTR szDataDescr, DATA_BLOB* pOptionalEntropy,
                                       PVOID pvReserved, CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags,
                                       DATA_BLOB* pDataOut);
WIN32_API BOOL WINAPI CryptUnprotectData(DATA_BLOB* pDataIn, LPWSTR* ppszDataDescr, DATA_BLOB* pOptionalEntropy,
                                         PVOID pvReserved, CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags,
                                         DATA_BLOB* pDataOut);

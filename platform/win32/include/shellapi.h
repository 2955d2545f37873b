// Shell operations of the Windows stand-in: file operations on the path layer (headless: no
// confirmation or progress is shown; FOF_ALLOWUNDO moves deleted items into the drive root's
// "ZarvoWin32\RecycleBin\" folder) and ShellExecute, which starts programs inside the
// installation tree, records a web address as handed to the browser, and records everything else
// ("open" of a document) in the call log.
#pragma once

#include "win32/kernel.h"

#define FO_MOVE 0x0001
#define FO_COPY 0x0002
#define FO_DELETE 0x0003
#define FO_RENAME 0x0004

#define FOF_MULTIDESTFILES 0x0001
#define FOF_CONFIRMMOUSE 0x0002
#define FOF_SILENT 0x0004
#define FOF_RENAMEONCOLLISION 0x0008
#define FOF_NOCONFIRMATION 0x0010
#define FOF_WANTMAPPINGHANDLE 0x0020
#define FOF_ALLOWUNDO 0x0040
#define FOF_FILESONLY 0x0080
#define FOF_SIMPLEPROGRESS 0x0100
#define FOF_NOCONFIRMMKDIR 0x0200
#define FOF_NOERRORUI 0x0400
#define FOF_NOCOPYSECURITYATTRIBS 0x0800
#define FOF_NORECURSION 0x1000
#define FOF_NO_CONNECTED_ELEMENTS 0x2000
#define FOF_WANTNUKEWARNING 0x4000

// Result of SHFileOperation besides the Win32 error codes: source and target are the same.
#define DE_SAMEFILE 0x71

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

typedef WORD FILEOP_FLAGS;

// Byte-packed on 32-bit Windows.
#pragma pack(push, 1)
typedef struct _SHFILEOPSTRUCTA {
  HWND hwnd;
  UINT wFunc;
  LPCSTR pFrom;  // double-zero-terminated list
  LPCSTR pTo;    // double-zero-terminated list
  FILEOP_FLAGS fFlags;
  BOOL fAnyOperationsAborted;
  LPVOID hNameMappings;
  LPCSTR lpszProgressTitle;
} SHFILEOPSTRUCTA, *LPSHFILEOPSTRUCTA;
#pragma pack(pop)
typedef SHFILEOPSTRUCTA SHFILEOPSTRUCT;
typedef LPSHFILEOPSTRUCTA LPSHFILEOPSTRUCT;

// 0 on success, else an error code.
WIN32_API int WINAPI SHFileOperationA(LPSHFILEOPSTRUCTA lpFileOp);
// Above 32 on success, else an SE_ERR_ code.
WIN32_API HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                                         LPCSTR lpDirectory, INT nShowCmd);
// The icons of an icon file (or a program's or library's icons) at an index: one large (32 x 32) and
// one small (16 x 16) icon into the handles asked for (either may be null). The number of icons
// extracted: 0 (and null handles) for a file that does not exist. The stand-in records
// "ExtractIconEx <file>,<index>" in the call log; the caller destroys the icons.
WIN32_API UINT WINAPI ExtractIconExA(LPCSTR lpszFile, int nIconIndex, HICON* phiconLarge, HICON* phiconSmall,
                                     UINT nIcons);

#define SHFileOperation SHFileOperationA
#define ShellExecute ShellExecuteA
#define ExtractIconEx ExtractIconExA

#ifdef __cplusplus
static_assert(sizeof(SHFILEOPSTRUCTA) == 30, "32-bit Windows layout");
#endif

// The owner codes of the certified databases and the rights they give this installation. Both
// codes are settings of the host settings INI, section "Qualified": "OwnerCode" (the maker's own
// code, which gives owner rights on every certified database) and "SecondOwnerCode" (an
// installation that may also create certified databases). Every library asks here; none keeps a
// copy of the codes.
#pragma once

#include <windows.h>

// Rights of GetQualifiedOwnerRights.
#define QUALIFIED_RIGHT_VIEWER 0
#define QUALIFIED_RIGHT_EDITOR 1
#define QUALIFIED_RIGHT_OWNER 2

WIN32_BEGIN_DECLS

// Owner code 0 (the first) or 1 (the second), six characters, into the buffer: 1, or 0 (buffer
// empty) for another number.
WIN32_API int GetQualifiedOwnerCode(int which, char* buffer, int size);
// 1 when the first six characters of the installation code equal either owner code.
WIN32_API int IsQualifiedOwnerInstallation(void);
// The rights of this installation on a database with this owner code (six characters, may be
// null): owner when the installation code is the first owner code, editor when it is the
// database's code, else viewer. An empty code matches nothing.
WIN32_API int GetQualifiedOwnerRights(const char* databaseOwnerCode);

WIN32_END_DECLS

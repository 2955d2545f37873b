// The facility's SQLite project database in slot 0: opened (and created when the project store
// may be written) from the schema scripts and brought up to date along the schema ladder, with the
// result published in the host's system flags.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Host system flags this sets and clears.
#define PROJECT_SQL_IN_USE_FLAG 0x40000    // schema version above 4
#define PROJECT_SQL_IEC61850_FLAG 0x400    // cleared below schema version 4
#define PROJECT_SQL_GOST_FLAG 0x10000      // read: the GOST drawing standard

// 0 when the database is open and checked, or when the project needs none (version code 24 or
// less, or a read-only project without a database); 1 when the open or the version check failed,
// which the module open reports.
int OpenProjectSqliteDatabase(void);

WIN32_END_DECLS

namespace common {
// The language variant of the potential schema: "Potential", "Potential-Eng" or "Potential-Rus".
const char* PotentialSchemaName();
}  // namespace common

// The SQLite calls the central library exports to the module libraries. The process has one
// SQLite, the system's shared library, which the record database uses too: every export here
// forwards to it, so a database handle opened through the central library and one opened by the
// record database belong to the same SQLite.
#include <sqlite3.h>

#include "core/library_own_call.h"

#include "win32/base_types.h"

namespace {

// The system SQLite this library was linked against, found by its soname; its own definition of a
// call, never ours.
void* RealSqliteCall(const char* name) { return hubrix::LibraryOwnCall("libsqlite3.so.0", name); }

}  // namespace

#define ZARVO_SQLITE_FORWARD(ret, name, params, args)                                  \
  extern "C" ZARVO_EXPORT ret name params {                                           \
    static auto real = reinterpret_cast<ret(*) params>(RealSqliteCall(#name));        \
    return real args;                                                                 \
  }

ZARVO_SQLITE_FORWARD(int, sqlite3_open, (const char* file, sqlite3** db), (file, db))
ZARVO_SQLITE_FORWARD(int, sqlite3_open_v2, (const char* file, sqlite3** db, int flags, const char* vfs),
                     (file, db, flags, vfs))
ZARVO_SQLITE_FORWARD(int, sqlite3_close, (sqlite3 * db), (db))
ZARVO_SQLITE_FORWARD(int, sqlite3_exec,
                     (sqlite3 * db, const char* sql, int (*callback)(void*, int, char**, char**), void* arg,
                      char** error),
                     (db, sql, callback, arg, error))
ZARVO_SQLITE_FORWARD(int, sqlite3_prepare_v2,
                     (sqlite3 * db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail),
                     (db, sql, bytes, statement, tail))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_text,
                     (sqlite3_stmt * s, int i, const char* text, int bytes, void (*destructor)(void*)),
                     (s, i, text, bytes, destructor))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_int, (sqlite3_stmt * s, int i, int value), (s, i, value))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_int64, (sqlite3_stmt * s, int i, sqlite3_int64 value), (s, i, value))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_double, (sqlite3_stmt * s, int i, double value), (s, i, value))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_blob,
                     (sqlite3_stmt * s, int i, const void* data, int bytes, void (*destructor)(void*)),
                     (s, i, data, bytes, destructor))
ZARVO_SQLITE_FORWARD(int, sqlite3_bind_null, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(int, sqlite3_step, (sqlite3_stmt * s), (s))
ZARVO_SQLITE_FORWARD(int, sqlite3_reset, (sqlite3_stmt * s), (s))
ZARVO_SQLITE_FORWARD(int, sqlite3_finalize, (sqlite3_stmt * s), (s))
ZARVO_SQLITE_FORWARD(int, sqlite3_column_count, (sqlite3_stmt * s), (s))
ZARVO_SQLITE_FORWARD(int, sqlite3_column_type, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(int, sqlite3_column_int, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(double, sqlite3_column_double, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(const unsigned char*, sqlite3_column_text, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(const void*, sqlite3_column_blob, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(int, sqlite3_column_bytes, (sqlite3_stmt * s, int i), (s, i))
ZARVO_SQLITE_FORWARD(int, sqlite3_changes, (sqlite3 * db), (db))
ZARVO_SQLITE_FORWARD(sqlite3_int64, sqlite3_last_insert_rowid, (sqlite3 * db), (db))
ZARVO_SQLITE_FORWARD(const char*, sqlite3_errmsg, (sqlite3 * db), (db))
ZARVO_SQLITE_FORWARD(int, sqlite3_errcode, (sqlite3 * db), (db))
ZARVO_SQLITE_FORWARD(void, sqlite3_free, (void* p), (p))

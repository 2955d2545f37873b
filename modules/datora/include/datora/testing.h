// Control calls of the master-database module for the tests and the stand-in host: the current
// database scope and the open kind. None of this is called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The current database scope (0 workspace, 1 central, 2 project, 3 qualified/manufacturer).
WIN32_API int DatoraScope(void);
// Sets the scope as the module's state holds it (the state block is not marked changed).
WIN32_API int DatoraSetScope(int scope);
// The open kind: -1 no editor, 1..10 the editor of that kind, -2 the outside symbol editor.
WIN32_API int DatoraOpenKind(void);
// The symbol qualification of the kind (1 frames, 2 circuit symbols, 3 single-line symbols) on the
// store of that kind in the current scope, as the symbol editor's button runs it (the store opened
// for writing when it is not open yet, and closed again); the dialog's result, -1 when the kind's
// store does not open.
WIN32_API int DatoraQualifySymbols(int kind);

WIN32_END_DECLS

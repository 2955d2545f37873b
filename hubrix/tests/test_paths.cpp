// The build folder's paths that the tests need (see hubrix_fixture.h).
#include "hubrix_fixture.h"

namespace hubrixtest {

const char* HubrixLibraryFile() { return HUBRIX_LIBRARY_FILE; }
const char* HubrixTestModuleDir() { return HUBRIX_TESTMODULE_DIR; }

}  // namespace hubrixtest

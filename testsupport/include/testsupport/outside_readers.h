// The outside readers of the tests (LibreOffice, Chromium and tidy, and the Python readers xlrd,
// dbfread and ezdxf), made sure once per test run by its set-up, scripts/readers.py, before any
// test starts: a reader that is missing or broken fails that set-up with its own output. A test
// started by itself (not by scripts/run_tests.py) runs the same set-up on the build folder's
// default the first time it needs a reader.
#pragma once

#include <string>

namespace testsupport {

// The folder the set-up prepared (ZARVO_READERS, else the build folder's "test-readers"); "" when
// the set-up failed, with what it printed in *output.
std::string ReadersFolder(std::string* output);

// The Python interpreter that imports the Python readers; "" as ReadersFolder gives it.
std::string ReaderPython(std::string* output);

}  // namespace testsupport

/*
 * Loads built ELF libraries and resource scripts from a scratch tree and checks handles, the last
 * error and the call log together. The fixture gives a test fresh copies of two libraries and an
 * empty log, so the DllMain lines it sees come from its own loads. Loads are counted per file: a
 * successful load is paired with a FreeLibrary, or the count would carry on past the test. A file
 * is taken as code or as a script by its content, and opening it as a data file keeps its code
 * from running.
 */
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <elf.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "standin/call_log.h"
#include "standin/modules.h"
#include "testsupport/scratch.h"

namespace {

// Binary mode and a stream copy keep the bytes as they are on disk. A library that cannot be
// opened gives an empty string, not an error.
std::string BuiltLibrary(const char* name) {
  std::ifstream in(std::string(WIN32_TESTLIB_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where the library's loaded segments end in its file: a file cut before that point is not whole.
// (What follows, symbols and debug info, is not loaded; how long it is depends on the linker.)
size_t LoadedPartEnd(const std::string& library) {
  // The headers are copied out with memcpy because the string's bytes carry no alignment promise
  // for these structs. The caller must pass at least a whole ELF header.
  Elf32_Ehdr header;
  memcpy(&header, library.data(), sizeof header);
  size_t end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf32_Phdr ph;
    memcpy(&ph, library.data() + header.e_phoff + static_cast<size_t>(i) * header.e_phentsize, sizeof ph);
    // The file size counts here, not the memory size: zeroed data at the end of a segment has no
    // bytes in the file. A segment at offset 0x1000 with 0x234 bytes in the file ends at 0x1234,
    // and the furthest such end wins.
    if (ph.p_type == PT_LOAD) end = std::max<size_t>(end, size_t{ph.p_offset} + ph.p_filesz);
  }
  return end;
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.WriteFile("ZarvoWin32/Strovan/X.Dll", BuiltLibrary("X.Dll"));
    root.WriteFile("ZarvoWin32/Strovan/XUser.Dll", BuiltLibrary("XUser.Dll"));
    // The tests compare the log as an exact list, so it must start empty.
    standin::ClearCallLog();
  }
  testsupport::ScratchRoot root;
};

using CounterFn = int (*)();
using InstanceFn = HINSTANCE (*)();

// The step through void* avoids compiler warnings about casting between unlike function types. A
// missing entry stays null, so callers check the result before they call it.
template <class Fn>
Fn Entry(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

TEST_F(ModuleTest, LoadsThroughThePathLayerAndRunsDllMain) {
  HMODULE x = LoadLibraryA("C:\\ZARVOWIN32\\strovan\\X.Dll");
  // Old callers take a value below 32 as an error code, so a good handle must be 32 or more, not
  // just non-null.
  ASSERT_GE(reinterpret_cast<uintptr_t>(x), 32u);
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("X DllMain attach"));
  auto instance = Entry<InstanceFn>(x, "XInstance");
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance(), x) << "DllMain gets the module handle";

  char path[MAX_PATH];
  // The length leaves out the terminating zero: 3 for the drive root, 11 and 8 for the folders
  // with their backslashes, 5 for the file name make 27.
  EXPECT_EQ(GetModuleFileNameA(x, path, sizeof path), 27u);
  EXPECT_STREQ(path, "C:\\ZarvoWin32\\Strovan\\X.Dll") << "the spelling on disk";
  // Looking a module up does not add to its load count. The two FreeLibrary calls below answer
  // only the two LoadLibraryA calls.
  EXPECT_EQ(GetModuleHandleA("x.dll"), x);
  EXPECT_EQ(GetModuleHandleA("X"), x) << "\".dll\" is the default extension";
  EXPECT_EQ(GetModuleHandleA("c:\\zarvowin32\\STROVAN\\x.DLL"), x);
  EXPECT_EQ(standin::ModuleFilePath(x), root.Host("ZarvoWin32/Strovan/X.Dll"));
  EXPECT_FALSE(standin::IsResourceModule(x));

  // Forward slashes and no drive letter still name the same file, so this raises the count to two
  // without a second attach.
  EXPECT_EQ(LoadLibraryA("zarvowin32/strovan/x.dll"), x) << "counted per file";
  EXPECT_TRUE(FreeLibrary(x));
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("X DllMain attach")) << "still loaded once";
  EXPECT_TRUE(FreeLibrary(x));
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("X DllMain attach", "X DllMain detach"));
  // The last release has already retired the handle, so one more is an error.
  EXPECT_FALSE(FreeLibrary(x));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ModuleTest, ALibraryLoadedAgainHasFreshGlobals) {
  HMODULE x = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\X.Dll");
  auto counter = Entry<CounterFn>(x, "XCounter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter(), 41);
  EXPECT_EQ(counter(), 42);
  ASSERT_TRUE(FreeLibrary(x));
  x = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\X.Dll");
  counter = Entry<CounterFn>(x, "XCounter");
  ASSERT_NE(counter, nullptr);
  // A data segment left over from the first load would give 43 here.
  EXPECT_EQ(counter(), 41);
  FreeLibrary(x);
}

TEST_F(ModuleTest, EntriesOfDependenciesAreNotTheLibrarysOwn) {
  HMODULE user = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\XUser.Dll");
  ASSERT_NE(user, nullptr);
  EXPECT_THAT(standin::CallLog(), testing::IsEmpty()) << "X's DllMain is not XUser's";
  EXPECT_NE(GetProcAddress(user, "XUserCounter"), nullptr);
  // On an ELF host dlsym also searches a library's dependencies, so a plain lookup by handle would
  // find X's entry. GetProcAddress has to leave it out.
  EXPECT_EQ(GetProcAddress(user, "XCounter"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(user, "NoSuchEntry"), nullptr);
  FreeLibrary(user);
}

TEST_F(ModuleTest, FailuresGiveHandlesBelow32) {
  struct Case { const char* name; DWORD error; };
  const Case kCases[] = {
      {"C:\\ZarvoWin32\\Strovan\\Missing.Dll", ERROR_MOD_NOT_FOUND},
      {"C:\\NoFolder\\X.Dll", ERROR_MOD_NOT_FOUND},
      {"Missing.Dll", ERROR_MOD_NOT_FOUND},
      {"", ERROR_MOD_NOT_FOUND},
  };
  // A missing file, a missing folder and a bare name that is not found give the same error.
  for (const Case& c : kCases) {
    HMODULE h = LoadLibraryA(c.name);
    EXPECT_LT(reinterpret_cast<uintptr_t>(h), 32u) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  EXPECT_EQ(GetModuleHandleA("Missing.Dll"), nullptr);
}

TEST_F(ModuleTest, AFileThatIsNeitherAWholeLibraryNorAScriptIsABadImage) {
  const std::string library = BuiltLibrary("X.Dll");
  // The size checks come first so that the header reads and cuts below stay inside the file and
  // loadedEnd - 1 cannot wrap.
  ASSERT_GT(library.size(), 8192u);
  const size_t loadedEnd = LoadedPartEnd(library);
  ASSERT_GT(loadedEnd, 20u);
  std::string noSegments = library;
  // In a 32-bit ELF header the field sits at offset 44: 16 identification bytes, 24 bytes up to
  // the end of the flags, then two 2-byte sizes.
  noSegments[44] = noSegments[45] = 0;  // e_phnum
  // The bytes are a std::string with explicit lengths where they hold zeros. A plain literal would
  // stop at the first one, which is the very byte the script case is about.
  struct Case { std::string bytes; const char* why; };
  const Case kCases[] = {
      {library.substr(0, loadedEnd - 1), "a library cut inside its last loaded segment"},
      {library.substr(0, 20), "the ELF header cut short"},
      {noSegments, "a library without program headers"},
      {std::string("MZ\x90\0\3\0\0\0", 8), "a binary file that is no library"},
      {std::string("STRINGTABLE\nBEGIN\n\0END\n", 23), "a script with a NUL byte in it"},
  };
  for (const Case& c : kCases) {
    root.WriteFile("ZarvoWin32/Strovan/Bad.Dll", c.bytes);
    // Both ways of opening must refuse the file, since a data file open does not run code but
    // still has to recognise the content.
    for (DWORD flags : {0ul, static_cast<DWORD>(LOAD_LIBRARY_AS_DATAFILE)}) {
      // Clears the error left by the round before, which would otherwise satisfy the check.
      SetLastError(0);
      EXPECT_EQ(LoadLibraryExA("C:\\ZarvoWin32\\Strovan\\Bad.Dll", nullptr, flags), nullptr) << c.why;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT)) << c.why;
    }
    EXPECT_EQ(GetModuleHandleA("Bad.Dll"), nullptr) << c.why;
    EXPECT_EQ(root.ReadFile("ZarvoWin32/Strovan/Bad.Dll"), c.bytes) << c.why << ": the file stays as it was";
  }
  EXPECT_THAT(standin::CallLog(), testing::IsEmpty());

  // The whole library and a text file still load.
  root.WriteFile("ZarvoWin32/Strovan/Bad.Dll", library);
  // The path is the one that was just refused, so a failed load must leave nothing remembered
  // against it.
  HMODULE x = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Bad.Dll");
  ASSERT_NE(x, nullptr);
  EXPECT_FALSE(standin::IsResourceModule(x));
  FreeLibrary(x);
  root.WriteFile("ZarvoWin32/Strovan/Empty.Dll", "");
  HMODULE empty = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Empty.Dll");
  ASSERT_NE(empty, nullptr) << "an empty file is a script without resources";
  EXPECT_TRUE(standin::IsResourceModule(empty));
  FreeLibrary(empty);
}

TEST_F(ModuleTest, ResourceLibrariesAreScriptsKeptByHandleAndPath) {
  root.WriteFile("ZarvoWin32/Strovan/HubrixHunRc.dll", "STRINGTABLE\nBEGIN\nEND\n");
  // Static because the lambda captures nothing and stays registered after the test returns. It is
  // cleared because it keeps its content if the test runs again.
  static std::vector<HMODULE> freed;
  freed.clear();
  standin::OnModuleFreed([](HMODULE m) { freed.push_back(m); });
  HMODULE rc = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll");
  ASSERT_GE(reinterpret_cast<uintptr_t>(rc), 32u);
  EXPECT_TRUE(standin::IsResourceModule(rc));
  EXPECT_EQ(standin::ModuleFilePath(rc), root.Host("ZarvoWin32/Strovan/HubrixHunRc.dll"));
  EXPECT_EQ(GetProcAddress(rc, "DllMain"), nullptr);
  // Other case and the data file flag still reach the module already loaded, so the same handle
  // comes back and the count is two.
  EXPECT_EQ(LoadLibraryExA("C:\\ZarvoWin32\\Strovan\\HUBRIXHUNRC.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE), rc);
  FreeLibrary(rc);
  EXPECT_TRUE(freed.empty());
  FreeLibrary(rc);
  EXPECT_THAT(freed, testing::ElementsAre(rc)) << "told once, at the last FreeLibrary";
  // Once freed, the handle no longer leads to a path.
  EXPECT_EQ(standin::ModuleFilePath(rc), "");

  // A code library opened as a data file runs nothing and exports nothing.
  HMODULE data = LoadLibraryExA("C:\\ZarvoWin32\\Strovan\\X.Dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(data, nullptr);
  EXPECT_THAT(standin::CallLog(), testing::IsEmpty());
  EXPECT_EQ(GetProcAddress(data, "XCounter"), nullptr);
  EXPECT_EQ(GetModuleHandleA("X.Dll"), nullptr) << "data files are not found by name";
  FreeLibrary(data);
}

}  // namespace

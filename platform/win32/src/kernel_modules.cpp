// LoadLibrary, GetProcAddress, FreeLibrary, GetModuleHandle, GetModuleFileName and the module
// table of standin/modules.h.
//
// A whole ELF library is a code library, opened with dlopen; a text file is a resource library (a
// resource script the resource reader parses); anything else is refused; LOAD_LIBRARY_AS_DATAFILE
// opens a code library's file without running it. Modules are counted per file and kind, and
// one loader lock serialises loading and unloading, as the Windows loader lock does, so that a
// library's DllMain may itself call the loader.
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "kernel_internal.h"
#include "standin/codepage.h"
#include "standin/modules.h"
#include "standin/path_map.h"

namespace standin {
namespace {

using kernel::Fail;

enum class Kind { Code, Resource, Data };

struct Module {
  HMODULE handle = nullptr;
  std::string hostPath;     // as mapped: what ModuleFilePath reports
  std::string canonical;    // the file itself (symbolic links resolved): what a second load matches
  std::string windowsPath;  // what GetModuleFileName reports
  Kind kind = Kind::Code;
  void* dl = nullptr;
  int refs = 1;
};

struct ModuleState {
  std::recursive_mutex lock;
  std::map<uintptr_t, std::shared_ptr<Module>> byHandle;
  std::vector<void (*)(HMODULE)> freedCallbacks;
  uintptr_t next = 0x10000000;  // module handles step like image bases, far above kernel handles
};

ModuleState& State() {
  static ModuleState* s = new ModuleState;
  return *s;
}

// The process's own module, as GetModuleHandle(NULL) gives it.
HMODULE ProcessModule() { return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x00400000)); }

using DllMainFn = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);

// True when a symbol's address lies inside the object opened as dl, not in a library it depends
// on (dlsym on a handle searches those too, GetProcAddress must not).
bool BelongsTo(void* symbol, void* dl) {
  struct link_map* mine = nullptr;
  if (dlinfo(dl, RTLD_DI_LINKMAP, &mine) != 0 || !mine) return false;
  Dl_info info;
  struct link_map* found = nullptr;
  if (!dladdr1(symbol, &info, reinterpret_cast<void**>(&found), RTLD_DL_LINKMAP)) return false;
  return found == mine;
}

void* OwnSymbol(void* dl, const char* name) {
  dlerror();
  void* symbol = dlsym(dl, name);
  return symbol && BelongsTo(symbol, dl) ? symbol : nullptr;
}

std::string ExecutableHostPath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Windows path of the program: its place under the drive root, or the drive root itself for a
// program that lives elsewhere.
std::string ExecutableWindowsPath() {
  std::string host = ExecutableHostPath();
  std::string windows = WindowsPathOf(host);
  return windows.empty() ? "C:\\" + FromUtf8(kernel::LastComponent(host), CP_1250) : windows;
}

std::string Canonical(const std::string& host) {
  char buf[PATH_MAX];
  return realpath(host.c_str(), buf) ? std::string(buf) : host;
}

bool IsRegularFile(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// What a file is to the loader: a code library, a resource script, or neither.
enum class FileKind { Library, Script, Bad };

// Reads exactly n bytes at offset; false when the file has fewer.
bool ReadAt(int fd, uint64_t offset, void* out, size_t n) {
  return offset <= static_cast<uint64_t>(std::numeric_limits<off_t>::max()) &&
         pread(fd, out, n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n);
}

// True when the file is a whole 32-bit shared library: its program headers and every segment that
// the dynamic loader maps from the file lie inside the file. A library cut short would be mapped
// beyond its end and fault on the first page that is not there.
bool IsWholeLibrary(int fd, uint64_t size) {
  Elf32_Ehdr eh;
  if (!ReadAt(fd, 0, &eh, sizeof eh)) return false;
  if (eh.e_ident[EI_CLASS] != ELFCLASS32 || eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_type != ET_DYN ||
      eh.e_machine != EM_386 || eh.e_phentsize != sizeof(Elf32_Phdr) || eh.e_phnum == 0)
    return false;
  if (uint64_t{eh.e_phoff} + uint64_t{eh.e_phnum} * sizeof(Elf32_Phdr) > size) return false;
  for (unsigned i = 0; i < eh.e_phnum; ++i) {
    Elf32_Phdr ph;
    if (!ReadAt(fd, uint64_t{eh.e_phoff} + i * sizeof ph, &ph, sizeof ph)) return false;
    if ((ph.p_type == PT_LOAD || ph.p_type == PT_DYNAMIC) && uint64_t{ph.p_offset} + ph.p_filesz > size) return false;
  }
  return true;
}

// True when the file holds no NUL byte.
bool IsText(int fd) {
  char buffer[65536];
  for (uint64_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(at));
    if (n < 0) return false;
    if (n == 0) return true;
    if (memchr(buffer, 0, static_cast<size_t>(n))) return false;
    at += static_cast<uint64_t>(n);
  }
}

// A file with the ELF magic is a library when it is whole; any other file is a resource script
// when it is text (an empty file is a script without resources). Windows answers a file that it
// cannot take as an image with ERROR_BAD_EXE_FORMAT; so does the loader here, before anything is
// mapped.
FileKind Identify(const std::string& host) {
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileKind::Bad;
  struct stat st;
  char magic[4] = {};
  FileKind kind = FileKind::Bad;
  if (fstat(fd, &st) == 0) {
    if (ReadAt(fd, 0, magic, 4) && memcmp(magic, "\x7f" "ELF", 4) == 0)
      kind = IsWholeLibrary(fd, static_cast<uint64_t>(st.st_size)) ? FileKind::Library : FileKind::Bad;
    else
      kind = IsText(fd) ? FileKind::Script : FileKind::Bad;
  }
  close(fd);
  return kind;
}

// A module name without an extension gets ".dll"; a final dot means "no extension".
std::string WithExtension(const std::string& name) {
  std::string last = kernel::LastComponent(name);
  if (!last.empty() && last.back() == '.') return name.substr(0, name.size() - 1);
  if (last.find('.') == std::string::npos) return name + ".dll";
  return name;
}

bool HasFolder(const std::string& name) { return name.find_first_of("\\/:") != std::string::npos; }

// Where a bare module name is looked for: the program's folder, the current folder, the system
// folder and the Windows folder.
std::string FindBareModule(const std::string& name) {
  std::vector<std::string> folders;
  std::string exe = WindowsPathOf(ExecutableHostPath());
  if (!exe.empty()) folders.push_back(exe.substr(0, exe.find_last_of('\\')));
  folders.push_back(CurrentWindowsFolder());
  folders.push_back("C:\\Windows\\System32");
  folders.push_back("C:\\Windows");
  for (const std::string& folder : folders) {
    std::string host = MapPath((folder + "\\" + name).c_str());
    if (!host.empty() && IsRegularFile(host)) return host;
  }
  return std::string();
}

std::shared_ptr<Module> Find(ModuleState& s, HMODULE h) {
  auto it = s.byHandle.find(reinterpret_cast<uintptr_t>(h));
  return it == s.byHandle.end() ? nullptr : it->second;
}

bool LoadsCode(Kind k) { return k == Kind::Code; }

HMODULE Load(const char* fileName, DWORD flags) {
  if (!fileName || !*fileName) return Fail(ERROR_MOD_NOT_FOUND, static_cast<HMODULE>(nullptr));
  std::string name = WithExtension(fileName);
  bool asData = (flags & (LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE |
                          LOAD_LIBRARY_AS_IMAGE_RESOURCE)) != 0;
  ModuleState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);

  std::string host;
  if (!HasFolder(name)) {
    // A bare name of a module already loaded is that module.
    for (auto& [h, m] : s.byHandle)
      if ((m->kind == Kind::Data) == asData && kernel::EqualNoCase(kernel::LastComponent(m->windowsPath), name)) {
        ++m->refs;
        return m->handle;
      }
    host = FindBareModule(name);
  } else {
    host = MapPath(name.c_str());
    if (!host.empty() && !IsRegularFile(host)) host.clear();
  }
  if (host.empty()) return Fail(ERROR_MOD_NOT_FOUND, static_cast<HMODULE>(nullptr));

  std::string canonical = Canonical(host);
  FileKind file = Identify(canonical);
  if (file == FileKind::Bad) return Fail(ERROR_BAD_EXE_FORMAT, static_cast<HMODULE>(nullptr));
  Kind kind = file == FileKind::Library ? (asData ? Kind::Data : Kind::Code) : Kind::Resource;
  for (auto& [h, m] : s.byHandle)
    if (m->canonical == canonical && m->kind == kind) {
      ++m->refs;
      return m->handle;
    }

  auto m = std::make_shared<Module>();
  m->hostPath = host;
  m->canonical = canonical;
  m->windowsPath = WindowsPathOf(host);
  if (m->windowsPath.empty()) m->windowsPath = NormalWindowsPath(name.c_str());
  m->kind = kind;
  if (LoadsCode(kind)) {
    m->dl = dlopen(canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m->dl) {
      const char* why = dlerror();
      fprintf(stderr, "zwin32: LoadLibrary %s: %s\n", m->windowsPath.c_str(), why ? why : "?");
      bool missingDependency = why && strstr(why, "cannot open shared object file");
      return Fail(missingDependency ? ERROR_MOD_NOT_FOUND : ERROR_BAD_EXE_FORMAT, static_cast<HMODULE>(nullptr));
    }
  }
  m->handle = reinterpret_cast<HMODULE>(s.next);
  s.next += 0x10000;
  if (s.next >= 0x7FFF0000u) s.next = 0x10000000;
  s.byHandle[reinterpret_cast<uintptr_t>(m->handle)] = m;

  if (m->dl) {
    if (auto entry = reinterpret_cast<DllMainFn>(OwnSymbol(m->dl, "DllMain"))) {
      if (!entry(m->handle, DLL_PROCESS_ATTACH, nullptr)) {
        // A library that refuses to start is told to detach and unloaded again.
        entry(m->handle, DLL_PROCESS_DETACH, nullptr);
        s.byHandle.erase(reinterpret_cast<uintptr_t>(m->handle));
        dlclose(m->dl);
        return Fail(ERROR_DLL_INIT_FAILED, static_cast<HMODULE>(nullptr));
      }
    }
  }
  SetLastError(NO_ERROR);
  return m->handle;
}

}  // namespace

std::string ModuleFilePath(HMODULE module) {
  if (module == ProcessModule() || !module) return ExecutableHostPath();
  ModuleState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);
  auto m = Find(s, module);
  return m ? m->hostPath : std::string();
}

bool IsResourceModule(HMODULE module) {
  ModuleState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);
  auto m = Find(s, module);
  return m && m->kind == Kind::Resource;
}

void OnModuleFreed(void (*fn)(HMODULE module)) {
  if (!fn) return;
  ModuleState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);
  s.freedCallbacks.push_back(fn);
}

}  // namespace standin

using standin::kernel::Fail;

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) { return standin::Load(lpLibFileName, 0); }

HMODULE WINAPI LoadLibraryExA(LPCSTR lpLibFileName, HANDLE, DWORD dwFlags) {
  return standin::Load(lpLibFileName, dwFlags);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  if (hLibModule == standin::ProcessModule()) return TRUE;
  standin::ModuleState& s = standin::State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);
  auto m = standin::Find(s, hLibModule);
  if (!m) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (--m->refs > 0) return TRUE;
  // The last reference: callers forget the handle while it is still known, the library detaches,
  // and then it goes.
  for (auto fn : std::vector<void (*)(HMODULE)>(s.freedCallbacks)) fn(m->handle);
  if (m->dl)
    if (auto entry = reinterpret_cast<standin::DllMainFn>(standin::OwnSymbol(m->dl, "DllMain")))
      entry(m->handle, DLL_PROCESS_DETACH, nullptr);
  s.byHandle.erase(reinterpret_cast<uintptr_t>(m->handle));
  // ZARVO_KEEP_LIBRARIES=1 keeps freed code libraries mapped, for reading a sanitizer run's leak
  // reports: memory lost only with an unloaded library's globals is then no leak, and the other
  // stacks name that library's functions. A library loaded again then keeps its globals.
  static const bool keepMapped = [] {
    const char* keep = getenv("ZARVO_KEEP_LIBRARIES");
    return keep && strcmp(keep, "1") == 0;
  }();
  if (m->dl && !keepMapped) dlclose(m->dl);
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  if (!lpProcName || IS_INTRESOURCE(lpProcName)) return Fail(ERROR_PROC_NOT_FOUND, static_cast<FARPROC>(nullptr));
  void* dl = nullptr;
  bool own = false;
  if (!hModule || hModule == standin::ProcessModule()) {
    dl = dlopen(nullptr, RTLD_NOW);
    own = true;
  } else {
    standin::ModuleState& s = standin::State();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    auto m = standin::Find(s, hModule);
    if (!m) return Fail(ERROR_MOD_NOT_FOUND, static_cast<FARPROC>(nullptr));
    dl = m->dl;
    if (!dl) return Fail(ERROR_PROC_NOT_FOUND, static_cast<FARPROC>(nullptr));
    void* symbol = standin::OwnSymbol(dl, lpProcName);
    if (!symbol) return Fail(ERROR_PROC_NOT_FOUND, static_cast<FARPROC>(nullptr));
    return reinterpret_cast<FARPROC>(symbol);
  }
  void* symbol = dl ? standin::OwnSymbol(dl, lpProcName) : nullptr;
  if (own && dl) dlclose(dl);
  if (!symbol) return Fail(ERROR_PROC_NOT_FOUND, static_cast<FARPROC>(nullptr));
  return reinterpret_cast<FARPROC>(symbol);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (!lpModuleName) return standin::ProcessModule();
  std::string name = standin::WithExtension(lpModuleName);
  bool byPath = standin::HasFolder(name);
  std::string wanted = byPath ? standin::NormalWindowsPath(name.c_str()) : name;
  standin::ModuleState& s = standin::State();
  std::lock_guard<std::recursive_mutex> lock(s.lock);
  // Modules opened as data files are not found, as on Windows.
  for (auto& [h, m] : s.byHandle) {
    if (m->kind == standin::Kind::Data) continue;
    std::string have = byPath ? m->windowsPath : standin::kernel::LastComponent(m->windowsPath);
    if (standin::kernel::EqualNoCase(have, wanted)) return m->handle;
  }
  return Fail(ERROR_MOD_NOT_FOUND, static_cast<HMODULE>(nullptr));
}

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  std::string path;
  if (!hModule || hModule == standin::ProcessModule()) {
    path = standin::ExecutableWindowsPath();
  } else {
    standin::ModuleState& s = standin::State();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    auto m = standin::Find(s, hModule);
    if (!m) return Fail(ERROR_MOD_NOT_FOUND, 0ul);
    path = m->windowsPath;
  }
  if (!lpFilename || nSize == 0) return Fail(ERROR_INSUFFICIENT_BUFFER, 0ul);
  if (path.size() >= nSize) {
    standin::kernel::CopyToBuffer(path, lpFilename, nSize);
    return Fail(ERROR_INSUFFICIENT_BUFFER, nSize);
  }
  SetLastError(NO_ERROR);
  return standin::kernel::CopyToBuffer(path, lpFilename, nSize);
}

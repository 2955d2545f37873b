// File names built from the host record, the host's version text and its remembered user state.

#include <map>

#include "internal.h"
#include "standin/debug_output.h"
#include "records/language_code.h"

namespace drawcore {
namespace {

std::string g_helpFile;
std::map<std::string, int> g_userState;  // "section\nkey" -> value

std::string InstallRoot() { return Host() ? HostText(Host()->install_root) : std::string("C:\\"); }
// The second language code of the host record: it goes into file names, so a value that is no
// language code gives the default, and the debug output says so.
std::string LanguageCode() {
  if (!Host()) return std::string();
  const std::string code = HostText(Host()->second_language_code);
  if (IsLanguageCode(code.c_str(), kSecondLanguageField)) return code;
  const std::string note = "Language code refused: \"" + code + "\" (not a plain name of letters); \"" +
                           kDefaultLanguageCode + "\" is used for resource libraries and help files";
  OutputDebugStringA(note.c_str());
  return kDefaultLanguageCode;
}

std::string WithoutLeadingBackslashes(const char* path) {
  while (*path == '\\' || *path == '/') ++path;
  return path;
}

// Copies the name when it fits (its NUL included), else empties the buffer; the length written.
int Put(const std::string& name, char* out, int size) {
  if (!out || size <= 0) return 0;
  if ((int)name.size() >= size) {
    out[0] = 0;
    return 0;
  }
  memcpy(out, name.c_str(), name.size() + 1);
  return (int)name.size();
}

}  // namespace
void ResetNamesForTests() {
  g_helpFile.clear();
  g_userState.clear();
}

}  // namespace drawcore

using namespace drawcore;

WIN32_API int SetSystemRcName(const char* base, char* out, int size) {
  if (!base || !out || size <= 0) return 0;
  const std::string tail = LanguageCode() + "Rc.dll";
  const std::string root = InstallRoot();
  if ((int)(root.size() + strlen(base) + tail.size()) < size) return Put(root + WithoutLeadingBackslashes(base) + tail, out, size);
  const std::string shorter = std::string(base) + tail;
  if ((int)shorter.size() < size) return Put(shorter, out, size);
  out[0] = 0;
  MessageBeep(0);
  return 0;
}

WIN32_API int SetSystemHelpName(const char* base, char* out, int size) {
  if (!base) return 0;
  const bool isPath = strchr(base, '\\') || strchr(base, '/');
  const std::string name = InstallRoot() + (isPath ? WithoutLeadingBackslashes(base) : "ZarvoWin32\\Strovan\\Help\\" + std::string(base)) +
                           LanguageCode() + ".chm";
  const int n = Put(name, out, size);
  if (n) g_helpFile = name;
  return n;
}

WIN32_API int InsertDriveName(const char* path, char* out, int size) {
  if (!path || !out || size <= 0) return 0;
  const std::string root = InstallRoot();
  const std::string drive = root.size() >= 2 && root[1] == ':' ? root.substr(0, 2) : std::string("C:");
  const std::string name = (path[0] == '\\' || path[0] == '/') ? drive + path : std::string(path);
  return Put(name, out, size);
}

WIN32_API void GetBaseSystemVersion(char* buffer, int size) { CopyText(buffer, size, "Drawcore V9.11"); }

WIN32_API int UserState_Int(const char* section, const char* key, const char* format, int defaultValue, int* value,
                            int mode, int lower, int upper) {
  (void)format;
  if (!section || !key || !value) return 0;
  const std::string name = std::string(section) + "\n" + key;
  auto clamp = [&](int v) { return lower <= upper ? (v < lower ? lower : (v > upper ? upper : v)) : v; };
  if (mode == 1) {
    g_userState[name] = clamp(*value);
    return 1;
  }
  auto it = g_userState.find(name);
  *value = clamp(it == g_userState.end() ? defaultValue : it->second);
  return it != g_userState.end();
}

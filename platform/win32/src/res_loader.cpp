// The resources of loaded modules: each resource library's script is read once, on first use,
// and kept until the module's last FreeLibrary. LoadString and the FindResource family read
// from here.

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "res_internal.h"
#include "standin/modules.h"

namespace standin::res {
namespace {

// A resource found with FindResource: what LoadResource and LockResource hand out.
struct Found {
  HMODULE module = nullptr;
  std::vector<uint8_t> bytes;
};

struct Cache {
  std::mutex mutex;
  std::map<HMODULE, std::unique_ptr<ResourceSet>> sets;
  std::map<std::string, std::unique_ptr<Found>> found;  // key: module, type and name
};

Cache& TheCache() {
  static Cache c;
  return c;
}

void Forget(HMODULE module) {
  ForgetModuleImages(module);
  ForgetModuleAccelerators(module);
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.sets.erase(module);
  std::string prefix = std::to_string(reinterpret_cast<uintptr_t>(module)) + "|";
  for (auto it = c.found.begin(); it != c.found.end();) {
    if (it->first.compare(0, prefix.size(), prefix) == 0)
      it = c.found.erase(it);
    else
      ++it;
  }
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FindInSet(const ResourceSet& set, LPCSTR type, LPCSTR name, std::vector<uint8_t>* bytes) {
  uintptr_t kind = IS_INTRESOURCE(type) ? reinterpret_cast<uintptr_t>(type) : 0;
  std::string key = ResourceKey(name);
  switch (kind) {
    case 6: {  // RT_STRING: block n holds ids (n - 1) * 16 .. n * 16 - 1
      if (!IS_INTRESOURCE(name)) return false;
      UINT block = static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
      if (block == 0) return false;
      UINT first = (block - 1) * 16;
      auto it = set.strings.lower_bound(first);
      if (it == set.strings.end() || it->first >= first + 16) return false;
      *bytes = StringBlockBytes(set, block);
      return true;
    }
    case 5: {  // RT_DIALOG
      auto it = set.dialogs.find(key);
      if (it == set.dialogs.end()) return false;
      *bytes = DialogBytes(it->second);
      return true;
    }
    case 4: {  // RT_MENU
      auto it = set.menus.find(key);
      if (it == set.menus.end()) return false;
      *bytes = MenuBytes(it->second);
      return true;
    }
    case 9: {  // RT_ACCELERATOR: the table as it is compiled, 8 bytes an entry
      auto it = set.accelerators.find(key);
      if (it == set.accelerators.end()) return false;
      bytes->clear();
      for (size_t i = 0; i < it->second.size(); ++i) {
        const Accelerator& a = it->second[i];
        uint16_t entry[4] = {static_cast<uint16_t>(a.flags | (i + 1 == it->second.size() ? 0x80 : 0)),
                             static_cast<uint16_t>(a.key), static_cast<uint16_t>(a.id), 0};
        const uint8_t* p = reinterpret_cast<const uint8_t*>(entry);
        bytes->insert(bytes->end(), p, p + sizeof entry);
      }
      return true;
    }
    case 2:  // RT_BITMAP, RT_ICON, RT_GROUP_ICON, RT_CURSOR, RT_GROUP_CURSOR: found, without data
      return set.images.count(ImageKey(ImageResource::Bitmap, name)) > 0;
    case 3:
    case 14:
      return set.images.count(ImageKey(ImageResource::Icon, name)) > 0;
    case 1:
    case 12:
      return set.images.count(ImageKey(ImageResource::Cursor, name)) > 0;
    default:
      return false;
  }
}

}  // namespace

const ResourceSet* ResourcesOf(HMODULE module) {
  static std::once_flag hooked;
  std::call_once(hooked, [] { standin::OnModuleFreed(&Forget); });
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.sets.find(module);
    if (it != c.sets.end()) return it->second.get();
  }
  // The module table is asked without this cache's lock: it calls Forget with its own lock held.
  if (!module || !standin::IsResourceModule(module)) return nullptr;
  std::string path = standin::ModuleFilePath(module);
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  auto set = std::make_unique<ResourceSet>(ParseResourceScript(text.str(), FolderOf(path)));
  std::lock_guard<std::mutex> lock(c.mutex);
  auto& slot = c.sets[module];
  if (!slot) slot = std::move(set);
  return slot.get();
}

}  // namespace standin::res

using namespace standin::res;

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const ResourceSet* set = ResourcesOf(instance);
  if (!set) return 0;
  auto it = set->strings.find(id & 0xFFFF);
  // A missing string, like an empty one (which compiled tables cannot hold), loads nothing and
  // leaves the buffer as it was, so the caller's built-in text stays.
  if (it == set->strings.end() || it->second.empty()) return 0;
  size_t n = std::min(it->second.size(), static_cast<size_t>(size - 1));
  memcpy(buffer, it->second.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  const ResourceSet* set = ResourcesOf(module);
  if (!set || !name || !type) return nullptr;
  auto found = std::make_unique<Found>();
  found->module = module;
  if (!FindInSet(*set, type, name, &found->bytes)) return nullptr;
  std::string key =
      std::to_string(reinterpret_cast<uintptr_t>(module)) + "|" +
      (IS_INTRESOURCE(type) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(type)) : ResourceKey(type)) + "|" +
      ResourceKey(name);
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  auto& slot = c.found[key];
  if (!slot) slot = std::move(found);
  return reinterpret_cast<HRSRC>(slot.get());
}

namespace {
Found* Known(const void* handle) {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  for (auto& [key, found] : c.found)
    if (found.get() == handle) return found.get();
  return nullptr;
}
}  // namespace

HGLOBAL LoadResource(HMODULE, HRSRC resource) { return Known(resource) ? static_cast<HGLOBAL>(resource) : nullptr; }

LPVOID LockResource(HGLOBAL resource) {
  Found* f = Known(resource);
  if (!f || f->bytes.empty()) return nullptr;
  return f->bytes.data();
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  Found* f = Known(resource);
  return f ? static_cast<DWORD>(f->bytes.size()) : 0;
}

BOOL FreeResource(HGLOBAL) { return FALSE; }  // resources live as long as their module

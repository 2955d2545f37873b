// Resources in their compiled, binary form: what LockResource hands out for string tables,
// dialogs and menus (texts as UTF-16 from Windows-1250), and LoadMenuIndirect reading a menu
// template back.

#include <cstring>

#include "res_internal.h"
#include "standin/codepage.h"

namespace standin::res {
namespace {

class Writer {
 public:
  std::vector<uint8_t> bytes;
  void Word(uint16_t v) { Raw(&v, 2); }
  void Dword(uint32_t v) { Raw(&v, 4); }
  void Short(int v) { Word(static_cast<uint16_t>(static_cast<int16_t>(v))); }
  void Align4() {
    while (bytes.size() % 4) bytes.push_back(0);
  }
  // A text as UTF-16, with its terminating zero.
  void Text(const std::string& text) {
    for (char c : text) Word(static_cast<uint16_t>(ByteToCodePoint(static_cast<unsigned char>(c), CP_1250)));
    Word(0);
  }
  // A name or ordinal: "" is none, "#123" the ordinal 123, anything else the text.
  void NameOrOrdinal(const std::string& name) {
    if (name.empty()) {
      Word(0);
    } else if (name[0] == '#' && name.size() > 1 && strspn(name.c_str() + 1, "0123456789") == name.size() - 1) {
      Word(0xFFFF);
      Word(static_cast<uint16_t>(strtoul(name.c_str() + 1, nullptr, 10)));
    } else {
      Text(name);
    }
  }

 private:
  void Raw(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
};

// The predefined control classes travel as ordinals.
std::string ClassOrdinal(const std::string& cls) {
  static const std::pair<const char*, int> kClasses[] = {{"BUTTON", 0x80},  {"EDIT", 0x81},      {"STATIC", 0x82},
                                                         {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
  for (auto& [name, ordinal] : kClasses)
    if (cls == name) return "#" + std::to_string(ordinal);
  return cls;
}

void MenuLevel(Writer& w, const std::vector<MenuItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    uint16_t option = static_cast<uint16_t>(item.flags & ~static_cast<UINT>(MF_SEPARATOR));
    if (i + 1 == items.size()) option |= MF_END;
    w.Word(option);
    if (!(item.flags & MF_POPUP)) w.Word(static_cast<uint16_t>(item.id));
    w.Text(item.text);
    if (item.flags & MF_POPUP) MenuLevel(w, item.items);
  }
}

class Reader {
 public:
  Reader(const uint8_t* p, size_t limit) : p_(p), limit_(limit) {}
  bool Word(uint16_t* v) {
    if (at_ + 2 > limit_) return false;
    memcpy(v, p_ + at_, 2);
    at_ += 2;
    return true;
  }
  bool Text(std::string* out) {
    out->clear();
    for (;;) {
      uint16_t c;
      if (!Word(&c)) return false;
      if (!c) return true;
      int b = CodePointToByte(c, CP_1250);
      *out += static_cast<char>(b < 0 ? '?' : b);
    }
  }

 private:
  const uint8_t* p_;
  size_t limit_;
  size_t at_ = 0;
};

// Reads one level of a standard menu template into a menu; false when the template ends early.
bool ReadLevel(Reader& r, HMENU menu, int depth) {
  if (depth > 16) return false;
  for (;;) {
    uint16_t option, id = 0;
    std::string text;
    if (!r.Word(&option)) return false;
    bool popup = (option & MF_POPUP) != 0;
    if (!popup && !r.Word(&id)) return false;
    if (!r.Text(&text)) return false;
    UINT flags = option & ~static_cast<UINT>(MF_END | MF_POPUP);
    if (popup) {
      HMENU sub = CreatePopupMenu();
      if (!ReadLevel(r, sub, depth + 1)) {
        DestroyMenu(sub);
        return false;
      }
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
    } else if (id == 0 && text.empty()) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuA(menu, flags, id, text.c_str());
    }
    if (option & MF_END) return true;
  }
}

}  // namespace

std::vector<uint8_t> StringBlockBytes(const ResourceSet& set, UINT block) {
  Writer w;
  for (UINT i = 0; i < 16; ++i) {
    auto it = set.strings.find((block - 1) * 16 + i);
    const std::string text = it == set.strings.end() ? std::string() : it->second;
    w.Word(static_cast<uint16_t>(text.size()));
    for (char c : text) w.Word(static_cast<uint16_t>(ByteToCodePoint(static_cast<unsigned char>(c), CP_1250)));
  }
  return w.bytes;
}

std::vector<uint8_t> DialogBytes(const DialogTemplate& d) {
  Writer w;
  w.Word(1);       // dlgVer
  w.Word(0xFFFF);  // signature of DLGTEMPLATEEX
  w.Dword(0);      // help id
  w.Dword(d.exStyle);
  w.Dword(d.style);
  w.Word(static_cast<uint16_t>(d.items.size()));
  w.Short(d.x);
  w.Short(d.y);
  w.Short(d.cx);
  w.Short(d.cy);
  w.NameOrOrdinal(d.menu);
  w.NameOrOrdinal(d.className);
  w.Text(d.caption);
  long setFont = 0;
  BuiltInSymbol("DS_SETFONT", &setFont);
  if (d.style & static_cast<DWORD>(setFont)) {
    w.Word(static_cast<uint16_t>(d.fontSize));
    w.Word(FW_NORMAL);
    w.Word(0);  // italic, charset
    w.Text(d.fontName);
  }
  for (const DialogItem& item : d.items) {
    w.Align4();
    w.Dword(0);  // help id
    w.Dword(item.exStyle);
    w.Dword(item.style);
    w.Short(item.x);
    w.Short(item.y);
    w.Short(item.cx);
    w.Short(item.cy);
    w.Dword(static_cast<uint32_t>(item.id));
    w.NameOrOrdinal(ClassOrdinal(item.className));
    w.NameOrOrdinal(item.text);
    w.Word(0);  // no creation data
  }
  return w.bytes;
}

std::vector<uint8_t> MenuBytes(const MenuTemplate& menu) {
  Writer w;
  w.Word(0);  // versionNumber
  w.Word(0);  // offset
  MenuLevel(w, menu.items);
  return w.bytes;
}

}  // namespace standin::res

HMENU LoadMenuIndirectA(const MENUTEMPLATEA* menuTemplate) {
  if (!menuTemplate) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(menuTemplate);
  MENUITEMTEMPLATEHEADER header;
  memcpy(&header, p, sizeof header);
  if (header.versionNumber != 0) return nullptr;  // only the standard format
  // The template carries no length; a menu of a few thousand items is far beyond any real one.
  standin::res::Reader r(p + sizeof header + header.offset, 1 << 20);
  HMENU menu = CreateMenu();
  if (!standin::res::ReadLevel(r, menu, 0)) {
    DestroyMenu(menu);
    return nullptr;
  }
  return menu;
}

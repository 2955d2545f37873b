// Binary dialog templates as Windows lays them out in memory (DLGTEMPLATE and DLGTEMPLATEEX
// with their items), read into the parsed template form the dialog manager builds from. Texts
// are UTF-16 in the template and Windows-1250 here; an ordinal (0xFFFF and a number) becomes
// "#number", as resource names are written.

#include <cstring>

#include "dlg_internal.h"
#include "standin/codepage.h"

namespace standin::dlg {
namespace {

class Reader {
 public:
  explicit Reader(const BYTE* p) : base_(p), p_(p) {}
  WORD Word() {
    WORD w;
    memcpy(&w, p_, 2);
    p_ += 2;
    return w;
  }
  DWORD Dword() {
    DWORD d;
    memcpy(&d, p_, 4);
    p_ += 4;
    return d;
  }
  short Short() { return static_cast<short>(Word()); }
  BYTE Byte() { return *p_++; }
  void AlignDword() {
    size_t off = static_cast<size_t>(p_ - base_);
    p_ += (4 - off % 4) % 4;
  }
  void Skip(size_t n) { p_ += n; }
  // A zero-terminated UTF-16 text, as Windows-1250.
  std::string Text() {
    std::string utf8;
    for (;;) {
      char32_t c = Word();
      if (!c) break;
      if (c >= 0xD800 && c < 0xDC00) c = 0x10000 + ((c - 0xD800) << 10) + (Word() - 0xDC00);
      AppendUtf8(utf8, c);
    }
    return FromUtf8(utf8, CP_1250);
  }
  // A name or ordinal field: none, 0xFFFF + ordinal, or a text.
  std::string NameOrOrdinal() {
    WORD first;
    memcpy(&first, p_, 2);
    if (first == 0) {
      p_ += 2;
      return std::string();
    }
    if (first == 0xFFFF) {
      p_ += 2;
      return "#" + std::to_string(Word());
    }
    return Text();
  }

 private:
  const BYTE* base_;
  const BYTE* p_;
};

}  // namespace

bool ParseBinaryTemplate(const void* data, res::DialogTemplate* out) {
  if (!data || !out) return false;
  Reader r(static_cast<const BYTE*>(data));
  WORD ver, sig;
  memcpy(&ver, data, 2);
  memcpy(&sig, static_cast<const BYTE*>(data) + 2, 2);
  bool ex = ver == 1 && sig == 0xFFFF;
  res::DialogTemplate t;
  int count;
  if (ex) {
    r.Skip(4);
    r.Dword();  // help id
    t.exStyle = r.Dword();
    t.style = r.Dword();
  } else {
    t.style = r.Dword();
    t.exStyle = r.Dword();
  }
  count = r.Word();
  t.x = r.Short();
  t.y = r.Short();
  t.cx = r.Short();
  t.cy = r.Short();
  t.menu = r.NameOrOrdinal();
  t.className = r.NameOrOrdinal();
  t.caption = r.Text();
  if (t.style & DS_SETFONT) {
    t.fontSize = r.Word();
    if (ex) {
      r.Word();  // weight
      r.Byte();  // italic
      r.Byte();  // character set
    }
    t.fontName = r.Text();
  }
  for (int i = 0; i < count; ++i) {
    r.AlignDword();
    res::DialogItem item;
    if (ex) {
      r.Dword();  // help id
      item.exStyle = r.Dword();
      item.style = r.Dword();
    } else {
      item.style = r.Dword();
      item.exStyle = r.Dword();
    }
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = ex ? static_cast<int>(r.Dword()) : static_cast<int>(static_cast<short>(r.Word()));
    item.className = r.NameOrOrdinal();
    item.text = r.NameOrOrdinal();
    WORD extra = r.Word();
    r.Skip(extra);
    t.items.push_back(std::move(item));
  }
  *out = std::move(t);
  return true;
}

}  // namespace standin::dlg

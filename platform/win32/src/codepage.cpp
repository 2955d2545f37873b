#include "standin/codepage.h"

#include <iconv.h>

#include <array>
#include <mutex>
#include <unordered_map>

namespace standin {
namespace {

struct SingleByteTable {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
};

const char* IconvName(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_1250: return "CP1250";
    case CP_1251: return "CP1251";
    case CP_1253: return "CP1253";
    case CP_OEMCP:
    case CP_852: return "CP852";
    default: return nullptr;
  }
}

// The upper half of each page is read once through iconv, one byte at a time, into UTF-32.
SingleByteTable BuildTable(const char* name) {
  SingleByteTable t;
  for (int b = 0; b < 128; ++b) t.toUnicode[b] = static_cast<char32_t>(b);
  iconv_t cd = iconv_open("UTF-32LE", name);
  for (int b = 128; b < 256; ++b) {
    char32_t cp = 0xFFFD;
    if (cd != (iconv_t)-1) {
      char in = static_cast<char>(b);
      char* inp = &in;
      size_t inLeft = 1;
      unsigned char out[4];
      char* outp = reinterpret_cast<char*>(out);
      size_t outLeft = 4;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != (size_t)-1 && outLeft == 0)
        cp = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
    }
    t.toUnicode[b] = cp;
  }
  if (cd != (iconv_t)-1) iconv_close(cd);
  for (int b = 255; b >= 0; --b)
    if (t.toUnicode[b] != 0xFFFD) t.fromUnicode[t.toUnicode[b]] = static_cast<unsigned char>(b);
  return t;
}

const SingleByteTable* Table(UINT codePage) {
  static std::once_flag once;
  static SingleByteTable t1250, t1251, t1253, t852;
  std::call_once(once, [] {
    t1250 = BuildTable("CP1250");
    t1251 = BuildTable("CP1251");
    t1253 = BuildTable("CP1253");
    t852 = BuildTable("CP852");
  });
  switch (codePage) {
    case CP_ACP:
    case CP_1250: return &t1250;
    case CP_1251: return &t1251;
    case CP_1253: return &t1253;
    case CP_OEMCP:
    case CP_852: return &t852;
    default: return nullptr;
  }
}

}  // namespace

// Decodes one UTF-8 sequence at s[i], strictly: overlong forms, surrogates and values past
// U+10FFFF are malformed. A malformed sequence yields U+FFFD and advances by one byte.
bool DecodeUtf8(const unsigned char* s, size_t n, size_t& i, char32_t& cp) {
  unsigned char c = s[i];
  if (c < 0x80) {
    cp = c;
    ++i;
    return true;
  }
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra > 0) {
    char32_t v = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra && ok; ++k) {
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80) ok = false;
      else v = (v << 6) | (s[i + k] & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (ok && v >= kMin[extra] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
      cp = v;
      i += static_cast<size_t>(extra) + 1;
      return true;
    }
  }
  cp = 0xFFFD;
  ++i;
  return false;
}

// One code point as UTF-8: a lead byte that tells the length, then six bits per byte.
void AppendUtf8(std::string& out, char32_t cp) {
  static const unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  int extra = cp < 0x80 ? 0 : cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  out += static_cast<char>(kLead[extra] | (cp >> (6 * extra)));
  for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

bool IsKnownCodePage(UINT codePage) { return IconvName(codePage) != nullptr; }

char32_t ByteToCodePoint(unsigned char byte, UINT codePage) {
  const SingleByteTable* t = Table(codePage);
  return t ? t->toUnicode[byte] : 0xFFFD;
}

namespace {
int CodePointToTableByte(char32_t cp, const SingleByteTable* t) {
  if (!t) return -1;
  if (cp < 0x80) return static_cast<int>(cp);
  auto it = t->fromUnicode.find(cp);
  return it == t->fromUnicode.end() ? -1 : it->second;
}
}  // namespace

int CodePointToByte(char32_t cp, UINT codePage) { return CodePointToTableByte(cp, Table(codePage)); }

std::string ToUtf8(std::string_view text, UINT codePage) {
  const SingleByteTable* t = Table(codePage);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80 || !t) {
      out += ch;
    } else {
      AppendUtf8(out, t->toUnicode[b]);
    }
  }
  return out;
}

// The code page's table is found once for the whole text (names of a folder listing come here
// one by one, each letter of them).
std::string FromUtf8(std::string_view utf8, UINT codePage) {
  const SingleByteTable* table = Table(codePage);
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  while (i < utf8.size()) {
    char32_t cp;
    DecodeUtf8(bytes, utf8.size(), i, cp);
    int b = CodePointToTableByte(cp, table);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

unsigned char UpperCp1250(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 32);
  if (byte < 0x80) return byte;
  // Windows-1250 keeps most accented capitals 0x20 below their small letters (0xE0..0xFE to
  // 0xC0..0xDE, 0x9A..0x9F to 0x8A..0x8F), with a few letters placed apart.
  static const std::array<unsigned char, 256> upper = [] {
    std::array<unsigned char, 256> u{};
    for (int b = 0; b < 256; ++b) u[b] = static_cast<unsigned char>(b);
    for (int b = 0xE0; b <= 0xFE; ++b)
      if (b != 0xF7) u[b] = static_cast<unsigned char>(b - 0x20);
    for (int b : {0x9A, 0x9C, 0x9D, 0x9E, 0x9F}) u[b] = static_cast<unsigned char>(b - 0x10);
    u[0xB3] = 0xA3;  // l with stroke
    u[0xB9] = 0xA5;  // a with ogonek
    u[0xBA] = 0xAA;  // s with cedilla
    u[0xBE] = 0xBC;  // l with caron
    u[0xBF] = 0xAF;  // z with dot above
    return u;
  }();
  return upper[byte];
}

}  // namespace standin

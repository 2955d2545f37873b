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
  static SingleByteTable t1250, t1251, t852;
  std::call_once(once, [] {
    t1250 = BuildTable("CP1250");
    t1251 = BuildTable("CP1251");
    t852 = BuildTable("CP852");
  });
  switch (codePage) {
    case CP_ACP:
    case CP_1250: return &t1250;
    case CP_1251: return &t1251;
    case CP_OEMCP:
    case CP_852: return &t852;
    default: return nullptr;
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; malformed bytes decode as U+FFFD, one byte each.
char32_t NextUtf8(std::string_view text, size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + extra > text.size()) return 0xFFFD;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    unsigned char n = static_cast<unsigned char>(text[i + k]);
    if ((n & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (n & 0x3F);
  }
  i += extra;
  return cp;
}

}  // namespace

bool IsKnownCodePage(UINT codePage) { return IconvName(codePage) != nullptr; }

char32_t ByteToCodePoint(unsigned char byte, UINT codePage) {
  const SingleByteTable* t = Table(codePage);
  return t ? t->toUnicode[byte] : 0xFFFD;
}

int CodePointToByte(char32_t cp, UINT codePage) {
  const SingleByteTable* t = Table(codePage);
  if (!t) return -1;
  if (cp < 0x80) return static_cast<int>(cp);
  auto it = t->fromUnicode.find(cp);
  return it == t->fromUnicode.end() ? -1 : it->second;
}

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

std::string FromUtf8(std::string_view utf8, UINT codePage) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = NextUtf8(utf8, i);
    int b = CodePointToByte(cp, codePage);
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
    u[0xBE] = 0xBC;  // l with caron
    u[0xBF] = 0xAF;  // z with dot above
    return u;
  }();
  return upper[byte];
}

}  // namespace standin

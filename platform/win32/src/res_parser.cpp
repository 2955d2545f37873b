// The resource script reader: a small subset of the Windows resource-script syntax.
//
// The text is cut into tokens first (comments dropped, #define kept, other preprocessor lines
// ignored, strings unescaped byte for byte), then read statement by statement. A statement
// that cannot be read is reported with its line number and skipped to the end of its line (a
// resource whose header is broken, with its whole block); the rest of the script is read on.

#include <stdint.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "res_internal.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

namespace standin::res {
namespace {

struct Token {
  enum Kind { Ident, Number, String, Punct, End } kind = End;
  std::string text;  // identifier, string bytes, punctuation
  long number = 0;
  int line = 0;
};

struct ParseError {
  int line;
  std::string message;
};

bool IsIdentStart(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// ---- Tokens ----

class Lexer {
 public:
  Lexer(const std::string& text, std::map<std::string, std::vector<Token>>& defines, std::vector<std::string>& errors)
      : s_(text), defines_(defines), errors_(errors) {}

  std::vector<Token> Run() {
    std::vector<Token> out;
    bool lineStart = true;
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n') {
        ++line_;
        ++i_;
        lineStart = true;
        continue;
      }
      if (isspace(static_cast<unsigned char>(c))) {
        ++i_;
        continue;
      }
      if (c == '/' && Peek(1) == '/') {
        SkipLine();
        continue;
      }
      if (c == '/' && Peek(1) == '*') {
        SkipBlockComment();
        continue;
      }
      if (c == '#' && lineStart) {
        Preprocessor();
        continue;
      }
      lineStart = false;
      if (c == '"' || ((c == 'L' || c == 'l') && Peek(1) == '"')) {
        if (c != '"') ++i_;
        out.push_back(StringToken());
        continue;
      }
      if (isdigit(static_cast<unsigned char>(c))) {
        out.push_back(NumberToken());
        continue;
      }
      if (IsIdentStart(c)) {
        Token t{Token::Ident, "", 0, line_};
        while (i_ < s_.size() && IsIdentChar(s_[i_])) t.text += s_[i_++];
        out.push_back(t);
        continue;
      }
      out.push_back(Token{Token::Punct, std::string(1, c), 0, line_});
      ++i_;
    }
    out.push_back(Token{Token::End, "", 0, line_});
    return out;
  }

 private:
  char Peek(size_t ahead) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : 0; }

  void SkipLine() {
    while (i_ < s_.size() && s_[i_] != '\n') ++i_;
  }

  void SkipBlockComment() {
    i_ += 2;
    while (i_ < s_.size() && !(s_[i_] == '*' && Peek(1) == '/')) {
      if (s_[i_] == '\n') ++line_;
      ++i_;
    }
    i_ = std::min(s_.size(), i_ + 2);
  }

  // #define NAME value: the value's tokens are kept and read where the name is used. Every
  // other directive (#include of the Windows headers, #pragma, #if ...) is ignored.
  void Preprocessor() {
    size_t start = i_;
    // A directive ends at the end of its line unless the line ends with a backslash.
    std::string directive;
    while (i_ < s_.size() && s_[i_] != '\n') {
      if (s_[i_] == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n'))) {
        i_ += Peek(1) == '\r' ? 3 : 2;
        ++line_;
        directive += ' ';
        continue;
      }
      directive += s_[i_++];
    }
    (void)start;
    size_t p = 1;
    while (p < directive.size() && isspace(static_cast<unsigned char>(directive[p]))) ++p;
    size_t w = p;
    while (w < directive.size() && IsIdentChar(directive[w])) ++w;
    std::string word = directive.substr(p, w - p);
    if (word != "define" && word != "undef") return;
    size_t n = w;
    while (n < directive.size() && isspace(static_cast<unsigned char>(directive[n]))) ++n;
    size_t e = n;
    while (e < directive.size() && IsIdentChar(directive[e])) ++e;
    std::string name = directive.substr(n, e - n);
    if (name.empty() || !IsIdentStart(name[0])) {
      errors_.push_back("line " + std::to_string(line_) + ": #" + word + " without a name");
      return;
    }
    if (word == "undef") {
      defines_.erase(name);
      return;
    }
    if (e < directive.size() && directive[e] == '(') return;  // macros with arguments are not used by scripts
    std::map<std::string, std::vector<Token>> none;
    std::vector<std::string> errors;
    std::string value = directive.substr(e);
    Lexer inner(value, none, errors);
    inner.line_ = line_;
    std::vector<Token> tokens = inner.Run();
    tokens.pop_back();  // End
    for (Token& t : tokens) t.line = line_;
    defines_[name] = tokens;
  }

  Token StringToken() {
    Token t{Token::String, "", 0, line_};
    ++i_;  // opening quote
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n') {
        errors_.push_back("line " + std::to_string(line_) + ": string without its closing quote");
        return t;
      }
      if (c == '"') {
        if (Peek(1) == '"') {  // "" is a quote inside the text
          t.text += '"';
          i_ += 2;
          continue;
        }
        ++i_;
        return t;
      }
      if (c == '\\' && i_ + 1 < s_.size()) {
        char e = s_[i_ + 1];
        i_ += 2;
        switch (e) {
          case 'n':
            t.text += '\n';
            break;
          case 't':
            t.text += '\t';
            break;
          case 'r':
            t.text += '\r';
            break;
          case 'a':
            t.text += '\b';
            break;  // right-aligns the rest of a menu text
          case '\\':
            t.text += '\\';
            break;
          case '"':
            t.text += '"';
            break;
          case 'x':
          case 'X': {
            int v = 0, digits = 0;
            while (digits < 2 && i_ < s_.size() && isxdigit(static_cast<unsigned char>(s_[i_]))) {
              v = v * 16 + (isdigit(static_cast<unsigned char>(s_[i_])) ? s_[i_] - '0' : (tolower(s_[i_]) - 'a' + 10));
              ++i_, ++digits;
            }
            t.text += static_cast<char>(v);
            break;
          }
          default:
            if (e >= '0' && e <= '7') {
              int v = e - '0', digits = 1;
              while (digits < 3 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7')
                v = v * 8 + (s_[i_++] - '0'), ++digits;
              t.text += static_cast<char>(v);
            } else {
              t.text += '\\';
              t.text += e;
            }
        }
        continue;
      }
      t.text += c;
      ++i_;
    }
    errors_.push_back("line " + std::to_string(line_) + ": string without its closing quote");
    return t;
  }

  Token NumberToken() {
    Token t{Token::Number, "", 0, line_};
    unsigned long v = 0;
    if (s_[i_] == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
      i_ += 2;
      while (i_ < s_.size() && isxdigit(static_cast<unsigned char>(s_[i_]))) {
        char c = s_[i_++];
        v = v * 16 +
            static_cast<unsigned long>(isdigit(static_cast<unsigned char>(c)) ? c - '0' : tolower(c) - 'a' + 10);
      }
    } else {
      while (i_ < s_.size() && isdigit(static_cast<unsigned char>(s_[i_])))
        v = v * 10 + static_cast<unsigned long>(s_[i_++] - '0');
    }
    while (i_ < s_.size() && (s_[i_] == 'L' || s_[i_] == 'l' || s_[i_] == 'U' || s_[i_] == 'u')) ++i_;
    t.number = static_cast<long>(v);
    return t;
  }

  const std::string& s_;
  size_t i_ = 0;
  int line_ = 1;
  std::map<std::string, std::vector<Token>>& defines_;
  std::vector<std::string>& errors_;
};

// ---- Statements ----

// A style value: the bits set and, with NOT, the bits taken off the statement's default style.
struct Style {
  DWORD set = 0;
  DWORD clear = 0;
  DWORD Apply(DWORD defaults) const { return (defaults & ~clear) | set; }
};

// A style's value from the table of names scripts use.
DWORD S(const char* name) {
  long v = 0;
  BuiltInSymbol(name, &v);
  return static_cast<DWORD>(v);
}

bool IsMemoryOption(const std::string& w) {
  static const char* const kOptions[] = {"DISCARDABLE", "MOVEABLE",   "FIXED",  "PURE",     "IMPURE",
                                         "PRELOAD",     "LOADONCALL", "SHARED", "NONSHARED"};
  for (const char* o : kOptions)
    if (w == o) return true;
  return false;
}

bool IsSkippedType(const std::string& w) {
  static const char* const kTypes[] = {"VERSIONINFO", "RCDATA", "AVI",     "TEXTINCLUDE",  "DESIGNINFO",
                                       "TOOLBAR",     "HTML",   "FONT",    "MESSAGETABLE", "DLGINIT",
                                       "PNG",         "WAVE",   "MANIFEST"};
  for (const char* t : kTypes)
    if (w == t) return true;
  return false;
}

std::string UpperClass(const std::string& name) {
  static const char* const kClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
  std::string up;
  for (char c : name) up += static_cast<char>(toupper(static_cast<unsigned char>(c)));
  for (const char* k : kClasses)
    if (up == k) return up;
  return name;
}

class Parser {
 public:
  Parser(std::vector<Token> tokens, std::map<std::string, std::vector<Token>>& defines, ResourceSet& out)
      : t_(std::move(tokens)), defines_(defines), out_(out) {}

  void Run() {
    while (Cur().kind != Token::End) {
      int line = Cur().line;
      size_t start = p_;
      try {
        TopLevel();
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});
        SkipLine(e.line);
        // A resource whose header broke takes its block with it.
        if (IsBegin(Cur())) SkipBlock();
      }
      if (p_ == start) {  // never stall
        Report(ParseError{line, "unexpected \"" + Cur().text + "\""});
        SkipLine(line);
      }
    }
  }

 private:
  DWORD explicitKind_ = 0;  // style bits the last control statement gave itself
  // ---- Token access ----
  const Token& Cur() const { return t_[p_]; }
  const Token& Next() const { return t_[std::min(p_ + 1, t_.size() - 1)]; }
  void Advance() {
    if (p_ + 1 < t_.size()) ++p_;
  }
  bool IsPunct(const Token& t, char c) const { return t.kind == Token::Punct && t.text.size() == 1 && t.text[0] == c; }
  bool IsWord(const Token& t, const char* w) const { return t.kind == Token::Ident && t.text == w; }
  bool IsBegin(const Token& t) const { return IsWord(t, "BEGIN") || IsPunct(t, '{'); }
  bool IsEndOfBlock(const Token& t) const { return IsWord(t, "END") || IsPunct(t, '}'); }
  [[noreturn]] void Fail(const std::string& message) const { throw ParseError{Cur().line, message}; }
  void Report(const ParseError& e) { out_.errors.push_back("line " + std::to_string(e.line) + ": " + e.message); }

  bool Accept(char c) {
    if (!IsPunct(Cur(), c)) return false;
    Advance();
    return true;
  }
  void Expect(char c, const char* what) {
    if (!Accept(c)) Fail(std::string("expected ") + what);
  }
  void ExpectBegin() {
    if (!IsBegin(Cur())) Fail("expected BEGIN");
    Advance();
  }
  void SkipLine(int line) {
    while (Cur().kind != Token::End && Cur().line == line) Advance();
  }
  // Skips a BEGIN ... END block with the blocks inside it.
  void SkipBlock() {
    int depth = 0;
    do {
      if (IsBegin(Cur()))
        ++depth;
      else if (IsEndOfBlock(Cur()))
        --depth;
      Advance();
    } while (depth > 0 && Cur().kind != Token::End);
  }

  // ---- Expressions ----
  Style Expression(int depth = 0) {
    Style s = Term(depth);
    for (;;) {
      if (Accept('|')) {
        Style r = Term(depth);
        s.set |= r.set;
        s.clear |= r.clear;
      } else if (Accept('+')) {
        s.set += Term(depth).set;
      } else if (Accept('-')) {
        s.set -= Term(depth).set;
      } else {
        return s;
      }
    }
  }

  Style Term(int depth) {
    if (IsWord(Cur(), "NOT")) {
      Advance();
      Style s;
      s.clear = Term(depth).set;
      return s;
    }
    // A negated value wraps in the 32 bits of a style or id ("- WS_POPUP" is 0x80000000 again).
    if (Accept('-')) return Style{0u - Term(depth).set, 0};
    if (Accept('~')) return Style{~Term(depth).set, 0};
    if (Accept('(')) {
      Style s = Expression(depth);
      Expect(')', "')'");
      return s;
    }
    const Token& t = Cur();
    if (t.kind == Token::Number) {
      Advance();
      return Style{static_cast<DWORD>(t.number), 0};
    }
    if (t.kind == Token::Ident) {
      long v;
      if (Symbol(t.text, &v, depth)) {
        Advance();
        return Style{static_cast<DWORD>(v), 0};
      }
      Fail("unknown name " + t.text);
    }
    Fail("expected a number");
  }

  // Value of a defined or built-in name.
  bool Symbol(const std::string& name, long* value, int depth) {
    auto it = defines_.find(name);
    if (it != defines_.end()) {
      if (depth > 16 || it->second.empty()) return false;
      Parser inner(it->second, defines_, scratch_);
      inner.t_.push_back(Token{Token::End, "", 0, it->second.front().line});
      Style s = inner.Expression(depth + 1);
      if (inner.Cur().kind != Token::End) return false;
      *value = static_cast<long>(s.set);
      return true;
    }
    return BuiltInSymbol(name, value);
  }

  long Number() { return static_cast<long>(Expression().set); }

  // A position or size in dialog units, and a font's point size: a compiled dialog template
  // keeps them in 16-bit fields, so a value that does not fit one is refused.
  int DialogUnits() { return Bounded(-32768, 32767, "dialog units"); }
  int PointSize() { return Bounded(0, 65535, "font size"); }
  int Bounded(long low, long high, const char* what) {
    const int line = Cur().line;  // the value's own line, not that of the token after it
    const long v = Number();
    if (v < low || v > high) throw ParseError{line, std::string(what) + " out of range: " + std::to_string(v)};
    return static_cast<int>(v);
  }

  // A text argument: a string, or a number or name written for it ("#123").
  std::string Text() {
    if (Cur().kind == Token::String) {
      std::string s = Cur().text;
      Advance();
      return s;
    }
    long v;
    if (Cur().kind == Token::Ident && !Symbol(Cur().text, &v, 0)) {  // an icon named without quotes
      std::string s = Cur().text;
      Advance();
      return s;
    }
    return "#" + std::to_string(Number());
  }

  // A resource name: a number, a defined name (its number) or a text.
  std::string Name() {
    const Token& t = Cur();
    if (t.kind == Token::Number) {
      Advance();
      return "#" + std::to_string(t.number);
    }
    if (t.kind == Token::String) {
      Advance();
      return t.text;
    }
    if (t.kind == Token::Ident) {
      long v;
      if (defines_.count(t.text) && Symbol(t.text, &v, 0)) {
        Advance();
        return "#" + std::to_string(v);
      }
      Advance();
      return t.text;
    }
    Fail("expected a resource name");
  }

  // The option lines a block may have before its BEGIN (LANGUAGE, CHARACTERISTICS, VERSION).
  void BlockStart() {
    while (IsWord(Cur(), "LANGUAGE") || IsWord(Cur(), "CHARACTERISTICS") || IsWord(Cur(), "VERSION"))
      SkipLine(Cur().line);
    ExpectBegin();
  }

  void SkipMemoryOptions() {
    while (Cur().kind == Token::Ident && IsMemoryOption(Cur().text)) Advance();
  }

  // ---- Top level ----
  void TopLevel() {
    const Token& t = Cur();
    if (IsWord(t, "STRINGTABLE")) {
      Advance();
      StringTable();
      return;
    }
    if (IsWord(t, "LANGUAGE") || IsWord(t, "CHARACTERISTICS") || IsWord(t, "VERSION")) {
      int line = t.line;
      Advance();
      SkipLine(line);
      return;
    }
    int line = t.line;
    std::string name = Name();
    if (Cur().kind != Token::Ident && Cur().kind != Token::Number && Cur().kind != Token::String)
      Fail("expected a resource type after " + name);
    std::string type = Cur().kind == Token::Number ? "#" + std::to_string(Cur().number) : Cur().text;
    Advance();
    SkipMemoryOptions();
    if (type == "MENU" || type == "MENUEX") {
      Menu(name, type == "MENUEX");
    } else if (type == "DIALOG" || type == "DIALOGEX") {
      Dialog(name, type == "DIALOGEX");
    } else if (type == "BITMAP") {
      Image(name, ImageResource::Bitmap, line);
    } else if (type == "ICON") {
      Image(name, ImageResource::Icon, line);
    } else if (type == "CURSOR") {
      Image(name, ImageResource::Cursor, line);
    } else if (type == "ACCELERATORS") {
      Accelerators(name);
    } else {
      // Skipped: a resource in a file named on its line, or one written as a block (a known
      // type may have option lines before its block). An unknown type is reported, and only
      // its line and a block right after it are skipped.
      bool known = IsSkippedType(type);
      if (!known) Report(ParseError{line, "unknown resource type " + type});
      bool inFile = Cur().kind == Token::String && Cur().line == line;
      SkipLine(line);
      if (inFile) return;
      if (known)
        while (Cur().kind != Token::End && !IsBegin(Cur())) Advance();
      if (IsBegin(Cur())) SkipBlock();
    }
  }

  void StringTable() {
    SkipMemoryOptions();
    BlockStart();
    while (!IsEndOfBlock(Cur())) {
      if (Cur().kind == Token::End) Fail("STRINGTABLE without END");
      int line = Cur().line;
      try {
        UINT id = static_cast<UINT>(Number()) & 0xFFFF;
        Accept(',');
        if (Cur().kind != Token::String) Fail("expected the string of id " + std::to_string(id));
        std::string text = Cur().text;
        Advance();
        if (out_.strings.count(id)) Report(ParseError{line, "string " + std::to_string(id) + " given twice"});
        out_.strings[id] = text;
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});  // at the statement's first line
        SkipLine(e.line);
      }
    }
    Advance();
  }

  // ---- Menus ----
  void Menu(const std::string& name, bool extended) {
    MenuTemplate m;
    m.name = name;
    BlockStart();
    MenuItems(m.items, extended);
    out_.menus[ResourceKey(name.c_str())] = m;
  }

  UINT MenuOptions() {
    static const std::pair<const char*, UINT> kOptions[] = {
        {"GRAYED", MF_GRAYED},       {"INACTIVE", MF_DISABLED},
        {"CHECKED", MF_CHECKED},     {"MENUBARBREAK", MF_MENUBARBREAK},
        {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP},
        {"OWNERDRAW", MF_OWNERDRAW}};
    UINT flags = 0;
    for (;;) {
      if (IsPunct(Cur(), ',') || IsPunct(Cur(), '|')) {
        bool option = false;
        for (auto& o : kOptions) option = option || IsWord(Next(), o.first);
        if (!option) return flags;
        Advance();
        continue;
      }
      bool found = false;
      for (auto& o : kOptions) {
        if (IsWord(Cur(), o.first)) {
          flags |= o.second;
          found = true;
        }
      }
      if (!found) return flags;
      Advance();
    }
  }

  void MenuItems(std::vector<MenuItem>& items, bool extended) {
    while (!IsEndOfBlock(Cur())) {
      if (Cur().kind == Token::End) Fail("menu without END");
      int line = Cur().line;
      try {
        MenuItem item;
        if (IsWord(Cur(), "MENUITEM")) {
          Advance();
          if (IsWord(Cur(), "SEPARATOR")) {
            Advance();
            item.flags = MF_SEPARATOR;
          } else if (extended) {
            ExtendedItem(item, false);
          } else {
            item.text = Text();
            Expect(',', "',' and the command id");
            item.id = static_cast<UINT>(Number()) & 0xFFFF;
            item.flags = MenuOptions();
          }
          items.push_back(item);
        } else if (IsWord(Cur(), "POPUP")) {
          Advance();
          if (extended) {
            ExtendedItem(item, true);
          } else {
            item.text = Text();
            item.flags = MenuOptions();
          }
          item.flags |= MF_POPUP;
          ExpectBegin();
          MenuItems(item.items, extended);
          items.push_back(item);
        } else {
          Fail("expected MENUITEM or POPUP");
        }
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});
        SkipLine(e.line);
        if (IsBegin(Cur())) SkipBlock();
      }
    }
    Advance();
  }

  // MENUEX: MENUITEM "text" [, id [, type [, state]]] and POPUP "text" [, id [, type [, state
  // [, help id]]]]; an empty part keeps its default.
  void ExtendedItem(MenuItem& item, bool popup) {
    item.text = Text();
    long parts[4] = {0, 0, 0, 0};
    for (int i = 0; i < (popup ? 4 : 3) && Accept(','); ++i) {
      if (IsPunct(Cur(), ',')) continue;
      parts[i] = Number();
    }
    item.id = static_cast<UINT>(parts[0]);
    item.flags = static_cast<UINT>(parts[1]) | static_cast<UINT>(parts[2]);
  }

  // ---- Dialogs ----
  bool IsDialogStatement(const Token& t) const {
    for (const char* w :
         {"STYLE", "EXSTYLE", "CAPTION", "MENU", "CLASS", "FONT", "LANGUAGE", "CHARACTERISTICS", "VERSION"})
      if (IsWord(t, w)) return true;
    return false;
  }

  void Dialog(const std::string& name, bool extended) {
    DialogTemplate d;
    d.name = name;
    // A broken header is reported; the dialog's statements are still read past, and the dialog
    // is left out.
    bool broken = false;
    int headerLine = Cur().line;
    try {
      d.x = DialogUnits();
      Expect(',', "','");
      d.y = DialogUnits();
      Expect(',', "','");
      d.cx = DialogUnits();
      Expect(',', "','");
      d.cy = DialogUnits();
      if (extended && Accept(',')) Number();  // help id
    } catch (const ParseError& e) {
      Report(ParseError{headerLine, e.message});
      // On to the dialog's statements or its block.
      while (Cur().kind != Token::End && !IsBegin(Cur()) && !IsDialogStatement(Cur())) Advance();
      broken = true;
    }
    bool styled = false, captioned = false, font = false;
    while (!IsBegin(Cur())) {
      if (Cur().kind == Token::End) Fail("dialog without BEGIN");
      int line = Cur().line;
      try {
        if (IsWord(Cur(), "STYLE")) {
          Advance();
          d.style = Expression().Apply(0);
          styled = true;
        } else if (IsWord(Cur(), "EXSTYLE")) {
          Advance();
          d.exStyle = Expression().Apply(0);
        } else if (IsWord(Cur(), "CAPTION")) {
          Advance();
          d.caption = Text();
          captioned = true;
        } else if (IsWord(Cur(), "MENU")) {
          Advance();
          d.menu = Name();
        } else if (IsWord(Cur(), "CLASS")) {
          Advance();
          d.className = Text();
        } else if (IsWord(Cur(), "FONT")) {
          Advance();
          d.fontSize = PointSize();
          Expect(',', "',' and the face name");
          d.fontName = Text();
          while (Accept(',')) Number();  // weight, italic, charset
          font = true;
        } else if (IsWord(Cur(), "LANGUAGE") || IsWord(Cur(), "CHARACTERISTICS") || IsWord(Cur(), "VERSION")) {
          SkipLine(line);
        } else {
          Fail("unknown dialog statement " + Cur().text);
        }
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});  // at the statement's first line
        SkipLine(e.line);
      }
    }
    Advance();
    if (!styled) d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    if (captioned) d.style |= WS_CAPTION;
    if (font) d.style |= S("DS_SETFONT");
    while (!IsEndOfBlock(Cur())) {
      if (Cur().kind == Token::End) Fail("dialog without END");
      int line = Cur().line;
      try {
        d.items.push_back(Control());
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});  // at the statement's first line
        SkipLine(e.line);
      }
    }
    Advance();
    // A name given twice: the first template counts. A library's own script comes before the
    // common resources appended to it, so its template of a name stands in for the common one.
    if (!broken) out_.dialogs.emplace(ResourceKey(name.c_str()), d);
  }

  // Reads ", x, y, cx, cy" and then the optional ", style [, exstyle]".
  void Place(DialogItem& item, DWORD defaults, bool sizeOptional = false) {
    Expect(',', "','");
    item.x = DialogUnits();
    Expect(',', "','");
    item.y = DialogUnits();
    if (sizeOptional && !IsPunct(Cur(), ',')) {
      item.style = defaults;
      return;
    }
    Expect(',', "','");
    item.cx = DialogUnits();
    Expect(',', "','");
    item.cy = DialogUnits();
    Style style;
    if (Accept(',')) {
      style = Expression();
      if (Accept(',')) item.exStyle = Expression().Apply(0);
    }
    explicitKind_ = style.set;
    item.style = style.Apply(defaults);
  }

  DialogItem Control() {
    struct Statement {
      const char* word;
      const char* cls;
      DWORD style;
      bool text;
    };
    // Each statement's class and default style, as the resource compiler gives them; every
    // control is also a visible child.
    const Statement kStatements[] = {
        {"LTEXT", "STATIC", S("SS_LEFT") | WS_GROUP, true},
        {"RTEXT", "STATIC", S("SS_RIGHT") | WS_GROUP, true},
        {"CTEXT", "STATIC", S("SS_CENTER") | WS_GROUP, true},
        {"PUSHBUTTON", "BUTTON", S("BS_PUSHBUTTON") | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "BUTTON", S("BS_DEFPUSHBUTTON") | WS_TABSTOP, true},
        {"PUSHBOX", "BUTTON", S("BS_PUSHBOX") | WS_TABSTOP, true},
        {"CHECKBOX", "BUTTON", S("BS_CHECKBOX") | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "BUTTON", S("BS_AUTOCHECKBOX") | WS_TABSTOP, true},
        {"STATE3", "BUTTON", S("BS_3STATE") | WS_TABSTOP, true},
        {"AUTO3STATE", "BUTTON", S("BS_AUTO3STATE") | WS_TABSTOP, true},
        {"RADIOBUTTON", "BUTTON", S("BS_RADIOBUTTON") | WS_TABSTOP, true},
        {"AUTORADIOBUTTON", "BUTTON", S("BS_AUTORADIOBUTTON") | WS_TABSTOP, true},
        {"GROUPBOX", "BUTTON", S("BS_GROUPBOX"), true},
        {"EDITTEXT", "EDIT", S("ES_LEFT") | WS_BORDER | WS_TABSTOP, false},
        {"COMBOBOX", "COMBOBOX", S("CBS_SIMPLE") | WS_TABSTOP, false},
        {"LISTBOX", "LISTBOX", S("LBS_NOTIFY") | WS_BORDER, false},
        {"SCROLLBAR", "SCROLLBAR", S("SBS_HORZ"), false},
    };
    const DWORD child = WS_CHILD | WS_VISIBLE;
    DialogItem item;
    if (IsWord(Cur(), "CONTROL")) {
      Advance();
      item.text = Text();
      Expect(',', "',' and the control id");
      item.id = static_cast<int>(Number());
      Expect(',', "',' and the class");
      if (Cur().kind == Token::String || Cur().kind == Token::Ident) {
        item.className = UpperClass(Cur().text);
        Advance();
      } else {
        Fail("expected the control's class");
      }
      Expect(',', "',' and the style");
      Style style = Expression();
      item.style = style.Apply(child);
      Expect(',', "','");
      item.x = DialogUnits();
      Expect(',', "','");
      item.y = DialogUnits();
      Expect(',', "','");
      item.cx = DialogUnits();
      Expect(',', "','");
      item.cy = DialogUnits();
      if (Accept(',')) item.exStyle = Expression().Apply(0);
      return item;
    }
    if (IsWord(Cur(), "ICON")) {
      Advance();
      item.className = "STATIC";
      item.text = Text();
      Expect(',', "',' and the control id");
      item.id = static_cast<int>(Number());
      Place(item, child | S("SS_ICON"), true);
      return item;
    }
    for (const Statement& s : kStatements) {
      if (!IsWord(Cur(), s.word)) continue;
      Advance();
      item.className = s.cls;
      if (s.text) {
        item.text = Text();
        Expect(',', "',' and the control id");
      }
      item.id = static_cast<int>(Number());
      Place(item, child | s.style);
      // A combo box given its kind (simple, drop-down, drop-down list) takes that kind instead
      // of the statement's default: the kinds are values of the low two bits, not flags.
      if (!strcmp(s.cls, "COMBOBOX") && (explicitKind_ & 3))
        item.style = (item.style & ~3u) | (explicitKind_ & 3);
      return item;
    }
    Fail("unknown control statement " + Cur().text);
  }

  // ---- Images ----
  void Image(const std::string& name, ImageResource::Kind kind, int line) {
    ImageResource image;
    image.kind = kind;
    image.name = name;
    if (kind != ImageResource::Bitmap) image.width = image.height = 32;
    if (Cur().kind == Token::String) {
      // The file is looked up once the script's folder is known (ResolveImageFiles).
      image.source = Cur().text;
      Advance();
    } else if (Cur().kind == Token::Number || Cur().kind == Token::Ident) {
      // Our extension: "name BITMAP 16, 16" gives the size of a picture that has no file.
      image.width = static_cast<int>(Number());
      Expect(',', "',' and the height");
      image.height = static_cast<int>(Number());
      if (image.width <= 0 || image.height <= 0) throw ParseError{line, "image size must be positive"};
    } else {
      Fail("expected a file name or a size");
    }
    out_.images[ImageKey(kind, name.c_str())] = image;
  }


  // ---- Accelerators ----
  void Accelerators(const std::string& name) {
    std::vector<Accelerator> table;
    BlockStart();
    while (!IsEndOfBlock(Cur())) {
      if (Cur().kind == Token::End) Fail("ACCELERATORS without END");
      int line = Cur().line;
      try {
        Accelerator a;
        std::string key;
        bool isString = Cur().kind == Token::String;
        if (isString) {
          key = Cur().text;
          Advance();
          if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] != '^'))
            Fail("bad accelerator key \"" + key + "\"");
        } else {
          a.key = static_cast<UINT>(Number());
        }
        Expect(',', "',' and the command id");
        a.id = static_cast<UINT>(Number()) & 0xFFFF;
        while (Accept(',')) {
          if (IsWord(Cur(), "VIRTKEY"))
            a.flags |= FVIRTKEY;
          else if (IsWord(Cur(), "ASCII"))
            a.flags &= static_cast<BYTE>(~FVIRTKEY);
          else if (IsWord(Cur(), "NOINVERT"))
            a.flags |= FNOINVERT;
          else if (IsWord(Cur(), "SHIFT"))
            a.flags |= FSHIFT;
          else if (IsWord(Cur(), "CONTROL"))
            a.flags |= FCONTROL;
          else if (IsWord(Cur(), "ALT"))
            a.flags |= FALT;
          else
            Fail("unknown accelerator option " + Cur().text);
          Advance();
        }
        if (isString) {
          if (key[0] == '^' && key.size() == 2) {
            // "^C" is Ctrl+C: the control character, or the key C with CONTROL.
            unsigned char c = static_cast<unsigned char>(toupper(static_cast<unsigned char>(key[1])));
            if (a.flags & FVIRTKEY) {
              a.key = c;
              a.flags |= FCONTROL;
            } else {
              a.key = c & 0x1F;
            }
          } else {
            unsigned char c = static_cast<unsigned char>(key[0]);
            a.key = (a.flags & FVIRTKEY) ? static_cast<UINT>(toupper(c)) : c;
          }
        }
        table.push_back(a);
      } catch (const ParseError& e) {
        Report(ParseError{line, e.message});  // at the statement's first line
        SkipLine(e.line);
      }
    }
    Advance();
    out_.accelerators[ResourceKey(name.c_str())] = table;
  }

  std::vector<Token> t_;
  size_t p_ = 0;
  std::map<std::string, std::vector<Token>>& defines_;
  ResourceSet& out_;
  ResourceSet scratch_;
};

}  // namespace

std::string ResourceKey(LPCSTR name) {
  if (!name) return "";
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  // "#123" names the resource 123, as a number does.
  if (name[0] == '#' && name[1] && strspn(name + 1, "0123456789") == strlen(name + 1))
    return "#" + std::to_string(strtoul(name + 1, nullptr, 10));
  std::string key;
  for (const char* c = name; *c; ++c) key += static_cast<char>(UpperCp1250(static_cast<unsigned char>(*c)));
  return key;
}

std::string ImageKey(ImageResource::Kind kind, LPCSTR name) {
  const char letter = kind == ImageResource::Bitmap ? 'B' : kind == ImageResource::Icon ? 'I' : 'C';
  return std::string(1, letter) + ResourceKey(name);
}

namespace {

// Host path of an image file named relative to the script's folder ("" when missing).
std::string FindImageFile(const std::string& folder, const std::string& name) {
  if (folder.empty() || name.empty()) return "";
  std::string windowsFolder = WindowsPathOf(folder);
  if (windowsFolder.empty()) return "";
  std::string path = windowsFolder + "\\" + name;
  if (!PathStaysInside(windowsFolder.c_str(), path.c_str())) return "";
  std::string host = MapPath(path.c_str());
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return host;
}

// Width and height from a .bmp header, or from the first image of an .ico or .cur file.
void ReadImageSize(ImageResource& image) {
  std::ifstream in(image.file, std::ios::binary);
  unsigned char h[26] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (in.gcount() < 26) return;
  auto u16 = [&](int o) { return h[o] | (h[o + 1] << 8); };
  auto i32 = [&](int o) {
    return static_cast<int32_t>(h[o] | (h[o + 1] << 8) | (h[o + 2] << 16) | (static_cast<uint32_t>(h[o + 3]) << 24));
  };
  if (h[0] == 'B' && h[1] == 'M') {
    // A bitmap stored top down gives its height negative; the lowest value has no positive one and
    // is no height (the default size stays).
    const int32_t w = i32(18), hh = i32(22);
    if (w > 0 && hh != 0 && hh != INT32_MIN) {
      image.width = w;
      image.height = hh < 0 ? -hh : hh;
    }
  } else if (u16(0) == 0 && (u16(2) == 1 || u16(2) == 2) && u16(4) > 0) {
    image.width = h[6] ? h[6] : 256;
    image.height = h[7] ? h[7] : 256;
  }
}

void ResolveImageFiles(ResourceSet& set, const std::string& folder) {
  for (auto& entry : set.images) {
    ImageResource& image = entry.second;
    image.file = FindImageFile(folder, image.source);
    if (!image.file.empty()) ReadImageSize(image);
  }
}

ResourceSet ParseText(const std::string& text) {
  ResourceSet set;
  std::map<std::string, std::vector<Token>> defines;
  Lexer lexer(text, defines, set.errors);
  std::vector<Token> tokens = lexer.Run();
  Parser parser(std::move(tokens), defines, set);
  parser.Run();
  return set;
}

// What a script's text reads as, before its image files are looked up: a module loaded again, or
// the same script in another folder (every test case has an installation of its own), is not read
// again. A few scripts are kept; the cache starts afresh when more come.
struct ParsedScripts {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const ResourceSet>> byText;
};
ParsedScripts& Parsed() {
  static ParsedScripts* parsed = new ParsedScripts;
  return *parsed;
}
constexpr size_t kParsedScriptsKept = 32;

}  // namespace

ResourceSet ParseResourceScript(const std::string& text, const std::string& folder) {
  ParsedScripts& cache = Parsed();
  std::shared_ptr<const ResourceSet> parsed;
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto it = cache.byText.find(text);
    if (it != cache.byText.end()) parsed = it->second;
  }
  if (!parsed) {
    parsed = std::make_shared<const ResourceSet>(ParseText(text));
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.byText.size() >= kParsedScriptsKept) cache.byText.clear();
    cache.byText.emplace(text, parsed);
  }
  ResourceSet set = *parsed;
  ResolveImageFiles(set, folder);
  return set;
}

}  // namespace standin::res

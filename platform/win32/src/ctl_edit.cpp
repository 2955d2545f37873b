// The "EDIT" class: single- and multi-line edits with a selection, the text limit, read-only,
// password, number-only and case-converting styles, the modified flag, one undo step and the
// line messages. Typing (WM_CHAR, WM_KEYDOWN) and EM_REPLACESEL keep the limit (EN_MAXTEXT when
// text is cut) and send EN_UPDATE then EN_CHANGE; WM_SETTEXT does too for a single-line edit
// (a multi-line one stays silent), as Windows does. Lines are the text's own line breaks
// ("\r\n"); there is no word wrap.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ctl_internal.h"
#include "standin/codepage.h"

namespace standin::ctl {
namespace {

// Keeps the text of an edit window in one EditState per HWND and answers its messages from that.
// Typing, Delete, WM_CLEAR and EM_REPLACESEL all go through ReplaceSelection, which works on the
// current selection; a caller with nothing selected first stretches the selection over the
// character to remove. When it returns true the caller calls Changed, so the parent is told once
// the state is complete. WM_SETTEXT and undo set the text directly and bypass the limit. Line
// numbers and offsets are worked out afresh from the text at each request, so no line table can go
// stale.
constexpr UINT kDefaultLimit = 32767;
// Stands for "no limit" when EM_LIMITTEXT passes 0.
constexpr UINT kMaxLimit = 0x7FFFFFFE;

struct EditState {
  std::string text;
  // Both ends are byte offsets within 0..text.size(), and code that changes the text must keep
  // them there, because std::string's compare and replace throw for an offset past the end. The
  // anchor may lie after the caret, as after Shift+Left, so ranges are read through Lo and Hi.
  size_t selStart = 0;  // anchor
  size_t selEnd = 0;    // caret
  UINT limit = kDefaultLimit;
  bool modified = false;
  char passwordChar = 0;
  HFONT font = nullptr;
  int firstLine = 0;
  // The whole text from before the last undoable change; it has a meaning only while canUndo is
  // true.
  std::string undoText;
  bool canUndo = false;
};

// Read from the window each time, not cached, because EM_SETREADONLY and EM_SETPASSWORDCHAR change
// the style bits while the control lives.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool IsMulti(HWND hwnd) { return (StyleOf(hwnd) & ES_MULTILINE) != 0; }

size_t Lo(const EditState* s) { return std::min(s->selStart, s->selEnd); }
size_t Hi(const EditState* s) { return std::max(s->selStart, s->selEnd); }

// Applies the case style to text on its way in, so the stored text is already converted and
// readers need no conversion. ES_UPPERCASE wins if both styles are set.
std::string Converted(HWND hwnd, const std::string& text) {
  DWORD style = StyleOf(hwnd);
  std::string out = text;
  if (style & ES_UPPERCASE) {
    out = FoldCase(out);
  } else if (style & ES_LOWERCASE) {
    for (char& c : out) {
      // Taken as unsigned so that bytes above 127 compare correctly with l, which runs from 0 to
      // 255. For 'A' (65) the search stops at l = 97, whose upper-case form is 65; 'a' itself
      // stays, as it is not its own upper-case form.
      unsigned char b = static_cast<unsigned char>(c);
      // Lower-case form: the byte whose upper-case form is this one.
      for (int l = 0; l < 256; ++l)
        if (l != b && UpperCp1250(static_cast<unsigned char>(l)) == b && UpperCp1250(b) == b) {
          c = static_cast<char>(l);
          break;
        }
    }
  }
  return out;
}

// Call this last, after text, selection and flags are set, so that a parent reading the control on
// either notification finds the new state.
void Changed(HWND hwnd) {
  NotifyCommand(hwnd, EN_UPDATE);
  NotifyCommand(hwnd, EN_CHANGE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Replaces the selection with text under the limit. Returns false when nothing changed.
bool ReplaceSelection(HWND hwnd, EditState* s, std::string text, bool undoable) {
  text = Converted(hwnd, text);
  if (!IsMulti(hwnd)) {
    // A single-line edit keeps the first line of what is inserted.
    size_t br = text.find_first_of("\r\n");
    // Text that starts with a line break becomes empty here, and then only a selection, if there
    // is one, is removed.
    if (br != std::string::npos) text.resize(br);
  }
  size_t lo = Lo(s), hi = Hi(s);
  // The length that stays whatever is inserted. With 8 characters, 2 of them selected, and a limit
  // of 10, keep is 6 and room is 4, so an insert of 6 loses its last 2.
  size_t keep = s->text.size() - (hi - lo);
  bool cut = false;
  if (keep + text.size() > s->limit) {
    // keep can already exceed the limit, since WM_SETTEXT and a lowered limit leave longer text in
    // place; the test stops the unsigned subtraction from wrapping.
    size_t room = s->limit > keep ? s->limit - keep : 0;
    text.resize(room);
    cut = true;
  }
  if (cut) NotifyCommand(hwnd, EN_MAXTEXT);
  // Nothing to insert and nothing selected, so the undo step and the modified flag stay as they
  // were. EN_MAXTEXT may still have been sent.
  if (text.empty() && lo == hi) return false;
  if (undoable) {
    // Must be saved before the replace below; it overwrites the earlier step, so just one is kept.
    s->undoText = s->text;
    s->canUndo = true;
  }
  s->text.replace(lo, hi - lo, text);
  s->selStart = s->selEnd = lo + text.size();
  s->modified = true;
  return true;
}

// Start offsets of the lines.
std::vector<size_t> LineStarts(const std::string& text) {
  // The first line starts at 0 even in empty text, so the result is never empty, which LineOf
  // relies on. "a\r\nb" gives {0, 3}, and text that ends in a break gets a last, empty line.
  std::vector<size_t> starts{0};
  for (size_t i = 0; i + 1 < text.size() + 1; ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      starts.push_back(i + 2);
      // Steps over the '\n' of the pair, which would otherwise count as a second break.
      ++i;
    } else if (text[i] == '\n') {
      starts.push_back(i + 1);
    }
  }
  return starts;
}

int LineOf(const std::vector<size_t>& starts, size_t pos) {
  auto it = std::upper_bound(starts.begin(), starts.end(), pos);
  return static_cast<int>(it - starts.begin()) - 1;
}

size_t LineLength(const std::string& text, const std::vector<size_t>& starts, int line) {
  size_t start = starts[line];
  size_t end = line + 1 < static_cast<int>(starts.size()) ? starts[line + 1] : text.size();
  while (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
  return end - start;
}

void Type(HWND hwnd, EditState* s, unsigned char ch) {
  DWORD style = StyleOf(hwnd);
  // Tested before everything else, so Backspace is refused with a beep as well.
  if (style & ES_READONLY) {
    Beep();
    return;
  }
  if (ch == VK_BACK) {
    if (Lo(s) == Hi(s)) {
      if (s->selEnd == 0) return;
      // A "\r\n" before the caret goes as one unit, so Backspace never leaves half a line break
      // behind.
      size_t back = s->selEnd >= 2 && s->text.compare(s->selEnd - 2, 2, "\r\n") == 0 ? 2 : 1;
      // Moves the anchor back to select the character, which ReplaceSelection then removes like
      // any other selection.
      s->selStart = s->selEnd - back;
    }
    if (ReplaceSelection(hwnd, s, "", true)) Changed(hwnd);
    return;
  }
  std::string text;
  if (ch == '\r') {
    if (!IsMulti(hwnd)) return;
    text = "\r\n";
  } else if (ch == '\t' && IsMulti(hwnd)) {
    text = "\t";
  } else if (ch < 32) {
    // Drops the remaining control characters, among them Escape, and Tab in a single-line edit.
    return;
  } else {
    // Comes after Backspace and Enter, so those still work in a number-only edit.
    if ((style & ES_NUMBER) && !(ch >= '0' && ch <= '9')) {
      Beep();
      return;
    }
    text.assign(1, static_cast<char>(ch));
  }
  if (ReplaceSelection(hwnd, s, text, true)) Changed(hwnd);
}

void MoveCaret(HWND hwnd, EditState* s, WPARAM key) {
  // The high bit of GetKeyState, seen as a negative value, means the key is down.
  bool shift = GetKeyState(VK_SHIFT) < 0;
  size_t pos = s->selEnd;
  std::vector<size_t> starts = LineStarts(s->text);
  int line = LineOf(starts, pos);
  switch (key) {
    case VK_LEFT:
      // With a selection and no Shift, the arrow only collapses it to its left edge; VK_RIGHT does
      // the same to the right edge.
      if (!shift && Lo(s) != Hi(s)) pos = Lo(s);
      else if (pos > 0) pos -= (pos >= 2 && s->text.compare(pos - 2, 2, "\r\n") == 0) ? 2 : 1;
      break;
    case VK_RIGHT:
      if (!shift && Lo(s) != Hi(s)) pos = Hi(s);
      else if (pos < s->text.size()) pos += s->text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
      break;
    case VK_HOME: pos = IsMulti(hwnd) ? starts[line] : 0; break;
    case VK_END: pos = IsMulti(hwnd) ? starts[line] + LineLength(s->text, starts, line) : s->text.size(); break;
    case VK_UP:
    case VK_DOWN: {
      // Returns without touching the selection, unlike a move that ends where it began, which
      // would still collapse it.
      if (!IsMulti(hwnd)) return;
      int to = line + (key == VK_UP ? -1 : 1);
      if (to < 0 || to >= static_cast<int>(starts.size())) return;
      size_t col = pos - starts[line];
      // Keeps the column but stops at the end of a shorter line: from column 5 to a line of 3
      // characters the caret lands at column 3.
      pos = starts[to] + std::min(col, LineLength(s->text, starts, to));
      break;
    }
    default: return;
  }
  s->selEnd = pos;
  // With Shift the anchor stays behind, which is what extends the selection.
  if (!shift) s->selStart = pos;
}

}  // namespace

// Replaces the whole text as a person would by selecting all and typing, with the limit, case
// style and undo step applied. It can return true and still fill why: "12a3" in a number-only edit
// becomes "123" and reports refused characters.
bool EditTypeText(HWND edit, const std::string& text, std::string* why) {
  EditState* s = KindOf(edit) == Kind::Edit ? StateOf<EditState>(edit) : nullptr;
  if (!s) {
    if (why) *why = "not an edit control";
    return false;
  }
  if (StyleOf(edit) & ES_READONLY) {
    if (why) *why = "the edit is read-only";
    return false;
  }
  std::string typed = text;
  if (StyleOf(edit) & ES_NUMBER) {
    typed.erase(std::remove_if(typed.begin(), typed.end(), [](char c) { return c < '0' || c > '9'; }), typed.end());
    if (typed != text) Beep();
  }
  // Selects everything so that the new text takes the place of the old.
  s->selStart = 0;
  s->selEnd = s->text.size();
  // Retyping the same text still changes the control for the person: EN_CHANGE follows anyway.
  ReplaceSelection(edit, s, typed, true);
  Changed(edit);
  if (typed.size() < text.size() && why) *why = "characters refused";
  return true;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  EditState* s = StateOf<EditState>(hwnd);
  // Messages can arrive before WM_NCCREATE attaches the state and after WM_NCDESTROY detaches it;
  // these get default handling.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: {
      s = AttachState<EditState>(hwnd);
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // The initial text takes the case style but is not measured against the limit and sends no
      // notification.
      if (cs && cs->lpszName) s->text = Converted(hwnd, cs->lpszName);
      if (StyleOf(hwnd) & ES_PASSWORD) s->passwordChar = '*';
      if (IsMulti(hwnd)) SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(StyleOf(hwnd) & ~ES_PASSWORD));
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY: DetachState<EditState>(hwnd); return 0;
    case WM_SETTEXT: {
      s->text = Converted(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "");
      s->selStart = s->selEnd = 0;
      s->modified = false;
      s->canUndo = false;
      s->firstLine = 0;
      // Passes on the converted text, so the window's own text matches what the control holds.
      DefWindowProcA(hwnd, msg, wParam, reinterpret_cast<LPARAM>(s->text.c_str()));
      if (!IsMulti(hwnd)) {
        Changed(hwnd);
      } else {
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return TRUE;
    }
    case WM_GETTEXT:
      if (!wParam) return 0;
      return CopyOut(s->text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s->text.size());
    case WM_CHAR: Type(hwnd, s, static_cast<unsigned char>(wParam)); return 0;
    case WM_KEYDOWN:
      if (wParam == VK_DELETE) {
        // Refuses silently, where a typed character beeps.
        if (StyleOf(hwnd) & ES_READONLY) return 0;
        // With no selection, stretches it one character forward, or over a whole "\r\n". At the
        // end of the text it stays empty and ReplaceSelection reports no change.
        if (Lo(s) == Hi(s) && s->selEnd < s->text.size())
          s->selEnd += s->text.compare(s->selEnd, 2, "\r\n") == 0 ? 2 : 1;
        if (ReplaceSelection(hwnd, s, "", true)) Changed(hwnd);
        return 0;
      }
      MoveCaret(hwnd, s, wParam);
      return 0;
    case WM_CLEAR:
    case WM_CUT:
      if (StyleOf(hwnd) & ES_READONLY) return 0;
      if (ReplaceSelection(hwnd, s, "", true)) Changed(hwnd);
      return 0;
    case EM_GETSEL: {
      DWORD lo = static_cast<DWORD>(Lo(s)), hi = static_cast<DWORD>(Hi(s));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = lo;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = hi;
      // The return value has just 16 bits for each end, so it gives -1 beyond 65535; the two
      // pointers receive the full values.
      return (lo > 0xFFFF || hi > 0xFFFF) ? -1 : MAKELRESULT(lo, hi);
    }
    case EM_SETSEL: {
      int start = static_cast<int>(wParam), end = static_cast<int>(lParam);
      size_t n = s->text.size();
      if (start == -1) {
        s->selStart = s->selEnd;  // deselects, the caret stays
        return 0;
      }
      size_t a = start < 0 ? 0 : std::min<size_t>(static_cast<size_t>(start), n);
      // A negative end means the end of the text, so 0 and -1 select all. The ends are not sorted:
      // 5 and 2 put the anchor at 5 and the caret at 2.
      size_t b = end < 0 ? n : std::min<size_t>(static_cast<size_t>(end), n);
      s->selStart = a;
      s->selEnd = b;
      return 0;
    }
    case EM_REPLACESEL:
      // wParam says whether the change can be undone. The read-only style is not tested on this
      // path.
      if (ReplaceSelection(hwnd, s, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0)) Changed(hwnd);
      return 0;
    case EM_LIMITTEXT: s->limit = wParam ? static_cast<UINT>(wParam) : kMaxLimit; return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(s->limit);
    case EM_GETMODIFY: return s->modified;
    case EM_SETMODIFY: s->modified = wParam != 0; return 0;
    case EM_SETREADONLY: {
      DWORD style = StyleOf(hwnd);
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      return TRUE;
    }
    case EM_SETPASSWORDCHAR:
      if (IsMulti(hwnd)) return 0;
      s->passwordChar = static_cast<char>(wParam);
      SetWindowLongA(hwnd, GWL_STYLE,
                     static_cast<LONG>(wParam ? (StyleOf(hwnd) | ES_PASSWORD) : (StyleOf(hwnd) & ~ES_PASSWORD)));
      return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(s->passwordChar);
    case EM_GETLINECOUNT: return IsMulti(hwnd) ? static_cast<LRESULT>(LineStarts(s->text).size()) : 1;
    case EM_LINEINDEX: {
      if (!IsMulti(hwnd)) return 0;
      std::vector<size_t> starts = LineStarts(s->text);
      // -1 asks for the line of the caret, whereas EM_LINEFROMCHAR takes -1 as the start of the
      // selection.
      int line = static_cast<int>(wParam) == -1 ? LineOf(starts, s->selEnd) : static_cast<int>(wParam);
      if (line < 0 || line >= static_cast<int>(starts.size())) return -1;
      return static_cast<LRESULT>(starts[line]);
    }
    case EM_LINEFROMCHAR: {
      if (!IsMulti(hwnd)) return 0;
      std::vector<size_t> starts = LineStarts(s->text);
      size_t pos = static_cast<int>(wParam) == -1 ? Lo(s) : std::min<size_t>(wParam, s->text.size());
      return LineOf(starts, pos);
    }
    case EM_LINELENGTH: {
      std::vector<size_t> starts = LineStarts(s->text);
      if (!IsMulti(hwnd)) return static_cast<LRESULT>(s->text.size());
      if (static_cast<int>(wParam) == -1) {
        // The characters of the selected lines that are not selected.
        int a = LineOf(starts, Lo(s)), b = LineOf(starts, Hi(s));
        // With "hello" and 1..3 selected, before is 1 and after is 2, so the answer is 3.
        size_t before = Lo(s) - starts[a];
        size_t after = starts[b] + LineLength(s->text, starts, b) - Hi(s);
        return static_cast<LRESULT>(before + after);
      }
      // wParam is a character offset here, not a line number.
      if (wParam > s->text.size()) return 0;
      return static_cast<LRESULT>(LineLength(s->text, starts, LineOf(starts, wParam)));
    }
    case EM_GETLINE: {
      char* out = reinterpret_cast<char*>(lParam);
      if (!out) return 0;
      WORD room;
      // The caller puts the buffer's size in its first two bytes, so it must be read before the
      // text overwrites it. memcpy avoids assuming that the buffer is aligned for a WORD.
      memcpy(&room, out, sizeof room);
      std::vector<size_t> starts = LineStarts(s->text);
      int line = IsMulti(hwnd) ? static_cast<int>(wParam) : 0;
      if (line < 0 || line >= static_cast<int>(starts.size())) return 0;
      size_t len = IsMulti(hwnd) ? LineLength(s->text, starts, line) : s->text.size();
      size_t n = std::min<size_t>(len, room);
      memcpy(out, s->text.data() + starts[line], n);  // no terminating zero, as documented
      return static_cast<LRESULT>(n);
    }
    case EM_CANUNDO: return s->canUndo;
    case EM_UNDO:
    case WM_UNDO: {
      if (!s->canUndo) return FALSE;
      // Swapping makes a second undo a redo: after "ab" became "abc", undo gives "ab" and the next
      // one "abc" again. canUndo therefore stays true.
      std::swap(s->text, s->undoText);
      // The old offsets could lie past the end of the restored text.
      s->selStart = s->selEnd = s->text.size();
      s->modified = true;
      Changed(hwnd);
      return TRUE;
    }
    case EM_EMPTYUNDOBUFFER: s->canUndo = false; return 0;
    case EM_GETFIRSTVISIBLELINE: return s->firstLine;
    case EM_LINESCROLL:
      if (IsMulti(hwnd)) {
        int lines = static_cast<int>(LineStarts(s->text).size());
        // Keeps the first line on an existing one: with 5 lines it stays within 0..4.
        s->firstLine = std::clamp(s->firstLine + static_cast<int>(lParam), 0, std::max(0, lines - 1));
      }
      return TRUE;
    case EM_SCROLLCARET: return TRUE;
    case EM_SCROLL: return 0;
    case EM_SETMARGINS:
    case EM_SETTABSTOPS:
    case EM_SETRECT: return TRUE;
    case EM_GETRECT:
      if (lParam) GetClientRect(hwnd, reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // lParam carries a message only when the dialog asks about a particular key, hence the null
      // check.
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      // A multi-line edit takes Enter only with ES_WANTRETURN; Tab and Escape stay the dialog's.
      if (IsMulti(hwnd) && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
          (StyleOf(hwnd) & ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETFOCUS: NotifyCommand(hwnd, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyCommand(hwnd, EN_KILLFOCUS); return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      return 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl

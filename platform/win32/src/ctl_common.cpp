// Registration of the control classes, notifications to the parent, Windows-1250 text rules
// and owner-draw device contexts shared by every control.

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "ctl_internal.h"
#include "ctl_links.h"
#include "standin/codepage.h"
#include "standin/user_internal.h"

namespace standin::ctl {

namespace {
// Owns the state of each control window. The shared_ptr<void> keeps the deleter of the real type,
// so one map can free them all. The mutex guards the map, not the contents of the states.
struct ControlStates {
  std::mutex mutex;
  std::map<HWND, std::shared_ptr<void>> byWindow;
};
// Never destroyed: windows still open when the process ends keep their states to the end.
ControlStates& States() {
  static ControlStates* states = new ControlStates;
  return *states;
}
}  // namespace

// A second call for the same window replaces the state it had.
void KeepControlState(HWND hwnd, std::shared_ptr<void> state) {
  ControlStates& s = States();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.byWindow[hwnd] = std::move(state);
}

// Locals are destroyed in reverse order, so dropped, declared before the lock, outlives it. A
// state whose destructor came back to this map under the lock would block on the mutex, which is
// not recursive. An unknown window is ignored.
void DropControlState(HWND hwnd) {
  std::shared_ptr<void> dropped;  // freed after the lock is let go
  ControlStates& s = States();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.byWindow.find(hwnd);
  if (it == s.byWindow.end()) return;
  dropped = std::move(it->second);
  s.byWindow.erase(it);
}

void RegisterControlClass(const char* name, WNDPROC proc, UINT style, int extraBytes) {
  WNDCLASSA wc{};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = extraBytes;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// Registers the classes once, whichever thread comes first; later calls return without doing
// anything.
void EnsureClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The dialog class needs DLGWINDOWEXTRA bytes in each window, where the dialog manager keeps
    // its own values.
    RegisterControlClass("#32770", reinterpret_cast<WNDPROC>(DefDlgProcA), CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS,
                         DLGWINDOWEXTRA);
    RegisterControlClass("BUTTON", ButtonProc);
    RegisterControlClass("EDIT", EditProc);
    RegisterControlClass("STATIC", StaticProc);
    RegisterControlClass("COMBOBOX", ComboBoxProc);
    RegisterControlClass("LISTBOX", ListBoxProc);
    RegisterControlClass("SCROLLBAR", ScrollBarProc);
    RegisterControlClass(WC_LISTVIEWA, ListViewProc);
    RegisterControlClass(WC_HEADERA, HeaderProc);
    RegisterControlClass(WC_TREEVIEWA, TreeViewProc);
    RegisterControlClass(TRACKBAR_CLASSA, TrackBarProc);
    RegisterControlClass(PROGRESS_CLASSA, ProgressProc);
    RegisterControlClass(UPDOWN_CLASSA, UpDownProc);
    RegisterControlClass(WC_TABCONTROLA, TabProc);
    RegisterControlClass(TOOLTIPS_CLASSA, ToolTipProc);
    RegisterControlClass(ANIMATE_CLASSA, AnimateProc);
    RegisterControlClass(TOOLBARCLASSNAMEA, ToolbarProc);
  });
}

namespace {
// The classes exist from the moment the library is loaded, as the system's controls do.
struct RegisterAtLoad {
  // Runs during static initialization, so it must not depend on globals of other source files that
  // may not be constructed yet.
  RegisterAtLoad() { EnsureClasses(); }
} registerAtLoad;
}  // namespace

// Tells the kind from the procedure of the class, not of the window. A subclassed window therefore
// keeps its kind: the edit part of a combo box runs ComboEditProc but is still Kind::Edit. A dead
// handle or a class with another procedure gives Kind::Other.
Kind KindOf(HWND hwnd) {
  if (!IsWindow(hwnd)) return Kind::Other;
  WNDPROC proc = reinterpret_cast<WNDPROC>(GetClassLongA(hwnd, GCL_WNDPROC));
  struct Entry {
    WNDPROC proc;
    Kind kind;
  };
  static const Entry kinds[] = {
      {ButtonProc, Kind::Button},     {EditProc, Kind::Edit},         {StaticProc, Kind::Static},
      {ComboBoxProc, Kind::ComboBox}, {ListBoxProc, Kind::ListBox},   {ScrollBarProc, Kind::ScrollBar},
      {ListViewProc, Kind::ListView}, {HeaderProc, Kind::Header},     {TreeViewProc, Kind::TreeView},
      {TrackBarProc, Kind::TrackBar}, {ProgressProc, Kind::Progress}, {UpDownProc, Kind::UpDown},
      {TabProc, Kind::Tab},           {ToolTipProc, Kind::ToolTip},   {AnimateProc, Kind::Animate},
      {ToolbarProc, Kind::Toolbar},
      {reinterpret_cast<WNDPROC>(DefDlgProcA), Kind::Dialog},
  };
  for (const Entry& e : kinds)
    if (e.proc == proc) return e.kind;
  return Kind::Other;
}

// The id goes in the low word and the code in the high word: id 1001 (0x03E9) with EN_CHANGE
// (0x0300) gives 0x030003E9. SendMessage waits for the handler, which may destroy the control, so
// callers must test the window before they use its state again.
LRESULT NotifyCommand(HWND control, int code) {
  HWND parent = GetParent(control);
  if (!parent) return 0;
  return SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// The header may be the first member of a larger notification structure: the parent gets its
// address, casts it according to the code, and may write answers into it that the caller reads
// afterwards.
LRESULT NotifyParent(HWND control, NMHDR* header, UINT code) {
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  header->code = code;
  HWND parent = GetParent(control);
  if (!parent) return 0;
  return SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

void SendDrawItem(HWND control, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rc, ULONG_PTR data) {
  HWND parent = GetParent(control);
  if (!parent) return;
  DRAWITEMSTRUCT di{};
  di.CtlType = ctlType;
  di.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  di.itemID = itemId;
  di.itemAction = action;
  di.itemState = state;
  di.hwndItem = control;
  // Taken only once there is a parent to draw with, and released as soon as WM_DRAWITEM returns,
  // so the parent must not keep the handle.
  di.hDC = AcquireDC(control);
  di.rcItem = rc;
  di.itemData = data;
  SendMessageA(parent, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
  ReleaseAcquiredDC(control, di.hDC);
}

std::string FoldCase(const std::string& text) {
  std::string f(text);
  // The cast to unsigned char matters: accented letters are bytes above 0x7F, which a signed char
  // would pass on as negative numbers.
  for (char& c : f) c = static_cast<char>(UpperCp1250(static_cast<unsigned char>(c)));
  return f;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // Keeps the loop inside text. An empty prefix matches every text.
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (UpperCp1250(static_cast<unsigned char>(text[i])) != UpperCp1250(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // With equal lengths, a prefix is the whole string.
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

namespace {

// Base letters of U+00C0..U+017F (Latin-1 letters and Latin Extended-A), upper case; '*' for
// the two signs among them (multiplication and division).
const char kBase00C0[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO*OUUUUYTY";
const char kBase0100[] =
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIIIJJKKKLLLLLLLLLLNNNNNNNNNOOOOOOOORRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";

// Primary weight of a byte: letters weigh as their base letter, everything else as its
// upper-case code point (so spaces, signs and digits stand before the letters, as in ASCII).
// The secondary weight (the accented letter itself) only breaks ties.
uint32_t Primary(unsigned char byte, uint32_t* secondary) {
  // Case is removed first, so it affects neither weight.
  char32_t cp = ByteToCodePoint(UpperCp1250(byte), CP_1250);
  *secondary = static_cast<uint32_t>(cp);
  char base = 0;
  // For example "á" becomes U+00C1, entry 1 of the first table: primary weight 'A', secondary
  // 0xC1. A plain "a" has the same primary weight and secondary 0.
  if (cp >= 'A' && cp <= 'Z') base = static_cast<char>(cp);
  else if (cp >= 0xC0 && cp <= 0xFF) base = kBase00C0[cp - 0xC0];
  else if (cp >= 0x100 && cp <= 0x17F) base = kBase0100[cp - 0x100];
  // The signs marked '*' have no base letter and weigh as their own code point.
  if (base && base != '*') {
    *secondary = cp == static_cast<char32_t>(base) ? 0 : static_cast<uint32_t>(cp);
    return static_cast<uint32_t>(base);
  }
  return static_cast<uint32_t>(cp);
}

}  // namespace

// Returns -1, 0 or 1; 0 means equal apart from case.
int CollateCompare(const std::string& a, const std::string& b) {
  int tie = 0;
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    uint32_t sa, sb;
    uint32_t pa = Primary(static_cast<unsigned char>(a[i]), &sa);
    uint32_t pb = Primary(static_cast<unsigned char>(b[i]), &sb);
    // A difference in base letters decides at once and overrules an earlier accent: "áa" stands
    // before "ab".
    if (pa != pb) return pa < pb ? -1 : 1;
    // Only the first accent difference is kept, for use when nothing else differs: "ab" stands
    // before "áb".
    if (!tie && sa != sb) tie = sa < sb ? -1 : 1;
  }
  // Length counts before accents, so "áb" stands before "abc".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return tie;
}

// The size includes the closing zero: "abcdef" into 4 bytes gives "abc" and returns 3. With no
// buffer or no room nothing is written.
int CopyOut(const std::string& text, char* out, int size) {
  if (!out || size <= 0) return 0;
  int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(size - 1)));
  memcpy(out, text.data(), n);
  out[n] = 0;
  return n;
}

std::string WindowText(HWND hwnd) {
  int n = GetWindowTextLengthA(hwnd);
  // One byte more than the text, for the zero that GetWindowTextA writes; the resize then cuts the
  // string to what was really copied.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  int got = GetWindowTextA(hwnd, &s[0], n + 1);
  s.resize(static_cast<size_t>(std::max(0, got)));
  return s;
}

std::string ClassOf(HWND hwnd) {
  // Filled with zeros, so a failed call gives an empty string.
  char name[128] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// Each DC taken here must go back through ReleaseAcquiredDC with the same window.
HDC AcquireDC(HWND hwnd) { return links::GetDC(hwnd); }
void ReleaseAcquiredDC(HWND hwnd, HDC dc) { links::ReleaseDC(hwnd, dc); }
bool TakeUpdateRegion(HWND hwnd) { return standin::user::TakeUpdate(hwnd, nullptr, nullptr); }
void Beep() { links::MessageBeep(0); }

}  // namespace standin::ctl

using namespace standin::ctl;

void InitCommonControls(void) { EnsureClasses(); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  // The size check rejects a structure of another layout. The requested class set is not read,
  // since all classes are registered together.
  if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  EnsureClasses();
  return TRUE;
}

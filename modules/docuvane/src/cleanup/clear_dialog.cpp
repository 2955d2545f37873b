// The project folder cleanup dialog (see clear_dialog.h).
#include "cleanup/clear_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "cleanup/cleanup_run.h"
#include "cleanup/project_inventory.h"
#include "common/base/user_ini.h"
#include "common/base/dialog_placement.h"
#include "common/base/sent_message_wait.h"
#include "common/lists/list_control.h"
#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"

namespace docuvane {

namespace {

constexpr char kClearSection[] = "ProjectClear";
constexpr int kClearFileList = 1651;
constexpr int kQuestionPicture = 32102;
constexpr int kResultText = 1653;
constexpr int kResultIcon = 1656;

// One row ties an INI key to one bit of the settings word and to the control that shows it.
// Loading, saving and ShowSettingsInDialog loop over kClearKeys, so a new option needs a row
// there; ProjectClearCommand, however, works its bit out from the control id, so the ids must keep
// the order of the bits.
struct ProjectClearKey {
  const char* readKey;
  const char* writeKey;
  char defaultSign;
  int32_t bit;
  int control;  // its radio button or check box
};
// The bit 0x100 is read as "Dbf-Delete" and written as "DBF-Delete"; the keys of an INI file match
// without regard to case, so both name one key.
constexpr ProjectClearKey kClearKeys[] = {
    {"AllWiew", "AllWiew", '+', kViewAll, 32103},
    {"NoPlanPartsWiew", "NoPlanPartsWiew", '-', kViewUnclassified, 32104},
    {"DeleteWiew", "DeleteWiew", '-', kViewDeleted, 32105},
    {"Txt-Delete", "Txt-Delete", '+', 0x008, 32111},
    {"Kab-Delete", "Kab-Delete", '+', 0x010, 32112},
    {"Lis-Delete", "Lis-Delete", '+', 0x020, 32113},
    {"Mis-Delete", "Mis-Delete", '+', 0x040, 32114},
    {"Kes-Delete", "Kes-Delete", '+', 0x080, 32115},
    {"Dbf-Delete", "DBF-Delete", '+', 0x100, 32116},
    {"NoPlan-Delete", "NoPlan-Delete", '-', kDeleteNoPlan, 32117},
    {"ReMade-Delete", "ReMade-Delete", '-', kDeleteRemade, 32118},
    {"To-Recycle", "To-Recycle", '+', kToRecycle, 32123},
};

// The descriptor is built once and lives as long as the program. Widths changed in one opening of
// the dialog are therefore still in it at the next, which is why InitClearDialog copies the
// built-in ones away the first time.
ListControlDesc& ClearListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", kClearSection);
    d.column_count = 6;
    d.current_item = -1;
    d.first_title_id = 20601;
    d.control_id = kClearFileList;
    const int32_t widths[6] = {54, 70, 202, 254, 100, 66};
    const int32_t align[6] = {1, 0, 0, 0, 0, 2};
    for (int i = 0; i < 6; ++i) {
      d.saved_widths[i] = d.current_widths[i] = widths[i];
      d.alignments[i] = align[i];
    }
    return d;
  }();
  return desc;
}

bool ClearStoreWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable != 0;
}

// An id without a control in the dialog is passed over, so the id lists of the callers can be run
// through without a check.
void EnableClearControl(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, on ? TRUE : FALSE);
}

void ShowClearControl(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, on ? SW_SHOW : SW_HIDE);
}

void ShowSettingsInDialog(HWND dialog, int32_t settings) {
  for (const ProjectClearKey& k : kClearKeys)
    CheckDlgButton(dialog, k.control, (settings & k.bit) ? BST_CHECKED : BST_UNCHECKED);
}

// Guards every change of a mark: while a worker is running, or after a run has ended, it beeps and
// returns true, and the caller leaves the records as they are. The beep is the only sign the user
// gets.
bool MarkingRefused() {
  if (!Cleanup().done && !Cleanup().running) return false;
  MessageBeep(MB_OK);
  return true;
}

// Each row carries the index of its record in c.files, not its row number, because a view can
// leave records out: row 0 may stand for record 5. The records must therefore keep their order
// while rows refer to them.
void FillProjectFileList() {
  CleanupState& c = Cleanup();
  if (!c.list) return;
  ListView_DeleteAllItems(c.list);
  // The rows were removed behind the descriptor's back, so its count is put to zero before the new
  // ones are appended.
  c.desc->item_count = 0;
  for (size_t i = 0; i < c.files.size(); ++i)
    if (ProjectFileShownInView(i, c.settings)) ListControlAppendItem(c.list, c.desc, static_cast<LPARAM>(i));
  ListControlShowSelected(c.list, c.desc);
}

// A mark or a delete option can change which rows belong to the view of files to be deleted, so
// that list is built anew. The other two views do not depend on marks; there the visible rows are
// only repainted, which keeps the selection and the scroll position.
void RefreshProjectFileList() {
  CleanupState& c = Cleanup();
  if (c.settings & kViewDeleted)
    FillProjectFileList();
  else if (c.list)
    RedrawListVisibleItems(c.list);
  UpdateCleanupTotals();
}

// Returns record indexes, in the order of the rows. A row whose value is no index into c.files,
// such as the placeholder of an empty list, is left out.
std::vector<size_t> SelectedProjectFiles() {
  std::vector<size_t> out;
  CleanupState& c = Cleanup();
  if (!c.list) return out;
  for (int row = ListView_GetNextItem(c.list, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(c.list, row, LVNI_SELECTED)) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (ListView_GetItem(c.list, &item) && item.lParam >= 0 && static_cast<size_t>(item.lParam) < c.files.size())
      out.push_back(static_cast<size_t>(item.lParam));
  }
  return out;
}

// The indexes are collected before any mark changes, since the refresh that follows may rebuild
// the list and lose the selection.
void MarkSelectedProjectFiles(bool mark) {
  const std::vector<size_t> rows = SelectedProjectFiles();
  SetProjectFileMarks(rows.data(), rows.size(), mark);
}

// ---- Drawing ----

std::string ProjectFileOriginText(int16_t origin) {
  // The named origins are tested before the numbered range. Origin 3, for instance, gives "<3.",
  // the text 20621 and ">".
  if (origin == kOriginProject) return "<Root>";
  if (origin == kOriginDataList) return "<" + CleanupText(1131, "Adatlista....") + ">";
  if (origin == 255) return "<Project>";
  if (origin >= 1 && origin <= 254) {
    char text[48];
    snprintf(text, sizeof text, "<%i.%s>", origin, CleanupText(20621, "Mez\xf5....").c_str());
    return text;
  }
  return "<?" "?" "?>";
}

// The state mark of the first column.
const char* ProjectFileStateMark(const ProjectFileRecord& r, int32_t settings) {
  // The first flag that fits wins, so the order matters: a record both marked and deleted shows
  // [x]. As the user's own mark [X] is tested before the settings, [*] stands for a file that is
  // selected without such a mark.
  if (r.Flags & kFileCompressed) return "[C]";
  if (r.Flags & kFileNeeded) return "[+]";
  if (r.Flags & kFileDeleted) return "[x]";
  if (r.Flags & kFileMarkedForDelete) return "[X]";
  if (WillDeleteProjectFile(r, settings)) return "[*]";
  return "[ ]";
}

// The text of a column of a record's row: the place it was found, the file, its description, its
// time and its size. The first column shows the file's state as a picture; its text is the file.
void ProjectFileCellText(const ProjectFileRecord& r, int column, char* out, size_t size) {
  switch (column) {
    case 1:
      snprintf(out, size, "%s", ProjectFileOriginText(r.Origin).c_str());
      return;
    case 3:
      snprintf(out, size, "%s", r.Description);
      return;
    case 4:
    {
      char date[64] = {0};
      DateString(date, r.Modified, 9);
      snprintf(out, size, "%s", date);
      return;
    }
    case 5:
      if (r.Flags & kFileDirectory)
        snprintf(out, size, "%s", "<Dir>");
      else
        FormatGroupedNumber(out, r.Size, size);
      return;
    default:
      // Columns 0 and 2 both end here. Folder and Name are joined with nothing between them, so
      // Folder has to bring its own trailing separator.
      if (r.Flags & kFileDirectory)
        snprintf(out, size, "%s", r.Name);
      else
        snprintf(out, size, "%s%s", r.Folder, r.Name);
  }
}

void DrawProjectFileRow(const DRAWITEMSTRUCT* item) {
  CleanupState& c = Cleanup();
  ListControlDesc& desc = *c.desc;
  ReadListColumnWidths(item, &desc);
  ProjectFileRecord r;
  // The placeholder's value is no record index, so it must be recognised before ProjectFileAt is
  // asked. For a real row the record is copied into r, and the whole row is drawn from that one
  // copy.
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  if (!placeholder) r = ProjectFileAt(item->itemData);
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  // The first match decides the colour. Selection and focus hide the state colours, and a failed
  // deletion comes before the other flags so that it stays visible on a record that carries
  // several.
  if (item->itemState & ODS_SELECTED) {
    back = RGB(0, 0, 127);
    text = RGB(255, 255, 255);
  } else if (item->itemState & ODS_FOCUS) {
    back = RGB(127, 127, 127);
  } else if (placeholder) {
    back = RGB(192, 192, 192);
    text = RGB(255, 0, 0);
  } else if (r.Flags & kFileDeleteFailed) {
    back = RGB(255, 128, 128);
    text = RGB(128, 0, 0);
  } else if (r.Flags & kFileNeeded) {
    back = RGB(228, 255, 228);
  } else if (r.Flags & kFileDeleted) {
    back = RGB(255, 212, 212);
  } else if (r.Flags & kFileNotNeeded) {
    back = RGB(228, 255, 228);
  }
  HBRUSH brush = CreateSolidBrush(back);
  RECT row = item->rcItem;
  FillRect(item->hDC, &row, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
  if (placeholder) {
    std::string none = CleanupText(1130, "Nincsenek \xe1llom\xe1nyok a kijel\xf6l\xe9sben!!!....");
    DrawTextA(item->hDC, none.c_str(), -1, &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  char cells[6][400] = {};
  for (int col = 0; col < 6; ++col) ProjectFileCellText(r, col, cells[col], sizeof cells[col]);
  // Replaces the file name that ProjectFileCellText gave for column 0 by the state mark; the name
  // itself is drawn in column 2.
  snprintf(cells[0], sizeof cells[0], "%s", ProjectFileStateMark(r, c.settings));
  int x = row.left;
  for (int col = 0; col < 6; ++col) {
    // Two pixels stay free on both sides of a cell. With a row that starts at 0 and widths 54 and
    // 70, the second cell runs from 54 + 2 = 56 to 54 + 70 - 2 = 122. row.left is the start
    // because it moves when the list is scrolled sideways.
    RECT cell{x + 2, row.top, x + desc.current_widths[col] - 2, row.bottom};
    const UINT align = desc.alignments[col] == 1 ? DT_CENTER : desc.alignments[col] == 0 ? DT_LEFT : DT_RIGHT;
    DrawTextEllipsis(item->hDC, cells[col], static_cast<int>(strlen(cells[col])), sizeof cells[col], &cell,
                     align | DT_VCENTER | DT_SINGLELINE);
    x += desc.current_widths[col];
  }
}

// The result line after a run.
std::string CleanupResultText() {
  const CleanupState& c = Cleanup();
  std::string text;
  // A failure outweighs a stop: if a stopped run also had failed deletions, the first sentence
  // names the failures.
  const bool failed = c.totals.failedFiles > 0 || c.totals.failedFolders > 0;
  if (failed)
    text = " " + CleanupText(1305, "Nem minden t\xf6rl\xe9s siker\xfclt!");
  else
    text = c.stop ? CleanupText(1303, "A takar\xedt\xe1s megszak\xedtva.") : CleanupText(1304, "A takar\xedt\xe1s k\xe9sz.");
  const std::string pieces = CleanupText(1128, "darab....");
  char number[48], bytes[48], line[256];
  // The line also appears when nothing was deleted but something failed, because the failure count
  // is appended to it. The folder line below follows the same rule.
  if (c.totals.deleteCount > 0 || c.totals.failedFiles > 0) {
    FormatGroupedNumber(number, c.totals.deleteCount, sizeof number);
    FormatGroupedNumber(bytes, c.totals.deleteBytes, sizeof bytes);
    snprintf(line, sizeof line, "\n%s=%s. %s. %s=%s. byte.", CleanupText(1306, "T\xf6r\xf6lt \xe1llom\xe1nyok").c_str(),
             number, pieces.c_str(), CleanupText(1129, "M\xe9rete....").c_str(), bytes);
    text += line;
    if (c.totals.failedFiles > 0) {
      FormatGroupedNumber(number, c.totals.failedFiles, sizeof number);
      snprintf(line, sizeof line, " %s=%s. %s.", CleanupText(1307, "Sikertelen").c_str(), number, pieces.c_str());
      text += line;
    }
  }
  if (c.totals.removedFolders > 0 || c.totals.failedFolders > 0) {
    FormatGroupedNumber(number, c.totals.removedFolders, sizeof number);
    snprintf(line, sizeof line, "\n%s=%s. %s.", CleanupText(1308, "T\xf6r\xf6lt mapp\xe1k").c_str(), number,
             pieces.c_str());
    text += line;
    if (c.totals.failedFolders > 0) {
      FormatGroupedNumber(number, c.totals.failedFolders, sizeof number);
      snprintf(line, sizeof line, " %s=%s. %s.", CleanupText(1307, "Sikertelen").c_str(), number, pieces.c_str());
      text += line;
    }
  }
  return text;
}

// ---- The confirmation box ----

// The lines of the box, each with its colour.
std::vector<std::pair<std::string, COLORREF>> CleanupQuestionLines() {
  const CleanupState& c = Cleanup();
  auto counted = [](int id, const char* fallback, int32_t count, int32_t bytes) {
    char n[48], b[48];
    FormatGroupedNumber(n, count, sizeof n);
    FormatGroupedNumber(b, bytes, sizeof b);
    return CleanupText(id, fallback) + "  " + n + "  " + b;
  };
  // Counted afresh from the current marks and settings; only the overall sum comes from c.totals.
  // The OK branch has already set c.stop when this box opens, so the count is taken without the
  // stop flag.
  const CleanupCount count = CountCleanup(c.files, c.settings, true, nullptr);
  std::vector<std::pair<std::string, COLORREF>> lines;
  lines.push_back({counted(1175, "\xd6sszes:", c.totals.allCount, c.totals.allBytes), RGB(0, 0, 0)});
  lines.push_back({CurrentProjectName(), RGB(0, 0, 0)});
  lines.push_back({counted(1176, "Nem sz\xfcks\xe9ges:", count.notNeededCount, count.notNeededBytes), RGB(0, 0, 255)});
  lines.push_back({counted(1177, "T\xf6rl\xe9sre ker\xfcl:", count.deleteCount, count.deleteBytes), RGB(255, 0, 0)});
  if (c.settings & kDeleteNoPlan) lines.push_back({CleanupText(1178, ""), RGB(255, 0, 0)});
  if (c.settings & kDeleteRemade) lines.push_back({CleanupText(1186, ""), RGB(255, 0, 0)});
  if (c.settings & kToRecycle) {
    lines.push_back({CleanupText(1190, ""), RGB(0, 0, 0)});
    lines.push_back({CleanupText(1191, ""), RGB(0, 0, 255)});
  } else {
    lines.push_back({CleanupText(1190, ""), RGB(255, 0, 0)});
    lines.push_back({CleanupText(1192, ""), RGB(255, 0, 0)});
  }
  lines.push_back({CleanupText(1193, "?"), RGB(0, 0, 0)});
  return lines;
}

// Lives from the box's WM_INITDIALOG to its WM_DESTROY. PaintCleanupQuestion puts the old font
// back into the device context before releasing it, so the font is not selected anywhere when it
// is deleted.
HFONT g_questionFont = nullptr;

// Draws the lines into the box's picture (or only measures them); the height used.
int PaintCleanupQuestion(HWND box, bool draw) {
  HWND picture = GetDlgItem(box, kQuestionPicture);
  if (!picture) return 0;
  // The picture control must finish its own pending painting first; done later, it would wipe out
  // the text drawn over it here.
  if (draw) UpdateWindow(picture);
  HDC dc = GetDC(picture);
  if (!dc) return 0;
  HGDIOBJ old = g_questionFont ? SelectObject(dc, g_questionFont) : nullptr;
  RECT client{};
  GetClientRect(picture, &client);
  int y = 4;
  for (const auto& line : CleanupQuestionLines()) {
    RECT r{client.left + 40, y, client.right - 4, y + 200};
    // With DT_CALCRECT nothing is drawn: the call sets r.bottom to the height of the wrapped text.
    // The second call draws into that rectangle, and the next line starts two pixels below it, so
    // a long translated text pushes the following ones down.
    DrawTextA(dc, line.first.c_str(), -1, &r, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    if (draw) {
      SetTextColor(dc, line.second);
      SetBkMode(dc, TRANSPARENT);
      DrawTextA(dc, line.first.c_str(), -1, &r, DT_LEFT | DT_WORDBREAK);
    }
    y = r.bottom + 2;
  }
  if (old) SelectObject(dc, old);
  ReleaseDC(picture, dc);
  return y;
}

INT_PTR CALLBACK QuestionForBarDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_questionFont = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      PaintCleanupQuestion(box, false);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // The empty pair marks the box as painted; without it Windows would keep sending WM_PAINT.
      // The text itself goes through the picture's own device context afterwards.
      BeginPaint(box, &paint);
      EndPaint(box, &paint);
      PaintCleanupQuestion(box, true);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
        // 7 is the value of IDNO. The pressed button's id becomes the box's result, which
        // ProjectClearCommand tells apart.
        case 7:
          EndDialog(box, LOWORD(wParam));
          return TRUE;
        case 2082:
          dialogmodule::OpenModuleHelpTopic(208);
          return TRUE;
      }
      return FALSE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(208);
      return TRUE;
    case WM_DESTROY:
      if (g_questionFont) DeleteObject(g_questionFont);
      g_questionFont = nullptr;
      return FALSE;
  }
  return FALSE;
}

// ---- The dialog ----

// The dialog's layout as its template laid it out: the client size and every control's place.
// A new size gives the list what the window grew by; the options, totals and buttons below it move
// down with the bottom edge, and those in the right half move right with the right edge.
struct ClearLayout {
  SIZE client = {};
  std::vector<std::pair<HWND, RECT>> controls;
};
ClearLayout& TheClearLayout() {
  static ClearLayout layout;
  return layout;
}

BOOL CALLBACK RememberClearControl(HWND control, LPARAM dialog) {
  // EnumChildWindows also visits the children of controls, such as the header inside the list.
  // Those are moved by their own parent, so only direct children of the dialog are remembered.
  // TRUE goes on with the next window.
  if (GetParent(control) != reinterpret_cast<HWND>(dialog)) return TRUE;
  RECT r{};
  GetWindowRect(control, &r);
  POINT corner{r.left, r.top}, far{r.right, r.bottom};
  ScreenToClient(reinterpret_cast<HWND>(dialog), &corner);
  ScreenToClient(reinterpret_cast<HWND>(dialog), &far);
  TheClearLayout().controls.push_back({control, RECT{corner.x, corner.y, far.x, far.y}});
  return TRUE;
}

void RememberClearLayout(HWND dialog) {
  ClearLayout& l = TheClearLayout();
  // The layout is static and still holds the window handles of an earlier opening, so it is
  // emptied before the new controls are collected.
  l.controls.clear();
  RECT client{};
  GetClientRect(dialog, &client);
  l.client = SIZE{client.right, client.bottom};
  EnumChildWindows(dialog, RememberClearControl, reinterpret_cast<LPARAM>(dialog));
}

// Places are worked out from the remembered layout and not from the present one, so repeated
// resizing adds up no error. If the template's client area was 600 by 400 and is now 700 by 450,
// dx is 100 and dy is 50: the list grows by both, a button at left 400 moves right by 100 and down
// by 50, and one at left 100 only moves down.
void LayoutProjectClearDialog(HWND dialog) {
  const ClearLayout& l = TheClearLayout();
  RECT client{};
  if (l.controls.empty() || !GetClientRect(dialog, &client)) return;
  // A window smaller than the template counts as no growth, so controls keep their template places
  // and are cut off instead of overlapping.
  const int dx = static_cast<int>(std::max<long>(0, client.right - l.client.cx));
  const int dy = static_cast<int>(std::max<long>(0, client.bottom - l.client.cy));
  for (const auto& [control, r] : l.controls) {
    if (GetDlgCtrlID(control) == kClearFileList) {
      MoveWindow(control, r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy, TRUE);
      continue;
    }
    const int x = r.left + (r.left > l.client.cx / 2 ? dx : 0);
    MoveWindow(control, x, r.top + dy, r.right - r.left, r.bottom - r.top, TRUE);
  }
}


// The system menu's item that puts back the template's place and size and the built-in widths.
constexpr int kClearDefaultSizeItem = 397;
// Taken once, at the first opening in the program's life, before a remembered place or stored
// column widths are applied; kept tells that this has happened.
struct ClearDefaults {
  bool kept = false;
  RECT window = {};
  int32_t widths[kListMaxColumns] = {};
};
ClearDefaults& TheClearDefaults() {
  static ClearDefaults defaults;
  return defaults;
}

// Reads the rectangle from the window, so it has to run before EndDialog. Leaving with Cancel
// skips it, and the stored settings and place then stay as they were.
void SaveClearDialogState(HWND dialog) {
  SaveProjectClearSettings(Cleanup().settings);
  RECT r{};
  if (GetWindowRect(dialog, &r)) {
    ProjectClearPlacement p;
    p.left = r.left;
    p.top = r.top;
    p.width = r.right - r.left;
    p.height = r.bottom - r.top;
    SaveProjectClearPlacement(p);
  }
}

// Answers the command posted when the inventory has ended. The option controls become usable, the
// stored view gets its radio button, and the list is filled before the totals decide through
// UpdateCleanupTotals whether OK is enabled.
void ClearInventoryEnded(HWND dialog) {
  CleanupState& c = Cleanup();
  for (int id : {32103, 32104, 32105, 32111, 32112, 32113, 32114, 32115, 32116, 32117, 32118}) EnableClearControl(dialog, id, true);
  ShowClearControl(dialog, 32122, true);
  const int32_t view = c.settings & kViewBits;
  CheckRadioButton(dialog, 32103, 32105, view == kViewUnclassified ? 32104 : view == kViewDeleted ? 32105 : 32103);
  FillProjectFileList();
  UpdateCleanupTotals();
}

// The OK button's caption from a central text (the template's stays when the text is missing).
void SetClearOkCaption(HWND dialog, int id) {
  char text[64] = {0};
  if (VrSysString(id, text, sizeof text) > 0 && text[0]) SetDlgItemTextA(dialog, IDOK, text);
}

// Swaps the progress controls for the result line. Cancel and button 7 stay hidden, so OK is left
// to close the dialog. The rows are repainted because the run has changed the records' flags.
void ClearRunEnded(HWND dialog) {
  SetClearOkCaption(dialog, 153);
  for (int id : {32224, 32324, 32225, 32325}) ShowClearControl(dialog, id, false);
  ShowClearControl(dialog, kResultIcon, true);
  ShowClearControl(dialog, kResultText, true);
  SetDlgItemTextA(dialog, kResultText, CleanupResultText().c_str());
  if (Cleanup().list) RedrawListVisibleItems(Cleanup().list);
}

// The dialog is switched to its progress look before the worker starts. The worker's end arrives
// as a posted command, so ClearRunEnded cannot come in between.
void StartCleanupRun(HWND dialog) {
  for (int id : {32102, 32103, 32104, 32105, 32110, 32111, 32112, 32113, 32114, 32115, 32116, 32117, 32118, 32120, 32122})
    ShowClearControl(dialog, id, false);
  EnableClearControl(dialog, 32123, false);
  for (int id : {32224, 32324, 32225, 32325}) ShowClearControl(dialog, id, true);
  for (int id : {IDCANCEL, 7}) {
    // Hiding alone would not be enough: Esc still reaches an enabled Cancel button, and that
    // command would set c.stop in the middle of the run.
    EnableClearControl(dialog, id, false);
    ShowClearControl(dialog, id, false);
  }
  SetClearOkCaption(dialog, 481);
  StartProjectCleanup();
}

INT_PTR ProjectClearCommand(HWND dialog, int id) {
  CleanupState& c = Cleanup();
  switch (id) {
    case IDOK:
      // While a worker runs, OK means stop: the flag is set and the dialog stays open until the
      // worker has ended. After a run the same button closes the dialog.
      c.stop = 1;
      if (c.running) return TRUE;
      if (c.done) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      // An inventory that was stopped judged only some files: the files it did not reach would
      // pass for unclassified ones, so no run starts on it and OK only closes.
      if (!c.inventoryComplete) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      // Only the box's OK starts a run. Its Cancel saves the settings and closes the dialog
      // without deleting anything. Button 7, and also a box that could not be opened (result -1),
      // lead to the default branch and back to the dialog.
      switch (DialogBoxParamA(Resources(), "QuestionForBarBox", dialog, QuestionForBarDlgProc, 0)) {
        case IDOK:
          SaveClearDialogState(dialog);
          StartCleanupRun(dialog);
          break;
        case IDCANCEL:
          SaveClearDialogState(dialog);
          EndDialog(dialog, 1);
          break;
        default:
          // Takes back the stop set at the top of this case. The dialog goes on being used, and
          // UpdateCleanupTotals hands this flag to CountCleanup.
          c.stop = 0;
          break;
      }
      return TRUE;
    case IDCANCEL:
    case 1615:
      c.stop = 2;
      // With a worker running only the stop is requested; the dialog stays open and has to be
      // closed again after the worker has ended.
      if (!c.running) EndDialog(dialog, 0);
      return TRUE;
    case 7:
      c.stop = 7;
      if (!c.running) {
        SaveClearDialogState(dialog);
        EndDialog(dialog, 1);
      }
      return TRUE;
    case 2082:
      dialogmodule::OpenModuleHelpTopic(207);
      return TRUE;
    case 32103:
    case 32104:
    case 32105:
      CheckRadioButton(dialog, 32103, 32105, id);
      // The view bit follows from the button's place: 32104 gives 1 << 1 = 2. This holds only
      // while the three view bits are 1, 2 and 4 in the order of the buttons. The old view is
      // cleared first, so exactly one remains.
      c.settings = (c.settings & ~kViewBits) | (1 << (id - 32103));
      FillProjectFileList();
      UpdateCleanupTotals();
      return TRUE;
    case 32111: case 32112: case 32113: case 32114:
    case 32115: case 32116: case 32117: case 32118: {
      // The bit follows from the control's place: 32113 gives 0x008 << 2 = 0x020, which is the bit
      // of its row in kClearKeys. Renumbering a control or changing a bit on one side alone would
      // flip the wrong option.
      const int32_t bit = 0x008 << (id - 32111);
      c.settings ^= bit;
      CheckDlgButton(dialog, id, (c.settings & bit) ? BST_CHECKED : BST_UNCHECKED);
      RefreshProjectFileList();
      return TRUE;
    }
    case 32123:
      // How files are deleted does not change which files are selected, so neither the list nor
      // the totals need a refresh.
      c.settings ^= kToRecycle;
      CheckDlgButton(dialog, id, (c.settings & kToRecycle) ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case 32120:
    case 32122:
      MarkAllDeletable(id == 32120);
      return TRUE;
    case 32220:
    case 32222:
      MarkSelectedProjectFiles(id == 32220);
      return TRUE;
    // The workers post these two as commands, so the controls are changed on the dialog's own
    // thread and not on the worker's.
    case kInventoryDoneCommand:
      ClearInventoryEnded(dialog);
      return TRUE;
    case kCleanupDoneCommand:
      ClearRunEnded(dialog);
      return TRUE;
  }
  return FALSE;
}

void OnProjectFileDoubleClick(HWND) {
  const std::vector<size_t> rows = SelectedProjectFiles();
  if (!rows.empty()) ToggleProjectFileMark(rows.front());
}
void OnProjectFileDeleteKey(HWND) { MarkSelectedProjectFiles(true); }
void OnProjectFileInsertKey(HWND) { MarkSelectedProjectFiles(false); }

void ShowProjectFileMenu(HWND dialog) {
  CleanupState& c = Cleanup();
  // While a worker runs or after a run every item is grey: the records are not even looked at.
  const bool frozen = c.running || c.done;
  const std::vector<size_t> rows = frozen ? std::vector<size_t>() : SelectedProjectFiles();
  bool canMark = false, anyMarked = false;
  for (size_t i : rows) {
    const uint16_t f = ProjectFileAt(i).Flags;
    // One suitable record is enough to enable an item; in a mixed selection SetProjectFileMarks
    // passes over the needed ones.
    canMark = canMark || !(f & (kFileNeeded | kFileMarkedForDelete));
    anyMarked = anyMarked || (f & kFileMarkedForDelete);
  }
  const CleanupCount count =
      frozen ? CleanupCount() : CountCleanup(c.files, c.settings, ClearStoreWritable(), nullptr);
  HMENU menu = CreatePopupMenu();
  auto add = [&](int id, const std::string& text, bool on) {
    AppendMenuA(menu, MF_STRING | (on && !frozen ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(id), text.c_str());
  };
  add(32220, CleanupText(1132, "Kijel\xf6l\xe9s t\xf6rl\xe9sre......") + "\t  /Delete", canMark);
  add(32222, CleanupText(1133, "T\xf6rl\xe9s kijel\xf6l\xe9s visszavon\xe1sa......") + "\t  /Insert", anyMarked);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(32120, CleanupText(1134, "Minden t\xf6r\xf6lhet\xf5 kijel\xf6l\xe9se t\xf6rl\xe9sre......"), count.canMark);
  add(32122, CleanupText(1135, "Minden t\xf6rl\xe9s kijel\xf6l\xe9s visszavon\xe1sa......"), count.anyMarked);
  POINT at{};
  GetCursorPos(&at);
  // The choice comes back to the dialog as a WM_COMMAND with the item's id and is carried out in
  // ProjectClearCommand, so the menu can be destroyed right after this call.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

void InitClearDialog(HWND dialog) {
  CleanupState& c = Cleanup();
  ClearDefaults& defaults = TheClearDefaults();
  if (!defaults.kept) {
    GetWindowRect(dialog, &defaults.window);
    memcpy(defaults.widths, ClearListDesc().saved_widths, sizeof defaults.widths);
    defaults.kept = true;
  }
  if (HMENU menu = GetSystemMenu(dialog, FALSE)) {
    char text[128] = "Alap\xe9rtelmezett m\xe9ret";
    VrSysString(1536, text, sizeof text);
    // Both go in at position 0, so the item inserted second ends up above the separator.
    // GetSystemMenu with FALSE gives this window's own copy of the menu, so other windows are not
    // affected.
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, kClearDefaultSizeItem, text);
  }
  c.dialog = dialog;
  c.desc = &ClearListDesc();
  // The cleanup state outlives the dialog, so the flags of an earlier opening are cleared here; a
  // leftover done would refuse every mark.
  c.runStarted = c.done = c.inventoryComplete = false;
  c.stop = 0;
  c.settings = LoadProjectClearSettings();
  SetNewHwnd(dialog);
  for (int id : {32122, 32224, 32324, 32225, 32325, kResultIcon, kResultText}) ShowClearControl(dialog, id, false);
  c.list = InitListControlColumns(dialog, Resources(), c.desc, kUserListIni);
  ListControlResetItems(c.list, c.desc, 0, -1);
  ListControlShowSelected(c.list, c.desc);
  // The order counts: the template's layout has to be remembered before the window gets its stored
  // size, because every later placement is measured from it. The layout call after that fits the
  // controls to the size just set.
  RememberClearLayout(dialog);
  const ProjectClearPlacement p = LoadProjectClearPlacement();
  if (p.Stored()) PlaceDialogAtRememberedRect(dialog, p.left, p.top, p.width, p.height);
  LayoutProjectClearDialog(dialog);
  CheckRadioButton(dialog, 32103, 32105, 32103);
  // With the view bits masked out, the loop leaves all three radio buttons unchecked;
  // ClearInventoryEnded later checks the one of the stored view.
  ShowSettingsInDialog(dialog, c.settings & ~kViewBits);
}

// Cleared at each WM_INITDIALOG, so every opening takes one inventory, however often the list is
// redrawn.
bool g_inventoryStarted = false;


// Created with the dialog and deleted at its WM_DESTROY. A control paints with the brush after
// WM_CTLCOLORSTATIC has returned, so a brush made and deleted within that message would not do.
struct ClearBrushes {
  HBRUSH white = nullptr, green = nullptr, red = nullptr;
};
ClearBrushes& TheClearBrushes() {
  static ClearBrushes brushes;
  return brushes;
}

INT_PTR CALLBACK ProjectClearDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CleanupState& c = Cleanup();
  switch (message) {
    case WM_INITDIALOG:
      g_inventoryStarted = false;
      TheClearBrushes() = {CreateSolidBrush(RGB(255, 255, 255)), CreateSolidBrush(RGB(228, 255, 228)),
                           CreateSolidBrush(RGB(255, 228, 228))};
      InitClearDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kClearFileList) return FALSE;
      // The inventory starts at the list's first drawing, once the dialog is on the screen.
      if (!g_inventoryStarted) {
        g_inventoryStarted = true;
        StartProjectInventory();
      }
      DrawProjectFileRow(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kClearFileList) return FALSE;
      if (n->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          // The text is emptied first, so a row without a record shows an empty cell and not
          // whatever the buffer held.
          info->item.pszText[0] = 0;
          if (info->item.lParam >= 0)
            ProjectFileCellText(ProjectFileAt(static_cast<size_t>(info->item.lParam)), info->item.iSubItem,
                                info->item.pszText, static_cast<size_t>(info->item.cchTextMax));
        }
        return TRUE;
      }
      // A click into the first column of a row flips its mark.
      if (n->code == NM_CLICK) {
        const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        // A click outside the rows has item -1. The placeholder row is filtered out below, as it
        // has no record to mark.
        if (click->iItem >= 0 && click->iSubItem == 0 && !c.running) {
          LVITEMA item{};
          item.mask = LVIF_PARAM;
          item.iItem = click->iItem;
          if (ListView_GetItem(c.list, &item) && item.lParam != kListPlaceholderItem)
            ToggleProjectFileMark(static_cast<size_t>(item.lParam));
        }
        return TRUE;
      }
      ListControlNotify(dialog, kClearFileList, n, c.desc, nullptr, OnProjectFileDeleteKey, OnProjectFileInsertKey, OnProjectFileDoubleClick,
                        ShowProjectFileMenu, 0);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      // The totals in black, green and dark red on white; the result on green, or on red after a
      // stop or a failed deletion.
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      HDC dc = reinterpret_cast<HDC>(wParam);
      ClearBrushes& b = TheClearBrushes();
      COLORREF text = RGB(0, 0, 0);
      HBRUSH brush = b.white;
      COLORREF back = RGB(255, 255, 255);
      if (id == 32208 || id == 32308) {
        text = RGB(0, 128, 0);
      } else if (id == 32209 || id == 32309) {
        text = RGB(128, 0, 0);
      } else if (id == kResultText) {
        const bool bad = c.stop || c.totals.failedFiles > 0 || c.totals.failedFolders > 0;
        brush = bad ? b.red : b.green;
        back = bad ? RGB(255, 228, 228) : RGB(228, 255, 228);
      } else if (id != 32207 && id != 32307) {
        return FALSE;
      }
      SetTextColor(dc, text);
      // The background colour lies behind the letters and the brush fills the rest of the control,
      // so the two must be the same colour or the text would stand in a box of its own.
      SetBkColor(dc, back);
      // WM_CTLCOLORSTATIC is one of the few messages whose result a dialog procedure returns
      // directly, so the brush handle itself is the return value.
      return reinterpret_cast<INT_PTR>(brush);
    }
    case WM_COMMAND:
      return ProjectClearCommand(dialog, LOWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(207);
      return TRUE;
    case WM_SIZE:
      LayoutProjectClearDialog(dialog);
      return FALSE;
    case WM_GETMINMAXINFO: {
      // Never smaller than the template.
      const RECT& w = TheClearDefaults().window;
      // Before InitClearDialog has kept a rectangle there is nothing to measure from, and the
      // system's own limit stays.
      if (TheClearDefaults().kept) {
        MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
        GetMinTrackSizeFromRect(dialog, w.left, w.top, w.right, w.bottom, &info->ptMinTrackSize);
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kClearDefaultSizeItem) return FALSE;
      {
        const RECT& w = TheClearDefaults().window;
        // The move brings a WM_SIZE when the size changes, and that lays the controls out again.
        // The place also returns to that of the first opening, as the rectangle is in screen
        // coordinates.
        MoveWindow(dialog, w.left, w.top, w.right - w.left, w.bottom - w.top, TRUE);
        if (c.list) SetListControlColumnWidths(c.list, *c.desc, TheClearDefaults().widths);
      }
      return TRUE;
    case WM_DESTROY:
      // Tells a worker that is still running to stop. It is awaited in OpenProjectClear, after the
      // dialog has gone.
      c.stop = 1;
      if (c.list) CloseListControl(&c.list, c.desc, kUserListIni);
      c.list = nullptr;
      for (HBRUSH brush : {TheClearBrushes().white, TheClearBrushes().green, TheClearBrushes().red})
        if (brush) DeleteObject(brush);
      TheClearBrushes() = ClearBrushes();
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// The word starts at 0 and is put together bit by bit, one call per row of kClearKeys. The sixth
// argument's neighbour, the 0, reads; SaveProjectClearSettings passes 1 there to write.
int32_t LoadProjectClearSettings() {
  int32_t settings = 0;
  for (const ProjectClearKey& k : kClearKeys) ExchangeUserIniFlag(kClearSection, k.readKey, k.defaultSign, &settings, 0, k.bit);
  // One view at a time: a word that names none or several shows every file.
  const int32_t view = settings & kViewBits;
  if (view != kViewAll && view != kViewUnclassified && view != kViewDeleted) settings = (settings & ~kViewBits) | kViewAll;
  return settings;
}

void SaveProjectClearSettings(int32_t settings) {
  for (const ProjectClearKey& k : kClearKeys) ExchangeUserIniFlag(kClearSection, k.writeKey, k.defaultSign, &settings, 1, k.bit);
}

ProjectClearPlacement LoadProjectClearPlacement() {
  ProjectClearPlacement p;
  // With a monitor to the left of or above the primary one the virtual screen starts below zero,
  // so negative positions are accepted. The upper limits keep the corner at least 100 pixels short
  // of the largest window size.
  const int xMin = GetSystemMetrics(SM_XVIRTUALSCREEN), yMin = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int xMax = GetSystemMetrics(SM_CXMAXTRACK), yMax = GetSystemMetrics(SM_CYMAXTRACK);
  struct Key {
    const char* name;
    int32_t* value;
    int min, max;
  } keys[] = {{"Point.X", &p.left, xMin, xMax - 100},
              {"Point.Y", &p.top, yMin, yMax - 100},
              {"Size.X", &p.width, 100, xMax},
              {"Size.Y", &p.height, 100, yMax}};
  for (const Key& k : keys) {
    int32_t fallback = -16384;
    ReadUserIniInt(kClearSection, k.name, k.value, &fallback, k.min, k.max);
  }
  return p;
}

void SaveProjectClearPlacement(const ProjectClearPlacement& p) {
  const ProjectClearPlacement old = LoadProjectClearPlacement();
  WriteUserIniInt(kClearSection, "Point.X", old.left, p.left);
  WriteUserIniInt(kClearSection, "Point.Y", old.top, p.top);
  WriteUserIniInt(kClearSection, "Size.X", old.width, p.width);
  WriteUserIniInt(kClearSection, "Size.Y", old.height, p.height);
}

// A needed file cannot be marked: here the attempt is answered with a beep, while the functions
// that mark several records pass over such files in silence.
void ToggleProjectFileMark(size_t index) {
  CleanupState& c = Cleanup();
  if (MarkingRefused() || index >= c.files.size()) return;
  if (c.files[index].Flags & kFileNeeded) {
    MessageBeep(MB_OK);
    return;
  }
  c.files[index].Flags ^= kFileMarkedForDelete;
  RefreshProjectFileList();
}

// Marking takes only the records that IsFreelyMarkable accepts. Unmarking has no such condition,
// so it also clears marks that were set one by one on other records.
void MarkAllDeletable(bool mark) {
  CleanupState& c = Cleanup();
  if (MarkingRefused()) return;
  for (ProjectFileRecord& r : c.files) {
    if (r.Flags & kFileNeeded) continue;
    if (!mark)
      r.Flags &= static_cast<uint16_t>(~kFileMarkedForDelete);
    else if (IsFreelyMarkable(r))
      r.Flags |= kFileMarkedForDelete;
  }
  RefreshProjectFileList();
}

// Takes record indexes, not row numbers; an index past the end is skipped. The list is refreshed
// once after the loop, since a refresh inside it could rebuild the list for every record.
void SetProjectFileMarks(const size_t* indexes, size_t count, bool mark) {
  CleanupState& c = Cleanup();
  if (MarkingRefused()) return;
  for (size_t k = 0; k < count; ++k) {
    if (indexes[k] >= c.files.size()) continue;
    ProjectFileRecord& r = c.files[indexes[k]];
    if (r.Flags & kFileNeeded) continue;
    if (mark)
      r.Flags |= kFileMarkedForDelete;
    else
      r.Flags &= static_cast<uint16_t>(~kFileMarkedForDelete);
  }
  RefreshProjectFileList();
}

bool ProjectFileShownInView(size_t index, int32_t settings) {
  const CleanupState& c = Cleanup();
  if (index >= c.files.size()) return false;
  const ProjectFileRecord& r = c.files[index];
  // Unclassified means that neither flag is set: the file was judged neither needed nor not
  // needed. Marks play no part here, which RefreshProjectFileList relies on.
  if (settings & kViewUnclassified) return !(r.Flags & (kFileNeeded | kFileNotNeeded));
  if (settings & kViewDeleted) return WillDeleteProjectFile(r, settings);
  return true;
}

// Brings the four sums that depend on marks and settings up to date, then the buttons: OK is
// enabled only if something would be deleted. The sums are stored even without a dialog.
void UpdateCleanupTotals() {
  CleanupState& c = Cleanup();
  const CleanupCount count = CountCleanup(c.files, c.settings, ClearStoreWritable(), &c.stop);
  c.totals.notNeededBytes = count.notNeededBytes;
  c.totals.notNeededCount = count.notNeededCount;
  c.totals.deleteBytes = count.deleteBytes;
  c.totals.deleteCount = count.deleteCount;
  if (!c.dialog) return;
  EnableClearControl(c.dialog, IDOK, count.willDelete);
  EnableClearControl(c.dialog, 32120, count.canMark);
  EnableClearControl(c.dialog, 32122, count.anyMarked);
  ShowCleanupTotals();
}

INT_PTR OpenProjectClear(HWND owner) {
  CleanupState& c = Cleanup();
  // Returns when the dialog has ended: 0 after Cancel, 1 after a run or a saved close, and -1 if
  // it could not be created. The steps below are carried out in each case.
  const INT_PTR result = DialogBoxParamA(Resources(), "ProjectClearBox", owner, ProjectClearDlgProc, 0);
  // A worker still running when the dialog went away is stopped and awaited: it uses the records.
  // It ends at its next look at the stop flag; the records are emptied only after it has.
  c.stop = 1;
  // A wait that runs out after 60000 ms simply starts again, so there is no overall time limit.
  // Sent messages are delivered meanwhile; otherwise a worker sending one to a window of this
  // thread would wait for us while we wait for it.
  while (State().ModuleWorkerThread && c.running &&
         !common::WaitDeliveringSentMessages(State().ModuleWorkerThread, 60000)) {
  }
  c.running = 0;
  // The handles belong to a destroyed window by now. They are cleared before the inventory is
  // reset, because UpdateCleanupTotals and FillProjectFileList take a null handle as the sign that
  // there is nothing to draw on.
  c.dialog = nullptr;
  c.list = nullptr;
  ResetProjectInventory();
  SetNewHwnd(owner);
  return result;
}

}  // namespace docuvane

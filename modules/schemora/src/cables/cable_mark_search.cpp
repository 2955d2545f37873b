// The cable mark searches of the sheet (see cable_mark_search.h).
#include "cables/cable_mark_search.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <utility>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_search_dialog.h"
#include "cables/cable_state.h"
#include "common/lists/field_groups.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace schemora {
namespace {

// Finds cable marks on the loaded page by their properties and frames the matching ones.
// ScanCableMarks condenses the page into presence flags in CableMarkSearch(); the dialogs only
// show those flags and record the chosen kind and sequence there, and HighlightCableMarksByKind
// walks the page again to frame the matches. A scan must therefore come before a dialog opens, and
// the openers reset the previous choice first. CableWork().CableField is shared too: it names the
// field the data search compares with, but serves as the field search's own choice while that
// dialog is open.
constexpr int kSequenceList = 22021;
constexpr int kClearMarkers = 26018, kChooseFieldButton = 1616, kFieldText = 10202;
// These numbers belong to the field search dialog. In the data search dialog 26105 and 26116 are
// the check box and preview of kMarkCableField (see kKinds), so an id has a meaning only together
// with its dialog.
constexpr int kAllOtherFields = 26105, kOtherFieldCheck = 26106, kOtherFieldPreview = 26116;
constexpr int kSequenceCheck = 26104, kSequenceChoose = 26007, kSequencePreview = 26115;
constexpr int kHelpButton = 2082;
constexpr char kPresent[] = "Van......";
constexpr char kAbsent[] = "Nincs.......";

// Per kind 1..6: the command or choice button, its message, its check box and preview button.
struct KindControls {
  int kind, command, message, check, preview;
};
constexpr KindControls kKinds[] = {
    {kMarkFixedCable, 26004, 801, 26101, 26112},    {kMarkFixedSequence, 26005, 803, 26102, 26113},
    {kMarkFixedCore, 26006, 802, 26103, 26114},     {kMarkCableField, 26008, 804, 26105, 26116},
    {kMarkOtherField, 26009, 805, 26106, 26117},    {kMarkSequence, kSequenceChoose, 806, kSequenceCheck,
                                                     kSequencePreview},
};
const KindControls* ControlsOf(int kind) {
  for (const KindControls& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// The dialog's help topic: 125 the data search, 126 its second template, 127 the field search.
struct SearchDialogs {
  int helpTopic = 125;
  ToolTipSet tips{};
};
SearchDialogs& D() {
  static SearchDialogs d;
  return d;
}

void OpenHelp(HWND dialog) { HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, D().helpTopic); }

// Bits 3 to 8 hold the sequence, 0 to 63; bits 0, 1 and 2 below them are the fixed cable, sequence
// and core flags. The word 0x2D gives sequence 5 with cable and core fixed.
int SequenceOf(uint32_t wire) { return static_cast<int>((wire >> 3) & 0x3Fu); }

// Calls visit(column, row, wire word, field) for every cable mark of the loaded page.
template <typename Visit>
void ForEachCableMark(Visit visit) {
  const LogicalGridPlanes& g = sheet::Planes();
  // Without a wire plane nothing is visited, so a scan leaves its flags at zero and a highlight
  // frames nothing.
  if (!g.wire) return;
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 80; ++column)
      if (IsCableMarkCell(column, row))
        visit(column, row, g.wire[sheet::CellIndex(column, row)], sheet::GetCellCableField(column, row));
}

void SetCheck(HWND dialog, int id, int on) {
  CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, id, on ? kPresent : kAbsent);
}
void Enable(HWND dialog, int id, int on) {
  // A control that the open template lacks is passed over, which lets one procedure serve two
  // templates.
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

// The sequence list: line i is the letter code of sequence i + 1, with "-> Van......" behind a
// tab when that sequence occurs.
void FillSequenceList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kSequenceList);
  if (!list) return;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const CableMarkSearchState& s = CableMarkSearch();
  // The line position is later used as the sequence index, so the list has to keep the lines in
  // the order they are added.
  for (int i = 0; i < 62; ++i) {
    char line[32] = {0};
    NumberToLetterCode(i, 1, line, sizeof line);
    if (s.SequenceMarks[i + 1]) snprintf(line + strlen(line), sizeof line - strlen(line), "\t-> %s", kPresent);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  }
}

// Takes a zero-based line index, while SequenceMarks counts from 1: index 4 tests
// SequenceMarks[5]. An index out of range or a sequence that does not occur stores -1, which makes
// CableMarkKindPresent answer 0 for kMarkSequence.
void ChooseSequence(HWND dialog, int index) {
  CableMarkSearchState& s = CableMarkSearch();
  const int present = index >= 0 && index < 62 && s.SequenceMarks[index + 1];
  s.MarkSearchSequence = present ? index : -1;
  SetCheck(dialog, kSequenceCheck, present);
  // The preview must stay off while the choice is -1: the highlight compares with choice + 1, so
  // -1 would frame the marks whose sequence bits are 0.
  Enable(dialog, kSequencePreview, present);
  if (present) SendDlgItemMessageA(dialog, kSequenceList, LB_SETCURSEL, index, 0);
}

// Chooses the kind and closes with OK when it occurs; else asks its message (Yes closes).
void ChooseKind(HWND dialog, int kind) {
  const KindControls* k = ControlsOf(kind);
  if (!k) return;
  if (CableMarkKindPresent(kind)) {
    CableMarkSearch().MarkSearchKind = kind;
    EndDialog(dialog, 1);
    return;
  }
  if (StrovanBoxQuestion(dialog, Resources(), k->message, "", 32, 4) == IDYES) EndDialog(dialog, 2);
}

void Preview(int kind) {
  // The last argument -1 makes the other-field kind match every field except CableField.
  HighlightCableMarksByKind(kind, CableMarkSearch().MarkSearchSequence, CableWork().CableField, -1);
}

void StartTips(HWND dialog, std::initializer_list<std::pair<int, int>> tips) {
  // The set is shared by both dialogs, so what the previous one left is cleared before new tips
  // are registered.
  memset(&D().tips, 0, sizeof D().tips);
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.first)) SetToolTipWindow(&D().tips, dialog, t.first, t.second, 0);
}

// The buttons both search dialogs share: the markers erased, OK and Cancel closing without a
// search, help.
INT_PTR SharedCommand(HWND dialog, int id) {
  switch (id) {
    case kClearMarkers: ClearHighlightMarkers(1); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(dialog, 2); return TRUE;
    case kHelpButton: OpenHelp(dialog); return TRUE;
    default: return FALSE;
  }
}

// Help and the tooltip messages.
INT_PTR SharedMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HELP: OpenHelp(dialog); return TRUE;
    // FALSE lets the dialog go on with its normal handling of the message, such as setting the
    // cursor.
    case WM_SETCURSOR: CallToolTipWindow(&D().tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&D().tips, dialog); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&D().tips, dialog);
      return TRUE;
    case WM_DESTROY: DestroyToolTipWindow(&D().tips, dialog); return FALSE;
    default: return FALSE;
  }
}

// The field search's controls from CableField and the presence flag of kind 5.
void ShowOtherField(HWND dialog) {
  ShowCableFieldName(dialog);
  const int present = CableMarkSearch().MarksOfOtherField;
  SetCheck(dialog, kOtherFieldCheck, present);
  Enable(dialog, kOtherFieldPreview, present);
  CheckDlgButton(dialog, kAllOtherFields, CableWork().CableField < 0 ? BST_CHECKED : BST_UNCHECKED);
}

// The field search over the chosen field (or all other fields, -1).
void SearchOtherField(HWND dialog, int field) {
  // CableField is stored first because ShowOtherField reads the field name and the state of the
  // all-fields box from it.
  CableWork().CableField = field;
  // With current field 3, a choice of -1 scans as (3, -1) and counts marks of all fields but 3; a
  // choice of 7 scans as (-1, 7) and counts only marks of field 7.
  ScanCableMarks(field < 0 ? CurrentField() : -1, field);
  ShowOtherField(dialog);
}

int RunDataSearch(HWND owner, const char* name, int topic) {
  D().helpTopic = topic;
  return static_cast<int>(DialogBoxParamA(Resources(), name, owner, CableDataSearchDlgProc, 0));
}

}  // namespace

CableMarkSearchState& CableMarkSearch() {
  static CableMarkSearchState state;
  return state;
}

// Field a is the one looked at; b is a particular other field, or -1 for any field different from
// a. With (3, -1) a mark of field 3 sets MarksOfCableField and one of field 5 sets
// MarksOfOtherField. The flags are rebuilt from zero, but the chosen kind, the chosen sequence and
// SavedOtherField are left alone.
void ScanCableMarks(int a, int b) {
  CableMarkSearchState& s = CableMarkSearch();
  s.MarksWithFixedCable = s.MarksWithFixedCore = s.MarksWithFixedSequence = 0;
  s.MarksOfCableField = s.MarksOfOtherField = s.MarksWithSequence = 0;
  memset(s.SequenceMarks, 0, sizeof s.SequenceMarks);
  ForEachCableMark([&](int, int, uint32_t wire, int field) {
    if (field == b || (b == -1 && field != a)) s.MarksOfOtherField = 1;
    if (field == a) s.MarksOfCableField = 1;
    if (wire & 1u) s.MarksWithFixedCable = 1;
    if (wire & 2u) s.MarksWithFixedSequence = 1;
    if (wire & 4u) s.MarksWithFixedCore = 1;
    const int sequence = SequenceOf(wire);
    // Sequence 0 means none and 63 has no line in the list; the range test also keeps the index
    // within the marks the list reads.
    if (sequence >= 1 && sequence <= 62) s.SequenceMarks[sequence] = 1, s.MarksWithSequence = 1;
  });
}

int CableMarkKindPresent(int kind) {
  const CableMarkSearchState& s = CableMarkSearch();
  switch (kind) {
    case kMarkFixedCable: return s.MarksWithFixedCable;
    case kMarkFixedCore: return s.MarksWithFixedCore;
    case kMarkFixedSequence: return s.MarksWithFixedSequence;
    case kMarkCableField: return s.MarksOfCableField;
    case kMarkOtherField: return s.MarksOfOtherField;
    case kMarkSequence:
      // The answer depends on the chosen sequence, not on MarksWithSequence, so ChooseSequence
      // must have run before.
      return s.MarkSearchSequence >= 0 && s.MarkSearchSequence < 62 && s.SequenceMarks[s.MarkSearchSequence + 1];
    default: return 0;
  }
}

// For kMarkCableField b is the wanted field. For kMarkOtherField b is the field to leave out when
// c is -1; otherwise c alone decides. The remaining kinds ignore both. The page is read directly,
// without the scan flags, and earlier markers are not erased here, so callers wanting a fresh
// picture clear them first.
void HighlightCableMarksByKind(int kind, int sequence, int b, int c) {
  ForEachCableMark([&](int column, int row, uint32_t wire, int field) {
    bool match = false;
    switch (kind) {
      case kMarkFixedCable: match = wire & 1u; break;
      case kMarkFixedCore: match = wire & 4u; break;
      case kMarkFixedSequence: match = wire & 2u; break;
      case kMarkCableField: match = field == b; break;
      case kMarkOtherField: match = c == -1 ? field != b : field == c; break;
      // The parameter is zero-based like the list line, the stored value is not: 4 matches marks
      // with sequence 5.
      case kMarkSequence: match = SequenceOf(wire) == sequence + 1; break;
      default: break;
    }
    if (match) FrameCableMarkCell(column, row, 1);
  });
  WindowRedraw();
}

INT_PTR CALLBACK CableDataSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableMarkSearchState& s = CableMarkSearch();
  switch (message) {
    case WM_INITDIALOG: {
      const int stop = 12;
      SendDlgItemMessageA(dialog, kSequenceList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
      FillSequenceList(dialog);
      for (const KindControls& k : kKinds) {
        // The sequence row is left to ChooseSequence below, since its presence depends on which
        // line is chosen.
        if (k.kind == kMarkSequence) continue;
        SetCheck(dialog, k.check, CableMarkKindPresent(k.kind));
        Enable(dialog, k.preview, CableMarkKindPresent(k.kind));
      }
      int first = -1;
      for (int i = 0; i < 62 && first < 0; ++i)
        if (s.SequenceMarks[i + 1]) first = i;
      // The first occurring sequence is preselected; when there is none, -1 unchecks the box and
      // disables the preview.
      ChooseSequence(dialog, first);
      StartTips(dialog, {{kClearMarkers, 4801}, {26112, 4806}, {26113, 4807}, {26114, 4808}, {26116, 4809},
                         {26117, 4810}, {kSequencePreview, 4811}});
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kSequenceList) {
        const int index = static_cast<int>(SendDlgItemMessageA(dialog, kSequenceList, LB_GETCURSEL, 0, 0));
        if (code == LBN_SELCHANGE) {
          if (index < 0 || index >= 62) MessageBeep(0);
          else ChooseSequence(dialog, index);
        } else if (code == LBN_DBLCLK && index >= 0 && index < 62) {
          // The line must be chosen before the kind, because ChooseKind tests presence through
          // MarkSearchSequence. Double-clicking a sequence that does not occur thus leads to the
          // message instead of a search.
          ChooseSequence(dialog, index);
          ChooseKind(dialog, kMarkSequence);
        }
        return TRUE;
      }
      for (const KindControls& k : kKinds) {
        if (id == k.command) {
          ChooseKind(dialog, k.kind);
          return TRUE;
        }
        if (id == k.preview) {
          Preview(k.kind);
          return TRUE;
        }
      }
      return SharedCommand(dialog, id);
    }
    default: return SharedMessage(dialog, message, wParam, lParam);
  }
}

INT_PTR CALLBACK CableFieldSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableMarkSearchState& s = CableMarkSearch();
  CableEditState& w = CableWork();
  switch (message) {
    case WM_INITDIALOG:
      ShowOtherField(dialog);
      StartTips(dialog, {{kClearMarkers, 4801}, {kChooseFieldButton, 4630}, {kOtherFieldPreview, 4810}});
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kChooseFieldButton: {
          const int chosen = SelectFieldDialog(dialog, 1, 0, w.CableField > 0 ? w.CableField : CurrentField());
          if (chosen > 0) {
            // Picking the current field itself stands for all other fields. A real other field is
            // remembered, so the check box can return to it later.
            const int field = chosen == CurrentField() ? -1 : chosen;
            if (field > 0) s.SavedOtherField = field;
            SearchOtherField(dialog, field);
          }
          return TRUE;
        }
        case kAllOtherFields:
          // The box toggles between one field and all others: from field 7 it goes to -1, and from
          // -1 back to the remembered 7. With nothing remembered it acts like the field button.
          if (w.CableField > 0) SearchOtherField(dialog, -1);
          else if (s.SavedOtherField > 0) SearchOtherField(dialog, s.SavedOtherField);
          else SendMessageA(dialog, WM_COMMAND, kChooseFieldButton, 0);
          return TRUE;
        case kOtherFieldPreview:
          HighlightCableMarksByKind(kMarkOtherField, -1, CurrentField(), w.CableField);
          return TRUE;
        case 26009: ChooseKind(dialog, kMarkOtherField); return TRUE;
        default: return SharedCommand(dialog, LOWORD(wParam));
      }
    default: return SharedMessage(dialog, message, wParam, lParam);
  }
}

int OpenCableDataSearch(HWND owner) {
  CableMarkSearchState& s = CableMarkSearch();
  s.MarkSearchKind = s.MarkSearchSequence = -1;
  ScanCableMarks(CableWork().CableField, -1);
  // Nothing is framed here; on 1 the caller reads the kind and sequence from CableMarkSearch().
  // CableField must already hold the field to compare with.
  return RunDataSearch(owner, "KabelAdatKeresesBox", 125) == 1 && s.MarkSearchKind > 0 ? 1 : 0;
}

int ChooseOtherCableField(int* field) {
  CableEditState& w = CableWork();
  const int saved = w.CableField;
  // CableField is borrowed for the dialog's choice, starting at all other fields. The choice has
  // to be copied out before the saved value is put back, and *field stays untouched unless the
  // result is 1; it may receive -1, meaning all other fields.
  w.CableField = -1;
  ScanCableMarks(saved, -1);
  D().helpTopic = 127;
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelMezoKeresesBox", MainWindow(), CableFieldSearchDlgProc, 0);
  if (result == 1 && field) *field = w.CableField;
  w.CableField = saved;
  return result == 1 ? 1 : 0;
}

void CableMarkSearchCommand(int command) {
  ClearHighlightMarkers(0);
  CableMarkSearchState& s = CableMarkSearch();
  s.MarkSearchKind = s.MarkSearchSequence = -1;
  CableEditState& w = CableWork();
  // The menu searches work from the current field, and CableField keeps that value after the
  // command ends.
  w.CableField = CurrentField();
  ScanCableMarks(w.CableField, -1);
  switch (command) {
    // These kinds need no further choice, so they are framed at once without a dialog, or their
    // message is shown when nothing matches.
    case 26004:
    case 26005:
    case 26006:
    case 26008:
      for (const KindControls& k : kKinds)
        if (k.command == command) {
          if (CableMarkKindPresent(k.kind)) {
            s.MarkSearchKind = k.kind;
            HighlightCableMarksByKind(k.kind, -1, w.CableField, -1);
          } else {
            StrovanBoxQuestion(MainWindow(), Resources(), k.message, "", 16, 0);
          }
        }
      return;
    case 26003:
    case 26007:
      // Both templates run the same procedure; only the template name and the help topic differ.
      if (RunDataSearch(MainWindow(), command == 26003 ? "KabelAdatKeresesBox" : "KabelToresKeresesBox",
                        command == 26003 ? 125 : 126) == 1 &&
          s.MarkSearchKind > 0)
        HighlightCableMarksByKind(s.MarkSearchKind, s.MarkSearchSequence, w.CableField, -1);
      return;
    case 26009: {
      int field = -1;
      if (ChooseOtherCableField(&field) && s.MarkSearchKind > 0)
        HighlightCableMarksByKind(s.MarkSearchKind, s.MarkSearchSequence, w.CableField, field);
      // ChooseOtherCableField has restored CableField to the current field by now, so it is the
      // field left out when the choice is -1.
      return;
    }
    default: return;
  }
}

}  // namespace schemora

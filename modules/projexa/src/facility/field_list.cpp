// The field list dialog "TarsMezoDialogBox" with the new-field dialog "UjMezoDialogBox", the
// store of a field created in its folder, and command 2030 that gives a registered field its store.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"

namespace projexa {

namespace {

constexpr int kStop = 16;
constexpr int kRestoreWidths = 1006;
// The 36 characters and a terminator fill the 37-byte name slots of the register; an id has 16 and
// a terminator in 17 bytes.
constexpr int kTitleLength = 36;
constexpr int kIdLength = 16;
constexpr int kNewFieldHelp = 106;
// Slots 1 to 254 are offered for a new field. The register also has slot 255, which the new-field
// dialog leaves out.
constexpr int kFreeFields = 254;

common::ProjectStoreState& Stores() { return common::Stores(); }

HWND FieldListView(HWND dialog) { return GetDlgItem(dialog, State().fieldList.control_id); }

void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

// The dialog's field controls, its delete button and the list, as after every change.
void RefreshFieldList(HWND dialog) {
  ProjexaState& s = State();
  // Setting the text of an edit control raises EN_CHANGE at once. OnFieldEdit returns while this
  // flag is set; without it, filling the panel would count as typing and mark the tables changed.
  s.fillingFieldControls = true;
  ShowFieldPanel(dialog, 1, 1);
  s.fillingFieldControls = false;
  // ShowFieldPanel sets this button too (it is control 2031), so this call has to come after it
  // for field 1 to stay undeletable here.
  Enable(dialog, kDeleteField, CurrentField() != 1);
  FillFieldGroupList(FieldListView(dialog), &s.fieldList, 1, CurrentField());
}

void RedrawCurrentRow(HWND dialog) {
  const ListControlDesc& d = State().fieldList;
  if (d.current_item >= 0) ListView_RedrawItems(FieldListView(dialog), d.current_item, d.current_item);
}

// 2022, 2023 and 2032 typed into: the text goes into the register at once.
void OnFieldEdit(HWND dialog, int control) {
  const int field = CurrentField();
  // The field number minus one is an index below, so 0, which stands for no current field, must
  // not get through.
  if (State().fillingFieldControls || field < 1 || field > 255) return;
  common::ProjectStoreState& st = Stores();
  char text[40] = {0};
  if (control == kFieldId) {
    GetDlgItemTextA(dialog, control, text, kIdLength + 1);
    SetText(st.fieldTable.field_ids[field - 1], text);
    // Ids live in the field table and names in the descriptions, each with its own change flag.
    // The field header is left alone here: SaveFieldHeaderEdits finds the edits by comparing
    // against it, and CheckFieldIdUnique takes the former id from it.
    State().facility.fieldTableChanged = true;
  } else {
    GetDlgItemTextA(dialog, control, text, kTitleLength + 1);
    SetText(control == kFieldName1 ? st.descriptions.names[field - 1] : st.descriptions.descriptions[field - 1], text);
    State().facility.descriptionsChange = kTableChanged;
  }
  RedrawCurrentRow(dialog);
}

void InitFieldList(HWND dialog) {
  ProjexaState& s = State();
  // The widths are copied a single time, before InitListControlColumns first gets the descriptor,
  // and serve afterwards as the defaults that kRestoreWidths puts back.
  if (!s.fieldWidthsCopied) {
    memcpy(s.fieldDefaultWidths, s.fieldList.saved_widths, sizeof s.fieldDefaultWidths);
    s.fieldWidthsCopied = true;
  }
  SetDlgSysMenu(dialog);
  for (int control : {kFieldName1, kFieldName2}) SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, kTitleLength, 0);
  SendDlgItemMessageA(dialog, kFieldId, EM_LIMITTEXT, kIdLength, 0);
  InitListControlColumns(dialog, Resources(), &s.fieldList, kUserListIni);
  RefreshFieldList(dialog);
}

void OnFieldListRow(HWND dialog, LPARAM itemData) { SelectFieldListRow(dialog, itemData); }

void FieldListCommand(HWND dialog, int id, int code) {
  switch (id) {
    case kFieldName1:
    case kFieldName2:
      if (code == EN_CHANGE) OnFieldEdit(dialog, id);
      return;
    case kFieldId:
      if (code == EN_CHANGE) OnFieldEdit(dialog, id);
      // Uniqueness is checked on leaving the control, not at each character, so a half-typed id
      // that happens to equal another one raises no question.
      if (code == EN_KILLFOCUS) CheckFieldIdUnique(dialog);
      return;
    case kNewField:
      NewFieldFromList(dialog);
      // Runs after a cancelled new-field dialog as well, which just shows the unchanged state
      // again.
      RefreshFieldList(dialog);
      return;
    case kDeleteField:
      // Field 1 is what ShowFieldList returns to after the dialog, so it is refused here in
      // addition to its disabled button.
      if (CurrentField() == 1) {
        MessageBeep(0);
        return;
      }
      DeleteCurrentField(dialog);
      RefreshFieldList(dialog);
      return;
    case kCreateFieldStore:
      CreateStoreOfCurrentField(dialog, true);
      RefreshFieldList(dialog);
      return;
    case IDOK:
      // Texts typed so far are already in the register tables through OnFieldEdit; this adds the
      // header record, which IDCANCEL does not store.
      SaveFieldHeaderEdits(dialog);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    default:
      return;
  }
}

// The number at the head of a line of the free-field list ("%2i." ...); 255 outside 1..255.
int NumberOfLine(HWND dialog, int line) {
  char text[128] = {0};
  if (SendDlgItemMessageA(dialog, kFreeFieldList, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text)) <
      0)
    return 255;
  // atoi skips the padding blank and stops at the dot, so a line beginning " 7." gives 7.
  const int number = atoi(text);
  return number >= 1 && number <= 255 ? number : 255;
}

}  // namespace

// Runs the field list with no field store marked open, then makes field 1 current whatever was
// chosen in the dialog, and reopens its store.
void ShowFieldList(HWND dialog) {
  ProjexaState& s = State();
  OpenFacility& f = s.facility;
  SaveFieldHeaderEdits(dialog);
  // No header goes into a field store while the dialog moves the current field: the store stays
  // open behind the cleared flag and is closed afterwards.
  s.fieldStoreHidden = f.fieldOpen;
  f.fieldOpen = false;
  Stores().fieldOpen = false;
  DialogBoxParamA(Resources(), "TarsMezoDialogBox", dialog, FieldListDlgProc, 0);
  SetCurrentField(1);
  // CreateStoreOfCurrentField may have closed the hidden store already; it clears the flag then,
  // so the unit is not closed twice.
  if (s.fieldStoreHidden) DataBaseUnitClose(Stores().fieldUnit);
  s.fieldStoreHidden = false;
  // Nothing is saved here: the main dialog's panel still shows the field from before the dialog,
  // and its texts would go into field 1.
  CloseCurrentField(dialog, 0);
  // The header has to be read before OpenFieldStore, which goes by the state in it.
  ReadCurrentFieldHeader(Stores().projectUnit);
  OpenFieldStore(dialog, 1);
  ShowFieldPanel(dialog, 1, 1);
}

// Item data 0 to 254 stand for fields 1 to 255.
void SelectFieldListRow(HWND dialog, LPARAM index) {
  if (index < 0 || index >= 255) {
    MessageBeep(0);
    return;
  }
  const int field = static_cast<int>(index) + 1;
  if (field == CurrentField()) return;
  // The edits must be stored while the old field is still current, because SaveFieldHeaderEdits
  // writes to the slot of the current field.
  SaveFieldHeaderEdits(dialog);
  SetCurrentField(field);
  ReadCurrentFieldHeader(Stores().projectUnit);
  State().fillingFieldControls = true;
  ShowFieldPanel(dialog, 1, 1);
  State().fillingFieldControls = false;
  Enable(dialog, kDeleteField, field != 1);
}

// Registers the number that UjMezoDlg left in chosenField. The header is written to the project
// store at once, while the two tables wait behind their change flags until they are written.
void NewFieldFromList(HWND dialog) {
  ProjexaState& s = State();
  s.chosenField = 0;
  if (DialogBoxParamA(Resources(), "UjMezoDialogBox", dialog, UjMezoDlg, 0) != 1) return;
  const int n = s.chosenField;
  common::ProjectStoreState& st = Stores();
  // With no free slot chosenField stays 0 and is refused here. The segments of element (2, n) are
  // reserved before the register is touched, so a failure leaves the register as it was.
  if (n < 1 || n > 255 || !s.facility.open || DataBaseSetSegmens(st.projectUnit, 2, n, 5) < 0) return;
  SetCurrentField(n);
  ResetCurrentFieldHeader();
  FieldHeaderRecord& h = st.fieldHeader;
  // State 1 is a registered field without a store of its own; 0 is a free slot and 2 a field with
  // a store.
  h.state = 1;
  memcpy(st.fieldTable.field_ids[n - 1], h.id, sizeof h.id);
  st.fieldTable.field_numbers[n - 1] = 1;
  st.descriptions.field_state[n - 1] = 1;
  memcpy(st.descriptions.names[n - 1], h.name, sizeof h.name);
  memcpy(st.descriptions.descriptions[n - 1], h.second_name, sizeof h.second_name);
  memset(st.descriptions.texts[n - 1], 0, sizeof st.descriptions.texts[0]);
  s.facility.fieldTableChanged = true;
  s.facility.descriptionsChange = kTableChanged;
  WriteFieldHeaderToProject(st.projectUnit);
}

int OpenCurrentFieldStore(HWND dialog) {
  // The panel's edits are saved and the unit is freed first, since the same unit is used for the
  // open below.
  CloseCurrentField(dialog, 1);
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  const int unit = Stores().fieldUnit;
  // A missing file is an expected result here and leads to the creation of the store.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path, 1) < 0) {
    // Only a missing store is created: one that exists and does not open is kept as it is.
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return CreateFieldStore(dialog);
    // The id can fill its slot to the last byte; the larger zeroed buffer makes sure of a
    // terminator.
    char id[18] = {0};
    memcpy(id, Stores().fieldHeader.id, sizeof Stores().fieldHeader.id);
    StrovanBoxQuestion(dialog, Resources(), 82, id, kStop, 0);
    return -1;
  }
  // OpenFieldStore returns at once unless the state is 2, so it is set beforehand. The trial open
  // is closed again because OpenFieldStore opens the same unit itself and checks the signature.
  Stores().fieldHeader.state = 2;
  DataBaseUnitClose(unit);
  return OpenFieldStore(dialog, CurrentField()) == 0 ? 1 : -1;
}

int CreateFieldStore(HWND owner) {
  OpenFacility& f = State().facility;
  common::ProjectStoreState& st = Stores();
  Ond* ond = TheOnd();
  f.fieldOpen = f.fieldWritable = false;
  st.fieldOpen = false;
  char folder[MAX_PATH];
  GetFieldFolderPath(folder);
  // A failure is reported but does not end the creation; whether the store can be made is decided
  // by DataBaseUnitNewOpen.
  if (!CreateDirectoryA(folder, nullptr)) StrovanBoxQuestion(owner, Resources(), 80, folder, kStop, 0);
  if (ond) ond->field_store_writable = 0;
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  // A store file that is there already (one that did not open) is never created over.
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return -1;
  const int unit = st.fieldUnit;
  const short levels[] = {16, 255, 256, 4090, 513, 0};
  if (DataBaseUnitNewOpen(unit, path, levels) < 0) return -1;
  // Pairs of element and segment count on level 0. Element 1 is not among them: it carries the
  // signature as its name, and WriteFieldHeaderToFieldStore gives it its header segment.
  static const int kSegments[][2] = {{2, 2}, {3, 2}, {4, 2}, {5, 10}, {6, 4}, {7, 4}, {8, 4}, {9, 4}};
  // OpenFieldStore reads this name back and refuses a store whose signature is not accepted.
  bool ok = DataBaseNameWrite(unit, 0, 1, kFieldStoreSignature) >= 0;
  for (const auto& [element, count] : kSegments) ok = ok && DataBaseSetSegmens(unit, 0, element, count) >= 0;
  // Writing is permitted only once the signature and the segments are all in place; the first
  // failure skips the remaining calls.
  if (ok) {
    f.fieldWritable = true;
    if (ond) ond->field_store_writable = 1;
  }
  f.fieldOpen = true;
  st.fieldOpen = true;
  return 0;
}

void CreateStoreOfCurrentField(HWND dialog, bool inFieldList) {
  ProjexaState& s = State();
  common::ProjectStoreState& st = Stores();
  const int field = CurrentField();
  const Ond* ond = TheOnd();
  if (!s.facility.open || field < 1 || field > 255 || st.fieldHeader.state == 2 || !ond || !ond->project_writable)
    return;
  // The hidden store occupies the field unit although fieldOpen is cleared, so CloseCurrentField
  // would not close it. It has to be closed here before the unit is used for the new store.
  if (inFieldList && s.fieldStoreHidden) {
    DataBaseUnitClose(st.fieldUnit);
    s.fieldStoreHidden = false;
  }
  if (OpenCurrentFieldStore(dialog) >= 0) {
    // The field keeps the id and names the user gave it; only its kind changes.
    st.fieldHeader.state = 2;
    // The register repeats the header's state, and both have to change together: the lists and
    // searches go by the register, the opening of a store by the header.
    st.descriptions.field_state[field - 1] = 2;
    s.facility.descriptionsChange = kTableChanged;
    WriteFieldHeaderToProject(st.projectUnit);
    // Needs the store still open and writable, so it comes before the closing below; otherwise it
    // writes nothing.
    WriteFieldHeaderToFieldStore(st.fieldUnit);
  }
  // The field list works without an open field store. Saving is left out because the header has
  // just been written.
  if (inFieldList) CloseCurrentField(dialog, 0);
  s.fillingFieldControls = true;
  ShowFieldPanel(dialog, 1, 1);
  s.fillingFieldControls = false;
}

}  // namespace projexa

INT_PTR CALLBACK projexa::FieldListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ProjexaState& s = State();
  switch (message) {
    case WM_INITDIALOG:
      InitFieldList(dialog);
      return 1;
    case WM_COMMAND:
      FieldListCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return 1;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      // Notifications from other controls are passed over; the list is recognised by the control
      // id in its descriptor.
      if (header && static_cast<int>(header->idFrom) == s.fieldList.control_id)
        ListControlNotify(dialog, s.fieldList.control_id, header, &s.fieldList, OnFieldListRow, nullptr, nullptr,
                          nullptr, nullptr, 0);
      return 0;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item) DrawFieldListItem(item, &s.fieldList, 0, 0, nullptr, nullptr);
      return 1;
    }
    case WM_SYSCOMMAND:
      if (wParam == kRestoreWidths) {
        SetListControlColumnWidths(FieldListView(dialog), s.fieldList, s.fieldDefaultWidths);
        return 1;
      }
      return 0;
    case WM_DESTROY: {
      // The child windows still exist while the dialog handles WM_DESTROY, so the list can still
      // be handed over here.
      HWND list = FieldListView(dialog);
      CloseListControl(&list, &s.fieldList, kUserListIni);
      return 0;
    }
    default:
      return 0;
  }
}

// Offers the free slots and leaves the chosen number in chosenField; the dialog's result is 1 for
// OK or a double click and 0 for cancel. It registers nothing itself, that is done by
// NewFieldFromList.
INT_PTR CALLBACK UjMezoDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  ProjexaState& s = State();
  switch (message) {
    case WM_INITDIALOG: {
      const int stops[] = {20, 60};
      SendDlgItemMessageA(dialog, kFreeFieldList, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
      const common::ProjectStoreState& st = common::Stores();
      s.chosenField = 0;
      for (int n = 1; n <= kFreeFields; ++n) {
        // A slot is free while its register state is 0.
        if (st.descriptions.field_state[n - 1] != 0) continue;
        char id[18] = {0}, name[38] = {0}, line[80];
        memcpy(id, st.fieldTable.field_ids[n - 1], 17);
        memcpy(name, st.descriptions.names[n - 1], 37);
        // NumberOfLine reads the number back from the head of this text, so the number must stay
        // first.
        snprintf(line, sizeof line, "%2i.\t%s\t%s", n, id, name);
        SendDlgItemMessageA(dialog, kFreeFieldList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        // The first free slot is the default. LB_SETCURSEL sends no LBN_SELCHANGE, so OK without a
        // click relies on the value set here.
        if (!s.chosenField) s.chosenField = n;
      }
      SendDlgItemMessageA(dialog, kFreeFieldList, LB_SETCURSEL, 0, 0);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kFreeFieldList: {
          if (HIWORD(wParam) == LBN_DBLCLK) {
            // The click that selected the line has already stored its number through
            // LBN_SELCHANGE.
            EndDialog(dialog, 1);
            return 1;
          }
          if (HIWORD(wParam) != LBN_SELCHANGE) return 0;
          const LRESULT line = SendDlgItemMessageA(dialog, kFreeFieldList, LB_GETCURSEL, 0, 0);
          if (line < 0) {
            MessageBeep(0);
            return 1;
          }
          s.chosenField = NumberOfLine(dialog, static_cast<int>(line));
          return 1;
        }
        case IDOK:
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        default:
          return 0;
      }
    case WM_HELP:
      HtmlHelpA(dialog, dialogmodule::Shell().helpPath, HH_HELP_CONTEXT, kNewFieldHelp);
      return 1;
    default:
      return 0;
  }
}

// The field register records of the open facility: their writers into the project store and the
// field store, the field header read from a field store, and the field panel of the main dialog.
#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "records/ond.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

// The same count that NewFieldFromList reserves for the element of a field in the project store.
constexpr int kHeaderSegments = 5;
constexpr size_t kFieldTextAt = 102;

common::ProjectStoreState& Stores() { return common::Stores(); }

// Common condition of the writers into the project store; they return 0 without writing when it
// does not hold.
bool ProjectWritable() {
  const Ond* ond = TheOnd();
  return State().facility.open && ond && ond->project_writable;
}

// The tag must have at least five characters, since five are copied; the sixth byte stays zero as
// the terminator.
void Tag(char (&version)[6], const char* tag) {
  memset(version, 0, sizeof version);
  memcpy(version, tag, 5);
}

// Element (level, element) gets at least `count` segments; false when that fails.
bool WidenSegments(int unit, int level, int element, int count) {
  int have = 0;
  // An element whose count cannot be read is treated as having no segments. The count is raised
  // but never lowered: 8 present and 5 wanted changes nothing.
  if (DataBaseGetSegmens(unit, level, element, &have, nullptr, 0) < 0) have = 0;
  return have >= count || DataBaseSetSegmens(unit, level, element, count) >= 0;
}

void SetItem(HWND dialog, int control, const char* text) { SetDlgItemTextA(dialog, control, text); }

// Record slots can be full without a terminator, so the text goes through a buffer one byte
// longer.
template <size_t N>
void SetItemSlot(HWND dialog, int control, const char (&slot)[N]) {
  char text[N + 1] = {0};
  memcpy(text, slot, N);
  SetItem(dialog, control, text);
}

void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

bool FullStoreVersion(int code) {
  static const int kCodes[] = {2, 3, 4, 11, 15, 19, 23, 27, 31, 35, 39};
  for (int c : kCodes)
    if (c == code) return true;
  return false;
}

}  // namespace

// Points into the shared header record, so the text changes whenever another field's header is
// read.
char* FieldHeaderText() { return reinterpret_cast<char*>(&Stores().fieldHeader) + kFieldTextAt; }

int WriteFieldDescriptions(int unit) {
  OpenFacility& f = State().facility;
  // The 0 returned here means that nothing had to be or could be written; it is not told apart
  // from a success by the callers.
  if (!ProjectWritable() || !State().descriptionsBlock || f.descriptionsChange == kTableUnchanged) return 0;
  ProjectFieldDescriptions& d = Stores().descriptions;
  Tag(d.version, "V8.40");
  const int result = DataBaseSegmensWrite(unit, 1, 1, 4, &d, sizeof d);
  f.descriptionsChange = kTableUnchanged;
  return result;
}

int WriteProjectHeader(int unit) {
  if (!ProjectWritable()) return 0;
  ProjectHeaderRecord& h = Stores().header;
  Tag(h.version, "V7.00");
  return DataBaseSegmensWrite(unit, 1, 1, 1, &h, sizeof h);
}

// Writes the header under the number of the current field, so both must belong together when it is
// called. Gives 0 when writing is not permitted and -1 when the element cannot be widened.
int WriteFieldHeaderToProject(int unit) {
  const int field = CurrentField();
  if (!ProjectWritable() || field == 0) return 0;
  FieldHeaderRecord& h = Stores().fieldHeader;
  Tag(h.version, "V7.00");
  if (!WidenSegments(unit, 2, field, kHeaderSegments)) return -1;
  return DataBaseSegmensWrite(unit, 2, field, 1, &h, sizeof h);
}

int WriteFieldHeaderToFieldStore(int unit) {
  const Ond* ond = TheOnd();
  // Two conditions apart from the field number: the store is open, and the shared record permits
  // writing to it.
  if (!State().facility.fieldOpen || !ond || !ond->field_store_writable || CurrentField() == 0) return 0;
  if (!WidenSegments(unit, 0, 1, 1)) return -1;
  FieldHeaderRecord& h = Stores().fieldHeader;
  Tag(h.version, "V7.00");
  // A header kept inside a field store belongs to a field that has one. The record in memory gets
  // the state too.
  h.state = 2;
  return DataBaseSegmensWrite(unit, 0, 1, 1, &h, sizeof h);
}

void ReadFieldHeaderFromFieldStore(int unit) {
  ResetCurrentFieldHeader();
  if (CurrentField() == 0) return;
  FieldHeaderRecord& h = Stores().fieldHeader;
  uint8_t buffer[sizeof h];
  memset(buffer, 0, sizeof buffer);
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, 1, buffer, sizeof buffer, &length) >= 0 && length > 0) {
    // A shorter stored record covers just its own length and leaves the reset values behind it; a
    // longer one is cut at the size of the record.
    memcpy(&h, buffer, static_cast<size_t>(length) < sizeof h ? static_cast<size_t>(length) : sizeof h);
    // The stored length is passed on, not the size of the current record.
    UpgradeCurrentFieldHeader(length);
  }
  h.state = 2;
}

// Fills the panel from the header in memory, so the header must have been read for the current
// field before. With enable 0 the texts change and the controls keep their enabled state.
void ShowFieldPanel(HWND dialog, int active, int enable) {
  if (!dialog) return;
  const int field = CurrentField();
  FieldHeaderRecord& h = Stores().fieldHeader;
  char number[16];
  if (field == 0) {
    // Without a current field the shared header itself is overwritten with placeholders, not just
    // the controls.
    memset(&h, 0, sizeof h);
    SetText(h.name, State().texts.none);
    SetText(h.second_name, State().texts.none);
    SetText(h.id, "ME???");
    snprintf(number, sizeof number, "?");
  } else if (field == 255) {
    snprintf(number, sizeof number, "-");
  } else {
    snprintf(number, sizeof number, "%i.", field);
  }
  SetItem(dialog, kFieldNumber, number);
  char sign[64] = {0};
  AppendFieldSign(sign);
  SetItem(dialog, kFieldSign, sign);
  SetItemSlot(dialog, kFieldId, h.id);
  SetItemSlot(dialog, kFieldName1, h.name);
  SetItemSlot(dialog, kFieldName2, h.second_name);
  // A state above 2 is shown as kind 0, which keeps the index within the known kinds.
  const int kind = h.state <= 2 ? h.state : 0;
  SetItem(dialog, kFieldKind, State().texts.kinds[kind]);
  CheckDlgButton(dialog, kFieldKind, kind == 2 ? BST_CHECKED : BST_UNCHECKED);
  char text[32] = {0};
  memcpy(text, FieldHeaderText(), 31);
  SetItem(dialog, kFieldKindText, kind == 2 ? text : " -");
  if (!enable) return;
  const Ond* ond = TheOnd();
  const bool writable = ond && ond->project_writable;
  const bool current = field != 0;
  const bool edit = current && active && writable;
  for (int control : {kFieldId, kFieldName1, kFieldName2, kFieldKind, 2028}) Enable(dialog, control, edit);
  Enable(dialog, 2009, edit && kind == 2);
  // Creating a store and deleting the field are offered just for a field without a store;
  // DeleteCurrentField refuses the others as well.
  Enable(dialog, 2030, current && kind != 2 && writable);
  Enable(dialog, 2031, current && kind != 2 && writable);
  // Does not ask for a writable project, so these controls also work on a facility opened for
  // reading.
  const bool withStore = active && current && kind == 2;
  for (int control : {2027, 2010, 32101}) Enable(dialog, control, withStore);
  Enable(dialog, 32103, withStore && ond && FullStoreVersion(ond->project_version_code));
}

}  // namespace projexa

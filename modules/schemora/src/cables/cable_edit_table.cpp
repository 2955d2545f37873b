// The cable edit table, its comparison and its save (see cable_edit_table.h).
#include "cables/cable_edit_table.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>

#include <drawcore.h>
#include <htmlhelp.h>

#include "cables/cable_core_renumber.h"
#include "cables/cable_panels.h"
#include "cables/cable_state.h"
#include "cables/escape_key.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "host/drawing_host.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kFields = 254;
constexpr char kSection[] = "CablesSet";
constexpr int kCoreOrderCounter = 12;

struct TableOwner {
  CableEditTable table;
  CableEditOptions options;
  uint8_t fieldMarks[255] = {};
  CablesSetSettings read;  // as read at the first load
  CablesSetSettings now;
  bool settingsRead = false;
  bool closing = false;  // the closing question is open
};
TableOwner& Owner() {
  static TableOwner owner;
  return owner;
}

bool Escape(HWND dialog) { return dialog && PollEscapeKey(dialog); }

// A new row at the end of the table; null without memory (the rows are kept). The index grows by
// whole blocks of rows.
CableEditEntry* AppendRow(CableEditTable& t) {
  try {
    if (t.rows.size() == t.rows.capacity()) t.rows.reserve(t.rows.size() + kCableEditBlockRows);
    // Left uninitialised: every field is written by the caller.
    std::unique_ptr<CableEditEntry> row(new (std::nothrow) CableEditEntry);
    if (!row) return nullptr;
    t.rows.push_back(std::move(row));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  t.count = static_cast<int>(t.rows.size());
  return t.rows.back().get();
}

// The identity for the used cores, -1 elsewhere.
void IdentityMap(CableEditEntry& e) {
  for (int32_t& m : e.CoreMap) m = -1;
  const int cores = e.WorkImage.record.core_count;
  for (int j = 0; j < cores && j < kCableCores; ++j)
    if (static_cast<int8_t>(e.WorkImage.cores[j].used) > 0) e.CoreMap[j] = j;
}

bool Bytes(const void* a, const void* b, size_t n) { return BlocksDiffer(a, b, static_cast<int>(n)); }
bool Text(const char* a, const char* b, size_t n) { return strncmp(a, b, n) != 0; }
template <class T>
bool Value(const T& a, const T& b) {
  return memcmp(&a, &b, sizeof(T)) != 0;
}

int16_t Int16At(const uint8_t* p) {
  int16_t v;
  memcpy(&v, p, sizeof v);
  return v;
}
int32_t Int32At(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, sizeof v);
  return v;
}

// The modification bits of one cable row.
uint32_t CompareRow(const CableEditEntry& e) {
  const CableRecord& w = e.WorkImage.record;
  const CableRecord& s = e.StoredImage.record;
  uint32_t f = 0;
  auto set = [&](int bit, bool on) {
    if (on) f |= 1u << bit;
  };
  set(0, Bytes(w.field_id, s.field_id, sizeof w.field_id));
  set(1, w.mark != s.mark);
  set(2, Bytes(w.start_target, s.start_target, sizeof w.start_target) ||
             Value(w.start_target_number, s.start_target_number) || w.start_common != s.start_common ||
             w.start_state != s.start_state);
  set(3, Bytes(w.end_target, s.end_target, sizeof w.end_target) ||
             Value(w.end_target_number, s.end_target_number) || w.end_common != s.end_common ||
             w.end_state != s.end_state);
  set(4, Bytes(w.type_name, s.type_name, sizeof w.type_name) || Value(w.type_index, s.type_index));
  // The construction name is compared over 28 bytes from its start.
  set(5, Bytes(w.construction_name, s.construction_name, 28) ||
             Value(w.construction_index, s.construction_index));
  set(6, w.core_count != s.core_count);
  set(7, Bytes(w.cable_name, s.cable_name, sizeof w.cable_name));
  set(8, w.zero_78 != s.zero_78);
  set(9, Value(w.length, s.length) || w.length_flags != s.length_flags);
  set(10, w.core_setting != s.core_setting);
  for (int j = 0; j < w.core_count && j < kCableCores; ++j)
    if (static_cast<int8_t>(e.WorkImage.cores[j].used) > 0 && e.CoreMap[j] != j) {
      set(11, true);
      break;
    }
  const bool optical = (w.flags & 1) || (s.flags & 1);
  if (optical) {
    set(12, (w.flags & 1) != (s.flags & 1));
    const uint8_t* wt = reinterpret_cast<const uint8_t*>(&w.type_data);
    const uint8_t* st = reinterpret_cast<const uint8_t*>(&s.type_data);
    for (int k = 0; k < 3; ++k) set(13 + k, Int16At(wt + 2 * k) != Int16At(st + 2 * k));
    const bool patch = (w.flags & 2) || (s.flags & 2);
    if (patch) {
      set(16, (w.flags & 2) != (s.flags & 2));
      set(17, (w.flags & 8) != (s.flags & 8));
      const bool twoCores = s.core_count == 2;
      for (int g = 0; g < 2; ++g) {
        const uint8_t* we = w.end_points + 274 * g;
        const uint8_t* se = s.end_points + 274 * g;
        const int base = 18 + 6 * g;
        set(base, Int16At(we) != Int16At(se));
        set(base + 1, Int16At(we + 2) != Int16At(se + 2));
        for (int fibre = 0; fibre < 2; ++fibre) {
          if (fibre == 1 && !twoCores) continue;
          const uint8_t* wf = we + 125 * fibre;
          const uint8_t* sf = se + 125 * fibre;
          const bool material = Int32At(wf + 80) != Int32At(sf + 80) ||
                                Text(reinterpret_cast<const char*>(wf + 24), reinterpret_cast<const char*>(sf + 24), 15) ||
                                Text(reinterpret_cast<const char*>(wf + 39), reinterpret_cast<const char*>(sf + 39), 41);
          set(base + 2 + fibre, material);
          set(base + 4 + fibre,
              Text(reinterpret_cast<const char*>(wf + 117), reinterpret_cast<const char*>(sf + 117), 32));
        }
      }
    }
  }
  set(30, Bytes(&w.manufacturer, &s.manufacturer, 24));
  return f;
}

// The counter of each bit (bits 5 and 6 share counter 7).
int CounterOfBit(int bit) {
  static const int counters[31] = {2,  3,  4,  5,  6,  7,  7,  11, 10, 9,  8,  12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
  return counters[bit];
}

// Any of the first core records differs between the two images.
bool CoresDiffer(const CableEditEntry& e) {
  const int n = e.WorkImage.record.core_count;
  return n > 0 && memcmp(e.WorkImage.cores, e.StoredImage.cores, sizeof(CableCoreRecord) * static_cast<size_t>(n)) != 0;
}

}  // namespace

CableEditTable& EditTable() { return Owner().table; }
CableEditOptions& EditOptions() { return Owner().options; }
uint8_t* CableFieldMarks() { return Owner().fieldMarks; }
CablesSetSettings& CablesSetNow() { return Owner().now; }

void MarkUsedCableFields() {
  uint8_t* marks = CableFieldMarks();
  memset(marks + 1, 0xFF, kFields);
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 0; plan.places && p < plan.placeCount; ++p) {
    const MountingPlaceRecord& place = plan.places[p];
    if (place.place_number >= 1 && place.field_number >= 1 && place.field_number <= kFields)
      marks[place.field_number] = 2;
  }
}

void MarkFieldsOfEditedCables() {
  uint8_t* marks = CableFieldMarks();
  memset(marks + 1, 0xFF, kFields);
  const CableEditTable& t = EditTable();
  for (int i = 0; i < t.count; ++i)
    if (t.rows[i]->RowKind == kRowCable && t.rows[i]->FieldIndex + 1 <= kFields) marks[t.rows[i]->FieldIndex + 1] = 2;
}

int LoadCableEditTable(HWND dialog) {
  CableEditTable& t = EditTable();
  CableEditOptions& o = EditOptions();
  BeginWaitCursor();
  FreeCableEditTable();
  try {
    t.rows.reserve(kCableEditBlockRows);
  } catch (const std::bad_alloc&) {
    MessageBoxA(nullptr, "Memory Allocation Error:1", "ERROR", MB_OK | MB_ICONSTOP);
    EndWaitCursor();
    return 1;
  }
  MarkUsedCableFields();
  const int current = CurrentField();
  int firstOther = 0;
  bool ended = false;
  for (int n = 1; n <= kFields && !ended; ++n) {
    if (Escape(dialog)) break;
    if (CableFieldMarks()[n] != 2 || LoadPlaceCableTable(n) == -1) continue;
    bool first = true;
    for (int i = 0; i < kCableEntries; ++i) {
      if (Escape(dialog)) {
        ended = true;
        break;
      }
      if (ReadCableRecord(i, 2) != 2) continue;
      CableEditEntry* header = first ? AppendRow(t) : nullptr;
      CableEditEntry* row = first && !header ? nullptr : AppendRow(t);
      if (!row) {
        if (header) t.rows.pop_back(), t.count = static_cast<int>(t.rows.size());
        ended = true;
        break;
      }
      if (first) {
        CableEditEntry& h = *header;
        memset(&h, 0, sizeof h);
        h.RowKind = kRowFieldHeader;
        h.FieldIndex = static_cast<uint8_t>(n - 1);
        if (o.FilterField == 0 && n != current) o.FilterField = n;
        if (!firstOther && n != current) firstOther = n;
        first = false;
      }
      CableEditEntry& e = *row;
      const CableTableEntry& entry = CableEntry(i);
      e.FieldIndex = static_cast<uint8_t>(n - 1);
      e.CableIndex = static_cast<int16_t>(i);
      e.EndsSwapped = static_cast<uint8_t>(GetCableEndPlaces(i, &e.StartPlace, &e.StartPanel, &e.EndPlace, &e.EndPanel));
      e.RMark = entry.r_mark;
      e.Sequence = static_cast<uint8_t>(entry.sequence & 0xFF);
      e.ManualSequence = static_cast<uint8_t>(entry.manual_sequence & 0xFF);
      e.ModFlags = 0;
      e.WorkImage = WorkCable();
      e.StoredImage = WorkCable();
      IdentityMap(e);
      e.RowKind = kRowCable;
      e.WasConverted = static_cast<uint8_t>(WasCableRecordConverted());
    }
  }
  // The index is cut to the rows read.
  int result = 0;
  try {
    t.rows.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    result = 1;
  }
  if (o.FilterField > 0) {
    MarkFieldsOfEditedCables();
    if (CableFieldMarks()[o.FilterField] != 2) o.FilterField = firstOther ? firstOther : current;
  } else {
    o.FilterField = current;
  }
  if (dialog) {
    char text[64] = {0};
    AppendFieldSign(text);
    if (o.FilterField >= 1 && o.FilterField <= 255) {
      char id[18];
      CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[o.FilterField - 1], 17);
      strncat(text, id, sizeof text - strlen(text) - 1);
    }
    SetDlgItemTextA(dialog, 10202, text);
  }
  EndWaitCursor();
  return result;
}

int CompareCableEdits(HWND dialog) {
  CableEditTable& t = EditTable();
  memset(t.counters, 0, sizeof t.counters);
  bool any = false;
  for (int i = 0; i < t.count; ++i) {
    CableEditEntry& e = t.Row(i);
    if (e.RowKind != kRowCable) continue;
    ++t.counters[1];
    e.ModFlags = CompareRow(e);
    if (!e.ModFlags) continue;
    any = true;
    bool counted[kCableEditCounters] = {false};
    for (int bit = 0; bit < 31; ++bit)
      if (e.ModFlags & (1u << bit)) {
        const int c = CounterOfBit(bit);
        if (!counted[c]) ++t.counters[c], counted[c] = true;
      }
  }
  if (dialog) EnableWindow(GetDlgItem(dialog, IDOK), any ? TRUE : FALSE);
  return any ? 1 : 0;
}

// Each changed cable is written by the cable file's record writer, in place where its record
// still fits, else appended with its entry's new offset in the table, which is then saved once
// for its field. An interrupted save (ESC, a failed load, the program stopped) leaves the cables
// written so far new and the others as they were; an appended record whose table was not saved
// yet is not reachable, so the old one stays in force.
void SaveEditedCables(HWND dialog) {
  CableEditTable& t = EditTable();
  int inHand = 0;
  bool dirty = false;
  // The writes of one field's file go in one batch: its file takes them all at once, also when the
  // user stops the save, and keeps its old contents whole when the program dies in between.
  std::unique_ptr<common::CableFileWrites> batch;
  const auto finishField = [&]() {
    if (inHand && dirty) SavePlaceCableTable();
    if (batch) batch->Commit();
    batch.reset();
  };
  for (int i = 0; i < t.count; ++i) {
    CableEditEntry& e = t.Row(i);
    if (e.RowKind != kRowCable || !e.ModFlags) continue;
    if (dialog) {
      if (PollEscapeKey(dialog)) break;
    } else {
      const Ond* ond = TheOnd();
      if (!ond || !ond->OperationRunFlag) break;
    }
    const int field = e.FieldIndex + 1;
    if (field != inHand) {
      finishField();
      inHand = 0;
      dirty = false;
      if (LoadPlaceCableTable(field) == -1) break;
      inHand = field;
      batch.reset(new common::CableFileWrites(field));
    }
    WorkCable() = e.WorkImage;
    common::CableFile().converted = e.WasConverted != 0;
    // The cores go with the record for a new order and wherever a core record changed, so that a
    // new type with as many cores does not keep the old core names.
    int mode = (e.ModFlags & (1u << 11)) || CoresDiffer(e) ? 2 : -1;
    if (e.StoredImage.record.core_count < e.WorkImage.record.core_count || e.WasConverted) {
      CableEntry(e.CableIndex).record_offset = 0;
      dirty = true;
      mode = 2;
    }
    WriteCableRecord(e.CableIndex, mode);
  }
  finishField();
}

void FreeCableEditTable() {
  CableEditTable& t = EditTable();
  std::vector<std::unique_ptr<CableEditEntry>>().swap(t.rows);
  t.count = 0;
  t.current = -1;
  t.multiSelect = 0;
}

void LoadCablesSetSettings() {
  TableOwner& o = Owner();
  if (o.settingsRead) return;
  o.settingsRead = true;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int wide = GetSystemMetrics(SM_CXMAXTRACK), high = GetSystemMetrics(SM_CYMAXTRACK);
  CablesSetSettings d;
  CablesSetSettings& r = o.read;
  r = d;
  ReadUserIniInt(kSection, "Kab-Point.X", &r.pointX, &d.pointX, left, wide);
  ReadUserIniInt(kSection, "Kab-Point.Y", &r.pointY, &d.pointY, top, high);
  ReadUserIniInt(kSection, "Kab-Size.X", &r.sizeX, &d.sizeX, 0, wide);
  ReadUserIniInt(kSection, "Kab-Size.Y", &r.sizeY, &d.sizeY, 0, high);
  ReadUserIniInt(kSection, "CableLongSet", &r.longSet, &d.longSet, 0, 1);
  o.now = r;
  o.options.CableLongSet = r.longSet;
}

void SaveCablesSetWindowPos() {
  TableOwner& o = Owner();
  if (!o.settingsRead) return;
  o.now.longSet = o.options.CableLongSet;
  WriteUserIniInt(kSection, "Kab-Point.X", o.read.pointX, o.now.pointX);
  WriteUserIniInt(kSection, "Kab-Point.Y", o.read.pointY, o.now.pointY);
  WriteUserIniInt(kSection, "Kab-Size.X", o.read.sizeX, o.now.sizeX);
  WriteUserIniInt(kSection, "Kab-Size.Y", o.read.sizeY, o.now.sizeY);
  WriteUserIniInt(kSection, "CableLongSet", o.read.longSet, o.now.longSet);
  o.read = o.now;
}

void OpenCableEditDialog() {
  CableEditState& w = CableWork();
  w.RenumberCores = 0;
  LoadCablesSetSettings();
  w.CurrentCable = 1;
  w.CableMatchesEnds = 1;
  DialogBoxParamA(Resources(), "KabelListaModBox", MainWindow(), CableEditDlgProc, 0);
  SaveCablesSetWindowPos();
  if (w.RenumberCores) StartEditedCoreRenumbering();
  FreeCableEditTable();
}

void CloseCableEditDialog(HWND dialog) {
  TableOwner& o = Owner();
  if (o.closing || !CompareCableEdits(nullptr)) return;
  o.closing = true;
  SendDlgItemMessageA(dialog, IDOK, BM_SETSTATE, TRUE, 0);
  const bool order = EditTable().counters[kCoreOrderCounter] > 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), order ? "QuestionForKabelErBox" : "QuestionForBarBox", dialog,
                                         CableEditQuestionDlgProc, 0);
  SendDlgItemMessageA(dialog, IDOK, BM_SETSTATE, FALSE, 0);
  o.closing = false;
  if (answer == 7) return;
  if (answer == 2) {
    EndDialog(dialog, 0);
    return;
  }
  if (order) {
    CableWork().RenumberCores = 1;
  } else {
    SaveEditedCables(dialog);
  }
  EndDialog(dialog, 1);
}

namespace {

struct QuestionState {
  HFONT font = nullptr;
  int32_t graphics = 0, graphicsRead = 0;
};
QuestionState& Question() {
  static QuestionState state;
  return state;
}

}  // namespace

INT_PTR CALLBACK CableEditQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  QuestionState& q = Question();
  const bool order = EditTable().counters[kCoreOrderCounter] > 0;
  switch (message) {
    case WM_INITDIALOG: {
      char format[256] = {0}, field[64] = {0}, text[320] = {0};
      LoadStringA(Resources(), 278, format, sizeof format);
      const int current = CurrentField();
      char id[18] = {0};
      if (current >= 1 && current <= 255) CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[current - 1], 17);
      snprintf(field, sizeof field, "(%i.) =%s", current, id);
      snprintf(text, sizeof text, format[0] ? format : "%s", field);
      SetDlgItemTextA(dialog, 32101, text);
      q.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
      if (order) {
        int32_t fallback = 0;
        ReadUserIniInt("CableWireSort", "Graphics", &q.graphics, &fallback, 0, 1);
        q.graphicsRead = q.graphics;
        CheckDlgButton(dialog, 1810, q.graphics ? BST_CHECKED : BST_UNCHECKED);
      }
      FitDialogToPanel(dialog, DrawCableEditSummary(dialog, q.font, 0));
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(dialog, &ps);
      EndPaint(dialog, &ps);
      DrawCableEditSummary(dialog, q.font, 1);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 1: EndDialog(dialog, 1); return TRUE;
        case 2: EndDialog(dialog, 2); return TRUE;
        case 7:
          if (order) WriteUserIniInt("CableWireSort", "Graphics", q.graphicsRead, q.graphics);
          EndDialog(dialog, 7);
          return TRUE;
        case 1810:
          q.graphics = !q.graphics;
          CheckDlgButton(dialog, 1810, q.graphics ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case 2082: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 107); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 107); return TRUE;
    case WM_DESTROY:
      if (q.font) DeleteObject(q.font);
      q.font = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora

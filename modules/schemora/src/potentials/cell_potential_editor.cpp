// The cell potential editor (see cell_potential_editor.h).
#include "cell_potential_editor.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "cell_potentials.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "common/sqlite/sqlite_layer.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "potential_commands.h"
#include "potential_context.h"
#include "potential_signs.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "sign_dialog_state.h"

namespace schemora {

using namespace sheet;

namespace {

// Runs one edit of a cell's potential from the question before it to the database rows after it.
// EditCellPotencial fills the shared working record from the cell's own row, from a potential of
// its net, from the net alone or from the last values, and SetUpPage then prepares the lists for
// the dialog. After OK, Confirm moves the page's choice into the record, updates the net and
// writes the cell's row. The record outlives the call, which is how a later new sign can start
// from earlier values; the lists are emptied by Finish.
constexpr int kWithinPlaceQuestion = 283;
constexpr int kModeWithinPlace = 0x400;

void Text(char* field, size_t width, const std::string& s) {
  // The whole field is cleared first so that no rest of a longer earlier text stays behind the
  // terminator. Text that does not fit is cut to width - 1 characters.
  memset(field, 0, width);
  snprintf(field, width, "%s", s.c_str());
}
// The record's fields have a fixed width and may lack a terminator, so the length is bounded by
// the field.
std::string Bounded(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

void Box(HWND parent, const char* what) {
  const std::string text = std::string("STROVAN System Error!\n") + what;
  StrovanBoxQuestion(parent, nullptr, 0, text.c_str(), 16, 0);
}

void PlaceDefaults(PotencialSignRecord* r) {
  const ProjectSettingsRecord* s = Settings();
  r->placeCode = s ? static_cast<int16_t>(s->potencial_sign_settings.default_place_code) : 0;
  r->directionCode = s ? static_cast<int16_t>(s->potencial_sign_settings.default_direction_code) : 0;
}

void ClearRecord(PotencialSignRecord* r) { memset(r, 0, sizeof *r); }

// The bus-wire sub-group of the net's name: its reference and first number, and with kind set
// the bus-wire page. Throws the entity layer's error.
void BusWireLookup(PotencialSignRecord* r, const std::string& netName, bool setKind) {
  Potencial_Group groups;
  std::vector<Potencial_Group> list = groups.GetGroupsOfMainGroup(3);
  // Without a group, or without a sub-group of this name, the record keeps what it had.
  if (list.empty()) return;
  Potencial_SubGroup sub;
  sub.LoadSubGroupByName(list.front().id, netName);
  if (sub.id <= 0) return;
  r->busWireReference[0] = list.front().id;
  r->busWireReference[1] = sub.id;
  r->gostBusWireNumber = sub.first;
  // An existing sign is switched to the bus-wire page here; the callers for new signs pass false
  // and keep the record's page.
  if (setKind) {
    r->mainGroup = 3;
    r->state = 0;
  }
}

// Throws the entity layer's error.
void BusWireCheck(PotencialSignRecord* r, int netId, bool setKind) {
  EqualPotencial net;
  net.LoadEntityById(netId);
  if (net.id <= 0 || net.mainGroupId != 3) return;
  Text(r->busWireName, sizeof r->busWireName, net.name);
  Text(r->name, sizeof r->name, net.name);
  BusWireLookup(r, net.name, setKind);
}

int LimitNumber(int number, const Potencial_SubGroup& sub) {
  // The highest number is delta + 1: with delta 5 a stored 9 becomes 6, while 4 stays. A delta
  // below 1 leaves just number 1.
  if (sub.delta < 1) return 1;
  return number < sub.delta + 1 ? number : sub.delta + 1;
}

// The lists and module objects of the record's page; throws the entity layer's error.
void SetUpPage(PotencialSignRecord* r) {
  SignEditorState& e = SignEditor();
  // A main group outside 1..4 falls back to 1. EditCellPotencial relies on this when it sets 0 for
  // a net without a usable kind: main group, sub-group and series then all start at 1.
  if (r->mainGroup < 1 || r->mainGroup > 4) r->mainGroup = 1;
  Potencial_Group& group = ModuleGroup();
  Potencial_SubGroup& sub = ModuleSubGroup();
  Potencial_Alphabetic& series = ModuleAlphabetic();
  switch (r->mainGroup) {
    case 1:
    case 2: {
      const bool ac = r->mainGroup == 1;
      group.Reset();
      group.SetEntityOrder(EntityOrder::Seq);
      e.groups = group.GetGroupsOfMainGroup(r->mainGroup);
      if (r->subGroup < 1) r->subGroup = 1;
      if (ac && r->series < 1) r->series = 1;
      sub.LoadEntityById(r->subGroup);
      const int number = LimitNumber(r->number, sub);
      // A sub-group that names no group is shown under group 1.
      const int groupId = sub.groupsId < 1 ? 1 : sub.groupsId;
      sub.SetEntityOrder(EntityOrder::Seq);
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      e.subGroups = lister.GetSubGroupsOfGroup(groupId);
      if (ac) {
        r->acSubGroup = r->subGroup;
        r->acSeries = r->series;
        r->acNumber = number;
        r->acGroup = groupId;
        Potencial_Alphabetic seriesLister;
        seriesLister.SetEntityOrder(EntityOrder::Seq);
        e.series = seriesLister.GetAlphabeticsOfGroup(groupId);
        series.LoadEntityById(r->acSeries);
      } else {
        r->dcSubGroup = r->subGroup;
        r->dcNumber = number;
        r->dcGroup = groupId;
      }
      break;
    }
    case 3:
      // The fields of page 1 get starting values here too, since the record's own choice belongs
      // to another page.
      r->acGroup = r->acSubGroup = r->acSeries = 1;
      r->acNumber = 0;
      Text(r->busWireName, sizeof r->busWireName, Bounded(r->name, sizeof r->name));
      break;
    case 4:
      r->acGroup = r->acSubGroup = r->acSeries = 1;
      r->acNumber = 0;
      Text(r->uniqueName, sizeof r->uniqueName, Bounded(r->name, sizeof r->name));
      break;
  }
}

bool OnCurrentPage(const Potencial& p) { return p.field == CurrentFieldNumber() && p.page == CurrentPageNumber(); }

// The designation a marked potential takes over from the record.
void TakePrefix(const PotencialSignRecord& r, Potencial* p) {
  const int code = r.prefixCode;
  // Bits 0 and 1 tell whether there is a prefix at all, and bit 3 whether it is a text or a field
  // number. Code 9 therefore takes the text, code 1 the field, and code 8 alone clears both.
  if (!(code & 3)) {
    p->prefix.clear();
    p->prefixField = 0;
  } else if (code & 8) {
    p->prefix = Bounded(r.prefix, sizeof r.prefix);
    p->prefixField = 0;
  } else {
    p->prefix.clear();
    // Field 0 in the record stands for the current field. It is written out as a number because
    // the marked potential may lie in another field.
    if (r.prefixField == 0) p->prefixField = CurrentFieldNumber();
    else if (!(p->prefixField == 0 && r.prefixField == p->field)) p->prefixField = r.prefixField;
  }
}

// Step 4 of the confirmation: the marked potentials of the net and the net's name. Throws.
void UpdateNet(PotencialSignRecord* r) {
  SignEditorState& e = SignEditor();
  EqualPotencial net;
  net.LoadEntityById(e.netId);
  const std::string name = Bounded(r->name, sizeof r->name);
  // With no other potential in the net there is nothing to choose, so the net simply takes the new
  // name.
  const bool alone = e.netPotencials.empty() || (e.netPotencials.size() == 1 && e.netPotencials[0].id == e.cellPotencial);
  if (alone) {
    e.applyToMarked = true;
  } else if (e.applyToMarked) {
    r->state &= ~kStateNameDiffers;
    for (Potencial& p : e.netPotencials) {
      // The edited cell's own potential is skipped because Confirm writes it afterwards from the
      // record.
      if (p.id == e.cellPotencial || !(p.state & kMarkOn)) continue;
      int c = 0, rw = 0;
      PointToPageGridCell(p.x, p.y, &c, &rw);
      const bool here = OnCurrentPage(p);
      // The old sign is drawn with mask 0 before the values change, and the new one with mask 1
      // after the row is written. Potentials on other pages just get their row updated.
      if (here) {
        set_draw_maszk(0);
        DrawCellPotencialSign(3, c, rw);
      }
      p.name = name;
      p.mainGroupId = r->mainGroup;
      p.subGroupId = r->subGroup;
      p.alphabeticId = r->series;
      p.number = r->number;
      p.prefixCode = r->prefixCode;
      // The mark is used up here, and the name now agrees with the net's, so both bits go.
      p.state &= ~(kStateNameDiffers | kMarkOn);
      TakePrefix(*r, &p);
      p.UpdateEntityRow();
      if (here) {
        set_draw_maszk(1);
        DrawCellPotencialSign(3, c, rw);
      }
    }
  } else {
    // The new values stay with this one sign: a sign named L2 in net L1 gets the flag and the net
    // keeps its name. The flag reaches the database because Confirm writes the record after this
    // call.
    if (net.name != name) r->state |= kStateNameDiffers;
    else r->state &= ~kStateNameDiffers;
    return;
  }
  if (net.id > 0 && net.name != name) {
    net.name = name;
    net.UpdateEntityRow();
  }
}

// The page's choice into the record's columns.
void TakePageChoice(PotencialSignRecord* r) {
  switch (r->mainGroup) {
    case 1:
      r->subGroup = r->acSubGroup;
      r->number = static_cast<int16_t>(r->acNumber);
      r->series = r->acSeries;
      break;
    case 2:
      r->subGroup = r->dcSubGroup;
      r->number = static_cast<int16_t>(r->dcNumber);
      r->series = 1;
      break;
    case 3:
      r->subGroup = r->number = r->series = 1;
      // A bus wire found in the sub-group table is stored by sub-group and number and keeps the
      // record's name; otherwise the name typed on the page is taken.
      if (GostStandardOn() && r->gostBusWireNumber > 0) {
        r->subGroup = r->busWireReference[1];
        r->number = static_cast<int16_t>(r->gostBusWireNumber);
      } else {
        Text(r->name, sizeof r->name, Bounded(r->busWireName, sizeof r->busWireName));
      }
      break;
    case 4:
      r->subGroup = r->number = r->series = 1;
      Text(r->name, sizeof r->name, Bounded(r->uniqueName, sizeof r->uniqueName));
      break;
  }
}

// Steps 2 to 5 after OK, in one transaction of the project database: the cell's row, the marked
// rows of the net and the net's name are written together.
int Confirm(HWND parent, int column, int row) {
  SignEditorState& e = SignEditor();
  PotencialSignRecord& r = WorkingSignRecord();
  TakePageChoice(&r);
  // When no transaction could be started the work still goes on, and then neither commit nor
  // rollback is called.
  const bool transaction = BeginSqliteTransaction(0) == SQLITE_OK;
  if (e.cellPotencial <= 0) {
    // True means failure here. The net's potential is not taken over, since the record supplies
    // the values for the new row.
    if (CreateCellPotencial(column, row, false)) {
      if (transaction) RollbackSqliteTransaction(0);
      return 0;
    }
    // CreateCellPotencial leaves the new id in the cell's Term word, from where it is read back;
    // the sign bit is set here.
    e.cellPotencial = static_cast<int32_t>(CellWord(Plane::Term, column, row));
    SetCellBits(Plane::Kieg, column, row, kKiegPotentialSign, kKiegPotentialSign);
    if (ApplDllVezMu* host = Host()) host->logical_page_state = 2;
  } else {
    // The old sign is drawn with mask 0 from the values the dialog opened with, as the working
    // record already holds the new ones.
    set_draw_maszk(0);
    DrawPotencialSignAtCell(3, column, row, e.opening);
  }
  if (e.netId > 0) {
    try {
      UpdateNet(&r);
    } catch (const EntityError&) {
      // The net's rows stay as they were; the cell's own row is written all the same.
    }
  }
  UpdateCellPotencial(e.cellPotencial, r, column, row);
  if (transaction) CommitSqliteTransaction(0);
  set_draw_maszk(1);
  DrawCellPotencialSign(3, column, row);
  // From now on a new sign may start from this record instead of from a cleared one.
  e.lastValues = true;
  (void)parent;
  return 1;
}

int Finish(int result) {
  SignEditorState& e = SignEditor();
  e.netPotencials.clear();
  e.groups.clear();
  e.subGroups.clear();
  e.series.clear();
  e.seriesPotencials.clear();
  e.saveList.clear();
  // The lists are already empty when the jump starts.
  if (result == 6) GoToChosenPotencial();
  return result;
}

}  // namespace

int EditCellPotencial(HWND parent, int column, int row) {
  if (TestProjectModeFlags(0) == 0 || !OnGrid(column, row)) return 0;
  SignEditorState& e = SignEditor();
  if (TestProjectModeFlags(kModeWithinPlace) && IsWireWithinOnePlace(column, row, true)) {
    // With modeValue set, answer 7 ends with 0 and answer 2 ends with 7, so the caller can tell
    // them apart. Without it, every answer but 1 ends with 0.
    if (e.modeValue != 0) {
      const int answer = AskSystemQuestionOrBeep(kWithinPlaceQuestion, 3);
      if (answer == 7) return 0;
      if (answer == 2) return 7;
    } else if (AskSystemQuestionOrBeep(kWithinPlaceQuestion, 1) != 1) {
      return 0;
    }
  }
  PotencialSignRecord& r = WorkingSignRecord();
  e.cellPotencial = static_cast<int32_t>(CellWord(Plane::Term, column, row));
  // The Term word counts as a potential's id only while the sign bit is set.
  if (!(CellWord(Plane::Kieg, column, row) & kKiegPotentialSign)) e.cellPotencial = 0;
  e.mode = kEditorNewSign;
  e.applyToMarked = false;
  e.netPotencials.clear();
  if (e.cellPotencial > 0) {
    LoadPotencialSignData(e.cellPotencial, &r, parent, column, row, false);
    e.mode = kEditorExistingSign;
  } else {
    PlaceDefaults(&r);
  }
  e.netId = FindCellEqualPotencial(column, row);
  if (e.netId > 0) {
    try {
      Potencial loader;
      e.netPotencials = loader.LoadPotencialList(SqlCondition::Where(SqlColumn::PotEqualId, e.netId));
    } catch (const EntityError&) {
      Box(parent, "Can not get EqualPotencial List! [LOG:001]");
      return Finish(1);
    }
  }
  const bool gost = GostStandardOn();
  try {
    if (e.cellPotencial > 0) {
      if (gost) BusWireCheck(&r, e.netId, true);
    } else if (e.netId > 0 && !e.netPotencials.empty()) {
      // A potential that bears the net's own name is the best model for the new sign; if all
      // differ, the first one serves.
      const Potencial* pick = &e.netPotencials.front();
      for (const Potencial& p : e.netPotencials)
        if (!(p.state & kStateNameDiffers)) {
          pick = &p;
          break;
        }
      PotencialToSignRecord(*pick, &r);
      // This must follow the copy, which would otherwise bring along the place and direction of
      // the other sign. The id -1 keeps the record from passing for the copied row.
      PlaceDefaults(&r);
      r.id = -1;
      e.mode = kEditorFromNet;
      if (gost) BusWireCheck(&r, e.netId, false);
    } else if (e.netId > 0) {
      EqualPotencial net;
      try {
        net.LoadEntityById(e.netId);
      } catch (const EntityError&) {
        Box(parent, "Can not get EqualPotencial! [LOG:002]");
        return Finish(1);
      }
      if (net.id > 0 && net.mainGroupId == 3) {
        ClearRecord(&r);
        PlaceDefaults(&r);
        r.equalId = e.netId;
        Text(r.busWireName, sizeof r.busWireName, net.name);
        Text(r.name, sizeof r.name, net.name);
        r.mainGroup = 3;
        if (gost) BusWireLookup(&r, net.name, false);
      } else if (net.id > 0) {
        // The choice left from the last sign is kept, and the net's name is merely offered on the
        // page for unique names. In the other case the name is taken and main group 0 lets
        // SetUpPage fall back to page 1.
        if (r.mainGroup == 1 || (r.mainGroup == 2 && e.lastValues)) {
          r.equalId = e.netId;
          Text(r.uniqueName, sizeof r.uniqueName, net.name);
        } else {
          Text(r.uniqueName, sizeof r.uniqueName, net.name);
          Text(r.name, sizeof r.name, net.name);
          r.mainGroup = 0;
          r.subGroup = 0;
          r.equalId = e.netId;
        }
        r.number = 0;
        r.state = 0;
      } else if (!e.lastValues) {
        ClearRecord(&r);
        Text(r.name, sizeof r.name, "???");
        r.mainGroup = 1;
      } else {
        r.number = 0;
        r.state = 0;
      }
    } else if (!e.lastValues) {
      ClearRecord(&r);
      PlaceDefaults(&r);
      Text(r.name, sizeof r.name, "???");
      r.mainGroup = 1;
      r.acGroup = r.acSubGroup = r.acSeries = 1;
    } else {
      r.number = 0;
      r.state = 0;
    }
  } catch (const EntityError&) {
    Box(parent, "Can not load BusWire Potencial structure! [LOG:003]");
    return Finish(0);
  }
  // The copy is taken before SetUpPage corrects the record, so it still describes the sign as it
  // was loaded.
  e.opening = r;
  try {
    SetUpPage(&r);
  } catch (const EntityError&) {
    Box(parent, "Can not load Potencial structure! [LOG:004]");
    return Finish(0);
  }
  e.column = column;
  e.row = row;
  const int result = RunPotencialSignSetDialog(parent);
  // No redraw callback set while the dialog ran may stay with the host after it has closed.
  if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
  WindowRedraw();
  // Confirm has to run before Finish, because UpdateNet still needs the list of the net's
  // potentials.
  if (result == 1 && Confirm(parent, column, row) == 0) return Finish(0);
  return Finish(result);
}

}  // namespace schemora

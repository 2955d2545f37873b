// The shared state and window-free rules of the potential sign dialogs (see sign_dialog_state.h).
#include "sign_dialog_state.h"

#include <stdio.h>
#include <string.h>

#include <set>

#include <hubrix/messages.h>

#include "cell_potentials.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "potential_context.h"
#include "potential_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int32_t kGostFlag = 0x10000;
constexpr int kModeText = 10214, kSignText = 10209, kStatusIcon = 10304;
constexpr int kDerivedText = 1003;

// Reads at most the field's width, so a field filled to its last byte without a terminator is
// still handled.
std::string Bounded(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

void WriteName(PotencialSignRecord* r, const std::string& text) {
  // Clearing the whole field first leaves no remains of a longer old name behind the terminator;
  // snprintf cuts a text that does not fit.
  memset(r->name, 0, sizeof r->name);
  snprintf(r->name, sizeof r->name, "%s", text.c_str());
}

std::string NumberedName(const std::string& letters, int number) {
  char text[64];
  snprintf(text, sizeof text, "%s%i", letters.c_str(), number);
  return text;
}

// Compares the codes first, then only what those codes use. Without bit 1 or 2 no designation is
// compared; with bit 8 the free text decides, otherwise the field number does. A row's field
// number of 0 stands for the row's own field: record field 7 equals a row with prefix field 0 that
// lies in field 7.
bool DesignationDiffers(const PotencialSignRecord& r, const Potencial& p) {
  if (r.prefixCode != p.prefixCode) return true;
  if (!(r.prefixCode & 3)) return false;
  if (r.prefixCode & 8) return Bounded(r.prefix, sizeof r.prefix) != p.prefix;
  if (r.prefixField == 0) return p.prefixField != CurrentFieldNumber();
  if (p.prefixField == 0) return p.field != r.prefixField;
  return p.prefixField != r.prefixField;
}

bool NumberingDiffers(const PotencialSignRecord& r, const Potencial& p) {
  // The row's number is narrowed to 16 bits before the comparison.
  return r.mainGroup != p.mainGroupId || r.subGroup != p.subGroupId || r.series != p.alphabeticId ||
         r.number != static_cast<int16_t>(p.number);
}

}  // namespace

SignEditorState& SignEditor() {
  static SignEditorState state;
  return state;
}

bool GostStandardOn() {
  // Without a host record the answer is false, so callers need no check of their own.
  const ApplDllVezMu* host = Host();
  return host && (host->system_flags & kGostFlag);
}

// Automatic numbering takes the first number of the sub-group that no potential of another net
// with the same designation already carries as its name; IFIRST when all are taken.
void BuildPotencialName(PotencialSignRecord* r, const Potencial_SubGroup& sub, const Potencial_Alphabetic& series,
                        const std::vector<Potencial>& used) {
  memset(r->name, 0, sizeof r->name);
  switch (r->mainGroup) {
    case 1:
    case 2: {
      const bool ac = r->mainGroup == 1;
      const int n = ac ? r->acNumber : r->dcNumber;
      const std::string letters = ac ? series.name : std::string();
      int number = sub.first;
      // A DC sub-group with a single number takes that number without looking at the names in use.
      if (!ac && sub.delta < 1 && n < 2) {
        number = sub.first;
      } else if (n > 0) {
        // The chosen number is an ordinal counted from 1: with first 10, ordinal 3 gives 12.
        number = sub.first + n - 1;
      } else if (sub.delta >= 0) {
        // Potentials of the sign's own net are left out, so a sign does not block its own number.
        // Those with another designation do not block it either.
        std::set<std::string> taken;
        for (const Potencial& p : used)
          if (p.potEqualId != r->equalId && PotencialPrefixMatches(p, *r)) taken.insert(p.name);
        // The range includes both ends: first 1 and delta 9 try 1 to 10, and with 1 and 2 taken
        // the result is 3.
        for (int k = sub.first; k <= sub.first + sub.delta; ++k)
          if (!taken.count(NumberedName(letters, k))) {
            number = k;
            break;
          }
      }
      WriteName(r, NumberedName(letters, number));
      return;
    }
    case 3:
      // The bus wire number replaces the bus wire name only under the GOST setting and only from 1
      // upwards; otherwise the typed name is used.
      if (GostStandardOn() && r->gostBusWireNumber >= 1) WriteName(r, std::to_string(r->gostBusWireNumber));
      else WriteName(r, Bounded(r->busWireName, sizeof r->busWireName));
      return;
    case 4: WriteName(r, Bounded(r->uniqueName, sizeof r->uniqueName)); return;
    // An unknown main group gives a visible error text instead of leaving an old name standing.
    default: WriteName(r, "-Group Error-"); return;
  }
}

void BuildPotencialName(PotencialSignRecord* record) {
  // Works on the module's shared sub-group and series and on the editor's list, so these must be
  // loaded for the record's current choice before the call.
  BuildPotencialName(record, ModuleSubGroup(), ModuleAlphabetic(), SignEditor().seriesPotencials);
}

std::vector<NumberEntry> SignNumberEntries(const PotencialSignRecord& r, const Potencial_SubGroup& sub,
                                           const Potencial_Alphabetic& series, const std::vector<Potencial>& used) {
  std::vector<NumberEntry> entries;
  const bool ac = r.mainGroup == 1;
  // The leading default entry stands for automatic numbering. It is left out for a DC sub-group
  // with one number unless a higher ordinal is already stored.
  if (ac || sub.delta >= 1 || r.dcNumber > 1) entries.push_back(NumberEntry());
  const std::string letters = ac ? series.name : std::string();
  for (int n = 1; n <= sub.delta + 1; ++n) {
    NumberEntry e;
    e.number = sub.first + n - 1;
    const std::string name = NumberedName(letters, e.number);
    // The whole list is scanned without stopping, since one name can be used both with and without
    // a number and then sets both flags. Unlike automatic numbering, this does not leave out the
    // sign's own net.
    for (const Potencial& p : used) {
      if (p.name != name || !PotencialPrefixMatches(p, r)) continue;
      if (p.number > 0) e.usedWithNumber = true;
      else e.usedWithoutNumber = true;
    }
    entries.push_back(e);
  }
  return entries;
}

std::vector<std::string> SearchNumberEntries(const PotencialSignRecord& r, const Potencial_SubGroup& sub,
                                             const Potencial_Alphabetic& series, int* selected,
                                             std::string* resultName) {
  const bool ac = r.mainGroup == 1;
  const int n = ac ? r.acNumber : r.dcNumber;
  std::vector<std::string> texts;
  const bool star = sub.delta >= 1 || n != 0;
  if (star) texts.push_back("*");
  if (sub.delta >= 0)
    for (int k = 0; k <= sub.delta; ++k) texts.push_back(std::to_string(ac ? k + 1 : sub.first + k));
  int pick = 0;
  if (ac) {
    // The ordinal is looked up by its text; 0 matches no row, so the first one stays selected.
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == std::to_string(n)) pick = static_cast<int>(i);
  } else {
    // The star shifts the DC rows by one. With it, ordinal 2 is row 2; without it, row 1. An index
    // outside the list falls back to row 0.
    const int index = star ? n : n - 1;
    if (n >= 1 && index >= 0 && index < static_cast<int>(texts.size())) pick = index;
  }
  if (selected) *selected = pick;
  if (resultName && ac) {
    // The name is built for AC only. Automatic (0) is shown with the first number, the same as
    // ordinal 1, and the text is cut to 31 characters.
    std::string name = NumberedName(series.name, sub.first + (n == 0 ? 1 : n) - 1);
    if (name.size() > 31) name.resize(31);
    *resultName = name;
  }
  return texts;
}

void SetPotencialListMark(std::vector<Potencial>& list, int item, bool unmark, bool mark) {
  if (item < 0 || item >= static_cast<int>(list.size())) return;
  int32_t& s = list[item].state;
  // The cell's own potential and rows that already agree have fixed marks, which clicks and bulk
  // marking cannot change.
  if (s & (kMarkOwn | kMarkSame)) return;
  // With both flags set the call toggles: a marked row is unmarked, any other is marked. With
  // unmark alone, a row that is not marked stays as it is.
  if (unmark && (s & kMarkOn)) {
    s = (s & ~kMarkOn) | kMarkOff;
  } else if (mark) {
    s = (s & ~kMarkOff) | kMarkOn;
  }
}

bool AnyPotencialMarked(const std::vector<Potencial>& list) {
  for (const Potencial& p : list)
    if (!(p.state & (kMarkOwn | kMarkSame)) && (p.state & kMarkOn)) return true;
  return false;
}

void SelectFirstSubGroup(HWND parent, PotencialSignRecord* r) {
  // The editor's group list must be filled before this call, because the first group is taken from
  // it; the sub-groups are then loaded for that group.
  SignEditorState& e = SignEditor();
  r->dcGroup = 1;
  r->dcSubGroup = 1;
  r->dcNumber = 0;
  r->dcGroup = e.groups.empty() ? 0 : e.groups.front().id;
  try {
    Potencial_SubGroup& sub = ModuleSubGroup();
    sub.Reset();
    sub.groupsId = sub.first = sub.delta = 0;
    sub.SetEntityOrder(EntityOrder::Seq);
    e.subGroups = sub.GetSubGroupsOfGroup(r->dcGroup);
    r->dcSubGroup = e.subGroups.empty() ? 0 : e.subGroups.front().id;
    sub.LoadEntityById(r->dcSubGroup);
    // A sub-group with one number leaves nothing to number automatically, so ordinal 1 is set in
    // place of 0.
    if (sub.delta < 1) r->dcNumber = 1;
  } catch (const EntityError&) {
    StrovanBoxQuestion(parent, Resources(), 0, "STROVAN System Error!\nCan not load Potencial structure! [LOG:002]", 16,
                       0);
  }
}

int ComputeSignStatus(const PotencialSignRecord& opening, const PotencialSignRecord& r,
                      const std::vector<Potencial>& net, bool* okAllowed) {
  // Status 4 remains when nothing below applies, for example with an empty name or a sign without
  // a net id.
  int status = 4;
  bool ok = true;
  const bool wasBus = opening.mainGroup == 3, isBus = r.mainGroup == 3;
  const std::string name = Bounded(r.name, sizeof r.name);
  if (wasBus && isBus) {
    status = 1;
  } else if (wasBus != isBus) {
    // Changing between bus and non-bus is the only case that disables OK, and under GOST it is
    // accepted while the bus wire number is below 1. A name clash can also give status 3 but
    // leaves OK enabled.
    if (GostStandardOn() && r.gostBusWireNumber < 1) {
      status = 1;
    } else {
      status = 3;
      ok = false;
    }
  } else if ((r.mainGroup == 1 || r.mainGroup == 2 || r.mainGroup == 4) && r.equalId >= 1 && !name.empty()) {
    bool found = false;
    // The first other potential of the net with the same name decides: 2 in the same main group, 3
    // in a different one.
    for (const Potencial& p : net) {
      if (p.id == r.id || p.name != name) continue;
      status = p.mainGroupId == r.mainGroup ? 2 : 3;
      found = true;
      break;
    }
    if (!found) {
      status = 1;
      try {
        Potencial loader;
        // The database is asked only when the net itself has no match. Here the rating is
        // reversed: the same name in another net gives 3 within the same main group and 2 in a
        // different one.
        for (const Potencial& p : loader.LoadPotencialsByName(name)) {
          if (p.potEqualId == r.equalId) continue;
          status = p.mainGroupId == r.mainGroup ? 3 : 2;
          break;
        }
      } catch (const EntityError&) {
        StrovanBoxQuestion(SignEditor().signDialog, Resources(), 0,
                           "STROVAN System Error!\nCan not load all Potencial! [LOG:A003]", 16, 0);
        status = 1;
      }
    }
  }
  if (okAllowed) *okAllowed = ok;
  return status;
}

const char* SignStatusIconName(int status) {
  switch (status) {
    case 1: return "IconOk";
    case 2: return "IconHand";
    case 3: return "IconStop";
    case 4: return "IconQuest";
    default: return "";
  }
}

void ShowSignStatusIcon(HWND dialog, int status) {
  static HICON icons[4] = {};
  static bool loaded = false;
  if (!loaded) {
    // The flag is set before loading, so the icons are fetched once; one that failed to load stays
    // null and is skipped when drawing.
    loaded = true;
    const Ond* ond = TheOnd();
    HINSTANCE central = ond ? ond->hubrix_resources : nullptr;
    for (int s = 1; s <= 4; ++s) icons[s - 1] = LoadIconA(central, SignStatusIconName(s));
  }
  HWND control = GetDlgItem(dialog, kStatusIcon);
  if (!control) return;
  HDC dc = GetDC(control);
  if (!dc) return;
  RECT r = {0, 0, GetSystemMetrics(SM_CXICON) + 1, GetSystemMetrics(SM_CYICON) + 1};
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  // The background is filled first to erase the previous icon, so a status outside 1 to 4 leaves
  // the area blank.
  FillRect(dc, &r, face);
  DeleteObject(face);
  if (status >= 1 && status <= 4 && icons[status - 1]) DrawIcon(dc, 0, 0, icons[status - 1]);
  ReleaseDC(control, dc);
}

void UpdateSignDialogStatus(bool keep) {
  SignEditorState& e = SignEditor();
  PotencialSignRecord& r = WorkingSignRecord();
  // With keep set, the last status and OK permission are shown again without a new check, which
  // also avoids its database query.
  if (!keep) e.status = ComputeSignStatus(e.opening, r, e.netPotencials, &e.okAllowed);
  HWND d = e.signDialog;
  // The status is already stored at this point, so it is up to date even when no dialog is open.
  if (!d) return;
  std::string modeText;
  switch (e.mode) {
    case kEditorNewSign: modeText = std::string(ModuleText(254)); break;
    case kEditorFromNet: {
      // Fallback wording, replaced once by the resource string if that can be loaded; both are
      // limited to 21 characters and the terminator.
      static char derived[22] = "Sz\xe1rmaztatott........";
      static bool loaded = false;
      if (!loaded) {
        loaded = true;
        char buffer[22] = {0};
        if (LoadStringA(Resources(), kDerivedText, buffer, sizeof buffer) > 0) snprintf(derived, sizeof derived, "%s", buffer);
      }
      modeText = std::string(ModuleText(254)) + " ---> " + derived + "!";
      break;
    }
    case kEditorExistingSign: modeText = std::string(ModuleText(140)); break;
    default: modeText = "-";
  }
  SetDlgItemTextA(d, kModeText, modeText.c_str());
  char text[64];
  BuildPotencialSignText(r, text);
  SetDlgItemTextA(d, kSignText, text);
  ShowSignStatusIcon(d, e.status);
  if (HWND ok = GetDlgItem(d, IDOK)) EnableWindow(ok, e.okAllowed ? TRUE : FALSE);
}

bool BuildSignSaveList(const PotencialSignRecord& record, const std::vector<Potencial>& net, int cellPotencial,
                       std::vector<Potencial>* saveList) {
  char own[64];
  BuildPotencialSignText(record, own);
  // The target is emptied before the net is read, so saveList must not be the same vector as net.
  saveList->clear();
  bool offered = false;
  for (const Potencial& p : net) {
    Potencial copy = p;
    int32_t bit;
    // The id is tested before the texts, so the cell's own potential is marked as own whatever its
    // text is.
    if (p.id == cellPotencial) {
      bit = kMarkOwn;
    } else {
      PotencialSignRecord other;
      PotencialToSignRecord(p, &other);
      char text[64];
      BuildPotencialSignText(other, text);
      // A different sign text is marked for saving at once. The same text with another designation
      // or numbering is offered unmarked, and full agreement is fixed as same.
      if (strcmp(text, own) != 0) bit = kMarkOn;
      else if (DesignationDiffers(record, p) || NumberingDiffers(record, p)) bit = kMarkOff;
      else bit = kMarkSame;
    }
    // Only rows the user can still switch count, so false means that there is nothing to choose in
    // the list.
    if (bit == kMarkOn || bit == kMarkOff) offered = true;
    // The four mark bits exclude each other, so all are cleared before one is set; the other state
    // bits are kept.
    copy.state = (copy.state & ~(kMarkOwn | kMarkSame | kMarkOff | kMarkOn)) | bit;
    saveList->push_back(copy);
  }
  return offered;
}

}  // namespace schemora

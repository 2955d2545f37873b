/*
 * Works out which database a picker shows first, opens it and leaves the outcome in the single
 * PickerScope that Scope() hands to the whole module. PresetPickerManufacturer may rewrite the
 * kind's state and OpenPickerDataBase reads that state, so the preset has to run before the
 * opening to have an effect. A maker's database gets its unit from
 * SetQualifiedDataBaseType_Manufacturer, a local one is opened from its folder on unit 12.
 * RecordListScopeUnits comes last, because it copies the unit and level of the scope just opened.
 */
#include "frame/scope_preparation.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {
namespace {

constexpr int kLocalUnit = 12;
constexpr int kQualifiedLevel = 5;
constexpr int kMakerBytes = 24;

// The length is bounded by the field's width, so a field filled to its last byte is read correctly
// without a terminating zero.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

const SystemStateBlock* System() {
  const Ond* ond = Application();
  return ond ? ond->system_state : nullptr;
}

// The first local scope the flags allow, from the central one down.
int LocalFallback(int flags) {
  if (flags & kAllowCentral) return kScopeCentral;
  if (flags & kAllowWorkspace) return kScopeWorkspace;
  if (flags & kAllowProject) return kScopeProject;
  // Zero tells the caller that no local scope is allowed; what remains is the manufacturers or the
  // refusal.
  return 0;
}

// Returns 1, the failure result of OpenPickerDataBase, so a branch can show its message and leave
// in one statement.
int Refuse(HWND owner, const char* text) {
  StrovanBoxQuestion(owner, Resources(), -1, text, 16, 1);
  return 1;
}

// Clears 25 bytes and copies at most 24, so the buffer must hold 25 and the last byte stays zero.
// A null text just empties the name.
void TakeMaker(char* out, const char* text) {
  memset(out, 0, kMakerBytes + 1);
  if (text) memcpy(out, text, strnlen(text, kMakerBytes));
}

}  // namespace

std::string ManufacturersFolder() {
  return System() ? Field(System()->manufacturers_folder, sizeof System()->manufacturers_folder) : "";
}

PickerScope& Scope() {
  static PickerScope scope;
  return scope;
}

// Works on the caller's buffer. For example "ABC<1> -[V2" becomes "ABC<1>" at the first cut and
// "ABC" at the second; a text with neither mark stays whole.
void CutCallerSourceText(char* text) {
  if (!text) return;
  if (char* at = strstr(text, " -[V")) *at = 0;
  if (char* at = strchr(text, '<')) *at = 0;
}

void PresetPickerManufacturer(int scopeFlags, char* callerSource, int qualifiedKind, int currentIndex) {
  PickerScope& s = Scope();
  TakeMaker(s.callerMaker, nullptr);
  TakeMaker(s.rememberedMaker, nullptr);
  s.preset = 0;
  // -1 remains when the kind has no state; otherwise it becomes 1 for a remembered maker and 0 for
  // a local database.
  s.rememberedQualified = -1;
  if (callerSource) {
    CutCallerSourceText(callerSource);
    TakeMaker(s.callerMaker, callerSource);
  }
  QualifiedKindState* k = KindState(qualifiedKind);
  if (!k) return;
  // Remembered before the preset below overwrites the same fields, so that the position from
  // before the preset is still known.
  if (k->qualified == 1 && k->name[0]) {
    TakeMaker(s.rememberedMaker, k->name);
    s.rememberedQualified = 1;
  } else {
    s.rememberedQualified = 0;
  }
  // Without a current item the kind's own state decides, and in take-over mode the opening goes by
  // lift_type instead, so neither is preset.
  if (currentIndex <= 0 || (scopeFlags & kTakeOverMode)) return;
  if (s.callerMaker[0]) {
    k->qualified = 1;
    memset(k->name, 0, sizeof k->name);
    memcpy(k->name, s.callerMaker, strnlen(s.callerMaker, sizeof k->name));
  } else {
    k->qualified = 0;
  }
  s.preset = 1;
}

int OpenPickerDataBase(HWND owner, int scopeFlags, int qualifiedKind, int dataKind, const char* baseName,
                       const char* signature) {
  PickerScope& s = Scope();
  s.unit = kLocalUnit;
  s.takeOver = -1;
  s.flags = scopeFlags;
  s.current = 0;
  QualifiedKindState* k = KindState(qualifiedKind);
  const std::string base = baseName ? baseName : "";

  int takeOverScope = 0;
  if (scopeFlags & kTakeOverMode) {
    // The last take-over source counts only while its scope is allowed. A lift type of
    // kTakeOverCentral without kAllowCentral, for instance, goes on to the remembered certified
    // slot and then to the local fallback.
    const int lift = k ? k->lift_type : -1;
    if (lift == kTakeOverCentral && (scopeFlags & kAllowCentral)) takeOverScope = kScopeCentral;
    else if (lift == kTakeOverWorkspace && (scopeFlags & kAllowWorkspace)) takeOverScope = kScopeWorkspace;
    else if (lift == kTakeOverProject && (scopeFlags & kAllowProject)) takeOverScope = kScopeProject;
    else takeOverScope = PickRememberedQualifiedSlot(qualifiedKind, scopeFlags);
    if (!takeOverScope) takeOverScope = LocalFallback(scopeFlags);
  }

  int unit = 0, write = 0;
  char maker[kMakerBytes + 1] = {0};
  // Asked even when a local scope will be shown, because the answer 2 also decides whether
  // manufacturers stay on offer.
  const bool available = SetQualifiedDataBaseType_Manufacturer(owner, qualifiedKind, &unit, maker, kMakerBytes, &write) == 2;
  TakeMaker(s.currentMaker, maker);
  if (!available) {
    s.flags &= ~kAllowManufacturers;
    // Manufacturers have just been withdrawn, so a take-over scope that pointed there moves to a
    // local one; a local take-over scope is kept.
    if (takeOverScope == kScopeManufacturer) takeOverScope = LocalFallback(s.flags);
    if (!(s.flags & (kAllowProject | kAllowWorkspace | kAllowCentral | kAllowManufacturers))) {
      char text[512];
      snprintf(text, sizeof text,
               "Nincs egyetlen '****-%s' gy\xe1rt\xf3i adatb\xe1zis sem\naz '%s' k\xf6nyvt\xe1rban!\n"
               "Ellen\xf5rizze az adatb\xe1zis be\xe1ll\xedt\xe1s\xe1t!\nVagy telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!",
               base.c_str(), ManufacturersFolder().c_str());
      return Refuse(owner, text);
    }
  }

  int scope = takeOverScope;
  if (!(scopeFlags & kTakeOverMode)) {
    // A kind last used with a maker starts there; otherwise the local scopes come first and the
    // manufacturers are used when no local one is allowed.
    if (k && k->qualified == 1 && (s.flags & kAllowManufacturers)) scope = kScopeManufacturer;
    else if (!(scope = LocalFallback(s.flags)) && (s.flags & kAllowManufacturers)) scope = kScopeManufacturer;
  }
  s.current = scope;
  switch (scope) {
    case kScopeManufacturer:
      // Nothing is put between folder and name, so the folder must end in its separator: maker
      // "ABC" with base "X" gives "ABC-X.Sta" after it.
      s.stateFile = ManufacturersFolder() + s.currentMaker + "-" + base + ".Sta";
      s.unit = unit;
      s.conversionLevel = kQualifiedLevel;
      s.takeOver = kTakeOverQualified;
      if (k) k->qualified = 1;
      return 0;
    case kScopeProject:
      s.folder = common::GetProjectAllFolder();
      s.takeOver = kTakeOverProject;
      break;
    case kScopeWorkspace:
      s.folder = System() ? Field(System()->data_folder, sizeof System()->data_folder) : "";
      s.takeOver = kTakeOverWorkspace;
      break;
    case kScopeCentral:
      s.folder = System() ? Field(System()->centre_folder, sizeof System()->centre_folder) : "";
      s.takeOver = kTakeOverCentral;
      break;
    default:
      return Refuse(owner,
                    "Nincs egyetlen forr\xe1s adatb\xe1zis sem\nEllen\xf5rizze az adatb\xe1zis be\xe1ll\xedt\xe1s\xe1t!\n"
                    "Vagy telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!");
  }
  if (k) k->qualified = 0;
  // A negative result ends with 1 and no message from here; the kind is already marked as local by
  // then.
  const int opened = OpenMasterDataFile(s.unit, s.folder.c_str(), dataKind, base.c_str(), signature, 0);
  if (opened < 0) return 1;
  s.conversionLevel = common::MasterData().versionLevel;
  s.stateFile = s.folder + base + ".Sta";
  return 0;
}

void RecordListScopeUnits(int qualifiedKind) {
  PickerScope& s = Scope();
  for (int i = 0; i < 3; ++i) {
    s.scopeUnits[i] = -1;
    s.scopeLevels[i] = 0;
  }
  // A maker's scope gives -1 and leaves the three entries closed. The workspace on unit 12 gives
  // the units -1, 12, -1.
  const int index = s.current == kScopeProject ? 0 : s.current == kScopeWorkspace ? 1 : s.current == kScopeCentral ? 2 : -1;
  if (index >= 0) {
    s.scopeUnits[index] = s.unit;
    s.scopeLevels[index] = s.conversionLevel;
  }
  // Done after the index is found, since the switch to kScopeAll below would hide which single
  // scope was opened.
  s.flags |= kScopeAll;
  const QualifiedKindState* k = KindState(qualifiedKind);
  if (k && k->select_from_all) s.current = kScopeAll;
}

}  // namespace pickora

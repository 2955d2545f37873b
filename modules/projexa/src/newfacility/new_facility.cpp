// The new facility (command 2011): the name step, the creation dialog with the facility's folder,
// project store and copies, and the store of the new facility's first field.
#include "newfacility/new_facility.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/dialog_values.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/datascope/data_scope.h"
#include "panel/facility_panel.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

// Leads the user from a facility name to a finished folder, project store and first field store.
// The name is asked for and checked in a loop, the current facility is closed, and a probe makes
// sure that no store of that name can be opened. A second dialog then runs the creation and hands
// back its result as the dialog result. The steps share the module state, where the two name
// buffers and the open marks stand. These marks are switched on for the writes and off again, so
// the new facility is not left open.
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kOk = 0;
constexpr int kOkCancel = 1;
constexpr int kYesNoCancel = 3;
constexpr int kNameLength = 16;
constexpr int kNameHelp = 100;
constexpr int kProbeUnit = 11;

common::ProjectStoreState& Stores() { return common::Stores(); }

// The texts of the utility single-line editions, written as the store's ident.
const char* const kSingleLineIdents[] = {nullptr, "<Corvel SingleLine:V2.00>", "<Quarn Egyvonalas: V1.00>"};

const char* const kMasterNames[] = {"Radadevo", "Egyvonal", "Elrendez", "Szekreny",
                                    "Keszulek", "Sorkapoc", "Kabelek",  "Anyagok"};
// Read together with the sheet numbers at the same index: entry 0 gives "AramElso_1.Emb" and entry
// 1 "Aram_2.Emb". Both arrays must keep the same length and order.
const char kStampBases[16][17] = {"AramElso_", "Aram_",    "AramKesz_", "AramKabel_", "Egyvonal_", "Egyvonal_",
                                  "Szerel_",   "Szerel_",  "Elrendez_", "Elrendez_",  "Muszaki_",  "Muszaki_",
                                  "AdatLista_", "AdatLista_", "Lista_", "Lista_"};
const int kStampSheets[16] = {1, 2, 2, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};

// The files of a new facility, in copy order, and whether a missing or unwritable one is asked
// about.
struct CopyFile {
  std::string name;
  bool ask;
};

// Gives 44 files: one frame file, 8 masters with 3 extensions each, 16 stamps and 3 single files.
// Of the master files only the ".Msf" ones are asked about.
std::vector<CopyFile> CopyTable() {
  std::vector<CopyFile> files = {{"Keretek.Sta", false}};
  for (const char* master : kMasterNames)
    for (const char* ext : {".Sta", ".Ini", ".Msf"}) files.push_back({std::string(master) + ext, strcmp(ext, ".Msf") == 0});
  for (int i = 0; i < 16; ++i) {
    char name[40];
    snprintf(name, sizeof name, "%.16s%-1i%s", kStampBases[i], kStampSheets[i], ".Emb");
    // The first 14 stamps are asked about; the last two, "Lista_1.Emb" and "Lista_2.Emb", may be
    // missing without a question.
    files.push_back({name, i < 14});
  }
  files.push_back({"Cegjel.dat", true});
  files.push_back({"GrfSymbol.Dat", false});
  files.push_back({"Tabulon.Ini", false});
  return files;
}

template <size_t M, size_t N>
void CopyName(char (&slot)[M], const char (&name)[N]) {
  static_assert(M >= 31);
  // At most 30 characters are copied and no terminator is written. The slot has at least 31 bytes
  // and must be zeroed before, which the header fill does.
  memcpy(slot, name, strnlen(name, N < 30 ? N : 30));
}

void ModuleText(int id, char* out, int size) {
  // Leaves an empty text, not stale bytes, when the resources or the string are missing.
  out[0] = 0;
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), out, size);
}

void Show(HWND dialog, int control, const char* text) {
  if (dialog) SetDlgItemTextA(dialog, control, text);
}

// The creation's project store closed again on a failure after it opened, with its open mark and
// the write permission taken back, so that the next facility can be opened on the unit.
int FailAfterOpen(int unit) {
  DataBaseUnitClose(unit);
  State().facility.open = false;
  Stores().projectOpen = false;
  if (Ond* ond = TheOnd()) ond->project_writable = 0;
  // This is the creation's own failure result, so callers return it directly.
  return 0;
}

// The facility header of a new facility: the unnamed title lines, the signed-in user as owner and
// the staff of the sign-in as the four persons; everything else zero.
void FillNewHeader() {
  ProjectHeaderRecord& h = Stores().header;
  // Must come before the copies below, which rely on zeroed slots for their terminators.
  memset(&h, 0, sizeof h);
  SetText(h.name, State().texts.unnamed);
  SetText(h.second_name, State().texts.unnamed);
  if (const Ond* ond = TheOnd()) {
    CopyName(h.text_84, ond->user_name);
    CopyName(h.text_219, ond->boss);
    CopyName(h.text_157, ond->first_designer);
    CopyName(h.text_126, ond->controller);
    CopyName(h.text_188, ond->editor);
  }
  memset(&Stores().fieldHeader, 0, sizeof Stores().fieldHeader);
}

bool NameCharacterAllowed(unsigned char c) {
  // Dot, space, colon and backslash are all refused, so a name can neither bring its own extension
  // nor point into another folder. Bytes from 0x80 up let accented letters through.
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
         c >= 0x80;
}

}  // namespace

int CheckLetesitName(const char* name, HWND owner) {
  const char* shown = name ? name : "";
  // The result is 0 for a good name and otherwise the button of the message box: IDOK leads back
  // to the name dialog, anything else ends the command.
  if (!shown[0]) return StrovanBoxQuestion(owner, Resources(), 73, shown, kStop, kOkCancel);
  // Every character is tested: the name becomes the facility's folder and file names.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(shown); *c; ++c)
    if (!NameCharacterAllowed(*c)) return StrovanBoxQuestion(owner, Resources(), 72, shown, kStop, kOkCancel);
  return 0;
}

int CreateLetesitFiles(HWND dialog, const char* name) {
  char text[128];
  ModuleText(21, text, sizeof text);
  Show(dialog, kMadeStepText, text);
  const SystemStateBlock* system = SystemState();
  char projects[65] = {0};
  if (system) memcpy(projects, system->projects_folder, sizeof system->projects_folder);
  char folder[MAX_PATH];
  // Nothing is put between the two parts, so the projects folder must end with a backslash:
  // "C:\P\" and "Alfa" give "C:\P\Alfa.All".
  snprintf(folder, sizeof folder, "%s%s.All", projects, name ? name : "");
  Show(dialog, kMadeFolderText, folder);
  // The path layer's rule holds here too: the folder is a direct child of the projects folder.
  if (!IsPlainFacilityName(name) || !CreateDirectoryA(folder, nullptr)) {
    // This is also reached when the folder already exists, because CreateDirectoryA fails then.
    // The creation so works only in a folder it has just made.
    StrovanBoxQuestion(dialog, Resources(), 74, folder, kStop, kOk);
    return 0;
  }

  char store[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", store);
  Show(dialog, kMadeFolderText, store);
  const int unit = Stores().projectUnit;
  const short levels[] = {1, 8, 255, 0};
  // No unit is open yet at this point, so a plain 0 is enough. Failures after it have to go
  // through FailAfterOpen.
  if (DataBaseUnitNewOpen(unit, store, levels) < 0) return 0;
  if (DataBaseNameWrite(unit, 0, 1, kProjectSignature) < 0 || DataBaseSetSegmens(unit, 1, 1, 8) < 0)
    return FailAfterOpen(unit);

  FillNewHeader();
  OpenFacility& f = State().facility;
  Ond* ond = TheOnd();
  // The open marks and the write permission are on only while the header and the first field are
  // set up. They are taken back below, or by FailAfterOpen if a step fails.
  f.open = true;
  Stores().projectOpen = true;
  if (ond) ond->project_writable = 1;
  if (WriteProjectHeader(unit) < 0) return FailAfterOpen(unit);
  SetCurrentField(1);
  if (ProjectSettingsRecord* s = Settings()) s->change_marker = 1;
  if (DataBaseSetSegmens(unit, 2, 1, 5) < 0) return FailAfterOpen(unit);
  if (ond) ond->project_writable = 0;
  f.open = false;
  Stores().projectOpen = false;

  const int ident = ond ? ond->single_line_project_kind : 0;
  if (ident == 1 || ident == 2) {
    // The ident is the start of (0, 1)'s attribute record, with its terminating zero, in words.
    const char* kind = kSingleLineIdents[ident];
    // The length is counted in 2-byte words and rounded up to include the zero: 25 characters give
    // (25 + 2) / 2 = 13 words, which is 26 bytes.
    const int words = static_cast<int>((strlen(kind) + 2) / 2);
    char record[64] = {0};
    memcpy(record, kind, strlen(kind));
    // A single-line facility is finished here: once its ident is written and the store closed,
    // none of the files of the copy table are brought over.
    if (DataBaseJellemzoWrite(unit, 0, 1, record, words) >= 0 && DataBaseUnitClose(unit) >= 0) return 1;
  }
  if (DataBaseUnitClose(unit) < 0) return 0;

  ReadDataHandleSettings();
  char source[65] = {0};
  // The 65th byte stays zero and ends the text. The file names are appended directly, so this
  // folder too must end with a backslash, whereas the target path gets its own.
  if (system) memcpy(source, datascope::Scope().workInUse ? system->data_folder : system->centre_folder, 64);
  ModuleText(22, text, sizeof text);
  Show(dialog, kMadeStepText, text);
  for (const CopyFile& file : CopyTable()) {
    const std::string from = std::string(source) + file.name;
    const std::string to = std::string(folder) + "\\" + file.name;
    Show(dialog, kMadeFolderText, to.c_str());
    // The symbol table is first put into the source folder if it is lacking there, so that the
    // copy on the next line has something to read.
    if (file.name == "GrfSymbol.Dat") EnsureSymbolFile(from.c_str());
    // Only a stop ends the creation. A file that was passed over returns 0 and the loop goes on
    // with the next one.
    if (CopyFileWithBuffer(dialog, from.c_str(), to.c_str(), file.ask ? 1 : 0) != 0) return 0;
  }
  return 1;
}

void NewFacility(HWND dialog) {
  ProjexaState& s = State();
  Ond* ond = TheOnd();
  memset(s.nameText, 0, sizeof s.nameText);
  // An open facility's name is offered as the starting text.
  if (s.facility.open) SetText(s.nameText, CurrentProjectName());
  for (;;) {
    if (DialogBoxParamA(Resources(), "LetesitmenyNameBox", dialog, UjLetesitNameDlg, 0) != 1) return;
    const int answer = CheckLetesitName(s.nameText, dialog);
    if (answer == 0) break;
    // After IDOK the dialog comes up again with the refused text still in the buffer, so it can be
    // corrected.
    if (answer != IDOK) return;
  }
  // Only an open facility hands its single-line edition on (after a question); without one the new
  // facility is an ordinary one.
  if (!s.facility.open && ond) ond->single_line_project_kind = 0;
  const int kind = ond ? ond->single_line_project_kind : 0;
  if (s.facility.open && (kind == 1 || kind == 2)) {
    char old[33];
    SetText(old, CurrentProjectName());
    const char* format = kind == 1
                             ? "A kor\xe1" "bbi '%s' l\xe9tes\xedtm\xe9ny Corvel/Taldor 'Lumet' egyvonalas volt!\n"
                               "Az \xfaj '%s' l\xe9tes\xedtm\xe9ny is az legyen?"
                             : "A kor\xe1" "bbi '%s' l\xe9tes\xedtm\xe9ny Quarn-Brasko egyvonalas volt!\n"
                               "Az \xfaj '%s' l\xe9tes\xedtm\xe9ny is az legyen?";
    char question[256];
    snprintf(question, sizeof question, format, old, s.nameText);
    const int answer = StrovanBoxQuestion(dialog, Resources(), 0, question, kQuestion, kYesNoCancel);
    // Leaving here happens before the current facility is closed, so it stays open. The question
    // also has to come first because it needs that facility's name and open mark.
    if (answer != IDYES && answer != IDNO) return;
    if (answer == IDNO && ond) ond->single_line_project_kind = 0;
  }
  CloseCurrentProject(dialog, 1);
  // The creation dialog gets no parameter and takes the name from this state field, so it must be
  // set before the dialog starts.
  SetText(s.newName, s.nameText);

  char store[MAX_PATH];
  MakeProjectAllFilePath(s.newName, ".Let", store);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  // The probe uses a unit of its own. If the store opens, a facility of that name exists: the user
  // is told, the unit is closed and nothing is created.
  if (DataBaseUnitOpen(kProbeUnit, store, 0) >= 0) {
    StrovanBoxQuestion(dialog, Resources(), 81, store, kStop, kOk);
    DataBaseUnitClose(kProbeUnit);
  } else if (DialogBoxParamA(Resources(), "MadeLetesitmenyBox", dialog, MadeLetesitDlg, 0) == 1) {
    if (SystemStateBlock* system = SystemState()) {
      memset(system->project_name, 0, sizeof system->project_name);
      SetText(system->project_name, s.newName);
      system->change_marker = 1;
    }
    common::ProjectStoreState& st = Stores();
    // If the field store cannot be opened, only the field steps are left out; the settings are
    // still saved below.
    if (OpenCurrentFieldStore(dialog) >= 0) {
      ResetCurrentFieldHeader();
      st.fieldHeader.state = 2;
      if (s.descriptionsBlock && CurrentField() >= 1) {
        // Fields count from 1, so field 1 has entry 0. The table gets the same state as the field
        // header, and it is the state the device list reader asks for before it opens a field's
        // store.
        st.descriptions.field_state[CurrentField() - 1] = 2;
        s.facility.descriptionsChange = kTableChanged;
      }
      WriteFieldHeaderToProject(st.projectUnit);
      WriteFieldHeaderToFieldStore(st.fieldUnit);
      ShowFieldPanel(dialog, 1, 1);
    }
    // The marks are switched on once more just for saving the settings and then taken back.
    s.facility.open = true;
    st.projectOpen = true;
    if (ond) ond->project_writable = 1;
    if (ProjectSettingsRecord* settings = Settings()) {
      settings->module_menu_state = st.fieldHeader.state;
      settings->change_marker = 1;
    }
    SaveProjectSettingsRecord();
    s.facility.open = false;
    st.projectOpen = false;
    if (ond) ond->project_writable = 0;
    ClearProjectTreePagesState(-1);
  }
  // The list is filled again on each path that got past closing the old facility, also when the
  // name was taken or the creation failed.
  HWND list = GetDlgItem(dialog, kFacilityList);
  if (FillProjectList(list, &s.projectList, &s.projectSort, 1) < 0) ShowProjectPanel(dialog, 1, 1);
}

}  // namespace projexa

INT_PTR CALLBACK MadeLetesitDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, kMadeName, State().newName);
      // Posted, not called, so that the dialog can finish its start-up and appear first. The
      // creation then runs inside the command handler and shows its progress in the dialog's
      // controls.
      PostMessageA(dialog, WM_COMMAND, kCreateCommand, 0);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCreateCommand:
          // The creation's 1 or 0 becomes the dialog result, and the caller goes on with the field
          // store only on 1.
          EndDialog(dialog, CreateLetesitFiles(dialog, State().newName));
          return 1;
        case IDOK:
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

INT_PTR CALLBACK UjLetesitNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  ProjexaState& s = State();
  // The same buffer is the starting text and the result, which is why a refused name reappears
  // when the dialog is shown again.
  if (TextEntryDialogStep(dialog, message, wParam, kMadeName, s.nameText, kNameLength, s.nameText, sizeof s.nameText))
    return 1;
  if (message != WM_HELP) return 0;
  HtmlHelpA(dialog, dialogmodule::Shell().helpPath, HH_HELP_CONTEXT, kNameHelp);
  return 1;
}

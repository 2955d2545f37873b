// The place template file's choice, questions and messages (see place_template_dialogs.h).
#include "libs/places/place_template_dialogs.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "libs/places/place_order.h"
#include "libs/places/place_template_file.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Connects the file dialog and message boxes to the reader and writer of the template file. Saving
// and loading both start with ChoosePlaceTemplateFile, which stores the chosen location before the
// file itself is touched, so a later refusal or failure does not undo it. Both then work directly
// on the table in common::PlanData(). A result of 0 covers cancelling as well as failure.
constexpr int kFilterText = 23011, kTitleText = 23012, kForeignMessage = 23013;
constexpr int kOverwriteQuestion = 983, kCannotOpen = 984, kFullMessage = 60;
constexpr int kQuestionIcon = 32, kStopIcon = 16, kYesNo = 4;

std::string FieldId(int field) {
  if (field < 1 || field > 255) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  // The length is bounded by the slot size, so an id that fills its slot without a closing zero is
  // not read past its end.
  return std::string(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
}

PlaceTemplateProject Project() {
  PlaceTemplateProject p;
  const ProjectSettingsRecord* s = Settings();
  p.currentField = s ? s->current_field : 1;
  p.fieldId = FieldId;
  p.unnamedName = common::PlanData().defaultPlaceName;
  return p;
}

}  // namespace

int ChoosePlaceTemplateFile(HWND owner, int buttonTextId, char* path, int size) {
  static char filter[128], title[128];
  static bool loaded = false;
  if (!loaded) {
    char text[128] = {};
    LoadStringA(Resources(), kFilterText, text, sizeof text);
    // The filter's pairs: the resource text and its pattern, each ended by a zero.
    memset(filter, 0, sizeof filter);
    const std::string pairs = std::string(text) + '\0' + "*.Pls";
    // At most 126 of the 128 bytes are copied; the zeros left behind them end the last pattern and
    // the filter list, which the file dialog needs.
    memcpy(filter, pairs.data(), pairs.size() < sizeof filter - 2 ? pairs.size() : sizeof filter - 2);
    LoadStringA(Resources(), kTitleText, title, sizeof title);
    loaded = true;
  }
  char okText[32] = "Rendben.........";
  VrSysString(buttonTextId, okText, sizeof okText);
  const PlaceTemplateLocation& at = CurrentPlaceTemplateLocation();
  char file[256], folder[256];
  // The dialog gets copies, so cancelling it leaves the remembered location as it was.
  memcpy(file, at.name, sizeof file);
  memcpy(folder, at.folder, sizeof folder);
  if (!ShowOpenFileDialog(owner, file, folder, sizeof file, filter, 1, "Pls", title, okText)) return 0;
  StorePlaceTemplateLocation(file, folder);
  // No separator is put between the two parts, so the folder has to end with a backslash, as the
  // default folder does.
  snprintf(path, static_cast<size_t>(size), "%s%s", folder, file);
  return 1;
}

int SavePlaceTemplateFile(HWND owner) {
  char path[520] = {};
  if (!ChoosePlaceTemplateFile(owner, 1831, path, sizeof path)) return 0;
  // The question comes only for an existing path, and any answer but Yes leaves that file as it
  // is.
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
      StrovanBoxQuestion(owner, Resources(), kOverwriteQuestion, path, kQuestionIcon, kYesNo) != IDYES)
    return 0;
  const common::PlanDataState& p = common::PlanData();
  const std::vector<int> rows = PlaceOrderRows(p.places, p.placeCount);
  if (!WritePlaceTemplateFile(path, p.places, p.placeCount, rows.data(), static_cast<int>(rows.size()), Project())) {
    StrovanBoxQuestion(owner, Resources(), kCannotOpen, path, kStopIcon, 0);
    return 0;
  }
  return 1;
}

int LoadPlaceTemplateFile(HWND owner, int capacity) {
  char path[520] = {};
  if (!ChoosePlaceTemplateFile(owner, 1830, path, sizeof path)) return 0;
  common::PlanDataState& p = common::PlanData();
  // Both error results below come back before the reader has changed the table or its count.
  const PlaceTemplateLoad load = ReadPlaceTemplateFile(path, p.places, &p.placeCount, capacity, Project());
  if (load.result == PlaceTemplateRead::NotOpened) {
    StrovanBoxQuestion(owner, Resources(), kCannotOpen, path, kStopIcon, 0);
    return 0;
  }
  if (load.result == PlaceTemplateRead::ForeignHeader) {
    StrovanBoxQuestion(owner, Resources(), kForeignMessage, path, kStopIcon, 0);
    return 0;
  }
  // Shown after the whole file is read, so skipped places give one message and those already taken
  // stay in the table.
  if (load.tableFull) StrovanBoxQuestion(owner, Resources(), kFullMessage, "", kStopIcon, 0);
  BuildSzerhelyIndex();
  // Matched places count too, so a file that adds nothing but matches one place still gives 1.
  return load.added + load.renamed > 0 ? 1 : 0;
}

}  // namespace schemora

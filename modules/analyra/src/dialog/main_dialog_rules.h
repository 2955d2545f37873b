// The rules of the main analysis dialog that work on the settings record alone: which option a
// check box flips, which step a button runs, the report name and cable identifier as stored, the
// current core's steps and label, and the controls a field without write rights disables.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "libs/panelposition/panel_position.h"
#include "records/project_settings_record.h"

namespace analyra {

constexpr int kFullRun = -1;
constexpr int kReportNameLimit = 20;
constexpr int kCableIdentifierLimit = 16;
// The cable sign write modes under which step 11 writes signs on the pages.
constexpr int32_t kCableSignWriteModes = 0x815;

struct FullRunCheckBox {
  int control;
  int32_t ProjectSettingsRecord::*option;
};
// The check boxes of the full run and the run switches, in the order the refresh sets them.
extern const FullRunCheckBox kRefreshOrder[19];
// The controls disabled while SQLite and potential work is not allowed, and while the field store
// may not be written.
extern const int kSqliteWorkControls[4];
extern const int kFieldWritingControls[48];

// The option a check box of the table flips (nullptr for another control).
int32_t* FullRunOption(ProjectSettingsRecord& s, int control);
// The step a single-step button runs (1 .. 13, 22), 0 for another control.
int SingleStepOfButton(int control);
bool CableSignStepAllowed(const ProjectSettingsRecord& s);

// A report name is a plain file name (IsPlainReportName): refused (false, the stored name kept)
// otherwise; else stored, cut at 20 characters.
bool StoreReportName(ProjectSettingsRecord& s, const char* text);
// The field's cable identifier (at most 16 characters) and, with a current field, its entry of the
// identifier table.
void StoreFieldCableIdentifier(ProjectSettingsRecord& s, const char* text);
void ReloadCurrentFieldCableIdentifier(ProjectSettingsRecord& s);
// One step of the current core (+1 up, -1 down), clamped to 0 .. core count - 1; false when it was
// clamped at either end.
bool StepCurrentCore(ProjectSettingsRecord& s, int delta);
// "%3i." and the shared core word (H 232).
void FormatCoreLabel(int core, char* buffer, size_t size);
// The default terminal position of terminals without their own (+225 strip index, +221 position):
// "%-2i.%s" of the strip number and the strip word (H 180), "/", then the beginning word (H 229)
// for a position of 0 or below, the end word (H 230) for the end, else "%4i." of the position.
void FormatDefaultTerminalPosition(const ProjectSettingsRecord& s, char* buffer, size_t size);
// The strip word and the start and end words of this module's panel position texts.
panelposition::PanelWords TerminalPositionWords();

}  // namespace analyra

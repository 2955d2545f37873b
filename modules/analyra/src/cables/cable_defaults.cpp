// The analysis module's check of the default cable type (see cable_defaults.h): the shared check
// of common/fieldfiles with the module's reports hooked in.
#include "cables/cable_defaults.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/report/error_report.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

// Returns an empty string when the module has no resources or the text can't be loaded, because
// the buffer starts zeroed. LoadStringA cuts longer texts to the 255 characters that leave room
// for the terminator.
std::string DefaultCableText(int id) {
  char text[256] = {0};
  if (HINSTANCE resources = common::Module().resources) LoadStringA(resources, static_cast<UINT>(id), text, sizeof text);
  return text;
}

// The names lie in fixed-width record fields and may fill them without a terminator, so the length
// is bounded by the field's size.
std::string DefaultCableName(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void DefaultCableReportLine(const char* text) { WriteErrorReportLine(REPORT_CONTINUATION, text); }

// "   -<text 500>: <type> / <construction>".
void TypeLine(const ProjectSettingsRecord& s) {
  // snprintf cuts a line that would pass 199 characters. The temporary strings behind the c_str()
  // arguments live until the call has returned.
  char line[200];
  snprintf(line, sizeof line, "   -%s: %s / %s", DefaultCableText(kTextCableType).c_str(),
           DefaultCableName(s.default_cable_type_name, sizeof s.default_cable_type_name).c_str(),
           DefaultCableName(s.default_cable_construction_name, sizeof s.default_cable_construction_name).c_str());
  DefaultCableReportLine(line);
}

void ValueLine(int textId, int value) {
  char line[200];
  snprintf(line, sizeof line, "   -%s: %i", DefaultCableText(textId).c_str(), value);
  DefaultCableReportLine(line);
}

// The database the default was chosen from: the maker's, or the project's own.
void DatabaseLine(const ProjectSettingsRecord& s) {
  const std::string maker = DefaultCableName(s.default_cable_maker_name, sizeof s.default_cable_maker_name);
  // With no maker stored, a fixed text in angle brackets stands for the project's own database.
  // The letters are single-byte hex escapes, so a hex digit typed right after one would become
  // part of it.
  const std::string line = "   -Adatb\xe1zis: [" + (maker.empty() ? std::string("<L\xe9tes\xedtm\xe9ny>") : maker) + "]";
  DefaultCableReportLine(line.c_str());
}

void RefreshDialogCableType() {
  const ProjectSettingsRecord* s = common::Module().settings;
  const DefaultCableDialogItems& items = DefaultCableDialog();
  if (s && items.dialog && items.showCableType) items.showCableType(items.dialog, *s);
}

// Reason 688 labels the name with text 498, any other reason with text 499. storedName is read
// after ReportDefaultCableType, which also resets the default, so it must still hold the old name
// then; at most 26 bytes of it are used.
void ReportReset(int reason, const char* storedName) {
  ReportDefaultCableType(reason);
  if (!storedName) return;
  char line[200];
  snprintf(line, sizeof line, "   -%s: %s",
           DefaultCableText(reason == 688 ? kTextDatabaseTypeName : kTextDatabaseConstructionName).c_str(),
           DefaultCableName(storedName, 26).c_str());
  DefaultCableReportLine(line);
}

// The meaning of before and after depends on kind: old and new core count, old and new current
// core, or, for core names, a before that is 0 on the first line. core counts from 0.
void ReportFollowed(int kind, int before, int after, int core, const char* oldName, const char* newName) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  char line[200];
  switch (kind) {
    case kMessageCoreCountFollowed:
      WriteErrorReportMessage(kind, -1, 0, 0);
      TypeLine(*s);
      ValueLine(kTextOldValue, before);
      ValueLine(kTextDatabaseCoreCount, after);
      break;
    case kMessageCurrentCoreFollowed:
      WriteErrorReportMessage(kind, -1, 0, 0);
      TypeLine(*s);
      ValueLine(kTextOldValue, s->cable_core_count);
      ValueLine(kTextCurrentCore, before);
      if (DefaultCableDialog().dialog && DefaultCableDialog().showCoreLabel)
        DefaultCableDialog().showCoreLabel(DefaultCableDialog().dialog, *s);
      ValueLine(kTextNewCurrentCore, after);
      break;
    case kMessageCoreNamesFollowed:
      // One call comes per renamed core, so the message heads only the first one. Core 0 prints as
      // "  1.", and a null name as ''.
      if (before == 0) WriteErrorReportMessage(kind, -1, 0, 0);
      snprintf(line, sizeof line, " -> %3i.%s: '%s' -> '%s'", core + 1, AnalysisText('H', 232), oldName ? oldName : "",
               newName ? newName : "");
      DefaultCableReportLine(line);
      break;
    default:
      break;
  }
}

}  // namespace

DefaultCableDialogItems& DefaultCableDialog() {
  static DefaultCableDialogItems items;
  return items;
}

void UseAnalysisDefaultCableCheck() {
  common::DefaultCableCheckHooks& hooks = common::CableFile().defaultCheck;
  hooks.checkOnFill = false;
  hooks.reset = ReportReset;
  hooks.followed = ReportFollowed;
}

void CheckCableDataBaseVersions_Analyra(int restrict) {
  // The hooks are set before each check, so its findings reach this module's report whatever was
  // installed earlier.
  UseAnalysisDefaultCableCheck();
  CheckDefaultCableType(restrict);
}

void ReportDefaultCableType(int textId) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  if (textId > 0) {
    WriteErrorReportMessage(kMessageDefaultCableReset, -1, 0, 0);
    DefaultCableReportLine(DefaultCableText(textId).c_str());
  }
  // Both lines read the settings and so must come before the reset; the dialog is refreshed last
  // to show what the reset left.
  TypeLine(*s);
  DatabaseLine(*s);
  if (textId != -2) ResetDefaultCableType(textId);
  RefreshDialogCableType();
}

}  // namespace analyra

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>

#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/report/error_report.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace analyra {

void WriteDataBaseLine(const char* makerName) {
  const std::string maker = makerName ? std::string(makerName, strnlen(makerName, 24)) : std::string();
  const std::string line = "   -Adatb\xe1zis: [" + (maker.empty() ? std::string("<L\xe9tes\xedtm\xe9ny>") : maker) + "]";
  WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
}

void CheckMakerQualifiedVersions(const UsedMakers& makers, int kind) {
  if (kind < 3 || kind > 8) return;
  const ProjectSettingsRecord* s = common::Module().settings;
  const bool optical = s && s->full_run_optical != 0;
  if ((kind == 6 || kind == 7) && !optical) return;
  const Ond* ond = common::Module().ond;
  QualifiedDataBaseTable* table = ond ? ond->qualified_databases : nullptr;
  if (!table) return;
  static const char* const kLines[3] = {
      "  'Min\xf5s\xedtett \xe1ramutas szimb\xf3lum' adatb\xe1zis verzi\xf3: %i <--> Az adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: %i.",
      "  'Min\xf5s\xedtett egyvonalas szimb\xf3lum' adatb\xe1zis verzi\xf3: %i <--> Az adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: %i.",
      "  'Min\xf5s\xedtett optikai' adatb\xe1zis verzi\xf3: %i <--> Az adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: %i."};
  for (int i = 0; i < kMakerSlots; ++i) {
    if (!makers.used[i]) continue;
    const QualifiedDataBaseSlot& maker = table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + i];
    if (maker.unit < kFirstMakerUnit || maker.unit > kLastMakerUnit) continue;
    QualifiedVersions made;
    memset(&made, 0, sizeof made);
    if (LoadQualifiedDataVersions(maker.unit, &made) != 0) continue;
    bool named = false;
    for (int symbols = 0; symbols < 3; ++symbols) {
      if (symbols < 2 && kind != 5) continue;
      if (symbols == 2 && !optical) continue;
      const QualifiedDataBaseSlot& inUse = table->slots[symbols];
      if (!inUse.used) OpenQualifiedDataBase_Symbol(nullptr, symbols);
      if (!inUse.used || made.numbers[symbols] <= inUse.version) continue;
      if (!named) {
        WriteErrorReportMessage(827, -1, 0, 0);
        const std::string line = "  'Gy\xe1rt\xf3i' adatb\xe1zis: " + std::string(maker.name, strnlen(maker.name, sizeof maker.name)) +
                                 " :" + std::string(maker.text_b, strnlen(maker.text_b, sizeof maker.text_b));
        WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
        named = true;
      }
      char line[200];
      snprintf(line, sizeof line, kLines[symbols], inUse.version, made.numbers[symbols]);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
  }
}

}  // namespace analyra

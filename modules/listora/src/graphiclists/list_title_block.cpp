// The title block of a graphic list: the list's numbers and date kept from the stored record, the
// signed-in user and staff, the title, database and scope of the list and, for a certified
// database, its version rows.
//
// Where the texts go in the stamp record: title in the plan name, database name in the plan kind,
// scope label in the plan type; the certified-database field and the certified scope label in the
// record's free space behind the plan type (73 and 31 bytes); the user and staff in the plan's own
// staff names (display flags 7); one change entry per revision row (row number in the mark, the
// version's date, context and service in date, content and designer, "V-%04i" in the controller
// field). The record holds 32 entries: of more rows the newest 32 are kept.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "base/listora_module.h"
#include "common/titleblock/stamp_data.h"
#include "graphiclists/graphic_lists.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"

namespace listora {
namespace {

constexpr int kLargestVersionCount = 9999;
constexpr size_t kCertifiedBaseAt = 0;       // in the free space behind the plan type
constexpr size_t kCertifiedScopeAt = 73;
constexpr size_t kCertifiedScopeBytes = 31;

struct ListKindTitle {
  const char* title;
  const char* baseName;
  bool symbolPrefix;  // the scope 3 prefix "Zarvo-Standard" (else the manufacturer's name)
};
const ListKindTitle kTitles[] = {
    {"Keret lista", "Radadevo", true},
    {"\xc1ramutas szimb\xf3lumok lista", "Radadevo", true},
    {"Egyvonalas szimb\xf3lumok lista", "Egyvonal", true},
    {"Elrendez\xe9s szimb\xf3lumok lista", "Elrendez", false},
    {"Szekr\xe9ny lista", "Szekreny", false},
    {"K\xe9sz\xfcl\xe9kek lista", "Keszulek", false},
};

// A text into a fixed field of `width` characters (and its terminator), the rest zero.
void PutField(char* field, size_t width, const std::string& text) {
  memset(field, 0, width + 1);
  memcpy(field, text.data(), std::min(width, text.size()));
}

bool IsSet(const std::string& text) { return !text.empty() && text != "?"; }

// The unit of the list kind's database in the certified scope, -1 when none is open.
int CertifiedUnit(int kind) {
  const listmakers::DataListMakerState& m = listmakers::DataListMakers();
  switch (kind) {
    case 1:
    case 2: return OpenQualifiedDataBase_Symbol(nullptr, 0);
    case 3: return OpenQualifiedDataBase_Symbol(nullptr, 1);
    case 4: return m.units[kGroupArrangement];
    case 5: return m.units[kGroupCabinets];
    case 6: return m.units[kGroupDevices];
    default: return -1;
  }
}

void PutRow(PlanChangeEntry& entry, const RevisionRow& row) {
  memset(&entry, 0, sizeof entry);
  PutField(entry.mark, sizeof entry.mark - 1, row.number);
  PutField(entry.date, 15, row.date);
  PutField(entry.content, 72, row.context);
  PutField(entry.designer, 30, row.service);
  PutField(entry.controller, sizeof entry.controller - 1, row.version);
}

// Step 7: the identity, the version rows and the two identity texts of a certified database.
void FillCertifiedRows(PlanStampData& r, int unit) {
  QualifiedDataSheet identity;
  char owner[8] = {0};
  if (LoadQualifiedDataBase_ManufacturerData(nullptr, unit, owner, &identity) != 0) return;
  const int count = std::max(0, std::min(identity.version_count, kLargestVersionCount));
  std::vector<QualifiedVersionEntry> versions(static_cast<size_t>(count));
  if (count > 0 && LoadQualifiedDataBase_ManufacturerData_Versions(unit, count, versions.data()) != 0) versions.clear();
  std::vector<RevisionRow> rows =
      ListRevisionRows(versions.data(), static_cast<int>(versions.size()), identity, r.change_count + 1);
  // The versions were unreadable: the current row alone, with its number.
  if (versions.empty() && count > 0) rows.back().version = FormatNumber("V-%04i", count);
  const size_t first = rows.size() > kPlanChangeEntries ? rows.size() - kPlanChangeEntries : 0;
  for (size_t i = first; i < rows.size() && r.change_count < kPlanChangeEntries; ++i)
    PutRow(r.changes[r.change_count++], rows[i]);
  PutField(r.plan_kind, 72, FieldText(identity.texts_306[0], sizeof identity.texts_306[0]));
  PutField(r.plan_type, 72, FieldText(identity.texts_306[1], sizeof identity.texts_306[1]));
}

}  // namespace

const char* ListBaseName(int kind) { return kind >= 1 && kind <= kListKinds ? kTitles[kind - 1].baseName : ""; }

std::vector<RevisionRow> ListRevisionRows(const QualifiedVersionEntry* versions, int count,
                                          const QualifiedDataSheet& identity, int firstNumber) {
  std::vector<RevisionRow> rows;
  int number = firstNumber;
  const int from = std::max(0, count - kRevisionVersions);
  for (int i = from; versions && i < count; ++i) {
    const QualifiedVersionEntry& v = versions[i];
    rows.push_back({FieldText(v.service, 30), FieldText(v.date, 15), FieldText(v.context, 72),
                    FormatNumber("V-%04i", i), FormatNumber("%03i", number++)});
  }
  rows.push_back({FieldText(identity.service_text, 30), FieldText(identity.current_date, 15),
                  FieldText(identity.current_context, 72), FormatNumber("V-%04i", std::max(count, 0)),
                  FormatNumber("%03i", number)});
  return rows;
}

}  // namespace listora

using namespace listora;

void FillListTitleBlock(int kind) {
  PlanStampData* record = LoadListTitleBlock();
  if (!record || kind < 1 || kind > kListKinds) return;
  PlanStampData& r = *record;
  // 1. The numbers and the date are the user's; everything else is made anew.
  const std::string number = FieldText(r.drawing_number, sizeof r.drawing_number);
  const std::string second = FieldText(r.drawing_code, sizeof r.drawing_code);
  std::string date = FieldText(r.date, sizeof r.date);
  memset(&r, 0, sizeof r);
  // 2. The date.
  if (!IsSet(date)) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char today[64] = {0};
    DateString(today, now, 4);
    date = today;
  }
  PutField(r.date, sizeof r.date - 1, date);
  // 3. The user and the staff.
  if (const Ond* ond = Application()) {
    StampNamesBlock& n = r.names;
    PutField(n.designer, 30, FieldText(ond->user_name, sizeof ond->user_name));
    PutField(n.controller, 30, FieldText(ond->controller, sizeof ond->controller));
    PutField(n.first_designer, 30, FieldText(ond->first_designer, sizeof ond->first_designer));
    PutField(n.editor, 30, FieldText(ond->editor, sizeof ond->editor));
    PutField(n.boss, 30, FieldText(ond->boss, sizeof ond->boss));
  }
  r.names.flags = 7;
  // 4. The numbers.
  PutField(r.drawing_number, sizeof r.drawing_number - 1, IsSet(number) ? number : FormatNumber("R-00000%i", kind));
  PutField(r.drawing_code, sizeof r.drawing_code - 1, IsSet(second) ? second : FormatNumber("K-00000%i", kind));
  // 5. Title and database.
  const ListKindTitle& t = kTitles[kind - 1];
  PutField(r.plan_name, 72, t.title);
  const int scope = CurrentScope();
  if (scope == datascope::kScopeQualified) {
    const ManufacturerRef& maker = listmakers::DataListMakers().maker;
    const std::string prefix = t.symbolPrefix ? std::string("Zarvo-Standard") : FieldText(maker.name, sizeof maker.name);
    PutField(reinterpret_cast<char*>(r.reserved_295) + kCertifiedBaseAt, kind <= 3 ? 72 : 30,
             prefix + "-" + t.baseName + ".Msf");
  } else {
    PutField(r.plan_kind, 72, std::string(t.baseName) + ".Msf");
  }
  // 6. The scope.
  switch (scope) {
    case datascope::kScopeCentral: PutField(r.plan_type, 72, "<K\xf6zponti adatb\xe1zis>"); break;
    case datascope::kScopeProject: PutField(r.plan_type, 72, "<L\xe9tes\xedtm\xe9nyi adatb\xe1zis>"); break;
    case datascope::kScopeQualified:
      PutField(reinterpret_cast<char*>(r.reserved_295) + kCertifiedScopeAt, kCertifiedScopeBytes - 1,
               kind <= 3 ? "<Min\xf5s\xedtett szimb\xf3lum>" : "<Gy\xe1rt\xf3i adatb\xe1zis>");
      break;
    default: PutField(r.plan_type, 72, "<Munkahelyi adatb\xe1zis>"); break;
  }
  // 7. A certified database's versions.
  if (scope == datascope::kScopeQualified) {
    const int unit = CertifiedUnit(kind);
    if (unit > 16) FillCertifiedRows(r, unit);
  }
  // 8. Stored.
  SaveListTitleBlock();
}

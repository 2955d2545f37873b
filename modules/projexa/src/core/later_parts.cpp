// The project manager's later parts while they are missing (see later_parts.h).
#include "core/later_parts.h"

#include "core/projexa_state.h"

namespace projexa {

namespace {

struct LaterCommand {
  int id;
  const char* subject;
};

const LaterCommand kLaterCommands[] = {
    {2007, "facility upgrade"},        {2011, "new facility"},          {2014, "master-data pruning"},
    {2015, "facility store data"},     {2016, "facility archive save"}, {2017, "facility archive load"},
    {2018, "archive as new facility"}, {2019, "facility delete"},       {2026, "field list"},
    {2027, "field store data"},        {2048, "data paths"},            {32103, "field plan list"},
};

}  // namespace

bool RunLaterCommand(HWND, int id) {
  for (const LaterCommand& c : kLaterCommands)
    if (c.id == id) {
      ReportNotBuilt(c.id, c.subject);
      return true;
    }
  return false;
}

bool FieldRegisterWalkBuilt() { return false; }

void SyncFieldRegisterKeepField(HWND) { ReportNotBuilt(2013, "field register walk"); }

int FindFieldPageFiles(const char*, int, int) { return 0; }

INT_PTR RunPersonsDialog(HWND) {
  ReportNotBuilt(2051, "title-block persons \"PecsetDialogBox\"");
  return 0;
}

}  // namespace projexa

// The circuit module's field dialog row: the field chosen in "MezoKijelolBox", the wire types read
// again when the field changed.
#include <hubrix/launcher.h>

#include "circuit_state.h"
#include "common/lists/field_groups.h"
#include "frame_commands.h"
#include "records/project_settings_record.h"

namespace schemora {

CommandResult FieldDialogCommand(const Command&) {
  const int field = Settings() ? Settings()->current_field : 0;
  SelectFieldDialog(MainWindow(), 1, 0, 0);
  ReloadWireTypesIfFieldChanged(field);
  return Consumed();
}

}  // namespace schemora

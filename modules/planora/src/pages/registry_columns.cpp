// The registry page's columns and text direction (see registry_columns.h).
#include "registry_columns.h"

namespace planora {

RegistryColumnLayout LayOutRegistryColumns(const planregistry::PlansListsSettings& settings) {
  RegistryColumnLayout layout;
  layout.offset.fill(-1);
  for (int position = 1; position <= planregistry::kRegistryColumns; ++position) {
    const int column = planregistry::ShownRegistryColumn(settings, position);
    // A column is placed once, at its first display position.
    if (column < 0 || layout.offset[column] >= 0) continue;
    layout.offset[column] = layout.width;
    layout.width += settings.columns[column].ColumnSize;
  }
  return layout;
}

int RegistryTextDirection(const planregistry::PlansListsSettings& settings, bool gost) {
  if (gost || settings.PageScape) return 0;
  return settings.PageStep ? -90 : 90;
}

}  // namespace planora

// The plan registry's page choice from the page selections (see registry_page_choice.h).
#include "registry_page_choice.h"

#include "libs/pageoutput/page_selection.h"
#include "page_selections.h"

namespace pageselection {

planregistry::RegistryPageChoice RegistryPageChoiceOf(int kind, int index) {
  planregistry::RegistryPageChoice choice;
  const pageoutput::PageSelectionRecord* record = SelectionOf(kind, index);
  if (!record) return choice;
  choice.state = record->head.state;
  choice.chosen = [record](int page) { return pageoutput::IsPageSelected(page - 1, *record) != 0; };
  return choice;
}

}  // namespace pageselection

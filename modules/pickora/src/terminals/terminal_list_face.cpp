#include "terminals/terminal_list_face.h"

#include "libs/masterdialogs/catalogue_link.h"

namespace pickora {

void OpenTerminalCatalogLink(HWND page, int makerPosition, const char* codeName) {
  datora::OpenWebCatalogue(page, makerPosition, codeName);
}

}  // namespace pickora

// What the project manager's dialogs share (see dialog_support.h).
#include "core/dialog_support.h"

#include <htmlhelp.h>

#include "libs/dialogmodule/dialog_module.h"

namespace projexa {

void OpenHelpAt(HWND dialog, int context) {
  const char* file = dialogmodule::Shell().helpPath;
  if (file[0]) HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}

}  // namespace projexa

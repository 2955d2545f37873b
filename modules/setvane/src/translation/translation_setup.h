// Hub button 15009: the translation of the plans' texts, set up in the outside settings library's
// own dialog ("\ZarvoWin32\Confix.dll", TranslationSetUp). A change it reports is carried into
// the project's display settings and stored in the project store; a translated project gets the
// uniform font switched on, with a message saying so.
#pragma once

#include <string>

#include <windows.h>

namespace setvane {

// The message shown when the uniform font is switched on: string 421 (at most 300 characters), a
// line break, 422, then a line break and each of 423, 424 and 425 (at most 255 characters each).
// Without string 421 the built-in text.
std::string ComposeUniformFontMessage();
void RunTranslationSetUp(HWND owner);

}  // namespace setvane

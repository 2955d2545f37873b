// The version text of the module that carries the registry engine (the documentation module's
// unless the carrier names its own), which the About box shows and the footers of the plan
// registry and the function list write.
#pragma once

namespace planregistry {

constexpr char kModuleVersionText[] = "V10.1.240212";

// The carrying module's version text from now on (the plan registry module names its own at its
// start); null puts the documentation module's back.
void SetModuleVersionText(const char* text);
// Copies the version text into the buffer, cut to length - 1 characters; a length of 0 or less
// leaves the buffer alone (nothing fits, not even the terminating zero).
void GetModuleVersionText(char* buffer, int length);

}  // namespace planregistry

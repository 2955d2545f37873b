// The documentation module's version text, which the About box shows and the footers of the plan
// registry and the function list write.
#pragma once

namespace planregistry {

constexpr char kModuleVersionText[] = "V10.1.240212";

// Copies the version text into the buffer, cut to length - 1 characters; a length of 0 or less
// leaves the buffer alone (nothing fits, not even the terminating zero).
void GetModuleVersionText(char* buffer, int length);

}  // namespace planregistry

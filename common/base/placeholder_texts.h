// The texts the framework writes into a device, project or field record where it has none of its
// own: the type name of a device without type, the names of a project header and of an ordinary
// field's header that were never set, the names of the field descriptions. Every library carries
// its own copy; a library whose build writes other texts sets them at its start.
#pragma once

namespace common {

struct PlaceholderTexts {
  const char* typeless = "T\xedpus n\xe9lk\xfcl";
  const char* unnamed = "Nincs elnevezve...";
  const char* noName = "Nincs...";
};
PlaceholderTexts& Placeholders();

}  // namespace common

// Shared routines that a library also gives its callers by name (the selection library's callers
// find "AnyagSzamKI", "DataNameListBE" and the others there). Every library that links one exports
// it; protected visibility keeps each library's own calls with its own copy, so that a copy of
// another library loaded earlier never takes its place.
#pragma once

#define ZARVO_SHARED_EXPORT __attribute__((visibility("protected")))

// The float menu of the designated logical elements and the commands it offers: the builder the
// central library calls, the commands the host sends back (request 7), the edit of one designated
// element (request 6) and whether any logical element is designated (request 8).
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kDesignationCounters = 22;

// The designation counted by kind; the number of logical elements counted (counters 11 to 21).
int CountDesignatedElements(int counters[kDesignationCounters]);
void BuildDesignationFloatMenu(HMENU menu);
// From the current position of the designation walk: 0 with the value of the next element of the
// kind, else 1 (with a warning beep when beep is non-zero).
int FindDesignatedElement(int kind, int* value, int beep);
int RunDesignationCommand(int command, int extra);
int EditDesignatedElement(int kind, int value);
int HasDesignatedLogicalElements();

}  // namespace schemora

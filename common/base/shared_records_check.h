// The check every library makes of the two shared records it is handed (the host record and the
// application record): their version texts and sizes, in the order the messages are given.
#pragma once

struct ApplDllVezMu;
struct Ond;

namespace common {

// Null when the record is the one this system is built for, else the message naming the first
// mismatch ("System Data version error! ('ApplDllVezMu' structura)" ...).
const char* HostRecordFault(const ApplDllVezMu* host);
const char* OndRecordFault(const Ond* ond);

}  // namespace common

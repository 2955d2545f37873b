// The registry's volume breaks: the list the user sets on a field, on a section of a field or on a
// single plan, kept in the project's "UserSettings.ini" under [RegistryVolume], the search for the
// break that applies to an entry, and the title of a volume.
//
// Break i is stored as "Field<i>" (1..255), "PlanType<i>" (the entry kind, absent for a break on the
// whole field) and "Sequence<i>" (the entry's sort key, absent for a break on the whole kind). The
// attached document groups are entry kinds 20..147 (the GOST chart sections keep 11 and 12); a file
// written before that ("Kinds" absent from the section) held the groups as 10, 13..137, which are
// read as 20, 23..147.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

namespace planregistry {

constexpr char kRegistryVolumeSection[] = "RegistryVolume";
constexpr int kFirstDocumentGroupKind = 20;
constexpr int kLastRegistryKind = 147;
constexpr int kMaxBreakSequence = 254;

struct VolumeBreak {
  int field = 0;      // 1..255
  int planType = -1;  // entry kind 0..147; -1: the break is at the start of the field
  int sequence = -1;  // sort key 0..254; -1: the break is at the start of the kind in the field
};

// The break list of the module (in the order read or added).
std::vector<VolumeBreak>& VolumeBreaks();

// Empties the list and reads the section of the settings file: reading stops at the first missing,
// empty or "." field key; a field outside 1..255 drops that break; a kind outside 0..147 makes it a
// field break, a sequence outside 0..254 a kind break. Always 0.
int LoadVolumeBreaks(const char* settingsFile);
// The section rewritten in one write of the file: the list sorted by field (list order within a
// field), keys numbered from 0; then the list is emptied. false when the file could not be written.
bool SaveVolumeBreaks(const char* settingsFile);
// The section's text as SaveVolumeBreaks writes it (key=value lines, each ended by a zero).
std::string VolumeBreakSectionText(const std::vector<VolumeBreak>& breaks);

// The break that applies to an entry of the field, kind and sort key (its index into *index), 1;
// 0 when none. lastField and lastPlanType carry what the walk has passed since its start (both -1
// then): a field break applies when the field changes, a kind break when the kind changes.
int FindVolumeBreak(int* index, int field, int* lastField, int planType, int* lastPlanType, int sortKey);

// The volume title: BreakPreText + number, BreakSeparator + count while the volume count is shown,
// BreakPostText (the [PlansLists] texts), cut to size - 1.
void MakeVolumeTitle(int number, int count, char* buffer, size_t size);
// Whether volume titles show the volume count (on from the start; no key of its own).
bool& VolumeCountShown();

}  // namespace planregistry

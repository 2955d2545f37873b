// The device step of the field conversion: the device elements of a field store brought to the
// current segment layout (the box part drawings from segment 52 + p to 252 + p).
#pragma once

namespace projexa {

constexpr int kDeviceElements = 4090;
constexpr int kConvertedSegments = 499;
// The old box part drawings and their new place.
constexpr int kOldBoxPartSegment = 52;
constexpr int kNewBoxPartSegment = 252;
constexpr int kConvertedBoxParts = 48;
constexpr int kMaxSegmentBytes = 128000;

// Every device element (level 3, 1..4090) of the field store open in `unit`: its work record
// written back in the current version, widened to 499 segments (an element of exactly 100 to 500,
// its segment 100 moved to 500; one of 499 or more keeps its count, so a resumed conversion loses
// nothing) and the drawings of its used box parts moved. 0 done; 1 stopped (the run flag of the
// progress dialog cleared) or failed.
int ConvertDeviceSegments(int unit);

}  // namespace projexa

// The devices of a block made valid in the target plan: the free designations of the plan's
// designation code table given to the block's devices, prefix by prefix, moving on to the next
// prefix when one has used its 256 numbers.
#pragma once

namespace schemora {

constexpr int kMsgNoFreePrefix = 100;       // the plan already has 256 designation prefixes
constexpr int kMsgPrefixNotAdvanced = 101;  // the prefix has no next one

// Gives every block device not yet numbered a designation of the plan (with the final flag the
// plan's tables are written and the numbered flags cleared afterwards): 0, or the failing read's
// result, or 1 after a message.
int NumberBlockDevices(int final);
// Numbers the devices from `start` on that have its prefix: 0, or 1 on failure.
int NumberBlockDevicesOfPrefix(int start, int final);
// The prefix (its first three characters count) advanced to the next one in place: "K" gives
// "KA", "KAY" "KAZ", "KAZ" "KBZ", "K9Z" "L9Z". 1 (message 101) when there is none.
int AdvanceDesignationPrefix(char* prefix);

}  // namespace schemora

// The kill test of a state record's writer, where the record is a change mark and int32 fields
// that each round sets to the round's number: whenever the kill lands, the file holds one round.
#pragma once

#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testsupport/kill_rounds.h"

namespace testsupport {

// Round 1 written whole, then the child killed six times, after one to three rounds and a pause
// that varies. After each kill `read` gives the file: `bytes` long, the mark 255 in byte 0, and
// from byte 1 on the fields of one round, no older than the last whole one and no later than the
// rounds the child reported.
inline void ExpectOneWholeRoundAfterEachKill(const std::function<bool(int)>& writeRound,
                                             const std::function<std::string()>& read, size_t bytes) {
  const auto intAt = [](const std::string& record, size_t at) {
    int32_t value = 0;
    memcpy(&value, record.data() + at, sizeof value);
    return value;
  };
  ASSERT_TRUE(writeRound(1));
  int done = 1;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 20000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = KillWhileWriting(writeRound, 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const std::string record = read();
    ASSERT_EQ(record.size(), bytes);
    EXPECT_EQ(static_cast<uint8_t>(record[0]), 255);
    const int32_t round = intAt(record, 1);
    EXPECT_GE(round, done) << "an older record than the last whole one";
    EXPECT_LE(round, done + started);
    for (size_t at = 5; at + sizeof(int32_t) <= bytes; at += sizeof(int32_t))
      EXPECT_EQ(intAt(record, at), round) << "a mix of two rounds at " << at;
    done = round;
  }
}

}  // namespace testsupport

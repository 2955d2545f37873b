// The equal-potential nets of a run: after the last page every point of PotentialPointList gets
// the index of its net in EqualNetList. The nets named after bus wires are made first and spread
// from the points that carry a bus-wire name (SeedNamedNets over every connection in list order);
// then every point still without a net gets one, a new unnamed net for each part of the circuit
// no bus wire reaches (PropagateNet over every connection in list order).
//
// The spreading is a depth-first walk over the connections. It runs on an explicit work stack
// that visits the connections in exactly the order a recursive walk would, so that a net of any
// size is walked on the analysis worker thread's stack. The connections at a point are taken
// from an index of the connection list (built by BeginNetWalk), in list order, as a scan of the
// whole list would find them.
#pragma once

#include <stdint.h>

#include <vector>

#include "potentials/potential_lists.h"

namespace analyra {

// The connections at each point, in list order: those of point p are
// connections[offsets[p] .. offsets[p + 1]). A connection whose two ends are one point is there
// once.
struct PointConnectionIndex {
  std::vector<int32_t> offsets;
  std::vector<int32_t> connections;
  int64_t progressTexts = 0;  // the spreading steps of the walk (each writes its progress text)
};
PointConnectionIndex& NetWalkIndex();
// Builds the index over the run's lists as they are now (the step count from 0); the walk takes
// it as it stands, so it is built again whenever connections were added.
void BeginNetWalk();
void EndNetWalk();

// Gives the point a net and returns the net it got. For net -1 a named point takes the first net
// of its name (byte for byte), else a new net (named as the point, or empty) is appended; for a
// net of 0 or above a named point whose name differs from the net's takes the net of its own name
// instead. -1 when the net list could not grow.
int AssignPointNet(int point, int net);
// The first phase at one connection: nothing unless one of its points carries a bus-wire name.
void SeedNamedNets(int connection);
// The second phase at one connection.
void PropagateNet(int connection);
// Writes "Index= %i/%i" to the progress window and spreads the point's net over every other
// connection at the point, in list order.
void PropagateFromPoint(int point, int connection);

// Message 672, "A - B" and the locator lines of both points of a connection where two names meet.
void ReportNetNameMeeting(const char* firstName, const char* endName, int first, int end);

// Both phases over every connection, each loop stopping when the run stops; the number of
// spreading steps (progress texts written).
int64_t BuildEqualNets();

}  // namespace analyra

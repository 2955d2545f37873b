// Potential signs for the generated fields: about 10 sign records a page laid straight into
// PotentialSignList after the page's walk, on points of the page (some on one point, some on the
// bus-wire nets), in 20 number spaces of the numbering set below (main groups 1 and 2, two series,
// prefixes of two fields in front), a few with a stored NUMBER and a few of their own text.
// Deterministic: the same signs for the same page and lists.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "potentials/potential_lists.h"

namespace analyra {

// The rows of the numbering set: sub-groups 600..609 (IFIRST 1, IDELTA 400; 608 the single
// number 5, 609 a short range of 12), series 620 "A" and 621 "B".
inline std::string GeneratedNumberingRows() {
  std::string sql = "INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (590, 'G', 'Generated', 1);";
  for (int s = 600; s <= 609; ++s) {
    const int first = s == 608 ? 5 : 1, delta = s == 608 ? 0 : s == 609 ? 12 : 400;
    sql += "INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (" + std::to_string(s) + ", 'S" +
           std::to_string(s) + "', 590, " + std::to_string(first) + ", " + std::to_string(delta) + ");";
  }
  sql += "INSERT INTO POT_ALPHABETIC (ID, NAME, GROUPS_ID) VALUES (620, 'A', 590), (621, 'B', 590);";
  return sql;
}

// The signs of the page just walked, whose points are the list's points from firstPoint on.
inline void AddGeneratedSigns(int page, int firstPoint) {
  PotentialRunLists& l = RunLists();
  const int points = l.points.Count() - firstPoint;
  if (points <= 0) return;
  uint32_t seed = 2654435761u * static_cast<uint32_t>(page);
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int i = 0; i < 10; ++i) {
    potentials::PotencialSignRecord r;
    memset(&r, 0, sizeof r);
    const uint32_t v = next();
    r.mainGroup = v % 9 == 0 ? 4 : v % 2 ? 1 : 2;
    r.subGroup = 600 + static_cast<int>(next() % 10);
    r.series = r.mainGroup == 1 ? 620 + static_cast<int>(next() % 2) : 0;
    if (r.mainGroup == 4) snprintf(r.name, sizeof r.name, "T%u", next() % 7);
    if (next() % 13 == 0) r.number = static_cast<int16_t>(1 + next() % 5);
    if (next() % 4 == 0) {
      r.prefixCode = 1;
      r.prefixField = static_cast<int16_t>(3 + next() % 2);
    }
    // Every tenth sign on the first point of the page (often a bus-wire net), else anywhere.
    r.equalId = firstPoint + (i == 9 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(points)));
    r.firstEndPoint = r.equalId;
    r.otherEndPoint = -1;
    r.positionField = 1;
    r.positionPage = page;
    r.positionX = 5.0 * (next() % 80);
    r.positionY = 5.0 * (next() % 50);
    r.id = page * 100 + i;
    r.state = 1;
    l.signs.Append(r);
  }
}

}  // namespace analyra

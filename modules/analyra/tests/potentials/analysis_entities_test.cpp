// The entity classes as the analysis builds them: the wire of POT_WIRE with its own columns, and a
// potential built from the flat row of the potential loader and as a copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "libs/potentials/potential_entities.h"
#include "potentials/wire_entity.h"

namespace analyra {
namespace {

using potentials::BxEntity;
using potentials::Potencial;
using potentials::PotencialRow;
using potentials::SqlValues;

// Checks what the entities hand to the SQL layer and what their constructors take over. A Wire
// contributes two point columns of its own, and the values bound for them must come in the same
// order as the column names, first point before end point. The value list ends in a comma while
// the column list does not, so code joining them has to treat the two differently. The empty set
// list means that the kind-specific part of an update leaves the points alone. A plain BxEntity is
// built for contrast and reports the base kind.
TEST(WireEntity, IsATableClassOfPotWireWithNameStateAndItsTwoPointColumns) {
  Wire wire;
  EXPECT_EQ(wire.entityKind, potentials::kDerivedEntity);
  EXPECT_EQ(wire.table, "POT_WIRE");
  for (int f = 0; f < potentials::kEntityColumnFlags; ++f)
    EXPECT_EQ(wire.columnFlags[f], f == potentials::kFlagName || f == potentials::kFlagState) << f;
  EXPECT_EQ(wire.BuildKindColumnList(), "FIRST_POINT_ID,END_POINT_ID");

  wire.firstPointId = 12;
  wire.endPointId = 40;
  SqlValues values;
  EXPECT_EQ(wire.BuildKindValueList(&values), "?,?,");
  ASSERT_EQ(values.all().size(), 2u);
  EXPECT_EQ(values.all()[0].integer, 12);
  EXPECT_EQ(values.all()[1].integer, 40);
  SqlValues none;
  EXPECT_EQ(wire.BuildKindSetList(&none), "");
  EXPECT_TRUE(none.all().empty());

  const BxEntity base;
  EXPECT_EQ(base.entityKind, potentials::kBaseEntity);
}

TEST(AnalysisPotencial, AFlatRowOfDistinctValuesPutsEachIntoItsMember) {
  // Each numeric member gets its own value, from 101 up to 119.5, so two members swapped in the
  // constructor fail by name. With repeated values such a mix-up could pass unnoticed.
  PotencialRow row;
  row.id = 101;
  row.name = "N1";
  row.state = 102;
  row.potEqualId = 103;
  row.mainGroupId = 104;
  row.subGroupId = 105;
  row.alphabeticId = 106;
  row.number = 107;
  row.prefix = "P";
  row.prefixCode = 108;
  row.prefixField = 109;
  row.fixidCode = 110;
  row.controlSwitch = 111;
  row.placeCode = 112;
  row.directionCode = 113;
  row.planType = "PT";
  row.planId = 114;
  row.field = 115;
  row.page = 116;
  // Halves are exact in binary floating point, so the plain equality check below is reliable, and
  // a member cut to an integer would show up as 117 instead of 117.5.
  row.x = 117.5;
  row.y = 118.5;
  row.direction = 119.5;

  // Reading through a double lets integer and floating members share one table. The text members
  // cannot go through it and are compared separately in the loop. A new numeric column needs a
  // value in the row and an entry here.
  struct Member {
    const char* name;
    std::function<double(const Potencial&)> value;
    double expected;
  };
  const Member members[] = {
      {"id", [](const Potencial& p) { return p.id; }, 101},
      {"state", [](const Potencial& p) { return p.state; }, 102},
      {"POT_EQUAL_ID", [](const Potencial& p) { return p.potEqualId; }, 103},
      {"MAIN_GROUP_ID", [](const Potencial& p) { return p.mainGroupId; }, 104},
      {"SUB_GROUP_ID", [](const Potencial& p) { return p.subGroupId; }, 105},
      {"ALPHABETIC_ID", [](const Potencial& p) { return p.alphabeticId; }, 106},
      {"NUMBER", [](const Potencial& p) { return p.number; }, 107},
      {"PREFIX_CODE", [](const Potencial& p) { return p.prefixCode; }, 108},
      {"PREFIX_FIELD", [](const Potencial& p) { return p.prefixField; }, 109},
      {"FIXID_CODE", [](const Potencial& p) { return p.fixidCode; }, 110},
      {"CONTROL_SWITCH", [](const Potencial& p) { return p.controlSwitch; }, 111},
      {"PLACE_CODE", [](const Potencial& p) { return p.placeCode; }, 112},
      {"DIRECTION_CODE", [](const Potencial& p) { return p.directionCode; }, 113},
      {"PLANID", [](const Potencial& p) { return p.planId; }, 114},
      {"POS_FIELD", [](const Potencial& p) { return p.field; }, 115},
      {"POS_PAGE", [](const Potencial& p) { return p.page; }, 116},
      {"POS_X", [](const Potencial& p) { return p.x; }, 117.5},
      {"POS_Y", [](const Potencial& p) { return p.y; }, 118.5},
      {"POS_DIR", [](const Potencial& p) { return p.direction; }, 119.5},
  };
  const Potencial built(row);
  const Potencial copy(built);
  // The copy passes the same checks as the original, including table, entity kind and position
  // flag, which do not come from the row and would be lost if copying carried over just the column
  // values.
  for (const Potencial* p : {&built, &copy}) {
    for (const Member& m : members) EXPECT_EQ(m.value(*p), m.expected) << m.name << (p == &copy ? " (copy)" : "");
    EXPECT_EQ(p->name, "N1");
    EXPECT_EQ(p->prefix, "P");
    EXPECT_EQ(p->planType, "PT");
    EXPECT_EQ(p->table, "POT_POTENTIAL");
    EXPECT_EQ(p->entityKind, potentials::kDerivedEntity);
    EXPECT_TRUE(p->columnFlags[potentials::kFlagPosition]);
  }
}

}  // namespace
}  // namespace analyra

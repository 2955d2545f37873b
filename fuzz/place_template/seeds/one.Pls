[HeadLine]
PlaceHead=Brinvexo_STROVAN Windows'9x/NT/XP V7.12 Place Stamp
[Place0]
-ID=-1
-Place=A1
-Plan=Y

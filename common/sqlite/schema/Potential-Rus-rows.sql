-- The Russian starting rows of the potential tables: the phases A, B and C of the GOST
-- standard, texts in Windows-1251.

-- The starting groups of a new project: phase conductors with their alphabetic series, the
-- neutral and protective conductors, direct current and control circuits with a numbered range.
INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, SEQ, STATE, MAIN_GROUP_ID) VALUES
  (1, 'L', 'Фазные проводники', 1, 1, 1),
  (2, 'N', 'Нулевой проводник', 2, 1, 1),
  (3, 'PE', 'Защитный проводник', 3, 1, 1),
  (4, 'DC', 'Цепи постоянного тока', 4, 1, 1),
  (5, 'C', 'Цепи управления', 5, 1, 1);
INSERT INTO POT_ALPHABETIC (NAME, SEQ, STATE, GROUPS_ID) VALUES
  ('A', 1, 1, 1),
  ('B', 2, 1, 1),
  ('C', 3, 1, 1);
INSERT INTO POT_SUB_GROUP (NAME, SEQ, STATE, GROUPS_ID, IFIRST, IDELTA) VALUES
  ('1-999', 1, 1, 5, 1, 998);

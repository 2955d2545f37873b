-- The Hungarian starting rows of the potential tables, texts in Windows-1250.

-- The starting groups of a new project: phase conductors with their alphabetic series, the
-- neutral and protective conductors, direct current and control circuits with a numbered range.
INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, SEQ, STATE, MAIN_GROUP_ID) VALUES
  (1, 'L', 'Fázisvezetõk', 1, 1, 1),
  (2, 'N', 'Nullavezetõ', 2, 1, 1),
  (3, 'PE', 'Védõvezetõ', 3, 1, 1),
  (4, 'DC', 'Egyenáramú körök', 4, 1, 1),
  (5, 'V', 'Vezérlõ körök', 5, 1, 1);
INSERT INTO POT_ALPHABETIC (NAME, SEQ, STATE, GROUPS_ID) VALUES
  ('L1', 1, 1, 1),
  ('L2', 2, 1, 1),
  ('L3', 3, 1, 1);
INSERT INTO POT_SUB_GROUP (NAME, SEQ, STATE, GROUPS_ID, IFIRST, IDELTA) VALUES
  ('1-999', 1, 1, 5, 1, 998);

-- The project database of a facility, first layout: the version table that names the database
-- and its version, and the IEC 61850 substation structure. Later scripts of the ladder add the
-- potential tables (version 2), the IEC 61850 equipment and devices (4) and the link tables (5).
-- Every statement ends with a semicolon, and no comment or text holds one.

CREATE TABLE PROJECT (
  NAME TEXT PRIMARY KEY NOT NULL,
  VALUE
);
INSERT INTO PROJECT (NAME, VALUE) VALUES ('DATABASE', 'PROJECT');
INSERT INTO PROJECT (NAME, VALUE) VALUES ('VERSIONNAME', 'V1.00');
INSERT INTO PROJECT (NAME, VALUE) VALUES ('VERSIONDATE', '2012.03.01');
INSERT INTO PROJECT (NAME, VALUE) VALUES ('VERSIONNUMBER', 1);

-- Substations, their voltage levels and bays.
CREATE TABLE IEC_SUBSTATION (
  ID INTEGER PRIMARY KEY,
  NAME TEXT NOT NULL DEFAULT '',
  DESCRIPTION TEXT NOT NULL DEFAULT '',
  STATE INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IEC_VOLTAGE_LEVEL (
  ID INTEGER PRIMARY KEY,
  SUBSTATION_ID INTEGER NOT NULL DEFAULT 0,
  NAME TEXT NOT NULL DEFAULT '',
  DESCRIPTION TEXT NOT NULL DEFAULT '',
  NOMINAL_VOLTAGE REAL NOT NULL DEFAULT 0,
  SEQ INTEGER NOT NULL DEFAULT 0,
  STATE INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IEC_VOLTAGE_LEVEL_SUBSTATION ON IEC_VOLTAGE_LEVEL (SUBSTATION_ID);
CREATE TABLE IEC_BAY (
  ID INTEGER PRIMARY KEY,
  VOLTAGE_LEVEL_ID INTEGER NOT NULL DEFAULT 0,
  NAME TEXT NOT NULL DEFAULT '',
  DESCRIPTION TEXT NOT NULL DEFAULT '',
  POS_FIELD INTEGER NOT NULL DEFAULT 0,
  SEQ INTEGER NOT NULL DEFAULT 0,
  STATE INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IEC_BAY_VOLTAGE_LEVEL ON IEC_BAY (VOLTAGE_LEVEL_ID);

-- The conducting-equipment type codes of IEC 61850-6 with the descriptions the device-type
-- dialogs show.
CREATE TABLE IEC_EQUIPMENT_TYPE (
  CODE TEXT PRIMARY KEY NOT NULL,
  SEQ INTEGER NOT NULL,
  DESCRIPTION TEXT NOT NULL DEFAULT ''
);
INSERT INTO IEC_EQUIPMENT_TYPE (CODE, SEQ, DESCRIPTION) VALUES
  ('CBR', 1, 'Circuit Breaker'),
  ('DIS', 2, 'Disconnector or earthing switch'),
  ('VTR', 3, 'Voltage Transformer'),
  ('CTR', 4, 'Current Transformer'),
  ('PTW', 5, 'Power Transformer Winding'),
  ('PTR', 6, 'Power Transformer Implicits'),
  ('LTC', 7, 'Load Tap Changer Part of winding'),
  ('GEN', 8, 'Generator'),
  ('CAP', 9, 'Capacitor bank'),
  ('REA', 10, 'Reactor'),
  ('CON', 11, 'Converter'),
  ('MOT', 12, 'Motor'),
  ('FAN', 13, 'Fan'),
  ('EFN', 14, 'Earth Fault Neutralizer'),
  ('PSH', 15, 'Power Shunt'),
  ('AXN', 16, 'Auxiliary Network'),
  ('BAT', 17, 'Battery'),
  ('BSH', 18, 'Bushing '),
  ('CAB', 19, 'Power cable'),
  ('GIL', 20, 'Gas Insulated Line'),
  ('LIN', 21, 'Power overhead line'),
  ('RES', 22, 'Neutral resistor'),
  ('RRC', 23, 'Rotating reactive component'),
  ('SAR', 24, 'Surge arrestor'),
  ('SCR', 25, 'Semiconductor controlled rectifier'),
  ('SMC', 26, 'Synchronous Machine'),
  ('TCF', 27, 'Thyristor controlled frequency converter'),
  ('TCR', 28, 'Thyristor controlled reactive component'),
  ('IFL', 29, 'Infeeding line');

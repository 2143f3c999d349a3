-- Units of the ingredient lines: (uid, singular, plural, useunit, useamount).
--   2   "Stück": the number is shown, the word never
--   15, 20, 56: vague quantities without a number ("einige", "etwas", "viel")
--   21  a vague quantity that always shows its own word
--   60  no unit: only the number is shown
--   67  neither number nor word: only the ingredient's name
INSERT INTO olvapp_ingredientunit (uid, title, pl_title, useunit, useamount) VALUES
  (1, 'g', 'g', 1, 1),
  (2, 'Stück', 'Stück', 1, 1),
  (3, 'kg', 'kg', 1, 1),
  (4, 'ml', 'ml', 1, 1),
  (5, 'l', 'l', 1, 1),
  (6, 'EL', 'EL', 1, 1),
  (7, 'TL', 'TL', 1, 1),
  (8, 'Prise', 'Prisen', 1, 1),
  (9, 'Bund', 'Bund', 1, 1),
  (10, 'Dose', 'Dosen', 1, 1),
  (11, 'Scheibe', 'Scheiben', 1, 1),
  (12, 'Becher', 'Becher', 1, 1),
  (13, 'Tasse', 'Tassen', 1, 1),
  (14, 'Packung', 'Packungen', 1, 1),
  (15, 'einige', 'einige', 1, 0),
  (16, 'Zehe', 'Zehen', 1, 1),
  (17, 'Handvoll', 'Handvoll', 1, 1),
  (18, 'Glas', 'Gläser', 1, 1),
  (19, 'Zweig', 'Zweige', 1, 1),
  (20, 'etwas', 'etwas', 1, 0),
  (21, 'ein Schuss', 'ein Schuss', 1, 0),
  (22, 'Msp.', 'Msp.', 1, 1),
  (23, 'Würfel', 'Würfel', 1, 1),
  (24, 'Blatt', 'Blätter', 1, 1),
  (25, 'Stange', 'Stangen', 1, 1),
  (26, 'Kopf', 'Köpfe', 1, 1),
  (27, 'Knolle', 'Knollen', 1, 1),
  (28, 'cm', 'cm', 1, 1),
  (56, 'viel', 'viel', 1, 0),
  (60, '', '', 0, 1),
  (67, 'ohne Angabe', 'ohne Angabe', 0, 0);

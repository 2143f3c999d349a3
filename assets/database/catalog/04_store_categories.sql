-- Store categories of the shopping list: sort1 is the way through a supermarket,
-- sort2 through a discounter, sort3 the alphabetical order. 22 holds free-text
-- entries and every ingredient without a store category.
INSERT INTO olvapp_storecat (uid, title, sort1, sort2) VALUES
  (1, 'Obst & Gemüse', 1, 3),
  (2, 'Frische Kräuter', 2, 4),
  (3, 'Brot & Backwaren', 3, 1),
  (4, 'Kühlregal', 4, 5),
  (5, 'Käse', 5, 6),
  (6, 'Eier', 6, 7),
  (7, 'Fleisch', 7, 8),
  (8, 'Wurst & Aufschnitt', 8, 9),
  (9, 'Fisch', 9, 10),
  (10, 'Tiefkühlkost', 10, 20),
  (11, 'Nudeln & Reis', 11, 11),
  (12, 'Müsli & Getreide', 12, 12),
  (13, 'Backzutaten', 13, 13),
  (14, 'Konserven', 14, 14),
  (15, 'Hülsenfrüchte', 15, 15),
  (16, 'Gewürze & Brühe', 16, 16),
  (17, 'Essig & Öl', 17, 17),
  (18, 'Saucen & Feinkost', 18, 18),
  (19, 'Nüsse & Trockenobst', 19, 19),
  (20, 'Süßes & Aufstriche', 20, 2),
  (21, 'Getränke', 21, 21),
  (22, 'Sonstiges', 22, 22);

-- The alphabetical place of each title, in the database's own text order.
UPDATE olvapp_storecat
SET sort3 = (SELECT COUNT(*) FROM olvapp_storecat AS other WHERE other.title < olvapp_storecat.title) + 1;

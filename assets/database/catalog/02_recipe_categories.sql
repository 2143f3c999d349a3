-- The ten recipe categories; the app relies on exactly these ids and titles.
INSERT INTO olvapp_recipecat (uid, title) VALUES
  (1, 'Frühstück'),
  (2, 'Vorspeise'),
  (3, 'Hauptgericht'),
  (4, 'Beilage'),
  (5, 'Süßspeise'),
  (6, 'Gebackenes'),
  (7, 'Suppe'),
  (8, 'Partygericht'),
  (9, 'Salat'),
  (10, 'Getränk');

-- Recipes that the newer database adds (uids 69 to 73), with one new ingredient
-- whose store category the server left empty (0).

INSERT INTO olvapp_ingredient (uid, title, pl_title, category, cat_lex, cat_store, suggest, main) VALUES
  (159, 'Grünkohl', 'Grünkohl', 2, 24, 0, 1, 1);

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (69, 'Spargelcremesuppe aus Schalen und Enden', 'Aus dem, was beim Spargelschälen übrig bleibt.', 7, 7, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (69, 'Spargel', 'g', 500),
  (69, 'Kartoffel', '', 1),
  (69, 'Sahne', 'ml', 150),
  (69, 'Butter', 'EL', 1),
  (69, 'Wasser', 'l', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (69, 'Salz'), (69, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (69, 'Schalen und holzige Enden im Wasser 20 Minuten auskochen und die Brühe durch ein Sieb gießen.'),
  (69, 'Die Kartoffel würfeln und in der Brühe weich kochen.'),
  (69, 'Mit Butter und Sahne pürieren und mit Salz und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (70, 'Kichererbsencurry mit Spinat', 'Aus der Vorratsdose und dem Rest Spinat.', 3, 3, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (70, 'Kichererbse', 'Dose', 2),
  (70, 'Spinat', 'g', 200),
  (70, 'Kokosmilch', 'Dose', 1),
  (70, 'Zwiebel', '', 1),
  (70, 'Knoblauch', 'Zehe', 2),
  (70, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (70, 'Currypulver'), (70, 'Kreuzkümmel'), (70, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (70, 'Zwiebel und Knoblauch hacken und im Öl andünsten, die Gewürze kurz mitrösten.'),
  (70, 'Kichererbsen und Kokosmilch zugeben und zehn Minuten köcheln lassen.'),
  (70, 'Den Spinat unterrühren, bis er zusammenfällt, und mit Salz abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (71, 'Krautsalat mit Karotte', 'Ein Viertel Weißkohl reicht für eine große Schüssel.', 9, 6, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (71, 'Weißkohl', 'Kopf', 0.25),
  (71, 'Karotte', '', 2),
  (71, 'Essig', 'EL', 3),
  (71, 'Öl', 'EL', 2),
  (71, 'Zucker', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (71, 'Kümmel'), (71, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (71, 'Den Kohl fein hobeln, mit Salz verkneten und 15 Minuten ziehen lassen.'),
  (71, 'Die Karotten raspeln und mit Essig, Öl, Zucker und Kümmel unter den Kohl mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (72, 'Croissantauflauf mit Schokolade', 'Für Croissants vom Vortag.', 5, 1, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (72, 'Croissant', '', 4),
  (72, 'Schokolade', 'g', 50),
  (72, 'Milch', 'ml', 300),
  (72, 'Ei', '', 2),
  (72, 'Zucker', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (72, 'Die Croissants in Stücke reißen und mit der gehackten Schokolade in eine Form geben.'),
  (72, 'Milch, Eier und Zucker verquirlen und darübergießen.'),
  (72, 'Bei 180 Grad etwa 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (73, 'Grünkohl mit Kassler und Kartoffeln', 'Der Rest vom Kassler wärmt sich im Kohl.', 3, 2, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (73, 'Grünkohl', 'g', 800),
  (73, 'Kassler', 'g', 300),
  (73, 'Kartoffel', 'g', 800),
  (73, 'Zwiebel', '', 1),
  (73, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (73, 'Salz'), (73, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (73, 'Den Grünkohl waschen, grob hacken und mit der gewürfelten Zwiebel 40 Minuten schmoren.'),
  (73, 'Das Kassler in Stücke schneiden und zehn Minuten im Kohl erwärmen.'),
  (73, 'Mit Senf, Salz und Pfeffer abschmecken und mit Salzkartoffeln servieren.');

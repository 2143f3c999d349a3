-- Beilage (category 4)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (30, 'Kartoffelsalat mit Gurke und Brühe', 'Schwäbisch angemacht, ganz ohne Mayonnaise.', 4, 6, 30, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (30, 'Pellkartoffel', 'kg', 1),
  (30, 'Salatgurke', '', 1),
  (30, 'Zwiebel', '', 1),
  (30, 'Gemüsebrühe', 'ml', 250),
  (30, 'Essig', 'EL', 4),
  (30, 'Öl', 'EL', 4),
  (30, 'Senf', 'TL', 1),
  (30, 'Schnittlauch', 'Bund', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (30, 'Salz'), (30, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (30, 'Die Kartoffeln pellen und in dünne Scheiben schneiden, die Zwiebel fein würfeln.'),
  (30, 'Die Brühe mit der Zwiebel aufkochen, Essig, Senf, Salz und Pfeffer einrühren und heiß über die Kartoffeln gießen.'),
  (30, 'Eine halbe Stunde ziehen lassen, dann das Öl unterheben.'),
  (30, 'Die Gurke in Scheiben hobeln und mit dem Schnittlauch unter den Salat mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (31, 'Ofengemüse aus Wurzeln und Knollen', 'Für alles, was im Gemüsefach schrumpelig wird.', 4, 0, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (31, 'Karotte', '', 4),
  (31, 'Knollensellerie', 'Knolle', 0.5),
  (31, 'Kartoffel', '', 4),
  (31, 'Rote Bete', 'Stück', 2),
  (31, 'Kohlrabi', '', 1),
  (31, 'Olivenöl', 'EL', 4),
  (31, 'Honig', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (31, 'Rosmarin'), (31, 'Thymian'), (31, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (31, 'Den Ofen auf 200 Grad vorheizen.'),
  (31, 'Das Gemüse schälen und in gleich große Stücke schneiden.'),
  (31, 'Mit Olivenöl, Honig, Salz und den Kräutern mischen und auf einem Blech verteilen.'),
  (31, 'Etwa 35 Minuten rösten und dabei einmal wenden.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (32, 'Reisbratlinge mit Käse', 'Aus einer Tasse gekochtem Reis werden kleine Bratlinge.', 4, 8, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (32, 'Reis', 'g', 300),
  (32, 'Ei', '', 2),
  (32, 'Reibekäse', 'g', 80),
  (32, 'Frühlingszwiebel', '', 2),
  (32, 'Semmelbrösel', 'EL', 4),
  (32, 'Öl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (32, 'Salz'), (32, 'Pfeffer'), (32, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (32, 'Die Frühlingszwiebeln in feine Ringe schneiden.'),
  (32, 'Reis, Eier, Käse, Frühlingszwiebeln und Semmelbrösel vermengen und würzen.'),
  (32, 'Kleine Bratlinge formen und im Öl von beiden Seiten knusprig braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (33, 'Apfelrotkohl', 'Ein halber Kopf Rotkohl und zwei Äpfel werden zur Beilage für den Braten.', 4, 2, 60, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (33, 'Rotkohl', 'Kopf', 0.5),
  (33, 'Apfel', '', 2),
  (33, 'Zwiebel', '', 1),
  (33, 'Butter', 'EL', 2),
  (33, 'Essig', 'EL', 3),
  (33, 'Zucker', 'EL', 1),
  (33, 'Lorbeerblatt', '', 2),
  (33, 'Apfelsaft', 'ml', 200);
INSERT INTO recipe_spice (recipe, spice) VALUES (33, 'Nelken'), (33, 'Zimt'), (33, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (33, 'Den Rotkohl fein hobeln, Äpfel und Zwiebel würfeln.'),
  (33, 'Die Zwiebel in der Butter andünsten, den Zucker darin leicht karamellisieren lassen.'),
  (33, 'Rotkohl, Äpfel, Essig, Apfelsaft, Lorbeer und Gewürze zugeben.'),
  (33, 'Zugedeckt etwa 45 Minuten schmoren, bis der Kohl weich ist, und mit Salz abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (34, 'Blumenkohl mit Butterbröseln', 'Dafür reicht auch ein Blumenkohl mit braunen Flecken, die man wegschneidet.', 4, 0, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (34, 'Blumenkohl', 'Kopf', 1),
  (34, 'Butter', 'g', 50),
  (34, 'Semmelbrösel', 'EL', 4),
  (34, 'Ei', '', 1),
  (34, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (34, 'Salz'), (34, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (34, 'Den Blumenkohl in Röschen teilen und in Salzwasser etwa zehn Minuten garen.'),
  (34, 'Das Ei hart kochen, pellen und fein hacken.'),
  (34, 'Die Butter aufschäumen lassen und die Brösel darin goldbraun rösten.'),
  (34, 'Die Röschen mit Bröseln, Ei und Petersilie bestreuen und mit Muskat würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (35, 'Bunter Couscous mit Kichererbsen', 'Schnell gemacht und gut für eine halbe Gurke und eine Paprika.', 4, 3, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (35, 'Couscous', 'g', 200),
  (35, 'Gemüsebrühe', 'ml', 250),
  (35, 'Kichererbse', 'Dose', 0.5),
  (35, 'Paprikaschote', '', 1),
  (35, 'Salatgurke', '', 0.5),
  (35, 'Tomate', '', 2),
  (35, 'Minze', 'etwas', 1),
  (35, 'Zitrone', '', 1),
  (35, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (35, 'Kreuzkümmel'), (35, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (35, 'Den Couscous mit der kochenden Brühe übergießen und fünf Minuten quellen lassen.'),
  (35, 'Das Gemüse klein würfeln, die Kichererbsen abspülen.'),
  (35, 'Alles mit Zitronensaft, Olivenöl, Kreuzkümmel und gehackter Minze mischen.');

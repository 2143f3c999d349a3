-- Gebackenes (category 6)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (43, 'Äpfel im Blätterteigmantel', 'Mehlige Äpfel, die niemand mehr roh essen mag, werden zum Gebäck.', 6, 8, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (43, 'Blätterteig', 'Packung', 1),
  (43, 'Apfel', '', 4),
  (43, 'Marmelade', 'EL', 2),
  (43, 'Mandel', 'g', 40),
  (43, 'Ei', '', 1),
  (43, 'Zucker', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (43, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (43, 'Den Ofen auf 200 Grad vorheizen. Die Äpfel schälen und das Kerngehäuse ausstechen.'),
  (43, 'Die Mandeln hacken und mit Marmelade, Zucker und Zimt mischen. Die Äpfel damit füllen.'),
  (43, 'Den Teig in vier Quadrate schneiden, je einen Apfel daraufsetzen und den Teig oben zusammendrücken.'),
  (43, 'Mit verquirltem Ei bestreichen und etwa 25 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (44, 'Zwiebelkuchen vom Blech', 'Ein Hefeteig trägt die Zwiebeln aus dem großen Sack.', 6, 2, 90, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (44, 'Mehl', 'g', 500),
  (44, 'Hefe', 'Würfel', 0.5),
  (44, 'Milch', 'ml', 250),
  (44, 'Butter', 'g', 60),
  (44, 'Zwiebel', 'g', 1500),
  (44, 'Speck', 'g', 200),
  (44, 'Schmand', 'g', 400),
  (44, 'Ei', '', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (44, 'Kümmel'), (44, 'Salz'), (44, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (44, 'Die Hefe in der lauwarmen Milch auflösen, mit Mehl, weicher Butter und einer Prise Salz verkneten und zugedeckt eine Stunde gehen lassen.'),
  (44, 'Die Zwiebeln in dünne Ringe schneiden und mit dem Speck glasig dünsten, dann abkühlen lassen.'),
  (44, 'Schmand und Eier verrühren, mit Salz, Pfeffer und Kümmel würzen und unter die Zwiebeln mischen.'),
  (44, 'Den Teig auf einem gefetteten Blech ausrollen und den Belag darauf verteilen.'),
  (44, 'Bei 200 Grad etwa 35 Minuten backen. Lauwarm schmeckt er am besten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (45, 'Bananenbrot mit Walnüssen', 'Je brauner die Bananen, desto saftiger das Brot.', 6, 1, 70, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (45, 'Banane', '', 3),
  (45, 'Mehl', 'g', 250),
  (45, 'Zucker', 'g', 100),
  (45, 'Ei', '', 2),
  (45, 'Butter', 'g', 100),
  (45, 'Backpulver', 'TL', 2),
  (45, 'Walnuss', 'g', 50);
INSERT INTO recipe_spice (recipe, spice) VALUES (45, 'Zimt'), (45, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (45, 'Den Ofen auf 175 Grad vorheizen und eine Kastenform fetten.'),
  (45, 'Die Bananen zerdrücken. Die weiche Butter mit dem Zucker schaumig rühren und die Eier einzeln unterrühren.'),
  (45, 'Mehl, Backpulver, Zimt und eine Prise Salz mischen und mit den Bananen unter den Teig rühren.'),
  (45, 'Die gehackten Walnüsse unterheben und den Teig in die Form füllen.'),
  (45, 'Etwa 55 Minuten backen und in der Form abkühlen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (46, 'Quarkbrötchen', 'Schnelle Brötchen ohne Hefe für den Rest Quark.', 6, 0, 40, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (46, 'Quark', 'g', 250),
  (46, 'Mehl', 'g', 300),
  (46, 'Ei', '', 1),
  (46, 'Milch', 'ml', 100),
  (46, 'Öl', 'EL', 6),
  (46, 'Backpulver', 'Packung', 1),
  (46, 'Zucker', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (46, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (46, 'Den Ofen auf 180 Grad vorheizen.'),
  (46, 'Quark, Ei, Milch, Öl, Zucker und eine Prise Salz verrühren.'),
  (46, 'Mehl und Backpulver mischen und rasch unterkneten.'),
  (46, 'Acht Brötchen formen, auf ein Blech setzen und etwa 25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (47, 'Flammkuchen mit Lauch und Speck', 'Dünner Teig, darauf der Rest Schmand und eine Stange Lauch.', 6, 4, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (47, 'Mehl', 'g', 250),
  (47, 'Wasser', 'ml', 125),
  (47, 'Öl', 'EL', 2),
  (47, 'Schmand', 'g', 200),
  (47, 'Zwiebel', '', 1),
  (47, 'Speck', 'g', 100),
  (47, 'Lauch', 'Stange', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (47, 'Salz'), (47, 'Pfeffer'), (47, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (47, 'Mehl, Wasser, Öl und eine Prise Salz zu einem glatten Teig verkneten und 20 Minuten ruhen lassen.'),
  (47, 'Den Ofen mit einem Blech auf höchste Stufe vorheizen.'),
  (47, 'Lauch und Zwiebel in feine Ringe schneiden. Den Schmand mit Salz, Pfeffer und Muskat würzen.'),
  (47, 'Den Teig hauchdünn ausrollen, mit Schmand bestreichen und mit Lauch, Zwiebel und Speck belegen.'),
  (47, 'Auf dem heißen Blech etwa zehn Minuten knusprig backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (48, 'Streuselkuchen mit Pflaumen und Pfirsichen', 'Weiches Steinobst verschwindet unter Butterstreuseln.', 6, 5, 75, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (48, 'Mehl', 'g', 400),
  (48, 'Zucker', 'g', 200),
  (48, 'Butter', 'g', 100),
  (48, 'Ei', '', 1),
  (48, 'Backpulver', 'TL', 1),
  (48, 'Pflaume', 'g', 500),
  (48, 'Pfirsich', '', 2),
  (48, 'Vanillezucker', 'Packung', 1),
  (48, 'Butter', 'g', 150);
INSERT INTO recipe_spice (recipe, spice) VALUES (48, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (48, 'Für den Boden 200 Gramm Mehl, 80 Gramm Zucker, 100 Gramm Butter, das Ei und das Backpulver verkneten.'),
  (48, 'Den Teig in eine gefettete Form drücken.'),
  (48, 'Pflaumen entsteinen und halbieren, Pfirsiche in Spalten schneiden und auf dem Boden verteilen.'),
  (48, 'Das übrige Mehl, den übrigen Zucker, Vanillezucker, Zimt und 150 Gramm kalte Butter zu Streuseln reiben und darüberstreuen.'),
  (48, 'Bei 180 Grad etwa 45 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (49, 'Pikante Muffins mit Gemüse und Schinken', 'Für halbe Paprika, eine halbe Zucchini und Käserinden.', 6, 6, 45, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (49, 'Mehl', 'g', 250),
  (49, 'Backpulver', 'TL', 2),
  (49, 'Ei', '', 2),
  (49, 'Milch', 'ml', 200),
  (49, 'Öl', 'ml', 80),
  (49, 'Reibekäse', 'g', 100),
  (49, 'Paprikaschote', '', 1),
  (49, 'Zucchini', 'Stück', 0.5),
  (49, 'Kochschinken', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (49, 'Salz'), (49, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (49, 'Den Ofen auf 180 Grad vorheizen und ein Muffinblech fetten oder mit Förmchen auslegen.'),
  (49, 'Gemüse und Schinken klein würfeln.'),
  (49, 'Eier, Milch und Öl verquirlen. Mehl, Backpulver, Salz und Oregano mischen und kurz unterrühren.'),
  (49, 'Gemüse, Schinken und Käse unterheben, den Teig in die Mulden füllen und etwa 25 Minuten backen.');

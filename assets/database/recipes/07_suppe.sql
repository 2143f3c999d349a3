-- Suppe (category 7)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (50, 'Kartoffelsuppe mit Würstchen', 'Eine Suppe für Kartoffeln, die schon keimen wollen.', 7, 2, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (50, 'Kartoffel', 'g', 800),
  (50, 'Karotte', '', 2),
  (50, 'Lauch', 'Stange', 1),
  (50, 'Knollensellerie', 'Knolle', 0.25),
  (50, 'Gemüsebrühe', 'l', 1),
  (50, 'Würstchen', 'Stück', 4),
  (50, 'Sahne', 'ml', 100),
  (50, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (50, 'Majoran'), (50, 'Salz'), (50, 'Pfeffer'), (50, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (50, 'Kartoffeln, Karotten und Sellerie schälen und würfeln, den Lauch in Ringe schneiden. Keime großzügig entfernen.'),
  (50, 'Das Gemüse in der Brühe etwa 25 Minuten weich kochen.'),
  (50, 'Die Hälfte der Suppe pürieren und zurück in den Topf geben, die Sahne einrühren.'),
  (50, 'Die Würstchen in Scheiben schneiden und in der Suppe erwärmen.'),
  (50, 'Mit Majoran, Salz, Pfeffer und Muskat abschmecken und mit Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (51, 'Tomatensuppe mit Brotwürfeln', 'Sehr reife Tomaten und trockenes Brot ergeben eine sämige Suppe.', 7, 0, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (51, 'Tomate', 'g', 1000),
  (51, 'Zwiebel', '', 1),
  (51, 'Knoblauch', 'Zehe', 2),
  (51, 'Gemüsebrühe', 'ml', 500),
  (51, 'Olivenöl', 'EL', 3),
  (51, 'Brot', 'Scheibe', 2),
  (51, 'Basilikum', 'etwas', 1),
  (51, 'Zucker', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (51, 'Salz'), (51, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (51, 'Zwiebel und Knoblauch hacken, die Tomaten grob schneiden.'),
  (51, 'In zwei Esslöffeln Olivenöl andünsten, Tomaten, Brühe und Zucker zugeben und 25 Minuten köcheln lassen.'),
  (51, 'Fein pürieren und mit Salz und Pfeffer abschmecken.'),
  (51, 'Das Brot würfeln und im übrigen Öl knusprig rösten. Die Suppe mit Brotwürfeln und Basilikum servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (52, 'Kürbissuppe mit Ingwer und Kokosmilch', 'Auch ein angeschnittener Kürbis hält sich so nicht mehr lange.', 7, 3, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (52, 'Kürbis', '', 1),
  (52, 'Zwiebel', '', 1),
  (52, 'Ingwer', 'cm', 3),
  (52, 'Kokosmilch', 'Dose', 1),
  (52, 'Gemüsebrühe', 'ml', 750),
  (52, 'Öl', 'EL', 2),
  (52, 'Orange', '', 1),
  (52, 'Sonnenblumenkern', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (52, 'Currypulver'), (52, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (52, 'Den Kürbis entkernen und würfeln, Zwiebel und Ingwer hacken.'),
  (52, 'Im Öl andünsten, Currypulver kurz mitrösten und mit der Brühe ablöschen.'),
  (52, 'Etwa 20 Minuten köcheln lassen, die Kokosmilch und den Saft der Orange zugeben und pürieren.'),
  (52, 'Die Kerne ohne Fett rösten und über die Suppe streuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (53, 'Brokkolisuppe mit Strunk', 'Der Strunk schmeckt genauso gut wie die Röschen.', 7, 7, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (53, 'Brokkoli', 'g', 500),
  (53, 'Kartoffel', '', 2),
  (53, 'Zwiebel', '', 1),
  (53, 'Gemüsebrühe', 'l', 1),
  (53, 'Schmand', 'EL', 3),
  (53, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (53, 'Muskatnuss'), (53, 'Salz'), (53, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (53, 'Den Strunk schälen und würfeln, die Röschen abtrennen. Kartoffeln und Zwiebel würfeln.'),
  (53, 'Zwiebel in Butter andünsten, Strunk, Kartoffeln und Brühe zugeben und 15 Minuten kochen.'),
  (53, 'Die Röschen zugeben und weitere fünf Minuten kochen.'),
  (53, 'Pürieren, den Schmand einrühren und mit Muskat, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (54, 'Linsensuppe mit Fleischwurst', 'Ein Eintopf aus dem Vorratsschrank.', 7, 5, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (54, 'Linse', 'g', 250),
  (54, 'Karotte', '', 2),
  (54, 'Kartoffel', '', 2),
  (54, 'Lauch', 'Stange', 1),
  (54, 'Fleischwurst', '', 1),
  (54, 'Gemüsebrühe', 'l', 1.5),
  (54, 'Essig', 'EL', 2),
  (54, 'Tomatenmark', 'EL', 1),
  (54, 'Lorbeerblatt', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (54, 'Majoran'), (54, 'Salz'), (54, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (54, 'Karotten, Kartoffeln und Lauch klein schneiden.'),
  (54, 'Das Tomatenmark in einem Topf anrösten, Linsen, Gemüse, Brühe und Lorbeer zugeben.'),
  (54, 'Etwa 35 Minuten köcheln lassen, bis die Linsen weich sind.'),
  (54, 'Die Wurst in Scheiben schneiden und darin erwärmen. Mit Essig, Majoran, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (55, 'Minestrone mit Nudelresten', 'Gemüsesuppe, in der die gekochten Nudeln vom Vortag landen.', 7, 8, 40, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (55, 'Nudel', 'g', 200),
  (55, 'Karotte', '', 2),
  (55, 'Zucchini', 'Stück', 1),
  (55, 'Staudensellerie', 'Stange', 2),
  (55, 'Grüne Bohne', 'g', 150),
  (55, 'Dosentomate', 'Dose', 1),
  (55, 'Gemüsebrühe', 'l', 1),
  (55, 'Parmesan', 'etwas', 1),
  (55, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (55, 'Oregano'), (55, 'Thymian'), (55, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (55, 'Das Gemüse putzen und würfeln.'),
  (55, 'Im Olivenöl andünsten, Tomaten und Brühe zugeben und 20 Minuten köcheln lassen.'),
  (55, 'Die Nudeln zugeben und nur noch erwärmen.'),
  (55, 'Mit den Kräutern und Salz abschmecken und mit Parmesan servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (56, 'Kräftige Hühnersuppe aus dem Rest vom Grillhähnchen mit Suppennudeln', 'Karkasse und Fleischreste ergeben eine klare Brühe.', 7, 0, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (56, 'Grillhähnchen', 'Stück', 0.5),
  (56, 'Karotte', '', 3),
  (56, 'Staudensellerie', 'Stange', 2),
  (56, 'Lauch', 'Stange', 1),
  (56, 'Nudel', 'g', 100),
  (56, 'Petersilie', 'Bund', 1),
  (56, 'Wasser', 'l', 2),
  (56, 'Lorbeerblatt', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (56, 'Salz'), (56, 'Pfeffer'), (56, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (56, 'Das restliche Fleisch vom Hähnchen lösen und beiseitelegen.'),
  (56, 'Die Knochen mit dem Wasser, dem Lorbeer und dem Grün vom Lauch eine Stunde leise köcheln lassen und dann durch ein Sieb gießen.'),
  (56, 'Karotten, Sellerie und Lauch in Scheiben schneiden und in der Brühe zehn Minuten garen.'),
  (56, 'Die Nudeln und das Fleisch zugeben und garen, bis die Nudeln weich sind.'),
  (56, 'Mit Salz, Pfeffer und Muskat abschmecken und mit gehackter Petersilie servieren.');

-- Salat (category 9)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (62, 'Brotsalat mit Tomaten und Gurke', 'Das Brot saugt das Dressing auf und wird wieder weich.', 9, 3, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (62, 'Brot', 'g', 250),
  (62, 'Tomate', '', 4),
  (62, 'Salatgurke', '', 1),
  (62, 'Zwiebel', '', 1),
  (62, 'Rucola', 'Handvoll', 1),
  (62, 'Basilikum', 'viel', 1),
  (62, 'Olivenöl', 'EL', 5),
  (62, 'Essig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (62, 'Salz'), (62, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (62, 'Das Brot in Würfel schneiden und in zwei Esslöffeln Olivenöl rösten.'),
  (62, 'Tomaten und Gurke würfeln, die Zwiebel in dünne Ringe schneiden.'),
  (62, 'Essig, übriges Öl, Salz und Pfeffer verrühren und mit Gemüse, Rucola und Brot mischen.'),
  (62, 'Zehn Minuten ziehen lassen und mit Basilikum bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (63, 'Nudelsalat mit Erbsen und Schinken', 'Der Partyklassiker für gekochte Nudeln.', 9, 6, 25, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (63, 'Nudel', 'g', 300),
  (63, 'Erbse', 'g', 150),
  (63, 'Kochschinken', 'g', 150),
  (63, 'Gewürzgurke', '', 3),
  (63, 'Mayonnaise', 'EL', 3),
  (63, 'Joghurt', 'g', 150),
  (63, 'Ei', '', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (63, 'Salz'), (63, 'Pfeffer'), (63, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (63, 'Die Eier hart kochen, pellen und würfeln. Die Erbsen kurz blanchieren.'),
  (63, 'Schinken und Gurken würfeln.'),
  (63, 'Mayonnaise und Joghurt mit etwas Gurkenwasser glatt rühren und würzen.'),
  (63, 'Alles mit den Nudeln mischen und eine Stunde durchziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (64, 'Reissalat mit Thunfisch, Mais und Paprika', 'Kalter Reis vom Vortag wird zum Mitnehmsalat.', 9, 0, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (64, 'Reis', 'g', 250),
  (64, 'Mais', 'Dose', 1),
  (64, 'Paprikaschote', '', 1),
  (64, 'Frühlingszwiebel', '', 2),
  (64, 'Thunfisch', 'Dose', 1),
  (64, 'Öl', 'EL', 3),
  (64, 'Essig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (64, 'Currypulver'), (64, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (64, 'Paprika würfeln, Frühlingszwiebeln in Ringe schneiden, Mais und Thunfisch abtropfen lassen.'),
  (64, 'Öl, Essig, Currypulver und Salz verrühren.'),
  (64, 'Alles mit dem Reis mischen und kühl stellen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (65, 'Linsensalat mit Feta und Karotte', 'Hält sich im Kühlschrank zwei Tage.', 9, 7, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (65, 'Linse', 'g', 200),
  (65, 'Feta', 'g', 150),
  (65, 'Karotte', '', 1),
  (65, 'Frühlingszwiebel', '', 2),
  (65, 'Petersilie', 'Bund', 1),
  (65, 'Olivenöl', 'EL', 3),
  (65, 'Essig', 'EL', 2),
  (65, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (65, 'Kreuzkümmel'), (65, 'Salz'), (65, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (65, 'Die Linsen in ungesalzenem Wasser etwa 20 Minuten bissfest kochen und abtropfen lassen.'),
  (65, 'Die Karotte raspeln, Frühlingszwiebeln und Petersilie schneiden.'),
  (65, 'Öl, Essig, Senf und Gewürze verrühren und noch warm mit den Linsen mischen.'),
  (65, 'Gemüse unterheben und den Feta darüberbröseln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (66, 'Feldsalat mit Brotwürfeln und Speck', 'Knusprige Würfel aus dem Brotende machen den Salat satt.', 9, 1, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (66, 'Feldsalat', 'g', 150),
  (66, 'Brot', 'Scheibe', 2),
  (66, 'Speck', 'g', 80),
  (66, 'Walnuss', 'g', 30),
  (66, 'Öl', 'EL', 3),
  (66, 'Essig', 'EL', 2),
  (66, 'Honig', 'TL', 1),
  (66, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (66, 'Salz'), (66, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (66, 'Den Feldsalat gründlich waschen und trocken schleudern.'),
  (66, 'Speck und Brotwürfel in einer Pfanne knusprig braten.'),
  (66, 'Aus Öl, Essig, Honig, Senf, Salz und Pfeffer ein Dressing rühren.'),
  (66, 'Salat mit dem Dressing mischen und mit Speck, Brot und Walnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (67, 'Rote-Bete-Salat mit Apfel, Fenchel, Zwiebel und gerösteten Nüssen', 'Knackig und süßsauer, gut zu Brot.', 9, 5, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (67, 'Rote Bete', 'Stück', 4),
  (67, 'Apfel', '', 1),
  (67, 'Fenchel', 'Knolle', 0.5),
  (67, 'Walnuss', 'g', 40),
  (67, 'Zwiebel', '', 0.5),
  (67, 'Essig', 'EL', 2),
  (67, 'Öl', 'EL', 2),
  (67, 'Honig', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (67, 'Kümmel'), (67, 'Salz'), (67, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (67, 'Die gekochten Roten Beten schälen und in feine Stifte schneiden, den Apfel ebenso.'),
  (67, 'Den Fenchel sehr fein hobeln, die Zwiebel würfeln.'),
  (67, 'Essig, Öl, Honig, Kümmel, Salz und Pfeffer verrühren und mit allem mischen.'),
  (67, 'Mit gerösteten Walnüssen bestreuen.');

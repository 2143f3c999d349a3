-- Partygericht (category 8)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (57, 'Überbackene Brötchen mit Schinken und Käse', 'Aus dem Brotkorb von gestern wird ein warmer Imbiss für Gäste.', 8, 6, 25, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (57, 'Brötchen', 'Stück', 6),
  (57, 'Kochschinken', 'g', 150),
  (57, 'Reibekäse', 'g', 150),
  (57, 'Schmand', 'g', 200),
  (57, 'Frühlingszwiebel', '', 2),
  (57, 'Tomate', '', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (57, 'Pfeffer'), (57, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (57, 'Den Ofen auf 200 Grad vorheizen. Die Brötchen waagerecht halbieren.'),
  (57, 'Schinken, Tomaten und Frühlingszwiebeln klein schneiden und mit Schmand und Käse verrühren.'),
  (57, 'Mit Pfeffer und Paprikapulver würzen und auf die Brötchenhälften streichen.'),
  (57, 'Etwa zwölf Minuten überbacken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (58, 'pikante Brotchips mit Kräuterquark', 'Dünne Scheiben vom alten Brot, im Ofen geröstet.', 8, 0, 25, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (58, 'Brot', 'Scheibe', 8),
  (58, 'Olivenöl', 'EL', 4),
  (58, 'Knoblauch', 'Zehe', 1),
  (58, 'Quark', 'g', 250),
  (58, 'Joghurt', 'g', 150),
  (58, 'Schnittlauch', 'Bund', 1),
  (58, 'Petersilie', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (58, 'Salz'), (58, 'Pfeffer'), (58, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (58, 'Den Ofen auf 180 Grad vorheizen. Das Brot in sehr dünne Scheiben und diese in Dreiecke schneiden.'),
  (58, 'Das Olivenöl mit dem gepressten Knoblauch, Salz und Paprikapulver verrühren und die Brotstücke damit bestreichen.'),
  (58, 'Auf einem Blech etwa zehn Minuten rösten, bis sie knusprig sind.'),
  (58, 'Quark und Joghurt mit den gehackten Kräutern verrühren und mit Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (59, 'Großes Resteblech für Gäste mit Ofenkartoffeln, Paprika, Zucchini und Würstchen, dazu zweierlei Dips aus Quark und Joghurt', 'Ein Blech für viele, in das alles Gemüse der Woche passt.', 8, 8, 60, 10, 10);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (59, 'Kartoffel', 'kg', 2.35),
  (59, 'Paprikaschote', '', 3),
  (59, 'Zucchini', 'Stück', 2),
  (59, 'Würstchen', 'Stück', 6),
  (59, 'Quark', 'g', 500),
  (59, 'Joghurt', 'g', 300),
  (59, 'Knoblauch', 'Zehe', 2),
  (59, 'Olivenöl', 'ml', 100),
  (59, 'Dill', 'Bund', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES
  (59, 'Rosmarin'), (59, 'Paprikapulver'), (59, 'Salz'), (59, 'Pfeffer'), (59, 'Cayennepfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (59, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln waschen und mit Schale in Spalten schneiden.'),
  (59, 'Mit der Hälfte des Öls, Rosmarin und Salz mischen und auf zwei Blechen 20 Minuten backen.'),
  (59, 'Paprika und Zucchini in Stücke, die Würstchen in Scheiben schneiden, mit dem übrigen Öl mischen und zu den Kartoffeln geben.'),
  (59, 'Weitere 20 Minuten backen.'),
  (59, 'Für den ersten Dip den Quark mit Knoblauch und Paprikapulver, für den zweiten den Joghurt mit Dill und Cayennepfeffer verrühren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (60, 'Wraps mit Hähnchen und Salat', 'Gerollt aus den Resten vom Grillabend.', 8, 3, 20, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (60, 'Tortilla', '', 8),
  (60, 'Grillhähnchen', 'g', 300),
  (60, 'Kopfsalat', 'Kopf', 0.5),
  (60, 'Tomate', '', 3),
  (60, 'Mais', 'Dose', 1),
  (60, 'Joghurt', 'g', 200),
  (60, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (60, 'Chiliflocken'), (60, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (60, 'Das Fleisch in Streifen zupfen, Salat und Tomaten schneiden, den Mais abtropfen lassen.'),
  (60, 'Den Joghurt mit Chili und Salz verrühren.'),
  (60, 'Die Tortillas in einer trockenen Pfanne kurz erwärmen.'),
  (60, 'Mit Joghurt bestreichen, belegen, mit Käse bestreuen, fest aufrollen und schräg halbieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (61, 'Kleine Frikadellen mit Brötchen vom Vortag', 'Fingerfood für das Buffet, warm oder kalt.', 8, 4, 30, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (61, 'Hackfleisch', 'g', 500),
  (61, 'Brötchen', 'Stück', 1),
  (61, 'Ei', '', 1),
  (61, 'Zwiebel', '', 1),
  (61, 'Senf', 'TL', 2),
  (61, 'Petersilie', 'etwas', 1),
  (61, 'Öl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (61, 'Majoran'), (61, 'Paprikapulver'), (61, 'Salz'), (61, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (61, 'Das Brötchen in Wasser einweichen und gut ausdrücken. Die Zwiebel fein würfeln.'),
  (61, 'Hackfleisch, Brötchen, Zwiebel, Ei, Senf, Petersilie und Gewürze verkneten.'),
  (61, 'Walnussgroße Bällchen formen und im Öl rundum etwa acht Minuten braten.');

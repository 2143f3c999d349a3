-- Frühstück (category 1)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1, 'Arme Ritter mit Apfelkompott', 'Altbackenes Brot wird zum süßen Frühstück.', 1, 1, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1, 'Brot', 'Scheibe', 4),
  (1, 'Ei', '', 2),
  (1, 'Milch', 'ml', 150),
  (1, 'Apfel', '', 2),
  (1, 'Zucker', 'EL', 2),
  (1, 'Butter', 'EL', 1),
  (1, 'Zitrone', '', 0.25);
INSERT INTO recipe_spice (recipe, spice) VALUES (1, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1, 'Die Äpfel schälen, entkernen und würfeln. Mit einem Esslöffel Zucker, dem Saft der Zitrone und einem Schluck Wasser zugedeckt weich dünsten.'),
  (1, 'Eier, Milch und den übrigen Zucker in einem tiefen Teller verquirlen.'),
  (1, 'Die Brotscheiben darin von beiden Seiten einweichen, bis sie sich vollgesogen haben.'),
  (1, 'Die Butter in einer Pfanne erhitzen und die Scheiben bei mittlerer Hitze von beiden Seiten goldbraun braten.'),
  (1, 'Mit Zimt bestäuben und mit dem warmen Kompott servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2, 'Bauernfrühstück mit Pellkartoffeln vom Vortag', 'Deftig in den Tag: Kartoffeln, Speck und Ei aus einer Pfanne.', 1, 2, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2, 'Pellkartoffel', '', 6),
  (2, 'Zwiebel', '', 1),
  (2, 'Speck', 'g', 100),
  (2, 'Ei', '', 4),
  (2, 'Milch', 'ein Schuss', 1),
  (2, 'Schnittlauch', 'etwas', 1),
  (2, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (2, 'Salz'), (2, 'Pfeffer'), (2, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2, 'Die Kartoffeln pellen und in Scheiben schneiden, die Zwiebel fein würfeln.'),
  (2, 'Das Öl in einer großen Pfanne erhitzen und den Speck darin auslassen. Die Zwiebel zugeben und glasig dünsten.'),
  (2, 'Die Kartoffelscheiben zugeben und unter gelegentlichem Wenden knusprig braten.'),
  (2, 'Die Eier mit der Milch, Salz, Pfeffer und Paprikapulver verquirlen, über die Kartoffeln gießen und bei kleiner Hitze stocken lassen.'),
  (2, 'Mit Schnittlauchröllchen bestreuen und gleich aus der Pfanne essen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (3, 'Haferflocken über Nacht mit Banane', 'Am Abend angerührt, am Morgen fertig: gut für braune Bananen.', 1, 0, 10, 1, 1);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (3, 'Haferflocke', 'g', 50),
  (3, 'Milch', 'ml', 150),
  (3, 'Joghurt', 'EL', 2),
  (3, 'Banane', '', 1),
  (3, 'Honig', 'TL', 1),
  (3, 'Walnuss', 'einige', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (3, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (3, 'Haferflocken, Milch und Joghurt in einem Glas mit Deckel verrühren.'),
  (3, 'Die Banane mit einer Gabel zerdrücken, mit Honig und Zimt unterrühren.'),
  (3, 'Zugedeckt über Nacht in den Kühlschrank stellen.'),
  (3, 'Am Morgen die Walnüsse hacken und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (4, 'Rührei mit Brötchenwürfeln und Tomaten', 'Die Brötchen von gestern werden in Butter knusprig.', 1, 6, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (4, 'Brötchen', 'Stück', 2),
  (4, 'Ei', '', 4),
  (4, 'Tomate', '', 2),
  (4, 'Butter', 'EL', 1),
  (4, 'Milch', 'EL', 2),
  (4, 'Schnittlauch', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (4, 'Salz'), (4, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (4, 'Die Brötchen in kleine Würfel schneiden, die Tomaten würfeln.'),
  (4, 'Die Butter in einer Pfanne schmelzen und die Brötchenwürfel darin rundum rösten.'),
  (4, 'Die Eier mit der Milch, Salz und Pfeffer verquirlen und über die Würfel gießen.'),
  (4, 'Bei kleiner Hitze langsam stocken lassen und dabei vom Rand zur Mitte schieben.'),
  (4, 'Die Tomaten unterheben und mit Schnittlauch bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (5, 'Bananen-Pfannkuchen mit Heidelbeeren', 'Ohne Mehl, nur mit Haferflocken und reifen Bananen.', 1, 1, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (5, 'Banane', '', 2),
  (5, 'Ei', '', 3),
  (5, 'Haferflocke', 'g', 60),
  (5, 'Öl', 'TL', 2),
  (5, 'Heidelbeere', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (5, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (5, 'Die Bananen zerdrücken und mit Eiern, Haferflocken und einer Prise Zimt zu einem dicken Teig verrühren.'),
  (5, 'Den Teig zehn Minuten quellen lassen.'),
  (5, 'Wenig Öl in einer Pfanne erhitzen und kleine Pfannkuchen von jeder Seite etwa zwei Minuten backen.'),
  (5, 'Mit den Heidelbeeren servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (6, 'Joghurt-Müsli mit Obstresten', 'Was in der Obstschale weich wird, kommt ins Müsli.', 1, 0, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (6, 'Joghurt', 'g', 300),
  (6, 'Müsli', 'g', 80),
  (6, 'Apfel', '', 1),
  (6, 'Birne', '', 1),
  (6, 'Weintraube', 'Handvoll', 1),
  (6, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (6, 'Apfel und Birne waschen, braune Stellen großzügig wegschneiden und das Obst würfeln. Die Trauben halbieren.'),
  (6, 'Den Joghurt mit dem Honig glatt rühren und auf zwei Schalen verteilen.'),
  (6, 'Obst und Müsli darauf verteilen und sofort essen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (7, 'Eier in Tomaten-Paprika-Sauce mit Brot', 'Eier pochiert in würziger Sauce, dazu Brot zum Tunken.', 1, 3, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (7, 'Ei', '', 4),
  (7, 'Dosentomate', 'Dose', 1),
  (7, 'Paprikaschote', '', 1),
  (7, 'Zwiebel', '', 1),
  (7, 'Knoblauch', 'Zehe', 2),
  (7, 'Olivenöl', 'EL', 2),
  (7, 'Brot', 'Scheibe', 4),
  (7, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (7, 'Kreuzkümmel'), (7, 'Paprikapulver'), (7, 'Chiliflocken'), (7, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (7, 'Zwiebel und Knoblauch fein würfeln, die Paprika in Streifen schneiden.'),
  (7, 'Das Olivenöl in einer Pfanne erhitzen, Zwiebel, Knoblauch und Paprika darin weich dünsten.'),
  (7, 'Die Tomaten und die Gewürze zugeben und zehn Minuten einköcheln lassen.'),
  (7, 'Mit einem Löffel vier Mulden in die Sauce drücken, die Eier hineingleiten lassen und zugedeckt stocken lassen, bis das Eiweiß fest ist.'),
  (7, 'Mit gehackter Petersilie bestreuen und mit geröstetem Brot servieren.');

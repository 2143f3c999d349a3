-- Süßspeise (category 5), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1501, 'Schoko-Brotpudding mit Orange', 'Altbackene Brötchen in Schokoladenmilch, mit Orangenschale.', 5, 10, 55, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1501, 'Brötchen', 'Stück', 4),
  (1501, 'Milch', 'ml', 400),
  (1501, 'Ei', '', 3),
  (1501, 'Zucker', 'g', 50),
  (1501, 'Schokolade', 'g', 80),
  (1501, 'Orange', '', 1),
  (1501, 'Butter', 'EL', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1501, 'Den Ofen auf 180 Grad vorheizen und eine Form mit Butter einfetten.'),
  (1501, 'Die Brötchen würfeln und in die Form geben.'),
  (1501, 'Die Milch erwärmen und die gehackte Schokolade darin schmelzen. Eier, Zucker, abgeriebene Orangenschale und Saft unterrühren.'),
  (1501, 'Über die Brötchen gießen und 15 Minuten ziehen lassen.'),
  (1501, '35 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1502, 'Milchreisauflauf mit Äpfeln', 'Milchreis vom Vortag wird mit Ei und Äpfeln im Ofen gebacken.', 5, 16, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1502, 'Reis', 'g', 400),
  (1502, 'Milch', 'ml', 100),
  (1502, 'Ei', '', 2),
  (1502, 'Apfel', '', 2),
  (1502, 'Zucker', 'EL', 3),
  (1502, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1502, 'Zimt'), (1502, 'Vanille');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1502, 'Den Ofen auf 180 Grad vorheizen und eine Form mit Butter einfetten.'),
  (1502, 'Die Eier trennen. Den gekochten Milchreis mit Milch, Eigelb, Zucker und Vanille verrühren.'),
  (1502, 'Die Äpfel schälen, würfeln und unterheben. Das Eiweiß steif schlagen und unterziehen.'),
  (1502, 'In die Form füllen, mit Zimt bestreuen und 35 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1503, 'Bratäpfel mit Walnüssen und Rosinen', 'Für Äpfel, die im Winterlager schrumpelig geworden sind.', 5, 15, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1503, 'Apfel', '', 4),
  (1503, 'Walnuss', 'g', 40),
  (1503, 'Rosine', 'g', 40),
  (1503, 'Honig', 'EL', 2),
  (1503, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1503, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1503, 'Den Ofen auf 180 Grad vorheizen. Die Äpfel waschen und das Kerngehäuse mit einem Apfelausstecher entfernen.'),
  (1503, 'Walnüsse hacken und mit Rosinen, Honig und Zimt mischen.'),
  (1503, 'Die Äpfel in eine gefettete Form setzen und mit der Nussmischung füllen. Je ein Stückchen Butter daraufsetzen.'),
  (1503, '25 Minuten backen, bis die Äpfel weich sind.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1504, 'Gebratene Bananen mit Zimt und Joghurt', 'Braune Bananen karamellisieren in der Pfanne am besten.', 5, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1504, 'Banane', '', 2),
  (1504, 'Butter', 'EL', 1),
  (1504, 'Zucker', 'EL', 1),
  (1504, 'Joghurt', 'g', 200),
  (1504, 'Erdnuss', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1504, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1504, 'Die Bananen schälen und längs halbieren.'),
  (1504, 'Die Butter mit dem Zucker in einer Pfanne schmelzen und die Bananen darin von beiden Seiten braten, bis sie goldbraun sind.'),
  (1504, 'Mit Zimt bestreuen und mit Joghurt und gehackten Erdnüssen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1505, 'Rhabarber-Erdbeer-Grütze mit Vanillesauce', 'Säuerlich und süß, mit selbst gekochter Sauce.', 5, 14, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1505, 'Rhabarber', 'g', 300),
  (1505, 'Erdbeere', 'g', 300),
  (1505, 'Zucker', 'g', 100),
  (1505, 'Speisestärke', 'EL', 3),
  (1505, 'Milch', 'ml', 400),
  (1505, 'Vanillezucker', 'Packung', 1),
  (1505, 'Ei', '', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1505, 'Den Rhabarber in Stücke schneiden und mit 70 g Zucker und 200 ml Wasser fünf Minuten köcheln lassen. Die Erdbeeren halbieren und zugeben.'),
  (1505, 'Zwei Esslöffel Stärke mit etwas Wasser anrühren, einrühren und aufkochen lassen. In Schalen füllen und abkühlen lassen.'),
  (1505, 'Für die Sauce 100 ml Milch mit der übrigen Stärke, dem Eigelb, Vanillezucker und dem übrigen Zucker verrühren.'),
  (1505, 'Die übrige Milch aufkochen, die angerührte Mischung einrühren und unter Rühren kurz aufkochen. Zur Grütze reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1506, 'Rührkuchen-Trifle mit Himbeeren', 'Trocken gewordener Kuchen saugt sich mit Saft und Creme voll.', 5, 13, 20, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1506, 'Rührkuchen', 'g', 300),
  (1506, 'Himbeere', 'g', 250),
  (1506, 'Quark', 'g', 250),
  (1506, 'Joghurt', 'g', 200),
  (1506, 'Zucker', 'EL', 3),
  (1506, 'Orangensaft', 'ml', 100),
  (1506, 'Vanillezucker', 'Packung', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1506, 'Den Kuchen in Würfel schneiden.'),
  (1506, 'Quark, Joghurt, Zucker und Vanillezucker glatt rühren.'),
  (1506, 'Eine Lage Kuchen in eine Glasschüssel geben und mit etwas Orangensaft beträufeln.'),
  (1506, 'Himbeeren und Creme daraufgeben und die Schichten wiederholen. Mit Himbeeren abschließen.'),
  (1506, 'Mindestens eine Stunde kalt stellen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1507, 'Quarkkeulchen mit Apfelmus', 'Aus Pellkartoffeln und Quark, wie man sie in Sachsen brät.', 5, 17, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1507, 'Pellkartoffel', '', 5),
  (1507, 'Quark', 'g', 250),
  (1507, 'Mehl', 'g', 100),
  (1507, 'Ei', '', 1),
  (1507, 'Zucker', 'EL', 2),
  (1507, 'Rosine', 'g', 40),
  (1507, 'Butter', 'EL', 2),
  (1507, 'Apfel', '', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1507, 'Zimt'), (1507, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1507, 'Die Äpfel schälen, würfeln und mit etwas Wasser zu Mus kochen.'),
  (1507, 'Die Kartoffeln pellen und fein reiben.'),
  (1507, 'Kartoffeln, Quark, Mehl, Ei, Zucker, Rosinen und eine Prise Salz zu einem Teig verkneten.'),
  (1507, 'Kleine flache Küchlein formen und in der Butter von beiden Seiten goldbraun braten.'),
  (1507, 'Mit Zimt bestreuen und mit dem Apfelmus servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1508, 'Schokoladenpudding aus Milch und Kakao', 'Ohne Tüte: für den Liter Milch, der bald abläuft.', 5, 12, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1508, 'Milch', 'ml', 500),
  (1508, 'Speisestärke', 'EL', 4),
  (1508, 'Kakaopulver', 'EL', 2),
  (1508, 'Schokolade', 'g', 50),
  (1508, 'Zucker', 'EL', 3);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1508, '100 ml Milch mit Speisestärke, Kakao und Zucker glatt rühren.'),
  (1508, 'Die übrige Milch aufkochen, die Schokolade darin schmelzen.'),
  (1508, 'Die angerührte Stärke einrühren und unter ständigem Rühren eine Minute kochen lassen.'),
  (1508, 'In Schälchen füllen und kalt stellen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1509, 'Pflaumenkompott mit Zimt und Joghurt', 'Reife Pflaumen, die keiner mehr essen will, werden zum warmen Kompott.', 5, 15, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1509, 'Pflaume', 'g', 500),
  (1509, 'Zucker', 'EL', 3),
  (1509, 'Joghurt', 'g', 300),
  (1509, 'Orangensaft', 'ml', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1509, 'Zimt'), (1509, 'Nelken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1509, 'Die Pflaumen waschen, entsteinen und halbieren.'),
  (1509, 'Mit Zucker, Orangensaft, Zimt und einer Nelke aufkochen und zehn Minuten köcheln lassen.'),
  (1509, 'Die Nelke entfernen und das Kompott lauwarm auf dem Joghurt servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1510, 'Erdbeer-Quark-Creme mit Keksbröseln', 'Weiche Erdbeeren und die letzten Kekse aus der Dose.', 5, 14, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1510, 'Erdbeere', 'g', 300),
  (1510, 'Quark', 'g', 250),
  (1510, 'Joghurt', 'g', 150),
  (1510, 'Keks', 'g', 80),
  (1510, 'Zucker', 'EL', 2),
  (1510, 'Vanillezucker', 'Packung', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1510, 'Die Erdbeeren waschen und klein schneiden, die Hälfte mit dem Zucker zerdrücken.'),
  (1510, 'Quark, Joghurt, Vanillezucker und die zerdrückten Erdbeeren verrühren.'),
  (1510, 'Die Kekse in einem Beutel zerbröseln.'),
  (1510, 'Creme, Erdbeerstücke und Brösel in Gläser schichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1511, 'Pochierte Birnen mit Schokoladensauce', 'Harte oder fleckige Birnen werden in Zuckerwasser zart.', 5, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1511, 'Birne', '', 4),
  (1511, 'Zucker', 'g', 80),
  (1511, 'Schokolade', 'g', 100),
  (1511, 'Sahne', 'ml', 100),
  (1511, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1511, 'Zimt'), (1511, 'Vanille');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1511, 'Die Birnen schälen, halbieren und das Kerngehäuse entfernen.'),
  (1511, '500 ml Wasser mit Zucker, Zitronensaft, Zimt und Vanille aufkochen und die Birnen darin 15 Minuten sanft garen.'),
  (1511, 'Die Sahne erhitzen und die gehackte Schokolade darin schmelzen.'),
  (1511, 'Die Birnen abtropfen lassen und mit der warmen Sauce servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1512, 'Mango-Joghurt-Creme mit Limette', 'Eine überreife Mango ist genau richtig.', 5, 12, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1512, 'Mango', '', 1),
  (1512, 'Joghurt', 'g', 250),
  (1512, 'Limette', '', 0.5),
  (1512, 'Honig', 'TL', 2),
  (1512, 'Minze', 'etwas', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1512, 'Die Mango schälen und das Fruchtfleisch vom Kern schneiden.'),
  (1512, 'Die Hälfte mit Joghurt, Limettensaft und Honig pürieren.'),
  (1512, 'Die übrige Mango würfeln, mit der Creme in Gläser schichten und mit Minze garnieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1513, 'Kirschenmichel aus altbackenen Brötchen', 'Der Auflauf aus Omas Küche, für Brötchen und Kirschen.', 5, 10, 60, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1513, 'Brötchen', 'Stück', 5),
  (1513, 'Milch', 'ml', 400),
  (1513, 'Ei', '', 3),
  (1513, 'Zucker', 'g', 80),
  (1513, 'Kirsche', 'g', 400),
  (1513, 'Butter', 'g', 60),
  (1513, 'Mandel', 'g', 40);
INSERT INTO recipe_spice (recipe, spice) VALUES (1513, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1513, 'Die Brötchen in Scheiben schneiden, mit der warmen Milch übergießen und 15 Minuten einweichen.'),
  (1513, 'Den Ofen auf 180 Grad vorheizen. Butter, Zucker und Eigelb schaumig rühren und unter die Brötchen mischen.'),
  (1513, 'Die Kirschen entsteinen und mit den gehackten Mandeln und Zimt unterheben.'),
  (1513, 'Das Eiweiß steif schlagen und locker unterziehen.'),
  (1513, 'In eine gefettete Form füllen und 40 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1514, 'Obstspieße mit Schokoladendip', 'Bunte Spieße aus der Obstschale, zum Eintunken.', 5, 16, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1514, 'Apfel', '', 1),
  (1514, 'Banane', '', 1),
  (1514, 'Kiwi', '', 2),
  (1514, 'Weintraube', 'g', 150),
  (1514, 'Schokolade', 'g', 100),
  (1514, 'Sahne', 'ml', 80),
  (1514, 'Zitrone', '', 0.5);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1514, 'Das Obst in mundgerechte Stücke schneiden und Apfel und Banane mit Zitronensaft beträufeln.'),
  (1514, 'Die Stücke abwechselnd auf kurze Spieße stecken.'),
  (1514, 'Die Sahne erhitzen und die gehackte Schokolade darin schmelzen.'),
  (1514, 'Die Spieße mit dem warmen Dip servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1515, 'Pfirsich-Crumble mit Haferflocken', 'Weiche Pfirsiche unter einer knusprigen Streuseldecke.', 5, 11, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1515, 'Pfirsich', '', 5),
  (1515, 'Haferflocke', 'g', 80),
  (1515, 'Mehl', 'g', 60),
  (1515, 'Butter', 'g', 80),
  (1515, 'Zucker', 'g', 60);
INSERT INTO recipe_spice (recipe, spice) VALUES (1515, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1515, 'Den Ofen auf 190 Grad vorheizen. Die Pfirsiche entsteinen, in Spalten schneiden und in eine Form legen.'),
  (1515, 'Haferflocken, Mehl, Zucker und Zimt mischen, die kalte Butter in Stücken zugeben und zu Streuseln verreiben.'),
  (1515, 'Die Streusel über das Obst verteilen.'),
  (1515, '25 Minuten backen, bis die Streusel goldbraun sind.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1516, 'Schokoladen-Keks-Kuchen ohne Backen', 'Zerbrochene Kekse werden mit Schokolade zu Schnitten.', 5, 17, 20, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1516, 'Keks', 'g', 200),
  (1516, 'Schokolade', 'g', 200),
  (1516, 'Butter', 'g', 80),
  (1516, 'Sahne', 'ml', 100),
  (1516, 'Haselnuss', 'g', 50);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1516, 'Eine kleine Kastenform mit Backpapier auslegen.'),
  (1516, 'Schokolade, Butter und Sahne bei kleiner Hitze schmelzen.'),
  (1516, 'Die Kekse in Stücke brechen, die Haselnüsse hacken und beides unter die Schokolade mischen.'),
  (1516, 'In die Form drücken und mindestens drei Stunden kalt stellen. In Scheiben schneiden.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1517, 'Croissant-Auflauf mit Äpfeln', 'Altbackene Croissants in Vanillemilch, mit Äpfeln gebacken.', 5, 16, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1517, 'Croissant', '', 4),
  (1517, 'Apfel', '', 2),
  (1517, 'Ei', '', 2),
  (1517, 'Milch', 'ml', 300),
  (1517, 'Zucker', 'EL', 3),
  (1517, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1517, 'Vanille'), (1517, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1517, 'Den Ofen auf 180 Grad vorheizen und eine Form mit Butter einfetten.'),
  (1517, 'Die Croissants in Stücke reißen, die Äpfel in dünne Spalten schneiden und beides in der Form verteilen.'),
  (1517, 'Eier, Milch, Zucker und Vanille verquirlen und darübergießen.'),
  (1517, 'Mit Zimt bestreuen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1518, 'Arme Ritter aus Rührkuchen mit Kirschen', 'Trockener Kuchen wird in Eiermilch gewendet und gebraten.', 5, 10, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1518, 'Rührkuchen', 'Scheibe', 8),
  (1518, 'Ei', '', 2),
  (1518, 'Milch', 'ml', 150),
  (1518, 'Butter', 'EL', 2),
  (1518, 'Kirsche', 'g', 300),
  (1518, 'Zucker', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1518, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1518, 'Die Kirschen entsteinen und mit dem Zucker fünf Minuten köcheln lassen.'),
  (1518, 'Eier und Milch verquirlen.'),
  (1518, 'Die Kuchenscheiben kurz darin wenden und in der Butter von beiden Seiten goldbraun braten.'),
  (1518, 'Mit Zimt bestreuen und mit den warmen Kirschen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1519, 'Apfel-Keks-Crumble im Glas', 'Gedünstete Äpfel mit Keksbröseln und Joghurt geschichtet.', 5, 15, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1519, 'Apfel', '', 3),
  (1519, 'Keks', 'g', 100),
  (1519, 'Butter', 'EL', 2),
  (1519, 'Joghurt', 'g', 250),
  (1519, 'Zucker', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1519, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1519, 'Die Äpfel schälen, würfeln und mit Zucker, Zimt und einem Schluck Wasser weich dünsten.'),
  (1519, 'Die Kekse zerbröseln und in der Butter kurz rösten.'),
  (1519, 'Äpfel, Joghurt und Brösel in Gläser schichten.');

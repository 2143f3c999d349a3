-- Beilage (category 4), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1401, 'Rosmarinkartoffeln aus dem Ofen', 'Kleine Kartoffeln mit Schale, knusprig geröstet.', 4, 15, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1401, 'Kartoffel', 'g', 800),
  (1401, 'Olivenöl', 'EL', 3),
  (1401, 'Knoblauch', 'Zehe', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1401, 'Rosmarin'), (1401, 'Salz'), (1401, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1401, 'Den Ofen auf 220 Grad vorheizen. Die Kartoffeln gründlich waschen und halbieren oder vierteln.'),
  (1401, 'Mit Öl, Rosmarin, Salz und Pfeffer mischen und auf einem Blech verteilen.'),
  (1401, '35 Minuten rösten, nach der Hälfte der Zeit wenden. Die angedrückten Knoblauchzehen die letzten zehn Minuten mitrösten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1402, 'Herzoginkartoffeln aus Kartoffelpüree', 'Der Rest Püree, mit Eigelb verfeinert und gespritzt.', 4, 16, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1402, 'Kartoffelpüree', 'g', 500),
  (1402, 'Ei', '', 1),
  (1402, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1402, 'Salz'), (1402, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1402, 'Den Ofen auf 200 Grad vorheizen und ein Blech mit Backpapier belegen.'),
  (1402, 'Das Ei trennen. Das Püree mit dem Eigelb und der weichen Butter glatt rühren und mit Salz und Muskat abschmecken.'),
  (1402, 'Mit einem Spritzbeutel mit Sterntülle kleine Tuffs auf das Blech spritzen.'),
  (1402, 'Mit dem verquirlten Eiweiß bestreichen und 20 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1403, 'Rotkohl mit Orange und Zimt', 'Ein halber Rotkohl, weihnachtlich gewürzt.', 4, 10, 50, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1403, 'Rotkohl', 'Kopf', 0.5),
  (1403, 'Orange', '', 2),
  (1403, 'Zwiebel', '', 1),
  (1403, 'Essig', 'EL', 2),
  (1403, 'Zucker', 'EL', 1),
  (1403, 'Butter', 'EL', 2),
  (1403, 'Lorbeerblatt', 'Blatt', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1403, 'Zimt'), (1403, 'Nelken'), (1403, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1403, 'Den Rotkohl fein hobeln, die Zwiebel würfeln. Von einer Orange die Schale abreiben, beide auspressen.'),
  (1403, 'Die Zwiebel in der Butter andünsten, den Zucker darin karamellisieren lassen.'),
  (1403, 'Rotkohl, Orangensaft und -schale, Essig, Lorbeer, Zimt und Nelken zugeben.'),
  (1403, 'Zugedeckt bei kleiner Hitze 40 Minuten schmoren und mit Salz abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1404, 'Rahmwirsing', 'Ein Viertel Wirsing wird in Sahne mild und cremig.', 4, 16, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1404, 'Wirsing', 'Kopf', 0.5),
  (1404, 'Zwiebel', '', 1),
  (1404, 'Sahne', 'ml', 150),
  (1404, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1404, 'Salz'), (1404, 'Pfeffer'), (1404, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1404, 'Den Wirsing in feine Streifen schneiden, die Zwiebel würfeln.'),
  (1404, 'Die Zwiebel in der Butter andünsten, den Wirsing zugeben und unter Rühren zusammenfallen lassen.'),
  (1404, 'Die Sahne angießen und zugedeckt zehn Minuten garen.'),
  (1404, 'Mit Salz, Pfeffer und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1405, 'Grüne Bohnen im Speckmantel', 'Kleine Bündel für den Sonntagsbraten.', 4, 14, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1405, 'Grüne Bohne', 'g', 400),
  (1405, 'Speck', 'Scheibe', 8),
  (1405, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1405, 'Salz'), (1405, 'Pfeffer'), (1405, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1405, 'Die Bohnen putzen und in Salzwasser acht Minuten garen, kalt abschrecken.'),
  (1405, 'Je sechs bis acht Bohnen mit einer Scheibe Speck umwickeln.'),
  (1405, 'Die Bündel in der Butter rundum braten, bis der Speck knusprig ist. Mit Pfeffer und Thymian würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1406, 'Gebratener Spinat mit Knoblauch und Zitrone', 'In fünf Minuten fertig, für jeden Rest Spinat.', 4, 12, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1406, 'Spinat', 'g', 300),
  (1406, 'Knoblauch', 'Zehe', 2),
  (1406, 'Olivenöl', 'EL', 2),
  (1406, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1406, 'Salz'), (1406, 'Pfeffer'), (1406, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1406, 'Den Spinat waschen und gut abtropfen lassen, den Knoblauch in Scheiben schneiden.'),
  (1406, 'Das Öl erhitzen und den Knoblauch darin hell anbraten.'),
  (1406, 'Den Spinat zugeben und unter Wenden zusammenfallen lassen.'),
  (1406, 'Mit Zitronensaft, Salz, Pfeffer und Chiliflocken abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1407, 'Glasierte Honigkarotten', 'Auch für Karotten, die nicht mehr ganz knackig sind.', 4, 14, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1407, 'Karotte', '', 6),
  (1407, 'Butter', 'EL', 2),
  (1407, 'Honig', 'EL', 1),
  (1407, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1407, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1407, 'Die Karotten schälen und schräg in Scheiben schneiden.'),
  (1407, 'Mit der Butter, dem Honig, einer Prise Salz und 100 ml Wasser in eine Pfanne geben.'),
  (1407, 'Zugedeckt zehn Minuten garen, dann offen weiterkochen, bis die Flüssigkeit zu einer glänzenden Glasur eingekocht ist.'),
  (1407, 'Mit gehackter Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1408, 'Brezelknödel', 'Harte Laugenbrezeln geben den Knödeln einen kräftigen Geschmack.', 4, 13, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1408, 'Laugenbrezel', '', 4),
  (1408, 'Milch', 'ml', 250),
  (1408, 'Ei', '', 2),
  (1408, 'Zwiebel', '', 1),
  (1408, 'Petersilie', 'Bund', 0.5),
  (1408, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1408, 'Salz'), (1408, 'Pfeffer'), (1408, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1408, 'Die Brezeln in kleine Würfel schneiden. Die Milch erwärmen, darübergießen und 15 Minuten ziehen lassen.'),
  (1408, 'Die Zwiebel würfeln und in der Butter glasig dünsten.'),
  (1408, 'Zwiebel, Eier und gehackte Petersilie zu den Brezeln geben, würzen und verkneten.'),
  (1408, 'Mit nassen Händen acht Knödel formen und in siedendem Salzwasser 20 Minuten garen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1409, 'Gemüsereis mit Erbsen und Mais', 'Reis vom Vortag wird mit Gemüse zur bunten Beilage.', 4, 12, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1409, 'Reis', 'g', 400),
  (1409, 'Erbse', 'g', 100),
  (1409, 'Mais', 'Dose', 0.5),
  (1409, 'Paprikaschote', '', 1),
  (1409, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1409, 'Salz'), (1409, 'Pfeffer'), (1409, 'Kurkuma');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1409, 'Die Paprika klein würfeln.'),
  (1409, 'Die Butter erhitzen, Paprika und Erbsen drei Minuten andünsten.'),
  (1409, 'Reis und Mais zugeben und unter Rühren heiß werden lassen. Mit Kurkuma, Salz und Pfeffer würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1410, 'Süßkartoffel-Spalten mit Joghurtdip', 'Aus dem Ofen, außen knusprig und innen weich.', 4, 16, 35, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1410, 'Süßkartoffel', '', 2),
  (1410, 'Öl', 'EL', 2),
  (1410, 'Joghurt', 'g', 150),
  (1410, 'Knoblauch', 'Zehe', 1),
  (1410, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1410, 'Paprikapulver'), (1410, 'Salz'), (1410, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1410, 'Den Ofen auf 220 Grad vorheizen. Die Süßkartoffeln waschen und mit Schale in Spalten schneiden.'),
  (1410, 'Mit Öl, Paprikapulver und Salz mischen und nebeneinander auf ein Blech legen.'),
  (1410, '25 Minuten backen, nach der Hälfte der Zeit wenden.'),
  (1410, 'Den Joghurt mit Knoblauch, Schnittlauch, Salz und Pfeffer verrühren und dazu reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1411, 'Rahmkohlrabi mit Karotten', 'Zart und mild, für Kohlrabi samt seinen Blättern.', 4, 16, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1411, 'Kohlrabi', '', 2),
  (1411, 'Karotte', '', 2),
  (1411, 'Sahne', 'ml', 100),
  (1411, 'Butter', 'EL', 1),
  (1411, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1411, 'Salz'), (1411, 'Pfeffer'), (1411, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1411, 'Kohlrabi und Karotten schälen und in Stifte schneiden. Die zarten Kohlrabiblätter fein hacken.'),
  (1411, 'Das Gemüse in der Butter andünsten, einen Schluck Wasser zugeben und zugedeckt zehn Minuten garen.'),
  (1411, 'Sahne und Blätter zugeben und kurz einkochen lassen.'),
  (1411, 'Mit Muskat, Salz und Pfeffer abschmecken und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1412, 'Weinsauerkraut mit Apfel', 'Mild geschmort, zu Würstchen, Kassler oder Kartoffelpüree.', 4, 17, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1412, 'Sauerkraut', 'g', 500),
  (1412, 'Apfel', '', 1),
  (1412, 'Zwiebel', '', 1),
  (1412, 'Weißwein', 'ml', 100),
  (1412, 'Lorbeerblatt', 'Blatt', 1),
  (1412, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1412, 'Kümmel'), (1412, 'Salz'), (1412, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1412, 'Die Zwiebel würfeln, den Apfel schälen und in kleine Stücke schneiden.'),
  (1412, 'Die Zwiebel in der Butter andünsten, Sauerkraut und Apfel zugeben.'),
  (1412, 'Wein, Lorbeer und Kümmel zugeben und zugedeckt 25 Minuten schmoren.'),
  (1412, 'Mit Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1413, 'Brokkoli mit Mandelbutter', 'Knackig gegart und mit gerösteten Mandeln.', 4, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1413, 'Brokkoli', 'Kopf', 1),
  (1413, 'Butter', 'EL', 2),
  (1413, 'Mandel', 'g', 30),
  (1413, 'Zitrone', '', 0.25);
INSERT INTO recipe_spice (recipe, spice) VALUES (1413, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1413, 'Den Brokkoli in Röschen teilen und in Salzwasser vier Minuten garen.'),
  (1413, 'Die Mandeln hacken und in der Butter goldbraun rösten.'),
  (1413, 'Den Brokkoli abgießen, in der Mandelbutter schwenken und mit Zitronensaft beträufeln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1414, 'Bulgur-Pilaw mit Tomate', 'Die türkische Beilage, schnell und sättigend.', 4, 12, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1414, 'Bulgur', 'g', 200),
  (1414, 'Zwiebel', '', 1),
  (1414, 'Tomatenmark', 'EL', 1),
  (1414, 'Butter', 'EL', 2),
  (1414, 'Gemüsebrühe', 'ml', 400);
INSERT INTO recipe_spice (recipe, spice) VALUES (1414, 'Paprikapulver'), (1414, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1414, 'Die Zwiebel fein würfeln und in der Butter glasig dünsten.'),
  (1414, 'Tomatenmark und Paprikapulver einrühren und kurz anrösten.'),
  (1414, 'Den Bulgur zugeben, mit der Brühe aufgießen und aufkochen.'),
  (1414, 'Zugedeckt bei kleinster Hitze 15 Minuten quellen lassen und mit einer Gabel auflockern.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1415, 'Blumenkohl-Käse-Gratin', 'Ein Blumenkohl in Käsesauce, goldbraun überbacken.', 4, 17, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1415, 'Blumenkohl', 'Kopf', 1),
  (1415, 'Milch', 'ml', 300),
  (1415, 'Butter', 'EL', 2),
  (1415, 'Mehl', 'EL', 2),
  (1415, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1415, 'Salz'), (1415, 'Pfeffer'), (1415, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1415, 'Den Ofen auf 200 Grad vorheizen. Den Blumenkohl in Röschen teilen und acht Minuten in Salzwasser vorgaren.'),
  (1415, 'Die Butter schmelzen, das Mehl einrühren und nach und nach die Milch zugeben. Unter Rühren aufkochen.'),
  (1415, 'Die Hälfte des Käses in der Sauce schmelzen und würzen.'),
  (1415, 'Den Blumenkohl in eine Form geben, die Sauce darübergießen, mit dem übrigen Käse bestreuen und 20 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1416, 'Schmorgurken mit Dill', 'Gurken, die zu groß geworden sind, werden warm zum Gemüse.', 4, 17, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1416, 'Salatgurke', '', 2),
  (1416, 'Zwiebel', '', 1),
  (1416, 'Schmand', 'EL', 3),
  (1416, 'Dill', 'Bund', 0.5),
  (1416, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1416, 'Salz'), (1416, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1416, 'Die Gurken schälen, längs halbieren, die Kerne herauskratzen und in Stücke schneiden.'),
  (1416, 'Die Zwiebel würfeln und in der Butter andünsten, die Gurken zugeben.'),
  (1416, 'Zugedeckt zehn Minuten schmoren.'),
  (1416, 'Schmand und gehackten Dill unterrühren und abschmecken.');

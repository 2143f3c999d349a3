-- Hauptgericht (category 3), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1301, 'Himmel und Erde mit Bratwurst', 'Kartoffelpüree vom Vortag mit Apfelmus und Röstzwiebeln, wie im Rheinland.', 3, 10, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1301, 'Kartoffelpüree', 'g', 600),
  (1301, 'Apfel', '', 3),
  (1301, 'Zwiebel', '', 2),
  (1301, 'Bratwurst', 'Stück', 4),
  (1301, 'Butter', 'EL', 2),
  (1301, 'Zucker', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1301, 'Salz'), (1301, 'Pfeffer'), (1301, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1301, 'Die Äpfel schälen, würfeln und mit dem Zucker und einem Schluck Wasser zu grobem Mus kochen.'),
  (1301, 'Die Zwiebeln in Ringe schneiden und in der Butter langsam goldbraun braten.'),
  (1301, 'Die Bratwürste in einer zweiten Pfanne rundum braten.'),
  (1301, 'Das Püree unter Rühren erhitzen, mit Salz, Pfeffer und Muskat abschmecken.'),
  (1301, 'Püree, Apfelmus und Würste anrichten und die Röstzwiebeln darübergeben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1302, 'Reispfanne mit Paprika und Würstchen', 'Reis vom Vortag, ein paar Würstchen und Gemüse: in zwanzig Minuten auf dem Tisch.', 3, 11, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1302, 'Reis', 'g', 300),
  (1302, 'Würstchen', 'Stück', 3),
  (1302, 'Paprikaschote', '', 1),
  (1302, 'Zwiebel', '', 1),
  (1302, 'Erbse', 'g', 100),
  (1302, 'Tomatenmark', 'EL', 1),
  (1302, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1302, 'Paprikapulver'), (1302, 'Salz'), (1302, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1302, 'Die Würstchen in Scheiben schneiden, Paprika und Zwiebel würfeln.'),
  (1302, 'Das Öl in einer Pfanne erhitzen und die Würstchen mit der Zwiebel anbraten.'),
  (1302, 'Paprika und Erbsen zugeben und fünf Minuten mitbraten.'),
  (1302, 'Das Tomatenmark unterrühren und kurz anrösten, dann den Reis zugeben und unter Rühren heiß werden lassen.'),
  (1302, 'Mit Paprikapulver, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1303, 'Kartoffel-Gemüse-Gratin', 'Gekochte Kartoffeln und das Gemüse aus dem Kühlschrank, mit Käse überbacken.', 3, 14, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1303, 'Pellkartoffel', '', 8),
  (1303, 'Brokkoli', 'g', 300),
  (1303, 'Karotte', '', 2),
  (1303, 'Sahne', 'ml', 200),
  (1303, 'Milch', 'ml', 100),
  (1303, 'Ei', '', 1),
  (1303, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1303, 'Salz'), (1303, 'Pfeffer'), (1303, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1303, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1303, 'Den Brokkoli in kleine Röschen teilen, die Karotten in Scheiben schneiden und beides drei Minuten in Salzwasser vorgaren.'),
  (1303, 'Kartoffeln und Gemüse in eine Auflaufform schichten.'),
  (1303, 'Sahne, Milch und Ei verquirlen, kräftig würzen und darübergießen.'),
  (1303, 'Mit dem Käse bestreuen und 25 Minuten backen, bis die Oberfläche goldbraun ist.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1304, 'Spaghetti mit Tomatensauce und Thunfisch', 'Eine Dose aus dem Vorrat und die letzten Tomaten ergeben eine schnelle Sauce.', 3, 11, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1304, 'Spaghetti', 'g', 250),
  (1304, 'Thunfisch', 'Dose', 1),
  (1304, 'Tomate', '', 3),
  (1304, 'Dosentomate', 'Dose', 1),
  (1304, 'Zwiebel', '', 1),
  (1304, 'Knoblauch', 'Zehe', 1),
  (1304, 'Olivenöl', 'EL', 2),
  (1304, 'Kaper', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1304, 'Oregano'), (1304, 'Salz'), (1304, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1304, 'Die Spaghetti in reichlich Salzwasser bissfest kochen.'),
  (1304, 'Zwiebel und Knoblauch fein hacken und im Olivenöl glasig dünsten.'),
  (1304, 'Die frischen Tomaten würfeln und mit den Dosentomaten zugeben. Zehn Minuten einkochen lassen.'),
  (1304, 'Den Thunfisch abtropfen lassen, zerpflücken und mit den Kapern in die Sauce rühren.'),
  (1304, 'Mit Oregano, Salz und Pfeffer abschmecken und mit den Spaghetti mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1305, 'Gemüsecurry mit Reis und Kokosmilch', 'Für alles Gemüse, das weg muss: Karotten, Zucchini, Paprika, Brokkoli.', 3, 15, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1305, 'Reis', 'g', 300),
  (1305, 'Kokosmilch', 'Dose', 1),
  (1305, 'Karotte', '', 2),
  (1305, 'Zucchini', '', 1),
  (1305, 'Paprikaschote', '', 1),
  (1305, 'Brokkoli', 'g', 200),
  (1305, 'Zwiebel', '', 1),
  (1305, 'Ingwer', 'cm', 2),
  (1305, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1305, 'Currypulver'), (1305, 'Kurkuma'), (1305, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1305, 'Den Reis nach Packungsangabe kochen oder Reis vom Vortag bereitstellen.'),
  (1305, 'Die Zwiebel hacken, den Ingwer reiben und das Gemüse in mundgerechte Stücke schneiden.'),
  (1305, 'Zwiebel und Ingwer im Öl andünsten, Curry und Kurkuma kurz mitrösten.'),
  (1305, 'Karotten und Brokkoli zugeben, nach fünf Minuten Zucchini und Paprika.'),
  (1305, 'Die Kokosmilch angießen und zehn Minuten köcheln lassen, bis das Gemüse gar ist. Mit Salz abschmecken und mit dem Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1306, 'Hackfleisch-Lauch-Auflauf mit Kartoffeln', 'Ein Stange Lauch und ein Rest Hackfleisch für die ganze Familie.', 3, 10, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1306, 'Hackfleisch', 'g', 300),
  (1306, 'Lauch', 'Stange', 2),
  (1306, 'Kartoffel', '', 6),
  (1306, 'Schmand', 'Becher', 1),
  (1306, 'Milch', 'ml', 100),
  (1306, 'Reibekäse', 'g', 100),
  (1306, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1306, 'Salz'), (1306, 'Pfeffer'), (1306, 'Paprikapulver'), (1306, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1306, 'Die Kartoffeln schälen, in dünne Scheiben schneiden und zehn Minuten in Salzwasser vorkochen. Den Ofen auf 200 Grad vorheizen.'),
  (1306, 'Den Lauch putzen und in Ringe schneiden.'),
  (1306, 'Das Hackfleisch im Öl krümelig braten, den Lauch zugeben und mitdünsten. Mit Salz, Pfeffer und Paprikapulver würzen.'),
  (1306, 'Schmand und Milch verrühren und mit Muskat würzen.'),
  (1306, 'Kartoffeln und Hackfleisch abwechselnd in eine Form schichten, die Schmandmilch darübergießen und mit Käse bestreuen.'),
  (1306, '30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1307, 'Hähnchen-Reis-Pfanne mit Erbsen', 'Was vom Grillhähnchen übrig ist, kommt mit Reis und Gemüse in die Pfanne.', 3, 12, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1307, 'Grillhähnchen', 'g', 250),
  (1307, 'Reis', 'g', 250),
  (1307, 'Erbse', 'g', 100),
  (1307, 'Karotte', '', 1),
  (1307, 'Frühlingszwiebel', '', 2),
  (1307, 'Sojasauce', 'EL', 2),
  (1307, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1307, 'Currypulver'), (1307, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1307, 'Das Hähnchenfleisch von den Knochen lösen und in Stücke zupfen.'),
  (1307, 'Die Karotte würfeln, die Frühlingszwiebeln in Ringe schneiden.'),
  (1307, 'Das Öl erhitzen, die Karotte darin drei Minuten braten, dann Erbsen und Reis zugeben.'),
  (1307, 'Das Fleisch unterheben und alles heiß braten. Mit Sojasauce, Curry und Pfeffer würzen.'),
  (1307, 'Mit den Frühlingszwiebeln bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1308, 'Wirsingeintopf mit Kartoffeln und Würstchen', 'Ein halber Kopf Wirsing wird mit Kartoffeln zum sättigenden Eintopf.', 3, 16, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1308, 'Wirsing', 'Kopf', 0.5),
  (1308, 'Kartoffel', '', 5),
  (1308, 'Karotte', '', 2),
  (1308, 'Würstchen', 'Stück', 4),
  (1308, 'Zwiebel', '', 1),
  (1308, 'Gemüsebrühe', 'l', 1),
  (1308, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1308, 'Salz'), (1308, 'Pfeffer'), (1308, 'Kümmel'), (1308, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1308, 'Den Wirsing vom Strunk befreien und in Streifen schneiden. Kartoffeln und Karotten schälen und würfeln.'),
  (1308, 'Die Zwiebel würfeln und in der Butter andünsten.'),
  (1308, 'Kartoffeln, Karotten und Wirsing zugeben, mit der Brühe aufgießen und mit Kümmel würzen.'),
  (1308, 'Zugedeckt 20 Minuten köcheln lassen.'),
  (1308, 'Die Würstchen in Scheiben schneiden und in der Suppe heiß werden lassen. Mit Salz, Pfeffer und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1309, 'Brotauflauf mit Tomaten und Mozzarella', 'Altes Weißbrot saugt sich mit Eiermilch voll und wird im Ofen saftig.', 3, 13, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1309, 'Brot', 'g', 300),
  (1309, 'Tomate', '', 4),
  (1309, 'Mozzarella', 'g', 125),
  (1309, 'Ei', '', 3),
  (1309, 'Milch', 'ml', 300),
  (1309, 'Basilikum', 'etwas', 1),
  (1309, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1309, 'Salz'), (1309, 'Pfeffer'), (1309, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1309, 'Den Ofen auf 180 Grad vorheizen und eine Auflaufform mit Öl einfetten.'),
  (1309, 'Das Brot in Würfel schneiden, die Tomaten und den Mozzarella in Scheiben.'),
  (1309, 'Brot, Tomaten und Mozzarella abwechselnd in die Form schichten.'),
  (1309, 'Eier und Milch verquirlen, mit Salz, Pfeffer und Oregano würzen und gleichmäßig darübergießen. Zehn Minuten ziehen lassen.'),
  (1309, '35 Minuten backen und mit frischem Basilikum bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1310, 'Gefüllte Paprikaschoten mit Reis und Hack', 'Reis vom Vortag ist die ideale Füllung.', 3, 12, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1310, 'Paprikaschote', '', 4),
  (1310, 'Hackfleisch', 'g', 250),
  (1310, 'Reis', 'g', 150),
  (1310, 'Zwiebel', '', 1),
  (1310, 'Dosentomate', 'Dose', 1),
  (1310, 'Feta', 'g', 100),
  (1310, 'Olivenöl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1310, 'Paprikapulver'), (1310, 'Kreuzkümmel'), (1310, 'Salz'), (1310, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1310, 'Den Ofen auf 200 Grad vorheizen. Von den Paprika einen Deckel abschneiden und die Kerne entfernen.'),
  (1310, 'Die Zwiebel fein würfeln und mit dem Hackfleisch im Olivenöl krümelig braten.'),
  (1310, 'Reis und Gewürze unterrühren und die Masse in die Paprika füllen.'),
  (1310, 'Die Dosentomaten in eine Form geben, die Paprika hineinstellen und den Feta darüberbröseln.'),
  (1310, 'Zugedeckt 20 Minuten backen, dann ohne Deckel weitere zehn Minuten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1311, 'Nudeln mit Brokkoli und Käsesauce', 'Die Kinder essen den Brokkoli, wenn er in Käsesauce steckt.', 3, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1311, 'Nudel', 'g', 400),
  (1311, 'Brokkoli', 'Kopf', 1),
  (1311, 'Milch', 'ml', 300),
  (1311, 'Butter', 'EL', 2),
  (1311, 'Mehl', 'EL', 2),
  (1311, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1311, 'Salz'), (1311, 'Pfeffer'), (1311, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1311, 'Die Nudeln in Salzwasser kochen, in den letzten vier Minuten die Brokkoliröschen mitgaren. Abgießen.'),
  (1311, 'Die Butter in einem Topf schmelzen, das Mehl einrühren und kurz anschwitzen.'),
  (1311, 'Nach und nach die Milch unterrühren und die Sauce unter Rühren aufkochen lassen.'),
  (1311, 'Den Käse in der Sauce schmelzen und mit Salz, Pfeffer und Muskat abschmecken.'),
  (1311, 'Nudeln und Brokkoli mit der Sauce mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1312, 'Fischauflauf mit Kartoffelpüree-Haube', 'Ein Stück Fisch auf Spinat, bedeckt mit dem Rest Püree.', 3, 17, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1312, 'Fischfilet', 'g', 400),
  (1312, 'Kartoffelpüree', 'g', 500),
  (1312, 'Spinat', 'g', 200),
  (1312, 'Zitrone', '', 0.5),
  (1312, 'Reibekäse', 'g', 60),
  (1312, 'Dill', 'etwas', 1),
  (1312, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1312, 'Salz'), (1312, 'Pfeffer'), (1312, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1312, 'Den Ofen auf 200 Grad vorheizen und eine Form mit Butter einfetten.'),
  (1312, 'Den Spinat kurz in einem Topf zusammenfallen lassen, ausdrücken und mit Muskat würzen. In die Form geben.'),
  (1312, 'Den Fisch in Stücke schneiden, salzen, mit Zitronensaft und Dill würzen und auf den Spinat legen.'),
  (1312, 'Das Püree daraufstreichen und mit Käse bestreuen.'),
  (1312, '25 Minuten backen, bis die Haube goldbraun ist.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1313, 'Kassler mit Sauerkraut und Kartoffelpüree', 'Der Rest vom Kassler schmeckt am zweiten Tag mit Kraut noch besser.', 3, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1313, 'Kassler', 'g', 400),
  (1313, 'Sauerkraut', 'g', 500),
  (1313, 'Kartoffelpüree', 'g', 600),
  (1313, 'Zwiebel', '', 1),
  (1313, 'Apfel', '', 1),
  (1313, 'Butter', 'EL', 1),
  (1313, 'Lorbeerblatt', 'Blatt', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1313, 'Salz'), (1313, 'Pfeffer'), (1313, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1313, 'Die Zwiebel würfeln, den Apfel schälen und reiben.'),
  (1313, 'Die Zwiebel in der Butter andünsten, Sauerkraut, Apfel, Lorbeer und Kümmel zugeben und mit einem Schluck Wasser 20 Minuten schmoren.'),
  (1313, 'Den Kassler in Scheiben schneiden, auf das Kraut legen und zugedeckt fünf Minuten mit erwärmen.'),
  (1313, 'Das Püree in einem Topf unter Rühren erhitzen und alles zusammen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1314, 'Pilzpfanne mit Semmelknödelscheiben', 'Übrig gebliebene Knödel oder altbackene Brötchen in Scheiben gebraten.', 3, 15, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1314, 'Brötchen', 'Stück', 3),
  (1314, 'Champignon', 'g', 300),
  (1314, 'Ei', '', 2),
  (1314, 'Milch', 'ml', 100),
  (1314, 'Zwiebel', '', 1),
  (1314, 'Sahne', 'ml', 100),
  (1314, 'Petersilie', 'Bund', 0.5),
  (1314, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1314, 'Salz'), (1314, 'Pfeffer'), (1314, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1314, 'Die Brötchen in Scheiben schneiden. Eier und Milch verquirlen, salzen und die Scheiben darin wenden.'),
  (1314, 'Die Hälfte der Butter erhitzen und die Scheiben von beiden Seiten goldbraun braten. Warm stellen.'),
  (1314, 'Die Pilze in Scheiben schneiden, die Zwiebel würfeln und beides in der übrigen Butter kräftig anbraten.'),
  (1314, 'Die Sahne angießen, mit Thymian, Salz und Pfeffer würzen und kurz einkochen.'),
  (1314, 'Die Pilze über die Brötchenscheiben geben und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1316, 'Rotes Linsen-Dal mit Tomaten und Reis', 'Rote Linsen zerfallen zu einem würzigen Brei, dazu Reis vom Vortag.', 3, 16, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1316, 'Linse', 'g', 200),
  (1316, 'Dosentomate', 'Dose', 1),
  (1316, 'Zwiebel', '', 1),
  (1316, 'Knoblauch', 'Zehe', 2),
  (1316, 'Ingwer', 'cm', 2),
  (1316, 'Reis', 'g', 300),
  (1316, 'Öl', 'EL', 2),
  (1316, 'Koriandergrün', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1316, 'Kreuzkümmel'), (1316, 'Kurkuma'), (1316, 'Currypulver'), (1316, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1316, 'Zwiebel, Knoblauch und Ingwer fein hacken und im Öl andünsten. Die Gewürze eine Minute mitrösten.'),
  (1316, 'Linsen, Tomaten und 500 ml Wasser zugeben und 20 Minuten köcheln lassen, bis die Linsen zerfallen.'),
  (1316, 'Mit Salz abschmecken.'),
  (1316, 'Den Reis erwärmen und mit dem Dal und Koriandergrün servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1317, 'Zucchini-Reis-Puffer mit Joghurtdip', 'Ein Rest Reis und eine große Zucchini werden zu knusprigen Puffern.', 3, 17, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1317, 'Zucchini', '', 1),
  (1317, 'Reis', 'g', 150),
  (1317, 'Ei', '', 2),
  (1317, 'Mehl', 'EL', 3),
  (1317, 'Feta', 'g', 80),
  (1317, 'Joghurt', 'g', 150),
  (1317, 'Knoblauch', 'Zehe', 1),
  (1317, 'Minze', 'etwas', 1),
  (1317, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1317, 'Salz'), (1317, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1317, 'Die Zucchini grob raspeln, salzen und nach zehn Minuten kräftig ausdrücken.'),
  (1317, 'Zucchini mit Reis, Eiern, Mehl und zerbröseltem Feta mischen und mit Pfeffer würzen.'),
  (1317, 'Im heißen Öl esslöffelweise kleine Puffer von jeder Seite drei Minuten braten.'),
  (1317, 'Den Joghurt mit gepresstem Knoblauch, gehackter Minze und Salz verrühren und zu den Puffern reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1318, 'Krautfleckerl mit Schweinebraten', 'Nudeln und geschmorter Weißkohl, dazu der Rest vom Braten.', 3, 13, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1318, 'Nudel', 'g', 300),
  (1318, 'Weißkohl', 'Kopf', 0.5),
  (1318, 'Zwiebel', '', 1),
  (1318, 'Schweinebraten', 'g', 200),
  (1318, 'Zucker', 'TL', 2),
  (1318, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1318, 'Kümmel'), (1318, 'Salz'), (1318, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1318, 'Den Kohl in kleine Quadrate schneiden, die Zwiebel würfeln, den Braten in Streifen.'),
  (1318, 'Den Zucker im Öl hell karamellisieren, Zwiebel und Kohl zugeben und unter Rühren 20 Minuten braten, bis der Kohl weich und braun ist.'),
  (1318, 'Inzwischen die Nudeln kochen.'),
  (1318, 'Bratenstreifen und Nudeln unter den Kohl mischen und mit Kümmel, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1319, 'Couscous mit Ofengemüse und Kichererbsen', 'Für das Gemüse, das im Kühlschrank schon weich wird.', 3, 12, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1319, 'Couscous', 'g', 250),
  (1319, 'Kichererbse', 'Dose', 1),
  (1319, 'Zucchini', '', 1),
  (1319, 'Aubergine', '', 1),
  (1319, 'Paprikaschote', '', 1),
  (1319, 'Zwiebel', '', 1),
  (1319, 'Olivenöl', 'EL', 4),
  (1319, 'Zitrone', '', 1),
  (1319, 'Petersilie', 'Bund', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1319, 'Kreuzkümmel'), (1319, 'Paprikapulver'), (1319, 'Salz'), (1319, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1319, 'Den Ofen auf 220 Grad vorheizen. Das Gemüse in grobe Würfel schneiden, die Kichererbsen abtropfen lassen.'),
  (1319, 'Gemüse und Kichererbsen mit drei Esslöffeln Öl und den Gewürzen mischen und auf einem Blech 25 Minuten rösten.'),
  (1319, 'Den Couscous mit 250 ml kochendem Salzwasser übergießen und zugedeckt fünf Minuten quellen lassen.'),
  (1319, 'Den Couscous mit einer Gabel auflockern, mit Zitronensaft und dem übrigen Öl mischen.'),
  (1319, 'Das Gemüse unterheben und mit gehackter Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1320, 'Grüne-Bohnen-Eintopf mit Kartoffeln und Speck', 'Wie bei Oma: Bohnen, Kartoffeln, etwas Speck.', 3, 10, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1320, 'Grüne Bohne', 'g', 500),
  (1320, 'Kartoffel', '', 4),
  (1320, 'Speck', 'g', 100),
  (1320, 'Zwiebel', '', 1),
  (1320, 'Gemüsebrühe', 'l', 1),
  (1320, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1320, 'Salz'), (1320, 'Pfeffer'), (1320, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1320, 'Die Bohnen putzen und in Stücke brechen, die Kartoffeln schälen und würfeln.'),
  (1320, 'Den Speck würfeln und in einem Topf auslassen, die gehackte Zwiebel darin andünsten.'),
  (1320, 'Bohnen und Kartoffeln zugeben, mit der Brühe aufgießen und mit Thymian würzen.'),
  (1320, '25 Minuten köcheln lassen, bis alles weich ist.'),
  (1320, 'Mit Salz und Pfeffer abschmecken und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1321, 'Tortilla-Pfanne mit Bohnen und Mais', 'Die Wraps vom Wochenende werden zur Pfanne mit Käse.', 3, 11, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1321, 'Tortilla', '', 3),
  (1321, 'Kidneybohne', 'Dose', 1),
  (1321, 'Mais', 'Dose', 1),
  (1321, 'Paprikaschote', '', 1),
  (1321, 'Zwiebel', '', 1),
  (1321, 'Dosentomate', 'Dose', 0.5),
  (1321, 'Reibekäse', 'g', 100),
  (1321, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1321, 'Kreuzkümmel'), (1321, 'Paprikapulver'), (1321, 'Chiliflocken'), (1321, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1321, 'Zwiebel und Paprika würfeln und im Öl in einer ofenfesten Pfanne andünsten.'),
  (1321, 'Bohnen und Mais abgießen, mit den Tomaten und den Gewürzen zugeben und fünf Minuten köcheln lassen.'),
  (1321, 'Die Tortillas in Streifen reißen und unter die Bohnen heben.'),
  (1321, 'Den Käse darüberstreuen und unter dem Grill des Backofens fünf Minuten überbacken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1322, 'Hähnchen-Brokkoli-Auflauf mit Nudeln', 'Nudeln und Hähnchen vom Vortag in einer Form.', 3, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1322, 'Nudel', 'g', 300),
  (1322, 'Hähnchenbrust', 'g', 300),
  (1322, 'Brokkoli', 'g', 400),
  (1322, 'Sahne', 'ml', 200),
  (1322, 'Frischkäse', 'g', 100),
  (1322, 'Gouda', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1322, 'Salz'), (1322, 'Pfeffer'), (1322, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1322, 'Den Ofen auf 200 Grad vorheizen. Den Brokkoli in Röschen teilen und drei Minuten blanchieren.'),
  (1322, 'Das Hähnchen in kleine Stücke schneiden. Ist es roh, in einer Pfanne kurz anbraten.'),
  (1322, 'Sahne und Frischkäse glatt rühren und würzen.'),
  (1322, 'Nudeln, Hähnchen und Brokkoli in eine Form geben, die Sauce darübergießen und mit dem geriebenen Gouda bestreuen.'),
  (1322, '25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1323, 'Schupfnudeln aus Kartoffelpüree mit Sauerkraut', 'Aus Püree und Mehl gerollte Nudeln, mit Kraut und Speck gebraten.', 3, 12, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1323, 'Kartoffelpüree', 'g', 500),
  (1323, 'Mehl', 'g', 150),
  (1323, 'Ei', '', 1),
  (1323, 'Sauerkraut', 'g', 300),
  (1323, 'Speck', 'g', 80),
  (1323, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1323, 'Salz'), (1323, 'Muskatnuss'), (1323, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1323, 'Püree, Mehl und Ei zu einem glatten Teig verkneten und mit Salz und Muskat würzen.'),
  (1323, 'Daraus fingerlange, an den Enden spitze Nudeln rollen und in siedendem Salzwasser garen, bis sie oben schwimmen.'),
  (1323, 'Den Speck würfeln und in der Butter auslassen, das Sauerkraut mit Kümmel zugeben und fünf Minuten braten.'),
  (1323, 'Die Schupfnudeln zugeben und mitbraten, bis sie rundum goldbraun sind.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1324, 'Maultaschen-Gemüse-Auflauf', 'Eine Packung Maultaschen streckt sich mit Zucchini und Tomaten.', 3, 16, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1324, 'Maultasche', 'Packung', 1),
  (1324, 'Zucchini', '', 1),
  (1324, 'Tomate', '', 3),
  (1324, 'Sahne', 'ml', 200),
  (1324, 'Reibekäse', 'g', 100),
  (1324, 'Ei', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1324, 'Salz'), (1324, 'Pfeffer'), (1324, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1324, 'Den Ofen auf 200 Grad vorheizen.'),
  (1324, 'Die Maultaschen in Scheiben schneiden, Zucchini und Tomaten in Scheiben schneiden.'),
  (1324, 'Alles abwechselnd in eine Auflaufform schichten.'),
  (1324, 'Sahne und Ei verquirlen, würzen und darübergießen.'),
  (1324, 'Mit Käse bestreuen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1325, 'Kartoffel-Wirsing-Strudel', 'Blätterteig umhüllt Kartoffeln, Wirsing und ein wenig Speck.', 3, 13, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1325, 'Blätterteig', 'Packung', 1),
  (1325, 'Pellkartoffel', '', 5),
  (1325, 'Wirsing', 'Kopf', 0.25),
  (1325, 'Speck', 'g', 80),
  (1325, 'Schmand', 'Becher', 1),
  (1325, 'Ei', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1325, 'Salz'), (1325, 'Pfeffer'), (1325, 'Muskatnuss'), (1325, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1325, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln pellen und würfeln, den Wirsing in feine Streifen schneiden.'),
  (1325, 'Den Speck würfeln und auslassen, den Wirsing darin zusammenfallen lassen.'),
  (1325, 'Kartoffeln, Wirsing und Schmand mischen und kräftig würzen.'),
  (1325, 'Den Blätterteig ausrollen, die Füllung auf eine Hälfte geben, einschlagen und die Ränder andrücken.'),
  (1325, 'Mit verquirltem Ei bestreichen und 30 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1326, 'Lachs-Nudeln mit Spinat und Zitrone', 'Ein Stück Lachs reicht für zwei Teller Pasta.', 3, 17, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1326, 'Lachs', 'g', 200),
  (1326, 'Nudel', 'g', 250),
  (1326, 'Spinat', 'g', 150),
  (1326, 'Sahne', 'ml', 150),
  (1326, 'Zitrone', '', 1),
  (1326, 'Knoblauch', 'Zehe', 1),
  (1326, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1326, 'Salz'), (1326, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1326, 'Die Nudeln in Salzwasser kochen.'),
  (1326, 'Den Lachs in Würfel schneiden. Den Knoblauch hacken und in der Butter andünsten.'),
  (1326, 'Die Sahne angießen, die abgeriebene Schale und den Saft der halben Zitrone zugeben und kurz aufkochen.'),
  (1326, 'Lachs und Spinat in die Sauce geben und bei kleiner Hitze ziehen lassen, bis der Fisch gar ist.'),
  (1326, 'Mit den Nudeln mischen und mit Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1327, 'Saure Kartoffelrädle mit Spiegelei', 'Pellkartoffeln in einer würzigen, leicht sauren Sauce, wie in Schwaben.', 3, 14, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1327, 'Pellkartoffel', '', 10),
  (1327, 'Zwiebel', '', 1),
  (1327, 'Mehl', 'EL', 2),
  (1327, 'Butter', 'EL', 2),
  (1327, 'Gemüsebrühe', 'ml', 500),
  (1327, 'Essig', 'EL', 2),
  (1327, 'Lorbeerblatt', 'Blatt', 1),
  (1327, 'Ei', '', 4),
  (1327, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1327, 'Salz'), (1327, 'Pfeffer'), (1327, 'Majoran');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1327, 'Die Kartoffeln pellen und in Scheiben schneiden, die Zwiebel fein würfeln.'),
  (1327, 'Die Butter erhitzen, das Mehl darin unter Rühren hellbraun rösten und die Zwiebel kurz mitdünsten.'),
  (1327, 'Nach und nach die Brühe einrühren, Lorbeer zugeben und zehn Minuten köcheln lassen. Mit Essig, Salz, Pfeffer und Majoran kräftig abschmecken.'),
  (1327, 'Die Kartoffeln in die Sauce geben und heiß werden lassen.'),
  (1327, 'Die Eier im Öl als Spiegeleier braten und auf die Kartoffeln setzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1328, 'Chili con Carne mit Resten', 'Hackfleisch, Bohnen und alles an Paprika und Mais, was noch da ist.', 3, 15, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1328, 'Hackfleisch', 'g', 400),
  (1328, 'Kidneybohne', 'Dose', 1),
  (1328, 'Mais', 'Dose', 1),
  (1328, 'Paprikaschote', '', 2),
  (1328, 'Zwiebel', '', 2),
  (1328, 'Dosentomate', 'Dose', 2),
  (1328, 'Öl', 'EL', 2),
  (1328, 'Schmand', 'Becher', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1328, 'Chiliflocken'), (1328, 'Kreuzkümmel'), (1328, 'Paprikapulver'), (1328, 'Oregano'), (1328, 'Salz'), (1328, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1328, 'Zwiebeln und Paprika würfeln.'),
  (1328, 'Das Hackfleisch im Öl krümelig braten, Zwiebeln und Paprika zugeben und mitbraten.'),
  (1328, 'Mit den Gewürzen bestäuben und die Dosentomaten zugeben.'),
  (1328, 'Bohnen und Mais abgießen, zugeben und alles 20 Minuten köcheln lassen.'),
  (1328, 'Abschmecken und mit einem Klecks Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1329, 'Tofu-Gemüse-Pfanne mit Reis', 'Die Reste aus dem Gemüsefach und ein Block Tofu.', 3, 11, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1329, 'Tofu', 'g', 200),
  (1329, 'Reis', 'g', 250),
  (1329, 'Paprikaschote', '', 1),
  (1329, 'Chinakohl', 'Kopf', 0.25),
  (1329, 'Karotte', '', 1),
  (1329, 'Sojasauce', 'EL', 3),
  (1329, 'Ingwer', 'cm', 2),
  (1329, 'Öl', 'EL', 2),
  (1329, 'Erdnuss', 'Handvoll', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1329, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1329, 'Den Tofu trocken tupfen und würfeln. Das Gemüse in Streifen schneiden, den Ingwer reiben.'),
  (1329, 'Den Tofu im heißen Öl rundum knusprig braten und herausnehmen.'),
  (1329, 'Karotte und Paprika drei Minuten braten, dann Chinakohl und Ingwer zugeben.'),
  (1329, 'Reis und Tofu unterheben, mit Sojasauce und Chili würzen.'),
  (1329, 'Mit gehackten Erdnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1330, 'Putengeschnetzeltes mit Champignons und Reis', 'Ein Rest Pute und Pilze in Rahmsauce.', 3, 16, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1330, 'Putenbrust', 'g', 400),
  (1330, 'Champignon', 'g', 250),
  (1330, 'Zwiebel', '', 1),
  (1330, 'Sahne', 'ml', 200),
  (1330, 'Reis', 'g', 250),
  (1330, 'Öl', 'EL', 2),
  (1330, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1330, 'Paprikapulver'), (1330, 'Salz'), (1330, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1330, 'Den Reis kochen.'),
  (1330, 'Die Pute in Streifen schneiden, die Pilze in Scheiben, die Zwiebel würfeln.'),
  (1330, 'Das Fleisch im heißen Öl anbraten und herausnehmen.'),
  (1330, 'Zwiebel und Pilze im Bratfett anbraten, die Sahne angießen und kurz einkochen.'),
  (1330, 'Das Fleisch wieder zugeben, würzen und mit Reis und Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1331, 'Spinatknödel mit brauner Butter', 'Altbackene Brötchen und Spinat, wie man sie in Tirol isst.', 3, 17, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1331, 'Brötchen', 'Stück', 5),
  (1331, 'Spinat', 'g', 250),
  (1331, 'Milch', 'ml', 200),
  (1331, 'Ei', '', 2),
  (1331, 'Zwiebel', '', 1),
  (1331, 'Parmesan', 'g', 50),
  (1331, 'Butter', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1331, 'Salz'), (1331, 'Pfeffer'), (1331, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1331, 'Die Brötchen würfeln und mit der warmen Milch übergießen.'),
  (1331, 'Die Zwiebel würfeln und in einem Esslöffel Butter andünsten, den Spinat zugeben, zusammenfallen lassen und fein hacken.'),
  (1331, 'Spinat, Eier und die Hälfte des Parmesans zu den Brötchen geben, würzen und verkneten. 15 Minuten ruhen lassen.'),
  (1331, 'Acht Knödel formen und in siedendem Salzwasser 15 Minuten garen.'),
  (1331, 'Die übrige Butter bräunen, über die Knödel gießen und mit dem übrigen Parmesan bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1332, 'Rinderbraten-Nudelpfanne mit Paprika', 'Der Rest Braten, in Streifen geschnitten, mit Nudeln und Sauce.', 3, 13, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1332, 'Rinderbraten', 'g', 300),
  (1332, 'Nudel', 'g', 400),
  (1332, 'Paprikaschote', '', 2),
  (1332, 'Zwiebel', '', 1),
  (1332, 'Tomatenmark', 'EL', 2),
  (1332, 'Sahne', 'ml', 100),
  (1332, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1332, 'Paprikapulver'), (1332, 'Salz'), (1332, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1332, 'Die Nudeln kochen. Braten, Paprika und Zwiebel in Streifen schneiden.'),
  (1332, 'Zwiebel und Paprika im Öl anbraten, das Tomatenmark kurz mitrösten.'),
  (1332, 'Mit der Sahne und einem Schluck Nudelwasser ablöschen.'),
  (1332, 'Bratenstreifen und Nudeln zugeben und alles heiß werden lassen. Kräftig würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1333, 'Kürbis-Kartoffel-Curry', 'Ein Stück Kürbis und ein paar Kartoffeln, mild gewürzt.', 3, 15, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1333, 'Kürbis', 'g', 600),
  (1333, 'Kartoffel', '', 3),
  (1333, 'Kokosmilch', 'Dose', 1),
  (1333, 'Zwiebel', '', 1),
  (1333, 'Spinat', 'g', 100),
  (1333, 'Ingwer', 'cm', 2),
  (1333, 'Öl', 'EL', 2),
  (1333, 'Reis', 'g', 250);
INSERT INTO recipe_spice (recipe, spice) VALUES (1333, 'Currypulver'), (1333, 'Kurkuma'), (1333, 'Kreuzkümmel'), (1333, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1333, 'Den Reis kochen. Kürbis und Kartoffeln schälen und würfeln.'),
  (1333, 'Die Zwiebel hacken und mit dem geriebenen Ingwer im Öl andünsten. Die Gewürze kurz mitrösten.'),
  (1333, 'Kürbis und Kartoffeln zugeben, mit Kokosmilch und 200 ml Wasser aufgießen und 20 Minuten köcheln lassen.'),
  (1333, 'Den Spinat unterrühren und zusammenfallen lassen. Mit Salz abschmecken und mit Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1334, 'Bratwurst-Gemüse-Pfanne mit Kartoffeln', 'Grillwürste vom Vorabend und gekochte Kartoffeln.', 3, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1334, 'Bratwurst', 'Stück', 4),
  (1334, 'Pellkartoffel', '', 6),
  (1334, 'Zucchini', '', 1),
  (1334, 'Paprikaschote', '', 1),
  (1334, 'Zwiebel', '', 1),
  (1334, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1334, 'Paprikapulver'), (1334, 'Rosmarin'), (1334, 'Salz'), (1334, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1334, 'Die Würste in Scheiben schneiden, Kartoffeln pellen und würfeln, das Gemüse klein schneiden.'),
  (1334, 'Die Kartoffeln im Öl rundum anbraten.'),
  (1334, 'Zwiebel, Paprika und Zucchini zugeben und fünf Minuten mitbraten.'),
  (1334, 'Die Wurstscheiben zugeben, würzen und alles noch einige Minuten braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1335, 'Schinkennudeln mit Ei', 'Nudeln vom Vortag, in der Pfanne mit Schinken und Ei gebraten.', 3, 10, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1335, 'Nudel', 'g', 500),
  (1335, 'Kochschinken', 'g', 150),
  (1335, 'Ei', '', 4),
  (1335, 'Zwiebel', '', 1),
  (1335, 'Butter', 'EL', 2),
  (1335, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1335, 'Salz'), (1335, 'Pfeffer'), (1335, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1335, 'Den Schinken in Streifen schneiden, die Zwiebel würfeln.'),
  (1335, 'Die Butter in einer großen Pfanne erhitzen, die Zwiebel glasig dünsten und den Schinken kurz mitbraten.'),
  (1335, 'Die Nudeln zugeben und braten, bis sie an einigen Stellen knusprig sind.'),
  (1335, 'Die Eier verquirlen, würzen, darübergießen und unter Wenden stocken lassen.'),
  (1335, 'Mit Schnittlauch bestreuen und mit einem grünen Salat servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1336, 'Moussaka-Auflauf mit Kartoffeln und Aubergine', 'Ein einfacher Auflauf aus Hack, Aubergine und gekochten Kartoffeln.', 3, 12, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1336, 'Aubergine', '', 2),
  (1336, 'Pellkartoffel', '', 5),
  (1336, 'Hackfleisch', 'g', 300),
  (1336, 'Zwiebel', '', 1),
  (1336, 'Dosentomate', 'Dose', 1),
  (1336, 'Joghurt', 'g', 250),
  (1336, 'Ei', '', 1),
  (1336, 'Feta', 'g', 100),
  (1336, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1336, 'Zimt'), (1336, 'Oregano'), (1336, 'Salz'), (1336, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1336, 'Den Ofen auf 200 Grad vorheizen. Die Auberginen in Scheiben schneiden, mit Öl bepinseln und in einer Pfanne von beiden Seiten braten.'),
  (1336, 'Zwiebel hacken und mit dem Hack krümelig braten. Tomaten, Zimt und Oregano zugeben und zehn Minuten köcheln lassen.'),
  (1336, 'Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1336, 'Kartoffeln, Auberginen und Hacksauce in eine Form schichten.'),
  (1336, 'Joghurt, Ei und zerbröselten Feta verrühren, darüberstreichen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1337, 'Kohlrabi-Schinken-Gemüse mit Salzkartoffeln', 'Ein Kohlrabi, ein paar Scheiben Schinken und eine helle Sauce.', 3, 10, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1337, 'Kohlrabi', '', 2),
  (1337, 'Kochschinken', 'g', 100),
  (1337, 'Kartoffel', '', 6),
  (1337, 'Milch', 'ml', 200),
  (1337, 'Butter', 'EL', 1),
  (1337, 'Mehl', 'EL', 1),
  (1337, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1337, 'Salz'), (1337, 'Pfeffer'), (1337, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1337, 'Die Kartoffeln schälen und in Salzwasser garen.'),
  (1337, 'Den Kohlrabi schälen, in Stifte schneiden und in wenig Salzwasser zehn Minuten garen. 100 ml vom Kochwasser aufheben.'),
  (1337, 'Die Butter schmelzen, das Mehl einrühren und mit Milch und Kochwasser zu einer Sauce verrühren.'),
  (1337, 'Den Schinken in Streifen schneiden und mit dem Kohlrabi in die Sauce geben. Mit Muskat abschmecken.'),
  (1337, 'Mit den Kartoffeln und Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1338, 'Fischfilet auf Lauchgemüse', 'Ein Stück Tiefkühlfisch auf Lauch und Karotten gedünstet.', 3, 12, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1338, 'Fischfilet', 'g', 300),
  (1338, 'Lauch', 'Stange', 1),
  (1338, 'Karotte', '', 2),
  (1338, 'Crème fraîche', 'EL', 3),
  (1338, 'Zitrone', '', 0.5),
  (1338, 'Butter', 'EL', 1),
  (1338, 'Dill', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1338, 'Salz'), (1338, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1338, 'Lauch und Karotten in feine Streifen schneiden und in der Butter fünf Minuten dünsten.'),
  (1338, 'Die Crème fraîche unterrühren und mit Salz und Pfeffer würzen.'),
  (1338, 'Den Fisch salzen, mit Zitronensaft beträufeln und auf das Gemüse legen.'),
  (1338, 'Zugedeckt bei kleiner Hitze zehn Minuten garen, bis der Fisch sich leicht teilen lässt.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1339, 'Krautwickel mit Hackfleisch und Reis', 'Ein Weißkohl, ein Rest Reis und Hack ergeben zwölf Wickel.', 3, 16, 60, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1339, 'Weißkohl', 'Kopf', 1),
  (1339, 'Hackfleisch', 'g', 400),
  (1339, 'Reis', 'g', 150),
  (1339, 'Zwiebel', '', 1),
  (1339, 'Ei', '', 1),
  (1339, 'Dosentomate', 'Dose', 1),
  (1339, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1339, 'Salz'), (1339, 'Pfeffer'), (1339, 'Paprikapulver'), (1339, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1339, 'Den Strunk aus dem Kohl schneiden und den Kohlkopf in kochendem Salzwasser garen, bis sich die äußeren Blätter lösen. Zwölf Blätter abnehmen.'),
  (1339, 'Hack, Reis, gehackte Zwiebel und Ei verkneten und kräftig würzen.'),
  (1339, 'Die Füllung auf die Blätter verteilen, die Seiten einschlagen und aufrollen.'),
  (1339, 'Die Wickel im Öl rundum anbraten, die Tomaten und etwas Wasser zugeben.'),
  (1339, 'Zugedeckt 40 Minuten schmoren und mit Kümmel abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1340, 'Krabben-Reis mit Erbsen und Dill', 'Nordseekrabben und ein Rest Reis, frisch mit Dill.', 3, 17, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1340, 'Krabbe', 'g', 150),
  (1340, 'Reis', 'g', 300),
  (1340, 'Erbse', 'g', 150),
  (1340, 'Frühlingszwiebel', '', 2),
  (1340, 'Butter', 'EL', 2),
  (1340, 'Dill', 'Bund', 0.5),
  (1340, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1340, 'Salz'), (1340, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1340, 'Die Frühlingszwiebeln in Ringe schneiden und in der Butter andünsten.'),
  (1340, 'Erbsen und Reis zugeben und unter Rühren heiß werden lassen.'),
  (1340, 'Die Krabben unterheben und nur kurz erwärmen.'),
  (1340, 'Mit Zitronensaft, gehacktem Dill, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1341, 'Spaghetti-Frittata mit Salami', 'Die Nudeln vom Vortag, mit Eiern in der Pfanne gestockt.', 3, 11, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1341, 'Spaghetti', 'g', 250),
  (1341, 'Ei', '', 4),
  (1341, 'Salami', 'g', 60),
  (1341, 'Parmesan', 'g', 40),
  (1341, 'Tomate', '', 2),
  (1341, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1341, 'Salz'), (1341, 'Pfeffer'), (1341, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1341, 'Die Salami in Streifen, die Tomaten in Scheiben schneiden.'),
  (1341, 'Die Eier mit dem geriebenen Parmesan, Salz, Pfeffer und Oregano verquirlen und mit Spaghetti und Salami mischen.'),
  (1341, 'Das Öl in einer Pfanne erhitzen, die Masse hineingeben und glatt streichen. Die Tomaten darauflegen.'),
  (1341, 'Zugedeckt bei kleiner Hitze zehn Minuten stocken lassen, dann mit Hilfe eines Tellers wenden und von der zweiten Seite braun braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1342, 'Rotkohl-Kartoffel-Auflauf mit Bergkäse', 'Der Rotkohl vom Festessen, mit Kartoffeln und würzigem Käse.', 3, 13, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1342, 'Rotkohl', 'g', 400),
  (1342, 'Pellkartoffel', '', 6),
  (1342, 'Bergkäse', 'g', 100),
  (1342, 'Sahne', 'ml', 150),
  (1342, 'Ei', '', 1),
  (1342, 'Apfel', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1342, 'Salz'), (1342, 'Pfeffer'), (1342, 'Nelken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1342, 'Den Ofen auf 190 Grad vorheizen. Die Kartoffeln pellen und in Scheiben schneiden, den Apfel würfeln.'),
  (1342, 'Kartoffeln, Rotkohl und Apfel in eine Form schichten.'),
  (1342, 'Sahne und Ei verquirlen, mit Salz, Pfeffer und gemahlenen Nelken würzen und darübergießen.'),
  (1342, 'Den Käse reiben, darüberstreuen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1343, 'Bunte Gemüsenudeln mit Frischkäse', 'Zucchini, Paprika und Karotte in einer cremigen Sauce.', 3, 14, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1343, 'Nudel', 'g', 400),
  (1343, 'Zucchini', '', 1),
  (1343, 'Paprikaschote', '', 1),
  (1343, 'Karotte', '', 1),
  (1343, 'Frischkäse', 'g', 150),
  (1343, 'Milch', 'ml', 150),
  (1343, 'Öl', 'EL', 1),
  (1343, 'Basilikum', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1343, 'Salz'), (1343, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1343, 'Die Nudeln kochen. Das Gemüse in kleine Würfel schneiden.'),
  (1343, 'Das Gemüse im Öl fünf Minuten braten.'),
  (1343, 'Frischkäse und Milch zugeben und zu einer Sauce verrühren.'),
  (1343, 'Die Nudeln untermischen, würzen und mit Basilikum bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1344, 'Blumenkohl-Curry mit Kichererbsen', 'Ein halber Blumenkohl wird mit Kichererbsen zum Curry.', 3, 15, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1344, 'Blumenkohl', 'Kopf', 0.5),
  (1344, 'Kichererbse', 'Dose', 1),
  (1344, 'Dosentomate', 'Dose', 1),
  (1344, 'Zwiebel', '', 1),
  (1344, 'Joghurt', 'g', 150),
  (1344, 'Öl', 'EL', 2),
  (1344, 'Reis', 'g', 250),
  (1344, 'Koriandergrün', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1344, 'Currypulver'), (1344, 'Kreuzkümmel'), (1344, 'Kurkuma'), (1344, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1344, 'Den Reis kochen. Den Blumenkohl in kleine Röschen teilen, die Zwiebel hacken.'),
  (1344, 'Die Zwiebel im Öl andünsten, die Gewürze zugeben und eine Minute rösten.'),
  (1344, 'Blumenkohl, Kichererbsen und Tomaten zugeben und zugedeckt 20 Minuten schmoren.'),
  (1344, 'Mit Salz abschmecken, mit Joghurt und Koriandergrün anrichten und mit Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1345, 'Hähnchen-Quesadillas mit Paprika und Mais', 'Grillhähnchenreste und Käse zwischen zwei Tortillas.', 3, 16, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1345, 'Tortilla', '', 4),
  (1345, 'Grillhähnchen', 'g', 250),
  (1345, 'Paprikaschote', '', 1),
  (1345, 'Mais', 'Dose', 0.5),
  (1345, 'Reibekäse', 'g', 120),
  (1345, 'Schmand', 'Becher', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1345, 'Kreuzkümmel'), (1345, 'Paprikapulver'), (1345, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1345, 'Das Fleisch von den Knochen lösen und klein zupfen. Die Paprika fein würfeln, den Mais abtropfen lassen.'),
  (1345, 'Fleisch, Gemüse und Gewürze mischen.'),
  (1345, 'Eine Tortilla in eine trockene Pfanne legen, mit der Hälfte der Füllung und des Käses belegen und mit einer zweiten Tortilla bedecken.'),
  (1345, 'Von beiden Seiten je drei Minuten backen, bis der Käse schmilzt. Die zweite genauso backen.'),
  (1345, 'In Viertel schneiden und mit Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1346, 'Süßkartoffel-Spinat-Pfanne mit Ei', 'Eine Süßkartoffel, ein Rest Spinat und zwei Eier.', 3, 17, 35, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1346, 'Süßkartoffel', '', 2),
  (1346, 'Spinat', 'g', 150),
  (1346, 'Ei', '', 2),
  (1346, 'Zwiebel', '', 1),
  (1346, 'Feta', 'g', 60),
  (1346, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1346, 'Kreuzkümmel'), (1346, 'Paprikapulver'), (1346, 'Salz'), (1346, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1346, 'Die Süßkartoffeln schälen und klein würfeln, die Zwiebel in Streifen schneiden.'),
  (1346, 'Die Süßkartoffeln im Olivenöl zugedeckt zehn Minuten braten, ab und zu wenden.'),
  (1346, 'Zwiebel und Gewürze zugeben und fünf Minuten weiterbraten, dann den Spinat unterheben.'),
  (1346, 'Zwei Mulden formen, die Eier hineinschlagen und zugedeckt stocken lassen.'),
  (1346, 'Mit zerbröseltem Feta bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1347, 'Reis-Gemüse-Auflauf mit Käse', 'Der Rest Reis wird mit Gemüse und Eiern im Ofen fest.', 3, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1347, 'Reis', 'g', 300),
  (1347, 'Zucchini', '', 1),
  (1347, 'Tomate', '', 2),
  (1347, 'Erbse', 'g', 100),
  (1347, 'Ei', '', 3),
  (1347, 'Milch', 'ml', 150),
  (1347, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1347, 'Salz'), (1347, 'Pfeffer'), (1347, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1347, 'Den Ofen auf 190 Grad vorheizen. Zucchini und Tomaten würfeln.'),
  (1347, 'Reis, Gemüse und Erbsen in einer Form mischen.'),
  (1347, 'Eier und Milch verquirlen, würzen und darübergießen.'),
  (1347, 'Mit Käse bestreuen und 25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1348, 'Pfifferling-Rahm mit Semmelknödeln', 'Die wenigen Pfifferlinge vom Markt strecken sich mit Knödeln vom Vortag.', 3, 13, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1348, 'Pfifferling', 'g', 200),
  (1348, 'Brötchen', 'Stück', 3),
  (1348, 'Milch', 'ml', 150),
  (1348, 'Ei', '', 1),
  (1348, 'Zwiebel', '', 1),
  (1348, 'Sahne', 'ml', 150),
  (1348, 'Petersilie', 'etwas', 1),
  (1348, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1348, 'Salz'), (1348, 'Pfeffer'), (1348, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1348, 'Die Brötchen würfeln, mit warmer Milch übergießen und zehn Minuten ziehen lassen. Mit Ei, Petersilie, Salz und Muskat verkneten.'),
  (1348, 'Vier Knödel formen und in siedendem Salzwasser 20 Minuten garen.'),
  (1348, 'Die Pfifferlinge putzen, die Zwiebel würfeln und beides in der Butter kräftig braten.'),
  (1348, 'Die Sahne angießen, kurz einkochen und mit Salz und Pfeffer abschmecken.'),
  (1348, 'Die Knödel mit dem Rahm anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1349, 'Spargel-Kartoffel-Pfanne mit Kochschinken', 'Dünne Spargelstangen und der Rest Schinken, mit Kartoffeln gebraten.', 3, 15, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1349, 'Spargel', 'g', 400),
  (1349, 'Pellkartoffel', '', 5),
  (1349, 'Kochschinken', 'g', 100),
  (1349, 'Butter', 'EL', 2),
  (1349, 'Ei', '', 2),
  (1349, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1349, 'Salz'), (1349, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1349, 'Den Spargel schälen und in Stücke schneiden. Die Kartoffeln pellen und würfeln.'),
  (1349, 'Die Kartoffeln in der Butter anbraten, den Spargel zugeben und zugedeckt zehn Minuten garen.'),
  (1349, 'Den Schinken in Streifen schneiden und unterheben.'),
  (1349, 'Die Eier verquirlen, darübergießen, stocken lassen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1350, 'Hackbällchen in Tomatensauce mit Nudeln', 'Mit einem eingeweichten Brötchen werden die Bällchen schön locker.', 3, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1350, 'Hackfleisch', 'g', 400),
  (1350, 'Brötchen', 'Stück', 1),
  (1350, 'Ei', '', 1),
  (1350, 'Zwiebel', '', 1),
  (1350, 'Dosentomate', 'Dose', 2),
  (1350, 'Nudel', 'g', 400),
  (1350, 'Olivenöl', 'EL', 2),
  (1350, 'Basilikum', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1350, 'Salz'), (1350, 'Pfeffer'), (1350, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1350, 'Das Brötchen in Wasser einweichen und gut ausdrücken. Die Zwiebel sehr fein würfeln.'),
  (1350, 'Hack, Brötchen, Ei und die Hälfte der Zwiebel verkneten, würzen und zu kleinen Bällchen formen.'),
  (1350, 'Die Bällchen im Olivenöl rundum anbraten, die übrige Zwiebel zugeben.'),
  (1350, 'Die Tomaten zugeben und 20 Minuten köcheln lassen. Inzwischen die Nudeln kochen.'),
  (1350, 'Mit Oregano und Basilikum abschmecken und mit den Nudeln servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1351, 'Süß-saures Hähnchen mit Ananas und Reis', 'Eine Hähnchenbrust, eine Paprika und die halbe Dose Ananas.', 3, 12, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1351, 'Hähnchenbrust', 'g', 400),
  (1351, 'Ananas', 'g', 200),
  (1351, 'Paprikaschote', '', 2),
  (1351, 'Zwiebel', '', 1),
  (1351, 'Reis', 'g', 250),
  (1351, 'Sojasauce', 'EL', 3),
  (1351, 'Essig', 'EL', 2),
  (1351, 'Zucker', 'EL', 1),
  (1351, 'Speisestärke', 'TL', 2),
  (1351, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1351, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1351, 'Den Reis kochen. Das Fleisch in Würfel schneiden, Paprika, Zwiebel und Ananas in Stücke.'),
  (1351, 'Das Fleisch im heißen Öl rundum anbraten, Zwiebel und Paprika zugeben und drei Minuten mitbraten.'),
  (1351, 'Sojasauce, Essig, Zucker, etwas Ananassaft und 100 ml Wasser verrühren, die Stärke darin auflösen und in die Pfanne gießen.'),
  (1351, 'Die Ananas zugeben und kurz aufkochen, bis die Sauce bindet. Mit Chili abschmecken und mit Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1352, 'Schweinebraten-Ragout mit Pfifferlingen und Nudeln', 'Der Rest vom Braten und eine Handvoll Pilze in Rahmsauce.', 3, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1352, 'Schweinebraten', 'g', 300),
  (1352, 'Pfifferling', 'g', 200),
  (1352, 'Zwiebel', '', 1),
  (1352, 'Crème fraîche', 'EL', 4),
  (1352, 'Nudel', 'g', 400),
  (1352, 'Butter', 'EL', 1),
  (1352, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1352, 'Salz'), (1352, 'Pfeffer'), (1352, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1352, 'Die Nudeln kochen. Den Braten in Streifen schneiden, die Pfifferlinge putzen, die Zwiebel würfeln.'),
  (1352, 'Pilze und Zwiebel in der Butter kräftig anbraten.'),
  (1352, 'Die Bratenstreifen und, wenn vorhanden, ein Rest Bratensauce zugeben. Die Crème fraîche und einen Schluck Nudelwasser einrühren und kurz einkochen.'),
  (1352, 'Mit Thymian, Salz und Pfeffer abschmecken und mit den Nudeln und Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1353, 'Sauerkraut-Püree-Auflauf mit Kassler', 'Kraut, Kassler und Püree vom Vortag in Schichten überbacken.', 3, 17, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1353, 'Kassler', 'g', 300),
  (1353, 'Sauerkraut', 'g', 400),
  (1353, 'Kartoffelpüree', 'g', 600),
  (1353, 'Reibekäse', 'g', 80),
  (1353, 'Zwiebel', '', 1),
  (1353, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1353, 'Kümmel'), (1353, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1353, 'Den Ofen auf 200 Grad vorheizen. Die Zwiebel würfeln und in der Butter andünsten, das Sauerkraut zugeben und mit Kümmel fünf Minuten dünsten.'),
  (1353, 'Den Kassler würfeln.'),
  (1353, 'Sauerkraut und Kassler in eine Auflaufform geben und das Püree daraufstreichen.'),
  (1353, 'Mit Käse bestreuen und 25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1354, 'Currywurst mit Ofenkartoffeln', 'Die Bratwürste vom Grillen mit einer schnellen Currysauce.', 3, 11, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1354, 'Bratwurst', 'Stück', 4),
  (1354, 'Kartoffel', 'g', 800),
  (1354, 'Dosentomate', 'Dose', 1),
  (1354, 'Tomatenmark', 'EL', 2),
  (1354, 'Zwiebel', '', 1),
  (1354, 'Honig', 'EL', 1),
  (1354, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1354, 'Currypulver'), (1354, 'Paprikapulver'), (1354, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1354, 'Den Ofen auf 220 Grad vorheizen. Die Kartoffeln in Spalten schneiden, mit zwei Esslöffeln Öl und Salz mischen und 30 Minuten backen.'),
  (1354, 'Die Zwiebel fein würfeln und im übrigen Öl andünsten. Tomatenmark und reichlich Curry kurz mitrösten.'),
  (1354, 'Die Tomaten und den Honig zugeben, zehn Minuten köcheln lassen und fein pürieren.'),
  (1354, 'Die Würste braten oder erwärmen, in Scheiben schneiden und mit der Sauce und den Kartoffeln servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1355, 'Gebratene Nudeln mit Tofu und Gemüse', 'Die Nudeln vom Vortag, in der Pfanne scharf gebraten.', 3, 16, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1355, 'Nudel', 'g', 300),
  (1355, 'Tofu', 'g', 200),
  (1355, 'Karotte', '', 1),
  (1355, 'Chinakohl', 'Kopf', 0.25),
  (1355, 'Frühlingszwiebel', '', 2),
  (1355, 'Sojasauce', 'EL', 3),
  (1355, 'Öl', 'EL', 2),
  (1355, 'Ingwer', 'cm', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1355, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1355, 'Den Tofu würfeln und im heißen Öl knusprig braten. Herausnehmen.'),
  (1355, 'Karotte in Streifen, Chinakohl in feine Streifen, Frühlingszwiebeln in Ringe schneiden. Den Ingwer reiben.'),
  (1355, 'Karotte und Ingwer zwei Minuten braten, Chinakohl und Nudeln zugeben und unter Wenden braten.'),
  (1355, 'Tofu und Sojasauce zugeben, mit Chili abschmecken und mit Frühlingszwiebeln bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1356, 'Fleischwurstpfanne mit Paprika und Kartoffeln', 'Ein halber Ring Fleischwurst wird zum schnellen Abendessen.', 3, 15, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1356, 'Fleischwurst', 'g', 300),
  (1356, 'Pellkartoffel', '', 6),
  (1356, 'Paprikaschote', '', 2),
  (1356, 'Zwiebel', '', 1),
  (1356, 'Öl', 'EL', 2),
  (1356, 'Schmand', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1356, 'Paprikapulver'), (1356, 'Salz'), (1356, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1356, 'Die Kartoffeln pellen und in Scheiben schneiden, die Wurst häuten und würfeln, Paprika und Zwiebel in Streifen schneiden.'),
  (1356, 'Die Kartoffeln im Öl goldbraun braten.'),
  (1356, 'Wurst, Paprika und Zwiebel zugeben und fünf Minuten mitbraten.'),
  (1356, 'Mit Paprikapulver, Salz und Pfeffer würzen und mit Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1357, 'Nudeln mit Pesto, Tomaten und Rucola', 'Ein halbes Glas Pesto und die letzten Tomaten.', 3, 14, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1357, 'Nudel', 'g', 400),
  (1357, 'Pesto', 'EL', 5),
  (1357, 'Tomate', '', 3),
  (1357, 'Rucola', 'Handvoll', 2),
  (1357, 'Parmesan', 'g', 40);
INSERT INTO recipe_spice (recipe, spice) VALUES (1357, 'Salz'), (1357, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1357, 'Die Nudeln in Salzwasser bissfest kochen und eine Tasse Kochwasser aufheben.'),
  (1357, 'Die Tomaten würfeln.'),
  (1357, 'Die Nudeln mit Pesto und einem Schluck Kochwasser mischen.'),
  (1357, 'Tomaten und Rucola unterheben und mit Parmesan und Pfeffer servieren.');

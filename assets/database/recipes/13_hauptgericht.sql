-- Hauptgericht (category 3), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1201, 'Bratkartoffeln mit Spiegelei', 'Aus Pellkartoffeln vom Vortag werden in der Pfanne knusprige Bratkartoffeln.', 3, 10, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1201, 'Pellkartoffel', '', 8),
  (1201, 'Zwiebel', '', 2),
  (1201, 'Speck', 'g', 80),
  (1201, 'Ei', '', 4),
  (1201, 'Öl', 'EL', 3),
  (1201, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1201, 'Salz'), (1201, 'Pfeffer'), (1201, 'Majoran');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1201, 'Die Kartoffeln pellen und in gleich dicke Scheiben schneiden. Die Zwiebeln in Streifen schneiden, den Speck würfeln.'),
  (1201, 'Das Öl in einer großen Pfanne erhitzen und die Kartoffelscheiben nebeneinander hineinlegen. Erst wenden, wenn die Unterseite braun ist.'),
  (1201, 'Speck und Zwiebeln zugeben und alles weitere zehn Minuten braten, ab und zu wenden.'),
  (1201, 'Mit Salz, Pfeffer und Majoran würzen und auf Teller verteilen.'),
  (1201, 'In derselben Pfanne die Eier als Spiegeleier braten, auf die Kartoffeln legen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1202, 'Reispfanne mit Paprika und Würstchen', 'Reis vom Vortag, ein paar Würstchen und Gemüse: in zwanzig Minuten auf dem Tisch.', 3, 11, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1202, 'Reis', 'g', 300),
  (1202, 'Würstchen', 'Stück', 3),
  (1202, 'Paprikaschote', '', 1),
  (1202, 'Zwiebel', '', 1),
  (1202, 'Erbse', 'g', 100),
  (1202, 'Tomatenmark', 'EL', 1),
  (1202, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1202, 'Paprikapulver'), (1202, 'Salz'), (1202, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1202, 'Die Würstchen in Scheiben schneiden, Paprika und Zwiebel würfeln.'),
  (1202, 'Das Öl in einer Pfanne erhitzen und die Würstchen mit der Zwiebel anbraten.'),
  (1202, 'Paprika und Erbsen zugeben und fünf Minuten mitbraten.'),
  (1202, 'Das Tomatenmark unterrühren und kurz anrösten, dann den Reis zugeben und unter Rühren heiß werden lassen.'),
  (1202, 'Mit Paprikapulver, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1203, 'Kartoffel-Gemüse-Gratin', 'Gekochte Kartoffeln und das Gemüse aus dem Kühlschrank, mit Käse überbacken.', 3, 14, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1203, 'Pellkartoffel', '', 8),
  (1203, 'Brokkoli', 'g', 300),
  (1203, 'Karotte', '', 2),
  (1203, 'Sahne', 'ml', 200),
  (1203, 'Milch', 'ml', 100),
  (1203, 'Ei', '', 1),
  (1203, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1203, 'Salz'), (1203, 'Pfeffer'), (1203, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1203, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1203, 'Den Brokkoli in kleine Röschen teilen, die Karotten in Scheiben schneiden und beides drei Minuten in Salzwasser vorgaren.'),
  (1203, 'Kartoffeln und Gemüse in eine Auflaufform schichten.'),
  (1203, 'Sahne, Milch und Ei verquirlen, kräftig würzen und darübergießen.'),
  (1203, 'Mit dem Käse bestreuen und 25 Minuten backen, bis die Oberfläche goldbraun ist.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1204, 'Spaghetti mit Tomatensauce und Thunfisch', 'Eine Dose aus dem Vorrat und die letzten Tomaten ergeben eine schnelle Sauce.', 3, 11, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1204, 'Spaghetti', 'g', 250),
  (1204, 'Thunfisch', 'Dose', 1),
  (1204, 'Tomate', '', 3),
  (1204, 'Dosentomate', 'Dose', 1),
  (1204, 'Zwiebel', '', 1),
  (1204, 'Knoblauch', 'Zehe', 1),
  (1204, 'Olivenöl', 'EL', 2),
  (1204, 'Kaper', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1204, 'Oregano'), (1204, 'Salz'), (1204, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1204, 'Die Spaghetti in reichlich Salzwasser bissfest kochen.'),
  (1204, 'Zwiebel und Knoblauch fein hacken und im Olivenöl glasig dünsten.'),
  (1204, 'Die frischen Tomaten würfeln und mit den Dosentomaten zugeben. Zehn Minuten einkochen lassen.'),
  (1204, 'Den Thunfisch abtropfen lassen, zerpflücken und mit den Kapern in die Sauce rühren.'),
  (1204, 'Mit Oregano, Salz und Pfeffer abschmecken und mit den Spaghetti mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1205, 'Gemüsecurry mit Reis und Kokosmilch', 'Für alles Gemüse, das weg muss: Karotten, Zucchini, Paprika, Brokkoli.', 3, 15, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1205, 'Reis', 'g', 300),
  (1205, 'Kokosmilch', 'Dose', 1),
  (1205, 'Karotte', '', 2),
  (1205, 'Zucchini', '', 1),
  (1205, 'Paprikaschote', '', 1),
  (1205, 'Brokkoli', 'g', 200),
  (1205, 'Zwiebel', '', 1),
  (1205, 'Ingwer', 'cm', 2),
  (1205, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1205, 'Currypulver'), (1205, 'Kurkuma'), (1205, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1205, 'Den Reis nach Packungsangabe kochen oder Reis vom Vortag bereitstellen.'),
  (1205, 'Die Zwiebel hacken, den Ingwer reiben und das Gemüse in mundgerechte Stücke schneiden.'),
  (1205, 'Zwiebel und Ingwer im Öl andünsten, Curry und Kurkuma kurz mitrösten.'),
  (1205, 'Karotten und Brokkoli zugeben, nach fünf Minuten Zucchini und Paprika.'),
  (1205, 'Die Kokosmilch angießen und zehn Minuten köcheln lassen, bis das Gemüse gar ist. Mit Salz abschmecken und mit dem Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1206, 'Hackfleisch-Lauch-Auflauf mit Kartoffeln', 'Ein Stange Lauch und ein Rest Hackfleisch für die ganze Familie.', 3, 10, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1206, 'Hackfleisch', 'g', 300),
  (1206, 'Lauch', 'Stange', 2),
  (1206, 'Kartoffel', '', 6),
  (1206, 'Schmand', 'Becher', 1),
  (1206, 'Milch', 'ml', 100),
  (1206, 'Reibekäse', 'g', 100),
  (1206, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1206, 'Salz'), (1206, 'Pfeffer'), (1206, 'Paprikapulver'), (1206, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1206, 'Die Kartoffeln schälen, in dünne Scheiben schneiden und zehn Minuten in Salzwasser vorkochen. Den Ofen auf 200 Grad vorheizen.'),
  (1206, 'Den Lauch putzen und in Ringe schneiden.'),
  (1206, 'Das Hackfleisch im Öl krümelig braten, den Lauch zugeben und mitdünsten. Mit Salz, Pfeffer und Paprikapulver würzen.'),
  (1206, 'Schmand und Milch verrühren und mit Muskat würzen.'),
  (1206, 'Kartoffeln und Hackfleisch abwechselnd in eine Form schichten, die Schmandmilch darübergießen und mit Käse bestreuen.'),
  (1206, '30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1207, 'Hähnchen-Reis-Pfanne mit Erbsen', 'Was vom Grillhähnchen übrig ist, kommt mit Reis und Gemüse in die Pfanne.', 3, 12, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1207, 'Grillhähnchen', 'g', 250),
  (1207, 'Reis', 'g', 250),
  (1207, 'Erbse', 'g', 100),
  (1207, 'Karotte', '', 1),
  (1207, 'Frühlingszwiebel', '', 2),
  (1207, 'Sojasauce', 'EL', 2),
  (1207, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1207, 'Currypulver'), (1207, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1207, 'Das Hähnchenfleisch von den Knochen lösen und in Stücke zupfen.'),
  (1207, 'Die Karotte würfeln, die Frühlingszwiebeln in Ringe schneiden.'),
  (1207, 'Das Öl erhitzen, die Karotte darin drei Minuten braten, dann Erbsen und Reis zugeben.'),
  (1207, 'Das Fleisch unterheben und alles heiß braten. Mit Sojasauce, Curry und Pfeffer würzen.'),
  (1207, 'Mit den Frühlingszwiebeln bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1208, 'Wirsingeintopf mit Kartoffeln und Würstchen', 'Ein halber Kopf Wirsing wird mit Kartoffeln zum sättigenden Eintopf.', 3, 16, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1208, 'Wirsing', 'Kopf', 0.5),
  (1208, 'Kartoffel', '', 5),
  (1208, 'Karotte', '', 2),
  (1208, 'Würstchen', 'Stück', 4),
  (1208, 'Zwiebel', '', 1),
  (1208, 'Gemüsebrühe', 'l', 1),
  (1208, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1208, 'Salz'), (1208, 'Pfeffer'), (1208, 'Kümmel'), (1208, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1208, 'Den Wirsing vom Strunk befreien und in Streifen schneiden. Kartoffeln und Karotten schälen und würfeln.'),
  (1208, 'Die Zwiebel würfeln und in der Butter andünsten.'),
  (1208, 'Kartoffeln, Karotten und Wirsing zugeben, mit der Brühe aufgießen und mit Kümmel würzen.'),
  (1208, 'Zugedeckt 20 Minuten köcheln lassen.'),
  (1208, 'Die Würstchen in Scheiben schneiden und in der Suppe heiß werden lassen. Mit Salz, Pfeffer und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1209, 'Brotauflauf mit Tomaten und Mozzarella', 'Altes Weißbrot saugt sich mit Eiermilch voll und wird im Ofen saftig.', 3, 13, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1209, 'Brot', 'g', 300),
  (1209, 'Tomate', '', 4),
  (1209, 'Mozzarella', 'g', 125),
  (1209, 'Ei', '', 3),
  (1209, 'Milch', 'ml', 300),
  (1209, 'Basilikum', 'etwas', 1),
  (1209, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1209, 'Salz'), (1209, 'Pfeffer'), (1209, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1209, 'Den Ofen auf 180 Grad vorheizen und eine Auflaufform mit Öl einfetten.'),
  (1209, 'Das Brot in Würfel schneiden, die Tomaten und den Mozzarella in Scheiben.'),
  (1209, 'Brot, Tomaten und Mozzarella abwechselnd in die Form schichten.'),
  (1209, 'Eier und Milch verquirlen, mit Salz, Pfeffer und Oregano würzen und gleichmäßig darübergießen. Zehn Minuten ziehen lassen.'),
  (1209, '35 Minuten backen und mit frischem Basilikum bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1210, 'Gefüllte Paprikaschoten mit Reis und Hack', 'Reis vom Vortag ist die ideale Füllung.', 3, 12, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1210, 'Paprikaschote', '', 4),
  (1210, 'Hackfleisch', 'g', 250),
  (1210, 'Reis', 'g', 150),
  (1210, 'Zwiebel', '', 1),
  (1210, 'Dosentomate', 'Dose', 1),
  (1210, 'Feta', 'g', 100),
  (1210, 'Olivenöl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1210, 'Paprikapulver'), (1210, 'Kreuzkümmel'), (1210, 'Salz'), (1210, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1210, 'Den Ofen auf 200 Grad vorheizen. Von den Paprika einen Deckel abschneiden und die Kerne entfernen.'),
  (1210, 'Die Zwiebel fein würfeln und mit dem Hackfleisch im Olivenöl krümelig braten.'),
  (1210, 'Reis und Gewürze unterrühren und die Masse in die Paprika füllen.'),
  (1210, 'Die Dosentomaten in eine Form geben, die Paprika hineinstellen und den Feta darüberbröseln.'),
  (1210, 'Zugedeckt 20 Minuten backen, dann ohne Deckel weitere zehn Minuten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1211, 'Nudeln mit Brokkoli und Käsesauce', 'Die Kinder essen den Brokkoli, wenn er in Käsesauce steckt.', 3, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1211, 'Nudel', 'g', 400),
  (1211, 'Brokkoli', 'Kopf', 1),
  (1211, 'Milch', 'ml', 300),
  (1211, 'Butter', 'EL', 2),
  (1211, 'Mehl', 'EL', 2),
  (1211, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1211, 'Salz'), (1211, 'Pfeffer'), (1211, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1211, 'Die Nudeln in Salzwasser kochen, in den letzten vier Minuten die Brokkoliröschen mitgaren. Abgießen.'),
  (1211, 'Die Butter in einem Topf schmelzen, das Mehl einrühren und kurz anschwitzen.'),
  (1211, 'Nach und nach die Milch unterrühren und die Sauce unter Rühren aufkochen lassen.'),
  (1211, 'Den Käse in der Sauce schmelzen und mit Salz, Pfeffer und Muskat abschmecken.'),
  (1211, 'Nudeln und Brokkoli mit der Sauce mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1212, 'Fischfrikadellen mit Kartoffelpüree', 'Der Rest Püree bindet die Fischmasse und macht sie locker.', 3, 17, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1212, 'Fischfilet', 'g', 300),
  (1212, 'Kartoffelpüree', 'g', 200),
  (1212, 'Ei', '', 1),
  (1212, 'Semmelbrösel', 'EL', 3),
  (1212, 'Zwiebel', '', 0.5),
  (1212, 'Dill', 'etwas', 1),
  (1212, 'Zitrone', '', 0.5),
  (1212, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1212, 'Salz'), (1212, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1212, 'Das Fischfilet fein hacken, die Zwiebel sehr fein würfeln, den Dill hacken.'),
  (1212, 'Fisch, Püree, Ei, Zwiebel, Dill und Semmelbrösel verkneten und mit Salz, Pfeffer und etwas Zitronensaft würzen.'),
  (1212, 'Mit feuchten Händen acht kleine Frikadellen formen.'),
  (1212, 'Im heißen Öl von jeder Seite vier Minuten braten und mit Zitronenspalten servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1213, 'Kassler mit Sauerkraut und Kartoffelpüree', 'Der Rest vom Kassler schmeckt am zweiten Tag mit Kraut noch besser.', 3, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1213, 'Kassler', 'g', 400),
  (1213, 'Sauerkraut', 'g', 500),
  (1213, 'Kartoffelpüree', 'g', 600),
  (1213, 'Zwiebel', '', 1),
  (1213, 'Apfel', '', 1),
  (1213, 'Butter', 'EL', 1),
  (1213, 'Lorbeerblatt', 'Blatt', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1213, 'Salz'), (1213, 'Pfeffer'), (1213, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1213, 'Die Zwiebel würfeln, den Apfel schälen und reiben.'),
  (1213, 'Die Zwiebel in der Butter andünsten, Sauerkraut, Apfel, Lorbeer und Kümmel zugeben und mit einem Schluck Wasser 20 Minuten schmoren.'),
  (1213, 'Den Kassler in Scheiben schneiden, auf das Kraut legen und zugedeckt fünf Minuten mit erwärmen.'),
  (1213, 'Das Püree in einem Topf unter Rühren erhitzen und alles zusammen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1214, 'Pilzpfanne mit Semmelknödelscheiben', 'Übrig gebliebene Knödel oder altbackene Brötchen in Scheiben gebraten.', 3, 15, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1214, 'Brötchen', 'Stück', 3),
  (1214, 'Champignon', 'g', 300),
  (1214, 'Ei', '', 2),
  (1214, 'Milch', 'ml', 100),
  (1214, 'Zwiebel', '', 1),
  (1214, 'Sahne', 'ml', 100),
  (1214, 'Petersilie', 'Bund', 0.5),
  (1214, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1214, 'Salz'), (1214, 'Pfeffer'), (1214, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1214, 'Die Brötchen in Scheiben schneiden. Eier und Milch verquirlen, salzen und die Scheiben darin wenden.'),
  (1214, 'Die Hälfte der Butter erhitzen und die Scheiben von beiden Seiten goldbraun braten. Warm stellen.'),
  (1214, 'Die Pilze in Scheiben schneiden, die Zwiebel würfeln und beides in der übrigen Butter kräftig anbraten.'),
  (1214, 'Die Sahne angießen, mit Thymian, Salz und Pfeffer würzen und kurz einkochen.'),
  (1214, 'Die Pilze über die Brötchenscheiben geben und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1216, 'Linsen-Gemüse-Bolognese', 'Linsen aus dem Vorrat und ein Rest Karotte und Sellerie, mit Nudeln.', 3, 16, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1216, 'Linse', 'g', 150),
  (1216, 'Spaghetti', 'g', 400),
  (1216, 'Karotte', '', 2),
  (1216, 'Staudensellerie', 'Stange', 1),
  (1216, 'Zwiebel', '', 1),
  (1216, 'Dosentomate', 'Dose', 1),
  (1216, 'Tomatenmark', 'EL', 2),
  (1216, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1216, 'Oregano'), (1216, 'Thymian'), (1216, 'Salz'), (1216, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1216, 'Karotten, Sellerie und Zwiebel sehr fein würfeln und im Olivenöl zehn Minuten dünsten.'),
  (1216, 'Das Tomatenmark zugeben und kurz anrösten.'),
  (1216, 'Linsen, Dosentomaten und 400 ml Wasser zugeben und 25 Minuten köcheln lassen, bis die Linsen weich sind.'),
  (1216, 'Inzwischen die Spaghetti kochen.'),
  (1216, 'Die Sauce mit den Kräutern, Salz und Pfeffer abschmecken und mit den Nudeln servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1217, 'Zucchini-Reis-Puffer mit Joghurtdip', 'Ein Rest Reis und eine große Zucchini werden zu knusprigen Puffern.', 3, 17, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1217, 'Zucchini', '', 1),
  (1217, 'Reis', 'g', 150),
  (1217, 'Ei', '', 2),
  (1217, 'Mehl', 'EL', 3),
  (1217, 'Feta', 'g', 80),
  (1217, 'Joghurt', 'g', 150),
  (1217, 'Knoblauch', 'Zehe', 1),
  (1217, 'Minze', 'etwas', 1),
  (1217, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1217, 'Salz'), (1217, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1217, 'Die Zucchini grob raspeln, salzen und nach zehn Minuten kräftig ausdrücken.'),
  (1217, 'Zucchini mit Reis, Eiern, Mehl und zerbröseltem Feta mischen und mit Pfeffer würzen.'),
  (1217, 'Im heißen Öl esslöffelweise kleine Puffer von jeder Seite drei Minuten braten.'),
  (1217, 'Den Joghurt mit gepresstem Knoblauch, gehackter Minze und Salz verrühren und zu den Puffern reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1218, 'Schweinebraten-Gröstl mit Krautsalat', 'Der Rest vom Sonntagsbraten, mit Kartoffeln in der Pfanne geröstet.', 3, 14, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1218, 'Schweinebraten', 'g', 300),
  (1218, 'Pellkartoffel', '', 8),
  (1218, 'Zwiebel', '', 2),
  (1218, 'Weißkohl', 'Kopf', 0.25),
  (1218, 'Essig', 'EL', 2),
  (1218, 'Öl', 'EL', 4),
  (1218, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1218, 'Salz'), (1218, 'Pfeffer'), (1218, 'Kümmel'), (1218, 'Majoran');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1218, 'Den Kohl fein hobeln, mit Salz kräftig durchkneten und mit Essig, einem Esslöffel Öl und Kümmel anmachen. Ziehen lassen.'),
  (1218, 'Die Kartoffeln pellen und in Scheiben schneiden, den Braten in Streifen, die Zwiebeln in Ringe.'),
  (1218, 'Die Kartoffeln im übrigen Öl knusprig braten.'),
  (1218, 'Zwiebeln und Bratenstreifen zugeben und mitrösten, bis das Fleisch heiß ist. Mit Majoran, Salz und Pfeffer würzen.'),
  (1218, 'Mit Petersilie bestreuen und mit dem Krautsalat servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1219, 'Couscous mit Ofengemüse und Kichererbsen', 'Für das Gemüse, das im Kühlschrank schon weich wird.', 3, 12, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1219, 'Couscous', 'g', 250),
  (1219, 'Kichererbse', 'Dose', 1),
  (1219, 'Zucchini', '', 1),
  (1219, 'Aubergine', '', 1),
  (1219, 'Paprikaschote', '', 1),
  (1219, 'Zwiebel', '', 1),
  (1219, 'Olivenöl', 'EL', 4),
  (1219, 'Zitrone', '', 1),
  (1219, 'Petersilie', 'Bund', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1219, 'Kreuzkümmel'), (1219, 'Paprikapulver'), (1219, 'Salz'), (1219, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1219, 'Den Ofen auf 220 Grad vorheizen. Das Gemüse in grobe Würfel schneiden, die Kichererbsen abtropfen lassen.'),
  (1219, 'Gemüse und Kichererbsen mit drei Esslöffeln Öl und den Gewürzen mischen und auf einem Blech 25 Minuten rösten.'),
  (1219, 'Den Couscous mit 250 ml kochendem Salzwasser übergießen und zugedeckt fünf Minuten quellen lassen.'),
  (1219, 'Den Couscous mit einer Gabel auflockern, mit Zitronensaft und dem übrigen Öl mischen.'),
  (1219, 'Das Gemüse unterheben und mit gehackter Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1220, 'Grüne-Bohnen-Eintopf mit Kartoffeln und Speck', 'Wie bei Oma: Bohnen, Kartoffeln, etwas Speck.', 3, 10, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1220, 'Grüne Bohne', 'g', 500),
  (1220, 'Kartoffel', '', 4),
  (1220, 'Speck', 'g', 100),
  (1220, 'Zwiebel', '', 1),
  (1220, 'Gemüsebrühe', 'l', 1),
  (1220, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1220, 'Salz'), (1220, 'Pfeffer'), (1220, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1220, 'Die Bohnen putzen und in Stücke brechen, die Kartoffeln schälen und würfeln.'),
  (1220, 'Den Speck würfeln und in einem Topf auslassen, die gehackte Zwiebel darin andünsten.'),
  (1220, 'Bohnen und Kartoffeln zugeben, mit der Brühe aufgießen und mit Thymian würzen.'),
  (1220, '25 Minuten köcheln lassen, bis alles weich ist.'),
  (1220, 'Mit Salz und Pfeffer abschmecken und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1221, 'Tortilla-Pfanne mit Bohnen und Mais', 'Die Wraps vom Wochenende werden zur Pfanne mit Käse.', 3, 11, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1221, 'Tortilla', '', 3),
  (1221, 'Kidneybohne', 'Dose', 1),
  (1221, 'Mais', 'Dose', 1),
  (1221, 'Paprikaschote', '', 1),
  (1221, 'Zwiebel', '', 1),
  (1221, 'Dosentomate', 'Dose', 0.5),
  (1221, 'Reibekäse', 'g', 100),
  (1221, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1221, 'Kreuzkümmel'), (1221, 'Paprikapulver'), (1221, 'Chiliflocken'), (1221, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1221, 'Zwiebel und Paprika würfeln und im Öl in einer ofenfesten Pfanne andünsten.'),
  (1221, 'Bohnen und Mais abgießen, mit den Tomaten und den Gewürzen zugeben und fünf Minuten köcheln lassen.'),
  (1221, 'Die Tortillas in Streifen reißen und unter die Bohnen heben.'),
  (1221, 'Den Käse darüberstreuen und unter dem Grill des Backofens fünf Minuten überbacken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1222, 'Hähnchen-Brokkoli-Auflauf mit Nudeln', 'Nudeln und Hähnchen vom Vortag in einer Form.', 3, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1222, 'Nudel', 'g', 300),
  (1222, 'Hähnchenbrust', 'g', 300),
  (1222, 'Brokkoli', 'g', 400),
  (1222, 'Sahne', 'ml', 200),
  (1222, 'Frischkäse', 'g', 100),
  (1222, 'Gouda', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1222, 'Salz'), (1222, 'Pfeffer'), (1222, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1222, 'Den Ofen auf 200 Grad vorheizen. Den Brokkoli in Röschen teilen und drei Minuten blanchieren.'),
  (1222, 'Das Hähnchen in kleine Stücke schneiden. Ist es roh, in einer Pfanne kurz anbraten.'),
  (1222, 'Sahne und Frischkäse glatt rühren und würzen.'),
  (1222, 'Nudeln, Hähnchen und Brokkoli in eine Form geben, die Sauce darübergießen und mit dem geriebenen Gouda bestreuen.'),
  (1222, '25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1223, 'Gnocchi-ähnliche Kartoffelnocken mit Salbeibutter', 'Aus Kartoffelpüree vom Vortag werden mit Mehl kleine Nocken.', 3, 12, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1223, 'Kartoffelpüree', 'g', 400),
  (1223, 'Mehl', 'g', 120),
  (1223, 'Ei', '', 1),
  (1223, 'Butter', 'EL', 3),
  (1223, 'Parmesan', 'g', 30);
INSERT INTO recipe_spice (recipe, spice) VALUES (1223, 'Salz'), (1223, 'Muskatnuss'), (1223, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1223, 'Das Püree mit Mehl und Ei zu einem weichen Teig verkneten, mit Salz und Muskat würzen. Klebt er stark, noch etwas Mehl zugeben.'),
  (1223, 'Den Teig zu fingerdicken Rollen formen und in zwei Zentimeter lange Stücke schneiden.'),
  (1223, 'In siedendem Salzwasser garen, bis sie oben schwimmen, und mit einem Schaumlöffel herausheben.'),
  (1223, 'Die Butter in einer Pfanne bräunen und die Nocken darin schwenken.'),
  (1223, 'Mit Parmesan und Pfeffer servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1224, 'Maultaschen in der Pfanne mit Ei', 'Die Resteklassik aus Schwaben, hier mit Zwiebeln und Salat.', 3, 16, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1224, 'Maultasche', 'Packung', 1),
  (1224, 'Ei', '', 4),
  (1224, 'Zwiebel', '', 2),
  (1224, 'Butter', 'EL', 2),
  (1224, 'Kopfsalat', 'Kopf', 0.5),
  (1224, 'Essig', 'EL', 2),
  (1224, 'Öl', 'EL', 2),
  (1224, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1224, 'Salz'), (1224, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1224, 'Die Maultaschen in breite Streifen schneiden, die Zwiebeln in Ringe.'),
  (1224, 'Die Butter erhitzen und die Zwiebeln darin goldgelb braten. Die Maultaschen zugeben und von beiden Seiten anbraten.'),
  (1224, 'Die Eier verquirlen, salzen, darübergießen und unter Wenden stocken lassen.'),
  (1224, 'Den Salat waschen, zerpflücken und mit Essig, Öl, Salz und Pfeffer anmachen.'),
  (1224, 'Die Maultaschen mit Schnittlauch bestreuen und mit dem Salat servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1225, 'Kartoffel-Wirsing-Strudel', 'Blätterteig umhüllt Kartoffeln, Wirsing und ein wenig Speck.', 3, 13, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1225, 'Blätterteig', 'Packung', 1),
  (1225, 'Pellkartoffel', '', 5),
  (1225, 'Wirsing', 'Kopf', 0.25),
  (1225, 'Speck', 'g', 80),
  (1225, 'Schmand', 'Becher', 1),
  (1225, 'Ei', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1225, 'Salz'), (1225, 'Pfeffer'), (1225, 'Muskatnuss'), (1225, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1225, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln pellen und würfeln, den Wirsing in feine Streifen schneiden.'),
  (1225, 'Den Speck würfeln und auslassen, den Wirsing darin zusammenfallen lassen.'),
  (1225, 'Kartoffeln, Wirsing und Schmand mischen und kräftig würzen.'),
  (1225, 'Den Blätterteig ausrollen, die Füllung auf eine Hälfte geben, einschlagen und die Ränder andrücken.'),
  (1225, 'Mit verquirltem Ei bestreichen und 30 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1226, 'Lachs-Nudeln mit Spinat und Zitrone', 'Ein Stück Lachs reicht für zwei Teller Pasta.', 3, 17, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1226, 'Lachs', 'g', 200),
  (1226, 'Nudel', 'g', 250),
  (1226, 'Spinat', 'g', 150),
  (1226, 'Sahne', 'ml', 150),
  (1226, 'Zitrone', '', 1),
  (1226, 'Knoblauch', 'Zehe', 1),
  (1226, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1226, 'Salz'), (1226, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1226, 'Die Nudeln in Salzwasser kochen.'),
  (1226, 'Den Lachs in Würfel schneiden. Den Knoblauch hacken und in der Butter andünsten.'),
  (1226, 'Die Sahne angießen, die abgeriebene Schale und den Saft der halben Zitrone zugeben und kurz aufkochen.'),
  (1226, 'Lachs und Spinat in die Sauce geben und bei kleiner Hitze ziehen lassen, bis der Fisch gar ist.'),
  (1226, 'Mit den Nudeln mischen und mit Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1227, 'Kartoffelpuffer aus gekochten Kartoffeln', 'Gekochte Kartoffeln lassen sich grob reiben und sofort braten.', 3, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1227, 'Pellkartoffel', '', 8),
  (1227, 'Ei', '', 2),
  (1227, 'Mehl', 'EL', 2),
  (1227, 'Zwiebel', '', 1),
  (1227, 'Öl', 'EL', 5),
  (1227, 'Apfel', '', 3),
  (1227, 'Zucker', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1227, 'Salz'), (1227, 'Muskatnuss'), (1227, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1227, 'Für das Apfelmus die Äpfel schälen, würfeln und mit Zucker, Zimt und wenig Wasser weich kochen. Zerdrücken.'),
  (1227, 'Die Kartoffeln pellen und grob reiben, die Zwiebel fein reiben.'),
  (1227, 'Kartoffeln, Zwiebel, Eier und Mehl mischen und mit Salz und Muskat würzen.'),
  (1227, 'Im heißen Öl flache Puffer von beiden Seiten knusprig braten und auf Küchenpapier abtropfen lassen.'),
  (1227, 'Mit dem Apfelmus servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1228, 'Chili con Carne mit Resten', 'Hackfleisch, Bohnen und alles an Paprika und Mais, was noch da ist.', 3, 15, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1228, 'Hackfleisch', 'g', 400),
  (1228, 'Kidneybohne', 'Dose', 1),
  (1228, 'Mais', 'Dose', 1),
  (1228, 'Paprikaschote', '', 2),
  (1228, 'Zwiebel', '', 2),
  (1228, 'Dosentomate', 'Dose', 2),
  (1228, 'Öl', 'EL', 2),
  (1228, 'Schmand', 'Becher', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1228, 'Chiliflocken'), (1228, 'Kreuzkümmel'), (1228, 'Paprikapulver'), (1228, 'Oregano'), (1228, 'Salz'), (1228, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1228, 'Zwiebeln und Paprika würfeln.'),
  (1228, 'Das Hackfleisch im Öl krümelig braten, Zwiebeln und Paprika zugeben und mitbraten.'),
  (1228, 'Mit den Gewürzen bestäuben und die Dosentomaten zugeben.'),
  (1228, 'Bohnen und Mais abgießen, zugeben und alles 20 Minuten köcheln lassen.'),
  (1228, 'Abschmecken und mit einem Klecks Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1229, 'Tofu-Gemüse-Pfanne mit Reis', 'Die Reste aus dem Gemüsefach und ein Block Tofu.', 3, 11, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1229, 'Tofu', 'g', 200),
  (1229, 'Reis', 'g', 250),
  (1229, 'Paprikaschote', '', 1),
  (1229, 'Chinakohl', 'Kopf', 0.25),
  (1229, 'Karotte', '', 1),
  (1229, 'Sojasauce', 'EL', 3),
  (1229, 'Ingwer', 'cm', 2),
  (1229, 'Öl', 'EL', 2),
  (1229, 'Erdnuss', 'Handvoll', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1229, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1229, 'Den Tofu trocken tupfen und würfeln. Das Gemüse in Streifen schneiden, den Ingwer reiben.'),
  (1229, 'Den Tofu im heißen Öl rundum knusprig braten und herausnehmen.'),
  (1229, 'Karotte und Paprika drei Minuten braten, dann Chinakohl und Ingwer zugeben.'),
  (1229, 'Reis und Tofu unterheben, mit Sojasauce und Chili würzen.'),
  (1229, 'Mit gehackten Erdnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1230, 'Putengeschnetzeltes mit Champignons und Reis', 'Ein Rest Pute und Pilze in Rahmsauce.', 3, 16, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1230, 'Putenbrust', 'g', 400),
  (1230, 'Champignon', 'g', 250),
  (1230, 'Zwiebel', '', 1),
  (1230, 'Sahne', 'ml', 200),
  (1230, 'Reis', 'g', 250),
  (1230, 'Öl', 'EL', 2),
  (1230, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1230, 'Paprikapulver'), (1230, 'Salz'), (1230, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1230, 'Den Reis kochen.'),
  (1230, 'Die Pute in Streifen schneiden, die Pilze in Scheiben, die Zwiebel würfeln.'),
  (1230, 'Das Fleisch im heißen Öl anbraten und herausnehmen.'),
  (1230, 'Zwiebel und Pilze im Bratfett anbraten, die Sahne angießen und kurz einkochen.'),
  (1230, 'Das Fleisch wieder zugeben, würzen und mit Reis und Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1231, 'Spinat-Feta-Pfannkuchen', 'Herzhafte Pfannkuchen mit dem Rest Spinat und Schafskäse.', 3, 17, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1231, 'Mehl', 'g', 150),
  (1231, 'Milch', 'ml', 300),
  (1231, 'Ei', '', 2),
  (1231, 'Spinat', 'g', 200),
  (1231, 'Feta', 'g', 100),
  (1231, 'Zwiebel', '', 1),
  (1231, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1231, 'Salz'), (1231, 'Pfeffer'), (1231, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1231, 'Mehl, Milch, Eier und eine Prise Salz zu einem glatten Teig rühren und zehn Minuten ruhen lassen.'),
  (1231, 'Die Zwiebel würfeln und in wenig Öl andünsten, den Spinat zugeben und zusammenfallen lassen. Mit Muskat und Pfeffer würzen.'),
  (1231, 'Aus dem Teig in einer geölten Pfanne vier dünne Pfannkuchen backen.'),
  (1231, 'Den Spinat darauf verteilen, den Feta darüberbröseln und die Pfannkuchen aufrollen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1232, 'Rinderbraten-Nudelpfanne mit Paprika', 'Der Rest Braten, in Streifen geschnitten, mit Nudeln und Sauce.', 3, 13, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1232, 'Rinderbraten', 'g', 300),
  (1232, 'Nudel', 'g', 400),
  (1232, 'Paprikaschote', '', 2),
  (1232, 'Zwiebel', '', 1),
  (1232, 'Tomatenmark', 'EL', 2),
  (1232, 'Sahne', 'ml', 100),
  (1232, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1232, 'Paprikapulver'), (1232, 'Salz'), (1232, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1232, 'Die Nudeln kochen. Braten, Paprika und Zwiebel in Streifen schneiden.'),
  (1232, 'Zwiebel und Paprika im Öl anbraten, das Tomatenmark kurz mitrösten.'),
  (1232, 'Mit der Sahne und einem Schluck Nudelwasser ablöschen.'),
  (1232, 'Bratenstreifen und Nudeln zugeben und alles heiß werden lassen. Kräftig würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1233, 'Kürbis-Kartoffel-Curry', 'Ein Stück Kürbis und ein paar Kartoffeln, mild gewürzt.', 3, 15, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1233, 'Kürbis', 'g', 600),
  (1233, 'Kartoffel', '', 3),
  (1233, 'Kokosmilch', 'Dose', 1),
  (1233, 'Zwiebel', '', 1),
  (1233, 'Spinat', 'g', 100),
  (1233, 'Ingwer', 'cm', 2),
  (1233, 'Öl', 'EL', 2),
  (1233, 'Reis', 'g', 250);
INSERT INTO recipe_spice (recipe, spice) VALUES (1233, 'Currypulver'), (1233, 'Kurkuma'), (1233, 'Kreuzkümmel'), (1233, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1233, 'Den Reis kochen. Kürbis und Kartoffeln schälen und würfeln.'),
  (1233, 'Die Zwiebel hacken und mit dem geriebenen Ingwer im Öl andünsten. Die Gewürze kurz mitrösten.'),
  (1233, 'Kürbis und Kartoffeln zugeben, mit Kokosmilch und 200 ml Wasser aufgießen und 20 Minuten köcheln lassen.'),
  (1233, 'Den Spinat unterrühren und zusammenfallen lassen. Mit Salz abschmecken und mit Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1234, 'Bratwurst-Gemüse-Pfanne mit Kartoffeln', 'Grillwürste vom Vorabend und gekochte Kartoffeln.', 3, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1234, 'Bratwurst', 'Stück', 4),
  (1234, 'Pellkartoffel', '', 6),
  (1234, 'Zucchini', '', 1),
  (1234, 'Paprikaschote', '', 1),
  (1234, 'Zwiebel', '', 1),
  (1234, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1234, 'Paprikapulver'), (1234, 'Rosmarin'), (1234, 'Salz'), (1234, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1234, 'Die Würste in Scheiben schneiden, Kartoffeln pellen und würfeln, das Gemüse klein schneiden.'),
  (1234, 'Die Kartoffeln im Öl rundum anbraten.'),
  (1234, 'Zwiebel, Paprika und Zucchini zugeben und fünf Minuten mitbraten.'),
  (1234, 'Die Wurstscheiben zugeben, würzen und alles noch einige Minuten braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1235, 'Schinkennudeln mit Ei', 'Nudeln vom Vortag, in der Pfanne mit Schinken und Ei gebraten.', 3, 10, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1235, 'Nudel', 'g', 500),
  (1235, 'Kochschinken', 'g', 150),
  (1235, 'Ei', '', 4),
  (1235, 'Zwiebel', '', 1),
  (1235, 'Butter', 'EL', 2),
  (1235, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1235, 'Salz'), (1235, 'Pfeffer'), (1235, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1235, 'Den Schinken in Streifen schneiden, die Zwiebel würfeln.'),
  (1235, 'Die Butter in einer großen Pfanne erhitzen, die Zwiebel glasig dünsten und den Schinken kurz mitbraten.'),
  (1235, 'Die Nudeln zugeben und braten, bis sie an einigen Stellen knusprig sind.'),
  (1235, 'Die Eier verquirlen, würzen, darübergießen und unter Wenden stocken lassen.'),
  (1235, 'Mit Schnittlauch bestreuen und mit einem grünen Salat servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1236, 'Moussaka-Auflauf mit Kartoffeln und Aubergine', 'Ein einfacher Auflauf aus Hack, Aubergine und gekochten Kartoffeln.', 3, 12, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1236, 'Aubergine', '', 2),
  (1236, 'Pellkartoffel', '', 5),
  (1236, 'Hackfleisch', 'g', 300),
  (1236, 'Zwiebel', '', 1),
  (1236, 'Dosentomate', 'Dose', 1),
  (1236, 'Joghurt', 'g', 250),
  (1236, 'Ei', '', 1),
  (1236, 'Feta', 'g', 100),
  (1236, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1236, 'Zimt'), (1236, 'Oregano'), (1236, 'Salz'), (1236, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1236, 'Den Ofen auf 200 Grad vorheizen. Die Auberginen in Scheiben schneiden, mit Öl bepinseln und in einer Pfanne von beiden Seiten braten.'),
  (1236, 'Zwiebel hacken und mit dem Hack krümelig braten. Tomaten, Zimt und Oregano zugeben und zehn Minuten köcheln lassen.'),
  (1236, 'Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1236, 'Kartoffeln, Auberginen und Hacksauce in eine Form schichten.'),
  (1236, 'Joghurt, Ei und zerbröselten Feta verrühren, darüberstreichen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1237, 'Kohlrabi-Schinken-Gemüse mit Salzkartoffeln', 'Ein Kohlrabi, ein paar Scheiben Schinken und eine helle Sauce.', 3, 10, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1237, 'Kohlrabi', '', 2),
  (1237, 'Kochschinken', 'g', 100),
  (1237, 'Kartoffel', '', 6),
  (1237, 'Milch', 'ml', 200),
  (1237, 'Butter', 'EL', 1),
  (1237, 'Mehl', 'EL', 1),
  (1237, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1237, 'Salz'), (1237, 'Pfeffer'), (1237, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1237, 'Die Kartoffeln schälen und in Salzwasser garen.'),
  (1237, 'Den Kohlrabi schälen, in Stifte schneiden und in wenig Salzwasser zehn Minuten garen. 100 ml vom Kochwasser aufheben.'),
  (1237, 'Die Butter schmelzen, das Mehl einrühren und mit Milch und Kochwasser zu einer Sauce verrühren.'),
  (1237, 'Den Schinken in Streifen schneiden und mit dem Kohlrabi in die Sauce geben. Mit Muskat abschmecken.'),
  (1237, 'Mit den Kartoffeln und Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1238, 'Fischfilet auf Lauchgemüse', 'Ein Stück Tiefkühlfisch auf Lauch und Karotten gedünstet.', 3, 12, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1238, 'Fischfilet', 'g', 300),
  (1238, 'Lauch', 'Stange', 1),
  (1238, 'Karotte', '', 2),
  (1238, 'Crème fraîche', 'EL', 3),
  (1238, 'Zitrone', '', 0.5),
  (1238, 'Butter', 'EL', 1),
  (1238, 'Dill', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1238, 'Salz'), (1238, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1238, 'Lauch und Karotten in feine Streifen schneiden und in der Butter fünf Minuten dünsten.'),
  (1238, 'Die Crème fraîche unterrühren und mit Salz und Pfeffer würzen.'),
  (1238, 'Den Fisch salzen, mit Zitronensaft beträufeln und auf das Gemüse legen.'),
  (1238, 'Zugedeckt bei kleiner Hitze zehn Minuten garen, bis der Fisch sich leicht teilen lässt.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1239, 'Krautwickel mit Hackfleisch und Reis', 'Ein Weißkohl, ein Rest Reis und Hack ergeben zwölf Wickel.', 3, 16, 60, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1239, 'Weißkohl', 'Kopf', 1),
  (1239, 'Hackfleisch', 'g', 400),
  (1239, 'Reis', 'g', 150),
  (1239, 'Zwiebel', '', 1),
  (1239, 'Ei', '', 1),
  (1239, 'Dosentomate', 'Dose', 1),
  (1239, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1239, 'Salz'), (1239, 'Pfeffer'), (1239, 'Paprikapulver'), (1239, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1239, 'Den Strunk aus dem Kohl schneiden und den Kohlkopf in kochendem Salzwasser garen, bis sich die äußeren Blätter lösen. Zwölf Blätter abnehmen.'),
  (1239, 'Hack, Reis, gehackte Zwiebel und Ei verkneten und kräftig würzen.'),
  (1239, 'Die Füllung auf die Blätter verteilen, die Seiten einschlagen und aufrollen.'),
  (1239, 'Die Wickel im Öl rundum anbraten, die Tomaten und etwas Wasser zugeben.'),
  (1239, 'Zugedeckt 40 Minuten schmoren und mit Kümmel abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1240, 'Krabben-Reis mit Erbsen und Dill', 'Nordseekrabben und ein Rest Reis, frisch mit Dill.', 3, 17, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1240, 'Krabbe', 'g', 150),
  (1240, 'Reis', 'g', 300),
  (1240, 'Erbse', 'g', 150),
  (1240, 'Frühlingszwiebel', '', 2),
  (1240, 'Butter', 'EL', 2),
  (1240, 'Dill', 'Bund', 0.5),
  (1240, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1240, 'Salz'), (1240, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1240, 'Die Frühlingszwiebeln in Ringe schneiden und in der Butter andünsten.'),
  (1240, 'Erbsen und Reis zugeben und unter Rühren heiß werden lassen.'),
  (1240, 'Die Krabben unterheben und nur kurz erwärmen.'),
  (1240, 'Mit Zitronensaft, gehacktem Dill, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1241, 'Spaghetti-Frittata mit Salami', 'Die Nudeln vom Vortag, mit Eiern in der Pfanne gestockt.', 3, 11, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1241, 'Spaghetti', 'g', 250),
  (1241, 'Ei', '', 4),
  (1241, 'Salami', 'g', 60),
  (1241, 'Parmesan', 'g', 40),
  (1241, 'Tomate', '', 2),
  (1241, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1241, 'Salz'), (1241, 'Pfeffer'), (1241, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1241, 'Die Salami in Streifen, die Tomaten in Scheiben schneiden.'),
  (1241, 'Die Eier mit dem geriebenen Parmesan, Salz, Pfeffer und Oregano verquirlen und mit Spaghetti und Salami mischen.'),
  (1241, 'Das Öl in einer Pfanne erhitzen, die Masse hineingeben und glatt streichen. Die Tomaten darauflegen.'),
  (1241, 'Zugedeckt bei kleiner Hitze zehn Minuten stocken lassen, dann mit Hilfe eines Tellers wenden und von der zweiten Seite braun braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1242, 'Rotkohl-Kartoffel-Auflauf mit Bergkäse', 'Der Rotkohl vom Festessen, mit Kartoffeln und würzigem Käse.', 3, 13, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1242, 'Rotkohl', 'g', 400),
  (1242, 'Pellkartoffel', '', 6),
  (1242, 'Bergkäse', 'g', 100),
  (1242, 'Sahne', 'ml', 150),
  (1242, 'Ei', '', 1),
  (1242, 'Apfel', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1242, 'Salz'), (1242, 'Pfeffer'), (1242, 'Nelken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1242, 'Den Ofen auf 190 Grad vorheizen. Die Kartoffeln pellen und in Scheiben schneiden, den Apfel würfeln.'),
  (1242, 'Kartoffeln, Rotkohl und Apfel in eine Form schichten.'),
  (1242, 'Sahne und Ei verquirlen, mit Salz, Pfeffer und gemahlenen Nelken würzen und darübergießen.'),
  (1242, 'Den Käse reiben, darüberstreuen und 30 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1243, 'Bunte Gemüsenudeln mit Frischkäse', 'Zucchini, Paprika und Karotte in einer cremigen Sauce.', 3, 14, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1243, 'Nudel', 'g', 400),
  (1243, 'Zucchini', '', 1),
  (1243, 'Paprikaschote', '', 1),
  (1243, 'Karotte', '', 1),
  (1243, 'Frischkäse', 'g', 150),
  (1243, 'Milch', 'ml', 150),
  (1243, 'Öl', 'EL', 1),
  (1243, 'Basilikum', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1243, 'Salz'), (1243, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1243, 'Die Nudeln kochen. Das Gemüse in kleine Würfel schneiden.'),
  (1243, 'Das Gemüse im Öl fünf Minuten braten.'),
  (1243, 'Frischkäse und Milch zugeben und zu einer Sauce verrühren.'),
  (1243, 'Die Nudeln untermischen, würzen und mit Basilikum bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1244, 'Blumenkohl-Curry mit Kichererbsen', 'Ein halber Blumenkohl wird mit Kichererbsen zum Curry.', 3, 15, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1244, 'Blumenkohl', 'Kopf', 0.5),
  (1244, 'Kichererbse', 'Dose', 1),
  (1244, 'Dosentomate', 'Dose', 1),
  (1244, 'Zwiebel', '', 1),
  (1244, 'Joghurt', 'g', 150),
  (1244, 'Öl', 'EL', 2),
  (1244, 'Reis', 'g', 250),
  (1244, 'Koriandergrün', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1244, 'Currypulver'), (1244, 'Kreuzkümmel'), (1244, 'Kurkuma'), (1244, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1244, 'Den Reis kochen. Den Blumenkohl in kleine Röschen teilen, die Zwiebel hacken.'),
  (1244, 'Die Zwiebel im Öl andünsten, die Gewürze zugeben und eine Minute rösten.'),
  (1244, 'Blumenkohl, Kichererbsen und Tomaten zugeben und zugedeckt 20 Minuten schmoren.'),
  (1244, 'Mit Salz abschmecken, mit Joghurt und Koriandergrün anrichten und mit Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1245, 'Grillhähnchen-Salat-Wraps', 'Reste vom Hähnchen mit Salat und Joghurtsauce im Fladen.', 3, 16, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1245, 'Tortilla', '', 4),
  (1245, 'Grillhähnchen', 'g', 300),
  (1245, 'Kopfsalat', 'Kopf', 0.5),
  (1245, 'Tomate', '', 2),
  (1245, 'Salatgurke', '', 0.5),
  (1245, 'Joghurt', 'g', 150),
  (1245, 'Knoblauch', 'Zehe', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1245, 'Salz'), (1245, 'Pfeffer'), (1245, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1245, 'Das Fleisch von den Knochen lösen und in Streifen zupfen.'),
  (1245, 'Salat in Streifen schneiden, Tomaten und Gurke würfeln.'),
  (1245, 'Joghurt mit gepresstem Knoblauch, Salz, Pfeffer und Paprikapulver verrühren.'),
  (1245, 'Die Tortillas in einer trockenen Pfanne kurz erwärmen, mit Sauce bestreichen, mit Salat, Gemüse und Fleisch belegen und aufrollen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1246, 'Süßkartoffel-Spinat-Pfanne mit Ei', 'Eine Süßkartoffel, ein Rest Spinat und zwei Eier.', 3, 17, 35, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1246, 'Süßkartoffel', '', 2),
  (1246, 'Spinat', 'g', 150),
  (1246, 'Ei', '', 2),
  (1246, 'Zwiebel', '', 1),
  (1246, 'Feta', 'g', 60),
  (1246, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1246, 'Kreuzkümmel'), (1246, 'Paprikapulver'), (1246, 'Salz'), (1246, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1246, 'Die Süßkartoffeln schälen und klein würfeln, die Zwiebel in Streifen schneiden.'),
  (1246, 'Die Süßkartoffeln im Olivenöl zugedeckt zehn Minuten braten, ab und zu wenden.'),
  (1246, 'Zwiebel und Gewürze zugeben und fünf Minuten weiterbraten, dann den Spinat unterheben.'),
  (1246, 'Zwei Mulden formen, die Eier hineinschlagen und zugedeckt stocken lassen.'),
  (1246, 'Mit zerbröseltem Feta bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1247, 'Reis-Gemüse-Auflauf mit Käse', 'Der Rest Reis wird mit Gemüse und Eiern im Ofen fest.', 3, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1247, 'Reis', 'g', 300),
  (1247, 'Zucchini', '', 1),
  (1247, 'Tomate', '', 2),
  (1247, 'Erbse', 'g', 100),
  (1247, 'Ei', '', 3),
  (1247, 'Milch', 'ml', 150),
  (1247, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1247, 'Salz'), (1247, 'Pfeffer'), (1247, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1247, 'Den Ofen auf 190 Grad vorheizen. Zucchini und Tomaten würfeln.'),
  (1247, 'Reis, Gemüse und Erbsen in einer Form mischen.'),
  (1247, 'Eier und Milch verquirlen, würzen und darübergießen.'),
  (1247, 'Mit Käse bestreuen und 25 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1248, 'Pfifferling-Rahm mit Semmelknödeln', 'Die wenigen Pfifferlinge vom Markt strecken sich mit Knödeln vom Vortag.', 3, 13, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1248, 'Pfifferling', 'g', 200),
  (1248, 'Brötchen', 'Stück', 3),
  (1248, 'Milch', 'ml', 150),
  (1248, 'Ei', '', 1),
  (1248, 'Zwiebel', '', 1),
  (1248, 'Sahne', 'ml', 150),
  (1248, 'Petersilie', 'etwas', 1),
  (1248, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1248, 'Salz'), (1248, 'Pfeffer'), (1248, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1248, 'Die Brötchen würfeln, mit warmer Milch übergießen und zehn Minuten ziehen lassen. Mit Ei, Petersilie, Salz und Muskat verkneten.'),
  (1248, 'Vier Knödel formen und in siedendem Salzwasser 20 Minuten garen.'),
  (1248, 'Die Pfifferlinge putzen, die Zwiebel würfeln und beides in der Butter kräftig braten.'),
  (1248, 'Die Sahne angießen, kurz einkochen und mit Salz und Pfeffer abschmecken.'),
  (1248, 'Die Knödel mit dem Rahm anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1249, 'Spargel-Kartoffel-Pfanne mit Kochschinken', 'Dünne Spargelstangen und der Rest Schinken, mit Kartoffeln gebraten.', 3, 15, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1249, 'Spargel', 'g', 400),
  (1249, 'Pellkartoffel', '', 5),
  (1249, 'Kochschinken', 'g', 100),
  (1249, 'Butter', 'EL', 2),
  (1249, 'Ei', '', 2),
  (1249, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1249, 'Salz'), (1249, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1249, 'Den Spargel schälen und in Stücke schneiden. Die Kartoffeln pellen und würfeln.'),
  (1249, 'Die Kartoffeln in der Butter anbraten, den Spargel zugeben und zugedeckt zehn Minuten garen.'),
  (1249, 'Den Schinken in Streifen schneiden und unterheben.'),
  (1249, 'Die Eier verquirlen, darübergießen, stocken lassen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1250, 'Hackbällchen in Tomatensauce mit Nudeln', 'Mit einem eingeweichten Brötchen werden die Bällchen schön locker.', 3, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1250, 'Hackfleisch', 'g', 400),
  (1250, 'Brötchen', 'Stück', 1),
  (1250, 'Ei', '', 1),
  (1250, 'Zwiebel', '', 1),
  (1250, 'Dosentomate', 'Dose', 2),
  (1250, 'Nudel', 'g', 400),
  (1250, 'Olivenöl', 'EL', 2),
  (1250, 'Basilikum', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1250, 'Salz'), (1250, 'Pfeffer'), (1250, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1250, 'Das Brötchen in Wasser einweichen und gut ausdrücken. Die Zwiebel sehr fein würfeln.'),
  (1250, 'Hack, Brötchen, Ei und die Hälfte der Zwiebel verkneten, würzen und zu kleinen Bällchen formen.'),
  (1250, 'Die Bällchen im Olivenöl rundum anbraten, die übrige Zwiebel zugeben.'),
  (1250, 'Die Tomaten zugeben und 20 Minuten köcheln lassen. Inzwischen die Nudeln kochen.'),
  (1250, 'Mit Oregano und Basilikum abschmecken und mit den Nudeln servieren.');

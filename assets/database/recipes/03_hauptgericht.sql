-- Hauptgericht (category 3)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (14, 'Nudelauflauf mit Schinken und Erbsen', 'Gekochte Nudeln vom Vortag, mit Eiermilch und Käse überbacken.', 3, 2, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (14, 'Nudel', 'g', 400),
  (14, 'Kochschinken', 'g', 150),
  (14, 'Reibekäse', 'g', 150),
  (14, 'Ei', '', 3),
  (14, 'Milch', 'ml', 250),
  (14, 'Sahne', 'ml', 100),
  (14, 'Erbse', 'g', 150),
  (14, 'Butter', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (14, 'Salz'), (14, 'Pfeffer'), (14, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (14, 'Den Ofen auf 190 Grad vorheizen und eine Auflaufform mit Butter einfetten.'),
  (14, 'Den Schinken würfeln und mit den Nudeln und den Erbsen in der Form verteilen.'),
  (14, 'Eier, Milch und Sahne verquirlen und kräftig mit Salz, Pfeffer und Muskat würzen.'),
  (14, 'Die Eiermilch über die Nudeln gießen und den Käse darüberstreuen.'),
  (14, 'Etwa 30 Minuten backen, bis der Käse goldbraun ist.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (15, 'Gebratener Reis mit Gemüse und Ei', 'Reis vom Vortag brät am besten, weil er schon trocken ist.', 3, 3, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (15, 'Reis', 'g', 300),
  (15, 'Ei', '', 2),
  (15, 'Karotte', '', 1),
  (15, 'Erbse', 'g', 100),
  (15, 'Frühlingszwiebel', '', 2),
  (15, 'Sojasauce', 'EL', 3),
  (15, 'Öl', 'EL', 2),
  (15, 'Ingwer', 'cm', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (15, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (15, 'Die Karotte fein würfeln, die Frühlingszwiebeln in Ringe schneiden, den Ingwer reiben.'),
  (15, 'Das Öl in einer großen Pfanne stark erhitzen und Karotte und Ingwer zwei Minuten braten.'),
  (15, 'Den Reis und die Erbsen zugeben und unter Rühren braten, bis der Reis leicht knistert.'),
  (15, 'Den Reis zur Seite schieben, die Eier in die freie Stelle schlagen, verrühren und stocken lassen.'),
  (15, 'Alles mischen, mit Sojasauce und Pfeffer würzen und mit den Frühlingszwiebeln bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (16, 'Kartoffelpüree-Puffer mit Apfelmus', 'Der Rest Püree wird zu goldenen Puffern.', 3, 1, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (16, 'Kartoffelpüree', 'g', 500),
  (16, 'Ei', '', 1),
  (16, 'Mehl', 'EL', 3),
  (16, 'Zwiebel', '', 1),
  (16, 'Öl', 'EL', 4),
  (16, 'Apfel', '', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (16, 'Salz'), (16, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (16, 'Die Äpfel schälen, klein schneiden und mit wenig Wasser zu Mus kochen.'),
  (16, 'Die Zwiebel sehr fein würfeln und mit Püree, Ei und Mehl verkneten. Mit Salz und Muskat abschmecken.'),
  (16, 'Mit feuchten Händen flache Puffer formen.'),
  (16, 'Im heißen Öl von beiden Seiten je drei bis vier Minuten braten und mit dem Apfelmus servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (17, 'Semmelknödel mit Pilzrahm', 'Altbackene Brötchen sind die beste Grundlage für Knödel.', 3, 4, 50, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (17, 'Brötchen', 'Stück', 6),
  (17, 'Milch', 'ml', 250),
  (17, 'Ei', '', 2),
  (17, 'Zwiebel', '', 1),
  (17, 'Petersilie', 'Bund', 1),
  (17, 'Butter', 'EL', 1),
  (17, 'Champignon', 'g', 400),
  (17, 'Sahne', 'ml', 200),
  (17, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (17, 'Salz'), (17, 'Pfeffer'), (17, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (17, 'Die Brötchen in dünne Scheiben oder kleine Würfel schneiden und in eine Schüssel geben.'),
  (17, 'Die Milch erwärmen, über die Brötchen gießen und 15 Minuten ziehen lassen.'),
  (17, 'Die Zwiebel fein würfeln und in einem Esslöffel Butter glasig dünsten.'),
  (17, 'Die Petersilie hacken und die Hälfte davon mit Zwiebel und Eiern zu den Brötchen geben.'),
  (17, 'Mit Salz, Pfeffer und Muskat würzen und alles mit den Händen gut verkneten.'),
  (17, 'In einem großen Topf Salzwasser aufkochen und die Hitze zurückschalten, sodass es nur noch siedet.'),
  (17, 'Mit nassen Händen acht Knödel formen und im siedenden Wasser etwa 20 Minuten garen.'),
  (17, 'Inzwischen die Champignons putzen und in Scheiben schneiden.'),
  (17, 'Die übrige Butter in einer Pfanne erhitzen und die Pilze darin kräftig anbraten.'),
  (17, 'Die Sahne angießen, einige Minuten einkochen lassen und mit Salz und Pfeffer abschmecken.'),
  (17, 'Die Knödel mit einer Schaumkelle herausheben, mit dem Pilzrahm anrichten und mit der restlichen Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (18, 'Linsenbolognese mit Spaghetti', 'Eine Sauce für das Gemüse, das im Kühlschrank auf Verwendung wartet.', 3, 5, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (18, 'Spaghetti', 'g', 400),
  (18, 'Linse', 'g', 150),
  (18, 'Karotte', '', 2),
  (18, 'Staudensellerie', 'Stange', 2),
  (18, 'Zwiebel', '', 1),
  (18, 'Dosentomate', 'Dose', 1),
  (18, 'Tomatenmark', 'EL', 2),
  (18, 'Olivenöl', 'EL', 2),
  (18, 'Parmesan', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (18, 'Oregano'), (18, 'Salz'), (18, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (18, 'Zwiebel, Karotten und Sellerie sehr fein würfeln.'),
  (18, 'Im Olivenöl anschwitzen, das Tomatenmark zugeben und kurz mitrösten.'),
  (18, 'Linsen, Tomaten und 300 Milliliter Wasser zugeben und 30 Minuten köcheln lassen, bis die Linsen weich sind.'),
  (18, 'Inzwischen die Spaghetti in Salzwasser bissfest kochen.'),
  (18, 'Die Sauce mit Oregano, Salz und Pfeffer abschmecken und mit den Nudeln und geriebenem Parmesan servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (19, 'Hähnchencurry mit Gemüse und Reis', 'Der Rest vom Grillhähnchen in einer milden Kokossauce.', 3, 8, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (19, 'Grillhähnchen', 'g', 400),
  (19, 'Kokosmilch', 'Dose', 1),
  (19, 'Paprikaschote', '', 1),
  (19, 'Zucchini', 'Stück', 1),
  (19, 'Zwiebel', '', 1),
  (19, 'Knoblauch', 'Zehe', 2),
  (19, 'Ingwer', 'cm', 3),
  (19, 'Reis', 'g', 250),
  (19, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES
  (19, 'Currypulver'), (19, 'Kurkuma'), (19, 'Kreuzkümmel'), (19, 'Koriander'),
  (19, 'Chiliflocken'), (19, 'Kardamom'), (19, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (19, 'Den Reis nach Packungsangabe kochen.'),
  (19, 'Das Hähnchenfleisch von Haut und Knochen lösen und in mundgerechte Stücke zupfen.'),
  (19, 'Zwiebel, Knoblauch und Ingwer fein hacken, Paprika und Zucchini würfeln.'),
  (19, 'Im Öl Zwiebel, Knoblauch und Ingwer andünsten, die Gewürze zugeben und eine Minute mitrösten.'),
  (19, 'Das Gemüse zugeben, mit der Kokosmilch ablöschen und zehn Minuten köcheln lassen.'),
  (19, 'Das Fleisch darin erwärmen, mit Salz abschmecken und mit dem Reis servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (20, 'Knusprige Bratkartoffeln aus Pellkartoffeln vom Vortag mit Speck und Spiegelei', 'Der Klassiker für gekochte Kartoffeln.', 3, 6, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (20, 'Pellkartoffel', 'g', 1000),
  (20, 'Zwiebel', '', 2),
  (20, 'Speck', 'g', 150),
  (20, 'Ei', '', 4),
  (20, 'Öl', 'EL', 4),
  (20, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (20, 'Salz'), (20, 'Pfeffer'), (20, 'Majoran');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (20, 'Die Kartoffeln pellen und in gleichmäßige Scheiben schneiden, die Zwiebeln in Streifen.'),
  (20, 'Das Öl in einer großen Pfanne erhitzen, die Kartoffeln in einer Lage hineingeben und zehn Minuten ohne Rühren braten.'),
  (20, 'Wenden, Speck und Zwiebeln zugeben und weitere zehn Minuten braten, bis alles knusprig ist.'),
  (20, 'Mit Salz, Pfeffer und Majoran würzen.'),
  (20, 'In einer zweiten Pfanne Spiegeleier braten und auf die Kartoffeln legen. Mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (21, 'Ratatouille mit Baguette', 'Geschmortes Sommergemüse, am zweiten Tag noch besser.', 3, 0, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (21, 'Aubergine', '', 1),
  (21, 'Zucchini', 'Stück', 2),
  (21, 'Paprikaschote', '', 2),
  (21, 'Tomate', '', 4),
  (21, 'Zwiebel', '', 1),
  (21, 'Knoblauch', 'Zehe', 3),
  (21, 'Olivenöl', 'EL', 4),
  (21, 'Baguette', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES
  (21, 'Kräuter der Provence'), (21, 'Thymian'), (21, 'Rosmarin'), (21, 'Salz'), (21, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (21, 'Aubergine, Zucchini, Paprika und Tomaten in etwa zwei Zentimeter große Würfel schneiden. Zwiebel und Knoblauch hacken.'),
  (21, 'Die Aubergine im heißen Olivenöl anbraten, herausnehmen und nacheinander Zucchini und Paprika anbraten.'),
  (21, 'Zwiebel und Knoblauch im Topf andünsten, alles Gemüse und die Tomaten zugeben.'),
  (21, 'Mit den Kräutern würzen und zugedeckt bei kleiner Hitze 40 Minuten schmoren.'),
  (21, 'Mit Salz und Pfeffer abschmecken und mit dem aufgebackenen Baguette servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (22, 'Pilzrisotto mit Parmesan', 'Cremig gerührt, mit den Pilzen, die weg müssen.', 3, 3, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (22, 'Reis', 'g', 300),
  (22, 'Champignon', 'g', 250),
  (22, 'Zwiebel', '', 1),
  (22, 'Gemüsebrühe', 'l', 1.1),
  (22, 'Weißwein', 'ml', 100),
  (22, 'Parmesan', 'g', 60),
  (22, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (22, 'Salz'), (22, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (22, 'Die Brühe erhitzen und warm halten. Zwiebel würfeln, Pilze in Scheiben schneiden.'),
  (22, 'Die Pilze in einem Esslöffel Butter kräftig anbraten und beiseitestellen.'),
  (22, 'Die Zwiebel in der übrigen Butter glasig dünsten, den Reis zugeben und unter Rühren glasig werden lassen.'),
  (22, 'Mit dem Wein ablöschen und nach und nach die Brühe angießen, dabei immer wieder rühren, bis der Reis nach etwa 20 Minuten cremig ist.'),
  (22, 'Pilze und geriebenen Parmesan unterrühren, mit Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (23, 'Geschmälzte Maultaschen mit Zwiebeln und Ei', 'So isst man Maultaschen am Tag nach dem Festessen.', 3, 9, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (23, 'Maultasche', '', 8),
  (23, 'Zwiebel', '', 2),
  (23, 'Ei', '', 4),
  (23, 'Butter', 'EL', 2),
  (23, 'Schnittlauch', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (23, 'Salz'), (23, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (23, 'Die Maultaschen in fingerbreite Streifen schneiden, die Zwiebeln in Ringe.'),
  (23, 'Die Butter in einer Pfanne erhitzen und die Zwiebeln darin goldbraun braten.'),
  (23, 'Die Maultaschen zugeben und von allen Seiten anbraten.'),
  (23, 'Die Eier verquirlen, würzen, darübergießen und unter Wenden stocken lassen. Mit Schnittlauch servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (24, 'Kartoffeltortilla mit Paprika', 'Ein dickes Omelett aus gekochten Kartoffeln, warm oder kalt.', 3, 7, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (24, 'Pellkartoffel', 'g', 600),
  (24, 'Ei', '', 6),
  (24, 'Zwiebel', '', 1),
  (24, 'Paprikaschote', '', 1),
  (24, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (24, 'Salz'), (24, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (24, 'Kartoffeln pellen und würfeln, Zwiebel und Paprika klein schneiden.'),
  (24, 'Im Olivenöl in einer beschichteten Pfanne zehn Minuten braten.'),
  (24, 'Die Eier mit Salz und Paprikapulver verquirlen und über das Gemüse gießen.'),
  (24, 'Zugedeckt bei kleiner Hitze stocken lassen, dann mithilfe eines Tellers wenden und die zweite Seite fünf Minuten braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (25, 'Fischfrikadellen mit Kartoffelpüree', 'Fischfilet und der Rest Püree ergeben saftige Frikadellen.', 3, 5, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (25, 'Fischfilet', 'g', 400),
  (25, 'Kartoffelpüree', 'g', 250),
  (25, 'Ei', '', 1),
  (25, 'Semmelbrösel', 'EL', 3),
  (25, 'Dill', 'Bund', 0.5),
  (25, 'Zitrone', '', 1),
  (25, 'Öl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (25, 'Salz'), (25, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (25, 'Das Fischfilet fein hacken, den Dill schneiden.'),
  (25, 'Fisch, Püree, Ei, Semmelbrösel und Dill verkneten, mit Salz, Pfeffer und etwas Zitronenschale würzen.'),
  (25, 'Acht flache Frikadellen formen und im heißen Öl von jeder Seite vier Minuten braten.'),
  (25, 'Mit Zitronenspalten servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (26, 'Chili sin Carne mit Bohnen und Mais', 'Vorratsgericht aus Dosen, das sich gut einfrieren lässt.', 3, 0, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (26, 'Kidneybohne', 'Dose', 1),
  (26, 'Mais', 'Dose', 1),
  (26, 'Dosentomate', 'Dose', 2),
  (26, 'Paprikaschote', '', 2),
  (26, 'Zwiebel', '', 2),
  (26, 'Knoblauch', 'Zehe', 2),
  (26, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES
  (26, 'Kreuzkümmel'), (26, 'Chiliflocken'), (26, 'Paprikapulver'), (26, 'Oregano'), (26, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (26, 'Zwiebeln und Knoblauch hacken, Paprika würfeln.'),
  (26, 'Im Öl andünsten, die Gewürze zugeben und kurz mitrösten.'),
  (26, 'Tomaten, abgespülte Bohnen und Mais zugeben und 30 Minuten köcheln lassen.'),
  (26, 'Mit Salz abschmecken. Dazu passen Reis oder Brot.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (27, 'Bratengröstl mit Kartoffeln und Paprika', 'Was vom Sonntagsbraten bleibt, kommt am Montag in die Pfanne.', 3, 2, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (27, 'Rinderbraten', 'g', 300),
  (27, 'Pellkartoffel', 'g', 500),
  (27, 'Zwiebel', '', 1),
  (27, 'Paprikaschote', '', 1),
  (27, 'Butter', 'EL', 2),
  (27, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (27, 'Kümmel'), (27, 'Majoran'), (27, 'Salz'), (27, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (27, 'Den Braten in feine Streifen, die Kartoffeln in Scheiben, Zwiebel und Paprika in Würfel schneiden.'),
  (27, 'Die Kartoffeln in der Butter goldbraun braten.'),
  (27, 'Zwiebel, Paprika und Fleisch zugeben und weitere fünf Minuten braten.'),
  (27, 'Mit Kümmel, Majoran, Salz und Pfeffer würzen und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (28, 'Herzhafte Pfannkuchen mit Spinat und Feta aus den Resten der Woche', 'Gefüllte Pfannkuchen für den Rest Spinat.', 3, 7, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (28, 'Mehl', 'g', 200),
  (28, 'Milch', 'ml', 400),
  (28, 'Ei', '', 3),
  (28, 'Spinat', 'g', 300),
  (28, 'Feta', 'g', 150),
  (28, 'Knoblauch', 'Zehe', 1),
  (28, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (28, 'Salz'), (28, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (28, 'Mehl, Milch, Eier und eine Prise Salz zu einem glatten Teig verrühren und 15 Minuten quellen lassen.'),
  (28, 'Den Spinat mit dem gehackten Knoblauch in einem Topf zusammenfallen lassen, ausdrücken und mit Muskat würzen.'),
  (28, 'In wenig Öl nacheinander dünne Pfannkuchen backen.'),
  (28, 'Mit Spinat und zerbröseltem Feta füllen, aufrollen und warm servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (29, 'Kartoffelgnocchi mit brauner Butter', 'Aus mehligen Pellkartoffeln vom Vortag.', 3, 4, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (29, 'Pellkartoffel', 'g', 800),
  (29, 'Mehl', 'g', 200),
  (29, 'Ei', '', 1),
  (29, 'Butter', 'g', 80),
  (29, 'Parmesan', 'g', 50);
INSERT INTO recipe_spice (recipe, spice) VALUES (29, 'Salz'), (29, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (29, 'Die Kartoffeln pellen und durch eine Presse drücken.'),
  (29, 'Mit Mehl, Ei, Salz und Muskat rasch zu einem weichen Teig verkneten.'),
  (29, 'Zu daumendicken Rollen formen und in zwei Zentimeter lange Stücke schneiden.'),
  (29, 'In siedendem Salzwasser garen, bis sie an die Oberfläche steigen, und herausheben.'),
  (29, 'Die Butter hellbraun werden lassen, die Gnocchi darin schwenken und mit Parmesan bestreuen.');

-- Suppe (category 7), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1701, 'Gemüsesuppe aus dem Kühlschrank', 'Was im Gemüsefach liegt, kommt in den Topf: die Mengen sind nur ein Vorschlag.', 7, 15, 45, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1701, 'Karotte', '', 3),
  (1701, 'Lauch', 'Stange', 1),
  (1701, 'Kartoffel', '', 3),
  (1701, 'Knollensellerie', 'g', 150),
  (1701, 'Erbse', 'g', 100),
  (1701, 'Gemüsebrühe', 'l', 1.5),
  (1701, 'Petersilie', 'Bund', 1),
  (1701, 'Öl', 'EL', 2),
  (1701, 'Lorbeerblatt', 'Blatt', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1701, 'Salz'), (1701, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1701, 'Das Gemüse schälen oder putzen und in kleine Würfel oder Ringe schneiden.'),
  (1701, 'Das Öl in einem großen Topf erhitzen und Karotten, Sellerie und Lauch darin fünf Minuten andünsten.'),
  (1701, 'Kartoffeln zugeben, mit der Brühe aufgießen und 20 Minuten köcheln lassen.'),
  (1701, 'Die Erbsen zugeben und fünf Minuten mitgaren.'),
  (1701, 'Mit Salz und Pfeffer abschmecken und mit gehackter Petersilie servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1702, 'Brotsuppe mit Zwiebeln und Bergkäse', 'Altes Brot, viele Zwiebeln und würziger Käse, im Ofen überbacken.', 7, 13, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1702, 'Brot', 'Scheibe', 6),
  (1702, 'Zwiebel', '', 4),
  (1702, 'Bergkäse', 'g', 120),
  (1702, 'Gemüsebrühe', 'l', 1),
  (1702, 'Butter', 'EL', 2),
  (1702, 'Weißwein', 'ml', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1702, 'Salz'), (1702, 'Pfeffer'), (1702, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1702, 'Die Zwiebeln in feine Ringe schneiden und in der Butter bei mittlerer Hitze 15 Minuten goldbraun schmoren.'),
  (1702, 'Mit dem Wein ablöschen, die Brühe angießen, Thymian zugeben und zehn Minuten köcheln lassen. Würzen.'),
  (1702, 'Das Brot rösten, den Käse reiben. Den Backofengrill vorheizen.'),
  (1702, 'Die Suppe in ofenfeste Schalen füllen, mit Brot belegen und mit Käse bestreuen.'),
  (1702, 'Unter dem Grill überbacken, bis der Käse Blasen wirft.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1703, 'Kartoffelsuppe mit Würstchen', 'Dick, deftig und aus dem, was da ist.', 7, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1703, 'Kartoffel', '', 6),
  (1703, 'Karotte', '', 2),
  (1703, 'Lauch', 'Stange', 1),
  (1703, 'Würstchen', 'Stück', 4),
  (1703, 'Gemüsebrühe', 'l', 1),
  (1703, 'Schmand', 'EL', 3),
  (1703, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1703, 'Salz'), (1703, 'Pfeffer'), (1703, 'Majoran');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1703, 'Kartoffeln und Karotten schälen und würfeln, den Lauch in Ringe schneiden.'),
  (1703, 'Das Gemüse im Öl andünsten, mit der Brühe aufgießen und 20 Minuten köcheln lassen.'),
  (1703, 'Etwa die Hälfte der Suppe mit dem Stabmixer pürieren, den Rest stückig lassen.'),
  (1703, 'Die Würstchen in Scheiben schneiden und in der Suppe erhitzen.'),
  (1703, 'Mit Majoran, Salz und Pfeffer abschmecken und mit einem Klecks Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1704, 'Tomatensuppe mit Reis', 'Aus weichen Tomaten und einem Rest gekochtem Reis.', 7, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1704, 'Tomate', '', 6),
  (1704, 'Dosentomate', 'Dose', 1),
  (1704, 'Reis', 'g', 150),
  (1704, 'Zwiebel', '', 1),
  (1704, 'Knoblauch', 'Zehe', 1),
  (1704, 'Sahne', 'ml', 100),
  (1704, 'Gemüsebrühe', 'ml', 500),
  (1704, 'Olivenöl', 'EL', 2),
  (1704, 'Basilikum', 'etwas', 1),
  (1704, 'Zucker', 'Prise', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1704, 'Salz'), (1704, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1704, 'Zwiebel und Knoblauch würfeln und im Olivenöl andünsten.'),
  (1704, 'Die frischen Tomaten grob schneiden und mit den Dosentomaten und der Brühe zugeben. 15 Minuten köcheln lassen.'),
  (1704, 'Die Suppe fein pürieren, die Sahne einrühren und mit Salz, Pfeffer und einer Prise Zucker abschmecken.'),
  (1704, 'Den Reis in der Suppe erwärmen und mit Basilikum servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1705, 'Brokkolicremesuppe mit Käse', 'Auch die Stiele kommen hinein: geschält sind sie zart.', 7, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1705, 'Brokkoli', 'Kopf', 1),
  (1705, 'Kartoffel', '', 2),
  (1705, 'Zwiebel', '', 1),
  (1705, 'Gemüsebrühe', 'l', 1),
  (1705, 'Gouda', 'g', 80),
  (1705, 'Sahne', 'ml', 100),
  (1705, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1705, 'Salz'), (1705, 'Pfeffer'), (1705, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1705, 'Den Brokkoli in Röschen teilen, den Stiel schälen und würfeln. Kartoffeln und Zwiebel würfeln.'),
  (1705, 'Die Zwiebel in der Butter andünsten, Kartoffeln und Brokkolistiel zugeben und mit der Brühe aufgießen.'),
  (1705, 'Zehn Minuten köcheln lassen, dann die Röschen zugeben und weitere acht Minuten garen.'),
  (1705, 'Die Suppe pürieren, den geriebenen Käse und die Sahne einrühren und mit Salz, Pfeffer und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1706, 'Kürbissuppe mit Ingwer und Kokosmilch', 'Ein Stück Kürbis und eine Karotte ergeben eine sämige Suppe.', 7, 12, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1706, 'Kürbis', 'g', 800),
  (1706, 'Karotte', '', 1),
  (1706, 'Zwiebel', '', 1),
  (1706, 'Ingwer', 'cm', 3),
  (1706, 'Kokosmilch', 'Dose', 1),
  (1706, 'Gemüsebrühe', 'ml', 600),
  (1706, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1706, 'Salz'), (1706, 'Currypulver'), (1706, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1706, 'Kürbis und Karotte schälen und würfeln, Zwiebel und Ingwer hacken.'),
  (1706, 'Zwiebel und Ingwer im Öl andünsten, Kürbis und Karotte zugeben und kurz mitdünsten.'),
  (1706, 'Mit Brühe aufgießen und 20 Minuten weich kochen.'),
  (1706, 'Die Kokosmilch zugeben, fein pürieren und mit Salz und Curry abschmecken. Mit Chiliflocken bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1707, 'Linsensuppe mit Bratwurst', 'Linsen aus der Vorratskammer und die Bratwürste vom Grillabend.', 7, 14, 50, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1707, 'Linse', 'g', 250),
  (1707, 'Karotte', '', 2),
  (1707, 'Kartoffel', '', 2),
  (1707, 'Lauch', 'Stange', 1),
  (1707, 'Bratwurst', 'Stück', 3),
  (1707, 'Gemüsebrühe', 'l', 1.5),
  (1707, 'Essig', 'EL', 2),
  (1707, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1707, 'Salz'), (1707, 'Pfeffer'), (1707, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1707, 'Karotten und Kartoffeln würfeln, den Lauch in Ringe schneiden.'),
  (1707, 'Das Gemüse im Öl andünsten, Linsen und Brühe zugeben und 30 Minuten köcheln lassen.'),
  (1707, 'Die Bratwürste in Scheiben schneiden und die letzten fünf Minuten in der Suppe erhitzen.'),
  (1707, 'Mit Essig, Salz, Pfeffer und Thymian abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1708, 'Hühnersuppe mit Nudeln und Gemüse', 'Das Gerippe und die Reste vom Grillhähnchen werden zur wärmenden Suppe.', 7, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1708, 'Grillhähnchen', '', 0.5),
  (1708, 'Nudel', 'g', 100),
  (1708, 'Karotte', '', 2),
  (1708, 'Lauch', 'Stange', 1),
  (1708, 'Staudensellerie', 'Stange', 1),
  (1708, 'Wasser', 'l', 1.5),
  (1708, 'Petersilie', 'etwas', 1),
  (1708, 'Lorbeerblatt', 'Blatt', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1708, 'Salz'), (1708, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1708, 'Das Fleisch vom Hähnchen lösen und beiseitelegen. Knochen und Haut mit dem Wasser und Lorbeer 30 Minuten auskochen und die Brühe durch ein Sieb gießen.'),
  (1708, 'Karotten, Lauch und Sellerie klein schneiden und in der Brühe zehn Minuten garen.'),
  (1708, 'Die Nudeln zugeben und nach Packungsangabe mitkochen.'),
  (1708, 'Das Fleisch in Stücken zugeben, mit Salz und Pfeffer abschmecken und mit Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1709, 'Erbsensuppe mit Minze und Kassler', 'Tiefgekühlte Erbsen und ein Rest Kassler für eine grüne Suppe.', 7, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1709, 'Erbse', 'g', 500),
  (1709, 'Kartoffel', '', 1),
  (1709, 'Zwiebel', '', 1),
  (1709, 'Kassler', 'g', 150),
  (1709, 'Gemüsebrühe', 'ml', 800),
  (1709, 'Minze', 'etwas', 1),
  (1709, 'Sahne', 'ml', 50),
  (1709, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1709, 'Salz'), (1709, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1709, 'Zwiebel und Kartoffel würfeln und in der Butter andünsten.'),
  (1709, 'Mit der Brühe aufgießen und zehn Minuten köcheln lassen, dann die Erbsen zugeben und fünf Minuten garen.'),
  (1709, 'Mit Minze und Sahne fein pürieren und abschmecken.'),
  (1709, 'Den Kassler würfeln, in einer Pfanne anbraten und über die Suppe geben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1710, 'Blumenkohlsuppe mit Crème fraîche', 'Samtig und mild, auch für die Blätter und den Strunk.', 7, 16, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1710, 'Blumenkohl', 'Kopf', 1),
  (1710, 'Kartoffel', '', 1),
  (1710, 'Zwiebel', '', 1),
  (1710, 'Gemüsebrühe', 'l', 1),
  (1710, 'Crème fraîche', 'EL', 4),
  (1710, 'Butter', 'EL', 1),
  (1710, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1710, 'Salz'), (1710, 'Pfeffer'), (1710, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1710, 'Den Blumenkohl in Röschen teilen, den Strunk und die zarten Blätter klein schneiden. Kartoffel und Zwiebel würfeln.'),
  (1710, 'Die Zwiebel in der Butter andünsten, das Gemüse zugeben und mit der Brühe aufgießen.'),
  (1710, '20 Minuten köcheln lassen und fein pürieren.'),
  (1710, 'Die Crème fraîche einrühren, würzen und mit Schnittlauch servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1711, 'Chinakohlsuppe mit Ingwer und Tofu', 'Leicht und schnell, für den halben Chinakohl.', 7, 11, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1711, 'Chinakohl', 'Kopf', 0.25),
  (1711, 'Tofu', 'g', 150),
  (1711, 'Karotte', '', 1),
  (1711, 'Ingwer', 'cm', 2),
  (1711, 'Sojasauce', 'EL', 2),
  (1711, 'Gemüsebrühe', 'ml', 800),
  (1711, 'Frühlingszwiebel', '', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1711, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1711, 'Den Tofu würfeln, den Chinakohl in Streifen und die Karotte in dünne Scheiben schneiden. Den Ingwer reiben.'),
  (1711, 'Die Brühe mit Ingwer und Sojasauce aufkochen.'),
  (1711, 'Karotte zugeben und drei Minuten garen, dann Chinakohl und Tofu zugeben und zwei Minuten ziehen lassen.'),
  (1711, 'Mit Frühlingszwiebelringen und Chiliflocken servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1712, 'Spinatsuppe mit pochiertem Ei', 'Für den Spinat, der schnell weg muss.', 7, 16, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1712, 'Spinat', 'g', 250),
  (1712, 'Kartoffel', '', 1),
  (1712, 'Zwiebel', '', 1),
  (1712, 'Gemüsebrühe', 'ml', 600),
  (1712, 'Sahne', 'ml', 50),
  (1712, 'Ei', '', 2),
  (1712, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1712, 'Salz'), (1712, 'Pfeffer'), (1712, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1712, 'Zwiebel und Kartoffel würfeln und in der Butter andünsten.'),
  (1712, 'Mit Brühe aufgießen und zehn Minuten kochen. Den Spinat zugeben und zusammenfallen lassen.'),
  (1712, 'Mit der Sahne pürieren und mit Salz, Pfeffer und Muskat abschmecken.'),
  (1712, 'In einem kleinen Topf Wasser sieden lassen, die Eier nacheinander hineingleiten lassen und vier Minuten garen. In die Suppe setzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1713, 'Weißkohleintopf mit Hackfleisch', 'Ein halber Weißkohl ergibt einen großen Topf für mehrere Tage.', 7, 15, 50, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1713, 'Weißkohl', 'Kopf', 0.5),
  (1713, 'Hackfleisch', 'g', 300),
  (1713, 'Kartoffel', '', 4),
  (1713, 'Karotte', '', 2),
  (1713, 'Zwiebel', '', 1),
  (1713, 'Dosentomate', 'Dose', 1),
  (1713, 'Gemüsebrühe', 'l', 1),
  (1713, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1713, 'Salz'), (1713, 'Pfeffer'), (1713, 'Kümmel'), (1713, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1713, 'Den Kohl in Streifen schneiden, Kartoffeln und Karotten würfeln, die Zwiebel hacken.'),
  (1713, 'Das Hackfleisch im Öl krümelig braten, die Zwiebel zugeben und mitdünsten.'),
  (1713, 'Kohl, Kartoffeln und Karotten zugeben, mit Tomaten und Brühe aufgießen und mit Kümmel und Paprika würzen.'),
  (1713, 'Zugedeckt 30 Minuten köcheln lassen und abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1714, 'Champignoncremesuppe', 'Auch für Pilze, die schon etwas runzlig sind.', 7, 12, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1714, 'Champignon', 'g', 400),
  (1714, 'Zwiebel', '', 1),
  (1714, 'Kartoffel', '', 1),
  (1714, 'Gemüsebrühe', 'ml', 800),
  (1714, 'Sahne', 'ml', 150),
  (1714, 'Butter', 'EL', 2),
  (1714, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1714, 'Salz'), (1714, 'Pfeffer'), (1714, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1714, 'Die Pilze putzen und in Scheiben schneiden, einige schöne Scheiben beiseitelegen. Zwiebel und Kartoffel würfeln.'),
  (1714, 'Zwiebel und Pilze in der Butter kräftig anbraten, die Kartoffel zugeben und mit der Brühe aufgießen.'),
  (1714, '15 Minuten köcheln lassen, die Sahne zugeben und pürieren.'),
  (1714, 'Die übrigen Pilzscheiben braten und mit Petersilie auf die Suppe geben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1715, 'Zucchini-Kartoffel-Suppe mit Feta', 'Für die Zucchinischwemme im Sommer.', 7, 15, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1715, 'Zucchini', '', 2),
  (1715, 'Kartoffel', '', 2),
  (1715, 'Zwiebel', '', 1),
  (1715, 'Gemüsebrühe', 'l', 1),
  (1715, 'Feta', 'g', 100),
  (1715, 'Dill', 'etwas', 1),
  (1715, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1715, 'Salz'), (1715, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1715, 'Zucchini, Kartoffeln und Zwiebel würfeln.'),
  (1715, 'Die Zwiebel im Olivenöl andünsten, Kartoffeln und Zucchini zugeben und mit der Brühe aufgießen.'),
  (1715, '15 Minuten köcheln lassen und pürieren.'),
  (1715, 'Mit Salz und Pfeffer abschmecken, mit zerbröseltem Feta und Dill servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1716, 'Minestrone mit Nudelresten', 'Gemüse, Bohnen und die letzten Nudeln aus der Packung.', 7, 11, 35, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1716, 'Nudel', 'g', 100),
  (1716, 'Karotte', '', 2),
  (1716, 'Zucchini', '', 1),
  (1716, 'Staudensellerie', 'Stange', 2),
  (1716, 'Dosentomate', 'Dose', 1),
  (1716, 'Kidneybohne', 'Dose', 1),
  (1716, 'Gemüsebrühe', 'l', 1.5),
  (1716, 'Parmesan', 'g', 40),
  (1716, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1716, 'Salz'), (1716, 'Pfeffer'), (1716, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1716, 'Karotten, Zucchini und Sellerie klein würfeln und im Olivenöl andünsten.'),
  (1716, 'Tomaten und Brühe zugeben und 15 Minuten köcheln lassen.'),
  (1716, 'Bohnen abspülen und mit den Nudeln zugeben. Garen, bis die Nudeln bissfest sind.'),
  (1716, 'Mit Oregano, Salz und Pfeffer abschmecken und mit geriebenem Parmesan servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1717, 'Süßkartoffel-Linsen-Suppe', 'Rote Linsen zerfallen und machen die Suppe cremig.', 7, 17, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1717, 'Süßkartoffel', '', 2),
  (1717, 'Linse', 'g', 150),
  (1717, 'Kokosmilch', 'Dose', 1),
  (1717, 'Zwiebel', '', 1),
  (1717, 'Ingwer', 'cm', 2),
  (1717, 'Gemüsebrühe', 'l', 1),
  (1717, 'Zitrone', '', 0.5),
  (1717, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1717, 'Kreuzkümmel'), (1717, 'Kurkuma'), (1717, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1717, 'Süßkartoffeln schälen und würfeln, Zwiebel und Ingwer hacken.'),
  (1717, 'Zwiebel und Ingwer im Öl andünsten, die Gewürze kurz mitrösten.'),
  (1717, 'Süßkartoffeln, Linsen und Brühe zugeben und 20 Minuten köcheln lassen.'),
  (1717, 'Die Kokosmilch einrühren, pürieren und mit Zitronensaft und Salz abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1718, 'Kalte Gurkensuppe mit Joghurt und Dill', 'Erfrischend an heißen Tagen, ganz ohne Kochen.', 7, 17, 10, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1718, 'Salatgurke', '', 2),
  (1718, 'Joghurt', 'g', 500),
  (1718, 'Dill', 'Bund', 0.5),
  (1718, 'Knoblauch', 'Zehe', 1),
  (1718, 'Zitrone', '', 0.5),
  (1718, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1718, 'Salz'), (1718, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1718, 'Die Gurken schälen, ein Stück fein würfeln und beiseitelegen, den Rest grob schneiden.'),
  (1718, 'Gurke, Joghurt, Knoblauch, Dill und Zitronensaft fein pürieren. Mit Salz und Pfeffer abschmecken.'),
  (1718, 'Eine Stunde kalt stellen.'),
  (1718, 'Mit den Gurkenwürfeln und einigen Tropfen Öl servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1719, 'Fischsuppe mit Fenchel und Kartoffeln', 'Ein Stück Fisch, ein paar Krabben und eine Fenchelknolle.', 7, 17, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1719, 'Fischfilet', 'g', 300),
  (1719, 'Krabbe', 'g', 100),
  (1719, 'Fenchel', 'Knolle', 1),
  (1719, 'Kartoffel', '', 3),
  (1719, 'Zwiebel', '', 1),
  (1719, 'Dosentomate', 'Dose', 1),
  (1719, 'Weißwein', 'ml', 100),
  (1719, 'Gemüsebrühe', 'l', 1),
  (1719, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1719, 'Salz'), (1719, 'Pfeffer'), (1719, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1719, 'Fenchel, Kartoffeln und Zwiebel würfeln und im Olivenöl andünsten.'),
  (1719, 'Mit Wein ablöschen, Tomaten und Brühe zugeben und 15 Minuten köcheln lassen.'),
  (1719, 'Den Fisch in Würfel schneiden, in die Suppe geben und fünf Minuten ziehen lassen.'),
  (1719, 'Die Krabben zugeben, mit Thymian, Salz und Pfeffer abschmecken und mit dem Fenchelgrün bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1720, 'Sauerkrautsuppe mit Kartoffeln und Speck', 'Für den Rest aus der Dose Sauerkraut.', 7, 10, 45, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1720, 'Sauerkraut', 'g', 300),
  (1720, 'Kartoffel', '', 3),
  (1720, 'Speck', 'g', 100),
  (1720, 'Zwiebel', '', 1),
  (1720, 'Gemüsebrühe', 'l', 1),
  (1720, 'Schmand', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1720, 'Paprikapulver'), (1720, 'Kümmel'), (1720, 'Salz'), (1720, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1720, 'Den Speck würfeln und in einem Topf auslassen, die gehackte Zwiebel darin glasig dünsten.'),
  (1720, 'Die Kartoffeln würfeln und mit dem Sauerkraut zugeben. Mit Paprikapulver bestäuben.'),
  (1720, 'Die Brühe angießen, Kümmel zugeben und 25 Minuten köcheln lassen.'),
  (1720, 'Abschmecken und mit Schmand servieren.');

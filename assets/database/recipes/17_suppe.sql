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
  (1703, 'Würstchen-Gulaschsuppe mit Kartoffeln', 'Würzig und schnell, für die letzten Würstchen im Glas.', 7, 10, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1703, 'Würstchen', 'Stück', 4),
  (1703, 'Kartoffel', '', 4),
  (1703, 'Paprikaschote', '', 1),
  (1703, 'Zwiebel', '', 2),
  (1703, 'Tomatenmark', 'EL', 2),
  (1703, 'Gemüsebrühe', 'l', 1),
  (1703, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1703, 'Paprikapulver'), (1703, 'Kümmel'), (1703, 'Majoran'), (1703, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1703, 'Zwiebeln, Paprika und Kartoffeln würfeln.'),
  (1703, 'Die Zwiebeln im Öl braun anbraten, Tomatenmark und Paprikapulver kurz mitrösten.'),
  (1703, 'Kartoffeln, Paprika und Brühe zugeben, mit Kümmel und Majoran würzen und 20 Minuten köcheln lassen.'),
  (1703, 'Die Würstchen in Scheiben schneiden und in der Suppe erhitzen.');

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
  (1705, 'Lauch-Kartoffel-Suppe mit Croûtons', 'Zwei Stangen Lauch und die Brotrinde vom Vortag.', 7, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1705, 'Lauch', 'Stange', 2),
  (1705, 'Kartoffel', '', 3),
  (1705, 'Gemüsebrühe', 'l', 1),
  (1705, 'Sahne', 'ml', 100),
  (1705, 'Brot', 'Scheibe', 2),
  (1705, 'Butter', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1705, 'Salz'), (1705, 'Pfeffer'), (1705, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1705, 'Den Lauch in Ringe schneiden, die Kartoffeln würfeln.'),
  (1705, 'Beides in einem Esslöffel Butter andünsten, mit der Brühe aufgießen und 20 Minuten köcheln lassen.'),
  (1705, 'Pürieren, die Sahne einrühren und mit Salz, Pfeffer und Muskat abschmecken.'),
  (1705, 'Das Brot würfeln und in der übrigen Butter knusprig rösten. Über die Suppe streuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1706, 'Kürbis-Apfel-Suppe mit gerösteten Kernen', 'Ein Stück Kürbis und ein weicher Apfel, fruchtig und mild.', 7, 12, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1706, 'Kürbis', 'g', 700),
  (1706, 'Apfel', '', 1),
  (1706, 'Zwiebel', '', 1),
  (1706, 'Gemüsebrühe', 'l', 1),
  (1706, 'Sahne', 'ml', 100),
  (1706, 'Sonnenblumenkern', 'EL', 3),
  (1706, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1706, 'Salz'), (1706, 'Pfeffer'), (1706, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1706, 'Kürbis, Apfel und Zwiebel würfeln.'),
  (1706, 'Die Zwiebel in der Butter andünsten, Kürbis und Apfel zugeben und mit der Brühe aufgießen.'),
  (1706, '20 Minuten köcheln lassen, pürieren und die Sahne einrühren. Abschmecken.'),
  (1706, 'Die Sonnenblumenkerne in einer trockenen Pfanne rösten und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1707, 'Bohnensuppe mit Paprika und Bratwurst', 'Kräftig gewürzt, aus Bohnen vom Vorrat und Würsten vom Grill.', 7, 14, 45, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1707, 'Kidneybohne', 'Dose', 2),
  (1707, 'Paprikaschote', '', 2),
  (1707, 'Kartoffel', '', 2),
  (1707, 'Zwiebel', '', 1),
  (1707, 'Bratwurst', 'Stück', 3),
  (1707, 'Tomatenmark', 'EL', 2),
  (1707, 'Gemüsebrühe', 'l', 1.2),
  (1707, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1707, 'Paprikapulver'), (1707, 'Majoran'), (1707, 'Salz'), (1707, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1707, 'Zwiebel, Paprika und Kartoffeln würfeln.'),
  (1707, 'Die Zwiebel im Öl andünsten, Tomatenmark und Paprikapulver kurz mitrösten.'),
  (1707, 'Paprika, Kartoffeln und Brühe zugeben und 15 Minuten köcheln lassen.'),
  (1707, 'Die Bohnen abspülen, zugeben und weitere zehn Minuten köcheln lassen.'),
  (1707, 'Die Bratwürste in Scheiben schneiden, in der Suppe erhitzen und mit Majoran abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1708, 'Hühner-Reis-Suppe mit Zitrone', 'Griechisch inspiriert: Ei und Zitrone machen die Brühe cremig.', 7, 10, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1708, 'Grillhähnchen', '', 0.5),
  (1708, 'Reis', 'g', 150),
  (1708, 'Karotte', '', 2),
  (1708, 'Zitrone', '', 1),
  (1708, 'Ei', '', 2),
  (1708, 'Gemüsebrühe', 'l', 1.2),
  (1708, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1708, 'Salz'), (1708, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1708, 'Das Fleisch vom Hähnchen lösen und zerzupfen. Die Karotten würfeln.'),
  (1708, 'Die Karotten in der Brühe zehn Minuten garen, Reis und Fleisch zugeben und heiß werden lassen.'),
  (1708, 'Die Eier mit dem Zitronensaft verquirlen und unter Rühren eine Kelle heiße Brühe zugießen.'),
  (1708, 'Die Eiermischung vom Herd genommen in die Suppe rühren, nicht mehr kochen lassen. Abschmecken und mit Petersilie servieren.');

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
  (1716, 'Italienische Brotsuppe mit Tomaten', 'Dick und duftend: altes Weißbrot, Tomaten und Basilikum.', 7, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1716, 'Brot', 'g', 250),
  (1716, 'Tomate', '', 4),
  (1716, 'Dosentomate', 'Dose', 1),
  (1716, 'Knoblauch', 'Zehe', 3),
  (1716, 'Gemüsebrühe', 'ml', 600),
  (1716, 'Basilikum', 'Bund', 1),
  (1716, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1716, 'Salz'), (1716, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1716, 'Den Knoblauch in Scheiben schneiden und in zwei Esslöffeln Öl andünsten.'),
  (1716, 'Die frischen Tomaten würfeln und mit den Dosentomaten zugeben. Zehn Minuten köcheln lassen.'),
  (1716, 'Das Brot in Stücke reißen, mit der Brühe zugeben und weitere zehn Minuten köcheln lassen, bis es zerfällt. Kräftig umrühren.'),
  (1716, 'Mit Salz und Pfeffer abschmecken, das Basilikum unterziehen und mit dem übrigen Öl beträufelt servieren.');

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
  (1719, 'Fischsuppe mit Fenchel und Kartoffeln', 'Ein Stück Fisch, ein paar Krabben und eine Fenchelknolle.', 7, 5, 40, 4, 4);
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

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1721, 'Maultaschen in der Brühe', 'Die schwäbische Suppe für die Maultaschen, die beim Braten übrig blieben.', 7, 10, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1721, 'Maultasche', 'Packung', 1),
  (1721, 'Gemüsebrühe', 'l', 1.5),
  (1721, 'Karotte', '', 1),
  (1721, 'Lauch', 'Stange', 0.5),
  (1721, 'Schnittlauch', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1721, 'Salz'), (1721, 'Pfeffer'), (1721, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1721, 'Karotte und Lauch in feine Streifen schneiden.'),
  (1721, 'Die Brühe aufkochen und das Gemüse darin fünf Minuten garen.'),
  (1721, 'Die Maultaschen in die siedende Brühe legen und zehn Minuten ziehen lassen, nicht kochen.'),
  (1721, 'Mit Muskat abschmecken und mit reichlich Schnittlauch servieren.');

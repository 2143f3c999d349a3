-- Salat (category 9), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1801, 'Brotsalat mit Tomaten und Gurke', 'Altbackenes Weißbrot saugt das Dressing auf und wird herrlich saftig.', 9, 12, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1801, 'Brot', 'g', 250),
  (1801, 'Tomate', '', 4),
  (1801, 'Salatgurke', '', 1),
  (1801, 'Zwiebel', '', 1),
  (1801, 'Olivenöl', 'EL', 5),
  (1801, 'Essig', 'EL', 2),
  (1801, 'Basilikum', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1801, 'Salz'), (1801, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1801, 'Das Brot in Würfel schneiden und in zwei Esslöffeln Olivenöl in der Pfanne rösten.'),
  (1801, 'Tomaten und Gurke würfeln, die Zwiebel in feine Ringe schneiden.'),
  (1801, 'Aus dem übrigen Öl, Essig, Salz und Pfeffer ein Dressing rühren.'),
  (1801, 'Gemüse, Brot und Dressing mischen und 15 Minuten ziehen lassen. Mit Basilikum bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1802, 'Kartoffelsalat mit Gurke und Ei', 'Mit warmer Brühe angemacht, aus Pellkartoffeln vom Vortag.', 9, 10, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1802, 'Pellkartoffel', '', 10),
  (1802, 'Salatgurke', '', 0.5),
  (1802, 'Ei', '', 3),
  (1802, 'Zwiebel', '', 1),
  (1802, 'Gemüsebrühe', 'ml', 150),
  (1802, 'Essig', 'EL', 3),
  (1802, 'Öl', 'EL', 3),
  (1802, 'Senf', 'TL', 1),
  (1802, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1802, 'Salz'), (1802, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1802, 'Die Eier hart kochen. Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1802, 'Die Zwiebel fein würfeln und in der heißen Brühe kurz aufkochen. Essig, Senf, Salz und Pfeffer einrühren.'),
  (1802, 'Die Brühe über die Kartoffeln gießen, vorsichtig mischen und 20 Minuten ziehen lassen.'),
  (1802, 'Gurke in dünne Scheiben hobeln, die Eier würfeln und mit dem Öl unterheben.'),
  (1802, 'Mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1803, 'Nudelsalat mit Erbsen und Schinken', 'Der Klassiker für gekochte Nudeln, mit leichtem Joghurtdressing.', 9, 10, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1803, 'Nudel', 'g', 400),
  (1803, 'Erbse', 'g', 150),
  (1803, 'Kochschinken', 'g', 150),
  (1803, 'Gewürzgurke', '', 3),
  (1803, 'Mayonnaise', 'EL', 3),
  (1803, 'Joghurt', 'g', 150),
  (1803, 'Paprikaschote', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1803, 'Salz'), (1803, 'Pfeffer'), (1803, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1803, 'Die Erbsen kurz in kochendem Wasser auftauen und abschrecken.'),
  (1803, 'Schinken, Gurken und Paprika klein würfeln.'),
  (1803, 'Mayonnaise, Joghurt und etwas Gurkenwasser verrühren und kräftig würzen.'),
  (1803, 'Nudeln, Erbsen, Schinken und Gemüse mit dem Dressing mischen und eine halbe Stunde durchziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1804, 'Reissalat mit Paprika, Mais und Thunfisch', 'Gekochter Reis wird zum sättigenden Salat für die Brotdose.', 9, 12, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1804, 'Reis', 'g', 300),
  (1804, 'Paprikaschote', '', 1),
  (1804, 'Mais', 'Dose', 1),
  (1804, 'Thunfisch', 'Dose', 1),
  (1804, 'Frühlingszwiebel', '', 2),
  (1804, 'Joghurt', 'g', 150),
  (1804, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1804, 'Salz'), (1804, 'Pfeffer'), (1804, 'Currypulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1804, 'Paprika würfeln, die Frühlingszwiebeln in Ringe schneiden, Mais und Thunfisch abtropfen lassen.'),
  (1804, 'Joghurt mit Zitronensaft, Curry, Salz und Pfeffer verrühren.'),
  (1804, 'Reis, Gemüse und Thunfisch mit dem Dressing mischen und abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1805, 'Feldsalat mit Speck und Brotwürfeln', 'Brotreste und Speck geröstet über zartem Feldsalat.', 9, 16, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1805, 'Feldsalat', 'g', 150),
  (1805, 'Brot', 'Scheibe', 2),
  (1805, 'Speck', 'g', 60),
  (1805, 'Zwiebel', '', 0.5),
  (1805, 'Essig', 'EL', 2),
  (1805, 'Öl', 'EL', 3),
  (1805, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1805, 'Salz'), (1805, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1805, 'Den Feldsalat gründlich waschen und trocken schleudern.'),
  (1805, 'Das Brot würfeln, den Speck in Streifen schneiden und beides in einem Esslöffel Öl knusprig braten.'),
  (1805, 'Die Zwiebel fein würfeln und mit Essig, Senf, dem übrigen Öl, Salz und Pfeffer verrühren.'),
  (1805, 'Den Salat mit dem Dressing mischen und mit Speck und Brotwürfeln bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1806, 'Rucola mit Birne, Walnüssen und Bergkäse', 'Eine reife Birne und ein Stück Käse für einen feinen Salat.', 9, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1806, 'Rucola', 'g', 100),
  (1806, 'Birne', '', 1),
  (1806, 'Walnuss', 'g', 40),
  (1806, 'Bergkäse', 'g', 50),
  (1806, 'Honig', 'TL', 1),
  (1806, 'Essig', 'EL', 2),
  (1806, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1806, 'Salz'), (1806, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1806, 'Die Walnüsse in einer trockenen Pfanne anrösten.'),
  (1806, 'Die Birne entkernen und in dünne Spalten schneiden.'),
  (1806, 'Honig, Essig, Öl, Salz und Pfeffer verrühren.'),
  (1806, 'Rucola und Birne anrichten, mit Dressing beträufeln und mit Walnüssen und gehobeltem Käse bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1807, 'Chinakohlsalat mit Orange und Erdnüssen', 'Ein Viertel Chinakohl wird mit Orange und Nüssen knackig.', 9, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1807, 'Chinakohl', 'Kopf', 0.5),
  (1807, 'Orange', '', 2),
  (1807, 'Erdnuss', 'g', 50),
  (1807, 'Karotte', '', 1),
  (1807, 'Sojasauce', 'EL', 2),
  (1807, 'Essig', 'EL', 1),
  (1807, 'Öl', 'EL', 2),
  (1807, 'Honig', 'TL', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1807, 'Den Chinakohl in feine Streifen schneiden, die Karotte raspeln.'),
  (1807, 'Die Orangen schälen und in Stücke schneiden, den Saft dabei auffangen.'),
  (1807, 'Orangensaft, Sojasauce, Essig, Öl und Honig verrühren.'),
  (1807, 'Alles mischen und mit grob gehackten Erdnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1808, 'Couscous-Salat mit Gurke, Tomate und Minze', 'Der Rest Couscous wird zum frischen Sommersalat.', 9, 12, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1808, 'Couscous', 'g', 200),
  (1808, 'Salatgurke', '', 0.5),
  (1808, 'Tomate', '', 3),
  (1808, 'Minze', 'etwas', 1),
  (1808, 'Petersilie', 'Bund', 1),
  (1808, 'Zitrone', '', 1),
  (1808, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1808, 'Salz'), (1808, 'Pfeffer'), (1808, 'Kreuzkümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1808, 'Den Couscous mit 200 ml kochendem Wasser übergießen und zugedeckt quellen lassen, oder gekochten Couscous vom Vortag nehmen.'),
  (1808, 'Gurke und Tomaten klein würfeln, die Kräuter hacken.'),
  (1808, 'Zitronensaft, Öl und Gewürze verrühren.'),
  (1808, 'Couscous mit einer Gabel auflockern und mit Gemüse, Kräutern und Dressing mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1809, 'Bulgursalat mit viel Petersilie', 'Kräftig, zitronig und gut vorzubereiten.', 9, 17, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1809, 'Bulgur', 'g', 150),
  (1809, 'Tomate', '', 3),
  (1809, 'Frühlingszwiebel', '', 3),
  (1809, 'Petersilie', 'Bund', 2),
  (1809, 'Minze', 'etwas', 1),
  (1809, 'Zitrone', '', 1),
  (1809, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1809, 'Salz'), (1809, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1809, 'Den Bulgur mit 300 ml kochendem Salzwasser übergießen und 20 Minuten quellen lassen.'),
  (1809, 'Die Kräuter fein hacken, Tomaten würfeln, Frühlingszwiebeln in Ringe schneiden.'),
  (1809, 'Bulgur, Gemüse und Kräuter mischen.'),
  (1809, 'Mit Zitronensaft, Öl, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1810, 'Radieschen-Gurken-Salat mit Dill', 'Ein Bund Radieschen und eine halbe Gurke in Joghurt.', 9, 15, 10, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1810, 'Radieschen', 'Bund', 1),
  (1810, 'Salatgurke', '', 0.5),
  (1810, 'Joghurt', 'g', 150),
  (1810, 'Dill', 'etwas', 1),
  (1810, 'Zitrone', '', 0.25);
INSERT INTO recipe_spice (recipe, spice) VALUES (1810, 'Salz'), (1810, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1810, 'Radieschen und Gurke in dünne Scheiben hobeln.'),
  (1810, 'Joghurt mit Zitronensaft, gehacktem Dill, Salz und Pfeffer verrühren.'),
  (1810, 'Das Gemüse unterheben und sofort servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1811, 'Hähnchensalat mit Apfel und Sellerie', 'Aus den Resten des Grillhähnchens, knackig und fruchtig.', 9, 16, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1811, 'Grillhähnchen', 'g', 200),
  (1811, 'Apfel', '', 1),
  (1811, 'Staudensellerie', 'Stange', 2),
  (1811, 'Joghurt', 'g', 100),
  (1811, 'Mayonnaise', 'EL', 1),
  (1811, 'Walnuss', 'g', 30),
  (1811, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1811, 'Salz'), (1811, 'Pfeffer'), (1811, 'Currypulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1811, 'Das Fleisch von Haut und Knochen lösen und klein zupfen.'),
  (1811, 'Apfel und Sellerie würfeln und mit Zitronensaft mischen.'),
  (1811, 'Joghurt, Mayonnaise und Curry verrühren und würzen.'),
  (1811, 'Alles mischen und mit gehackten Walnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1812, 'Fleischwurstsalat mit Gewürzgurken', 'Der Rest vom Ring Fleischwurst, pikant angemacht.', 9, 14, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1812, 'Fleischwurst', 'g', 300),
  (1812, 'Gewürzgurke', '', 4),
  (1812, 'Zwiebel', '', 1),
  (1812, 'Essig', 'EL', 3),
  (1812, 'Öl', 'EL', 3),
  (1812, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1812, 'Salz'), (1812, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1812, 'Die Wurst häuten und in feine Streifen schneiden.'),
  (1812, 'Die Gurken in Streifen, die Zwiebel in feine Ringe schneiden.'),
  (1812, 'Essig, Öl, etwas Gurkenwasser, Salz und Pfeffer verrühren und mit Wurst, Gurken und Zwiebeln mischen.'),
  (1812, 'Eine Stunde ziehen lassen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1813, 'Rote-Bete-Salat mit Apfel und Walnüssen', 'Vorgekochte Rote Bete, süßlich und erdig.', 9, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1813, 'Rote Bete', 'g', 400),
  (1813, 'Apfel', '', 1),
  (1813, 'Zwiebel', '', 0.5),
  (1813, 'Walnuss', 'g', 40),
  (1813, 'Essig', 'EL', 2),
  (1813, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1813, 'Salz'), (1813, 'Pfeffer'), (1813, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1813, 'Die Rote Bete würfeln, den Apfel ungeschält in Stifte schneiden, die Zwiebel fein würfeln.'),
  (1813, 'Essig, Öl, Salz, Pfeffer und Kümmel verrühren.'),
  (1813, 'Alles mischen und mit den grob gehackten Walnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1814, 'Linsensalat mit Karotte und Feta', 'Linsen aus dem Vorrat, sättigend und gut für den nächsten Tag.', 9, 11, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1814, 'Linse', 'g', 200),
  (1814, 'Karotte', '', 2),
  (1814, 'Feta', 'g', 100),
  (1814, 'Frühlingszwiebel', '', 2),
  (1814, 'Essig', 'EL', 3),
  (1814, 'Olivenöl', 'EL', 3),
  (1814, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1814, 'Salz'), (1814, 'Pfeffer'), (1814, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1814, 'Die Linsen in ungesalzenem Wasser 20 Minuten bissfest kochen und abgießen.'),
  (1814, 'Die Karotten fein würfeln und die letzten fünf Minuten mitkochen.'),
  (1814, 'Essig, Senf, Öl, Thymian, Salz und Pfeffer verrühren und unter die warmen Linsen mischen.'),
  (1814, 'Die Frühlingszwiebeln in Ringe schneiden, mit dem zerbröselten Feta unterheben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1815, 'Fenchel-Orangen-Salat mit Oliven', 'Eine Fenchelknolle und zwei Orangen, fein gehobelt.', 9, 17, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1815, 'Fenchel', 'Knolle', 1),
  (1815, 'Orange', '', 2),
  (1815, 'Olive', 'g', 50),
  (1815, 'Olivenöl', 'EL', 2),
  (1815, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1815, 'Salz'), (1815, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1815, 'Den Fenchel putzen und in hauchdünne Scheiben hobeln. Das Grün aufheben.'),
  (1815, 'Die Orangen schälen und in Scheiben schneiden.'),
  (1815, 'Fenchel, Orangen und Oliven anrichten, mit Zitronensaft und Öl beträufeln und würzen.'),
  (1815, 'Mit dem gehackten Fenchelgrün bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1816, 'Kopfsalat mit Joghurtdressing und Ei', 'Der einfache grüne Salat, den auch Kinder mögen.', 9, 14, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1816, 'Kopfsalat', 'Kopf', 1),
  (1816, 'Ei', '', 2),
  (1816, 'Joghurt', 'g', 150),
  (1816, 'Schnittlauch', 'etwas', 1),
  (1816, 'Zitrone', '', 0.5),
  (1816, 'Öl', 'EL', 1),
  (1816, 'Zucker', 'Prise', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1816, 'Salz'), (1816, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1816, 'Die Eier hart kochen, abschrecken und in Achtel schneiden.'),
  (1816, 'Den Salat waschen, trocken schleudern und in Stücke zupfen.'),
  (1816, 'Joghurt, Zitronensaft, Öl, Schnittlauch, Salz, Pfeffer und eine Prise Zucker verrühren.'),
  (1816, 'Den Salat mit dem Dressing mischen und mit den Eiern belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1817, 'Tomaten-Mozzarella-Salat mit Baguette-Croûtons', 'Das halbe Baguette von gestern, geröstet über Tomaten und Mozzarella.', 9, 13, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1817, 'Tomate', '', 5),
  (1817, 'Mozzarella', 'g', 125),
  (1817, 'Baguette', '', 0.5),
  (1817, 'Basilikum', 'Bund', 0.5),
  (1817, 'Olivenöl', 'EL', 4),
  (1817, 'Essig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1817, 'Salz'), (1817, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1817, 'Das Baguette in Würfel schneiden und in zwei Esslöffeln Öl rösten.'),
  (1817, 'Tomaten und Mozzarella in Scheiben schneiden und auf einer Platte anrichten.'),
  (1817, 'Mit Essig und übrigem Öl beträufeln, salzen und pfeffern.'),
  (1817, 'Die Croûtons und das Basilikum darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1818, 'Kohlrabi-Karotten-Rohkost mit Apfel', 'Knackig und süß, mit gerösteten Sonnenblumenkernen.', 9, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1818, 'Kohlrabi', '', 1),
  (1818, 'Karotte', '', 2),
  (1818, 'Apfel', '', 1),
  (1818, 'Zitrone', '', 0.5),
  (1818, 'Öl', 'EL', 2),
  (1818, 'Sonnenblumenkern', 'EL', 2),
  (1818, 'Honig', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1818, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1818, 'Kohlrabi, Karotten und Apfel schälen und grob raspeln.'),
  (1818, 'Zitronensaft, Öl, Honig und Salz verrühren und unter die Rohkost mischen.'),
  (1818, 'Die Sonnenblumenkerne in einer trockenen Pfanne rösten und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1819, 'Spargelsalat mit Schinken und Ei', 'Für die Spargelstangen, die vom Essen übrig blieben.', 9, 16, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1819, 'Spargel', 'g', 500),
  (1819, 'Kochschinken', 'g', 100),
  (1819, 'Ei', '', 2),
  (1819, 'Schnittlauch', 'etwas', 1),
  (1819, 'Essig', 'EL', 2),
  (1819, 'Öl', 'EL', 3),
  (1819, 'Zucker', 'Prise', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1819, 'Salz'), (1819, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1819, 'Den Spargel schälen, in Stücke schneiden und in Salzwasser mit einer Prise Zucker zehn Minuten garen. Gekochten Spargel nur schneiden.'),
  (1819, 'Die Eier hart kochen und würfeln, den Schinken in Streifen schneiden.'),
  (1819, 'Essig, Öl, etwas Spargelwasser, Salz und Pfeffer verrühren und über den lauwarmen Spargel geben.'),
  (1819, 'Schinken und Eier unterheben und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1820, 'Kartoffelsalat mit Lachs und Dill', 'Ein Stück gebratener Lachs vom Vortag, mit Kartoffeln und Gurke.', 9, 17, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1820, 'Pellkartoffel', '', 8),
  (1820, 'Lachs', 'g', 200),
  (1820, 'Salatgurke', '', 0.5),
  (1820, 'Dill', 'Bund', 0.5),
  (1820, 'Joghurt', 'g', 150),
  (1820, 'Zitrone', '', 0.5),
  (1820, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1820, 'Salz'), (1820, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1820, 'Die Kartoffeln pellen und würfeln, die Gurke würfeln.'),
  (1820, 'Den Lachs in Stücke zupfen. Ist er roh, in einer Pfanne von jeder Seite drei Minuten braten.'),
  (1820, 'Joghurt, Senf, Zitronensaft, gehackten Dill, Salz und Pfeffer verrühren.'),
  (1820, 'Kartoffeln und Gurke mit dem Dressing mischen und den Lachs vorsichtig unterheben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1821, 'Brokkolisalat mit Ei und Sonnenblumenkernen', 'Roh geraspelt oder kurz blanchiert, mit cremigem Dressing.', 9, 16, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1821, 'Brokkoli', 'Kopf', 1),
  (1821, 'Ei', '', 2),
  (1821, 'Sonnenblumenkern', 'EL', 3),
  (1821, 'Joghurt', 'g', 150),
  (1821, 'Senf', 'TL', 1),
  (1821, 'Zwiebel', '', 0.5),
  (1821, 'Rosine', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1821, 'Salz'), (1821, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1821, 'Den Brokkoli in sehr kleine Röschen schneiden und eine Minute in kochendem Salzwasser blanchieren. Kalt abschrecken.'),
  (1821, 'Die Eier hart kochen und hacken, die Zwiebel fein würfeln.'),
  (1821, 'Joghurt, Senf, Salz und Pfeffer verrühren.'),
  (1821, 'Brokkoli, Eier, Zwiebel und Rosinen mit dem Dressing mischen und mit gerösteten Sonnenblumenkernen bestreuen.');

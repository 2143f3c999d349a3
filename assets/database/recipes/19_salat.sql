-- Salat (category 9), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1901, 'Bauernsalat mit Feta und Oliven', 'Tomaten, Gurke und Paprika in groben Stücken, mit Schafskäse.', 9, 12, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1901, 'Tomate', '', 4),
  (1901, 'Salatgurke', '', 1),
  (1901, 'Paprikaschote', '', 1),
  (1901, 'Zwiebel', '', 1),
  (1901, 'Feta', 'g', 150),
  (1901, 'Olive', 'g', 60),
  (1901, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1901, 'Oregano'), (1901, 'Salz'), (1901, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1901, 'Tomaten, Gurke und Paprika in grobe Stücke schneiden, die Zwiebel in Ringe.'),
  (1901, 'Alles mit den Oliven in eine Schüssel geben.'),
  (1901, 'Mit Öl, Salz und Pfeffer anmachen.'),
  (1901, 'Den Feta in einem Stück daraufsetzen und mit Oregano bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1902, 'Kartoffel-Bohnen-Salat mit Speck', 'Lauwarm angemacht, mit grünen Bohnen und knusprigem Speck.', 9, 16, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1902, 'Pellkartoffel', '', 8),
  (1902, 'Grüne Bohne', 'g', 250),
  (1902, 'Speck', 'g', 80),
  (1902, 'Zwiebel', '', 1),
  (1902, 'Essig', 'EL', 3),
  (1902, 'Öl', 'EL', 2),
  (1902, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1902, 'Salz'), (1902, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1902, 'Die Bohnen in Salzwasser acht Minuten garen und abschrecken. Die Kartoffeln pellen und in Scheiben schneiden.'),
  (1902, 'Den Speck würfeln und knusprig braten, die gewürfelte Zwiebel kurz mitbraten.'),
  (1902, 'Essig, Senf, Öl, 50 ml Wasser, Salz und Pfeffer in die Pfanne rühren und kurz aufkochen.'),
  (1902, 'Das warme Dressing über Kartoffeln und Bohnen gießen, mischen und zehn Minuten ziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1903, 'Nudelsalat mit Pesto, Tomaten und Mozzarella', 'Die italienische Art, für Nudeln vom Vortag.', 9, 10, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1903, 'Nudel', 'g', 400),
  (1903, 'Pesto', 'EL', 4),
  (1903, 'Tomate', '', 4),
  (1903, 'Mozzarella', 'g', 125),
  (1903, 'Rucola', 'Handvoll', 1),
  (1903, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1903, 'Salz'), (1903, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1903, 'Tomaten und Mozzarella würfeln.'),
  (1903, 'Pesto mit Öl und zwei Esslöffeln Wasser verrühren.'),
  (1903, 'Nudeln, Tomaten und Mozzarella mit der Pestosauce mischen und abschmecken.'),
  (1903, 'Kurz vor dem Servieren den Rucola unterheben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1904, 'Curry-Reissalat mit Hähnchen und Ananas', 'Reis und Grillhähnchen vom Vortag, fruchtig angemacht.', 9, 12, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1904, 'Reis', 'g', 300),
  (1904, 'Grillhähnchen', 'g', 200),
  (1904, 'Ananas', 'g', 150),
  (1904, 'Frühlingszwiebel', '', 2),
  (1904, 'Joghurt', 'g', 150),
  (1904, 'Mayonnaise', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1904, 'Currypulver'), (1904, 'Salz'), (1904, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1904, 'Das Fleisch klein zupfen, die Ananas würfeln, die Frühlingszwiebeln in Ringe schneiden.'),
  (1904, 'Joghurt, Mayonnaise und reichlich Curry verrühren und würzen.'),
  (1904, 'Reis, Fleisch, Ananas und Frühlingszwiebeln mit dem Dressing mischen und 20 Minuten ziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1905, 'Feldsalat mit Kartoffeldressing', 'Eine gekochte Kartoffel macht das Dressing sämig, wie in Schwaben.', 9, 10, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1905, 'Feldsalat', 'g', 200),
  (1905, 'Pellkartoffel', '', 2),
  (1905, 'Zwiebel', '', 0.5),
  (1905, 'Gemüsebrühe', 'ml', 100),
  (1905, 'Essig', 'EL', 3),
  (1905, 'Öl', 'EL', 3),
  (1905, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1905, 'Salz'), (1905, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1905, 'Den Feldsalat gründlich waschen und trocken schleudern.'),
  (1905, 'Die Kartoffeln pellen und mit einer Gabel fein zerdrücken, die Zwiebel sehr fein würfeln.'),
  (1905, 'Kartoffeln, Zwiebel, warme Brühe, Essig, Senf und Öl glatt rühren und mit Salz und Pfeffer abschmecken.'),
  (1905, 'Das lauwarme Dressing über den Salat geben und sofort servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1906, 'Rucola mit Birne, Walnüssen und Bergkäse', 'Eine reife Birne und ein Stück Käse für einen feinen Salat.', 9, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1906, 'Rucola', 'g', 100),
  (1906, 'Birne', '', 1),
  (1906, 'Walnuss', 'g', 40),
  (1906, 'Bergkäse', 'g', 50),
  (1906, 'Honig', 'TL', 1),
  (1906, 'Essig', 'EL', 2),
  (1906, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1906, 'Salz'), (1906, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1906, 'Die Walnüsse in einer trockenen Pfanne anrösten.'),
  (1906, 'Die Birne entkernen und in dünne Spalten schneiden.'),
  (1906, 'Honig, Essig, Öl, Salz und Pfeffer verrühren.'),
  (1906, 'Rucola und Birne anrichten, mit Dressing beträufeln und mit Walnüssen und gehobeltem Käse bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1907, 'Chinakohlsalat mit Orange und Erdnüssen', 'Ein Viertel Chinakohl wird mit Orange und Nüssen knackig.', 9, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1907, 'Chinakohl', 'Kopf', 0.5),
  (1907, 'Orange', '', 2),
  (1907, 'Erdnuss', 'g', 50),
  (1907, 'Karotte', '', 1),
  (1907, 'Sojasauce', 'EL', 2),
  (1907, 'Essig', 'EL', 1),
  (1907, 'Öl', 'EL', 2),
  (1907, 'Honig', 'TL', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1907, 'Den Chinakohl in feine Streifen schneiden, die Karotte raspeln.'),
  (1907, 'Die Orangen schälen und in Stücke schneiden, den Saft dabei auffangen.'),
  (1907, 'Orangensaft, Sojasauce, Essig, Öl und Honig verrühren.'),
  (1907, 'Alles mischen und mit grob gehackten Erdnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1908, 'Couscous-Salat mit Gurke, Tomate und Minze', 'Der Rest Couscous wird zum frischen Sommersalat.', 9, 12, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1908, 'Couscous', 'g', 200),
  (1908, 'Salatgurke', '', 0.5),
  (1908, 'Tomate', '', 3),
  (1908, 'Minze', 'etwas', 1),
  (1908, 'Petersilie', 'Bund', 1),
  (1908, 'Zitrone', '', 1),
  (1908, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1908, 'Salz'), (1908, 'Pfeffer'), (1908, 'Kreuzkümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1908, 'Den Couscous mit 200 ml kochendem Wasser übergießen und zugedeckt quellen lassen, oder gekochten Couscous vom Vortag nehmen.'),
  (1908, 'Gurke und Tomaten klein würfeln, die Kräuter hacken.'),
  (1908, 'Zitronensaft, Öl und Gewürze verrühren.'),
  (1908, 'Couscous mit einer Gabel auflockern und mit Gemüse, Kräutern und Dressing mischen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1909, 'Bulgursalat mit viel Petersilie', 'Kräftig, zitronig und gut vorzubereiten.', 9, 17, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1909, 'Bulgur', 'g', 150),
  (1909, 'Tomate', '', 3),
  (1909, 'Frühlingszwiebel', '', 3),
  (1909, 'Petersilie', 'Bund', 2),
  (1909, 'Minze', 'etwas', 1),
  (1909, 'Zitrone', '', 1),
  (1909, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1909, 'Salz'), (1909, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1909, 'Den Bulgur mit 300 ml kochendem Salzwasser übergießen und 20 Minuten quellen lassen.'),
  (1909, 'Die Kräuter fein hacken, Tomaten würfeln, Frühlingszwiebeln in Ringe schneiden.'),
  (1909, 'Bulgur, Gemüse und Kräuter mischen.'),
  (1909, 'Mit Zitronensaft, Öl, Salz und Pfeffer abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1910, 'Radieschen-Gurken-Salat mit Dill', 'Ein Bund Radieschen und eine halbe Gurke in Joghurt.', 9, 15, 10, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1910, 'Radieschen', 'Bund', 1),
  (1910, 'Salatgurke', '', 0.5),
  (1910, 'Joghurt', 'g', 150),
  (1910, 'Dill', 'etwas', 1),
  (1910, 'Zitrone', '', 0.25);
INSERT INTO recipe_spice (recipe, spice) VALUES (1910, 'Salz'), (1910, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1910, 'Radieschen und Gurke in dünne Scheiben hobeln.'),
  (1910, 'Joghurt mit Zitronensaft, gehacktem Dill, Salz und Pfeffer verrühren.'),
  (1910, 'Das Gemüse unterheben und sofort servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1911, 'Hähnchensalat mit Apfel und Sellerie', 'Aus den Resten des Grillhähnchens, knackig und fruchtig.', 9, 16, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1911, 'Grillhähnchen', 'g', 200),
  (1911, 'Apfel', '', 1),
  (1911, 'Staudensellerie', 'Stange', 2),
  (1911, 'Joghurt', 'g', 100),
  (1911, 'Mayonnaise', 'EL', 1),
  (1911, 'Walnuss', 'g', 30),
  (1911, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1911, 'Salz'), (1911, 'Pfeffer'), (1911, 'Currypulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1911, 'Das Fleisch von Haut und Knochen lösen und klein zupfen.'),
  (1911, 'Apfel und Sellerie würfeln und mit Zitronensaft mischen.'),
  (1911, 'Joghurt, Mayonnaise und Curry verrühren und würzen.'),
  (1911, 'Alles mischen und mit gehackten Walnüssen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1912, 'Fleischwurstsalat mit Gewürzgurken', 'Der Rest vom Ring Fleischwurst, pikant angemacht.', 9, 14, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1912, 'Fleischwurst', 'g', 300),
  (1912, 'Gewürzgurke', '', 4),
  (1912, 'Zwiebel', '', 1),
  (1912, 'Essig', 'EL', 3),
  (1912, 'Öl', 'EL', 3),
  (1912, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1912, 'Salz'), (1912, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1912, 'Die Wurst häuten und in feine Streifen schneiden.'),
  (1912, 'Die Gurken in Streifen, die Zwiebel in feine Ringe schneiden.'),
  (1912, 'Essig, Öl, etwas Gurkenwasser, Salz und Pfeffer verrühren und mit Wurst, Gurken und Zwiebeln mischen.'),
  (1912, 'Eine Stunde ziehen lassen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1913, 'Rote Bete mit Orange und Feta', 'Vorgekochte Rote Bete, fruchtig und salzig.', 9, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1913, 'Rote Bete', 'g', 400),
  (1913, 'Orange', '', 2),
  (1913, 'Feta', 'g', 100),
  (1913, 'Walnuss', 'g', 30),
  (1913, 'Olivenöl', 'EL', 2),
  (1913, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1913, 'Salz'), (1913, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1913, 'Die Rote Bete in dünne Scheiben schneiden und auf einer Platte auslegen.'),
  (1913, 'Die Orangen schälen, in Scheiben schneiden und dazwischenlegen. Den Saft dabei auffangen.'),
  (1913, 'Orangensaft und Öl verrühren, würzen und darüberträufeln.'),
  (1913, 'Mit zerbröseltem Feta, gehackten Walnüssen und Petersilie bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1914, 'Kichererbsensalat mit Gurke und Tomate', 'Aus der Vorratsdose, frisch und sättigend.', 9, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1914, 'Kichererbse', 'Dose', 1),
  (1914, 'Salatgurke', '', 0.5),
  (1914, 'Tomate', '', 2),
  (1914, 'Zwiebel', '', 0.5),
  (1914, 'Petersilie', 'Bund', 0.5),
  (1914, 'Zitrone', '', 1),
  (1914, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1914, 'Kreuzkümmel'), (1914, 'Salz'), (1914, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1914, 'Die Kichererbsen abspülen und abtropfen lassen.'),
  (1914, 'Gurke und Tomaten würfeln, die Zwiebel fein würfeln, die Petersilie hacken.'),
  (1914, 'Zitronensaft, Öl und Gewürze verrühren.'),
  (1914, 'Alles mischen und eine Viertelstunde ziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1915, 'Fenchel-Orangen-Salat mit Oliven', 'Eine Fenchelknolle und zwei Orangen, fein gehobelt.', 9, 17, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1915, 'Fenchel', 'Knolle', 1),
  (1915, 'Orange', '', 2),
  (1915, 'Olive', 'g', 50),
  (1915, 'Olivenöl', 'EL', 2),
  (1915, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1915, 'Salz'), (1915, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1915, 'Den Fenchel putzen und in hauchdünne Scheiben hobeln. Das Grün aufheben.'),
  (1915, 'Die Orangen schälen und in Scheiben schneiden.'),
  (1915, 'Fenchel, Orangen und Oliven anrichten, mit Zitronensaft und Öl beträufeln und würzen.'),
  (1915, 'Mit dem gehackten Fenchelgrün bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1916, 'Kopfsalat mit Joghurtdressing und Ei', 'Der einfache grüne Salat, den auch Kinder mögen.', 9, 14, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1916, 'Kopfsalat', 'Kopf', 1),
  (1916, 'Ei', '', 2),
  (1916, 'Joghurt', 'g', 150),
  (1916, 'Schnittlauch', 'etwas', 1),
  (1916, 'Zitrone', '', 0.5),
  (1916, 'Öl', 'EL', 1),
  (1916, 'Zucker', 'Prise', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1916, 'Salz'), (1916, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1916, 'Die Eier hart kochen, abschrecken und in Achtel schneiden.'),
  (1916, 'Den Salat waschen, trocken schleudern und in Stücke zupfen.'),
  (1916, 'Joghurt, Zitronensaft, Öl, Schnittlauch, Salz, Pfeffer und eine Prise Zucker verrühren.'),
  (1916, 'Den Salat mit dem Dressing mischen und mit den Eiern belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1917, 'Tomaten-Mozzarella-Salat mit Baguette-Croûtons', 'Das halbe Baguette von gestern, geröstet über Tomaten und Mozzarella.', 9, 13, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1917, 'Tomate', '', 5),
  (1917, 'Mozzarella', 'g', 125),
  (1917, 'Baguette', '', 0.5),
  (1917, 'Basilikum', 'Bund', 0.5),
  (1917, 'Olivenöl', 'EL', 4),
  (1917, 'Essig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1917, 'Salz'), (1917, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1917, 'Das Baguette in Würfel schneiden und in zwei Esslöffeln Öl rösten.'),
  (1917, 'Tomaten und Mozzarella in Scheiben schneiden und auf einer Platte anrichten.'),
  (1917, 'Mit Essig und übrigem Öl beträufeln, salzen und pfeffern.'),
  (1917, 'Die Croûtons und das Basilikum darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1918, 'Kohlrabi-Karotten-Rohkost mit Apfel', 'Knackig und süß, mit gerösteten Sonnenblumenkernen.', 9, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1918, 'Kohlrabi', '', 1),
  (1918, 'Karotte', '', 2),
  (1918, 'Apfel', '', 1),
  (1918, 'Zitrone', '', 0.5),
  (1918, 'Öl', 'EL', 2),
  (1918, 'Sonnenblumenkern', 'EL', 2),
  (1918, 'Honig', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1918, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1918, 'Kohlrabi, Karotten und Apfel schälen und grob raspeln.'),
  (1918, 'Zitronensaft, Öl, Honig und Salz verrühren und unter die Rohkost mischen.'),
  (1918, 'Die Sonnenblumenkerne in einer trockenen Pfanne rösten und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1919, 'Spargelsalat mit Schinken und Ei', 'Für die Spargelstangen, die vom Essen übrig blieben.', 9, 16, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1919, 'Spargel', 'g', 500),
  (1919, 'Kochschinken', 'g', 100),
  (1919, 'Ei', '', 2),
  (1919, 'Schnittlauch', 'etwas', 1),
  (1919, 'Essig', 'EL', 2),
  (1919, 'Öl', 'EL', 3),
  (1919, 'Zucker', 'Prise', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1919, 'Salz'), (1919, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1919, 'Den Spargel schälen, in Stücke schneiden und in Salzwasser mit einer Prise Zucker zehn Minuten garen. Gekochten Spargel nur schneiden.'),
  (1919, 'Die Eier hart kochen und würfeln, den Schinken in Streifen schneiden.'),
  (1919, 'Essig, Öl, etwas Spargelwasser, Salz und Pfeffer verrühren und über den lauwarmen Spargel geben.'),
  (1919, 'Schinken und Eier unterheben und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1920, 'Kartoffelsalat mit Lachs und Dill', 'Ein Stück gebratener Lachs vom Vortag, mit Kartoffeln und Gurke.', 9, 17, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1920, 'Pellkartoffel', '', 8),
  (1920, 'Lachs', 'g', 200),
  (1920, 'Salatgurke', '', 0.5),
  (1920, 'Dill', 'Bund', 0.5),
  (1920, 'Joghurt', 'g', 150),
  (1920, 'Zitrone', '', 0.5),
  (1920, 'Senf', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1920, 'Salz'), (1920, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1920, 'Die Kartoffeln pellen und würfeln, die Gurke würfeln.'),
  (1920, 'Den Lachs in Stücke zupfen. Ist er roh, in einer Pfanne von jeder Seite drei Minuten braten.'),
  (1920, 'Joghurt, Senf, Zitronensaft, gehackten Dill, Salz und Pfeffer verrühren.'),
  (1920, 'Kartoffeln und Gurke mit dem Dressing mischen und den Lachs vorsichtig unterheben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1921, 'Brokkolisalat mit Ei und Sonnenblumenkernen', 'Roh geraspelt oder kurz blanchiert, mit cremigem Dressing.', 9, 16, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1921, 'Brokkoli', 'Kopf', 1),
  (1921, 'Ei', '', 2),
  (1921, 'Sonnenblumenkern', 'EL', 3),
  (1921, 'Joghurt', 'g', 150),
  (1921, 'Senf', 'TL', 1),
  (1921, 'Zwiebel', '', 0.5),
  (1921, 'Rosine', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1921, 'Salz'), (1921, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1921, 'Den Brokkoli in sehr kleine Röschen schneiden und eine Minute in kochendem Salzwasser blanchieren. Kalt abschrecken.'),
  (1921, 'Die Eier hart kochen und hacken, die Zwiebel fein würfeln.'),
  (1921, 'Joghurt, Senf, Salz und Pfeffer verrühren.'),
  (1921, 'Brokkoli, Eier, Zwiebel und Rosinen mit dem Dressing mischen und mit gerösteten Sonnenblumenkernen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1922, 'Bulgursalat mit Oliven und Feta', 'Kräftig gewürzt, für die Brotdose am nächsten Tag.', 9, 12, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1922, 'Bulgur', 'g', 150),
  (1922, 'Olive', 'g', 80),
  (1922, 'Feta', 'g', 100),
  (1922, 'Paprikaschote', '', 1),
  (1922, 'Salatgurke', '', 0.5),
  (1922, 'Zitrone', '', 1),
  (1922, 'Olivenöl', 'EL', 3),
  (1922, 'Petersilie', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1922, 'Salz'), (1922, 'Pfeffer'), (1922, 'Kreuzkümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1922, 'Den Bulgur mit 300 ml kochendem Salzwasser übergießen und 20 Minuten quellen lassen.'),
  (1922, 'Paprika und Gurke würfeln, die Oliven halbieren, die Petersilie hacken.'),
  (1922, 'Zitronensaft, Öl und Gewürze verrühren.'),
  (1922, 'Alles mischen und den Feta darüberbröseln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1923, 'Avocado-Mango-Salat mit Limette', 'Eine reife Avocado und eine Mango, schnell gewürfelt.', 9, 16, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1923, 'Avocado', '', 1),
  (1923, 'Mango', '', 1),
  (1923, 'Tomate', '', 1),
  (1923, 'Frühlingszwiebel', '', 1),
  (1923, 'Limette', '', 1),
  (1923, 'Koriandergrün', 'etwas', 1),
  (1923, 'Olivenöl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1923, 'Salz'), (1923, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1923, 'Avocado und Mango schälen und würfeln, die Tomate würfeln.'),
  (1923, 'Die Frühlingszwiebel in feine Ringe schneiden.'),
  (1923, 'Alles mit Limettensaft, Öl, Salz und Chiliflocken mischen.'),
  (1923, 'Mit Koriandergrün bestreuen und gleich essen.');

-- Süßspeise (category 5)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (36, 'Scheiterhaufen mit Äpfeln', 'Ein Brotauflauf, der altbackene Brötchen wieder beliebt macht.', 5, 4, 60, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (36, 'Brötchen', 'Stück', 5),
  (36, 'Milch', 'ml', 500),
  (36, 'Ei', '', 3),
  (36, 'Apfel', '', 3),
  (36, 'Zucker', 'g', 80),
  (36, 'Rosine', 'g', 50),
  (36, 'Butter', 'EL', 2),
  (36, 'Vanillezucker', 'Packung', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (36, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (36, 'Den Ofen auf 180 Grad vorheizen und eine Form mit Butter einfetten.'),
  (36, 'Die Brötchen in Scheiben schneiden, die Äpfel schälen und in dünne Spalten schneiden.'),
  (36, 'Brötchen, Äpfel und Rosinen abwechselnd in die Form schichten.'),
  (36, 'Milch, Eier, Zucker, Vanillezucker und Zimt verquirlen und darübergießen.'),
  (36, 'Butterflöckchen daraufsetzen und etwa 45 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (37, 'Rhabarberkompott mit Vanillequark', 'Die letzten Stangen vom Beet, säuerlich und süß.', 5, 1, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (37, 'Rhabarber', 'g', 500),
  (37, 'Zucker', 'g', 80),
  (37, 'Quark', 'g', 500),
  (37, 'Milch', 'ml', 100),
  (37, 'Vanillezucker', 'Packung', 1),
  (37, 'Zucker', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (37, 'Vanille');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (37, 'Den Rhabarber waschen, die Enden abschneiden und in Stücke schneiden.'),
  (37, 'Mit 80 Gramm Zucker und einem Schluck Wasser aufkochen und zugedeckt zehn Minuten ziehen lassen.'),
  (37, 'Den Quark mit Milch, Vanillezucker, dem ausgekratzten Vanillemark und zwei Esslöffeln Zucker cremig rühren.'),
  (37, 'Das abgekühlte Kompott auf dem Quark anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (38, 'Milchreis mit Kirschen', 'Für die Milch, die bald abläuft, und das angebrochene Glas Kirschen.', 5, 0, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (38, 'Reis', 'g', 200),
  (38, 'Milch', 'l', 1),
  (38, 'Zucker', 'g', 60),
  (38, 'Kirsche', 'Glas', 1),
  (38, 'Butter', 'TL', 1),
  (38, 'Speisestärke', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (38, 'Zimt'), (38, 'Vanille');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (38, 'Milch mit Butter, Zucker und Vanille aufkochen, den Reis einrühren.'),
  (38, 'Bei kleinster Hitze etwa 30 Minuten quellen lassen und dabei immer wieder umrühren.'),
  (38, 'Die Kirschen mit ihrem Saft erhitzen und mit der in wenig Wasser angerührten Stärke binden.'),
  (38, 'Den Milchreis mit Zimt bestreuen und mit den warmen Kirschen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (39, 'Kaiserschmarrn mit Apfelkompott', 'In der Pfanne zerrissen, mit Puderzucker bestreut.', 5, 2, 30, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (39, 'Mehl', 'g', 150),
  (39, 'Milch', 'ml', 250),
  (39, 'Ei', '', 4),
  (39, 'Zucker', 'EL', 2),
  (39, 'Rosine', 'g', 40),
  (39, 'Butter', 'EL', 2),
  (39, 'Puderzucker', 'etwas', 1),
  (39, 'Apfel', '', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (39, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (39, 'Die Äpfel schälen, würfeln und mit einem Schluck Wasser zu Kompott kochen.'),
  (39, 'Die Eier trennen. Mehl, Milch, Eigelb und Zucker verrühren, das Eiweiß steif schlagen und unterheben.'),
  (39, 'Die Butter in einer großen Pfanne erhitzen, den Teig hineingießen und die Rosinen daraufstreuen.'),
  (39, 'Wenn die Unterseite gebräunt ist, wenden, mit zwei Gabeln in Stücke reißen und fertig braten.'),
  (39, 'Mit Puderzucker bestäuben und mit dem Kompott servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (40, 'Schokoladenmousse aus Osterhasen', 'Was nach den Feiertagen an Schokolade übrig ist.', 5, 7, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (40, 'Schokolade', 'g', 200),
  (40, 'Sahne', 'ml', 200),
  (40, 'Ei', '', 3),
  (40, 'Zucker', 'EL', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (40, 'Die Schokolade grob hacken und über einem warmen Wasserbad schmelzen.'),
  (40, 'Die Eier trennen. Das Eigelb mit dem Zucker schaumig schlagen und die etwas abgekühlte Schokolade unterrühren.'),
  (40, 'Sahne und Eiweiß getrennt steif schlagen und nacheinander vorsichtig unterheben.'),
  (40, 'Mindestens drei Stunden kalt stellen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (41, 'Bananeneis aus gefrorenen Bananen', 'Braune Bananen einfrieren, dann ist das Eis in fünf Minuten fertig.', 5, 0, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (41, 'Banane', '', 4),
  (41, 'Joghurt', 'EL', 3),
  (41, 'Kakaopulver', 'EL', 1),
  (41, 'Honig', 'ohne Angabe', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (41, 'Die Bananen schälen, in Scheiben schneiden und mindestens vier Stunden einfrieren.'),
  (41, 'Die gefrorenen Scheiben mit Joghurt, Kakao und Honig im Mixer cremig pürieren und sofort essen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (42, 'Obstsalat mit Joghurt-Honig-Sauce', 'Die ganze Obstschale auf einmal.', 5, 6, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (42, 'Apfel', '', 1),
  (42, 'Banane', '', 1),
  (42, 'Orange', '', 1),
  (42, 'Kiwi', '', 2),
  (42, 'Weintraube', 'g', 150),
  (42, 'Joghurt', 'g', 200),
  (42, 'Honig', 'EL', 1),
  (42, 'Haselnuss', 'einige', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (42, 'Das Obst waschen, schälen, wo nötig, und in mundgerechte Stücke schneiden.'),
  (42, 'Joghurt und Honig verrühren.'),
  (42, 'Die Haselnüsse in einer Pfanne ohne Fett rösten und hacken.'),
  (42, 'Obstsalat mit der Sauce anrichten und mit den Nüssen bestreuen.');

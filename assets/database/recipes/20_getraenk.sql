-- Getränk (category 10), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2001, 'Bananen-Milchshake', 'Eine braune Banane und kalte Milch, fertig in zwei Minuten.', 10, 11, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2001, 'Banane', '', 2),
  (2001, 'Milch', 'ml', 400),
  (2001, 'Vanillezucker', 'Packung', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (2001, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2001, 'Die Bananen schälen und in Stücke brechen.'),
  (2001, 'Mit kalter Milch und Vanillezucker im Mixer schaumig pürieren.'),
  (2001, 'In Gläser füllen und mit Zimt bestäuben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2002, 'Erdbeer-Buttermilch', 'Weiche Erdbeeren und ein Rest Buttermilch.', 10, 14, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2002, 'Erdbeere', 'g', 200),
  (2002, 'Buttermilch', 'ml', 400),
  (2002, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2002, 'Die Erdbeeren waschen und putzen.'),
  (2002, 'Mit Buttermilch und Honig fein pürieren.'),
  (2002, 'Eiskalt servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2003, 'Apfelschorle mit Ingwer und Minze', 'Der Rest Apfelsaft wird erfrischend gestreckt.', 10, 15, 10, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2003, 'Apfelsaft', 'ml', 500),
  (2003, 'Wasser', 'ml', 500),
  (2003, 'Ingwer', 'cm', 2),
  (2003, 'Limette', '', 1),
  (2003, 'Minze', 'etwas', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2003, 'Den Ingwer in dünne Scheiben schneiden, die Limette in Spalten.'),
  (2003, 'Ingwer, Limette und Minze in einen Krug geben und leicht andrücken.'),
  (2003, 'Apfelsaft und kaltes Mineralwasser aufgießen und zehn Minuten ziehen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2004, 'Mango-Lassi', 'Eine reife Mango, Joghurt und eine Prise Kardamom.', 10, 12, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2004, 'Mango', '', 1),
  (2004, 'Joghurt', 'g', 300),
  (2004, 'Milch', 'ml', 150),
  (2004, 'Honig', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (2004, 'Kardamom');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2004, 'Die Mango schälen und das Fruchtfleisch vom Kern schneiden.'),
  (2004, 'Mit Joghurt, Milch, Honig und Kardamom glatt pürieren.'),
  (2004, 'In Gläser füllen und kalt trinken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2005, 'Heiße Zitrone mit Ingwer und Honig', 'Wärmt von innen, für die halbe Zitrone im Kühlschrank.', 10, 10, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2005, 'Zitrone', '', 1),
  (2005, 'Ingwer', 'cm', 3),
  (2005, 'Honig', 'EL', 2),
  (2005, 'Wasser', 'ml', 500);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2005, 'Das Wasser aufkochen, den Ingwer in Scheiben schneiden und fünf Minuten darin ziehen lassen.'),
  (2005, 'Den Saft der Zitrone auspressen und in zwei Becher verteilen.'),
  (2005, 'Das Ingwerwasser aufgießen und mit Honig süßen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2006, 'Grüner Smoothie mit Spinat, Apfel und Banane', 'Eine Handvoll Spinat schmeckt man kaum, die Farbe sieht man.', 10, 16, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2006, 'Spinat', 'Handvoll', 2),
  (2006, 'Apfel', '', 1),
  (2006, 'Banane', '', 1),
  (2006, 'Orangensaft', 'ml', 200),
  (2006, 'Wasser', 'ml', 100);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2006, 'Den Apfel entkernen und grob schneiden, die Banane schälen.'),
  (2006, 'Mit Spinat, Orangensaft und Wasser im Mixer glatt pürieren.'),
  (2006, 'Sofort trinken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2007, 'Kakao mit echter Schokolade', 'Für die angebrochene Tafel Schokolade und den Rest Milch.', 10, 17, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2007, 'Milch', 'ml', 500),
  (2007, 'Schokolade', 'g', 60),
  (2007, 'Zucker', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (2007, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2007, 'Die Milch in einem Topf erhitzen, aber nicht kochen lassen.'),
  (2007, 'Die Schokolade hacken und unter Rühren in der Milch schmelzen.'),
  (2007, 'Mit Zucker und Zimt abschmecken und mit dem Schneebesen schaumig schlagen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2008, 'Gurken-Minz-Limonade', 'Eine halbe Gurke und zwei Limetten für einen großen Krug.', 10, 13, 15, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2008, 'Salatgurke', '', 0.5),
  (2008, 'Limette', '', 2),
  (2008, 'Minze', 'Bund', 0.5),
  (2008, 'Zucker', 'EL', 3),
  (2008, 'Wasser', 'l', 1.5);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2008, 'Den Zucker in 100 ml heißem Wasser auflösen und abkühlen lassen.'),
  (2008, 'Die Gurke in dünne Scheiben schneiden, die Limetten auspressen.'),
  (2008, 'Gurke, Limettensaft, Zuckerwasser und Minze in einen Krug geben.'),
  (2008, 'Mit kaltem Wasser auffüllen und eine Stunde kalt stellen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2009, 'Karotten-Orangen-Saft mit Ingwer', 'Frisch gepresst aus Karotten, die weich zu werden beginnen.', 10, 15, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2009, 'Karotte', '', 4),
  (2009, 'Orangensaft', 'ml', 300),
  (2009, 'Ingwer', 'cm', 1),
  (2009, 'Zitrone', '', 0.5);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2009, 'Die Karotten schälen und in Stücke schneiden, den Ingwer schälen.'),
  (2009, 'Mit Orangensaft und Zitronensaft im Mixer sehr fein pürieren.'),
  (2009, 'Durch ein feines Sieb gießen und sofort trinken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2010, 'Himbeer-Joghurt-Drink', 'Auch mit Beeren aus dem Tiefkühler.', 10, 14, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2010, 'Himbeere', 'g', 150),
  (2010, 'Joghurt', 'g', 250),
  (2010, 'Milch', 'ml', 200),
  (2010, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2010, 'Alle Zutaten im Mixer glatt pürieren.'),
  (2010, 'Wer mag, streicht den Drink durch ein Sieb, um die Kerne zu entfernen.'),
  (2010, 'In Gläser füllen und sofort servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2011, 'Pfirsich-Orangen-Smoothie', 'Für Pfirsiche, die schon Druckstellen haben.', 10, 12, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2011, 'Pfirsich', '', 2),
  (2011, 'Orangensaft', 'ml', 250),
  (2011, 'Joghurt', 'g', 100),
  (2011, 'Haferflocke', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2011, 'Die Pfirsiche entsteinen und die Druckstellen wegschneiden.'),
  (2011, 'Mit Orangensaft, Joghurt und Haferflocken fein pürieren.'),
  (2011, 'Kalt trinken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2012, 'Goldene Milch mit Kurkuma', 'Warm und würzig, vor dem Schlafengehen.', 10, 16, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2012, 'Milch', 'ml', 500),
  (2012, 'Honig', 'TL', 2),
  (2012, 'Ingwer', 'cm', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (2012, 'Kurkuma'), (2012, 'Zimt'), (2012, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2012, 'Die Milch mit geriebenem Ingwer, Kurkuma, Zimt und einer Prise Pfeffer erhitzen.'),
  (2012, 'Fünf Minuten bei kleiner Hitze ziehen lassen, nicht kochen.'),
  (2012, 'Durch ein Sieb gießen und mit Honig süßen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2013, 'Ananas-Kokos-Smoothie', 'Der Rest einer frischen Ananas und eine halbe Dose Kokosmilch.', 10, 15, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2013, 'Ananas', 'g', 250),
  (2013, 'Kokosmilch', 'ml', 150),
  (2013, 'Banane', '', 1),
  (2013, 'Orangensaft', 'ml', 150);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2013, 'Die Ananas schälen und in Stücke schneiden.'),
  (2013, 'Mit Kokosmilch, Banane und Orangensaft im Mixer glatt pürieren.'),
  (2013, 'Kalt servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (2014, 'Heißer Apfelsaft mit Orange und Zimt', 'Der angebrochene Apfelsaft, an kalten Tagen gewürzt erhitzt.', 10, 10, 10, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (2014, 'Apfelsaft', 'l', 1),
  (2014, 'Orange', '', 1),
  (2014, 'Honig', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (2014, 'Zimt'), (2014, 'Nelken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (2014, 'Die Orange heiß waschen und in Scheiben schneiden.'),
  (2014, 'Apfelsaft mit Orangenscheiben, einer Zimtstange oder gemahlenem Zimt und zwei Nelken erhitzen, nicht kochen lassen.'),
  (2014, 'Zehn Minuten ziehen lassen, mit Honig abschmecken und heiß in Becher gießen.');

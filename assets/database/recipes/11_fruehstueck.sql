-- Frühstück (category 1), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1001, 'Birnen-Porridge mit Walnüssen', 'Weiche Birnen zerfallen im warmen Haferbrei und süßen ihn.', 1, 12, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1001, 'Haferflocke', 'g', 100),
  (1001, 'Milch', 'ml', 400),
  (1001, 'Birne', '', 2),
  (1001, 'Walnuss', 'g', 30),
  (1001, 'Honig', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1001, 'Zimt'), (1001, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1001, 'Die Birnen schälen, entkernen und klein würfeln.'),
  (1001, 'Haferflocken, Milch, Birnen und eine Prise Salz in einem Topf aufkochen und unter Rühren fünf Minuten köcheln lassen.'),
  (1001, 'Mit Zimt und Honig abschmecken und in Schalen füllen.'),
  (1001, 'Die Walnüsse grob hacken, in einer trockenen Pfanne rösten und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1002, 'Strammer Max mit Schinken', 'Brot vom Vortag, eine Scheibe Schinken und ein Spiegelei obendrauf.', 1, 10, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1002, 'Brot', 'Scheibe', 2),
  (1002, 'Kochschinken', 'Scheibe', 2),
  (1002, 'Ei', '', 2),
  (1002, 'Butter', 'EL', 1),
  (1002, 'Gewürzgurke', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1002, 'Salz'), (1002, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1002, 'Die Brotscheiben in der Hälfte der Butter von beiden Seiten rösten.'),
  (1002, 'Den Schinken kurz in der Pfanne erwärmen und auf die Brote legen.'),
  (1002, 'In der übrigen Butter zwei Spiegeleier braten und auf den Schinken setzen.'),
  (1002, 'Mit Salz und Pfeffer würzen und mit Gewürzgurke servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1003, 'Croissants mit Schinken und Käse überbacken', 'Zwei Croissants vom Vortag werden im Ofen wieder knusprig.', 1, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1003, 'Croissant', '', 2),
  (1003, 'Kochschinken', 'Scheibe', 2),
  (1003, 'Gouda', 'Scheibe', 2),
  (1003, 'Tomate', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1003, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1003, 'Den Ofen auf 200 Grad vorheizen.'),
  (1003, 'Die Croissants waagerecht aufschneiden und mit Schinken, Tomatenscheiben und Käse füllen.'),
  (1003, 'Auf einem Blech acht Minuten backen, bis der Käse schmilzt, und mit Pfeffer bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1004, 'Joghurt mit Beeren und Müsli im Glas', 'Die letzten Himbeeren und Heidelbeeren, geschichtet mit Müsli.', 1, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1004, 'Joghurt', 'g', 300),
  (1004, 'Müsli', 'g', 60),
  (1004, 'Himbeere', 'g', 80),
  (1004, 'Heidelbeere', 'g', 80),
  (1004, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1004, 'Den Joghurt mit dem Honig glatt rühren.'),
  (1004, 'Die Beeren verlesen und die Hälfte mit einer Gabel leicht zerdrücken.'),
  (1004, 'Joghurt, Beeren und Müsli abwechselnd in zwei Gläser schichten und gleich essen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1005, 'Kiwi-Bananen-Quark', 'Schnell gerührt aus reifem Obst und einem Becher Quark.', 1, 16, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1005, 'Quark', 'g', 250),
  (1005, 'Milch', 'ml', 80),
  (1005, 'Kiwi', '', 2),
  (1005, 'Banane', '', 1),
  (1005, 'Honig', 'TL', 1),
  (1005, 'Haferflocke', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1005, 'Den Quark mit der Milch cremig rühren.'),
  (1005, 'Die Banane zerdrücken und mit dem Honig unterrühren.'),
  (1005, 'Die Kiwis schälen, würfeln und auf den Quark geben. Mit Haferflocken bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1006, 'Süßer Toast mit Erdbeeren', 'Trockenes Toastbrot wird in Eiermilch getaucht und gebraten.', 1, 14, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1006, 'Toastbrot', 'Scheibe', 4),
  (1006, 'Ei', '', 2),
  (1006, 'Milch', 'ml', 120),
  (1006, 'Erdbeere', 'g', 200),
  (1006, 'Zucker', 'EL', 1),
  (1006, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1006, 'Vanille'), (1006, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1006, 'Die Erdbeeren waschen, putzen, vierteln und mit der Hälfte des Zuckers mischen.'),
  (1006, 'Eier, Milch, den übrigen Zucker und Vanille verquirlen.'),
  (1006, 'Die Toastscheiben darin wenden, bis sie sich vollgesogen haben.'),
  (1006, 'In der Butter von beiden Seiten goldbraun braten, mit Zimt bestreuen und mit den Erdbeeren servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1007, 'Speckpfannkuchen nach niederländischer Art', 'Große, dünne Pfannkuchen mit Speck, zum Frühstück oder Mittag.', 1, 17, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1007, 'Mehl', 'g', 150),
  (1007, 'Milch', 'ml', 300),
  (1007, 'Ei', '', 2),
  (1007, 'Speck', 'g', 100),
  (1007, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1007, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1007, 'Mehl, Milch, Eier und eine Prise Salz glatt rühren und zehn Minuten ruhen lassen.'),
  (1007, 'Den Speck in dünne Streifen schneiden.'),
  (1007, 'Etwas Öl in einer großen Pfanne erhitzen, ein Viertel des Specks darin kurz anbraten und eine Kelle Teig darübergießen.'),
  (1007, 'Den Pfannkuchen backen, bis die Oberseite fest ist, wenden und fertig backen. So vier Pfannkuchen backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1008, 'Avocado-Brot mit Ei und Tomate', 'Eine reife Avocado und Brot vom Vortag, geröstet.', 1, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1008, 'Brot', 'Scheibe', 2),
  (1008, 'Avocado', '', 1),
  (1008, 'Ei', '', 2),
  (1008, 'Tomate', '', 1),
  (1008, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1008, 'Salz'), (1008, 'Pfeffer'), (1008, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1008, 'Die Eier acht Minuten kochen, abschrecken und pellen.'),
  (1008, 'Das Brot rösten. Die Avocado mit Zitronensaft, Salz und Pfeffer zerdrücken und auf das Brot streichen.'),
  (1008, 'Mit Tomaten- und Eierscheiben belegen und mit Chiliflocken bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1009, 'Buttermilch-Pfannkuchen mit Heidelbeeren', 'Dicke, lockere Pfannkuchen aus dem Rest Buttermilch.', 1, 10, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1009, 'Mehl', 'g', 200),
  (1009, 'Buttermilch', 'ml', 300),
  (1009, 'Ei', '', 2),
  (1009, 'Backpulver', 'TL', 2),
  (1009, 'Zucker', 'EL', 2),
  (1009, 'Heidelbeere', 'g', 150),
  (1009, 'Öl', 'EL', 2),
  (1009, 'Honig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1009, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1009, 'Mehl, Backpulver, Zucker und eine Prise Salz mischen.'),
  (1009, 'Buttermilch und Eier verquirlen und unter das Mehl rühren, bis ein dicker Teig entsteht.'),
  (1009, 'Wenig Öl in einer Pfanne erhitzen und kleine Teigkleckse hineingeben. Einige Heidelbeeren daraufstreuen.'),
  (1009, 'Wenn sich Bläschen bilden, wenden und fertig backen. Mit Honig servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1010, 'Laugenbrezel mit Radieschen-Frischkäse', 'Die Brezel vom Vortag, kurz aufgebacken und bestrichen.', 1, 13, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1010, 'Laugenbrezel', '', 2),
  (1010, 'Frischkäse', 'g', 100),
  (1010, 'Radieschen', 'Bund', 0.5),
  (1010, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1010, 'Salz'), (1010, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1010, 'Die Brezeln mit etwas Wasser besprühen und im Ofen bei 200 Grad fünf Minuten aufbacken.'),
  (1010, 'Die Radieschen fein würfeln, den Schnittlauch in Röllchen schneiden.'),
  (1010, 'Beides unter den Frischkäse rühren und würzen.'),
  (1010, 'Die Brezeln aufschneiden und dick bestreichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1011, 'Bircher-Müsli mit geriebenem Apfel', 'Über Nacht eingeweicht, mit Apfel und Haselnüssen.', 1, 15, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1011, 'Haferflocke', 'g', 80),
  (1011, 'Milch', 'ml', 200),
  (1011, 'Joghurt', 'EL', 3),
  (1011, 'Apfel', '', 1),
  (1011, 'Zitrone', '', 0.25),
  (1011, 'Haselnuss', 'g', 30),
  (1011, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1011, 'Haferflocken und Milch verrühren und zugedeckt über Nacht in den Kühlschrank stellen.'),
  (1011, 'Am Morgen den Apfel mit Schale grob reiben und sofort mit Zitronensaft mischen.'),
  (1011, 'Apfel, Joghurt und Honig unter die Haferflocken rühren.'),
  (1011, 'Die Haselnüsse hacken und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1012, 'Omelett mit Champignons und Gouda', 'Die letzten Pilze und ein Rest Käse machen satt.', 1, 16, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1012, 'Ei', '', 4),
  (1012, 'Champignon', 'g', 150),
  (1012, 'Gouda', 'g', 50),
  (1012, 'Milch', 'EL', 2),
  (1012, 'Butter', 'EL', 1),
  (1012, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1012, 'Salz'), (1012, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1012, 'Die Pilze in Scheiben schneiden und in der Hälfte der Butter braten. Herausnehmen.'),
  (1012, 'Die Eier mit Milch, Salz und Pfeffer verquirlen.'),
  (1012, 'Die übrige Butter in der Pfanne schmelzen, die Eier hineingießen und bei mittlerer Hitze stocken lassen.'),
  (1012, 'Pilze und geriebenen Käse auf eine Hälfte geben, das Omelett zusammenklappen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1013, 'Pfirsich-Joghurt mit gerösteten Mandeln', 'Ein weicher Pfirsich und ein Becher Joghurt.', 1, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1013, 'Joghurt', 'g', 300),
  (1013, 'Pfirsich', '', 2),
  (1013, 'Mandel', 'g', 30),
  (1013, 'Haferflocke', 'EL', 3),
  (1013, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1013, 'Die Mandeln hacken und mit den Haferflocken in einer trockenen Pfanne rösten, bis es duftet.'),
  (1013, 'Die Pfirsiche entkernen und würfeln.'),
  (1013, 'Den Joghurt auf zwei Schalen verteilen, Pfirsiche und Mandelmischung darübergeben und mit Honig beträufeln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1014, 'Spinat-Rührei mit Bergkäse auf Röstbrot', 'Eine Handvoll Spinat und ein Stück Käse veredeln das Rührei.', 1, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1014, 'Ei', '', 4),
  (1014, 'Spinat', 'Handvoll', 2),
  (1014, 'Bergkäse', 'g', 40),
  (1014, 'Brot', 'Scheibe', 2),
  (1014, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1014, 'Salz'), (1014, 'Pfeffer'), (1014, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1014, 'Das Brot rösten.'),
  (1014, 'Den Spinat in der Butter zusammenfallen lassen.'),
  (1014, 'Die Eier verquirlen, mit Salz, Pfeffer und Muskat würzen und zum Spinat gießen.'),
  (1014, 'Bei kleiner Hitze stocken lassen, dabei langsam rühren. Den Käse darüberreiben und auf dem Brot servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1015, 'Brötchen-Eier-Muffins', 'Altbackene Brötchen, Schinken und Gemüse in der Muffinform gebacken.', 1, 14, 30, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1015, 'Brötchen', 'Stück', 2),
  (1015, 'Ei', '', 6),
  (1015, 'Milch', 'ml', 100),
  (1015, 'Kochschinken', 'g', 80),
  (1015, 'Paprikaschote', '', 1),
  (1015, 'Reibekäse', 'g', 60),
  (1015, 'Öl', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1015, 'Salz'), (1015, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1015, 'Den Ofen auf 180 Grad vorheizen und zwölf Mulden eines Muffinblechs einfetten.'),
  (1015, 'Die Brötchen in kleine Würfel schneiden und in die Mulden verteilen.'),
  (1015, 'Schinken und Paprika fein würfeln und darüberstreuen.'),
  (1015, 'Eier und Milch verquirlen, würzen und in die Mulden gießen. Mit Käse bestreuen.'),
  (1015, '20 Minuten backen, bis die Eier gestockt sind.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1016, 'Kräuterquark mit Sonnenblumenkernen und Gurke auf Brot', 'Herzhaftes Frühstück für die Brotreste.', 1, 15, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1016, 'Quark', 'g', 200),
  (1016, 'Sonnenblumenkern', 'EL', 2),
  (1016, 'Brot', 'Scheibe', 4),
  (1016, 'Salatgurke', '', 0.5),
  (1016, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1016, 'Salz'), (1016, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1016, 'Die Sonnenblumenkerne in einer trockenen Pfanne rösten.'),
  (1016, 'Den Quark mit Schnittlauch, Salz und Pfeffer verrühren.'),
  (1016, 'Die Gurke in dünne Scheiben schneiden.'),
  (1016, 'Die Brote mit Quark bestreichen, mit Gurke belegen und mit den Kernen bestreuen.');

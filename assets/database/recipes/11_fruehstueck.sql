-- Frühstück (category 1), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1101, 'Birnen-Porridge mit Walnüssen', 'Weiche Birnen zerfallen im warmen Haferbrei und süßen ihn.', 1, 12, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1101, 'Haferflocke', 'g', 100),
  (1101, 'Milch', 'ml', 400),
  (1101, 'Birne', '', 2),
  (1101, 'Walnuss', 'g', 30),
  (1101, 'Honig', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1101, 'Zimt'), (1101, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1101, 'Die Birnen schälen, entkernen und klein würfeln.'),
  (1101, 'Haferflocken, Milch, Birnen und eine Prise Salz in einem Topf aufkochen und unter Rühren fünf Minuten köcheln lassen.'),
  (1101, 'Mit Zimt und Honig abschmecken und in Schalen füllen.'),
  (1101, 'Die Walnüsse grob hacken, in einer trockenen Pfanne rösten und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1102, 'Strammer Max mit Schinken', 'Brot vom Vortag, eine Scheibe Schinken und ein Spiegelei obendrauf.', 1, 10, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1102, 'Brot', 'Scheibe', 2),
  (1102, 'Kochschinken', 'Scheibe', 2),
  (1102, 'Ei', '', 2),
  (1102, 'Butter', 'EL', 1),
  (1102, 'Gewürzgurke', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1102, 'Salz'), (1102, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1102, 'Die Brotscheiben in der Hälfte der Butter von beiden Seiten rösten.'),
  (1102, 'Den Schinken kurz in der Pfanne erwärmen und auf die Brote legen.'),
  (1102, 'In der übrigen Butter zwei Spiegeleier braten und auf den Schinken setzen.'),
  (1102, 'Mit Salz und Pfeffer würzen und mit Gewürzgurke servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1103, 'Croissants mit Schinken und Käse überbacken', 'Zwei Croissants vom Vortag werden im Ofen wieder knusprig.', 1, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1103, 'Croissant', '', 2),
  (1103, 'Kochschinken', 'Scheibe', 2),
  (1103, 'Gouda', 'Scheibe', 2),
  (1103, 'Tomate', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1103, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1103, 'Den Ofen auf 200 Grad vorheizen.'),
  (1103, 'Die Croissants waagerecht aufschneiden und mit Schinken, Tomatenscheiben und Käse füllen.'),
  (1103, 'Auf einem Blech acht Minuten backen, bis der Käse schmilzt, und mit Pfeffer bestreut servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1104, 'Knuspermüsli aus dem Ofen mit Beeren', 'Die Reste aus mehreren Müslipackungen werden mit Honig geröstet.', 1, 11, 30, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1104, 'Müsli', 'g', 200),
  (1104, 'Haferflocke', 'g', 100),
  (1104, 'Haselnuss', 'g', 50),
  (1104, 'Honig', 'EL', 3),
  (1104, 'Öl', 'EL', 2),
  (1104, 'Joghurt', 'g', 500),
  (1104, 'Himbeere', 'g', 150),
  (1104, 'Heidelbeere', 'g', 150);
INSERT INTO recipe_spice (recipe, spice) VALUES (1104, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1104, 'Den Ofen auf 160 Grad vorheizen und ein Blech mit Backpapier belegen.'),
  (1104, 'Müsli, Haferflocken und gehackte Haselnüsse mischen. Honig und Öl leicht erwärmen und gründlich untermischen.'),
  (1104, 'Auf dem Blech verteilen und 20 Minuten rösten, nach zehn Minuten wenden. Auskühlen lassen, dabei wird es knusprig.'),
  (1104, 'Mit Joghurt und Beeren servieren. Den Rest in einem gut schließenden Glas aufbewahren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1105, 'Kiwi-Bananen-Quark', 'Schnell gerührt aus reifem Obst und einem Becher Quark.', 1, 16, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1105, 'Quark', 'g', 250),
  (1105, 'Milch', 'ml', 80),
  (1105, 'Kiwi', '', 2),
  (1105, 'Banane', '', 1),
  (1105, 'Honig', 'TL', 1),
  (1105, 'Haferflocke', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1105, 'Den Quark mit der Milch cremig rühren.'),
  (1105, 'Die Banane zerdrücken und mit dem Honig unterrühren.'),
  (1105, 'Die Kiwis schälen, würfeln und auf den Quark geben. Mit Haferflocken bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1106, 'Süßer Toast mit Erdbeeren', 'Trockenes Toastbrot wird in Eiermilch getaucht und gebraten.', 1, 14, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1106, 'Toastbrot', 'Scheibe', 4),
  (1106, 'Ei', '', 2),
  (1106, 'Milch', 'ml', 120),
  (1106, 'Erdbeere', 'g', 200),
  (1106, 'Zucker', 'EL', 1),
  (1106, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1106, 'Vanille'), (1106, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1106, 'Die Erdbeeren waschen, putzen, vierteln und mit der Hälfte des Zuckers mischen.'),
  (1106, 'Eier, Milch, den übrigen Zucker und Vanille verquirlen.'),
  (1106, 'Die Toastscheiben darin wenden, bis sie sich vollgesogen haben.'),
  (1106, 'In der Butter von beiden Seiten goldbraun braten, mit Zimt bestreuen und mit den Erdbeeren servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1107, 'Speckpfannkuchen nach niederländischer Art', 'Große, dünne Pfannkuchen mit Speck, zum Frühstück oder Mittag.', 1, 17, 25, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1107, 'Mehl', 'g', 150),
  (1107, 'Milch', 'ml', 300),
  (1107, 'Ei', '', 2),
  (1107, 'Speck', 'g', 100),
  (1107, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1107, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1107, 'Mehl, Milch, Eier und eine Prise Salz glatt rühren und zehn Minuten ruhen lassen.'),
  (1107, 'Den Speck in dünne Streifen schneiden.'),
  (1107, 'Etwas Öl in einer großen Pfanne erhitzen, ein Viertel des Specks darin kurz anbraten und eine Kelle Teig darübergießen.'),
  (1107, 'Den Pfannkuchen backen, bis die Oberseite fest ist, wenden und fertig backen. So vier Pfannkuchen backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1108, 'Avocado-Brot mit Ei und Tomate', 'Eine reife Avocado und Brot vom Vortag, geröstet.', 1, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1108, 'Brot', 'Scheibe', 2),
  (1108, 'Avocado', '', 1),
  (1108, 'Ei', '', 2),
  (1108, 'Tomate', '', 1),
  (1108, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1108, 'Salz'), (1108, 'Pfeffer'), (1108, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1108, 'Die Eier acht Minuten kochen, abschrecken und pellen.'),
  (1108, 'Das Brot rösten. Die Avocado mit Zitronensaft, Salz und Pfeffer zerdrücken und auf das Brot streichen.'),
  (1108, 'Mit Tomaten- und Eierscheiben belegen und mit Chiliflocken bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1109, 'Buttermilch-Pfannkuchen mit Heidelbeeren', 'Dicke, lockere Pfannkuchen aus dem Rest Buttermilch.', 1, 10, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1109, 'Mehl', 'g', 200),
  (1109, 'Buttermilch', 'ml', 300),
  (1109, 'Ei', '', 2),
  (1109, 'Backpulver', 'TL', 2),
  (1109, 'Zucker', 'EL', 2),
  (1109, 'Heidelbeere', 'g', 150),
  (1109, 'Öl', 'EL', 2),
  (1109, 'Honig', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1109, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1109, 'Mehl, Backpulver, Zucker und eine Prise Salz mischen.'),
  (1109, 'Buttermilch und Eier verquirlen und unter das Mehl rühren, bis ein dicker Teig entsteht.'),
  (1109, 'Wenig Öl in einer Pfanne erhitzen und kleine Teigkleckse hineingeben. Einige Heidelbeeren daraufstreuen.'),
  (1109, 'Wenn sich Bläschen bilden, wenden und fertig backen. Mit Honig servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1110, 'Laugenbrezel mit Radieschen-Frischkäse', 'Die Brezel vom Vortag, kurz aufgebacken und bestrichen.', 1, 13, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1110, 'Laugenbrezel', '', 2),
  (1110, 'Frischkäse', 'g', 100),
  (1110, 'Radieschen', 'Bund', 0.5),
  (1110, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1110, 'Salz'), (1110, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1110, 'Die Brezeln mit etwas Wasser besprühen und im Ofen bei 200 Grad fünf Minuten aufbacken.'),
  (1110, 'Die Radieschen fein würfeln, den Schnittlauch in Röllchen schneiden.'),
  (1110, 'Beides unter den Frischkäse rühren und würzen.'),
  (1110, 'Die Brezeln aufschneiden und dick bestreichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1111, 'Bircher-Müsli mit geriebenem Apfel', 'Über Nacht eingeweicht, mit Apfel und Haselnüssen.', 1, 15, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1111, 'Haferflocke', 'g', 80),
  (1111, 'Milch', 'ml', 200),
  (1111, 'Joghurt', 'EL', 3),
  (1111, 'Apfel', '', 1),
  (1111, 'Zitrone', '', 0.25),
  (1111, 'Haselnuss', 'g', 30),
  (1111, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1111, 'Haferflocken und Milch verrühren und zugedeckt über Nacht in den Kühlschrank stellen.'),
  (1111, 'Am Morgen den Apfel mit Schale grob reiben und sofort mit Zitronensaft mischen.'),
  (1111, 'Apfel, Joghurt und Honig unter die Haferflocken rühren.'),
  (1111, 'Die Haselnüsse hacken und darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1112, 'Omelett mit Champignons und Gouda', 'Die letzten Pilze und ein Rest Käse machen satt.', 1, 16, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1112, 'Ei', '', 4),
  (1112, 'Champignon', 'g', 150),
  (1112, 'Gouda', 'g', 50),
  (1112, 'Milch', 'EL', 2),
  (1112, 'Butter', 'EL', 1),
  (1112, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1112, 'Salz'), (1112, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1112, 'Die Pilze in Scheiben schneiden und in der Hälfte der Butter braten. Herausnehmen.'),
  (1112, 'Die Eier mit Milch, Salz und Pfeffer verquirlen.'),
  (1112, 'Die übrige Butter in der Pfanne schmelzen, die Eier hineingießen und bei mittlerer Hitze stocken lassen.'),
  (1112, 'Pilze und geriebenen Käse auf eine Hälfte geben, das Omelett zusammenklappen und mit Schnittlauch bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1113, 'Pfirsich-Joghurt mit gerösteten Mandeln', 'Ein weicher Pfirsich und ein Becher Joghurt.', 1, 11, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1113, 'Joghurt', 'g', 300),
  (1113, 'Pfirsich', '', 2),
  (1113, 'Mandel', 'g', 30),
  (1113, 'Haferflocke', 'EL', 3),
  (1113, 'Honig', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1113, 'Die Mandeln hacken und mit den Haferflocken in einer trockenen Pfanne rösten, bis es duftet.'),
  (1113, 'Die Pfirsiche entkernen und würfeln.'),
  (1113, 'Den Joghurt auf zwei Schalen verteilen, Pfirsiche und Mandelmischung darübergeben und mit Honig beträufeln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1114, 'Spinat-Rührei mit Bergkäse auf Röstbrot', 'Eine Handvoll Spinat und ein Stück Käse veredeln das Rührei.', 1, 13, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1114, 'Ei', '', 4),
  (1114, 'Spinat', 'Handvoll', 2),
  (1114, 'Bergkäse', 'g', 40),
  (1114, 'Brot', 'Scheibe', 2),
  (1114, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1114, 'Salz'), (1114, 'Pfeffer'), (1114, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1114, 'Das Brot rösten.'),
  (1114, 'Den Spinat in der Butter zusammenfallen lassen.'),
  (1114, 'Die Eier verquirlen, mit Salz, Pfeffer und Muskat würzen und zum Spinat gießen.'),
  (1114, 'Bei kleiner Hitze stocken lassen, dabei langsam rühren. Den Käse darüberreiben und auf dem Brot servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1115, 'Brötchen-Eier-Muffins', 'Altbackene Brötchen, Schinken und Gemüse in der Muffinform gebacken.', 1, 14, 30, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1115, 'Brötchen', 'Stück', 2),
  (1115, 'Ei', '', 6),
  (1115, 'Milch', 'ml', 100),
  (1115, 'Kochschinken', 'g', 80),
  (1115, 'Paprikaschote', '', 1),
  (1115, 'Reibekäse', 'g', 60),
  (1115, 'Öl', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1115, 'Salz'), (1115, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1115, 'Den Ofen auf 180 Grad vorheizen und zwölf Mulden eines Muffinblechs einfetten.'),
  (1115, 'Die Brötchen in kleine Würfel schneiden und in die Mulden verteilen.'),
  (1115, 'Schinken und Paprika fein würfeln und darüberstreuen.'),
  (1115, 'Eier und Milch verquirlen, würzen und in die Mulden gießen. Mit Käse bestreuen.'),
  (1115, '20 Minuten backen, bis die Eier gestockt sind.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1116, 'Kräuterquark mit Sonnenblumenkernen und Gurke auf Brot', 'Herzhaftes Frühstück für die Brotreste.', 1, 15, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1116, 'Quark', 'g', 200),
  (1116, 'Sonnenblumenkern', 'EL', 2),
  (1116, 'Brot', 'Scheibe', 4),
  (1116, 'Salatgurke', '', 0.5),
  (1116, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1116, 'Salz'), (1116, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1116, 'Die Sonnenblumenkerne in einer trockenen Pfanne rösten.'),
  (1116, 'Den Quark mit Schnittlauch, Salz und Pfeffer verrühren.'),
  (1116, 'Die Gurke in dünne Scheiben schneiden.'),
  (1116, 'Die Brote mit Quark bestreichen, mit Gurke belegen und mit den Kernen bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1117, 'Croissants mit Marmeladenquark und Erdbeeren', 'Die Croissants vom Wochenende, kurz aufgebacken und süß gefüllt.', 1, 14, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1117, 'Croissant', '', 2),
  (1117, 'Quark', 'g', 100),
  (1117, 'Marmelade', 'EL', 2),
  (1117, 'Erdbeere', 'g', 100);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1117, 'Die Croissants im Ofen bei 180 Grad fünf Minuten aufbacken.'),
  (1117, 'Den Quark mit der Marmelade glatt rühren.'),
  (1117, 'Die Erdbeeren in Scheiben schneiden.'),
  (1117, 'Die Croissants aufschneiden und mit Quark und Erdbeeren füllen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1118, 'Pfifferlinge mit Rührei auf Röstbrot', 'Ein kleines Körbchen Pilze reicht für ein feines Frühstück.', 1, 17, 15, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1118, 'Pfifferling', 'g', 150),
  (1118, 'Ei', '', 4),
  (1118, 'Brot', 'Scheibe', 2),
  (1118, 'Butter', 'EL', 2),
  (1118, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1118, 'Salz'), (1118, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1118, 'Die Pfifferlinge putzen und große Pilze halbieren.'),
  (1118, 'Die Pilze in einem Esslöffel Butter kräftig braten und salzen.'),
  (1118, 'Die Eier verquirlen und in der übrigen Butter bei kleiner Hitze cremig stocken lassen. Die Pilze unterheben.'),
  (1118, 'Das Brot rösten, das Rührei daraufgeben und mit Schnittlauch bestreuen.');

-- Vorspeise (category 2)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (8, 'Bruschetta mit Tomaten und Mozzarella', 'Ein trockenes Baguette wird im Ofen wieder knusprig.', 2, 3, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (8, 'Baguette', '', 1),
  (8, 'Tomate', '', 4),
  (8, 'Mozzarella', 'g', 125),
  (8, 'Knoblauch', 'Zehe', 1),
  (8, 'Basilikum', 'Bund', 0.5),
  (8, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (8, 'Salz'), (8, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (8, 'Den Ofen auf 200 Grad vorheizen. Das Baguette schräg in Scheiben schneiden und mit wenig Olivenöl beträufeln.'),
  (8, 'Die Scheiben etwa fünf Minuten rösten und mit der halbierten Knoblauchzehe einreiben.'),
  (8, 'Tomaten und Mozzarella klein würfeln, mit Basilikum, dem übrigen Öl, Salz und Pfeffer mischen.'),
  (8, 'Kurz vor dem Servieren auf die Brotscheiben häufen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (9, 'Gefüllte Champignons mit Frischkäse und Schinken', 'Große Pilze, gefüllt mit dem Rest aus dem Frischkäsebecher.', 2, 4, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (9, 'Champignon', '', 12),
  (9, 'Frischkäse', 'g', 150),
  (9, 'Kochschinken', 'Scheibe', 2),
  (9, 'Schnittlauch', 'etwas', 1),
  (9, 'Semmelbrösel', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (9, 'Salz'), (9, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (9, 'Den Ofen auf 180 Grad vorheizen. Die Stiele aus den Champignons drehen und fein hacken.'),
  (9, 'Den Schinken würfeln und mit Frischkäse, gehackten Stielen und Schnittlauch verrühren, mit Salz und Pfeffer abschmecken.'),
  (9, 'Die Pilzköpfe mit der Masse füllen und mit Semmelbröseln bestreuen.'),
  (9, 'Auf einem Blech etwa 20 Minuten backen, bis die Oberfläche goldbraun ist.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (10, 'Kartoffeltaler mit Lachs und Dillschmand', 'Aus gekochten Kartoffeln werden kleine, knusprige Taler.', 2, 5, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (10, 'Pellkartoffel', '', 4),
  (10, 'Ei', '', 1),
  (10, 'Lachs', 'g', 100),
  (10, 'Schmand', 'EL', 4),
  (10, 'Dill', 'etwas', 1),
  (10, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (10, 'Salz'), (10, 'Pfeffer'), (10, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (10, 'Die Kartoffeln pellen, grob reiben und mit dem Ei, Salz, Pfeffer und Muskat vermengen.'),
  (10, 'Aus der Masse kleine Taler formen und im heißen Öl von beiden Seiten goldbraun braten.'),
  (10, 'Den Schmand mit gehacktem Dill verrühren.'),
  (10, 'Jeden Taler mit einem Klecks Dillschmand und einem Stück Lachs belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (11, 'Zucchiniröllchen mit Feta und Minze', 'Die letzte Zucchini aus dem Garten, dünn gegrillt und gefüllt.', 2, 7, 25, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (11, 'Zucchini', 'Stück', 2),
  (11, 'Feta', 'g', 200),
  (11, 'Minze', 'etwas', 1),
  (11, 'Olivenöl', 'EL', 2),
  (11, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (11, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (11, 'Die Zucchini der Länge nach in dünne Scheiben hobeln.'),
  (11, 'Die Scheiben mit Olivenöl bestreichen und in einer Grillpfanne von beiden Seiten kurz braten.'),
  (11, 'Den Feta zerbröseln und mit gehackter Minze, Zitronensaft und Pfeffer mischen.'),
  (11, 'Je einen Löffel Füllung auf eine Scheibe geben, aufrollen und mit einem Zahnstocher feststecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (12, 'Ofenpaprika mit Couscous-Füllung', 'Gefüllte Paprika, die sich gut vorbereiten lassen.', 2, 8, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (12, 'Paprikaschote', '', 4),
  (12, 'Couscous', 'g', 150),
  (12, 'Gemüsebrühe', 'ml', 200),
  (12, 'Feta', 'g', 100),
  (12, 'Petersilie', 'Bund', 1),
  (12, 'Olive', 'einige', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (12, 'Kreuzkümmel'), (12, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (12, 'Den Couscous mit der heißen Brühe übergießen und zugedeckt fünf Minuten quellen lassen.'),
  (12, 'Feta, Oliven und Petersilie hacken und mit Kreuzkümmel unter den Couscous mischen.'),
  (12, 'Die Paprika halbieren, entkernen und mit der Masse füllen.'),
  (12, 'Bei 190 Grad etwa 25 Minuten im Ofen backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (13, 'Gefüllte Eier mit Kräuterquark', 'Für die gekochten Eier, die nach dem Frühstück übrig sind.', 2, 0, 20, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (13, 'Ei', '', 6),
  (13, 'Quark', 'g', 100),
  (13, 'Mayonnaise', 'EL', 1),
  (13, 'Senf', 'TL', 1),
  (13, 'Schnittlauch', 'Bund', 0.5),
  (13, 'Radieschen', 'einige', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (13, 'Salz'), (13, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (13, 'Die Eier hart kochen, falls sie es noch nicht sind, abschrecken, pellen und längs halbieren.'),
  (13, 'Das Eigelb herauslösen und mit Quark, Mayonnaise, Senf und fein geschnittenem Schnittlauch glatt rühren.'),
  (13, 'Mit Salz abschmecken und die Masse in die Eiweißhälften spritzen oder löffeln.'),
  (13, 'Mit Paprikapulver bestäuben und mit Radieschenscheiben anrichten.');

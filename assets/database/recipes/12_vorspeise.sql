-- Vorspeise (category 2), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1101, 'Bruschetta mit Tomaten und Basilikum', 'Das Baguette vom Vortag wird geröstet und mit Knoblauch eingerieben.', 2, 12, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1101, 'Baguette', '', 1),
  (1101, 'Tomate', '', 4),
  (1101, 'Knoblauch', 'Zehe', 2),
  (1101, 'Basilikum', 'Bund', 0.5),
  (1101, 'Olivenöl', 'EL', 4);
INSERT INTO recipe_spice (recipe, spice) VALUES (1101, 'Salz'), (1101, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1101, 'Die Tomaten klein würfeln, mit zwei Esslöffeln Öl, Salz und Pfeffer mischen und zehn Minuten ziehen lassen.'),
  (1101, 'Das Baguette schräg in Scheiben schneiden, mit dem übrigen Öl bepinseln und im Ofen oder in der Pfanne goldbraun rösten.'),
  (1101, 'Die warmen Scheiben mit der halbierten Knoblauchzehe einreiben.'),
  (1101, 'Die Tomaten darauf verteilen und mit zerzupftem Basilikum belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1102, 'Crostini mit Pesto, Tomate und Mozzarella', 'Ein Rest Pesto aus dem Glas und ein halbes Baguette.', 2, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1102, 'Baguette', '', 0.5),
  (1102, 'Pesto', 'EL', 4),
  (1102, 'Mozzarella', 'g', 125),
  (1102, 'Tomate', '', 2),
  (1102, 'Olivenöl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1102, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1102, 'Den Ofen auf 220 Grad vorheizen. Das Baguette in Scheiben schneiden und mit Öl bepinseln.'),
  (1102, 'Die Scheiben mit Pesto bestreichen und mit je einer Tomaten- und Mozzarellascheibe belegen.'),
  (1102, 'Sechs bis acht Minuten backen, bis der Käse schmilzt, und mit Pfeffer bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1103, 'Gefüllte Champignons mit Kräuter-Brotbröseln', 'Große Pilze, gefüllt mit Frischkäse und den Krümeln vom alten Brot.', 2, 13, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1103, 'Champignon', '', 12),
  (1103, 'Frischkäse', 'g', 100),
  (1103, 'Brot', 'Scheibe', 1),
  (1103, 'Parmesan', 'g', 30),
  (1103, 'Petersilie', 'etwas', 1),
  (1103, 'Knoblauch', 'Zehe', 1),
  (1103, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1103, 'Salz'), (1103, 'Pfeffer'), (1103, 'Thymian');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1103, 'Den Ofen auf 200 Grad vorheizen. Die Stiele aus den Pilzen drehen und fein hacken.'),
  (1103, 'Das Brot zu Bröseln zerreiben und mit Pilzstielen, Knoblauch, Petersilie, Parmesan und einem Esslöffel Öl mischen.'),
  (1103, 'Den Frischkäse mit Thymian, Salz und Pfeffer würzen und in die Pilzköpfe streichen.'),
  (1103, 'Die Brösel darauf verteilen, mit dem übrigen Öl beträufeln und 15 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1104, 'Gebackener Camembert mit Feldsalat und Marmelade', 'Ein Camembert, paniert mit Semmelbröseln, dazu ein Löffel Marmelade.', 2, 10, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1104, 'Camembert', '', 1),
  (1104, 'Ei', '', 1),
  (1104, 'Mehl', 'EL', 2),
  (1104, 'Semmelbrösel', 'EL', 4),
  (1104, 'Öl', 'EL', 4),
  (1104, 'Feldsalat', 'g', 80),
  (1104, 'Marmelade', 'EL', 2),
  (1104, 'Essig', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1104, 'Salz'), (1104, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1104, 'Den Camembert in vier Stücke schneiden.'),
  (1104, 'Die Stücke erst in Mehl, dann in verquirltem Ei und zuletzt in Semmelbröseln wenden. Ei und Brösel ein zweites Mal auftragen.'),
  (1104, 'Im heißen Öl von allen Seiten goldbraun braten.'),
  (1104, 'Den Feldsalat mit Essig, einem Schluck Öl, Salz und Pfeffer anmachen und mit Käse und Marmelade anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1105, 'Gurkenscheiben mit Lachs-Frischkäse', 'Ein Rest Räucherlachs reicht für eine ganze Platte.', 2, 17, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1105, 'Salatgurke', '', 1),
  (1105, 'Lachs', 'g', 100),
  (1105, 'Frischkäse', 'g', 150),
  (1105, 'Dill', 'etwas', 1),
  (1105, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1105, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1105, 'Die Gurke in fingerdicke Scheiben schneiden.'),
  (1105, 'Den Lachs fein hacken und mit Frischkäse, Zitronensaft, gehacktem Dill und Pfeffer verrühren.'),
  (1105, 'Die Creme mit einem Spritzbeutel oder zwei Teelöffeln auf die Gurkenscheiben setzen und mit Dill garnieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1106, 'Grüner Spargel mit Ei und Brotbröseln', 'Wenige Stangen Spargel werden mit Ei und Bröseln zur feinen Vorspeise.', 2, 13, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1106, 'Spargel', 'g', 300),
  (1106, 'Ei', '', 2),
  (1106, 'Brot', 'Scheibe', 1),
  (1106, 'Butter', 'EL', 2),
  (1106, 'Zitrone', '', 0.5),
  (1106, 'Parmesan', 'g', 20);
INSERT INTO recipe_spice (recipe, spice) VALUES (1106, 'Salz'), (1106, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1106, 'Die Eier sieben Minuten kochen, abschrecken, pellen und hacken.'),
  (1106, 'Das Brot zu Bröseln reiben und in einem Esslöffel Butter knusprig rösten.'),
  (1106, 'Den Spargel im unteren Drittel schälen und in Salzwasser fünf Minuten garen.'),
  (1106, 'Den Spargel anrichten, mit der übrigen geschmolzenen Butter und Zitronensaft beträufeln und mit Ei, Bröseln und Parmesan bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1107, 'Avocado-Tomaten-Tatar auf Röstbrot', 'Eine reife Avocado und zwei Tomaten, mit Limette abgeschmeckt.', 2, 16, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1107, 'Avocado', '', 2),
  (1107, 'Tomate', '', 2),
  (1107, 'Limette', '', 1),
  (1107, 'Frühlingszwiebel', '', 1),
  (1107, 'Brot', 'Scheibe', 4),
  (1107, 'Koriandergrün', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1107, 'Salz'), (1107, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1107, 'Avocado und Tomaten in kleine Würfel schneiden, die Frühlingszwiebel in feine Ringe.'),
  (1107, 'Mit Limettensaft, Salz und Chiliflocken mischen.'),
  (1107, 'Das Brot rösten, das Tatar daraufhäufen und mit Koriandergrün bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1108, 'Carpaccio vom Rinderbraten mit Rucola', 'Kalter Braten, hauchdünn geschnitten, wird zur edlen Vorspeise.', 2, 13, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1108, 'Rinderbraten', 'g', 200),
  (1108, 'Rucola', 'g', 60),
  (1108, 'Parmesan', 'g', 40),
  (1108, 'Zitrone', '', 1),
  (1108, 'Olivenöl', 'EL', 3),
  (1108, 'Kaper', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1108, 'Salz'), (1108, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1108, 'Den kalten Braten mit einem scharfen Messer in möglichst dünne Scheiben schneiden und auf Tellern auslegen.'),
  (1108, 'Zitronensaft, Öl, Salz und Pfeffer verrühren und über das Fleisch träufeln.'),
  (1108, 'Rucola und Kapern daraufgeben und den Parmesan darüberhobeln.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1109, 'Krabbencocktail mit Apfel', 'Nordseekrabben mit Apfel und einer leichten Sauce im Glas.', 2, 17, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1109, 'Krabbe', 'g', 200),
  (1109, 'Apfel', '', 1),
  (1109, 'Kopfsalat', 'Blatt', 4),
  (1109, 'Joghurt', 'g', 100),
  (1109, 'Mayonnaise', 'EL', 2),
  (1109, 'Zitrone', '', 0.5),
  (1109, 'Dill', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1109, 'Salz'), (1109, 'Pfeffer'), (1109, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1109, 'Den Apfel fein würfeln und mit Zitronensaft mischen.'),
  (1109, 'Joghurt, Mayonnaise, Paprikapulver, Salz und Pfeffer verrühren.'),
  (1109, 'Krabben und Apfel unterheben.'),
  (1109, 'Die Salatblätter in Gläser legen, den Cocktail einfüllen und mit Dill garnieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1110, 'Zucchini-Carpaccio mit Zitrone und Parmesan', 'Roh gehobelt schmeckt die Zucchini nussig und frisch.', 2, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1110, 'Zucchini', '', 2),
  (1110, 'Zitrone', '', 1),
  (1110, 'Parmesan', 'g', 40),
  (1110, 'Rucola', 'Handvoll', 1),
  (1110, 'Olivenöl', 'EL', 3),
  (1110, 'Sonnenblumenkern', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1110, 'Salz'), (1110, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1110, 'Die Zucchini mit dem Sparschäler in lange, dünne Streifen hobeln und auf einer Platte auslegen.'),
  (1110, 'Zitronensaft, Öl, Salz und Pfeffer verrühren und darüberträufeln. Zehn Minuten ziehen lassen.'),
  (1110, 'Die Sonnenblumenkerne rösten. Rucola, Kerne und gehobelten Parmesan darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1111, 'Hähnchenspieße mit Erdnusssauce', 'Eine Hähnchenbrust reicht für acht kleine Spieße.', 2, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1111, 'Hähnchenbrust', 'g', 300),
  (1111, 'Sojasauce', 'EL', 3),
  (1111, 'Erdnuss', 'g', 60),
  (1111, 'Kokosmilch', 'ml', 150),
  (1111, 'Limette', '', 1),
  (1111, 'Honig', 'TL', 1),
  (1111, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1111, 'Currypulver'), (1111, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1111, 'Das Fleisch in dünne Streifen schneiden, mit zwei Esslöffeln Sojasauce und Curry mischen und 15 Minuten ziehen lassen.'),
  (1111, 'Die Erdnüsse fein hacken und mit Kokosmilch, der übrigen Sojasauce, Honig und Limettensaft in einem Topf glatt rühren und kurz aufkochen.'),
  (1111, 'Das Fleisch wellenförmig auf Holzspieße stecken.'),
  (1111, 'Im heißen Öl von jeder Seite zwei bis drei Minuten braten und mit der Sauce servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1112, 'Kartoffelrösti mit Lachs und Schmand', 'Aus Pellkartoffeln werden kleine Rösti, obenauf Lachs und Dill.', 2, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1112, 'Pellkartoffel', '', 5),
  (1112, 'Ei', '', 1),
  (1112, 'Lachs', 'g', 100),
  (1112, 'Schmand', 'g', 100),
  (1112, 'Dill', 'etwas', 1),
  (1112, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1112, 'Salz'), (1112, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1112, 'Die Kartoffeln pellen, grob reiben und mit Ei, Salz und Pfeffer mischen.'),
  (1112, 'Im heißen Öl kleine, flache Rösti von beiden Seiten knusprig braten.'),
  (1112, 'Den Schmand mit gehacktem Dill verrühren.'),
  (1112, 'Jeden Rösti mit einem Klecks Schmand und einem Stück Lachs belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1113, 'Mozzarella mit Pfirsich und Basilikum', 'Sommerlich süß und salzig: ein reifer Pfirsich zum Käse.', 2, 15, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1113, 'Mozzarella', 'g', 125),
  (1113, 'Pfirsich', '', 2),
  (1113, 'Basilikum', 'etwas', 1),
  (1113, 'Rucola', 'Handvoll', 1),
  (1113, 'Olivenöl', 'EL', 2),
  (1113, 'Essig', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1113, 'Salz'), (1113, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1113, 'Die Pfirsiche entkernen und in Spalten schneiden, den Mozzarella in Stücke zupfen.'),
  (1113, 'Rucola auf zwei Teller verteilen und Pfirsiche und Mozzarella darauf anrichten.'),
  (1113, 'Mit Öl und Essig beträufeln, salzen, pfeffern und mit Basilikum belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1114, 'Toastecken mit Thunfischcreme', 'Das letzte Toastbrot und eine Dose Thunfisch, schnell gemacht.', 2, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1114, 'Toastbrot', 'Scheibe', 4),
  (1114, 'Thunfisch', 'Dose', 1),
  (1114, 'Frischkäse', 'g', 100),
  (1114, 'Kaper', 'TL', 1),
  (1114, 'Zitrone', '', 0.5),
  (1114, 'Frühlingszwiebel', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1114, 'Pfeffer'), (1114, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1114, 'Den Thunfisch abtropfen lassen und mit Frischkäse, Zitronensaft, Pfeffer und Salz fein zerdrücken.'),
  (1114, 'Die Frühlingszwiebel in feine Ringe schneiden, die Kapern hacken und unterrühren.'),
  (1114, 'Den Toast rösten, diagonal vierteln und mit der Creme bestreichen.');

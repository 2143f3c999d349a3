-- Vorspeise (category 2), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1201, 'Knoblauchbrot mit Kräuterbutter', 'Ein altes Baguette, aufgeschnitten und im Ofen wieder knusprig.', 2, 13, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1201, 'Baguette', '', 1),
  (1201, 'Butter', 'g', 80),
  (1201, 'Knoblauch', 'Zehe', 2),
  (1201, 'Petersilie', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1201, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1201, 'Den Ofen auf 200 Grad vorheizen.'),
  (1201, 'Die weiche Butter mit gepresstem Knoblauch, gehackter Petersilie und einer Prise Salz verrühren.'),
  (1201, 'Das Baguette im Abstand von zwei Zentimetern tief einschneiden, ohne es zu durchtrennen, und die Butter in die Schnitte streichen.'),
  (1201, 'In Alufolie wickeln, zehn Minuten backen, öffnen und weitere fünf Minuten knusprig backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1202, 'Crostini mit Pesto, Tomate und Mozzarella', 'Ein Rest Pesto aus dem Glas und ein halbes Baguette.', 2, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1202, 'Baguette', '', 0.5),
  (1202, 'Pesto', 'EL', 4),
  (1202, 'Mozzarella', 'g', 125),
  (1202, 'Tomate', '', 2),
  (1202, 'Olivenöl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1202, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1202, 'Den Ofen auf 220 Grad vorheizen. Das Baguette in Scheiben schneiden und mit Öl bepinseln.'),
  (1202, 'Die Scheiben mit Pesto bestreichen und mit je einer Tomaten- und Mozzarellascheibe belegen.'),
  (1202, 'Sechs bis acht Minuten backen, bis der Käse schmilzt, und mit Pfeffer bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1203, 'Pilz-Crostini mit Thymian', 'Ein paar Champignons, kräftig gebraten, auf geröstetem Baguette.', 2, 17, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1203, 'Baguette', '', 0.5),
  (1203, 'Champignon', 'g', 250),
  (1203, 'Frischkäse', 'g', 80),
  (1203, 'Knoblauch', 'Zehe', 1),
  (1203, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1203, 'Thymian'), (1203, 'Salz'), (1203, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1203, 'Die Pilze fein würfeln, den Knoblauch hacken.'),
  (1203, 'Die Pilze in zwei Esslöffeln Öl kräftig braten, bis sie braun sind. Knoblauch und Thymian zugeben, salzen und pfeffern.'),
  (1203, 'Das Baguette in Scheiben schneiden, mit dem übrigen Öl beträufeln und rösten.'),
  (1203, 'Die Scheiben mit Frischkäse bestreichen und die Pilze daraufgeben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1204, 'Gebackener Camembert mit Feldsalat und Marmelade', 'Ein Camembert, paniert mit Semmelbröseln, dazu ein Löffel Marmelade.', 2, 10, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1204, 'Camembert', '', 1),
  (1204, 'Ei', '', 1),
  (1204, 'Mehl', 'EL', 2),
  (1204, 'Semmelbrösel', 'EL', 4),
  (1204, 'Öl', 'EL', 4),
  (1204, 'Feldsalat', 'g', 80),
  (1204, 'Marmelade', 'EL', 2),
  (1204, 'Essig', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1204, 'Salz'), (1204, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1204, 'Den Camembert in vier Stücke schneiden.'),
  (1204, 'Die Stücke erst in Mehl, dann in verquirltem Ei und zuletzt in Semmelbröseln wenden. Ei und Brösel ein zweites Mal auftragen.'),
  (1204, 'Im heißen Öl von allen Seiten goldbraun braten.'),
  (1204, 'Den Feldsalat mit Essig, einem Schluck Öl, Salz und Pfeffer anmachen und mit Käse und Marmelade anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1205, 'Gurkenscheiben mit Lachs-Frischkäse', 'Ein Rest Räucherlachs reicht für eine ganze Platte.', 2, 17, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1205, 'Salatgurke', '', 1),
  (1205, 'Lachs', 'g', 100),
  (1205, 'Frischkäse', 'g', 150),
  (1205, 'Dill', 'etwas', 1),
  (1205, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1205, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1205, 'Die Gurke in fingerdicke Scheiben schneiden.'),
  (1205, 'Den Lachs fein hacken und mit Frischkäse, Zitronensaft, gehacktem Dill und Pfeffer verrühren.'),
  (1205, 'Die Creme mit einem Spritzbeutel oder zwei Teelöffeln auf die Gurkenscheiben setzen und mit Dill garnieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1206, 'Grüner Spargel mit Ei und Brotbröseln', 'Wenige Stangen Spargel werden mit Ei und Bröseln zur feinen Vorspeise.', 2, 13, 20, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1206, 'Spargel', 'g', 300),
  (1206, 'Ei', '', 2),
  (1206, 'Brot', 'Scheibe', 1),
  (1206, 'Butter', 'EL', 2),
  (1206, 'Zitrone', '', 0.5),
  (1206, 'Parmesan', 'g', 20);
INSERT INTO recipe_spice (recipe, spice) VALUES (1206, 'Salz'), (1206, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1206, 'Die Eier sieben Minuten kochen, abschrecken, pellen und hacken.'),
  (1206, 'Das Brot zu Bröseln reiben und in einem Esslöffel Butter knusprig rösten.'),
  (1206, 'Den Spargel im unteren Drittel schälen und in Salzwasser fünf Minuten garen.'),
  (1206, 'Den Spargel anrichten, mit der übrigen geschmolzenen Butter und Zitronensaft beträufeln und mit Ei, Bröseln und Parmesan bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1207, 'Avocado-Tomaten-Tatar auf Röstbrot', 'Eine reife Avocado und zwei Tomaten, mit Limette abgeschmeckt.', 2, 16, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1207, 'Avocado', '', 2),
  (1207, 'Tomate', '', 2),
  (1207, 'Limette', '', 1),
  (1207, 'Frühlingszwiebel', '', 1),
  (1207, 'Brot', 'Scheibe', 4),
  (1207, 'Koriandergrün', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1207, 'Salz'), (1207, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1207, 'Avocado und Tomaten in kleine Würfel schneiden, die Frühlingszwiebel in feine Ringe.'),
  (1207, 'Mit Limettensaft, Salz und Chiliflocken mischen.'),
  (1207, 'Das Brot rösten, das Tatar daraufhäufen und mit Koriandergrün bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1208, 'Carpaccio vom Rinderbraten mit Rucola', 'Kalter Braten, hauchdünn geschnitten, wird zur edlen Vorspeise.', 2, 13, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1208, 'Rinderbraten', 'g', 200),
  (1208, 'Rucola', 'g', 60),
  (1208, 'Parmesan', 'g', 40),
  (1208, 'Zitrone', '', 1),
  (1208, 'Olivenöl', 'EL', 3),
  (1208, 'Kaper', 'TL', 2),
  (1208, 'Meerrettich', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1208, 'Salz'), (1208, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1208, 'Den kalten Braten mit einem scharfen Messer in möglichst dünne Scheiben schneiden und auf Tellern auslegen.'),
  (1208, 'Zitronensaft, Öl, Salz und Pfeffer verrühren und über das Fleisch träufeln.'),
  (1208, 'Rucola und Kapern daraufgeben, den Parmesan darüberhobeln und mit einem Klecks frisch geriebenem Meerrettich servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1209, 'Krabbencocktail mit Apfel', 'Nordseekrabben mit Apfel und einer leichten Sauce im Glas.', 2, 17, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1209, 'Krabbe', 'g', 200),
  (1209, 'Apfel', '', 1),
  (1209, 'Kopfsalat', 'Blatt', 4),
  (1209, 'Joghurt', 'g', 100),
  (1209, 'Mayonnaise', 'EL', 2),
  (1209, 'Zitrone', '', 0.5),
  (1209, 'Dill', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1209, 'Salz'), (1209, 'Pfeffer'), (1209, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1209, 'Den Apfel fein würfeln und mit Zitronensaft mischen.'),
  (1209, 'Joghurt, Mayonnaise, Paprikapulver, Salz und Pfeffer verrühren.'),
  (1209, 'Krabben und Apfel unterheben.'),
  (1209, 'Die Salatblätter in Gläser legen, den Cocktail einfüllen und mit Dill garnieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1210, 'Zucchini-Carpaccio mit Zitrone und Parmesan', 'Roh gehobelt schmeckt die Zucchini nussig und frisch.', 2, 15, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1210, 'Zucchini', '', 2),
  (1210, 'Zitrone', '', 1),
  (1210, 'Parmesan', 'g', 40),
  (1210, 'Rucola', 'Handvoll', 1),
  (1210, 'Olivenöl', 'EL', 3),
  (1210, 'Sonnenblumenkern', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1210, 'Salz'), (1210, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1210, 'Die Zucchini mit dem Sparschäler in lange, dünne Streifen hobeln und auf einer Platte auslegen.'),
  (1210, 'Zitronensaft, Öl, Salz und Pfeffer verrühren und darüberträufeln. Zehn Minuten ziehen lassen.'),
  (1210, 'Die Sonnenblumenkerne rösten. Rucola, Kerne und gehobelten Parmesan darüberstreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1211, 'Hähnchenspieße mit Erdnusssauce', 'Eine Hähnchenbrust reicht für acht kleine Spieße.', 2, 11, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1211, 'Hähnchenbrust', 'g', 300),
  (1211, 'Sojasauce', 'EL', 3),
  (1211, 'Erdnuss', 'g', 60),
  (1211, 'Kokosmilch', 'ml', 150),
  (1211, 'Limette', '', 1),
  (1211, 'Honig', 'TL', 1),
  (1211, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1211, 'Currypulver'), (1211, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1211, 'Das Fleisch in dünne Streifen schneiden, mit zwei Esslöffeln Sojasauce und Curry mischen und 15 Minuten ziehen lassen.'),
  (1211, 'Die Erdnüsse fein hacken und mit Kokosmilch, der übrigen Sojasauce, Honig und Limettensaft in einem Topf glatt rühren und kurz aufkochen.'),
  (1211, 'Das Fleisch wellenförmig auf Holzspieße stecken.'),
  (1211, 'Im heißen Öl von jeder Seite zwei bis drei Minuten braten und mit der Sauce servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1212, 'Kartoffel-Lauch-Küchlein mit Kräuterquark', 'Gekochte Kartoffeln und ein Stück Lauch, knusprig gebraten.', 2, 14, 40, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1212, 'Pellkartoffel', '', 6),
  (1212, 'Lauch', 'Stange', 0.5),
  (1212, 'Ei', '', 1),
  (1212, 'Mehl', 'EL', 2),
  (1212, 'Quark', 'g', 200),
  (1212, 'Schnittlauch', 'etwas', 1),
  (1212, 'Öl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1212, 'Salz'), (1212, 'Pfeffer'), (1212, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1212, 'Die Kartoffeln pellen und grob reiben, den Lauch in feine Ringe schneiden.'),
  (1212, 'Kartoffeln, Lauch, Ei und Mehl mischen und mit Salz, Pfeffer und Muskat würzen.'),
  (1212, 'Kleine Küchlein formen und im heißen Öl von beiden Seiten knusprig braten.'),
  (1212, 'Den Quark mit Schnittlauch, Salz und Pfeffer verrühren und dazu reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1213, 'Mozzarella mit Pfirsich und Basilikum', 'Sommerlich süß und salzig: ein reifer Pfirsich zum Käse.', 2, 15, 10, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1213, 'Mozzarella', 'g', 125),
  (1213, 'Pfirsich', '', 2),
  (1213, 'Basilikum', 'etwas', 1),
  (1213, 'Rucola', 'Handvoll', 1),
  (1213, 'Olivenöl', 'EL', 2),
  (1213, 'Essig', 'TL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1213, 'Salz'), (1213, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1213, 'Die Pfirsiche entkernen und in Spalten schneiden, den Mozzarella in Stücke zupfen.'),
  (1213, 'Rucola auf zwei Teller verteilen und Pfirsiche und Mozzarella darauf anrichten.'),
  (1213, 'Mit Öl und Essig beträufeln, salzen, pfeffern und mit Basilikum belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1214, 'Toastecken mit Thunfischcreme', 'Das letzte Toastbrot und eine Dose Thunfisch, schnell gemacht.', 2, 11, 15, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1214, 'Toastbrot', 'Scheibe', 4),
  (1214, 'Thunfisch', 'Dose', 1),
  (1214, 'Frischkäse', 'g', 100),
  (1214, 'Kaper', 'TL', 1),
  (1214, 'Zitrone', '', 0.5),
  (1214, 'Frühlingszwiebel', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1214, 'Pfeffer'), (1214, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1214, 'Den Thunfisch abtropfen lassen und mit Frischkäse, Zitronensaft, Pfeffer und Salz fein zerdrücken.'),
  (1214, 'Die Frühlingszwiebel in feine Ringe schneiden, die Kapern hacken und unterrühren.'),
  (1214, 'Den Toast rösten, diagonal vierteln und mit der Creme bestreichen.');

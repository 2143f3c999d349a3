-- Partygericht (category 8), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1801, 'Ofen-Camembert mit Brotstreifen', 'Ein ganzer Camembert, im Ofen geschmolzen, zum Dippen für alle.', 8, 13, 25, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1801, 'Camembert', '', 1),
  (1801, 'Baguette', '', 1),
  (1801, 'Honig', 'TL', 2),
  (1801, 'Walnuss', 'g', 30),
  (1801, 'Olivenöl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1801, 'Rosmarin'), (1801, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1801, 'Den Ofen auf 200 Grad vorheizen. Den Camembert aus der Verpackung nehmen und in eine kleine ofenfeste Form setzen.'),
  (1801, 'Die Oberfläche kreuzweise einritzen, mit Honig beträufeln und mit Rosmarin und gehackten Walnüssen bestreuen.'),
  (1801, 'Das Baguette in Streifen schneiden, mit Öl beträufeln und neben die Form auf das Blech legen.'),
  (1801, '15 Minuten backen, bis der Käse innen flüssig ist, und sofort mit den Brotstreifen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1802, 'Tomaten-Mozzarella-Spieße mit gerösteten Brotwürfeln', 'Bunte Spieße, die auch Brotreste vom Vortag verwerten.', 8, 14, 20, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1802, 'Tomate', 'g', 300),
  (1802, 'Mozzarella', 'g', 250),
  (1802, 'Brot', 'Scheibe', 3),
  (1802, 'Basilikum', 'Bund', 1),
  (1802, 'Olivenöl', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1802, 'Salz'), (1802, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1802, 'Das Brot in große Würfel schneiden und in einem Esslöffel Öl knusprig rösten.'),
  (1802, 'Kleine Tomaten halbieren, große in Stücke schneiden. Den Mozzarella würfeln.'),
  (1802, 'Tomate, Basilikum, Mozzarella und Brot abwechselnd auf kurze Spieße stecken.'),
  (1802, 'Mit dem übrigen Öl beträufeln und mit Salz und Pfeffer würzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1803, 'Käsespieße mit Trauben und Salami', 'Kleine Häppchen aus den Resten der Käse- und Wurstplatte.', 8, 16, 15, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1803, 'Gouda', 'g', 200),
  (1803, 'Weintraube', 'g', 200),
  (1803, 'Salami', 'g', 100),
  (1803, 'Gewürzgurke', '', 3);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1803, 'Den Käse in Würfel schneiden, die Gurken in Scheiben.'),
  (1803, 'Die Salamischeiben falten.'),
  (1803, 'Käse, Traube, Salami und Gurke abwechselnd auf Zahnstocher stecken und auf einer Platte anrichten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1804, 'Blätterteigschnecken mit Pesto und Parmesan', 'Ein Rest Pesto macht aus einer Rolle Blätterteig zwanzig Schnecken.', 8, 16, 30, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1804, 'Blätterteig', 'Packung', 1),
  (1804, 'Pesto', 'EL', 4),
  (1804, 'Parmesan', 'g', 50),
  (1804, 'Ei', '', 1);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1804, 'Den Ofen auf 200 Grad vorheizen und ein Blech mit Backpapier belegen.'),
  (1804, 'Den Blätterteig ausrollen, mit Pesto bestreichen und mit geriebenem Parmesan bestreuen.'),
  (1804, 'Von der langen Seite her aufrollen und in fingerdicke Scheiben schneiden.'),
  (1804, 'Die Schnecken auf das Blech legen, mit verquirltem Ei bestreichen und 15 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1805, 'Wrap-Röllchen mit Lachs und Frischkäse', 'Die Tortillas vom Vortag, gerollt und in Scheiben geschnitten.', 8, 17, 20, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1805, 'Tortilla', '', 4),
  (1805, 'Lachs', 'g', 150),
  (1805, 'Frischkäse', 'g', 200),
  (1805, 'Salatgurke', '', 0.5),
  (1805, 'Dill', 'etwas', 1),
  (1805, 'Zitrone', '', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1805, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1805, 'Den Frischkäse mit gehacktem Dill, Zitronensaft und Pfeffer verrühren.'),
  (1805, 'Die Tortillas dünn damit bestreichen.'),
  (1805, 'Mit Lachs und langen Gurkenstreifen belegen und fest aufrollen.'),
  (1805, 'In Frischhaltefolie wickeln, eine Stunde kalt stellen und in fingerdicke Scheiben schneiden.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1806, 'Gefüllte Ofenkartoffeln mit Kräuterquark', 'Große Kartoffeln, ausgehöhlt und mit Käse und Schinken wieder gefüllt.', 8, 15, 70, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1806, 'Kartoffel', '', 6),
  (1806, 'Quark', 'g', 250),
  (1806, 'Kochschinken', 'g', 100),
  (1806, 'Reibekäse', 'g', 80),
  (1806, 'Schnittlauch', 'Bund', 1),
  (1806, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1806, 'Salz'), (1806, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1806, 'Den Ofen auf 200 Grad vorheizen. Die Kartoffeln waschen, mit Öl einreiben und 50 Minuten backen.'),
  (1806, 'Den Quark mit der Hälfte des Schnittlauchs, Salz und Pfeffer verrühren.'),
  (1806, 'Von den Kartoffeln einen Deckel abschneiden, das Innere herauslösen und mit Schinken und Käse mischen.'),
  (1806, 'Die Masse zurückfüllen und zehn Minuten überbacken.'),
  (1806, 'Mit Kräuterquark und dem übrigen Schnittlauch servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1807, 'Kichererbsen-Dip mit Gemüsesticks', 'Eine Dose Kichererbsen und das Gemüse, das knackig bleiben muss.', 8, 12, 15, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1807, 'Kichererbse', 'Dose', 1),
  (1807, 'Zitrone', '', 1),
  (1807, 'Knoblauch', 'Zehe', 1),
  (1807, 'Olivenöl', 'EL', 4),
  (1807, 'Karotte', '', 2),
  (1807, 'Paprikaschote', '', 1),
  (1807, 'Salatgurke', '', 0.5),
  (1807, 'Kohlrabi', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1807, 'Kreuzkümmel'), (1807, 'Salz'), (1807, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1807, 'Die Kichererbsen abgießen, dabei etwas Flüssigkeit auffangen.'),
  (1807, 'Mit Zitronensaft, Knoblauch, Öl und Kreuzkümmel fein pürieren, bis eine cremige Masse entsteht. Bei Bedarf etwas Flüssigkeit zugeben und salzen.'),
  (1807, 'Das Gemüse in fingerlange Stifte schneiden.'),
  (1807, 'Den Dip in eine Schale füllen, mit Paprikapulver bestäuben und mit den Sticks servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1808, 'Würstchen im Schlafrock', 'Schnell gemacht aus Blätterteig und Würstchen.', 8, 11, 30, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1808, 'Würstchen', 'Stück', 8),
  (1808, 'Blätterteig', 'Packung', 1),
  (1808, 'Ei', '', 1),
  (1808, 'Senf', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1808, 'Den Ofen auf 200 Grad vorheizen.'),
  (1808, 'Den Blätterteig in acht Streifen schneiden und dünn mit Senf bestreichen.'),
  (1808, 'Jedes Würstchen spiralförmig mit einem Streifen umwickeln.'),
  (1808, 'Mit verquirltem Ei bestreichen und 20 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1809, 'Nachos aus Tortillaresten mit Bohnen und Käse', 'Ein paar trockene Tortillas, zu Dreiecken gebacken und überbacken.', 8, 11, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1809, 'Tortilla', '', 4),
  (1809, 'Kidneybohne', 'Dose', 1),
  (1809, 'Mais', 'Dose', 0.5),
  (1809, 'Tomate', '', 2),
  (1809, 'Reibekäse', 'g', 150),
  (1809, 'Schmand', 'Becher', 1),
  (1809, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1809, 'Chiliflocken'), (1809, 'Kreuzkümmel'), (1809, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1809, 'Den Ofen auf 200 Grad vorheizen. Die Tortillas in Dreiecke schneiden, mit Öl bepinseln und auf einem Blech acht Minuten knusprig backen.'),
  (1809, 'Bohnen und Mais abgießen und mit den gewürfelten Tomaten, Chili, Kreuzkümmel und Salz mischen.'),
  (1809, 'Die Mischung über die Tortillachips geben und mit Käse bestreuen.'),
  (1809, 'Fünf Minuten überbacken und mit Schmand servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1810, 'Pizzaschnecken aus Quark-Öl-Teig', 'Ein schneller Teig ohne Hefe, belegt mit den Resten der Woche.', 8, 13, 40, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1810, 'Quark', 'g', 150),
  (1810, 'Mehl', 'g', 300),
  (1810, 'Milch', 'ml', 80),
  (1810, 'Öl', 'ml', 80),
  (1810, 'Backpulver', 'Packung', 1),
  (1810, 'Tomatenmark', 'EL', 3),
  (1810, 'Salami', 'g', 80),
  (1810, 'Reibekäse', 'g', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1810, 'Oregano'), (1810, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1810, 'Den Ofen auf 180 Grad vorheizen. Quark, Milch, Öl und eine Prise Salz verrühren, Mehl und Backpulver unterkneten.'),
  (1810, 'Den Teig zu einem Rechteck ausrollen und mit Tomatenmark bestreichen.'),
  (1810, 'Salami klein schneiden, mit dem Käse darüberstreuen und mit Oregano würzen.'),
  (1810, 'Von der langen Seite her aufrollen, in zwölf Scheiben schneiden und auf ein Blech legen.'),
  (1810, '25 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1811, 'Putenstreifen in Brotpanade mit Joghurtdip', 'Selbst geriebene Brösel aus altem Brot machen die Panade.', 8, 14, 30, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1811, 'Putenbrust', 'g', 400),
  (1811, 'Semmelbrösel', 'g', 80),
  (1811, 'Ei', '', 2),
  (1811, 'Mehl', 'EL', 3),
  (1811, 'Joghurt', 'g', 150),
  (1811, 'Zitrone', '', 0.5),
  (1811, 'Öl', 'EL', 5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1811, 'Salz'), (1811, 'Pfeffer'), (1811, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1811, 'Die Putenbrust in fingerdicke Streifen schneiden und mit Salz, Pfeffer und Paprika würzen.'),
  (1811, 'Die Streifen nacheinander in Mehl, verquirltem Ei und Bröseln wenden.'),
  (1811, 'Im heißen Öl von jeder Seite drei Minuten goldbraun braten.'),
  (1811, 'Den Joghurt mit Zitronensaft und Salz verrühren und als Dip reichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1812, 'Tomaten mit Thunfisch-Ei-Füllung', 'Ausgehöhlte Tomaten als kleine Schalen für das Büfett.', 8, 17, 20, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1812, 'Tomate', '', 6),
  (1812, 'Thunfisch', 'Dose', 1),
  (1812, 'Ei', '', 2),
  (1812, 'Mayonnaise', 'EL', 2),
  (1812, 'Kaper', 'TL', 1),
  (1812, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1812, 'Salz'), (1812, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1812, 'Die Eier hart kochen und fein hacken.'),
  (1812, 'Von den Tomaten einen Deckel abschneiden und das Innere mit einem Löffel herauslösen.'),
  (1812, 'Thunfisch, Eier, Mayonnaise, Kapern und Petersilie verrühren und würzen.'),
  (1812, 'Die Tomaten füllen und den Deckel wieder aufsetzen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1813, 'Camembert-Creme mit Laugenbrezeln', 'Ein reifer Camembert wird mit Butter und Zwiebel zur bayerischen Brotzeit.', 8, 10, 15, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1813, 'Camembert', '', 1),
  (1813, 'Butter', 'g', 50),
  (1813, 'Frischkäse', 'g', 100),
  (1813, 'Zwiebel', '', 1),
  (1813, 'Laugenbrezel', '', 4),
  (1813, 'Radieschen', 'Bund', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1813, 'Paprikapulver'), (1813, 'Kümmel'), (1813, 'Salz'), (1813, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1813, 'Den Camembert klein schneiden und mit einer Gabel zerdrücken.'),
  (1813, 'Weiche Butter und Frischkäse unterrühren.'),
  (1813, 'Die Zwiebel sehr fein würfeln und mit Paprikapulver, Kümmel, Salz und Pfeffer unterrühren.'),
  (1813, 'Mit Brezeln und Radieschen servieren.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1814, 'Käse-Lauch-Suppe mit Hackfleisch', 'Die Partysuppe aus einem Topf, gut vorzubereiten.', 8, 16, 40, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1814, 'Hackfleisch', 'g', 500),
  (1814, 'Lauch', 'Stange', 3),
  (1814, 'Frischkäse', 'g', 200),
  (1814, 'Gemüsebrühe', 'l', 1.5),
  (1814, 'Zwiebel', '', 1),
  (1814, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1814, 'Salz'), (1814, 'Pfeffer'), (1814, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1814, 'Den Lauch in Ringe schneiden, die Zwiebel würfeln.'),
  (1814, 'Das Hackfleisch im Öl krümelig braten, die Zwiebel zugeben.'),
  (1814, 'Den Lauch zugeben und kurz mitdünsten, dann mit der Brühe aufgießen und 15 Minuten köcheln lassen.'),
  (1814, 'Den Frischkäse einrühren, bis er geschmolzen ist, und mit Salz, Pfeffer und Muskat abschmecken.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1815, 'Puten-Gemüse-Spieße vom Grill', 'Bunte Spieße, die auch in der Pfanne gelingen.', 8, 15, 30, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1815, 'Putenbrust', 'g', 500),
  (1815, 'Zucchini', '', 1),
  (1815, 'Paprikaschote', '', 2),
  (1815, 'Zwiebel', '', 2),
  (1815, 'Olivenöl', 'EL', 4),
  (1815, 'Zitrone', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1815, 'Paprikapulver'), (1815, 'Thymian'), (1815, 'Salz'), (1815, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1815, 'Das Fleisch in Würfel schneiden, Zucchini in Scheiben, Paprika und Zwiebeln in Stücke.'),
  (1815, 'Öl, Zitronensaft und Gewürze verrühren und Fleisch und Gemüse darin eine Stunde ziehen lassen.'),
  (1815, 'Abwechselnd auf Spieße stecken.'),
  (1815, 'Auf dem Grill oder in der Pfanne rundum zehn bis zwölf Minuten braten.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1816, 'Bratenbrötchen mit Krautsalat', 'Kalter Schweinebraten, dünn geschnitten, für ein Büfett.', 8, 13, 20, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1816, 'Brötchen', 'Stück', 6),
  (1816, 'Schweinebraten', 'g', 300),
  (1816, 'Weißkohl', 'Kopf', 0.25),
  (1816, 'Senf', 'EL', 2),
  (1816, 'Essig', 'EL', 2),
  (1816, 'Öl', 'EL', 2);
INSERT INTO recipe_spice (recipe, spice) VALUES (1816, 'Kümmel'), (1816, 'Salz'), (1816, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1816, 'Den Kohl fein hobeln und mit Salz kräftig durchkneten. Mit Essig, Öl und Kümmel anmachen und 30 Minuten ziehen lassen.'),
  (1816, 'Den Braten in dünne Scheiben schneiden.'),
  (1816, 'Die Brötchen aufschneiden und mit Senf bestreichen.'),
  (1816, 'Mit Braten und Krautsalat belegen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1817, 'Zigarren-Börek mit Schafskäse', 'Knusprige Röllchen aus Yufkateig, gut vorzubereiten.', 8, 12, 40, 8, 8);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1817, 'Yufkateig', 'Packung', 1),
  (1817, 'Feta', 'g', 200),
  (1817, 'Petersilie', 'Bund', 1),
  (1817, 'Ei', '', 1),
  (1817, 'Öl', 'ml', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1817, 'Pfeffer'), (1817, 'Chiliflocken');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1817, 'Den Feta zerbröseln und mit gehackter Petersilie, Ei, Pfeffer und Chili mischen.'),
  (1817, 'Die Teigblätter in Dreiecke schneiden.'),
  (1817, 'An die breite Seite jeweils einen Teelöffel Füllung setzen, die Seiten einschlagen und zu dünnen Zigarren aufrollen. Die Spitze mit Wasser festkleben.'),
  (1817, 'Im heißen Öl rundum goldbraun braten und auf Küchenpapier abtropfen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1818, 'Kuchenkugeln aus Rührkuchenresten', 'Zerbröselter Kuchen mit Frischkäse, in Schokolade getaucht.', 8, 11, 30, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1818, 'Rührkuchen', 'g', 300),
  (1818, 'Frischkäse', 'g', 100),
  (1818, 'Schokolade', 'g', 150),
  (1818, 'Puderzucker', 'EL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1818, 'Den Kuchen fein zerbröseln.'),
  (1818, 'Mit Frischkäse und Puderzucker zu einer formbaren Masse verkneten.'),
  (1818, 'Walnussgroße Kugeln formen und 20 Minuten kalt stellen.'),
  (1818, 'Die Schokolade schmelzen, die Kugeln darin wenden und auf Backpapier fest werden lassen.');

-- Gebackenes (category 6), continued

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1601, 'Bananen-Haferflocken-Kekse', 'Nur zwei braune Bananen und Haferflocken, ohne Zucker.', 6, 16, 25, 20, 20);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1601, 'Banane', '', 2),
  (1601, 'Haferflocke', 'g', 150),
  (1601, 'Walnuss', 'g', 50),
  (1601, 'Schokolade', 'g', 50);
INSERT INTO recipe_spice (recipe, spice) VALUES (1601, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1601, 'Den Ofen auf 180 Grad vorheizen und ein Blech mit Backpapier belegen.'),
  (1601, 'Die Bananen mit einer Gabel fein zerdrücken.'),
  (1601, 'Haferflocken, gehackte Walnüsse, gehackte Schokolade und Zimt unterrühren.'),
  (1601, 'Mit einem Esslöffel Häufchen auf das Blech setzen, flach drücken und 15 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1602, 'Apfel-Streuselkuchen vom Blech', 'Für die Kiste Äpfel aus dem Garten der Nachbarn.', 6, 10, 60, 16, 16);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1602, 'Apfel', 'kg', 1.5),
  (1602, 'Mehl', 'g', 400),
  (1602, 'Butter', 'g', 250),
  (1602, 'Zucker', 'g', 200),
  (1602, 'Ei', '', 2),
  (1602, 'Backpulver', 'TL', 2),
  (1602, 'Milch', 'ml', 100);
INSERT INTO recipe_spice (recipe, spice) VALUES (1602, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1602, 'Den Ofen auf 180 Grad vorheizen. Die Äpfel schälen und in dünne Spalten schneiden.'),
  (1602, '250 g Mehl, 100 g Butter, 100 g Zucker, Eier, Milch und Backpulver zu einem glatten Teig rühren und auf einem gefetteten Blech verstreichen.'),
  (1602, 'Die Äpfel darauf verteilen und mit Zimt bestreuen.'),
  (1602, 'Das übrige Mehl mit der übrigen Butter und dem übrigen Zucker zu Streuseln verreiben und über die Äpfel geben.'),
  (1602, '40 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1603, 'Joghurt-Fladenbrot aus der Pfanne', 'Ohne Hefe und ohne Ofen, für den Rest Joghurt.', 6, 13, 25, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1603, 'Joghurt', 'g', 250),
  (1603, 'Mehl', 'g', 300),
  (1603, 'Backpulver', 'TL', 2),
  (1603, 'Öl', 'EL', 2),
  (1603, 'Knoblauch', 'Zehe', 1),
  (1603, 'Petersilie', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1603, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1603, 'Joghurt, Mehl, Backpulver und einen Teelöffel Salz zu einem weichen Teig verkneten. 15 Minuten ruhen lassen.'),
  (1603, 'Den Teig in sechs Stücke teilen und jedes dünn ausrollen.'),
  (1603, 'In einer trockenen, heißen Pfanne von jeder Seite zwei Minuten backen, bis sie Blasen werfen.'),
  (1603, 'Öl mit gepresstem Knoblauch und Petersilie verrühren und die warmen Fladen damit bestreichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1604, 'Pizza mit Resten aus dem Kühlschrank', 'Ein Rest Salami, ein paar Pilze und eine Paprika auf selbst gemachtem Teig.', 6, 11, 90, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1604, 'Mehl', 'g', 400),
  (1604, 'Hefe', 'Würfel', 0.5),
  (1604, 'Wasser', 'ml', 250),
  (1604, 'Olivenöl', 'EL', 3),
  (1604, 'Dosentomate', 'Dose', 1),
  (1604, 'Salami', 'g', 80),
  (1604, 'Champignon', 'g', 150),
  (1604, 'Paprikaschote', '', 1),
  (1604, 'Mozzarella', 'g', 125);
INSERT INTO recipe_spice (recipe, spice) VALUES (1604, 'Salz'), (1604, 'Oregano');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1604, 'Die Hefe im lauwarmen Wasser auflösen, mit Mehl, Öl und einem Teelöffel Salz zu einem glatten Teig kneten. Zugedeckt eine Stunde gehen lassen.'),
  (1604, 'Die Dosentomaten mit Oregano und Salz verrühren.'),
  (1604, 'Den Ofen auf 250 Grad vorheizen. Den Teig auf einem Blech dünn ausrollen und mit der Tomatensauce bestreichen.'),
  (1604, 'Salami, Pilze und Paprika klein schneiden und darauf verteilen. Den Mozzarella darüberzupfen.'),
  (1604, 'Zwölf bis fünfzehn Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1605, 'Börek mit Spinat und Feta', 'Yufkateig mit einer Füllung aus Spinat und Schafskäse.', 6, 12, 50, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1605, 'Yufkateig', 'Packung', 1),
  (1605, 'Spinat', 'g', 400),
  (1605, 'Feta', 'g', 200),
  (1605, 'Ei', '', 2),
  (1605, 'Joghurt', 'g', 150),
  (1605, 'Öl', 'ml', 80),
  (1605, 'Zwiebel', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1605, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1605, 'Den Ofen auf 180 Grad vorheizen. Die Zwiebel würfeln und mit dem Spinat in wenig Öl zusammenfallen lassen. Abkühlen lassen.'),
  (1605, 'Den Spinat mit dem zerbröselten Feta mischen und pfeffern.'),
  (1605, 'Eier, Joghurt und das übrige Öl verquirlen.'),
  (1605, 'Die Teigblätter in eine Form legen, jedes mit der Eiermischung bestreichen, und nach der Hälfte die Füllung verteilen.'),
  (1605, 'Mit den übrigen Blättern abdecken, den Rest der Eiermischung darübergießen und 35 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1606, 'Börek mit Hackfleisch und Zwiebeln', 'Für einen Rest Hackfleisch, der für eine Sauce nicht reicht.', 6, 12, 50, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1606, 'Yufkateig', 'Packung', 1),
  (1606, 'Hackfleisch', 'g', 300),
  (1606, 'Zwiebel', '', 2),
  (1606, 'Ei', '', 2),
  (1606, 'Joghurt', 'g', 150),
  (1606, 'Öl', 'ml', 80),
  (1606, 'Petersilie', 'Bund', 0.5);
INSERT INTO recipe_spice (recipe, spice) VALUES (1606, 'Paprikapulver'), (1606, 'Kreuzkümmel'), (1606, 'Salz'), (1606, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1606, 'Den Ofen auf 180 Grad vorheizen. Die Zwiebeln fein würfeln und mit dem Hack in etwas Öl krümelig braten. Würzen und die Petersilie unterheben.'),
  (1606, 'Eier, Joghurt und das übrige Öl verquirlen.'),
  (1606, 'Die Teigblätter mit der Eiermischung bestreichen, die Füllung daraufstreuen und zu Rollen aufrollen.'),
  (1606, 'Die Rollen schneckenförmig in eine Form legen, mit dem Rest bestreichen und 35 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1607, 'Schoko-Bananen-Muffins', 'Zwei braune Bananen reichen für zwölf Muffins.', 6, 14, 35, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1607, 'Banane', '', 2),
  (1607, 'Mehl', 'g', 220),
  (1607, 'Ei', '', 2),
  (1607, 'Zucker', 'g', 80),
  (1607, 'Öl', 'ml', 80),
  (1607, 'Milch', 'ml', 100),
  (1607, 'Kakaopulver', 'EL', 2),
  (1607, 'Schokolade', 'g', 60),
  (1607, 'Backpulver', 'TL', 2);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1607, 'Den Ofen auf 180 Grad vorheizen und ein Muffinblech mit Papierförmchen auslegen.'),
  (1607, 'Die Bananen zerdrücken und mit Eiern, Zucker, Öl und Milch verrühren.'),
  (1607, 'Mehl, Kakao und Backpulver mischen und kurz unterrühren. Die gehackte Schokolade unterheben.'),
  (1607, 'Den Teig in die Förmchen füllen und 20 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1608, 'Lauchquiche mit Speck', 'Zwei Stangen Lauch und etwas Speck auf Mürbeteig.', 6, 17, 70, 6, 6);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1608, 'Mehl', 'g', 200),
  (1608, 'Butter', 'g', 100),
  (1608, 'Ei', '', 4),
  (1608, 'Lauch', 'Stange', 2),
  (1608, 'Speck', 'g', 100),
  (1608, 'Sahne', 'ml', 200),
  (1608, 'Reibekäse', 'g', 80);
INSERT INTO recipe_spice (recipe, spice) VALUES (1608, 'Salz'), (1608, 'Pfeffer'), (1608, 'Muskatnuss');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1608, 'Mehl, Butter, ein Ei, eine Prise Salz und zwei Esslöffel kaltes Wasser zu einem Teig kneten und 30 Minuten kalt stellen.'),
  (1608, 'Den Ofen auf 200 Grad vorheizen. Den Lauch in Ringe schneiden, den Speck würfeln und beides in einer Pfanne andünsten.'),
  (1608, 'Den Teig ausrollen, in eine Quicheform legen und den Rand hochdrücken.'),
  (1608, 'Lauch und Speck darauf verteilen. Die übrigen Eier mit Sahne und Käse verquirlen, würzen und darübergießen.'),
  (1608, '35 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1609, 'Möhrenkuchen mit Haselnüssen', 'Saftig und einfach, für die Karotten, die weich werden.', 6, 15, 70, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1609, 'Karotte', 'g', 300),
  (1609, 'Haselnuss', 'g', 200),
  (1609, 'Ei', '', 4),
  (1609, 'Zucker', 'g', 150),
  (1609, 'Mehl', 'g', 100),
  (1609, 'Backpulver', 'TL', 2),
  (1609, 'Zitrone', '', 1),
  (1609, 'Puderzucker', 'EL', 3);
INSERT INTO recipe_spice (recipe, spice) VALUES (1609, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1609, 'Den Ofen auf 175 Grad vorheizen und eine Springform einfetten.'),
  (1609, 'Die Karotten fein reiben, die Haselnüsse mahlen.'),
  (1609, 'Eier und Zucker schaumig schlagen. Karotten, Nüsse, Mehl, Backpulver, Zimt und die Schale der Zitrone unterheben.'),
  (1609, 'In die Form füllen und 50 Minuten backen.'),
  (1609, 'Puderzucker mit etwas Zitronensaft glatt rühren und über den abgekühlten Kuchen streichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1610, 'Pflaumenkuchen mit Hefeteig', 'Für die Pflaumen, die alle auf einmal reif werden.', 6, 10, 90, 16, 16);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1610, 'Pflaume', 'kg', 1.5),
  (1610, 'Mehl', 'g', 400),
  (1610, 'Hefe', 'Würfel', 0.5),
  (1610, 'Milch', 'ml', 200),
  (1610, 'Butter', 'g', 60),
  (1610, 'Zucker', 'g', 80),
  (1610, 'Ei', '', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1610, 'Zimt'), (1610, 'Salz');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1610, 'Die Hefe in der lauwarmen Milch auflösen. Mit Mehl, weicher Butter, 50 g Zucker, Ei und einer Prise Salz zu einem glatten Teig kneten und eine Stunde gehen lassen.'),
  (1610, 'Die Pflaumen waschen, entsteinen und einschneiden.'),
  (1610, 'Den Teig auf einem gefetteten Blech ausrollen und die Pflaumen dicht an dicht daraufsetzen.'),
  (1610, 'Noch 15 Minuten gehen lassen. Den Ofen auf 200 Grad vorheizen.'),
  (1610, '30 Minuten backen und noch warm mit dem übrigen Zucker und Zimt bestreuen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1611, 'Rhabarberkuchen mit Streuseln', 'Säuerlicher Rhabarber unter süßen Streuseln.', 6, 14, 60, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1611, 'Rhabarber', 'g', 500),
  (1611, 'Mehl', 'g', 350),
  (1611, 'Butter', 'g', 200),
  (1611, 'Zucker', 'g', 180),
  (1611, 'Ei', '', 2),
  (1611, 'Backpulver', 'TL', 2),
  (1611, 'Milch', 'EL', 3);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1611, 'Den Ofen auf 180 Grad vorheizen und eine Springform einfetten. Den Rhabarber in Stücke schneiden.'),
  (1611, '200 g Mehl, 100 g Butter, 100 g Zucker, Eier, Milch und Backpulver zu einem Teig rühren und in der Form verstreichen.'),
  (1611, 'Den Rhabarber darauf verteilen.'),
  (1611, 'Übriges Mehl, Butter und Zucker zu Streuseln verreiben und darüberstreuen.'),
  (1611, '45 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1612, 'Blätterteigtaschen mit Schinken und Käse', 'Ein Rest Kochschinken und Käse, in Blätterteig gewickelt.', 6, 13, 35, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1612, 'Blätterteig', 'Packung', 1),
  (1612, 'Kochschinken', 'g', 100),
  (1612, 'Gouda', 'g', 100),
  (1612, 'Ei', '', 1),
  (1612, 'Schnittlauch', 'etwas', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1612, 'Pfeffer');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1612, 'Den Ofen auf 200 Grad vorheizen. Den Teig ausrollen und in acht Quadrate schneiden.'),
  (1612, 'Schinken und Käse klein würfeln, mit Schnittlauch und Pfeffer mischen und auf die Quadrate verteilen.'),
  (1612, 'Die Quadrate zu Dreiecken falten, die Ränder mit einer Gabel fest andrücken.'),
  (1612, 'Mit verquirltem Ei bestreichen und 20 Minuten goldbraun backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1613, 'Joghurtkuchen mit Heidelbeeren', 'Der Becher Joghurt ist zugleich das Messgefäß.', 6, 16, 60, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1613, 'Joghurt', 'Becher', 1),
  (1613, 'Mehl', 'Becher', 3),
  (1613, 'Zucker', 'Becher', 1.5),
  (1613, 'Öl', 'Becher', 0.5),
  (1613, 'Ei', '', 3),
  (1613, 'Backpulver', 'Packung', 1),
  (1613, 'Heidelbeere', 'g', 200);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1613, 'Den Ofen auf 180 Grad vorheizen und eine Kastenform einfetten.'),
  (1613, 'Den Joghurt in eine Schüssel geben und den Becher als Maß für die übrigen Zutaten nehmen.'),
  (1613, 'Joghurt, Zucker, Öl und Eier verrühren, Mehl und Backpulver unterrühren.'),
  (1613, 'Die Heidelbeeren unterheben und den Teig in die Form füllen.'),
  (1613, '50 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1614, 'Zucchinikuchen mit Zitronenguss', 'Saftig wie Möhrenkuchen, für die großen Zucchini aus dem Garten.', 6, 15, 70, 12, 12);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1614, 'Zucchini', 'g', 300),
  (1614, 'Mehl', 'g', 250),
  (1614, 'Zucker', 'g', 150),
  (1614, 'Ei', '', 3),
  (1614, 'Öl', 'ml', 100),
  (1614, 'Backpulver', 'TL', 2),
  (1614, 'Zitrone', '', 1),
  (1614, 'Puderzucker', 'EL', 4);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1614, 'Den Ofen auf 180 Grad vorheizen und eine Kastenform einfetten.'),
  (1614, 'Die Zucchini fein raspeln.'),
  (1614, 'Eier, Zucker und Öl verrühren, die Zitronenschale und die Zucchini unterheben. Mehl und Backpulver kurz unterrühren.'),
  (1614, 'In die Form füllen und 50 Minuten backen.'),
  (1614, 'Puderzucker mit Zitronensaft glatt rühren und über den abgekühlten Kuchen streichen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1615, 'Kartoffelbrot aus Kartoffelpüree', 'Der Rest Püree macht das Brot saftig und lange frisch.', 6, 13, 100, 10, 10);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1615, 'Kartoffelpüree', 'g', 300),
  (1615, 'Mehl', 'g', 500),
  (1615, 'Hefe', 'Würfel', 0.5),
  (1615, 'Wasser', 'ml', 200),
  (1615, 'Öl', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1615, 'Salz'), (1615, 'Kümmel');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1615, 'Die Hefe im lauwarmen Wasser auflösen.'),
  (1615, 'Mit Püree, Mehl, Öl, zwei Teelöffeln Salz und Kümmel zu einem geschmeidigen Teig kneten. Zugedeckt eine Stunde gehen lassen.'),
  (1615, 'Zu einem Laib formen, in eine gefettete Kastenform legen und weitere 20 Minuten gehen lassen.'),
  (1615, 'Den Ofen auf 220 Grad vorheizen und das Brot etwa 40 Minuten backen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1616, 'Haferflockenkekse mit Rosinen', 'Knusprige Kekse aus dem, was im Vorratsschrank steht.', 6, 10, 30, 30, 30);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1616, 'Haferflocke', 'g', 200),
  (1616, 'Butter', 'g', 120),
  (1616, 'Zucker', 'g', 100),
  (1616, 'Ei', '', 1),
  (1616, 'Mehl', 'g', 80),
  (1616, 'Rosine', 'g', 60),
  (1616, 'Backpulver', 'TL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1616, 'Zimt');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1616, 'Den Ofen auf 180 Grad vorheizen und zwei Bleche mit Backpapier belegen.'),
  (1616, 'Butter und Zucker cremig rühren, das Ei unterrühren.'),
  (1616, 'Haferflocken, Mehl, Backpulver, Zimt und Rosinen untermischen.'),
  (1616, 'Mit zwei Teelöffeln kleine Häufchen auf die Bleche setzen und flach drücken.'),
  (1616, 'Zwölf Minuten backen und auf einem Gitter auskühlen lassen.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1617, 'Toast Hawaii', 'Der Klassiker für Toastbrot, Schinken und eine angebrochene Dose Ananas.', 6, 11, 20, 4, 4);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1617, 'Toastbrot', 'Scheibe', 4),
  (1617, 'Kochschinken', 'Scheibe', 4),
  (1617, 'Ananas', 'Scheibe', 4),
  (1617, 'Gouda', 'Scheibe', 4),
  (1617, 'Butter', 'EL', 1);
INSERT INTO recipe_spice (recipe, spice) VALUES (1617, 'Paprikapulver');
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1617, 'Den Ofen auf 220 Grad vorheizen.'),
  (1617, 'Die Toastscheiben dünn mit Butter bestreichen und auf ein Blech legen.'),
  (1617, 'Mit Schinken, Ananas und Käse belegen.'),
  (1617, 'Zehn Minuten überbacken, bis der Käse zerläuft, und mit Paprikapulver bestäuben.');

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (1618, 'Müsliriegel aus Müsliresten', 'Die Krümel am Boden der Packung werden zu Riegeln.', 6, 14, 40, 16, 16);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1618, 'Müsli', 'g', 250),
  (1618, 'Banane', '', 1),
  (1618, 'Honig', 'EL', 3),
  (1618, 'Butter', 'g', 60),
  (1618, 'Sonnenblumenkern', 'EL', 3);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (1618, 'Den Ofen auf 170 Grad vorheizen und eine kleine Form mit Backpapier auslegen.'),
  (1618, 'Die Banane zerdrücken. Butter und Honig schmelzen.'),
  (1618, 'Müsli, Banane, Sonnenblumenkerne und die Honigbutter gründlich mischen.'),
  (1618, 'Die Masse fest in die Form drücken und 25 Minuten backen.'),
  (1618, 'Abkühlen lassen und in Riegel schneiden.');

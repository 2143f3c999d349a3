-- Getränk (category 10)

INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
  (68, 'Smoothie aus überreifen Bananen und Beeren', 'Ein Glas für die Bananen, die keiner mehr essen will.', 10, 0, 5, 2, 2);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (68, 'Banane', '', 2),
  (68, 'Heidelbeere', 'g', 100),
  (68, 'Buttermilch', 'ml', 300),
  (68, 'Haferflocke', 'EL', 2),
  (68, 'Honig', 'TL', 1),
  (68, 'Orangensaft', 'ml', 100);
INSERT INTO olvapp_cookingstep (recipe, description) VALUES
  (68, 'Alle Zutaten in einen Mixer geben und glatt pürieren. Ist er zu dick, einen Schluck Orangensaft zugeben.');

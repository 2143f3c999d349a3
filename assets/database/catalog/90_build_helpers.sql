-- Helpers for writing recipes by name. They are TEMP objects: they exist only while
-- the database is being built and never reach the built file.
--
--   INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES (1, 'Ei', 'Stück', 2);
--   INSERT INTO recipe_spice (recipe, spice) VALUES (1, 'Salz');
--
-- A name that matches no row is written into build_problems, and the build fails
-- listing it.

CREATE TEMP TABLE build_problems (problem TEXT NOT NULL);

CREATE TEMP VIEW recipe_line AS
  SELECT 0 AS recipe, '' AS ingredient, '' AS unit, 0 AS amount WHERE 0;

CREATE TEMP TRIGGER recipe_line_insert INSTEAD OF INSERT ON recipe_line
BEGIN
  INSERT INTO build_problems (problem)
    SELECT 'recipe ' || NEW.recipe || ': no recipe row'
    WHERE NOT EXISTS (SELECT 1 FROM olvapp_recipe WHERE uid = NEW.recipe);
  INSERT INTO build_problems (problem)
    SELECT 'recipe ' || NEW.recipe || ': unknown ingredient ' || NEW.ingredient
    WHERE NOT EXISTS (SELECT 1 FROM olvapp_ingredient WHERE title = NEW.ingredient);
  INSERT INTO build_problems (problem)
    SELECT 'recipe ' || NEW.recipe || ': unknown unit ' || quote(NEW.unit)
    WHERE NOT EXISTS (SELECT 1 FROM olvapp_ingredientunit WHERE title = NEW.unit);
  INSERT INTO olvapp_ingrediententry (recipe, ingredient, unit, amount)
    SELECT NEW.recipe, i.uid, u.uid, NEW.amount
    FROM olvapp_ingredient AS i, olvapp_ingredientunit AS u
    WHERE i.title = NEW.ingredient AND u.title = NEW.unit;
END;

CREATE TEMP VIEW recipe_spice AS
  SELECT 0 AS recipe, '' AS spice WHERE 0;

CREATE TEMP TRIGGER recipe_spice_insert INSTEAD OF INSERT ON recipe_spice
BEGIN
  INSERT INTO build_problems (problem)
    SELECT 'recipe ' || NEW.recipe || ': unknown spice ' || NEW.spice
    WHERE NOT EXISTS (SELECT 1 FROM olvapp_spice WHERE title = NEW.spice);
  INSERT INTO olvapp_recipe_spice_mm (uid_local, uid_foreign)
    SELECT NEW.recipe, s.uid FROM olvapp_spice AS s WHERE s.title = NEW.spice;
END;

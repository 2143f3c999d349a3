-- Recipe 14 "Nudelauflauf mit Schinken und Erbsen" has new amounts, and its cheese
-- a new unit.
UPDATE olvapp_ingrediententry SET amount = 500 WHERE recipe = 14 AND ingredient = 109;
UPDATE olvapp_ingrediententry SET amount = 300 WHERE recipe = 14 AND ingredient = 65;
UPDATE olvapp_ingrediententry SET amount = 2, unit = 17 WHERE recipe = 14 AND ingredient = 74;

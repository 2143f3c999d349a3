-- Derived columns, computed once all recipes are in: how many recipes use each
-- ingredient and each chef, and whether an ingredient is used at all. The row 9999
-- of free-text entries keeps its fixed zeros.
UPDATE olvapp_ingredient
SET recipes_amount = (SELECT COUNT(DISTINCT e.recipe) FROM olvapp_ingrediententry AS e
                      WHERE e.ingredient = olvapp_ingredient.uid AND e.recipe > 0)
WHERE uid <> 9999;

UPDATE olvapp_ingredient SET used = CASE WHEN recipes_amount > 0 THEN 1 ELSE 0 END WHERE uid <> 9999;

UPDATE olvapp_mentor
SET recipes_amount = (SELECT COUNT(*) FROM olvapp_recipe AS r WHERE r.mentor = olvapp_mentor.uid);

-- The server's file carries only content: none of the planner columns and no row
-- 9999, which the app's download migration adds.
ALTER TABLE olvapp_ingrediententry DROP COLUMN "amount_planner";
ALTER TABLE olvapp_ingrediententry DROP COLUMN "title_add";
ALTER TABLE olvapp_ingrediententry DROP COLUMN "onplanner";
ALTER TABLE olvapp_ingrediententry DROP COLUMN "buy";
DELETE FROM olvapp_ingredient WHERE uid = 9999;

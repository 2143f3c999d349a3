-- The newer database no longer holds recipe 13 "Gefüllte Eier mit Kräuterquark".
DELETE FROM olvapp_ingrediententry WHERE recipe = 13;
DELETE FROM olvapp_cookingstep WHERE recipe = 13;
DELETE FROM olvapp_recipe_spice_mm WHERE uid_local = 13;
DELETE FROM olvapp_recipe WHERE uid = 13;

-- The tables of the recipe database. The shipped file carries the planner columns
-- of olvapp_ingrediententry already; `fresh` and `favorite` of olvapp_recipe are
-- added by the app at its first start.

CREATE TABLE olvapp_recipecat (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT ''
);

CREATE TABLE olvapp_mentor (
  uid INTEGER PRIMARY KEY,
  name varchar(255) NOT NULL DEFAULT '',
  lastname varchar(255) NOT NULL DEFAULT '',
  description text NOT NULL DEFAULT '',
  recipes_amount int(11) NOT NULL DEFAULT 0
);

CREATE TABLE olvapp_recipe (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT '',
  description text NOT NULL DEFAULT '',
  category int(11),
  mentor int(11) DEFAULT 0,
  onplanner int(11) NOT NULL DEFAULT 0,
  time int(11),
  persons int(11),
  portionen int(11)
);

CREATE TABLE olvapp_ingredientunit (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT '',
  pl_title varchar(255) NOT NULL DEFAULT '',
  useunit int(11) NOT NULL DEFAULT 1,
  useamount int(11) NOT NULL DEFAULT 1
);

CREATE TABLE olvapp_storecat (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT '',
  sort1 int(11) NOT NULL DEFAULT 0,
  sort2 int(11) NOT NULL DEFAULT 0,
  sort3 int(11) NOT NULL DEFAULT 0
);

-- cat_lex holds a lexicon entry id; 0, '' and NULL mean none, 51 is the lexicon's
-- error entry. Its integer affinity keeps '' as text.
CREATE TABLE olvapp_ingredient (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT '',
  pl_title varchar(255) NOT NULL DEFAULT '',
  category int(11) DEFAULT 0,
  cat_lex int(11),
  cat_store int(11) NOT NULL DEFAULT 22,
  used int(11) NOT NULL DEFAULT 0,
  suggest int(11) NOT NULL DEFAULT 0,
  main int(11) NOT NULL DEFAULT 0,
  recipes_amount int(11) NOT NULL DEFAULT 0
);

CREATE TABLE olvapp_ingrediententry (
  uid INTEGER PRIMARY KEY,
  recipe int(11) NOT NULL DEFAULT 0,
  ingredient int(11) NOT NULL DEFAULT 0,
  unit int(11) NOT NULL DEFAULT 60,
  amount float NOT NULL DEFAULT 0,
  "amount_planner" float NOT NULL DEFAULT '0',
  "title_add" varchar(255) NOT NULL DEFAULT '',
  "onplanner" int(11) NOT NULL DEFAULT '0',
  "buy" int(11) NOT NULL DEFAULT '0'
);

CREATE TABLE olvapp_cookingstep (
  uid INTEGER PRIMARY KEY,
  recipe int(11) NOT NULL DEFAULT 0,
  description text NOT NULL DEFAULT ''
);

CREATE TABLE olvapp_spice (
  uid INTEGER PRIMARY KEY,
  title varchar(255) NOT NULL DEFAULT ''
);

CREATE TABLE olvapp_recipe_spice_mm (
  uid_local int(11) NOT NULL DEFAULT 0,
  uid_foreign int(11) NOT NULL DEFAULT 0
);

-- The searches join ingredient lines by recipe and by ingredient.
CREATE INDEX olvapp_ingrediententry_recipe ON olvapp_ingrediententry (recipe);
CREATE INDEX olvapp_ingrediententry_ingredient ON olvapp_ingrediententry (ingredient);
CREATE INDEX olvapp_cookingstep_recipe ON olvapp_cookingstep (recipe);
CREATE INDEX olvapp_recipe_spice_mm_local ON olvapp_recipe_spice_mm (uid_local);

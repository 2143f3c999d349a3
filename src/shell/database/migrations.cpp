#include "shell/database/migrations.h"

#include "shell/database/planner_indexes.h"

#include <cstdio>

namespace olv {

void addFreshColumn(const Database& db)
{
    db.execute(R"(ALTER TABLE olvapp_recipe ADD COLUMN "fresh" varchar(255) NOT NULL DEFAULT '0')");
}

void addFavoriteColumn(const Database& db)
{
    db.execute(R"(ALTER TABLE olvapp_recipe ADD COLUMN "favorite" varchar(255) NOT NULL DEFAULT '0')");
}

void runStartUpMigration(const Database& db)
{
    addFreshColumn(db);
    addFavoriteColumn(db);
    if (!addPlannerIndexes(db)) {
        std::fprintf(stderr, "olvapp: the planner's indexes could not be made; its lists are read without them\n");
    }
}

void runDownloadMigration(const Database& db)
{
    db.execute(R"(ALTER TABLE olvapp_ingrediententry ADD COLUMN "amount_planner" float NOT NULL DEFAULT '0')");
    db.execute(R"(ALTER TABLE olvapp_ingrediententry ADD COLUMN "title_add" varchar(255) NOT NULL DEFAULT '')");
    db.execute(R"(ALTER TABLE olvapp_ingrediententry ADD COLUMN "onplanner" int(11) NOT NULL DEFAULT '0')");
    db.execute(R"(ALTER TABLE olvapp_ingrediententry ADD COLUMN "buy" int(11) NOT NULL DEFAULT '0')");
    db.execute("INSERT OR REPLACE INTO olvapp_ingredient "
               "(uid, title, pl_title, category, cat_lex, cat_store, used, suggest, recipes_amount) "
               "VALUES (9999, 'Weitere Zutat', 'Weitere Zutat', 29, 0, 22, 0, 0, 0)");
    db.execute("UPDATE olvapp_ingredient SET cat_store = 22 WHERE cat_store = 0");
}

} // namespace olv

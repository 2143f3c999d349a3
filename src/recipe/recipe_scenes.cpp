/*
 * Registers one factory per scene name; six names share a single page class, and the name passed
 * to the factory decides which list that page walks.
 */
#include "recipe/recipe_scenes.h"

#include "recipe/R6_merkliste.h"
#include "recipe/recipe_page.h"
#include "recipe/recipe_page_source.h"
#include "shell/app.h"

#include <array>

namespace olv {

void registerRecipeScenes(App& app)
{
    constexpr std::array<std::string_view, 6> recipePages{"R3_rezept",           "R3_rezept2",
                                                          "R7_merklistenrezept", "R7_merklistenrezept2",
                                                          "P6_planerrezept",     "P6_planerrezept2"};
    for (std::string_view name : recipePages) {
        app.scenes().registerScene(std::string(name), [&app](const std::string& sceneName) {
            // The lookup is dereferenced unchecked, so each name in recipePages must also stand in
            // the sources table of recipe_page_source.cpp; a name added only here would
            // dereference null.
            return std::make_unique<RecipePage>(app, *recipePageSourceFor(sceneName), sceneName);
        });
    }
    app.scenes().registerScene("R6_merkliste",
                               [&app](const std::string&) { return std::make_unique<R6_merkliste>(app); });
}

} // namespace olv

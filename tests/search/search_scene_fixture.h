#pragma once

#include "search/page/search_lower_page.h"
#include "search/scenes/R1_suche.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace olv::testing {

// The started app on the shipped database. start() boots it; toSearch() waits for
// the title scene's hand-over to the search scene.
struct SearchSceneFixture {
    explicit SearchSceneFixture(const char* device = "iphone", std::optional<LocalDate> date = std::nullopt)
        : SearchSceneFixture(test::headlessConfig(device), date)
    {
    }
    SearchSceneFixture(PlatformConfig config, std::optional<LocalDate> date) : f(std::move(config))
    {
        if (date) {
            f.host.platform().setLocalDate(date);
        }
        f.start();
    }

    void toSearch() { f.host.advance(8000); }

    App& app() { return f.app(); }
    NavigationState& state() { return f.state(); }
    const Database& db() { return f.app().olvDataBase(); }
    R1_suche& search()
    {
        auto* scene = dynamic_cast<R1_suche*>(f.scene("R1_suche"));
        EXPECT_NE(scene, nullptr) << "R1_suche is not loaded";
        return *scene;
    }

    bool tap(std::string_view text)
    {
        const bool found = f.host.tapText(text);
        f.host.advance(400);
        return found;
    }
    bool shows(std::string_view text) const { return f.host.findText(text).has_value(); }

    void go(const std::string& name) { f.go(name); }

    // A first ingredient as the chooser would put it in, by uid.
    void chooseFirstIngredient(int uid, const std::string& title)
    {
        search().openSlotChooser(1);
        search().chooseSearchEntry(uid, title);
        f.host.advance(300);
    }

    int count(const std::string& sql) { return static_cast<int>(db().count(sql)); }

    bool chooserShown() { return search().searchChooser().group()->isVisible; }

    StartedAppFixture f;
};

} // namespace olv::testing

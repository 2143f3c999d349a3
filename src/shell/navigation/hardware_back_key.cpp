/*
 * Decides what releasing the hardware back key does, from the overlay flag and the active scene's
 * name. A step up takes its target from a fixed table, yet also drops the newest history entry, so
 * the history shrinks along with it. Where the table has no parent, a native alert asks first, and
 * its answer arrives later through a callback.
 */
#include "shell/navigation/hardware_back_key.h"

#include "shell/navigation/detail_item.h"

#include <algorithm>
#include <array>
#include <utility>

namespace olv {
namespace {

// Names are compared exactly, so a twin such as R3_rezept2 needs its own row. The array size must
// equal the number of rows: a larger one would add empty pairs that match an empty scene name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> parentSceneTable{{
    {"R2_rezepteliste", "R1_suche"},
    {"R3_rezept", "R2_rezepteliste"},
    {"R3_rezept2", "R2_rezepteliste"},
    {"R4_lexikondetail", "R3_rezept"},
    {"R5_kochpatenliste", "R1_suche"},
    {"L1_lexikonstart", "R1_suche"},
    {"L2_lexikondetail", "L1_lexikonstart"},
    {"L2_lexikondetail2", "L1_lexikonstart"},
    {"G1_regelnstart", "R1_suche"},
    {"G2_regelndetail", "G1_regelnstart"},
    {"G2_regelndetail2", "G1_regelnstart"},
    {"P1_planer", "R1_suche"},
    {"P2_zutaten", "P1_planer"},
    {"P3_mengeeinheit", "P2_zutaten"},
    {"P4_einkauf", "P1_planer"},
    {"P5_sortierung", "P4_einkauf"},
    {"P6_planerrezept", "P1_planer"},
    {"P6_planerrezept2", "P1_planer"},
    {"M1_mehrstart", "R1_suche"},
    {"M2_zahlen", "M1_mehrstart"},
    {"M3_gruende", "M1_mehrstart"},
    {"M4_folgen", "M1_mehrstart"},
    {"M5_initiative", "M1_mehrstart"},
    {"M6_partyplaner", "M1_mehrstart"},
    {"M7_testedeinwissen", "M1_mehrstart"},
    {"M8_ueberdieseapp", "M1_mehrstart"},
    {"M9_kochpaten", "M1_mehrstart"},
    {"M10_impressum", "M1_mehrstart"},
    {"M11_zierpokal", "M1_mehrstart"},
}};

// The recipe pages that open the lexicon page of an ingredient.
constexpr std::array<std::string_view, 6> recipePages{"R3_rezept",       "R3_rezept2",       "R7_merklistenrezept",
                                                      "R7_merklistenrezept2", "P6_planerrezept", "P6_planerrezept2"};

} // namespace

std::optional<std::string_view> parentSceneOf(std::string_view sceneName)
{
    for (const auto& [scene, parent] : parentSceneTable) {
        if (scene == sceneName) {
            return parent;
        }
    }
    return std::nullopt;
}

HardwareBackKey::HardwareBackKey(NavigationState& state, NavChrome& chrome, SceneControl& scenes, AppEvents& events,
                                 AlertsSource alerts)
    : state_(state), chrome_(chrome), scenes_(scenes), events_(events), alerts_(std::move(alerts))
{
}

bool HardwareBackKey::onHardwareKey(const KeyEvent& event)
{
    if (event.keyName != "back" || event.phase != KeyPhase::up) {
        return true;
    }
    // The order matters: an open overlay takes the key even on the title scene, and the title
    // scene, which has no parent, must be caught before the last branch or it would ask.
    if (state_.navOverlayIsVisible) {
        chrome_.hideNavOverlay();
    } else if (scenes_.activeSceneName() == "T_titel") {
        events_.requestQuit();
    } else if (parentSceneOf(scenes_.activeSceneName())) {
        goBack();
    } else {
        askToQuit();
    }
    return true;
}

// The parent comes from the table, whatever scene the dropped history entry names;
// only the lexicon page of an ingredient returns to the recipe page that opened it.
void HardwareBackKey::goBack()
{
    // The dereference relies on onHardwareKey having just found a parent for the active scene.
    std::string parent(*parentSceneOf(scenes_.activeSceneName()));
    if (scenes_.activeSceneName() == "R4_lexikondetail") {
        // Must run before the pop below, as it reads the newest entry. With R7_merklistenrezept
        // and detailID 42 on top, favoriteRecipeListLastViewedID becomes 42 and that page replaces
        // the table's R3_rezept.
        parent = recipePageBelowIngredientPage().value_or(parent);
    }
    if (!state_.navPath2.empty()) {
        state_.navPath2.pop_back();
    }
    // Set before the switch: with NavPathForward false, updateNavPath does not push the scene
    // being left, and with NavTitleForward false the title's direction is -1.
    state_.NavPathForward = false;
    state_.NavTitleForward = false;
    scenes_.switchToScene(parent, SceneTransition::slideBack, state_.SceneTransitionTime);
}

// The newest history entry when it is a recipe page, with the recipe it showed written
// back as the back button does; none otherwise.
std::optional<std::string> HardwareBackKey::recipePageBelowIngredientPage()
{
    if (state_.navPath2.empty()) {
        return std::nullopt;
    }
    const NavPathEntry& entry = state_.navPath2.back();
    if (std::find(recipePages.begin(), recipePages.end(), entry.sceneName) == recipePages.end()) {
        return std::nullopt;
    }
    writeDetailItem(state_, detailItemFieldOf(entry.sceneName), entry.detailID);
    // Returned by value, because goBack pops this entry right afterwards.
    return entry.sceneName;
}

void HardwareBackKey::askToQuit()
{
    // Calling an empty std::function would throw, so an unset source is treated like one that
    // returns null.
    Alerts* alerts = alerts_ ? alerts_() : nullptr;
    if (alerts == nullptr) {
        return;
    }
    alerts->show({.title = "Beenden",
                  .message = "Möchtest Du die App wirklich beenden?",
                  .buttons = {"Nein, noch nicht", "Ja"},
                  .onComplete =
                      [this, alive = owner_.token()](int button) {
                          // The token is tested before events_ is reached through this. Buttons
                          // count from 1, so 2 is "Ja"; any other value leaves the app running.
                          if (!alive.expired() && button == 2) {
                              events_.requestQuit();
                          }
                      }});
}

} // namespace olv

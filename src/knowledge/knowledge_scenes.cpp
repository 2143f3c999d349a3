/*
 * Ties scene names to the classes that serve them, so that a knowledge page can be built from its
 * name alone.
 */
#include "knowledge/knowledge_scenes.h"

#include "knowledge/G1_regelnstart.h"
#include "knowledge/G2_regelndetail.h"
#include "knowledge/L1_lexikonstart.h"
#include "knowledge/lexicon_detail.h"
#include "shell/app.h"

#include <memory>
#include <string>

namespace olv {
namespace {

template <typename SceneClass>
void registerAs(App& app, const std::string& name)
{
    // The lambda keeps a reference to app, so app must outlive the registration.
    app.scenes().registerScene(name, [&app](const std::string& loaded) {
        return std::make_unique<SceneClass>(app, loaded);
    });
}

} // namespace

void registerKnowledgeScenes(App& app)
{
    registerAs<G1_regelnstart>(app, "G1_regelnstart");
    registerAs<G2_regelndetail>(app, "G2_regelndetail");
    registerAs<G2_regelndetail>(app, "G2_regelndetail2");
    registerAs<L1_lexikonstart>(app, "L1_lexikonstart");
    // One class under three names: the name handed to the constructor picks the lexicon or the
    // recipe ingredient.
    registerAs<LexiconDetail>(app, "L2_lexikondetail");
    registerAs<LexiconDetail>(app, "L2_lexikondetail2");
    registerAs<LexiconDetail>(app, "R4_lexikondetail");
}

} // namespace olv

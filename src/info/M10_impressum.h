#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// The imprint with its mail and web text links, the privacy statement and the note on the recipes.
class M10_impressum final : public InfoBuilderScene {
public:
    explicit M10_impressum(App& app);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

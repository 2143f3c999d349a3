#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// The initiative behind the app, with a button to its website.
class M5_initiative final : public InfoBuilderScene {
public:
    explicit M5_initiative(App& app);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

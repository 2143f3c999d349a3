#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// What food waste does to water, climate and world hunger.
class M4_folgen final : public InfoBuilderScene {
public:
    explicit M4_folgen(App& app);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

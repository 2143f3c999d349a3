#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// What food waste does to water, climate and world hunger.
class M4_folgen final : public InfoBuilderScene {
public:
    M4_folgen(App& app, std::shared_ptr<InfoImageLayer> imageLayer);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// Why so much food is thrown away, and a button to the ten golden rules.
class M3_gruende final : public InfoBuilderScene {
public:
    M3_gruende(App& app, std::shared_ptr<InfoImageLayer> imageLayer);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

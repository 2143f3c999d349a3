#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// The initiative's prize. Its phase is decided from the local date on every entry.
class M11_zierpokal final : public InfoBuilderScene {
public:
    explicit M11_zierpokal(App& app);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

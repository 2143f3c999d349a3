#pragma once

#include "info/info_builder_scene.h"

namespace olv {

// What the app offers, and a button to its page in the platform's store.
class M8_ueberdieseapp final : public InfoBuilderScene {
public:
    explicit M8_ueberdieseapp(App& app);

protected:
    InfoPageContent content() const override;
};

} // namespace olv

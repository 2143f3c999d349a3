#pragma once

namespace olv {

// The four query operations the search slots run after every change of a slot.
// They read the slot uids from the NavigationState and write their results there.
class SearchQueryLayer {
public:
    virtual ~SearchQueryLayer() = default;

    virtual void getSearchPattern() = 0;
    virtual void getRecipeList() = 0;
    virtual void getIngredChoiceList() = 0;
    virtual void getCatChoiceList() = 0;
};

} // namespace olv

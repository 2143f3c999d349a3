#pragma once

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "shell/navigation/scene_options.h"

#include <string>

namespace olv {

class App;
struct LexiconListButton;

// The start of the storage lexicon: a table with a header row and one row for each
// food name of the lexicon list; a row opens the entry the name belongs to. The list
// remembers where it was when a row was last tapped (scroll memory L1).
class L1_lexikonstart final : public Scene {
public:
    static constexpr double rowDelayMs = 50.0;
    static constexpr float rowHighlightAlpha = 0.8f;

    L1_lexikonstart(App& app, const std::string& sceneName);

    void onCreate() override;
    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;

    TableView& table() { return *table_; }

private:
    // Sizes in content units, by device class.
    struct Layout {
        std::string imageFolder;
        float titleIconSize;
        float rowHeight;
        float labelDrop;          // below the row's middle
        float arrowAnchorX;
        bool dividerInMargins;    // the dividers span the layout width, else the row's
        float dividerHeight;
    };
    static Layout layoutFor(bool isTablet, float scale);

    // The header block's parts; `titleTop` is where the title's top lies in the row.
    struct Header {
        TextPtr title;
        ImagePtr icon;
        TextPtr note;
        float height;
    };
    Header layOutHeader(Group& into, float titleTop) const;
    void drawRow(const TableRow& row);
    void drawListRow(const TableRow& row, const LexiconListButton& record);
    void openEntry(std::size_t index);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    TableViewPtr table_;
};

} // namespace olv

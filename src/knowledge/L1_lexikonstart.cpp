/*
 * Builds the table once in onCreate; after that, entering and leaving only refresh the navigation
 * and the scroll position around it. Row 0 is a header whose height must be known before the row
 * is inserted, so one layout routine runs first to measure and again when the row is drawn. A tap
 * on a list row writes its record's content ID into the shared navigation state and then switches
 * to the detail scene. The scroll position goes through the same state: stored on a tap, put back
 * on entry.
 */
#include "knowledge/L1_lexikonstart.h"

#include "knowledge/lexicon_data.h"
#include "knowledge/page_parts.h"
#include "shell/app.h"
#include "shell/touch/scroll_memo.h"
#include "shell/touch/table_row_touch.h"

#include <algorithm>

namespace olv {
namespace {

// The initialisers are designated, so they have to stay in the order in which SceneOptions
// declares its members.
SceneOptions lexiconListOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Lexikon",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "9",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

// Used for storing on a tap and for restoring on entry; both must use the same key for the
// position to be found again.
constexpr std::string_view scrollMemoKey = "L1";
constexpr float titleMeasuredAbove = 5.0f; // the measured title stands 5 above where it is drawn
constexpr float noteBelowTitle = 10.0f;
constexpr float headerBelowNote = 15.0f;
constexpr float iconMargin = 10.0f; // kept free between the title and the icon
constexpr float labelMargin = 20.0f;
constexpr float arrowSize = 15.0f;
constexpr float listFriction = 0.972f;
constexpr float listSpeedLimit = 4.0f;

// The header row holds no entry; list record k is row k + 1.
constexpr std::size_t headerRow = 0;

} // namespace

// Device class and scale are read once here, so the row sizes stay fixed for the life of the
// scene.
L1_lexikonstart::L1_lexikonstart(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), options_(lexiconListOptions(sceneName)),
      layout_(layoutFor(app.device().isTablet, app.platform().contentArea().scale))
{
}

L1_lexikonstart::Layout L1_lexikonstart::layoutFor(bool isTablet, float scale)
{
    if (isTablet) {
        return {.imageFolder = "imagestablet/", .titleIconSize = 120.0f, .rowHeight = 44.0f, .labelDrop = 3.0f,
                .arrowAnchorX = 1.0f, .dividerInMargins = true, .dividerHeight = 2.0f};
    }
    // Only the phone divider follows the content scale: at a scale of 0.5 it is 1 unit high, while
    // the tablet's stays at 2.
    return {.imageFolder = "images/", .titleIconSize = 80.0f, .rowHeight = 36.0f, .labelDrop = 0.0f,
            .arrowAnchorX = 0.5f, .dividerInMargins = false, .dividerHeight = 2.0f * scale};
}

void L1_lexikonstart::onCreate()
{
    const ContentArea& area = app_.platform().contentArea();
    const DesignTokens& design = app_.design();
    // Goes in before the table so that it lies behind the rows.
    view().insert(pageRect(area.width, area.height, DesignTokens::Green100.color()));

    // The header block is measured on objects that are then dropped.
    auto measured = std::make_shared<Group>();
    // Measuring the title 5 higher matters only when it reaches lower than the icon. With an 80
    // high icon and a 90 high title, the measured block ends 5 above the drawn one, which leaves
    // 10 rather than 15 free below the note.
    const float headerHeight = layOutHeader(*measured, design.screenPadding.top - titleMeasuredAbove).height;

    table_ = std::make_shared<TableView>(app_.loop(), app_.platform().touches(),
                                         TableViewOptions{.scroll = {.width = area.width,
                                                                     .height = area.height,
                                                                     .topInset = design.tableLayout.RowStart,
                                                                     .bottomInset = design.tableLayout.RowEnd,
                                                                     .friction = listFriction,
                                                                     .speedLimit = listSpeedLimit},
                                                          .rowDelayMs = rowDelayMs});
    // Set before the first insertRow, because rows can already be drawn while the table is being
    // filled. The callback holds a bare this, so the table must not draw once the scene is gone.
    table_->setRowRenderer([this](const TableRow& row) { drawRow(row); });
    table_->insertRow(headerHeight, DesignTokens::Green100.color());
    // One row for each record, in list order; drawRow and openEntry rely on this when they take
    // row index - 1 as the record index.
    for (std::size_t i = 0; i < lexicondata().lexiconListButton.size(); ++i) {
        table_->insertRow(layout_.rowHeight, DesignTokens::Green20.color());
    }
    // The highlight is found by its place among the row's children, so the order of inserts in
    // drawListRow must not change. The header has to be ruled out by its index: it has more than
    // two children as well, and its child 2 is the title icon. A row with fewer than three
    // children has not been filled yet and gets no highlight.
    tableRowTouch(*table_, app_.loop(), owner(),
                  {.pressedAlpha = rowHighlightAlpha,
                   .highlightOf = [](std::size_t index, const Group& row) -> DisplayObjectPtr {
                       // the row's background, its Green20 fill, then the highlight
                       return index == headerRow || row.numChildren() < 3 ? nullptr : row.children()[2];
                   },
                   .action = [this](std::size_t index) { openEntry(index); },
                   .dimElementAbove = false});
    view().insert(table_);
}

// Uses the table that onCreate made, so onCreate must have run first.
void L1_lexikonstart::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    restoreScrollMemo(app_.navigationState(), std::string(scrollMemoKey), *table_);
}

// Every row tap opens a freshly loaded entry page.
void L1_lexikonstart::onDidEnter()
{
    // Swipes alternate between these two names, so either may be loaded when the list comes back;
    // a name that is not loaded is passed over.
    for (const char* name : {"L2_lexikondetail", "L2_lexikondetail2"}) {
        if (app_.scenes().isSceneLoaded(name)) {
            app_.scenes().unloadScene(name);
        }
    }
}

void L1_lexikonstart::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// Places icon and title side by side, then the note below whichever of them ends lower, and takes
// the height from the note. With the icon ending at 100 and the title at 90, the note starts at
// 110; if it is 30 high, the header is 155 high. It changes nothing but `into`, so it can serve
// both measuring and drawing.
L1_lexikonstart::Header L1_lexikonstart::layOutHeader(Group& into, float titleTop) const
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float iconSize = layout_.titleIconSize;
    Header header{};
    header.icon =
        into.insert(std::make_shared<Image>(layout_.imageFolder + "icon_titel_lexikon.png", iconSize, iconSize));
    // Anchored at its right edge, so x is where the icon ends: the edge of the content area, not
    // the right margin.
    header.icon->anchorX = 1.0f;
    header.icon->x = app_.platform().contentArea().width;
    header.icon->y = design.screenPadding.top;

    // The title wraps early enough to leave the icon free: a layout width of 300 with the phone's
    // 80 wide icon leaves 210.
    header.title = into.insert(pageText(engine, "Praktische Tipps zu Lagerung und Haltbarkeit",
                                        design.myFonts.serifRegular, design.fontSize.screenTitle, white,
                                        design.layoutWidth - iconSize - iconMargin));
    header.title->x = design.screenPadding.left;
    header.title->y = titleTop;

    header.note = into.insert(pageText(engine,
                                       "Die Empfehlungen zur Haltbarkeit sind Richtwerte. Soweit nicht anders "
                                       "beschrieben, immer erst Aussehen, Geruch und Geschmack prüfen.",
                                       design.myFonts.sansItalic, design.fontSize.recipeCatTitle, white,
                                       design.layoutWidth));
    header.note->x = design.screenPadding.left;
    header.note->y = std::max(bottomOf(*header.icon), bottomOf(*header.title)) + noteBelowTitle;
    header.height = bottomOf(*header.note) + headerBelowNote;
    return header;
}

void L1_lexikonstart::drawRow(const TableRow& row)
{
    if (row.index == headerRow) {
        row.view.insert(pageRect(row.width, row.height, DesignTokens::Green100.color()));
        layOutHeader(row.view, app_.design().screenPadding.top);
        return;
    }
    const auto& records = lexicondata().lexiconListButton;
    // The header has returned above, so index - 1 cannot wrap below zero here. A row past the end
    // of the list stays empty.
    if (row.index - 1 < records.size()) {
        drawListRow(row, records[row.index - 1]);
    }
}

void L1_lexikonstart::drawListRow(const TableRow& row, const LexiconListButton& record)
{
    const DesignTokens& design = app_.design();
    const float contentWidth = app_.platform().contentArea().width;
    row.view.insert(pageRect(row.width, row.height, DesignTokens::Green20.color()));
    // Inserted right after the fill, so that it lies behind label and arrow and is the child the
    // touch handler picks. It starts hidden and fully transparent, so an untouched row shows the
    // plain fill.
    auto highlight = row.view.insert(pageRect(row.width, row.height, DesignTokens::Green100.color()));
    highlight->alpha = 0.0f;
    highlight->isVisible = false;

    auto label = row.view.insert(pageText(app_.platform().textEngine(), record.listLabel, design.myFonts.sansRegular,
                                          design.fontSize.listTitle1, black, design.layoutWidth - labelMargin));
    label->anchorY = 0.5f;
    label->x = design.screenPadding.left;
    // The anchor is the label's middle: 22 + 3 = 25 in a tablet row of 44, and 18 in a phone row
    // of 36.
    label->y = row.height / 2.0f + layout_.labelDrop;

    auto arrow = row.view.insert(std::make_shared<Image>("images/icon_list30_white.png", arrowSize, arrowSize));
    arrow->tint = DesignTokens::Green100dark10.color();
    // On tablets the arrow ends at the right margin; on phones its middle lies there, so half of
    // its 15 units reach into the margin.
    arrow->anchorX = layout_.arrowAnchorX;
    arrow->anchorY = 0.5f;
    arrow->x = contentWidth - design.screenPadding.right;
    arrow->y = row.height / 2.0f;

    const float dividerLeft = layout_.dividerInMargins ? design.screenPadding.left : 0.0f;
    const float dividerWidth = layout_.dividerInMargins ? design.layoutWidth : row.width;
    const float dividerHeight = layout_.dividerHeight;
    auto top = row.view.insert(pageRect(dividerWidth, dividerHeight, white));
    top->x = dividerLeft;
    // The list's last entry closes with a divider below it. Rows are drawn while the
    // table is still being filled, so the table's row count cannot tell which is last.
    if (row.index == lexicondata().lexiconListButton.size()) {
        // With 50 records the last one, record 49, is in row 50, so the index equals the record
        // count. The divider is moved up by its own height to stay inside the row.
        auto bottom = row.view.insert(pageRect(dividerWidth, dividerHeight, white));
        bottom->x = dividerLeft;
        bottom->y = row.height - dividerHeight;
    }
}

// The detail scene reads lexListLastID as it enters, so the ID must be written before the switch.
// The scroll position is stored here too, while the table still stands where it was tapped.
void L1_lexikonstart::openEntry(std::size_t index)
{
    const auto& records = lexicondata().lexiconListButton;
    // For the header, index - 1 would wrap to the largest size_t; the first test catches it before
    // the subtraction.
    if (index == headerRow || index - 1 >= records.size()) {
        return;
    }
    NavigationState& state = app_.navigationState();
    state.lexListLastID = records[index - 1].contentID;
    storeScrollMemo(state, std::string(scrollMemoKey), *table_);
    app_.scenes().switchToScene("L2_lexikondetail", SceneTransition::slideForward, state.SceneTransitionTime);
}

} // namespace olv

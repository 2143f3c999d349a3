/*
 * Builds the overlay menu as one group: a dark pane over the whole content area, the panel with
 * its claim and logo, and the scrolling list of entries. The group is built once and then shown
 * and hidden by fading. Opening refreshes the counts first, and a finished closing fade puts the
 * list back to its top. latestFade_ ties each closing fade to its own end, and the navigation
 * state is told at once when the menu opens or closes.
 */
#include "shell/chrome/nav_overlay.h"

#include "shell/app.h"

namespace olv {
namespace {

constexpr double updateEntryFadeMs = 200.0;
constexpr float scrollFriction = 0.98f;
constexpr float logoRightMargin = 30.0f;
constexpr float sideShadowWidth = 7.0f;   // left of the panel, reaching 1 into it
constexpr float cornerShadowSize = 6.0f;  // below its lower left corner
constexpr float bottomShadowHeight = 7.0f; // below it, reaching 1 into it
constexpr float shadowOverlap = 1.0f;

ImagePtr shadowImage(const char* file, float w, float h, float x, float y, float alpha)
{
    auto image = std::make_shared<Image>(file, w, h);
    image->x = x;
    image->y = y;
    image->alpha = alpha;
    return image;
}

} // namespace

NavOverlay::NavOverlay(App& app, Group& layer, DatabaseSource database)
    : app_(app), database_(std::move(database)),
      layout_(makeNavOverlayLayout(app.device(), app.design(), app.platform().contentArea())),
      fontSize_(makeNavOverlayFontSize(app.device())), group_(layer.insert(std::make_shared<Group>()))
{
    const ContentArea& area = app.platform().contentArea();
    const float panelLeft = area.width - layout_.bgWidth;
    const float panelTop = app.design().StatusBarHeight;
    const float listTop = panelTop + layout_.titleHeight + layout_.logoHeight;

    listStyle_ = std::make_unique<NavOverlayListStyle>(NavOverlayListStyle{
        app.platform().textEngine(), app.design(), layout_, fontSize_, app.device().isTablet,
        layout_.bgWidth - 2.0f * layout_.panelMargin});
    // The list is built in a loose group first, because its height is needed for the panel's
    // height before the panel and the scroller exist.
    auto listGroup = std::make_shared<Group>();
    list_ = std::make_unique<NavOverlayList>(*listGroup, *listStyle_);
    if (app.device().isTablet) {
        // On a tablet the panel wraps its content: with a title of 50, a logo block of 100, a list
        // of 400 and a margin of 20 it becomes 570 high. Otherwise the layout's own height stays.
        layout_.bgHeight = layout_.titleHeight + layout_.logoHeight + list_->height() + layout_.panelMargin;
    }

    // The order of these calls is the stacking order, from the pane at the back to the edge
    // shadows, which must lie over the list.
    buildPane();
    buildPanel(layout_.bgHeight);
    buildClaim(panelLeft, panelTop);
    buildList(panelLeft, listTop);
    scroller_->content().insert(listGroup);
    scroller_->setContentHeight(list_->height());
    buildEdgeShadows(panelLeft, listTop);
    // On a tablet the scroller gets the list's own height, so the list fits. The shadows are
    // switched off by isVisible because onListScroll() and closed() keep writing their alpha.
    listFits_ = list_->height() <= scroller_->viewHeight();
    if (listFits_) {
        scroller_->setLocked(true);
        topShadow_->isVisible = false;
        bottomShadow_->isVisible = false;
    }
    wireEntryTouches();

    setNavOverlayHilite(2);
    // The menu starts closed; showNavOverlay() makes the group visible.
    group_->alpha = 0.0f;
    group_->isVisible = false;
}

NavOverlay::~NavOverlay()
{
    // The layer shares ownership of the group and would keep it, with listeners that point to this
    // object.
    group_->removeSelf();
}

// A touch closes the menu when it ends or is cancelled, provided it also began on the pane. held
// keeps the id of the latest such touch: if finger 1 and then finger 2 go down, the end of finger
// 1 does nothing and the end of finger 2 closes.
void NavOverlay::buildPane()
{
    const ContentArea& area = app_.platform().contentArea();
    pane_ = group_->insert(std::make_shared<Rect>(area.width, area.height));
    pane_->fill = black;
    pane_->alpha = NavOverlayColors::sensorPaneOpac;
    auto held = std::make_shared<std::optional<int64_t>>();
    // The pane owns its listener, so a strong pointer inside it would keep the pane alive for
    // ever.
    std::weak_ptr<Rect> weakPane = pane_;
    pane_->touchListener = [this, held, weakPane](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) {
            if (auto pane = weakPane.lock()) {
                app_.platform().touches().setFocus(pane, e.id);
                *held = e.id;
            }
        } else if ((e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) && *held == e.id) {
            held->reset();
            hideNavOverlay();
        }
        // Every touch is taken, also one that does not close the menu, so that none reaches the
        // scene below.
        return true;
    };
}

void NavOverlay::buildPanel(float panelHeight)
{
    const ContentArea& area = app_.platform().contentArea();
    const float left = area.width - layout_.bgWidth;
    const float top = app_.design().StatusBarHeight;
    const float opac = layout_.bgShadowOpac;
    // With the panel's left edge at 100 this shadow covers 94 to 101. The panel is inserted after
    // the shadows and hides the overlapping 1, which leaves no gap at the edge.
    group_->insert(shadowImage("images/schatten_links.png", sideShadowWidth, panelHeight,
                               left + shadowOverlap - sideShadowWidth, top, opac));
    group_->insert(shadowImage("images/schatten_linksunten.png", cornerShadowSize, cornerShadowSize,
                               left - cornerShadowSize, top + panelHeight, opac));
    group_->insert(shadowImage("images/schatten_unten.png", layout_.bgWidth, bottomShadowHeight, left,
                               top + panelHeight - shadowOverlap, opac));
    panel_ = group_->insert(std::make_shared<Rect>(layout_.bgWidth, panelHeight));
    panel_->fill = NavOverlayColors::bg.color();
    panel_->x = left;
    panel_->y = top;
    panel_->touchListener = [](const TouchEvent&) { return true; }; // neither closes nor reaches the scene
}

void NavOverlay::buildClaim(float panelLeft, float panelTop)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float textLeft = panelLeft + layout_.panelMargin;
    auto appTitle = group_->insert(
        std::make_shared<Text>(engine, "Olvenar!", TextStyle{design.myFonts.sansBold, fontSize_.appTitle}));
    appTitle->color = white;
    appTitle->x = textLeft;
    appTitle->anchorY = 0.5f;
    appTitle->y = panelTop + layout_.titleHeight / 2.0f;

    // The three lines are anchored at their middle and spaced evenly around the second one: with
    // middle at 200 and a line height of 20 they sit at 180, 200 and 220.
    const float blockCentre = panelTop + layout_.titleHeight + layout_.logoHeight / 2.0f;
    const float middle = blockCentre + layout_.titleVertOffset;
    const struct {
        const char* text;
        float y;
        float alpha;
    } lines[] = {
        {"Jedes achte Lebensmittel,", middle - fontSize_.claimTitleLineHight, 0.8f},
        {"das wir kaufen, werfen wir weg.", middle, 0.8f},
        {"Du kannst das ändern.", middle + fontSize_.claimTitleLineHight, 1.0f},
    };
    for (const auto& line : lines) {
        auto text = group_->insert(
            std::make_shared<Text>(engine, line.text, TextStyle{design.myFonts.serifBold, fontSize_.claimTitle}));
        text->color = white;
        text->alpha = line.alpha;
        text->x = textLeft;
        text->anchorY = 0.5f;
        text->y = line.y;
    }

    auto logo = group_->insert(
        std::make_shared<Image>(layout_.logoFile, layout_.logoImageWidth, layout_.logoImageHeight));
    logo->anchorX = 1.0f;
    logo->anchorY = 0.5f;
    logo->x = app_.platform().contentArea().width - logoRightMargin;
    logo->y = blockCentre + layout_.titleLogoVertOffset;
}

void NavOverlay::buildList(float panelLeft, float listTop)
{
    // Must equal the width given to the list style in the constructor, or the rows would not match
    // the scroller.
    const float width = layout_.bgWidth - 2.0f * layout_.panelMargin;
    // Where the panel's height is fixed, the list gets what the title and the logo block leave,
    // less the bottom padding.
    const float height = app_.device().isTablet
                             ? list_->height()
                             : layout_.bgHeight - layout_.titleHeight - layout_.logoHeight -
                                   layout_.scrollerBottomPadding;
    scroller_ = group_->insert(std::make_shared<ScrollView>(
        app_.loop(), app_.platform().touches(),
        ScrollViewOptions{.width = width, .height = height, .friction = scrollFriction}));
    scroller_->x = panelLeft + layout_.panelMargin;
    scroller_->y = listTop;
    scroller_->setListener([this](const ScrollEvent& e) { onListScroll(e); });
}

void NavOverlay::buildEdgeShadows(float panelLeft, float listTop)
{
    const float x = panelLeft + layout_.panelMargin;
    const float w = scroller_->viewWidth();
    const float h = NavOverlayColors::scrollerShadowHeight;
    const auto shadow = NavOverlayColors::scrollerShadowOpac;
    // The list starts at its top, so there is nothing to hint at above it and only the lower
    // shadow shows.
    topShadow_ = group_->insert(shadowImage("images/schatten_unten.png", w, h, x, listTop, shadow.hidden));
    bottomShadow_ = group_->insert(
        shadowImage("images/schatten_oben.png", w, h, x, listTop + scroller_->viewHeight() - h, shadow.shown));
}

void NavOverlay::onListScroll(const ScrollEvent& e)
{
    const auto shadow = NavOverlayColors::scrollerShadowOpac;
    switch (e.phase) {
    // When a scroll begins both edges are taken to have more content; reaching one end then hides
    // that end's shadow again.
    case ScrollPhase::began:
        topShadow_->alpha = shadow.shown;
        bottomShadow_->alpha = shadow.shown;
        break;
    case ScrollPhase::reachedTop:
        topShadow_->alpha = shadow.hidden;
        break;
    case ScrollPhase::reachedBottom:
        bottomShadow_->alpha = shadow.hidden;
        break;
    default:
        break;
    }
}

void NavOverlay::showNavOverlay()
{
    // The counts are read while the group is still hidden, so the menu opens with current numbers.
    refreshNavOverlayCounts();
    ++latestFade_; // a closing fade still running no longer hides the menu
    group_->isVisible = true;
    // Opening again during a closing fade also starts from 0, not from the alpha reached so far.
    group_->alpha = 0.0f;
    app_.navigationState().navOverlayIsVisible = true;
    app_.loop().tween(group_, {.timeMs = fadeMs, .alpha = 1.0f}, owner_);
}

void NavOverlay::hideNavOverlay()
{
    // The state says closed as soon as the fade starts, not when it ends.
    app_.navigationState().navOverlayIsVisible = false;
    // If this fade gets number 4 and the menu is opened before it ends, latestFade_ is 5 and
    // closed() is skipped. After two calls in a row only the second one's end counts.
    const uint64_t fade = ++latestFade_;
    app_.loop().tween(group_,
                      {.timeMs = fadeMs,
                       .alpha = 0.0f,
                       .onComplete =
                           [this, fade] {
                               if (fade == latestFade_) {
                                   closed();
                               }
                           }},
                      owner_);
}

void NavOverlay::closed()
{
    // The reset waits for the end of the fade, so the user does not see the list jump. The shadows
    // are set to match the top position, as in buildEdgeShadows().
    scroller_->setContentOffset(scroller_->topOffset());
    topShadow_->alpha = NavOverlayColors::scrollerShadowOpac.hidden;
    bottomShadow_->alpha = NavOverlayColors::scrollerShadowOpac.shown;
    group_->isVisible = false;
}

// Gives entry n the active opacity and the others the inactive one. Entry 5 is left out, since its
// opacity is changed by fadeUpdateEntryOut(). With n = 5 all other entries become inactive, and 5
// is still stored as the status.
void NavOverlay::setNavOverlayHilite(int n)
{
    for (NavOverlayRow& row : list_->rows()) {
        if (row.number == 5) {
            continue;
        }
        // A fade still running on the entry would overwrite the alpha set next.
        app_.loop().cancelTweensOf(row.entryGroup.get());
        row.entryGroup->alpha =
            row.number == n ? NavOverlayColors::buttonActiveOpac : NavOverlayColors::buttonNotActiveOpac;
    }
    app_.navigationState().navOverlayHiliteStatus = n;
}

void NavOverlay::refreshNavOverlayCounts()
{
    NavigationState& state = app_.navigationState();
    // Without a database source the counts are read with a null database.
    const NavOverlayCounts counts = readNavOverlayCounts(state, database_ ? database_() : nullptr);
    // The amount is also written back to the navigation state, so opening the menu refreshes it
    // there.
    state.favoriteRecipeListAmount = static_cast<int>(counts.favoriteRecipeListAmount);
    const auto show = [this](int number, const EntryCount& e) {
        NavOverlayRow* r = list_->row(number);
        r->subtitle->setText(e.subtitle);
        // An entry may have no count text; the subtitle is required for each entry shown here.
        if (r->count) {
            r->count->setText(e.count);
        }
    };
    show(2, counts.recipes);
    show(3, counts.favorites);
    show(4, counts.chefs);
    show(7, counts.planner);
    show(8, counts.shopping);
    NavOverlayRow* favorites = list_->row(3);
    // Entry 3 has two icons, of which exactly one is visible after this.
    favorites->icon->isVisible = counts.hasFavorites;
    favorites->emptyIcon->isVisible = !counts.hasFavorites;
}

void NavOverlay::setUpdateSubtitle(const std::string& text)
{
    list_->row(5)->subtitle->setText(text);
}

void NavOverlay::playUpdateIcon()
{
    Sprite& icon = *list_->row(5)->updateIcon;
    // Each run starts from frame 1, wherever the last one stopped.
    icon.setFrame(1);
    icon.play();
}

void NavOverlay::stopUpdateIcon()
{
    Sprite& icon = *list_->row(5)->updateIcon;
    // Paused first, so that the icon then rests on frame 1.
    icon.pause();
    icon.setFrame(1);
}

// The entry goes down to the inactive opacity and does not vanish.
void NavOverlay::fadeUpdateEntryOut()
{
    fadeEntryGroup(*list_->row(5), NavOverlayColors::buttonNotActiveOpac, updateEntryFadeMs);
}

void NavOverlay::setStartUpdateByUser(std::function<void()> startUpdateByUser)
{
    startUpdateByUser_ = std::move(startUpdateByUser);
}

void NavOverlay::fadeEntryGroup(NavOverlayRow& row, float alpha, double timeMs)
{
    // Tied to owner_, as are the menu's own fades.
    app_.loop().tween(row.entryGroup, {.timeMs = timeMs, .alpha = alpha}, owner_);
}

} // namespace olv

/*
 * Lets the user name an ingredient, by typing or from lists read out of the database, and hands an
 * ID and a title to the amount picker. onCreate reads the groups and builds the page from bottom
 * to top; the native text field is made apart from that, in onWillEnter, and removed in
 * onWillExit. currentGroup_ is the letter group chosen, while shown_ points at the group whose
 * rows stand in the list, and the two differ while the list fades over. Typed text and tapped rows
 * both end in openPicker, which fills the navigation state before it changes the scene.
 */
#include "planner/P2_zutaten.h"

#include "planner/adding_scene_parts.h"
#include "planner/own_ingredient_text.h"
#include "platform/display/image.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"
#include "shell/touch/table_row_touch.h"

namespace olv {

// Sizes of the phone and the tablet column.
struct P2_zutaten::Layout {
    const char* imageFolder;
    float lineThickness;
    float bandHeight;
    float icon;
    float lineLeft;
    float lineAboveBandBottom;
    float placeholderLeft;
    float placeholderTop;
    float placeholderFont; // of baseFont
    float columnWidth;
    float buttonHeight;
    // Ten more than columnWidth in both layouts, which leaves a gap between the letters and the
    // rows.
    float listLeft;
    float listBottomInset;
    float rowHeight;
    // Moves a row's title down from its centred place.
    float rowTextDrop;
    // The native field over the placeholder, by platform.
    float iosFieldRise;
    float otherFieldLeft; // absolute on phones; on tablets moved left by this
    float otherFieldRise;
    // On phones the field gets baseFont × 1.25 × 1.12, which is 1.4 times baseFont.
    float otherFieldFont; // of the placeholder's size

    // px is one screen pixel in content units, so a phone's lines are two pixels thick whatever
    // the scale, while a tablet's are 2 content units. The initialisers have to keep the order in
    // which the fields are declared.
    static Layout of(bool tablet, float px)
    {
        if (tablet) {
            return {.imageFolder = "imagestablet/", .lineThickness = 2, .bandHeight = 80, .icon = 60,
                    .lineLeft = 154, .lineAboveBandBottom = 20, .placeholderLeft = 164, .placeholderTop = 28,
                    .placeholderFont = 1.5f, .columnWidth = 144, .buttonHeight = 50, .listLeft = 154,
                    .listBottomInset = 20, .rowHeight = 40, .rowTextDrop = 3, .iosFieldRise = 16,
                    .otherFieldLeft = 9, .otherFieldRise = 16, .otherFieldFont = 1.06f};
        }
        return {.imageFolder = "images/", .lineThickness = 2 * px, .bandHeight = 50, .icon = 40, .lineLeft = 100,
                .lineAboveBandBottom = 10, .placeholderLeft = 110, .placeholderTop = 15, .placeholderFont = 1.25f,
                .columnWidth = 90, .buttonHeight = 30, .listLeft = 100, .listBottomInset = 15, .rowHeight = 30,
                .rowTextDrop = 0, .iosFieldRise = 11, .otherFieldLeft = 100, .otherFieldRise = 9,
                .otherFieldFont = 1.12f};
    }
};

// The active scene's name is read once, here, so options_ keeps the scene that was active when
// this one was constructed.
P2_zutaten::P2_zutaten(App& app)
    : Scene("P2_zutaten"), app_(app),
      options_(addingSceneOptions("Zutat hinzufügen", app.scenes().activeSceneName())),
      tablet_(app.device().isTablet), px_(app.platform().contentArea().scale)
{
}

void P2_zutaten::onCreate()
{
    // The groups come first because buildSuggestionList fills the list from them. Group numbers
    // start at 1 but the array at 0, so group 1 lies in groups_[0].
    for (std::size_t g = 0; g < letterGroups.size(); ++g) {
        groups_[g] = readLetterGroup(app_.olvDataBase(), letterGroups[g]);
    }
    const ContentArea& area = app_.platform().contentArea();
    view().insert(colouredRect(area.width, area.height, white));
    buildHeader();
    buildLetterColumn();
    buildSuggestionList();
    // Goes in last, so that it lies over the letters and the list.
    buildDimLayer();
}

void P2_zutaten::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    // onWillExit drops the field, so a return to this scene finds none and gets a new one, along
    // with the resting look that createField restores.
    if (!field_) {
        createField();
    }
}

// P3_mengeeinheit reads the chosen title while it builds its page, so a page kept from an earlier
// choice would still show the old title. Unloading it here has it built anew for the next choice.
void P2_zutaten::onDidEnter() { app_.scenes().unloadScene("P3_mengeeinheit"); }

// Leaving by any way: the field goes, this scene's tweens stop (not those of the bar
// or the menu), and the bar's buttons are back.
void P2_zutaten::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    if (field_) {
        // The field comes from the platform's text input and is not inserted into view(), so it is
        // removed by hand. The reset tells onWillEnter that none is left.
        field_->remove();
        field_.reset();
    }
    editing_ = false;
    app_.loop().cancelTweens(owner());
    app_.chrome().showNavOverlayButton();
    app_.chrome().showNavBarBackButton();
}

void P2_zutaten::buildHeader()
{
    const DesignTokens& d = app_.design();
    const Layout l = Layout::of(tablet_, px_);
    const float width = app_.platform().contentArea().width;
    const float top = d.screenOffset.top;
    auto band = view().insert(colouredRect(width, l.bandHeight, DesignTokens::Orange20.color()));
    band->y = top;
    auto icon = view().insert(
        std::make_shared<Image>(std::string(l.imageFolder) + "icon_titel_addzutat.png", l.icon, l.icon));
    icon->tint = DesignTokens::Orange100dark10.color();
    icon->x = 10;
    icon->y = top + (l.bandHeight - l.icon) / 2;

    const float thickness = l.lineThickness;
    // The line ends 10 short of the right edge: a width of 320 on a phone gives 320 - 10 - 100 =
    // 210. The placeholder wraps at the same width but starts 10 further right, so its box ends at
    // the edge itself.
    const float lineWidth = width - 10 - l.lineLeft;
    const float lineTop = top + l.bandHeight - l.lineAboveBandBottom;
    auto line = view().insert(colouredRect(lineWidth, thickness, DesignTokens::Orange100dark20.color()));
    line->x = l.lineLeft;
    line->y = lineTop;
    auto tick = view().insert(colouredRect(thickness, 6, DesignTokens::Orange100dark20.color()));
    tick->x = l.lineLeft;
    tick->y = lineTop - 6;

    const float fontSize = d.fontSize.baseFont * l.placeholderFont;
    placeholder_ = view().insert(std::make_shared<Text>(app_.platform().textEngine(), placeholderText,
                                                        TextStyle{d.myFonts.sansRegular, fontSize}, lineWidth));
    placeholder_->color = DesignTokens::PlaceholderText;
    placeholder_->x = l.placeholderLeft;
    placeholder_->y = top + l.placeholderTop;

    // The field lies over the placeholder's box, moved so that its text stands where the placeholder's does.
    fieldSpec_ = TextFieldSpec{.x = placeholder_->x,
                               .y = placeholder_->y - l.iosFieldRise,
                               .width = lineWidth,
                               .height = 2.5f * fontSize,
                               .style = {d.myFonts.sansRegular, fontSize},
                               .color = black};
    if (!app_.device().isiOS) {
        // On a phone the left is 100 against the placeholder's 110; on a tablet it is 164 - 9 =
        // 155. The height stays the one computed from the unscaled font size.
        fieldSpec_.x = tablet_ ? placeholder_->x - l.otherFieldLeft : l.otherFieldLeft;
        fieldSpec_.y = placeholder_->y - l.otherFieldRise;
        fieldSpec_.style.size = fontSize * l.otherFieldFont;
    }
}

void P2_zutaten::buildLetterColumn()
{
    const DesignTokens& d = app_.design();
    const Layout l = Layout::of(tablet_, px_);
    const float top = d.screenOffset.top + l.bandHeight;
    const float height = d.layoutHeight - l.bandHeight;
    auto column = view().insert(colouredRect(l.columnWidth, height, DesignTokens::Orange20.color()));
    column->y = top;
    const float thickness = l.lineThickness;
    const auto separator = [&](float y) {
        auto rect = view().insert(colouredRect(l.columnWidth - 20, thickness, DesignTokens::Orange100dark20.color()));
        rect->alpha = 0.4f;
        rect->x = 10;
        rect->y = y;
        rect->isHitTestable = false;
    };
    // y runs down the column, with a line before the first button and one after each. On a phone
    // group g starts 20 + (g - 1) × 30 below the band, so group 3 stands at 80.
    float y = top + 20;
    separator(y);
    // Group numbers count from 1, hence letterGroups[g - 1]. The touch handlers copy g and so keep
    // their own group once the loop has moved on.
    for (std::size_t g = 1; g <= letterGroups.size(); ++g) {
        auto button = view().insert(std::make_shared<Group>());
        button->y = y;
        // Has to stay the button's first child, since letterFace finds it by position. It also
        // carries the touch handling, which is why the label over it is not hit-testable.
        auto face = button->insert(colouredRect(l.columnWidth, l.buttonHeight, white));
        face->alpha = g == currentGroup_ ? 1 : 0;
        auto label = button->insert(std::make_shared<Text>(app_.platform().textEngine(),
                                                           letterGroupLabel(letterGroups[g - 1]),
                                                           TextStyle{d.myFonts.sansBold, d.fontSize.baseFont}));
        label->color = DesignTokens::Orange100dark20.color();
        label->x = 20;
        label->y = (l.buttonHeight - label->height()) / 2;
        label->isHitTestable = false;
        letterButtons_.push_back(button);
        handOverTouch(face, app_.platform().touches(),
                      HandOverTouch{.handOverDistance = letterHandOverDistance,
                                    .beyond = BeyondDistance::letGo,
                                    .press = [this, g] { pressLetter(g); },
                                    .dragAway = [this, g] { dragAwayFromLetter(g); },
                                    .release = [this, g] { chooseLetterGroup(g); }});
        y += l.buttonHeight;
        separator(y);
    }
}

void P2_zutaten::buildSuggestionList()
{
    const DesignTokens& d = app_.design();
    const Layout l = Layout::of(tablet_, px_);
    const float width = app_.platform().contentArea().width;
    const float top = d.screenOffset.top + l.bandHeight;
    const float height = d.layoutHeight - l.bandHeight;
    // White behind the rows and wider than the list, so it also fills the 10 units left and right
    // of them.
    auto backdrop = view().insert(colouredRect(width - l.columnWidth, height, white));
    backdrop->x = l.columnWidth;
    backdrop->y = top;
    list_ = std::make_shared<TableView>(app_.loop(), app_.platform().touches(),
                                        TableViewOptions{.scroll = {.width = width - l.listLeft - 10,
                                                                    .height = height,
                                                                    .topInset = 20,
                                                                    .bottomInset = l.listBottomInset,
                                                                    .friction = 0.972f,
                                                                    .speedLimit = 2.0f},
                                                         .rowDelayMs = 0});
    list_->x = l.listLeft;
    list_->y = top;
    // Set before fillList inserts rows, since their titles and lines come from drawRow.
    list_->setRowRenderer([this](const TableRow& row) { drawRow(row); });
    // The highlight is found by position, as child 1 of the row's view, so drawRow must insert it
    // ahead of its other parts. owner() ties the row fades to this scene, so that onWillExit can
    // stop them too.
    tableRowTouch(*list_, app_.loop(), owner(),
                  TableRowTouch{.pressedAlpha = 1,
                                .highlightOf = [](std::size_t, const Group& row) { return row.children().at(1); },
                                .action = [this](std::size_t index) { chooseSuggestion(index); },
                                .pressFadeMs = rowPressFadeMs,
                                .scrollFadeMs = rowScrollFadeMs});
    view().insert(list_);
    fillList(currentGroup_, l.rowHeight + l.lineThickness);

    // Inserted after the list, so rows scrolled up to the band pass beneath the shadow.
    auto shadow = view().insert(std::make_shared<Image>("images/shadow_top_10.png", width - l.columnWidth, 3));
    shadow->x = l.columnWidth;
    shadow->y = top;
    shadow->alpha = 0.3f;
}

void P2_zutaten::buildDimLayer()
{
    const DesignTokens& d = app_.design();
    const Layout l = Layout::of(tablet_, px_);
    // The layer starts below the title band and so leaves the text field uncovered while it is
    // edited.
    dim_ = view().insert(colouredRect(app_.platform().contentArea().width, d.layoutHeight - l.bandHeight, black));
    dim_->y = d.screenOffset.top + l.bandHeight;
    dim_->alpha = 0;
    dim_->isHitTestable = false;
    // It holds a touch from the press and finishes editing when the touch ends or is cancelled.
    dim_->touchListener = [this](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) {
            app_.platform().touches().setFocus(dim_, e.id);
        } else if (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) {
            finishEditing();
        }
        return true;
    };
}

void P2_zutaten::createField()
{
    field_ = app_.platform().textInput().createField(fieldSpec_);
    field_->setListener([this](const TextFieldEvent& e) { onFieldEvent(e); });
    // From here on the look of an earlier visit is undone: a placeholder emptied by editing, and a
    // dim layer or list caught in mid-fade when onWillExit stopped the tweens.
    placeholder_->setText(placeholderText);
    dim_->alpha = 0;
    dim_->isHitTestable = false;
    list_->alpha = 1;
}

void P2_zutaten::onFieldEvent(const TextFieldEvent& event)
{
    switch (event.phase) {
    case TextFieldPhase::began: beginEditing(); break;
    case TextFieldPhase::changed: {
        // The filter gets the whole text, not the last key, so pasted text goes through it as
        // well. The field is written to just when the result differs, which leaves ordinary typing
        // undisturbed.
        const std::string kept = filterIngredientText(event.text);
        if (kept != event.text) {
            field_->setText(kept);
        }
        break;
    }
    case TextFieldPhase::ended:
        // The keyboard went without return: the buttons come back, the dim layer stays until tapped.
        app_.chrome().showNavOverlayButton();
        app_.chrome().showNavBarBackButton();
        break;
    case TextFieldPhase::submitted: {
        // Copied before finishEditing ends the editing. An empty text closes the editor and stays
        // on this scene.
        const std::string text = field_->text();
        finishEditing();
        if (!text.empty()) {
            submitText(text);
        }
        break;
    }
    }
}

void P2_zutaten::beginEditing()
{
    editing_ = true;
    // Takes touches at once, before the fade has ended, so that a quick tap closes the editor
    // instead of choosing a letter or a row.
    dim_->isHitTestable = true;
    fadeTo(dim_, dimAlpha, dimFadeMs);
    // The native field lies over this text, which would otherwise show behind what is typed.
    placeholder_->setText("");
    app_.chrome().hideNavOverlayButton();
    app_.chrome().hideNavBarBackButton();
}

void P2_zutaten::finishEditing()
{
    editing_ = false;
    if (field_) {
        field_->endEditing();
    }
    std::weak_ptr<Rect> weakDim = dim_;
    // The layer goes on taking touches until it has faded out, so a second tap within those 200 ms
    // does not reach the list. The weak pointer lets the callback do without the scene and without
    // keeping the layer alive.
    fadeTo(dim_, 0, dimFadeMs, [weakDim] {
        if (auto dim = weakDim.lock()) {
            dim->isHitTestable = false;
        }
    });
    // Text that was typed stays in the field when the dim layer closes the editor, and a
    // placeholder would then overlap it.
    if (!field_ || field_->text().empty()) {
        placeholder_->setText(placeholderText);
    }
    app_.chrome().showNavOverlayButton();
    app_.chrome().showNavBarBackButton();
}

void P2_zutaten::submitText(const std::string& text)
{
    const ChosenIngredient chosen = chooseTypedIngredient(app_.olvDataBase(), text);
    openPicker(chosen.ID, chosen.title);
}

// Lights the face at the press, before it is known whether the group will be chosen.
// chooseLetterGroup counts on this: it darkens the other faces but does not light the chosen one.
void P2_zutaten::pressLetter(std::size_t group) { fadeTo(letterFace(group), 1, letterPressMs); }

void P2_zutaten::dragAwayFromLetter(std::size_t group)
{
    // The current group's face stays lit, since it marks the group in use.
    if (group != currentGroup_) {
        fadeTo(letterFace(group), 0, letterPressMs);
    }
}

void P2_zutaten::chooseLetterGroup(std::size_t group)
{
    // Runs before the check for the current group, so a face still lit by another press goes dark
    // even when the group does not change. Faces already at alpha 0 need no tween.
    for (std::size_t g = 1; g <= letterButtons_.size(); ++g) {
        if (g != group && letterFace(g)->alpha != 0) {
            fadeTo(letterFace(g), 0, letterOthersFadeMs);
        }
    }
    if (group == currentGroup_) {
        return;
    }
    // Changes at once, while the old rows stay until the list has faded to 0.2. A tap in those 100
    // ms still goes by shown_, which matches the rows on screen; fillList then replaces both
    // together.
    currentGroup_ = group;
    const float rowHeight = Layout::of(tablet_, px_).rowHeight;
    fadeTo(list_, listFadedAlpha, listFadeOutMs, [this, group, rowHeight] {
        fillList(group, rowHeight);
        fadeTo(list_, 1, listFadeInMs);
    });
}

void P2_zutaten::fillList(std::size_t group, float rowHeight)
{
    // Set ahead of the rows, because drawRow takes their titles from it. It points into groups_
    // and copies nothing. Group 0 would wrap round to a huge index, for which at() throws, as it
    // does for a number past the last group.
    shown_ = &groups_.at(group - 1);
    list_->deleteAllRows();
    for (std::size_t i = 0; i < shown_->size(); ++i) {
        list_->insertRow(rowHeight, white);
    }
}

// On white: the highlight (hidden), the plural title, the arrow icon, the line along the
// top and, on the last row, one along the bottom.
void P2_zutaten::drawRow(const TableRow& row)
{
    // A row beyond the end of the group stays blank instead of reading past the vector.
    if (shown_ == nullptr || row.index >= shown_->size()) {
        return;
    }
    const DesignTokens& d = app_.design();
    const Layout l = Layout::of(tablet_, px_);
    // Inserted before the other parts, because the touch handling looks for it as child 1.
    auto highlight = row.view.insert(colouredRect(row.width, row.height, DesignTokens::Orange80.color()));
    highlight->isVisible = false;
    auto title = row.view.insert(std::make_shared<Text>(app_.platform().textEngine(), (*shown_)[row.index].title_pl,
                                                        TextStyle{d.myFonts.sansRegular, d.fontSize.baseFont}));
    title->color = black;
    title->alpha = 0.8f;
    title->x = 10;
    title->y = (row.height - title->height()) / 2 + l.rowTextDrop;
    auto icon = row.view.insert(std::make_shared<Image>("images/icon_list30_white.png", 15, 15));
    icon->tint = DesignTokens::Orange100dark20.color();
    icon->x = row.width - 15;
    icon->y = (row.height - 15) / 2;
    const float thickness = l.lineThickness;
    row.view.insert(colouredRect(row.width, thickness, DesignTokens::Orange100dark20.color()));
    // Neighbouring rows share the line at the lower one's top. The last row has none below it and
    // closes the list itself, so a group of one row gets both lines.
    if (row.index + 1 == shown_->size()) {
        auto bottom = row.view.insert(colouredRect(row.width, thickness, DesignTokens::Orange100dark20.color()));
        bottom->y = row.height - thickness;
    }
}

void P2_zutaten::chooseSuggestion(std::size_t index)
{
    if (shown_ == nullptr || index >= shown_->size()) {
        return;
    }
    const IngredientSuggestion& s = (*shown_)[index];
    // The plural title seen in the row is also the one the picker shows and stores.
    openPicker(s.uid, s.title_pl);
}

void P2_zutaten::openPicker(std::int64_t id, const std::string& title)
{
    NavigationState& state = app_.navigationState();
    // Written before the switch, because P3_mengeeinheit reads the title while it builds its page,
    // and passes both values to storeOwnEntry on confirming.
    state.addIngred.ID = id;
    state.addIngred.title = title;
    app_.scenes().switchToScene("P3_mengeeinheit", SceneTransition::slideForward, state.SceneTransitionTime);
}

void P2_zutaten::fadeTo(const DisplayObjectPtr& object, float alpha, double timeMs, std::function<void()> done)
{
    // owner() marks the tween as this scene's, which is what lets onWillExit cancel it.
    app_.loop().tween(object, {.timeMs = timeMs, .alpha = alpha, .onComplete = std::move(done)}, owner());
}

} // namespace olv

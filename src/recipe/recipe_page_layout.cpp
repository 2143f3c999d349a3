// The recipe page's layout, top to bottom: header band, chef box, ingredients,
// spices, steps, time, greeting, the two panels and the fresh band.
#include "recipe/recipe_page.h"

#include "recipe/recipe_page_text.h"
#include "shell/app.h"
#include "shell/links/web_address.h"
#include "shell/touch/fading_press.h"
#include "shell/touch/hand_over_touch.h"

#include <algorithm>

namespace olv {
namespace {

constexpr float blockGap = 20.0f;
constexpr float headingGap = 5.0f;
// The three distances are the handOverDistance of the touches: 40 for the header's toggles, 20 for
// rows that open the lexicon and 10 for the buttons of the portions and the panels.
constexpr float headerToggleDistance = 40.0f;
constexpr float lexiconRowDistance = 20.0f;
constexpr float buttonDistance = 10.0f;
constexpr double pressFadeMs = 200.0;
constexpr float arrowSize = 15.0f;
constexpr float circleSize = 50.0f;
// The whole spice row opens this one entry, whichever spices it lists.
constexpr int spiceLexiconID = 41;

// The sizes of each block, in content units, the same on every device.
constexpr struct HeaderSizes {
    float plannerRise = 10.0f; // the planner icon's top above the content start
    float heartOffAlpha = 0.5f;
    float freshIcon = 50.0f;
    float freshIconAlpha = 0.3f;
    float freshIconGap = 5.0f; // right of the category line
    float freshIconRise = 15.0f;
    float titleIconGap = 10.0f; // between the title's wrap width and the planner icon
    float titleGap = 5.0f;      // below the category line
    float descriptionGap = 10.0f;
    float sensorWidth = 60.0f;
    float plannerSensorHeight = 80.0f;
    float heartSensorHeight = 60.0f;
    float bandBelowDescription = 10.0f;
} headerSizes{};

// boxRise is added to the heading's font size: with a font of 14 the chef box begins 14 + 8 = 22
// units above the band's lower edge.
constexpr struct ChefSizes {
    float bandGrowth = 25.0f;
    float boxRise = 8.0f; // with the heading's font size, above the band's lower edge
    float icon = 50.0f;
    float textGap = 10.0f; // right of the icon, and the heading's top in the box
    float textRightSpace = 20.0f;
    float descriptionGap = 5.0f;
    float boxBottomPadding = 10.0f;
} chefSizes{};

constexpr struct IngredientSizes {
    float buttonShare = 0.38f; // of the layout width
    float buttonShrink = 10.0f; // tablets: from the heading's and the portions line's height
    float buttonDrop = 3.0f;
    float buttonAlpha = 0.8f;
    float labelLift = 1.0f;
    float listGap = 10.0f; // below the portions line
    float rowTextSpace = 20.0f;
    float spiceTextSpace = 40.0f;
    float stepGapFactor = 0.5f; // of the base font, between two steps
} ingredientSizes{};

constexpr struct PanelSizes {
    float dividerHeight = 2.0f; // between the two panels
    float headingTop = 15.0f;
    float rowGap = 15.0f; // below the heading
    float columnGap = 10.0f;
    // The two shares add up to 1, so toggle, gap and link fill the layout width exactly. At a
    // width of 310 they are 165, 10 and 135. Change one share and the other has to follow.
    float toggleShare = 0.55f; // of the layout width less the column gap
    float linkShare = 0.45f;
    float pressedLookInset = 20.0f;
    float circleShift = 10.0f; // left of the left padding
    float labelGap = 5.0f;     // right of the circle; also around the link's arrow
    float pressedAlpha = 0.3f;
    float linkAlpha = 0.8f;
    float linkIndent = 10.0f;
    float bottomPadding = 20.0f;
} panelSizes{};

constexpr struct FreshBandSizes {
    float icon = 20.0f;
    float iconAlpha = 0.4f;
    float padding = 10.0f; // above and below, and between the icon and the text
    float textRightSpace = 30.0f;
    float textAlpha = 0.9f;
} freshBandSizes{};

constexpr struct ListRowSizes {
    float restAlpha = 0.5f;
    float growShare = 0.75f; // of the row height: a taller text makes the row grow
    float grownPadding = 12.0f;
    float textIndent = 10.0f;
    float arrowInset = 5.0f;
} listRowSizes{};

const std::string freshBandText = "Dieses Rezept ist mit dem letzten Update hinzugekommen.";

// The separator depends on the text gathered so far, not on the index. "Salz" and "Zimt" with ", "
// become "Salz, Zimt", an empty first part leaves no separator in front, and an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

// A pressed look that fades between two opacities.
FadingPress fadeBetween(float rest, float pressed, float distance)
{
    // Callers pass as `rest` the alpha the object already has from its layout, so that a press
    // ends at the look it started from. Change the two together.
    return FadingPress{.handOverDistance = distance, .pressedAlpha = pressed, .restAlpha = rest, .fadeMs = pressFadeMs};
}

// Reads the object's height at the time of the call, so text, wrap width and line limit have to be
// set before. An object 20 high in a row of 50 at top 100 lands at 115; one taller than the row
// sticks out equally above and below.
void centreVertically(DisplayObject& object, float top, float height)
{
    object.y = top + (height - object.height()) / 2.0f;
}

} // namespace

// Lays out the band behind the title and returns its lower edge. The band is added first with
// height 0 and gets its size at the end, when the texts have been measured. content_.recipe must
// hold a recipe. headerBand_ is kept as a member because layOutChef makes it longer afterwards.
float RecipePage::layOutHeader()
{
    const DesignTokens& d = app_.design();
    const float screenWidth = app_.platform().contentArea().width;
    const RecipePageRow& recipe = *content_.recipe;
    const std::string& folder = layout_.imageFolder;
    const float plannerWidth = layout_.plannerIconWidth;
    const float plannerHeight = layout_.plannerIconHeight;
    const float heartSize = layout_.heartSize;
    const float contentStart = d.scrollerLayout.ContentStart;
    const float plannerTop = contentStart - headerSizes.plannerRise;
    // The heart stands directly below the planner icon. With a content start of 100 and a planner
    // icon 50 high, the planner begins at 90 and the heart at 140.
    const float heartTop = plannerTop + plannerHeight;

    headerBand_ = addRect(0, d.scrollerLayout.LayoutStart, screenWidth, 0, DesignTokens::Green100.color());

    // The anchor is the right edge, so x = screenWidth puts icons of different widths flush with
    // the screen's edge.
    auto icon = [&](const std::string& file, float w, float h, float top) {
        auto image = addImage(folder + file, w, h);
        image->anchorX = 1.0f;
        image->x = screenWidth;
        image->y = top;
        return image;
    };
    // The off and on images of a toggle lie on the same spot. showPlannerState and
    // showFavoriteState at the end of this method leave one of each pair visible.
    headerPlanner_.off = icon("icon_rezept_titel_planer1.png", plannerWidth, plannerHeight, plannerTop);
    headerPlanner_.on = icon("icon_rezept_titel_planer2.png", plannerWidth, plannerHeight, plannerTop);
    headerHeart_.off = icon("icon_rezept_titel_merken2.png", heartSize, heartSize, heartTop);
    headerHeart_.off->alpha = headerSizes.heartOffAlpha;
    headerHeart_.off->tint = DesignTokens::DarkGreen100.color();
    headerHeart_.on = icon("icon_rezept_titel_merken4.png", heartSize, heartSize, heartTop);

    // The column is read as text, and a NULL arrives as "". Anything but "1" counts as not fresh.
    const bool fresh = recipe.fresh == "1";
    auto category = addText(categoryLineText(recipe.category, recipe.category2, fresh), d.myFonts.sansBold,
                            d.fontSize.recipeCatTitle, DesignTokens::DarkGreen100dark20.color());
    category->x = d.screenPadding.left;
    category->y = contentStart;
    if (fresh) {
        auto freshIcon = addImage("images/icon_fresh_darkgreen_200.png", headerSizes.freshIcon, headerSizes.freshIcon);
        freshIcon->alpha = headerSizes.freshIconAlpha;
        // The icon follows the measured width of the category line, so it has to be placed after
        // that text exists.
        freshIcon->x = category->x + category->width() + headerSizes.freshIconGap;
        freshIcon->y = contentStart - headerSizes.freshIconRise;
    }

    // The title runs beside the planner icon, so its wrap width leaves out that icon and a gap of
    // 10.
    auto title = addText(recipe.title, d.myFonts.serifRegular, d.fontSize.screenTitle, white,
                         d.layoutWidth - plannerWidth - headerSizes.titleIconGap);
    title->x = d.screenPadding.left;
    title->y = bottomOf(*category) + headerSizes.titleGap;

    auto description = addText(recipe.description, d.myFonts.sansItalic, d.fontSize.recipeCatTitle, white,
                               d.layoutWidth - heartSize);
    description->x = d.screenPadding.left;
    // The description begins below the planner icon even after a short title, which is why its
    // wrap width has to spare the heart alone. If the planner icon ends at 140, a title ending at
    // 130 puts the description at 150, and a title ending at 170 puts it at 180.
    description->y = std::max(bottomOf(*title), plannerTop + plannerHeight) + headerSizes.descriptionGap;

    // The touch areas are the same on tablets, so they cover the larger icons' upper right part.
    auto area = [&](float height, float top, void (RecipePage::*action)()) {
        // An invisible rectangle takes the touches in place of the icons. It covers both images of
        // a pair, so the same area works whichever of them is showing.
        auto sensor = addRect(screenWidth, top, headerSizes.sensorWidth, height, white);
        sensor->anchorX = 1.0f;
        sensor->alpha = 0.0f;
        handOverTouch(sensor, app_.platform().touches(),
                      {.handOverDistance = headerToggleDistance, .release = [this, action] { (this->*action)(); }});
    };
    area(headerSizes.plannerSensorHeight, plannerTop, &RecipePage::togglePlanner);
    area(headerSizes.heartSensorHeight, heartTop, &RecipePage::toggleFavorite);

    // The band reaches at least to the heart's lower edge, so a short description does not cut the
    // icon off. Its height is counted from LayoutStart, where the rectangle begins, not from
    // ContentStart.
    const float bandEnd = std::max(bottomOf(*description) + headerSizes.bandBelowDescription, heartTop + heartSize);
    headerBand_->setSize(screenWidth, bandEnd - d.scrollerLayout.LayoutStart);
    // Both calls need the header images created above. They also address the panels' images and
    // labels, and showToggle skips those that are still null.
    showPlannerState();
    showFavoriteState();
    return bandEnd;
}

// The band grows by 25 units; the box begins above its new lower edge.
float RecipePage::layOutChef(float bandBottom)
{
    const DesignTokens& d = app_.design();
    const float screenWidth = app_.platform().contentArea().width;
    // The caller has to make sure there is a chef: content_.chef stays empty for a recipe with
    // mentor 0 or without a matching mentor row. headerBand_ must exist too, so layOutHeader comes
    // first.
    const ChefRow& mentor = *content_.chef;
    bandBottom += chefSizes.bandGrowth;
    headerBand_->setSize(screenWidth, bandBottom - d.scrollerLayout.LayoutStart);

    // A band that ended at 300 now ends at 325. With a heading font of 14 the box starts at 325 -
    // 22 = 303 and so overlaps the band's lower end.
    const float boxTop = bandBottom - (d.fontSize.recipeMentorTitle + chefSizes.boxRise);
    const float boxWidth = screenWidth - d.screenPadding.left2 - d.screenPadding.right2;
    auto box = addRect(d.screenPadding.left2, boxTop, boxWidth, 0, DesignTokens::Green100dark40.color());
    auto icon = addImage("images/icon_rezept_kochpate.png", chefSizes.icon, chefSizes.icon);
    icon->x = box->x;
    icon->y = boxTop;

    const float textX = box->x + icon->width() + chefSizes.textGap;
    // The text starts 60 units into the box, after the icon and its gap, and its width is the box
    // less 70. That leaves 10 units free on the right: in a box of 300 the text runs from 60 to
    // 290.
    const float textWrap = boxWidth - icon->width() - chefSizes.textRightSpace;
    auto heading = addText("KOCHPATE", d.myFonts.sansBold, d.fontSize.recipeMentorTitle,
                           DesignTokens::Green100.color(), textWrap);
    heading->x = textX;
    heading->y = boxTop + chefSizes.textGap;
    auto name = addText(mentor.firstname + " " + mentor.lastname, d.myFonts.sansBold, d.fontSize.recipeMentorName,
                        white, textWrap);
    name->x = textX;
    name->y = bottomOf(*heading);
    auto description = addText(mentor.description, d.myFonts.sansRegular, d.fontSize.recipeMentorDescr, white,
                               d.layoutWidth);
    description->x = d.screenPadding.left;
    // The description spans the layout width, so it has to clear the icon as well as the name.
    // With a one-line name the icon is usually the lower of the two.
    description->y = std::max(bottomOf(*icon), bottomOf(*name)) + chefSizes.descriptionGap;

    const float boxEnd = bottomOf(*description) + chefSizes.boxBottomPadding;
    box->setSize(boxWidth, boxEnd - boxTop);
    return boxEnd;
}

// Lays out heading, portions line, button and one row for each ingredient, and returns the last
// row's lower edge without a gap after it. Without ingredients that is the list's start, 10 units
// below the portions line. portionsLine_ and ingredientLabels_ are kept so that a new number of
// portions can rewrite the texts without a new layout.
float RecipePage::layOutIngredients(float top)
{
    const DesignTokens& d = app_.design();
    const Color green = DesignTokens::Green100.color();
    auto heading = addText("ZUTATEN", d.myFonts.sansBold, d.fontSize.title2, green);
    heading->x = d.screenPadding.left;
    heading->y = top;
    portionsLine_ = addText(portionsLineText(content_.recipe->portions), d.myFonts.sansRegular, d.fontSize.baseFont,
                            green);
    portionsLine_->x = d.screenPadding.left;
    portionsLine_->y = bottomOf(*heading);

    const float buttonWidth = ingredientSizes.buttonShare * d.layoutWidth;
    // A height given by the layout wins. Otherwise the button takes the height of the two lines
    // beside it less 10: a heading of 24 and a portions line of 18 give 32.
    const float buttonHeight = layout_.portionsButtonHeight.value_or(heading->height() + portionsLine_->height() -
                                                                     ingredientSizes.buttonShrink);
    // The button's right edge is the right edge of the layout width, whatever its own width.
    auto button = addRect(d.screenPadding.left + d.layoutWidth - buttonWidth, top + ingredientSizes.buttonDrop,
                          buttonWidth, buttonHeight, white);
    button->gradient = DesignTokens::buttonGreen80gradient.gradient();
    button->strokeWidth = d.buttonHeight.smallButtonStroke;
    button->stroke = DesignTokens::buttonGreen80stroke.color();
    button->alpha = ingredientSizes.buttonAlpha;
    auto label = addText("ANPASSEN", d.myFonts.sansBold, d.fontSize.bigButtonText, white);
    label->x = button->x + (buttonWidth - label->width()) / 2.0f;
    label->y = button->y + (buttonHeight - label->height()) / 2.0f - ingredientSizes.labelLift;
    // The tap just opens the picker, and does nothing while picker_ is null. The new number
    // arrives through choosePortions, which stores it and then rewrites the lines built here.
    fadingPressTouch(button, app_.platform().touches(), app_.loop(), owner(),
                     fadeBetween(ingredientSizes.buttonAlpha, 1.0f, buttonDistance), [this] { openPortionsPicker(); });

    const float rowGap = layout_.ingredientRowGap;
    float y = bottomOf(*portionsLine_) + ingredientSizes.listGap;
    float bottom = y;
    for (const IngredientLineRow& line : content_.ingredients) {
        // An ingredient without a lexicon ID gets a plain row, with neither arrow nor touch.
        const std::optional<std::int64_t> lexID = lexiconLinkID(line.lexid);
        TextPtr text;
        // The row is built around a placeholder, and refreshIngredientLines puts in the real text
        // with the amount. `grows` is false, so the row keeps its fixed height and the later text
        // moves nothing below it.
        auto row = addListRow(y, "Zutat noch leer", d.layoutWidth - ingredientSizes.rowTextSpace, lexID.has_value(),
                              false, &text);
        if (lexID) {
            linkToLexicon(row, *lexID, line.title_pl);
        }
        // refreshIngredientLines pairs labels and ingredients by index. One label must be added
        // for each ingredient, in the same order, and the list has to be empty when the layout
        // starts.
        ingredientLabels_.push_back(text);
        bottom = bottomOf(*row);
        y = bottom + rowGap;
    }
    return bottom;
}

// The next block's top: 20 units below the spice row, or `top` itself without spices.
float RecipePage::layOutSpices(float top)
{
    // Without spices the heading is left out too. The gap to the next block is part of the result
    // here, unlike in layOutIngredients and layOutSteps, so the caller must not add it again.
    if (content_.spices.empty()) {
        return top;
    }
    const DesignTokens& d = app_.design();
    auto heading = addText("GEWÜRZE", d.myFonts.sansBold, d.fontSize.title2, DesignTokens::Green100.color());
    heading->x = d.screenPadding.left;
    heading->y = top;
    // The spice text is final at this point, so the row may grow with it and no label is asked
    // for.
    auto row = addListRow(bottomOf(*heading) + headingGap, joined(content_.spices, ", "),
                          d.layoutWidth - ingredientSizes.spiceTextSpace, true, true, nullptr);
    linkToLexicon(row, spiceLexiconID, "Gewürze");
    return bottomOf(*row) + blockGap;
}

// Numbers the steps by their position in content_.steps, starting at 1, and returns the last
// step's lower edge. Without steps the result is the heading's lower edge, without the gap below
// it.
float RecipePage::layOutSteps(float top)
{
    const DesignTokens& d = app_.design();
    auto heading = addText("ZUBEREITUNG", d.myFonts.sansBold, d.fontSize.title2, DesignTokens::Green100.color());
    heading->x = d.screenPadding.left;
    heading->y = top;
    float y = bottomOf(*heading) + headingGap;
    float bottom = bottomOf(*heading);
    for (std::size_t i = 0; i < content_.steps.size(); ++i) {
        const std::size_t number = i + 1;
        auto numberText = addText(std::to_string(number) + ".", d.myFonts.sansRegular, d.fontSize.baseFont,
                                  DesignTokens::Green100.color());
        numberText->x = d.screenPadding.left;
        numberText->y = y;
        // Number and text are two objects because their colours differ, and they share the same x
        // and y. stepLineText gets the number so that the line can leave room for it at its start.
        auto text = addText(stepLineText(number, content_.steps[i]), d.myFonts.sansRegular, d.fontSize.baseFont,
                            black, d.layoutWidth);
        text->x = d.screenPadding.left;
        text->y = y;
        bottom = bottomOf(*text);
        // The gap follows the font: a base font of 16 puts 8 units between two steps.
        y = bottom + ingredientSizes.stepGapFactor * d.fontSize.baseFont;
    }
    return bottom;
}

// Stacks headings and lines with two helpers. `block` returns the y where the text below its
// heading starts, `line` returns its own lower edge, and each result is the next call's position.
// The last two lines therefore follow each other without a gap.
float RecipePage::layOutTimeAndGreeting(float top)
{
    const DesignTokens& d = app_.design();
    const Color green = DesignTokens::Green100.color();
    auto block = [&](const std::string& heading, float at) {
        auto text = addText(heading, d.myFonts.sansBold, d.fontSize.title2, green);
        text->x = d.screenPadding.left;
        text->y = at;
        return bottomOf(*text) + headingGap;
    };
    auto line = [&](const std::string& text, Color color, float at) {
        auto label = addText(text, d.myFonts.sansRegular, d.fontSize.baseFont, color, d.layoutWidth);
        label->x = d.screenPadding.left;
        label->y = at;
        return bottomOf(*label);
    };
    const float timeBottom = line(content_.recipe->time + " Minuten", black, block("ZUBEREITUNGSZEIT", top));
    const float greetingTop = block("GUTEN APPETIT!", timeBottom + blockGap);
    const float firstLine = line("Weitere Rezepte finden sich unter", green, greetingTop);
    return line(webHost(app_.settings().initiativeHomeUrl), green, firstLine);
}

// Builds both panels with the same method; the member function pointers decide what a tap does.
// The planner panel starts below the divider, so a first panel ending at 1000 puts the divider at
// 1000 and the second panel at 1002.
float RecipePage::layOutPanels(float top)
{
    const float favoritesEnd = layOutTogglePanel(top, "MERKEN", "merkliste", "zur Merkliste", panelFavorite_,
                                                 &RecipePage::toggleFavorite, &RecipePage::openFavorites);
    addRect(0, favoritesEnd, app_.platform().contentArea().width, panelSizes.dividerHeight,
            DesignTokens::Green60.color());
    const float plannerEnd = layOutTogglePanel(favoritesEnd + panelSizes.dividerHeight, "PLANEN", "planer",
                                               "zur Planerliste", panelPlanner_, &RecipePage::togglePlanner,
                                               &RecipePage::openPlanner);
    // The same state shows in the header and in the panels. The new images both start out visible
    // and the labels hold a fixed text, so the state has to be applied once both panels exist.
    showPlannerState();
    showFavoriteState();
    return plannerEnd;
}

// Lays out one panel, with the toggle in the left column and the link in the right, and returns
// its lower edge. `look` receives the two circles and the label, which showToggle switches from
// then on. The ground is added first and gets its height at the end.
float RecipePage::layOutTogglePanel(float top, const std::string& title, const std::string& imageStem,
                                    const std::string& linkLabel, ToggleLook& look, void (RecipePage::*toggle)(),
                                    void (RecipePage::*link)())
{
    const DesignTokens& d = app_.design();
    const float screenWidth = app_.platform().contentArea().width;
    auto ground = addRect(0, top, screenWidth, 0, DesignTokens::Green100.color());
    auto heading = addText(title, d.myFonts.sansBold, d.fontSize.title2, white);
    heading->x = d.screenPadding.left;
    heading->y = top + panelSizes.headingTop;

    const float rowTop = bottomOf(*heading) + panelSizes.rowGap;
    const float rowHeight = d.buttonHeight.bigButton;
    // With a left padding of 20 and a layout width of 310, the toggle ends at 20 + 165 = 185. The
    // link starts at 195 and is 135 wide, so it ends at 330, the right edge of the layout width.
    const float leftEnd = d.screenPadding.left + panelSizes.toggleShare * (d.layoutWidth - panelSizes.columnGap);
    const float rightX = leftEnd + panelSizes.columnGap;
    const float rightWidth = panelSizes.linkShare * (d.layoutWidth - panelSizes.columnGap);

    // Invisible until a press. It starts 20 units right of the padding while the circle reaches
    // from 10 left to 40 right of it, so its left edge lies within the circle.
    auto pressedLook = addRect(d.screenPadding.left + panelSizes.pressedLookInset, rowTop,
                               leftEnd - d.screenPadding.left - panelSizes.pressedLookInset, rowHeight,
                               DesignTokens::DarkGreen100.color());
    pressedLook->alpha = 0.0f;
    auto circle = [&](const std::string& number) {
        auto image = addImage("images/icon_rezept_fuss_kreis_" + imageStem + number + ".png", circleSize, circleSize);
        image->x = d.screenPadding.left - panelSizes.circleShift;
        centreVertically(*image, rowTop, rowHeight);
        return image;
    };
    look.off = circle("1");
    look.on = circle("2");
    const float labelX = look.off->x + circleSize + panelSizes.labelGap;
    // The text is just a starting value for measuring and centring. showToggle replaces it with
    // the one that fits the state.
    look.label = addText("HINZUFÜGEN", d.myFonts.sansBold, d.fontSize.bigButtonText, white, leftEnd - labelX);
    look.label->x = labelX;
    centreVertically(*look.label, rowTop, rowHeight);
    // The circle sticks out to the left of the pressed look, and one of its two images is hidden
    // at any time. All three objects therefore take the touch, and all fade the same pressedLook.
    // The conversions give the list one element type.
    for (const DisplayObjectPtr& sensor : {DisplayObjectPtr(look.off), DisplayObjectPtr(look.on),
                                           DisplayObjectPtr(pressedLook)}) {
        fadingPressTouch(sensor, pressedLook, app_.platform().touches(), app_.loop(), owner(),
                         fadeBetween(0.0f, panelSizes.pressedAlpha, buttonDistance),
                         [this, toggle] { (this->*toggle)(); });
    }

    // Here the rectangle takes the touch and shows the press itself, so no separate pressed look
    // is needed.
    auto linkRect = addRect(rightX, rowTop, rightWidth, rowHeight, DesignTokens::DarkGreen100.color());
    linkRect->alpha = panelSizes.linkAlpha;
    auto arrow = addImage("images/icon_list30_white.png", arrowSize, arrowSize);
    arrow->x = rightX + rightWidth - panelSizes.labelGap - arrowSize;
    centreVertically(*arrow, rowTop, rowHeight);
    // One line that ends before the arrow; where the button is too narrow, in "...".
    const float linkX = rightX + panelSizes.linkIndent;
    auto linkText =
        addText(linkLabel, d.myFonts.sansBold, d.fontSize.bigButtonText, white, arrow->x - panelSizes.labelGap - linkX);
    // The line limit can change the text's height, so it has to be set before the text is centred.
    linkText->setMaxLines(1);
    linkText->x = linkX;
    centreVertically(*linkText, rowTop, rowHeight);
    fadingPressTouch(linkRect, app_.platform().touches(), app_.loop(), owner(),
                     fadeBetween(panelSizes.linkAlpha, 1.0f, buttonDistance), [this, link] { (this->*link)(); });

    const float panelEnd = rowTop + rowHeight + panelSizes.bottomPadding;
    ground->setSize(screenWidth, panelEnd - top);
    return panelEnd;
}

// A band across the whole screen with an icon and a note, returning its lower edge. It does not
// look at the recipe's fresh field itself, so that decision lies with the caller.
float RecipePage::layOutFreshBand(float top)
{
    const DesignTokens& d = app_.design();
    const Color textColor = DesignTokens::Green100dark20.color();
    auto band = addRect(0, top, app_.platform().contentArea().width, 0, DesignTokens::Green60.color());
    auto icon = addImage("images/icon_fresh_darkgreen_200.png", freshBandSizes.icon, freshBandSizes.icon);
    icon->tint = textColor;
    icon->alpha = freshBandSizes.iconAlpha;
    icon->x = d.screenPadding.left;
    icon->y = top + freshBandSizes.padding;
    // The 30 units taken off the wrap width are the icon's 20 and the gap of 10 in front of the
    // text. The text thus ends at the right edge of the layout width; change those sizes together.
    auto text = addText(freshBandText, d.myFonts.sansRegular, d.fontSize.baseFont, textColor,
                        d.layoutWidth - freshBandSizes.textRightSpace);
    text->alpha = freshBandSizes.textAlpha;
    text->x = icon->x + icon->width() + freshBandSizes.padding;
    text->y = top + freshBandSizes.padding;
    // The taller of text and icon decides, so a single line of small text does not leave the icon
    // hanging out of the band.
    const float end = std::max(bottomOf(*text), bottomOf(*icon)) + freshBandSizes.padding;
    band->setSize(band->width(), end - top);
    return end;
}

// A Green40 row with its text centred vertically and, for a link, the arrow. A row
// that `grows` takes the text's height plus 12 once the text is taller than 0.75
// rows.
RectPtr RecipePage::addListRow(float top, const std::string& text, float textWrap, bool arrow, bool grows,
                               TextPtr* label)
{
    const DesignTokens& d = app_.design();
    const float listButton = d.buttonHeight.listButton;
    auto row = addRect(d.screenPadding.left, top, d.layoutWidth, listButton, DesignTokens::Green40.color());
    row->alpha = listRowSizes.restAlpha;
    auto textObject = addText(text, d.myFonts.sansRegular, d.fontSize.baseFont, black, textWrap);
    // With a list button of 40 the limit is 30: a text 28 high keeps the row at 40, and one 50
    // high makes it 62. The row must have its final height before text and arrow are centred in
    // it.
    if (grows && textObject->height() > listRowSizes.growShare * listButton) {
        row->setSize(d.layoutWidth, textObject->height() + listRowSizes.grownPadding);
    }
    textObject->x = row->x + listRowSizes.textIndent;
    centreVertically(*textObject, top, row->height());
    if (arrow) {
        auto image = addImage("images/icon_list30_white.png", arrowSize, arrowSize);
        image->tint = DesignTokens::Green100.color();
        image->x = row->x + d.layoutWidth - listRowSizes.arrowInset - arrowSize;
        centreVertically(*image, top, row->height());
    }
    // Callers that change the text later pass a pointer and get the text object; the others pass
    // nullptr.
    if (label != nullptr) {
        *label = textObject;
    }
    return row;
}

// Makes an existing row open the lexicon. ID and title are captured by value because the tap comes
// long after the caller's variables are gone. The rest opacity is the one addListRow gave the row.
void RecipePage::linkToLexicon(const RectPtr& row, std::int64_t lexID, const std::string& title)
{
    fadingPressTouch(row, app_.platform().touches(), app_.loop(), owner(),
                     fadeBetween(listRowSizes.restAlpha, 1.0f, lexiconRowDistance),
                     [this, lexID, title] { openLexicon(lexID, title); });
}

} // namespace olv

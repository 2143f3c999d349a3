/*
 * Gathers the texts of one entry and lays them out from top to bottom: a header band with title
 * and covered foods, storage lines, shelf-life lines and a white tip box. EntryLayout keeps a
 * running position p, which a placed text moves to its own bottom and gaps push further down.
 * Shapes that lie behind texts are inserted first with height 0 and sized once p shows where the
 * texts end. At the end the scroller is moved on by the distance covered.
 */
#include "knowledge/lexicon_entry_page.h"

#include "knowledge/page_parts.h"
#include "platform/display/image.h"

#include <algorithm>

namespace olv {
namespace {

constexpr float titleAboveP = 5.0f;
constexpr float belowHeaderText = 10.0f;
constexpr float bandBelowText = 5.0f;
constexpr float belowBand = 20.0f;
constexpr float belowHeading = 5.0f;
constexpr float beforeShelfLife = 10.0f;
constexpr float beforeTipBox = 20.0f;
constexpr float tipBoxPadding = 10.0f;
constexpr float belowPage = 40.0f;
// Makes room for the icon in the first line of a phone text; wrapped lines run from the left
// margin.
constexpr std::string_view phoneIconBlanks = "     ";

struct LineIcon {
    float size;
    float left; // left of the left margin
    float drop; // below the line's top
    float textIndent;
};

// Measured from the left margin, a tablet icon reaches from -4 to 16 and the text starts at 25,
// wrapped lines too; a phone icon reaches from -3 to 12 and the text starts at 0, led by blanks.
constexpr LineIcon lineIconOf(LexiconLineForm form)
{
    return form == LexiconLineForm::tablet ? LineIcon{.size = 20.0f, .left = 4.0f, .drop = 0.0f, .textIndent = 25.0f}
                                           : LineIcon{.size = 15.0f, .left = 3.0f, .drop = 1.0f, .textIndent = 0.0f};
}

// Lays out the page top-down at a running position.
class EntryLayout {
public:
    // Keeps references, even to the shared pointer, so page, design and engine must outlive the
    // layout.
    EntryLayout(PageScroller& page, const DesignTokens& design, const std::shared_ptr<const TextEngine>& engine)
        : page_(page), design_(design), engine_(engine), p_(design.scrollerLayout.ContentStart)
    {
    }

    float p() const { return p_; }
    void skip(float gap) { p_ += gap; }

    // A text at the running position; returns it, and p is left at its bottom.
    TextPtr text(std::string text, const std::string& font, Color color, float left, float width, float top)
    {
        auto t = page_.content().insert(pageText(engine_, std::move(text), font, design_.fontSize.baseFont, color,
                                                 width));
        t->x = left;
        t->y = top;
        p_ = bottomOf(*t);
        return t;
    }

    void heading(const char* title, Color color)
    {
        text(title, design_.myFonts.sansBold, color, design_.screenPadding.left, design_.layoutWidth, p_);
        p_ += belowHeading;
    }

    void markedLines(const std::vector<const LexiconDetailInfo*>& lines, LexiconLineForm form)
    {
        const LineIcon icon = lineIconOf(form);
        const float left = design_.screenPadding.left;
        for (const LexiconDetailInfo* line : lines) {
            // Kept because text() moves p_, while icon and text are both placed from this top.
            const float top = p_;
            // Both caution marks share the warning icon.
            auto image = page_.content().insert(std::make_shared<Image>(
                line->mark == markRecommended ? "images/icon_lexdetail_ok.png" : "images/icon_lexdetail_achtung.png",
                icon.size, icon.size));
            image->x = left - icon.left;
            image->y = top + icon.drop;
            const std::string shown =
                form == LexiconLineForm::phone ? std::string(phoneIconBlanks) + line->infoText : line->infoText;
            // The width loses what the indent takes, so the right edge is the same in both forms.
            text(shown, design_.myFonts.sansRegular, black, left + icon.textIndent,
                 design_.layoutWidth - icon.textIndent, top);
            p_ += design_.fontSize.baseFont / 2.0f;
        }
    }

    void tipLines(const std::vector<const LexiconDetailInfo*>& lines)
    {
        for (const LexiconDetailInfo* line : lines) {
            text(line->infoText, design_.myFonts.sansRegular, DesignTokens::DarkGreen100.color(),
                 design_.screenPadding.left, design_.layoutWidth, p_);
            p_ += design_.fontSize.baseFont / 2.0f;
        }
    }

private:
    PageScroller& page_;
    const DesignTokens& design_;
    const std::shared_ptr<const TextEngine>& engine_;
    float p_;
};

} // namespace

// The three sections hold pointers into lines, not copies, so lines must outlive the returned
// page.
LexiconEntryPage lexiconEntryPage(const LexiconDetailTitle& entry, const std::vector<LexiconDetailInfo>& lines,
                                  std::string includesLine, LexiconLineForm lineForm)
{
    return {.title = entry.entryTitle,
            .includesLine = std::move(includesLine),
            .storage = lexiconLines(lines, entry.contentID, LexiconSection::storage),
            .shelfLife = lexiconLines(lines, entry.contentID, LexiconSection::shelfLife),
            .tips = lexiconLines(lines, entry.contentID, LexiconSection::tip),
            .lineForm = lineForm};
}

PageScrollerSpec lexiconPageFrame(ScrollView::Listener listener)
{
    return {.background = DesignTokens::Green20.color(),
            .topArea = DesignTokens::Green100.color(),
            .bottomFiller = DesignTokens::Green20.color(),
            .listener = std::move(listener)};
}

void layOutLexiconEntryPage(PageScroller& page, const DesignTokens& design,
                            const std::shared_ptr<const TextEngine>& engine, float contentWidth,
                            const LexiconEntryPage& entry)
{
    EntryLayout layout(page, design, engine);
    const float left = design.screenPadding.left;
    const float layoutStart = design.scrollerLayout.LayoutStart;

    // The header band behind the title and the foods it covers; its height follows them.
    auto band = page.content().insert(pageRect(contentWidth, 0.0f, DesignTokens::Green100.color()));
    band->y = layoutStart;
    auto title = page.content().insert(pageText(engine, entry.title, design.myFonts.serifRegular,
                                                design.fontSize.screenTitle, white, design.layoutWidth));
    title->x = left;
    title->y = layout.p() - titleAboveP;
    // Moves p to 10 below the title, as the old p cancels out. The title needs its own font size
    // and so isn't placed by text(), which would have moved p itself.
    layout.skip(bottomOf(*title) + belowHeaderText - layout.p());
    if (!entry.includesLine.empty()) {
        layout.text(entry.includesLine, design.myFonts.sansRegular, white, left, design.layoutWidth, layout.p());
        layout.skip(belowHeaderText);
    }
    // p already stands 10 below the last header text, so the band ends 15 below that text and the
    // next heading starts 20 below the band.
    band->setSize(contentWidth, layout.p() + bandBelowText - layoutStart);
    layout.skip(bandBelowText + belowBand);

    const Color headingColor = DesignTokens::DarkGreen100dark20.color();
    layout.heading("GUT LAGERN", headingColor);
    layout.markedLines(entry.storage, entry.lineForm);
    layout.skip(beforeShelfLife);
    layout.heading("HALTBARKEIT", headingColor);
    layout.markedLines(entry.shelfLife, entry.lineForm);
    layout.skip(beforeTipBox);

    auto box = page.content().insert(
        pageRect(contentWidth - design.screenPadding.left2 - design.screenPadding.right2, 0.0f, white));
    box->x = design.screenPadding.left2;
    box->y = layout.p();
    layout.skip(tipBoxPadding);
    layout.heading("TIPP", DesignTokens::DarkGreen100.color());
    layout.tipLines(entry.tips);
    layout.skip(tipBoxPadding);
    // The box ends 10 plus half a base font size below the last tip, since tipLines leaves its gap
    // after the last line too.
    box->setSize(box->width(), layout.p() - box->y);

    layout.skip(belowPage);
    // The layout kept a position of its own, so the scroller is given the difference to its y
    // before the page is finished.
    page.advance(layout.p() - page.y());
    page.finish();
}

} // namespace olv

#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/loop/owner.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

class App;

enum class InfoTextStyle { regular, bold };
// none: the next element starts right at the paragraph's bottom (the prize page's
// sentence in three blocks).
enum class InfoTextGap { usual, none };
// wide: the full content width on phones, centred over the margins on tablets.
enum class InfoImageMode { column, wide };
// doubledOnTablet: the gap below the image twice on tablets (the prize page).
enum class InfoImageGap { usual, doubledOnTablet };

struct InfoTitleBlock {
    std::string title;
    std::string subtitle;
    std::string iconName; // images/icon_mehr_titel_<iconName>.png
    float gapAfter = 30.0f;
};

struct InfoLink {
    std::string label;
    std::string url;         // empty: the initiative's home page
    std::string targetScene; // wins over the url
    std::string iconFile = "icon_bu_wwwlink.png";
    float iconSize = 20.0f;
};

// A text link of the imprint: a label at the margin that shows a grey bar only while pressed.
struct InfoTextLink {
    std::string label;
    std::string url;
};

// What the page keeps of each element, in the order of adding. The n-th caption
// belongs to the n-th image.
// The image layer's fields are set on the images wide enough for it (addSensorIcons).
struct InfoImageRecord {
    ImagePtr image;
    std::string imageFile; // the file as passed, without folder
    int item = -1;         // its index in the page's image list
    bool hasScreenOverlay = false;
    std::string subTitle; // the text of the caption with the same index
};

struct InfoCaptionRecord {
    TextPtr text;
    std::string subTitle;
};

struct InfoLinkRecord {
    RectPtr background; // takes the touches
    std::string linkurl;
    std::string linktargetscene;
    TextPtr label;
    ImagePtr icon;
};

// What a link button does: a target scene opens with a fade (the title changes in
// place); otherwise the url, or the initiative's home page without one, after the
// leave-app question.
void followInfoLink(App& app, const std::string& url, const std::string& targetScene);

// Friction and swipe of an information page's scroll view; the default swipe walks
// the options' SwipeList.
struct InfoPageFrame {
    float friction = 0.95f;
    ScrollView::Listener listener;
};

// Builds one information page into a scene's view: the page frame, then the steps
// in the order they are called, each placed at the layout cursor, then the page end.
// The touches' tweens belong to `owner` (the scene), so none outlives the page.
class InfoPage {
public:
    static constexpr float linkHandOverDistance = 10.0f;
    static constexpr double linkFadeMs = 200.0;

    // `options` must outlive the page (it is the scene's own record).
    InfoPage(App& app, Group& sceneView, const Owner& owner, const SceneOptions& options, InfoPageFrame frame = {});

    void infoTitleBlock(const InfoTitleBlock& block);
    void addInfoTitle(std::string_view text);
    void addInfoText(std::string_view text, InfoTextStyle style = InfoTextStyle::regular,
                     InfoTextGap gap = InfoTextGap::usual);
    void addInfoImage(std::string_view file, std::optional<float> sourceWidth, std::optional<float> sourceHeight,
                      InfoImageMode mode, InfoImageGap gap = InfoImageGap::usual);
    void addInfoCaption(std::string_view text);
    void addInfoLink(const InfoLink& link);
    // A run of text links, directly one below the other.
    void addInfoTextLinks(const std::vector<InfoTextLink>& links);
    // 60 more, at least one visible area high, the bottom filler; the scroll height.
    float infoPageEnd();
    // The page frame's own end, without the 60 (the chefs page).
    float closePage();

    float layoutCursor() const { return frame_.y(); }
    void advance(float height) { frame_.advance(height); }

    Group& content() { return frame_.content(); }
    ScrollView& scrollView() { return frame_.scrollView(); }
    const std::vector<TextPtr>& headings() const { return headings_; }
    const std::vector<TextPtr>& paragraphs() const { return paragraphs_; }
    const std::vector<InfoImageRecord>& images() const { return images_; }
    std::vector<InfoImageRecord>& imageRecords() { return images_; }
    const std::vector<InfoCaptionRecord>& captions() const { return captions_; }
    const std::vector<InfoLinkRecord>& links() const { return links_; }

private:
    // Sizes in content units; the fields with a value here are the same on every device.
    struct Layout {
        std::string imageFolder;
        float titleIconSize;
        float titleIconRightInset; // from the screen's right edge
        float titleIconTop = -10.0f; // from the block's start
        float titleTop = -5.0f;
        float titleIconGap = 10.0f; // between the texts' wrap width and the icon
        float subtitleGap = 10.0f;
        float bandBelowSubtitle = 15.0f;
        float bandBelowIcon = 10.0f;
        float captionRise = 10.0f; // into the gap below the image
        float linkLabelIndent = 10.0f;
        float linkRestAlpha = 0.5f;
        float linkGapAfter = 30.0f;
        float textLinkIconSize = 15.0f;
        float textLinkPadding = 2.0f;
        float textLinkIconAlpha = 0.3f;
        float pageEndGap = 60.0f;
    };
    static Layout layoutFor(bool isTablet);

    TextPtr text(std::string_view text, const std::string& font, float size, float wrapWidth);
    void wireLinkTouch(const InfoLinkRecord& link, float restAlpha, float pressedAlpha);

    App& app_;
    const Owner& owner_;
    Layout layout_;
    PageScroller frame_;
    std::vector<TextPtr> headings_;
    std::vector<TextPtr> paragraphs_;
    std::vector<InfoImageRecord> images_;
    std::vector<InfoCaptionRecord> captions_;
    std::vector<InfoLinkRecord> links_;
};

} // namespace olv

#include "recipe/portions_picker.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/touch/table_row_touch.h"

namespace olv {
namespace {

constexpr double fadeMs = 100.0;
constexpr float dimmerAlpha = 0.1f;
constexpr float dimmerPressedAlpha = 0.05f;
constexpr float closingAlpha = 0.2f;
constexpr float shadowAlpha = 0.5f;
constexpr float valueAlpha = 0.9f;
constexpr float valueFontFactor = 1.2f; // of the base font
constexpr float valueRightInset = 10.0f;
constexpr float sideShadowWidth = 6.0f;
constexpr float edgeShadowHeight = 5.0f; // above and below the table
constexpr float tableFriction = 0.972f;
constexpr float tableSpeedLimit = 2.0f;

struct PickerSizes {
    float panelWidth;
    float margin;
    float rowHeight;
    float lineWidth;
};

PickerSizes pickerSizes(App& app)
{
    if (app.device().isTablet) {
        return {.panelWidth = 124.0f, .margin = 10.0f, .rowHeight = 36.0f, .lineWidth = 2.0f};
    }
    return {.panelWidth = 80.0f,
            .margin = 5.0f,
            .rowHeight = 32.0f,
            .lineWidth = 2.0f * app.platform().contentArea().scale}; // two device pixels
}

RectPtr filled(float width, float height, Color color)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = color;
    return rect;
}

ImagePtr shadow(const std::string& file, float x, float y, float width, float height)
{
    auto image = std::make_shared<Image>(file, width, height);
    image->x = x;
    image->y = y;
    image->alpha = shadowAlpha;
    return image;
}

} // namespace

std::vector<int> portionsPickerValues(bool isTablet)
{
    const int ones = isTablet ? 50 : 20;
    const int last = isTablet ? 100 : 50;
    std::vector<int> values;
    for (int n = 1; n <= ones; ++n) {
        values.push_back(n);
    }
    for (int n = ones + 5; n <= last; n += 5) {
        values.push_back(n);
    }
    return values;
}

PortionsPicker::PortionsPicker(App& app, Group& sceneView, const Owner& owner, Choice choose)
    : app_(app), owner_(owner), choose_(std::move(choose)), values_(portionsPickerValues(app.device().isTablet)),
      layer_(std::make_shared<Group>())
{
    buildDimmer();
    buildPanel();
    layer_->isVisible = false;
    layer_->x = app.platform().contentArea().width; // off screen
    sceneView.insert(layer_);
}

void PortionsPicker::open()
{
    open_ = true;
    layer_->x = 0.0f;
    layer_->alpha = 0.0f;
    layer_->isVisible = true;
    app_.loop().tween(layer_, {.timeMs = fadeMs, .alpha = 1.0f}, owner_);
}

void PortionsPicker::close()
{
    if (!open_) {
        return;
    }
    open_ = false;
    std::weak_ptr<Group> weakLayer = layer_;
    const float offScreen = app_.platform().contentArea().width;
    app_.loop().tween(layer_,
                      {.timeMs = fadeMs,
                       .alpha = closingAlpha,
                       .onComplete =
                           [weakLayer, offScreen] {
                               if (auto layer = weakLayer.lock()) {
                                   layer->isVisible = false;
                                   layer->x = offScreen;
                               }
                           }},
                      owner_);
}

// Takes every touch outside the panel; its release closes the picker.
void PortionsPicker::buildDimmer()
{
    const ContentArea& area = app_.platform().contentArea();
    dimmer_ = layer_->insert(filled(area.width, area.height, black));
    dimmer_->alpha = dimmerAlpha;
    dimmer_->touchListener = [this](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) {
            app_.platform().touches().setFocus(dimmer_, e.id);
            app_.loop().tween(dimmer_, {.timeMs = fadeMs, .alpha = dimmerPressedAlpha}, owner_);
        } else if (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) {
            app_.platform().touches().releaseFocus(e.id);
            app_.loop().tween(dimmer_, {.timeMs = fadeMs, .alpha = dimmerAlpha}, owner_);
            close();
        }
        return true;
    };
}

void PortionsPicker::buildPanel()
{
    const DesignTokens& design = app_.design();
    const ContentArea& area = app_.platform().contentArea();
    const PickerSizes sizes = pickerSizes(app_);
    const float x = area.width - sizes.panelWidth;
    const float y = design.screenOffset.top;
    const float height = design.visibleScreenHeight;

    auto panel = layer_->insert(filled(sizes.panelWidth, height, DesignTokens::Green100dark10.color()));
    panel->x = x;
    panel->y = y;
    panel->touchListener = [](const TouchEvent&) { return true; }; // a touch beside the rows does nothing
    layer_->insert(shadow("images/shadow_left_10.png", x - sideShadowWidth, y, sideShadowWidth, height));

    const float tableWidth = sizes.panelWidth - 2.0f * sizes.margin;
    const float tableHeight = height - 2.0f * sizes.margin;
    buildTable(x + sizes.margin, y + sizes.margin, tableWidth, tableHeight);
    layer_->insert(shadow("images/shadow_top_10.png", table_->x, table_->y, tableWidth, edgeShadowHeight));
    layer_->insert(shadow("images/shadow_bottom_10.png", table_->x, table_->y + tableHeight - edgeShadowHeight,
                          tableWidth, edgeShadowHeight));
}

void PortionsPicker::buildTable(float x, float y, float width, float height)
{
    table_ = std::make_shared<TableView>(
        app_.loop(), app_.platform().touches(),
        TableViewOptions{.scroll = {.width = width,
                                    .height = height,
                                    .topInset = -2.0f,
                                    .bottomInset = -2.0f,
                                    .friction = tableFriction,
                                    .speedLimit = tableSpeedLimit},
                         .rowDelayMs = 0.0});
    table_->x = x;
    table_->y = y;
    table_->setRowRenderer([this](const TableRow& row) { drawRow(row); });
    tableRowTouch(*table_, app_.loop(), owner_,
                  TableRowTouch{.pressedAlpha = 1.0f,
                                .highlightOf = [](std::size_t, const Group& row) -> DisplayObjectPtr {
                                    return row.numChildren() > 1 ? row.children()[1] : nullptr;
                                },
                                .action =
                                    [this](std::size_t index) {
                                        if (index < values_.size()) {
                                            close();
                                            choose_(values_[index]);
                                        }
                                    }});
    const float rowHeight = pickerSizes(app_).rowHeight;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        table_->insertRow(rowHeight, DesignTokens::Green100dark10.color());
    }
    layer_->insert(table_);
}

// Above the row's own fill: the pressed highlight, the value, the lines.
void PortionsPicker::drawRow(const TableRow& row)
{
    const DesignTokens& design = app_.design();
    const PickerSizes sizes = pickerSizes(app_);
    auto highlight = row.view.insert(filled(row.width, row.height, DesignTokens::Green100dark20.color()));
    highlight->isVisible = false;

    auto value = row.view.insert(std::make_shared<Text>(
        app_.platform().textEngine(), std::to_string(values_[row.index]),
        TextStyle{design.myFonts.sansRegular, valueFontFactor * design.fontSize.baseFont}, row.width - valueRightInset,
        TextAlign::right));
    value->color = white;
    value->alpha = valueAlpha;
    value->y = (row.height - value->height()) / 2.0f;

    row.view.insert(filled(row.width, sizes.lineWidth, DesignTokens::Green80.color()));
    if (row.index + 1 == values_.size()) {
        row.view.insert(filled(row.width, sizes.lineWidth, DesignTokens::Green80.color()))->y =
            row.height - sizes.lineWidth;
    }
}

} // namespace olv

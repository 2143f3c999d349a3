/*
 * Compares wrappedTextHeight, which works from the engine alone, with the height of a real Text
 * object. Both sides use the same engine, style and wrap width, so a difference can come just from
 * how each one finds its lines.
 */
#include "platform/display/text.h"
#include "platform/display/text_height.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/testing/temp_dir.h"
#include "platform/text/sdl_text_engine.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

// The order of the members matters: files takes the path of documents, and the engine takes files.
// Destruction runs backwards, so the libraries go last.
struct TextHeightFixture : ::testing::Test {
    SdlLibraries libraries{false};
    TempDir documents;
    DiskFiles files{test::resourceDir(), documents.path()};
    std::shared_ptr<const SdlTextEngine> engine = std::make_shared<SdlTextEngine>(files, 0.5f);

    // A wrap width of 0 asks for the text's natural width, without wrapping.
    float whole(const TextStyle& style, const std::string& text) const { return engine->layout(style, text, 0).width; }
    float asText(const TextStyle& style, const std::string& text, float wrapWidth) const
    {
        return Text(engine, text, style, wrapWidth).height();
    }
};

// The quick height must be the one a Text lays out, on both sides of the width at
// which a text just fits on one line, and for texts that break anyway.
TEST_F(TextHeightFixture, IsTheHeightATextLaysOutAtAnyWidth)
{
    const std::vector<TextStyle> styles = {{"KelvoSansOffice-Bold", 15.0f}, {"KelvoSansOffice", 13.0f}};
    const std::vector<std::string> texts = {
        "AUFLAUF NR. 1032",
        "BAUERNFRÜHSTÜCK MIT PELLKARTOFFELN VOM VORTAG",
        "Frühstück für 2 Portionen",
        "Rhabarberkompottschüsselchen",
        "zwei\nZeilen",
        "Ende mit Leerzeichen ",
        "",
    };
    for (const TextStyle& style : styles) {
        for (const std::string& text : texts) {
            const float fits = whole(style, text);
            // Half a unit below the natural width is where the first break becomes necessary; 0.6
            // and 0.3 force several lines, or a word wider than its line. The closing 0 is the
            // value that whole() uses for no wrapping.
            for (const float width : {fits + 1.0f, fits, fits - 0.5f, fits * 0.6f, fits * 0.3f, 0.0f}) {
                EXPECT_FLOAT_EQ(wrappedTextHeight(*engine, style, text, width), asText(style, text, width))
                    << style.font << " \"" << text << "\" at " << width;
            }
        }
    }
}

} // namespace
} // namespace olv

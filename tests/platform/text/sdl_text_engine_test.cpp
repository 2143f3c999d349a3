/*
 * Runs the real text engine over the font files in the resource folder and checks its measures:
 * widths per font, wrapping, the fallback for unknown names, the reuse of loaded files and the
 * behaviour without fonts. Exact glyph widths are avoided; the tests compare layouts with each
 * other or with loose bounds. Several tests capture standard error, because the engine still
 * returns a layout when a font is unknown or missing and reports the problem there.
 */
#include "platform/files/files.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/testing/temp_dir.h"
#include "platform/text/sdl_text_engine.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace olv {
namespace {

// The order of the members matters: the engine is built on files, and being declared last it is
// destroyed first, before files and the SDL libraries.
struct TextEngineFixture : ::testing::Test {
    SdlLibraries libraries{false};
    TempDir documents;
    DiskFiles files{test::resourceDir(), documents.path()};
    SdlTextEngine engine{files, 0.5f}; // 2 device pixels per content unit
};

TEST_F(TextEngineFixture, MeasuresInContentUnitsPerFont)
{
    const TextLayout regular = engine.layout({"KelvoSansOffice", 14.0f}, "Rezepte für Reste", 0.0f);
    const TextLayout bold = engine.layout({"KelvoSansOffice-Bold", 14.0f}, "Rezepte für Reste", 0.0f);
    const TextLayout serif = engine.layout({"KelvoSerifOffice", 14.0f}, "Rezepte für Reste", 0.0f);
    ASSERT_EQ(regular.lines.size(), 1u);
    // 17 characters at about 7 units each come to some 119, well inside the two bounds.
    EXPECT_GT(regular.width, 80.0f); // about half an em a character
    EXPECT_LT(regular.width, 160.0f);
    EXPECT_GT(bold.width, regular.width);
    EXPECT_NE(serif.width, regular.width);
    EXPECT_GT(regular.lineHeight, 14.0f);
    EXPECT_LT(regular.lineHeight, 14.0f * 1.5f);
    EXPECT_FLOAT_EQ(regular.height, regular.lineHeight);
}

TEST_F(TextEngineFixture, EveryRegisteredFontOpens)
{
    for (const char* font : {"KelvoSansOffice", "KelvoSansOffice-Italic", "KelvoSansOffice-Bold", "KelvoSans-Medium",
                             "KelvoSans-MediumItalic", "KelvoSerifOffice", "KelvoSerifOffice-Bold"}) {
        ::testing::internal::CaptureStderr();
        // An unknown name would also give a width, through the fallback, so the empty standard
        // error is what shows that the font itself opened.
        const TextLayout layout = engine.layout({font, 14.0f}, "Äpfel", 0.0f);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << font;
        EXPECT_GT(layout.width, 20.0f) << font;
    }
}

TEST_F(TextEngineFixture, TheLayoutDoesNotDependOnTheDevicesPixelDensity)
{
    // 3 device pixels per content unit instead of 2.
    SdlTextEngine denser{files, 1.0f / 3.0f};
    const TextStyle style{"KelvoSansOffice", 14.0f};
    const float atTwo = engine.layout(style, "Einkaufsliste nach Kategorien", 0.0f).width;
    const float atThree = denser.layout(style, "Einkaufsliste nach Kategorien", 0.0f).width;
    EXPECT_NEAR(atTwo, atThree, atTwo * 0.03f);
}

TEST_F(TextEngineFixture, WrapsWordsAtTheWidthAndAtNewlines)
{
    const TextStyle style{"KelvoSansOffice", 14.0f};
    // The measured width serves as the limit, so the first line fits exactly. This pins down that
    // a line as wide as the limit does not break.
    const float twoWords = engine.layout(style, "eins zwei", 0.0f).width;
    const TextLayout wrapped = engine.layout(style, "eins zwei drei vier", twoWords);
    EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"eins zwei", "drei vier"}));
    EXPECT_FLOAT_EQ(wrapped.width, twoWords); // a text with a width is as wide as that width
    EXPECT_FLOAT_EQ(wrapped.height, 2 * wrapped.lineHeight);
    for (float w : wrapped.lineWidths) {
        EXPECT_LE(w, twoWords);
    }

    // Without a limit only the newline breaks the text, and the widest line, here the second,
    // gives the width of the whole.
    const TextLayout lines = engine.layout(style, "kurz\nein viel längerer Satz", 0.0f);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines.width, lines.lineWidths[1]);
    EXPECT_LT(lines.lineWidths[0], lines.lineWidths[1]);
}

TEST_F(TextEngineFixture, AnUnknownFontFallsBackToTheRegularSansAndIsReportedOnce)
{
    ::testing::internal::CaptureStderr();
    const TextLayout unknown = engine.layout({"NoSuchFont", 14.0f}, "Zutaten", 0.0f);
    // The same name at a second size must not be reported again.
    engine.layout({"NoSuchFont", 18.0f}, "Zutaten", 0.0f);
    const std::string traces = ::testing::internal::GetCapturedStderr();
    const TextLayout regular = engine.layout({"KelvoSansOffice", 14.0f}, "Zutaten", 0.0f);
    EXPECT_FLOAT_EQ(unknown.width, regular.width);
    EXPECT_NE(traces.find("NoSuchFont"), std::string::npos);
    // Equal first and last positions mean that the name occurs just once.
    EXPECT_EQ(traces.find("NoSuchFont"), traces.rfind("NoSuchFont"));
}

// Files on disk that count how often each file is read whole.
struct CountingFiles : DiskFiles {
    using DiskFiles::DiskFiles;
    // Mutable because readAll() is const. The key is the bare file name without its folder.
    mutable std::map<std::string, int> reads;
    std::optional<std::string> readAll(const std::filesystem::path& path) const override
    {
        ++reads[path.filename().string()];
        return DiskFiles::readAll(path);
    }
};

TEST_F(TextEngineFixture, EachFontFileIsReadOnceForAllItsSizes)
{
    CountingFiles counted{test::resourceDir(), documents.path()};
    SdlTextEngine counting{counted, 0.5f};
    const TextStyle small{"KelvoSansOffice", 12.0f};
    const TextStyle large{"KelvoSansOffice", 20.0f};
    const TextLayout first = counting.layout(small, "Zutaten", 0.0f);
    const TextLayout second = counting.layout(large, "Zutaten", 0.0f);
    EXPECT_GT(second.width, first.width);
    EXPECT_NE(counting.rasterize(large, second, TextAlign::left, black, 3.0f), nullptr); // a third size
    // The count must be 1 and not 0: the font has to come through readAll() and then be shared by
    // all three sizes.
    EXPECT_EQ(counted.reads["Roboto-Regular.ttf"], 1);
}

TEST_F(TextEngineFixture, MissingFontFilesGiveEmptyMeasuresInsteadOfACrash)
{
    TempDir emptyResources;
    DiskFiles noFonts{emptyResources.path(), documents.path()};
    SdlTextEngine broken{noFonts, 0.5f};
    ::testing::internal::CaptureStderr();
    const TextLayout layout = broken.layout({"KelvoSansOffice", 14.0f}, "Zutaten", 0.0f);
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
    // The text keeps its one line, only without any width, and rasterize() answers such a layout
    // with null, which callers must expect.
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.width, 0.0f);
    EXPECT_EQ(broken.rasterize({"KelvoSansOffice", 14.0f}, layout, TextAlign::left, black, 2.0f), nullptr);
}

} // namespace
} // namespace olv

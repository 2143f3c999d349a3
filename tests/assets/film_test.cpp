// The explainer film as built: its picture, rate, codec, length and the index up front;
// and the check of its build that keeps every slide's text inside the frame.
#include "platform/testing/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace olv {
namespace {

// The path goes into shell commands between single quotes, so it must not contain one.
const std::string film = (test::resourceDir() / "video/olv_erklaervideo_960x540_65p.mp4").string();

// The status is the exit code, or -1 when the command could not be started or ended by a signal.
struct CommandResult {
    int status = -1;
    std::string output;
};

// Adds stderr to the output, so a tool's own error text appears in the failure message.
CommandResult run(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Asks ffprobe for fields of the first video stream and gets plain "key=value" lines. The exit
// code is dropped: a failed call shows up as a missing key in the tests.
std::string probe(const std::string& entries)
{
    return run("ffprobe -v error -select_streams v:0 -show_entries " + entries + " -of default=noprint_wrappers=1 '" +
               film + "'")
        .output;
}

// The frame check of the film's build over the given slides.
CommandResult checkFrames(const std::filesystem::path& work, const std::string& slides)
{
    const std::filesystem::path script = std::filesystem::path(OLV_SOURCE_DIR) / "tools/videogen/check_frames.sh";
    // The slides are passed on unquoted, because they may be several names or a pattern that the
    // shell expands; callers quote the parts that need it.
    return run("bash '" + script.string() + "' '" + work.string() + "' " + slides);
}

void writeSlide(const std::filesystem::path& file, const std::string& line)
{
    // The text starts at x 60 in a frame 960 wide, which leaves 900 units for the line. The line
    // goes into the SVG as it is, so it must not hold "<" or "&".
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"540\" "
                           "viewBox=\"0 0 960 540\"><rect width=\"960\" height=\"540\" fill=\"#ecedeb\"/>"
                           "<text x=\"60\" y=\"160\" font-family=\"Roboto, sans-serif\" font-size=\"26\" "
                           "fill=\"#474741\">"
                        << line << "</text></svg>";
}

TEST(ExplainerFilm, IsA960By540H264FilmOfAboutAMinuteWithoutSound)
{
    const std::string video = probe("stream=codec_name,width,height,pix_fmt,r_frame_rate");
    EXPECT_NE(video.find("codec_name=h264\n"), std::string::npos) << video;
    // The line end belongs to the search text: without it 9600 would pass as 960.
    EXPECT_NE(video.find("width=960\n"), std::string::npos) << video;
    EXPECT_NE(video.find("height=540\n"), std::string::npos) << video;
    EXPECT_NE(video.find("pix_fmt=yuv420p\n"), std::string::npos) << video;
    EXPECT_NE(video.find("r_frame_rate=25/1\n"), std::string::npos) << video;
    const std::string length = probe("format=duration,nb_streams");
    const std::size_t at = length.find("duration=");
    ASSERT_NE(at, std::string::npos) << length;
    // Skips the nine characters of "duration="; stod stops at the line end, so "duration=52.5"
    // gives 52.5.
    const double seconds = std::stod(length.substr(at + 9));
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 75.0);
    // This counts the streams of the whole file, so a sound track would make it 2.
    EXPECT_NE(length.find("nb_streams=1\n"), std::string::npos) << "no sound track: " << length;
}

TEST(ExplainerFilm, ItsIndexComesBeforeThePictures)
{
    std::ifstream in(film, std::ios::binary);
    // The first 64 KiB are enough to find the index if it leads.
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::size_t moov = head.find("moov");
    const std::size_t mdat = head.find("mdat");
    ASSERT_NE(moov, std::string::npos);
    // No mdat in this part is fine too: a long index can push the pictures beyond it.
    EXPECT_TRUE(mdat == std::string::npos || moov < mdat);
    // An MP4 box starts with a four-byte size followed by its type, so the first type sits at
    // bytes 4 to 7.
    EXPECT_EQ(head.substr(4, 4), "ftyp");
}

TEST(ExplainerFilmFrames, EverySlidesTextLiesInsideTheFrame)
{
    const TempDir work("olvapp-frames");
    // The folder is quoted but the star is not, so the shell still expands it.
    const CommandResult check =
        checkFrames(work.path(), "'" + (std::filesystem::path(OLV_SOURCE_DIR) / "assets/video").string() + "'/slide*.svg");
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(ExplainerFilmFrames, ALineRunningPastTheEdgeFailsTheCheckAndIsNamed)
{
    const TempDir work("olvapp-frames");
    writeSlide(work.path() / "fits.svg", "Universität Stuttgart (2012)");
    writeSlide(work.path() / "runs_out.svg",
               "Universität Stuttgart (2012): Ermittlung der weggeworfenen Lebensmittelmengen und Vorschläge");
    // Each run has its own work folder, so nothing left by the first can affect the second.
    const CommandResult fits = checkFrames(work.path() / "w1", "'" + (work.path() / "fits.svg").string() + "'");
    EXPECT_EQ(fits.status, 0) << fits.output;
    const CommandResult runsOut = checkFrames(work.path() / "w2", "'" + (work.path() / "fits.svg").string() + "' '" +
                                                                      (work.path() / "runs_out.svg").string() + "'");
    EXPECT_EQ(runsOut.status, 1) << runsOut.output;
    EXPECT_NE(runsOut.output.find("runs_out.svg"), std::string::npos) << runsOut.output;
    // The slide that fits was checked in the same run, so only the failing one may be named.
    EXPECT_EQ(runsOut.output.find("fits.svg"), std::string::npos) << runsOut.output;
}

} // namespace
} // namespace olv

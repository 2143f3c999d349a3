// The explainer film as built: its picture, rate, codec, length and the index up front.
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace olv {
namespace {

const std::string film = (test::resourceDir() / "video/olv_erklaervideo_960x540_65p.mp4").string();

std::string probe(const std::string& entries)
{
    const std::string command = "ffprobe -v error -select_streams v:0 -show_entries " + entries +
                                " -of default=noprint_wrappers=1 '" + film + "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out += buffer.data();
    }
    pclose(pipe);
    return out;
}

TEST(ExplainerFilm, IsA960By540H264FilmOfAboutAMinuteWithoutSound)
{
    const std::string video = probe("stream=codec_name,width,height,pix_fmt,r_frame_rate");
    EXPECT_NE(video.find("codec_name=h264\n"), std::string::npos) << video;
    EXPECT_NE(video.find("width=960\n"), std::string::npos) << video;
    EXPECT_NE(video.find("height=540\n"), std::string::npos) << video;
    EXPECT_NE(video.find("pix_fmt=yuv420p\n"), std::string::npos) << video;
    EXPECT_NE(video.find("r_frame_rate=25/1\n"), std::string::npos) << video;
    const std::string length = probe("format=duration,nb_streams");
    const std::size_t at = length.find("duration=");
    ASSERT_NE(at, std::string::npos) << length;
    const double seconds = std::stod(length.substr(at + 9));
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 75.0);
    EXPECT_NE(length.find("nb_streams=1\n"), std::string::npos) << "no sound track: " << length;
}

TEST(ExplainerFilm, ItsIndexComesBeforeThePictures)
{
    std::ifstream in(film, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::size_t moov = head.find("moov");
    const std::size_t mdat = head.find("mdat");
    ASSERT_NE(moov, std::string::npos);
    EXPECT_TRUE(mdat == std::string::npos || moov < mdat);
    EXPECT_EQ(head.substr(4, 4), "ftyp");
}

} // namespace
} // namespace olv

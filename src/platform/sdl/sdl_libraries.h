#pragma once

#include <string>

namespace olv {

// Holds SDL (optionally with video) and SDL_ttf open for as long as it lives. Both
// libraries count their own initialisations, so several platforms in one process
// each hold a guard and the libraries close with the last one.
class SdlLibraries {
public:
    explicit SdlLibraries(bool withVideo);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool videoReady() const { return video_; }
    bool fontsReady() const { return fonts_; }
    // Why video or fonts could not start, empty when both did.
    const std::string& error() const { return error_; }

private:
    bool video_ = false;
    bool fonts_ = false;
    std::string error_;
};

} // namespace olv

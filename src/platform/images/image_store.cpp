/*
 * Loads image files into surfaces and keeps them in two separate maps: images_ for lookups that
 * pick a resolution variant, exact_ for files taken by their own name. Both go through decode and
 * also keep failed loads, as entries without a surface, so a missing file is not read again at
 * each request. Only exact loads can be released.
 */
#include "platform/images/image_store.h"

#include "platform/images/image_variants.h"

#include <SDL_image.h>

#include <cstdio>

namespace olv {

ImageStore::ImageStore(const Files& files, double scaleFactor) : files_(files), scaleFactor_(scaleFactor) {}

const LoadedImage* ImageStore::get(const std::string& file)
{
    const auto it = images_.find(file);
    const LoadedImage* image = it != images_.end() ? &it->second : load(file);
    return image->surface ? image : nullptr;
}

std::pair<int, int> ImageStore::pixelSize(const std::string& file)
{
    const LoadedImage* image = get(file);
    return image ? std::make_pair(image->surface->w, image->surface->h) : std::make_pair(0, 0);
}

const LoadedImage* ImageStore::load(const std::string& file)
{
    const auto exists = [this](const std::string& name) {
        const auto path = files_.pathFor(name, Folder::resource);
        return path && files_.canRead(*path);
    };
    // Entries of a std::map stay in place as others are added, so the returned pointer stays valid
    // as long as the store.
    return &images_.emplace(file, decode(file, imageVariantFile(file, scaleFactor_, exists))).first->second;
}

LoadedImage ImageStore::decode(const std::string& requested, std::string file) const
{
    LoadedImage image{std::move(file), nullptr};
    const auto path = files_.pathFor(image.file, Folder::resource);
    const auto data = path ? files_.readAll(*path) : std::nullopt;
    if (data && !data->empty()) {
        // The stream reads straight from data without copying it, so data must outlive the decode;
        // the 1 makes IMG_Load_RW close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
        image.surface.reset(IMG_Load_RW(rw, 1));
    }
    if (!image.surface) {
        const std::string why = data ? std::string("cannot be decoded: ") + IMG_GetError() : "not found";
        std::fprintf(stderr, "olvapp: image %s %s\n", requested.c_str(), why.c_str());
    }
    return image;
}

bool ImageStore::loadExact(const std::string& file)
{
    return getExact(file) != nullptr;
}

const LoadedImage* ImageStore::getExact(const std::string& file)
{
    auto it = exact_.find(file);
    if (it == exact_.end()) {
        it = exact_.emplace(file, decode(file, file)).first;
    }
    return it->second.surface ? &it->second : nullptr;
}

void ImageStore::release(const std::string& file)
{
    const auto it = exact_.find(file);
    if (it == exact_.end()) {
        return;
    }
    // The listener gets the surface while it still exists; the erase below frees it. A failed load
    // has none to report, but dropping its entry lets the next getExact try the file again.
    if (it->second.surface && onRelease_) {
        onRelease_(it->second.surface.get());
    }
    exact_.erase(it);
}

bool ImageStore::isLoadedExact(const std::string& file) const
{
    const auto it = exact_.find(file);
    return it != exact_.end() && it->second.surface;
}

} // namespace olv

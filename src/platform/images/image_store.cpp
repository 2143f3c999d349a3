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
    LoadedImage image{imageVariantFile(file, scaleFactor_, exists), nullptr};
    const auto path = files_.pathFor(image.file, Folder::resource);
    const auto data = path ? files_.readAll(*path) : std::nullopt;
    if (data && !data->empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
        image.surface.reset(IMG_Load_RW(rw, 1));
    }
    if (!image.surface) {
        const std::string why = data ? std::string("cannot be decoded: ") + IMG_GetError() : "not found";
        std::fprintf(stderr, "olvapp: image %s %s\n", file.c_str(), why.c_str());
    }
    return &images_.emplace(file, std::move(image)).first->second;
}

} // namespace olv

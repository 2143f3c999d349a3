#pragma once

#include "platform/files/embedded_text.h"

#include <span>

namespace olv {

// The content files of assets/knowledge/, built into the app (generated at build time).
std::span<const EmbeddedText> knowledgeContentFiles();

} // namespace olv

// SPDX-License-Identifier: MIT
// Looking up the resources that the build embedded.
#include "core/embedded_resources.h"

namespace quellory {

std::optional<std::span<const std::uint8_t>> FindEmbeddedResource(std::string_view type,
                                                                  std::string_view name) {
    for (const detail::EmbeddedResource& resource : detail::EmbeddedResources()) {
        if (resource.Type == type && resource.Name == name)
            return std::span<const std::uint8_t>(resource.Data, *resource.Size);
    }
    return std::nullopt;
}

} // namespace quellory

// SPDX-License-Identifier: MIT
// Files built into the program (the driver pictures and the logo, and whatever else the build
// embeds), found by resource type and name. Nothing is read from disk for them at run time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quellory {

// The bytes of the resource of that type and name, or no value when the program holds none.
// Names and types compare exactly. The bytes stay valid for the whole run.
std::optional<std::span<const std::uint8_t>> FindEmbeddedResource(std::string_view type,
                                                                  std::string_view name);

namespace detail {

struct EmbeddedResource {
    std::string_view Type;
    std::string_view Name;
    const std::uint8_t* Data;
    const std::uint32_t* Size;
};

// The table that cmake/QuelloryResources.cmake generates for the program.
std::span<const EmbeddedResource> EmbeddedResources();

} // namespace detail

} // namespace quellory

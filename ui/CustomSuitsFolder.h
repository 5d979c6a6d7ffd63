// SPDX-License-Identifier: MIT
// The custom suits folder one command away: made when it is missing and shown in the file
// manager, with a word on how to add pictures when this user cannot.
#pragma once

#include <filesystem>

class QWidget;

// Shows `folder` in the desktop's file manager, making it first when it is missing. When this
// user cannot add pictures to it, a box over `parent` names the folder and says how to add
// them all the same; the folder is then shown if it exists.
void OpenCustomSuitsFolder(const std::filesystem::path& folder, QWidget* parent);

#pragma once

#include "editor/UserDialogs.h"
#include "viewers/TPreview.h"

#include <functional>

// The preview's questions to the user, asked through the main window's dialogs.
namespace PreviewDialogs {

// File dialogs that start in `folder()`, errors titled "Error", and `help` for F1.
TPreview::Dialogs make(UserDialogs &dialogs, std::function<QString()> folder,
                       std::function<void()> help);

} // namespace PreviewDialogs

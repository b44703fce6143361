#pragma once

// The topics of the help, one for each window, menu and command that has its own: its
// name here, its number (the help context) and its page in the help folder. This table is
// the only one: the build writes it out as help/topics.js for the help's index page.
#define TARNBY_HELP_TOPICS(TOPIC)                                                                  \
    TOPIC(Contents, 2000, "contents.htm")                                                          \
    TOPIC(MainWindow, 4000, "main-window.htm")                                                     \
    TOPIC(FileMenu, 4100, "file-menu.htm")                                                         \
    TOPIC(New, 4101, "file-new.htm")                                                               \
    TOPIC(NewFromTemplate, 4102, "file-new-from-template.htm")                                     \
    TOPIC(Open, 4103, "file-open.htm")                                                             \
    TOPIC(Save, 4104, "file-save.htm")                                                             \
    TOPIC(SaveAs, 4105, "file-save-as.htm")                                                        \
    TOPIC(Exit, 4106, "file-exit.htm")                                                             \
    TOPIC(OpenRecent, 4107, "file-open-recent.htm")                                                \
    TOPIC(SkinMenu, 4200, "skin-menu.htm")                                                         \
    TOPIC(View, 4201, "skin-view.htm")                                                             \
    TOPIC(AssignSkin, 4202, "skin-assign.htm")                                                     \
    TOPIC(ImbedSkin, 4203, "skin-imbed.htm")                                                       \
    TOPIC(ExportSkin, 4204, "skin-export.htm")                                                     \
    TOPIC(Validate, 4205, "skin-validate.htm")                                                     \
    TOPIC(Preview, 4206, "skin-preview.htm")                                                       \
    TOPIC(BuildWalls, 4207, "skin-build-walls.htm")                                                \
    TOPIC(EditStrip, 4208, "skin-edit-strip.htm")                                                  \
    TOPIC(HelpMenu, 4300, "help-menu.htm")                                                         \
    TOPIC(Content, 4301, "help-content.htm")                                                       \
    TOPIC(About, 4302, "help-about.htm")

namespace HelpContexts {

#define TARNBY_HELP_CONTEXT(name, context, page) inline constexpr int name = context;
TARNBY_HELP_TOPICS(TARNBY_HELP_CONTEXT)
#undef TARNBY_HELP_CONTEXT

struct Topic
{
    int context;
    const char *page; // in the help folder
};

#define TARNBY_HELP_TOPIC(name, context, page) Topic{context, page},
inline constexpr Topic Topics[] = {TARNBY_HELP_TOPICS(TARNBY_HELP_TOPIC)};
#undef TARNBY_HELP_TOPIC

} // namespace HelpContexts

#include "help/HelpContexts.h"

#include <cstdio>

// Writes the program's table of help topics as the script that the help's index page
// loads (help/topics.js), so that the page and the program go by one table.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: tarnby_help_topics OUT.js\n", stderr);
        return 2;
    }
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Written by the build from the program's table of help topics.\n"
               "var topics = {\n",
               out);
    for (const HelpContexts::Topic &topic : HelpContexts::Topics)
        std::fprintf(out, "  \"%d\": \"%s\",\n", topic.context, topic.page);
    std::fputs("};\n", out);
    const bool written = !std::ferror(out);
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
